// A grid column kept wide enough for a shape of values shows each value of
// that shape whole, as the grid draws it in the program's fonts: every digit in
// every place, neither wrapped nor cut with "…", its ink within the cell.
#include "FormBuilder.h"
#include "Startup.h"
#include "TestSupport.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTextItem>

#include <algorithm>
#include <memory>

namespace {

// A text as the grid drew it: where (its baseline's start, in the device's
// coordinates), the text, its font and the clip it was drawn in (null: none).
struct DrawnText
{
    QPointF at;
    QString text;
    QFont font;
    QRegion clip;
};

// Keeps the texts painted on it and draws nothing else.
class TextRecorder : public QPaintDevice
{
    class Engine : public QPaintEngine
    {
    public:
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &state) override
        {
            if (state.state() & QPaintEngine::DirtyTransform)
                m_transform = state.transform();
            if (state.state() & (QPaintEngine::DirtyClipRegion | QPaintEngine::DirtyClipPath)) {
                QRegion clip = state.clipRegion();
                if (state.state() & QPaintEngine::DirtyClipPath)
                    clip = QRegion(state.clipPath().boundingRect().toAlignedRect());
                clip = m_transform.map(clip);
                if (state.clipOperation() == Qt::NoClip)
                    m_clip = QRegion();
                else if (state.clipOperation() == Qt::IntersectClip && !m_clip.isNull())
                    m_clip &= clip;
                else
                    m_clip = clip;
            }
        }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF &p, const QTextItem &item) override
        {
            texts.append({m_transform.map(p), item.text(), item.font(), m_clip});
        }
        Type type() const override { return QPaintEngine::User; }

        QList<DrawnText> texts;

    private:
        QTransform m_transform;
        QRegion m_clip;
    };

public:
    explicit TextRecorder(QSize size) : m_size(size) {}
    QPaintEngine *paintEngine() const override { return &m_engine; }
    const QList<DrawnText> &texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return qRound(m_size.width() * 25.4 / 96);
        case PdmHeightMM:
            return qRound(m_size.height() * 25.4 / 96);
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_size;
    mutable Engine m_engine;
};

// The values of a shape ('9' any digit) the test puts in a column: the shape
// with every digit d, and the shape with the font's widest digit everywhere
// but the last place, which holds d, for each d from 0 to 9.
QStringList valuesOfShape(const QString &shape, const QFont &font)
{
    const QString widest = core::widestOfShape(font, shape);
    const qsizetype last = shape.lastIndexOf(u'9');
    QStringList values;
    for (char16_t d = u'0'; d <= u'9'; ++d) {
        QString every = shape;
        every.replace(u'9', QChar(d));
        QString ending = widest;
        ending[last] = QChar(d);
        for (const QString &v : {every, ending})
            if (!values.contains(v))
                values << v;
    }
    return values;
}

// The text drawn in the cell's row (its items left to right) and whether its
// ink stays within the clip it was drawn in, the cell short of the grid line.
struct DrawnCell
{
    QString text;
    bool inkInside = true;
};

DrawnCell drawnCell(const QList<DrawnText> &texts, const QRect &cell)
{
    QList<DrawnText> inCell;
    for (const DrawnText &t : texts)
        if (t.at.y() > cell.top() && t.at.y() <= cell.bottom() + 1)
            inCell << t;
    std::sort(inCell.begin(), inCell.end(),
              [](const DrawnText &a, const DrawnText &b) { return a.at.x() < b.at.x(); });
    DrawnCell drawn;
    for (const DrawnText &t : std::as_const(inCell)) {
        drawn.text += t.text;
        const QRectF ink = QFontMetricsF(t.font).boundingRect(t.text).translated(t.at);
        if (!ink.isEmpty() && !t.clip.isNull() && !QRectF(t.clip.boundingRect()).contains(ink))
            drawn.inkInside = false;
    }
    return drawn;
}

} // namespace

class tst_gridcolumns : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFont> m_font;

private slots:
    void initTestCase() { m_font = std::make_unique<ProgramFont>(); }
    void cleanupTestCase() { m_font.reset(); }

    void columnShowsEveryValueWhole_data()
    {
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("shape");
        // Grouped amounts of 13 and 16 digits; the amounts, codes, telephone
        // numbers and dates the windows' columns hold, as they show them.
        const QStringList shapes{QStringLiteral("9,999,999,999,999"),
                                 QStringLiteral("9,999,999,999,999,999"),
                                 QStringLiteral(" 9,999,999,999,999 "),
                                 QStringLiteral("9,999"),
                                 QStringLiteral("999,999"),
                                 QStringLiteral("9,999,999,999"),
                                 QStringLiteral("999,999,999,999,999"),
                                 QStringLiteral(" 999,999,999,999,999 "),
                                 QStringLiteral(" 99,999,999,999,999,999 "),
                                 QStringLiteral("999,999,999,999,999,999"),
                                 QStringLiteral("9999/99/99"),
                                 QStringLiteral(" 9999/99/99 "),
                                 QStringLiteral("9999999999"),
                                 QStringLiteral("999999999999"),
                                 QStringLiteral("999999999999999"),
                                 QStringLiteral("99999999999999999999")};
        for (const bool bold : {false, true})
            for (const QString &shape : shapes)
                QTest::addRow("%s \"%s\"", bold ? "bold" : "regular", qPrintable(shape))
                    << bold << shape;
    }
    void columnShowsEveryValueWhole()
    {
        QFETCH(bool, bold);
        QFETCH(QString, shape);
        QWidget window;
        window.setLayoutDirection(Qt::RightToLeft);
        auto *grid = new QTableView(&window);
        if (bold)
            grid->setFont(core::boldFont(grid->font()));
        const QStringList values = valuesOfShape(shape, grid->font());
        QStandardItemModel model(int(values.size()), 2);
        for (int row = 0; row < values.size(); ++row)
            model.setItem(row, 0, new QStandardItem(values.at(row)));
        grid->setModel(&model);
        grid->setColumnWidth(0, 20);
        core::keepRoomForColumn(grid, 0, shape);
        window.resize(grid->columnWidth(0) + 200, 40 * int(values.size()));
        grid->resize(window.size());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        TextRecorder recorder(grid->viewport()->size());
        grid->viewport()->render(&recorder);
        QStringList cut;
        for (int row = 0; row < values.size(); ++row) {
            const DrawnCell drawn =
                drawnCell(recorder.texts(), grid->visualRect(model.index(row, 0)));
            if (drawn.text != values.at(row))
                cut << QStringLiteral("\"%1\" shows as \"%2\"").arg(values.at(row), drawn.text);
            else if (!drawn.inkInside)
                cut << QStringLiteral("\"%1\": its ink leaves the cell").arg(values.at(row));
        }
        QVERIFY2(cut.isEmpty(),
                 qPrintable(QStringLiteral("column %1 px: ").arg(grid->columnWidth(0)) +
                            cut.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(tst_gridcolumns)
#include "tst_gridcolumns.moc"
