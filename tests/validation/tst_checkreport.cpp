/*
 * Tests the report-building helpers of the validation code. It covers reading numbers and
 * character codes, the digit and no-digit rules, the exact wording of every report line form,
 * errors-only filtering, the safe display of control and direction characters, the closing message
 * boxes, filled message templates and how a time of day is written. Each CheckReport here gets
 * fixedStamp, so start and end lines always carry the same date and time and can be compared word
 * for word. Data-driven slots follow QtTest's pairing: an _data slot adds rows and its namesake
 * reads them with QFETCH, once per row.
 */
#include "CheckReport.h"
#include "CheckTexts.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QTime>

using namespace validation;

namespace {

// Passed as a function, not a value, so a CheckReport calls it whenever it writes a start or end
// line; both lines then hold this constant pair, which the expected texts spell out literally.
ReportStamp fixedStamp()
{
    return {u"1405/01/02"_s, u"08:09:10"_s};
}

} // namespace

class TestCheckReport : public QObject
{
    Q_OBJECT

public:
    // A system that writes the time in 24 hours, as the checked machines did.
    static void initMain() { qputenv("LC_ALL", "C.UTF-8"); }

private slots:
    // QtTest runs each slot once for every row its _data partner adds, fetching the row's columns
    // by name.
    void numericTest_data();
    void numericTest();
    void codes_data();
    void codes();
    void digitRules_data();
    void digitRules();
    void lineForms();
    void errorsOnlyHidesConfirmations();
    void visibleValues_data();
    void visibleValues();
    void finalBoxes();
    void texts_data();
    void texts();
    void timeOfDay_data();
    void timeOfDay();
    void stampTimeHasNoZone();
};

// Accepted forms: surrounding blanks, a sign, a decimal point, an exponent, the &H and &o prefixes
// and leading zeros. Rejected forms: empty or blank text, an inner blank, letters, a slash, a lone
// sign or point, an exponent with no digits and non-ASCII digits. Every rejected row expects
// numericValue to give 0.
void TestCheckReport::numericTest_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<double>("value");
    // The name goes through "%s" so that it is never read as a format string itself.
    const auto row = [](const char *name, const QString &t, bool n, double v) {
        QTest::addRow("%s", name) << t << n << v;
    };
    row("digits", u"123"_s, true, 123);
    row("blanks around", u"  12 "_s, true, 12);
    row("minus", u"-5"_s, true, -5);
    row("plus", u"+5"_s, true, 5);
    row("decimal", u"2.0"_s, true, 2);
    row("exponent", u"1E3"_s, true, 1000);
    row("small exponent", u"0.2e1"_s, true, 2);
    // Prefixed forms read in their base: "&H2" gives 2, and "&o17" gives 1*8 + 7 = 15.
    row("hex", u"&H2"_s, true, 2);
    row("octal", u"&o17"_s, true, 15);
    row("leading zero", u"02"_s, true, 2);
    row("empty", QString(), false, 0);
    row("blanks", u"   "_s, false, 0);
    row("blank between digits", u"1 2"_s, false, 0);
    row("letter", u"12a"_s, false, 0);
    row("slash", u"1405/09/10"_s, false, 0);
    row("sign alone", u"-"_s, false, 0);
    row("point alone", u"."_s, false, 0);
    row("exponent without digits", u"1E"_s, false, 0);
    row("persian digits", u"۱۲"_s, false, 0);
    // An exponent beyond double range still counts as numeric; its value must come out as infinity
    // rather than fail the reading.
    row("huge exponent", u"1E999"_s, true, std::numeric_limits<double>::infinity());
}

void TestCheckReport::numericTest()
{
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QFETCH(double, value);
    QCOMPARE(isNumeric(text), numeric);
    QCOMPARE(numericValue(text), value);
}

// Each code is written with a sign column: a found character gives a blank then its code, and
// "none found" gives "-1". For example, "12a" gives " 97" for 'a' as its first non-digit and " 49"
// for '1' as its first digit. Both yeh forms must give the same code, 237, and a character outside
// the code page gives 63.
void TestCheckReport::codes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("nonDigit");
    QTest::addColumn<QString>("digit");
    QTest::addRow("letter") << u"12a"_s << u" 97"_s << u" 49"_s;
    QTest::addRow("blank") << u"1 2"_s << u" 32"_s << u" 49"_s;
    QTest::addRow("slash") << u"/"_s << u" 47"_s << u"-1"_s;
    QTest::addRow("empty") << QString() << u"-1"_s << u"-1"_s;
    QTest::addRow("digits") << u"905"_s << u"-1"_s << u" 57"_s;
    QTest::addRow("arabic yeh") << u"\u064A"_s << u" 237"_s << u"-1"_s;
    QTest::addRow("persian yeh") << u"\u06CC"_s << u" 237"_s << u"-1"_s;
    QTest::addRow("outside the code page") << u"\u4E2D1"_s << u" 63"_s << u" 49"_s;
    QTest::addRow("NUL") << u"\u0000"_s << u" 0"_s << u"-1"_s;
    // The 'x' sits after 40,000 digits, so this row checks that the search reaches a character far
    // into a long value.
    QTest::addRow("40,000 digits then x") << QString(40000, u'1') + u'x' << u" 120"_s << u" 49"_s;
}

void TestCheckReport::codes()
{
    QFETCH(QString, text);
    QFETCH(QString, nonDigit);
    QFETCH(QString, digit);
    QCOMPARE(firstNonDigitCode(text), nonDigit);
    QCOMPARE(firstDigitCode(text), digit);
}

// A passing rule writes only its confirmation and CRLF. A failing one writes error number 1, the
// message, then the code of the first offending character. Under the digit rule an empty value
// fails with -1. The no-digit rule passes an empty value but fails "&HAB": that text reads as a
// hex number, yet it holds no ASCII digit, so its code is -1.
void TestCheckReport::digitRules_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("noDigit");
    QTest::addColumn<QString>("expected");
    const QString err = u"  ÷÷÷÷÷>  خطاي شماره 1 : M"_s;
    const QString tail = u"کد اسکي اولين کاراکتر نامعتبر : ("_s;
    QTest::addRow("digit rule passes") << u"12"_s << false << u"OK\r\n"_s;
    QTest::addRow("digit rule, letter") << u"12a"_s << false << err + tail + u" 97) ميباشد\r\n"_s;
    QTest::addRow("digit rule, empty") << QString() << false << err + tail + u"-1) ميباشد\r\n"_s;
    QTest::addRow("no-digit rule passes") << u"12a"_s << true << u"OK\r\n"_s;
    QTest::addRow("no-digit rule, empty") << QString() << true << u"OK\r\n"_s;
    QTest::addRow("no-digit rule, digits") << u"123"_s << true << err + tail + u" 49) ميباشد\r\n"_s;
    QTest::addRow("no-digit rule, hex") << u"&HAB"_s << true << err + tail + u"-1) ميباشد\r\n"_s;
}

void TestCheckReport::digitRules()
{
    QFETCH(QString, value);
    QFETCH(bool, noDigit);
    QFETCH(QString, expected);
    // errorsOnly is false, so a passing rule's confirmation appears in the text.
    CheckReport r(CheckKind::Khol, false, fixedStamp);
    if (noDigit)
        r.noDigitRule(value, u"M"_s, u"OK"_s);
    else
        r.digitRule(value, u"M"_s, u"OK"_s);
    QCOMPARE(r.text(), expected);
}

// Builds one report with every line form. Error numbers count up from 1 across the different
// forms. An equal field count gives a confirmation, while an unequal one gives an error followed
// by a retry line indented by 43 blanks. extraField with true uses the first-character-code
// wording, and with an empty value it writes the extra-comma message.
void TestCheckReport::lineForms()
{
    CheckReport r(CheckKind::Hogog, false, fixedStamp);
    r.startLine();
    r.nameNote();
    r.readingNote();
    r.lineProgress(1);
    r.fieldCountLine(1);
    r.fieldCount(1, u"O "_s, 21, 21);
    r.fieldCount(2, u"O "_s, 34, 33);
    r.fieldHeader(7, u"(L)"_s);
    r.valueLine(u"v"_s, 2);
    r.fieldHeader(8, u"(L)"_s);
    r.missingField();
    r.extraField(35, u"x"_s, 2);
    r.extraField(22, u" "_s, 1, true);
    r.extraField(36, QString(), 2);
    r.endLine();
    const QStringList expected = {
        u" - در حال کنترل نام فايل ليست حقوق ... (تاريخ و زمان شروع عمليات کنترل : 1405/01/02 - 08:09:10)"_s,
        u" -- فايل ليست حقوق صحيح نامگذاري شده است "_s,
        u" - در حال خواندن و کنترل ساختار فايل متني ليست حقوق ، لطفا منتظر بمانيد ...  "_s,
        u" -- در حال کنترل خط شماره : 1 از فايل ليست حقوق ... "_s,
        u" ++++ در حال کنترل تعداد فيلدهاي موجود در خط شماره : 1 از فايل ليست حقوق ... "_s,
        u"  =====>  تعداد فيلدهاي موجود در خط : 1 صحيح است"_s,
        u"  ÷÷÷÷÷>  خطاي شماره 1 : O 34 فيلد وجود داشته باشد.در حاليکه اين خط در فايل متني انتخاب شده داراي : 33 فيلد ميباشد.براي اطلاعات بيشتر به دفترچه راهنما مراجعه نماييد"_s,
        QString(43, u' ') +
            u"؟؟؟؟؟؟؟ لطفا پس از اصلاح فايل متني ، مجددا عمليات کنترل ساختار را جهت اطمينان از صحت ساختار فايل اصلاح شده اجرا نماييد "_s,
        u" ++++ در حال کنترل فيلد شماره : 7(L) = «v» از رکورد شماره : 2 در فايل ليست حقوق..."_s,
        u" ++++ در حال کنترل فيلد شماره : 8(L)"_s,
        u"  ÷÷÷÷÷>  خطاي شماره 2 :  اين فيلد در فايل متني موجود نميباشد "_s,
        u" ++++ در حال کنترل فيلد شماره : 35 از رکورد شماره : 2 در فايل ليست حقوق..."_s,
        u"  ÷÷÷÷÷>  خطاي شماره 3 :  اين فيلد با محتوي « x»  و کد اسکي : (120) در ساختار اين خط از فايل اضافي است.لطفا نسبت به حذف آن و رفع اشکال اقدام نماييد"_s,
        u" ++++ در حال کنترل فيلد شماره : 22 از رکورد شماره : 1 در فايل ليست حقوق..."_s,
        u"  ÷÷÷÷÷>  خطاي شماره 4 :  اين فيلد با محتوي «  »  و کد اسکي کاراکتر اول : (32) در ساختار اين خط از فايل اضافي است.لطفا نسبت به حذف آن و رفع اشکال اقدام نماييد"_s,
        u" ++++ در حال کنترل فيلد شماره : 36 از رکورد شماره : 2 در فايل ليست حقوق..."_s,
        u"  ÷÷÷÷÷>  خطاي شماره 5 :  وجود کاماي (،) اضافي در ساختار اين خط از فايل.لطفا نسبت به حذف آن و رفع اشکال اقدام نماييد "_s,
        u"  پايان عمليات کنترل ساختار فايل متني - (تاريخ و زمان پايان عمليات کنترل : 1405/01/02 - 08:09:10)"_s,
        QString()};
    // The text ends in CRLF, so splitting leaves an empty last item; that is why expected ends
    // with an empty QString.
    const QStringList actual = r.text().split(u"\r\n"_s);
    // Lines are compared one by one first, so a failure names the first line that differs, before
    // the line counts are compared.
    for (qsizetype i = 0; i < qMin(actual.size(), expected.size()); ++i)
        QCOMPARE(actual.at(i), expected.at(i));
    QCOMPARE(actual.size(), expected.size());
    // Five errors: the 34-versus-33 count, the missing field and the three extra fields.
    QCOMPARE(r.errorCount(), 5);
}

void TestCheckReport::errorsOnlyHidesConfirmations()
{
    // In errors-only mode an equal field count, a confirmation and a passing digit rule add
    // nothing. plainError's line still takes number 1, and its expected form has no arrow marker.
    CheckReport r(CheckKind::Khol, true, fixedStamp);
    r.fieldCount(1, u"O "_s, 25, 25);
    r.confirm(kOkLength);
    r.digitRule(u"1"_s, u"M"_s, kOkChars);
    r.plainError(u"P"_s);
    QCOMPARE(r.text(), u" خطاي شماره 1 : P\r\n"_s);
}

// C0 controls become their Control Picture, U+2400 plus the code (NUL → U+2400, tab 9 → U+2409, CR
// 13 → U+240D). Direction controls and marks are written as [U+XXXX], so a value can neither break
// a report line nor reorder the text around it.
void TestCheckReport::visibleValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");
    QTest::addRow("plain") << u"علي 12"_s << u"علي 12"_s;
    QTest::addRow("NUL") << u"a\u0000b"_s << u"a\u2400b"_s;
    QTest::addRow("CR and LF") << u"\r\n"_s << u"\u240D\u240A"_s;
    QTest::addRow("tab") << u"\t"_s << u"\u2409"_s;
    QTest::addRow("bidi") << u"\u202Ex\u2066"_s << u"[U+202E]x[U+2066]"_s;
    QTest::addRow("marks") << u"\u200E\u200F\u061C"_s << u"[U+200E][U+200F][U+061C]"_s;
}

void TestCheckReport::visibleValues()
{
    QFETCH(QString, value);
    QFETCH(QString, shown);
    QCOMPARE(visibleValue(value), shown);
}

void TestCheckReport::finalBoxes()
{
    // With no errors the box has no title and only the finished-and-correct text. With errors it
    // gets a title and the count, and its paragraphs are split by a lone CR.
    const FinalBox none = finalBox(CheckKind::Khol, 0);
    QCOMPARE(none.title, QString());
    QCOMPARE(
        none.text,
        u"عمليات کنترل ساختار فايل متني خلاصه ليست به پايان رسيد\rساختار فايل متني صحيح ميباشد.با بستن اين فرم جزئيات بيشتر نمايش داده خواهد شد"_s);
    const FinalBox some = finalBox(CheckKind::Hogog, 12);
    QCOMPARE(some.title, u"خطا"_s);
    QCOMPARE(
        some.text,
        u"عمليات کنترل ساختار فايل متني ليست حقوق به پايان رسيد\rدر ساختار فايل متني ايجاد شده تعداد : 12  خطا وجود دارد.اصلاح اين خطاها قبل از تسليم فايلهاي متني به اداره کوبارس الزامي ميباشد\rجهت اطلاع از جزئيات اين خطا(ها)، اين فرم را ببنديد و گزارش ارائه شده را مطالعه نماييد\rجهت سهولت و خوانايي متن ، کليه خطاها با علامت  ÷÷÷÷÷>  مشخص گرديده اند "_s);
    // progressLabel(2) must show a count of 1, one less than the number it is given.
    QCOMPARE(
        progressLabel(2),
        u"در حال خواندن و کنترل صحت اطلاعات فايل متني ، لطفا منتظر بمانيد ...  ( تعداد = 1)"_s);
}

void TestCheckReport::texts_data()
{
    // Messages as the summary check writes them, filled in by hand.
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    // p is copied first because replace changes the string it is called on, and the templates are
    // constants.
    const auto fill = [](const QString &p, const QString &label, int n) {
        return QString(p).replace(u"<label>"_s, label).replace(u"<n>"_s, QString::number(n));
    };
    QTest::addRow("file number length")
        << fill(kLengthExactOpen, kKholLabel1, 12)
        << u" طول فيلد (شماره پرونده) بايد 12 رقم باشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
    QTest::addRow("employees")
        << fill(kRequired, kKholLabel17, 6)
        << u" فيلد (تعداد کل کارکنان) جزو فيلدهاي الزامي بوده و نميتواند خالي و يا طول آن بيش از 6 رقم باشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
    QTest::addRow("foreign employees")
        << fill(kLengthMax, kKholLabel18, 4)
        << u" طول فيلد (تعداد کارکنان خارجي) بايد حداکثر 4 رقم باشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
    QTest::addRow("cheque date, cash")
        << fill(kCash, kKholLabel21, 8)
        << u" نوع پرداخت (غير نقدي) انتخاب نشده است،در اين حالت وجود (تاريخ چک) بي منعي ميباشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
    QTest::addRow("journal date characters")
        << fill(kNonDigit, kKholLabel16, 8)
        << u" وجود کاراکتر غير عددي در فيلد (تاريخ ثبت روزنامه(تخصيص)) غير مجاز ميباشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
    QTest::addRow("branch name length")
        << kKhol23Length
        << u" نوع پرداخت (غير نقدي) انتخاب شده است ، لذا فيلد (نام شعبه بانک) جزو فيلدهاي الزامي بوده و نميتواند خالي و يا طول آن بيش از کاراکتر  باشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
    QTest::addRow("branch name digits")
        << kKhol23Digit
        << u"وجود کاراکتر عددي در فيلد (نام شعبه بانک) غيرمجاز ميباشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
}

void TestCheckReport::texts()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

// The time of the start and end lines: hours, minutes and seconds as the locale
// writes a time, never its time zone (alone or in brackets, before or after).
void TestCheckReport::timeOfDay_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("shown");
    // Each row gives the same time. The C and German locales write 24-hour digits, US English uses
    // a 12-hour clock with PM, and Persian uses Extended Arabic-Indic digits. The Chinese row must
    // still come out as bare hours, minutes and seconds.
    QTest::addRow("C") << u"C"_s << u"20:11:12"_s;
    QTest::addRow("German") << u"de_DE"_s << u"20:11:12"_s;
    QTest::addRow("US English, day half") << u"en_US"_s << u"8:11:12 PM"_s;
    QTest::addRow("Persian, zone in brackets")
        << u"fa_IR"_s << u"\u06F2\u06F0:\u06F1\u06F1:\u06F1\u06F2"_s;
    QTest::addRow("Chinese, zone first") << u"zh_CN"_s << u"20:11:12"_s;
}

void TestCheckReport::timeOfDay()
{
    QFETCH(QString, locale);
    QFETCH(QString, shown);
    // 20:11:12 is after noon, so a 12-hour locale has to show 8 with PM, which tells it apart from
    // the 24-hour rows.
    QCOMPARE(timeOfDayText(QLocale(locale), QTime(20, 11, 12)), shown);
}

// The stamp the checks write: the time's text is hours, minutes and seconds alone.
void TestCheckReport::stampTimeHasNoZone()
{
    // currentStamp reads the real clock in the locale set by initMain. The pattern allows a one-
    // or two-digit hour and nothing after the seconds, so a zone or day-half suffix fails;
    // QVERIFY2 prints the time on failure.
    const QString time = currentStamp().time;
    QVERIFY2(QRegularExpression(u"^\\d{1,2}:\\d{2}:\\d{2}$"_s).match(time).hasMatch(),
             qPrintable(time));
}

// The test class is declared in this source, so its moc output is included here.
QTEST_GUILESS_MAIN(TestCheckReport)
#include "tst_checkreport.moc"
