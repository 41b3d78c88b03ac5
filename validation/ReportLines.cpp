/*
 * Holds a check report as rows for a list view while a run writes it. Each part becomes a Segment
 * that starts at a row number. Text parts are kept in m_stored, while a checked line's part keeps
 * only its CheckedLine and is rendered again from m_source through m_render when asked for. Rows
 * counted in m_rows reach the views only through commit. Reading a row finds its segment by binary
 * search and caches that segment's split lines, so rows of one part are rendered once in a row.
 */
#include "ReportLines.h"

#include <algorithm>

namespace validation {

ReportLines::ReportLines(QObject *parent) : QAbstractListModel(parent) {}

void ReportLines::reset(LineRenderer render)
{
    // The cache is cleared too, as its segment number would point into the old report.
    beginResetModel();
    m_render = std::move(render);
    m_source.clear();
    m_segments.clear();
    m_stored.clear();
    m_rows = 0;
    m_committed = 0;
    m_longestRow = -1;
    m_longestSize = -1;
    m_cachedSegment = -1;
    m_cachedText.clear();
    m_cachedLines.clear();
    endResetModel();
}

void ReportLines::setSource(const QString &text)
{
    m_source = text;
    // Room for a segment for every line of the file (a line is far longer than 64
    // characters); room not used is never touched, so it costs no memory.
    m_segments.reserve(m_segments.size() + size_t(text.size() / 64) + 16);
}

void ReportLines::writeText(const ReportText &part, const PartLines &lines)
{
    Segment segment;
    // The part is stored first; append takes it off again when it has no rows, so each entry in
    // m_stored belongs to a segment.
    segment.stored = int(m_stored.size());
    m_stored.append(part);
    append(lines, segment);
    commit();
}

void ReportLines::writeLine(const CheckedLine &line, const ReportText &part, const PartLines &lines)
{
    if (!m_render) {
        // Nothing can write it again: kept as it is.
        writeText(part, lines);
        return;
    }
    Segment segment;
    segment.line = line;
    append(lines, segment);
    // Line parts are told in batches: once 65536 or more rows wait, all of them at once.
    if (m_rows - m_committed >= 1 << 16)
        commit();
}

void ReportLines::append(const PartLines &lines, Segment segment)
{
    // A part with no rows adds no segment; removeLast undoes the store writeText just made, which
    // is the last entry.
    if (lines.rows() == 0) {
        if (segment.stored >= 0)
            m_stored.removeLast();
        return;
    }
    // A part whose longest row, at its own offset 2, beats every size so far makes row m_rows + 2
    // the report's longest.
    if (lines.longest >= 0 && lines.longestSize > m_longestSize) {
        m_longestSize = lines.longestSize;
        m_longestRow = m_rows + lines.longest;
    }
    segment.firstRow = m_rows;
    m_segments.push_back(segment);
    m_rows += lines.rows();
}

void ReportLines::commit()
{
    if (m_committed == m_rows)
        return;
    // With 10 rows committed and 25 written, rows 10 to 24 are announced together.
    beginInsertRows({}, m_committed, m_rows - 1);
    m_committed = m_rows;
    endInsertRows();
}

int ReportLines::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_committed;
}

int ReportLines::segmentOf(int row) const
{
    // The segment holding row is the one before the first that starts after it: row 7 among starts
    // 0, 5 and 9 gives index 1.
    const auto after = std::upper_bound(m_segments.begin(), m_segments.end(), row,
                                        [](int r, const Segment &s) { return r < s.firstRow; });
    return int(after - m_segments.begin()) - 1;
}

ReportText ReportLines::partOf(const Segment &segment) const
{
    if (segment.stored >= 0)
        return m_stored.at(segment.stored);
    return m_render(m_source, segment.line);
}

QString ReportLines::line(int row) const
{
    if (row < 0 || row >= m_rows)
        return {};
    const int index = segmentOf(row);
    // The views in m_cachedLines point into m_cachedText, so both are replaced together, and only
    // for a new segment.
    if (index != m_cachedSegment) {
        m_cachedSegment = index;
        m_cachedText = partOf(m_segments.at(size_t(index))).text();
        m_cachedLines = QStringView(m_cachedText).split(u'\n');
        // A part ending with a line end leaves an empty piece after the split, which is not a row.
        if (!m_cachedLines.isEmpty() && m_cachedLines.constLast().isEmpty())
            m_cachedLines.removeLast();
    }
    QStringView text = m_cachedLines.value(row - m_segments.at(size_t(index)).firstRow);
    // Splitting at \n leaves the CR of a CR LF on the row; it is dropped here.
    if (text.endsWith(u'\r'))
        text.chop(1);
    return text.toString();
}

QVariant ReportLines::data(const QModelIndex &index, int role) const
{
    // Rows written but not committed stay hidden from views, though line() gives them.
    if (!index.isValid() || index.row() >= m_committed || role != Qt::DisplayRole)
        return {};
    return line(index.row());
}

QString ReportLines::wholeText() const
{
    QString text;
    // Each checked line's part is rendered again here, so the cost grows with the whole report.
    for (const Segment &segment : m_segments)
        text += partOf(segment).text();
    return text;
}

} // namespace validation
