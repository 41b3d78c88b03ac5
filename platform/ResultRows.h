#pragma once

#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QVariant>
#include <string>
#include <vector>

struct sqlite3_stmt;
struct sqlite3_value;

namespace platform {

class ResultData;

// One row of a result, read like a QSqlRecord: values by position or by column
// name (letter case ignored), Null as a null QVariant. The rows of one result
// share their column names and one store of values, so a result of a year of
// salary rows is a few blocks of memory rather than a record, a field list and
// a string for every value; a value is made when it is read.
class Row
{
public:
    Row();
    // A record built elsewhere, as its own one-row result.
    Row(const QSqlRecord &record); // NOLINT: rows and records are used alike
    ~Row();
    Row(const Row &);
    Row(Row &&) noexcept;
    Row &operator=(const Row &);
    Row &operator=(Row &&) noexcept;

    bool isEmpty() const { return count() == 0; }
    int count() const;
    QString fieldName(int index) const;
    // Position of a column by name, letter case ignored; -1 when absent.
    int indexOf(const QString &name) const;
    bool contains(const QString &name) const { return indexOf(name) >= 0; }

    // The value at a position or of a column; an invalid QVariant when there
    // is no such column, a null one (of type QString) for Null.
    QVariant value(int index) const;
    QVariant value(const QString &name) const;
    bool isNull(int index) const;
    bool isNull(const QString &name) const { return isNull(indexOf(name)); }

    // True when both rows come from the same result (their positions agree).
    bool sameColumns(const Row &other) const { return d == other.d; }

    QSqlRecord record() const;
    operator QSqlRecord() const { return record(); } // NOLINT

private:
    friend class RowsBuilder;
    friend QList<Row> rowsFromRecords(const QList<QSqlRecord> &records);
    Row(const QExplicitlySharedDataPointer<ResultData> &data, qsizetype row);

    QExplicitlySharedDataPointer<ResultData> d;
    qsizetype m_row = 0;
};

using Rows = QList<Row>;

// Rows made from records built elsewhere (all sharing the first one's columns
// when their names agree).
Rows rowsFromRecords(const QList<QSqlRecord> &records);

// Reads a prepared statement's rows into one shared store.
class RowsBuilder
{
public:
    RowsBuilder();
    ~RowsBuilder();
    RowsBuilder(const RowsBuilder &) = delete;
    RowsBuilder &operator=(const RowsBuilder &) = delete;

    // The statement's column names; called once, before the first row.
    void setColumns(sqlite3_stmt *statement);
    // Copies the statement's current row.
    void addRow(sqlite3_stmt *statement);
    Rows take();

private:
    // Appends a text column to the store.
    void appendText(sqlite3_stmt *statement, int column, sqlite3_value *value);
    QVariant longText(sqlite3_stmt *statement, int column, const char *bytes, int size);

    // Each column's last text as read and where it was stored.
    struct Last
    {
        std::string bytes;
        qint64 pos = 0;
        qsizetype length = 0;
        quint8 kind = 0;
        bool set = false;
    };

    QExplicitlySharedDataPointer<ResultData> d;
    qsizetype m_rows = 0;
    QStringDecoder m_utf8;
    std::vector<Last> m_last;
};

} // namespace platform
