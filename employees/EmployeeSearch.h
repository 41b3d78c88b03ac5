#pragma once

#include "Db.h"

#include <QString>

namespace employees {

// The employee search window's lists: the employee grid's query (EmployeeBrowse),
// whole or narrowed by the window's criteria.
namespace employee_search {

// The criteria boxes; an empty (or blank) value sets no condition.
struct Criteria
{
    QString melliCode;
    QString name;
    QString family;
    QString fatherName;
    QString postCode;
    QString insuNo;
    // true: a value containing the text matches; false: only the whole value.
    bool similar = true;
};

// Every employee, in the text order of the national codes.
platform::Rows LoadEmployees();
// The employees meeting every non-empty criterion, ordered by the numeric
// value of the national code (a passport number without leading digits
// counts as 0). The typed texts are bound as plain data: quotes, '%' and '_'
// match themselves.
platform::Rows SearchEmployees(const Criteria &criteria);
// The same employees in the same order, their rows taken from `loaded` (what
// LoadEmployees gave): the database picks and orders the employees by a
// statement over the employee table alone, so a search as the user types
// costs no joins and no row building. When an employee picked is not in
// `loaded` (added since), the rows come as SearchEmployees gives them.
platform::Rows SearchLoadedEmployees(const platform::Rows &loaded, const Criteria &criteria);

// The loaded list searched in memory: the same employees in the same order as
// SearchEmployees gives while the database has not changed since the load.
// Built once per load; a search is a pass over the folded texts.
class LoadedIndex
{
public:
    void build(const platform::Rows &loaded);
    void clear() { *this = LoadedIndex(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    platform::Rows search(const Criteria &criteria) const;

private:
    platform::Rows m_rows; // in the search order
    // Per searched column, row by row: the value folded as the search compares
    // it, or a null string for Null.
    QList<QStringList> m_folded;
};

} // namespace employee_search

} // namespace employees
