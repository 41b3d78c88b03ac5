#pragma once

#include "Report.h"

#include <QPrintPreviewDialog>

class QAction;
class QPrintPreviewWidget;
class QTimer;
class QToolBar;

namespace platform {

// ID of the appended exit tool of the report viewer.
constexpr int kReportExitToolId = 110;

// The modal print preview of a laid-out report: printing, PDF output, and the
// localised toolbar. Every open report window closes on F9 or the exit tool.
// Qt's preview records every page when it opens; this one paints only the
// pages about those in view, and more as the view moves (printing paints all).
class ReportPreview : public QPrintPreviewDialog
{
    Q_OBJECT

public:
    explicit ReportPreview(const ReportLayout &layout, QWidget *parent = nullptr);
    ~ReportPreview() override;

    QToolBar *toolBar() const;
    // What the preview shows.
    const ReportLayout &layout() const { return m_layout; }
    // The toolbar's tool with the given ID (the exit tool is kReportExitToolId).
    QAction *toolById(int id) const;
    // Writes the report to a PDF file; false with a Persian message on failure.
    bool exportPdf(const QString &path, QString *error = nullptr) const;

    // Closes every report window that is open.
    static void closeAllReportWindows();

    // The pages the preview has painted, first and last (others show blank).
    QPair<int, int> paintedPages() const { return {m_first, m_last}; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void paintPages(QPrinter *printer);
    // Paints the pages in view when they are not painted yet.
    void followView();
    QPair<int, int> pagesInView() const;

    ReportLayout m_layout;
    QPrintPreviewWidget *m_view = nullptr;
    QTimer *m_follow = nullptr;
    int m_first = 1, m_last = 0;
};

// Localises the viewer's toolbar and appends the exit tool (ID 110).
void CustomizeReportToolbar(ReportPreview *report);

// Lays the report out and shows it modally through the modal seam.
int ShowReport(const ReportDefinition &definition, const QList<ReportRow> &rows,
               const QString &title = QString());

} // namespace platform
