#pragma once

#include <QList>
#include <QString>

// A serial device the platform reports, with the maker and product its USB descriptor names.
struct SerialDevice {
    QString path;  // "/dev/ttyUSB0"
    QString maker;
    QString product;
};

// One device of the COM menu: the path that is stored and opened, the device it is now, and
// the caption.
struct PortEntry {
    QString path;
    QString device;
    QString caption;
};

// USB adapters are named by their links in /dev/serial/by-id, which keep naming the same
// adapter when it comes back as another ttyUSBn; a stored by-id path finds it again.
namespace AdapterNames {
inline constexpr char SerialByIdDir[] = "/dev/serial/by-id";

// The entries for the devices found, in path order: an adapter with a link in byIdDir under
// that link, every device with its maker and product where the platform knows them.
QList<PortEntry> NameDevices(const QList<SerialDevice>& found, const QString& byIdDir);
// The device a stored path opens now: the target of a link, else the path itself.
QString CurrentDevice(const QString& path);
}  // namespace AdapterNames
