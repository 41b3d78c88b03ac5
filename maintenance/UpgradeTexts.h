/*
 * Holds the captions, log lines, message texts and SQL of the structure upgrade, together with the
 * Fill and ColumnStep types and the ordered columnSteps() table. The upgrade reads each
 * ColumnStep's statement to find its table and whether it adds or drops, then runs its fills after
 * the ALTER succeeds. Log lines are formatted through their %1 and %2 placeholders. Fill texts
 * ending in a blank get a file number condition appended; the other statements bind the number
 * through a ? parameter.
 */
#pragma once

// Texts and statements of the structure upgrade: captions, log lines, boxes.

#include <QList>
#include <QString>

namespace maintenance {

// A fill of a column step: a statement limited to the current payer's rows.
struct Fill
{
    // Zero fills log the zero-fill line and Silent fills log nothing. Computed fills are never
    // executed as SQL: computedFill parses the statement and writes row-by-row sums computed in
    // C++.
    enum Kind { Zero, Silent, Computed };
    QString sql; // ends in a blank; the file number condition follows
    // Decides both how the fill runs and which line, if any, it logs.
    Kind kind;
    // Only Computed fills read it; it stays empty for Zero and Silent fills.
    QString label; // the computed line's label
};

struct ColumnStep
{
    // runColumnStep compares it with AddJariTaxColumn to pick that step's fixed log lines.
    QString name;
    // Parsed by two patterns: the table after ALTER TABLE and then ADD or DROP, followed by COLUMN
    // and the column name. The DROP texts end in a blank, which both patterns allow.
    QString sql; // ALTER TABLE ... ADD or DROP COLUMN
    // Becomes %1 in the step's log lines; the first step's label also names CodeShobe when it is
    // widened.
    QString label;
    // Run in order after a successful ALTER; none run when the column already exists or is already
    // gone.
    QList<Fill> fills;
};

inline const QString kLblFormDesign =
    QStringLiteral(" بروز رساني ساختار بانک اطلاعاتي و ايجاد رکوردهاي جديد در جداول اطلاعات پايه");
// Kept in Latin script, unlike the other captions.
inline const QString kChkDelete = QStringLiteral("Delete prevRecord");
inline const QString kCmdUpgradeStructure = QStringLiteral(
    "انجام عمليات بروز رساني ساختار بانک اطلاعاتي و ايجاد رکوردهاي جديد در جداول اطلاعات پايه");
inline const QString kCmdExit = QStringLiteral("خروج");
inline const QString kWaitingText = QStringLiteral("در حال انجام عمليات ، لطفا منتظر بمانيد ...  ");
// Prefix and suffix go before and after another text to form a title; each carries its own blank
// at the joint.
inline const QString kTitlePrefix = QStringLiteral("تبديل ساختار بانک اطلاعاتي به ");
inline const QString kTitleSuffix = QStringLiteral(" و ايجاد رکوردهاي جديد در جداول اطلاعات پايه");

// The first log line. It, the path line and the end line all come before the snapshot taken after
// the backup, so they stay in every log, even a rolled-back one.
inline const QString kLineBackupStart =
    QStringLiteral("********       شروع عمليات ايجاد فايل پشتيبان از  بانک اطلاعاتي با نام و مسير "
                   "زير :     ********");
// These two wrap the backup path in its own log line.
inline const QString kLinePathPrefix = QStringLiteral("********      ");
inline const QString kLinePathSuffix = QStringLiteral("     *******");
inline const QString kLineBackupEnd =
    QStringLiteral("************           پايان عمليات ايجاد فايل پشتيبان از  بانک اطلاعاتي       "
                   "    ************");
// Logged by banner entries in the run's table; a failing run drops it from the final log along
// with the step lines.
inline const QString kLineStructureStart =
    QStringLiteral("***   شروع عمليات بروزرساني ساختار جداول بانک اطلاعاتي    ***");
inline const QString kLinePayerTablesDone =
    QStringLiteral("******  عمليات بروزرساني ساختار جدول مشخصات پرداخت کننده حقوق و دريافت کننده "
                   "حقوق و درج محتوي اقلام کد شعبه و نام شعبه به پايان زسيد   ******");
inline const QString kLineBlankDone =
    QStringLiteral("************    عمليات مقداردهي فيلدهاي عددي ساختار قبلي جدول ليست حقوق با "
                   "محتوي خالي به عدد صفر به پايان زسيد      ************");
inline const QString kLineSalaryDone =
    QStringLiteral("************    عمليات بروزرساني ساختار جدول ليست حقوق ماهانه به پايان زسيد    "
                   "  ************");
inline const QString kLineStructureEnd =
    QStringLiteral("************         پايان عمليات بروزرساني ساختار جداول بانک اطلاعاتي         "
                   "   ************");
inline const QString kLineRepairStart =
    QStringLiteral("************              شروع عمليات اصلاح رکوردهاي ايجاد شده توسط کاربر در "
                   "اطلاعات پايه            ************");
inline const QString kLineCodingEnd =
    QStringLiteral("************            پايان عمليات ايجاد رکوردهاي  جديد در اطلاعات پايه      "
                   "       ************");
// Logged only when the delete entry ran and did not fail.
inline const QString kLineDeleteEnd =
    QStringLiteral("************            پايان عمليات حذف رکوردهاي قبلي جدول ليست حقوق ماهانه و "
                   "خلاصه ليست             ************");

// Neither delete has a file number condition, so each empties its table for every payer.
inline const QString kSqlDeleteHogog = QStringLiteral(" DELETE From ZELtbHogog ");
inline const QString kSqlDeleteKhol = QStringLiteral(" DELETE From ZELtbKholList ");
// These three prefixes, followed by kFuncDelete or kFuncBlank, make up errorBoxText's box: number,
// description, then function name.
inline const QString kBoxErrNumber = QStringLiteral("error number = ");
inline const QString kBoxErrDescription = QStringLiteral(" Error Desciption = ");
inline const QString kBoxFunction = QStringLiteral(" نام تابع : ");
inline const QString kFuncDelete = QStringLiteral("DellAllPreZELtbHogogZELtbKhol");
inline const QString kFuncBlank = QStringLiteral("UpdateBlankWithZero");
inline const QString kExitParagraph1 = QStringLiteral(
    "با عرض پوزش ، به علت تغيير کلي ساختار جداول و عدم امکان انتقال اطلاعات از ساختار قبلي به "
    "ساختار جديد،کليه اطلاعات مربوط به ليست حقوق و خلاصه ليست موجود در سيستم حذف گرديده است.لطفا "
    "نسبت به ورود اطلاعات مربوطه جهت ليست حقوق و خلاصه ليست اقدام نماييد");
inline const QString kExitParagraph2 =
    QStringLiteral("تمامي اطلاعات مربوط به دريافت کنندگان حقوق از ساختار قبلي به ساختار جديد منتقل "
                   "گرديده است و تغييرات اعمال شده در اطلاعات پايه،در اطلاعات کارکنان نيز اعمال "
                   "گرديده است.لطفا جهت حصول اطمينان بيشتر پس از خروج از برنامه و اجراي مجدد آن ، "
                   "يکبار اطلاعات مربوط به دريافت کنندکان حقوق کنترل گردد");
inline const QString kExitParagraph3 =
    QStringLiteral("جهت اعمال تغييرات نياز به خروج از برنامه و اجراي مجدد آن ميباشد.با خروج از اين "
                   "فرم برنامه بصورت اتوماتيک بسته ميشود.جهت استفاده از برنامه و انجام کنترلهاي "
                   "قيد شده،لطفا برنامه را مجددا اجرا نماييد");
inline const QString kExitParagraph4 =
    QStringLiteral("جهت دسترسي به اطلاعات قبلي يک نسخه از پايگاه اطلاعاتي قبل از انجام هر گونه حذف "
                   "يا تغيير در مسير برنامه کپي گرديده است");

// Table labels picked by tableLabel; kTableHogog is also its fallback for any other table.
inline const QString kTableKarfarma = QStringLiteral("پرداخت کننده حقوق");
inline const QString kTableKarkonan = QStringLiteral("مشخصات دريافت کنندگان حقوق");
inline const QString kTableHogog = QStringLiteral("ليست حقوق");
// %1 the column's label, %2 the table's
inline const QString kLineAdded = QStringLiteral(" فيلد (%1) با موفقيت به جدول (%2) اضافه گرديد");
// For a DROP step, %1 is the dropped column's label and %2 its table's.
inline const QString kLineDropped = QStringLiteral(" فيلد (%1) با موفقيت از جدول (%2) حذف گرديد");
// Only %1 is filled, with the step's label rather than the fill's.
inline const QString kLineZeroFill = QStringLiteral(" فيلد (%1) با مقدار صفر مقداردهي گرديد");
// %1 is the fill's own label, since one step can carry two computed fills.
inline const QString kLineComputedFill =
    QStringLiteral(" محاسبات مربوط به فيلد (%1) انجام و اين فيلد مقداردهي گرديد");
// Chosen when the engine reports kErrColumnExists on an ADD step.
inline const QString kLineAlreadyAdded =
    QStringLiteral(" فيلد (%1) قبلا به جدول (%2) اضافه شده است");
// Chosen for that same error number on a DROP step.
inline const QString kLineAlreadyDropped =
    QStringLiteral(" فيلد (%1) قبلا از جدول (%2) حذف شده است");
// Logged through failWithLine, so this is the line a rolled-back log keeps.
inline const QString kLineAddFailed =
    QStringLiteral(" خطاي ناشناخته در اضافه نمودن  فيلد (%1) به جدول (%2) رخ داده است");
inline const QString kLineDropFailed =
    QStringLiteral(" خطاي ناشناخته در حذف نمودن  فيلد (%1) از جدول (%2) رخ داده است");
// The tax column's two lines carry a blank before the closing parenthesis.
inline const QString kLineJariTaxAlreadyAdded =
    QStringLiteral(" فيلد (ماليات قابل پرداخت ماه جاري ) قبلا به جدول (ليست حقوق) اضافه شده است");
// Used without arg(); the text names the tax column and the salary table itself.
inline const QString kLineJariTaxAddFailed =
    QStringLiteral(" خطاي ناشناخته در اضافه نمودن  فيلد (ماليات قابل پرداخت ماه جاري ) به جدول "
                   "(ليست حقوق) رخ داده است");

// Returns every payer's file number; the head-office step takes the first row and warns when there
// is more than one.
inline const QString kSqlPayerFileNumbers = QStringLiteral("SELECT TFN FROM ZELtbKarfarma");
inline const QString kTitleWarning = QStringLiteral(" اخطار  ");
// Shown with kStyleTwoPayers and kTitleWarning; the run goes on after the box closes.
inline const QString kMsgTwoPayers =
    QStringLiteral(" بيش از يک پرداخت کننده حقوق در جدول مربوطه تعريف گرديده است.لطفا با برنامه "
                   "نويس تماس بگيريد ");
// Binds run.tfn; the branch code '1' fits the TEXT(2) column that the first step adds.
inline const QString kSqlSetHeadOffice = QStringLiteral(
    "UPDATE ZELtbKarfarma Set CodeShobe = '1', ShobeName = 'دفتر مرکزي' WHERE TFN = ?");
inline const QString kLineHeadOffice =
    QStringLiteral(" مقدار (1) در  فيلد (کد شعبه) و عبارت (دفتر مرکزي) در  فيلد (نام شعبه) از جدول "
                   "(پرداخت کننده حقوق) درج گرديد");
// Logged when reading the payers or running this update throws.
inline const QString kLineHeadOfficeFailed =
    QStringLiteral(" خطاي ناشناخته در درج مقدار (1) در  فيلد (کد شعبه) و عبارت (دفتر مرکزي) در  "
                   "فيلد (نام شعبه) از جدول (پرداخت کننده حقوق) رخ داده است");
// %1 the amount column; the file number is bound
inline const QString kSqlBlankToZero =
    QStringLiteral("UPDATE ZELtbHogog Set %1 = '0' WHERE %1 is null AND TFN = ?");

// Prefix of the description line that every failed run adds to the log.
inline const QString kErrDescriptionLabel = QStringLiteral("شرح خطا : ");
// %1 the column's label, %2 and %3 the old and new widths
inline const QString kLineWidened =
    QStringLiteral(" طول فيلد (%1) با موفقيت از %2 به %3 تغيير پيدا نمود");
// Label for the widened ChequeSeriNo column; CodeShobe takes the first step's label and Passwordd
// takes kLabelPassword.
inline const QString kLabelChequeSeriNo = QStringLiteral("شماره سري چک");

// The column steps in the order of the run; the table label follows from the table.
inline const QList<ColumnStep> &columnSteps()
{
    // Built once, on the first call. Fills can read columns that earlier steps filled.
    // NtotalDaramad sums NJariHogog, JariEzafeKar and the zero-filled NjariSayerPardakhtiha, then
    // NDaramadeMashmol subtracts NJariMoafiate91 from that new sum, so these two fills must keep
    // this order. Example: '1000', '200' and '0' give 1200, and with NJariMoafiate91 at '0',
    // NDaramadeMashmol is also 1200. GTotalDaramad needs MaskanMablagh and OtomobilMablagh
    // zero-filled by the steps before it, and NGPTotalDaramadeMashmol adds NTotalDaramad and
    // GTotalDaramad, so it must follow both.
    static const QList<ColumnStep> steps = {
        {QStringLiteral("AddCodeShobeColumn"),
         QStringLiteral("ALTER TABLE ZELtbKarfarma ADD COLUMN CodeShobe TEXT(2)"),
         QStringLiteral("کد شعبه"),
         {}},
        {QStringLiteral("AddShobeNameColumn"),
         QStringLiteral("ALTER TABLE ZELtbKarfarma ADD COLUMN ShobeName TEXT(30)"),
         QStringLiteral("نام شعبه"),
         {}},
        {QStringLiteral("AddEdareNameColumn"),
         QStringLiteral("ALTER TABLE ZELtbKarfarma ADD COLUMN EdareName TEXT(50)"),
         QStringLiteral("نام اداره کل"),
         {}},
        {QStringLiteral("AddHomeAddressColumn"),
         QStringLiteral("ALTER TABLE ZELtbKarkonan ADD COLUMN HomeAddress TEXT(150)"),
         QStringLiteral("نشاني محل سکونت دريافت کننده حقوق"),
         {}},
        {QStringLiteral("DropMoafiatSumColumn"),
         QStringLiteral("ALTER TABLE ZELtbHogog DROP COLUMN MoafiatSum "),
         QStringLiteral("مجموع اقـلام حقوق پــرداختي معـاف از ماليات(علاوه بر موضوع ماده 84)"),
         {}},
        {QStringLiteral("AddNJariSayerPardakhtihaColumn"),
         QStringLiteral("ALTER TABLE ZELtbHogog ADD COLUMN NjariSayerPardakhtiha TEXT(10)"),
         QStringLiteral("ساير پرداختيهاي ماه جاري"),
         {{QStringLiteral("UPDATE ZELtbHogog Set NjariSayerPardakhtiha = '0' "), Fill::Zero,
           QStringLiteral("")}}},
        {QStringLiteral("AddNJariMoafiate91Column"),
         QStringLiteral("ALTER TABLE ZELtbHogog ADD COLUMN NJariMoafiate91 TEXT(10)"),
         QStringLiteral("کسر ميشود معافيت ماده 91 (به استثنا بندهاي 10 و 13)"),
         {{QStringLiteral("UPDATE ZELtbHogog Set NJariMoafiate91 = '0' "), Fill::Zero,
           QStringLiteral("")}}},
        {QStringLiteral("AddNTotalDaramadColumn"),
         QStringLiteral("ALTER TABLE ZELtbHogog ADD COLUMN NtotalDaramad TEXT(10)"),
         QStringLiteral("جمع کل مبالغ پرداختي/ تخصيصي نقدي"),
         {{QStringLiteral("UPDATE ZELtbHogog Set NtotalDaramad = val(NJariHogog) + "
                          "val(JariEzafeKar) + val(NJariSayerPardakhtiha) "),
           Fill::Computed, QStringLiteral("جمع کل مبالغ پرداختي/ تخصيصي نقدي")},
          {QStringLiteral("UPDATE ZELtbHogog Set NDaramadeMashmol = val(NTotalDaramad) - "
                          "val(NJariMoafiate91) "),
           Fill::Computed,
           QStringLiteral(
               "مانده پرداختي/تخصيصي نقدي پس از کسر معافيت مـــاده 91 (به استثنابندهاي10و13)")}}},
        {QStringLiteral("DropNJariTaxColumn"),
         QStringLiteral("ALTER TABLE ZELtbHogog DROP COLUMN NJariTax "),
         QStringLiteral("ماليات متعلقه حقوق و مزاياي نقدي در ماه جاري"),
         {}},
        {QStringLiteral("AddMaskanStatusColumn"),
         QStringLiteral("ALTER TABLE ZELtbHogog ADD COLUMN MaskanStatus TEXT(1)"),
         QStringLiteral("وضعيت استفاده از مسکـن"),
         {{QStringLiteral("UPDATE ZELtbHogog Set MaskanStatus = '1' "), Fill::Silent,
           QStringLiteral("")}}},
        {QStringLiteral("AddMaskanMablaghColumn"),
         QStringLiteral("ALTER TABLE ZELtbHogog ADD COLUMN MaskanMablagh TEXT(10)"),
         QStringLiteral("مبلغ قابل احتساب بابت مسکن (بند الف ماده 83)"),
         {{QStringLiteral("UPDATE ZELtbHogog Set MaskanMablagh = '0' "), Fill::Zero,
           QStringLiteral("")}}},
        {QStringLiteral("AddOtomobilStatusColumn"),
         QStringLiteral("ALTER TABLE ZELtbHogog ADD COLUMN OtomobilStatus TEXT(1)"),
         QStringLiteral("وضعيت استفاده از اتـومبيل"),
         {{QStringLiteral("UPDATE ZELtbHogog Set OtomobilStatus = '1' "), Fill::Silent,
           QStringLiteral("")}}},
        {QStringLiteral("AddOtomobilMablaghColumn"),
         QStringLiteral("ALTER TABLE ZELtbHogog ADD COLUMN OtomobilMablagh TEXT(10)"),
         QStringLiteral("مبلغ قابل احتساب بابت اتومبيل (بند ب ماده 83)"),
         {{QStringLiteral("UPDATE ZELtbHogog Set OtomobilMablagh = '0' "), Fill::Zero,
           QStringLiteral("")}}},
        {QStringLiteral("AddGTotalDaramadColumn"),
         QStringLiteral("ALTER TABLE ZELtbHogog ADD COLUMN GTotalDaramad TEXT(10)"),
         QStringLiteral("جمع کل مبالغ پرداختي/ تخصيصي غير نقدي"),
         {{QStringLiteral("UPDATE ZELtbHogog Set GTotalDaramad = val(GJariHogog) + "
                          "val(MaskanMablagh) + val(OtomobilMablagh) "),
           Fill::Computed, QStringLiteral("جمع کل مبالغ پرداختي/ تخصيصي غير نقدي")}}},
        {QStringLiteral("DropGjariTaxColumn"),
         QStringLiteral("ALTER TABLE ZELtbHogog DROP COLUMN GjariTax "),
         QStringLiteral("ماليات مـــاه جـــــاري  (غير نقدي)"),
         {}},
        {QStringLiteral("DropPjariTaxColumn"),
         QStringLiteral("ALTER TABLE ZELtbHogog DROP COLUMN PjariTax "),
         QStringLiteral("مـــاليات مــــــاه جـــــاري (پاداش يا عيدي)"),
         {}},
        {QStringLiteral("DropEzafeTozihColumn"),
         QStringLiteral("ALTER TABLE ZELtbHogog DROP COLUMN EzafeTozih "),
         QStringLiteral("توضيحات"),
         {}},
        {QStringLiteral("AddNGPTotalDaramadeMashmolColumn"),
         QStringLiteral("ALTER TABLE ZELtbHogog ADD COLUMN NGPTotalDaramadeMashmol TEXT(10)"),
         QStringLiteral("جمع کل مانده حقوق و مزاياي نقدي،غير نقدي و عيدي و پاداش"),
         {{QStringLiteral("UPDATE ZELtbHogog Set NGPTotalDaramadeMashmol = Val(NTotalDaramad) + "
                          "Val(GTotalDaramad) + Val(PJariHogog) "),
           Fill::Computed,
           QStringLiteral("جمع کل مانده حقوق و مزاياي نقدي،غير نقدي و عيدي و پاداش")}}},
        {QStringLiteral("AddSayereMoafiathaColumn"),
         QStringLiteral("ALTER TABLE ZELtbHogog ADD COLUMN SayereMoafiatha TEXT(10)"),
         QStringLiteral(" کسر ميشود ساير معافيت ها(به غير از معافيت موضوع ماده 84)"),
         {{QStringLiteral("UPDATE ZELtbHogog Set SayereMoafiatha = '0' "), Fill::Zero,
           QStringLiteral("")}}},
        {QStringLiteral("AddFinalDaramadeMashmolColumn"),
         QStringLiteral("ALTER TABLE ZELtbHogog ADD COLUMN FinalDaramadeMashmol TEXT(10)"),
         QStringLiteral("درآمد مشمول ماليات حقوق پس از کسر معافيت موضوع ماده 84"),
         {{QStringLiteral("UPDATE ZELtbHogog Set FinalDaramadeMashmol = '0' "), Fill::Zero,
           QStringLiteral("")}}},
        {QStringLiteral("AddJariTaxColumn"),
         QStringLiteral("ALTER TABLE ZELtbHogog ADD COLUMN JariTax TEXT(10)"),
         QStringLiteral("ماليات قابل پرداخت ماه جاري"),
         {{QStringLiteral("UPDATE ZELtbHogog Set JariTax = '0' "), Fill::Zero,
           QStringLiteral("")}}},
        {QStringLiteral("AddFinalTaxColumn"),
         QStringLiteral("ALTER TABLE ZELtbHogog ADD COLUMN FinalTax TEXT(10)"),
         QStringLiteral(
             "ماليات قابل پرداخت پس از اعمال معافيت موضوع ماده 92 (ويژه مناطق کمتر توسعه يافته)"),
         {{QStringLiteral("UPDATE ZELtbHogog Set FinalTax = '0' "), Fill::Zero,
           QStringLiteral("")}}},
    };
    // A reference to the function-local static, which lives as long as the program, so callers may
    // keep it between calls.
    return steps;
}

// Texts of the run's own checks (backup, one transaction, structure version)
// and of the log's saving.
inline const QString kLineNothingChanged = QStringLiteral(
    "به علت بروز خطا عمليات بروزرساني متوقف گرديد و هيچ تغييري در بانک اطلاعاتي داده نشد");
// Logged when user_version and the columns both show the current structure; the transaction is
// rolled back without writing.
inline const QString kLineAlreadyCurrent =
    QStringLiteral("ساختار بانک اطلاعاتي قبلا بروزرساني شده است و تغييري در آن داده نشد");
// widenLabel's fallback, so any widened column other than CodeShobe and ChequeSeriNo is logged
// under this label.
inline const QString kLabelPassword = QStringLiteral("کلمه عبور");
inline const QString kCmdSaveLog = QStringLiteral("ذخيره گزارش عمليات");
inline const QString kMsgLogNotSaved = QStringLiteral("گزارش عمليات در مسير زير ذخيره نشد :");

} // namespace maintenance
