#pragma once
// The controls that the game's windows are made of. A control object lives as
// long as its form object; its widget exists only while the form is loaded.
// Every load resets the control to its design (the form's design() sets it).
#include "toolkit/colour.h"
#include "toolkit/picture.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

#include <QWidget>

namespace tk {

class Form;

// Mouse buttons and keys as the handlers receive them.
enum MouseButton { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum ShiftKeys { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

struct MouseArgs {
    int button = 0; // one of MouseButton
    int shift = 0;  // ShiftKeys held
    float x = 0;    // twips, relative to the control
    float y = 0;
};

struct Font {
    QString name = QStringLiteral("MS Sans Serif");
    double size = 8.25; // points, as at 96 dots per inch
    bool bold = false;
};

enum class Alignment { Left = 0, Right = 1, Center = 2 };

class Control {
public:
    Control(Form* owner, const char* name);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& name() const { return m_name; }
    Form& form() const { return *m_form; }
    QWidget* widget() const { return m_widget; }

    float left() const { return m_left; }
    float top() const { return m_top; }
    float width() const { return m_width; }
    float height() const { return m_height; }
    void setLeft(float v);
    void setTop(float v);
    void setWidth(float v);
    void setHeight(float v);
    void move(float left, float top);

    bool visible() const { return m_visible; }
    void setVisible(bool v);

    // Shown as plain text, whatever it looks like.
    const QString& toolTipText() const { return m_toolTip; }
    void setToolTipText(const QString& text);

    // Events; each handler runs inside a handler scope.
    std::function<void()> onClick;
    std::function<void(const MouseArgs&)> onMouseDown;
    std::function<void(const MouseArgs&)> onMouseUp;
    std::function<void(const MouseArgs&)> onMouseMove;

    // Used by the form when it loads and unloads.
    void createWidget(QWidget* parent);
    void dropWidget();
    virtual bool takesFocus() const { return false; }
    int tabIndex() const { return m_tabIndex; }

protected:
    struct Place {
        float left = 0, top = 0, width = 0, height = 0;
    };
    void designPlace(const Place& p, bool visible, const QString& toolTip, int tabIndex);
    virtual QWidget* makeWidget(QWidget* parent) = 0;
    virtual void applyToWidget() {}
    void applyGeometry();
    void applyToolTip();

    int m_tabIndex = -1;

private:
    Form* m_form;
    QString m_name;
    QPointer<QWidget> m_widget;
    float m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    bool m_visible = true;
    QString m_toolTip;
};

// A transparent (or opaque) text. Captions wrap at blanks within the label
// and what does not fit is cut off; an ampersand marks an access key and is
// not shown ("&&" shows one ampersand). A label designed with useMnemonic
// off, one that shows what the player typed, shows its caption as it is.
class Label : public Control {
public:
    using Control::Control;

    struct Design {
        float left = 0, top = 0, width = 0, height = 0;
        QString caption;
        bool useMnemonic = true;
        Font font;
        std::optional<Colour> foreColor; // none: the system's button-text colour
        Alignment alignment = Alignment::Left;
        bool transparent = true;         // BackStyle 0
        std::optional<Colour> backColor;
        bool wordWrap = false;           // kept as designed; text wraps at blanks either way
        bool visible = true;
        QString toolTip;
    };
    void design(const Design& d);

    const QString& caption() const { return m_caption; }
    void setCaption(const QString& text);
    std::optional<Colour> foreColor() const { return m_fore; }
    void setForeColor(Colour c);
    const Font& font() const { return m_font; }
    Alignment alignment() const { return m_align; }
    bool wordWrap() const { return m_wordWrap; }

    // The caption as drawn: access-key ampersands removed, if it has any.
    QString shownText() const;

protected:
    QWidget* makeWidget(QWidget* parent) override;
    void applyToWidget() override;

private:
    friend class LabelWidget;
    QString m_caption;
    Font m_font;
    std::optional<Colour> m_fore;
    std::optional<Colour> m_back;
    Alignment m_align = Alignment::Left;
    bool m_transparent = true;
    bool m_wordWrap = false;
    bool m_useMnemonic = true;
};

// A picture holder. With Stretch off it takes its picture's size; with
// Stretch on it scales the picture to its own size. It takes clicks over its
// whole rectangle, with or without a picture.
class Image : public Control {
public:
    using Control::Control;

    struct Design {
        float left = 0, top = 0, width = 0, height = 0;
        QString picture; // asset name, or empty
        bool stretch = false;
        bool border = false; // thin single line
        bool visible = true;
        QString toolTip;
    };
    void design(const Design& d);

    const Picture& picture() const { return m_picture; }
    void setPicture(const Picture& picture);
    bool stretch() const { return m_stretch; }
    bool border() const { return m_border; }

protected:
    QWidget* makeWidget(QWidget* parent) override;
    void applyToWidget() override;

private:
    friend class ImageWidget;
    void fitToPicture();
    Picture m_picture;
    bool m_stretch = false;
    bool m_border = false;
};

class CommandButton : public Control {
public:
    using Control::Control;

    struct Design {
        float left = 0, top = 0, width = 0, height = 0;
        QString caption;
        Font font;
        int tabIndex = 0;
        bool visible = true;
        QString toolTip;
    };
    void design(const Design& d);

    const QString& caption() const { return m_caption; }
    bool takesFocus() const override { return true; }

protected:
    QWidget* makeWidget(QWidget* parent) override;
    void applyToWidget() override;

private:
    QString m_caption;
    Font m_font;
};

// Option buttons lying on one window form one exclusive group.
class OptionButton : public Control {
public:
    using Control::Control;

    struct Design {
        float left = 0, top = 0, width = 0, height = 0;
        QString caption;
        Font font;
        std::optional<Colour> backColor;
        int tabIndex = 0;
        bool visible = true;
        QString toolTip;
    };
    void design(const Design& d);

    const QString& caption() const { return m_caption; }
    std::optional<Colour> backColor() const { return m_back; }
    bool value() const; // selected
    bool takesFocus() const override { return true; }

protected:
    QWidget* makeWidget(QWidget* parent) override;
    void applyToWidget() override;

private:
    QString m_caption;
    Font m_font;
    std::optional<Colour> m_back;
};

// A timer of a window. It fires once per Interval while it is enabled, its
// Interval is above 0 and its window is loaded. Enabling it, or setting its
// Interval, starts a fresh full interval.
class Timer {
public:
    Timer(Form* owner, const char* name);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    struct Design {
        int interval = 0;
        bool enabled = true;
    };
    void design(const Design& d);

    const QString& name() const { return m_name; }
    Form& form() const { return *m_form; }
    int interval() const { return m_interval; }
    void setInterval(int ms);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);

    std::function<void()> onTimer;

    // Scheduler side.
    bool running() const;
    qint64 deadline() const { return m_deadline; }
    void setDeadline(qint64 at) { m_deadline = at; }
    void restart(); // a fresh full interval from now
    quint64 sequence() const { return m_seq; }

private:
    Form* m_form;
    QString m_name;
    int m_interval = 0;
    bool m_enabled = true;
    qint64 m_deadline = 0;
    quint64 m_seq;
};

} // namespace tk
