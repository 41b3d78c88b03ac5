/*
 * Registers frmKholList by name; the registered factory returns a new window each call.
 */
#include "SummaryWindows.h"

#include "Windows.h"
#include "frmKholList.h"

using namespace core;

namespace summary {

void registerSummaryWindows()
{
    registerWindow(QStringLiteral("frmKholList"), [] { return new frmKholList; });
}

} // namespace summary
