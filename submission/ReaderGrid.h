#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

class QIODevice;

namespace submission {

// What the two file readers share: their grid columns, the cell formats, the
// coding-list descriptions of one reading, their error numbers and a plain model.

// One grid column: field name, caption, width in twips and number format
// (" #,##0 ", " ##/##/## " or "" for none).
struct ReaderColumn
{
    QString field;
    QString caption;
    int width = 0;
    QString format;
};

inline const QString kFormatAmount = QStringLiteral(" #,##0 ");
inline const QString kFormatDate = QStringLiteral(" ##/##/## ");

// The text a grid shows for a stored value under a number format: " #,##0 "
// groups the digits of a number by thousands between two blanks (" 1,234,567 ",
// "-" kept for a negative one); " ##/##/## " shows eight digits as " yyyy/mm/dd ".
// A value that is not a number is shown as it is; "" stays "".
QString formatCell(const QString &value, const QString &format);

// A read-only table of rows of texts under a list of columns. DisplayRole gives
// the formatted text, EditRole the stored text; the header shows the captions.
// Rows are kept as read, so printing and searching see the digit texts.
class ReaderTableModel : public QAbstractTableModel
{
public:
    explicit ReaderTableModel(QList<ReaderColumn> columns, QObject *parent = nullptr);

    void setRows(QList<QStringList> rows);
    const QList<QStringList> &rows() const { return m_rows; }
    const QList<ReaderColumn> &columns() const { return m_columns; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<ReaderColumn> m_columns;
    QList<QStringList> m_rows;
};

// Descriptions of coding-list codes for one reading: each (list, code) pair is
// read once, with bound parameters, from ZELtbCoding of the database at connStr.
// An empty or blank code gives "" without a query; a code the list lacks gives
// "کد نامعتبر". Database failures throw platform::Exception.
class CodingCache
{
public:
    explicit CodingCache(QString connStr);
    QString description(const QString &listNumber, const QString &code);
    int queries() const { return m_queries; }

private:
    QString m_connStr;
    QHash<QString, QString> m_cache;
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

// The biggest file a reader accepts.
inline constexpr qint64 kMaxReaderFileBytes = 50LL * 1024 * 1024;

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

// Reads a device whole: UTF-16LE after its mark FF FE, at most 50 MB, an even
// number of bytes, no NUL or other binary code units. An empty file (or the mark
// alone) is ErrEmptyFile.
ReaderText readReaderDevice(QIODevice *device, const QString &fileName);
// Opens the file first: a missing file, a missing folder and a file that cannot
// be opened give ErrFileNotFound, ErrPathNotFound and ErrAccess.
ReaderText readReaderFile(const QString &path);

// The lines of a text split at CR LF, up to the first empty one (the one after
// the last CR LF included). A lone CR or LF inside a line read is an
// ErrBadFormat, described in error.
bool splitReaderLines(const QString &text, const QString &fileName, QList<QStringView> &lines,
                      ReaderText &error);

// A field without blanks (U+0020) at either end.
QStringView trimBlanks(QStringView field);

// The box a reading shows on failure: numberText and a CR when the number has a
// text, then the number, " < ", the description and " > ".
QString readerErrorText(const QString &numberText, int number, const QString &description);

// "سطر n فايل «name» m فيلد دارد ..." for a line with fewer or more fields than read.
QString fieldCountNote(const QString &fileName, int lineNumber, int fields, int expected);

} // namespace submission
