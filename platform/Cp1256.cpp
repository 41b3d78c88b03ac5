#include "Cp1256.h"

#include <QHash>
#include <QtEndian>

#include <cerrno>
#include <iconv.h>

namespace platform {

namespace {

// One conversion descriptor per call: iconv descriptors keep state and are not shared
// between threads.
class Converter
{
public:
    Converter(const char *to, const char *from) : m_cd(iconv_open(to, from)) {}
    ~Converter()
    {
        if (valid())
            iconv_close(m_cd);
    }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts what it can; stops at a sequence it cannot convert. Returns false then.
    bool convert(const char *&in, size_t &inLeft, QByteArray &out)
    {
        char buffer[1024];
        while (inLeft > 0) {
            char *o = buffer;
            size_t oLeft = sizeof buffer;
            const size_t r = iconv(m_cd, const_cast<char **>(&in), &inLeft, &o, &oLeft);
            out.append(buffer, o - buffer);
            if (r == size_t(-1) && errno != E2BIG)
                return false;
        }
        return true;
    }

private:
    iconv_t m_cd;
};

constexpr char kQuestionMark = '?';
constexpr char16_t kPersianYeh = u'\u06CC';
constexpr char16_t kArabicYeh = u'\u064A';

} // namespace

QByteArray toCp1256(const QString &text)
{
    QByteArray out;
    if (text.isEmpty())
        return out;
    QString source = text;
    source.replace(QChar(kPersianYeh), QChar(kArabicYeh));

    // UTF-32 keeps one unit per character, so an unconvertible character is skipped whole.
    QByteArray units;
    units.reserve(source.size() * 4);
    for (char32_t ucs : source.toUcs4()) {
        char le[4];
        qToLittleEndian<quint32>(ucs, le);
        units.append(le, 4);
    }

    Converter conv("CP1256", "UTF-32LE");
    if (!conv.valid())
        return QByteArray(source.toUcs4().size(), kQuestionMark);
    const char *in = units.constData();
    size_t inLeft = size_t(units.size());
    out.reserve(source.size());
    while (!conv.convert(in, inLeft, out)) {
        out.append(kQuestionMark);
        in += 4;
        inLeft -= 4;
    }
    return out;
}

QString fromCp1256(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return QString();
    Converter conv("UTF-16LE", "CP1256");
    QByteArray utf16;
    utf16.reserve(bytes.size() * 2);
    const char *in = bytes.constData();
    size_t inLeft = size_t(bytes.size());
    if (conv.valid()) {
        while (!conv.convert(in, inLeft, utf16)) {
            utf16.append("\xFD\xFF", 2); // U+FFFD for a byte the converter refuses
            ++in;
            --inLeft;
        }
    }
    QString out(utf16.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < out.size(); ++i)
        out[i] = QChar(qFromLittleEndian<quint16>(utf16.constData() + 2 * i));
    if (!conv.valid()) // no converter: keep the ASCII half at least
        for (char b : bytes)
            out += QChar(uchar(b) < 0x80 ? char16_t(b) : char16_t(0xFFFD));
    return out;
}

int cp1256Code(QChar c)
{
    // Called per character by the file checks: a table built once from the converter.
    static const QHash<char16_t, int> codes = [] {
        QByteArray all(256, '\0');
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        const QString chars = fromCp1256(all);
        QHash<char16_t, int> h;
        for (int b = 0; b < chars.size(); ++b)
            h.insert(chars.at(b).unicode(), b);
        h.insert(kPersianYeh, h.value(kArabicYeh, kQuestionMark));
        return h;
    }();
    return codes.value(c.unicode(), kQuestionMark);
}

} // namespace platform
