/*
 * Drives the salary-transfer window through its widgets and checks its captions, the message boxes
 * it raises through Seams, and the rows it writes. init gives each test a fresh TestEnv and Seams,
 * registers the windows and refills the fixture, so every test starts from the same salary months.
 * open builds and shows the window, and display chooses the source month, retypes the destination
 * year, chooses the destination month and presses the display button. The results are read three
 * ways: boxTexts reads the two columns of totals, m_seams->boxes records each message box in
 * order, and monthRows reads the rows a month holds.
 */
#include "CoreWindows.h"
#include "Db.h"
#include "SalaryWindows.h"
#include "State.h"
#include "TestSupport.h"
#include "Windows.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <optional>

using namespace core;

using platform::Connection;

namespace {

// Texts as the window must show them.
const QString kTitle = QStringLiteral("فرم انتقال اطلاعات ليست حقوق از يک سال به سال ديگر");
const QString kLblSourceYear = QStringLiteral("سال مبدا :");
const QString kLblSourceMonth = QStringLiteral("ماه مبدا :");
const QString kLblDestinationYear = QStringLiteral("سال مقصد :");
const QString kLblDestinationMonth = QStringLiteral("ماه مقصد :");
const QString kColSource = QStringLiteral("وضعيت اطلاعات در مبدا");
const QString kColTarget = QStringLiteral("قابل انتقال به مقصد");
const QString kTipSource =
    QStringLiteral(" اين ستون خلاصه وضعيت اطلاعات موجود در مبدا را نمايش ميدهد");
const QString kTipTarget = QStringLiteral(" اين ستون اطلاعات قابل انتقال به مقصد( با در نظر گرفتن "
                                          "تاريخ پايان کار کارکنان) را نمايش ميدهد ");
const QString kCmdDisplay = QStringLiteral("نمايش اطلاعات قابل انتقال از سال و ماه مبدا به مقصد");
const QString kCmdTransfer =
    QStringLiteral("شروع عمليات انتقال ليست حقوق از سال و ماه مبدا به مقصد");
const QString kCmdExit = QStringLiteral("خروج");
const QString kWaiting = QStringLiteral(
    "در حال انتقال اطلاعات ليست حقوق از مبداء به مقصد لطفا تا پايان عمليات منتظر بمانيد ...");
const QString kNoYears = QStringLiteral(" با توجه به عدم وجود اطلاعات براي هيچ سالي در بانک "
                                        "اطلاعاتي ، اطلاعاتي جهت انتقال موجود نميباشد ");
const QString kSameMonth = QStringLiteral("اطلاعات سال و ماه مبدا و مقصد نبايد يکسان باشد");
const QString kIncomplete =
    QStringLiteral("لطفا کليه اطلاعات سال و ماه مبدا و مقصد را بصورت معتبر وارد نماييد");
const QString kNoneToCopy =
    QStringLiteral(" با توجه به صفر بودن تعداد کارکنان قابل انتقال به ماه مقصد،ادامه عمليات انتقال "
                   "اطلاعات امکانپذير نميباشد.احتمالا تاريخ پايان کار کارکنان قبل از تاريخ مقصد "
                   "انتخابي جهت انتقال مبياشد ");
const QString kAsk =
    QStringLiteral("  آيا از انتقال اطلاعات با جزئيات نمايش داده شده مطمئن  هستيد ؟");
const QString kDone = QStringLiteral(" عمليات انتقال اطلاعات با موفقيت به پايان رسيد ");
const QString kDestinationHasRows =
    QStringLiteral(" سال و ماه مقصد انتخاب شده داراي اطلاعات ميباشد.ادامه عمليات انتقال اطلاعات "
                   "امکانپذير نميباشد ");
const QString kNote = QStringLiteral(" تــوجه  ");
const QString kCopyDuplicate =
    QStringLiteral("برخي و يا تمام اطلاعات انتخاب شده در مبدا ، در مقصد موجود ميباشد.ادامه عمليات "
                   "انتقال امکان پذير نميباشد");
// Captions the month combos show for codes "01" and "12".
const QString kMonth01 = QStringLiteral("فروردين");
const QString kMonth12 = QStringLiteral("اسفند");

// Chooses what transferOutcomes changes in the database before or after the display.
enum Setup { NoSetup, EndedBeforeDisplay, SharedCode, EndedAfterDisplay };

const QString kTfn = QStringLiteral("111111111111");
const QString kOtherTfn = QStringLiteral("222222222222");
const QString kErrorTitle = QStringLiteral("اخطار");

// The four boxes of each column, in the order displayShowsBothColumns checks them: a count, n + g
// + p, the taxable sum and the tax sum.
const char *const kSourceBoxes[] = {"txtSourceTedadKarkonan", "txtSourceSumNaghdi", "txtSourceMoaf",
                                    "txtSourceSumTax"};
const char *const kTargetBoxes[] = {"txtTargetTedadKarkonan", "txtTargetSumNaghdi", "txtTargetMoaf",
                                    "txtTargetSumTax"};

// A salary row with the amounts the totals read; every other amount "0".
void addSalary(Connection &c, const QString &tfn, const QString &code, const QString &year,
               const QString &month, qint64 n, qint64 g, qint64 p, qint64 taxable, qint64 tax)
{
    // n fills both NJariHogog and NTotalDaramad; the two status columns are fixed at '1'.
    c.exec("INSERT INTO ZELtbHogog (TFN,MelliCode,TaxYear,TaxMonth,NJariHogog,NTotalDaramad,"
           "GTotalDaramad,PJariHogog,FinalDaramadeMashmol,FinalTax,MaskanStatus,OtomobilStatus) "
           "VALUES (?,?,?,?,?,?,?,?,?,?,'1','1')",
           {tfn, code, year, month, QString::number(n), QString::number(n), QString::number(g),
            QString::number(p), QString::number(taxable), QString::number(tax)});
}

// Employees: A no end date, B an empty one, C ended 1402/12/15 (before 1403/01),
// D ended 1403/01/15 (still employed in 1403/01). Month 1402/12 holds all four,
// 1402/11 holds A, 1401/05 holds A; another payer has a row in 1403/02.
void makeFixture()
{
    Connection c(gConnStr);
    addEmployeeRow(c, kTfn, "0000000001", "A", QVariant());
    addEmployeeRow(c, kTfn, "0000000002", "B", "");
    addEmployeeRow(c, kTfn, "0000000003", "C", "14021215");
    addEmployeeRow(c, kTfn, "0000000004", "D", "14030115");
    addSalary(c, kTfn, "0000000001", "1402", "12", 10000000, 2000000, 300000, 9000000, 450000);
    addSalary(c, kTfn, "0000000002", "1402", "12", 20000000, 0, 1000000, 15000000, 1500000);
    addSalary(c, kTfn, "0000000003", "1402", "12", 5000000, 500000, 50000, 4000000, 100000);
    addSalary(c, kTfn, "0000000004", "1402", "12", 7000000, 700000, 70000, 6000000, 300000);
    addSalary(c, kTfn, "0000000001", "1402", "11", 1, 1, 1, 1, 1);
    addSalary(c, kTfn, "0000000001", "1401", "05", 1, 1, 1, 1, 1);
    // A second payer whose row in 1403/02 lets a destination month hold rows that the first payer
    // does not own.
    addEmployeeRow(c, kOtherTfn, "0000000009", "Z", QVariant());
    addSalary(c, kOtherTfn, "0000000009", "1403", "02", 1, 1, 1, 1, 1);
}

// Every row of a month of every payer, as text, in key order.
QStringList monthRows(const QString &year, const QString &month)
{
    // Reads every payer, because the transfer's refusal and duplicate checks involve other payers.
    // TaxYear and TaxMonth are dropped so a copied row equals its source row.
    Connection c(gConnStr);
    QStringList out;
    for (const auto &r : c.select("SELECT * FROM ZELtbHogog WHERE TaxYear = ? AND TaxMonth = ? "
                                  "ORDER BY TFN, MelliCode",
                                  {year, month})) {
        QStringList fields;
        for (int i = 0; i < r.count(); ++i)
            if (r.fieldName(i) != QLatin1String("TaxYear") &&
                r.fieldName(i) != QLatin1String("TaxMonth"))
                fields << r.value(i).toString();
        out << fields.join('|');
    }
    return out;
}

// Takes a reference to an array of exactly four names, matching kSourceBoxes and kTargetBoxes.
QStringList boxTexts(QWidget *w, const char *const (&names)[4])
{
    QStringList out;
    for (const char *name : names)
        out << child<QLineEdit>(w, name)->text();
    return out;
}

QStringList comboItems(QComboBox *combo, int role)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemData(i, role).toString();
    return out;
}

void choose(QWidget *w, const char *combo, const QString &code)
{
    auto *c = child<QComboBox>(w, combo);
    // findData matches the item's code in the user role, not its shown caption.
    const int i = c->findData(code);
    QVERIFY2(i >= 0, qPrintable(QString(combo) + " lacks " + code));
    c->setCurrentIndex(i);
}

} // namespace

class tst_frmtransferdata : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Seams> m_seams;

    QDialog *open()
    {
        QDialog *w = windowInstance(QStringLiteral("frmTransferData"));
        w->show();
        w->activateWindow();
        // An inactive window only warns; processEvents then lets queued opening work finish before
        // the caller reads the widgets.
        if (!QTest::qWaitForWindowActive(w))
            qWarning("window not active");
        QApplication::processEvents();
        return w;
    }

    // Source month, destination year as typed and destination month, then the display.
    void display(QDialog *w, const QString &sourceMonth, const QString &year, const QString &month)
    {
        // The source year is chosen explicitly even though it opens on 1402.
        choose(w, "dcbSourceYear", "1402");
        choose(w, "dcbSourceMonth", sourceMonth);
        auto *box = child<QLineEdit>(w, "txtDestinationYear");
        box->setFocus();
        // Select-all followed by Delete empties the box, so the typed year replaces any earlier
        // text.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        typeText(box, year);
        choose(w, "dcbDestinationMonth", month);
        child<QPushButton>(w, "cmdDisplayInformation")->click();
    }

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        m_seams = std::make_unique<Seams>();
        gTFN = kTfn;
        // Windows left by the previous test are dropped before registering again and refilling the
        // fixture.
        resetWindows();
        registerCoreWindows();
        salaries::registerSalaryWindows();
        makeFixture();
    }
    void cleanup()
    {
        // Windows go first, while the seams and environment they were built with still exist.
        resetWindows();
        m_seams.reset();
        m_env.reset();
    }

    void captions()
    {
        QDialog *w = open();
        QCOMPARE(w->windowTitle(), kTitle);
        QCOMPARE(child<QLabel>(w, "lblForm")->text(), kTitle);
        QCOMPARE(child<QLabel>(w, "lblSourceYear")->text(), kLblSourceYear);
        QCOMPARE(child<QLabel>(w, "lblSourceMonth")->text(), kLblSourceMonth);
        QCOMPARE(child<QLabel>(w, "lblDestinationYear")->text(), kLblDestinationYear);
        QCOMPARE(child<QLabel>(w, "lblDestinationMonth")->text(), kLblDestinationMonth);
        QCOMPARE(child<QLabel>(w, "lblSourceColumn")->text(), kColSource);
        QCOMPARE(child<QLabel>(w, "lblSourceColumn")->toolTip(), kTipSource);
        QCOMPARE(child<QLabel>(w, "lblTargetColumn")->text(), kColTarget);
        QCOMPARE(child<QLabel>(w, "lblTargetColumn")->toolTip(), kTipTarget);
        QCOMPARE(child<QPushButton>(w, "cmdDisplayInformation")->text(), kCmdDisplay);
        QCOMPARE(child<QPushButton>(w, "cmdTransferData")->text(), kCmdTransfer);
        QCOMPARE(child<QPushButton>(w, "cmdExit")->text(), kCmdExit);
        QCOMPARE(child<QLabel>(w, "lblWaitingMessage")->text(), kWaiting);
        auto *year = child<QLineEdit>(w, "txtDestinationYear");
        // The destination year box accepts five characters and carries the Tag "+DigitOnly+N".
        QCOMPARE(year->maxLength(), 5);
        QCOMPARE(year->property("Tag").toString(), QString("+DigitOnly+N"));
        // Opening raises no message box.
        QVERIFY(m_seams->boxes.isEmpty());
    }

    // The newest year is chosen, with only its months that have rows, newest first;
    // the destination months are coding list 4; nothing is shown yet.
    void opensOnNewestYear()
    {
        QDialog *w = open();
        auto *years = child<QComboBox>(w, "dcbSourceYear");
        // Years come only from the current payer: the other payer's 1403 is not listed.
        QCOMPARE(comboItems(years, Qt::DisplayRole), QStringList({"1402", "1401"}));
        QCOMPARE(years->currentText(), QString("1402"));
        auto *months = child<QComboBox>(w, "dcbSourceMonth");
        // The source months are 1402's months with rows ("12", "11"), compared by code.
        QCOMPARE(comboItems(months, Qt::UserRole), QStringList({"12", "11"}));
        QCOMPARE(months->currentText(), kMonth12);
        auto *destination = child<QComboBox>(w, "dcbDestinationMonth");
        QCOMPARE(destination->count(), 12);
        QCOMPARE(destination->itemText(0), kMonth01);
        // No destination month is chosen at first.
        QCOMPARE(destination->currentIndex(), -1);
        QVERIFY(!child<QPushButton>(w, "cmdTransferData")->isEnabled());
        QCOMPARE(boxTexts(w, kSourceBoxes), QStringList(4, QString()));
        QCOMPARE(boxTexts(w, kTargetBoxes), QStringList(4, QString()));
        QVERIFY(!child<QWidget>(w, "PPICWaitingMessage")->isVisible());

        // Another year lists its own months.
        choose(w, "dcbSourceYear", "1401");
        QCOMPARE(comboItems(months, Qt::UserRole), QStringList({"05"}));
        QVERIFY(m_seams->boxes.isEmpty());
    }

    void noRowsClosesWindow()
    {
        // A payer with no salary rows, so the year list is empty.
        gTFN = QStringLiteral("333333333333");
        QDialog *w = open();
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, kNoYears);
        // The exact style value passed to the box is checked, as are the text and title.
        QCOMPARE(m_seams->boxes[0].style, 0x90010);
        QCOMPARE(m_seams->boxes[0].title, kNote);
        // After that message the window is no longer shown.
        QVERIFY(!w->isVisible());
    }

    // The source column counts every row of the month; the destination column only
    // the employees still employed in the destination month (C left before it).
    void displayShowsBothColumns()
    {
        QDialog *w = open();
        display(w, "12", "1403", "01");
        QVERIFY(m_seams->boxes.isEmpty());
        // Worked example over the four 1402/12 rows. The count is 4. n + g + p is 42,000,000 +
        // 3,200,000 + 1,420,000 = 46,620,000. The taxable amounts sum to 9 + 15 + 4 + 6 =
        // 34,000,000, and the tax to 2350000, which is shown without separators.
        QCOMPARE(boxTexts(w, kSourceBoxes),
                 QStringList({"4", "46,620,000", "34,000,000", "2350000"}));
        // Without C: 37,000,000 + 2,700,000 + 1,370,000 = 41,070,000; taxable 30,000,000; tax
        // 2,250,000.
        QCOMPARE(boxTexts(w, kTargetBoxes),
                 QStringList({"3", "41,070,000", "30,000,000", "2250000"}));
        QVERIFY(child<QPushButton>(w, "cmdTransferData")->isEnabled());

        // Each change of an input empties both columns and disables the transfer.
        choose(w, "dcbDestinationMonth", "02");
        QCOMPARE(boxTexts(w, kSourceBoxes), QStringList(4, QString()));
        QCOMPARE(boxTexts(w, kTargetBoxes), QStringList(4, QString()));
        QVERIFY(!child<QPushButton>(w, "cmdTransferData")->isEnabled());
        child<QPushButton>(w, "cmdDisplayInformation")->click();
        QVERIFY(child<QPushButton>(w, "cmdTransferData")->isEnabled());
        // Typing one more digit changes the year text, and that alone clears the columns.
        typeText(child<QLineEdit>(w, "txtDestinationYear"), "4");
        QCOMPARE(boxTexts(w, kTargetBoxes), QStringList(4, QString()));
        QVERIFY(!child<QPushButton>(w, "cmdTransferData")->isEnabled());
    }

    // Yes copies what the destination column showed and reports success; a second
    // press is refused by the destination check and changes nothing.
    void transferCopiesThenRefusesSecond()
    {
        QDialog *w = open();
        display(w, "12", "1403", "01");
        // The answer is queued before the click, so the confirmation question receives Yes.
        m_seams->answer(platform::vbYes);
        child<QPushButton>(w, "cmdTransferData")->click();
        QCOMPARE(m_seams->boxes.size(), 2);
        QCOMPARE(m_seams->boxes[0].text, kAsk);
        QCOMPARE(m_seams->boxes[0].style, 36);
        QCOMPARE(m_seams->boxes[0].title, kNote);
        QCOMPARE(m_seams->boxes[1].text, kDone);
        QCOMPARE(m_seams->boxes[1].style, 0x90040);
        QCOMPARE(m_seams->boxes[1].title, kNote);
        const QStringList copied = monthRows("1403", "01");
        QStringList expected = monthRows("1402", "12");
        // Rows are in TFN, MelliCode order (A, B, C, D), so index 2 is C, who left before 1403/01.
        expected.removeAt(2); // C
        QCOMPARE(copied, expected);
        QVERIFY(!child<QWidget>(w, "PPICWaitingMessage")->isVisible());
        // The columns stay, and so does the transfer button.
        QCOMPARE(boxTexts(w, kTargetBoxes).first(), QString("3"));
        QVERIFY(child<QPushButton>(w, "cmdTransferData")->isEnabled());

        // The second press is refused before any question is asked, so only one box appears.
        m_seams->clear();
        m_seams->answer(platform::vbYes);
        child<QPushButton>(w, "cmdTransferData")->click();
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, kDestinationHasRows);
        QCOMPARE(m_seams->boxes[0].style, 0x90010);
        QCOMPARE(m_seams->boxes[0].title, kNote);
        QCOMPARE(monthRows("1403", "01"), copied);
    }

    // What a press of the transfer button shows, and what the destination month
    // (of every payer) holds after it.
    void transferOutcomes_data()
    {
        // rows counts every payer's rows in 1403/<month> after the press.
        QTest::addColumn<int>("setup");
        QTest::addColumn<QString>("month");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("rows");
        // 3 rows: A, B and D.
        QTest::addRow("copied") << int(NoSetup) << "01" << int(platform::vbYes)
                                << QStringList({kAsk, kDone}) << 3;
        // No leaves the month empty, and only the question is shown.
        QTest::addRow("answer No")
            << int(NoSetup) << "01" << int(platform::vbNo) << QStringList({kAsk}) << 0;
        // Rows of another payer in the destination month refuse it too.
        QTest::addRow("another payer's month") << int(NoSetup) << "02" << int(platform::vbYes)
                                               << QStringList({kDestinationHasRows}) << 1;
        // Everyone ended before the display, so the refusal comes without the question.
        QTest::addRow("nobody still employed")
            << int(EndedBeforeDisplay) << "01" << int(platform::vbYes) << QStringList({kNoneToCopy})
            << 0;
        // A copy that fails shows its reason only: no success message.
        QTest::addRow("copy fails") << int(SharedCode) << "01" << int(platform::vbYes)
                                    << QStringList({kAsk, kCopyDuplicate}) << 0;
        // End dates changed after the display: nothing copied, no success message.
        QTest::addRow("copy of nothing") << int(EndedAfterDisplay) << "01" << int(platform::vbYes)
                                         << QStringList({kAsk, kNoneToCopy}) << 0;
    }
    void transferOutcomes()
    {
        QFETCH(int, setup);
        QFETCH(QString, month);
        QFETCH(int, answer);
        QFETCH(QStringList, texts);
        QFETCH(int, rows);
        // Ends every employee of the payer on 14021220, which is before 1403/01.
        auto endAll = [] {
            Connection c(gConnStr);
            c.exec("UPDATE ZELtbKarkonan SET EndDate = '14021220' WHERE TFN = ?", {kTfn});
        };
        if (setup == EndedBeforeDisplay)
            endAll();
        if (setup == SharedCode) {
            // B's code also under another payer: the copy meets its own duplicate.
            Connection c(gConnStr);
            addEmployeeRow(c, kOtherTfn, "0000000002", "B2", QVariant());
        }
        QDialog *w = open();
        display(w, "12", "1403", month);
        if (setup == EndedBeforeDisplay)
            QCOMPARE(boxTexts(w, kTargetBoxes), QStringList({"0", "0", "0", "0"}));
        if (setup == EndedAfterDisplay)
            endAll();
        m_seams->answer(answer);
        child<QPushButton>(w, "cmdTransferData")->click();
        QStringList shown;
        for (const auto &box : m_seams->boxes)
            shown << box.text;
        QCOMPARE(shown, texts);
        QCOMPARE(monthRows("1403", month).size(), rows);
        // The waiting message is hidden again whatever the outcome.
        QVERIFY(!child<QWidget>(w, "PPICWaitingMessage")->isVisible());
    }

    // Year and month checks of the display, in their order; a refused display
    // leaves both columns empty and the transfer disabled.
    void displayInputChecks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("month");
        // A digit-only year shorter than four digits gains "13" when focus leaves, as "92" becomes
        // "1392".
        QTest::addColumn<QString>("shownYear"); // the box after typing and leaving it
        QTest::addColumn<QString>("message");   // empty: the columns are shown
        QTest::addRow("same year and month") << "1402"
                                             << "12"
                                             << "1402" << kSameMonth;
        QTest::addRow("empty year") << ""
                                    << "01"
                                    << "" << kIncomplete;
        QTest::addRow("year of letters") << "abcd"
                                         << "01"
                                         << "" << kIncomplete;
        // The letter is dropped, leaving "140", which becomes "13140"; at five digits it is
        // refused.
        QTest::addRow("letters among digits") << "14a0"
                                              << "01"
                                              << "13140" << kIncomplete;
        // Five digits fit maxLength 5 but are still refused.
        QTest::addRow("five digits") << "14030"
                                     << "01"
                                     << "14030" << kIncomplete;
        QTest::addRow("two digits completed") << "92"
                                              << "01"
                                              << "1392" << QString();
        // Persian digits are shown as Latin digits.
        QTest::addRow("Persian digits") << "۱۴۰۳"
                                        << "01"
                                        << "1403" << QString();
        QTest::addRow("no destination month") << "1403"
                                              << ""
                                              << "1403" << kIncomplete;
    }
    void displayInputChecks()
    {
        QFETCH(QString, typed);
        QFETCH(QString, month);
        QFETCH(QString, shownYear);
        QFETCH(QString, message);
        QDialog *w = open();
        // The source year stays on the newest year, 1402, so 1402 with month 12 is the same month
        // as the source.
        choose(w, "dcbSourceMonth", "12");
        auto *box = child<QLineEdit>(w, "txtDestinationYear");
        box->setFocus();
        typeText(box, typed);
        // Enter moves on as Tab does, to the destination month.
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(child<QComboBox>(w, "dcbDestinationMonth")->hasFocus());
        QCOMPARE(box->text(), shownYear);
        if (!month.isEmpty())
            choose(w, "dcbDestinationMonth", month);
        child<QPushButton>(w, "cmdDisplayInformation")->click();
        // An empty message means the display succeeded: no box, the counts filled and the transfer
        // enabled.
        if (message.isEmpty()) {
            QVERIFY(m_seams->boxes.isEmpty());
            QCOMPARE(boxTexts(w, kSourceBoxes).first(), QString("4"));
            QVERIFY(child<QPushButton>(w, "cmdTransferData")->isEnabled());
            return;
        }
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, message);
        // Input refusals use this style and the application title, unlike the kNote boxes.
        QCOMPARE(m_seams->boxes[0].style, 0x180010);
        QCOMPARE(m_seams->boxes[0].title, platform::applicationTitle());
        QCOMPARE(boxTexts(w, kSourceBoxes), QStringList(4, QString()));
        QVERIFY(!child<QPushButton>(w, "cmdTransferData")->isEnabled());
    }

    // A database another program holds: the display and the destination check
    // show the error box and leave the window usable.
    void databaseFailuresLeaveWindowUsable()
    {
        QDialog *w = open();
        {
            // While the lock is held, the display fails with one error box and leaves the columns
            // empty.
            ForeignLock lock(gConnStr, ForeignLock::Exclusive);
            display(w, "12", "1403", "01");
            QCOMPARE(m_seams->boxes.size(), 1);
            QCOMPARE(m_seams->boxes[0].title, kErrorTitle);
            QCOMPARE(m_seams->boxes[0].style, 0x180000);
            // The error text carries no Latin text besides the connection string.
            QVERIFY(!hasLatinBesides(m_seams->boxes[0].text, gConnStr));
            QCOMPARE(boxTexts(w, kSourceBoxes), QStringList(4, QString()));
            QVERIFY(!child<QPushButton>(w, "cmdTransferData")->isEnabled());
        }
        m_seams->clear();
        // Once the lock is released, the same window displays normally.
        child<QPushButton>(w, "cmdDisplayInformation")->click();
        QVERIFY(m_seams->boxes.isEmpty());
        QVERIFY(child<QPushButton>(w, "cmdTransferData")->isEnabled());
        {
            ForeignLock lock(gConnStr, ForeignLock::Exclusive);
            // No answer is queued, and only one box appears: the error comes from the destination
            // check, before the question.
            child<QPushButton>(w, "cmdTransferData")->click();
            QCOMPARE(m_seams->boxes.size(), 1);
            QCOMPARE(m_seams->boxes[0].title, kErrorTitle);
        }
        QVERIFY(w->isVisible());
        m_seams->clear();
        m_seams->answer(platform::vbYes);
        // The locked attempt copied nothing: after the lock, a full copy succeeds with 3 rows.
        child<QPushButton>(w, "cmdTransferData")->click();
        QCOMPARE(m_seams->boxes.size(), 2);
        QCOMPARE(m_seams->boxes[1].text, kDone);
        QCOMPARE(monthRows("1403", "01").size(), 3);
    }

    // Failing year list at opening: the error box, and the window stays open.
    void failingYearListKeepsWindow()
    {
        // The lock is taken before opening, so loading the year list fails.
        ForeignLock lock(gConnStr, ForeignLock::Exclusive);
        QDialog *w = open();
        QVERIFY(!m_seams->boxes.isEmpty());
        QCOMPARE(m_seams->boxes.last().title, kErrorTitle);
        QVERIFY(w->isVisible());
        QVERIFY(child<QPushButton>(w, "cmdExit")->isEnabled());
    }

    // Esc closes the window, also from a drop-down.
    void escCloses_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addRow("source year") << "dcbSourceYear";
        QTest::addRow("source month") << "dcbSourceMonth";
        QTest::addRow("destination month") << "dcbDestinationMonth";
        QTest::addRow("destination year") << "txtDestinationYear";
    }
    void escCloses()
    {
        QFETCH(QString, control);
        QDialog *w = open();
        auto *c = w->findChild<QWidget *>(control);
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        // Esc closes the window without raising any box.
        QVERIFY(m_seams->boxes.isEmpty());
    }
};

QTEST_MAIN(tst_frmtransferdata)
#include "tst_frmtransferdata.moc"
