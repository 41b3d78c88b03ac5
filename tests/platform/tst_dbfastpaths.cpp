#include "Db.h"
#include "TestSupport.h"

#include <QTest>

using platform::Connection;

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
};

QTEST_MAIN(tst_dbfastpaths)
#include "tst_dbfastpaths.moc"
