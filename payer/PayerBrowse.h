#pragma once

#include "Db.h"
#include "GridSearchPanel.h"

#include <QList>

// The payer browse grid: the payer rows with the descriptions of their three
// type codes (coding lists 5, 6 and 7). The payer window keeps the grid hidden
// and uses it to count the payers and to open the first one. (The coding list
// editor's re-querying search is coding::SearchList.)
namespace payer {

// Every payer row, in table order; throws platform::Exception on failure.
platform::Rows LoadPayerRows();

// Columns of dbgLetter_Topic with their captions; the tax calculation method's
// column is loaded but has no width (hidden).
QList<core::GridColumn> PayerGridColumns();

// Index of the hidden column in PayerGridColumns().
inline constexpr int kMohasebeTypeColumn = 4;

} // namespace payer
