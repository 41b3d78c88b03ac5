#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace readertest {

// Bytes of the two readers' test files.

// UTF-16LE with the mark FF FE, as the writers write.
inline QByteArray utf16(const QString &text, bool mark = true)
{
    QByteArray bytes = mark ? QByteArray("\xFF\xFE", 2) : QByteArray();
    bytes.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    return bytes;
}

// A file a reader must refuse, and a word its description must hold.
struct HostileFile
{
    const char *name;
    QByteArray bytes;
    QString says;
};

// One sound line of text in front of each fault, so only the fault refuses it.
inline QList<HostileFile> hostileFiles(const QString &soundLine)
{
    const QByteArray line = utf16(soundLine + "\r\n");
    QByteArray cp1256;
    cp1256.append("123,\xC7\xE1\xED,45\r\n"); // Persian letters in code page 1256
    QByteArray bigEndian("\xFE\xFF", 2);
    for (QChar c : soundLine)
        bigEndian.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    return {
        {"utf-8 with its mark", "\xEF\xBB\xBF" + soundLine.toUtf8() + "\r\n", "UTF-8"},
        {"utf-8 without a mark", soundLine.toUtf8() + "\r\n", "کدپيج 1256"},
        {"code page 1256", cp1256, "کدپيج 1256"},
        {"big-endian", bigEndian, "UTF-16BE"},
        {"odd byte count", line + "x", "فرد"},
        {"a NUL", line + utf16(QStringLiteral("1,2") + QChar(0) + "3\r\n", false), "NUL"},
        {"binary bytes", line + QByteArray("\x01\x00\x02\x00\x1B\x00\x00\xD8", 8), "دودويي"},
        {"a lone surrogate", line + QByteArray("\x00\xDC\x31\x00", 4), "دودويي"},
        {"a lone CR", line + utf16(QStringLiteral("1,2\r3\r\n"), false), "CR"},
        {"a lone LF", line + utf16(QStringLiteral("1,2\n3\r\n"), false), "LF"},
    };
}

} // namespace readertest
