#pragma once
// The Qt widgets behind the toolkit's forms and controls. Game code never
// sees them; tests find them by object name (window class, control name).
#include "toolkit/controls.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace tk {

class Form;

QFont toQFont(const Font& f);

// Lines of `text` broken at blanks so that each fits `width` pixels.
QStringList wrapAtBlanks(const QString& text, const QFontMetrics& fm, int width);

class FormWindow : public QWidget {
    Q_OBJECT
public:
    FormWindow(Form* form, Qt::WindowFlags flags);
    Form* form() const { return m_form; }

protected:
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

private:
    Form* m_form;
};

// Mouse handling of the windowless controls (labels and images): MouseDown,
// MouseUp, Click in this order, MouseMove while the pointer is over it. The
// second press of a double click is the control's double-click event, which
// no window handles: it raises no MouseDown, and its release raises MouseUp
// but no Click. So a double click is one Click and one press effect.
class MouseRouting {
public:
    explicit MouseRouting(Control* c) : m_control(c) {}
    void press(QWidget* self, QMouseEvent* e);
    void doubleClick(QMouseEvent* e);
    void release(QWidget* self, QMouseEvent* e);
    void moveOver(QWidget* self, QMouseEvent* e);

private:
    Control* m_control;
    QRect m_pressRect; // in the window, where the control stood at the press
    Qt::MouseButtons m_doubleClicked; // buttons whose double click awaits its release
};

template <class Base>
class WindowlessControl : public Base {
public:
    WindowlessControl(Control* c, QWidget* parent) : Base(parent), m_mouse(c) { this->setMouseTracking(true); }

protected:
    void mousePressEvent(QMouseEvent* e) override { m_mouse.press(this, e); }
    void mouseReleaseEvent(QMouseEvent* e) override { m_mouse.release(this, e); }
    void mouseMoveEvent(QMouseEvent* e) override { m_mouse.moveOver(this, e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { m_mouse.doubleClick(e); }

private:
    MouseRouting m_mouse;
};

class LabelWidget : public WindowlessControl<QLabel> {
public:
    LabelWidget(Label* label, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Label* m_label;
};

class ImageWidget : public WindowlessControl<QWidget> {
public:
    ImageWidget(Image* image, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Image* m_image;
};

class OptionWidget : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent* e) override;
    // The whole control takes the click, not only its mark and text.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace tk
