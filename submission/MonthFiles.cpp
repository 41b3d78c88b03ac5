#include "MonthFiles.h"

#include "Messages.h"
#include "MonthFolderUpdate.h"
#include "Ui.h"

#include <QFileInfo>

namespace submission {

MonthFilesResult WriteMonthFiles(const QString &connStr, const QString &tfn, const QString &taxYear,
                                 const QString &taxMonth, const QString &appFolder,
                                 core::WaitingPanel *panel,
                                 const std::function<void(qint64)> &progress)
{
    MonthFilesResult result;
    QString resultMessage;
    MonthFolderUpdate update(appFolder, taxYear, taxMonth, {kKholPrefix, kHogogPrefix});
    result.khol =
        WriteKholListFile(connStr, tfn, taxYear, taxMonth, appFolder, resultMessage, &update);
    if (result.khol != KholListResult::Written)
        return result;
    result.hogog = WriteHogogFile(connStr, taxYear, taxMonth, appFolder, resultMessage, panel,
                                  progress, &update);
    if (result.hogog.status == HogogFileResult::Written ||
        result.hogog.status == HogogFileResult::SeparatorInValue || update.commitTried())
        return result;
    // The salary list file was not written: the summary list file stays, as
    // alone as before, unless an earlier salary list file would make a pair
    // with it that does not belong together.
    if (QFileInfo(update.targetPath(kHogogPrefix)).isFile())
        return result;
    if (!update.commit()) {
        platform::MsgBox(update.errorString(), core::kStyleWarning, core::kTitleWarning);
        return result;
    }
    result.kholAlone = true;
    return result;
}

} // namespace submission
