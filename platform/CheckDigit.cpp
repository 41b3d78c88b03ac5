/*
 * Checks the national-code check digit, and provides a hidden zero-size widget whose Check calls
 * that test.
 */
#include "CheckDigit.h"

namespace platform {

bool IsValidNationalCode(const QString &code)
{
    if (code.size() != 10)
        return false;
    int digits[10];
    for (int i = 0; i < 10; ++i) {
        const char16_t c = code.at(i).unicode();
        if (c < u'0' || c > u'9')
            return false;
        digits[i] = c - u'0';
    }
    int s = 0;
    for (int i = 0; i < 9; ++i)
        s += digits[i] * (10 - i);
    const int r = s % 11;
    // Example: for "1234567891", s = 210 and r = 1; since r < 2 the last digit must be 1, so the
    // code is valid.
    return digits[9] == (r < 2 ? r : 11 - r);
}

CheckDigit::CheckDigit(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CheckDigit1"));
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(0, 0);
    hide();
}

} // namespace platform
