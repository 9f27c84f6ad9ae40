#pragma once

#include <QString>
#include <array>

#include "files/config_file.h"
#include "files/language.h"
#include "files/prompter.h"
#include "files/recent_files.h"
#include "files/settings_store.h"
#include "model/config_image.h"

// The message for a file that could not be opened, in the current language (English where
// the table has no text).
QString DescribeLoadError(const ConfigFile::LoadError& error, const QString& path,
                          const LanguageTable& texts);

// The File commands without their windows: the prompter supplies questions and dialogs,
// the main window only refreshes itself after a command that returns true.
class FileCommands {
  public:
    FileCommands(ConfigImage& image, AppSettings& settings, SettingsStore& store,
                 const LanguageTable& texts, Prompter& prompter)
        : image_(image), settings_(settings), store_(store), texts_(texts), prompter_(prompter) {}

    // File New: offers to save changes first; false when the user's save did not happen.
    bool New();
    // File Open with its dialog; true when a file was loaded.
    bool Open();
    // Loads a chosen path as Open does after its dialog (NewConfig first, recent list).
    bool OpenPath(const QString& path);
    // Reads a file into other (a new configuration first) as Open reads one, leaving the open
    // configuration alone; a file that does not load is reported as Open reports it.
    bool LoadOther(const QString& path, ConfigImage& other);
    // A recent-file entry 1..4: asks to save changes, loads without reordering the list.
    bool LoadRecent(int index);
    // File Save: the dialog for "New" and "Upload", else the current path.
    bool Save();
    // File Save As.
    bool SaveDialog(const QString& preset = QString());
    // Saves to path and reports a failure; Changed stays set then.
    bool SaveTo(const QString& path);
    // Asks text 167/168 when the image is changed; false when the command must stop.
    bool OfferSave(int questionText);

    std::array<RecentEntry, 4> RefreshFileList(const QString& ny, bool fileShowOnly);
    QString WindowCaption() const;

  private:
    bool loadInto(const QString& path, bool newConfigFirst);
    bool readReported(const QString& path, ConfigImage& into);

    ConfigImage& image_;
    AppSettings& settings_;
    SettingsStore& store_;
    const LanguageTable& texts_;
    Prompter& prompter_;
};
