/*
 * Checks report text search and page history. ReportSearchFold normalizes text so Persian, Arabic
 * and Latin forms of letters and digits compare equal, and ReportTextMatches tests one text
 * against a search. ReportMatches lists every hit in a laid-out ReportDocument, and
 * FindReportMatch steps to the next or previous hit, wrapping round the report. PageHistory is
 * driven by scripted visit, back and forward steps. The search tests share one 100-row document
 * laid out 49 rows to a page, so every expected page and row below follows from that split.
 */
#include "PageHistory.h"
#include "Report.h"
#include "ReportSearch.h"

#include <QTest>

using namespace platform;

namespace {

// A list of employees, 49 to an A4 page: a row number, a name with its number
// in Latin digits, a rule and a barcode under it; a check box with its caption
// after the last.
ReportDefinition listReport()
{
    ReportDefinition d;
    ReportSection &ph = d.section(ReportSectionKind::PageHeader);
    ph.height = 400;
    // The tests below expect this label to be item 0 of every page, since header matches are
    // spotted as "1.0", "2.0" and "3.0".
    ph.items = {{ReportItemKind::Label, "head", QRectF(1000, 0, 4000, 300), "نام كارمند"},
                {ReportItemKind::PageNumber, "page", QRectF(0, 0, 800, 300)}};
    ReportSection &det = d.section(ReportSectionKind::Detail);
    det.height = 300;
    // Of each row's items, only the row number and the name are matched. The line's text and the
    // barcode's field never are, so 100 rows add exactly 100 hits for the shared word.
    det.items = {{ReportItemKind::RowNumber, "radif", QRectF(6000, 0, 600, 300)},
                 {ReportItemKind::Field, "name", QRectF(2000, 0, 4000, 300), {}, "Name"},
                 {ReportItemKind::Line, "rule", QRectF(0, 300, 10000, 0), "کارمند"},
                 {ReportItemKind::Barcode, "code", QRectF(0, 0, 1000, 300), {}, "Name"}};
    // The report footer appears only on the last page, so its caption is found once, on page 3.
    d.section(ReportSectionKind::ReportFooter).height = 300;
    d.section(ReportSectionKind::ReportFooter).items = {
        {ReportItemKind::CheckBox, "done", QRectF(0, 0, 3000, 300), "پايان ليست", "Done"}};
    return d;
}

ReportDocument document(int rows)
{
    QList<ReportRow> data;
    // Rows are numbered from 1, so each name carries its own row number, and the searches by row
    // below rely on that.
    for (int i = 1; i <= rows; ++i)
        data.append({{"Name", QStringLiteral("کارمند %1").arg(i)}});
    return ReportDocument(listReport(), ReportRowsData(data));
}

// "page.item" of each match, for comparing lists in one line.
QStringList spots(const QList<ReportMatch> &matches)
{
    QStringList out;
    for (const ReportMatch &m : matches)
        out << QStringLiteral("%1.%2").arg(m.page).arg(m.item);
    return out;
}

// The page and the item's text of a match.
QString shown(const ReportDocument &doc, const ReportMatch &m)
{
    // An invalid match prints as none, so a failed search shows up in the compared text instead of
    // reaching doc.page with a bad index.
    if (!m.isValid())
        return QStringLiteral("none");
    return QStringLiteral("%1:%2").arg(m.page).arg(
        ReportItemShownText(doc.page(m.page).at(m.item)));
}

} // namespace

class tst_reportsearch : public QObject
{
    Q_OBJECT

private slots:
    // Where a dropped character sits between two blanks, a single blank is expected, so dropping
    // must come before, or together with, collapsing blank runs.
    void fold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::addRow("Persian digits") << QStringLiteral("۱۴۰۳/۰۲/۱۵") << "1403/02/15";
        QTest::addRow("Arabic-Indic digits") << QStringLiteral("١٢٣٤٥٦٧٨٩٠") << "1234567890";
        QTest::addRow("Arabic yeh") << QStringLiteral("علي") << QStringLiteral("علی");
        QTest::addRow("alef maksura") << QStringLiteral("مصطفى") << QStringLiteral("مصطفی");
        QTest::addRow("Persian yeh kept") << QStringLiteral("علی") << QStringLiteral("علی");
        QTest::addRow("Arabic kaf") << QStringLiteral("كد ملي") << QStringLiteral("کد ملی");
        QTest::addRow("keheh kept") << QStringLiteral("کد") << QStringLiteral("کد");
        QTest::addRow("tatweel") << QStringLiteral("مــاه  جاري") << QStringLiteral("ماه جاری");
        QTest::addRow("runs of blanks")
            << QStringLiteral("سازمان  \t کوبارس") << QStringLiteral("سازمان کوبارس");
        QTest::addRow("zero-width non-joiner")
            << QStringLiteral("مي\u200Cشود") << QStringLiteral("میشود");
        QTest::addRow("direction isolates")
            << QStringLiteral("\u2066/home/a\u2069") << QStringLiteral("/home/a");
        QTest::addRow("harakat") << QStringLiteral("مُحَمَّد") << QStringLiteral("محمد");
        QTest::addRow("zero-width non-joiner between blanks")
            << QStringLiteral("علي \u200C رضا") << QStringLiteral("علی رضا");
        QTest::addRow("tatweel and direction mark between blanks")
            << QStringLiteral("علي \u0640\u200F  رضا") << QStringLiteral("علی رضا");
        QTest::addRow("Latin case") << QStringLiteral("TFN Velmar") << QStringLiteral("tfn velmar");
        // Commas are kept, so grouping separators in amounts stay in place.
        QTest::addRow("amount") << QStringLiteral("1,000,007") << QStringLiteral("1,000,007");
    }
    void fold()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(ReportSearchFold(text), folded);
    }

    // Both the text and the search are folded, so either form of a letter or digit finds the
    // other; a search that folds to nothing matches nothing.
    void matches_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("searched");
        QTest::addColumn<bool>("match");
        QTest::addRow("Persian yeh and keheh find Arabic forms")
            << QStringLiteral("كد ملي") << QStringLiteral("کد ملی") << true;
        QTest::addRow("Arabic forms find Persian ones")
            << QStringLiteral("کد ملی") << QStringLiteral("كد ملي") << true;
        QTest::addRow("Persian digits find Latin ones")
            << QStringLiteral("1,000,007") << QStringLiteral("۱,۰۰۰,۰۰۷") << true;
        QTest::addRow("Latin digits find Persian ones")
            << QStringLiteral("صفحه ۱۲") << QStringLiteral("12") << true;
        // Even after folding, the search is not a substring of the text, so it gives false.
        QTest::addRow("part of a word")
            << QStringLiteral("نام خانوادگي") << QStringLiteral("خانواده") << false;
        QTest::addRow("inside a text")
            << QStringLiteral("جمع کل ماليات متعلقه") << QStringLiteral("ماليات") << true;
        QTest::addRow("a dropped mark between two blanks")
            << QStringLiteral("علي \u200c رضا") << QStringLiteral("علي رضا") << true;
        // The search's outer blanks are dropped, and its inner blank meets the text's double blank
        // once the tatweel is removed and the blanks collapse.
        QTest::addRow("blanks around the search")
            << QStringLiteral("مــاه  جاري") << QStringLiteral(" ماه جاري ") << true;
        QTest::addRow("empty search") << QStringLiteral("نام") << QString() << false;
        QTest::addRow("blank search")
            << QStringLiteral("نام خانوادگي") << QStringLiteral("  ") << false;
        QTest::addRow("another digit") << QStringLiteral("1403") << QStringLiteral("۱۴۰۴") << false;
    }
    void matches()
    {
        QFETCH(QString, text);
        QFETCH(QString, searched);
        QFETCH(bool, match);
        QCOMPARE(ReportTextMatches(text, searched), match);
    }

    // In page order, and in each page in the order of its items; a check box by
    // its caption; lines and barcodes have no text to find.
    void matchesInOrder()
    {
        // 100 rows at 49 to a page give page 1 (rows 1 to 49), page 2 (rows 50 to 98) and page 3
        // (rows 99 and 100).
        const ReportDocument doc = document(100);
        QCOMPARE(doc.pageCount(), 3);
        // The search uses the Arabic kaf and a Persian digit. As a substring it hits row 5 and
        // rows 50 to 59, but not 15 or 25, whose digit 5 does not follow the blank.
        QList<ReportMatch> found = ReportMatches(doc, QStringLiteral("كارمند ۵"));
        QStringList texts;
        for (const ReportMatch &m : found)
            texts << shown(doc, m);
        QCOMPARE(texts, (QStringList{"1:کارمند 5", "2:کارمند 50", "2:کارمند 51", "2:کارمند 52",
                                     "2:کارمند 53", "2:کارمند 54", "2:کارمند 55", "2:کارمند 56",
                                     "2:کارمند 57", "2:کارمند 58", "2:کارمند 59"}));
        // The page header's caption on every page, before the rows.
        found = ReportMatches(doc, QStringLiteral("نام کارمند"));
        QCOMPARE(spots(found), (QStringList{"1.0", "2.0", "3.0"}));
        // Names and headers; not the lines' or the barcodes' texts.
        QCOMPARE(ReportMatches(doc, QStringLiteral("کارمند")).size(), 100 + 3);
        QCOMPARE(spots(ReportMatches(doc, QStringLiteral("پايان"))).size(), 1);
        // Searched with the Persian yeh, the footer caption written with the Arabic yeh is still
        // found, on the last page.
        QCOMPARE(shown(doc, ReportMatches(doc, QStringLiteral("پایان")).first()),
                 QStringLiteral("3:پايان ليست"));
        // Row numbers and page numbers are texts too.
        QCOMPARE(ReportMatches(doc, QStringLiteral("۱۰۰")).size(), 2); // row 100, its name
        // A word found in no item gives an empty list, not an error.
        QVERIFY(ReportMatches(doc, QStringLiteral("ناموجود")).isEmpty());
    }

    void findNextAndPrevious_data()
    {
        QTest::addColumn<int>("fromPage");
        QTest::addColumn<int>("fromRow"); // the match at row n of the search, 0 for none
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("wrapped");
        // 49 rows to a page: "کارمند 9" is on rows 9 (page 1), 90..98 (page 2) and 99.
        QTest::addRow("first from the start") << 0 << 0 << true << "1:کارمند 9" << false;
        QTest::addRow("next after the first") << 1 << 9 << true << "2:کارمند 90" << false;
        QTest::addRow("across a page") << 2 << 98 << true << "3:کارمند 99" << false;
        QTest::addRow("past the end, round to the start")
            << 3 << 99 << true << "1:کارمند 9" << true;
        QTest::addRow("last from the end") << 0 << 0 << false << "3:کارمند 99" << false;
        QTest::addRow("previous across a page") << 3 << 99 << false << "2:کارمند 98" << false;
        QTest::addRow("before the first, round to the end")
            << 1 << 9 << false << "3:کارمند 99" << true;
        // Item -1 stands for the top of a page, before its first item. Forward from it gives that
        // page's first hit; backward gives the last hit on an earlier page.
        QTest::addRow("from the top of a page") << 2 << -1 << true << "2:کارمند 90" << false;
        QTest::addRow("back from the top of a page") << 2 << -1 << false << "1:کارمند 9" << false;
    }
    void findNextAndPrevious()
    {
        QFETCH(int, fromPage);
        QFETCH(int, fromRow);
        QFETCH(bool, forward);
        QFETCH(QString, expected);
        QFETCH(bool, wrapped);
        const ReportDocument doc = document(100);
        const QString searched = QStringLiteral("كارمند ۹");
        // A default ReportMatch, kept when fromRow is 0, starts the search at the beginning going
        // forward or at the end going backward, and does not count as wrapping.
        ReportMatch from;
        if (fromRow == -1) {
            from = {fromPage, -1};
        } else if (fromRow > 0) {
            // The match whose text ends in a blank and the row number is taken. Row 99's name does
            // not end in " 9", so exactly one match fits each row.
            for (const ReportMatch &m : ReportMatches(doc, searched))
                if (shown(doc, m).endsWith(QStringLiteral(" %1").arg(fromRow)))
                    from = m;
            QVERIFY(from.isValid());
            QCOMPARE(from.page, fromPage);
        }
        // Starting from the opposite of the expected flag shows that FindReportMatch writes the
        // flag in both cases rather than leaving it unchanged.
        bool wentRound = !wrapped;
        const ReportMatch m = FindReportMatch(doc, searched, from, forward, &wentRound);
        QCOMPARE(shown(doc, m), expected);
        QCOMPARE(wentRound, wrapped);
    }

    // One item holding the text is found again, round the report.
    void singleMatchComesRound()
    {
        const ReportDocument doc = document(100);
        bool wrapped = false;
        // The footer caption is the only hit in the whole report.
        const ReportMatch first = FindReportMatch(doc, QStringLiteral("پايان"), {}, true, &wrapped);
        QVERIFY(first.isValid());
        QVERIFY(!wrapped);
        // From the single hit, either direction goes round the whole report and lands on the same
        // hit again, with the wrap flag set.
        for (bool forward : {true, false}) {
            QCOMPARE(FindReportMatch(doc, QStringLiteral("پايان"), first, forward, &wrapped),
                     first);
            QVERIFY(wrapped);
        }
        QVERIFY(!FindReportMatch(doc, QStringLiteral("ناموجود"), first, true, &wrapped).isValid());
        // The wrap flag pointer may be left out. An empty search, or an empty document, gives an
        // invalid match.
        QVERIFY(!FindReportMatch(doc, QString(), {}, true).isValid());
        QVERIFY(!FindReportMatch(ReportDocument(), QStringLiteral("نام"), {}, true).isValid());
    }

    void history_data()
    {
        // Steps: "vN" visits page N, "b" goes back, "f" forward. Then the
        // pages kept, the current page, and whether back and forward can go.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("pages");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("canBack");
        QTest::addColumn<bool>("canForward");
        // With nothing viewed, the current page reads as 0 and neither direction can move.
        QTest::addRow("nothing viewed") << ""
                                        << "" << 0 << false << false;
        QTest::addRow("the first page") << "v1"
                                        << "1" << 1 << false << false;
        QTest::addRow("three pages") << "v1 v5 v9"
                                     << "1 5 9" << 9 << true << false;
        // Visiting the page that is already current adds nothing.
        QTest::addRow("the page shown again") << "v1 v5 v5"
                                              << "1 5" << 5 << true << false;
        QTest::addRow("back twice") << "v1 v5 v9 b b"
                                    << "1 5 9" << 1 << false << true;
        QTest::addRow("back past the first stays") << "v1 v5 b b b"
                                                   << "1 5" << 1 << false << true;
        QTest::addRow("back and forward") << "v1 v5 v9 b b f"
                                          << "1 5 9" << 5 << true << true;
        QTest::addRow("forward past the last stays") << "v1 v5 b f f"
                                                     << "1 5" << 5 << true << false;
        // After two backs the current page is 1; the new visit drops 5 and 9, which were ahead,
        // and appends 7.
        QTest::addRow("a visit after back drops what was ahead") << "v1 v5 v9 b b v7"
                                                                 << "1 7" << 7 << true << false;
        // After one back the current page is 5. Visiting it again changes nothing, so 9 stays
        // ahead.
        QTest::addRow("the page back to, visited again, keeps what is ahead")
            << "v1 v5 v9 b v5"
            << "1 5 9" << 5 << true << true;
        QTest::addRow("a page seen before, visited anew") << "v1 v5 v1"
                                                          << "1 5 1" << 1 << true << false;
        // Page 0 is not kept, so the later visit is the only page recorded.
        QTest::addRow("no page 0") << "v0 v3"
                                   << "3" << 3 << false << false;
    }
    void history()
    {
        QFETCH(QString, steps);
        QFETCH(QString, pages);
        QFETCH(int, current);
        QFETCH(bool, canBack);
        QFETCH(bool, canForward);
        PageHistory h;
        // Steps are separated by blanks. A step starting with v is a visit; b is back, and any
        // other step is taken as forward.
        for (const QString &step : steps.split(' ', Qt::SkipEmptyParts)) {
            if (step.startsWith('v')) {
                h.visit(step.mid(1).toInt());
            } else {
                const int page = step == "b" ? h.back() : h.forward();
                // Back and forward return the page they land on, which must be the new current
                // page, even when they cannot move and stay put.
                QCOMPARE(page, h.current());
            }
        }
        QStringList kept;
        for (int p : h.pages())
            kept << QString::number(p);
        QCOMPARE(kept.join(' '), pages);
        QCOMPARE(h.current(), current);
        QCOMPARE(h.canGoBack(), canBack);
        QCOMPARE(h.canGoForward(), canForward);
    }
};

QTEST_MAIN(tst_reportsearch)
#include "tst_reportsearch.moc"
