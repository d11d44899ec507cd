#include "toolkit/clock.h"

#include "toolkit/controls.h"
#include "toolkit/program.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace tk {

// The wake-up at the next deadline. A Qt timer takes whole milliseconds and
// the event loop rounds its wait up to the next one again, so a tick came up
// to 2 ms late; a timerfd on the same monotonic clock wakes the loop on the
// deadline itself. The Qt timer stays as the fallback.
struct Scheduler::Impl {
    QTimer* wake = nullptr;
    int timerFd = -1;
    QSocketNotifier* notifier = nullptr;
    qint64 startNs = 0; // CLOCK_MONOTONIC at the clock's start

    static qint64 monotonicNs()
    {
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
    }
};

Scheduler& Scheduler::instance()
{
    static Scheduler s;
    return s;
}

Scheduler::Scheduler() : d(new Impl)
{
    d->startNs = Impl::monotonicNs();
}

void Scheduler::setVirtual(bool on)
{
    m_virtual = on;
    if (on && d->wake)
        d->wake->stop();
    if (on && d->notifier) {
        const itimerspec disarmed{};
        timerfd_settime(d->timerFd, 0, &disarmed, nullptr);
    }
    rearm();
}

qint64 Scheduler::now() const
{
    return m_virtual ? m_virtualNow : (Impl::monotonicNs() - d->startNs) / 1000000;
}

void Scheduler::resetVirtualClock() { m_virtualNow = 0; }

void Scheduler::add(Timer* timer) { m_timers.push_back(timer); }

void Scheduler::remove(Timer* timer)
{
    m_timers.erase(std::remove(m_timers.begin(), m_timers.end(), timer), m_timers.end());
}

Timer* Scheduler::nextDue(qint64 limit) const
{
    Timer* best = nullptr;
    for (Timer* t : m_timers) {
        if (!t->running() || t->deadline() > limit)
            continue;
        if (!best || t->deadline() < best->deadline()) // creation order breaks ties
            best = t;
    }
    return best;
}

void Scheduler::fire(Timer* timer, qint64 at)
{
    // The next deadline follows from this one, not from the moment the handler
    // returns, so timers never drift. A timer more than a whole interval late
    // (the program was stopped) skips what it missed instead of bursting.
    qint64 next = timer->deadline() + timer->interval();
    if (next <= at)
        next += ((at - next) / timer->interval() + 1) * timer->interval();
    timer->setDeadline(next);
    if (timer->onTimer)
        dispatch(timer->onTimer);
}

void Scheduler::advance(qint64 ms)
{
    const qint64 target = m_virtualNow + ms;
    while (!programEnded()) {
        Timer* t = nextDue(target);
        if (!t)
            break;
        m_virtualNow = std::max(m_virtualNow, t->deadline());
        fire(t, m_virtualNow);
        QCoreApplication::sendPostedEvents(nullptr, 0);
    }
    m_virtualNow = target;
}

void Scheduler::fireDue()
{
    const qint64 at = now();
    // Each timer fires at most once per wake-up; handlers may change the set.
    std::vector<Timer*> fired;
    while (!programEnded()) {
        Timer* best = nullptr;
        for (Timer* t : m_timers) {
            if (!t->running() || t->deadline() > at || std::find(fired.begin(), fired.end(), t) != fired.end())
                continue;
            if (!best || t->deadline() < best->deadline())
                best = t;
        }
        if (!best)
            break;
        fired.push_back(best);
        fire(best, at);
    }
    rearm();
}

void Scheduler::changed()
{
    rearm();
}

void Scheduler::rearm()
{
    if (m_virtual || !QCoreApplication::instance())
        return;
    if (!d->wake && !d->notifier) {
        d->timerFd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        if (d->timerFd >= 0) {
            d->notifier = new QSocketNotifier(d->timerFd, QSocketNotifier::Read, QCoreApplication::instance());
            QObject::connect(d->notifier, &QSocketNotifier::activated, [this] {
                quint64 expirations = 0;
                if (read(d->timerFd, &expirations, sizeof expirations) > 0)
                    fireDue();
            });
        } else {
            d->wake = new QTimer(QCoreApplication::instance());
            d->wake->setSingleShot(true);
            d->wake->setTimerType(Qt::PreciseTimer);
            QObject::connect(d->wake, &QTimer::timeout, [this] { fireDue(); });
        }
    }
    qint64 soonest = -1;
    for (Timer* t : m_timers)
        if (t->running() && (soonest < 0 || t->deadline() < soonest))
            soonest = t->deadline();
    const bool idle = soonest < 0 || programEnded();
    if (d->notifier) {
        itimerspec when{}; // all zero: disarmed
        if (!idle) {
            const qint64 at = d->startNs + soonest * 1000000; // absolute; one in the past fires at once
            when.it_value.tv_sec = time_t(at / 1000000000);
            when.it_value.tv_nsec = long(at % 1000000000);
        }
        timerfd_settime(d->timerFd, TFD_TIMER_ABSTIME, &when, nullptr);
        return;
    }
    if (idle) {
        d->wake->stop();
        return;
    }
    d->wake->start(int(std::clamp<qint64>(soonest - now(), 0, 1 << 30)));
}

} // namespace tk
