/*
 * Opens the module's end of the serial line, either a new pseudo-terminal or an existing tty, and
 * puts it in raw 8-bit mode at 9600 baud. Each failure goes through fail(), which records the step
 * with the errno text and closes whatever was already open. A failed open therefore leaves both
 * descriptors at -1.
 */
#include "pty_device.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {
bool makeRaw(int fd) {
    termios tio{};
    if (tcgetattr(fd, &tio) != 0) return false;
    cfmakeraw(&tio);
    // CLOCAL ignores the modem control lines and CREAD enables the receiver; clearing CSTOPB and
    // PARENB gives one stop bit and no parity, on top of the eight data bits from cfmakeraw.
    tio.c_cflag |= CLOCAL | CREAD;
    tio.c_cflag &= ~(CSTOPB | PARENB);
    if (cfsetspeed(&tio, B9600) != 0) return false;
    // VMIN 1 with VTIME 0 makes a read return as soon as one character is there, with no
    // inter-character timer.
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    return tcsetattr(fd, TCSANOW, &tio) == 0;
}
}  // namespace

PtyDevice::~PtyDevice() {
    closeAll();
}

void PtyDevice::closeAll() {
    if (heldSlave_ >= 0) ::close(heldSlave_);
    if (fd_ >= 0) ::close(fd_);
    heldSlave_ = fd_ = -1;
}

bool PtyDevice::fail(const QString& what) {
    error_ = what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
    closeAll();
    return false;
}

bool PtyDevice::openPseudoTerminal() {
    closeAll();
    fd_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (fd_ < 0) return fail(QStringLiteral("cannot open a pseudo-terminal"));
    if (grantpt(fd_) != 0 || unlockpt(fd_) != 0)
        return fail(QStringLiteral("cannot unlock the pseudo-terminal"));
    const char* name = ptsname(fd_);
    if (!name) return fail(QStringLiteral("pseudo-terminal without a name"));
    path_ = QString::fromLocal8Bit(name);
    heldSlave_ = ::open(name, O_RDWR | O_NOCTTY);
    if (heldSlave_ < 0) return fail(QStringLiteral("cannot open ") + path_);
    // Raw before anyone sees the path: no echo, no line editing, no CR/LF translation.
    if (!makeRaw(heldSlave_)) return fail(QStringLiteral("cannot set raw mode on ") + path_);
    // Only the master is made non-blocking, because it is the descriptor the event loop reads and
    // writes; the held slave is never read here.
    const int flags = fcntl(fd_, F_GETFL);
    if (flags < 0 || fcntl(fd_, F_SETFL, flags | O_NONBLOCK) != 0)
        return fail(QStringLiteral("cannot make the pseudo-terminal non-blocking"));
    return true;
}

bool PtyDevice::openDevice(const QString& path) {
    closeAll();
    path_ = path;
    fd_ = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd_ < 0) return fail(QStringLiteral("cannot open ") + path);
    if (!isatty(fd_)) {
        errno = ENOTTY;
        return fail(path);
    }
    if (!makeRaw(fd_)) return fail(QStringLiteral("cannot set 9600,N,8,1 on ") + path);
    // Discards anything already queued in either direction, so the run starts with an empty line.
    tcflush(fd_, TCIOFLUSH);
    return true;
}
