#pragma once

#include "Db.h"
#include "GridSearchPanel.h"

#include <QList>
#include <QString>

// The salary browse grid: the payer's salary rows, each with its employee's
// data, the descriptions of nine coded columns and the month's total income.
namespace salaries {

// Caption beside LabelGridCount.
extern const QString kLblSalaryGridCount;

// The grid's query without condition or order (outer joins: a row without its
// employee or a code without an entry in its list keeps empty values).
QString SalaryGridQuery();

// The salary rows of payer tfn: of the year when the trimmed year is not empty
// (the year as given), of the month when monthCode is not empty; ordered by
// family name, then name, unless normalOrder (the table's own order). Every
// value is a bound parameter. Throws platform::Exception on failure.
platform::Rows LoadSalaryRows(const QString &tfn, const QString &year, const QString &monthCode,
                              bool normalOrder);

// The 37 columns of dbgLetter_Topic: fields, captions, widths in pixels (column
// 3, CodeMelliState, hidden), amounts shown as " #,##0 ".
QList<core::GridColumn> SalaryGridColumns();

// An amount as the grid shows it: " 1,550,000 "; an empty or Null value stays
// empty, text that is not a whole number is shown as it is.
QString FormatGridAmount(const QVariant &value);

// The row count as LabelGridCount shows it ("#,##0").
QString FormatGridCount(int rows);

// Options of the grid's search panel: filters the loaded rows with the key
// filter and the lost-focus handlers, every grid key, normal mode reloads, a
// search that finds nothing shows the message and reloads, the cancel does not
// refresh; no automatic search box.
core::GridSearchPanel::Options SalaryGridPanelOptions();

// Column numbers the window reads from a grid row.
enum SalaryGridColumn {
    kColTaxYear = 0,
    kColTaxMonth = 1,
    kColMelliCode = 2,
    kColCodeMelliState = 3,
    kColName = 4,
    kColFamily = 5,
    kColJariSumHogog = 36,
    kSalaryGridColumnCount = 37
};

} // namespace salaries
