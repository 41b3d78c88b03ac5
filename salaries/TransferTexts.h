/*
 * Holds the fixed texts of the window that moves a salary list from a source year and month to a
 * destination year and month. These are its title, the labels of the four inputs, the two column
 * headers with their tooltips, the three button captions, the waiting text, the messages and
 * question, and the row captions. Each is an inline const QString, so every file including the
 * header shares one object per text.
 */
#pragma once

#include <QString>

namespace salaries {

// Texts of the month transfer window.

// Window title and title strip.
inline const QString kTransferTitle =
    QStringLiteral("فرم انتقال اطلاعات ليست حقوق از يک سال به سال ديگر");
// Labels of the four inputs, in order: source year, source month, destination year, destination
// month.
inline const QString kTransferLblSourceYear = QStringLiteral("سال مبدا :");
inline const QString kTransferLblSourceMonth = QStringLiteral("ماه مبدا :");
inline const QString kTransferLblDestinationYear = QStringLiteral("سال مقصد :");
inline const QString kTransferLblDestinationMonth = QStringLiteral("ماه مقصد :");
// Column headers and their tooltips.
inline const QString kTransferColSource = QStringLiteral("وضعيت اطلاعات در مبدا");
inline const QString kTransferColTarget = QStringLiteral("قابل انتقال به مقصد");
inline const QString kTransferTipSource =
    QStringLiteral(" اين ستون خلاصه وضعيت اطلاعات موجود در مبدا را نمايش ميدهد");
// The target tooltip says that column takes the employees' end-of-work dates into account, so it
// can differ from the source column.
inline const QString kTransferTipTarget =
    QStringLiteral(" اين ستون اطلاعات قابل انتقال به مقصد( با در نظر گرفتن تاريخ پايان کار "
                   "کارکنان) را نمايش ميدهد ");
// Buttons.
inline const QString kTransferCmdDisplay =
    QStringLiteral("نمايش اطلاعات قابل انتقال از سال و ماه مبدا به مقصد");
inline const QString kTransferCmdTransfer =
    QStringLiteral("شروع عمليات انتقال ليست حقوق از سال و ماه مبدا به مقصد");
inline const QString kTransferCmdExit = QStringLiteral("خروج");
// Waiting panel during the copy.
inline const QString kTransferWaiting = QStringLiteral(
    "در حال انتقال اطلاعات ليست حقوق از مبداء به مقصد لطفا تا پايان عمليات منتظر بمانيد ...");
// Messages.
inline const QString kTransferMsgNoYears =
    QStringLiteral(" با توجه به عدم وجود اطلاعات براي هيچ سالي در بانک اطلاعاتي ، اطلاعاتي جهت "
                   "انتقال موجود نميباشد ");
// Shown when the source and the destination year and month are the same.
inline const QString kTransferMsgSameMonth =
    QStringLiteral("اطلاعات سال و ماه مبدا و مقصد نبايد يکسان باشد");
inline const QString kTransferMsgIncomplete =
    QStringLiteral("لطفا کليه اطلاعات سال و ماه مبدا و مقصد را بصورت معتبر وارد نماييد");
// Shown when no employee can be moved to the destination month; the text names end-of-work dates
// before the destination as the likely cause.
inline const QString kTransferMsgNoneToCopy =
    QStringLiteral(" با توجه به صفر بودن تعداد کارکنان قابل انتقال به ماه مقصد،ادامه عمليات انتقال "
                   "اطلاعات امکانپذير نميباشد.احتمالا تاريخ پايان کار کارکنان قبل از تاريخ مقصد "
                   "انتخابي جهت انتقال مبياشد ");
// The confirmation asked before the move starts, after the details are displayed.
inline const QString kTransferAskCopy =
    QStringLiteral("  آيا از انتقال اطلاعات با جزئيات نمايش داده شده مطمئن  هستيد ؟");
inline const QString kTransferMsgDone =
    QStringLiteral(" عمليات انتقال اطلاعات با موفقيت به پايان رسيد ");
// Row captions, from the lines of the month copy question.
inline const QString kTransferRowCount = QStringLiteral("تعداد کارکنان :");
inline const QString kTransferRowCash =
    QStringLiteral("جمع کل حقوق و مزاياي نقدي،غير نقدي و عيدي و پاداش :");
inline const QString kTransferRowTaxable = QStringLiteral("جمع کل درآمد مشمول ماليات :");
inline const QString kTransferRowTax = QStringLiteral("جمع کل ماليات :");

} // namespace salaries
