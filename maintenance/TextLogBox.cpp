#include "TextLogBox.h"

#include "FormBuilder.h"

#include <QPlainTextEdit>

namespace maintenance {

QPlainTextEdit *makeTextLog(QWidget *parent, const QString &name)
{
    return core::makeTextArea(parent, name);
}

void showCrLfText(QPlainTextEdit *box, const QString &text)
{
    box->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

} // namespace maintenance
