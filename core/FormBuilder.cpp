#include "FormBuilder.h"

#include "BidiText.h"
#include "FormHelpers.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>

namespace core {

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

void setPathLabel(QLabel *label, const QString &path, bool withToolTip)
{
    const QString shown = platform::isolatePath(path);
    label->setText(shown);
    if (withToolTip)
        label->setToolTip(shown);
}

QString labelPath(const QLabel *label)
{
    return platform::withoutIsolates(label->text());
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &text, bool bold)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    if (bold) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
    }
    return b;
}

QFrame *makeFrame(QWidget *parent, const QString &name)
{
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}

QLineEdit *makeBox(QWidget *parent, const QString &name, int maxLength, const QString &tag)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    if (!tag.isNull())
        setControlTag(e, tag);
    return e;
}

QLabel *makeTitle(QWidget *window, const QString &labelName, const QString &text, qreal growPoints)
{
    QFrame *frame = makeFrame(window, QStringLiteral("frameTitle"));
    auto *layout = new QVBoxLayout(frame);
    QLabel *label = makeLabel(frame, labelName, text);
    label->setAlignment(Qt::AlignCenter);
    QFont f = label->font();
    f.setBold(true);
    if (growPoints != 0)
        f.setPointSizeF(f.pointSizeF() + growPoints);
    label->setFont(f);
    layout->addWidget(label);
    return label;
}

QPlainTextEdit *makeTextArea(QWidget *parent, const QString &name)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    setPersianLines(box);
    return box;
}

void setPersianLines(QPlainTextEdit *box)
{
    // A line that begins with a blank, a digit or a Latin name is still a Persian line.
    QTextOption option(Qt::AlignAbsolute | Qt::AlignRight);
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->document()->setDefaultTextOption(option);
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void showPersianLines(QPlainTextEdit *box, const QString &text)
{
    box->setPlainText(platform::isolateLtrRuns(
        QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))));
}

} // namespace core
