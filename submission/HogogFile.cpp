#include "HogogFile.h"

#include "Base64.h"
#include "CodingHelpers.h"
#include "Messages.h"
#include "State.h"
#include "Ui.h"
#include "WaitingPanel.h"

#include <array>

namespace submission {

namespace {

struct Column
{
    const char *name;
    int width;
};

// Header fields 5 to 21, in file order.
constexpr std::array<Column, 17> kPayerFields{{
    {"MMoadiType", 4},
    {"SMoadiType", 4},
    {"Name", 15},
    {"Family", 50},
    {"ShobeName", 30},
    {"Tin", 12},
    {"PostCode", 10},
    {"TelNo", 20},
    {"Address", 150},
    {"MelliCode1", 10},
    {"EmzaName1", 15},
    {"EmzaFamily1", 50},
    {"EmzaSemat1", 30},
    {"MelliCode2", 10},
    {"EmzaName2", 15},
    {"EmzaFamily2", 50},
    {"EmzaSemat2", 30},
}};

// Employee fields in file order with their source columns (HogogColumn order).
constexpr std::array<Column, kHogogColumnCount> kEmployeeFields{{
    {"ZELtbHogog.MelliCode", 10},
    {"ZELtbKarkonan.Name", 15},
    {"ZELtbKarkonan.Family", 50},
    {"ZELtbKarkonan.FatherName", 15},
    {"ZELtbKarkonan.EstekhdamType", 4},
    {"ZELtbKarkonan.PostCode", 10},
    {"ZELtbCoding.SDesc", 30},
    {"ZELtbKarkonan.Sabege", 2},
    {"ZELtbKarkonan.Madrak", 4},
    {"ZELtbKarkonan.Rasteh", 4},
    {"ZELtbKarkonan.ShakhsMoafCode", 4},
    {"ZELtbKarkonan.MelliatCode", 4},
    {"ZELtbCoding_1.SDesc", 20},
    {"ZELtbKarkonan.BimehType", 4},
    {"ZELtbCoding_2.SDesc", 15},
    {"ZELtbKarkonan.InsuNo", 12},
    {"ZELtbHogog.NJariHogog", 10},
    {"ZELtbHogog.JariEzafeKar", 10},
    {"ZELtbHogog.NJariSayerPardakhtiha", 10},
    {"ZELtbHogog.NTotalDaramad", 10},
    {"ZELtbHogog.NJariMoafiate91", 10},
    {"ZELtbHogog.NDaramadeMashmol", 10},
    {"ZELtbHogog.GJariHogog", 10},
    {"ZELtbHogog.MaskanMablagh", 10},
    {"ZELtbHogog.OtomobilMablagh", 10},
    {"ZELtbHogog.GTotalDaramad", 10},
    {"ZELtbHogog.GDaramadeMashmol", 10},
    {"ZELtbHogog.PJariHogog", 10},
    {"ZELtbHogog.PDaramadeMashmol", 10},
    {"ZELtbHogog.NGPTotalDaramadeMashmol", 10},
    {"ZELtbHogog.SayereMoafiatha", 10},
    {"ZELtbHogog.FinalDaramadeMashmol", 10},
    {"ZELtbHogog.JariTax", 10},
    {"ZELtbHogog.FinalTax", 10},
}};

// The eight codes a salary row's employee must resolve, each in its coding list.
struct CodeList
{
    const char *alias;
    const char *column;
    const char *list;
};
constexpr std::array<CodeList, 8> kCodeLists{{
    {"ZELtbCoding", "Semat", "2"},
    {"ZELtbCoding_1", "KeshvarCode", "12"},
    {"ZELtbCoding_2", "BimehType", "16"},
    {"ZELtbCoding_3", "Madrak", "1"},
    {"ZELtbCoding_4", "Rasteh", "10"},
    {"ZELtbCoding_5", "ShakhsMoafCode", "13"},
    {"ZELtbCoding_6", "EstekhdamType", "15"},
    {"ZELtbCoding_7", "MelliatCode", "11"},
}};

// A user-added insurance type (list 16 above 3) is written as "0" with its name.
constexpr double kLastFixedInsurance = 3;
constexpr double kForeignNationality = 2;
constexpr int kProgressEvery = 20;

// The month's salary rows with their employees and the eight code lookups: the
// salary rows of a file number, year and month (bound in that order).
const QString &monthJoin()
{
    static const QString text = [] {
        QString s = QStringLiteral(" FROM ZELtbHogog JOIN ZELtbKarkonan"
                                   " ON ZELtbKarkonan.MelliCode = ZELtbHogog.MelliCode");
        for (const CodeList &l : kCodeLists) {
            s += QStringLiteral(" LEFT JOIN ZELtbCoding AS %1 ON %1.MCode = '%2' AND %1.SCode = "
                                "ZELtbKarkonan.%3")
                     .arg(QLatin1String(l.alias), QLatin1String(l.list), QLatin1String(l.column));
        }
        s += QStringLiteral(" WHERE ZELtbHogog.TFN = ? AND ZELtbHogog.TaxYear = ?"
                            " AND ZELtbHogog.TaxMonth = ?");
        return s;
    }();
    return text;
}

// True when the employee resolves all eight codes.
const QString &completeCondition()
{
    static const QString text = [] {
        QStringList parts;
        for (const CodeList &l : kCodeLists)
            parts << QLatin1String(l.alias) + QStringLiteral(".SCode IS NOT NULL");
        return QLatin1Char('(') + parts.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    }();
    return text;
}

double numericValue(QStringView text)
{
    return platform::vbVal(text.toString()).toDouble();
}

void showFailure(const QString &text)
{
    platform::MsgBox(text, core::kStyleWarning, core::kTitleWarning);
}

using ColumnViews = std::array<QStringView, kHogogColumnCount>;

// Hands the 34 fields of an employee line, in file order, to sink.
template <class Sink> void employeeFields(const ColumnViews &values, Sink &&sink)
{
    // The country only for a foreign employee; an insurance the user added to
    // the list goes as "0" and its name.
    const bool foreign =
        numericValue(textFieldView(values[kColMelliatCode],
                                   kEmployeeFields[kColMelliatCode].width)) == kForeignNationality;
    const bool addedInsurance = numericValue(values[kColBimehType]) > kLastFixedInsurance;
    for (int i = 0; i < kHogogColumnCount; ++i) {
        if ((i == kColKeshvarName && !foreign) || (i == kColBimehName && !addedInsurance))
            sink(QStringView());
        else if (i == kColBimehType && addedInsurance)
            sink(u"0");
        else
            sink(textFieldView(values[size_t(i)], kEmployeeFields[size_t(i)].width));
    }
}

QString monthName(platform::Connection &c, const QString &taxMonth)
{
    return core::TrimOrEmpty(
        c.scalar(QStringLiteral("SELECT SDesc FROM ZELtbCoding WHERE MCode = '4' AND SCode = ?"),
                 {taxMonth}));
}

} // namespace

QString hogogNoRowsText(const QString &monthName)
{
    return kHogogNoRowsBefore + monthName + kHogogNoRowsAfter;
}

QString hogogIncompleteText(qint64 monthRows, qint64 completeRows)
{
    const QString crlf = QStringLiteral("\r\n");
    return kHogogIncomplete1 + crlf + kHogogIncomplete2 + crlf + kHogogIncomplete3 +
           QString::number(monthRows) + kHogogIncomplete4 + QString::number(completeRows) +
           kHogogIncomplete5 + crlf + kHogogIncomplete6 + crlf + kHogogIncomplete7;
}

QString hogogProgressText(qint64 count)
{
    return kHogogWaitingText + kHogogCountOpen + QString::number(count) + QLatin1Char(')');
}

QStringList hogogHeaderFields(const platform::Row &payer, const QString &taxYear,
                              const QString &taxMonth, const QString &version)
{
    QStringList fields;
    fields.reserve(22);
    fields << textField(payer.value(QStringLiteral("TFN")), 12);
    // The whole branch code (up to 5): a shorter cut would name another branch.
    fields << textField(payer.value(QStringLiteral("CodeShobe")), 5);
    fields << textField(taxYear, 4) << textField(taxMonth, 2);
    for (const Column &f : kPayerFields)
        fields << textField(payer.value(QLatin1String(f.name)), f.width);
    fields << core::Base64Encode(version);
    return fields;
}

QStringList hogogEmployeeFields(const QVariantList &columns)
{
    std::array<QString, kHogogColumnCount> texts;
    ColumnViews values;
    for (int i = 0; i < kHogogColumnCount; ++i) {
        texts[size_t(i)] = columns.value(i).toString();
        values[size_t(i)] = texts[size_t(i)];
    }
    QStringList fields;
    fields.reserve(kHogogColumnCount);
    employeeFields(values, [&fields](QStringView field) { fields << field.toString(); });
    return fields;
}

HogogRowCounts countHogogRows(platform::Connection &c, const QString &tfn, const QString &taxYear,
                              const QString &taxMonth)
{
    const platform::Rows rows =
        // The count reads a column outside the key, so the planner takes the month's
        // index instead of running through every month of the file number.
        c.select(QStringLiteral("SELECT count(coalesce(ZELtbHogog.FinalTax, 0)), total(") +
                     completeCondition() + QLatin1Char(')') + monthJoin(),
                 {tfn, taxYear, taxMonth});
    HogogRowCounts counts;
    if (!rows.isEmpty()) {
        counts.withEmployee = rows.first().value(0).toLongLong();
        counts.complete = qint64(rows.first().value(1).toDouble());
    }
    return counts;
}

const QString &hogogRowsStatement()
{
    static const QString text = [] {
        QStringList names;
        for (const Column &f : kEmployeeFields)
            names << QLatin1String(f.name);
        // In the order the rows were entered, so a file is the same each time.
        return QStringLiteral("SELECT ") + names.join(QLatin1Char(',')) + monthJoin() +
               QStringLiteral(" AND ") + completeCondition() +
               QStringLiteral(" ORDER BY ZELtbHogog.rowid");
    }();
    return text;
}

qint64 writeHogogLines(SubmissionLineWriter &lines, platform::Connection &c,
                       const QStringList &headerFields, const QString &tfn, const QString &taxYear,
                       const QString &taxMonth, const std::function<void(qint64)> &progress)
{
    if (!lines.writeFields(headerFields))
        return 0;
    qint64 count = 0;
    // One line and one buffer per column, reused from row to row.
    std::array<QString, kHogogColumnCount> buffers;
    ColumnViews values;
    QString line;
    c.each(hogogRowsStatement(), {tfn, taxYear, taxMonth}, [&](const platform::StreamRow &row) {
        for (int i = 0; i < kHogogColumnCount; ++i)
            values[size_t(i)] = row.view(i, buffers[size_t(i)]);
        line.resize(0);
        bool first = true;
        employeeFields(values, [&](QStringView field) {
            if (!first)
                line += kSeparator;
            first = false;
            line += field;
        });
        if (!lines.writeLine(line))
            return false;
        ++count;
        if (progress && count % kProgressEvery == 0)
            progress(count);
        return true;
    });
    if (progress && lines.ok())
        progress(count);
    return count;
}

HogogFileResult WriteHogogFile(const QString &connStr, const QString &taxYear,
                               const QString &taxMonth, const QString &appFolder,
                               QString &resultMessage, core::WaitingPanel *panel,
                               const std::function<void(qint64)> &progress)
{
    HogogFileResult result;
    core::WaitingScope waiting(panel);
    // Only four and two ASCII digits reach the path or the statements.
    if (!isValidYearMonth(taxYear, taxMonth)) {
        waiting.finish();
        showFailure(badYearMonthText(taxYear, taxMonth));
        return result;
    }
    try {
        platform::Connection c(connStr);
        const platform::Rows payers = c.select(QStringLiteral("SELECT * FROM ZELtbKarfarma"));
        if (payers.size() != 1) {
            waiting.finish();
            showFailure(payers.isEmpty() ? kHogogNoPayerText : kHogogManyPayersText);
            result.status =
                payers.isEmpty() ? HogogFileResult::NoPayer : HogogFileResult::ManyPayers;
            return result;
        }
        const platform::Row &payer = payers.first();
        const QStringList header = hogogHeaderFields(payer, taxYear, taxMonth, core::gVersion);
        // The payer row's own file number: never one a file reader left behind.
        const QString tfn = core::TrimOrEmpty(payer.value(QStringLiteral("TFN")));

        const HogogRowCounts counts = countHogogRows(c, tfn, taxYear, taxMonth);
        if (counts.withEmployee == 0 || counts.complete == 0) {
            waiting.finish();
            showFailure(hogogNoRowsText(monthName(c, taxMonth)));
            result.status = HogogFileResult::NoRows;
            return result;
        }
        if (counts.complete != counts.withEmployee) {
            platform::MsgBox(hogogIncompleteText(counts.withEmployee, counts.complete),
                             kStyleWarningRtl, core::kTitleWarning);
            waiting.finish();
            result.status = HogogFileResult::Incomplete;
            return result;
        }

        try {
            ensureMonthFolder(appFolder, taxYear, taxMonth);
        } catch (const platform::Exception &e) {
            waiting.finish();
            showFailure(e.description()); // names the folder
            return result;
        }
        SubmissionFile file(submissionFilePath(appFolder, QStringLiteral("WH"), taxYear, taxMonth));
        qint64 count = 0;
        if (file.open()) {
            count = writeHogogLines(file.lines(), c, header, tfn, taxYear, taxMonth, [&](qint64 n) {
                if (panel)
                    panel->setText(hogogProgressText(n));
                waiting.step();
                if (progress)
                    progress(n);
            });
        }
        if (!file.commit()) {
            waiting.finish();
            showFailure(file.errorString());
            return result;
        }
        waiting.finish();
        result.status = HogogFileResult::Written;
        result.count = count;
    } catch (const platform::Exception &e) {
        waiting.finish();
        core::ShowErrorMessage(e);
        return result;
    }
    const QString crlf = QStringLiteral("\r\n");
    resultMessage +=
        crlf + kHogogSuccessText + crlf + kHogogCountText + QString::number(result.count);
    platform::MsgBox(resultMessage, kStyleNotice, kTitleNotice);
    return result;
}

} // namespace submission
