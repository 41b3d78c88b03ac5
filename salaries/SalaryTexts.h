/*
 * Holds every text the salary window shows, as inline const QString variables, so each has one
 * instance however many files include this header. Leading and trailing spaces are part of the
 * texts. Texts named with a and b, or with 1, 2 and 3, are pieces to be joined with other text
 * between them, and kMsgRowTooLong carries a %1 slot. The amount captions here are separate from
 * the grid captions in SalaryBrowse.cpp, so changing one wording does not change the other.
 */
#pragma once

#include <QString>

namespace salaries {

// Texts of the salary window, as the program shows them.

// Window title.
inline const QString kTitleHogog =
    QStringLiteral("ورود و ويرايش اطلاعات حقوق و مزاياي ماهانه دريافت کنندگان حقوق");
inline const QString kLblTaxYear = QStringLiteral("ســــال :");
inline const QString kLblTaxMonth = QStringLiteral("مـــــاه :");
inline const QString kCaptionKeyOk = QStringLiteral("تاييد");
inline const QString kCaptionKeyReturn = QStringLiteral("انصراف");
inline const QString kLblMelliCode = QStringLiteral("مشخصات حقوق بگير :");
inline const QString kTipSearchMoadi =
    QStringLiteral("جهت جستجوي حقوق بگيران اين دگمه را کليک نماييد");
// In a Qt button text, & marks the next letter as the keyboard mnemonic and is not shown;
// kCaptionDataReturn, kCaptionExit and kCaptionDelete use it the same way.
inline const QString kCaptionDataOk = QStringLiteral(" &ذخيره");
inline const QString kCaptionDataReturn = QStringLiteral("&انصراف");
inline const QString kCaptionPrintHogh = QStringLiteral("چاپ ليست حقوق ماه جاري");
inline const QString kCaptionExit = QStringLiteral("&خروج");
inline const QString kCaptionDelete =
    QStringLiteral(" &حذف اطلاعات حقوق و مزاياي ماه جاري حقوق بگير");
// A waiting text for copying salary list rows from one month to another.
inline const QString kWaitingCopyText =
    QStringLiteral("در حال انتقال اطلاعات ليست حقوق از ماه مبداء به ماه مقصد لطفا تا پايان عمليات "
                   "منتظر بمانيد ...");
// Captions of the four amount frames.
inline const QString kFramNagdy = QStringLiteral(" الف - حقوق و مزاياي نقدي ماه جاري ");
// The frames are lettered in order: the first caption starts with alef, this one with be, then jim
// and dal, and kLblNGPTotalDaramadeMashmol refers to the first three by these letters.
inline const QString kFramGNagdy = QStringLiteral(" ب - مزاياي غير نقدي ماه جاري ");
inline const QString kFramPadash =
    QStringLiteral(" ج - پاداش يا عيدي پايان سال پرداختي در ماه جاري ");
inline const QString kFramMohasebeh =
    QStringLiteral(" د - محاسبه درآمد مشمول ماليات و ماليات متعلقه ماه جاري ");
// Labels of the amount inputs.
inline const QString kLblNJariHogog = QStringLiteral("حقوق و مزايـــاي مستمر پرداختي / تخصيصي");
inline const QString kLblJariEzafeKar =
    QStringLiteral("اضافه کار و مزايايي غير مستمر پرداختي /  تخصيصي");
inline const QString kLblNJariSayerPardakhtiha = QStringLiteral("ساير پرداختهاي ماه جاري");
// The labels named NTotalDaramad, NDaramadeMashmol, GTotalDaramad and NGPTotalDaramadeMashmol
// belong to the four columns that DerivedColumns lists.
inline const QString kLblNTotalDaramad = QStringLiteral("جمع کل مبالغ پرداختي/ تخصيصي نقدي");
inline const QString kLblNJariMoafiate91 =
    QStringLiteral("کسر ميشود معافيت ماده 91 (به استثنا بندهاي 10 و 13)");
inline const QString kLblNDaramadeMashmol =
    QStringLiteral("مانده پرداختي/تخصيصي نقدي پس از کسر معافيت مـــاده 91 (به استثنابندهاي10و13)");
inline const QString kLblGJariHogog = QStringLiteral("مبلغ پرداختي/تخصيصي غير نقدي");
// Labels of the status columns MaskanStatus and OtomobilStatus, which OversizedColumn does not
// check as amounts.
inline const QString kLblMaskanStatus = QStringLiteral("وضعيت استفاده از مسکـن");
inline const QString kLblMaskanMablagh =
    QStringLiteral("مبلغ قابل احتساب بابت مسکن (بند الف ماده 83)");
inline const QString kLblOtomobilStatus = QStringLiteral("وضعيت استفاده از اتـومبيل");
inline const QString kLblOtomobilMablagh =
    QStringLiteral("مبلغ قابل احتساب بابت اتومبيل (بند ب ماده 83)");
inline const QString kLblGTotalDaramad = QStringLiteral("جمع کل مبالغ پرداختي/ تخصيصي غير نقدي");
inline const QString kLblGDaramadeMashmol =
    QStringLiteral("مانده پرداختي/ تخصيصي غير نقدي پس از کسر معافيت موضوع بند 13 ماده 91");
inline const QString kLblPJariHogog =
    QStringLiteral("مبلغ پرداختي/ تخصيصي پـاداش يـا عيدي پـايـان سـال");
inline const QString kLblPDaramadeMashmol =
    QStringLiteral("مانده پرداختي/ تخصيصي عيدي يا پاداش پس از کسر معافيت بند 10 ماده 91");
inline const QString kLblNGPTotalDaramadeMashmol = QStringLiteral(
    "جمع کل مانده حقوق و مزاياي نقدي،غير نقدي و عيدي و پاداش(انتقالي از ستونهاي الف و ب و ج)  ");
inline const QString kLblSayereMoafiatha =
    QStringLiteral(" کسر ميشود ساير معافيت ها(به غير از معافيت موضوع ماده 84)");
inline const QString kLblFinalDaramadeMashmol =
    QStringLiteral("درآمد مشمول ماليات حقوق پس از کسر معافيت موضوع ماده 84");
inline const QString kLblJariTax = QStringLiteral("ماليات قابل پرداخت ماه جاري ");
inline const QString kLblFinalTax = QStringLiteral(
    "ماليات قابل پرداخت پس از اعمال معافيت موضوع ماده 92 (ويژه مناطق کمتر توسعه يافته)");
// Captions beside the exemption kind and the tax in words.
inline const QString kLblVaziateMoafiat = QStringLiteral("معافيت مالياتي مازاد بر ماده 84  ");
inline const QString kLblFinalTaxWords = QStringLiteral("ماليات قابل پرداخت (به حروف) :");
inline const QString kUnitRial = QStringLiteral("ريال");
// Captions of the exemption kinds.
inline const QString kKindGMoaf = QStringLiteral("عدم معافيت");
// The three exemption kinds: no exemption, less developed regions with a 50 percent exemption, and
// full exemption.
inline const QString kKindKTosehe = QStringLiteral("مناطق کمتر توسعه يافته-50% معافيت");
inline const QString kKindMoaf = QStringLiteral("معافيت کامل");
// Messages.
inline const QString kMsgExemptionExceeds = QStringLiteral(
    " مقدار معافيت ماده 91 نميتواند بزرگتر از (جمع کل مبالغ پرداختي/ تخصيصي نقدي) باشد.");
inline const QString kMsgNoEmployeeRecord =
    QStringLiteral(" مشخصات اين دريافت کننده حقوق وارد سيستم نگرديده است ");
// The delete guard comes in two texts: the first gives the reason, a summary list already saved
// for this month and year; the second asks for that to be removed first.
inline const QString kMsgDeleteGuard1 =
    QStringLiteral(" به علت ايجاد و ذخيره خلاصه ليست بر اساس اطلاعات ليست حقوق اين ماه و سال در "
                   "جدول خلاصه ليست حقوق ، عمليات حذف مقدور نميباشد ");
inline const QString kMsgDeleteGuard2 =
    QStringLiteral("جهت انجام عمليات حذف ابتدا مورد(موارد) فوق را حذف نموده و سپس نسبت به حذف "
                   "اقلام دريافتي اين دريافت کننده حقوق اقدام فرماييد");
// Explains that copying between months needs at least one month with rows in the chosen year, and
// points to the yearly transfer on the main form's menu.
inline const QString kMsgNoRowsInYear =
    QStringLiteral(" در صورت وجود اطلاعات ليست حقوق حداقل يک ماه در هر سال ، قابليت انتقال "
                   "اتوماتيک اطلاعات از يک ماه به ماه هاي ديگر فعال ميگردد. در هيچ کدام از ماههاي "
                   "سال انتخاب شده ، اطلاعات وارد نگرديده است . لذا نسبت به ورود دستي اطلاعات "
                   "اقدام نماييد و يا از آيتم (عمليات انتقال سالانه اطلاعات) موجود در منوي عمليات "
                   "از فرم اصلي جهت انتقال اتوماتيک اطلاعات از يک سال به سال ديگر استفاده نماييد");
// The copy offer, line by line.
inline const QString kCopyQ1a = QStringLiteral("کاربر گرامي ، براي ");
// kCopyQ1a and kCopyQ1b surround a month with their own spaces; kCopyQ2a ends in an opening
// parenthesis and kCopyQ2b starts with the closing one, so the value placed between them shows in
// parentheses.
inline const QString kCopyQ1b = QStringLiteral(" ماه اطلاعات حقوق وارد نشده است ");
inline const QString kCopyQ2a =
    QStringLiteral("آيا مايل به انتقال اطلاعات از آخرين ماه داراي ليست حقوق (");
inline const QString kCopyQ2b = QStringLiteral(") به اين ماه و ويرايش آنها ميباشيد ؟");
inline const QString kCopyQ3a = QStringLiteral("مشخصات ليست حقوق قابل انتقال از  ");
inline const QString kCopyQ3b =
    QStringLiteral(" ماه با در نظر گرفتن تاريخ پايان کار کارکنان به قرار زير است : ");
// kCopyQ4 to kCopyQ7 end in ": " so that a count or a sum can follow.
inline const QString kCopyQ4 = QStringLiteral("تعداد کارکنان قابل انتقال : ");
inline const QString kCopyQ5 =
    QStringLiteral("جمع کل حقوق و مزاياي نقدي،غير نقدي و عيدي و پاداش پس از کسر معافيت ماده  91: ");
inline const QString kCopyQ6 =
    QStringLiteral("جمع کل درآمد مشمول ماليات(پس از کسر معافيت ماده 84 و ساير معافيت ها) : ");
inline const QString kCopyQ7 = QStringLiteral("جمع کل ماليات قابل پرداخت : ");
// States that if the copy is refused, only the employees' names are carried over.
inline const QString kCopyQ8 =
    QStringLiteral("در صورت عدم تاييد انتقال اتوماتيک فقط اسامي کارکنان منتقل گرديده و ساير "
                   "اطلاعات حقوقي آنها بايد توسط کارير وارد گردد.");
inline const QString kMsgCopyDone =
    QStringLiteral(" عمليات انتقال اطلاعات با موفقيت به پايان رسيد ");
inline const QString kMsgNoEmployees =
    QStringLiteral(" مشخصات دريافت کنندگان حقوق وارد سيستم نگرديده اند ");
// Tooltip of the employee list.
inline const QString kTipMelliCode1 =
    QStringLiteral("اسامي کليه دريافت کنندگان حقوقي که در فرم تعريف دريافت کننده حقوق ، تاريخ "
                   "پايان کار آنها خالي و يا بعد از ");
// kTipMelliCode1, 2 and 3 are joined with a month and a year between them.
inline const QString kTipMelliCode2 = QStringLiteral("  ماه سال  ");
inline const QString kTipMelliCode3 = QStringLiteral(" ميباشد ، در اين ليست قابل انتخاب ميباشد ");
inline const QString kMsgEndDatePassed =
    QStringLiteral("  کاربر گرامي ، تاريخ پايان کار دريافت کننده حقوق انتخاب شده سپري شده است");
inline const QString kTitleInfo = QStringLiteral(" اطلاع ");
// The two parts of a note about an end date earlier than the current month, set after an automatic
// copy.
inline const QString kMsgGridEndDate1 =
    QStringLiteral(" احتمالا پس از انتقال اتوماتيک اطلاعات ليست حقوق از يک ماه به ماه جاري براي "
                   "اين شخص تاريخ پايان کاري کوچکتر از ماه جاري مشخص شده است");
inline const QString kMsgGridEndDate2 =
    QStringLiteral("جهت اصلاح و يا حذف اين شخص ابتدا تاريخ پايان کار وي را پاک و سپس عمليات مورد "
                   "نظر را انجام دهيد و در پايان مجددا تاريخ پايان کار را وارد نماييد");
inline const QString kMsgNothingToPrint = QStringLiteral(" رکوردي جهت چاپ يافت نشد ");

// Refusals of values that do not fit their columns (amounts are at most 10 digits).
inline const QString kMsgAmountTooLong = QStringLiteral(
    "مبلغ وارد شده بيش از 10 رقم است. هر مبلغ حداکثر 10 رقم (9,999,999,999 ريال) ميتواند باشد.");
// kMsgAmountTooLong's limit, 9,999,999,999, has ten digits, the same as the ten nines the grid
// gives an amount column.
inline const QString kMsgSumTooLong =
    QStringLiteral("با اين مبلغ، جمع مبالغ بيش از 10 رقم ميشود و در ليست حقوق جا نميگيرد. مبلغ "
                   "وارد شده پذيرفته نشد.");
// %1 is filled with QString::arg; the text states a 10-digit limit for the named column.
inline const QString kMsgRowTooLong =
    QStringLiteral("مبلغ ستون (%1) بيش از 10 رقم است. اطلاعات ذخيره نشد.");
// Asks for a four-digit year; LoadSalaryRows itself matches the year as typed, without this check.
inline const QString kMsgYearInvalid =
    QStringLiteral("سال بايد 4 رقم باشد. لطفا سال را بصورت 4 رقمي وارد نماييد.");

} // namespace salaries
