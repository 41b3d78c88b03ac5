#pragma once

#include <QString>

namespace maintenance {

// The one-off corrections of an existing database, without a window. Each
// opens its own connection to the database file and tells what happened; the
// window shows it.

enum class CorrectionOutcome {
    Done,      // the rows or the column were changed
    Unchanged, // nothing needed changing; nothing was written
    Refused,   // the new value was refused; nothing was written
    Failed,    // the database refused; nothing of the correction stands
};

struct CorrectionResult
{
    CorrectionOutcome outcome = CorrectionOutcome::Done;
    // The box to show (every outcome but a Failed one with an error line).
    QString message;
    int style = 0;
    QString title;
    // Failed: the line the window's log gets, CR LF included.
    QString errorLine;
};

// The new-value boxes on losing the focus: the decimal form of the trimmed
// text's value when above 0, else empty (00123 gives 123, 0 gives "").
QString NewValueText(const QString &text);

// Every payer's branch code becomes the decimal form of its value (01 -> 1).
CorrectionResult ShortenTwoDigitBranchCodes(const QString &dbPath);
// The payer's CodeShobe column to 5 characters, the summary lists' ChequeSeriNo
// to 15; a column that is already as wide is left alone.
CorrectionResult WidenCodeShobeColumn(const QString &dbPath);
CorrectionResult WidenChequeSeriNoColumn(const QString &dbPath);

// Replaces file number oldTfn by the one typed (newTfnText) in the payer,
// employee, salary and summary list tables, all in one transaction.
CorrectionResult ChangePayerTFN(const QString &dbPath, const QString &oldTfn,
                                const QString &newTfnText);
// Replaces the branch code of the payer table's single row by the one typed.
CorrectionResult ChangePayerCodeShobe(const QString &dbPath, const QString &newCodeText);

} // namespace maintenance
