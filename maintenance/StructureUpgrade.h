#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace maintenance {

struct UpgradeRun;

struct UpgradeOptions
{
    // The file number the run starts with (the main window's gTFN); the
    // head-office step replaces it with the first payer's.
    QString tfn;
    // Deletes every salary row and summary list at the end (the window's
    // ticked chkDelete); tests switch it off to read the fills.
    bool deletePrevious = true;
    // Shows the invalid code repair dialog; handed to the coding steps.
    std::function<void(UpgradeRun &, const QStringList &)> showRepairDialog;
    // The window the repair dialog shows over (the upgrade window); none in tests.
    QWidget *window = nullptr;
    // The clock that names the backup; tests fix it.
    std::function<QDateTime()> now;
};

struct UpgradeResult
{
    QString log;                 // each line followed by CR LF
    QString backupPath;          // empty when no backup was made
    QString tfn;                 // the current payer's file number after the run
    bool committed = false;      // the upgrade was made and written
    bool alreadyCurrent = false; // the file already had the current structure
};

// The structure upgrade of the database in the program folder: a checked
// backup copy first, then every step in one transaction on one connection.
// A step that fails rolls the whole upgrade back; the file is then as before.
// Message boxes go through the seam.
UpgradeResult UpgradeDatabaseStructure(const QString &programFolder,
                                       const UpgradeOptions &options = {});

// The name of this run's backup in the folder: CopyDBVelmar-<yyyymmdd-hhmmss>.mdb,
// with -2, -3, ... added when that name is taken.
QString BackupPathFor(const QString &programFolder, const QDateTime &when);

// The value of an amount as the computed columns add it: a text of digits
// (blanks around it allowed); anything else, empty and Null included, is 0.
qint64 AmountValue(const QVariant &text);

} // namespace maintenance
