#include "link/serial_port_line.h"

#include "link/adapter_names.h"

#ifdef Q_OS_LINUX
#include <linux/serial.h>
#include <sys/ioctl.h>
#endif

SerialPortLine::SerialPortLine() {
    QObject::connect(&port_, &QSerialPort::readyRead, [this] {
        if (onReadyRead) onReadyRead();
    });
    QObject::connect(&port_, &QSerialPort::bytesWritten, [this](qint64 bytes) {
        if (onBytesWritten) onBytesWritten(bytes);
    });
    QObject::connect(&port_, &QSerialPort::errorOccurred,
                     [this](QSerialPort::SerialPortError error) { onError(error); });
}

SerialPortLine::~SerialPortLine() {
    if (port_.isOpen()) {
        port_.clear(QSerialPort::Output);
        port_.close();
    }
}

bool SerialPortLine::open(const QString& device) {
    // By the device a link names now, so the port's lock is the one every program sees.
    port_.setPortName(AdapterNames::CurrentDevice(device));
    port_.setBaudRate(QSerialPort::Baud9600);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (device.isEmpty() || !port_.open(QIODevice::ReadWrite)) return false;
    // Whatever the module said before this transfer is not part of its answer.
    port_.clear(QSerialPort::Input);
    port_.readAll();
    return true;
}

void SerialPortLine::close() {
    if (port_.isOpen()) port_.close();
}

void SerialPortLine::clearOutput() {
    if (port_.isOpen()) port_.clear(QSerialPort::Output);
}

std::optional<qint64> SerialPortLine::receiveOverruns() {
#ifdef Q_OS_LINUX
    const int fd = static_cast<int>(port_.handle());
    serial_icounter_struct counts{};
    if (fd >= 0 && ::ioctl(fd, TIOCGICOUNT, &counts) == 0)
        return static_cast<qint64>(counts.overrun) + static_cast<qint64>(counts.buf_overrun);
#endif
    return std::nullopt;
}

void SerialPortLine::onError(QSerialPort::SerialPortError error) {
    if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError) return;
    // A line that fails under an open port went away; the system's own words for it
    // ("Inappropriate ioctl for device") tell a user nothing.
    const bool lost = error == QSerialPort::ReadError || error == QSerialPort::WriteError ||
                      error == QSerialPort::ResourceError;
    if (onFailure) onFailure(lost ? Failure::Lost : Failure::Other);
}
