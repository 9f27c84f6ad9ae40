#include "files/language.h"

#include <QFileInfo>
#include <algorithm>

#include "files/small_file.h"
#include "files/value_reader.h"

namespace {
struct Record {
    bool present = false;
    QString number;
    QString text;
};

// One record: a number and, unless the line ends after it, a text.
Record readRecord(ValueReader& in) {
    const ValueReader::Value number = in.next();
    if (!number.present) return {};
    Record record{true, number.text, {}};
    if (number.end == ValueReader::End::Comma) record.text = in.next().text;
    return record;
}

// Reads up to count records; a record with an empty number counts but is skipped. fn gets
// whether the number is numeric, the number and the text, and returns false to stop. False when
// a text is too long for any window, which only a damaged file holds.
template <typename Fn>
bool forEachRecord(const QByteArray& data, int count, Fn fn) {
    ValueReader in(data);
    for (int i = 0; i < count; ++i) {
        const Record record = readRecord(in);
        if (!record.present) return true;
        if (record.text.size() > LanguageTable::MaxTextLength) return false;
        const QString number = record.number.trimmed();
        if (number.isEmpty()) continue;
        bool numeric = false;
        const int n = number.toInt(&numeric);
        if (!fn(numeric, n, record.text)) return true;
    }
    return true;
}

// The companion holds only numbers of MoreText; anything else in it is passed over, and a
// damaged or missing companion leaves the built-in English in place of its texts.
void loadMoreTexts(LanguageTable& table, const QString& languageFile) {
    table.MoreTexts.fill(QString());
    QByteArray data;
    if (!ReadSmallFile(MoreTextsPath(languageFile), data)) return;
    forEachRecord(data, LanguageTable::MaxHelp, [&](bool numeric, int n, const QString& text) {
        if (numeric && n >= MoreText::First && n <= MoreText::Last)
            table.MoreTexts[std::size_t(n - MoreText::First)] = text;
        return true;
    });
}

}  // namespace

QString LanguageTable::more(int n) const {
    if (n < MoreText::First || n > MoreText::Last) return {};
    const QString& loaded = MoreTexts[std::size_t(n - MoreText::First)];
    return loaded.isEmpty() ? MoreText::builtIn(n) : loaded;
}

bool LanguageTable::isEmpty() const {
    return std::all_of(LangText.begin(), LangText.end(),
                       [](const QString& t) { return t.isEmpty(); });
}

QString HelpFilePath(const QString& languageFile) {
    const qsizetype cut = std::max(languageFile.lastIndexOf(QLatin1Char('/')),
                                   languageFile.lastIndexOf(QLatin1Char('\\')));
    if (cut < 0) return languageFile + QStringLiteral("_hlp.dat");
    return languageFile.left(cut + 1) + languageFile.mid(cut + 1, 3) + QStringLiteral("_hlp.dat");
}

bool LoadLanguage(LanguageTable& table, AppSettings& settings, int lang, int kind, int maxno,
                  Prompter& prompter, SettingsStore* store) {
    lang = std::clamp(lang, 0, 2);
    const QString path =
        kind == 0 ? settings.LanguageFile[lang] : HelpFilePath(settings.LanguageFile[lang]);
    const QString badMessage =
        QLatin1String(kind == 0 ? LanguageMessages::BadLanguage : LanguageMessages::BadHelp);
    QString* target = kind == 0 ? table.LangText.data() : table.HelpText.data();
    const int limit = kind == 0 ? LanguageTable::MaxText : LanguageTable::MaxHelp;
    maxno = std::clamp(maxno, 0, limit);
    QByteArray data;
    if (!ReadSmallFile(path, data)) {
        // Missing language texts are as bad as corrupted ones; the texts already shown stay.
        // Help never stays from the previous language: a language without a help file has
        // no help, and one whose help file cannot be read has none either, and says so.
        if (kind == 1) std::fill_n(target, maxno + 1, QString());
        if (kind == 1 && !QFileInfo::exists(path)) return true;
        prompter.message(badMessage, QString(), Prompter::Icon::None);
        return false;
    }
    std::fill_n(target, maxno + 1, QString());

    bool bad = false;
    if (!forEachRecord(data, maxno + 1, [&](bool numeric, int n, const QString& text) {
            if (!numeric || n > maxno)
                bad = true;
            else if (n >= 0)
                target[n] = text;
            return !bad;
        }))
        bad = true;
    if (bad) {
        prompter.message(badMessage, QString(), Prompter::Icon::None);
        return false;
    }
    if (kind == 0) {
        loadMoreTexts(table, path);
        settings.CurrentLanguage = lang;
        if (store) store->setValue(QStringLiteral("CurrentLanguage"), QString::number(lang));
    }
    return true;
}

int LoadStartLanguage(LanguageTable& table, AppSettings& settings, Prompter& prompter,
                      SettingsStore* store) {
    const int lang = settings.CurrentLanguage;
    if (LoadLanguage(table, settings, lang, 0, LanguageTable::MaxText, prompter, store) ||
        !table.isEmpty() || lang == 0)
        return lang;
    LoadLanguage(table, settings, 0, 0, LanguageTable::MaxText, prompter, store);
    return 0;
}

void LoadCurrentLanguage(LanguageTable& table, AppSettings& settings, Prompter& prompter,
                         SettingsStore* store) {
    const int lang = LoadStartLanguage(table, settings, prompter, store);
    LoadLanguage(table, settings, lang, 1, LanguageTable::MaxHelp, prompter, store);
}

bool CheckLanguageFile(AppSettings& settings, const QString& path, int slot, Prompter& prompter) {
    QByteArray data;
    bool ok = ReadSmallFile(path, data);
    bool has330 = false;
    bool has331 = false;
    QString name;
    if (ok) {
        const bool wellFormed = forEachRecord(
            data, LanguageTable::MaxText + 1, [&](bool numeric, int n, const QString& text) {
                if (!numeric || n < 0 || n > LanguageTable::MaxText) ok = false;
                if (n == 330 && text == QLatin1String("xx09300-0000")) has330 = true;
                if (n == 331 && !text.isEmpty()) {
                    has331 = true;
                    name = text;
                }
                return ok;
            });
        ok = ok && wellFormed;
    }
    if (ok && has330 && has331 && slot >= 0 && slot <= 2) {
        settings.LanguageName[slot] = name;
        settings.LanguageFile[slot] = path;
        return true;
    }
    prompter.message(QLatin1String(LanguageMessages::BadLanguage), QString(), Prompter::Icon::None);
    return false;
}

QString WithoutAccelerators(const QString& caption) {
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;  // "&&" is one "&"
        plain += caption[i];
    }
    return plain;
}

HelpBox ShowHelp(const LanguageTable& table, int topic, const QString& caption) {
    if (topic > 0 && !table.help(topic).isEmpty()) return {table.help(topic), table.text(17)};
    const QString number =
        topic >= 0 ? QLatin1Char(' ') + QString::number(topic) : QString::number(topic);
    return {table.text(200), caption + number};
}
