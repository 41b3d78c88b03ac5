#include "HogogFile.h"

#include "Base64.h"
#include "CodingHelpers.h"
#include "Messages.h"
#include "State.h"
#include "Ui.h"
#include "WaitingPanel.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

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

// An employee field: its column, width and, for a description, the index in
// kCodeLists of the code it describes.
struct EmployeeField
{
    const char *name;
    int width;
    int describes = -1;
};

// Employee fields in file order with their source columns (HogogColumn order).
constexpr std::array<EmployeeField, kHogogColumnCount> kEmployeeFields{{
    {"ZELtbHogog.MelliCode", 10},
    {"ZELtbKarkonan.Name", 15},
    {"ZELtbKarkonan.Family", 50},
    {"ZELtbKarkonan.FatherName", 15},
    {"ZELtbKarkonan.EstekhdamType", 4},
    {"ZELtbKarkonan.PostCode", 10},
    {"ZELtbCoding.SDesc", 30, 0},
    {"ZELtbKarkonan.Sabege", 2},
    {"ZELtbKarkonan.Madrak", 4},
    {"ZELtbKarkonan.Rasteh", 4},
    {"ZELtbKarkonan.ShakhsMoafCode", 4},
    {"ZELtbKarkonan.MelliatCode", 4},
    {"ZELtbCoding_1.SDesc", 20, 1},
    {"ZELtbKarkonan.BimehType", 4},
    {"ZELtbCoding_2.SDesc", 15, 2},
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

// What each field is called when its value cannot be written: the header's 22,
// then an employee line's 34 (HogogColumn order).
constexpr std::array<const char16_t *, 22> kHeaderCaptions{{
    u"شماره پرونده",
    u"کد شعبه",
    u"سال",
    u"ماه",
    u"نوع اصلي مودي",
    u"نوع فرعي مودي",
    u"نام",
    u"نام خانوادگي يا نام شرکت",
    u"نام شعبه",
    u"شماره اقتصادي يا کد ملي",
    u"کد پستي",
    u"شماره تلفن",
    u"نشاني",
    u"کد ملي امضاء کننده اول",
    u"نام امضاء کننده اول",
    u"نام خانوادگي امضاء کننده اول",
    u"سمت امضاء کننده اول",
    u"کد ملي امضاء کننده دوم",
    u"نام امضاء کننده دوم",
    u"نام خانوادگي امضاء کننده دوم",
    u"سمت امضاء کننده دوم",
    u"نسخه برنامه",
}};
constexpr std::array<const char16_t *, kHogogColumnCount> kEmployeeCaptions{{
    u"کد ملي يا شماره گذرنامه",
    u"نام",
    u"نام خانوادگي",
    u"نام پدر",
    u"نوع استخدام",
    u"کد پستي",
    u"سمت يا شغل",
    u"سابقه",
    u"مدرک تحصيلي",
    u"رسته شغلي",
    u"نوع معافيت",
    u"مليت",
    u"نام کشور",
    u"کد بيمه",
    u"نام بيمه",
    u"شماره بيمه",
    u"حقوق و مزاياي مستمر نقدي ماه جاري",
    u"اضافه کار و مزاياي غير مستمر نقدي ماه جاري",
    u"ساير پرداختهاي ماه جاري",
    u"جمع پرداختهاي نقدي ماه جاري",
    u"معافيت ماده 91",
    u"مانده نقدي پس از کسر معافيت",
    u"پرداخت غير نقدي ماه جاري",
    u"مبلغ قابل احتساب بابت مسکن",
    u"مبلغ قابل احتساب بابت اتومبيل",
    u"جمع پرداختهاي غير نقدي ماه جاري",
    u"مانده غير نقدي پس از کسر معافيت",
    u"عيدي يا پاداش ماه جاري",
    u"مانده عيدي يا پاداش پس از کسر معافيت",
    u"جمع کل مانده هاي مشمول ماليات",
    u"ساير معافيتها",
    u"درآمد مشمول ماليات حقوق",
    u"ماليات ماه جاري",
    u"ماليات قابل پرداخت",
}};

// Whose the fields are, in the refusal of a value holding the separator.
const QString kPayerWhose = QStringLiteral("مشخصات پرداخت کننده حقوق");
const QString kEmployeeWhose = QStringLiteral("حقوق بگير %1 (کد ملي يا شماره گذرنامه %2)");

// A user-added insurance type (list 16 above 3) is written as "0" with its name.
constexpr double kLastFixedInsurance = 3;
constexpr double kForeignNationality = 2;
constexpr int kProgressEvery = 20;

// The month's salary rows with their employees: the salary rows of a file
// number, year and month (bound in that order).
const QString kMonthFrom = QStringLiteral(" FROM ZELtbHogog JOIN ZELtbKarkonan"
                                          " ON ZELtbKarkonan.MelliCode = ZELtbHogog.MelliCode");
const QString kMonthWhere = QStringLiteral(" WHERE ZELtbHogog.TFN = ? AND ZELtbHogog.TaxYear = ?"
                                           " AND ZELtbHogog.TaxMonth = ?");

// The same rows with the eight code lookups.
const QString &monthJoin()
{
    static const QString text = [] {
        QString s = kMonthFrom;
        for (const CodeList &l : kCodeLists) {
            s += QStringLiteral(" LEFT JOIN ZELtbCoding AS %1 ON %1.MCode = '%2' AND %1.SCode = "
                                "ZELtbKarkonan.%3")
                     .arg(QLatin1String(l.alias), QLatin1String(l.list), QLatin1String(l.column));
        }
        return s + kMonthWhere;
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

// The employee's eight code columns, in kCodeLists order.
QString codeColumns()
{
    QStringList names;
    for (const CodeList &l : kCodeLists)
        names << QStringLiteral("ZELtbKarkonan.") + QLatin1String(l.column);
    return names.join(QLatin1Char(','));
}

// Codes compare as the join compares them: the columns are NOCASE, so letters
// A to Z match either case and every other character (blanks too) must be the same.
char16_t foldedCase(QChar ch)
{
    return ch >= u'A' && ch <= u'Z' ? char16_t(ch.unicode() + (u'a' - u'A')) : ch.unicode();
}

struct NoCaseHash
{
    using is_transparent = void;
    size_t operator()(QStringView code) const noexcept
    {
        size_t h = 14695981039346656037ULL; // FNV-1a: codes are a few characters
        for (QChar ch : code)
            h = (h ^ foldedCase(ch)) * 1099511628211ULL;
        return h;
    }
};

struct NoCaseEqual
{
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const noexcept
    {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(),
                          [](QChar x, QChar y) { return foldedCase(x) == foldedCase(y); });
    }
};

// The eight code lists, read once per pass, so the month's rows are read joined
// to their employees only and each code is looked up here.
class CodeDescriptions
{
public:
    using Found = std::array<const QString *, kCodeLists.size()>;

    explicit CodeDescriptions(platform::Connection &c)
    {
        QStringList lists;
        for (const CodeList &l : kCodeLists)
            lists << QLatin1Char('\'') + QLatin1String(l.list) + QLatin1Char('\'');
        c.each(QStringLiteral("SELECT MCode, SCode, SDesc FROM ZELtbCoding WHERE MCode IN (") +
                   lists.join(QLatin1Char(',')) + QLatin1Char(')'),
               {}, [this](const platform::StreamRow &row) {
                   const QString list = row.text(0);
                   for (size_t k = 0; k < kCodeLists.size(); ++k) {
                       if (list == QLatin1String(kCodeLists[k].list))
                           m_lists[k].emplace(row.text(1), row.text(2));
                   }
                   return true;
               });
    }

    // Looks up the codes in columns first to first + 7 of row; false when one
    // is Null or missing from its list, else found holds their descriptions.
    bool resolve(const platform::StreamRow &row, int first, Found &found)
    {
        for (size_t k = 0; k < kCodeLists.size(); ++k) {
            const int column = first + int(k);
            if (row.isNull(column))
                return false;
            const auto it = m_lists[k].find(row.view(column, m_code));
            if (it == m_lists[k].end())
                return false;
            found[k] = &it->second;
        }
        return true;
    }

private:
    std::array<std::unordered_map<QString, QString, NoCaseHash, NoCaseEqual>, kCodeLists.size()>
        m_lists;
    QString m_code;
};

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

// The fields joined by the separator into line, whose room is kept from line to
// line (a copy per field, no growing).
void joinFields(QString &line, const ColumnViews &fields)
{
    qsizetype size = qsizetype(fields.size() - 1) * kSeparator.size();
    for (QStringView field : fields)
        size += field.size();
    line.resize(size);
    QChar *out = line.data();
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out = std::copy(kSeparator.cbegin(), kSeparator.cend(), out);
        out = std::copy(fields[i].begin(), fields[i].end(), out);
    }
}

// The refusal of an employee line one of whose fields holds the separator.
QString employeeSeparatorText(const ColumnViews &fields)
{
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].contains(kSeparator)) {
            const QString name =
                (fields[kColName].toString() + QLatin1Char(' ') + fields[kColFamily].toString())
                    .trimmed();
            return separatorRefusalText(QString::fromUtf16(kEmployeeCaptions[i]),
                                        kEmployeeWhose.arg(name, fields[kColMelliCode]));
        }
    }
    return {};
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

QString hogogHeaderSeparatorText(const QStringList &headerFields)
{
    const qsizetype i = fieldWithSeparator(headerFields);
    if (i < 0 || size_t(i) >= kHeaderCaptions.size())
        return {};
    return separatorRefusalText(QString::fromUtf16(kHeaderCaptions[size_t(i)]), kPayerWhose);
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
    CodeDescriptions codes(c);
    CodeDescriptions::Found found;
    HogogRowCounts counts;
    c.each(QStringLiteral("SELECT ") + codeColumns() + kMonthFrom + kMonthWhere,
           {tfn, taxYear, taxMonth}, [&](const platform::StreamRow &row) {
               ++counts.withEmployee;
               if (codes.resolve(row, 0, found))
                   ++counts.complete;
               return true;
           });
    return counts;
}

const QString &hogogRowsStatement()
{
    static const QString text = [] {
        QStringList names;
        for (const EmployeeField &f : kEmployeeFields)
            names << QLatin1String(f.name);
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
    // The file has no quoting: a value holding the separator stops it.
    const QString headerRefusal = hogogHeaderSeparatorText(headerFields);
    if (!headerRefusal.isEmpty()) {
        lines.refuse(headerRefusal);
        return 0;
    }
    if (!lines.writeFields(headerFields))
        return 0;
    // The employee fields (a description's place holds its code, unread), then
    // the eight codes; in the order the rows were entered, so a file is the same
    // each time.
    static const QString statement = [] {
        QStringList names;
        for (const EmployeeField &f : kEmployeeFields) {
            names << (f.describes < 0 ? QLatin1String(f.name)
                                      : QStringLiteral("ZELtbKarkonan.") +
                                            QLatin1String(kCodeLists[size_t(f.describes)].column));
        }
        return QStringLiteral("SELECT ") + names.join(QLatin1Char(',')) + QLatin1Char(',') +
               codeColumns() + kMonthFrom + kMonthWhere +
               QStringLiteral(" ORDER BY ZELtbHogog.rowid");
    }();
    CodeDescriptions codes(c);
    CodeDescriptions::Found found;
    qint64 count = 0;
    // One line and one buffer per column, reused from row to row.
    std::array<QString, kHogogColumnCount> buffers;
    ColumnViews values, fields;
    QString line;
    c.each(statement, {tfn, taxYear, taxMonth}, [&](const platform::StreamRow &row) {
        if (!codes.resolve(row, kHogogColumnCount, found))
            return true; // not complete: not written
        for (int i = 0; i < kHogogColumnCount; ++i) {
            const int describes = kEmployeeFields[size_t(i)].describes;
            values[size_t(i)] = describes < 0 ? row.view(i, buffers[size_t(i)])
                                              : QStringView(*found[size_t(describes)]);
        }
        size_t n = 0;
        employeeFields(values, [&](QStringView field) { fields[n++] = field; });
        joinFields(line, fields);
        if (line.count(kSeparator.front()) != kHogogColumnCount - 1) {
            lines.refuse(employeeSeparatorText(fields));
            return false;
        }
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
                               const std::function<void(qint64)> &progress,
                               MonthFolderUpdate *update)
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
        const QString headerRefusal = hogogHeaderSeparatorText(header);
        if (!headerRefusal.isEmpty()) {
            waiting.finish();
            showFailure(headerRefusal);
            result.status = HogogFileResult::SeparatorInValue;
            return result;
        }

        // Written in the month folder's temporary copy, which then takes the
        // month folder's place with every file written into it.
        std::optional<MonthFolderUpdate> own;
        if (!update)
            update = &own.emplace(appFolder, taxYear, taxMonth, QStringList{kHogogPrefix});
        const QString problem =
            update->begin() ? update->targetProblem(kHogogPrefix) : update->errorString();
        if (!problem.isEmpty()) {
            waiting.finish();
            showFailure(problem);
            return result;
        }
        SubmissionFile file(update->stagedPath(kHogogPrefix), kSeparator,
                            update->targetPath(kHogogPrefix));
        // Lines counted on the way were not written after all: the count goes
        // back to 0 before the message says why.
        const auto notWritten = [&](const QString &text) {
            waiting.finish();
            if (progress)
                progress(0);
            showFailure(text);
        };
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
        const bool refused = file.lines().refused();
        if (!file.commit()) {
            notWritten(file.errorString());
            if (refused)
                result.status = HogogFileResult::SeparatorInValue;
            return result;
        }
        update->staged(kHogogPrefix);
        if (!update->commit()) {
            notWritten(update->errorString());
            return result;
        }
        waiting.finish();
        result.status = HogogFileResult::Written;
        result.count = count;
    } catch (const platform::Exception &e) {
        waiting.finish();
        if (progress)
            progress(0);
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
