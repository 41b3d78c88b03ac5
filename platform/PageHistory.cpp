/*
 * Keeps visited pages in a list with a cursor; back and forward only move the cursor.
 */
#include "PageHistory.h"

namespace platform {

void PageHistory::visit(int page)
{
    if (page < 1 || page == current())
        return;
    // Drops entries ahead of the cursor; at -1, before any visit, this empties the list.
    m_pages.resize(m_at + 1);
    m_pages.append(page);
    m_at = m_pages.size() - 1;
}

int PageHistory::back()
{
    if (canGoBack())
        --m_at;
    return current();
}

int PageHistory::forward()
{
    if (canGoForward())
        ++m_at;
    return current();
}

void PageHistory::clear()
{
    m_pages.clear();
    m_at = -1;
}

} // namespace platform
