/*
 * Holds the exact texts the salary window tests compare against: the window title, the titles and
 * bodies of the message boxes the window shows, the exemption captions, the currency word and the
 * pieces of the copy question. Each is an inline const QString, so every test file that includes
 * the header shares one definition. The window's output is checked with QCOMPARE against these
 * values, so every character must match, including the blanks at either end.
 */
#pragma once

#include <QString>

// Texts the salary window must show, copied from the program's definition of them.
namespace expected {

// Compared with the window's windowTitle() as soon as it opens.
inline const QString kTitle =
    QStringLiteral("ورود و ويرايش اطلاعات حقوق و مزاياي ماهانه دريافت کنندگان حقوق");
// Body of the box shown when a required value is missing: an empty year on confirming the month,
// or unfilled amount boxes on save.
inline const QString kRequired =
    QStringLiteral("  مقداردهي مواردي که با رنگ زمينه متمايز گرديده اند الزامي ميباشد ");
// Title of the required-value, empty-year and delete-guard boxes; its leading and trailing blanks
// are part of the value compared.
inline const QString kWarn = QStringLiteral(" اخطار  ");
// Title of the article 91 refusal, the copy report and the grid end-date note; the blanks on both
// sides are compared as well.
inline const QString kNote = QStringLiteral(" تــوجه  ");
// kGuard1 and kGuard2 form the delete guard's body, joined by "\r\r" in the tests.
inline const QString kGuard1 =
    QStringLiteral(" به علت ايجاد و ذخيره خلاصه ليست بر اساس اطلاعات ليست حقوق اين ماه و سال در "
                   "جدول خلاصه ليست حقوق ، عمليات حذف مقدور نميباشد ");
inline const QString kGuard2 =
    QStringLiteral("جهت انجام عمليات حذف ابتدا مورد(موارد) فوق را حذف نموده و سپس نسبت به حذف "
                   "اقلام دريافتي اين دريافت کننده حقوق اقدام فرماييد");
// Body of the delete confirmation asked before a row is removed, from the button or from the grid.
inline const QString kConfirm = QStringLiteral("  آيا  مطمئن  هستيد ؟");
// Shown when an article 91 exemption would exceed the cash total.
inline const QString kExceeds = QStringLiteral(
    " مقدار معافيت ماده 91 نميتواند بزرگتر از (جمع کل مبالغ پرداختي/ تخصيصي نقدي) باشد.");
inline const QString kNoEmployeeRecord =
    QStringLiteral(" مشخصات اين دريافت کننده حقوق وارد سيستم نگرديده است ");
// Shown with kWarn when no month of the confirmed year has rows to copy from.
inline const QString kNoRowsInYear =
    QStringLiteral(" در صورت وجود اطلاعات ليست حقوق حداقل يک ماه در هر سال ، قابليت انتقال "
                   "اتوماتيک اطلاعات از يک ماه به ماه هاي ديگر فعال ميگردد. در هيچ کدام از ماههاي "
                   "سال انتخاب شده ، اطلاعات وارد نگرديده است . لذا نسبت به ورود دستي اطلاعات "
                   "اقدام نماييد و يا از آيتم (عمليات انتقال سالانه اطلاعات) موجود در منوي عمليات "
                   "از فرم اصلي جهت انتقال اتوماتيک اطلاعات از يک سال به سال ديگر استفاده نماييد");
// Reported after a copy the user accepted has written rows; never expected when the copy writes
// nothing or is refused.
inline const QString kCopyDone = QStringLiteral(" عمليات انتقال اطلاعات با موفقيت به پايان رسيد ");
// Shown when the confirmed month has nobody employed, leaving the employee combo empty.
inline const QString kNoEmployees =
    QStringLiteral(" مشخصات دريافت کنندگان حقوق وارد سيستم نگرديده اند ");
inline const QString kEndDatePassed =
    QStringLiteral("  کاربر گرامي ، تاريخ پايان کار دريافت کننده حقوق انتخاب شده سپري شده است");
// kGridEndDate1 and kGridEndDate2 form the note for a grid row whose employee's end date lies
// before the row's month, joined by "\r\n".
inline const QString kGridEndDate1 =
    QStringLiteral(" احتمالا پس از انتقال اتوماتيک اطلاعات ليست حقوق از يک ماه به ماه جاري براي "
                   "اين شخص تاريخ پايان کاري کوچکتر از ماه جاري مشخص شده است");
inline const QString kGridEndDate2 =
    QStringLiteral("جهت اصلاح و يا حذف اين شخص ابتدا تاريخ پايان کار وي را پاک و سپس عمليات مورد "
                   "نظر را انجام دهيد و در پايان مجددا تاريخ پايان کار را وارد نماييد");
inline const QString kInfo = QStringLiteral(" اطلاع ");
// kGMoaf, kKTosehe and kMoaf are the lbDVaziateMoafiat captions for the exemption codes 0, 1 and 5
// that the tests give their employees.
inline const QString kGMoaf = QStringLiteral("عدم معافيت");
inline const QString kKTosehe = QStringLiteral("مناطق کمتر توسعه يافته-50% معافيت");
inline const QString kMoaf = QStringLiteral("معافيت کامل");
// The word that ends lblFinalTax's amount in words.
inline const QString kRial = QStringLiteral("ريال");
// kQ1a to kQ8 are the pieces of the copy question; the tests join them with the month names, the
// employee count and the formatted totals, ending each line with CRLF.
inline const QString kQ1a = QStringLiteral("کاربر گرامي ، براي ");
inline const QString kQ1b = QStringLiteral(" ماه اطلاعات حقوق وارد نشده است ");
inline const QString kQ2a =
    QStringLiteral("آيا مايل به انتقال اطلاعات از آخرين ماه داراي ليست حقوق (");
inline const QString kQ2b = QStringLiteral(") به اين ماه و ويرايش آنها ميباشيد ؟");
inline const QString kQ3a = QStringLiteral("مشخصات ليست حقوق قابل انتقال از  ");
inline const QString kQ3b =
    QStringLiteral(" ماه با در نظر گرفتن تاريخ پايان کار کارکنان به قرار زير است : ");
inline const QString kQ4 = QStringLiteral("تعداد کارکنان قابل انتقال : ");
inline const QString kQ5 =
    QStringLiteral("جمع کل حقوق و مزاياي نقدي،غير نقدي و عيدي و پاداش پس از کسر معافيت ماده  91: ");
inline const QString kQ6 =
    QStringLiteral("جمع کل درآمد مشمول ماليات(پس از کسر معافيت ماده 84 و ساير معافيت ها) : ");
inline const QString kQ7 = QStringLiteral("جمع کل ماليات قابل پرداخت : ");
inline const QString kQ8 =
    QStringLiteral("در صورت عدم تاييد انتقال اتوماتيک فقط اسامي کارکنان منتقل گرديده و ساير "
                   "اطلاعات حقوقي آنها بايد توسط کارير وارد گردد.");
// The ampersand is Qt's mnemonic marker and is part of the text cmdDelete reports.
inline const QString kCaptionDelete =
    QStringLiteral(" &حذف اطلاعات حقوق و مزاياي ماه جاري حقوق بگير");
inline const QString kGridEnd1 =
    QStringLiteral(" احتمالا پس از انتقال اتوماتيک اطلاعات ليست حقوق از يک ماه به ماه جاري براي "
                   "اين شخص تاريخ پايان کاري کوچکتر از ماه جاري مشخص شده است");
// Holds the same text as kGridEndDate2.
inline const QString kGridEnd2 =
    QStringLiteral("جهت اصلاح و يا حذف اين شخص ابتدا تاريخ پايان کار وي را پاک و سپس عمليات مورد "
                   "نظر را انجام دهيد و در پايان مجددا تاريخ پايان کار را وارد نماييد");
// Title of the box shown when saving over an existing row fails.
inline const QString kTitleUpdate = QStringLiteral("Update");
inline const QString kTitleDelete = QStringLiteral("Delete");

} // namespace expected
