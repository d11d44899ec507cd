// Draws all of the game's pictures from code and writes them as files.
//
//   drawassets <outdir>            write the 30 pictures into <outdir>
//   drawassets --sheet <file.png>  one overview image of all of them, for review
//   drawassets --verify <dir>      read the files back and check them
//
// Everything is vector drawing with QPainter plus a few per-pixel textures
// from a fixed-seed generator, and no fonts are used for the art, so the
// output is the same on every run.
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numbers>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;

// ---------------------------------------------------------------- helpers

// A tiny PCG-style generator: std:: distributions differ between standard
// libraries, and the pictures must not.
class Rng {
public:
    // Spreads small seeds such as 3, 5 and 8 over the whole 64-bit state. Unsigned arithmetic
    // wraps modulo 2^64, which C++ defines, so the state sequence depends on the seed alone.
    explicit Rng(std::uint64_t seed) : m_state(seed * 2862933555777941757ULL + 3037000493ULL) {}
    std::uint32_t next()
    {
        // One linear congruential step. The upper half is returned because the low bits of such a
        // generator have short periods: multiplier and increment are both odd, so bit 0 merely
        // alternates.
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return std::uint32_t(m_state >> 32);
    }
    // Dividing by 2^32 gives a fraction from 0 up to but not including 1. A raw value of 2^31 is
    // 0.5, so uniform(2, 4) would return 3.
    double uniform(double lo, double hi) { return lo + (hi - lo) * (next() / 4294967296.0); }

private:
    std::uint64_t m_state;
};

// Blends the four channels, alpha included, and rounds to the nearest whole value: 0 gives `a`, 1
// gives `b`, and 100 to 200 at 0.25 gives 125. Clamping t keeps each channel between its two ends,
// so QColor gets valid values.
QColor mix(const QColor& a, const QColor& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    auto lerp = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}
// White and black take the alpha of `c`, so these two change the colour and leave its transparency
// alone.
QColor lighten(const QColor& c, double t) { return mix(c, QColor(255, 255, 255, c.alpha()), t); }
QColor darken(const QColor& c, double t) { return mix(c, QColor(0, 0, 0, c.alpha()), t); }
QColor withAlpha(QColor c, int a)
{
    c.setAlpha(std::clamp(a, 0, 255));
    return c;
}

QRectF around(QPointF c, double rx, double ry) { return QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry); }
QRectF around(QPointF c, double r) { return around(c, r, r); }

// An eased step from 0 at edge0 to 1 at edge1, flat at both ends. The edges may be given in
// falling order, which turns the curve round: smoothstep(42, 20, 31) has t = -11 / -22 = 0.5 and
// returns 0.5, while 42 and beyond return 0. Equal edges would divide by zero.
double smoothstep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Distance to the nearest of the four sides, negative outside. In a 300 by 300 area the point
// (290, 150) gives 10.
double edgeDistance(double x, double y, double w, double h) { return std::min({x, y, w - x, h - y}); }

// Angles run anticlockwise from three o'clock, as in QPainterPath::arcTo. The sine is subtracted
// because y grows downwards, so 90 degrees lies straight above `c`. ellipsePath() turns clockwise,
// which is why callers that line an ellipse up with a polar angle pass it the negative angle.
QPointF polar(QPointF c, double r, double degrees)
{
    const double a = degrees * Pi / 180;
    return QPointF(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
}

// Light comes from the upper left everywhere: a bright spot there, the
// colour itself in the middle and a darker rim at the lower right.
QBrush litBrush(const QRectF& box, const QColor& base, double shine = 0.55, double shade = 0.45)
{
    // The gradient's centre is shifted slightly towards the light and its radius is 0.6 of the
    // longer side. For a box 20 by 20 the shift is 1.2 each way and the radius 12: the lower right
    // rim of a disc lies about 11.7 from the centre and is nearly at full shade, while the upper
    // left rim, about 8.3 away, stays lighter.
    const QPointF focal(box.left() + box.width() * 0.34, box.top() + box.height() * 0.3);
    const QPointF centre = box.center() + QPointF(-box.width() * 0.06, -box.height() * 0.06);
    QRadialGradient g(centre, std::max(box.width(), box.height()) * 0.6, focal);
    g.setColorAt(0.0, lighten(base, shine));
    g.setColorAt(0.5, base);
    g.setColorAt(1.0, darken(base, shade));
    return g;
}

// A soft elliptical spot fading to nothing: highlights, blush, shadows.
void glow(QPainter& p, QPointF c, double rx, double ry, const QColor& colour, double degrees = 0,
          double core = 0.0)
{
    // Draws a unit disc under a moved, turned and scaled painter, so a round gradient comes out as
    // an ellipse with radii rx and ry. The save and restore keep transform, pen and brush from
    // reaching the caller, which may go on with its own pen after the call.
    p.save();
    p.translate(c);
    p.rotate(degrees);
    p.scale(rx, ry);
    QRadialGradient g(QPointF(0, 0), 1.0);
    g.setColorAt(0, colour);
    // `core` is the share of the radius that keeps the full colour: with 0.45 the fade starts 45
    // percent of the way out. At 0 the fade starts in the middle.
    if (core > 0)
        g.setColorAt(core, colour);
    g.setColorAt(1, withAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QRectF(-1, -1, 2, 2));
    p.restore();
}

// The ellipse is built at the origin and then mapped. QTransform applies the call made last first,
// so the shape is turned about its own centre and then moved to `c`. Positive degrees turn it
// clockwise on the screen.
QPainterPath ellipsePath(QPointF c, double rx, double ry, double degrees = 0)
{
    QPainterPath e;
    e.addEllipse(QPointF(0, 0), rx, ry);
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(degrees);
    return t.map(e);
}

// Turns a centre line into the closed outline of its stroke. The result can be filled, shifted and
// used as a clip, which a pen stroke cannot; the splash letters and the carved RIP depend on that.
QPainterPath thicken(const QPainterPath& spine, double width, Qt::PenCapStyle cap = Qt::RoundCap,
                     Qt::PenJoinStyle join = Qt::RoundJoin)
{
    QPainterPathStroker s;
    s.setWidth(width);
    s.setCapStyle(cap);
    s.setJoinStyle(join);
    s.setMiterLimit(3);
    return s.createStroke(spine);
}

// A dot in a stroked spine: a tiny segment, so the round caps make a disc.
void addDot(QPainterPath& spine, QPointF c)
{
    spine.moveTo(c);
    spine.lineTo(c + QPointF(0.01, 0));
}

// Moves every edge of a simple polygon inwards by d.
QPolygonF insetPolygon(const QPolygonF& poly, double d)
{
    const int n = int(poly.size());
    // The shoelace sum, twice the signed area. Its sign alone is used: it tells in which direction
    // the points run and so on which side of an edge the inside lies.
    double area = 0;
    for (int i = 0; i < n; ++i) {
        const QPointF a = poly[i], b = poly[(i + 1) % n];
        area += a.x() * b.y() - b.x() * a.y();
    }
    auto offsetEdge = [&](int i, QPointF& origin, QPointF& dir) {
        const QPointF a = poly[i], b = poly[(i + 1) % n];
        dir = b - a;
        const double len = std::hypot(dir.x(), dir.y());
        // Needs a length above zero, so the polygon must not repeat a point in a row.
        dir /= len;
        // Turns the edge's direction by 90 degrees towards the inside. With a positive area an
        // edge running right, (1, 0), gives (0, 1), which is down on the screen.
        const QPointF inward = area < 0 ? QPointF(dir.y(), -dir.x()) : QPointF(-dir.y(), dir.x());
        origin = a + inward * d;
    };
    QPolygonF out;
    // A new corner is the point where the two shifted edges at the old corner cross: o1 + d1 * t
    // lies on the line through o2 along d2, solved for t. Two edges in one straight line would
    // make `cross` 0, so neighbouring edges must not be parallel.
    for (int i = 0; i < n; ++i) {
        QPointF o1, d1, o2, d2;
        offsetEdge((i + n - 1) % n, o1, d1);
        offsetEdge(i, o2, d2);
        const double cross = d1.x() * d2.y() - d1.y() * d2.x();
        const QPointF w = o2 - o1;
        const double t = (w.x() * d2.y() - w.y() * d2.x()) / cross;
        out << o1 + d1 * t;
    }
    return out;
}

// Smooth random field in [0, 1], for mottled and grainy surfaces.
class ValueNoise {
public:
    // Fills a square grid with random values; at() blends between them. The same seed and size
    // give the same field.
    ValueNoise(std::uint64_t seed, int size = 64) : m_size(size), m_values(size_t(size) * size)
    {
        Rng rng(seed);
        for (double& v : m_values)
            v = rng.uniform(0, 1);
    }
    double at(double x, double y) const
    {
        // floor rather than a plain cast, so that negative coordinates also round down and the
        // fractions below stay between 0 and 1.
        const double fx = std::floor(x), fy = std::floor(y);
        const int ix = int(fx), iy = int(fy);
        // Easing the fractions makes the field level out at the grid points. With plain linear
        // blending the grid lines would show as creases.
        const double tx = smoothstep(0, 1, x - fx), ty = smoothstep(0, 1, y - fy);
        const double a = value(ix, iy), b = value(ix + 1, iy);
        const double c = value(ix, iy + 1), d = value(ix + 1, iy + 1);
        // Blends along x on the upper and the lower row, then between the two results along y.
        return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
    }
    // Adds three readings of the same grid at 1, 2.1 and 4.3 times the detail. The weights 0.55,
    // 0.3 and 0.15 add up to 1, so the sum stays in the range of at(). The offsets read the finer
    // layers from other parts of the grid, so that the layers do not line up at the origin.
    double octaves(double x, double y, double scale) const
    {
        return 0.55 * at(x / scale, y / scale) + 0.3 * at(x / scale * 2.1 + 17, y / scale * 2.1 + 5)
            + 0.15 * at(x / scale * 4.3 + 31, y / scale * 4.3 + 11);
    }

private:
    double value(int x, int y) const
    {
        // The remainder in C++ takes the sign of x: -1 % 64 is -1. Adding the size and taking the
        // remainder again gives 63, so the grid repeats without a seam in both directions.
        const int wx = ((x % m_size) + m_size) % m_size, wy = ((y % m_size) + m_size) % m_size;
        return m_values[size_t(wy) * m_size + wx];
    }
    int m_size;
    std::vector<double> m_values;
};

// ---------------------------------------------------------------- lettering

// Letters are centre lines stroked thick with round ends: soft, bubbly
// shapes that need no font on the machine that builds the art.
struct LetterSpine {
    QPainterPath path;
    // Measured between centre lines, without the thickness of the stroke. It stays 0 for letters
    // made of a single stem: l, i and I.
    double width = 0;
};

// Builds a letter on the baseline y = 0 with its left stem at x = 0; up is negative y. `asc` is
// the height of tall letters, `xh` that of small ones, and `k` scales the widths. A character
// without a case gives an empty path of width 0, so it would leave just a gap in the word.
LetterSpine letterSpine(char ch, double asc, double xh, double k)
{
    LetterSpine g;
    QPainterPath& p = g.path;
    switch (ch) {
    case 'D': {
        const double w = 0.68 * asc * k, flat = 0.3 * w;
        p.moveTo(0, 0);
        p.lineTo(0, -asc);
        p.lineTo(flat, -asc);
        // The box is centred on x = `flat`, so the half turn starts where the top line ended,
        // reaches x = w at half height and comes back to (flat, 0). A negative sweep is clockwise.
        p.arcTo(QRectF(flat - (w - flat), -asc, 2 * (w - flat), asc), 90, -180);
        p.closeSubpath();
        g.width = w;
        break;
    }
    case 'r': {
        const double w = 0.56 * xh * k;
        p.moveTo(0, 0);
        p.lineTo(0, -xh);
        // The shoulder leaves the stem at about half height as a stroke of its own, so its round
        // end is hidden in the stem.
        p.moveTo(0, -0.48 * xh);
        p.cubicTo(0.12 * w, -0.95 * xh, 0.5 * w, -1.03 * xh, w, -0.9 * xh);
        g.width = w;
        break;
    }
    case 'u': {
        const double w = 0.78 * xh * k, r = w / 2;
        p.moveTo(0, -xh);
        p.lineTo(0, -r);
        // Starts at the left middle of the box, angle 180, and runs anticlockwise through the
        // bottom at y = 0 to the right side. The right stem is then added as a separate stroke
        // down to the baseline.
        p.arcTo(QRectF(0, -2 * r, w, 2 * r), 180, 180);
        p.lineTo(w, -xh);
        p.moveTo(w, -xh);
        p.lineTo(w, 0);
        g.width = w;
        break;
    }
    case 'b': {
        const double w = 0.84 * xh * k;
        p.moveTo(0, -asc);
        p.lineTo(0, 0);
        p.addEllipse(QRectF(0, -xh, w, xh));
        g.width = w;
        break;
    }
    case 'l':
        p.moveTo(0, -asc);
        p.lineTo(0, 0);
        break;
    case 'e': {
        const double w = 0.86 * xh * k;
        const QRectF box(0, -xh, w, xh);
        p.moveTo(0, -xh / 2);
        p.lineTo(w, -xh / 2);
        // Angle 0 is the right middle of the box, where the bar has just ended, so no joining line
        // appears. The sweep of 292 degrees stops short of the bar and leaves an opening of 68
        // degrees at the lower right.
        p.arcTo(box, 0, 292);
        g.width = w;
        break;
    }
    case 'w': {
        const double w = 1.04 * xh * k;
        p.moveTo(0, -xh);
        p.lineTo(0.23 * w, 0);
        p.lineTo(0.5 * w, -0.7 * xh);
        p.lineTo(0.77 * w, 0);
        p.lineTo(w, -xh);
        g.width = w;
        break;
    }
    case 'i':
        p.moveTo(0, -xh);
        p.lineTo(0, 0);
        // With asc 33 and xh 22 the dot lies at -22 - 4.62 - 4.2 = -30.82: clear of the stem and a
        // little below the tops of the tall letters.
        addDot(p, QPointF(0, -xh - 0.42 * (asc - xh) - 4.2));
        break;
    case 'c': {
        const double w = 0.84 * xh * k;
        const QRectF box(0, -xh, w, xh);
        p.arcMoveTo(box, 48);
        // Runs from 48 to 48 + 264 = 312 degrees, which leaves an opening of 96 degrees centred on
        // the right.
        p.arcTo(box, 48, 264);
        g.width = w;
        break;
    }
    case 'k': {
        const double w = 0.7 * xh * k;
        p.moveTo(0, -asc);
        p.lineTo(0, 0);
        p.moveTo(w, -xh);
        p.lineTo(0.04 * w, -0.38 * xh);
        // The leg starts on the arm drawn before it: at 0.36 * w the arm has risen a third of its
        // way, to about 0.59 * xh.
        p.moveTo(0.36 * w, -0.58 * xh);
        p.lineTo(w, 0);
        g.width = w;
        break;
    }
    // Capitals with small serifs for the engraving on the gravestone.
    case 'R':
    case 'P': {
        // P and R share the stem, the bowl and the serifs. The bowl takes the upper 0.52 of the
        // height, and its box is centred on `flat` in the same way as for the D.
        const double w = 0.58 * asc * k, bowl = 0.52 * asc, flat = 0.45 * w;
        p.moveTo(0, 0);
        p.lineTo(0, -asc);
        p.lineTo(flat, -asc);
        p.arcTo(QRectF(flat - (w - flat), -asc, 2 * (w - flat), bowl), 90, -180);
        p.lineTo(0, -asc + bowl);
        // The R adds a leg from the underside of the bowl to the baseline, with a foot of its own.
        if (ch == 'R') {
            p.moveTo(flat * 0.9, -asc + bowl);
            p.lineTo(w, 0);
            p.moveTo(w - 0.2 * w, 0);
            p.lineTo(w + 0.2 * w, 0);
        }
        p.moveTo(-0.22 * w, 0);
        p.lineTo(0.22 * w, 0);
        p.moveTo(-0.22 * w, -asc);
        p.lineTo(0, -asc);
        g.width = w;
        break;
    }
    case 'I': {
        // The stem stands at x = 0, so the serifs reach to the left of the letter's origin and the
        // width stays 0. The gap passed to wordSpine() has to leave room for them.
        const double s = 0.13 * asc;
        p.moveTo(0, 0);
        p.lineTo(0, -asc);
        p.moveTo(-s, 0);
        p.lineTo(s, 0);
        p.moveTo(-s, -asc);
        p.lineTo(s, -asc);
        break;
    }
    default:
        break;
    }
    return g;
}

// The spine of a word with its left edge at x=0 and baseline at y=0.
LetterSpine wordSpine(const char* word, double asc, double xh, double k, double advanceGap)
{
    LetterSpine out;
    double x = 0;
    for (const char* c = word; *c; ++c) {
        const LetterSpine g = letterSpine(*c, asc, xh, k);
        out.path.addPath(g.path.translated(x, 0));
        // The gap after the last letter is left out, so that callers can centre the word by its
        // width. Since letter widths run between centre lines, the gap has to include the stroke:
        // the splash passes 7.2 + 2.6, which leaves 2.6 between two upright strokes.
        out.width = x + g.width;
        x += g.width + advanceGap;
    }
    return out;
}

// ---------------------------------------------------------------- splash

void drawSplash(QPainter& p)
{
    const QRectF all(0, 0, 300, 100);
    QLinearGradient sky(0, 0, 0, 100);
    sky.setColorAt(0, QColor(176, 224, 250));
    sky.setColorAt(1, QColor(138, 200, 242));
    p.fillRect(all, sky);

    // Bubbles of lighter blue; the fixed seed keeps them in place.
    Rng rng(11);
    for (int i = 0; i < 60; ++i) {
        // Squaring u favours small bubbles: 0.5 gives a radius of 2.5 + 17 * 0.25 = 6.75, and the
        // largest stay below 19.5.
        const double u = rng.uniform(0, 1);
        const double r = 2.5 + 17 * u * u;
        // Centres may lie up to 8 pixels outside the picture, so that bubbles are also cut by its
        // edges.
        const QPointF c(rng.uniform(-8, 308), rng.uniform(-8, 108));
        const double strength = rng.uniform(0.6, 1.0);
        // The fill grows denser from the middle to the rim, which makes the disc look like a thin
        // shell.
        QRadialGradient body(c, r);
        body.setColorAt(0.0, QColor(215, 240, 255, int(40 * strength)));
        body.setColorAt(0.8, QColor(225, 245, 255, int(95 * strength)));
        body.setColorAt(1.0, QColor(240, 250, 255, int(150 * strength)));
        p.setPen(QPen(QColor(255, 255, 255, int(150 * strength)), std::max(0.7, r * 0.06)));
        p.setBrush(body);
        p.drawEllipse(around(c, r));
        glow(p, c + QPointF(-0.42 * r, -0.45 * r), 0.32 * r, 0.2 * r, QColor(255, 255, 255, int(200 * strength)),
             -35);
    }

    // The name: ascenders and outline fill the band y 26..72.
    const double asc = 33, xh = 22, stroke = 7.2, outline = 2.3;
    const LetterSpine word = wordSpine("Drublewick", asc, xh, 1.22, stroke + 2.6);
    // Places the word by its outline: 27 + 2.3 + 3.6 + 33 = 65.9. The outline then reaches from y
    // 27 at the top of the tall letters to 65.9 + 3.6 + 2.3 = 71.8 below the baseline.
    const double baseline = 27 + outline + stroke / 2 + asc;
    const QPainterPath spine = word.path.translated((300 - word.width) / 2, baseline);
    // Both outlines come from one spine and differ in width alone, 11.8 against 7.2, so an even
    // border of 2.3 remains around the letters.
    const QPainterPath outer = thicken(spine, stroke + 2 * outline);
    const QPainterPath body = thicken(spine, stroke);

    p.setPen(Qt::NoPen);
    // Painted from back to front: a soft shadow, the dark outline, then the letter bodies on top.
    p.fillPath(outer.translated(1.2, 1.5), QColor(20, 60, 110, 90));
    p.fillPath(outer, QColor(18, 62, 26));
    QLinearGradient green(0, baseline - asc - stroke / 2, 0, baseline + stroke / 2);
    green.setColorAt(0.0, QColor(196, 247, 118));
    green.setColorAt(0.45, QColor(98, 208, 62));
    green.setColorAt(1.0, QColor(32, 134, 44));
    // Shade on the lower right of every stroke and a shine along it make the
    // letters look like soft tubes.
    p.fillPath(body, QColor(26, 104, 34));
    p.save();
    // The clip is the body in its own place, while the green copy is shifted up and left. So the
    // darker green filled before stays visible as a strip along the lower right of the strokes.
    p.setClipPath(body);
    p.fillPath(body.translated(-0.9, -1.1), green);
    p.setPen(QPen(QColor(255, 255, 255, 150), stroke * 0.28, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(spine.translated(-1.0, -1.3));
    p.restore();
}

// ---------------------------------------------------------------- pointer

// The arrow's outline; its tip covers the top-left pixel.
QPolygonF arrowOutline()
{
    // The point starts 0.7 above the picture, so that the top-left pixel is well covered: verify()
    // asks for an alpha of at least 128 there.
    return QPolygonF({QPointF(0, -0.7), QPointF(0, 24.5), QPointF(5.7, 19.4), QPointF(9.7, 28.7), QPointF(13.7, 27.0),
                      QPointF(9.8, 17.9), QPointF(17.4, 17.9)});
}

void drawArrow(QPainter& p)
{
    // Serves the program icon as well as the pointer. The lowest point of the arrow is at y 28.7
    // and its shadow 1.3 lower, at 30, so both fit the 32-pixel picture.
    const QPolygonF outer = arrowOutline();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 0, 20, 70));
    p.drawPolygon(outer.translated(1.3, 1.3));
    p.setBrush(QColor(206, 18, 42));
    p.drawPolygon(outer);
    // Painted over the red shape, so what shows of the red is a border 1.45 wide. The outline has
    // no repeated point and no straight corner, as insetPolygon() requires.
    const QPolygonF inner = insetPolygon(outer, 1.45);
    QLinearGradient pink(2, 2, 12, 26);
    pink.setColorAt(0, QColor(255, 206, 230));
    pink.setColorAt(0.5, QColor(255, 150, 200));
    pink.setColorAt(1, QColor(236, 96, 160));
    p.setBrush(pink);
    p.drawPolygon(inner);
    // A glint along the left edge for a bit of relief.
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2.6, 6.0), QPointF(2.6, 16.5));
}

// ---------------------------------------------------------------- pebbled grounds

struct Pebble {
    QPointF c;
    // rx and ry are radii in pixels and the angle is in degrees. tone and hue run from -1 to 1: a
    // negative tone darkens the stone, a positive one lightens it.
    double rx, ry, angle, tone, hue;
    double lump[4]; // strength and phase of two bumps, so no two stones match
};

// A rounded stone: an ellipse with gentle bumps on its outline.
QPainterPath pebblePath(const Pebble& s)
{
    QPolygonF outline;
    for (int i = 0; i < 28; ++i) {
        const double a = 2 * Pi * i / 28;
        // Scales the radius by two waves around the stone, one with two crests and one with three.
        // pebbleBorder() draws strengths of up to 0.07 and 0.05, so k stays between 0.88 and 1.12
        // and the outline cannot cross itself.
        const double k = 1 + s.lump[0] * std::cos(2 * a + s.lump[1]) + s.lump[2] * std::cos(3 * a + s.lump[3]);
        outline << QPointF(s.rx * k * std::cos(a), s.ry * k * std::sin(a));
    }
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    QTransform t;
    t.translate(s.c.x(), s.c.y());
    t.rotate(s.angle);
    return t.map(path);
}

// Throws stones at random and keeps those that fall in the border and clear the ones already kept.
// A try draws all its twelve random values before the first test. Changing a test therefore leaves
// the later tries with the same values, while a draw added or left out here would rearrange the
// whole border.
std::vector<Pebble> pebbleBorder(double w, double h)
{
    std::vector<Pebble> out;
    Rng rng(2024);
    const double reach = 29;
    for (int tries = 0; tries < 60000; ++tries) {
        // Centres up to 6 pixels outside are allowed, so that the picture's edge cuts through
        // stones instead of leaving a bare rim.
        const QPointF c(rng.uniform(-6, w + 6), rng.uniform(-6, h + 6));
        const double keep = rng.uniform(0, 1);
        const double size = rng.uniform(3.4, 7.4);
        const double aspect = rng.uniform(0.6, 0.95);
        const double angle = rng.uniform(0, 180);
        const double tone = rng.uniform(-1, 1);
        const double hue = rng.uniform(-1, 1);
        const double lump[4] = {rng.uniform(0, 0.07), rng.uniform(0, 2 * Pi), rng.uniform(0, 0.05),
                                rng.uniform(0, 2 * Pi)};
        const double d = edgeDistance(c.x(), c.y(), w, h);
        // The chance of staying is 1 up to 17 pixels from the edge and falls to 0 at 29, so the
        // border thins out inwards. At 23 pixels it is a half.
        if (d > reach || keep > smoothstep(reach, 17, d))
            continue;
        const double r = size * (d > 14 ? 0.85 : 1.0);
        const bool free = std::none_of(out.begin(), out.end(), [&](const Pebble& q) {
            const double qr = std::max(q.rx, q.ry);
            const double qa = (q.rx + q.ry) / 2;
            // Compares the distance of the centres with the two mean radii, shrunk by 0.92 so that
            // stones may nearly touch, plus a bit for a long kept stone. A new stone with radius 6
            // and aspect 0.8 has a mean of 5.4; against radii 5 and 4 the limit is (5.4 + 4.5) *
            // 0.92 + 0.4 * 0.5 = 9.3.
            return std::hypot(q.c.x() - c.x(), q.c.y() - c.y()) < (r * (1 + aspect) / 2 + qa) * 0.92 + 0.4 * (qr - qa);
        });
        if (free)
            out.push_back({c, r, r * aspect, angle, tone, hue, {lump[0], lump[1], lump[2], lump[3]}});
    }
    return out;
}

// A smooth middle for text and buttons, framed by shaded pebbles in dark
// grout. Only the colour changes between the four grounds.
void drawPebbledGround(QPainter& p, const QColor& base)
{
    const int w = 300, h = 300;
    QImage grout(w, h, QImage::Format_RGB32);
    // The seeds are fixed here and in pebbleBorder(), so the grounds share grain and stones and
    // differ in colour alone.
    Rng grain(77);
    const QColor deep = darken(base, 0.5);
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(grout.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Half a pixel is added to measure from the pixel's centre, which makes opposite sides
            // come out alike.
            const double d = edgeDistance(x + 0.5, y + 0.5, w, h);
            // From 42 pixels inwards t is 0 and the pixel gets the base colour unchanged. The
            // middle must stay exact, because verify() compares it with the ground of the bubble
            // picture.
            const double t = smoothstep(42, 20, d);
            // Drawn for each pixel, also where it is not used, so the grain does not depend on the
            // shape of the border.
            const double jitter = grain.uniform(-1, 1);
            line[x] = t > 0 ? mix(base, deep, t * (0.9 + 0.1 * jitter)).rgb() : base.rgb();
        }
    }
    p.drawImage(0, 0, grout);

    float baseHue = 0, baseSat = 0, baseVal = 0;
    base.getHsvF(&baseHue, &baseSat, &baseVal);
    for (const Pebble& s : pebbleBorder(w, h)) {
        QColor tone = s.tone > 0 ? lighten(base, 0.28 * s.tone) : darken(base, -0.3 * s.tone);
        // A near grey has no hue worth turning. The grey ground (142, 142, 144) has a saturation
        // of 2 / 144 = 0.014 and skips this step, so its stones differ in lightness alone.
        if (baseSat > 0.05) {
            float th = 0, ts = 0, tv = 0;
            tone.getHsvF(&th, &ts, &tv);
            // Hue is a circle from 0 to 1. Adding 1 before the remainder keeps it from going
            // negative: 0.01 - 0.025 + 1 gives 0.985.
            th = float(std::fmod(th + 0.025 * s.hue + 1.0, 1.0));
            tone = QColor::fromHsvF(th, ts, tv);
        }
        const QPainterPath stone = pebblePath(s);
        p.setPen(Qt::NoPen);
        // A stone's shadow is painted just before the stone, so it can also fall on neighbours
        // painted earlier.
        p.fillPath(stone.translated(0.9, 1.3), QColor(0, 0, 0, 100));
        const double r = (s.rx + s.ry) / 2;
        p.fillPath(stone, litBrush(around(s.c, r * 1.1), tone, 0.3, 0.5));
        glow(p, s.c + QPointF(-0.3 * r, -0.36 * r), 0.45 * r, 0.3 * r, QColor(255, 255, 255, 70), -30);
    }
}

// ---------------------------------------------------------------- profile ground

void drawProfileGround(QPainter& p)
{
    const int w = 300, h = 300;
    const QColor olive(124, 128, 56);
    const QColor dark = darken(olive, 0.25), light = lighten(olive, 0.18);
    const ValueNoise noise(5);
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double d = edgeDistance(x + 0.5, y + 0.5, w, h);
            // The mottling is at full strength up to 26 pixels from the edge and gone from 36 on.
            const double border = smoothstep(36, 26, d);
            // Leaves the middle in one flat olive and saves the three noise readings there.
            if (border <= 0) {
                line[x] = olive.rgb();
                continue;
            }
            const double m = noise.octaves(x, y, 11.0);
            // A sum of several layers seldom comes near 0 or 1. Stretching 0.2 to 0.8 over the
            // whole range brings the darkest and lightest tones into use.
            const QColor mottled = mix(dark, light, smoothstep(0.2, 0.8, m));
            line[x] = mix(olive, mottled, border).rgb();
        }
    }
    p.drawImage(0, 0, img);

    // A soft sunken edge where the mottled frame meets the plain middle.
    const QRectF inner(31, 31, w - 62, h - 62);
    p.setBrush(Qt::NoBrush);
    // The rectangle lies 31 pixels in, halfway through the blend from 26 to 36, and so covers the
    // change. A dark line with a light one 1.4 pixels further inside gives the sunken look.
    p.setPen(QPen(withAlpha(darken(olive, 0.55), 150), 1.4));
    p.drawRoundedRect(inner, 9, 9);
    p.setPen(QPen(withAlpha(lighten(olive, 0.4), 110), 1.0));
    p.drawRoundedRect(inner.adjusted(1.4, 1.4, -1.4, -1.4), 8, 8);
}

// ---------------------------------------------------------------- gravestone

void drawSmallFlower(QPainter& p, QPointF head, QPointF root)
{
    const QColor leaf(70, 150, 60);
    QPainterPath stem;
    stem.moveTo(root);
    // The two control points lean to opposite sides, which bends the stem into a slight S.
    stem.cubicTo(root + QPointF(-3, -8), head + QPointF(3, 8), head);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(darken(leaf, 0.2), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem);
    for (int side : {-1, 1}) {
        // The left leaf sits 9.5 above the root and the right one 5.5, so they are not level.
        const QPointF at = root + QPointF(side * 4.2, -7.5 + side * 2);
        p.setPen(QPen(darken(leaf, 0.45), 0.6));
        p.setBrush(litBrush(around(at, 4.5), leaf));
        p.drawPath(ellipsePath(at, 4.6, 1.9, side * -35));
    }
    p.setPen(QPen(QColor(150, 140, 160), 0.6));
    for (int i = 0; i < 8; ++i) {
        const double a = i * 45 + 10;
        const QPointF c = polar(head, 4.6, a);
        p.setBrush(litBrush(around(c, 3.6), QColor(246, 244, 252), 0.6, 0.25));
        // The negative angle points the petal's long axis away from the head. The flower's middle
        // is drawn last and covers the inner ends.
        p.drawPath(ellipsePath(c, 3.8, 1.9, -a));
    }
    p.setPen(QPen(QColor(160, 100, 10), 0.6));
    p.setBrush(litBrush(around(head, 2.6), QColor(250, 200, 40)));
    p.drawEllipse(around(head, 2.5));
}

// Painted from back to front: red ground, the side of the stone, its face with grain, moss, rim
// and crack, the letters, then the earth over the foot of the stone, and the flower last. Moving a
// step changes what covers what.
void drawGrave(QPainter& p)
{
    QRadialGradient ground(QPointF(156, 140), 230);
    ground.setColorAt(0, QColor(128, 26, 32));
    ground.setColorAt(0.6, QColor(92, 14, 20));
    ground.setColorAt(1, QColor(56, 6, 10));
    p.fillRect(QRectF(0, 0, 300, 300), ground);

    // The stone, centred on the name box (x 80..233), top below the text band.
    const double left = 68, right = 245, top = 80, arch = 42, bottom = 232;
    QPainterPath stone;
    stone.moveTo(left, bottom);
    stone.lineTo(left, top + arch);
    // The box is twice the arch high, so its middle lies at y 80 + 42 = 122, where the left side
    // ended. The clockwise half turn passes the top at y 80 and ends above the right side.
    stone.arcTo(QRectF(left, top, right - left, 2 * arch), 180, -180);
    stone.lineTo(right, bottom);
    stone.closeSubpath();

    p.setPen(Qt::NoPen);
    // Its thickness: the outline swept back towards the upper right.
    const QPointF depth(6.5, -3.5);
    // Copies of the outline go from the farthest to the nearest, so the nearer ones cover the
    // farther. The whole way is about 7.4 pixels, so the twelve steps of some 0.6 leave no visible
    // gaps.
    for (int i = 12; i >= 1; --i)
        p.fillPath(stone.translated(depth * (i / 12.0)), mix(QColor(88, 88, 96), QColor(70, 70, 78), i / 12.0));

    QLinearGradient face(left, top, right, bottom);
    face.setColorAt(0, QColor(186, 186, 192));
    face.setColorAt(0.55, QColor(156, 156, 163));
    face.setColorAt(1, QColor(118, 118, 126));
    p.fillPath(stone, face);

    p.save();
    // Grain, moss, rim and crack are clipped to the stone, so they may be placed roughly and still
    // end at its edge.
    p.setClipPath(stone);
    // Granite grain, kept off the plain area where the name is written.
    const QRectF nameBox(76, 116, 162, 58);
    Rng rng(31);
    for (int i = 0; i < 900; ++i) {
        const QPointF c(rng.uniform(left, right), rng.uniform(top, bottom));
        const double r = rng.uniform(0.35, 0.9);
        const bool darkSpeck = rng.next() & 1;
        const int a = int(rng.uniform(25, 70));
        // dx and dy are 0 while the speck lies within the box's span and otherwise the distance to
        // its nearer side; together they give the distance to the box. The chance of staying is 0
        // up to 2 pixels away, a half at 12 and 1 from 22 on.
        const double dx = std::max({nameBox.left() - c.x(), c.x() - nameBox.right(), 0.0});
        const double dy = std::max({nameBox.top() - c.y(), c.y() - nameBox.bottom(), 0.0});
        if (rng.uniform(0, 1) > smoothstep(2, 22, std::hypot(dx, dy)))
            continue;
        p.setBrush(darkSpeck ? QColor(60, 60, 70, a) : QColor(235, 235, 240, a));
        p.drawEllipse(around(c, r));
    }
    // Moss creeping up from the earth at the lower corners.
    Rng moss(8);
    for (int i = 0; i < 40; ++i) {
        // Alternates between the two corners, so each gets 20 of the 40 patches.
        const bool leftSide = i % 2 == 0;
        const QPointF c(leftSide ? moss.uniform(left, left + 26) : moss.uniform(right - 22, right),
                        moss.uniform(bottom - 30, bottom));
        glow(p, c, moss.uniform(2, 5), moss.uniform(1.5, 3.5), QColor(84, 110, 58, int(moss.uniform(25, 60))));
    }
    // Bevelled rim: bright on the lit side, dark on the other.
    QLinearGradient rim(left, top, right, bottom);
    rim.setColorAt(0, QColor(255, 255, 255, 150));
    // The two middle stops lie close together, so the rim changes from light to dark almost at
    // once, along the line through the middle of the stone.
    rim.setColorAt(0.5, QColor(255, 255, 255, 20));
    rim.setColorAt(0.51, QColor(0, 0, 0, 20));
    rim.setColorAt(1, QColor(0, 0, 0, 120));
    p.setBrush(Qt::NoBrush);
    // The pen is centred on the outline and the clip cuts off its outer half, so 2.5 of the 5
    // pixels remain.
    p.setPen(QPen(QBrush(rim), 5));
    p.drawPath(stone);
    // A fine crack low on the left, well away from the name.
    QPainterPath crack;
    crack.moveTo(left, 186);
    crack.lineTo(left + 7, 191);
    crack.lineTo(left + 10, 189);
    crack.lineTo(left + 17, 197);
    crack.lineTo(left + 22, 198);
    p.setPen(QPen(QColor(60, 60, 66, 170), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(crack);
    p.setPen(QPen(QColor(230, 230, 235, 110), 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(crack.translated(0.6, 0.8));
    p.restore();

    // RIP cut into the stone under the arch.
    const double cap = 24, stroke = 4.4;
    // The letters are all capitals, so the same height serves as `asc` and `xh`. The gap of 15 is
    // wide enough for the serifs of the I, which add nothing to its width.
    const LetterSpine rip = wordSpine("RIP", cap, cap, 1.0, 15);
    // 156.5 is the middle of the stone, (68 + 245) / 2. The baseline at 90 + 24 = 114 keeps the
    // letters under the arch and above the name box, which starts at 116.
    const QPainterPath spine = rip.path.translated(156.5 - rip.width / 2, 90 + cap);
    // Flat ends and sharp corners make the letters look chiselled, unlike the round ones of the
    // splash.
    const QPainterPath cut = thicken(spine, stroke, Qt::FlatCap, Qt::MiterJoin);
    // A light copy peeping out at the lower right stands for the lit far edge of the cut. Then a
    // paler floor, shifted the same way and clipped to the letters, leaves a dark strip at the
    // upper left as the shadow inside.
    p.fillPath(cut.translated(0.8, 0.9), QColor(236, 236, 240, 200));
    p.fillPath(cut, QColor(62, 62, 70));
    p.save();
    p.setClipPath(cut);
    p.fillPath(cut.translated(1.1, 1.2), QColor(112, 112, 120));
    p.restore();

    // Brown earth the stone stands in.
    QPainterPath earth;
    earth.moveTo(0, 300);
    for (int x = 0; x <= 300; x += 4) {
        // Two waves of different length make an uneven edge. It stays between 222.1 and 227.9,
        // above the stone's foot at 232, so the stone seems to stand in the earth.
        const double y = 225 + 1.8 * std::sin(x / 13.0) + 1.1 * std::sin(x / 5.3 + 1.0);
        earth.lineTo(x, y);
    }
    earth.lineTo(300, 300);
    earth.closeSubpath();
    // Painted before the soil, which then covers its lower part and leaves a dark band at the foot
    // of the stone.
    glow(p, QPointF(160, 228), 105, 9, QColor(20, 5, 0, 120));
    QLinearGradient soil(0, 222, 0, 300);
    soil.setColorAt(0, QColor(122, 82, 46));
    soil.setColorAt(0.25, QColor(104, 68, 38));
    soil.setColorAt(1, QColor(66, 40, 22));
    p.fillPath(earth, soil);
    p.save();
    p.setClipPath(earth);
    Rng clods(19);
    for (int i = 0; i < 420; ++i) {
        const QPointF c(clods.uniform(0, 300), clods.uniform(220, 300));
        const double r = clods.uniform(0.4, 1.5);
        // One speck in three, on average, is light.
        const bool light = clods.next() % 3 == 0;
        p.setBrush(light ? QColor(160, 118, 76, 90) : QColor(40, 24, 12, 90));
        p.drawEllipse(around(c, r, r * 0.8));
    }
    for (int i = 0; i < 14; ++i) {
        const QPointF c(clods.uniform(4, 296), clods.uniform(232, 296));
        const double r = clods.uniform(1.5, 3.2);
        // A dark copy half a pixel right and 0.8 down serves as the little stone's shadow.
        p.fillPath(ellipsePath(c + QPointF(0.5, 0.8), r, r * 0.7), QColor(30, 15, 5, 110));
        p.fillPath(ellipsePath(c, r, r * 0.7), litBrush(around(c, r), QColor(128, 112, 96)));
    }
    p.setPen(QPen(QColor(150, 106, 62, 160), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(earth.translated(0, 0.6));
    p.restore();

    drawSmallFlower(p, QPointF(266, 205), QPointF(264, 229));
}

// ---------------------------------------------------------------- pet

void drawMeadow(QPainter& p)
{
    QLinearGradient air(0, 0, 0, 80);
    air.setColorAt(0, QColor(190, 232, 150));
    air.setColorAt(1, QColor(142, 204, 104));
    p.fillRect(QRectF(0, 0, 100, 100), air);
    QPainterPath lawn;
    lawn.moveTo(0, 76);
    // The curve does not reach its control point: the middle of the lawn's edge rises to y 73,
    // halfway between 76 and 70.
    lawn.quadTo(50, 70, 100, 76);
    lawn.lineTo(100, 100);
    lawn.lineTo(0, 100);
    lawn.closeSubpath();
    QLinearGradient grass(0, 72, 0, 100);
    grass.setColorAt(0, QColor(112, 182, 72));
    grass.setColorAt(1, QColor(70, 140, 48));
    p.setPen(Qt::NoPen);
    p.fillPath(lawn, grass);
    Rng rng(404);
    for (int i = 0; i < 46; ++i) {
        // Roots may lie just below the picture, so blades also grow up from its bottom edge.
        const QPointF root(rng.uniform(0, 100), rng.uniform(78, 101));
        const double len = rng.uniform(2.5, 5);
        const double lean = rng.uniform(-1.8, 1.8);
        const bool light = rng.next() & 1;
        p.setPen(QPen(light ? QColor(150, 210, 100) : QColor(56, 118, 40), 0.9, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(root, root + QPointF(lean, -len));
    }
}

// `frame` counts from 1 to 6 and indexes the table of lifts, so other values would read past it.
// The lift moves the body, and t, from 0 on the ground to 1 at the top, drives the rest: shadow,
// feet, gaze and hands.
void drawPetFrame(QPainter& p, bool female, int frame)
{
    static constexpr double lifts[] = {0, 4, 9, 14, 19.5, 25};
    const double lift = lifts[frame - 1];
    const double t = lift / 25.0;
    drawMeadow(p);

    const double r = 23;
    // Frame 1 has the centre at y 64.5 and frame 6 at 39.5. The top of the head is then at 16.5,
    // which leaves room for the bow or the headphones.
    const QPointF c(50, 64.5 - lift);
    const QColor skin = female ? QColor(246, 146, 186) : QColor(204, 124, 60);
    const QColor line = female ? QColor(150, 50, 90) : QColor(96, 50, 20);

    // The shadow stays on the lawn and shrinks as the pet rises.
    glow(p, QPointF(50, 91), 20 - 6 * t, 4.4 - 1.2 * t, QColor(20, 50, 10, int(170 - 60 * t)), 0, 0.45);

    p.setPen(QPen(line, 0.9));
    for (int side : {-1, 1}) {
        // In the air the feet hang 2.5 pixels lower on the body and stand 1.5 further apart, with
        // their outer ends tipped down. They are drawn first, so the body covers their upper
        // parts.
        const QPointF f(c.x() + side * (9.5 + 1.5 * t), c.y() + r - 1.5 + 2.5 * t);
        p.setBrush(litBrush(around(f, 7.5, 4.5), darken(skin, 0.08)));
        p.drawPath(ellipsePath(f, 7.5, 4.5, side * 22 * t));
    }

    // Body with a green glow from the lawn on its lower right.
    const QRectF ball = around(c, r);
    QPainterPath bodyPath;
    bodyPath.addEllipse(ball);
    p.fillPath(bodyPath, litBrush(ball, skin, 0.5, 0.42));
    p.save();
    p.setClipPath(bodyPath);
    glow(p, c + QPointF(12, 17), 16, 9, QColor(120, 200, 80, 60), -30);
    p.restore();
    p.setBrush(Qt::NoBrush);
    // Still uses the line pen set before the feet: glow() and the save and restore around the clip
    // hand the painter back unchanged.
    p.drawEllipse(ball);
    glow(p, c + QPointF(-13.5, -13.5), 5.5, 3.2, QColor(255, 255, 255, 190), -45, 0.2);

    if (!female) {
        // Headphones: a band over the top and pads on the upper sides.
        const QColor pink(252, 118, 184);
        QPainterPath band;
        // The band runs clockwise from 150 to 30 degrees, the two angles at which the pads sit. It
        // is stroked twice, 5.6 and then 3.8 wide, which leaves a dark border of 0.9.
        band.arcMoveTo(around(c, r + 1.3), 150);
        band.arcTo(around(c, r + 1.3), 150, -120);
        p.setPen(QPen(darken(pink, 0.5), 5.6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(band);
        QLinearGradient bandShade(c.x(), c.y() - r - 4, c.x(), c.y() - r + 8);
        bandShade.setColorAt(0, lighten(pink, 0.45));
        bandShade.setColorAt(1, darken(pink, 0.15));
        p.setPen(QPen(QBrush(bandShade), 3.8, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(band);
        for (int side : {-1, 1}) {
            const double a = side > 0 ? 30 : 150;
            const QPointF cup = polar(c, r + 0.5, a);
            // Turns the pad so that its short axis lies along the line from the body's centre, and
            // the pad presses flat against the head.
            const double tilt = side > 0 ? -30 : 30;
            p.setPen(QPen(darken(pink, 0.55), 0.9));
            p.setBrush(darken(pink, 0.3));
            p.drawPath(ellipsePath(cup - QPointF(side * 1.5, -0.8), 4.6, 7.6, tilt));
            p.setBrush(litBrush(around(cup, 5.6), pink, 0.55, 0.4));
            p.drawPath(ellipsePath(cup + QPointF(side * 0.8, 0), 4.4, 7.2, tilt));
            glow(p, cup + QPointF(side * 0.2 - 1.5, -3), 1.6, 2.6, QColor(255, 255, 255, 170), tilt);
        }
    }

    // Big eyes; they look up more and more as the pet goes up.
    for (int side : {-1, 1}) {
        const QPointF e(c.x() + side * 8.7, c.y() - 4.5);
        const QRectF box = around(e, 7.6, 9.6);
        QLinearGradient white(0, box.top(), 0, box.bottom());
        white.setColorAt(0, QColor(255, 255, 255));
        white.setColorAt(1, QColor(214, 222, 236));
        p.setPen(QPen(QColor(40, 28, 40), 1.1));
        p.setBrush(white);
        p.drawEllipse(box);
        // The iris sits 0.9 towards the nose. It starts 2.2 below the middle of the eye and ends
        // 2.8 above it at the top of the jump.
        const QPointF iris = e + QPointF(-side * 0.9, 2.2 - 5.0 * t);
        const QColor irisColour = female ? QColor(120, 60, 140) : QColor(90, 60, 30);
        p.setPen(Qt::NoPen);
        QRadialGradient ig(iris, 4.8, iris + QPointF(0, 1.5));
        ig.setColorAt(0, lighten(irisColour, 0.35));
        ig.setColorAt(1, darken(irisColour, 0.3));
        p.setBrush(ig);
        p.drawEllipse(around(iris, 4.8));
        p.setBrush(QColor(16, 10, 16));
        p.drawEllipse(around(iris, 2.7));
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(around(iris + QPointF(-1.6, -1.7), 1.5));
        p.drawEllipse(around(iris + QPointF(1.5, 1.6), 0.7));
        if (female) {
            p.setPen(QPen(QColor(40, 28, 40), 1.0, Qt::SolidLine, Qt::RoundCap));
            for (int k = 0; k < 3; ++k) {
                // The lashes stand at 40, 62 and 84 degrees on the right eye and mirrored at 140,
                // 118 and 96 on the left. Their roots are worked out here because the eye is an
                // ellipse, while polar() knows circles alone.
                const double a = side > 0 ? 40 + k * 22 : 140 - k * 22;
                const QPointF from = QPointF(e.x() + 7.6 * std::cos(a * Pi / 180), e.y() - 9.6 * std::sin(a * Pi / 180));
                p.drawLine(from, from + QPointF(side * (2.2 - k * 0.5), -1.9 - k * 0.2));
            }
        }
    }

    glow(p, c + QPointF(-14.5, 7.5), 4.2, 2.6, QColor(255, 90, 120, female ? 130 : 90));
    glow(p, c + QPointF(14.5, 7.5), 4.2, 2.6, QColor(255, 90, 120, female ? 130 : 90));

    // Mouth: a smile that opens wide near the top of the jump.
    const QPointF m(c.x(), c.y() + 9.5);
    // The first two frames show a closed smile, a little deeper in the second; from the third on
    // the mouth is open.
    if (frame <= 2) {
        QPainterPath smile;
        smile.moveTo(m + QPointF(-4.5, -0.5));
        smile.quadTo(m + QPointF(0, 4.2 + frame * 0.6), m + QPointF(4.5, -0.5));
        p.setPen(QPen(QColor(70, 20, 30), 1.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(smile);
    } else {
        // Grows from 2.5 in frame 3 to 5.2 in frame 6 and sets both the depth of the mouth and the
        // place of the tongue, which the clip keeps inside.
        const double open = 2.5 + (frame - 3) * 0.9;
        QPainterPath mouth;
        mouth.moveTo(m + QPointF(-5, -0.6));
        mouth.cubicTo(m + QPointF(-4, open + 2.5), m + QPointF(4, open + 2.5), m + QPointF(5, -0.6));
        mouth.quadTo(m + QPointF(0, 0.6), m + QPointF(-5, -0.6));
        p.setPen(QPen(QColor(70, 20, 30), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(120, 24, 40));
        p.drawPath(mouth);
        p.save();
        p.setClipPath(mouth);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(244, 110, 130));
        p.drawEllipse(around(m + QPointF(0, open + 1.6), 3.2, 2.0));
        p.restore();
    }

    // Little hands rise with the jump.
    const double armAngle = -38 + 52 * t;
    p.setPen(QPen(line, 0.9));
    for (int side : {-1, 1}) {
        // Mirrors the right hand's angle for the left. The hands start 38 degrees below the level
        // of the centre and end 14 above it.
        const double a = side > 0 ? armAngle : 180 - armAngle;
        const QPointF hand = polar(c, r + 1.2, a);
        p.setBrush(litBrush(around(hand, 5), skin, 0.5, 0.4));
        p.drawEllipse(around(hand, 5));
    }

    if (female) {
        // A red bow sitting a little to one side on top.
        const QColor red(226, 34, 50);
        p.save();
        // From here on the bow has its own coordinates, with the knot at 0,0 near the top of the
        // head. Mirroring a part then just takes a factor of -1 on x. Tails come first, then
        // loops, and the knot last to cover the places where they meet.
        p.translate(c + QPointF(5, -r + 1.5));
        p.rotate(-14);
        p.setPen(QPen(darken(red, 0.5), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (int side : {-1, 1}) {
            QPainterPath tail;
            tail.moveTo(0, 0);
            tail.lineTo(side * 4.5, 7.5);
            tail.lineTo(side * 2.2, 7.0);
            tail.lineTo(side * 1.2, 8.6);
            tail.closeSubpath();
            p.setBrush(darken(red, 0.15));
            p.drawPath(tail);
        }
        for (int side : {-1, 1}) {
            QPainterPath loop;
            loop.moveTo(0, 0);
            loop.cubicTo(side * 3, -8, side * 13, -9.5, side * 12.5, -2.5);
            loop.cubicTo(side * 12.5, 3.5, side * 4, 3, 0, 0);
            // The lighting box spans the loop's own side, 0 to 13 or -13 to 0, so both loops are
            // lit from the upper left instead of being mirror images.
            p.setBrush(litBrush(QRectF(side > 0 ? 0 : -13, -9, 13, 12), red, 0.5, 0.4));
            p.drawPath(loop);
            QPainterPath fold;
            fold.moveTo(side * 2.5, -1);
            fold.quadTo(side * 7, -3.5, side * 10, -3);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(withAlpha(darken(red, 0.45), 160), 0.8, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(fold);
            // The fold used a thinner, paler pen; the outline pen is put back for the second loop
            // and the knot.
            p.setPen(QPen(darken(red, 0.5), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
        p.setBrush(litBrush(around(QPointF(0, -0.5), 3.4), red, 0.45, 0.35));
        p.drawEllipse(around(QPointF(0, -0.5), 3.3, 3.6));
        glow(p, QPointF(-7, -5.5), 2.5, 1.4, QColor(255, 255, 255, 170), -20);
        glow(p, QPointF(5.5, -5.5), 2.2, 1.2, QColor(255, 255, 255, 140), -20);
        p.restore();
    }
}

// ---------------------------------------------------------------- button icons

void drawPizza(QPainter& p)
{
    const QPointF tip(7, 45);
    // The slice is described from its tip at the lower left: angles run anticlockwise from `from`
    // to `to`, and distances are measured from the tip. Toppings, herbs and crust use the same
    // scheme.
    const double radius = 40, from = 16, to = 74;
    auto slice = [&](double rr) {
        QPainterPath s;
        s.moveTo(tip);
        // arcTo() first draws a straight line from the tip to the start of the arc, and closing
        // the path adds the other cut edge.
        s.arcTo(around(tip, rr), from, to - from);
        s.closeSubpath();
        return s;
    };
    const QPainterPath whole = slice(radius);
    p.setPen(Qt::NoPen);
    p.fillPath(whole.translated(2, 2.8), QColor(0, 0, 0, 60));
    // A brown copy slightly lower down shows along the lower edge as the thickness of the dough.
    p.fillPath(whole.translated(1.0, 1.6), QColor(196, 128, 56));

    QRadialGradient cheese(tip, radius);
    cheese.setColorAt(0, QColor(255, 226, 110));
    cheese.setColorAt(0.7, QColor(252, 196, 60));
    cheese.setColorAt(1, QColor(238, 160, 40));
    p.fillPath(whole, cheese);
    p.setPen(QPen(QColor(180, 110, 20, 200), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(whole);

    // Browned patches of melted cheese.
    p.save();
    p.setClipPath(whole);
    Rng rng(3);
    for (int i = 0; i < 9; ++i) {
        // Distance and angle are limited to keep the patches' centres inside the slice; the clip
        // trims what spreads over its edge.
        const QPointF c = polar(tip, rng.uniform(8, 32), rng.uniform(from + 4, to - 4));
        glow(p, c, rng.uniform(1.5, 3), rng.uniform(1, 2), QColor(214, 130, 30, 110));
    }
    p.restore();

    struct Topping {
        double dist, angle, r;
    };
    // Distance from the tip, angle in degrees and radius. All four lie well inside the slice, so
    // no clip is set for them.
    for (const Topping& s : {Topping{27, 34, 4.6}, Topping{17, 56, 3.9}, Topping{30, 60, 4.1}, Topping{11, 38, 2.6}}) {
        const QPointF c = polar(tip, s.dist, s.angle);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 30, 10, 90));
        p.drawEllipse(around(c + QPointF(0.5, 0.7), s.r));
        p.setPen(QPen(QColor(130, 20, 16), 0.7));
        p.setBrush(litBrush(around(c, s.r), QColor(204, 44, 32), 0.4, 0.4));
        p.drawEllipse(around(c, s.r));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(140, 24, 20, 160));
        p.drawEllipse(around(c + QPointF(s.r * 0.3, s.r * 0.2), s.r * 0.18));
        p.drawEllipse(around(c + QPointF(-s.r * 0.35, s.r * 0.3), s.r * 0.14));
        glow(p, c + QPointF(-s.r * 0.35, -s.r * 0.4), s.r * 0.35, s.r * 0.22, QColor(255, 255, 255, 150), -30);
    }
    // A few herbs.
    p.setPen(Qt::NoPen);
    for (const auto& [d, a] : {std::pair{21.0, 42.0}, std::pair{33.0, 46.0}, std::pair{22.0, 26.0}}) {
        const QPointF c = polar(tip, d, a);
        p.fillPath(ellipsePath(c, 1.8, 0.9, -a), QColor(60, 140, 50));
    }

    // The crust along the round edge.
    QPainterPath crust;
    // The line runs at radius 37.4 and is 7.2 wide, so its outer edge at 41 covers the slice's rim
    // at 40. It starts and ends 1.5 degrees inside the slice because the round caps add length at
    // both ends.
    crust.arcMoveTo(around(tip, radius - 2.6), from + 1.5);
    crust.arcTo(around(tip, radius - 2.6), from + 1.5, to - from - 3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 84, 30), 7.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(crust);
    p.setPen(QPen(QColor(212, 142, 64), 5.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(crust);
    QPainterPath crustShine;
    crustShine.arcMoveTo(around(tip, radius - 1.6), from + 6);
    crustShine.arcTo(around(tip, radius - 1.6), from + 6, to - from - 12);
    p.setPen(QPen(QColor(246, 200, 130), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(crustShine);
}

void drawJug(QPainter& p)
{
    const QColor orange(242, 138, 26);
    // Traced from the left of the neck round the belly to its right. The points mirror each other
    // about x = 25, so a change on one side needs its partner: 20 and 30, 5.5 and 44.5, 9 and 41.
    QPainterPath body;
    body.moveTo(20, 13);
    body.cubicTo(20, 18, 5.5, 19, 5.5, 31.5);
    body.cubicTo(5.5, 42, 9, 47.5, 16, 47.5);
    body.lineTo(34, 47.5);
    body.cubicTo(41, 47.5, 44.5, 42, 44.5, 31.5);
    body.cubicTo(44.5, 19, 30, 18, 30, 13);
    body.closeSubpath();

    p.setPen(Qt::NoPen);
    glow(p, QPointF(26, 47.5), 19, 2.6, QColor(0, 0, 0, 100), 0, 0.5);

    // Handle behind the body, from the neck to the shoulder.
    QPainterPath handle;
    handle.moveTo(28.5, 10.5);
    // Drawn before the body, so the body hides the lower joint. Three strokes of falling width on
    // one path make outline, colour and shine.
    handle.cubicTo(40, 5, 46, 13, 38.5, 21.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(darken(orange, 0.55), 5.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(handle);
    p.setPen(QPen(darken(orange, 0.1), 3.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(handle);
    p.setPen(QPen(lighten(orange, 0.4), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(handle.translated(-0.4, -0.6));

    p.setPen(QPen(darken(orange, 0.55), 1.0));
    p.setBrush(litBrush(QRectF(5.5, 11, 39, 37), orange, 0.55, 0.5));
    p.drawPath(body);
    // Lip of the neck and a cork.
    p.setBrush(litBrush(QRectF(18, 8.5, 14, 5.5), orange, 0.5, 0.45));
    p.drawRoundedRect(QRectF(18, 8.5, 14, 5), 2.2, 2.2);
    const QColor cork(176, 124, 70);
    p.setPen(QPen(darken(cork, 0.5), 0.9));
    p.setBrush(litBrush(QRectF(20.5, 2, 9, 7.5), cork, 0.4, 0.4));
    p.drawRoundedRect(QRectF(20.5, 2.2, 9, 7.2), 2, 2);

    // The label bends around the belly.
    QPainterPath label;
    label.moveTo(12, 25.5);
    // Top and bottom edge use the same bend, which dips by 1 pixel in the middle, half of the
    // control point's 2.
    label.quadTo(25, 27.5, 38, 25.5);
    label.lineTo(38, 37.5);
    label.quadTo(25, 39.5, 12, 37.5);
    label.closeSubpath();
    QLinearGradient paper(12, 0, 38, 0);
    paper.setColorAt(0, QColor(238, 228, 200));
    paper.setColorAt(0.35, QColor(255, 252, 238));
    paper.setColorAt(1, QColor(214, 200, 168));
    p.setPen(QPen(QColor(120, 90, 50), 0.8));
    p.setBrush(paper);
    p.drawPath(label);
    p.setPen(QPen(QColor(14, 10, 8), 1.7, Qt::SolidLine, Qt::RoundCap));
    // Two crossed strokes per place make a row of three crosses on the label.
    for (double x : {18.0, 25.0, 32.0}) {
        const QPointF c(x, 32.3);
        p.drawLine(c + QPointF(-2.6, -2.6), c + QPointF(2.6, 2.6));
        p.drawLine(c + QPointF(-2.6, 2.6), c + QPointF(2.6, -2.6));
    }
    glow(p, QPointF(13, 22), 4, 7.5, QColor(255, 255, 255, 150), 25);
}

void drawFlower(QPainter& p)
{
    const QPointF head(25, 21);
    const QColor leaf(64, 158, 56);
    QPainterPath stem;
    stem.moveTo(head);
    stem.cubicTo(25, 34, 22, 40, 23, 49);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(darken(leaf, 0.45), 4.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem);
    p.setPen(QPen(leaf, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem);
    p.setPen(QPen(darken(leaf, 0.5), 0.8));
    p.setBrush(litBrush(around(QPointF(31, 41), 6), leaf));
    p.drawPath(ellipsePath(QPointF(30.5, 41.5), 6.5, 2.7, -30));
    p.setBrush(litBrush(around(QPointF(17, 43), 6), leaf));
    p.drawPath(ellipsePath(QPointF(17.5, 43.5), 5.5, 2.4, 35));

    const QColor petals[] = {QColor(236, 48, 60),  QColor(250, 140, 30), QColor(250, 214, 40),
                             QColor(110, 200, 70), QColor(40, 186, 200), QColor(60, 110, 232),
                             QColor(150, 80, 214), QColor(242, 92, 182)};
    for (int i = 0; i < 8; ++i) {
        // Starts at the top and goes clockwise in steps of 45 degrees, in the order of the colour
        // table.
        const double a = 90 - i * 45;
        const QPointF c = polar(head, 10.2, a);
        p.setPen(QPen(darken(petals[i], 0.45), 0.8));
        p.setBrush(litBrush(around(c, 8.5), petals[i], 0.5, 0.35));
        // The petals reach in to 10.2 - 8.6 = 1.6 from the centre and overlap there; the disc of
        // radius 5.6 drawn afterwards hides that.
        p.drawPath(ellipsePath(c, 8.6, 5.4, -a));
    }
    p.setPen(QPen(QColor(120, 60, 10), 0.8));
    p.setBrush(litBrush(around(head, 5.6), QColor(250, 184, 30), 0.5, 0.5));
    p.drawEllipse(around(head, 5.6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 80, 10, 170));
    // Seven dots 51.4 degrees apart close the ring, as 7 * 51.4 is 359.8.
    for (int i = 0; i < 7; ++i)
        p.drawEllipse(around(polar(head, 2.9, i * 51.4 + 10), 0.7));
    glow(p, head + QPointF(-2, -2.2), 2.2, 1.5, QColor(255, 255, 255, 190), -30);
}

void drawBall(QPainter& p)
{
    const QPointF c(25, 23.5);
    const double r = 20.5;
    glow(p, QPointF(26.5, 45.5), 15, 3.2, QColor(0, 0, 0, 120), 0, 0.4);
    // The focal point lies about 9.2 from the gradient's centre, well within its radius of 21.5,
    // and draws the lightest tone to the upper left.
    QRadialGradient g(c + QPointF(-2, -2), r * 1.05, c + QPointF(-8, -9));
    g.setColorAt(0, QColor(255, 160, 150));
    g.setColorAt(0.3, QColor(240, 40, 36));
    g.setColorAt(0.8, QColor(170, 6, 14));
    g.setColorAt(1, QColor(100, 0, 8));
    p.setPen(QPen(QColor(90, 0, 6), 0.9));
    p.setBrush(g);
    p.drawEllipse(around(c, r));
    QPainterPath ball;
    ball.addEllipse(around(c, r));
    p.save();
    p.setClipPath(ball);
    // A reddish reflection at the lower right, clipped to the ball so that it does not spill onto
    // the shadow.
    glow(p, c + QPointF(11, 13), 11, 6, QColor(255, 110, 80, 90), -40);
    p.restore();
    glow(p, c + QPointF(-8, -9.5), 7.5, 4.6, QColor(255, 255, 255, 230), -38, 0.25);
    glow(p, c + QPointF(-10, -11), 2.2, 1.6, QColor(255, 255, 255, 255), -38, 0.5);
}

void drawPieChart(QPainter& p)
{
    const QPointF c(25, 19.5);
    const double rx = 22, ry = 14, depth = 8;
    const QRectF top = around(c, rx, ry), bottom = top.translated(0, depth);
    struct Slice {
        double from, to;
        QColor colour;
    };
    // Start and end in degrees, anticlockwise. The last slice ends at 380 and not at 20, so that
    // `to - from` stays positive; together they make 360.
    const Slice slices[] = {{20, 170, QColor(228, 44, 44)}, {170, 282, QColor(48, 180, 64)}, {282, 380, QColor(46, 100, 226)}};

    glow(p, c + QPointF(1, depth + 8), rx + 2, ry * 0.6, QColor(0, 0, 0, 90), 0, 0.45);

    // Side walls where they face the viewer (the lower half of the rim).
    for (const Slice& s : slices) {
        // The front of the rim is the range from 180 to 360 degrees, and the second pass looks at
        // the same half one turn later. The slice from 170 to 282 is cut to 180 to 282, the next
        // to 282 to 360, and the first has no wall. With these slices the second pass adds
        // nothing, as none goes beyond 540.
        for (double offset : {0.0, 360.0}) {
            const double a = std::max(s.from, 180.0 + offset), b = std::min(s.to, 360.0 + offset);
            if (b <= a)
                continue;
            QPainterPath wall;
            wall.arcMoveTo(top, a);
            // Follows the upper rim from a to b, drops to the lower rim at b and goes back to a,
            // so closing the path draws the other upright edge.
            wall.arcTo(top, a, b - a);
            wall.arcTo(bottom, b, a - b);
            wall.closeSubpath();
            QLinearGradient side(c.x() - rx, 0, c.x() + rx, 0);
            side.setColorAt(0, darken(s.colour, 0.55));
            side.setColorAt(0.3, darken(s.colour, 0.28));
            side.setColorAt(1, darken(s.colour, 0.68));
            p.setPen(QPen(darken(s.colour, 0.65), 0.7));
            p.setBrush(side);
            p.drawPath(wall);
        }
    }
    // The top faces come after the walls, so that they cover the upper edges.
    for (const Slice& s : slices) {
        QPainterPath wedge;
        wedge.moveTo(c);
        wedge.arcTo(top, s.from, s.to - s.from);
        wedge.closeSubpath();
        QRadialGradient face(c + QPointF(-6, -5), rx * 1.2);
        face.setColorAt(0, lighten(s.colour, 0.35));
        face.setColorAt(1, s.colour);
        p.setPen(QPen(darken(s.colour, 0.55), 0.7));
        p.setBrush(face);
        p.drawPath(wedge);
    }
    // The lit front edge of the top face.
    QPainterPath rim;
    rim.arcMoveTo(top, 185);
    rim.arcTo(top, 185, 170);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 120), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(rim);
    // Light seams between the slices, and a soft gloss on the top.
    p.setPen(QPen(QColor(255, 255, 255, 170), 0.9, Qt::SolidLine, Qt::RoundCap));
    for (const Slice& s : slices) {
        const QPointF edge(c.x() + rx * std::cos(s.from * Pi / 180), c.y() - ry * std::sin(s.from * Pi / 180));
        p.drawLine(c, edge);
        // A negative sine means that the seam ends on the front half, where it goes on down the
        // wall. Of the three starts, 20, 170 and 282, this holds for 282.
        if (std::sin(s.from * Pi / 180) < 0)
            p.drawLine(edge, edge + QPointF(0, depth));
    }
    glow(p, c + QPointF(-8, -5), 9, 4, QColor(255, 255, 255, 110), -12);
}

// A gem clip lying at an angle. Legs are at x = 0, s, 3s and 4s across.
void drawPaperClip(QPainter& p, QPointF centre, double degrees, double s, double length, double wire)
{
    QPainterPath spine;
    // The radii follow from the legs. The big loop joins 4s to 0, the top loop 0 to 3s and the
    // small one 3s to s. With s = 4 and a length of 40 the legs stand at 0, 4, 12 and 16, the big
    // loop ends at y 40 and the small one at 32.
    const double big = 2 * s, topLoop = 1.5 * s, small = s;
    spine.moveTo(4 * s, 0.32 * length);
    spine.lineTo(4 * s, length - big);
    // Starts at the right leg and sweeps clockwise through the bottom to x = 0. A clockwise half
    // turn from 180 further on does the same over the top.
    spine.arcTo(around(QPointF(2 * s, length - big), big), 0, -180);
    spine.lineTo(0, topLoop);
    spine.arcTo(around(QPointF(topLoop, topLoop), topLoop), 180, -180);
    const double smallCentre = length - 3 * s;
    spine.lineTo(3 * s, smallCentre);
    spine.arcTo(around(QPointF(2 * s, smallCentre), small), 0, -180);
    spine.lineTo(s, 0.36 * length);

    QTransform place;
    // Applied from the last call to the first: the clip's middle is brought to the origin, turned
    // there, and then moved to `centre`.
    place.translate(centre.x(), centre.y());
    place.rotate(degrees);
    place.translate(-2 * s, -length / 2);
    const QPainterPath clip = place.map(spine);

    // Taken after the turn, so the steel gradient runs across the clip as it lies and the light
    // keeps its direction at any angle.
    const QRectF box = clip.boundingRect();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 60), wire + 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(clip.translated(0.9, 1.3));
    // The dark stroke is 1.3 wider than the steel one above it, which leaves an outline of 0.65 on
    // both sides.
    p.setPen(QPen(QColor(52, 58, 72), wire + 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(clip);
    QLinearGradient steel(box.topLeft(), box.bottomRight());
    steel.setColorAt(0, QColor(236, 240, 248));
    steel.setColorAt(0.35, QColor(168, 176, 192));
    steel.setColorAt(0.6, QColor(226, 231, 240));
    steel.setColorAt(1, QColor(132, 140, 158));
    p.setPen(QPen(QBrush(steel), wire, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(clip);
    p.setPen(QPen(QColor(255, 255, 255, 210), wire * 0.34, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(clip.translated(-wire * 0.18, -wire * 0.18));
}

void drawQuestionMark(QPainter& p)
{
    QPainterPath spine;
    const QRectF bowl = around(QPointF(16, 10.3), 6.6);
    spine.arcMoveTo(bowl, 162);
    // Clockwise from 162 degrees over the top to -60, the lower right, from where the curve leads
    // down to the stem.
    spine.arcTo(bowl, 162, -222);
    spine.quadTo(QPointF(16, 16.5), QPointF(16, 20.6));
    // The stem's round end reaches y 20.6 + 2.1 = 22.7 and the dot starts at 27 - 2.1 = 24.9, so a
    // gap of 2.2 remains between them.
    addDot(spine, QPointF(16, 27.0));
    const QPainterPath mark = thicken(spine, 4.2);
    p.setPen(Qt::NoPen);
    p.fillPath(mark.translated(0.8, 0.9), QColor(0, 0, 0, 70));
    p.fillPath(mark, QColor(12, 12, 14));
    p.save();
    p.setClipPath(mark);
    p.setPen(QPen(QColor(110, 110, 120, 200), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(spine.translated(-0.9, -0.9));
    p.restore();
}

// ---------------------------------------------------------------- thought bubble

const QColor CommonGreen(84, 158, 70);

// A wide, slightly squared oval so the row of icons has room at its ends.
QPainterPath superEllipse(QPointF c, double rx, double ry, double n)
{
    QPainterPath path;
    for (int i = 0; i <= 180; ++i) {
        const double a = 2 * Pi * i / 180;
        const double ca = std::cos(a), sa = std::sin(a);
        // The exponent 2 / n shapes the oval: n = 2 is a plain ellipse, and 2.6 pushes the corners
        // out, from 0.707 to about 0.766 of the radius at 45 degrees. The power is taken of the
        // absolute value, since a negative base with a fractional exponent gives NaN, and copysign
        // puts the sign back.
        const double x = rx * std::copysign(std::pow(std::abs(ca), 2 / n), ca);
        const double y = ry * std::copysign(std::pow(std::abs(sa), 2 / n), sa);
        if (i == 0)
            path.moveTo(c.x() + x, c.y() + y);
        else
            path.lineTo(c.x() + x, c.y() + y);
    }
    path.closeSubpath();
    return path;
}

void drawBubble(QPainter& p)
{
    // The file format used here keeps no alpha, so the ground is painted in the same constant as
    // the middle of CommonBackground. verify() checks that the two still agree.
    p.fillRect(QRectF(0, 0, 130, 70), CommonGreen);
    QPainterPath cloud = superEllipse(QPointF(65.5, 21.6), 63, 20.6, 2.6);
    // This path serves the shadows; the two circles are drawn again below with their own shading.
    // The places and radii in both spots have to match.
    QPainterPath trail;
    trail.addEllipse(around(QPointF(100, 50.5), 5.6));
    trail.addEllipse(around(QPointF(112, 61.5), 3.6));

    p.setPen(Qt::NoPen);
    const QColor shadow(20, 60, 20, 80);
    p.fillPath(cloud.translated(1.5, 2), shadow);
    p.fillPath(trail.translated(1.5, 2), shadow);
    QLinearGradient white(0, 0, 0, 44);
    white.setColorAt(0, QColor(255, 255, 255));
    white.setColorAt(0.7, QColor(252, 253, 255));
    white.setColorAt(1, QColor(222, 228, 238));
    p.setPen(QPen(QColor(90, 100, 110), 1.2));
    p.setBrush(white);
    p.drawPath(cloud);
    for (const auto& [c, r] : {std::pair{QPointF(100, 50.5), 5.6}, std::pair{QPointF(112, 61.5), 3.6}}) {
        p.setBrush(litBrush(around(c, r), QColor(244, 246, 250), 0.8, 0.12));
        p.drawEllipse(around(c, r));
    }
}

// ---------------------------------------------------------------- the table

enum class Format { Bmp, Jpeg, Ico, Cur };

// One row of the table: the file's base name, its size in pixels, the format, and the function
// that paints it on an empty picture of that size.
struct Picture {
    QString name;
    int width, height;
    Format format;
    std::function<void(QPainter&)> draw;
};

QString extension(Format f)
{
    switch (f) {
    case Format::Bmp: return QStringLiteral(".bmp");
    case Format::Jpeg: return QStringLiteral(".jpg");
    case Format::Ico: return QStringLiteral(".ico");
    case Format::Cur: return QStringLiteral(".cur");
    }
    return {};
}

bool isIcon(Format f) { return f == Format::Ico || f == Format::Cur; }

// The one list behind writing, the sheet and the check, so a new picture needs an entry here and
// nowhere else. verify() refers to ProgramIcon, PointerCursor, BubblePicture and CommonBackground
// by name; renaming one of these means changing it there as well.
std::vector<Picture> allPictures()
{
    std::vector<Picture> list;
    auto add = [&](const char* name, int w, int h, Format f, std::function<void(QPainter&)> draw) {
        list.push_back({QString::fromLatin1(name), w, h, f, std::move(draw)});
    };
    add("SplashPicture", 300, 100, Format::Bmp, drawSplash);
    add("ProgramIcon", 32, 32, Format::Ico, drawArrow);
    add("PointerCursor", 32, 32, Format::Cur, drawArrow);
    add("CommonBackground", 300, 300, Format::Bmp, [](QPainter& p) { drawPebbledGround(p, CommonGreen); });
    add("FoodBackground", 300, 300, Format::Bmp, [](QPainter& p) { drawPebbledGround(p, QColor(128, 80, 160)); });
    add("DrinkBackground", 300, 300, Format::Bmp, [](QPainter& p) { drawPebbledGround(p, QColor(150, 72, 54)); });
    add("GreyBackground", 300, 300, Format::Bmp, [](QPainter& p) { drawPebbledGround(p, QColor(142, 142, 144)); });
    add("ProfileBackground", 300, 300, Format::Bmp, drawProfileGround);
    add("DieBackground", 300, 300, Format::Bmp, drawGrave);
    // Adds FemaleFrame1 to FemaleFrame6 and then the male ones. The lambda captures both counters
    // by value, because it is called long after the loops have ended.
    for (int female = 1; female >= 0; --female)
        for (int frame = 1; frame <= 6; ++frame) {
            const QByteArray name = (female ? "FemaleFrame" : "MaleFrame") + QByteArray::number(frame);
            add(name.constData(), 100, 100, Format::Jpeg,
                [female, frame](QPainter& p) { drawPetFrame(p, female != 0, frame); });
        }
    add("FoodIcon", 50, 50, Format::Ico, drawPizza);
    add("DrinkIcon", 50, 50, Format::Ico, drawJug);
    add("DrugsIcon", 50, 50, Format::Ico, drawFlower);
    add("PlayIcon", 50, 50, Format::Ico, drawBall);
    add("ProfileIcon", 50, 50, Format::Ico, drawPieChart);
    add("CreditsIcon", 50, 50, Format::Ico,
        [](QPainter& p) { drawPaperClip(p, QPointF(24.5, 24), 30, 4.0, 40, 2.4); });
    add("BubblePicture", 130, 70, Format::Bmp, drawBubble);
    add("NoneIcon", 32, 32, Format::Ico, drawQuestionMark);
    add("ClipIcon", 32, 32, Format::Ico,
        [](QPainter& p) { drawPaperClip(p, QPointF(15.5, 15.5), -45, 3.0, 26, 1.9); });
    return list;
}

// The picture starts fully transparent, which is what stays around an icon's drawing. The inner
// block makes the painter finish before the image is returned. The resolution of 3780 dots per
// metre is about 96 per inch, 3780 * 0.0254.
QImage render(const Picture& pic)
{
    QImage img(pic.width, pic.height, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        pic.draw(p);
    }
    // Fixed resolution so nothing in the file depends on the screen.
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    return img;
}

// ---------------------------------------------------------------- file writers

// ICO and CUR by hand: one 32-bit BGRA image with its AND mask. Qt's writer
// cannot write cursors (type 2, hot spot in the directory entry).
QByteArray iconFile(const QImage& art, bool cursor, QPoint hotSpot)
{
    // Painting used premultiplied colours; the file wants the plain ones beside their alpha.
    const QImage img = art.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    // The mask has one bit per pixel and its rows are padded to 4 bytes: a width of 32 gives 4
    // bytes, and 50 gives 81 / 32 = 2 words, or 8 bytes.
    const int maskStride = (w + 31) / 32 * 4;
    const int pixelBytes = w * h * 4, maskBytes = maskStride * h;
    QByteArray out;
    // The three writers build on each other and put the low byte first, whatever the byte order of
    // the machine.
    auto u8 = [&out](int v) { out.append(char(v & 0xff)); };
    auto u16 = [&u8](int v) {
        u8(v);
        u8(v >> 8);
    };
    auto u32 = [&u16](int v) {
        u16(v & 0xffff);
        u16((v >> 16) & 0xffff);
    };
    // The file header: a reserved zero, the type, and the number of images. One directory entry of
    // 16 bytes follows.
    u16(0);
    u16(cursor ? 2 : 1);
    u16(1);
    // The entry has one byte per side, in which 0 stands for 256.
    u8(w >= 256 ? 0 : w);
    u8(h >= 256 ? 0 : h);
    u8(0); // no palette
    u8(0);
    u16(cursor ? hotSpot.x() : 1);  // planes, or hot spot x
    u16(cursor ? hotSpot.y() : 32); // bits per pixel, or hot spot y
    // Size of everything after the directory. For 50 by 50 that is 40 + 10000 + 400 = 10440 bytes.
    u32(40 + pixelBytes + maskBytes);
    // Where the image data starts: right after the 6-byte header and the single 16-byte entry, at
    // 22.
    u32(6 + 16);
    // BITMAPINFOHEADER; the height counts the colour rows and the mask rows.
    u32(40);
    u32(w);
    u32(h * 2);
    u16(1);
    u16(32);
    u32(0);
    u32(pixelBytes + maskBytes);
    u32(0);
    u32(0);
    u32(0);
    u32(0);
    // Rows go from the bottom up, as in a bitmap with a positive height, and the bytes within a
    // pixel are blue, green, red, alpha.
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            u8(qBlue(line[x]));
            u8(qGreen(line[x]));
            u8(qRed(line[x]));
            u8(qAlpha(line[x]));
        }
    }
    // Old readers ignore alpha and use this mask: set bits are see-through.
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        // Starts with all bits clear, padding included. The leftmost pixel is the highest bit: x =
        // 10 goes to byte 1 as 0x80 >> 2 = 0x20. Pixels with any alpha at all stay unmasked.
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < w; ++x)
            if (qAlpha(line[x]) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
    return out;
}

bool writePicture(const Picture& pic, const QImage& img, const QString& path)
{
    switch (pic.format) {
    case Format::Bmp:
        // Dropping the alpha channel makes Qt write 24 bits per pixel, the depth that verify()
        // insists on.
        return img.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
    case Format::Jpeg: {
        QImageWriter writer(path, "jpeg");
        writer.setQuality(90);
        return writer.write(img.convertToFormat(QImage::Format_RGB888));
    }
    case Format::Ico:
    case Format::Cur: {
        QFile f(path);
        const QByteArray bytes = iconFile(img, pic.format == Format::Cur, QPoint(0, 0));
        // A short write counts as a failure, not just a file that cannot be opened.
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    }
    }
    return false;
}

// Returns the exit status of the program: 0 when all is written, 1 at the first failure. Pictures
// written before that stay on the disk, and existing files of the same name are replaced.
int writeAll(const QString& dirName)
{
    QDir dir(dirName);
    if (!dir.exists() && !QDir().mkpath(dirName)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(dirName));
        return 1;
    }
    for (const Picture& pic : allPictures()) {
        const QString path = dir.filePath(pic.name + extension(pic.format));
        if (!writePicture(pic, render(pic), path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}

// ---------------------------------------------------------------- sheet

int writeSheet(const QString& path)
{
    // Works in two passes: the first places a cell for each picture, which fixes the height of the
    // sheet, and the second paints. The lists run in parallel, cell i belonging to picture i.
    const std::vector<Picture> pictures = allPictures();
    const int sheetWidth = 1280, gap = 14, label = 18;
    struct Cell {
        QRect box;
        int scale;
    };
    std::vector<Cell> cells;
    int x = gap, y = gap, rowHeight = 0;
    for (const Picture& pic : pictures) {
        // Small pictures are enlarged by whole factors: widths of 32 and 50 by 3, 100 and 130 by
        // 2, and 300 stays as it is.
        const int scale = pic.width <= 50 ? 3 : (pic.width <= 130 ? 2 : 1);
        // A cell is at least 120 wide to give the caption room under narrow pictures: an icon of
        // 32 is just 96 wide when enlarged.
        const int w = std::max(pic.width * scale, 120), h = pic.height * scale + label;
        // Starts a new row when the cell and its right margin no longer fit. Rows are as high as
        // their tallest cell, so the height is reset here and gathered again below.
        if (x + w + gap > sheetWidth) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        cells.push_back({QRect(x, y, w, h), scale});
        x += w + gap;
        rowHeight = std::max(rowHeight, h);
    }
    QImage sheet(sheetWidth, y + rowHeight + gap, QImage::Format_RGB32);
    sheet.fill(QColor(60, 64, 72));
    QPainter p(&sheet);
    QFont font;
    font.setPixelSize(12);
    p.setFont(font);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Picture& pic = pictures[i];
        const Cell& cell = cells[i];
        const QImage img = render(pic);
        const QRect target(cell.box.x(), cell.box.y(), pic.width * cell.scale, pic.height * cell.scale);
        // Checks behind the picture show where it is transparent.
        for (int cy = target.top(); cy <= target.bottom(); cy += 8)
            for (int cx = target.left(); cx <= target.right(); cx += 8) {
                // Counted from the picture's own corner, so each pattern starts with a light
                // square. The squares at the right and bottom are cut to the picture's area.
                const bool odd = ((cx - target.left()) / 8 + (cy - target.top()) / 8) % 2;
                p.fillRect(QRect(cx, cy, 8, 8).intersected(target), odd ? QColor(200, 200, 200) : QColor(250, 250, 250));
            }
        p.drawImage(target, img);
        p.setPen(QColor(235, 235, 235));
        p.drawText(QRect(cell.box.x(), target.bottom() + 2, cell.box.width(), label - 2), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("%1 %2x%3").arg(pic.name).arg(pic.width).arg(pic.height));
    }
    // Painting has to end before the image is saved.
    p.end();
    if (!sheet.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}

// ---------------------------------------------------------------- verify

int verify(const QString& dirName)
{
    // Goes through the same table as writeAll() and reports all problems instead of stopping at
    // the first. It skips the rest of a picture's checks just where they could not work: without a
    // file, without an image or without alpha.
    const QDir dir(dirName);
    int failures = 0;
    auto fail = [&failures](const QString& name, const char* what) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(name), what);
        ++failures;
    };
    std::vector<QImage> frames;
    // A colour stays invalid when its file could not be read. If one of the two is missing, the
    // comparison at the end therefore fails as well.
    QColor bubbleGround, commonMiddle;
    const std::vector<Picture> pictures = allPictures();
    for (const Picture& pic : pictures) {
        const QString path = dir.filePath(pic.name + extension(pic.format));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            fail(pic.name, "missing");
            continue;
        }
        const QByteArray bytes = file.readAll();
        QImageReader reader(path);
        const QImage img = reader.read();
        if (img.isNull()) {
            fail(pic.name, "does not decode");
            continue;
        }
        if (img.size() != QSize(pic.width, pic.height))
            fail(pic.name, "wrong size");
        // Reads two bytes, low byte first, without a range check. The tests below look at the
        // file's length before they call it.
        auto le16 = [&bytes](int at) { return int(uchar(bytes[at])) | int(uchar(bytes[at + 1])) << 8; };
        // The file starts with "BM" and holds the bits per pixel at offset 28, hence the least
        // length of 30.
        if (pic.format == Format::Bmp && (bytes.size() < 30 || !bytes.startsWith("BM") || le16(28) != 24))
            fail(pic.name, "not a 24-bit BMP");
        if (pic.name == QLatin1String("BubblePicture"))
            bubbleGround = img.pixelColor(0, img.height() - 1);
        if (pic.name == QLatin1String("CommonBackground"))
            commonMiddle = img.pixelColor(img.width() / 2, img.height() / 2);
        if (pic.format == Format::Jpeg) {
            if (!bytes.startsWith("\xff\xd8"))
                fail(pic.name, "not a JPEG");
            frames.push_back(img);
        }
        if (isIcon(pic.format)) {
            const bool cursor = pic.format == Format::Cur;
            // 22 bytes are the header and one directory entry. The type stands at offset 2; the
            // hot spot, in cursors, at 10 and 12, where iconFile() puts it.
            if (bytes.size() < 22 || le16(2) != (cursor ? 2 : 1))
                fail(pic.name, cursor ? "not a cursor file" : "not an icon file");
            else if (cursor && (le16(10) != 0 || le16(12) != 0))
                fail(pic.name, "hot spot is not 0,0");
            if (!img.hasAlphaChannel()) {
                fail(pic.name, "has no alpha channel");
                continue;
            }
            // The last valid column and row, not the size, which is why the loops below run up to
            // and including them.
            const int w = img.width() - 1, h = img.height() - 1;
            for (const QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)}) {
                // The arrow's tip is meant to sit on the top-left pixel.
                const bool tip = corner == QPoint(0, 0) && (pic.name == "ProgramIcon" || pic.name == "PointerCursor");
                const int alpha = qAlpha(img.pixel(corner));
                // The arrow's tip has to be at least half opaque, while other corners must be
                // fully clear.
                if (tip ? alpha < 128 : alpha != 0)
                    fail(pic.name, tip ? "arrow tip is not at 0,0" : "corner is not transparent");
            }
            // Smooth edges need partial alpha, not just the on/off mask.
            bool partial = false, solid = false;
            for (int y = 0; y <= h; ++y)
                for (int x = 0; x <= w; ++x) {
                    const int a = qAlpha(img.pixel(x, y));
                    // Collects over the whole picture: one pixel with partial alpha and one fully
                    // opaque pixel are enough to pass.
                    partial |= a > 0 && a < 255;
                    solid |= a == 255;
                }
            if (!partial || !solid)
                fail(pic.name, "alpha is not smooth");
        }
    }
    // Compares each pair once, 66 pairs for twelve frames. It catches a frame number that no
    // longer changes the drawing.
    for (size_t i = 0; i < frames.size(); ++i)
        for (size_t j = i + 1; j < frames.size(); ++j)
            if (frames[i] == frames[j])
                fail(QStringLiteral("pet frames"), "two frames are the same");
    // The bubble sits on the common background and must blend in.
    if (bubbleGround != commonMiddle)
        fail(QStringLiteral("BubblePicture"), "ground differs from the middle of CommonBackground");
    if (failures)
        return 1;
    std::printf("%d pictures ok\n", int(pictures.size()));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The pictures must not depend on whatever display happens to be around.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Reads the platform from the environment in its constructor, so the variable has to be set
    // before this line. The sheet's captions need the application object for their font.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // A single argument is the target folder. One that starts with two dashes is not taken as a
    // folder name, so an option without its value ends at the usage text.
    if (args.size() == 2 && !args[1].startsWith(QLatin1String("--")))
        return writeAll(args[1]);
    if (args.size() == 3 && args[1] == QLatin1String("--sheet"))
        return writeSheet(args[2]);
    if (args.size() == 3 && args[1] == QLatin1String("--verify"))
        return verify(args[2]);
    std::fprintf(stderr, "usage: drawassets <outdir> | --sheet <file.png> | --verify <dir>\n");
    // 2 stands for wrong usage, apart from the 1 of a failed run.
    return 2;
}
