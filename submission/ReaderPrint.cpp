/*
 * Turns rows held by the reader's grids into the rows and headers that the summary-list and
 * salary-list printouts take. Every field is found by its name in the grid's column list, so a
 * field the columns lack, or a row too short to hold it, gives "" rather than an error. The
 * summary row joins one summary-list record with the payer record of the salary list file shown.
 * The salary rows copy each grid row field by field, in the report's own field order.
 */
#include "ReaderPrint.h"

#include "BidiText.h"
#include "HogogFileReader.h"
#include "KholFileReader.h"

namespace submission {

namespace {

// The refusal is built in three pieces around the two file numbers; PrintOtherPayerText puts each
// number between them as an isolated left-to-right run.
const QString kOtherPayerBefore = QStringLiteral("خلاصه ليست نمايش داده شده مربوط به پرونده ");
const QString kOtherPayerBetween =
    QStringLiteral(" و فايل ليست حقوق نمايش داده شده مربوط به پرونده ");
const QString kOtherPayerAfter =
    QStringLiteral(" ميباشد.لطفا فايل ليست حقوق همان پرونده را نمايش داده و سپس مجددا چاپ نماييد");
const QString kPayerBranch = QStringLiteral(" - شعبه ");

// The index of a field's column; -1 for none.
int columnOf(const QList<ReaderColumn> &columns, const QString &field)
{
    // A linear search in which the first column whose field matches wins, so a duplicated field
    // name resolves to its leftmost column.
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i).field == field)
            return i;
    return -1;
}

// The text of a column, by field name, of a row laid out by the given columns.
QString value(const QStringList &row, const QList<ReaderColumn> &columns, const QString &field)
{
    // QStringList::value gives an empty text for -1 and for an index past the row's end, so an
    // unknown field or a short row reads as "".
    return row.value(columnOf(columns, field));
}

} // namespace

QString PrintOtherPayerText(const QString &kholTfn, const QString &hogogTfn)
{
    return kOtherPayerBefore + platform::isolateLtr(kholTfn) + kOtherPayerBetween +
           platform::isolateLtr(hogogTfn) + kOtherPayerAfter;
}

summary::KholReportRow ReaderKholReportRow(const QStringList &record, const KholLineKey &key,
                                           const QStringList &karfarma)
{
    const QList<ReaderColumn> &k = kholColumns();
    const QList<ReaderColumn> &p = karfarmaColumns();
    // The summary-list lambda looks fields up by kholColumns' layout, and the payer lambda looks
    // them up by karfarmaColumns' layout.
    auto khol = [&](const char *field) { return value(record, k, QLatin1String(field)); };
    auto payer = [&](const char *field) { return value(karfarma, p, QLatin1String(field)); };

    summary::KholReportRow r;
    r.TFN = key.tfn;
    r.KholListType = summary::kKholReportTitle;
    r.TaxYear = key.taxYear;
    r.TaxMonth = key.monthName;
    // The name reads "Name Family - شعبه ShobeName"; an empty branch name still leaves the " -
    // شعبه " part.
    r.KarfarmaName =
        payer("Name") + QLatin1Char(' ') + payer("Family") + kPayerBranch + payer("ShobeName");
    r.PostCode = payer("PostCode");
    r.TelNo = payer("TelNo");
    r.Address = payer("Address");
    r.JariSumHogog = khol("JariSumHogog");
    r.JariSumMashmol = khol("JariSumMashmol");
    r.JariTax = khol("JariTax");
    r.JariJarimeDo = khol("JariJarimeDo");
    r.JariJarimeBist = khol("JariJarimeBist");
    r.JariBedehiTax = khol("JariBedehiTax");
    r.GablSumHogog = khol("GablSumHogog");
    r.GablSumMashmol = khol("GablSumMashmol");
    r.GablTax = khol("GablTax");
    r.GablJarimeDo = khol("GablJarimeDo");
    r.GablJarimeBist = khol("GablJarimeBist");
    r.GablBedehiTax = khol("GablBedehiTax");
    r.RoznameDate = khol("RoznameDate");
    r.KarkonanNo = khol("KarkonanNo");
    r.KharejiNo = khol("KharejiNo");
    // The method is known by its description; another text ticks no box.
    const QString described = khol("NahveyePardakht");
    // Blanks around the stored description are dropped before the comparison; at most one flag is
    // set, and none is set for any other text, such as "کد نامعتبر".
    const QStringView method = trimBlanks(described);
    r.NAGHDY = method == kPaymentCash ? 1 : 0;
    r.GNAGHDY = method == kPaymentCheque ? 1 : 0;
    r.ADAMEPARDAKHT = method == kPaymentNone ? 1 : 0;
    r.ChequeSeriNo = khol("ChequeSeriNo");
    r.ChequeDate = khol("ChequeDate");
    r.BankName = khol("BankName");
    r.ShobeName = khol("ShobeName");
    r.HesabNo = khol("HesabNo");
    r.MablagPardakhti = khol("MablagPardakhti");
    // The barcode comes from the line's key, not from the record's texts.
    r.Barcode = summary::KholBarcodeText(key.tfn, key.taxYear, key.taxMonth);
    // The amount in words is derived from the paid amount's text as the grid stores it.
    r.MablaghBeHorof = summary::KholAmountWords(r.MablagPardakhti);
    return r;
}

QList<platform::ReportRow> ReaderHogogReportRows(const QList<QStringList> &rows)
{
    const QList<ReaderColumn> &columns = hogogColumns();
    const QStringList fields = salaries::HogogReportFields();
    // Column indexes are found once per call, not once per row; a report field that hogogColumns
    // lacks gets -1 and so a "" in every row.
    QList<int> at;
    for (const QString &f : fields)
        at << columnOf(columns, f);
    QList<platform::ReportRow> out;
    out.reserve(rows.size());
    for (const QStringList &row : rows) {
        platform::ReportRow r;
        for (int i = 0; i < fields.size(); ++i)
            r.insert(fields.at(i), row.value(at.at(i)));
        out << r;
    }
    return out;
}

platform::ReportDataPtr ReaderHogogReportData(const QList<QStringList> &rows)
{
    QStringList names;
    // The names follow the grid's column order, so each row's texts line up with them by position.
    for (const ReaderColumn &c : hogogColumns())
        names << c.field;
    return platform::ReportTextData(names, rows);
}

salaries::HogogReportHeader ReaderHogogReportHeader(const QStringList &karfarma,
                                                    const QString &year, const QString &monthName,
                                                    int count)
{
    const QList<ReaderColumn> &p = karfarmaColumns();
    salaries::HogogReportHeader h;
    // Unlike the summary row, the header name carries no branch.
    h.payerName = value(karfarma, p, QStringLiteral("Name")) + QLatin1Char(' ') +
                  value(karfarma, p, QStringLiteral("Family"));
    h.year = year;
    h.month = monthName;
    // The count is the caller's, not the number of rows.
    h.employeeCount = QString::number(count);
    return h;
}

} // namespace submission
