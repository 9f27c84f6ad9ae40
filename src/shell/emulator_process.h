#pragma once

#include <QObject>
#include <QProcess>
#include <QTimer>

// The module emulator m2080sim, run beside this program so a new user can try Write and
// Read without hardware. It prints the path of its pseudo-terminal on its first line of
// output; that path is then the serial port. It is stopped with this object.
class EmulatorProcess : public QObject {
    Q_OBJECT
  public:
    explicit EmulatorProcess(QString program, QObject* parent = nullptr);
    ~EmulatorProcess() override;

    // The emulator beside the running executable.
    static QString besideExecutable();

    // Starts it (once); ready or failed follows. Started while a stop is still under way, it
    // starts again as soon as the old one has ended.
    void start();
    // Asks it to end and returns at once; it is killed if it has not ended after the grace
    // time. The window never waits for it.
    void stop();
    bool isRunning() const { return process_.state() != QProcess::NotRunning; }
    void setStopGrace(int ms) { killTimer_.setInterval(ms); }
    bool isReady() const { return !port_.isEmpty(); }
    QString portPath() const { return port_; }

  signals:
    void ready(const QString& port);
    void failed(const QString& reason);
    void ended();  // a ready emulator stopped by itself

  private:
    void readFirstLine();
    void fail(const QString& reason);
    void stopDone();

    QString program_;
    QProcess process_;
    QTimer startTimeout_;
    QTimer killTimer_;
    bool stopping_ = false;
    bool restartAfterStop_ = false;
    QByteArray firstLine_;
    QString port_;
};
