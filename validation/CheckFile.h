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
// A long file is read in pieces, with betweenPieces called after each.
CheckedFileText readCheckedFile(const QString &path, const QString &notFoundMessage,
                                const std::function<void()> &betweenPieces = {});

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

// The position of the next CR LF at or after from in text; -1 when there is none.
qsizetype nextLineEnd(QStringView text, qsizetype from);

// "the file is over n MB and cannot be checked : ", followed by the path.
QString fileTooLargeText();

// The run of a structure check: start line, path and name rules, notes, reading, the
// lines (checkLines), end line. An unexpected failure keeps the report made so far. When
// the report has a sink, every part goes there as soon as it is done.
// whileReading is called between the pieces of a long file as it is read.
CheckResult runFileCheck(CheckReport &report, const QString &path, const CheckFrame &frame,
                         const std::function<void(const QString &text)> &checkLines,
                         const std::function<void()> &whileReading = {});

} // namespace validation
