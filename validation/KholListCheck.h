#pragma once

#include "CheckReport.h"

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
};

struct CheckResult
{
    ReportText report;
    int errorCount = 0;
    CheckOutcome outcome = CheckOutcome::Finished;
    QString message; // the box text of a file error or failure
};

// Files larger than this are refused before they are read.
inline constexpr qint64 kMaxCheckedFileSize = 32 * 1024 * 1024;

// path: the chosen file; empty when no file was chosen.
CheckResult checkKholListFile(const QString &path, const CheckOptions &options);

} // namespace validation
