// Every window of the program as the user opens it, in a program linked like
// velmar: each caption, label, button, frame title, window title and grid
// column title against the text the window must show. No header of the
// program's own texts is included here, so the program's definitions alone
// decide what the windows show. The run goes through the windows' stages and
// opens each window a second time: at every stage a window stays on a
// 1024 x 768 screen, each box and drop-down has room for its widest value, and
// each grid shows its amounts, codes and dates whole.
#include "Base64.h"
#include "Db.h"
#include "EmployeeWindows.h"
#include "FormHelpers.h"
#include "MaintenanceWindows.h"
#include "Password.h"
#include "PayerWindows.h"
#include "SalaryRecord.h"
#include "SalaryWindows.h"
#include "Startup.h"
#include "State.h"
#include "SubmissionWindows.h"
#include "SummaryWindows.h"
#include "TestSupport.h"
#include "UpgradeRun.h"
#include "Windows.h"
#include "frmUpgradeZELtbKarkonan.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QValidator>
#include <QtMath>

#include <memory>

namespace {

// One row of the caption table. captions() looks up the snapshot recorded under window and
// compares the text kept under control with text exactly, blanks and '&' included, so both keys
// must be spelt as take() and snapshot() spell them.
struct Expected
{
    // A bracketed state such as "frmKarfarma[natural]" names the snapshot take() recorded after
    // that step of drive(). windowOf() maps such a key to a different name, so everyTextIsListed()
    // skips those states and checks only the rows listed for them.
    const char *window;  // object name, with [state] for a state the test switches to
    // The empty key matches the window title, which snapshot() stores under an empty QString. The
    // "frame/name#i" form matches keyOf() when a name is used more than once in the window, e.g.
    // "picBeginDate/LblDate#0".
    const char *control; // object name; "" the window title; grid#n a column title;
                         // label:box the unnamed label beside a box; frame/name#i
                         // the i-th of controls sharing a name inside a frame
    const char *text;
};

// clang-format off
const Expected kExpected[] = {
        {"frmEnterance_Door", "", "ورود  به  سيستم  ماليات  بر حقوق ( نسخه 1.1.38 - 89/03/03 )"},
        {"frmEnterance_Door", "LabelFormHeader", "ورود  به  سيستم  ماليات  بر حقوق ( نسخه 1.1.38 - 89/03/03 )"},
        {"frmEnterance_Door", "lblUserNamee", "نام كاربري :"},
        {"frmEnterance_Door", "lblPasswordd", "كلمه عبـور :"},
        {"frmEnterance_Door", "cmdKeyOk", "تاييد"},
        {"frmEnterance_Door", "cmdKeyReturn", "انصراف"},
        {"frmEnterance_Door", "lblDName", "نـــــام كاربر :"},
        {"frmEnterance_Door", "lblDFamily", "نام خانوادگي كاربر :"},
        {"frmEnterance_Door", "lblDAccess_Level", "سطح  دسترسي :"},
        {"frmEnterance_Door", "lblDPosition", "سمت كاربر :"},
        {"frmEnterance_Door", "Label3", "اين نرم افزار جهت استفاده در محيط ويندوز XP طراحي و تست گرديده است"},
        {"frmEnterance_Door", "lblResolotion", "جهت اجراي صحيح برنامه دقت صفحه نمايش بايد بر روي  768 * 1024 تنظيم گردد"},
        {"frmEnterance_Door", "Label2", "  ###  در صورت نادرست بودن تاريخ نسبت به تصحيح آن اقدام فرمائيد   ###"},
        {"frmEnterance_Door", "cmdDataOk", "ورود به سيستم ماليات بر حقوق"},
        {"frmEnterance_Door", "cmdDataReturn", "خروج"},
        {"frmEnterance_Door", "cmdExit", "خروج"},
        {"frmMain", "", "ورود  به  سيستم  ماليات  بر حقوق ( نسخه 1.1.38 - 89/03/03 )"},
        {"frmMain", "cmdKarfarma", "تعريف پرداخت کننده حقوق"},
        {"frmMain", "cmdKarkonan", " تعريف دريافت کننده حقوق"},
        {"frmMain", "cmdHogog", "ليست حقوق"},
        {"frmMain", "cmdKholList", "خلاصه ليست حقوق"},
        {"frmMain", "cmdCreatTextFiles", "ايجاد  فايل هاي مورد نياز  واحد مالياتي"},
        {"frmMain", "cmdReadTextFiles", "کنترل و نمايش محتواي فايلهاي الکترونيکي"},
        {"frmMain", "cmdSrcMoadi", "جستجوي دريافت کنندگان حقوق"},
        {"frmMain", "cmdReports", "گزارشات"},
        {"frmMain", "cmdUsres", "تعريف کاربران سيستم"},
        {"frmMain", "cmdCodin_Semat", "تعريف اطلاعات پايه"},
        {"frmMain", "cmdExit", "خروج"},
        {"frmMain", "mnuAmaliat", "&عمليات  "},
        {"frmMain", "mnuBaseInformation", "&اطلاعات پايه  "},
        {"frmMain", "mnuAdmin", "سوپروايزر"},
        {"frmMain", "mnuHelp", "راهنما "},
        {"frmMain", "mnusubfrmKarfarma", "ايجاد و ويرايش اطلاعات پرداخت کننده حقوق"},
        {"frmMain", "mnusubfrmKarkonan", "ايجاد و ويرايش اطلاعات دريافت کنندگان حقوق"},
        {"frmMain", "mnusubfrmHogog", "ايجاد و ويرايش ليست  حقوق  ماهانه"},
        {"frmMain", "mnusubfrmKholList", "ايجاد و ويرايش خلاصه  ليست  حقوق "},
        {"frmMain", "mnusubfrmTransferData", "عمليات انتقال سالانه اطلاعات"},
        {"frmMain", "mnuExit", "خـروج"},
        {"frmMain", "mnusubfrmCoding_Semat", "ايجاد و ويرايش اطلاعات پايه"},
        {"frmMain", "mnusubUpgrades", "بروزرساني ساختار بانک اطلاعاتي"},
        {"frmMain", "mnusubMakeShobe", "ايجاد اتوماتيک شعبه هاي پرداخت کننده حقوق"},
        {"frmMain", "mnuAbout", "درباره ..."},
        {"frmMain", "mnusubVersionsFacilities", "فهرست تغييرات ايجاد شده در نسخ برنامه"},
        {"frmMain", "mnusubUpgradeDatabaseStructure", "بروزرساني ساختار بانک اطلاعاتي به ( نسخه 1.1.38 - 89/03/03 )"},
        {"frmMain", "Panel5", "سازمان کوبارس کشور "},
        {"frmAbout", "", "فــــرم  دربــاره  سيستم  و  تماس  با  ما"},
        {"frmAbout", "lblForm", "فــــرم  دربــاره  سيستم  و  تماس  با  ما"},
        {"frmAbout", "lblAuthority", "سازمان کوبارس کشور "},
        {"frmAbout", "lblWeb", "آدرس پايگاه اينترنتي جهت دريافت و دانلود نسخه هاي جديد نرم افزار "},
        {"frmAbout", "lblVersion", "ويرايش نرم افزار :"},
        {"frmAbout", "LabelVersion", "( نسخه 1.1.38 - 89/03/03 )"},
        {"frmAbout", "cmdExit", "خــروج"},
        {"frmAbout", "lblPhone", "شماره تلفن تماس :"},
        {"frmUser_Defination", "", "تعريف كاربران  سيستم "},
        {"frmUser_Defination", "Label3", "تعريف كاربران  سيستم "},
        {"frmUser_Defination", "lblUserNamee", "نـام كــاربري :"},
        {"frmUser_Defination", "lblPasswordd", "رمــــز عبــور :"},
        {"frmUser_Defination", "lblName", "نــــــــــــــــــام :"},
        {"frmUser_Defination", "lblFamily", "نـام خانوادگي :"},
        {"frmUser_Defination", "lblAppendage", "سطح دسترسي :"},
        {"frmUser_Defination", "cmdKeyOk", "تاييد"},
        {"frmUser_Defination", "cmdKeyReturn", "انصراف"},
        {"frmUser_Defination", "cmdDataOk", " &ذخيره"},
        {"frmUser_Defination", "cmdDataReturn", "&انصراف"},
        {"frmUser_Defination", "optSupervisor", "سوپروايزر"},
        {"frmUser_Defination", "optOperator", "كـــــــاربر"},
        {"frmUser_Defination", "cmdDelete", " &حذف"},
        {"frmUser_Defination", "cmdChangePassword", "تغيير رمز عبور"},
        {"frmUser_Defination", "cmdExit", "&خروج"},
        {"frmUser_Defination", "lblOldPassword", "رمــــز عبــور فعلي :"},
        {"frmUser_Defination", "lblNewPassword", "رمــــز عبــور جديد :"},
        {"frmUser_Defination", "lblConfirmNewPassword", "تکرار رمــــز عبــور جديد :"},
        {"frmUser_Defination", "cmdSavePassword", " &ذخيره"},
        {"frmUser_Defination", "cmdCancelPassword", "&انصراف"},
        {"frmUser_Defination", "dbgBrowser#0", " نام کاربري "},
        {"frmUser_Defination", "dbgBrowser#1", " نام کاربر "},
        {"frmUser_Defination", "dbgBrowser#2", " نام خانوادگي کاربر"},
        {"frmUser_Defination", "dbgBrowser#3", " سطح دسترسي "},
        {"frmUser_Defination", "OptNormal", "عادي"},
        {"frmUser_Defination", "OptSort", "مرتب(صعودي)"},
        {"frmUser_Defination", "OptSearch", "جستجو (تشابهي)"},
        {"frmUser_Defination", "lblSearch", "متن جستجو :"},
        {"frmUser_Defination", "cmdSearch", " &شروع جستجو"},
        {"frmUser_Defination", "cmdCancel_Search", "انصراف جستجو"},
        {"frmCodingCalls", "", "تعريف و ويرايش کـدهاي  پـايه"},
        {"frmCodingCalls", "lblForm", "تعريف و ويرايش کـدهاي  پـايه"},
        {"frmCodingCalls", "cmdSemat", "تعريف سمت يا شغل"},
        {"frmCodingCalls", "cmdKeshvar", "تعريف نام کشورها"},
        {"frmCodingCalls", "cmdMoafiat", "تعيين ميزان معافيت سالانه ماده 84"},
        {"frmCodingCalls", "cmdMadrak", "تعريف مدارک تحصيلي"},
        {"frmCodingCalls", "cmdEstekhdam", "تعريف نوع استخدام"},
        {"frmCodingCalls", "cmdRasteh", "تعريف رسته شغلي"},
        {"frmCodingCalls", "cmdBank", "تعريف نام بانکها"},
        {"frmCodingCalls", "Command1", "تعريف اشخاص معاف"},
        {"frmCodingCalls", "Label1", "تذکر مهم : بدون هماهنگي سازمان کوبارس از تغيير کدهاي موجود در کادر مشخص شده با رنگ قرمز جدا خودداري نماييد . ايجاد و يا تغيير در کدهايي که توسط کادر آبي مشخص گرديده اند در اختيار کـاربر بوده و نيازي به هماهنگي ندارد."},
        {"frmCodingCalls", "Label15", "شرح کد :"},
        {"frmCodingCalls", "cmdOk", "تاييد"},
        {"frmCodingCalls", "cmdExit", "خروج"},
        {"frmCoding[2]", "", "تعريف سمت يا شغل"},
        {"frmCoding[2]", "lblForm", "تعريف سمت يا شغل"},
        {"frmCoding[2]", "lblCode", " كــد   :"},
        {"frmCoding[2]", "lblDesc", "شرح :"},
        {"frmCoding[2]", "cmdKeyOk", "تاييد"},
        {"frmCoding[2]", "cmdKeyReturn", "انصراف"},
        {"frmCoding[2]", "cmdDataOk", " &ذخيره"},
        {"frmCoding[2]", "cmdDataReturn", "&انصراف"},
        {"frmCoding[2]", "cmdDelete", " &حذف"},
        {"frmCoding[2]", "cmdContinue", "&ادامه"},
        {"frmCoding[2]", "cmdExit", "&خروج"},
        {"frmCoding[2]", "OptNormal", "عادي"},
        {"frmCoding[2]", "OptSort", "مرتب(صعودي)"},
        {"frmCoding[2]", "OptSearch", "جستجو (تشابهي)"},
        {"frmCoding[2]", "lblSearch", "متن جستجو :"},
        {"frmCoding[2]", "cmdSearch", " &شروع جستجو"},
        {"frmCoding[2]", "cmdCancel_Search", "انصراف جستجو"},
        {"frmCoding[2]", "chkAnd", "عطف کلمات مورد جستجو"},
        {"frmCoding[2]", "dbgCoding#0", "  كـد "},
        {"frmCoding[2]", "dbgCoding#1", " شرح کـــــد "},
        {"frmCoding[12]", "", "تعريف نام کشور"},
        {"frmCoding[12]", "lblForm", "تعريف نام کشور"},
        {"frmCoding[12]", "lblCode", " كــد   :"},
        {"frmCoding[12]", "lblDesc", "شرح :"},
        {"frmCoding[12]", "cmdKeyOk", "تاييد"},
        {"frmCoding[12]", "cmdKeyReturn", "انصراف"},
        {"frmCoding[12]", "cmdDataOk", " &ذخيره"},
        {"frmCoding[12]", "cmdDataReturn", "&انصراف"},
        {"frmCoding[12]", "cmdDelete", " &حذف"},
        {"frmCoding[12]", "cmdContinue", "&ادامه"},
        {"frmCoding[12]", "cmdExit", "&خروج"},
        {"frmCoding[12]", "OptNormal", "عادي"},
        {"frmCoding[12]", "OptSort", "مرتب(صعودي)"},
        {"frmCoding[12]", "OptSearch", "جستجو (تشابهي)"},
        {"frmCoding[12]", "lblSearch", "متن جستجو :"},
        {"frmCoding[12]", "cmdSearch", " &شروع جستجو"},
        {"frmCoding[12]", "cmdCancel_Search", "انصراف جستجو"},
        {"frmCoding[12]", "chkAnd", "عطف کلمات مورد جستجو"},
        {"frmCoding[12]", "dbgCoding#0", "  كـد "},
        {"frmCoding[12]", "dbgCoding#1", " شرح کـــــد "},
        {"frmCoding[17]", "", "تعريف معافيت سالانه ماده 84"},
        {"frmCoding[17]", "lblForm", "تعريف معافيت سالانه ماده 84"},
        {"frmCoding[17]", "lblCode", "سال : "},
        {"frmCoding[17]", "lblDesc", "مبلغ معافيت ساليانه(ريال) : "},
        {"frmCoding[17]", "cmdKeyOk", "تاييد"},
        {"frmCoding[17]", "cmdKeyReturn", "انصراف"},
        {"frmCoding[17]", "cmdDataOk", " &ذخيره"},
        {"frmCoding[17]", "cmdDataReturn", "&انصراف"},
        {"frmCoding[17]", "cmdDelete", " &حذف"},
        {"frmCoding[17]", "cmdContinue", "&ادامه"},
        {"frmCoding[17]", "cmdExit", "&خروج"},
        {"frmCoding[17]", "OptNormal", "عادي"},
        {"frmCoding[17]", "OptSort", "مرتب(صعودي)"},
        {"frmCoding[17]", "OptSearch", "جستجو (تشابهي)"},
        {"frmCoding[17]", "lblSearch", "متن جستجو :"},
        {"frmCoding[17]", "cmdSearch", " &شروع جستجو"},
        {"frmCoding[17]", "cmdCancel_Search", "انصراف جستجو"},
        {"frmCoding[17]", "chkAnd", "عطف کلمات مورد جستجو"},
        {"frmCoding[17]", "dbgCoding#0", " سال "},
        {"frmCoding[17]", "dbgCoding#1", " مبلغ معافيت ساليانه(ريال) "},
        // The bank list, as the summary window's bank picker opens it.
        {"frmCoding[8]", "", "تعريف ليست نام بانکها"},
        {"frmCoding[8]", "lblForm", "تعريف ليست نام بانکها"},
        {"frmCoding[8]", "lblCode", " كــد   :"},
        {"frmCoding[8]", "lblDesc", "شرح :"},
        {"frmCoding[8]", "cmdKeyOk", "تاييد"},
        {"frmCoding[8]", "cmdKeyReturn", "انصراف"},
        {"frmCoding[8]", "cmdDataOk", " &ذخيره"},
        {"frmCoding[8]", "cmdDataReturn", "&انصراف"},
        {"frmCoding[8]", "cmdDelete", " &حذف"},
        {"frmCoding[8]", "cmdContinue", "&ادامه"},
        {"frmCoding[8]", "cmdExit", "&خروج"},
        {"frmCoding[8]", "OptNormal", "عادي"},
        {"frmCoding[8]", "OptSort", "مرتب(صعودي)"},
        {"frmCoding[8]", "OptSearch", "جستجو (تشابهي)"},
        {"frmCoding[8]", "lblSearch", "متن جستجو :"},
        {"frmCoding[8]", "cmdSearch", " &شروع جستجو"},
        {"frmCoding[8]", "cmdCancel_Search", "انصراف جستجو"},
        {"frmCoding[8]", "chkAnd", "عطف کلمات مورد جستجو"},
        {"frmCoding[8]", "dbgCoding#0", "  كـد "},
        {"frmCoding[8]", "dbgCoding#1", " شرح کـــــد "},
        {"frmKarfarma", "", "مشخصات  پرداخت کننده حقوق"},
        {"frmKarfarma", "Label3", "مشخصات  پرداخت کننده حقوق"},
        {"frmKarfarma", "lblLTCode", "شماره پرونده (TFN) :"},
        {"frmKarfarma", "lblShobeCode", "کد شعبه :"},
        {"frmKarfarma", "cmdKeyOk", "تاييد"},
        {"frmKarfarma", "cmdKeyReturn", "انصراف"},
        {"frmKarfarma", "cmdHelp", "راهنما"},
        {"frmKarfarma", "llblLTDescription", "نام :"},
        {"frmKarfarma", "Label1", "نام خانوادگي / نام شرکت :"},
        {"frmKarfarma", "Label6", "نوع مودي :"},
        {"frmKarfarma", "Label19", "نام شعبه :"},
        {"frmKarfarma", "Label4", "کد پستي :"},
        {"frmKarfarma", "Label12", "کد واحد مالياتي :"},
        {"frmKarfarma", "Label5", "شماره تلفن :"},
        {"frmKarfarma", "Label10", "نشاني :"},
        {"frmKarfarma", "Label18", "نام اداره کل :"},
        {"frmKarfarma", "Label2", "نحوه محاسبه ماليات :"},
        {"frmKarfarma", "cmdDataOk", " &ذخيره"},
        {"frmKarfarma", "cmdDataReturn", "&انصراف"},
        {"frmKarfarma", "cmdDelete", " &حذف پرداخت کننده حقوق"},
        {"frmKarfarma", "cmdExit", "&خروج"},
        {"frmKarfarma", "cmdExitHelp", "&خروج"},
        {"frmKarfarma", "Frame1", "مشخصات صاحبان امضا مجاز  (نفر اول) "},
        {"frmKarfarma", "Frame2", "مشخصات صاحبان امضا مجاز  (نفر دوم) "},
        {"frmKarfarma", "label:txtMelliCode1", "شماره ملي/ شماره گذرنامه :"},
        {"frmKarfarma", "label:txtEmzaName1", "نام :"},
        {"frmKarfarma", "label:txtEmzaFamily1", "نام خانوادگي :"},
        {"frmKarfarma", "label:txtEmzaSemat1", "سمت :"},
        {"frmKarfarma", "label:txtMelliCode2", "شماره ملي/ شماره گذرنامه :"},
        {"frmKarfarma", "label:txtEmzaName2", "نام :"},
        {"frmKarfarma", "label:txtEmzaFamily2", "نام خانوادگي :"},
        {"frmKarfarma", "label:txtEmzaSemat2", "سمت :"},
        {"frmKarfarma", "LabelTIN_CodeMelli", "شماره اقتصادي(TIN):"},
        {"frmKarfarma[natural]", "LabelTIN_CodeMelli", "کد ملي :"},
        {"frmKarfarma[legal]", "LabelTIN_CodeMelli", "شماره اقتصادي(TIN):"},
        {"frmKarfarma", "OptSearch", "جستجو (تشابهي)"},
        {"frmKarfarma", "OptNormal", "عادي"},
        {"frmKarfarma", "OptSort", "مرتب(صعودي)"},
        {"frmKarfarma", "lblSearch", "متن جستجو :"},
        {"frmKarfarma", "cmdSearch", " &شروع جستجو"},
        {"frmKarfarma", "cmdCancel_Search", "انصراف جستجو"},
        {"frmKarfarma", "chkAutoSearch", "جستجوي اتوماتيک"},
        {"frmKarfarma", "dbgLetter_Topic#0", "شماره پرونده"},
        {"frmKarfarma", "dbgLetter_Topic#1", "کد شعبه"},
        {"frmKarfarma", "dbgLetter_Topic#2", " نوع مودي "},
        {"frmKarfarma", "dbgLetter_Topic#3", " نوع مودي "},
        {"frmKarfarma", "dbgLetter_Topic#4", " نحوه محاسبه "},
        {"frmKarfarma", "dbgLetter_Topic#5", " نـــام "},
        {"frmKarfarma", "dbgLetter_Topic#6", " نام خانوادگي / نام شرکت "},
        {"frmKarfarma", "dbgLetter_Topic#7", " نام شعبه "},
        {"frmKarfarma", "dbgLetter_Topic#8", " شماره اقتصادي "},
        {"frmKarfarma", "dbgLetter_Topic#9", " کـد پستي "},
        {"frmKarfarma", "dbgLetter_Topic#10", " کـد اداره مالياتي "},
        {"frmKarfarma", "dbgLetter_Topic#11", " تلفن "},
        {"frmKarfarma", "dbgLetter_Topic#12", " آدرس کارگاه/اداره "},
        {"frmMakeShobe", "", "ايجاد اتوماتيک شعبه هاي پرداخت کننده حقوق"},
        {"frmMakeShobe", "lblForm", "ايجاد اتوماتيک شعبه هاي پرداخت کننده حقوق"},
        {"frmMakeShobe", "Label1", "تعداد شعبه هاي موجود :"},
        {"frmMakeShobe", "Label2", "تعداد شعبه هاي جديد مورد نياز :"},
        {"frmMakeShobe", "Label3", "تعداد کل شعبه ها پس از اتمام عمليات ايجاد شعبه هاي جديد :"},
        {"frmMakeShobe", "cmdUpgrades", "شروع عمليات"},
        {"frmMakeShobe", "cmdExit", "خروج"},
        {"frmMakeShobe", "lblWaitingMessage", "در حال انجام عمليات ايجاد شعبه . لطفا تا پايان عمليات منتظر بمانيد ..."},
        // The one-off corrections and the version history, from their menu items.
        {"frmUpgrades", "", " بروز رساني ساختار بانک اطلاعاتي "},
        {"frmUpgrades", "lblForm", " بروز رساني ساختار بانک اطلاعاتي "},
        {"frmUpgrades", "framUpgrades/optUpgrades#0", "اصلاح کد شعبه 2 رقمي کمتر از 10"},
        {"frmUpgrades", "framUpgrades/optUpgrades#1", "اصلاح طول فيلد \"کدشعبه\" از 2 رقم به 5 رقم"},
        {"frmUpgrades", "framUpgrades/optUpgrades#2", "اصلاح مقدار فيلد \"کد پرونده (TFN)\" از "},
        {"frmUpgrades", "framUpgrades/optUpgrades#3", "اصلاح مقدار فيلد \"کد شعبه\" از "},
        {"frmUpgrades", "framUpgrades/optUpgrades#4", "اصلاح طول فيلد \"شماره سري چک\" از 6 رقم به 15 قم"},
        {"frmUpgrades", "lblOldTFN", "999999999999"}, // the payer's current values
        {"frmUpgrades", "lblOldCodeShobe", "99999"},
        {"frmUpgrades", "Label1", "به "},
        {"frmUpgrades", "Label3", "به "},
        {"frmUpgrades", "cmdUpgrades", "شروع عمليات بروزرساني و انجام اصلاحات لازم"},
        {"frmUpgrades", "cmdExit", "خروج"},
        {"frmVersionsFacilities", "", "نمايش امکانات اضافه شده در نسخه هاي مختلف نرم افزار"},
        {"frmVersionsFacilities", "lblForm", "نمايش امکانات اضافه شده در نسخه هاي مختلف نرم افزار"},
        {"frmVersionsFacilities", "lablLTCode", "مشخصات نسخه نرم افزار :"},
        {"frmVersionsFacilities", "cmdExit", "خروج"},
        {"frmTransferData", "", "فرم انتقال اطلاعات ليست حقوق از يک سال به سال ديگر"},
        {"frmTransferData", "lblForm", "فرم انتقال اطلاعات ليست حقوق از يک سال به سال ديگر"},
        {"frmTransferData", "lblSourceYear", "سال مبدا :"},
        {"frmTransferData", "lblSourceMonth", "ماه مبدا :"},
        {"frmTransferData", "lblDestinationYear", "سال مقصد :"},
        {"frmTransferData", "lblDestinationMonth", "ماه مقصد :"},
        {"frmTransferData", "lblSourceColumn", "وضعيت اطلاعات در مبدا"},
        {"frmTransferData", "lblTargetColumn", "قابل انتقال به مقصد"},
        {"frmTransferData", "lblRowTedadKarkonan", "تعداد کارکنان :"},
        {"frmTransferData", "lblRowSumNaghdi", "جمع کل حقوق و مزاياي نقدي،غير نقدي و عيدي و پاداش :"},
        {"frmTransferData", "lblRowMoaf", "جمع کل درآمد مشمول ماليات :"},
        {"frmTransferData", "lblRowSumTax", "جمع کل ماليات :"},
        {"frmTransferData", "cmdDisplayInformation", "نمايش اطلاعات قابل انتقال از سال و ماه مبدا به مقصد"},
        {"frmTransferData", "cmdTransferData", "شروع عمليات انتقال ليست حقوق از سال و ماه مبدا به مقصد"},
        {"frmTransferData", "cmdExit", "خروج"},
        {"frmTransferData", "lblWaitingMessage", "در حال انتقال اطلاعات ليست حقوق از مبداء به مقصد لطفا تا پايان عمليات منتظر بمانيد ..."},
        {"frmCreatTextFiles", "", "ماليات بر حقوق"},
        {"frmCreatTextFiles", "lblForm", "ايجاد  و  ارسال  فايلهاي  الکترونيکي  مورد  نياز  به  اداره کوبارس"},
        {"frmCreatTextFiles", "Label1", "سال :"},
        {"frmCreatTextFiles", "Label15", "ماه  :"},
        {"frmCreatTextFiles", "cmdCreatTextFiles", "ايجاد فايلهاي مورد نياز اداره کوبارس"},
        {"frmCreatTextFiles", "cmdTextFilesConfig", "کنترل و نمايش محتواي فايلهاي ايجاد شده"},
        {"frmCreatTextFiles", "cmdShowFiles", "نمايش مسير فايلها جهت ايجاد CD"},
        {"frmCreatTextFiles", "cmdExit", "خروج"},
        {"frmCreatTextFiles", "Label2", "مسير ايجاد فايل حقوق ماهانه : "},
        {"frmCreatTextFiles", "Label3", "مسير ايجاد فايل خلاصه ليست : "},
        {"frmCreatTextFiles", "Label4", "تعداد حقوق بگير منتقل شده به فايل حقوق ماهانه :"},
        {"frmCreatTextFiles", "LabelWaitingMessage", "در حال ايجاد فايل ، لطفا منتظر بمانيد ...  "},
        // The file reader.
        {"frmReadTextFiles", "", "ماليات بر حقوق"},
        {"frmReadTextFiles", "lblForm", "کنترل  و  نمايش  ساختار  و  محتوي  فايلهاي  الکترونيکي  آماده  شده  جهت  ارسال  به  اداره کوبارس"},
        {"frmReadTextFiles", "Label2", "مسير فايل حقوق ماهانه : "},
        {"frmReadTextFiles", "Label3", "مسير فايل خلاصه ليست : "},
        {"frmReadTextFiles", "cmdShowHogogTextFilePath", "..."},
        {"frmReadTextFiles", "cmdShowKholTextFilePath", "..."},
        {"frmReadTextFiles", "cmdCheckKholStructure", "کنترل ساختار فايل متني خلاصه ليست"},
        {"frmReadTextFiles", "cmdCheckHogogStructure", "کنترل ساختار فايل متني ليست حقوق"},
        {"frmReadTextFiles", "cmdHogogShow", "نمايش محتوي فايل ليست حقوق و مشخصات کارفرما"},
        {"frmReadTextFiles", "cmdKholShow", "نمايش محتوي فايل خلاصه ليست"},
        {"frmReadTextFiles", "cmdPrint", "چاپ"},
        {"frmReadTextFiles", "cmdExit", "خروج"},
        {"frmReadTextFiles", "LabelWaitingMessage", "در حال خواندن و کنترل صحت اطلاعات فايل متني ، لطفا منتظر بمانيد ...  "},
        {"frmReadTextFiles", "chkTowFirstLineAreChecked", "کنترل فقط دو خط اول از ساختار فايل متني(با توجه به تکراري بودن ساختار خطوط دوم به بعد)"},
        {"frmReadTextFiles", "chkDisplayOnlyHogogErrors", "کليات کنترل و موارد داراي خطا نمايش داده شده و ساير جزئيات نمايش داده نشود"},
        {"frmReadTextFiles", "chkDisplayOnlyKholErrors", "کليات کنترل و موارد داراي خطا نمايش داده شده و ساير جزئيات نمايش داده نشود"},
        {"frmReadTextFiles", "chkCreatHogogErrorLogFile", "ذخيره جزئيات مربوط به کنترل ساختار بر روي ديسک سخت"},
        {"frmReadTextFiles", "cmdShowErrorLogFile", "نمايش فايل جزئيات ساختار"},
        {"frmReadTextFiles", "OptNormal", "عادي"},
        {"frmReadTextFiles", "OptSort", "مرتب(صعودي)"},
        {"frmReadTextFiles", "OptSearch", "جستجو (تشابهي)"},
        {"frmReadTextFiles", "lblSearch", "متن جستجو :"},
        {"frmReadTextFiles", "cmdCancel_Search", "انصراف جستجو"},
        {"frmReadTextFiles", "cmdSearch", " &شروع جستجو"},
        {"frmReadTextFiles", "dbgKhol#0", "جمع حقوق پرداختي ماه جاري"},
        {"frmReadTextFiles", "dbgKhol#1", "جمع حقوق و مزاياي مشمول ماليات ماه جاري"},
        {"frmReadTextFiles", "dbgKhol#2", "جمع ماليات متعلقه ماه جاري"},
        {"frmReadTextFiles", "dbgKhol#3", "جريمه عدم تسليم به موقع خلاصه ليست 2% ماه جاري"},
        {"frmReadTextFiles", "dbgKhol#4", "جريمه عدم پرداخت به موقع ماليات 20% ماه جاري"},
        {"frmReadTextFiles", "dbgKhol#5", "بدهي مالياتي ماه جاري"},
        {"frmReadTextFiles", "dbgKhol#6", "جمع حقوق پرداختي تا ماه گذشته"},
        {"frmReadTextFiles", "dbgKhol#7", "جمع حقوق و مزاياي مشمول ماليات تا ماه گذشته"},
        {"frmReadTextFiles", "dbgKhol#8", "جمع ماليات متعلقه تا ماه گذشته"},
        {"frmReadTextFiles", "dbgKhol#9", "جمع جريمه عدم تسليم به موقع خلاصه ليست 2% تا ماه گذشته"},
        {"frmReadTextFiles", "dbgKhol#10", "جمع جريمه عدم پرداخت به موقع ماليات 20%  تا ماه گذشته"},
        {"frmReadTextFiles", "dbgKhol#11", "جمع بدهي مالياتي تا ماه گذشته"},
        {"frmReadTextFiles", "dbgKhol#12", "تــاريخ ثبت روزنـامه(تخصيص يا پرداخت)"},
        {"frmReadTextFiles", "dbgKhol#13", "تعداد کل کارکنان"},
        {"frmReadTextFiles", "dbgKhol#14", "تعداد کارکنان خارجي"},
        {"frmReadTextFiles", "dbgKhol#15", "نحوه پرداخت"},
        {"frmReadTextFiles", "dbgKhol#16", "شماره سري چک"},
        {"frmReadTextFiles", "dbgKhol#17", "تاريخ چک"},
        {"frmReadTextFiles", "dbgKhol#18", "نام بانک "},
        {"frmReadTextFiles", "dbgKhol#19", "نام شعبه "},
        {"frmReadTextFiles", "dbgKhol#20", "شماره حساب"},
        {"frmReadTextFiles", "dbgKhol#21", "مبلغ پرداختي "},
        {"frmReadTextFiles", "dbgKarfarma#0", " نــوع اصلي مودي "},
        {"frmReadTextFiles", "dbgKarfarma#1", " نــوع فرعي مودي "},
        {"frmReadTextFiles", "dbgKarfarma#2", " نام مودي(حقيقي) "},
        {"frmReadTextFiles", "dbgKarfarma#3", " نام خانوادگي / نام شرکت "},
        {"frmReadTextFiles", "dbgKarfarma#4", " نام شعبه "},
        {"frmReadTextFiles", "dbgKarfarma#5", "شماره اقتصادي"},
        {"frmReadTextFiles", "dbgKarfarma#6", "کد پستي"},
        {"frmReadTextFiles", "dbgKarfarma#7", "شماره تلفن"},
        {"frmReadTextFiles", "dbgKarfarma#8", " نشـــــاني "},
        {"frmReadTextFiles", "dbgKarfarma#9", "کد ملي امضاء کننده اول"},
        {"frmReadTextFiles", "dbgKarfarma#10", "نام امضاء کننده اول"},
        {"frmReadTextFiles", "dbgKarfarma#11", "نام خانوادگي امضاء کننده اول"},
        {"frmReadTextFiles", "dbgKarfarma#12", "سمت امضاء کننده اول"},
        {"frmReadTextFiles", "dbgKarfarma#13", "کد ملي امضاء کننده دوم"},
        {"frmReadTextFiles", "dbgKarfarma#14", "نام امضاء کننده دوم"},
        {"frmReadTextFiles", "dbgKarfarma#15", "نام خانوادگي امضاء کننده دوم"},
        {"frmReadTextFiles", "dbgKarfarma#16", "سمت امضاء کننده دوم"},
        {"frmReadTextFiles", "dbgHogog#0", " وضعيت کـد ملي/ شماره گذرنامه "},
        {"frmReadTextFiles", "dbgHogog#1", "  کـد ملي/ شماره گذرنامه "},
        {"frmReadTextFiles", "dbgHogog#2", " نـــام "},
        {"frmReadTextFiles", "dbgHogog#3", " نـــام خانوادگي "},
        {"frmReadTextFiles", "dbgHogog#4", " نـــام پدر "},
        {"frmReadTextFiles", "dbgHogog#5", " نوع استخدام "},
        {"frmReadTextFiles", "dbgHogog#6", " کـد پستي "},
        {"frmReadTextFiles", "dbgHogog#7", " سمت يا شغل "},
        {"frmReadTextFiles", "dbgHogog#8", " سابقه(سال) "},
        {"frmReadTextFiles", "dbgHogog#9", " مدرک تحصيلي "},
        {"frmReadTextFiles", "dbgHogog#10", " رسته شغلي "},
        {"frmReadTextFiles", "dbgHogog#11", " نوع معافيت "},
        {"frmReadTextFiles", "dbgHogog#12", " مليت "},
        {"frmReadTextFiles", "dbgHogog#13", " نام کشور "},
        {"frmReadTextFiles", "dbgHogog#14", "کد بيمه "},
        {"frmReadTextFiles", "dbgHogog#15", "      نام بيمه "},
        {"frmReadTextFiles", "dbgHogog#16", "    شماره      بيمه / پرسنلي"},
        {"frmReadTextFiles", "dbgHogog#17", "حقوق و مزايـــاي مستمر پرداختي/تخصيصي در ماه جاري"},
        {"frmReadTextFiles", "dbgHogog#18", "اضافه کار و مزايايي غير مستمر پرداختي/تخصيصي در ماه جاري"},
        {"frmReadTextFiles", "dbgHogog#19", "ساير پرداختهاي ماه جاري(در صورتيکه مالياتهاي آن قبلا پرداخت نشده باشد)"},
        {"frmReadTextFiles", "dbgHogog#20", "جمع کل مبالغ پرداختي/تخصيصي نقدي در ماه جاري"},
        {"frmReadTextFiles", "dbgHogog#21", "کسر ميشود معافيت موضوع ماده 91 (به استثنا بندهاي 10 و 13)"},
        {"frmReadTextFiles", "dbgHogog#22", "مانده پرداختي/تخصيصي نقدي ماه جاري پس از کسر معافيت ماده 91"},
        {"frmReadTextFiles", "dbgHogog#23", "مبلغ پرداختي/تخصيصي غير نقدي در ماه جاري"},
        {"frmReadTextFiles", "dbgHogog#24", "مبلغ قابل احتساب بابت مسکن (بند الف ماده 83)"},
        {"frmReadTextFiles", "dbgHogog#25", "مبلغ قابل احتساب بابت اتـومبيل (بند ب ماده 83)"},
        {"frmReadTextFiles", "dbgHogog#26", "جمع کل مبالغ پرداختي/تخصيصي غير نقدي در ماه جاري"},
        {"frmReadTextFiles", "dbgHogog#27", "مانده پرداختي/تخصيصي غير نقدي پس از کسر معافيت بند 13 ماده 91"},
        {"frmReadTextFiles", "dbgHogog#28", "مبلغ پرداختي/تخصيصي پـاداش يــا عيدي پايان سال درماه جاري "},
        {"frmReadTextFiles", "dbgHogog#29", "مانده پرداختي/تخصيصي عيدي يا پاداش پس از کسر معافيت بند 10 ماده 91"},
        {"frmReadTextFiles", "dbgHogog#30", "جمع کل مانده حقوق و مزاياي نقدي، غير نقدي و عيدي و پاداش (انتقالي از ستونهاي الف و ب و ج)"},
        {"frmReadTextFiles", "dbgHogog#31", "کسر ميشود ساير معافيت ها"},
        {"frmReadTextFiles", "dbgHogog#32", "درآمد مشمول ماليات حقوق"},
        {"frmReadTextFiles", "dbgHogog#33", "ماليات ماه جاري"},
        {"frmReadTextFiles", "dbgHogog#34", "ماليات قابل پرداخت"},
        {"frmReadTextFiles", "dbgHogog#35", "جمع حقوق و مزاياي دريافتي"},
        {"frmUpgradeDatabaseStructureAndUpdateUserRecords", "", "ماليات بر حقوق"},
        {"frmUpgradeDatabaseStructureAndUpdateUserRecords", "lblForm", "تبديل ساختار بانک اطلاعاتي به ( نسخه 1.1.38 - 89/03/03 ) و ايجاد رکوردهاي جديد در جداول اطلاعات پايه"},
        {"frmUpgradeDatabaseStructureAndUpdateUserRecords", "chkDelete", "Delete prevRecord"},
        {"frmUpgradeDatabaseStructureAndUpdateUserRecords", "cmdUpgradeStructure", "انجام عمليات بروز رساني ساختار بانک اطلاعاتي و ايجاد رکوردهاي جديد در جداول اطلاعات پايه"},
        {"frmUpgradeDatabaseStructureAndUpdateUserRecords", "cmdSaveLog", "ذخيره گزارش عمليات"},
        {"frmUpgradeDatabaseStructureAndUpdateUserRecords", "cmdExit", "خروج"},
        {"frmUpgradeDatabaseStructureAndUpdateUserRecords", "LabelWaitingMessage", "در حال انجام عمليات ، لطفا منتظر بمانيد ...  "},
        {"frmKarkonan", "", "مشخصات دريافت کنندگان حقوق"},
        {"frmKarkonan", "Label3", "مشخصات دريافت کنندگان حقوق"},
        {"frmKarkonan", "lblLTabeyat", "تابعيت حقوق بگير :"},
        {"frmKarkonan", "optIrani", "ايراني"},
        {"frmKarkonan", "optKhareji", "خارجي"},
        {"frmKarkonan", "lblMelliCode", "شماره ملي حقوق بگير :"},
        {"frmKarkonan[khareji]", "lblMelliCode", "شماره گذرنامه حقوق بگير :"},
        {"frmKarkonan[irani]", "lblMelliCode", "شماره ملي حقوق بگير :"},
        {"frmKarkonan", "cmdKeyOk", "تاييد"},
        {"frmKarkonan", "cmdKeyReturn", "انصراف"},
        {"frmKarkonan", "Label5", "مسئوليت و عواقب ناشي از ورود اشتباه شماره ملي / شماره گذرنامه به عهده پرداخت کننده حقوق ميباشد"},
        {"frmKarkonan", "Label1", " نام : "},
        {"frmKarkonan", "Label2", " نام خانوادگي : "},
        {"frmKarkonan", "Label4", "نام  پدر :"},
        {"frmKarkonan", "Label6", "کد پستي محل سکونت :"},
        {"frmKarkonan", "Label7", "نشاني محل سکونت :"},
        {"frmKarkonan", "Label8", "نوع استخدام :"},
        {"frmKarkonan", "Label9", "سمت يا شغل :"},
        {"frmKarkonan", "Label10", "رسته شغلي :"},
        {"frmKarkonan", "Label11", "سابقه(به سال) :"},
        {"frmKarkonan", "Label12", "آخرين مدرک تحصيلي :"},
        {"frmKarkonan", "Label13", "معافيت مالياتي مازاد بر ماده 84 ق م م :"},
        {"frmKarkonan", "Label14", "مليت :"},
        {"frmKarkonan", "Label15", "نام کشور :"},
        {"frmKarkonan", "Label16", "نوع بيمه :"},
        {"frmKarkonan", "LabelSematSayer", "شرح سمت يا شغل :"},
        {"frmKarkonan", "LabelBimehSayer", "شرح يا نام بيمه :"},
        {"frmKarkonan", "LabelBimeNO", "شماره بيمه :"},
        {"frmKarkonan[bimeh2]", "LabelBimeNO", "شماره مستخدم :"},
        {"frmKarkonan[bimeh1]", "LabelBimeNO", "شماره بيمه :"},
        {"frmKarkonan", "Label17", "تاريخ شروع کار :"},
        {"frmKarkonan", "Label18", "تاريخ پـايـان کار :"},
        {"frmKarkonan", "cmdDataOk", " &ذخيره"},
        {"frmKarkonan", "cmdDataReturn", "&انصراف"},
        {"frmKarkonan", "cmdDelete", " &حذف حقوق بگير"},
        {"frmKarkonan", "cmdExit", "&خروج"},
        {"frmKarkonan", "picBeginDate/LblDate#0", "/ "},
        {"frmKarkonan", "picBeginDate/LblDate#1", "/"},
        {"frmKarkonan", "picEndDate/LblDate#0", "/ "},
        {"frmKarkonan", "picEndDate/LblDate#1", "/"},
        {"frmKarkonan", "dbgLetter_Topic#0", "کدملي/گذرنامه"},
        {"frmKarkonan", "dbgLetter_Topic#1", " نـــام "},
        {"frmKarkonan", "dbgLetter_Topic#2", " نـــام خانوادگي "},
        {"frmKarkonan", "dbgLetter_Topic#3", " نـــام پدر "},
        {"frmKarkonan", "dbgLetter_Topic#4", " تاريخ شروع "},
        {"frmKarkonan", "dbgLetter_Topic#5", " تاريخ پايان "},
        {"frmKarkonan", "dbgLetter_Topic#6", " کـد پستي "},
        {"frmKarkonan", "dbgLetter_Topic#7", " سمت يا شغل "},
        {"frmKarkonan", "dbgLetter_Topic#8", " سابقه "},
        {"frmKarkonan", "dbgLetter_Topic#9", " مدرک تحصيلي "},
        {"frmKarkonan", "dbgLetter_Topic#10", " رسته شغلي "},
        {"frmKarkonan", "dbgLetter_Topic#11", " شماره بيمه"},
        {"frmKarkonan", "dbgLetter_Topic#12", " نوع معافيت "},
        {"frmKarkonan", "dbgLetter_Topic#13", " مليت "},
        {"frmKarkonan", "dbgLetter_Topic#14", " کشور "},
        {"frmKarkonan", "dbgLetter_Topic#15", " نوع استخدام "},
        {"frmKarkonan", "dbgLetter_Topic#16", " نوع بيمه "},
        {"frmKarkonan", "lblGridCount", "تعداد سطرهاي جدول :"},
        {"frmKarkonan", "chkAutoSearch", "جستجوي اتوماتيک"},
        {"frmKarkonan", "OptNormal", "عادي"},
        {"frmKarkonan", "OptSort", "مرتب(صعودي)"},
        {"frmKarkonan", "OptSearch", "جستجو (تشابهي)"},
        {"frmKarkonan", "lblSearch", "متن جستجو :"},
        {"frmKarkonan", "cmdSearch", " &شروع جستجو"},
        {"frmKarkonan", "cmdCancel_Search", "انصراف جستجو"},
        {"frmSrcKarkonan", "", "فــرم  جستجوي  کـارکنــان"},
        {"frmSrcKarkonan", "lblTitle", "فــرم  جستجوي  کـارکنــان"},
        {"frmSrcKarkonan", "lblMelliCode", "شماره ملي :"},
        {"frmSrcKarkonan", "lblFamily", "نام خانوادگي :"},
        {"frmSrcKarkonan", "lblName", "نام :"},
        {"frmSrcKarkonan", "lblFatherName", "نام  پدر :"},
        {"frmSrcKarkonan", "lblInsuNo", "شماره بيمه :"},
        {"frmSrcKarkonan", "lblPostCode", "کد پستي :"},
        {"frmSrcKarkonan", "Frame1", " تنظيمات جستجو "},
        {"frmSrcKarkonan", "optExactSearch", "جستجوي تطابقي"},
        {"frmSrcKarkonan", "optLikeSearch", "جستجوي تشابهي"},
        {"frmSrcKarkonan", "chkAutoSearch", "جستجوي اتوماتيک"},
        {"frmSrcKarkonan", "lblGridCount", "تعداد حقوق بگيران :"},
        {"frmSrcKarkonan", "chkAnd", "AND"},
        {"frmSrcKarkonan", "OptSearch", "جستجو (تشابهي)"},
        {"frmSrcKarkonan", "OptNormal", "عادي"},
        {"frmSrcKarkonan", "OptSort", "مرتب(صعودي)"},
        {"frmSrcKarkonan", "lblSearch", "متن جستجو :"},
        {"frmSrcKarkonan", "cmdSearch", " &شروع جستجو"},
        {"frmSrcKarkonan", "cmdCancel_Search", "انصراف جستجو"},
        {"frmSrcKarkonan", "cmdComboSearch", "&شروع عمليات جستجو"},
        {"frmSrcKarkonan", "cmdExit", "&خروج"},
        {"frmSrcKarkonan", "dbgLetter_Topic#0", " کـد ملي "},
        {"frmSrcKarkonan", "dbgLetter_Topic#1", " نـــام "},
        {"frmSrcKarkonan", "dbgLetter_Topic#2", " نـــام خانوادگي "},
        {"frmSrcKarkonan", "dbgLetter_Topic#3", " نـــام پدر "},
        {"frmSrcKarkonan", "dbgLetter_Topic#4", " تاريخ شروع "},
        {"frmSrcKarkonan", "dbgLetter_Topic#5", " تاريخ پايان "},
        {"frmSrcKarkonan", "dbgLetter_Topic#6", " کـد پستي "},
        {"frmSrcKarkonan", "dbgLetter_Topic#7", " سمت يا شغل "},
        {"frmSrcKarkonan", "dbgLetter_Topic#8", " سابقه "},
        {"frmSrcKarkonan", "dbgLetter_Topic#9", " مدرک تحصيلي "},
        {"frmSrcKarkonan", "dbgLetter_Topic#10", " رسته شغلي "},
        {"frmSrcKarkonan", "dbgLetter_Topic#11", " شماره بيمه"},
        {"frmSrcKarkonan", "dbgLetter_Topic#12", " نوع معافيت "},
        {"frmSrcKarkonan", "dbgLetter_Topic#13", " مليت "},
        {"frmSrcKarkonan", "dbgLetter_Topic#14", " کشور "},
        {"frmSrcKarkonan", "dbgLetter_Topic#15", " نوع استخدام "},
        {"frmSrcKarkonan", "dbgLetter_Topic#16", " نوع بيمه "},
        {"frmKholList", "", "ورود  و  ويرايش  خلاصه  ليست  ماهانه"},
        {"frmKholList", "lblMain", "ورود  و  ويرايش  خلاصه  ليست  ماهانه"},
        {"frmKholList", "lblTaxYear", "ســــال :"},
        {"frmKholList", "lblTaxMonth", "ماه :"},
        {"frmKholList", "lblKholListType", "نوع خلاصه ليست :"},
        {"frmKholList", "lblTFN", "شماره پرونده(TFN) : "},
        {"frmKholList", "cmdKeyOk", "تاييد"},
        {"frmKholList", "cmdKeyReturn", "انصراف"},
        {"frmKholList", "cmdDelete", " &حذف خلاصه ليست حقوق ماه جاري "},
        {"frmKholList", "cmdPrintKhol", "چاپ فرم خلاصه ليست حقوق ماه جاري"},
        {"frmKholList", "cmdExit", "&خروج"},
        {"frmKholList", "lblHeadSharh", "شــــرح"},
        {"frmKholList", "lblHeadJari", "مـــــاه  جـــــــاري"},
        {"frmKholList", "lblHeadGabl", "جمع  تا  ماه  گذشته"},
        {"frmKholList", "LabelHogogPardakhty", "جمع حقوق و مزاياي نقدي،غير نقدي،عيدي و پاداش پرداختي/تخصيصي : "},
        {"frmKholList", "LabelHogogMashmol", "جمع حقوق و مزايـاي نقدي ، غير نقدي ، عيدي و پاداش مشمول ماليات : "},
        {"frmKholList", "lblRowTax", "جمع مـــــــاليات  متعلقه : "},
        {"frmKholList", "lblRowJarimeDo", "جريمه عدم تسليم به موقع خلاصه ليست 2%(موضوع ماده 197) : "},
        {"frmKholList", "lblRowJarimeBist", "جريمه عدم پرداخت به موقع ماليات 20%(موضوع ماده 199) : "},
        {"frmKholList", "lblRowBedehi", "بدهي  مــــــالياتي : "},
        {"frmKholList", "lblRoznameDate", "تاريخ ثبت در دفتر روزنامه (تخصيص يا پرداخت)"},
        {"frmKholList", "lblKarkonanNo", "تعداد کل کارکنان در ماه جاري :"},
        {"frmKholList", "lblKharejiNo", "تعداد کارکنان خارجي :"},
        {"frmKholList", "lblNahveyePardakht", "نحوه پرداخت ماليات :"},
        {"frmKholList", "lblMablagPardakhti", "مبلغ ماليات پرداختي :"},
        {"frmKholList", "framCheque", " مشخصات چک "},
        {"frmKholList", "lblChequeSeriNo", "شماره سري چک:"},
        {"frmKholList", "lblChequeDate", "تاريخ چک :"},
        {"frmKholList", "lblHesabNo", "شماره حساب :"},
        {"frmKholList", "lblBankName", "نام بانک :"},
        {"frmKholList", "cmdSearchBankName", "..."},
        {"frmKholList", "lblShobeName", "نام شعبه :"},
        {"frmKholList", "cmdDataOk", " &ذخيره"},
        {"frmKholList", "cmdDataReturn", "&انصراف"},
        {"frmKholList", "picRoznameDate/LblDate#0", "/ "},
        {"frmKholList", "picRoznameDate/LblDate#1", "/"},
        {"frmKholList", "picChequeDate/LblDate#0", "/ "},
        {"frmKholList", "picChequeDate/LblDate#1", "/"},
        {"frmKholList", "OptSearch", "جستجو (تشابهي)"},
        {"frmKholList", "OptNormal", "عادي"},
        {"frmKholList", "OptSort", "مرتب(صعودي)"},
        {"frmKholList", "lblSearch", "متن جستجو :"},
        {"frmKholList", "cmdSearch", " &شروع جستجو"},
        {"frmKholList", "cmdCancel_Search", "انصراف جستجو"},
        {"frmKholList", "chkAutoSearch", "جستجوي اتوماتيک"},
        {"frmKholList", "dbgLetter_Topic#0", " نــوع خلاصه ليست "},
        {"frmKholList", "dbgLetter_Topic#1", " سال "},
        {"frmKholList", "dbgLetter_Topic#2", " مـــــاه "},
        {"frmKholList", "dbgLetter_Topic#3", "جمع حقوق و مزاياي پرداختي"},
        {"frmKholList", "dbgLetter_Topic#4", "جمع حقوق و مزاياي مشمول ماليات"},
        {"frmKholList", "dbgLetter_Topic#5", "جمع مــاليات  متعلقه"},
        {"frmKholList", "dbgLetter_Topic#6", "تعداد کل کارکنان"},
        {"frmKholList", "dbgLetter_Topic#7", "تعداد کارکنان خارجي"},
        {"frmKholList", "dbgLetter_Topic#8", " مبلغ ماليات پرداختي "},
        {"frmKholList", "dbgLetter_Topic#9", " تاريخ روزنامه (تخصيص يا پرداخت) "},
        {"frmKholList", "dbgLetter_Topic#10", "نحوه پرداخت ماليات"},
        // The salary window, and its exemption label at each kind's amount stage.
        {"frmHogog1", "", "ورود و ويرايش اطلاعات حقوق و مزاياي ماهانه دريافت کنندگان حقوق"},
        {"frmHogog1", "lblForm", "ورود و ويرايش اطلاعات حقوق و مزاياي ماهانه دريافت کنندگان حقوق"},
        {"frmHogog1", "lblTaxYear", "ســــال :"},
        {"frmHogog1", "lblTaxMonth", "مـــــاه :"},
        {"frmHogog1", "cmdKeyOk", "تاييد"},
        {"frmHogog1", "cmdKeyReturn", "انصراف"},
        {"frmHogog1", "lblMelliCode", "مشخصات حقوق بگير :"},
        {"frmHogog1", "cmdSearchMoadi", "..."},
        {"frmHogog1", "cmdKeyOk1", "تاييد"},
        {"frmHogog1", "cmdKeyReturn1", "انصراف"},
        {"frmHogog1", "cmdDataOk", " &ذخيره"},
        {"frmHogog1", "cmdDataReturn", "&انصراف"},
        {"frmHogog1", "cmdPrintHogh", "چاپ ليست حقوق ماه جاري"},
        {"frmHogog1", "cmdExit", "&خروج"},
        {"frmHogog1", "cmdDelete", " &حذف اطلاعات حقوق و مزاياي ماه جاري حقوق بگير"},
        {"frmHogog1", "lblWaitingMessage", "در حال انتقال اطلاعات ليست حقوق از ماه مبداء به ماه مقصد لطفا تا پايان عمليات منتظر بمانيد ..."},
        {"frmHogog1", "framNagdy", " الف - حقوق و مزاياي نقدي ماه جاري "},
        {"frmHogog1", "framGNagdy", " ب - مزاياي غير نقدي ماه جاري "},
        {"frmHogog1", "framPadash", " ج - پاداش يا عيدي پايان سال پرداختي در ماه جاري "},
        {"frmHogog1", "framMohasebeh", " د - محاسبه درآمد مشمول ماليات و ماليات متعلقه ماه جاري "},
        {"frmHogog1", "LabelNJariHogog", "حقوق و مزايـــاي مستمر پرداختي / تخصيصي"},
        {"frmHogog1", "LabelJariEzafeKar", "اضافه کار و مزايايي غير مستمر پرداختي /  تخصيصي"},
        {"frmHogog1", "LabelNJariSayerPardakhtiha", "ساير پرداختهاي ماه جاري"},
        {"frmHogog1", "LabelNTotalDaramad", "جمع کل مبالغ پرداختي/ تخصيصي نقدي"},
        {"frmHogog1", "LabelNJariMoafiate91", "کسر ميشود معافيت ماده 91 (به استثنا بندهاي 10 و 13)"},
        {"frmHogog1", "LabelNDaramadeMashmol", "مانده پرداختي/تخصيصي نقدي پس از کسر معافيت مـــاده 91 (به استثنابندهاي10و13)"},
        {"frmHogog1", "LabelGJariHogog", "مبلغ پرداختي/تخصيصي غير نقدي"},
        {"frmHogog1", "LabelMaskanStatus", "وضعيت استفاده از مسکـن"},
        {"frmHogog1", "LabelMaskanMablagh", "مبلغ قابل احتساب بابت مسکن (بند الف ماده 83)"},
        {"frmHogog1", "LabelOtomobilStatus", "وضعيت استفاده از اتـومبيل"},
        {"frmHogog1", "LabelOtomobilMablagh", "مبلغ قابل احتساب بابت اتومبيل (بند ب ماده 83)"},
        {"frmHogog1", "LabelGTotalDaramad", "جمع کل مبالغ پرداختي/ تخصيصي غير نقدي"},
        {"frmHogog1", "LabelGDaramadeMashmol", "مانده پرداختي/ تخصيصي غير نقدي پس از کسر معافيت موضوع بند 13 ماده 91"},
        {"frmHogog1", "LabelPJariHogog", "مبلغ پرداختي/ تخصيصي پـاداش يـا عيدي پـايـان سـال"},
        {"frmHogog1", "LabelPDaramadeMashmol", "مانده پرداختي/ تخصيصي عيدي يا پاداش پس از کسر معافيت بند 10 ماده 91"},
        {"frmHogog1", "LabelNGPTotalDaramadeMashmol", "جمع کل مانده حقوق و مزاياي نقدي،غير نقدي و عيدي و پاداش(انتقالي از ستونهاي الف و ب و ج)  "},
        {"frmHogog1", "LabelSayereMoafiatha", " کسر ميشود ساير معافيت ها(به غير از معافيت موضوع ماده 84)"},
        {"frmHogog1", "LabelFinalDaramadeMashmol", "درآمد مشمول ماليات حقوق پس از کسر معافيت موضوع ماده 84"},
        {"frmHogog1", "LabelJariTax", "ماليات قابل پرداخت ماه جاري "},
        {"frmHogog1", "LabelFinalTax", "ماليات قابل پرداخت پس از اعمال معافيت موضوع ماده 92 (ويژه مناطق کمتر توسعه يافته)"},
        {"frmHogog1", "lblVaziateMoafiat", "معافيت مالياتي مازاد بر ماده 84  "},
        {"frmHogog1", "lblFinalTaxWords", "ماليات قابل پرداخت (به حروف) :"},
        {"frmHogog1", "dbgLetter_Topic#0", " ســال "},
        {"frmHogog1", "dbgLetter_Topic#1", " مــاه "},
        {"frmHogog1", "dbgLetter_Topic#2", " کــد ملي "},
        {"frmHogog1", "dbgLetter_Topic#3", " وضعيت ملي "},
        {"frmHogog1", "dbgLetter_Topic#4", " نـــام "},
        {"frmHogog1", "dbgLetter_Topic#5", " نـــام خانوادگي "},
        {"frmHogog1", "dbgLetter_Topic#6", " نـــام پدر "},
        {"frmHogog1", "dbgLetter_Topic#7", "کد پستي"},
        {"frmHogog1", "dbgLetter_Topic#8", "   سمت "},
        {"frmHogog1", "dbgLetter_Topic#9", "سابقه"},
        {"frmHogog1", "dbgLetter_Topic#10", "مدرک تحصيلي"},
        {"frmHogog1", "dbgLetter_Topic#11", "رسته"},
        {"frmHogog1", "dbgLetter_Topic#12", "نوع معافيت"},
        {"frmHogog1", "dbgLetter_Topic#13", "نوع استخدام"},
        {"frmHogog1", "dbgLetter_Topic#14", "نوع بيمه"},
        {"frmHogog1", "dbgLetter_Topic#15", "شماره بيمه"},
        {"frmHogog1", "dbgLetter_Topic#16", "حقوق و مزايـــاي مستمر پرداختي/تخصيصي در ماه جاري"},
        {"frmHogog1", "dbgLetter_Topic#17", "اضافه کار و مزايايي غير مستمر پرداختي/تخصيصي در ماه جاري"},
        {"frmHogog1", "dbgLetter_Topic#18", "ساير پرداختهاي ماه جاري(در صورتيکه مالياتهاي آن قبلا پرداخت نشده باشد)"},
        {"frmHogog1", "dbgLetter_Topic#19", "جمع کل مبالغ پرداختي/تخصيصي نقدي در ماه جاري"},
        {"frmHogog1", "dbgLetter_Topic#20", "کسر ميشود معافيت موضوع ماده 91 (به استثنا بندهاي 10 و 13)"},
        {"frmHogog1", "dbgLetter_Topic#21", "مانده پرداختي/تخصيصي نقدي ماه جاري پس از کسر معافيت ماده 91"},
        {"frmHogog1", "dbgLetter_Topic#22", "مبلغ پرداختي/تخصيصي غير نقدي در ماه جاري"},
        {"frmHogog1", "dbgLetter_Topic#23", "وضعيت استفاده از مسکـن"},
        {"frmHogog1", "dbgLetter_Topic#24", "مبلغ قابل احتساب بابت مسکن (بند الف ماده 83)"},
        {"frmHogog1", "dbgLetter_Topic#25", "وضعيت استفاده از اتـومبيل"},
        {"frmHogog1", "dbgLetter_Topic#26", "مبلغ قابل احتساب بابت اتـومبيل (بند ب ماده 83)"},
        {"frmHogog1", "dbgLetter_Topic#27", "جمع کل مبالغ پرداختي/تخصيصي غير نقدي در ماه جاري"},
        {"frmHogog1", "dbgLetter_Topic#28", "مانده پرداختي/تخصيصي غير نقدي پس از کسر معافيت بند 13 ماده 91"},
        {"frmHogog1", "dbgLetter_Topic#29", "مبلغ پرداختي/تخصيصي پـاداش يــا عيدي پايان سال درماه جاري "},
        {"frmHogog1", "dbgLetter_Topic#30", "مانده پرداختي/تخصيصي عيدي يا پاداش پس از کسر معافيت بند 10 ماده 91"},
        {"frmHogog1", "dbgLetter_Topic#31", "جمع کل مانده حقوق و مزاياي نقدي، غير نقدي و عيدي و پاداش (انتقالي از ستونهاي الف و ب و ج)"},
        {"frmHogog1", "dbgLetter_Topic#32", "کسر ميشود ساير معافيت ها"},
        {"frmHogog1", "dbgLetter_Topic#33", "درآمد مشمول ماليات حقوق"},
        {"frmHogog1", "dbgLetter_Topic#34", "ماليات ماه جاري"},
        {"frmHogog1", "dbgLetter_Topic#35", "ماليات قابل پرداخت"},
        {"frmHogog1", "dbgLetter_Topic#36", "جمع حقوق و مزاياي دريافتي"},
        {"frmHogog1", "lblGridCount", "تعداد حقوق بگيران :"},
        {"frmHogog1", "OptNormal", "عادي"},
        {"frmHogog1", "OptSort", "مرتب(صعودي)"},
        {"frmHogog1", "OptSearch", "جستجو (تشابهي)"},
        {"frmHogog1", "lblSearch", "متن جستجو :"},
        {"frmHogog1", "cmdSearch", " &شروع جستجو"},
        {"frmHogog1", "cmdCancel_Search", "انصراف جستجو"},
        {"frmHogog1[GMoaf]", "lbDVaziateMoafiat", "عدم معافيت"},
        {"frmHogog1[KTosehe]", "lbDVaziateMoafiat", "مناطق کمتر توسعه يافته-50% معافيت"},
        {"frmHogog1[Moaf]", "lbDVaziateMoafiat", "معافيت کامل"},
};
// clang-format on

// Texts the program fills from data at run time (a date, a name, a count): not
// captions.
const QSet<QString> kRuntimeTexts = {
    "frmEnterance_Door/Label1",
    "frmMain/Panel1",
    "frmMain/Panel2",
    "frmMain/Panel4",
    "frmMakeShobe/lblTotalCount",
    "frmAbout/lblWebAddress",
    "frmReadTextFiles/LabelHogogTextErrorLogPath", // the program folder's log path
};

using Snapshot = QMap<QString, QString>;

// The unnamed label that captions a box: the label just before the box in the
// row of their grid.
QString labelKey(QLabel *label)
{
    // Searches every grid layout below the label's parent, nested ones included, because
    // findChildren is recursive. A label with no parent gives an empty list and so an empty key.
    QWidget *parent = label->parentWidget();
    const auto grids = parent ? parent->findChildren<QGridLayout *>() : QList<QGridLayout *>();
    for (QGridLayout *grid : grids) {
        const int i = grid->indexOf(label);
        // indexOf is -1 for a grid that does not hold the label, so only the grid that places it
        // is read further.
        if (i < 0)
            continue;
        // A label spanning columns ends at column + columns - 1. A label at row 2, column 0,
        // spanning 1 column therefore looks at the item in row 2, column 1.
        int row, column, rows, columns;
        grid->getItemPosition(i, &row, &column, &rows, &columns);
        // An empty cell gives a null item, and a spacer or an unnamed widget gives no name. In
        // those cases the search goes on to the next grid, and finally ends with an empty key.
        if (QLayoutItem *next = grid->itemAtPosition(row, column + columns))
            if (next->widget() && !next->widget()->objectName().isEmpty())
                return QStringLiteral("label:") + next->widget()->objectName();
    }
    // An empty key tells snapshot() to file the label under its class and text, or to drop it if
    // the text is empty.
    return QString();
}

// Every text of a window, keyed as the table names the controls.
Snapshot snapshot(QDialog *w)
{
    // Maps each key to the text shown: the title, labels, buttons, frame titles, menu titles, grid
    // column titles and actions. findChildren does not filter on visibility, so texts of hidden
    // panels of the window are captured too.
    Snapshot s;
    // The title goes under the empty key, which the table's rows with control "" read.
    s.insert(QString(), w->windowTitle());
    const QList<QWidget *> widgets = w->findChildren<QWidget *>();
    // Counts how often each object name occurs among all descendants. A name used once is its own
    // key; a repeated one gets a frame prefix and an index.
    QHash<QString, int> uses;
    for (QWidget *c : widgets)
        uses[c->objectName()]++;
    // Unnamed widgets other than labels get an empty key, so they are kept only when they have
    // text, under a "?" key.
    auto keyOf = [&](QWidget *c) {
        const QString name = c->objectName();
        if (name.isEmpty()) {
            auto *label = qobject_cast<QLabel *>(c);
            return label ? labelKey(label) : QString();
        }
        // With a unique name the key is just the name, e.g. "cmdExit".
        if (uses.value(name) == 1)
            return name;
        QWidget *frame = c->parentWidget();
        // Walks up to the nearest named ancestor. It stops at the window itself, whose name then
        // becomes the prefix, e.g. "frmKarkonan/LblDate#0" if no frame between them has a name.
        while (frame != w && frame->objectName().isEmpty())
            frame = frame->parentWidget();
        // The index is the control's position among the same-named widgets below that ancestor, in
        // findChildren order. The two "/" labels of one date box are therefore #0 and #1.
        const auto same = frame->findChildren<QWidget *>(name);
        return frame->objectName() + '/' + name + '#' + QString::number(same.indexOf(c));
    };
    // The casts test disjoint Qt classes: QLabel, QAbstractButton, QGroupBox, QMenu and
    // QTableView. Any other widget, such as a line edit or a drop-down, contributes no text.
    for (QWidget *c : widgets) {
        QString text;
        if (auto *l = qobject_cast<QLabel *>(c))
            text = l->text();
        else if (auto *b = qobject_cast<QAbstractButton *>(c))
            text = b->text();
        else if (auto *g = qobject_cast<QGroupBox *>(c))
            text = g->title();
        else if (auto *m = qobject_cast<QMenu *>(c))
            text = m->title();
        else if (auto *v = qobject_cast<QTableView *>(c)) {
            // A grid without a model yet gives no columns. Otherwise each horizontal header title
            // is stored under the grid's own name and its column number, e.g. "dbgCoding#1",
            // without going through keyOf.
            if (QAbstractItemModel *model = v->model())
                for (int i = 0; i < model->columnCount(); ++i)
                    s.insert(c->objectName() + '#' + QString::number(i),
                             model->headerData(i, Qt::Horizontal).toString());
            // Grids skip the key and insert steps below, because their column titles are already
            // stored.
            continue;
        } else
            continue;
        // The key is worked out only for widgets that show text, so frames and buttons are keyed
        // in the same way the table names them.
        QString key = keyOf(c);
        if (key.isEmpty()) {
            if (text.isEmpty())
                continue;
            // Keyed as, for example, ?QLabel "text", so that everyTextIsListed() reports an
            // otherwise unreachable text instead of dropping it silently.
            key = QStringLiteral("?%1 \"%2\"").arg(c->metaObject()->className(), text);
        }
        // A later widget with the same key replaces an earlier one's text in the map.
        s.insert(key, text);
    }
    // Menu items are QActions, not widgets, so they are read apart from the loop above. They are
    // keyed by object name; unnamed actions and separators are skipped.
    for (QAction *a : w->findChildren<QAction *>())
        if (!a->objectName().isEmpty() && !a->isSeparator())
            s.insert(a->objectName(), a->text());
    return s;
}

// Selects the drop-down entry whose item data (Qt::UserRole, findData's default) equals code. Item
// texts are not consulted.
void choose(QDialog *w, const char *combo, const QString &code)
{
    // The drop-down is looked up by object name through the child helper.
    auto *c = child<QComboBox>(w, combo);
    const int i = c->findData(code);
    // An unknown code ends the whole run with qFatal, since every snapshot after it would be taken
    // in the wrong state.
    if (i < 0)
        qFatal("%s has no code %s", combo, qPrintable(code));
    // setCurrentIndex emits currentIndexChanged only when the index actually changes. Choosing the
    // entry already shown therefore runs none of the window's change handlers.
    c->setCurrentIndex(i);
}

// The salary window's payer rows: one employee of each exemption kind, each with
// a salary row in the month the window is driven to.
const QString kSalaryYear = QStringLiteral("1403");
// drive() picks this month by item data in dcbTaxMonth, so the month drop-downs must carry
// two-digit codes such as "01".
const QString kSalaryMonth = QStringLiteral("01");
// One employee for the salary window. Each one's amount stage is recorded as a separate state,
// "frmHogog1[<kind>]".
struct SalaryEmployee
{
    // Ten digits. This is the key of both rows that addSalaryRows() inserts, and the data drive()
    // picks in dcbMelliCode.
    const char *melliCode;
    // Stored as the employee's ShakhsMoafCode. The salary window's lbDVaziateMoafiat text for each
    // of the three kinds is checked in the table.
    const char *exemptionCode;
    // Also stored as the employee's Family, so each employee's row in the grids can be told apart
    // by name.
    const char *kind; // the state the window's texts are kept under
};
// Three entries, each with a distinct code, so drive() takes three salary states in this order.
const SalaryEmployee kSalaryEmployees[] = {
    {"0000000101", "0", "GMoaf"},
    {"0000000102", "1", "KTosehe"},
    {"0000000103", "5", "Moaf"},
};

// For each entry, inserts an employee row under the payer tfn and one salary row in
// kSalaryYear/kSalaryMonth. The salary row has MaskanStatus and OtomobilStatus '1'; its amounts
// are left unset.
void addSalaryRows(platform::Connection &c, const QString &tfn)
{
    for (const SalaryEmployee &e : kSalaryEmployees) {
        // Name is a one-letter filler; Family carries the kind.
        c.exec("INSERT INTO ZELtbKarkonan (TFN, MelliCode, Name, Family, ShakhsMoafCode) "
               "VALUES (?, ?, ?, ?, ?)",
               {tfn, QString::fromLatin1(e.melliCode), QStringLiteral("n"),
                QString::fromLatin1(e.kind), QString::fromLatin1(e.exemptionCode)});
        // The salary row's key is TFN, MelliCode, TaxYear and TaxMonth, matching the month that
        // drive() steps the salary window to.
        c.exec("INSERT INTO ZELtbHogog (TFN, MelliCode, TaxYear, TaxMonth, MaskanStatus, "
               "OtomobilStatus) VALUES (?, ?, ?, ?, '1', '1')",
               {tfn, QString::fromLatin1(e.melliCode), kSalaryYear, kSalaryMonth});
    }
}

// The widest values the grids hold: amounts, codes and dates at the full
// length the tables and the files keep, every digit a 9.
QString nines(int digits)
{
    // Example: nines(4) is "9999". Nine serves as every digit of the widest value a column is
    // expected to hold.
    return QString(digits, u'9');
}
// The payer's 12-digit TFN. The table's frmUpgrades row for lblOldTFN expects exactly this text,
// and lblOldCodeShobe expects "99999", the nines(5) branch code that initTestCase() gives
// addPayerRow().
const QString kWidestPayer = nines(12);
// The widest employee's ten-digit code. takeRepairGrids() selects this employee by it.
const QString kWidestEmployee = nines(10);

// An employee, a salary row, a summary list and coding entries of the widest
// values, beside the rows the windows are driven through.
void addWidestRows(platform::Connection &c, const QString &tfn)
{
    // With no WHERE clause the update reaches every payer row. initTestCase() adds only the one
    // payer before this call. Widths: Tin 12, PostCode 10, CodeHozeh 6 and TelNo 20 digits.
    c.exec("UPDATE ZELtbKarfarma SET Tin = ?, PostCode = ?, CodeHozeh = ?, TelNo = ?",
           {nines(12), nines(10), nines(6), nines(20)});
    // The widest employee: post code 10 digits, Sabege 2, InsuNo 12, and both dates 8 digits.
    c.exec("INSERT INTO ZELtbKarkonan (TFN, MelliCode, Name, Family, PostCode, Sabege, InsuNo, "
           "BeginDate, EndDate, ShakhsMoafCode) VALUES (?, ?, 'n', 'w', ?, ?, ?, ?, ?, '0')",
           {tfn, kWidestEmployee, nines(10), nines(2), nines(12), nines(8), nines(8)});
    // The salary table's amount columns, as the salaries module lists them. Each one gets a
    // ten-digit value below.
    const QStringList &amounts = salaries::SalaryAmountColumns();
    // The first four values bind the four leading "?". One value per amount column follows, so the
    // number of values and placeholders agree.
    QVariantList values = {tfn, kWidestEmployee, kSalaryYear, kSalaryMonth};
    for (int i = 0; i < amounts.size(); ++i)
        values << nines(10);
    // The statement is built from the column list. With three amount columns, for example, it ends
    // "VALUES (?, ?, ?, ?, '1', '1', ?, ?, ?)", i.e. 4 + 3 placeholders for the 7 values.
    c.exec("INSERT INTO ZELtbHogog (TFN, MelliCode, TaxYear, TaxMonth, MaskanStatus, "
           "OtomobilStatus, " +
               amounts.join(',') + ") VALUES (?, ?, ?, ?, '1', '1'" +
               QStringLiteral(", ?").repeated(amounts.size()) + ')',
           values);
    // A summary-list row of the widest values. Its year is "9999" (nines(4)) and its month is
    // '12'. takeRepairGrids() later finds this row by that year.
    c.exec(
        "INSERT INTO ZELtbKholList (TFN, KholListType, TaxYear, TaxMonth, JariSumHogog, "
        "JariSumMashmol, JariTax, KarkonanNo, KharejiNo, MablagPardakhti, RoznameDate, "
        "NahveyePardakht) VALUES (?, '1', ?, '12', ?, ?, ?, ?, ?, ?, ?, '1')",
        {tfn, nines(4), nines(15), nines(15), nines(15), nines(6), nines(4), nines(15), nines(8)});
    // Coding list '2' gets code 9999 with a one-letter description.
    c.exec("INSERT INTO ZELtbCoding (MCode, SCode, SDesc) VALUES ('2', ?, 'w')", {nines(4)});
    // List '17' gets an 18-digit description. Its description column is therefore numeric, which
    // gridsShowWholeNumbers() checks as "frmCoding[17] dbgCoding#1".
    c.exec("INSERT INTO ZELtbCoding (MCode, SCode, SDesc) VALUES ('17', ?, ?)",
           {nines(4), nines(18)});
    // Inserts by column position: a 10-digit user name, which dbgBrowser#0 must show whole, and
    // the hash of "PW1". The final column is '0', whereas the login account added in
    // initTestCase() has '1'.
    c.exec("INSERT INTO User_Defination VALUES (?, ?, 'w', 'w', '0')",
           {nines(10), platform::hashPassword(QStringLiteral("PW1"))});
}

// A salary list file and a summary list file of the widest values, in a month
// folder under folder; returns the salary list file's path.
QString writeWidestFiles(const QString &folder, const QString &tfn)
{
    // The folder and both file names carry the same 1403 and 01 as the lines written below.
    const QString month = folder + QStringLiteral("/ERSAL/140301");
    QDir().mkpath(month);
    // Joins the lines with CRLF and ends the text with a CRLF as well. It then writes the FF FE
    // byte-order mark of little-endian UTF-16, followed by the string's UTF-16 units as they lie
    // in memory.
    auto write = [](const QString &path, const QStringList &lines) {
        const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        QFile f(path);
        // A file that cannot be written ends the run, since the reader stage depends on it.
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        f.write("\xFF\xFE", 2);
        // Each UTF-16 unit is two bytes, so size() * 2 bytes are written.
        f.write(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    };
    // The salary file's header line: 22 comma-separated fields. Number fields are all nines at
    // widths 5, 10, 12 and 20; text fields are short letters; the last field is the Base64 form of
    // "v".
    const QStringList header = {tfn,       nines(5),
                                "1403",    "01",
                                "1",       "1",
                                "n",       "f",
                                "s",       nines(12),
                                nines(10), nines(20),
                                "a",       nines(10),
                                "n1",      "f1",
                                "s1",      nines(10),
                                "n2",      "f2",
                                "s2",      core::Base64Encode(QStringLiteral("v"))};
    // The employee line: 16 leading fields (codes, names, small flags and nines of widths 2, 4, 10
    // and 12), then 18 amounts of ten nines, 34 fields in all.
    QStringList employee = {nines(10), "n", "f", "p", "1",       nines(10), "job", nines(2),
                            "1",       "1", "1", "1", "country", nines(4),  "ins", nines(12)};
    for (int i = 0; i < 18; ++i)
        employee << nines(10);
    // Returned so that drive() can hand this path to the reader.
    const QString salaryFile = month + QStringLiteral("/WH140301.TXT");
    write(salaryFile, {header.join(','), employee.join(',')});
    // The summary line: the key (TFN, year, month), six 15-digit and six 17-digit amounts, then
    // ten more fields. That makes 22 fields after the key, as many as the dbgKhol column titles
    // the table lists.
    QStringList summary = {tfn, "1403", "01"};
    for (int i = 0; i < 6; ++i)
        summary << nines(15);
    for (int i = 0; i < 6; ++i)
        summary << nines(17);
    summary << nines(8) << nines(6) << nines(4) << "1" << nines(15) << nines(8) << "1"
            << "b" << nines(13) << nines(15);
    // The summary file holds this single line.
    write(month + QStringLiteral("/WK140301.TXT"), {summary.join(',')});
    return salaryFile;
}

// The screen the program is made for, and the frame a window manager adds
// around a window (title bar and borders) where the platform shows none.
const QSize kScreen(1024, 768);
// Added to every window size before it is compared with kScreen. A 1016 x 734 window, for example,
// grows to exactly 1024 x 768 and still fits.
const QMargins kTypicalFrame(4, 30, 4, 4);

QString sizeText(const QSize &size)
{
    // Example: QSize(1024, 768) gives "1024x768". The unfit and take messages use this form.
    return QString::number(size.width()) + 'x' + QString::number(size.height());
}

// What the user cannot see whole on a 1024 x 768 screen: the window with its
// frame, and each caption cut where it stands.
QStringList unfit(QWidget *w)
{
    // Layouts asked for by the last changes are done before anything is measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Each entry is one human-readable line. An empty list means the window passes
    // fitsTheScreen().
    QStringList problems;
    // A maximized window is fitted to the screen, frame and all, by the window manager.
    if (!(w->windowState() & Qt::WindowMaximized)) {
        // Uses the larger of the current size and the least size in each direction, plus the
        // frame. For instance, 900 x 700 with a least size of 1030 x 600 becomes 1030 x 700, then
        // 1038 x 734, which is too wide.
        const QSize framed = w->size().expandedTo(w->minimumSizeHint()).grownBy(kTypicalFrame);
        // A frame exactly 1024 or 768 wide or high still fits; only larger sizes are reported.
        if (framed.width() > kScreen.width() || framed.height() > kScreen.height())
            problems << QStringLiteral("window with frame ") + sizeText(framed) +
                            QStringLiteral(" (window ") + sizeText(w->size()) +
                            QStringLiteral(", least ") + sizeText(w->minimumSizeHint()) + ')';
    }

    // Hidden, empty and rich-text labels are skipped. Rich text is laid out differently from what
    // the font metrics below measure.
    for (QLabel *l : w->findChildren<QLabel *>()) {
        if (!l->isVisibleTo(w) || l->text().isEmpty() || l->textFormat() == Qt::RichText)
            continue;
        // contentsRect leaves out the label's frame and margins, so room is the area the text
        // itself can use.
        const QRect room = l->contentsRect();
        // For a word-wrapped label, TextWordWrap lets boundingRect break lines within the room's
        // width. Without it the text is measured as one line.
        const int flags = Qt::AlignRight | (l->wordWrap() ? Qt::TextWordWrap : 0);
        // The height of 100000 keeps the measurement from being clipped. A too-wide result means
        // an unbreakable word or an unwrapped line; a too-tall one means the wrapped lines outgrow
        // the label.
        const QRect need =
            l->fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000), flags, l->text());
        if (need.width() > room.width() || need.height() > room.height())
            problems << l->objectName() + " \"" + l->text() + "\" " + sizeText(room.size()) +
                            " < " + sizeText(need.size());
    }
    // Buttons owned by a tab bar, such as its scroll arrows, are skipped. The tabs themselves are
    // checked in the tab loop below.
    for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
        if (!b->isVisibleTo(w) || b->text().isEmpty() || !b->parentWidget() ||
            qobject_cast<QTabBar *>(b->parentWidget()))
            continue;
        QString text = b->text();
        // '&' marks a mnemonic and is not drawn, so it is removed before measuring. " &ذخيره" is
        // measured without it.
        text.remove(QLatin1Char('&'));
        // A push button shows its caption on one line, or wrapped when it says so
        // by a least size narrower than that line; a check box or option needs its
        // mark beside the caption.
        const int line = b->fontMetrics().horizontalAdvance(text);
        const QSize least = b->minimumSizeHint();
        QSize need(line, 0);
        // Check boxes and option buttons use their size hint's width, which includes the mark
        // beside the caption.
        if (!qobject_cast<QPushButton *>(b))
            need = QSize(b->sizeHint().width(), 0);
        else if (least.width() < line)
            need = least;
        // need.height() stays 0 except for a wrapping push button, so height is checked only in
        // that case.
        if (need.width() > b->width() || need.height() > b->height())
            problems << b->objectName() + " \"" + text + "\" " + sizeText(b->size()) + " < " +
                            sizeText(need);
    }
    // A frame title is compared only by width, against the whole frame.
    for (QGroupBox *g : w->findChildren<QGroupBox *>())
        if (g->isVisibleTo(w) && g->fontMetrics().horizontalAdvance(g->title()) > g->width())
            problems << g->objectName() + " \"" + g->title() + '"';
    // Each tab of a visible tab bar must lie within the bar and be at least as wide as its text.
    for (QTabBar *bar : w->findChildren<QTabBar *>()) {
        if (!bar->isVisibleTo(w))
            continue;
        for (int i = 0; i < bar->count(); ++i) {
            const QRect tab = bar->tabRect(i);
            // A tab outside the bar's rect is one the bar would scroll to; a narrower tab cuts its
            // text.
            if (!bar->rect().contains(tab) ||
                tab.width() < bar->fontMetrics().horizontalAdvance(bar->tabText(i)))
                problems << QStringLiteral("tab \"") + bar->tabText(i) + '"';
        }
    }
    // Any of these problems also fails fitsTheScreen() for the state take() stored them under.
    return problems;
}

// The window a state belongs to: the name before its stage in brackets (the
// coding editor keeps its list, "frmCoding[8]").
QString windowOf(const QString &state)
{
    // For coding states the search starts past the first ']'. "frmCoding[8][data]" gives list 12
    // and stage 12, hence "frmCoding[8]". For others list is 0: "frmKarfarma[natural]" gives stage
    // 11, hence "frmKarfarma".
    const int list = state.startsWith(QLatin1String("frmCoding[")) ? state.indexOf(']') + 1 : 0;
    const int stage = state.indexOf('[', list);
    // A key without a stage, such as "frmCoding[8]" or "frmMain", is its own window.
    return stage < 0 ? state : state.left(stage);
}

// Where a window manager puts a window as it opens: its frame within the screen.
QRect placedOnScreen(const QRect &framed)
{
    // Keeps the frame's size and moves its origin into the screen.
    QRect r = framed;
    // Example: a 300-wide frame at x = 900 moves to x = 724. A frame wider than the screen clamps
    // to 0, so its left edge at least stays visible.
    r.moveLeft(qBound(0, r.left(), std::max(0, kScreen.width() - r.width())));
    r.moveTop(qBound(0, r.top(), std::max(0, kScreen.height() - r.height())));
    return r;
}

// Feeds the first character of typed through the program's key filter for the box's Tag property,
// then through its validator. typed is replaced with whatever character the filter maps the key
// to. typed must not be empty.
bool accepts(QLineEdit *box, QString &typed)
{
    const QString tag = box->property("Tag").toString();
    const int filtered = core::FilterKeyByTag(tag, typed.at(0).unicode());
    // A filter result of 0 means the key is swallowed, so the box does not take that character.
    if (filtered == 0)
        return false;
    typed = QString(QChar(filtered));
    int pos = 1;
    // Intermediate and Acceptable both count as accepted. A box without a validator takes whatever
    // the filter lets through.
    return !box->validator() || box->validator()->validate(typed, pos) != QValidator::Invalid;
}

// The widest text a box takes, as the box shows it: as many of the widest
// character it takes as its length allows (a password as its mask, an amount
// as many digits as it takes, with its separators). Empty for free Persian
// text, which a line box scrolls, and for a box of no set length.
QString widestAccepted(QLineEdit *box)
{
    // U+0628, a letter of the Arabic block. A box that takes it is a free-text box, for which no
    // widest text is defined.
    QString persian(QChar(0x0628));
    if (accepts(box, persian))
        return QString();
    // 32767 is QLineEdit's default maxLength, meaning the length is not set.
    int length = box->maxLength();
    // An amount box takes a number of digits, whatever its separators.
    if (const int digits = box->property("MaxDigits").toInt(); digits > 0)
        length = digits + (digits - 1) / 3;
    else if (length >= 32767) {
        // With no set length, the validator is probed with growing runs of "0", up to 64
        // characters.
        length = 0;
        // If the validator first rejects at n characters, the length is n - 1. For example, an
        // 8-digit validator rejects "000000000", giving 8. Without a validator, or if no run up to
        // 64 is rejected, the length stays 0.
        for (int n = 1; box->validator() && n <= 64 && !length; ++n) {
            QString probe(n, QLatin1Char('0'));
            int pos = n;
            if (box->validator()->validate(probe, pos) == QValidator::Invalid)
                length = n - 1;
        }
    }
    // A length of zero or less gives an empty text, which boxFits() ignores.
    if (length <= 0)
        return QString();
    // The box's own font decides which accepted character is widest.
    const QFontMetricsF fm(box->font());
    QString widest;
    // Only ASCII digits and letters are tried. A digits-only box therefore ends up with the font's
    // widest digit.
    const QString candidates =
        QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    for (QChar c : candidates) {
        QString typed(c);
        // On equal widths the earlier candidate is kept, since only a strictly wider one replaces
        // it.
        if (accepts(box, typed) &&
            (widest.isEmpty() || fm.horizontalAdvance(typed) > fm.horizontalAdvance(widest)))
            widest = typed;
    }
    // A box that takes none of the candidates gets no widest text.
    if (widest.isEmpty())
        return QString();
    if (box->property("Format").toString() == QLatin1String("#,##0")) {
        // An amount: its separators count in its length, three digits apart.
        QString amount;
        // Builds the amount from the right, putting a comma before every third digit. For length
        // 7: "9", "99", "999", ",999", "9,999", "99,999", "999,999", which is 7 characters.
        for (int digits = 0; amount.size() < length; ++digits) {
            if (digits > 0 && digits % 3 == 0)
                amount.prepend(u',');
            amount.prepend(widest);
        }
        // Example for length 4: the loop ends at "9,999" (5 characters). Dropping the first
        // character gives ",999", and dropping the leading comma gives "999".
        if (amount.size() > length)
            amount.remove(0, 1);
        if (amount.startsWith(u','))
            amount.remove(0, 1);
        return amount;
    }
    // A password box shows the style's mask character, so that character is measured instead of
    // the typed one.
    if (box->echoMode() == QLineEdit::Password || box->echoMode() == QLineEdit::PasswordEchoOnEdit)
        widest =
            QChar(box->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, box));
    // Example: a box with maxLength 10 that takes digits gets ten copies of its widest digit.
    return widest.repeated(length);
}

// The widest of some texts in a font.
QString widestOf(const QStringList &texts, const QFont &font)
{
    // Starts from the empty string and keeps the first of equally wide texts. An empty list gives
    // "", which boxFits() ignores.
    const QFontMetricsF fm(font);
    QString widest;
    for (const QString &t : texts)
        if (fm.horizontalAdvance(t) > fm.horizontalAdvance(widest))
            widest = t;
    return widest;
}

// A box or drop-down against the widest text it must show whole.
struct BoxFit
{
    // The state in which this fit was measured, reported when the box fails.
    QString state;
    QString text;
    // Pixels the text needs, rounded, in the control's font.
    int need = 0;
    // Pixels the control leaves its text. The fit passes when need <= room.
    int room = 0;
};

// Each box of a window that shows a value of a known widest form: digits, codes
// and account names at their length, the coding editor's description at the
// widest description of its list, a drop-down at its widest item.
QMap<QString, BoxFit> boxFits(QDialog *w, const QString &state)
{
    // Keyed by object name. take() prefixes the window's name and keeps each box's worst state.
    QMap<QString, BoxFit> fits;
    // Unnamed controls cannot be keyed, and controls without a widest text have nothing to check.
    auto add = [&](QWidget *c, const QString &text, int room) {
        if (text.isEmpty() || c->objectName().isEmpty())
            return;
        const int need = qRound(QFontMetricsF(c->font()).horizontalAdvance(text));
        fits.insert(c->objectName(), {state, text, need, room});
    };
    for (QLineEdit *box : w->findChildren<QLineEdit *>()) {
        // The line edit inside a drop-down is left out; drop-downs are checked by their items
        // below.
        if (!box->isVisibleTo(w) || qobject_cast<QComboBox *>(box->parentWidget()))
            continue;
        QString text = widestAccepted(box);
        // The coding editor's description box takes free text, so it is checked against the widest
        // description in column 1 of its own list grid.
        if (box->objectName() == QLatin1String("txtSDesc") &&
            w->objectName() == QLatin1String("frmCoding")) {
            QStringList descriptions;
            if (auto *grid = w->findChild<QTableView *>(QStringLiteral("dbgCoding")))
                for (int r = 0; r < grid->model()->rowCount(); ++r)
                    descriptions << grid->model()->index(r, 1).data().toString();
            text = widestOf(descriptions, box->font());
        }
        // The room comes from the lineTextRoom helper.
        add(box, text, lineTextRoom(box));
    }
    for (QComboBox *combo : w->findChildren<QComboBox *>()) {
        // Editable drop-downs are skipped, as are hidden ones.
        if (!combo->isVisibleTo(w) || combo->isEditable())
            continue;
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        // The widest item, not the current one, is checked against the room comboTextRoom reports.
        add(combo, widestOf(items, combo->font()), comboTextRoom(combo));
    }
    return fits;
}

// A number, a code or a date as a grid shows it: digits with their thousands
// separators, date slashes, a sign and blanks.
bool isNumberText(const QString &text)
{
    // Matches optional blanks, an optional minus sign, a digit, then digits, commas or slashes,
    // and trailing blanks. "1,234", "1403/01/15" and "-5" match; "12a", ", 5" and "" do not.
    static const QRegularExpression number(QStringLiteral("^ *-?[0-9][0-9,/]* *$"));
    return number.match(text).hasMatch();
}

// A grid cell against the widest value of its column's shape.
struct CellFit
{
    QString state;
    // The column title without surrounding blanks, used in the failure message.
    QString caption;
    QString text;
    // Pixels the drawn value needs, from drawnWidth().
    int need = 0;
    // Column width less the grid line and the text margins on both sides.
    int room = 0;
};

// The room a text takes as drawn in a font: its advance, and past it the ink
// of a glyph that reaches beyond (a grid wraps a text whose last glyph's ink
// does not fit, and cuts it with "…").
int drawnWidth(const QFontMetricsF &fm, const QString &text)
{
    // The ink rectangle can start left of the text origin, or end right of its advance.
    const QRectF ink = fm.boundingRect(text);
    const qreal left = ink.isEmpty() ? 0 : std::min<qreal>(0, ink.left());
    const qreal right = ink.isEmpty() ? 0 : ink.right();
    // Example: an advance of 50, with ink from -1 to 51, gives ceil(51 - (-1)) = 52. With empty
    // ink the width is just the advance.
    return qCeil(std::max(fm.horizontalAdvance(text), right) - left);
}

// The values of a shape (a cell's text, each digit standing for any digit):
// for each digit d, every digit made d, and every digit made the font's widest
// but the last, made d.
QStringList valuesOfShape(const QString &shape, const QFontMetricsF &fm)
{
    // Starts at '9' and changes only for a strictly wider digit.
    QChar widest = u'9';
    for (char16_t d = u'0'; d <= u'9'; ++d)
        if (fm.horizontalAdvance(QChar(d)) > fm.horizontalAdvance(widest))
            widest = QChar(d);
    // Index of the last digit in the shape, or -1 if it has none.
    qsizetype last = -1;
    for (qsizetype i = 0; i < shape.size(); ++i)
        if (shape.at(i).isDigit())
            last = i;
    QStringList values;
    // Twenty values in all: two for each digit d. Non-digit characters (commas, slashes, blanks,
    // the sign) stay where they are. With '9' widest and d = 1, "1,234" gives "1,111" and "9,991".
    for (char16_t d = u'0'; d <= u'9'; ++d) {
        QString every = shape, ending = shape;
        for (qsizetype i = 0; i < shape.size(); ++i)
            if (shape.at(i).isDigit()) {
                every[i] = QChar(d);
                // The second value tests the widest digits followed by each possible last digit,
                // whose ink may reach past the advance.
                ending[i] = i == last ? QChar(d) : widest;
            }
        values << every << ending;
    }
    return values;
}

// Each cell of each grid of a window that shows a number, a code or a date:
// the text it shows, with every digit in every place, drawn (its ink too)
// against the room a cell leaves its text (its column less the grid line and
// the style's text margin on both sides, where QStyledItemDelegate cuts a text
// with "…").
QMap<QString, CellFit> cellFits(QDialog *w, const QString &state)
{
    // Keyed "grid#column". For each column only the value with the largest shortfall is kept.
    QMap<QString, CellFit> fits;
    for (QTableView *grid : w->findChildren<QTableView *>()) {
        QAbstractItemModel *model = grid->model();
        // A grid without a model or a name has no cells to measure, or no key to file them under.
        if (!model || grid->objectName().isEmpty())
            continue;
        // With a focus-frame margin of 2, for example, each side loses 3 px, so a 100 px column
        // with grid lines leaves 100 - 1 - 6 = 93 px.
        const int margin =
            grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
        for (int column = 0; column < model->columnCount(); ++column) {
            // A hidden column is not shown, so it has no room to check.
            if (grid->isColumnHidden(column))
                continue;
            const QString key = grid->objectName() + '#' + QString::number(column);
            // Only the first 200 rows of each column are read.
            for (int row = 0; row < std::min(model->rowCount(), 200); ++row) {
                const QModelIndex index = model->index(row, column);
                const QString text = index.data().toString();
                // Names, descriptions and other non-numeric texts are skipped.
                if (!isNumberText(text))
                    continue;
                QFont font = grid->font();
                const QVariant cellFont = index.data(Qt::FontRole);
                // A font the model sets on a cell is resolved against the grid's font. Attributes
                // the cell leaves unset come from the grid.
                if (cellFont.canConvert<QFont>())
                    font = cellFont.value<QFont>().resolve(font);
                const QFontMetricsF fm(font);
                for (const QString &value : valuesOfShape(text, fm)) {
                    const CellFit fit{
                        state, model->headerData(column, Qt::Horizontal).toString().trimmed(),
                        value, drawnWidth(fm, value),
                        grid->columnWidth(column) - (grid->showGrid() ? 1 : 0) - 2 * margin};
                    // A value replaces the stored one only if need - room is larger. A 95 px need
                    // in 93 px (+2) beats one of 90 px (-3).
                    if (!fits.contains(key) ||
                        fit.need - fit.room > fits[key].need - fits[key].room)
                        fits.insert(key, fit);
                }
            }
        }
    }
    return fits;
}

} // namespace

// initTestCase() runs the whole program once. drive() walks every window it opens and records
// texts, fit problems, fonts, boxes and grid cells in the maps below. The later test functions
// only check those maps.
class tst_allwindows : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    // Test seams. The reader stage uses chooseFile to pass it the written salary file.
    std::unique_ptr<Seams> m_seams;
    // Keyed by state, e.g. "frmKarfarma[natural]". A second take of the same state replaces the
    // first.
    QMap<QString, Snapshot> m_seen;     // window (and state) -> its texts
    // An empty list for a state means it fits. fitsTheScreen() makes one test row per key.
    QMap<QString, QStringList> m_unfit; // window (and state) -> what does not fit
    // Set only at a window's first opening. Later openings and First stages must match it.
    QMap<QString, QSize> m_firstSize;   // window -> its size as it first opened
    // Reset at each opening of the window, so later stages are checked against the latest opening.
    QMap<QString, QRect> m_placed;      // window -> its frame where it opened, this time
    // Together with m_placed, this turns later window movement into a screen position.
    QMap<QString, QPoint> m_openedAt;   // window -> its position as it opened, this time
    QMap<QString, BoxFit> m_boxes;      // "window box" -> its tightest state
    // Only the last control seen in each font is kept, and it is named in the failure message.
    QMap<QString, QString> m_fonts;     // "family size weight" -> a control drawn in it
    QMap<QString, CellFit> m_cells;     // "window grid#column" -> its tightest cell

    // Decides which checks take() runs. Opening records position and size; Later checks only the
    // screen; First checks both the screen and the first size.
    enum class Stage {
        Opening, // as the window opens
        Later,   // a stage reached from there
        First,   // back at the stage it opened on
    };

    // The window's texts, what it cannot show whole, and where it stands: every
    // stage keeps the window, with its frame, on the screen from where it opened,
    // and the window has its first size again where it opens or comes back.
    void take(QDialog *w, const QString &state, Stage stage = Stage::Later)
    {
        // Lets pending layout requests run, so sizes reflect the step just taken.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QString window = windowOf(state);
        m_seen.insert(state, snapshot(w));
        QStringList problems = unfit(w);
        // A maximized window is left to the window manager, so the position and size checks do not
        // apply to it.
        const bool maximized = w->windowState() & Qt::WindowMaximized;
        if (stage == Stage::Opening) {
            m_openedAt.insert(window, w->pos());
            // QRect + QMargins grows the rectangle by 4 px left, right and bottom and 30 px up,
            // before placing it within the screen.
            m_placed.insert(window, placedOnScreen(QRect(w->pos(), w->size()) + kTypicalFrame));
            // Only the very first opening sets the first size. An "[again]" opening is compared
            // against it.
            if (!m_firstSize.contains(window))
                m_firstSize.insert(window, w->size());
        }
        // Moves the placed frame by however far the window has moved since opening. For example, a
        // frame placed at (112, 34), 808 x 734 high, ends at y = 768; if the window grows by 20
        // px, the bottom is 788, which is off the screen.
        if (!maximized && stage != Stage::Opening && m_placed.contains(window)) {
            const QRect shown(m_placed[window].topLeft() + (w->pos() - m_openedAt[window]),
                              w->size().grownBy(kTypicalFrame));
            if (!QRect(QPoint(0, 0), kScreen).contains(shown))
                problems << QStringLiteral("window with frame at %1,%2 to %3,%4, off the screen")
                                .arg(shown.left())
                                .arg(shown.top())
                                .arg(shown.right() + 1)
                                .arg(shown.bottom() + 1);
        }
        // At Opening and First stages the size must equal the first size. At the first opening
        // itself this compares the size with itself.
        if (!maximized && stage != Stage::Later && m_firstSize.value(window) != w->size())
            problems << QStringLiteral("window ") + sizeText(w->size()) +
                            QStringLiteral(" at its first stage, first opened at ") +
                            sizeText(m_firstSize.value(window));
        m_unfit.insert(state, problems);
        // Fonts come from the window and every visible descendant.
        QList<QWidget *> drawn{w};
        drawn << w->findChildren<QWidget *>();
        for (QWidget *c : std::as_const(drawn))
            if (c->isVisible())
                m_fonts.insert(fontKey(c->font()), state + '/' + c->objectName());
        // Merged per window under "window box". The state with the largest need - room is kept
        // across all stages.
        const QMap<QString, BoxFit> fits = boxFits(w, state);
        for (auto f = fits.cbegin(); f != fits.cend(); ++f) {
            const QString key = window + ' ' + f.key();
            if (!m_boxes.contains(key) || f->need - f->room > m_boxes[key].need - m_boxes[key].room)
                m_boxes.insert(key, *f);
        }
        // Grid cells are measured at every stage, just as boxes are.
        takeCells(w, state);
    }

    // The tightest cell of each grid column that shows a number, a code or a date.
    void takeCells(QDialog *w, const QString &state, QString window = QString())
    {
        // The repair dialog passes its state as the window, so that lists 15 and 8 keep separate
        // keys instead of sharing "frmUpgradeZELtbKarkonan".
        if (window.isEmpty())
            window = windowOf(state);
        const QMap<QString, CellFit> cells = cellFits(w, state);
        for (auto f = cells.cbegin(); f != cells.cend(); ++f) {
            const QString key = window + ' ' + f.key();
            // As with boxes, the worst cell across states is the one kept.
            if (!m_cells.contains(key) || f->need - f->room > m_cells[key].need - m_cells[key].room)
                m_cells.insert(key, *f);
        }
    }

    // A key such as "<family> 8pt weight 400". everyFontIsListed() builds the same keys from
    // core::windowFonts().
    static QString fontKey(const QFont &f)
    {
        return QStringLiteral("%1 %2pt weight %3")
            .arg(f.family())
            .arg(f.pointSizeF())
            .arg(f.weight());
    }

    // A grid's search bar, opened from the first column's title as the user
    // opens it in search mode, then closed.
    void searchStage(QDialog *w, const QString &window)
    {
        // A search bar needs both the search option and its cancel button.
        auto *option = w->findChild<QRadioButton *>(QStringLiteral("OptSearch"));
        auto *cancel = w->findChild<QPushButton *>(QStringLiteral("cmdCancel_Search"));
        // The loop keeps the last visible, enabled grid that has columns.
        QTableView *grid = nullptr;
        for (QTableView *g : w->findChildren<QTableView *>())
            if (g->isVisibleTo(w) && g->isEnabled() && g->model() && g->model()->columnCount())
                grid = g;
        // Windows without a usable search bar get no "[search]" state.
        if (!option || !cancel || !grid || !option->isVisibleTo(w) || !option->isEnabled())
            return;
        // The bar's label takes the searched column's title and keeps it while
        // hidden; the window's next opening is read with its own caption.
        auto *label = w->findChild<QLabel *>(QStringLiteral("lblSearch"));
        // The label is put back after the search stage. A later snapshot, such as the "[again]"
        // one, then reads the label's own caption, not a column title.
        const QString caption = label ? label->text() : QString();
        option->click();
        QHeaderView *header = grid->horizontalHeader();
        // Takes the first column that is not hidden, but stops at the last column even if that one
        // is hidden.
        int column = 0;
        while (column < header->count() - 1 && grid->isColumnHidden(column))
            ++column;
        // Clicks the middle of that column's title in header viewport coordinates.
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                   header->height() / 2));
        // A hidden cancel button means the bar did not open, so there is no state to record.
        if (!cancel->isVisible()) {
            if (label)
                label->setText(caption);
            return;
        }
        // The open bar is recorded as a Later stage, so it must keep the window on the screen.
        take(w, window + QStringLiteral("[search]"));
        cancel->click();
        if (label)
            label->setText(caption);
    }

    // The grids of the invalid code repair dialog, over an employee and a
    // summary list of the widest values whose codes are beyond their lists.
    void takeRepairGrids()
    {
        // A separate connection to the program's database, used to set up the repair case and then
        // undo it.
        platform::Connection c(core::gConnStr);
        // Gives the widest employee employment type '99'.
        c.exec("UPDATE ZELtbKarkonan SET EstekhdamType = '99' WHERE MelliCode = ?",
               {kWidestEmployee});
        // Gives the year-9999 summary row bank name 9999.
        c.exec("UPDATE ZELtbKholList SET BankName = ? WHERE TaxYear = ?", {nines(4), nines(4)});
        // Adds a list-8 coding entry with code 9999.
        c.exec("INSERT INTO ZELtbCoding (MCode, SCode, SDesc) VALUES ('8', ?, 'w')", {nines(4)});
        {
            // The inner block destroys the dialog and its run before the changes below are undone.
            maintenance::UpgradeRun run{c};
            maintenance::frmUpgradeZELtbKarkonan w(run);
            // lists[i] names the state of row i of lstJobs. This relies on setItems keeping the
            // order given.
            const int lists[] = {15, 8};
            w.setItems({maintenance::frmUpgradeZELtbKarkonan::itemText(lists[0]),
                        maintenance::frmUpgradeZELtbKarkonan::itemText(lists[1])});
            w.show();
            // Exposure is only warned about; the cells are still measured.
            if (!QTest::qWaitForWindowExposed(&w))
                qWarning("the repair dialog was not shown");
            auto *jobs = child<QListWidget>(&w, "lstJobs");
            for (int i = 0; i < jobs->count(); ++i) {
                // Each job is selected and checked before its grid is read. States are
                // "frmUpgradeZELtbKarkonan[15]" and "[8]".
                jobs->setCurrentRow(i);
                jobs->item(i)->setCheckState(Qt::Checked);
                const QString state = QStringLiteral("frmUpgradeZELtbKarkonan[%1]").arg(lists[i]);
                takeCells(&w, state, state);
            }
            w.hide();
        }
        // Sets the two codes to NULL and removes the list-8 entry again.
        c.exec("UPDATE ZELtbKarkonan SET EstekhdamType = NULL WHERE MelliCode = ?",
               {kWidestEmployee});
        c.exec("UPDATE ZELtbKholList SET BankName = NULL WHERE TaxYear = ?", {nines(4)});
        c.exec("DELETE FROM ZELtbCoding WHERE MCode = '8' AND SCode = ?", {nines(4)});
    }

    // Every modal window of the run: shown, read, driven to the windows it opens.
    int drive(QDialog *w)
    {
        // Called through the modal hook for each dialog the program shows modally. A click inside
        // here that opens a window returns only after drive() has finished with that window, so
        // the run walks the windows depth first.
        const QString name = w->objectName();
        // The preview's texts are Qt's own, so only its fit is recorded, and only if it was
        // exposed.
        if (name == QLatin1String("ReportPreview")) { // Qt's own texts: only its size
            w->show();
            if (QTest::qWaitForWindowExposed(w))
                m_unfit.insert(name, unfit(w));
            w->hide();
            // The value returned is the dialog's result. Every window here ends rejected.
            return QDialog::Rejected;
        }
        w->show();
        // A window that does not become active or settle only gets a warning; it is still read.
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w))
            qWarning("%s was not shown", qPrintable(name));
        if (!waitUntilIdle())
            qWarning("%s never settled", qPrintable(name));
        const QString window =
            name == QLatin1String("frmCoding") ? name + '[' + core::gCodingMCode + ']' : name;
        // Only the first opening is driven. Later openings record "[again]" as an Opening stage,
        // so their size must equal the first size.
        if (m_firstSize.contains(window)) {
            // Opened again: its first size, and nothing more to drive.
            take(w, window + QStringLiteral("[again]"), Stage::Opening);
            w->done(QDialog::Rejected);
            return QDialog::Rejected;
        }
        // The search bar is tried on every first opening, before the window's own steps.
        take(w, window, Stage::Opening);
        searchStage(w, window);

        // Types the account that initTestCase() created, then Return in each box.
        if (name == QLatin1String("frmEnterance_Door")) {
            auto *user = child<QLineEdit>(w, "txtUserNamee");
            auto *password = child<QLineEdit>(w, "txtPasswordd");
            user->setFocus();
            QTest::keyClicks(user, "CAPTIONS");
            QTest::keyClick(user, Qt::Key_Return);
            QTest::keyClicks(password, "PW1");
            // qWaitFor keeps processing events until frmMain has been recorded, or until its
            // default 5-second timeout. The main window is shown and driven through this same
            // function during the wait.
            QTest::keyClick(password, Qt::Key_Return);
            // The login opens the main window once the focus has moved on.
            QTest::qWaitFor([this] { return m_seen.contains(QStringLiteral("frmMain")); });
        } else if (name == QLatin1String("frmMain")) {
            // Each click returns only after the opened window has been driven and closed.
            for (const char *button : {"cmdKarfarma", "cmdKarkonan", "cmdSrcMoadi", "cmdUsres",
                                       "cmdCodin_Semat", "cmdKholList", "cmdCreatTextFiles"})
                child<QPushButton>(w, button)->click();
            // These menu items are opened only if they exist.
            for (const char *item : {"mnusubMakeShobe", "mnuAbout"})
                if (QAction *a = w->findChild<QAction *>(QLatin1String(item)))
                    a->trigger();
            // The one-off corrections and the version history, from their menu items.
            for (const char *item : {"mnusubUpgrades", "mnusubVersionsFacilities"})
                w->findChild<QAction *>(QLatin1String(item))->trigger();
            // The month transfer, from its menu item.
            if (QAction *a = w->findChild<QAction *>(QStringLiteral("mnusubfrmTransferData")))
                a->trigger();
            // The structure upgrade, as its hidden menu item opens it.
            core::showWindow(QStringLiteral("frmUpgradeDatabaseStructureAndUpdateUserRecords"));
        } else if (name == QLatin1String("frmKarfarma")) {
            // Payer kinds "1" and "2" give the "[natural]" and "[legal]" states, whose
            // LabelTIN_CodeMelli texts differ in the table.
            choose(w, "dcbMMoadiType", "1");
            take(w, name + "[natural]");
            choose(w, "dcbMMoadiType", "2");
            take(w, name + "[legal]");
            child<QPushButton>(w, "cmdHelp")->click();
            take(w, name + "[help]");
            child<QPushButton>(w, "cmdExitHelp")->click();
            // After the help panel closes, the window must be back at its first size.
            take(w, name + "[help closed]", Stage::First);
        } else if (name == QLatin1String("frmKarkonan")) {
            // The two nationality options and insurance kinds 2 and 1 switch the lblMelliCode and
            // LabelBimeNO texts the table checks.
            child<QRadioButton>(w, "optKhareji")->click();
            take(w, name + "[khareji]");
            child<QRadioButton>(w, "optIrani")->click();
            take(w, name + "[irani]");
            choose(w, "dcbBimehType", "2");
            take(w, name + "[bimeh2]");
            choose(w, "dcbBimehType", "1");
            take(w, name + "[bimeh1]");
            // A new employee's data stage (a national code with its check
            // digit), and back to the key.
            child<QLineEdit>(w, "txtMelliCode")->setText(QStringLiteral("0000000108"));
            child<QPushButton>(w, "cmdKeyOk")->click();
            take(w, name + "[data]");
            child<QPushButton>(w, "cmdDataReturn")->click();
            take(w, name + "[key]", Stage::First);
        } else if (name == QLatin1String("frmCodingCalls")) {
            // The coding lists opened here, keyed by core::gCodingMCode, give the frmCoding states
            // the table lists besides frmCoding[8].
            for (const char *button : {"cmdSemat", "cmdKeshvar", "cmdMoafiat"})
                child<QPushButton>(w, button)->click();
        } else if (name == QLatin1String("frmCoding")) {
            // An entry's data stage, and back to the key.
            child<QLineEdit>(w, "txtSCode")->setText(QStringLiteral("1"));
            child<QPushButton>(w, "cmdKeyOk")->click();
            take(w, window + "[data]");
            child<QPushButton>(w, "cmdDataReturn")->click();
            take(w, window + "[key]", Stage::First);
        } else if (name == QLatin1String("frmUser_Defination")) {
            // An account's data stage, its password change, and back.
            child<QLineEdit>(w, "txtUserNamee")->setText(QStringLiteral("CAPTIONS"));
            child<QLineEdit>(w, "txtPasswordd")->setText(QStringLiteral("PW1"));
            child<QPushButton>(w, "cmdKeyOk")->click();
            take(w, name + "[data]");
            child<QPushButton>(w, "cmdChangePassword")->click();
            take(w, name + "[password]");
            child<QPushButton>(w, "cmdCancelPassword")->click();
            take(w, name + "[password cancelled]");
            child<QPushButton>(w, "cmdDataReturn")->click();
            take(w, name + "[key]", Stage::First);
        } else if (name == QLatin1String("frmKholList")) {
            // The month's data stage, paid by cheque, its bank picker, and back.
            child<QLineEdit>(w, "txtTaxYear")->setText(kSalaryYear);
            choose(w, "dcbTaxMonth", kSalaryMonth);
            child<QPushButton>(w, "cmdKeyOk")->click();
            take(w, name + "[data]");
            choose(w, "dcbNahveyePardakht", QStringLiteral("2"));
            take(w, name + "[cheque]");
            child<QPushButton>(w, "cmdSearchBankName")->click();
            child<QPushButton>(w, "cmdDataReturn")->click();
            take(w, name + "[key]", Stage::First);
        } else if (name == QLatin1String("frmReadTextFiles")) {
            // Every tab is recorded. fitsTheScreen_data() requires "[tab 4]", so SSTab1 must have
            // at least five tabs.
            auto *tabs = child<QTabWidget>(w, "SSTab1");
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                take(w, name + QStringLiteral("[tab %1]").arg(i));
            }
            tabs->setCurrentIndex(0);
            take(w, name + "[tab 0 again]", Stage::First);
            // A salary list file and a summary list file of the widest values,
            // read into the grids.
            m_seams->chooseFile(writeWidestFiles(m_env->folder(), kWidestPayer));
            child<QPushButton>(w, "cmdShowHogogTextFilePath")->click();
            child<QPushButton>(w, "cmdHogogShow")->click();
            child<QPushButton>(w, "cmdKholShow")->click();
            takeCells(w, name + "[read]");
        }
        // The file reader, from the main window's button.
        if (name == QLatin1String("frmMain"))
            child<QPushButton>(w, "cmdReadTextFiles")->click();
        // The salary window: from the main window's button, then through the
        // month step to each employee's amount stage.
        if (name == QLatin1String("frmMain")) {
            child<QPushButton>(w, "cmdHogog")->click();
        } else if (name == QLatin1String("frmHogog1")) {
            child<QLineEdit>(w, "txtTaxYear")->setText(kSalaryYear);
            choose(w, "dcbTaxMonth", kSalaryMonth);
            child<QPushButton>(w, "cmdKeyOk")->click();
            for (const SalaryEmployee &e : kSalaryEmployees) {
                choose(w, "dcbMelliCode", QString::fromLatin1(e.melliCode));
                child<QPushButton>(w, "cmdKeyOk1")->click();
                take(w, name + '[' + QLatin1String(e.kind) + ']');
                child<QPushButton>(w, "cmdDataReturn")->click();
            }
            // The salary list report in its preview.
            child<QPushButton>(w, "cmdPrintHogh")->click();
        }
        // Every window the main window opens, opened a second time.
        if (name == QLatin1String("frmMain")) {
            // The second round: each window is already in m_firstSize, so drive() records
            // "[again]" and closes it.
            for (const char *button :
                 {"cmdKarfarma", "cmdKarkonan", "cmdSrcMoadi", "cmdUsres", "cmdCodin_Semat",
                  "cmdKholList", "cmdCreatTextFiles", "cmdReadTextFiles", "cmdHogog"})
                child<QPushButton>(w, button)->click();
            for (const char *item : {"mnusubMakeShobe", "mnuAbout", "mnusubUpgrades",
                                     "mnusubVersionsFacilities", "mnusubfrmTransferData"})
                if (QAction *a = w->findChild<QAction *>(QLatin1String(item)))
                    a->trigger();
            core::showWindow(QStringLiteral("frmUpgradeDatabaseStructureAndUpdateUserRecords"));
        }
        // Closed as the user closes it.
        w->done(QDialog::Rejected);
        return QDialog::Rejected;
    }

private slots:
    void initTestCase()
    {
        // The test environment provides the database and the folder used for the written files.
        m_env = std::make_unique<TestEnv>();
        m_seams = std::make_unique<Seams>();
        {
            // The connection lives only in this block, so it is closed before the program runs.
            platform::Connection c(core::gConnStr);
            // The login account: user CAPTIONS, password PW1, final column '1'.
            c.exec("INSERT INTO User_Defination VALUES (?, ?, ?, ?, '1')",
                   {QStringLiteral("CAPTIONS"), platform::hashPassword(QStringLiteral("PW1")),
                    QStringLiteral("مدير"), QStringLiteral("سيستم")});
            // A legal person, so the payer window opens on its data stage.
            addPayerRow(c, kWidestPayer, nines(5), QVariant(), QStringLiteral("شرکت نمونه"),
                        QStringLiteral("دفتر مرکزي"));
            // No WHERE clause: every payer row, i.e. the single one just added.
            c.exec("UPDATE ZELtbKarfarma SET MMoadiType = '2', SMoadiType = '6'");
            addSalaryRows(c, kWidestPayer);
            addWidestRows(c, kWidestPayer);
        }
        // Installed before the program starts, so the login window too goes through drive().
        platform::setModalHook([this](QDialog *d) { return drive(d); });
        // As the program's entry does.
        payer::registerPayerWindows();
        employees::registerEmployeeWindows();
        salaries::registerSalaryWindows();
        summary::registerSummaryWindows();
        submission::registerSubmissionWindows();
        maintenance::registerMaintenanceWindows();
        // The whole walk over the windows happens inside this call.
        core::runVelmar(*qApp);
        // Runs after the program's walk, over the widest rows that addWidestRows() inserted.
        takeRepairGrids();
    }

    void cleanupTestCase()
    {
        // Windows are reset before the seams and the environment they use are released.
        core::resetWindows();
        m_seams.reset();
        m_env.reset();
    }

    void captions_data()
    {
        // One row per table entry, named "window control", or "window (title)" for the title.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        for (const Expected &e : kExpected)
            QTest::addRow("%s %s", e.window, *e.control ? e.control : "(title)")
                << QString::fromUtf8(e.window) << QString::fromUtf8(e.control)
                << QString::fromUtf8(e.text);
    }
    void captions()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, text);
        // A state the run never reached fails here instead of reporting every control as missing.
        QVERIFY2(m_seen.contains(window), qPrintable(window + " was never opened"));
        const Snapshot &s = m_seen[window];
        QVERIFY2(s.contains(control), qPrintable(window + " has no " + control));
        // An exact comparison, so blanks and '&' must match.
        QCOMPARE(s.value(control), text);
    }

    // Nothing a window shows escapes the table above.
    void everyTextIsListed()
    {
        // Builds "window/control" keys in the same form as the loop below.
        QSet<QString> listed;
        for (const Expected &e : kExpected)
            listed.insert(QString::fromUtf8(e.window) + '/' + QString::fromUtf8(e.control));
        QStringList unlisted;
        for (auto w = m_seen.cbegin(); w != m_seen.cend(); ++w) {
            if (windowOf(w.key()) != w.key())
                continue; // a switched state: only its switched captions are listed
            for (auto c = w->cbegin(); c != w->cend(); ++c) {
                const QString key = w.key() + '/' + c.key();
                // Empty texts, runtime texts and LabelGridCount are skipped. A "?" key from
                // snapshot() is never listed, so it always shows up here.
                if (c->isEmpty() || listed.contains(key) || kRuntimeTexts.contains(key) ||
                    c.key() == QLatin1String("LabelGridCount"))
                    continue;
                // Example entry: frmMain/Panel3 = "…", one line for each text missing from the
                // table.
                unlisted << key + " = \"" + c.value() + '"';
            }
        }
        QVERIFY2(unlisted.isEmpty(), qPrintable(unlisted.join('\n')));
    }

    // Every window of the program, in each state the run reached, fits a
    // 1024 x 768 screen with its frame and shows each caption whole.
    void fitsTheScreen_data()
    {
        QTest::addColumn<QString>("window");
        // These states must have been reached, or the run missed a window or stage.
        for (const char *window : {"frmEnterance_Door",
                                   "frmMain",
                                   "frmAbout",
                                   "frmUser_Defination",
                                   "frmCodingCalls",
                                   "frmCoding[2]",
                                   "frmKarfarma",
                                   "frmMakeShobe",
                                   "frmKarkonan",
                                   "frmSrcKarkonan",
                                   "frmHogog1",
                                   "frmTransferData",
                                   "frmKholList",
                                   "frmCreatTextFiles",
                                   "frmReadTextFiles",
                                   "frmUpgrades",
                                   "frmVersionsFacilities",
                                   "frmUpgradeDatabaseStructureAndUpdateUserRecords",
                                   "ReportPreview",
                                   "frmUser_Defination[password]",
                                   "frmUser_Defination[key]",
                                   "frmUser_Defination[again]",
                                   "frmKholList[cheque]",
                                   "frmCoding[8]",
                                   "frmCoding[2][data]",
                                   "frmKarkonan[data]",
                                   "frmReadTextFiles[tab 4]"})
            QVERIFY2(m_unfit.contains(QLatin1String(window)),
                     qPrintable(QLatin1String(window) + " was never opened"));
        // One row for every state recorded, including "[search]" and "[again]" states and the
        // preview.
        for (auto w = m_unfit.cbegin(); w != m_unfit.cend(); ++w)
            QTest::addRow("%s", qPrintable(w.key())) << w.key();
    }
    void fitsTheScreen()
    {
        QFETCH(QString, window);
        const QStringList problems = m_unfit.value(window);
        // The message lists every problem unfit() or take() found for the state.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // Every box shows the widest text it takes whole, and every drop-down its
    // widest item, at the program's font, in each state the run reached.
    void boxesShowTheirWidestText_data()
    {
        QTest::addColumn<QString>("box");
        // These boxes must have been measured in some state.
        for (const char *box :
             {"frmKholList txtChequeSeriNo", "frmKholList txtHesabNo", "frmKholList cmbBankName",
              "frmKholList dcbNahveyePardakht", "frmCoding[8] txtSDesc", "frmKarkonan dcbRasteh",
              "frmUser_Defination txtUserNamee", "frmUser_Defination txtOldPassword"})
            QVERIFY2(m_boxes.contains(QLatin1String(box)),
                     qPrintable(QLatin1String(box) + " was never shown"));
        // One row for each box measured, with its worst state.
        for (auto b = m_boxes.cbegin(); b != m_boxes.cend(); ++b)
            QTest::addRow("%s", qPrintable(b.key())) << b.key();
    }
    void boxesShowTheirWidestText()
    {
        QFETCH(QString, box);
        const BoxFit &f = m_boxes[box];
        // Example failure: "frmKholList[cheque]: "999,999" needs 52 px, shows 48 px".
        QVERIFY2(f.need <= f.room, qPrintable(QStringLiteral("%1: \"%2\" needs %3 px, shows %4 px")
                                                  .arg(f.state, f.text)
                                                  .arg(f.need)
                                                  .arg(f.room)));
    }

    // Every control of every window draws in one of the fonts the program lists
    // as the windows' fonts (the fonts whose letters the font test checks).
    void everyFontIsListed()
    {
        QSet<QString> listed;
        // The keys are built with fontKey(), the same as in take().
        for (const QFont &f : core::windowFonts())
            listed.insert(fontKey(f));
        QStringList unlisted;
        for (auto f = m_fonts.cbegin(); f != m_fonts.cend(); ++f)
            if (!listed.contains(f.key()))
                unlisted << f.key() + " (" + f.value() + ')';
        QVERIFY2(unlisted.isEmpty(), qPrintable(unlisted.join('\n')));
    }

    // Every grid shows each amount, code and date whole, at the widest value
    // its column takes, in each state the run reached.
    void gridsShowWholeNumbers_data()
    {
        QTest::addColumn<QString>("cell");
        // These columns must have shown a number in some state.
        for (const char *cell :
             {"frmKholList dbgLetter_Topic#3", "frmKholList dbgLetter_Topic#5",
              "frmKholList dbgLetter_Topic#9", "frmHogog1 dbgLetter_Topic#2",
              "frmHogog1 dbgLetter_Topic#36", "frmKarkonan dbgLetter_Topic#4",
              "frmSrcKarkonan dbgLetter_Topic#11", "frmKarfarma dbgLetter_Topic#11",
              "frmCoding[2] dbgCoding#0", "frmCoding[17] dbgCoding#1",
              "frmUser_Defination dbgBrowser#0", "frmReadTextFiles dbgHogog#35",
              "frmReadTextFiles dbgKhol#6", "frmReadTextFiles dbgKarfarma#7"})
            QVERIFY2(m_cells.contains(QLatin1String(cell)),
                     qPrintable(QLatin1String(cell) + " never showed a number"));
        for (auto c = m_cells.cbegin(); c != m_cells.cend(); ++c)
            QTest::addRow("%s", qPrintable(c.key())) << c.key();
    }
    void gridsShowWholeNumbers()
    {
        QFETCH(QString, cell);
        const CellFit &f = m_cells[cell];
        // Fails when the widest value of the column's shape needs more than the cell's text room.
        QVERIFY2(f.need <= f.room,
                 qPrintable(QStringLiteral("%1, \"%2\": \"%3\" needs %4 px, shows %5 px")
                                .arg(f.state, f.caption, f.text)
                                .arg(f.need)
                                .arg(f.room)));
    }

    // The invalid code repair dialog, which a structure upgrade opens over its
    // window when it meets codes beyond their lists.
    void repairDialogFits()
    {
        // A fresh repair dialog, with lists 8 and 15 in the opposite order to takeRepairGrids(),
        // checked only for fit.
        platform::Connection c(core::gConnStr);
        maintenance::UpgradeRun run{c};
        maintenance::frmUpgradeZELtbKarkonan w(run);
        w.setItems({maintenance::frmUpgradeZELtbKarkonan::itemText(8),
                    maintenance::frmUpgradeZELtbKarkonan::itemText(15)});
        w.show();
        // A dialog that is never exposed fails here before it is measured.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QStringList problems = unfit(&w);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        w.hide();
    }
};

// Run on a 1024 x 768 screen, the one the program is made for (the offscreen
// platform's own is 800 x 800).
int main(int argc, char **argv)
{
    // The directory and the config file in it last until main returns, so the platform can read
    // the file when QApplication starts.
    QTemporaryDir dir;
    // Only an exact "offscreen" value is rewritten; a value that already carries options is left
    // alone.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        QFile config(dir.filePath(QStringLiteral("screen.json")));
        if (config.open(QIODevice::WriteOnly)) {
            // One 1024 x 768 screen at 96 dpi, and no frame margins added by the platform.
            // kTypicalFrame accounts for the frame instead.
            config.write(R"({"windowFrameMargins": false, "screens": [{"name": "Screen1024",
                "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96}]})");
            config.close();
            // Set before the QApplication is created, because the platform plugin reads this
            // variable when it starts.
            qputenv("QT_QPA_PLATFORM",
                    "offscreen:configfile=" + QFile::encodeName(config.fileName()));
        }
    }
    QApplication app(argc, argv);
    // Fixes the logical DPI at 96, so measured text widths do not depend on the host's settings.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    tst_allwindows test;
    // Records the source path, so QtTest can locate files relative to this source.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_allwindows.moc"
