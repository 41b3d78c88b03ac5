#pragma once

#include "Report.h"

#include <QString>

// What a printed form's definition goes through as it is made: its captions
// turned into reading order, its items kept inside what a printer prints.
namespace platform {

// A caption given in the order a left-to-right report engine lays it out
// (": ماه", ". ثبت گرديد", ": (مبلغ پرداختي (ريال"), in reading order: drawn
// right to left, the result shows the same glyphs in the same places as the
// given text drawn left to right ("ماه :", "مبلغ پرداختي (ريال) :"), so the
// search and a PDF's text read it as a Persian reader does. Resolved by the
// Unicode bidirectional algorithm (ICU's), not case by case: a text without
// marks ("... 2% - موضوع ماده 197") comes back as it was, and a text the turn
// cannot match keeps its order, isolated left to right, and its look (its
// blanks at the end stay at the right).
QString ReportReadingOrder(const QString &text);

// Most office printers print nothing in the outer 4 to 5 mm of the paper.
constexpr double kPrintableEdge = 5 * 1440 / 25.4; // twips

// Keeps every item of a form's pages at least `edge` twips from the paper's
// edges: the form is shifted where it reaches past an edge, and scaled evenly
// (positions, sizes, section heights and font sizes alike) where it is wider
// or taller than the paper leaves; the lines round boxed items count.
// Positions laid out afterwards are where the items print.
void KeepOffPaperEdges(ReportDefinition &definition, double edge = kPrintableEdge);

} // namespace platform
