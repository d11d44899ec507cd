/*
 * Holds the state of captions, pictures, places and timers in plain objects and mirrors it into Qt
 * widgets that come and go. Control setters store the value first and touch the widget only if
 * there is one, so a control can be changed before its widget exists; createWidget then pushes the
 * stored state into the new widget. Each visual design() fills its own fields before calling
 * designPlace, which refreshes an existing widget from them. Button clicks reach their handlers
 * through dispatch, while timers have no widget and report deadline changes to the Scheduler.
 */
#include "toolkit/controls.h"

#include "toolkit/clock.h"
#include "toolkit/form.h"
#include "toolkit/program.h"
#include "toolkit/twips.h"
#include "toolkit/widgets.h"

#include <QPushButton>
#include <QTextDocument>

namespace tk {

// ---- Control ---------------------------------------------------------------

Control::Control(Form* owner, const char* name) : m_form(owner), m_name(QString::fromLatin1(name))
{
    m_form->addControl(this);
}

// The form is called here, so it must outlive its controls.
Control::~Control()
{
    m_form->removeControl(this);
}

// Subclass fields must be set before this call, because applyToWidget reads them as soon as a
// widget exists.
void Control::designPlace(const Place& p, bool visible, const QString& toolTip, int tabIndex)
{
    m_left = p.left;
    m_top = p.top;
    m_width = p.width;
    m_height = p.height;
    m_visible = visible;
    m_toolTip = toolTip;
    m_tabIndex = tabIndex;
    m_form->stacked(this);
    if (m_widget) {
        applyGeometry();
        applyToWidget();
    }
}

void Control::setLeft(float v) { m_left = v; applyGeometry(); }
void Control::setTop(float v) { m_top = v; applyGeometry(); }
void Control::setWidth(float v) { m_width = v; applyGeometry(); }
void Control::setHeight(float v) { m_height = v; applyGeometry(); }
void Control::move(float left, float top) { m_left = left; m_top = top; applyGeometry(); }

void Control::setVisible(bool v)
{
    m_visible = v;
    if (m_widget)
        m_widget->setVisible(v);
}

void Control::setToolTipText(const QString& text)
{
    m_toolTip = text;
    applyToolTip();
}

void Control::applyToolTip()
{
    if (!m_widget)
        return;
    // Qt shows a tool tip as rich text when it looks like markup ("A<i>b",
    // "&lt;3"); such a text goes over as HTML that reads as the text itself.
    QString tip = m_toolTip;
    // Escaping turns the < of a tag into plain text, and white-space:pre keeps runs of blanks that
    // HTML would fold into one.
    if (Qt::mightBeRichText(tip))
        tip = QStringLiteral("<p style=\"white-space:pre\">") + tip.toHtmlEscaped() + QStringLiteral("</p>");
    m_widget->setToolTip(tip);
    m_widget->setAccessibleDescription(m_toolTip); // what a screen reader reads, without the markup
}

void Control::applyGeometry()
{
    if (!m_widget)
        return;
    m_widget->setGeometry(toPixels(m_left), toPixels(m_top), toPixels(m_width), toPixels(m_height));
}

void Control::createWidget(QWidget* parent)
{
    // m_widget must be set before the apply calls below: the subclasses' applyToWidget uses
    // widget() without a null check.
    m_widget = makeWidget(parent);
    m_widget->setObjectName(m_name);
    if (!takesFocus())
        m_widget->setFocusPolicy(Qt::NoFocus);
    applyToolTip();
    applyGeometry();
    applyToWidget();
    // Shown last, so that the widget first appears with its place, text and font already set.
    m_widget->setVisible(m_visible);
}

void Control::dropWidget()
{
    m_widget = nullptr; // the window owns and destroys it
}

// ---- Label -----------------------------------------------------------------

void Label::design(const Design& d)
{
    m_caption = d.caption;
    m_font = d.font;
    m_fore = d.foreColor;
    m_back = d.backColor;
    m_align = d.alignment;
    m_transparent = d.transparent;
    m_wordWrap = d.wordWrap;
    m_useMnemonic = d.useMnemonic;
    designPlace({d.left, d.top, d.width, d.height}, d.visible, d.toolTip, -1);
}

void Label::setCaption(const QString& text)
{
    m_caption = text;
    if (auto* w = static_cast<QLabel*>(widget()))
        w->setText(shownText());
}

void Label::setForeColor(Colour c)
{
    m_fore = c;
    if (widget())
        widget()->update();
}

// Walks the caption once: a pair of ampersands yields one, a single one is dropped, even at the
// end. "Save && &Quit" becomes "Save & Quit", and "&&&" becomes "&".
QString Label::shownText() const
{
    if (!m_useMnemonic)
        return m_caption;
    QString out;
    out.reserve(m_caption.size());
    for (qsizetype i = 0; i < m_caption.size(); ++i) {
        const QChar ch = m_caption.at(i);
        if (ch == QLatin1Char('&')) {
            if (i + 1 < m_caption.size() && m_caption.at(i + 1) == QLatin1Char('&')) {
                out += ch;
                // Steps over the second ampersand of the pair, which would otherwise be read as
                // the start of another mark.
                ++i;
            }
            continue; // marks the access key, not shown
        }
        out += ch;
    }
    return out;
}

QWidget* Label::makeWidget(QWidget* parent) { return new LabelWidget(this, parent); }

void Label::applyToWidget()
{
    auto* w = static_cast<QLabel*>(widget());
    w->setFont(toQFont(m_font));
    w->setText(shownText()); // also what accessibility tools read
    w->update();
}

// ---- Image -----------------------------------------------------------------

void Image::design(const Design& d)
{
    m_picture = d.picture.isEmpty() ? Picture() : pictures::get(d.picture);
    m_stretch = d.stretch;
    m_border = d.border;
    designPlace({d.left, d.top, d.width, d.height}, d.visible, d.toolTip, -1);
    // Must follow designPlace, which would otherwise put the designed size back over the picture's
    // size.
    fitToPicture();
}

void Image::setPicture(const Picture& picture)
{
    if (picture == m_picture)
        return; // the same object shows the same: nothing to repaint (the thought slots get theirs every second)
    m_picture = picture;
    fitToPicture();
    if (widget())
        widget()->update();
}

void Image::fitToPicture()
{
    // Without Stretch the image takes its picture's size; an empty picture
    // leaves the size alone.
    if (m_stretch || !m_picture || m_picture->pixmap.isNull())
        return;
    // The border adds 2 pixels to each dimension. A 64 x 64 pixmap with a device pixel ratio of 2
    // counts as 32 x 32, so with a border the image becomes 34 x 34 pixels before the conversion
    // to twips.
    const int b = m_border ? 2 : 0;
    const QSize s = m_picture->pixmap.deviceIndependentSize().toSize();
    const float w = toTwips(s.width() + b), h = toTwips(s.height() + b);
    if (w != width() || h != height()) {
        setWidth(w);
        setHeight(h);
    }
}

QWidget* Image::makeWidget(QWidget* parent) { return new ImageWidget(this, parent); }

void Image::applyToWidget() { widget()->update(); }

// ---- CommandButton ---------------------------------------------------------

void CommandButton::design(const Design& d)
{
    m_caption = d.caption;
    m_font = d.font;
    designPlace({d.left, d.top, d.width, d.height}, d.visible, d.toolTip, d.tabIndex);
}

QWidget* CommandButton::makeWidget(QWidget* parent)
{
    auto* b = new QPushButton(parent);
    // Enter presses the button only while it has the focus; no default button.
    b->setAutoDefault(true);
    b->setDefault(false);
    // The button is the context object, so the connection ends with it. onClick is looked up at
    // each click, so a handler may be set or replaced after the widget is made.
    QObject::connect(b, &QPushButton::clicked, b, [this] {
        if (onClick)
            dispatch(onClick);
    });
    return b;
}

void CommandButton::applyToWidget()
{
    auto* b = static_cast<QPushButton*>(widget());
    b->setText(m_caption);
    b->setFont(toQFont(m_font));
}

// ---- OptionButton ----------------------------------------------------------

void OptionButton::design(const Design& d)
{
    m_caption = d.caption;
    m_font = d.font;
    m_back = d.backColor;
    designPlace({d.left, d.top, d.width, d.height}, d.visible, d.toolTip, d.tabIndex);
}

// The selection lives only in the widget: without one the answer is false, and nothing carries it
// over to the next widget.
bool OptionButton::value() const
{
    auto* r = static_cast<QRadioButton*>(widget());
    return r && r->isChecked();
}

QWidget* OptionButton::makeWidget(QWidget* parent)
{
    auto* r = new OptionWidget(parent);
    r->setAutoExclusive(true); // all options of one window form one group
    QObject::connect(r, &QRadioButton::clicked, r, [this] {
        if (onClick)
            dispatch(onClick);
    });
    return r;
}

void OptionButton::applyToWidget()
{
    auto* r = static_cast<QRadioButton*>(widget());
    r->setText(m_caption);
    r->setFont(toQFont(m_font));
    if (m_back) {
        QPalette pal = r->palette();
        pal.setColor(QPalette::Window, m_back->toQColor());
        pal.setColor(QPalette::Button, m_back->toQColor());
        r->setPalette(pal);
        // Without this Qt would not fill the widget's background with the Window colour set above.
        r->setAutoFillBackground(true);
    }
}

// ---- Timer -----------------------------------------------------------------

namespace {
quint64 nextTimerSequence()
{
    static quint64 seq = 0;
    return ++seq;
}
} // namespace

Timer::Timer(Form* owner, const char* name) : m_form(owner), m_name(QString::fromLatin1(name)), m_seq(nextTimerSequence())
{
    m_form->addTimer(this);
    // The order of these calls decides which of two timers with equal deadlines fires first.
    Scheduler::instance().add(this);
}

Timer::~Timer()
{
    // The Scheduler holds bare pointers, so a timer must leave its list before it is gone.
    Scheduler::instance().remove(this);
    m_form->removeTimer(this);
}

void Timer::design(const Design& d)
{
    m_interval = d.interval;
    m_enabled = d.enabled;
    restart();
}

// The test for an interval above 0 also protects Scheduler::fire, which divides by the interval
// and is reached only by timers that pass here.
bool Timer::running() const { return m_enabled && m_interval > 0 && m_form->isLoaded(); }

void Timer::restart()
{
    // With the clock at 2500 and an interval of 7000 the deadline is 9500. It is set even for a
    // disabled timer, which does no harm since the Scheduler checks running() first.
    m_deadline = Scheduler::instance().now() + m_interval;
    Scheduler::instance().changed();
}

void Timer::setInterval(int ms)
{
    m_interval = ms;
    // Restarts even if the value is the same, dropping the time already waited. Called from the
    // timer's own handler, it replaces the deadline that fire has just set.
    restart();
}

void Timer::setEnabled(bool on)
{
    const bool was = m_enabled;
    m_enabled = on;
    // Only the change from off to on starts a new interval; enabling a timer that is already
    // enabled keeps its deadline. Otherwise the Scheduler just picks its next wake-up again, as a
    // disabled timer no longer counts.
    if (on && !was)
        restart();
    else
        Scheduler::instance().changed();
}

} // namespace tk
