#include "FormWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace {

class CountingWindow : public core::FormWindow
{
public:
    using core::FormWindow::FormWindow;
    int loads = 0;
    void Form_Load() override { ++loads; }
};

} // namespace

class tst_FormWindow : public QObject
{
    Q_OBJECT
private slots:
    void loadsAtEveryOpening();
    void escAndCloseButton_data();
    void escAndCloseButton();
};

void tst_FormWindow::loadsAtEveryOpening()
{
    CountingWindow w;
    QCOMPARE(w.loads, 0);
    w.show();
    QCOMPARE(w.loads, 1);
    w.hide();
    w.show();
    QCOMPARE(w.loads, 2);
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
    CountingWindow w(nullptr, core::FormWindow::Esc(esc));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::keyClick(&w, Qt::Key_Escape);
    QCOMPARE(w.isVisible(), !escCloses);

    // The title bar's close button ends the window as a rejection either way.
    w.setResult(QDialog::Accepted);
    w.show();
    QVERIFY(w.close());
    QVERIFY(!w.isVisible());
    QCOMPARE(w.result(), int(QDialog::Rejected));
}

QTEST_MAIN(tst_FormWindow)
#include "tst_formwindow.moc"
