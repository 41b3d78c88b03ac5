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

struct KholFileContents
{
    QList<QStringList> khol; // one row of 22 texts per line, in file order
    ShownFileValues shown;   // fields 1 to 3 of the last line (codeShobe as given)
    QString monthName;       // description of shown.taxMonth in coding list 4

    // lblKhol: names the file number, the branch code given, the month and year.
    QString caption() const;
};

class KholFileReader
{
public:
    explicit KholFileReader(QString connStr);

    // previous: the values kept when the file has no line (its codeShobe is the
    // one the caption names). False: errorNumber() and errorText() tell why.
    bool readFile(const QString &path, const ShownFileValues &previous = {});
    bool read(QIODevice *device, const QString &fileName, const ShownFileValues &previous = {});

    const KholFileContents &contents() const { return m_contents; }
    int errorNumber() const { return m_errorNumber; }
    QString errorText() const { return m_errorText; }
    QStringList notes() const { return m_notes; }

private:
    void fail(int number, const QString &description);
    bool readText(const QString &text, const QString &fileName, const ShownFileValues &previous);

    QString m_connStr;
    QString m_fileName;
    KholFileContents m_contents;
    int m_errorNumber = 0;
    QString m_errorText;
    QStringList m_notes;
};

} // namespace submission
