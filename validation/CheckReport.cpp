/*
 * Builds the structure check's report in one pass. Helper tests (the numeric test, the digit codes
 * and the visible marks for control characters) feed CheckReport's line forms, which append owned
 * text or views into a ReportText. Each addition goes through add, addView, addLineEnd or
 * valueLine, which count line ends and the longest line into m_part and m_lineSize, so partLines()
 * can describe a part without reading it. With a sink set, lineDone and flush hand the part over,
 * and startPart clears it while keeping the source alive for later views. renderLine rebuilds one
 * line's part by resuming its error counter and errors-only option.
 */
#include "CheckReport.h"

#include "CheckTexts.h"
#include "Cp1256.h"
#include "ShamsiDate.h"

#include <QLocale>
#include <QTime>

#include <cstdlib>
#include <functional>
#include <limits>

namespace validation {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isHexDigit(QChar c)
{
    return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool isOctDigit(QChar c)
{
    return c >= u'0' && c <= u'7';
}

// The number-to-text form of a code: a blank before a number that is not negative.
QString signedCodeText(int code)
{
    // For example, 97 gives " 97" and -5 gives "-5".
    return code < 0 ? QString::number(code) : u' ' + QString::number(code);
}

bool isBidiControl(char16_t u)
{
    // Explicit direction marks, the embeddings and overrides U+202A to U+202E, the isolates U+2066
    // to U+2069, and the line, paragraph and next-line separators: each could reorder or break a
    // report line.
    return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) ||
           (u >= 0x2066 && u <= 0x2069) || u == 0x2028 || u == 0x2029 || u == 0x0085;
}

bool needsMark(char16_t u)
{
    // Printable ASCII, the usual case, first.
    if (u >= 0x20 && u < 0x7F)
        return false;
    // Below 0x20 covers NUL, tab, CR and LF, and 0x7F is DEL; any other character, Arabic letters
    // included, passes without a mark.
    return u < 0x20 || u == 0x7F || isBidiControl(u);
}

} // namespace

QStringView trimmedBlanks(QStringView s)
{
    qsizetype from = 0;
    qsizetype to = s.size();
    // Only U+0020 is trimmed, so a tab around a number still makes isNumeric fail.
    while (from < to && s.at(from) == u' ')
        ++from;
    while (to > from && s.at(to - 1) == u' ')
        --to;
    return s.mid(from, to - from);
}

QString timeOfDayText(const QLocale &locale, const QTime &time)
{
    // The long form is the one with seconds; its time zone ("t", in some
    // locales in brackets) is no part of a time of day. Quoted text stays.
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString kept;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'\'')
            quoted = !quoted;
        // The quote characters and everything between them are copied; outside quotes, every
        // character but 't' is copied.
        if (quoted || c == u'\'' || c != u't') {
            kept += c;
            continue;
        }
        // A run such as "tttt" is skipped as one zone token.
        while (i + 1 < format.size() && format.at(i + 1) == u't')
            ++i;
        // A zone alone in brackets goes with its brackets.
        QStringView before = QStringView(kept).trimmed();
        // For example, "HH:mm:ss (t)": kept ends in "HH:mm:ss (" and ')' follows, so kept is cut
        // back before '(' and the ')' is skipped.
        if (before.endsWith(u'(') && i + 1 < format.size() && format.at(i + 1) == u')') {
            kept.chop(kept.size() - kept.lastIndexOf(u'('));
            ++i;
        }
    }
    // simplified() drops the blanks left where the zone was removed.
    return locale.toString(time, kept.simplified());
}

ReportStamp currentStamp()
{
    return {core::ShamsiDate(QDate::currentDate(), false),
            timeOfDayText(QLocale::system(), QTime::currentTime())};
}

bool isNumeric(QStringView text)
{
    const QStringView s = trimmedBlanks(text);
    if (s.isEmpty())
        return false;
    qsizetype i = 0;
    // The &H / &O form takes no sign or point and needs a digit after the prefix. "&h1f" passes;
    // "&H" and "&O8" fail.
    if (s.at(0) == u'&') {
        if (s.size() < 3)
            return false;
        const QChar base = s.at(1).toUpper();
        if (base != u'H' && base != u'O')
            return false;
        for (i = 2; i < s.size(); ++i)
            if (base == u'H' ? !isHexDigit(s.at(i)) : !isOctDigit(s.at(i)))
                return false;
        return true;
    }
    // For example, "-1.5D3" passes: a sign, then the digit 1, the point, the digit 5, then 'D'
    // with the digit 3.
    if (s.at(i) == u'+' || s.at(i) == u'-')
        ++i;
    qsizetype digits = 0;
    while (i < s.size() && isDigit(s.at(i))) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s.at(i) == u'.') {
        ++i;
        while (i < s.size() && isDigit(s.at(i))) {
            ++i;
            ++digits;
        }
    }
    // digits counts both sides of the point, so "5." and ".5" pass but "." and "-" do not.
    if (digits == 0)
        return false;
    if (i < s.size() && (s.at(i).toUpper() == u'E' || s.at(i).toUpper() == u'D')) {
        ++i;
        if (i < s.size() && (s.at(i) == u'+' || s.at(i) == u'-'))
            ++i;
        qsizetype expDigits = 0;
        while (i < s.size() && isDigit(s.at(i))) {
            ++i;
            ++expDigits;
        }
        // An exponent mark needs at least one digit, so "1E" and "1E+" fail.
        if (expDigits == 0)
            return false;
    }
    // Anything left over, such as a second point or a letter, fails the test.
    return i == s.size();
}

double numericValue(QStringView text)
{
    if (!isNumeric(text))
        return 0;
    const QStringView s = trimmedBlanks(text);
    if (s.at(0) == u'&') {
        const int base = s.at(1).toUpper() == u'H' ? 16 : 8;
        double value = 0;
        for (qsizetype i = 2; i < s.size(); ++i) {
            const QChar c = s.at(i);
            // isNumeric has already checked every character against the base, so d is in range.
            // For example, "&H1F" gives 1*16+15 = 31. Accumulating in a double loses precision on
            // long runs but never overflows.
            const int d = isDigit(c) ? c.unicode() - u'0' : c.toUpper().unicode() - u'A' + 10;
            value = value * base + d;
        }
        return value;
    }
    // Only ASCII remains: strtod reads any length and saturates to infinity.
    QByteArray latin = s.toLatin1();
    for (char &c : latin)
        if (c == 'd' || c == 'D')
            c = 'E';
    return std::strtod(latin.constData(), nullptr);
}

QString firstNonDigitCode(QStringView text)
{
    for (QChar c : text)
        if (!isDigit(c))
            return signedCodeText(platform::cp1256Code(c));
    return QStringLiteral("-1");
}

QString firstDigitCode(QStringView text)
{
    // An ASCII digit's Unicode value is its code, so "ab7" gives " 55".
    for (QChar c : text)
        if (isDigit(c))
            return signedCodeText(c.unicode());
    return QStringLiteral("-1");
}

namespace {

// True when part is a view into text's characters.
bool inside(QStringView part, const QString &text)
{
    // std::less_equal gives a total order on pointers even into unrelated arrays, where a plain <=
    // is not specified.
    const std::less_equal<const QChar *> notAfter;
    return notAfter(text.constData(), part.data()) &&
           notAfter(part.data() + part.size(), text.constData() + text.size());
}

// The position of the first character that needs a visible mark; the size when none.
qsizetype firstMarked(QStringView value)
{
    qsizetype first = 0;
    while (first < value.size() && !needsMark(value.at(first).unicode()))
        ++first;
    return first;
}

} // namespace

QString visibleValue(QStringView value)
{
    // The fast path: a value with nothing to mark is copied unchanged.
    const qsizetype first = firstMarked(value);
    if (first == value.size())
        return value.toString();
    QString out;
    // The extra 16 leaves room for a couple of bidi marks, each of which grows to eight
    // characters.
    out.reserve(value.size() + 16);
    out.append(QStringView(value).left(first));
    for (qsizetype i = first; i < value.size(); ++i) {
        const char16_t u = value.at(i).unicode();
        if (u < 0x20)
            out.append(QChar(char16_t(0x2400 + u))); // the control pictures: ␀, ␍, ␊ …
        else if (u == 0x7F)
            out.append(QChar(char16_t(0x2421)));
        else if (isBidiControl(u))
            out.append(QStringLiteral("[U+%1]").arg(int(u), 4, 16, QChar(u'0')).toUpper());
        else
            out.append(QChar(u));
    }
    return out;
}

CheckReport::CheckReport(CheckKind kind, bool errorsOnly, StampSource stamp,
                         LiveOption errorsOnlyNow)
    : m_kind(kind), m_errorsOnly(errorsOnly), m_errorsOnlyNow(std::move(errorsOnlyNow)),
      m_stamp(std::move(stamp))
{
}

void CheckReport::setSource(const QString &text)
{
    m_source = text;
    m_report.keep(m_source);
}

void CheckReport::reserveFor(const QString &text)
{
    // A whole file's report takes about one piece for each character of the file, or
    // two with the confirmations.
    const bool errorsOnly = m_errorsOnlyNow ? m_errorsOnlyNow() : m_errorsOnly;
    // For example, 10 pieces already there and a 1000-character file with confirmations give room
    // for 2010 pieces.
    m_report.reserve(qsizetype(m_report.pieces().size()) + text.size() * (errorsOnly ? 1 : 2));
}

void CheckReport::beginLine()
{
    if (m_errorsOnlyNow)
        m_errorsOnly = m_errorsOnlyNow();
}

void CheckReport::lineDone(const CheckedLine &line)
{
    if (!m_sink)
        return;
    m_sink->writeLine(line, m_report, partLines());
    // The part is only valid during the sink's call, so it is cleared right after.
    startPart();
}

void CheckReport::flush()
{
    // An empty part is never sent.
    if (!m_sink || m_report.isEmpty())
        return;
    m_sink->writeText(m_report, partLines());
    startPart();
}

void CheckReport::resume(bool errorsOnly, int errorsBefore)
{
    m_errorsOnly = errorsOnly;
    // Clearing the live option holds errorsOnly fixed while a line is written again.
    m_errorsOnlyNow = {};
    m_errorCount = errorsBefore;
}

void CheckReport::grow(qsizetype size)
{
    m_lineSize += size;
}

void CheckReport::lineEnds()
{
    // longest < 0 records the first line even when it is empty. A tie keeps the earlier line,
    // since the test is strict.
    if (m_lineSize > m_part.longestSize || m_part.longest < 0) {
        m_part.longestSize = m_lineSize;
        m_part.longest = m_part.lineEnds;
    }
    ++m_part.lineEnds;
    m_lineSize = 0;
}

void CheckReport::add(const QString &text, bool mayBreak)
{
    m_report.append(text);
    if (!mayBreak) {
        grow(text.size());
        return;
    }
    qsizetype at = 0;
    // Each LF ends a line, and a CR just before it is left out of the size. For example,
    // "ab\r\ncd" grows by 2, ends a line, and leaves "cd" open with a size of 2.
    for (qsizetype end = text.indexOf(u'\n'); end >= 0; end = text.indexOf(u'\n', at)) {
        grow(end - at - (end > at && text.at(end - 1) == u'\r' ? 1 : 0));
        lineEnds();
        at = end + 1;
    }
    grow(text.size() - at);
}

void CheckReport::addView(QStringView view)
{
    m_report.appendView(view);
    grow(view.size());
}

void CheckReport::addLineEnd()
{
    m_report.appendView(kCrLf);
    lineEnds();
}

void CheckReport::appendLine(const QString &text, bool mayBreak)
{
    add(text, mayBreak);
    addLineEnd();
}

PartLines CheckReport::partLines() const
{
    PartLines lines = m_part;
    // An unfinished line counts as a row and may be the longest, without changing m_part itself.
    if (m_lineSize > 0) {
        lines.open = true;
        if (m_lineSize > lines.longestSize || lines.longest < 0) {
            lines.longestSize = m_lineSize;
            lines.longest = lines.lineEnds;
        }
    }
    return lines;
}

void CheckReport::startPart()
{
    m_report.clear();
    // The source stays alive with each part; later parts view into it again.
    m_report.keep(m_source);
    m_valueLineEndKept = false;
    m_part = {};
    m_lineSize = 0;
}

void CheckReport::startLine()
{
    const ReportStamp s = m_stamp();
    appendLine((m_kind == CheckKind::Hogog ? kStartHogog : kStartKhol) + kStartStamp + s.date +
               kStampSeparator + s.time + u')');
}

void CheckReport::plainError(const QString &message)
{
    ++m_errorCount;
    appendLine(kPlainError + QString::number(m_errorCount) + kErrorSeparator + message, true);
}

void CheckReport::nameNote()
{
    appendLine(m_kind == CheckKind::Hogog ? kNameNoteHogog : kNameNoteKhol);
}

void CheckReport::readingNote()
{
    appendLine(m_kind == CheckKind::Hogog ? kReadingHogog : kReadingKhol);
}

void CheckReport::lineProgress(int line)
{
    appendLine(kLineProgress + QString::number(line) +
               (m_kind == CheckKind::Hogog ? kLineTailHogog : kLineTailKhol));
}

void CheckReport::fieldCountLine(int line)
{
    appendLine(kFieldCountLine + QString::number(line) +
               (m_kind == CheckKind::Hogog ? kLineTailHogog : kLineTailKhol));
}

void CheckReport::fieldCount(int line, const QString &opening, int expected, int found)
{
    if (found == expected) {
        confirm(kFieldCountOk + QString::number(line) + kFieldCountOkEnd);
        return;
    }
    error(opening + QString::number(expected) + kFieldCountMiddle + QString::number(found) +
          kFieldCountEnd + kCrLf + kFieldCountRetry);
}

QString CheckReport::headerText(int field, const QString &label)
{
    return kFieldHeader + QString::number(field) + label;
}

void CheckReport::fieldHeader(int field, const QString &label)
{
    add(headerText(field, label));
}

void CheckReport::header(const QString &text)
{
    addView(text);
}

void CheckReport::valueLine(QStringView value, int line)
{
    // Every field of a line ends its value line with the same text.
    if (line != m_numberedLine) {
        m_numberedLine = line;
        m_valueLineEnd = kValueRecord + QString::number(line) +
                         (m_kind == CheckKind::Hogog ? kValueTailHogog : kValueTailKhol) + kCrLf;
        m_valueLineEndKept = false;
    }
    if (!m_valueLineEndKept) {
        m_report.keep(m_valueLineEnd);
        m_valueLineEndKept = true;
    }
    addView(kValueOpen);
    // A value never holds a line end: control characters are shown as marks.
    if (firstMarked(value) != value.size())
        add(visibleValue(value));
    else if (inside(value, m_source))
        addView(value);
    else
        add(value.toString());
    m_report.appendView(m_valueLineEnd);
    // The size leaves out the CR LF that ends m_valueLineEnd, and lineEnds() then counts that line
    // end.
    grow(m_valueLineEnd.size() - 2);
    lineEnds();
}

void CheckReport::error(const QString &message)
{
    ++m_errorCount;
    appendLine(kErrorMark + QString::number(m_errorCount) + kErrorSeparator + message, true);
}

void CheckReport::confirm(const QString &text)
{
    if (!m_errorsOnly)
        appendLine(text);
}

void CheckReport::missingField()
{
    // Closes the open field header line before the error line is written.
    addLineEnd();
    error(kMissingField);
}

void CheckReport::extraField(int field, QStringView value, int line, bool firstCharWording)
{
    appendLine(kFieldHeader + QString::number(field) + kExtraFieldRecord + QString::number(line) +
               (m_kind == CheckKind::Hogog ? kValueTailHogog : kValueTailKhol));
    if (value.isEmpty()) {
        error(kExtraComma);
        return;
    }
    error(kExtraFieldOpen + visibleValue(value) +
          (firstCharWording ? kExtraFieldCodeFirst : kExtraFieldCode) +
          QString::number(platform::cp1256Code(value.at(0))) + kExtraFieldClose);
}

void CheckReport::endLine()
{
    const ReportStamp s = m_stamp();
    appendLine((m_kind == CheckKind::Hogog ? kEndHogog : kEndKhol) + kEndStamp + s.date +
               kStampSeparator + s.time + u')');
}

void CheckReport::newLine()
{
    addLineEnd();
}

void CheckReport::digitRule(QStringView value, const QString &message, const QString &confirmation)
{
    if (isNumeric(value)) {
        if (!confirmation.isEmpty())
            confirm(confirmation);
        return;
    }
    // For example, "12a" fails the numeric test, so its tail names the code of 'a'.
    error(message + kCodeTailOpen + firstNonDigitCode(value) + kCodeTailClose);
}

void CheckReport::noDigitRule(QStringView value, const QString &message,
                              const QString &confirmation)
{
    if (!isNumeric(value)) {
        if (!confirmation.isEmpty())
            confirm(confirmation);
        return;
    }
    error(message + kCodeTailOpen + firstDigitCode(value) + kCodeTailClose);
}

ReportText renderLine(CheckKind kind, const QString &text, const CheckedLine &line,
                      const std::function<void(CheckReport &report, QStringView line)> &check)
{
    CheckReport report(kind, line.errorsOnly);
    report.setSource(text);
    // This restores the error counter, so the numbers in the rebuilt part match the run. With no
    // sink set, the whole part stays in report().
    report.resume(line.errorsOnly, line.errorsBefore);
    check(report, QStringView(text).mid(line.from, line.size));
    return report.report();
}

FinalBox finalBox(CheckKind kind, int errorCount)
{
    const QString first = kind == CheckKind::Hogog ? kBoxEndHogog : kBoxEndKhol;
    // The box's lines are joined with a bare CR, not with CR LF.
    if (errorCount == 0)
        return {first + u'\r' + kBoxNoErrors, QString()};
    return {first + u'\r' + kBoxErrorsOpen + QString::number(errorCount) + kBoxErrorsCount + u'\r' +
                kBoxErrorsDetails + u'\r' + kBoxErrorsMark,
            kBoxErrorsTitle};
}

QString progressLabel(int lineCount)
{
    // The count shown is lineCount - 1.
    return kProgressLabel + kProgressCount + QString::number(lineCount - 1) + u')';
}

} // namespace validation
