#include "CheckFile.h"

#include "BidiText.h"
#include "CheckTexts.h"
#include "KholListCheck.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <exception>

namespace validation {

CheckedFileText readCheckedFile(const QString &path, const QString &notFoundMessage)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {{}, false, notFoundMessage + u'\r' + platform::isolatePath(path)};
    // A folder, a FIFO or a device would block or make no sense as a list file.
    if (!info.isFile())
        return {{}, false, kFileNotRegular + platform::isolatePath(path)};
    if (info.size() > kMaxCheckedFileSize)
        return {{}, false, kFileTooLarge + platform::isolatePath(path)};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.isSequential())
        return {{}, false, kFileUnreadable + platform::isolatePath(path)};
    const QByteArray bytes = file.read(kMaxCheckedFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return {{}, false, kFileUnreadable + platform::isolatePath(path)};
    if (bytes.size() > kMaxCheckedFileSize)
        return {{}, false, kFileTooLarge + platform::isolatePath(path)};
    if (bytes.isEmpty())
        return {{}, true, {}};
    const bool hasMark =
        bytes.size() >= 2 && uchar(bytes.at(0)) == 0xFF && uchar(bytes.at(1)) == 0xFE;
    if (!hasMark || bytes.size() % 2 != 0)
        return {{}, false, kFileNotUnicode + platform::isolatePath(path)};
    QStringDecoder decode(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless);
    QString text = decode(bytes.mid(2));
    if (text.isEmpty())
        return {{}, true, {}};
    // Line ends of another editor: the whole file would read as one line.
    if (!text.contains(u"\r\n"_s) && (text.contains(u'\n') || text.contains(u'\r')))
        return {{}, false, kFileLineEnds + platform::isolatePath(path)};
    return {std::move(text), false, {}};
}

namespace {

bool onlyLineEnds(const QString &text)
{
    qsizetype end = text.size();
    while (end >= 2 && text.at(end - 2) == u'\r' && text.at(end - 1) == u'\n')
        end -= 2;
    return end == 0;
}

} // namespace

CheckResult runFileCheck(CheckReport &report, const QString &path, const CheckFrame &frame,
                         const std::function<void(const QString &text)> &checkLines)
{
    const auto result = [&report](CheckOutcome outcome, const QString &message = {}) {
        return CheckResult{report.report(), report.errorCount(), outcome, message};
    };
    try {
        report.startLine();
        if (path.isEmpty()) {
            report.plainError(frame.noFile);
            return result(CheckOutcome::Stopped);
        }
        if (!path.right(12).toUpper().startsWith(frame.namePrefix)) {
            report.plainError(frame.wrongName);
            return result(CheckOutcome::Stopped);
        }
        report.nameNote();
        report.readingNote();

        const CheckedFileText file = readCheckedFile(path, frame.notFound);
        if (file.empty ||
            (frame.lineEndsAreEmpty && file.error.isEmpty() && onlyLineEnds(file.text))) {
            report.newLine();
            report.plainError(frame.emptyFile);
            return result(CheckOutcome::FileError);
        }
        if (!file.error.isEmpty())
            return result(CheckOutcome::FileError, file.error);

        report.setSource(file.text);
        checkLines(file.text);
        report.endLine();
        return result(CheckOutcome::Finished);
    } catch (const std::exception &) {
        return result(CheckOutcome::Failed, kUnexpectedFailure + platform::isolatePath(path));
    } catch (...) {
        return result(CheckOutcome::Failed, kUnexpectedFailure + platform::isolatePath(path));
    }
}

} // namespace validation
