#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace core {

// Shared state of the running program, alive for the whole process.

extern QString gConnStr;       // path of the database file every routine opens
extern QString gVersion;       // version text, stamped into the salary list file
extern QString gUserFullName;  // logged-in user's Name + " " + Family
extern QString gUserAccessLevel; // "1" for a supervisor

extern QString gTFN;        // current payer's file number
extern QString gCodeShobe;  // current payer's branch code

extern QColor gActiveBackColor;             // colour given by the last EnableFrameControls
extern QPointer<QWidget> gFirstEmptyControl; // bookkeeping of CheckRequiredFields
extern int gMinRequiredTabIndex;
extern bool gRequiredMissing;

extern bool gSortAscending; // header-click sort direction of the browse grids
extern bool gSearchSimilar; // word search: contains (true) or equals (false)

extern QString gSearchCaller;      // "frmHogog" when the salary window picks an employee
extern QString gSelectedMelliCode; // picked national code; "" and "-1" mean none

extern QString gCodingMCode;    // list number handed to the coding list editor
extern QString gCodingTitle;    // list title handed to the coding list editor
extern QString gCodingLastCode; // code last saved there, "-1" after a delete

extern QString gHogogTextFilePath;
extern QString gKholTextFilePath;
extern QString gFileTaxYear;
extern QString gFileTaxMonth;

// The settings store's application name.
inline const QString kSettingsApp = QStringLiteral("RegZELClient");

} // namespace core
