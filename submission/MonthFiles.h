#pragma once

#include "HogogFile.h"
#include "KholListFile.h"

#include <QString>

#include <functional>

namespace core {
class WaitingPanel;
}

namespace submission {

// The month's two files as the submission window writes them.
struct MonthFilesResult
{
    KholListResult khol = KholListResult::Failed;
    HogogFileResult hogog;  // Failed with no count when the salary writer did not run
    bool kholAlone = false; // the new summary list file went in without a salary list file
};

// The summary list file, then, only when it was written, the salary list file
// (see WriteKholListFile and WriteHogogFile), both written into one update of
// the month folder that is put in place at once: the folder holds the two old
// files or the two new ones, never one of each. When the salary list writer
// stops (one of its refusals or a failure), the new summary list file goes in
// alone only where no earlier salary list file would stand beside it; a value
// holding the separator changes nothing. tfn is the payer row's file number.
MonthFilesResult WriteMonthFiles(const QString &connStr, const QString &tfn, const QString &taxYear,
                                 const QString &taxMonth, const QString &appFolder,
                                 core::WaitingPanel *panel = nullptr,
                                 const std::function<void(qint64)> &progress = {});

} // namespace submission
