#pragma once

#include "Report.h"

#include <QList>
#include <QString>

namespace platform {

// A text as the report's search compares it: Persian and Arabic-Indic digits
// read as Latin digits, Arabic yeh and alef maksura as Persian yeh, Arabic kaf
// as keheh, Latin letters in one case; tatweel, harakat, zero-width joiners and
// direction marks dropped; each run of blanks one blank.
QString ReportSearchFold(const QString &text);

// Whether a text holds the searched text, both folded; an empty or blank
// search holds nothing.
bool ReportTextMatches(const QString &text, const QString &searched);

// What a placed item shows as text: a check box its caption; a line, a frame,
// a picture or a barcode nothing.
QString ReportItemShownText(const PlacedItem &item);

// An item of a report: its page (from 1) and its place in that page's items.
struct ReportMatch
{
    int page = 0;
    int item = -1;
    bool isValid() const { return page > 0 && item >= 0; }
    bool operator==(const ReportMatch &) const = default;
};

// Every item whose text holds the searched text, page by page, in each page's
// item order.
QList<ReportMatch> ReportMatches(const ReportDocument &document, const QString &searched);

// The next item after `from` (forward) or the one before it that holds the
// searched text, going round past the report's end (or start) to `from` again;
// `wrapped` tells that it went round. Without `from` the search starts at the
// first page (forward) or the last. An invalid match when no item holds it.
ReportMatch FindReportMatch(const ReportDocument &document, const QString &searched,
                            const ReportMatch &from, bool forward, bool *wrapped = nullptr);

} // namespace platform
