/*
 * Exercises the account store: the text rule for user names and passwords, lookup by name and
 * password, and the guarded insert, update, delete and password-change calls. Most database tests
 * open a TestEnv and then reduce the table to one known account with onlyAccount, so account
 * counts and supervisor checks start from a single row. Each write call is judged by its UserWrite
 * result and then by reading the table again. storedPassword reads the raw column directly, which
 * shows whether a hash or the typed text was kept. Refusals that come from the database itself,
 * such as a duplicate key or an overlong value, arrive as platform::Exception rather than as a
 * UserWrite value.
 */
#include "Db.h"
#include "Password.h"
#include "State.h"
#include "TestSupport.h"
#include "UserRecord.h"

#include <QTest>

using namespace core;

using platform::Connection;

class tst_userrecord : public QObject
{
    Q_OBJECT

private:
    // One account of our own in place of the supplied one.
    static void onlyAccount(const QString &user, const QString &password, const QString &level)
    {
        Connection c(gConnStr);
        // Deleting every row first makes the inserted account the only one, which the last-account
        // and last-supervisor checks below depend on.
        c.exec("DELETE FROM User_Defination");
        // A refusal here marks the test as failed, but QCOMPARE returns only from this helper, so
        // the calling test keeps running.
        QCOMPARE(
            InsertUser({user, QStringLiteral("علي"), QStringLiteral("رضايي"), level}, password),
            UserWrite::Done);
    }
    // Reads the password column as stored, without going through FindUserAccount, so a test can
    // tell a hash from plain text. The user name is passed as a bound value.
    static QString storedPassword(const QString &user)
    {
        Connection c(gConnStr);
        return c.scalar("SELECT Passwordd FROM User_Defination WHERE UserNamee = ?", {user})
            .toString();
    }

private slots:
    // Each row gives a raw text, whether IsValidAccountText accepts it as is, and what
    // FilterAccountText makes of it. Together the rows pin down the rule: only upper-case Latin
    // letters and digits, at most ten characters. Filtering upper-cases lower-case letters, drops
    // blanks, dots, quotes and Persian letters, and turns Persian and Arabic-Indic digits into
    // ASCII digits. Filtering does not shorten the text: the eleven-letter row comes out with all
    // eleven letters and is still invalid.
    void accountText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("filtered");
        QTest::addRow("upper") << "ADMIN" << true << "ADMIN";
        QTest::addRow("lower") << "admin" << false << "ADMIN";
        QTest::addRow("digits") << "A1B2" << true << "A1B2";
        QTest::addRow("ten") << "ABCDEFGHIJ" << true << "ABCDEFGHIJ";
        QTest::addRow("eleven") << "ABCDEFGHIJK" << false << "ABCDEFGHIJK";
        QTest::addRow("empty") << "" << false << "";
        QTest::addRow("blank, dot, quote") << "a b.c'd" << false << "ABCD";
        QTest::addRow("persian letters") << QStringLiteral("آبپ") << false << "";
        QTest::addRow("persian digits") << QStringLiteral("۱۲۳") << false << "123";
        QTest::addRow("arabic-indic digits") << QStringLiteral("٤٥") << false << "45";
    }
    void accountText()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, filtered);
        QCOMPARE(IsValidAccountText(text), valid);
        // The filtered text is not required to be valid itself, as the eleven-letter row shows.
        QCOMPARE(FilterAccountText(text), filtered);
    }

    // Lowercase 'sara' finds the account stored as 'SARA', and the name comes back as stored. Both
    // the wrong password and the unknown name give an empty result, not an exception.
    void lookupIgnoresUserNameCase()
    {
        TestEnv env;
        onlyAccount("SARA", "PASS1", "0");
        for (const QString &name : {QStringLiteral("SARA"), QStringLiteral("sara")}) {
            const auto a = FindUserAccount(name, "PASS1");
            QVERIFY(a);
            QCOMPARE(a->userName, QStringLiteral("SARA"));
            // Name and family are kept as separate fields and are joined here only for a single
            // comparison.
            QCOMPARE(a->name + ' ' + a->family, QStringLiteral("علي رضايي"));
            QCOMPARE(a->accessLevel, QStringLiteral("0"));
        }
        QVERIFY(!FindUserAccount("SARA", "PASS2"));
        QVERIFY(!FindUserAccount("NOONE", "PASS1"));
        // The account was written through InsertUser, so its column holds a hash and not the typed
        // password.
        QVERIFY(platform::isPasswordHash(storedPassword("SARA")));
    }

    // A row written straight into the table keeps its password as plain lower-case text. The first
    // lookup with the upper-case form is accepted and replaces the column with a hash of the typed
    // text. From then on the hash alone decides.
    void plainPasswordAcceptedOnceAndRehashed()
    {
        TestEnv env;
        {
            Connection c(gConnStr);
            // The values are given by position: user name, password, name, family and level. This
            // skips InsertUser, so no hash is made.
            c.exec("INSERT INTO User_Defination VALUES ('OLD', 'secret', 'a', 'b', '1')");
        }
        const auto a = FindUserAccount("OLD", "SECRET");
        QVERIFY(a);
        QCOMPARE(a->accessLevel, QStringLiteral("1"));
        const QString stored = storedPassword("OLD");
        QVERIFY(platform::isPasswordHash(stored));
        // This shows the new hash was made from the typed upper-case text, not from the lower-case
        // text that was stored.
        QVERIFY(platform::verifyPassword(stored, "SECRET"));
        // The second lookup now has to succeed through the hash, and a different password must
        // fail.
        QVERIFY(FindUserAccount("OLD", "SECRET"));
        QVERIFY(!FindUserAccount("OLD", "OTHER"));
    }

    void insertStoresAHash()
    {
        TestEnv env;
        onlyAccount("ADMIN2", "X1", "1");
        // Inserting while another account exists is allowed for a level-0 user.
        QCOMPARE(InsertUser({"NEW", "n", "f", "0"}, "PW"), UserWrite::Done);
        QVERIFY(storedPassword("NEW") != "PW");
        QVERIFY(FindUserAccount("NEW", "PW"));
        // Texts the login could never type are refused, nothing stored.
        QCOMPARE(InsertUser({"new two", "n", "f", "0"}, "PW"), UserWrite::BadText);
        // An eleven-letter password fails the ten-character limit, so passwords follow the same
        // text rule as user names.
        QCOMPARE(InsertUser({"NEW2", "n", "f", "0"}, "ABCDEFGHIJK"), UserWrite::BadText);
        // Two rows remain: the one from onlyAccount and NEW. Neither refused insert wrote
        // anything.
        QCOMPARE(UserCount(), 2);
        // The same user name again.
        try {
            // A duplicate name is not reported as a UserWrite value. The database refusal comes
            // out as an exception with kErrDuplicateKey.
            InsertUser({"NEW", "n", "f", "0"}, "PW2");
            QFAIL("duplicate accepted");
        } catch (const platform::Exception &e) {
            QCOMPARE(e.number(), platform::kErrDuplicateKey);
        }
        // A name longer than its column.
        try {
            // Sixteen copies of one Arabic-script letter go into the name field. No text check
            // stops it first, so the column's length limit raises kErrValueTooLong.
            InsertUser({"LONG", QString(16, QChar(0x0628)), "f", "0"}, "PW");
            QFAIL("too long accepted");
        } catch (const platform::Exception &e) {
            QCOMPARE(e.number(), platform::kErrValueTooLong);
        }
        // Neither thrown insert left a row behind.
        QCOMPARE(UserCount(), 2);
    }

    void updateNeedsTheRightPassword()
    {
        TestEnv env;
        onlyAccount("SARA", "PASS1", "0");
        // With a wrong current password the update reports NotChanged and does not throw. The row
        // keeps its old values.
        QCOMPARE(UpdateUser({"SARA", "x", "y", "1"}, "WRONG"), UserWrite::NotChanged);
        QCOMPARE(UpdateUser({"SARA", "x", "y", "1"}, "PASS1"), UserWrite::Done);
        // The old password still finds the account, so updating the other fields leaves the stored
        // password as it was.
        const auto a = FindUserAccount("SARA", "PASS1");
        QCOMPARE(a->name, QStringLiteral("x"));
        QCOMPARE(a->family, QStringLiteral("y"));
        QCOMPARE(a->accessLevel, QStringLiteral("1"));
    }

    // The only supervisor cannot be made a user: someone keeps the accounts.
    void updateKeepsTheLastSupervisor()
    {
        TestEnv env;
        onlyAccount("SARA", "PASS1", "1");
        // Lowering the only level-1 account to level 0 is refused as a whole. The next two checks
        // show that the name change was not applied either.
        QCOMPARE(UpdateUser({"SARA", "x", "y", "0"}, "PASS1"), UserWrite::LastSupervisor);
        QCOMPARE(FindUserAccount("SARA", "PASS1")->accessLevel, QStringLiteral("1"));
        QCOMPARE(FindUserAccount("SARA", "PASS1")->name, QStringLiteral("علي"));
        // Keeping level 1 while changing the names is allowed.
        QCOMPARE(UpdateUser({"SARA", "x", "y", "1"}, "PASS1"), UserWrite::Done);
        // A second supervisor lifts the block on the first account. After that, ALI is the only
        // supervisor and is blocked in turn.
        QCOMPARE(InsertUser({"ALI", "a", "b", "1"}, "PASS3"), UserWrite::Done);
        QCOMPARE(UpdateUser({"SARA", "x", "y", "0"}, "PASS1"), UserWrite::Done);
        QCOMPARE(FindUserAccount("SARA", "PASS1")->accessLevel, QStringLiteral("0"));
        QCOMPARE(UpdateUser({"ALI", "a", "b", "0"}, "PASS3"), UserWrite::LastSupervisor);
    }

    void deleteKeepsTheLastAccount()
    {
        TestEnv env;
        onlyAccount("SARA", "PASS1", "0");
        // With only one account, deleting it is refused as LastAccount even when the password is
        // correct.
        QCOMPARE(DeleteUser("SARA", "PASS1"), UserWrite::LastAccount);
        QCOMPARE(UserCount(), 1);
        QCOMPARE(InsertUser({"REZA", "r", "z", "0"}, "PASS2"), UserWrite::Done);
        // Once two accounts exist, a wrong password gives NotChanged and nothing is removed.
        QCOMPARE(DeleteUser("SARA", "WRONG"), UserWrite::NotChanged);
        QCOMPARE(UserCount(), 2);
        // The user name for delete ignores case in the same way the lookup does.
        QCOMPARE(DeleteUser("sara", "PASS1"), UserWrite::Done);
        QCOMPARE(UserCount(), 1);
        QCOMPARE(DeleteUser("REZA", "PASS2"), UserWrite::LastAccount);
    }

    // The only supervisor stays too, so someone can still keep the accounts.
    void deleteKeepsTheLastSupervisor()
    {
        TestEnv env;
        onlyAccount("SARA", "PASS1", "1");
        QCOMPARE(InsertUser({"REZA", "r", "z", "0"}, "PASS2"), UserWrite::Done);
        // This account is not the last one, but it is the only level-1 account, so LastSupervisor
        // applies instead.
        QCOMPARE(DeleteUser("SARA", "PASS1"), UserWrite::LastSupervisor);
        QCOMPARE(UserCount(), 2);
        QCOMPARE(InsertUser({"ALI", "a", "b", "1"}, "PASS3"), UserWrite::Done);
        QCOMPARE(DeleteUser("SARA", "PASS1"), UserWrite::Done);
        QCOMPARE(DeleteUser("ALI", "PASS3"), UserWrite::LastSupervisor);
        // REZA is level 0, so deleting it succeeds and leaves ALI as the one remaining account.
        QCOMPARE(DeleteUser("REZA", "PASS2"), UserWrite::Done);
        QCOMPARE(UserCount(), 1);
    }

    void passwordChange()
    {
        TestEnv env;
        onlyAccount("SARA", "PASS1", "0");
        // The current password is checked, and a wrong one gives NotChanged even though the new
        // password is valid.
        QCOMPARE(ChangeUserPassword("SARA", "WRONG", "NEW1"), UserWrite::NotChanged);
        // Fifteen letters are over the ten-character limit, and the blank in the next case breaks
        // the letter-and-digit rule. Both are refused as BadText.
        QCOMPARE(ChangeUserPassword("SARA", "PASS1", "ABCDEFGHIJKLMNO"), UserWrite::BadText);
        QCOMPARE(ChangeUserPassword("SARA", "PASS1", "new 1"), UserWrite::BadText);
        // Neither refusal touched the stored password.
        QVERIFY(FindUserAccount("SARA", "PASS1"));
        QCOMPARE(ChangeUserPassword("SARA", "PASS1", "NEW1"), UserWrite::Done);
        QVERIFY(FindUserAccount("SARA", "NEW1"));
        QVERIFY(!FindUserAccount("SARA", "PASS1"));
    }
};

QTEST_MAIN(tst_userrecord)
#include "tst_userrecord.moc"
