#include "MonthFiles.h"

#include "CoreTexts.h"
#include "Db.h"
#include "MonthFolderUpdate.h"
#include "State.h"
#include "SubmissionTestFiles.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace submission;
using namespace submissiontest;

namespace {

const QString kTfn = QStringLiteral("111111111111");
const QString kWK = QStringLiteral("WK138901.TXT");
const QString kWH = QStringLiteral("WH138901.TXT");
// Another file the clerk keeps in the month folder.
const QString kNotes = QStringLiteral("notes.txt");

// The argument that makes this program a child run killed at a step.
const QString kKilledChild = QStringLiteral("--killed-month-files");

// The payer, one employee whose codes all resolve, a salary row and the
// summary record of 1389/01.
void makeMonth()
{
    platform::Connection c(core::gConnStr);
    addPayerRow(c, kTfn, QStringLiteral("1"), QStringLiteral("علي"), QStringLiteral("شرکت نمونه"),
                QStringLiteral("مرکزي"));
    addEmployeeRow(c, kTfn, QStringLiteral("0000000001"), QStringLiteral("رضا"));
    c.exec("UPDATE ZELtbKarkonan SET Family = ?, Semat = '1', KeshvarCode = '1', BimehType = '1',"
           " Madrak = '1', Rasteh = '1', ShakhsMoafCode = '1', EstekhdamType = '1',"
           " MelliatCode = '1'",
           {QStringLiteral("کاظمي")});
    addSalaryRow(c, kTfn, QStringLiteral("0000000001"), QStringLiteral("1389"),
                 QStringLiteral("01"));
    addSummaryRow(c, kTfn, QStringLiteral("1389"), QStringLiteral("01"));
}

// The month's tax becomes 777 in both lists: the next files differ from the
// earlier ones in both.
void changeMonth()
{
    platform::Connection c(core::gConnStr);
    c.exec("UPDATE ZELtbKholList SET JariTax = '777'");
    c.exec("UPDATE ZELtbHogog SET JariTax = '777'");
}

QString text(const QByteArray &bytes)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()),
                              bytes.size() / 2);
}

QStringList sorted(QStringList names)
{
    names.sort(Qt::CaseInsensitive);
    return names;
}

bool isNew(const QByteArray &bytes)
{
    return text(bytes).contains(QStringLiteral(",777,"));
}

// The child run: both files of 1389/01, killed at a step as kill -9 or a power
// cut stops it (nothing cleaned up).
int killedChild(const QStringList &args)
{
    const QString folder = args.value(2), step = args.value(3), prefix = args.value(4);
    core::gConnStr = folder + QStringLiteral("/DBVelmar.mdb");
    core::gVersion = core::kVersionText;
    platform::setMsgBoxHook([](const platform::MsgBoxCall &) { return int(platform::vbOK); });
    setFolderExchangeAvailable(args.value(5) == QLatin1String("exchange"));
    const MonthUpdateStep at = step == QLatin1String("staged")  ? MonthUpdateStep::Staged
                               : step == QLatin1String("aside") ? MonthUpdateStep::MovedAside
                                                                : MonthUpdateStep::Swapped;
    setMonthUpdateHook([at, prefix](MonthUpdateStep now, const QString &file) {
        if (now == at && (prefix.isEmpty() || file == prefix))
            ::raise(SIGKILL);
    });
    WriteMonthFiles(core::gConnStr, kTfn, QStringLiteral("1389"), QStringLiteral("01"), folder);
    return 0; // never killed
}

} // namespace

class TestMonthFiles : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Seams> m_seams;

    QString ersal() const { return m_env->folder() + "/ERSAL"; }
    QString month() const { return ersal() + "/138901"; }
    QByteArray file(const QString &name) const { return readFile(month() + '/' + name); }

    MonthFilesResult writeMonth()
    {
        return WriteMonthFiles(core::gConnStr, kTfn, QStringLiteral("1389"), QStringLiteral("01"),
                               m_env->folder());
    }

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        m_seams = std::make_unique<Seams>();
        core::gVersion = core::kVersionText;
        setFolderExchangeAvailable(true);
    }
    void cleanup()
    {
        setFolderExchangeAvailable(true);
        setMonthUpdateHook({});
        m_seams.reset();
        m_env.reset();
    }

    // A run killed at any step leaves the month folder with both earlier files
    // or both new ones (or, where folders cannot be exchanged, no month folder
    // for a moment), never a new file beside an old one; the next run clears
    // what it left and writes both.
    void killedRunLeavesNoMixedPair_data()
    {
        QTest::addColumn<bool>("earlier");   // the month had its two files
        QTest::addColumn<QString>("step");   // where the run is killed
        QTest::addColumn<QString>("prefix"); // after which file, for "staged"
        QTest::addColumn<QString>("folders");
        QTest::addColumn<QString>("left"); // "old", "new" or "none": the month folder after
        QTest::addRow("first run, after the summary list file") << false << "staged"
                                                                << "WK"
                                                                << "exchange"
                                                                << "none";
        QTest::addRow("first run, after the salary list file") << false << "staged"
                                                               << "WH"
                                                               << "exchange"
                                                               << "none";
        QTest::addRow("first run, in place") << false << "swapped"
                                             << ""
                                             << "exchange"
                                             << "new";
        QTest::addRow("after the summary list file") << true << "staged"
                                                     << "WK"
                                                     << "exchange"
                                                     << "old";
        QTest::addRow("after the salary list file") << true << "staged"
                                                    << "WH"
                                                    << "exchange"
                                                    << "old";
        QTest::addRow("exchanged, old folder not yet removed") << true << "swapped"
                                                               << ""
                                                               << "exchange"
                                                               << "new";
        QTest::addRow("no exchange, month folder moved aside") << true << "aside"
                                                               << ""
                                                               << "rename"
                                                               << "none";
        QTest::addRow("no exchange, in place, old folder not yet removed") << true << "swapped"
                                                                           << ""
                                                                           << "rename"
                                                                           << "new";
    }
    void killedRunLeavesNoMixedPair()
    {
        QFETCH(bool, earlier);
        QFETCH(QString, step);
        QFETCH(QString, prefix);
        QFETCH(QString, folders);
        QFETCH(QString, left);
        makeMonth();
        QByteArray oldWK, oldWH;
        if (earlier) {
            QCOMPARE(writeMonth().hogog.status, HogogFileResult::Written);
            writeBytes(month() + '/' + kNotes, "kept");
            oldWK = file(kWK);
            oldWH = file(kWH);
            QVERIFY(!isNew(oldWK) && !isNew(oldWH));
        }
        changeMonth();
        platform::closeKeptConnection();

        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {kKilledChild, m_env->folder(), step, prefix, folders});
        QVERIFY(child.waitForFinished(300000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        if (left == "old" && earlier) {
            QCOMPARE(file(kWK), oldWK);
            QCOMPARE(file(kWH), oldWH);
        } else if (left == "new") {
            QVERIFY(isNew(file(kWK)));
            QVERIFY(isNew(file(kWH)));
        } else {
            QVERIFY(!QFileInfo::exists(month() + '/' + kWK));
            QVERIFY(!QFileInfo::exists(month() + '/' + kWH));
        }
        // What the killed run left beside the month folder (a first run put in
        // place leaves nothing): the old folder, exchanged to the temporary
        // name or moved aside.
        if (earlier || left != "new")
            QVERIFY2(entries(ersal()) != QStringList{"138901"},
                     qPrintable(entries(ersal()).join(' ')));
        if (earlier && step == "swapped")
            QVERIFY(entries(ersal()).contains(folders == "exchange" ? ".138901.partial"
                                                                    : ".138901.old"));

        m_seams->clear();
        QCOMPARE(writeMonth().hogog.status, HogogFileResult::Written);
        QCOMPARE(entries(ersal()), QStringList{"138901"});
        QStringList expected = {kWH, kWK};
        if (earlier)
            expected << kNotes;
        QCOMPARE(sorted(entries(month())), sorted(expected));
        QVERIFY(isNew(file(kWK)));
        QVERIFY(isNew(file(kWH)));
        if (earlier)
            QCOMPARE(file(kNotes), QByteArray("kept"));
    }

    // What killed runs left is removed by the next write: the temporary
    // folder, a month folder moved aside beside the month folder, a file's
    // temporary copy in it. The clerk's own files and folders stay.
    void leftoversAreRemoved()
    {
        makeMonth();
        QVERIFY(QDir().mkpath(month() + "/scans"));
        QVERIFY(QDir().mkpath(ersal() + "/.138901.partial"));
        QVERIFY(QDir().mkpath(ersal() + "/.138901.old"));
        writeBytes(ersal() + "/.138901.partial/WK138901.TXT", "half");
        writeBytes(ersal() + "/.138901.old/WK138901.TXT", "older");
        writeBytes(month() + "/WK138901.TXT.HZDvZe", "half");
        writeBytes(month() + "/WH138901.TXT.aB3dE9", "half");
        writeBytes(month() + "/scans/letter.pdf", "scan");
        writeBytes(month() + '/' + kNotes, "kept");
        QCOMPARE(writeMonth().hogog.status, HogogFileResult::Written);
        QCOMPARE(entries(ersal()), QStringList{"138901"});
        QCOMPARE(sorted(entries(month())), sorted({kWH, kWK, kNotes, "scans"}));
        QCOMPARE(file(kNotes), QByteArray("kept"));
        QCOMPARE(readFile(month() + "/scans/letter.pdf"), QByteArray("scan"));
    }

    // A month folder that is a link to a folder elsewhere (another disk): the
    // files are replaced there and the link stays.
    void linkedMonthFolder()
    {
        makeMonth();
        QTemporaryDir elsewhere;
        const QString target = elsewhere.path() + "/138901";
        QVERIFY(QDir().mkpath(target));
        writeBytes(target + '/' + kNotes, "kept");
        QVERIFY(QDir().mkpath(ersal()));
        QVERIFY(QFile::link(target, month()));
        QCOMPARE(writeMonth().hogog.status, HogogFileResult::Written);
        QVERIFY(QFileInfo(month()).isSymLink());
        QCOMPARE(sorted(entries(target)), sorted({kWH, kWK, kNotes}));
        QCOMPARE(entries(elsewhere.path()), QStringList{"138901"});
        QCOMPARE(readFile(target + '/' + kNotes), QByteArray("kept"));
    }

    // The salary list writer stops (no salary row): the new summary list file
    // goes in only where no earlier salary list file would stand beside it.
    void salaryWriterStopsWithoutMixing_data()
    {
        QTest::addColumn<QStringList>("earlier"); // files the month folder had
        QTest::addColumn<bool>("newSummary");     // the new summary list file is in
        QTest::addRow("no earlier files") << QStringList() << true;
        QTest::addRow("earlier summary list file only") << QStringList{kWK} << true;
        QTest::addRow("earlier salary list file only") << QStringList{kWH} << false;
        QTest::addRow("earlier pair") << QStringList{kWK, kWH} << false;
    }
    void salaryWriterStopsWithoutMixing()
    {
        QFETCH(QStringList, earlier);
        QFETCH(bool, newSummary);
        makeMonth();
        {
            platform::Connection c(core::gConnStr);
            c.exec("DELETE FROM ZELtbHogog");
        }
        QVERIFY(QDir().mkpath(month()));
        for (const QString &name : earlier)
            writeBytes(month() + '/' + name, "earlier");
        const MonthFilesResult r = writeMonth();
        QCOMPARE(r.khol, KholListResult::Written);
        QCOMPARE(r.hogog.status, HogogFileResult::NoRows);
        QCOMPARE(r.kholAlone, newSummary);
        QCOMPARE(m_seams->boxes.size(), 1); // the salary list writer's refusal alone
        if (newSummary)
            QVERIFY(file(kWK).startsWith("\xFF\xFE"));
        else
            QCOMPARE(file(kWK), earlier.contains(kWK) ? QByteArray("earlier") : QByteArray());
        QCOMPARE(file(kWH), earlier.contains(kWH) ? QByteArray("earlier") : QByteArray());
        QCOMPARE(entries(ersal()), QStringList{"138901"});
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == kKilledChild)
        return killedChild(args);
    TestMonthFiles tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_monthfiles.moc"
