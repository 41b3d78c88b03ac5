#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

namespace platform {

// The largest submission file the file reader shows and the structure checks check: room
// for 100,000 employees with every field as wide as the checks allow (about 76 MB).
inline constexpr qint64 kMaxSubmissionFileBytes = 80LL * 1024 * 1024;
// The same in whole megabytes, as the messages name it.
inline constexpr int kMaxSubmissionFileMegabytes = int(kMaxSubmissionFileBytes / (1024 * 1024));

// A UTF-16LE file read whole: its size is asked first and its units go straight into the
// text, so reading takes the file's size once and no more.
struct Utf16File
{
    enum Status {
        Read,       // head holds the first bytes; text the units after FF FE, if it begins so
        TooLarge,   // over the largest size allowed: nothing read
        Unreadable, // the device failed
    };
    Status status = Read;
    qint64 size = 0;     // bytes the device held
    QByteArray head;     // the mark when marked, else up to the first 3 bytes
    bool marked = false; // begins with FF FE and has an even number of bytes
    QString text;        // the text after the mark when marked
};

// Reads the rest of an open device, at most maxBytes. A long file is read in pieces, with
// betweenPieces, when given, called after each (a window handles its events there).
Utf16File readUtf16File(QIODevice *device, qint64 maxBytes,
                        const std::function<void()> &betweenPieces = {});

} // namespace platform
