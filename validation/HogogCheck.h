#pragma once

#include "CheckReport.h"
#include "KholListCheck.h"

#include <QString>

#include <functional>

namespace validation {

// The structure check of a salary list file WH<...>.TXT: the file name, at least two
// records with no empty line between them, 21 fields (22 with the version stamp) on the
// payer line and 34 on each employee line, and the length and characters of each field.

struct HogogCheckOptions
{
    bool errorsOnly = true;
    bool firstTwoLinesOnly = true;
    QString version; // the running program's version text, compared with the stamp
    StampSource stamp = currentStamp;
    // When given, read in place of the two above: at each confirmation, before each line.
    LiveOption errorsOnlyNow, firstTwoLinesOnlyNow;
    // Called after each checked line with the number of lines checked so far.
    std::function<void(int lines)> progress;
    // Called between the pieces of a long file as it is read.
    std::function<void()> whileReading;
};

// path: the chosen file; empty when no file was chosen. The final box of a run that
// reached its end is finalBox(CheckKind::Hogog, result.errorCount). With a sink the report
// goes there part by part and result.report stays empty.
CheckResult checkHogogFile(const QString &path, const HogogCheckOptions &options,
                           ReportSink *sink = nullptr);

// The part of the report one line writes: line index 0 is the payer line.
void checkHogogLine(CheckReport &report, QStringView line, int index, const QString &version);
// Writes a checked line's part again, for a report that keeps only its lines.
LineRenderer hogogLineRenderer(const QString &version);

} // namespace validation
