#pragma once

#include <QString>

namespace platform {

// A path, file name, error number or other left-to-right value set inside a
// Persian sentence, wrapped in LEFT-TO-RIGHT ISOLATE ... POP DIRECTIONAL ISOLATE,
// so the sentence's right-to-left order does not move its slashes and signs
// ("/home/a.mdb" stays as written, never "home/a.mdb/"). An empty value stays
// empty, a value of several lines is isolated line by line. Only for text
// shown on screen; text written into files stays plain.
QString isolateLtr(const QString &value);
// A path as the user reads it inside a Persian sentence: native separators, isolated.
QString isolatePath(const QString &path);
// An error number (signed) inside a Persian sentence.
QString isolateNumber(qint64 number);
// A value read from outside (a field of a file) inside a Persian sentence,
// isolated by its own first letter (FIRST STRONG ISOLATE): digits, signs and
// Latin letters read left to right as written, a Persian value right to left.
QString isolateValue(const QString &value);
// A text from outside (a value read from a file, a file name) without the
// direction controls that are not its to give: embeddings, overrides and their
// pop (LRE, RLE, LRO, RLO, PDF), the marks (LRM, RLM, ALM), and isolates not
// closed on their line or closes that open nothing. What stays balances on
// each line. The isolating functions here apply it to what they are given.
QString withoutStrayBidiControls(const QString &text);
// The text without the directional isolates (LRI, RLI, FSI, PDI).
QString withoutIsolates(QString text);

// A text a window shows in a right-to-left line that the program did not build
// for the screen: a log or a report also written to disk, values read from a
// file. Stray direction controls go first (withoutStrayBidiControls), so every
// line it gives balances. Each left-to-right stretch in a line (a path, a Latin
// word or value with its signs, Latin words with what stands between them) is
// isolated left to right, and a value between « and » is isolated by its own
// first letter, so each reads as written. Persian text, digits among Persian
// words and what is already isolated stay as they are (an isolate inside a word
// is part of the word); line breaks stay. A path with a Persian folder name and
// a blank in it is found only up to the blank: a path the program puts into a
// sentence is isolated where it is put (isolatePath).
QString isolateLtrRuns(const QString &text);

} // namespace platform
