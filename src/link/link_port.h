#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// The line a transfer talks over, as the writer and the reader need it. The serial port is
// one; tests play another.
class LinkPort {
  public:
    // Why the line failed under an open port: it went away (closed at the far end, an adapter
    // pulled), or anything else.
    enum class Failure { Lost, Other };

    virtual ~LinkPort() = default;
    // Opens the device at 9600,N,8,1 and drops whatever arrived before.
    virtual bool open(const QString& device) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Drops what is handed over and not yet written.
    virtual void clearOutput() = 0;
    virtual qint64 write(const QByteArray& bytes) = 0;
    virtual qint64 bytesToWrite() const = 0;
    virtual QByteArray readAll() = 0;
    virtual QString errorString() const = 0;
    // Receive overruns the driver counted since the port opened; empty where it keeps no count.
    virtual std::optional<qint64> receiveOverruns() = 0;

    std::function<void()> onReadyRead;
    std::function<void(qint64 bytes)> onBytesWritten;
    std::function<void(Failure)> onFailure;
};
