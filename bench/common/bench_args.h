#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstdio>

#include "files/language.h"
#include "files/quiet_prompter.h"

// What the measurements beside the program share: "--runs N" and the English texts from the
// program's folder.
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
}  // namespace Bench
