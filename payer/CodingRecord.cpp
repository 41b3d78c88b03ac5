/*
 * Reads and edits the coded lists in ZELtbCoding, where MCode is the list number, MDesc its title,
 * SCode a code within the list and SDesc its description. Each function opens its own connection
 * on gConnStr and binds every value as a parameter. Loading and numbering compare codes as numbers
 * through val(), so 9 sorts before 10. FindEntry and DeleteEntry compare the values as given,
 * untrimmed. DeleteEntry checks nothing itself; DeleteRefusal tells whether a code may go.
 */
#include "CodingRecord.h"

#include "CodingHelpers.h"
#include "CodingTexts.h"
#include "State.h"

using namespace core;

namespace payer {

namespace coding {

namespace {

// Codes reach the grid as numbers; the trailing space lets each query append its WHERE clause
// directly.
const QString kGridColumns = QStringLiteral("SELECT val(SCode) AS SCode, SDesc FROM ZELtbCoding ");

// A typed word is matched literally: LIKE's own wildcards in it are escaped.
QString likeText(const QString &word)
{
    // The backslash is doubled first so that the escapes added next are not doubled again: 5%_a
    // becomes 5\%\_a.
    QString w = word;
    w.replace('\\', QStringLiteral("\\\\"));
    w.replace('%', QStringLiteral("\\%"));
    w.replace('_', QStringLiteral("\\_"));
    return w;
}

struct InUseGuard
{
    const char *list;
    const char *table;
    const char *column;
    const QString *message;
};

// Lists whose codes are stored in a record table; a record of any payer counts.
const InUseGuard kGuards[] = {
    {"8", "ZELtbKholList", "BankName", &kCodingInUseBank},
    {"10", "ZELtbKarkonan", "Rasteh", &kCodingInUseRasteh},
    {"15", "ZELtbKarkonan", "EstekhdamType", &kCodingInUseEstekhdam},
    {"12", "ZELtbKarkonan", "KeshvarCode", &kCodingInUseKeshvar},
    {"1", "ZELtbKarkonan", "Madrak", &kCodingInUseMadrak},
    {"2", "ZELtbKarkonan", "Semat", &kCodingInUseSemat},
    {"13", "ZELtbKarkonan", "ShakhsMoafCode", &kCodingInUseMoaf},
};

} // namespace

NextCode NextFreeCode(const QString &listNumber)
{
    platform::Connection c(gConnStr);
    const QVariant max = c.scalar(
        QStringLiteral("SELECT max(val(SCode)) FROM ZELtbCoding WHERE val(MCode) = val(?)"),
        {listNumber.trimmed()});
    // Null means the list has no codes yet, so numbering starts at 1; the second value is true
    // only in this case.
    if (max.isNull())
        return {QStringLiteral("1"), true};
    // An integer maximum of 41 gives 42. A floating maximum is printed with 15 significant digits,
    // so 41.0 also gives 42 rather than 42.0.
    if (max.typeId() == QMetaType::LongLong || max.typeId() == QMetaType::Int)
        return {QString::number(max.toLongLong() + 1), false};
    return {QString::number(max.toDouble() + 1, 'g', 15), false};
}

platform::Rows LoadList(const QString &listNumber)
{
    platform::Connection c(gConnStr);
    return c.select(kGridColumns + QStringLiteral("WHERE val(MCode) = val(?) ORDER BY val(SCode)"),
                    {listNumber.trimmed()});
}

platform::Rows SearchList(const QString &listNumber, const QString &field, const QStringList &words,
                          bool similar, bool allWords)
{
    // Only the two grid columns can be searched; the name never comes from input.
    const QString column = field.compare(QLatin1String("SCode"), Qt::CaseInsensitive) == 0
                               ? QStringLiteral("ZELtbCoding.SCode")
                               : QStringLiteral("ZELtbCoding.SDesc");
    QStringList conditions;
    QVariantList params{listNumber.trimmed()};
    // With no words, one empty pattern stands in. A similar search then matches every non-null
    // value, while an exact search matches only empty ones.
    const QStringList list = words.isEmpty() ? QStringList{QString()} : words;
    for (const QString &word : list) {
        conditions << column + QStringLiteral(" LIKE ? ESCAPE '\\'");
        const QString w = likeText(word.trimmed());
        // Each word adds its own placeholder after the list number, so the conditions and params
        // stay in step.
        params << (similar ? '%' + w + '%' : w);
    }
    const QString join = allWords ? QStringLiteral(" AND ") : QStringLiteral(" OR ");
    platform::Connection c(gConnStr);
    return c.select(kGridColumns + QStringLiteral("WHERE MCode = ? AND (") + conditions.join(join) +
                        QStringLiteral(") ORDER BY val(SCode)"),
                    params);
}

std::optional<QString> FindEntry(const QString &listNumber, const QString &code)
{
    platform::Connection c(gConnStr);
    const platform::Rows rows =
        c.select(QStringLiteral("SELECT SDesc FROM ZELtbCoding WHERE SCode = ? AND MCode = ?"),
                 {code, listNumber});
    // An entry with an empty description still returns a value, so the caller can tell a missing
    // entry from a blank one.
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first().value(0).toString();
}

bool RecordIsDuplicate(const QString &listNumber, const QString &description)
{
    platform::Connection c(gConnStr);
    // Compares the trimmed description within this list only; the same text in another list is no
    // duplicate.
    return !c.select(QStringLiteral("SELECT 1 FROM ZELtbCoding WHERE MCode = ? AND SDesc = ?"),
                     {listNumber, description.trimmed()})
                .isEmpty();
}

int InsertEntry(const QString &listNumber, const QString &title, const QString &code,
                const QString &description)
{
    platform::Connection c(gConnStr);
    return c.exec(QStringLiteral("INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) "
                                 "VALUES (?, ?, ?, ?)"),
                  {listNumber.trimmed(), title.trimmed(), code.trimmed(), description.trimmed()});
}

int UpdateEntry(const QString &listNumber, const QString &title, const QString &code,
                const QString &description)
{
    platform::Connection c(gConnStr);
    return c.exec(QStringLiteral("UPDATE ZELtbCoding SET MDesc = ?, SDesc = ? "
                                 "WHERE SCode = ? AND MCode = ?"),
                  {title.trimmed(), description.trimmed(), code, listNumber.trimmed()});
}

int DeleteEntry(const QString &listNumber, const QString &code)
{
    platform::Connection c(gConnStr);
    return c.exec(QStringLiteral("DELETE FROM ZELtbCoding WHERE SCode = ? AND MCode = ?"),
                  {code, listNumber});
}

QString DeleteRefusal(const QString &listNumber, const QString &code)
{
    const QString list = listNumber.trimmed();
    // Code 1 of list 12 is always refused, whether or not any record uses it.
    if (list == QLatin1String("12") && code.trimmed() == QLatin1String("1"))
        return kCodingIran + '\r';
    for (const InUseGuard &g : kGuards) {
        // Each list number appears once in kGuards, so the first match decides; a list not in
        // kGuards is never refused.
        if (list != QLatin1String(g.list))
            continue;
        const QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?")
                                .arg(QLatin1String(g.table), QLatin1String(g.column));
        // Any record holding the code refuses it; when none does, the empty answer allows the
        // delete.
        if (!RecordExists(sql, {code}))
            return {};
        return *g.message + QStringLiteral("\r\r") + kCodingInUseTail;
    }
    return {};
}

std::optional<QString> AddWithNextCode(const QString &listNumber, const QString &title,
                                       const QString &description)
{
    // A blank description inserts nothing and returns no code.
    if (description.trimmed().isEmpty())
        return std::nullopt;
    const QString code = NextFreeCode(listNumber).code;
    InsertEntry(listNumber, title, code, description);
    return code;
}

} // namespace coding

} // namespace payer
