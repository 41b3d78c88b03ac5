/*
 * Holds the exact texts the invalid-code repair dialog and the coding repair step display, so
 * every leading, trailing or doubled space and every CR LF inside them is part of what must match.
 * Lists 15, 10 and 8 each get a title, an advice and a confirmation text. The caption lists pair
 * with width lists of equal length. The remaining strings are labels, a button caption and
 * message-box texts with their titles.
 */
#pragma once

// What the invalid code repair dialog and the coding repair step show, copied by script.

#include <QString>
#include <QStringList>

namespace expected {

// Each item text ends with the code of its list after a colon (15, 01, 13, 10, 08), and the five
// item texts differ only in that code and the field they name.
inline const QString kItem15 =
    QString::fromUtf16(u"نمايش ليست کارکناني که نوع استخدام آنها نامعتبر ميباشد ، کد : 15");
inline const QString kItem01 =
    QString::fromUtf16(u"نمايش ليست کارکناني که مدرک تحصيلي آنها نامعتبر ميباشد ، کد : 01");
inline const QString kItem13 =
    QString::fromUtf16(u"نمايش ليست کارکناني که معافيت مالياتي آنها نامعتبر ميباشد ، کد : 13");
inline const QString kItem10 =
    QString::fromUtf16(u"نمايش ليست کارکناني که رسته شغلي آنها نامعتبر ميباشد ، کد : 10");
inline const QString kItem08 =
    QString::fromUtf16(u"نمايش ليست خلاصه ليست هاي که نام بانک آنها نامعتبر ميباشد ، کد : 08");
inline const QString kTitle15 =
    QString::fromUtf16(u"ليست کارکناني که نوع استخدام آنها به ساير تبديل خواهد گرديد");
inline const QString kAdvice15 = QString::fromUtf16(
    u"با اتمام عمليات بروزرساني نوع استخدام کليه افراد زير به (ساير) تغيير خواهد يافت.لطفا اقدام "
    u"لازم جهت يادداشت مشخصات اين افراد و نهايتا اصلاح نوع استخدام اين افراد از ساير به عبارت صحيح "
    u"پس از اتمام عمليات بروزرساني توسط فرم تعريف کارکنان را معمول فرماييد");
// Each confirmation text starts with a space, keeps a doubled space around its question and breaks
// before it with CR LF. The number inside gives the largest code kept, here 6, then 9 for list 10
// and 17 for list 8.
inline const QString kConfirm15 = QString::fromUtf16(
    u" در صورت تاييد ادامه عمليات نوع استخدام کليه کارکنان با نوع استخدام غير مجاز (با کد بزرگتر "
    u"از 6) به (ساير) تبديل خواهد گرديد.\r\nآيا  مطمئن  به ادامه عمليات هستيد ؟");
inline const QString kTitle10 =
    QString::fromUtf16(u"ليست کارکناني که رسته آنها به ساير تبديل خواهد گرديد");
inline const QString kAdvice10 = QString::fromUtf16(
    u"با اتمام عمليات بروزرساني رسته کليه افراد زير به (ساير) تغيير خواهد يافت.لطفا اقدام لازم جهت "
    u"يادداشت مشخصات اين افراد و نهايتا اصلاح رسته اين افراد از ساير به عبارت صحيح پس از اتمام "
    u"عمليات بروزرساني توسط فرم تعريف کارکنان را معمول فرماييد");
inline const QString kConfirm10 = QString::fromUtf16(
    u" در صورت تاييد ادامه عمليات رسته کليه کارکنان با رسته غير مجاز (با کد بزرگتر از 9) به (ساير) "
    u"تبديل خواهد گرديد.\r\nآيا  مطمئن  به ادامه عمليات هستيد ؟");
inline const QString kTitle8 =
    QString::fromUtf16(u"ليست خلاصه ليست هايي که نام بانک آنها به ساير تبديل خواهد گرديد");
inline const QString kAdvice8 = QString::fromUtf16(
    u"با اتمام عمليات بروزرساني نام بانک  کليه خلاصه ليست هاي  زير به (ساير) تغيير خواهد يافت.لطفا "
    u"اقدام لازم جهت يادداشت مشخصات اين خلاصه ليست ها  و نهايتا اصلاح نام بانک آنها از ساير به "
    u"عبارت صحيح پس از اتمام عمليات بروزرساني توسط فرم خلاصه ليست را معمول فرماييد");
inline const QString kConfirm8 = QString::fromUtf16(
    u" در صورت تاييد ادامه عمليات کليه نام بانک هاي غير مجاز (با کد بزرگتر از 17) در خلاصه ليست "
    u"ها، به (ساير) تبديل خواهد گرديد.\r\nآيا  مطمئن  به ادامه عمليات هستيد ؟");
// Both labels keep their padding spaces, and kLblMessageDesign ends with one.
inline const QString kLblFormDesign = QString::fromUtf16(u" فرم  تعريف  کارکنان");
inline const QString kLblMessageDesign = QString::fromUtf16(u"با انجام عمليات بروزرساني ");
// The button caption ends with two spaces, which are part of the expected text.
inline const QString kCmdDeleteAndUpdate =
    QString::fromUtf16(u"حذف اطلاعات پايه نامعتبر در جداول پايه و بروزرساني رکوردهاي وابسته به "
                       u"(ساير) در جداول مرتبط  ");
// Each of the twelve captions is padded with spaces. kEmployeeTwips holds one width per caption in
// the same order, so adding or moving a caption means editing both lists.
inline const QStringList kEmployeeCaptions = {
    QString::fromUtf16(u" کـد ملي "),         QString::fromUtf16(u" نـــام "),
    QString::fromUtf16(u" نـــام خانوادگي "), QString::fromUtf16(u" نـــام پدر "),
    QString::fromUtf16(u" سمت يا شغل "),      QString::fromUtf16(u" سابقه "),
    QString::fromUtf16(u" مدرک تحصيلي "),     QString::fromUtf16(u" رسته شغلي "),
    QString::fromUtf16(u" شماره بيمه "),      QString::fromUtf16(u" نوع معافيت "),
    QString::fromUtf16(u" نوع استخدام "),     QString::fromUtf16(u" کشور ")};
inline const QList<int> kEmployeeTwips = {1500, 1200, 1700, 1000, 1200, 800,
                                          1250, 1500, 1000, 1000, 1500, 1500};
// The four captions line up with the four widths of kSummaryTwips. The last width, 15500, is far
// wider than the others.
inline const QStringList kSummaryCaptions = {
    QString::fromUtf16(u" شماره پرونده "), QString::fromUtf16(u" سال "),
    QString::fromUtf16(u" مـــــاه "), QString::fromUtf16(u"نام بانک")};
inline const QList<int> kSummaryTwips = {1500, 1100, 1300, 15500};
inline const QString kNothingTicked =
    QString::fromUtf16(u"انتخاب يکي از موارد موجود در ليست الزامي ميباشد.لطفا آيتم مورد نظر را تيک "
                       u"زده و سپس عمليات مورد نظر را اجرا نماييد.");
// kNothingTickedTitle and kRepairFailedTitle hold the same word, but only this one is padded with
// spaces, so they are not interchangeable.
inline const QString kNothingTickedTitle = QString::fromUtf16(u" اخطار  ");
inline const QString kConfirmTitle = QString::fromUtf16(u"توجه");
// The two sentences are split by CR LF, as in the confirmation texts.
inline const QString kNextItem =
    QString::fromUtf16(u"عمليات لازم جهت آيتم مورد نظر به پايان رسيد.\r\nلطفا آيتم بعدي را تيک زده "
                       u"و سپس عمليات مورد نظر را اجرا نماييد.");
inline const QString kNextItemTitle = QString::fromUtf16(u" اطلاع  ");
inline const QString kExitRefused =
    QString::fromUtf16(u"انجام کليه اصلاحات نمايش داده شده در اين فرم الزامي است.پس از انجام کليه "
                       u"موارد موجود در ليست امکان خروج از فرم موجود ميباشد");
// Shown with kRepairFailedTitle when repairing the user-added coding rows fails.
inline const QString kRepairFailed =
    QString::fromUtf16(u"بروز خطا در اصلاح رکوردهاي ايجاد شده توسط کاربر در جداول اطلاعات پايه");
inline const QString kRepairFailedTitle = QString::fromUtf16(u"اخطار");

} // namespace expected
