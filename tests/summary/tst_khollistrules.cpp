/*
 * Data-driven checks of the pure rules behind the summary list's form: how a typed amount is
 * regrouped for its box, which controls each payment-method code enables or clears, when a
 * non-cash payment without an amount is refused, and when the paid amount yields words. Each check
 * pairs a _data function that fills named columns with a test function that fetches them by name,
 * so the column names and types must match between the two.
 */
#include "KholListRules.h"

#include <QTest>

using namespace summary;

class tst_khollistrules : public QObject
{
    Q_OBJECT

private slots:
    void formatAmountBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Separators are dropped and the digits regrouped by threes from the right: "1,2345"
        // becomes "12,345"; leading zeros go, but an all-zero amount keeps one "0".
        QTest::addRow("groups") << "1234567"
                                << "1,234,567";
        QTest::addRow("regroups") << "1,2345"
                                  << "12,345";
        QTest::addRow("leading zeros") << "0012"
                                       << "12";
        QTest::addRow("zeros") << "000"
                               << "0";
        QTest::addRow("empty") << ""
                               << "";
        // A leading blank is dropped before grouping, while a letter leaves the text as typed; the
        // 24-digit row expects grouping well past any 64-bit integer.
        QTest::addRow("payable blank") << " 1020"
                                       << "1,020";
        QTest::addRow("letters kept") << "12a"
                                      << "12a";
        QTest::addRow("no overflow") << "123456789012345678901234"
                                     << "123,456,789,012,345,678,901,234";
    }
    void formatAmountBox()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QCOMPARE(FormatAmountBox(typed), shown);
    }

    void paymentMethod_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("known");
        QTest::addColumn<bool>("cheque");
        QTest::addColumn<bool>("paid");
        QTest::addColumn<bool>("zero");
        // Codes "1" to "3" are known; only "2" enables the cheque fields and only "3" zeroes the
        // paid amount.
        QTest::addRow("cash") << "1" << true << false << true << false;
        QTest::addRow("cheque") << "2" << true << true << true << false;
        QTest::addRow("none") << "3" << true << false << false << true;
        QTest::addRow("other") << "4" << false << false << false << false;
        QTest::addRow("empty") << "" << false << false << false << false;
    }
    void paymentMethod()
    {
        QFETCH(QString, code);
        QFETCH(bool, known);
        QFETCH(bool, cheque);
        QFETCH(bool, paid);
        QFETCH(bool, zero);
        const PaymentMethodState s = PaymentMethodFor(code);
        QCOMPARE(s.known, known);
        QCOMPARE(s.chequeEnabled, cheque);
        // clearCheque has no column of its own: cheque fields are cleared for a known method other
        // than cheque, so "1" and "3" give true while "2", "4" and "" give false.
        QCOMPARE(s.clearCheque, known && !cheque);
        QCOMPARE(s.paidEnabled, paid);
        QCOMPARE(s.paidZero, zero);
    }

    void nonCashWithoutAmount_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("paid");
        QTest::addColumn<bool>("refused");
        // Only the cheque code with an empty or zero paid amount is refused; cash with zero and no
        // method at all pass.
        QTest::addRow("cheque zero") << "2"
                                     << "0" << true;
        QTest::addRow("cheque empty") << "2"
                                      << "" << true;
        QTest::addRow("cheque amount") << "2"
                                       << "1,000" << false;
        QTest::addRow("cash zero") << "1"
                                   << "0" << false;
        QTest::addRow("no method") << ""
                                   << "0" << false;
    }
    void nonCashWithoutAmount()
    {
        QFETCH(QString, method);
        QFETCH(QString, paid);
        QFETCH(bool, refused);
        QCOMPARE(NonCashWithoutAmount(method, paid), refused);
    }

    // The words never fail: empty, letters and over-long amounts give no words.
    void paidAmountWords_data()
    {
        QTest::addColumn<QString>("paid");
        QTest::addColumn<bool>("hasWords");
        QTest::addRow("zero") << "0" << true;
        QTest::addRow("separators") << "1,250,000" << true;
        QTest::addRow("empty") << "" << false;
        QTest::addRow("letters") << "12ab" << false;
        QTest::addRow("over-long") << "1234567890123456" << false;
        QTest::addRow("huge") << QString(40, QLatin1Char('9')) << false;
    }
    void paidAmountWords()
    {
        QFETCH(QString, paid);
        QFETCH(bool, hasWords);
        // Only whether words come back is compared, not their wording.
        QCOMPARE(!PaidAmountWords(paid).isEmpty(), hasWords);
    }
};

QTEST_MAIN(tst_khollistrules)
#include "tst_khollistrules.moc"
