#pragma once

#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QString>
#include <chrono>
#include <memory>

#include "link/link_clock.h"

// The running instance takes the file a second start was given, over a local socket beside
// the instance lock: the second start sends the absolute path as one line (a file URL, so any
// character of a file name survives) and ends once the answer "ok" has come.
class InstanceChannel : public QObject {
    Q_OBJECT
  public:
    // A line longer than this is no file name; the connection is dropped.
    static constexpr qint64 MaxLine = 32 * 1024;

    explicit InstanceChannel(QObject* parent = nullptr);

    // Only the holder of the lock listens, so a socket left by a crashed instance is removed
    // first. False when the socket cannot be made; the program runs on without it.
    bool listen(const QString& name);
    bool isListening() const { return server_.isListening(); }

  signals:
    void pathReceived(const QString& path);

  private:
    void accept();
    void readFrom(QLocalSocket* socket);

    QLocalServer server_;
};

// The second start's side, before it has any window: hands the path over and reports, from the
// event loop, whether the running instance took it within the time. That instance may be
// starting still, so a refused connection is tried again until then; nothing waits in a loop.
class PathHandOver : public QObject {
    Q_OBJECT
  public:
    // How long it waits before it asks a starting instance again.
    static constexpr std::chrono::milliseconds Retry{100};

    PathHandOver(QString name, QString path, std::chrono::milliseconds timeout, LinkClock& clock,
                 QObject* parent = nullptr);
    void start();

  signals:
    // Once: true when the running instance answered that it took the path.
    void finished(bool taken);

  private:
    void connectOnce();
    void onError(QLocalSocket::LocalSocketError error);
    void onReadyRead();
    void finish(bool taken);

    QString name_;
    QString path_;
    std::chrono::milliseconds timeout_;
    LinkClock& clock_;
    QLocalSocket socket_;
    std::unique_ptr<LinkTimer> retry_;
    std::unique_ptr<LinkTimer> deadline_;
    PostGuard guard_;
    bool done_ = false;
};
