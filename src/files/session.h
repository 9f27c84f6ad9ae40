#pragma once

#include "files/language.h"
#include "files/prompter.h"
#include "files/settings_store.h"
#include "model/config_image.h"

// What every window and page works on: the one image, the current texts, the settings and
// the prompter. The application owns the pieces; windows and pages get this by reference.
struct Session {
    ConfigImage& image;
    LanguageTable& texts;
    AppSettings& settings;
    SettingsStore& store;
    Prompter& prompter;
    QString programDir;
};
