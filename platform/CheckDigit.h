#pragma once

#include <QString>
#include <QWidget>

namespace platform {

// The Iranian national code check digit: ten ASCII digits d1..d10 with
// s = d1*10 + d2*9 + ... + d9*2, r = s mod 11; d10 must be r when r < 2, else 11 - r.
// Any other text (empty, blanks, letters, Persian digits, wrong length) is invalid.
bool IsValidNationalCode(const QString &code);

// The check-digit control placed, never shown, on the windows that check national
// codes; its object name "CheckDigit1" is what the form walkers skip. Find it with
// findChild<QWidget *>("CheckDigit1") and dynamic_cast (it declares no meta-object).
class CheckDigit : public QWidget
{
public:
    explicit CheckDigit(QWidget *parent = nullptr);

    // True when the code, exactly as given, is a valid national code.
    bool Check(const QString &code) const { return IsValidNationalCode(code); }
};

} // namespace platform
