// A text a window shows in right-to-left lines: each left-to-right stretch in it
// is isolated, so it reads as written; Persian, digits among Persian words and
// what is isolated already stay as they are.
#include "BidiText.h"

#include <QTest>

namespace {

const QChar kLri(0x2066);
const QChar kFsi(0x2068);
const QChar kPdi(0x2069);

QString ltr(const QString &value)
{
    return kLri + value + kPdi;
}

QString own(const QString &value)
{
    return kFsi + value + kPdi;
}

} // namespace

class tst_biditext : public QObject
{
    Q_OBJECT

private slots:
    void isolateLtrRuns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString backup = QStringLiteral("/tmp/a/CopyDBVelmar-20240102-030405.mdb");
        QTest::addRow("path alone between asterisks")
            << "********      " + backup + "     *******"
            << "********      " + ltr(backup) + "     *******";
        QTest::addRow("path inside a sentence")
            << QStringLiteral("پايگاه اطلاعاتي /tmp/a/DBVelmar.mdb باز نشد")
            << QStringLiteral("پايگاه اطلاعاتي ") + ltr("/tmp/a/DBVelmar.mdb") +
                   QStringLiteral(" باز نشد");
        QTest::addRow("path with a Persian folder")
            << QStringLiteral("فايل /tmp/داده/WH139011.TXT پيدا نشد")
            << QStringLiteral("فايل ") + ltr(QStringLiteral("/tmp/داده/WH139011.TXT")) +
                   QStringLiteral(" پيدا نشد");
        QTest::addRow("path with a blank")
            << QStringLiteral("پوشه /tmp/My Files/ERSAL/ خالي است")
            << QStringLiteral("پوشه ") + ltr("/tmp/My Files/ERSAL/") + QStringLiteral(" خالي است");
        QTest::addRow("Windows path after a colon")
            << QStringLiteral("مسير : C:\\Velmar\\ERSAL")
            << QStringLiteral("مسير : ") + ltr("C:\\Velmar\\ERSAL");
        QTest::addRow("file name, then a full stop")
            << QStringLiteral("فايل WH139011.TXT.")
            << QStringLiteral("فايل ") + ltr("WH139011.TXT") + QStringLiteral(".");
        QTest::addRow("Latin words with a number and signs between")
            << QStringLiteral("نام تابع : error number = -2147217904 Error : x")
            << QStringLiteral("نام تابع : ") + ltr("error number = -2147217904 Error : x");
        QTest::addRow("Latin value with a sign")
            << QStringLiteral("کد AB-12 ثبت شد")
            << QStringLiteral("کد ") + ltr("AB-12") + QStringLiteral(" ثبت شد");
        QTest::addRow("value in brackets, colon after")
            << QStringLiteral("شماره (AB-12) :")
            << QStringLiteral("شماره (") + ltr("AB-12") + QStringLiteral(") :");
        QTest::addRow("Latin value in «»")
            << QStringLiteral("فيلد شماره : 3 = «AB-12/3» از رکورد")
            << QStringLiteral("فيلد شماره : 3 = «") + own("AB-12/3") + QStringLiteral("» از رکورد");
        QTest::addRow("negative amount in «»")
            << QStringLiteral("= «-1500» از")
            << QStringLiteral("= «") + own("-1500") + QStringLiteral("» از");
        QTest::addRow("CR LF kept, each line on its own")
            << QStringLiteral("سطر اول\r\n/tmp/a.mdb\r\nسطر سوم")
            << QStringLiteral("سطر اول\r\n") + ltr("/tmp/a.mdb") + QStringLiteral("\r\nسطر سوم");

        // Nothing in these moves in a right-to-left line.
        for (const QString &same :
             {QStringLiteral("نمايش پيغام (دقت صفحه نمايش بايد بر روي  768 * 1024 باشد)"),
              QStringLiteral("(تاريخ و زمان شروع عمليات کنترل : 1403/01/02 - 20:11:12)"),
              QStringLiteral("فايلهاي مذکور را بر روي CD رايت و 2 عدد"),
              QStringLiteral("مقدار TFN جديد و WH139011 و (TFN)"),
              QStringLiteral("نام «علي» و «0000000001»"),
              QStringLiteral("پايگاه اطلاعاتي ") + ltr("/tmp/a.mdb") + QStringLiteral(" باز نشد"),
              QStringLiteral("------"), QString()})
            QTest::addRow("unchanged: %s", qPrintable(same.left(24))) << same << same;
    }
    void isolateLtrRuns()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(platform::isolateLtrRuns(text), shown);
        // Shown twice, the same: what is isolated stays as it is.
        QCOMPARE(platform::isolateLtrRuns(shown), shown);
        QCOMPARE(platform::withoutIsolates(shown), platform::withoutIsolates(text));
    }
};

QTEST_GUILESS_MAIN(tst_biditext)
#include "tst_biditext.moc"
