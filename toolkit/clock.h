#pragma once
// One clock for every Timer control. Timers run on absolute deadlines, so a
// 7000 ms timer fires at 7000, 14000, 21000 ... ms after it started, however
// late each handler returned. In the program a single timer (a timerfd) wakes
// the scheduler at the next deadline; in tests time is advanced by hand.
#include <QtGlobal>
#include <vector>

namespace tk {

class Timer;

class Scheduler {
public:
    static Scheduler& instance();

    // Virtual time: the clock stands still until advance() moves it.
    void setVirtual(bool on);
    bool isVirtual() const { return m_virtual; }

    qint64 now() const; // ms since the clock started (or since reset in virtual mode)

    // Virtual mode: moves the clock on by `ms`, firing every timer that falls
    // due on the way, each at its own deadline.
    void advance(qint64 ms);

    // Timers due at the same moment fire in the order they were created.
    void add(Timer* timer);
    void remove(Timer* timer);
    void changed(); // a deadline moved: rearm the wake-up

    void resetVirtualClock();

private:
    Scheduler();
    Timer* nextDue(qint64 limit) const;
    void fire(Timer* timer, qint64 at);
    void fireDue();
    void rearm();

    bool m_virtual = false;
    qint64 m_virtualNow = 0;
    std::vector<Timer*> m_timers; // in creation order
    struct Impl;
    Impl* d;
};

} // namespace tk
