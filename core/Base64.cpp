/*
 * Converts text to and from Base64 through code page 1256 bytes. Encoding defers to
 * QByteArray::toBase64. Decoding is done by hand, and bad input returns one of the two message
 * constants in place of a result, so a caller can tell failure only by comparing with them.
 */
#include "Base64.h"

#include "Cp1256.h"

#include <QByteArray>

namespace core {

const QString kBase64BadLength = QStringLiteral("رشته ورودي جهت رمز گشايي نامعتبر ميباشد");
const QString kBase64BadCharacter =
    QStringLiteral("رشته ورودي جهت رمز گشايي حاوي کاراکتر نامعتبر ميباشد");

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int alphabetIndex(QChar c)
{
    if (c.unicode() >= 128)
        return -1;
    for (int i = 0; i < 64; ++i)
        if (kAlphabet[i] == c.toLatin1())
            return i;
    return -1;
}

} // namespace

QString Base64Encode(const QString &text)
{
    return QString::fromLatin1(platform::toCp1256(text).toBase64());
}

QString Base64Decode(const QString &base64)
{
    QString s = base64;
    // Only CR LF pairs are removed. A lone CR or LF stays and fails as a bad character.
    s.remove(QStringLiteral("\r\n"));
    s.remove(u'\t');
    s.remove(u' ');
    if (s.size() % 4 != 0)
        return kBase64BadLength;

    QByteArray bytes;
    bytes.reserve(s.size() / 4 * 3);
    for (qsizetype i = 0; i < s.size(); i += 4) {
        int count = 3;
        quint32 value = 0;
        for (qsizetype k = i; k < i + 4; ++k) {
            int digit = 0;
            if (s.at(k) == u'=') {
                --count; // wherever it stands in the group
            } else {
                digit = alphabetIndex(s.at(k));
                if (digit < 0)
                    return kBase64BadCharacter;
            }
            // Padding adds a zero digit, so value always holds 24 bits. For example, "QQ==" gives
            // 0x410000 and count 1, so one byte, 0x41, is appended.
            value = value * 64 + quint32(digit);
        }
        const char group[3] = {char(value >> 16), char(value >> 8), char(value)};
        bytes.append(group, qMax(count, 0)); // "====" gives no byte
    }
    return platform::fromCp1256(bytes);
}

int AscOrZero(const QString &ch)
{
    return ch.isEmpty() ? 0 : platform::cp1256Code(ch.at(0));
}

} // namespace core
