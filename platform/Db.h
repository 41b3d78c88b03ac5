#pragma once

#include "Error.h"
#include "ResultRows.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QCollator>
#include <QString>
#include <QVariant>

#include <functional>

struct sqlite3_stmt;

namespace platform {

// The current row of a result read by Connection::each: values are read in
// place and live only during the call that hands the row over.
class StreamRow
{
public:
    int columnCount() const;
    bool isNull(int column) const;
    // The column's value as text; "" for Null.
    QString text(int column) const;
    // As a QVariant: a null QString for Null, else the text.
    QVariant value(int column) const;
    // The text decoded into buffer, whose room is kept from row to row, so a
    // long result costs no allocation per value; "" for Null.
    QStringView view(int column, QString &buffer) const;

private:
    friend class Connection;
    explicit StreamRow(sqlite3_stmt *statement) : m_statement(statement) {}
    sqlite3_stmt *m_statement;
};

// One connection to the database file, opened per routine and released at the end
// of its scope. It never creates a file: a missing, unreadable, empty or foreign
// file throws with a message naming the path. A file or folder the program may
// not write is opened read-only.
//
// Opening is cheap: each thread keeps the last database it opened open, and lends
// it to the next Connection of the same file while no other Connection of the
// thread holds it (a nested Connection gets a handle of its own, as before). A
// file that was replaced, deleted or changed by someone else since is opened
// afresh. A released connection holds no lock: an open transaction is rolled
// back and unfinished statements are reset.
//
// Statements take outside values only as bound parameters ('?' placeholders).
// Results are read whole (Rows) and the statement released, so no lock outlives
// a call.
// Every failure throws platform::Exception carrying the original engine's number
// and the kind SQLite's result code gives (duplicate key, busy, read-only, ...).
class Connection
{
public:
    explicit Connection(const QString &databasePath);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Runs one statement; returns the number of rows it changed.
    int exec(const QString &sql, const QVariantList &params = {});
    Rows select(const QString &sql, const QVariantList &params = {});
    // Hands the rows to `row` one at a time, in order, keeping none of them (a
    // result too large to hold); `row` returns false to stop early. Returns the
    // number of rows handed over.
    qint64 each(const QString &sql, const QVariantList &params,
                const std::function<bool(const StreamRow &)> &row);
    // First column of the first row; a null QVariant when there is no row.
    QVariant scalar(const QString &sql, const QVariantList &params = {});

    void begin();
    void commit();
    void rollback();

    // Changes whenever the database may have changed since it was last read
    // here: a write by this handle or another, a schema change, another handle.
    QByteArray changeStamp();

    const QString &path() const { return m_path; }
    QSqlDatabase database() const;

    // Column names of a table in their order; empty when the table does not exist.
    QStringList columns(const QString &table);
    // Declared width of a TEXT(n) column, 0 when none.
    int columnWidth(const QString &table, const QString &column);
    // Rewrites a table so every column is case-blind text with its width enforced
    // (used when the supplied database is built).
    void normalizeTable(const QString &table) { rebuildTable(table, QString(), 0); }

private:
    int alterColumn(const QString &table, const QString &column, int width);
    int addColumn(const QString &table, const QString &column, const QString &type);
    int dropColumn(const QString &table, const QString &column);
    void rebuildTable(const QString &table, const QString &changedColumn, int newWidth);
    void copyRebuilt(const QString &tmp, const QString &table, const QStringList &defs,
                     const QString &keptList, const Rows &indexes, const QString &changedColumn,
                     int newWidth);
    [[noreturn]] void raise(const QString &databaseText, const QString &sql) const;

    QString m_name;
    QString m_path;
    bool m_kept = false; // lent by the thread's kept connection
};

// Closes this thread's kept connection unless a Connection holds it, so the
// database file is closed (before it is copied or moved as a file).
void closeKeptConnection();

// Rolls back unless commit() was called.
class Transaction
{
public:
    explicit Transaction(Connection &c) : m_c(c) { m_c.begin(); }
    ~Transaction()
    {
        if (!m_done) {
            try {
                m_c.rollback();
            } catch (...) {
            }
        }
    }
    void commit()
    {
        m_c.commit();
        m_done = true;
    }

private:
    Connection &m_c;
    bool m_done = false;
};

// Column definition used for every column the program creates: text, compared
// without regard to letter case, its width enforced.
QString columnDefinition(const QString &column, int width, bool notNull);

// Visual Basic Val() over text: leading blanks skipped, the leading number read,
// "" and text give 0. Whole numbers come back as qint64, others as double.
QVariant vbVal(const QString &text);

// The PERSIAN collation's comparison: Persian order, letter case ignored.
QCollator persianCollator();
// Orders rows as "ORDER BY a COLLATE PERSIAN, b COLLATE PERSIAN, ..." orders
// the statement's rows read in their own order: each distinct text is given
// its collation key once, rather than compared pair by pair. Rows equal in
// every column keep their order.
void SortByPersian(Rows &rows, const QStringList &columns);

// Registers val, cstr, iif and the PERSIAN collation on an open SQLite handle.
void registerFunctions(QSqlDatabase &db);

// Copies a closed or open database file to target with SQLite's backup API. The
// copy is written under a temporary name beside target (backupTemporaryPath),
// checked whole, written to the disk and only then renamed to target, replacing
// a file of that name: a run killed on the way leaves at most the temporary
// file, never a file under target's name. Throws on failure; the temporary file
// is then removed and target is as it was.
void backupDatabase(const QString &sourcePath, const QString &targetPath);
// "<folder>/.<name>.partial": where backupDatabase writes target's copy.
QString backupTemporaryPath(const QString &targetPath);
// Removes the temporary files (and journals) that runs stopped on the way left
// for targets in folder whose names match namePattern ("CopyDBVelmar-*.mdb").
void removeBackupLeftovers(const QString &folder, const QString &namePattern);

// Test hook: called with the temporary file after each step of the copy and
// once after the check, right before the rename.
enum class BackupStage { Copying, Checked };
using BackupHook = std::function<void(BackupStage, const QString &temporaryPath)>;
void setBackupHook(BackupHook hook);

} // namespace platform
