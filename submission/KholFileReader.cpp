/*
 * Turns a summary list file into grid rows and shown-file values without writing anything. Each
 * line is split into fields. A line with fewer than 25 fields stops the reading, and extra fields
 * are only noted. Fields 1 to 3 overwrite the shown file number, year and month, so the last
 * line's values are the ones kept. Fields 4 to 25 become one 22-text row, with the payment method
 * and bank codes swapped for their coding-list descriptions. Each row is paired with its own line
 * key at the same index. clearContents() resets the result but keeps the caller's shown values, so
 * codeShobe, which no line sets, is always the one given.
 */
#include "KholFileReader.h"

#include "BidiText.h"
#include "Error.h"

#include <QIODevice>

namespace submission {

const QString kKholNoFileText = QStringLiteral(
    "فايل خلاصه ليست حقوق را صحيح انتخاب ننموده ايد.لطفا فايل صحيح را انتخاب نماييد ");
const QString kKholWrongFileText =
    QStringLiteral("فايل خلاصه ليست را صحيح انتخاب ننموده ايد.لطفا فايل صحيح را انتخاب نماييد ");

namespace {

// Pieces joined by caption() in this order: kCaptionKhol, file number, kCaptionBranch, branch
// code, kCaptionIn, month name, kCaptionMonthYear, year, kCaptionTail.
const QString kCaptionKhol =
    QStringLiteral("خلاصه ليست الکترونيکي آماده شده جهت ارسال مربوط به پرونده اي با کد : ");
const QString kCaptionBranch = QStringLiteral(" - کد شعبه ");
const QString kCaptionIn = QStringLiteral(" در ");
const QString kCaptionMonthYear = QStringLiteral(" ماه سال ");
const QString kCaptionTail = QStringLiteral("و جزئيات ذيل ميباشد");

const QString kErr53 =
    QStringLiteral("فايل مورد نظر يافت نشد.از وجود فايل خلاصه ليست حقوق در مسير انتخاب شده اطمينان "
                   "حاصل نموده و سپس مجددا عمليات را اجرا نماييد");
const QString kErr75 = QStringLiteral("فايل مورد نظر يافت نشد");

// Coding list keys handed to CodingCache::description() together with a field's text.
const QString kListMonths = QStringLiteral("4");
const QString kListBanks = QStringLiteral("8");
const QString kListPaymentMethods = QStringLiteral("9");

// A line's fields (counted from 1): 1 to 3 the shown-file values, 4 to 25 the record.
constexpr int kLineFields = 25;
// Fields 4 to 25 inclusive give 25 - 4 + 1 = 22 texts, matching kKholGridColumns and the 22
// entries of kholColumns().
constexpr int kFirstRecordField = 4;
// Line field 19 lands at row index 19 - 4 = 15 (NahveyePardakht), and field 22 lands at index 18
// (BankName). Both show descriptions rather than codes.
constexpr int kPaymentMethodField = 19;
constexpr int kBankField = 22;
// A short line is a field read past the line's end.
constexpr int kErrFieldMissing = 9;

} // namespace

// The column order must match the order of the texts readLines() appends to a row. The list is
// built once, on the first call, as a function-local static.
const QList<ReaderColumn> &kholColumns()
{
    static const QList<ReaderColumn> columns = {
        {QStringLiteral("JariSumHogog"), QStringLiteral("جمع حقوق پرداختي ماه جاري"), 1800,
         kFormatAmount, QString(15, u'9')},
        {QStringLiteral("JariSumMashmol"),
         QStringLiteral("جمع حقوق و مزاياي مشمول ماليات ماه جاري"), 2000, kFormatAmount,
         QString(15, u'9')},
        {QStringLiteral("JariTax"), QStringLiteral("جمع ماليات متعلقه ماه جاري"), 1700,
         kFormatAmount, QString(15, u'9')},
        {QStringLiteral("JariJarimeDo"),
         QStringLiteral("جريمه عدم تسليم به موقع خلاصه ليست 2% ماه جاري"), 1900, kFormatAmount,
         QString(15, u'9')},
        {QStringLiteral("JariJarimeBist"),
         QStringLiteral("جريمه عدم پرداخت به موقع ماليات 20% ماه جاري"), 1900, kFormatAmount,
         QString(15, u'9')},
        {QStringLiteral("JariBedehiTax"), QStringLiteral("بدهي مالياتي ماه جاري"), 1500,
         kFormatAmount, QString(15, u'9')},
        {QStringLiteral("GablSumHogog"), QStringLiteral("جمع حقوق پرداختي تا ماه گذشته"), 1800,
         kFormatAmount, QString(17, u'9')},
        {QStringLiteral("GablSumMashmol"),
         QStringLiteral("جمع حقوق و مزاياي مشمول ماليات تا ماه گذشته"), 2000, kFormatAmount,
         QString(17, u'9')},
        {QStringLiteral("GablTax"), QStringLiteral("جمع ماليات متعلقه تا ماه گذشته"), 1500,
         kFormatAmount, QString(17, u'9')},
        {QStringLiteral("GablJarimeDo"),
         QStringLiteral("جمع جريمه عدم تسليم به موقع خلاصه ليست 2% تا ماه گذشته"), 1900,
         kFormatAmount, QString(17, u'9')},
        {QStringLiteral("GablJarimeBist"),
         QStringLiteral("جمع جريمه عدم پرداخت به موقع ماليات 20%  تا ماه گذشته"), 1900,
         kFormatAmount, QString(17, u'9')},
        {QStringLiteral("GablBedehiTax"), QStringLiteral("جمع بدهي مالياتي تا ماه گذشته"), 1500,
         kFormatAmount, QString(17, u'9')},
        {QStringLiteral("RoznameDate"), QStringLiteral("تــاريخ ثبت روزنـامه(تخصيص يا پرداخت)"),
         1700, kFormatDate, QString(8, u'9')},
        {QStringLiteral("KarkonanNo"), QStringLiteral("تعداد کل کارکنان"), 1500, kFormatAmount,
         QString(6, u'9')},
        {QStringLiteral("KharejiNo"), QStringLiteral("تعداد کارکنان خارجي"), 1500, kFormatAmount,
         QString(4, u'9')},
        {QStringLiteral("NahveyePardakht"), QStringLiteral("نحوه پرداخت"), 1500, QString()},
        {QStringLiteral("ChequeSeriNo"), QStringLiteral("شماره سري چک"), 1500, QString(),
         QString(15, u'9')},
        {QStringLiteral("ChequeDate"), QStringLiteral("تاريخ چک"), 1500, kFormatDate,
         QString(8, u'9')},
        {QStringLiteral("BankName"), QStringLiteral("نام بانک "), 1500, QString()},
        {QStringLiteral("ShobeName"), QStringLiteral("نام شعبه "), 1500, QString()},
        {QStringLiteral("HesabNo"), QStringLiteral("شماره حساب"), 1500, QString(),
         QString(13, u'9')},
        {QStringLiteral("MablagPardakhti"), QStringLiteral("مبلغ پرداختي "), 1500, kFormatAmount,
         QString(15, u'9')},
    };
    return columns;
}

// A name of the form WK<yyyy><mm>.TXT is 2 + 4 + 2 + 4 = 12 characters, so the check looks only at
// the file name part of a full path. A path shorter than 12 is tested whole.
bool isKholFileName(const QString &path)
{
    return path.right(12).toUpper().startsWith(QStringLiteral("WK"));
}

// codeShobe is never read from a line, so it is always the value passed to clearContents().
QString KholFileContents::caption() const
{
    // The file's own values read as written inside the Persian caption.
    return kCaptionKhol + platform::isolateValue(shown.tfn) + kCaptionBranch +
           platform::isolateValue(shown.codeShobe) + kCaptionIn + monthName + kCaptionMonthYear +
           platform::isolateValue(shown.taxYear) + kCaptionTail;
}

// Only these two error numbers get a heading of their own; any other number gets an empty one.
QString KholFileReader::errorHeading(int number) const
{
    if (number == ErrFileNotFound)
        return kErr53;
    if (number == ErrAccess)
        return kErr75;
    return {};
}

void KholFileReader::clearContents(const ShownFileValues &previous)
{
    // The result is reset before the previous values are restored. With no lines, khol and keys
    // stay empty and shown keeps the caller's values.
    m_contents = {};
    m_contents.shown = previous;
}

bool KholFileReader::readLines(const QString &, const QList<QStringView> &lines,
                               const QString &fileName, CodingCache &coding)
{
    KholFileContents &c = m_contents;
    // Counts from 1 so that the notes name the line as a person would.
    int lineNumber = 0;
    QList<QStringView> fields;
    FieldTexts texts;
    for (const QStringView line : lines) {
        ++lineNumber;
        splitFields(line, fields);
        const int count = int(fields.size());
        // The whole reading fails here, but rows from earlier lines stay in m_contents.
        if (count < kLineFields) {
            fail(kErrFieldMissing, fieldCountNote(fileName, lineNumber, count, kLineFields));
            return false;
        }
        // Surplus fields are reported but ignored; only fields 1 to 25 are read.
        if (count > kLineFields)
            note(fieldCountNote(fileName, lineNumber, count, kLineFields));
        // n is 1-based, and each field is trimmed of blanks before use.
        auto field = [&](int n) { return trimBlanks(fields.at(n - 1)); };
        // Overwritten on every line, so after the loop these hold the last line's values.
        c.shown.tfn = field(1).toString();
        c.shown.taxYear = field(2).toString();
        c.shown.taxMonth = field(3).toString();
        QStringList row;
        row.reserve(kKholGridColumns);
        for (int n = kFirstRecordField; n <= kLineFields; ++n) {
            if (n == kPaymentMethodField)
                row << coding.description(kListPaymentMethods, field(n));
            else if (n == kBankField)
                row << coding.description(kListBanks, field(n));
            else
                row << texts.text(field(n));
        }
        c.khol << row;
        // The month description is looked up per line from that line's own field 3, so rows of
        // different months keep their own names.
        c.keys << KholLineKey{c.shown.tfn, c.shown.taxYear, c.shown.taxMonth,
                              coding.description(kListMonths, field(3))};
    }
    // Uses the last line's month, or the previous month when the file had no line.
    c.monthName = coding.description(kListMonths, c.shown.taxMonth);
    return true;
}

} // namespace submission
