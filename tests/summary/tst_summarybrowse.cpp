/*
 * Checks the summary-list browse: the column definitions and query text, the rows LoadSummaryRows
 * reads and formats, the amount and date formatters, the row key, and a GridSearchPanel driven
 * through a real dialog. Before every test, init builds a fresh TestEnv and Seams and saves three
 * lists out of key order, and cleanup tears them down. The Browse helper builds the dialog's
 * controls, wires the panel's load, open and delete callbacks to counters and lists, and reads the
 * shown rows back through the panel's proxy. Message boxes are not shown; they are checked through
 * m_seams->boxes.
 */
#include "Db.h"
#include "Error.h"
#include "GridSearchPanel.h"
#include "State.h"
#include "SummaryBrowse.h"
#include "TestSupport.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

using namespace core;
using namespace summary;
using platform::Connection;

namespace {

// What the user sees, as the program must show it.
const QString kNoRecordText = QStringLiteral(".چنين رکوردي وجود ندارد");
const QString kNoRecordTitle = QStringLiteral("  توجه");
const QString kSortDescCaption = QStringLiteral("مرتب(نزولــي)");
const QString kSearchSimilarCaption = QStringLiteral("جستجو (تشابهي)");
const QString kSearchExactCaption = QStringLiteral("جستجو (تطـابقي)");
// Expected descriptions: type code 1 shows as kNormalType, payment method code 1 as kCash and code
// 3 as kWithoutPayment, as rowValues checks on the seeded rows.
const QString kNormalType = QStringLiteral("عادي");
const QString kCash = QStringLiteral("نقدي");
const QString kWithoutPayment = QStringLiteral("ارائه ليست بدون پرداخت ماليات");

// The payer number used by default in Saved and set as gTFN in init; rowsInSavedOrder shows a list
// saved under another number loads as well.
const QString kTfn = QStringLiteral("123456789012");

// One saved list with the columns the grid shows; the others stay Null.
struct Saved
{
    QString tfn = kTfn;
    QString type = QStringLiteral("1");
    QString year;
    QString month;
    // Left unset, these go to the insert as default QVariants; leftJoinsKeepRows expects such an
    // amount and journal date to show empty.
    QVariant sumHogog, sumMashmol, tax, karkonan, khareji, paid, rozname, method;
    QVariant shobe;
};

void save(Connection &c, const Saved &s)
{
    // The thirteen values bind by position, so their order must follow the column list of the
    // INSERT.
    c.exec("INSERT INTO ZELtbKholList (TFN, KholListType, TaxYear, TaxMonth, JariSumHogog, "
           "JariSumMashmol, JariTax, KarkonanNo, KharejiNo, MablagPardakhti, RoznameDate, "
           "NahveyePardakht, ShobeName) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
           {s.tfn, s.type, s.year, s.month, s.sumHogog, s.sumMashmol, s.tax, s.karkonan, s.khareji,
            s.paid, s.rozname, s.method, s.shobe});
}

// Year/month of each row, as the grid shows them.
QStringList keys(const platform::Rows &rows)
{
    QStringList out;
    // The month is read after the query has turned it into its description, so year "1403" with
    // month "01" gives kFarvardin.
    for (const auto &r : rows)
        out << r.value("TaxYear").toString() + QLatin1Char('/') + r.value("TaxMonth").toString();
    return out;
}

// Keys of the three seeded lists, built from month codes 01, 02 and 12.
const QString kFarvardin = QStringLiteral("1403/فروردين");
const QString kOrdibehesht = QStringLiteral("1403/ارديبهشت");
const QString kEsfand = QStringLiteral("1402/اسفند");

// The summary window's browse part: the standard panel with this grid's options.
struct Browse
{
    QDialog dlg;
    GridSearchPanel *panel = nullptr;
    // Counts every call to load, the constructor's included; tests compare it before and after an
    // action to tell whether the panel reloaded.
    int loads = 0;
    // Keys captured by the open and delete callbacks from the panel's current record, in the order
    // the panel fired them.
    QList<SummaryRowKey> opened, deleted;

    Browse()
    {
        dlg.setObjectName("frmKholList");
        auto *layout = new QVBoxLayout(&dlg);
        auto *framBrows = new QFrame(&dlg);
        framBrows->setObjectName("framBrows");
        layout->addWidget(framBrows);
        // Creates the search controls inside framBrows; the tests find them afterwards by name
        // through dlg.findChild.
        GridSearchPanel::createControls(framBrows, "dbgLetter_Topic", true);
        // The auto-search box starts ticked, which panelAutoSearchAndCancel relies on when its
        // first click unticks it.
        dlg.findChild<QCheckBox *>("chkAutoSearch")->setChecked(true);
        panel = new GridSearchPanel(&dlg, "dbgLetter_Topic", SummaryGridPanelOptions());
        // The panel calls this to reload: after a search that finds nothing, on OptNormal_Click
        // and on unticking auto search, as the panel tests count.
        panel->setLoader([this] { load(); });
        panel->setOpenRow([this] { opened << SummaryRowKeyOf(panel->currentRecord()); });
        panel->setDeleteRow([this] { deleted << SummaryRowKeyOf(panel->currentRecord()); });
        // Starting in Search mode is what panelOpens checks through the OptSearch radio button.
        panel->start(GridSearchPanel::Search);
        load();
    }
    void load()
    {
        ++loads;
        // Columns and rows are read afresh on each load, so rows deleted in the database disappear
        // on the next load, as panelGridKeys relies on.
        panel->setRows(SummaryGridColumns(), LoadSummaryRows());
    }
    QLineEdit *txtSearch() { return dlg.findChild<QLineEdit *>("txtSearch"); }
    QStringList shown()
    {
        QStringList out;
        // Reads through the proxy, so the list reflects the panel's current filter and sort, not
        // the order loaded.
        for (int r = 0; r < panel->proxy()->rowCount(); ++r)
            out << panel->proxy()->index(r, kColTaxYear).data().toString() + QLatin1Char('/') +
                       panel->proxy()->index(r, kColTaxMonth).data().toString();
        return out;
    }
    // A header click in search mode, the text, then Enter in the search box.
    void search(int column, const QString &text)
    {
        // The mode is set first so the header click opens the search box for that column; Enter
        // then runs the search.
        panel->setMode(GridSearchPanel::Search);
        panel->headClick(column);
        txtSearch()->setText(text);
        QTest::keyClick(txtSearch(), Qt::Key_Return);
    }
    void setCurrent(int row, int column)
    {
        // The index comes from the proxy, so row numbers count rows as shown after sorting or
        // filtering.
        panel->grid()->setCurrentIndex(panel->proxy()->index(row, column));
    }
};

} // namespace

class tst_summarybrowse : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A fresh environment and seams for every test, so each starts with only the three lists
        // below and no recorded message boxes.
        m_env = std::make_unique<TestEnv>();
        m_seams = std::make_unique<Seams>();
        gTFN = kTfn;
        Connection c(gConnStr);
        // Saved out of key order: the grid keeps the order of saving. Columns:
        // year, month, JariSumHogog, JariSumMashmol, JariTax, KarkonanNo,
        // KharejiNo, MablagPardakhti, RoznameDate, NahveyePardakht.
        const QList<QStringList> lists{
            {"1403", "01", "1234567", "1000000", "12345", "1234", "0", "12345", "14030215", "1"},
            {"1403", "02", "2500000", "2000000", "345", "12", "2", "0", "", "3"},
            {"1402", "12", "999", "999", "1234567", "5", "", "1234567", "14021229", "2"},
        };
        // Designated initializers leave tfn and type at their defaults, kTfn and "1", and shobe
        // unset.
        for (const QStringList &v : lists)
            save(c, {.year = v[0],
                     .month = v[1],
                     .sumHogog = v[2],
                     .sumMashmol = v[3],
                     .tax = v[4],
                     .karkonan = v[5],
                     .khareji = v[6],
                     .paid = v[7],
                     .rozname = v[8],
                     .method = v[9]});
    }
    void cleanup()
    {
        // Released in the reverse order of their creation in init.
        m_seams.reset();
        m_env.reset();
    }

    // Fields, captions and widths (twips / 15) of the eleven columns.
    void columns_data()
    {
        // One row per column; widths use integer division, so 1300 / 15 is 86, 1700 / 15 is 113,
        // and the hidden type column's 0 / 15 is 0.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("width");
        QTest::addRow("KholListType")
            << 0 << "KholListType" << QStringLiteral(" نــوع خلاصه ليست ") << 0 / 15;
        QTest::addRow("TaxYear") << 1 << "TaxYear" << QStringLiteral(" سال ") << 1100 / 15;
        QTest::addRow("TaxMonth") << 2 << "TaxMonth" << QStringLiteral(" مـــــاه ") << 1300 / 15;
        QTest::addRow("JariSumHogog")
            << 3 << "JariSumHogog" << QStringLiteral("جمع حقوق و مزاياي پرداختي") << 1500 / 15;
        QTest::addRow("JariSumMashmol")
            << 4 << "JariSumMashmol" << QStringLiteral("جمع حقوق و مزاياي مشمول ماليات")
            << 1700 / 15;
        QTest::addRow("JariTax") << 5 << "JariTax" << QStringLiteral("جمع مــاليات  متعلقه")
                                 << 1500 / 15;
        QTest::addRow("KarkonanNo")
            << 6 << "KarkonanNo" << QStringLiteral("تعداد کل کارکنان") << 1100 / 15;
        QTest::addRow("KharejiNo")
            << 7 << "KharejiNo" << QStringLiteral("تعداد کارکنان خارجي") << 1100 / 15;
        QTest::addRow("MablagPardakhti")
            << 8 << "MablagPardakhti" << QStringLiteral(" مبلغ ماليات پرداختي ") << 1700 / 15;
        QTest::addRow("RoznameDate")
            << 9 << "RoznameDate" << QStringLiteral(" تاريخ روزنامه (تخصيص يا پرداخت) ")
            << 1600 / 15;
        QTest::addRow("NahveyePardakht")
            << 10 << "NahveyePardakht" << QStringLiteral("نحوه پرداخت ماليات") << 1600 / 15;
    }
    void columns()
    {
        QFETCH(int, index);
        QFETCH(QString, field);
        QFETCH(QString, caption);
        QFETCH(int, width);
        const QList<GridColumn> columns = SummaryGridColumns();
        // Eleven columns, matching the eleven rows of columns_data.
        QCOMPARE(columns.size(), int(kSummaryGridColumnCount));
        QCOMPARE(columns.at(index).field, field);
        QCOMPARE(columns.at(index).caption, caption);
        QCOMPARE(columns.at(index).width, width);
        // Values reach the grid as loaded, already formatted.
        QVERIFY(!columns.at(index).format);
        // The query hands over each column's field in the same place.
        const platform::Rows rows = LoadSummaryRows();
        QVERIFY(!rows.isEmpty());
        // The loaded record has one field per column, each at its column's index, so the grid can
        // take fields by position.
        QCOMPARE(rows.first().count(), int(kSummaryGridColumnCount));
        QCOMPARE(rows.first().fieldName(index), field);
    }

    void queryHasNoConditionAndJoinsTheThreeLists()
    {
        // No WHERE means rows of any payer load; no ORDER means they come in saved order; the
        // three LEFT JOINs give the type, month and payment method descriptions.
        const QString q = SummaryGridQuery();
        QVERIFY(!q.contains(QLatin1String("WHERE")));
        QVERIFY(!q.contains(QLatin1String("ORDER")));
        QVERIFY(!q.contains(QLatin1String("||")));
        QCOMPARE(q.count(QLatin1String("LEFT JOIN")), 3);
    }

    // Every saved list, of any payer, in the order saved.
    void rowsInSavedOrder()
    {
        // Saved order of init: months 01, 02, then 12 of the year before.
        QCOMPARE(keys(LoadSummaryRows()), (QStringList{kFarvardin, kOrdibehesht, kEsfand}));
        {
            Connection c(gConnStr);
            Saved other;
            other.tfn = QStringLiteral("210987654321");
            other.year = "1401";
            other.month = "07";
            save(c, other);
            // The month-02 list is deleted and saved again after another payer's list, so it now
            // comes last although its key is not the largest.
            c.exec("DELETE FROM ZELtbKholList WHERE TaxMonth = '02'");
            Saved again;
            again.year = "1403";
            again.month = "02";
            save(c, again);
        }
        QCOMPARE(keys(LoadSummaryRows()),
                 (QStringList{kFarvardin, kEsfand, QStringLiteral("1401/مهر"), kOrdibehesht}));
    }

    // Amounts and counts with separators, the journal date with '/', the
    // descriptions of type, month and payment method.
    void rowValues()
    {
        // Worked example on the first row: "1234567" shows as "1,234,567" and journal date
        // "14030215" as "1403/02/15".
        const platform::Rows rows = LoadSummaryRows();
        QCOMPARE(rows.size(), 3);
        const QSqlRecord &r = rows.at(0);
        QCOMPARE(r.value("KholListType").toString(), kNormalType);
        QCOMPARE(r.value("TaxYear").toString(), "1403");
        QCOMPARE(r.value("TaxMonth").toString(), QStringLiteral("فروردين"));
        QCOMPARE(r.value("JariSumHogog").toString(), "1,234,567");
        QCOMPARE(r.value("JariSumMashmol").toString(), "1,000,000");
        QCOMPARE(r.value("JariTax").toString(), "12,345");
        QCOMPARE(r.value("KarkonanNo").toString(), "1,234");
        QCOMPARE(r.value("KharejiNo").toString(), "0");
        QCOMPARE(r.value("MablagPardakhti").toString(), "12,345");
        QCOMPARE(r.value("RoznameDate").toString(), "1403/02/15");
        QCOMPARE(r.value("NahveyePardakht").toString(), kCash);
        // Empty stored values stay empty.
        QCOMPARE(rows.at(1).value("RoznameDate").toString(), QString());
        // A stored "0" stays "0", unlike an empty stored value, which stays empty.
        QCOMPARE(rows.at(1).value("MablagPardakhti").toString(), "0");
        QCOMPARE(rows.at(1).value("NahveyePardakht").toString(), kWithoutPayment);
        QCOMPARE(rows.at(2).value("KharejiNo").toString(), QString());
        QCOMPARE(rows.at(2).value("RoznameDate").toString(), "1402/12/29");

        // The model shows the loaded text; sorting and searching see the same.
        RecordTableModel model;
        // The tester checks the model's consistency while rows are set and read.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRows(SummaryGridColumns(), rows);
        // The third row's tax of 1234567 is already formatted in both roles, so an exact search
        // for "1234567" finds nothing in panelSearch.
        QCOMPARE(model.index(2, kColJariTax).data().toString(), "1,234,567");
        QCOMPARE(model.index(2, kColJariTax).data(Qt::EditRole).toString(), "1,234,567");
        QCOMPARE(model.headerData(kColRoznameDate, Qt::Horizontal).toString(),
                 SummaryGridColumns().at(kColRoznameDate).caption);
    }

    // A code without an entry in its list keeps the row, with an empty description.
    void leftJoinsKeepRows()
    {
        {
            Connection c(gConnStr);
            // Type 2, month 13 and method 7 have no description in the joined lists; the row must
            // still load.
            Saved odd;
            odd.type = "2";
            odd.year = "1404";
            odd.month = "13";
            odd.method = "7";
            odd.sumHogog = "5";
            save(c, odd);
        }
        const platform::Rows rows = LoadSummaryRows();
        QCOMPARE(rows.size(), 4);
        const QSqlRecord &r = rows.last();
        QCOMPARE(r.value("TaxYear").toString(), "1404");
        // The three joined descriptions come back Null rather than dropping the row.
        QVERIFY(r.value("KholListType").isNull());
        QVERIFY(r.value("TaxMonth").isNull());
        QVERIFY(r.value("NahveyePardakht").isNull());
        // Five has fewer than four digits, so it gets no separator.
        QCOMPARE(r.value("JariSumHogog").toString(), "5");
        // Null amounts and date show empty.
        QCOMPARE(r.value("JariTax").toString(), QString());
        QCOMPARE(r.value("RoznameDate").toString(), QString());
        // The key stage cannot select such a row.
        QVERIFY(!SummaryRowKeyOf(r).isComplete());
    }

    // Quotes in stored values are values like any other.
    void quoteInAValue()
    {
        {
            Connection c(gConnStr);
            Saved quoted;
            // Both the payer number and the branch name hold a quote; the row must save and load
            // like any other.
            quoted.tfn = QStringLiteral("1234'678901");
            quoted.year = "1404";
            quoted.month = "03";
            quoted.sumHogog = QStringLiteral("12'3");
            quoted.shobe = QStringLiteral("O'Neil");
            save(c, quoted);
        }
        const platform::Rows rows = LoadSummaryRows();
        QCOMPARE(rows.size(), 4);
        // Month code 03 still gets its description despite the quotes elsewhere in the row.
        QCOMPARE(rows.last().value("TaxMonth").toString(), QStringLiteral("خرداد"));
        // Not a number, so the amount comes back as stored, like the "not a number" case of
        // amountFormat.
        QCOMPARE(rows.last().value("JariSumHogog").toString(), QStringLiteral("12'3"));
    }

    void failureThrows()
    {
        // Points the connection at a file that does not exist, so LoadSummaryRows must throw
        // platform::Exception rather than return no rows.
        gConnStr = m_env->folder() + QStringLiteral("/missing.mdb");
        QVERIFY_THROWS_EXCEPTION(platform::Exception, LoadSummaryRows());
    }

    void amountFormat_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("shown");
        // Separators go every three digits from the right: seventeen nines give six groups;
        // leading zeros and surrounding blanks are dropped, a qint64 is taken as well, and empty,
        // null and non-numeric values come back as text unchanged.
        QTest::addRow("zero") << QVariant("0") << "0";
        QTest::addRow("three digits") << QVariant("999") << "999";
        QTest::addRow("four digits") << QVariant("1000") << "1,000";
        QTest::addRow("seven digits") << QVariant("1234567") << "1,234,567";
        QTest::addRow("seventeen digits")
            << QVariant("99999999999999999") << "99,999,999,999,999,999";
        QTest::addRow("leading zeros") << QVariant("007") << "7";
        QTest::addRow("blanks around") << QVariant(" 42 ") << "42";
        QTest::addRow("a number") << QVariant(qint64(1550000)) << "1,550,000";
        QTest::addRow("empty") << QVariant("") << "";
        QTest::addRow("null") << QVariant() << "";
        QTest::addRow("not a number") << QVariant("12a") << "12a";
    }
    void amountFormat()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, shown);
        QCOMPARE(FormatSummaryAmount(value), shown);
    }

    void dateFormat_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("shown");
        // Slashes go before the last four and the last two characters, so seven digits "1389115"
        // give "138/91/15" and nine give "12345/67/89"; values with slashes or letters, empty and
        // null come back unchanged.
        QTest::addRow("eight digits") << QVariant("13890115") << "1389/01/15";
        QTest::addRow("end of year") << QVariant("14021229") << "1402/12/29";
        QTest::addRow("seven digits fill from the right") << QVariant("1389115") << "138/91/15";
        QTest::addRow("nine digits") << QVariant("123456789") << "12345/67/89";
        QTest::addRow("empty") << QVariant("") << "";
        QTest::addRow("null") << QVariant() << "";
        QTest::addRow("with slashes") << QVariant("1389/01/15") << "1389/01/15";
        QTest::addRow("letters") << QVariant("abcd") << "abcd";
    }
    void dateFormat()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, shown);
        QCOMPARE(FormatSummaryDate(value), shown);
    }

    // The key a row hands to the key stage: type and month by description.
    void rowKey()
    {
        const platform::Rows rows = LoadSummaryRows();
        // Row 2 is the 1402/12 list; the key holds descriptions, not the stored codes.
        const SummaryRowKey k = SummaryRowKeyOf(rows.at(2));
        QCOMPARE(k.listType, kNormalType);
        QCOMPARE(k.taxMonth, QStringLiteral("اسفند"));
        QCOMPARE(k.taxYear, "1402");
        QVERIFY(k.isComplete());
        // An empty record yields an incomplete key.
        QVERIFY(!SummaryRowKeyOf(QSqlRecord()).isComplete());
    }

    // The window opens in search mode; hidden type column; widths.
    void panelOpens()
    {
        // Both flags are set false first, so the checks below show the panel turning them on when
        // it opens.
        gSortAscending = false;
        gSearchSimilar = false;
        Browse b;
        QVERIFY(gSortAscending);
        QVERIFY(gSearchSimilar);
        QVERIFY(b.dlg.findChild<QRadioButton *>("OptSearch")->isChecked());
        QCOMPARE(b.dlg.findChild<QRadioButton *>("OptSearch")->text(), kSearchSimilarCaption);
        // The type column is hidden; its designed width is 0.
        QVERIFY(b.panel->grid()->isColumnHidden(kColKholListType));
        QVERIFY(!b.panel->grid()->isColumnHidden(kColTaxYear));
        QCOMPARE(b.panel->grid()->columnWidth(kColTaxMonth), 1300 / 15);
        // An amount's column: at least its designed width, more where its widest
        // amount needs it.
        QVERIFY(b.panel->grid()->columnWidth(kColJariSumMashmol) >= 1700 / 15);
        QCOMPARE(b.shown(), (QStringList{kFarvardin, kOrdibehesht, kEsfand}));
        // The search box stays hidden until a header click in search mode.
        QVERIFY(b.txtSearch()->isHidden());
    }

    // Searches on the shown text, words joined by OR; nothing found: the
    // message, then every row again.
    void panelSearch_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("similar");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found"); // empty: nothing found
        // The tax column shows "12,345", "345" and "1,234,567": similar finds a word inside the
        // text, so "12" or "345" match the first two rows; exact needs a whole value, so only
        // "345" matches.
        QTest::addRow("similar, two words among blanks")
            << int(kColJariTax) << true << "  12    345  " << QStringList{kFarvardin, kOrdibehesht};
        QTest::addRow("exact, two words")
            << int(kColJariTax) << false << "12   345" << QStringList{kOrdibehesht};
        QTest::addRow("exact, digits without separators")
            << int(kColJariTax) << false << "1234567" << QStringList{};
        QTest::addRow("exact, as shown")
            << int(kColJariTax) << false << "1,234,567" << QStringList{kEsfand};
        QTest::addRow("similar, part of a shown amount")
            << int(kColJariSumHogog) << true << "1,234" << QStringList{kFarvardin};
        QTest::addRow("similar, a month")
            << int(kColTaxMonth) << true << QStringLiteral("ارديب") << QStringList{kOrdibehesht};
        QTest::addRow("similar, a shown date")
            << int(kColRoznameDate) << true << "1403/" << QStringList{kFarvardin};
        QTest::addRow("similar, a payment method")
            << int(kColNahveyePardakht) << true << QStringLiteral("چک") << QStringList{kEsfand};
        // The empty word matches every non-empty date, which leaves out the 1403/02 list with no
        // journal date.
        QTest::addRow("similar, empty word: every non-empty value")
            << int(kColRoznameDate) << true << "" << QStringList{kFarvardin, kEsfand};
        QTest::addRow("exact, empty word") << int(kColRoznameDate) << false << "" << QStringList{};
        QTest::addRow("a quote in the word")
            << int(kColTaxMonth) << true << "O'Neil" << QStringList{};
        // The words are "1403" and "x-%"; only the first matches, on the two 1403 lists.
        QTest::addRow("letters and signs are typed")
            << int(kColTaxYear) << true << "1403 x-%" << QStringList{kFarvardin, kOrdibehesht};
    }
    void panelSearch()
    {
        QFETCH(int, column);
        QFETCH(bool, similar);
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        Browse b;
        if (!similar) {
            // Turns the matching to exact; the radio button caption shows which matching is in
            // force.
            b.panel->flipSearchMatching();
            QCOMPARE(b.dlg.findChild<QRadioButton *>("OptSearch")->text(), kSearchExactCaption);
        }
        // Loads before the search, to tell a reload on nothing found from none.
        const int loads = b.loads;
        b.panel->setMode(GridSearchPanel::Search);
        b.panel->headClick(column);
        QCOMPARE(b.dlg.findChild<QLabel *>("lblSearch")->text(),
                 SummaryGridColumns().at(column).caption + QLatin1Char(':'));
        QVERIFY(!b.txtSearch()->isHidden());
        // Typed key by key: the box takes every character.
        typeText(b.txtSearch(), text);
        QCOMPARE(b.txtSearch()->text(), text);
        QTest::keyClick(b.txtSearch(), Qt::Key_Return);
        // Enter hides the box and clears its text whether or not anything was found.
        QVERIFY(b.txtSearch()->isHidden());
        QCOMPARE(b.txtSearch()->text(), QString());
        if (found.isEmpty()) {
            // Nothing found: one message box with this text, title and style, one reload, and
            // every row shown again.
            QCOMPARE(m_seams->boxes.size(), 1);
            QCOMPARE(m_seams->boxes.first().text, kNoRecordText);
            QCOMPARE(m_seams->boxes.first().title, kNoRecordTitle);
            QCOMPARE(m_seams->boxes.first().style, 16);
            QCOMPARE(b.loads, loads + 1);
            QCOMPARE(b.shown(), (QStringList{kFarvardin, kOrdibehesht, kEsfand}));
        } else {
            // Something found: no message, no reload, only the matching rows in the order shown.
            QVERIFY(m_seams->boxes.isEmpty());
            QCOMPARE(b.loads, loads);
            QCOMPARE(b.shown(), found);
        }
    }

    // Sorted mode sorts the shown texts; a press on the chosen option turns
    // the direction; plain mode changes nothing on a header click.
    void panelSort()
    {
        Browse b;
        // In plain mode a header click neither sorts nor opens the search box.
        b.panel->setMode(GridSearchPanel::Normal);
        b.panel->headClick(kColTaxYear);
        QCOMPARE(b.shown(), (QStringList{kFarvardin, kOrdibehesht, kEsfand}));
        QVERIFY(b.txtSearch()->isHidden());

        b.panel->setMode(GridSearchPanel::Sort);
        b.panel->headClick(kColTaxYear);
        // Ascending by year puts the 1402 list first.
        QCOMPARE(b.shown().first(), kEsfand);
        // Amounts sort as text: "1,234,567" < "2,500,000" < "999".
        b.panel->headClick(kColJariSumHogog);
        QCOMPARE(b.shown(), (QStringList{kFarvardin, kOrdibehesht, kEsfand}));
        b.panel->flipSortDirection();
        // After the flip the sort radio button shows the descending caption, and the next header
        // click sorts descending.
        QCOMPARE(b.dlg.findChild<QRadioButton *>("OptSort")->text(), kSortDescCaption);
        b.panel->headClick(kColJariSumHogog);
        QCOMPARE(b.shown(), (QStringList{kEsfand, kOrdibehesht, kFarvardin}));
        // The plain mode loads the rows again in the order saved.
        const int loads = b.loads;
        // Leaving sort mode for plain mode reloads, which also restores the saved order.
        b.panel->OptNormal_Click();
        QCOMPARE(b.loads, loads + 1);
        QCOMPARE(b.shown(), (QStringList{kFarvardin, kOrdibehesht, kEsfand}));
    }

    // Clearing the automatic-search box shows every row again; ticking it
    // again changes nothing. The cancel keeps the filter.
    void panelAutoSearchAndCancel()
    {
        Browse b;
        b.search(kColTaxYear, "1402");
        QCOMPARE(b.shown(), QStringList{kEsfand});
        // Opens the search box for another column, then cancels it: the box hides but the earlier
        // filter on 1402 remains.
        b.panel->headClick(kColTaxMonth);
        b.panel->cmdCancel_Search_Click();
        QVERIFY(b.txtSearch()->isHidden());
        QCOMPARE(b.shown(), QStringList{kEsfand});
        const int loads = b.loads;
        auto *chk = b.dlg.findChild<QCheckBox *>("chkAutoSearch");
        // Unticking auto search reloads once and so shows every row again.
        chk->click();
        QVERIFY(!chk->isChecked());
        QCOMPARE(b.loads, loads + 1);
        QCOMPARE(b.shown(), (QStringList{kFarvardin, kOrdibehesht, kEsfand}));
        b.search(kColTaxYear, "1402");
        // Ticking it again after a new search neither reloads nor drops the filter, so loads stays
        // one above the earlier count.
        chk->click();
        QVERIFY(chk->isChecked());
        QCOMPARE(b.loads, loads + 1);
        QCOMPARE(b.shown(), QStringList{kEsfand});
    }

    // Enter and double click open the current row, Delete deletes it, each
    // with the row's key; with no row nothing happens.
    void panelGridKeys()
    {
        Browse b;
        // The dialog is shown and exposed so key and mouse events reach a visible grid.
        b.dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b.dlg));
        b.setCurrent(1, kColTaxYear);
        // Enter on the second shown row opens it with that row's key, type and month as
        // descriptions.
        QTest::keyClick(b.panel->grid(), Qt::Key_Return);
        QCOMPARE(b.opened.size(), 1);
        QCOMPARE(b.opened.first().listType, kNormalType);
        QCOMPARE(b.opened.first().taxMonth, QStringLiteral("ارديبهشت"));
        QCOMPARE(b.opened.first().taxYear, "1403");

        b.setCurrent(2, kColTaxMonth);
        const QRect cell = b.panel->grid()->visualRect(b.panel->proxy()->index(2, kColTaxMonth));
        // As the platform delivers it: a click, then the second press as a double click.
        QTest::mouseClick(b.panel->grid()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(b.panel->grid()->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(b.opened.size(), 2);
        QCOMPARE(b.opened.last().taxMonth, QStringLiteral("اسفند"));
        QCOMPARE(b.opened.last().taxYear, "1402");

        b.setCurrent(0, kColTaxYear);
        QTest::keyClick(b.panel->grid(), Qt::Key_Delete);
        QCOMPARE(b.deleted.size(), 1);
        QCOMPARE(b.deleted.first().taxMonth, QStringLiteral("فروردين"));
        QCOMPARE(b.deleted.first().taxYear, "1403");

        {
            Connection c(gConnStr);
            // Emptying the table and reloading leaves the grid with no rows, so Enter and Delete
            // below must neither call back nor show a message.
            c.exec("DELETE FROM ZELtbKholList");
        }
        b.panel->OptNormal_Click();
        QCOMPARE(b.panel->rowCount(), 0);
        QTest::keyClick(b.panel->grid(), Qt::Key_Return);
        QTest::keyClick(b.panel->grid(), Qt::Key_Delete);
        QCOMPARE(b.opened.size(), 2);
        QCOMPARE(b.deleted.size(), 1);
        QVERIFY(m_seams->boxes.isEmpty());
    }

    // Left moves to the next column, wrapping from the last to the hidden
    // type column; Right the other way.
    void panelArrows()
    {
        Browse b;
        b.setCurrent(0, kColNahveyePardakht);
        // The last column is the payment method; Left wraps from it to the hidden type column,
        // index 0.
        QTest::keyClick(b.panel->grid(), Qt::Key_Left);
        QCOMPARE(b.panel->currentColumn(), int(kColKholListType));
        // Right wraps back from index 0 to the last column, then moves one down to the journal
        // date.
        QTest::keyClick(b.panel->grid(), Qt::Key_Right);
        QCOMPARE(b.panel->currentColumn(), int(kColNahveyePardakht));
        QTest::keyClick(b.panel->grid(), Qt::Key_Right);
        QCOMPARE(b.panel->currentColumn(), int(kColRoznameDate));
    }

private:
    // Set up in init and released in cleanup around each test.
    std::unique_ptr<TestEnv> m_env;
    // Records the message boxes the code would have shown, with text, title and style, for the
    // search tests to inspect.
    std::unique_ptr<Seams> m_seams;
};

// Runs every private slot as a test, calling init before and cleanup after each one.
QTEST_MAIN(tst_summarybrowse)
#include "tst_summarybrowse.moc"
