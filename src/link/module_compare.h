#pragma once

#include <vector>

#include "files/config_diff.h"

// The open configuration against what a read of the module gave back. The configuration is
// compared as the module would hold it after a write of it: every record the write sends
// (derived bytes worked out, the language's SMS phrases, the identification text split) laid
// over the memory the read found. Bytes a write never sends (a channel's parameter bytes its
// type does not use, empty descriptions, channels past the last) are thereby the module's own
// and no difference; what a read never brings back as written is left out.
std::vector<Difference> CompareWithModule(const ConfigImage& open, const ConfigImage& read,
                                          const LanguageTable& texts, bool showSecrets = false);
