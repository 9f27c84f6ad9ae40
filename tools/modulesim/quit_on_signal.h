#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into a clean QCoreApplication::quit(): the handler only
// writes one byte into a socket pair; the event loop does the rest.
class QuitOnSignal : public QObject {
    Q_OBJECT
  public:
    explicit QuitOnSignal(QObject* parent = nullptr);
    ~QuitOnSignal() override;
    bool isValid() const { return notifier_ != nullptr; }

  private:
    QSocketNotifier* notifier_ = nullptr;
};
