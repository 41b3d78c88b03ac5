#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The Arabic Windows code page 1256, the single-byte code page of the program's texts:
// one table of our own, made once and shared by every conversion.

// One byte per character. A character outside the code page becomes "?" (63), as the
// Windows conversion writes it; Persian yeh (U+06CC) becomes Arabic yeh (0xED).
QByteArray toCp1256(const QString &text);

// One character per byte; every byte value has a character in the code page.
QString fromCp1256(const QByteArray &bytes);

// The code page value (0 to 255) of a character.
int cp1256Code(QChar c);

} // namespace platform
