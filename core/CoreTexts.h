/*
 * Fixed Persian texts and one two-part SQL query for the login, main and user accounts windows.
 * Each is a C++17 inline variable, so every file that includes the header shares one object per
 * name, built from a QStringLiteral. Blanks at either end, runs of tatweel and "&" mnemonic
 * markers are part of the values. Most words spell yeh with the Arabic letter, and kaf appears in
 * both its Arabic and Persian forms, so matching any of these against typed text needs the same
 * code points.
 */
#pragma once

#include <QString>

namespace core {

// Fixed texts of the login, main and user accounts windows.

// clang-format off

// Login window
inline const QString kLoginHeader = QStringLiteral("ورود  به  سيستم  ماليات  بر حقوق ");
inline const QString kVersionText = QStringLiteral("( نسخه 1.1.38 - 89/03/03 )");
// Login labels. The doubled last letter in these names is how they are spelled here, and the
// accounts window has its own kLblUserName2 and kLblPassword2.
inline const QString kLblUserNamee = QStringLiteral("نام كاربري :");
inline const QString kLblPasswordd = QStringLiteral("كلمه عبـور :");
inline const QString kCaptionOk = QStringLiteral("تاييد");
inline const QString kCaptionCancel = QStringLiteral("انصراف");
// Tatweel runs stretch the word. Removing them narrows the label but leaves the word the same.
inline const QString kLblDName = QStringLiteral("نـــــام كاربر :");
inline const QString kLblDFamily = QStringLiteral("نام خانوادگي كاربر :");
inline const QString kLblDAccessLevel = QStringLiteral("سطح  دسترسي :");
inline const QString kLblDPosition = QStringLiteral("سمت كاربر :");
inline const QString kNoteXP = QStringLiteral("اين نرم افزار جهت استفاده در محيط ويندوز XP طراحي و تست گرديده است");
// The required resolution is written into the text as digits, and kScreenWarning3 repeats it, so a
// new requirement means editing both.
inline const QString kNoteResolution = QStringLiteral("جهت اجراي صحيح برنامه دقت صفحه نمايش بايد بر روي  768 * 1024 تنظيم گردد");
inline const QString kNoteDate = QStringLiteral("  ###  در صورت نادرست بودن تاريخ نسبت به تصحيح آن اقدام فرمائيد   ###");
inline const QString kCaptionEnter = QStringLiteral("ورود به سيستم ماليات بر حقوق");
inline const QString kCaptionExit = QStringLiteral("خروج");
// kScreenWarning1 and kScreenWarning2 read as the opening and the close of one sentence about the
// current resolution, with its value to stand between them.
inline const QString kScreenWarning1 = QStringLiteral(" کاربر گرامي،دقت صفحه نمايش فعلي شما");
inline const QString kScreenWarning2 = QStringLiteral(" ميباشد");
inline const QString kScreenWarning3 = QStringLiteral(" جهت اجراي صحيح برنامه دقت صفحه نمايش بايد بر روي  768 * 1024 تنظيم گردد ");
inline const QString kScreenWarning4 = QStringLiteral("لطفا از برنامه خارج و اقدام لازم جهت اصلاح دقت صفحه نمايش را انجام دهيد");
inline const QString kToday = QStringLiteral(" امروز : ");
// These four login messages keep their leading and trailing blanks as part of the text.
inline const QString kMsgUserNameRequired = QStringLiteral("  جهت ورود به برنامه ورود كلمه كاربري الزامي ميباشد ");
inline const QString kMsgPasswordRequired = QStringLiteral("  جهت ورود به برنامه ورود كلمه عبور الزامي ميباشد ");
inline const QString kMsgBothRequired = QStringLiteral("  لطفاْ نام كاربري و پسورد را بصورت كامل وارد نمائيد ");
inline const QString kMsgWrongPair = QStringLiteral("  نام كاربري و پسورد صحيح نميباشد ");

// Main window
inline const QString kCmdKarfarma = QStringLiteral("تعريف پرداخت کننده حقوق");
inline const QString kCmdKarkonan = QStringLiteral(" تعريف دريافت کننده حقوق");
inline const QString kCmdHogog = QStringLiteral("ليست حقوق");
inline const QString kCmdKholList = QStringLiteral("خلاصه ليست حقوق");
inline const QString kCmdCreatTextFiles = QStringLiteral("ايجاد  فايل هاي مورد نياز  واحد مالياتي");
inline const QString kCmdReadTextFiles = QStringLiteral("کنترل و نمايش محتواي فايلهاي الکترونيکي");
inline const QString kCmdSrcMoadi = QStringLiteral("جستجوي دريافت کنندگان حقوق");
inline const QString kCmdReports = QStringLiteral("گزارشات");
inline const QString kCmdUsres = QStringLiteral("تعريف کاربران سيستم");
inline const QString kCmdCodin_Semat = QStringLiteral("تعريف اطلاعات پايه");
// kCmdExit and kCaptionExit hold the same word as separate constants.
inline const QString kCmdExit = QStringLiteral("خروج");
// "&" marks the menu title's mnemonic letter, here its first letter. The trailing blanks pad the
// title.
inline const QString kMnuAmaliat = QStringLiteral("&عمليات  ");
inline const QString kMnusubfrmKarfarma = QStringLiteral("ايجاد و ويرايش اطلاعات پرداخت کننده حقوق");
inline const QString kMnusubfrmKarkonan = QStringLiteral("ايجاد و ويرايش اطلاعات دريافت کنندگان حقوق");
inline const QString kMnusubfrmHogog = QStringLiteral("ايجاد و ويرايش ليست  حقوق  ماهانه");
inline const QString kMnusubfrmKholList = QStringLiteral("ايجاد و ويرايش خلاصه  ليست  حقوق ");
inline const QString kMnusubfrmTransferData = QStringLiteral("عمليات انتقال سالانه اطلاعات");
inline const QString kMnuExit = QStringLiteral("خـروج");
inline const QString kMnuBaseInformation = QStringLiteral("&اطلاعات پايه  ");
inline const QString kMnusubfrmCoding_Semat = QStringLiteral("ايجاد و ويرايش اطلاعات پايه");
// kMnuAdmin, kOptSupervisor and kLevelSupervisor hold the same word but are separate constants, so
// editing one leaves the others as they are.
inline const QString kMnuAdmin = QStringLiteral("سوپروايزر");
inline const QString kMnusubUpgrades = QStringLiteral("بروزرساني ساختار بانک اطلاعاتي");
inline const QString kMnusubMakeShobe = QStringLiteral("ايجاد اتوماتيک شعبه هاي پرداخت کننده حقوق");
inline const QString kMnusubUpgradeDatabaseStructure = QStringLiteral("بروزرساني ساختار بانک اطلاعاتي به نسخه جديد");
inline const QString kMnuHelp = QStringLiteral("راهنما ");
inline const QString kMnuAbout = QStringLiteral("درباره ...");
inline const QString kMnusubVersionsFacilities = QStringLiteral("فهرست تغييرات ايجاد شده در نسخ برنامه");
inline const QString kPanelShobe = QStringLiteral(" - شعبه ");
inline const QString kPanelUser = QStringLiteral("کاربر : ");
inline const QString kPanelAuthority = QStringLiteral("سازمان کوبارس کشور ");
// Ends in a blank, so text appended to it stays apart.
inline const QString kUpgradeItemPrefix = QStringLiteral("بروزرساني ساختار بانک اطلاعاتي به ");
// First half of the payer query, holding the select list only. Each coded field's description
// comes from its own alias of ZELtbCoding, and TelNo has no table prefix.
inline const QString kPayerQuery1 = QStringLiteral("SELECT ZELtbKarfarma.TFN as TFN,ZELtbKarfarma.MMoadiType, ZELtbCoding.SDesc AS MMoadiTypeDesc,ZELtbKarfarma.SMoadiType,ZELtbCoding_1.SDesc AS SMoadiTypeDesc,ZELtbKarfarma.MohasebeType,ZELtbCoding_2.SDesc AS MohasebeTypeDesc,ZELtbKarfarma.Name, ZELtbKarfarma.Family,ZELtbKarfarma.CodeShobe, ZELtbKarfarma.ShobeName, ZELtbKarfarma.Tin,ZELtbKarfarma.PostCode,ZELtbKarfarma.CodeHozeh,TelNo,ZELtbKarfarma.Address");
// The FROM clause. It starts with a blank, so appending it to kPayerQuery1 keeps the words apart.
// Each LEFT JOIN matches a code only within its own list (MCode 5, 6 or 7), so a payer whose code
// is missing from that list still appears, with a null description. Neither half has a WHERE
// clause.
inline const QString kPayerQuery2 = QStringLiteral(" FROM ((ZELtbKarfarma LEFT JOIN ZELtbCoding ON ZELtbKarfarma.MMoadiType = ZELtbCoding.SCode and (ZELtbCoding.MCode)= '5')  LEFT JOIN ZELtbCoding AS ZELtbCoding_1 ON ZELtbKarfarma.SMoadiType = ZELtbCoding_1.SCode  and (ZELtbCoding_1.MCode)='6' ) left JOIN ZELtbCoding AS ZELtbCoding_2 ON ZELtbKarfarma.MohasebeType = ZELtbCoding_2.SCode and (ZELtbCoding_2.MCode)='7'");
// kMsgNoPayer1 and kMsgNoPayer2 are two paragraphs. The first asks for a payer to be defined, and
// the second says none is needed when the program only checks text files.
inline const QString kMsgNoPayer1 = QStringLiteral(".کاربر گرامي جهت استفاده از برنامه  و فعال شدن تمامي قسمت هاي آن، تعريف پرداخت کننده حقوق الزامي ميباشد.جهت تعريف پرداخت کننده حقوق لطفا دکمه (تعريف پرداخت کننده حقوق) را کليک نماييد");
inline const QString kMsgNoPayer2 = QStringLiteral("توجه : درصورتيکه فقط جهت کنترل صحت ساختار و محتوي اطلاعات موجود در فايلهاي متني از سيستم استفاده مينماييد ، نيازي به تعريف پرداخت کننده حقوق نميباشد.جهت کنترل ساختار و مشاهده محتوي فايلهاي الکترونيکي که از بانک اطلاعاتي موجود در سيستم هاي مالي خود استخراج نموده ايد،دکمه (کنترل و نمايش محتواي فايلهاي الکترونيکي) را کليک نماييد");
inline const QString kMsgTwoPayers = QStringLiteral(" بيش از يک پرداخت کننده حقوق در جدول مربوطه تعريف گرديده است.لطفا با برنامه نويس تماس بگيريد ");
inline const QString kMsgNoShobeName = QStringLiteral("کد شعبه و نام شعبه جزو اقلام الزامي در تعريف پرداخت کننده حقوق ميباشد.لطفا از منوي سوپروايزري جهت اضافه نمودن رکوردهاي اطلاعات پايه اقدام نماييد");
// kTitleMismatch and kTitlePasswordChanged hold the same word as separate constants.
inline const QString kMsgMismatch = QStringLiteral("نسخه اجرا شده برنامه با ديتابيس موجود سازگاري ندارد.لطفا نسبت به بروزرساني پايگاه اطلاعاتي از طريق فرمي که نمايش داده خواهد شد، اقدام نماييد");
inline const QString kTitleMismatch = QStringLiteral("توجه");
// A yes-or-no question, like kMsgExit and kMsgUpgrade3.
inline const QString kMsgVersionOffer = QStringLiteral("کاربر محترم،با توجه به اينکه شما براي اولين بار نسخه جديد نرم افزار را اجرا مينماييد،به شما توصيه ميگردد جهت رويت امکانات جديد اظافه شده به برنامه و استفاده صحيح از انها،از منوي راهنماي موجود در فرم اصلي برنامه گزينه(فهرست تغييرات ايجاد شده در نسخ برنامه) را انتخاب نماييد.آيا مايل به نمايش اتوماتيک امکانات مذکور ميباشيد؟");
inline const QString kMsgExit = QStringLiteral("آيا ميخواهيد از سيستم خارج شويد؟    ");
inline const QString kTitleUpgrade = QStringLiteral("اخطار!!!!!! ");
// kMsgUpgrade1 ends with a colon where a version name belongs, kMsgUpgrade2 completes the
// sentence, and kMsgUpgrade3 asks whether to go on.
inline const QString kMsgUpgrade1 = QStringLiteral("اخطار!!!!!! : اجراي اين گزينه فقط براي آن دسته از کاربراني که از نسخه هاي قبل از : ");
inline const QString kMsgUpgrade2 = QStringLiteral("استفاده مينمايند ضروري بوده(اين دسته از کاربران نيز فقط يک بار نياز به اجرا دارند) و اجراي آن در اطلاعات ساير کاربران اخلال ايجاد مينمايد. ");
inline const QString kMsgUpgrade3 = QStringLiteral("آيا مايل به ادامه عمليات ميباشيد ؟");
// About window texts. kAboutExit is a stretched spelling, distinct from kCaptionExit and kCmdExit.
inline const QString kAboutHeader = QStringLiteral("فــــرم  دربــاره  سيستم  و  تماس  با  ما");
inline const QString kAboutWebLabel = QStringLiteral("آدرس پايگاه اينترنتي جهت دريافت و دانلود نسخه هاي جديد نرم افزار ");
inline const QString kAboutVersionLabel = QStringLiteral("ويرايش نرم افزار :");
inline const QString kAboutExit = QStringLiteral("خــروج");
inline const QString kAboutPhoneLabel = QStringLiteral("شماره تلفن تماس :");

// User accounts window
inline const QString kUsersTitle = QStringLiteral("تعريف كاربران  سيستم ");
// Labels of the accounts window, padded with tatweel.
inline const QString kLblUserName2 = QStringLiteral("نـام كــاربري :");
inline const QString kLblPassword2 = QStringLiteral("رمــــز عبــور :");
inline const QString kLblName = QStringLiteral("نــــــــــــــــــام :");
inline const QString kLblFamily = QStringLiteral("نـام خانوادگي :");
// The two access level choices of the accounts window.
inline const QString kOptSupervisor = QStringLiteral("سوپروايزر");
inline const QString kOptOperator = QStringLiteral("كـــــــاربر");
inline const QString kLblAppendage = QStringLiteral("سطح دسترسي :");
// "&" before the first letter gives each button a mnemonic. kCaptionSave and kCaptionDelete begin
// with a blank that the others lack.
inline const QString kCaptionSave = QStringLiteral(" &ذخيره");
inline const QString kCaptionDataReturn = QStringLiteral("&انصراف");
inline const QString kCaptionDelete = QStringLiteral(" &حذف");
inline const QString kCaptionChangePassword = QStringLiteral("تغيير رمز عبور");
inline const QString kCaptionExitAmp = QStringLiteral("&خروج");
// Labels of the change-password fields: the current password, the new one, and the new one again.
inline const QString kLblOldPassword = QStringLiteral("رمــــز عبــور فعلي :");
inline const QString kLblNewPassword = QStringLiteral("رمــــز عبــور جديد :");
inline const QString kLblConfirmNewPassword = QStringLiteral("تکرار رمــــز عبــور جديد :");
inline const QString kMsgWrongCurrentPassword = QStringLiteral("مقدار وارد شده جهت رمز عبور فعلي صحيح نميباشند.لطفا اصلاح نماييد.");
inline const QString kMsgNewPasswordsDiffer = QStringLiteral("مقادير وارد شده جهت رمز عبور جديد يکسان نميباشند.لطفا اصلاح نماييد.");
inline const QString kMsgPasswordChanged = QStringLiteral("رمز عبور تغيير يافت ");
inline const QString kTitlePasswordChanged = QStringLiteral("توجه");
// kLevelUser spells kaf with the Persian letter, while kOptOperator uses the Arabic one with
// tatweel, so the two texts never compare equal.
inline const QString kLevelSupervisor = QStringLiteral("سوپروايزر");
inline const QString kLevelUser = QStringLiteral("کاربر");
// Grid column headers, each padded with a blank at one or both ends.
inline const QString kColUserName = QStringLiteral(" نام کاربري ");
inline const QString kColName = QStringLiteral(" نام کاربر ");
inline const QString kColFamily = QStringLiteral(" نام خانوادگي کاربر");
inline const QString kColLevel = QStringLiteral(" سطح دسترسي ");
inline const QString kMsgPasswordChangeFailed = QStringLiteral("تغيير رمز عبور با خطا مواجه گرديد");
// clang-format on

} // namespace core
