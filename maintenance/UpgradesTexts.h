/*
 * Holds the Persian, right-to-left texts of the one-off corrections window in frmUpgrades: its
 * title and buttons, a caption and a help text per option, and the messages and error lines its
 * corrections report. The two option lists are read by index with the Option values of
 * frmUpgrades.cpp, so their order must stay matched to those values. The window makes one radio
 * button per caption and fetches the chosen help with at(), so the help list must be at least as
 * long as the caption list.
 */
#pragma once

#include <QString>
#include <QStringList>

namespace maintenance::oneoff {

// Texts of the one-off corrections window.

inline const QString kUpgradesForm = QStringLiteral(" بروز رساني ساختار بانک اطلاعاتي ");
// Caption of cmdUpgrades, which runs whichever option is ticked at the moment of the click.
inline const QString kUpgradesStart = QStringLiteral("شروع عمليات بروزرساني و انجام اصلاحات لازم");
// Caption of cmdExit, which closes the window as rejected without ending the program.
inline const QString kUpgradesExit = QStringLiteral("خروج");
// Shown in its own label between the current value and the new-value box on the rows of options 2
// and 3. The captions of those two options end open, so each of those rows reads from the right as
// caption, current value, this text and then the box.
inline const QString kUpgradesTo = QStringLiteral("به ");
// Captions and help texts of the five options, by index.
inline const QStringList kOptionCaptions = {
    QStringLiteral("اصلاح کد شعبه 2 رقمي کمتر از 10"),
    QStringLiteral("اصلاح طول فيلد \"کدشعبه\" از 2 رقم به 5 رقم"),
    QStringLiteral("اصلاح مقدار فيلد \"کد پرونده (TFN)\" از "),
    QStringLiteral("اصلاح مقدار فيلد \"کد شعبه\" از "),
    QStringLiteral("اصلاح طول فيلد \"شماره سري چک\" از 6 رقم به 15 قم"),
};
// One help text per option index. optUpgrades_Click shows the chosen one in the log box with a CR
// LF after it. The error line of a failed run is appended below the help, and choosing any option
// replaces the whole box with that option's help alone.
inline const QStringList kOptionHelps = {
    QStringLiteral(" با انتخاب اين گزينه و زدن دکمه (شروع عمليات بروزرساني) کدهاي شعبه دو رقمي "
                   "کمتر از 10 در جدول کارفرما به يک رقمي تبديل ميگردد(مثلا 01 به 1 تبديل ميگردد)"),
    QStringLiteral(
        " با انتخاب اين گزينه و زدن دکمه (شروع عمليات بروزرساني) طول فيلد (کد شعبه) از دو رقم به 5 "
        "رقم افزايش يافته و امکان تعريف 999999 شعبه براي يک پرداخت کننده حقوق فراهم ميگردد."),
    QStringLiteral(" با انتخاب اين گزينه و ورود مقدار TFN جديد و کليک دکمه (شروع عمليات بروزرساني) "
                   "کد پرونده جديد جايگزين کد پرونده قديم ميشود"),
    QStringLiteral(" با انتخاب اين گزينه و ورود مقدار کد شعبه جديد و کليک دکمه (شروع عمليات "
                   "بروزرساني) کد شعبه جديد جايگزين کد شعبه قديم ميشود"),
    QStringLiteral(" با انتخاب اين گزينه و زدن دکمه (شروع عمليات بروزرساني) طول فيلد (شماره سري "
                   "چک) از 6 رقم به 15 رقم افزايش ميابد."),
};
// Title of the box that refuses options 2 and 3 with kMsgTwoPayers when the payer count is above
// one.
inline const QString kTitleInfo = QStringLiteral("اطلاع");
inline const QString kMsgTwoPayers = QStringLiteral(
    " به علت تعريف بيش از يک کد پرونده در جدول کارفرما امکان انجام اين عمليات وجود ندارد");
inline const QString kMsgShortened =
    QStringLiteral(" کدهاي شعبه دو رقمي کمتر از 10 مانند(01) به يک رقمي(1) تبديل گرديد");
inline const QString kMsgCodeShobeWidened =
    QStringLiteral(" طول فيلد (کد شعبه) با موفقيت از 2 به 5 تغيير پيدا نمود");
inline const QString kMsgChequeWidened =
    QStringLiteral(" طول فيلد (شماره سري چک) با موفقيت از 6 به 15 تغيير پيدا نمود");
// txtNewTFN in frmUpgrades is built with a width of 12, matching the length this message asks for.
inline const QString kMsgTfnNot12 =
    QStringLiteral(" کد پرونده جديد بايد 12 رقمي باشد.لطفا اصلاح نماييد ");
inline const QString kTitleWarning = QStringLiteral(" اخطار  ");
inline const QString kMsgTfnIsTin =
    QStringLiteral("کد پرونده(TFN) صحيح نميباشد.احتمالا شما شماره اقتصادي(TIN) را بجاي کد پرونده "
                   "وارد نموده ايد.لطفا اصلاح نماييد");
// The file number change: a line for each table, in order of the statements.
inline const QStringList kTfnTableLines = {
    QStringLiteral(
        " کد پرونده قبلي با موفقيت به کد پرونده جديد در جدول تعريف پرداخت کننده حقوق تبديل گرديد"),
    QStringLiteral(
        " کد پرونده قبلي با موفقيت به کد پرونده جديد در جدول تعريف دريافت کننده حقوق تبديل گرديد"),
    QStringLiteral(" کد پرونده قبلي با موفقيت به کد پرونده جديد در جدول ليست حقوق تبديل گرديد"),
    QStringLiteral(
        " کد پرونده قبلي با موفقيت به کد پرونده جديد در جدول خلاصه ليست حقوق تبديل گرديد"),
};
// A done file number or branch change is followed in frmUpgrades by EndProcess(0), so the program
// has to be started again after it.
inline const QString kMsgRestart =
    QStringLiteral("بابستن اين فرم شما بصورت اتوماتيک از برنامه خارج خواهيد شد.جهت ادامه کار لطفا "
                   "مجددا برنامه را اجرا نماييد ");
inline const QString kMsgCodeShobeEmpty =
    QStringLiteral(" کد شعبه جديد نميتواند خالي باشد.لطفا اصلاح نماييد ");
inline const QString kMsgCodeShobeChanged = QStringLiteral(
    " کد شعبه قبلي با موفقيت به کد شعبه جديد در جدول تعريف پرداخت کننده حقوق تبديل گرديد");
// Error lines; a CR LF follows each.
inline const QString kErrShorten = QStringLiteral(
    " خطاي ناشناخته در تبديل کدهاي شعبه دو رقمي کمتر از 10 مانند(01) به يک رقمي(1) رخ داده است");
// frmUpgrades appends these lines to the help text in its log box when a correction fails with no
// message of its own. They do not replace the help, so one or more error lines can follow it.
inline const QString kErrCodeShobeWiden =
    QStringLiteral(" خطاي ناشناخته در تغيير طول فيلد (کد شعبه) از 2 به 5 رخ داده است");
inline const QString kErrChequeWiden =
    QStringLiteral(" خطاي ناشناخته در تغيير طول فيلد (شماره سري چک) از 6 به 15 رخ داده است");
inline const QString kErrTfn =
    QStringLiteral(" خطاي ناشناخته در تبديل کد پرونده قبلي به کد پرونده جديد رخ داده است");
inline const QString kErrCodeShobe =
    QStringLiteral(" خطاي ناشناخته در تبديل کد شعبه قبلي به کد شعبه جديد رخ داده است");

// A correction that finds nothing to change, and the file number change that
// failed and was undone (texts of our own).
inline const QString kMsgCodeShobeAlreadyWide =
    QStringLiteral(" طول فيلد (کد شعبه) از قبل 5 رقم يا بيشتر است و تغييري انجام نگرديد");
// These texts report an outcome where the correction finds nothing to change and the database is
// left as it was.
inline const QString kMsgChequeAlreadyWide =
    QStringLiteral(" طول فيلد (شماره سري چک) از قبل 15 رقم يا بيشتر است و تغييري انجام نگرديد");
inline const QString kMsgNoBranchToShorten =
    QStringLiteral(" کد شعبه اي جهت تبديل به يک رقمي يافت نشد و تغييري انجام نگرديد");
inline const QString kMsgTfnSame =
    QStringLiteral(" کد پرونده جديد با کد پرونده قبلي يکسان است و تغييري انجام نگرديد");
inline const QString kMsgTfnNotFound =
    QStringLiteral(" پرداخت کننده حقوقي با کد پرونده قبلي يافت نشد و تغييري انجام نگرديد");
inline const QString kMsgCodeShobeSame =
    QStringLiteral(" کد شعبه جديد با کد شعبه قبلي يکسان است و تغييري انجام نگرديد");
inline const QString kMsgNothingSaved =
    QStringLiteral("هيچ يک از تغييرات در بانک اطلاعاتي ثبت نگرديد");

} // namespace maintenance::oneoff
