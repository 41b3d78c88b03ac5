// The windows' fonts show the dots of پ چ ژ ش ث ت ق ي apart wherever a letter lands.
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
    for (int i = 0; i < dots && i < int(outer.size()); ++i)
        d.dots << outer[size_t(i)].polygon.boundingRect();
    return d;
}

// Marks a reader tells apart among the dots: groups of dark pixels (darker than
// half) joined by an edge that lie wholly where the dots are (a pixel of slack
// for hinting) and cover part of a dot. A dot run into the letter's body, or
// into another dot, is no mark of its own; a stroke of the body that runs
// beside a dot is no dot.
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
    auto dark = [&](QPoint p) {
        return p.x() >= 0 && p.x() < w && p.y() >= 0 && p.y() < h && qGray(image.pixel(p)) < 128;
    };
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

    // Each face, size and weight the windows draw in, each letter in each of its
    // joining forms, at each quarter of a pixel: its dots show as separate marks.
    void dotsShowApart_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("dots");
        QTest::addColumn<double>("x");
        struct Letter
        {
            char16_t code;
            bool joinsNext; // ژ never joins the letter after it
            int dots;
        };
        const Letter letters[] = {{u'\u067E', true, 3}, {u'\u0686', true, 3}, {u'\u0698', false, 3},
                                  {u'\u0634', true, 3}, {u'\u062B', true, 3}, {u'\u062A', true, 2},
                                  {u'\u0642', true, 2}, {u'\u064A', true, 2}};
        const QChar tatweel(0x0640);
        const char *forms[] = {"alone", "first", "middle", "last"};
        for (const QFont &font : core::windowFonts())
            for (const Letter &l : letters)
                for (int form = 0; form < 4; ++form) {
                    const bool joinsBefore = form >= 2;
                    const bool joinsAfter = form == 1 || form == 2;
                    if (joinsAfter && !l.joinsNext)
                        continue;
                    QString word;
                    if (joinsBefore)
                        word += tatweel;
                    word += QChar(l.code);
                    if (joinsAfter)
                        word += tatweel;
                    for (double x : {0.0, 0.25, 0.5, 0.75})
                        QTest::addRow("%s %s %s +%.2f", qPrintable(fontName(font)),
                                      qPrintable(QString(QChar(l.code))), forms[form], x)
                            << font << word << (joinsBefore ? 1 : 0) << l.dots << x;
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

private:
    std::unique_ptr<ProgramFont> m_font;
};

QTEST_MAIN(tst_programfont)
#include "tst_programfont.moc"
