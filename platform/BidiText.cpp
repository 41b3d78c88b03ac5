#include "BidiText.h"

#include <QDir>

namespace platform {

namespace {
constexpr char16_t kLri = u'\u2066';
constexpr char16_t kFsi = u'\u2068';
constexpr char16_t kPdi = u'\u2069';

bool isInitiator(QChar c)
{
    return c.unicode() >= 0x2066 && c.unicode() <= 0x2068;
}

bool isLineEnd(QChar c)
{
    return c == u'\n' || c == u'\r' || c.unicode() == 0x2029;
}

bool isRtl(QChar c)
{
    return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
}

bool isLtr(QChar c)
{
    return c.direction() == QChar::DirL;
}

// Embeddings, overrides, their pop and the direction marks: a value from outside
// that holds one would reorder what it is set in, or its own letters.
bool isForeignControl(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x202A && u <= 0x202E) || u == 0x200E || u == 0x200F || u == 0x061C;
}

// Appends a line without foreign controls and without the isolates that are
// not closed on it (or closes that open nothing): what stays balances.
void appendBalanced(QString &out, QStringView line)
{
    QList<qsizetype> open; // places in `out` of the openers not yet closed
    QList<qsizetype> unmatched;
    for (QChar c : line) {
        if (isForeignControl(c))
            continue;
        if (isInitiator(c)) {
            open.append(out.size());
        } else if (c.unicode() == kPdi) {
            if (open.isEmpty())
                continue;
            open.removeLast();
        }
        out += c;
    }
    for (qsizetype k = open.size() - 1; k >= 0; --k)
        out.remove(open.at(k), 1);
}

// Applies `wrap` to each line of the text between its line ends.
template <typename Wrap> QString eachLine(const QString &text, Wrap wrap)
{
    QString out;
    out.reserve(text.size() + 16);
    qsizetype line = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isLineEnd(text.at(i)))
            continue;
        wrap(out, line, i);
        if (i < text.size())
            out += text.at(i);
        line = i + 1;
    }
    return out;
}

// The value between an isolate of `opener` and its pop, a line at a time.
QString isolated(const QString &value, char16_t opener)
{
    const QString clean = withoutStrayBidiControls(value);
    return eachLine(clean, [&](QString &out, qsizetype from, qsizetype to) {
        if (to > from) {
            out += QChar(opener);
            out += QStringView(clean).sliced(from, to - from);
            out += QChar(kPdi);
        }
    });
}

// The end of the isolate opened at `at`: one past its PDI, or the line's end.
qsizetype isolateEnd(const QString &text, qsizetype at, qsizetype end)
{
    int depth = 0;
    for (qsizetype i = at; i < end; ++i) {
        if (isInitiator(text.at(i)))
            ++depth;
        else if (text.at(i).unicode() == kPdi && --depth == 0)
            return i + 1;
    }
    return end;
}

// A token that names a file or folder: "/…", "\…", "~/…" or "C:\…".
bool isPathToken(QStringView token)
{
    if (token.size() < 2)
        return false;
    const QChar first = token.at(0);
    bool path = first == u'/' || first == u'\\' ||
                (first == u'~' && (token.at(1) == u'/' || token.at(1) == u'\\'));
    if (!path && token.size() >= 3 && first.isLetter() && first.unicode() < 0x80 &&
        token.at(1) == u':')
        path = token.at(2) == u'/' || token.at(2) == u'\\';
    if (!path)
        return false;
    for (QChar c : token.sliced(1))
        if (c.isLetterOrNumber())
            return true;
    return false;
}

enum class TokenKind { Ltr, Neutral, Rtl };

struct Token
{
    qsizetype begin;
    qsizetype end;
    TokenKind kind;
};

// A word without the isolates in it: what it is made of besides them.
QString outsideIsolates(QStringView token)
{
    QString out;
    int depth = 0;
    for (QChar c : token) {
        if (isInitiator(c))
            ++depth;
        else if (c.unicode() == kPdi)
            depth = qMax(0, depth - 1);
        else if (depth == 0)
            out += c;
    }
    return out;
}

TokenKind kindOf(QStringView token)
{
    if (isPathToken(token))
        return TokenKind::Ltr;
    bool ltr = false;
    for (QChar c : token) {
        if (isRtl(c))
            return TokenKind::Rtl;
        ltr = ltr || isLtr(c);
    }
    return ltr ? TokenKind::Ltr : TokenKind::Neutral;
}

QChar closerOf(QChar c)
{
    return c == u'(' ? u')' : c == u'[' ? u']' : c == u'{' ? u'}' : c;
}

bool isOpener(QChar c)
{
    return c == u'(' || c == u'[' || c == u'{' || c == u'"' || c == u'\'';
}

// A stretch's edges without the brackets and signs that belong to the sentence
// around it: brackets around the whole stretch or without their pair, a closing
// colon, comma or full stop. What stays inside reads as written either way.
void trimEdges(const QString &text, qsizetype &begin, qsizetype &end)
{
    static const QString kTrailing = QStringLiteral(".,;:!?\u061F\u060C\u061B)]}\"'");
    for (;;) {
        const qsizetype was = end - begin;
        while (begin < end && isOpener(text.at(begin))) {
            const QChar closer = closerOf(text.at(begin));
            const QStringView rest = QStringView(text).sliced(begin + 1, end - begin - 1);
            if (rest.contains(closer) &&
                !(rest.endsWith(closer) && rest.indexOf(closer) == rest.size() - 1))
                break;
            if (rest.endsWith(closer))
                --end;
            ++begin;
        }
        while (end > begin && kTrailing.contains(text.at(end - 1))) {
            const QChar c = text.at(end - 1);
            const QStringView before = QStringView(text).sliced(begin, end - 1 - begin);
            bool paired = false;
            for (QChar opener : {u'(', u'[', u'{', u'"', u'\''})
                paired = paired || (closerOf(opener) == c && before.contains(opener));
            if (paired)
                break;
            --end;
        }
        if (end - begin == was)
            return;
    }
}

// Whether a stretch would be drawn out of its order in a right-to-left line:
// letters and digits alone keep theirs; a blank, a sign or a slash among them
// takes the line's direction.
bool movesInRtl(QStringView stretch)
{
    for (QChar c : stretch) {
        switch (c.direction()) {
        case QChar::DirL:
        case QChar::DirEN:
        case QChar::DirAN:
        case QChar::DirNSM:
        case QChar::DirBN:
            break;
        default:
            return true;
        }
    }
    return false;
}

// Appends text[from, to) with its left-to-right stretches isolated; the range
// holds no «» value, and its isolates are balanced.
void appendFree(QString &out, const QString &text, qsizetype from, qsizetype to)
{
    QList<Token> tokens;
    for (qsizetype i = from; i < to;) {
        if (text.at(i).isSpace()) {
            ++i;
            continue;
        }
        // An isolate already in the text is part of the word it stands in.
        qsizetype j = i;
        while (j < to && !text.at(j).isSpace())
            j = isInitiator(text.at(j)) ? isolateEnd(text, j, to) : j + 1;
        tokens.append({i, j, kindOf(outsideIsolates(QStringView(text).sliced(i, j - i)))});
        i = j;
    }
    qsizetype copied = from;
    for (qsizetype t = 0; t < tokens.size(); ++t) {
        if (tokens.at(t).kind != TokenKind::Ltr)
            continue;
        // Latin words run on over blanks, digits and signs up to the last
        // Latin word before the next Persian one.
        qsizetype last = t;
        for (qsizetype k = t + 1; k < tokens.size() && tokens.at(k).kind != TokenKind::Rtl; ++k)
            if (tokens.at(k).kind == TokenKind::Ltr)
                last = k;
        qsizetype begin = tokens.at(t).begin, end = tokens.at(last).end;
        trimEdges(text, begin, end);
        if (begin < end && movesInRtl(QStringView(text).sliced(begin, end - begin))) {
            out += QStringView(text).sliced(copied, begin - copied);
            out += QChar(kLri);
            out += QStringView(text).sliced(begin, end - begin);
            out += QChar(kPdi);
            copied = end;
        }
        t = last;
    }
    out += QStringView(text).sliced(copied, to - copied);
}

// A «» value needs its own isolate unless it is Persian words or digits alone.
bool needsIsolate(QStringView value)
{
    if (value.isEmpty())
        return false;
    if (isInitiator(value.front()) && value.back().unicode() == kPdi)
        return false;
    bool digits = false, words = false;
    for (QChar c : value) {
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirWS:
            words = true;
            break;
        case QChar::DirEN:
        case QChar::DirAN:
            digits = true;
            break;
        case QChar::DirNSM:
        case QChar::DirBN:
            break;
        default:
            return true;
        }
    }
    return digits && words;
}

void appendLine(QString &out, const QString &text, qsizetype from, qsizetype to)
{
    qsizetype free = from;
    for (qsizetype i = from; i < to;) {
        const QChar c = text.at(i);
        if (isInitiator(c)) {
            i = isolateEnd(text, i, to);
        } else if (c == u'\u00AB') {
            qsizetype close = i + 1;
            while (close < to && text.at(close) != u'\u00BB' && !isInitiator(text.at(close)))
                ++close;
            if (close >= to || text.at(close) != u'\u00BB') {
                ++i;
                continue;
            }
            appendFree(out, text, free, i + 1);
            const QStringView value = QStringView(text).sliced(i + 1, close - i - 1);
            if (needsIsolate(value))
                out += QChar(kFsi) + value.toString() + QChar(kPdi);
            else
                out += value;
            out += QChar(u'\u00BB');
            i = free = close + 1;
        } else {
            ++i;
        }
    }
    appendFree(out, text, free, to);
}

} // namespace

QString withoutStrayBidiControls(const QString &text)
{
    bool any = false;
    for (QChar c : text)
        any = any || isForeignControl(c) || isInitiator(c) || c.unicode() == kPdi;
    if (!any)
        return text;
    return eachLine(text, [&](QString &out, qsizetype from, qsizetype to) {
        appendBalanced(out, QStringView(text).sliced(from, to - from));
    });
}

QString isolateLtr(const QString &value)
{
    return isolated(value, kLri);
}

QString isolatePath(const QString &path)
{
    return isolateLtr(QDir::toNativeSeparators(path));
}

QString isolateNumber(qint64 number)
{
    return isolateLtr(QString::number(number));
}

QString isolateValue(const QString &value)
{
    return isolated(value, kFsi);
}

QString withoutIsolates(QString text)
{
    text.removeIf([](QChar c) { return c.unicode() >= 0x2066 && c.unicode() <= 0x2069; });
    return text;
}

QString isolateLtrRuns(const QString &text)
{
    const QString clean = withoutStrayBidiControls(text);
    return eachLine(clean, [&](QString &out, qsizetype from, qsizetype to) {
        appendLine(out, clean, from, to);
    });
}

} // namespace platform
