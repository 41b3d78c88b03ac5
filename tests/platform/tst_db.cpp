#include "Db.h"
#include "TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <unistd.h>

using platform::Connection;

class tst_db : public QObject
{
    Q_OBJECT

private:
    // A keyed table of the program's kind: case-blind text with enforced widths.
    static void makeSample(Connection &c)
    {
        c.exec("CREATE TABLE Sample (K TEXT(4) NOT NULL, Name TEXT(5), PRIMARY KEY (K))");
        c.normalizeTable("Sample");
        c.exec("INSERT INTO Sample VALUES (?, ?)", {"01", "abc"});
        c.exec("INSERT INTO Sample VALUES (?, ?)", {"2", "xyz"});
    }

private slots:
    void errorNumbers_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<qint64>("number");
        QTest::addRow("missing column") << "SELECT Nope FROM Sample" << qint64(-2147217904);
        QTest::addRow("add existing column")
            << "ALTER TABLE Sample ADD COLUMN Name TEXT(5)" << qint64(-2147217887);
        QTest::addRow("drop missing column")
            << "ALTER TABLE Sample DROP COLUMN Nope" << qint64(-2147217887);
        QTest::addRow("duplicate key")
            << "INSERT INTO Sample VALUES ('01', 'q')" << qint64(-2147467259);
        QTest::addRow("duplicate key, other case")
            << "INSERT INTO Sample (K) VALUES ('2')" << qint64(-2147467259);
        QTest::addRow("value too long")
            << "INSERT INTO Sample VALUES ('9', 'abcdef')" << qint64(-2147217833);
        QTest::addRow("update too long")
            << "UPDATE Sample SET K = '12345' WHERE K = '2'" << qint64(-2147217833);
    }
    void errorNumbers()
    {
        QFETCH(QString, sql);
        QFETCH(qint64, number);
        TestEnv env;
        Connection c(env.dbPath());
        makeSample(c);
        try {
            c.exec(sql);
            QFAIL("no error");
        } catch (const platform::Exception &e) {
            QCOMPARE(e.number(), number);
        }
        QCOMPARE(c.scalar("SELECT count(*) FROM Sample").toInt(), 2);
    }

    void tooLongNamesTheColumn()
    {
        TestEnv env;
        Connection c(env.dbPath());
        makeSample(c);
        try {
            c.exec("INSERT INTO Sample VALUES (?, ?)", {"7", "123456"});
            QFAIL("no error");
        } catch (const platform::Exception &e) {
            QCOMPARE(e.error().column, QString("Name"));
        }
        // Widths count characters, Persian letters included.
        c.exec("INSERT INTO Sample VALUES (?, ?)", {"8", QString::fromUtf8("سلامم")});
    }

    void valMatchesVisualBasic_data()
    {
        QTest::addColumn<QVariant>("input");
        QTest::addColumn<QVariant>("expected");
        QTest::addRow("12x") << QVariant("12x") << QVariant(qint64(12));
        QTest::addRow("leading blank") << QVariant(" 1") << QVariant(qint64(1));
        QTest::addRow("empty") << QVariant("") << QVariant(qint64(0));
        QTest::addRow("NULL") << QVariant() << QVariant();
        QTest::addRow("02") << QVariant("02") << QVariant(qint64(2));
        QTest::addRow("text") << QVariant("abc") << QVariant(qint64(0));
        QTest::addRow("blanks inside") << QVariant("1 2 3") << QVariant(qint64(123));
        QTest::addRow("negative") << QVariant("-45") << QVariant(qint64(-45));
        QTest::addRow("decimal") << QVariant("2.5") << QVariant(2.5);
        QTest::addRow("hex") << QVariant("&H1F") << QVariant(qint64(31));
        QTest::addRow("big amount")
            << QVariant("999999999999999") << QVariant(qint64(999999999999999));
    }
    void valMatchesVisualBasic()
    {
        QFETCH(QVariant, input);
        QFETCH(QVariant, expected);
        TestEnv env;
        Connection c(env.dbPath());
        const QVariant got = c.scalar("SELECT val(?)", {input});
        if (expected.isNull()) {
            QVERIFY(got.isNull());
        } else if (expected.typeId() == QMetaType::Double) {
            QCOMPARE(got.toDouble(), expected.toDouble());
        } else {
            QCOMPARE(got.toLongLong(), expected.toLongLong());
            // Whole numbers come back as integers: no "12.0".
            QCOMPARE(c.scalar("SELECT cstr(val(?))", {input}).toString(), expected.toString());
        }
    }

    void sumsAndIif()
    {
        TestEnv env;
        Connection c(env.dbPath());
        c.exec("CREATE TABLE Amounts (A TEXT(15))");
        c.normalizeTable("Amounts");
        for (const char *a : {"230000", "70000", ""})
            c.exec("INSERT INTO Amounts VALUES (?)", {QString(a)});
        QCOMPARE(c.scalar("SELECT cstr(sum(val(A))) FROM Amounts").toString(), QString("300000"));
        QCOMPARE(c.scalar("SELECT iif(val(?) > 0, 'yes', 'no')", {"5"}).toString(), QString("yes"));
        QCOMPARE(c.scalar("SELECT iif(val(?) > 0, 'yes', 'no')", {""}).toString(), QString("no"));
        QCOMPARE(c.scalar("SELECT 'a' || 'b'").toString(), QString("ab"));
    }

    void textComparesWithoutCase()
    {
        TestEnv env;
        Connection c(env.dbPath());
        makeSample(c);
        QCOMPARE(c.scalar("SELECT K FROM Sample WHERE Name = ?", {"ABC"}).toString(),
                 QString("01"));
        QCOMPARE(c.scalar("SELECT count(*) FROM Sample WHERE Name LIKE ?", {"X%"}).toInt(), 1);
        // Codes stay text: "01" is not "1".
        QCOMPARE(c.scalar("SELECT count(*) FROM Sample WHERE K = ?", {"1"}).toInt(), 0);
    }

    void persianCollation()
    {
        TestEnv env;
        Connection c(env.dbPath());
        c.exec("CREATE TABLE Names (N TEXT(20))");
        for (const char *n : {"ياسر", "احمد", "پرويز", "بهرام", "چنگيز", "ژاله"})
            c.exec("INSERT INTO Names VALUES (?)", {QString::fromUtf8(n)});
        QStringList got;
        for (const auto &r : c.select("SELECT N FROM Names ORDER BY N COLLATE PERSIAN"))
            got << r.value(0).toString();
        QCOMPARE(got, QString::fromUtf8("احمد بهرام پرويز چنگيز ژاله ياسر").split(' '));
    }

    void alterColumnWidensAndKeepsRows()
    {
        TestEnv env;
        Connection c(env.dbPath());
        makeSample(c);
        c.exec("CREATE INDEX ix_name ON Sample (Name)");
        c.exec("ALTER TABLE Sample ALTER COLUMN Name TEXT(8)");
        QCOMPARE(c.columnWidth("Sample", "Name"), 8);
        QCOMPARE(c.scalar("SELECT count(*) FROM Sample").toInt(), 2);
        QCOMPARE(c.scalar("SELECT Name FROM Sample WHERE K = '01'").toString(), QString("abc"));
        c.exec("INSERT INTO Sample VALUES (?, ?)", {"3", "abcdefgh"});
        // The key, the case-blind comparison and the index survive the rebuild.
        QVERIFY_THROWS_EXCEPTION(platform::Exception,
                                 c.exec("INSERT INTO Sample VALUES ('3', '')"));
        QCOMPARE(c.scalar("SELECT count(*) FROM Sample WHERE Name = 'ABC'").toInt(), 1);
        QCOMPARE(c.scalar("SELECT count(*) FROM sqlite_master WHERE name = 'ix_name'").toInt(), 1);
    }

    void alterKeyColumnKeepsTheKey()
    {
        // The branch-code correction widens a column of the payer table's key.
        TestEnv env;
        Connection c(env.dbPath());
        c.exec("INSERT INTO ZELtbKarfarma (TFN, CodeShobe) VALUES (?, ?)", {"311111111111", "1"});
        c.exec("ALTER TABLE ZELtbKarfarma ALTER COLUMN CodeShobe TEXT(7)");
        QCOMPARE(c.columnWidth("ZELtbKarfarma", "CodeShobe"), 7);
        QCOMPARE(c.columns("ZELtbKarfarma").indexOf("CodeShobe"), 1);
        c.exec("UPDATE ZELtbKarfarma SET CodeShobe = ?", {"1234567"});
        try {
            c.exec("INSERT INTO ZELtbKarfarma (TFN, CodeShobe) VALUES (?, ?)",
                   {"311111111111", "1234567"});
            QFAIL("duplicate key accepted");
        } catch (const platform::Exception &e) {
            QCOMPARE(e.number(), platform::kErrDuplicateKey);
        }
        try {
            c.exec("INSERT INTO ZELtbKarfarma (TFN, CodeShobe) VALUES (?, NULL)", {"1"});
            QFAIL("empty key accepted");
        } catch (const platform::Exception &) {
        }
    }

    void addAndDropColumn()
    {
        TestEnv env;
        Connection c(env.dbPath());
        makeSample(c);
        c.exec("ALTER TABLE Sample ADD COLUMN HomeAddress TEXT(3)");
        QCOMPARE(c.columns("Sample"), QStringList({"K", "Name", "HomeAddress"}));
        try {
            c.exec("UPDATE Sample SET HomeAddress = 'abcd'");
            QFAIL("no error");
        } catch (const platform::Exception &e) {
            QCOMPARE(e.number(), platform::kErrValueTooLong);
        }
        c.exec("ALTER TABLE Sample DROP COLUMN HomeAddress");
        QCOMPARE(c.columns("Sample"), QStringList({"K", "Name"}));
        QCOMPARE(c.scalar("SELECT count(*) FROM Sample").toInt(), 2);
    }

    void openNeverCreatesAFile()
    {
        TestEnv env;
        const QString missing = env.folder() + "/nothere/DBVelmar.mdb";
        const QString missing2 = env.folder() + "/Missing.mdb";
        for (const QString &path : {missing, missing2}) {
            try {
                Connection c(path);
                QFAIL("opened");
            } catch (const platform::Exception &e) {
                QVERIFY(e.description().contains(path));
            }
            QVERIFY(!QFileInfo::exists(path));
        }
    }

    void foreignFileIsRefused()
    {
        TestEnv env;
        const QString path = env.folder() + "/old.mdb";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\x00\x01\x00\x00Standard Jet DB", 19) + QByteArray(4096, 'x'));
        f.close();
        try {
            Connection c(path);
            QFAIL("opened");
        } catch (const platform::Exception &e) {
            QVERIFY2(e.description().contains(path), qPrintable(e.description()));
        }
        QCOMPARE(QFileInfo(path).size(), qint64(19 + 4096));
    }

    void readOnlyFileRefusesWritesClearly()
    {
        if (::geteuid() == 0)
            QSKIP("root writes through file permissions");
        TestEnv env;
        QFile::setPermissions(env.dbPath(), QFile::ReadOwner);
        Connection c(env.dbPath());
        try {
            c.exec("DELETE FROM User_Defination");
            QFAIL("wrote");
        } catch (const platform::Exception &e) {
            QVERIFY(e.description().contains(env.dbPath()));
        }
    }

    void transactionRollsBack()
    {
        TestEnv env;
        Connection c(env.dbPath());
        makeSample(c);
        {
            platform::Transaction tx(c);
            c.exec("DELETE FROM Sample");
        }
        QCOMPARE(c.scalar("SELECT count(*) FROM Sample").toInt(), 2);
    }

    void suppliedDatabaseIsRollbackJournal()
    {
        TestEnv env;
        Connection c(env.dbPath());
        QCOMPARE(c.scalar("PRAGMA journal_mode").toString(), QString("delete"));
    }
};

QTEST_GUILESS_MAIN(tst_db)
#include "tst_db.moc"
