#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace payer {

// Branch installations: for branch n a folder "n" in the program's folder with a
// copy of the program and of the database (its payer, employee, salary row and
// summary tables emptied, the coding lists and accounts kept) and a desktop
// entry named after the branch. A branch is made whole or not at all: it is
// built in a temporary folder ".n.partial" and renamed to "n" only when whole,
// so a folder "n" never holds half a branch or a database still holding the
// head office's records, however the run ends. The desktop entry is written
// after the rename. An existing folder or desktop entry is never touched (an
// entry that already starts the branch's program is kept for it; any other
// refuses the branch), and a branch whose step fails leaves nothing behind.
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
// The temporary folder branch n is built in, beside its final folder.
QString PartialFolder(const Paths &paths, int number);
// Name of the desktop entry of branch n.
QString ShortcutName(int number);
// The desktop entry's file.
QString ShortcutFile(int number);

enum class Outcome {
    Created,
    Existed, // its folder (or a file of that name) was there: left untouched
    Failed,  // nothing was made; error says why
    Stopped, // the step hook stopped the run
};
struct BranchResult
{
    int number = 0;
    Outcome outcome = Outcome::Failed;
    QString error;
    bool reported = false; // the error was shown already (a failed file copy)
};

// The steps of making a branch, in order.
enum class Step {
    FolderMade,        // the temporary folder
    ProgramCopied,     // into the temporary folder
    DatabaseCopied,    // into the temporary folder
    DatabaseEmptied,   // record tables emptied
    DatabaseCompacted, // deleted rows gone from the file
    DatabaseChecked,   // file sound, record tables empty
    Renamed,           // the temporary folder is now the branch folder
    EntryWritten,      // the desktop entry
};
// Test hook called after each step; returning false stops the run right there,
// as if the process had been killed: nothing is cleaned up, reported or stored.
using StepHook = std::function<bool(int number, Step step)>;
void setStepHook(StepHook hook);

// Makes branch n. An existing branch folder that holds the program and the
// database but has lost its desktop entry (a run stopped after the rename)
// gets the entry back.
BranchResult MakeBranch(const Paths &paths, int number);

// Removes the temporary folders a stopped run left in the program's folder
// (whatever their number), then makes branches 2 to total in order, calling after()
// with each result. Ends early at a Stopped result.
QList<BranchResult> MakeBranches(const Paths &paths, int total,
                                 const std::function<void(const BranchResult &)> &after);

// Empties the record tables of the database in the branch folder, then compacts
// the file so no deleted row stays readable in it, and checks it. Throws
// platform::Exception.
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
