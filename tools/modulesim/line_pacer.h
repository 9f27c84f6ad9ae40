#pragma once

#include <chrono>
#include <cstdint>

// Characters a line at a fixed rate lets through, counted against a steady clock from a fixed
// origin: a busy line catches up after a late wake-up, so the rate holds over any stretch. An
// idle line saves up nothing beyond a small burst (a UART's FIFO) for when it starts again.
class LinePacer {
  public:
    using Clock = std::chrono::steady_clock;

    // charsPerSecond 0: no pacing, everything may pass at once.
    explicit LinePacer(int charsPerSecond, int burst = 16, Clock::time_point origin = Clock::now());

    bool paced() const { return rate_ > 0; }
    // The line starts carrying characters after standing idle.
    void restart(Clock::time_point now);
    // How many characters may pass at `now`.
    std::int64_t due(Clock::time_point now);
    // `count` characters have passed (at most what due() allowed).
    void take(std::int64_t count) { passed_ += count; }
    // Time from `now` until `count` characters may pass (zero when they already may).
    std::chrono::milliseconds until(std::int64_t count, Clock::time_point now) const;

  private:
    std::int64_t allowedBy(Clock::time_point now) const;
    void limitCredit(std::int64_t allowed, std::int64_t most);

    int rate_;
    int burst_;
    Clock::time_point origin_;
    std::int64_t passed_ = 0;
};
