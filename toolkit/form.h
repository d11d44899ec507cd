#pragma once
// A window of the game. There is one global instance per window class, made
// on first use (tk::form<T>()). The form object outlives its window: load()
// builds the widgets from design() and runs Form_Load inside the showing call;
// unload() runs Form_Unload and then destroys the widgets, while the object and
// its own variables live on.
#include "toolkit/colour.h"
#include "toolkit/controls.h"

#include <QMargins>
#include <QPointer>
#include <QString>
#include <QWindow>
#include <memory>
#include <typeindex>
#include <vector>

class QWidget;

namespace tk {

class FormWindow;

enum class BorderStyle { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3 };
enum class StartUpPosition { Manual = 0, CenterScreen = 2 };
enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

class Form {
public:
    explicit Form(const char* className);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    struct Design {
        QString caption;
        BorderStyle border = BorderStyle::Sizable;
        bool controlBox = true;
        bool minButton = true;
        bool maxButton = true;
        bool showInTaskbar = true;
        StartUpPosition startUp = StartUpPosition::CenterScreen;
        float clientWidth = 0, clientHeight = 0; // twips
        QString picture;                         // background asset, drawn unscaled at the top-left
        std::optional<Colour> backColor;         // none: the system's button-face colour
        QString icon;                            // asset name, or empty
        QString mouseIcon;                       // custom pointer asset, or empty
        // Code minimises the window (WindowState): the window manager must
        // allow it even where the title bar shows no minimise box.
        bool minimizedByCode = false;
    };

    const QString& className() const { return m_className; }
    bool isLoaded() const { return m_loaded; }

    void load();
    void show();      // modeless
    // Application-modal: only this window takes input until it is unloaded.
    // Returns at once; every modal caller of the game does nothing after it.
    void showModal();
    void hide();
    void unload();
    bool visible() const;
    bool isModal() const { return m_modal; }

    // Outer place and size in twips.
    float left() const { return m_left; }
    float top() const { return m_top; }
    float width() const;
    float height() const;
    void setLeft(float v);
    void setTop(float v);
    void setWidth(float v);
    void setHeight(float v);
    float clientWidth() const { return m_clientW; }  // ScaleWidth
    float clientHeight() const { return m_clientH; } // ScaleHeight

    // The title bar shows the caption exactly as given.
    const QString& caption() const { return m_caption; }
    void setCaption(const QString& text);

    WindowState windowState() const;
    void setWindowState(WindowState s);

    const Design& design() const { return m_design; }
    QWidget* window() const;

    Control* control(const QString& name) const;
    Timer* timer(const QString& name) const;
    const std::vector<Control*>& controls() const { return m_controls; }
    const std::vector<Timer*>& timers() const { return m_timers; }

    // A close request from the window system (Alt+F4, a close box).
    void requestClose();

protected:
    // Sets the window's and every control's design; runs at every load.
    virtual void designForm() = 0;
    void setDesign(const Design& d) { m_design = d; }

    virtual void Form_Load() {}
    virtual void Form_Unload() {}
    // Default: a window with a control box unloads, any other ignores it.
    virtual void Form_CloseRequest();

private:
    friend class Control;
    friend class Timer;
    friend class FormWindow;
    void addControl(Control* c) { m_controls.push_back(c); }
    void removeControl(Control* c);
    void addTimer(Timer* t) { m_timers.push_back(t); }
    void removeTimer(Timer* t);
    void stacked(Control* c) { m_zOrder.push_back(c); }
    friend void frameExtentsChanged(WId window, const QMargins& frame);
    void showWindow(bool modal);
    void createWindow();
    void destroyWindow();
    void learnFrame();
    void frameChanged(const QMargins& frame);
    void applyGeometry();
    void windowMovedOrChanged();
    void followThePlayer();
    QPoint centredPlace() const; // pixels
    void centre();
    void setSkipTaskbar();
    void setTitleBarHints();

    QString m_className;
    Design m_design;
    bool m_loaded = false;
    bool m_unloading = false;
    bool m_modal = false;
    bool m_shownOnce = false;
    bool m_outerWidthSet = false, m_outerHeightSet = false;
    QString m_caption;
    float m_left = 0, m_top = 0;
    float m_clientW = 0, m_clientH = 0;
    float m_outerW = 0, m_outerH = 0;
    QMargins m_margins;           // the frame, in pixels
    bool m_frameFromManager = false; // told by the window manager, not guessed
    bool m_applyingGeometry = false;
    bool m_geometryPending = false; // asked for while minimised
    WindowState m_state = WindowState::Normal;
    std::vector<Control*> m_controls; // in declaration order
    std::vector<Control*> m_zOrder;   // topmost first, as designed
    std::vector<Timer*> m_timers;
    QPointer<FormWindow> m_window;
};

// The window manager gave one of our windows a new frame (the native event
// filter calls this; tests call it to play a frame that arrives late). The
// window keeps the outer place and size the program asked for.
void frameExtentsChanged(WId window, const QMargins& frame);

namespace forms {
Form* find(std::type_index type);
void add(std::type_index type, std::unique_ptr<Form> form);
std::vector<Form*> all();   // every form made so far
int loadedCount();
Form* byName(const QString& className);
void destroyAll();          // drops every instance without running a handler
} // namespace forms

// The global instance of a window class, made on first use.
template <class T>
T& form()
{
    if (Form* f = forms::find(typeid(T)))
        return static_cast<T&>(*f);
    auto made = std::make_unique<T>();
    T& ref = *made;
    forms::add(typeid(T), std::move(made));
    return ref;
}

} // namespace tk
