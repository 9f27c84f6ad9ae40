#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

class QLocalSocket;

// The running instance takes the file a second start was given, over a local socket beside
// the instance lock: the second start sends the absolute path as one line (a file URL, so any
// character of a file name survives) and ends once the answer "ok" has come.
class InstanceChannel : public QObject {
    Q_OBJECT
  public:
    // A line longer than this is no file name; the connection is dropped.
    static constexpr qint64 MaxLine = 32 * 1024;
    // How long a second start waits before it asks a starting instance again.
    static constexpr int ConnectRetryMs = 100;

    explicit InstanceChannel(QObject* parent = nullptr);

    // Only the holder of the lock listens, so a socket left by a crashed instance is removed
    // first. False when the socket cannot be made; the program runs on without it.
    bool listen(const QString& name);
    bool isListening() const { return server_.isListening(); }

    // The second start's side, before it has any window: true when the running instance took
    // the path within timeoutMs (it may be starting still, so a refused connection is tried
    // again until then).
    static bool sendPath(const QString& name, const QString& path, int timeoutMs);

  signals:
    void pathReceived(const QString& path);

  private:
    void accept();
    void readFrom(QLocalSocket* socket);

    QLocalServer server_;
};
