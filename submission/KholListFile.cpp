/*
 * Writes the summary list file from the ZELtbKholList records of one file number, year and month.
 * Each record becomes 25 fields cut to the widths in kFields, each by its rule. Before any folder
 * is touched, the year and month are checked, the records are fetched, an empty result gives
 * NoRecord, and every record is checked for a field holding the separator. The file is then
 * written to a staged path of a MonthFolderUpdate and committed to its target. The update itself
 * is committed here only when this writer created it.
 */
#include "KholListFile.h"

#include "Messages.h"
#include "Ui.h"

#include <array>
#include <optional>

namespace submission {

namespace {

// Picks which of paddedField, amountField or textField cuts a value.
enum class Rule { Padded, Amount, Text };

// column is the record's column name; width is the cut length passed to the rule's function.
struct Field
{
    const char *column;
    int width;
    Rule rule;
    const char16_t *caption; // named when the value cannot be written
};

// Fields in file order. The cheque serial takes 15 units, the width of its column
// and of the tax office's own check: a shorter cut would name another cheque.
constexpr std::array<Field, 25> kFields{{
    {"TFN", 12, Rule::Padded, u"شماره پرونده"},
    {"TaxYear", 4, Rule::Padded, u"سال"},
    {"TaxMonth", 2, Rule::Padded, u"ماه"},
    {"JariSumHogog", 15, Rule::Amount, u"جمع حقوق و مزاياي پرداختي ماه جاري"},
    {"JariSumMashmol", 15, Rule::Amount, u"جمع حقوق و مزاياي مشمول ماليات ماه جاري"},
    {"JariTax", 15, Rule::Amount, u"جمع ماليات متعلقه ماه جاري"},
    {"JariJarimeDo", 15, Rule::Amount, u"جريمه عدم تسليم به موقع خلاصه ليست ماه جاري"},
    {"JariJarimeBist", 15, Rule::Amount, u"جريمه عدم پرداخت به موقع ماليات ماه جاري"},
    {"JariBedehiTax", 15, Rule::Amount, u"بدهي مالياتي ماه جاري"},
    {"GablSumHogog", 17, Rule::Amount, u"جمع حقوق و مزاياي پرداختي تا ماه گذشته"},
    {"GablSumMashmol", 17, Rule::Amount, u"جمع حقوق و مزاياي مشمول ماليات تا ماه گذشته"},
    {"GablTax", 17, Rule::Amount, u"جمع ماليات متعلقه تا ماه گذشته"},
    {"GablJarimeDo", 17, Rule::Amount, u"جريمه عدم تسليم به موقع خلاصه ليست تا ماه گذشته"},
    {"GablJarimeBist", 17, Rule::Amount, u"جريمه عدم پرداخت به موقع ماليات تا ماه گذشته"},
    {"GablBedehiTax", 17, Rule::Amount, u"بدهي مالياتي تا ماه گذشته"},
    {"RoznameDate", 8, Rule::Text, u"تاريخ ثبت در دفتر روزنامه"},
    {"KarkonanNo", 6, Rule::Text, u"تعداد کل کارکنان"},
    {"KharejiNo", 4, Rule::Text, u"تعداد کارکنان خارجي"},
    {"NahveyePardakht", 4, Rule::Text, u"نحوه پرداخت ماليات"},
    {"ChequeSeriNo", 15, Rule::Text, u"شماره سري چک"},
    {"ChequeDate", 8, Rule::Text, u"تاريخ چک"},
    {"BankName", 4, Rule::Text, u"نام بانک"},
    {"ShobeName", 25, Rule::Text, u"نام شعبه"},
    {"HesabNo", 13, Rule::Text, u"شماره حساب"},
    {"MablagPardakhti", 15, Rule::Amount, u"مبلغ ماليات پرداختي"},
}};

// Whose the field is, in the refusal of a value holding the separator.
const QString kKholWhose = QStringLiteral("خلاصه ليست حقوق اين ماه");

// Every failure of the writer is shown with the same warning style and title.
void showFailure(const QString &text)
{
    platform::MsgBox(text, core::kStyleWarning, core::kTitleWarning);
}

} // namespace

// Fields come out in kFields order, so an index into this list is also an index into kFields.
QStringList kholListFields(const platform::Row &record)
{
    QStringList fields;
    fields.reserve(int(kFields.size()));
    for (const Field &f : kFields) {
        const QVariant value = record.value(QLatin1String(f.column));
        switch (f.rule) {
        case Rule::Padded:
            fields << paddedField(value, f.width);
            break;
        case Rule::Amount:
            fields << amountField(value, f.width);
            break;
        case Rule::Text:
            fields << textField(value, f.width);
            break;
        }
    }
    return fields;
}

// Stops at the first line the writer refuses, leaving any later records unwritten.
bool writeKholListLines(SubmissionLineWriter &lines, const platform::Rows &records)
{
    for (const platform::Row &record : records) {
        if (!lines.writeFields(kholListFields(record)))
            return false;
    }
    return true;
}

QString kholSeparatorText(const platform::Row &record)
{
    // A negative index means no field holds the separator.
    const qsizetype i = fieldWithSeparator(kholListFields(record));
    if (i < 0)
        return {};
    return separatorRefusalText(QString::fromUtf16(kFields[size_t(i)].caption), kKholWhose);
}

KholListResult WriteKholListFile(const QString &connStr, const QString &tfn, const QString &taxYear,
                                 const QString &taxMonth, const QString &appFolder,
                                 QString &resultMessage, MonthFolderUpdate *update)
{
    // Only four and two ASCII digits reach the path.
    if (!isValidYearMonth(taxYear, taxMonth)) {
        showFailure(badYearMonthText(taxYear, taxMonth));
        return KholListResult::Failed;
    }
    platform::Rows records;
    try {
        platform::Connection c(connStr);
        records = c.select(QStringLiteral("SELECT * FROM ZELtbKholList"
                                          " WHERE TFN = ? AND TaxYear = ? AND TaxMonth = ?"),
                           {tfn, taxYear, taxMonth});
    } catch (const platform::Exception &e) {
        core::ShowErrorMessage(e);
        return KholListResult::Failed;
    }
    // NoRecord is kept apart from Failed, so a caller can tell an empty month from an error.
    if (records.isEmpty()) {
        platform::MsgBox(kKholNoRecordText, core::kStyleWarning, core::kTitleWarning);
        return KholListResult::NoRecord;
    }
    // A value the file cannot hold: nothing is written.
    for (const platform::Row &record : std::as_const(records)) {
        const QString refusal = kholSeparatorText(record);
        if (!refusal.isEmpty()) {
            showFailure(refusal);
            return KholListResult::Failed;
        }
    }

    // Written in the month folder's temporary copy; this writer's own update
    // is put in place here, one handed over goes in with the salary list file.
    std::optional<MonthFolderUpdate> own;
    // own lives until the function returns, and update points into it. A caller's update is used
    // as given and committed by that caller.
    if (!update)
        update = &own.emplace(appFolder, taxYear, taxMonth, QStringList{kKholPrefix});
    if (!update->begin()) {
        showFailure(update->errorString());
        return KholListResult::Failed;
    }
    const QString problem = update->targetProblem(kKholPrefix);
    if (!problem.isEmpty()) {
        showFailure(problem);
        return KholListResult::Failed;
    }
    // Written to the staged path; the target path is where commit() places it.
    SubmissionFile file(update->stagedPath(kKholPrefix), kSeparator,
                        update->targetPath(kKholPrefix));
    if (file.open())
        writeKholListLines(file.lines(), records);
    if (!file.commit()) {
        showFailure(file.errorString());
        return KholListResult::Failed;
    }
    // Marks the WK file as ready in the update. The move into place happens when the update
    // commits.
    update->staged(kKholPrefix);
    // Only an update created here is committed; a caller's update waits for the salary list file.
    if (own && !update->commit()) {
        showFailure(update->errorString());
        return KholListResult::Failed;
    }
    resultMessage = kKholSuccessText;
    return KholListResult::Written;
}

} // namespace submission
