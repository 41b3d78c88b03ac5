#include "DatabaseIndexes.h"

#include "Db.h"

namespace core {

namespace {

struct Index
{
    const char *name;
    const char *table;
    const char *column;
};

// Kept as db/tables.sql creates them.
constexpr Index kIndexes[] = {{"ZELtbHogog_MelliCode", "ZELtbHogog", "MelliCode"}};

void createIndex(platform::Connection &c, const Index &index)
{
    const QString name = QLatin1String(index.name);
    const QString table = QLatin1String(index.table);
    const QString column = QLatin1String(index.column);
    if (!c.select(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ? "
                                 "COLLATE NOCASE"),
                  {name})
             .isEmpty())
        return;
    if (!c.columns(table).contains(column, Qt::CaseInsensitive))
        return;
    // Another program writing the file is not waited for: the next start tries again.
    const int wait = c.scalar(QStringLiteral("PRAGMA busy_timeout")).toInt();
    c.exec(QStringLiteral("PRAGMA busy_timeout = 0"));
    try {
        c.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)").arg(name, table, column));
    } catch (const platform::Exception &) {
    }
    c.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(wait));
}

} // namespace

void EnsureIndexes(platform::Connection &c)
{
    for (const Index &index : kIndexes) {
        try {
            createIndex(c, index);
        } catch (const platform::Exception &) {
            // A file that cannot even be read this way fails at its first real use.
        }
    }
}

} // namespace core
