#pragma once

#include "Db.h"
#include "MonthFolderUpdate.h"
#include "SubmissionLine.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

namespace core {
class WaitingPanel;
}

namespace submission {

// The salary list file WH<yyyy><mm>.TXT: a header line of 22 fields for the payer,
// then one line of 34 fields per salary row of the month whose employee resolves
// all its codes.

// The prefix of the salary list file's name.
inline const QString kHogogPrefix = QStringLiteral("WH");

// Texts of the writer (messages, the waiting panel's progress).
inline const QString kHogogWaitingText =
    QStringLiteral("در حال ايجاد فايل ، لطفا منتظر بمانيد ...  ");
inline const QString kHogogCountOpen = QStringLiteral("( تعداد = ");
inline const QString kHogogSuccessText =
    QStringLiteral("فايل متني ليست حقوق با موفقيت ايجاد گرديد");
inline const QString kHogogCountText =
    QStringLiteral(" تعداد حقوق بگيران منتقل شده به فايل ليست حقوق ماه انتخاب شده : ");
inline const QString kHogogNoPayerText =
    QStringLiteral(" پيش نياز ارسال اطلاعات تعريف پرداخت کننده حقوق ميباشد . نسبت به تعريف پرداخت "
                   "کننده حقوق اقدام نماييد");
inline const QString kHogogManyPayersText =
    QStringLiteral(" تعريف بيش از يک پرداخت کننده حقوق مجاز نميباشد ");
inline const QString kHogogNoRowsBefore = QStringLiteral(" اطلاعات مربوط به ليست حقوق ");
inline const QString kHogogNoRowsAfter = QStringLiteral(
    " ماه سال مورد نظر ايجاد نشده است . ابتدا نسبت به ورود اطلاعات مذکور اقدام نماييد");
inline const QString kTitleNotice = QStringLiteral(" اطلاع  ");
inline const QString kHogogIncomplete1 =
    QStringLiteral("کاربر گرامي،شما احتمالا اقدام به Import مستقيم اطلاعات به بانک اطلاعاتي Access "
                   "برنامه جهت توليد فايلهاي متني نموده ايد.");
inline const QString kHogogIncomplete2 = QStringLiteral(
    "در صورت استفاده از اين روش براي ايجاد فايلهاي متني مقدار دهي کليه فيلد هاي الزامي جدول دريافت "
    "کنندگان حقوق از قبيل : کد نوع استخدام،کد سمت يا شغل،کد رسته شغلي،کد مدرک تحصيلي،کد مليت،کد "
    "نوع معافيت مازاد بر ماده 84 و کد نوع بيمه و ساير فيلدهاي الزامي قيد شده در دفترچه راهنماي "
    "تهيه فايل الکترونيکي اجتناب ناپذير ميباشد.با در نظر گرفتن محتواي فعلي بانک اطلاعاتي شما تعداد "
    "اطلاعات قابل انتقال از بانک اطلاعاتي به فايل متني به شرح ذيل ميباشد: ");
inline const QString kHogogIncomplete3 =
    QStringLiteral(" تعداد کارکنان ليست حقوق ماه و سال انتخاب شده برابر با:(");
inline const QString kHogogIncomplete4 = QStringLiteral(
    ") و تعداد کارکناني که اطلاعات آنها حائز شرايط لازم جهت ايحاد فايل متني ميباشد برابر با:(");
inline const QString kHogogIncomplete5 = QStringLiteral(")ميباشد");
inline const QString kHogogIncomplete6 =
    QStringLiteral("جهت ارسال اطلاعات کليه کارکنان موجود در ليست حقوق به فايل متني اقدام لازم جهت "
                   "تکميل کليه فيلدهاي الزامي کارکنان در فرم تعريف کارکنان را معمول فرماييد");
inline const QString kHogogIncomplete7 =
    QStringLiteral("جهت اطلاع از معتبر بودن کدهاي ملي پرداخت کنندگان حقوق،از دکمه (کنترل و نمايش "
                   "محتوي فايلهاي الکترونيکي) واقع در فرم اصلي برنامه استفاده نماييد");
inline constexpr int kStyleNotice = 0x90040;      // information icon, right-aligned
inline constexpr int kStyleWarningRtl = 0x190010; // stop icon, right-aligned, right to left

// " اطلاعات مربوط به ليست حقوق " + month name + " ماه سال مورد نظر ..."
QString hogogNoRowsText(const QString &monthName);
// The warning that some of the month's rows lack codes, with both numbers.
QString hogogIncompleteText(qint64 monthRows, qint64 completeRows);
// The waiting panel's caption after count lines.
QString hogogProgressText(qint64 count);

// The header line's 22 fields from the payer row: the year and month as given,
// the version text stamped in Base64 over code page 1256.
QStringList hogogHeaderFields(const platform::Row &payer, const QString &taxYear,
                              const QString &taxMonth, const QString &version);

// The refusal of a header one of whose fields holds the separator (the file has
// no quoting), naming the field; empty when every field can be written.
QString hogogHeaderSeparatorText(const QStringList &headerFields);

// Columns of a month's complete salary rows, one per employee field in file order
// (the position, country and insurance as their descriptions, SematDesc,
// KeshvarName and BimehName).
enum HogogColumn {
    kColMelliCode,
    kColName,
    kColFamily,
    kColFatherName,
    kColEstekhdamType,
    kColPostCode,
    kColSematDesc,
    kColSabege,
    kColMadrak,
    kColRasteh,
    kColShakhsMoafCode,
    kColMelliatCode,
    kColKeshvarName,
    kColBimehType,
    kColBimehName,
    kColInsuNo,
    kColFirstAmount, // the 18 amounts follow in file order
    kHogogColumnCount = kColFirstAmount + 18
};
// The 34 fields of an employee line from its kHogogColumnCount column values.
QStringList hogogEmployeeFields(const QVariantList &columns);

// Counts of a month's salary rows of file number tfn: those with an employee
// record, and those whose employee resolves all eight codes.
struct HogogRowCounts
{
    qint64 withEmployee = 0;
    qint64 complete = 0;
};
HogogRowCounts countHogogRows(platform::Connection &c, const QString &tfn, const QString &taxYear,
                              const QString &taxMonth);

// The month's complete salary rows with their employees as one statement, the
// code lookups joined in: kHogogColumnCount columns in HogogColumn order, the
// lines' values in their order; binds the file number, the year and the month.
// The writer reads the same rows joined to the employees only and looks the
// codes up itself; this statement is what other tools can run to compare.
const QString &hogogRowsStatement();

// Writes the header line, then one line per complete salary row of file number
// tfn in the order the rows were entered, streamed from the database.
// progress gets the count after every 20th line and after the last. Returns the
// number of employee lines written; stops at the first failed write (see
// lines.errorString()), and refuses (lines.refused()) the header or an employee
// line with a value holding the separator, naming the field and the employee.
qint64 writeHogogLines(SubmissionLineWriter &lines, platform::Connection &c,
                       const QStringList &headerFields, const QString &tfn, const QString &taxYear,
                       const QString &taxMonth, const std::function<void(qint64)> &progress = {});

struct HogogFileResult
{
    enum Status {
        Written,          // written whole; message E shown
        NoPayer,          // no payer row (message A)
        ManyPayers,       // more than one (message B)
        NoRows,           // no salary row of the month, or none complete (message C)
        Incomplete,       // some rows lack codes (message D)
        SeparatorInValue, // a value holds the separator: refused, naming it; nothing written
        Failed,           // the database, a folder or the file failed: shown; an earlier file stays
    };
    Status status = Failed;
    qint64 count = 0; // employee lines written
};

// Writes the salary list file of the tax year (four digits) and month code
// ("01" to "12") into <appFolder>/ERSAL/<year><month>/WH<year><month>.TXT, for
// the one payer row, selecting the salary rows by that row's file number. Runs
// after the summary list file was written: resultMessage holds that writer's
// text and gets this writer's lines and the count, and is shown at the end.
// Refusals show their message and touch no folder or file; a value holding the
// separator is refused by name and nothing is written; a failure leaves an
// earlier file as it was. The panel, when given, is shown during the run with
// its progress caption and hidden before each message; progress gets the count
// of lines written as they go, and 0 again before the message of a file that
// was not written after all. With an update (the
// summary list file already written into it) the file joins it and the update
// is put in place, both files at once, before the closing message; without
// one the file is put in place alone.
HogogFileResult WriteHogogFile(const QString &connStr, const QString &taxYear,
                               const QString &taxMonth, const QString &appFolder,
                               QString &resultMessage, core::WaitingPanel *panel = nullptr,
                               const std::function<void(qint64)> &progress = {},
                               MonthFolderUpdate *update = nullptr);

} // namespace submission
