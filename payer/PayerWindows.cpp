#include "PayerWindows.h"

#include "Windows.h"

void registerPayerWindows()
{
    // One registerWindow(...) line per window of this folder.
}
