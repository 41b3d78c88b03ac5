#pragma once

#include <QString>
namespace submission {

// Texts of the file reader window.

// Title band; the salary list reader adds the version stamp.
inline const QString kReadTitle = QStringLiteral("کنترل  و  نمايش  ساختار  و  محتوي  فايلهاي  الکترونيکي  آماده  شده  جهت  ارسال  به  اداره کوبارس");
// Captions of the two path rows and their choice buttons.
inline const QString kReadLabel2 = QStringLiteral("مسير فايل حقوق ماهانه : ");
inline const QString kReadLabel3 = QStringLiteral("مسير فايل خلاصه ليست : ");
inline const QString kReadChooseButton = QStringLiteral("...");
// Buttons of the bar.
inline const QString kReadCmdCheckKhol = QStringLiteral("کنترل ساختار فايل متني خلاصه ليست");
inline const QString kReadCmdCheckHogog = QStringLiteral("کنترل ساختار فايل متني ليست حقوق");
inline const QString kReadCmdHogogShow = QStringLiteral("نمايش محتوي فايل ليست حقوق و مشخصات کارفرما");
inline const QString kReadCmdKholShow = QStringLiteral("نمايش محتوي فايل خلاصه ليست");
inline const QString kReadCmdPrint = QStringLiteral("چاپ");
inline const QString kReadCmdExit = QStringLiteral("خروج");
// Tab captions.
inline const QString kReadTab0 = QStringLiteral("نمايش محتوي خلاصه ليست ");
inline const QString kReadTab1 = QStringLiteral("نمايش ليست حقوق");
inline const QString kReadTab2 = QStringLiteral("نمايش مشخصات کارفرما");
inline const QString kReadTab3 = QStringLiteral("کنترل ساختار ليست حقوق");
inline const QString kReadTab4 = QStringLiteral("کنترل ساختار خلاصه ليست");
// Controls of the two check tabs.
inline const QString kReadChkTwoFirstLines = QStringLiteral("کنترل فقط دو خط اول از ساختار فايل متني(با توجه به تکراري بودن ساختار خطوط دوم به بعد)");
inline const QString kReadChkOnlyErrors = QStringLiteral("کليات کنترل و موارد داراي خطا نمايش داده شده و ساير جزئيات نمايش داده نشود");
inline const QString kReadChkLogFile = QStringLiteral("ذخيره جزئيات مربوط به کنترل ساختار بر روي ديسک سخت");
inline const QString kReadCmdShowLog = QStringLiteral("نمايش فايل جزئيات ساختار");
// Tool tip of the log box: before and after the button caption in double quotes.
inline const QString kReadTipLogFileBefore = QStringLiteral("در صورت طولاني بودن نتيجه کنترل و عدم نمايش کامل آن در اين فرم از اين گزينه جهت ذخيره کامل نتيجه در قالب يک فايل متني استفاده نماييد.جهت نمايش محتوي فايل مذکور از دکمه ");
inline const QString kReadTipLogFileAfter = QStringLiteral(" استفاده نماييد");
// The check log file, in the program folder.
inline const QString kReadLogFolder = QStringLiteral("ErrorLog");
inline const QString kReadLogName = QStringLiteral("HogogErrorLog.TXT");
// The folder the file dialog starts in.
inline const QString kReadFolder = QStringLiteral("ERSAL");
// File choice refusals.
inline const QString kReadTitleWarning = QStringLiteral(" اخطار  ");
inline const QString kReadMsgWrongKindBefore = QStringLiteral("فايل متني انتخاب شده (");
inline const QString kReadMsgWrongKindKhol = QStringLiteral(") مربوط به ليست حقوق ميباشد.لطفا فايل خلاصه ليست را انتخاب نماييد");
inline const QString kReadMsgWrongKindHogog = QStringLiteral(") مربوط به خلاصه ليست ميباشد.لطفا فايل ليست حقوق را انتخاب نماييد");
inline const QString kReadMsgDosLine1 = QStringLiteral("نام فايل متني انتخاب شده نشانگر تحت DOS بودن آن ميباشد");
inline const QString kReadMsgDosLine2 = QStringLiteral("اين برنامه فايل هاي متني تحت ويندوز را کنترل نموده و قادر به کنترل فايل هاي تحت داس(Dos) نميباشد");
// The log file is not there (followed by its path).
inline const QString kReadMsgNoLogLine1 = QStringLiteral("فايل متني حاوي جزئيات کنترل ساختار فايل ليست حقوق در مسير پيش فرض زير يافت نشد");
inline const QString kReadMsgNoLogLine2 = QStringLiteral("لطفا ابتدا نسبت به ايجاد فايل مورد نظر اقدام نماييد");
// The log file is there but nothing on this computer opened it (followed by its path).
inline const QString kReadMsgLogNotOpenedLine1 = QStringLiteral("فايل متني حاوي جزئيات کنترل ساختار فايل ليست حقوق در مسير زير موجود است ولي باز نشد");
inline const QString kReadMsgLogNotOpenedLine2 = QStringLiteral("برنامه اي جهت نمايش فايلهاي متني بر روي اين کامپيوتر تعريف نشده است.لطفا فايل را با يک ويرايشگر متن باز نماييد");
// The waiting panel while the salary list lines are read: its text, then the count.
inline const QString kReadWaitingCountBefore = QStringLiteral("( تعداد = ");
inline const QString kReadWaitingCountAfter = QStringLiteral(")");
// The search count on tab 1.
inline const QString kReadTabCountCaption = QStringLiteral("نمايش محتوي ليست حقوق");
inline const QString kReadTabCountSearchSep = QStringLiteral("- تعداد = ");
// Header click in sort mode.
inline const QString kReadMsgNoSort = QStringLiteral("در اين فرم عمليات مرتب سازي فعال نميباشد ");
inline const QString kReadTitleNote = QStringLiteral("  توجه");

} // namespace submission
