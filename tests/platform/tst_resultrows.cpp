/*
 * Compares the rows Connection::select returns with what a QSqlQuery on the same database handle
 * reads for the same statement and parameters. The checks cover row and column counts, column
 * names, value types, Null, and whether text is null. Separate cases check case-insensitive column
 * lookup by name, rows outliving their result list, conversion between Row and QSqlRecord, and the
 * error number kept on a failed statement.
 */
#include "Db.h"
#include "TestSupport.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using platform::Connection;
using platform::Row;
using platform::Rows;

// Rows read by Connection::select hold what the Qt SQLite driver's records
// hold: the same names, types, Null and text, whatever the stored bytes.
class tst_resultrows : public QObject
{
    Q_OBJECT

private:
    // The driver's reading of the same statement, as the reference.
    static QList<QSqlRecord> driverRows(Connection &c, const QString &sql,
                                        const QVariantList &params = {})
    {
        // Running on c.database() means the reference reads the same database state as select.
        QSqlQuery q(c.database());
        q.setForwardOnly(true);
        // A statement the driver cannot prepare or run yields an empty list rather than an error.
        if (!q.prepare(sql))
            return {};
        // Parameters bind by position, in the order given.
        for (int i = 0; i < params.size(); ++i)
            q.bindValue(i, params.at(i));
        QList<QSqlRecord> rows;
        if (q.exec())
            while (q.next())
                rows.append(q.record());
        return rows;
    }

    static void compareWithDriver(Connection &c, const QString &sql,
                                  const QVariantList &params = {})
    {
        const Rows rows = c.select(sql, params);
        const QList<QSqlRecord> expected = driverRows(c, sql, params);
        QCOMPARE(rows.size(), expected.size());
        for (qsizetype r = 0; r < rows.size(); ++r) {
            QCOMPARE(rows.at(r).count(), expected.at(r).count());
            for (int i = 0; i < expected.at(r).count(); ++i) {
                const QVariant got = rows.at(r).value(i);
                const QVariant want = expected.at(r).value(i);
                QCOMPARE(rows.at(r).fieldName(i), expected.at(r).fieldName(i));
                // Type and Null are checked on their own, so a difference in either fails even
                // where the values themselves compare equal.
                QCOMPARE(got.metaType(), want.metaType());
                QCOMPARE(got.isNull(), want.isNull());
                QCOMPARE(got, want);
                // A null QString and an empty one compare equal as values, so text also has its
                // null-ness checked; this is what tells apart the empty B and the Null C of the
                // first case.
                if (got.typeId() == QMetaType::QString)
                    QCOMPARE(got.toString().isNull(), want.toString().isNull());
            }
        }
    }

private slots:
    // Each case is one statement read by both sides. In the long-text case, for i = 1, P is 501
    // copies of the two-character pair plus "1" (1003 characters) and A is 602 zeros plus "1".
    // Lengths then cycle with i % 600 and i % 800.
    void valuesAsTheDriverReadsThem_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addRow("text, empty, Null") << "SELECT 'abc' AS A, '' AS \"B\", NULL AS C";
        QTest::addRow("numbers") << "SELECT 12 AS I, -9223372036854775807 AS Big, 2.5 AS F, "
                                    "val('230000') + val('7') AS Sum";
        QTest::addRow("Persian text") << QStringLiteral("SELECT 'نام خانوادگي ي ک' AS N");
        QTest::addRow("blob") << "SELECT x'00ff10' AS B, zeroblob(0) AS E";
        QTest::addRow("text with NUL") << "SELECT 'a' || char(0) || 'b' AS T";
        QTest::addRow("bytes that are not UTF-8") << "SELECT CAST(x'61ff62c3' AS TEXT) AS T";
        QTest::addRow("leading byte-order mark") << "SELECT CAST(x'efbbbf41' AS TEXT) AS T";
        QTest::addRow("encoded lone surrogate") << "SELECT CAST(x'eda08041' AS TEXT) AS T";
        // A statement with no rows checks that both sides give an empty list.
        QTest::addRow("no row") << "SELECT 1 AS One WHERE 0";
        QTest::addRow("table rows") << "SELECT * FROM ZELtbCoding WHERE MCode = '4' ORDER BY SCode";
        // Some 1.2 million Persian and 2 million ASCII characters: stores that
        // grow from a small first block and run over several whole blocks.
        QTest::addRow("texts over several blocks")
            << QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < 1500) SELECT i AS I, "
                              "replace(hex(zeroblob(500 + i % 600)), '00', 'يک') || i AS P, "
                              "hex(zeroblob(300 + i % 800)) || i AS A FROM n");
    }
    void valuesAsTheDriverReadsThem()
    {
        QFETCH(QString, sql);
        TestEnv env;
        Connection c(env.dbPath());
        compareWithDriver(c, sql);
    }

    void parametersBoundAsTheDriverBindsThem_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addRow("null text") << QVariant(QString());
        QTest::addRow("empty text") << QVariant(QStringLiteral(""));
        QTest::addRow("text") << QVariant(QStringLiteral("۱۲ يک"));
        QTest::addRow("invalid") << QVariant();
        QTest::addRow("int") << QVariant(42);
        QTest::addRow("bool") << QVariant(true);
        QTest::addRow("long long") << QVariant(qlonglong(1) << 40);
        QTest::addRow("double") << QVariant(1.25);
        QTest::addRow("bytes") << QVariant(QByteArray("\x01\x02", 2));
        QTest::addRow("null bytes") << QVariant(QByteArray());
    }
    void parametersBoundAsTheDriverBindsThem()
    {
        QFETCH(QVariant, value);
        TestEnv env;
        Connection c(env.dbPath());
        // Each value is bound twice, once to be returned and once to typeof, so the SQLite storage
        // class it gets is compared as well as the value read back.
        compareWithDriver(c, "SELECT ? AS V, typeof(?) AS T", {value, value});
    }

    void columnsByNameIgnoreCase()
    {
        TestEnv env;
        Connection c(env.dbPath());
        const Rows rows = c.select("SELECT 'x' AS MelliCode, NULL AS EndDate");
        QCOMPARE(rows.size(), 1);
        const Row &r = rows.first();
        // Lookup by name ignores case, so lowercase and uppercase spellings both find the
        // mixed-case column.
        QCOMPARE(r.indexOf("mellicode"), 0);
        QCOMPARE(r.value("MELLICODE").toString(), QString("x"));
        QVERIFY(r.isNull("EndDate"));
        // An unknown name is not contained, and its value is an invalid QVariant rather than a
        // Null one.
        QVERIFY(!r.contains("Name"));
        QVERIFY(!r.value("Name").isValid());
        QVERIFY(Row().isEmpty());
        // A row kept by a caller outlives its result list.
        const Row kept = c.select("SELECT 'y' AS A").first();
        QCOMPARE(kept.value(0).toString(), QString("y"));
    }

    void rowsAndRecordsConvert()
    {
        TestEnv env;
        Connection c(env.dbPath());
        // A Row converts to a QSqlRecord, keeping the column count, names, values and Null.
        const QSqlRecord record = c.select("SELECT 'a' AS A, 7 AS B, NULL AS C").first();
        QCOMPARE(record.count(), 3);
        QCOMPARE(record.fieldName(1), QString("B"));
        QCOMPARE(record.value("b").toLongLong(), 7);
        QVERIFY(record.isNull("C"));
        // rowsFromRecords goes the other way; two copies of one record report the same columns.
        const Rows back = platform::rowsFromRecords({record, record});
        QCOMPARE(back.size(), 2);
        QVERIFY(back.at(0).sameColumns(back.at(1)));
        QCOMPARE(back.at(1).value("A").toString(), QString("a"));
        QVERIFY(back.at(1).isNull(2));
    }

    void failuresKeepTheirNumbers()
    {
        TestEnv env;
        Connection c(env.dbPath());
        try {
            // An unknown column makes select throw platform::Exception, carrying the number
            // checked below.
            c.select("SELECT Nope FROM ZELtbCoding");
            QFAIL("no error");
        } catch (const platform::Exception &e) {
            QCOMPARE(e.number(), qint64(-2147217904));
        }
        // The handle is left usable.
        QCOMPARE(c.scalar("SELECT count(*) FROM ZELtbCoding WHERE MCode = ?", {"4"}).toInt(), 12);
    }
};

QTEST_MAIN(tst_resultrows)
#include "tst_resultrows.moc"
