#pragma once

#include "Report.h"

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

// The salary list report: one two-line block per employee with a running row
// number, the month's header and the three grand totals. The salary window
// and the file reader hand it their rows.
namespace salaries {

extern const QString kHogogReportTitle;     // the preview window's caption
extern const QString kMsgNoRecordToPrint;   // an empty list
extern const QString kTitleNoRecordToPrint; // its title
constexpr int kStyleNoRecordToPrint = 0x90010;

// Values the caller gives the page header.
struct HogogReportHeader
{
    QString month;      // the month's name, when not taken from the rows
    QString monthField; // the rows' field the month is bound to (the salary window: "TaxMonth")
    QString year;
    QString payerName;
    QString employeeCount;
    bool blankStatusHeading = false; // the salary window's rows carry no code status
    QString printDate;               // "yyyy/mm/dd"; empty: today's
};

// The 17 fields the report binds, in the order of its columns.
QStringList HogogReportFields();

// The report's rows from records of salary rows (descriptions of the coded
// fields, "*****" as code status, JariSumHogog, the month's name as TaxMonth):
// the bound fields and TaxMonth, as text; fields a record lacks stay empty.
QList<platform::ReportRow> HogogReportRows(const QList<QSqlRecord> &records);

// The report's layout on A4 portrait with the caller's header values.
platform::ReportDefinition rptHogogTextFile(const HogogReportHeader &header);

} // namespace salaries
