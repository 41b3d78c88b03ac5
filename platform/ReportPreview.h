#pragma once

#include "PageHistory.h"
#include "Report.h"
#include "ReportSearch.h"

#include <QPrintPreviewDialog>

class QAction;
class QGraphicsItem;
class QLabel;
class QLineEdit;
class QPrintPreviewWidget;
class QTimer;
class QToolBar;

namespace platform {

// IDs of the report viewer's tools: the appended exit tool, the search and the
// page history's back and forward.
constexpr int kReportExitToolId = 110;
constexpr int kReportSearchToolId = 6;
constexpr int kReportBackToolId = 19;
constexpr int kReportForwardToolId = 20;

// The modal print preview of a report: printing, PDF output, the localised
// toolbar, the search over the report's texts and the history of the pages
// viewed. Every open report window closes on F9 or the exit tool. Qt's preview
// shows pictures of every page recorded when it opens; this one paints the
// pages itself, as they print, on Qt's sheets, and only the pages about those
// in view, more as the view moves (printing paints all). It opens at the
// page's width, on paper of the report's size and orientation, and stays open
// after printing.
class ReportPreview : public QPrintPreviewDialog
{
    Q_OBJECT

public:
    explicit ReportPreview(const ReportDocument &document, QWidget *parent = nullptr);
    explicit ReportPreview(const ReportLayout &layout, QWidget *parent = nullptr);
    ~ReportPreview() override;

    QToolBar *toolBar() const;
    // What the preview shows.
    const ReportDocument &document() const { return m_document; }
    // Every page laid out (for reports of a few pages).
    ReportLayout layout() const { return m_document.layout(); }
    // The toolbar's tool with the given ID (the exit tool is kReportExitToolId).
    QAction *toolById(int id) const;
    // Writes the report to a PDF file; false with a Persian message on failure.
    bool exportPdf(const QString &path, QString *error = nullptr) const;

    // Closes every report window that is open.
    static void closeAllReportWindows();

    // The pages the preview has painted, first and last (others show blank).
    QPair<int, int> paintedPages() const { return {m_first, m_last}; }

    // The page the view stands on.
    int currentPage() const;
    // The item the search found last, marked on its page; invalid when none.
    ReportMatch foundItem() const { return m_found; }
    const PageHistory &history() const { return m_history; }

    // Searches the text of the search box, from the item found last or from
    // the page in view.
    void findNext();
    void findPrevious();
    // The page viewed before (after) the one shown.
    void goBack();
    void goForward();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void paintPages(QPrinter *printer);
    // Qt's sheets of paper, in page order.
    QList<QGraphicsItem *> sheets() const;
    // Gives the sheets of the pages about the view a face that paints the
    // page, and takes it from the others.
    void attachFaces();
    void repaintFaces();
    // Paints the pages in view when they are not painted yet.
    void followView();
    QPair<int, int> pagesInView() const;
    void printReport();
    void addSearchBar();
    void showSearchBar();
    void find(bool forward);
    // Shows a page (and an item of it) and repaints the pages about it.
    void showItem(const ReportMatch &match);
    void showPage(int page);
    // The page in view becomes an entry of the history.
    void recordVisit();
    void updateHistoryTools();

    ReportDocument m_document;
    QPrintPreviewWidget *m_view = nullptr;
    QToolBar *m_toolBar = nullptr;
    QTimer *m_follow = nullptr;
    QTimer *m_settle = nullptr; // a page kept in view this long is a visit
    int m_first = 1, m_last = 0;
    int m_viewPageAtVisit = 1; // the page in view when the history last changed

    QToolBar *m_searchBar = nullptr;
    QLineEdit *m_searchBox = nullptr;
    QLabel *m_searchState = nullptr;
    ReportMatch m_found;
    QString m_foundText;
    PageHistory m_history;
};

// Localises the viewer's toolbar and appends the exit tool (ID 110).
void CustomizeReportToolbar(ReportPreview *report);

// Lays the report out and shows it modally through the modal seam.
int ShowReport(const ReportDefinition &definition, const QList<ReportRow> &rows,
               const QString &title = QString());
// Shows a report modally, its pages laid out as they are viewed; the title is
// the definition's when empty.
int ShowReport(const ReportDocument &document, const QString &title = QString());

} // namespace platform
