/*
 * Drives the login window through its load step, captions, tab order, input filtering, the Enter,
 * Tab and Esc paths, wrong and right accounts, and a database that is missing, empty or locked.
 * Each test creates TestEnv and Seams before the window, so the constructor already sees the test
 * folder. Message boxes, modal dialogs and exit codes are then recorded in Seams, where the checks
 * read them. initTestCase registers the core windows and fixes the screen size at 1024 x 768, and
 * cleanup calls resetWindows after every test.
 */
#include "CoreWindows.h"
#include "Db.h"
#include "FormHelpers.h"
#include "MainState.h"
#include "Password.h"
#include "ShamsiDate.h"
#include "State.h"
#include "TestSupport.h"
#include "Windows.h"
#include "frmEnterance_Door.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <optional>

using namespace core;

using platform::Connection;

namespace {
// Compared exactly, leading and trailing blanks included, so these must match the window's texts
// character for character.
const QString kWrongPair = QStringLiteral("  نام كاربري و پسورد صحيح نميباشد ");
const QString kWarning = QStringLiteral(" اخطار  ");
const QString kUserNameRequired =
    QStringLiteral("  جهت ورود به برنامه ورود كلمه كاربري الزامي ميباشد ");
const QString kPasswordRequired =
    QStringLiteral("  جهت ورود به برنامه ورود كلمه عبور الزامي ميباشد ");
} // namespace

class tst_frmenterance_door : public QObject
{
    Q_OBJECT

    // Types any text, Persian letters included, key by key.
    QLineEdit *user(QWidget *w) { return w->findChild<QLineEdit *>("txtUserNamee"); }
    // Both boxes are found by object name, so these names must stay in step with the window's own.
    QLineEdit *pass(QWidget *w) { return w->findChild<QLineEdit *>("txtPasswordd"); }

    // A login window on screen and active, so focus moves act as they do for the user.
    void showActive(QWidget *w)
    {
        w->show();
        // A failing QVERIFY here only returns from this helper; the calling test carries on.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QVERIFY(waitUntilIdle());
    }
    // Any existing row for the user is deleted first so the insert cannot collide. The password is
    // stored through platform::hashPassword, which the successful logins below rely on. The
    // remaining columns are first name, family name and access level, in that order.
    static void addAccount(const QString &user, const QString &password, const QString &level)
    {
        Connection c(gConnStr);
        c.exec("DELETE FROM User_Defination WHERE UserNamee = ?", {user});
        c.exec("INSERT INTO User_Defination VALUES (?, ?, ?, ?, ?)",
               {user, platform::hashPassword(password), QStringLiteral("مريم"),
                QStringLiteral("احمدي"), level});
    }

private slots:
    void initTestCase()
    {
        registerCoreWindows();
        // Every test starts at 1024 x 768, so the start-up screen check shows no message unless a
        // test swaps the provider.
        setScreenSizeProvider([] { return QSize(1024, 768); });
    }
    void cleanup() { resetWindows(); }

    void loadSetsConnectionAndVersion()
    {
        TestEnv env;
        Seams seams;
        // Cleared so the comparison proves the constructor itself sets the connection string, not
        // an earlier test.
        gConnStr.clear();
        frmEnterance_Door w;
        QCOMPARE(gConnStr, env.folder() + "/DBVelmar.mdb");
        QCOMPARE(gVersion, QStringLiteral("( نسخه 1.1.38 - 89/03/03 )"));
        QCOMPARE(w.findChild<QLabel *>("LabelFormHeader")->text(),
                 QStringLiteral("ورود  به  سيستم  ماليات  بر حقوق ") + gVersion);
        QCOMPARE(w.findChild<QLabel *>("Label1")->text(),
                 QStringLiteral(" ") + QStringLiteral(" امروز : ") +
                     ShamsiDateText(QDate::currentDate(), false).trimmed());
        QVERIFY(seams.boxes.isEmpty()); // 1024 x 768: no warning
        // cmdKeyOk stays disabled until both boxes hold text; cmdDataOk is only enabled after a
        // successful login.
        QVERIFY(!w.findChild<QPushButton *>("cmdKeyOk")->isEnabled());
        QVERIFY(!w.findChild<QPushButton *>("cmdDataOk")->isEnabled());
        // The limit of 10 is what trims the twelve letters of the "too long" row to ten.
        QCOMPARE(user(&w)->maxLength(), 10);
        QCOMPARE(pass(&w)->echoMode(), QLineEdit::Password);
        QCOMPARE(pass(&w)->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter), int('*'));
    }

    // The captions as the window shows them.
    void captions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addRow("lblUserNamee") << QStringLiteral("نام كاربري :");
        QTest::addRow("lblPasswordd") << QStringLiteral("كلمه عبـور :");
        QTest::addRow("cmdKeyOk") << QStringLiteral("تاييد");
        QTest::addRow("cmdKeyReturn") << QStringLiteral("انصراف");
        QTest::addRow("lblDName") << QStringLiteral("نـــــام كاربر :");
        QTest::addRow("lblDFamily") << QStringLiteral("نام خانوادگي كاربر :");
        QTest::addRow("Label3") << QStringLiteral(
            "اين نرم افزار جهت استفاده در محيط ويندوز XP طراحي و تست گرديده است");
        QTest::addRow("lblResolotion") << QStringLiteral(
            "جهت اجراي صحيح برنامه دقت صفحه نمايش بايد بر روي  768 * 1024 تنظيم گردد");
        QTest::addRow("Label2") << QStringLiteral(
            "  ###  در صورت نادرست بودن تاريخ نسبت به تصحيح آن اقدام فرمائيد   ###");
        QTest::addRow("cmdDataOk") << QStringLiteral("ورود به سيستم ماليات بر حقوق");
        QTest::addRow("cmdDataReturn") << QStringLiteral("خروج");
        QTest::addRow("cmdExit") << QStringLiteral("خروج");
    }
    void captions()
    {
        QFETCH(QString, text);
        TestEnv env;
        Seams seams;
        frmEnterance_Door w;
        // The data tag doubles as the control's object name, so each row's tag must be the exact
        // name the window uses; property("text") reads labels and buttons alike.
        auto *control = w.findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(control);
        QCOMPARE(control->property("text").toString(), text);
    }

    void tabIndexes_data()
    {
        QTest::addColumn<int>("tabIndex");
        QTest::addRow("txtUserNamee") << 0;
        QTest::addRow("txtPasswordd") << 1;
        QTest::addRow("cmdKeyOk") << 2;
        QTest::addRow("cmdKeyReturn") << 3;
        QTest::addRow("cmdDataOk") << 4;
        QTest::addRow("cmdDataReturn") << 5;
        QTest::addRow("cmdExit") << 23;
    }
    void tabIndexes()
    {
        QFETCH(int, tabIndex);
        TestEnv env;
        Seams seams;
        frmEnterance_Door w;
        auto *control = w.findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(control);
        QCOMPARE(controlTabIndex(control), tabIndex);
    }

    void screenWarning_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("text");
        // The expected text puts the height first, so 1280 x 720 appears as 720*1280, and its
        // three lines are joined by CRLF.
        QTest::addRow("1280 x 720")
            << QSize(1280, 720)
            << QStringLiteral(" کاربر گرامي،دقت صفحه نمايش فعلي شما") + "720*1280" +
                   QStringLiteral(" ميباشد") + "\r\n" +
                   QStringLiteral(" جهت اجراي صحيح برنامه دقت صفحه نمايش بايد بر روي  768 * 1024 "
                                  "تنظيم گردد ") +
                   "\r\n" +
                   QStringLiteral(
                       "لطفا از برنامه خارج و اقدام لازم جهت اصلاح دقت صفحه نمايش را انجام دهيد");
        QTest::addRow("800 x 600")
            << QSize(800, 600)
            << QStringLiteral(" کاربر گرامي،دقت صفحه نمايش فعلي شما") + "600*800" +
                   QStringLiteral(" ميباشد") + "\r\n" +
                   QStringLiteral(" جهت اجراي صحيح برنامه دقت صفحه نمايش بايد بر روي  768 * 1024 "
                                  "تنظيم گردد ") +
                   "\r\n" +
                   QStringLiteral(
                       "لطفا از برنامه خارج و اقدام لازم جهت اصلاح دقت صفحه نمايش را انجام دهيد");
        // An empty expected text marks a row where no message may appear at all.
        QTest::addRow("1280 x 1024") << QSize(1280, 1024) << QString();
    }
    void screenWarning()
    {
        QFETCH(QSize, size);
        QFETCH(QString, text);
        TestEnv env;
        Seams seams;
        // The provider is swapped only around the constructor, where the screen check runs, and
        // restored at once so the tests that follow see 1024 x 768 again.
        setScreenSizeProvider([size] { return size; });
        frmEnterance_Door w;
        setScreenSizeProvider([] { return QSize(1024, 768); });
        if (text.isEmpty()) {
            QVERIFY(seams.boxes.isEmpty());
            return;
        }
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].text, text);
        // The same style value and title as every other warning checked in this file.
        QCOMPARE(seams.boxes[0].style, 0x90010);
        QCOMPARE(seams.boxes[0].title, kWarning);
        QCOMPARE(gVersion, QStringLiteral("( نسخه 1.1.38 - 89/03/03 )")); // start-up carries on
    }

    void keyFilters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Typed text is upper-cased and filtered key by key, the same way in both boxes.
        QTest::addRow("lower case") << "a"
                                    << "A";
        QTest::addRow("digits") << "a1b2"
                                << "A1B2";
        // Walked through: a becomes A, the blank is dropped, b becomes B, the dot is dropped, c
        // becomes C, giving ABC.
        QTest::addRow("blank and dot") << "a b.c"
                                       << "ABC";
        QTest::addRow("quote") << "a'b"
                               << "AB";
        // Persian letters are rejected, so only the Latin a survives as A.
        QTest::addRow("persian letters") << QStringLiteral("سلامa") << "A";
        QTest::addRow("too long") << "abcdefghijkl"
                                  << "ABCDEFGHIJ";
    }
    void keyFilters()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        TestEnv env;
        Seams seams;
        frmEnterance_Door w;
        showActive(&w);
        // Each box is typed into separately, so both must end with the same shown text.
        for (QLineEdit *box : {user(&w), pass(&w)}) {
            box->setFocus();
            typeText(box, typed);
            QCOMPARE(box->text(), shown);
        }
        // Rejected keys are dropped silently, with no message box.
        QVERIFY(seams.boxes.isEmpty());
    }

    void pastedTextFilteredAlike()
    {
        TestEnv env;
        Seams seams;
        frmEnterance_Door w;
        showActive(&w);
        // Walked through: the quote, blanks, equals sign and Persian letters are dropped and the
        // rest upper-cased, X O R 1 1, giving XOR11.
        QApplication::clipboard()->setText(QStringLiteral("x' OR 1=1 سلام"));
        user(&w)->setFocus();
        QTest::keySequence(user(&w), QKeySequence::Paste);
        QCOMPARE(user(&w)->text(), QStringLiteral("XOR11"));
    }

    void okButtonFollowsBothBoxes()
    {
        TestEnv env;
        Seams seams;
        frmEnterance_Door w;
        auto *ok = w.findChild<QPushButton *>("cmdKeyOk");
        // setText on a hidden window: the button follows text changes, not key events.
        user(&w)->setText("A");
        QVERIFY(!ok->isEnabled());
        pass(&w)->setText("B");
        QVERIFY(ok->isEnabled());
        // As the default button, cmdKeyOk is what Enter presses once both boxes are filled.
        QVERIFY(ok->isDefault());
        user(&w)->clear();
        QVERIFY(!ok->isEnabled());
        QVERIFY(!ok->isDefault());
    }

    void enterMovesAndAsks()
    {
        TestEnv env;
        Seams seams;
        frmEnterance_Door w;
        showActive(&w);
        user(&w)->setFocus();
        // Enter with an empty user box shows the required message and keeps the focus there.
        QTest::keyClick(user(&w), Qt::Key_Return);
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].text, kUserNameRequired);
        QCOMPARE(seams.boxes[0].style, 0x90010);
        QCOMPARE(seams.boxes[0].title, kWarning);
        QCOMPARE(QApplication::focusWidget(), user(&w));

        QTest::keyClicks(user(&w), "admin");
        // With a user name, Enter only moves on to the password box, with no new message.
        QTest::keyClick(user(&w), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), pass(&w));
        QCOMPARE(seams.boxes.size(), 1);

        // Enter with an empty password gives the second required message, and the focus stays put.
        QTest::keyClick(pass(&w), Qt::Key_Return);
        QCOMPARE(seams.boxes.size(), 2);
        QCOMPARE(seams.boxes[1].text, kPasswordRequired);
        QCOMPARE(QApplication::focusWidget(), pass(&w));
    }

    void wrongPairKeepsTextsThenEscLadder()
    {
        TestEnv env;
        Seams seams;
        frmEnterance_Door w;
        showActive(&w);
        user(&w)->setFocus();
        QTest::keyClicks(user(&w), "nobody");
        QTest::keyClick(user(&w), Qt::Key_Return);
        QTest::keyClicks(pass(&w), "wrong1");
        QTest::keyClick(pass(&w), Qt::Key_Return); // the OK button is the default: lookup
        // The lookup may finish after the key event, so the checks wait for idle first.
        QVERIFY(waitUntilIdle());
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].text, kWrongPair);
        QCOMPARE(seams.boxes[0].style, 0x90010);
        QCOMPARE(seams.boxes[0].title, kWarning);
        // After a failed lookup both texts stay as typed, upper-cased, and the user name is
        // selected for retyping.
        QCOMPARE(user(&w)->text(), QStringLiteral("NOBODY"));
        QCOMPARE(pass(&w)->text(), QStringLiteral("WRONG1"));
        QCOMPARE(user(&w)->selectedText(), QStringLiteral("NOBODY"));
        QVERIFY(seams.modals.isEmpty());

        // First Esc with text present clears both boxes; a second Esc with both boxes empty ends
        // the process with code 0.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(user(&w)->text().isEmpty());
        QVERIFY(pass(&w)->text().isEmpty());
        QVERIFY(seams.exits.isEmpty());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(seams.exits, QList<int>{0});
    }

    // With both boxes filled, Enter in either box starts the lookup at once.
    void enterWithBothBoxesLooksUp_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addRow("user name") << "txtUserNamee";
        QTest::addRow("password") << "txtPasswordd";
    }
    void enterWithBothBoxesLooksUp()
    {
        QFETCH(QString, box);
        TestEnv env;
        Seams seams;
        frmEnterance_Door w;
        showActive(&w);
        user(&w)->setText("NOBODY");
        pass(&w)->setText("X");
        // The data column names the box that receives the Enter.
        auto *edit = w.findChild<QLineEdit *>(box);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(waitUntilIdle());
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].text, kWrongPair);
    }

    void escAtStartEndsTheProcess()
    {
        TestEnv env;
        Seams seams;
        frmEnterance_Door w;
        showActive(&w);
        // At start both boxes are empty, so the first Esc already ends the process.
        QTest::keyClick(user(&w), Qt::Key_Escape);
        QCOMPARE(seams.exits, QList<int>{0});
    }

    void lowerCaseAccountLogsIn()
    {
        TestEnv env;
        Seams seams;
        // Stored lower case while the box sends ADMIN, and pw7 typed becomes PW7, so this login
        // only succeeds if the name lookup ignores case.
        addAccount("admin", "PW7", "0");
        QString shownMain;
        // The modal seam records the dialog's object name and returns 0 instead of running it, so
        // the main window comes back at once.
        seams.onModal([&](QDialog *d) {
            shownMain = d->objectName();
            return 0;
        });
        frmEnterance_Door w;
        showActive(&w);
        user(&w)->setFocus();
        QTest::keyClicks(user(&w), "admin");
        QCOMPARE(user(&w)->text(), QStringLiteral("ADMIN"));
        QTest::keyClick(user(&w), Qt::Key_Return);
        QTest::keyClicks(pass(&w), "pw7");
        QTest::keyClick(pass(&w), Qt::Key_Return);
        // Polled because the main window opens only after the key event has been handled.
        QTRY_COMPARE(shownMain, QStringLiteral("frmMain"));
        QVERIFY(seams.boxes.isEmpty());
        // The full name is first name, a blank and family name, both also shown on the labels
        // below.
        QCOMPARE(gUserFullName, QStringLiteral("مريم احمدي"));
        QCOMPARE(gUserAccessLevel, QStringLiteral("0"));
        QCOMPARE(w.findChild<QLabel *>("lbDName")->text(), QStringLiteral("مريم"));
        QCOMPARE(w.findChild<QLabel *>("lbDFamily")->text(), QStringLiteral("احمدي"));
        QVERIFY(!user(&w)->isEnabled());
        QVERIFY(!pass(&w)->isEnabled());
        // After login both boxes are disabled and painted with the disabled back colour.
        QCOMPARE(backColor(user(&w)), disabledBackColor());
        QCOMPARE(seams.modals, QStringList{"frmMain"});
        // Back from the main window: Esc returns to the key stage with empty boxes.
        QTest::keyClick(&w, Qt::Key_Escape);
        // After Esc, the key stage is back: boxes enabled and empty, key-frame colours restored,
        // name labels cleared, both OK buttons disabled, and no exit.
        QVERIFY(user(&w)->isEnabled());
        QVERIFY(user(&w)->text().isEmpty());
        QCOMPARE(backColor(user(&w)), kKeyFrameColor);
        QCOMPARE(backColor(pass(&w)), kKeyFrameColor);
        QVERIFY(w.findChild<QLabel *>("lbDName")->text().isEmpty());
        QVERIFY(!w.findChild<QPushButton *>("cmdDataOk")->isEnabled());
        QVERIFY(!w.findChild<QPushButton *>("cmdKeyOk")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), user(&w));
        QVERIFY(seams.exits.isEmpty());
    }

    // An account without a first name (Null) logs in all the same.
    void accountWithoutName()
    {
        TestEnv env;
        Seams seams;
        {
            // The first name is written as a literal NULL rather than an empty string; the
            // connection ends with the block, before the window is built.
            Connection c(gConnStr);
            c.exec(
                "INSERT INTO User_Defination VALUES (?, ?, NULL, ?, '0')",
                {QStringLiteral("NONAME"), platform::hashPassword("PW"), QStringLiteral("احمدي")});
        }
        frmEnterance_Door w;
        showActive(&w);
        user(&w)->setText("NONAME");
        pass(&w)->setText("PW");
        pass(&w)->setFocus();
        QTest::keyClick(pass(&w), Qt::Key_Return);
        QTRY_COMPARE(seams.modals, QStringList{"frmMain"});
        QVERIFY(seams.boxes.isEmpty());
        // A Null first name reads as empty, so the full name is the blank followed by the family
        // name.
        QCOMPARE(gUserFullName, QStringLiteral(" احمدي"));
        QVERIFY(w.findChild<QLabel *>("lbDName")->text().isEmpty());
    }

    void tabIntoOkButtonLooksUp()
    {
        TestEnv env;
        Seams seams;
        frmEnterance_Door w;
        showActive(&w);
        user(&w)->setFocus();
        QTest::keyClicks(user(&w), "nobody");
        // Tab moves from the user box to the password box; the second Tab lands on cmdKeyOk, whose
        // taking the focus starts the lookup.
        QTest::keyClick(user(&w), Qt::Key_Tab);
        QTest::keyClicks(pass(&w), "x");
        QTest::keyClick(pass(&w), Qt::Key_Tab);
        QTRY_COMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].text, kWrongPair);
        QVERIFY(waitUntilIdle());
        // Still one message after idle: the lookup runs once per focus move, not again.
        QCOMPARE(seams.boxes.size(), 1); // once per focus move
    }

    // A missing, empty or locked database: the load reports it and the window opens
    // all the same; each lookup reports it again and nothing is created. The
    // message names the file, in Persian, and says which it is.
    void missingDatabase_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("expected");
        QTest::addRow("missing") << "missing" << QStringLiteral("يافت نشد");
        QTest::addRow("empty file") << "empty" << QStringLiteral("قابل استفاده نيست");
        QTest::addRow("locked by another program")
            << "locked" << QStringLiteral("در اختيار برنامه ديگري است");
    }
    void missingDatabase()
    {
        QFETCH(QString, fault);
        QFETCH(QString, expected);
        TestEnv env;
        Seams seams;
        // Held in an optional so the lock exists only for the locked row and is released when the
        // test ends.
        std::optional<ForeignLock> lock;
        if (fault == "missing")
            QFile::remove(env.dbPath());
        else if (fault == "empty")
            QVERIFY(QFile(env.dbPath()).resize(0));
        else
            lock.emplace(env.dbPath(), ForeignLock::Exclusive);
        frmEnterance_Door w;
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].title, QStringLiteral("اخطار"));
        QVERIFY(seams.boxes[0].text.contains(env.dbPath()));
        QVERIFY2(seams.boxes[0].text.contains(expected), qPrintable(seams.boxes[0].text));
        QVERIFY2(!hasLatinBesides(seams.boxes[0].text, env.dbPath()),
                 qPrintable(seams.boxes[0].text));
        // The load step carries on after the message, so the version and date label are still set.
        QCOMPARE(gVersion, QStringLiteral("( نسخه 1.1.38 - 89/03/03 )"));
        QVERIFY(!w.findChild<QLabel *>("Label1")->text().isEmpty());
        // Cleared so the lookup's own message is counted from zero.
        seams.clear();
        showActive(&w);
        user(&w)->setFocus();
        QTest::keyClicks(user(&w), "admin");
        QTest::keyClick(user(&w), Qt::Key_Return);
        QTest::keyClicks(pass(&w), "admin");
        QTest::keyClick(pass(&w), Qt::Key_Return);
        // The lookup reports the same fault again instead of opening the main window, and the key
        // stage stays usable with its text.
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].title, QStringLiteral("اخطار"));
        QVERIFY(seams.boxes[0].text.contains(env.dbPath()));
        QVERIFY(seams.boxes[0].text.contains(expected));
        QVERIFY(seams.modals.isEmpty());
        QVERIFY(user(&w)->isEnabled());
        QCOMPARE(user(&w)->text(), QStringLiteral("ADMIN"));
        // The lookup must not create or fill the file: a missing file stays missing and an empty
        // one stays at zero bytes; the locked case has no file check.
        if (fault == "missing")
            QVERIFY(!QFile::exists(env.dbPath()));
        else if (fault == "empty")
            QCOMPARE(QFileInfo(env.dbPath()).size(), qint64(0));
    }

    // The key stage confirmed by Enter (in the password box, or on the focused OK
    // button): the focus goes to cmdDataOk, which opens the main window; back
    // from it, the next Enter opens it again and never ends the program.
    void enterAfterKeyStage_data()
    {
        QTest::addColumn<bool>("onButton");
        QTest::addRow("password box") << false;
        QTest::addRow("OK button") << true;
    }
    void enterAfterKeyStage()
    {
        QFETCH(bool, onButton);
        TestEnv env;
        Seams seams;
        // Stored upper case here, unlike the lower-case account above.
        addAccount("ADMIN", "PW7", "0");
        // Each main-window dialog is recorded by name and returns 0 at once.
        seams.onModal([](QDialog *) { return 0; });
        frmEnterance_Door w;
        showActive(&w);
        auto *ok = w.findChild<QPushButton *>("cmdKeyOk");
        auto *dataOk = w.findChild<QPushButton *>("cmdDataOk");
        user(&w)->setFocus();
        typeText(user(&w), "ADMIN");
        QTest::keyClick(user(&w), Qt::Key_Return);
        typeText(pass(&w), "PW7");
        if (onButton) {
            // The OK button acts as it gets the focus; then Enter presses it again.
            ok->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(ok, Qt::Key_Return);
        } else {
            QTest::keyClick(pass(&w), Qt::Key_Return);
        }
        QTRY_COMPARE(seams.modals, QStringList{"frmMain"});
        QVERIFY(waitUntilIdle());
        // Once idle, still only one main window: the second trigger on the OK button path did not
        // open another.
        QCOMPARE(seams.modals, QStringList{"frmMain"});
        // Back from the main window, the focus rests on cmdDataOk.
        QCOMPARE(QApplication::focusWidget(), dataOk);
        QTest::keyClick(dataOk, Qt::Key_Return);
        // Enter on cmdDataOk opens the main window a second time; the program keeps running and
        // the login window stays visible.
        QTRY_COMPARE(seams.modals, (QStringList{"frmMain", "frmMain"}));
        QVERIFY(seams.exits.isEmpty());
        QVERIFY(w.isVisible());
        QVERIFY(seams.boxes.isEmpty());
    }
};

QTEST_MAIN(tst_frmenterance_door)
#include "tst_frmenterance_door.moc"
