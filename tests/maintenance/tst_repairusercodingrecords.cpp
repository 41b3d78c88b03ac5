/*
 * Tests maintenance::RepairUserCodingRecords, which removes user-added rows from the ZELtbCoding
 * lists and moves employee and summary codes that are above their limits. The step is driven both
 * directly and through the frmUpgradeZELtbKarkonan dialog. Each test gets a new TestEnv from init
 * and fills its database with addEmployee, addSummary or plain INSERTs. A Seams object collects
 * every message box and modal, so tests can answer them and check their text, title and style.
 * Results are read from run.log, run.failure and the rows left in the database.
 */
#include "CodingTestRows.h"
#include "CodingUpgrade.h"
#include "Db.h"
#include "ExpectedCodingLines.h"
#include "ExpectedRepairTexts.h"
#include "RepairDialogDriver.h"
#include "TestSupport.h"
#include "UpgradeRun.h"
#include "frmUpgradeZELtbKarkonan.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using maintenance::frmUpgradeZELtbKarkonan;
using maintenance::UpgradeRun;
using namespace coding_tests;

namespace {

// Texts of every row in list order; an empty list gives an empty QStringList.
QStringList itemTexts(QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Row indices whose check state is exactly Qt::Checked, in ascending order; partially checked rows
// are not counted.
QList<int> tickedRows(QListWidget *list)
{
    QList<int> out;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            out << i;
    return out;
}

// One caption per model column, read from the horizontal header as strings, so the grid's current
// record source can be identified by its captions.
QStringList headerCaptions(QTableView *grid)
{
    QStringList out;
    for (int i = 0; i < grid->model()->columnCount(); ++i)
        out << grid->model()->headerData(i, Qt::Horizontal).toString();
    return out;
}

// The repair dialog over a run of the current payer, on the test's database.
struct DialogCase
{
    // The run acts for kPayer, so repairs touch only that payer's rows while the dialog still
    // lists every payer's.
    explicit DialogCase(const QString &path) : db(path) { run.tfn = kPayer; }
    // Opens the dialog with the items, as the repair step shows it.
    frmUpgradeZELtbKarkonan &open(const QStringList &items)
    {
        // Reassigning the unique_ptr destroys any dialog opened earlier, so one DialogCase can
        // reopen the dialog with new items.
        dialog = std::make_unique<frmUpgradeZELtbKarkonan>(run);
        dialog->setItems(items);
        dialog->show();
        return *dialog;
    }
    // The label's text as shown, with thousands separators, so "1,234" rather than a plain number.
    QString count() const { return child<QLabel>(dialog.get(), "LabelGridCount")->text(); }
    QString label(const char *name) const { return child<QLabel>(dialog.get(), name)->text(); }
    void repair() const
    {
        // The confirmation this click raises is answered by the reply set with seams.answer
        // beforehand.
        QTest::mouseClick(child<QPushButton>(dialog.get(), "cmdDeleteAndUpdate"), Qt::LeftButton);
    }

    // Members are built in declaration order, so db is open before run{db} uses it; they are
    // destroyed in reverse, so the dialog goes first, before the run, seams and connection it
    // uses.
    platform::Connection db;
    Seams seams;
    UpgradeRun run{db};
    std::unique_ptr<frmUpgradeZELtbKarkonan> dialog;
};

} // namespace

class tst_RepairUserCodingRecords : public QObject
{
    Q_OBJECT

private slots:
    // A new TestEnv for each test function, so no test sees another's rows; cleanup drops it
    // before the next init.
    void init() { m_env.reset(new TestEnv); }
    void cleanup() { m_env.reset(); }

    void withoutInvalidRecordsDeletesAtOnce();
    void exemptionRenumbering_data();
    void exemptionRenumbering();
    void itemsFoundOverEveryPayer();
    void dialogRepairsEachKindOfCode();
    void dialogOpensOnFirstItemAndFollowsTheClickedOne();
    void dialogRefusesWithoutTickOrConfirmation();
    void dialogGridWithoutRecordsKeepsTexts();
    void dialogCountsInThousands();
    void dialogShowsWholeTextsOnTheScreen();
    void dialogGridFailureFailsTheRun();
    void failureRestoresMissingBanks();

private:
    std::unique_ptr<TestEnv> m_env;
};

void tst_RepairUserCodingRecords::withoutInvalidRecordsDeletesAtOnce()
{
    platform::Connection db(m_env->dbPath());
    db.exec("INSERT INTO ZELtbCoding VALUES ('1', 't', '9', 'x'), ('1', 't', '08', 'y'), "
            "('8', 't', '18', 'x'), ('13', 't', '11', 'x'), ('13', 't', '9', 'x'), "
            "('15', 't', '11', 'x'), ('17', 't', '1387', '1'), ('17', 't', '1389', '1'), "
            "('10', 't', '19', 'x')");
    addEmployee(db, kPayer, "1000000000", "Madrak", "8");
    addSummary(db, kPayer, "01", QVariant());
    addSummary(db, kPayer, "02", "17");
    Seams seams;
    UpgradeRun run{db};
    run.tfn = kPayer;
    maintenance::RepairUserCodingRecords(run);

    QVERIFY(seams.modals.isEmpty());
    QVERIFY(seams.boxes.isEmpty());
    QVERIFY(run.failure.isEmpty());
    // One deletion line per list touched, with list 13 logged a second time at the end, after list
    // 8.
    QCOMPARE(run.log, lines({expected::kDeletion1, expected::kDeletion10, expected::kDeletion13,
                             expected::kDeletion15, expected::kDeletion8, expected::kDeletion13}));
    // Only the '9' row goes from list 1; "08" stays as a code of its own beside "8".
    QCOMPARE(codes(db, "1"), (QStringList{"1", "2", "3", "4", "5", "6", "7", "08", "8"}));
    QCOMPARE(codes(db, "10").last(), QString("9"));
    QCOMPARE(codes(db, "13").last(), QString("8"));
    QCOMPARE(codes(db, "15").last(), QString("6"));
    QCOMPARE(codes(db, "8").last(), QString("17"));
    // In list 17, 1387 stays and 1389 is removed.
    QCOMPARE(codes(db, "17"), QStringList{"1387"});
    // A summary bank that was null stays null, and the valid "17" is kept.
    QVERIFY(bank(db, kPayer, "01").isNull());
    QCOMPARE(bank(db, kPayer, "02"), QVariant("17"));
}

void tst_RepairUserCodingRecords::exemptionRenumbering_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // Each pair is an old exemption code and the code it must end as: "1" and "3" swap, "5" folds
    // into "4", "7" to "10" all become "0", and "05" is left untouched because it is a different
    // text from "5".
    const char *table[][2] = {{"0", "0"},  {"1", "3"},  {"2", "2"},  {"3", "1"}, {"4", "4"},
                              {"5", "4"},  {"6", "5"},  {"7", "0"},  {"8", "0"}, {"9", "0"},
                              {"10", "0"}, {"11", "6"}, {"05", "05"}};
    for (const auto &r : table)
        QTest::addRow("%s to %s", r[0], r[1]) << QString(r[0]) << QString(r[1]);
}

void tst_RepairUserCodingRecords::exemptionRenumbering()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    platform::Connection db(m_env->dbPath());
    // Every old code at once, so that one statement's result meets the next one.
    const QStringList all = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "05"};
    for (int i = 0; i < all.size(); ++i) {
        // The national code 1000000000 + i ties each employee to its place in all, so the check
        // below finds the row with indexOf; for example "3" sits at index 3, so employee
        // 1000000003 must end as "1". Both payers get the same codes, which shows the renumbering
        // is not limited to run.tfn.
        addEmployee(db, kPayer, QString::number(1000000000 + i), "ShakhsMoafCode", all[i]);
        addEmployee(db, kOtherPayer, QString::number(1000000000 + i), "ShakhsMoafCode", all[i]);
    }
    Seams seams;
    UpgradeRun run{db};
    run.tfn = kPayer;
    maintenance::RepairUserCodingRecords(run);

    QVERIFY(seams.modals.isEmpty());
    const QString melli = QString::number(1000000000 + all.indexOf(before));
    QCOMPARE(employeeCode(db, "ShakhsMoafCode", kPayer, melli).toString(), after);
    QCOMPARE(employeeCode(db, "ShakhsMoafCode", kOtherPayer, melli).toString(), after);
}

void tst_RepairUserCodingRecords::itemsFoundOverEveryPayer()
{
    platform::Connection db(m_env->dbPath());
    addEmployee(db, kOtherPayer, "1000000001", "Rasteh", "010");
    addEmployee(db, kOtherPayer, "1000000002", "EstekhdamType", "7");
    addSummary(db, kOtherPayer, "01", "18");
    addSummary(db, kPayer, "01", QVariant());
    addSummary(db, kOtherPayer, "02", QVariant());
    Seams seams;
    UpgradeRun run{db};
    run.tfn = kPayer;
    QStringList shown;
    QVariant bankWhileShown;
    // The dialog is replaced by a lambda that keeps the items it was given and reads the current
    // payer's month-01 bank while it would be on screen.
    run.showRepairDialog = [&](UpgradeRun &, const QStringList &items) {
        shown = items;
        bankWhileShown = bank(db, kPayer, "01");
    };
    maintenance::RepairUserCodingRecords(run);

    QCOMPARE(shown, (QStringList{expected::kItem15, expected::kItem10, expected::kItem08}));
    // While the dialog is up, the current payer's null bank reads "-1"; after the step it is null
    // again, and the other payer's null bank is never changed.
    QCOMPARE(bankWhileShown, QVariant("-1"));
    QVERIFY(bank(db, kPayer, "01").isNull());
    QVERIFY(bank(db, kOtherPayer, "02").isNull());
    // Nothing repaired by the step itself; the list-13 entries above 8 go all the same.
    QCOMPARE(employeeCode(db, "Rasteh", kOtherPayer, "1000000001"), QVariant("010"));
    QCOMPARE(run.log, lines({expected::kDeletion13}));
    // List 15 ends at "10" once its entries above the limit are gone.
    QCOMPARE(codes(db, "15").last(), QString("10"));
}

void tst_RepairUserCodingRecords::dialogRepairsEachKindOfCode()
{
    platform::Connection db(m_env->dbPath());
    db.exec("INSERT INTO ZELtbCoding VALUES ('8', 't', '18', 'my bank'), ('1', 't', '9', 'x')");
    addEmployee(db, kPayer, "1000000001", "EstekhdamType", "7");
    addEmployee(db, kPayer, "1000000002", "Madrak", "9");
    addEmployee(db, kPayer, "1000000003", "ShakhsMoafCode", "12");
    addEmployee(db, kPayer, "1000000004", "Rasteh", "10");
    addEmployee(db, kPayer, "1000000005", "ShakhsMoafCode", "1");
    addEmployee(db, kOtherPayer, "1000000002", "Madrak", "12");
    addSummary(db, kPayer, "01", "18");
    addSummary(db, kPayer, "02", QVariant());
    addSummary(db, kOtherPayer, "01", "19");

    Seams seams;
    QStringList itemsSeen;
    QStringList countsAfterRepair;
    int result = -1;
    // The hook returns the dialog's result to the step; -2 means the dialog closed while items
    // were pending, which leaves result at -1 and fails the Accepted check.
    seams.onModal([&](QDialog *d) {
        d->show();
        auto *list = child<QListWidget>(d, "lstJobs");
        auto *count = child<QLabel>(d, "LabelGridCount");
        itemsSeen = itemTexts(list);
        // Leaving with items pending is refused.
        QTest::mouseClick(child<QPushButton>(d, "cmdExit"), Qt::LeftButton);
        QTest::keyClick(d, Qt::Key_Escape);
        d->close();
        if (!d->isVisible())
            return -2;
        // Always repairs the first remaining item, answering Yes to its confirmation, and records
        // the count label straight after each repair.
        while (list->count() > 0) {
            clickItem(list, 0);
            seams.answer(platform::vbYes);
            QTest::mouseClick(child<QPushButton>(d, "cmdDeleteAndUpdate"), Qt::LeftButton);
            countsAfterRepair << count->text();
        }
        QTest::mouseClick(child<QPushButton>(d, "cmdExit"), Qt::LeftButton);
        result = d->result();
        return result;
    });
    UpgradeRun run{db};
    run.tfn = kPayer;
    maintenance::RepairUserCodingRecords(run);

    QCOMPARE(itemsSeen, (QStringList{expected::kItem15, expected::kItem01, expected::kItem13,
                                     expected::kItem10, expected::kItem08}));
    QCOMPARE(result, int(QDialog::Accepted));
    // The other payer's employee with an invalid education is still listed.
    QCOMPARE(countsAfterRepair, (QStringList{"0", "1", "0", "0", "0"}));

    // One exit refusal, one confirmation for each of the five items, and one next-item note after
    // each of the first four.
    QCOMPARE(seams.boxes.size(), 1 + 5 + 4);
    QCOMPARE(seams.boxes[0].text, expected::kExitRefused);
    QCOMPARE(seams.boxes[0].style, 0x180010);
    QCOMPARE(seams.boxes[1].text, expected::kConfirm15);
    QCOMPARE(seams.boxes[1].style, 0x180024);
    QCOMPARE(seams.boxes[1].title, expected::kConfirmTitle);
    QCOMPARE(seams.boxes[2].text, expected::kNextItem);
    QCOMPARE(seams.boxes[2].style, 0x180040);
    QCOMPARE(seams.boxes[2].title, expected::kNextItemTitle);
    // No message after the last item.
    QCOMPARE(seams.boxes.last().text, expected::kConfirm8);

    // Each item logs its records line and then its deletion line, and a final list-13 deletion
    // closes the step.
    QCOMPARE(run.log, lines({expected::kRecords15, expected::kDeletion15, expected::kRecords1,
                             expected::kDeletion1, expected::kRecords13, expected::kDeletion13,
                             expected::kRecords10, expected::kDeletion10, expected::kRecords8,
                             expected::kDeletion8, expected::kDeletion13}));
    QVERIFY(run.failure.isEmpty());
    // Repaired codes become "0", but Madrak becomes "1", and the valid ShakhsMoafCode "1" becomes
    // "3" through the renumbering.
    QCOMPARE(employeeCode(db, "EstekhdamType", kPayer, "1000000001"), QVariant("0"));
    QCOMPARE(employeeCode(db, "Madrak", kPayer, "1000000002"), QVariant("1"));
    QCOMPARE(employeeCode(db, "ShakhsMoafCode", kPayer, "1000000003"), QVariant("0"));
    QCOMPARE(employeeCode(db, "Rasteh", kPayer, "1000000004"), QVariant("0"));
    QCOMPARE(employeeCode(db, "ShakhsMoafCode", kPayer, "1000000005"), QVariant("3"));
    // The other payer's rows and banks keep their values; only kPayer's are repaired.
    QCOMPARE(employeeCode(db, "Madrak", kOtherPayer, "1000000002"), QVariant("12"));
    // The invalid bank "18" becomes "0"; a null bank stays null.
    QCOMPARE(bank(db, kPayer, "01"), QVariant("0"));
    QVERIFY(bank(db, kPayer, "02").isNull());
    QCOMPARE(bank(db, kOtherPayer, "01"), QVariant("19"));
    QCOMPARE(codes(db, "8").last(), QString("17"));
    // The user-added '9' row of list 1 and '18' row of list 8 are gone.
    QCOMPARE(codes(db, "1").last(), QString("8"));
}

void tst_RepairUserCodingRecords::dialogOpensOnFirstItemAndFollowsTheClickedOne()
{
    DialogCase c(m_env->dbPath());
    c.db.exec("INSERT INTO ZELtbCoding VALUES ('8', 't', '18', 'my bank')");
    addEmployee(c.db, kPayer, "1000000001", "EstekhdamType", "7");
    addEmployee(c.db, kOtherPayer, "1000000002", "EstekhdamType", "8");
    addSummary(c.db, kPayer, "01", "18");
    // Built without items, to read the texts the dialog has before setItems fills it.
    frmUpgradeZELtbKarkonan dialog(c.run);
    QCOMPARE(child<QLabel>(&dialog, "lblForm")->text(), expected::kLblFormDesign);
    QCOMPARE(child<QLabel>(&dialog, "lblMessage")->text(), expected::kLblMessageDesign);
    QCOMPARE(child<QPushButton>(&dialog, "cmdDeleteAndUpdate")->text(),
             expected::kCmdDeleteAndUpdate);

    // Opening ticks the first item. Its grid holds both payers' invalid EstekhdamType rows, hence
    // a count of "2".
    c.open({expected::kItem15, expected::kItem08});
    auto *list = child<QListWidget>(c.dialog.get(), "lstJobs");
    auto *grid = child<QTableView>(c.dialog.get(), "dbgLetter_Topic");
    QCOMPARE(tickedRows(list), QList<int>{0});
    QCOMPARE(c.count(), QString("2"));
    QCOMPARE(c.label("lblForm"), expected::kTitle15);
    QCOMPARE(c.label("lblMessage"), expected::kAdvice15);
    QCOMPARE(c.dialog->confirmText(), expected::kConfirm15);
    QCOMPARE(headerCaptions(grid), expected::kEmployeeCaptions);
    // Text columns at their widths; the national code, the years of service
    // and the insurance number at least at theirs, with room for their widest value.
    for (int i = 0; i < expected::kEmployeeTwips.size(); ++i) {
        if (i == 0 || i == 5 || i == 8)
            QVERIFY(grid->columnWidth(i) >= expected::kEmployeeTwips[i] / 15);
        else
            QCOMPARE(grid->columnWidth(i), expected::kEmployeeTwips[i] / 15);
    }

    // Clicking the second item moves the tick there and reloads the grid with the summary rows,
    // whose captions and widths differ.
    clickItem(list, 1);
    QCOMPARE(tickedRows(list), QList<int>{1});
    QCOMPARE(c.count(), QString("1"));
    QCOMPARE(c.label("lblForm"), expected::kTitle8);
    QCOMPARE(headerCaptions(grid), expected::kSummaryCaptions);
    for (int i = 0; i < expected::kSummaryTwips.size(); ++i)
        QCOMPARE(grid->columnWidth(i), expected::kSummaryTwips[i] / 15);
    // Column 3 shows the bank's title from list 8, not its code "18".
    QCOMPARE(grid->model()->index(0, 3).data().toString(), QString("my bank"));

    // Clicking the ticked item leaves it ticked.
    clickItem(list, 1);
    QCOMPARE(tickedRows(list), QList<int>{1});
    // Moving between items raises no box.
    QVERIFY(c.seams.boxes.isEmpty());
}

void tst_RepairUserCodingRecords::dialogRefusesWithoutTickOrConfirmation()
{
    DialogCase c(m_env->dbPath());
    addEmployee(c.db, kPayer, "1000000001", "EstekhdamType", "7");
    c.open({expected::kItem15});
    auto *list = child<QListWidget>(c.dialog.get(), "lstJobs");

    // No: nothing changes.
    c.seams.answer(platform::vbNo);
    c.repair();
    QCOMPARE(c.seams.boxes.size(), 1);
    QCOMPARE(c.seams.boxes[0].text, expected::kConfirm15);
    QCOMPARE(list->count(), 1);

    // Nothing ticked: the warning.
    list->setFocus();
    // Space on the current row unticks it, so repair has no ticked item and warns instead of
    // asking.
    QTest::keyClick(list, Qt::Key_Space);
    QVERIFY(tickedRows(list).isEmpty());
    c.repair();
    QCOMPARE(c.seams.boxes.size(), 2);
    QCOMPARE(c.seams.boxes[1].text, expected::kNothingTicked);
    QCOMPARE(c.seams.boxes[1].title, expected::kNothingTickedTitle);
    QCOMPARE(c.seams.boxes[1].style, 0x180010);

    QCOMPARE(list->count(), 1);
    // Neither refusal writes to the log or to the database.
    QCOMPARE(c.run.log, QString());
    QCOMPARE(employeeCode(c.db, "EstekhdamType", kPayer, "1000000001"), QVariant("7"));
}

void tst_RepairUserCodingRecords::dialogGridWithoutRecordsKeepsTexts()
{
    DialogCase c(m_env->dbPath());
    addEmployee(c.db, kPayer, "1000000001", "EstekhdamType", "7");
    c.open({expected::kItem15, expected::kItem10});
    auto *list = child<QListWidget>(c.dialog.get(), "lstJobs");

    // Item 10 has no records, so the count is "0", the labels keep the texts of the item shown
    // before, and there is no confirmation text.
    clickItem(list, 1);
    QCOMPARE(c.count(), QString("0"));
    QCOMPARE(c.label("lblForm"), expected::kTitle15);
    QCOMPARE(c.label("lblMessage"), expected::kAdvice15);
    QCOMPARE(c.dialog->confirmText(), QString());
    c.seams.answer(platform::vbYes);
    // With Yes queued, the repair shows a box whose text is empty and removes item 10, leaving
    // only item 15.
    c.repair();
    QCOMPARE(c.seams.boxes[0].text, QString());
    QCOMPARE(itemTexts(list), QStringList{expected::kItem15});
}

void tst_RepairUserCodingRecords::dialogCountsInThousands()
{
    DialogCase c(m_env->dbPath());
    {
        // The 1234 rows go in under one transaction, which is committed before the dialog opens so
        // they are counted.
        platform::Transaction t(c.db);
        for (int i = 0; i < 1234; ++i)
            addEmployee(c.db, kPayer, QString::number(1000000000 + i), "EstekhdamType", "9");
        t.commit();
    }
    c.open({expected::kItem15});
    // Counts of a thousand or more carry a group separator.
    QCOMPARE(c.count(), QString("1,234"));
}

void tst_RepairUserCodingRecords::dialogShowsWholeTextsOnTheScreen()
{
    // The ProgramFont is kept for the whole test while the dialog's sizes are measured.
    ProgramFont font;
    DialogCase c(m_env->dbPath());
    addEmployee(c.db, kPayer, "1000000001", "EstekhdamType", "7");
    frmUpgradeZELtbKarkonan &dialog =
        c.open({expected::kItem15, expected::kItem01, expected::kItem13, expected::kItem10,
                expected::kItem08});
    // The dialog fits a 1024×768 screen, is not smaller than its minimum size hint, keeps the
    // button wide enough for its text, and shows the fifth item in full within the list's
    // viewport.
    QVERIFY(dialog.width() <= 1024 && dialog.height() <= 768);
    QVERIFY(dialog.minimumSizeHint().width() <= dialog.width());
    QVERIFY(dialog.minimumSizeHint().height() <= dialog.height());
    auto *button = child<QPushButton>(&dialog, "cmdDeleteAndUpdate");
    QVERIFY(button->width() >= button->sizeHint().width());
    auto *list = child<QListWidget>(&dialog, "lstJobs");
    QVERIFY(list->visualItemRect(list->item(4)).bottom() <= list->viewport()->height());
}

void tst_RepairUserCodingRecords::dialogGridFailureFailsTheRun()
{
    DialogCase c(m_env->dbPath());
    // With ZELtbCoding gone, the grid's query fails as soon as the dialog opens.
    c.db.exec("DROP TABLE ZELtbCoding");
    c.open({expected::kItem15});
    QCOMPARE(c.seams.boxes.size(), 1);
    QCOMPARE(c.seams.boxes[0].title, QString("Delete"));
    QCOMPARE(c.seams.boxes[0].style, 0x30);
    // hasLatinBesides reports no Latin text in the box, so the error is shown only in the
    // program's own wording.
    QVERIFY(!hasLatinBesides(c.seams.boxes[0].text, QString()));
    // The grid failure is recorded in run.failure, which ends the run, and the count falls back to
    // "0".
    QVERIFY(!c.run.failure.isEmpty());
    QCOMPARE(c.count(), QString("0"));
}

void tst_RepairUserCodingRecords::failureRestoresMissingBanks()
{
    platform::Connection db(m_env->dbPath());
    addEmployee(db, kPayer, "1000000001", "Madrak", "9");
    addEmployee(db, kPayer, "1000000002", "ShakhsMoafCode", "1");
    addSummary(db, kPayer, "01", QVariant());
    Seams seams;
    UpgradeRun run{db};
    run.tfn = kPayer;
    // A failure thrown while the dialog would be shown, with an error number and a description.
    run.showRepairDialog = [](UpgradeRun &, const QStringList &) {
        throw platform::Exception(-2147467259, QStringLiteral("قطع ارتباط"));
    };
    maintenance::RepairUserCodingRecords(run);

    QCOMPARE(seams.boxes.size(), 1);
    // The box text is kRepairFailed, a CRLF, the description, a '-' and the isolated error number.
    QCOMPARE(seams.boxes[0].text, expected::kRepairFailed + QString::fromUtf8("\r\nقطع ارتباط-") +
                                      isolated("-2147467259"));
    QCOMPARE(seams.boxes[0].style, 0x30);
    QCOMPARE(seams.boxes[0].title, expected::kRepairFailedTitle);
    // The bank set to "-1" for the dialog is put back to null even though the step failed.
    QVERIFY(bank(db, kPayer, "01").isNull());
    QCOMPARE(run.failure, QString::fromUtf8("قطع ارتباط"));
    // The step ended there: no renumbering, no deletions.
    QCOMPARE(employeeCode(db, "ShakhsMoafCode", kPayer, "1000000002"), QVariant("1"));
    QCOMPARE(run.log, QString());
}

// QTEST_MAIN supplies main; the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(tst_RepairUserCodingRecords)
#include "tst_repairusercodingrecords.moc"
