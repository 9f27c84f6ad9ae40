/*
 * Keeps and finds records of configuration writes. keep picks an unused time-stamped base name,
 * saves the sent image with its pre-write clock bytes as a configuration file, then writes a UTF-8
 * header of key=value lines. list reads the headers back, pairs each with its configuration file
 * and sorts them newest first. compareWith copies the receipt's clock bytes into the configuration
 * before comparing, so the clock never shows as a difference. headerBytes and parseHeader must
 * agree on the keys and on TimeFormat.
 */
#include "files/write_receipts.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <memory>

#include "files/config_file.h"
#include "files/settings_store.h"
#include "files/small_file.h"

namespace {
// TimeFormat includes milliseconds, so the header time reads back through parseHeader at the same
// precision. NameFormat contains no ':', so it can be used in file names.
constexpr char TimeFormat[] = "yyyy-MM-ddTHH:mm:ss.zzz";
constexpr char NameFormat[] = "yyyyMMdd-HHmmss-zzz";
// Writes within the same millisecond still get names of their own, in order.
constexpr int MaxSameTime = 100;
// The minimum number of hex digits shown: 0x300 becomes "0x0300", and longer values are not cut.
constexpr int FirmwareDigits = 4;

const QString Written = QStringLiteral("written");
const QString Port = QStringLiteral("port");
const QString Firmware = QStringLiteral("firmware");
const QString Device = QStringLiteral("device");
const QString Program = QStringLiteral("program");
const QString File = QStringLiteral("file");

QByteArray headerBytes(const WriteReceipt& r) {
    // Each field is written as one key=value line, for example "device=3", in the order
    // parseHeader does not depend on.
    const QString text = Written + QLatin1Char('=') + r.written.toString(TimeFormat) + u'\n' +
                         Port + QLatin1Char('=') + r.port + u'\n' + Firmware + QLatin1Char('=') +
                         QString::number(r.firmware) + u'\n' + Device + QLatin1Char('=') +
                         QString::number(r.device) + u'\n' + Program + QLatin1Char('=') +
                         r.program + u'\n' + File + QLatin1Char('=') + r.file + u'\n';
    return text.toUtf8();
}

std::optional<WriteReceipt> parseHeader(const QByteArray& bytes) {
    WriteReceipt r;
    bool timeSeen = false, deviceSeen = false;
    // Lines without '=' and unknown keys are skipped, and a repeated key keeps its last value.
    // Only the first '=' splits a line, so a value may itself contain '='.
    for (const QString& line : QString::fromUtf8(bytes).split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) continue;
        const QString key = line.left(eq);
        const QString value = line.mid(eq + 1).trimmed();
        bool ok = true;
        if (key == Written) {
            r.written = QDateTime::fromString(value, TimeFormat);
            // A valid time and a numeric device are both required (checked below); every other
            // field may be absent. A missing firmware stays -1, and one that does not parse
            // becomes -1.
            timeSeen = r.written.isValid();
        } else if (key == Port) {
            r.port = value;
        } else if (key == Firmware) {
            r.firmware = value.toInt(&ok);
            if (!ok) r.firmware = -1;
        } else if (key == Device) {
            // deviceSeen takes toInt's success flag, so "device=x" counts as not seen and the
            // header is rejected.
            r.device = value.toInt(&deviceSeen);
        } else if (key == Program) {
            r.program = value;
        } else if (key == File) {
            r.file = value;
        }
    }
    if (!timeSeen || !deviceSeen) return std::nullopt;
    return r;
}

bool writeFile(const QString& path, const QByteArray& bytes, QString* error) {
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves no partial file at path.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error) *error = file.errorString();
    return false;
}
}  // namespace

QString WriteReceipts::folderIn(const QString& dataDir) {
    // An empty data folder means receipts are not kept.
    if (dataDir.isEmpty()) return {};
    return dataDir + QStringLiteral("/receipts");
}

QString WriteReceipts::firmwareText(int firmware) {
    // Any negative value, including the default -1, prints as "?".
    if (firmware < 0) return QStringLiteral("?");
    return QStringLiteral("0x") +
           QString::number(firmware, 16).toUpper().rightJustified(FirmwareDigits, QLatin1Char('0'));
}

WriteReceipts::ClockBytes WriteReceipts::clockBytesOf(const ConfigImage& image) {
    // Ties ClockBytes' size to the span ClockHours..ClockSeconds of MainSettings. If that layout
    // changes, compilation fails instead of the code copying the wrong bytes.
    static_assert(SettingsByte::ClockSeconds - SettingsByte::ClockHours + 1 ==
                  std::tuple_size_v<ClockBytes>);
    ClockBytes bytes{};
    std::copy_n(image.MainSettings.begin() + SettingsByte::ClockHours, bytes.size(), bytes.begin());
    return bytes;
}

bool WriteReceipts::keep(const QString& folder, const ConfigImage& sent,
                         const ClockBytes& clockBefore, WriteReceipt& receipt, QString* error) {
    // Never beside wherever the program happens to run.
    if (QDir::isRelativePath(folder)) {
        if (error) *error = QStringLiteral("no data folder");
        return false;
    }
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        if (error) *error = QStringLiteral("the folder cannot be made");
        return false;
    }
    const QDir dir(folder);
    const QString stem = receipt.written.toString(NameFormat);
    QString base;
    // Tries the suffixes -00 to -99 after the time stamp, so a second write in the same
    // millisecond gets "-01". A base name counts as free only when neither of its two files
    // exists.
    for (int n = 0; n < MaxSameTime && base.isEmpty(); ++n) {
        const QString candidate =
            dir.filePath(stem + QStringLiteral("-%1").arg(n, 2, 10, QLatin1Char('0')));
        if (!QFile::exists(candidate + QLatin1String(HeaderSuffix)) &&
            !QFile::exists(candidate + QLatin1String(ConfigSuffix)))
            base = candidate;
    }
    if (base.isEmpty()) {
        if (error) *error = QStringLiteral("too many receipts of the same moment");
        return false;
    }
    // Device and program are set here, overriding anything the caller put in these fields.
    receipt.device = sent.MainSettings[SettingsByte::DeviceNumber];
    receipt.program = QLatin1String(AppSettings::Revision);
    receipt.configPath = base + QLatin1String(ConfigSuffix);
    receipt.headerPath = base + QLatin1String(HeaderSuffix);

    // Saving clears Changed and blanks unused channels: that is the copy's business only.
    auto copy = std::make_unique<ConfigImage>(sent);
    // Puts the pre-write clock bytes back into the copy, so the receipt matches the file the user
    // had open rather than the PC time the write sent.
    std::copy(clockBefore.begin(), clockBefore.end(),
              copy->MainSettings.begin() + SettingsByte::ClockHours);
    // The header goes last: a receipt is listed only once both files are there.
    if (!SaveConfigFile(*copy, receipt.configPath, error)) return false;
    // If the header cannot be written, the configuration file is removed. A receipt then never
    // exists without its header, and list starts from headers in any case.
    if (!writeFile(receipt.headerPath, headerBytes(receipt), error)) {
        QFile::remove(receipt.configPath);
        return false;
    }
    return true;
}

std::vector<Difference> WriteReceipts::compareWith(const ConfigImage& receipt,
                                                   const ConfigImage& configuration,
                                                   const LanguageTable& texts,
                                                   const DiffOptions& options) {
    // The receipt's clock bytes are copied into the configuration, so clock bytes never appear as
    // a difference.
    auto other = std::make_unique<ConfigImage>(configuration);
    const ClockBytes clock = clockBytesOf(receipt);
    std::copy(clock.begin(), clock.end(), other->MainSettings.begin() + SettingsByte::ClockHours);
    // The open configuration first, as in every comparison the window shows.
    return CompareImages(*other, receipt, texts, options);
}

std::vector<WriteReceipt> WriteReceipts::list(const QString& folder, std::optional<int> device) {
    std::vector<WriteReceipt> out;
    const QDir dir(folder);
    // Only "*.receipt" files are listed, so a configuration file without a header is never shown.
    const QStringList headers =
        dir.entryList({QStringLiteral("*") + QLatin1String(HeaderSuffix)}, QDir::Files);
    for (const QString& name : headers) {
        QByteArray bytes;
        const QString path = dir.filePath(name);
        if (!ReadSmallFile(path, bytes)) continue;
        auto receipt = parseHeader(bytes);
        if (!receipt) continue;
        receipt->headerPath = path;
        receipt->configPath =
            path.chopped(qsizetype(sizeof HeaderSuffix) - 1) + QLatin1String(ConfigSuffix);
        if (!QFile::exists(receipt->configPath)) continue;
        if (device && receipt->device != *device) continue;
        out.push_back(std::move(*receipt));
    }
    // Ties on time fall back to descending path, so the "-01" receipt of a same-millisecond pair
    // comes before "-00", keeping the order newest first.
    std::sort(out.begin(), out.end(), [](const WriteReceipt& a, const WriteReceipt& b) {
        if (a.written != b.written) return a.written > b.written;
        return a.headerPath > b.headerPath;
    });
    return out;
}
