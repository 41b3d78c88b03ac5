// Writes the supplied database: the tables of the current structure, their keys
// and widths, the initial coding rows and the first account (password hashed).
//
// usage: velmar_makedb OUTPUT USER PASSWORD SQLFILE...

#include "Db.h"
#include "Password.h"
#include "StructureVersion.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QRegularExpression>
#include <QTextStream>
#include <cstdio>

namespace {

// Splits a file into statements at semicolons that end a line; "--" lines are comments.
QStringList statementsOf(const QString &text)
{
    // Only a trimmed line ending in a semicolon closes a statement, so "a; b;" on one line stays
    // one statement "a; b". Blank and "--" lines are dropped before joining.
    QStringList out;
    QString current;
    for (const QString &line : text.split('\n')) {
        const QString t = line.trimmed();
        if (t.isEmpty() || t.startsWith("--"))
            continue;
        current += line + '\n';
        if (t.endsWith(';')) {
            out << current.trimmed().chopped(1);
            current.clear();
        }
    }
    // Text after the last closing semicolon is still returned as a final statement rather than
    // lost.
    if (!current.trimmed().isEmpty())
        out << current.trimmed();
    return out;
}

int fail(const QString &message)
{
    std::fprintf(stderr, "velmar_makedb: %s\n", qPrintable(message));
    // The 1 becomes main's exit status through each return fail(...).
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program name counts as the first argument, so five means at least one SQL file.
    if (args.size() < 5)
        return fail("usage: velmar_makedb OUTPUT USER PASSWORD SQLFILE...");
    const QString output = args.at(1);
    // Upper-cased before the pattern check, so "admin7" is accepted as "ADMIN7", while an inner
    // blank or an eleventh character is refused.
    const QString user = args.at(2).trimmed().toUpper();
    const QString password = args.at(3).trimmed().toUpper();
    static const QRegularExpression accountRe(QStringLiteral("^[A-Z0-9]{1,10}$"));
    if (!accountRe.match(user).hasMatch() || !accountRe.match(password).hasMatch())
        return fail("the first account's user name and password must be 1 to 10 of A-Z and 0-9");

    // All work goes into OUTPUT.part, and the real output is only replaced by the rename at the
    // end, after every step succeeded.
    const QString partial = output + ".part";
    QFile::remove(partial);
    {
        // Create the file (the program itself never does).
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "create");
        db.setDatabaseName(partial);
        if (!db.open())
            return fail(db.lastError().text());
        QSqlQuery q(db);
        q.exec("PRAGMA journal_mode = DELETE");
        q.exec("CREATE TABLE velmar_init (x TEXT)");
        q.exec("DROP TABLE velmar_init");
        // The query is released before close, and the scope ends before removeDatabase, so no
        // handle still uses the "create" connection when it is removed.
        q = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase("create");

    try {
        platform::Connection c(partial);
        QStringList tables;
        for (int i = 4; i < args.size(); ++i) {
            QFile f(args.at(i));
            if (!f.open(QIODevice::ReadOnly))
                return fail("cannot read " + args.at(i));
            const QString text = QString::fromUtf8(f.readAll());
            // Each SQL file runs in its own transaction, and its tables are normalized only after
            // that commit.
            platform::Transaction tx(c);
            for (const QString &st : statementsOf(text)) {
                static const QRegularExpression createRe(
                    QStringLiteral(R"(^CREATE\s+TABLE\s+(\w+))"),
                    QRegularExpression::CaseInsensitiveOption);
                // Matched before execution so the table name is known once the statement succeeds.
                const auto m = createRe.match(st);
                try {
                    c.exec(st);
                } catch (const platform::Exception &e) {
                    return fail(QStringLiteral("%1: %2\n%3").arg(args.at(i), e.description(), st));
                }
                if (m.hasMatch())
                    tables << m.captured(1);
            }
            tx.commit();
            // Columns become case-blind text with enforced widths.
            for (const QString &t : std::as_const(tables))
                c.normalizeTable(t);
            tables.clear();
        }
        // The first account gets Access_Level '1' and a hashed password, and the user name is
        // stored as upper-cased above.
        c.exec(QStringLiteral("INSERT INTO User_Defination (UserNamee, Passwordd, Name, Family, "
                              "Access_Level) VALUES (?, ?, ?, ?, '1')"),
               {user, platform::hashPassword(password), QStringLiteral("مدير"),
                QStringLiteral("سيستم")});
        c.exec(QStringLiteral("PRAGMA user_version = %1").arg(platform::kStructureVersion));
        c.exec(QStringLiteral("VACUUM"));
    } catch (const platform::Exception &e) {
        return fail(e.description());
    }
    platform::closeKeptConnection();
    QFile::remove(output);
    // QFile::rename does not replace an existing file, hence the remove just before it.
    if (!QFile::rename(partial, output))
        return fail("cannot write " + output);
    return 0;
}
