#pragma once

#include <QString>
#include <optional>

namespace core {

// The users table User_Defination: statements of the login and the user accounts
// window. Passwords are stored as salted hashes; a row of an older database that
// still holds a plain password is accepted once and rehashed.

struct UserAccount
{
    QString userName; // as stored
    QString name;
    QString family;
    QString accessLevel; // "1" supervisor, "0" user
};

// User names and passwords are 1 to 10 of A-Z and 0-9, so every account can log in.
bool IsValidAccountText(const QString &text);
// Upper-cases Latin letters, turns Persian and Arabic-Indic digits into ASCII
// digits and drops every other character.
QString FilterAccountText(const QString &text);

// The account whose user name (letter case ignored) and password match, the first
// of several; none when no row matches. Throws platform::Exception on a database error.
std::optional<UserAccount> FindUserAccount(const QString &userName, const QString &password);

enum class UserWrite {
    Done,           // exactly one row changed
    NotChanged,     // no row (or more than one) changed: reported as a failure
    BadText,        // user name or password not 1-10 of A-Z0-9
    LastAccount,    // the only account cannot be deleted
    LastSupervisor, // nor the only supervisor: no one could keep the accounts then
};

// Inserts a new account; the password is stored hashed. Throws on a database
// error (a user name that exists already: kErrDuplicateKey).
UserWrite InsertUser(const UserAccount &account, const QString &password);
// Updates name, family name and level of the account matching user name and
// password; the only supervisor keeps the supervisor level.
UserWrite UpdateUser(const UserAccount &account, const QString &password);
// Deletes the account matching user name and password, unless it is the last one
// or the last supervisor.
UserWrite DeleteUser(const QString &userName, const QString &password);
// Replaces the password of the account matching user name and current password.
UserWrite ChangeUserPassword(const QString &userName, const QString &currentPassword,
                             const QString &newPassword);

int UserCount();

} // namespace core
