#pragma once

#include "ReaderGrid.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QIODevice;

namespace submission {

// Reads a salary list file WH<yyyy><mm>.TXT (UTF-16LE with its mark, CR LF
// lines, comma-separated fields): the header line into the payer grid's 17
// fields, each employee line into the employee grid's 36 columns. Writes
// nothing, to the file or to the database; the shown file's header values live
// in the result only.

// Refusal of an empty path label or a file name that does not begin with "WH".
extern const QString kHogogWrongFileText;
extern const QString kHogogWrongFileTitle;
// Waiting panel text while reading.
extern const QString kReaderWaitingText;
// The waiting panel's text after a count of lines read (the header included).
QString hogogReadingProgressText(int linesRead);
// Version stamp of a header without field 22 (padded to 75 by the reader).
extern const QString kHogogStampFallback;
// Tab 1's caption before and after a reading.
extern const QString kHogogTabCaption;
// National code status texts.
extern const QString kCodeMelliValid;
extern const QString kCodeMelliInvalid;
extern const QString kCodeMelliPassport;

// Grid columns, in position order: 17 of the payer grid, 36 of the employee grid.
const QList<ReaderColumn> &karfarmaColumns();
const QList<ReaderColumn> &hogogColumns();
inline constexpr int kHogogGridColumns = 36;
inline constexpr int kKarfarmaGridColumns = 17;
inline constexpr int kHogogStampWidth = 75;

// True when the last 12 characters of the path, upper-cased, begin with "WH".
bool isHogogFileName(const QString &path);

struct HogogFileContents
{
    QStringList karfarma;  // the header's 17 fields; empty when the file had no header
    ReaderRows hogog;      // one row of 36 texts per employee line, in file order
    ShownFileValues shown; // header fields 1 to 4 (a missing one keeps the value given)
    QString versionStamp;  // exactly 75 characters; empty when no header was read
    QString monthName;     // description of shown.taxMonth in coding list 4
    int linesRead = 0;     // the header line included
    int invalidCodes = 0;  // national codes that failed the check digit
    int employeeCount() const { return linesRead - 1; }

    // Captions of the window after a reading.
    QString tabCaption() const;      // "ليست حقوق-تعداد=n"
    QString karfarmaCaption() const; // lblKarfarma
    QString hogogCaption() const;    // lblHogog
    // The first 88 characters of the title, a blank and the stamp.
    QString title(const QString &currentTitle) const;
};

class HogogFileReader : public SubmissionFileReader
{
public:
    // connStr: the database whose coding lists give the descriptions.
    explicit HogogFileReader(QString connStr) : SubmissionFileReader(std::move(connStr)) {}

    // readFile() and read() (SubmissionFileReader): previous holds the shown-file
    // values a missing header field 1 to 4 keeps.

    const HogogFileContents &contents() const { return m_contents; }
    // Called after every line with the count of lines read, so a window can
    // show it and process events.
    void setProgress(std::function<void(int)> progress) { m_progress = std::move(progress); }
    // Coding-list queries of the last reading.
    int lookups() const { return m_lookups; }

protected:
    QString errorHeading(int number) const override;
    void clearContents(const ShownFileValues &previous) override;
    bool readLines(const QString &text, const QList<QStringView> &lines, const QString &fileName,
                   CodingCache &coding) override;

private:
    HogogFileContents m_contents;
    std::function<void(int)> m_progress;
    int m_lookups = 0;
};

} // namespace submission
