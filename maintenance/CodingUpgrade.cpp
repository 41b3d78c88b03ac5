/*
 * Brings the coding lists in ZELtbCoding up to the program's entries and repairs codes that users
 * stored beyond them. InsertNewCodingRecords walks kStatements in order. Inserts go through
 * insertEntry, which rewrites an entry that already exists, and every other form goes through
 * runStatement. Each success logs its line, and the first failure marks the run failed and stops
 * the walk. The payer's sub-types are read before the first remap, so that logKeptSubTypes can
 * later report values no remap placed. RepairUserCodingRecords looks for employee and bank codes
 * above their limits. It deletes user-added entries at once or hands the findings to the repair
 * dialog, then renumbers the exemption kinds and trims lists 13 and 17.
 */
#include "CodingUpgrade.h"

#include "BidiText.h"
#include "CodeRepair.h"
#include "CodingUpgradeTexts.h"
#include "Db.h"
#include "RepairTexts.h"
#include "Ui.h"
#include "UpgradeRun.h"
#include "frmUpgradeZELtbKarkonan.h"

#include <QSet>

namespace maintenance {

namespace {

using coding_texts::Form;
using coding_texts::Statement;

// Shared by insertEntry and writeDescription.
const QString kSqlInsertEntry =
    QStringLiteral("INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES (?, ?, ?, ?)");

QString text(const char16_t *s)
{
    return QString::fromUtf16(s);
}

// Callers must pass only lists that kListNames holds; the end of the loop is marked unreachable.
const coding_texts::ListNames &listNames(const QString &list)
{
    for (const auto &l : coding_texts::kListNames)
        if (list == QStringView(l.list))
            return l;
    Q_UNREACHABLE();
}

// The three lines of an insert: added, already there, failed.
struct InsertLines
{
    QString added, exists, failed;
};

InsertLines insertLines(const Statement &s)
{
    using namespace coding_texts;
    // Statement 15 uses its own three exemption lines. Statement 24 keeps the generic added line
    // but has its own exists and failed lines.
    if (s.number == 15)
        return {kExemptionAdded, kExemptionExists, kExemptionFailed};
    const QString name = text(listNames(text(s.list)).logName);
    InsertLines lines{kInsertAdded.arg(text(s.text), name), kInsertExists.arg(text(s.text), name),
                      kInsertFailed.arg(text(s.text), name)};
    if (s.number == 24) {
        lines.exists = kStatement24Exists;
        lines.failed = kStatement24Failed;
    }
    return lines;
}

// The title an entry of the list is written with when it has to be added.
QString listTitle(platform::Connection &db, const QString &list)
{
    // The list's own title as stored: the first non-null MDesc in rowid order.
    const QVariant own = db.scalar(
        QStringLiteral("SELECT MDesc FROM ZELtbCoding WHERE MCode = ? AND MDesc IS NOT NULL "
                       "ORDER BY rowid LIMIT 1"),
        {list});
    if (!own.isNull())
        return own.toString();
    // Without a stored title, list 13 takes the exemption title from repair_texts and other lists
    // take their title from kListNames.
    if (list == u"13")
        return repair_texts::kExemptionListTitle;
    return text(listNames(list).title);
}

// Adds the entry; an entry that is there gets the official title and
// description, so that a list the user edited reads as the program's.
bool insertEntry(UpgradeRun &run, const Statement &s)
{
    const InsertLines lines = insertLines(s);
    const QString list = text(s.list), code = text(s.code), desc = text(s.text);
    const QString title = text(listNames(list).title);
    try {
        // The insert is tried first. A duplicate key means the entry exists and falls through to
        // the update; any other error fails the run with the failed line.
        run.db.exec(kSqlInsertEntry, {list, title, code, desc});
        run.addLine(lines.added);
        return true;
    } catch (const platform::Exception &e) {
        if (!e.isDuplicateKey()) {
            run.failWithLine(lines.failed, e.description());
            return false;
        }
    }
    try {
        // Both the list title and the entry's description are overwritten with the official ones.
        run.db.exec(
            QStringLiteral(
                "UPDATE ZELtbCoding SET MDesc = ?, SDesc = ? WHERE MCode = ? AND SCode = ?"),
            {title, desc, list, code});
        run.addLine(lines.exists);
        return true;
    } catch (const platform::Exception &e) {
        run.failWithLine(lines.failed, e.description());
        return false;
    }
}

// An official description; an entry the user deleted is written again.
void writeDescription(platform::Connection &db, const Statement &s)
{
    const QString list = text(s.list), code = text(s.code), desc = text(s.text);
    // exec returns the rows changed; 0 means the user deleted the entry, so it is inserted again
    // under the list's own title if it has one.
    if (db.exec(QStringLiteral("UPDATE ZELtbCoding SET SDesc = ? WHERE MCode = ? AND SCode = ?"),
                {desc, list, code}) > 0)
        return;
    db.exec(kSqlInsertEntry, {list, listTitle(db, list), code, desc});
}

// The current payer's sub-types as they stand before the remap (one per branch row).
QStringList payerSubTypes(UpgradeRun &run)
{
    QStringList values;
    // Without a current payer no sub-types are read, so logKeptSubTypes logs nothing.
    if (run.tfn.isEmpty())
        return values;
    const platform::Rows rows =
        run.db.select(QStringLiteral("SELECT DISTINCT SMoadiType FROM ZELtbKarfarma WHERE TFN = ? "
                                     "ORDER BY SMoadiType"),
                      {run.tfn});
    // Rows whose sub-type is empty are skipped.
    for (const platform::Row &r : rows)
        if (!r.value(0).toString().isEmpty())
            values << r.value(0).toString();
    return values;
}

// A sub-type the remap cannot place (neither an old code it moves nor a code of
// the new list) keeps its value; the log says so.
void logKeptSubTypes(UpgradeRun &run, const QStringList &before)
{
    QSet<QString> remapped;
    // Collects the old codes of every remap statement, whatever their order.
    for (const Statement &s : coding_texts::kStatements)
        if (s.form == Form::Remap)
            remapped.insert(text(s.oldCode));
    for (const QString &value : before) {
        if (remapped.contains(value))
            continue;
        // Only values that no remap moves are checked against list 6. For example, a value that is
        // neither a remap's old code nor a code in list 6 gets the kept line.
        const QVariant known =
            run.db.scalar(QStringLiteral("SELECT 1 FROM ZELtbCoding WHERE MCode = ? AND SCode = ?"),
                          {QStringLiteral("6"), value});
        if (known.isNull())
            run.addLine(coding_texts::kSubTypeKept.arg(value));
    }
}

void runStatement(UpgradeRun &run, const Statement &s)
{
    const QString list = text(s.list);
    switch (s.form) {
    case Form::Insert:
        return; // handled by insertEntry
    case Form::Delete:
        run.db.exec(QStringLiteral("DELETE FROM ZELtbCoding WHERE MCode = ? AND SCode = ?"),
                    {list, text(s.code)});
        return;
    case Form::Title:
        run.db.exec(QStringLiteral("UPDATE ZELtbCoding SET MDesc = ? WHERE MCode = ?"),
                    {text(s.text), list});
        return;
    case Form::Description:
        writeDescription(run.db, s);
        return;
    // The remap is limited to the current payer's rows through TFN.
    case Form::Remap:
        run.db.exec(QStringLiteral(
                        "UPDATE ZELtbKarfarma SET SMoadiType = ? WHERE SMoadiType = ? AND TFN = ?"),
                    {text(s.newCode), text(s.oldCode), run.tfn});
        return;
    }
}

} // namespace

void InsertNewCodingRecords(UpgradeRun &run)
{
    // The first unexpected failure ends the step: the run rolls everything back.
    QStringList subTypesBefore;
    // Set on the first remap only, so the values are read before any remap changes them.
    bool subTypesRead = false;
    for (const Statement &s : coding_texts::kStatements) {
        if (s.form == Form::Insert) {
            if (!insertEntry(run, s))
                return;
            continue;
        }
        try {
            if (s.form == Form::Remap && !subTypesRead) {
                subTypesBefore = payerSubTypes(run);
                subTypesRead = true;
            }
            runStatement(run, s);
        } catch (const platform::Exception &e) {
            // These statements log nothing when they fail.
            run.fail(e.description());
            return;
        }
        // Logged only after the statement has succeeded.
        run.addLine(text(s.successLine));
    }
    try {
        // Runs after all statements, comparing the values read before the remaps with lists as
        // they now stand.
        logKeptSubTypes(run, subTypesBefore);
    } catch (const platform::Exception &e) {
        run.fail(e.description());
    }
}

void RepairUserCodingRecords(UpgradeRun &run)
{
    // The marker that stands in for an empty bank while the repair runs.
    const QString missingBank = QStringLiteral("-1");
    bool marked = false;
    // Gives marked rows back their NULL bank and clears marked, so that the catch block does not
    // restore them a second time.
    auto restoreBanks = [&] {
        run.db.exec(QStringLiteral(
                        "UPDATE ZELtbKholList SET BankName = NULL WHERE TFN = ? AND BankName = ?"),
                    {run.tfn, missingBank});
        marked = false;
    };
    try {
        QStringList items;
        for (const EmployeeCodeList &c : kEmployeeCodeLists) {
            // Checked across every payer's employees. For example, an EstekhdamType of "07" has
            // val 7, which is above 6, so list 15's item is added.
            const QVariant any = run.db.scalar(
                QStringLiteral("SELECT 1 FROM ZELtbKarkonan WHERE val(%1) > ? LIMIT 1")
                    .arg(QLatin1String(c.column)),
                {c.limit});
            if (!any.isNull())
                items << frmUpgradeZELtbKarkonan::itemText(c.list);
        }
        // The current payer's summary lists without a bank are marked while the
        // repair runs, and given back their empty bank after it.
        run.db.exec(QStringLiteral(
                        "UPDATE ZELtbKholList SET BankName = ? WHERE TFN = ? AND BankName IS NULL"),
                    {missingBank, run.tfn});
        marked = true;
        // Marked rows hold -1, which is never above 17, so only real bank codes above the limit
        // add list 8's item.
        if (!run.db
                 .scalar(
                     QStringLiteral("SELECT 1 FROM ZELtbKholList WHERE val(BankName) > ? LIMIT 1"),
                     {kBankLimit})
                 .isNull())
            items << frmUpgradeZELtbKarkonan::itemText(8);

        // With nothing out of range, user-added entries above each list's limit are deleted
        // directly. The limits match kEmployeeCodeLists and kBankLimit: 1 above 8, 10 above 9, 13
        // above 11, 15 above 6 and 8 above 17.
        if (items.isEmpty()) {
            DeleteZELtbCodingUserAddedRecords(run, QStringLiteral("1"), QStringLiteral("8"));
            DeleteZELtbCodingUserAddedRecords(run, QStringLiteral("10"), QStringLiteral("9"));
            DeleteZELtbCodingUserAddedRecords(run, QStringLiteral("13"), QStringLiteral("11"));
            DeleteZELtbCodingUserAddedRecords(run, QStringLiteral("15"), QStringLiteral("6"));
            DeleteZELtbCodingUserAddedRecords(run, QStringLiteral("8"), QStringLiteral("17"));
        } else if (run.showRepairDialog) {
            run.showRepairDialog(run, items);
        } else {
            frmUpgradeZELtbKarkonan dialog(run, run.window);
            dialog.setItems(items);
            platform::ShowModal(&dialog);
        }
        // The banks are given back on all three paths before the renumbering starts.
        restoreBanks();

        // The exemption kinds' new numbering. The order matters: old 1 waits on 5
        // until the old 5s have moved to 4 and the old 3s to 1.
        static const char *const renumbering[][2] = {{"4", "5"}, {"5", "1"}, {"1", "3"},
                                                     {"3", "5"}, {"5", "6"}, {"6", "11"}};
        // Each pair is {new, old} and runs in order across all payers. Old 5 goes to 4, old 1
        // waits on 5, old 3 goes to 1 and the waiting 1s go to 3. Only then can old 6 take 5 and
        // old 11 take 6.
        for (const auto &r : renumbering)
            run.db.exec(QStringLiteral(
                            "UPDATE ZELtbKarkonan SET ShakhsMoafCode = ? WHERE ShakhsMoafCode = ?"),
                        {QString::fromLatin1(r[0]), QString::fromLatin1(r[1])});
        // Codes 7 to 10, which the renumbering leaves alone, all become 0.
        run.db.exec(QStringLiteral("UPDATE ZELtbKarkonan SET ShakhsMoafCode = ? WHERE "
                                   "ShakhsMoafCode = ? OR ShakhsMoafCode = ? OR "
                                   "ShakhsMoafCode = ? OR ShakhsMoafCode = ?"),
                    {QStringLiteral("0"), QStringLiteral("7"), QStringLiteral("8"),
                     QStringLiteral("9"), QStringLiteral("10")});

        // After the renumbering, list 13's entries above 8 and list 17's above 1387 are deleted.
        DeleteZELtbCodingUserAddedRecords(run, QStringLiteral("13"), QStringLiteral("8"));
        DeleteZELtbCodingUserAddedRecords(run, QStringLiteral("17"), QStringLiteral("1387"));
    } catch (const platform::Exception &e) {
        platform::MsgBox(repair_texts::kRepairFailed + QStringLiteral("\r\n") + e.description() +
                             QStringLiteral("-") + platform::isolateNumber(e.number()),
                         0x30, repair_texts::kTitleRepairFailed);
        // Restores only when the marker is still set, meaning the failure came after the marking
        // and before restoreBanks had run.
        if (marked) {
            try {
                restoreBanks();
            } catch (const platform::Exception &) {
                // The run rolls back what is left.
            }
        }
        run.fail(e.description());
    }
}

} // namespace maintenance
