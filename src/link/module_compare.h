#pragma once

#include <vector>

#include "files/config_diff.h"

// The open configuration against what a read of the module gave back. The configuration is
// compared as a write sends it (derived bytes worked out, the SMS phrases of the language, the
// identification text split), so a module written from it compares equal; what a read never
// brings back as written is left out.
std::vector<Difference> CompareWithModule(const ConfigImage& open, const ConfigImage& read,
                                          const LanguageTable& texts, bool showSecrets = false);
