#pragma once

#include <QList>
#include <QString>

namespace payer {

// Branch installations: for branch n a folder "n" in the program's folder with a
// copy of the program and of the database (its payer, employee, salary row and
// summary tables emptied, the coding lists and accounts kept) and a desktop
// entry named after the branch. A branch is made whole or not at all: an existing
// folder or desktop entry is never touched (an entry that already starts the
// branch's program is kept for it; any other refuses the branch), and a branch
// whose copy fails leaves nothing behind.
namespace branches {

// Where the branches come from and go to.
struct Paths
{
    QString appFolder;   // branch folders are made in it
    QString programFile; // the running program
    QString database;    // the database the program works on
};
// The running program's own paths.
Paths CurrentPaths();

// Highest branch number (the 16-bit count of the original).
inline constexpr int kMaxBranch = 32767;

QString BranchFolder(const Paths &paths, int number);
// Name of the desktop entry of branch n.
QString ShortcutName(int number);
// The desktop entry's file.
QString ShortcutFile(int number);

enum class Outcome {
    Created,
    Existed, // its folder (or a file of that name) was there: left untouched
    Failed,  // nothing was made; error says why
};
struct BranchResult
{
    int number = 0;
    Outcome outcome = Outcome::Failed;
    QString error;
    bool reported = false; // the error was shown already (a failed file copy)
};

// Makes branch n.
BranchResult MakeBranch(const Paths &paths, int number);

// Empties the record tables of the database in the branch folder, then compacts
// the file so no deleted row stays readable in it. Throws platform::Exception.
void EmptyBranchDatabase(const QString &folder);

// The branch count setting (total branches, head office counted; 1 when never set).
int StoredBranchCount();
void StoreBranchCount(int count);

// The count to store after a run that asked for branches up to total: total when
// no branch failed, else the number before the first failure, never below the
// count shown before the run (the missing branches are tried again next time).
int CountAfterRun(int previousCount, int total, const QList<BranchResult> &results);

// The closing message naming the branches created (one line per run of
// consecutive numbers); empty when none was created.
QString CreatedMessage(const QList<int> &created);

} // namespace branches

} // namespace payer
