#include "shell/instance_channel.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QThread>
#include <QUrl>

namespace {
constexpr char Answer[] = "ok\n";
}  // namespace

InstanceChannel::InstanceChannel(QObject* parent) : QObject(parent) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &InstanceChannel::accept);
}

bool InstanceChannel::listen(const QString& name) {
    QLocalServer::removeServer(name);
    return server_.listen(name);
}

void InstanceChannel::accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        readFrom(socket);
    }
}

void InstanceChannel::readFrom(QLocalSocket* socket) {
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > MaxLine) socket->abort();
        return;
    }
    const QByteArray line = socket->readLine(MaxLine);
    socket->disconnect(this);
    const QUrl url = QUrl::fromEncoded(line.trimmed(), QUrl::StrictMode);
    const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
    if (!line.endsWith('\n') || !QDir::isAbsolutePath(path)) {
        socket->abort();
        return;
    }
    socket->write(Answer);
    socket->disconnectFromServer();
    emit pathReceived(path);
}

bool InstanceChannel::sendPath(const QString& name, const QString& path, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    // An instance that has just taken the lock may not listen yet: it is asked again.
    for (;;) {
        socket.connectToServer(name);
        if (socket.waitForConnected(int(deadline.remainingTime()))) break;
        if (deadline.remainingTime() <= ConnectRetryMs) return false;
        QThread::msleep(ConnectRetryMs);
    }
    socket.write(QUrl::fromLocalFile(path).toEncoded() + '\n');
    if (!socket.waitForBytesWritten(int(deadline.remainingTime()))) return false;
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    return socket.readLine() == Answer;
}
