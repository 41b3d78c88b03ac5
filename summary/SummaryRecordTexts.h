#pragma once

#include <QString>

// Texts of the summary list record's failure boxes.
namespace summary {

inline const QString kTitleKholAdd = QStringLiteral("Add");
inline const QString kTitleKholUpdate = QStringLiteral("Update");
inline const QString kTitleKholDelete = QStringLiteral("Delete");
inline constexpr int kStyleKholFailure = 0x30; // exclamation icon, OK button

inline const QString kKholAddFailedText =
    QStringLiteral("ثبت خلاصه ليست حقوق با خطا مواجه شد و اطلاعاتي ذخيره نگرديد");
inline const QString kKholUpdateFailedText =
    QStringLiteral("اصلاح خلاصه ليست حقوق با خطا مواجه شد و اطلاعات قبلي تغيير نکرد");
inline const QString kKholDeleteFailedText =
    QStringLiteral("حذف خلاصه ليست حقوق با خطا مواجه شد و خلاصه ليست حذف نگرديد");

} // namespace summary
