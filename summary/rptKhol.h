#pragma once

#include "Report.h"
#include "SummaryRecord.h"

#include <QList>
#include <QString>
#include <optional>

// The summary list report rptKhol: one saved monthly summary and payment list
// printed as the one-page form handed to the tax office with the payment.
namespace summary {

inline const QString kKholReportCaption = QStringLiteral("  پيش  نمايش  خلاصه  ليست  حقوق");
// The title line under the heading.
inline const QString kKholReportTitle = QStringLiteral(" خلاصه ليست ماليات بر حقوق ");
inline const QString kKholAmountUnit = QStringLiteral("ريال");

// The values the report binds, each as text (amounts, counts and dates as the
// record stores them; the report's formats apply), plus the barcode text and
// the paid amount in words.
struct KholReportRow
{
    QString TFN, KholListType, TaxYear, TaxMonth, KarfarmaName, Address, TelNo, PostCode;
    QString JariSumHogog, JariSumMashmol, JariTax, JariJarimeDo, JariJarimeBist, JariBedehiTax;
    QString GablSumHogog, GablSumMashmol, GablTax, GablJarimeDo, GablJarimeBist, GablBedehiTax;
    QString RoznameDate, KarkonanNo, KharejiNo;
    int NAGHDY = 0, GNAGHDY = 0, ADAMEPARDAKHT = 0;
    QString ChequeSeriNo, ChequeDate, BankName, ShobeName, HesabNo, MablagPardakhti;
    QString Barcode;        // "<file number>,<year>,<month code>"
    QString MablaghBeHorof; // the paid amount in words

    // Reads the 32 fields by name (Null as empty) and computes the barcode
    // from the key given and the words from the paid amount.
    static KholReportRow fromRecord(const platform::Row &row, const QString &tfn,
                                    const QString &year, const QString &monthCode);
    platform::ReportRow toReportRow() const;
};

// The barcode text: the three values trimmed of blanks, joined by ",".
QString KholBarcodeText(const QString &tfn, const QString &year, const QString &monthCode);
// The paid amount's words with the unit; "0" for an empty amount.
QString KholAmountWords(const QString &amount);

// The saved list of a key with the payer's particulars and the month's and
// bank's names; nothing when the key has no saved list. The barcode takes the
// key's file number, year and month code. Throws platform::Exception.
std::optional<KholReportRow> LoadKholReportRow(platform::Connection &c, const KholKey &key);

// The report's page and controls.
platform::ReportDefinition rptKhol();
platform::ReportLayout LayoutKhol(const QList<KholReportRow> &rows);

// Shows the rows in the report's preview, modally; a failure while preparing
// or showing gets ShowErrorMessage and nothing is left open.
void ShowKholReport(const QList<KholReportRow> &rows);

} // namespace summary
