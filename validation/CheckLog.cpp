#include "CheckLog.h"

#include "BidiText.h"
#include "CheckTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringEncoder>

namespace validation {

QString writeCheckLog(const QString &path, const CheckResult &result,
                      const std::function<void()> &betweenPieces)
{
    constexpr qsizetype kPiece = 1 << 20;
    const QString failed = kLogNotWritten + platform::isolatePath(path);
    const QString folder = QFileInfo(path).absolutePath();
    // One level only: the program's folder itself must be there.
    if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder))
        return failed;

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("\xFF\xFE", 2) != 2)
        return failed;
    if (result.outcome == CheckOutcome::Finished) {
        QStringEncoder encode(QStringEncoder::Utf16LE);
        const auto write = [&](QStringView part) {
            const QByteArray bytes = encode(part);
            return file.write(bytes) == bytes.size();
        };
        // From the report's pieces: the whole text is never made for the log.
        const bool written = result.report.forEachPart(kPiece, [&](const QString &part) {
            if (!write(part))
                return false;
            if (betweenPieces)
                betweenPieces();
            return true;
        });
        if (!written || !write(u"\r\n"))
            return failed;
    }
    if (!file.commit())
        return failed;
    return {};
}

} // namespace validation
