// Fixtures shared by the structure check tests: a fixed date and time, list files as
// the program writes them, and a line-by-line comparison of reports.
#pragma once

#include "CheckReport.h"
#include "CheckTexts.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace checkfixtures {

using namespace Qt::StringLiterals;

// Fixed date and time, so a report stamped through fixedStamp can be compared text for text with
// ExpectedReport.
inline const QString kDate = u"1405/09/23"_s;
inline const QString kTime = u"10:20:30"_s;

inline validation::ReportStamp fixedStamp()
{
    return {kDate, kTime};
}

inline QString codeTail(const QString &code)
{
    return validation::kCodeTailOpen + code + validation::kCodeTailClose;
}

// UTF-16LE with its byte-order mark.
inline QByteArray utf16File(const QString &text)
{
    // Starts with the byte-order mark, then each UTF-16 unit low byte first: U+0627 becomes 27 06.
    QByteArray bytes("\xFF\xFE", 2);
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

inline QString writeFixture(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    // Truncate replaces whatever an earlier fixture left under the same name.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write fixture");
    f.write(bytes);
    return path;
}

// The first differing line fails the test; then the line counts must agree.
inline void compareLines(const QString &actual, const QString &expected)
{
    // A report ending in CRLF yields a trailing empty element on both sides, so line counts still
    // match.
    const QStringList a = actual.split(u"\r\n"_s);
    const QStringList b = expected.split(u"\r\n"_s);
    // Only the shorter length is compared line by line, so the first differing line is reported
    // before any mismatch in line count.
    for (qsizetype i = 0; i < qMin(a.size(), b.size()); ++i)
        QCOMPARE(QString(a.at(i)), QString(b.at(i)));
    QCOMPARE(a.size(), b.size());
}

// The expected report, composed line by line as a check must write it.
class ExpectedReport
{
public:
    // With errorsOnly set, ok drops its lines, matching a check that writes only errors.
    ExpectedReport(validation::CheckKind kind, bool errorsOnly)
        : m_hogog(kind == validation::CheckKind::Hogog), m_errorsOnly(errorsOnly)
    {
    }

    void line(const QString &s) { m_text += s + u"\r\n"_s; }
    void start()
    {
        using namespace validation;
        line((m_hogog ? kStartHogog : kStartKhol) + kStartStamp + kDate + u" - "_s + kTime +
             u")"_s);
        line(m_hogog ? kNameNoteHogog : kNameNoteKhol);
        line(m_hogog ? kReadingHogog : kReadingKhol);
    }
    // The progress and field-count lines of a line of the file.
    void lineLines(int number)
    {
        using namespace validation;
        const QString &tail = m_hogog ? kLineTailHogog : kLineTailKhol;
        line(kLineProgress + QString::number(number) + tail);
        line(kFieldCountLine + QString::number(number) + tail);
    }
    // The field-count message and the retry text are split by a CRLF but still form one numbered
    // error.
    void countError(const QString &opening, int expected, int found)
    {
        using namespace validation;
        err(opening + QString::number(expected) + kFieldCountMiddle + QString::number(found) +
            kFieldCountEnd + u"\r\n"_s + kFieldCountRetry);
    }
    void fieldLines(int number, const QString &header, const QString &value, int lineNo = 1)
    {
        using namespace validation;
        // The header is not ended with CRLF, so the value line that follows completes the same
        // report line.
        m_text += kFieldHeader + QString::number(number) + header;
        line(kValueOpen + value + kValueRecord + QString::number(lineNo) + valueTail());
    }
    void missingLines(int number, const QString &header)
    {
        using namespace validation;
        // Here the header is given its own line, and the missing-field error follows on the next.
        m_text += kFieldHeader + QString::number(number) + header + u"\r\n"_s;
        err(kMissingField);
    }
    void extra(int number, int lineNo, const QString &message)
    {
        using namespace validation;
        line(kFieldHeader + QString::number(number) + kExtraFieldRecord + QString::number(lineNo) +
             valueTail());
        err(message);
    }
    void err(const QString &message)
    {
        // The pre-increment numbers errors from 1, in the order they are added.
        line(validation::kErrorMark + QString::number(++m_errors) + u" : "_s + message);
    }
    void ok(const QString &text)
    {
        if (!m_errorsOnly)
            line(text);
    }
    void end()
    {
        using namespace validation;
        line((m_hogog ? kEndHogog : kEndKhol) + kEndStamp + kDate + u" - "_s + kTime + u")"_s);
    }

    QString text() const { return m_text; }
    int errors() const { return m_errors; }

private:
    // Returns a reference to one of the validation constants, so nothing is copied.
    const QString &valueTail() const
    {
        return m_hogog ? validation::kValueTailHogog : validation::kValueTailKhol;
    }

    bool m_hogog;
    bool m_errorsOnly;
    QString m_text;
    int m_errors = 0;
};

} // namespace checkfixtures
