/*
 * Tests UpgradeDatabaseStructure end to end on an old database written by writeOldDatabase. The
 * checks cover the resulting structure against the supplied database, the computed salary columns,
 * the coding lists and codes, the log and the backup copy. They also cover a second run, a run
 * killed mid-backup, and rollback when a step fails. init writes the fixture and installs a modal
 * hook that repairs every item of the repair dialog, while Seams collects the boxes. main checks
 * its arguments first, so the same executable can run as a child upgrade that kills itself at a
 * chosen backup stage.
 */
#include "CodingTestRows.h"
#include "Db.h"
#include "ExpectedRepairTexts.h"
#include "OldDatabase.h"
#include "Password.h"
#include "RepairDialogDriver.h"
#include "StructureUpgrade.h"
#include "StructureVersion.h"
#include "TestSupport.h"
#include "UpgradeLogLines.h"
#include "UpgradeTexts.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <csignal>

using namespace maintenance;
using namespace oldfixture;

namespace {

// table -> column (lower case) -> width
using Structure = QMap<QString, QMap<QString, int>>;

// Maps each table in sqlite_master to its columns, keyed in lower case, and their widths, so two
// files compare equal whenever their columns match regardless of letter case.
Structure structureOf(const QString &path)
{
    Structure s;
    platform::Connection c(path);
    const platform::Rows tables =
        c.select("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    for (const platform::Row &t : tables) {
        const QString table = t.value(0).toString();
        for (const QString &column : c.columns(table))
            s[table][column.toLower()] = c.columnWidth(table, column);
    }
    return s;
}

QStringList logLines(const QString &log)
{
    // Splits on CRLF and drops the one empty piece a final terminator leaves, so "a\r\nb\r\n"
    // gives ["a", "b"].
    QStringList lines = log.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList backupLines(const QString &backup)
{
    // The four lines every run logs for its backup: the start line, the path between its prefix
    // and suffix, the end line and the separator.
    return {upgradelog::kBackupStart, upgradelog::kPathPrefix + backup + upgradelog::kPathSuffix,
            upgradelog::kBackupEnd, upgradelog::kSeparator};
}

// The boxes other than the repair dialog's questions and its next-item notes.
QList<platform::MsgBoxCall> otherBoxes(const QList<platform::MsgBoxCall> &boxes)
{
    QList<platform::MsgBoxCall> out;
    for (const platform::MsgBoxCall &b : boxes)
        if (b.title != expected::kConfirmTitle && b.title != expected::kNextItemTitle)
            out << b;
    return out;
}

UpgradeOptions keepRows()
{
    // deletePrevious off keeps the salary and summary rows, which the default run empties, so
    // their upgraded values can be checked.
    UpgradeOptions o;
    o.deletePrevious = false;
    return o;
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // A failed QVERIFY or QCOMPARE returns from this helper only; the calling test still records
    // the failure.
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The argument that makes this program the child run of a killed backup.
const QString kKilledBackupChild = QStringLiteral("--killed-backup");

// Rows enough that the backup copies the file in several steps.
void addFiller(const QString &path)
{
    platform::Connection c(path);
    c.exec("CREATE TABLE Filler (t TEXT)");
    // A recursive CTE adds 3000 rows of 1000 hex characters each (500 random bytes), a few
    // megabytes in all.
    c.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)"
           " INSERT INTO Filler SELECT hex(randomblob(500)) FROM n");
}

// The files of every backup and of every copy on its way in the folder.
QStringList backupFiles(const QString &folder)
{
    // The pattern matches both finished backups and the hidden ".CopyDBVelmar-….partial" files of
    // an unfinished copy; QDir::Hidden is needed to list those dot-files.
    return QDir(folder).entryList({"*CopyDBVelmar*"}, QDir::Files | QDir::Hidden | QDir::System);
}

// The child run: the upgrade of the folder's database, killed at a stage of its
// backup as kill -9 or a power cut stops it (nothing cleaned up).
int killedBackupChild(const QString &folder, const QString &stage)
{
    // Every box is answered OK and every modal returns 0, so the child never waits for input.
    platform::setMsgBoxHook([](const platform::MsgBoxCall &) { return int(platform::vbOK); });
    platform::setModalHook([](QDialog *) { return 0; });
    // Any stage other than "checked" stops the child while it is copying.
    const platform::BackupStage at = stage == QLatin1String("checked")
                                         ? platform::BackupStage::Checked
                                         : platform::BackupStage::Copying;
    // SIGKILL ends the process at the chosen stage with no cleanup, and the parent sees a
    // CrashExit.
    platform::setBackupHook([at](platform::BackupStage now, const QString &) {
        if (now == at)
            ::raise(SIGKILL);
    });
    UpgradeDatabaseStructure(folder);
    return 0; // never killed
}

} // namespace

class tst_structureupgrade : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Seams> m_seams;

private slots:
    // Each test starts from a fresh folder, seams and old database.
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        m_seams = std::make_unique<Seams>();
        writeOldDatabase(m_env->dbPath());
        // The fixture's codes above the limits open the repair dialog; it is
        // answered as the clerk does, every item repaired.
        m_seams->onModal(coding_tests::repairEveryItem(*m_seams));
    }
    void cleanup()
    {
        // The seams go before the environment, reversing the order init made them in.
        m_seams.reset();
        m_env.reset();
    }

    void upgradedStructureEqualsSupplied()
    {
        // The fixture must differ from the supplied structure to begin with, or the equality after
        // the run would prove nothing.
        QVERIFY(structureOf(m_env->dbPath()) != structureOf(TestEnv::suppliedDatabase()));
        {
            platform::Connection supplied(TestEnv::suppliedDatabase());
            QCOMPARE(supplied.scalar("PRAGMA user_version").toInt(), platform::kStructureVersion);
        }
        // A default run deletes the previous rows, which the counts further down rely on.
        const UpgradeResult r = UpgradeDatabaseStructure(m_env->folder());
        QVERIFY(r.committed);
        QCOMPARE(structureOf(m_env->dbPath()), structureOf(TestEnv::suppliedDatabase()));
        platform::Connection c(m_env->dbPath());
        QCOMPARE(c.scalar("PRAGMA user_version").toInt(), platform::kStructureVersion);
        // The delete step emptied the salary and summary tables; the payer sits
        // in the head office.
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM ZELtbHogog").toInt(), 0);
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM ZELtbKholList").toInt(), 0);
        const platform::Rows payer =
            c.select("SELECT TFN, CodeShobe, ShobeName FROM ZELtbKarfarma");
        QCOMPARE(payer.size(), 1);
        // The payer is given CodeShobe "1" and the head-office ShobeName.
        QCOMPARE(payer[0].value(1).toString(), QStringLiteral("1"));
        QCOMPARE(payer[0].value(2).toString(), QStringLiteral("دفتر مرکزي"));
        QCOMPARE(r.tfn, kTfn);
        // The plain password of the old table has room for its hash now.
        QCOMPARE(c.exec("UPDATE User_Defination SET Passwordd = ? WHERE UserNamee = 'ADMIN'",
                        {platform::hashPassword(QStringLiteral("123"))}),
                 1);
    }

    void computedColumnsOfTheCurrentPayer()
    {
        const UpgradeResult r = UpgradeDatabaseStructure(m_env->folder(), keepRows());
        QVERIFY(r.committed);
        platform::Connection c(m_env->dbPath());
        for (const SalaryRow &row : salaryRows()) {
            const platform::Rows rows = c.select("SELECT * FROM ZELtbHogog WHERE TFN = ? AND "
                                                 "MelliCode = ?",
                                                 {kTfn, QString::fromLatin1(row.melliCode)});
            QCOMPARE(rows.size(), 1);
            const platform::Row &h = rows[0];
            // Trimmed text made only of ASCII digits is its value and anything else is 0; isDigit
            // alone would accept other scripts' digits, so the code point is also kept below 128.
            // " 35 " gives 35 and "12abc" gives 0.
            auto amount = [](const QVariant &v) {
                const QString t = v.toString().trimmed();
                bool ok = !t.isEmpty();
                for (QChar ch : t)
                    ok = ok && ch.isDigit() && ch.unicode() < 128;
                return ok ? t.toLongLong() : 0LL;
            };
            // The cash total is the plain amount plus the overtime; the combined taxable total
            // adds the non-cash amount and PJariHogog to it.
            const qint64 cash = amount(row.nJariHogog) + amount(row.jariEzafeKar);
            const qint64 nonCash = amount(row.gJariHogog);
            QCOMPARE(h.value("NTotalDaramad").toString(), QString::number(cash));
            QCOMPARE(h.value("NDaramadeMashmol").toString(), QString::number(cash));
            QCOMPARE(h.value("GTotalDaramad").toString(), QString::number(nonCash));
            QCOMPARE(h.value("NGPTotalDaramadeMashmol").toString(),
                     QString::number(cash + nonCash + amount(row.pJariHogog)));
            // Every other new amount column starts at "0", and both status columns at "1".
            for (const char *zero :
                 {"NJariSayerPardakhtiha", "NJariMoafiate91", "MaskanMablagh", "OtomobilMablagh",
                  "SayereMoafiatha", "FinalDaramadeMashmol", "JariTax", "FinalTax"})
                QCOMPARE(h.value(zero).toString(), QStringLiteral("0"));
            QCOMPARE(h.value("MaskanStatus").toString(), QStringLiteral("1"));
            QCOMPARE(h.value("OtomobilStatus").toString(), QStringLiteral("1"));
            // Empty amounts became "0"; amounts that held text keep it.
            QCOMPARE(h.value("NJariHogog").toString(),
                     row.nJariHogog.isNull() ? QStringLiteral("0") : row.nJariHogog.toString());
            QCOMPARE(h.value("GJariHogog").toString(),
                     row.gJariHogog.isNull() ? QStringLiteral("0") : row.gJariHogog.toString());
        }
        // A ten-digit amount is kept as text, whole, beyond 32-bit range.
        QCOMPARE(c.select("SELECT NJariHogog FROM ZELtbHogog WHERE MelliCode = '0000000001'")[0]
                     .value(0)
                     .toString(),
                 QStringLiteral("9000000000"));
        // The other file number's row is as it was: new columns and old amounts empty.
        const platform::Rows other =
            c.select("SELECT * FROM ZELtbHogog WHERE TFN = ?", {kOtherTfn});
        QCOMPARE(other.size(), 1);
        // QVERIFY2 names the failing column in its message.
        for (const QString &column : kNewSalaryColumns)
            QVERIFY2(other[0].isNull(other[0].indexOf(column)), qPrintable(column));
        for (const char *column : {"NJariHogog", "JariEzafeKar", "GJariHogog", "PJariHogog"})
            QVERIFY2(other[0].isNull(other[0].indexOf(column)), column);
        // The widened cheque serial holds a serial of fifteen digits now.
        c.exec("UPDATE ZELtbKholList SET ChequeSeriNo = '123456789012345'");
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM ZELtbKholList").toInt(), 3);
    }

    void logLinesOfTheRun()
    {
        const UpgradeResult r = UpgradeDatabaseStructure(m_env->folder());
        QVERIFY(r.committed);
        // The log is the backup's lines followed by the run's own lines in order; it ends with
        // CRLF and holds no backslash, so paths are written with forward slashes.
        QCOMPARE(logLines(r.log), backupLines(r.backupPath) + upgradelog::runLines());
        QVERIFY(r.log.endsWith(QStringLiteral("\r\n")));
        QVERIFY(!r.log.contains(QLatin1Char('\\')));
        // The repair dialog opened exactly once, and no box other than its questions and notes
        // appeared.
        QCOMPARE(m_seams->modals, QStringList{"frmUpgradeZELtbKarkonan"});
        QVERIFY(otherBoxes(m_seams->boxes).isEmpty());
    }

    void codingListsAndCodesAfterTheRun()
    {
        const UpgradeResult r = UpgradeDatabaseStructure(m_env->folder(), keepRows());
        QVERIFY(r.committed);
        QCOMPARE(m_seams->modals, QStringList{"frmUpgradeZELtbKarkonan"});
        platform::Connection supplied(TestEnv::suppliedDatabase());
        platform::Connection c(m_env->dbPath());
        using coding_tests::codingRows;
        // The upgraded lists must hold exactly the supplied rows.
        QCOMPARE(codingRows(c, kUpgradedLists), codingRows(supplied, kUpgradedLists));
        // The annual exemptions: 1387 kept, the later year gone, 1388 added.
        const QString title17 =
            supplied.scalar("SELECT MDesc FROM ZELtbCoding WHERE MCode = '17'").toString();
        // List 17 is the kept row followed by the supplied rows.
        QCOMPARE(codingRows(c, {"17"}),
                 QStringList{"17|" + title17 + "|1387|48000000"} + codingRows(supplied, {"17"}));
        // The lists the upgrade does not touch are as supplied.
        QStringList others;
        for (const platform::Row &row :
             supplied.select("SELECT DISTINCT MCode FROM ZELtbCoding ORDER BY val(MCode)"))
            if (!kUpgradedLists.contains(row.value(0).toString()) && row.value(0) != "17")
                others << row.value(0).toString();
        // The other lists must not be empty, so the comparison below actually checks rows.
        QVERIFY(!others.isEmpty());
        QCOMPARE(codingRows(c, others), codingRows(supplied, others));

        // Codes above the limits moved for the current payer only; the exemption
        // kinds of every payer renumbered.
        for (const EmployeeCodes &e : employeeCodes())
            for (int i = 0; i < 4; ++i)
                QCOMPARE(c.scalar(QStringLiteral("SELECT %1 FROM ZELtbKarkonan WHERE TFN = ? AND "
                                                 "MelliCode = ?")
                                      .arg(QLatin1String(kCodeColumns[i])),
                                  {e.current ? kTfn : kOtherTfn, QString::fromLatin1(e.melliCode)})
                             .toString(),
                         QString::fromLatin1(e.after[i]));
        for (const SummaryBank &b : summaryBanks()) {
            const QVariant now =
                c.scalar("SELECT BankName FROM ZELtbKholList WHERE TFN = ? AND TaxMonth = ?",
                         {b.current ? kTfn : kOtherTfn, QString::fromLatin1(b.month)});
            // Null and empty both convert to "", so nullness is compared separately from text.
            QCOMPARE(now.isNull(), b.after.isNull());
            QCOMPARE(now.toString(), b.after.toString());
        }
        // The payer's old sub-type in the new numbering.
        const platform::Rows payer = c.select("SELECT MMoadiType, SMoadiType FROM ZELtbKarfarma");
        // The payer's type columns end as "2" and "6".
        QCOMPARE(payer[0].value(0).toString(), QStringLiteral("2"));
        QCOMPARE(payer[0].value(1).toString(), QStringLiteral("6"));
    }

    void backupIsNamedByTheTimeAndChecked()
    {
        UpgradeOptions o;
        // A fixed clock makes the backup's name predictable, down to the second.
        o.now = [] { return QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)); };
        const UpgradeResult first = UpgradeDatabaseStructure(m_env->folder(), o);
        QCOMPARE(first.backupPath, m_env->folder() + "/CopyDBVelmar-20240102-030405.mdb");
        // The copy is the database as it was before the run.
        QVERIFY(structureOf(first.backupPath).value("ZELtbHogog").contains("moafiatsum"));
        // A second run in the same second keeps the first copy.
        const UpgradeResult second = UpgradeDatabaseStructure(m_env->folder(), o);
        // The name already taken gets a "-2" suffix, and the first copy stays as it was.
        QCOMPARE(second.backupPath, m_env->folder() + "/CopyDBVelmar-20240102-030405-2.mdb");
        QVERIFY(QFileInfo::exists(first.backupPath));
        QVERIFY(structureOf(first.backupPath).value("ZELtbHogog").contains("moafiatsum"));
        // The second copy is of the upgraded file, which no longer has moafiatsum.
        QVERIFY(!structureOf(second.backupPath).value("ZELtbHogog").contains("moafiatsum"));
    }

    void secondRunChangesNothing()
    {
        // The first run upgrades; the second must find the file current and commit nothing.
        QVERIFY(UpgradeDatabaseStructure(m_env->folder(), keepRows()).committed);
        const QByteArray upgraded = fileBytes(m_env->dbPath());
        const UpgradeResult again = UpgradeDatabaseStructure(m_env->folder(), keepRows());
        QVERIFY(!again.committed);
        QVERIFY(again.alreadyCurrent);
        // Byte equality shows the second run wrote nothing to the database, though it still made
        // and logged a backup.
        QCOMPARE(fileBytes(m_env->dbPath()), upgraded);
        const QStringList expected = backupLines(again.backupPath) +
                                     QStringList{kLineAlreadyCurrent, upgradelog::kSeparator};
        QCOMPARE(logLines(again.log), expected);
        // Only the first run opened the repair dialog.
        QCOMPARE(m_seams->modals, QStringList{"frmUpgradeZELtbKarkonan"});
    }

    void versionWithoutItsColumnsIsUpgraded()
    {
        // A file that claims the current version but still has the old columns is
        // not current: the run upgrades it, and after that it is.
        {
            platform::Connection c(m_env->dbPath());
            // Only the version number is set; the old columns stay, so the run must not take it as
            // current.
            c.exec(QStringLiteral("PRAGMA user_version = %1").arg(platform::kStructureVersion));
        }
        const UpgradeResult r = UpgradeDatabaseStructure(m_env->folder(), keepRows());
        QVERIFY(!r.alreadyCurrent);
        QVERIFY(r.committed);
        QCOMPARE(structureOf(m_env->dbPath()), structureOf(TestEnv::suppliedDatabase()));
        // After that run, a further run does find the file current.
        QVERIFY(UpgradeDatabaseStructure(m_env->folder(), keepRows()).alreadyCurrent);
    }

    void existingColumnKeepsItsValues()
    {
        {
            platform::Connection c(m_env->dbPath());
            // The column the upgrade would add is already there, holding values.
            c.exec("ALTER TABLE ZELtbHogog ADD COLUMN JariTax TEXT(10)");
            c.exec("UPDATE ZELtbHogog SET JariTax = '77'");
        }
        const UpgradeResult r = UpgradeDatabaseStructure(m_env->folder(), keepRows());
        QVERIFY(r.committed);
        const QStringList lines = logLines(r.log);
        // The log reports the column as already present and not as added, and the four rows keep
        // '77'.
        QVERIFY(lines.contains(upgradelog::kJariTaxAlreadyAdded));
        QVERIFY(!lines.contains(upgradelog::kJariTaxAdded));
        platform::Connection c(m_env->dbPath());
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM ZELtbHogog WHERE JariTax = '77'").toInt(), 4);
    }

    void twoPayersWarnAndTheFirstIsUsed()
    {
        {
            platform::Connection c(m_env->dbPath());
            // A second payer row makes the upgrade warn once and go on with the payer it uses.
            c.exec("INSERT INTO ZELtbKarfarma (TFN, Name) VALUES (?, 'second')", {kOtherTfn});
        }
        const UpgradeResult r = UpgradeDatabaseStructure(m_env->folder(), keepRows());
        QVERIFY(r.committed);
        const QList<platform::MsgBoxCall> boxes = otherBoxes(m_seams->boxes);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(
            boxes[0].text,
            QStringLiteral(" بيش از يک پرداخت کننده حقوق در جدول مربوطه تعريف گرديده است.لطفا با "
                           "برنامه نويس تماس بگيريد "));
        // The warning's exact text, style and title are fixed.
        QCOMPARE(boxes[0].style, 0x80010);
        QCOMPARE(boxes[0].title, QStringLiteral(" اخطار  "));
        platform::Connection c(m_env->dbPath());
        // Only kTfn, the payer used, gets CodeShobe "1"; the second row's stays null.
        QCOMPARE(c.scalar("SELECT CodeShobe FROM ZELtbKarfarma WHERE TFN = ?", {kTfn}).toString(),
                 QStringLiteral("1"));
        QVERIFY(
            c.scalar("SELECT CodeShobe FROM ZELtbKarfarma WHERE TFN = ?", {kOtherTfn}).isNull());
    }

    void failedBackupChangesNothing()
    {
        // A damaged page: the copy does not pass its check.
        int page = 0, pageSize = 0;
        {
            platform::Connection c(m_env->dbPath());
            // Root pages are numbered from 1, so the page starts at (page - 1) × page size in the
            // file.
            page = c.scalar("SELECT rootpage FROM sqlite_master WHERE name = 'ZELtbHogog'").toInt();
            pageSize = c.scalar("PRAGMA page_size").toInt();
        }
        // The kept connection is closed before the file is written to behind its back.
        platform::closeKeptConnection();
        {
            QFile f(m_env->dbPath());
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.seek(qint64(page - 1) * pageSize);
            // 64 bytes of 0x7f overwrite the start of ZELtbHogog's root page.
            f.write(QByteArray(64, char(0x7f)));
        }
        const QByteArray before = fileBytes(m_env->dbPath());
        const UpgradeResult r = UpgradeDatabaseStructure(m_env->folder());
        // The copy fails its check: nothing is committed, no backup path is reported, the database
        // bytes are unchanged and no CopyDBVelmar file is left.
        QVERIFY(!r.committed);
        QVERIFY(r.backupPath.isEmpty());
        QCOMPARE(fileBytes(m_env->dbPath()), before);
        QCOMPARE(QDir(m_env->folder()).entryList({"CopyDBVelmar*"}, QDir::Files), QStringList());
        const QStringList lines = logLines(r.log);
        // The log is five lines, with the error description third and the nothing-changed line
        // fourth.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], upgradelog::kBackupStart);
        QVERIFY(lines[2].startsWith(kErrDescriptionLabel));
        QCOMPARE(lines[3], kLineNothingChanged);
        QCOMPARE(m_seams->boxes.size(), 1);
        QVERIFY(m_seams->boxes[0].text.endsWith(kLineNothingChanged));
        QVERIFY(m_seams->boxes[0].text.contains(m_env->folder() + "/CopyDBVelmar-"));
        // The box names the attempted copy's path; apart from that path, its text must contain no
        // Latin.
        const QString path = QRegularExpression(QStringLiteral("(/\\S+\\.mdb)"))
                                 .match(m_seams->boxes[0].text)
                                 .captured(1);
        QVERIFY(!path.isEmpty());
        QVERIFY(!hasLatinBesides(m_seams->boxes[0].text, path));
    }

    // The program folder is read-only: the backup is not made, and the box and the
    // log say why, naming the folder; nothing is written into it, not even by root.
    void readOnlyFolderNamedAsTheCause()
    {
        const QString folder = m_env->folder();
        const QByteArray before = fileBytes(m_env->dbPath());
        const QStringList entries =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        UpgradeResult r;
        {
            // The folder is read-only only while this object lives, that is, only during the run.
            const ReadOnlyPath readOnly(folder);
            r = UpgradeDatabaseStructure(folder);
        }
        QVERIFY(!r.committed);
        QVERIFY(r.backupPath.isEmpty());
        QCOMPARE(fileBytes(m_env->dbPath()), before);
        // Not even a temporary file was left in the folder.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 entries);
        const QString cause = QStringLiteral("فقط خواندني");
        QCOMPARE(m_seams->boxes.size(), 1);
        const QString box = m_seams->boxes[0].text;
        QVERIFY2(box.contains(cause), qPrintable(box));
        // The box names the folder with native separators, isolated for right-to-left text, and
        // not the other phrase tested for.
        QVERIFY2(box.contains(isolated(QDir::toNativeSeparators(folder))), qPrintable(box));
        QVERIFY2(!box.contains(QStringLiteral("باز نشد")), qPrintable(box));
        QVERIFY(box.endsWith(kLineNothingChanged));
        const QStringList lines = logLines(r.log);
        QCOMPARE(lines.size(), 5);
        // The log's error line gives the same cause and folder.
        QVERIFY(lines[2].startsWith(kErrDescriptionLabel));
        QVERIFY2(lines[2].contains(cause), qPrintable(lines[2]));
        QVERIFY2(lines[2].contains(QDir::toNativeSeparators(folder)), qPrintable(lines[2]));
        QCOMPARE(lines[3], kLineNothingChanged);
    }

    // A run killed while its backup is made leaves no file under a backup's
    // name, and the database as it was; the next run removes what it left and
    // makes its own whole copy.
    void killedBackupLeavesNoBackupName_data()
    {
        // Two places to kill the child: while copying, and after the copy's check but before it
        // takes its final name.
        QTest::addColumn<QString>("stage");
        QTest::addRow("while copying") << "copying";
        QTest::addRow("checked, before the rename") << "checked";
    }
    void killedBackupLeavesNoBackupName()
    {
        QFETCH(QString, stage);
        addFiller(m_env->dbPath());
        const QByteArray before = fileBytes(m_env->dbPath());
        QProcess child;
        // The child's output goes straight to this test's output.
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        // The child is this same executable; main sees the flag and runs killedBackupChild instead
        // of the tests.
        child.start(QCoreApplication::applicationFilePath(),
                    {kKilledBackupChild, m_env->folder(), stage});
        // Allows up to five minutes for the child.
        QVERIFY(child.waitForFinished(300000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QStringList left = backupFiles(m_env->folder());
        // Exactly one file is left, the hidden partial copy, and the database bytes are unchanged.
        QCOMPARE(left.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\.CopyDBVelmar-[-0-9]+\\.mdb\\.partial$"))
                     .match(left[0])
                     .hasMatch(),
                 qPrintable(left[0]));
        QCOMPARE(fileBytes(m_env->dbPath()), before);

        // The next run removes the partial copy and leaves only its own backup.
        const UpgradeResult r = UpgradeDatabaseStructure(m_env->folder(), keepRows());
        QVERIFY(r.committed);
        QCOMPARE(backupFiles(m_env->folder()), QStringList{QFileInfo(r.backupPath).fileName()});
        // The copy is the whole database as it was.
        QVERIFY(structureOf(r.backupPath).value("ZELtbHogog").contains("moafiatsum"));
        platform::Connection copy(r.backupPath);
        // The copy holds all 3000 filler rows and passes SQLite's integrity check.
        QCOMPARE(copy.scalar("SELECT COUNT(*) FROM Filler").toInt(), 3000);
        QCOMPARE(copy.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    }

    // What killed runs left of a copy on its way goes with the next run; whole
    // backups of earlier runs stay.
    void leftoverCopiesAreRemoved()
    {
        const QString folder = m_env->folder();
        // Partial copies, including a journal and a "-2" name, stand for what killed runs left.
        const QStringList leftovers = {".CopyDBVelmar-20240101-000000.mdb.partial",
                                       ".CopyDBVelmar-20240101-000000.mdb.partial-journal",
                                       ".CopyDBVelmar-20240102-030405-2.mdb.partial"};
        for (const QString &name : leftovers)
            writeBytes(folder + '/' + name, "half a copy");
        // The kept connection is closed before the file copy, so the copy is taken with no
        // connection open on the database.
        platform::closeKeptConnection();
        QVERIFY(QFile::copy(m_env->dbPath(), folder + "/CopyDBVelmar-20231231-235959.mdb"));
        const QByteArray earlier = fileBytes(folder + "/CopyDBVelmar-20231231-235959.mdb");
        const UpgradeResult r = UpgradeDatabaseStructure(m_env->folder(), keepRows());
        QVERIFY(r.committed);
        QStringList expected = {"CopyDBVelmar-20231231-235959.mdb",
                                QFileInfo(r.backupPath).fileName()};
        // QDir lists names sorted by default, so the expected list is sorted too.
        expected.sort();
        QCOMPARE(backupFiles(folder), expected);
        QCOMPARE(fileBytes(folder + "/CopyDBVelmar-20231231-235959.mdb"), earlier);
    }

    void failureMidRunRollsEverythingBack_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("failureLine"); // the failing step's line, if it logs one
        // The failing step's box, if it shows one: its title (not checked when
        // null), the start and the end of its text.
        QTest::addColumn<QString>("boxTitle");
        QTest::addColumn<QString>("boxStart");
        QTest::addColumn<QString>("boxEnd");
        // Each row adds a trigger that aborts one step of the run with a message ending in the
        // same fragment the log check looks for.
        QTest::addRow("head office")
            << "CREATE TRIGGER t BEFORE UPDATE ON ZELtbKarfarma BEGIN "
               "SELECT RAISE(ABORT, 'تغيير پرداخت کننده ممکن نيست'); END"
            << kLineHeadOfficeFailed << QString() << QString() << QString();
        QTest::addRow("blank amounts")
            << "CREATE TRIGGER t BEFORE UPDATE ON ZELtbHogog BEGIN "
               "SELECT RAISE(ABORT, 'تغيير ليست حقوق ممکن نيست'); END"
            << QString() << QString() << QString("error number = ") << kBoxFunction + kFuncBlank;
        // A repair in the dialog: its method's box; the dialog's later lines are
        // not the failure's.
        QTest::addRow("repair in the dialog")
            << "CREATE TRIGGER t BEFORE DELETE ON ZELtbCoding WHEN OLD.MCode = '1' BEGIN "
               "SELECT RAISE(ABORT, 'حذف از اطلاعات پايه ممکن نيست'); END"
            << QString() << QString("DeleteZELtbCodingUserAddedRecords") << QString() << QString();
        // The exemption renumbering after the dialog: the repair step's box.
        QTest::addRow("repair step")
            << "CREATE TRIGGER t BEFORE UPDATE ON ZELtbKarkonan WHEN OLD.ShakhsMoafCode = '5' AND "
               "NEW.ShakhsMoafCode = '4' BEGIN "
               "SELECT RAISE(ABORT, 'تغيير کارکنان ممکن نيست'); END"
            << QString() << expected::kRepairFailedTitle << expected::kRepairFailed + "\r\n"
            << QString();
        // An insert of the coding list step logs its line for the failure.
        QTest::addRow("coding insert")
            << "CREATE TRIGGER t BEFORE INSERT ON ZELtbCoding WHEN NEW.MCode = '18' BEGIN "
               "SELECT RAISE(ABORT, 'افزودن به اطلاعات پايه ممکن نيست'); END"
            << QString::fromUtf16(expected::kStatementLines[34].failed) << QString() << QString()
            << QString();
        // A delete of the coding list step logs nothing and shows nothing.
        QTest::addRow("coding delete")
            << "CREATE TRIGGER t BEFORE DELETE ON ZELtbCoding WHEN OLD.MCode = '5' BEGIN "
               "SELECT RAISE(ABORT, 'حذف از اطلاعات پايه ممکن نيست'); END"
            << QString() << QString() << QString() << QString();
    }
    // The same run must fail at the trigger's step, roll back, and report it as the row describes.
    void failureMidRunRollsEverythingBack()
    {
        QFETCH(QString, trigger);
        QFETCH(QString, failureLine);
        QFETCH(QString, boxTitle);
        QFETCH(QString, boxStart);
        QFETCH(QString, boxEnd);
        {
            // The trigger is created on its own connection, closed before the bytes are taken.
            platform::Connection c(m_env->dbPath());
            c.exec(trigger);
        }
        const QByteArray before = fileBytes(m_env->dbPath());
        const UpgradeResult r = UpgradeDatabaseStructure(m_env->folder());
        QVERIFY(!r.committed);
        // The database is unchanged although a backup was made before the failure.
        QCOMPARE(fileBytes(m_env->dbPath()), before);
        QVERIFY(QFileInfo::exists(r.backupPath));
        QStringList expected = backupLines(r.backupPath);
        if (!failureLine.isEmpty())
            expected << failureLine;
        const QStringList lines = logLines(r.log);
        QCOMPARE(lines.mid(0, expected.size()), expected);
        // After the expected lines come exactly three more: the error description with the
        // trigger's fragment, the nothing-changed line and the separator.
        QCOMPARE(lines.size(), expected.size() + 3);
        QVERIFY(lines[expected.size()].startsWith(kErrDescriptionLabel));
        QVERIFY(lines[expected.size()].contains(QStringLiteral("ممکن نيست")));
        QCOMPARE(lines[expected.size() + 1], kLineNothingChanged);
        QCOMPARE(lines.last(), upgradelog::kSeparator);
        const QList<platform::MsgBoxCall> boxes = otherBoxes(m_seams->boxes);
        // No box is expected when all three box columns are empty; otherwise exactly one. An empty
        // start or end passes because startsWith and endsWith accept an empty string.
        if (boxTitle.isEmpty() && boxStart.isEmpty() && boxEnd.isEmpty()) {
            QVERIFY(boxes.isEmpty());
        } else {
            QCOMPARE(boxes.size(), 1);
            if (!boxTitle.isEmpty())
                QCOMPARE(boxes[0].title, boxTitle);
            QVERIFY(boxes[0].text.startsWith(boxStart));
            QVERIFY(boxes[0].text.endsWith(boxEnd));
        }
    }

    void amountValues_data()
    {
        // AmountValue must give the same results as the amount lambda in the computed-columns
        // test.
        QTest::addColumn<QVariant>("text");
        QTest::addColumn<qint64>("value");
        QTest::addRow("digits") << QVariant(QStringLiteral("9000000000")) << qint64(9000000000);
        QTest::addRow("blanks around") << QVariant(QStringLiteral(" 35 ")) << qint64(35);
        QTest::addRow("empty") << QVariant(QStringLiteral("")) << qint64(0);
        QTest::addRow("null") << QVariant() << qint64(0);
        QTest::addRow("letters after") << QVariant(QStringLiteral("12abc")) << qint64(0);
        QTest::addRow("decimal point") << QVariant(QStringLiteral("1.5")) << qint64(0);
        // Eighteen digits still fit in a qint64.
        QTest::addRow("eighteen digits")
            << QVariant(QStringLiteral("900719925474099312")) << qint64(900719925474099312LL);
    }
    void amountValues()
    {
        QFETCH(QVariant, text);
        QFETCH(qint64, value);
        QCOMPARE(AmountValue(text), value);
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Fixed 96 dpi keeps pixel sizes the same on every screen.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    const QStringList args = app.arguments();
    // Exactly four arguments, the program, the flag, the folder and the stage, select the child
    // run.
    if (args.size() == 4 && args[1] == kKilledBackupChild)
        return killedBackupChild(args[2], args[3]);
    tst_structureupgrade tc;
    // Records the source path for QFINDTESTDATA, as QTEST_MAIN would.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_structureupgrade.moc"
