#pragma once

#include "CheckReport.h"
#include "Utf16File.h"

#include <QString>

#include <functional>

namespace validation {

// The structure check of a summary list file WK<yyyy><mm>.TXT: the file name, 25 fields
// on every line, and the length and characters of each field of the first line.

enum class CheckOutcome {
    Finished,  // the file was read to its end or to its first empty line
    Stopped,   // no file chosen, or a wrong file name: one plain error line
    FileError, // the file could not be used; message says why (empty file: in the report)
    Failed,    // an unexpected failure; the report keeps what was written so far
};

struct CheckOptions
{
    bool errorsOnly = true;
    StampSource stamp = currentStamp;
    LiveOption errorsOnlyNow; // when given, read at each confirmation instead of errorsOnly
    // Called after each checked line with the number of lines checked so far.
    std::function<void(int lines)> progress;
    // Called between the pieces of a long file as it is read.
    std::function<void()> whileReading;
};

struct CheckResult
{
    ReportText report;
    int errorCount = 0;
    CheckOutcome outcome = CheckOutcome::Finished;
    QString message; // the box text of a file error or failure
};

// Files larger than this are refused before they are read: the reader's limit too.
inline constexpr qint64 kMaxCheckedFileSize = platform::kMaxSubmissionFileBytes;

// path: the chosen file; empty when no file was chosen. With a sink the report goes there
// part by part and result.report stays empty.
CheckResult checkKholListFile(const QString &path, const CheckOptions &options,
                              ReportSink *sink = nullptr);

// The part of the report one line writes: only line index 0 has its fields checked.
void checkKholLine(CheckReport &report, QStringView line, int index);
// Writes a checked line's part again, for a report that keeps only its lines.
LineRenderer kholLineRenderer();

} // namespace validation
