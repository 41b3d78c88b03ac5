// The windows' font shows the three dots of پ چ ژ wherever a letter lands.
#include "Startup.h"
#include "TestSupport.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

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

private:
    std::unique_ptr<ProgramFont> m_font;
};

QTEST_MAIN(tst_programfont)
#include "tst_programfont.moc"
