#pragma once

#include "ReaderGrid.h"

#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;

namespace submission {

// Reads a summary list file WK<yyyy><mm>.TXT: one record of 22 fields per line
// (fields 4 to 25), fields 1 to 3 the shown file's number, year and month.
// Writes nothing; the shown-file values live in the result only.

// Refusal of an empty path label, and of a file name not beginning with "WK".
extern const QString kKholNoFileText;
extern const QString kKholWrongFileText;
inline constexpr int kKholGridColumns = 22;

const QList<ReaderColumn> &kholColumns();

// True when the last 12 characters of the path, upper-cased, begin with "WK".
bool isKholFileName(const QString &path);

// Fields 1 to 3 of one line: the number, year and month of the list it holds.
struct KholLineKey
{
    QString tfn, taxYear, taxMonth;
    QString monthName; // description of taxMonth in coding list 4
};

struct KholFileContents
{
    QList<QStringList> khol; // one row of 22 texts per line, in file order
    QList<KholLineKey> keys; // each row's own line key
    ShownFileValues shown;   // fields 1 to 3 of the last line (codeShobe as given)
    QString monthName;       // description of shown.taxMonth in coding list 4

    // lblKhol: names the file number, the branch code given, the month and year.
    QString caption() const;
};

class KholFileReader : public SubmissionFileReader
{
public:
    explicit KholFileReader(QString connStr) : SubmissionFileReader(std::move(connStr)) {}

    // readFile() and read() (SubmissionFileReader): previous holds the values
    // kept when the file has no line; its codeShobe is the one the caption names.

    const KholFileContents &contents() const { return m_contents; }

protected:
    QString errorHeading(int number) const override;
    void clearContents(const ShownFileValues &previous) override;
    bool readLines(const QString &text, const QList<QStringView> &lines, const QString &fileName,
                   CodingCache &coding) override;

private:
    KholFileContents m_contents;
};

} // namespace submission
