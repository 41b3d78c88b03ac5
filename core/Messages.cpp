/*
 * Shows the program's shared message boxes through platform::MsgBox and builds their texts. A
 * database error is either shown with its number and description, or turned into the fixed text
 * for a failed insert, update or delete. For a user-actionable storage fault, the error's
 * description is put before that fixed text.
 */
#include "Messages.h"

#include "BidiText.h"
#include "Ui.h"

namespace core {

using platform::MsgBox;

void ShowErrorMessage(const platform::Error &error)
{
    // The '\r' characters break the box into three lines: heading, number, description.
    MsgBox(QStringLiteral("خطاي ناشناخته با جزئيات زير رخ داده است : ") + '\r' +
               QStringLiteral("شماره خطا : ") + platform::isolateNumber(error.number) + '\r' +
               QStringLiteral("شرح خطا : ") + error.description,
           0x180000, QStringLiteral("اخطار"));
}

void UnknownErrorMessage(const platform::Error &error)
{
    // The number is plain decimal text here, with no isolateNumber wrapping.
    MsgBox(QStringLiteral("Unknown Error : ") + QString::number(error.number) +
               QStringLiteral(" < ") + error.description + QStringLiteral(" > "),
           0);
}

QString DataCommandErrorText(DataCommand kind)
{
    switch (kind) {
    case DataCommand::Add:
        return QStringLiteral("اطلاعات ذخيره نشد: درج رکورد با خطا مواجه گرديد");
    case DataCommand::Update:
        return QStringLiteral("اطلاعات ذخيره نشد: اصلاح رکورد با خطا مواجه گرديد");
    case DataCommand::Delete:
        return QStringLiteral("رکورد حذف نشد: حذف رکورد با خطا مواجه گرديد");
    }
    // Reached only for a value outside the three enumerators; it gives empty text.
    return {};
}

void DataCommandErrorMessage(DataCommand kind, const QString &prefix)
{
    // Indexed by the enum's underlying value, so this order must match DataCommand.
    static const char *titles[] = {"Add", "Update", "Delete"};
    MsgBox(prefix + DataCommandErrorText(kind), 0x30,
           QString::fromLatin1(titles[static_cast<int>(kind)]));
}

QString StorageFaultText(const platform::Error &error)
{
    if (error.isStorageFault() || error.kind == platform::ErrorKind::BadText)
        return error.description + QStringLiteral("\r\n");
    return {};
}

void DataCommandErrorMessage(DataCommand kind, const platform::Error &error)
{
    // For any other failure the prefix is empty and only the fixed text shows.
    DataCommandErrorMessage(kind, StorageFaultText(error));
}

void RequiredFieldsMessage()
{
    MsgBox(QStringLiteral("  مقداردهي مواردي که با رنگ زمينه متمايز گرديده اند الزامي ميباشد "),
           kStyleWarning, kTitleWarning);
}

bool DeleteConfirmation()
{
    // Any button other than Yes, including closing the box, counts as no.
    return MsgBox(QStringLiteral("  آيا  مطمئن  هستيد ؟"), 0x24,
                  QString(23, QChar(' ')) + QStringLiteral("حذف ")) == platform::vbYes;
}

void NoRecordFoundMessage()
{
    MsgBox(QStringLiteral(".چنين رکوردي وجود ندارد"), 0x10, QStringLiteral("  توجه"));
}

} // namespace core
