#include "CheckFixtures.h"
#include "CheckLog.h"
#include "CheckTexts.h"
#include "HogogCheck.h"
#include "ReportText.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace validation;
using namespace checkfixtures;

namespace {

const QString kCrLf = u"\r\n"_s;
const QString kFixed = u" ++++ سطر\r\n"_s;

// A report of pieces of every kind: fixed texts, kept views, texts that die at once.
ReportText mixedReport(const QString &source)
{
    ReportText r;
    r.keep(source);
    for (int i = 0; i < 3; ++i) {
        r.appendView(kFixed);
        r.appendView(QStringView(source).mid(i * 2, 2));
        r.append(QString::number(i) + u"\r\n"_s); // a temporary: the report keeps it
        r.append(kOkLength);
    }
    r.appendView(QStringView());
    r.append(QString());
    return r;
}

QString mixedText(const QString &source)
{
    QString s;
    for (int i = 0; i < 3; ++i)
        s += kFixed + source.mid(i * 2, 2) + QString::number(i) + u"\r\n"_s + kOkLength;
    return s;
}

} // namespace

class TestReportText : public QObject
{
    Q_OBJECT

private slots:
    // The text is the pieces in order, however each piece is held.
    void textOfPieces()
    {
        ReportText r;
        {
            QString source = u"aabbcc"_s;
            r = mixedReport(source);
            source.fill(u'x'); // the report's own copy stays as it was
        }
        QCOMPARE(r.size(), mixedText(u"aabbcc"_s).size());
        QCOMPARE(r.text(), mixedText(u"aabbcc"_s));
        QCOMPARE(QString(r), mixedText(u"aabbcc"_s));
    }

    // A copy shares the pieces until one of them grows; the text made follows.
    void copiesAndGrowth()
    {
        ReportText r = mixedReport(u"aabbcc"_s);
        const QString before = r.text();
        ReportText copy = r;
        copy.append(u"tail"_s);
        QCOMPARE(r.text(), before);
        QCOMPARE(copy.text(), before + u"tail"_s);
        r.appendView(kFixed);
        QCOMPARE(r.text(), before + kFixed);
        QCOMPARE(copy.size(), before.size() + 4);
        const ReportText whole(u"one\r\ntwo"_s);
        QCOMPARE(whole.text(), u"one\r\ntwo"_s);
        QCOMPARE(whole.pieces().size(), size_t(1));
    }

    // Parts end at the first line end that makes them long enough; together they
    // are the text; the last may be short; a refusal stops the parts.
    void parts_data()
    {
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<int>("size");
        QTest::addColumn<QStringList>("parts");
        QTest::addRow("one long piece") << QStringList{u"ab\r\ncdef\r\ng\r\nh"_s} << 4
                                        << QStringList{u"ab\r\n"_s, u"cdef\r\n"_s, u"g\r\nh"_s};
        QTest::addRow("line end across pieces")
            << QStringList{u"ab"_s, u"c\r"_s, u"\nd"_s, u"e\r\n"_s, u"f\r\n"_s} << 3
            << QStringList{u"abc\r\n"_s, u"de\r\n"_s, u"f\r\n"_s};
        QTest::addRow("no line end")
            << QStringList{u"abc"_s, u"def"_s} << 2 << QStringList{u"abcdef"_s};
        QTest::addRow("nothing") << QStringList{} << 2 << QStringList{};
    }
    void parts()
    {
        QFETCH(QStringList, pieces);
        QFETCH(int, size);
        QFETCH(QStringList, parts);
        ReportText r;
        for (const QString &piece : pieces)
            r.append(piece);
        QStringList given;
        QVERIFY(r.forEachPart(size, [&](const QString &part) {
            given << part;
            return true;
        }));
        QCOMPARE(given, parts);
        if (parts.size() > 1) {
            int calls = 0;
            QVERIFY(!r.forEachPart(size, [&](const QString &) { return ++calls < 1; }));
            QCOMPARE(calls, 1);
        }
    }

    // The report of a whole check keeps the file's text alive: with every other
    // reference gone and the memory used again, it still reads the file's values.
    void reportOutlivesTheFile()
    {
        QTemporaryDir dir;
        QString line = u"ab\u0000c"_s; // a value with a control character among views
        QStringList payer(21, u"1"_s);
        payer[7] = line;
        QStringList employee(34, u"کاوه"_s);
        employee[2] = u"x\u202Ey"_s;
        const QString content = payer.join(u',') + u"\r\n"_s + employee.join(u',') + u"\r\n"_s;
        const QString path = writeFixture(dir, u"WH140509.TXT"_s, utf16File(content));
        const HogogCheckOptions options{false, false, u"v"_s, fixedStamp};
        const QString expected = checkHogogFile(path, options).report.text();
        ReportText kept;
        {
            const CheckResult r = checkHogogFile(path, options);
            kept = r.report;
        }
        QVERIFY(QFile::remove(path));
        for (int i = 0; i < 20; ++i) {
            QString churn(content.size(), u'#');
            QVERIFY(churn.data());
        }
        QCOMPARE(kept.text(), expected);
        QVERIFY(expected.contains(u"ab\u2400c"_s));
        QVERIFY(expected.contains(u"x[U+202E]y"_s));
        QVERIFY(expected.contains(u"«کاوه»"_s));
    }

    // The log of a report of many pieces, written in several parts, holds the same
    // bytes as the report's text.
    void logOfManyPieces()
    {
        const QString source = QString(3000, u'ی') + u"\r\n"_s;
        ReportText report;
        report.keep(source);
        QString expected;
        for (int i = 0; i < 1200; ++i) {
            const QStringView view = QStringView(source).mid(i % 7, 1000 + i % 13);
            report.appendView(view);
            report.append(QString::number(i));
            report.appendView(kCrLf);
            expected += view.toString() + QString::number(i) + kCrLf;
        }
        QVERIFY(report.size() > 1 << 20);
        QCOMPARE(report.size(), expected.size());
        QTemporaryDir app;
        const QString log = app.filePath(u"ErrorLog/HogogErrorLog.TXT"_s);
        int parts = 0;
        const CheckResult result{report, 0, CheckOutcome::Finished, {}};
        QCOMPARE(writeCheckLog(log, result, [&] { ++parts; }), QString());
        QVERIFY(parts >= 2);
        QFile f(log);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), utf16File(expected + kCrLf));
        QCOMPARE(report.text(), expected);
    }
};

QTEST_GUILESS_MAIN(TestReportText)
#include "tst_reporttext.moc"
