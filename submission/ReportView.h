#pragma once

#include "ReportLines.h"

#include <QAbstractScrollArea>
#include <QPointer>

namespace submission {

// A structure check's report box: shows the lines of a report model, however many, by
// drawing only those in view. Each line starts at the box's start edge (the right edge in
// a right-to-left window), so a short line is seen without scrolling; the box scrolls as
// far as its widest line. A click or the arrow keys choose a line; Ctrl+C copies it.
class ReportView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit ReportView(QWidget *parent = nullptr);

    // nullptr: an empty box.
    void setModel(validation::ReportLines *model);
    validation::ReportLines *model() const { return m_model; }

    int currentRow() const { return m_current; }
    void setCurrentRow(int row);
    // Rows in view: the first, and the last wholly or partly in view; -1 when there is none.
    int firstVisibleRow() const;
    int lastVisibleRow() const;
    // Where the text of a row in view is drawn, in the viewport; empty for a row not in view.
    QRect lineTextRect(int row) const;
    // A row as the box draws it: a path or a value read from the file reads as
    // written (platform::isolateLtrRuns); the report itself stays plain.
    QString shownLine(int row) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateRanges();
    void rowsAdded();
    int rowCount() const;
    int lineHeight() const;
    int pageRows() const;
    int textWidth(const QString &text) const;
    // The left edge of the text's box, as wide as the widest line.
    int boxLeft() const;
    int boxWidth() const;

    QPointer<validation::ReportLines> m_model;
    int m_current = -1;
    int m_contentWidth = 0; // the widest line known, margins included
    int m_measuredRow = -1; // the longest row whose width m_contentWidth takes in
};

} // namespace submission
