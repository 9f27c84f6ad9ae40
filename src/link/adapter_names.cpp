/*
 * Builds COM-menu entries for serial devices. NameDevices maps the final target of each by-id link
 * back to that link. It then names each found device by the link pointing at it, or by its own
 * path when there is none, and adds maker and product to the caption. CurrentDevice resolves a
 * stored link path to the device it points at now.
 */
#include "link/adapter_names.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {
// A device file and a link to it may be spelt differently; the file they end at decides.
QString endOfLinks(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist, so a vanished path is kept as
    // given.
    return canonical.isEmpty() ? path : canonical;
}

QString captionOf(const QString& name, const SerialDevice& device, bool byId) {
    QStringList about;
    const QString maker = device.maker.simplified();
    const QString product = device.product.simplified();
    // Avoids repeating the maker when the product already begins with it: maker "Foo" and product
    // "Foo Serial" give "Foo Serial".
    const QString both = product.startsWith(maker, Qt::CaseInsensitive)
                             ? product
                             : QStringList{maker, product}.join(QLatin1Char(' ')).trimmed();
    if (!both.isEmpty()) about << both;
    if (byId) about << QFileInfo(device.path).fileName();
    QString caption = name;
    // The result looks like "usb-Foo_Serial-if00 (Foo Serial, ttyUSB0)"; a device with no link and
    // no maker or product keeps only its path.
    if (!about.isEmpty()) caption += QStringLiteral(" (") + about.join(QStringLiteral(", ")) + u')';
    // A menu caption takes "&" for an accelerator.
    return caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
}
}  // namespace

QList<PortEntry> AdapterNames::NameDevices(const QList<SerialDevice>& found,
                                           const QString& byIdDir) {
    QHash<QString, QString> links;  // device file -> link naming it
    const QDir dir(byIdDir);
    // Links are visited in name order and only the first link reaching a device is kept, so a
    // device with several links is named by the alphabetically first.
    for (const QFileInfo& link : dir.entryInfoList(QDir::System | QDir::Files, QDir::Name)) {
        if (!link.isSymLink()) continue;
        const QString target = link.canonicalFilePath();
        if (!target.isEmpty() && !links.contains(target)) links.insert(target, link.filePath());
    }
    QList<PortEntry> entries;
    for (const SerialDevice& device : found) {
        const QString link = links.value(endOfLinks(device.path));
        // The stored path is the link, so the adapter is found again after it reappears under
        // another ttyUSBn.
        const QString path = link.isEmpty() ? device.path : link;
        const QString name = link.isEmpty() ? device.path : QFileInfo(link).fileName();
        entries.push_back({path, device.path, captionOf(name, device, !link.isEmpty())});
    }
    // Sorting by path mixes link-named and plain devices in one order.
    std::sort(entries.begin(), entries.end(),
              [](const PortEntry& a, const PortEntry& b) { return a.path < b.path; });
    return entries;
}

QString AdapterNames::CurrentDevice(const QString& path) {
    // A path that is not a link is returned unchanged, without checking that it exists.
    return QFileInfo(path).isSymLink() ? endOfLinks(path) : path;
}
