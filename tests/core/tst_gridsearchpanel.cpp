/*
 * Qt Test cases that drive GridSearchPanel inside a real dialog and check what it does to rows,
 * widgets, focus and the shared flags. Window builds the standard layout: a framBrows frame filled
 * by createControls, a panel bound to the same grid name, and callbacks that count loads, opens
 * and deletes. Each test picks a mode with start or setMode, then sends mouse, key or
 * accessibility input, and reads results from the proxy's rows, the LabelGridCount text and the
 * globals gSortAscending and gSearchSimilar. Free helpers such as SplitSearchWords, CollapseSpaces
 * and FilterSearchKey get table-driven tests, and the last two tests cover WaitingPanel and
 * WaitingScope.
 */
#include "FormHelpers.h"
#include "FormKeys.h"
#include "GridSearchPanel.h"
#include "State.h"
#include "TestSupport.h"
#include "WaitingPanel.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QSqlField>
#include <QTest>
#include <QVBoxLayout>

using namespace core;

namespace {

// Builds a three-field record with Name, Family and Code, each declared as a QString field. A
// QVariant() passed in stays a null value, which the models test reads back as a null EditRole and
// an empty display string.
QSqlRecord row(const QVariant &name, const QVariant &family, const QVariant &code)
{
    QSqlRecord r;
    const QStringList fields{"Name", "Family", "Code"};
    const QVariantList values{name, family, code};
    for (int i = 0; i < 3; ++i) {
        QSqlField f(fields[i], QMetaType(QMetaType::QString));
        f.setValue(values[i]);
        r.append(f);
    }
    return r;
}

// The width here is -1 for every column. hiddenColumnsAndRowNumbers shows that width 0 hides a
// column and a positive width sets it in pixels.
const QList<GridColumn> kColumns{{"Name", QString::fromUtf8(" نـــام "), -1, {}},
                                 {"Family", QString::fromUtf8("نام خانوادگي"), -1, {}},
                                 {"Code", "Code", -1, {}}};

// Five rows whose Code values are all different, so tests name rows by column 2. In load order
// those values read 3, 1, 2, 4, 5. Code 4 has a null Name and code 5 an empty one, so searches can
// check that neither matches. Two names start with the same word, so a one-word similar search
// keeps codes 3 and 2.
QList<QSqlRecord> rows()
{
    return {row(QString::fromUtf8("علي"), QString::fromUtf8("احمدي"), "3"),
            row(QString::fromUtf8("رضا"), QString::fromUtf8("كريمي"), "1"),
            row(QString::fromUtf8("علي رضا"), QString::fromUtf8("محمدي"), "2"),
            row(QVariant(), QString::fromUtf8("بي نام"), "4"),
            row("", QString::fromUtf8("تهي"), "5")};
}

// A browse window with the standard panel.
struct Window
{
    QDialog dlg;
    // Filled by the constructor and never reassigned; createControls puts the search bar, options
    // and grid inside it.
    QFrame *framBrows;
    GridSearchPanel *panel = nullptr;
    FormKeys *keys = nullptr;
    // loads goes up only when the panel calls the loader. The constructor's own setRows call does
    // not count, so loads starts at 0.
    int loads = 0, opens = 0, deletes = 0;
    // The loader feeds this list back to the panel, so a test can append a row and then tell a
    // reload (the row shows) from a plain filter removal.
    QList<QSqlRecord> data = rows();

    // createControls runs before the panel is constructed on the dialog with the same grid name,
    // so the panel finds its widgets there. With withKeys false no FormKeys is made, so Esc is not
    // routed to cmdCancel_Search_Click.
    explicit Window(const GridSearchPanel::Options &options = {}, bool withKeys = true)
    {
        dlg.setObjectName("frmTest");
        dlg.resize(800, 500);
        auto *layout = new QVBoxLayout(&dlg);
        framBrows = new QFrame(&dlg);
        framBrows->setObjectName("framBrows");
        layout->addWidget(framBrows);
        GridSearchPanel::createControls(framBrows, "dbgLetter_Topic", true);
        panel = new GridSearchPanel(&dlg, "dbgLetter_Topic", options);
        // Captures this, so the Window must outlive the panel's use of the loader. The panel and
        // the Window are destroyed together.
        panel->setLoader([this] {
            ++loads;
            panel->setRows(kColumns, data);
        });
        panel->setOpenRow([this] { ++opens; });
        panel->setDeleteRow([this] { ++deletes; });
        if (withKeys) {
            keys = new FormKeys(&dlg);
            keys->setEscLadder([this] { panel->cmdCancel_Search_Click(); }, {}, {});
        }
        // Fills the grid without going through the loader, so each test starts with 5 rows and a
        // count of 5.
        panel->setRows(kColumns, data);
    }

    template <typename T> T *find(const char *name) { return dlg.findChild<T *>(name); }
    QTableView *grid() { return panel->grid(); }
    // Reads through the proxy, so values come in the order shown after any sort or filter. They
    // use the display role, so a null value reads as an empty string.
    QStringList column(int c)
    {
        QStringList out;
        for (int r = 0; r < panel->proxy()->rowCount(); ++r)
            out << panel->proxy()->index(r, c).data().toString();
        return out;
    }
    void show()
    {
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
    }
    void clickHeader(int column)
    {
        QHeaderView *h = grid()->horizontalHeader();
        // Aims at the middle of the section in viewport coordinates, so the click still lands
        // right when the header is scrolled or laid out right to left. For example, a section at
        // 100 with size 80 is clicked at x = 140.
        const int x = h->sectionViewportPosition(column) + h->sectionSize(column) / 2;
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
    }
    // setMode alone does not open the search bar; the header click opens it for that column and
    // moves focus to txtSearch.
    void openSearch(int column)
    {
        panel->setMode(GridSearchPanel::Search);
        clickHeader(column);
    }
    // Calls the slot directly instead of clicking cmdSearch, so the search runs even when the
    // button is disabled by blank text.
    void search(const QString &text)
    {
        auto *txt = find<QLineEdit>("txtSearch");
        txt->setText(text);
        panel->cmdSearch_Click();
    }
};

// A double-click as the platform delivers it: press, release, press, double-click, release.
void doubleClick(QWidget *w, QPoint pos)
{
    // The leading full click gives the widget a press and release before the second press, as a
    // real double-click would. The toggle tests use this to check that an option flips only once
    // per double-click.
    QTest::mouseClick(w, Qt::LeftButton, {}, pos);
    QTest::mousePress(w, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(w, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(w, Qt::LeftButton, {}, pos);
}

} // namespace

class TestGridSearchPanel : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function. Both flags are globals shared by all Window instances, so a
    // value set by one test would otherwise carry into the next.
    void init() { gSortAscending = gSearchSimilar = true; }
    void models();
    void splitWords_data();
    void splitWords();
    void collapseSpaces_data();
    void collapseSpaces();
    void searchKeyFilter_data();
    void searchKeyFilter();
    void startState();
    void normalHeaderClickChangesNothing();
    void sortByHeader();
    void sortToggleCaptions();
    void searchToggleCaptions();
    void searchBarOpens();
    void search_data();
    void search();
    void secondSearchLooksAtAllRows();
    void searchKeepsSort();
    void noRowFound();
    void noRowRemovesFilter();
    void normalReloads();
    void normalChosenAnyWay_data();
    void normalChosenAnyWay();
    void cancelAndEsc();
    void leavingSearchBox();
    void searchBoxKeys();
    void enterSearches();
    void gridKeys();
    void arrowsWrap();
    void countFormat();
    void autoSearchCleared();
    void querySearchVariant();
    void employeeSearchVariant();
    void sortRefused();
    void hiddenColumnsAndRowNumbers();
    void searchIgnoresYehAndKafForms_data();
    void searchIgnoresYehAndKafForms();
    void barKeepsItsPlace();
    void leavingSearchOption();
    void toggleWithAnyButton();
    void enterSearchesBlankVariant();
    void waitingPanel();
    void waitingPanelDropsInput();
};

// The two QAbstractItemModelTester objects check the source model and the proxy after every change
// and report through QtTest. The sort, word filter, clear and setRows calls that follow exist to
// fire those change signals under the testers.
void TestGridSearchPanel::models()
{
    Window w;
    QAbstractItemModelTester t1(w.panel->model(),
                                QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester t2(w.panel->proxy(),
                                QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(w.panel->model()->rowCount(), 5);
    QCOMPARE(w.panel->model()->columnCount(), 3);
    QCOMPARE(w.panel->model()->headerData(0, Qt::Horizontal).toString(), kColumns[0].caption);
    QVERIFY(w.panel->model()->index(3, 0).data(Qt::EditRole).isNull());
    QCOMPARE(w.panel->model()->index(3, 0).data().toString(), QString());
    w.panel->proxy()->sort(2, Qt::DescendingOrder);
    w.panel->proxy()->setWordFilter(0, {QString::fromUtf8("علي")}, true);
    w.panel->proxy()->clearWordFilter();
    w.panel->setRows(kColumns, rows().mid(0, 2));
    w.panel->model()->clear();
    QCOMPARE(w.panel->proxy()->rowCount(), 0);
}

// An empty or all-blank text gives a list holding one empty word, not an empty list.
// enterSearchesBlankVariant depends on this single empty word.
void TestGridSearchPanel::splitWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::addRow("two words") << "a b" << QStringList{"a", "b"};
    QTest::addRow("blanks around and between") << "  a    b  " << QStringList{"a", "b"};
    QTest::addRow("one word") << "abc" << QStringList{"abc"};
    QTest::addRow("empty") << "" << QStringList{""};
    QTest::addRow("blank") << "    " << QStringList{""};
    QTest::addRow("three") << QString::fromUtf8("علي  رضا حسن")
                           << QStringList{QString::fromUtf8("علي"), QString::fromUtf8("رضا"),
                                          QString::fromUtf8("حسن")};
}

void TestGridSearchPanel::splitWords()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(SplitSearchWords(text), words);
}

// Leading and trailing blanks are dropped and each inner run of blanks becomes one. All-blank
// input gives an empty string.
void TestGridSearchPanel::collapseSpaces_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::addRow("runs") << "  a   b    c "
                          << "a b c";
    QTest::addRow("none") << "a b"
                          << "a b";
    QTest::addRow("blank") << "     "
                           << "";
}

void TestGridSearchPanel::collapseSpaces()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(CollapseSpaces(in), out);
}

// FilterSearchKey returns the character code the search box should take, or 0 to drop the key.
// Persian yeh becomes Arabic yeh, and Persian digits become ASCII (0x06F7 gives '7'). Keheh and
// kaf both pass unchanged, as do blank and Backspace (8). Latin letters, quote, percent, tatweel
// and slash map to 0.
void TestGridSearchPanel::searchKeyFilter_data()
{
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    QTest::addRow("Arabic letter") << 0x0628 << 0x0628;
    QTest::addRow("keheh") << 0x06A9 << 0x06A9;
    QTest::addRow("kaf") << 0x0643 << 0x0643;
    QTest::addRow("Persian yeh as Arabic yeh") << 0x06CC << 0x064A;
    QTest::addRow("digit") << int('7') << int('7');
    QTest::addRow("Persian digit") << 0x06F7 << int('7');
    QTest::addRow("minus") << int('-') << int('-');
    QTest::addRow("blank") << 32 << 32;
    QTest::addRow("Backspace") << 8 << 8;
    QTest::addRow("Latin") << int('a') << 0;
    QTest::addRow("quote") << int('\'') << 0;
    QTest::addRow("percent") << int('%') << 0;
    QTest::addRow("tatweel") << 0x0640 << 0;
    QTest::addRow("slash") << int('/') << 0;
}

void TestGridSearchPanel::searchKeyFilter()
{
    QFETCH(int, in);
    QFETCH(int, out);
    QCOMPARE(FilterSearchKey(in), out);
}

// With default options, start sets both flags back to true even when they were false, and sets the
// mode. The option captions read here are the ones that match those flags. The count label shows 5
// from the constructor's setRows.
void TestGridSearchPanel::startState()
{
    Window w;
    gSortAscending = false;
    gSearchSimilar = false;
    w.panel->start(GridSearchPanel::Search);
    QVERIFY(gSortAscending);
    QVERIFY(gSearchSimilar);
    QCOMPARE(w.panel->mode(), GridSearchPanel::Search);
    QCOMPARE(w.find<QRadioButton>("OptSort")->text(), QString::fromUtf8("مرتب(صعودي)"));
    QCOMPARE(w.find<QRadioButton>("OptSearch")->text(), QString::fromUtf8("جستجو (تشابهي)"));
    QCOMPARE(w.find<QRadioButton>("OptNormal")->text(), QString::fromUtf8("عادي"));
    QCOMPARE(w.find<QPushButton>("cmdSearch")->text(), QString::fromUtf8(" &شروع جستجو"));
    QCOMPARE(w.find<QPushButton>("cmdCancel_Search")->text(), QString::fromUtf8("انصراف جستجو"));
    QCOMPARE(w.find<QCheckBox>("chkAutoSearch")->text(), QString::fromUtf8("جستجوي اتوماتيک"));
    w.show();
    // The search bar starts hidden; only a header click in Search mode shows it.
    for (const char *name : {"lblSearch", "txtSearch", "cmdSearch", "cmdCancel_Search"})
        QVERIFY2(!w.find<QWidget>(name)->isVisible(), name);
    QCOMPARE(w.find<QLabel>("LabelGridCount")->text(), QString("5"));
    QVERIFY(!w.find<QListWidget>("lstWord_Seperator")->isVisible());
}

// In Normal mode a header click neither sorts nor opens the bar.
void TestGridSearchPanel::normalHeaderClickChangesNothing()
{
    Window w;
    w.panel->start(GridSearchPanel::Normal);
    w.show();
    const QStringList before = w.column(2);
    w.clickHeader(2);
    QCOMPARE(w.column(2), before);
    QCOMPARE(w.panel->rowCount(), 5);
    QVERIFY(!w.find<QWidget>("txtSearch")->isVisible());
}

// In Sort mode a header click sorts by the clicked column, in the direction gSortAscending has at
// the moment of the click. Changing the flag between clicks is enough to reverse the next sort.
void TestGridSearchPanel::sortByHeader()
{
    Window w;
    w.panel->start(GridSearchPanel::Sort);
    w.show();
    w.panel->setCurrentColumn(1);
    w.clickHeader(2);
    QCOMPARE(w.column(2), (QStringList{"1", "2", "3", "4", "5"}));
    // Sorting by clicking column 2 leaves currentColumn at 1.
    QCOMPARE(w.panel->currentColumn(), 1); // the current column stays
    gSortAscending = false;
    w.clickHeader(2);
    QCOMPARE(w.column(2), (QStringList{"5", "4", "3", "2", "1"}));
    // Null sorts first ascending.
    gSortAscending = true;
    // Sorting column 0 ascending puts code 4 first because its Name is null. The row with an empty
    // Name, code 5, comes after it.
    w.clickHeader(0);
    QCOMPARE(w.column(2).first(), QString("4"));
}

// The sort option's caption follows gSortAscending. The click at x = 5 lands near the button's
// indicator.
void TestGridSearchPanel::sortToggleCaptions()
{
    Window w;
    w.panel->start(GridSearchPanel::Normal);
    w.show();
    auto *opt = w.find<QRadioButton>("OptSort");
    // A press on an option that is not chosen only chooses it.
    QTest::mouseClick(opt, Qt::LeftButton, {}, QPoint(5, opt->height() / 2));
    QVERIFY(opt->isChecked());
    QVERIFY(gSortAscending);
    // A press on the chosen option flips the direction.
    QTest::mouseClick(opt, Qt::LeftButton, {}, QPoint(5, opt->height() / 2));
    QVERIFY(!gSortAscending);
    QCOMPARE(opt->text(), QString::fromUtf8("مرتب(نزولــي)"));
    w.clickHeader(2);
    // Confirms that the flipped flag, not only the caption, drives the next header sort.
    QCOMPARE(w.column(2), (QStringList{"5", "4", "3", "2", "1"}));
    // A double-click on the chosen option flips once.
    doubleClick(opt, QPoint(5, opt->height() / 2));
    QVERIFY(gSortAscending);
    QCOMPARE(opt->text(), QString::fromUtf8("مرتب(صعودي)"));
}

// Search mode has the same choose-or-flip rule, on gSearchSimilar, with its own pair of captions.
void TestGridSearchPanel::searchToggleCaptions()
{
    Window w;
    w.panel->start(GridSearchPanel::Normal);
    w.show();
    auto *opt = w.find<QRadioButton>("OptSearch");
    // A double-click on an option not chosen chooses it and flips once.
    doubleClick(opt, QPoint(5, opt->height() / 2));
    QVERIFY(opt->isChecked());
    QVERIFY(!gSearchSimilar);
    QCOMPARE(opt->text(), QString::fromUtf8("جستجو (تطـابقي)"));
    // A single click on the option that is already chosen flips the flag back to similar.
    QTest::mouseClick(opt, Qt::LeftButton, {}, QPoint(5, opt->height() / 2));
    QVERIFY(gSearchSimilar);
    QCOMPARE(opt->text(), QString::fromUtf8("جستجو (تشابهي)"));
}

// A header click in Search mode sets lblSearch to the column caption plus a colon and shows the
// bar. It disables OptSort, OptNormal and the still-empty search button, focuses txtSearch and
// records the column as searchColumn.
void TestGridSearchPanel::searchBarOpens()
{
    Window w;
    w.panel->start(GridSearchPanel::Search);
    w.show();
    w.clickHeader(0);
    QCOMPARE(w.find<QLabel>("lblSearch")->text(), kColumns[0].caption + ":");
    for (const char *name : {"lblSearch", "txtSearch", "cmdSearch", "cmdCancel_Search"})
        QVERIFY2(w.find<QWidget>(name)->isVisible(), name);
    QVERIFY(!w.find<QWidget>("OptSort")->isEnabled());
    QVERIFY(!w.find<QWidget>("OptNormal")->isEnabled());
    QVERIFY(!w.find<QWidget>("cmdSearch")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), w.find<QWidget>("txtSearch"));
    QCOMPARE(w.panel->searchColumn(), 0);
}

// In these rows, similar keeps any row whose Name contains one of the words, and exact keeps rows
// whose Name equals one of them. So "علي" alone keeps codes 3 and 2 when similar but only 3 when
// exact. The codes are listed in load order because no sort is applied.
void TestGridSearchPanel::search_data()
{
    QTest::addColumn<bool>("similar");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("codes");
    QTest::addRow("similar, one word") << true << QString::fromUtf8("علي") << QStringList{"3", "2"};
    QTest::addRow("similar, two words")
        << true << QString::fromUtf8(" رضا   علي ") << QStringList{"3", "1", "2"};
    QTest::addRow("exact, one word") << false << QString::fromUtf8("علي") << QStringList{"3"};
    QTest::addRow("exact, two words")
        << false << QString::fromUtf8("رضا علي") << QStringList{"3", "1"};
}

void TestGridSearchPanel::search()
{
    QFETCH(bool, similar);
    QFETCH(QString, text);
    QFETCH(QStringList, codes);
    // Seams is declared before the Window, and its boxes list records each message box raised
    // while it lives, with text, style and title.
    Seams seams;
    Window w;
    w.panel->start(GridSearchPanel::Search);
    w.show();
    // Set after start, because start resets the flag to true.
    gSearchSimilar = similar;
    w.openSearch(0);
    w.search(text);
    QCOMPARE(w.column(2), codes);
    QCOMPARE(w.find<QLabel>("LabelGridCount")->text(), QString::number(codes.size()));
    QVERIFY(seams.boxes.isEmpty());
    // Null and empty values never match, not even an empty word.
    QVERIFY(!w.column(2).contains("4"));
    // The bar closes, the options are back, the box is empty and not the default.
    QVERIFY(!w.find<QWidget>("txtSearch")->isVisible());
    QVERIFY(w.find<QWidget>("OptSort")->isEnabled());
    QVERIFY(w.find<QWidget>("OptNormal")->isEnabled());
    QCOMPARE(w.find<QLineEdit>("txtSearch")->text(), QString());
    QVERIFY(!w.find<QPushButton>("cmdSearch")->isDefault());
    // Collects the words the panel lists in lstWord_Seperator after the search. They must match
    // SplitSearchWords for the same text, blanks and all.
    const QStringList items = [&] {
        QStringList out;
        auto *lst = w.find<QListWidget>("lstWord_Seperator");
        for (int i = 0; i < lst->count(); ++i)
            out << lst->item(i)->text();
        return out;
    }();
    QCOMPARE(items, SplitSearchWords(text));
}

// The second search must start from all five rows. "كريمي" belongs to code 1, which the first
// search removed, so finding it proves the earlier filter was dropped first.
void TestGridSearchPanel::secondSearchLooksAtAllRows()
{
    Window w;
    w.panel->start(GridSearchPanel::Search);
    w.show();
    w.openSearch(0);
    w.search(QString::fromUtf8("علي"));
    QCOMPARE(w.panel->rowCount(), 2);
    w.openSearch(1);
    w.search(QString::fromUtf8("كريمي"));
    QCOMPARE(w.column(2), QStringList{"1"});
    QCOMPARE(w.find<QLabel>("LabelGridCount")->text(), QString("1"));
    // Normal mode brings all rows back.
    w.find<QRadioButton>("OptNormal")->click();
    QCOMPARE(w.panel->rowCount(), 5);
    QCOMPARE(w.find<QLabel>("LabelGridCount")->text(), QString("5"));
}

// Sorts by Code descending, then filters. The result 3, 2 keeps the descending order, so the
// search does not undo the sort.
void TestGridSearchPanel::searchKeepsSort()
{
    Window w;
    w.panel->start(GridSearchPanel::Sort);
    w.show();
    gSortAscending = false;
    w.clickHeader(2);
    w.openSearch(0);
    w.search(QString::fromUtf8("علي"));
    QCOMPARE(w.column(2), (QStringList{"3", "2"}));
}

// A search with no match raises one message box with the text, style value and title checked here.
// It then calls the loader once to bring back the whole list, stays in Search mode and closes the
// bar.
void TestGridSearchPanel::noRowFound()
{
    Seams seams;
    Window w;
    w.panel->start(GridSearchPanel::Search);
    w.show();
    w.openSearch(0);
    const int loads = w.loads;
    w.search(QString::fromUtf8("حسن"));
    QCOMPARE(seams.boxes.size(), 1);
    QCOMPARE(seams.boxes[0].text, QString::fromUtf8(".چنين رکوردي وجود ندارد"));
    QCOMPARE(seams.boxes[0].style, 16);
    QCOMPARE(seams.boxes[0].title, QString::fromUtf8("  توجه"));
    QCOMPARE(w.loads, loads + 1); // the whole list again
    QCOMPARE(w.panel->rowCount(), 5);
    QCOMPARE(w.panel->mode(), GridSearchPanel::Search);
    QVERIFY(!w.find<QWidget>("txtSearch")->isVisible());
}

// With RemoveFilter, a search with no match clears the word filter instead of calling the loader.
// With normalReloads false, choosing Normal also just clears the filter. That is why loads stays 0
// throughout.
void TestGridSearchPanel::noRowRemovesFilter()
{
    Seams seams;
    GridSearchPanel::Options o;
    o.noRow = GridSearchPanel::NoRowAction::RemoveFilter;
    o.normalReloads = false;
    Window w(o);
    w.panel->start(GridSearchPanel::Search);
    w.show();
    w.openSearch(0);
    w.search(QString::fromUtf8("علي"));
    w.openSearch(0);
    w.search(QString::fromUtf8("حسن"));
    QCOMPARE(seams.boxes.size(), 1);
    QCOMPARE(w.loads, 0);
    QCOMPARE(w.panel->rowCount(), 5);
    w.openSearch(0);
    w.search(QString::fromUtf8("علي"));
    // Places the current cell on the second shown row, column 2, to check that choosing Normal
    // resets the row but keeps the column.
    w.grid()->setCurrentIndex(w.panel->proxy()->index(1, 2));
    w.find<QRadioButton>("OptNormal")->click();
    QCOMPARE(w.loads, 0);
    QCOMPARE(w.panel->rowCount(), 5);
    // The first row is current again, in the same column.
    QCOMPARE(w.grid()->currentIndex().row(), 0);
    QCOMPARE(w.panel->currentColumn(), 2);
}

// With default options, Normal calls the loader. The appended code-9 row appears, the earlier sort
// is gone, currentColumn stays at 1 and the count shows 6.
void TestGridSearchPanel::normalReloads()
{
    Window w;
    w.panel->start(GridSearchPanel::Sort);
    w.show();
    w.clickHeader(2);
    w.panel->setCurrentColumn(1);
    w.data.append(row("x", "y", "9"));
    w.find<QRadioButton>("OptNormal")->click();
    QCOMPARE(w.loads, 1);
    QCOMPARE(w.column(2), (QStringList{"3", "1", "2", "4", "5", "9"})); // order as loaded
    QCOMPARE(w.panel->currentColumn(), 1);
    QCOMPARE(w.find<QLabel>("LabelGridCount")->text(), QString("6"));
}

// Normal ticked shows every row again, however it was chosen: by the program,
// by assistive technology (a screen reader's toggle or press) or the mouse; a
// press on Normal while chosen loads again. The panel's own start loads nothing.
void TestGridSearchPanel::normalChosenAnyWay_data()
{
    QTest::addColumn<QString>("way");
    QTest::addRow("program") << "program";
    QTest::addRow("toggle action") << "toggle action";
    QTest::addRow("press action") << "press action";
    QTest::addRow("mouse") << "mouse";
}

// The start calls before the window shows switch modes without calling the loader, so loads is
// still 0 before the search.
void TestGridSearchPanel::normalChosenAnyWay()
{
    QFETCH(QString, way);
    Window w;
    w.panel->start(GridSearchPanel::Normal);
    w.panel->start(GridSearchPanel::Search);
    w.panel->start(GridSearchPanel::Normal);
    QCOMPARE(w.loads, 0);
    w.panel->start(GridSearchPanel::Search);
    w.show();
    w.openSearch(0);
    w.search(QString::fromUtf8("علي"));
    QCOMPARE(w.panel->rowCount(), 2);
    auto *normal = w.find<QRadioButton>("OptNormal");
    if (way == "program") {
        normal->setChecked(true);
    } else if (way == "mouse") {
        QTest::mouseClick(normal, Qt::LeftButton, {}, QPoint(5, normal->height() / 2));
    } else {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(normal);
        QVERIFY(a && a->actionInterface());
        a->actionInterface()->doAction(way == "press action"
                                           ? QAccessibleActionInterface::pressAction()
                                           : QAccessibleActionInterface::toggleAction());
    }
    // QTRY_COMPARE processes events while it polls, so a mode change that reaches the panel
    // through the event loop is still seen before the check fails.
    QTRY_COMPARE(w.panel->mode(), GridSearchPanel::Normal);
    QTRY_COMPARE(w.loads, 1);
    QCOMPARE(w.panel->rowCount(), 5);
    QCOMPARE(w.find<QLabel>("LabelGridCount")->text(), QString("5"));
    // Pressed again while chosen: loaded again.
    QTest::mouseClick(normal, Qt::LeftButton, {}, QPoint(5, normal->height() / 2));
    QCOMPARE(w.loads, 2);
}

// Esc in the box reaches cmdCancel_Search_Click through the FormKeys Esc ladder set up by Window.
// The bar closes, the options come back and focus goes to the grid.
void TestGridSearchPanel::cancelAndEsc()
{
    Window w;
    w.panel->start(GridSearchPanel::Search);
    w.show();
    w.openSearch(0);
    w.search(QString::fromUtf8("علي"));
    w.openSearch(1);
    auto *txt = w.find<QLineEdit>("txtSearch");
    QTest::keyClick(txt, Qt::Key_Escape);
    QVERIFY(!txt->isVisible());
    QVERIFY(w.find<QWidget>("OptSort")->isEnabled());
    QVERIFY(w.find<QWidget>("OptNormal")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), w.grid());
    // Cancelling a second search leaves the first search's two rows filtered.
    QCOMPARE(w.panel->rowCount(), 2); // the earlier filter stays
}

// Only moving focus to a widget of the same window outside the bar closes it. Moving to cmdSearch
// keeps it, and another window taking activation keeps it too.
void TestGridSearchPanel::leavingSearchBox()
{
    Window w;
    w.panel->start(GridSearchPanel::Search);
    w.show();
    w.openSearch(0);
    auto *txt = w.find<QLineEdit>("txtSearch");
    auto *cmd = w.find<QPushButton>("cmdSearch");
    txt->setText(QString::fromUtf8("علي"));
    // To the search button: the bar stays.
    cmd->setFocus(Qt::TabFocusReason);
    QVERIFY(txt->isVisible());
    QCOMPARE(txt->text(), QString::fromUtf8("علي"));
    // To the grid: the bar closes and the box empties.
    txt->setFocus();
    QTest::mouseClick(w.grid()->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!txt->isVisible());
    QCOMPARE(txt->text(), QString());
    QVERIFY(!cmd->isDefault());
    QVERIFY(w.find<QWidget>("OptSort")->isEnabled());
    // Leaving for another window (a box) does not close it.
    w.openSearch(0);
    txt->setText("1");
    QDialog other;
    other.show();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // isVisibleTo checks the box relative to the dialog, so the result does not depend on the
    // dialog having lost activation to the other window.
    QVERIFY(txt->isVisibleTo(&w.dlg));
    QCOMPARE(txt->text(), QString("1"));
}

// Each typed character passes through FilterSearchKey. In "a'ی ۲-%", 'a', the quote and '%' are
// dropped, ی becomes ي, ۲ becomes 2, and the blank and '-' stay, giving "ي 2-".
void TestGridSearchPanel::searchBoxKeys()
{
    Window w;
    w.panel->start(GridSearchPanel::Search);
    w.show();
    w.openSearch(0);
    auto *txt = w.find<QLineEdit>("txtSearch");
    auto *cmd = w.find<QPushButton>("cmdSearch");
    for (QChar ch : QString::fromUtf8("a'ی ۲-%"))
        QTest::sendKeyEvent(QTest::Click, txt, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    QCOMPARE(txt->text(), QString::fromUtf8("ي 2-"));
    // Any non-blank text enables cmdSearch and makes it the default button. Setting blank text
    // through setText disables it and removes the default again.
    QVERIFY(cmd->isEnabled());
    QVERIFY(cmd->isDefault());
    txt->setText("  ");
    QVERIFY(!cmd->isEnabled());
    QVERIFY(!cmd->isDefault());
}

// Return in the box runs the search, here a similar search that keeps codes 1 and 2, and closes
// the bar.
void TestGridSearchPanel::enterSearches()
{
    Window w;
    w.panel->start(GridSearchPanel::Search);
    w.show();
    w.openSearch(0);
    auto *txt = w.find<QLineEdit>("txtSearch");
    for (QChar ch : QString::fromUtf8("رضا"))
        QTest::sendKeyEvent(QTest::Click, txt, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    QTest::keyClick(txt, Qt::Key_Return);
    QCOMPARE(w.column(2), (QStringList{"1", "2"}));
    QVERIFY(!txt->isVisible());
}

// Return and a double-click on a cell call the open callback, and Delete calls the delete
// callback. Focus stays on the grid after each of them.
void TestGridSearchPanel::gridKeys()
{
    Window w;
    w.panel->start(GridSearchPanel::Normal);
    w.show();
    w.grid()->setFocus();
    w.grid()->setCurrentIndex(w.panel->proxy()->index(2, 0));
    QCOMPARE(w.panel->currentRecord().value("Code").toString(), QString("2"));
    QTest::keyClick(w.grid(), Qt::Key_Return);
    QCOMPARE(w.opens, 1);
    QCOMPARE(QApplication::focusWidget(), w.grid()); // not moved on as Tab
    QTest::keyClick(w.grid(), Qt::Key_Delete);
    QCOMPARE(w.deletes, 1);
    QCOMPARE(QApplication::focusWidget(), w.grid());
    const QRect cell = w.grid()->visualRect(w.panel->proxy()->index(1, 1));
    doubleClick(w.grid()->viewport(), cell.center());
    QCOMPARE(w.opens, 2);

    // Sorted: the current record follows the row shown.
    w.panel->proxy()->sort(2, Qt::DescendingOrder);
    w.grid()->setCurrentIndex(w.panel->proxy()->index(0, 0));
    QCOMPARE(w.panel->currentRecord().value("Code").toString(), QString("5"));

    // An empty list: Enter and Delete do nothing.
    w.panel->setRows(kColumns, {});
    w.grid()->setFocus();
    QTest::keyClick(w.grid(), Qt::Key_Return);
    QTest::keyClick(w.grid(), Qt::Key_Delete);
    QCOMPARE(w.opens, 2);
    QCOMPARE(w.deletes, 1);

    // With gridKeys false, the Delete key does not reach the delete callback.
    GridSearchPanel::Options none;
    none.gridKeys = false;
    Window u(none);
    u.show();
    u.grid()->setFocus();
    QTest::keyClick(u.grid(), Qt::Key_Delete);
    QCOMPARE(u.deletes, 0);
}

// Left moves to the next higher column index and Right to the next lower, wrapping at both ends.
// Starting at 2, the steps go Left to 0, Left to 1, Right to 0, then Right to 2.
void TestGridSearchPanel::arrowsWrap()
{
    Window w;
    w.show();
    w.grid()->setFocus();
    w.panel->setCurrentColumn(2);
    QTest::keyClick(w.grid(), Qt::Key_Left);
    QCOMPARE(w.panel->currentColumn(), 0); // last column wraps to the first
    QTest::keyClick(w.grid(), Qt::Key_Left);
    QCOMPARE(w.panel->currentColumn(), 1);
    QTest::keyClick(w.grid(), Qt::Key_Right);
    QCOMPARE(w.panel->currentColumn(), 0);
    QTest::keyClick(w.grid(), Qt::Key_Right);
    QCOMPARE(w.panel->currentColumn(), 2); // first column wraps to the last
}

// The count label groups thousands, so 1234 rows show as "1,234". Registering setCountChanged
// before the empty setRows lets the test see it called with 0.
void TestGridSearchPanel::countFormat()
{
    Window w;
    QList<QSqlRecord> many;
    for (int i = 0; i < 1234; ++i)
        many.append(row("n", "f", QString::number(i)));
    w.panel->setRows(kColumns, many);
    QCOMPARE(w.find<QLabel>("LabelGridCount")->text(), QString("1,234"));
    int reported = -1;
    w.panel->setCountChanged([&](int n) { reported = n; });
    w.panel->setRows(kColumns, {});
    QCOMPARE(reported, 0);
    QCOMPARE(w.find<QLabel>("LabelGridCount")->text(), QString("0"));
}

// Ticking chkAutoSearch calls no loader. Clearing it calls the loader once.
void TestGridSearchPanel::autoSearchCleared()
{
    Window w;
    w.show();
    auto *chk = w.find<QCheckBox>("chkAutoSearch");
    chk->click(); // ticked: nothing
    QCOMPARE(w.loads, 0);
    chk->click(); // cleared: reload
    QCOMPARE(w.loads, 1);
}

// A query search callback replaces the proxy's word filter. It receives the split words, with
// outer and inner blank runs removed, and the search column. The callback loads one row itself and
// returns 1. After that no box appears and the proxy has no word filter.
void TestGridSearchPanel::querySearchVariant()
{
    Seams seams;
    GridSearchPanel::Options o;
    o.searchKeyFilter = false;
    Window w(o);
    QStringList gotWords;
    int gotColumn = -1;
    w.panel->setQuerySearch([&](const QStringList &words, int column) {
        gotWords = words;
        gotColumn = column;
        w.panel->setRows(kColumns, rows().mid(0, 1));
        return 1;
    });
    w.panel->start(GridSearchPanel::Search);
    w.show();
    w.openSearch(1);
    // setText does not go through key events, so the quote reaches the callback unchanged.
    w.search(QString::fromUtf8(" احمدي  x' "));
    QCOMPARE(gotColumn, 1);
    QCOMPARE(gotWords, (QStringList{QString::fromUtf8("احمدي"), "x'"}));
    QCOMPARE(w.panel->rowCount(), 1);
    QVERIFY(seams.boxes.isEmpty());
    QVERIFY(!w.panel->proxy()->hasWordFilter());
}

// searchBar false keeps the bar shut on a Search-mode header click, and deleteKey false ignores
// Delete. flipSortAfterClick inverts gSortAscending after each sort without changing the caption.
// resetFlagsOnStart false keeps the flag as set before start. Trace: ascending sorts with "1"
// first and then leaves the flag false, so the next click sorts descending with "5" first.
void TestGridSearchPanel::employeeSearchVariant()
{
    GridSearchPanel::Options o;
    o.searchBar = false;
    o.deleteKey = false;
    o.flipSortAfterClick = true;
    o.resetFlagsOnStart = false;
    Window w(o);
    gSortAscending = true;
    w.panel->start(GridSearchPanel::Sort);
    w.show();
    const QString caption = w.find<QRadioButton>("OptSort")->text();
    w.clickHeader(2);
    QCOMPARE(w.column(2).first(), QString("1"));
    QVERIFY(!gSortAscending);
    w.clickHeader(2);
    QCOMPARE(w.column(2).first(), QString("5"));
    QVERIFY(gSortAscending);
    QCOMPARE(w.find<QRadioButton>("OptSort")->text(), caption);
    w.panel->setMode(GridSearchPanel::Search);
    w.clickHeader(0);
    QVERIFY(!w.find<QWidget>("txtSearch")->isVisible());
    w.grid()->setFocus();
    QTest::keyClick(w.grid(), Qt::Key_Delete);
    QCOMPARE(w.deletes, 0);
}

// With sortAllowed false, a header click in Sort mode calls the refusal callback once and leaves
// the load order 3, 1, 2, 4, 5.
void TestGridSearchPanel::sortRefused()
{
    GridSearchPanel::Options o;
    o.sortAllowed = false;
    Window w(o);
    int refused = 0;
    w.panel->setSortRefused([&] { ++refused; });
    w.panel->start(GridSearchPanel::Sort);
    w.show();
    w.clickHeader(2);
    QCOMPARE(refused, 1);
    QCOMPARE(w.column(2), (QStringList{"3", "1", "2", "4", "5"}));
}

// A later setRows with the default widths shows column 0 again, so widths come from each setRows
// call.
void TestGridSearchPanel::hiddenColumnsAndRowNumbers()
{
    Window w;
    QList<GridColumn> columns = kColumns;
    columns[0].width = 0; // hidden
    columns[1].width = 90;
    w.panel->setRows(columns, w.data);
    w.show();
    QVERIFY(w.grid()->isColumnHidden(0));
    QVERIFY(!w.grid()->isColumnHidden(1));
    QCOMPARE(w.grid()->columnWidth(1), 90);
    // A hidden column is still searched and reached by the arrows.
    w.grid()->setFocus();
    w.panel->setCurrentColumn(2);
    // Moving Left from column 2 lands on hidden column 0, so the wrap counts hidden columns.
    QTest::keyClick(w.grid(), Qt::Key_Left);
    QCOMPARE(w.panel->currentColumn(), 0);
    w.panel->setRows(kColumns, w.data);
    QVERIFY(!w.grid()->isColumnHidden(0));

    // Rows are numbered as shown, after a sort or a search too.
    w.panel->proxy()->sort(2, Qt::DescendingOrder);
    w.panel->proxy()->setWordFilter(0, {QString::fromUtf8("علي")}, true);
    QCOMPARE(w.panel->proxy()->rowCount(), 2);
    QCOMPARE(w.panel->proxy()->headerData(0, Qt::Vertical).toInt(), 1);
    QCOMPARE(w.panel->proxy()->headerData(1, Qt::Vertical).toInt(), 2);
}

void TestGridSearchPanel::searchIgnoresYehAndKafForms_data()
{
    QTest::addColumn<bool>("similar");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("codes");
    // The list holds "علي" and "علي رضا" (Arabic yeh) and "كريمي" (Arabic kaf, Arabic yeh).
    QTest::addRow("Persian yeh, similar")
        << true << QString::fromUtf8("علی") << QStringList{"3", "2"};
    QTest::addRow("Persian yeh, exact") << false << QString::fromUtf8("علی") << QStringList{"3"};
    QTest::addRow("keheh and Persian yeh")
        << false << QString::fromUtf8("کریمی") << QStringList{"1"};
}

// Sets the proxy filter directly, without the bar. A word starting with keheh targets the Family
// column (1) and the others target Name (0). SearchFoldText is checked to turn keheh and Persian
// yeh into kaf and Arabic yeh, matching how stored text is spelled.
void TestGridSearchPanel::searchIgnoresYehAndKafForms()
{
    QFETCH(bool, similar);
    QFETCH(QString, word);
    QFETCH(QStringList, codes);
    Window w;
    const int column = word.startsWith(QChar(0x06A9)) ? 1 : 0;
    w.panel->proxy()->setWordFilter(column, {word}, similar);
    QCOMPARE(w.column(2), codes);
    QCOMPARE(SearchFoldText(QString::fromUtf8("کی")), QString::fromUtf8("كي"));
}

void TestGridSearchPanel::barKeepsItsPlace()
{
    // Opening the bar moves nothing else and never resizes the window.
    QDialog dlg;
    dlg.setLayoutDirection(Qt::RightToLeft);
    dlg.resize(900, 400);
    auto *layout = new QVBoxLayout(&dlg);
    auto *frame = new QFrame(&dlg);
    frame->setObjectName("framBrows");
    layout->addWidget(frame);
    // The third argument false and the caption string give this frame a different setup from
    // Window. The caption becomes the text of lblGridCount.
    GridSearchPanel::createControls(frame, "dbgLetter_Topic", false,
                                    QString::fromUtf8("تعداد سطرهاي جدول :"));
    // Built with default options, and with no loader or callbacks, since this test only reads
    // layout.
    auto *panel = new GridSearchPanel(&dlg, "dbgLetter_Topic");
    panel->setRows(kColumns, rows());
    panel->start(GridSearchPanel::Search);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    const QSize size = dlg.size();
    auto *count = dlg.findChild<QLabel *>("LabelGridCount");
    const QRect countAt = count->geometry();
    auto *caption = dlg.findChild<QLabel *>("lblGridCount");
    QVERIFY(caption);
    QCOMPARE(caption->text(), QString::fromUtf8("تعداد سطرهاي جدول :"));
    // A long column caption: the bar still fits the window.
    QList<GridColumn> columns = kColumns;
    columns[0].caption = QString::fromUtf8("جمع کل مانده حقوق و مزاياي نقدي، غير نقدي و عيدي و "
                                           "پاداش (انتقالي از ستونهاي الف و ب و ج)");
    panel->setRows(columns, rows());
    panel->setMode(GridSearchPanel::Search);
    // headClick is called directly instead of a mouse click. processEvents then lets the layout
    // settle before any geometry is read.
    panel->headClick(0);
    QCoreApplication::processEvents();
    QVERIFY(dlg.findChild<QWidget *>("txtSearch")->isVisible());
    QCOMPARE(dlg.size(), size);
    QCOMPARE(count->geometry(), countAt);
    // Right to left: label, box, then the buttons, none over another.
    const QRect lbl = dlg.findChild<QWidget *>("lblSearch")->geometry();
    const QRect txt = dlg.findChild<QWidget *>("txtSearch")->geometry();
    const QRect cmd = dlg.findChild<QWidget *>("cmdSearch")->geometry();
    const QRect cancel = dlg.findChild<QWidget *>("cmdCancel_Search")->geometry();
    // In a right-to-left window the label sits rightmost, then the box, then cmdSearch, with
    // strict gaps. The cancel button only has to avoid overlapping the other two.
    QVERIFY(txt.right() < lbl.left());
    QVERIFY(cmd.right() < txt.left());
    QVERIFY(!cancel.intersects(cmd) && !cancel.intersects(txt));
    // The standard tooltips.
    QCOMPARE(dlg.findChild<QWidget *>("OptNormal")->toolTip(),
             QString::fromUtf8("با انتخاب اين گزينه اطلاعات با همان ترتيبي که وارد سيستم گرديده "
                               "اند نمايش داده خواهند شد"));
    QCOMPARE(dlg.findChild<QWidget *>("txtSearch")->toolTip(),
             QString::fromUtf8("لطفا متن مورد نظر جهت جستجو را وارد و سپس کليد اينتر را بفشاريد و "
                               "در صورت انصراف از جستجو ، کليد اسکيپ را بفشاريد"));
}

// The bar stays open when focus leaves OptSearch for the search box. Once the bar is open and the
// option is focused, focus moving anywhere else closes the bar and empties the box.
void TestGridSearchPanel::leavingSearchOption()
{
    Window w;
    w.panel->start(GridSearchPanel::Search);
    w.show();
    auto *opt = w.find<QRadioButton>("OptSearch");
    auto *txt = w.find<QLineEdit>("txtSearch");
    // The option keeps the focus while a header is clicked; the bar opens and
    // the focus goes on to the search box: the bar stays.
    opt->setFocus(Qt::MouseFocusReason);
    w.clickHeader(0);
    QCOMPARE(QApplication::focusWidget(), txt);
    QVERIFY(txt->isVisible());
    // With the bar open and the option focused, leaving the option for anything
    // else closes the bar.
    opt->setFocus(Qt::MouseFocusReason);
    // Opens the bar through the free ShowSearchBar function, with no header click, so the option
    // is still the focused widget.
    ShowSearchBar(true, &w.dlg);
    txt->setText("x");
    w.grid()->setFocus(Qt::MouseFocusReason);
    QVERIFY(!txt->isVisible());
    QCOMPARE(txt->text(), QString());
    QVERIFY(w.find<QWidget>("OptSort")->isEnabled());
}

// A right-button press and release on the chosen search option flips gSearchSimilar the same way a
// left click does.
void TestGridSearchPanel::toggleWithAnyButton()
{
    Window w;
    w.panel->start(GridSearchPanel::Search);
    w.show();
    auto *opt = w.find<QRadioButton>("OptSearch");
    QTest::mousePress(opt, Qt::RightButton, {}, QPoint(5, opt->height() / 2));
    QTest::mouseRelease(opt, Qt::RightButton, {}, QPoint(5, opt->height() / 2));
    QVERIFY(!gSearchSimilar);
    QCOMPARE(opt->text(), QString::fromUtf8("جستجو (تطـابقي)"));
}

void TestGridSearchPanel::enterSearchesBlankVariant()
{
    // The summary list window: Enter in a blank box searches for one empty word.
    Seams seams;
    GridSearchPanel::Options o;
    o.searchKeyFilter = false;
    o.enterSearchesBlank = true;
    // withKeys false leaves out FormKeys.
    Window w(o, false);
    w.panel->start(GridSearchPanel::Search);
    w.show();
    w.openSearch(0);
    auto *txt = w.find<QLineEdit>("txtSearch");
    QTest::keyClick(txt, Qt::Key_Return);
    // The one empty word keeps the three rows whose Name is neither null nor empty, codes 3, 1 and
    // 2. The word list holds that single empty entry.
    QCOMPARE(w.panel->rowCount(), 3); // every row with a name
    QCOMPARE(w.find<QListWidget>("lstWord_Seperator")->count(), 1);
    QVERIFY(!txt->isVisible());
    QVERIFY(seams.boxes.isEmpty());
}

// WaitingPanel sets its own object name and starts hidden. A WaitingScope shows it inside the
// dialog's rect for the scope's lifetime, and step refreshes the label from the panel's text.
// Leaving the scope hides it again. A bare start and finish pair also leaves it hidden.
void TestGridSearchPanel::waitingPanel()
{
    QDialog dlg;
    dlg.resize(600, 400);
    auto *panel = new WaitingPanel(&dlg, QString::fromUtf8("منتظر بمانيد"));
    dlg.show();
    QCOMPARE(panel->objectName(), QString("PPICWaitingMessage"));
    QCOMPARE(dlg.findChild<QWidget *>("PPICWaitingMessage"), panel);
    QVERIFY(!panel->isVisible());
    {
        WaitingScope scope(panel);
        QVERIFY(panel->isVisible());
        QVERIFY(dlg.rect().contains(panel->geometry()));
        panel->setText(panel->text() + "( تعداد = 5)");
        scope.step();
        QCOMPARE(panel->label()->text(), QString::fromUtf8("منتظر بمانيد( تعداد = 5)"));
    }
    QVERIFY(!panel->isVisible()); // hidden on the way out
    panel->start();
    panel->finish();
    QVERIFY(!panel->isVisible());
}

void TestGridSearchPanel::waitingPanelDropsInput()
{
    // While the panel shows, the window takes no clicks, keys or close request,
    // and none of them comes back once the operation is over.
    QDialog dlg;
    dlg.resize(600, 400);
    auto *layout = new QVBoxLayout(&dlg);
    auto *button = new QPushButton("go", &dlg);
    auto *box = new QLineEdit(&dlg);
    layout->addWidget(button);
    layout->addWidget(box);
    auto *panel = new WaitingPanel(&dlg, QString::fromUtf8("منتظر بمانيد"));
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    box->setFocus();
    {
        WaitingScope scope(panel);
        QVERIFY(panel->busy());
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::keyClicks(box, "abc");
        // While the panel is busy, the close request is refused, so close returns false and the
        // dialog stays shown.
        QVERIFY(!dlg.close());
        scope.step();
        QVERIFY(dlg.isVisible());
        // Another window (a message box) still takes input.
        QLineEdit other;
        other.show();
        QTest::keyClicks(&other, "x");
        QCOMPARE(other.text(), QString("x"));
    }
    QVERIFY(!panel->busy());
    // Flushes queued events after the scope ends, so any click or key held during the busy period
    // would show up now in clicks or the box text.
    QCoreApplication::processEvents();
    QCOMPARE(clicks, 0);
    QCOMPARE(box->text(), QString());
    // Once the panel is no longer busy, the same button takes clicks again.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks, 1);
}

// QTEST_MAIN creates the application object and runs every private slot, calling init before each.
// The moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestGridSearchPanel)
#include "tst_gridsearchpanel.moc"
