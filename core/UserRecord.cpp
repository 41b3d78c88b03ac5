/*
 * Reads and writes the login accounts in User_Defination. matchAccount is the shared first step:
 * it finds the first row of the user name whose hash, or older plain text, fits the password, and
 * returns that row's fields with the Passwordd value the row now holds. Every write then touches
 * only a row whose user name and Passwordd still equal that value, and counts as done only when
 * exactly one row changed. UpdateUser and DeleteUser run the match, their counts and the write
 * inside one transaction.
 */
#include "UserRecord.h"

#include "Db.h"
#include "Password.h"
#include "State.h"

#include <QRegularExpression>

namespace core {

using platform::Connection;

namespace {

// One matched row: the account fields to return, plus the stored value that guards every later
// update or delete of that row.
struct Match
{
    UserAccount account;
    QString stored; // the Passwordd value as it stands, the guard of a later write
};

// The first row of the user name whose password matches. An older row holding
// the password in plain text (compared without regard to case, as the old engine
// did) matches too and is rehashed on the spot.
std::optional<Match> matchAccount(Connection &c, const QString &userName, const QString &password)
{
    // A blank user name or an empty password matches nothing, and no query runs.
    if (userName.trimmed().isEmpty() || password.isEmpty())
        return std::nullopt;
    // Among rows that share a user name, ORDER BY rowid tries the earliest inserted row first.
    const auto rows = c.select(QStringLiteral("SELECT UserNamee, Passwordd, Name, Family, "
                                              "Access_Level FROM User_Defination "
                                              "WHERE UserNamee = ? ORDER BY rowid"),
                               {userName.trimmed()});
    for (const auto &r : rows) {
        const QString stored = r.value("Passwordd").toString();
        bool ok = false;
        bool plain = false;
        if (platform::isPasswordHash(stored)) {
            ok = platform::verifyPassword(stored, password);
        } else {
            plain = true;
            // A blank stored plain password never matches. Otherwise, "abc" typed against a stored
            // "ABC " matches after trimming.
            ok = !stored.trimmed().isEmpty() &&
                 stored.trimmed().compare(password.trimmed(), Qt::CaseInsensitive) == 0;
        }
        if (!ok)
            continue;
        Match m;
        m.account.userName = r.value("UserNamee").toString();
        m.account.name = r.value("Name").toString();
        m.account.family = r.value("Family").toString();
        m.account.accessLevel = r.value("Access_Level").toString().trimmed();
        m.stored = stored;
        if (plain) {
            // The new hash is taken of the trimmed, upper-cased password, and FilterAccountText
            // also upper-cases typed letters.
            const QString hash = platform::hashPassword(password.trimmed().toUpper());
            try {
                // The guard on the old value changes only a row that still holds it. m.stored
                // takes the new hash only when exactly one row changed, so the later guarded
                // writes still find the row.
                if (c.exec(QStringLiteral("UPDATE User_Defination SET Passwordd = ? "
                                          "WHERE UserNamee = ? AND Passwordd = ?"),
                           {hash, m.account.userName, stored}) == 1)
                    m.stored = hash;
            } catch (const platform::Exception &) {
                // A read-only file: the account still logs in; the rehash waits.
            }
        }
        return m;
    }
    return std::nullopt;
}

} // namespace

bool IsValidAccountText(const QString &text)
{
    // Example: "AB12" passes, while "ab12", the empty text and any eleven characters fail.
    static const QRegularExpression re(QStringLiteral("^[A-Z0-9]{1,10}$"));
    return re.match(text).hasMatch();
}

QString FilterAccountText(const QString &text)
{
    QString out;
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        // Example: "ab-۳" becomes "AB3". The letters are upper-cased, the hyphen is dropped and
        // U+06F3 moves down to '3'.
        if (u >= 'a' && u <= 'z')
            out += QChar(u - 'a' + 'A');
        else if ((u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9'))
            out += ch;
        else if ((u >= 0x06F0 && u <= 0x06F9) || (u >= 0x0660 && u <= 0x0669))
            out += QChar(u - (u >= 0x06F0 ? 0x06F0 : 0x0660) + '0');
    }
    return out;
}

std::optional<UserAccount> FindUserAccount(const QString &userName, const QString &password)
{
    Connection c(gConnStr);
    const auto m = matchAccount(c, userName, password);
    if (!m)
        return std::nullopt;
    return m->account;
}

UserWrite InsertUser(const UserAccount &account, const QString &password)
{
    const QString user = account.userName.trimmed();
    const QString pw = password.trimmed();
    // Both are checked after trimming, and the trimmed password is what gets hashed.
    if (!IsValidAccountText(user) || !IsValidAccountText(pw))
        return UserWrite::BadText;
    Connection c(gConnStr);
    // Any access level other than "1" is stored as "0".
    const int n = c.exec(
        QStringLiteral("INSERT INTO User_Defination (UserNamee, Passwordd, Name, "
                       "Family, Access_Level) VALUES (?, ?, ?, ?, ?)"),
        {user, platform::hashPassword(pw), account.name.trimmed(), account.family.trimmed(),
         account.accessLevel == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0")});
    return n == 1 ? UserWrite::Done : UserWrite::NotChanged;
}

UserWrite UpdateUser(const UserAccount &account, const QString &password)
{
    Connection c(gConnStr);
    platform::Transaction tx(c);
    // The count and the update stand together, so one supervisor always stays.
    const auto m = matchAccount(c, account.userName, password);
    if (!m)
        return UserWrite::NotChanged;
    const bool supervisor = account.accessLevel == QLatin1String("1");
    // Demoting a supervisor while at most one supervisor row exists is refused. A sole supervisor
    // asking for level "0" gets LastSupervisor, and the row keeps its level.
    if (!supervisor && m->account.accessLevel == QLatin1String("1") &&
        c.scalar(QStringLiteral("SELECT count(*) FROM User_Defination "
                                "WHERE trim(Access_Level) = '1'"))
                .toInt() <= 1) {
        tx.commit(); // a plain password the match rehashed stays rehashed
        return UserWrite::LastSupervisor;
    }
    // The update is keyed on the matched row's stored value, so a row whose password changed after
    // the match is left alone.
    const int n = c.exec(QStringLiteral("UPDATE User_Defination SET Name = ?, Family = ?, "
                                        "Access_Level = ? WHERE UserNamee = ? AND Passwordd = ?"),
                         {account.name.trimmed(), account.family.trimmed(),
                          supervisor ? QStringLiteral("1") : QStringLiteral("0"),
                          m->account.userName, m->stored});
    if (n != 1)
        return UserWrite::NotChanged; // more than one row: roll back
    tx.commit();
    return UserWrite::Done;
}

UserWrite DeleteUser(const QString &userName, const QString &password)
{
    Connection c(gConnStr);
    platform::Transaction tx(c);
    // The count and the delete stand together, so the last account always stays.
    const auto m = matchAccount(c, userName, password);
    UserWrite result = UserWrite::NotChanged;
    if (m) {
        // Every row is counted first, so a sole account gets LastAccount even when it is also the
        // only supervisor.
        if (c.scalar(QStringLiteral("SELECT count(*) FROM User_Defination")).toInt() <= 1)
            result = UserWrite::LastAccount;
        else if (m->account.accessLevel == QLatin1String("1") &&
                 c.scalar(QStringLiteral("SELECT count(*) FROM User_Defination "
                                         "WHERE trim(Access_Level) = '1'"))
                         .toInt() <= 1)
            result = UserWrite::LastSupervisor;
        else if (c.exec(QStringLiteral("DELETE FROM User_Defination "
                                       "WHERE UserNamee = ? AND Passwordd = ?"),
                        {m->account.userName, m->stored}) == 1)
            result = UserWrite::Done;
    }
    // Only a matched row whose delete changed other than one row skips the commit. LastAccount,
    // LastSupervisor, a finished delete and no match all commit, which keeps any rehash.
    if (result == UserWrite::NotChanged && m)
        return result; // more than one row: roll back
    tx.commit();
    return result;
}

UserWrite ChangeUserPassword(const QString &userName, const QString &currentPassword,
                             const QString &newPassword)
{
    const QString pw = newPassword.trimmed();
    // Only the new password is checked here, before any database work. The current one goes
    // straight to the match, so an older plain password can still be replaced.
    if (!IsValidAccountText(pw))
        return UserWrite::BadText;
    Connection c(gConnStr);
    const auto m = matchAccount(c, userName, currentPassword);
    if (!m)
        return UserWrite::NotChanged;
    const int n = c.exec(QStringLiteral("UPDATE User_Defination SET Passwordd = ? "
                                        "WHERE UserNamee = ? AND Passwordd = ?"),
                         {platform::hashPassword(pw), m->account.userName, m->stored});
    return n == 1 ? UserWrite::Done : UserWrite::NotChanged;
}

int UserCount()
{
    Connection c(gConnStr);
    // Every row counts, duplicate user names included.
    return c.scalar(QStringLiteral("SELECT count(*) FROM User_Defination")).toInt();
}

} // namespace core
