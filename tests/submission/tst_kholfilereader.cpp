/*
 * Tests the reader of the summary-list text file: each case writes or builds a file, passes it to
 * KholFileReader, and checks the parsed grid rows, the TFN, year and month shown, the caption, the
 * notes and the numbered error text. Most cases read bytes built by fieldsLine and utf16.
 * writtenFileReadsBack writes a file with WriteKholListFile from a database row and checks the
 * read returns the same values. The last two slots test file-name matching and formatCell
 * directly, without a reader.
 */
#include "BidiText.h"
#include "KholFileReader.h"
#include "KholListFile.h"

#include "Db.h"
#include "ReaderTestFiles.h"
#include "State.h"
#include "SubmissionTestFiles.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QTest>

using namespace submission;
using namespace submissiontest;
using namespace readertest;

namespace {

// Expected message for error 53, which appears before the carriage return ahead of the number;
// errors() checks only this prefix.
const QString kErr53 = QStringLiteral(
    "فايل مورد نظر يافت نشد.از وجود فايل خلاصه ليست حقوق در مسير انتخاب شده اطمينان حاصل نموده "
    "و سپس مجددا عمليات را اجرا نماييد");
const QString kErr75 = QStringLiteral("فايل مورد نظر يافت نشد");
// Payer TFN for the database row; it differs from the sentinel set in init, so a reader that
// overwrote core::gTFN would be caught.
const QString kPayerTFN = QStringLiteral("123456789012");

} // namespace

class TestKholFileReader : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every slot, so the core::gTFN check at the end of writtenFileReadsBack always
    // compares against this sentinel.
    void init() { core::gTFN = "999999999999"; }
    void writtenFileReadsBack();
    void severalLinesShowTheLast();
    void codedFields_data();
    void codedFields();
    void surplusFieldsShift();
    void emptyLineEndsTheReading();
    void errors_data();
    void errors();
    void hostileFiles_data();
    void hostileFiles();
    void fileNames_data();
    void fileNames();
    void formats_data();
    void formats();
};

void TestKholFileReader::writtenFileReadsBack()
{
    TestEnv env;
    Seams seams;
    {
        platform::Connection c(core::gConnStr);
        addSummaryRow(c, kPayerTFN, "1389", "01");
        c.exec("UPDATE ZELtbKholList SET JariSumHogog='250000000', JariSumMashmol='200000000', "
               "JariTax='15000000', RoznameDate='13890131', KarkonanNo='1200', KharejiNo='1', "
               "NahveyePardakht='2', ChequeSeriNo='987654321098765', ChequeDate='13890205', "
               "BankName='3', ShobeName=' شعبه کيش ', HesabNo='0012345678901', "
               "MablagPardakhti='15000000'");
    }
    QString message;
    // Builds the file under env.folder() from the single row added above; the path checked next is
    // where the Written result puts it.
    QCOMPARE(WriteKholListFile(core::gConnStr, kPayerTFN, "1389", "01", env.folder(), message),
             KholListResult::Written);
    const QString path = env.folder() + "/ERSAL/138901/WK138901.TXT";
    const QByteArray before = readFile(path);

    KholFileReader reader(core::gConnStr);
    // The second entry of the list, "55", is the value that appears in the caption after the
    // branch label.
    QVERIFY2(reader.readFile(path, {"", "55", "", ""}), qPrintable(reader.errorText()));
    const KholFileContents &c = reader.contents();
    QCOMPARE(c.khol.size(), 1);
    const QStringList &row = c.khol.first();
    QCOMPARE(row.size(), kKholGridColumns);
    QCOMPARE(row.at(0), "250000000");
    QCOMPARE(row.at(1), "200000000");
    QCOMPARE(row.at(2), "15000000");
    QCOMPARE(row.at(12), "13890131");
    QCOMPARE(row.at(13), "1200");
    // NahveyePardakht '2' is shown as its description from list 9, and BankName '3' (column 18) as
    // its description from list 8, not as raw codes.
    QCOMPARE(row.at(15), coding("9", "2"));
    QCOMPARE(row.at(16), "987654321098765");
    QCOMPARE(row.at(17), "13890205");
    QCOMPARE(row.at(18), coding("8", "3"));
    // The stored ' شعبه کيش ' comes back trimmed, so padding is stripped when a field is read.
    QCOMPARE(row.at(19), "شعبه کيش");
    QCOMPARE(row.at(20), "0012345678901");
    QCOMPARE(row.at(21), "15000000");
    QCOMPARE(c.shown.tfn, kPayerTFN);
    QCOMPARE(c.shown.taxYear, "1389");
    QCOMPARE(c.shown.taxMonth, "01");
    // The file's values read as written inside the caption: each isolated by its first letter.
    const auto value = [](const QString &v) { return platform::isolateValue(v); };
    QCOMPARE(c.caption(), "خلاصه ليست الکترونيکي آماده شده جهت ارسال مربوط به پرونده اي با کد : " +
                              value(kPayerTFN) + " - کد شعبه " + value("55") + " در " +
                              coding("4", "01") + " ماه سال " + value("1389") +
                              "و جزئيات ذيل ميباشد");

    // The grid's formats.
    ReaderTableModel model(kholColumns());
    model.setRows(c.khol);
    // Amount and date columns are padded with spaces and formatted, as formats() checks. Columns
    // 16 and 20 are shown raw, so the leading zeros of 0012345678901 survive.
    QCOMPARE(model.index(0, 0).data().toString(), " 250,000,000 ");
    QCOMPARE(model.index(0, 12).data().toString(), " 1389/01/31 ");
    QCOMPARE(model.index(0, 13).data().toString(), " 1,200 ");
    QCOMPARE(model.index(0, 16).data().toString(), "987654321098765");
    QCOMPARE(model.index(0, 17).data().toString(), " 1389/02/05 ");
    QCOMPARE(model.index(0, 20).data().toString(), "0012345678901");
    QCOMPARE(model.headerData(10, Qt::Horizontal).toString(),
             "جمع جريمه عدم پرداخت به موقع ماليات 20%  تا ماه گذشته");

    // Reading must leave the file byte-for-byte as written, and must not change the global TFN.
    QCOMPARE(readFile(path), before);
    QCOMPARE(core::gTFN, "999999999999");
}

void TestKholFileReader::severalLinesShowTheLast()
{
    TestEnv env;
    KholFileReader reader(core::gConnStr);
    // Field 4 lands in grid column 0. Fields 1 to 3 feed the shown TFN, year and month, and are
    // trimmed (" 222 " becomes "222").
    QVERIFY(readBytes(reader, "WK138901.TXT",
                      utf16(fieldsLine(25, {{1, " 111 "}, {4, "a"}}) + "\r\n" +
                            fieldsLine(25, {{1, " 222 "}, {2, "1390"}, {3, " 05 "}, {4, "b"}}) +
                            "\r\n")));
    const KholFileContents &c = reader.contents();
    QCOMPARE(c.khol.size(), 2);
    QCOMPARE(c.khol.at(0).at(0), "a");
    QCOMPARE(c.khol.at(1).at(0), "b");
    // With two lines, both rows go into the grid, but the shown TFN, year and month come from the
    // last line only.
    QCOMPARE(c.shown.tfn, "222");
    QCOMPARE(c.shown.taxYear, "1390");
    QCOMPARE(c.shown.taxMonth, "05");
    QCOMPARE(c.monthName, coding("4", "05"));
}

void TestKholFileReader::codedFields_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("bank");
    // A "list:code" pair is turned into coding(list, code) by the lambda in codedFields(); any
    // other text is expected literally.
    QTest::addColumn<QString>("methodText"); // "9:2": the description of code 2 in list 9
    QTest::addColumn<QString>("bankText");
    QTest::addRow("known") << "2"
                           << " 3 "
                           << "9:2"
                           << "8:3";
    QTest::addRow("empty") << " "
                           << ""
                           << ""
                           << "";
    // An unknown code shows the invalid-code text. The bank value contains SQL syntax, and
    // codedFields() then checks that ZELtbCoding still has rows.
    QTest::addRow("unknown") << "77"
                             << "x'; drop table ZELtbCoding; --"
                             << "کد نامعتبر"
                             << "کد نامعتبر";
}

void TestKholFileReader::codedFields()
{
    QFETCH(QString, method);
    QFETCH(QString, bank);
    QFETCH(QString, methodText);
    QFETCH(QString, bankText);
    TestEnv env;
    auto expected = [](const QString &text) {
        const QStringList listCode = text.split(':');
        return listCode.size() == 2 ? coding(listCode[0], listCode[1]) : text;
    };
    KholFileReader reader(core::gConnStr);
    QVERIFY(readBytes(reader, "WK138901.TXT",
                      utf16(fieldsLine(25, {{19, method}, {22, bank}}) + "\r\n")));
    QCOMPARE(reader.contents().khol.at(0).at(15), expected(methodText));
    QCOMPARE(reader.contents().khol.at(0).at(18), expected(bankText));
    QVERIFY(!expected(methodText).isNull());
    platform::Connection c(core::gConnStr);
    // Runs after the lookup of the SQL-like bank value, so it fails if that lookup removed the
    // coding table's contents.
    QVERIFY(c.scalar("SELECT count(*) FROM ZELtbCoding").toInt() > 0);
}

void TestKholFileReader::surplusFieldsShift()
{
    TestEnv env;
    KholFileReader reader(core::gConnStr);
    // A line with 26 fields still reads. Column 21 holds "25", and exactly one note is recorded,
    // naming the count 26.
    QVERIFY(readBytes(reader, "WK138901.TXT", utf16(fieldsLine(26) + "\r\n")));
    QCOMPARE(reader.contents().khol.at(0).at(21), "25");
    QCOMPARE(reader.notes().size(), 1);
    QVERIFY(reader.notes().first().contains("26"));
}

void TestKholFileReader::emptyLineEndsTheReading()
{
    TestEnv env;
    KholFileReader reader(core::gConnStr);
    QVERIFY(readBytes(reader, "WK138901.TXT",
                      utf16(fieldsLine(25) + "\r\n\r\n" + fieldsLine(24) + "\r\n")));
    QCOMPARE(reader.contents().khol.size(), 1);
}

void TestKholFileReader::errors_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text"); // before the line break; none for the others
    // Expected numbers: 53 no file, 75 a folder where a file is expected, 76 missing parent
    // folder, 62 empty or byte-order mark only, 9 a later line with 24 fields. A null QByteArray
    // means no file is written; QByteArray("") writes an empty file.
    QTest::addRow("missing file") << "WK138901.TXT" << QByteArray() << 53 << kErr53;
    QTest::addRow("a folder") << "WK138902.TXT/" << QByteArray() << 75 << kErr75;
    QTest::addRow("missing folder") << "نبود/WK138901.TXT" << QByteArray() << 76 << QString();
    QTest::addRow("empty") << "WK138903.TXT" << QByteArray("") << 62 << QString();
    QTest::addRow("mark alone") << "WK138904.TXT" << QByteArray("\xFF\xFE") << 62 << QString();
    QTest::addRow("short line") << "WK138905.TXT"
                                << utf16(fieldsLine(25) + "\r\n" + fieldsLine(24) + "\r\n") << 9
                                << QString();
}

void TestKholFileReader::errors()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(int, number);
    QFETCH(QString, text);
    TestEnv env;
    QString path = env.folder() + "/" + file;
    // A trailing slash marks the folder case: the slash is removed and a directory is created at
    // that path, so opening it as a file fails with 75.
    if (path.endsWith('/')) {
        path.chop(1);
        QVERIFY(QDir().mkpath(path));
    } else if (!bytes.isNull()) {
        writeBytes(path, bytes);
    }
    KholFileReader reader(core::gConnStr);
    QVERIFY(!reader.readFile(path));
    QCOMPARE(reader.errorNumber(), number);
    // The error text has the form: optional message plus "\r", the isolated error number, " < ",
    // text containing the path, and a closing " > ".
    const QString start =
        (text.isEmpty() ? QString() : text + "\r") + isolated(QString::number(number)) + " < ";
    QVERIFY2(reader.errorText().startsWith(start), qPrintable(reader.errorText()));
    QVERIFY(reader.errorText().endsWith(" > "));
    QVERIFY(reader.errorText().contains(path));
    // A failed read leaves no rows behind.
    QVERIFY(reader.contents().khol.isEmpty());
}

void TestKholFileReader::hostileFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("says");
    for (const HostileFile &f : readertest::hostileFiles(fieldsLine(25)))
        QTest::addRow("%s", f.name) << f.bytes << f.says;
}

void TestKholFileReader::hostileFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, says);
    TestEnv env;
    KholFileReader reader(core::gConnStr);
    QVERIFY(!readBytes(reader, "WK138901.TXT", bytes));
    // Every hostile file fails with ErrBadFormat, whose text starts with the isolated number 321,
    // contains the case's own reason and names the file.
    QCOMPARE(reader.errorNumber(), int(ErrBadFormat));
    QVERIFY2(reader.errorText().startsWith(isolated("321") + " < "),
             qPrintable(reader.errorText()));
    QVERIFY2(reader.errorText().contains(says), qPrintable(reader.errorText()));
    QVERIFY(reader.errorText().contains("WK138901.TXT"));
}

void TestKholFileReader::fileNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("accepted");
    QTest::addRow("upper") << "/a/ERSAL/138901/WK138901.TXT" << true;
    // Lower-case folder and file names are accepted. The WH prefix names a different file and is
    // rejected.
    QTest::addRow("lower") << "/a/ersal/138901/wk138901.txt" << true;
    QTest::addRow("salary") << "/a/ERSAL/138901/WH138901.TXT" << false;
}

void TestKholFileReader::fileNames()
{
    QFETCH(QString, path);
    QFETCH(bool, accepted);
    QCOMPARE(isKholFileName(path), accepted);
    // The two messages differ only in one word, and both end in a trailing space that the
    // comparison requires.
    QCOMPARE(kKholNoFileText,
             "فايل خلاصه ليست حقوق را صحيح انتخاب ننموده ايد.لطفا فايل صحيح را انتخاب نماييد ");
    QCOMPARE(kKholWrongFileText,
             "فايل خلاصه ليست را صحيح انتخاب ننموده ايد.لطفا فايل صحيح را انتخاب نماييد ");
}

void TestKholFileReader::formats_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("shown");
    QTest::addRow("amount") << "1234567" << kFormatAmount << " 1,234,567 ";
    QTest::addRow("zero") << "0" << kFormatAmount << " 0 ";
    // Amounts are trimmed, lose leading zeros, keep their sign, get thousands separators and one
    // space on each side. Non-numeric or empty input is returned unchanged.
    QTest::addRow("blank zero") << " 0" << kFormatAmount << " 0 ";
    QTest::addRow("negative") << "-1500" << kFormatAmount << " -1,500 ";
    QTest::addRow("leading zeros") << "000123" << kFormatAmount << " 123 ";
    QTest::addRow("text") << "abc" << kFormatAmount << "abc";
    QTest::addRow("empty") << "" << kFormatAmount << "";
    QTest::addRow("date") << "13890131" << kFormatDate << " 1389/01/31 ";
    // Only an eight-digit date is split as yyyy/mm/dd; the six-digit form is returned as is, and a
    // null format leaves any value untouched.
    QTest::addRow("short date") << "890131" << kFormatDate << "890131";
    QTest::addRow("none") << "1234" << QString() << "1234";
}

void TestKholFileReader::formats()
{
    QFETCH(QString, value);
    QFETCH(QString, format);
    QFETCH(QString, shown);
    QCOMPARE(formatCell(value, format), shown);
}

QTEST_GUILESS_MAIN(TestKholFileReader)
#include "tst_kholfilereader.moc"
