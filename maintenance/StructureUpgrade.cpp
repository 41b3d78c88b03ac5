/*
 * Upgrades the database file in the program folder to the current structure: it makes a backup
 * copy, then opens one connection with one transaction. If the recorded user_version and the
 * columns already match, it stops there. Otherwise it runs a fixed table of entries in order:
 * column steps, the head-office fill, blank-to-zero, widenings, coding steps and the optional
 * delete. All entries share one UpgradeRun, which carries the log, the payer's file number and the
 * first failure. After any entry that sets a failure, the whole transaction is rolled back and the
 * log is cut back to the backup lines plus the failure. Only when every entry passes is
 * user_version written and the transaction committed.
 */
#include "StructureUpgrade.h"

#include "BidiText.h"
#include "CodingHelpers.h"
#include "CodingUpgrade.h"
#include "Db.h"
#include "StructureVersion.h"
#include "Ui.h"
#include "UpgradeRun.h"
#include "UpgradeTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <optional>

namespace maintenance {

namespace {

// Every log line ends in this pair, the same ending UpgradeRun::addLine uses.
const QString kCrLf = QStringLiteral("\r\n");
// A rule of 115 dashes that closes each section of the log.
const QString kSeparator = QString(115, QLatin1Char('-'));
// The glob handed to removeBackupLeftovers; the names BackupPathFor builds match it.
const QString kBackupNamePattern = QStringLiteral("CopyDBVelmar-*.mdb");

const int kStyleTwoPayers = 0x80010;     // stop icon, right-aligned
const int kStyleBackupFailed = 0x180010; // stop icon, right-aligned, right-to-left reading

// The older amount columns an old database may hold empty, in the order the
// blank step fills them.
const char *const kOlderAmounts[] = {"NJariHogog",      "JariEzafeKar",     "NDaramadeMashmol",
                                     "GJariHogog",      "GDaramadeMashmol", "PJariHogog",
                                     "PDaramadeMashmol"};

// Columns the supplied database holds wider than an old structure made them.
struct Widening
{
    // Table and column are spliced into ALTER TABLE text, so both must be plain identifiers.
    const char *table;
    const char *column;
    // The target TEXT width; a column that is already this wide or wider is left alone.
    int width;
};
// The entry table calls WidenColumn with indexes 0, 1 and 2, so this order is the order of the
// run.
const Widening kWidenings[] = {
    {"ZELtbKarfarma", "CodeShobe", 5},     // the branch code the tax office now gives
    {"ZELtbKholList", "ChequeSeriNo", 15}, // cheque serials longer than six
    {"User_Defination", "Passwordd", 128}, // the salted hash of a plain password
};

// Picks the log label for a widened column. CodeShobe reuses the label of the first column step,
// the step that adds that column; any other column than the two named falls back to the password
// label.
QString widenLabel(const QString &column)
{
    if (column == QLatin1String("CodeShobe"))
        return columnSteps().first().label;
    if (column == QLatin1String("ChequeSeriNo"))
        return kLabelChequeSeriNo;
    return kLabelPassword;
}

// Maps a table name, compared without case, to its log label; every table other than the payer and
// employee tables gets the salary table's label.
QString tableLabel(const QString &table)
{
    if (table.compare(QLatin1String("ZELtbKarfarma"), Qt::CaseInsensitive) == 0)
        return kTableKarfarma;
    if (table.compare(QLatin1String("ZELtbKarkonan"), Qt::CaseInsensitive) == 0)
        return kTableKarkonan;
    return kTableHogog;
}

// Builds the text of the error box shown by the blank and delete steps: the number, then the
// description, then the name of the failing function.
QString errorBoxText(const platform::Exception &e, const QString &function)
{
    return kBoxErrNumber + platform::isolateNumber(e.number()) + kBoxErrDescription +
           e.description() + kBoxFunction + function;
}

// A computed fill: the target gets the 64-bit sum of the amounts its statement
// names, row by row of the current payer (never through floating point).
void computedFill(UpgradeRun &run, const QString &sql)
{
    // The statement must be of the form UPDATE <table> Set <target> = <terms>; it is parsed here
    // and never run as written.
    static const QRegularExpression setRe(
        QStringLiteral(R"(^UPDATE\s+(\w+)\s+Set\s+(\w+)\s*=(.*)$)"),
        QRegularExpression::CaseInsensitiveOption);
    // Each term is val(<column>) with an optional sign, matched without case; a term with no sign
    // counts as plus. Example: 'val(NTotalDaramad) - val(NJariMoafiate91)' gives the columns
    // NTotalDaramad and NJariMoafiate91 with the signs +1 and -1.
    static const QRegularExpression termRe(QStringLiteral(R"(([+-]?)\s*val\((\w+)\))"),
                                           QRegularExpression::CaseInsensitiveOption);
    const auto m = setRe.match(sql);
    const QString table = m.captured(1);
    const QString target = m.captured(2);
    QStringList columns;
    QList<int> signs;
    for (auto it = termRe.globalMatch(m.captured(3)); it.hasNext();) {
        const auto term = it.next();
        signs << (term.captured(1) == QLatin1String("-") ? -1 : 1);
        columns << term.captured(2);
    }
    // Reads rowid first and then the named columns, only for the current payer's rows, so
    // r.value(i + 1) holds the i-th term's column.
    const platform::Rows rows =
        run.db.select(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE TFN = ?")
                          .arg(columns.join(QStringLiteral(", ")), table),
                      {run.tfn});
    const QString update =
        QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(table, target);
    // Example: a row holding '1200' and '300' for the two terms above gets '900'. A term whose
    // text is not plain digits adds 0 (see AmountValue).
    for (const platform::Row &r : rows) {
        qint64 sum = 0;
        for (int i = 0; i < columns.size(); ++i)
            sum += signs.at(i) * AmountValue(r.value(i + 1));
        // The sum is written back as decimal text, bound together with the row's rowid.
        run.db.exec(update, {QString::number(sum), r.value(0)});
    }
}

// Runs one ALTER step and, only if it succeeds, the step's fills in order. It logs a line for each
// add, drop, zero fill and computed fill; silent fills log nothing.
void runColumnStep(UpgradeRun &run, const ColumnStep &step)
{
    // The table name and ADD or DROP are read from the step's own statement, so step.sql must keep
    // this exact prefix.
    static const QRegularExpression alterRe(QStringLiteral(R"(^ALTER TABLE (\w+) (ADD|DROP) )"));
    const auto m = alterRe.match(step.sql);
    const bool add = m.captured(2) == QLatin1String("ADD");
    const QString table = tableLabel(m.captured(1));
    // This step logs fixed texts without placeholders in place of the generic lines.
    const bool jariTax = step.name == QLatin1String("AddJariTaxColumn");
    try {
        run.db.exec(step.sql);
        run.addLine((add ? kLineAdded : kLineDropped).arg(step.label, table));
        for (const Fill &fill : step.fills) {
            // Computed fills skip fill.sql and are summed in C++. The other fills run as given,
            // with the file number condition appended after their trailing blank.
            if (fill.kind == Fill::Computed)
                computedFill(run, fill.sql);
            else
                run.db.exec(fill.sql + QStringLiteral("WHERE TFN = ?"), {run.tfn});
            if (fill.kind == Fill::Zero)
                run.addLine(kLineZeroFill.arg(step.label));
            else if (fill.kind == Fill::Computed)
                run.addLine(kLineComputedFill.arg(fill.label));
        }
    } catch (const platform::Exception &e) {
        // kErrColumnExists counts as already done: the step logs the already-added or
        // already-dropped line, skips its fills and does not fail the run.
        if (e.number() == platform::kErrColumnExists) {
            run.addLine(
                jariTax ? kLineJariTaxAlreadyAdded
                        : (add ? kLineAlreadyAdded : kLineAlreadyDropped).arg(step.label, table));
            return;
        }
        // Any other engine error logs the failure line and records the run's first failure; the
        // caller then rolls back.
        run.failWithLine(jariTax ? kLineJariTaxAddFailed
                                 : (add ? kLineAddFailed : kLineDropFailed).arg(step.label, table),
                         e.description());
    }
}

// Takes the payer's file number from the payer table, then stamps that payer's row with branch
// code 1 and the head-office name. With no payer rows, run.tfn stays as passed in; with more than
// one, a warning box is shown and the first row's number is used. This must run after the first
// four column steps, which add CodeShobe and ShobeName, and before the salary steps, whose fills
// are limited by run.tfn.
void SetHeadOfficeBranch(UpgradeRun &run)
{
    try {
        const platform::Rows payers = run.db.select(kSqlPayerFileNumbers);
        if (!payers.isEmpty()) {
            if (payers.size() > 1)
                platform::MsgBox(kMsgTwoPayers, kStyleTwoPayers, kTitleWarning);
            run.tfn = core::TrimOrEmpty(payers.first().value(0));
        }
        run.db.exec(kSqlSetHeadOffice, {run.tfn});
        run.addLine(kLineHeadOffice);
    } catch (const platform::Exception &e) {
        run.failWithLine(kLineHeadOfficeFailed, e.description());
    }
}

// Sets each older amount column to '0' where it is null, for the current payer's salary rows. The
// first error leaves the loop, shows a box and fails the run without a log line.
void UpdateBlankWithZero(UpgradeRun &run)
{
    try {
        for (const char *column : kOlderAmounts)
            run.db.exec(kSqlBlankToZero.arg(QLatin1String(column)), {run.tfn});
    } catch (const platform::Exception &e) {
        platform::MsgBox(errorBoxText(e, kFuncBlank), platform::vbOKOnly);
        run.fail(e.description());
    }
}

// Brings a column an old structure made narrower to the width of the supplied
// database, keeping every row.
void WidenColumn(UpgradeRun &run, const Widening &w)
{
    try {
        const QString table = QLatin1String(w.table), column = QLatin1String(w.column);
        const int width = run.db.columnWidth(table, column);
        // A width of 0 or less, or one already wide enough, returns silently, so a second run
        // changes nothing. Example: ChequeSeriNo at 6 becomes TEXT(15), and the log names 6 and
        // 15.
        if (width <= 0 || width >= w.width)
            return;
        run.db.exec(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TEXT(%3)")
                        .arg(table, column)
                        .arg(w.width));
        run.addLine(
            kLineWidened.arg(widenLabel(column), QString::number(width), QString::number(w.width)));
    } catch (const platform::Exception &e) {
        // A failed widening logs no line of its own; only its description reaches the final log.
        run.fail(e.description());
    }
}

// Empties the salary and summary tables for every payer, not only run.tfn; an error shows a box
// and fails the run.
void DellAllPreZELtbHogogZELtbKhol(UpgradeRun &run)
{
    try {
        run.db.exec(kSqlDeleteHogog);
        run.db.exec(kSqlDeleteKhol);
    } catch (const platform::Exception &e) {
        platform::MsgBox(errorBoxText(e, kFuncDelete), platform::vbOKOnly);
        run.fail(e.description());
    }
}

// The recorded version alone does not make a database current: one that still
// lacks a column the steps add, or keeps one they drop, would be offered the
// upgrade again at every start.
bool stepsColumnsInPlace(platform::Connection &c)
{
    static const QRegularExpression alter(
        QStringLiteral("^ALTER TABLE (\\w+) (ADD|DROP) COLUMN (\\w+)"));
    for (const ColumnStep &step : columnSteps()) {
        const QRegularExpressionMatch m = alter.match(step.sql);
        // A step whose statement does not match is skipped rather than counted as out of place.
        if (!m.hasMatch())
            continue;
        // Column names are compared without case. Example: if NJariTax is still present, present
        // is true while the step is a DROP, so the function returns false.
        const bool present = c.columns(m.captured(1)).contains(m.captured(3), Qt::CaseInsensitive);
        if (present != (m.captured(2) == QLatin1String("ADD")))
            return false;
    }
    return true;
}

} // namespace

// Builds <folder>/CopyDBVelmar-<stamp>.mdb with forward slashes. If that file exists, it tries
// <stamp>-2.mdb, <stamp>-3.mdb and so on until a name is free.
QString BackupPathFor(const QString &programFolder, const QDateTime &when)
{
    const QString stem = QDir::fromNativeSeparators(programFolder) +
                         QStringLiteral("/CopyDBVelmar-") +
                         when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = stem + QStringLiteral(".mdb");
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = stem + QLatin1Char('-') + QString::number(n) + QStringLiteral(".mdb");
    return path;
}

// Up to 18 digits always fit in qint64, so longer texts return 0 without being parsed. A sign, a
// decimal point or a blank inside also gives 0: '-5' and '1.5' are 0, while ' 45 ' is 45.
qint64 AmountValue(const QVariant &text)
{
    if (text.isNull())
        return 0;
    const QString t = text.toString().trimmed();
    if (t.isEmpty() || t.size() > 18)
        return 0;
    for (QChar ch : t)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return 0;
    return t.toLongLong();
}

UpgradeResult UpgradeDatabaseStructure(const QString &programFolder, const UpgradeOptions &options)
{
    UpgradeResult result;
    // The log is plain text: a shown description's isolates stay out of it.
    auto line = [&result](const QString &text) {
        result.log += platform::withoutIsolates(text) + kCrLf;
    };
    const QString dbPath = programFolder + QStringLiteral("/DBVelmar.mdb");

    // Nothing is changed before a whole, checked copy exists. The copy is made
    // under a temporary name; what a run stopped on the way left of one goes.
    line(kLineBackupStart);
    platform::removeBackupLeftovers(programFolder, kBackupNamePattern);
    const QString backup =
        BackupPathFor(programFolder, options.now ? options.now() : QDateTime::currentDateTime());
    line(kLinePathPrefix + backup + kLinePathSuffix);
    try {
        platform::backupDatabase(dbPath, backup);
    } catch (const platform::Exception &e) {
        line(kErrDescriptionLabel + e.description());
        line(kLineNothingChanged);
        line(kSeparator);
        platform::MsgBox(e.description() + kCrLf + kLineNothingChanged, kStyleBackupFailed,
                         kTitleWarning);
        // Returns with backupPath empty and with neither committed nor alreadyCurrent set; no
        // connection has been opened.
        return result;
    }
    result.backupPath = backup;
    line(kLineBackupEnd);
    line(kSeparator);
    // A snapshot of the log up to the end of the backup. Every later failure restores it, so a
    // failed run's log keeps only the backup lines and the failure.
    const QString backupLines = result.log;

    // Resets the log, appends the failure line if there is one, then the description, the
    // nothing-changed line and a rule, and returns result.
    auto failed = [&](const QString &failureLine, const QString &description) {
        result.log = backupLines;
        if (!failureLine.isEmpty())
            line(failureLine);
        line(kErrDescriptionLabel + description);
        line(kLineNothingChanged);
        line(kSeparator);
        return result;
    };

    std::optional<platform::Connection> db;
    try {
        // One connection and one transaction carry every entry, so a single rollback undoes all
        // steps together.
        db.emplace(dbPath);
        db->begin();
        // A version at or above kStructureVersion counts as current only if stepsColumnsInPlace
        // agrees. In that case the transaction, which holds no changes, is rolled back.
        if (db->scalar(QStringLiteral("PRAGMA user_version")).toInt() >=
                platform::kStructureVersion &&
            stepsColumnsInPlace(*db)) {
            db->rollback();
            result.alreadyCurrent = true;
            line(kLineAlreadyCurrent);
            line(kSeparator);
            return result;
        }
    } catch (const platform::Exception &e) {
        // An error while opening or checking has no step line, so only its description is logged.
        return failed(QString(), e.description());
    }

    // The run starts from the backup lines and the trimmed file number; SetHeadOfficeBranch may
    // replace that number.
    UpgradeRun run{*db, backupLines, options.tfn.trimmed(), options.showRepairDialog,
                   options.window};
    // Returns an entry that logs a fixed text; the text is copied into the inner closure.
    auto banner = [&run](const QString &text) { return [&run, text] { run.addLine(text); }; };
    auto separator = [&run] { run.addLine(kSeparator); };
    // Returns an entry that runs steps [from, to) of columnSteps() and stops at the first recorded
    // failure. The ranges 0-4 and 4-22 cover all 22 steps, so adding or moving a step means
    // changing them.
    auto columns = [&run](int from, int to) {
        return [&run, from, to] {
            const QList<ColumnStep> &steps = columnSteps();
            for (int i = from; i < to && run.failure.isEmpty(); ++i)
                runColumnStep(run, steps.at(i));
        };
    };
    // Entries run in this order, and later ones rely on earlier ones. For example, the head-office
    // entry needs CodeShobe and ShobeName, and the salary fills use the file number that entry
    // sets.
    const std::function<void()> entries[] = {
        banner(kLineStructureStart),
        columns(0, 4), // the payer and employee tables
        [&run] { SetHeadOfficeBranch(run); },
        banner(kLinePayerTablesDone),
        separator,
        [&run] { UpdateBlankWithZero(run); },
        banner(kLineBlankDone),
        columns(4, 22), // the salary table
        [&run] { WidenColumn(run, kWidenings[0]); },
        [&run] { WidenColumn(run, kWidenings[1]); },
        [&run] { WidenColumn(run, kWidenings[2]); },
        banner(kLineSalaryDone),
        banner(kLineStructureEnd),
        separator,
        banner(kLineRepairStart),
        [&run] { RepairUserCodingRecords(run); },
        [&run] { InsertNewCodingRecords(run); },
        banner(kLineCodingEnd),
        [&run, &options] {
            // The delete runs last, after the coding steps, and logs its end line only if it did
            // not fail.
            if (options.deletePrevious) {
                DellAllPreZELtbHogogZELtbKhol(run);
                if (run.failure.isEmpty())
                    run.addLine(kLineDeleteEnd);
            }
        },
        separator,
    };
    for (const auto &entry : entries) {
        try {
            // An exception that escapes a step is recorded the same way as a step's own failure.
            entry();
        } catch (const platform::Exception &e) {
            run.fail(e.description());
        }
        if (!run.failure.isEmpty()) {
            try {
                db->rollback();
            } catch (const platform::Exception &) {
                // The connection's release rolls back what is left.
            }
            // Returns the backup lines plus the failing step's line and description; lines the
            // steps logged before the failure are dropped.
            return failed(run.failureLine, run.failure);
        }
    }
    try {
        // The version is written inside the same transaction, so it is stored only together with
        // the structure changes.
        db->exec(QStringLiteral("PRAGMA user_version = %1").arg(platform::kStructureVersion));
        db->commit();
    } catch (const platform::Exception &e) {
        try {
            db->rollback();
        } catch (const platform::Exception &) {
        }
        return failed(QString(), e.description());
    }
    // Only a committed run returns the steps' full log and the final file number.
    result.log = run.log;
    result.tfn = run.tfn;
    result.committed = true;
    return result;
}

} // namespace maintenance
