/*
 * Builds the printed form of one monthly summary list and the rows that feed it. A fixed table of
 * controls, placed in twips, becomes report items through toItem, which turns each control's style
 * bits into font weight, colour, fill, borders, rotation, alignment and fitting. rptKhol puts the
 * outer frame, the grey side strip, the table box, the rules and a drawn emblem in front of those
 * controls, then keeps every item off the paper's edges. LoadKholReportRow reads one saved list
 * with its month name, payer details and bank name, and fromRecord trims the fields, turns the
 * payment method into three flags and adds the barcode text and the amount in words. LayoutKhol
 * and ShowKholReport turn each row into a name-to-value report row and pass it with a fresh
 * definition to the platform's layout or preview.
 */
#include "rptKhol.h"

#include "CodingHelpers.h"
#include "FormHelpers.h"
#include "Messages.h"
#include "PersianWords.h"
#include "ReportForms.h"
#include "ReportPreview.h"

#include <QPainter>
#include <exception>

using platform::ReportItem;
using platform::ReportItemKind;
using platform::ReportSectionKind;

namespace summary {

namespace {

// Joins the payer's family name and branch name in the payer line.
const QString kPayerBranch = QStringLiteral(" - شعبه ");

// Tahoma of the form: a Persian sans-serif font the setup installs, whose
// lam-alef ligature keeps its letters in a PDF's text (Noto Naskh Arabic's
// two-glyph lam-alef loses them).
const QString kFormFont = QStringLiteral("Noto Sans Arabic");

// Bit flags that are combined with | in the control table and tested with & in toItem. For
// example, Bold | DarkRed is 1 + 2 = 3, and Bold | DarkRed | Cream | Boxed is 27.
enum Style {
    Plain = 0,
    Bold = 1,
    DarkRed = 2,
    DarkBlue = 4,
    Cream = 8,
    Boxed = 16,
    Turned = 32,
    Barcode = 64,
    Wrapped = 128
};

// One place on the form. toItem copies it into a ReportItem, and centred() compares its name and
// format to decide alignment.
struct Control
{
    // A Latin-1 literal that toItem turns into the item's name; centred() also compares it to
    // "Label1" and "Field1".
    const char *name;
    ReportItemKind kind;
    QString text;   // a label's or check box's caption
    QString field;  // the bound field
    QString format; // picture format
    QRectF rect;    // twips: left, top, width, height
    // The font size in points, passed to the item unchanged; it is the starting size before any
    // shrinking to fit.
    double size;    // points
    // An OR of Style bits; zero (Plain) gives no weight, colour, fill, border, rotation or
    // wrapping.
    int style;
};

// The controls of the detail section. Where two places overlap, the value's
// keeps to the part the other leaves free: the title, the month's name, the
// payer line, the bank and its branch end where the year, the month's and
// the payer's captions and the amount in words begin (the title on both
// sides, so it stays centred).
const QList<Control> &controls()
{
    // A function-local static, so the table is built on the first call only, and every later call
    // returns the same list by reference. Each rect is left, top, width, height, so a place ends
    // at left + width: Label1 spans 5811 to 9638.
    static const QList<Control> list = {
        {"Label1",
         ReportItemKind::Label,
         QStringLiteral("سازمان  کوبارس  کشور"),
         QString(),
         QString(),
         {5811, 71, 3827, 283},
         11.5,
         Bold},
        {"Field1",
         ReportItemKind::Field,
         QString(),
         QStringLiteral("KholListType"),
         QString(),
         {3969, 425, 7511, 284},
         11.5,
         Bold},
        {"Label3",
         ReportItemKind::Label,
         QStringLiteral(": ماه"),
         QString(),
         QString(),
         {14457, 638, 567, 283},
         10.0,
         Bold | DarkRed},
        {"Field5",
         ReportItemKind::Field,
         QString(),
         QStringLiteral("TaxMonth"),
         QString(),
         {13181, 638, 1276, 283},
         11.5,
         Plain},
        {"Label4",
         ReportItemKind::Label,
         QStringLiteral(": سال"),
         QString(),
         QString(),
         {12472, 638, 709, 283},
         10.0,
         Bold | DarkRed},
        {"Field6",
         ReportItemKind::Field,
         QString(),
         QStringLiteral("TaxYear"),
         QString(),
         {11480, 638, 992, 283},
         11.5,
         Plain},
        {"Label5",
         ReportItemKind::Label,
         QStringLiteral("مشخصات کــــارفرما"),
         QString(),
         QString(),
         {14400, 990, 680, 1365},
         10.0,
         Bold | Turned},
        {"Label17",
         ReportItemKind::Label,
         QStringLiteral(": (TFN) شماره  پرونده"),
         QString(),
         QString(),
         {11835, 1205, 2409, 283},
         10.0,
         Bold | DarkRed},
        {"Field2",
         ReportItemKind::Field,
         QString(),
         QStringLiteral("TFN"),
         QString(),
         {9780, 1205, 2055, 283},
         11.5,
         Plain},
        {"Label18",
         ReportItemKind::Label,
         QStringLiteral(": نام کارفرما"),
         QString(),
         QString(),
         {11835, 1530, 1770, 285},
         10.0,
         Bold | DarkRed},
        {"Field3",
         ReportItemKind::Field,
         QString(),
         QStringLiteral("KarfarmaName"),
         QString(),
         {3685, 1531, 8150, 283},
         11.5,
         Plain},
        {"Label19",
         ReportItemKind::Label,
         QStringLiteral(": نشاني کارفرما"),
         QString(),
         QString(),
         {11835, 1920, 1984, 277},
         10.0,
         Bold},
        {"Field4",
         ReportItemKind::Field,
         QString(),
         QStringLiteral("Address"),
         QString(),
         {283, 1913, 11552, 440},
         11.5,
         Wrapped},
        {"Label20",
         ReportItemKind::Label,
         QStringLiteral(": شماره  تلفن"),
         QString(),
         QString(),
         {2700, 1191, 1300, 283},
         10.0,
         Bold},
        {"Field7",
         ReportItemKind::Field,
         QString(),
         QStringLiteral("TelNo"),
         QString(),
         {0, 1191, 2700, 283},
         11.5,
         Plain},
        {"Label21",
         ReportItemKind::Label,
         QStringLiteral(": کد پستي"),
         QString(),
         QString(),
         {2211, 1531, 1417, 340},
         10.0,
         Bold},
        {"Field8",
         ReportItemKind::Field,
         QString(),
         QStringLiteral("PostCode"),
         QString(),
         {0, 1531, 2211, 340},
         11.5,
         Plain},
        {"Label6",
         ReportItemKind::Label,
         QStringLiteral("خلاصه ليست"),
         QString(),
         QString(),
         {14400, 3931, 680, 1738},
         10.0,
         Bold | Turned},
        {"Label8",
         ReportItemKind::Label,
         QStringLiteral("شرح"),
         QString(),
         QString(),
         {6728, 2570, 7294, 416},
         12.0,
         Bold | DarkRed | Cream | Boxed},
        {"Label15",
         ReportItemKind::Label,
         QStringLiteral("مــاه  جاري"),
         QString(),
         QString(),
         {3666, 2570, 3000, 416},
         12.0,
         Bold | DarkRed | Cream | Boxed},
        {"Label16",
         ReportItemKind::Label,
         QStringLiteral("جمع تا ماه گذشته"),
         QString(),
         QString(),
         {302, 2570, 3300, 416},
         12.0,
         Bold | DarkRed | Cream | Boxed},
        {"Label9",
         ReportItemKind::Label,
         QStringLiteral("جمع حقوق و مزاياي نقدي،غير نقدي،عيدي و پاداش پرداختي/تخصيصي "),
         QString(),
         QString(),
         {6728, 3061, 7294, 454},
         9.0,
         Bold | DarkBlue | Boxed},
        {"Field9",
         ReportItemKind::Field,
         QString(),
         QStringLiteral("JariSumHogog"),
         QStringLiteral("#,##0;(#,##0)"),
         {3666, 3061, 3000, 454},
         11.5,
         Boxed},
        {"Field15",
         ReportItemKind::Field,
         QString(),
         QStringLiteral("GablSumHogog"),
         QStringLiteral("#,##0;(#,##0)"),
         {302, 3061, 3300, 454},
         11.5,
         Boxed},
        {"Label10",
         ReportItemKind::Label,
         QStringLiteral("جمع حقوق و مزايـاي نقدي ، غير نقدي ، عيدي و پاداش مشمول ماليات "),
         QString(),
         QString(),
         {6728, 3553, 7294, 453},
         9.0,
         Bold | DarkBlue | Boxed},
        {"Field10",
         ReportItemKind::Field,
         QString(),
         QStringLiteral("JariSumMashmol"),
         QStringLiteral("#,##0;(#,##0)"),
         {3660, 3555, 3000, 450},
         11.5,
         Boxed},
        {"Field16",
         ReportItemKind::Field,
         QString(),
         QStringLiteral("GablSumMashmol"),
         QStringLiteral("#,##0;(#,##0)"),
         {302, 3553, 3300, 453},
         11.5,
         Boxed},
        {"Label11",
         ReportItemKind::Label,
         QStringLiteral(" جمع ماليات متعلقه "),
         QString(),
         QString(),
         {6728, 4044, 7294, 454},
         9.0,
         Bold | DarkBlue | Boxed},
        {"Field11",
         ReportItemKind::Field,
         QString(),
         QStringLiteral("JariTax"),
         QStringLiteral("#,##0;(#,##0)"),
         {3660, 4050, 3000, 450},
         11.5,
         Boxed},
        {"Field17",
         ReportItemKind::Field,
         QString(),
         QStringLiteral("GablTax"),
         QStringLiteral("#,##0;(#,##0)"),
         {300, 4050, 3300, 450},
         11.5,
         Boxed},
        {"Label12",
         ReportItemKind::Label,
         QStringLiteral("جريمه عدم تسليم به موقع خلاصه ليست 2% - موضوع ماده 197"),
         QString(),
         QString(),
         {6728, 4550, 7294, 454},
         9.0,
         Bold | DarkBlue | Boxed},
        {"Field12",
         ReportItemKind::Field,
         QString(),
         QStringLiteral("JariJarimeDo"),
         QStringLiteral("#,##0;(#,##0)"),
         {3660, 4545, 3000, 450},
         11.5,
         Boxed},
        {"Field18",
         ReportItemKind::Field,
         QString(),
         QStringLiteral("GablJarimeDo"),
         QStringLiteral("#,##0;(#,##0)"),
         {300, 4545, 3300, 450},
         11.5,
         Boxed},
        {"Label13",
         ReportItemKind::Label,
         QStringLiteral(" جريمه عدم پرداخت به موقع ماليات  %20 - موضوع ماده 199"),
         QString(),
         QString(),
         {6728, 5040, 7294, 454},
         9.0,
         Bold | DarkBlue | Boxed},
        {"Field13",
         ReportItemKind::Field,
         QString(),
         QStringLiteral("JariJarimeBist"),
         QStringLiteral("#,##0;(#,##0)"),
         {3666, 5040, 3000, 454},
         11.5,
         Boxed},
        {"Field19",
         ReportItemKind::Field,
         QString(),
         QStringLiteral("GablJarimeBist"),
         QStringLiteral("#,##0;(#,##0)"),
         {302, 5040, 3300, 454},
         11.5,
         Boxed},
        {"Label14",
         ReportItemKind::Label,
         QStringLiteral(" بدهي مالياتي"),
         QString(),
         QString(),
         {6735, 5540, 7290, 450},
         9.0,
         Bold | DarkBlue | Boxed},
        {"Field14",
         ReportItemKind::Field,
         QString(),
         QStringLiteral("JariBedehiTax"),
         QStringLiteral("#,##0;(#,##0)"),
         {3666, 5540, 3000, 453},
         11.5,
         Boxed},
        {"Field20",
         ReportItemKind::Field,
         QString(),
         QStringLiteral("GablBedehiTax"),
         QStringLiteral("#,##0;(#,##0)"),
         {302, 5540, 3300, 453},
         11.5,
         Boxed},
        {"Label22",
         ReportItemKind::Label,
         QStringLiteral(": (تاريخ ثبت روزنامه (تخصيص يا پرداخت"),
         QString(),
         QString(),
         {9865, 6387, 4270, 303},
         8.5,
         Bold},
        {"Field21",
         ReportItemKind::Field,
         QString(),
         QStringLiteral("RoznameDate"),
         QStringLiteral("####/##/##"),
         {7257, 6387, 2608, 303},
         11.5,
         Plain},
        {"Label23",
         ReportItemKind::Label,
         QStringLiteral(": تعداد کل کارکنان"),
         QString(),
         QString(),
         {9865, 6728, 1927, 302},
         8.5,
         Bold},
        {"Field22",
         ReportItemKind::Field,
         QString(),
         QStringLiteral("KarkonanNo"),
         QString(),
         {7899, 6728, 1966, 302},
         11.5,
         Plain},
        {"Label24",
         ReportItemKind::Label,
         QStringLiteral(": تعداد کارکنان خارجي"),
         QString(),
         QString(),
         {5669, 6728, 2192, 302},
         8.5,
         Bold},
        {"Field23",
         ReportItemKind::Field,
         QString(),
         QStringLiteral("KharejiNo"),
         QString(),
         {3628, 6728, 2041, 302},
         11.5,
         Plain},
        {"Label7",
         ReportItemKind::Label,
         QStringLiteral("نحــــوه  پرداخت"),
         QString(),
         QString(),
         {14438, 7115, 567, 1225},
         9.0,
         Bold | Turned},
        {"CheckBox3",
         ReportItemKind::CheckBox,
         QStringLiteral("ارائه ليست بدون پرداخت ماليات"),
         QStringLiteral("ADAMEPARDAKHT"),
         QString(),
         {11387, 7181, 2900, 302},
         8.5,
         Bold},
        {"CheckBox2",
         ReportItemKind::CheckBox,
         QStringLiteral("نقدي"),
         QStringLiteral("NAGHDY"),
         QString(),
         {10537, 7181, 700, 302},
         8.5,
         Bold},
        {"CheckBox1",
         ReportItemKind::CheckBox,
         QStringLiteral("چک"),
         QStringLiteral("GNAGHDY"),
         QString(),
         {9787, 7181, 600, 302},
         8.5,
         Bold},
        {"Label25",
         ReportItemKind::Label,
         QStringLiteral(": شماره سري چک"),
         QString(),
         QString(),
         {8187, 7181, 1400, 302},
         8.5,
         Bold},
        {"Field24",
         ReportItemKind::Field,
         QString(),
         QStringLiteral("ChequeSeriNo"),
         QString(),
         {6087, 7181, 2100, 302},
         11.5,
         Plain},
        {"Label26",
         ReportItemKind::Label,
         QStringLiteral(": تاريخ چک"),
         QString(),
         QString(),
         {5087, 7181, 850, 302},
         8.5,
         Bold},
        {"Field25",
         ReportItemKind::Field,
         QString(),
         QStringLiteral("ChequeDate"),
         QStringLiteral("####/##/##"),
         {3737, 7181, 1350, 302},
         11.5,
         Plain},
        {"Label29",
         ReportItemKind::Label,
         QStringLiteral(": شماره حساب"),
         QString(),
         QString(),
         {2387, 7181, 1200, 302},
         8.5,
         Bold},
        {"Field27",
         ReportItemKind::Field,
         QString(),
         QStringLiteral("HesabNo"),
         QString(),
         {537, 7181, 1850, 302},
         11.5,
         Plain},
        {"Label30",
         ReportItemKind::Label,
         QStringLiteral(": (مبلغ پرداختي (ريال"),
         QString(),
         QString(),
         {12132, 7635, 2192, 264},
         8.5,
         Bold | DarkRed},
        {"Field29",
         ReportItemKind::Field,
         QString(),
         QStringLiteral("MablagPardakhti"),
         QStringLiteral("#,##0"),
         {8693, 7635, 3401, 264},
         11.5,
         Plain},
        {"Label27",
         ReportItemKind::Label,
         QStringLiteral(": نام بانک"),
         QString(),
         QString(),
         {7143, 7635, 1059, 264},
         8.5,
         Bold},
        {"Field28",
         ReportItemKind::Field,
         QString(),
         QStringLiteral("BankName"),
         QString(),
         {4573, 7635, 2570, 340},
         10.0,
         Wrapped},
        {"Label28",
         ReportItemKind::Label,
         QStringLiteral(": شعبه"),
         QString(),
         QString(),
         {2797, 7597, 794, 302},
         8.5,
         Bold},
        {"Field26",
         ReportItemKind::Field,
         QString(),
         QStringLiteral("ShobeName"),
         QString(),
         {38, 7635, 2759, 340},
         10.0,
         Wrapped},
        {"MablaghBeHorof",
         ReportItemKind::Field,
         QString(),
         QStringLiteral("MablaghBeHorof"),
         QString(),
         {76, 7975, 14248, 340},
         10.0,
         Wrapped},
        {"Label31",
         ReportItemKind::Label,
         QStringLiteral("بدينوسيله صحت مطالب و مندرجات فوق تاييد ميشود"),
         QString(),
         QString(),
         {8504, 8447, 6406, 454},
         10.0,
         Bold},
        {"Label32",
         ReportItemKind::Label,
         QStringLiteral("مهر و امضاء کارفرما"),
         QString(),
         QString(),
         {2003, 8920, 1890, 340},
         8.5,
         Bold},
        {"Barcode1",
         ReportItemKind::Barcode,
         QString(),
         QStringLiteral("Barcode"),
         QString(),
         {8504, 8929, 6378, 709},
         8.0,
         Barcode},
        {"Label33",
         ReportItemKind::Label,
         QStringLiteral(": اين خلاصه ليست در تاريخ "),
         QString(),
         QString(),
         {12189, 9780, 2835, 425},
         8.5,
         Bold},
        {"Label35",
         ReportItemKind::Label,
         QStringLiteral(": دريافت و تحت شماره "),
         QString(),
         QString(),
         {8717, 9780, 2126, 425},
         8.5,
         Bold},
        {"Label36",
         ReportItemKind::Label,
         QStringLiteral(": در دفتر انديکاتور"),
         QString(),
         QString(),
         {12189, 10205, 1984, 425},
         8.5,
         Bold},
        {"Label37",
         ReportItemKind::Label,
         QStringLiteral(". ثبت گرديد"),
         QString(),
         QString(),
         {8717, 10205, 1346, 425},
         8.5,
         Bold},
        {"Label38",
         ReportItemKind::Label,
         QStringLiteral("مهر و امضاء اداره کوبارس"),
         QString(),
         QString(),
         {1346, 10346, 2835, 284},
         8.5,
         Bold},
    };
    // Callers iterate this shared list directly; rptKhol copies each entry into a new ReportItem,
    // so the table itself is never changed.
    return list;
}

// Centred: the heading, the column headings and the amounts of the table.
bool centred(const Control &c)
{
    // Centres the two title lines by name, every Cream header cell, and every amount cell whose
    // format has the bracketed negative part. Field29 (MablagPardakhti) uses plain "#,##0", so it
    // keeps its default alignment even though it is an amount.
    return c.name == QLatin1String("Label1") || c.name == QLatin1String("Field1") ||
           (c.style & Cream) || c.format == QLatin1String("#,##0;(#,##0)");
}

// Each style bit is tested on its own, so later tests override earlier ones. With both DarkRed and
// DarkBlue set the colour ends up blue, and centred() can set the alignment again after Turned has
// already set it. Anything not set here keeps the ReportItem default.
ReportItem toItem(const Control &c)
{
    ReportItem item;
    item.kind = c.kind;
    item.name = QString::fromLatin1(c.name);
    item.rect = c.rect;
    // Captions are given as a left-to-right engine lays them out.
    item.text = platform::ReportReadingOrder(c.text);
    item.field = c.field;
    item.format = c.format;
    item.fontFamily = kFormFont;
    item.fontSize = c.size;
    // The masked int is nonzero only when the Bold bit is present, and it converts to true in that
    // case.
    item.bold = c.style & Bold;
    // Both colour bits write the same member, so the order of these two tests decides which colour
    // wins when both bits are set.
    if (c.style & DarkRed)
        item.colour = QColor(192, 0, 0);
    if (c.style & DarkBlue)
        item.colour = QColor(0, 0, 192);
    // The cream fill marks only the three column headings of the amounts table.
    if (c.style & Cream)
        item.fill = QColor(243, 235, 216);
    if (c.style & Boxed)
        item.borders = platform::BorderAll;
    // Rotates tall, narrow captions by 90 degrees. For example, Label5 is 680 wide and 1365 tall
    // and sits inside the grey strip.
    if (c.style & Turned) {
        item.angle = 90;
        item.alignment = Qt::AlignCenter;
    }
    if (centred(c))
        item.alignment = Qt::AlignCenter;
    // Every text prints whole in its place: smaller when it is long, on two
    // lines where the place is tall enough; only what no size holds is cut.
    if (c.kind != ReportItemKind::Barcode) {
        item.fit = platform::FitShrink | platform::FitElide;
        // Only the address, the bank, the branch and the amount in words carry Wrapped, so only
        // they may break onto a second line.
        if (c.style & Wrapped)
            item.fit |= platform::FitWrap;
    }
    return item;
}

// Builds a bare item for frames, rules and the picture, with no text, field, font or style.
// Callers set a fill or a picture on the returned copy before they append it.
ReportItem drawing(ReportItemKind kind, const QString &name, const QRectF &rect)
{
    ReportItem item;
    item.kind = kind;
    item.name = name;
    item.rect = rect;
    return item;
}

// The emblem in the top left corner: a plain seal drawn here.
QImage emblem()
{
    // A 195 by 190 pixel image filled white first, so that the corners outside the rings print
    // white rather than holding uninitialised pixels.
    QImage image(195, 190, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Both rings are drawn with a 6-pixel blue pen and no brush, so their insides stay white.
    p.setPen(QPen(QColor(0, 0, 192), 6));
    p.drawEllipse(QRectF(12, 10, 171, 170));
    p.drawEllipse(QRectF(45, 42, 105, 106));
    return image;
}

// Looks up a column by name and trims it with core::TrimOrEmpty; every text field of the report
// row passes through here.
QString text(const platform::Row &row, const char *field)
{
    return core::TrimOrEmpty(row.value(QLatin1String(field)));
}

// Gives 1 only when the trimmed text is exactly "1". For example, " 1 " gives 1, while "0", "2"
// and empty text all give 0.
int flag(const platform::Row &row, const char *field)
{
    return text(row, field) == QLatin1String("1") ? 1 : 0;
}

} // namespace

// Joins the three trimmed parts with commas. For example, tfn " 123 ", year "1400" and month "05"
// give "123,1400,05". Empty parts still keep their commas, so three empty inputs give ",,".
QString KholBarcodeText(const QString &tfn, const QString &year, const QString &monthCode)
{
    const auto trim = [](const QString &s) { return core::TrimBlanks(s); };
    return trim(tfn) + QLatin1Char(',') + trim(year) + QLatin1Char(',') + trim(monthCode);
}

// Blank or whitespace-only amounts are sent as "0", so the words line always has a value.
// kKholAmountUnit is passed along with the digits.
QString KholAmountWords(const QString &amount)
{
    const QString digits = core::TrimBlanks(amount);
    return core::AmountToPersianWords(digits.isEmpty() ? QStringLiteral("0") : digits,
                                      kKholAmountUnit);
}

// KholListType is taken untrimmed because the query fills it with the report's title rather than a
// stored value. The barcode is built from the key arguments, not from the row, and this matters
// because the row's TaxMonth holds the month's coding description while monthCode holds the stored
// code. The amount in words is computed from the already trimmed payment.
KholReportRow KholReportRow::fromRecord(const platform::Row &row, const QString &tfn,
                                        const QString &year, const QString &monthCode)
{
    KholReportRow r;
    r.TFN = text(row, "TFN");
    r.KholListType = row.value(QStringLiteral("KholListType")).toString();
    r.TaxYear = text(row, "TaxYear");
    r.TaxMonth = text(row, "TaxMonth");
    r.KarfarmaName = text(row, "KarfarmaName");
    r.Address = text(row, "Address");
    r.TelNo = text(row, "TelNo");
    r.PostCode = text(row, "PostCode");
    r.JariSumHogog = text(row, "JariSumHogog");
    r.JariSumMashmol = text(row, "JariSumMashmol");
    r.JariTax = text(row, "JariTax");
    r.JariJarimeDo = text(row, "JariJarimeDo");
    r.JariJarimeBist = text(row, "JariJarimeBist");
    r.JariBedehiTax = text(row, "JariBedehiTax");
    r.GablSumHogog = text(row, "GablSumHogog");
    r.GablSumMashmol = text(row, "GablSumMashmol");
    r.GablTax = text(row, "GablTax");
    r.GablJarimeDo = text(row, "GablJarimeDo");
    r.GablJarimeBist = text(row, "GablJarimeBist");
    r.GablBedehiTax = text(row, "GablBedehiTax");
    r.RoznameDate = text(row, "RoznameDate");
    r.KarkonanNo = text(row, "KarkonanNo");
    r.KharejiNo = text(row, "KharejiNo");
    r.NAGHDY = flag(row, "NAGHDY");
    r.GNAGHDY = flag(row, "GNAGHDY");
    r.ADAMEPARDAKHT = flag(row, "ADAMEPARDAKHT");
    r.ChequeSeriNo = text(row, "ChequeSeriNo");
    r.ChequeDate = text(row, "ChequeDate");
    r.BankName = text(row, "BankName");
    r.ShobeName = text(row, "ShobeName");
    r.HesabNo = text(row, "HesabNo");
    r.MablagPardakhti = text(row, "MablagPardakhti");
    r.Barcode = KholBarcodeText(tfn, year, monthCode);
    r.MablaghBeHorof = KholAmountWords(r.MablagPardakhti);
    return r;
}

// The keys match the bound field names in controls() one for one, and this is how each value
// reaches its place on the form. The three payment flags become "0" or "1", and the check boxes
// are bound to them.
platform::ReportRow KholReportRow::toReportRow() const
{
    return {
        {QStringLiteral("TFN"), TFN},
        {QStringLiteral("KholListType"), KholListType},
        {QStringLiteral("TaxYear"), TaxYear},
        {QStringLiteral("TaxMonth"), TaxMonth},
        {QStringLiteral("KarfarmaName"), KarfarmaName},
        {QStringLiteral("Address"), Address},
        {QStringLiteral("TelNo"), TelNo},
        {QStringLiteral("PostCode"), PostCode},
        {QStringLiteral("JariSumHogog"), JariSumHogog},
        {QStringLiteral("JariSumMashmol"), JariSumMashmol},
        {QStringLiteral("JariTax"), JariTax},
        {QStringLiteral("JariJarimeDo"), JariJarimeDo},
        {QStringLiteral("JariJarimeBist"), JariJarimeBist},
        {QStringLiteral("JariBedehiTax"), JariBedehiTax},
        {QStringLiteral("GablSumHogog"), GablSumHogog},
        {QStringLiteral("GablSumMashmol"), GablSumMashmol},
        {QStringLiteral("GablTax"), GablTax},
        {QStringLiteral("GablJarimeDo"), GablJarimeDo},
        {QStringLiteral("GablJarimeBist"), GablJarimeBist},
        {QStringLiteral("GablBedehiTax"), GablBedehiTax},
        {QStringLiteral("RoznameDate"), RoznameDate},
        {QStringLiteral("KarkonanNo"), KarkonanNo},
        {QStringLiteral("KharejiNo"), KharejiNo},
        {QStringLiteral("NAGHDY"), QString::number(NAGHDY)},
        {QStringLiteral("GNAGHDY"), QString::number(GNAGHDY)},
        {QStringLiteral("ADAMEPARDAKHT"), QString::number(ADAMEPARDAKHT)},
        {QStringLiteral("ChequeSeriNo"), ChequeSeriNo},
        {QStringLiteral("ChequeDate"), ChequeDate},
        {QStringLiteral("BankName"), BankName},
        {QStringLiteral("ShobeName"), ShobeName},
        {QStringLiteral("HesabNo"), HesabNo},
        {QStringLiteral("MablagPardakhti"), MablagPardakhti},
        {QStringLiteral("Barcode"), Barcode},
        {QStringLiteral("MablaghBeHorof"), MablaghBeHorof},
    };
}

// The parameters bind in order: the report title, then the payer-branch joiner, then the four key
// parts used in the WHERE clause. The payment method maps to exactly one flag when it is 1, 2 or
// 3; any other value leaves all three flags at 0. The bank code is trimmed of spaces before it is
// matched against coding group '8'.
std::optional<KholReportRow> LoadKholReportRow(platform::Connection &c, const KholKey &key)
{
    // Left joins: a missing payer row or coding entry leaves its fields empty;
    // the payer line is Null when any of its parts is.
    const platform::Rows rows = c.select(
        QStringLiteral(
            "SELECT k.TFN, ? AS KholListType, k.TaxYear, m.SDesc AS TaxMonth,"
            " p.Name || ' ' || p.Family || ? || p.ShobeName AS KarfarmaName,"
            " p.Address AS Address, p.TelNo AS TelNo, p.PostCode AS PostCode,"
            " k.JariSumHogog, k.JariSumMashmol, k.JariTax, k.JariJarimeDo, k.JariJarimeBist,"
            " k.JariBedehiTax, k.GablSumHogog, k.GablSumMashmol, k.GablTax, k.GablJarimeDo,"
            " k.GablJarimeBist, k.GablBedehiTax, k.RoznameDate, k.KarkonanNo, k.KharejiNo,"
            " CASE WHEN val(k.NahveyePardakht) = 1 THEN 1 ELSE 0 END AS NAGHDY,"
            " CASE WHEN val(k.NahveyePardakht) = 2 THEN 1 ELSE 0 END AS GNAGHDY,"
            " CASE WHEN val(k.NahveyePardakht) = 3 THEN 1 ELSE 0 END AS ADAMEPARDAKHT,"
            " k.ChequeSeriNo, k.ChequeDate, b.SDesc AS BankName, k.ShobeName, k.HesabNo,"
            " k.MablagPardakhti"
            " FROM ZELtbKholList k"
            " LEFT JOIN ZELtbCoding m ON k.TaxMonth = m.SCode AND m.MCode = '4'"
            " LEFT JOIN ZELtbKarfarma p ON p.TFN = k.TFN"
            " LEFT JOIN ZELtbCoding b ON trim(k.BankName, ' ') = b.SCode AND b.MCode = '8'"
            " WHERE k.TFN = ? AND k.KholListType = ? AND k.TaxYear = ? AND k.TaxMonth = ?"
            " LIMIT 1"),
        {kKholReportTitle, kPayerBranch, key.TFN, key.KholListType, key.TaxYear, key.TaxMonth});
    // An empty result means no list is saved under this key, which the caller can tell apart from
    // a found list whose joined fields are empty.
    if (rows.isEmpty())
        return std::nullopt;
    // With LIMIT 1 the query returns at most one row, and the key parts go along so that the
    // barcode uses the stored month code.
    return KholReportRow::fromRecord(rows.first(), key.TFN, key.TaxYear, key.TaxMonth);
}

// Builds a fresh definition on every call, so LayoutKhol and ShowKholReport never share or change
// a common layout object.
platform::ReportDefinition rptKhol()
{
    platform::ReportDefinition d;
    // The form is wider than a letter page's printable width; A4 landscape holds it.
    d.pageSize = QPageSize::A4;
    d.orientation = QPageLayout::Landscape;
    // The same margin is used on all four sides.
    d.margins = QMarginsF(360, 360, 360, 360);
    d.title = kKholReportCaption;

    platform::ReportSection &detail = d.section(ReportSectionKind::Detail);
    detail.height = 10545;
    QList<ReportItem> &items = detail.items;

    // The drawings are appended before the controls, so the frames, strip and rules come ahead of
    // the text items in the section's list.
    items.append(
        drawing(ReportItemKind::Rect, QStringLiteral("Shape1"), QRectF(0, 0, 15194, 10772)));
    // The strip spans x 14350 to 15182 and y 970 to 8360. It holds the turned captions, for
    // example Label5 at 14400 to 15080.
    ReportItem strip =
        drawing(ReportItemKind::Rect, QStringLiteral("Shape8"), QRectF(14350, 970, 832, 7390));
    strip.fill = QColor(224, 224, 224);
    items.append(strip);
    // Boxes the amounts table, spanning x 151 to 14135 and y 2457 to 6107. The table's last row
    // ends at 5540 + 453 = 5993, inside this box.
    items.append(
        drawing(ReportItemKind::Rect, QStringLiteral("Shape11"), QRectF(151, 2457, 13984, 3650)));
    // The rules between the bands; the one under the amounts table stops at the strip.
    const QList<QPair<double, double>> rules = {{975, 15194},  {2370, 15194}, {6312, 14324},
                                                {7100, 15194}, {8355, 15194}, {9810, 15194}};
    // Each rule is a zero-height rectangle at y = first, running from x 0 to second, named Line1
    // to Line6. Rule 3 at y 6312 ends at 14324, just short of the strip's left edge at 14350.
    for (int i = 0; i < rules.size(); ++i)
        items.append(drawing(ReportItemKind::Line, QStringLiteral("Line%1").arg(i + 1),
                             QRectF(0, rules[i].first, rules[i].second, 0)));
    // The emblem goes in the top-left corner at 970 by 915, close to the image's 195 by 190
    // proportion.
    ReportItem picture =
        drawing(ReportItemKind::Picture, QStringLiteral("Image2"), QRectF(200, 45, 970, 915));
    picture.picture = emblem();
    items.append(picture);

    // Every table entry is converted in table order and added after the drawings.
    for (const Control &c : controls())
        items.append(toItem(c));
    // Runs last so that it sees every item already in the definition, the drawings and the
    // controls alike.
    platform::KeepOffPaperEdges(d);
    return d;
}

namespace {

// Converts the rows in their given order; an empty list gives empty report data.
QList<platform::ReportRow> reportRows(const QList<KholReportRow> &rows)
{
    QList<platform::ReportRow> data;
    for (const KholReportRow &r : rows)
        data.append(r.toReportRow());
    return data;
}

} // namespace

// Lays out the report without showing it, using the same definition and data path as
// ShowKholReport.
platform::ReportLayout LayoutKhol(const QList<KholReportRow> &rows)
{
    return platform::LayoutReport(rptKhol(), reportRows(rows));
}

void ShowKholReport(const QList<KholReportRow> &rows)
{
    // Only platform::Exception and std::exception are caught here, and each is shown to the user
    // rather than passed on; other exception types still propagate.
    try {
        platform::ShowReport(rptKhol(), reportRows(rows), kKholReportCaption);
    } catch (const platform::Exception &e) {
        // A platform error is shown with its own details.
        core::ShowErrorMessage(e);
    } catch (const std::exception &) {
        // Any other standard exception is replaced by a fixed message with code -1, so the message
        // shown does not depend on what the exception says.
        core::ShowErrorMessage(
            platform::Error{-1, QStringLiteral("آماده کردن گزارش خلاصه ليست ممکن نشد")});
    }
}

} // namespace summary
