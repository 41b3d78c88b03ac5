#pragma once

#include "Report.h"

#include <QPrintPreviewDialog>

class QAction;
class QToolBar;

namespace platform {

// ID of the appended exit tool of the report viewer.
constexpr int kReportExitToolId = 110;

// The modal print preview of a laid-out report: printing, PDF output, and the
// localised toolbar. Every open report window closes on F9 or the exit tool.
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void paintPages(QPrinter *printer);

    ReportLayout m_layout;
};

// Localises the viewer's toolbar and appends the exit tool (ID 110).
void CustomizeReportToolbar(ReportPreview *report);

// Lays the report out and shows it modally through the modal seam.
int ShowReport(const ReportDefinition &definition, const QList<ReportRow> &rows,
               const QString &title = QString());

} // namespace platform
