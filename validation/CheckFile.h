#pragma once

#include <QString>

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

// Whether the text holds nothing but CR LF pairs.
bool onlyLineEnds(const QString &text);

} // namespace validation
