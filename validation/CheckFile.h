#pragma once

#include "CheckReport.h"
#include "KholListCheck.h"

#include <QString>

#include <functional>

namespace validation {

// The text of a submission file after its byte-order mark, or why it cannot be checked.
struct CheckedFileText
{
    QString text;
    bool empty = false; // no byte, or the mark alone
    QString error;      // the box text, the path included
};

// Refuses a missing file (notFoundMessage, CR, path), anything but a regular file, a file
// over kMaxCheckedFileSize, a file without the UTF-16LE mark or of an odd size, and a
// file whose lines are not separated by CR LF.
CheckedFileText readCheckedFile(const QString &path, const QString &notFoundMessage);

// What tells one structure check's frame from the other's.
struct CheckFrame
{
    const QString &noFile;     // no file chosen
    const QString &wrongName;  // the name rule broken
    const QString &namePrefix; // what the last 12 characters of the path begin with
    const QString &notFound;
    const QString &emptyFile;
    bool lineEndsAreEmpty; // a text of nothing but line ends is an empty file
};

// The run of a structure check: start line, path and name rules, notes, reading, the
// lines (checkLines), end line. An unexpected failure keeps the report made so far.
CheckResult runFileCheck(CheckReport &report, const QString &path, const CheckFrame &frame,
                         const std::function<void(const QString &text)> &checkLines);

} // namespace validation
