#include "CheckLog.h"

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
    const QString failed = kLogNotWritten + QDir::toNativeSeparators(path);
    const QString folder = QFileInfo(path).absolutePath();
    // One level only: the program's folder itself must be there.
    if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder))
        return failed;

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("\xFF\xFE", 2) != 2)
        return failed;
    if (result.outcome == CheckOutcome::Finished) {
        QStringEncoder encode(QStringEncoder::Utf16LE);
        const QString text = result.report + u"\r\n"_s;
        for (qsizetype at = 0; at < text.size(); at += kPiece) {
            const QByteArray bytes = encode(QStringView(text).mid(at, kPiece));
            if (file.write(bytes) != bytes.size())
                return failed;
            if (betweenPieces)
                betweenPieces();
        }
    }
    if (!file.commit())
        return failed;
    return {};
}

} // namespace validation
