/*
 * Holds the captions, tooltips and column headers of the employee search and picker window as
 * C++17 inline QString constants, shared by every file that includes the header. These constants
 * are kept apart from those of the employee window, even where the wording is equal.
 */
#pragma once

#include <QString>

namespace employees {

// Texts of the employee search and picker window.

inline const QString kSrcTitle = QStringLiteral("فــرم  جستجوي  کـارکنــان");
// kSrcLblFatherName has the same text as kLblFatherName in EmployeeWindowTexts.h, and
// kSrcChkAutoSearch has the same text as kChkAutoSearch. They are separate constants, so changing
// one window's wording leaves the other window unchanged.
inline const QString kSrcLblMelliCode = QStringLiteral("شماره ملي :");
inline const QString kSrcLblFamily = QStringLiteral("نام خانوادگي :");
inline const QString kSrcLblName = QStringLiteral("نام :");
inline const QString kSrcLblFatherName = QStringLiteral("نام  پدر :");
inline const QString kSrcLblInsuNo = QStringLiteral("شماره بيمه :");
inline const QString kSrcLblPostCode = QStringLiteral("کد پستي :");
inline const QString kSrcFrame1 = QStringLiteral(" تنظيمات جستجو ");
inline const QString kSrcOptExact = QStringLiteral("جستجوي تطابقي");
inline const QString kSrcOptExactTip =
    QStringLiteral("با انتخاب اين گزينه اطلاعاتي که به لحاظ متني دقيقا مطابق متن مورد جستجو "
                   "ميباشند نمايش داده ميشوند");
inline const QString kSrcOptLike = QStringLiteral("جستجوي تشابهي");
inline const QString kSrcOptLikeTip =
    QStringLiteral("با انتخاب اين گزينه اطلاعاتي که به لحاظ متني مشابه متن مورد جستجو ميباشند نيز "
                   "نمايش داده ميشوند");
inline const QString kSrcLblGridCount = QStringLiteral("تعداد حقوق بگيران :");
inline const QString kSrcChkAnd = QStringLiteral("AND");
inline const QString kSrcOptSearchTip =
    QStringLiteral("بوسيله دابل کليک نحوه جستجوي مورد نياز را انتخاب نمائيد");
inline const QString kSrcComboSearch = QStringLiteral("&شروع عمليات جستجو");
inline const QString kSrcExit = QStringLiteral("&خروج");
inline const QString kSrcColMelliCode = QStringLiteral(" کـد ملي ");
inline const QString kSrcColSemat = QStringLiteral(" سمت يا شغل ");
inline const QString kSrcColMadrak = QStringLiteral(" مدرک تحصيلي ");
inline const QString kSrcColShakhsMoaf = QStringLiteral(" نوع معافيت ");
inline const QString kSrcColBimehType = QStringLiteral(" نوع بيمه ");

// The automatic search box (its tooltip speaks of the red-framed boxes).
inline const QString kSrcChkAutoSearch = QStringLiteral("جستجوي اتوماتيک");
inline const QString kSrcAutoSearchTip = QStringLiteral(
    "در صورت فعال بودن جستحوي اتوماتيک و  به محض تايپ حروف در اقلام اطلاعاتي که داراي کادر قرمز "
    "رنگ ميباشند موارد مشابه بصورت اتوماتيک در ليست پايين فرم نمايش داده ميشود");

} // namespace employees
