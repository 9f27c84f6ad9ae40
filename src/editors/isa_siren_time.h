#pragma once

#include "editors/key_codes.h"

class OptionsContext;
class QLineEdit;

// A box of the ISA siren time (settings byte IsaSirenTime), on the ISA page and on the
// common-siren page: digits give 0..60 seconds, minus or Delete give no siren ("»»»").
// True when the key was one of those.
bool IsaSirenTime_KeyDown(OptionsContext& ctx, QLineEdit* box, const KeyPress& key);
