/*
 * Tests the writer of a month's salary list file. Fixtures insert payer, coding, employee and
 * salary rows into the database at core::gConnStr. Then either WriteHogogFile or the lower-level
 * writeHogogLines runs, and the test compares its result, the bytes written, the message boxes
 * Seams records and the folder contents with what is expected. Refusal cases check that no ERSAL
 * folder appears, or that an earlier file stays byte for byte. Failure cases cap the file size or
 * write to a device that refuses bytes past a budget. Each test builds its TestEnv before adding
 * rows, and init resets core::gVersion and core::gTFN before every test.
 */
#include "HogogFile.h"

#include "CoreTexts.h"
#include "Db.h"
#include "State.h"
#include "SubmissionTestFiles.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace submission;
using namespace submissiontest;

namespace {

// The texts as the user must see them.
const QString kNoPayer = QStringLiteral(" پيش نياز ارسال اطلاعات تعريف پرداخت کننده حقوق ميباشد . "
                                        "نسبت به تعريف پرداخت کننده حقوق اقدام نماييد");
// Shown when the payer table holds more than one row, as refusals builds with its second payer
// code.
const QString kManyPayers = QStringLiteral(" تعريف بيش از يک پرداخت کننده حقوق مجاز نميباشد ");
// The surrounding blanks are part of the title, and the title is compared exactly.
const QString kWarningTitle = QStringLiteral(" اخطار  ");
const QString kNoticeTitle = QStringLiteral(" اطلاع  ");
// Message C of the first month, its name as list 4 holds it.
const QString kNoRowsFarvardin =
    QStringLiteral(" اطلاعات مربوط به ليست حقوق فروردين ماه سال مورد نظر ايجاد نشده است . ابتدا "
                   "نسبت به ورود اطلاعات مذکور اقدام نماييد");
// Message D with 2 rows of which 1 is complete.
const QString kIncomplete2of1 = QStringLiteral(
    "کاربر گرامي،شما احتمالا اقدام به Import مستقيم اطلاعات به بانک اطلاعاتي Access برنامه جهت "
    "توليد فايلهاي متني نموده ايد.\r\nدر صورت استفاده از اين روش براي ايجاد فايلهاي متني مقدار دهي "
    "کليه فيلد هاي الزامي جدول دريافت کنندگان حقوق از قبيل : کد نوع استخدام،کد سمت يا شغل،کد رسته "
    "شغلي،کد مدرک تحصيلي،کد مليت،کد نوع معافيت مازاد بر ماده 84 و کد نوع بيمه و ساير فيلدهاي "
    "الزامي قيد شده در دفترچه راهنماي تهيه فايل الکترونيکي اجتناب ناپذير ميباشد.با در نظر گرفتن "
    "محتواي فعلي بانک اطلاعاتي شما تعداد اطلاعات قابل انتقال از بانک اطلاعاتي به فايل متني به شرح "
    "ذيل ميباشد: \r\n تعداد کارکنان ليست حقوق ماه و سال انتخاب شده برابر با:(2) و تعداد کارکناني "
    "که اطلاعات آنها حائز شرايط لازم جهت ايحاد فايل متني ميباشد برابر با:(1)ميباشد\r\nجهت ارسال "
    "اطلاعات کليه کارکنان موجود در ليست حقوق به فايل متني اقدام لازم جهت تکميل کليه فيلدهاي الزامي "
    "کارکنان در فرم تعريف کارکنان را معمول فرماييد\r\nجهت اطلاع از معتبر بودن کدهاي ملي پرداخت "
    "کنندگان حقوق،از دکمه (کنترل و نمايش محتوي فايلهاي الکترونيکي) واقع در فرم اصلي برنامه استفاده "
    "نماييد");
// Combined with a count by hogogProgressText, as progressEveryTwentyLines checks for 45.
const QString kWaiting = QStringLiteral("در حال ايجاد فايل ، لطفا منتظر بمانيد ...  ");
// Message E after both writers.
const QString kSuccess45 = QStringLiteral(
    "  فايل متني خلاصه ليست با موفقيت ايجاد گرديد \r\nفايل متني ليست حقوق با موفقيت ايجاد "
    "گرديد\r\n تعداد حقوق بگيران منتقل شده به فايل ليست حقوق ماه انتخاب شده : 45");
// The default TFN of every fixture row; rows under any other TFN belong to another payer and are
// left out of the file.
const QString kPayerTFN = QStringLiteral("123456789012");

// The refusal of a value holding a comma, naming its field and whose it is.
QString commaRefusal(const QString &caption, const QString &whose)
{
    // The expected text puts the field's caption between guillemets, then the description of the
    // row that holds the value.
    return QStringLiteral("فيلد «") + caption + QStringLiteral("» ") + whose +
           QStringLiteral(" کاما (,) دارد و فايلهاي متني نوشته نشد. در فايل متني کاما جدا کننده "
                          "فيلدهاست؛ لطفا کاما را از اين مقدار حذف نماييد");
}
const QString kPayerWhose = QStringLiteral("مشخصات پرداخت کننده حقوق");
// The family name keeps its apostrophe here, so the owner of the value is named with the stored
// value unchanged.
const QString kMaryamWhose =
    QStringLiteral("حقوق بگير مريم کاظمي'نيا (کد ملي يا شماره گذرنامه 0012345679)");
// Searched for in the written file as raw UTF-16 code units, not as text.
const QString kStamp = QStringLiteral("KCDk087lIDEuMS4zOCAtIDg5LzAzLzAzICk=");

// Salary columns in the order addSalary fills them: the i-th amount given goes to the i-th name,
// and columns past the given amounts stay Null.
const QStringList kAmounts = {"NJariHogog",
                              "JariEzafeKar",
                              "NJariSayerPardakhtiha",
                              "NTotalDaramad",
                              "NJariMoafiate91",
                              "NDaramadeMashmol",
                              "GJariHogog",
                              "MaskanMablagh",
                              "OtomobilMablagh",
                              "GTotalDaramad",
                              "GDaramadeMashmol",
                              "PJariHogog",
                              "PDaramadeMashmol",
                              "NGPTotalDaramadeMashmol",
                              "SayereMoafiatha",
                              "FinalDaramadeMashmol",
                              "JariTax",
                              "FinalTax"};

using Values = QList<QPair<QString, QVariant>>;

// Builds an INSERT with one "?" per column and binds the values in the same order; two values for
// table T give "INSERT INTO T (A,B) VALUES (?,?)". Table and column names are joined into the
// text, so only the test's own literals go there.
void insert(platform::Connection &c, const QString &table, const Values &values)
{
    QStringList names;
    QVariantList params;
    for (const auto &[name, value] : values) {
        names << name;
        params << value;
    }
    c.exec("INSERT INTO " + table + " (" + names.join(',') + ") VALUES (" +
               QStringList(names.size(), "?").join(',') + ")",
           params);
}

// MCode names the coding list, SCode the code in it and SDesc the description the writer looks up;
// list "2" resolves the Semat column, as codesMatchAsTheJoinDoes shows.
void addCoding(platform::Connection &c, const QString &list, const QString &code,
               const QString &desc)
{
    insert(c, "ZELtbCoding", {{"MCode", list}, {"SCode", code}, {"SDesc", desc}});
}

// An employee whose codes all resolve, with the given changes.
void addEmployee(platform::Connection &c, const QString &melliCode, const Values &changes = {})
{
    // Defaults chosen so the employee counts as complete; the TFN ties the employee to the default
    // payer.
    Values v = {{"TFN", kPayerTFN},      {"MelliCode", melliCode}, {"Name", "کاوه"},
                {"Family", "رستمي"},     {"EstekhdamType", "1"},   {"Semat", "1"},
                {"Sabege", "3"},         {"Madrak", "3"},          {"Rasteh", "1"},
                {"ShakhsMoafCode", "0"}, {"MelliatCode", "1"},     {"KeshvarCode", "1"},
                {"BimehType", "1"},      {"InsuNo", "7"}};
    // A change whose column is among the defaults replaces that value, so {"Semat", "50"} replaces
    // "1"; a column not among them, such as FatherName, is appended as a new column.
    for (const auto &change : changes) {
        for (auto &pair : v) {
            if (pair.first == change.first)
                pair.second = change.second;
        }
        if (std::none_of(v.begin(), v.end(),
                         [&](const auto &p) { return p.first == change.first; }))
            v << change;
    }
    insert(c, "ZELtbKarkonan", v);
}

// A salary row; amounts not given are Null.
void addSalary(platform::Connection &c, const QString &melliCode, const QStringList &amounts = {},
               const QString &tfn = kPayerTFN, const QString &month = "01")
{
    // The year is always 1389; the month defaults to "01", the month every writer test asks for.
    Values v = {{"TFN", tfn}, {"MelliCode", melliCode}, {"TaxYear", "1389"}, {"TaxMonth", month}};
    for (int i = 0; i < amounts.size(); ++i)
        v << qMakePair(kAmounts.at(i), QVariant(amounts.at(i)));
    insert(c, "ZELtbHogog", v);
}

void addPayer(platform::Connection &c, const QString &tfn = kPayerTFN)
{
    // Values with surrounding blanks, an apostrophe and a CRLF inside the address go into the
    // fixture, and the data file then fixes byte for byte how each is written.
    insert(c, "ZELtbKarfarma",
           {{"TFN", tfn},
            {"CodeShobe", "123"},
            {"MMoadiType", "1"},
            {"SMoadiType", "2"},
            {"Name", "علي"},
            {"Family", "شرکت پارس'ي کيان"},
            {"ShobeName", "مرکزي"},
            {"Tin", "411111111111"},
            {"PostCode", "1234567890"},
            {"TelNo", " 021-88888888 "},
            {"Address", "تهران،\r\nخيابان وليعصر"},
            {"MelliCode1", "0012345679"},
            {"EmzaName1", "رضا"},
            {"EmzaFamily1", "کريمي"},
            {"EmzaSemat1", "  مدير عامل  "},
            {"CodeHozeh", "123456"},
            {"EdareName", "اداره"}});
}

// The fixture of data/WH138901.TXT (see make_expected_hogog.py).
void addFixture()
{
    // Each helper opens its own connection, so rows added here are visible to the writer's later
    // connection.
    platform::Connection c(core::gConnStr);
    addPayer(c);
    // Coding rows for the codes the first employee is changed to below, so that employee still
    // resolves.
    addCoding(c, "2", "50", "کارشناس ارشد امور مالي و امور کل");
    addCoding(c, "16", "5", "بيمه تکميلي دانا پارسيان");
    addEmployee(c, "0012345679",
                {{"Name", "مريم"},
                 {"Family", "کاظمي'نيا"},
                 {"FatherName", "حسن"},
                 {"PostCode", "1111111111"},
                 {"Semat", "50"},
                 {"Sabege", "5"},
                 {"Madrak", "5"},
                 {"KeshvarCode", "4"},
                 {"InsuNo", "123456"}});
    // The second employee has a passport-style code and an empty insurance number, and stays
    // complete.
    addEmployee(c, "P1234567",
                {{"Name", "احمد"},
                 {"Family", "شاه"},
                 {"EstekhdamType", "3"},
                 {"Sabege", "12"},
                 {"Madrak", "2"},
                 {"Rasteh", "4"},
                 {"MelliatCode", "2"},
                 {"KeshvarCode", "4"},
                 {"BimehType", "5"},
                 {"InsuNo", ""}});
    // The first amount keeps a leading blank on purpose; its written form is fixed by the data
    // file.
    addSalary(c, "0012345679",
              {" 2500000", "0", "1500000", "4000000", "0", "4000000", "300000", "0", "0", "300000",
               "300000", "200000", "0", "4500000", "0", "4500000", "120000", "120000"});
    // The last six amounts Null.
    addSalary(c, "P1234567",
              {"1000000", "0", "0", "1000000", "0", "1000000", "0", "0", "0", "0", "0", "0"});
    // Not in the file: a row without an employee record, another payer's row,
    // another month's row.
    addSalary(c, "0099999999", {"1"});
    addSalary(c, "0012345679", {"9"}, "999999999999");
    addSalary(c, "0012345679", {"9"}, kPayerTFN, "02");
}

// A month of n complete employees.
void addEmployees(int n)
{
    // All rows go in under one transaction, committed once at the end, so a few hundred employees
    // insert quickly.
    platform::Connection c(core::gConnStr);
    platform::Transaction tx(c);
    addPayer(c);
    for (int i = 0; i < n; ++i) {
        // Codes are zero-padded to ten digits: i = 0 gives "0000000001".
        const QString code = QString("%1").arg(i + 1, 10, 10, QLatin1Char('0'));
        addEmployee(c, code);
        // All 18 amounts of employee i equal 1000000 + i, so each employee's line differs.
        addSalary(c, code, QStringList(18, QString::number(1000000 + i)));
    }
    tx.commit();
}

// A device that takes a number of bytes, then refuses every write.
class FailingDevice : public QBuffer
{
public:
    // room is the number of bytes the device still accepts in total.
    explicit FailingDevice(qint64 room) : m_room(room) {}

protected:
    qint64 writeData(const char *data, qint64 len) override
    {
        // A write that does not fit whole is refused entirely, with no partial bytes: with room
        // 10, a write of 8 succeeds and leaves 2, and a following write of 5 returns -1.
        if (m_room < len)
            return -1;
        m_room -= len;
        return QBuffer::writeData(data, len);
    }

private:
    qint64 m_room;
};

} // namespace

class TestHogogFile : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test, so a value left in a global by another test cannot leak in.
    void init()
    {
        core::gVersion = core::kVersionText;
        core::gTFN = "999999999999"; // left by a file reader: never used
    }
    void linesToADevice();
    void writesTheMonthsFile();
    void progressEveryTwentyLines_data();
    void progressEveryTwentyLines();
    void secondRunReplacesTheFile();
    void refusals_data();
    void refusals();
    void eachUnresolvedCodeRefuses_data();
    void eachUnresolvedCodeRefuses();
    void codesMatchAsTheJoinDoes_data();
    void codesMatchAsTheJoinDoes();
    void refusalKeepsTheEarlierFile();
    void badYearOrMonthReachesNoPath();
    void folderFailureIsShownWithItsPath();
    void writeFailureKeepsTheEarlierFile();
    void failingDeviceStopsTheLines();
    void commaInAValueIsRefused_data();
    void commaInAValueIsRefused();

private:
    // The month's file sits under ERSAL/<year><month>/ with the name WH<year><month>.TXT, here for
    // 1389 month 01.
    static QString whPath(const TestEnv &env)
    {
        return env.folder() + "/ERSAL/138901/WH138901.TXT";
    }
    // Writes month 01 of 1389 into the test's folder; the lambda records each progress count only
    // when a list is given.
    static HogogFileResult writeMonth(const TestEnv &env, QString &message,
                                      QList<qint64> *progress = nullptr)
    {
        return WriteHogogFile(core::gConnStr, "1389", "01", env.folder(), message, nullptr,
                              [progress](qint64 n) {
                                  if (progress)
                                      *progress << n;
                              });
    }
};

// Writes the header and employee lines straight into an in-memory buffer, with no folder, file or
// message box. The header is built from the only payer row.
void TestHogogFile::linesToADevice()
{
    TestEnv env;
    addFixture();
    platform::Connection c(core::gConnStr);
    const platform::Rows payers = c.select("SELECT * FROM ZELtbKarfarma");
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    SubmissionLineWriter lines(&buffer);
    const qint64 n =
        writeHogogLines(lines, c, hogogHeaderFields(payers.first(), "1389", "01", core::gVersion),
                        kPayerTFN, "1389", "01");
    // Two lines are counted: the two fixture employees of this payer and month that have a record.
    QCOMPARE(n, 2);
    QVERIFY(lines.ok());
    // The whole buffer must match the data file, including its leading two-byte mark.
    QCOMPARE(buffer.data(), readFile(QFINDTESTDATA("data/WH138901.TXT")));
}

void TestHogogFile::writesTheMonthsFile()
{
    TestEnv env;
    Seams seams;
    addFixture();
    // The message starts as the first line of the success text. The writer builds the box text on
    // from it, and afterwards message equals that box text.
    QString message = "  فايل متني خلاصه ليست با موفقيت ايجاد گرديد ";
    const HogogFileResult r = writeMonth(env, message);
    QCOMPARE(r.status, HogogFileResult::Written);
    QCOMPARE(r.count, 2);
    const QByteArray bytes = readFile(whPath(env));
    QCOMPARE(bytes, readFile(QFINDTESTDATA("data/WH138901.TXT")));
    // The stamp as the tax office reads it, and a 3-digit branch code whole.
    QVERIFY(QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData() + 2),
                               (bytes.size() - 2) / 2)
                .startsWith("123456789012,123,1389,01,"));
    QVERIFY(bytes.contains(
        QByteArray(reinterpret_cast<const char *>(kStamp.utf16()), kStamp.size() * 2)));
    QCOMPARE(seams.boxes.size(), 1);
    // The success text ends with the count the writer reports, 2 for this fixture.
    QCOMPARE(seams.boxes[0].text, kSuccess45.chopped(2) + "2");
    QCOMPARE(seams.boxes[0].title, kNoticeTitle);
    QCOMPARE(seams.boxes[0].style, 0x90040);
    QCOMPARE(message, seams.boxes[0].text);
    // Only the month's file is left in its folder, with no other file beside it.
    QCOMPARE(entries(env.folder() + "/ERSAL/138901"), QStringList{"WH138901.TXT"});
}

void TestHogogFile::progressEveryTwentyLines_data()
{
    QTest::addColumn<int>("employees");
    QTest::addColumn<QList<qint64>>("progress");
    // Progress comes every 20 lines and once more at the end. So 45 gives 20, 40, 45; 40 gives 20,
    // 40, 40, because the final report repeats even on a multiple of 20; 1 gives just 1.
    QTest::addRow("45") << 45 << QList<qint64>{20, 40, 45};
    QTest::addRow("40") << 40 << QList<qint64>{20, 40, 40};
    QTest::addRow("1") << 1 << QList<qint64>{1};
}

void TestHogogFile::progressEveryTwentyLines()
{
    QFETCH(int, employees);
    QFETCH(QList<qint64>, progress);
    TestEnv env;
    Seams seams;
    addEmployees(employees);
    QString message = "  فايل متني خلاصه ليست با موفقيت ايجاد گرديد ";
    QList<qint64> seen;
    const HogogFileResult r = writeMonth(env, message, &seen);
    QCOMPARE(r.status, HogogFileResult::Written);
    QCOMPARE(r.count, employees);
    QCOMPARE(seen, progress);
    QCOMPARE(seams.lastText(), kSuccess45.chopped(2) + QString::number(employees));
    const QByteArray bytes = readFile(whPath(env));
    // One UTF-16 CRLF per line, the header plus one per employee, and the file also ends in one.
    QCOMPARE(bytes.count(QByteArray("\r\0\n\0", 4)), employees + 1);
    QVERIFY(bytes.endsWith(QByteArray("\r\0\n\0", 4)));
    // The count goes in brackets after the waiting text.
    QCOMPARE(hogogProgressText(45), kWaiting + "( تعداد = 45)");
}

void TestHogogFile::secondRunReplacesTheFile()
{
    TestEnv env;
    Seams seams;
    addFixture();
    // An existing file of other bytes must be replaced whole, not appended to.
    QVERIFY(QDir(env.folder()).mkpath("ERSAL/138901"));
    writeBytes(whPath(env), "an earlier file");
    QString message;
    QCOMPARE(writeMonth(env, message).status, HogogFileResult::Written);
    QCOMPARE(readFile(whPath(env)), readFile(QFINDTESTDATA("data/WH138901.TXT")));
}

void TestHogogFile::refusals_data()
{
    // The fixture number chooses in refusals which rows go in before the writer runs.
    QTest::addColumn<int>("fixture");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("style");
    QTest::addRow("no payer") << 0 << int(HogogFileResult::NoPayer) << kNoPayer << 0x90010;
    QTest::addRow("two payers") << 1 << int(HogogFileResult::ManyPayers) << kManyPayers << 0x90010;
    QTest::addRow("no salary rows")
        << 2 << int(HogogFileResult::NoRows) << kNoRowsFarvardin << 0x90010;
    QTest::addRow("rows without employees")
        << 3 << int(HogogFileResult::NoRows) << kNoRowsFarvardin << 0x90010;
    QTest::addRow("none complete")
        << 4 << int(HogogFileResult::NoRows) << kNoRowsFarvardin << 0x90010;
    // One of two employees is complete, so the refusal uses the incomplete text with 2 rows and 1
    // complete.
    QTest::addRow("one of two complete")
        << 5 << int(HogogFileResult::Incomplete) << kIncomplete2of1 << 0x190010;
}

void TestHogogFile::refusals()
{
    QFETCH(int, fixture);
    QFETCH(int, status);
    QFETCH(QString, text);
    QFETCH(int, style);
    TestEnv env;
    Seams seams;
    {
        platform::Connection c(core::gConnStr);
        // Every fixture but 0 has the default payer.
        if (fixture != 0)
            addPayer(c);
        if (fixture == 1)
            addPayer(c, "223456789012");
        // A salary row of month 02 only, so month 01 has no rows.
        if (fixture == 2)
            addSalary(c, "0012345679", {"1"}, kPayerTFN, "02"); // another month only
        // A salary row with no employee record counts as no row.
        if (fixture == 3)
            addSalary(c, "0012345679", {"1"});
        if (fixture == 4 || fixture == 5) {
            // Nationality code 7 does not resolve, so this employee is not complete.
            addEmployee(c, "0012345679", {{"MelliatCode", "7"}});
            addSalary(c, "0012345679", {"1"});
        }
        if (fixture == 5) {
            addEmployee(c, "0012345680");
            addSalary(c, "0012345680", {"1"});
        }
    }
    // The message must stay as it was when the writer refuses.
    QString message = "kept";
    const HogogFileResult r = writeMonth(env, message);
    QCOMPARE(int(r.status), status);
    QCOMPARE(r.count, 0);
    QCOMPARE(seams.boxes.size(), 1);
    QCOMPARE(seams.boxes[0].text, text);
    QCOMPARE(seams.boxes[0].title, kWarningTitle);
    QCOMPARE(seams.boxes[0].style, style);
    QCOMPARE(message, QString("kept"));
    // Every refusal happens before any folder is made.
    QVERIFY(!QFileInfo::exists(env.folder() + "/ERSAL"));
}

void TestHogogFile::eachUnresolvedCodeRefuses_data()
{
    QTest::addColumn<QString>("column");
    // Each of these eight code columns is tried alone; 99 resolves in none, so one of the two
    // employees is always incomplete.
    for (const char *column : {"Semat", "KeshvarCode", "BimehType", "Madrak", "Rasteh",
                               "ShakhsMoafCode", "EstekhdamType", "MelliatCode"})
        QTest::addRow("%s", column) << QString(column);
}

void TestHogogFile::eachUnresolvedCodeRefuses()
{
    QFETCH(QString, column);
    TestEnv env;
    Seams seams;
    {
        platform::Connection c(core::gConnStr);
        addPayer(c);
        addEmployee(c, "0012345679", {{column, "99"}});
        addSalary(c, "0012345679", {"1"});
        addEmployee(c, "0012345680");
        addSalary(c, "0012345680", {"1"});
    }
    QString message;
    QCOMPARE(writeMonth(env, message).status, HogogFileResult::Incomplete);
    QCOMPARE(seams.lastText(), kIncomplete2of1);
    QVERIFY(!QFileInfo::exists(env.folder() + "/ERSAL"));
}

void TestHogogFile::codesMatchAsTheJoinDoes_data()
{
    QTest::addColumn<QString>("listCode");
    QTest::addColumn<QString>("employeeCode");
    QTest::addColumn<bool>("resolves");
    // Latin letters match in either case. The Persian letter, a trailing blank, a leading zero and
    // the two yeh forms each need an exact match to resolve.
    QTest::addRow("letters in the other case") << "a1"
                                               << "A1" << true;
    QTest::addRow("Persian letter") << "ب"
                                    << "ب" << true;
    QTest::addRow("trailing blank") << "71"
                                    << "71 " << false;
    QTest::addRow("leading zero") << "71"
                                  << "071" << false;
    QTest::addRow("Persian yeh for Arabic yeh") << "ي"
                                                << "ی" << false;
}

// The writer looks the codes up itself: it must find the rows and the
// descriptions the statement with the lookups joined in finds.
void TestHogogFile::codesMatchAsTheJoinDoes()
{
    QFETCH(QString, listCode);
    QFETCH(QString, employeeCode);
    QFETCH(bool, resolves);
    TestEnv env;
    platform::Connection c(core::gConnStr);
    addPayer(c);
    addCoding(c, "2", listCode, "سمت آزمايشي");
    addEmployee(c, "0012345679", {{"Semat", employeeCode}});
    addSalary(c, "0012345679", {"1"});

    // The joined statement takes the TFN, the year and the month, in that order.
    const platform::Rows joined = c.select(hogogRowsStatement(), {kPayerTFN, "1389", "01"});
    QCOMPARE(joined.size(), resolves ? 1 : 0);
    // withEmployee counts a row that has an employee record whether or not its codes resolve;
    // complete counts only rows whose codes all resolve.
    const HogogRowCounts counts = countHogogRows(c, kPayerTFN, "1389", "01");
    QCOMPARE(counts.withEmployee, 1);
    QCOMPARE(counts.complete, resolves ? 1 : 0);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    SubmissionLineWriter lines(&buffer);
    const platform::Rows payers = c.select("SELECT * FROM ZELtbKarfarma");
    // The writer's own lookups must give the same count as the joined statement: one line or none.
    QCOMPARE(writeHogogLines(lines, c,
                             hogogHeaderFields(payers.first(), "1389", "01", core::gVersion),
                             kPayerTFN, "1389", "01"),
             resolves ? 1 : 0);
    const QByteArray bytes = buffer.data();
    const QStringList written =
        QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData() + 2),
                           (bytes.size() - 2) / 2)
            .split("\r\n", Qt::SkipEmptyParts);
    // The header line is always written; the employee line only when the code resolves.
    QCOMPARE(written.size(), resolves ? 2 : 1);
    if (resolves) {
        QVariantList columns;
        // The first kHogogColumnCount values of the joined row, formatted by hogogEmployeeFields,
        // must equal the employee line as written, and the looked-up description must sit in
        // kColSematDesc.
        for (int i = 0; i < kHogogColumnCount; ++i)
            columns << joined.first().value(i);
        QCOMPARE(written.at(1), hogogEmployeeFields(columns).join(kSeparator));
        QCOMPARE(hogogEmployeeFields(columns).at(kColSematDesc), QString("سمت آزمايشي"));
    }
}

void TestHogogFile::refusalKeepsTheEarlierFile()
{
    TestEnv env;
    Seams seams;
    {
        platform::Connection c(core::gConnStr);
        addPayer(c);
    }
    QVERIFY(QDir(env.folder()).mkpath("ERSAL/138901"));
    writeBytes(whPath(env), "earlier");
    QString message;
    // A payer with no salary rows is refused as NoRows, and the refusal leaves the earlier file
    // and folder untouched.
    QCOMPARE(writeMonth(env, message).status, HogogFileResult::NoRows);
    QCOMPARE(readFile(whPath(env)), QByteArray("earlier"));
    QCOMPARE(entries(env.folder() + "/ERSAL/138901"), QStringList{"WH138901.TXT"});
}

void TestHogogFile::badYearOrMonthReachesNoPath()
{
    TestEnv env;
    Seams seams;
    addFixture();
    QString message = "kept";
    // A year holding an apostrophe is refused before any path is built: the status is Failed, the
    // box shows badYearMonthText and no folder is made.
    const HogogFileResult r = WriteHogogFile(core::gConnStr, "13'9", "01", env.folder(), message);
    QCOMPARE(r.status, HogogFileResult::Failed);
    QCOMPARE(seams.boxes.size(), 1);
    QCOMPARE(seams.boxes[0].text, badYearMonthText("13'9", "01"));
    QVERIFY(!QFileInfo::exists(env.folder() + "/ERSAL"));
    QCOMPARE(message, QString("kept"));
}

void TestHogogFile::folderFailureIsShownWithItsPath()
{
    TestEnv env;
    Seams seams;
    addFixture();
    // A file named ERSAL stands where the folder must go, so creating the month's folder fails.
    writeBytes(env.folder() + "/ERSAL", "a file where the folder goes");
    QString message = "kept";
    QCOMPARE(writeMonth(env, message).status, HogogFileResult::Failed);
    QCOMPARE(seams.boxes.size(), 1);
    const QString shown = QDir::toNativeSeparators(env.folder() + "/ERSAL");
    QVERIFY2(seams.boxes[0].text.contains(shown), qPrintable(seams.boxes[0].text));
    // The box shows the native path and no other Latin text.
    QVERIFY(!hasLatinBesides(seams.boxes[0].text, shown));
    QCOMPARE(message, QString("kept"));
    // The file standing in the folder's place keeps its bytes.
    QCOMPARE(readFile(env.folder() + "/ERSAL"), QByteArray("a file where the folder goes"));
}

void TestHogogFile::writeFailureKeepsTheEarlierFile()
{
    TestEnv env;
    Seams seams;
    addEmployees(300); // about 60 kB: written in several blocks
    QVERIFY(QDir(env.folder()).mkpath("ERSAL/138901"));
    writeBytes(whPath(env), "earlier");
    platform::closeKeptConnection();
    QString message = "kept";
    HogogFileResult r;
    {
        // The limit applies only inside this block and ends when it is destroyed.
        const FileSizeLimit limit(20000); // the first lines fit, the rest do not
        r = writeMonth(env, message);
    }
    QCOMPARE(r.status, HogogFileResult::Failed);
    QCOMPARE(seams.boxes.size(), 1);
    const QString shown = QDir::toNativeSeparators(whPath(env));
    QVERIFY2(seams.boxes[0].text.contains(shown), qPrintable(seams.boxes[0].text));
    QVERIFY(!hasLatinBesides(seams.boxes[0].text, shown));
    QCOMPARE(message, QString("kept"));
    // After the failed write the earlier file still holds its bytes, and no other file is left
    // beside it.
    QCOMPARE(readFile(whPath(env)), QByteArray("earlier"));
    QCOMPARE(entries(env.folder() + "/ERSAL/138901"), QStringList{"WH138901.TXT"});
}

void TestHogogFile::failingDeviceStopsTheLines()
{
    TestEnv env;
    addFixture();
    const QByteArray expected = readFile(QFINDTESTDATA("data/WH138901.TXT"));
    // The index of the first UTF-16 CRLF after the two-byte mark, plus its 4 bytes, gives the
    // length of the mark and header line together.
    const qsizetype firstLines = expected.indexOf(QByteArray("\r\0\n\0", 4), 2) + 4;
    FailingDevice device(firstLines + 10); // the header fits, the first employee does not
    device.open(QIODevice::WriteOnly);
    SubmissionLineWriter lines(&device);
    platform::Connection c(core::gConnStr);
    const platform::Rows payers = c.select("SELECT * FROM ZELtbKarfarma");
    const qint64 n =
        writeHogogLines(lines, c, hogogHeaderFields(payers.first(), "1389", "01", core::gVersion),
                        kPayerTFN, "1389", "01");
    // No employee line was counted, and the writer's state records the failure with a message.
    QCOMPARE(n, 0);
    QVERIFY(!lines.ok());
    QVERIFY(!lines.errorString().isEmpty());
    // The device holds exactly the mark and header; the refused employee line left nothing behind.
    QCOMPARE(device.data(), expected.left(firstLines));
}

void TestHogogFile::commaInAValueIsRefused_data()
{
    QTest::addColumn<QString>("change"); // a statement taking the value
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("refusal"); // empty: the comma is cut off, the file is written
    // The three employee-based rows change only the first fixture employee.
    const QString maryam = QStringLiteral(" WHERE MelliCode = '0012345679'");
    // Each row gives a statement that stores a comma in one field, the value, and the expected
    // refusal text.
    QTest::addRow("family name")
        << "UPDATE ZELtbKarkonan SET Family = ?" + maryam << QStringLiteral("کاظمي,نيا")
        << commaRefusal(QStringLiteral("نام خانوادگي"),
                        QStringLiteral("حقوق بگير مريم کاظمي,نيا (کد ملي يا شماره گذرنامه "
                                       "0012345679)"));
    QTest::addRow("insurance number") << "UPDATE ZELtbKarkonan SET InsuNo = ?" + maryam << "123,456"
                                      << commaRefusal(QStringLiteral("شماره بيمه"), kMaryamWhose);
    QTest::addRow("amount") << "UPDATE ZELtbHogog SET NJariHogog = ?" + maryam + " AND TFN = '" +
                                   kPayerTFN + "' AND TaxMonth = '01'"
                            << "2,500,000"
                            << commaRefusal(QStringLiteral("حقوق و مزاياي مستمر نقدي ماه جاري"),
                                            kMaryamWhose);
    QTest::addRow("position description")
        << "UPDATE ZELtbCoding SET SDesc = ? WHERE MCode = '2' AND SCode = '50'"
        << QStringLiteral("کارشناس ارشد, امور مالي")
        << commaRefusal(QStringLiteral("سمت يا شغل"), kMaryamWhose);
    QTest::addRow("payer's address")
        << "UPDATE ZELtbKarfarma SET Address = ?" << QStringLiteral("تهران, خيابان وليعصر")
        << commaRefusal(QStringLiteral("نشاني"), kPayerWhose);
    QTest::addRow("payer's branch name")
        << "UPDATE ZELtbKarfarma SET ShobeName = ?" << QStringLiteral("مرکزي, شماره 2")
        << commaRefusal(QStringLiteral("نام شعبه"), kPayerWhose);
    // Thirty copies of one letter put the comma past the field's written width, so it is cut off
    // and the file is still written.
    QTest::addRow("comma past the width")
        << "UPDATE ZELtbCoding SET SDesc = ? WHERE MCode = '2' AND SCode = '50'"
        << QString(30, QChar(0x0645)) + QStringLiteral(", x") << QString();
}

// The file has no quoting: a stored value with a comma would give its line one
// field too many. Nothing is written, the earlier file stays.
void TestHogogFile::commaInAValueIsRefused()
{
    QFETCH(QString, change);
    QFETCH(QString, value);
    QFETCH(QString, refusal);
    TestEnv env;
    Seams seams;
    addFixture();
    {
        platform::Connection c(core::gConnStr);
        // The statement must change at least one row, or the case would test nothing.
        QVERIFY(c.exec(change, {value}) > 0);
    }
    QVERIFY(QDir(env.folder()).mkpath("ERSAL/138901"));
    writeBytes(whPath(env), "earlier");
    QString message = "kept";
    const HogogFileResult r = writeMonth(env, message);
    if (refusal.isEmpty()) {
        QCOMPARE(r.status, HogogFileResult::Written);
        return;
    }
    QCOMPARE(r.status, HogogFileResult::SeparatorInValue);
    QCOMPARE(seams.boxes.size(), 1);
    QCOMPARE(seams.boxes[0].text, refusal);
    QCOMPARE(seams.boxes[0].title, kWarningTitle);
    QCOMPARE(seams.boxes[0].style, 0x90010);
    QCOMPARE(message, QString("kept"));
    QCOMPARE(readFile(whPath(env)), QByteArray("earlier"));
    // The refusal makes no other folder under ERSAL.
    QCOMPARE(entries(env.folder() + "/ERSAL"), QStringList{"138901"});
    QCOMPARE(entries(env.folder() + "/ERSAL/138901"), QStringList{"WH138901.TXT"});
}

QTEST_GUILESS_MAIN(TestHogogFile)
#include "tst_hogogfile.moc"
