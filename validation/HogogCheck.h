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
};

// path: the chosen file; empty when no file was chosen. The final box of a run that
// reached its end is finalBox(CheckKind::Hogog, result.errorCount).
CheckResult checkHogogFile(const QString &path, const HogogCheckOptions &options);

} // namespace validation
