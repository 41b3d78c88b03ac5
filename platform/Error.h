#pragma once

#include <QString>
#include <exception>
#include <string>

namespace platform {

// Error numbers the callers test for, as the original engine reported them
// (shown as signed decimals).
inline constexpr qint64 kErrNoSuchColumn = -2147217904;     // &H80040E10
inline constexpr qint64 kErrColumnExists = -2147217887;     // &H80040E21 (ADD existing, DROP missing)
inline constexpr qint64 kErrDuplicateKey = -2147467259;     // &H80004005
inline constexpr qint64 kErrValueTooLong = -2147217833;     // &H80040E57
inline constexpr qint64 kErrNoSuchTable = -2147217865;      // &H80040E37
inline constexpr qint64 kErrSyntax = -2147217900;           // &H80040E14
inline constexpr qint64 kErrGeneral = -2147467259;          // &H80004005
inline constexpr qint64 kErrFile = 75;                      // path/file access error

// What the engine's own result says went wrong, apart from the number: the
// duplicate key shares its number with every other general failure.
enum class ErrorKind {
    Other,
    DuplicateKey,   // a primary key or unique index refused the row
    Busy,           // another program holds a lock on the file
    ReadOnlyFile,   // the file can't be written
    ReadOnlyFolder, // its folder can't be written, so no journal can be made
    DiskFull,
    NotADatabase, // empty, foreign or damaged file
    BadText,      // a text value holding a NUL character
    Missing,      // no database file at the path
    Unreadable,   // the file may not be read
};

struct Error
{
    qint64 number = 0;
    QString description;
    QString column; // the column a width or key error concerns, when known
    ErrorKind kind = ErrorKind::Other;

    bool isDuplicateKey() const { return kind == ErrorKind::DuplicateKey; }
    // A fault of the file or its place rather than of the values: the
    // description says what it is and names the path.
    bool isStorageFault() const
    {
        return kind == ErrorKind::Busy || kind == ErrorKind::ReadOnlyFile ||
               kind == ErrorKind::ReadOnlyFolder || kind == ErrorKind::DiskFull ||
               kind == ErrorKind::NotADatabase || kind == ErrorKind::Missing ||
               kind == ErrorKind::Unreadable;
    }
};

// Thrown by the platform layers; a routine's single error handler catches it and
// shows one of the message boxes.
class Exception : public std::exception
{
public:
    explicit Exception(Error e) : m_error(std::move(e)), m_what(m_error.description.toStdString())
    {
    }
    Exception(qint64 number, const QString &description) : Exception(Error{number, description, {}})
    {
    }
    const Error &error() const { return m_error; }
    qint64 number() const { return m_error.number; }
    bool isDuplicateKey() const { return m_error.isDuplicateKey(); }
    const QString &description() const { return m_error.description; }
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    Error m_error;
    std::string m_what;
};

} // namespace platform
