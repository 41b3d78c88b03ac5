/*
 * Tests the coding-table helpers: the value normalizers, the character-code lookups, and the
 * routines that fill combo boxes and list widgets from ZELtbCoding rows or from any query. Each
 * database test builds a TestEnv and rewrites the rows it needs, through setList or through SQL on
 * a short-lived Connection. It then calls the helper and compares item texts, item data, the
 * current index and currentIndexChanged counts. Messages the helpers raise are collected in
 * seams.boxes and checked by text, style and title; a test that expects silence asserts the list
 * stays empty. The popup tests open real windows under the Fusion and Windows styles and measure
 * the open view.
 */
#include "CodingHelpers.h"
#include "Db.h"
#include "State.h"
#include "TestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QListWidget>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>

using namespace core;

using platform::Connection;

namespace {

// Texts as the user sees them.
const QString kEmptyListBefore = QStringLiteral(" اطلاعات پايه مربوط به ");
// kEmptyListBefore and kEmptyListAfter bracket the list code, so an empty list "14" is expected as
// kEmptyListBefore + "14" + kEmptyListAfter.
const QString kEmptyListAfter = QStringLiteral(" خالي ميباشد ");
// The exact text CodingDescription is expected to return for any code not found in the given list.
const QString kInvalidCode = QStringLiteral("کد نامعتبر");
const QString kEmptyTable = QStringLiteral(" جدول اطلاعات پايه خالي ميباشد ");
// PayerCount's message is expected as kNoPayer1 and kNoPayer2 joined by a single "\r".
const QString kNoPayer1 = QStringLiteral(
    ".کاربر گرامي جهت استفاده از برنامه  و فعال شدن تمامي قسمت هاي آن، تعريف پرداخت کننده حقوق "
    "الزامي ميباشد.جهت تعريف پرداخت کننده حقوق لطفا دکمه (تعريف پرداخت کننده حقوق را کليک نماييد)");
const QString kNoPayer2 =
    QStringLiteral("توجه : درصورتيکه فقط جهت کنترل صحت اطلاعات موجود در فايلهاي متني از سيستم "
                   "استفاده مينماييد ، نيازي به تعريف پرداخت کننده حقوق نميباشد.جهت کنترل ساختار و "
                   "مشاهده محتوي فايلهاي الکترونيکي که از بانک اطلاعاتي قبلي خود استخراج گرديده "
                   "است،دکمه (کنترل و نمايش محتواي فايلهاي الکترونيکي) را کليک نماييد");
// Expected titles: kNote goes with style 0x90010 for an empty list or table, and kWarning goes
// with style 0x90040 for the no-payer message.
const QString kNote = QStringLiteral(" تــوجه  ");
const QString kWarning = QStringLiteral(" اخطار  ");

// A narrow drop-down in a right-to-left window, drawn by the named style
// (null when the style does not exist).
QComboBox *narrowCombo(QWidget &window, const QString &style, std::unique_ptr<QStyle> &drawn)
{
    // The direction is set on the window before the combo is created, so the combo, as a child,
    // takes right-to-left layout from it.
    window.setLayoutDirection(Qt::RightToLeft);
    // QStyleFactory::create returns null for an unknown name. The caller's unique_ptr owns the
    // style, because setStyle does not take ownership.
    drawn.reset(QStyleFactory::create(style));
    if (!drawn)
        return nullptr;
    window.setStyle(drawn.get());
    auto *combo = new QComboBox(&window);
    // Setting the window's style does not reach its child widgets, so the combo and its popup get
    // the style directly.
    combo->setStyle(drawn.get());
    // 90 pixels is far narrower than the long descriptions, so the popup tests pass only if the
    // popup grows wider than the combo.
    combo->setFixedWidth(90);
    return combo;
}

// Replaces a list's entries with codes given as text.
void setList(const QString &list, const QStringList &codes, const QString &title = "T")
{
    // Each call opens its own Connection on gConnStr, so a test that redirects gConnStr also
    // redirects this helper.
    Connection c(gConnStr);
    // Deleting first makes the list hold exactly the given codes, and an empty codes list leaves
    // it with no rows. Every row gets MDesc title and SDesc "d" + code, so code "10" displays as
    // "d10".
    c.exec("DELETE FROM ZELtbCoding WHERE MCode = ?", {list});
    for (const QString &code : codes)
        c.exec("INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES (?, ?, ?, ?)",
               {list, title, code, "d" + code});
}

// Reads each item's text for DisplayRole, and for any other role reads that role's data converted
// to text, so Int data 10 reads as "10".
QStringList items(const QComboBox &combo, int role)
{
    QStringList out;
    for (int i = 0; i < combo.count(); ++i)
        out << (role == Qt::DisplayRole ? combo.itemText(i) : combo.itemData(i, role).toString());
    return out;
}

// Prefixes each string: numbered({"1", "2"}, "d") gives {"d1", "d2"}, which matches the
// descriptions setList writes.
QStringList numbered(const QStringList &numbers, const QString &prefix = QString())
{
    QStringList out;
    for (const QString &n : numbers)
        out << prefix + n;
    return out;
}

// Codes 0 to 17 sorted as text: "10" to "17" come before "2" because the character '1' sorts
// before '2'.
const QStringList kTextOrder = {"0",  "1", "10", "11", "12", "13", "14", "15", "16",
                                "17", "2", "3",  "4",  "5",  "6",  "7",  "8",  "9"};
// The same codes in numeric order, which is also the order setList inserts them in.
const QStringList kNumericOrder = {"0", "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",
                                   "9", "10", "11", "12", "13", "14", "15", "16", "17"};

} // namespace

class tst_codinghelpers : public QObject
{
    Q_OBJECT

private slots:
    // Only null, empty and all-blank values become "0". Any other value comes back as its text
    // unchanged, blanks included, so " 12 " stays " 12 ".
    void nullOrBlankToZero_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");
        QTest::addRow("Null") << QVariant() << "0";
        QTest::addRow("null text") << QVariant(QString()) << "0";
        QTest::addRow("empty") << QVariant(QString("")) << "0";
        QTest::addRow("blanks") << QVariant(QString("   ")) << "0";
        QTest::addRow("blanks around stay") << QVariant(QString(" 12 ")) << " 12 ";
        QTest::addRow("zero") << QVariant(QString("0")) << "0";
        // A qint64 of 230000 is expected as its decimal text, not as a blank-or-null case.
        QTest::addRow("whole sum") << QVariant::fromValue<qint64>(230000) << "230000";
        QTest::addRow("letters") << QVariant(QString("abc")) << "abc";
    }
    void nullOrBlankToZero()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        QCOMPARE(NullOrBlankToZero(value), expected);
    }

    // Only spaces are trimmed: a leading tab survives, inner runs of spaces stay, and null gives
    // an empty string.
    void trimOrEmpty_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");
        QTest::addRow("Null") << QVariant() << "";
        QTest::addRow("blanks around") << QVariant(QString(" 12 ")) << "12";
        QTest::addRow("blanks only") << QVariant(QString("   ")) << "";
        QTest::addRow("inner blanks stay") << QVariant(QString(" a  b ")) << "a  b";
        QTest::addRow("tab is not a blank") << QVariant(QString("\t12")) << "\t12";
        // A non-text value such as the int 7 is expected as its text form.
        QTest::addRow("number") << QVariant(7) << "7";
    }
    void trimOrEmpty()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        QCOMPARE(TrimOrEmpty(value), expected);
    }

    // Text that reads as a negative number becomes "0", even after a leading blank. Everything
    // else comes back unchanged, including non-numbers, empty text and a 23-digit number beyond
    // the 64-bit range.
    void negativeToZero_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addRow("-5") << "-5"
                            << "0";
        QTest::addRow("-0.5") << "-0.5"
                              << "0";
        QTest::addRow("blank before sign") << " -3"
                                           << "0";
        QTest::addRow("0") << "0"
                           << "0";
        QTest::addRow("12") << "12"
                            << "12";
        QTest::addRow("abc") << "abc"
                             << "abc";
        QTest::addRow("empty") << ""
                               << "";
        QTest::addRow("huge negative") << "-99999999999999999999999"
                                       << "0";
        QTest::addRow("huge positive") << "99999999999999999999999"
                                       << "99999999999999999999999";
        // Only the leading numeric part decides the sign, so "-7abc" still counts as negative.
        QTest::addRow("number then letters") << "-7abc"
                                             << "0";
    }
    void negativeToZero()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(NegativeToZero(text), expected);
    }

    // FirstDigitCode gives the code of the first character 0 to 9, and FirstNonDigitCode gives the
    // code of the first other character. Both return decimal text, or "-1" when no such character
    // exists. In "AB3" these are '3' (51) and 'A' (65).
    void digitCodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("firstDigit");
        QTest::addColumn<QString>("firstNonDigit");
        QTest::addRow("AB3") << "AB3"
                             << "51"
                             << "65";
        QTest::addRow("ABC") << "ABC"
                             << "-1"
                             << "65";
        QTest::addRow("12A") << "12A"
                             << "49"
                             << "65";
        QTest::addRow("123") << "123"
                             << "49"
                             << "-1";
        QTest::addRow("empty") << ""
                               << "-1"
                               << "-1";
        QTest::addRow("0 first") << "x0"
                                 << "48"
                                 << "120";
        QTest::addRow("blank") << "12 "
                               << "49"
                               << "32";
        // A non-ASCII letter is expected as a single-byte code-page value, so alef reads as 199
        // rather than its Unicode value.
        QTest::addRow("alef, code page value") << QString("12") + QChar(0x0627) << "49"
                                               << "199";
        // The extended Arabic-Indic digit one does not count as a digit, so the first digit found
        // is '5' (53), and the first character itself is expected as 63.
        QTest::addRow("Persian digits are no digits") << QString(QChar(0x06F1)) + "5"
                                                      << "53"
                                                      << "63";
    }
    void digitCodes()
    {
        QFETCH(QString, text);
        QFETCH(QString, firstDigit);
        QFETCH(QString, firstNonDigit);
        QCOMPARE(FirstDigitCode(text), firstDigit);
        QCOMPARE(FirstNonDigitCode(text), firstNonDigit);
    }

    // Bank codes 0 to 17: text order in the plain list, numeric in the bound one.
    void listOrders()
    {
        TestEnv env;
        Seams seams;
        // Codes are inserted in numeric order, so any other order in a filled control must come
        // from the helper itself.
        setList("8", kNumericOrder);

        QComboBox plain;
        FillCodingComboBox("8", &plain);
        QCOMPARE(items(plain, Qt::DisplayRole), numbered(kTextOrder, "d"));
        // In text order, index 2 is code "10", and the plain fill stores it as an Int rather than
        // as text.
        QCOMPARE(plain.itemData(2).typeId(), QMetaType::Int);
        QCOMPARE(plain.itemData(2).toInt(), 10);

        // The same plain helper also accepts a QListWidget: 18 items, each with its code as an int
        // under Qt::UserRole.
        QListWidget list;
        FillCodingComboBox("8", &list);
        QCOMPARE(list.count(), 18);
        QCOMPARE(list.item(2)->text(), QString("d10"));
        QCOMPARE(list.item(2)->data(Qt::UserRole).toInt(), 10);

        QComboBox bound;
        // The bound fill returns true when rows exist, orders them numerically, stores each code
        // as text under UserRole and selects nothing, so currentIndex is -1.
        QVERIFY(FillCodingCombo("8", &bound));
        QCOMPARE(items(bound, Qt::DisplayRole), numbered(kNumericOrder, "d"));
        QCOMPARE(items(bound, Qt::UserRole), kNumericOrder);
        QCOMPARE(bound.currentIndex(), -1);

        QStringList descending = kNumericOrder;
        std::reverse(descending.begin(), descending.end());
        // Passing true as the third argument refills the same combo in descending order, from 17
        // down to 0.
        QVERIFY(FillCodingCombo("8", &bound, true));
        QCOMPARE(items(bound, Qt::UserRole), descending);
        // No fill of a non-empty list is expected to raise a message.
        QVERIFY(seams.boxes.isEmpty());
    }

    // A refill empties the plain list first; a code that is no whole number fails.
    void plainListErrors()
    {
        TestEnv env;
        Seams seams;
        QComboBox plain;
        // A stale entry shows whether the fill clears the combo before it reads any rows.
        plain.addItem("old", 1);

        // With no rows, the plain fill leaves the combo empty and raises no message, unlike
        // FillCodingCombo.
        setList("8", {});
        FillCodingComboBox("8", &plain);
        QCOMPARE(plain.count(), 0);
        QCOMPARE(plain.currentText(), QString());

        // Code "A1" cannot become an int item, so the fill is expected to throw
        // platform::Exception number 13. The combo should then hold nothing, not even item "1".
        setList("8", {"1", "A1"});
        try {
            FillCodingComboBox("8", &plain);
            QFAIL("a code of letters was accepted");
        } catch (const platform::Exception &e) {
            QCOMPARE(e.number(), qint64(13));
        }
        QCOMPARE(plain.count(), 0);
        QVERIFY(seams.boxes.isEmpty());
    }

    // A refill lists the entries with nothing chosen; losing the choice is a change.
    void refillChoosesNothing()
    {
        TestEnv env;
        Seams seams;
        // Fills list 15 in descending order and selects code "2". The spy starts afterwards, so it
        // counts only the refill's signals.
        setList("15", {"1", "2", "3"});
        QComboBox combo;
        QVERIFY(FillCodingCombo("15", &combo, true));
        QVERIFY(SetBoundValue(&combo, "2"));
        QSignalSpy changed(&combo, &QComboBox::currentIndexChanged);

        // Adding code "4" and refilling drops the selection: currentIndex becomes -1, BoundValue
        // becomes empty, and exactly one currentIndexChanged fires.
        setList("15", {"1", "2", "3", "4"});
        QVERIFY(FillCodingCombo("15", &combo, true));
        QCOMPARE(items(combo, Qt::UserRole), QStringList({"4", "3", "2", "1"}));
        QCOMPARE(combo.currentIndex(), -1);
        QCOMPARE(BoundValue(&combo), QString());
        QCOMPARE(changed.size(), 1);

        // With nothing chosen before, the refill is no change.
        changed.clear();
        // A refill when nothing was selected keeps currentIndex at -1, so no signal fires.
        QVERIFY(FillCodingCombo("15", &combo, true));
        QCOMPARE(changed.size(), 0);
        // SetBoundValue finds the item whose UserRole code is "4" and selects it, which shows its
        // description "d4".
        QVERIFY(SetBoundValue(&combo, "4"));
        QCOMPARE(combo.currentText(), QString("d4"));
    }

    // A narrow drop-down still shows its longest description whole when it
    // opens, whichever style draws the popup and whichever helper filled it.
    void popupShowsLongestEntryWhole_data()
    {
        // Each style is paired with both fill helpers, which gives four rows.
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("plain");
        for (const char *style : {"Fusion", "Windows"}) {
            QTest::addRow("%s, bound", style) << QString::fromLatin1(style) << false;
            QTest::addRow("%s, plain", style) << QString::fromLatin1(style) << true;
        }
    }
    void popupShowsLongestEntryWhole()
    {
        QFETCH(QString, style);
        QFETCH(bool, plain);
        TestEnv env;
        Seams seams;
        const ProgramFont font;
        // This description is much wider than the 90-pixel combo. The second entry is short, so
        // the popup width depends on this one.
        const QString longest = QStringLiteral("شاغلين در مناطق کمتر توسعه يافته 50 درصد معافيت");
        {
            Connection c(gConnStr);
            // Rows are inserted by column position: MCode '13', MDesc 'T', SCode, then SDesc.
            c.exec("DELETE FROM ZELtbCoding WHERE MCode = '13'");
            c.exec("INSERT INTO ZELtbCoding VALUES ('13', 'T', '1', ?)", {longest});
            c.exec("INSERT INTO ZELtbCoding VALUES ('13', 'T', '2', ?)", {QStringLiteral("ساير")});
        }
        QWidget window;
        std::unique_ptr<QStyle> drawn;
        QComboBox *combo = narrowCombo(window, style, drawn);
        QVERIFY(combo);
        // The plain flag picks FillCodingComboBox; otherwise the bound FillCodingCombo runs, and
        // it must report that it found rows.
        if (plain)
            FillCodingComboBox("13", combo);
        else
            QVERIFY(FillCodingCombo("13", combo));
        // The window is shown and exposed first, so the popup opens over a real on-screen combo.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        combo->showPopup();
        // Pending events are processed so the popup's geometry is settled before it is measured.
        QApplication::processEvents();
        QAbstractItemView *view = combo->view();
        QVERIFY(view->isVisible());
        // The viewport width must be at least the pixel advance of the longest text in the view's
        // font. The popup is closed before the check, so a failing row leaves no popup open.
        const int needed = QFontMetrics(view->font()).horizontalAdvance(longest);
        const int shown = view->viewport()->width();
        combo->hidePopup();
        QVERIFY2(shown >= needed, qPrintable(QStringLiteral("%1 < %2").arg(shown).arg(needed)));
    }

    // A long list (a month's employees) is as wide as its widest entry too,
    // however its popup opens, and after a refill with another widest entry.
    void longListPopupShowsLongestEntryWhole_data()
    {
        // Every style is tried with four ways of opening: a mouse click, F4, Alt+Down and a direct
        // showPopup call, which gives eight rows.
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("opening");
        for (const char *style : {"Fusion", "Windows"})
            for (const char *opening : {"click", "F4", "Alt+Down", "program"})
                QTest::addRow("%s, %s", style, opening)
                    << QString::fromLatin1(style) << QString::fromLatin1(opening);
    }
    void longListPopupShowsLongestEntryWhole()
    {
        QFETCH(QString, style);
        QFETCH(QString, opening);
        TestEnv env;
        const ProgramFont font;
        QWidget window;
        std::unique_ptr<QStyle> drawn;
        QComboBox *combo = narrowCombo(window, style, drawn);
        QVERIFY(combo);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Builds 2000 rows of FN and MelliCode with the given text at position at, using one
        // single-row SELECT per name. BindRows then binds them with FN as the shown text and
        // MelliCode as the value.
        auto fill = [&](const QString &longest, int at) {
            Connection c(gConnStr);
            QStringList names;
            for (int i = 0; i < 2000; ++i)
                names << (i == at ? longest : QStringLiteral("علي %1").arg(i));
            QString sql = QStringLiteral("SELECT ? AS FN, ? AS MelliCode");
            // The first SELECT seeds rows, and the other 1999 results are appended to it in order.
            QVariantList params{names.first(), QStringLiteral("0")};
            platform::Rows rows = c.select(sql, params);
            for (int i = 1; i < names.size(); ++i)
                rows += c.select(sql, {names.at(i), QString::number(i)});
            BindRows(combo, rows, QStringLiteral("FN"), QStringLiteral("MelliCode"), false);
        };
        // Opens the popup in the chosen way and returns the viewport width minus the longest
        // text's advance. It returns -1000000 when the popup did not open, so a popup that stays
        // closed fails the check.
        auto shownWidth = [&](const QString &longest) {
            // The combo is focused first, so the F4 and Alt+Down key clicks reach a focused combo.
            combo->setFocus();
            if (opening == QLatin1String("click"))
                QTest::mouseClick(combo, Qt::LeftButton);
            else if (opening == QLatin1String("F4"))
                QTest::keyClick(combo, Qt::Key_F4);
            else if (opening == QLatin1String("Alt+Down"))
                QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
            else
                combo->showPopup();
            QApplication::processEvents();
            QAbstractItemView *view = combo->view();
            const bool open = view->isVisible();
            const int needed = QFontMetrics(view->font()).horizontalAdvance(longest);
            const int shown = view->viewport()->width();
            combo->hidePopup();
            // Events are processed after hiding, so the next opening starts from a fully closed
            // popup.
            QApplication::processEvents();
            return open ? shown - needed : -1000000;
        };
        const QString first =
            QStringLiteral("شاغلين در مناطق کمتر توسعه يافته 50 درصد معافيت (0000000001)");
        // The widest entry sits at row 1200, far from the top of the 2000 rows.
        fill(first, 1200);
        const int spare1 = shownWidth(first);
        QVERIFY2(spare1 >= 0, qPrintable(QString::number(spare1)));
        // The refill puts a still longer entry at row 700, so the popup must take its width from
        // the new contents, not from the first fill.
        const QString second = first + QStringLiteral(" و ساير معافيت ها");
        fill(second, 700);
        const int spare2 = shownWidth(second);
        QVERIFY2(spare2 >= 0, qPrintable(QString::number(spare2)));
    }

    void emptyBoundList()
    {
        TestEnv env;
        Seams seams;
        // List 14 is emptied, so the bound fill has no rows to show.
        setList("14", {});
        QComboBox combo;
        // A selected item shows whether the failed fill leaves the combo as it was.
        combo.addItem("kept", "9");
        combo.setCurrentIndex(0);
        // FillCodingCombo returns false and raises one message naming list "14", with style
        // 0x90010 and title kNote. The combo keeps its item, and BoundValue stays "9".
        QVERIFY(!FillCodingCombo("14", &combo));
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].text, kEmptyListBefore + "14" + kEmptyListAfter);
        QCOMPARE(seams.boxes[0].style, 0x90010);
        QCOMPARE(seams.boxes[0].title, kNote);
        QCOMPARE(combo.count(), 1);
        QCOMPARE(BoundValue(&combo), QString("9"));
    }

    void codingDescription_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        // List 4 holds "01" and "02", and list 5 holds "1". A code must match both the list and
        // the exact text, so "1" is not found in list 4 and "01" is not found in list 5.
        QTest::addRow("found") << "4"
                               << "01"
                               << "d01";
        QTest::addRow("01 is not 1") << "4"
                                     << "1" << kInvalidCode;
        QTest::addRow("other list") << "5"
                                    << "01" << kInvalidCode;
        QTest::addRow("letters") << "4"
                                 << "ab" << kInvalidCode;
        // A code containing quotes is matched as plain text, finds no row and gives kInvalidCode.
        QTest::addRow("quote in the code") << "4"
                                           << "0' OR '1'='1" << kInvalidCode;
    }
    void codingDescription()
    {
        QFETCH(QString, list);
        QFETCH(QString, code);
        QFETCH(QString, expected);
        TestEnv env;
        setList("4", {"01", "02"});
        setList("5", {"1"});
        QCOMPARE(CodingDescription(list, code), expected);
    }

    // An empty or blank code reads nothing: even a missing database is not touched.
    void codingDescriptionReadsNothingForBlank()
    {
        TestEnv env;
        // gConnStr points at a file that does not exist, so any database access throws. The two
        // blank codes return an empty string without throwing, while "01" throws.
        gConnStr = env.folder() + "/missing.mdb";
        QCOMPARE(CodingDescription("4", ""), QString());
        QCOMPARE(CodingDescription("4", "   "), QString());
        QVERIFY_THROWS_EXCEPTION(platform::Exception, CodingDescription("4", "01"));
    }

    void bindDataCombo()
    {
        TestEnv env;
        Seams seams;
        setList("4", {"01", "02", "03"});
        QComboBox combo;
        QSignalSpy changed(&combo, &QComboBox::currentIndexChanged);

        // The query leaves out one code and sorts in descending order. Its two parameters bind in
        // order to MCode and SCode.
        const QString sql = "SELECT SCode, SDesc FROM ZELtbCoding WHERE MCode = ? AND SCode <> ? "
                            "ORDER BY SCode DESC";
        // With true as the last argument, the first row "03" is selected, which fires exactly one
        // currentIndexChanged.
        QVERIFY(BindDataCombo(sql, {"4", "02"}, &combo, "SDesc", "SCode", true));
        QCOMPARE(items(combo, Qt::DisplayRole), QStringList({"d03", "d01"}));
        QCOMPARE(BoundValue(&combo), QString("03"));
        QCOMPARE(combo.currentText(), QString("d03"));
        QCOMPARE(changed.size(), 1);

        // A refill keeps the choice that is still listed, without a change.
        QVERIFY(SetBoundValue(&combo, "01"));
        changed.clear();
        // The refill with "03" left out keeps "01" selected because "01" is still listed, and it
        // fires no signal.
        QVERIFY(BindDataCombo(sql, {"4", "03"}, &combo, "SDesc", "SCode", false));
        QCOMPARE(items(combo, Qt::UserRole), QStringList({"02", "01"}));
        QCOMPARE(BoundValue(&combo), QString("01"));
        QCOMPARE(changed.size(), 0);

        // No row: nothing happens.
        QVERIFY(!BindDataCombo(sql, {"77", ""}, &combo, "SDesc", "SCode", true));
        // After the fill that matched no row, the combo keeps its two items and the "01"
        // selection, and no message is recorded.
        QCOMPARE(combo.count(), 2);
        QCOMPARE(BoundValue(&combo), QString("01"));
        QVERIFY(seams.boxes.isEmpty());

        // A code that is not in the combo makes SetBoundValue return false and clears the
        // selection.
        QVERIFY(!SetBoundValue(&combo, "09"));
        QCOMPARE(combo.currentIndex(), -1);
        QCOMPARE(BoundValue(&combo), QString());
    }

    void codingTableList()
    {
        TestEnv env;
        Seams seams;
        {
            Connection c(gConnStr);
            // Every list is deleted, so only the rows written below exist.
            c.exec("DELETE FROM ZELtbCoding");
        }
        setList("10", {"1"}, "ten");
        setList("2", {"1"}, "two");
        setList("8", {"1"}, "bank");
        {
            Connection c(gConnStr);
            // A second row in list 8 has a different MDesc, so list 8 is expected twice, once for
            // each of its two MDesc values.
            c.exec("INSERT INTO ZELtbCoding VALUES ('8', 'bank list', '2', 'x')");
        }
        QComboBox combo;
        QVERIFY(FillCodingTableList(&combo));
        // Entries are ordered by list code as a number, so "10" comes after "8". The shown text is
        // the MDesc value.
        QCOMPARE(items(combo, Qt::UserRole), QStringList({"2", "8", "8", "10"}));
        QCOMPARE(items(combo, Qt::DisplayRole).first(), QString("two"));
        QCOMPARE(items(combo, Qt::DisplayRole).last(), QString("ten"));
        QVERIFY(seams.boxes.isEmpty());

        {
            Connection c(gConnStr);
            c.exec("DELETE FROM ZELtbCoding");
        }
        // With the table empty, the fill returns false, keeps the previous four items and raises
        // kEmptyTable once.
        QVERIFY(!FillCodingTableList(&combo));
        QCOMPARE(combo.count(), 4);
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].text, kEmptyTable);
        QCOMPARE(seams.boxes[0].style, 0x90010);
        QCOMPARE(seams.boxes[0].title, kNote);
    }

    void recordExists_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("params");
        QTest::addColumn<bool>("expected");
        // RecordExists runs the query with bound parameters and answers whether it returns at
        // least one row.
        QTest::addRow("row") << "SELECT * FROM ZELtbCoding WHERE MCode = ? AND SCode = ?"
                             << QVariantList{"4", "02"} << true;
        QTest::addRow("no row") << "SELECT * FROM ZELtbCoding WHERE MCode = ? AND SCode = ?"
                                << QVariantList{"4", "2"} << false;
        // The quoted text is a single bound value for MCode, so it matches no row.
        QTest::addRow("quote as a value")
            << "SELECT * FROM ZELtbCoding WHERE MCode = ?" << QVariantList{"4' OR '1'='1"} << false;
        // A trailing semicolon is accepted, and a result of many rows still counts as true.
        QTest::addRow("many rows, semicolon")
            << "SELECT * FROM ZELtbCoding;" << QVariantList{} << true;
        QTest::addRow("empty table")
            << "SELECT * FROM ZELtbKholList WHERE TFN = ?" << QVariantList{"1"} << false;
    }
    void recordExists()
    {
        QFETCH(QString, sql);
        QFETCH(QVariantList, params);
        QFETCH(bool, expected);
        TestEnv env;
        setList("4", {"01", "02"});
        QCOMPARE(RecordExists(sql, params), expected);
    }

    // Database errors reach the caller: an unknown column arrives as platform::Exception numbered
    // kErrNoSuchColumn.
    void recordExistsPassesErrors()
    {
        TestEnv env;
        try {
            RecordExists("SELECT Nope FROM ZELtbCoding");
            QFAIL("no error");
        } catch (const platform::Exception &e) {
            QCOMPARE(e.number(), platform::kErrNoSuchColumn);
        }
    }

    void payerCount()
    {
        TestEnv env;
        Seams seams;
        {
            Connection c(gConnStr);
            // With ZELtbKarfarma empty, PayerCount returns 0 and raises the no-payer message with
            // style 0x90040 and title kWarning.
            c.exec("DELETE FROM ZELtbKarfarma");
        }
        QCOMPARE(PayerCount(), 0);
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].text, kNoPayer1 + "\r" + kNoPayer2);
        QCOMPARE(seams.boxes[0].style, 0x90040);
        QCOMPARE(seams.boxes[0].title, kWarning);

        // clear() drops the recorded message, so the second half checks only its own messages.
        seams.clear();
        {
            Connection c(gConnStr);
            // Two rows that share the same first argument are still expected to count as two.
            addPayerRow(c, "111111111111", "1");
            addPayerRow(c, "111111111111", "2");
        }
        QCOMPARE(PayerCount(), 2);
        QVERIFY(seams.boxes.isEmpty());
    }

    void missingDatabase()
    {
        TestEnv env;
        Seams seams;
        // Points gConnStr at a file that does not exist: both helpers throw, the file is not
        // created, and no message is raised.
        gConnStr = env.folder() + "/missing.mdb";
        QComboBox combo;
        QVERIFY_THROWS_EXCEPTION(platform::Exception, FillCodingCombo("4", &combo));
        QVERIFY_THROWS_EXCEPTION(platform::Exception, PayerCount());
        QVERIFY(!QFile::exists(gConnStr));
        QVERIFY(seams.boxes.isEmpty());
    }
};

QTEST_MAIN(tst_codinghelpers)
#include "tst_codinghelpers.moc"
