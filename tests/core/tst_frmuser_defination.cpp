/*
 * Drives the user-definition window with QtTest through three stages: the key stage, where a user
 * name and password are confirmed; the data stage, where name, family and level are edited, saved
 * or deleted; and the password-change panel. Each test builds a TestEnv and a Seams, seeds the
 * User_Defination table through onlyAccounts, shows the window with showActive and types through
 * typeText so the boxes' own filters run. It then checks widget state, rows read back with stored
 * or UserCount, and the message boxes Seams collects in order. Data-driven slots pair a _data
 * table, keyed by row tag, with a body that reads it through QFETCH.
 */
#include "CoreWindows.h"
#include "Db.h"
#include "GridSearchPanel.h"
#include "Keyboard.h"
#include "MainState.h"
#include "Password.h"
#include "State.h"
#include "TestSupport.h"
#include "UserRecord.h"
#include "Windows.h"
#include "frmEnterance_Door.h"
#include "frmUser_Defination.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <optional>

using namespace core;

using platform::Connection;

namespace {
// Expected text of the message shown when a save is tried with the name boxes empty (see
// insertNewAccount); compared whole, so its leading and trailing spaces matter.
const QString kRequired =
    QStringLiteral("  مقداردهي مواردي که با رنگ زمينه متمايز گرديده اند الزامي ميباشد ");
// Title shared by the required-fields message, the refused last-supervisor change and the refused
// deletions.
const QString kWarning = QStringLiteral(" اخطار  ");
// Message text expected only when the user name is already taken; saveFailureIsTold also checks
// that the database faults never produce it.
const QString kUserExists = QStringLiteral("اين نام كاربري قبلا تعريف شده است.");
// Which database fault saveFailureIsTold sets up just before the save; NoFault leaves the database
// writable so only a duplicate user name can fail it.
enum Fault { NoFault, Locked, ReadOnlyFile, ReadOnlyFolder };

// Empties User_Defination and inserts exactly the given accounts. Each entry is {user, password,
// name, family, level}; InsertUser takes the other four fields in that order with the password as
// a separate argument. Any insert that does not return Done fails the current test.
void onlyAccounts(const QList<QStringList> &accounts)
{
    {
        // The braces end this connection before the inserts run, so the delete and the inserts
        // never overlap on one open connection.
        Connection c(gConnStr);
        c.exec("DELETE FROM User_Defination");
    }
    // An empty list leaves the table empty, as the tests that need no seeded rows rely on.
    for (const QStringList &a : accounts)
        QCOMPARE(InsertUser({a[0], a[2], a[3], a[4]}, a[1]), UserWrite::Done);
}

// Reads one column of the row for the given user name. The column name is spliced into the query
// text while the user name is bound as a parameter, so only fixed column names are passed in.
QVariant stored(const QString &column, const QString &user)
{
    // A fresh connection per call means the value read is what the window committed, not anything
    // cached by the form.
    Connection c(gConnStr);
    return c.scalar("SELECT " + column + " FROM User_Defination WHERE UserNamee = ?", {user});
}
} // namespace

// The test class; its private slots are run by QtTest in declaration order, with init before and
// cleanup after each one and every data row run as its own case.
class tst_frmuser_defination : public QObject
{
    Q_OBJECT

    QLineEdit *box(QWidget *w, const char *name) { return w->findChild<QLineEdit *>(name); }
    // Like box, a null result means no child of that type has that object name.
    QPushButton *button(QWidget *w, const char *name) { return w->findChild<QPushButton *>(name); }
    // Sends each character as its own key click with Key_unknown and the character as text, so the
    // box sees typed input and applies its length limit and character filter one key at a time.
    // Focus is set first so the events reach the box as the focused widget.
    static void typeText(QWidget *w, const QString &text)
    {
        w->setFocus();
        for (QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    // Tests that depend on focus or visibility need the window active and its pending events
    // handled before they click or type.
    void showActive(QWidget *w)
    {
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QVERIFY(waitUntilIdle());
    }
    // The key stage with a user name and password, confirmed.
    void confirmKey(QWidget *w, const QString &user, const QString &password)
    {
        // The user name and password boxes filter what is typed, so "reza 1" and "pw.1" arrive as
        // "REZA1" and "PW1" (see insertNewAccount).
        typeText(box(w, "txtUserNamee"), user);
        typeText(box(w, "txtPasswordd"), password);
        // Clicking OK looks the pair up: a match loads the account and recordExists turns true;
        // otherwise the data stage opens for a new account.
        button(w, "cmdKeyOk")->click();
    }
    // Collects the display text of one column for every row currently in the browser's grid model,
    // in row order, so tests can compare the list's order and contents.
    QStringList gridColumn(frmUser_Defination &w, int column)
    {
        QStringList out;
        auto *m = w.browser()->grid()->model();
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->index(r, column).data().toString();
        return out;
    }

private slots:
    // Runs once before any test so the windows the tests create and open are registered.
    void initTestCase() { registerCoreWindows(); }
    // Set before each test; none of the shown tests changes this level.
    void init() { gUserAccessLevel = "1"; }
    // Runs after each test, including a failed one, so windows left open do not carry into the
    // next test.
    void cleanup() { resetWindows(); }

    // The captions as the window shows them.
    void captions_data()
    {
        // Each row tag is the object name of a control and the value is the text it must show.
        QTest::addColumn<QString>("text");
        QTest::addRow("Label3") << QStringLiteral("تعريف كاربران  سيستم ");
        QTest::addRow("lblUserNamee") << QStringLiteral("نـام كــاربري :");
        QTest::addRow("lblPasswordd") << QStringLiteral("رمــــز عبــور :");
        QTest::addRow("cmdKeyOk") << QStringLiteral("تاييد");
        QTest::addRow("cmdKeyReturn") << QStringLiteral("انصراف");
        QTest::addRow("lblName") << QStringLiteral("نــــــــــــــــــام :");
        QTest::addRow("lblFamily") << QStringLiteral("نـام خانوادگي :");
        QTest::addRow("optSupervisor") << QStringLiteral("سوپروايزر");
        QTest::addRow("optOperator") << QStringLiteral("كـــــــاربر");
        QTest::addRow("lblAppendage") << QStringLiteral("سطح دسترسي :");
        // The & marks a mnemonic and is part of the text property, so it is compared as written.
        QTest::addRow("cmdDataOk") << QStringLiteral(" &ذخيره");
        QTest::addRow("cmdDataReturn") << QStringLiteral("&انصراف");
        QTest::addRow("cmdDelete") << QStringLiteral(" &حذف");
        QTest::addRow("cmdChangePassword") << QStringLiteral("تغيير رمز عبور");
        QTest::addRow("cmdExit") << QStringLiteral("&خروج");
        QTest::addRow("lblOldPassword") << QStringLiteral("رمــــز عبــور فعلي :");
        QTest::addRow("lblNewPassword") << QStringLiteral("رمــــز عبــور جديد :");
        QTest::addRow("lblConfirmNewPassword") << QStringLiteral("تکرار رمــــز عبــور جديد :");
        QTest::addRow("cmdSavePassword") << QStringLiteral(" &ذخيره");
        QTest::addRow("cmdCancelPassword") << QStringLiteral("&انصراف");
    }
    void captions()
    {
        // The control is found by the row tag, and its generic "text" property is read, which
        // works alike for labels, buttons and radio options.
        QFETCH(QString, text);
        TestEnv env;
        Seams seams;
        frmUser_Defination w;
        auto *control = w.findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(control);
        QCOMPARE(control->property("text").toString(), text);
    }

    // Lengths, Tags and masking of the input boxes. The password change boxes
    // take what the login takes (10 of A-Z and 0-9), masked.
    void boxes_data()
    {
        // Per box: the maximum length, the string held in its Tag property and whether it echoes
        // as a password.
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("masked");
        // The two Tag strings differ only in "+FA"; the user name and all password boxes share the
        // first, the name boxes the second.
        const QString account = "+N+EN+DigitOnly";
        const QString text = "+N+FA+EN+DigitOnly";
        QTest::addRow("txtUserNamee") << 10 << account << false;
        QTest::addRow("txtPasswordd") << 10 << account << true;
        QTest::addRow("txtName") << 15 << text << false;
        QTest::addRow("txtFamily") << 20 << text << false;
        QTest::addRow("txtOldPassword") << 10 << account << true;
        QTest::addRow("txtNewPassword") << 10 << account << true;
        QTest::addRow("txtConfirmNewPassword") << 10 << account << true;
    }
    // The line edit is found by the row tag, and each expectation is checked on it directly.
    void boxes()
    {
        QFETCH(int, maxLength);
        QFETCH(QString, tag);
        QFETCH(bool, masked);
        TestEnv env;
        Seams seams;
        frmUser_Defination w;
        auto *edit = w.findChild<QLineEdit *>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(edit);
        QCOMPARE(edit->maxLength(), maxLength);
        QCOMPARE(edit->property("Tag").toString(), tag);
        // Compares the echo mode as a bool so one column covers both masked and plain boxes.
        QCOMPARE(edit->echoMode() == QLineEdit::Password, masked);
    }

    // Walks a new account from key stage to save, checking the list's layout first and the state
    // after the reload last.
    void insertNewAccount()
    {
        TestEnv env;
        Seams seams;
        onlyAccounts({{"ZED", "PASS1", "a", "b", "1"}});
        frmUser_Defination w;
        showActive(&w);
        // With only ZED seeded, the list shows exactly that row once the window is up.
        QCOMPARE(gridColumn(w, 0), QStringList{"ZED"});
        // The list's columns: captions and widths in twips (the user name's at
        // least, with room for ten of the widest letters); the level is shown
        // whole, as wide as its title.
        const QList<QPair<QString, int>> columns{
            {QStringLiteral(" نام کاربري "), 1600},
            {QStringLiteral(" نام کاربر "), 1700},
            {QStringLiteral(" نام خانوادگي کاربر"), 3900},
            {QStringLiteral(" سطح دسترسي "), 0},
        };
        // Widths are compared in pixels as twips divided by 15 with integer division: 1600 gives
        // 106, 1700 gives 113, 3900 gives 260. Only the user name column is checked as a minimum,
        // and a width of 0 means no fixed width is checked.
        QTableView *grid = w.browser()->grid();
        for (int c = 0; c < columns.size(); ++c) {
            QCOMPARE(grid->model()->headerData(c, Qt::Horizontal).toString(), columns[c].first);
            QVERIFY(!grid->isColumnHidden(c));
            if (c == 0)
                QVERIFY(grid->columnWidth(c) >= columns[c].second / 15);
            else if (columns[c].second > 0)
                QCOMPARE(grid->columnWidth(c), columns[c].second / 15);
        }
        // The user name column must be wider than ten W glyphs at the grid's font, the widest case
        // of a ten-letter name.
        QVERIFY(grid->columnWidth(0) >
                QFontMetricsF(grid->font()).horizontalAdvance(QStringLiteral("WWWWWWWWWW")));
        // The level column is instead checked against the header's size hint, so its title is
        // never cut.
        QVERIFY(grid->columnWidth(3) >= grid->horizontalHeader()->sectionSizeHint(3));
        // The level is visible where it is set; the list shows no row count.
        for (const char *n : {"optSupervisor", "optOperator", "lblAppendage"})
            QVERIFY2(w.findChild<QWidget *>(n)->isVisible(), n);
        // LabelGridCount exists on the window but must stay hidden.
        QVERIFY(!w.findChild<QWidget *>("LabelGridCount")->isVisible());
        // "reza 1" and "pw.1" are filtered while typed: the letters are upper-cased and the space
        // and dot are dropped.
        confirmKey(&w, "reza 1", "pw.1");
        QCOMPARE(box(&w, "txtUserNamee")->text(), QStringLiteral("REZA1"));
        QCOMPARE(box(&w, "txtPasswordd")->text(), QStringLiteral("PW1"));
        // REZA1 is not seeded, so this is a new account: delete and password change stay disabled,
        // the data boxes open, and the user name box locks.
        QVERIFY(!w.recordExists());
        QVERIFY(!button(&w, "cmdDelete")->isEnabled());
        QVERIFY(!button(&w, "cmdChangePassword")->isEnabled());
        QVERIFY(box(&w, "txtName")->isEnabled());
        QVERIFY(!box(&w, "txtUserNamee")->isEnabled());
        // Both names are required.
        button(&w, "cmdDataOk")->click();
        // The empty save raises exactly one message, with kRequired as text and kWarning as title.
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].text, kRequired);
        QCOMPARE(seams.boxes[0].title, kWarning);
        typeText(box(&w, "txtName"), QStringLiteral("رضا"));
        typeText(box(&w, "txtFamily"), QStringLiteral("كريمي"));
        button(&w, "cmdDataOk")->click();
        // The count stays at 1, so the second save raised no message.
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(stored("Name", "REZA1").toString(), QStringLiteral("رضا"));
        // No level option was touched, so the new account stores level "0".
        QCOMPARE(stored("Access_Level", "REZA1").toString(), QStringLiteral("0"));
        // The password column is checked through verifyPassword rather than compared to "PW1", so
        // any stored form that verifies passes.
        QVERIFY(platform::verifyPassword(stored("Passwordd", "REZA1").toString(), "PW1"));
        // Back at the key stage, the list reloaded in user-name order.
        QVERIFY(box(&w, "txtUserNamee")->isEnabled());
        QVERIFY(box(&w, "txtUserNamee")->text().isEmpty());
        QVERIFY(box(&w, "txtName")->text().isEmpty());
        // REZA1 sorts before ZED, and column 3 shows each level by its caption rather than its
        // stored value.
        QCOMPARE(gridColumn(w, 0), (QStringList{"REZA1", "ZED"}));
        QCOMPARE(gridColumn(w, 3),
                 (QStringList{QStringLiteral("کاربر"), QStringLiteral("سوپروايزر")}));
    }

    // Loads an existing account, edits it, then covers two new-account cases on the same window.
    void updateExistingAccount()
    {
        TestEnv env;
        Seams seams;
        onlyAccounts({{"SARA", "PASS1", "سارا", "نوري", "1"}, {"ZED", "PW", "a", "b", "0"}});
        frmUser_Defination w;
        showActive(&w);
        // Lower-case input still matches SARA and PASS1 because the boxes upper-case what is
        // typed.
        confirmKey(&w, "sara", "pass1");
        QVERIFY(w.recordExists());
        QCOMPARE(box(&w, "txtName")->text(), QStringLiteral("سارا"));
        QCOMPARE(box(&w, "txtFamily")->text(), QStringLiteral("نوري"));
        // Entering a box selects its whole text.
        QTRY_COMPARE(box(&w, "txtName")->selectedText(), QStringLiteral("سارا"));
        // QTRY_COMPARE keeps polling until the selection appears, since the whole-text selection
        // need not be set the instant the box gains focus.
        QTest::keyClick(box(&w, "txtName"), Qt::Key_Tab);
        QTRY_COMPARE(box(&w, "txtFamily")->selectedText(), QStringLiteral("نوري"));
        QVERIFY(button(&w, "cmdDelete")->isEnabled());
        QVERIFY(button(&w, "cmdChangePassword")->isEnabled());
        box(&w, "txtFamily")->clear();
        typeText(box(&w, "txtFamily"), QStringLiteral("نوري نيا"));
        button(&w, "cmdDataOk")->click();
        // A successful update raises no message at all.
        QVERIFY(seams.boxes.isEmpty());
        QCOMPARE(stored("Family", "SARA").toString(), QStringLiteral("نوري نيا"));
        // The update keeps SARA's stored level "1" because no option was changed.
        QCOMPARE(stored("Access_Level", "SARA").toString(), QStringLiteral("1"));
        // A new account saved after a supervisor was loaded is an ordinary user.
        confirmKey(&w, "NEW", "NEW");
        typeText(box(&w, "txtName"), "n");
        typeText(box(&w, "txtFamily"), "f");
        button(&w, "cmdDataOk")->click();
        QCOMPARE(stored("Access_Level", "NEW").toString(), QStringLiteral("0"));
        // A known user name with another password is a new account: refused clearly.
        confirmKey(&w, "SARA", "OTHER");
        QVERIFY(!w.recordExists());
        typeText(box(&w, "txtName"), "n");
        typeText(box(&w, "txtFamily"), "f");
        button(&w, "cmdDataOk")->click();
        QCOMPARE(seams.boxes.size(), 1);
        // The refusal comes with the title "Add", and UserCount of 3 (SARA, ZED, NEW) shows no
        // second SARA row was written.
        QCOMPARE(seams.boxes[0].title, QStringLiteral("Add"));
        QCOMPARE(seams.boxes[0].style, 0x30);
        QCOMPARE(UserCount(), 3);
    }

    // A new account is an ordinary user unless the supervisor chooses the
    // supervisor option, whatever account was loaded before; the option shown
    // is the level stored.
    void newAccountLevel_data()
    {
        // An empty value skips the loading step.
        QTest::addColumn<QString>("loaded"); // account loaded and left before the new one
        // "back" clicks the supervisor option and then the user option, so the last choice wins.
        QTest::addColumn<QString>("how");    // how the level is chosen: "" none, or the option
        QTest::addColumn<QString>("level");
        QTest::addRow("after a supervisor, none chosen") << "SARA"
                                                         << ""
                                                         << "0";
        QTest::addRow("after a user, none chosen") << "ZED"
                                                   << ""
                                                   << "0";
        QTest::addRow("nothing loaded, none chosen") << ""
                                                     << ""
                                                     << "0";
        QTest::addRow("supervisor clicked") << "ZED"
                                            << "click"
                                            << "1";
        QTest::addRow("supervisor by the keyboard") << "SARA"
                                                    << "keys"
                                                    << "1";
        QTest::addRow("supervisor clicked, then user") << "SARA"
                                                       << "back"
                                                       << "0";
    }
    // Each row optionally loads and leaves an account, opens a new one, picks a level in the given
    // way, saves, and reads back what was stored and listed.
    void newAccountLevel()
    {
        QFETCH(QString, loaded);
        QFETCH(QString, how);
        QFETCH(QString, level);
        TestEnv env;
        Seams seams;
        onlyAccounts({{"SARA", "PASS1", "a", "b", "1"}, {"ZED", "PW", "c", "d", "0"}});
        frmUser_Defination w;
        showActive(&w);
        auto *supervisor = w.findChild<QRadioButton *>("optSupervisor");
        auto *user = w.findChild<QRadioButton *>("optOperator");
        if (!loaded.isEmpty()) {
            // Each seeded account's own password is used so the load succeeds.
            confirmKey(&w, loaded, loaded == "SARA" ? "PASS1" : "PW");
            QVERIFY(w.recordExists());
            QCOMPARE(supervisor->isChecked(), loaded == "SARA");
            // The return button leaves the loaded account and goes back to the key stage without
            // saving.
            button(&w, "cmdDataReturn")->click();
        }
        confirmKey(&w, "NEW", "NEW1");
        QVERIFY(!w.recordExists());
        // Whatever was loaded before, the new account opens with the user option checked, and both
        // options visible and enabled.
        QVERIFY(user->isVisible() && user->isEnabled() && user->isChecked());
        QVERIFY(supervisor->isVisible() && supervisor->isEnabled() && !supervisor->isChecked());
        typeText(box(&w, "txtName"), "n");
        typeText(box(&w, "txtFamily"), "f");
        if (how == "click" || how == "back") {
            // Clicks 5 pixels in from the option's left edge at half its height, a real mouse
            // click rather than setChecked, so the window's own handling of the click runs.
            QTest::mouseClick(supervisor, Qt::LeftButton, {}, QPoint(5, supervisor->height() / 2));
            QVERIFY(supervisor->isChecked());
        }
        if (how == "back")
            QTest::mouseClick(user, Qt::LeftButton, {}, QPoint(5, user->height() / 2));
        if (how == "keys") {
            // Tab focus reason gives the option focus as keyboard navigation would before Space
            // checks it.
            supervisor->setFocus(Qt::TabFocusReason);
            QTest::keyClick(supervisor, Qt::Key_Space);
            QVERIFY(supervisor->isChecked());
            // Enter on an option goes on to the save button.
            QTest::keyClick(supervisor, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), button(&w, "cmdDataOk"));
        }
        button(&w, "cmdDataOk")->click();
        // On failure the last message's text is printed to explain it.
        QVERIFY2(seams.boxes.isEmpty(), qPrintable(seams.lastText()));
        QCOMPARE(stored("Access_Level", "NEW").toString(), level);
        // Looks up the row of NEW and checks that the list shows the level caption matching what
        // was stored.
        const int row = gridColumn(w, 0).indexOf("NEW");
        QCOMPARE(gridColumn(w, 3).value(row),
                 level == "1" ? QStringLiteral("سوپروايزر") : QStringLiteral("کاربر"));
        // Back at the key stage the options show no level of the account left.
        QVERIFY(user->isChecked());
    }

    // An update stores the level the options show; the only supervisor keeps
    // the supervisor level, so someone can still keep the accounts.
    void updateStoresTheLevelShown_data()
    {
        // account is the one loaded; chosen is the option clicked, or empty for none; expected is
        // the stored level after the save; refused marks the row where the save is turned down.
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("refused");
        QTest::addRow("user made supervisor") << "ZED"
                                              << "optSupervisor"
                                              << "1" << false;
        QTest::addRow("user kept") << "ZED"
                                   << ""
                                   << "0" << false;
        QTest::addRow("supervisor kept") << "SARA"
                                         << ""
                                         << "1" << false;
        QTest::addRow("one of two supervisors made user") << "ALI"
                                                          << "optOperator"
                                                          << "0" << false;
        QTest::addRow("last supervisor made user") << "SARA"
                                                   << "optOperator"
                                                   << "1" << true;
    }
    void updateStoresTheLevelShown()
    {
        QFETCH(QString, account);
        QFETCH(QString, chosen);
        QFETCH(QString, expected);
        QFETCH(bool, refused);
        TestEnv env;
        Seams seams;
        QList<QStringList> accounts{{"SARA", "PASS1", "a", "b", "1"}, {"ZED", "PW", "c", "d", "0"}};
        // Only the ALI row adds a second supervisor, so SARA stays the single supervisor in every
        // other row.
        if (account == "ALI")
            accounts.append({"ALI", "PW2", "e", "f", "1"});
        onlyAccounts(accounts);
        frmUser_Defination w;
        showActive(&w);
        // Each account's seeded password: SARA PASS1, ZED PW, ALI PW2.
        const QString password = account == "SARA" ? "PASS1" : account == "ZED" ? "PW" : "PW2";
        confirmKey(&w, account, password);
        QVERIFY(w.recordExists());
        // With no option chosen the save sends the level the options showed on load.
        if (!chosen.isEmpty()) {
            auto *option = w.findChild<QRadioButton *>(chosen);
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(5, option->height() / 2));
            QVERIFY(option->isChecked());
        }
        button(&w, "cmdDataOk")->click();
        QCOMPARE(stored("Access_Level", account).toString(), expected);
        // For the last supervisor the stored level stays "1" and one message with kWarning as
        // title is shown; the window keeps the data stage with the name box enabled and "a" still
        // in it.
        if (refused) {
            QCOMPARE(seams.boxes.size(), 1);
            QCOMPARE(seams.boxes[0].text,
                     QStringLiteral("سطح دسترسي آخرين سوپروايزر سيستم قابل تغيير نميباشد"));
            QCOMPARE(seams.boxes[0].title, kWarning);
            // Nothing lost: the data stage stays for another choice, and the
            // options show the level the account keeps.
            QVERIFY(box(&w, "txtName")->isEnabled());
            QCOMPARE(box(&w, "txtName")->text(), QStringLiteral("a"));
            // The options are set back to supervisor so they show the level the account kept.
            QVERIFY(w.findChild<QRadioButton *>("optSupervisor")->isChecked());
            QVERIFY(!w.findChild<QRadioButton *>("optOperator")->isChecked());
        } else {
            QVERIFY2(seams.boxes.isEmpty(), qPrintable(seams.lastText()));
            // Any accepted save returns to the key stage, where the user name box is enabled
            // again.
            QVERIFY(box(&w, "txtUserNamee")->isEnabled());
        }
    }

    // A save the database refuses: a taken user name is told as such, and a
    // locked, read-only or full database each by its own message with its path,
    // never as a taken user name and with no English text.
    void saveFailureIsTold_data()
    {
        // user is typed with the password OTHER, so ZED (seeded as ZED/PASS1) is a new account
        // with a taken user name, and NEW is a new one.
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("expected");
        const QString busy = QStringLiteral("در اختيار برنامه ديگري است");
        QTest::addRow("user name taken") << "ZED" << int(NoFault) << kUserExists;
        QTest::addRow("locked by another program") << "NEW" << int(Locked) << busy;
        // When the database is locked, the lock's message is expected even for a taken user name,
        // and kUserExists must not appear.
        QTest::addRow("locked, user name taken") << "ZED" << int(Locked) << busy;
        QTest::addRow("read-only file")
            << "NEW" << int(ReadOnlyFile) << QStringLiteral("پايگاه اطلاعاتي فقط خواندني است");
        QTest::addRow("read-only folder") << "NEW" << int(ReadOnlyFolder)
                                          << QStringLiteral("پوشه پايگاه اطلاعاتي فقط خواندني است");
    }
    // The fault is set up after the boxes are filled and just before the save, so only the insert
    // meets it.
    void saveFailureIsTold()
    {
        QFETCH(QString, user);
        QFETCH(int, fault);
        QFETCH(QString, expected);
        TestEnv env;
        Seams seams;
        onlyAccounts({{"ZED", "PASS1", "a", "b", "1"}});
        frmUser_Defination w;
        showActive(&w);
        confirmKey(&w, user, "OTHER");
        QVERIFY(!w.recordExists());
        typeText(box(&w, "txtName"), QStringLiteral("رضا"));
        typeText(box(&w, "txtFamily"), "f");
        // Both holders are empty unless a fault row needs them; the emplaced object holds the
        // fault while it lives.
        std::optional<ForeignLock> lock;
        std::optional<ReadOnlyPath> readOnly;
        if (fault == Locked)
            lock.emplace(env.dbPath(), ForeignLock::Exclusive);
        else if (fault == ReadOnlyFile)
            readOnly.emplace(env.dbPath());
        else if (fault == ReadOnlyFolder)
            readOnly.emplace(env.folder());
        // Every row expects exactly one message titled "Add".
        button(&w, "cmdDataOk")->click();
        QCOMPARE(seams.boxes.size(), 1);
        const QString text = seams.boxes[0].text;
        QCOMPARE(seams.boxes[0].title, QStringLiteral("Add"));
        QVERIFY2(text.contains(expected), qPrintable(text));
        // kUserExists appears only for the NoFault row.
        QCOMPARE(text.contains(kUserExists), expected == kUserExists);
        if (fault != NoFault) {
            // For a fault the message must name the path concerned, which is the folder for
            // ReadOnlyFolder and the database file otherwise, and hasLatinBesides(text, path) must
            // be false.
            const QString path = fault == ReadOnlyFolder ? env.folder() : env.dbPath();
            QVERIFY2(text.contains(path), qPrintable(text));
            QVERIFY2(!hasLatinBesides(text, path), qPrintable(text));
        }
        // The fault is released here, before UserCount reads the table.
        lock.reset();
        readOnly.reset();
        // The count stays 1 (ZED alone), so no fault let a row through.
        QCOMPARE(UserCount(), 1);
        QCOMPARE(box(&w, "txtName")->text(), QStringLiteral("رضا")); // nothing lost
    }

    // Pasted text passes the same filters as typed text (cut at the box's
    // maximum length first, as a text box does).
    void pasteIsFiltered_data()
    {
        // name is the box, pasted the clipboard text, shown what the box must hold after the
        // paste.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        // The pasted text is first cut to 10 characters, ab' c;--سل, and the filter then drops
        // everything but the letters, leaving ABC.
        QTest::addRow("user name")
            << "txtUserNamee" << QStringLiteral("ab' c;--سلام12345678") << "ABC";
        // Cut to 10 this becomes x' OR '1'=, which filters to XOR1.
        QTest::addRow("password") << "txtPasswordd"
                                  << "x' OR '1'='1"
                                  << "XOR1";
        // Persian digits are stored as 123, and the letters are upper-cased.
        QTest::addRow("digits") << "txtUserNamee" << QStringLiteral("۱۲۳ab") << "123AB";
        // The name box takes up to 15 characters, so the 11 are kept whole; the quote and the
        // equals sign are dropped and the spaces stay.
        QTest::addRow("name") << "txtName" << QStringLiteral("علي' OR 1=1")
                              << QStringLiteral("علي OR 11");
    }
    void pasteIsFiltered()
    {
        QFETCH(QString, name);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        TestEnv env;
        Seams seams;
        frmUser_Defination w;
        showActive(&w);
        // txtName is enabled only at the data stage, so a new account is opened first.
        if (name == "txtName")
            confirmKey(&w, "NEW", "NEW");
        QLineEdit *edit = w.findChild<QLineEdit *>(name);
        edit->setFocus();
        QApplication::clipboard()->setText(pasted);
        // The paste goes through the platform paste shortcut, as a user would do it.
        QTest::keySequence(edit, QKeySequence::Paste);
        QCOMPARE(edit->text(), shown);
    }

    // A name that fits the box but not the column must fail the save without losing what was
    // typed.
    void overLongNameRefused()
    {
        TestEnv env;
        Seams seams;
        onlyAccounts({{"ZED", "PASS1", "a", "b", "1"}});
        {
            Connection c(gConnStr); // a narrower column than the box allows
            // Narrows the Name column to 3 characters while the box still allows 15.
            c.exec("ALTER TABLE User_Defination ALTER COLUMN Name TEXT(3)");
        }
        frmUser_Defination w;
        showActive(&w);
        confirmKey(&w, "LONG", "PW");
        // The seven-letter name fits the box's 15 but not the column's 3.
        typeText(box(&w, "txtName"), QStringLiteral("محمدرضا"));
        typeText(box(&w, "txtFamily"), "f");
        button(&w, "cmdDataOk")->click();
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].title, QStringLiteral("Add"));
        QVERIFY(!seams.boxes[0].text.isEmpty());
        // No row was added; only ZED is left.
        QCOMPARE(UserCount(), 1);
        QCOMPARE(box(&w, "txtName")->text(), QStringLiteral("محمدرضا")); // nothing lost
        // The box limits stay at 15 and 20, unaffected by the narrowed column.
        QCOMPARE(box(&w, "txtName")->maxLength(), 15);
        QCOMPARE(box(&w, "txtFamily")->maxLength(), 20);
    }

    void deleteAccount_data()
    {
        // answer is the preset reply to the delete confirmation; left is the number of accounts
        // that must remain.
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("left");
        QTest::addRow("yes") << int(platform::vbYes) << 1;
        QTest::addRow("no") << int(platform::vbNo) << 2;
    }
    void deleteAccount()
    {
        QFETCH(int, answer);
        QFETCH(int, left);
        TestEnv env;
        Seams seams;
        onlyAccounts({{"SARA", "PASS1", "a", "b", "1"}, {"ZED", "PW", "a", "b", "0"}});
        frmUser_Defination w;
        showActive(&w);
        confirmKey(&w, "ZED", "PW");
        // The preset reply is given to the confirmation message the delete raises.
        seams.answer(answer);
        button(&w, "cmdDelete")->click();
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].text, QStringLiteral("  آيا  مطمئن  هستيد ؟"));
        // One message, the confirmation, with its fixed text, style and title.
        QCOMPARE(seams.boxes[0].style, 0x24);
        QCOMPARE(seams.boxes[0].title, QStringLiteral("                       حذف "));
        QCOMPARE(UserCount(), left);
        // The list is reloaded either way, so its row count matches the table.
        QCOMPARE(gridColumn(w, 0).size(), left);
        QVERIFY(box(&w, "txtUserNamee")->text().isEmpty());
        QVERIFY(box(&w, "txtUserNamee")->isEnabled());
        QVERIFY(!box(&w, "txtName")->isEnabled());
        // After either reply the window is back at the key stage; the delete button stays enabled
        // only after the No reply.
        QCOMPARE(button(&w, "cmdDelete")->isEnabled(), answer == platform::vbNo);
    }

    void lastAccountStays()
    {
        TestEnv env;
        Seams seams;
        // SARA is the only account.
        onlyAccounts({{"SARA", "PASS1", "a", "b", "1"}});
        frmUser_Defination w;
        showActive(&w);
        confirmKey(&w, "SARA", "PASS1");
        seams.answer(platform::vbYes);
        button(&w, "cmdDelete")->click();
        // The second message, after the Yes reply, refuses the delete; the account and its login
        // still work.
        QCOMPARE(seams.boxes.size(), 2);
        QCOMPARE(seams.boxes[1].style, 0x90010);
        QCOMPARE(seams.boxes[1].title, kWarning);
        QCOMPARE(UserCount(), 1);
        QVERIFY(FindUserAccount("SARA", "PASS1"));
    }

    void lastSupervisorStays()
    {
        TestEnv env;
        Seams seams;
        // SARA is the only supervisor, with ZED an ordinary user.
        onlyAccounts({{"SARA", "PASS1", "a", "b", "1"}, {"ZED", "PW", "a", "b", "0"}});
        frmUser_Defination w;
        showActive(&w);
        confirmKey(&w, "SARA", "PASS1");
        seams.answer(platform::vbYes);
        button(&w, "cmdDelete")->click();
        // The delete of the last supervisor is refused just like the last account, but here the
        // window returns to the key stage with the user name box empty.
        QCOMPARE(seams.boxes.size(), 2);
        QCOMPARE(seams.boxes[1].style, 0x90010);
        QCOMPARE(seams.boxes[1].title, kWarning);
        QCOMPARE(UserCount(), 2);
        QVERIFY(box(&w, "txtUserNamee")->isEnabled());
        QVERIFY(box(&w, "txtUserNamee")->text().isEmpty());
    }

    void passwordChange()
    {
        TestEnv env;
        Seams seams;
        onlyAccounts({{"SARA", "PASS1", "a", "b", "1"}});
        frmUser_Defination w;
        showActive(&w);
        confirmKey(&w, "SARA", "PASS1");
        // While the panel is open, the data boxes, delete, exit and the grid are disabled.
        button(&w, "cmdChangePassword")->click();
        QVERIFY(w.findChild<QWidget *>("framChangPassword")->isVisible());
        QVERIFY(!box(&w, "txtName")->isEnabled());
        QVERIFY(!button(&w, "cmdDelete")->isEnabled());
        QVERIFY(!button(&w, "cmdExit")->isEnabled());
        QVERIFY(!w.browser()->grid()->isEnabled());
        for (const char *n : {"txtOldPassword", "txtNewPassword", "txtConfirmNewPassword"}) {
            QCOMPARE(box(&w, n)->echoMode(), QLineEdit::Password);
            // Each box must use '*' as its mask character, read through the style hint of that
            // box.
            QCOMPARE(box(&w, n)->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter),
                     int('*'));
            QCOMPARE(box(&w, n)->maxLength(), 10);
        }

        // A wrong current password empties all three boxes.
        typeText(box(&w, "txtOldPassword"), "PASS2");
        typeText(box(&w, "txtNewPassword"), "NEW1");
        typeText(box(&w, "txtConfirmNewPassword"), "NEW1");
        button(&w, "cmdSavePassword")->click();
        QCOMPARE(seams.boxes.size(), 1);
        // The wrong-password message is shown with style 0 and the application title.
        QCOMPARE(
            seams.boxes[0].text,
            QStringLiteral("مقدار وارد شده جهت رمز عبور فعلي صحيح نميباشند.لطفا اصلاح نماييد."));
        QCOMPARE(seams.boxes[0].style, 0);
        QCOMPARE(seams.boxes[0].title, platform::applicationTitle());
        for (const char *n : {"txtOldPassword", "txtNewPassword", "txtConfirmNewPassword"})
            QVERIFY(box(&w, n)->text().isEmpty());

        // A confirmation that differs empties the two new boxes.
        typeText(box(&w, "txtOldPassword"), "PASS1");
        typeText(box(&w, "txtNewPassword"), "NEW1");
        typeText(box(&w, "txtConfirmNewPassword"), "NEW2");
        button(&w, "cmdSavePassword")->click();
        // The second message appears, the current password box keeps PASS1, and only the two new
        // boxes are cleared.
        QCOMPARE(seams.boxes.size(), 2);
        QCOMPARE(
            seams.boxes[1].text,
            QStringLiteral("مقادير وارد شده جهت رمز عبور جديد يکسان نميباشند.لطفا اصلاح نماييد."));
        QCOMPARE(seams.boxes[1].style, 0);
        QCOMPARE(box(&w, "txtOldPassword")->text(), QStringLiteral("PASS1"));
        QVERIFY(box(&w, "txtNewPassword")->text().isEmpty());
        QVERIFY(box(&w, "txtConfirmNewPassword")->text().isEmpty());

        // Only what the login accepts can be typed: 10 of A-Z and 0-9, upper case.
        typeText(box(&w, "txtNewPassword"), "new pass 12345");
        typeText(box(&w, "txtConfirmNewPassword"), "NEWPASS123");
        QCOMPARE(box(&w, "txtNewPassword")->text(), QStringLiteral("NEWPASS123"));
        button(&w, "cmdSavePassword")->click();
        // The third message confirms the change; the panel closes and the window goes back to an
        // empty key stage.
        QCOMPARE(seams.boxes.size(), 3);
        QCOMPARE(seams.boxes[2].text, QStringLiteral("رمز عبور تغيير يافت "));
        QCOMPARE(seams.boxes[2].style, 0x90040);
        QCOMPARE(seams.boxes[2].title, QStringLiteral("توجه"));
        QVERIFY(!w.findChild<QWidget *>("framChangPassword")->isVisible());
        QVERIFY(box(&w, "txtUserNamee")->isEnabled());
        QVERIFY(box(&w, "txtUserNamee")->text().isEmpty());
        QVERIFY(!box(&w, "txtName")->isEnabled());

        // The login takes the new password and refuses the old one.
        QVERIFY(FindUserAccount("SARA", "NEWPASS123"));
        QVERIFY(!FindUserAccount("SARA", "PASS1"));
        // The definition window is hidden before the login window is shown and made active.
        w.hide();
        // Fixes the screen size the login window reads, so its layout does not depend on the
        // machine.
        setScreenSizeProvider([] { return QSize(1024, 768); });
        // Each attempt uses a fresh login window, and seams.clear() first so that message and
        // modal counts start at zero. The lower-case input is upper-cased by the boxes, so "pass1"
        // is tried as PASS1.
        for (const QString &pw : {QStringLiteral("pass1"), QStringLiteral("newpass123")}) {
            seams.clear();
            frmEnterance_Door login;
            showActive(&login);
            typeText(box(&login, "txtUserNamee"), "sara");
            typeText(box(&login, "txtPasswordd"), pw);
            QTest::keyClick(box(&login, "txtPasswordd"), Qt::Key_Return);
            QVERIFY(waitUntilIdle());
            // The old password raises one message and opens nothing; the new one opens frmMain
            // with no message.
            if (pw == "pass1") {
                QCOMPARE(seams.boxes.size(), 1);
                QVERIFY(seams.modals.isEmpty());
            } else {
                QVERIFY(seams.boxes.isEmpty());
                QCOMPARE(seams.modals, QStringList{"frmMain"});
            }
        }
    }

    // The password panel opens beside the account list, which keeps room
    // for its rows (at the program's font, as the user sees it).
    void passwordPanelLeavesTheListItsRows()
    {
        TestEnv env;
        Seams seams;
        // The program font is kept for the whole test, so the grid is measured at the size the
        // user sees.
        const ProgramFont font;
        onlyAccounts({{"SARA", "PASS1", "a", "b", "1"}});
        frmUser_Defination w;
        showActive(&w);
        QTableView *grid = w.browser()->grid();
        const int rowHeight = grid->verticalHeader()->defaultSectionSize();
        // The minimum is the header height plus five rows at the grid's default row height.
        const int minimum = grid->horizontalHeader()->height() + 5 * rowHeight;
        QVERIFY2(grid->height() >= minimum, qPrintable(QString::number(grid->height())));
        confirmKey(&w, "SARA", "PASS1");
        button(&w, "cmdChangePassword")->click();
        // Processing events lets the layout settle after the panel opens, before the grid is
        // measured again.
        QApplication::processEvents();
        QVERIFY(w.findChild<QWidget *>("framChangPassword")->isVisible());
        QVERIFY2(grid->height() >= minimum,
                 qPrintable(QStringLiteral("%1 < %2").arg(grid->height()).arg(minimum)));
    }

    // The account is removed after the panel opens, so the update of its password has no row to
    // change.
    void passwordChangeFailsWhenNothingChanged()
    {
        TestEnv env;
        Seams seams;
        onlyAccounts({{"SARA", "PASS1", "a", "b", "1"}, {"ZED", "PW", "a", "b", "0"}});
        frmUser_Defination w;
        showActive(&w);
        confirmKey(&w, "SARA", "PASS1");
        button(&w, "cmdChangePassword")->click();
        {
            Connection c(gConnStr); // someone else removed the account meanwhile
            // Deletes SARA by a separate connection, behind the window.
            c.exec("DELETE FROM User_Defination WHERE UserNamee = 'SARA'");
        }
        // The current password is right as typed, so the failure must come from the update itself.
        typeText(box(&w, "txtOldPassword"), "PASS1");
        typeText(box(&w, "txtNewPassword"), "NEW1");
        typeText(box(&w, "txtConfirmNewPassword"), "NEW1");
        button(&w, "cmdSavePassword")->click();
        // The update fails with one message starting with the failure text, titled "Update"; the
        // panel stays open.
        QCOMPARE(seams.boxes.size(), 1);
        QVERIFY(
            seams.boxes[0].text.startsWith(QStringLiteral("تغيير رمز عبور با خطا مواجه گرديد")));
        QCOMPARE(seams.boxes[0].style, 0x30);
        QCOMPARE(seams.boxes[0].title, QStringLiteral("Update"));
        QVERIFY(w.findChild<QWidget *>("framChangPassword")->isVisible());
    }

    void cancelPasswordReturnsToDataStage()
    {
        TestEnv env;
        Seams seams;
        onlyAccounts({{"SARA", "PASS1", "a", "b", "1"}});
        frmUser_Defination w;
        showActive(&w);
        confirmKey(&w, "SARA", "PASS1");
        button(&w, "cmdChangePassword")->click();
        // Cancel closes the panel and re-enables what opening it disabled, with no message.
        button(&w, "cmdCancelPassword")->click();
        QVERIFY(!w.findChild<QWidget *>("framChangPassword")->isVisible());
        QVERIFY(box(&w, "txtName")->isEnabled());
        QVERIFY(box(&w, "txtUserNamee")->isEnabled());
        QVERIFY(button(&w, "cmdExit")->isEnabled());
        QVERIFY(w.browser()->grid()->isEnabled());
        QVERIFY(seams.boxes.isEmpty());
    }

    // The list's search filters the loaded rows; a search without result says so
    // and shows every row again.
    void searchTheList()
    {
        TestEnv env;
        Seams seams;
        // ALI and ZED share the same name, so searching for it should leave exactly those two
        // rows.
        onlyAccounts({{"ALI", "P1", QStringLiteral("علي"), "x", "0"},
                      {"REZA", "P2", QStringLiteral("رضا"), "y", "0"},
                      {"ZED", "P3", QStringLiteral("علي"), "z", "1"}});
        frmUser_Defination w;
        showActive(&w);
        auto *search = box(&w, "txtSearch");
        QVERIFY(!search->isVisible());
        // Clicking the header of column 1 shows the search box.
        w.browser()->headClick(1);
        QVERIFY(search->isVisible());
        typeText(search, QStringLiteral("علي"));
        // The search filters the list to the matches without a message and hides the box.
        button(&w, "cmdSearch")->click();
        QVERIFY(seams.boxes.isEmpty());
        QCOMPARE(gridColumn(w, 0), (QStringList{"ALI", "ZED"}));
        QVERIFY(!search->isVisible());

        w.browser()->headClick(1);
        // No account has this name.
        typeText(search, QStringLiteral("حسن"));
        button(&w, "cmdSearch")->click();
        QCOMPARE(seams.boxes.size(), 1);
        // The no-result message appears, then every row is shown again with row 0 current, the
        // level column visible and the row count label still hidden.
        QCOMPARE(seams.boxes[0].text, QStringLiteral(".چنين رکوردي وجود ندارد"));
        QCOMPARE(seams.boxes[0].style, 0x10);
        QCOMPARE(seams.boxes[0].title, QStringLiteral("  توجه"));
        QCOMPARE(gridColumn(w, 0), (QStringList{"ALI", "REZA", "ZED"}));
        QCOMPARE(w.browser()->grid()->currentIndex().row(), 0);
        QVERIFY(!w.browser()->grid()->isColumnHidden(3));
        QVERIFY(!w.findChild<QWidget *>("LabelGridCount")->isVisible());
    }

    // The user name and password boxes ask for the English layout on entry and
    // the Persian one on leaving, not when a message box takes the focus.
    void keyboardFollowsTheKeyBoxes()
    {
        TestEnv env;
        Seams seams;
        frmUser_Defination w;
        showActive(&w);
        // Focus starts on the OK button, so putting it in the user name box counts as entering
        // that box.
        button(&w, "cmdKeyOk")->setFocus();
        // Clears the recorded keyboard request, so only what follows is checked.
        platform::resetKeyboardRequests();
        box(&w, "txtUserNamee")->setFocus(Qt::TabFocusReason);
        QCOMPARE(platform::lastKeyboardRequest(), platform::KeyboardRequest::English);
        platform::resetKeyboardRequests();
        // A focus-out with the active-window reason is sent straight to the box, as happens when a
        // message box takes the focus; no layout request may follow.
        QFocusEvent lost(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(box(&w, "txtUserNamee"), &lost);
        QCOMPARE(platform::lastKeyboardRequest(), platform::KeyboardRequest::None);
        // Tab goes from the user name box to the password box.
        QTest::keyClick(box(&w, "txtUserNamee"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box(&w, "txtPasswordd"));
        // Leaving the password box by Tab asks for the Persian layout.
        QTest::keyClick(box(&w, "txtPasswordd"), Qt::Key_Tab);
        QCOMPARE(platform::lastKeyboardRequest(), platform::KeyboardRequest::Persian);
    }

    void escDoesNothingAndExitCloses()
    {
        TestEnv env;
        Seams seams;
        frmUser_Defination w;
        showActive(&w);
        // Escape in the user name box leaves the window visible; only the exit button hides it.
        QTest::keyClick(box(&w, "txtUserNamee"), Qt::Key_Escape);
        QVERIFY(w.isVisible());
        button(&w, "cmdExit")->click();
        QVERIFY(!w.isVisible());
    }

    // The key stage confirmed with Enter (the password box's Enter moves to the OK
    // button, the next presses it): the focus waits in txtName, and the next
    // Enter moves on to txtFamily, never pressing the exit button.
    void enterAfterKeyStage()
    {
        TestEnv env;
        Seams seams;
        onlyAccounts({{"SARA", "PASS1", "a", "b", "1"}});
        frmUser_Defination w;
        showActive(&w);
        // Enter in the user name box moves the focus to the password box.
        typeText(box(&w, "txtUserNamee"), "SARA");
        QTest::keyClick(box(&w, "txtUserNamee"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), box(&w, "txtPasswordd"));
        typeText(box(&w, "txtPasswordd"), "PASS1");
        // Enter in the password box only moves to OK; the second Enter presses it and loads SARA.
        QTest::keyClick(box(&w, "txtPasswordd"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), button(&w, "cmdKeyOk"));
        QTest::keyClick(button(&w, "cmdKeyOk"), Qt::Key_Return);
        QVERIFY(box(&w, "txtName")->isEnabled());
        QCOMPARE(box(&w, "txtName")->text(), QStringLiteral("a"));
        QCOMPARE(QApplication::focusWidget(), box(&w, "txtName"));
        // Enter in txtName moves to txtFamily and raises no message; the window stays open.
        QTest::keyClick(box(&w, "txtName"), Qt::Key_Return);
        QVERIFY(w.isVisible());
        QCOMPARE(QApplication::focusWidget(), box(&w, "txtFamily"));
        QVERIFY(seams.boxes.isEmpty());
    }
};

// Creates the test application and runs every private slot of the class; the moc include that
// follows supplies the meta-object code that Q_OBJECT needs for a class defined in this source
// file.
QTEST_MAIN(tst_frmuser_defination)
#include "tst_frmuser_defination.moc"
