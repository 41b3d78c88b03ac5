#include "Base64.h"
#include "CheckFixtures.h"
#include "CheckLog.h"
#include "CheckTexts.h"
#include "HogogCheck.h"
#include "KholListCheck.h"
#include "ReportLines.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace validation;
using namespace checkfixtures;

namespace {

const QString kVersion = u"( نسخه 1.1.38 - 89/03/03 )"_s;
const QString kCrLf = u"\r\n"_s;

QString payerLine(const QString &stamp = core::Base64Encode(kVersion))
{
    return QStringList{u"411122223333"_s,
                       u"12345"_s,
                       u"1405"_s,
                       u"09"_s,
                       u"2"_s,
                       u"1"_s,
                       {},
                       u"شرکت نمونه"_s,
                       u"مرکزي"_s,
                       u"411122223333"_s,
                       u"1234567890"_s,
                       u"02112345678"_s,
                       u"تهران، خيابان 5"_s,
                       u"0012345678"_s,
                       u"علي"_s,
                       u"احمدي"_s,
                       u"مدير"_s,
                       {},
                       {},
                       {},
                       {},
                       stamp}
        .join(u',');
}

// An employee line of the given number of fields; odd numbers get a foreign payee and a
// value with a tab (shown as a mark), so lines differ in what they report.
QString employeeLine(int number, int fields)
{
    QStringList f{u"0012345679"_s, u"علي"_s,    u"رضايي"_s, u"حسن"_s, u"1"_s,
                  u"1234567890"_s, u"کارمند"_s, u"5"_s,     u"4"_s,   u"3"_s,
                  u"1"_s,          u"1"_s,      {},         u"1"_s,   {},
                  u"123456"_s};
    if (number % 2 == 1) {
        f[11] = u"2"_s;
        f[12] = u"افغانستان"_s;
        f[2] = u"رضا\tيي"_s;
    }
    while (f.size() < fields)
        f << QString::number(number * 1000 + f.size());
    f.resize(fields);
    return f.join(u',');
}

// The lines of a report as a box shows them: no line end, none after the last line.
QStringList shownLines(const QString &report)
{
    QStringList lines = report.split(kCrLf);
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// Each line of the model, as the box asks for it.
QStringList modelLines(const ReportLines &model)
{
    QStringList lines;
    for (int row = 0; row < model.rowCount(); ++row)
        lines << model.index(row, 0).data().toString();
    return lines;
}

} // namespace

class TestReportLines : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // A run that gives its report away part by part, and a model that writes each checked
    // line's part again when asked, show the very report a run that keeps it whole makes.
    void salaryListReportWrittenAgain_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("errorsOnly");
        QTest::addColumn<bool>("twoLines");
        QTest::addColumn<bool>("toggled"); // errors only flips after each line
        QString lines = payerLine() + kCrLf;
        for (int i = 1; i <= 12; ++i)
            lines += employeeLine(i, i % 4 == 0 ? 31 : i % 5 == 0 ? 37 : 34) + kCrLf;
        QTest::addRow("errors only") << lines << true << false << false;
        QTest::addRow("every detail") << lines << false << false << false;
        QTest::addRow("two lines") << lines << false << true << false;
        QTest::addRow("changed between lines") << lines << true << false << true;
        QTest::addRow("another version's stamp")
            << payerLine(core::Base64Encode(u"( نسخه 1.0 )"_s)) + kCrLf + employeeLine(2, 34) +
                   kCrLf
            << false << false << false;
        QTest::addRow("an empty line between records")
            << payerLine() + kCrLf + employeeLine(2, 34) + kCrLf + kCrLf + employeeLine(3, 34) +
                   kCrLf
            << true << false << false;
        QTest::addRow("no line end after the last line")
            << payerLine() + kCrLf + employeeLine(1, 34) << false << false << false;
        QTest::addRow("one record") << payerLine() + kCrLf << false << false << false;
        QTest::addRow("empty file") << QString() << true << false << false;
    }
    void salaryListReportWrittenAgain()
    {
        QFETCH(QString, text);
        QFETCH(bool, errorsOnly);
        QFETCH(bool, twoLines);
        QFETCH(bool, toggled);
        const QString path = writeFixture(m_dir, u"WH140509.TXT"_s, utf16File(text));
        const auto run = [&](ReportSink *sink) {
            bool now = errorsOnly;
            HogogCheckOptions options{errorsOnly, twoLines, kVersion, fixedStamp};
            options.errorsOnlyNow = [&] { return now; };
            options.progress = [&](int) {
                if (toggled)
                    now = !now;
            };
            return checkHogogFile(path, options, sink);
        };
        const CheckResult whole = run(nullptr);

        ReportLines model;
        QAbstractItemModelTester tester(&model);
        model.reset(hogogLineRenderer(kVersion));
        const CheckResult parts = run(&model);
        model.commit();
        QCOMPARE(parts.outcome, whole.outcome);
        QCOMPARE(parts.errorCount, whole.errorCount);
        QVERIFY(parts.report.isEmpty()); // given away, not kept
        QCOMPARE(model.wholeText(), whole.report.text());
        QCOMPARE(modelLines(model), shownLines(whole.report));
    }

    void summaryListReportWrittenAgain_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("errorsOnly");
        const QString line =
            QStringList{u"411122223333"_s, u"1405"_s, u"09"_s, u"1000"_s}.join(u',') +
            QString(u","_s).repeated(21);
        QTest::addRow("short and long lines")
            << line + kCrLf + line + u",x,y"_s + kCrLf + u"1,2"_s + kCrLf << false;
        QTest::addRow("errors only") << line + kCrLf + line + kCrLf << true;
        QTest::addRow("nothing but line ends") << kCrLf + kCrLf << true;
    }
    void summaryListReportWrittenAgain()
    {
        QFETCH(QString, text);
        QFETCH(bool, errorsOnly);
        const QString path = writeFixture(m_dir, u"WK140509.TXT"_s, utf16File(text));
        const CheckOptions options{errorsOnly, fixedStamp, {}, {}, {}};
        const CheckResult whole = checkKholListFile(path, options);
        ReportLines model;
        model.reset(kholLineRenderer());
        const CheckResult parts = checkKholListFile(path, options, &model);
        model.commit();
        QCOMPARE(parts.outcome, whole.outcome);
        QCOMPARE(model.wholeText(), whole.report.text());
        QCOMPARE(modelLines(model), shownLines(whole.report));
    }

    // Rows reach the views in batches, and only rows told to them are counted; the longest
    // row is the one of the most characters.
    void rowsToldInBatches()
    {
        QString text = payerLine() + kCrLf;
        for (int i = 1; i <= 5; ++i)
            text += employeeLine(i, 34) + kCrLf;
        const QString path = writeFixture(m_dir, u"WH140509.TXT"_s, utf16File(text));
        ReportLines model;
        model.reset(hogogLineRenderer(kVersion));
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        int countedAtLines = -1;
        HogogCheckOptions options{false, false, kVersion, fixedStamp};
        options.progress = [&](int lines) {
            if (lines == 3)
                countedAtLines = model.rowCount();
        };
        checkHogogFile(path, options, &model);
        // The start and notes were told at once; the lines wait for a commit or the end.
        QCOMPARE(countedAtLines, 3);
        const QStringList lines = shownLines(checkHogogFile(path, options).report);
        QCOMPARE(model.rowCount(), lines.size());
        QCOMPARE(inserted.size(), 2);
        qsizetype longest = 0;
        for (const QString &line : lines)
            longest = qMax(longest, line.size());
        QCOMPARE(model.line(model.longestRow()).size(), longest);
        model.reset();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.longestRow(), -1);
    }
};

QTEST_GUILESS_MAIN(TestReportLines)
#include "tst_reportlines.moc"
