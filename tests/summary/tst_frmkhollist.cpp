/*
 * Drives the summary list window frmKholList end to end against a test database filled by
 * makeFixture before every test. Each test opens the window through the registry and types and
 * clicks through its two stages: the key stage (year, month, confirm), then the data stage
 * (amounts, dates, payment). It then checks widget state, the message boxes and modal dialogs
 * recorded by Seams, and the rows left in ZELtbKholList. init builds a fresh TestEnv and Seams,
 * resets the global payer and coding state and registers the windows again; cleanup drops the
 * windows before the seams and environment.
 */
#include "CodingHelpers.h"
#include "CoreWindows.h"
#include "Db.h"
#include "ExpectedKholTexts.h"
#include "FormHelpers.h"
#include "PayerWindows.h"
#include "State.h"
#include "SummaryWindows.h"
#include "TestSupport.h"
#include "Windows.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace core;
using namespace expected_khol;

using platform::Connection;

namespace {

// Payer file number shared by the fixture, gTFN and every query.
const QString kTfn = QStringLiteral("111111111111");
const QString kYear = QStringLiteral("1402");
// Title the error box must carry when the window's opening queries fail.
const QString kErrorTitle = QStringLiteral("اخطار");
// Delete confirmation question, with its leading blanks.
const QString kQuestion = QStringLiteral("  آيا  مطمئن  هستيد ؟");

// A salary row with the amounts the totals read.
void addSalary(Connection &c, const QString &code, const QString &month, qint64 n, qint64 g,
               qint64 p, qint64 taxable, qint64 tax)
{
    // Amounts are bound as decimal strings. For the paid total the window adds n, g and p per row:
    // month 05 gives 12,300,000 + 21,000,000 = 33,300,000.
    c.exec("INSERT INTO ZELtbHogog (TFN,MelliCode,TaxYear,TaxMonth,NTotalDaramad,GTotalDaramad,"
           "PJariHogog,FinalDaramadeMashmol,FinalTax) VALUES (?,?,?,?,?,?,?,?,?)",
           {kTfn, code, kYear, month, QString::number(n), QString::number(g), QString::number(p),
            QString::number(taxable), QString::number(tax)});
}

// A saved list of an earlier month with its three sums.
void addSaved(Connection &c, const QString &month, qint64 hogog, qint64 mashmol, qint64 tax)
{
    // addSummaryRow makes the key row; the update then fills the three sums plus the count, method
    // and journal date that a saved list carries.
    addSummaryRow(c, kTfn, kYear, month);
    c.exec("UPDATE ZELtbKholList SET JariSumHogog = ?, JariSumMashmol = ?, JariTax = ?, "
           "KarkonanNo = '1', NahveyePardakht = '1', RoznameDate = '14020110' "
           "WHERE TFN = ? AND TaxYear = ? AND TaxMonth = ?",
           {QString::number(hogog), QString::number(mashmol), QString::number(tax), kTfn, kYear,
            month});
}

// One payer; month 05 has two salary rows, 01 to 03 one each; lists saved for 02 and 03.
void makeFixture()
{
    // The two 05 rows feed the current-month totals, and months 01 to 03 have one row each so
    // those months can be confirmed. Earlier-month totals for 05 come only from the saved lists of
    // 02 and 03 (5,000 + 5,000, 3,000 + 3,000, 1,000 + 1,000); month 01's salary row adds nothing
    // to them.
    Connection c(gConnStr);
    addPayerRow(c, kTfn, QStringLiteral("1"));
    addSalary(c, "0000000001", "05", 10000000, 2000000, 300000, 9000000, 450000);
    addSalary(c, "0000000002", "05", 20000000, 0, 1000000, 15000000, 1500000);
    for (const char *month : {"01", "02", "03"})
        addSalary(c, "0000000001", month, 1000, 0, 0, 1000, 100);
    addSaved(c, "02", 5000, 3000, 1000);
    addSaved(c, "03", 5000, 3000, 1000);
}

QStringList savedRow(const QString &month)
{
    Connection c(gConnStr);
    // Every column of the key's row as text, in table order. An empty list means no row, which
    // tests use to show that nothing was saved.
    const auto rows = c.select("SELECT * FROM ZELtbKholList WHERE TFN = ? AND TaxYear = ? AND "
                               "TaxMonth = ?",
                               {kTfn, kYear, month});
    if (rows.isEmpty())
        return {};
    QStringList out;
    for (int i = 0; i < rows.first().count(); ++i)
        out << rows.first().value(i).toString();
    return out;
}

QString saved(const QString &month, const char *column)
{
    Connection c(gConnStr);
    // The column name is pasted into the query text while the key values stay bound; callers pass
    // literal column names.
    return c
        .scalar(QStringLiteral("SELECT %1 FROM ZELtbKholList WHERE TFN = ? AND TaxYear = ? AND "
                               "TaxMonth = ?")
                    .arg(QLatin1String(column)),
                {kTfn, kYear, month})
        .toString();
}

QString text(QWidget *w, const char *box)
{
    return child<QLineEdit>(w, box)->text();
}

void type(QWidget *w, const char *box, const QString &typed)
{
    // Selecting all first makes the typed text replace the box's content instead of appending to
    // it. Typing through typeText rather than setText is what badInput relies on to see letters
    // dropped.
    auto *b = child<QLineEdit>(w, box);
    b->setFocus();
    b->selectAll();
    typeText(b, typed);
}

void choose(QWidget *w, const char *combo, const QString &code)
{
    auto *c = child<QComboBox>(w, combo);
    // Items are found by their data code, not their shown text. A missing code fails the test and
    // returns from this helper only, leaving the index unchanged.
    const int i = c->findData(code);
    QVERIFY2(i >= 0, qPrintable(QString(combo) + " lacks " + code));
    c->setCurrentIndex(i);
}

} // namespace

class tst_frmkhollist : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    // Records message boxes, exits and modal dialogs, and supplies scripted answers to questions
    // and modals.
    std::unique_ptr<Seams> m_seams;

    QDialog *open()
    {
        // Fetches the registered window by name, shows it and waits for activation; a window that
        // never activates only raises a warning here. processEvents lets work queued during
        // opening run before the test inspects anything.
        QDialog *w = windowInstance(QStringLiteral("frmKholList"));
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w))
            qWarning("window not active");
        QApplication::processEvents();
        return w;
    }

    // Year and month into the key stage, then the confirmation.
    void confirm(QDialog *w, const QString &month)
    {
        // The year is set directly; the month is chosen by its data code, and the click runs the
        // confirmation.
        child<QLineEdit>(w, "txtTaxYear")->setText(kYear);
        choose(w, "dcbTaxMonth", month);
        child<QPushButton>(w, "cmdKeyOk")->click();
    }

    // Everything a save needs besides the payment: the journal date.
    void fillJournalDate(QDialog *w)
    {
        // Journal date 1402/05/20, stored as 14020520.
        type(w, "txtRozname_Year", "1402");
        type(w, "txtRozname_Month", "05");
        type(w, "txtRozname_Day", "20");
    }

    void fillCheque(QDialog *w)
    {
        // A 15-character serial, the longest the box takes, and bank code 0.
        type(w, "txtChequeSeriNo", "000123456789012");
        type(w, "txtCheque_Year", "1402");
        type(w, "txtCheque_Month", "05");
        type(w, "txtCheque_Day", "21");
        type(w, "txtHesabNo", "1234567890123");
        choose(w, "cmbBankName", "0");
        type(w, "txtShobeName", "مرکزي 12");
    }

    // The data stage is recognized by its save button being on and the key confirm button off; the
    // key stage is the reverse.
    bool dataStage(QDialog *w) const
    {
        return child<QPushButton>(w, "cmdDataOk")->isEnabled() &&
               !child<QPushButton>(w, "cmdKeyOk")->isEnabled();
    }

private slots:
    void init()
    {
        // Each test gets a new environment and seam set, so recorded boxes, exits and modals start
        // empty.
        m_env = std::make_unique<TestEnv>();
        m_seams = std::make_unique<Seams>();
        gTFN = kTfn;
        gCodingLastCode.clear();
        // Windows are reset before registering again, so no instance from an earlier test is
        // reused.
        resetWindows();
        registerCoreWindows();
        payer::registerPayerWindows();
        summary::registerSummaryWindows();
        makeFixture();
    }
    void cleanup()
    {
        // Windows go first, so none outlives the seams and environment destroyed after them.
        resetWindows();
        m_seams.reset();
        m_env.reset();
    }

    void opensInKeyStage()
    {
        QDialog *w = open();
        // Opening with exactly one payer raises no message.
        QVERIFY(m_seams->boxes.isEmpty());
        QCOMPARE(w->windowTitle(), kLblMain);
        QCOMPARE(child<QLabel>(w, "lblMain")->text(), kLblMain);
        QCOMPARE(child<QLineEdit>(w, "TextTFN")->text(), kTfn);
        QCOMPARE(text(w, "txtTaxYear").size(), 4);
        QCOMPARE(BoundValue(child<QComboBox>(w, "dcbKholListType")), QString("1"));
        QCOMPARE(child<QComboBox>(w, "dcbTaxMonth")->count(), 12);
        QCOMPARE(child<QGroupBox>(w, "framCheque")->title(), kFramCheque);
        QCOMPARE(child<QPushButton>(w, "cmdDelete")->text(), kCaptionDelete);
        QCOMPARE(child<QPushButton>(w, "cmdPrintKhol")->text(), kCaptionPrintKhol);
        // Print and delete start disabled, and txtJariSumHogog shows its design-time tooltip until
        // totals are computed.
        QVERIFY(!child<QPushButton>(w, "cmdPrintKhol")->isEnabled());
        QVERIFY(!child<QPushButton>(w, "cmdDelete")->isEnabled());
        QVERIFY(!child<QLineEdit>(w, "txtJariJarimeDo")->isEnabled());
        QCOMPARE(child<QLineEdit>(w, "txtChequeSeriNo")->maxLength(), 15);
        QCOMPARE(child<QComboBox>(w, "dcbNahveyePardakht")->toolTip(), kTipNahveyePardakht);
        QCOMPARE(child<QLineEdit>(w, "txtJariSumHogog")->toolTip(), kTipJariSumHogogDesign);
    }

    void payerCountEndsProgram_data()
    {
        QTest::addColumn<int>("extra");
        QTest::addColumn<QString>("message");
        // extra -1 removes every payer and 1 adds a second one; both make the window give up.
        QTest::addRow("none") << -1 << kMsgNoPayer;
        QTest::addRow("two") << 1 << kMsgManyPayers;
    }
    void payerCountEndsProgram()
    {
        QFETCH(int, extra);
        QFETCH(QString, message);
        {
            Connection c(gConnStr);
            if (extra < 0)
                c.exec("DELETE FROM ZELtbKarfarma");
            else
                addPayerRow(c, QStringLiteral("222222222222"), QStringLiteral("2"));
        }
        QDialog *w = open();
        // One notice is shown and one program exit is requested, and the window is not left
        // visible.
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, message);
        QCOMPARE(m_seams->boxes[0].title, kTitleNote);
        QCOMPARE(m_seams->boxes[0].style, 0x90010);
        QCOMPARE(m_seams->exits.size(), 1);
        QVERIFY(!w->isVisible());
    }

    // This month's totals from the salary rows, the earlier months' from the two
    // saved lists (1,000 tax each gives 2,000), the count, the payable amount.
    void confirmationFillsTotals()
    {
        QDialog *w = open();
        confirm(w, "05");
        QVERIFY(m_seams->boxes.isEmpty());
        QVERIFY(dataStage(w));
        // Sum over both 05 rows of the three paid amount columns (12,300,000 + 21,000,000);
        // 24,000,000 and 1,950,000 sum the taxable and tax columns. All show thousands separators.
        QCOMPARE(text(w, "txtJariSumHogog"), QString("33,300,000"));
        QCOMPARE(text(w, "txtJariSumMashmol"), QString("24,000,000"));
        QCOMPARE(text(w, "txtJariTax"), QString("1,950,000"));
        QCOMPARE(text(w, "txtKarkonanNo"), QString("2"));
        // Earlier-month figures come only from the saved lists of 02 and 03, so month 01's salary
        // row is not counted; the earlier penalty box stays empty.
        QCOMPARE(text(w, "txtGablSumHogog"), QString("10,000"));
        QCOMPARE(text(w, "txtGablSumMashmol"), QString("6,000"));
        QCOMPARE(text(w, "txtGablTax"), QString("2,000"));
        QCOMPARE(text(w, "txtGablJarimeDo"), QString());
        // The payable amount starts at the current tax.
        QCOMPARE(text(w, "txtMablagPardakhti"), QString("1,950,000"));
        QCOMPARE(child<QLineEdit>(w, "txtJariTax")->toolTip(), kTipJariTax);
        QVERIFY(!child<QWidget>(w, "cmdDelete")->isEnabled());
        // Penalties add to the paid amount.
        type(w, "txtJariJarimeDo", "1000");
        // The typed 1000 shows as 1,000, and the paid amount becomes 1,950,000 + 1,000.
        QCOMPARE(text(w, "txtJariJarimeDo"), QString("1,000"));
        QCOMPARE(text(w, "txtMablagPardakhti"), QString("1,951,000"));
    }

    void firstMonthShowsZeros()
    {
        QDialog *w = open();
        confirm(w, "01");
        // With no earlier saved list, every earlier-month box shows 0, unlike month 05, where the
        // earlier penalty box is left empty.
        for (const char *box : {"txtGablSumHogog", "txtGablSumMashmol", "txtGablTax",
                                "txtGablJarimeDo", "txtGablJarimeBist", "txtGablBedehiTax"})
            QCOMPARE(text(w, box), QString("0"));
    }

    void monthWithoutSalaryRowsIsRefused()
    {
        QDialog *w = open();
        // Month 07 has no salary rows.
        confirm(w, "07");
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, kMsgNoSalaryRows);
        QCOMPARE(m_seams->boxes[0].title, kTitleWarning);
        QCOMPARE(m_seams->boxes[0].style, 0x90010);
        QVERIFY(!dataStage(w));
        // The month choice is cleared to index -1 and the window stays in the key stage.
        QCOMPARE(child<QComboBox>(w, "dcbTaxMonth")->currentIndex(), -1);
    }

    void paymentMethods_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("chequeEnabled");
        QTest::addColumn<bool>("paidEnabled");
        QTest::addColumn<QString>("paid");
        // The cheque boxes are on only for method 2; method 3 also disables the paid amount and
        // forces it to 0.
        QTest::addRow("cash") << "1" << false << true << "1,950,000";
        QTest::addRow("cheque") << "2" << true << true << "1,950,000";
        QTest::addRow("no payment") << "3" << false << false << "0";
    }
    void paymentMethods()
    {
        QFETCH(QString, method);
        QFETCH(bool, chequeEnabled);
        QFETCH(bool, paidEnabled);
        QFETCH(QString, paid);
        QDialog *w = open();
        confirm(w, "05");
        // Starting from cheque with a serial typed shows whether switching away clears it: the 99
        // survives only when method 2 is chosen again.
        choose(w, "dcbNahveyePardakht", "2");
        type(w, "txtChequeSeriNo", "99");
        choose(w, "dcbNahveyePardakht", method);
        for (const char *c : {"txtChequeSeriNo", "txtCheque_Year", "txtHesabNo", "cmbBankName",
                              "txtShobeName", "cmdSearchBankName"})
            QCOMPARE(child<QWidget>(w, c)->isEnabled(), chequeEnabled);
        QCOMPARE(text(w, "txtChequeSeriNo"), chequeEnabled ? QString("99") : QString());
        QCOMPARE(child<QWidget>(w, "txtMablagPardakhti")->isEnabled(), paidEnabled);
        QCOMPARE(text(w, "txtMablagPardakhti"), paid);
    }

    // Non-cash: the required cheque date first, then a paid amount of 0.
    void nonCashChecksInOrder()
    {
        QDialog *w = open();
        confirm(w, "05");
        fillJournalDate(w);
        choose(w, "dcbNahveyePardakht", "2");
        type(w, "txtChequeSeriNo", "123");
        type(w, "txtHesabNo", "456");
        choose(w, "cmbBankName", "3");
        type(w, "txtShobeName", "مرکزي");
        type(w, "txtMablagPardakhti", "0");
        // The cheque date is left empty, so the first save stops on the required-data message with
        // focus on the cheque year.
        child<QPushButton>(w, "cmdDataOk")->click();
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, kMsgRequiredData);
        QCOMPARE(m_seams->boxes[0].title, kTitleWarning);
        QCOMPARE(m_seams->boxes[0].style, 0x90010);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(w, "txtCheque_Year"));

        type(w, "txtCheque_Year", "1402");
        type(w, "txtCheque_Month", "06");
        type(w, "txtCheque_Day", "01");
        // With the date in place, the next check is reached: a zero paid amount for a non-cash
        // method moves focus to the paid box, and nothing is saved.
        child<QPushButton>(w, "cmdDataOk")->click();
        QCOMPARE(m_seams->boxes.size(), 2);
        QCOMPARE(m_seams->boxes[1].text, kMsgZeroPaid);
        QCOMPARE(m_seams->boxes[1].title, kTitleWarning);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(w, "txtMablagPardakhti"));
        QVERIFY(dataStage(w));
        QVERIFY(savedRow("05").isEmpty());
    }

    // Digits without separators, eight-character dates, the bank's code text,
    // the branch name with its apostrophe as typed.
    void saveStoresRecord()
    {
        QDialog *w = open();
        confirm(w, "05");
        type(w, "txtJariJarimeDo", "1234");
        type(w, "txtGablJarimeBist", "007");
        fillJournalDate(w);
        type(w, "txtKharejiNo", "3");
        choose(w, "dcbNahveyePardakht", "2");
        fillCheque(w);
        child<QLineEdit>(w, "txtShobeName")->setText(QStringLiteral("شعبه 'مرکزي'"));
        child<QPushButton>(w, "cmdDataOk")->click();
        QVERIFY(m_seams->boxes.isEmpty());
        // Amounts are stored as digits without separators, 007 as 7, and dates as eight digits.
        // The last value 1951234 is the 1,950,000 tax plus the 1,234 current penalty; the
        // earlier-month 7 does not add to it.
        QCOMPARE(savedRow("05"), QStringList({kTfn,
                                              "1",
                                              kYear,
                                              "05",
                                              "33300000",
                                              "24000000",
                                              "1950000",
                                              "1234",
                                              "",
                                              "",
                                              "10000",
                                              "6000",
                                              "2000",
                                              "",
                                              "7",
                                              "",
                                              "14020520",
                                              "2",
                                              "3",
                                              "2",
                                              "000123456789012",
                                              "14020521",
                                              "0",
                                              QStringLiteral("شعبه 'مرکزي'"),
                                              "1234567890123",
                                              "1951234"}));
        // Back to the key stage, the grid shows the new list.
        QVERIFY(!dataStage(w));
        // Two lists from the fixture plus the new one.
        QCOMPARE(child<QTableView>(w, "dbgLetter_Topic")->model()->rowCount(), 3);
    }

    // Confirming a saved key loads it; the update changes no key column.
    void updateKeepsKey()
    {
        QDialog *w = open();
        // Month 03 is saved, so confirming loads it: its journal date 14020110 shows month 01, its
        // method is 1, and delete becomes available.
        confirm(w, "03");
        QVERIFY(child<QWidget>(w, "cmdDelete")->isEnabled());
        QCOMPARE(text(w, "txtRozname_Month"), QString("01"));
        QCOMPARE(BoundValue(child<QComboBox>(w, "dcbNahveyePardakht")), QString("1"));
        fillJournalDate(w);
        type(w, "txtMablagPardakhti", "777");
        child<QPushButton>(w, "cmdDataOk")->click();
        QVERIFY(m_seams->boxes.isEmpty());
        Connection c(gConnStr);
        // Still two rows: the save updated 03 in place, and its list type stayed 1.
        QCOMPARE(c.scalar("SELECT count(*) FROM ZELtbKholList").toInt(), 2);
        QCOMPARE(saved("03", "MablagPardakhti"), QString("777"));
        QCOMPARE(saved("03", "RoznameDate"), QString("14020520"));
        QCOMPARE(saved("03", "KholListType"), QString("1"));
    }

    // A second insert for a saved key is reported, changes nothing, and the
    // data stage keeps what was typed.
    void failedInsertKeepsDataStage()
    {
        QDialog *w = open();
        confirm(w, "05");
        fillJournalDate(w);
        type(w, "txtKharejiNo", "4");
        {
            Connection c(gConnStr);
            // The row appears after the confirmation found none, so the save attempts an insert
            // that collides with it.
            addSummaryRow(c, kTfn, kYear, "05");
        }
        const QStringList before = savedRow("05");
        child<QPushButton>(w, "cmdDataOk")->click();
        QCOMPARE(m_seams->boxes.size(), 1);
        // The failure box carries the database's message, which has no Latin text besides the
        // database path.
        QCOMPARE(m_seams->boxes[0].title, QString("Add"));
        QCOMPARE(m_seams->boxes[0].style, 0x30);
        QVERIFY(!hasLatinBesides(m_seams->boxes[0].text, m_env->dbPath()));
        // The existing row is untouched and the typed values stay on screen.
        QCOMPARE(savedRow("05"), before);
        QVERIFY(dataStage(w));
        QCOMPARE(text(w, "txtKharejiNo"), QString("4"));
        QCOMPARE(text(w, "txtRozname_Day"), QString("20"));
    }

    // Method 3 stores 0 and empty cheque columns whatever was typed before.
    void noPaymentStoresZero()
    {
        QDialog *w = open();
        confirm(w, "05");
        fillJournalDate(w);
        choose(w, "dcbNahveyePardakht", "2");
        fillCheque(w);
        // Switching to method 3 after filling the cheque; the 500 typed into the current second
        // penalty leaves the paid amount at 0.
        choose(w, "dcbNahveyePardakht", "3");
        type(w, "txtJariJarimeBist", "500");
        QCOMPARE(text(w, "txtMablagPardakhti"), QString("0"));
        child<QPushButton>(w, "cmdDataOk")->click();
        QVERIFY(m_seams->boxes.isEmpty());
        // Paid is stored as 0 and every cheque column is empty, despite the earlier cheque
        // entries.
        QCOMPARE(saved("05", "MablagPardakhti"), QString("0"));
        for (const char *column :
             {"ChequeSeriNo", "ChequeDate", "BankName", "ShobeName", "HesabNo"})
            QCOMPARE(saved("05", column), QString());
    }

    void deleteAsks_data()
    {
        QTest::addColumn<int>("answer");
        // Seams answers the question box with the given button.
        QTest::addRow("yes") << int(platform::vbYes);
        QTest::addRow("no") << int(platform::vbNo);
    }
    void deleteAsks()
    {
        QFETCH(int, answer);
        // The same query the salary rows use to find a month's saved list.
        const QString guard = QStringLiteral(
            "SELECT * FROM ZELtbKholList WHERE TFN = ? AND TaxYear = ? AND TaxMonth = ?");
        QVERIFY(RecordExists(guard, {kTfn, kYear, "03"}));
        QDialog *w = open();
        confirm(w, "03");
        type(w, "txtKharejiNo", "9");
        // The answer is set before the click so the modal question returns it at once.
        m_seams->answer(answer);
        child<QPushButton>(w, "cmdDelete")->click();
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, kQuestion);
        QCOMPARE(m_seams->boxes[0].title, kTitleDelete);
        QCOMPARE(m_seams->boxes[0].style, 36);
        // Yes removes the row, returns to the key stage and leaves one list in the grid; No keeps
        // the row, the data stage and the typed 9.
        if (answer == platform::vbYes) {
            QVERIFY(savedRow("03").isEmpty());
            QVERIFY(!dataStage(w));
            // The salary rows' guard no longer finds the month's list.
            QVERIFY(!RecordExists(guard, {kTfn, kYear, "03"}));
            QCOMPARE(child<QTableView>(w, "dbgLetter_Topic")->model()->rowCount(), 1);
        } else {
            QVERIFY(!savedRow("03").isEmpty());
            QVERIFY(dataStage(w));
            QCOMPARE(text(w, "txtKharejiNo"), QString("9"));
            QVERIFY(child<QWidget>(w, "cmdDelete")->isEnabled());
            QVERIFY(RecordExists(guard, {kTfn, kYear, "03"}));
        }
    }

    // A saved list makes the salary rows' guard find its month.
    void savedListGuardsSalaryRows()
    {
        const QString guard = QStringLiteral(
            "SELECT * FROM ZELtbKholList WHERE TFN = ? AND TaxYear = ? AND TaxMonth = ?");
        QVERIFY(!RecordExists(guard, {kTfn, kYear, "05"}));
        QDialog *w = open();
        confirm(w, "05");
        fillJournalDate(w);
        child<QPushButton>(w, "cmdDataOk")->click();
        QVERIFY(RecordExists(guard, {kTfn, kYear, "05"}));
    }

    // The grid lists the saved lists with their columns and formats; opening a
    // row fills the window.
    void gridOpensRow()
    {
        QDialog *w = open();
        auto *grid = child<QTableView>(w, "dbgLetter_Topic");
        QAbstractItemModel *m = grid->model();
        QCOMPARE(m->rowCount(), 2);
        // Eleven columns. Column 0 is hidden or zero width, amounts carry separators, and the
        // journal date 14020110 shows as 1402/01/10.
        QCOMPARE(m->columnCount(), 11);
        QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QString(" سال "));
        QCOMPARE(m->index(0, 1).data().toString(), kYear);
        QCOMPARE(m->index(0, 3).data().toString(), QString("5,000"));
        QCOMPARE(m->index(0, 9).data().toString(), QString("1402/01/10"));
        QVERIFY(grid->isColumnHidden(0) || grid->columnWidth(0) == 0);

        grid->setFocus();
        // The second row is month 03; Return opens it like a confirmation.
        grid->setCurrentIndex(m->index(1, 1));
        QTest::keyClick(grid, Qt::Key_Return);
        QVERIFY(m_seams->boxes.isEmpty());
        QVERIFY(dataStage(w));
        QCOMPARE(BoundValue(child<QComboBox>(w, "dcbTaxMonth")), QString("03"));
        QCOMPARE(text(w, "txtTaxYear"), kYear);
        QCOMPARE(text(w, "txtRozname_Year"), kYear);
        // Opening from the grid leaves the earlier-month tax empty, where a confirmation would
        // compute it.
        QCOMPARE(text(w, "txtGablTax"), QString());
        QVERIFY(w->findChild<QWidget *>("cmdDelete")->isEnabled());
    }

    void gridDeleteKeyAsks()
    {
        QDialog *w = open();
        auto *grid = child<QTableView>(w, "dbgLetter_Topic");
        grid->setFocus();
        // Row 0 is month 02; the Delete key asks the same question and, answered yes, removes it.
        grid->setCurrentIndex(grid->model()->index(0, 1));
        m_seams->answer(platform::vbYes);
        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, kQuestion);
        QVERIFY(savedRow("02").isEmpty());
        QCOMPARE(grid->model()->rowCount(), 1);
        QVERIFY(!dataStage(w));
    }

    // Letters are dropped, Persian digits become ASCII, a month 13 or a day 32
    // is refused with its message, the cheque serial stops at 15 digits.
    void badInput()
    {
        QDialog *w = open();
        confirm(w, "05");
        // Letters vanish and the Persian two becomes 2.
        type(w, "txtJariJarimeDo", QStringLiteral("1a۲b3"));
        QCOMPARE(text(w, "txtJariJarimeDo"), QString("123"));
        type(w, "txtKharejiNo", QStringLiteral("x٤"));
        QCOMPARE(text(w, "txtKharejiNo"), QString("4"));
        type(w, "txtRozname_Month", "13");
        // A month of 13 shows its message and empties the box; a day of 32 does the same with its
        // own message.
        QCOMPARE(m_seams->lastText(), QStringLiteral("   ورود ماه بزرگتر از 12 غير مجاز است  "));
        QCOMPARE(text(w, "txtRozname_Month"), QString());
        type(w, "txtRozname_Day", "32");
        QCOMPARE(m_seams->lastText(), QStringLiteral("   ورود روز بزرگتر از 31 غير مجاز است  "));
        QCOMPARE(text(w, "txtRozname_Day"), QString());
        choose(w, "dcbNahveyePardakht", "2");
        // Twenty digits are cut to the first fifteen.
        type(w, "txtChequeSeriNo", "12345678901234567890");
        QCOMPARE(text(w, "txtChequeSeriNo"), QString("123456789012345"));
        QVERIFY(savedRow("05").isEmpty());
    }

    // A new bank saved in the coding-list editor becomes the chosen bank.
    void bankFromEditor()
    {
        QDialog *w = open();
        confirm(w, "05");
        choose(w, "dcbNahveyePardakht", "2");
        // Stands in for the coding-list editor and rejects any other modal. For frmCoding it
        // inserts bank code 18 under the list title the window set, reports the code through
        // gCodingLastCode, then closes as rejected.
        m_seams->onModal([](QDialog *editor) {
            if (editor->objectName() != QLatin1String("frmCoding"))
                return int(QDialog::Rejected);
            Connection c(gConnStr);
            c.exec("INSERT INTO ZELtbCoding VALUES ('8', ?, '18', ?)",
                   {gCodingTitle, QStringLiteral("بانک نمونه")});
            gCodingLastCode = QStringLiteral("18");
            return int(QDialog::Rejected);
        });
        child<QPushButton>(w, "cmdSearchBankName")->click();
        // Only frmCoding was opened. The window set group code 8 and the title beforehand, then
        // selected bank 18 afterwards and cleared gCodingLastCode.
        QCOMPARE(m_seams->modals, QStringList({"frmCoding"}));
        QCOMPARE(gCodingMCode, QString("8"));
        QCOMPARE(gCodingTitle, kBankListTitle);
        QCOMPARE(child<QComboBox>(w, "cmbBankName")->currentText(), QStringLiteral("بانک نمونه"));
        QCOMPARE(gCodingLastCode, QString());
    }

    // The cheque's serial and account number show whole at their longest,
    // focused or not, at the program's font.
    void chequeShowsWholeValues_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("value");
        QTest::addRow("serial") << "txtChequeSeriNo"
                                << "123456789012345";
        QTest::addRow("account") << "txtHesabNo"
                                 << "1234567890123";
    }
    void chequeShowsWholeValues()
    {
        QFETCH(QString, box);
        QFETCH(QString, value);
        // The program font stays in effect for the whole test so widths are measured at it.
        const ProgramFont font;
        QDialog *w = open();
        confirm(w, "05");
        choose(w, "dcbNahveyePardakht", "2");
        auto *b = child<QLineEdit>(w, qPrintable(box));
        type(w, qPrintable(box), value);
        QCOMPARE(b->text(), value);
        b->setFocus();
        QVERIFY(b->hasFocus());
        QVERIFY(waitUntilIdle()); // the layout settled
        QVERIFY2(showsWholeText(b), "focused");
        child<QLineEdit>(w, "txtShobeName")->setFocus();
        // Focus leaves asynchronously, so the check waits until it has.
        QTRY_VERIFY(!b->hasFocus());
        QVERIFY2(showsWholeText(b), "unfocused");
    }

    // The bank list shows the longest name of the supplied banks whole.
    void bankListShowsLongestBank()
    {
        const ProgramFont font;
        QDialog *w = open();
        confirm(w, "05");
        choose(w, "dcbNahveyePardakht", "2");
        auto *banks = child<QComboBox>(w, "cmbBankName");
        const QFontMetricsF fm(banks->font());
        // Index 0 is the first candidate, and each later item replaces it only if strictly wider,
        // so ties keep the earlier item.
        int widest = 0;
        for (int i = 1; i < banks->count(); ++i)
            if (fm.horizontalAdvance(banks->itemText(i)) >
                fm.horizontalAdvance(banks->itemText(widest)))
                widest = i;
        banks->setCurrentIndex(widest);
        QVERIFY(waitUntilIdle()); // the layout settled
        QCOMPARE(banks->currentText(), QStringLiteral("بانک توسعه صادرات ايران"));
        // Width rounded to whole pixels must fit in the room the combo leaves for text.
        const int need = qRound(fm.horizontalAdvance(banks->currentText()));
        QVERIFY2(need <= comboTextRoom(banks),
                 qPrintable(QStringLiteral("%1 > %2").arg(need).arg(comboTextRoom(banks))));
    }

    // A database failure while opening gets the error box; the window stays usable.
    void openingFailureKeepsWindow()
    {
        {
            Connection c(gConnStr);
            // Renaming the table makes the window's queries on ZELtbKholList fail while it opens.
            c.exec("ALTER TABLE ZELtbKholList RENAME TO Gone");
        }
        QDialog *w = open();
        // Exactly one error box; the window stays visible with confirm and exit still usable.
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].title, kErrorTitle);
        QVERIFY(w->isVisible());
        QVERIFY(child<QWidget>(w, "cmdKeyOk")->isEnabled());
        QVERIFY(child<QWidget>(w, "cmdExit")->isEnabled());
    }
};

// A full QApplication is needed for widgets, focus and window activation.
QTEST_MAIN(tst_frmkhollist)
#include "tst_frmkhollist.moc"
