#pragma once

#include <chrono>
#include <functional>
#include <memory>

// Time as a transfer sees it: "now" for the pacing, timers for the countdown and the pacing,
// and calls run later from the event loop. The system clock runs on Qt's event loop and the
// steady clock; tests drive a clock of their own, so no test waits for real time.
class LinkTimer {
  public:
    virtual ~LinkTimer() = default;
    // (Re)starts the timer: once after `interval`, or every `interval` for a periodic timer.
    virtual void start(std::chrono::milliseconds interval) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

    std::function<void()> onTimeout;
};

class LinkClock {
  public:
    using Clock = std::chrono::steady_clock;
    enum class Repeat { Once, Periodic };

    virtual ~LinkClock() = default;
    virtual Clock::time_point now() const = 0;
    virtual std::unique_ptr<LinkTimer> timer(Repeat repeat) = 0;
    // Runs fn from the event loop, after whatever is running now has returned.
    virtual void post(std::function<void()> fn) = 0;
};

// Drops the calls an owner posted once the owner is gone.
class PostGuard {
  public:
    std::function<void()> wrap(std::function<void()> fn) const {
        return [alive = std::weak_ptr<const char>(token_), fn = std::move(fn)] {
            if (!alive.expired()) fn();
        };
    }

  private:
    std::shared_ptr<const char> token_ = std::make_shared<const char>('\0');
};

// QTimer (precise) and the steady clock.
class SystemLinkClock : public LinkClock {
  public:
    Clock::time_point now() const override { return Clock::now(); }
    std::unique_ptr<LinkTimer> timer(Repeat repeat) override;
    void post(std::function<void()> fn) override;
    // The one every transfer uses unless it is given another.
    static SystemLinkClock& instance();
};
