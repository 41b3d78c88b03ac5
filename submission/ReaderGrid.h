#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

#include "Utf16File.h"

class QIODevice;

namespace submission {

// What the two file readers share: their grid columns, the cell formats, the
// coding-list descriptions of one reading, their error numbers and a plain model.

// One grid column: field name, caption, width in twips and number format
// (" #,##0 ", " ##/##/## " or "" for none), and the widest value it holds as
// the file keeps it (an amount, a code or a date at its full length, its
// digits as '9'; empty for a text), which the column shows whole.
struct ReaderColumn
{
    QString field;
    QString caption;
    int width = 0;
    QString format;
    QString widest = {};
};

inline const QString kFormatAmount = QStringLiteral(" #,##0 ");
inline const QString kFormatDate = QStringLiteral(" ##/##/## ");

// The text a grid shows for a stored value under a number format: " #,##0 "
// groups the digits of a number by thousands between two blanks (" 1,234,567 ",
// "-" kept for a negative one); " ##/##/## " shows eight digits as " yyyy/mm/dd ".
// A value that is not a number is shown as it is; "" stays "".
QString formatCell(const QString &value, const QString &format);

// Rows of texts read from a file, kept as places in the file's text rather than as texts
// of their own: a field costs eight bytes. Texts the file does not hold (descriptions,
// sums) are kept once each in a text of the rows' own.
class ReaderRows
{
public:
    ReaderRows() = default;
    // Rows of texts of their own (a few lines: the payer, the summary list).
    ReaderRows(const QList<QStringList> &rows); // NOLINT(google-explicit-constructor)

    // The file's text the fields lie in.
    void setSource(const QString &text);
    void reserve(qsizetype rows, int columns);
    // The next field of the row being made: a part of the source, or a text of its own
    // (one shared by many rows, a description say, is kept once).
    void addField(QStringView field);
    void addText(const QString &text);
    // The row being made is done.
    void endRow();

    qsizetype size() const { return m_rowStarts.size(); }
    bool isEmpty() const { return m_rowStarts.isEmpty(); }
    int columnCount(qsizetype row) const;
    QString at(qsizetype row, int column) const;
    QStringList at(qsizetype row) const;
    QStringList first() const { return at(0); }
    QList<QStringList> toList() const;

    friend bool operator==(const ReaderRows &a, const ReaderRows &b)
    {
        return a.toList() == b.toList();
    }

private:
    struct Cell
    {
        quint32 at = 0;
        quint32 size = 0; // kOwn set: the text lies in m_own
    };
    static constexpr quint32 kOwn = 0x80000000u;
    QStringView view(const Cell &cell) const;

    QString m_source;
    QString m_own;
    QHash<const QChar *, Cell> m_shared; // own texts by where their characters lie
    // Implicitly shared, as Qt's containers: a copy of the rows (the grid's) costs nothing.
    QList<Cell> m_cells;
    QList<quint32> m_rowStarts; // first cell of each row
    quint32 m_rowStart = 0;
};

// A read-only table of rows of texts under a list of columns. DisplayRole gives
// the formatted text, EditRole the stored text; the header shows the captions.
// Rows are kept as read, so printing and searching see the digit texts.
class ReaderTableModel : public QAbstractTableModel
{
public:
    explicit ReaderTableModel(QList<ReaderColumn> columns, QObject *parent = nullptr);

    void setRows(ReaderRows rows);
    const ReaderRows &rows() const { return m_rows; }
    const QList<ReaderColumn> &columns() const { return m_columns; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<ReaderColumn> m_columns;
    ReaderRows m_rows;
};

// Descriptions of coding-list codes for one reading: each list is read once, on
// its first code, with its number as a bound parameter, from ZELtbCoding of the
// database at connStr.
// An empty or blank code gives "" without a query; a code the list lacks gives
// "کد نامعتبر". Database failures throw platform::Exception.
class CodingCache
{
public:
    explicit CodingCache(QString connStr);
    QString description(const QString &listNumber, QStringView code);
    // Queries made: one per list met.
    int queries() const { return m_queries; }

private:
    QString m_connStr;
    struct List
    {
        QHash<quint64, QString> shortCodes; // codes of up to four units, packed
        QHash<QString, QString> longCodes;  // longer ones, lower case
    };
    QHash<QString, List> m_lists;
    int m_queries = 0;
};

// Error numbers a reading reports.
enum ReaderError : int {
    ErrNone = 0,
    ErrFileNotFound = 53, // the file does not exist
    ErrEmptyFile = 62,    // nothing after the byte-order mark
    ErrAccess = 75,       // the file or path cannot be opened (a folder, no permission)
    ErrPathNotFound = 76, // the folder in the path does not exist
    ErrBadFormat = 321,   // not UTF-16LE text with its mark, binary bytes, a lone CR or LF, too big
    ErrDatabase = 3146,   // a description could not be read
};

// The biggest file a reader accepts: the structure checks' limit too.
inline constexpr qint64 kMaxReaderFileBytes = platform::kMaxSubmissionFileBytes;
// The description of a file over that size: "%1" stands for the file's name.
QString fileTooLargeText();

// The values of a shown file's header: file number, branch code, tax year, tax
// month. A reader keeps them in its own result; the current payer's gTFN and
// gCodeShobe are never touched.
struct ShownFileValues
{
    QString tfn;
    QString codeShobe;
    QString taxYear;
    QString taxMonth;
};

// ---- The text of a file read by a reader. ----

struct ReaderText
{
    QString text;
    int errorNumber = ErrNone;
    QString description; // Persian, naming the file
    bool ok() const { return errorNumber == ErrNone; }
};

// Reads a device whole: UTF-16LE after its mark FF FE, at most kMaxReaderFileBytes, an even
// number of bytes, no NUL or other binary code units. An empty file (or the mark
// alone) is ErrEmptyFile.
// A long file is read in pieces, with betweenPieces called after each.
ReaderText readReaderDevice(QIODevice *device, const QString &fileName,
                            const std::function<void()> &betweenPieces = {});
// Opens the file first: a missing file, a missing folder and a file that cannot
// be opened give ErrFileNotFound, ErrPathNotFound and ErrAccess.
ReaderText readReaderFile(const QString &path, const std::function<void()> &betweenPieces = {});

// The lines of a text split at CR LF, up to the first empty one (the one after
// the last CR LF included). A lone CR or LF inside a line read is an
// ErrBadFormat, described in error.
bool splitReaderLines(const QString &text, const QString &fileName, QList<QStringView> &lines,
                      ReaderText &error);

// The fields of a line at every comma, into fields (cleared first, its room kept).
void splitFields(QStringView line, QList<QStringView> &fields);

// Texts of a reading's fields: a value of up to four units (a code, a zero, a
// count) is kept once and shared by every row that holds it, so a large file
// makes far fewer small texts.
class FieldTexts
{
public:
    QString text(QStringView value);

private:
    QHash<quint64, QString> m_short;
};

// What both readers share: the file or device read whole and split into lines,
// the error box, the notes. A reader fills its own contents from the lines.
class SubmissionFileReader
{
public:
    virtual ~SubmissionFileReader() = default;

    // Reads the file at path. previous holds the shown-file values a reading
    // keeps where the file does not give them. False: errorNumber() and
    // errorText() tell why, and the contents hold nothing.
    bool readFile(const QString &path, const ShownFileValues &previous = {});
    // Reads the whole device (already open); fileName names it in messages.
    bool read(QIODevice *device, const QString &fileName, const ShownFileValues &previous = {});

    // Called between the pieces of a long file as it is read (a window handles its
    // events there).
    void setWhileReading(std::function<void()> whileReading)
    {
        m_whileReading = std::move(whileReading);
    }

    int errorNumber() const { return m_errorNumber; }
    // The box text: the number's text and a CR (for the numbers that have one),
    // the number, " < ", the Persian description naming the file, " > ".
    QString errorText() const { return m_errorText; }
    // Notes on lines with fields missing or beyond those read (Persian, naming
    // the file and the line); the reading still succeeds.
    QStringList notes() const { return m_notes; }

protected:
    explicit SubmissionFileReader(QString connStr) : m_connStr(std::move(connStr)) {}

    // The text before the line break of an error's box; "" for none.
    virtual QString errorHeading(int number) const = 0;
    virtual void clearContents(const ShownFileValues &previous) = 0;
    // Fills the contents from the lines (at least one) of text. Database failures may throw.
    virtual bool readLines(const QString &text, const QList<QStringView> &lines,
                           const QString &fileName, CodingCache &coding) = 0;

    void fail(int number, const QString &description);
    void note(const QString &text) { m_notes << text; }

private:
    bool readText(const ReaderText &text, const QString &fileName, const ShownFileValues &previous);

    QString m_connStr;
    std::function<void()> m_whileReading;
    int m_errorNumber = ErrNone;
    QString m_errorText;
    QStringList m_notes;
};

// A field without blanks (U+0020) at either end.
QStringView trimBlanks(QStringView field);

// The box a reading shows on failure: numberText and a CR when the number has a
// text, then the number, " < ", the description and " > ".
QString readerErrorText(const QString &numberText, int number, const QString &description);

// "سطر n فايل «name» m فيلد دارد ..." for a line with fewer or more fields than read.
QString fieldCountNote(const QString &fileName, int lineNumber, int fields, int expected);

} // namespace submission
