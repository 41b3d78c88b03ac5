/*
 * Converts between QString and single-byte code page 1256 using one 128-entry table for bytes 0x80
 * to 0xFF, with bytes below 0x80 taken as ASCII. Decoding indexes the table directly. Encoding
 * searches a copy of the table sorted by character, which byCharacter builds once on first use and
 * byteOf looks up. A character the table lacks becomes '?'.
 */
#include "Cp1256.h"

#include <algorithm>
#include <array>
#include <utility>

namespace platform {

namespace {

constexpr char kQuestionMark = '?';
constexpr char16_t kPersianYeh = u'\u06CC';
constexpr char16_t kArabicYeh = u'\u064A';

// The characters of bytes 0x80 to 0xFF; the lower half is ASCII. Every byte has one.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x20AC, 0x067E, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0679, 0x2039,
    0x0152, 0x0686, 0x0698, 0x0688, 0x06AF, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x06A9, 0x2122, 0x0691, 0x203A, 0x0153, 0x200C, 0x200D, 0x06BA, 0x00A0, 0x060C, 0x00A2, 0x00A3,
    0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x06BE, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x061B, 0x00BB,
    0x00BC, 0x00BD, 0x00BE, 0x061F, 0x06C1, 0x0621, 0x0622, 0x0623, 0x0624, 0x0625, 0x0626, 0x0627,
    0x0628, 0x0629, 0x062A, 0x062B, 0x062C, 0x062D, 0x062E, 0x062F, 0x0630, 0x0631, 0x0632, 0x0633,
    0x0634, 0x0635, 0x0636, 0x00D7, 0x0637, 0x0638, 0x0639, 0x063A, 0x0640, 0x0641, 0x0642, 0x0643,
    0x00E0, 0x0644, 0x00E2, 0x0645, 0x0646, 0x0647, 0x0648, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB,
    0x0649, 0x064A, 0x00EE, 0x00EF, 0x064B, 0x064C, 0x064D, 0x064E, 0x00F4, 0x064F, 0x0650, 0x00F7,
    0x0651, 0x00F9, 0x0652, 0x00FB, 0x00FC, 0x200E, 0x200F, 0x06D2,
};

using Entry = std::pair<char16_t, int>;

// The upper half by character, for the way back; made once, shared by every caller.
const std::array<Entry, 128> &byCharacter()
{
    // The static initializer runs only once, even when several threads call this first.
    static const std::array<Entry, 128> table = [] {
        std::array<Entry, 128> t{};
        // Each entry pairs a character with its byte, 0x80 plus its index in the table.
        for (int i = 0; i < 128; ++i)
            t.at(size_t(i)) = {kUpperHalf.at(size_t(i)), 0x80 + i};
        // Pairs compare by character first, so lower_bound in byteOf can search the table; the
        // byte values move along with them.
        std::sort(t.begin(), t.end());
        return t;
    }();
    return table;
}

// The byte of a code point; -1 when the code page lacks it.
int byteOf(char32_t ucs)
{
    if (ucs < 0x80)
        return int(ucs);
    // Persian yeh is not in the table, so it is looked up as Arabic yeh.
    if (ucs == kPersianYeh)
        ucs = kArabicYeh;
    // The table holds only 16-bit characters, so a supplementary code point can never match.
    if (ucs > 0xFFFF)
        return -1;
    const auto &table = byCharacter();
    const auto found = std::lower_bound(table.begin(), table.end(), Entry{char16_t(ucs), 0});
    return found != table.end() && found->first == ucs ? found->second : -1;
}

} // namespace

QByteArray toCp1256(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t ucs = text.at(i).unicode();
        // A pair of surrogates is one character, so one "?"; a lone one is also "?".
        if (QChar::isHighSurrogate(ucs) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ucs = QChar::surrogateToUcs4(text.at(i), text.at(++i));
        // A high surrogate followed by a low one has already been combined and the index moved
        // past both, so the pair yields one '?' byte; a lone surrogate also yields '?'.
        const int byte = QChar::isSurrogate(ucs) ? -1 : byteOf(ucs);
        out.append(byte < 0 ? kQuestionMark : char(byte));
    }
    return out;
}

QString fromCp1256(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    // Each byte gives exactly one character, so the string is sized up front and filled in place.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *to = out.data();
    for (const char b : bytes) {
        // Bytes below 0x80 map to the same code; the rest index the table at byte minus 0x80.
        const uchar u = uchar(b);
        *to++ = QChar(u < 0x80 ? char16_t(u) : kUpperHalf.at(u - 0x80));
    }
    return out;
}

int cp1256Code(QChar c)
{
    const int byte = c.isSurrogate() ? -1 : byteOf(c.unicode());
    // A missing character gives 63 ('?') instead of -1, so callers always get a value from 0 to
    // 255.
    return byte < 0 ? kQuestionMark : byte;
}

} // namespace platform
