/*
 * Turns the text of a salary list file into what the viewer shows: the first line is the payer's
 * header and every later line is one employee. readLines walks the already split lines. From the
 * header it keeps four shown values, decodes the version stamp and fills the payer grid. For each
 * employee line it adds a national-code state cell, the 34 fields and an income sum. The two
 * column tables list the grids' columns in the order readLines fills them. clearContents must run
 * before readLines, since readLines tells the header from employee lines by linesRead being zero
 * and only adds to the counters.
 */
#include "HogogFileReader.h"

#include "Base64.h"
#include "BidiText.h"
#include "CheckDigit.h"
#include "Db.h"
#include "Error.h"

#include <QIODevice>

namespace submission {

const QString kHogogWrongFileText =
    QStringLiteral("فايل ليست حقوق را صحيح انتخاب ننموده ايد.لطفا فايل صحيح را انتخاب نماييد ");
const QString kHogogWrongFileTitle = QStringLiteral(" اخطار  ");
const QString kReaderWaitingText =
    QStringLiteral("در حال خواندن و کنترل صحت اطلاعات فايل متني ، لطفا منتظر بمانيد ...  ");
// Version stamp used when the header has no 22nd field; like a decoded stamp, it is cut or padded
// by fitStamp.
const QString kHogogStampFallback =
    QStringLiteral(" -  نسخه اول پايلوت يا ايجاد فايل متني توسط پرداخت کننده حقوق");
const QString kHogogTabCaption = QStringLiteral("ليست حقوق");
const QString kCodeMelliValid = QStringLiteral("کد ملي معتبر");
const QString kCodeMelliInvalid = QStringLiteral("کد ملي نامعتبر");
const QString kCodeMelliPassport = QStringLiteral("شماره گذرنامه");

namespace {

const QString kTabCount = QStringLiteral("-تعداد=");
const QString kCaptionKarfarma = QStringLiteral("اين پرداخت کننده حقوق داراي پرونده اي با کد : ");
const QString kCaptionHogog = QStringLiteral("ليست حقوق الکترونيکي مربوط به پرونده اي با کد : ");
const QString kCaptionBranch = QStringLiteral(" - کد شعبه ");
const QString kCaptionIn = QStringLiteral(" در ");
const QString kCaptionMonthYear = QStringLiteral(" ماه سال ");
const QString kCaptionTail = QStringLiteral("و جزئيات ذيل ميباشد");
const QString kCaptionInvalidOpen = QStringLiteral(" (تعداد کد ملي نامعتبر : ");
const QString kCaptionInvalidClose = QStringLiteral(" ) ");

// Headings that errorHeading returns for the reader's error numbers, in the same order as its
// cases.
const QString kErr53 =
    QStringLiteral("فايل مورد نظر يافت نشد.از وجود فايل ليست حقوق در مسير انتخاب شده اطمينان حاصل "
                   "نموده و سپس مجددا عمليات را اجرا نماييد");
const QString kErr62 = QStringLiteral("ساختار فايل متني ليست حقوق صحيح نميباشد");
const QString kErr75 = QStringLiteral("فايل مورد نظر يافت نشد");
const QString kErr76 = QStringLiteral("علت يافت نشدن فايل ميتواند استفاده از نامهاي فارسي جهت "
                                      "نامگذاري فولدر حاوي فايل هاي ليست حقوق و خلاصه ليست باشد");

// Coding lists of the coded fields.
const QString kListMonths = QStringLiteral("4");
// Coding lists for header fields 5 and 6, the payer's main and sub type.
const QString kListMainType = QStringLiteral("5");
const QString kListSubType = QStringLiteral("6");

// Fields read from each line (counted from 1).
constexpr int kHeaderFields = 22;
// The stamp is the header's last field, stored as Base64 text.
constexpr int kHeaderStampField = 22;
constexpr int kEmployeeFields = 34;
// An employee's nationality field; the numeric value 1 counts as Iranian, so only then is field 1
// checked as a national code.
constexpr int kNationalityField = 12;
// title() keeps this many characters of the current window title before the stamp.
constexpr int kTitleKeep = 88;

// Employee fields shown by their coding-list description ("" for the others).
const QString &employeeList(int field)
{
    // The texts are static so the returned references stay valid after the call returns.
    static const QString none;
    static const QString employment = QStringLiteral("15"), education = QStringLiteral("1"),
                         category = QStringLiteral("10"), exemption = QStringLiteral("13"),
                         nationality = QStringLiteral("11");
    // Fields are counted from 1, matching hogogColumns after its state column: 5 employment type,
    // 9 education, 10 job category, 11 exemption, 12 nationality.
    switch (field) {
    case 5:
        return employment;
    case 9:
        return education;
    case 10:
        return category;
    case 11:
        return exemption;
    case 12:
        return nationality;
    default:
        return none;
    }
}

// The numeric value of a field as Val reads it; plain digits (the usual amount)
// are read here without building a text.
QVariant fieldValue(QStringView field)
{
    // Fast path for plain digits: at most 18 digits cannot overflow qint64, e.g. " 1500 " gives
    // 1500 as an integer. A sign, a decimal point, 19 or more digits or an empty field fall to
    // vbVal on the untrimmed text.
    const QStringView t = trimBlanks(field);
    if (!t.isEmpty() && t.size() <= 18) {
        qint64 v = 0;
        bool digits = true;
        for (QChar c : t) {
            if (c < u'0' || c > u'9') {
                digits = false;
                break;
            }
            v = v * 10 + (c.unicode() - u'0');
        }
        if (digits)
            return v;
    }
    return platform::vbVal(field.toString());
}

// Fields of the income sum: cash, non-cash, bonus payments of the month.
constexpr int kSumFields[] = {20, 26, 28};

QString fitStamp(const QString &text)
{
    // Passing true to leftJustified truncates longer text, so the stamp is always exactly
    // kHogogStampWidth characters and title() lines up.
    return text.leftJustified(kHogogStampWidth, u' ', true);
}

// The sum as the recordset keeps it: a blank before a number that is not
// negative, "-" before a negative one.
QString sumText(const QVariant &sum)
{
    // Integers print as they are. Doubles print with ten decimals, then trailing zeros and a bare
    // point are cut: 12.5 gives "12.5000000000", then "12.5", then " 12.5"; 3.0 gives " 3"; -7
    // gives "-7".
    QString digits;
    if (sum.typeId() == QMetaType::LongLong) {
        digits = QString::number(sum.toLongLong());
    } else {
        digits = QString::number(sum.toDouble(), 'f', 10);
        while (digits.endsWith(u'0'))
            digits.chop(1);
        if (digits.endsWith(u'.'))
            digits.chop(1);
    }
    return digits.startsWith(u'-') ? digits : u' ' + digits;
}

QVariant addValues(const QVariant &a, const QVariant &b)
{
    // Two integers add exactly, and an overflowing pair falls back to doubles. For example, the
    // largest qint64 plus 1 is added as doubles. Any mixed pair adds as doubles.
    if (a.typeId() == QMetaType::LongLong && b.typeId() == QMetaType::LongLong) {
        qint64 r = 0;
        if (!qAddOverflow(a.toLongLong(), b.toLongLong(), &r))
            return r;
    }
    return a.toDouble() + b.toDouble();
}

} // namespace

// Seventeen columns, one per header field 5 to 21 in order, matching the seventeen values
// readLines puts into c.karfarma. A fifth member, where given, is a run of nines as wide as the
// field.
const QList<ReaderColumn> &karfarmaColumns()
{
    static const QList<ReaderColumn> columns = {
        {QStringLiteral("MMoadiType"), QStringLiteral(" نــوع اصلي مودي "), 2050, {}},
        {QStringLiteral("SMoadiType"), QStringLiteral(" نــوع فرعي مودي "), 3000, {}},
        {QStringLiteral("Name"), QStringLiteral(" نام مودي(حقيقي) "), 2000, {}},
        {QStringLiteral("Family"), QStringLiteral(" نام خانوادگي / نام شرکت "), 3000, {}},
        {QStringLiteral("ShobeName"), QStringLiteral(" نام شعبه "), 3000, {}},
        {QStringLiteral("TIN"), QStringLiteral("شماره اقتصادي"), 1500, {}, QString(12, u'9')},
        {QStringLiteral("PostCode"), QStringLiteral("کد پستي"), 1500, {}, QString(10, u'9')},
        {QStringLiteral("TelNo"), QStringLiteral("شماره تلفن"), 1500, {}, QString(20, u'9')},
        {QStringLiteral("Address"), QStringLiteral(" نشـــــاني "), 3000, {}},
        {QStringLiteral("MelliCode1"),
         QStringLiteral("کد ملي امضاء کننده اول"),
         2000,
         {},
         QString(10, u'9')},
        {QStringLiteral("EmzaName1"), QStringLiteral("نام امضاء کننده اول"), 3000, {}},
        {QStringLiteral("EmzaFamily1"), QStringLiteral("نام خانوادگي امضاء کننده اول"), 3000, {}},
        {QStringLiteral("EmzaSemat1"), QStringLiteral("سمت امضاء کننده اول"), 3000, {}},
        {QStringLiteral("MelliCode2"),
         QStringLiteral("کد ملي امضاء کننده دوم"),
         2000,
         {},
         QString(10, u'9')},
        {QStringLiteral("EmzaName2"), QStringLiteral("نام امضاء کننده دوم"), 3000, {}},
        {QStringLiteral("EmzaFamily2"), QStringLiteral("نام خانوادگي امضاء کننده دوم"), 3000, {}},
        {QStringLiteral("EmzaSemat2"), QStringLiteral("سمت امضاء کننده دوم"), 3000, {}},
    };
    return columns;
}

// Thirty-six columns: the national-code state, then the 34 employee fields in file order (16
// descriptive, then 18 amounts), then the sum JariSumHogog. This is exactly the order in which
// readLines adds cells to each row.
const QList<ReaderColumn> &hogogColumns()
{
    static const QList<ReaderColumn> columns = {
        {QStringLiteral("CodeMelliState"), QStringLiteral(" وضعيت کـد ملي/ شماره گذرنامه "), 1500,
         QString()},
        {QStringLiteral("MelliCode"), QStringLiteral("  کـد ملي/ شماره گذرنامه "), 1500, QString(),
         QString(10, u'9')},
        {QStringLiteral("Name"), QStringLiteral(" نـــام "), 1200, QString()},
        {QStringLiteral("Family"), QStringLiteral(" نـــام خانوادگي "), 2200, QString()},
        {QStringLiteral("FatherName"), QStringLiteral(" نـــام پدر "), 1000, QString()},
        {QStringLiteral("EstekhdamType"), QStringLiteral(" نوع استخدام "), 1500, QString()},
        {QStringLiteral("PostCode"), QStringLiteral(" کـد پستي "), 1200, QString(),
         QString(10, u'9')},
        {QStringLiteral("Semat"), QStringLiteral(" سمت يا شغل "), 1700, QString()},
        {QStringLiteral("Sabege"), QStringLiteral(" سابقه(سال) "), 1200, QString(),
         QString(2, u'9')},
        {QStringLiteral("Madrak"), QStringLiteral(" مدرک تحصيلي "), 1650, QString()},
        {QStringLiteral("Rasteh"), QStringLiteral(" رسته شغلي "), 1500, QString()},
        {QStringLiteral("ShakhsMoafCode"), QStringLiteral(" نوع معافيت "), 1700, QString()},
        {QStringLiteral("MelliatCode"), QStringLiteral(" مليت "), 1300, QString()},
        {QStringLiteral("KeshvarName"), QStringLiteral(" نام کشور "), 2100, QString()},
        {QStringLiteral("BimehType"), QStringLiteral("کد بيمه "), 1200, QString(),
         QString(4, u'9')},
        {QStringLiteral("BimehName"), QStringLiteral("      نام بيمه "), 1400, QString()},
        {QStringLiteral("InsuNo"), QStringLiteral("    شماره      بيمه / پرسنلي"), 1200, QString(),
         QString(12, u'9')},
        {QStringLiteral("NJariHogog"),
         QStringLiteral("حقوق و مزايـــاي مستمر پرداختي/تخصيصي در ماه جاري"), 2500, kFormatAmount,
         QString(10, u'9')},
        {QStringLiteral("JariEzafeKar"),
         QStringLiteral("اضافه کار و مزايايي غير مستمر پرداختي/تخصيصي در ماه جاري"), 2500,
         kFormatAmount, QString(10, u'9')},
        {QStringLiteral("NJariSayerPardakhtiha"),
         QStringLiteral("ساير پرداختهاي ماه جاري(در صورتيکه مالياتهاي آن قبلا پرداخت نشده باشد)"),
         2500, kFormatAmount, QString(10, u'9')},
        {QStringLiteral("NTotalDaramad"),
         QStringLiteral("جمع کل مبالغ پرداختي/تخصيصي نقدي در ماه جاري"), 2500, kFormatAmount,
         QString(10, u'9')},
        {QStringLiteral("NJariMoafiate91"),
         QStringLiteral("کسر ميشود معافيت موضوع ماده 91 (به استثنا بندهاي 10 و 13)"), 2500,
         kFormatAmount, QString(10, u'9')},
        {QStringLiteral("NDaramadeMashmol"),
         QStringLiteral("مانده پرداختي/تخصيصي نقدي ماه جاري پس از کسر معافيت ماده 91"), 2500,
         kFormatAmount, QString(10, u'9')},
        {QStringLiteral("GJariHogog"), QStringLiteral("مبلغ پرداختي/تخصيصي غير نقدي در ماه جاري"),
         2500, kFormatAmount, QString(10, u'9')},
        {QStringLiteral("MaskanMablagh"),
         QStringLiteral("مبلغ قابل احتساب بابت مسکن (بند الف ماده 83)"), 2500, kFormatAmount,
         QString(10, u'9')},
        {QStringLiteral("OtomobilMablagh"),
         QStringLiteral("مبلغ قابل احتساب بابت اتـومبيل (بند ب ماده 83)"), 2500, kFormatAmount,
         QString(10, u'9')},
        {QStringLiteral("GTotalDaramad"),
         QStringLiteral("جمع کل مبالغ پرداختي/تخصيصي غير نقدي در ماه جاري"), 2500, kFormatAmount,
         QString(10, u'9')},
        {QStringLiteral("GDaramadeMashmol"),
         QStringLiteral("مانده پرداختي/تخصيصي غير نقدي پس از کسر معافيت بند 13 ماده 91"), 2500,
         kFormatAmount, QString(10, u'9')},
        {QStringLiteral("PJariHogog"),
         QStringLiteral("مبلغ پرداختي/تخصيصي پـاداش يــا عيدي پايان سال درماه جاري "), 2500,
         kFormatAmount, QString(10, u'9')},
        {QStringLiteral("PDaramadeMashmol"),
         QStringLiteral("مانده پرداختي/تخصيصي عيدي يا پاداش پس از کسر معافيت بند 10 ماده 91"), 2500,
         kFormatAmount, QString(10, u'9')},
        {QStringLiteral("NGPTotalDaramadeMashmol"),
         QStringLiteral("جمع کل مانده حقوق و مزاياي نقدي، غير نقدي و عيدي و پاداش (انتقالي از "
                        "ستونهاي الف و ب و ج)"),
         3000, kFormatAmount, QString(10, u'9')},
        {QStringLiteral("SayereMoafiatha"), QStringLiteral("کسر ميشود ساير معافيت ها"), 2500,
         kFormatAmount, QString(10, u'9')},
        {QStringLiteral("FinalDaramadeMashmol"), QStringLiteral("درآمد مشمول ماليات حقوق"), 2500,
         kFormatAmount, QString(10, u'9')},
        {QStringLiteral("JariTax"), QStringLiteral("ماليات ماه جاري"), 2000, kFormatAmount,
         QString(10, u'9')},
        {QStringLiteral("FinalTax"), QStringLiteral("ماليات قابل پرداخت"), 2000, kFormatAmount,
         QString(10, u'9')},
        {QStringLiteral("JariSumHogog"), QStringLiteral("جمع حقوق و مزاياي دريافتي"), 2000,
         kFormatAmount, QString(11, u'9')},
    };
    return columns;
}

QString hogogReadingProgressText(int linesRead)
{
    // The header is not an employee, so it is left out of the count: after the header and 20
    // employees, linesRead is 21 and the caption shows 20.
    return kReaderWaitingText + QStringLiteral("( تعداد = ") + QString::number(linesRead - 1) +
           QStringLiteral(")");
}

bool isHogogFileName(const QString &path)
{
    // A name such as WH140201.TXT is 12 characters, so the last 12 characters of any path to it
    // start with "WH" in any case; only that prefix is tested.
    return path.right(12).toUpper().startsWith(QStringLiteral("WH"));
}

namespace {

// The file's own values read as written inside the Persian caption.
QString captionPieces(const HogogFileContents &c)
{
    return platform::isolateValue(c.shown.tfn) + kCaptionBranch +
           platform::isolateValue(c.shown.codeShobe) + kCaptionIn + c.monthName +
           kCaptionMonthYear + platform::isolateValue(c.shown.taxYear) + kCaptionTail;
}

} // namespace

QString HogogFileContents::tabCaption() const
{
    return kHogogTabCaption + kTabCount + QString::number(employeeCount());
}

QString HogogFileContents::karfarmaCaption() const
{
    return kCaptionKarfarma + captionPieces(*this);
}

QString HogogFileContents::hogogCaption() const
{
    // invalidCodes counts only Iranian employees whose field 1 failed IsValidNationalCode.
    return kCaptionHogog + captionPieces(*this) + kCaptionInvalidOpen +
           QString::number(invalidCodes) + kCaptionInvalidClose;
}

QString HogogFileContents::title(const QString &currentTitle) const
{
    // Keeps the first 88 characters of the current title, then a blank and the fixed-width stamp.
    return currentTitle.left(kTitleKeep) + u' ' + versionStamp;
}

QString HogogFileReader::errorHeading(int number) const
{
    // Numbers without a case give an empty heading.
    switch (number) {
    case ErrFileNotFound:
        return kErr53;
    case ErrEmptyFile:
        return kErr62;
    case ErrAccess:
        return kErr75;
    case ErrPathNotFound:
        return kErr76;
    default:
        return {};
    }
}

void HogogFileReader::clearContents(const ShownFileValues &previous)
{
    // Everything is reset except the shown header values. A header with fewer than four fields
    // leaves the later ones as they were before this read.
    m_contents = {};
    m_contents.shown = previous;
    m_lookups = 0;
}

bool HogogFileReader::readLines(const QString &text, const QList<QStringView> &lines,
                                const QString &fileName, CodingCache &coding)
{
    HogogFileContents &c = m_contents;
    // The employees' fields stay where they lie in the file's text.
    c.hogog.setSource(text);
    // One row per line after the header, each with the grid's full column count.
    c.hogog.reserve(lines.size() - 1, kHogogGridColumns);
    QList<QStringView> fields;
    for (const QStringView line : lines) {
        splitFields(line, fields);
        const int count = int(fields.size());
        // Field n (from 1), trimmed; never past the line's last field.
        auto field = [&](int n) { return trimBlanks(fields.at(n - 1)); };
        if (c.linesRead == 0) {
            // A wrong field count is only noted and reading goes on; missing fields are read as
            // empty and extra ones are ignored.
            if (count != kHeaderFields)
                note(fieldCountNote(fileName, 1, count, kHeaderFields));
            QString *shown[] = {&c.shown.tfn, &c.shown.codeShobe, &c.shown.taxYear,
                                &c.shown.taxMonth};
            // Bounded by count, so a short header never indexes past its last field.
            for (int n = 1; n <= 4 && n <= count; ++n)
                *shown[n - 1] = field(n).toString();
            c.versionStamp = fitStamp(count >= kHeaderStampField
                                          ? core::Base64Decode(field(kHeaderStampField).toString())
                                          : kHogogStampFallback);
            c.karfarma.reserve(kKarfarmaGridColumns);
            // Fields 5 and 6 are shown through their coding lists, while 7 to 21 are kept as text.
            // Fields past the line's end give empty values, so the payer grid always gets 17
            // entries.
            for (int n = 5; n <= 21; ++n) {
                const QStringView value = n <= count ? field(n) : QStringView();
                if (n == 5)
                    c.karfarma << coding.description(kListMainType, value);
                else if (n == 6)
                    c.karfarma << coding.description(kListSubType, value);
                else
                    c.karfarma << value.toString();
            }
        } else {
            if (count != kEmployeeFields)
                note(fieldCountNote(fileName, c.linesRead + 1, count, kEmployeeFields));
            ReaderRows &row = c.hogog;
            // A missing nationality is tested as Iranian.
            const bool iranian =
                count < kNationalityField || fieldValue(field(kNationalityField)).toDouble() == 1.0;
            // Non-Iranian codes are passport numbers: they are not checked and are not counted as
            // invalid.
            if (!iranian) {
                row.addText(kCodeMelliPassport);
            } else if (platform::IsValidNationalCode(field(1).toString())) {
                row.addText(kCodeMelliValid);
            } else {
                row.addText(kCodeMelliInvalid);
                ++c.invalidCodes;
            }
            // Missing fields are added empty, so every row keeps all 36 cells and the columns stay
            // aligned.
            for (int n = 1; n <= kEmployeeFields; ++n) {
                if (n > count) {
                    row.addField({});
                    continue;
                }
                const QString &list = employeeList(n);
                if (list.isEmpty())
                    row.addField(field(n));
                else
                    row.addText(coding.description(list, field(n)));
            }
            // The sum starts as an integer zero, so a row whose three amounts are all plain digits
            // keeps an exact integer sum.
            QVariant sum = qint64(0);
            bool complete = true;
            // Fields 20, 26 and 28 are the cash, non-cash and bonus totals. A line too short to
            // reach all three gets an empty sum rather than a partial one.
            for (int n : kSumFields) {
                if (n > count) {
                    complete = false;
                    break;
                }
                sum = addValues(sum, fieldValue(field(n)));
            }
            row.addText(complete ? sumText(sum) : QString());
            row.endRow();
        }
        // linesRead counts the header as well; progress receives this raw count, which
        // hogogReadingProgressText reduces by one.
        ++c.linesRead;
        if (m_progress)
            m_progress(c.linesRead);
    }
    // Looked up after all lines are read, from the header's month code, or from the previous value
    // if the header had fewer than four fields.
    c.monthName = coding.description(kListMonths, c.shown.taxMonth);
    // Keeps how many queries the coding cache made during the read.
    m_lookups = coding.queries();
    // Field-count problems are only noted along the way, so readLines always returns true.
    return true;
}

} // namespace submission
