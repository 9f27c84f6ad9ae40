#pragma once

#include <QString>
#include <optional>

#include "files/settings_store.h"

// Which serial device the link opens. ComPort 1 and 2 are the platform's first and second
// serial port; a device path (a USB adapter, a pseudo-terminal) may be chosen instead.
namespace PortNames {
// "/dev/ttyS0" / "/dev/ttyS1" on Linux, "COM1" / "COM2" on Windows; empty for another number.
QString ComPortDevice(int comPort);
// ComPortName when it is set, else the device of ComPort.
QString PortDevice(const AppSettings& settings);
// A port given on the command line: "1", "2" or a device path. Empty for anything else
// (another number, an empty text).
std::optional<QString> PortArgument(const QString& argument);
}  // namespace PortNames
