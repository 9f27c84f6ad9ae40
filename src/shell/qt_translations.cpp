#include "shell/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

bool QtTranslations::apply(const QLocale& locale) {
    // Asked again on every refresh of the main window; only a change of language loads.
    if (locale.name() == applied_) return !installed_.isEmpty();
    applied_ = locale.name();
    translator_.reset();  // a translator takes itself out of the application when deleted
    installed_.clear();
    if (locale.language() == QLocale::English) return false;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    translator_ = std::move(translator);
    installed_ = locale.name();
    return true;
}
