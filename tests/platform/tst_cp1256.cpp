/*
 * Tests conversion between QString and the bytes of code page 1256. The checks cover round trips
 * of sample text, one "?" per character the code page lacks, and every one of the 256 bytes
 * decoding to one real character and back. The table is also compared with the system's iconv
 * converter, checked on a long round trip, and checked through the per-character cp1256Code. The
 * three functions must agree with one another: cp1256Code of a character is the byte that toCp1256
 * writes for it, including 63 for an unmappable one.
 */
#include "Cp1256.h"

#include <QTest>

#include <iconv.h>

using platform::cp1256Code;
using platform::fromCp1256;
using platform::toCp1256;

class tst_cp1256 : public QObject
{
    Q_OBJECT

private slots:
    void bytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // A null string and empty bytes convert into each other in both directions.
        QTest::addRow("empty") << QString() << QByteArray();
        QTest::addRow("ascii") << "Ab 09," << QByteArray("Ab 09,");
        // NUL is carried as an ordinary byte and does not end the text.
        QTest::addRow("nul") << QString(QChar(0)) << QByteArray(1, '\0');
        QTest::addRow("nun, sin") << QStringLiteral("\u0646\u0633") << QByteArray("\xE4\xD3");
        QTest::addRow("peh, euro") << QStringLiteral("\u067E\u20AC") << QByteArray("\x81\x80");
        QTest::addRow("keheh and kaf") << QStringLiteral("\u06A9\u0643") << QByteArray("\x98\xDF");
        QTest::addRow("yeh barree") << QStringLiteral("\u06D2") << QByteArray("\xFF");
    }
    // Each row is checked both ways: the text encodes to its bytes and the bytes decode back to
    // the same text.
    void bytes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(toCp1256(text), bytes);
        QCOMPARE(fromCp1256(bytes), text);
    }

    // Characters the code page lacks: one "?" each (Persian yeh: Arabic yeh), the rest kept.
    void unmappable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // Only encoding is checked here, because these characters do not come back as themselves
        // when decoded.
        QTest::addRow("Persian yeh as Arabic yeh")
            << QStringLiteral("\u06CC") << QByteArray("\xED");
        QTest::addRow("chinese between") << QStringLiteral("a\u4E2Db") << QByteArray("a?b");
        QTest::addRow("Persian digits") << QStringLiteral("\u06F1\u06F2") << QByteArray("??");
        // The emoji is two UTF-16 units, yet it yields one "?", so surrogate pairs are handled as
        // one character.
        QTest::addRow("outside the BMP") << QStringLiteral("x\U0001F600y") << QByteArray("x?y");
        // An unpaired high surrogate also becomes a single "?".
        QTest::addRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("?");
    }
    void unmappable()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(toCp1256(text), bytes);
    }

    // Every byte has a character, and goes back to the same byte.
    void everyByte()
    {
        for (int b = 0; b < 256; ++b) {
            const QByteArray one(1, char(b));
            const QString s = fromCp1256(one);
            QCOMPARE(s.size(), 1);
            // No byte may decode to the replacement character U+FFFD, so every byte has a real
            // mapping.
            QVERIFY(s.at(0) != QChar(0xFFFD));
            QCOMPARE(toCp1256(s), one);
            QCOMPARE(cp1256Code(s.at(0)), b);
        }
    }

    // The table gives every byte the character the C library's converter gives it.
    void sameAsTheSystemConverter()
    {
        // The system iconv is asked for UTF-16LE. If it has no CP1256, the test is skipped rather
        // than failed.
        const iconv_t cd = iconv_open("UTF-16LE", "CP1256");
        if (cd == reinterpret_cast<iconv_t>(-1))
            QSKIP("no CP1256 converter on this system");
        for (int b = 0; b < 256; ++b) {
            char in = char(b);
            char16_t out = 0;
            char *from = &in;
            char *to = reinterpret_cast<char *>(&out);
            // The input is one byte, with room for one UTF-16 unit. iconv returns the count of
            // irreversible conversions, so 0 is required. The char16_t is read natively, which
            // matches UTF-16LE on a little-endian machine.
            size_t inLeft = 1, outLeft = sizeof out;
            QCOMPARE(iconv(cd, &from, &inLeft, &to, &outLeft), size_t(0));
            QCOMPARE(fromCp1256(QByteArray(1, char(b))), QString(QChar(out)));
        }
        iconv_close(cd);
    }

    void longText()
    {
        QByteArray bytes;
        // The bytes cycle through 0..255: 5000 = 19 * 256 + 136, so every byte value appears 19 or
        // 20 times in one long round trip.
        for (int i = 0; i < 5000; ++i)
            bytes.append(char(i % 256));
        QCOMPARE(toCp1256(fromCp1256(bytes)), bytes);
    }

    void codes_data()
    {
        QTest::addColumn<QChar>("c");
        QTest::addColumn<int>("code");
        QTest::addRow("a") << QChar(u'a') << 97;
        QTest::addRow("blank") << QChar(u' ') << 32;
        QTest::addRow("Persian yeh") << QChar(0x06CC) << 0xED;
        // 63 is the code of "?", the same substitute that toCp1256 writes for a character with no
        // byte.
        QTest::addRow("Persian digit") << QChar(0x06F1) << 63;
        QTest::addRow("alef") << QChar(0x0627) << 0xC7;
    }
    void codes()
    {
        QFETCH(QChar, c);
        QFETCH(int, code);
        QCOMPARE(cp1256Code(c), code);
    }
};

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_cp1256)
#include "tst_cp1256.moc"
