#pragma once

#include <functional>
#include <memory>

#include "link/link_clock.h"

// Timer1: the idle countdown of a transfer, one tick every 500 ms. It runs out on the tick
// that would bring it to zero; what arrives on the line reloads it.
class LineCountdown {
  public:
    static constexpr std::chrono::milliseconds Tick{500};

    explicit LineCountdown(LinkClock& clock);

    // Starts counting `ticks` afresh.
    void start(int ticks);
    // Sets what is left without restarting the tick.
    void reload(int ticks) { left_ = ticks; }
    void stop();
    bool running() const;
    bool timedOut() const { return timedOut_; }
    // Ticks taken since the last start.
    int ticks() const { return ticks_; }

    std::function<void(int left)> onTick;  // after each tick that did not run out
    std::function<void()> onExpired;

  private:
    void tick();

    std::unique_ptr<LinkTimer> timer_;
    int left_ = 0;
    int ticks_ = 0;
    bool timedOut_ = false;
};
