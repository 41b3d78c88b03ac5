#pragma once

#include <QList>

namespace platform {

// The pages a reader has viewed, gone back and forward over as a browser does:
// a visit after going back drops the pages that were ahead.
class PageHistory
{
public:
    // Records a page viewed; the page shown already records nothing.
    void visit(int page);
    bool canGoBack() const { return m_at > 0; }
    bool canGoForward() const { return m_at + 1 < m_pages.size(); }
    // Moves one entry back (or forward) and returns its page; where there is
    // none, stays and returns the current page.
    int back();
    int forward();
    // The page of the current entry; 0 before the first visit.
    int current() const { return m_at < 0 ? 0 : m_pages.at(m_at); }
    QList<int> pages() const { return m_pages; }
    void clear();

private:
    QList<int> m_pages;
    qsizetype m_at = -1;
};

} // namespace platform
