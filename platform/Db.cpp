/*
 * Wraps a per-thread SQLite database behind Connection. Opening checks the file, reuses the
 * thread's kept handle while the file is unchanged, registers val, cstr, iif and a PERSIAN
 * collation, and proves the file is a database. Every engine failure becomes an Error with a
 * Persian description, thrown as Exception. exec runs one statement through the Qt driver and
 * turns ALTER TABLE column statements into column adds or table rebuilds. select and each step the
 * raw sqlite3 statement for speed. The kept handle is lent to one Connection at a time and reset
 * to autocommit when it comes back. SortByPersian orders rows the way the collation would, and
 * backupDatabase copies a database under a temporary name, checks it, then renames it into place.
 */
#include "Db.h"

#include "BidiText.h"

#include <QCollator>
#include <QHash>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringDecoder>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <numeric>
#include <sqlite3.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <sys/stat.h>
#endif

namespace platform {

namespace {

// Numbers every new connection name so that names stay distinct across threads.
std::atomic<quint64> g_connectionCounter{0};

// How long a statement waits for another program's lock before it gives up with
// the busy message. The original engine did not wait at all.
constexpr int kBusyTimeoutMs = 500;

// Reads the sqlite3 pointer out of the driver's handle variant; gives nullptr when the variant
// holds any other type.
sqlite3 *handleOf(const QSqlDatabase &db)
{
    QVariant v = db.driver()->handle();
    if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3 *const *>(v.constData());
    return nullptr;
}

QString quoteIdent(const QString &name)
{
    QString n = name;
    // Square brackets around the name are dropped before quoting, and inner double quotes are
    // doubled: [a"b] becomes "a""b".
    if (n.startsWith('[') && n.endsWith(']'))
        n = n.mid(1, n.size() - 2);
    return '"' + QString(n).replace('"', "\"\"") + '"';
}

QString bareIdent(const QString &name)
{
    QString n = name.trimmed();
    if ((n.startsWith('[') && n.endsWith(']')) || (n.startsWith('"') && n.endsWith('"')))
        n = n.mid(1, n.size() - 2);
    return n;
}

int widthOfType(const QString &type)
{
    // Takes the first parenthesised number: "TEXT(50)" gives 50, while "TEXT" or "INTEGER" gives
    // 0.
    static const QRegularExpression re(R"(\(\s*(\d+)\s*\))");
    auto m = re.match(type);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// --- SQL functions -------------------------------------------------------

QString argText(sqlite3_value *v)
{
    // SQLite converts a number to text if needed; the byte count is halved to get UTF-16 code
    // units.
    const void *p = sqlite3_value_text16(v);
    if (!p)
        return {};
    return QString::fromUtf16(static_cast<const char16_t *>(p),
                              sqlite3_value_bytes16(v) / int(sizeof(char16_t)));
}

void resultVariant(sqlite3_context *ctx, const QVariant &v)
{
    // vbVal returns LongLong for whole numbers and a double otherwise, so whole results stay exact
    // SQL integers.
    if (v.typeId() == QMetaType::LongLong)
        sqlite3_result_int64(ctx, v.toLongLong());
    else
        sqlite3_result_double(ctx, v.toDouble());
}

// Val of plain digit text (blanks, a sign, up to 18 digits, or nothing), read in place:
// the amounts summed over whole months. Anything else takes the full Val.
bool fastVal(sqlite3_value *v, qint64 &out)
{
    // Reads the UTF-8 bytes in place, with no conversion to QString.
    const auto *z = sqlite3_value_text(v);
    if (!z)
        return false;
    const int n = sqlite3_value_bytes(v);
    int i = 0;
    while (i < n && z[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (z[i] == '-' || z[i] == '+'))
        negative = z[i++] == '-';
    const int first = i;
    qint64 value = 0;
    // At most 18 digits are read, which always fits qint64. A 19th digit stops the loop before i
    // reaches n, so that text goes to the full Val.
    for (; i < n && z[i] >= '0' && z[i] <= '9' && i - first < 18; ++i)
        value = value * 10 + (z[i] - '0');
    // Example: "  -42" gives -42, and blanks alone give 0, but "12.5" stops at '.' and goes to the
    // full Val.
    if (i != n)
        return false; // more digits, a fraction, text: the full Val
    out = negative ? -value : value;
    return true;
}

void sqlVal(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
        sqlite3_result_null(ctx);
        return;
    case SQLITE_INTEGER:
        sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0]));
        return;
    case SQLITE_FLOAT: {
        double d = sqlite3_value_double(argv[0]);
        // A whole float below 9.2e18 in size becomes an integer, so val(3.0) gives 3; 2.5 stays a
        // double.
        if (std::floor(d) == d && std::fabs(d) < 9.2e18)
            sqlite3_result_int64(ctx, qint64(d));
        else
            sqlite3_result_double(ctx, d);
        return;
    }
    default: {
        qint64 v = 0;
        if (fastVal(argv[0], v))
            sqlite3_result_int64(ctx, v);
        else
            resultVariant(ctx, vbVal(argText(argv[0])));
    }
    }
}

void sqlCstr(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    QString s;
    if (sqlite3_value_type(argv[0]) == SQLITE_FLOAT) {
        double d = sqlite3_value_double(argv[0]);
        // A whole float prints without a decimal point (5.0 gives "5"); any other float prints
        // with 15 significant digits.
        s = (std::floor(d) == d && std::fabs(d) < 9.2e18) ? QString::number(qint64(d))
                                                          : QString::number(d, 'g', 15);
    } else {
        s = argText(argv[0]);
    }
    // SQLITE_TRANSIENT makes SQLite copy the text, since s is gone when this function returns.
    sqlite3_result_text16(ctx, s.utf16(), int(s.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
}

void sqlIif(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    bool cond = false;
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
        cond = false;
        break;
    case SQLITE_INTEGER:
        cond = sqlite3_value_int64(argv[0]) != 0;
        break;
    case SQLITE_FLOAT:
        cond = sqlite3_value_double(argv[0]) != 0.0;
        break;
    default: {
        // Text counts as true when its Val is non-zero: "1" and " 2x" are true, while "abc" and ""
        // are false.
        QVariant v = vbVal(argText(argv[0]));
        cond = v.toDouble() != 0.0;
    }
    }
    // The chosen argument is returned as it is, with its own type.
    sqlite3_result_value(ctx, argv[cond ? 1 : 2]);
}

int persianCompare(void *arg, int la, const void *a, int lb, const void *b)
{
    // Compared in place: a sort by name calls this for every pair it compares.
    auto *collator = static_cast<QCollator *>(arg);
    // Lengths arrive in bytes of UTF-16, as the collation is registered SQLITE_UTF16_ALIGNED, so
    // they are halved to code units.
    return collator->compare(QStringView(static_cast<const char16_t *>(a), la / 2),
                             QStringView(static_cast<const char16_t *>(b), lb / 2));
}

void destroyCollator(void *arg)
{
    // SQLite calls this when the collation is replaced or the handle closes, which frees the
    // collator created in registerFunctions.
    delete static_cast<QCollator *>(arg);
}

// --- error mapping -------------------------------------------------------

// Whether the program may write a file or folder. access() says yes to root
// whatever the mode, so one without any write bit counts as read-only too.
bool mayWrite(const QString &path)
{
    // A path whose file or folder does not exist is not writable here, so mayWrite returns false.
    const QFileInfo fi(path);
    return fi.isWritable() &&
           (fi.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
}

QString folderOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

QString storageText(ErrorKind kind, const QString &path)
{
    // Each message names the file isolated for a right-to-left sentence; the read-only-folder
    // message names the folder instead.
    const QString file = isolatePath(path);
    switch (kind) {
    case ErrorKind::Busy:
        return QStringLiteral("پايگاه اطلاعاتي %1 در اختيار برنامه ديگري است. لطفا آن برنامه را "
                              "ببنديد و دوباره سعي نماييد")
            .arg(file);
    case ErrorKind::ReadOnlyFile:
        return QStringLiteral("پايگاه اطلاعاتي فقط خواندني است و تغييري ذخيره نشد: %1").arg(file);
    case ErrorKind::ReadOnlyFolder:
        return QStringLiteral("پوشه پايگاه اطلاعاتي فقط خواندني است و تغييري ذخيره نشد: %1")
            .arg(isolatePath(folderOf(path)));
    case ErrorKind::DiskFull:
        return QStringLiteral("فضاي خالي ديسک براي پايگاه اطلاعاتي کافي نيست و تغييري ذخيره "
                              "نشد: %1")
            .arg(file);
    case ErrorKind::NotADatabase:
        return QStringLiteral("فايل %1 يک پايگاه اطلاعاتي قابل استفاده نيست").arg(file);
    default:
        // Kinds with no storage wording get an empty description.
        return {};
    }
}

Error storageError(ErrorKind kind, const QString &path)
{
    // Storage faults are all numbered kErrGeneral; only their kind and wording tell them apart.
    return Error{kErrGeneral, storageText(kind, path), {}, kind};
}

// Maps a failure to the original engine's number, by SQLite's extended result
// code where it tells (a duplicate key from a lock, a read-only file from a full
// disk) and by its text for the statement errors it words. The description is
// in Persian and names the path where the file is at fault.
Error mapError(const QString &text, const QString &path, int code = SQLITE_ERROR)
{
    const QString file = isolatePath(path);
    // The low byte is the primary result code, so every extended variant of busy, read-only, full
    // and so on lands in one case.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return storageError(ErrorKind::Busy, path);
    case SQLITE_READONLY:
        // A file the program may write, inside a folder it may not write, is reported as a folder
        // fault.
        if (code == SQLITE_READONLY_DIRECTORY || (mayWrite(path) && !mayWrite(folderOf(path))))
            return storageError(ErrorKind::ReadOnlyFolder, path);
        return storageError(ErrorKind::ReadOnlyFile, path);
    case SQLITE_FULL:
        return storageError(ErrorKind::DiskFull, path);
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return storageError(ErrorKind::NotADatabase, path);
    case SQLITE_CANTOPEN:
        return Error{kErrGeneral, QStringLiteral("پايگاه اطلاعاتي %1 باز نشد").arg(file), {}};
    case SQLITE_IOERR:
        return Error{kErrGeneral,
                     QStringLiteral("خواندن يا نوشتن پايگاه اطلاعاتي %1 با خطا مواجه شد").arg(file),
                     {}};
    default:
        break;
    }

    // The patterns are compiled once and shared by every call.
    static const QRegularExpression checkRe(R"(CHECK constraint failed:\s*w_(\w+))");
    static const QRegularExpression colRe(R"(no such column:\s*"?([^\s"]+))");
    static const QRegularExpression keyRe(R"(constraint failed:\s*(\S+))");
    Error e;
    e.number = kErrGeneral;
    // The constraint codes are extended codes compared whole, so they match only when the caller
    // passes the extended code; with the default SQLITE_ERROR the text tests further down decide.
    if (code == SQLITE_CONSTRAINT_PRIMARYKEY || code == SQLITE_CONSTRAINT_UNIQUE) {
        e.number = kErrDuplicateKey;
        e.kind = ErrorKind::DuplicateKey;
        // Takes the first word after "constraint failed:"; for example, "UNIQUE constraint failed:
        // t.id" gives "t.id".
        e.column = keyRe.match(text).captured(1);
        e.description =
            QStringLiteral("مقدار کليد %1 تکراري است و رکورد ذخيره نشد").arg(isolateLtr(e.column));
    } else if (code == SQLITE_CONSTRAINT_CHECK) {
        e.number = kErrValueTooLong;
        // Takes the column from the constraint name w_<column> that columnDefinition gives each
        // width check.
        e.column = checkRe.match(text).captured(1);
        e.description =
            QStringLiteral("طول مقدار فيلد %1 بيش از حد مجاز است").arg(isolateLtr(e.column));
    } else if (code == SQLITE_CONSTRAINT_TRIGGER) {
        e.description = text; // the database's own trigger words it
    } else if (code == SQLITE_CONSTRAINT_NOTNULL) {
        // Keeps only the part after the table name: "t.name" gives "name".
        e.column = keyRe.match(text).captured(1).section('.', 1);
        e.description = QStringLiteral("فيلد %1 بدون مقدار است").arg(isolateLtr(e.column));
    } else if (text.contains("no such column")) {
        e.number = kErrNoSuchColumn;
        e.column = colRe.match(text).captured(1);
        e.description = QStringLiteral("فيلد %1 در پايگاه اطلاعاتي %2 وجود ندارد")
                            .arg(isolateLtr(e.column), file);
    } else if (text.contains("duplicate column name")) {
        e.number = kErrColumnExists;
        // Takes everything after the first colon: "duplicate column name: x" gives "x".
        e.column = text.section(':', 1).trimmed();
        e.description =
            QStringLiteral("فيلد %1 قبلا به جدول اضافه شده است").arg(isolateLtr(e.column));
    } else if (text.contains("no such table")) {
        e.number = kErrNoSuchTable;
        e.description = QStringLiteral("جدول %1 در پايگاه اطلاعاتي %2 وجود ندارد")
                            .arg(isolateLtr(text.section(':', 1).trimmed()), file);
    } else if (text.contains("syntax error") || text.contains("incomplete input")) {
        e.number = kErrSyntax;
        e.description = QStringLiteral("دستور پايگاه اطلاعاتي نادرست است");
    } else if (text.contains("unable to open")) {
        e.description = QStringLiteral("پايگاه اطلاعاتي %1 باز نشد").arg(file);
    } else {
        // The fallback names the file and shows the raw result code isolated left to right.
        e.description = QStringLiteral("خطاي پايگاه اطلاعاتي %1 (کد %2)")
                            .arg(file, isolateLtr(QString::number(code)));
    }
    return e;
}

// The engine's length() stops at a NUL, so such a value would pass the width
// check; no window types one, but files read from outside can bring them.
void refuseNul(const QVariantList &params)
{
    // Only string values are checked; byte arrays may hold zero bytes.
    for (const QVariant &v : params) {
        if (v.typeId() == QMetaType::QString && v.toString().contains(QChar(0)))
            throw Exception(Error{kErrGeneral,
                                  QStringLiteral("مقدار داده شده نويسه نامعتبر (کد صفر) دارد و "
                                                 "ذخيره نشد"),
                                  {},
                                  ErrorKind::BadText});
    }
}

void bindAll(QSqlQuery &q, const QVariantList &params)
{
    // Binds by position, the first value at index 0, to match the ? placeholders in order.
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, params.at(i));
}

QString lastEngineText(sqlite3 *h)
{
    return QString::fromUtf16(static_cast<const char16_t *>(sqlite3_errmsg16(h)));
}

// A value the driver would bind as Null: a null variant, text or date.
bool isNullParameter(const QVariant &v)
{
    // A variant holding a null QString, byte array or date counts as Null even when the variant
    // itself is not null.
    if (v.isNull())
        return true;
    switch (v.typeId()) {
    case QMetaType::QString:
        return static_cast<const QString *>(v.constData())->isNull();
    case QMetaType::QByteArray:
        return static_cast<const QByteArray *>(v.constData())->isNull();
    case QMetaType::QDateTime:
        return !static_cast<const QDateTime *>(v.constData())->isValid();
    case QMetaType::QDate:
        return static_cast<const QDate *>(v.constData())->isNull();
    case QMetaType::QTime:
        return !static_cast<const QTime *>(v.constData())->isValid();
    default:
        return false;
    }
}

// Binds one value as the SQLite driver binds it (text as UTF-16, whole numbers
// as integers, dates as ISO text).
int bindParameter(sqlite3_stmt *st, int index, const QVariant &v)
{
    if (isNullParameter(v))
        return sqlite3_bind_null(st, index);
    auto text = [&](const QString &s) {
        return sqlite3_bind_text16(st, index, s.utf16(), int(s.size() * sizeof(char16_t)),
                                   SQLITE_TRANSIENT);
    };
    switch (v.typeId()) {
    case QMetaType::QByteArray: {
        const auto *ba = static_cast<const QByteArray *>(v.constData());
        // With SQLITE_STATIC the blob is read in place, so the params list must stay alive until
        // the statement is finalized; select keeps it alive through the whole call.
        return sqlite3_bind_blob(st, index, ba->constData(), int(ba->size()), SQLITE_STATIC);
    }
    case QMetaType::Int:
    case QMetaType::Bool:
        return sqlite3_bind_int(st, index, v.toInt());
    case QMetaType::Double:
        return sqlite3_bind_double(st, index, v.toDouble());
    case QMetaType::UInt:
    case QMetaType::LongLong:
        // UInt is bound as a 64-bit integer because its values can exceed the range of int.
        return sqlite3_bind_int64(st, index, v.toLongLong());
    case QMetaType::QDateTime:
        return text(v.toDateTime().toString(Qt::ISODateWithMs));
    case QMetaType::QTime:
        return text(v.toTime().toString(QStringLiteral("hh:mm:ss.zzz")));
    case QMetaType::QString: {
        const auto *s = static_cast<const QString *>(v.constData());
        // Strings are also bound in place with SQLITE_STATIC, under the same lifetime rule as
        // blobs.
        return sqlite3_bind_text16(st, index, s->utf16(), int(s->size() * sizeof(char16_t)),
                                   SQLITE_STATIC);
    }
    default:
        // Any other type is bound as its text form.
        return text(v.toString());
    }
}

// --- the kept connection -------------------------------------------------

// The file as the kept connection last left it. Another file at the path (a
// copy put in its place), new permissions of the file or its folder (which decide
// whether it is opened read-only) or a write by someone else differ.
struct FileStamp
{
    // A value of -1 marks a stamp that was never taken or a file that stat could not read; lend
    // treats device < 0 as having no stamp.
    qint64 device = -1, inode = -1, size = -1, modified = -1, changed = -1;
    uint mode = 0, folderMode = 0;
    bool operator==(const FileStamp &) const = default;
};

FileStamp stampOf(const QString &path)
{
    FileStamp s;
#ifdef Q_OS_LINUX
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return s;
    s.device = qint64(st.st_dev);
    s.inode = qint64(st.st_ino);
    s.size = qint64(st.st_size);
    // Nanosecond times catch a second write made within the same second.
    s.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.changed = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    s.mode = uint(st.st_mode);
    if (::stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &st) == 0)
        s.folderMode = uint(st.st_mode);
#else
    const QFileInfo fi(path);
    if (!fi.exists())
        return s;
    s.device = 0;
    s.size = fi.size();
    s.modified = fi.lastModified().toMSecsSinceEpoch();
    // Without stat, the changed field holds the birth time and device is 0.
    s.changed = fi.birthTime().toMSecsSinceEpoch();
    s.mode = uint(fi.permissions());
    s.folderMode = uint(QFileInfo(fi.absolutePath()).permissions());
#endif
    return s;
}

// Each thread keeps the last database it opened, so a routine's Connection costs
// nothing to open and finds the pages the previous one read still cached.
struct KeptConnection
{
    QString name; // QSqlDatabase connection name; empty when nothing is kept
    QString path;
    FileStamp stamp;
    // True while a Connection is using the kept handle; a nested Connection on the same thread
    // then opens a handle of its own.
    bool lent = false;

    ~KeptConnection() { close(); }

    // Lends the kept handle when it is idle and the file is as it was left.
    bool lend(const QString &databasePath)
    {
        // Only a kept handle for the same path, and not already lent, can be reused.
        if (name.isEmpty() || lent || databasePath != path)
            return false;
        // Any change to the file, to its folder's mode or to the handle's open state drops the
        // kept handle, so the caller opens a new one.
        if (stamp.device < 0 || stampOf(path) != stamp ||
            !QSqlDatabase::database(name, false).isOpen()) {
            close();
            return false;
        }
        lent = true;
        return true;
    }

    // A new handle becomes the kept one unless the kept one is lent (a nested
    // Connection keeps a handle of its own).
    bool keep(const QString &connectionName, const QString &databasePath)
    {
        if (lent)
            return false;
        close();
        name = connectionName;
        path = databasePath;
        // The new handle is kept and lent at once, to the Connection that opened it.
        lent = true;
        // The post routine is registered once per process, on the first keep made while an
        // application object exists. It closes that thread's kept handle when the application
        // object is destroyed.
        static bool closedAtExit = false;
        if (!closedAtExit && QCoreApplication::instance()) {
            closedAtExit = true;
            qAddPostRoutine(closeKeptConnection);
        }
        return true;
    }

    // Back from a Connection: no lock may outlive it.
    void giveBack()
    {
        lent = false;
        sqlite3 *h = handleOf(QSqlDatabase::database(name, false));
        if (!h) {
            close();
            return;
        }
        // Resets every statement still stepping, so no read lock outlives the Connection.
        for (sqlite3_stmt *st = sqlite3_next_stmt(h, nullptr); st; st = sqlite3_next_stmt(h, st))
            if (sqlite3_stmt_busy(st))
                sqlite3_reset(st);
        // Rolls back any open transaction; if one is still open afterwards, the handle is dropped
        // instead of kept.
        if (!sqlite3_get_autocommit(h))
            sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
        if (!sqlite3_get_autocommit(h)) {
            close();
            return;
        }
        // Stamped after the work, so the next lend compares against the file as this Connection
        // left it.
        stamp = stampOf(path);
    }

    void close()
    {
        // A lent handle is left open for its user.
        if (name.isEmpty() || lent)
            return;
        {
            // The QSqlDatabase copy is scoped so that it is destroyed before removeDatabase, which
            // would otherwise warn that the connection is still in use.
            QSqlDatabase db = QSqlDatabase::database(name, false);
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(name);
        name.clear();
        path.clear();
        stamp = {};
    }
};

// One per thread, so a kept handle is never used from another thread.
thread_local KeptConnection t_kept;

} // namespace

void closeKeptConnection()
{
    t_kept.close();
}

QString columnDefinition(const QString &column, int width, bool notNull)
{
    // For example, ("Name", 30, true) gives "Name" TEXT(30) NOT NULL COLLATE NOCASE CONSTRAINT
    // "w_Name" CHECK(length("Name") <= 30); a width of 0 gives plain TEXT with no check.
    QString def = quoteIdent(column) +
                  (width > 0 ? QStringLiteral(" TEXT(%1)").arg(width) : QStringLiteral(" TEXT"));
    if (notNull)
        def += " NOT NULL";
    def += " COLLATE NOCASE";
    if (width > 0)
        def += QStringLiteral(" CONSTRAINT %1 CHECK(length(%2) <= %3)")
                   .arg(quoteIdent("w_" + bareIdent(column)), quoteIdent(column))
                   .arg(width);
    return def;
}

QVariant vbVal(const QString &text)
{
    // Visual Basic Val: blanks, tabs and line feeds are skipped anywhere in the number.
    QString s;
    // "1 2 3" reads as 123, because blanks are dropped first.
    s.reserve(text.size());
    for (QChar c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            continue;
        s += c;
    }
    int i = 0;
    const int n = int(s.size());
    // For example, "&H10" gives 16, "&O17" gives 15 and "&HFFFF" gives 65535. Reading stops at the
    // first character that is not a digit of the base, and "&H" alone gives 0.
    if (n >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
        // The digits are read as 64 bits, two's complement (&HFFFFFFFFFFFFFFFF is -1,
        // as Visual Basic reads &HFFFF as -1); a number beyond 64 bits, where Visual
        // Basic stops with an overflow, gives 0.
        const unsigned base = (s[1] == 'H' || s[1] == 'h') ? 16 : 8;
        quint64 v = 0;
        for (i = 2; i < n; ++i) {
            int d = s[i].isDigit() ? s[i].digitValue()
                                   : (base == 16 && QString("abcdefABCDEF").contains(s[i])
                                          ? s[i].toLower().unicode() - 'a' + 10
                                          : -1);
            // Non-ASCII digits, such as Persian ones, end the number.
            if (d < 0 || unsigned(d) >= base || s[i].unicode() > 127)
                break;
            // Before each shift, this tests whether v * base + d would exceed 64 bits.
            if (v > (std::numeric_limits<quint64>::max() - unsigned(d)) / base)
                return QVariant::fromValue<qint64>(0);
            v = v * base + unsigned(d);
        }
        return QVariant::fromValue<qint64>(static_cast<qint64>(v));
    }
    QString num;
    // Only one sign is taken: "-5" gives -5, and "--5" gives 0.
    if (i < n && (s[i] == '+' || s[i] == '-'))
        num += s[i++];
    bool digits = false, fraction = false;
    while (i < n && s[i].unicode() < 128 && s[i].isDigit()) {
        num += s[i++];
        digits = true;
    }
    if (i < n && s[i] == '.') {
        num += s[i++];
        while (i < n && s[i].unicode() < 128 && s[i].isDigit()) {
            num += s[i++];
            digits = true;
            fraction = true;
        }
    }
    // No digit at all, as in "abc", "-" or ".", gives 0.
    if (!digits)
        return QVariant::fromValue<qint64>(0);
    bool exponent = false;
    // D works as an exponent letter just like E. An exponent letter with no digits after it is
    // ignored, so "3e" gives 3.
    if (i < n && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        QString e = "e";
        int j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-'))
            e += s[j++];
        bool expDigits = false;
        while (j < n && s[j].unicode() < 128 && s[j].isDigit()) {
            e += s[j++];
            expDigits = true;
        }
        if (expDigits) {
            num += e;
            exponent = true;
        }
    }
    // A whole number is parsed exactly as qint64; one too large for qint64 falls through to
    // double.
    if (!fraction && !exponent) {
        bool ok = false;
        qint64 v = num.toLongLong(&ok);
        if (ok)
            return QVariant::fromValue<qint64>(v);
    }
    double d = num.toDouble();
    // A whole double inside the qint64 range comes back as an integer: "2.0" gives 2 and "1e3"
    // gives 1000, while "1.5" stays 1.5.
    if (std::floor(d) == d && std::fabs(d) < 9.2e18)
        return QVariant::fromValue<qint64>(qint64(d));
    return d;
}

void registerFunctions(QSqlDatabase &db)
{
    sqlite3 *h = handleOf(db);
    if (!h)
        return;
    // Each function is registered for one fixed argument count and marked deterministic.
    sqlite3_create_function_v2(h, "val", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, sqlVal,
                               nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(h, "cstr", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, sqlCstr,
                               nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(h, "iif", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, sqlIif,
                               nullptr, nullptr, nullptr);
    // From here SQLite owns the collator, and destroyCollator frees it.
    auto *collator = new QCollator(persianCollator());
    sqlite3_create_collation_v2(h, "PERSIAN", SQLITE_UTF16_ALIGNED, collator, persianCompare,
                                destroyCollator);
}

QCollator persianCollator()
{
    QCollator collator{QLocale(QLocale::Persian, QLocale::Iran)};
    // With numeric mode off, digits in text compare one character at a time, so "10" sorts before
    // "9".
    collator.setNumericMode(false);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

namespace {

// Ranks of one column's values in the engine's order: Null, numbers, texts by
// the collation, blobs; equal values share a rank.
std::vector<quint32> persianRanks(const Rows &rows, int column, const QCollator &collator)
{
    // Rank 0 is left for Null and invalid values; every other group of values is ranked above it.
    const qsizetype n = rows.size();
    std::vector<quint32> rank(size_t(n), 0);
    QHash<QString, qsizetype> textIndex;
    QList<QString> texts;
    std::vector<qsizetype> textOf(size_t(n), -1);
    std::vector<std::pair<double, qsizetype>> numbers;
    std::vector<std::pair<QByteArray, qsizetype>> blobs;
    for (qsizetype i = 0; i < n; ++i) {
        const QVariant v = rows.at(i).value(column);
        // Null and invalid values keep rank 0, so they sort first.
        if (rows.at(i).isNull(column) || !v.isValid())
            continue; // rank 0
        switch (v.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
        case QMetaType::Double:
            // Integers and doubles share one order by numeric value.
            numbers.emplace_back(v.toDouble(), i);
            break;
        case QMetaType::QByteArray:
            blobs.emplace_back(v.toByteArray(), i);
            break;
        default: {
            const QString s = v.toString();
            auto it = textIndex.constFind(s);
            if (it == textIndex.cend()) {
                // Each distinct text is stored once, so a sort key is made once per text rather
                // than once per row.
                it = textIndex.insert(s, texts.size());
                texts.append(s);
            }
            textOf[size_t(i)] = *it;
        }
        }
    }
    quint32 next = 1;
    std::stable_sort(numbers.begin(), numbers.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (size_t k = 0; k < numbers.size(); ++k) {
        // Equal numbers share a rank: the values 5, 5 and 7 get ranks 1, 1 and 2.
        if (k > 0 && numbers[k].first != numbers[k - 1].first)
            ++next;
        rank[size_t(numbers[k].second)] = next;
    }
    // Texts start one rank above the last number, which keeps every text above every number.
    if (!numbers.empty())
        ++next;
    // Texts by their sort keys, made once per distinct text. An empty text
    // comes before any other, as the collation compares it.
    std::vector<QCollatorSortKey> keys;
    // One collator sort key per distinct text, compared instead of the texts themselves.
    keys.reserve(size_t(texts.size()));
    for (const QString &t : std::as_const(texts))
        keys.push_back(collator.sortKey(t));
    std::vector<qsizetype> order(size_t(texts.size()));
    std::iota(order.begin(), order.end(), 0);
    auto compare = [&](qsizetype a, qsizetype b) {
        const bool ea = texts.at(a).isEmpty(), eb = texts.at(b).isEmpty();
        // An empty text sorts before any non-empty one, and two empty texts are equal.
        if (ea || eb)
            return int(eb) - int(ea);
        return keys[size_t(a)].compare(keys[size_t(b)]);
    };
    std::sort(order.begin(), order.end(),
              [&](qsizetype a, qsizetype b) { return compare(a, b) < 0; });
    std::vector<quint32> textRank(size_t(texts.size()));
    for (size_t k = 0; k < order.size(); ++k) {
        // Texts the collator calls equal, such as "Ali" and "ali", share one rank.
        if (k > 0 && compare(order[k - 1], order[k]) != 0)
            ++next;
        textRank[size_t(order[k])] = next;
    }
    if (!order.empty())
        ++next;
    for (qsizetype i = 0; i < n; ++i)
        if (textOf[size_t(i)] >= 0)
            rank[size_t(i)] = textRank[size_t(textOf[size_t(i)])];
    // Blobs come last, ordered by their bytes.
    std::stable_sort(blobs.begin(), blobs.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (size_t k = 0; k < blobs.size(); ++k) {
        if (k > 0 && blobs[k].first != blobs[k - 1].first)
            ++next;
        rank[size_t(blobs[k].second)] = next;
    }
    return rank;
}

} // namespace

void SortByPersian(Rows &rows, const QStringList &columns)
{
    // Fewer than two rows need no sorting.
    if (rows.size() < 2)
        return;
    const QCollator collator = persianCollator();
    std::vector<std::vector<quint32>> ranks;
    for (const QString &name : columns)
        ranks.push_back(persianRanks(rows, rows.first().indexOf(name), collator));
    std::vector<qsizetype> order(size_t(rows.size()));
    std::iota(order.begin(), order.end(), 0);
    // The sort is stable, so rows with the same rank in every column keep their input order. The
    // first column decides, and each later one only breaks ties.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        for (const auto &r : ranks)
            if (r[size_t(a)] != r[size_t(b)])
                return r[size_t(a)] < r[size_t(b)];
        return false;
    });
    Rows sorted;
    sorted.reserve(rows.size());
    for (qsizetype i : order)
        sorted.append(rows.at(i));
    rows = std::move(sorted);
}

Connection::Connection(const QString &databasePath) : m_path(databasePath)
{
    const QFileInfo fi(databasePath);
    // An empty path, a missing file or a folder all throw Missing.
    if (databasePath.isEmpty() || !fi.exists() || !fi.isFile())
        throw Exception(Error{kErrGeneral,
                              QStringLiteral("پايگاه اطلاعاتي يافت نشد: %1")
                                  .arg(isolatePath(databasePath)),
                              {},
                              ErrorKind::Missing});
    if (!fi.isReadable())
        throw Exception(Error{kErrGeneral,
                              QStringLiteral("پايگاه اطلاعاتي قابل خواندن نيست: %1")
                                  .arg(isolatePath(databasePath)),
                              {},
                              ErrorKind::Unreadable});
    // A reused handle skips the open and the schema check below.
    if (t_kept.lend(databasePath)) {
        m_name = t_kept.name;
        m_kept = true;
        return;
    }

    // SQLite takes an empty file for a new database; here it is only a broken one.
    if (fi.size() == 0)
        throw Exception(storageError(ErrorKind::NotADatabase, databasePath));

    // Example name: the third connection opened in the process is "velmar_3".
    m_name = QStringLiteral("velmar_%1").arg(++g_connectionCounter);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(databasePath);
    // A file or folder the program may not write is opened read-only, so a write
    // fails with SQLite's read-only result, for root as well.
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs);
    // The file is opened read-only when either the file or its folder may not be written.
    if (!mayWrite(databasePath) || !mayWrite(fi.absolutePath()))
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    if (!db.open()) {
        const QString text = db.lastError().databaseText();
        // The db copy is emptied before removeDatabase so that the connection is no longer in use.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        throw Exception(mapError(text.isEmpty() ? "unable to open" : text, m_path));
    }
    registerFunctions(db);
    // Reading the schema proves the file is an SQLite database.
    QSqlQuery q(db);
    // The extended code of this first read decides between a storage fault and a file that is not
    // a database.
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        Error e =
            mapError(q.lastError().databaseText(), m_path, sqlite3_extended_errcode(handleOf(db)));
        // A busy or read-only file is usable later; anything else is not a database.
        if (!e.isStorageFault())
            e = storageError(ErrorKind::NotADatabase, m_path);
        q = QSqlQuery();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        throw Exception(e);
    }
    q = QSqlQuery();
    // When an outer Connection has the thread's handle lent, keep refuses, and this Connection
    // closes its own handle in the destructor.
    m_kept = t_kept.keep(m_name, m_path);
}

Connection::~Connection()
{
    // A kept handle goes back to the thread rather than being closed.
    if (m_kept) {
        t_kept.giveBack();
        return;
    }
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase Connection::database() const
{
    return QSqlDatabase::database(m_name, false);
}

void Connection::raise(const QString &databaseText, const QString &sql) const
{
    Q_UNUSED(sql);
    // The sql text is not used; the extended code of the handle's last call picks the kind and the
    // number.
    throw Exception(mapError(databaseText, m_path, sqlite3_extended_errcode(handleOf(database()))));
}

int Connection::exec(const QString &sql, const QVariantList &params)
{
    // The original engine's column statements, which SQLite lacks or words otherwise.
    static const QRegularExpression alterRe(
        R"(^\s*ALTER\s+TABLE\s+(\[[^\]]+\]|"[^"]+"|\w+)\s+(ALTER|ADD|DROP)\s+(?:COLUMN\s+)?(\[[^\]]+\]|"[^"]+"|\w+)\s*([A-Za-z]+\s*(?:\(\s*\d+\s*\))?)?\s*;?\s*$)",
        QRegularExpression::CaseInsensitiveOption);
    // Captures the table, the verb, the column and an optional type; for example, "ALTER TABLE
    // [Emp] ALTER COLUMN Name TEXT(50)" gives Emp, ALTER, Name and TEXT(50).
    const auto m = alterRe.match(sql);
    // Only parameterless statements are rewritten; a statement with parameters goes to SQLite as
    // written.
    if (m.hasMatch() && params.isEmpty()) {
        const QString table = bareIdent(m.captured(1));
        const QString verb = m.captured(2).toUpper();
        const QString column = bareIdent(m.captured(3));
        const QString type = m.captured(4).trimmed();
        if (verb == "ALTER")
            return alterColumn(table, column, type.isEmpty() ? 255 : widthOfType(type));
        if (verb == "ADD")
            return addColumn(table, column, type);
        return dropColumn(table, column);
    }

    refuseNul(params);
    QSqlQuery q(database());
    if (!q.prepare(sql))
        raise(q.lastError().databaseText(), sql);
    bindAll(q, params);
    if (!q.exec())
        raise(q.lastError().databaseText(), sql);
    // The driver gives -1 for statements that change no rows; it is reported as 0.
    const int n = q.numRowsAffected();
    q.finish();
    return n < 0 ? 0 : n;
}

Rows Connection::select(const QString &sql, const QVariantList &params)
{
    // Read on the SQLite handle itself, straight into the shared row store: the
    // driver's record per row costs more than the statement (a month of salary
    // rows with their joins).
    sqlite3 *h = handleOf(database());
    if (!h)
        raise(QStringLiteral("unable to open"), sql);
    sqlite3_stmt *st = nullptr;
    const char16_t *tail = nullptr;
    // The length includes the terminator, and tail points to the text after the first statement.
    int rc = sqlite3_prepare16_v2(h, sql.utf16(), int((sql.size() + 1) * sizeof(char16_t)), &st,
                                  reinterpret_cast<const void **>(&tail));
    // The statement is finalized on every path out, including the throws from raise.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> statement(st, sqlite3_finalize);
    if (rc != SQLITE_OK)
        raise(lastEngineText(h), sql);
    // Blank text or text that is only a comment compiles to no statement and gives no rows.
    if (!st)
        return {};
    // Anything but blanks after the first statement is refused.
    if (tail && !QStringView(tail).trimmed().isEmpty())
        raise(QStringLiteral("Unable to execute multiple statements at a time"), sql);
    // A mismatch between placeholders and values is refused before any binding is done.
    if (sqlite3_bind_parameter_count(st) != params.size())
        raise(QString(), sql); // the driver's parameter count mismatch
    for (int i = 0; i < params.size(); ++i)
        if (bindParameter(st, i + 1, params.at(i)) != SQLITE_OK)
            raise(lastEngineText(h), sql);
    RowsBuilder rows;
    rows.setColumns(st);
    // Each row goes straight into the builder; if a step fails, raise throws and the rows read so
    // far are discarded.
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        rows.addRow(st);
    if (rc != SQLITE_DONE)
        raise(lastEngineText(h), sql);
    return rows.take();
}

QByteArray Connection::changeStamp()
{
    sqlite3 *h = handleOf(database());
    if (!h)
        return {};
    auto pragma = [h](const char *sql) -> qint64 {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(h, sql, -1, &st, nullptr) != SQLITE_OK)
            return -1;
        const qint64 v = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
        sqlite3_finalize(st);
        return v;
    };
    // The stamp changes with any write through this handle, a commit by another connection
    // (data_version), a schema change, or a different handle or path. Callers compare two stamps.
    return QByteArray::number(quintptr(h)) + ' ' + QByteArray::number(sqlite3_total_changes64(h)) +
           ' ' + QByteArray::number(pragma("PRAGMA data_version")) + ' ' +
           QByteArray::number(pragma("PRAGMA schema_version")) + ' ' + m_path.toUtf8();
}

int StreamRow::columnCount() const
{
    return sqlite3_column_count(m_statement);
}

bool StreamRow::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

QString StreamRow::text(int column) const
{
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return QString::fromUtf8(bytes, sqlite3_column_bytes(m_statement, column));
}

QVariant StreamRow::value(int column) const
{
    if (isNull(column))
        return QVariant(QMetaType::fromType<QString>());
    return text(column);
}

QStringView StreamRow::view(int column, QString &buffer) const
{
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    const int n = sqlite3_column_bytes(m_statement, column);
    buffer.resize(n); // UTF-16 needs no more units than UTF-8 has bytes
    QChar *out = buffer.data();
    int i = 0;
    // A pure ASCII value is widened byte by byte, with no decoder.
    for (; i < n && uchar(bytes[i]) < 0x80; ++i)
        out[i] = QChar(uchar(bytes[i]));
    if (i == n)
        return QStringView(out, n);
    QStringDecoder utf8(QStringDecoder::Utf8);
    // Only the part after the first non-ASCII byte goes through the UTF-8 decoder, which writes
    // into the same buffer.
    QChar *end = utf8.appendToBuffer(out + i, QByteArrayView(bytes + i, n - i));
    return QStringView(out, end);
}

qint64 Connection::each(const QString &sql, const QVariantList &params,
                        const std::function<bool(const StreamRow &)> &row)
{
    // The engine's own statement: a driver's result would copy every value of
    // every row into variants first.
    refuseNul(params);
    sqlite3 *h = handleOf(database());
    sqlite3_stmt *stmt = nullptr;
    // The length excludes the terminator; any text after the first statement is not run.
    if (sqlite3_prepare16_v2(h, sql.utf16(), int(sql.size() * 2), &stmt, nullptr) != SQLITE_OK)
        raise(QString::fromUtf8(sqlite3_errmsg(h)), sql);
    struct Finalize
    {
        sqlite3_stmt *s;
        ~Finalize() { sqlite3_finalize(s); }
    } finalize{stmt};
    for (int i = 0; i < params.size(); ++i) {
        const QVariant &v = params.at(i);
        int rc;
        if (v.isNull()) {
            rc = sqlite3_bind_null(stmt, i + 1);
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
            rc = sqlite3_bind_int64(stmt, i + 1, v.toLongLong());
        } else {
            const QString text = v.toString();
            rc = sqlite3_bind_text16(stmt, i + 1, text.utf16(), int(text.size() * 2),
                                     SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK)
            raise(QString::fromUtf8(sqlite3_errmsg(h)), sql);
    }
    const StreamRow current(stmt);
    qint64 n = 0;
    for (;;) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            raise(QString::fromUtf8(sqlite3_errmsg(h)), sql);
        ++n;
        // A false from the callback stops the loop, and the row that stopped it is still counted
        // in n.
        if (!row(current))
            break;
    }
    return n;
}

QVariant Connection::scalar(const QString &sql, const QVariantList &params)
{
    const Rows rows = select(sql, params);
    // With no rows, or a row with no columns, an invalid QVariant is returned.
    if (rows.isEmpty() || rows.first().isEmpty())
        return {};
    return rows.first().value(0);
}

void Connection::begin()
{
    // IMMEDIATE takes the write lock at once, so a busy database fails here rather than at the
    // first write.
    exec(QStringLiteral("BEGIN IMMEDIATE"));
}
void Connection::commit()
{
    exec(QStringLiteral("COMMIT"));
}
void Connection::rollback()
{
    exec(QStringLiteral("ROLLBACK"));
}

QStringList Connection::columns(const QString &table)
{
    QStringList out;
    // The table name is passed as a parameter after brackets or quotes are stripped.
    const Rows rows =
        select(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {bareIdent(table)});
    for (const Row &r : rows)
        out << r.value(0).toString();
    return out;
}

int Connection::columnWidth(const QString &table, const QString &column)
{
    // The column name is matched case-insensitively; a missing column gives width 0.
    const QVariant t = scalar(
        QStringLiteral("SELECT type FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"),
        {bareIdent(table), bareIdent(column)});
    return widthOfType(t.toString());
}

int Connection::addColumn(const QString &table, const QString &column, const QString &type)
{
    const QStringList cols = columns(table);
    // An empty column list means the table does not exist.
    if (cols.isEmpty())
        throw Exception(mapError(QStringLiteral("no such table: %1").arg(table), m_path));
    if (cols.contains(column, Qt::CaseInsensitive))
        throw Exception(Error{kErrColumnExists,
                              QStringLiteral("فيلد %1 قبلا به جدول %2 اضافه شده است")
                                  .arg(isolateLtr(column), isolateLtr(table)),
                              column});
    int width = widthOfType(type);
    // Every added column is TEXT. With no type or a TEXT type without a width, the width is 255;
    // another type, such as INTEGER, gives unbounded TEXT.
    if (width == 0 && (type.isEmpty() || type.startsWith("TEXT", Qt::CaseInsensitive)))
        width = 255;
    QSqlQuery q(database());
    const QString sql = QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                            .arg(quoteIdent(table), columnDefinition(column, width, false));
    if (!q.exec(sql))
        raise(q.lastError().databaseText(), sql);
    return 0;
}

int Connection::dropColumn(const QString &table, const QString &column)
{
    const QStringList cols = columns(table);
    if (cols.isEmpty())
        throw Exception(mapError(QStringLiteral("no such table: %1").arg(table), m_path));
    if (!cols.contains(column, Qt::CaseInsensitive))
        throw Exception(Error{kErrColumnExists,
                              QStringLiteral("فيلد %1 در جدول %2 وجود ندارد")
                                  .arg(isolateLtr(column), isolateLtr(table)),
                              column});
    rebuildTable(table, column, -1);
    return 0;
}

int Connection::alterColumn(const QString &table, const QString &column, int width)
{
    const QStringList cols = columns(table);
    if (cols.isEmpty())
        throw Exception(mapError(QStringLiteral("no such table: %1").arg(table), m_path));
    if (!cols.contains(column, Qt::CaseInsensitive))
        throw Exception(Error{kErrNoSuchColumn,
                              QStringLiteral("فيلد %1 در جدول %2 وجود ندارد")
                                  .arg(isolateLtr(column), isolateLtr(table)),
                              column});
    rebuildTable(table, column, width);
    return 0;
}

// Rebuilds a table with one column's width changed (newWidth > 0) or the column
// dropped (newWidth < 0), in one transaction, keeping every row and index.
void Connection::rebuildTable(const QString &table, const QString &changedColumn, int newWidth)
{
    // The order by cid keeps the columns in their table order in the new definition.
    const Rows info = select(QStringLiteral("SELECT name, type, \"notnull\", pk FROM "
                                            "pragma_table_info(?) ORDER BY cid"),
                             {table});
    const Rows indexes =
        select(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND "
                              "tbl_name = ? COLLATE NOCASE AND sql IS NOT NULL"),
               {table});
    QStringList defs, kept, pk;
    QList<QPair<int, QString>> pkOrder;
    for (const Row &r : info) {
        const QString name = r.value(0).toString();
        // The changed column is matched case-insensitively.
        const bool changed =
            !changedColumn.isEmpty() && name.compare(changedColumn, Qt::CaseInsensitive) == 0;
        // A negative width means drop, so the column is left out of both the definition and the
        // copy.
        if (changed && newWidth < 0)
            continue;
        const int width = changed ? newWidth : widthOfType(r.value(1).toString());
        defs << columnDefinition(name, width, r.value(2).toInt() != 0);
        kept << quoteIdent(name);
        // pk holds a column's place in the primary key; sorting by it restores the order of a
        // composite key.
        if (r.value(3).toInt() > 0)
            pkOrder.append({r.value(3).toInt(), quoteIdent(name)});
    }
    std::sort(pkOrder.begin(), pkOrder.end());
    for (const auto &p : pkOrder)
        pk << p.second;
    if (!pk.isEmpty())
        defs << QStringLiteral("PRIMARY KEY (%1)").arg(pk.join(", "));

    // The rebuild is made as table + "__rebuild"; for example, Emp is rebuilt as "Emp__rebuild".
    const QString tmp = quoteIdent(table + "__rebuild");
    const QString keptList = kept.join(", ");
    // Inside a caller's transaction (the structure upgrade) the rebuild is a
    // savepoint of it, so that the caller's rollback undoes it as well.
    if (sqlite3_get_autocommit(handleOf(database())) == 0) {
        // A savepoint nests inside the caller's transaction, whereas BEGIN would fail there.
        exec(QStringLiteral("SAVEPOINT rebuild_table"));
        try {
            copyRebuilt(tmp, table, defs, keptList, indexes, changedColumn, newWidth);
        } catch (...) {
            try {
                exec(QStringLiteral("ROLLBACK TO rebuild_table"));
                exec(QStringLiteral("RELEASE rebuild_table"));
            } catch (...) {
            }
            // The original error is rethrown even if the rollback itself fails.
            throw;
        }
        exec(QStringLiteral("RELEASE rebuild_table"));
        return;
    }
    // Outside a transaction, the rebuild gets one of its own and is committed only after every
    // step succeeds.
    Transaction tx(*this);
    copyRebuilt(tmp, table, defs, keptList, indexes, changedColumn, newWidth);
    tx.commit();
}

void Connection::copyRebuilt(const QString &tmp, const QString &table, const QStringList &defs,
                             const QString &keptList, const Rows &indexes,
                             const QString &changedColumn, int newWidth)
{
    // The steps run in order: create the new table, copy the kept columns, drop the old table,
    // rename, then recreate the indexes that the drop removed.
    exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(tmp, defs.join(", ")));
    exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3")
             .arg(tmp, keptList, quoteIdent(table)));
    exec(QStringLiteral("DROP TABLE %1").arg(quoteIdent(table)));
    exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(tmp, quoteIdent(table)));
    for (const Row &r : indexes) {
        const QString sql = r.value(0).toString();
        // An index whose SQL contains the dropped column's name is skipped.
        if (newWidth < 0 && !changedColumn.isEmpty() &&
            sql.contains(changedColumn, Qt::CaseInsensitive))
            continue;
        exec(sql);
    }
}

namespace {

// Called between copy steps and after the check; an empty hook is skipped.
BackupHook g_backupHook;

// Pages copied per step of the backup (the hook runs between steps).
constexpr int kBackupPagesPerStep = 256;

// Writes a file's data to the disk before it is renamed into place.
bool syncToDisk(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    // fsync forces the file's data onto the disk before the rename.
    return ::fsync(f.handle()) == 0;
}

// Writes a folder's entries (a rename in it) to the disk.
void syncFolder(const QString &folder)
{
    // A folder that cannot be opened is skipped without error.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Why the database file at path does not pass SQLite's integrity check, named
// as shownPath; empty when it passes.
QString copyCheckFailure(const QString &path, const QString &shownPath)
{
    // The failure stays empty only when integrity_check opens, steps and returns "ok" as its first
    // row.
    QString failure;
    sqlite3 *db = nullptr;
    sqlite3_stmt *st = nullptr;
    // Opened read-only as a plain SQLite handle, outside the thread's kept connection.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK &&
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
        const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
        if (!t || qstrcmp(t, "ok") != 0)
            failure = QStringLiteral("بررسي نسخه ساخته شده خطا نشان داد");
    } else {
        // If the copy cannot be opened or checked, the message is worded by result code and names
        // shownPath, not the temporary name.
        failure =
            mapError(QString(), shownPath, db ? sqlite3_extended_errcode(db) : SQLITE_CANTOPEN)
                .description;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return failure;
}

} // namespace

QString backupTemporaryPath(const QString &targetPath)
{
    const QFileInfo fi(targetPath);
    // For example, "/data/pay.db" gives "/data/.pay.db.partial", a hidden name beside the target.
    return fi.path() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".partial");
}

void removeBackupLeftovers(const QString &folder, const QString &namePattern)
{
    // namePattern is used as a wildcard: "*.bak" removes ".*.bak.partial" and its journal.
    const QString partial = QFileInfo(backupTemporaryPath(folder + '/' + namePattern)).fileName();
    const QDir dir(folder);
    for (const QString &name : dir.entryList({partial, partial + QStringLiteral("-journal")},
                                             QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(dir.filePath(name));
}

void setBackupHook(BackupHook hook)
{
    g_backupHook = std::move(hook);
}

void backupDatabase(const QString &sourcePath, const QString &targetPath)
{
    // Opening the source throws when it is missing or not a database, before anything is written.
    Connection src(sourcePath);
    // Written and checked under a temporary name beside the target, renamed only
    // when whole: a run stopped on the way leaves no file under the target's name.
    const QString partial = backupTemporaryPath(targetPath);
    // A leftover partial copy and journal from an earlier run are removed first.
    QFile::remove(partial);
    QFile::remove(partial + QStringLiteral("-journal"));
    sqlite3 *from = handleOf(src.database());
    // The reason is worded by the engine's result code, never by its English text;
    // a copy that cannot be made in a read-only folder says so.
    const QFileInfo folder(folderOf(targetPath));
    // A folder that exists but may not be written is refused before any open, even for root.
    const bool readOnlyFolder = folder.isDir() && !mayWrite(folder.filePath());
    QString failure;
    ErrorKind kind = ErrorKind::Other;
    auto fail = [&](int code) {
        Error e = mapError(QString(), targetPath, code);
        // A failure to open in a read-only folder is reported as a read-only folder rather than as
        // a file that could not be opened.
        if ((code & 0xff) == SQLITE_CANTOPEN && readOnlyFolder)
            e = storageError(ErrorKind::ReadOnlyFolder, targetPath);
        failure = e.description;
        kind = e.kind;
    };
    // Not even root writes a copy into a folder without a write bit.
    sqlite3 *to = nullptr;
    // rc starts as SQLITE_CANTOPEN, so a read-only folder takes the open-failure branch without
    // trying to open.
    int rc = SQLITE_CANTOPEN;
    if (!readOnlyFolder)
        rc = sqlite3_open_v2(partial.toUtf8().constData(), &to,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        // A temporary file that is thrown away on failure needs no journal; the
        // whole file is synced before the rename.
        sqlite3_exec(to, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF", nullptr, nullptr,
                     nullptr);
        sqlite3_backup *b = sqlite3_backup_init(to, "main", from, "main");
        if (b) {
            // Copies 256 pages per step and calls the hook after each step that leaves pages to
            // copy; a finished copy ends with SQLITE_DONE.
            while ((rc = sqlite3_backup_step(b, kBackupPagesPerStep)) == SQLITE_OK) {
                if (g_backupHook)
                    g_backupHook(BackupStage::Copying, partial);
            }
            sqlite3_backup_finish(b);
            if (rc != SQLITE_DONE)
                fail(sqlite3_extended_errcode(to) != SQLITE_OK ? sqlite3_extended_errcode(to) : rc);
        } else {
            fail(sqlite3_extended_errcode(to));
        }
    } else {
        fail(to ? sqlite3_extended_errcode(to) : SQLITE_CANTOPEN);
    }
    // A failure to close counts only if nothing failed before it; closing a null handle does
    // nothing.
    if (sqlite3_close(to) != SQLITE_OK && failure.isEmpty())
        fail(SQLITE_IOERR);
    // The copy is read whole from the file before it may take the target's name.
    if (failure.isEmpty())
        failure = copyCheckFailure(partial, targetPath);
    // Each step runs only when every step before it left failure empty.
    if (failure.isEmpty()) {
        if (g_backupHook)
            g_backupHook(BackupStage::Checked, partial);
        // The data is synced before the rename so the target name never points at unwritten pages.
        // A full disk (ENOSPC) is worded as disk full, and anything else as a read or write error.
        if (!syncToDisk(partial) || ::rename(QFile::encodeName(partial).constData(),
                                             QFile::encodeName(targetPath).constData()) != 0)
            fail(errno == ENOSPC ? SQLITE_FULL : SQLITE_IOERR);
        else
            syncFolder(QFileInfo(targetPath).absolutePath());
    }
    if (!failure.isEmpty()) {
        // On any failure, the partial copy and its journal are removed so no half-made file
        // remains.
        QFile::remove(partial);
        QFile::remove(partial + QStringLiteral("-journal"));
        // Thrown as kErrFile, with a message naming the target and the reason, and the kind of the
        // last failure.
        throw Exception(Error{
            kErrFile,
            QStringLiteral("نسخه پشتيبان %1 ساخته نشد: %2").arg(isolatePath(targetPath), failure),
            {},
            kind});
    }
}

} // namespace platform
