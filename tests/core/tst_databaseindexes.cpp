/*
 * Tests that EnsureIndexes gives ZELtbHogog its MelliCode index. The supplied database already has
 * the index, and the query planner uses it. Opening frmEnterance_Door restores a dropped index
 * without messages, and repeated calls change nothing. A read-only file, a database without the
 * table, and a file locked by another connection are left without the index, and the locked case
 * returns quickly. The helpers read sqlite_master and drop the index through short-lived
 * Connections.
 */
#include "CoreWindows.h"
#include "DatabaseIndexes.h"
#include "Db.h"
#include "MainState.h"
#include "State.h"
#include "TestSupport.h"
#include "Windows.h"
#include "frmEnterance_Door.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <unistd.h>

using namespace core;
using platform::Connection;

namespace {

const QString kIndex = QStringLiteral("ZELtbHogog_MelliCode");

// True when sqlite_master lists an index named kIndex; it uses its own connection to path.
bool hasIndex(const QString &path)
{
    Connection c(path);
    return !c.select("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?", {kIndex})
                .isEmpty();
}

void dropIndex(const QString &path)
{
    Connection c(path);
    c.exec("DROP INDEX " + kIndex);
}

} // namespace

// A database of an older build gets the salary rows' national-code index when
// the program opens it, where it can be written.
class tst_databaseindexes : public QObject
{
    Q_OBJECT

private slots:
    // Registers the core windows and fixes the screen size at 1024x768 before any window is built.
    void initTestCase()
    {
        registerCoreWindows();
        setScreenSizeProvider([] { return QSize(1024, 768); });
    }
    // Windows are reset after each test, so none carry over into the next one.
    void cleanup() { resetWindows(); }

    void suppliedDatabaseHasIt()
    {
        TestEnv env;
        QVERIFY(hasIndex(env.dbPath()));
        // The employee delete check finds a national code's salary rows through it.
        Connection c(env.dbPath());
        // The plan's detail must name kIndex, so looking up a national code in ZELtbHogog goes
        // through the index.
        const auto plan = c.select(
            "EXPLAIN QUERY PLAN SELECT 1 FROM (SELECT * FROM ZELtbHogog WHERE MelliCode = ?) "
            "LIMIT 1",
            {"0012345678"});
        QVERIFY(!plan.isEmpty());
        QVERIFY2(plan.first().value("detail").toString().contains(kIndex),
                 qPrintable(plan.first().value("detail").toString()));
    }

    void loginWindowCreatesAMissingIndex()
    {
        TestEnv env;
        Seams seams;
        {
            Connection c(env.dbPath());
            // A salary row is added before the index is dropped. The count at the end shows the
            // row is still there after the index is recreated.
            addSalaryRow(c, "111111111111", "0012345678", "1403", "01");
        }
        dropIndex(env.dbPath());
        QVERIFY(!hasIndex(env.dbPath()));
        frmEnterance_Door w;
        QVERIFY(hasIndex(env.dbPath()));
        QVERIFY(seams.boxes.isEmpty());
        Connection c(env.dbPath());
        QCOMPARE(c.scalar("SELECT count(*) FROM ZELtbHogog WHERE MelliCode = '0012345678'").toInt(),
                 1);
    }

    void existingIndexIsLeftAlone()
    {
        TestEnv env;
        // The stored CREATE text is compared before and after two calls, so an existing index is
        // neither replaced nor altered. The count keeps only indexes with stored SQL, which leaves
        // out automatic ones, and expects exactly two.
        const QString sql = "SELECT sql FROM sqlite_master WHERE name = '" + kIndex + "'";
        const QVariant before = Connection(env.dbPath()).scalar(sql);
        Connection c(env.dbPath());
        core::EnsureIndexes(c);
        core::EnsureIndexes(c);
        QCOMPARE(c.scalar(sql), before);
        QCOMPARE(c.scalar("SELECT count(*) FROM sqlite_master WHERE tbl_name = 'ZELtbHogog' AND "
                          "type = 'index' AND sql IS NOT NULL")
                     .toInt(),
                 2);
    }

    void readOnlyFileIsLeftAsItIs()
    {
        // A root process writes through file permissions, so the read-only case cannot be shown
        // under root.
        if (::geteuid() == 0)
            QSKIP("root writes through file permissions");
        TestEnv env;
        Seams seams;
        dropIndex(env.dbPath());
        const QByteArray before = [&] {
            QFile f(env.dbPath());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        // With the file made owner-read-only, opening the login window must raise no message, add
        // no index and leave the file's bytes as they were read before.
        QFile::setPermissions(env.dbPath(), QFile::ReadOwner);
        frmEnterance_Door w;
        QVERIFY(seams.boxes.isEmpty());
        QVERIFY(!hasIndex(env.dbPath()));
        QFile f(env.dbPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll() == before);
    }

    void olderStructureWithoutTheTable()
    {
        TestEnv env;
        {
            Connection c(env.dbPath());
            // Without the table, EnsureIndexes must create neither the index nor the table itself.
            c.exec("DROP TABLE ZELtbHogog");
        }
        Connection c(env.dbPath());
        core::EnsureIndexes(c);
        QCOMPARE(c.scalar("SELECT count(*) FROM sqlite_master WHERE name = ?", {kIndex}).toInt(),
                 0);
        QVERIFY(c.columns("ZELtbHogog").isEmpty());
    }

    void busyFileIsNotWaitedFor()
    {
        TestEnv env;
        dropIndex(env.dbPath());
        // Another program holds the write lock.
        {
            // A second, separately named Qt connection takes the write lock with BEGIN IMMEDIATE.
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
            other.setDatabaseName(env.dbPath());
            QVERIFY(other.open());
            QSqlQuery q(other);
            QVERIFY(q.exec("BEGIN IMMEDIATE"));
            {
                Connection c(env.dbPath());
                // The connection waits on locks, since busy_timeout is above zero. Even so,
                // EnsureIndexes must return within a second while the lock is held, and
                // busy_timeout must be unchanged afterwards.
                const int wait = c.scalar("PRAGMA busy_timeout").toInt();
                QVERIFY(wait > 0);
                QElapsedTimer timer;
                timer.start();
                core::EnsureIndexes(c);
                QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
                // The connection keeps waiting for locks as before.
                QCOMPARE(c.scalar("PRAGMA busy_timeout").toInt(), wait);
            }
            // Rolling back, releasing the query and closing frees the lock, and lets
            // removeDatabase drop a connection that nothing still uses.
            QVERIFY(q.exec("ROLLBACK"));
            q = QSqlQuery();
            other.close();
        }
        QSqlDatabase::removeDatabase("other");
        // The attempt under the lock made no index, and the first call after the lock is gone does
        // create it.
        QVERIFY(!hasIndex(env.dbPath()));
        Connection c(env.dbPath());
        core::EnsureIndexes(c);
        QVERIFY(hasIndex(env.dbPath()));
    }
};

QTEST_MAIN(tst_databaseindexes)
#include "tst_databaseindexes.moc"
