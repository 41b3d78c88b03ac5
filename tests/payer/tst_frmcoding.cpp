/*
 * Drives the frmCoding window through its widgets and click handlers against the test database,
 * then checks grid contents, widget states, the hand-over globals and the message boxes it raises.
 * open() sets gCodingMCode and gCodingTitle before frmCoding::Prepare, because the window takes
 * its list and title from them; the window passes results back through gCodingLastCode. The window
 * moves between a key stage, where a code is typed and confirmed; a data stage, where the
 * description is edited, saved or deleted; and a paused state left through cmdContinue. Seams
 * records every message box and modal showing and supplies the answers, so the assertions read
 * text, style and title from seams.boxes.
 */
#include "CodingTexts.h"
#include "Db.h"
#include "FormHelpers.h"
#include "GridSearchPanel.h"
#include "Messages.h"
#include "PayerWindows.h"
#include "State.h"
#include "TestSupport.h"
#include "Windows.h"
#include "frmCoding.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace core;
using namespace payer;

using platform::Connection;

namespace {

const QString kList = QStringLiteral("20");
const QString kTitle = QStringLiteral("test list");
// Persian words used as descriptions (alef-lam-feh, beh-eh, jeem-yeh-meem).
const QString kAlef = QString::fromUtf16(u"\u0627\u0644\u0641");
const QString kBe = QString::fromUtf16(u"\u0628\u0647");
const QString kJim = QString::fromUtf16(u"\u062c\u064a\u0645");

// Seeds a row directly with bound parameters, independent of the window's own insert path.
void addEntry(const QString &list, const QString &code, const QString &description)
{
    Connection c(gConnStr);
    c.exec("INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES (?, ?, ?, ?)",
           {list, QStringLiteral("t"), code, description});
}

// Tests treat an empty result as a missing row, for example to show that a failed insert wrote
// nothing.
QString description(const QString &list, const QString &code)
{
    Connection c(gConnStr);
    return c.scalar("SELECT SDesc FROM ZELtbCoding WHERE MCode = ? AND SCode = ?", {list, code})
        .toString();
}

// Used to prove that a refused or failed action left the list's row count unchanged.
int entryCount(const QString &list)
{
    Connection c(gConnStr);
    return c.scalar("SELECT count(*) FROM ZELtbCoding WHERE MCode = ?", {list}).toInt();
}

// Types text key by key (QTest::keyClicks takes ASCII only).
// Every insert into the coding table fails from now on.
void breakInserts()
{
    // RAISE(ABORT) makes the engine reject each insert, so the window's error-reporting path for a
    // failed Add runs.
    Connection c(gConnStr);
    c.exec("CREATE TRIGGER no_insert BEFORE INSERT ON ZELtbCoding "
           "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
}

} // namespace

class tst_frmCoding : public QObject
{
    Q_OBJECT

    QStringList gridCodes(frmCoding *w)
    {
        // Reads column 0 as the model displays it, so codes appear in display form, for example a
        // stored "01" as "1".
        QStringList out;
        QTableView *grid = child<QTableView>(w, "dbgCoding");
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            out << grid->model()->index(r, 0).data().toString();
        return out;
    }
    frmCoding *open(const QString &list, const QString &title)
    {
        // The window takes its list number and title from these globals, so they must be set
        // before Prepare. Showing the window and waiting until it is exposed lets key, mouse and
        // focus events reach it.
        gCodingMCode = list;
        gCodingTitle = title;
        frmCoding *w = frmCoding::Prepare();
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowExposed(w))
            qFatal("window not shown");
        return w;
    }
    // Types a code, confirms the key stage with Enter, types a description.
    void enterEntry(frmCoding *w, const QString &code, const QString &desc)
    {
        QLineEdit *code_ = child<QLineEdit>(w, "txtSCode");
        code_->setFocus();
        QTest::keyClicks(code_, code);
        // Enter in the code box confirms the key stage. That enables txtSDesc and, for an existing
        // code, loads its description before desc is typed.
        QTest::keyClick(code_, Qt::Key_Return);
        typeText(child<QLineEdit>(w, "txtSDesc"), desc);
    }

private slots:
    void initTestCase() { registerPayerWindows(); }
    void init()
    {
        // Clearing the hand-over globals keeps a value left by one slot from leaking into the next
        // one.
        gCodingMCode.clear();
        gCodingTitle.clear();
        gCodingLastCode.clear();
    }
    void cleanup() { resetWindows(); }

    void loadShowsTheListInNumericOrder()
    {
        TestEnv env;
        Seams seams;
        for (const QString &c : {"10", "2", "1"})
            addEntry(kList, c, "d" + c);
        frmCoding *w = open(kList, kTitle);
        QCOMPARE(child<QLabel>(w, "lblForm")->text(), kCodingFormPrefix + kTitle);
        QCOMPARE(child<QLineEdit>(w, "txtMCode")->text(), kList);
        QCOMPARE(child<QLineEdit>(w, "txtMDesc")->text(), kTitle);
        // On opening, only the key stage is live. The description box, save and delete are
        // disabled, chkAnd starts checked and the search box is hidden.
        QVERIFY(!child<QLineEdit>(w, "txtSDesc")->isEnabled());
        QVERIFY(!child<QPushButton>(w, "cmdDataOk")->isEnabled());
        QVERIFY(!child<QPushButton>(w, "cmdDelete")->isEnabled());
        QVERIFY(child<QPushButton>(w, "cmdExit")->isEnabled());
        QVERIFY(child<QCheckBox>(w, "chkAnd")->isChecked());
        QVERIFY(!child<QLineEdit>(w, "txtSearch")->isVisible());
        QCOMPARE(gridCodes(w), (QStringList{"1", "2", "10"}));
        QTableView *grid = child<QTableView>(w, "dbgCoding");
        QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), kCodingColCode);
        QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), kCodingColDesc);
        QVERIFY(seams.boxes.isEmpty());
    }

    void nextFreeCodeInTheCodeBox_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("expected");
        // locked is true only for an empty list, where the box becomes read-only holding 1.
        // Otherwise the proposed code is selected, so typing replaces it.
        QTest::addColumn<bool>("locked");
        QTest::addRow("empty list") << QStringList{} << "1" << true;
        QTest::addRow("largest code 0") << QStringList{"0"} << "1" << false;
        QTest::addRow("1, 2 and 10") << QStringList{"1", "2", "10"} << "11" << false;
    }
    void nextFreeCodeInTheCodeBox()
    {
        QFETCH(QStringList, codes);
        QFETCH(QString, expected);
        QFETCH(bool, locked);
        TestEnv env;
        Seams seams;
        for (const QString &c : codes)
            addEntry(kList, c, "d" + c);
        frmCoding *w = open(kList, kTitle);
        QLineEdit *code = child<QLineEdit>(w, "txtSCode");
        code->setFocus();
        QTest::keyClick(code, Qt::Key_Return); // Enter in the empty box
        QCOMPARE(code->text(), expected);
        QCOMPARE(code->isReadOnly(), locked);
        if (!locked)
            QCOMPARE(code->selectedText(), expected);
        // The double-click proposes the same.
        code->clear();
        // A double-click on the cleared box proposes the same next code as Enter.
        QTest::mouseDClick(code, Qt::LeftButton);
        QCOMPARE(code->text(), expected);
        QVERIFY(seams.boxes.isEmpty());
    }

    void codeBoxTakesDigitsOnly()
    {
        TestEnv env;
        Seams seams;
        frmCoding *w = open(kList, kTitle);
        QLineEdit *code = child<QLineEdit>(w, "txtSCode");
        QPushButton *ok = child<QPushButton>(w, "cmdKeyOk");
        // Letters and the quote are dropped as they are typed, leaving "12". A non-empty code
        // makes cmdKeyOk the default button, so Enter presses it; clearing the box takes the
        // default away.
        QTest::keyClicks(code, "a1'b2");
        QCOMPARE(code->text(), QString("12"));
        QVERIFY(ok->isEnabled());
        QVERIFY(ok->isDefault());
        code->clear();
        QVERIFY(!ok->isDefault());
    }

    void emptyCodeIsRefused()
    {
        TestEnv env;
        Seams seams;
        frmCoding *w = open(kList, kTitle);
        // Confirming with no code raises one warning and leaves the key stage enabled for another
        // try.
        w->cmdKeyOk_Click();
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].text, kCodingEmptyCode);
        QCOMPARE(seams.boxes[0].style, 0x90010);
        QCOMPARE(seams.boxes[0].title, kTitleWarning);
        QVERIFY(child<QLineEdit>(w, "txtSCode")->isEnabled());
    }

    void saveAppearsInTheGridInNumericOrder()
    {
        TestEnv env;
        Seams seams;
        for (const QString &c : {"1", "2", "10"})
            addEntry(kList, c, "d" + c);
        frmCoding *w = open(kList, kTitle);
        enterEntry(w, "3", kAlef + " " + kBe);
        // Code 3 is new, so recordExists is false and delete stays off.
        QVERIFY(!w->recordExists());
        QVERIFY(!child<QPushButton>(w, "cmdDelete")->isEnabled());
        // Saving inserts the row with the window's title as MDesc and reloads the grid, placing 3
        // between 2 and 10. It also stores the code in gCodingLastCode and goes back to the key
        // stage.
        QTest::mouseClick(child<QPushButton>(w, "cmdDataOk"), Qt::LeftButton);
        QVERIFY(seams.boxes.isEmpty());
        QCOMPARE(description(kList, "3"), kAlef + " " + kBe);
        {
            Connection c(gConnStr);
            QCOMPARE(
                c.scalar("SELECT MDesc FROM ZELtbCoding WHERE MCode = ? AND SCode = '3'", {kList})
                    .toString(),
                kTitle);
        }
        QCOMPARE(gridCodes(w), (QStringList{"1", "2", "3", "10"}));
        QCOMPARE(gCodingLastCode, QString("3"));
        // Back in the key stage.
        QVERIFY(child<QLineEdit>(w, "txtSCode")->isEnabled());
        QVERIFY(child<QLineEdit>(w, "txtSCode")->text().isEmpty());
        QVERIFY(!child<QLineEdit>(w, "txtSDesc")->isEnabled());
    }

    void existingEntryIsUpdatedWithTheEditorsTitle()
    {
        TestEnv env;
        Seams seams;
        addEntry(kList, "4", kAlef);
        addEntry(kList, "5", kBe);
        frmCoding *w = open(kList, kTitle);
        // Enter on existing code 4 loads its description and enables delete.
        enterEntry(w, "4", QString());
        QVERIFY(w->recordExists());
        QLineEdit *d = child<QLineEdit>(w, "txtSDesc");
        QCOMPARE(d->text(), kAlef);
        QVERIFY(child<QPushButton>(w, "cmdDelete")->isEnabled());
        // Another entry's description is allowed on an update.
        d->setText(kBe);
        w->cmdDataOk_Click();
        QVERIFY(seams.boxes.isEmpty());
        // Saving also rewrites MDesc with the title the window was opened with, so the seeded "t"
        // becomes kTitle.
        QCOMPARE(description(kList, "4"), kBe);
        Connection c(gConnStr);
        QCOMPARE(c.scalar("SELECT MDesc FROM ZELtbCoding WHERE MCode = ? AND SCode = '4'", {kList})
                     .toString(),
                 kTitle);
        QCOMPARE(gCodingLastCode, QString("4"));
    }

    void similarDescriptionsFollowTheTyping()
    {
        TestEnv env;
        Seams seams;
        addEntry(kList, "1", kAlef + " " + kBe);
        addEntry(kList, "2", kAlef);
        addEntry(kList, "3", kJim);
        frmCoding *w = open(kList, kTitle);
        // Typing in txtSDesc filters the grid to similar descriptions. With chkAnd checked, only
        // code 1 holds both words, and code 3 never matches.
        enterEntry(w, "9", kAlef + " " + kBe);
        QCOMPARE(gridCodes(w), QStringList{"1"}); // AND: every word
        child<QCheckBox>(w, "chkAnd")->setChecked(false);
        // Unchecking chkAnd is followed by a Space keystroke, which runs the filter again with
        // any-word matching.
        QTest::keyClick(child<QLineEdit>(w, "txtSDesc"), Qt::Key_Space);
        QCOMPARE(gridCodes(w), (QStringList{"1", "2"})); // OR: any word
    }

    void duplicateDescriptionIsRefused()
    {
        TestEnv env;
        Seams seams;
        addEntry(kList, "1", kAlef);
        addEntry(kList, "2", kJim);
        frmCoding *w = open(kList, kTitle);
        enterEntry(w, "7", kAlef);
        // A new code whose description already exists is refused before any insert. The warning is
        // built from the head, the description, the tail, CRLF and the note, and the window
        // returns to the key stage with the description cleared.
        w->cmdDataOk_Click();
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].text, kCodingDuplicateHead + kAlef + kCodingDuplicateTail + "\r\n" +
                                          kCodingDuplicateNote);
        QCOMPARE(seams.boxes[0].style, 0x90010);
        QCOMPARE(seams.boxes[0].title, kTitleWarning);
        QCOMPARE(entryCount(kList), 2);
        // Nothing was written, so the caller learns no code.
        QCOMPARE(gCodingLastCode, QString());
        QVERIFY(child<QLineEdit>(w, "txtSCode")->isEnabled());
        QVERIFY(child<QLineEdit>(w, "txtSDesc")->text().isEmpty());
        QCOMPARE(gridCodes(w), (QStringList{"1", "2"}));
    }

    void emptyDescriptionIsRequired()
    {
        TestEnv env;
        Seams seams;
        frmCoding *w = open(kList, kTitle);
        enterEntry(w, "1", QString());
        // A blank description raises the fixed message compared below and keeps the data stage
        // open so a description can still be typed.
        w->cmdDataOk_Click();
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(
            seams.boxes[0].text,
            QStringLiteral("  مقداردهي مواردي که با رنگ زمينه متمايز گرديده اند الزامي ميباشد "));
        QCOMPARE(entryCount(kList), 0);
        QVERIFY(child<QLineEdit>(w, "txtSDesc")->isEnabled());
    }

    // Each row names the list, the table and column whose reference to code 77 blocks deletion,
    // and the expected message line. Only the bank list uses ZELtbKholList.
    void deleteGuardRefusesAnEntryInUse_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("line");
        QTest::addRow("education") << "1"
                                   << "ZELtbKarkonan"
                                   << "Madrak" << kCodingInUseMadrak;
        QTest::addRow("position") << "2"
                                  << "ZELtbKarkonan"
                                  << "Semat" << kCodingInUseSemat;
        QTest::addRow("bank") << "8"
                              << "ZELtbKholList"
                              << "BankName" << kCodingInUseBank;
        QTest::addRow("job category") << "10"
                                      << "ZELtbKarkonan"
                                      << "Rasteh" << kCodingInUseRasteh;
        QTest::addRow("country") << "12"
                                 << "ZELtbKarkonan"
                                 << "KeshvarCode" << kCodingInUseKeshvar;
        QTest::addRow("exemption") << "13"
                                   << "ZELtbKarkonan"
                                   << "ShakhsMoafCode" << kCodingInUseMoaf;
        QTest::addRow("employment") << "15"
                                    << "ZELtbKarkonan"
                                    << "EstekhdamType" << kCodingInUseEstekhdam;
    }
    void deleteGuardRefusesAnEntryInUse()
    {
        QFETCH(QString, list);
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, line);
        TestEnv env;
        Seams seams;
        addEntry(list, "77", kAlef);
        {
            Connection c(gConnStr);
            if (table == "ZELtbKholList")
                c.exec(QString("INSERT INTO ZELtbKholList (TFN, KholListType, TaxYear, TaxMonth, "
                               "%1) VALUES ('999999999999', '1', '1388', '01', '77')")
                           .arg(column));
            else
                c.exec(QString("INSERT INTO ZELtbKarkonan (TFN, MelliCode, %1) "
                               "VALUES ('999999999999', '0012345678', '77')")
                           .arg(column));
        }
        frmCoding *w = open(list, kTitle);
        enterEntry(w, "77", QString());
        QVERIFY(w->recordExists());
        // The guard runs before any confirmation question, so the one box shown is the refusal and
        // the row keeps its description.
        w->cmdDelete_Click();
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].text, line + "\r\r" + kCodingInUseTail);
        QCOMPARE(seams.boxes[0].style, 0x90010);
        QCOMPARE(seams.boxes[0].title, kTitleWarning);
        QCOMPARE(description(list, "77"), kAlef);
        // The stage stays as it was.
        QVERIFY(child<QLineEdit>(w, "txtSDesc")->isEnabled());
        QVERIFY(child<QPushButton>(w, "cmdDelete")->isEnabled());
    }

    void iranIsNeverDeleted()
    {
        TestEnv env;
        Seams seams;
        frmCoding *w = open("12", kTitle);
        // No row is seeded for code 1 of list 12, yet its description is not empty afterwards, so
        // the test database already holds it. The delete is refused with kCodingIran.
        enterEntry(w, "1", QString());
        w->cmdDelete_Click();
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].text, kCodingIran + "\r");
        QCOMPARE(seams.boxes[0].style, 0x90010);
        QVERIFY(!description("12", "1").isEmpty());
    }

    void deleteAsksAndDeletesOnYesOnly()
    {
        TestEnv env;
        Seams seams;
        addEntry(kList, "1", kAlef);
        addEntry(kList, "2", kBe);
        frmCoding *w = open(kList, kTitle);
        enterEntry(w, "1", QString());
        // Without a set answer the question gets No. Nothing is deleted, gCodingLastCode stays
        // empty, delete is disabled and the key stage returns.
        w->cmdDelete_Click(); // answered No
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].text, QStringLiteral("  آيا  مطمئن  هستيد ؟"));
        QCOMPARE(seams.boxes[0].style, 0x24);
        QCOMPARE(entryCount(kList), 2);
        QCOMPARE(gCodingLastCode, QString());
        QVERIFY(!child<QPushButton>(w, "cmdDelete")->isEnabled());
        QVERIFY(child<QLineEdit>(w, "txtSCode")->isEnabled());

        enterEntry(w, "1", QString());
        // After Yes the row is removed and gCodingLastCode becomes "-1", which a caller reads as
        // its selection having been deleted. The grid then reloads without code 1.
        seams.answer(platform::vbYes);
        w->cmdDelete_Click();
        QCOMPARE(entryCount(kList), 1);
        QCOMPARE(gCodingLastCode, QString("-1"));
        QCOMPARE(gridCodes(w), QStringList{"2"});
    }

    void deleteKeyOnTheGridGoesStraightToTheGuard()
    {
        TestEnv env;
        Seams seams;
        addEntry("12", "77", kAlef);
        {
            Connection c(gConnStr);
            c.exec(
                "INSERT INTO ZELtbKarkonan (TFN, MelliCode, KeshvarCode) VALUES ('1', '2', '77')");
        }
        frmCoding *w = open("12", kTitle);
        QTableView *grid = child<QTableView>(w, "dbgCoding");
        // The row is found by its displayed code because list 12 already holds other codes, such
        // as 1.
        const int row = gridCodes(w).indexOf("77");
        grid->setCurrentIndex(grid->model()->index(row, 0));
        grid->setFocus();
        // Delete on the grid goes straight to the guard without the confirmation question, so the
        // single box is the refusal for code 77.
        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].text, kCodingInUseKeshvar + "\r\r" + kCodingInUseTail);
        // Refused: both frames stay disabled, the description was never loaded.
        QVERIFY(!child<QLineEdit>(w, "txtSCode")->isEnabled());
        QVERIFY(!child<QLineEdit>(w, "txtSDesc")->isEnabled());
        QVERIFY(child<QLineEdit>(w, "txtSDesc")->text().isEmpty());
        QVERIFY(child<QPushButton>(w, "cmdExit")->isEnabled());
    }

    void gridRowOpensByItsNumericCode()
    {
        TestEnv env;
        Seams seams;
        addEntry(kList, "01", kAlef);
        frmCoding *w = open(kList, kTitle);
        QCOMPARE(gridCodes(w), QStringList{"1"});
        QTableView *grid = child<QTableView>(w, "dbgCoding");
        grid->setCurrentIndex(grid->model()->index(0, 0));
        grid->setFocus();
        // Enter on a grid row copies its displayed code into txtSCode and confirms the key stage
        // with it.
        QTest::keyClick(grid, Qt::Key_Return);
        // "01" shows as 1; code "1" is not in the list, so a new entry starts.
        QCOMPARE(child<QLineEdit>(w, "txtSCode")->text(), QString("1"));
        QVERIFY(!w->recordExists());
        QVERIFY(child<QLineEdit>(w, "txtSDesc")->isEnabled());
    }

    void searchRunsAFreshQuery()
    {
        TestEnv env;
        Seams seams;
        addEntry(kList, "1", kAlef + " " + kBe);
        addEntry(kList, "2", kAlef);
        addEntry(kList, "3", kJim);
        frmCoding *w = open(kList, kTitle);
        GridSearchPanel *panel = w->browser();
        // The panel starts in Search mode. Clicking header 1 shows txtSearch for the description
        // column, and cmdSearch_Click runs a new query that follows chkAnd and hides the box
        // again.
        QCOMPARE(panel->mode(), GridSearchPanel::Search);
        panel->headClick(1);
        QLineEdit *search = child<QLineEdit>(w, "txtSearch");
        QVERIFY(search->isVisible());
        search->setText(kAlef + " " + kBe);
        panel->cmdSearch_Click();
        QCOMPARE(gridCodes(w), QStringList{"1"});
        QVERIFY(!search->isVisible());

        child<QCheckBox>(w, "chkAnd")->setChecked(false);
        panel->headClick(1);
        // With chkAnd off any word matches, so kBe finds code 1 and kJim finds code 3, but code 2
        // holds neither word.
        search->setText(kBe + " " + kJim);
        panel->cmdSearch_Click();
        QCOMPARE(gridCodes(w), (QStringList{"1", "3"}));

        // Nothing found: the message, then the whole list again.
        panel->headClick(1);
        // The quoted text matches nothing. After the fixed not-found message the grid shows the
        // whole list again, and the table still has three rows.
        search->setText(QStringLiteral("x'--"));
        panel->cmdSearch_Click();
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].text, QStringLiteral(".چنين رکوردي وجود ندارد"));
        QCOMPARE(gridCodes(w), (QStringList{"1", "2", "3"}));
        QCOMPARE(entryCount(kList), 3);
    }

    void annualExemptionListShowsYearAndAmount()
    {
        TestEnv env;
        Seams seams;
        // List 17 is not seeded here, so its rows come from the test database. It shows year and
        // amount headers, and the first amount is displayed with a comma separator.
        frmCoding *w = open("17", kTitleMoafiat);
        QTableView *grid = child<QTableView>(w, "dbgCoding");
        QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), kCodingColYear);
        QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), kCodingColAmount);
        QVERIFY(grid->model()->rowCount() > 0);
        const QString amount = grid->model()->index(0, 1).data().toString();
        QVERIFY2(amount.contains(','), qPrintable(amount));
    }

    // A caller such as the summary window's bank picker.
    void pickerContract()
    {
        TestEnv env;
        Seams seams;
        QString selected = QStringLiteral("old");
        // Acts like a caller. It sets the hand-over globals, lets ShowPicker run the window as a
        // modal that seams.onModal drives and then exits, and afterwards reads gCodingLastCode.
        // "-1" clears the selection, any other non-empty code replaces the selection and is
        // cleared, and an empty value keeps the old selection.
        auto pick = [&](std::function<void(frmCoding *)> drive) {
            gCodingMCode = QStringLiteral("8");
            gCodingTitle = kTitle;
            // The modal always returns Rejected, so the caller learns its result only from
            // gCodingLastCode.
            seams.onModal([&, drive](QDialog *d) {
                auto *w = qobject_cast<frmCoding *>(d);
                w->show();
                drive(w);
                w->cmdExit_Click();
                return int(QDialog::Rejected);
            });
            frmCoding::ShowPicker();
            if (!gCodingLastCode.isEmpty()) {
                if (gCodingLastCode == "-1") {
                    selected.clear();
                } else {
                    selected = gCodingLastCode;
                    gCodingLastCode.clear();
                }
            }
        };

        // A stale "-1" from an earlier showing is not read as a delete.
        gCodingLastCode = QStringLiteral("-1");
        // Inside the showing gCodingLastCode is already empty, so ShowPicker clears the stale "-1"
        // before the window runs and selected stays "old".
        pick([](frmCoding *w) {
            QCOMPARE(w->txtMCode->text(), QString("8"));
            QCOMPARE(gCodingLastCode, QString());
        });
        QCOMPARE(selected, QString("old"));
        QCOMPARE(seams.modals, QStringList{"frmCoding"});

        // Two saves in one showing: the last code is handed back.
        pick([&](frmCoding *w) {
            enterEntry(w, "90", kAlef);
            w->cmdDataOk_Click();
            enterEntry(w, "91", kBe);
            w->cmdDataOk_Click();
        });
        // Only the last save's code, 91, is handed back, and its row holds kBe.
        QCOMPARE(selected, QString("91"));
        QCOMPARE(description("8", "91"), kBe);

        // A failed insert hands nothing back.
        breakInserts();
        pick([&](frmCoding *w) {
            enterEntry(w, "92", kJim);
            w->cmdDataOk_Click();
        });
        // The failed insert is reported in a box titled Add with style 0x30. gCodingLastCode stays
        // empty, so selected keeps 91 and code 92 has no row.
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].title, QString("Add"));
        QCOMPARE(seams.boxes[0].style, 0x30);
        QCOMPARE(selected, QString("91"));
        QVERIFY(description("8", "92").isEmpty());

        // A delete clears the caller's selection.
        seams.answer(platform::vbYes);
        pick([&](frmCoding *w) {
            enterEntry(w, "91", QString());
            w->cmdDelete_Click();
        });
        // Deleting 91 after Yes sets "-1", which the caller turns into an empty selection.
        QCOMPARE(selected, QString());
    }

    // The employee window's use without showing the window.
    void serviceUseAddsWithTheNextCode()
    {
        TestEnv env;
        Seams seams;
        addEntry("2", "40", kAlef);
        // windowInstance gives the window without showing it. The caller fills txtMCode and
        // txtMDesc itself instead of setting the globals.
        auto *w = qobject_cast<frmCoding *>(windowInstance("frmCoding"));
        QVERIFY(w);
        w->txtMCode->setText("2");
        w->txtMDesc->setText(kTitleSemat);
        w->txtSCode_DblClick();
        // The double-click proposes the code after the largest one in list 2, 40, so 41.
        QCOMPARE(w->txtSCode->text(), QString("41"));
        w->txtSDesc->setText("  " + kJim + " ");
        // AddRoutine trims and inserts the description and returns true. It leaves the code in the
        // box and shows neither the window nor a box.
        QVERIFY(w->AddRoutine());
        QCOMPARE(description("2", "41"), kJim);
        QCOMPARE(w->txtSCode->text(), QString("41"));
        QVERIFY(!w->isVisible());
        QVERIFY(seams.boxes.isEmpty());

        // A later showing starts from its own hand-over values.
        frmCoding *shown = open("12", kTitleKeshvar);
        // open returns the same instance, and preparing it replaces what the service use left. The
        // code box is empty, and the list and title come from the globals.
        QCOMPARE(shown, w);
        QCOMPARE(w->txtMCode->text(), QString("12"));
        QCOMPARE(w->txtMDesc->text(), kTitleKeshvar);
        QVERIFY(w->txtSCode->text().isEmpty());
        w->cmdExit_Click();

        // An insert that fails says so.
        breakInserts();
        w->txtMCode->setText("16");
        w->txtMDesc->setText("t");
        w->txtSCode_DblClick();
        w->txtSDesc->setText(kJim);
        // With inserts broken, AddRoutine returns false after a box titled Add.
        QVERIFY(!w->AddRoutine());
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].title, QString("Add"));
    }

    // The next-code query failed: no stale code is used for the insert.
    void serviceUseWithoutACodeInsertsNothing()
    {
        TestEnv env;
        Seams seams;
        auto *w = qobject_cast<frmCoding *>(windowInstance("frmCoding"));
        w->txtMCode->setText("16");
        w->txtMDesc->setText("t");
        w->txtSCode->setText("5");
        {
            Connection c(gConnStr);
            // With the table renamed, the next-code query fails, so the double-click must clear
            // the "5" already in the box rather than keep it for the insert.
            c.exec("ALTER TABLE ZELtbCoding RENAME TO ZELtbCodingGone");
        }
        w->txtSCode_DblClick();
        QCOMPARE(w->txtSCode->text(), QString());
        {
            Connection c(gConnStr);
            c.exec("ALTER TABLE ZELtbCodingGone RENAME TO ZELtbCoding");
        }
        const int before = entryCount("16");
        w->txtSDesc->setText(kJim);
        // With no code in the box, AddRoutine returns false, adds no row and reports under the
        // title Add.
        QVERIFY(!w->AddRoutine());
        QCOMPARE(entryCount("16"), before);
        QCOMPARE(seams.boxes.last().title, QString("Add"));
    }

    // Positions opened from the menu take 20 typed characters; a longer
    // description that is loaded is shown and saved whole.
    void shorterLimitNeverCutsALoadedDescription()
    {
        TestEnv env;
        Seams seams;
        const QString longText = QString(12, kAlef.at(0)) + " " + QString(12, kBe.at(0));
        addEntry(kList, "1", longText);
        frmCoding *w = open(kList, kTitle);
        // The limit applies to typing only. The loaded text has 25 characters (12, a blank, 12);
        // it is shown whole, typing more is blocked and saving keeps all 25.
        w->setDescriptionLimit(20);
        enterEntry(w, "1", QString());
        QLineEdit *d = child<QLineEdit>(w, "txtSDesc");
        QCOMPARE(d->text(), longText);
        d->end(false);
        typeText(d, kJim);
        QCOMPARE(d->text(), longText);
        w->cmdDataOk_Click();
        QCOMPARE(description(kList, "1"), longText);

        // For a new entry, 25 typed characters are cut to 20, and those 20 are saved.
        enterEntry(w, "2", QString(25, kJim.at(0)));
        QCOMPARE(d->text(), QString(20, kJim.at(0)));
        w->cmdDataOk_Click();
        QCOMPARE(description(kList, "2"), QString(20, kJim.at(0)));
    }

    void descriptionBoxFiltersKeys_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // Typed characters pass through a filter, and the rows' names state what each case keeps
        // or converts; kept is what the box must hold after typing.
        QTest::addRow("Persian letters, blank, dash, digits") << kAlef + " -12" << kAlef + " -12";
        QTest::addRow("Latin, slash and quote dropped") << "a/'" + kBe + "Z\"" << kBe;
        QTest::addRow("Persian yeh stored as Arabic yeh")
            << QString::fromUtf16(u"\u062c\u06cc\u0645") << kJim;
        QTest::addRow("Persian digits as ASCII") << QString::fromUtf16(u"\u06f1\u06f2") << "12";
    }
    void descriptionBoxFiltersKeys()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        TestEnv env;
        Seams seams;
        frmCoding *w = open(kList, kTitle);
        enterEntry(w, "1", typed);
        QCOMPARE(child<QLineEdit>(w, "txtSDesc")->text(), kept);
    }

    // After the first entry of an empty list the code box stays locked until the
    // next proposal unlocks it.
    void firstEntryOfAnEmptyListKeepsTheBoxLocked()
    {
        TestEnv env;
        Seams seams;
        frmCoding *w = open(kList, kTitle);
        QLineEdit *code = child<QLineEdit>(w, "txtSCode");
        code->setFocus();
        QTest::keyClick(code, Qt::Key_Return);
        QCOMPARE(code->text(), QString("1"));
        QVERIFY(code->isReadOnly());
        QTest::keyClick(code, Qt::Key_Return); // the default button takes the key stage
        typeText(child<QLineEdit>(w, "txtSDesc"), kAlef);
        w->cmdDataOk_Click();
        QCOMPARE(description(kList, "1"), kAlef);
        // After the first save the box is empty and still read-only, so typing 5 has no effect.
        // Only the next Enter proposal, 2, unlocks it, after which 7 can be typed.
        QVERIFY(code->text().isEmpty());
        QTest::keyClicks(code, "5");
        QVERIFY(code->text().isEmpty());
        QVERIFY(code->isReadOnly());
        QTest::keyClick(code, Qt::Key_Return);
        QCOMPARE(code->text(), QString("2"));
        QVERIFY(!code->isReadOnly());
        QTest::keyClicks(code, "7");
        QCOMPARE(code->text(), QString("7"));
    }

    // Key stage -> paused -> key stage, and the data stage's return.
    void returnButtonsAndContinue()
    {
        TestEnv env;
        Seams seams;
        addEntry(kList, "1", kAlef);
        frmCoding *w = open(kList, kTitle);
        QLineEdit *code = child<QLineEdit>(w, "txtSCode");
        QWidget *brows = child<QWidget>(w, "framBrows");
        QPushButton *cont = child<QPushButton>(w, "cmdContinue");
        QTest::keyClicks(code, "1");
        // cmdKeyReturn clears and disables the code box and the browse frame, then enables and
        // focuses cmdContinue. Clicking Continue reverses this and puts focus back in the code
        // box.
        w->cmdKeyReturn_Click();
        QVERIFY(code->text().isEmpty());
        QVERIFY(!code->isEnabled());
        QVERIFY(cont->isEnabled());
        QCOMPARE(QApplication::focusWidget(), cont);
        QVERIFY(!brows->isEnabled());
        QTest::mouseClick(cont, Qt::LeftButton);
        QVERIFY(code->isEnabled());
        QVERIFY(brows->isEnabled());
        QVERIFY(!cont->isEnabled());
        QCOMPARE(QApplication::focusWidget(), code);

        enterEntry(w, "1", QString());
        QVERIFY(child<QPushButton>(w, "cmdDelete")->isEnabled());
        // cmdDataReturn leaves the data stage without saving. Delete turns off, the description is
        // cleared and disabled, the code box is empty again, and the grid still shows code 1.
        QTest::mouseClick(child<QPushButton>(w, "cmdDataReturn"), Qt::LeftButton);
        QVERIFY(!child<QPushButton>(w, "cmdDelete")->isEnabled());
        QVERIFY(child<QLineEdit>(w, "txtSDesc")->text().isEmpty());
        QVERIFY(!child<QLineEdit>(w, "txtSDesc")->isEnabled());
        QVERIFY(code->isEnabled());
        QVERIFY(code->text().isEmpty());
        QCOMPARE(gridCodes(w), QStringList{"1"});
        QVERIFY(seams.boxes.isEmpty());
    }

    // A failed update or delete is reported under its own title; the window goes
    // back to the key stage and the caller learns no code.
    void failedStatementIsReported_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addRow("update") << "UPDATE";
        QTest::addRow("delete") << "DELETE";
    }
    void failedStatementIsReported()
    {
        QFETCH(QString, kind);
        TestEnv env;
        Seams seams;
        addEntry(kList, "1", kAlef);
        {
            Connection c(gConnStr);
            // The trigger aborts every statement of the given kind on the table, so the save or
            // the confirmed delete fails.
            c.exec(QString("CREATE TRIGGER no_change BEFORE %1 ON ZELtbCoding "
                           "BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                       .arg(kind));
        }
        frmCoding *w = open(kList, kTitle);
        enterEntry(w, "1", QString());
        if (kind == "UPDATE") {
            child<QLineEdit>(w, "txtSDesc")->setText(kBe);
            w->cmdDataOk_Click();
        } else {
            seams.answer(platform::vbYes);
            w->cmdDelete_Click();
        }
        // The box title names the statement kind. The row keeps its description, the window
        // returns to the key stage, and gCodingLastCode stays empty.
        const QString title = kind == "UPDATE" ? "Update" : "Delete";
        QCOMPARE(seams.boxes.last().title, title);
        QCOMPARE(seams.boxes.last().style, 0x30);
        QCOMPARE(description(kList, "1"), kAlef);
        QCOMPARE(gCodingLastCode, QString());
        QVERIFY(child<QLineEdit>(w, "txtSCode")->isEnabled());
        QVERIFY(!child<QLineEdit>(w, "txtSDesc")->isEnabled());
    }

    void escDoesNotCloseTheWindow()
    {
        TestEnv env;
        Seams seams;
        frmCoding *w = open(kList, kTitle);
        QTest::keyClick(child<QLineEdit>(w, "txtSCode"), Qt::Key_Escape);
        QVERIFY(w->isVisible());
    }

    // The key stage confirmed by Enter (in the code box, or on the focused OK
    // button): the focus waits in txtSDesc, and the next Enter moves it to
    // cmdDataOk, never pressing the exit button.
    void enterAfterKeyStage_data()
    {
        QTest::addColumn<bool>("onButton");
        QTest::addRow("code box") << false;
        QTest::addRow("OK button") << true;
    }
    void enterAfterKeyStage()
    {
        QFETCH(bool, onButton);
        TestEnv env;
        Seams seams;
        addEntry(kList, "1", kAlef);
        frmCoding *w = open(kList, kTitle);
        // Waiting for activation is needed before the focusWidget checks, which depend on the
        // window having focus.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QLineEdit *code = child<QLineEdit>(w, "txtSCode");
        QLineEdit *desc = child<QLineEdit>(w, "txtSDesc");
        code->setFocus();
        QTest::keyClicks(code, "1");
        if (onButton) {
            QPushButton *ok = child<QPushButton>(w, "cmdKeyOk");
            ok->setFocus();
            QTest::keyClick(ok, Qt::Key_Return);
        } else {
            QTest::keyClick(code, Qt::Key_Return);
        }
        QCOMPARE(desc->text(), kAlef);
        QCOMPARE(QApplication::focusWidget(), desc);
        // The row count staying at one and the empty box list show that this Enter neither saves
        // nor closes the window.
        QTest::keyClick(desc, Qt::Key_Return);
        QVERIFY(w->isVisible());
        QCOMPARE(QApplication::focusWidget(), child<QPushButton>(w, "cmdDataOk"));
        QVERIFY(seams.boxes.isEmpty());
        QCOMPARE(entryCount(kList), 1);
    }
};

QTEST_MAIN(tst_frmCoding)
#include "tst_frmcoding.moc"
