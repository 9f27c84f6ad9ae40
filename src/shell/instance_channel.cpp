/*
 * Both ends of the hand-over live here. InstanceChannel takes each pending connection, reads one
 * newline-ended file URL from it, replies with Answer and emits the local path. PathHandOver
 * writes its path as such a line once connected and finishes on that reply, on a lasting error or
 * at the deadline. A missing or refusing server is asked again after Retry until the deadline
 * timer fires, and finish acts only once.
 */
#include "shell/instance_channel.h"

#include <QDir>
#include <QLocalSocket>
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
        // Data may already be waiting when the connection is taken, so it is read now as well as
        // on each later readyRead.
        readFrom(socket);
    }
}

void InstanceChannel::readFrom(QLocalSocket* socket) {
    if (!socket->canReadLine()) {
        // No whole line yet: wait for more, unless over MaxLine bytes have come without a newline.
        if (socket->bytesAvailable() > MaxLine) socket->abort();
        return;
    }
    const QByteArray line = socket->readLine(MaxLine);
    // Only one line is read per connection: this drops the readyRead link to this object, while
    // the socket's own deleteLater link stays.
    socket->disconnect(this);
    const QUrl url = QUrl::fromEncoded(line.trimmed(), QUrl::StrictMode);
    const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
    // A line cut off at MaxLine has no newline and is refused, as is anything that is not a file
    // URL with an absolute path.
    if (!line.endsWith('\n') || !QDir::isAbsolutePath(path)) {
        socket->abort();
        return;
    }
    socket->write(Answer);
    socket->disconnectFromServer();
    emit pathReceived(path);
}

PathHandOver::PathHandOver(QString name, QString path, std::chrono::milliseconds timeout,
                           LinkClock& clock, QObject* parent)
    : QObject(parent),
      name_(std::move(name)),
      path_(std::move(path)),
      timeout_(timeout),
      clock_(clock),
      retry_(clock.timer(LinkClock::Repeat::Once)),
      deadline_(clock.timer(LinkClock::Repeat::Once)) {
    retry_->onTimeout = [this] { connectOnce(); };
    deadline_->onTimeout = [this] { finish(false); };
    connect(&socket_, &QLocalSocket::connected, this,
            [this] { socket_.write(QUrl::fromLocalFile(path_).toEncoded() + '\n'); });
    connect(&socket_, &QLocalSocket::readyRead, this, &PathHandOver::onReadyRead);
    connect(&socket_, &QLocalSocket::errorOccurred, this, &PathHandOver::onError);
}

void PathHandOver::start() {
    deadline_->start(timeout_);
    connectOnce();
}

void PathHandOver::connectOnce() {
    if (!done_) socket_.connectToServer(name_);
}

void PathHandOver::onError(QLocalSocket::LocalSocketError error) {
    if (done_) return;
    // Not listening yet: asked again. Anything after the connection stood ends the hand-over.
    const bool notYet =
        error == QLocalSocket::ServerNotFoundError || error == QLocalSocket::ConnectionRefusedError;
    if (notYet)
        retry_->start(Retry);
    else if (!socket_.canReadLine())
        finish(false);
}

void PathHandOver::onReadyRead() {
    if (socket_.canReadLine()) finish(socket_.readLine() == Answer);
}

void PathHandOver::finish(bool taken) {
    if (done_) return;
    done_ = true;
    retry_->stop();
    deadline_->stop();
    socket_.abort();
    // Reported from the event loop, never from inside start(), so the caller can still be
    // getting ready for it.
    clock_.post(guard_.wrap([this, taken] { emit finished(taken); }));
}
