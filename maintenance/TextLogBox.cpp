/*
 * Creates the maintenance log box by handing the parent and object name to core::makeTextArea.
 */
#include "TextLogBox.h"

#include "FormBuilder.h"

#include <QPlainTextEdit>

namespace maintenance {

QPlainTextEdit *makeTextLog(QWidget *parent, const QString &name)
{
    return core::makeTextArea(parent, name);
}

} // namespace maintenance
