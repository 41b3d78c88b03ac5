#pragma once

#include "Db.h"
#include "GridSearchPanel.h"

#include <QList>
#include <QString>

#include <optional>

// The employee browse grid: every employee row, of any payer, with the
// descriptions of its eight coded columns from the coding lists.
namespace employees {

// The grid's query without condition or order (outer joins: a code without an
// entry in its list gives an empty description).
QString EmployeeGridQuery();

// The field of the loaded rows holding the employee row's own key; no grid
// column shows it.
inline const QString kEmployeeRowKey = QStringLiteral("KarkonanRowKey");

// The grid's query with the row key (kEmployeeRowKey) put first in its column list.
QString KeyedEmployeeGridQuery();

// The rows of `loaded` (rows carrying kEmployeeRowKey) whose keys `keys` gives
// in its first column, in that order; nothing when a key is missing there (an
// employee added since the rows were loaded).
std::optional<platform::Rows> RowsByKey(const platform::Rows &loaded, const platform::Rows &keys);

// Every employee, with its row key; ordered by family name, then name, unless
// normalOrder (the table's own order). Throws platform::Exception on failure.
platform::Rows LoadEmployeeRows(bool normalOrder);

// The automatic search: the employees whose first and family names contain the
// trimmed texts (an empty text is no condition; both empty lists every
// employee), in the order LoadEmployeeRows gives. The texts are bound parameters.
platform::Rows SearchEmployeesByName(const QString &name, const QString &family, bool normalOrder);
// The same employees in the same order, their rows taken from `loaded` (what
// LoadEmployeeRows gave): the database picks them by a statement over the
// employee table alone, with no joins. When an employee picked is not in
// `loaded`, the rows come as SearchEmployeesByName gives them.
platform::Rows SearchLoadedEmployeesByName(const platform::Rows &loaded, const QString &name,
                                           const QString &family, bool normalOrder);

// Columns of dbgLetter_Topic: fields, captions, widths; the two dates shown as
// " yyyy/mm/dd ".
QList<core::GridColumn> EmployeeGridColumns();

// " ##/##/## " of an eight-digit date (" 1388/01/05 "); other values as they are.
QString FormatGridDate(const QVariant &value);

} // namespace employees
