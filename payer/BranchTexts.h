/*
 * Holds the Persian texts of the branch-making form and its messages as inline constants shared by
 * every file that includes them. The error texts end in a colon, and the path concerned follows,
 * isolated for display inside the sentence.
 */
#pragma once

#include <QString>

namespace payer {

// Texts of the branch installations.

inline const QString kShobeForm = QStringLiteral("ايجاد اتوماتيک شعبه هاي پرداخت کننده حقوق");
inline const QString kShobeLblMojod = QStringLiteral("تعداد شعبه هاي موجود :");
inline const QString kShobeLblNeeded = QStringLiteral("تعداد شعبه هاي جديد مورد نياز :");
inline const QString kShobeLblTotal =
    QStringLiteral("تعداد کل شعبه ها پس از اتمام عمليات ايجاد شعبه هاي جديد :");
inline const QString kShobeStart = QStringLiteral("شروع عمليات");
inline const QString kShobeExit = QStringLiteral("خروج");
inline const QString kShobeWaiting =
    QStringLiteral("در حال انجام عمليات ايجاد شعبه . لطفا تا پايان عمليات منتظر بمانيد ...");
// ShortcutName appends the branch number to this prefix, and ShortcutFile adds the desktop folder
// and .desktop. Changing the prefix means entries from earlier runs go unrecognised, and
// restoreEntry then writes a second entry beside the old one.
inline const QString kShobeShortcutPrefix = QStringLiteral("ماليات حقوق شعبه ");
inline const QString kShobeNeedCount =
    QStringLiteral("لطفا تعداد شعبه هاي مورد نياز را وارد نماييد");
inline const QString kShobeTitleWarning = QStringLiteral("اخطار");
// For created branches 2, 3, 4 and 7, CreatedMessage builds two lines, from 2 to 4 and from 7 to
// 7. The leading spaces of the to and made texts keep each number apart from the words.
inline const QString kShobeFrom = QStringLiteral("از شعبه شماره : ");
inline const QString kShobeTo = QStringLiteral(" تا شعبه شماره : ");
inline const QString kShobeMade = QStringLiteral(" ايجاد گرديد.");
inline const QString kShobeShortcutsMade =
    QStringLiteral("ميانبرهاي مربوط به شعب بر روي Desktop ايجاد گرديد. ");
inline const QString kShobeDefinePayer = QStringLiteral(
    "پس از اجراي هر يک از شعب نسبت به تعريف پرداخت کننده حقوق با کد شعبه مربوطه اقدام نماييد");

// Failures of a branch (texts of our own; the original reported no such cases).
inline const QString kShobeErrHead = QStringLiteral("شعبه شماره : ");
inline const QString kShobeErrNotMade = QStringLiteral(" ايجاد نگرديد.");
inline const QString kShobeErrFolder = QStringLiteral("پوشه شعبه ايجاد نگرديد : ");
inline const QString kShobeErrProgram = QStringLiteral("کپي فايل برنامه انجام نگرديد : ");
inline const QString kShobeErrShortcutExists =
    QStringLiteral("ميانبري با اين نام از قبل بر روي Desktop وجود دارد : ");
inline const QString kShobeErrShortcut = QStringLiteral("ميانبر شعبه ايجاد نگرديد : ");
inline const QString kShobeErrDatabase = QStringLiteral("کپي فايل بانک اطلاعاتي انجام نگرديد : ");
inline const QString kShobeErrEmpty =
    QStringLiteral("خالي کردن بانک اطلاعاتي شعبه انجام نگرديد : ");
// Shown when checkEmptied finds the file unsound or a record table not empty; a failure while
// emptying or compacting shows kShobeErrEmpty instead.
inline const QString kShobeErrCheck = QStringLiteral("بانک اطلاعاتي شعبه سالم نيست : ");
inline const QString kShobeErrRename = QStringLiteral("پوشه شعبه در جاي خود قرار نگرفت : ");
inline const QString kShobeErrLeftover = QStringLiteral("پوشه ناتمام شعبه حذف نگرديد : ");
inline const QString kShobeNoneMade = QStringLiteral("هيچ شعبه جديدي ايجاد نگرديد.");
// The number in this text must stay equal to kMaxBranch.
inline const QString kShobeTooMany =
    QStringLiteral("تعداد کل شعبه ها نميتواند بيشتر از 32767 باشد");

} // namespace payer
