#pragma once

#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

// Prints "painted" once the watched window has painted for the first time, then ends the
// program at once (no clean-up, so a run's CPU time is its start); the benchmark times a
// run from its start to that line.
class FirstPaint : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // After this paint has reached the screen.
            QTimer::singleShot(0, [] {
                std::puts("painted");
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool seen_ = false;
};
