#pragma once

#include <QString>

namespace submission {

// Texts of the submission window.

// Title band of the window.
inline const QString kCreatTitle =
    QStringLiteral("ايجاد  و  ارسال  فايلهاي  الکترونيکي  مورد  نياز  به  اداره کوبارس");
// Captions of the year box and the month list.
inline const QString kCreatLabel1 = QStringLiteral("سال :");
inline const QString kCreatLabel15 = QStringLiteral("ماه  :");
// Buttons.
inline const QString kCreatCmdCreat = QStringLiteral("ايجاد فايلهاي مورد نياز اداره کوبارس");
inline const QString kCreatCmdReader = QStringLiteral("کنترل و نمايش محتواي فايلهاي ايجاد شده");
inline const QString kCreatCmdShowFiles = QStringLiteral("نمايش مسير فايلها جهت ايجاد CD");
inline const QString kCreatCmdExit = QStringLiteral("خروج");
// Captions of the two paths and of the count.
inline const QString kCreatLabel2 = QStringLiteral("مسير ايجاد فايل حقوق ماهانه : ");
inline const QString kCreatLabel3 = QStringLiteral("مسير ايجاد فايل خلاصه ليست : ");
inline const QString kCreatLabel4 =
    QStringLiteral("تعداد حقوق بگير منتقل شده به فايل حقوق ماهانه :");
// The hint before the folder choice (titled kTitleNotice): the choice opens
// next and the two files are copied into the folder chosen.
inline const QString kCreatShowFilesHint =
    QStringLiteral(" کاربر محترم،با بستن اين پنجره،پنجره انتخاب پوشه نمايان ميگردد و 2 عدد "
                   "فايل ايجاد شده در پوشه اي که انتخاب ميکنيد کپي ميگردد.لطفا فايلهاي مذکور "
                   "را بر روي CD رايت و به همراه دو برگ نسخه چاپي خلاصه ليست حقوق به اداره "
                   "کوبارس مربوطه تحويل فرماييد.  ");
// After the files were copied into the chosen folder (followed by the folder).
inline const QString kCreatMsgCopied =
    QStringLiteral("فايلهاي ايجاد شده با موفقيت در مسير زير کپي گرديد : ");

// Before files of the same names in the chosen folder are replaced (followed by
// their paths, one a line; answered Yes or No).
inline const QString kCreatMsgReplaceFiles =
    QStringLiteral("فايلهاي زير در پوشه انتخاب شده وجود دارند و با فايلهاي اين ماه جايگزين "
                   "ميشوند. آيا مطمئن هستيد ؟");

} // namespace submission
