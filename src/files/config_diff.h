#pragma once

#include <QString>
#include <vector>

#include "files/language.h"
#include "model/config_image.h"

// One difference between two configurations, named as the page that shows it names it.
struct Difference {
    int channel = -1;  // the channel whose page shows it; -1 for module-wide settings
    QString text;
};

struct DiffOptions {
    // SMS numbers and the dial-in password are shown only when asked for; otherwise their
    // line says "changed".
    bool showSecrets = false;
    // Leave out what a read of the module never brings back as it was written: its firmware
    // word and clock, and the settings bytes beyond the read range (holiday periods 9..16 among
    // them). Derived bytes are never differences of their own; compare the image as the write
    // sends it (derived bytes applied) with the one read.
    bool onlyWhatTheModuleKeeps = false;
};

// Every difference from before to after, channels first, then the module-wide settings.
// A channel whose type changed gives one line for the type (and one for its description).
std::vector<Difference> CompareImages(const ConfigImage& before, const ConfigImage& after,
                                      const LanguageTable& texts, const DiffOptions& options = {});
