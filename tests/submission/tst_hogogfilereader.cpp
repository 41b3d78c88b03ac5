/*
 * Tests reading a month's salary list file back. HogogFileReader reads a file, either written by
 * WriteHogogFile from addMonth's rows or built from header() and fieldsLine. It looks codes up in
 * the database given to its constructor and fills contents() with the shown header values, the
 * payer fields, one grid row per employee line, the version stamp and counts. Error cases check
 * errorNumber, the layout of errorText, that contents stay empty and that the file's bytes do not
 * change. init sets core::gVersion, core::gTFN and core::gCodeShobe before each test, so tests can
 * check that a reading leaves them as they were.
 */
#include "BidiText.h"
#include "HogogFile.h"
#include "HogogFileReader.h"

#include "Base64.h"
#include "CoreTexts.h"
#include "Db.h"
#include "ReaderTestFiles.h"
#include "State.h"
#include "SubmissionTestFiles.h"
#include "TestSupport.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace submission;
using namespace submissiontest;
using namespace readertest;

namespace {

// The texts as the user must see them.
const QString kValid = QStringLiteral("کد ملي معتبر");
const QString kInvalid = QStringLiteral("کد ملي نامعتبر");
const QString kPassport = QStringLiteral("شماره گذرنامه");
const QString kFallback =
    QStringLiteral(" -  نسخه اول پايلوت يا ايجاد فايل متني توسط پرداخت کننده حقوق");
const QString kBadCode = QStringLiteral("کد نامعتبر");
const QString kErr53 = QStringLiteral(
    "فايل مورد نظر يافت نشد.از وجود فايل ليست حقوق در مسير انتخاب شده اطمينان حاصل نموده و سپس "
    "مجددا عمليات را اجرا نماييد");
const QString kErr62 = QStringLiteral("ساختار فايل متني ليست حقوق صحيح نميباشد");
const QString kErr75 = QStringLiteral("فايل مورد نظر يافت نشد");
const QString kErr76 =
    QStringLiteral("علت يافت نشدن فايل ميتواند استفاده از نامهاي فارسي جهت نامگذاري فولدر حاوي "
                   "فايل هاي ليست حقوق و خلاصه ليست باشد");

const QString kPayerTFN = QStringLiteral("123456789012");
const QString kOtherTFN = QStringLiteral("999999999999");

// keys() and values() of a QVariantMap come in the same key order, so each value binds to its own
// column.
void insert(platform::Connection &c, const QString &table, const QVariantMap &values)
{
    c.exec("INSERT INTO " + table + " (" + values.keys().join(',') + ") VALUES (" +
               QStringList(values.size(), "?").join(',') + ")",
           values.values());
}

// A payer, and three employees of month 01 of 1389 whose codes all resolve: a
// valid national code, an invalid one and a foreigner's passport number.
void addMonth()
{
    // The payer has two signers, so all 17 payer fields hold values.
    platform::Connection c(core::gConnStr);
    insert(c, "ZELtbKarfarma",
           {{"TFN", kPayerTFN},
            {"CodeShobe", "12345"},
            {"MMoadiType", "1"},
            {"SMoadiType", "2"},
            {"Name", "علي"},
            {"Family", "پارس'ي کيان"},
            {"ShobeName", "مرکزي"},
            {"Tin", "411111111111"},
            {"PostCode", "1234567890"},
            {"TelNo", " 021-888 "},
            {"Address", "تهران"},
            {"MelliCode1", "0012345679"},
            {"EmzaName1", "رضا"},
            {"EmzaFamily1", "کريمي"},
            {"EmzaSemat1", " مدير "},
            {"MelliCode2", "0000000000"},
            {"EmzaName2", "سارا"},
            {"EmzaFamily2", "نيک"},
            {"EmzaSemat2", "معاون"}});
    // Only the fields that differ between the three employees are listed here; the loop adds the
    // rest.
    const QList<QVariantMap> employees = {
        {{"MelliCode", "0012345679"}, {"MelliatCode", "1"}, {"Madrak", "5"}, {"Rasteh", "4"}},
        {{"MelliCode", "0012345678"}, {"MelliatCode", "1"}, {"Madrak", "2"}, {"Rasteh", "1"}},
        {{"MelliCode", "P1234567"}, {"MelliatCode", "2"}, {"Madrak", "3"}, {"Rasteh", "0"}},
    };
    int i = 0;
    // e is a copy, so adding the common fields does not change the list.
    for (QVariantMap e : employees) {
        ++i;
        // None of these keys is among the per-employee ones, so none of those values is
        // overwritten.
        e.insert({{"TFN", kPayerTFN},
                  {"Name", "کاوه" + QString::number(i)},
                  {"Family", "رستمي"},
                  {"FatherName", "حسن"},
                  {"EstekhdamType", "1"},
                  {"PostCode", "1111111111"},
                  {"Semat", "1"},
                  {"Sabege", "3"},
                  {"ShakhsMoafCode", "0"},
                  {"KeshvarCode", "1"},
                  {"BimehType", "1"},
                  {"InsuNo", "7"}});
        insert(c, "ZELtbKarkonan", e);
        QVariantMap salary = {{"TFN", kPayerTFN},
                              {"MelliCode", e.value("MelliCode")},
                              {"TaxYear", "1389"},
                              {"TaxMonth", "01"}};
        // Every amount its own value: field n holds n * 1000 + i.
        for (int n = 17; n <= 34; ++n)
            salary.insert(hogogColumns().at(n).field, QString::number(n * 1000 + i));
        insert(c, "ZELtbHogog", salary);
    }
}

// The path is returned even when writing fails; the warning then shows the last box text.
QString writeMonthFile(const TestEnv &env)
{
    Seams seams;
    QString message;
    const HogogFileResult r = WriteHogogFile(core::gConnStr, "1389", "01", env.folder(), message);
    if (r.status != HogogFileResult::Written)
        qWarning() << "not written:" << seams.lastText();
    return env.folder() + "/ERSAL/138901/WH138901.TXT";
}

// A header of 22 fields with the stamp of the version text.
QString header(const QString &tfn = kPayerTFN, int fields = 22)
{
    // Six fields, then h7 to h21 make 21, then the encoded version text is field 22; fields = 21
    // drops the stamp.
    QStringList f = {tfn, "77", "1390", "02", "1", "2"};
    for (int n = 7; n <= 21; ++n)
        f << QString("h%1").arg(n);
    f << core::Base64Encode(core::kVersionText);
    return f.mid(0, fields).join(',');
}

QMap<int, QString> iranian()
{
    // fieldsLine values: field 1 the national code and field 12 the nationality code 1.
    return {{1, "0012345679"}, {12, "1"}};
}

} // namespace

class TestHogogFileReader : public QObject
{
    Q_OBJECT

private slots:
    // gTFN and gCodeShobe differ from the file's payer, so a test can tell whether reading changed
    // them.
    void init()
    {
        core::gVersion = core::kVersionText;
        core::gTFN = kOtherTFN;
        core::gCodeShobe = "1";
    }
    void writtenFileReadsBack();
    void readingAnotherPayersFileKeepsTheCurrentPayer();
    void shortEmployeeLineKeepsTheStamp();
    void stamp_data();
    void stamp();
    void shortHeaderKeepsEarlierShownValues();
    void nationality_data();
    void nationality();
    void incomeSum_data();
    void incomeSum();
    void surplusFieldsAreIgnored();
    void emptyLineEndsTheReading();
    void errors_data();
    void errors();
    void hostileFiles_data();
    void hostileFiles();
    void tooBigFile();
    void wrongFileNames_data();
    void wrongFileNames();
    void modelShowsAmountsFormatted();
    void databaseFailureIsShown();
};

void TestHogogFileReader::writtenFileReadsBack()
{
    TestEnv env;
    addMonth();
    const QString path = writeMonthFile(env);
    const QByteArray before = readFile(path);
    QVERIFY(!before.isEmpty());
    const QDateTime modified = QFileInfo(path).lastModified();

    HogogFileReader reader(core::gConnStr);
    QList<int> progress;
    reader.setProgress([&progress](int n) { progress << n; });
    QVERIFY2(reader.readFile(path), qPrintable(reader.errorText()));
    const HogogFileContents &c = reader.contents();

    QCOMPARE(c.shown.tfn, kPayerTFN);
    QCOMPARE(c.shown.codeShobe, "12345");
    QCOMPARE(c.shown.taxYear, "1389");
    QCOMPARE(c.shown.taxMonth, "01");
    // The decoded stamp is padded with blanks to 75 characters.
    QCOMPARE(c.versionStamp, core::kVersionText.leftJustified(75));
    // Four lines read, the header and three employees, with progress reported after each; the
    // progress text for 4 shows 3, the employees only.
    QCOMPARE(c.linesRead, 4);
    QCOMPARE(progress, QList<int>({1, 2, 3, 4}));
    QCOMPARE(hogogReadingProgressText(progress.last()),
             "در حال خواندن و کنترل صحت اطلاعات فايل متني ، لطفا منتظر بمانيد ...  ( تعداد = 3)");

    // The two type codes become descriptions from lists 5 and 6, and the blanks around the phone
    // number and the first signer's post are trimmed.
    QCOMPARE(c.karfarma,
             QStringList({coding("5", "1"), coding("6", "2"), "علي", "پارس'ي کيان", "مرکزي",
                          "411111111111", "1234567890", "021-888", "تهران", "0012345679", "رضا",
                          "کريمي", "مدير", "0000000000", "سارا", "نيک", "معاون"}));
    QCOMPARE(c.karfarma.size(), 17);

    QCOMPARE(c.hogog.size(), 3);
    const QStringList states = {kValid, kInvalid, kPassport};
    const QStringList codes = {"0012345679", "0012345678", "P1234567"};
    const QStringList madrak = {"5", "2", "3"}, rasteh = {"4", "1", "0"};
    for (int i = 0; i < 3; ++i) {
        const QStringList &row = c.hogog.at(i);
        QCOMPARE(row.size(), kHogogGridColumns);
        // Column 0 holds the check of the national code: valid, invalid, or a passport number for
        // the foreigner.
        QCOMPARE(row.at(0), states.at(i));
        QCOMPARE(row.at(1), codes.at(i));
        QCOMPARE(row.at(2), "کاوه" + QString::number(i + 1));
        QCOMPARE(row.at(3), "رستمي");
        QCOMPARE(row.at(4), "حسن");
        QCOMPARE(row.at(5), coding("15", "1"));
        QCOMPARE(row.at(6), "1111111111");
        QCOMPARE(row.at(7), coding("2", "1"));
        QCOMPARE(row.at(8), "3");
        QCOMPARE(row.at(9), coding("1", madrak.at(i)));
        QCOMPARE(row.at(10), coding("10", rasteh.at(i)));
        QCOMPARE(row.at(11), coding("13", "0"));
        QCOMPARE(row.at(12), coding("11", i < 2 ? "1" : "2"));
        // Column 13 is filled only for the foreigner, whose nationality is 2.
        QCOMPARE(row.at(13), i < 2 ? QString() : coding("12", "1")); // foreigners only
        QCOMPARE(row.at(14), "1");
        QCOMPARE(row.at(16), "7");
        for (int n = 17; n <= 34; ++n)
            QCOMPARE(row.at(n), QString::number(n * 1000 + i + 1));
        // Column 35 sums fields 20, 26 and 28: 20001 + 26001 + 28001 = 74003 for the first row,
        // shown after a leading blank.
        const qint64 sum = (20 + 26 + 28) * 1000 + 3 * (i + 1);
        QCOMPARE(row.at(35), " " + QString::number(sum));
    }
    // Only the second employee's code fails the check.
    QCOMPARE(c.invalidCodes, 1);
    QCOMPARE(c.monthName, coding("4", "01"));
    QCOMPARE(c.tabCaption(), "ليست حقوق-تعداد=3");
    // The file's values read as written inside the captions: each isolated by its first letter.
    const auto value = [](const QString &v) { return platform::isolateValue(v); };
    QCOMPARE(c.karfarmaCaption(),
             "اين پرداخت کننده حقوق داراي پرونده اي با کد : " + value(kPayerTFN) + " - کد شعبه " +
                 value("12345") + " در " + coding("4", "01") + " ماه سال " + value("1389") +
                 "و جزئيات ذيل ميباشد");
    QCOMPARE(c.hogogCaption(),
             "ليست حقوق الکترونيکي مربوط به پرونده اي با کد : " + value(kPayerTFN) + " - کد شعبه " +
                 value("12345") + " در " + coding("4", "01") + " ماه سال " + value("1389") +
                 "و جزئيات ذيل ميباشد (تعداد کد ملي نامعتبر : 1 ) ");
    const QString title = QString(100, QChar(u'ت'));
    // The title is cut to 88 characters before the stamp is added, so applying it again changes
    // nothing.
    QCOMPARE(c.title(title), title.left(88) + " " + core::kVersionText.leftJustified(75));
    QCOMPARE(c.title(c.title(title)), c.title(title));

    // Each description was read once, however many fields hold its code.
    // One query per coding list: 2 of the header, 5 of the employees, the months;
    // a query per field would make 2 + 3 * 5 + 1.
    QCOMPARE(reader.lookups(), 8);
    QVERIFY(reader.notes().isEmpty());
    // Nothing written.
    QCOMPARE(readFile(path), before);
    QCOMPARE(QFileInfo(path).lastModified(), modified);

    // The same file again gives the same result.
    const HogogFileContents first = c;
    QVERIFY(reader.readFile(path));
    QCOMPARE(reader.contents().hogog, first.hogog);
    QCOMPARE(reader.contents().karfarma, first.karfarma);
}

void TestHogogFileReader::readingAnotherPayersFileKeepsTheCurrentPayer()
{
    TestEnv env;
    addMonth();
    // The current payer is the one whose file is written afterwards.
    core::gTFN = kPayerTFN;
    core::gCodeShobe = "12345";
    HogogFileReader reader(core::gConnStr);
    QVERIFY(readBytes(reader, "WH139002.TXT",
                      utf16(header(kOtherTFN) + "\r\n" + fieldsLine(34, iranian()) + "\r\n")));
    QCOMPARE(reader.contents().shown.tfn, kOtherTFN);
    QCOMPARE(reader.contents().shown.codeShobe, "77");
    QCOMPARE(core::gTFN, kPayerTFN);
    QCOMPARE(core::gCodeShobe, "12345");
    // The current payer's file is written after that reading.
    const QString path = writeMonthFile(env);
    // The file written after reading another payer's file still carries the current payer's TFN
    // and branch.
    QVERIFY(QString::fromUtf16(reinterpret_cast<const char16_t *>(readFile(path).constData() + 2))
                .startsWith(kPayerTFN + ",12345,1389,01,"));
}

void TestHogogFileReader::shortEmployeeLineKeepsTheStamp()
{
    TestEnv env;
    HogogFileReader reader(core::gConnStr);
    QVERIFY(readBytes(reader, "WH139002.TXT",
                      utf16(header() + "\r\n" + fieldsLine(34, iranian()) + "\r\n" +
                            fieldsLine(25, iranian()) + "\r\n")));
    const HogogFileContents &c = reader.contents();
    QCOMPARE(c.versionStamp, core::kVersionText.leftJustified(75));
    QCOMPARE(c.hogog.size(), 2);
    const QStringList &row = c.hogog.at(1);
    QCOMPARE(row.size(), 36);
    QCOMPARE(row.at(0), kValid);
    QCOMPARE(row.at(25), "25");
    for (int n = 26; n <= 35; ++n)
        QCOMPARE(row.at(n), QString()); // missing, and the sum without field 26 and 28
    QCOMPARE(reader.notes().size(), 1);
    QVERIFY(reader.notes().first().contains("WH139002.TXT"));
    QVERIFY(reader.notes().first().contains("سطر 3"));
}

void TestHogogFileReader::stamp_data()
{
    QTest::addColumn<QString>("headerLine");
    QTest::addColumn<QString>("stamp");
    // A header of only 21 fields gives the fallback text; strings that fail to decode give the
    // decoder's messages; a blank gives 75 spaces; 90 decoded characters are cut to 75.
    QTest::addRow("decoded, padded") << header() << core::kVersionText.leftJustified(75);
    QTest::addRow("21 fields") << header(kPayerTFN, 21) << kFallback.leftJustified(75);
    QTest::addRow("not Base64")
        << header(kPayerTFN, 21) + ",abc"
        << QStringLiteral("رشته ورودي جهت رمز گشايي نامعتبر ميباشد").leftJustified(75);
    QTest::addRow("bad character")
        << header(kPayerTFN, 21) + ",ab#d"
        << QStringLiteral("رشته ورودي جهت رمز گشايي حاوي کاراکتر نامعتبر ميباشد").leftJustified(75);
    QTest::addRow("empty") << header(kPayerTFN, 21) + ", " << QString(75, ' ');
    QTest::addRow("long, cut") << header(kPayerTFN, 21) + "," + core::Base64Encode(QString(90, 'x'))
                               << QString(75, 'x');
}

void TestHogogFileReader::stamp()
{
    QFETCH(QString, headerLine);
    QFETCH(QString, stamp);
    TestEnv env;
    HogogFileReader reader(core::gConnStr);
    QVERIFY(readBytes(reader, "WH139002.TXT",
                      utf16(headerLine + "\r\n" + fieldsLine(34, iranian()) + "\r\n")));
    QCOMPARE(reader.contents().versionStamp, stamp);
}

void TestHogogFileReader::shortHeaderKeepsEarlierShownValues()
{
    TestEnv env;
    HogogFileReader reader(core::gConnStr);
    // The header has only two fields: the TFN and the trimmed branch come from the file, and the
    // year and month keep the earlier shown values.
    const ShownFileValues previous{"111111111111", "9", "1388", "12"};
    QVERIFY(readBytes(reader, "WH139002.TXT",
                      utf16("222222222222, 5 \r\n" + fieldsLine(34, iranian()) + "\r\n"),
                      previous));
    const HogogFileContents &c = reader.contents();
    QCOMPARE(c.shown.tfn, "222222222222");
    QCOMPARE(c.shown.codeShobe, "5");
    QCOMPARE(c.shown.taxYear, "1388");
    QCOMPARE(c.shown.taxMonth, "12");
    // With no payer fields in the header, all 17 stay empty.
    QCOMPARE(c.karfarma, QStringList(17, QString()));
    QCOMPARE(c.versionStamp, kFallback.leftJustified(75));
    QCOMPARE(c.hogog.size(), 1);
}

void TestHogogFileReader::nationality_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("nationality");
    QTest::addColumn<QString>("state");
    // A nationality of " 01" counts as 1; an empty one counts as a passport; when the line ends
    // before field 12, the code is checked anyway.
    QTest::addRow("1, valid") << "0012345679"
                              << "1" << kValid;
    QTest::addRow("blank 01, valid") << " 0012345679 "
                                     << " 01" << kValid;
    QTest::addRow("1, invalid") << "0012345678"
                                << "1" << kInvalid;
    QTest::addRow("1, letters") << "ABC"
                                << "1" << kInvalid;
    QTest::addRow("2, passport") << "0012345678"
                                 << "2" << kPassport;
    QTest::addRow("none, passport") << "0012345679"
                                    << "" << kPassport;
    QTest::addRow("missing, tested") << "0012345678"
                                     << "<missing>" << kInvalid;
}

void TestHogogFileReader::nationality()
{
    QFETCH(QString, code);
    QFETCH(QString, nationality);
    QFETCH(QString, state);
    TestEnv env;
    HogogFileReader reader(core::gConnStr);
    const QString line = nationality == "<missing>"
                             ? fieldsLine(11, {{1, code}})
                             : fieldsLine(34, {{1, code}, {12, nationality}});
    QVERIFY(readBytes(reader, "WH139002.TXT", utf16(header() + "\r\n" + line + "\r\n")));
    QCOMPARE(reader.contents().hogog.at(0).at(0), state);
    QCOMPARE(reader.contents().invalidCodes, state == kInvalid ? 1 : 0);
}

void TestHogogFileReader::incomeSum_data()
{
    QTest::addColumn<QStringList>("amounts"); // fields 20, 26, 28
    QTest::addColumn<QString>("sum");
    // Empty or blank amounts count as zero. A sum of zero or more gets a leading blank, a negative
    // one a minus sign. The last case sums beyond the 32-bit range.
    QTest::addRow("120") << QStringList{"100", "20", "0"} << " 120";
    QTest::addRow("zeros") << QStringList{"0", "0", "0"} << " 0";
    QTest::addRow("empty") << QStringList{"", " ", ""} << " 0";
    QTest::addRow("negative") << QStringList{"-500", "100", " 0"} << "-400";
    QTest::addRow("big") << QStringList{"900000000000", "90000000000", "9"} << " 990000000009";
}

void TestHogogFileReader::incomeSum()
{
    QFETCH(QStringList, amounts);
    QFETCH(QString, sum);
    TestEnv env;
    HogogFileReader reader(core::gConnStr);
    QMap<int, QString> v = iranian();
    v.insert(20, amounts[0]);
    v.insert(26, amounts[1]);
    v.insert(28, amounts[2]);
    QVERIFY(
        readBytes(reader, "WH139002.TXT", utf16(header() + "\r\n" + fieldsLine(34, v) + "\r\n")));
    QCOMPARE(reader.contents().hogog.at(0).at(35), sum);
}

void TestHogogFileReader::surplusFieldsAreIgnored()
{
    TestEnv env;
    HogogFileReader reader(core::gConnStr);
    // The extra header field and the six fields past 34 are skipped with one note each, and the
    // row keeps 36 columns.
    QVERIFY(readBytes(reader, "WH139002.TXT",
                      utf16(header() + ",extra\r\n" + fieldsLine(40, iranian()) + "\r\n")));
    const QStringList &row = reader.contents().hogog.at(0);
    QCOMPARE(row.size(), 36);
    QCOMPARE(row.at(34), "34");
    QCOMPARE(reader.contents().versionStamp, core::kVersionText.leftJustified(75));
    QCOMPARE(reader.notes().size(), 2);
}

void TestHogogFileReader::emptyLineEndsTheReading()
{
    TestEnv env;
    HogogFileReader reader(core::gConnStr);
    // The empty line ends the reading, so the invalid code after it is never counted.
    QVERIFY(readBytes(reader, "WH139002.TXT",
                      utf16(header() + "\r\n" + fieldsLine(34, iranian()) + "\r\n\r\n" +
                            fieldsLine(34, {{1, "0012345678"}, {12, "1"}}) + "\r\n")));
    QCOMPARE(reader.contents().hogog.size(), 1);
    QCOMPARE(reader.contents().invalidCodes, 0);
    QCOMPARE(reader.contents().tabCaption(), "ليست حقوق-تعداد=1");
}

void TestHogogFileReader::errors_data()
{
    QTest::addColumn<QString>("file"); // under the test's folder
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    // A missing file, a missing folder with a Persian name, a folder in place of the file and
    // three malformed files each give their own error number.
    QTest::addRow("missing file") << "WH138901.TXT" << QByteArray() << 53 << kErr53;
    QTest::addRow("missing folder") << "نبود/WH138901.TXT" << QByteArray() << 76 << kErr76;
    QTest::addRow("a folder") << "WH138902.TXT/" << QByteArray() << 75 << kErr75;
    QTest::addRow("empty") << "WH138903.TXT" << QByteArray("") << 62 << kErr62;
    QTest::addRow("mark alone") << "WH138904.TXT" << QByteArray("\xFF\xFE") << 62 << kErr62;
    QTest::addRow("first line empty") << "WH138905.TXT" << utf16("\r\n" + header()) << 62 << kErr62;
}

void TestHogogFileReader::errors()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(int, number);
    QFETCH(QString, text);
    TestEnv env;
    // A trailing slash asks for a folder at that path; a null byte array means no file is made; an
    // empty but not null one writes an empty file.
    QString path = env.folder() + "/" + file;
    if (path.endsWith('/')) {
        path.chop(1);
        QVERIFY(QDir().mkpath(path));
    } else if (!bytes.isNull()) {
        writeBytes(path, bytes);
    }
    HogogFileReader reader(core::gConnStr);
    QVERIFY(!reader.readFile(path));
    QCOMPARE(reader.errorNumber(), number);
    // The error text holds the message, a CR, the isolated number, then the native path between "
    // < " and " > ".
    QVERIFY2(reader.errorText().startsWith(text + "\r" + isolated(QString::number(number)) + " < "),
             qPrintable(reader.errorText()));
    QVERIFY(reader.errorText().endsWith(" > "));
    QVERIFY(reader.errorText().contains(QDir::toNativeSeparators(path)));
    QVERIFY(reader.contents().hogog.isEmpty());
    QVERIFY(reader.contents().karfarma.isEmpty());
    if (!bytes.isNull())
        QCOMPARE(readFile(path), bytes);
}

void TestHogogFileReader::hostileFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("says");
    for (const HostileFile &f : readertest::hostileFiles(header()))
        QTest::addRow("%s", f.name) << f.bytes << f.says;
}

void TestHogogFileReader::hostileFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, says);
    TestEnv env;
    const QString path = env.folder() + "/WH139002.TXT";
    writeBytes(path, bytes);
    HogogFileReader reader(core::gConnStr);
    QVERIFY(!reader.readFile(path));
    QCOMPARE(reader.errorNumber(), int(ErrBadFormat));
    QVERIFY2(reader.errorText().startsWith(isolated("321") + " < "),
             qPrintable(reader.errorText()));
    QVERIFY2(reader.errorText().contains(says), qPrintable(reader.errorText()));
    QVERIFY(reader.errorText().contains(path));
    QVERIFY(reader.contents().hogog.isEmpty());
    // A refused file keeps its bytes.
    QCOMPARE(readFile(path), bytes);
}

void TestHogogFileReader::tooBigFile()
{
    TestEnv env;
    const QString path = env.folder() + "/WH139002.TXT";
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Two bytes over the reader's limit.
        QVERIFY(f.resize(kMaxReaderFileBytes + 2)); // sparse: nothing to write
    }
    HogogFileReader reader(core::gConnStr);
    QVERIFY(!reader.readFile(path));
    QCOMPARE(reader.errorNumber(), int(ErrBadFormat));
    QVERIFY(reader.errorText().contains(QString::number(platform::kMaxSubmissionFileMegabytes) +
                                        " مگابايت"));
    QVERIFY(reader.errorText().contains(path));
}

void TestHogogFileReader::wrongFileNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("accepted");
    // The name check ignores case; the summary list file, starting WK, is refused.
    QTest::addRow("upper") << "/a/ERSAL/138901/WH138901.TXT" << true;
    QTest::addRow("lower") << "/a/ersal/138901/wh138901.txt" << true;
    QTest::addRow("summary") << "/a/ERSAL/138901/WK138901.TXT" << false;
    QTest::addRow("other") << "/a/b/list.txt" << false;
}

void TestHogogFileReader::wrongFileNames()
{
    QFETCH(QString, path);
    QFETCH(bool, accepted);
    QCOMPARE(isHogogFileName(path), accepted);
    QCOMPARE(kHogogWrongFileText,
             "فايل ليست حقوق را صحيح انتخاب ننموده ايد.لطفا فايل صحيح را انتخاب نماييد ");
}

void TestHogogFileReader::modelShowsAmountsFormatted()
{
    TestEnv env;
    HogogFileReader reader(core::gConnStr);
    QMap<int, QString> v = iranian();
    v.insert(17, "1234567");
    QVERIFY(
        readBytes(reader, "WH139002.TXT", utf16(header() + "\r\n" + fieldsLine(34, v) + "\r\n")));
    ReaderTableModel model(hogogColumns());
    // The tester checks the model's structural rules while rows are set.
    QAbstractItemModelTester tester(&model);
    model.setRows(reader.contents().hogog);
    QCOMPARE(model.columnCount(), 36);
    QCOMPARE(model.headerData(35, Qt::Horizontal).toString(), "جمع حقوق و مزاياي دريافتي");
    // Amounts from column 17 on are shown with thousands separators and blanks, and the edit role
    // keeps the raw value; the sum of fields 20, 26 and 28 is 20 + 26 + 28 = 74.
    QCOMPARE(model.index(0, 17).data().toString(), " 1,234,567 ");
    QCOMPARE(model.index(0, 17).data(Qt::EditRole).toString(), "1234567");
    QCOMPARE(model.index(0, 16).data().toString(), "16"); // no format before position 17
    QCOMPARE(model.index(0, 35).data().toString(), " 74 ");
}

void TestHogogFileReader::databaseFailureIsShown()
{
    TestEnv env;
    // A database file that does not exist, so the lookups fail.
    HogogFileReader reader(env.folder() + "/none.mdb");
    QVERIFY(!readBytes(reader, "WH139002.TXT",
                       utf16(header() + "\r\n" + fieldsLine(34, iranian()) + "\r\n")));
    QVERIFY(reader.errorNumber() != 0);
    QVERIFY2(reader.errorText().startsWith(isolated(QString::number(reader.errorNumber())) + " < "),
             qPrintable(reader.errorText()));
    QVERIFY(reader.errorText().contains("WH139002.TXT"));
    QVERIFY(reader.contents().hogog.isEmpty());
}

QTEST_GUILESS_MAIN(TestHogogFileReader)
#include "tst_hogogfilereader.moc"
