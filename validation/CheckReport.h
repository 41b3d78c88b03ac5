#pragma once

#include "ReportText.h"

#include <QString>

#include <functional>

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

class CheckReport
{
public:
    // While errorsOnly is set no confirmation line is written; errorsOnlyNow, when
    // given, is read at each confirmation in its place.
    CheckReport(CheckKind kind, bool errorsOnly, StampSource stamp = currentStamp,
                LiveOption errorsOnlyNow = {});

    // The checked file's text: values that lie in it go into the report as views.
    void setSource(const QString &text);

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
    const QString &text() const { return m_report.text(); }
    const ReportText &report() const { return m_report; }

private:
    void appendLine(const QString &text);

    CheckKind m_kind;
    bool m_errorsOnly;
    LiveOption m_errorsOnlyNow;
    StampSource m_stamp;
    int m_errorCount = 0;
    ReportText m_report;
    QString m_source;
    int m_numberedLine = -1; // the line m_valueLineEnd was made for
    QString m_valueLineEnd;
};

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
