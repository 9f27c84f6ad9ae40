/*
 * Reads and writes the tool's persistent settings in an INI file, with every key placed under one
 * group. AppSettings::read pulls each key and supplies a default for any that is missing.
 * needsFirstRunReset decides whether resetFirstRun must overwrite the stored values. Each store
 * method writes back one set of keys. Numeric keys pass through boundedNumber, so a damaged value
 * cannot become an out-of-range index.
 */
#include "files/settings_store.h"

#include "model/product.h"

namespace {
const QString Group = QStringLiteral("Data");

// A stored number outside lo..hi, or no number at all, is not used as an index.
int boundedNumber(const QString& text, int lo, int hi, int fallback) {
    bool ok = false;
    // Trimming lets " 2 " parse as 2. For CurrentLanguage (range 0..2), a stored "5" or "x" gives
    // the fallback 0.
    const int n = text.trimmed().toInt(&ok);
    return ok && n >= lo && n <= hi ? n : fallback;
}
}  // namespace

SettingsStore::SettingsStore(const QString& iniFile) : settings_(iniFile, QSettings::IniFormat) {}

QString SettingsStore::value(const QString& key, const QString& fallback) const {
    // The group prefix means "Author" is stored as "Data/Author". A missing key yields the
    // fallback, returned as a string.
    return settings_.value(Group + QLatin1Char('/') + key, fallback).toString();
}

void SettingsStore::setValue(const QString& key, const QString& value) {
    settings_.setValue(Group + QLatin1Char('/') + key, value);
}

QString AppSettings::defaultDataFile(const QString& programDir) {
    return programDir + QStringLiteral("/Data/Example");
}

std::array<QString, 3> AppSettings::defaultLanguageFiles(const QString& programDir) {
    return {programDir + QStringLiteral("/Language/English.dat"),
            programDir + QStringLiteral("/Language/Deutsch.dat"),
            programDir + QStringLiteral("/Language/Dansk.dat")};
}

std::array<QString, 3> AppSettings::defaultLanguageNames() {
    return {QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Dansk")};
}

AppSettings AppSettings::read(const SettingsStore& store, const QString& programDir) {
    AppSettings s;
    // This key has no default, so an absent RevisionLevel is empty and makes needsFirstRunReset
    // true.
    s.RevisionLevel = store.value(QStringLiteral("RevisionLevel"));
    s.CurrentLanguage =
        boundedNumber(store.value(QStringLiteral("CurrentLanguage"), QStringLiteral("0")), 0, 2, 0);
    s.DataFileLoc = store.value(QStringLiteral("DataFileLoc"), defaultDataFile(programDir));
    // Recent-file keys are numbered File1..File4, while the language keys below are numbered from
    // 0.
    for (int i = 0; i < 4; ++i) s.RecentFile[i] = store.value(QStringLiteral("File%1").arg(i + 1));
    const auto files = defaultLanguageFiles(programDir);
    const auto names = defaultLanguageNames();
    for (int i = 0; i < 3; ++i) {
        s.LanguageFile[i] = store.value(QStringLiteral("LanguageFile#%1").arg(i), files[i]);
        s.LanguageName[i] = store.value(QStringLiteral("Language%1").arg(i), names[i]);
    }
    s.ComPort =
        boundedNumber(store.value(QStringLiteral("ComPortUsing"), QStringLiteral("1")), 1, 2, 1);
    s.ComPortName = store.value(QStringLiteral("ComPortName"));
    s.Startup = store.value(QStringLiteral("Startup"), programDir);
    s.Author = store.value(QStringLiteral("Author"));
    // When the key is absent, the empty text fails to parse, so VerifyAfterWrite becomes false.
    s.VerifyAfterWrite = boundedNumber(store.value(QStringLiteral("VerifyAfterWrite")), 0, 1, 0);
    return s;
}

bool AppSettings::needsFirstRunReset() const {
    // A settings file written by any other revision, or one without an Author, triggers the reset.
    return Author.isEmpty() || RevisionLevel != QLatin1String(Revision);
}

void AppSettings::resetFirstRun(SettingsStore& store, const QString& programDir) {
    LanguageFile = defaultLanguageFiles(programDir);
    Startup = programDir;
    DataFileLoc = defaultDataFile(programDir);
    LanguageName = defaultLanguageNames();
    CurrentLanguage = 0;
    // ComPort, ComPortName and VerifyAfterWrite are not reset; storeComPort below writes the
    // current port values back as they are.
    RecentFile.fill(QString());
    Author = QLatin1String(Product::Name) + QStringLiteral(" configuration tool");
    RevisionLevel = QLatin1String(Revision);
    store.setValue(QStringLiteral("RevisionLevel"), RevisionLevel);
    store.setValue(QStringLiteral("Author"), Author);
    store.setValue(QStringLiteral("CurrentLanguage"), QString::number(CurrentLanguage));
    store.setValue(QStringLiteral("DataFileLoc"), DataFileLoc);
    store.setValue(QStringLiteral("Startup"), Startup);
    storeRecentFiles(store);
    storeLanguages(store);
    storeComPort(store);
    // Flushes to disk now rather than leaving it to QSettings later.
    store.sync();
}

void AppSettings::storeRecentFiles(SettingsStore& store) const {
    for (int i = 0; i < 4; ++i) store.setValue(QStringLiteral("File%1").arg(i + 1), RecentFile[i]);
}

void AppSettings::storeLanguages(SettingsStore& store) const {
    for (int i = 0; i < 3; ++i) {
        store.setValue(QStringLiteral("LanguageFile#%1").arg(i), LanguageFile[i]);
        store.setValue(QStringLiteral("Language%1").arg(i), LanguageName[i]);
    }
}

void AppSettings::storeComPort(SettingsStore& store) const {
    store.setValue(QStringLiteral("ComPortUsing"), QString::number(ComPort));
    store.setValue(QStringLiteral("ComPortName"), ComPortName);
}

void AppSettings::storeVerifyAfterWrite(SettingsStore& store) const {
    // Stored as "1" or "0", which read parses back within the range 0..1.
    store.setValue(QStringLiteral("VerifyAfterWrite"), QString::number(VerifyAfterWrite ? 1 : 0));
}
