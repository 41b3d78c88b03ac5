// The windows' fonts show the dots of every dotted letter apart from one
// another and clear of the letter's strokes, wherever a letter lands.
#include "Startup.h"
#include "TestSupport.h"

#include <QApplication>
#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

QImage letter(QChar c, double x)
{
    QImage image(48, 48, QImage::Format_Grayscale8);
    image.fill(255);
    QPainter p(&image);
    p.setFont(QApplication::font());
    p.setPen(Qt::black);
    p.drawText(QPointF(12 + x, 30), QString(c));
    return image;
}

// Rows of an image that hold any ink.
QPair<int, int> inkRows(const QImage &image)
{
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 250) {
                if (first < 0)
                    first = y;
                last = y;
            }
    return {first, last};
}

// Marks a reader tells apart: groups of dark pixels (darker than half) joined
// by an edge, within rows [top, bottom).
int darkMarks(const QImage &image, int top, int bottom)
{
    const int w = image.width();
    auto dark = [&](int x, int y) {
        return x >= 0 && x < w && y >= top && y < bottom && qGray(image.pixel(x, y)) < 128;
    };
    std::vector<char> seen(size_t(w) * image.height(), 0);
    int marks = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < w; ++x) {
            if (seen[y * w + x] || !dark(x, y))
                continue;
            ++marks;
            std::vector<QPoint> stack{{x, y}};
            seen[y * w + x] = 1;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = p + d;
                    if (dark(n.x(), n.y()) && !seen[n.y() * w + n.x()]) {
                        seen[n.y() * w + n.x()] = 1;
                        stack.push_back(n);
                    }
                }
            }
        }
    return marks;
}

// One letter drawn in a word, without its neighbours' ink, and where its dots
// lie: the letter's smallest outer contours in the font's own outline.
struct DrawnLetter
{
    QImage image;
    QList<QRectF> dots; // in pixels, before hinting moves them
    QPainterPath marks; // the dots' outlines, in pixels
    QPointF glyphAt;    // where the letter's glyph was placed
};

double polygonArea(const QPolygonF &poly)
{
    double twice = 0;
    for (int i = 0; i < poly.size(); ++i) {
        const QPointF &a = poly[i];
        const QPointF &b = poly[(i + 1) % poly.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return std::abs(twice) / 2;
}

DrawnLetter drawLetter(const QFont &font, const QString &word, int at, double x, int dots)
{
    QTextLayout layout(word, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    DrawnLetter d;
    d.image = QImage(48, 48, QImage::Format_Grayscale8);
    d.image.fill(255);
    QPainter p(&d.image);
    p.setPen(Qt::black);
    const QPointF origin(12 + x, 10);
    struct Contour
    {
        QPolygonF polygon;
        double area;
    };
    std::vector<Contour> contours;
    for (const QGlyphRun &run : layout.glyphRuns(at, 1)) {
        p.drawGlyphRun(origin, run);
        const QRawFont raw = run.rawFont();
        for (int i = 0; i < run.glyphIndexes().size(); ++i) {
            QPainterPath path = raw.pathForGlyph(run.glyphIndexes()[i]);
            path.translate(origin + run.positions()[i]);
            d.glyphAt = origin + run.positions()[i];
            for (const QPolygonF &polygon : path.toSubpathPolygons())
                contours.push_back({polygon, polygonArea(polygon)});
        }
    }
    // A contour inside a larger one is a hole (the loop of ق), not a mark.
    std::vector<Contour> outer;
    for (const Contour &c : contours)
        if (std::none_of(contours.begin(), contours.end(), [&](const Contour &o) {
                return o.area > c.area &&
                       o.polygon.containsPoint(c.polygon.first(), Qt::OddEvenFill);
            }))
            outer.push_back(c);
    std::sort(outer.begin(), outer.end(),
              [](const Contour &a, const Contour &b) { return a.area < b.area; });
    d.marks.setFillRule(Qt::WindingFill);
    for (int i = 0; i < dots && i < int(outer.size()); ++i) {
        d.dots << outer[size_t(i)].polygon.boundingRect();
        d.marks.addPolygon(outer[size_t(i)].polygon);
    }
    return d;
}

// A pixel a reader sees as ink: at least a quarter dark (grey below 192). The
// faint edge (lighter than that) antialiasing leaves beside a stroke or a dot
// does not join two marks; a grey pixel between a dot and a stroke does.
constexpr int inkGrey = 192;

bool ink(const QImage &image, QPoint p)
{
    return p.x() >= 0 && p.x() < image.width() && p.y() >= 0 && p.y() < image.height() &&
           qGray(image.pixel(p)) < inkGrey;
}

// Marks a reader tells apart among the dots: groups of ink pixels joined by an
// edge that lie wholly where the dots are (a pixel of slack for hinting) and
// cover part of a dot; two dots that touch at a corner only are two marks. A
// dot run into the letter's body, or into another dot, is no mark of its own;
// a stroke of the body that runs beside a dot is no dot.
int dotMarks(const DrawnLetter &d)
{
    const QImage &image = d.image;
    const int w = image.width();
    const int h = image.height();
    auto atDots = [&](QPoint p) {
        return std::any_of(d.dots.begin(), d.dots.end(), [&](const QRectF &r) {
            return r.adjusted(-1, -1, 1, 1).intersects(QRectF(p, QSizeF(1, 1)));
        });
    };
    auto onDot = [&](QPoint p) {
        return std::any_of(d.dots.begin(), d.dots.end(), [&](const QRectF &r) {
            const QRectF common = r.intersected(QRectF(p, QSizeF(1, 1)));
            return common.width() > 0 && common.height() > 0;
        });
    };
    auto dark = [&](QPoint p) { return ink(image, p); };
    std::vector<char> seen(size_t(w) * h, 0);
    int marks = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (seen[y * w + x] || !dark({x, y}))
                continue;
            bool whollyAtDots = true;
            bool onADot = false;
            std::vector<QPoint> stack{{x, y}};
            seen[y * w + x] = 1;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                whollyAtDots = whollyAtDots && atDots(p);
                onADot = onADot || onDot(p);
                for (const QPoint step :
                     {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = p + step;
                    if (dark(n) && !seen[n.y() * w + n.x()]) {
                        seen[n.y() * w + n.x()] = 1;
                        stack.push_back(n);
                    }
                }
            }
            if (whollyAtDots && onADot)
                ++marks;
        }
    return marks;
}

// The pixels a letter's dots are drawn on. Hinted text is drawn at whole
// pixels: of the whole-pixel places next to where the outline lies (the pixel
// before or after, across and down), the one that puts its dots on the
// darkest pixels.
QList<QPoint> dotPixels(const DrawnLetter &d)
{
    const QPointF at = d.glyphAt;
    QList<QPoint> best;
    double bestGrey = 256;
    for (const double dx : {std::floor(at.x()) - at.x(), std::ceil(at.x()) - at.x()})
        for (const double dy : {std::floor(at.y()) - at.y(), std::ceil(at.y()) - at.y()}) {
            const QPainterPath marks = d.marks.translated(dx, dy);
            QList<QPoint> pixels;
            double grey = 0;
            const QRect around = marks.boundingRect().toAlignedRect();
            for (int y = around.top(); y <= around.bottom(); ++y)
                for (int x = around.left(); x <= around.right(); ++x)
                    if (marks.intersects(QRectF(x + 0.02, y + 0.02, 0.96, 0.96))) {
                        pixels << QPoint(x, y);
                        grey += qGray(d.image.pixel(x, y));
                    }
            if (!pixels.isEmpty() && grey / pixels.size() < bestGrey) {
                bestGrey = grey / pixels.size();
                best = pixels;
            }
        }
    return best;
}

// Where a dot's ink meets the ink of anything but the dots, side by side or
// corner to corner: the dot pixel and the body pixel, or an empty list.
QList<QPoint> dotTouchingBody(const DrawnLetter &d)
{
    const QList<QPoint> dots = dotPixels(d);
    for (const QPoint p : dots) {
        if (!ink(d.image, p))
            continue;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint q = p + QPoint(dx, dy);
                if (!dots.contains(q) && ink(d.image, q))
                    return {p, q};
            }
    }
    return {};
}

// The letter as text, one character a pixel (# dark, + grey, . faint), for a
// failure's message.
QString picture(const QImage &image)
{
    const QPair<int, int> rows = inkRows(image);
    QString out;
    for (int y = rows.first; y >= 0 && y <= rows.second; ++y) {
        out += QLatin1Char('\n');
        for (int x = 0; x < image.width(); ++x) {
            const int g = qGray(image.pixel(x, y));
            out += QLatin1Char(g < 128 ? '#' : g < inkGrey ? '+' : g < 250 ? '.' : ' ');
        }
    }
    return out;
}

QString fontName(const QFont &font)
{
    return QStringLiteral("%1 %2pt %3")
        .arg(QFontInfo(font).family())
        .arg(font.pointSizeF())
        .arg(font.bold() ? QStringLiteral("bold") : QStringLiteral("regular"));
}

} // namespace

class tst_programfont : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_font = std::make_unique<ProgramFont>(); }
    void cleanupTestCase() { m_font.reset(); }

    // A letter lands anywhere on a line: at each fraction of a pixel the letter
    // with three dots shows two marks more than its sister with one.
    void threeDotsShow_data()
    {
        QTest::addColumn<QChar>("three");
        QTest::addColumn<QChar>("one");
        QTest::addColumn<QChar>("body"); // the same letter without dots
        QTest::addColumn<bool>("below");
        QTest::addColumn<double>("x");
        for (double x : {0.0, 0.2, 0.4, 0.6, 0.8}) {
            QTest::addRow("pe beside beh at +%.1f", x)
                << QChar(0x067E) << QChar(0x0628) << QChar(0x066E) << true << x;
            QTest::addRow("zhe beside zain at +%.1f", x)
                << QChar(0x0698) << QChar(0x0632) << QChar(0x0631) << false << x;
        }
    }
    void threeDotsShow()
    {
        QFETCH(QChar, three);
        QFETCH(QChar, one);
        QFETCH(QChar, body);
        QFETCH(bool, below);
        QFETCH(double, x);
        const QPair<int, int> rows = inkRows(letter(body, x));
        QVERIFY(rows.first >= 0);
        // The dots lie under the body (pe, beh) or over it (zhe, zain).
        const int top = below ? rows.second + 1 : 0;
        const int bottom = below ? 48 : rows.first;
        const int threeMarks = darkMarks(letter(three, x), top, bottom);
        const int oneMarks = darkMarks(letter(one, x), top, bottom);
        QCOMPARE(oneMarks, 1);
        QCOMPARE(threeMarks, 3);
    }

    // Each face, size and weight the windows draw in, each letter with dots a
    // Persian keyboard types in each of its joining forms, at each quarter of
    // a pixel: its dots show as separate marks.
    void dotsShowApart_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("dots");
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("noRoom"); // why the dots cannot keep clear
        struct Letter
        {
            char16_t code;
            int dots[4]; // alone, first, middle, last; 0 where the form has none
        };
        // ذ ز ژ ة join no letter after them; ی has its dots only where a
        // letter follows; the mark of ئ is its hamza.
        const Letter letters[] = {
            {u'\u0628', {1, 1, 1, 1}}, {u'\u067E', {3, 3, 3, 3}}, {u'\u062A', {2, 2, 2, 2}},
            {u'\u062B', {3, 3, 3, 3}}, {u'\u062C', {1, 1, 1, 1}}, {u'\u0686', {3, 3, 3, 3}},
            {u'\u062E', {1, 1, 1, 1}}, {u'\u0630', {1, 0, 0, 1}}, {u'\u0632', {1, 0, 0, 1}},
            {u'\u0698', {3, 0, 0, 3}}, {u'\u0634', {3, 3, 3, 3}}, {u'\u0636', {1, 1, 1, 1}},
            {u'\u0638', {1, 1, 1, 1}}, {u'\u063A', {1, 1, 1, 1}}, {u'\u0641', {1, 1, 1, 1}},
            {u'\u0642', {2, 2, 2, 2}}, {u'\u0646', {1, 1, 1, 1}}, {u'\u064A', {2, 2, 2, 2}},
            {u'\u06CC', {0, 2, 2, 0}}, {u'\u0626', {1, 1, 1, 1}}, {u'\u0629', {2, 0, 0, 2}}};
        const QChar tatweel(0x0640);
        // Where a letter's form at a size leaves no room for its dots clear of
        // its strokes: dotsClearOfBody expects these to fail.
        struct NoRoom
        {
            int pointSize;
            char16_t code;
            int form;
            const char *why;
        };
        const NoRoom noRoom[] = {
            {10, u'\u0686', 3,
             "at 13 pixels the bowl of final che is 3 to 4 pixels across and 3 down inside, "
             "between its strokes and the joining stroke; three dots apart with a clear pixel "
             "round each need 5 by 4"}};
        const char *forms[] = {"alone", "first", "middle", "last"};
        for (const QFont &font : core::windowFonts())
            for (const Letter &l : letters)
                for (int form = 0; form < 4; ++form) {
                    if (l.dots[form] == 0)
                        continue;
                    QString why;
                    for (const NoRoom &n : noRoom)
                        if (n.pointSize == font.pointSize() && n.code == l.code && n.form == form)
                            why = QString::fromLatin1(n.why);
                    const bool joinsBefore = form >= 2;
                    const bool joinsAfter = form == 1 || form == 2;
                    QString word;
                    if (joinsBefore)
                        word += tatweel;
                    word += QChar(l.code);
                    if (joinsAfter)
                        word += tatweel;
                    for (double x : {0.0, 0.25, 0.5, 0.75})
                        QTest::addRow("%s %s %s +%.2f", qPrintable(fontName(font)),
                                      qPrintable(QString(QChar(l.code))), forms[form], x)
                            << font << word << (joinsBefore ? 1 : 0) << l.dots[form] << x << why;
                }
    }
    void dotsShowApart()
    {
        QFETCH(QFont, font);
        QFETCH(QString, word);
        QFETCH(int, at);
        QFETCH(int, dots);
        QFETCH(double, x);
        const DrawnLetter d = drawLetter(font, word, at, x, dots);
        QCOMPARE(d.dots.size(), dots);
        QCOMPARE(dotMarks(d), dots);
    }

    // The same letters: no pixel of a dot's ink touches the letter's own ink,
    // side by side or corner to corner, so a dot never reads as a bump on a
    // stroke.
    void dotsClearOfBody_data() { dotsShowApart_data(); }
    void dotsClearOfBody()
    {
        QFETCH(QFont, font);
        QFETCH(QString, word);
        QFETCH(int, at);
        QFETCH(int, dots);
        QFETCH(double, x);
        const DrawnLetter d = drawLetter(font, word, at, x, dots);
        QCOMPARE(d.dots.size(), dots);
        QVERIFY(!dotPixels(d).isEmpty());
        const QList<QPoint> touch = dotTouchingBody(d);
        QFETCH(QString, noRoom);
        if (!noRoom.isEmpty())
            QEXPECT_FAIL("", qPrintable(noRoom), Continue);
        QVERIFY2(
            touch.isEmpty(),
            qPrintable(touch.isEmpty()
                           ? QString()
                           : QStringLiteral("the dot at (%1, %2) touches the ink at (%3, %4):%5")
                                 .arg(touch[0].x())
                                 .arg(touch[0].y())
                                 .arg(touch[1].x())
                                 .arg(touch[1].y())
                                 .arg(picture(d.image))));
    }

private:
    std::unique_ptr<ProgramFont> m_font;
};

QTEST_MAIN(tst_programfont)
#include "tst_programfont.moc"
