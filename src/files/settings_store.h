#pragma once

#include <QSettings>
#include <QString>
#include <array>

// The per-user settings store: application "VEXOM2080", every key in group "Data".
class SettingsStore {
  public:
    explicit SettingsStore(const QString& iniFile);
    QString value(const QString& key, const QString& fallback = {}) const;
    void setValue(const QString& key, const QString& value);
    void sync() { settings_.sync(); }

  private:
    mutable QSettings settings_;
};

// The values the tool keeps between runs, with their defaults.
struct AppSettings {
    static constexpr char Revision[] = "Version 3.05";

    QString RevisionLevel;
    int CurrentLanguage = 0;
    QString DataFileLoc;
    std::array<QString, 4> RecentFile;
    std::array<QString, 3> LanguageFile;
    std::array<QString, 3> LanguageName;
    int ComPort = 1;
    QString ComPortName;  // a device path chosen instead of ComPort; empty: use ComPort
    QString Startup;
    QString Author;
    bool VerifyAfterWrite = false;  // File > Verify after write
    // The user's data folder, where receipts of writes are kept; set at start, not stored.
    // Empty: no receipts are kept.
    QString DataDir;

    // Reads every key; a damaged number falls back to its default.
    static AppSettings read(const SettingsStore& store, const QString& programDir);
    static QString defaultDataFile(const QString& programDir);
    static std::array<QString, 3> defaultLanguageFiles(const QString& programDir);
    static std::array<QString, 3> defaultLanguageNames();

    // True on a first run, or on the first run of this version.
    bool needsFirstRunReset() const;
    // Resets and stores everything but the serial port.
    void resetFirstRun(SettingsStore& store, const QString& programDir);
    void storeRecentFiles(SettingsStore& store) const;
    void storeLanguages(SettingsStore& store) const;
    void storeComPort(SettingsStore& store) const;
    void storeVerifyAfterWrite(SettingsStore& store) const;
};
