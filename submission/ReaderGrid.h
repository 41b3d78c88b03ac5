#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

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

} // namespace submission
