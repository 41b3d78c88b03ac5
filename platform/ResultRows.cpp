/*
 * Stores SQL query results compactly and hands them out as Row handles that share one ResultData.
 * RowsBuilder first names the columns with setColumns, then reads each SQLite row with addRow.
 * Each value becomes an 8-byte cell that points into a typed store: numbers into one vector, ASCII
 * text into a byte store, other short text into a UTF-16 store, and everything else into a
 * QVariant list. take() returns one Row per stored row and starts fresh, empty data, so setColumns
 * must be called again before more rows. Rows built from QSqlRecords keep every value as a
 * QVariant.
 */
#include "ResultRows.h"

#include <QSqlField>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace platform {

// A store that grows in blocks: what a whole block holds never moves, so a big
// result is never copied to grow and its peak is its size plus one block. The
// last block starts small and doubles up to a whole block, so a result of a few
// values does not hold a whole block.
template <class T, qsizetype BlockSize> class BlockStore
{
public:
    static constexpr qsizetype kBlock = BlockSize;
    static constexpr qsizetype kFirstRoom = 1024;

    // Room for n consecutive items (n <= kBlock); their position.
    qint64 reserve(qsizetype n)
    {
        // A request that does not fit in the current whole block starts a new block, and the old
        // block's leftover is abandoned, so the n items are always contiguous. The new room is at
        // least n and at least kFirstRoom.
        if (m_blocks.empty() || m_used + n > kBlock) {
            m_room = std::min(kBlock, std::max(n, kFirstRoom));
            // The storage is left uninitialised, so callers write every reserved item before
            // reading it.
            m_blocks.push_back(std::make_unique_for_overwrite<T[]>(size_t(m_room)));
            m_used = 0;
        } else if (m_used + n > m_room) {
            // Doubles until the request fits, capped at a whole block, then copies the used items
            // across. E.g. room 1024, used 1000, n 100 gives room 2048.
            qsizetype room = m_room;
            while (room < m_used + n)
                room *= 2;
            room = std::min(kBlock, room);
            auto bigger = std::make_unique_for_overwrite<T[]>(size_t(room));
            std::copy_n(m_blocks.back().get(), m_used, bigger.get());
            m_blocks.back() = std::move(bigger);
            m_room = room;
        }
        // Positions count every block as full size, so at() splits them by kBlock even when the
        // last block is smaller. E.g. 10 items into the second block of 1048576 gives 1048586.
        const qint64 at = qint64(m_blocks.size() - 1) * kBlock + m_used;
        m_used += n;
        return at;
    }
    // Gives back the last items of the last reserve().
    void unreserve(qsizetype n) { m_used -= n; }
    T *at(qint64 pos) { return m_blocks[size_t(pos / kBlock)].get() + pos % kBlock; }
    const T *at(qint64 pos) const { return m_blocks[size_t(pos / kBlock)].get() + pos % kBlock; }

private:
    std::vector<std::unique_ptr<T[]>> m_blocks;
    qsizetype m_used = 0; // items of the last block
    qsizetype m_room = 0; // its size
};

// Holds one result's column names, its rows of cells and the stores those cells point into. Row
// handles share it through an explicitly shared pointer, which never detaches on its own.
class ResultData : public QSharedData
{
public:
    enum Kind : quint8 { Null, Integer, Float, Ascii, Text, Blob, Other };
    // 8 bytes a value: the kind, the length of a text, and the position of the
    // value in its store (numbers, ASCII text, other text, records' values).
    struct Cell
    {
        // Index into numbers or others, or the first item in the ascii or text store. It has 32
        // bits, so larger positions fall back to others.
        quint32 pos = 0;
        // The kind sits in the low 3 bits and the length above them. E.g. a 5-byte ASCII text is 5
        // << 3 | 3 = 43.
        quint32 lengthAndKind = 0;
        Kind kind() const { return Kind(lengthAndKind & 7); }
        qsizetype length() const { return lengthAndKind >> 3; }
    };
    // Longer texts, blobs and positions past 32 bits are kept as QVariants.
    static constexpr qsizetype kMaxInline = 4096;

    QStringList names;
    // Rows in blocks of kRowsPerBlock, each row's cells together.
    static constexpr qsizetype kRowsPerBlock = 1024;
    std::vector<std::unique_ptr<Cell[]>> rowBlocks;
    qsizetype rowCount = 0;
    Cell *next = nullptr;        // where the row being added takes its next value
    std::vector<qint64> numbers; // integers and float bits
    BlockStore<char, 1024 * 1024> ascii;
    BlockStore<QChar, 512 * 1024> text;
    QVariantList others;

    int columns() const { return int(names.size()); }

    const Cell &cell(qsizetype row, int column) const
    {
        // Each block lays out kRowsPerBlock rows of columns() cells end to end. E.g. row 1500 with
        // 4 columns is in block 1, at cell 476 * 4 + column = 1904 + column.
        return rowBlocks[size_t(row / kRowsPerBlock)][(row % kRowsPerBlock) * columns() + column];
    }
    void beginRow()
    {
        const qsizetype inBlock = rowCount % kRowsPerBlock;
        // A block is allocated on the row that starts it; std::max keeps a block non-empty when
        // there are no columns.
        if (inBlock == 0)
            rowBlocks.push_back(std::make_unique_for_overwrite<Cell[]>(
                size_t(kRowsPerBlock * std::max(1, columns()))));
        // Push advances next one cell per value, so a row takes at most columns() values.
        next = rowBlocks.back().get() + inBlock * columns();
        ++rowCount;
    }
    void push(Kind kind, qint64 pos, qsizetype length)
    {
        Cell &c = *next++;
        c.pos = quint32(pos);
        // Stored text lengths never exceed kMaxInline, well within the 29 bits left for length.
        c.lengthAndKind = quint32(length << 3) | kind;
    }
    void pushOther(const QVariant &v)
    {
        // The index into others must fit the 32-bit pos; past that, the process stops.
        if (others.size() > qsizetype(std::numeric_limits<quint32>::max()))
            qFatal("result too large");
        push(Other, others.size(), 0);
        others.append(v);
    }
    void pushNumber(Kind kind, qint64 bits)
    {
        // Once the numbers index no longer fits in 32 bits, the value goes into others. Float bits
        // are read back as a double first.
        if (numbers.size() >= size_t(std::numeric_limits<quint32>::max())) {
            double d;
            std::memcpy(&d, &bits, sizeof d);
            pushOther(kind == Integer ? QVariant::fromValue<qlonglong>(bits) : QVariant(d));
            return;
        }
        push(kind, qint64(numbers.size()), 0);
        numbers.push_back(bits);
    }

    int indexOf(const QString &name) const
    {
        // Matching ignores case, and with duplicate names the first one wins; -1 when none
        // matches.
        for (int i = 0; i < names.size(); ++i)
            if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }

    QVariant value(const Cell &c) const
    {
        switch (c.kind()) {
        case Integer:
            return QVariant::fromValue<qlonglong>(numbers[c.pos]);
        case Float: {
            double v;
            std::memcpy(&v, &numbers[c.pos], sizeof v);
            return v;
        }
        case Ascii:
            // Latin-1 decoding is exact here because every stored byte is below 0x80.
            return QString::fromLatin1(ascii.at(c.pos), c.length());
        case Text:
            return QString(text.at(c.pos), c.length());
        case Other:
            return others.at(c.pos);
        // Blobs are kept as Other, so this case shares Null's result.
        case Blob:
        case Null:
            break;
        }
        // Null as the SQLite driver gives it.
        return QVariant(QMetaType::fromType<QString>());
    }

    bool isNull(const Cell &c) const
    {
        // A QVariant in others can itself be null, e.g. a null field from a QSqlRecord.
        return c.kind() == Null || (c.kind() == Other && others.at(c.pos).isNull());
    }

    // A record's values all go to others as QVariants, untouched by the typed stores.
    void appendRecord(const QSqlRecord &record)
    {
        beginRow();
        for (int i = 0; i < record.count(); ++i)
            pushOther(record.value(i));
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

// An empty record gives a Row without data, which reports 0 columns and invalid values.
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
    return d->value(d->cell(m_row, index));
}

QVariant Row::value(const QString &name) const
{
    return value(indexOf(name));
}

bool Row::isNull(int index) const
{
    if (!d || index < 0 || index >= d->columns())
        return true;
    return d->isNull(d->cell(m_row, index));
}

QSqlRecord Row::record() const
{
    QSqlRecord r;
    // Each field is typed by its value's metatype. Without data, count() is 0 and d is never read.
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
        // Consecutive records with the same field names share one ResultData. A change of names
        // starts a new one whose rows count again from 0, e.g. names A, A, B, A make three.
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

// Stateless lets each value decode on its own, and ConvertInitialBom keeps a leading byte order
// mark as a character.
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
    // m_last is the per-column repeat cache; it is rebuilt empty when the column count changes.
    if (m_last.size() != size_t(n))
        m_last.assign(size_t(n), Last{});
    d->beginRow();
    for (int i = 0; i < n; ++i) {
        // The column's value read through one call: a connection is used by
        // its own thread only.
        sqlite3_value *v = sqlite3_column_value(statement, i);
        // The default branch covers SQLITE_TEXT.
        switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            d->pushNumber(ResultData::Integer, sqlite3_value_int64(v));
            break;
        case SQLITE_FLOAT: {
            const double f = sqlite3_value_double(v);
            qint64 bits;
            // Storing the double's bits lets integers and floats share the numbers vector; value()
            // copies them back.
            std::memcpy(&bits, &f, sizeof f);
            d->pushNumber(ResultData::Float, bits);
            break;
        }
        case SQLITE_NULL:
            d->push(ResultData::Null, 0, 0);
            break;
        case SQLITE_BLOB: {
            const auto *p = static_cast<const char *>(sqlite3_value_blob(v));
            d->pushOther(QByteArray(p, sqlite3_value_bytes(v)));
            break;
        }
        default:
            appendText(statement, i, v);
        }
    }
    ++m_rows;
}

namespace {

// ORs the bytes together eight at a time and then tests the high bit of each byte, so any byte of
// 0x80 or above means non-ASCII. memcpy reads the words whatever their alignment.
bool isAscii(const char *p, int n)
{
    quint64 any = 0;
    int k = 0;
    for (; k + 8 <= n; k += 8) {
        quint64 w;
        std::memcpy(&w, p + k, 8);
        any |= w;
    }
    for (; k < n; ++k)
        any |= static_cast<unsigned char>(p[k]);
    return (any & 0x8080808080808080ULL) == 0;
}

} // namespace

void RowsBuilder::appendText(sqlite3_stmt *statement, int column, sqlite3_value *v)
{
    const auto *p = reinterpret_cast<const char *>(sqlite3_value_text(v));
    const int bytes = sqlite3_value_bytes(v);
    // Short ASCII goes straight to the byte store and leaves the repeat cache as it was.
    if (bytes <= ResultData::kMaxInline && isAscii(p, bytes)) {
        const qint64 pos = d->ascii.reserve(bytes);
        if (pos <= qint64(std::numeric_limits<quint32>::max())) {
            std::memcpy(d->ascii.at(pos), p, size_t(bytes));
            d->push(ResultData::Ascii, pos, bytes);
            return;
        }
    }
    // A text repeated from the row before (a coded description) is decoded and
    // stored once.
    Last &last = m_last[size_t(column)];
    // A byte-identical repeat reuses the earlier position and length, so both cells point to the
    // same stored characters.
    if (last.set && qsizetype(last.bytes.size()) == bytes &&
        std::memcmp(last.bytes.data(), p, size_t(bytes)) == 0) {
        d->push(ResultData::Kind(last.kind), last.pos, last.length);
        return;
    }
    ResultData::Kind kind = ResultData::Other;
    qint64 pos = 0;
    qsizetype length = 0;
    // Texts over 4096 bytes go to others and clear the cache, so it never points at them.
    if (bytes > ResultData::kMaxInline) {
        d->pushOther(longText(statement, column, p, bytes));
        last.set = false;
        return;
    }
    if (isAscii(p, bytes)) {
        pos = d->ascii.reserve(bytes);
        std::memcpy(d->ascii.at(pos), p, size_t(bytes));
        kind = ResultData::Ascii;
        length = bytes;
    } else {
        // The stored UTF-8 decoded straight into the store; text that is not
        // valid UTF-8 is read as the SQLite driver reads it, through the
        // engine's UTF-16.
        pos = d->text.reserve(bytes);
        // The store was reserved for as many QChars as the text has bytes, because UTF-8 never
        // decodes to more UTF-16 units than bytes.
        QChar *start = d->text.at(pos);
        QChar *end = m_utf8.appendToBuffer(start, QByteArrayView(p, bytes));
        // On invalid UTF-8, the decoder is reset for the next value and the reservation is
        // returned before SQLite's UTF-16 is used.
        if (m_utf8.hasError()) {
            m_utf8.resetState();
            d->text.unreserve(bytes);
            const auto *u = static_cast<const QChar *>(sqlite3_column_text16(statement, column));
            length = sqlite3_column_bytes16(statement, column) / int(sizeof(QChar));
            // Keeps cell lengths within the byte count and so within kMaxInline; a longer UTF-16
            // text is not cached.
            if (length > bytes) {
                d->pushOther(QString(u, length));
                last.set = false;
                return;
            }
            pos = d->text.reserve(length);
            std::copy_n(u, length, d->text.at(pos));
        } else {
            // E.g. 10 bytes of two-byte letters decode to 5 QChars, and the other 5 reserved
            // QChars are given back.
            length = end - start;
            d->text.unreserve(bytes - length);
        }
        kind = ResultData::Text;
    }
    // A cell cannot hold a store position past 32 bits, so the text is copied into others instead,
    // and its store space stays used.
    if (pos > qint64(std::numeric_limits<quint32>::max())) {
        d->pushOther(kind == ResultData::Ascii ? QString::fromLatin1(d->ascii.at(pos), length)
                                               : QString(d->text.at(pos), length));
        last.set = false;
        return;
    }
    d->push(kind, pos, length);
    // sqlite3_column_text16 above may have changed the value's bytes.
    p = reinterpret_cast<const char *>(sqlite3_value_text(v));
    // A copy of the UTF-8 bytes is kept for comparison with the next row's value in this column.
    last.bytes.assign(p, size_t(sqlite3_value_bytes(v)));
    last.kind = kind;
    last.pos = pos;
    last.length = length;
    last.set = true;
}

QVariant RowsBuilder::longText(sqlite3_stmt *statement, int column, const char *p, int bytes)
{
    // Long text is decoded whole; on invalid UTF-8, the decoder is reset and SQLite's UTF-16
    // conversion is used instead.
    QString s = m_utf8.decode(QByteArrayView(p, bytes));
    if (!m_utf8.hasError())
        return s;
    m_utf8.resetState();
    const auto *u = static_cast<const QChar *>(sqlite3_column_text16(statement, column));
    return QString(u, sqlite3_column_bytes16(statement, column) / int(sizeof(QChar)));
}

Rows RowsBuilder::take()
{
    Rows rows;
    rows.reserve(m_rows);
    for (qsizetype i = 0; i < m_rows; ++i)
        rows.append(Row(d, i));
    // The handed-out rows keep the old data. The new data has no column names, and the cache is
    // cleared because its positions belong to the old stores.
    d = new ResultData;
    m_rows = 0;
    m_last.clear();
    return rows;
}

} // namespace platform
