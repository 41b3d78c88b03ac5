// Paths, file names and error numbers inside Persian messages read as written:
// each is set apart from the right-to-left sentence, and drawn left to right in
// its own order. Texts written into files keep no such marks.
#include "BidiText.h"
#include "CheckLog.h"
#include "CoreWindows.h"
#include "Db.h"
#include "FileProcs.h"
#include "HogogCheck.h"
#include "HogogFileReader.h"
#include "Messages.h"
#include "MonthFiles.h"
#include "ReportLines.h"
#include "ReportView.h"
#include "State.h"
#include "StructureUpgrade.h"
#include "SubmissionWindows.h"
#include "TestSupport.h"
#include "Windows.h"
#include "frmUpgradeDatabaseStructureAndUpdateUserRecords.h"
#include "frmUpgrades.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

#include <functional>
#include <memory>

namespace {

// How a line is laid out: as a right-to-left paragraph (message boxes, log and
// report boxes), or by its first letter outside an isolate, as a label lays out
// its text.
enum class Paragraph { RightToLeft, ByFirstLetter };

// The x of each character of the line, drawn as the program draws a Persian
// message line (right-to-left paragraph); -1 for a character without a glyph.
QList<qreal> drawnPositions(const QString &line, Paragraph paragraph = Paragraph::RightToLeft)
{
    QTextLayout layout(line, QApplication::font());
    QTextOption option;
    option.setTextDirection(paragraph == Paragraph::RightToLeft || line.isRightToLeft()
                                ? Qt::RightToLeft
                                : Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine l = layout.createLine();
    l.setLineWidth(100000);
    layout.endLayout();
    QList<qreal> xs;
    for (int i = 0; i < line.size(); ++i) {
        const QList<QGlyphRun> runs = layout.glyphRuns(i, 1);
        xs << (runs.isEmpty() || runs.first().positions().isEmpty()
                   ? -1
                   : runs.first().positions().first().x());
    }
    return xs;
}

// True when value stands in a line of text and its characters are drawn from
// left to right in the order they are written, wherever it stands.
bool readsAsWritten(const QString &text, const QString &value,
                    Paragraph paragraph = Paragraph::RightToLeft)
{
    bool found = false;
    for (const QString &line : text.split(QRegularExpression(QStringLiteral("[\r\n]+")))) {
        for (qsizetype at = line.indexOf(value); at >= 0; at = line.indexOf(value, at + 1)) {
            found = true;
            const QList<qreal> xs = drawnPositions(line, paragraph);
            qreal last = -1;
            for (qsizetype i = at; i < at + value.size(); ++i) {
                if (xs.at(i) < 0)
                    continue;
                // Letters of one ligature ("ff" of a temporary folder's name) share a glyph.
                if (xs.at(i) < last)
                    return false;
                last = xs.at(i);
            }
        }
    }
    return found;
}

// A submission file of lines: UTF-16LE with its mark, CR LF after each line.
QByteArray utf16Lines(const QStringList &lines)
{
    const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    return bytes;
}

// A line of fields joined by commas; field n holds "n" unless given.
QString fieldsLine(int fields, const QMap<int, QString> &values = {})
{
    QStringList f;
    for (int n = 1; n <= fields; ++n)
        f << values.value(n, QString::number(n));
    return f.join(u',');
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

const QString kDatabase = QStringLiteral("/home/clerk/app/DBVelmar.mdb");
const QString kDuplicateNumber = QStringLiteral("-2147467259");

platform::Error errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const platform::Exception &e) {
        return e.error();
    }
    return {};
}

} // namespace

class tst_messagevalues : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Seams> m_seams;
    std::unique_ptr<ProgramFont> m_font;

    QString shownBox(const std::function<void()> &action)
    {
        m_seams->clear();
        action();
        return m_seams->boxes.isEmpty() ? QString() : m_seams->boxes.last().text;
    }

private slots:
    void initTestCase()
    {
        m_env = std::make_unique<TestEnv>();
        m_seams = std::make_unique<Seams>();
        m_font = std::make_unique<ProgramFont>();
    }
    void cleanupTestCase()
    {
        m_font.reset();
        m_seams.reset();
        m_env.reset();
    }

    // Each message as the program shows it, and the value it names.
    void valuesReadAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        const QString folder = m_env->folder();

        const platform::Error missing = errorOf([] { platform::Connection c(kDatabase); });
        const QString missingBox = shownBox([&] { core::ShowErrorMessage(missing); });
        QTest::addRow("missing database: path") << missingBox << kDatabase;
        QTest::addRow("missing database: number") << missingBox << kDuplicateNumber;

        const platform::Error duplicate = errorOf([] {
            platform::Connection c(core::gConnStr);
            for (int i = 0; i < 2; ++i)
                c.exec("INSERT INTO ZELtbKarfarma (TFN, CodeShobe) VALUES ('1', '1')");
        });
        QTest::addRow("duplicate key: number")
            << shownBox([&] { core::ShowErrorMessage(duplicate); }) << kDuplicateNumber;

        const QString source = folder + QStringLiteral("/ERSAL/138901/WK138901.TXT");
        QTest::addRow("copy of a missing file")
            << shownBox([&] { core::CopyFileTo(source, folder + QStringLiteral("/copy/")); })
            << source;

        submission::HogogFileReader reader(core::gConnStr);
        const QString salaryFile = folder + QStringLiteral("/ERSAL/138901/WH138901.TXT");
        reader.readFile(salaryFile);
        QTest::addRow("reader: missing file") << reader.errorText() << salaryFile;

        validation::HogogCheckOptions options;
        QTest::addRow("check: missing file")
            << validation::checkHogogFile(salaryFile, options).message << salaryFile;

        const QString blocked = folder + QStringLiteral("/blocked");
        QFile block(blocked);
        QVERIFY(block.open(QIODevice::WriteOnly));
        block.close();
        const QString log = blocked + QStringLiteral("/ErrorLog/HogogErrorLog.TXT");
        QTest::addRow("check log not written")
            << validation::writeCheckLog(log, {{}, 0, validation::CheckOutcome::Finished, {}})
            << log;
    }
    void valuesReadAsWritten()
    {
        QFETCH(QString, text);
        QFETCH(QString, value);
        QVERIFY2(text.contains(isolated(value)), qPrintable(text));
        QVERIFY2(readsAsWritten(text, value), qPrintable(text));
        // The same sentence without the isolates turns the value around.
        QVERIFY(!readsAsWritten(platform::withoutIsolates(text), value));
    }

    // Texts the windows show that hold a path or a value read from outside, and the
    // value: the log, report and path boxes, the captions of a file read, and
    // the messages of the submission window.
    void windowTextsReadAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("label"); // laid out by its first letter
        const QString folder = m_env->folder();
        core::resetWindows();
        core::registerCoreWindows();
        submission::registerSubmissionWindows();

        // The structure upgrade's log box: the backup's path ...
        {
            m_seams->clear();
            maintenance::frmUpgradeDatabaseStructureAndUpdateUserRecords w;
            w.show();
            child<QPushButton>(&w, "cmdUpgradeStructure")->click();
            const QStringList backups =
                QDir(folder).entryList({QStringLiteral("CopyDBVelmar-*.mdb")}, QDir::Files);
            QCOMPARE(backups.size(), 1);
            QTest::addRow("structure upgrade: log box, backup")
                << child<QPlainTextEdit>(&w, "txtLog")->toPlainText()
                << QDir::toNativeSeparators(folder + u'/' + backups.first()) << false;
            QFile::remove(folder + u'/' + backups.first());
        }
        // ... and the folder that is read-only.
        {
            m_seams->clear();
            maintenance::frmUpgradeDatabaseStructureAndUpdateUserRecords w;
            w.show();
            {
                const ReadOnlyPath readOnly(folder);
                child<QPushButton>(&w, "cmdUpgradeStructure")->click();
            }
            QTest::addRow("structure upgrade: log box, read-only folder")
                << child<QPlainTextEdit>(&w, "txtLog")->toPlainText()
                << QDir::toNativeSeparators(folder) << false;
        }
        // The one-off corrections' log box: a correction the database refused.
        {
            m_seams->clear();
            frmUpgrades w;
            w.show();
            {
                const ReadOnlyPath readOnly(m_env->dbPath());
                child<QPushButton>(&w, "cmdUpgrades")->click();
            }
            QTest::addRow("one-off corrections: log box")
                << child<QPlainTextEdit>(&w, "txtLog")->toPlainText()
                << QDir::toNativeSeparators(m_env->dbPath()) << false;
        }

        // The file reader: a salary list file whose file number, insurance number and
        // an amount hold signs among digits and letters, and one chosen under a
        // Persian folder name.
        const QString salaryFile = folder + QStringLiteral("/ERSAL/138901/WH138901.TXT");
        writeFile(salaryFile, utf16Lines({fieldsLine(22, {{1, QStringLiteral("12-AB")},
                                                          {3, QStringLiteral("1389")},
                                                          {4, QStringLiteral("01")}}),
                                          fieldsLine(34, {{16, QStringLiteral("12-AB/3")},
                                                          {17, QStringLiteral("-1500")}})}));
        {
            m_seams->clear();
            auto *w = core::windowInstance(QStringLiteral("frmReadTextFiles"));
            w->show();
            const QString persianFolder = QStringLiteral("/داده/Velmar/ERSAL/138901/WH138901.TXT");
            m_seams->chooseFile(persianFolder);
            child<QPushButton>(w, "cmdShowHogogTextFilePath")->click();
            QTest::addRow("reader: path label, Persian first folder")
                << child<QLabel>(w, "LabelHogogPath")->text()
                << QStringLiteral("/Velmar/ERSAL/138901/WH138901.TXT") << true;

            m_seams->chooseFile(salaryFile);
            child<QPushButton>(w, "cmdShowHogogTextFilePath")->click();
            child<QPushButton>(w, "cmdHogogShow")->click();
            QTest::addRow("reader: caption, file number from the file")
                << child<QLabel>(w, "lblHogog")->text() << QStringLiteral("12-AB") << true;

            child<QCheckBox>(w, "chkDisplayOnlyHogogErrors")->setChecked(false);
            child<QPushButton>(w, "cmdCheckHogogStructure")->click();
            auto *box = child<submission::ReportView>(w, "txtHogogStructure");
            const auto shownWith = [box](const QString &value) {
                QString lines;
                for (int row = 0; box->model() && row < box->model()->rowCount(); ++row)
                    if (box->model()->line(row).contains(value))
                        lines += box->shownLine(row) + u'\n';
                return lines;
            };
            QTest::addRow("reader: check report box, code from the file")
                << shownWith(QStringLiteral("12-AB/3")) << QStringLiteral("12-AB/3") << false;
            QTest::addRow("reader: check report box, amount from the file")
                << shownWith(QStringLiteral("-1500")) << QStringLiteral("-1500") << false;
            w->close();
        }

        // The submission window: the files of the same names in the chosen folder.
        {
            m_seams->clear();
            writeFile(folder + QStringLiteral("/ERSAL/138901/WK138901.TXT"), "k");
            QTemporaryDir cd;
            writeFile(cd.filePath(QStringLiteral("WH138901.TXT")), "on the CD");
            m_seams->chooseFolder(cd.path());
            auto *w = core::windowInstance(QStringLiteral("frmCreatTextFiles"));
            w->show();
            child<QLineEdit>(w, "txtTaxYear")->setText(QStringLiteral("1389"));
            auto *month = child<QComboBox>(w, "dcbTaxMonth");
            month->setCurrentIndex(month->findData(QStringLiteral("01")));
            child<QPushButton>(w, "cmdShowFiles")->click();
            QTest::addRow("submission window: files to replace")
                << (m_seams->boxes.size() > 1 ? m_seams->boxes.at(1).text : QString())
                << QDir::toNativeSeparators(cd.filePath(QStringLiteral("WH138901.TXT"))) << false;
            w->close();
        }
        // The submission files: a file stands where the month folder goes.
        {
            m_seams->clear();
            const QString month = folder + QStringLiteral("/ERSAL/139002");
            writeFile(month, "not a folder");
            {
                platform::Connection c(core::gConnStr);
                c.exec("DELETE FROM ZELtbKarfarma");
                addPayerRow(c, QStringLiteral("111111111111"), QStringLiteral("1"));
                addSummaryRow(c, QStringLiteral("111111111111"), QStringLiteral("1390"),
                              QStringLiteral("02"));
            }
            submission::WriteMonthFiles(core::gConnStr, QStringLiteral("111111111111"),
                                        QStringLiteral("1390"), QStringLiteral("02"), folder);
            QTest::addRow("submission files: file in place of the month folder")
                << m_seams->lastText() << QDir::toNativeSeparators(month) << false;
        }
        core::resetWindows();
    }
    void windowTextsReadAsWritten()
    {
        QFETCH(QString, text);
        QFETCH(QString, value);
        QFETCH(bool, label);
        const Paragraph paragraph = label ? Paragraph::ByFirstLetter : Paragraph::RightToLeft;
        QVERIFY2(readsAsWritten(text, value, paragraph), qPrintable(text));
        // The same text without the isolates turns the value around.
        QVERIFY2(!readsAsWritten(platform::withoutIsolates(text), value, paragraph),
                 qPrintable(text));
    }

    // The upgrade log keeps the plain description its box shows isolated.
    void upgradeLogStaysPlain()
    {
        QTemporaryDir empty;
        m_seams->clear();
        const maintenance::UpgradeResult r = maintenance::UpgradeDatabaseStructure(empty.path());
        QVERIFY(!r.committed);
        const QString path = QDir::toNativeSeparators(empty.path() + "/DBVelmar.mdb");
        QCOMPARE(m_seams->boxes.size(), 1);
        QVERIFY2(m_seams->boxes[0].text.contains(isolated(path)),
                 qPrintable(m_seams->boxes[0].text));
        QVERIFY2(r.log.contains(path), qPrintable(r.log));
        QCOMPARE(platform::withoutIsolates(r.log), r.log);
    }
};

QTEST_MAIN(tst_messagevalues)
#include "tst_messagevalues.moc"
