/*
 * Registers three window names, each with a factory that builds a new instance of its window class
 * when called.
 */
#include "CoreWindows.h"

#include "Windows.h"
#include "frmMain.h"
#include "frmUser_Defination.h"

namespace core {

void registerCoreWindows()
{
    registerWindow(QStringLiteral("frmMain"), [] { return new frmMain; });
    registerWindow(QStringLiteral("frmAbout"), [] { return new frmAbout; });
    registerWindow(QStringLiteral("frmUser_Defination"), [] { return new frmUser_Defination; });
}

} // namespace core
