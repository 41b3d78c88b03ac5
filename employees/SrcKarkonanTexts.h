#pragma once

#include <QString>

// Texts of the employee search and picker window.

inline const QString kSrcTitle = QStringLiteral("فــرم  جستجوي  کـارکنــان");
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

// Column captions of the employee grid (the search window changes five).
inline const QString kSrcGridColMelliCode = QStringLiteral("کدملي/گذرنامه");
inline const QString kSrcGridColName = QStringLiteral(" نـــام ");
inline const QString kSrcGridColFamily = QStringLiteral(" نـــام خانوادگي ");
inline const QString kSrcGridColFatherName = QStringLiteral(" نـــام پدر ");
inline const QString kSrcGridColBeginDate = QStringLiteral(" تاريخ شروع ");
inline const QString kSrcGridColEndDate = QStringLiteral(" تاريخ پايان ");
inline const QString kSrcGridColPostCode = QStringLiteral(" کـد پستي ");
inline const QString kSrcGridColSemat = QStringLiteral(" سمت يا شغل ");
inline const QString kSrcGridColSabege = QStringLiteral(" سابقه ");
inline const QString kSrcGridColMadrak = QStringLiteral(" مدرک تحصيلي ");
inline const QString kSrcGridColRasteh = QStringLiteral(" رسته شغلي ");
inline const QString kSrcGridColInsuNo = QStringLiteral(" شماره بيمه");
inline const QString kSrcGridColShakhsMoafCode = QStringLiteral(" نوع معافيت ");
inline const QString kSrcGridColMelliatCode = QStringLiteral(" مليت ");
inline const QString kSrcGridColKeshvarCode = QStringLiteral(" کشور ");
inline const QString kSrcGridColEstekhdamType = QStringLiteral(" نوع استخدام ");
inline const QString kSrcGridColBimehType = QStringLiteral(" نوع بيمه ");

// The employee query: employees with the descriptions of their eight codes.
inline const QString kSrcEmployeeQuery = QStringLiteral(
    "SELECT MelliCode, ZELtbKarkonan.Name, ZELtbKarkonan.Family, "
    "ZELtbKarkonan.FatherName,ZELtbKarkonan.BeginDate,ZELtbKarkonan.EndDate,ZELtbKarkonan.PostCode,"
    "ZELtbCoding_2.SDesc AS Semat,ZELtbKarkonan.Sabege,ZELtbCoding_1.SDesc AS "
    "Madrak,ZELtbCoding_3.SDesc AS Rasteh,ZELtbKarkonan.InsuNo,ZELtbCoding_4.SDesc AS "
    "ShakhsMoafCode,ZELtbCoding_5.SDesc AS MelliatCode,ZELtbCoding_6.SDesc AS "
    "KeshvarCode,ZELtbCoding_7.SDesc AS EstekhdamType,ZELtbCoding_8.SDesc AS BimehType"
    " FROM (((((((ZELtbKarkonan LEFT JOIN ZELtbCoding AS ZELtbCoding_1 ON ZELtbKarkonan.Madrak = "
    "ZELtbCoding_1.SCode  and (ZELtbCoding_1.MCode)='1'"
    ") LEFT JOIN ZELtbCoding AS ZELtbCoding_2 ON ZELtbKarkonan.Semat = ZELtbCoding_2.SCode and "
    "(ZELtbCoding_2.MCode)='2'"
    ") LEFT JOIN ZELtbCoding AS ZELtbCoding_3 ON ZELtbKarkonan.Rasteh = ZELtbCoding_3.SCode and "
    "(ZELtbCoding_3.MCode)='10'"
    ") LEFT JOIN ZELtbCoding AS ZELtbCoding_4 ON ZELtbKarkonan.ShakhsMoafCode = "
    "ZELtbCoding_4.SCode and (ZELtbCoding_4.MCode)='13'"
    ") LEFT JOIN ZELtbCoding AS ZELtbCoding_5 ON ZELtbKarkonan.MelliatCode = ZELtbCoding_5.SCode "
    "and (ZELtbCoding_5.MCode)='11'"
    ") LEFT JOIN ZELtbCoding AS ZELtbCoding_6 ON ZELtbKarkonan.KeshvarCode = ZELtbCoding_6.SCode "
    "and (ZELtbCoding_6.MCode)='12'"
    ") LEFT JOIN ZELtbCoding AS ZELtbCoding_7 ON ZELtbKarkonan.EstekhdamType = ZELtbCoding_7.SCode "
    "and (ZELtbCoding_7.MCode)='15'"
    ") LEFT JOIN ZELtbCoding AS ZELtbCoding_8 ON ZELtbKarkonan.BimehType = ZELtbCoding_8.SCode and "
    "(ZELtbCoding_8.MCode)='16'");
