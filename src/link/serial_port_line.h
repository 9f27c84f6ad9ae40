#pragma once

#include <QSerialPort>

#include "link/link_port.h"

// The serial port a transfer runs over: 9600,N,8,1, no flow control, input left from before
// the transfer dropped when it opens.
class SerialPortLine : public LinkPort {
  public:
    SerialPortLine();
    ~SerialPortLine() override;

    bool open(const QString& device) override;
    void close() override;
    bool isOpen() const override { return port_.isOpen(); }
    void clearOutput() override;
    qint64 write(const QByteArray& bytes) override { return port_.write(bytes); }
    qint64 bytesToWrite() const override { return port_.bytesToWrite(); }
    QByteArray readAll() override { return port_.readAll(); }
    QString errorString() const override { return port_.errorString(); }
    std::optional<qint64> receiveOverruns() override;

  private:
    void onError(QSerialPort::SerialPortError error);

    QSerialPort port_;
};
