#pragma once

#include "CheckReport.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

#include <vector>

namespace validation {

// A check report as lines, one row each (without their CR LF), for a box that shows it
// as it comes. A part that does not end with a line end (a run that failed half way through
// a line) ends its last row there. Only what the run wrote outside the file's lines is kept as
// text; a checked line's part is written again from the file's text when one of its lines is asked
// for, so the report of a whole file never stands in memory.
class ReportLines : public QAbstractListModel, public ReportSink
{
    Q_OBJECT
public:
    explicit ReportLines(QObject *parent = nullptr);

    // An empty report; render writes a checked line's part again.
    void reset(LineRenderer render = {});

    void setSource(const QString &text) override;
    void writeText(const ReportText &part, const PartLines &lines) override;
    void writeLine(const CheckedLine &line, const ReportText &part,
                   const PartLines &lines) override;
    // Rows written since the last call are told to the views now. A text part, and
    // every 64k rows, does it by itself; a line part waits for it.
    void commit();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Any row written, told to the views or not.
    QString line(int row) const;
    // The row with the most characters; -1 when there is none.
    int longestRow() const { return m_longestRow; }
    // The whole report, each line with its CR LF: for a report known to be short.
    QString wholeText() const;

private:
    struct Segment
    {
        int firstRow = 0;
        int stored = -1; // index in m_stored, or -1 for a checked line
        CheckedLine line;
    };
    void append(const PartLines &lines, Segment segment);
    int segmentOf(int row) const;
    ReportText partOf(const Segment &segment) const;

    LineRenderer m_render;
    QString m_source;
    std::vector<Segment> m_segments;
    QList<ReportText> m_stored;
    int m_rows = 0;      // rows written
    int m_committed = 0; // rows told to the views
    int m_longestRow = -1;
    qsizetype m_longestSize = -1;

    // The lines of the segment last asked for.
    mutable int m_cachedSegment = -1;
    mutable QString m_cachedText;
    mutable QList<QStringView> m_cachedLines;
};

} // namespace validation
