/*
 * Checks the pure amount helpers behind the salary window. They parse an amount box into a 64-bit
 * value, show it and store it, map exemption codes to kinds, and derive the totals along with the
 * column that overflows. Each data function feeds its rows through QFETCH to the test slot of the
 * same name. No database or widget is involved.
 */
#include "ExpectedSalaryTexts.h"
#include "SalaryAmounts.h"

#include <QTest>

using namespace salaries;

class tst_salaryamounts : public QObject
{
    Q_OBJECT

private slots:
    // An amount box's value: separators and blanks dropped, 64-bit, ten digits at most.
    void amountValue_data()
    {
        // Rows whose text does not fit still carry value 0, because the test also compares
        // AmountOrZero with that value.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<qint64>("value");
        QTest::addRow("empty") << "" << true << qint64(0);
        QTest::addRow("zero") << "0" << true << qint64(0);
        QTest::addRow("grouped") << "1,250,000" << true << qint64(1250000);
        QTest::addRow("blanks") << " 1 250 000 " << true << qint64(1250000);
        QTest::addRow("leading zeros") << "0005" << true << qint64(5);
        QTest::addRow("persian digits") << QStringLiteral("۱۲۳") << true << qint64(123);
        QTest::addRow("ten digits") << "9,999,999,999" << true << qint64(9999999999LL);
        // Eleven significant digits are over the ten-digit limit, so AmountValue gives no value
        // and AmountOrZero falls back to 0.
        QTest::addRow("eleven digits") << "12345678901" << false << qint64(0);
        QTest::addRow("twenty digits") << "99999999999999999999" << false << qint64(0);
        // Leading zeros do not count toward the limit: twelve characters hold ten significant
        // digits, giving 9999999999.
        QTest::addRow("zeros before ten digits") << "009999999999" << true << qint64(9999999999LL);
        // The digits before the letters are kept, giving 12, while "-5" below gives 0, so a sign
        // is not skipped the way blanks and commas are.
        QTest::addRow("letters after digits") << "12abc" << true << qint64(12);
        QTest::addRow("letters") << "abc" << true << qint64(0);
        QTest::addRow("negative sign") << "-5" << true << qint64(0);
    }
    void amountValue()
    {
        QFETCH(QString, text);
        QFETCH(bool, fits);
        QFETCH(qint64, value);
        // An empty optional means the text is over ten digits; every other row here, even one of
        // letters alone, yields a value.
        const auto v = AmountValue(text);
        QCOMPARE(v.has_value(), fits);
        if (fits)
            QCOMPARE(*v, value);
        QCOMPARE(AmountOrZero(text), value);
    }

    // "#,##0" of a box and the digits a column stores.
    void formats_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        // An empty box shows as empty but stores "0", so the column always receives digits.
        QTest::addRow("empty") << ""
                               << ""
                               << "0";
        QTest::addRow("zero") << "0"
                              << "0"
                              << "0";
        QTest::addRow("leading zero") << "05"
                                      << "5"
                                      << "5";
        QTest::addRow("three") << "999"
                               << "999"
                               << "999";
        QTest::addRow("four") << "1000"
                              << "1,000"
                              << "1000";
        QTest::addRow("million") << "1250000"
                                 << "1,250,000"
                                 << "1250000";
        // Misplaced commas are dropped before regrouping in threes: "1,2500,00" becomes 1250000
        // and shows as "1,250,000".
        QTest::addRow("regrouped") << "1,2500,00"
                                   << "1,250,000"
                                   << "1250000";
        QTest::addRow("ten digits") << "9999999999"
                                    << "9,999,999,999"
                                    << "9999999999";
    }
    void formats()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        QCOMPARE(FormatAmountText(text), shown);
        QCOMPARE(AmountColumnText(text), stored);
    }

    void exemptionKinds_data()
    {
        QTest::addColumn<QVariant>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // Only codes "0" and "1" pick kinds of their own; "2", "10", an empty text and a null
        // variant all fall back to Moaf.
        QTest::addRow("0") << QVariant("0") << "GMoaf" << expected::kGMoaf;
        QTest::addRow("1") << QVariant("1") << "KTosehe" << expected::kKTosehe;
        QTest::addRow("2") << QVariant("2") << "Moaf" << expected::kMoaf;
        QTest::addRow("10") << QVariant("10") << "Moaf" << expected::kMoaf;
        QTest::addRow("empty") << QVariant("") << "Moaf" << expected::kMoaf;
        QTest::addRow("null") << QVariant() << "Moaf" << expected::kMoaf;
    }
    void exemptionKinds()
    {
        QFETCH(QVariant, code);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        const ExemptionKind kind = ExemptionKindFromCode(code);
        QCOMPARE(ExemptionKindName(kind), name);
        QCOMPARE(ExemptionKindCaption(kind), caption);
    }

    // The derived amounts as the window keeps them, and the columns that overflow.
    void derived_data()
    {
        QTest::addColumn<qint64>("cash1");
        QTest::addColumn<qint64>("cash2");
        QTest::addColumn<qint64>("exemption");
        QTest::addColumn<qint64>("nonCash");
        QTest::addColumn<qint64>("bonus");
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("remainder");
        QTest::addColumn<qint64>("remainders");
        QTest::addColumn<QString>("overflow");
        // Kinds travel through the data table as int and are cast back to ExemptionKind in
        // derived().
        const int moaf = int(ExemptionKind::Moaf), gmoaf = int(ExemptionKind::GMoaf);
        // Under GMoaf the total is 1000000+250000=1250000, and the remainders equal the cash
        // remainder, so the 300000 non-cash amount is not added.
        QTest::addRow("plain") << qint64(1000000) << qint64(250000) << qint64(0) << qint64(300000)
                               << qint64(0) << gmoaf << qint64(1250000) << qint64(1250000)
                               << qint64(1250000) << "";
        QTest::addRow("exemption")
            << qint64(1000000) << qint64(250000) << qint64(250000) << qint64(0) << qint64(0)
            << gmoaf << qint64(1250000) << qint64(1000000) << qint64(1000000) << "";
        // The remainder is clamped at zero: 100 less an exemption of 500 gives 0, not -400.
        QTest::addRow("exemption above total")
            << qint64(100) << qint64(0) << qint64(500) << qint64(0) << qint64(0) << gmoaf
            << qint64(100) << qint64(0) << qint64(0) << "";
        // Moaf leaves the cash remainder at 0 and adds total, non-cash and bonus:
        // 1000+300+50=1350.
        QTest::addRow("moaf adds the totals")
            << qint64(1000) << qint64(0) << qint64(0) << qint64(300) << qint64(50) << moaf
            << qint64(1000) << qint64(0) << qint64(1350) << "";
        // Both total and remainders reach kMaxAmount+1 here, yet overflowColumn names
        // NTotalDaramad, so the total is checked first.
        QTest::addRow("cash total of 11 digits")
            << kMaxAmount << qint64(1) << qint64(0) << qint64(0) << qint64(0) << gmoaf
            << kMaxAmount + 1 << kMaxAmount + 1 << kMaxAmount + 1 << "NTotalDaramad";
        QTest::addRow("total just fits")
            << kMaxAmount - 1 << qint64(1) << qint64(0) << qint64(0) << qint64(0) << gmoaf
            << kMaxAmount << kMaxAmount << kMaxAmount << "";
        // Only the Moaf remainders overflow: kMaxAmount plus a non-cash amount of 1.
        QTest::addRow("moaf remainders of 11 digits")
            << kMaxAmount << qint64(0) << qint64(0) << qint64(1) << qint64(0) << moaf << kMaxAmount
            << qint64(0) << kMaxAmount + 1 << "NGPTotalDaramadeMashmol";
    }
    void derived()
    {
        QFETCH(qint64, cash1);
        QFETCH(qint64, cash2);
        QFETCH(qint64, exemption);
        QFETCH(qint64, nonCash);
        QFETCH(qint64, bonus);
        QFETCH(int, kind);
        QFETCH(qint64, total);
        QFETCH(qint64, remainder);
        QFETCH(qint64, remainders);
        QFETCH(QString, overflow);
        AmountInputs in;
        in.NJariHogog = cash1;
        in.JariEzafeKar = cash2;
        in.NJariMoafiate91 = exemption;
        in.GJariHogog = nonCash;
        in.PJariHogog = bonus;
        const DerivedAmounts d = DeriveAmounts(in, ExemptionKind(kind));
        QCOMPARE(d.NTotalDaramad, total);
        QCOMPARE(d.NDaramadeMashmol, remainder);
        // In every row GTotalDaramad is the non-cash input unchanged.
        QCOMPARE(d.GTotalDaramad, nonCash);
        QCOMPARE(d.NGPTotalDaramadeMashmol, remainders);
        QCOMPARE(d.overflowColumn(), overflow);
    }

    // Three ten-digit amounts add up without wrapping.
    void sumsAre64Bit()
    {
        // Three times kMaxAmount is 29999999997, so kMaxAmount is 9999999999 and the sum needs
        // more than 32 bits.
        QCOMPARE(SumCashPayments(kMaxAmount, kMaxAmount, kMaxAmount), qint64(29999999997LL));
        QCOMPARE(SumNonCashPayments(kMaxAmount, kMaxAmount, kMaxAmount), qint64(29999999997LL));
        QVERIFY(!AmountFits(kMaxAmount + 1));
        QVERIFY(AmountFits(kMaxAmount));
        // True only when the second argument is strictly greater than the first; equal amounts
        // give false.
        QVERIFY(ExemptionExceedsTotal(1250000, 1300000));
        QVERIFY(!ExemptionExceedsTotal(1250000, 1250000));
    }

    void finalTaxWords()
    {
        // An empty text gives empty words, without the currency word.
        QCOMPARE(FinalTaxWords(QString()), QString());
        QVERIFY(FinalTaxWords(QStringLiteral("12,000")).endsWith(u' ' + expected::kRial));
        // Separators do not change the words, so a formatted box and its bare digits read alike.
        QCOMPARE(FinalTaxWords(QStringLiteral("12,000")), FinalTaxWords(QStringLiteral("12000")));
    }
};

// QTEST_APPLESS_MAIN creates no application object, which is enough because these tests build no
// widgets.
QTEST_APPLESS_MAIN(tst_salaryamounts)
#include "tst_salaryamounts.moc"
