#include "KholFileReader.h"

#include "Error.h"

#include <QIODevice>

namespace submission {

const QString kKholNoFileText = QStringLiteral(
    "فايل خلاصه ليست حقوق را صحيح انتخاب ننموده ايد.لطفا فايل صحيح را انتخاب نماييد ");
const QString kKholWrongFileText =
    QStringLiteral("فايل خلاصه ليست را صحيح انتخاب ننموده ايد.لطفا فايل صحيح را انتخاب نماييد ");

namespace {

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

const QString kListMonths = QStringLiteral("4");
const QString kListBanks = QStringLiteral("8");
const QString kListPaymentMethods = QStringLiteral("9");

// A line's fields (counted from 1): 1 to 3 the shown-file values, 4 to 25 the record.
constexpr int kLineFields = 25;
constexpr int kFirstRecordField = 4;
constexpr int kPaymentMethodField = 19;
constexpr int kBankField = 22;
// A short line is a field read past the line's end.
constexpr int kErrFieldMissing = 9;

} // namespace

const QList<ReaderColumn> &kholColumns()
{
    static const QList<ReaderColumn> columns = {
        {QStringLiteral("JariSumHogog"), QStringLiteral("جمع حقوق پرداختي ماه جاري"), 1800,
         kFormatAmount},
        {QStringLiteral("JariSumMashmol"),
         QStringLiteral("جمع حقوق و مزاياي مشمول ماليات ماه جاري"), 2000, kFormatAmount},
        {QStringLiteral("JariTax"), QStringLiteral("جمع ماليات متعلقه ماه جاري"), 1700,
         kFormatAmount},
        {QStringLiteral("JariJarimeDo"),
         QStringLiteral("جريمه عدم تسليم به موقع خلاصه ليست 2% ماه جاري"), 1900, kFormatAmount},
        {QStringLiteral("JariJarimeBist"),
         QStringLiteral("جريمه عدم پرداخت به موقع ماليات 20% ماه جاري"), 1900, kFormatAmount},
        {QStringLiteral("JariBedehiTax"), QStringLiteral("بدهي مالياتي ماه جاري"), 1500,
         kFormatAmount},
        {QStringLiteral("GablSumHogog"), QStringLiteral("جمع حقوق پرداختي تا ماه گذشته"), 1800,
         kFormatAmount},
        {QStringLiteral("GablSumMashmol"),
         QStringLiteral("جمع حقوق و مزاياي مشمول ماليات تا ماه گذشته"), 2000, kFormatAmount},
        {QStringLiteral("GablTax"), QStringLiteral("جمع ماليات متعلقه تا ماه گذشته"), 1500,
         kFormatAmount},
        {QStringLiteral("GablJarimeDo"),
         QStringLiteral("جمع جريمه عدم تسليم به موقع خلاصه ليست 2% تا ماه گذشته"), 1900,
         kFormatAmount},
        {QStringLiteral("GablJarimeBist"),
         QStringLiteral("جمع جريمه عدم پرداخت به موقع ماليات 20%  تا ماه گذشته"), 1900,
         kFormatAmount},
        {QStringLiteral("GablBedehiTax"), QStringLiteral("جمع بدهي مالياتي تا ماه گذشته"), 1500,
         kFormatAmount},
        {QStringLiteral("RoznameDate"), QStringLiteral("تــاريخ ثبت روزنـامه(تخصيص يا پرداخت)"),
         1700, kFormatDate},
        {QStringLiteral("KarkonanNo"), QStringLiteral("تعداد کل کارکنان"), 1500, kFormatAmount},
        {QStringLiteral("KharejiNo"), QStringLiteral("تعداد کارکنان خارجي"), 1500, kFormatAmount},
        {QStringLiteral("NahveyePardakht"), QStringLiteral("نحوه پرداخت"), 1500, QString()},
        {QStringLiteral("ChequeSeriNo"), QStringLiteral("شماره سري چک"), 1500, QString()},
        {QStringLiteral("ChequeDate"), QStringLiteral("تاريخ چک"), 1500, kFormatDate},
        {QStringLiteral("BankName"), QStringLiteral("نام بانک "), 1500, QString()},
        {QStringLiteral("ShobeName"), QStringLiteral("نام شعبه "), 1500, QString()},
        {QStringLiteral("HesabNo"), QStringLiteral("شماره حساب"), 1500, QString()},
        {QStringLiteral("MablagPardakhti"), QStringLiteral("مبلغ پرداختي "), 1500, kFormatAmount},
    };
    return columns;
}

bool isKholFileName(const QString &path)
{
    return path.right(12).toUpper().startsWith(QStringLiteral("WK"));
}

QString KholFileContents::caption() const
{
    return kCaptionKhol + shown.tfn + kCaptionBranch + shown.codeShobe + kCaptionIn + monthName +
           kCaptionMonthYear + shown.taxYear + kCaptionTail;
}

KholFileReader::KholFileReader(QString connStr) : m_connStr(std::move(connStr)) {}

void KholFileReader::fail(int number, const QString &description)
{
    m_contents = {};
    m_errorNumber = number;
    QString text;
    if (number == ErrFileNotFound)
        text = kErr53;
    else if (number == ErrAccess)
        text = kErr75;
    m_errorText = readerErrorText(text, number, description);
}

bool KholFileReader::readFile(const QString &path, const ShownFileValues &previous)
{
    const ReaderText text = readReaderFile(path);
    if (!text.ok()) {
        m_notes.clear();
        fail(text.errorNumber, text.description);
        return false;
    }
    return readText(text.text, path, previous);
}

bool KholFileReader::read(QIODevice *device, const QString &fileName,
                          const ShownFileValues &previous)
{
    const ReaderText text = readReaderDevice(device, fileName);
    if (!text.ok()) {
        m_notes.clear();
        fail(text.errorNumber, text.description);
        return false;
    }
    return readText(text.text, fileName, previous);
}

bool KholFileReader::readText(const QString &text, const QString &fileName,
                              const ShownFileValues &previous)
{
    m_fileName = fileName;
    m_contents = {};
    m_contents.shown = previous;
    m_errorNumber = ErrNone;
    m_errorText.clear();
    m_notes.clear();

    QList<QStringView> lines;
    ReaderText error;
    if (!splitReaderLines(text, fileName, lines, error)) {
        fail(error.errorNumber, error.description);
        return false;
    }
    if (lines.isEmpty()) {
        fail(ErrEmptyFile, QStringLiteral("سطر اول فايل «%1» خالي است").arg(fileName));
        return false;
    }

    KholFileContents &c = m_contents;
    CodingCache coding(m_connStr);
    try {
        int lineNumber = 0;
        for (const QStringView line : lines) {
            ++lineNumber;
            const QList<QStringView> fields = line.split(u',');
            const int count = int(fields.size());
            if (count < kLineFields) {
                fail(kErrFieldMissing, fieldCountNote(fileName, lineNumber, count, kLineFields));
                return false;
            }
            if (count > kLineFields)
                m_notes << fieldCountNote(fileName, lineNumber, count, kLineFields);
            auto field = [&](int n) { return trimBlanks(fields.at(n - 1)).toString(); };
            c.shown.tfn = field(1);
            c.shown.taxYear = field(2);
            c.shown.taxMonth = field(3);
            QStringList row;
            row.reserve(kKholGridColumns);
            for (int n = kFirstRecordField; n <= kLineFields; ++n) {
                if (n == kPaymentMethodField)
                    row << coding.description(kListPaymentMethods, field(n));
                else if (n == kBankField)
                    row << coding.description(kListBanks, field(n));
                else
                    row << field(n);
            }
            c.khol << row;
        }
        c.monthName = coding.description(kListMonths, c.shown.taxMonth);
    } catch (const platform::Exception &e) {
        fail(int(e.error().number),
             QStringLiteral("شرح کدهاي فايل «%1» از جدول کدينگ خوانده نشد").arg(fileName));
        return false;
    }
    return true;
}

} // namespace submission
