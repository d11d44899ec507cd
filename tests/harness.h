#pragma once
// Drives the whole program in-process on the offscreen platform, in virtual
// time: start it, let time pass, answer the name prompts, and click, press,
// release and hover controls by window and name through real Qt mouse events
// (so stacking, hidden controls and modal blocking behave as on screen).
#include "toolkit/form.h"
#include "toolkit/inputbox.h"
#include "toolkit/picture.h"
#include "toolkit/program.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

namespace test {

class Harness {
public:
    Harness();
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // The program's own start (the splash window), or any other first handler.
    void start();
    void start(const std::function<void()>& first);

    // The start road to a running game: the splash's 5 s, a speed button, a
    // pet, and both name prompts (answered from the queue). True when the main
    // and the needs window are then the loaded windows.
    bool playToGame(const QString& speedButton = QStringLiteral("Command3"),
                    const QString& pet = QStringLiteral("imgDrubleFemale"));

    void advance(qint64 ms);
    qint64 now() const;

    bool ended() const;
    int endCount() const { return m_ends; }

    // Name prompts are answered from this queue in order: a text is typed
    // over the default, std::nullopt is Cancel. An empty queue accepts the
    // default answer. `onPrompt` runs first, while the prompt is "open".
    void answerPrompts(std::initializer_list<std::optional<QString>> answers);
    std::function<void(const tk::InputBoxRequest&)> onPrompt;
    QList<tk::InputBoxRequest> prompts;

    // Mouse and keyboard, through the window system path. `at` is a point in
    // the control in pixels; by default its centre.
    void click(tk::Form& f, const QString& control, Qt::MouseButton b = Qt::LeftButton);
    // Press, release, press (Qt's double-click event), release, as quickly as
    // a double click comes from the window system.
    void doubleClick(tk::Form& f, const QString& control, Qt::MouseButton b = Qt::LeftButton);
    void press(tk::Form& f, const QString& control, Qt::MouseButton b = Qt::LeftButton, std::optional<QPoint> at = {});
    void release(tk::Form& f, const QString& control, Qt::MouseButton b = Qt::LeftButton, std::optional<QPoint> at = {});
    void hover(tk::Form& f, const QString& control, std::optional<QPoint> at = {});
    void clickAt(tk::Form& f, QPoint windowPos, Qt::MouseButton b = Qt::LeftButton);
    void pressAt(tk::Form& f, QPoint windowPos, Qt::MouseButton b = Qt::LeftButton);
    void releaseAt(tk::Form& f, QPoint windowPos, Qt::MouseButton b = Qt::LeftButton);
    void moveTo(tk::Form& f, QPoint windowPos);
    void key(tk::Form& f, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier);
    // A close request from the window manager.
    void closeRequest(tk::Form& f);
    // The window manager gives the window a new frame after it is shown, as
    // the native event filter reports it (pixels: left, top, right, bottom).
    void frameArrives(tk::Form& f, const QMargins& frame);

    // Reading what is on the screen.
    static QWidget* widget(tk::Form& f, const QString& control);
    static QPoint centreOf(tk::Form& f, const QString& control);
    static QString controlAt(tk::Form& f, QPoint windowPos); // topmost control there, or ""
    static QStringList loadedForms();
    static QString focusedControl(tk::Form& f);

    void settle(); // deliver posted events and deferred deletions

private:
    std::deque<std::optional<QString>> m_answers;
    int m_ends = 0;
};

// Sets up the offscreen platform (a 1024 x 768 screen with window frames,
// no desktop scaling) whatever QT_QPA_PLATFORM the caller exported, so that
// every run sees the same screen. A run meant for another platform names it
// in DRUBLEWICK_TEST_PLATFORM (for example "xcb"), which then becomes
// QT_QPA_PLATFORM. Call before the QApplication exists.
void prepareEnvironment();

// Drops the offscreen platform's notes about what it cannot do (raise(), ...).
// Installed over Qt Test's own message handler, so call it inside a test.
void quietPlatformNotes();

} // namespace test

#include <QApplication>
#include <QTest>

#define DRUBLEWICK_TEST_MAIN(TestClass)                                                                                \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        test::prepareEnvironment();                                                                                    \
        QApplication app(argc, argv);                                                                                  \
        QApplication::setQuitOnLastWindowClosed(false);                                                                \
        int rc;                                                                                                        \
        {                                                                                                              \
            TestClass tc;                                                                                              \
            rc = QTest::qExec(&tc, argc, argv);                                                                        \
        }                                                                                                              \
        tk::resetProgram();                                                                                            \
        tk::pictures::clear();                                                                                         \
        return rc;                                                                                                     \
    }
