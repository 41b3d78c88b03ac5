/*
 * Holds, as inline constants, the exact texts the tests compare against the reader window's
 * titles, message boxes, tabs and structure-check log. Several texts are fragments joined around a
 * value such as a file name or a count, so leading and trailing spaces, doubled spaces and exact
 * characters are part of what is checked. Declaring them inline const at namespace scope gives
 * each text a single definition across every test that includes the header.
 */
#pragma once

#include <QString>

// Texts the file reader window must show, as the tests expect them.
namespace expected_reader {

// Compared character for character, doubled spaces between words included, so normalising
// whitespace breaks the match.
inline const QString kTitle = QStringLiteral("کنترل  و  نمايش  ساختار  و  محتوي  فايلهاي  الکترونيکي  آماده  شده  جهت  ارسال  به  اداره کوبارس");
// The two titles pad differently: kWarningTitle has one space on each side, kNoteTitle two leading
// spaces.
inline const QString kWarningTitle = QStringLiteral(" اخطار  ");
inline const QString kNoteTitle = QStringLiteral("  توجه");
// Ends with an opening parenthesis, and kWrongKindKhol and kWrongKindHogog both begin with the
// closing one. The expected message is therefore this text, the inserted value, then one of those
// two.
inline const QString kWrongKindBefore = QStringLiteral("فايل متني انتخاب شده (");
inline const QString kWrongKindKhol = QStringLiteral(") مربوط به ليست حقوق ميباشد.لطفا فايل خلاصه ليست را انتخاب نماييد");
inline const QString kWrongKindHogog = QStringLiteral(") مربوط به خلاصه ليست ميباشد.لطفا فايل ليست حقوق را انتخاب نماييد");
inline const QString kDos1 = QStringLiteral("نام فايل متني انتخاب شده نشانگر تحت DOS بودن آن ميباشد");
inline const QString kDos2 = QStringLiteral("اين برنامه فايل هاي متني تحت ويندوز را کنترل نموده و قادر به کنترل فايل هاي تحت داس(Dos) نميباشد");
inline const QString kNoLog1 = QStringLiteral("فايل متني حاوي جزئيات کنترل ساختار فايل ليست حقوق در مسير پيش فرض زير يافت نشد");
inline const QString kNoLog2 = QStringLiteral("لطفا ابتدا نسبت به ايجاد فايل مورد نظر اقدام نماييد");
// The log is there but nothing on the computer opened it.
inline const QString kLogNotOpened1 = QStringLiteral("فايل متني حاوي جزئيات کنترل ساختار فايل ليست حقوق در مسير زير موجود است ولي باز نشد");
inline const QString kLogNotOpened2 = QStringLiteral("برنامه اي جهت نمايش فايلهاي متني بر روي اين کامپيوتر تعريف نشده است.لطفا فايل را با يک ويرايشگر متن باز نماييد");
inline const QString kNoSort = QStringLiteral("در اين فرم عمليات مرتب سازي فعال نميباشد ");
inline const QString kTab1 = QStringLiteral("نمايش ليست حقوق");
inline const QString kTab4 = QStringLiteral("کنترل ساختار خلاصه ليست");
inline const QString kCountCaption = QStringLiteral("نمايش محتوي ليست حقوق");
// kCountSep and kTabHogogSep hold the same separator with and without spaces; each belongs to its
// own caption and they cannot be swapped.
inline const QString kCountSep = QStringLiteral("- تعداد = ");
// These three messages differ only slightly, each with a trailing space, so a check for one does
// not match another.
inline const QString kNoHogogFile = QStringLiteral("فايل ليست حقوق را صحيح انتخاب ننموده ايد.لطفا فايل صحيح را انتخاب نماييد ");
inline const QString kNoKholFile = QStringLiteral("فايل خلاصه ليست حقوق را صحيح انتخاب ننموده ايد.لطفا فايل صحيح را انتخاب نماييد ");
inline const QString kWrongKholFile = QStringLiteral("فايل خلاصه ليست را صحيح انتخاب ننموده ايد.لطفا فايل صحيح را انتخاب نماييد ");
inline const QString kTabHogogRead = QStringLiteral("ليست حقوق");
inline const QString kTabHogogSep = QStringLiteral("-تعداد=");
// The leading period is part of the stored text.
inline const QString kNoRecord = QStringLiteral(".چنين رکوردي وجود ندارد");
inline const QString kHogog53 = QStringLiteral("فايل مورد نظر يافت نشد.از وجود فايل ليست حقوق در مسير انتخاب شده اطمينان حاصل نموده و سپس مجددا عمليات را اجرا نماييد");
inline const QString kWaiting = QStringLiteral("در حال خواندن و کنترل صحت اطلاعات فايل متني ، لطفا منتظر بمانيد ...  ");
// kWaitingCountBefore and kWaitingCountAfter wrap a count, and kCheckProgressCount repeats the
// same opening text.
inline const QString kWaitingCountBefore = QStringLiteral("( تعداد = ");
inline const QString kWaitingCountAfter = QStringLiteral(")");
inline const QString kHogog76 = QStringLiteral("علت يافت نشدن فايل ميتواند استفاده از نامهاي فارسي جهت نامگذاري فولدر حاوي فايل هاي ليست حقوق و خلاصه ليست باشد");
inline const QString kHogog62 = QStringLiteral("ساختار فايل متني ليست حقوق صحيح نميباشد");
inline const QString kFallbackStamp = QStringLiteral(" -  نسخه اول پايلوت يا ايجاد فايل متني توسط پرداخت کننده حقوق");
inline const QString kValid = QStringLiteral("کد ملي معتبر");
inline const QString kPassport = QStringLiteral("شماره گذرنامه");
inline const QString kKarfarmaBefore = QStringLiteral("اين پرداخت کننده حقوق داراي پرونده اي با کد : ");
// kKarfarmaBefore ends with a colon and space and kBranch starts with a space, so a value sits
// before each.
inline const QString kBranch = QStringLiteral(" - کد شعبه ");

// The summary list structure check as the window shows it.
inline const QString kCheckStartKhol = QStringLiteral(" - در حال کنترل نام فايل خلاصه ليست حقوق ... ");
// Both this and kCheckErrorMark precede an error number. The marked form adds the ÷÷÷÷÷> arrow
// that kCheckBoxErrorsMark tells the reader to look for.
inline const QString kCheckPlainError = QStringLiteral(" خطاي شماره ");
inline const QString kCheckNoKholFile = QStringLiteral(" -- ابتدا فايل متني خلاصه ليست حقوق را از مسير مورد نظر انتخاب نماييد");
inline const QString kCheckWrongKholName = QStringLiteral(" -- نام گذاري فايل خلاصه ليست حقوق اشتباه است و يا آنرا صحيح انتخاب ننموده ايد.قوانين نامگذاري فايل در دفترچه آمده است ");
inline const QString kCheckNameNoteKhol = QStringLiteral(" -- فايل خلاصه ليست حقوق صحيح نامگذاري شده است ");
inline const QString kCheckEndKhol = QStringLiteral("- پايان عمليات کنترل ساختار فايل متني خلاصه ليست حقوق");
// kCheckCountOk and kCheckCountOkEnd surround a field count.
inline const QString kCheckCountOk = QStringLiteral("  =====>  تعداد فيلدهاي موجود در خط : ");
inline const QString kCheckCountOkEnd = QStringLiteral(" صحيح است");
inline const QString kCheckErrorMark = QStringLiteral("  ÷÷÷÷÷>  خطاي شماره ");
inline const QString kCheckBoxEndKhol = QStringLiteral("عمليات کنترل ساختار فايل متني خلاصه ليست به پايان رسيد");
inline const QString kCheckBoxNoErrors = QStringLiteral("ساختار فايل متني صحيح ميباشد.با بستن اين فرم جزئيات بيشتر نمايش داده خواهد شد");
// kCheckBoxErrorsOpen and kCheckBoxErrorsCount surround the number of errors found.
inline const QString kCheckBoxErrorsOpen = QStringLiteral("در ساختار فايل متني ايجاد شده تعداد : ");
inline const QString kCheckBoxErrorsCount = QStringLiteral("  خطا وجود دارد.اصلاح اين خطاها قبل از تسليم فايلهاي متني به اداره کوبارس الزامي ميباشد");
inline const QString kCheckBoxErrorsDetails = QStringLiteral("جهت اطلاع از جزئيات اين خطا(ها)، اين فرم را ببنديد و گزارش ارائه شده را مطالعه نماييد");
inline const QString kCheckBoxErrorsMark = QStringLiteral("جهت سهولت و خوانايي متن ، کليه خطاها با علامت  ÷÷÷÷÷>  مشخص گرديده اند ");
inline const QString kCheckBoxErrorsTitle = QStringLiteral("خطا");
inline const QString kCheckProgressCount = QStringLiteral("( تعداد = ");

} // namespace expected_reader
