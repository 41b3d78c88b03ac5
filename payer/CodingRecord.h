#pragma once

#include "Db.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace payer {

// Statements on the coding list table ZELtbCoding (MCode list number, MDesc list
// title, SCode code, SDesc description), all with bound parameters.
//
// Codes are text and are matched as text ("01" is not "1"); only the editor's own
// list and next-code queries pick the list by its numeric value. Every function
// throws platform::Exception when the database fails.
namespace coding {

struct NextCode
{
    QString code;
    bool listEmpty = false; // the list has no entry: the code is "1"
};

// One above the numerically largest code of the list; "1" for an empty list.
NextCode NextFreeCode(const QString &listNumber);

// The rows the editor's grid shows (SCode as a number, SDesc), in numeric order.
platform::Rows LoadList(const QString &listNumber);

// Entries of the list whose field (SCode or SDesc) contains (similar) or equals
// each word; all words when allWords, else any of them. Same columns as LoadList.
platform::Rows SearchList(const QString &listNumber, const QString &field, const QStringList &words,
                          bool similar, bool allWords);
// The live lookup of descriptions like the one being typed.
inline platform::Rows SimilarDescriptions(const QString &listNumber, const QStringList &words,
                                          bool similar, bool allWords)
{
    return SearchList(listNumber, QStringLiteral("SDesc"), words, similar, allWords);
}

// The description of an entry, none when the list lacks the code.
std::optional<QString> FindEntry(const QString &listNumber, const QString &code);
// True when the list already holds an entry with this description (trimmed).
bool RecordIsDuplicate(const QString &listNumber, const QString &description);

// Inserts one entry, each value trimmed; returns the rows inserted (1).
int InsertEntry(const QString &listNumber, const QString &title, const QString &code,
                const QString &description);
// Rewrites the entry's description and its row's title; returns the rows changed.
int UpdateEntry(const QString &listNumber, const QString &title, const QString &code,
                const QString &description);
// Returns the rows deleted.
int DeleteEntry(const QString &listNumber, const QString &code);

// The message that refuses deleting the code from the list, empty when the delete
// may go ahead: Iran (country "1") never, and a code of lists 1, 2, 8, 10, 12, 13
// and 15 while a record of any payer uses it.
QString DeleteRefusal(const QString &listNumber, const QString &code);

// The employee window's "other" texts: adds the description to the list under the
// next free code. Returns the new code, or none when the text is blank (nothing to
// add). Throws when the database fails (nothing was inserted then).
std::optional<QString> AddWithNextCode(const QString &listNumber, const QString &title,
                                       const QString &description);

} // namespace coding

} // namespace payer
