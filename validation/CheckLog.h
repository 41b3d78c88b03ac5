#pragma once

#include "KholListCheck.h"

#include <QString>

#include <functional>

namespace validation {

// The salary list check's log file: a run that reached its end leaves its report and
// one more line end; any other run leaves the log empty. UTF-16LE with its mark. The
// previous log is replaced whole (a temporary file renamed over it) or kept as it was;
// the log's folder is made when missing (one level). Returns an empty text, or the
// failure's message naming the path. A long report is written in pieces, with
// betweenPieces called after each (the window handles its events there).
QString writeCheckLog(const QString &path, const CheckResult &result,
                      const std::function<void()> &betweenPieces = {});

} // namespace validation
