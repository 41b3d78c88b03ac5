#include "EmployeeSearch.h"

#include "EmployeeBrowse.h"
#include "FormHelpers.h"
#include "State.h"

#include <QStringList>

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

} // namespace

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
