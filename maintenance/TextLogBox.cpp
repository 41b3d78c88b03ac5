#include "TextLogBox.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>

namespace maintenance {

QPlainTextEdit *makeTextLog(QWidget *parent, const QString &name)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    // A line that begins with a blank or a digit is still a Persian line.
    QTextOption option(Qt::AlignRight | Qt::AlignAbsolute);
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->document()->setDefaultTextOption(option);
    return box;
}

void showCrLfText(QPlainTextEdit *box, const QString &text)
{
    box->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

} // namespace maintenance
