#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>
#include <memory>

// Qt's own texts (the standard buttons of questions, file dialogs, the print preview) in the
// language chosen in the tool, from the translations Qt ships for that language's locale.
class QtTranslations {
  public:
    QtTranslations() = default;
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    // Replaces the installed translations with those of locale; English needs none, and a
    // locale Qt has no translations for leaves Qt's texts in English. True when a catalogue
    // is installed now.
    bool apply(const QLocale& locale);
    // The locale whose translations are installed; empty for none.
    QString installed() const { return installed_; }

  private:
    std::unique_ptr<QTranslator> translator_;
    QString applied_;
    QString installed_;
};
