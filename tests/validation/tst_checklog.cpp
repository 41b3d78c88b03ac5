#include "CheckFixtures.h"
#include "CheckLog.h"
#include "CheckTexts.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace validation;

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

const QString kReport = u" - در حال کنترل\r\n  ÷÷÷÷÷>  خطاي شماره 1 : x\r\n"_s;

} // namespace

class TestCheckLog : public QObject
{
    Q_OBJECT

private slots:
    // A run that reached its end leaves its report and a line end; any other run an
    // empty log. The folder is made when missing, an earlier log replaced.
    void written_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("folderThere");
        QTest::addColumn<QString>("logged");
        QTest::addRow("finished, folder made")
            << int(CheckOutcome::Finished) << false << kReport + u"\r\n"_s;
        QTest::addRow("finished, earlier log replaced")
            << int(CheckOutcome::Finished) << true << kReport + u"\r\n"_s;
        QTest::addRow("stopped at the name") << int(CheckOutcome::Stopped) << true << QString();
        QTest::addRow("file error") << int(CheckOutcome::FileError) << false << QString();
        QTest::addRow("failed") << int(CheckOutcome::Failed) << true << QString();
    }
    void written()
    {
        QFETCH(int, outcome);
        QFETCH(bool, folderThere);
        QFETCH(QString, logged);
        QTemporaryDir app;
        const QString log = app.filePath(u"ErrorLog/HogogErrorLog.TXT"_s);
        if (folderThere) {
            QVERIFY(QDir(app.path()).mkdir(u"ErrorLog"_s));
            QFile old(log);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an earlier, longer log that must not survive in part");
        }
        const CheckResult result{kReport, 1, CheckOutcome(outcome), {}};
        QCOMPARE(writeCheckLog(log, result), QString());
        QCOMPARE(readAll(log), checkfixtures::utf16File(logged));
        // An earlier log is removed apart from the run: wait for it.
        QTRY_COMPARE(QDir(app.filePath(u"ErrorLog"_s)).entryList(QDir::Files | QDir::Hidden),
                     QStringList{u"HogogErrorLog.TXT"_s});
    }

    // A log that cannot be written is told with its path; an earlier log stays whole.
    void failure_data()
    {
        QTest::addColumn<QString>("blocker"); // what stands in the way
        QTest::addRow("ErrorLog is a file") << u"file"_s;
        QTest::addRow("the log's name is a folder") << u"folder"_s;
        QTest::addRow("no program folder") << u"parent"_s;
        QTest::addRow("the disk is full") << u"full"_s;
    }
    void failure()
    {
        QFETCH(QString, blocker);
        QTemporaryDir app;
        QString log = app.filePath(u"ErrorLog/HogogErrorLog.TXT"_s);
        if (blocker == u"file") {
            QFile f(app.filePath(u"ErrorLog"_s));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
        } else if (blocker == u"folder") {
            QVERIFY(QDir(app.path()).mkpath(u"ErrorLog/HogogErrorLog.TXT"_s));
        } else if (blocker == u"full") {
            // The disk takes the mark, then has no room left.
            setLogDiskHook([taken = 0](const QByteArray &bytes) mutable -> qint64 {
                if (taken++ == 0)
                    return bytes.size();
                errno = ENOSPC;
                return -1;
            });
        } else {
            log = app.filePath(u"gone/ErrorLog/HogogErrorLog.TXT"_s);
        }
        const CheckResult result{kReport, 1, CheckOutcome::Finished, {}};
        const QString failure = writeCheckLog(log, result);
        setLogDiskHook({});
        QCOMPARE(failure, (blocker == u"full" ? kLogDiskFull : kLogNotWritten) +
                              isolated(QDir::toNativeSeparators(log)));
        if (blocker == u"file")
            QCOMPARE(readAll(app.filePath(u"ErrorLog"_s)), QByteArray("x"));
        QVERIFY(!QFileInfo(app.filePath(u"gone"_s)).exists());
    }

    // The log stands, with its mark, from the moment a run makes it; the report goes in as
    // the run writes it. An earlier log, however long, is gone, with nothing left beside.
    void writtenAsTheRunGoes_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addRow("finished") << int(CheckOutcome::Finished);
        QTest::addRow("failed half way") << int(CheckOutcome::Failed);
    }
    void writtenAsTheRunGoes()
    {
        QFETCH(int, outcome);
        QTemporaryDir app;
        QVERIFY(QDir(app.path()).mkdir(u"ErrorLog"_s));
        const QString log = app.filePath(u"ErrorLog/HogogErrorLog.TXT"_s);
        {
            QFile old(log);
            QVERIFY(old.open(QIODevice::WriteOnly));
            QVERIFY(old.write(QByteArray(3 << 20, 'x')) == 3 << 20);
        }
        QString written;
        {
            CheckLogFile file(log);
            QCOMPARE(readAll(log), QByteArray("\xFF\xFE", 2));
            // Parts enough to go to the disk before the end.
            const QString line = u" ++++ در حال کنترل فيلد شماره : 1\r\n"_s;
            for (int i = 0; i < 40000; ++i) {
                file.writeText(ReportText(line), {});
                written += line;
            }
            QTRY_VERIFY(QFileInfo(log).size() > 2);
            file.finish(CheckOutcome(outcome));
            QCOMPARE(file.failure(), QString());
        }
        QCOMPARE(readAll(log),
                 checkfixtures::utf16File(CheckOutcome(outcome) == CheckOutcome::Finished
                                              ? written + u"\r\n"_s
                                              : QString()));
        QTRY_COMPARE(QDir(app.filePath(u"ErrorLog"_s)).entryList(QDir::Files | QDir::Hidden),
                     QStringList{u"HogogErrorLog.TXT"_s});
    }
};

QTEST_GUILESS_MAIN(TestCheckLog)
#include "tst_checklog.moc"
