/*
 * Holds the captions, tooltips and grid column headers of the employee window as C++17 inline
 * QString constants, so every file that includes the header shares one object per text.
 * frmKarkonan reads these texts while it builds its controls, and swaps some of them at run time
 * when the nationality or the insurance type changes. A text changed here changes everywhere it is
 * shown, and also anywhere it is compared against data.
 */
#pragma once

#include <QString>

namespace employees {

// Texts of the employee window and its browse grid.

inline const QString kTitleEmployees = QStringLiteral("مشخصات دريافت کنندگان حقوق");
inline const QString kLblTabeyat = QStringLiteral("تابعيت حقوق بگير :");
// kOptKhareji is also compared with the MelliatCode value of the grid's current row in
// chooseOptionFromRow, to pick the radio button for that row. Its text must therefore stay equal
// to what the grid shows for the employees that radio button stands for.
inline const QString kOptIrani = QStringLiteral("ايراني");
inline const QString kOptKhareji = QStringLiteral("خارجي");
// buildControls sets the Irani label and tooltip, and optIrani_Click sets them again.
// optKhareji_Click swaps in kLblMelliCodeKhareji and kTipMelliCodeKhareji, so each pair must
// describe the same code box.
inline const QString kLblMelliCodeIrani = QStringLiteral("شماره ملي حقوق بگير :");
inline const QString kTipMelliCodeIrani =
    QStringLiteral("شماره ملي دريافت کننده حقوق را در اين فيلد وارد نماييد");
inline const QString kCaptionKeyOk = QStringLiteral("تاييد");
inline const QString kCaptionKeyReturn = QStringLiteral("انصراف");
// Shown in red under the key row, in a label that spans all six columns of the key frame.
inline const QString kNoteMelliCode =
    QStringLiteral("مسئوليت و عواقب ناشي از ورود اشتباه شماره ملي / شماره گذرنامه به عهده پرداخت "
                   "کننده حقوق ميباشد");
inline const QString kLblName = QStringLiteral(" نام : ");
inline const QString kLblFamily = QStringLiteral(" نام خانوادگي : ");
inline const QString kLblFatherName = QStringLiteral("نام  پدر :");
inline const QString kLblPostCode = QStringLiteral("کد پستي محل سکونت :");
inline const QString kLblHomeAddress = QStringLiteral("نشاني محل سکونت :");
inline const QString kLblEstekhdamType = QStringLiteral("نوع استخدام :");
inline const QString kLblSemat = QStringLiteral("سمت يا شغل :");
inline const QString kLblSematSayer = QStringLiteral("شرح سمت يا شغل :");
inline const QString kLblRasteh = QStringLiteral("رسته شغلي :");
inline const QString kLblSabege = QStringLiteral("سابقه(به سال) :");
inline const QString kLblMadrak = QStringLiteral("آخرين مدرک تحصيلي :");
inline const QString kLblShakhsMoafCode = QStringLiteral("معافيت مالياتي مازاد بر ماده 84 ق م م :");
inline const QString kLblMelliatCode = QStringLiteral("مليت :");
inline const QString kLblKeshvarCode = QStringLiteral("نام کشور :");
inline const QString kLblBimehType = QStringLiteral("نوع بيمه :");
inline const QString kLblBimehSayer = QStringLiteral("شرح يا نام بيمه :");
// dcbBimehType_Change shows kLblBimeNoEmployee only when the insurance type is
// employees::kEmployeeNumber, and kLblBimeNoInsurance for every other type. buildControls starts
// the label with the insurance caption.
inline const QString kLblBimeNoInsurance = QStringLiteral("شماره بيمه :");
inline const QString kLblBimeNoEmployee = QStringLiteral("شماره مستخدم :");
inline const QString kLblBeginDate = QStringLiteral("تاريخ شروع کار :");
inline const QString kLblEndDate = QStringLiteral("تاريخ پـايـان کار :");
inline const QString kCaptionDataOk = QStringLiteral(" &ذخيره");
inline const QString kCaptionDataReturn = QStringLiteral("&انصراف");
// Set as the tooltip of txtInsuNo when the data stage is built.
inline const QString kTipInsuNo =
    QStringLiteral("لطفا کليه ارقام شماره بيمه تامين اجتمايي يا شماره مستخدمي حقوق بگير را از سمت  "
                   "چپ به راست و بدون استفاده از کاراکترهايي نظير '-' يا '/'  وارد نماييد");
inline const QString kCaptionDelete = QStringLiteral(" &حذف حقوق بگير");
inline const QString kCaptionExit = QStringLiteral("&خروج");
inline const QString kLblMelliCodeKhareji = QStringLiteral("شماره گذرنامه حقوق بگير :");
inline const QString kTipMelliCodeKhareji =
    QStringLiteral("درصورتيکه شماره گذرنامه بيش از 10 رقم باشد،10 رقم سمت راست شماره مذکور را در "
                   "اين فيلد وارد نماييد");
inline const QString kColMelliCode = QStringLiteral("کدملي/گذرنامه");
inline const QString kColName = QStringLiteral(" نـــام ");
inline const QString kColFamily = QStringLiteral(" نـــام خانوادگي ");
inline const QString kColFatherName = QStringLiteral(" نـــام پدر ");
inline const QString kColBeginDate = QStringLiteral(" تاريخ شروع ");
inline const QString kColEndDate = QStringLiteral(" تاريخ پايان ");
inline const QString kColPostCode = QStringLiteral(" کـد پستي ");
inline const QString kColSemat = QStringLiteral(" سمت يا شغل ");
inline const QString kColSabege = QStringLiteral(" سابقه ");
inline const QString kColMadrak = QStringLiteral(" مدرک تحصيلي ");
inline const QString kColRasteh = QStringLiteral(" رسته شغلي ");
inline const QString kColInsuNo = QStringLiteral(" شماره بيمه");
inline const QString kColShakhsMoafCode = QStringLiteral(" نوع معافيت ");
inline const QString kColMelliatCode = QStringLiteral(" مليت ");
inline const QString kColKeshvarCode = QStringLiteral(" کشور ");
inline const QString kColEstekhdamType = QStringLiteral(" نوع استخدام ");
inline const QString kColBimehType = QStringLiteral(" نوع بيمه ");
// Passed to GridSearchPanel::createControls as the caption of the grid's row count.
inline const QString kLblGridCount = QStringLiteral("تعداد سطرهاي جدول :");
inline const QString kChkAutoSearch = QStringLiteral("جستجوي اتوماتيک");

} // namespace employees
