#include "KholListFile.h"

#include "Messages.h"
#include "Ui.h"

#include <array>
#include <optional>

namespace submission {

namespace {

enum class Rule { Padded, Amount, Text };

struct Field
{
    const char *column;
    int width;
    Rule rule;
};

// Fields in file order. The cheque serial takes 15 units, the width of its column
// and of the tax office's own check: a shorter cut would name another cheque.
constexpr std::array<Field, 25> kFields{{
    {"TFN", 12, Rule::Padded},
    {"TaxYear", 4, Rule::Padded},
    {"TaxMonth", 2, Rule::Padded},
    {"JariSumHogog", 15, Rule::Amount},
    {"JariSumMashmol", 15, Rule::Amount},
    {"JariTax", 15, Rule::Amount},
    {"JariJarimeDo", 15, Rule::Amount},
    {"JariJarimeBist", 15, Rule::Amount},
    {"JariBedehiTax", 15, Rule::Amount},
    {"GablSumHogog", 17, Rule::Amount},
    {"GablSumMashmol", 17, Rule::Amount},
    {"GablTax", 17, Rule::Amount},
    {"GablJarimeDo", 17, Rule::Amount},
    {"GablJarimeBist", 17, Rule::Amount},
    {"GablBedehiTax", 17, Rule::Amount},
    {"RoznameDate", 8, Rule::Text},
    {"KarkonanNo", 6, Rule::Text},
    {"KharejiNo", 4, Rule::Text},
    {"NahveyePardakht", 4, Rule::Text},
    {"ChequeSeriNo", 15, Rule::Text},
    {"ChequeDate", 8, Rule::Text},
    {"BankName", 4, Rule::Text},
    {"ShobeName", 25, Rule::Text},
    {"HesabNo", 13, Rule::Text},
    {"MablagPardakhti", 15, Rule::Amount},
}};

void showFailure(const QString &text)
{
    platform::MsgBox(text, core::kStyleWarning, core::kTitleWarning);
}

} // namespace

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

bool writeKholListLines(SubmissionLineWriter &lines, const platform::Rows &records)
{
    for (const platform::Row &record : records) {
        if (!lines.writeFields(kholListFields(record)))
            return false;
    }
    return true;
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
    if (records.isEmpty()) {
        platform::MsgBox(kKholNoRecordText, core::kStyleWarning, core::kTitleWarning);
        return KholListResult::NoRecord;
    }

    // Written in the month folder's temporary copy; this writer's own update
    // is put in place here, one handed over goes in with the salary list file.
    std::optional<MonthFolderUpdate> own;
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
    SubmissionFile file(update->stagedPath(kKholPrefix), kSeparator,
                        update->targetPath(kKholPrefix));
    if (file.open())
        writeKholListLines(file.lines(), records);
    if (!file.commit()) {
        showFailure(file.errorString());
        return KholListResult::Failed;
    }
    update->staged(kKholPrefix);
    if (own && !update->commit()) {
        showFailure(update->errorString());
        return KholListResult::Failed;
    }
    resultMessage = kKholSuccessText;
    return KholListResult::Written;
}

} // namespace submission
