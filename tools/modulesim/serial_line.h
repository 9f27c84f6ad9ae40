#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include "line_pacer.h"

class QSocketNotifier;

// Moves characters between the line's file descriptor and the emulator, event-driven: a
// notifier says when the line can be read or written, a timer wakes it when pacing holds
// characters back. Paced, it takes and sends no faster than the line's character rate; the
// kernel holds what the tool sends meanwhile, as a UART would.
class SerialLine : public QObject {
    Q_OBJECT
  public:
    // charsPerSecond 0: as fast as the descriptor goes.
    SerialLine(int fd, int charsPerSecond, QObject* parent = nullptr);

    void send(const QByteArray& bytes);

  signals:
    void received(const QByteArray& bytes);
    // The line is gone (an error other than "try again").
    void failed(const QString& reason);

  private:
    void readSome();
    void writeSome();
    void armTimer(QTimer& timer, const LinePacer& pacer, LinePacer::Clock::time_point now);

    int fd_;
    QSocketNotifier* readable_;
    QSocketNotifier* writable_;
    QTimer readTimer_;
    QTimer writeTimer_;
    LinePacer inPace_;
    LinePacer outPace_;
    QByteArray output_;
    bool inIdle_ = true;
};
