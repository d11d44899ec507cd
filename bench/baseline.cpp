// A bare Qt Widgets program of the same shape as the game's main screen, to
// measure the game against: a 300 x 320 window on a 300 x 300 background with
// 17 children, a pet picture that changes at the pet's pace (a 1000 ms rest,
// then 8 steps of 100 ms), and a 300 x 161 second window whose four value
// labels change once a second. All 30 embedded pictures are decoded once, up
// front, from the same resources the game uses. Nothing of the game's own
// code runs here; it only links the game's library for its pictures.
#include <QApplication>
#include <QDir>
#include <QHash>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

QHash<QString, QPixmap> decodeAll()
{
    QHash<QString, QPixmap> pictures;
    const QDir dir(QStringLiteral(":/assets"));
    for (const QFileInfo& fi : dir.entryInfoList(QDir::Files)) {
        QImageReader reader(fi.filePath());
        pictures.insert(fi.completeBaseName(), QPixmap::fromImage(reader.read()));
    }
    return pictures;
}

class Backdrop : public QWidget {
public:
    Backdrop(const QPixmap& background, int w, int h) : m_background(background)
    {
        setFixedSize(w, h);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        move((screen.width() - w) / 2, (screen.height() - h) / 2);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Button));
        p.drawPixmap(0, 0, m_background);
    }

private:
    QPixmap m_background;
};

QFont comic(int pixels)
{
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPixelSize(pixels);
    f.setBold(true);
    return f;
}

QLabel* text(QWidget* parent, const QString& caption, QRect at, int pixels, QColor colour, bool shown = true)
{
    auto* l = new QLabel(caption, parent);
    l->setFont(comic(pixels));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setWordWrap(true);
    l->setGeometry(at);
    l->setVisible(shown);
    return l;
}

QLabel* picture(QWidget* parent, const QPixmap& pixmap, QRect at, bool scaled = false)
{
    auto* l = new QLabel(parent);
    l->setPixmap(pixmap);
    l->setScaledContents(scaled);
    l->setGeometry(at);
    return l;
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    const QHash<QString, QPixmap> pics = decodeAll();
    const QCursor pointer(pics.value(QStringLiteral("PointerCursor")), 0, 0);
    QApplication::setWindowIcon(QIcon(pics.value(QStringLiteral("ProgramIcon"))));
    const QColor red(0xC0, 0, 0), navy(0, 0, 0x80);

    // The main screen: the same places as the game's, in pixels. Later
    // siblings are drawn over earlier ones, so the bottom one comes first.
    Backdrop main(pics.value(QStringLiteral("CommonBackground")), 300, 320);
    main.setWindowTitle(QStringLiteral("Baseline - Tamsel"));
    main.setCursor(pointer);
    text(&main, QStringLiteral("X"), {264, 8, 25, 25}, 21, red);
    text(&main, QStringLiteral("-"), {240, 0, 25, 33}, 27, red);
    picture(&main, pics.value(QStringLiteral("BubblePicture")), {96, 32, 130, 70});
    QLabel* pet = picture(&main, QPixmap(), {104, 104, 100, 100});
    const char* care[4] = {"FoodIcon", "DrinkIcon", "DrugsIcon", "PlayIcon"};
    for (int i = 0; i < 4; ++i)
        picture(&main, pics.value(QLatin1String(care[i])), {48 + 56 * i, 208, 50, 50});
    picture(&main, pics.value(QStringLiteral("CreditsIcon")), {48, 152, 50, 50});
    picture(&main, pics.value(QStringLiteral("ProfileIcon")), {208, 152, 50, 50});
    QLabel* thoughts[4];
    for (int i = 0; i < 4; ++i)
        thoughts[i] = picture(&main, QPixmap(), {112 + 24 * i, 40, 25, 25}, true);
    text(&main, QStringLiteral("Pause"), {128, 272, 57, 25}, 16, red);
    text(&main, QStringLiteral("Continue"), {128, 272, 65, 25}, 16, red, false);
    text(&main, QStringLiteral("Paused ").repeated(112), {40, 104, 233, 73}, 64, Qt::black, false);

    // The second window at the top edge: four rows and four values.
    Backdrop stats(pics.value(QStringLiteral("CommonBackground")), 300, 161);
    stats.move(main.x(), 0);
    stats.setWindowTitle(QStringLiteral("Stats for Tamsel..."));
    stats.setCursor(pointer);
    const char* rows[4] = {"Hunger:", "Thirst:", "Nerves:", "Happiness:"};
    QLabel* values[4];
    for (int i = 0; i < 4; ++i) {
        text(&stats, QLatin1String(rows[i]), {8, 8 + 40 * i, 81, 33}, 16, red)->setAlignment(Qt::AlignLeft);
        values[i] = text(&stats, QStringLiteral("0"), {112, 8 + 40 * i, 153, 33}, 16, navy);
        values[i]->setAlignment(Qt::AlignLeft);
    }

    stats.show();
    main.show();

    // The pet: frame 1 for 1000 ms, then frames 2..9 for 100 ms each.
    static const int kFrameOf[9] = {1, 2, 3, 4, 5, 6, 5, 4, 3};
    QPixmap frames[9];
    for (int k = 0; k < 9; ++k)
        frames[k] = pics.value(QStringLiteral("FemaleFrame%1").arg(kFrameOf[k]));
    int frame = 0;
    QTimer bounce;
    bounce.setInterval(100);
    QObject::connect(&bounce, &QTimer::timeout, [&] {
        pet->setPixmap(frames[frame]);
        bounce.setInterval(frame == 0 ? 1000 : 100);
        frame = (frame + 1) % 9;
    });
    bounce.start();

    // Once a second: four values change and the four slots get their pictures.
    int second = 0;
    QTimer everySecond;
    everySecond.setInterval(1000);
    QObject::connect(&everySecond, &QTimer::timeout, [&] {
        ++second;
        for (int i = 0; i < 4; ++i) {
            values[i]->setText(QString::number((second * (i + 1) * 5) % 100));
            thoughts[i]->setPixmap(pics.value(second % 2 ? QLatin1String(care[i]) : QStringLiteral("NoneIcon")));
        }
    });
    everySecond.start();

    return QApplication::exec();
}
