#include "toolkit/clock.h"

#include "toolkit/controls.h"
#include "toolkit/program.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

namespace tk {

struct Scheduler::Impl {
    QElapsedTimer elapsed;
    QTimer* wake = nullptr;
};

Scheduler& Scheduler::instance()
{
    static Scheduler s;
    return s;
}

Scheduler::Scheduler() : d(new Impl)
{
    d->elapsed.start();
}

void Scheduler::setVirtual(bool on)
{
    m_virtual = on;
    if (on && d->wake)
        d->wake->stop();
    rearm();
}

qint64 Scheduler::now() const
{
    return m_virtual ? m_virtualNow : d->elapsed.elapsed();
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
    if (!d->wake) {
        d->wake = new QTimer(QCoreApplication::instance());
        d->wake->setSingleShot(true);
        d->wake->setTimerType(Qt::PreciseTimer);
        QObject::connect(d->wake, &QTimer::timeout, [this] { fireDue(); });
    }
    qint64 soonest = -1;
    for (Timer* t : m_timers)
        if (t->running() && (soonest < 0 || t->deadline() < soonest))
            soonest = t->deadline();
    if (soonest < 0 || programEnded()) {
        d->wake->stop();
        return;
    }
    d->wake->start(int(std::clamp<qint64>(soonest - now(), 0, 1 << 30)));
}

} // namespace tk
