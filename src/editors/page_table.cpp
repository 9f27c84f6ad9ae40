#include "editors/page_table.h"

#include "editors/page_about.h"
#include "editors/page_basic.h"
#include "editors/page_holiday.h"
#include "editors/page_language.h"
#include "editors/page_main_settings.h"
#include "editors/page_realtime.h"
#include "editors/page_roller_blind.h"
#include "editors/page_roller_master.h"
#include "editors/page_setpoint.h"
#include "editors/page_timer.h"
#include "model/channel_types.h"
#include "model/product.h"

const std::vector<KeyPageRow>& KeyPageTable() {
    static const std::vector<KeyPageRow> rows = {
        {PageKey::About, 0, -1, Product::Name, &MakePage<PageAbout>},
        {PageKey::MainSetup, 9, -1, nullptr, &MakePage<PageMainSettings>},
        {PageKey::Logic, 10, -1, nullptr, nullptr},
        {PageKey::Holiday, 14, -1, nullptr, &MakePage<PageHoliday>},
        {PageKey::SetLanguage, 15, 12, nullptr, &MakePage<PageLanguage>},
        {PageKey::Exchange, 306, -1, nullptr, nullptr},
        {PageKey::SmsSetup, 210, -1, nullptr, nullptr},
    };
    return rows;
}

const std::vector<TypePageRow>& TypePageTable() {
    static const std::vector<TypePageRow> rows = {
        {{ChannelType::Mono, ChannelType::Blank, ChannelType::FlipFlop}, &MakePage<PageBasic>},
        {{ChannelType::Timer, ChannelType::ImpulseTimer, ChannelType::OnePulseTimer},
         &MakePage<PageTimer>},
        {{ChannelType::Realtime}, &MakePage<PageRealtime>},
        {{ChannelType::RollerBlind}, &MakePage<PageRollerBlind>},
        {{ChannelType::RollerMaster}, &MakePage<PageRollerMaster>},
        {{ChannelType::Setpoint, ChannelType::LightSetpoint, ChannelType::WindSetpoint,
          ChannelType::TemperatureSetpoint},
         &MakePage<PageSetpoint>},
    };
    return rows;
}
