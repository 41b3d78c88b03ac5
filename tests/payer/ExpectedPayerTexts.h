/*
 * Holds, in an anonymous namespace, the exact message texts, box titles, box style numbers and
 * sample identifiers that the payer tests compare the program's output against. Because the
 * namespace is anonymous, each test file that includes this header gets its own copies, so several
 * test files can define these names without clashing at link time.
 */
#pragma once

#include <QString>

// What the payer tests expect the user to see, kept apart from the program's own texts.
namespace {
// Leading and trailing spaces belong to several of these texts and must match exactly, since the
// tests compare whole strings.
const QString kMsgTfn12 = QStringLiteral(" کد پرونده 12 رقمي ميباشد ");
const QString kMsgTfnIsTin =
    QStringLiteral("کد پرونده(TFN) صحيح نميباشد.احتمالا شما شماره اقتصادي(TIN) را بجاي کد پرونده "
                   "وارد نموده ايد.لطفا اصلاح نماييد");
const QString kMsgTinIsTfn =
    QStringLiteral("شماره اقتصادي (TIN) صحيح نميباشد.احتمالا شما کد پرونده(TFN) را بجاي شماره "
                   "اقتصادي وارد نموده ايد.لطفا اصلاح نماييد");
const QString kMsgCodeHozeh6 = QStringLiteral(" کد اداره کوبارس 6 رقمي ميباشد ");
const QString kMsgOnePayer = QStringLiteral("  تعريف بيش از يک پرداخت کننده حقوق مجاز نميباشد ");
const QString kMsgInserted = QStringLiteral(" اطلاعات پرداخت کننده حقوق ذخيره گرديد ");
const QString kMsgUpdated = QStringLiteral("  بروزرساني اطلاعات پرداخت کننده حقوق انجام گرديد ");
const QString kMsgWidenShobe =
    QStringLiteral("کاربر محترم لطفا از منوي (سوپروايزر) گزينه (بروزرساني ساختار بانک اطلاعاتي) را "
                   "انتخاب و سپس گزينه (اصلاح طول فيلد کد شعبه از 2 رقم به 5 رقم) را انتخاب و سپس "
                   "دکمه شروع عمليات را کليک نماييد و مجددا نسبت به تعريف کارفرما اقدام نماييد ");
const QString kGuardEmployees =
    QStringLiteral(" به علت تعريف کارکنان براي اين پرداخت کننده حقوق در جدول کارکنان ، عمليات حذف "
                   "پرداخت کننده حقوق مقدور نميباشد ");
const QString kGuardSalaries =
    QStringLiteral(" به علت وجود ليست حقوق براي اين پرداخت کننده حقوق در جدول ليست حقوق ، عمليات "
                   "حذف پرداخت کننده حقوق مقدور نميباشد ");
const QString kGuardSummary =
    QStringLiteral(" به علت وجود خلاصه ليست حقوق براي اين پرداخت کننده حقوق در جدول خلاصه ليست ، "
                   "عمليات حذف پرداخت کننده حقوق مقدور نميباشد ");
const QString kGuardTail = QStringLiteral("جهت انجام عمليات حذف ابتدا مورد(موارد) فوق را حذف نموده "
                                          "و سپس نسبت به حذف پرداخت کننده حقوق اقدام فرماييد");
const QString kWarning = QStringLiteral(" اخطار  ");
const QString kNote = QStringLiteral(" تــوجه  ");
const QString kTitleSaved = QStringLiteral(" توجه ");
// kStop and kStopRtl differ only by 0x100000, and kInfo differs from kStop only in its low byte,
// 0x40 against 0x10.
const int kStop = 0x90010;
const int kStopRtl = 0x190010;
const int kInfo = 0x90040;
// kTfn and kTin are both twelve characters long, and kNationalCode is ten.
const QString kTfn = QStringLiteral("123456789012");
const QString kTin = QStringLiteral("411111111111");
const QString kNationalCode = QStringLiteral("0012345679");
} // namespace
