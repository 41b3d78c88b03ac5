#pragma once

#include <QValidator>

class QLineEdit;

namespace core {

// Keeps a user name or password box to A-Z and 0-9: letters are upper-cased,
// Persian and Arabic-Indic digits become ASCII digits, everything else is dropped.
// Works on typed, pasted, dropped and input-method text alike.
class AccountTextValidator : public QValidator
{
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
};

// Makes the box a password box that shows "*" for each character.
void MaskWithStars(QLineEdit *box);

// A user name or password box: the validator above, left to right, masked
// with stars when masked is true.
void MakeAccountBox(QLineEdit *box, bool masked);

} // namespace core
