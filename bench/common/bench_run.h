#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "files/language.h"
#include "files/quiet_prompter.h"

// What the measurements beside the program share: "--runs N", the English texts from the
// program's folder, and the timing of a run repeated.
namespace Bench {
inline int Runs(const QStringList& args, int otherwise) {
    if (const qsizetype i = args.indexOf(QStringLiteral("--runs")); i >= 0 && i + 1 < args.size())
        return std::max(1, args[i + 1].toInt());
    return otherwise;
}

// False, with a line on stderr, when the language file cannot be read.
inline bool LoadEnglish(LanguageTable& texts) {
    AppSettings settings;
    settings.LanguageFile[0] =
        QCoreApplication::applicationDirPath() + QStringLiteral("/Language/English.dat");
    QuietPrompter quiet;
    if (LoadLanguage(texts, settings, 0, 0, LanguageTable::MaxText, quiet, nullptr)) return true;
    std::fprintf(stderr, "cannot read %s\n", qPrintable(settings.LanguageFile[0]));
    return false;
}

struct Figures {
    double median;      // ms
    double worst;       // ms
    std::size_t count;  // what the last run gave (lines, findings)
};

// Runs fn runs + 1 times; the first warms up and is not counted.
template <typename Fn>
Figures Measure(int runs, Fn fn) {
    std::vector<double> ms;
    std::size_t count = 0;
    for (int run = 0; run <= runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        count = fn();
        if (run > 0) ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back(), count};
}
}  // namespace Bench
