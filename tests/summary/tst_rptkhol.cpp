/*
 * End-to-end tests of the salary summary list's printed form: the report row loaded from the
 * database, its layout, the rendered page and PDF, the print preview and the summary window's
 * print button. init builds a fresh test environment, registers the windows and writes one payer
 * with a saved list for month 05. Every test starts from that fixture and changes only the columns
 * it needs, through setColumn or direct updates. The anonymous-namespace helpers load the row,
 * build longest values and read a PDF's text, while the reportink and previewpage helpers measure
 * where ink lands. Tests that need pdftotext, pdftoppm or zbarimg skip or stop early when the tool
 * is missing.
 */
#include "CoreWindows.h"
#include "Db.h"
#include "FormHelpers.h"
#include "PayerWindows.h"
#include "PersianWords.h"
#include "PreviewPage.h"
#include "Report.h"
#include "ReportInk.h"
#include "ReportPreview.h"
#include "ReportSearch.h"
#include "State.h"
#include "SummaryWindows.h"
#include "TestSupport.h"
#include "Windows.h"
#include "rptKhol.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace core;
using namespace summary;
using platform::Connection;
using platform::PlacedItem;
using platform::ReportLayout;

namespace {

// The payer's file number; loadRow, the barcode checks and the window key all use this one value,
// so it must match what makeFixture stores.
const QString kTfn = QStringLiteral("111111111111");
const QString kYear = QStringLiteral("1402");
// Compared verbatim with the preview's window title, the leading and doubled blanks included.
const QString kPreviewCaption = QStringLiteral("  پيش  نمايش  خلاصه  ليست  حقوق");

// One payer; a salary row and a saved list for month 05 paid by cheque at the
// bank of code 3, with a negative earlier debt and a bank code stored with blanks.
void makeFixture()
{
    Connection c(gConnStr);
    addPayerRow(c, kTfn, QStringLiteral("1"), QStringLiteral("علي"), QStringLiteral("رضايي"),
                QStringLiteral("مرکزي"));
    // There is no WHERE clause; the fixture holds a single payer, whose address, telephone and
    // postal code are set here.
    c.exec("UPDATE ZELtbKarfarma SET Address = ?, TelNo = ?, PostCode = ?",
           {QStringLiteral("تهران خيابان آزادي"), "02166001122", "1234567890"});
    c.exec("INSERT INTO ZELtbHogog (TFN,MelliCode,TaxYear,TaxMonth,NTotalDaramad,FinalTax) "
           "VALUES (?,'0000000001',?,'05','1000','100')",
           {kTfn, kYear});
    addSummaryRow(c, kTfn, kYear, QStringLiteral("05"));
    // Amount columns are text. The values cover a grouped amount, a zero ('0'), an empty column
    // (GablJarimeBist) and a negative one, and NahveyePardakht '2' selects cheque; valuesInPlace
    // expects each as formatted.
    c.exec("UPDATE ZELtbKholList SET JariSumHogog = '33300000', JariSumMashmol = '24000000', "
           "JariTax = '1950000', JariJarimeDo = '39000', JariJarimeBist = '0', "
           "JariBedehiTax = '1200', GablSumHogog = '10000', GablSumMashmol = '6000', "
           "GablTax = '2000', GablJarimeDo = '0', GablJarimeBist = '', GablBedehiTax = '-5000', "
           "RoznameDate = '14020520', KarkonanNo = '2', KharejiNo = '0', NahveyePardakht = '2', "
           "ChequeSeriNo = '000123456789012', ChequeDate = '14020521', BankName = ' 3 ', "
           "ShobeName = 'شعبه بازار', HesabNo = '1234567890123', MablagPardakhti = '1990200'");
}

void setColumn(const char *column, const QVariant &value)
{
    Connection c(gConnStr);
    // Updates every saved list, which here is the single fixture row; the column name is spliced
    // into the SQL, so only literal column names may be passed.
    c.exec(QStringLiteral("UPDATE ZELtbKholList SET %1 = ?").arg(QLatin1String(column)), {value});
}

KholReportRow loadRow()
{
    Connection c(gConnStr);
    // The key is file number, branch "1", year and month 05. qFatal aborts the whole run instead
    // of failing one test, since no later step could work without the list.
    const std::optional<KholReportRow> row =
        LoadKholReportRow(c, {kTfn, QStringLiteral("1"), kYear, QStringLiteral("05")});
    if (!row)
        qFatal("no saved list");
    return *row;
}

QString bankName(const QString &code)
{
    Connection c(gConnStr);
    // Bank names are in the coding table under MCode '8', keyed by the code the list stores in
    // BankName.
    return c.scalar("SELECT SDesc FROM ZELtbCoding WHERE MCode = '8' AND SCode = ?", {code})
        .toString();
}

// The widest Persian letter of a control's font, repeated: a text of a column's full width.
QString wideText(const QString &control, int length)
{
    return reportink::wideText(reportink::item(rptKhol(), control), length);
}

QString digits(int length)
{
    return QString(length, QLatin1Char('8'));
}

QString longestMonth()
{
    Connection c(gConnStr);
    return c
        .scalar("SELECT SDesc FROM ZELtbCoding WHERE MCode = '4' "
                "ORDER BY length(SDesc) DESC LIMIT 1")
        .toString();
}

// Each value at the most the program stores (the columns' widths): digits
// where only digits are taken, else the widest letter; negative amounts
// print in parentheses. The paid amount brings its words.
// The month's name, read from the database (the data functions run without
// one), is left empty here.
QList<QPair<QString, QString>> longestValues()
{
    // KarfarmaName is composed the way the report composes it: name, family name and branch at
    // their column widths of 15, 50 and 30, joined by a blank and the branch separator.
    QList<QPair<QString, QString>> values = {
        {"TFN", digits(12)},
        {"TaxYear", digits(4)},
        {"TaxMonth", QString()},
        {"KarfarmaName", wideText("Field3", 15) + QLatin1Char(' ') + wideText("Field3", 50) +
                             QStringLiteral(" - شعبه ") + wideText("Field3", 30)},
        {"Address", wideText("Field4", 150)},
        {"TelNo", digits(20)},
        {"PostCode", digits(10)},
        {"RoznameDate", digits(8)},
        {"KarkonanNo", digits(6)},
        {"KharejiNo", digits(4)},
        {"ChequeSeriNo", digits(15)},
        {"ChequeDate", digits(8)},
        {"BankName", wideText("Field28", 50)},
        {"ShobeName", wideText("Field26", 25)},
        {"HesabNo", digits(13)},
        {"MablagPardakhti", digits(15)},
    };
    // Current-period amounts get a minus and 14 digits and earlier-period ones a minus and 16, so
    // 15 and 17 characters in all; the data function adds positive rows of the same lengths.
    for (const char *f : {"JariSumHogog", "JariSumMashmol", "JariTax", "JariJarimeDo",
                          "JariJarimeBist", "JariBedehiTax"})
        values.append({QLatin1String(f), QLatin1Char('-') + digits(14)});
    for (const char *f : {"GablSumHogog", "GablSumMashmol", "GablTax", "GablJarimeDo",
                          "GablJarimeBist", "GablBedehiTax"})
        values.append({QLatin1String(f), QLatin1Char('-') + digits(16)});
    return values;
}

platform::ReportRow withValue(platform::ReportRow row, const QString &field, const QString &value)
{
    // The words field follows the paid amount, so a longer amount is checked together with its
    // longer words.
    row[field] = value;
    if (field == QLatin1String("MablagPardakhti"))
        row[QStringLiteral("MablaghBeHorof")] = KholAmountWords(value);
    return row;
}

// pdftotext's text of a PDF, or empty (with the reason) without the tool.
QString pdfText(const QString &path, QString *raw = nullptr)
{
    // An empty result with raw left untouched means either that the tool is missing or that it did
    // not finish within 30 seconds; callers check for the tool themselves.
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        return QString();
    QProcess p;
    p.start(pdftotext, {"-layout", path, "-"});
    if (!p.waitForFinished(30000))
        return QString();
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    if (raw)
        *raw = text;
    // Right-to-left runs come back with their brackets as drawn, mirrored:
    // turned back, and the runs' marks dropped, the text reads as printed.
    QString out;
    QList<QChar> runs;
    // NFKC turns Arabic presentation forms back into base letters, so searched phrases match plain
    // text; raw keeps the shaped glyphs.
    for (QChar c : text.normalized(QString::NormalizationForm_KC)) {
        // U+202A and U+202B open a left-to-right or a right-to-left embedding. They are kept on a
        // stack so that nested runs unwind in order, and they are dropped from the output.
        if (c == QChar(0x202A) || c == QChar(0x202B)) {
            runs.append(c);
            continue;
        }
        // U+202C closes the innermost run; a close with no open run is ignored.
        if (c == QChar(0x202C)) {
            if (!runs.isEmpty())
                runs.removeLast();
            continue;
        }
        // Only the innermost run decides, so a bracket inside a left-to-right run nested in a
        // right-to-left one is left as is.
        const bool rtl = !runs.isEmpty() && runs.last() == QChar(0x202B);
        if (rtl && c == QLatin1Char('('))
            c = QLatin1Char(')');
        else if (rtl && c == QLatin1Char(')'))
            c = QLatin1Char('(');
        out += c;
    }
    return out;
}

QString placed(const ReportLayout &layout, const QString &name)
{
    // A control placed twice or not at all stops the run with its name and count, because callers
    // use the returned text directly.
    const QStringList texts = layout.texts(name);
    if (texts.size() != 1)
        qFatal("%s placed %d times", qPrintable(name), int(texts.size()));
    return texts.first();
}

} // namespace

class tst_rptkhol : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    // Catches modal dialogs and message boxes: tests hand onModal a handler that sees each dialog,
    // then read modals and boxes afterward.
    std::unique_ptr<Seams> m_seams;
    // Filled lazily by fieldsFitAtLongest and cleared by neither init nor cleanup, so it is
    // measured once per run; that holds only because every test starts from the same fixture.
    QMap<QString, QRectF> m_fixtureInk; // the form's texts with the fixture's values

    // The summary window with the key of month 05 confirmed.
    QDialog *confirmedWindow()
    {
        QDialog *w = windowInstance(QStringLiteral("frmKholList"));
        w->show();
        QApplication::processEvents();
        child<QLineEdit>(w, "txtTaxYear")->setText(kYear);
        auto *month = child<QComboBox>(w, "dcbTaxMonth");
        // The month combo holds month codes as item data, so "05" is selected by its data, not by
        // its shown name.
        month->setCurrentIndex(month->findData(QStringLiteral("05")));
        child<QPushButton>(w, "cmdKeyOk")->click();
        return w;
    }

private slots:
    void init()
    {
        // A new environment and seam set for each test; gTFN is set before the windows register
        // and before the fixture is written.
        m_env = std::make_unique<TestEnv>();
        m_seams = std::make_unique<Seams>();
        gTFN = kTfn;
        resetWindows();
        registerCoreWindows();
        payer::registerPayerWindows();
        summary::registerSummaryWindows();
        makeFixture();
    }
    void cleanup()
    {
        // Windows are reset before the seams and environment are released, so no window outlives
        // them.
        resetWindows();
        m_seams.reset();
        m_env.reset();
    }

    // Every bound value in its control, with the form's formats.
    void valuesInPlace_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("expected");
        QTest::addRow("title") << "Field1" << kKholReportTitle.trimmed();
        QTest::addRow("month name") << "Field5" << QStringLiteral("مرداد");
        QTest::addRow("year") << "Field6"
                              << "1402";
        QTest::addRow("file number") << "Field2"
                                     << "111111111111";
        QTest::addRow("payer line") << "Field3" << QStringLiteral("علي رضايي - شعبه مرکزي");
        QTest::addRow("address") << "Field4" << QStringLiteral("تهران خيابان آزادي");
        QTest::addRow("telephone") << "Field7"
                                   << "02166001122";
        QTest::addRow("postal code") << "Field8"
                                     << "1234567890";
        // Expected texts trace the fixture: '33300000' groups to "33,300,000", '-5000' prints as
        // "(5,000)", an empty column stays empty while '0' prints "0", and '14020520' prints as
        // "1402/05/20".
        QTest::addRow("salaries") << "Field9"
                                  << "33,300,000";
        QTest::addRow("taxable") << "Field10"
                                 << "24,000,000";
        QTest::addRow("tax") << "Field11"
                             << "1,950,000";
        QTest::addRow("2% penalty") << "Field12"
                                    << "39,000";
        QTest::addRow("20% penalty") << "Field13"
                                     << "0";
        QTest::addRow("debt") << "Field14"
                              << "1,200";
        QTest::addRow("earlier salaries") << "Field15"
                                          << "10,000";
        QTest::addRow("earlier taxable") << "Field16"
                                         << "6,000";
        QTest::addRow("earlier tax") << "Field17"
                                     << "2,000";
        QTest::addRow("earlier 2%") << "Field18"
                                    << "0";
        QTest::addRow("earlier 20% empty") << "Field19"
                                           << "";
        QTest::addRow("earlier debt negative") << "Field20"
                                               << "(5,000)";
        QTest::addRow("journal date") << "Field21"
                                      << "1402/05/20";
        QTest::addRow("employees") << "Field22"
                                   << "2";
        QTest::addRow("foreign employees") << "Field23"
                                           << "0";
        QTest::addRow("cheque serial") << "Field24"
                                       << "000123456789012";
        QTest::addRow("cheque date") << "Field25"
                                     << "1402/05/21";
        QTest::addRow("account") << "Field27"
                                 << "1234567890123";
        QTest::addRow("paid") << "Field29"
                              << "1,990,200";
        QTest::addRow("bank branch") << "Field26" << QStringLiteral("شعبه بازار");
        QTest::addRow("paid in words")
            << "MablaghBeHorof" << AmountToPersianWords(qint64(1990200), kKholAmountUnit);
        // Check boxes are placed as "1" or "0"; with NahveyePardakht '2' only the cheque box is
        // ticked.
        QTest::addRow("cheque ticked") << "CheckBox1"
                                       << "1";
        QTest::addRow("cash empty") << "CheckBox2"
                                    << "0";
        QTest::addRow("no payment empty") << "CheckBox3"
                                          << "0";
        // The barcode carries the list's key: file number, year and month, joined by commas.
        QTest::addRow("barcode") << "Barcode1"
                                 << "111111111111,1402,05";
    }
    void valuesInPlace()
    {
        QFETCH(QString, control);
        QFETCH(QString, expected);
        // The form must fit one page before any control is read.
        const ReportLayout layout = LayoutKhol({loadRow()});
        QCOMPARE(layout.pageCount, 1);
        QCOMPARE(placed(layout, control), expected);
    }

    // The bank's name from its code stored with blanks; the words are Persian.
    void bankAndWords()
    {
        const ReportLayout layout = LayoutKhol({loadRow()});
        // Checked first so that the comparison below cannot pass with two empty names.
        QVERIFY(!bankName("3").isEmpty());
        QCOMPARE(placed(layout, "Field28"), bankName("3"));
        const QString words = placed(layout, "MablaghBeHorof");
        // 1,990,200 is over a million, so the words must hold the million word between blanks and
        // end with the rial unit.
        QVERIFY(words.contains(QStringLiteral(" ميليون ")));
        QVERIFY(words.endsWith(QStringLiteral(" ريال")));
    }

    // Captions as they read: a colon at the end, parentheses matched, blanks
    // where they print.
    void captions_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::addRow("Label1") << "Label1" << QStringLiteral("سازمان  کوبارس  کشور");
        QTest::addRow("Label5") << "Label5" << QStringLiteral("مشخصات کــــارفرما");
        QTest::addRow("Label9")
            << "Label9"
            << QStringLiteral(" جمع حقوق و مزاياي نقدي،غير نقدي،عيدي و پاداش پرداختي/تخصيصي");
        QTest::addRow("Label13") << "Label13"
                                 << QStringLiteral(
                                        "جريمه عدم پرداخت به موقع ماليات  %20 - موضوع ماده 199 ");
        QTest::addRow("Label14") << "Label14" << QStringLiteral("بدهي مالياتي ");
        QTest::addRow("Label22") << "Label22"
                                 << QStringLiteral("تاريخ ثبت روزنامه (تخصيص يا پرداخت) :");
        QTest::addRow("Label30") << "Label30" << QStringLiteral("مبلغ پرداختي (ريال) :");
        QTest::addRow("Label33") << "Label33" << QStringLiteral(" اين خلاصه ليست در تاريخ :");
        QTest::addRow("Label38") << "Label38" << QStringLiteral("مهر و امضاء اداره کوبارس");
    }
    void captions()
    {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        const ReportLayout layout = LayoutKhol({loadRow()});
        // Compares the caption as the report source defines it, not the placed text, and then
        // requires the control to be placed exactly once.
        for (const PlacedItem &p : layout.items)
            if (p.name == control)
                QCOMPARE(p.source->text, caption);
        QCOMPARE(layout.texts(control).size(), 1);
    }

    // The preview's search finds a caption as a Persian reader reads it.
    void searchFindsCaptionsAsRead_data()
    {
        QTest::addColumn<QString>("searched");
        QTest::addColumn<QString>("control");
        QTest::addRow("month") << QStringLiteral("ماه :") << "Label3";
        QTest::addRow("file number") << QStringLiteral("پرونده (TFN) :") << "Label17";
        QTest::addRow("paid amount") << QStringLiteral("(ريال) :") << "Label30";
        QTest::addRow("registered") << QStringLiteral("ثبت گرديد .") << "Label37";
    }
    void searchFindsCaptionsAsRead()
    {
        QFETCH(QString, searched);
        QFETCH(QString, control);
        const platform::ReportDocument document(LayoutKhol({loadRow()}));
        QStringList found;
        // Each match gives a page and an item index. The names found must be exactly the one
        // expected control, so a phrase that also matches a second caption fails.
        for (const platform::ReportMatch &m : platform::ReportMatches(document, searched))
            found << document.page(m.page).at(m.item).name;
        QCOMPARE(found, QStringList{control});
    }

    void paymentMethods_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("ticks"); // cheque, cash, without payment
        QTest::addRow("cash") << "1"
                              << "010";
        QTest::addRow("cheque") << "2"
                                << "100";
        QTest::addRow("without payment") << "3"
                                         << "001";
        QTest::addRow("other") << "4"
                               << "000";
    }
    void paymentMethods()
    {
        QFETCH(QString, method);
        QFETCH(QString, ticks);
        setColumn("NahveyePardakht", method);
        const ReportLayout layout = LayoutKhol({loadRow()});
        // The three boxes' texts are joined in the order cheque, cash, without payment: code "2"
        // gives "100", and the unknown code "4" ticks none.
        QCOMPARE(placed(layout, "CheckBox1") + placed(layout, "CheckBox2") +
                     placed(layout, "CheckBox3"),
                 ticks);
        // The layout holds as many items as the detail section defines, whatever the method, so
        // unticked boxes are still placed.
        QCOMPARE(layout.definition->section(platform::ReportSectionKind::Detail).items.count(),
                 layout.items.size());
    }

    void zeroPaidInWords()
    {
        setColumn("MablagPardakhti", "0");
        const ReportLayout layout = LayoutKhol({loadRow()});
        QCOMPARE(placed(layout, "Field29"), QString("0"));
        // A zero amount still gets words: the word for zero, a blank and the amount unit.
        QCOMPARE(placed(layout, "MablaghBeHorof"), QStringLiteral("صفر ") + kKholAmountUnit);
    }

    // Left joins: a Null branch name empties the whole payer line, an unknown
    // bank code its name.
    void missingPartsPrintEmpty()
    {
        {
            // The block ends this connection before loadRow opens its own.
            Connection c(gConnStr);
            c.exec("UPDATE ZELtbKarfarma SET ShobeName = NULL");
            c.exec("UPDATE ZELtbKholList SET BankName = '999'");
        }
        const ReportLayout layout = LayoutKhol({loadRow()});
        // A Null branch empties the whole payer line, not only its branch part, while the file
        // number, taken from the list, still prints.
        QCOMPARE(placed(layout, "Field3"), QString());
        QCOMPARE(placed(layout, "Field28"), QString());
        QCOMPARE(placed(layout, "Field2"), kTfn);
    }

    void barcodeBars()
    {
        const ReportLayout layout = LayoutKhol({loadRow()});
        for (const PlacedItem &p : layout.items) {
            if (p.name != QLatin1String("Barcode1"))
                continue;
            // The bar count must equal that of a Code 128 encoding of the same key, and every
            // bar's centre must lie inside the barcode's placed rectangle.
            QCOMPARE(p.bars.size(),
                     platform::Code128Bars(QStringLiteral("111111111111,1402,05")).bars.size());
            QVERIFY(!p.bars.isEmpty());
            for (const QRectF &bar : p.bars)
                QVERIFY(p.rect.contains(bar.center()));
        }
    }

    // The barcode on the rendered page reads back as the list's key.
    void barcodeDecodes()
    {
        const QString zbarimg = QStandardPaths::findExecutable("zbarimg");
        if (zbarimg.isEmpty())
            QSKIP("zbarimg is not installed (zbar-tools; scripts/setup.sh installs it)");
        QTemporaryDir dir;
        const QString png = dir.filePath("khol.png");
        // Page 1 is rendered at 300 dpi; with --raw and -q, zbarimg prints only the decoded data
        // followed by a newline.
        QVERIFY(platform::RenderReportPage(LayoutKhol({loadRow()}), 1, 300).save(png));
        QProcess p;
        p.start(zbarimg, {"--raw", "-q", png});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), kTfn + ",1402,05\n");
    }

    // Each field at the longest value its column holds prints whole (its
    // formatted value, nothing cut) inside its place on the rendered page, and
    // its ink stays clear of every other text of the form.
    void fieldsFitAtLongest_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        for (const auto &v : longestValues())
            QTest::addRow("%s", qPrintable(v.first)) << v.first << v.second;
        // A positive amount has no sign, so these rows use one digit more than the negative ones
        // to reach the same number of characters.
        QTest::addRow("JariSumHogog positive") << "JariSumHogog" << digits(15);
        QTest::addRow("GablSumHogog positive") << "GablSumHogog" << digits(17);
    }
    void fieldsFitAtLongest()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        // The month name is read here because the data function runs before any database exists.
        if (field == "TaxMonth")
            value = longestMonth();
        const platform::ReportRow fixture = loadRow().toReportRow();
        // The fixture's ink of every text is measured once and then reused, since it is the same
        // for every row.
        if (m_fixtureInk.isEmpty()) {
            const ReportLayout l = platform::LayoutReport(rptKhol(), {fixture});
            for (const PlacedItem &p : l.items)
                if (reportink::isText(p))
                    m_fixtureInk.insert(p.name, reportink::inkOf(p));
        }
        const ReportLayout layout =
            platform::LayoutReport(rptKhol(), {withValue(fixture, field, value)});
        const platform::ReportRow row = withValue(fixture, field, value);
        int checked = 0;
        for (const PlacedItem &p : layout.items) {
            // The paid-amount words are bound to their own field but change with the paid amount,
            // so they are checked together with it.
            if (p.source->field != field &&
                !(field == "MablagPardakhti" && p.name == "MablaghBeHorof"))
                continue;
            ++checked;
            // The placed text must equal the whole formatted value, which shows that nothing was
            // cut or replaced.
            QCOMPARE(p.text, platform::FormatPicture(row.value(p.source->field), p.source->format));
            const QRectF ink = reportink::inkOf(p);
            QVERIFY2(!ink.isEmpty(), qPrintable(p.name));
            const QString outside = reportink::inkOutside(layout, p, ink);
            QVERIFY2(outside.isEmpty(), qPrintable(outside));
            const QString cut = reportink::textCut(p);
            QVERIFY2(cut.isEmpty(), qPrintable(cut));
            // The field's ink is compared with every other text at its fixture value, skipping the
            // field's own entry.
            for (auto other = m_fixtureInk.cbegin(); other != m_fixtureInk.cend(); ++other)
                QVERIFY2(other.key() == p.name || !other.value().intersects(ink),
                         qPrintable(p.name + QStringLiteral(" over ") + other.key()));
        }
        // At least one item must have been checked, so a field bound to no control fails instead
        // of passing with nothing checked.
        QVERIFY(checked >= 1);
    }

    // Every field at its longest at once: each text of the form, captions and
    // turned side captions included, inside its place and clear of the others.
    void everyFieldAtLongest()
    {
        platform::ReportRow row = loadRow().toReportRow();
        for (const auto &v : longestValues())
            row = withValue(row, v.first, v.first == "TaxMonth" ? longestMonth() : v.second);
        const ReportLayout layout = platform::LayoutReport(rptKhol(), {row});
        QCOMPARE(layout.pageCount, 1);
        QList<QPair<QString, QRectF>> inks;
        for (const PlacedItem &p : layout.items) {
            if (!reportink::isText(p))
                continue;
            const QRectF ink = reportink::inkOf(p);
            const QString outside = reportink::inkOutside(layout, p, ink);
            QVERIFY2(outside.isEmpty(), qPrintable(outside));
            const QString cut = reportink::textCut(p);
            QVERIFY2(cut.isEmpty(), qPrintable(cut));
            // U+2026 is the ellipsis; its presence would mean that a text was shortened to fit.
            QVERIFY2(!p.text.contains(QChar(0x2026)), qPrintable(p.name));
            // Each text is compared with all the texts placed before it, so every pair is checked
            // once; a text with no ink is skipped.
            for (const auto &other : inks)
                QVERIFY2(ink.isEmpty() || !other.second.intersects(ink),
                         qPrintable(p.name + QStringLiteral(" over ") + other.first));
            inks.append({p.name, ink});
        }
        // More than 60 texts keeps the test from passing on a form that placed almost nothing.
        QVERIFY(inks.size() > 60);
    }

    // The form printed from the summary window with each value at its longest
    // (the payer's name, family name and branch, the address and the bank's
    // branch with and without blanks; the bank of the longest name): no text
    // prints over another or over a line, and each value prints whole or
    // marked where it was cut.
    void windowPrintAtLongest_data()
    {
        QTest::addColumn<int>("word"); // letters between blanks; 0: none
        QTest::addRow("no blanks") << 0;
        QTest::addRow("words") << 4;
    }
    void windowPrintAtLongest()
    {
        QFETCH(int, word);
        // Builds text from the control's widest letter at the given length, split into words of
        // word letters, or unsplit when word is 0.
        auto text = [&](const char *control, int length) {
            return reportink::wideWords(reportink::item(rptKhol(), QLatin1String(control)), length,
                                        word);
        };
        QMap<QString, QString> stored; // by the report's field
        for (const auto &v : longestValues())
            stored[v.first] = v.second;
        // These come from the window's key or are composed from the payer table, not from list
        // columns, so they are set separately.
        for (const char *key : {"TFN", "TaxYear", "TaxMonth", "KarfarmaName"})
            stored.remove(QLatin1String(key));
        const QString name = text("Field3", 15), family = text("Field3", 50),
                      branch = text("Field3", 30);
        stored["Address"] = text("Field4", 150);
        stored["ShobeName"] = text("Field26", 25);
        {
            Connection c(gConnStr);
            c.exec("UPDATE ZELtbKarfarma SET Name = ?, Family = ?, ShobeName = ?, Address = ?, "
                   "TelNo = ?, PostCode = ?",
                   {name, family, branch, stored["Address"], stored["TelNo"], stored["PostCode"]});
            // Every remaining value goes into the list table, except the payer's address,
            // telephone and postal code, written above, and BankName, which holds a code.
            for (auto it = stored.cbegin(); it != stored.cend(); ++it)
                if (!QStringList{"Address", "TelNo", "PostCode", "BankName"}.contains(it.key()))
                    c.exec(QStringLiteral("UPDATE ZELtbKholList SET %1 = ?").arg(it.key()),
                           {it.value()});
            // The bank with the longest name in the coding table is chosen; the list stores its
            // code, and the expected text is its name.
            const platform::Row bank = c.select("SELECT SCode, SDesc FROM ZELtbCoding WHERE "
                                                "MCode = '8' ORDER BY length(SDesc) DESC LIMIT 1")
                                           .first();
            c.exec("UPDATE ZELtbKholList SET BankName = ?", {bank.value(0)});
            stored["BankName"] = bank.value(1).toString();
        }
        stored["KarfarmaName"] =
            name + QLatin1Char(' ') + family + QStringLiteral(" - شعبه ") + branch;
        stored["MablaghBeHorof"] = KholAmountWords(stored["MablagPardakhti"]);

        QDialog *w = confirmedWindow();
        ReportLayout layout;
        // The preview's layout is captured and the dialog rejected, so the test goes on without
        // printing.
        m_seams->onModal([&](QDialog *dlg) {
            if (auto *preview = qobject_cast<platform::ReportPreview *>(dlg))
                layout = preview->layout();
            return int(QDialog::Rejected);
        });
        child<QPushButton>(w, "cmdPrintKhol")->click();
        QCOMPARE(layout.pageCount, 1);
        const QStringList faults =
            reportink::pageFaults(layout, 1, [&](const PlacedItem &p) -> std::optional<QString> {
                if (p.source->kind != platform::ReportItemKind::Field ||
                    !stored.contains(p.source->field))
                    return std::nullopt;
                return platform::FormatPicture(stored.value(p.source->field), p.source->format);
            });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The form with every field at its longest: nothing prints within 5 mm of
    // the paper's edge, on the rendered page and on the PDF's.
    void nothingNearThePaperEdge()
    {
        platform::ReportRow row = loadRow().toReportRow();
        for (const auto &v : longestValues())
            row = withValue(row, v.first, v.first == "TaxMonth" ? longestMonth() : v.second);
        const ReportLayout layout = platform::LayoutReport(rptKhol(), {row});
        QCOMPARE(layout.pageCount, 1);
        // The 300 dpi rendered page is checked first, so this part runs even when pdftoppm is
        // missing.
        const QString near =
            reportink::inkNearEdge(platform::RenderReportPage(layout, 1, 300), 300);
        QVERIFY2(near.isEmpty(), qPrintable(near));
        const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
        if (pdftoppm.isEmpty())
            QSKIP("pdftoppm is not installed (poppler-utils; scripts/setup.sh installs it)");
        QTemporaryDir dir;
        QVERIFY(platform::RenderReportToPdf(layout, dir.filePath("khol.pdf")));
        QProcess p;
        // pdftoppm writes one grey page at 100 dpi; with -singlefile the output is named page.pgm.
        p.start(pdftoppm, {"-r", "100", "-gray", "-singlefile", dir.filePath("khol.pdf"),
                           dir.filePath("page")});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        const QImage image(dir.filePath("page.pgm"));
        // At 100 dpi a pixel is 25.4/100 mm, so the page must convert back to 297 by 210 mm, A4
        // landscape; for example, 1169 pixels give 296.9, rounded to 297.
        QCOMPARE(QSize(qRound(image.width() * 25.4 / 100), qRound(image.height() * 25.4 / 100)),
                 QSize(297, 210));
        const QString pdfNear = reportink::inkNearEdge(image, 100);
        QVERIFY2(pdfNear.isEmpty(), qPrintable(pdfNear));
    }

    // The PDF's text reads as the form prints: captions in reading order, a
    // colon or full stop at their end and parentheses matched, and words with lam-alef, printed as
    // its ligature (one glyph, U+FEFB or U+FEFC in the text), whole.
    void pdfTextAsPrinted()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext is not installed (poppler-utils; scripts/setup.sh installs it)");
        platform::ReportRow row = loadRow().toReportRow();
        // The address holds lam-alef both alone and after a joining letter, so both ligature forms
        // occur.
        row["Address"] = QStringLiteral("خيابان لاله زار کوچه ملاصدرا");
        QTemporaryDir dir;
        const QString path = dir.filePath("khol.pdf");
        QVERIFY(platform::RenderReportToPdf(platform::LayoutReport(rptKhol(), {row}), path));
        QString raw;
        // Ligatures are looked for in the raw text, since the normalised text no longer holds
        // presentation forms; phrases are looked for in the normalised text.
        const QString text = pdfText(path, &raw);
        QVERIFY(raw.contains(QChar(0xFEFC))); // after a joining letter: خلاصه, ملاصدرا
        QVERIFY(raw.contains(QChar(0xFEFB))); // alone: لاله
        for (const QString &s :
             {QStringLiteral("خلاصه ليست ماليات بر حقوق"),
              QStringLiteral("خيابان لاله زار کوچه ملاصدرا"),
              QStringLiteral("مبلغ پرداختي (ريال) :"),
              QStringLiteral("تاريخ ثبت روزنامه (تخصيص يا پرداخت) :"),
              QStringLiteral("در دفتر انديکاتور :"), QStringLiteral("اين خلاصه ليست در تاريخ :"),
              QStringLiteral("ثبت گرديد .")})
            QVERIFY2(text.contains(s), qPrintable(s));
    }

    // The whole form stays on one page.
    void fitsThePage()
    {
        const ReportLayout layout = LayoutKhol({loadRow()});
        const QRectF page(QPointF(0, 0), layout.pageSize);
        QCOMPARE(layout.pageCount, 1);
        for (const PlacedItem &p : layout.items)
            QVERIFY2(page.contains(p.rect.normalized().adjusted(1, 1, -1, -1)), qPrintable(p.name));
    }

    void rendersPdf()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("khol.pdf");
        QString error;
        QVERIFY2(platform::RenderReportToPdf(LayoutKhol({loadRow()}), path, &error),
                 qPrintable(error));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A PDF file begins with the %PDF- header.
        QVERIFY(f.readAll().startsWith("%PDF-"));

        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        // Without pdftotext the test ends after the file check and passes.
        if (pdftotext.isEmpty())
            return;
        QProcess p;
        p.start(pdftotext, {"-layout", path, "-"});
        QVERIFY(p.waitForFinished(30000));
        QString text = QString::fromUtf8(p.readAllStandardOutput());
        text = text.normalized(QString::NormalizationForm_KC);
        // Persian comes out shaped and in reading order; the parentheses of a
        // negative amount follow the line's direction, so only its digits are looked for.
        text.remove(QRegularExpression(QStringLiteral("[\\x{202A}-\\x{202E}]")));
        // pdftotext ends each page with a form feed, so one form feed means one page.
        QCOMPARE(text.count(QChar('\f')), 1);
        // "5,000" is the earlier debt, which prints as "(5,000)" and is looked for without its
        // parentheses.
        for (const QString &s :
             {QStringLiteral("33,300,000"), QStringLiteral("5,000"), QStringLiteral("1402/05/20"),
              QStringLiteral("1,990,200"), QStringLiteral("مرداد"), QStringLiteral("رضايي"),
              QStringLiteral("ريال")})
            QVERIFY2(text.contains(s), qPrintable(s));
    }

    // The preview shows the page as it prints: captions with parentheses and
    // colons, a house number after its street and a number inside a name read
    // in the same order, at the same places, on screen and on paper.
    void previewShowsWhatPrints()
    {
        if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
            QSKIP("pdftoppm is not installed (poppler-utils; scripts/setup.sh installs it)");
        KholReportRow row = loadRow();
        // A house number joined to its street and a number inside the branch name check how
        // mixed-direction runs are ordered on screen and on paper.
        row.Address = QStringLiteral("تهران خيابان آزادي پلاک12");
        row.ShobeName = QStringLiteral("توسعه يافته 50 درصد");
        const previewpage::ShownAndPrinted page =
            previewpage::shownAndPrinted(*m_seams, 1, [&] { ShowKholReport({row}); });
        QVERIFY2(page.error.isEmpty(), qPrintable(page.error));
        const previewpage::InkDifference d = previewpage::inkDifference(page.shown, page.printed);
        // Not one pixel of ink may differ between the shown page and the printed page.
        QVERIFY2(d.pixels == 0, qPrintable(d.describe()));
    }

    // The window prints the saved list of its key through the preview.
    void windowPrints()
    {
        QDialog *w = confirmedWindow();
        auto *print = child<QPushButton>(w, "cmdPrintKhol");
        QVERIFY(print->isEnabled());

        QString title;
        bool exitTool = false;
        m_seams->onModal([&](QDialog *dlg) {
            title = dlg->windowTitle();
            auto *preview = qobject_cast<platform::ReportPreview *>(dlg);
            exitTool = preview && preview->toolById(platform::kReportExitToolId);
            return int(QDialog::Rejected);
        });
        print->click();
        // Exactly one modal, the preview, must open, with no message box.
        QCOMPARE(m_seams->modals, QStringList{"ReportPreview"});
        QCOMPARE(title, kPreviewCaption);
        QVERIFY(exitTool);
        QVERIFY(m_seams->boxes.isEmpty());

        // Back to the key stage without saving: nothing to print.
        child<QPushButton>(w, "cmdDataReturn")->click();
        QVERIFY(!print->isEnabled());
    }

    // A month without a saved list leaves the button disabled.
    void printNeedsSavedList()
    {
        {
            Connection c(gConnStr);
            // Every list is deleted before the window opens, so the confirmed key finds none.
            c.exec("DELETE FROM ZELtbKholList");
        }
        QDialog *w = confirmedWindow();
        QVERIFY(!child<QPushButton>(w, "cmdPrintKhol")->isEnabled());
    }

    // A database another program holds: the error box, no preview.
    void failureShowsError()
    {
        QDialog *w = confirmedWindow();
        // The lock is taken after the key is confirmed, so the key stage reads the database and
        // only printing meets the lock.
        ForeignLock lock(m_env->dbPath(), ForeignLock::Exclusive);
        child<QPushButton>(w, "cmdPrintKhol")->click();
        QVERIFY(m_seams->modals.isEmpty());
        // The failure must show exactly one message box and open no preview.
        QCOMPARE(m_seams->boxes.size(), 1);
        QVERIFY(!hasLatinBesides(m_seams->boxes[0].text, m_env->dbPath()));
    }
};

QTEST_MAIN(tst_rptkhol)
#include "tst_rptkhol.moc"
