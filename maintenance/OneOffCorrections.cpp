/*
 * Runs one-off corrections on a database file, each with its own Connection, and reports the
 * outcome as a CorrectionResult for the window. box() builds a result with a message box to show,
 * and failedLine() builds one that carries only a log line. The widenings check the current width
 * before altering the column. The TFN change updates four tables in one transaction. The
 * branch-code changes only touch rows whose text differs from the new value, so a zero count means
 * nothing needed changing.
 */
#include "OneOffCorrections.h"

#include "Db.h"
#include "FormHelpers.h"
#include "UpgradesTexts.h"

using namespace maintenance::oneoff;

using platform::Connection;

namespace maintenance {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr int kStyleWarning = 0x90010;     // stop icon, right-aligned
constexpr int kStyleWarningRtl = 0x190010; // the same, right-to-left reading
constexpr int kStyleInfo = 0x90040;

// Fills message, style and title; errorLine stays empty.
CorrectionResult box(CorrectionOutcome outcome, const QString &text, int style,
                     const QString &title)
{
    CorrectionResult r;
    r.outcome = outcome;
    r.message = text;
    r.style = style;
    r.title = title;
    return r;
}

// Leaves message empty, so the window logs errorLine instead of showing a box.
CorrectionResult failedLine(const QString &line)
{
    CorrectionResult r;
    r.outcome = CorrectionOutcome::Failed;
    r.errorLine = line;
    return r;
}

// Widens a column unless it is as wide already; a column without a width
// takes any length and is left alone too.
CorrectionResult widenColumn(const QString &dbPath, const QString &table, const QString &column,
                             int width, const QString &doneText, const QString &wideText,
                             const QString &errorText)
{
    try {
        Connection c(dbPath);
        // Width 0 means a column without a width. For example, with width 5, a CodeShobe of 2 is
        // altered to TEXT(5), while one of 5 or 10 is left as it is.
        const int now = c.columnWidth(table, column);
        if (c.columns(table).contains(column, Qt::CaseInsensitive) && (now == 0 || now >= width))
            return box(CorrectionOutcome::Unchanged, wideText, kStyleInfo, kTitleInfo);
        c.exec(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TEXT(%3)")
                   .arg(table, column)
                   .arg(width));
    } catch (const platform::Exception &) {
        // The exception's own description is dropped; only errorText goes to the log.
        return failedLine(errorText + kCrLf);
    }
    return box(CorrectionOutcome::Done, doneText, kStyleWarning, kTitleInfo);
}

} // namespace

QString NewValueText(const QString &text)
{
    // Trimmed text goes through vbVal: " 00123 " gives 123, while "-5" or "abc" give a value not
    // above 0 and so "".
    const qint64 value = platform::vbVal(core::TrimBlanks(text)).toLongLong();
    return value > 0 ? QString::number(value) : QString();
}

CorrectionResult ShortenTwoDigitBranchCodes(const QString &dbPath)
{
    int changed = 0;
    try {
        Connection c(dbPath);
        // Only the codes whose text is not their own decimal form are rewritten,
        // so the count says whether anything was changed.
        changed = c.exec(QStringLiteral("UPDATE ZELtbKarfarma SET CodeShobe = cstr(val(CodeShobe)) "
                                        "WHERE CodeShobe IS NOT cstr(val(CodeShobe))"));
    } catch (const platform::Exception &e) {
        return failedLine(kErrShorten + kCrLf + e.description());
    }
    // Zero rows changed means every branch code was already in its decimal form.
    if (changed == 0)
        return box(CorrectionOutcome::Unchanged, kMsgNoBranchToShorten, kStyleInfo, kTitleInfo);
    return box(CorrectionOutcome::Done, kMsgShortened, kStyleWarningRtl, kTitleInfo);
}

CorrectionResult WidenCodeShobeColumn(const QString &dbPath)
{
    return widenColumn(dbPath, QStringLiteral("ZELtbKarfarma"), QStringLiteral("CodeShobe"), 5,
                       kMsgCodeShobeWidened, kMsgCodeShobeAlreadyWide, kErrCodeShobeWiden);
}

CorrectionResult WidenChequeSeriNoColumn(const QString &dbPath)
{
    return widenColumn(dbPath, QStringLiteral("ZELtbKholList"), QStringLiteral("ChequeSeriNo"), 15,
                       kMsgChequeWidened, kMsgChequeAlreadyWide, kErrChequeWiden);
}

CorrectionResult ChangePayerTFN(const QString &dbPath, const QString &oldTfn,
                                const QString &newTfnText)
{
    const QString typed = core::TrimBlanks(newTfnText);
    // The number stored is the decimal form of the value: a typed leading zero
    // would leave 11 digits, so it is refused as the box refuses it.
    const QString newTfn = NewValueText(typed);
    // Both lengths must be 12. For example, "12345678901x" is 12 characters long, but vbVal stops
    // at the letter and gives 11 digits, so it is refused.
    if (typed.size() != 12 || newTfn.size() != 12)
        return box(CorrectionOutcome::Refused, kMsgTfnNot12, kStyleWarning, kTitleWarning);
    // A first digit of 4 or 5 is refused with kMsgTfnIsTin.
    const int first = platform::vbVal(typed.left(1)).toInt();
    if (first == 4 || first == 5)
        return box(CorrectionOutcome::Refused, kMsgTfnIsTin, kStyleWarningRtl, kTitleWarning);
    const QString from = core::TrimBlanks(oldTfn);
    // An unchanged number returns before any connection is opened.
    if (newTfn == from)
        return box(CorrectionOutcome::Unchanged, kMsgTfnSame, kStyleInfo, kTitleInfo);

    static const char *const kTables[] = {"ZELtbKarfarma", "ZELtbKarkonan", "ZELtbHogog",
                                          "ZELtbKholList"};
    QString progress;
    try {
        Connection c(dbPath);
        // The four tables change together or not at all.
        platform::Transaction tx(c);
        // The payer table comes first. If no payer row has the old number, the function returns
        // Unchanged before the commit.
        for (int i = 0; i < 4; ++i) {
            const int n =
                c.exec(QStringLiteral("UPDATE %1 SET TFN = ? WHERE TFN = ?").arg(kTables[i]),
                       {newTfn, from});
            if (i == 0 && n == 0)
                return box(CorrectionOutcome::Unchanged, kMsgTfnNotFound, kStyleInfo, kTitleInfo);
            // One progress line per updated table, shown only once the commit succeeds.
            progress += kTfnTableLines.at(i) + kCrLf;
        }
        tx.commit();
    } catch (const platform::Exception &e) {
        // Rolled back: the lines of the statements before it no longer hold.
        return box(CorrectionOutcome::Failed,
                   kErrTfn + kCrLf + e.description() + kCrLf + kMsgNothingSaved, kStyleInfo,
                   kTitleInfo);
    }
    return box(CorrectionOutcome::Done, progress + kMsgRestart, kStyleInfo, kTitleInfo);
}

CorrectionResult ChangePayerCodeShobe(const QString &dbPath, const QString &newCodeText)
{
    // A typed 007 is stored as 7; 0 is no branch code.
    const QString code = NewValueText(newCodeText);
    if (code.isEmpty())
        return box(CorrectionOutcome::Refused, kMsgCodeShobeEmpty, kStyleWarning, kTitleWarning);
    int changed = 0;
    try {
        Connection c(dbPath);
        // "IS NOT ?" skips rows that already hold the code, so a zero count below means nothing
        // was changed.
        changed = c.exec(QStringLiteral("UPDATE ZELtbKarfarma SET CodeShobe = ? "
                                        "WHERE CodeShobe IS NOT ?"),
                         {code, code});
    } catch (const platform::Exception &e) {
        return failedLine(kErrCodeShobe + kCrLf + e.description());
    }
    if (changed == 0)
        return box(CorrectionOutcome::Unchanged, kMsgCodeShobeSame, kStyleInfo, kTitleInfo);
    return box(CorrectionOutcome::Done, kMsgCodeShobeChanged + kCrLf + kMsgRestart, kStyleInfo,
               kTitleInfo);
}

} // namespace maintenance
