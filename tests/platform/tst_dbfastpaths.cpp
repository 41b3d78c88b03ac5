#include "Db.h"
#include "TestSupport.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <unistd.h>

using platform::Connection;

namespace {

// Another program's handle on the file, which never waits for a lock.
class OtherProgram
{
public:
    explicit OtherProgram(const QString &path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "other");
        db.setDatabaseName(path);
        db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
        db.open();
    }
    ~OtherProgram() { QSqlDatabase::removeDatabase("other"); }
    // Writes a row in a transaction of its own; false when the file is locked.
    bool write()
    {
        QSqlQuery q(QSqlDatabase::database("other"));
        if (!q.exec("BEGIN IMMEDIATE"))
            return false;
        const bool ok =
            q.exec("INSERT INTO ZELtbCoding (MCode, SCode) VALUES ('99', '1')") && q.exec("COMMIT");
        if (!ok)
            q.exec("ROLLBACK");
        return ok;
    }
};

int codingRows(Connection &c)
{
    return c.scalar("SELECT count(*) FROM ZELtbCoding WHERE MCode = '77'").toInt();
}

} // namespace

// The in-place Val for plain digit text must read exactly as the full Val.
class tst_dbfastpaths : public QObject
{
    Q_OBJECT

private slots:
    void valMatchesFullVal_data()
    {
        QTest::addColumn<QString>("text");
        for (const char *t : {"",
                              "  ",
                              "-",
                              "+",
                              "0",
                              "-0",
                              "+5",
                              "  -12",
                              "007",
                              "230000",
                              "5 ",
                              "- 5",
                              "1 2",
                              "12a",
                              "abc",
                              "1.5",
                              "-0.5",
                              "1e3",
                              "&H10",
                              "123456789012345678",
                              "-123456789012345678",
                              "1234567890123456789",
                              "99999999999999999999"})
            QTest::addRow("%s", t) << QString::fromLatin1(t);
        QTest::addRow("Persian digits") << QString::fromUtf16(u"\u06F1\u06F2");
    }
    void valMatchesFullVal()
    {
        QFETCH(QString, text);
        TestEnv env;
        Connection c(env.dbPath());
        const QVariant got = c.scalar("SELECT val(?)", {text});
        const QVariant want = platform::vbVal(text);
        QCOMPARE(got.typeId() == QMetaType::Double, want.typeId() == QMetaType::Double);
        if (want.typeId() == QMetaType::Double)
            QCOMPARE(got.toDouble(), want.toDouble());
        else
            QCOMPARE(got.toLongLong(), want.toLongLong());
        // A stored column reads the same as a bound value.
        c.exec("CREATE TABLE V (x TEXT)");
        c.exec("INSERT INTO V VALUES (?)", {text});
        QCOMPARE(c.scalar("SELECT val(x) FROM V"), got);
    }

    // Routines one after another share one handle; one inside another gets its own.
    void connectionsAreKept()
    {
        TestEnv env;
        QString first;
        {
            Connection c(env.dbPath());
            first = c.database().connectionName();
        }
        Connection c(env.dbPath());
        QCOMPARE(c.database().connectionName(), first);
        {
            Connection inner(env.dbPath());
            QVERIFY(inner.database().connectionName() != first);
            // The outer routine's unfinished change is its own.
            c.begin();
            c.exec("INSERT INTO ZELtbCoding (MCode, SCode) VALUES ('77', '1')");
            QCOMPARE(codingRows(inner), 0);
            c.rollback();
        }
        TestEnv other;
        Connection elsewhere(other.dbPath());
        QVERIFY(elsewhere.database().connectionName() != first);
    }

    // Whatever a routine leaves behind, the kept handle holds no lock afterwards.
    void releasedConnectionHoldsNoLock_data()
    {
        QTest::addColumn<QString>("leftOver");
        QTest::addRow("transaction") << "transaction";
        QTest::addRow("unfinished statement") << "statement";
        QTest::addRow("transaction guard") << "guard";
    }
    void releasedConnectionHoldsNoLock()
    {
        QFETCH(QString, leftOver);
        TestEnv env;
        QSqlQuery reading;
        {
            Connection c(env.dbPath());
            if (leftOver == "transaction") {
                c.begin();
                c.exec("INSERT INTO ZELtbCoding (MCode, SCode) VALUES ('77', '1')");
            } else if (leftOver == "statement") {
                reading = QSqlQuery(c.database());
                QVERIFY(reading.exec("SELECT * FROM ZELtbCoding"));
                QVERIFY(reading.next());
            } else {
                platform::Transaction tx(c);
                c.exec("INSERT INTO ZELtbCoding (MCode, SCode) VALUES ('77', '1')");
            }
        }
        OtherProgram other(env.dbPath());
        QVERIFY(other.write());
        Connection c(env.dbPath());
        QCOMPARE(codingRows(c), 0);
        QCOMPARE(c.scalar("SELECT count(*) FROM ZELtbCoding WHERE MCode = '99'").toInt(), 1);
    }

    // The file changed since the kept handle last used it: a copy put in its
    // place (a test's fresh copy, a restored backup) is the one used, and a file
    // deleted, overwritten or made read-only is refused with its path, as a
    // newly opened one would be.
    void fileChangedSinceItWasKept_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addRow("replaced by a copy") << "replaced";
        QTest::addRow("deleted") << "deleted";
        QTest::addRow("overwritten in place") << "overwritten";
        QTest::addRow("made read-only") << "read-only";
    }
    void fileChangedSinceItWasKept()
    {
        QFETCH(QString, change);
        if (change == "read-only" && ::geteuid() == 0)
            QSKIP("root writes through file permissions");
        TestEnv env;
        const QString path = env.dbPath();
        Connection(path).exec("INSERT INTO ZELtbCoding (MCode, SCode) VALUES ('77', '1')");
        if (change == "replaced" || change == "deleted")
            QVERIFY(QFile::remove(path));
        if (change == "replaced") {
            QVERIFY(QFile::copy(TestEnv::suppliedDatabase(), path));
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        } else if (change == "overwritten") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray("\x00\x01\x00\x00Standard Jet DB", 19) + QByteArray(4096, 'x'));
        } else if (change == "read-only") {
            QFile::setPermissions(path, QFile::ReadOwner);
        }
        try {
            Connection c(path);
            const int removed = c.exec("DELETE FROM ZELtbCoding WHERE MCode = '77'");
            QCOMPARE(change, QStringLiteral("replaced"));
            QCOMPARE(removed, 0);
        } catch (const platform::Exception &e) {
            QVERIFY2(change != "replaced", qPrintable(e.description()));
            QVERIFY2(e.description().contains(path), qPrintable(e.description()));
        }
        QCOMPARE(QFile::exists(path), change != "deleted");
    }

    // Closed on request, so the file can be copied or moved as a closed file.
    void keptConnectionCloses()
    {
        TestEnv env;
        QString name;
        {
            Connection c(env.dbPath());
            name = c.database().connectionName();
            platform::closeKeptConnection(); // in use: stays open
            QVERIFY(c.database().isOpen());
        }
        QVERIFY(QSqlDatabase::contains(name));
        platform::closeKeptConnection();
        QVERIFY(!QSqlDatabase::contains(name));
    }
};

QTEST_MAIN(tst_dbfastpaths)
#include "tst_dbfastpaths.moc"
