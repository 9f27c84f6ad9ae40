#pragma once

#include <QByteArray>
#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

#include "link/link_clock.h"
#include "link/link_port.h"

namespace LinkTest {

// A clock that stands still until the test moves it: timers fire and posted calls run in
// order of their time, without waiting.
class FakeLinkClock : public LinkClock {
  public:
    class Timer : public LinkTimer {
      public:
        Timer(FakeLinkClock& clock, bool periodic) : clock_(clock), periodic_(periodic) {
            clock_.timers_.push_back(this);
        }
        ~Timer() override {
            auto& all = clock_.timers_;
            all.erase(std::remove(all.begin(), all.end(), this), all.end());
        }
        void start(std::chrono::milliseconds interval) override {
            interval_ = interval;
            due_ = clock_.now_ + interval;
            active_ = true;
        }
        void stop() override { active_ = false; }
        bool isActive() const override { return active_; }

      private:
        friend class FakeLinkClock;
        FakeLinkClock& clock_;
        bool periodic_;
        bool active_ = false;
        std::chrono::milliseconds interval_{};
        Clock::time_point due_{};
    };

    Clock::time_point now() const override { return now_; }
    std::unique_ptr<LinkTimer> timer(Repeat repeat) override {
        return std::make_unique<Timer>(*this, repeat == Repeat::Periodic);
    }
    void post(std::function<void()> fn) override { posted_.push_back(std::move(fn)); }

    // Runs what was posted, then every timer due within `span`, in order, each at its time.
    void advance(Clock::duration span) {
        const Clock::time_point until = now_ + span;
        for (;;) {
            runPosted();
            Timer* next = nullptr;
            for (Timer* t : timers_)
                if (t->active_ && t->due_ <= until && (!next || t->due_ < next->due_)) next = t;
            if (!next) break;
            now_ = std::max(now_, next->due_);
            if (next->periodic_)
                next->due_ += next->interval_;
            else
                next->active_ = false;
            if (next->onTimeout) next->onTimeout();
        }
        now_ = until;
    }
    void runPosted() {
        while (!posted_.empty()) {
            auto fn = std::move(posted_.front());
            posted_.pop_front();
            fn();
        }
    }
    // Moves on in small steps until `done` holds or `most` has passed; false if it never held.
    bool advanceUntil(const std::function<bool()>& done, Clock::duration most,
                      Clock::duration step = std::chrono::milliseconds(1)) {
        const Clock::time_point until = now_ + most;
        while (!done()) {
            if (now_ >= until) return false;
            advance(step);
        }
        return true;
    }
    Clock::duration since(Clock::time_point start) const { return now_ - start; }

  private:
    Clock::time_point now_{std::chrono::hours(1)};
    std::vector<Timer*> timers_;
    std::deque<std::function<void()>> posted_;
};

// A line the test plays: what is written is kept with the time it was handed over; the port
// reports it written at once (or when the test says so), and what the test sends arrives.
class FakePort : public LinkPort {
  public:
    struct Write {
        LinkClock::Clock::time_point at;
        QByteArray bytes;
    };

    explicit FakePort(FakeLinkClock& clock) : clock_(clock) {}

    bool open(const QString& device) override {
        device_ = device;
        open_ = opens;
        return open_;
    }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    void clearOutput() override {
        ++outputCleared;
        queued_ = 0;
    }
    qint64 write(const QByteArray& bytes) override {
        if (!open_ || refuseWrites) return -1;
        writes.push_back({clock_.now(), bytes});
        queued_ += bytes.size();
        if (autoWritten) clock_.post([this] { reportWritten(); });
        return bytes.size();
    }
    qint64 bytesToWrite() const override { return queued_; }
    QByteArray readAll() override {
        QByteArray all = inbox_;
        inbox_.clear();
        return all;
    }
    QString errorString() const override { return QStringLiteral("fake port error"); }
    std::optional<qint64> receiveOverruns() override { return overruns; }

    // The port has passed everything handed over to the line.
    void reportWritten() {
        if (queued_ == 0) return;
        const qint64 n = queued_;
        queued_ = 0;
        if (onBytesWritten) onBytesWritten(n);
    }
    // The module says something.
    void receive(const QByteArray& bytes) {
        inbox_ += bytes;
        if (onReadyRead) onReadyRead();
    }
    void fail(Failure failure) {
        if (onFailure) onFailure(failure);
    }
    QByteArray allWritten() const {
        QByteArray all;
        for (const Write& w : writes) all += w.bytes;
        return all;
    }

    bool opens = true;
    bool refuseWrites = false;
    bool autoWritten = true;
    int outputCleared = 0;
    std::optional<qint64> overruns;
    std::vector<Write> writes;

  private:
    FakeLinkClock& clock_;
    QString device_;
    bool open_ = false;
    qint64 queued_ = 0;
    QByteArray inbox_;
};

}  // namespace LinkTest
