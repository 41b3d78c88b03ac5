/*
 * Defines the program-wide globals declared in State.h. Each starts empty, invalid, null, zero or
 * false until the login and the windows set it.
 */
#include "State.h"

namespace core {

QString gConnStr;
QString gVersion;
QString gUserFullName;
QString gUserAccessLevel;
QString gTFN;
QString gCodeShobe;
QColor gActiveBackColor;
QPointer<QWidget> gFirstEmptyControl;
int gMinRequiredTabIndex = 0;
bool gRequiredMissing = false;
bool gSortAscending = false;
bool gSearchSimilar = false;
QString gSearchCaller;
QString gSelectedMelliCode;
QString gCodingMCode;
QString gCodingTitle;
QString gCodingLastCode;
QString gHogogTextFilePath;
QString gKholTextFilePath;
QString gFileTaxYear;
QString gFileTaxMonth;

} // namespace core
