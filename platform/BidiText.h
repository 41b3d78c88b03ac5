#pragma once

#include <QString>

namespace platform {

// A path, file name, error number or other left-to-right value set inside a
// Persian sentence, wrapped in LEFT-TO-RIGHT ISOLATE ... POP DIRECTIONAL ISOLATE,
// so the sentence's right-to-left order does not move its slashes and signs
// ("/home/a.mdb" stays as written, never "home/a.mdb/"). An empty value stays
// empty. Only for text shown on screen; text written into files stays plain.
QString isolateLtr(const QString &value);
// A path as the user reads it inside a Persian sentence: native separators, isolated.
QString isolatePath(const QString &path);
// An error number (signed) inside a Persian sentence.
QString isolateNumber(qint64 number);
// The text without the directional isolates (LRI, RLI, FSI, PDI).
QString withoutIsolates(QString text);

} // namespace platform
