#pragma once

#include "KholFileReader.h"
#include "ReaderGrid.h"
#include "rptHogogTextFile.h"
#include "rptKhol.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the file reader prints: the summary list of a summary list file's line
// with the payer of the salary list file shown, and the salary list's employees.
namespace submission {

// Refusals of the print: a file not shown yet, a tab with nothing to print.
inline const QString kPrintKholShowFirst =
    QStringLiteral("جهت چاپ خلاصه ليست ابتدا دکمه (نمايش محتوي فايل خلاصه ليست) را کليک نماييد");
inline const QString kPrintHogogShowFirst = QStringLiteral(
    "جهت چاپ خلاصه ليست ابتدا دکمه (نمايش محتوي فايل ليست حقوق و مشخصات کارفرما) را کليک نماييد");
inline const QString kPrintTitleNote = QStringLiteral("توجه");
inline constexpr int kStylePrintRefused = 0x180010; // stop icon, right-aligned, right-to-left
inline const QString kPrintNotOnThisTab = QStringLiteral("عمليات چاپ در اين برگه فعال نيست");

// A failure while the salary list report is prepared or shown.
inline const QString kPrintHogogFailed = QStringLiteral("ليست حقوق چاپ نشد");

// A summary list line of one file number and a salary list file of another:
// one form would carry two payers.
QString PrintOtherPayerText(const QString &kholTfn, const QString &hogogTfn);

// The payment method's description (coding list 9) of a summary list file.
inline const QString kPaymentCash = QStringLiteral("نقدي");
inline const QString kPaymentCheque = QStringLiteral("غير نقدي - چک");
inline const QString kPaymentNone = QStringLiteral("ارائه ليست بدون پرداخت ماليات");

// The summary list report's row of one summary list record as the reader's grid
// holds it (the 22 texts of its columns), the key of its own line, and the
// payer record of the salary list file shown (the 17 texts of its grid).
summary::KholReportRow ReaderKholReportRow(const QStringList &record, const KholLineKey &key,
                                           const QStringList &karfarma);

// The salary list report's rows from employee grid rows (its 36 columns).
QList<platform::ReportRow> ReaderHogogReportRows(const QList<QStringList> &rows);
// The same rows read in place by the report, by the grid's column names.
platform::ReportDataPtr ReaderHogogReportData(const QList<QStringList> &rows);

// The page header: the payer's name from its record, the file's year and month name.
salaries::HogogReportHeader ReaderHogogReportHeader(const QStringList &karfarma,
                                                    const QString &year, const QString &monthName,
                                                    int count);

} // namespace submission
