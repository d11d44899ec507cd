// The designed look of the care dialogs, the profile card and the start-up
// windows, read from the loaded windows (their Qt widgets and the toolkit's
// objects) and held against tables of the values they are meant to have.
#include "tests/harness.h"

#include "game/CareDialog.h"
#include "game/frmMain.h"
#include "game/frmProfile.h"
#include "startup/frmDrubleChoose.h"
#include "startup/frmSpeed.h"
#include "toolkit/twips.h"

#include <QPushButton>
#include <algorithm>
#include <QRadioButton>
#include <QScreen>

using test::Harness;

namespace {

// Writes the bytes in the order blue, green, red, two hex digits each. Red 255, green 128 and blue
// 64 give &H004080FF&, so a value in the tables must be read from the right to find its red.
QString colourText(const QColor& c)
{
    return QStringLiteral("&H00%1%2%3&")
        .arg(c.blue(), 2, 16, QLatin1Char('0'))
        .arg(c.green(), 2, 16, QLatin1Char('0'))
        .arg(c.red(), 2, 16, QLatin1Char('0'))
        .toUpper();
}
// An unset colour gets a word of its own, so it cannot be mistaken for an explicit black.
QString colourText(std::optional<tk::Colour> c) { return c ? colourText(c->toQColor()) : QStringLiteral("default"); }

// The font as the game names it: points at 96 dots per inch.
QString fontText(const QFont& f)
{
    // 12 pixels give 9 points and 16 pixels give 12. This holds only for fonts whose size was set
    // in pixels; for one set in points Qt returns -1 as the pixel size, and the text would show a
    // negative size.
    return f.family() + QLatin1Char(' ') + QString::number(f.pixelSize() * 72.0 / 96.0)
           + (f.bold() ? QStringLiteral(" bold") : QString());
}

// Brings images to one format before they are compared, so that a difference means different
// pixels and not just a different way of storing them.
QImage argb(const QImage& i) { return i.convertToFormat(QImage::Format_ARGB32); }

// `name` when the image is that embedded picture's; "another picture" or "none" if not.
QString pictureText(const QImage& image, const QString& name)
{
    // Must come first: a null image is reported as missing, not as a wrong picture. A cursor with
    // a standard shape has no pixmap and ends here.
    if (image.isNull())
        return QStringLiteral("none");
    return argb(image) == argb(tk::pictures::get(name)->pixmap.toImage()) ? name : QStringLiteral("another picture");
}

// What the window shows of its design. `shown` is the window as drawn.
QString describeWindow(tk::Form& f, const QImage& shown, bool withBackColour)
{
    QWidget* w = f.window();
    const Qt::WindowFlags flags = w->windowFlags();
    // The description is built piece by piece and joined with commas at the end. The order of the
    // pieces is therefore part of the expected texts in the tables, and changing it means changing
    // every row.
    QStringList s{QLatin1Char('"') + w->windowTitle() + QLatin1Char('"')};

    if (flags & Qt::FramelessWindowHint) {
        s << QStringLiteral("no border");
    } else {
        // The border's name comes from the design, while fixed comes from the real widget. The two
        // are then held against each other.
        const bool fixed = w->minimumSize() == w->maximumSize();
        QString border = f.design().border == tk::BorderStyle::FixedSingle ? QStringLiteral("fixed single")
                         : f.design().border == tk::BorderStyle::FixedDialog ? QStringLiteral("fixed dialog")
                                                                             : QStringLiteral("sizable");
        // Adds a remark when design and widget disagree: a FixedSingle window whose minimum and
        // maximum sizes differ reads "fixed single (but resizable)". No table row contains such a
        // remark, so the disagreement fails the test.
        if (fixed != (f.design().border != tk::BorderStyle::Sizable))
            border += fixed ? QStringLiteral(" (but of a fixed size)") : QStringLiteral(" (but resizable)");
        s << border + QStringLiteral(" border with a title bar");
    }
    s << ((flags & Qt::WindowSystemMenuHint) ? QStringLiteral("control box") : QStringLiteral("no control box"));
    QStringList buttons;
    if (flags & Qt::WindowCloseButtonHint)
        buttons << QStringLiteral("close");
    if (flags & Qt::WindowMinimizeButtonHint)
        buttons << QStringLiteral("minimise");
    if (flags & Qt::WindowMaximizeButtonHint)
        buttons << QStringLiteral("maximise");
    // Buttons are joined with a plus sign, as in close+minimise, because the comma already
    // separates the pieces of the description.
    s << (buttons.isEmpty() ? QStringLiteral("no title-bar buttons")
                            : QStringLiteral("title-bar buttons: ") + buttons.join(QLatin1Char('+')));
    // Read from the design, unlike the flags above, which come from the widget.
    s << (f.design().showInTaskbar ? QStringLiteral("taskbar button") : QStringLiteral("no taskbar button"));
    // A widget's width and height leave out the frame, so this is the client area; 300 pixels are
    // written as 4500.
    s << QStringLiteral("client %1 x %2").arg(tk::toTwips(w->width())).arg(tk::toTwips(w->height()));

    // Measured with the frame. One pixel of difference is allowed on either axis, because the
    // centre of a rectangle with an even side falls between two pixels and is rounded.
    const QPoint off = w->frameGeometry().center() - w->screen()->geometry().center();
    s << (qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1 ? QStringLiteral("centred") : QStringLiteral("not centred"));

    // The background picture as drawn: its top row (right of the splash's
    // credits line, which starts there) is the picture's own.
    QString picture = f.design().picture.isEmpty() ? QStringLiteral("none") : f.design().picture;
    if (!f.design().picture.isEmpty()) {
        const QImage asset = argb(tk::pictures::get(f.design().picture)->pixmap.toImage());
        // Stops at the narrower of the two images, so that neither is read outside its width. One
        // differing pixel is enough to call the picture not drawn.
        for (int x = 10; x < std::min(asset.width(), shown.width()); ++x)
            if (shown.pixel(x, 1) != asset.pixel(x, 1)) {
                picture += QStringLiteral(" (not drawn)");
                break;
            }
    }
    s << QStringLiteral("picture ") + picture;
    // The start-up tables carry no back colour, so their test passes false and the piece is left
    // out.
    if (withBackColour)
        s << QStringLiteral("back ") + colourText(f.design().backColor);

    // The attribute has to be asked first: without an icon of its own a window returns the
    // application's icon, which would look like one set here.
    if (w->testAttribute(Qt::WA_SetWindowIcon))
        s << QStringLiteral("icon ") + pictureText(w->windowIcon().pixmap(32).toImage(), QStringLiteral("ProgramIcon"));
    else
        s << QStringLiteral("no icon of its own");
    // Compared with the embedded picture pixel by pixel, so a standard arrow reads "pointer none"
    // and a different image "pointer another picture".
    QString pointer =
        QStringLiteral("pointer ") + pictureText(w->cursor().pixmap().toImage(), QStringLiteral("PointerCursor"));
    if (w->cursor().hotSpot() != QPoint(0, 0))
        pointer += QStringLiteral(" (hot spot elsewhere)");
    // A cursor set on a child widget replaces the window's while the pointer is over that child,
    // so such a control is named in the description. Controls without a widget are skipped.
    for (const tk::Control* c : f.controls())
        if (c->widget() && c->widget()->testAttribute(Qt::WA_SetCursor))
            pointer += QStringLiteral(" (%1 has its own)").arg(c->name());
    s << pointer;
    return s.join(QStringLiteral(", "));
}

// One control as it stands in the loaded window.
QString describeControl(tk::Control& c, const QImage& shown, const QImage& background)
{
    QWidget* w = c.widget();
    // Place and size are the toolkit's values in twips, left and top first, then width and height.
    QString s = QStringLiteral("%1 %2,%3 %4x%5")
                    .arg(c.name())
                    .arg(double(c.left()))
                    .arg(double(c.top()))
                    .arg(double(c.width()))
                    .arg(double(c.height()));
    // The same rectangle in pixels, as the widget should have it: 3360,3840 975x495 becomes
    // 224,256 65x33. The widget's real geometry is added to the text only when it differs, so in
    // the tables its absence means that both agree.
    const QRect px(tk::toPixels(c.left()), tk::toPixels(c.top()), tk::toPixels(c.width()), tk::toPixels(c.height()));
    if (w->geometry() != px)
        s += QStringLiteral(" (its widget at %1,%2 %3x%4 pixels)").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
    // Asks whether the control would show if its window did, so the answer does not depend on the
    // state of the window itself.
    if (!w->isVisibleTo(w->window()))
        s += QStringLiteral(" hidden");

    // Labels and images are recognised by their toolkit class, buttons and options by their Qt
    // widget. A control of any other kind is described by name, place and visibility alone.
    if (auto* label = dynamic_cast<tk::Label*>(&c)) {
        s += QStringLiteral(" \"%1\" %2").arg(label->caption(), fontText(w->font()));
        s += label->alignment() == tk::Alignment::Center  ? QStringLiteral(", centred")
             : label->alignment() == tk::Alignment::Right ? QStringLiteral(", right")
                                                          : QStringLiteral(", left");
        // Where no text reaches (its lower right corner) the window's picture shows through.
        const QPoint corner = w->geometry().bottomRight() - QPoint(1, 1);
        // Outside the picture there is nothing to compare with, and reading a pixel there would be
        // out of range; neither word is then written. The comparison relies on the picture being
        // drawn unscaled from the window's top left corner.
        if (background.rect().contains(corner))
            s += shown.pixel(corner) == background.pixel(corner) ? QStringLiteral(", transparent") : QStringLiteral(", opaque");
        s += QStringLiteral(", text ") + colourText(label->foreColor());
        if (label->wordWrap())
            s += QStringLiteral(", word wrap");
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        // The text keeps its ampersand, so the access key is checked along with the caption.
        s += QStringLiteral(" \"%1\" %2").arg(button->text(), fontText(button->font()));
    } else if (auto* option = qobject_cast<QRadioButton*>(w)) {
        // Its colour fills it to the right edge, beyond its text.
        const QColor back = option->grab().toImage().pixelColor(option->width() - 2, option->height() / 2);
        s += QStringLiteral(" \"%1\" %2, back %3").arg(option->text(), fontText(option->font()), colourText(back));
        if (option->isChecked())
            s += QStringLiteral(", selected");
    } else if (auto* image = dynamic_cast<tk::Image*>(&c)) {
        // An image may have no picture yet, so the pointer is tested before its name is read.
        s += QLatin1Char(' ') + (image->picture() ? image->picture()->name : QStringLiteral("no picture"));
        s += image->stretch() ? QStringLiteral(", stretch on") : QStringLiteral(", stretch off");
        if (image->border())
            s += QStringLiteral(", border");
    }
    return s;
}

// Lists the direct children of the window by object name, including any that the toolkit does not
// know as controls. Sorting makes the result independent of the order in which they were created.
QStringList controlNames(QWidget* window)
{
    QStringList names;
    for (QWidget* child : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        names << child->objectName();
    names.sort();
    return names;
}

} // namespace

class TestDesign : public QObject {
    Q_OBJECT

private slots:
    // Each window opened from the main window of a game with the female pet
    // and the default names, at once, before the pet's first animation step.
    void careDialogsAndProfileCard_data()
    {
        // The first column picks the window to open; the other two hold the exact texts that
        // describeWindow and describeControl must produce. A change of wording in those functions
        // has to be repeated here.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("design");
        QTest::addColumn<QStringList>("controls"); // in the order of the tables

        // Shared by the four care dialogs, where this button has the same place, size and font.
        const QString okay = QStringLiteral("cmdOK 3360,3840 975x495 \"&Okay\" Comic Sans MS 9");
        // Builds one row from the values in which the dialogs differ; what they have in common is
        // written once in the texts below. The numbers are in twips: client width, then left, top
        // and width of the prompt, then left and width of the options and the top of the first.
        const auto care = [&okay](const char* dialog, const char* caption, const char* border, int clientWidth,
                                  const char* picture, const char* prompt, int promptLeft, int promptTop,
                                  int promptWidth, int optionLeft, int optionWidth, int firstTop,
                                  const QStringList& options, const char* back, const char* cancel) {
            QStringList controls{
                okay,
                QStringLiteral("%1 2400,3840 975x495 \"&Cancel\" Comic Sans MS 9").arg(QLatin1String(cancel)),
                QStringLiteral("Label1 %1,%2 %3x495 \"%4\" Comic Sans MS 12 bold, centred, transparent, text default")
                    .arg(promptLeft)
                    .arg(promptTop)
                    .arg(promptWidth)
                    .arg(QLatin1String(prompt)),
            };
            // The options stand 600 twips, or 40 pixels, apart. For frmFood the first is at 960,
            // so the tops are 960, 1560, 2160 and 2760.
            for (int k = 0; k < 4; ++k)
                controls << QStringLiteral("Option%1 %2,%3 %4x495 \"%5\" Comic Sans MS 12 bold, back %6")
                                .arg(k + 1)
                                .arg(optionLeft)
                                .arg(firstTop + 600 * k)
                                .arg(optionWidth)
                                .arg(options[k], QLatin1String(back));
            // The dialog's name serves both as the row's label in the test output and as the value
            // of the window column.
            QTest::newRow(dialog) << dialog
                                  << QStringLiteral("\"%1\", %2 border with a title bar, no control box, no title-bar "
                                                    "buttons, taskbar button, client %3 x 4485, centred, picture %4, "
                                                    "back default, no icon of its own, pointer PointerCursor")
                                         .arg(QLatin1String(caption), QLatin1String(border))
                                         .arg(clientWidth)
                                         .arg(QLatin1String(picture))
                                  << controls;
        };
        // The option texts include the number in brackets, so a changed number on an option fails
        // this test too.
        care("frmFood", "Food...", "sizable", 4500, "FoodBackground", "Choose a food:", 720, 240, 2895, 240, 2655, 960,
             {"Chocolate Bar (20)", "Fries (30)", "Burger (50)", "Pizza (75)"}, "&H00C000C0&", "cmdCancel");
        care("frmDrink", "Drink...", "fixed single", 4500, "DrinkBackground", "Choose a drink:", 600, 240, 3375, 360,
             2895, 1080, {"Beer (20)", "Wine (30)", "Rum and Coke (50)", "Vodka (75)"}, "&H00004080&", "cmdCancel");
        // 4470 twips are 298 pixels, two fewer than the 300 of the food and drink dialogs. The
        // last argument is the name of the Cancel button, which is not the same in all four.
        care("frmDrugs", "Drugs...", "sizable", 4470, "GreyBackground", "Choose a drug:", 1080, 360, 2415, 240, 2775,
             1080, {"Panadol (20)", "Weed (30)", "Crack (50)", "Smack (75)"}, "&H00808080&", "Command1");
        care("frmPlay", "Play...", "fixed single", 4470, "CommonBackground", "Choose an Activity:", 1080, 360, 2535, 240,
             3015, 1200, {"Hand Wrestle (20)", "Skateboarding (30)", "Bunjee Jumping (50)", "Sky Diving (75)"},
             "&H0000C000&", "Command1");

        // Place and size come in as one ready-made string, since these labels share no common
        // grid. Left alignment, transparency and the bold font are the same for all of them.
        const auto label = [](const char* name, const char* place, const char* caption, const char* colour) {
            return QStringLiteral("%1 %2 \"%3\" Comic Sans MS 12 bold, left, transparent, text %4")
                .arg(QLatin1String(name), QLatin1String(place), QLatin1String(caption), QLatin1String(colour));
        };
        // Blue comes first in this notation, so the 80 is the blue byte.
        const char* navy = "&H00800000&";
        const char* black = "&H00000000&";
        // The names, the age and the thoughts are those of a game that has just begun, so the
        // texts hold only if the card is opened before any time has passed.
        QTest::newRow("frmProfile")
            << "frmProfile"
            << "\"Official Drublewick profile\", fixed single border with a title bar, no control box, no title-bar "
               "buttons, taskbar button, client 4500 x 4485, centred, picture ProfileBackground, back &H0080C0FF&, "
               "no icon of its own, pointer PointerCursor"
            << QStringList{
                   QStringLiteral("cmdOK 3720,3960 735x495 \"&Okay\" Comic Sans MS 9"),
                   label("lblSex", "1440,2640 2895x375", "Female", navy),
                   label("Label5", "120,2640 1215x495", "Sex:", black),
                   label("lblThoughts", "1440,3240 2175x1215", "Your Druble doesn't hate you", navy)
                       + QStringLiteral(", word wrap"),
                   label("lblOwner", "1440,2880 2895x375", "Vennick", navy),
                   label("lblAge", "1440,2400 2895x375", "0 years", navy),
                   label("lblName", "1440,2160 2895x375", "Tamsel", navy),
                   label("Label4", "120,3240 1215x495", "Thoughts:", black),
                   label("Label3", "120,2880 1215x495", "Owner:", black),
                   label("Label2", "120,2400 1215x495", "Age:", black),
                   label("Label1", "120,2160 1215x495", "Name:", black),
                   QStringLiteral("imgClip 2520,30 480x480 ClipIcon, stretch off"),
                   // The main window's pet has no picture yet, so the card's keeps its design size.
                   QStringLiteral("imgDruble 2520,360 1215x495 no picture, stretch off, border"),
               };
    }
    // Runs once for each row above: opens the window by a click on the main window, then compares
    // first the window as a whole, then its controls, and last the list of its children.
    void careDialogsAndProfileCard()
    {
        QFETCH(QString, window);
        QFETCH(QString, design);
        QFETCH(QStringList, controls);
        Harness h;
        QVERIFY(h.playToGame());
        // frmFood opens by imgFood, and so on.
        const QString kind = window == QLatin1String("frmProfile") ? QStringLiteral("Profile") : window.mid(3);
        h.click(tk::form<game::frmMain>(), QStringLiteral("img") + kind);
        // The pointer is tested before it is used, and the window has to be modal as well as
        // loaded.
        tk::Form* f = tk::forms::byName(window);
        QVERIFY(f && f->isLoaded() && f->isModal());

        // One drawing of the window serves all the comparisons below. Both images go through argb,
        // so their pixels can be compared directly.
        const QImage shown = argb(f->window()->grab().toImage());
        const QImage background = argb(tk::pictures::get(f->design().picture)->pixmap.toImage());
        QCOMPARE(describeWindow(*f, shown, true), design);
        QStringList seen, names;
        for (const QString& row : controls) {
            // The first word of an expected row is the control's name, which is used to look the
            // control up. The table therefore decides the order, and the two lists can be compared
            // entry by entry.
            const QString name = row.section(QLatin1Char(' '), 0, 0);
            tk::Control* c = f->control(name);
            // Stops here, with the name in the message, if the control or its widget does not
            // exist; describeControl uses both without testing them.
            QVERIFY2(c && c->widget(), qPrintable(name));
            seen << describeControl(*c, shown, background);
            names << name;
        }
        QCOMPARE(seen, controls);
        names.sort();
        // The loop above visits only controls named in the table, so an extra one would go
        // unnoticed without this comparison.
        QCOMPARE(controlNames(f->window()), names); // and no other control
    }

    // The three start-up windows, each as the start road brings it up.
    void startupWindows_data()
    {
        // The steps add up: a row with 2 also goes through step 1, because the later window is
        // reached only by way of the earlier one.
        QTest::addColumn<int>("stepsIn"); // 0 the splash, 1 the speed choice, 2 the pet chooser
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("design");
        QTest::newRow("frmSplash") << 0 << "frmSplash"
                                   << "\"Splash...\", no border, no control box, no title-bar buttons, no taskbar "
                                      "button, client 4500 x 1485, centred, picture SplashPicture, icon ProgramIcon, "
                                      "pointer PointerCursor";
        QTest::newRow("frmSpeed") << 1 << "frmSpeed"
                                  << "\"Select your game speed...\", fixed dialog border with a title bar, control box, "
                                     "title-bar buttons: close, no taskbar button, client 4470 x 4515, centred, "
                                     "picture CommonBackground, no icon of its own, pointer PointerCursor";
        QTest::newRow("frmDrubleChoose") << 2 << "frmDrubleChoose"
                                         << "\"Choose a Druble...\", fixed dialog border with a title bar, no control "
                                            "box, no title-bar buttons, no taskbar button, client 4470 x 4485, centred, "
                                            "picture CommonBackground, no icon of its own, pointer PointerCursor";
    }
    void startupWindows()
    {
        QFETCH(int, stepsIn);
        QFETCH(QString, window);
        QFETCH(QString, design);
        Harness h;
        // Starts the program without playing on to a game, so the splash is the first window to be
        // seen.
        h.start();
        // After these 5000 milliseconds the splash has given way to the speed choice.
        if (stepsIn >= 1)
            h.advance(5000);
        if (stepsIn >= 2)
            h.click(tk::form<startup::frmSpeed>(), QStringLiteral("Command1"));
        // The list must hold this window and nothing else, so the one before it has to be unloaded
        // by now. The lookup below relies on this check, as it uses the pointer without testing
        // it.
        QCOMPARE(Harness::loadedForms(), QStringList{window});
        tk::Form& f = *tk::forms::byName(window);
        QVERIFY(f.visible());
        // Passes false because the expected texts name no back colour.
        QCOMPARE(describeWindow(f, argb(f.window()->grab().toImage()), false), design);
    }
};

// As the test class is defined in this .cpp file, the code that moc generates for it has to be
// included after it.
DRUBLEWICK_TEST_MAIN(TestDesign)
#include "tst_design.moc"
