/*
 * Carries out the File commands on the shared image_: New, Open, recent files, Save and Save As,
 * asking the user through prompter_. Commands that replace the image first call OfferSave, so
 * unsaved changes can be saved or deliberately dropped. Loads go through loadInto or LoadOther and
 * readReported, which read into a copy and show DescribeLoadError's message when the file is
 * rejected. Saves end in SaveTo, which records the location in settings_ and store_; SaveDialog
 * also adopts the chosen path as the image's file and moves it to the top of the recent list.
 */
#include "files/file_commands.h"

#include <memory>

#include "files/team_texts.h"
#include "model/product.h"

namespace {
// A language without text n gets the English wording, so no message is ever blank.
QString textOr(const LanguageTable& texts, int n, const char* english) {
    const QString text = texts.text(n);
    return text.isEmpty() ? QString::fromLatin1(english) : text;
}
}  // namespace

QString DescribeLoadError(const ConfigFile::LoadError& error, const QString& path,
                          const LanguageTable& texts) {
    using Kind = ConfigFile::LoadError::Kind;
    const QString where =
        textOr(texts, TeamText::Line, "Line") + QLatin1Char(' ') + QString::number(error.line);
    // Only the damaged-file messages use the line number; Unreadable appends the system's reason
    // instead.
    switch (error.kind) {
        case Kind::None:
            return {};
        case Kind::Unreadable:
            return textOr(texts, TeamText::FileUnreadable, "The file cannot be read.") +
                   QStringLiteral("\n\n") + path + QStringLiteral("\n") + error.value;
        case Kind::UnknownIdentifier:
            return textOr(texts, 171, "This is not a configuration file.") +
                   QStringLiteral("\n\n") + path;
        case Kind::TooShort:
            return textOr(texts, TeamText::FileDamaged,
                          "The file is damaged or is not a configuration file.") +
                   QStringLiteral("\n\n") + path + QStringLiteral("\n") + where +
                   QStringLiteral(": ") +
                   textOr(texts, TeamText::EndsEarly, "The file ends too early.");
        case Kind::NotANumber:
            return textOr(texts, TeamText::FileDamaged,
                          "The file is damaged or is not a configuration file.") +
                   QStringLiteral("\n\n") + path + QStringLiteral("\n") + where +
                   QStringLiteral(": \"") + error.value + QStringLiteral("\" ") +
                   textOr(texts, TeamText::NotAByte, "is not a number from 0 to 255");
    }
    return {};
}

QString FileCommands::WindowCaption() const {
    return QLatin1String(Product::Name) + QStringLiteral(" [") + image_.FileTitle +
           QLatin1Char(']');
}

bool FileCommands::OfferSave(int questionText) {
    // true means the caller may go on: nothing changed, or the user chose not to save.
    if (!image_.Changed) return true;
    if (prompter_.askYesNo(texts_.text(questionText), QLatin1String(Product::Name),
                           Prompter::Icon::None) != Prompter::Answer::Yes)
        return true;
    // A save that was cancelled or failed stops the command, so no change is thrown away.
    return SaveDialog();
}

bool FileCommands::New() {
    // The title "New" makes a later Save ask for a file name.
    if (!OfferSave(167)) return false;
    NewConfig(image_);
    image_.FileTitle = QStringLiteral("New");
    image_.CurChannel = 0;
    image_.Changed = false;
    return true;
}

bool FileCommands::Open() {
    if (!OfferSave(168)) return false;
    const QString path =
        prompter_.openFileName(texts_.text(32), ConfigFile::dialogFilter(), image_.FilePath);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return false;
    return OpenPath(path);
}

bool FileCommands::OpenPath(const QString& path) {
    if (!loadInto(path, true)) return false;
    RefreshFileList(path, false);
    return true;
}

bool FileCommands::LoadRecent(int index) {
    // Entries 1 to 4 map to RecentFile[0] to [3]; an empty slot does nothing.
    if (index < 1 || index > 4 || settings_.RecentFile[index - 1].isEmpty()) return false;
    if (!OfferSave(168)) return false;
    // A recent file is read over a copy of the current image without NewConfig, and the recent
    // list is not reordered.
    return loadInto(settings_.RecentFile[index - 1], false);
}

bool FileCommands::loadInto(const QString& path, bool newConfigFirst) {
    // The file is read into a copy and taken over only when it is whole, so nothing
    // half-loaded can reach the module and a later Save cannot overwrite the foreign file.
    ConfigImage loaded = image_;
    if (newConfigFirst) NewConfig(loaded);
    if (!readReported(path, loaded)) return false;
    loaded.FilePath = path;
    loaded.FileTitle = FileNameOfPath(path);
    loaded.Changed = false;
    image_ = loaded;
    // The last used location is kept both in settings_ and in store_.
    settings_.DataFileLoc = path;
    store_.setValue(QStringLiteral("DataFileLoc"), path);
    return true;
}

bool FileCommands::readReported(const QString& path, ConfigImage& into) {
    const ConfigFile::LoadError error = LoadConfigFile(into, path);
    if (!error) return true;
    const bool foreign = error.kind == ConfigFile::LoadError::Kind::UnknownIdentifier;
    prompter_.message(DescribeLoadError(error, path, texts_), QLatin1String(Product::Name),
                      foreign ? Prompter::Icon::Warning : Prompter::Icon::Critical);
    return false;
}

// Reads a file into other, starting from the current image reset by NewConfig; image_ is not
// touched, and other keeps its old content when the file is rejected.
bool FileCommands::LoadOther(const QString& path, ConfigImage& other) {
    auto loaded = std::make_unique<ConfigImage>(image_);
    NewConfig(*loaded);
    if (!readReported(path, *loaded)) return false;
    loaded->FilePath = path;
    loaded->FileTitle = FileNameOfPath(path);
    loaded->Changed = false;
    other = *loaded;
    return true;
}

bool FileCommands::Save() {
    // An image with no file of its own yet is saved through the dialog, with its title as the
    // proposed name.
    if (image_.FileTitle == QLatin1String("New") || image_.FileTitle == QLatin1String("Upload"))
        return SaveDialog(image_.FileTitle);
    return SaveTo(image_.FilePath);
}

bool FileCommands::SaveDialog(const QString& preset) {
    const QString initial = preset.isEmpty() ? image_.FilePath : preset;
    const QString path =
        prompter_.saveFileName(texts_.text(31), ConfigFile::dialogFilter(), initial);
    if (path.isEmpty()) return false;
    // On failure the image keeps its old path and title.
    if (!SaveTo(path)) return false;
    image_.FilePath = path;
    image_.FileTitle = FileNameOfPath(path);
    RefreshFileList(path, false);
    return true;
}

bool FileCommands::SaveTo(const QString& path) {
    QString reason;
    if (!SaveConfigFile(image_, path, &reason)) {
        prompter_.message(
            textOr(texts_, TeamText::SaveFailed, "The configuration could not be saved.") +
                QStringLiteral("\n\n") + path + QStringLiteral("\n") + reason,
            QLatin1String(Product::Name), Prompter::Icon::Critical);
        return false;
    }
    settings_.DataFileLoc = path;
    store_.setValue(QStringLiteral("DataFileLoc"), path);
    return true;
}

// With fileShowOnly set, the list is only read into entries, not reordered or stored.
std::array<RecentEntry, 4> FileCommands::RefreshFileList(const QString& ny, bool fileShowOnly) {
    if (!fileShowOnly) {
        ReorderRecentFiles(settings_.RecentFile, ny);
        settings_.storeRecentFiles(store_);
    }
    return RecentEntries(settings_.RecentFile);
}
