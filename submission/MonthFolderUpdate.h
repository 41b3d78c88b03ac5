#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace submission {

// The submission files of a month folder (ERSAL/<yyyymm>), replaced together or
// not at all. The new files are written into a temporary folder beside the
// month folder (ERSAL/.<yyyymm>.partial) that also holds the month folder's
// other entries (hard links, or copies where a link cannot be made); commit()
// puts it in the month folder's place in one step (renameat2 with
// RENAME_EXCHANGE) and removes the old one. Until then the month folder stays
// as it was, so a run killed on the way leaves its files all old or all new.
// Where the file system cannot exchange two folders the month folder is moved
// aside (ERSAL/.<yyyymm>.old) and the new one renamed into its place: a kill
// between the two leaves no month folder, and the next run puts the old one
// back. What a killed run left (the temporary folder, a folder moved aside, a
// file's temporary copy in the month folder) is cleared by the next begin().
// A month folder that is a symbolic link to a folder is replaced where the link
// leads. An update that was not committed is removed when the object goes.
class MonthFolderUpdate
{
public:
    // files: the prefixes of the files this update writes ("WK", "WH"). The
    // year and month are four and two ASCII digits (isValidYearMonth).
    MonthFolderUpdate(const QString &appFolder, const QString &taxYear, const QString &taxMonth,
                      const QStringList &files);
    ~MonthFolderUpdate();
    MonthFolderUpdate(const MonthFolderUpdate &) = delete;
    MonthFolderUpdate &operator=(const MonthFolderUpdate &) = delete;

    // Makes ERSAL when missing, clears what a killed run left and makes the
    // temporary folder. Runs once; later calls give the first one's answer.
    // False with errorString() (Persian, naming the path) when the month folder
    // cannot be replaced: a file in its place, read-only, or ERSAL unusable.
    bool begin();

    // Where the file of a prefix is written until commit(), and its place in
    // the month folder.
    QString stagedPath(const QString &prefix) const;
    QString targetPath(const QString &prefix) const;
    // Why the file in the month folder may not be replaced (a folder in its
    // place, a read-only file), naming it; empty when it may.
    QString targetProblem(const QString &prefix) const;
    // The file of a prefix is whole at stagedPath(); it takes the permissions of
    // the file it replaces.
    void staged(const QString &prefix);
    bool isStaged(const QString &prefix) const;

    // Puts the temporary folder in the month folder's place. False with
    // errorString() when it could not; the month folder is then as it was.
    bool commit();
    bool committed() const { return m_committed; }
    // commit() was called, whatever its answer.
    bool commitTried() const { return m_commitTried; }
    // Removes the temporary folder; the month folder stays as it was.
    void discard();

    QString errorString() const { return m_error; }

private:
    QString m_ersal; // the folder that holds the month folder
    QString m_month;
    QString m_staging;
    QString m_aside;
    QString m_yearMonth;
    QStringList m_files;
    QStringList m_staged;
    QString m_error;
    bool m_begun = false;
    bool m_commitTried = false;
    bool m_committed = false;
};

// ---- Test hooks. ----

// The steps a test can stop a run at, as a kill would.
enum class MonthUpdateStep {
    Staged,     // a file is whole in the temporary folder (its prefix given)
    MovedAside, // no exchange: the month folder moved aside, the new one not yet in place
    Swapped,    // the new folder is in place, the old one not yet removed
};
using MonthUpdateHook = std::function<void(MonthUpdateStep, const QString &prefix)>;
void setMonthUpdateHook(MonthUpdateHook hook);
// Makes commit() act as on a file system that cannot exchange two folders.
void setFolderExchangeAvailable(bool available);

} // namespace submission
