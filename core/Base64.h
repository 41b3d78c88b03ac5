#pragma once

#include <QString>

namespace core {

// Base64 (RFC 4648 alphabet, "=" padding, no line breaks) of texts taken as code page
// 1256 bytes, as the salary list file's version stamp is written.

// The Base64 text of the text's code page 1256 bytes; "" for "".
QString Base64Encode(const QString &text);

// The decoded text (each byte one code page 1256 character). Blanks, tabs and CR LF pairs
// are ignored. Bad input gives one of the two texts below in place of a result.
QString Base64Decode(const QString &base64);

// The length, without blanks, tabs and line breaks, is not a multiple of four.
extern const QString kBase64BadLength;
// A character other than "=" is outside the alphabet.
extern const QString kBase64BadCharacter;

// The code page 1256 value of the first character; 0 for "".
int AscOrZero(const QString &ch);

} // namespace core
