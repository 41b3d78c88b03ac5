#include "ResultRows.h"

#include <QSqlField>
#include <QStringDecoder>
#include <cstring>
#include <sqlite3.h>
#include <vector>

namespace platform {

class ResultData : public QSharedData
{
public:
    enum Kind : quint8 { Null, Integer, Float, Text, Blob, Other };
    struct Cell
    {
        qint64 payload = 0; // the number, the float's bits, or the offset in its store
        qint32 length = 0;
        Kind kind = Null;
    };

    QStringList names;
    std::vector<Cell> cells; // row by row
    QString text;            // every text value, one after the other
    QByteArray blobs;
    QVariantList others; // values of rows made from records

    int columns() const { return int(names.size()); }

    int indexOf(const QString &name) const
    {
        for (int i = 0; i < names.size(); ++i)
            if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }

    QVariant value(const Cell &c) const
    {
        switch (c.kind) {
        case Integer:
            return QVariant::fromValue<qlonglong>(c.payload);
        case Float: {
            double v;
            std::memcpy(&v, &c.payload, sizeof v);
            return v;
        }
        case Text:
            return QString(text.constData() + c.payload, c.length);
        case Blob:
            return QByteArray(blobs.constData() + c.payload, c.length);
        case Other:
            return others.at(c.payload);
        case Null:
            break;
        }
        // Null as the SQLite driver gives it.
        return QVariant(QMetaType::fromType<QString>());
    }

    void appendRecord(const QSqlRecord &record)
    {
        for (int i = 0; i < record.count(); ++i) {
            cells.push_back(Cell{others.size(), 0, Other});
            others.append(record.value(i));
        }
    }
};

Row::Row() = default;
Row::~Row() = default;
Row::Row(const Row &) = default;
Row::Row(Row &&) noexcept = default;
Row &Row::operator=(const Row &) = default;
Row &Row::operator=(Row &&) noexcept = default;

Row::Row(const QExplicitlySharedDataPointer<ResultData> &data, qsizetype row) : d(data), m_row(row)
{
}

Row::Row(const QSqlRecord &record)
{
    if (record.isEmpty())
        return;
    d = new ResultData;
    for (int i = 0; i < record.count(); ++i)
        d->names.append(record.fieldName(i));
    d->appendRecord(record);
}

int Row::count() const
{
    return d ? d->columns() : 0;
}

QString Row::fieldName(int index) const
{
    return d && index >= 0 && index < d->columns() ? d->names.at(index) : QString();
}

int Row::indexOf(const QString &name) const
{
    return d ? d->indexOf(name) : -1;
}

QVariant Row::value(int index) const
{
    if (!d || index < 0 || index >= d->columns())
        return {};
    return d->value(d->cells[size_t(m_row * d->columns() + index)]);
}

QVariant Row::value(const QString &name) const
{
    return value(indexOf(name));
}

bool Row::isNull(int index) const
{
    if (!d || index < 0 || index >= d->columns())
        return true;
    const ResultData::Cell &c = d->cells[size_t(m_row * d->columns() + index)];
    return c.kind == ResultData::Null ||
           (c.kind == ResultData::Other && d->others.at(c.payload).isNull());
}

QSqlRecord Row::record() const
{
    QSqlRecord r;
    for (int i = 0; i < count(); ++i) {
        const QVariant v = value(i);
        QSqlField f(d->names.at(i), v.metaType());
        f.setValue(v);
        r.append(f);
    }
    return r;
}

Rows rowsFromRecords(const QList<QSqlRecord> &records)
{
    Rows rows;
    rows.reserve(records.size());
    QExplicitlySharedDataPointer<ResultData> shared;
    qsizetype n = 0;
    for (const QSqlRecord &r : records) {
        QStringList names;
        for (int i = 0; i < r.count(); ++i)
            names.append(r.fieldName(i));
        if (!shared || shared->names != names) {
            shared = new ResultData;
            shared->names = names;
            n = 0;
        }
        shared->appendRecord(r);
        rows.append(Row(shared, n++));
    }
    return rows;
}

RowsBuilder::RowsBuilder()
    : d(new ResultData), m_utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                          QStringDecoder::Flag::ConvertInitialBom)
{
}
RowsBuilder::~RowsBuilder() = default;

void RowsBuilder::setColumns(sqlite3_stmt *statement)
{
    const int n = sqlite3_column_count(statement);
    d->names.reserve(n);
    for (int i = 0; i < n; ++i) {
        const auto *name = static_cast<const char16_t *>(sqlite3_column_name16(statement, i));
        // As the SQLite driver names its fields.
        d->names.append(QString::fromUtf16(name).remove(QLatin1Char('"')));
    }
}

void RowsBuilder::addRow(sqlite3_stmt *statement)
{
    const int n = d->columns();
    for (int i = 0; i < n; ++i) {
        ResultData::Cell c;
        switch (sqlite3_column_type(statement, i)) {
        case SQLITE_INTEGER:
            c.kind = ResultData::Integer;
            c.payload = sqlite3_column_int64(statement, i);
            break;
        case SQLITE_FLOAT: {
            c.kind = ResultData::Float;
            const double v = sqlite3_column_double(statement, i);
            std::memcpy(&c.payload, &v, sizeof v);
            break;
        }
        case SQLITE_NULL:
            break;
        case SQLITE_BLOB: {
            c.kind = ResultData::Blob;
            const auto *p = static_cast<const char *>(sqlite3_column_blob(statement, i));
            c.length = sqlite3_column_bytes(statement, i);
            c.payload = d->blobs.size();
            d->blobs.append(p, c.length);
            break;
        }
        default:
            c.kind = ResultData::Text;
            c.payload = d->text.size();
            c.length = appendText(statement, i);
        }
        d->cells.push_back(c);
    }
    ++m_rows;
}

int RowsBuilder::appendText(sqlite3_stmt *statement, int column)
{
    // The stored UTF-8 decoded straight into the store; text that is not valid
    // UTF-8 is read as the SQLite driver reads it, through the engine's UTF-16.
    QString &text = d->text;
    const qsizetype start = text.size();
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    const int bytes = sqlite3_column_bytes(statement, column);
    text.resize(start + bytes);
    QChar *end = m_utf8.appendToBuffer(text.data() + start, QByteArrayView(p, bytes));
    if (!m_utf8.hasError()) {
        text.truncate(end - text.constData());
        return int(text.size() - start);
    }
    m_utf8.resetState();
    const auto *u = static_cast<const QChar *>(sqlite3_column_text16(statement, column));
    const int units = sqlite3_column_bytes16(statement, column) / int(sizeof(QChar));
    text.truncate(start);
    text.append(u, units);
    return units;
}

Rows RowsBuilder::take()
{
    Rows rows;
    rows.reserve(m_rows);
    for (qsizetype i = 0; i < m_rows; ++i)
        rows.append(Row(d, i));
    d = new ResultData;
    m_rows = 0;
    return rows;
}

} // namespace platform
