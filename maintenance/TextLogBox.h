#pragma once

#include <QString>

class QPlainTextEdit;
class QWidget;

namespace maintenance {

// The read-only text box the maintenance windows show their help and change
// lines in: right-to-left paragraphs, right-aligned, wrapped at words. A text
// kept with CR LF after each line is shown with core::showPersianLines.
QPlainTextEdit *makeTextLog(QWidget *parent, const QString &name);

} // namespace maintenance
