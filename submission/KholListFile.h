#pragma once

#include "Db.h"
#include "MonthFolderUpdate.h"
#include "SubmissionLine.h"

#include <QString>
#include <QStringList>

namespace submission {

// The summary list file WK<yyyy><mm>.TXT: one line of 25 fields per summary
// record (ZELtbKholList) of the payer, year and month.

// Shown when the month has no summary record; neither file is then written.
inline const QString kKholNoRecordText =
    QStringLiteral("  براي اين ماه از سال انتخاب شده ، خلاصه ليست حقوق ايجاد نشده است ");
// The summary file's part of the closing message of both writers.
inline const QString kKholSuccessText =
    QStringLiteral("  فايل متني خلاصه ليست با موفقيت ايجاد گرديد ");

// The 25 fields of a summary record's line, each cut and trimmed by its rule.
QStringList kholListFields(const platform::Row &record);

// The prefix of the summary list file's name.
inline const QString kKholPrefix = QStringLiteral("WK");

// The refusal of a record with a field that holds the separator (the file has
// no quoting), naming the field; empty when every field can be written.
QString kholSeparatorText(const platform::Row &record);

// Writes one line per record; false with lines.errorString() when the device failed.
bool writeKholListLines(SubmissionLineWriter &lines, const platform::Rows &records);

enum class KholListResult {
    Written,  // the file was written whole; resultMessage holds kKholSuccessText
    NoRecord, // no summary record: the warning was shown, nothing touched
    Failed,   // refused (a value holding the separator) or the database, a folder or
              // the file failed: shown; an earlier file stays
};

// Writes the summary list file of the payer's file number tfn (the payer row's,
// never one a file reader left), the tax year (four digits) and month code
// ("01" to "12") into <appFolder>/ERSAL/<year><month>/WK<year><month>.TXT,
// replacing an earlier file only when the new one is whole. Shows the warning
// when there is no record, the refusal when a value holds the separator (nothing
// written) and a Persian message naming the path when something fails; shows
// nothing on success. The salary list file is to be written only after Written.
// With an update the file is written into it and left there for the salary
// list file to join; without one the file is put in place at once.
KholListResult WriteKholListFile(const QString &connStr, const QString &tfn, const QString &taxYear,
                                 const QString &taxMonth, const QString &appFolder,
                                 QString &resultMessage, MonthFolderUpdate *update = nullptr);

} // namespace submission
