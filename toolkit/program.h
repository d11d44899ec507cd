#pragma once
// Program life: every event that reaches game code runs inside a handler
// scope. Windows unloaded inside a handler are destroyed once the outermost
// handler has returned, and the program ends when a handler returns and no
// window is loaded, never between two steps of one handler.
#include <functional>

class QObject;

namespace tk {

class HandlerScope {
public:
    HandlerScope();
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
};

// Runs one handler of the game, unless the program has already ended.
void dispatch(const std::function<void()>& handler);

// Starts the program: marks it started and runs `start` as a handler.
void startProgram(const std::function<void()>& start);

// Ends the program at once; no Unload handler runs.
void endProgram();

bool programStarted();
bool programEnded();

// Where "the program ends" goes. By default it leaves Qt's event loop;
// tests replace it to record the end instead.
void setEndHook(std::function<void()> hook);

// Destroys `object` once no handler is running any more.
void destroyLater(QObject* object);

// Destroys every window without running a handler and forgets every form,
// the timers and the program state; pictures are kept (decoded once per run).
// Tests call it between cases, the program before leaving main().
void resetProgram();

} // namespace tk
