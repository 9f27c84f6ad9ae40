/*
 * Defines the two tables from which the options window picks a page: module-wide pages by key with
 * their caption texts, and channel pages by type code. Each row holds MakePage<Page>, so a page
 * object is created only when its maker is called. Both tables are function-local statics, built
 * on the first call and shared after that.
 */
#include "editors/page_table.h"

#include "editors/page_about.h"
#include "editors/page_basic.h"
#include "editors/page_common_siren.h"
#include "editors/page_exchange.h"
#include "editors/page_holiday.h"
#include "editors/page_intruder.h"
#include "editors/page_isa.h"
#include "editors/page_language.h"
#include "editors/page_logic.h"
#include "editors/page_main_settings.h"
#include "editors/page_matrix.h"
#include "editors/page_motion.h"
#include "editors/page_realtime.h"
#include "editors/page_roller_blind.h"
#include "editors/page_roller_master.h"
#include "editors/page_setpoint.h"
#include "editors/page_sms.h"
#include "editors/page_timer.h"
#include "editors/page_water_smoke.h"
#include "model/alarm_roles.h"
#include "model/channel_types.h"
#include "model/product.h"

// Caption numbers are language texts. Only SetLanguage has a second text (15, then 12), and only
// About appends the product name. Every row shown here has a maker.
const std::vector<KeyPageRow>& KeyPageTable() {
    static const std::vector<KeyPageRow> rows = {
        {PageKey::About, 0, -1, Product::Name, &MakePage<PageAbout>},
        {PageKey::MainSetup, 9, -1, nullptr, &MakePage<PageMainSettings>},
        {PageKey::Logic, 10, -1, nullptr, &MakePage<PageLogic>},
        {PageKey::Holiday, 14, -1, nullptr, &MakePage<PageHoliday>},
        {PageKey::SetLanguage, 15, 12, nullptr, &MakePage<PageLanguage>},
        {PageKey::Exchange, 306, -1, nullptr, &MakePage<PageExchange>},
        {PageKey::SmsSetup, 210, -1, nullptr, &MakePage<PageSms>},
    };
    return rows;
}

// A row can cover several codes. The setpoint row lists the four codes that PageSetpoint offers as
// sensor kinds, so changing the kind keeps the same page. The water, smoke and ISA rows take their
// codes from AlarmType::Codes, built from a first code and a role set.
const std::vector<TypePageRow>& TypePageTable() {
    static const std::vector<TypePageRow> rows = {
        {{ChannelType::Mono, ChannelType::Blank, ChannelType::FlipFlop}, &MakePage<PageBasic>},
        {{ChannelType::Timer, ChannelType::ImpulseTimer, ChannelType::OnePulseTimer},
         &MakePage<PageTimer>},
        {{ChannelType::Realtime}, &MakePage<PageRealtime>},
        {{ChannelType::Master}, &MakePage<PageMatrix>},
        {{ChannelType::Intruder, ChannelType::IntruderActive, ChannelType::IntruderManualArm,
          ChannelType::IntruderDoorSwitchArm, ChannelType::IntruderSiren,
          ChannelType::IntruderCallOut, ChannelType::IntruderCodeLockArm},
         &MakePage<PageIntruder>},
        {{ChannelType::Motion}, &MakePage<PageMotion>},
        {{ChannelType::RollerBlind}, &MakePage<PageRollerBlind>},
        {{ChannelType::RollerMaster}, &MakePage<PageRollerMaster>},
        {{ChannelType::Setpoint, ChannelType::LightSetpoint, ChannelType::WindSetpoint,
          ChannelType::TemperatureSetpoint},
         &MakePage<PageSetpoint>},
        {AlarmType::Codes(AlarmType::WaterFirst, AlarmType::WaterSmokeRoles), &MakePage<PageVand>},
        {AlarmType::Codes(AlarmType::SmokeFirst, AlarmType::WaterSmokeRoles), &MakePage<PageRoeg>},
        {{ChannelType::CommonSiren}, &MakePage<PageCommonSiren>},
        {AlarmType::Codes(AlarmType::IsaPassive, AlarmType::IsaRoles), &MakePage<PageIsa>},
    };
    return rows;
}
