#pragma once

#include "ReportText.h"

#include <QString>

#include <functional>

class QLocale;
class QTime;

namespace validation {

// The report of a structure check of a submission file: its line forms, the error
// counter and the errors-only option. The report is built in one pass, as pieces.

enum class CheckKind { Hogog, Khol };

// Date and time of the start and end lines; tests pass fixed texts.
struct ReportStamp
{
    QString date; // Solar Hijri "yyyy/mm/dd"
    QString time;
};
using StampSource = std::function<ReportStamp()>;
// An option the user may change while a run goes on, read each time it matters.
using LiveOption = std::function<bool()>;
ReportStamp currentStamp();
// The time of day as the locale writes a time: hours, minutes and seconds in its
// order, digits and day half, without the time zone its long form adds.
QString timeOfDayText(const QLocale &locale, const QTime &time);

// The text without the blanks (only U+0020) at both ends.
QStringView trimmedBlanks(QStringView s);

// The runtime's numeric test as the checks rely on it: blanks around, a sign, digits
// with one decimal point, an exponent, or the &H / &O notations. Never overflows.
bool isNumeric(QStringView text);
// The value of a text that passes isNumeric() (infinite for a huge exponent); 0 else.
double numericValue(QStringView text);

// Code page 1256 code of the first character that is not (is) a digit "0" to "9",
// with the blank the number-to-text conversion puts before a number that is not
// negative (" 97"); "-1" when there is none. A character outside the code page is 63.
QString firstNonDigitCode(QStringView text);
QString firstDigitCode(QStringView text);

// A value as the report shows it: NUL, other control characters, CR, LF and bidi
// controls become visible marks, so a value never breaks the report's layout.
QString visibleValue(QStringView value);

// A line of the checked file as the run checked it: enough to write its part of the
// report again (the checks are pure functions of the line and these values).
struct CheckedLine
{
    qsizetype from = 0; // the line in the file's text
    qsizetype size = 0;
    int index = 0;        // counted from 0
    int errorsBefore = 0; // ErrorCount when the line's check began
    bool errorsOnly = true;
};

// The lines of a part of a report, counted as it was written, so that no one has to read
// the part to know them.
struct PartLines
{
    int lineEnds = 0;          // line ends (CR LF) in the part
    bool open = false;         // the part ends within a line (a run that failed there)
    int longest = -1;          // the part's longest line, counted from 0; -1 for none
    qsizetype longestSize = 0; // its characters, without the line end
    int rows() const { return lineEnds + (open ? 1 : 0); }
};

// Takes a run's report as it is written, part by part, so that no one has to hold the
// whole of it. Parts are given in order; each ends with a line end but for a run that
// failed half way through a line. A part is only valid during the call.
class ReportSink
{
public:
    virtual ~ReportSink() = default;
    // The checked file's text, before its first line: line parts view into it.
    virtual void setSource(const QString &text) = 0;
    // A part the run wrote outside the file's lines: start, notes, end, errors.
    virtual void writeText(const ReportText &part, const PartLines &lines) = 0;
    // The part one checked line wrote.
    virtual void writeLine(const CheckedLine &line, const ReportText &part,
                           const PartLines &lines) = 0;
};

class CheckReport
{
public:
    // While errorsOnly is set no confirmation line is written; errorsOnlyNow, when
    // given, is read at each confirmation in its place.
    CheckReport(CheckKind kind, bool errorsOnly, StampSource stamp = currentStamp,
                LiveOption errorsOnlyNow = {});

    // The checked file's text: values that lie in it go into the report as views.
    void setSource(const QString &text);
    // Room for a whole file's report, for a run that keeps all of it.
    void reserveFor(const QString &text);

    // Parts go to sink as they are done instead of staying in report(); nullptr keeps them.
    void setSink(ReportSink *sink) { m_sink = sink; }
    ReportSink *sink() const { return m_sink; }
    // A line's check begins: the errors-only option is read once for the whole line
    // (no event is handled within a line, so the user cannot change it there).
    void beginLine();
    // The line's part goes to the sink.
    void lineDone(const CheckedLine &line);
    // What was written since the last part goes to the sink as a part of its own.
    void flush();
    // A line written again: its errors-only option and ErrorCount before it.
    void resume(bool errorsOnly, int errorsBefore);

    void startLine();
    void plainError(const QString &message);
    void nameNote();
    void readingNote();
    void lineProgress(int line);
    void fieldCountLine(int line);
    // The count rule of a line: confirmation, or the two-line count error.
    void fieldCount(int line, const QString &opening, int expected, int found);
    void fieldHeader(int field, const QString &label);
    // A field header composed once by headerText(), for a check that writes it often.
    static QString headerText(int field, const QString &label);
    // text must live as long as the program (a header the check composed once).
    void header(const QString &text);
    void header(QString &&) = delete; // a temporary would not outlive the report
    void valueLine(QStringView value, int line);
    void error(const QString &message);
    void confirm(const QString &text);
    void missingField();
    // firstCharWording: the payer line's wording of the extra field's code.
    void extraField(int field, QStringView value, int line, bool firstCharWording = false);
    void endLine();
    // A bare line end (before the empty-file error).
    void newLine();

    // The digit rule: error line with the code tail, or the confirmation when given.
    void digitRule(QStringView value, const QString &message, const QString &confirmation);
    // The no-digit rule: error when the value passes the numeric test.
    void noDigitRule(QStringView value, const QString &message, const QString &confirmation);

    int errorCount() const { return m_errorCount; }
    bool errorsOnly() const { return m_errorsOnly; }
    const QString &text() const { return m_report.text(); }
    const ReportText &report() const { return m_report; }

    // The lines of what was written since the last part.
    PartLines partLines() const;

private:
    // Every piece goes in through these, which count the lines as they go.
    void grow(qsizetype size);
    void lineEnds();
    // mayBreak: the text may hold line ends (a composed message).
    void add(const QString &text, bool mayBreak = false);
    void addView(QStringView view);
    void addLineEnd();
    void appendLine(const QString &text, bool mayBreak = false);
    void startPart();

    CheckKind m_kind;
    bool m_errorsOnly;
    LiveOption m_errorsOnlyNow;
    StampSource m_stamp;
    int m_errorCount = 0;
    ReportText m_report;
    ReportSink *m_sink = nullptr;
    QString m_source;
    int m_numberedLine = -1; // the line m_valueLineEnd was made for
    QString m_valueLineEnd;
    bool m_valueLineEndKept = false; // by the part being written
    PartLines m_part;
    qsizetype m_lineSize = 0; // of the line being written
};

// Writes a checked line's part of the report again from the file's text.
using LineRenderer = std::function<ReportText(const QString &text, const CheckedLine &line)>;
// The part a line check writes for a line checked as line says.
ReportText renderLine(CheckKind kind, const QString &text, const CheckedLine &line,
                      const std::function<void(CheckReport &report, QStringView line)> &check);

// The final message box of a run that reached its end.
struct FinalBox
{
    QString text;
    QString title;
};
FinalBox finalBox(CheckKind kind, int errorCount);

// The progress label after lineCount lines.
QString progressLabel(int lineCount);

} // namespace validation
