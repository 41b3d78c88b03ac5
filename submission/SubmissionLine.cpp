/*
 * Turns stored values into text fields by fixed rules, writes them as UTF-16LE lines ending in CR
 * LF, and saves those lines to a file that replaces its target only when it is whole. A
 * SubmissionFile owns a QSaveFile and a SubmissionLineWriter over it, or over a room-limiting
 * wrapper when the test hook has set a room. The caller runs open(), writes lines through lines(),
 * then calls commit(), which flushes and renames or discards. The writer keeps the first error and
 * the errno seen at the failed write; commit() and failureText() turn these into a Persian message
 * that names the shown path.
 */
#include "SubmissionLine.h"

#include "BidiText.h"
#include "CodingHelpers.h"
#include "FileProcs.h"
#include "FormHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QtEndian>

#include <cerrno>

namespace submission {

namespace {

const QString kNotWritten = QStringLiteral("فايل نوشته نشد : ");
const QString kFolderMissing = QStringLiteral("پوشه فايل وجود ندارد و فايل نوشته نشد : ");
const QString kFolderReadOnly = QStringLiteral("پوشه فايل فقط خواندني است و فايل نوشته نشد : ");
const QString kDiskFull = QStringLiteral("فضاي خالي ديسک کافي نيست و فايل نوشته نشد : ");
const QString kFolderInPlace = QStringLiteral("پوشه اي هم نام فايل وجود دارد و فايل نوشته نشد : ");
const QString kFileReadOnly = QStringLiteral("فايل قبلي فقط خواندني است و فايل نوشته نشد : ");
const QString kSeparatorFieldBefore = QStringLiteral("فيلد «");
const QString kSeparatorFieldAfter = QStringLiteral("» ");
const QString kSeparatorTail =
    QStringLiteral(" کاما (,) دارد و فايلهاي متني نوشته نشد. در فايل متني کاما جدا کننده "
                   "فيلدهاست؛ لطفا کاما را از اين مقدار حذف نماييد");
const QString kDeviceFailed = QStringLiteral("نوشتن فايل ناتمام ماند");
const QString kBadYearMonth =
    QStringLiteral("سال بايد چهار رقم و ماه دو رقم باشد و فايل نوشته نشد : ");
const QString kWriterStopped = QStringLiteral("نوشتن فايل پس از خطا ادامه نمي يابد");

// The length must match exactly, so "139" checked for 4 gives false. Only '0' to '9' count, so any
// other digit form fails.
bool isAsciiDigits(const QString &text, qsizetype length)
{
    if (text.size() != length)
        return false;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// A path as a message shows it inside its Persian sentence.
QString native(const QString &path)
{
    return platform::isolatePath(path);
}

bool isDiskFull(int systemError)
{
    return systemError == ENOSPC || systemError == EDQUOT;
}

// Room left under the test hook; any negative value means no limit. A SubmissionFile reads it
// once, when built, to decide whether to wrap its file, so changing it later does not add or drop
// an existing file's wrapper.
qint64 g_diskRoom = -1;

// The file as a disk with only the hook's room left would take it.
class RoomLimitedDevice : public QIODevice
{
public:
    explicit RoomLimitedDevice(QIODevice *file) : m_file(file)
    {
        // Opened unbuffered so each write reaches writeData at once and the room is charged per
        // write. Without being open, write() would refuse everything.
        QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        // With room 10 and a 16-byte write, fits is 10: the 10 bytes go out, room drops to 0, and
        // 10 is returned with errno ENOSPC, so put() sees a short write. With room 0 it returns
        // -1.
        const qint64 fits = qBound<qint64>(0, g_diskRoom, size);
        if (fits > 0 && m_file->write(data, fits) != fits)
            return -1;
        g_diskRoom -= fits;
        if (fits == size)
            return size;
        errno = ENOSPC;
        return fits > 0 ? fits : -1;
    }

private:
    QIODevice *m_file;
};

} // namespace

QString cutTo(const QString &text, int width)
{
    return text.left(qMax(width, 0));
}

QStringView textFieldView(QStringView value, int width)
{
    const auto trimmed = [](QStringView v) {
        while (!v.isEmpty() && v.front() == QLatin1Char(' '))
            v = v.sliced(1);
        while (!v.isEmpty() && v.back() == QLatin1Char(' '))
            v.chop(1);
        return v;
    };
    // Example with width 4: "  ab  cd " trims to "ab  cd", cuts to "ab  ", and trims again to
    // "ab".
    return trimmed(trimmed(value).left(qMax(width, 0)));
}

QString textField(const QVariant &value, int width)
{
    const QString text = value.isNull() ? QString() : value.toString();
    const QStringView field = textFieldView(text, width);
    // When nothing was trimmed or cut, the original string is returned rather than a new copy.
    return field.size() == text.size() ? text : field.toString();
}

QString paddedField(const QVariant &value, int width, Pad side)
{
    const QString text = cutTo(core::TrimOrEmpty(value), width);
    // The text is already cut to width, so the fill is width minus its length: "12" at width 5
    // with Pad::Left gives "   12".
    const QString blanks(width - text.size(), QLatin1Char(' '));
    return side == Pad::Right ? text + blanks : blanks + text;
}

QString amountField(const QVariant &value, int width)
{
    return core::TrimBlanks(cutTo(core::NullOrBlankToZero(value), width));
}

QString rawField(const QVariant &value, int width)
{
    const QString text = value.isNull() ? QString() : value.toString();
    return core::TrimBlanks(cutTo(text, width));
}

QString withoutLineBreaks(QString line)
{
    line.remove(QLatin1Char('\r'));
    line.remove(QLatin1Char('\n'));
    return line;
}

qsizetype fieldWithSeparator(const QStringList &fields, const QString &separator)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (fields[i].contains(separator))
            return i;
    }
    return -1;
}

QString separatorRefusalText(const QString &fieldCaption, const QString &whose)
{
    return kSeparatorFieldBefore + fieldCaption + kSeparatorFieldAfter + whose + kSeparatorTail;
}

SubmissionLineWriter::SubmissionLineWriter(QIODevice *device, const QString &separator)
    : m_device(device), m_separator(separator)
{
}

bool SubmissionLineWriter::writeFields(const QStringList &fields)
{
    return writeLine(fields.join(m_separator));
}

bool SubmissionLineWriter::writeLine(const QString &line)
{
    if (!ok())
        return false;
    // The line's text in UTF-16LE, then CR LF; the mark goes before the first line.
    const QString text = withoutLineBreaks(line) + QStringLiteral("\r\n");
    // The first line carries the two mark bytes. For "A,B" the text becomes "A,B\r\n", 5 units, so
    // the buffer is 2 + 10 = 12 bytes.
    const qsizetype bom = m_bomWritten ? 0 : 2;
    QByteArray bytes(bom + text.size() * 2, Qt::Uninitialized);
    if (bom) {
        bytes[0] = char(0xFF);
        bytes[1] = char(0xFE);
    }
    qToLittleEndian<quint16>(text.utf16(), text.size(), bytes.data() + bom);
    if (!put(bytes))
        return false;
    // Set only after a successful put, so the mark counts as written only once its bytes are out.
    m_bomWritten = true;
    ++m_lines;
    return true;
}

void SubmissionLineWriter::setError(const QString &error)
{
    // Only the first error is kept. An empty text still stops the writer, using the generic
    // stopped text; commit() relies on this after a failed flush.
    if (m_error.isEmpty())
        m_error = error.isEmpty() ? kWriterStopped : error;
}

void SubmissionLineWriter::refuse(const QString &text)
{
    // A writer that has already stopped stays as it was, so refused() is true only when the
    // refusal was the first stop.
    if (!ok())
        return;
    setError(text);
    m_refused = true;
}

bool SubmissionLineWriter::put(const QByteArray &bytes)
{
    // Cleared so that a value left over from an earlier call is not taken as this write's cause. A
    // null or unwritable device leaves it at 0.
    errno = 0;
    if (!m_device || !m_device->isWritable() || m_device->write(bytes) != bytes.size()) {
        // Why it failed is known only now: later calls change errno.
        if (m_systemError == 0)
            m_systemError = errno;
        setError(kDeviceFailed);
        return false;
    }
    return true;
}

QString monthFolderPath(const QString &appFolder, const QString &taxYear, const QString &taxMonth)
{
    return appFolder + QLatin1Char('/') + kTextFilesFolder + QLatin1Char('/') + taxYear + taxMonth;
}

QString submissionFilePath(const QString &appFolder, const QString &prefix, const QString &taxYear,
                           const QString &taxMonth)
{
    return monthFolderPath(appFolder, taxYear, taxMonth) + QLatin1Char('/') + prefix + taxYear +
           taxMonth + QStringLiteral(".TXT");
}

bool isValidYearMonth(const QString &taxYear, const QString &taxMonth)
{
    return isAsciiDigits(taxYear, 4) && isAsciiDigits(taxMonth, 2);
}

QString badYearMonthText(const QString &taxYear, const QString &taxMonth)
{
    return kBadYearMonth + platform::isolateLtr(taxYear + QLatin1Char(' ') + taxMonth);
}

void ensureMonthFolder(const QString &appFolder, const QString &taxYear, const QString &taxMonth)
{
    core::EnsureFolderExists(appFolder + QLatin1Char('/') + kTextFilesFolder);
    core::EnsureFolderExists(monthFolderPath(appFolder, taxYear, taxMonth));
}

bool mayWrite(const QString &path)
{
    const QFileInfo fi(path);
    // Both tests are needed: a process running as root may find isWritable() true for a file with
    // no write bit, and the bit test makes that file read-only.
    return fi.isWritable() &&
           (fi.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
}

QString replaceProblem(const QString &path, const QString &shownPath)
{
    const QFileInfo target(path);
    const QString shown = native(shownPath.isEmpty() ? path : shownPath);
    // A folder in the file's place is reported before a read-only file.
    if (target.isDir())
        return kFolderInPlace + shown;
    if (target.exists() && !mayWrite(path))
        return kFileReadOnly + shown;
    return {};
}

QString folderWriteProblem(const QString &folder)
{
    return mayWrite(folder) ? QString() : kFolderReadOnly + native(folder);
}

// Members are built in declaration order: m_file, then m_roomLimit, then m_lines. The writer
// therefore receives an already-built device.
SubmissionFile::SubmissionFile(const QString &path, const QString &separator,
                               const QString &shownPath)
    : m_path(path), m_shown(shownPath.isEmpty() ? path : shownPath), m_file(path),
      m_roomLimit(g_diskRoom >= 0 ? std::make_unique<RoomLimitedDevice>(&m_file) : nullptr),
      m_lines(m_roomLimit ? m_roomLimit.get() : static_cast<QIODevice *>(&m_file), separator)
{
    // Never write the target in place: an earlier file stays until the new one is whole.
    m_file.setDirectWriteFallback(false);
}

SubmissionFile::~SubmissionFile()
{
    // QSaveFile removes a temporary file that was not committed.
    if (m_file.isOpen())
        m_file.cancelWriting();
}

bool SubmissionFile::open()
{
    m_error.clear();
    // A read-only earlier file is told as such (QSaveFile would name the folder).
    m_error = replaceProblem(m_path, m_shown);
    // The problem also stops the writer, so any lines written after a failed open are refused.
    if (!m_error.isEmpty()) {
        m_lines.setError(m_error);
        return false;
    }
    errno = 0;
    if (m_file.open(QIODevice::WriteOnly))
        return true;
    m_error = failureText(true, errno);
    m_lines.setError(m_error);
    return false;
}

bool SubmissionFile::commit()
{
    if (!m_file.isOpen()) {
        if (m_error.isEmpty())
            m_error = failureText(false, 0);
        return false;
    }
    // The cause is the one the failed write met (a writer that failed has no
    // flush to do), or the flush's: QSaveFile::commit() does not notice a failure
    // of the last buffer's flush (it would rename a cut file over the target).
    int cause = m_lines.systemError();
    // Flush only when every write succeeded. A failed flush stops the writer with the generic text
    // and takes its errno as the cause.
    if (m_lines.ok()) {
        errno = 0;
        if (!m_file.flush()) {
            cause = errno;
            m_lines.setError(QString());
        }
    }
    if (!m_lines.ok()) {
        // The device's own failure names the path; another one the caller gave says why.
        m_error = m_file.error() == QFileDevice::NoError && cause == 0 ? m_lines.errorString()
                                                                       : failureText(false, cause);
        m_file.cancelWriting();
        m_file.commit(); // removes the temporary file
        return false;
    }
    errno = 0;
    // errno is cleared so that a failed rename is explained by its own cause.
    if (m_file.commit())
        return true;
    m_error = failureText(false, errno);
    return false;
}

// Checks run in a fixed order: missing folder, then a folder in the file's place, then a full
// disk, then (only while opening) a read-only folder, and finally the general message. For
// example, ENOSPC met during commit gives the full-disk text naming m_shown.
QString SubmissionFile::failureText(bool opening, int osError) const
{
    const QFileInfo target(m_path);
    const QFileInfo folderInfo(target.absolutePath());
    const QString shownFolder = native(QFileInfo(m_shown).absolutePath());
    if (!folderInfo.isDir())
        return kFolderMissing + shownFolder;
    if (target.isDir())
        return kFolderInPlace + native(m_shown);
    if (m_file.error() == QFileDevice::ResourceError || isDiskFull(osError))
        return kDiskFull + native(m_shown);
    if (opening &&
        (osError == EACCES || osError == EPERM || osError == EROFS || !folderInfo.isWritable()))
        return kFolderReadOnly + shownFolder;
    return kNotWritten + native(m_shown);
}

QString diskFullText(const QString &path)
{
    return kDiskFull + native(path);
}

// This affects only SubmissionFile objects built after the call, and writes through them draw this
// room down.
void setSubmissionDiskRoom(qint64 bytes)
{
    g_diskRoom = bytes;
}

qint64 submissionDiskRoom()
{
    return g_diskRoom;
}

} // namespace submission
