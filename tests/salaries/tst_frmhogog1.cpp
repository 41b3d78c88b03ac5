/*
 * Drives the salary window frmHogog1 through its stages: the key stage (year and month), the
 * employee stage (dcbMelliCode) and the amount stage (the amount boxes), along with the grid
 * browser that lists saved rows. Before each test, init builds a fresh TestEnv and Seams,
 * registers the windows and seeds three employees under one payer; Seams records every message box
 * the window shows and gives the answers set with answer(). The private helpers act as a clerk
 * would, sending key presses and clicks to the named widgets. The assertions then read widget
 * state, the recorded boxes and the ZELtbHogog rows through fresh Connections.
 */
#include "CodingHelpers.h"
#include "CoreWindows.h"
#include "Db.h"
#include "EmployeeWindows.h"
#include "ExpectedSalaryTexts.h"
#include "FormHelpers.h"
#include "GridSearchPanel.h"
#include "PayerWindows.h"
#include "PersianWords.h"
#include "SalaryBrowse.h"
#include "SalaryWindows.h"
#include "ShamsiDate.h"
#include "State.h"
#include "TestSupport.h"
#include "Windows.h"
#include "frmHogog1.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <memory>

using namespace core;
using namespace salaries;
using platform::Connection;

namespace {

// Written to TFN by every helper, and set as gTFN in init, so the rows seeded here belong to the
// payer the window works on.
const QString kTfn = QStringLiteral("111111111111");
const QString kA = QStringLiteral("0000000001"); // family Alef, exemption code 0
const QString kB = QStringLiteral("0000000002"); // family Be, code 1
const QString kC = QStringLiteral("0000000003"); // family Pe, code 5, left at the end of 1402/12

// Inserts one employee under kTfn with the name "n"; moaf goes to ShakhsMoafCode, which picks the
// exemption caption and the locked boxes checked in exemptionKinds. endDate is stored as yyyymmdd
// text, e.g. "14021229" for C.
void addEmployee(const QString &code, const QString &family, const QString &moaf,
                 const QString &endDate = QString())
{
    Connection c(gConnStr);
    c.exec("INSERT INTO ZELtbKarkonan (TFN,MelliCode,Name,Family,ShakhsMoafCode,EndDate) "
           "VALUES (?,?,?,?,?,?)",
           {kTfn, code, QStringLiteral("n"), family, moaf, endDate});
}

// Reads one ZELtbHogog column of the row for kTfn, code, year and month as text. The column name
// is spliced in with arg, so callers pass only literal names; with no such row the invalid
// QVariant gives an empty string.
QString stored(const QString &code, const QString &year, const QString &month,
               const QString &column)
{
    Connection c(gConnStr);
    return c
        .scalar(QStringLiteral("SELECT %1 FROM ZELtbHogog WHERE TFN=? AND MelliCode=? AND "
                               "TaxYear=? AND TaxMonth=?")
                    .arg(column),
                {kTfn, code, year, month})
        .toString();
}

// Counts ZELtbHogog rows; where is appended as raw SQL and params bind its placeholders, e.g.
// rowCount("MelliCode=?", {kB}). The default "1=1" counts every row of the table.
int rowCount(const QString &where = QStringLiteral("1=1"), const QVariantList &params = {})
{
    Connection c(gConnStr);
    return c.scalar("SELECT count(*) FROM ZELtbHogog WHERE " + where, params).toInt();
}

// Seeds a salary row without the window: cash fills NJariHogog, NTotalDaramad and
// FinalDaramadeMashmol, tax fills FinalTax, GTotalDaramad and PJariHogog are '0', and both status
// columns are '1'. For example, storeAmounts(kA, "1403", "01", "1000000", "1200") supplies the
// 1,000,000 cash and 1,200 tax that copyOffer's totals add up.
void storeAmounts(const QString &code, const QString &year, const QString &month,
                  const QString &cash, const QString &tax)
{
    Connection c(gConnStr);
    c.exec("INSERT INTO ZELtbHogog (TFN,MelliCode,TaxYear,TaxMonth,NJariHogog,NTotalDaramad,"
           "GTotalDaramad,PJariHogog,FinalDaramadeMashmol,FinalTax,MaskanStatus,OtomobilStatus) "
           "VALUES (?,?,?,?,?,?,'0','0',?,?,'1','1')",
           {kTfn, code, year, month, cash, cash, cash, tax});
}

} // namespace

// Each private slot is one test; QTest runs init before and cleanup after every one, so each test
// opens a new window on a freshly seeded database.
class tst_frmhogog1 : public QObject
{
    Q_OBJECT

private slots:
    // Builds the environment before the seams, points gTFN at kTfn, and resets and re-registers
    // the windows so open() can look up frmHogog1 by name. It then seeds A (code 0), B (code 1)
    // and C (code 5, end date 14021229).
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        m_seams = std::make_unique<Seams>();
        gTFN = kTfn;
        resetWindows();
        registerCoreWindows();
        payer::registerPayerWindows();
        employees::registerEmployeeWindows();
        registerSalaryWindows();
        addEmployee(kA, QStringLiteral("الف"), "0");
        addEmployee(kB, QStringLiteral("ب"), "1");
        addEmployee(kC, QStringLiteral("پ"), "5", "14021229");
        // The first four characters of today's Shamsi date; opensOnKeyStage expects the year box
        // to show this, and the grid tests seed rows in it.
        m_year = ShamsiDate().left(4);
    }
    // Releases in the reverse order of init: the windows first, then the seams, then the
    // environment.
    void cleanup()
    {
        resetWindows();
        m_seams.reset();
        m_env.reset();
    }

    // On opening, only the key stage accepts input: the year is filled and enabled, and the
    // employee combo, the amount boxes, print and delete are disabled. The month combo lists 12
    // months and no box has been shown.
    void opensOnKeyStage()
    {
        frmHogog1 *w = open();
        QCOMPARE(w->windowTitle(), expected::kTitle);
        QCOMPARE(child<QLineEdit>(w, "txtTaxYear")->text(), m_year);
        QVERIFY(child<QLineEdit>(w, "txtTaxYear")->isEnabled());
        QVERIFY(!child<QComboBox>(w, "dcbMelliCode")->isEnabled());
        QVERIFY(!child<QLineEdit>(w, "txtNJariHogog")->isEnabled());
        QVERIFY(!child<QPushButton>(w, "cmdPrintHogh")->isEnabled());
        QVERIFY(!child<QPushButton>(w, "cmdDelete")->isEnabled());
        QCOMPARE(child<QPushButton>(w, "cmdDelete")->text(), expected::kCaptionDelete);
        QCOMPARE(child<QComboBox>(w, "dcbTaxMonth")->count(), 12);
        QVERIFY(m_seams->boxes.isEmpty());
    }

    // A save stores the typed amounts as digits ("0" for empty boxes), the
    // derived columns their sums, and offers the next employee; after the
    // last one nobody is offered.
    void saveStoresTypedAmountsAndOffersNext()
    {
        // 1403 has no seeded rows, so the month step shows the long note instead of offering a
        // copy.
        frmHogog1 *w = open();
        confirmMonth(w, "1403", "01");
        // No month of 1403 has rows: the long note, no employee chosen.
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, expected::kNoRowsInYear);
        QCOMPARE(m_seams->boxes[0].title, expected::kWarn);
        auto *who = child<QComboBox>(w, "dcbMelliCode");
        QCOMPARE(who->count(), 2); // C left before 1403
        QCOMPARE(BoundValue(who), QString());

        chooseEmployee(w, kB); // code 1: nothing locked
        typeInto(w, "txtNJariHogog", "1000000");
        // Thousands separators are inserted while typing.
        QCOMPARE(text(w, "txtNJariHogog"), "1,000,000");
        typeInto(w, "txtJariEzafeKar", "250000");
        typeInto(w, "txtNJariMoafiate91", "50000");
        typeInto(w, "txtGJariHogog", "300000");
        typeInto(w, "txtGDaramadeMashmol", "200000");
        typeInto(w, "txtPJariHogog", "7000");
        typeInto(w, "txtPDaramadeMashmol", "5000");
        typeInto(w, "txtFinalDaramadeMashmol", "900000");
        typeInto(w, "txtJariTax", "12000");
        typeInto(w, "txtFinalTax", "6000");
        // The derived boxes follow the typed ones: 1,000,000 + 250,000 = 1,250,000 total cash,
        // less the 50,000 exemption = 1,200,000 taxable, plus 200,000 and 5,000 = 1,405,000.
        QCOMPARE(text(w, "txtNTotalDaramad"), "1,250,000");
        QCOMPARE(text(w, "txtNDaramadeMashmol"), "1,200,000");
        QCOMPARE(text(w, "txtGTotalDaramad"), "300,000");
        QCOMPARE(text(w, "txtNGPTotalDaramadeMashmol"), "1,405,000");
        child<QPushButton>(w, "cmdDataOk")->click();
        // Still only the earlier note: a complete save shows no box.
        QCOMPARE(m_seams->boxes.size(), 1);

        // Boxes left untouched are stored as "0", both statuses as "1", and every amount without
        // separators.
        const QList<std::pair<const char *, const char *>> expectedColumns = {
            {"NJariHogog", "1000000"},      {"JariEzafeKar", "250000"},
            {"NJariSayerPardakhtiha", "0"}, {"NTotalDaramad", "1250000"},
            {"NJariMoafiate91", "50000"},   {"NDaramadeMashmol", "1200000"},
            {"GJariHogog", "300000"},       {"MaskanStatus", "1"},
            {"MaskanMablagh", "0"},         {"OtomobilStatus", "1"},
            {"OtomobilMablagh", "0"},       {"GTotalDaramad", "300000"},
            {"GDaramadeMashmol", "200000"}, {"PJariHogog", "7000"},
            {"PDaramadeMashmol", "5000"},   {"NGPTotalDaramadeMashmol", "1405000"},
            {"SayereMoafiatha", "0"},       {"FinalDaramadeMashmol", "900000"},
            {"JariTax", "12000"},           {"FinalTax", "6000"}};
        for (const auto &[column, value] : expectedColumns)
            QCOMPARE(stored(kB, "1403", "01", column), QString::fromLatin1(value));

        // The list's second row (B, ordered by family) whatever was saved.
        QCOMPARE(BoundValue(who), kB);
        QVERIFY(!child<QLineEdit>(w, "txtNJariHogog")->isEnabled());
        QCOMPARE(text(w, "txtNJariHogog"), "");
        // The grid lists only the confirmed month, which now holds B's one row.
        QCOMPARE(child<QLabel>(w, "LabelGridCount")->text(), "1");

        // Saving at the list's last row leaves the combo empty.
        chooseEmployee(w, kB);
        // Choosing B again loads the saved row into the amount stage.
        QCOMPARE(text(w, "txtNJariHogog"), "1,000,000");
        // A second save of B updates the row in place, so the count stays at 1.
        child<QPushButton>(w, "cmdDataOk")->click();
        QCOMPARE(BoundValue(who), QString());
        QCOMPARE(rowCount(), 1);
        // ... and the list starts again at its first row.
        chooseEmployee(w, kA);
        // A has code 0, so txtFinalTax follows txtJariTax and is not typed; these five boxes are
        // enough for the save to pass.
        typeInto(w, "txtNJariHogog", "1");
        typeInto(w, "txtJariEzafeKar", "0");
        typeInto(w, "txtNJariMoafiate91", "0");
        typeInto(w, "txtFinalDaramadeMashmol", "0");
        typeInto(w, "txtJariTax", "0");
        child<QPushButton>(w, "cmdDataOk")->click();
        // A is the first row, so the save offers B next.
        QCOMPARE(BoundValue(who), kB);
        QCOMPARE(rowCount(), 2);
    }

    // With only the cash amount typed, the save is refused with kRequired. Focus moves to
    // txtJariEzafeKar, which was left empty, the typed cash stays and no row is written.
    void requiredAmounts()
    {
        frmHogog1 *w = open();
        confirmMonth(w, "1403", "01");
        chooseEmployee(w, kB);
        typeInto(w, "txtNJariHogog", "5");
        // Clears the month step's note so that boxes[0] is the save's box.
        m_seams->clear();
        child<QPushButton>(w, "cmdDataOk")->click();
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, expected::kRequired);
        QCOMPARE(m_seams->boxes[0].title, expected::kWarn);
        // The style is compared as the raw value the seams recorded.
        QCOMPARE(m_seams->boxes[0].style, 0x90010);
        QCOMPARE(rowCount(), 0);
        QVERIFY(child<QLineEdit>(w, "txtJariEzafeKar")->hasFocus());
        QCOMPARE(text(w, "txtNJariHogog"), "5");
    }

    // Each exemption kind: its caption and the boxes it locks or forces.
    void exemptionKinds_data()
    {
        // code names the employee whose exemption code is under test; caption is the expected
        // lbDVaziateMoafiat text.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("caption");
        QTest::addRow("GMoaf") << kA << expected::kGMoaf;
        QTest::addRow("KTosehe") << kB << expected::kKTosehe;
        QTest::addRow("Moaf") << kC << expected::kMoaf;
    }
    void exemptionKinds()
    {
        QFETCH(QString, code);
        QFETCH(QString, caption);
        frmHogog1 *w = open();
        // 1402/12 is used so that C, whose end date is 14021229, is still in the month's employee
        // list.
        confirmMonth(w, "1402", "12");
        chooseEmployee(w, code);
        QCOMPARE(child<QLabel>(w, "lbDVaziateMoafiat")->text(), caption);
        const QStringList forced = {
            "txtNJariMoafiate91",  "txtNDaramadeMashmol",     "txtGDaramadeMashmol",
            "txtPDaramadeMashmol", "txtFinalDaramadeMashmol", "txtJariTax",
            "txtFinalTax",         "txtSayereMoafiatha"};
        typeInto(w, "txtNJariHogog", "1000");
        // For code 5, every forced box shows 0 and is disabled. With txtNDaramadeMashmol at 0, the
        // grand total is 1,000 cash + 50 in txtPJariHogog = 1,050.
        if (code == kC) {
            for (const QString &name : forced) {
                auto *box = w->findChild<QLineEdit *>(name);
                QCOMPARE(box->text(), "0");
                QVERIFY2(!box->isEnabled(), qPrintable(name));
            }
            typeInto(w, "txtPJariHogog", "50");
            QCOMPARE(text(w, "txtNDaramadeMashmol"), "0");
            QCOMPARE(text(w, "txtNGPTotalDaramadeMashmol"), "1,050");
        } else if (code == kA) {
            QVERIFY(!child<QLineEdit>(w, "txtFinalTax")->isEnabled());
            typeInto(w, "txtJariTax", "12000");
            QCOMPARE(text(w, "txtFinalTax"), "12,000");
            QCOMPARE(child<QLabel>(w, "lblFinalTax")->text(),
                     AmountToPersianWords(qint64(12000), expected::kRial));
            QVERIFY(child<QLabel>(w, "lblFinalTax")->text().endsWith(expected::kRial));
        } else {
            for (const QString &name : forced)
                QVERIFY2(w->findChild<QLineEdit *>(name)->isEnabled() ||
                             name == "txtNDaramadeMashmol",
                         qPrintable(name));
            QCOMPARE(text(w, "txtJariTax"), "");
            typeInto(w, "txtJariTax", "12000");
            QCOMPARE(text(w, "txtFinalTax"), "");
        }
    }

    // Article 91: an exemption above the cash total is refused at the digit
    // that makes it exceed.
    void article91Limit()
    {
        // The cash total the exemption is limited by is 1,000,000 + 250,000 = 1,250,000.
        frmHogog1 *w = open();
        confirmMonth(w, "1403", "01");
        chooseEmployee(w, kB);
        typeInto(w, "txtNJariHogog", "1000000");
        typeInto(w, "txtJariEzafeKar", "250000");
        m_seams->clear();
        // 130,000 stays within 1,250,000, so no box is shown.
        typeInto(w, "txtNJariMoafiate91", "130000");
        QVERIFY(m_seams->boxes.isEmpty());
        // One more "0" would make 1,300,000, which exceeds 1,250,000; the digit is refused with
        // kExceeds under kNote.
        typeInto(w, "txtNJariMoafiate91", "0");
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, expected::kExceeds);
        QCOMPARE(m_seams->boxes[0].title, expected::kNote);
        QCOMPARE(m_seams->boxes[0].style, 0x90010);
        // The refused box is set to "0", not back to 130,000, so the taxable amount is the full
        // 1,250,000.
        QCOMPARE(text(w, "txtNJariMoafiate91"), "0");
        QCOMPARE(text(w, "txtNDaramadeMashmol"), "1,250,000");
    }

    // Bad input: filtered as typed or pasted; too many digits refused whole.
    void badInput_data()
    {
        // shown is the box text expected afterwards. message only has to be non-empty for a box to
        // be expected; its value is never compared.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        QTest::addRow("letters") << "12ab3" << false << "123"
                                 << "";
        // Persian digits are converted to Latin digits and grouped.
        QTest::addRow("persian digits") << QStringLiteral("۱۲۳۴") << false << "1,234"
                                        << "";
        QTest::addRow("negative sign") << "-45" << false << "45"
                                       << "";
        QTest::addRow("pasted separators") << "1,250,000" << true << "1,250,000"
                                           << "";
        QTest::addRow("pasted blanks") << " 1 250 000 " << true << "1,250,000"
                                       << "";
        // A pasted 11-digit number is refused whole, leaving the "7" typed earlier, and a box is
        // shown.
        QTest::addRow("pasted 11 digits") << "12345678901" << true << "7"
                                          << "amount";
        // Typed one by one, only the 11th digit is dropped, with no box.
        QTest::addRow("typed 11th digit") << "12345678901" << false << "1,234,567,890"
                                          << "";
    }
    // For pastes, "7" is typed first so that a refused paste has earlier text to keep; selectAll
    // makes the paste replace it.
    void badInput()
    {
        QFETCH(QString, typed);
        QFETCH(bool, paste);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        frmHogog1 *w = open();
        confirmMonth(w, "1403", "01");
        chooseEmployee(w, kB);
        auto *box = child<QLineEdit>(w, "txtNJariHogog");
        if (paste) {
            typeInto(w, "txtNJariHogog", "7");
            m_seams->clear();
            QApplication::clipboard()->setText(typed);
            box->selectAll();
            box->paste();
        } else {
            m_seams->clear();
            typeInto(w, "txtNJariHogog", typed);
        }
        QCOMPARE(box->text(), shown);
        if (message.isEmpty()) {
            QVERIFY2(m_seams->boxes.isEmpty(), qPrintable(m_seams->lastText()));
        } else {
            QCOMPARE(m_seams->boxes.size(), 1);
            // The refusal is checked with hasLatinBesides, with the ten-digit limit 9,999,999,999
            // as the allowed text.
            QVERIFY(!hasLatinBesides(m_seams->boxes[0].text, QStringLiteral("9,999,999,999")));
        }
        // Nothing is saved, whatever the input was.
        QCOMPARE(rowCount(), 0);
    }

    // Three ten-digit cash amounts would make an 11-digit total: the third is
    // refused before anything is written.
    void sumOverflowRefused()
    {
        // Only the largest ten-digit amount is typed; adding 1 would make 10,000,000,000, which
        // has 11 digits.
        frmHogog1 *w = open();
        confirmMonth(w, "1403", "01");
        chooseEmployee(w, kB);
        typeInto(w, "txtNJariHogog", "9999999999");
        m_seams->clear();
        typeInto(w, "txtJariEzafeKar", "1");
        QCOMPARE(m_seams->boxes.size(), 1);
        // The refused "1" leaves the overtime box empty and the total unchanged, and the amount
        // stage stays open.
        QCOMPARE(text(w, "txtJariEzafeKar"), "");
        QCOMPARE(text(w, "txtNTotalDaramad"), "9,999,999,999");
        QVERIFY(child<QLineEdit>(w, "txtNJariHogog")->isEnabled());
    }

    // The delete guard refuses while the summary record exists; No leaves the row.
    void deleteGuardAndNo()
    {
        // A's row and a summary record for 1403/05 make the delete guard apply; the summary is
        // kept in ZELtbKholList, which is emptied below.
        storeAmounts(kA, "1403", "05", "100", "1");
        {
            Connection c(gConnStr);
            addSummaryRow(c, kTfn, "1403", "05");
        }
        frmHogog1 *w = open();
        confirmMonth(w, "1403", "05");
        chooseEmployee(w, kA);
        auto *del = child<QPushButton>(w, "cmdDelete");
        // Delete is enabled because A already has a row in the confirmed month.
        QVERIFY(del->isEnabled());
        m_seams->clear();
        del->click();
        QCOMPARE(m_seams->boxes.size(), 1);
        // The guard's two texts are joined by "\r\r". The row is kept and the amount stage stays
        // open.
        QCOMPARE(m_seams->boxes[0].text, expected::kGuard1 + "\r\r" + expected::kGuard2);
        QCOMPARE(m_seams->boxes[0].title, expected::kWarn);
        QCOMPARE(rowCount(), 1);
        QVERIFY(child<QLineEdit>(w, "txtNJariHogog")->isEnabled());

        {
            Connection c(gConnStr);
            // With the summary gone, the guard passes and the confirmation is asked.
            c.exec("DELETE FROM ZELtbKholList");
        }
        m_seams->clear();
        // Answering No keeps the row but still closes the amount stage and returns to the employee
        // combo.
        m_seams->answer(platform::vbNo);
        del->click();
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, expected::kConfirm);
        QCOMPARE(rowCount(), 1);
        QVERIFY(!child<QLineEdit>(w, "txtNJariHogog")->isEnabled());
        QVERIFY(child<QComboBox>(w, "dcbMelliCode")->isEnabled());

        // A must be chosen again before Delete, because No ended the amount stage.
        chooseEmployee(w, kA);
        m_seams->answer(platform::vbYes);
        del->click();
        QCOMPARE(rowCount(), 0);
    }

    // The empty month's copy offer: the latest month's count and totals of
    // employees still employed; Yes copies and reports, No copies nothing.
    void copyOffer_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addRow("yes") << int(platform::vbYes);
        QTest::addRow("no") << int(platform::vbNo);
    }
    void copyOffer()
    {
        QFETCH(int, answer);
        storeAmounts(kA, "1403", "01", "1000000", "1200");
        storeAmounts(kB, "1403", "01", "250000", "300");
        storeAmounts(kC, "1403", "01", "7", "7"); // left before month 02? no: before 1403
        {
            Connection c(gConnStr);
            // 14030131 is C's end date within 1403/01, so C is left out of the copy to 02. That
            // leaves a count of 2, cash 1,000,000 + 250,000 = 1,250,000 and tax 1,200 + 300 =
            // 1,500.
            c.exec("UPDATE ZELtbKarkonan SET EndDate = '14030131' WHERE MelliCode = ?", {kC});
        }
        frmHogog1 *w = open();
        // The answer is set before the month step, because the question is asked during it.
        m_seams->answer(answer);
        confirmMonth(w, "1403", "02");
        // Month names come from the combo's items; item 0 is month 01, item 1 is month 02.
        const QString month1 = w->findChild<QComboBox *>("dcbTaxMonth")->itemText(0);
        const QString month2 = w->findChild<QComboBox *>("dcbTaxMonth")->itemText(1);
        const QString crlf = "\r\n";
        // One line per piece, each ending in CRLF, including the last.
        const QString question = expected::kQ1a + month2 + expected::kQ1b + crlf + expected::kQ2a +
                                 month1 + expected::kQ2b + crlf + expected::kQ3a + month1 +
                                 expected::kQ3b + crlf + expected::kQ4 + "2" + crlf +
                                 expected::kQ5 + "1,250,000" + crlf + expected::kQ6 + "1,250,000" +
                                 crlf + expected::kQ7 + "1,500" + crlf + expected::kQ8 + crlf;
        QVERIFY(m_seams->boxes.size() >= 1);
        QCOMPARE(m_seams->boxes[0].text, question);
        QCOMPARE(m_seams->boxes[0].style, 0x180024);
        if (answer == platform::vbYes) {
            // Yes copies both employees' rows to 02 with their amounts, e.g. A's FinalTax 1200,
            // and reports with kCopyDone.
            QCOMPARE(m_seams->boxes.size(), 2);
            QCOMPARE(m_seams->boxes[1].text, expected::kCopyDone);
            QCOMPARE(m_seams->boxes[1].title, expected::kNote);
            QCOMPARE(m_seams->boxes[1].style, 0x90040);
            QCOMPARE(rowCount("TaxMonth='02'"), 2);
            QCOMPARE(stored(kA, "1403", "02", "FinalTax"), "1200");
            QCOMPARE(child<QLabel>(w, "LabelGridCount")->text(), "2");
        } else {
            QCOMPARE(m_seams->boxes.size(), 1);
            QCOMPARE(rowCount("TaxMonth='02'"), 0);
        }
        // Either way, the first employee in family order, A, is offered.
        QCOMPARE(BoundValue(child<QComboBox>(w, "dcbMelliCode")), kA);
        QVERIFY(!w->findChild<QWidget *>("PPICWaitingMessage")->isVisible());
    }

    // A copy that writes nothing or fails reports no success.
    void copyWithoutSuccess_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addRow("nothing to copy") << false;
        QTest::addRow("copy fails") << true;
    }
    // Without the lock, only C has a row to copy from, and he left before 02, so nothing is
    // written. With the lock, A's row would be copied, but the database is held by ForeignLock.
    void copyWithoutSuccess()
    {
        QFETCH(bool, locked);
        storeAmounts(kC, "1403", "01", "7", "7");
        if (locked)
            storeAmounts(kA, "1403", "01", "5", "5");
        {
            Connection c(gConnStr);
            c.exec("UPDATE ZELtbKarkonan SET EndDate = '14030131' WHERE MelliCode = ?", {kC});
        }
        frmHogog1 *w = open();
        std::unique_ptr<ForeignLock> lock;
        m_seams->answer(platform::vbYes);
        if (locked) {
            // The copy's write meets another program's lock.
            m_seams->onModal([](QDialog *) { return 0; });
            lock = std::make_unique<ForeignLock>(m_env->dbPath(), ForeignLock::Read);
        }
        confirmMonth(w, "1403", "02");
        // The lock is released only after the month step, so the copy meets it.
        lock.reset();
        for (const auto &b : m_seams->boxes)
            QVERIFY2(b.text != expected::kCopyDone, "success reported");
        QCOMPARE(rowCount("TaxMonth='02'"), 0);
        // The employee stage is still reached after an empty or failed copy.
        QVERIFY(child<QComboBox>(w, "dcbMelliCode")->isEnabled());
    }

    // Nobody employed in the month: the list is empty, not an earlier month's.
    void emptyEmployeeList()
    {
        // A row in 1403/01 means no copy question for 1403/03 later.
        storeAmounts(kA, "1403", "01", "5", "5");
        frmHogog1 *w = open();
        confirmMonth(w, "1403", "01");
        // C left in 1402, so only A and B are listed for 1403/01.
        QCOMPARE(child<QComboBox>(w, "dcbMelliCode")->count(), 2);
        child<QPushButton>(w, "cmdKeyReturn1")->click();
        {
            Connection c(gConnStr);
            // Every employee now leaves within 1403/01, so nobody is employed in 03.
            c.exec("UPDATE ZELtbKarkonan SET EndDate = '14030131'");
        }
        m_seams->clear();
        confirmMonth(w, "1403", "03");
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, expected::kNoEmployees);
        // The combo is emptied rather than keeping 1403/01's two entries.
        QCOMPARE(child<QComboBox>(w, "dcbMelliCode")->count(), 0);
    }

    // A failed save keeps the amount stage with everything typed.
    void failedSaveKeepsStage_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::addRow("update") << true;
        QTest::addRow("insert") << false;
    }
    void failedSaveKeepsStage()
    {
        QFETCH(bool, existing);
        // A's row with cash 5 makes A the update case and B the insert case.
        storeAmounts(kA, "1403", "01", "5", "5");
        frmHogog1 *w = open();
        confirmMonth(w, "1403", "01");
        chooseEmployee(w, existing ? kA : kB);
        // typeInto appends, so A's loaded "5" becomes 599 while B's empty box becomes 99.
        typeInto(w, "txtNJariHogog", "99");
        typeInto(w, "txtJariEzafeKar", "1");
        typeInto(w, "txtNJariMoafiate91", "0");
        typeInto(w, "txtFinalDaramadeMashmol", "1");
        typeInto(w, "txtJariTax", "1");
        // B has code 1, so txtFinalTax does not follow txtJariTax and must be typed.
        if (!existing)
            typeInto(w, "txtFinalTax", "1");
        m_seams->clear();
        {
            // The lock lives only for the click, ending with the braces.
            ForeignLock lock(m_env->dbPath(), ForeignLock::Read);
            child<QPushButton>(w, "cmdDataOk")->click();
        }
        QCOMPARE(m_seams->boxes.size(), 1);
        // A failed update is titled kTitleUpdate; a failed insert's text starts with "Unknown
        // Error : ".
        if (existing)
            QCOMPARE(m_seams->boxes[0].title, expected::kTitleUpdate);
        else
            QVERIFY(m_seams->boxes[0].text.startsWith("Unknown Error : "));
        QVERIFY(child<QLineEdit>(w, "txtNJariHogog")->isEnabled());
        QCOMPARE(text(w, "txtNJariHogog"), existing ? "599" : "99");
        // Nothing changed under the lock: only A's seeded row exists.
        QCOMPARE(rowCount(), 1);
        // The same save goes through once the lock is gone.
        child<QPushButton>(w, "cmdDataOk")->click();
        QCOMPARE(rowCount(), existing ? 1 : 2);
    }

    // The grid follows the key stage: the year, the month, every year.
    void gridFollowsKeyStage()
    {
        // Two rows in the current year and one in 1390 tell the grid's three filters apart: year,
        // month, every year.
        storeAmounts(kA, m_year, "01", "1250000", "1");
        storeAmounts(kA, m_year, "02", "1", "1");
        storeAmounts(kB, "1390", "01", "1", "1");
        frmHogog1 *w = open();
        QTableView *grid = w->browser()->grid();
        QCOMPARE(grid->model()->columnCount(), 37);
        // On opening, the grid lists the current year's two rows, not the 1390 row.
        QCOMPARE(child<QLabel>(w, "LabelGridCount")->text(), "2");
        confirmMonth(w, m_year, "02");
        QCOMPARE(child<QLabel>(w, "LabelGridCount")->text(), "1");
        child<QPushButton>(w, "cmdKeyReturn1")->click();
        // The way back from the employee stage lists every year: 3 rows.
        QCOMPARE(child<QLabel>(w, "LabelGridCount")->text(), "3");
    }

    // Delete on a grid row of another month deletes that row only.
    void deleteGridRowOfAnotherMonth()
    {
        storeAmounts(kA, m_year, "01", "1", "1");
        storeAmounts(kA, m_year, "02", "2", "2");
        frmHogog1 *w = open();
        GridSearchPanel *panel = w->browser();
        QTableView *grid = panel->grid();
        grid->setFocus();
        QCOMPARE(panel->rowCount(), 2);
        // The month combo holds 01 without a confirmed month step.
        SetBoundValue(child<QComboBox>(w, "dcbTaxMonth"), "01"); // the key boxes hold month 01
        int row = -1;
        // Finds the row whose column 1 shows month 02's name; if several match, the last one wins.
        for (int r = 0; r < panel->proxy()->rowCount(); ++r)
            if (panel->proxy()->index(r, 1).data().toString() ==
                child<QComboBox>(w, "dcbTaxMonth")->itemText(1))
                row = r;
        QVERIFY(row >= 0);
        grid->setCurrentIndex(panel->proxy()->index(row, 0));
        m_seams->clear();
        m_seams->answer(platform::vbYes);
        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, expected::kConfirm);
        // Only the focused grid row is deleted, not the 01 row that the key boxes point to.
        QCOMPARE(rowCount("TaxMonth='02'"), 0);
        QCOMPARE(rowCount("TaxMonth='01'"), 1);
    }

    // Enter or a double click on a grid row opens that row: its year and month
    // (when no month is confirmed, or another month is), its employee, its
    // amounts; a save then writes that employee's row.
    void openGridRow_data()
    {
        // Row data order: empty before means the key stage.
        QTest::addColumn<QString>("before"); // "" key stage, "typed" month 01 typed, "confirmed",
                                             // or the employee whose amount stage is open
        QTest::addColumn<bool>("doubleClick");
        QTest::addRow("enter, key stage") << "" << false;
        QTest::addRow("double click, key stage") << "" << true;
        QTest::addRow("enter, another month typed") << "typed" << false;
        QTest::addRow("enter, month confirmed") << "confirmed" << false;
        QTest::addRow("double click, month confirmed") << "confirmed" << true;
        QTest::addRow("enter, another employee's amounts open") << kA << false;
    }
    void openGridRow()
    {
        QFETCH(QString, before);
        QFETCH(bool, doubleClick);
        // Two employees in month 03 and another month for A, so the opened row must be found by
        // both employee and month.
        storeAmounts(kA, m_year, "03", "1000", "1");
        storeAmounts(kB, m_year, "03", "2500000", "2");
        storeAmounts(kA, m_year, "02", "7", "7");
        frmHogog1 *w = open();
        if (before == "typed") {
            // Month 01 is only typed, not confirmed; opening the row must replace it.
            SetBoundValue(child<QComboBox>(w, "dcbTaxMonth"), "01");
        } else if (!before.isEmpty()) {
            confirmMonth(w, m_year, "03");
            // After the month step, A is offered first.
            QCOMPARE(BoundValue(child<QComboBox>(w, "dcbMelliCode")), kA);
            if (before != "confirmed") {
                chooseEmployee(w, before);
                QCOMPARE(text(w, "txtNJariHogog"), "1,000");
            }
        }
        m_seams->clear();
        QVERIFY(activateGridRow(w, kB, "03", doubleClick));

        // Opening the row shows no box. Year and month come from the row, the key stage is locked
        // and B's amounts are loaded.
        QVERIFY2(m_seams->boxes.isEmpty(), qPrintable(m_seams->lastText()));
        QCOMPARE(text(w, "txtTaxYear"), m_year);
        QCOMPARE(BoundValue(child<QComboBox>(w, "dcbTaxMonth")), "03");
        QVERIFY(!child<QLineEdit>(w, "txtTaxYear")->isEnabled());
        QCOMPARE(BoundValue(child<QComboBox>(w, "dcbMelliCode")), kB);
        QCOMPARE(text(w, "textMelliCode"), kB);
        auto *cash = child<QLineEdit>(w, "txtNJariHogog");
        QVERIFY(cash->isEnabled());
        QCOMPARE(cash->text(), "2,500,000");
        QVERIFY(w->recordExists());
        QVERIFY(child<QPushButton>(w, "cmdDelete")->isEnabled());
        // QTRY waits, because the focus may move only after the events that open the row.
        QTRY_VERIFY(cash->hasFocus());
        // The grid marks the row being edited.
        QCOMPARE(w->browser()->currentRecord().value("MelliCode").toString(), kB);

        // selectAll makes the typing replace 2,500,000 instead of appending to it.
        cash->selectAll();
        typeText(cash, QStringLiteral("3000000"));
        child<QPushButton>(w, "cmdDataOk")->click();
        QVERIFY2(m_seams->boxes.isEmpty(), qPrintable(m_seams->lastText()));
        // Only B's month 03 row changes; A's row of the same month keeps 1000.
        QCOMPARE(stored(kB, m_year, "03", "NJariHogog"), "3000000");
        QCOMPARE(stored(kA, m_year, "03", "NJariHogog"), "1000");
    }

    // A row whose employee left before the row's month: the month step runs,
    // the note says why, nothing is opened.
    void openGridRowAfterEndDate()
    {
        storeAmounts(kA, m_year, "02", "7", "7");
        // C's end date, 14021229, lies before any month of m_year, which the opened row is checked
        // against.
        storeAmounts(kC, m_year, "02", "9", "9"); // copied after C left at the end of 1402
        frmHogog1 *w = open();
        m_seams->clear();
        QVERIFY(activateGridRow(w, kC, "02", false));
        QCOMPARE(m_seams->boxes.size(), 1);
        // The two texts are joined by "\r\n", not the "\r\r" of the delete guard.
        QCOMPARE(m_seams->boxes[0].text,
                 expected::kGridEndDate1 + "\r\n" + expected::kGridEndDate2);
        QCOMPARE(m_seams->boxes[0].style, 0x90010);
        QCOMPARE(m_seams->boxes[0].title, expected::kNote);
        // The month step ran for 02, but no employee is chosen and the amount stage stays closed.
        QCOMPARE(BoundValue(child<QComboBox>(w, "dcbTaxMonth")), "02");
        auto *who = child<QComboBox>(w, "dcbMelliCode");
        QVERIFY(who->isEnabled());
        QCOMPARE(BoundValue(who), QString());
        QVERIFY(!child<QLineEdit>(w, "txtNJariHogog")->isEnabled());
        QVERIFY(!child<QPushButton>(w, "cmdDelete")->isEnabled());
        // Both seeded rows remain.
        QCOMPARE(rowCount(), 2);
    }

    // Delete on the grid row of an employee whose amounts are open: the
    // delete goes through that employee's amount stage and ends it, whatever
    // the answer; the window keeps no deleted amounts and the next save of
    // that employee stores a new row.
    void deleteGridRowWithOpenAmounts_data()
    {
        // openFor is whose amounts are open when B's grid row is deleted.
        QTest::addColumn<QString>("openFor");
        QTest::addColumn<int>("answer");
        QTest::addRow("own amounts, yes") << kB << int(platform::vbYes);
        QTest::addRow("own amounts, no") << kB << int(platform::vbNo);
        QTest::addRow("another employee's amounts, yes") << kA << int(platform::vbYes);
    }
    void deleteGridRowWithOpenAmounts()
    {
        QFETCH(QString, openFor);
        QFETCH(int, answer);
        storeAmounts(kA, m_year, "03", "1000", "1");
        storeAmounts(kB, m_year, "03", "2500000", "2");
        frmHogog1 *w = open();
        confirmMonth(w, m_year, "03");
        chooseEmployee(w, openFor);
        QVERIFY(child<QLineEdit>(w, "txtNJariHogog")->isEnabled());
        m_seams->clear();
        m_seams->answer(answer);
        // Null when the row is missing or the click did not make it current with focus.
        QTableView *grid = clickGridRow(w, kB, "03");
        QVERIFY(grid);
        QTest::keyClick(grid, Qt::Key_Delete);

        // Only Yes deletes; No and Yes both end the amount stage.
        const bool deleted = answer == platform::vbYes;
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, expected::kConfirm);
        QCOMPARE(rowCount("MelliCode=?", {kB}), deleted ? 0 : 1);
        QCOMPARE(rowCount("MelliCode=?", {kA}), 1);
        // The grid is refreshed, so its count drops with the deletion.
        QCOMPARE(child<QLabel>(w, "LabelGridCount")->text(), deleted ? "1" : "2");
        // Back at the employee stage, nothing of the deleted row kept.
        auto *cash = child<QLineEdit>(w, "txtNJariHogog");
        QVERIFY(!cash->isEnabled());
        QCOMPARE(cash->text(), QString());
        QVERIFY(!child<QPushButton>(w, "cmdDataOk")->isEnabled());
        QVERIFY(!child<QPushButton>(w, "cmdDelete")->isEnabled());
        QVERIFY(child<QComboBox>(w, "dcbMelliCode")->isEnabled());
        // Focus goes back to the grid once the amount stage closes.
        QTRY_VERIFY(grid->hasFocus());

        // The employee's next save is a new row (or the kept one), without a failure.
        chooseEmployee(w, kB);
        // After a deletion, nothing of the old row is loaded and the save must insert, so every
        // required box is typed, txtFinalTax too for code 1.
        QCOMPARE(w->recordExists(), !deleted);
        QCOMPARE(cash->text(), deleted ? "" : "2,500,000");
        if (deleted) {
            typeInto(w, "txtNJariHogog", "4000");
            typeInto(w, "txtJariEzafeKar", "0");
            typeInto(w, "txtNJariMoafiate91", "0");
            typeInto(w, "txtFinalDaramadeMashmol", "4000");
            typeInto(w, "txtJariTax", "0");
            typeInto(w, "txtFinalTax", "0");
        }
        m_seams->clear();
        child<QPushButton>(w, "cmdDataOk")->click();
        QVERIFY2(m_seams->boxes.isEmpty(), qPrintable(m_seams->lastText()));
        QCOMPARE(stored(kB, m_year, "03", "NJariHogog"), deleted ? "4000" : "2500000");
        // Whether inserted again or updated, A and B end with one row each.
        QCOMPARE(rowCount(), 2);
    }

    // The guard refuses a grid delete in a month with a summary list: the
    // row stays, shown in the amount stage.
    void deleteGridRowGuarded()
    {
        storeAmounts(kA, m_year, "03", "1000", "1");
        storeAmounts(kB, m_year, "03", "2500000", "2");
        {
            Connection c(gConnStr);
            // A summary record for m_year/03 makes the guard refuse any delete in that month.
            addSummaryRow(c, kTfn, m_year, "03");
        }
        frmHogog1 *w = open();
        confirmMonth(w, m_year, "03");
        m_seams->clear();
        QTableView *grid = clickGridRow(w, kB, "03");
        QVERIFY(grid);
        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, expected::kGuard1 + "\r\r" + expected::kGuard2);
        QCOMPARE(rowCount(), 2);
        // The refused grid delete still opens B's row in the amount stage.
        QCOMPARE(BoundValue(child<QComboBox>(w, "dcbMelliCode")), kB);
        QCOMPARE(text(w, "txtNJariHogog"), "2,500,000");
    }

    // A row of an employee outside the month's list (left before the month)
    // is deleted on its own: the amounts open for another employee stay his.
    void deleteGridRowOutsideEmployeeList()
    {
        storeAmounts(kA, m_year, "03", "1000", "1");
        // C left in 1402, so his row in m_year is outside the employee list of month 03.
        storeAmounts(kC, m_year, "03", "9", "9");
        frmHogog1 *w = open();
        confirmMonth(w, m_year, "03");
        chooseEmployee(w, kA);
        m_seams->clear();
        m_seams->answer(platform::vbYes);
        QTableView *grid = clickGridRow(w, kC, "03");
        QVERIFY(grid);
        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, expected::kConfirm);
        QCOMPARE(rowCount("MelliCode=?", {kC}), 0);
        // Deleting C's row leaves A's open amounts in place.
        QCOMPARE(BoundValue(child<QComboBox>(w, "dcbMelliCode")), kA);
        QCOMPARE(text(w, "txtNJariHogog"), "1,000");
        m_seams->clear();
        // Saving A afterwards updates his row rather than adding one.
        child<QPushButton>(w, "cmdDataOk")->click();
        QVERIFY2(m_seams->boxes.isEmpty(), qPrintable(m_seams->lastText()));
        QCOMPARE(rowCount("MelliCode=?", {kA}), 1);
    }

    // Delete while no month is confirmed: the row shown alone, by its own year
    // and month; the key stage stays, and the grid lists what it listed less
    // that row.
    void deleteGridRowWithoutMonth_data()
    {
        // Row data order: allYears reaches the every-year grid through the way back; otherwise
        // only the month is chosen.
        QTest::addColumn<bool>(
            "allYears"); // after the way back; else a month chosen, not confirmed
        QTest::addRow("month chosen") << false;
        QTest::addRow("every year") << true;
    }
    void deleteGridRowWithoutMonth()
    {
        QFETCH(bool, allYears);
        storeAmounts(kA, m_year, "01", "1", "1");
        // In the every-year case, B's row lies in 1390, so the grid shows it only because every
        // year is listed.
        storeAmounts(kB, allYears ? "1390" : m_year, "02", "2", "2");
        storeAmounts(kA, m_year, "03", "3", "3");
        frmHogog1 *w = open();
        auto *count = child<QLabel>(w, "LabelGridCount");
        if (allYears) {
            confirmMonth(w, m_year, "01");
            child<QPushButton>(w, "cmdKeyReturn1")->click();
        }
        // The month is set without confirming it, so the key stage stays.
        SetBoundValue(child<QComboBox>(w, "dcbTaxMonth"), "01");
        // Three rows in both cases: m_year's three, or m_year's two plus the 1390 row.
        QCOMPARE(count->text(), "3");
        m_seams->clear();
        m_seams->answer(platform::vbYes);
        QTableView *grid = clickGridRow(w, kB, "02");
        QVERIFY(grid);
        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, expected::kConfirm);
        QCOMPARE(rowCount("MelliCode=?", {kB}), 0);
        QCOMPARE(rowCount("MelliCode=?", {kA}), 2);
        QCOMPARE(count->text(), "2");
        QVERIFY(child<QLineEdit>(w, "txtTaxYear")->isEnabled());
        QCOMPARE(BoundValue(child<QComboBox>(w, "dcbTaxMonth")), "01");
        // The way back emptied the year, and deleting the row does not refill it.
        QCOMPARE(text(w, "txtTaxYear"), allYears ? QString() : m_year);
    }

    // The way back from the employee stage empties year and month: the grid
    // lists every year, and keeps listing them while the clerk clicks in it,
    // until the year box is left with a year.
    void returnListsAllYears_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::addColumn<bool>("openRow"); // else: the year box is entered and left
        QTest::addRow("Esc, a row of another year") << true << true;
        QTest::addRow("Esc, the year box") << true << false;
        QTest::addRow("return button, a row of another year") << false << true;
    }
    void returnListsAllYears()
    {
        QFETCH(bool, escape);
        QFETCH(bool, openRow);
        // Two rows in the current year and one in 1390 separate the year view (2), the month view
        // (1) and every year (3).
        storeAmounts(kA, m_year, "01", "1", "1");
        storeAmounts(kA, m_year, "02", "1", "1");
        storeAmounts(kB, "1390", "01", "77", "1");
        frmHogog1 *w = open();
        auto *count = child<QLabel>(w, "LabelGridCount");
        QCOMPARE(count->text(), "2");
        confirmMonth(w, m_year, "02");
        QCOMPARE(count->text(), "1");
        if (escape) {
            auto *who = child<QComboBox>(w, "dcbMelliCode");
            who->setFocus();
            QTest::keyClick(who, Qt::Key_Escape);
        } else {
            child<QPushButton>(w, "cmdKeyReturn1")->click();
        }
        auto *year = child<QLineEdit>(w, "txtTaxYear");
        // QTRY waits, because the focus moves to the year box after the key or click is handled.
        QTRY_VERIFY(year->hasFocus());
        QVERIFY(w->isVisible());
        QVERIFY(!child<QComboBox>(w, "dcbMelliCode")->isEnabled());
        QCOMPARE(year->text(), QString());
        QCOMPARE(BoundValue(child<QComboBox>(w, "dcbTaxMonth")), QString());
        QCOMPARE(count->text(), "3");
        if (openRow) {
            // The click lands on the row aimed at, and Enter opens it.
            QVERIFY(activateGridRow(w, kB, "01", false));
            QVERIFY2(m_seams->boxes.isEmpty(), qPrintable(m_seams->lastText()));
            // Opening the 1390 row fills the year and month from the row and loads B's 77.
            QCOMPARE(year->text(), "1390");
            QCOMPARE(BoundValue(child<QComboBox>(w, "dcbTaxMonth")), "01");
            QCOMPARE(BoundValue(child<QComboBox>(w, "dcbMelliCode")), kB);
            QCOMPARE(text(w, "txtNJariHogog"), "77");
        } else {
            // Entering the box offers the current year; leaving it narrows the grid.
            QTest::keyClick(year, Qt::Key_Tab);
            QCOMPARE(year->text(), QString());
            QCOMPARE(count->text(), "3");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QTRY_VERIFY(year->hasFocus());
            // Entering the year box fills it with the current year.
            QCOMPARE(year->text(), m_year);
            QTest::keyClick(year, Qt::Key_Tab);
            // Leaving it with a year narrows the grid to that year; QTRY waits for the refresh.
            QTRY_COMPARE(count->text(), "2");
        }
    }

    // Year refused when empty or not four digits.
    void badYear_data()
    {
        // required tells which box is expected: kRequired for an empty year, otherwise a message
        // checked for Latin text.
        QTest::addColumn<QString>("year");
        QTest::addColumn<bool>("required");
        QTest::addRow("empty") << "" << true;
        QTest::addRow("letters") << "abcd" << false;
        QTest::addRow("five digits") << "14031" << false;
    }
    void badYear()
    {
        QFETCH(QString, year);
        QFETCH(bool, required);
        frmHogog1 *w = open();
        m_seams->clear();
        // confirmMonth sets the year with setText, which skips the typing filter, so letters and
        // five digits reach the month step.
        confirmMonth(w, year, "01");
        QCOMPARE(m_seams->boxes.size(), 1);
        if (required)
            QCOMPARE(m_seams->boxes[0].text, expected::kRequired);
        else
            QVERIFY(!hasLatinBesides(m_seams->boxes[0].text, QString()));
        QVERIFY(child<QLineEdit>(w, "txtTaxYear")->isEnabled());
        QVERIFY(!child<QComboBox>(w, "dcbMelliCode")->isEnabled());
    }

    void typedYearLetterFiltered()
    {
        frmHogog1 *w = open();
        auto *year = child<QLineEdit>(w, "txtTaxYear");
        year->clear();
        year->setFocus();
        // Typed characters pass through the box's filter, which drops the letter.
        typeText(year, QStringLiteral("14a03"));
        QCOMPARE(year->text(), "1403");
    }

    // A database failure in the month step is shown and leaves the key stage usable.
    void monthStepFailure()
    {
        frmHogog1 *w = open();
        {
            Connection c(gConnStr);
            // Renaming the employee table makes the month step's query fail.
            c.exec("ALTER TABLE ZELtbKarkonan RENAME TO Gone");
        }
        m_seams->clear();
        confirmMonth(w, "1403", "01");
        QVERIFY(!m_seams->boxes.isEmpty());
        QCOMPARE(m_seams->boxes.last().title, QStringLiteral("اخطار"));
        QVERIFY(child<QLineEdit>(w, "txtTaxYear")->isEnabled());
        // The key stage stays enabled, so the clerk can confirm again.
        QVERIFY(child<QPushButton>(w, "cmdKeyOk")->isEnabled());
    }

    // Esc in the employee combo returns to the key stage; in the month combo closes.
    void escapes()
    {
        frmHogog1 *w = open();
        confirmMonth(w, "1403", "01");
        auto *who = child<QComboBox>(w, "dcbMelliCode");
        who->setFocus();
        QTest::keyClick(who, Qt::Key_Escape);
        // Esc in the employee combo returns to the key stage and empties the month.
        QVERIFY(child<QLineEdit>(w, "txtTaxYear")->isEnabled());
        QCOMPARE(BoundValue(child<QComboBox>(w, "dcbTaxMonth")), QString());
        auto *month = child<QComboBox>(w, "dcbTaxMonth");
        month->setFocus();
        // Esc in the month combo closes the window.
        QTest::keyClick(month, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
    }

private:
    frmHogog1 *open()
    {
        // The registered instance is looked up by name; the cast relies on that name being
        // registered as frmHogog1.
        auto *w = static_cast<frmHogog1 *>(windowInstance("frmHogog1"));
        w->show();
        w->activateWindow();
        // Only warns if activation times out; later focus checks are the ones that fail.
        if (!QTest::qWaitForWindowActive(w))
            qWarning("window not active");
        // Runs the events queued by show and activation before the test acts.
        QApplication::processEvents();
        return w;
    }
    void confirmMonth(frmHogog1 *w, const QString &year, const QString &month)
    {
        // setText skips key filtering; SetBoundValue selects the month by its bound value.
        child<QLineEdit>(w, "txtTaxYear")->setText(year);
        auto *combo = child<QComboBox>(w, "dcbTaxMonth");
        SetBoundValue(combo, month);
        combo->setFocus();
        // Return on the month combo starts the month step; processEvents lets its boxes and
        // refreshes run before the caller checks.
        QTest::keyClick(combo, Qt::Key_Return);
        QApplication::processEvents();
    }
    void chooseEmployee(frmHogog1 *w, const QString &code)
    {
        auto *combo = child<QComboBox>(w, "dcbMelliCode");
        // Return on the employee combo opens that employee's amount stage.
        SetBoundValue(combo, code);
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Return);
        QApplication::processEvents();
    }
    void typeInto(frmHogog1 *w, const char *name, const QString &t)
    {
        auto *box = child<QLineEdit>(w, name);
        box->setFocus();
        // The cursor goes to the end so the typed text is appended, e.g. "5" + "99" gives "599".
        box->setCursorPosition(box->text().size());
        // typeText sends key events, so the box's filters, separators and limits apply as they
        // would for a clerk.
        typeText(box, t);
        QApplication::processEvents();
    }
    // The grid row of an employee and month, made current by a click; null
    // when the grid shows no such row.
    QTableView *clickGridRow(frmHogog1 *w, const QString &code, const QString &month)
    {
        GridSearchPanel *panel = w->browser();
        QTableView *grid = panel->grid();
        // The grid shows month names, so "03" maps to combo item 2.
        const QString monthName = child<QComboBox>(w, "dcbTaxMonth")->itemText(month.toInt() - 1);
        QModelIndex at;
        // If several rows match, the last one wins; the click targets the family column of that
        // row.
        for (int r = 0; r < panel->proxy()->rowCount(); ++r)
            if (panel->proxy()->index(r, kColMelliCode).data().toString() == code &&
                panel->proxy()->index(r, kColTaxMonth).data().toString() == monthName)
                at = panel->proxy()->index(r, kColFamily);
        if (!at.isValid())
            return nullptr;
        // Scrolls first so that visualRect is inside the viewport where the click lands.
        grid->scrollTo(at);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(at).center());
        // Checks that the click made that row current and gave the grid focus; otherwise returns
        // null.
        if (grid->currentIndex().row() != at.row() || !grid->hasFocus())
            return nullptr;
        return grid;
    }
    // A click on the row and Enter, or a double click on it.
    bool activateGridRow(frmHogog1 *w, const QString &code, const QString &month, bool dbl)
    {
        QTableView *grid = clickGridRow(w, code, month);
        if (!grid)
            return false;
        // The double click targets the cell the first click made current.
        if (dbl)
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {},
                               grid->visualRect(grid->currentIndex()).center());
        else
            QTest::keyClick(grid, Qt::Key_Return);
        // Lets the row's opening or refusal finish before the caller checks.
        QApplication::processEvents();
        return true;
    }
    QString text(frmHogog1 *w, const char *name) { return child<QLineEdit>(w, name)->text(); }

    // Owns the test database for one test; its dbPath is what ForeignLock holds.
    std::unique_ptr<TestEnv> m_env;
    // Records the shown boxes and answers them; clear() drops earlier boxes so that indexes count
    // from the action under test.
    std::unique_ptr<Seams> m_seams;
    QString m_year;
};

// Needs a full QApplication, because the window and its widgets are shown and given focus.
QTEST_MAIN(tst_frmhogog1)
#include "tst_frmhogog1.moc"
