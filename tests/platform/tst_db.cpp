/*
 * Tests the database layer's Connection on a fresh database file that TestEnv gives each test. The
 * checks cover error numbers with their kind, column and duplicate-key flag, width limits counted
 * in characters, and the val, cstr and iif SQL functions. They also cover case-blind text, the
 * PERSIAN collation and its in-memory counterpart SortByPersian, and ALTER COLUMN, ADD and DROP
 * inside and outside transactions. Files that are missing, foreign, locked, read-only, full or
 * empty must be refused with a Persian message naming the path, and nothing may be lost. Errors
 * arrive as platform::Exception. Most tests build the two-row Sample table through makeSample.
 */
#include "Db.h"
#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <limits>
#include <optional>

using platform::Connection;

using namespace Qt::StringLiterals;

namespace {
// These are the storage faults that storageFaults sets up. Each travels through the data table as
// an int and is compared with fault there.
enum Fault { LockedAtOpen, ReadLockOnWrite, ReadOnlyFile, ReadOnlyFolder, FullDisk, EmptyFile };
}

class tst_db : public QObject
{
    Q_OBJECT

private:
    // A keyed table of the program's kind: case-blind text with enforced widths.
    static void makeSample(Connection &c)
    {
        c.exec("CREATE TABLE Sample (K TEXT(4) NOT NULL, Name TEXT(5), PRIMARY KEY (K))");
        // normalizeTable runs after CREATE and before the inserts. The later width errors and the
        // Name = 'ABC' match depend on the widths and case-blind comparison it gives the table.
        c.normalizeTable("Sample");
        // The keys are "01" and "2". The duplicate rows, the "01" is not "1" check and every final
        // count of 2 depend on exactly these two rows.
        c.exec("INSERT INTO Sample VALUES (?, ?)", {"01", "abc"});
        c.exec("INSERT INTO Sample VALUES (?, ?)", {"2", "xyz"});
    }

private slots:
    void errorNumbers_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<qint64>("number");
        QTest::addColumn<bool>("duplicate");
        // Each row expects a fixed error number. Distinct faults can share one number, so whether
        // the error is a duplicate is checked separately through the third column.
        QTest::addRow("missing column")
            << "SELECT Nope FROM Sample" << qint64(-2147217904) << false;
        QTest::addRow("add existing column")
            << "ALTER TABLE Sample ADD COLUMN Name TEXT(5)" << qint64(-2147217887) << false;
        QTest::addRow("drop missing column")
            << "ALTER TABLE Sample DROP COLUMN Nope" << qint64(-2147217887) << false;
        QTest::addRow("duplicate key")
            << "INSERT INTO Sample VALUES ('01', 'q')" << qint64(-2147467259) << true;
        QTest::addRow("duplicate key, other case")
            << "INSERT INTO Sample (K) VALUES ('2')" << qint64(-2147467259) << true;
        // The same number, but not a duplicate.
        QTest::addRow("empty key")
            << "INSERT INTO Sample (Name) VALUES ('q')" << qint64(-2147467259) << false;
        QTest::addRow("value too long")
            << "INSERT INTO Sample VALUES ('9', 'abcdef')" << qint64(-2147217833) << false;
        // '12345' is five characters against K's width of 4, so UPDATE enforces widths as INSERT
        // does.
        QTest::addRow("update too long")
            << "UPDATE Sample SET K = '12345' WHERE K = '2'" << qint64(-2147217833) << false;
    }
    void errorNumbers()
    {
        QFETCH(QString, sql);
        QFETCH(qint64, number);
        QFETCH(bool, duplicate);
        TestEnv env;
        Connection c(env.dbPath());
        makeSample(c);
        try {
            // Every statement in the table must fail. QFAIL is reached only if exec returns
            // normally.
            c.exec(sql);
            QFAIL("no error");
        } catch (const platform::Exception &e) {
            QCOMPARE(e.number(), number);
            QCOMPARE(e.isDuplicateKey(), duplicate);
        }
        // After the failure the table still holds its two rows, so a refused statement leaves
        // nothing behind.
        QCOMPARE(c.scalar("SELECT count(*) FROM Sample").toInt(), 2);
    }

    void tooLongNamesTheColumn()
    {
        TestEnv env;
        Connection c(env.dbPath());
        makeSample(c);
        try {
            // '123456' is six characters, one more than Name's width of 5, and the error reports
            // the column by name.
            c.exec("INSERT INTO Sample VALUES (?, ?)", {"7", "123456"});
            QFAIL("no error");
        } catch (const platform::Exception &e) {
            QCOMPARE(e.error().column, QString("Name"));
        }
        // Widths count characters, Persian letters included.
        c.exec("INSERT INTO Sample VALUES (?, ?)", {"8", QString::fromUtf8("سلامم")});
    }

    // val reads text as Visual Basic's Val does. Reading stops at the first character outside a
    // number and blanks inside are skipped. Empty or plain text gives 0, and NULL stays NULL.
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
        // &H marks hexadecimal, so &H1F = 1 * 16 + 15 = 31.
        QTest::addRow("hex") << QVariant("&H1F") << QVariant(qint64(31));
        QTest::addRow("big amount")
            << QVariant("999999999999999") << QVariant(qint64(999999999999999));
        // Hex and octal are read as 64 bits, two's complement; more than 64 bits give 0.
        QTest::addRow("hex largest")
            << QVariant("&H7FFFFFFFFFFFFFFF") << QVariant(std::numeric_limits<qint64>::max());
        // Only bit 63 is set, which in two's complement is the smallest qint64.
        QTest::addRow("hex sign bit")
            << QVariant("&H8000000000000000") << QVariant(std::numeric_limits<qint64>::min());
        QTest::addRow("hex all ones") << QVariant("&HFFFFFFFFFFFFFFFF") << QVariant(qint64(-1));
        QTest::addRow("hex 65 bits") << QVariant("&H10000000000000000") << QVariant(qint64(0));
        QTest::addRow("hex 80 bits") << QVariant("&HFFFFFFFFFFFFFFFFFFFF") << QVariant(qint64(0));
        // Leading zeros do not count toward the 64 bits: twenty-one digits still give 1.
        QTest::addRow("hex leading zeros")
            << QVariant("&H000000000000000000001") << QVariant(qint64(1));
        // Twenty-one octal sevens are 63 one-bits, the largest qint64. A leading 1 makes 64
        // one-bits, which is -1. A 2 followed by twenty-one zeros is 2^64, which needs 65 bits and
        // gives 0.
        QTest::addRow("octal largest")
            << QVariant("&O777777777777777777777") << QVariant(std::numeric_limits<qint64>::max());
        QTest::addRow("octal all ones")
            << QVariant("&O1777777777777777777777") << QVariant(qint64(-1));
        QTest::addRow("octal 65 bits")
            << QVariant("&O2000000000000000000000") << QVariant(qint64(0));
        // 8 is not an octal digit, so reading stops there: &O17 = 1 * 8 + 7 = 15.
        QTest::addRow("octal stops at 8") << QVariant("&O178") << QVariant(qint64(15));
    }
    void valMatchesVisualBasic()
    {
        QFETCH(QVariant, input);
        QFETCH(QVariant, expected);
        TestEnv env;
        Connection c(env.dbPath());
        const QVariant got = c.scalar("SELECT val(?)", {input});
        // There are three kinds of expectation: NULL stays NULL, a decimal compares as a double,
        // and a whole number compares as an integer and again as text through cstr.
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
        // The amounts are stored as text and summed through val: 230000 + 70000 + 0 for the empty
        // row = 300000. cstr prints the sum with no decimal part.
        QCOMPARE(c.scalar("SELECT cstr(sum(val(A))) FROM Amounts").toString(), QString("300000"));
        QCOMPARE(c.scalar("SELECT iif(val(?) > 0, 'yes', 'no')", {"5"}).toString(), QString("yes"));
        // val('') is 0, so the condition is false and iif returns the 'no' branch.
        QCOMPARE(c.scalar("SELECT iif(val(?) > 0, 'yes', 'no')", {""}).toString(), QString("no"));
        // Plain SQL string concatenation still works next to the added functions.
        QCOMPARE(c.scalar("SELECT 'a' || 'b'").toString(), QString("ab"));
    }

    void textComparesWithoutCase()
    {
        TestEnv env;
        Connection c(env.dbPath());
        makeSample(c);
        // Name was stored as 'abc', and the upper-case parameter still finds it because comparison
        // ignores case. LIKE 'X%' likewise matches 'xyz'.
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
        // normalizeTable is not called here, so only the explicit COLLATE PERSIAN decides the
        // order.
        c.exec("CREATE TABLE Names (N TEXT(20))");
        for (const char *n : {"ياسر", "احمد", "پرويز", "بهرام", "چنگيز", "ژاله"})
            c.exec("INSERT INTO Names VALUES (?)", {QString::fromUtf8(n)});
        QStringList got;
        for (const auto &r : c.select("SELECT N FROM Names ORDER BY N COLLATE PERSIAN"))
            got << r.value(0).toString();
        // Peh, che and zhe must fall among the Arabic letters. In code-point order they would come
        // after yeh, but here پرويز precedes ياسر.
        QCOMPARE(got, QString::fromUtf8("احمد بهرام پرويز چنگيز ژاله ياسر").split(' '));
    }

    // The rows sorted in memory come in the order the collation gives in SQL,
    // rows equal under it (letter case, Arabic and Persian yeh and kaf) in the
    // order they were read.
    void sortByPersianMatchesTheCollation()
    {
        TestEnv env;
        Connection c(env.dbPath());
        c.exec("CREATE TABLE People (Id INTEGER, Family TEXT(30), Name TEXT(30))");
        // A null QVariant binds SQL NULL, so the sort must also place NULL Family and Name values
        // where the collation puts them.
        const QVariant null;
        const QList<QVariantList> people = {
            {u"\u0643\u0631\u064A\u0645\u064A"_s, u"\u0639\u0644\u064A"_s}, // kaf, Arabic yeh
            {u"\u06A9\u0631\u06CC\u0645\u06CC"_s, u"\u0639\u0644\u06CC"_s}, // keheh, Persian yeh
            {u"\u0627\u062D\u0645\u062F\u064A"_s, u"\u0631\u0636\u0627"_s},
            {u"\u067E\u0627\u06A9"_s, ""},
            {"", u"\u0632\u0647\u0631\u0627"_s},
            {null, "Sara"},
            {"smith", "john"},
            {"Smith", "John"},
            {"Adams", null},
            {u"\u0686\u0647\u0631\u0647"_s, "1"},
            {u"\u0698\u0627\u0644\u0647"_s, "10"},
            {"123", "2"},
            {u"\u0627\u062D\u0645\u062F\u064A"_s, u"\u0622\u0631\u0634"_s},
            {null, null},
            {"", ""},
            {u"\u0643\u0631\u064A\u0645\u064A"_s, u"\u0639\u0644\u064A"_s},
        };
        // Read in an order of their own: by Id, which is not the insertion order.
        for (qsizetype i = 0; i < people.size(); ++i)
            c.exec("INSERT INTO People VALUES (?, ?, ?)",
                   {(i * 7) % people.size(), people.at(i).at(0), people.at(i).at(1)});
        // Id is bound as (i * 7) % 16 at insertion, where i counts the sixteen people. Because 7
        // and 16 share no factor, this is a permutation of 0..15, e.g. i = 1, 2, 3 get Ids 7, 14,
        // 5.
        c.exec("CREATE INDEX ixId ON People (Id)");
        const QString select = "SELECT Id, Family, Name FROM People WHERE Id >= 0";
        // Only Ids are compared. Rows equal under the collation must therefore also come out in
        // the same order from both sides.
        auto ids = [](const platform::Rows &rows) {
            QStringList out;
            for (const auto &r : rows)
                out << r.value(0).toString();
            return out;
        };
        // The rows are read without ORDER BY and then sorted in memory by Family, then Name. The
        // SQL query with the collation on each column is the reference.
        platform::Rows rows = c.select(select);
        platform::SortByPersian(rows, {"Family", "Name"});
        const platform::Rows inSql =
            c.select(select + " ORDER BY Family COLLATE PERSIAN,Name COLLATE PERSIAN");
        QCOMPARE(ids(rows), ids(inSql));
        // The sort neither drops nor adds rows: sixteen go in and sixteen come out.
        QCOMPARE(rows.size(), people.size());
    }

    void alterColumnWidensAndKeepsRows()
    {
        TestEnv env;
        Connection c(env.dbPath());
        makeSample(c);
        c.exec("CREATE INDEX ix_name ON Sample (Name)");
        // exec accepts ALTER COLUMN. Widening Name from 5 to 8 keeps both rows and their values.
        c.exec("ALTER TABLE Sample ALTER COLUMN Name TEXT(8)");
        QCOMPARE(c.columnWidth("Sample", "Name"), 8);
        QCOMPARE(c.scalar("SELECT count(*) FROM Sample").toInt(), 2);
        QCOMPARE(c.scalar("SELECT Name FROM Sample WHERE K = '01'").toString(), QString("abc"));
        // Eight characters now fit where five was the limit before.
        c.exec("INSERT INTO Sample VALUES (?, ?)", {"3", "abcdefgh"});
        // The key, the case-blind comparison and the index survive the rebuild.
        QVERIFY_THROWS_EXCEPTION(platform::Exception,
                                 c.exec("INSERT INTO Sample VALUES ('3', '')"));
        // 'ABC' still finds 'abc', and the index ix_name still exists after the rebuild.
        QCOMPARE(c.scalar("SELECT count(*) FROM Sample WHERE Name = 'ABC'").toInt(), 1);
        QCOMPARE(c.scalar("SELECT count(*) FROM sqlite_master WHERE name = 'ix_name'").toInt(), 1);
    }

    void alterKeyColumnKeepsTheKey()
    {
        // The branch-code correction widens a column of the payer table's key.
        TestEnv env;
        Connection c(env.dbPath());
        // The table already exists in the file that TestEnv supplies, so no CREATE is needed.
        c.exec("INSERT INTO ZELtbKarfarma (TFN, CodeShobe) VALUES (?, ?)", {"311111111111", "1"});
        c.exec("ALTER TABLE ZELtbKarfarma ALTER COLUMN CodeShobe TEXT(7)");
        QCOMPARE(c.columnWidth("ZELtbKarfarma", "CodeShobe"), 7);
        // The widened column keeps its place, second in the column list.
        QCOMPARE(c.columns("ZELtbKarfarma").indexOf("CodeShobe"), 1);
        // The seven-character value now fits. Inserting the same pair again must then fail with
        // the duplicate-key number.
        c.exec("UPDATE ZELtbKarfarma SET CodeShobe = ?", {"1234567"});
        try {
            c.exec("INSERT INTO ZELtbKarfarma (TFN, CodeShobe) VALUES (?, ?)",
                   {"311111111111", "1234567"});
            QFAIL("duplicate key accepted");
        } catch (const platform::Exception &e) {
            QCOMPARE(e.number(), platform::kErrDuplicateKey);
        }
        try {
            // A NULL key column is refused. Only the fact that an Exception is thrown is checked.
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
        // A new column is appended after the existing ones. Its width of 3 is then enforced on
        // UPDATE: 'abcd' has four characters.
        QCOMPARE(c.columns("Sample"), QStringList({"K", "Name", "HomeAddress"}));
        try {
            c.exec("UPDATE Sample SET HomeAddress = 'abcd'");
            QFAIL("no error");
        } catch (const platform::Exception &e) {
            QCOMPARE(e.number(), platform::kErrValueTooLong);
        }
        // Dropping the column leaves the original two columns and both rows.
        c.exec("ALTER TABLE Sample DROP COLUMN HomeAddress");
        QCOMPARE(c.columns("Sample"), QStringList({"K", "Name"}));
        QCOMPARE(c.scalar("SELECT count(*) FROM Sample").toInt(), 2);
    }

    void columnChangesInsideATransaction_data()
    {
        QTest::addColumn<bool>("commit");
        QTest::addRow("rolled back") << false;
        QTest::addRow("committed") << true;
    }
    void columnChangesInsideATransaction()
    {
        // The structure upgrade drops and widens columns inside its own transaction.
        QFETCH(bool, commit);
        TestEnv env;
        Connection c(env.dbPath());
        makeSample(c);
        // Both column changes come after begin. A rollback must undo the drop and the widening
        // together, bringing K's width back to 4.
        c.begin();
        c.exec("ALTER TABLE Sample DROP COLUMN Name");
        c.exec("ALTER TABLE Sample ALTER COLUMN K TEXT(9)");
        QCOMPARE(c.columns("Sample"), QStringList({"K"}));
        commit ? c.commit() : c.rollback();
        QCOMPARE(c.columns("Sample"), commit ? QStringList({"K"}) : QStringList({"K", "Name"}));
        QCOMPARE(c.columnWidth("Sample", "K"), commit ? 9 : 4);
        // The rows survive in both cases, since only the structure changed inside the transaction.
        QCOMPARE(c.scalar("SELECT count(*) FROM Sample").toInt(), 2);
    }

    void openNeverCreatesAFile()
    {
        TestEnv env;
        const QString missing = env.folder() + "/nothere/DBVelmar.mdb";
        const QString missing2 = env.folder() + "/Missing.mdb";
        // Neither a missing folder nor a missing file in an existing folder may lead Connection to
        // create a file. The error names the path.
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
        // The file starts with a header that is not SQLite's, followed by 4096 filler bytes.
        // Connection must refuse it and leave its size at 19 + 4096 = 4115.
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

    // A file the program can't use now, each told apart in Persian with its path;
    // a busy or read-only file is never called unusable.
    void storageFaults_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("folder"); // the message names the folder, not the file
        QTest::addRow("exclusive lock of another program")
            << int(LockedAtOpen) << int(platform::ErrorKind::Busy) << false;
        QTest::addRow("read lock of another program, on a write")
            << int(ReadLockOnWrite) << int(platform::ErrorKind::Busy) << false;
        QTest::addRow("read-only file")
            << int(ReadOnlyFile) << int(platform::ErrorKind::ReadOnlyFile) << false;
        QTest::addRow("read-only folder")
            << int(ReadOnlyFolder) << int(platform::ErrorKind::ReadOnlyFolder) << true;
        QTest::addRow("full disk") << int(FullDisk) << int(platform::ErrorKind::DiskFull) << false;
        QTest::addRow("empty file")
            << int(EmptyFile) << int(platform::ErrorKind::NotADatabase) << false;
    }
    void storageFaults()
    {
        QFETCH(int, fault);
        QFETCH(int, kind);
        QFETCH(bool, folder);
        TestEnv env;
        const QString path = env.dbPath();
        // This is the path the message must contain: the folder for a read-only folder, otherwise
        // the database file.
        const QString named = folder ? env.folder() : path;
        int accounts = 0;
        {
            // This first connection counts the accounts and, for the full disk, creates table Big
            // while writing is still allowed. It closes at the end of the block, before any fault
            // is set up.
            Connection c(path);
            accounts = c.scalar("SELECT count(*) FROM User_Defination").toInt();
            if (fault == FullDisk)
                c.exec("CREATE TABLE Big (B)");
        }
        QVERIFY(accounts > 0);
        // Truncating to zero leaves a file that exists but holds no database.
        if (fault == EmptyFile)
            QVERIFY(QFile(path).resize(0));
        // The locks and read-only marks are held in optionals so they can be released before the
        // final reopen.
        std::optional<ForeignLock> lock;
        std::optional<ReadOnlyPath> readOnly;
        if (fault == LockedAtOpen)
            lock.emplace(path, ForeignLock::Exclusive);
        if (fault == ReadOnlyFile)
            readOnly.emplace(path);
        if (fault == ReadOnlyFolder)
            readOnly.emplace(env.folder());

        // The timer runs from the open through the failure. The whole attempt must finish within
        // 2000 ms, so a busy file must not keep the user waiting for long.
        QElapsedTimer timer;
        timer.start();
        try {
            Connection c(path);
            // Reading still works.
            QCOMPARE(c.scalar("SELECT count(*) FROM User_Defination").toInt(), accounts);
            // The read lock is taken only after the read above. Opening and reading therefore
            // succeed, and only the write meets the lock.
            if (fault == ReadLockOnWrite)
                lock.emplace(path, ForeignLock::Read);
            if (fault == FullDisk) {
                // max_page_count is set to the current page count, which caps the file at its
                // present size. Inserting a 100000-byte blob then runs out of room as a full disk
                // would.
                c.exec("PRAGMA max_page_count = " + c.scalar("PRAGMA page_count").toString());
                c.exec("INSERT INTO Big VALUES (randomblob(100000))");
            } else {
                // If this delete went through, all accounts would be gone, and the count after
                // reopening would show it.
                c.exec("DELETE FROM User_Defination");
            }
            QFAIL("no error");
        } catch (const platform::Exception &e) {
            // Every fault carries the same general number and is never a duplicate, so only kind
            // tells the faults apart.
            QCOMPARE(int(e.error().kind), kind);
            QCOMPARE(e.number(), platform::kErrGeneral);
            QVERIFY(!e.isDuplicateKey());
            QVERIFY2(e.description().contains(QDir::toNativeSeparators(named)),
                     qPrintable(e.description()));
            // hasLatinBesides is given the named path, so the path is the only text the message
            // may contain outside Persian.
            QVERIFY2(!hasLatinBesides(e.description(), named), qPrintable(e.description()));
            // Only an empty file may be described with this "not usable" wording. A busy or
            // read-only file must be told apart from it.
            if (fault != EmptyFile)
                QVERIFY(!e.description().contains(QStringLiteral("قابل استفاده نيست")));
        }
        // The user isn't kept waiting.
        QVERIFY2(timer.elapsed() < 2000, QByteArray::number(timer.elapsed()));
        // The locks and read-only marks are released before the check below, so the reopen there
        // can see the file as it was.
        lock.reset();
        readOnly.reset();
        if (fault == EmptyFile) {
            QCOMPARE(QFileInfo(path).size(), qint64(0)); // nothing is created in it
        } else {
            Connection c(path); // nothing was lost
            QCOMPARE(c.scalar("SELECT count(*) FROM User_Defination").toInt(), accounts);
        }
    }

    // The engine's length stops at a NUL: such text is refused before it is stored.
    void nulInTextRefused_data()
    {
        QTest::addColumn<QString>("value");
        // The NUL follows 'a', well inside Name's width of 5. In the next row it sits third of
        // nine characters, so it is past the width too. Both must be refused as BadText rather
        // than cut at the NUL or reported as too long.
        QTest::addRow("short") << QString("a") + QChar(0);
        QTest::addRow("beyond the width") << QString("ab") + QChar(0) + QString("cdefgh");
    }
    void nulInTextRefused()
    {
        QFETCH(QString, value);
        TestEnv env;
        Connection c(env.dbPath());
        makeSample(c);
        try {
            c.exec("INSERT INTO Sample VALUES (?, ?)", {"5", value});
            QFAIL("stored");
        } catch (const platform::Exception &e) {
            QCOMPARE(e.error().kind, platform::ErrorKind::BadText);
            QVERIFY(!e.description().isEmpty());
            QVERIFY2(!hasLatinBesides(e.description(), QString()), qPrintable(e.description()));
        }
        // The refused insert leaves only the two original rows.
        QCOMPARE(c.scalar("SELECT count(*) FROM Sample").toInt(), 2);
    }

    void backupCopiesWhole()
    {
        TestEnv env;
        {
            Connection c(env.dbPath());
            makeSample(c);
        }
        const QString copy = env.folder() + "/copy.mdb";
        // The source connection closed at the end of the block above, so the copy is taken from a
        // closed file.
        platform::backupDatabase(env.dbPath(), copy);
        Connection c(copy);
        QCOMPARE(c.scalar("SELECT count(*) FROM Sample").toInt(), 2);
    }

    void backupFailureIsPersianAndLeavesNothing()
    {
        TestEnv env;
        // The target folder does not exist, so the copy must fail, and no partial file may be left
        // there.
        const QString copy = env.folder() + "/missing/copy.mdb";
        try {
            platform::backupDatabase(env.dbPath(), copy);
            QFAIL("copied");
        } catch (const platform::Exception &e) {
            QVERIFY2(e.description().contains(QDir::toNativeSeparators(copy)),
                     qPrintable(e.description()));
            QVERIFY2(!hasLatinBesides(e.description(), copy), qPrintable(e.description()));
        }
        QVERIFY(!QFile::exists(copy));
    }

    void transactionRollsBack()
    {
        TestEnv env;
        Connection c(env.dbPath());
        makeSample(c);
        {
            // The Transaction is destroyed without a commit, which rolls back, so the DELETE is
            // undone.
            platform::Transaction tx(c);
            c.exec("DELETE FROM Sample");
        }
        QCOMPARE(c.scalar("SELECT count(*) FROM Sample").toInt(), 2);
    }

    void suppliedDatabaseIsRollbackJournal()
    {
        TestEnv env;
        Connection c(env.dbPath());
        // The supplied file must report the rollback-journal mode 'delete', not WAL.
        QCOMPARE(c.scalar("PRAGMA journal_mode").toString(), QString("delete"));
    }
};

// No widgets are used, so the test needs no GUI application.
QTEST_GUILESS_MAIN(tst_db)
#include "tst_db.moc"
