// Paths, file names and error numbers inside Persian messages read as written:
// each is set apart from the right-to-left sentence, and drawn left to right in
// its own order. Texts written into files keep no such marks.
#include "BidiText.h"
#include "CheckLog.h"
#include "Db.h"
#include "FileProcs.h"
#include "HogogCheck.h"
#include "HogogFileReader.h"
#include "Messages.h"
#include "State.h"
#include "StructureUpgrade.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

#include <functional>
#include <memory>

namespace {

// The x of each character of the line, drawn as the program draws a Persian
// message line (right-to-left paragraph); -1 for a character without a glyph.
QList<qreal> drawnPositions(const QString &line)
{
    QTextLayout layout(line, QApplication::font());
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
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
// left to right in the order they are written.
bool readsAsWritten(const QString &text, const QString &value)
{
    for (const QString &line : text.split(QRegularExpression(QStringLiteral("[\r\n]+")))) {
        const qsizetype at = line.indexOf(value);
        if (at < 0)
            continue;
        const QList<qreal> xs = drawnPositions(line);
        qreal last = -1;
        for (qsizetype i = at; i < at + value.size(); ++i) {
            if (xs.at(i) < 0)
                continue;
            if (xs.at(i) <= last)
                return false;
            last = xs.at(i);
        }
        return true;
    }
    return false;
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
