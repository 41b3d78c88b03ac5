#pragma once

#include "Error.h"

#include <QString>

namespace core {

// The program's shared message boxes. All go through platform::MsgBox.

enum class DataCommand { Add, Update, Delete };

// "Unexpected error" box titled "اخطار" with the error's number and description.
void ShowErrorMessage(const platform::Error &error);
inline void ShowErrorMessage(const platform::Exception &e) { ShowErrorMessage(e.error()); }

// "Unknown Error : <n> < <description> >", style 0, the application's title.
void UnknownErrorMessage(const platform::Error &error);

// A failed insert, update or delete statement: style &H30, title "Add"/"Update"/"Delete".
QString DataCommandErrorText(DataCommand kind);
void DataCommandErrorMessage(DataCommand kind, const QString &prefix = QString());
// The reason, with the path, when the database refused a statement for a cause
// the user can act on (busy, read-only, full, a bad character), ending in a line
// break; empty for other failures.
QString StorageFaultText(const platform::Error &error);
// A statement the database refused: the reason above, then the fixed text.
void DataCommandErrorMessage(DataCommand kind, const platform::Error &error);

// The required-fields warning; callers then move the focus to gFirstEmptyControl.
void RequiredFieldsMessage();

// Asks before a delete; true only for Yes.
bool DeleteConfirmation();

void NoRecordFoundMessage();

// Frequently used titles.
inline const QString kTitleWarning = QStringLiteral(" اخطار  ");
inline const QString kTitleNote = QStringLiteral(" تــوجه  ");
inline constexpr int kStyleWarning = 0x90010;

} // namespace core
