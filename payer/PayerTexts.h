/*
 * Holds the Persian texts of the payer window and of the payer record checks. The validation
 * messages go into the Refusal values built in PayerRecord.cpp, and the success and overflow texts
 * are shown by InsertPayer and UpdatePayer. The guard lines are joined by DeleteRefusal. The
 * column captions feed PayerGridColumns, and the grid's SQL, split into a select part and a from
 * part, is concatenated by LoadPayerRows. Leading and trailing spaces are part of the values.
 */
#pragma once

#include <QString>

namespace payer {

// Texts of the payer record and the payer window.

inline const QString kMsgTfn12 = QStringLiteral(" کد پرونده 12 رقمي ميباشد ");
// CheckKey shows this in the right-to-left warning style when the file number's first digit is 4
// or 5, the digits a legal person's economic code starts with.
inline const QString kMsgTfnIsTin =
    QStringLiteral("کد پرونده(TFN) صحيح نميباشد.احتمالا شما شماره اقتصادي(TIN) را بجاي کد پرونده "
                   "وارد نموده ايد.لطفا اصلاح نماييد");
inline const QString kHeadOffice = QStringLiteral("دفتر مرکزي");
inline const QString kMsgSeveralPayers =
    QStringLiteral(" بيش از يک پرداخت کننده حقوق در جدول مربوطه تعريف گرديده است.لطفا با برنامه "
                   "نويس تماس بگيريد ");
// Shown when a natural person's Tin is not empty and its trimmed length is not 10 characters.
inline const QString kMsgNationalCode10 =
    QStringLiteral(" کد ملي پرداخت کننده حقوق بايد 10 رقمي باشد ");
// Shown when a legal person's Tin is not empty and its trimmed length is not 12 characters.
inline const QString kMsgTin12 = QStringLiteral(" کد اقتصادي بايد 12 رقمي باشد ");
// The mirror of kMsgTfnIsTin: a legal person's Tin that does not begin with 4 or 5, for example
// "311111111111", is taken for a file number typed in the wrong box.
inline const QString kMsgTinIsTfn =
    QStringLiteral("شماره اقتصادي (TIN) صحيح نميباشد.احتمالا شما کد پرونده(TFN) را بجاي شماره "
                   "اقتصادي وارد نموده ايد.لطفا اصلاح نماييد");
// Shown when the non-empty tax unit code is not exactly 6 characters; an empty box passes.
inline const QString kMsgCodeHozeh6 = QStringLiteral(" کد اداره کوبارس 6 رقمي ميباشد ");
// Shown when the non-empty postal code is not exactly 10 characters; an empty box passes.
inline const QString kMsgPostCode10 = QStringLiteral(" کد پستي 10 رقمي ميباشد ");
// The last data check: a natural person's Tin rejected by the nationalCodeValid callback, or
// refused because no callback was given.
inline const QString kMsgNationalCodeInvalid =
    QStringLiteral("  کد ملي پرداخت کننده حقوق نامعتبر است  ");
// CheckOnePayer's refusal for a new record while the table already holds a payer; its focus is
// empty, so no box takes the focus.
inline const QString kMsgOnePayer =
    QStringLiteral("  تعريف بيش از يک پرداخت کننده حقوق مجاز نميباشد ");
// Information box shown only when the insert wrote exactly one row; kMsgUpdated plays the same
// part for the update.
inline const QString kMsgInserted = QStringLiteral(" اطلاعات پرداخت کننده حقوق ذخيره گرديد ");
inline const QString kMsgUpdated =
    QStringLiteral("  بروزرساني اطلاعات پرداخت کننده حقوق انجام گرديد ");
// InsertPayer shows this instead of the generic add error only when the insert failed with
// value-too-long on CodeShobe. It points to the maintenance option that widens that column.
inline const QString kMsgWidenShobe =
    QStringLiteral("کاربر محترم لطفا از منوي (سوپروايزر) گزينه (بروزرساني ساختار بانک اطلاعاتي) را "
                   "انتخاب و سپس گزينه (اصلاح طول فيلد کد شعبه از 2 رقم به 5 رقم) را انتخاب و سپس "
                   "دکمه شروع عمليات را کليک نماييد و مجددا نسبت به تعريف کارفرما اقدام نماييد ");
// Appended by DeleteRefusal when ZELtbKarkonan has rows under the file number; kGuardSalaries
// stands for ZELtbHogog and kGuardSummary for ZELtbKholList.
inline const QString kGuardEmployees =
    QStringLiteral(" به علت تعريف کارکنان براي اين پرداخت کننده حقوق در جدول کارکنان ، عمليات حذف "
                   "پرداخت کننده حقوق مقدور نميباشد ");
inline const QString kGuardSalaries =
    QStringLiteral(" به علت وجود ليست حقوق براي اين پرداخت کننده حقوق در جدول ليست حقوق ، عمليات "
                   "حذف پرداخت کننده حقوق مقدور نميباشد ");
inline const QString kGuardSummary =
    QStringLiteral(" به علت وجود خلاصه ليست حقوق براي اين پرداخت کننده حقوق در جدول خلاصه ليست ، "
                   "عمليات حذف پرداخت کننده حقوق مقدور نميباشد ");
// Added after a blank line, and only when at least one guard line was found.
inline const QString kGuardTail =
    QStringLiteral("جهت انجام عمليات حذف ابتدا مورد(موارد) فوق را حذف نموده و سپس نسبت به حذف "
                   "پرداخت کننده حقوق اقدام فرماييد");
// Title of the success boxes of insert and update.
inline const QString kTitleNoteInfo = QStringLiteral(" توجه ");
inline const QString kFormTitle = QStringLiteral("مشخصات  پرداخت کننده حقوق");
inline const QString kLblLTCode = QStringLiteral("شماره پرونده (TFN) :");
inline const QString kLblShobeCode = QStringLiteral("کد شعبه :");
inline const QString kCaptionHelp = QStringLiteral("راهنما");
inline const QString kLblName = QStringLiteral("نام :");
inline const QString kLblFamily = QStringLiteral("نام خانوادگي / نام شرکت :");
inline const QString kLblMoadiType = QStringLiteral("نوع مودي :");
// The two economic-code labels differ only by the space before the colon; kLblTinNatural labels
// the same Tin box, which holds the national code when the payer is a natural person.
inline const QString kLblTinLegal = QStringLiteral("شماره اقتصادي(TIN) :");
inline const QString kLblTinLegalSwitch = QStringLiteral("شماره اقتصادي(TIN):");
inline const QString kLblTinNatural = QStringLiteral("کد ملي :");
inline const QString kLblShobeName = QStringLiteral("نام شعبه :");
inline const QString kLblPostCode = QStringLiteral("کد پستي :");
inline const QString kLblCodeHozeh = QStringLiteral("کد واحد مالياتي :");
inline const QString kLblTelNo = QStringLiteral("شماره تلفن :");
inline const QString kLblAddress = QStringLiteral("نشاني :");
inline const QString kLblEdareName = QStringLiteral("نام اداره کل :");
inline const QString kLblMohasebe = QStringLiteral("نحوه محاسبه ماليات :");
inline const QString kFrame1 = QStringLiteral("مشخصات صاحبان امضا مجاز  (نفر اول) ");
inline const QString kFrame2 = QStringLiteral("مشخصات صاحبان امضا مجاز  (نفر دوم) ");
inline const QString kLblSignerCode = QStringLiteral("شماره ملي/ شماره گذرنامه :");
inline const QString kLblSignerFamily = QStringLiteral("نام خانوادگي :");
inline const QString kLblSignerSemat = QStringLiteral("سمت :");
// Each "&" marks the following letter as the Qt keyboard accelerator; leading spaces stay in the
// caption.
inline const QString kCaptionDelete = QStringLiteral(" &حذف پرداخت کننده حقوق");
inline const QString kCaptionExit = QStringLiteral("&خروج");
inline const QString kCaptionKeyOk = QStringLiteral("تاييد");
inline const QString kCaptionKeyReturn = QStringLiteral("انصراف");
inline const QString kCaptionDataOk = QStringLiteral(" &ذخيره");
inline const QString kCaptionDataReturn = QStringLiteral("&انصراف");
// Grid column captions used by PayerGridColumns; kColMoadiType serves both the main and the sub
// type column.
inline const QString kColTFN = QStringLiteral("شماره پرونده");
inline const QString kColCodeShobe = QStringLiteral("کد شعبه");
inline const QString kColMoadiType = QStringLiteral(" نوع مودي ");
inline const QString kColMohasebe = QStringLiteral(" نحوه محاسبه ");
inline const QString kColName = QStringLiteral(" نـــام ");
inline const QString kColFamily = QStringLiteral(" نام خانوادگي / نام شرکت ");
inline const QString kColShobeName = QStringLiteral(" نام شعبه ");
inline const QString kColTin = QStringLiteral(" شماره اقتصادي ");
inline const QString kColPostCode = QStringLiteral(" کـد پستي ");
inline const QString kColCodeHozeh = QStringLiteral(" کـد اداره مالياتي ");
inline const QString kColTelNo = QStringLiteral(" تلفن ");
inline const QString kColAddress = QStringLiteral(" آدرس کارگاه/اداره ");
// The aliases return the joined descriptions under the payer's own code column names. In the grid,
// MMoadiType, SMoadiType and MohasebeType therefore hold SDesc text, not codes, and every name
// matches a field in PayerGridColumns.
inline const QString kPayerGridSelect = QStringLiteral(
    "SELECT ZELtbKarfarma.TFN as TFN,ZELtbKarfarma.CodeShobe as CodeShobe, ZELtbCoding.SDesc AS "
    "MMoadiType,ZELtbCoding_1.SDesc AS SMoadiType,ZELtbCoding_2.SDesc AS "
    "MohasebeType,ZELtbKarfarma.Name, ZELtbKarfarma.Family, ZELtbKarfarma.ShobeName, "
    "ZELtbKarfarma.Tin,ZELtbKarfarma.PostCode,ZELtbKarfarma.CodeHozeh,ZELtbKarfarma.TelNo,"
    "ZELtbKarfarma.Address");
// Starts with a space so it joins kPayerGridSelect into one statement. ZELtbCoding is joined three
// times under separate aliases, once each for lists 5, 6 and 7. The LEFT JOINs keep a payer whose
// code has no entry, with a Null description. SCode and MCode are compared as text, so "01" does
// not find "1".
inline const QString kPayerGridFrom = QStringLiteral(
    " FROM ((ZELtbKarfarma LEFT JOIN ZELtbCoding ON ZELtbKarfarma.MMoadiType = ZELtbCoding.SCode "
    "and (ZELtbCoding.MCode)= '5')  LEFT JOIN ZELtbCoding AS ZELtbCoding_1 ON "
    "ZELtbKarfarma.SMoadiType = ZELtbCoding_1.SCode  and (ZELtbCoding_1.MCode)='6' ) left JOIN "
    "ZELtbCoding AS ZELtbCoding_2 ON ZELtbKarfarma.MohasebeType = ZELtbCoding_2.SCode and "
    "(ZELtbCoding_2.MCode)='7'");
// Tooltip of the signer code boxes: a 10-digit national code for an Iranian signer, a passport
// number otherwise.
inline const QString kTooltipSigner =
    QStringLiteral("در صورت ايراني بودن صاحب امضا کد ملي 10 رقمي و در صورت خارجي بودن صاحب امضا "
                   "شماره گذرنامه وي را در اين قسمت وارد نماييد");
inline const QString kMsgEmptyTypeList =
    QStringLiteral(" اطلاعات پايه مربوط به نوع مودي خالي ميباشد ");

// Branch-code help, one paragraph per entry.
inline const QString kHelpParagraphs[] = {
    QStringLiteral("کاربر گرامي،کد شعبه جهت تفکيک شعب و دفاتر مختلف يک پرداخت کننده حقوق ميباشد که "
                   "داراي شروط زير باشد :"),
    QStringLiteral("1- پرداخت کننده حقوق به ازاي تمامي شعب و دفاتر خود از سازمان کوبارسي يک شماره "
                   "پرونده دريافت نموده باشد(TFN)"),
    QStringLiteral("2- پرداخت کننده حقوق در آن شعب يا دفاتر داراي حقوق بگير بوده و ليست هاي حقوق  "
                   "ايشان را جداگانه تهيه و در اختيار اداره يا ادارات کوبارس ميگذارد"),
    QStringLiteral("در صورت برقراري هر دو شرط فوق کارفرما بايد نسبت به تعريف کد شعبه منحصر بفرد در "
                   "خصوص تمامي دفاتر و شعب موجود در سطح کشور اقدام نمايد"),
    QStringLiteral("به عنوان مثال اگر يک شرکت توليدي داراي يک دفترمرکزي در تهران و يک دفتر فروش در "
                   "محل ديگري از شهر تهران و يک کارخانه در شهر مشهد باشد و در تمامي اين شعب حقوق "
                   "بگير داشته و ليست حقوق مجزا براي هر شعبه تسليم ادارات کوبارس مربوطه مينمايد "
                   "بايد به روش زير جهت تعريف کد شعبه اقدام نمايد"),
    QStringLiteral(
        "براي دفتر مرکزي از عدد يک(1) و براي دفتر فروش تهران از عدد دو(2) و براي کارخانه مشهد از "
        "عدد سه(3) به عنوان کد شعبه در هنکام تعريف پرداخت کننده حقوق استفاده نمايد."),
    QStringLiteral("با اين تعريف اين شرکت توليدي براي تمامي شعب خود در کل کشور کد شعبه منحصربفرد "
                   "تعريف نموده است."),
    QStringLiteral("توجه 1: پرداخت کنندگان خقوقي که داراي شعبه نميباشند و فقط يک ليست حقوق ارائه "
                   "مينمايند از عدد يک به عنوان کد شعبه استفاده نمايند."),
    QStringLiteral("توجه 2: پرداخت کنندگان حقوقي که خود از قبل داراي شعب داراي کد منحصر بفرد بوده "
                   "اند(نظير بانکها) از همان کدهاي شعبه تعريف شده توسط خودشان که در سطح کشور منحصر "
                   "بفرد ميباشد،استفاده نمايند."),
    QStringLiteral("توجه 3: کد شعبه هيچ ارتباطي به به کد واحد مالياتي و يا کد حوزه مالياتي و يا کد "
                   "اداره کوبارس ندارد."),
    QStringLiteral("توجه 4: در صورتيکه کارفرما را قبلا با کد اشتباه تعريف نموده ايد،جهت اصلاح از "
                   "منوي سوپروايزر واقع در فرم اصلي برنامه گزينه(بروزرساني ساختار بانک اطلاعاتي) "
                   "را انتخاب و کد شعبه قديم را با کد شعبه جديد جايگزين نماييد."),
    QStringLiteral("توجه 5: پرداخت کنندگان حقوقي که داراي چندين شعبه ميباشند و قصد نصب و استفاده "
                   "از اين نرم افزار براي تمامي شعب و بر روي يک کامپيوتر را دارند،از امکان ايجاد "
                   "اتوماتيک شعب واقع در منوي سوپروايزر استفاده نمايند."),
};

} // namespace payer
