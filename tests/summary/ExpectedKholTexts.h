/*
 * Holds the exact captions, labels, tooltips and message texts that the summary list window tests
 * compare against. Each is an inline const QString, so every test file that includes the header
 * shares one definition. Comparisons are exact, so leading, trailing and doubled spaces inside a
 * text are part of what is checked. The constants are grouped by where they appear: title strip,
 * buttons, key stage, amount table, data stage, cheque frame, messages, read-only tooltips and the
 * bank list title.
 */
#pragma once

#include <QString>

// Texts the summary list window must show, taken from the window's description.
namespace expected_khol {

// Title strip.
inline const QString kLblMain = QStringLiteral("ورود  و  ويرايش  خلاصه  ليست  ماهانه");
// Leading and trailing blanks are kept; the group box title must match them.
inline const QString kFramCheque = QStringLiteral(" مشخصات چک ");
// Button strip.
inline const QString kCaptionDelete = QStringLiteral(" &حذف خلاصه ليست حقوق ماه جاري ");
// The & marks the keyboard mnemonic and belongs to the compared button text.
inline const QString kCaptionExit = QStringLiteral("&خروج");
inline const QString kCaptionPrintKhol = QStringLiteral("چاپ فرم خلاصه ليست حقوق ماه جاري");
// Key stage.
inline const QString kLblTaxYear = QStringLiteral("ســــال :");
// Tooltip of the year box in the key stage.
inline const QString kTipTaxYear =
    QStringLiteral("با ورود به اين فيلد سال جاري بصورت اتوماتيک نمايش داده ميشود");
inline const QString kLblTaxMonth = QStringLiteral("ماه :");
inline const QString kLblKholListType = QStringLiteral("نوع خلاصه ليست :");
// Ends with a blank, which is part of the text.
inline const QString kLblTFN = QStringLiteral("شماره پرونده(TFN) : ");
inline const QString kCaptionKeyOk = QStringLiteral("تاييد");
inline const QString kCaptionKeyReturn = QStringLiteral("انصراف");
// Amount table.
inline const QString kHeadSharh = QStringLiteral("شــــرح");
inline const QString kHeadJari = QStringLiteral("مـــــاه  جـــــــاري");
inline const QString kHeadGabl = QStringLiteral("جمع  تا  ماه  گذشته");
// Amount-table row captions end with ' : ' and keep their internal spacing as it stands.
inline const QString kRowSumHogog =
    QStringLiteral("جمع حقوق و مزاياي نقدي،غير نقدي،عيدي و پاداش پرداختي/تخصيصي : ");
inline const QString kRowSumMashmol =
    QStringLiteral("جمع حقوق و مزايـاي نقدي ، غير نقدي ، عيدي و پاداش مشمول ماليات : ");
inline const QString kRowTax = QStringLiteral("جمع مـــــــاليات  متعلقه : ");
inline const QString kRowJarimeDo =
    QStringLiteral("جريمه عدم تسليم به موقع خلاصه ليست 2%(موضوع ماده 197) : ");
inline const QString kRowJarimeBist =
    QStringLiteral("جريمه عدم پرداخت به موقع ماليات 20%(موضوع ماده 199) : ");
inline const QString kRowBedehi = QStringLiteral("بدهي  مــــــالياتي : ");
// Data stage.
inline const QString kLblRoznameDate =
    QStringLiteral("تاريخ ثبت در دفتر روزنامه (تخصيص يا پرداخت)");
inline const QString kLblKarkonanNo = QStringLiteral("تعداد کل کارکنان در ماه جاري :");
inline const QString kLblKharejiNo = QStringLiteral("تعداد کارکنان خارجي :");
inline const QString kLblNahveyePardakht = QStringLiteral("نحوه پرداخت ماليات :");
inline const QString kLblMablagPardakhti = QStringLiteral("مبلغ ماليات پرداختي :");
// The leading blank before the mnemonic sign is part of the caption.
inline const QString kCaptionDataOk = QStringLiteral(" &ذخيره");
inline const QString kCaptionDataReturn = QStringLiteral("&انصراف");
// Cheque frame.
inline const QString kLblChequeSeriNo = QStringLiteral("شماره سري چک:");
inline const QString kLblChequeDate = QStringLiteral("تاريخ چک :");
inline const QString kLblHesabNo = QStringLiteral("شماره حساب :");
inline const QString kLblBankName = QStringLiteral("نام بانک :");
// The search button beside the bank list shows three dots.
inline const QString kCaptionSearchBankName = QStringLiteral("...");
inline const QString kTipSearchBankName =
    QStringLiteral("در صورت موجود نبودن بانک مورد نظر در ليست مجاور ، جهت افزودن آن به ليست  اين "
                   "کليد را کليک نمائيد");
inline const QString kLblShobeName = QStringLiteral("نام شعبه :");
inline const QString kTipNahveyePardakht =
    QStringLiteral("در صورت عدم پرداخت ماليات در لحظه ارايه ليست حقوق گزينه \"ارائه ليست بدون "
                   "پرداخت ماليات \" را انتخاب نماييد");
// Messages.
inline const QString kMsgNoPayer =
    QStringLiteral(" مشخصات پرداخت کننده حقوق وارد سيستم نگرديده اند ");
inline const QString kTitleNote = QStringLiteral(" تــوجه  ");
inline const QString kMsgManyPayers =
    QStringLiteral(" بيش از يک پرداخت کننده حقوق در سيستم تعريف شده است.لطفا نسبت به حذف تعاريف "
                   "اضافي اقدام نماييد ");
// Message for an empty table of payment methods.
inline const QString kMsgNoPaymentMethods =
    QStringLiteral(" اطلاعات پايه مربوط به نحوه پرداخت خالي ميباشد ");
inline const QString kCaptionHogogPardakhty1 = QStringLiteral("جمع حقوق و مزاياي پرداختي : ");
inline const QString kCaptionHogogMashmol1 = QStringLiteral("جمع حقوق و مزاياي مشمول ماليات : ");
// Same words as kMsgRequiredData but with two leading blanks instead of one; the two constants are
// kept apart because each is compared exactly.
inline const QString kMsgRequiredKey =
    QStringLiteral("  مقداردهي مواردي که با رنگ زمينه متمايز گرديده اند الزامي ميباشد ");
inline const QString kTitleWarning = QStringLiteral(" اخطار  ");
// Shown with kTitleWarning when the chosen month has no salary rows.
inline const QString kMsgNoSalaryRows =
    QStringLiteral(" براي اين ماه اطلاعات ليست حقوق تکميل نشده است . لطفا از اين فرم خارج و نسبت "
                   "به تکميل ليست حقوق ماه مورد نظر اقدام بفرماييد");
// Tooltips of the read-only boxes once the totals are in.
inline const QString kTipKarkonanNo =
    QStringLiteral("حاصل جمع تعداد کليه کارکنان وارد شده در ليست حقوق ماه جاري بوده و از طريق اين "
                   "فرم غير قابل تغيير ميباشد . جهت اصلاح اين رقم بايد کارکنان وارد شده در فرم "
                   "ليست حقوق ماهانه حذف و يا اضافه گردند");
inline const QString kTipJariSumHogog =
    QStringLiteral("حاصل عبارت (جمع کل مبالغ پرداختي/ تخصيصي نقدي + غير نقدي + پـاداش يــا عيدي "
                   "پايان سال) ماه جاري کليه کارکنان موجود در ليست حقوق ميباشد.جهت اصلاح اين رقم "
                   "بايد ارقام متناظر در فرم ليست حقوق ماهانه اصلاح گردد");
inline const QString kTipJariSumMashmol =
    QStringLiteral("مقدار اين ستون حاصل جمع (درآمد مشمول ماليات حقوق پس از کسر معافيت موضوع ماده "
                   "84) ماه جاري کليه کارکنان موجود در ليست حقوق اين ماه ميباشد");
inline const QString kTipJariTax = QStringLiteral(
    "حاصل جمع (ماليات قابل پرداخت پس از اعمال معافيت موضوع ماده92(ويژه مناطق کمتر توسعه يافته)) "
    "ماه جاري کليه کارکنان موجود در ليست حقوق ميباشدواز طريق اين فرم غير قابل تغيير ميباشد.جهت "
    "اصلاح اين رقم بايد ارقام متناظر در فرم ليست حقوق ماهانه اصلاح گردد");
// What txtJariSumHogog shows before any confirmation, in place of kTipJariSumHogog.
inline const QString kTipJariSumHogogDesign = QStringLiteral(
    "مقدار اين ستون حاصل عبارت (حقوق و مزاياي شغلي مستمر ماه جاري  +  مبلغ اضافه کـار و مزاياي غير "
    "مستمر ماه جاري) کليه کارکنان ليست حقوق ماه جاري بوده و غير قابل تغيير ميباشد.جهت اصلاح اين "
    "رقم بايد ارقام متناظر در فرم ليست حقوق ماهانه اصلاح گردد");
// The bank list handed to the coding-list editor.
inline const QString kBankListTitle = QStringLiteral("ليست نام بانکها");
inline const QString kMsgRequiredData =
    QStringLiteral(" مقداردهي مواردي که با رنگ زمينه متمايز گرديده اند الزامي ميباشد ");
// Shown when a non-cash payment is saved with a paid amount of 0.
inline const QString kMsgZeroPaid = QStringLiteral(
    " در صورت پرداخت بصورت غير نقدي  مبلغ  پرداختي نمي تواند صفر باشد . لطفا اصلاح نماييد ");
// The long run of leading blanks is part of the delete question's title.
inline const QString kTitleDelete = QStringLiteral("                       حذف ");

} // namespace expected_khol
