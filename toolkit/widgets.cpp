/*
 * Paints the toolkit's windows and controls and turns Qt's mouse and window events into handler
 * calls. Mouse events go through MouseRouting, which converts them to twips and button masks and
 * runs the control's callback inside dispatch(). Its press, double-click and release steps share a
 * remembered rectangle and button set, so they rely on Qt's event order. Close requests are
 * refused by the window and handed to its form, which decides.
 */
#include "toolkit/widgets.h"

#include "toolkit/form.h"
#include "toolkit/program.h"
#include "toolkit/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <cmath>

namespace tk {

// A size of 8.25 points becomes 8.25 * 96 / 72 = 11 pixels. The floor of 1 is there because Qt
// rejects a pixel size of 0 or less.
QFont toQFont(const Font& f)
{
    QFont font(f.name);
    // Sizes are points at 96 dots per inch, whatever the screen says.
    font.setPixelSize(std::max(1, int(std::lround(f.size * 96.0 / 72.0))));
    font.setBold(f.bold);
    return font;
}

// Fills lines greedily: a word joins the line while the joined text still measures at most
// `width`. Runs of blanks inside a line survive, because they split into empty words, and an empty
// paragraph gives one empty line.
QStringList wrapAtBlanks(const QString& text, const QFontMetrics& fm, int width)
{
    QStringList lines;
    const QStringList paragraphs = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
    for (const QString& para : paragraphs) {
        const QStringList words = para.split(QLatin1Char(' '));
        QString line;
        // Kept apart from line.isEmpty(): a leading blank makes an empty first word, after which
        // the line is still empty but the next word needs its blank.
        bool lineHasWord = false;
        for (const QString& word : words) {
            const QString candidate = lineHasWord ? line + QLatin1Char(' ') + word : word;
            if (!lineHasWord || fm.horizontalAdvance(candidate) <= width) {
                line = candidate;
                lineHasWord = true;
            } else {
                // The blank at the break is dropped; a word wider than the
                // label stands alone on its line and is cut off at the edge.
                lines << line;
                line = word;
            }
        }
        lines << line;
    }
    return lines;
}

namespace {

MouseArgs toArgs(const QMouseEvent* e)
{
    MouseArgs a;
    switch (e->button()) {
    case Qt::LeftButton: a.button = LeftButton; break;
    case Qt::RightButton: a.button = RightButton; break;
    case Qt::MiddleButton: a.button = MiddleButton; break;
    default: a.button = 0; break;
    }
    // A move event names no single button, so the buttons held down are combined into a mask
    // instead.
    if (e->type() == QEvent::MouseMove) {
        const Qt::MouseButtons b = e->buttons();
        a.button = (b & Qt::LeftButton ? LeftButton : 0) | (b & Qt::RightButton ? RightButton : 0)
                   | (b & Qt::MiddleButton ? MiddleButton : 0);
    }
    const Qt::KeyboardModifiers m = e->modifiers();
    a.shift = (m & Qt::ShiftModifier ? ShiftMask : 0) | (m & Qt::ControlModifier ? CtrlMask : 0)
              | (m & Qt::AltModifier ? AltMask : 0);
    a.x = float(e->position().x() * TwipsPerPixel);
    a.y = float(e->position().y() * TwipsPerPixel);
    return a;
}

void runHandler(const std::function<void(const MouseArgs&)>& h, const MouseArgs& a)
{
    if (h)
        dispatch([&] { h(a); });
}

} // namespace

void MouseRouting::press(QWidget* self, QMouseEvent* e)
{
    e->accept();
    m_doubleClicked &= ~e->button(); // a fresh press: any double click of this button is over
    m_pressRect = self->geometry();
    runHandler(m_control->onMouseDown, toArgs(e));
}

void MouseRouting::doubleClick(QMouseEvent* e)
{
    e->accept();
    m_doubleClicked |= e->button();
}

void MouseRouting::release(QWidget* self, QMouseEvent* e)
{
    e->accept();
    const bool endsDoubleClick = m_doubleClicked.testFlag(e->button());
    m_doubleClicked &= ~e->button();
    // Compared in the parent's coordinates, because the MouseDown handler may have moved the
    // control. A release counts as inside over the place of the press or over the present one.
    const QPoint inParent = self->mapToParent(e->position().toPoint());
    const bool inside = m_pressRect.contains(inParent) || self->geometry().contains(inParent);
    const bool left = e->button() == Qt::LeftButton;
    // The MouseUp handler may destroy the widget, and this object is a member of it. So the
    // control is copied to a local and the widget is guarded before the handler runs, and no
    // member is read afterwards.
    Control* c = m_control;
    QPointer<QWidget> guard(self);
    runHandler(c->onMouseUp, toArgs(e));
    // The Click follows the MouseUp of the left button released over the control.
    if (guard && guard == c->widget() && guard->isVisible() && left && inside && !endsDoubleClick && c->onClick)
        dispatch([c] { c->onClick(); });
}

void MouseRouting::moveOver(QWidget* self, QMouseEvent* e)
{
    e->accept();
    if (!self->rect().contains(e->position().toPoint()))
        return; // only while the pointer is over the control
    runHandler(m_control->onMouseMove, toArgs(e));
}

FormWindow::FormWindow(Form* form, Qt::WindowFlags flags) : QWidget(nullptr, flags), m_form(form)
{
    setObjectName(form->className());
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void FormWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const auto& d = m_form->design();
    p.fillRect(rect(), d.backColor ? d.backColor->toQColor() : palette().color(QPalette::Button));
    if (!d.picture.isEmpty())
        p.drawPixmap(0, 0, pictures::get(d.picture)->pixmap); // unscaled, from the top-left
}

void FormWindow::closeEvent(QCloseEvent* e)
{
    // Only code closes our windows; a request from outside goes to the form.
    e->ignore();
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != this)
        return; // a window blocked by a modal one takes no close request
    // Copied so that the lambda holds the form and not this window.
    Form* f = m_form;
    dispatch([f] { f->requestClose(); });
}

bool FormWindow::event(QEvent* e)
{
    const bool r = QWidget::event(e);
    switch (e->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        m_form->windowMovedOrChanged();
        break;
    default:
        break;
    }
    return r;
}

LabelWidget::LabelWidget(Label* label, QWidget* parent)
    : WindowlessControl<QLabel>(label, parent), m_label(label)
{
    setTextFormat(Qt::PlainText);
}

void LabelWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_label->m_transparent)
        p.fillRect(rect(), m_label->m_back ? m_label->m_back->toQColor() : palette().color(QPalette::Button));
    p.setFont(font());
    p.setPen(m_label->m_fore ? m_label->m_fore->toQColor() : palette().color(QPalette::ButtonText));
    const QFontMetrics fm(font());
    const QStringList lines = wrapAtBlanks(text(), fm, width());
    // TextDontClip lets a word wider than the label run past its rectangle; the widget's own edge
    // does the cutting.
    int flags = Qt::TextSingleLine | Qt::TextDontClip;
    switch (m_label->m_align) {
    case Alignment::Left: flags |= Qt::AlignLeft; break;
    case Alignment::Right: flags |= Qt::AlignRight; break;
    case Alignment::Center: flags |= Qt::AlignHCenter; break;
    }
    int y = 0;
    for (const QString& line : lines) {
        // A line that starts above the bottom edge is still drawn, even when just its upper part
        // fits.
        if (y >= height())
            break; // the rest is cut off
        p.drawText(QRect(0, y, width(), fm.height()), flags | Qt::AlignTop, line);
        y += fm.height();
    }
}

ImageWidget::ImageWidget(Image* image, QWidget* parent) : WindowlessControl<QWidget>(image, parent), m_image(image) {}

void ImageWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The border takes one pixel on each side: a control 50 pixels wide leaves 48 for the picture.
    const int b = m_image->m_border ? 1 : 0;
    if (const Picture& pic = m_image->m_picture; pic && !pic->pixmap.isNull()) {
        const QRect inner = rect().adjusted(b, b, -b, -b);
        if (m_image->m_stretch) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            // Fills the inner area without keeping the picture's proportions.
            p.drawPixmap(inner, pic->pixmap);
        } else {
            p.drawPixmap(inner.topLeft(), pic->pixmap);
        }
    }
    if (b) {
        p.setPen(QColor(0, 0, 0));
        // A one-pixel pen draws a rectangle one pixel larger than its size, so without the -1 the
        // right and bottom lines would fall outside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void OptionWidget::paintEvent(QPaintEvent* e)
{
    // The back colour fills the whole control; the style draws mark and text on it.
    if (autoFillBackground()) {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Window));
    }
    QRadioButton::paintEvent(e);
}

} // namespace tk
