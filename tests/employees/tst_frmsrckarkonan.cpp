/*
 * Runs a Qt Test suite that drives the frmSrcKarkonan window through its widgets and checks what
 * its grid shows against a database seeded with four employees before each test. The window is
 * reached through the shared window registry, so tests that reopen it get the instance that
 * windowInstance returns and rely on the load resetting it. The tests share program-wide globals
 * with the window (gSearchCaller, gSelectedMelliCode, gSortAscending, gSearchSimilar, gConnStr),
 * and init sets them back before each test. Message boxes and modal showings are captured by Seams
 * rather than shown, so the tests can count and inspect them.
 */
#include "Db.h"
#include "EmployeeWindows.h"
#include "GridSearchPanel.h"
#include "Messages.h"
#include "State.h"
#include "TestSupport.h"
#include "Windows.h"
#include "frmSrcKarkonan.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using namespace core;
using namespace employees;

using platform::Connection;

namespace {

// Payer keys for the fixture rows: three employees use kTfn and one uses kOtherTfn, and the
// default grid still lists all four.
const QString kTfn = QStringLiteral("111111111111");
const QString kOtherTfn = QStringLiteral("222222222222");
// Arabic kaf + alef + meem; typed with keheh it must still be found.
const QString kKamStored = QString::fromUtf16(u"\u0643\u0627\u0645");
// Same word as kKamStored but starting with keheh, the form that gets typed; the "keheh finds kaf"
// row searches with it and expects the row stored with kaf.
const QString kKamTyped = QString::fromUtf16(u"\u06A9\u0627\u0645");

// Inserts one employee with addEmployeeRow and then fills the remaining search columns with a
// separate UPDATE keyed on TFN and MelliCode. An empty beginDate gives the row no start date, and
// the grid then shows an empty cell.
void addEmployee(const QString &tfn, const QString &code, const QString &name,
                 const QString &family, const QString &father, const QString &postCode,
                 const QString &insuNo, const QString &beginDate = QString())
{
    // The connection is a local, so it closes when the function returns, before the window opens
    // its own.
    Connection c(gConnStr);
    addEmployeeRow(c, tfn, code, name);
    c.exec("UPDATE ZELtbKarkonan SET Family = ?, FatherName = ?, PostCode = ?, InsuNo = ?, "
           "BeginDate = ? WHERE TFN = ? AND MelliCode = ?",
           {family, father, postCode, insuNo, beginDate, tfn, code});
}

// Types text key by key (QTest::keyClicks takes Latin-1 only).
} // namespace

// Every test opens a fresh view of the search window, acts on it the way a user would, and reads
// the result back from the grid, the count label and the captured message boxes.
class tst_frmSrcKarkonan : public QObject
{
    Q_OBJECT

    TestEnv *m_env = nullptr;
    // Collects the message boxes and modal showings the window asks for; tests that expect no
    // error check that boxes is still empty.
    Seams *m_seams = nullptr;


    // Looks the window up in the registry by name; qobject_cast gives null if the registered
    // object is not a frmSrcKarkonan.
    frmSrcKarkonan *window()
    {
        return qobject_cast<frmSrcKarkonan *>(windowInstance(QStringLiteral("frmSrcKarkonan")));
    }

    // Opens the window as the callers do (Form_Load runs at the showing).
    frmSrcKarkonan *open(const QString &caller)
    {
        // The caller is stored before show, so it is already set when the load runs; tests pass
        // "frmHogog" for a picking caller and an empty string for a plain lookup.
        gSearchCaller = caller;
        frmSrcKarkonan *w = window();
        w->show();
        // Waits until the window is really on screen, so later clicks, focus changes and
        // visibility checks act on a shown window.
        QTest::qWaitForWindowExposed(w);
        return w;
    }

    // National codes as the grid shows them, top to bottom.
    QStringList gridCodes(frmSrcKarkonan *w)
    {
        QStringList codes;
        // Column 0 holds the national code, read in the edit role; the order of the list is the
        // grid's current sort.
        auto *grid = child<QTableView>(w, "dbgLetter_Topic");
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            codes << grid->model()->index(r, 0).data(Qt::EditRole).toString();
        return codes;
    }

    QString countText(frmSrcKarkonan *w) { return child<QLabel>(w, "LabelGridCount")->text(); }

    // Makes the row with the given code current and gives the grid focus, so a following Enter or
    // Delete key goes to the grid.
    void selectRow(frmSrcKarkonan *w, const QString &code)
    {
        auto *grid = child<QTableView>(w, "dbgLetter_Topic");
        const int row = int(gridCodes(w).indexOf(code));
        // A failing QVERIFY returns from this helper only; the test goes on with the failure
        // already recorded.
        QVERIFY(row >= 0);
        // The index uses column 1, so the current cell sits on the row without relying on the code
        // column.
        grid->setCurrentIndex(grid->model()->index(row, 1));
        grid->setFocus();
    }

    void doubleClickRow(frmSrcKarkonan *w, const QString &code)
    {
        auto *grid = child<QTableView>(w, "dbgLetter_Topic");
        selectRow(w, code);
        // The click point is the centre of the current cell, which selectRow has just placed on
        // the wanted row.
        const QRect rect = grid->visualRect(grid->currentIndex());
        // As the platform delivers it: press, release, press, double-click, release.
        const QPoint pos = rect.center();
        // mouseClick sends the first press and release; the three calls after it complete the
        // double-click sequence the comment above lists.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, pos);
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, pos);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, pos);
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, pos);
    }

private slots:
    void init()
    {
        // Each test gets its own environment and seams; cleanup deletes both, so nothing captured
        // leaks into the next test.
        m_env = new TestEnv;
        m_seams = new Seams;
        // Drops any window left from the previous test and registers the employee windows again,
        // so window() builds a new instance.
        resetWindows();
        registerEmployeeWindows();
        gSearchCaller.clear();
        gSelectedMelliCode.clear();
        // These flags are set on purpose; opensWithEveryEmployeeInTextOrder changes them first to
        // prove the load does not touch them.
        gSortAscending = true;
        gSearchSimilar = true;
        // Fixture: 9000000001 Ali Ahmadi (father Reza, post code 1111111111, insurance 555000,
        // start 13990115), 0100000002 Ali Karimi (Hasan, 2222222222, 777000) and 55 Sara Ahmadi
        // (Reza, 3333333333, 555001).
        addEmployee(kTfn, "9000000001", "Ali", "Ahmadi", "Reza", "1111111111", "555000",
                    "13990115");
        addEmployee(kTfn, "0100000002", "Ali", "Karimi", "Hasan", "2222222222", "777000");
        addEmployee(kTfn, "55", "Sara", "Ahmadi", "Reza", "3333333333", "555001");
        // A foreign employee of another payer, listed too.
        addEmployee(kOtherTfn, "X1234", kKamStored, "O'Neil", "John", QString(), QString());
    }

    void cleanup()
    {
        // Windows are reset before the seams are deleted, so a window that closes during the reset
        // still finds its seams.
        resetWindows();
        delete m_seams;
        delete m_env;
        m_seams = nullptr;
        m_env = nullptr;
    }

    // With the flags turned off, the grid still opens in plain text order of the code:
    // "0100000002" < "55" < "9000000001" < "X1234", because '0' < '5' < '9' < 'X'.
    void opensWithEveryEmployeeInTextOrder()
    {
        gSortAscending = false;
        gSearchSimilar = false;
        frmSrcKarkonan *w = open(QString());
        QCOMPARE(gridCodes(w), QStringList({"0100000002", "55", "9000000001", "X1234"}));
        QCOMPARE(countText(w), QStringLiteral("4"));
        QVERIFY(child<QRadioButton>(w, "OptSort")->isChecked());
        QVERIFY(child<QRadioButton>(w, "optLikeSearch")->isChecked());
        QVERIFY(child<QCheckBox>(w, "chkAutoSearch")->isChecked());
        QVERIFY(child<QCheckBox>(w, "chkAutoSearch")->isEnabled());
        // The AND box and the search bar stay hidden right after the load.
        QVERIFY(!child<QCheckBox>(w, "chkAnd")->isVisible());
        QVERIFY(!child<QWidget>(w, "txtSearch")->isVisible());
        // The load leaves the program-wide flags alone.
        QCOMPARE(gSortAscending, false);
        QCOMPARE(gSearchSimilar, false);
        // A clean load raises no message box.
        QVERIFY(m_seams->boxes.isEmpty());
    }

    void controlsCarryTheirTagsLengthsAndTabs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("tab");
        QTest::addRow("txtMelliCode") << "txtMelliCode"
                                      << "+DigitOnly" << 10 << 0;
        QTest::addRow("txtFamily") << "txtFamily"
                                   << "" << 50 << 1;
        QTest::addRow("txtName") << "txtName"
                                 << "" << 15 << 2;
        QTest::addRow("txtFatherName") << "txtFatherName"
                                       << "" << 15 << 3;
        QTest::addRow("txtInsuNo") << "txtInsuNo"
                                   << "+DigitOnly" << 12 << 4;
        QTest::addRow("txtPostCode") << "txtPostCode"
                                     << "+DigitOnly" << 10 << 5;
    }

    void controlsCarryTheirTagsLengthsAndTabs()
    {
        QFETCH(QString, name);
        QFETCH(QString, tag);
        QFETCH(int, length);
        QFETCH(int, tab);
        // Every row opens the window anew, so the values are the ones set by the load.
        frmSrcKarkonan *w = open(QString());
        auto *box = w->findChild<QLineEdit *>(name);
        QVERIFY(box);
        // Tag and TabIndex are read as dynamic properties, so a box without them reads as an empty
        // string and 0.
        QCOMPARE(box->property("Tag").toString(), tag);
        QCOMPARE(box->maxLength(), length);
        QCOMPARE(box->property("TabIndex").toInt(), tab);
    }

    // Captions of the named controls and the tooltips of the three options.
    void captionsAndTooltips_data()
    {
        // The tooltip column tells the test to compare the widget's toolTip rather than its
        // caption.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tooltip");
        QTest::addRow("lblTitle") << "lblTitle" << QStringLiteral("فــرم  جستجوي  کـارکنــان")
                                  << false;
        QTest::addRow("lblMelliCode") << "lblMelliCode" << QStringLiteral("شماره ملي :") << false;
        QTest::addRow("lblFamily") << "lblFamily" << QStringLiteral("نام خانوادگي :") << false;
        QTest::addRow("lblName") << "lblName" << QStringLiteral("نام :") << false;
        QTest::addRow("lblFatherName") << "lblFatherName" << QStringLiteral("نام  پدر :") << false;
        QTest::addRow("lblInsuNo") << "lblInsuNo" << QStringLiteral("شماره بيمه :") << false;
        QTest::addRow("lblPostCode") << "lblPostCode" << QStringLiteral("کد پستي :") << false;
        QTest::addRow("Frame1") << "Frame1" << QStringLiteral(" تنظيمات جستجو ") << false;
        QTest::addRow("optExactSearch")
            << "optExactSearch" << QStringLiteral("جستجوي تطابقي") << false;
        QTest::addRow("optLikeSearch")
            << "optLikeSearch" << QStringLiteral("جستجوي تشابهي") << false;
        QTest::addRow("chkAutoSearch")
            << "chkAutoSearch" << QStringLiteral("جستجوي اتوماتيک") << false;
        QTest::addRow("lblGridCount")
            << "lblGridCount" << QStringLiteral("تعداد حقوق بگيران :") << false;
        QTest::addRow("chkAnd") << "chkAnd" << QStringLiteral("AND") << false;
        QTest::addRow("OptSearch") << "OptSearch" << QStringLiteral("جستجو (تشابهي)") << false;
        QTest::addRow("OptNormal") << "OptNormal" << QStringLiteral("عادي") << false;
        QTest::addRow("OptSort") << "OptSort" << QStringLiteral("مرتب(صعودي)") << false;
        QTest::addRow("cmdComboSearch")
            << "cmdComboSearch" << QStringLiteral("&شروع عمليات جستجو") << false;
        QTest::addRow("cmdExit") << "cmdExit" << QStringLiteral("&خروج") << false;
        QTest::addRow("optExactSearch tooltip")
            << "optExactSearch"
            << QStringLiteral("با انتخاب اين گزينه اطلاعاتي که به لحاظ متني دقيقا مطابق متن مورد "
                              "جستجو ميباشند نمايش داده ميشوند")
            << true;
        QTest::addRow("optLikeSearch tooltip")
            << "optLikeSearch"
            << QStringLiteral("با انتخاب اين گزينه اطلاعاتي که به لحاظ متني مشابه متن مورد جستجو "
                              "ميباشند نيز نمايش داده ميشوند")
            << true;
        QTest::addRow("OptSearch tooltip")
            << "OptSearch"
            << QStringLiteral("بوسيله دابل کليک نحوه جستجوي مورد نياز را انتخاب نمائيد") << true;
    }
    void captionsAndTooltips()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, tooltip);
        // The rows name labels, buttons and group boxes alike, so the caption is compared through
        // whichever of these types the widget turns out to be.
        frmSrcKarkonan *w = open(QString());
        QWidget *c = w->findChild<QWidget *>(name);
        QVERIFY2(c, qPrintable(name));
        if (tooltip)
            QCOMPARE(c->toolTip(), text);
        else if (auto *l = qobject_cast<QLabel *>(c))
            QCOMPARE(l->text(), text);
        else if (auto *b = qobject_cast<QAbstractButton *>(c))
            QCOMPARE(b->text(), text);
        else if (auto *g = qobject_cast<QGroupBox *>(c))
            QCOMPARE(g->title(), text);
        else
            QFAIL("no caption");
    }

    // All seventeen columns: captions exactly, widths in proportion to the twips.
    void gridColumnsCaptionsAndWidths()
    {
        const QStringList captions = {
            QStringLiteral(" کـد ملي "),
            QStringLiteral(" نـــام "),
            QStringLiteral(" نـــام خانوادگي "),
            QStringLiteral(" نـــام پدر "),
            QStringLiteral(" تاريخ شروع "),
            QStringLiteral(" تاريخ پايان "),
            QStringLiteral(" کـد پستي "),
            QStringLiteral(" سمت يا شغل "),
            QStringLiteral(" سابقه "),
            QStringLiteral(" مدرک تحصيلي "),
            QStringLiteral(" رسته شغلي "),
            QStringLiteral(" شماره بيمه"),
            QStringLiteral(" نوع معافيت "),
            QStringLiteral(" مليت "),
            QStringLiteral(" کشور "),
            QStringLiteral(" نوع استخدام "),
            QStringLiteral(" نوع بيمه "),
        };
        // Designed widths in twips, one for each caption above, in the same column order.
        const QList<int> twips = {1500, 1200, 2200, 1000, 1100, 1100, 1200, 1700, 680,
                                  1250, 1500, 1100, 1000, 600,  700,  1200, 1400};
        frmSrcKarkonan *w = open(QString());
        auto *grid = child<QTableView>(w, "dbgLetter_Topic");
        QAbstractItemModel *m = grid->model();
        QCOMPARE(m->columnCount(), 17);
        for (int i = 0; i < 17; ++i) {
            QCOMPARE(m->headerData(i, Qt::Horizontal).toString(), captions[i]);
            // Never narrower than the designed width (15 twips a pixel).
            QVERIFY(grid->columnWidth(i) >= twips[i] / 15);
        }
    }

    // Checks the column captions through their code points and checks how the dates of the
    // 9000000001 row are shown.
    void gridShowsTheSearchWindowsCaptionsAndDates()
    {
        frmSrcKarkonan *w = open(QString());
        auto *grid = child<QTableView>(w, "dbgLetter_Topic");
        QAbstractItemModel *m = grid->model();
        QCOMPARE(m->columnCount(), 17);
        const QString captions[] = {m->headerData(0, Qt::Horizontal).toString(),
                                    m->headerData(7, Qt::Horizontal).toString(),
                                    m->headerData(9, Qt::Horizontal).toString(),
                                    m->headerData(12, Qt::Horizontal).toString(),
                                    m->headerData(16, Qt::Horizontal).toString()};
        // " کـد ملي ", " سمت يا شغل ", " مدرک تحصيلي ", " نوع معافيت ", " نوع بيمه "
        QCOMPARE(captions[0], QString::fromUtf16(u" \u06A9\u0640\u062F \u0645\u0644\u064A "));
        // Captions carry a blank at each end, except column 11, whose caption ends without one.
        QVERIFY(captions[1].startsWith(' ') && captions[1].endsWith(' '));
        QCOMPARE(m->headerData(11, Qt::Horizontal).toString().endsWith(' '), false);
        const int row = int(gridCodes(w).indexOf("9000000001"));
        // The stored start date 13990115 is shown as " 1399/01/15 ", split into year, month and
        // day and padded with a blank at each end.
        QCOMPARE(m->index(row, 4).data().toString(), QStringLiteral(" 1399/01/15 "));
        // The fixture gives no end date, and the cell shows an empty string.
        QCOMPARE(m->index(row, 5).data().toString(), QString());
        // The date shows whole in its column.
        const int before = grid->columnWidth(4);
        grid->resizeColumnToContents(4);
        // Holds only when fitting the column to its contents does not widen it, meaning the date
        // already fits whole.
        QCOMPARE(before, std::max(before, grid->columnWidth(4)));
    }

    void lookingOnlyIgnoresAChosenRow()
    {
        // A selected code of "-1" marks a lookup only: picking a row by double-click or Enter must
        // neither close the window nor overwrite the code.
        gSelectedMelliCode = QStringLiteral("-1");
        frmSrcKarkonan *w = open(QString());
        doubleClickRow(w, "55");
        QVERIFY(w->isVisible());
        QTest::keyClick(child<QTableView>(w, "dbgLetter_Topic"), Qt::Key_Return);
        QVERIFY(w->isVisible());
        QCOMPARE(gSelectedMelliCode, QStringLiteral("-1"));
    }

    void pickerHandsTheRowOver_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::addRow("double-click") << false;
        QTest::addRow("Enter") << true;
    }

    // Both ways of picking must store the row's code, hide the window and go through the modal
    // seam exactly once.
    void pickerHandsTheRowOver()
    {
        QFETCH(bool, byEnter);
        gSelectedMelliCode.clear();
        // Shown as the salary window shows it, through the modal seam.
        m_seams->onModal([&](QDialog *d) {
            auto *w = qobject_cast<frmSrcKarkonan *>(d);
            d->show();
            QTest::qWaitForWindowExposed(d);
            if (byEnter) {
                selectRow(w, "X1234");
                QTest::keyClick(child<QTableView>(w, "dbgLetter_Topic"), Qt::Key_Return);
            } else {
                doubleClickRow(w, "X1234");
            }
            return d->result();
        });
        // The caller must still be "frmHogog" after the pick, so the window does not clear it on
        // closing.
        gSearchCaller = QStringLiteral("frmHogog");
        QVERIFY(showWindow(QStringLiteral("frmSrcKarkonan")));
        // Exactly one modal showing, and it was this window.
        QCOMPARE(m_seams->modals, QStringList({"frmSrcKarkonan"}));
        QCOMPARE(gSelectedMelliCode, QStringLiteral("X1234"));
        QVERIFY(!window()->isVisible());
        QCOMPARE(gSearchCaller, QStringLiteral("frmHogog"));
    }

    void exitChoosesNobody_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addRow("empty") << QString();
        QTest::addRow("-1") << QStringLiteral("-1");
    }

    // Exit hides the window and leaves the selected code as it was, whether it was empty or "-1",
    // even with a row selected.
    void exitChoosesNobody()
    {
        QFETCH(QString, before);
        gSelectedMelliCode = before;
        frmSrcKarkonan *w = open(QStringLiteral("frmHogog"));
        selectRow(w, "55");
        QTest::mouseClick(child<QPushButton>(w, "cmdExit"), Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QCOMPARE(gSelectedMelliCode, before);
    }

    void searchListsTheMatchingEmployees_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("box2");
        QTest::addColumn<QString>("text2");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<QStringList>("codes");
        QTest::addRow("part of a code, similar")
            << "txtMelliCode"
            << "000000"
            << ""
            << "" << false << QStringList({"0100000002", "9000000001"});
        // Exact mode compares the whole code, so "5" matches no code even though 55 contains it.
        QTest::addRow("part of a code, exact") << "txtMelliCode"
                                               << "5"
                                               << ""
                                               << "" << true << QStringList();
        QTest::addRow("whole code, exact") << "txtMelliCode"
                                           << "55"
                                           << ""
                                           << "" << true << QStringList({"55"});
        // The boxes combine: Ali alone would also give 0100000002 (Karimi), and Ahm alone would
        // also give 55 (Sara), so only 9000000001 meets both.
        QTest::addRow("name and family together") << "txtName"
                                                  << "Ali"
                                                  << "txtFamily"
                                                  << "Ahm" << false << QStringList({"9000000001"});
        // The blanks around "Reza" are ignored before the exact comparison, so both rows with
        // father Reza match.
        QTest::addRow("father, blanks around") << "txtFatherName"
                                               << "  Reza "
                                               << ""
                                               << "" << true << QStringList({"55", "9000000001"});
        QTest::addRow("a quote is plain data") << "txtFamily"
                                               << "O'N"
                                               << ""
                                               << "" << false << QStringList({"X1234"});
        // A literal % matches no family, where it would match every family if it were taken as a
        // wildcard.
        QTest::addRow("a percent sign is plain data") << "txtFamily"
                                                      << "%"
                                                      << ""
                                                      << "" << false << QStringList();
        // In exact mode "S_ra" does not find Sara, so the underscore is not taken as a
        // one-character wildcard.
        QTest::addRow("an underscore is plain data") << "txtName"
                                                     << "S_ra"
                                                     << ""
                                                     << "" << true << QStringList();
        QTest::addRow("keheh finds kaf") << "txtName" << kKamTyped << ""
                                         << "" << true << QStringList({"X1234"});
        QTest::addRow("letter case ignored") << "txtFamily"
                                             << "ahmadi"
                                             << ""
                                             << "" << true << QStringList({"55", "9000000001"});
    }

    void searchListsTheMatchingEmployees()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, box2);
        QFETCH(QString, text2);
        QFETCH(bool, exact);
        QFETCH(QStringList, codes);
        frmSrcKarkonan *w = open(QString());
        // The exact option is clicked before typing, so the automatic search runs in that mode.
        if (exact)
            QTest::mouseClick(child<QRadioButton>(w, "optExactSearch"), Qt::LeftButton);
        // Typing runs the automatic search once the typing pauses.
        typeText(w->findChild<QLineEdit *>(box), text);
        if (!box2.isEmpty())
            typeText(w->findChild<QLineEdit *>(box2), text2);
        // Runs any search still waiting, so the result is read without waiting for the pause
        // timer.
        w->flushPendingSearch();
        QCOMPARE(gridCodes(w), codes);
        // The count label always equals the number of rows shown.
        QCOMPARE(countText(w), QString::number(codes.size()));
        QVERIFY(m_seams->boxes.isEmpty());
    }

    // Each key in the code box starts an automatic search: "9" leaves only 9000000001, and the
    // backspace brings every row back.
    void autoSearchFollowsEveryKey()
    {
        frmSrcKarkonan *w = open(QString());
        auto *box = child<QLineEdit>(w, "txtMelliCode");
        QTest::keyClick(box, '9');
        QTRY_COMPARE(gridCodes(w), QStringList({"9000000001"}));
        QTest::keyClick(box, Qt::Key_Backspace);
        // All boxes empty: every employee, by the numeric value of the code.
        QTRY_COMPARE(gridCodes(w), QStringList({"X1234", "55", "0100000002", "9000000001"}));
        QCOMPARE(countText(w), QStringLiteral("4"));
    }

    // A name typed quickly is searched once, when the typing pauses.
    void typingSearchesWhenItPauses()
    {
        frmSrcKarkonan *w = open(QString());
        auto *box = child<QLineEdit>(w, "txtName");
        box->setFocus();
        // Right after typing the grid is unchanged, since the search waits for a pause;
        // QTRY_COMPARE then polls until the deferred search has shown only Sara.
        typeText(box, "Sar");
        QCOMPARE(gridCodes(w).size(), 4);
        QCOMPARE(countText(w), QStringLiteral("4"));
        QTRY_COMPARE(gridCodes(w), QStringList({"55"}));
        QCOMPARE(countText(w), QStringLiteral("1"));
        // The search button does not wait.
        QTest::keyClick(box, Qt::Key_Backspace);
        // After the backspace the name is "Sa", and the button searches at once, still giving only
        // 55.
        QTest::mouseClick(child<QPushButton>(w, "cmdComboSearch"), Qt::LeftButton);
        QCOMPARE(gridCodes(w), QStringList({"55"}));
        // The name becomes "SaX", which matches nobody, and the click shows an empty grid straight
        // away.
        QTest::keyClicks(child<QLineEdit>(w, "txtName"), "X");
        QTest::mouseClick(child<QPushButton>(w, "cmdComboSearch"), Qt::LeftButton);
        QCOMPARE(gridCodes(w), QStringList());
    }

    // A search still waiting when the automatic search is cleared or the window
    // closes never runs.
    void aWaitingSearchIsDropped_data()
    {
        QTest::addColumn<bool>("close");
        QTest::addRow("automatic search cleared") << false;
        QTest::addRow("window closed") << true;
    }
    void aWaitingSearchIsDropped()
    {
        // The typed "Sara" leaves a search waiting; if it ran, the grid would shrink to one row.
        QFETCH(bool, close);
        frmSrcKarkonan *w = open(QString());
        QTest::keyClicks(child<QLineEdit>(w, "txtName"), "Sara");
        if (close) {
            {
                Connection c(gConnStr);
                // With the table gone, a search that still ran would fail and raise a message box,
                // so an empty boxes list proves it was dropped.
                c.exec("DROP TABLE ZELtbKarkonan");
            }
            w->cmdExit_Click();
        } else {
            // Clearing the automatic search reloads every row, as
            // clearingAutoSearchReloadsAndStopsFollowing shows, so four rows remain only if the
            // waiting search is dropped.
            QTest::mouseClick(child<QCheckBox>(w, "chkAutoSearch"), Qt::LeftButton);
        }
        // flushPendingSearch runs a search that is still waiting; after the drop there is none, so
        // the grid keeps its four rows.
        w->flushPendingSearch(); // runs a search still waiting, if any
        QVERIFY(m_seams->boxes.isEmpty());
        QCOMPARE(gridCodes(w).size(), 4);
    }

    // Columns are fitted when the window opens, not at every search: a width the
    // user gave a column stays while the list follows the typing.
    void columnWidthsStayWhileSearching()
    {
        frmSrcKarkonan *w = open(QString());
        auto *grid = child<QTableView>(w, "dbgLetter_Topic");
        QList<int> widths;
        for (int i = 0; i < 17; ++i)
            widths << grid->columnWidth(i);
        // Column 4 holds the start dates; its fitted width is kept to compare after reopening.
        const int fitted = widths[4];
        grid->setColumnWidth(4, 20); // narrower than its dates
        // The width is read back instead of assuming 20, since the view may apply a minimum
        // section size.
        widths[4] = grid->columnWidth(4);
        QVERIFY(widths[4] < fitted);
        typeText(child<QLineEdit>(w, "txtFamily"), "Ahmadi");
        w->flushPendingSearch();
        QCOMPARE(gridCodes(w), QStringList({"55", "9000000001"}));
        QList<int> after;
        for (int i = 0; i < 17; ++i)
            after << grid->columnWidth(i);
        // The search re-filled the grid, yet every column, including the narrowed one, keeps its
        // width.
        QCOMPARE(after, widths);
        // The next opening fits them again.
        w->cmdExit_Click();
        w = open(QString());
        // grid was fetched before the window closed, so this check assumes open returns the same
        // window with the same grid, fitted again.
        QCOMPARE(grid->columnWidth(4), fitted);
    }

    void enterMovesOnAndEscStaysOpen()
    {
        frmSrcKarkonan *w = open(QString());
        auto *melli = child<QLineEdit>(w, "txtMelliCode");
        melli->setFocus();
        // Enter in a search box moves focus on in tab order, here from the code box (tab 0) to the
        // family box (tab 1).
        QTest::keyClick(melli, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(w, "txtFamily"));
        // Escape in a search box does not close the window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(w->isVisible());
    }

    void digitBoxesDropOtherKeys()
    {
        frmSrcKarkonan *w = open(QString());
        auto *box = child<QLineEdit>(w, "txtMelliCode");
        // The box drops the letter and the quote, so only the digits are kept.
        QTest::keyClicks(box, "5a'5");
        QCOMPARE(box->text(), QStringLiteral("55"));
        w->flushPendingSearch();
        QCOMPARE(gridCodes(w), QStringList({"55"}));
    }

    void postCodeWaitsForTheSearchButton()
    {
        frmSrcKarkonan *w = open(QString());
        // Typing in the post code box starts no automatic search, so the grid keeps all four rows
        // until the button is clicked.
        QTest::keyClicks(child<QLineEdit>(w, "txtPostCode"), "2222");
        w->flushPendingSearch();
        QCOMPARE(gridCodes(w).size(), 4);
        QTest::mouseClick(child<QPushButton>(w, "cmdComboSearch"), Qt::LeftButton);
        // The search button matches 2222 against the post code 2222222222 of 0100000002.
        QCOMPARE(gridCodes(w), QStringList({"0100000002"}));
        // The insurance number likewise, and a change in a marked box searches with both.
        QTest::keyClicks(child<QLineEdit>(w, "txtInsuNo"), "555");
        w->flushPendingSearch();
        QCOMPARE(gridCodes(w), QStringList({"0100000002"}));
        // A change in the name box searches with all boxes: name A, post code 2222 and insurance
        // number 555 together fit nobody, because 0100000002 has insurance number 777000.
        QTest::keyClicks(child<QLineEdit>(w, "txtName"), "A");
        w->flushPendingSearch();
        QCOMPARE(gridCodes(w), QStringList());
        QCOMPARE(countText(w), QStringLiteral("0"));
        QVERIFY(m_seams->boxes.isEmpty());
    }

    void clearingAutoSearchReloadsAndStopsFollowing()
    {
        frmSrcKarkonan *w = open(QString());
        QTest::keyClicks(child<QLineEdit>(w, "txtName"), "Sara");
        w->flushPendingSearch();
        QCOMPARE(gridCodes(w), QStringList({"55"}));
        // Unchecking the box reloads the full list at once, in text order.
        QTest::mouseClick(child<QCheckBox>(w, "chkAutoSearch"), Qt::LeftButton);
        QCOMPARE(gridCodes(w), QStringList({"0100000002", "55", "9000000001", "X1234"}));
        QTest::keyClicks(child<QLineEdit>(w, "txtFamily"), "Karimi");
        w->flushPendingSearch();
        // With automatic search off, typing searches nothing until the button is clicked.
        QCOMPARE(gridCodes(w).size(), 4);
        QTest::mouseClick(child<QPushButton>(w, "cmdComboSearch"), Qt::LeftButton);
        // The button uses every box: name Sara together with family Karimi fits nobody.
        QCOMPARE(gridCodes(w), QStringList());
        QCOMPARE(countText(w), QStringLiteral("0"));
    }

    void headerClicksAlternateTheSortOrder()
    {
        frmSrcKarkonan *w = open(QString());
        auto *grid = child<QTableView>(w, "dbgLetter_Topic");
        auto *optSort = child<QRadioButton>(w, "OptSort");
        const QString caption = optSort->text();
        // The signal is emitted directly, as a click on the Family header would; the first click
        // sorts ascending, so O'Neil comes after Ahmadi, Ahmadi and Karimi.
        grid->horizontalHeader()->sectionClicked(2);            // Family
        QCOMPARE(gridCodes(w).last(), QStringLiteral("X1234")); // "O'Neil" last
        // The global flag changes with each header click, here to false, and the next click turns
        // it back to true.
        QCOMPARE(gSortAscending, false);
        // The second click reverses the order, putting O'Neil first.
        grid->horizontalHeader()->sectionClicked(2);
        QCOMPARE(gridCodes(w).first(), QStringLiteral("X1234"));
        QCOMPARE(gSortAscending, true);
        QCOMPARE(optSort->text(), caption);
        // In search mode a header click opens no search bar and changes nothing.
        QTest::mouseClick(child<QRadioButton>(w, "OptSearch"), Qt::LeftButton);
        const QStringList before = gridCodes(w);
        grid->horizontalHeader()->sectionClicked(1);
        QVERIFY(!child<QWidget>(w, "txtSearch")->isVisible());
        QCOMPARE(gridCodes(w), before);
        QCOMPARE(gSortAscending, true);
    }

    void deleteAndEscDoNothing()
    {
        frmSrcKarkonan *w = open(QStringLiteral("frmHogog"));
        selectRow(w, "55");
        // Delete and Escape on the grid, and Escape in a box, leave the window open and the data
        // untouched.
        QTest::keyClick(child<QTableView>(w, "dbgLetter_Topic"), Qt::Key_Delete);
        QTest::keyClick(child<QTableView>(w, "dbgLetter_Topic"), Qt::Key_Escape);
        QTest::keyClick(child<QLineEdit>(w, "txtName"), Qt::Key_Escape);
        QVERIFY(w->isVisible());
        QCOMPARE(gridCodes(w).size(), 4);
        QVERIFY(m_seams->boxes.isEmpty());
        Connection c(gConnStr);
        // The table still holds the four fixture rows, so Delete removed nothing from the
        // database.
        QCOMPARE(c.scalar("SELECT count(*) FROM ZELtbKarkonan").toInt(), 4);
    }

    void enterOnAnEmptyGridPicksNobody()
    {
        frmSrcKarkonan *w = open(QStringLiteral("frmHogog"));
        // The deferred search for "Nobody" is flushed, leaving an empty grid with no current row.
        QTest::keyClicks(child<QLineEdit>(w, "txtName"), "Nobody");
        w->flushPendingSearch();
        QCOMPARE(gridCodes(w), QStringList());
        auto *grid = child<QTableView>(w, "dbgLetter_Topic");
        grid->setFocus();
        // Enter on the empty grid leaves the window open and the selected code empty.
        QTest::keyClick(grid, Qt::Key_Return);
        QVERIFY(w->isVisible());
        QCOMPARE(gSelectedMelliCode, QString());
    }

    void reopeningStartsAfresh()
    {
        frmSrcKarkonan *w = open(QString());
        QTest::mouseClick(child<QRadioButton>(w, "optExactSearch"), Qt::LeftButton);
        QTest::keyClicks(child<QLineEdit>(w, "txtName"), "Sara");
        QTest::keyClicks(child<QLineEdit>(w, "txtPostCode"), "3");
        // Switching to OptNormal before closing checks that the sort option, too, is reset on the
        // next load.
        QTest::mouseClick(child<QRadioButton>(w, "OptNormal"), Qt::LeftButton);
        w->cmdExit_Click();
        w = open(QString());
        // The load clears the boxes and sets the options back to similar search and sorted order,
        // and the grid shows every row in text order again.
        QCOMPARE(child<QLineEdit>(w, "txtName")->text(), QString());
        QCOMPARE(child<QLineEdit>(w, "txtPostCode")->text(), QString());
        QVERIFY(child<QRadioButton>(w, "optLikeSearch")->isChecked());
        QVERIFY(child<QRadioButton>(w, "OptSort")->isChecked());
        QCOMPARE(gridCodes(w), QStringList({"0100000002", "55", "9000000001", "X1234"}));
    }

    void aFailingSearchIsReported()
    {
        frmSrcKarkonan *w = open(QString());
        {
            Connection c(gConnStr);
            // The table is dropped after the load, so only the next search fails.
            c.exec("DROP TABLE ZELtbKarkonan");
        }
        QTest::keyClicks(child<QLineEdit>(w, "txtName"), "A");
        w->flushPendingSearch();
        QCOMPARE(m_seams->boxes.size(), 1);
        // The expected style value and title are those of the warning box the window raises when a
        // search fails.
        QCOMPARE(m_seams->boxes.first().style, 0x180000);
        QCOMPARE(m_seams->boxes.first().title, kTitleWarning.trimmed());
        // The grid keeps what it showed.
        QCOMPARE(gridCodes(w).size(), 4);
        QVERIFY(w->isVisible());
    }

    void aFailingReloadIsReported_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addRow("OptNormal") << "OptNormal";
        QTest::addRow("chkAutoSearch cleared") << "chkAutoSearch";
    }

    // Both the OptNormal button and unchecking chkAutoSearch reload the list; with the table
    // dropped, each reload must show one warning and keep the old rows.
    void aFailingReloadIsReported()
    {
        QFETCH(QString, control);
        frmSrcKarkonan *w = open(QString());
        {
            Connection c(gConnStr);
            c.exec("DROP TABLE ZELtbKarkonan");
        }
        // findChild by name with the common button type fits both the radio button and the check
        // box.
        QTest::mouseClick(w->findChild<QAbstractButton *>(control), Qt::LeftButton);
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes.first().style, 0x180000);
        QCOMPARE(gridCodes(w).size(), 4);
        QVERIFY(w->isVisible());
    }

    void aFailingLoadIsReported()
    {
        // Pointing the connection at a missing file makes the load itself fail; init sets up the
        // fixture rows in the file used before this change.
        gConnStr = m_env->folder() + QStringLiteral("/missing.mdb");
        frmSrcKarkonan *w = open(QString());
        QCOMPARE(m_seams->boxes.size(), 1);
        // The box names the missing file, and the grid stays empty because nothing was loaded.
        QVERIFY(m_seams->boxes.first().text.contains(QStringLiteral("missing.mdb")));
        QCOMPARE(gridCodes(w), QStringList());
    }
};

// QTEST_MAIN creates the application object the widgets need and runs each private slot as a test,
// calling init before it and cleanup after it.
QTEST_MAIN(tst_frmSrcKarkonan)
#include "tst_frmsrckarkonan.moc"
