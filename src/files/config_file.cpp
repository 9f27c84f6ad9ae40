/*
 * Writes a configuration image as comma-separated text and reads it back in the same value order.
 * Writer and Reader are each other's mirror: identifier and version, the general text, one line
 * per channel, one line per logic block, eight overlapping settings lines, then sixteen SMS texts.
 * parse checks the identifier with a separate pass before it fills the image, then normalises the
 * result; serialize blanks channels above the last one in the image itself before writing.
 * SaveConfigFile and LoadConfigFile wrap these with file access.
 */
#include "files/config_file.h"

#include <QSaveFile>
#include <algorithm>

#include "files/small_file.h"
#include "files/value_reader.h"
#include "model/cp1252.h"

QString ConfigFile::dialogFilter() {
    return QStringLiteral(
        "Vexo (*.M80 *.m80);;T52xx09 (*.x09 *.X09);;Corvane (*.cvf *.CVF);;All (*)");
}

// Any of the three identifiers opens, but serialize only ever writes Identifier, so a file saved
// again takes the native identifier.
bool ConfigFile::isAcceptedIdentifier(const QString& id) {
    return id == QLatin1String(Identifier) || id == QLatin1String("CVF1") ||
           id == QLatin1String("T52xx09");
}

namespace {
// Collects values into one byte array; first_ records whether the next value on the current line
// needs a leading comma.
class Writer {
  public:
    void number(int value) {
        separate();
        out_.append(QByteArray::number(value));
    }
    // There is no escape for '"', so it is written as '\'' and the file always reads back.
    void text(const QString& value) {
        separate();
        QString safe = value;
        safe.replace(QLatin1Char('"'), QLatin1Char('\''));
        // Text is stored in the Windows-1252 encoding between double quotes.
        out_.append('"').append(Cp1252::encode(safe)).append('"');
    }
    void endLine() {
        out_.append("\r\n");
        first_ = true;
    }
    QByteArray bytes() const { return out_; }

  private:
    void separate() {
        if (!first_) out_.append(',');
        first_ = false;
    }
    QByteArray out_;
    bool first_ = true;
};
}  // namespace

QByteArray ConfigFile::serialize(ConfigImage& image) {
    // Channels after the last used one are reset in the caller's image too, not only in the
    // written bytes.
    for (int ch = image.lastChannel() + 1; ch < ConfigImage::Channels; ++ch) {
        image.ChannelData[ch] = image.EmptyChannel;
        image.ChannelText[ch].clear();
    }
    SplitSmsIdInfo(image);

    Writer w;
    w.text(QLatin1String(Identifier));
    w.text(QLatin1String(Version));
    w.endLine();
    w.text(image.LogicText[ConfigImage::GeneralText]);
    w.endLine();
    for (int ch = 0; ch < ConfigImage::Channels; ++ch) {
        // Value 0 of a channel line is the stored type byte rather than ChannelData[ch][0],
        // followed by data bytes 1 to 31.
        w.number(image.storedTypeByte(ch));
        for (int i = 1; i < 32; ++i) w.number(image.ChannelData[ch][i]);
        for (int i = 0; i < 32; ++i) w.number(image.ChannelExtra[ch][i]);
        w.text(image.ChannelText[ch]);
        w.endLine();
    }
    for (int b = 0; b < ConfigImage::LogicBlocks; ++b) {
        for (int r = 8 * b; r < 8 * b + 8; ++r)
            for (int i = 0; i < 4; ++i) w.number(image.LogicLine[r][i]);
        w.text(image.LogicText[b]);
        w.endLine();
    }
    // Consecutive settings lines overlap by one value.
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 32; ++j) w.number(image.MainSettings[31 * i + j]);
        w.endLine();
    }
    for (int k = 0; k < 16; ++k) {
        w.text(image.SmsText[k]);
        w.endLine();
    }
    return w.bytes();
}

namespace {
using LoadError = ConfigFile::LoadError;

class Reader {
  public:
    explicit Reader(const QByteArray& data) : values_(data) {}

    // Accepts only an unquoted run of decimal digits up to 255; a sign, a space, an empty value or
    // a number too large for toInt is rejected as NotANumber.
    bool byte(std::uint8_t& out) {
        const ValueReader::Value v = values_.next();
        // A missing value has no line of its own, so the error takes the reader's current line.
        if (!v.present) return fail(LoadError::Kind::TooShort, values_.line(), {});
        bool ok = false;
        const int n = v.text.toInt(&ok);
        const bool digitsOnly =
            !v.text.isEmpty() &&
            std::all_of(v.text.begin(), v.text.end(), [](QChar c) { return c.isDigit(); });
        if (v.quoted || !ok || !digitsOnly || n > 255)
            return fail(LoadError::Kind::NotANumber, v.line,
                        v.quoted ? '"' + v.text + '"' : v.text);
        out = static_cast<std::uint8_t>(n);
        return true;
    }
    // Any value is accepted as text, quoted or not.
    bool text(QString& out) {
        const ValueReader::Value v = values_.next();
        if (!v.present) return fail(LoadError::Kind::TooShort, values_.line(), {});
        out = v.text;
        return true;
    }
    const LoadError& error() const { return error_; }

  private:
    bool fail(LoadError::Kind kind, int line, const QString& value) {
        error_ = {kind, line, value};
        return false;
    }
    ValueReader values_;
    LoadError error_;
};

bool readAll(Reader& in, ConfigImage& image) {
    QString id, version;
    // The identifier was already checked in parse and the version is read and dropped.
    if (!in.text(id) || !in.text(version)) return false;
    if (!in.text(image.LogicText[ConfigImage::GeneralText])) return false;
    for (int ch = 0; ch < ConfigImage::Channels; ++ch) {
        for (int i = 0; i < 32; ++i)
            if (!in.byte(image.ChannelData[ch][i])) return false;
        for (int i = 0; i < 32; ++i)
            if (!in.byte(image.ChannelExtra[ch][i])) return false;
        // The type byte read into ChannelData[ch][0] is also recorded as the stored and the old
        // type, so a freshly loaded channel shows no type change.
        image.setStoredTypeByte(ch, image.ChannelData[ch][0]);
        image.OldChannelType[ch] = image.ChannelData[ch][0];
        if (!in.text(image.ChannelText[ch])) return false;
    }
    for (int b = 0; b < ConfigImage::LogicBlocks; ++b) {
        for (int r = 8 * b; r < 8 * b + 8; ++r)
            for (int i = 0; i < 4; ++i)
                if (!in.byte(image.LogicLine[r][i])) return false;
        if (!in.text(image.LogicText[b])) return false;
    }
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 32; ++j)
            if (!in.byte(image.MainSettings[31 * i + j])) return false;
    for (int k = 0; k < 16; ++k)
        if (!in.text(image.SmsText[k])) return false;
    return true;
}
}  // namespace

ConfigFile::LoadError ConfigFile::parse(const QByteArray& data, ConfigImage& image,
                                        QString* identifier) {
    {
        // A separate reader checks only the first value, so a foreign file is rejected before
        // anything is written into image.
        ValueReader first(data);
        const ValueReader::Value id = first.next();
        if (identifier) *identifier = id.text;
        if (!id.present || !isAcceptedIdentifier(id.text))
            return {LoadError::Kind::UnknownIdentifier, 1, id.text};
    }
    Reader in(data);
    if (!readAll(in, image)) return in.error();
    // The two SMS texts at 14 and 15 are joined back into SmsIdInfo.
    image.SmsIdInfo = image.SmsText[14] + image.SmsText[15];
    image.Changed = false;
    // Channels after the last used one become type 1 with no text, whatever the file held for
    // them.
    for (int ch = image.lastChannel() + 1; ch < ConfigImage::Channels; ++ch) {
        image.ChannelData[ch][0] = 1;
        image.OldChannelType[ch] = 1;
        image.ChannelText[ch].clear();
    }
    RefreshLogicUsed(image);
    return {};
}

bool SaveConfigFile(ConfigImage& image, const QString& path, QString* error) {
    // serialize also blanks the unused channels in image, so a failed save still leaves that
    // change.
    const QByteArray bytes = ConfigFile::serialize(image);
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces path only in commit, and any failing step
    // takes the error path.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    image.Changed = false;
    return true;
}

ConfigFile::LoadError LoadConfigFile(ConfigImage& image, const QString& path, QString* identifier) {
    QByteArray data;
    QString reason;
    if (!ReadSmallFile(path, data, &reason))
        return {ConfigFile::LoadError::Kind::Unreadable, 0, reason};
    return ConfigFile::parse(data, image, identifier);
}
