/*
 * Drives the program's windows through Qt Test to check what a user sees at start-up. initTestCase
 * installs the window registry, a fixed screen size, the focus ring and the untitled-window title
 * rule once for the whole run, and init resets the signed-in user globals before each case.
 * makeWindow builds a named dialog, shows it and waits for it to be active and idle. The focus
 * cases then compare grabbed window images at a control's left edge, right edge and middle against
 * the palette's highlight colour. The title cases check that untitled windows and message boxes
 * fall back to the program title, reading boxes back from what a Seams object records.
 */
#include "CoreWindows.h"
#include "Db.h"
#include "FocusRing.h"
#include "FormHelpers.h"
#include "MainState.h"
#include "Settings.h"
#include "State.h"
#include "TestSupport.h"
#include "Ui.h"
#include "Windows.h"
#include "frmEnterance_Door.h"
#include "frmMain.h"
#include "frmUser_Defination.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

using namespace core;

namespace {
// Expected program title; untitled windows and boxes given no title must show exactly this text.
const QString kAppTitle = QStringLiteral("ماليات بر حقوق");
// The same text goes into gVersion in init and into the PrevSoftVersion setting in focusIsVisible,
// so the two agree.
const QString kVersion = QStringLiteral("( نسخه 1.1.38 - 89/03/03 )");

// What the control's window shows on screen.
QImage shot(QWidget *control)
{
    // Grabbing the top-level window rather than the control captures what other widgets paint over
    // the control as well as the control's own painting.
    return control->window()->grab().toImage();
}

QColor pixel(const QImage &image, QWidget *control, QPoint at)
{
    // Points are given in the control's own coordinates and mapped into the window's, because the
    // image from shot covers the whole window; e.g. point (0, 10) on a control placed at (20, 40)
    // reads window pixel (20, 50).
    return image.pixelColor(control->mapTo(control->window(), at));
}

QColor highlight()
{
    // The active colour group is read because windows are made active before any grab is compared.
    return QApplication::palette().color(QPalette::Active, QPalette::Highlight);
}

// A window of the program, made and shown the way the program shows it.
std::unique_ptr<QDialog> makeWindow(const QString &name)
{
    // Only the four names below are known; any other name leaves w empty, and the null return is
    // turned into a failure by the caller's QVERIFY.
    std::unique_ptr<QDialog> w;
    if (name == QLatin1String("frmEnterance_Door"))
        w = std::make_unique<frmEnterance_Door>();
    else if (name == QLatin1String("frmMain"))
        w = std::make_unique<frmMain>();
    else if (name == QLatin1String("frmAbout"))
        w = std::make_unique<frmAbout>();
    else if (name == QLatin1String("frmUser_Defination"))
        w = std::make_unique<frmUser_Defination>();
    if (w) {
        w->show();
        // These waits are soft: a window that never becomes active or idle only logs a warning,
        // and the test goes on to its pixel checks.
        if (!QTest::qWaitForWindowActive(w.get()))
            qWarning("window not active");
        if (!waitUntilIdle())
            qWarning("window never settled");
    }
    return w;
}
} // namespace

class tst_startup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once per run, so the registry, screen size, focus ring and title rule set up here
        // stay in force for every case below.
        registerCoreWindows();
        // The program's code is given a 1024x768 screen whatever monitor the tests run on.
        setScreenSizeProvider([] { return QSize(1024, 768); });
        core::installFocusRing();
        platform::useApplicationTitleForUntitledWindows();
    }
    void init()
    {
        // Runs before each case, so a case that changes the user globals cannot carry that change
        // into the next one.
        gVersion = kVersion;
        gUserFullName = QStringLiteral("مدير سيستم");
        gUserAccessLevel = QStringLiteral("1");
    }
    // Runs after each case, so windows left by one case are reset before the next starts.
    void cleanup() { resetWindows(); }

    // The focused control of every kind carries a ring in the highlight colour
    // on its edge, whatever colours its window gives it; the colours stay.
    void focusIsVisible_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addRow("main window button") << "frmMain"
                                            << "cmdKarkonan";
        QTest::addRow("main window exit") << "frmMain"
                                          << "cmdExit";
        QTest::addRow("about window exit") << "frmAbout"
                                           << "cmdExit";
        QTest::addRow("login user name box") << "frmEnterance_Door"
                                             << "txtUserNamee";
        QTest::addRow("login password box") << "frmEnterance_Door"
                                            << "txtPasswordd";
        QTest::addRow("login exit button") << "frmEnterance_Door"
                                           << "cmdExit";
        QTest::addRow("users grid") << "frmUser_Defination"
                                    << "";
        QTest::addRow("users key box") << "frmUser_Defination"
                                       << "txtUserNamee";
    }
    void focusIsVisible()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        TestEnv env;
        Seams seams;
        // Saved before the window is made, so the setting is already in place when the window
        // opens.
        platform::SaveSetting("RegZELClient", "PrevSoftVersion", "PrevSoftVersionKey", kVersion);
        {
            // Scoped so this connection closes again before the window is made; the payer row is
            // then present in the data when it opens.
            platform::Connection c(gConnStr);
            addPayerRow(c, "777777777777", "01", QStringLiteral("شركت"), QStringLiteral("نمونه"),
                        QStringLiteral("مركزي"));
        }
        auto w = makeWindow(window);
        QVERIFY(w);
        // An empty control name selects the window's first QTableView by type rather than by
        // object name.
        QWidget *target =
            control.isEmpty() ? w->findChild<QTableView *>() : w->findChild<QWidget *>(control);
        QVERIFY(target);
        // A disabled or hidden widget cannot take focus, so both are forced on before setFocus is
        // tried.
        target->setEnabled(true);
        target->show();
        w->setFocus(); // no control focused: no ring
        QTRY_COMPARE(core::focusRingTarget(), nullptr);
        // The edge point is the leftmost pixel column at mid height; the unfocused image must not
        // already show the highlight there, or the later check would prove nothing.
        const QPoint edge(0, target->height() / 2);
        const QPoint middle(target->width() / 2, target->height() / 2);
        const QImage before = shot(target);
        QVERIFY(pixel(before, target, edge) != highlight());

        target->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(core::focusRingTarget(), target);
        const QImage after = shot(target);
        QCOMPARE(pixel(after, target, edge), highlight());
        // The last pixel column (width - 1) is checked too, so a ring drawn on one side only
        // fails.
        QCOMPARE(pixel(after, target, QPoint(target->width() - 1, target->height() / 2)),
                 highlight());
        // The colour the window gave a box still shows inside the ring.
        if (auto *box = qobject_cast<QLineEdit *>(target))
            QCOMPARE(pixel(after, box, middle), backColor(box));
        // A point 6 pixels in from a button's lower-left corner must look as it did before focus,
        // so the ring changes only the edge, not the face.
        if (qobject_cast<QPushButton *>(target))
            QCOMPARE(pixel(after, target, QPoint(6, target->height() - 6)),
                     pixel(before, target, QPoint(6, target->height() - 6)));

        // Focus elsewhere takes the ring along.
        w->setFocus();
        QTRY_COMPARE(core::focusRingTarget(), nullptr);
        // The edge must return to its exact unfocused colour, not merely lose the highlight.
        QCOMPARE(pixel(shot(target), target, edge), pixel(before, target, edge));
    }

    // Drop-downs (an editable one is ringed whole, not the text box inside it),
    // option buttons and check boxes.
    void otherControls_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addRow("drop-down") << "combo";
        QTest::addRow("editable drop-down") << "editable";
        QTest::addRow("option button") << "radio";
        QTest::addRow("check box") << "check";
    }
    void otherControls()
    {
        QFETCH(QString, kind);
        QDialog d;
        auto *layout = new QVBoxLayout(&d);
        // The line edit comes first, so the target is not the window's only focusable control.
        layout->addWidget(new QLineEdit(&d));
        QWidget *target = nullptr;
        if (kind == QLatin1String("radio")) {
            target = new QRadioButton(QStringLiteral("سوپروايزر"), &d);
        } else if (kind == QLatin1String("check")) {
            target = new QCheckBox(QStringLiteral("جستجوي خودکار"), &d);
        } else {
            auto *combo = new QComboBox(&d);
            // In the editable case focusRingTarget must still equal the combo itself, not the line
            // edit it contains.
            combo->setEditable(kind == QLatin1String("editable"));
            combo->addItems({QStringLiteral("يک"), QStringLiteral("دو")});
            target = combo;
        }
        layout->addWidget(target);
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        target->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(core::focusRingTarget(), target);
        QCOMPARE(pixel(shot(target), target, QPoint(0, target->height() / 2)), highlight());
    }

    // A window shown without a title of its own carries the program's title,
    // not the executable's name; titled windows keep theirs.
    void untitledWindowsCarryTheProgramTitle()
    {
        // The title source itself is checked first, since the dialog checks below rely on it.
        QCOMPARE(platform::applicationTitle(), kAppTitle);
        QDialog untitled;
        untitled.show();
        QVERIFY(QTest::qWaitForWindowExposed(&untitled));
        // The dialog was never given a title, so this text can only come from the rule installed
        // in initTestCase.
        QCOMPARE(untitled.windowTitle(), kAppTitle);
        QDialog titled;
        titled.setWindowTitle(QStringLiteral("عنوان"));
        titled.show();
        QVERIFY(QTest::qWaitForWindowExposed(&titled));
        QCOMPARE(titled.windowTitle(), QStringLiteral("عنوان"));
    }

    // Boxes given no title, or an empty one, carry the program's title.
    void boxesWithoutTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        QTest::addRow("none") << QString() << kAppTitle;
        // A null QString and an empty one differ in Qt; both rows must still fall back to the
        // program title.
        QTest::addRow("empty") << QString("") << kAppTitle;
        QTest::addRow("own") << QStringLiteral("توجه") << QStringLiteral("توجه");
    }
    void boxesWithoutTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, shown);
        Seams seams;
        platform::MsgBox(QStringLiteral("متن"), 0, title);
        // Exactly one box is recorded, so the call neither skips the box nor shows it twice.
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].title, shown);
    }
};

QTEST_MAIN(tst_startup)
#include "tst_startup.moc"
