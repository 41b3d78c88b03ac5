/*
 * Tests printing from the text file reader, frmReadTextFiles. Salary list (WH) and summary list
 * (WK) files are built in UTF-16 with readertest helpers and written under ERSAL/140205 of a
 * TestEnv. They are shown through the form's show buttons, as a user would after choosing them,
 * and then cmdPrint is clicked. A modal driver set on Seams takes the opened ReportPreview's
 * ReportLayout, may export it to a PDF, and closes it. The tests check refusal boxes, the values
 * placed in named report items, page counts and totals, and text read back with pdftotext. They
 * also check the captions' ink, rendered at 300 dpi, against the same text drawn left to right,
 * and that no value overprints another. Each test opens the form fresh after init resets and
 * registers the windows, and a file must be shown before print has rows to use.
 */
#include "Base64.h"
#include "CoreWindows.h"
#include "Error.h"
#include "HogogFileReader.h"
#include "PersianWords.h"
#include "ReaderTestFiles.h"
#include "ReportInk.h"
#include "ReportPreview.h"
#include "State.h"
#include "SubmissionTestFiles.h"
#include "SubmissionWindows.h"
#include "TestSupport.h"
#include "Windows.h"
#include "frmReadTextFiles.h"
#include "rptHogogTextFile.h"
#include "rptKhol.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

using namespace core;
using platform::ReportLayout;
using platform::ReportPreview;

namespace {

// Payer A owns the files in most tests. Payer B appears only as the salary list of another payer.
const QString kPayerA = QStringLiteral("411122223333");
const QString kPayerB = QStringLiteral("422233334444");
// Every built file is of this year, and path puts them all in its month 05 folder.
const QString kYear = QStringLiteral("1402");

// Texts of the reader's print refusals.
const QString kKholFirst =
    QStringLiteral("جهت چاپ خلاصه ليست ابتدا دکمه (نمايش محتوي فايل خلاصه ليست) را کليک نماييد");
// The refusal shown when the summary tab is printed with the summary list shown but no salary
// list.
const QString kHogogFirst = QStringLiteral(
    "جهت چاپ خلاصه ليست ابتدا دکمه (نمايش محتوي فايل ليست حقوق و مشخصات کارفرما) را کليک نماييد");
// The refusal for the tabs that print nothing.
const QString kNotOnThisTab = QStringLiteral("عمليات چاپ در اين برگه فعال نيست");
const QString kWarningTitle = QStringLiteral(" اخطار  ");
const QString kNoteTitle = QStringLiteral("توجه");
const QString kListTitle = QStringLiteral(" خلاصه ليست ماليات بر حقوق ");
const QString kPayerBranch = QStringLiteral(" - شعبه ");
const QString kStatusHeading = QStringLiteral("وضعيت");
// The box text when the salary list tab has no rows to print.
const QString kNoRecord = QStringLiteral(" رکوردي جهت چاپ يافت نشد ");

// Page indexes of the tab widget SSTab1, in its order.
enum Tab { TabKhol = 0, TabHogog = 1, TabKarfarma = 2, TabCheckHogog = 3, TabCheckKhol = 4 };

// The field number of an employee line that a grid column shows (column n is field n).
int employeeField(const char *column)
{
    // The index in hogogColumns whose field name matches. Column n is field n of an employee line,
    // so the index is also the field number used in fieldsLine.
    const QList<submission::ReaderColumn> &columns = submission::hogogColumns();
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i).field == QLatin1String(column))
            return i;
    // A name no column carries stops the whole run, so a renamed column shows up at once.
    qFatal("no column %s", column);
}

// Ten digits; whether the check digit holds only changes the status printed.
QString employeeCode(int n)
{
    // For n = 7 this gives "1000000007"; every n the tests use keeps ten digits.
    return QString::number(1000000000 + n);
}

// A salary list file of a payer and month with employees 1 to count: odd ones
// of the family "کاظمي", even ones "رضايي"; employee n is paid 1000·n, taxed
// on 100·n, with a tax of 10·n.
QByteArray salaryFile(const QString &tfn, const QString &month, int count)
{
    // The first line has 22 fields: payer, year, month, names, codes, post code, telephone,
    // address, and in field 22 a Base64 version text.
    QStringList lines = {readertest::fieldsLine(
        22, {{1, tfn},
             {2, QStringLiteral("1")},
             {3, kYear},
             {4, month},
             {5, QStringLiteral("1")},
             {6, QStringLiteral("1")},
             {7, QStringLiteral("علي")},
             {8, QStringLiteral("رضايي")},
             {9, QStringLiteral("مرکزي")},
             {11, QStringLiteral("1234567890")},
             {12, QStringLiteral("02166001122")},
             {13, QStringLiteral("تهران خيابان آزادي")},
             {22, Base64Encode(QStringLiteral("( نسخه 1.1.38 - 89/03/03 )"))}})};
    // Each employee line has 34 fields. Fields 17 to 34 start at "0", then the total income,
    // taxable income and tax are set at their columns' field numbers, overriding those zeros where
    // they fall in that range.
    for (int n = 1; n <= count; ++n) {
        QMap<int, QString> f = {{1, employeeCode(n)},
                                {3, n % 2 ? QStringLiteral("کاظمي") : QStringLiteral("رضايي")},
                                {12, QStringLiteral("1")}};
        for (int a = 17; a <= 34; ++a)
            f.insert(a, QStringLiteral("0"));
        f.insert(employeeField("NTotalDaramad"), QString::number(1000 * n));
        f.insert(employeeField("FinalDaramadeMashmol"), QString::number(100 * n));
        f.insert(employeeField("FinalTax"), QString::number(10 * n));
        lines << readertest::fieldsLine(34, f);
    }
    // Lines end in CR LF, the last one too. readertest::utf16 adds a two-byte mark, which is why
    // callers strip two bytes with mid(2) to join a second file's lines onto a first.
    return readertest::utf16(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// A summary list file of one line, paid by the method of the given code.
QByteArray summaryFile(const QString &tfn, const QString &month, const QString &method)
{
    // Twenty-five values in file order, with no list type among them. GablBedehiTax is "-5000",
    // which the form prints as "(5,000)". RoznameDate "14020520" prints as "1402/05/20". method is
    // the NahveyePardakht field, and "3" is the bank's code.
    const QStringList values = {tfn,
                                kYear,
                                month,
                                "33300000",
                                "24000000",
                                "1950000",
                                "39000",
                                "0",
                                "1200",
                                "10000",
                                "6000",
                                "2000",
                                "0",
                                "0",
                                "-5000",
                                "14020520",
                                "2",
                                "0",
                                method,
                                "000123456789012",
                                "14020521",
                                "3",
                                QStringLiteral("شعبه بازار"),
                                "1234567890123",
                                "1990200"};
    // One comma-separated line ending in CR LF, encoded as UTF-16 with its mark.
    return readertest::utf16(values.join(QLatin1Char(',')) + QStringLiteral("\r\n"));
}

// What pdftotext reads of a PDF: Persian in its plain letters, no direction marks.
QString pdfText(const QString &path)
{
    // Runs pdftotext with -layout, writing to standard output. An empty string comes back if it
    // does not finish within 60 seconds.
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
            {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(60000))
        return QString();
    QString text = QString::fromUtf8(p.readAllStandardOutput());
    // NFKC folds Arabic presentation forms in the extracted text back to their plain letters, so
    // the checks can search for ordinary strings.
    text = text.normalized(QString::NormalizationForm_KC);
    // Removes U+202A to U+202E, the embedding and override marks, which would otherwise break
    // substring matches.
    text.remove(QRegularExpression(QStringLiteral("[\\x{202A}-\\x{202E}]")));
    return text;
}

// Every caption of the two printed forms as given: in the order a
// left-to-right report engine lays it out, its final mark first.
const QList<std::pair<const char *, QString>> kKholCaptions = {
    {"Label1", QStringLiteral("سازمان  کوبارس  کشور")},
    {"Label3", QStringLiteral(": ماه")},
    {"Label4", QStringLiteral(": سال")},
    {"Label5", QStringLiteral("مشخصات کــــارفرما")},
    {"Label17", QStringLiteral(": (TFN) شماره  پرونده")},
    {"Label18", QStringLiteral(": نام کارفرما")},
    {"Label19", QStringLiteral(": نشاني کارفرما")},
    {"Label20", QStringLiteral(": شماره  تلفن")},
    {"Label21", QStringLiteral(": کد پستي")},
    {"Label6", QStringLiteral("خلاصه ليست")},
    {"Label8", QStringLiteral("شرح")},
    {"Label15", QStringLiteral("مــاه  جاري")},
    {"Label16", QStringLiteral("جمع تا ماه گذشته")},
    {"Label9", QStringLiteral("جمع حقوق و مزاياي نقدي،غير نقدي،عيدي و پاداش پرداختي/تخصيصي ")},
    {"Label10", QStringLiteral("جمع حقوق و مزايـاي نقدي ، غير نقدي ، عيدي و پاداش مشمول ماليات ")},
    {"Label11", QStringLiteral(" جمع ماليات متعلقه ")},
    {"Label12", QStringLiteral("جريمه عدم تسليم به موقع خلاصه ليست 2% - موضوع ماده 197")},
    {"Label13", QStringLiteral(" جريمه عدم پرداخت به موقع ماليات  %20 - موضوع ماده 199")},
    {"Label14", QStringLiteral(" بدهي مالياتي")},
    {"Label22", QStringLiteral(": (تاريخ ثبت روزنامه (تخصيص يا پرداخت")},
    {"Label23", QStringLiteral(": تعداد کل کارکنان")},
    {"Label24", QStringLiteral(": تعداد کارکنان خارجي")},
    {"Label7", QStringLiteral("نحــــوه  پرداخت")},
    {"CheckBox3", QStringLiteral("ارائه ليست بدون پرداخت ماليات")},
    {"CheckBox2", QStringLiteral("نقدي")},
    {"CheckBox1", QStringLiteral("چک")},
    {"Label25", QStringLiteral(": شماره سري چک")},
    {"Label26", QStringLiteral(": تاريخ چک")},
    {"Label29", QStringLiteral(": شماره حساب")},
    {"Label30", QStringLiteral(": (مبلغ پرداختي (ريال")},
    {"Label27", QStringLiteral(": نام بانک")},
    {"Label28", QStringLiteral(": شعبه")},
    {"Label31", QStringLiteral("بدينوسيله صحت مطالب و مندرجات فوق تاييد ميشود")},
    {"Label32", QStringLiteral("مهر و امضاء کارفرما")},
    {"Label33", QStringLiteral(": اين خلاصه ليست در تاريخ ")},
    {"Label35", QStringLiteral(": دريافت و تحت شماره ")},
    {"Label36", QStringLiteral(": در دفتر انديکاتور")},
    {"Label37", QStringLiteral(". ثبت گرديد")},
    {"Label38", QStringLiteral("مهر و امضاء اداره کوبارس")},
};
// The salary list form's captions, keyed by item name. Label26 and Field20 print runs of stars.
const QList<std::pair<const char *, QString>> kHogogCaptions = {
    {"Label32", QStringLiteral(" رديف")},
    {"Label8", QStringLiteral("کد ملي")},
    {"lblVaziat", QStringLiteral("وضعيت")},
    {"Label9", QStringLiteral("نام")},
    {"Label10", QStringLiteral("نام پدر")},
    {"Label11", QStringLiteral("نام خانوادگي")},
    {"Label12", QStringLiteral("نوع استخدام")},
    {"Label13", QStringLiteral("کد پستي")},
    {"Label14", QStringLiteral("سابقه")},
    {"Label15", QStringLiteral("سمت يا شغل")},
    {"Label16", QStringLiteral("مدرک")},
    {"Label17", QStringLiteral("رسته")},
    {"Label18", QStringLiteral("معافيت")},
    {"Label19", QStringLiteral("نوع بيمه")},
    {"Label21", QStringLiteral("شماره بيمه")},
    {"Label22", QStringLiteral("جمع حقوق")},
    {"Label20", QStringLiteral("درآمد مشمول")},
    {"Label25", QStringLiteral("ماليات ")},
    {"Label26", QStringLiteral("*******")},
    {"Field20", QStringLiteral("********")},
    {"Label33", QStringLiteral("  : جمع کل حقوق پرداختي ")},
    {"Label34", QStringLiteral("  : جمع کل درآمد مشمول ")},
    {"Label35", QStringLiteral("  : جمع کل ماليات متعلقه")},
    {"Label30", QStringLiteral(": تعداد کارکنان")},
    {"Label28", QStringLiteral("ليست حقوق ")},
    {"Label29", QStringLiteral("ماه سال")},
    {"Label27", QStringLiteral(": صفحه ")},
    {"Label31", QStringLiteral(": تاريخ گزارشگيري")},
};
// Labels of the salary list's header that print the caller's values.
const QStringList kHogogValues = {"txtKarkonanTedad", "txtMonth", "txtYear", "txtName", "txtDate"};

// Resolution of the images the caption checks compare. Report coordinates are scaled by
// kCaptionDpi/1440 to get pixels.
constexpr int kCaptionDpi = 300;

// Where a caption's text prints within its item painted alone (pixels of
// reportink::renderAlone's image): a check box's caption beside its box.
QRect captionArea(const platform::PlacedItem &p, const QPointF &origin)
{
    // A check box's text lies beside its box, so the area drops min(height, 200) + 60 units from
    // the right. For a box 240 high that is 260 units.
    QRectF r = p.rect.normalized();
    if (p.source->kind == platform::ReportItemKind::CheckBox)
        r.setRight(r.right() - qMin(r.height(), 200.0) - 60);
    // The rectangle is made relative to the rendered image's origin, scaled, rounded out to whole
    // pixels and grown by 2 px on each side so anti-aliased edges fall inside.
    const double k = kCaptionDpi / 1440.0;
    const QRectF px((r.left() - origin.x()) * k, (r.top() - origin.y()) * k, r.width() * k,
                    r.height() * k);
    // For example, an item 1440 wide becomes 300 px, then 304 px with the margin.
    return px.toAlignedRect().adjusted(-2, -2, 2, 2);
}

// The ink of a caption as printed, read the way its text runs (a turned caption
// turned back), cut to its ink.
QImage printedCaption(const platform::PlacedItem &p)
{
    // The item is rendered alone and then cut to the ink within its caption area, so a check box's
    // square is left out.
    const reportink::Alone alone = reportink::renderAlone(p, kCaptionDpi);
    const QRect ink = reportink::inkPixels(alone.image, captionArea(p, alone.origin));
    QImage image = alone.image.copy(ink);
    // An item turned by 90 is turned back so its text runs horizontally, as drawnLeftToRight draws
    // it.
    if (p.source->angle == 90)
        image = image.transformed(QTransform().rotate(90));
    return image;
}

// The text drawn by a left-to-right engine in the caption's font and printed size, cut to its ink.
QImage drawnLeftToRight(const platform::PlacedItem &p, const QString &text)
{
    // The placed font size wins when positive. Otherwise the item's own size is used, so a caption
    // shrunk to fit is compared at its printed size.
    const double points = p.fontSize > 0 ? p.fontSize : p.source->fontSize;
    QTextLayout layout(text, platform::ReportItemFont(*p.source, points));
    QTextOption option;
    // The text is forced left to right with no wrapping, and the line is set 1e6 wide, so the
    // given string is laid out as a single line in stored order.
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    const double k = kCaptionDpi / 1440.0;
    // The image leaves 1440 units of margin on every side, and the text is drawn at (1440, 1440),
    // so no glyph is clipped. The result is then cut to its ink, as printedCaption's is.
    QImage image(int((line.naturalTextWidth() + 2880) * k), int((line.height() + 2880) * k),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(k, k);
    painter.setPen(Qt::black);
    layout.draw(&painter, QPointF(1440, 1440));
    painter.end();
    return image.copy(reportink::inkPixels(image));
}

// Empty when two images of ink look alike: the same size, and each ink pixel
// of one within a pixel of ink of the other (anti-aliasing and hinting aside).
QString inkDiffers(const QImage &a, const QImage &b)
{
    // Sizes that differ by more than 3 px on either side count as different, and so does a null
    // image, with both sizes named.
    if (a.isNull() || b.isNull() || qAbs(a.width() - b.width()) > 3 ||
        qAbs(a.height() - b.height()) > 3)
        return QStringLiteral("ink %1x%2 against %3x%4")
            .arg(a.width())
            .arg(a.height())
            .arg(b.width())
            .arg(b.height());
    // A pixel is ink when its grey is below 128. Coordinates outside the image are never ink.
    auto ink = [](const QImage &i, int x, int y) {
        return x >= 0 && y >= 0 && x < i.width() && y < i.height() && qGray(i.pixel(x, y)) < 128;
    };
    // True when any pixel of the 3 by 3 block around (x, y) is ink, which allows a one-pixel shift
    // from hinting or anti-aliasing.
    auto near = [&](const QImage &i, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (ink(i, x + dx, y + dy))
                    return true;
        return false;
    };
    int pixels = 0, astray = 0;
    // Both directions are checked, so ink that only one image has is counted whichever image it is
    // in.
    for (const auto &[one, other] : {std::pair{&a, &b}, std::pair{&b, &a}})
        for (int y = 0; y < one->height(); ++y)
            for (int x = 0; x < one->width(); ++x)
                if (ink(*one, x, y)) {
                    ++pixels;
                    if (!near(*other, x, y))
                        ++astray;
                }
    // Up to 1% of ink pixels may be astray. With 2000 ink pixels in all, 20 astray still match and
    // 21 do not.
    if (astray > pixels / 100)
        return QStringLiteral("%1 of %2 ink pixels apart").arg(astray).arg(pixels);
    return QString();
}

// The columns of an image's ink, in runs parted by blank columns: glyphs, or
// the letters of a word that join.
QList<std::pair<int, int>> inkRuns(const QImage &image)
{
    // Scans columns left to right. A column holding any ink starts a run when the one before held
    // none, and otherwise extends the last run.
    QList<std::pair<int, int>> runs;
    bool before = false;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < image.height() && !ink; ++y)
            ink = qGray(image.pixel(x, y)) < 128;
        if (ink && !before)
            runs.append({x, x});
        // For ink in columns 0 to 4 and 6 to 9, this gives runs (0,4) and (6,9).
        if (ink)
            runs.last().second = x;
        before = ink;
    }
    return runs;
}

// Empty when two captions look alike: the same glyphs in the same order, each
// drawn alike, and the blanks between them within half a millimetre of each
// other (a blank's width, and kerning, depend on the script a run is set in).
// Two glyphs that touch in one drawing and not in the other are taken together.
QString lookDiffers(const QImage &a, const QImage &b)
{
    // The half-millimetre slack comes to round(0.5 / 25.4 × 300) = 6 px.
    const QList<std::pair<int, int>> ra = inkRuns(a), rb = inkRuns(b);
    const int slack = qRound(0.5 / 25.4 * kCaptionDpi);
    qsizetype i = 0, j = 0;
    int endA = -1, endB = -1, glyphs = 0;
    while (i < ra.size() && j < rb.size()) {
        ++glyphs;
        // From the second glyph on, the gap since the previous glyph's last column must match
        // within the slack in both drawings.
        if (endA >= 0 && qAbs((ra[i].first - endA) - (rb[j].first - endB)) > slack)
            return QStringLiteral("the blank before glyph %1 from the left is %2 px against %3 px")
                .arg(glyphs)
                .arg(ra[i].first - endA)
                .arg(rb[j].first - endB);
        std::pair<int, int> one = ra[i++], other = rb[j++];
        // While the two runs differ in width by more than 2 px, the narrower side takes in its
        // next run, blank included, until the widths agree or that side has no runs left. Joining
        // letters that break apart in only one drawing thus pair up again.
        for (;;) {
            const int wa = one.second - one.first, wb = other.second - other.first;
            if (qAbs(wa - wb) <= 2)
                break;
            if (wa < wb && i < ra.size())
                one.second = ra[i++].second;
            else if (wb < wa && j < rb.size())
                other.second = rb[j++].second;
            else
                break;
        }
        // Each paired glyph is cut out over the full height, trimmed to its ink, and compared with
        // inkDiffers.
        const QImage ga = a.copy(one.first, 0, one.second - one.first + 1, a.height());
        const QImage gb = b.copy(other.first, 0, other.second - other.first + 1, b.height());
        const QString differs =
            inkDiffers(ga.copy(reportink::inkPixels(ga)), gb.copy(reportink::inkPixels(gb)));
        if (!differs.isEmpty())
            return QStringLiteral("glyph %1 from the left: %2").arg(glyphs).arg(differs);
        endA = one.second;
        endB = other.second;
    }
    // Runs left over on either side after the loop mean the glyph counts differ.
    if (i < ra.size() || j < rb.size())
        return QStringLiteral("%1 glyphs against %2").arg(ra.size()).arg(rb.size());
    return QString();
}

// Empty when the final mark of a caption (its colon or full stop) prints as the
// leftmost ink of the caption: painted without it, the rest stays where it was,
// and what the mark added lies left of all of it.
QString markNotLeftmost(const platform::PlacedItem &p, QChar mark)
{
    // Right alignment is forced on the item's source, so removing the mark leaves the rest of the
    // text anchored where it printed.
    platform::ReportItem source = *p.source;
    source.alignment = Qt::AlignRight | Qt::AlignVCenter;
    // The mark is removed from the placed text, from each wrapped line and from the source's text,
    // so both renderings agree on what is left.
    platform::PlacedItem without = p;
    without.text.remove(mark);
    for (QString &line : without.lines)
        line.remove(mark);
    platform::ReportItem sourceWithout = source;
    sourceWithout.text.remove(mark);
    const reportink::Alone whole = reportink::renderAlone(p, kCaptionDpi, &source);
    const reportink::Alone rest = reportink::renderAlone(without, kCaptionDpi, &sourceWithout);
    const QRect area = captionArea(p, whole.origin);
    const QRect restInk = reportink::inkPixels(rest.image, area);
    int markLeft = INT_MAX, markRight = -1;
    // Mark ink is whatever is dark in the full rendering and white (grey 200 or more) in the one
    // without the mark. Its columns run from markLeft to markRight.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(whole.image.pixel(x, y)) < 128 && qGray(rest.image.pixel(x, y)) >= 200) {
                markLeft = qMin(markLeft, x);
                markRight = qMax(markRight, x);
            }
    // A mark that adds no ink is a fault.
    if (markRight < 0)
        return QStringLiteral("its mark prints no ink of its own");
    // The mark's rightmost ink must lie left of the first ink column of the rest. A rest with no
    // ink fails as well.
    if (restInk.isNull() || markRight >= restInk.left())
        return QStringLiteral(
                   "its mark's ink reaches %1 px, the caption's other ink starts at %2 px")
            .arg(markRight)
            .arg(restInk.left());
    return QString();
}

// Empty when each parenthesis of a text in reading order opens before it closes.
QString parenthesesUnpaired(const QString &text)
{
    // Counts depth in string order, so a closing parenthesis reached before any opening one fails
    // at once. For example ")a(" fails on its first character, and "((a)" ends with depth 1 and is
    // left open.
    int depth = 0;
    for (QChar c : text) {
        depth += c == QLatin1Char('(') ? 1 : (c == QLatin1Char(')') ? -1 : 0);
        if (depth < 0)
            return QStringLiteral("a parenthesis closes before it opens");
    }
    return depth == 0 ? QString() : QStringLiteral("a parenthesis is left open");
}
} // namespace

// Each slot opens the reader, shows files through its buttons and drives cmdPrint. The helpers own
// the environment, the box and modal seams, and a folder for exported PDFs.
class tst_readerprint : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Seams> m_seams;
    // Holds print.pdf, which each print that asks for a PDF overwrites.
    QTemporaryDir m_out;

    QString path(const QString &name) const
    {
        // Every file goes to the 140205 month folder, whatever month its name or lines carry.
        return m_env->folder() + QStringLiteral("/ERSAL/") + kYear + QStringLiteral("05/") + name;
    }

    submission::frmReadTextFiles *open()
    {
        // The window comes from the registry by name and is shown, and pending events are
        // processed so its widgets are laid out before tests click them.
        auto *w = qobject_cast<submission::frmReadTextFiles *>(
            windowInstance(QStringLiteral("frmReadTextFiles")));
        w->show();
        QApplication::processEvents();
        return w;
    }

    // Writes the file and shows it with its show button, as the user does
    // after choosing it.
    void show(QDialog *w, const QString &name, const QByteArray &bytes)
    {
        // The WH prefix picks the salary list's path variable, label and button; any other name is
        // taken as a summary list. The folder is made first so the write can succeed.
        const QString file = path(name);
        QDir().mkpath(QFileInfo(file).absolutePath());
        submissiontest::writeBytes(file, bytes);
        const bool hogog = name.startsWith(QLatin1String("WH"));
        (hogog ? gHogogTextFilePath : gKholTextFilePath) = file;
        child<QLabel>(w, hogog ? "LabelHogogPath" : "LabelKholPath")->setText(file);
        child<QPushButton>(w, hogog ? "cmdHogogShow" : "cmdKholShow")->click();
    }

    // Prints the given tab; a preview that opens is written to a PDF and its
    // layout kept. False when no preview opened.
    bool print(QDialog *w, int tab, ReportLayout *layout = nullptr, QString *pdf = nullptr)
    {
        // The tab is chosen before the click, so the print button acts on it.
        child<QTabWidget>(w, "SSTab1")->setCurrentIndex(tab);
        bool shown = false;
        // Only a ReportPreview that has the exit tool counts as the report shown. Any other dialog
        // gets -1 from this driver.
        m_seams->onModal([&](QDialog *dlg) {
            auto *preview = qobject_cast<ReportPreview *>(dlg);
            if (!preview || !preview->toolById(platform::kReportExitToolId))
                return -1;
            shown = true;
            if (layout)
                *layout = preview->layout();
            if (pdf) {
                *pdf = m_out.filePath(QStringLiteral("print.pdf"));
                // An earlier print.pdf is removed first, so a failed export cannot leave a stale
                // file for pdfText.
                QFile::remove(*pdf);
                QString error;
                if (!preview->exportPdf(*pdf, &error))
                    qWarning("%s", qPrintable(error));
            }
            // Rejecting closes the preview once its layout and PDF are taken.
            return int(QDialog::Rejected);
        });
        child<QPushButton>(w, "cmdPrint")->click();
        // The driver is dropped after the click, so a later print does not reuse it with dangling
        // references.
        m_seams->forgetModalDrivers();
        return shown;
    }

    // Which of the two files is shown last.
    static void showingOrders()
    {
        // Data rows for tests whose result must not depend on which file was shown last.
        QTest::addColumn<bool>("summaryLast");
        QTest::addRow("salary list shown last") << false;
        QTest::addRow("summary list shown last") << true;
    }

    static QString placed(const ReportLayout &layout, const char *name)
    {
        // Exactly one placed text is returned as is. Otherwise the count is returned, so a missing
        // or repeated item fails the comparison with a readable value.
        const QStringList texts = layout.texts(QLatin1String(name));
        return texts.size() == 1 ? texts.first() : QStringLiteral("<%1 times>").arg(texts.size());
    }

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        m_seams = std::make_unique<Seams>();
        // The current payer matches neither file, so the forms must take the payer from the files.
        gTFN = QStringLiteral("999999999999"); // the current payer is neither file's
        gCodeShobe = QStringLiteral("7");
        // The window registry is cleared and refilled, so each test gets a new form rather than
        // one left from the last.
        resetWindows();
        registerCoreWindows();
        submission::registerSubmissionWindows();
    }
    void cleanup()
    {
        resetWindows();
        m_seams.reset();
        m_env.reset();
    }

    // cmdPrint starts disabled and is enabled by showing a file that reads without a box.
    void printEnabledByAReading()
    {
        QDialog *w = open();
        auto *print = child<QPushButton>(w, "cmdPrint");
        QVERIFY(!print->isEnabled());
        show(w, QStringLiteral("WK140205.TXT"), summaryFile(kPayerA, "05", "1"));
        QVERIFY2(m_seams->boxes.isEmpty(), qPrintable(m_seams->lastText()));
        QVERIFY(print->isEnabled());
    }

    // Which files are shown, the tab printed, and the box expected. On the summary tab the refusal
    // names the file still to be shown; the other tabs refuse printing with a warning.
    void refusals_data()
    {
        QTest::addColumn<bool>("khol");
        QTest::addColumn<bool>("hogog");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("title");
        QTest::addRow("summary tab, nothing shown")
            << false << false << int(TabKhol) << kKholFirst << 0x180010 << kNoteTitle;
        QTest::addRow("summary tab, salary list only")
            << false << true << int(TabKhol) << kKholFirst << 0x180010 << kNoteTitle;
        QTest::addRow("summary tab, summary list only")
            << true << false << int(TabKhol) << kHogogFirst << 0x180010 << kNoteTitle;
        QTest::addRow("payer tab")
            << true << true << int(TabKarfarma) << kNotOnThisTab << 0x90010 << kWarningTitle;
        QTest::addRow("salary check tab")
            << true << true << int(TabCheckHogog) << kNotOnThisTab << 0x90010 << kWarningTitle;
        QTest::addRow("summary check tab")
            << true << true << int(TabCheckKhol) << kNotOnThisTab << 0x90010 << kWarningTitle;
    }
    // Each case must end in one box, with no modal dialog opened.
    void refusals()
    {
        QFETCH(bool, khol);
        QFETCH(bool, hogog);
        QFETCH(int, tab);
        QFETCH(QString, text);
        QFETCH(int, style);
        QFETCH(QString, title);
        QDialog *w = open();
        if (khol)
            show(w, QStringLiteral("WK140205.TXT"), summaryFile(kPayerA, "05", "1"));
        if (hogog)
            show(w, QStringLiteral("WH140205.TXT"), salaryFile(kPayerA, "05", 3));
        QVERIFY2(m_seams->boxes.isEmpty(), qPrintable(m_seams->lastText()));
        // With nothing shown the button stays disabled, so it is enabled by hand to reach the
        // refusal.
        child<QPushButton>(w, "cmdPrint")->setEnabled(true); // the summary tab with nothing shown
        QVERIFY(!print(w, tab));
        QCOMPARE(m_seams->modals, QStringList());
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, text);
        QCOMPARE(m_seams->boxes[0].style, style);
        QCOMPARE(m_seams->boxes[0].title, title);
    }

    // The form carries the summary line's own file number, year and month,
    // whichever file was shown last, and the payer of the salary list file.
    void summaryOfItsOwnLine_data() { showingOrders(); }
    // The salary list is of month 04 and the summary line of 05. Whichever is shown last, the form
    // takes TFN, year and month from the summary line, and the name, address, telephone and post
    // code from the salary list's first line.
    void summaryOfItsOwnLine()
    {
        QFETCH(bool, summaryLast);
        QDialog *w = open();
        // The salary list of the same payer for month 04.
        if (!summaryLast)
            show(w, QStringLiteral("WK140205.TXT"), summaryFile(kPayerA, "05", "2"));
        show(w, QStringLiteral("WH140204.TXT"), salaryFile(kPayerA, "04", 3));
        if (summaryLast)
            show(w, QStringLiteral("WK140205.TXT"), summaryFile(kPayerA, "05", "2"));
        QVERIFY2(m_seams->boxes.isEmpty(), qPrintable(m_seams->lastText()));

        ReportLayout layout;
        QString pdf;
        QVERIFY(print(w, TabKhol, &layout, &pdf));
        QVERIFY2(m_seams->boxes.isEmpty(), qPrintable(m_seams->lastText()));
        // The month is printed as its description from coding table 4. Checking that it is
        // non-empty keeps the comparisons below from passing on two empty strings.
        const QString may = readertest::coding(QStringLiteral("4"), QStringLiteral("05"));
        QVERIFY(!may.isEmpty());
        QCOMPARE(placed(layout, "Field2"), kPayerA);
        QCOMPARE(placed(layout, "Field6"), kYear);
        QCOMPARE(placed(layout, "Field5"), may);
        // The barcode text is TFN, year and month joined by commas.
        QCOMPARE(placed(layout, "Barcode1"), kPayerA + ",1402,05");
        QCOMPARE(placed(layout, "Field1"), kListTitle.trimmed()); // a field prints trimmed
        QCOMPARE(placed(layout, "Field3"),
                 QStringLiteral("علي رضايي") + kPayerBranch + QStringLiteral("مرکزي"));
        QCOMPARE(placed(layout, "Field4"), QStringLiteral("تهران خيابان آزادي"));
        QCOMPARE(placed(layout, "Field7"), QStringLiteral("02166001122"));
        QCOMPARE(placed(layout, "Field8"), QStringLiteral("1234567890"));
        QCOMPARE(placed(layout, "Field9"), QStringLiteral("33,300,000"));
        // The negative GablBedehiTax of -5000 prints in parentheses with a thousands separator.
        QCOMPARE(placed(layout, "Field20"), QStringLiteral("(5,000)"));
        QCOMPARE(placed(layout, "Field21"), QStringLiteral("1402/05/20"));
        QCOMPARE(placed(layout, "Field24"), QStringLiteral("000123456789012"));
        QCOMPARE(placed(layout, "Field25"), QStringLiteral("1402/05/21"));
        // The bank code 3 prints as its description from coding table 8.
        QCOMPARE(placed(layout, "Field28"),
                 readertest::coding(QStringLiteral("8"), QStringLiteral("3")));
        QCOMPARE(placed(layout, "Field26"), QStringLiteral("شعبه بازار"));
        QCOMPARE(placed(layout, "Field29"), QStringLiteral("1,990,200"));
        // The paid amount, 1990200, also prints in words with the currency word after it.
        QCOMPARE(placed(layout, "MablaghBeHorof"),
                 AmountToPersianWords(qint64(1990200), QStringLiteral("ريال")));

        // The PDF part needs pdftotext. Without it the test stops here, after the layout checks
        // have passed.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QString text = pdfText(pdf);
        // One form feed in the extracted text means the form filled one page.
        QCOMPARE(text.count(QChar(u'\f')), 1);
        for (const QString &s : {kPayerA, QStringLiteral("33,300,000"), QStringLiteral("1,990,200"),
                                 QStringLiteral("1402/05/20"), may, QStringLiteral("رضايي")})
            QVERIFY2(text.contains(s), qPrintable(s));
    }

    // A file of several lines: the form is of the line the grid stands on.
    void summaryOfTheCurrentLine_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("month");
        QTest::addRow("first line") << 0 << "04";
        QTest::addRow("second line") << 1 << "05";
    }
    // One file carrying two summary lines, months 04 and 05. The second file's two-byte mark is
    // dropped so its line continues the first file's bytes.
    void summaryOfTheCurrentLine()
    {
        QFETCH(int, row);
        QFETCH(QString, month);
        QDialog *w = open();
        show(w, QStringLiteral("WH140205.TXT"), salaryFile(kPayerA, "05", 1));
        show(w, QStringLiteral("WK140205.TXT"),
             summaryFile(kPayerA, "04", "1") + summaryFile(kPayerA, "05", "1").mid(2));
        auto *grid = child<QTableView>(w, "dbgKhol");
        QCOMPARE(grid->model()->rowCount(), 2);
        // Only the row of the current index matters; column 3 is just a cell in that row.
        grid->setCurrentIndex(grid->model()->index(row, 3));
        ReportLayout layout;
        QVERIFY(print(w, TabKhol, &layout));
        // The barcode and the month caption must come from the chosen line, not from the first
        // one.
        QCOMPARE(placed(layout, "Barcode1"), kPayerA + ",1402," + month);
        QCOMPARE(placed(layout, "Field5"), readertest::coding(QStringLiteral("4"), month));
    }

    // The payment method's description ticks its box; another ticks none.
    void paymentBoxes_data()
    {
        QTest::addColumn<QString>("method");
        // One character per box in the order CheckBox2, CheckBox1, CheckBox3, each box printing
        // "1" when ticked and "0" otherwise. Method "2" ticks CheckBox1 alone and gives "010".
        QTest::addColumn<QString>("ticked"); // NAGHDY, GNAGHDY, ADAMEPARDAKHT
        QTest::addRow("cash") << "1"
                              << "100";
        QTest::addRow("cheque") << "2"
                                << "010";
        QTest::addRow("without payment") << "3"
                                         << "001";
        // A code with no box, or no code at all, ticks nothing.
        QTest::addRow("a code the list lacks") << "7"
                                               << "000";
        QTest::addRow("none") << ""
                              << "000";
    }
    void paymentBoxes()
    {
        QFETCH(QString, method);
        QFETCH(QString, ticked);
        QDialog *w = open();
        show(w, QStringLiteral("WH140205.TXT"), salaryFile(kPayerA, "05", 1));
        show(w, QStringLiteral("WK140205.TXT"), summaryFile(kPayerA, "05", method));
        ReportLayout layout;
        QVERIFY(print(w, TabKhol, &layout));
        QCOMPARE(placed(layout, "CheckBox2") + placed(layout, "CheckBox1") +
                     placed(layout, "CheckBox3"),
                 ticked);
    }

    // A salary list file of another payer is not printed on the summary list's form.
    void salaryListOfAnotherPayerRefused_data() { showingOrders(); }
    // A summary line of payer A beside a salary list of payer B. Print is refused in either
    // showing order, with a note that names both file numbers.
    void salaryListOfAnotherPayerRefused()
    {
        QFETCH(bool, summaryLast);
        QDialog *w = open();
        if (!summaryLast)
            show(w, QStringLiteral("WK140205.TXT"), summaryFile(kPayerA, "05", "1"));
        show(w, QStringLiteral("WH140205.TXT"), salaryFile(kPayerB, "05", 3));
        if (summaryLast)
            show(w, QStringLiteral("WK140205.TXT"), summaryFile(kPayerA, "05", "1"));
        QVERIFY2(m_seams->boxes.isEmpty(), qPrintable(m_seams->lastText()));

        QVERIFY(!print(w, TabKhol));
        QCOMPARE(m_seams->modals, QStringList());
        QCOMPARE(m_seams->boxes.size(), 1);
        const platform::MsgBoxCall box = m_seams->boxes.first();
        QVERIFY(box.text.contains(kPayerA));
        QVERIFY(box.text.contains(kPayerB));
        QVERIFY(box.text.contains(QStringLiteral("پرونده")));
        // The refusal's text may hold no Latin letters besides the digits it names.
        QVERIFY(!hasLatinBesides(box.text, QString()));
        QCOMPARE(box.style, 0x180010);
        QCOMPARE(box.title, kNoteTitle);

        // The salary list of the summary list's payer then prints.
        m_seams->clear();
        // Showing the right payer's salary list afterwards is enough for print to go through on
        // the same form.
        show(w, QStringLiteral("WH140205.TXT"), salaryFile(kPayerA, "05", 3));
        ReportLayout layout;
        QVERIFY(print(w, TabKhol, &layout));
        QCOMPARE(placed(layout, "Barcode1"), kPayerA + ",1402,05");
    }

    // The salary list: every employee the grid shows, in its order, numbered
    // from 1, with the count, the three grand totals and the page numbers.
    void salaryList_data()
    {
        // 45 employees at 18 per page give ceil(45/18) = 3 pages, and the 23 odd-numbered ones
        // give 2. Totals for all: 1000 × (1 + … + 45) = 1000 × 1035 = 1,035,000, with a tenth and
        // a hundredth of that for taxable income and tax. The odd ones sum to 23² = 529, giving
        // 529,000.
        QTest::addColumn<QString>("search"); // family name searched for; "" none
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages"); // 18 employees fill a page
        QTest::addColumn<QStringList>("totals");
        QTest::addRow("every employee")
            << QString() << 45 << 3 << QStringList{"1,035,000", "103,500", "10,350"};
        QTest::addRow("a search") << QStringLiteral("کاظمي") << 23 << 2
                                  << QStringList{"529,000", "52,900", "5,290"};
    }
    void salaryList()
    {
        QFETCH(QString, search);
        QFETCH(int, rows);
        QFETCH(int, pages);
        QFETCH(QStringList, totals);
        QDialog *w = open();
        // The salary list is of month 04. The later summary list of 05 must not change the
        // header's month.
        show(w, QStringLiteral("WH140204.TXT"), salaryFile(kPayerA, "04", 45));
        // A summary list of another month shown after: the header keeps the salary list's.
        show(w, QStringLiteral("WK140205.TXT"), summaryFile(kPayerA, "05", "1"));
        QVERIFY2(m_seams->boxes.isEmpty(), qPrintable(m_seams->lastText()));
        child<QTabWidget>(w, "SSTab1")->setCurrentIndex(TabHogog);
        if (!search.isEmpty()) {
            auto *grid = child<QTableView>(w, "dbgHogog");
            // Column 3 is field 3, the family name, so clicking its header picks the column the
            // search box looks in.
            emit grid->horizontalHeader()->sectionClicked(3);
            auto *box = child<QLineEdit>(w, "txtSearch");
            box->setText(search);
            // Return runs the search. The grid then holds the odd-numbered employees, which are of
            // the searched family.
            QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(grid->model()->rowCount(), rows);
        }

        for (int run = 0; run < 2; ++run) { // a second print numbers from 1 again
            ReportLayout layout;
            QString pdf;
            QVERIFY(print(w, TabHogog, &layout, &pdf));
            QVERIFY2(m_seams->boxes.isEmpty(), qPrintable(m_seams->lastText()));
            QStringList numbers, codes;
            for (int n = 1; n <= 45; ++n)
                if (search.isEmpty() || n % 2) {
                    numbers << QString::number(numbers.size() + 1);
                    codes << employeeCode(n);
                }
            QCOMPARE(layout.texts(QStringLiteral("fldRadif")), numbers);
            QCOMPARE(layout.texts(QStringLiteral("Field2")), codes);
            QCOMPARE(layout.texts(QStringLiteral("Field23")), QStringList{totals.at(0)});
            QCOMPARE(layout.texts(QStringLiteral("Field24")), QStringList{totals.at(1)});
            QCOMPARE(layout.texts(QStringLiteral("Field22")), QStringList{totals.at(2)});
            QCOMPARE(layout.pageCount, pages);
            // The employee count in the header is the number of rows printed, not the number in
            // the file.
            QCOMPARE(layout.texts(QStringLiteral("txtKarkonanTedad")).first(),
                     QString::number(rows));
            QCOMPARE(layout.texts(QStringLiteral("txtYear")).first(), kYear);
            QCOMPARE(layout.texts(QStringLiteral("txtMonth")).first(),
                     readertest::coding(QStringLiteral("4"), QStringLiteral("04")));
            QCOMPARE(layout.texts(QStringLiteral("txtName")).first(), QStringLiteral("علي رضايي"));
            QCOMPARE(layout.texts(QStringLiteral("lblVaziat")).first(), kStatusHeading);
            m_seams->clear();

            // The PDF text is checked once, on the first print, and only where pdftotext exists.
            if (run > 0 || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
                continue;
            const QString text = pdfText(pdf);
            // One form feed per page, so the page count in the layout matches the PDF.
            QCOMPARE(text.count(QChar(u'\f')), pages);
            for (const QString &s : totals + codes)
                QVERIFY2(text.contains(s), qPrintable(s));
        }
    }

    // Every caption of the three printed forms reads as a Persian reader reads
    // it on the rendered page: no colon or full stop at its start but as its
    // leftmost ink, its parentheses paired in reading order, and drawn right
    // to left it looks as its given text drawn by a left-to-right engine.
    void captionsInReadingOrder_data()
    {
        QTest::addColumn<int>("form");
        QTest::addRow("summary form") << 0;
        QTest::addRow("salary list from the reader") << 1;
        QTest::addRow("salary list from the salary window") << 2;
    }
    // Form 2 is laid out straight from rptHogogTextFile with a header that takes its month from
    // the rows and blanks the status heading. Forms 0 and 1 are printed from the reader on one
    // page.
    void captionsInReadingOrder()
    {
        QFETCH(int, form);
        ReportLayout layout;
        if (form == 2) {
            // The header as the salary window gives it: the month from the rows, no status.
            salaries::HogogReportHeader h;
            h.monthField = QStringLiteral("TaxMonth");
            h.year = kYear;
            h.payerName = QStringLiteral("علي رضايي");
            h.employeeCount = QStringLiteral("1");
            h.blankStatusHeading = true;
            platform::ReportRow row;
            row["MelliCode"] = employeeCode(1);
            row["TaxMonth"] = readertest::coding(QStringLiteral("4"), QStringLiteral("05"));
            row["JariSumHogog"] = QStringLiteral("1000");
            layout = platform::LayoutReport(salaries::rptHogogTextFile(h), {row});
        } else {
            QDialog *w = open();
            show(w, QStringLiteral("WH140205.TXT"), salaryFile(kPayerA, "05", 3));
            show(w, QStringLiteral("WK140205.TXT"), summaryFile(kPayerA, "05", "2"));
            QVERIFY2(m_seams->boxes.isEmpty(), qPrintable(m_seams->lastText()));
            QVERIFY(print(w, form == 0 ? TabKhol : TabHogog, &layout));
        }
        QCOMPARE(layout.pageCount, 1);
        const auto &captions = form == 0 ? kKholCaptions : kHogogCaptions;
        QStringList seen, faults;
        for (const platform::PlacedItem &p : layout.items) {
            const bool checkBox = p.source->kind == platform::ReportItemKind::CheckBox;
            // Only labels and check boxes are captions. The header labels that print the caller's
            // values are skipped.
            if ((p.source->kind != platform::ReportItemKind::Label && !checkBox) ||
                kHogogValues.contains(p.name))
                continue;
            const auto given = std::find_if(captions.cbegin(), captions.cend(),
                                            [&](const auto &c) { return p.name == c.first; });
            // Any caption item missing from the given list fails at once, so the lists must follow
            // the forms' items.
            QVERIFY2(given != captions.cend(), qPrintable(p.name));
            if (!seen.contains(p.name))
                seen << p.name;
            // A check box prints its tick as its placed text, so its caption is read from its
            // source.
            const QString printed = checkBox ? p.source->text : p.text;
            if (form == 2 && p.name == QLatin1String("lblVaziat")) {
                QCOMPARE(printed, QString());
                continue;
            }
            QStringList fault;
            // Each caption collects its faults: a leading colon or full stop, unpaired
            // parentheses, a mark that does not print leftmost, and ink that differs from the
            // given text drawn left to right. Empty results are then removed.
            if (printed.trimmed().startsWith(QLatin1Char(':')) ||
                printed.trimmed().startsWith(QLatin1Char('.')))
                fault << QStringLiteral("its text starts with its mark");
            fault << parenthesesUnpaired(printed);
            for (QChar mark : {QLatin1Char(':'), QLatin1Char('.')})
                if (given->second.contains(mark))
                    fault << markNotLeftmost(p, mark);
            fault << lookDiffers(printedCaption(p), drawnLeftToRight(p, given->second));
            fault.removeAll(QString());
            if (!fault.isEmpty())
                faults << QStringLiteral("%1 \"%2\": %3").arg(p.name, printed, fault.join("; "));
        }
        // Every given caption must have printed at least once, so a caption dropped from a form is
        // caught too.
        QCOMPARE(seen.size(), captions.size());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The two forms printed from the reader with each value at its longest
    // (names, address and branches with and without blanks, amounts of all
    // their digits): no text prints over another or over a line, and each
    // value prints whole or marked where it was cut.
    void formsAtLongest_data()
    {
        QTest::addColumn<int>("word"); // letters between blanks; 0: none
        QTest::addColumn<int>("tab");
        for (int word : {0, 4})
            for (int tab : {int(TabKhol), int(TabHogog)})
                QTest::addRow("%s, %s", word ? "words" : "no blanks",
                              tab == TabKhol ? "summary form" : "salary list")
                    << word << tab;
    }
    // Every value is built at the longest its item or file field takes, so the layout can be
    // checked for overprinting and for cut values.
    void formsAtLongest()
    {
        QFETCH(int, word);
        QFETCH(int, tab);
        const platform::ReportDefinition khol = summary::rptKhol();
        const platform::ReportDefinition hogog =
            salaries::rptHogogTextFile(salaries::HogogReportHeader());
        auto text = [&](const platform::ReportDefinition &form, const char *item, int length) {
            // reportink::wideWords builds a text of the given length for the form's item. The
            // data's word count sets the letters between blanks, and 0 means none.
            return reportink::wideWords(reportink::item(form, QLatin1String(item)), length, word);
        };
        const QString name = text(khol, "Field3", 15), family = text(khol, "Field3", 50),
                      branch = text(khol, "Field3", 30), address = text(khol, "Field4", 150);
        const QString telephone(20, QLatin1Char('8')), postCode(10, QLatin1Char('8'));
        // stored maps a report field to the value it must show. pageFaults gets it formatted with
        // the field's picture.
        QMap<QString, QString> stored; // by the report's field
        QList<std::pair<QString, QString>> summaryValues = {
            {"TFN", kPayerA},
            {"TaxYear", kYear},
            {"TaxMonth", "05"},
            {"JariSumHogog", QString(15, QLatin1Char('8'))},
            {"JariSumMashmol", QString(15, QLatin1Char('8'))},
            {"JariTax", QString(15, QLatin1Char('8'))},
            {"JariJarimeDo", QString(15, QLatin1Char('8'))},
            {"JariJarimeBist", QString(15, QLatin1Char('8'))},
            {"JariBedehiTax", QLatin1Char('-') + QString(14, QLatin1Char('8'))},
            {"GablSumHogog", QString(17, QLatin1Char('8'))},
            {"GablSumMashmol", QString(17, QLatin1Char('8'))},
            {"GablTax", QString(17, QLatin1Char('8'))},
            {"GablJarimeDo", QString(17, QLatin1Char('8'))},
            {"GablJarimeBist", QString(17, QLatin1Char('8'))},
            {"GablBedehiTax", QLatin1Char('-') + QString(16, QLatin1Char('8'))},
            {"RoznameDate", QString(8, QLatin1Char('8'))},
            {"KarkonanNo", QString(6, QLatin1Char('8'))},
            {"KharejiNo", QString(4, QLatin1Char('8'))},
            {"NahveyePardakht", "2"},
            {"ChequeSeriNo", QString(15, QLatin1Char('8'))},
            {"ChequeDate", QString(8, QLatin1Char('8'))},
            {"BankName", longestCodingEntry(QStringLiteral("8")).code},
            {"ShobeName", text(khol, "Field26", 25)},
            {"HesabNo", QString(13, QLatin1Char('8'))},
            {"MablagPardakhti", QString(15, QLatin1Char('8'))}};
        QStringList summaryLine;
        for (const auto &[field, value] : summaryValues) {
            summaryLine << value;
            stored[field] = value;
        }
        // These four are removed, so their items go unchecked: the payer, year and month are not
        // compared here, and the method shows only as ticked boxes.
        for (const char *key : {"TFN", "TaxYear", "TaxMonth", "NahveyePardakht"})
            stored.remove(QLatin1String(key));
        // The bank prints as its description, so the stored code is replaced by its coding table 8
        // text.
        stored["BankName"] = readertest::coding(QStringLiteral("8"), stored["BankName"]);
        stored["KarfarmaName"] = name + QLatin1Char(' ') + family + kPayerBranch + branch;
        stored["Address"] = address;
        stored["TelNo"] = telephone;
        stored["PostCode"] = postCode;
        // The amount in words is expected as KholAmountWords gives it for the paid amount.
        stored["MablaghBeHorof"] = summary::KholAmountWords(stored["MablagPardakhti"]);

        QStringList lines = {readertest::fieldsLine(
            22, {{1, kPayerA},
                 {2, QStringLiteral("1")},
                 {3, kYear},
                 {4, QStringLiteral("05")},
                 {5, QStringLiteral("1")},
                 {6, QStringLiteral("1")},
                 {7, name},
                 {8, family},
                 {9, branch},
                 {11, postCode},
                 {12, telephone},
                 {13, address},
                 {22, Base64Encode(QStringLiteral("( نسخه 1.1.38 - 89/03/03 )"))}})};
        const QString employeeName = text(hogog, "Field3", 15);
        const QString employeeFamily = text(hogog, "Field5", 50);
        const QString amount(10, QLatin1Char('9'));
        QMap<int, QString> employee = {
            {employeeField("Name"), employeeName},
            {employeeField("Family"), employeeFamily},
            {employeeField("FatherName"), employeeName},
            {employeeField("EstekhdamType"), longestCodingEntry(QStringLiteral("15")).code},
            {employeeField("PostCode"), postCode},
            {employeeField("Semat"), text(hogog, "Field9", 30)},
            {employeeField("Sabege"), QStringLiteral("88")},
            {employeeField("Madrak"), longestCodingEntry(QStringLiteral("1")).code},
            {employeeField("Rasteh"), longestCodingEntry(QStringLiteral("10")).code},
            {employeeField("ShakhsMoafCode"), longestCodingEntry(QStringLiteral("13")).code},
            {employeeField("MelliatCode"), QStringLiteral("1")},
            {employeeField("InsuNo"), QString(12, QLatin1Char('8'))}};
        for (int a = 17; a <= 34; ++a)
            employee.insert(a, amount);
        // Three employee lines share every value but field 1, the code, which keeps them distinct.
        for (int n = 1; n <= 3; ++n) {
            employee.insert(1, employeeCode(n));
            lines << readertest::fieldsLine(34, employee);
        }
        const QByteArray salaries =
            readertest::utf16(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        // On the salary list tab, the expected values are the employee's fields. txtName, a header
        // label, is the payer's name and family name.
        if (tab == TabHogog) {
            stored = {{"Name", employeeName},           {"Family", employeeFamily},
                      {"FatherName", employeeName},     {"Semat", text(hogog, "Field9", 30)},
                      {"PostCode", postCode},           {"InsuNo", QString(12, QLatin1Char('8'))},
                      {"FinalDaramadeMashmol", amount}, {"FinalTax", amount}};
            stored["txtName"] = name + QLatin1Char(' ') + family;
        }

        QDialog *w = open();
        show(w, QStringLiteral("WH140205.TXT"), salaries);
        show(w, QStringLiteral("WK140205.TXT"),
             readertest::utf16(summaryLine.join(QLatin1Char(',')) + QStringLiteral("\r\n")));
        QVERIFY2(m_seams->boxes.isEmpty(), qPrintable(m_seams->lastText()));
        ReportLayout layout;
        QVERIFY(print(w, tab, &layout));
        QCOMPARE(layout.pageCount, 1);
        const QStringList faults = reportink::pageFaults(
            layout, 1, [&](const platform::PlacedItem &p) -> std::optional<QString> {
                // txtName is a label rather than a field, so it is matched by its name. Other
                // items are checked only when they are fields with a stored value.
                if (p.name == QLatin1String("txtName") && stored.contains(p.name))
                    return stored.value(p.name);
                if (p.source->kind != platform::ReportItemKind::Field ||
                    !stored.contains(p.source->field))
                    return std::nullopt;
                // A nullopt leaves the item unchecked for its value.
                return platform::FormatPicture(stored.value(p.source->field), p.source->format);
            });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // With only a summary list shown, printing the salary list tab gives the no-record box.
    void emptySalaryListRefused()
    {
        QDialog *w = open();
        show(w, QStringLiteral("WK140205.TXT"), summaryFile(kPayerA, "05", "1"));
        QVERIFY(!print(w, TabHogog));
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->lastText(), kNoRecord);
    }

    // A failure while the report is shown: the error box, no report window left.
    void failureShowsError_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addRow("summary list") << int(TabKhol);
        QTest::addRow("salary list") << int(TabHogog);
    }
    // The modal driver throws platform::Exception while the report is shown. Print must show one
    // box containing the exception's text, leave no ReportPreview among the top-level windows, and
    // keep the reader open.
    void failureShowsError()
    {
        QFETCH(int, tab);
        QDialog *w = open();
        show(w, QStringLiteral("WH140205.TXT"), salaryFile(kPayerA, "05", 3));
        show(w, QStringLiteral("WK140205.TXT"), summaryFile(kPayerA, "05", "1"));
        child<QTabWidget>(w, "SSTab1")->setCurrentIndex(tab);
        const QString why = QStringLiteral("چاپگر در دسترس نيست");
        m_seams->onModal([&](QDialog *) -> int { throw platform::Exception(75, why); });
        child<QPushButton>(w, "cmdPrint")->click();
        QCOMPARE(m_seams->boxes.size(), 1);
        QVERIFY(m_seams->boxes[0].text.contains(why));
        for (QWidget *top : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<ReportPreview *>(top));
        QVERIFY(w->isVisible());
    }
};

// The reader and previews are widgets, so the test runs with a full application object.
QTEST_MAIN(tst_readerprint)
#include "tst_readerprint.moc"
