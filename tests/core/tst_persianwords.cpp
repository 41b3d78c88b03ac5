/*
 * Tests the conversion of numbers to Persian words. ThreeDigitsToPersianWords handles one group
 * from 0 to 999, and AmountToPersianWords handles a 64-bit amount or digit text, followed by a
 * blank and a unit. Expected phrases are built from the scale constants and the three-digit
 * helper, so the tests fix how groups join and their blanks. An amount past twelve digits gives a
 * run of asterisks; negative or malformed input gives no words, leaving only the blank and the
 * unit.
 */
#include "PersianWords.h"

#include <QTest>

#include <limits>

using namespace core;

namespace {
// The scale words carry their own blanks: one before the thousand word, one on each side of the
// million and billion words. Next to kAnd or the unit's blank, this leaves double blanks.
const QString kRial = QStringLiteral("ريال");
const QString kAnd = QStringLiteral(" و ");
const QString kThousand = QStringLiteral(" هزار");
const QString kMillion = QStringLiteral(" ميليون ");
const QString kBillion = QStringLiteral(" ميليارد ");
const QString kAsterisks = QStringLiteral("***************************");
} // namespace

class tst_persianwords : public QObject
{
    Q_OBJECT

private slots:
    void threeDigits_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected");
        // Zero and anything outside 0 to 999 give an empty string, so a zero group adds nothing
        // inside a larger amount.
        QTest::addRow("0") << 0 << QString();
        QTest::addRow("7") << 7 << QStringLiteral("هفت");
        QTest::addRow("10") << 10 << QStringLiteral("ده");
        QTest::addRow("18") << 18 << QStringLiteral("هيجده");
        QTest::addRow("20") << 20 << QStringLiteral("بيست");
        QTest::addRow("21") << 21 << QStringLiteral("بيست و يك");
        QTest::addRow("100") << 100 << QStringLiteral("يكصد");
        QTest::addRow("110") << 110 << QStringLiteral("يكصد و ده");
        QTest::addRow("123") << 123 << QStringLiteral("يكصد و بيست و سه");
        QTest::addRow("305") << 305 << QStringLiteral("سيصد و پنج");
        QTest::addRow("560") << 560 << QStringLiteral("پانصد و شصت");
        QTest::addRow("999") << 999 << QStringLiteral("نهصد و نود و نه");
        QTest::addRow("1000 is no group") << 1000 << QString();
        QTest::addRow("negative is no group") << -5 << QString();
    }
    void threeDigits()
    {
        QFETCH(int, n);
        QFETCH(QString, expected);
        QCOMPARE(ThreeDigitsToPersianWords(n), expected);
    }

    void amount_data()
    {
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("words");
        // Only the whole amount zero gets its own word; zero groups inside an amount are skipped,
        // as 1000000001 shows.
        QTest::addRow("zero") << qint64(0) << QStringLiteral("صفر");
        QTest::addRow("21") << qint64(21) << QStringLiteral("بيست و يك");
        QTest::addRow("100") << qint64(100) << QStringLiteral("يكصد");
        QTest::addRow("110") << qint64(110) << QStringLiteral("يكصد و ده");
        QTest::addRow("123") << qint64(123) << QStringLiteral("يكصد و بيست و سه");
        QTest::addRow("999") << qint64(999) << QStringLiteral("نهصد و نود و نه");
        QTest::addRow("1000") << qint64(1000) << QStringLiteral("يك") + kThousand;
        QTest::addRow("1001") << qint64(1001)
                              << QStringLiteral("يك") + kThousand + kAnd + QStringLiteral("يك");
        QTest::addRow("999999") << qint64(999999)
                                << ThreeDigitsToPersianWords(999) + kThousand + kAnd +
                                       ThreeDigitsToPersianWords(999);
        QTest::addRow("two million") << qint64(2000000) << QStringLiteral("دو") + kMillion;
        QTest::addRow("two million five hundred")
            << qint64(2000500) << QStringLiteral("دو") + kMillion + kAnd + QStringLiteral("پانصد");
        QTest::addRow("two million three thousand")
            << qint64(2003000)
            << QStringLiteral("دو") + kMillion + kAnd + QStringLiteral("سه") + kThousand;
        QTest::addRow("billion and one thousand")
            << qint64(1000001000)
            << QStringLiteral("يك") + kBillion + kAnd + QStringLiteral("يك") + kThousand;
        QTest::addRow("billion and one")
            << qint64(1000000001) << QStringLiteral("يك") + kBillion + kAnd + QStringLiteral("يك");
        QTest::addRow("groups 1, 2, 3, 4")
            << qint64(1002003004)
            << QStringLiteral("يك") + kBillion + kAnd + QStringLiteral("دو") + kMillion + kAnd +
                   QStringLiteral("سه") + kThousand + kAnd + QStringLiteral("چهار");
        QTest::addRow("largest in words")
            << qint64(999999999999)
            << ThreeDigitsToPersianWords(999) + kBillion + kAnd + ThreeDigitsToPersianWords(999) +
                   kMillion + kAnd + ThreeDigitsToPersianWords(999) + kThousand + kAnd +
                   ThreeDigitsToPersianWords(999);
        // Twelve digits is the limit: 999999999999 is spelled out, and 1000000000000 or more
        // becomes asterisks.
        QTest::addRow("a million million") << qint64(1000000000000) << kAsterisks;
        QTest::addRow("largest 64-bit") << std::numeric_limits<qint64>::max() << kAsterisks;
        // Negative amounts give no words, including the smallest 64-bit value, which has no
        // positive counterpart.
        QTest::addRow("negative") << qint64(-5) << QString();
        QTest::addRow("smallest 64-bit") << std::numeric_limits<qint64>::min() << QString();
    }
    void amount()
    {
        QFETCH(qint64, amount);
        QFETCH(QString, words);
        // The unit always follows the words after one blank, even when the words are empty.
        QCOMPARE(AmountToPersianWords(amount, kRial), words + u' ' + kRial);
    }

    // The blanks of the scale words stay: two blanks before the unit or the joiner.
    void blanksOfScaleWords()
    {
        // For 2000000, the million word's trailing blank plus the blank before the unit put two
        // blanks ahead of the unit.
        QVERIFY(
            AmountToPersianWords(qint64(2000000), kRial).endsWith(QStringLiteral("  ") + kRial));
        const QString w = AmountToPersianWords(qint64(2000500), kRial);
        QVERIFY(w.contains(kMillion.trimmed() + QStringLiteral("  ") + kAnd.trimmed() + u' '));
        // With a negative amount only the blank and the unit remain; with an empty unit, the blank
        // still trails the words.
        QCOMPARE(AmountToPersianWords(qint64(-1), kRial), u' ' + kRial);
        QCOMPARE(AmountToPersianWords(qint64(5), QString()), QStringLiteral("پنج "));
    }

    void amountText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Text amounts are checked against the numeric overload. Commas and surrounding blanks are
        // dropped, leading zeros are ignored, and empty or blank text counts as zero.
        QTest::addRow("plain digits") << "123" << AmountToPersianWords(qint64(123), kRial);
        QTest::addRow("separators") << "2,000,500" << AmountToPersianWords(qint64(2000500), kRial);
        QTest::addRow("blanks around") << " 1001 " << AmountToPersianWords(qint64(1001), kRial);
        QTest::addRow("leading zeros") << "0021" << AmountToPersianWords(qint64(21), kRial);
        QTest::addRow("empty counts 0") << "" << AmountToPersianWords(qint64(0), kRial);
        QTest::addRow("blanks only") << "   " << AmountToPersianWords(qint64(0), kRial);
        // Letters, a decimal point, a minus before a nonzero value or a lone sign give no words,
        // while -0 reads as zero.
        QTest::addRow("letters") << "12a" << u' ' + kRial;
        QTest::addRow("fraction") << "12.5" << u' ' + kRial;
        QTest::addRow("negative") << "-500" << u' ' + kRial;
        QTest::addRow("minus zero") << "-0" << AmountToPersianWords(qint64(0), kRial);
        QTest::addRow("sign only") << "-" << u' ' + kRial;
        // Digit text past twelve digits gives asterisks even when it overflows 64 bits, while
        // negative text of any length gives no words.
        QTest::addRow("just over the largest") << "1000000000000" << kAsterisks + u' ' + kRial;
        QTest::addRow("beyond 64 bits")
            << "123456789012345678901234567890" << kAsterisks + u' ' + kRial;
        QTest::addRow("negative beyond 64 bits")
            << "-123456789012345678901234567890" << u' ' + kRial;
    }
    void amountText()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(AmountToPersianWords(text, kRial), expected);
    }
};

QTEST_GUILESS_MAIN(tst_persianwords)
#include "tst_persianwords.moc"
