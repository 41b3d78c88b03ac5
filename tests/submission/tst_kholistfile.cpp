/*
 * Tests the writer of a month's summary list file. Records are built either in memory (record) for
 * the line writer alone, or in the table ZELtbKholList (addRecord) for WriteKholListFile. Each
 * test first constructs TestEnv and Seams, then seeds the database, then runs the writer for payer
 * 123456789012, 1389/01. It then compares the file's bytes with golden files under data/, the
 * boxes Seams caught, and the result string. That string is preset so a test can see it left
 * untouched on failure. Files go to ERSAL/<year><month>/WK<year><month>.TXT under the test folder.
 */
#include "KholListFile.h"

#include "Db.h"
#include "State.h"
#include "SubmissionTestFiles.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSqlField>
#include <QTest>

using namespace submission;
using namespace submissiontest;

namespace {

// The texts as the user must see them.
const QString kNoRecord =
    QStringLiteral("  براي اين ماه از سال انتخاب شده ، خلاصه ليست حقوق ايجاد نشده است ");
// The result text the writer must hand back on KholListResult::Written; it is compared exactly.
const QString kSuccess = QStringLiteral("  فايل متني خلاصه ليست با موفقيت ايجاد گرديد ");

// All 26 columns of the table in order. record and addRecord both walk this list, so a key of a
// values hash that is not named here is neither put in a record nor inserted.
const char *const kColumns[] = {"TFN",           "KholListType",    "TaxYear",
                                "TaxMonth",      "JariSumHogog",    "JariSumMashmol",
                                "JariTax",       "JariJarimeDo",    "JariJarimeBist",
                                "JariBedehiTax", "GablSumHogog",    "GablSumMashmol",
                                "GablTax",       "GablJarimeDo",    "GablJarimeBist",
                                "GablBedehiTax", "RoznameDate",     "KarkonanNo",
                                "KharejiNo",     "NahveyePardakht", "ChequeSeriNo",
                                "ChequeDate",    "BankName",        "ShobeName",
                                "HesabNo",       "MablagPardakhti"};

// The branch name holds an apostrophe, so the tests see a quote character carried from the
// database into the file unchanged through parameters.
const QString kBranch = QStringLiteral("شعبه کيش'ي ملک");

// The refusal of a value holding a comma, naming its field.
QString commaRefusal(const QString &caption)
{
    // The expected refusal text with the field's caption set between the marks.
    // commaInAValueIsRefused compares it exactly, so any change to spacing or punctuation here
    // must match the writer.
    return QStringLiteral("فيلد «") + caption +
           QStringLiteral("» خلاصه ليست حقوق اين ماه کاما (,) دارد و فايلهاي متني نوشته نشد. در "
                          "فايل متني کاما جدا کننده فيلدهاست؛ لطفا کاما را از اين مقدار حذف "
                          "نماييد");
}

// A summary record as the database hands it over: every column, Null unless given.
platform::Row record(const QHash<QString, QString> &values)
{
    // Each field is typed QString. An absent column gets a null QVariant of that type, so it reads
    // as Null, while a given "" stays an empty string; linesFollowEachFieldsRule relies on telling
    // the two apart.
    QSqlRecord row;
    for (const char *column : kColumns) {
        QSqlField field(QLatin1String(column), QMetaType::fromType<QString>());
        const auto it = values.find(QLatin1String(column));
        // For example, values {"TFN": "1234567890"} gives a record whose TFN is that text and
        // whose other 25 fields are Null.
        field.setValue(it == values.end() ? QVariant(QMetaType::fromType<QString>()) : *it);
        row.append(field);
    }
    // The QSqlRecord is handed back as a platform::Row.
    return row;
}

// A saved summary record of a payer, year and month.
void addRecord(platform::Connection &c, const QHash<QString, QString> &values)
{
    // Only the columns present in values are inserted, each bound as a parameter, so no value is
    // spliced into the SQL text. Columns not given are left for the database to fill.
    QStringList names;
    QVariantList params;
    for (const char *column : kColumns) {
        const auto it = values.find(QLatin1String(column));
        if (it == values.end())
            continue;
        names << QLatin1String(column);
        params << *it;
    }
    // For values {"TFN", "TaxYear"} this runs "INSERT INTO ZELtbKholList (TFN,TaxYear) VALUES
    // (?,?)", one placeholder per name.
    c.exec("INSERT INTO ZELtbKholList (" + names.join(',') + ") VALUES (" +
               QStringList(names.size(), "?").join(',') + ")",
           params);
}

QHash<QString, QString> fixtureRecord()
{
    // The record whose line is data/WK138901.TXT. It has 25 of the 26 columns: JariJarimeBist is
    // absent, so it is not inserted, and JariJarimeDo is an empty string. Changing any value here
    // means changing that golden file too.
    return {{"TFN", "123456789012"},
            {"KholListType", "1"},
            {"TaxYear", "1389"},
            {"TaxMonth", "01"},
            {"JariSumHogog", "250000000"},
            {"JariSumMashmol", "200000000"},
            {"JariTax", "15000000"},
            {"JariJarimeDo", ""},
            {"JariBedehiTax", "15000000"},
            {"GablSumHogog", "0"},
            {"GablSumMashmol", "0"},
            {"GablTax", "0"},
            {"GablJarimeDo", "0"},
            {"GablJarimeBist", "0"},
            {"GablBedehiTax", "0"},
            {"RoznameDate", "13890131"},
            {"KarkonanNo", "12"},
            {"KharejiNo", "1"},
            {"NahveyePardakht", "2"},
            {"ChequeSeriNo", "987654321098765"},
            {"ChequeDate", "13890205"},
            {"BankName", "3"},
            {"ShobeName", kBranch},
            {"HesabNo", "0012345678901"},
            {"MablagPardakhti", "15000000"}};
}

// The fixture's record with one column changed.
QHash<QString, QString> fixtureWith(const QString &column, const QString &value)
{
    // A copy of the fixture. operator[] also adds a column the fixture lacks, such as
    // JariJarimeBist.
    auto values = fixtureRecord();
    values[column] = value;
    return values;
}

} // namespace

// Each slot checks one behaviour of WriteKholListFile or of writing lines. The private helpers fix
// the payer, year, month and output path that the golden file matches.
class TestKholListFile : public QObject
{
    Q_OBJECT

private slots:
    void linesFollowEachFieldsRule();
    void writesTheMonthsFile();
    void selectsByTheGivenFileNumber();
    void eachListTypeGivesALine();
    void secondRunReplacesTheFile();
    void noRecordWarnsAndTouchesNothing();
    void noRecordKeepsAnEarlierFile();
    void badYearOrMonthReachesNoPath_data();
    void badYearOrMonthReachesNoPath();
    void folderFailureIsShownWithItsPath();
    void writeFailureKeepsTheEarlierFile();
    void commaInAValueIsRefused_data();
    void commaInAValueIsRefused();

private:
    // The summary list file of payer 123456789012, 1389/01.
    static KholListResult writeMonth(const TestEnv &env, QString &result)
    {
        // Always payer 123456789012, year "1389", month "01", written under the test folder.
        // result is passed by reference and is set only where the writer chooses.
        return WriteKholListFile(core::gConnStr, "123456789012", "1389", "01", env.folder(),
                                 result);
    }
    // The database holds the fixture's record and the given others.
    static void addFixture(const QList<QHash<QString, QString>> &others = {})
    {
        // The connection lives only for this call. The fixture is inserted before the other
        // records, so with several records of one payer and month the fixture's comes first.
        platform::Connection c(core::gConnStr);
        addRecord(c, fixtureRecord());
        for (const auto &other : others)
            addRecord(c, other);
    }
    // Where the writer puts the file: the month folder is the year followed by the month, and the
    // file name is WK plus the same six characters.
    QString wkPath(const TestEnv &env) const { return env.folder() + "/ERSAL/138901/WK138901.TXT"; }
};

// The first record probes blanks around, inside and alone, an empty string, digit runs of 15 to 17
// characters, an embedded CR LF and a branch name with inner blanks. The second record is mostly
// Null with a short year. How each must come out is fixed by data/khol_rules.txt.
void TestKholListFile::linesFollowEachFieldsRule()
{
    const platform::Rows records{
        record({{"TFN", "1234567890"},
                {"TaxYear", "1389"},
                {"TaxMonth", "1"},
                {"JariSumHogog", " 12 "},
                {"JariTax", ""},
                {"JariJarimeDo", "   "},
                {"JariJarimeBist", "   123456789012345"},
                {"JariBedehiTax", "1234567890123456"},
                {"GablSumHogog", "0"},
                {"GablSumMashmol", "12345678901234567"},
                {"GablTax", "7\r\n8"},
                {"GablJarimeDo", "5"},
                {"GablJarimeBist", "6"},
                {"GablBedehiTax", "7"},
                {"RoznameDate", "13890115"},
                {"KarkonanNo", " 1234 "},
                {"NahveyePardakht", "2"},
                {"ChequeSeriNo", "123456789012345"},
                {"ChequeDate", " 13890201"},
                {"BankName", "12"},
                {"ShobeName", kBranch + QString(11, ' ') + QStringLiteral("ادامه")},
                {"HesabNo", "  0123456789 "},
                {"MablagPardakhti", " 1234567890123456"}}),
        record({{"TFN", "123456789012345"}, {"TaxYear", "89"}, {"TaxMonth", "12"}}),
    };
    // A record of all 26 columns yields 25 fields, so one column never reaches a line.
    QCOMPARE(kholListFields(records.first()).size(), 25);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The line writer runs over an in-memory buffer, so the lines' bytes are checked without a
    // file or folder.
    SubmissionLineWriter lines(&buffer);
    // writeKholListLines reports true when every line was written.
    QVERIFY(writeKholListLines(lines, records));
    QCOMPARE(buffer.data(), readFile(QFINDTESTDATA("data/khol_rules.txt")));
}

// The result starts with other text, so the test sees it replaced by kSuccess. The month folder
// must then hold the file alone, with no temporary copy left beside it.
void TestKholListFile::writesTheMonthsFile()
{
    TestEnv env;
    Seams seams;
    addFixture();
    QString result = "left from before";
    QCOMPARE(writeMonth(env, result), KholListResult::Written);
    QCOMPARE(result, kSuccess);
    QVERIFY(seams.boxes.isEmpty());
    QCOMPARE(readFile(wkPath(env)), readFile(QFINDTESTDATA("data/WK138901.TXT")));
    QCOMPARE(entries(env.folder() + "/ERSAL/138901"), QStringList{"WK138901.TXT"});
}

// The database also holds another payer's record and the fixture payer's record of month 02. gTFN
// is set to the other payer, yet the writer must select by the number it is given and write the
// fixture's line alone.
void TestKholListFile::selectsByTheGivenFileNumber()
{
    TestEnv env;
    Seams seams;
    // Another payer's record (a number a file reader could leave behind), another month.
    addFixture({fixtureWith("TFN", "999999999999"), fixtureWith("TaxMonth", "02")});
    core::gTFN = "999999999999";
    QString result;
    QCOMPARE(writeMonth(env, result), KholListResult::Written);
    QCOMPARE(readFile(wkPath(env)), readFile(QFINDTESTDATA("data/WK138901.TXT")));
}

// A second record differing only in KholListType. The expected file is one two-byte UTF-16LE mark
// followed by the fixture's line twice, so both types give a line and the type is not part of the
// line's bytes.
void TestKholListFile::eachListTypeGivesALine()
{
    TestEnv env;
    Seams seams;
    addFixture({fixtureWith("KholListType", "2")});
    QString result;
    QCOMPARE(writeMonth(env, result), KholListResult::Written);
    // mid(2) drops the golden file's byte order mark so the line can be repeated after a single
    // mark.
    const QByteArray line = readFile(QFINDTESTDATA("data/WK138901.TXT")).mid(2);
    QCOMPARE(readFile(wkPath(env)), QByteArray("\xff\xfe", 2) + line + line);
}

// The first run writes a file with the branch "old". After the update, the second run must leave
// exactly the golden bytes, so the file is replaced rather than appended to, and no box is shown.
void TestKholListFile::secondRunReplacesTheFile()
{
    TestEnv env;
    Seams seams;
    platform::Connection c(core::gConnStr);
    addRecord(c, fixtureWith("ShobeName", "old"));
    QString result;
    QCOMPARE(writeMonth(env, result), KholListResult::Written);
    c.exec("UPDATE ZELtbKholList SET ShobeName = ?", {kBranch});
    QCOMPARE(writeMonth(env, result), KholListResult::Written);
    QVERIFY(seams.boxes.isEmpty());
    QCOMPARE(readFile(wkPath(env)), readFile(QFINDTESTDATA("data/WK138901.TXT")));
}

// Only another payer's record exists. The inner block closes the connection before the writer
// opens its own.
void TestKholListFile::noRecordWarnsAndTouchesNothing()
{
    TestEnv env;
    Seams seams;
    {
        platform::Connection c(core::gConnStr);
        addRecord(c, fixtureWith("TFN", "999999999999"));
    }
    QString result = "kept";
    // NoRecord shows one warning box, leaves the result string as it was, and creates no ERSAL
    // folder at all.
    QCOMPARE(writeMonth(env, result), KholListResult::NoRecord);
    QCOMPARE(seams.boxes.size(), 1);
    QCOMPARE(seams.boxes[0].text, kNoRecord);
    QCOMPARE(seams.boxes[0].title, QStringLiteral(" اخطار  "));
    QCOMPARE(seams.boxes[0].style, 0x90010);
    QCOMPARE(result, QString("kept"));
    QVERIFY(!QFileInfo::exists(env.folder() + "/ERSAL")); // no folder made
}

// A file written earlier stays byte for byte when the month now has no record.
void TestKholListFile::noRecordKeepsAnEarlierFile()
{
    TestEnv env;
    Seams seams;
    QVERIFY(QDir(env.folder()).mkpath("ERSAL/138901"));
    writeBytes(wkPath(env), "earlier");
    QString result;
    QCOMPARE(writeMonth(env, result), KholListResult::NoRecord);
    QCOMPARE(readFile(wkPath(env)), QByteArray("earlier"));
}

// Year or month values that would climb out of the folder, carry a quote, hold a slash, or not be
// digits.
void TestKholListFile::badYearOrMonthReachesNoPath_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::addRow("climbing up") << ".."
                                 << "01";
    QTest::addRow("apostrophe") << "13'9"
                                << "01";
    QTest::addRow("slash in the month") << "1389"
                                        << "/1";
    QTest::addRow("letters") << "abcd"
                             << "01";
}

// The database is empty, yet the result is Failed rather than NoRecord. Year and month are
// therefore refused before any record is looked up, and no folder is made.
void TestKholListFile::badYearOrMonthReachesNoPath()
{
    QFETCH(QString, year);
    QFETCH(QString, month);
    TestEnv env;
    Seams seams;
    QString result = "kept";
    QCOMPARE(WriteKholListFile(core::gConnStr, "123456789012", year, month, env.folder(), result),
             KholListResult::Failed);
    QCOMPARE(seams.boxes.size(), 1);
    // The box may show Latin characters only within the refused year and month themselves.
    QVERIFY(!hasLatinBesides(seams.boxes[0].text, year + ' ' + month));
    QCOMPARE(result, QString("kept"));
    QVERIFY(!QFileInfo::exists(env.folder() + "/ERSAL"));
}

// A plain file takes the month folder's name, so the folder cannot be made. The box must name the
// folder in the platform's separators and carry no other Latin text.
void TestKholListFile::folderFailureIsShownWithItsPath()
{
    TestEnv env;
    Seams seams;
    addFixture();
    QVERIFY(QDir(env.folder()).mkdir("ERSAL"));
    writeBytes(env.folder() + "/ERSAL/138901", "a file where the month folder goes");
    QString result = "kept";
    QCOMPARE(writeMonth(env, result), KholListResult::Failed);
    QCOMPARE(seams.boxes.size(), 1);
    const QString shown = QDir::toNativeSeparators(env.folder() + "/ERSAL/138901");
    QVERIFY2(seams.boxes[0].text.contains(shown), qPrintable(seams.boxes[0].text));
    QVERIFY(!hasLatinBesides(seams.boxes[0].text, shown));
    QCOMPARE(result, QString("kept"));
}

// An earlier file exists and the fixture has a record. With the file size limit of 100 bytes,
// writing the line fails.
void TestKholListFile::writeFailureKeepsTheEarlierFile()
{
    TestEnv env;
    Seams seams;
    addFixture();
    QVERIFY(QDir(env.folder()).mkpath("ERSAL/138901"));
    writeBytes(wkPath(env), "earlier");
    // The kept connection is closed before the limit is set.
    platform::closeKeptConnection();
    QString result = "kept";
    KholListResult written;
    {
        // The limit is scoped to the call, so it is lifted before the test reads files back.
        const FileSizeLimit limit(100); // the line needs more
        written = writeMonth(env, result);
    }
    // The failure shows one box naming the file's path, leaves the result, keeps the earlier
    // bytes, and leaves no temporary file in the month folder.
    QCOMPARE(written, KholListResult::Failed);
    QCOMPARE(seams.boxes.size(), 1);
    const QString shown = QDir::toNativeSeparators(wkPath(env));
    QVERIFY2(seams.boxes[0].text.contains(shown), qPrintable(seams.boxes[0].text));
    QVERIFY(!hasLatinBesides(seams.boxes[0].text, shown));
    QCOMPARE(result, QString("kept"));
    QCOMPARE(readFile(wkPath(env)), QByteArray("earlier"));
    QCOMPARE(entries(env.folder() + "/ERSAL/138901"), QStringList{"WK138901.TXT"});
}

// One row per column checked for commas: a branch name, an account number, a cheque serial and an
// amount, each with the caption the refusal must show.
void TestKholListFile::commaInAValueIsRefused_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("caption");
    QTest::addRow("bank branch name")
        << "ShobeName" << QStringLiteral("شعبه مرکزي, تهران") << QStringLiteral("نام شعبه");
    QTest::addRow("account number") << "HesabNo"
                                    << "0012,345678" << QStringLiteral("شماره حساب");
    QTest::addRow("cheque serial") << "ChequeSeriNo"
                                   << "987654,321" << QStringLiteral("شماره سري چک");
    QTest::addRow("amount") << "JariTax"
                            << "15,000,000" << QStringLiteral("جمع ماليات متعلقه ماه جاري");
}

// The file has no quoting: a stored value with a comma would give its line one
// field too many. Nothing is written, the earlier file stays.
void TestKholListFile::commaInAValueIsRefused()
{
    QFETCH(QString, column);
    QFETCH(QString, value);
    QFETCH(QString, caption);
    TestEnv env;
    Seams seams;
    {
        platform::Connection c(core::gConnStr);
        addRecord(c, fixtureWith(column, value));
    }
    QVERIFY(QDir(env.folder()).mkpath("ERSAL/138901"));
    writeBytes(wkPath(env), "earlier");
    QString result = "kept";
    QCOMPARE(writeMonth(env, result), KholListResult::Failed);
    QCOMPARE(seams.boxes.size(), 1);
    QCOMPARE(seams.boxes[0].text, commaRefusal(caption));
    QCOMPARE(seams.boxes[0].title, QStringLiteral(" اخطار  "));
    QCOMPARE(seams.boxes[0].style, 0x90010);
    QCOMPARE(result, QString("kept"));
    QCOMPARE(readFile(wkPath(env)), QByteArray("earlier"));
    // The refusal makes no extra folder under ERSAL and leaves the month folder holding only the
    // earlier file.
    QCOMPARE(entries(env.folder() + "/ERSAL"), QStringList{"138901"});
    QCOMPARE(entries(env.folder() + "/ERSAL/138901"), QStringList{"WK138901.TXT"});
}

// The test runs without a GUI application object.
QTEST_GUILESS_MAIN(TestKholListFile)
#include "tst_kholistfile.moc"
