#pragma once

#include <QByteArray>
#include <QString>

#include "model/config_image.h"

// The configuration file: 162 lines of comma-separated values with CR LF line ends.
namespace ConfigFile {
inline constexpr char Identifier[] = "VEXOM2080";
inline constexpr char Version[] = "Version 3.05";
// The Save and Open dialogs' filter, both cases of each extension.
QString dialogFilter();
bool isAcceptedIdentifier(const QString& id);

struct LoadError {
    enum class Kind { None, Unreadable, UnknownIdentifier, TooShort, NotANumber };
    Kind kind = Kind::None;
    int line = 0;   // where it went wrong
    QString value;  // the offending value
    explicit operator bool() const { return kind != Kind::None; }
};

// The bytes Save writes. Channels above the last channel are blanked in the image first.
QByteArray serialize(ConfigImage& image);
// Reads a whole file into image; on an error image holds a partial result the caller drops.
// identifier, when given, receives the file's identifier.
LoadError parse(const QByteArray& data, ConfigImage& image, QString* identifier = nullptr);
}  // namespace ConfigFile

// Writes through a temporary file and a rename, so a failed save never destroys the previous
// file. Clears Changed only on success; error gets the system's reason.
bool SaveConfigFile(ConfigImage& image, const QString& path, QString* error = nullptr);
// Reads path into image (which the caller has prepared); see ConfigFile::parse.
ConfigFile::LoadError LoadConfigFile(ConfigImage& image, const QString& path,
                                     QString* identifier = nullptr);
