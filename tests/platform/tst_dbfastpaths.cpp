// The UTF-16 NOCASE collation and the in-place Val must answer exactly as
// SQLite's own NOCASE and the full Val do.

#include "Db.h"
#include "TestSupport.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using platform::Connection;

namespace {

QStringList sampleTexts()
{
    QStringList t = {"",
                     "a",
                     "A",
                     "ab",
                     "aB",
                     "Ab",
                     "abc",
                     "b",
                     "Z",
                     "_",
                     "[",
                     "`",
                     "{",
                     "0012",
                     "12",
                     "1403",
                     " 12",
                     "12 ",
                     QString::fromUtf16(u"\u0645\u062D\u0645\u062F"),
                     QString::fromUtf16(u"\u0645\u062D"),
                     QString::fromUtf16(u"\u06A9\u0627\u0641"),
                     QString::fromUtf16(u"\u0643\u0627\u0641"),
                     QString::fromUtf16(u"a\u00E9"),
                     QString::fromUtf16(u"A\u00C9"),
                     QString::fromUtf16(u"\u00FF"),
                     QString::fromUtf16(u"\u07FF"),
                     QString::fromUtf16(u"\u0800"),
                     QString::fromUtf16(u"\uE000"),
                     QString::fromUtf16(u"\uFFFD"),
                     QString::fromUtf16(u"x\U0001F600"),
                     QString::fromUtf16(u"x\U00010000"),
                     QString::fromUtf16(u"x\uFFFF")};
    // Odd texts: lone surrogates and NULs.
    t << QString("x") + QChar(0xD800) << QString(QChar(0xDC00)) + "a"
      << QString("a") + QChar(0) + "b" << QString("a") + QChar(0) + "c"
      << QString("a") + QChar(0) + QChar(0x0645) << QString(QChar(0));
    return t;
}

int sign(int v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

int compareIn(QSqlDatabase db, const QString &a, const QString &b)
{
    QSqlQuery q(db);
    q.prepare("SELECT CASE WHEN ? < (? COLLATE NOCASE) THEN -1 "
              "WHEN ? = (? COLLATE NOCASE) THEN 0 ELSE 1 END");
    q.addBindValue(a);
    q.addBindValue(b);
    q.addBindValue(a);
    q.addBindValue(b);
    if (!q.exec() || !q.next())
        qFatal("comparison failed");
    return q.value(0).toInt();
}

} // namespace

class tst_dbfastpaths : public QObject
{
    Q_OBJECT

private slots:
    // Every pair orders as SQLite's NOCASE orders the same texts in UTF-8.
    void nocaseMatchesSqlite()
    {
        TestEnv env;
        Connection c(env.dbPath());
        QCOMPARE(c.scalar("PRAGMA encoding").toString(), QString("UTF-16le"));
        QSqlDatabase plain = QSqlDatabase::addDatabase("QSQLITE", "utf8");
        plain.setDatabaseName(":memory:");
        QVERIFY(plain.open());
        const QStringList texts = sampleTexts();
        for (const QString &a : texts)
            for (const QString &b : texts)
                QVERIFY2(
                    compareIn(c.database(), a, b) == compareIn(plain, a, b),
                    qPrintable(QString("%1 / %2").arg(a.toUtf8().toHex(), b.toUtf8().toHex())));
        plain.close();
        plain = QSqlDatabase();
        QSqlDatabase::removeDatabase("utf8");
    }

    // An index built with this collation is in the order SQLite's own NOCASE checks.
    void indexOrderHolds()
    {
        TestEnv env;
        {
            Connection c(env.dbPath());
            c.exec("CREATE TABLE Names (N TEXT COLLATE NOCASE)");
            c.exec("CREATE INDEX NamesN ON Names (N)");
            int i = 0;
            for (const QString &t : sampleTexts())
                c.exec("INSERT INTO Names VALUES (?)", {t + QString::number(i++ % 3)});
            QCOMPARE(c.scalar("SELECT count(*) FROM Names WHERE N = 'AB1'").toInt(), 1);
        }
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "raw");
        raw.setDatabaseName(env.dbPath());
        QVERIFY(raw.open());
        {
            QSqlQuery q(raw);
            QVERIFY(q.exec("PRAGMA integrity_check") && q.next());
            QCOMPARE(q.value(0).toString(), QString("ok"));
        }
        raw.close();
        raw = QSqlDatabase();
        QSqlDatabase::removeDatabase("raw");
    }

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
};

QTEST_MAIN(tst_dbfastpaths)
#include "tst_dbfastpaths.moc"
