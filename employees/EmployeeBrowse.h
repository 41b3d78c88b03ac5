#pragma once

#include "Db.h"
#include "GridSearchPanel.h"

#include <QList>
#include <QString>

// The employee browse grid: every employee row, of any payer, with the
// descriptions of its eight coded columns from the coding lists.
namespace employees {

// The grid's query without condition or order (outer joins: a code without an
// entry in its list gives an empty description).
QString EmployeeGridQuery();

// Every employee; ordered by family name, then name, unless normalOrder (the
// table's own order). Throws platform::Exception on failure.
platform::Rows LoadEmployeeRows(bool normalOrder);

// The automatic search: the employees whose first and family names contain the
// trimmed texts (an empty text is no condition; both empty lists every
// employee). The texts are bound parameters.
platform::Rows SearchEmployeesByName(const QString &name, const QString &family, bool normalOrder);

// Columns of dbgLetter_Topic: fields, captions, widths; the two dates shown as
// " yyyy/mm/dd ".
QList<core::GridColumn> EmployeeGridColumns();

// " ##/##/## " of an eight-digit date (" 1388/01/05 "); other values as they are.
QString FormatGridDate(const QVariant &value);

} // namespace employees
