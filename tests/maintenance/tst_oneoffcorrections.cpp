/*
 * Calls the correction functions directly, each on a fresh TestEnv database, with no window. Each
 * function returns a CorrectionResult with an outcome (Done, Unchanged, Refused or Failed), a
 * message, style and title, and an errorLine. fillPayer seeds the payer kOld with related rows,
 * plus employee, salary and summary rows under kOther, so tests can show that only the payer's
 * file number moves. counts and branchCodes read the results back through core::gConnStr.
 */
#include "Db.h"
#include "OneOffCorrections.h"
#include "OneOffExpected.h"
#include "State.h"
#include "TestSupport.h"

#include <QTest>

using namespace maintenance;

using platform::Connection;

namespace {

const QString kOld = QStringLiteral("111111111111");
// The target of file-number changes.
const QString kNew = QStringLiteral("222222222222");
// File number whose employee, salary and summary rows must stay untouched; it has no payer row.
const QString kOther = QStringLiteral("333333333333");
const QString kCrLf = QStringLiteral("\r\n");

// A payer with two employees, their salary rows and two summary lists, and
// employees, salary rows and a summary list of another file number.
void fillPayer(Connection &c)
{
    // Only kOld gets a payer row.
    addPayerRow(c, kOld, QStringLiteral("1"));
    for (const QString &tfn : {kOld, kOther}) {
        for (const char *melli : {"0012345678", "0087654321"}) {
            addEmployeeRow(c, tfn, QString::fromLatin1(melli));
            addSalaryRow(c, tfn, QString::fromLatin1(melli), QStringLiteral("1403"),
                         QStringLiteral("01"));
        }
        addSummaryRow(c, tfn, QStringLiteral("1403"), QStringLiteral("01"));
    }
    // kOld gets a second summary list for period 02, so its counts are {1,2,2,2} and kOther's are
    // {0,2,2,1}.
    addSummaryRow(c, kOld, QStringLiteral("1403"), QStringLiteral("02"));
}

// Rows of each table under a file number.
QList<int> counts(const QString &tfn)
{
    Connection c(core::gConnStr);
    QList<int> out;
    // The order of the list follows this table order: payers, employees, salary rows, summary
    // lists.
    for (const char *table : {"ZELtbKarfarma", "ZELtbKarkonan", "ZELtbHogog", "ZELtbKholList"})
        out << c.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE TFN = ?").arg(table), {tfn})
                   .toInt();
    return out;
}

QStringList branchCodes()
{
    Connection c(core::gConnStr);
    QStringList out;
    // Ordered by file number so the list lines up with payers seeded in ascending order.
    for (const auto &r : c.select("SELECT CodeShobe FROM ZELtbKarfarma ORDER BY TFN"))
        out << r.value(0).toString();
    return out;
}

} // namespace

class tst_oneoffcorrections : public QObject
{
    Q_OBJECT

private slots:
    void newValueText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // NewValueText trims blanks and drops leading zeros; "0" keeps nothing and so counts as
        // empty.
        QTest::addRow("leading zeros") << "00123"
                                       << "123";
        QTest::addRow("zero") << "0"
                              << "";
        QTest::addRow("empty") << ""
                               << "";
        QTest::addRow("blanks") << " 45 "
                                << "45";
        // Twelve typed digits with a leading zero keep only eleven.
        QTest::addRow("twelve digits") << "012345678901"
                                       << "12345678901";
    }
    void newValueText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(NewValueText(typed), kept);
    }

    // The four tables of the payer's file number change, and nothing else.
    void fileNumberChangesTheFourTables()
    {
        TestEnv env;
        {
            Connection c(env.dbPath());
            fillPayer(c);
        }
        const CorrectionResult r = ChangePayerTFN(env.dbPath(), kOld, kNew);
        QCOMPARE(int(r.outcome), int(CorrectionOutcome::Done));
        QCOMPARE(r.message, expected::kTfnTableLines.join(kCrLf) + kCrLf + expected::kMsgRestart);
        QCOMPARE(r.style, 0x90040);
        QCOMPARE(r.title, expected::kTitleInfo);
        // The payer, both employees, both salary rows and both lists move to kNew, while kOther's
        // rows stay.
        QCOMPARE(counts(kNew), (QList<int>{1, 2, 2, 2}));
        QCOMPARE(counts(kOld), (QList<int>{0, 0, 0, 0}));
        QCOMPARE(counts(kOther), (QList<int>{0, 2, 2, 1}));
    }

    // The new number as the decimal form of the value, stored as text.
    void fileNumberStoredAsDigitText()
    {
        TestEnv env;
        {
            Connection c(env.dbPath());
            addPayerRow(c, kOld, QStringLiteral("1"));
        }
        // Surrounding blanks are dropped, and the stored value is of SQLite type text.
        QCOMPARE(int(ChangePayerTFN(env.dbPath(), kOld, QStringLiteral(" 987654321012 ")).outcome),
                 int(CorrectionOutcome::Done));
        Connection c(env.dbPath());
        QCOMPARE(c.scalar("SELECT typeof(TFN) || ':' || TFN FROM ZELtbKarfarma").toString(),
                 QStringLiteral("text:987654321012"));
    }

    // A failure in the salary rows' statement leaves every table as it was.
    void failureInThirdStatementChangesNothing()
    {
        TestEnv env;
        const QString refusal = QStringLiteral("ليست حقوق قفل است");
        {
            Connection c(env.dbPath());
            fillPayer(c);
            // The trigger aborts every update of ZELtbHogog, the third statement of the change.
            c.exec(QStringLiteral("CREATE TRIGGER lockHogog BEFORE UPDATE ON ZELtbHogog "
                                  "BEGIN SELECT RAISE(ABORT, '%1'); END")
                       .arg(refusal));
        }
        const CorrectionResult r = ChangePayerTFN(env.dbPath(), kOld, kNew);
        QCOMPARE(int(r.outcome), int(CorrectionOutcome::Failed));
        // The message starts with the error heading, then the trigger's refusal text, with neither
        // the table lines nor the restart line.
        QVERIFY(r.message.startsWith(expected::kErrTfn + kCrLf + refusal + kCrLf));
        QVERIFY(!r.message.contains(expected::kMsgRestart));
        QVERIFY(!r.message.contains(expected::kTfnTableLines.at(0)));
        // The payer and employees, changed before the failing statement, are still under kOld.
        QCOMPARE(counts(kOld), (QList<int>{1, 2, 2, 2}));
        QCOMPARE(counts(kNew), (QList<int>{0, 0, 0, 0}));
    }

    // Nothing written is said so, not reported as done.
    void fileNumberNothingToChange_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("typed");
        QTest::addRow("same number") << kOld << kOld;
        // kOther has no payer row, so there is nothing to change.
        QTest::addRow("no payer of the current number") << kOther << kNew;
    }
    void fileNumberNothingToChange()
    {
        QFETCH(QString, current);
        QFETCH(QString, typed);
        TestEnv env;
        {
            Connection c(env.dbPath());
            fillPayer(c);
        }
        const CorrectionResult r = ChangePayerTFN(env.dbPath(), current, typed);
        QCOMPARE(int(r.outcome), int(CorrectionOutcome::Unchanged));
        QVERIFY(!r.message.contains(expected::kMsgRestart));
        QCOMPARE(counts(kOld), (QList<int>{1, 2, 2, 2}));
        QCOMPARE(counts(kOther), (QList<int>{0, 2, 2, 1}));
    }

    void shortenBranchCodes()
    {
        TestEnv env;
        {
            Connection c(env.dbPath());
            // "01" becomes "1", "007" becomes "7", and "10" has no leading zero and stays.
            addPayerRow(c, QStringLiteral("111111111111"), QStringLiteral("01"));
            addPayerRow(c, QStringLiteral("222222222222"), QStringLiteral("007"));
            addPayerRow(c, QStringLiteral("333333333333"), QStringLiteral("10"));
        }
        CorrectionResult r = ShortenTwoDigitBranchCodes(env.dbPath());
        QCOMPARE(int(r.outcome), int(CorrectionOutcome::Done));
        QCOMPARE(r.message, expected::kMsgShortened);
        QCOMPARE(r.style, 0x190010);
        QCOMPARE(r.title, expected::kTitleInfo);
        QCOMPARE(branchCodes(), (QStringList{"1", "7", "10"}));
        // A second run finds nothing to shorten and says so.
        r = ShortenTwoDigitBranchCodes(env.dbPath());
        QCOMPARE(int(r.outcome), int(CorrectionOutcome::Unchanged));
        QVERIFY(r.message != expected::kMsgShortened);
        QCOMPARE(branchCodes(), (QStringList{"1", "7", "10"}));
    }

    void branchCodeChange_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("stored");
        QTest::addRow("007 stored as 7") << "007" << int(CorrectionOutcome::Done) << "7";
        QTest::addRow("12345") << "12345" << int(CorrectionOutcome::Done) << "12345";
        // Empty and "0" are refused with the empty-code message, and the stored "01" stays.
        QTest::addRow("empty") << "" << int(CorrectionOutcome::Refused) << "01";
        QTest::addRow("zero") << "0" << int(CorrectionOutcome::Refused) << "01";
    }
    void branchCodeChange()
    {
        QFETCH(QString, typed);
        QFETCH(int, outcome);
        QFETCH(QString, stored);
        TestEnv env;
        {
            Connection c(env.dbPath());
            addPayerRow(c, kOld, QStringLiteral("01"));
        }
        const CorrectionResult r = ChangePayerCodeShobe(env.dbPath(), typed);
        QCOMPARE(int(r.outcome), outcome);
        if (outcome == int(CorrectionOutcome::Done))
            QCOMPARE(r.message, expected::kMsgCodeShobeChanged + kCrLf + expected::kMsgRestart);
        else
            QCOMPARE(r.message, expected::kMsgCodeShobeEmpty);
        QCOMPARE(branchCodes(), QStringList{stored});
    }

    void branchCodeSameSaysSo()
    {
        TestEnv env;
        {
            Connection c(env.dbPath());
            addPayerRow(c, kOld, QStringLiteral("7"));
        }
        // "007" becomes "7", equal to the stored code, so nothing is written.
        const CorrectionResult r = ChangePayerCodeShobe(env.dbPath(), QStringLiteral("007"));
        QCOMPARE(int(r.outcome), int(CorrectionOutcome::Unchanged));
        QVERIFY(!r.message.contains(expected::kMsgRestart));
        QCOMPARE(branchCodes(), QStringList{"7"});
    }

    // A code too long for a column not yet widened: the error line, nothing changed.
    void branchCodeTooLongForTheColumn()
    {
        TestEnv env;
        {
            Connection c(env.dbPath());
            addPayerRow(c, kOld, QStringLiteral("01"));
            // The column is narrowed to two characters so "12345" cannot be stored.
            c.exec("ALTER TABLE ZELtbKarfarma ALTER COLUMN CodeShobe TEXT(2)");
        }
        const CorrectionResult r = ChangePayerCodeShobe(env.dbPath(), QStringLiteral("12345"));
        QCOMPARE(int(r.outcome), int(CorrectionOutcome::Failed));
        // A failure fills errorLine rather than message.
        QVERIFY(r.message.isEmpty());
        QVERIFY(r.errorLine.startsWith(expected::kErrCodeShobe + kCrLf));
        // errorLine holds more than the heading, namely the database's error text.
        QVERIFY(r.errorLine.size() > (expected::kErrCodeShobe + kCrLf).size());
        QCOMPARE(branchCodes(), QStringList{"01"});
    }

    // A narrow column is widened keeping its rows; the supplied database's
    // columns are wide already and are left alone.
    void widenColumns_data()
    {
        // Narrow is the width the test forces, and wide the width expected after widening.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("narrow");
        QTest::addColumn<int>("wide");
        QTest::addColumn<QString>("done");
        QTest::addRow("branch code") << "ZELtbKarfarma"
                                     << "CodeShobe" << 2 << 5 << expected::kMsgCodeShobeWidened;
        QTest::addRow("cheque serial") << "ZELtbKholList"
                                       << "ChequeSeriNo" << 6 << 15 << expected::kMsgChequeWidened;
    }
    void widenColumns()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(int, narrow);
        QFETCH(int, wide);
        QFETCH(QString, done);
        auto widen = [&](const QString &path) {
            return column == QLatin1String("CodeShobe") ? WidenCodeShobeColumn(path)
                                                        : WidenChequeSeriNoColumn(path);
        };
        TestEnv env;
        {
            Connection c(env.dbPath());
            // The supplied database starts with the wide width.
            QCOMPARE(c.columnWidth(table, column), wide);
        }
        // On the wide column the first call writes nothing yet still has a message.
        CorrectionResult r = widen(env.dbPath());
        QCOMPARE(int(r.outcome), int(CorrectionOutcome::Unchanged));
        QVERIFY(r.message != done && !r.message.isEmpty());
        QCOMPARE(r.title, expected::kTitleInfo);

        {
            Connection c(env.dbPath());
            fillPayer(c);
            // Narrow the column, then set every row to '12' so widening must keep data.
            c.exec(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TEXT(%3)")
                       .arg(table, column)
                       .arg(narrow));
            c.exec(QStringLiteral("UPDATE %1 SET %2 = '12'").arg(table, column));
            QCOMPARE(c.columnWidth(table, column), narrow);
        }
        r = widen(env.dbPath());
        QCOMPARE(int(r.outcome), int(CorrectionOutcome::Done));
        QCOMPARE(r.message, done);
        QCOMPARE(r.style, 0x90010);
        QCOMPARE(r.title, expected::kTitleInfo);
        Connection c(env.dbPath());
        QCOMPARE(c.columnWidth(table, column), wide);
        // A value filling the whole new width must now fit.
        const QString full(wide, QLatin1Char('9'));
        c.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE TFN = ?").arg(table, column),
               {full, kOld});
        // Only kOld's rows get the long value: ZELtbKholList keeps kOther's single list at '12',
        // while ZELtbKarfarma has only kOld's payer, so none remains.
        QCOMPARE(
            c.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = '12'").arg(table, column))
                .toInt(),
            table == QLatin1String("ZELtbKholList") ? 1 : 0);
        QCOMPARE(
            c.scalar(QStringLiteral("SELECT %2 FROM %1 WHERE TFN = ?").arg(table, column), {kOld})
                .toString(),
            full);
    }

    void widenFailureGivesItsLine()
    {
        TestEnv env;
        {
            Connection c(env.dbPath());
            // With the table gone the widening fails, and errorLine is exactly the heading plus CR
            // LF.
            c.exec("DROP TABLE ZELtbKholList");
        }
        const CorrectionResult r = WidenChequeSeriNoColumn(env.dbPath());
        QCOMPARE(int(r.outcome), int(CorrectionOutcome::Failed));
        QCOMPARE(r.errorLine, expected::kErrChequeWiden + kCrLf);
    }
};

QTEST_MAIN(tst_oneoffcorrections)
#include "tst_oneoffcorrections.moc"
