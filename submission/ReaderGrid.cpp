/*
 * Reads submission text files and shows their lines as table rows. A file is first checked to be
 * UTF-16 text with an FF FE mark, then split into CR LF lines and comma fields. Rows are kept as
 * offsets into the file's text, or into one shared store for fields made elsewhere.
 * ReaderTableModel formats amounts and dates for display, and CodingCache looks up code
 * descriptions with one query per code list. SubmissionFileReader::readText clears what was shown,
 * checks the text, splits its lines and hands them to readLines with a fresh CodingCache.
 */
#include "ReaderGrid.h"

#include "BidiText.h"
#include "Db.h"
#include "RecordHelperTexts.h"
#include "Utf16File.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QLocale>

namespace submission {

namespace {

QString quoted(const QString &fileName)
{
    // Wraps the name in guillemets, with the path isolated for right-to-left text.
    return QStringLiteral("«%1»").arg(platform::isolatePath(fileName));
}

// Digits grouped by thousands; "" for text that is not a whole number.
QString groupedNumber(QStringView value)
{
    const QStringView t = trimBlanks(value);
    bool negative = t.startsWith(u'-');
    QStringView digits = negative ? t.mid(1) : t;
    if (digits.isEmpty())
        return {};
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return {};
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.mid(1);
    if (digits == u"0")
        negative = false;
    QString out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (negative)
        out += u'-';
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += u',';
        out += digits[i];
    }
    return out;
}

} // namespace

// Only U+0020 is trimmed; tabs and other blanks stay.
QStringView trimBlanks(QStringView field)
{
    qsizetype b = 0;
    qsizetype e = field.size();
    while (b < e && field[b] == u' ')
        ++b;
    while (e > b && field[e - 1] == u' ')
        --e;
    return field.mid(b, e - b);
}

// Amounts and dates are padded with one space on each side. Example date: "14020115" shows as "
// 1402/01/15 ". Values that do not match their format show unchanged.
QString formatCell(const QString &value, const QString &format)
{
    if (value.isEmpty() || format.isEmpty())
        return value;
    if (format == kFormatAmount) {
        const QString grouped = groupedNumber(value);
        if (grouped.isEmpty())
            return value;
        return u' ' + grouped + u' ';
    }
    if (format == kFormatDate) {
        const QStringView t = trimBlanks(value);
        if (t.size() != 8)
            return value;
        for (QChar c : t)
            if (c < u'0' || c > u'9')
                return value;
        return QStringLiteral(" %1/%2/%3 ").arg(t.first(4), t.mid(4, 2), t.mid(6, 2));
    }
    return value;
}

// All fields are copied into the own store, since no source text is set.
ReaderRows::ReaderRows(const QList<QStringList> &rows)
{
    for (const QStringList &row : rows) {
        for (const QString &field : row)
            addText(field);
        endRow();
    }
}

// Cells added by addField keep offsets into this text, so it must be set before them and outlive
// them; a later text would be read at the same offsets.
void ReaderRows::setSource(const QString &text)
{
    m_source = text;
}

void ReaderRows::reserve(qsizetype rows, int columns)
{
    m_rowStarts.reserve(rows);
    m_cells.reserve(rows * columns);
}

void ReaderRows::addField(QStringView field)
{
    const QChar *begin = m_source.constData();
    // std::less_equal gives a total order on any two pointers, where a plain <= between pointers
    // into different strings has no defined result.
    const std::less_equal<const QChar *> notAfter;
    // An empty field becomes an empty cell wherever it points.
    if (field.isEmpty()) {
        m_cells.append(Cell{});
    } else if (notAfter(begin, field.data()) &&
               notAfter(field.data() + field.size(), begin + m_source.size())) {
        // A view lying wholly inside the source text is stored as its offset and length, with no
        // copy.
        m_cells.append(Cell{quint32(field.data() - begin), quint32(field.size())});
    } else {
        addText(field.toString());
    }
}

void ReaderRows::addText(const QString &text)
{
    if (text.isEmpty()) {
        m_cells.append(Cell{});
        return;
    }
    // A text shared by many rows (a description, a fixed text) has its characters in one
    // place: it is kept once.
    if (const auto found = m_shared.constFind(text.constData());
        found != m_shared.constEnd() && view(*found) == text) {
        m_cells.append(*found);
        return;
    }
    // The kOwn bit in the size marks a cell held in m_own; view() strips it again.
    const Cell cell{quint32(m_own.size()), quint32(text.size()) | kOwn};
    m_own.append(text);
    m_shared.insert(text.constData(), cell);
    m_cells.append(cell);
}

void ReaderRows::endRow()
{
    // m_rowStarts[i] is the index of row i's first cell, so rows may differ in length.
    m_rowStarts.append(m_rowStart);
    m_rowStart = quint32(m_cells.size());
}

QStringView ReaderRows::view(const Cell &cell) const
{
    const QString &text = (cell.size & kOwn) ? m_own : m_source;
    return QStringView(text).mid(cell.at, cell.size & ~kOwn);
}

int ReaderRows::columnCount(qsizetype row) const
{
    // The last row runs to the end of the cells.
    const qsizetype next = row + 1 < m_rowStarts.size() ? m_rowStarts.at(row + 1) : m_cells.size();
    return int(next - m_rowStarts.at(row));
}

QString ReaderRows::at(qsizetype row, int column) const
{
    // Out-of-range rows or columns give an empty string, so a short row shows empty cells in the
    // table.
    if (row < 0 || row >= size() || column < 0 || column >= columnCount(row))
        return {};
    return view(m_cells.at(m_rowStarts.at(row) + column)).toString();
}

QStringList ReaderRows::at(qsizetype row) const
{
    QStringList fields;
    const int columns = row >= 0 && row < size() ? columnCount(row) : 0;
    fields.reserve(columns);
    for (int column = 0; column < columns; ++column)
        fields << at(row, column);
    return fields;
}

QList<QStringList> ReaderRows::toList() const
{
    QList<QStringList> rows;
    rows.reserve(size());
    for (qsizetype row = 0; row < size(); ++row)
        rows << at(row);
    return rows;
}

ReaderTableModel::ReaderTableModel(QList<ReaderColumn> columns, QObject *parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns))
{
}

void ReaderTableModel::setRows(ReaderRows rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int ReaderTableModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: no item has children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ReaderTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ReaderTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_columns.size())
        return {};
    const QString value = m_rows.at(index.row(), index.column());
    // Shown text is formatted for the column; EditRole gives the raw field.
    if (role == Qt::DisplayRole)
        return formatCell(value, m_columns.at(index.column()).format);
    if (role == Qt::EditRole)
        return value;
    return {};
}

QVariant ReaderTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < m_columns.size() ? m_columns.at(section).caption
                                                          : QVariant();
    // Rows are numbered from 1 in the vertical header.
    return section + 1;
}

CodingCache::CodingCache(QString connStr) : m_connStr(std::move(connStr)) {}

namespace {

// A code of up to four UTF-16 units (the column's width) packed into one number,
// so the lookup of each field hashes no text; 0 for a longer code.
quint64 packedCode(QStringView code)
{
    if (code.size() > 4)
        return 0;
    quint64 key = quint64(code.size()) << 60;
    for (qsizetype i = 0; i < code.size(); ++i)
        key |= quint64(code[i].toLower().unicode()) << (15 * i);
    return key;
}

} // namespace

// Packs as packedCode does but keeps letter case, so "A" and "a" are stored apart. Each short
// value is stored once and handed out again; longer values are copied each time.
QString FieldTexts::text(QStringView value)
{
    if (value.isEmpty())
        return {};
    if (value.size() > 4)
        return value.toString();
    quint64 key = quint64(value.size()) << 60;
    for (qsizetype i = 0; i < value.size(); ++i)
        key |= quint64(value[i].unicode()) << (15 * i);
    auto found = m_short.find(key);
    if (found == m_short.end())
        found = m_short.insert(key, value.toString());
    return *found;
}

// Every comma splits, with no quoting: n commas give n + 1 fields, and an empty line gives one
// empty field. The views point into line.
void splitFields(QStringView line, QList<QStringView> &fields)
{
    fields.clear();
    qsizetype start = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u',') {
            fields.append(line.mid(start, i - start));
            start = i + 1;
        }
    }
    fields.append(line.mid(start));
}

QString CodingCache::description(const QString &listNumber, QStringView code)
{
    // Only this emptiness check trims; the lookup below uses the code as given, blanks included.
    if (trimBlanks(code).isEmpty())
        return {};
    auto list = m_lists.find(listNumber);
    if (list == m_lists.end()) {
        // The whole list in one query: a reading meets most of its codes.
        platform::Connection c(m_connStr);
        // Counts queries; a list is queried only on its first use by this cache.
        ++m_queries;
        const platform::Rows rows = c.select(
            QStringLiteral("select SCode, SDesc from ZELtbCoding where Mcode=?"), {listNumber});
        List codes;
        for (const platform::Row &row : rows) {
            // The first row of a code wins, as the single-row query reads it.
            const QString code = row.value(0).toString();
            const quint64 packed = packedCode(code);
            // Long codes are keyed in lower case, matching the lookup below.
            if (packed && !codes.shortCodes.contains(packed))
                codes.shortCodes.insert(packed, row.value(1).toString());
            else if (!packed && !codes.longCodes.contains(code.toLower()))
                codes.longCodes.insert(code.toLower(), row.value(1).toString());
        }
        list = m_lists.insert(listNumber, codes);
    }
    // Codes compare without regard to letter case, as the table's columns do.
    if (const quint64 packed = packedCode(code)) {
        const auto found = list->shortCodes.constFind(packed);
        // A code missing from its list gives kInvalidCodeText, not an empty text.
        return found != list->shortCodes.constEnd() ? *found : core::kInvalidCodeText;
    }
    const auto found = list->longCodes.constFind(code.toString().toLower());
    return found != list->longCodes.constEnd() ? *found : core::kInvalidCodeText;
}

QString fileTooLargeText()
{
    // %1 is left in place for the caller's file name, which bad() fills in.
    return QStringLiteral("حجم فايل %1 بيش از %2 مگابايت است")
        .arg(QStringLiteral("%1"), QString::number(platform::kMaxSubmissionFileMegabytes));
}

ReaderText readReaderDevice(QIODevice *device, const QString &fileName,
                            const std::function<void()> &betweenPieces)
{
    ReaderText r;
    // Records the error, fills the file name into the description's %1, and drops any text read.
    auto bad = [&](int number, const QString &what) {
        r.errorNumber = number;
        r.description = what.arg(quoted(fileName));
        r.text.clear();
        return r;
    };
    if (!device || !device->isReadable())
        return bad(ErrAccess, QStringLiteral("فايل %1 قابل خواندن نيست"));
    // The whole file is read under kMaxReaderFileBytes, with betweenPieces called between its
    // pieces.
    platform::Utf16File file = platform::readUtf16File(device, kMaxReaderFileBytes, betweenPieces);
    if (file.status == platform::Utf16File::TooLarge)
        return bad(ErrBadFormat, fileTooLargeText());
    if (file.status != platform::Utf16File::Read)
        return bad(ErrAccess, QStringLiteral("فايل %1 قابل خواندن نيست"));
    const QByteArray &bytes = file.head;
    if (file.size == 0)
        return bad(ErrEmptyFile, QStringLiteral("فايل %1 خالي است"));
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return bad(ErrBadFormat, QStringLiteral("فايل %1 متن UTF-8 است؛ فايل بايد متن يونيکد "
                                                "(UTF-16) با نشانه FF FE در آغاز آن باشد"));
    if (bytes.startsWith("\xFE\xFF"))
        return bad(ErrBadFormat, QStringLiteral("فايل %1 متن يونيکد با ترتيب بايت معکوس "
                                                "(UTF-16BE) است؛ نشانه آغاز آن بايد FF FE باشد"));
    if (!bytes.startsWith("\xFF\xFE"))
        return bad(ErrBadFormat, QStringLiteral("فايل %1 با نشانه يونيکد (FF FE) آغاز نميشود؛ "
                                                "متن آن يونيکد (UTF-16) نيست و ميتواند UTF-8 "
                                                "يا کدپيج 1256 باشد"));
    // Checked only once the mark is known to be FF FE.
    if (!file.marked)
        return bad(ErrBadFormat, QStringLiteral("تعداد بايتهاي فايل %1 فرد است؛ متن يونيکد "
                                                "(UTF-16) آن ناقص است"));
    if (file.text.isEmpty())
        return bad(ErrEmptyFile, QStringLiteral("فايل %1 جز نشانه يونيکد چيزي ندارد"));

    // The text is checked where it was read: no second copy of the file.
    r.text = std::move(file.text);
    const char16_t *units = reinterpret_cast<const char16_t *>(r.text.constData());
    const qsizetype count = r.text.size();
    int line = 1;
    for (qsizetype i = 0; i < count; ++i) {
        const char16_t u = units[i];
        if (u >= 0x20 && (u < 0xD800 || u > 0xDFFF) && u < 0xFFFE)
            continue;
        if (u == u'\n') {
            ++line;
            continue;
        }
        if (u == u'\r' || u == u'\t')
            continue;
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count) {
            const char16_t next = units[i + 1];
            if (next >= 0xDC00 && next <= 0xDFFF) {
                ++i;
                continue;
            }
        }
        const QString what = u == 0 ? QStringLiteral("نويسه تهي (NUL)")
                                    : QStringLiteral("بايتهاي دودويي که متن نيستند");
        // The multi-argument arg() fills %2 and %3 and puts "%1" back, leaving it for bad() to
        // fill with the file name.
        return bad(ErrBadFormat, QStringLiteral("سطر %2 فايل %1 %3 دارد؛ اين فايل متني نيست")
                                     .arg(QStringLiteral("%1"), QString::number(line), what));
    }
    return r;
}

ReaderText readReaderFile(const QString &path, const std::function<void()> &betweenPieces)
{
    ReaderText r;
    const QFileInfo info(path);
    // A missing folder is reported before a missing file, with its own error number.
    if (!info.absoluteDir().exists()) {
        r.errorNumber = ErrPathNotFound;
        r.description = QStringLiteral("پوشه فايل %1 وجود ندارد").arg(quoted(path));
        return r;
    }
    if (!info.exists()) {
        r.errorNumber = ErrFileNotFound;
        r.description = QStringLiteral("فايل %1 وجود ندارد").arg(quoted(path));
        return r;
    }
    QFile file(path);
    // A folder at the path, or a file that will not open, is an access error.
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        r.errorNumber = ErrAccess;
        r.description =
            QStringLiteral("فايل %1 باز نشد: پوشه است يا اجازه خواندن آن نيست").arg(quoted(path));
        return r;
    }
    return readReaderDevice(&file, path, betweenPieces);
}

// Lines end at CR LF, and an empty line ends the reading: "a\r\nb\r\n" gives two lines, and
// "a\r\n\r\nc" gives only "a". A lone CR or LF in a line fails with that line's 1-based number.
// The views point into text.
bool splitReaderLines(const QString &text, const QString &fileName, QList<QStringView> &lines,
                      ReaderText &error)
{
    lines.clear();
    QStringView rest(text);
    while (true) {
        const qsizetype end = rest.indexOf(u"\r\n");
        const QStringView line = end < 0 ? rest : rest.first(end);
        if (line.isEmpty())
            return true;
        const qsizetype cr = line.indexOf(u'\r');
        const qsizetype lf = line.indexOf(u'\n');
        if (cr >= 0 || lf >= 0) {
            error.errorNumber = ErrBadFormat;
            error.description =
                QStringLiteral("سطر %2 فايل %1 يک %3 تنها دارد؛ سطرهاي فايل بايد با CR LF "
                               "از هم جدا شوند")
                    .arg(quoted(fileName), QString::number(lines.size() + 1),
                         cr >= 0 ? QStringLiteral("CR") : QStringLiteral("LF"));
            return false;
        }
        lines.append(line);
        if (end < 0)
            return true;
        rest = rest.mid(end + 2);
    }
}

bool SubmissionFileReader::readFile(const QString &path, const ShownFileValues &previous)
{
    // Both entries check the text the same way and call m_whileReading between pieces.
    return readText(readReaderFile(path, m_whileReading), path, previous);
}

bool SubmissionFileReader::read(QIODevice *device, const QString &fileName,
                                const ShownFileValues &previous)
{
    return readText(readReaderDevice(device, fileName, m_whileReading), fileName, previous);
}

void SubmissionFileReader::fail(int number, const QString &description)
{
    // Failing clears the contents without keeping any earlier values.
    clearContents({});
    m_errorNumber = number;
    m_errorText = readerErrorText(errorHeading(number), number, description);
}

bool SubmissionFileReader::readText(const ReaderText &text, const QString &fileName,
                                    const ShownFileValues &previous)
{
    clearContents(previous);
    m_errorNumber = ErrNone;
    m_errorText.clear();
    m_notes.clear();
    if (!text.ok()) {
        fail(text.errorNumber, text.description);
        return false;
    }
    QList<QStringView> lines;
    ReaderText error;
    if (!splitReaderLines(text.text, fileName, lines, error)) {
        fail(error.errorNumber, error.description);
        return false;
    }
    // The text is known not to be empty, so this is a text that begins with CR LF.
    if (lines.isEmpty()) {
        // No first line: nothing of the file can be shown.
        fail(ErrEmptyFile, QStringLiteral("سطر اول فايل %1 خالي است").arg(quoted(fileName)));
        return false;
    }
    // One cache per reading: each code list is queried at most once per file, and a new reading
    // queries again.
    CodingCache coding(m_connStr);
    try {
        return readLines(text.text, lines, fileName, coding);
    } catch (const platform::Exception &e) {
        // The exception's own error number is used, or ErrDatabase when it carries none.
        fail(e.error().number ? int(e.error().number) : int(ErrDatabase),
             QStringLiteral("شرح کدهاي فايل %1 از جدول کدينگ خوانده نشد").arg(quoted(fileName)));
        return false;
    }
}

QString readerErrorText(const QString &numberText, int number, const QString &description)
{
    // With an empty heading the message has no first line; otherwise the heading and a CR come
    // before the number.
    QString box;
    if (!numberText.isEmpty())
        box = numberText + u'\r';
    return box + platform::isolateNumber(number) + QStringLiteral(" < ") + description +
           QStringLiteral(" > ");
}

QString fieldCountNote(const QString &fileName, int lineNumber, int fields, int expected)
{
    // Names the 1-based line, the fields found and the fields read.
    return QStringLiteral("سطر %1 فايل %2 %3 فيلد دارد و %4 فيلد خوانده ميشود")
        .arg(QString::number(lineNumber), quoted(fileName), QString::number(fields),
             QString::number(expected));
}

} // namespace submission
