/*
 * Gives the primary screen's size in twips, or 0 while Qt has no screen.
 */
#include "toolkit/screen.h"

#include "toolkit/twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace tk::screen {
float widthTwips()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? toTwips(s->geometry().width()) : 0;
}
float heightTwips()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? toTwips(s->geometry().height()) : 0;
}
} // namespace tk::screen
