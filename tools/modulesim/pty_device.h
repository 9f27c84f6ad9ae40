#pragma once

#include <QString>

// The module's end of the serial line: a file descriptor opened non-blocking in raw mode.
class PtyDevice {
  public:
    PtyDevice() = default;
    ~PtyDevice();
    PtyDevice(const PtyDevice&) = delete;
    PtyDevice& operator=(const PtyDevice&) = delete;

    // A new pseudo-terminal. The slave side stays open here for the whole run, so the master
    // never sees a hang-up when the tool closes its side; the tool may open and close the
    // slave path as often as it likes.
    bool openPseudoTerminal();
    // An existing serial device, set to 9600 baud, 8 data bits, no parity, 1 stop bit.
    bool openDevice(const QString& path);

    int fd() const { return fd_; }
    // The path the tool opens.
    QString path() const { return path_; }
    QString errorString() const { return error_; }

  private:
    bool fail(const QString& what);
    void closeAll();

    int fd_ = -1;
    int heldSlave_ = -1;
    QString path_;
    QString error_;
};
