// The 30 embedded pictures: all there, each of its kind and size, the icons
// see-through where they should be, the pointer's hot spot at its tip, the
// pet frames telling apart, and every picture decoded once per run.
#include "game/Module1.h"
#include "tests/harness.h"
#include "toolkit/picture.h"
#include "toolkit/program.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

namespace {

// One row of the table below. `name` is the key for tk::pictures, and with `suffix` it makes the
// resource path, so FoodIcon and ico give :/assets/FoodIcon.ico.
struct Asset {
    const char* name;
    const char* suffix;
    int width, height;
};

// The order of rows is free, since the name check sorts them. A picture added here also needs the
// count 30 raised in allThirtyAreEmbedded and eachDecodedOnce.
const Asset kAssets[] = {
    {"SplashPicture", "bmp", 300, 100},     {"ProgramIcon", "ico", 32, 32},       {"PointerCursor", "cur", 32, 32},
    {"CommonBackground", "bmp", 300, 300},  {"GreyBackground", "bmp", 300, 300},  {"FoodBackground", "bmp", 300, 300},
    {"DrinkBackground", "bmp", 300, 300},   {"ProfileBackground", "bmp", 300, 300}, {"DieBackground", "bmp", 300, 300},
    {"FemaleFrame1", "jpg", 100, 100},      {"FemaleFrame2", "jpg", 100, 100},    {"FemaleFrame3", "jpg", 100, 100},
    {"FemaleFrame4", "jpg", 100, 100},      {"FemaleFrame5", "jpg", 100, 100},    {"FemaleFrame6", "jpg", 100, 100},
    {"MaleFrame1", "jpg", 100, 100},        {"MaleFrame2", "jpg", 100, 100},      {"MaleFrame3", "jpg", 100, 100},
    {"MaleFrame4", "jpg", 100, 100},        {"MaleFrame5", "jpg", 100, 100},      {"MaleFrame6", "jpg", 100, 100},
    {"FoodIcon", "ico", 50, 50},            {"DrinkIcon", "ico", 50, 50},         {"DrugsIcon", "ico", 50, 50},
    {"PlayIcon", "ico", 50, 50},            {"ProfileIcon", "ico", 50, 50},       {"CreditsIcon", "ico", 50, 50},
    {"BubblePicture", "bmp", 130, 70},      {"NoneIcon", "ico", 32, 32},          {"ClipIcon", "ico", 32, 32},
};

// Gives an empty array when the resource cannot be opened, so callers check the length before they
// read from it.
QByteArray resourceBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Icon and cursor headers hold little-endian 16-bit values on every platform: the bytes 01 00 read
// as 1. There is no bounds check, so both bytes at `offset` must exist.
quint16 word(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

// One common pixel format lets the tests read alpha and compare colours whatever the file type
// was. The result of get() is dereferenced at once, so `name` must be a picture it can deliver.
QImage imageOf(const QString& name)
{
    return tk::pictures::get(name)->pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Pixels of two same-sized pictures that differ plainly, not by the noise of compression.
int plainlyDifferentPixels(const QImage& a, const QImage& b)
{
    int n = 0;
    // The bounds come from `a` alone, which is why both pictures must have the same size.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // The three channel differences are added up: 40 on each channel makes 120 and counts,
            // 30 on each makes 90 and does not. Alpha plays no part.
            if (qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q)) > 96)
                ++n;
        }
    return n;
}

} // namespace

class TestAssets : public QObject {
    Q_OBJECT

private slots:
    void allThirtyAreEmbedded()
    {
        QStringList expected;
        for (const Asset& a : kAssets)
            expected << QLatin1String(a.name);
        // names() is compared as an ordered list, so it has to return its names sorted as well.
        expected.sort();
        QCOMPARE(expected.size(), 30);
        QCOMPARE(tk::pictures::names(), expected);
    }

    void eachDecodesAtItsSize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QSize>("size");
        // Each picture is a test row of its own, so one bad file does not hide the others. Qt Test
        // turns the const char* values into the QString columns.
        for (const Asset& a : kAssets)
            QTest::newRow(a.name) << a.name << a.suffix << QSize(a.width, a.height);
    }
    void eachDecodesAtItsSize()
    {
        QFETCH(QString, name);
        QFETCH(QString, suffix);
        QFETCH(QSize, size);
        const QString path = QStringLiteral(":/assets/%1.%2").arg(name, suffix);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        // The file is first read directly, apart from tk::pictures, so a failure here points at
        // the resource and a later one at the picture store.
        QImageReader reader(path);
        QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
        QCOMPARE(reader.size(), size);
        const tk::Picture pic = tk::pictures::get(name);
        QVERIFY(pic && !pic->pixmap.isNull());
        QCOMPARE(pic->pixmap.size(), size);
        QCOMPARE(pic->name, name);
        if (suffix == QLatin1String("ico") || suffix == QLatin1String("cur")) {
            // One entry, of an icon (1) or a cursor (2), whose directory gives the same size.
            const QByteArray bytes = resourceBytes(path);
            // The header takes 6 bytes and one directory entry 16, so anything past 22 is image
            // data. This check also makes the fixed offsets below valid.
            QVERIFY(bytes.size() > 22);
            QCOMPARE(word(bytes, 0), quint16(0));
            QCOMPARE(word(bytes, 2), quint16(suffix == QLatin1String("ico") ? 1 : 2));
            QCOMPARE(word(bytes, 4), quint16(1));
            // The directory keeps width and height in one byte each. The cast keeps values from
            // 128 up from turning negative where char is signed.
            QCOMPARE(QSize(quint8(bytes[6]), quint8(bytes[7])), size);
        }
    }

    // The .ico and .cur pictures are listed by hand, so a new icon in kAssets is not tested here
    // until its name is added.
    void iconsHaveSeeThroughCorners_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* n : {"ProgramIcon", "PointerCursor", "FoodIcon", "DrinkIcon", "DrugsIcon", "PlayIcon",
                              "ProfileIcon", "CreditsIcon", "NoneIcon", "ClipIcon"})
            QTest::newRow(n) << n;
    }
    void iconsHaveSeeThroughCorners()
    {
        QFETCH(QString, name);
        const QImage img = imageOf(name);
        QVERIFY(img.hasAlphaChannel());
        const int r = img.width() - 1, b = img.height() - 1;
        // The arrow (the pointer, and the program icon that shows it) has its tip in the top-left corner.
        const bool arrow = name == QLatin1String("PointerCursor") || name == QLatin1String("ProgramIcon");
        if (arrow)
            QVERIFY(qAlpha(img.pixel(0, 0)) > 128);
        // The arrow pictures skip only the top-left corner, which was checked above for the
        // opposite; their other three corners must be fully see-through too.
        for (const QPoint corner : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)})
            if (!arrow || corner != QPoint(0, 0))
                QVERIFY2(qAlpha(img.pixel(corner)) == 0,
                         qPrintable(QStringLiteral("corner %1,%2").arg(corner.x()).arg(corner.y())));
        // ... and something solid to see.
        int solid = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                solid += qAlpha(img.pixel(x, y)) == 255;
        // More than a twentieth must be fully opaque: at least 52 of the 1024 pixels at 32 x 32,
        // and 126 of 2500 at 50 x 50.
        QVERIFY2(solid > img.width() * img.height() / 20, qPrintable(QString::number(solid)));
    }

    void pointerHotSpotIsItsTip()
    {
        const QByteArray bytes = resourceBytes(QStringLiteral(":/assets/PointerCursor.cur"));
        QVERIFY(bytes.size() > 22);
        // The type must be checked before the hot spot, because an icon file uses the same two
        // fields at 10 and 12 for other values.
        QCOMPARE(word(bytes, 2), quint16(2)); // a cursor file
        QCOMPARE(word(bytes, 10), quint16(0)); // hot spot x
        QCOMPARE(word(bytes, 12), quint16(0)); // hot spot y
        const QCursor c = tk::pictures::cursor(QStringLiteral("PointerCursor"));
        // A bitmap shape shows that the cursor was built from the picture and is not one of Qt's
        // standard shapes.
        QCOMPARE(c.shape(), Qt::BitmapCursor);
        QCOMPARE(c.hotSpot(), QPoint(0, 0));
        QCOMPARE(c.pixmap().size(), QSize(32, 32));
        // The arrow's tip lies on the hot spot, not the see-through ground around it.
        QVERIFY(qAlpha(imageOf(QStringLiteral("PointerCursor")).pixel(0, 0)) > 128);
    }

    void petFramesTellApart()
    {
        QList<QImage> female, male;
        for (int k = 1; k <= 6; ++k) {
            female << imageOf(QStringLiteral("FemaleFrame%1").arg(k));
            male << imageOf(QStringLiteral("MaleFrame%1").arg(k));
        }
        // This comes to 100 pixels of a 100 x 100 frame.
        const int enough = 100 * 100 / 100; // at least 1% of the picture
        for (int i = 0; i < 6; ++i) {
            // Starting at i + 1 compares each pair once and never a frame with itself, which would
            // differ in 0 pixels and fail.
            for (int j = i + 1; j < 6; ++j) {
                QVERIFY2(plainlyDifferentPixels(female[i], female[j]) >= enough,
                         qPrintable(QStringLiteral("FemaleFrame%1 and %2").arg(i + 1).arg(j + 1)));
                QVERIFY2(plainlyDifferentPixels(male[i], male[j]) >= enough,
                         qPrintable(QStringLiteral("MaleFrame%1 and %2").arg(i + 1).arg(j + 1)));
            }
            // Here j starts at 0, since frames of the same number are also two different pictures
            // across the two sets.
            for (int j = 0; j < 6; ++j)
                QVERIFY2(plainlyDifferentPixels(female[i], male[j]) >= enough,
                         qPrintable(QStringLiteral("FemaleFrame%1 and MaleFrame%2").arg(i + 1).arg(j + 1)));
        }
    }

    void eachDecodedOnce()
    {
        const QStringList names = tk::pictures::names();
        QList<tk::Picture> first;
        // Fetching every picture first brings the count to 30 even when this test is run alone.
        for (const QString& n : names)
            first << tk::pictures::get(n);
        QCOMPARE(tk::pictures::decodeCount(), 30); // over the whole run so far, each once

        for (int round = 0; round < 3; ++round)
            for (int i = 0; i < names.size(); ++i)
                QVERIFY(tk::pictures::get(names[i]) == first[i]); // the very same object
        for (const QString& n : names) {
            const tk::Picture copy = tk::pictures::separateCopy(n);
            QVERIFY(copy != tk::pictures::get(n));
            // A QPixmap copy keeps its cache key while it shares the pixel data, so equal keys
            // show that the separate object did not cost a second decode.
            QCOMPARE(copy->pixmap.cacheKey(), tk::pictures::get(n)->pixmap.cacheKey()); // the same pixels
            tk::pictures::icon(n);
        }
        tk::pictures::cursor(QStringLiteral("PointerCursor"));
        QCOMPARE(tk::pictures::decodeCount(), 30);

        // A game from the start, with every window loaded and unloaded on
        // the way, decodes nothing anew.
        {
            // The inner block destroys the harness before the last count, so its teardown is
            // covered as well.
            test::Harness h;
            QVERIFY(h.playToGame());
            // This is a minute of virtual time, with no needs met on the way.
            h.advance(60000); // to the game-over window
            QVERIFY(tk::forms::byName(QStringLiteral("frmDie"))->isLoaded());
        }
        QCOMPARE(tk::pictures::decodeCount(), 30);
        // The count alone would not show a replaced object, so the handles from the start are
        // compared once more.
        for (int i = 0; i < names.size(); ++i)
            QVERIFY(tk::pictures::get(names[i]) == first[i]);
    }
};

// The macro's main() clears the pictures while the QApplication still exists, which pixmaps need.
DRUBLEWICK_TEST_MAIN(TestAssets)
#include "tst_assets.moc"
