#include "EmployeeSearch.h"

#include "EmployeeBrowse.h"
#include "FormHelpers.h"
#include "State.h"

#include <QStringList>

#include <algorithm>
#include <vector>

using namespace core;

namespace employees {

namespace employee_search {

namespace {

// Keheh and Persian yeh compare as the kaf and Arabic yeh most names are
// stored with, so a name matches whichever keyboard typed it.
const QChar kKeheh(0x06A9), kKaf(0x0643), kPersianYeh(0x06CC), kArabicYeh(0x064A);

QString foldColumn(const QString &column)
{
    return QStringLiteral("replace(replace(%1, '%2', '%3'), '%4', '%5')")
        .arg(column, kKeheh, kKaf, kPersianYeh, kArabicYeh);
}

QString foldText(QString text)
{
    return text.replace(kKeheh, kKaf).replace(kPersianYeh, kArabicYeh);
}

// LIKE pattern of a typed text with its wildcards taken literally.
QString likePattern(const QString &text, bool similar)
{
    QString escaped;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return similar ? QLatin1Char('%') + escaped + QLatin1Char('%') : escaped;
}

// The searched columns, in the order the criteria are applied.
const QStringList kColumns = {QStringLiteral("MelliCode"),
                              QStringLiteral("ZELtbKarkonan.Name"),
                              QStringLiteral("ZELtbKarkonan.Family"),
                              QStringLiteral("ZELtbKarkonan.FatherName"),
                              QStringLiteral("ZELtbKarkonan.PostCode"),
                              QStringLiteral("ZELtbKarkonan.InsuNo")};

// One fixed condition and order: a criterion left empty turns its own condition off.
QString conditionAndOrder()
{
    QStringList conditions;
    for (const QString &column : kColumns)
        conditions << QStringLiteral("(? = '' OR %1 LIKE ? ESCAPE '\\')").arg(foldColumn(column));
    return QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND ")) +
           QStringLiteral(" ORDER BY val(MelliCode) ");
}

QVariantList parameters(const Criteria &criteria)
{
    const QStringList values = {criteria.melliCode,  criteria.name,     criteria.family,
                                criteria.fatherName, criteria.postCode, criteria.insuNo};
    QVariantList params;
    for (const QString &value : values) {
        // An unset text is bound as '', never as Null, which no condition would pass.
        const QString text = foldText(TrimBlanks(value.isNull() ? QStringLiteral("") : value));
        params << text << likePattern(text, criteria.similar);
    }
    return params;
}

// The searched columns as the loaded rows name them.
const QStringList kLoadedColumns = {QStringLiteral("MelliCode"),  QStringLiteral("Name"),
                                    QStringLiteral("Family"),     QStringLiteral("FatherName"),
                                    QStringLiteral("PostCode"),   QStringLiteral("InsuNo")};

// Text as LIKE compares it: keheh and Persian yeh folded, ASCII letters in
// lower case (LIKE ignores the case of those only).
QString foldForLike(const QString &text)
{
    QString s = foldText(text);
    for (QChar &c : s)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
    return s;
}

// The numeric value of a national code, compared as the engine compares numbers.
long double codeValue(const QVariant &code)
{
    const QVariant v = platform::vbVal(code.isNull() ? QString() : code.toString());
    return v.typeId() == QMetaType::Double ? (long double)v.toDouble()
                                           : (long double)v.toLongLong();
}

} // namespace

void LoadedIndex::build(const platform::Rows &loaded)
{
    clear();
    if (loaded.isEmpty())
        return;
    const platform::Row &first = loaded.first();
    const int keyColumn = first.indexOf(employees::kEmployeeRowKey);
    const int codeColumn = first.indexOf(QStringLiteral("MelliCode"));
    // The statement reads the table in row key order and sorts by the code's
    // value, equal values keeping that order.
    struct Entry
    {
        long double value;
        qint64 key;
        qsizetype row;
    };
    std::vector<Entry> entries;
    entries.reserve(size_t(loaded.size()));
    for (qsizetype i = 0; i < loaded.size(); ++i)
        entries.push_back({codeValue(loaded.at(i).value(codeColumn)),
                           loaded.at(i).value(keyColumn).toLongLong(), i});
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return a.value != b.value ? a.value < b.value : a.key < b.key;
    });
    QList<int> columns;
    for (const QString &name : kLoadedColumns)
        columns << first.indexOf(name);
    m_rows.reserve(loaded.size());
    m_folded.resize(columns.size());
    for (QStringList &f : m_folded)
        f.reserve(loaded.size());
    for (const Entry &e : entries) {
        const platform::Row &r = loaded.at(e.row);
        m_rows.append(r);
        for (qsizetype c = 0; c < columns.size(); ++c)
            m_folded[c].append(r.isNull(columns.at(c)) ? QString()
                                                        : foldForLike(r.value(columns.at(c)).toString()));
    }
}

platform::Rows LoadedIndex::search(const Criteria &criteria) const
{
    const QStringList values = {criteria.melliCode,  criteria.name,     criteria.family,
                                criteria.fatherName, criteria.postCode, criteria.insuNo};
    QList<qsizetype> active;
    QStringList wanted;
    for (qsizetype c = 0; c < values.size(); ++c) {
        const QString text = foldForLike(TrimBlanks(values.at(c)));
        if (!text.isEmpty()) {
            active << c;
            wanted << text;
        }
    }
    if (active.isEmpty())
        return m_rows;
    platform::Rows rows;
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        bool match = true;
        for (qsizetype k = 0; k < active.size() && match; ++k) {
            const QString &v = m_folded.at(active.at(k)).at(i);
            match = !v.isNull() && (criteria.similar ? v.contains(wanted.at(k)) : v == wanted.at(k));
        }
        if (match)
            rows.append(m_rows.at(i));
    }
    return rows;
}

platform::Rows LoadEmployees()
{
    platform::Connection c(gConnStr);
    return c.select(employees::KeyedEmployeeGridQuery() + QStringLiteral(" ORDER BY MelliCode "));
}

platform::Rows SearchEmployees(const Criteria &criteria)
{
    platform::Connection c(gConnStr);
    return c.select(employees::EmployeeGridQuery() + conditionAndOrder(), parameters(criteria));
}

platform::Rows SearchLoadedEmployees(const platform::Rows &loaded, const Criteria &criteria)
{
    platform::Rows picked;
    {
        platform::Connection c(gConnStr);
        picked = c.select(QStringLiteral("SELECT rowid FROM ZELtbKarkonan") + conditionAndOrder(),
                          parameters(criteria));
    }
    if (std::optional<platform::Rows> rows = employees::RowsByKey(loaded, picked))
        return *rows;
    return SearchEmployees(criteria);
}

} // namespace employee_search

} // namespace employees
