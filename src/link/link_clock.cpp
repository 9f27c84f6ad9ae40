/*
 * Backs SystemLinkClock with Qt. Each timer wraps a precise QTimer, single-shot or periodic, that
 * calls its onTimeout. post queues a function on the application object, so it runs from the event
 * loop.
 */
#include "link/link_clock.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
class QtLinkTimer : public LinkTimer {
  public:
    explicit QtLinkTimer(bool periodic) {
        // Tick counts are what the user waits: a coarse timer may run 5 % fast.
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setSingleShot(!periodic);
        // onTimeout is looked up when the timer fires, so a handler set after construction is
        // still called, and an empty one is skipped.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (onTimeout) onTimeout();
        });
    }
    void start(std::chrono::milliseconds interval) override { timer_.start(interval); }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

  private:
    QTimer timer_;
};
}  // namespace

std::unique_ptr<LinkTimer> SystemLinkClock::timer(Repeat repeat) {
    return std::make_unique<QtLinkTimer>(repeat == Repeat::Periodic);
}

void SystemLinkClock::post(std::function<void()> fn) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(fn), Qt::QueuedConnection);
}

SystemLinkClock& SystemLinkClock::instance() {
    // A function-local static, built on first use and then shared.
    static SystemLinkClock clock;
    return clock;
}
