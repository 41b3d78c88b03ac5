// Right alignment in the right-to-left program, as the user sees it: the lines
// of a box whose style asks for right alignment end at one right edge, and each
// line of a check report starts at its box's right edge and is seen whole
// without scrolling.
#include "CoreWindows.h"
#include "FormBuilder.h"
#include "PayerWindows.h"
#include "ReportLines.h"
#include "ReportView.h"
#include "Startup.h"
#include "State.h"
#include "SubmissionWindows.h"
#include "TestSupport.h"
#include "Ui.h"
#include "Windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// The right edge of the ink of each of the label's lines, as drawn.
QList<int> lineRightEdges(QLabel *label, int lines)
{
    const QImage image = label->grab().toImage();
    const QRgb background = image.pixel(0, 0);
    int top = -1, bottom = -1;
    QList<int> rowRight(image.height(), -1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = image.width() - 1; x >= 0; --x) {
            if (image.pixel(x, y) != background) {
                rowRight[y] = x;
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
        }
    }
    QList<int> edges;
    if (top < 0)
        return edges;
    // The lines share the inked height equally.
    const double height = double(bottom - top + 1) / lines;
    for (int i = 0; i < lines; ++i) {
        int right = -1;
        for (int y = top + int(i * height); y < top + int((i + 1) * height); ++y)
            right = std::max(right, rowRight.at(y));
        edges << right;
    }
    return edges;
}

// Shows the box as the program shows it and calls look while it is open; the
// box is then closed.
void whileShown(const QString &text, int style, const std::function<void(QMessageBox *)> &look)
{
    std::function<void()> find;
    find = [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(0, find);
            return;
        }
        if (QTest::qWaitForWindowExposed(box))
            look(box);
        box->buttons().first()->click();
    };
    QTimer::singleShot(0, find);
    platform::MsgBox(text, style, QStringLiteral("عنوان"));
}

} // namespace

class tst_rightaligned : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Seams> m_seams;
    std::unique_ptr<ProgramFont> m_font;

private slots:
    void initTestCase()
    {
        QApplication::setLayoutDirection(Qt::RightToLeft);
        m_env = std::make_unique<TestEnv>();
        m_seams = std::make_unique<Seams>();
        m_font = std::make_unique<ProgramFont>();
        core::registerCoreWindows();
        payer::registerPayerWindows();
        submission::registerSubmissionWindows();
    }
    void cleanupTestCase()
    {
        core::resetWindows();
        m_font.reset();
        m_seams.reset();
        m_env.reset();
    }

    void messageBoxLinesEndAtOneEdge_data()
    {
        QTest::addColumn<int>("style");
        QTest::addRow("right-aligned, stop icon") << 0x90010;
        QTest::addRow("right-aligned, right-to-left reading") << 0x180040;
        QTest::addRow("right-aligned, right-to-left reading, to the front") << 0x190010;
    }
    void messageBoxLinesEndAtOneEdge()
    {
        QFETCH(int, style);
        const QString text = QStringLiteral("خط کوتاه") + QLatin1Char('\r') +
                             QStringLiteral("اين خط از خط اول و خط سوم بسيار بلندتر است") +
                             QLatin1Char('\r') + QStringLiteral("خط سوم");
        QList<int> edges;
        Qt::Alignment alignment;
        m_seams.reset(); // the real box
        whileShown(text, style, [&](QMessageBox *box) {
            auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label);
            alignment = label->alignment();
            edges = lineRightEdges(label, 3);
        });
        m_seams = std::make_unique<Seams>();
        QCOMPARE(edges.size(), 3);
        for (int edge : edges)
            QVERIFY2(
                qAbs(edge - edges.first()) <= 2,
                qPrintable(QStringLiteral("%1 %2 %3").arg(edges[0]).arg(edges[1]).arg(edges[2])));
    }

    // The summary list check of a file with every field wrong, its details
    // shown: short and long lines, each from the box's right edge.
    void checkReportLinesSeenWhole()
    {
        const QString file = m_env->folder() + QStringLiteral("/ERSAL/138901/WK138901.TXT");
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("\xFF\xFE", 2);
        const QString line =
            QStringLiteral("a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,v,w,x,y\r\n");
        out.write(reinterpret_cast<const char *>(line.utf16()), line.size() * 2);
        out.close();

        QDialog *w = core::windowInstance(QStringLiteral("frmReadTextFiles"));
        w->resize(967, 609);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        child<QLabel>(w, "LabelKholPath")->setText(file);
        core::gKholTextFilePath = file;
        child<QCheckBox>(w, "chkDisplayOnlyKholErrors")->setChecked(false);
        child<QPushButton>(w, "cmdCheckKholStructure")->click();
        auto *box = child<submission::ReportView>(w, "txtKholStructure");
        QTRY_VERIFY(box->isVisible() && box->model() && box->model()->rowCount() > 10);

        const int right = box->viewport()->width();
        int seen = 0;
        for (int row = box->firstVisibleRow(); row >= 0 && row <= box->lastVisibleRow(); ++row) {
            const QString text = box->model()->line(row);
            if (text.trimmed().isEmpty())
                continue;
            const QRect drawn = box->lineTextRect(row);
            const QString where = QString::number(drawn.left()) + QLatin1Char(' ') +
                                  QString::number(drawn.right()) + QLatin1Char(' ') + text;
            // A right-to-left line starts at its right end, at the box's right edge;
            // a line narrower than the box is seen whole.
            QVERIFY2(drawn.right() >= right - 12 && drawn.right() <= right, qPrintable(where));
            if (drawn.width() < right - 12)
                QVERIFY2(drawn.left() >= 0, qPrintable(where));
            ++seen;
        }
        QVERIFY2(seen >= 5, qPrintable(QString::number(seen)));
        w->hide();
    }
};

QTEST_MAIN(tst_rightaligned)
#include "tst_rightaligned.moc"
