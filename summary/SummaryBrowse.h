#pragma once

#include "Db.h"
#include "GridSearchPanel.h"

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

// The grid of saved summary lists (ZELtbKholList) below the summary window's
// two stages: every saved list with the descriptions of its type, month and
// payment method, amounts and the journal date already formatted as text.
namespace summary {

// The grid's query: no condition and no order (the window keeps one payer;
// left joins: a code without an entry in its list shows an empty value).
QString SummaryGridQuery();

// Every saved list, in the order the lists were saved. Amounts and counts come
// back as "#,##0" text and the journal date as "####/##/##" text, so sorting
// and searching see what the grid shows. Throws platform::Exception on failure.
platform::Rows LoadSummaryRows();

// An amount or count as the grid shows it ("1,234,567"); an empty or Null
// value stays empty, text that is not a whole number is shown as it is.
QString FormatSummaryAmount(const QVariant &value);

// A stored date (yyyymmdd) as the grid shows it ("1389/01/15"); an empty or
// Null value stays empty, text that is not a whole number is shown as it is.
QString FormatSummaryDate(const QVariant &value);

// The 11 columns of dbgLetter_Topic: fields, captions, widths in pixels
// (column 0, the list type, hidden). Values are shown as loaded.
QList<core::GridColumn> SummaryGridColumns();

// Options of the grid's search panel: the search box takes any text, leaving
// txtSearch or OptSearch closes the bar, every grid key, normal mode reloads, a
// search that finds nothing shows the message and reloads, Enter in an empty
// box searches for one empty word. The window builds the controls with the
// automatic search box (createControls(..., true)).
core::GridSearchPanel::Options SummaryGridPanelOptions();

// The key of a grid row as the key stage's controls take it: the descriptions
// of the list type and the month (the texts of dcbKholListType and
// dcbTaxMonth) and the tax year (txtTaxYear).
struct SummaryRowKey
{
    QString listType;
    QString taxMonth;
    QString taxYear;
    // No row, or a row whose type or month has no entry in its coding list:
    // the key stage cannot select it.
    bool isComplete() const;
};

// The key of a grid record (GridSearchPanel::currentRecord()); an empty record
// gives an empty key.
SummaryRowKey SummaryRowKeyOf(const QSqlRecord &row);

// Column numbers of the grid.
enum SummaryGridColumn {
    kColKholListType = 0,
    kColTaxYear = 1,
    kColTaxMonth = 2,
    kColJariSumHogog = 3,
    kColJariSumMashmol = 4,
    kColJariTax = 5,
    kColKarkonanNo = 6,
    kColKharejiNo = 7,
    kColMablagPardakhti = 8,
    kColRoznameDate = 9,
    kColNahveyePardakht = 10,
    kSummaryGridColumnCount = 11
};

} // namespace summary
