/*
 * Holds the Persian texts of the coding-list editor and of the menu that opens each base list. The
 * file only declares inline QString constants and runs no code. The spaces at the start and end of
 * many strings, and the "&" in button captions, are part of the values and appear in the dialogs.
 * The in-use texts name the kinds of dependent data that can block deleting a code, and
 * kCodingInUseTail is worded to close such a refusal.
 */
#pragma once

#include <QString>

namespace payer {

// Texts of the coding list editor and the base-information menu.

inline const QString kCodingFormPrefix = QStringLiteral("تعريف ");
inline const QString kCodingLblCode = QStringLiteral(" كــد   :");
inline const QString kCodingLblDesc = QStringLiteral("شرح :");
inline const QString kCodingKeyOk = QStringLiteral("تاييد");
inline const QString kCodingKeyReturn = QStringLiteral("انصراف");
// In Qt button text, "&" before a letter marks that letter as the keyboard accelerator. The
// leading space kept here and in the delete caption is part of what the button shows.
inline const QString kCodingDataOk = QStringLiteral(" &ذخيره");
inline const QString kCodingDataReturn = QStringLiteral("&انصراف");
inline const QString kCodingDelete = QStringLiteral(" &حذف");
inline const QString kCodingContinue = QStringLiteral("&ادامه");
inline const QString kCodingExit = QStringLiteral("&خروج");
inline const QString kCodingChkAnd = QStringLiteral("عطف کلمات مورد جستجو");
// Tooltip that asks for Enter or a mouse double-click to start a new entry; its surrounding spaces
// are kept in the displayed text.
inline const QString kCodingTooltip = QStringLiteral(
    " لطفاْ براي ورود اطلاعات جديد از كليد اينتر و يا دابل كليك ماوس استفاده نمائيد ");
// Shown when a save is tried with the code box empty, since a code is required for every entry.
inline const QString kCodingEmptyCode = QStringLiteral("  ورود مقدار كــد الزامي است ");
// kCodingDuplicateHead ends with an opening parenthesis and kCodingDuplicateTail begins with the
// closing one, so a description placed between them appears in parentheses inside the refusal.
inline const QString kCodingDuplicateHead = QStringLiteral(" عبارت ( ");
inline const QString kCodingDuplicateTail =
    QStringLiteral(" ) قبلا تعريف شده است.لطفا از تعريف مجدد عبارتهاي تکراري اکيدا خودداري نماييد");
// Introduces the grid of similar, already defined descriptions, the kind of rows
// coding::SimilarDescriptions returns.
inline const QString kCodingDuplicateNote =
    QStringLiteral("جهت اطلاع ، عبارتهاي مشابه تعريف شده قبلي در ليست زير نمايش داده شده است");
// One text per kind of list whose codes payer records may use; each names what still refers to the
// code.
inline const QString kCodingInUseBank =
    QStringLiteral(" به علت وجود اين بانک در خلاصه ليست حقوق ، عمليات حذف مقدور نميباشد ");
inline const QString kCodingInUseRasteh = QStringLiteral(
    " به علت استفاده از اين رسته در اطلاعات دريافت کننده گان حقوق، عمليات حذف مقدور نميباشد ");
inline const QString kCodingInUseEstekhdam =
    QStringLiteral(" به علت استفاده از اين نوع استخدام در اطلاعات دريافت کننده گان حقوق، عمليات "
                   "حذف مقدور نميباشد ");
inline const QString kCodingInUseKeshvar = QStringLiteral(
    " به علت استفاده از نام اين کشور در اطلاعات دريافت کننده گان حقوق، عمليات حذف مقدور نميباشد ");
inline const QString kCodingInUseMadrak = QStringLiteral(
    " به علت استفاده از اين مدرک در اطلاعات دريافت کننده گان حقوق، عمليات حذف مقدور نميباشد ");
inline const QString kCodingInUseSemat = QStringLiteral(
    " به علت استفاده از اين شفل در اطلاعات دريافت کننده گان حقوق، عمليات حذف مقدور نميباشد ");
inline const QString kCodingInUseMoaf =
    QStringLiteral(" به علت استفاده از اين نوع معافيت در اطلاعات دريافت کننده گان حقوق، عمليات حذف "
                   "مقدور نميباشد ");
// Closing line that follows the in-use text and asks for the listed items to be removed before the
// code.
inline const QString kCodingInUseTail =
    QStringLiteral("جهت انجام عمليات حذف ابتدا مورد(موارد) فوق را حذف نموده و سپس نسبت به حذف کد "
                   "مورد نظر اقدام نماييد اقدام فرماييد");
// Refusal for the country list's code "1", which may never be deleted whatever uses it.
inline const QString kCodingIran = QStringLiteral(" حذف کشور ايران امکانپذير نميباشد ");
inline const QString kCodingColCode = QStringLiteral("  كـد ");
inline const QString kCodingColDesc = QStringLiteral(" شرح کـــــد ");
// Year and amount captions for the yearly exemption list, whose code column holds a year and whose
// description column holds an amount; kCallsMoafiatCode and kCallsMoafiatDesc relabel the boxes
// the same way.
inline const QString kCodingColYear = QStringLiteral(" سال ");
inline const QString kCodingColAmount = QStringLiteral(" مبلغ معافيت ساليانه(ريال) ");
inline const QString kCallsForm = QStringLiteral("تعريف و ويرايش کـدهاي  پـايه");
inline const QString kCallsSemat = QStringLiteral("تعريف سمت يا شغل");
inline const QString kCallsKeshvar = QStringLiteral("تعريف نام کشورها");
inline const QString kCallsMoafiat = QStringLiteral("تعيين ميزان معافيت سالانه ماده 84");
inline const QString kCallsMadrak = QStringLiteral("تعريف مدارک تحصيلي");
inline const QString kCallsEstekhdam = QStringLiteral("تعريف نوع استخدام");
inline const QString kCallsRasteh = QStringLiteral("تعريف رسته شغلي");
inline const QString kCallsBank = QStringLiteral("تعريف نام بانکها");
inline const QString kCallsMoaf = QStringLiteral("تعريف اشخاص معاف");
inline const QString kCallsNote =
    QStringLiteral("تذکر مهم : بدون هماهنگي سازمان کوبارس از تغيير کدهاي موجود در کادر مشخص شده با "
                   "رنگ قرمز جدا خودداري نماييد . ايجاد و يا تغيير در کدهايي که توسط کادر آبي مشخص "
                   "گرديده اند در اختيار کـاربر بوده و نيازي به هماهنگي ندارد.");
inline const QString kCallsLabel15 = QStringLiteral("شرح کد :");
inline const QString kCallsOk = QStringLiteral("تاييد");
inline const QString kCallsExit = QStringLiteral("خروج");
inline const QString kTitleSemat = QStringLiteral("سمت يا شغل");
inline const QString kTitleKeshvar = QStringLiteral("نام کشور");
inline const QString kTitleMoafiat = QStringLiteral("معافيت سالانه ماده 84");
inline const QString kCallsMoafiatCode = QStringLiteral("سال : ");
inline const QString kCallsMoafiatDesc = QStringLiteral("مبلغ معافيت ساليانه(ريال) : ");

} // namespace payer
