/*
 * Checks the program's Base64 helpers against fixed cases: Base64Encode first maps each character
 * to one byte of a single-byte code page, where characters missing from that page become 63, then
 * encodes the bytes; Base64Decode reverses this. Decoding ignores spaces, tabs and CR LF pairs but
 * counts a lone line feed, treats every "=" as removing one byte from its group, and reports bad
 * input by returning kBase64BadLength or kBase64BadCharacter in place of text, with the length
 * checked before the characters. AscOrZero gives the code page byte of a string's first character,
 * or 0 for an empty string.
 */
#include "Base64.h"

#include <QTest>

using namespace core;

namespace {
// The same string is used for encode, decode and round-trip, so all three checks agree on one
// fixed pair.
const QString kVersion = QStringLiteral("( نسخه 1.1.38 - 89/03/03 )");
} // namespace

class tst_base64 : public QObject
{
    Q_OBJECT

private slots:
    void encode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addRow("version text") << kVersion << "KCDk087lIDEuMS4zOCAtIDg5LzAzLzAzICk=";
        QTest::addRow("empty") << ""
                               << "";
        QTest::addRow("one byte, two pads") << "f"
                                            << "Zg==";
        QTest::addRow("two bytes, one pad") << "fo"
                                            << "Zm8=";
        QTest::addRow("three bytes") << "foo"
                                     << "Zm9v";
        QTest::addRow("RFC 4648 example") << "foobar"
                                          << "Zm9vYmFy";
        QTest::addRow("high bit values") << QStringLiteral("\u06D2\u00E0") << "/+A=";
        // Persian yeh is written as the code page's Arabic yeh (0xED).
        QTest::addRow("Persian yeh") << QStringLiteral("\u06CC") << "7Q==";
        // A character outside the code page encodes as the byte 63, the same value AscOrZero
        // returns for it below.
        QTest::addRow("outside the code page") << QStringLiteral("\u4E2D") << "Pw==";
    }
    void encode()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(Base64Encode(text), expected);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addRow("version text") << kVersion;
        QTest::addRow("empty") << QString();
        QTest::addRow("ascii") << QStringLiteral("Velmar 1.1.38");
        // Builds every single byte from 1 to 255 with Qt's own toBase64 and decodes each with
        // Base64Decode, giving one character per byte; byte 0 is left out, and decodeControlBytes
        // checks it on its own.
        QTest::addRow("every code page character") << [] {
            QString all;
            for (int b = 1; b < 256; ++b)
                all += Base64Decode(QString::fromLatin1(QByteArray(1, char(b)).toBase64()));
            return all;
        }();
    }
    void roundTrip()
    {
        QFETCH(QString, text);
        // Only text made of code page characters survives the round trip; a character outside the
        // page would come back as a different one.
        QCOMPARE(Base64Decode(Base64Encode(text)), text);
    }

    void decode_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::addRow("version stamp") << "KCDk087lIDEuMS4zOCAtIDg5LzAzLzAzICk=" << kVersion;
        QTest::addRow("empty") << ""
                               << "";
        QTest::addRow("blank in the middle") << "Zm9v YmFy"
                                             << "foobar";
        QTest::addRow("tabs and CR LF") << "\tZm9v\r\nYmFy  "
                                        << "foobar";
        QTest::addRow("blanks only") << "   "
                                     << "";
        QTest::addRow("one pad") << "Zm8="
                                 << "fo";
        QTest::addRow("two pads") << "Zg=="
                                  << "f";
        // An "=" lowers the group's byte count wherever it stands.
        QTest::addRow("pad inside a group") << "Z=9v" << QString(QChar(0x64)) + QChar(0x0F);
        // Pads after a full group of four characters leave the decoded bytes unchanged.
        QTest::addRow("four pads") << "Zm9v===="
                                   << "foo";
        QTest::addRow("five characters") << "Zm9vY" << kBase64BadLength;
        // Here the line feed counts toward the length, making five characters, so this fails on
        // length where the CR LF pair above is dropped.
        QTest::addRow("lone line feed counts") << "Zm9\nv" << kBase64BadLength;
        QTest::addRow("asterisk") << "Zm*v" << kBase64BadCharacter;
        QTest::addRow("bad character in a later group") << "Zm9vYm*y" << kBase64BadCharacter;
        QTest::addRow("line feed in place of a character") << "Zm9\nYmFy" << kBase64BadCharacter;
        QTest::addRow("Persian letter") << QStringLiteral("Zm9\u0645") << kBase64BadCharacter;
        QTest::addRow("url alphabet") << "-_8=" << kBase64BadCharacter;
        // Three characters with a bad one give the length error, so length is checked before any
        // character.
        QTest::addRow("length error first") << "Zm*" << kBase64BadLength;
    }
    void decode()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(Base64Decode(input), expected);
    }

    // Bytes that stand for no printable character still decode to one character each.
    void decodeControlBytes()
    {
        // Three zero bytes give three NUL characters, not an empty or shortened string.
        QCOMPARE(Base64Decode("AAAA"), QString(3, QChar(0)));
        QCOMPARE(Base64Decode("gIGC"), QStringLiteral("\u20AC\u067E\u201A"));
    }

    void ascOrZero_data()
    {
        QTest::addColumn<QString>("ch");
        QTest::addColumn<int>("code");
        // An empty string gives 0 rather than an error value.
        QTest::addRow("empty") << "" << 0;
        QTest::addRow("A") << "A" << 65;
        QTest::addRow("digit") << "7" << 55;
        QTest::addRow("first of several") << "ab" << 97;
        QTest::addRow("Arabic yeh") << QStringLiteral("\u064A") << 0xED;
        // Arabic and Persian yeh both map to 0xED, so this mapping is many to one and cannot be
        // reversed for Persian yeh.
        QTest::addRow("Persian yeh") << QStringLiteral("\u06CC") << 0xED;
        QTest::addRow("keheh") << QStringLiteral("\u06A9") << 0x98;
        QTest::addRow("Arabic kaf") << QStringLiteral("\u0643") << 0xDF;
        QTest::addRow("outside the code page") << QStringLiteral("\u4E2D") << 63;
    }
    void ascOrZero()
    {
        QFETCH(QString, ch);
        QFETCH(int, code);
        QCOMPARE(AscOrZero(ch), code);
    }
};

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_base64)
#include "tst_base64.moc"
