/*
 * Counts nested handler scopes and puts off two things until the count is back at zero: deleting
 * the objects that handlers gave up, and ending the program when no form is loaded. dispatch()
 * opens a scope around a handler, and destroyLater() queues objects in the shared state while one
 * is open. finish() acts once, until resetProgram() clears its flag.
 */
#include "toolkit/program.h"

#include "toolkit/clock.h"
#include "toolkit/form.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <vector>

namespace tk {
namespace {

struct ProgramState {
    int depth = 0;
    bool started = false;
    bool ended = false;
    std::function<void()> endHook;
    // Guarded pointers: an object that is deleted before its turn reads as null and is skipped.
    std::vector<QPointer<QObject>> doomed;
};

ProgramState& state()
{
    static ProgramState s;
    return s;
}

void finish()
{
    ProgramState& s = state();
    if (s.ended)
        return;
    // Set before the hook runs, so a hook that calls endProgram() comes straight back.
    s.ended = true;
    Scheduler::instance().changed(); // no timer fires any more
    if (s.endHook)
        s.endHook();
    else if (QCoreApplication::instance())
        QCoreApplication::exit(0); // exit(), not quit(): nothing may cancel it
}

void outermostHandlerReturned()
{
    ProgramState& s = state();
    // deleteLater: the handler that unloaded a window may still be running
    // inside one of that window's own Qt events.
    for (const QPointer<QObject>& o : s.doomed)
        if (o)
            o->deleteLater();
    s.doomed.clear();
    if (s.started && !s.ended && forms::loadedCount() == 0)
        finish();
}

} // namespace

HandlerScope::HandlerScope() { ++state().depth; }

HandlerScope::~HandlerScope()
{
    if (--state().depth == 0)
        outermostHandlerReturned();
}

void dispatch(const std::function<void()>& handler)
{
    if (state().ended || !handler)
        return;
    HandlerScope scope;
    handler();
}

void startProgram(const std::function<void()>& start)
{
    state().started = true;
    dispatch(start);
}

void endProgram() { finish(); }

bool programStarted() { return state().started; }
bool programEnded() { return state().ended; }

void setEndHook(std::function<void()> hook) { state().endHook = std::move(hook); }

void destroyLater(QObject* object)
{
    if (!object)
        return;
    if (state().depth > 0)
        state().doomed.emplace_back(object);
    else
        object->deleteLater();
}

void resetProgram()
{
    ProgramState& s = state();
    forms::destroyAll();
    // Deletes at once, since no event loop need run after this to serve a deleteLater().
    for (const QPointer<QObject>& o : s.doomed)
        delete o.data();
    s.doomed.clear();
    s.depth = 0;
    s.started = false;
    s.ended = false;
    Scheduler::instance().resetVirtualClock();
}

} // namespace tk
