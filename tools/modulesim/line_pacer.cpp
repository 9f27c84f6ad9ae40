/*
 * Implements the pacing arithmetic. allowedBy turns the microseconds since origin_ into a running
 * character budget, and passed_ counts the characters taken. due and restart move passed_ forward
 * so that the unused budget never exceeds a cap.
 */
#include "line_pacer.h"

#include <algorithm>
#include <limits>

using namespace std::chrono;

LinePacer::LinePacer(int charsPerSecond, int burst, Clock::time_point origin)
    : rate_(std::max(0, charsPerSecond)), burst_(std::max(1, burst)), origin_(origin) {}

std::int64_t LinePacer::allowedBy(Clock::time_point now) const {
    const std::int64_t us = duration_cast<microseconds>(now - origin_).count();
    // At 960 a second, 2.5 s after the origin allows 2 500 000 * 960 / 1 000 000 = 2400
    // characters; the division rounds down.
    return us * rate_ / 1'000'000;
}

void LinePacer::limitCredit(std::int64_t allowed, std::int64_t most) {
    // Raising passed_ forfeits the credit above most; passed_ only ever moves forward.
    if (allowed - passed_ > most) passed_ = allowed - most;
}

void LinePacer::restart(Clock::time_point now) {
    if (paced()) limitCredit(allowedBy(now), burst_);
}

std::int64_t LinePacer::due(Clock::time_point now) {
    if (!paced()) return std::numeric_limits<std::int64_t>::max();
    const std::int64_t allowed = allowedBy(now);
    // Catching up is bounded too: after the process was held up for long, a second's worth.
    limitCredit(allowed, std::max<std::int64_t>(burst_, rate_));
    return allowed - passed_;
}

milliseconds LinePacer::until(std::int64_t count, Clock::time_point now) const {
    if (!paced()) return milliseconds(0);
    // The first moment at which allowedBy() reaches passed_ + count.
    const std::int64_t needUs = ((passed_ + count) * 1'000'000 + rate_ - 1) / rate_;
    const auto at = origin_ + microseconds(needUs);
    if (at <= now) return milliseconds(0);
    return ceil<milliseconds>(at - now);
}
