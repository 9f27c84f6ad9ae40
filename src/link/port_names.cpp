/*
 * Turns a port setting or a command-line argument into a device name. The numbers 1 and 2 map to
 * the platform's first and second serial port, and any non-numeric text is used as a device path.
 */
#include "link/port_names.h"

namespace PortNames {

QString ComPortDevice(int comPort) {
    if (comPort != 1 && comPort != 2) return {};
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(comPort);
#else
    return QStringLiteral("/dev/ttyS%1").arg(comPort - 1);
#endif
}

QString PortDevice(const AppSettings& settings) {
    if (!settings.ComPortName.trimmed().isEmpty()) return settings.ComPortName.trimmed();
    const QString device = ComPortDevice(settings.ComPort);
    // A ComPort other than 1 or 2 falls back to the first port, so the settings always name a
    // device.
    return device.isEmpty() ? ComPortDevice(1) : device;
}

std::optional<QString> PortArgument(const QString& argument) {
    const QString text = argument.trimmed();
    if (text.isEmpty()) return std::nullopt;
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    // A numeric argument other than 1 or 2, such as "3", is rejected rather than treated as a
    // path.
    if (isNumber) {
        const QString device = ComPortDevice(number);
        if (device.isEmpty()) return std::nullopt;
        return device;
    }
    return text;
}

}  // namespace PortNames
