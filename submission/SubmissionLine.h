#pragma once

#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QIODevice;

namespace submission {

// The shared layer of the two submission files (the summary list file WK and
// the salary list file WH): field rules, the line writer and the atomic file.

// Field separator of both files and the name of their folder in the program's folder.
inline const QString kSeparator = QStringLiteral(",");
inline const QString kTextFilesFolder = QStringLiteral("ERSAL");

// ---- Field rules. Widths count UTF-16 units; "blank" is U+0020 only (the
// trimming of core::TrimBlanks and core::TrimOrEmpty). ----

// The first width units of text.
QString cutTo(const QString &text, int width);

// The usual rule of a field: trimmed, cut to width, trimmed again (a cut that
// ends in a run of blanks leaves none). Null gives "".
QString textField(const QVariant &value, int width);
// The same rule over a view (no copy).
QStringView textFieldView(QStringView value, int width);
// Trimmed, then cut to width or filled with blanks to exactly width units;
// never trimmed again. Pad::Left puts the blanks in front.
enum class Pad { Right, Left };
QString paddedField(const QVariant &value, int width, Pad side = Pad::Right);
// An amount: "0" for Null, "" or blanks only; otherwise the stored text with its
// blanks, cut to width, then trimmed (" 12 " gives "12").
QString amountField(const QVariant &value, int width);
// The stored text untrimmed (Null gives ""), cut to width, then trimmed.
QString rawField(const QVariant &value, int width);
// Every CR and LF removed (a value with a line break is written run together).
QString withoutLineBreaks(QString line);

// The files have no quoting: a value holding the separator would make its line
// one field longer. The index of the first field that holds it, -1 for none.
qsizetype fieldWithSeparator(const QStringList &fields, const QString &separator = kSeparator);
// The refusal of such a value, naming its field and whose it is ("خلاصه ليست
// حقوق", the payer, an employee).
QString separatorRefusalText(const QString &fieldCaption, const QString &whose);

// ---- Lines. ----

// Writes lines of UTF-16LE text to a device: the byte-order mark FF FE before the
// first line, fields joined by the separator without quoting, CR and LF removed
// from the joined line, then CR LF (written as bytes, never through text mode).
// Nothing follows the last line. The first failed write stops the writer: later
// lines are refused and errorString() tells what failed.
class SubmissionLineWriter
{
public:
    explicit SubmissionLineWriter(QIODevice *device, const QString &separator = kSeparator);

    bool writeFields(const QStringList &fields);
    bool writeLine(const QString &line);

    bool ok() const { return m_error.isEmpty(); }
    QString errorString() const { return m_error; }
    qint64 linesWritten() const { return m_lines; }
    // The system's error number (errno) when the device's write failed, taken at
    // once; 0 when no write failed or the device gave none.
    int systemError() const { return m_systemError; }

    // Reports a failure the caller met (the device's own or another); the first wins.
    void setError(const QString &error);
    // Stops the writer because of a value the file cannot hold (the text says
    // which): a refusal, not a failure of the device.
    void refuse(const QString &text);
    bool refused() const { return m_refused; }

private:
    bool put(const QByteArray &bytes);

    QIODevice *m_device;
    QString m_separator;
    QString m_error;
    qint64 m_lines = 0;
    int m_systemError = 0;
    bool m_bomWritten = false;
    bool m_refused = false;
};

// ---- Files. ----

// The month folder <program folder>/ERSAL/<year><month>, and a file in it:
// <prefix><year><month>.TXT (prefix "WK" or "WH").
QString monthFolderPath(const QString &appFolder, const QString &taxYear, const QString &taxMonth);
QString submissionFilePath(const QString &appFolder, const QString &prefix, const QString &taxYear,
                           const QString &taxMonth);
// A year of exactly four ASCII digits and a month of exactly two: only these
// reach a path.
bool isValidYearMonth(const QString &taxYear, const QString &taxMonth);
// The refusal of a year or month that is not so, with the two values.
QString badYearMonthText(const QString &taxYear, const QString &taxMonth);
// Makes ERSAL and the month folder when missing, the outer one first. Throws
// platform::Exception with a Persian text naming the path.
void ensureMonthFolder(const QString &appFolder, const QString &taxYear, const QString &taxMonth);

// Whether the program may write a file or folder: one without any write bit
// counts as read-only for root too.
bool mayWrite(const QString &path);
// Why a new file may not take the place of the one at path, in Persian naming
// path (shown as shownPath when given): a folder stands there, or the file is
// read-only. Empty when it may (also when there is no file).
QString replaceProblem(const QString &path, const QString &shownPath = QString());
// The refusal of a folder the files go in that is read-only, naming it; empty
// when it may be written.
QString folderWriteProblem(const QString &folder);

// A submission file written whole or not at all: lines go to a temporary file in
// the target's folder, which commit() renames over the target. Until then an
// earlier file at the target stays as it was; an uncommitted temporary file is
// removed when the object goes (a failure or an exception on the way).
// Failures are told in Persian and name the path (shownPath, when given, is the
// one named: the file's place in the month folder while it is written in a
// temporary one): a missing folder, a read-only folder or file, a full disk, a
// folder in the file's place.
class SubmissionFile
{
public:
    explicit SubmissionFile(const QString &path, const QString &separator = kSeparator,
                            const QString &shownPath = QString());
    ~SubmissionFile();
    SubmissionFile(const SubmissionFile &) = delete;
    SubmissionFile &operator=(const SubmissionFile &) = delete;

    bool open();
    SubmissionLineWriter &lines() { return m_lines; }
    // Replaces the target when every line was written; otherwise discards them.
    bool commit();

    QString path() const { return m_path; }
    QString errorString() const { return m_error; }

private:
    // Why the file could not be opened or written, by the system's error number
    // taken when it failed (a full disk, a read-only folder, ...).
    QString failureText(bool opening, int systemError) const;

    QString m_path;
    QString m_shown;
    QSaveFile m_file;
    std::unique_ptr<QIODevice> m_roomLimit; // only under setSubmissionDiskRoom
    SubmissionLineWriter m_lines;
    QString m_error;
};

// The refusal of a write that found the disk full, naming the path.
QString diskFullText(const QString &path);

// ---- Test hook. ----

// A disk with room for only so many more bytes of submission files: a write that
// does not fit puts what fits and fails as a full disk does (ENOSPC), and no
// temporary folder is made once no room is left. A negative room lifts the limit.
void setSubmissionDiskRoom(qint64 bytes);
// The room left; negative when there is no limit.
qint64 submissionDiskRoom();

} // namespace submission
