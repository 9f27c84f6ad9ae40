#pragma once

// What the options window shows: one of the module-wide pages, or the page of the current
// channel's type.
enum class PageKey { Channel, About, MainSetup, Logic, Holiday, SetLanguage, Exchange, SmsSetup };
