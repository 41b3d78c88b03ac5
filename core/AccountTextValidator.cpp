#include "AccountTextValidator.h"

#include "UserRecord.h"

QValidator::State AccountTextValidator::validate(QString &input, int &pos) const
{
    // Keep the cursor after the same accepted characters.
    const QString before = FilterAccountText(input.left(pos));
    input = FilterAccountText(input);
    pos = int(before.size());
    return input.isEmpty() ? Intermediate : Acceptable;
}

void AccountTextValidator::fixup(QString &input) const
{
    input = FilterAccountText(input);
}
