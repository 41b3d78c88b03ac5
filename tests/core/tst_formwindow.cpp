/*
 * Tests the shared window base through small subclasses built on the stack, so no state carries
 * between tests. Form_Load must run once per showing, not at construction. A window grown by a
 * child widget or resized directly must reopen at the size it first opened with. The Esc mode
 * passed to the constructor decides whether Esc hides the window, while the title bar's close
 * hides it with a Rejected result in both modes.
 */
#include "FormWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Counts Form_Load calls so a test sees how often the load step ran, without any real form
// content.
class CountingWindow : public core::FormWindow
{
public:
    using core::FormWindow::FormWindow;
    int loads = 0;
    void Form_Load() override { ++loads; }
};

// A window with a frame that a later stage shows, below what it shows at first.
class StagedWindow : public core::FormWindow
{
public:
    StagedWindow()
    {
        // The layout makes the window's height follow its children: showing stage adds its
        // 300-pixel minimum to the first frame's 100, forcing the window past the 150 it is
        // resized to below.
        auto *layout = new QVBoxLayout(this);
        auto *first = new QWidget(this);
        first->setMinimumSize(200, 100);
        stage = new QWidget(this);
        stage->setMinimumSize(200, 300);
        // Hidden before the first show, so the first opened size covers only the first frame.
        stage->hide();
        layout->addWidget(first);
        layout->addWidget(stage);
        resize(300, 150);
    }
    QWidget *stage;
};

} // namespace

class tst_FormWindow : public QObject
{
    Q_OBJECT
private slots:
    void loadsAtEveryOpening();
    void opensAtItsFirstSize_data();
    void opensAtItsFirstSize();
    void escAndCloseButton_data();
    void escAndCloseButton();
};

void tst_FormWindow::loadsAtEveryOpening()
{
    CountingWindow w;
    // Construction alone must not run the load step.
    QCOMPARE(w.loads, 0);
    w.show();
    QCOMPARE(w.loads, 1);
    w.hide();
    w.show();
    QCOMPARE(w.loads, 2);
}

void tst_FormWindow::opensAtItsFirstSize_data()
{
    QTest::addColumn<bool>("byStage");
    QTest::addRow("grown by a stage") << true;
    QTest::addRow("resized by the user") << false;
}

// A window grown by a stage or by the user opens again at the size it first
// opened with.
void tst_FormWindow::opensAtItsFirstSize()
{
    QFETCH(bool, byStage);
    StagedWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QSize first = w.size();
    if (byStage) {
        w.stage->show();
        // Polled because the window grows only after the layout reacts; 200 is a margin under the
        // stage's 300-pixel minimum.
        QTRY_VERIFY(w.height() >= first.height() + 200);
        w.stage->hide();
    } else {
        w.resize(first + QSize(200, 200));
    }
    // Hiding the stage again must not have shrunk the window back, or the reopening check below
    // would prove nothing.
    QVERIFY(w.size() != first);
    w.hide();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.size(), first);
}

void tst_FormWindow::escAndCloseButton_data()
{
    QTest::addColumn<int>("esc");
    QTest::addColumn<bool>("escCloses");
    QTest::addRow("Esc closes") << int(core::FormWindow::Esc::Closes) << true;
    QTest::addRow("own Esc ladder") << int(core::FormWindow::Esc::OwnLadder) << false;
}

void tst_FormWindow::escAndCloseButton()
{
    QFETCH(int, esc);
    QFETCH(bool, escCloses);
    // The data column holds the mode as an int, cast back to the enum here.
    CountingWindow w(nullptr, core::FormWindow::Esc(esc));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::keyClick(&w, Qt::Key_Escape);
    QCOMPARE(w.isVisible(), !escCloses);

    // The title bar's close button ends the window as a rejection either way.
    w.setResult(QDialog::Accepted);
    // Accepted is set just above, so a Rejected result below can only come from the close; show
    // reopens the window in case Esc hid it.
    w.show();
    // close returns true only when the window let the close event through.
    QVERIFY(w.close());
    QVERIFY(!w.isVisible());
    QCOMPARE(w.result(), int(QDialog::Rejected));
}

QTEST_MAIN(tst_FormWindow)
#include "tst_formwindow.moc"
