/*
 * Keeps account boxes to the characters FilterAccountText lets through, and can hide them.
 * MakeAccountBox installs the validator and forces left to right, and MaskWithStars adds a proxy
 * style whose sole change is the password character.
 */
#include "AccountTextValidator.h"

#include "UserRecord.h"

#include <QLineEdit>
#include <QProxyStyle>

namespace core {

namespace {
class StarPasswordStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};
} // namespace

QValidator::State AccountTextValidator::validate(QString &input, int &pos) const
{
    // Keep the cursor after the same accepted characters.
    const QString before = FilterAccountText(input.left(pos));
    input = FilterAccountText(input);
    pos = int(before.size());
    // An empty box is Intermediate, never Acceptable.
    return input.isEmpty() ? Intermediate : Acceptable;
}

void AccountTextValidator::fixup(QString &input) const
{
    input = FilterAccountText(input);
}

void MaskWithStars(QLineEdit *box)
{
    auto *style = new StarPasswordStyle;
    // Parented to the box, so the style is deleted with it; QWidget::setStyle does not take
    // ownership.
    style->setParent(box);
    box->setStyle(style);
    box->setEchoMode(QLineEdit::Password);
}

void MakeAccountBox(QLineEdit *box, bool masked)
{
    box->setValidator(new AccountTextValidator(box));
    box->setLayoutDirection(Qt::LeftToRight);
    if (masked)
        MaskWithStars(box);
}

} // namespace core
