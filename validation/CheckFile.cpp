/*
 * Checks one submission file in a fixed order. runFileCheck tests the path and the name rule,
 * writes its notes into the shared CheckReport and then calls readCheckedFile. readCheckedFile
 * refuses missing, irregular, oversized, unmarked or wrongly ended files with a message that ends
 * in the path. Only readable text reaches setSource and the caller's checkLines. Every exit, a
 * thrown exception included, goes through one closure that flushes the report into a CheckResult.
 */
#include "CheckFile.h"

#include "BidiText.h"
#include "CheckTexts.h"
#include "KholListCheck.h"

#include "Utf16File.h"
#include <QFile>
#include <QFileInfo>

#include <exception>

namespace validation {

CheckedFileText readCheckedFile(const QString &path, const QString &notFoundMessage,
                                const std::function<void()> &betweenPieces)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {{}, false, notFoundMessage + u'\r' + platform::isolatePath(path)};
    // A folder, a FIFO or a device would block or make no sense as a list file.
    if (!info.isFile())
        return {{}, false, kFileNotRegular + platform::isolatePath(path)};
    // The stated size is checked before opening, and the read below is capped again because the
    // file may grow meanwhile.
    if (info.size() > kMaxCheckedFileSize)
        return {{}, false, fileTooLargeText() + platform::isolatePath(path)};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.isSequential())
        return {{}, false, kFileUnreadable + platform::isolatePath(path)};
    platform::Utf16File read = platform::readUtf16File(&file, kMaxCheckedFileSize, betweenPieces);
    if (read.status == platform::Utf16File::TooLarge)
        return {{}, false, fileTooLargeText() + platform::isolatePath(path)};
    if (read.status != platform::Utf16File::Read || file.error() != QFileDevice::NoError)
        return {{}, false, kFileUnreadable + platform::isolatePath(path)};
    if (read.size == 0)
        return {{}, true, {}};
    if (!read.marked)
        return {{}, false, kFileNotUnicode + platform::isolatePath(path)};
    QString text = std::move(read.text);
    if (text.isEmpty())
        return {{}, true, {}};
    // Line ends of another editor: the whole file would read as one line.
    if (!text.contains(u"\r\n"_s) && (text.contains(u'\n') || text.contains(u'\r')))
        return {{}, false, kFileLineEnds + platform::isolatePath(path)};
    // empty stays false here: the text either has CR LF ends or is one line with none.
    return {std::move(text), false, {}};
}

namespace {

bool onlyLineEnds(const QString &text)
{
    qsizetype end = text.size();
    // Pairs are stripped from the end. For "\r\n\r\n", end goes 4, 2, 0, giving true. For "a\r\n"
    // it stops at 1, giving false.
    while (end >= 2 && text.at(end - 2) == u'\r' && text.at(end - 1) == u'\n')
        end -= 2;
    return end == 0;
}

} // namespace

CheckResult runFileCheck(CheckReport &report, const QString &path, const CheckFrame &frame,
                         const std::function<void(const QString &text)> &checkLines,
                         const std::function<void()> &whileReading)
{
    const auto result = [&report](CheckOutcome outcome, const QString &message = {}) {
        // A run that gives its parts away keeps none of them.
        report.flush();
        // flush comes first so the result holds every part written so far.
        return CheckResult{report.report(), report.errorCount(), outcome, message};
    };
    try {
        report.startLine();
        if (path.isEmpty()) {
            report.plainError(frame.noFile);
            return result(CheckOutcome::Stopped);
        }
        // The path is uppercased before comparing with namePrefix. A path shorter than 12
        // characters is compared whole.
        if (!path.right(12).toUpper().startsWith(frame.namePrefix)) {
            report.plainError(frame.wrongName);
            return result(CheckOutcome::Stopped);
        }
        report.nameNote();
        report.readingNote();
        report.flush();

        const CheckedFileText file = readCheckedFile(path, frame.notFound, whileReading);
        // onlyLineEnds is true for empty text, so the error test keeps a failed read from being
        // reported as an empty file.
        if (file.empty ||
            (frame.lineEndsAreEmpty && file.error.isEmpty() && onlyLineEnds(file.text))) {
            report.newLine();
            report.plainError(frame.emptyFile);
            return result(CheckOutcome::FileError);
        }
        if (!file.error.isEmpty())
            return result(CheckOutcome::FileError, file.error);

        report.setSource(file.text);
        // With a sink, the parts go to it as they are done. Without one, the report reserves room
        // sized from the text.
        if (ReportSink *sink = report.sink())
            sink->setSource(file.text);
        else
            report.reserveFor(file.text);
        checkLines(file.text);
        report.endLine();
        return result(CheckOutcome::Finished);
    } catch (const std::exception &) {
        return result(CheckOutcome::Failed, kUnexpectedFailure + platform::isolatePath(path));
    } catch (...) {
        return result(CheckOutcome::Failed, kUnexpectedFailure + platform::isolatePath(path));
    }
}

qsizetype nextLineEnd(QStringView text, qsizetype from)
{
    // A line feed is looked for (the fast search of one character), then its CR.
    for (qsizetype lf = text.indexOf(u'\n', from + 1); lf >= 0; lf = text.indexOf(u'\n', lf + 1))
        if (text.at(lf - 1) == u'\r')
            return lf - 1;
    return -1;
}

QString fileTooLargeText()
{
    return kFileTooLargeOpen + QString::number(platform::kMaxSubmissionFileMegabytes) +
           kFileTooLargeClose;
}

} // namespace validation
