/*
 * Counts down on a periodic 500 ms timer. Each tick lowers the count and reports it, and the tick
 * that would reach zero stops the timer and calls onExpired. For example, start(3) reports 2, then
 * 1, then expires on the third tick.
 */
#include "link/line_countdown.h"

LineCountdown::LineCountdown(LinkClock& clock) : timer_(clock.timer(LinkClock::Repeat::Periodic)) {
    timer_->onTimeout = [this] { tick(); };
}

void LineCountdown::start(int ticks) {
    left_ = ticks;
    ticks_ = 0;
    timedOut_ = false;
    timer_->start(Tick);
}

void LineCountdown::stop() {
    timer_->stop();
}

bool LineCountdown::running() const {
    return timer_->isActive();
}

void LineCountdown::tick() {
    ++ticks_;
    if (left_ - 1 > 0) {
        --left_;
        timedOut_ = false;
        if (onTick) onTick(left_);
        return;
    }
    timedOut_ = true;
    timer_->stop();
    if (onExpired) onExpired();
}
