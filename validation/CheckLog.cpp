#include "CheckLog.h"

#include "CheckTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringEncoder>

namespace validation {

QString writeCheckLog(const QString &path, const CheckResult &result)
{
    const QString failed = kLogNotWritten + QDir::toNativeSeparators(path);
    const QString folder = QFileInfo(path).absolutePath();
    // One level only: the program's folder itself must be there.
    if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder))
        return failed;

    QByteArray bytes("\xFF\xFE", 2);
    if (result.outcome == CheckOutcome::Finished) {
        QStringEncoder encode(QStringEncoder::Utf16LE);
        bytes += encode(result.report);
        bytes += encode(u"\r\n"_s);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return failed;
    return {};
}

} // namespace validation
