#include "editors/isa_siren_time.h"

#include <QLineEdit>

#include "editors/entry_rules.h"
#include "editors/options_context.h"
#include "model/alarm_roles.h"
#include "model/settings_bytes.h"

namespace {
constexpr int MaxSeconds = 60;
}

bool IsaSirenTime_KeyDown(OptionsContext& ctx, QLineEdit* box, const KeyPress& key) {
    std::uint8_t& stored = ctx.image.MainSettings[SettingsByte::IsaSirenTime];
    if (const int d = key.digit(); d >= 0) {
        stored =
            std::uint8_t(ctx.Object_NumInDec(box, stored, MaxSeconds, d, QStringLiteral("00")));
        return true;
    }
    if (!Entry::isClearKey(key.code)) return false;
    // Taking the siren away is an edit like any other: Exit must offer to save it.
    if (stored != SettingsByte::IsaSirenTimeNone) ctx.setChanged();
    stored = SettingsByte::IsaSirenTimeNone;
    box->setText(IsaSirenTimeText(stored));
    return true;
}
