// Texts of the structure checks of the submission files. Copied byte for byte (Arabic
// yeh and kaf, double blanks, «», ÷); never retype them.
#pragma once

#include <QString>

namespace validation {

using namespace Qt::StringLiterals;

// Announces the salary list's file name check. kStartKhol is the summary list's counterpart, and
// kStartStamp opens the bracket placed before the start date and time.
inline const QString kStartHogog = u" - در حال کنترل نام فايل ليست حقوق ... "_s;
inline const QString kStartKhol = u" - در حال کنترل نام فايل خلاصه ليست حقوق ... "_s;
inline const QString kStartStamp = u"(تاريخ و زمان شروع عمليات کنترل : "_s;
// The bare error-number wording, without the arrow of ÷ signs that kErrorMark carries.
inline const QString kPlainError = u" خطاي شماره "_s;
// Notes that the file was named correctly. There is one text per file kind, as with most texts
// here, which come in Hogog and Khol pairs.
inline const QString kNameNoteHogog = u" -- فايل ليست حقوق صحيح نامگذاري شده است "_s;
inline const QString kNameNoteKhol = u" -- فايل خلاصه ليست حقوق صحيح نامگذاري شده است "_s;
// Announces that the text file's structure is being read and checked. Both this text and
// kReadingKhol end in two blanks that belong to the text.
inline const QString kReadingHogog =
    u" - در حال خواندن و کنترل ساختار فايل متني ليست حقوق ، لطفا منتظر بمانيد ...  "_s;
inline const QString kReadingKhol =
    u" - در حال خواندن و کنترل ساختار فايل متني خلاصه ليست حقوق ، لطفا منتظر بمانيد ...  "_s;
// Followed by a line number and then by kLineTailHogog or kLineTailKhol, which names the file
// kind.
inline const QString kLineProgress = u" -- در حال کنترل خط شماره : "_s;
inline const QString kLineTailHogog = u" از فايل ليست حقوق ... "_s;
inline const QString kLineTailKhol = u" از فايل خلاصه ليست حقوق ... "_s;
// Precedes a line number. kFieldCountOk and kFieldCountOkEnd then frame the found count when it
// matches the expected one.
inline const QString kFieldCountLine = u" ++++ در حال کنترل تعداد فيلدهاي موجود در خط شماره : "_s;
inline const QString kFieldCountOk = u"  =====>  تعداد فيلدهاي موجود در خط : "_s;
inline const QString kFieldCountOkEnd = u" صحيح است"_s;
// Sits between the expected count and the found one, and kFieldCountEnd follows the found one.
// payerFieldCount builds its stamp message in this order, with kStampNoteOpen in kFieldCountEnd's
// place.
inline const QString kFieldCountMiddle =
    u" فيلد وجود داشته باشد.در حاليکه اين خط در فايل متني انتخاب شده داراي : "_s;
inline const QString kFieldCountEnd =
    u" فيلد ميباشد.براي اطلاعات بيشتر به دفترچه راهنما مراجعه نماييد"_s;
// Retry advice that payerFieldCount appends after a CR LF. Its long run of leading blanks is part
// of the text.
inline const QString kFieldCountRetry =
    u"                                           ؟؟؟؟؟؟؟ لطفا پس از اصلاح فايل متني ، مجددا عمليات کنترل ساختار را جهت اطمينان از صحت ساختار فايل اصلاح شده اجرا نماييد "_s;
inline const QString kFieldCountOpeningHogog1 =
    u" ؟؟؟؟؟؟؟ در خط اول از فايل متني ليست حقوق بايد "_s;
inline const QString kFieldCountOpeningHogog2 =
    u" ؟؟؟؟؟؟؟ در خطوط دوم و به بعد از فايل متني ليست حقوق بايد "_s;
inline const QString kFieldCountOpeningKhol =
    u" ؟؟؟؟؟؟؟ در خط اول از فايل متني خلاصه ليست حقوق بايد "_s;
// Precedes a field number. kValueOpen, kValueRecord and a file-kind tail then frame the field's
// value between « and », followed by its record number.
inline const QString kFieldHeader = u" ++++ در حال کنترل فيلد شماره : "_s;
inline const QString kValueOpen = u" = «"_s;
inline const QString kValueRecord = u"» از رکورد شماره : "_s;
inline const QString kValueTailHogog = u" در فايل ليست حقوق..."_s;
inline const QString kValueTailKhol = u" در فايل خلاصه ليست حقوق..."_s;
// The error mark. kBoxErrorsMark quotes the same run of ÷ signs to tell the user how errors are
// marked, so the two must change together.
inline const QString kErrorMark = u"  ÷÷÷÷÷>  خطاي شماره "_s;
inline const QString kErrorSeparator = u" : "_s;
// Confirmation after a passed length rule. kOkChars follows a passed character rule,
// kOkLengthAndChars stands alone for an empty optional value, and kOkLengthAndKind is FieldRule's
// default for a value that must be empty and is.
inline const QString kOkLength = u"  =====>  طول اين فيلد صحيح است"_s;
inline const QString kOkChars = u"  =====>  نوع کاراکترهاي موجود در محتوي اين فيلد صحيح است"_s;
inline const QString kOkLengthAndKind = u"  =====>  طول و نوع اين فيلد صحيح است"_s;
inline const QString kOkLengthAndChars =
    u"  =====>  طول و نوع کاراکترهاي موجود در محتوي اين فيلد صحيح است"_s;
// Reported by checkIdentityFields when IsValidNationalCode accepts field 1 of an Iranian payee.
inline const QString kOkMelliCode = u"  =====> شماره ملي دريافت کننده حقوق معتبر است"_s;
// Closing lines, one per file kind. kEndStamp and kStampSeparator go around the closing date and
// time.
inline const QString kEndHogog = u"  پايان عمليات کنترل ساختار فايل متني - "_s;
inline const QString kEndKhol = u"- پايان عمليات کنترل ساختار فايل متني خلاصه ليست حقوق"_s;
inline const QString kEndStamp = u"(تاريخ و زمان پايان عمليات کنترل : "_s;
inline const QString kStampSeparator = u" - "_s;
// These two bracket the character code of the first character that breaks a rule.
inline const QString kCodeTailOpen = u"کد اسکي اولين کاراکتر نامعتبر : ("_s;
inline const QString kCodeTailClose = u") ميباشد"_s;
// Reported, after the field's header, for a field the line is too short to hold.
inline const QString kMissingField = u" اين فيلد در فايل متني موجود نميباشد "_s;
// Names an extra comma, with the Arabic comma shown in brackets.
inline const QString kExtraComma =
    u" وجود کاماي (،) اضافي در ساختار اين خط از فايل.لطفا نسبت به حذف آن و رفع اشکال اقدام نماييد "_s;
// Pieces of the extra-field message: the content between « and », then a character code
// (kExtraFieldCodeFirst names the first character's), then kExtraFieldClose and kExtraFieldRecord
// before the record number.
inline const QString kExtraFieldOpen = u" اين فيلد با محتوي « "_s;
inline const QString kExtraFieldCode = u"»  و کد اسکي : ("_s;
inline const QString kExtraFieldCodeFirst = u"»  و کد اسکي کاراکتر اول : ("_s;
inline const QString kExtraFieldClose =
    u") در ساختار اين خط از فايل اضافي است.لطفا نسبت به حذف آن و رفع اشکال اقدام نماييد"_s;
inline const QString kExtraFieldRecord = u" از رکورد شماره : "_s;
// Label of the progress display. kProgressCount opens the bracket of the running count; the
// label's two trailing blanks are kept.
inline const QString kProgressLabel =
    u"در حال خواندن و کنترل صحت اطلاعات فايل متني ، لطفا منتظر بمانيد ...  "_s;
inline const QString kProgressCount = u"( تعداد = "_s;
// Titles of the box shown at the end, one per file kind. kBoxNoErrors follows when the file has no
// error.
inline const QString kBoxEndHogog = u"عمليات کنترل ساختار فايل متني ليست حقوق به پايان رسيد"_s;
inline const QString kBoxEndKhol = u"عمليات کنترل ساختار فايل متني خلاصه ليست به پايان رسيد"_s;
inline const QString kBoxNoErrors =
    u"ساختار فايل متني صحيح ميباشد.با بستن اين فرم جزئيات بيشتر نمايش داده خواهد شد"_s;
// The error count goes between kBoxErrorsOpen and kBoxErrorsCount. kBoxErrorsDetails and
// kBoxErrorsMark then point the user to the report.
inline const QString kBoxErrorsOpen = u"در ساختار فايل متني ايجاد شده تعداد : "_s;
inline const QString kBoxErrorsCount =
    u"  خطا وجود دارد.اصلاح اين خطاها قبل از تسليم فايلهاي متني به اداره کوبارس الزامي ميباشد"_s;
inline const QString kBoxErrorsDetails =
    u"جهت اطلاع از جزئيات اين خطا(ها)، اين فرم را ببنديد و گزارش ارائه شده را مطالعه نماييد"_s;
inline const QString kBoxErrorsMark =
    u"جهت سهولت و خوانايي متن ، کليه خطاها با علامت  ÷÷÷÷÷>  مشخص گرديده اند "_s;
// Title of the error box.
inline const QString kBoxErrorsTitle = u"خطا"_s;
// File-not-found texts per file kind. checkHogogFile's frame takes kNotFoundHogog, together with
// kEmptyHogog for a file with no record.
inline const QString kNotFoundHogog =
    u"فايل مورد نظر يافت نشد.از وجود فايل ليست حقوق در مسير انتخاب شده اطمينان حاصل نموده و سپس مجددا عمليات را اجرا نماييد"_s;
inline const QString kNotFoundKhol =
    u"فايل مورد نظر يافت نشد.از وجود فايل خلاصه ليست در مسير انتخاب شده اطمينان حاصل نموده و سپس مجددا عمليات را اجرا نماييد"_s;
inline const QString kEmptyHogog =
    u" فايل ليست حقوق خالي ميباشد و هيچ رکوردي در آن موجود نميباشد"_s;
// Summary list messages for a file not yet chosen and for a file named against the rules.
inline const QString kKholNoFile =
    u" -- ابتدا فايل متني خلاصه ليست حقوق را از مسير مورد نظر انتخاب نماييد"_s;
inline const QString kKholWrongName =
    u" -- نام گذاري فايل خلاصه ليست حقوق اشتباه است و يا آنرا صحيح انتخاب ننموده ايد.قوانين نامگذاري فايل در دفترچه آمده است "_s;
// Summary list field labels, numbered by field. A Header form starts with a blank for the field
// header line; a Label form is bare. Only fields 1, 2, 3, 19 and 23 have a Header form.
inline const QString kKholHeader1 = u" (شماره پرونده)"_s;
inline const QString kKholLabel1 = u"(شماره پرونده)"_s;
inline const QString kKholHeader2 = u" (سال پرداخت)"_s;
inline const QString kKholLabel2 = u"(سال)"_s;
inline const QString kKholHeader3 = u" (ماه پرداخت)"_s;
inline const QString kKholLabel3 = u"(ماه)"_s;
inline const QString kKholLabel4 = u"(جمع حقوق پرداختي ماه جاري)"_s;
inline const QString kKholLabel5 = u"(جمع حقوق و مزاياي نقدي و غير نقدي مشمول ماليات ماه جاري)"_s;
inline const QString kKholLabel6 = u"(جمع ماليات متعلقه ماه جاري)"_s;
inline const QString kKholLabel7 =
    u"(جريمه عدم تسليم به موقع خلاصه ليست 2% جقوق پرداختي ماه جاري)"_s;
inline const QString kKholLabel8 =
    u"(جريمه عدم پرداخت به موقع ماليات 20% ماليات متعلقه ماه جاري)"_s;
inline const QString kKholLabel9 = u"(بدهي مالياتي ماه جاري)"_s;
inline const QString kKholLabel10 = u"(جمع حقوق پرداختي تا ماه گذشته)"_s;
inline const QString kKholLabel11 =
    u"(جمع حقوق و مزاياي نقدي و غير نقدي مشمول ماليات تا ماه گذشته)"_s;
inline const QString kKholLabel12 = u"(جمع ماليات متعلقه تا ماه گذشته)"_s;
inline const QString kKholLabel13 =
    u"(جريمه عدم تسليم به موقع خلاصه ليست 2% جقوق پرداختي تا ماه گذشته)"_s;
inline const QString kKholLabel14 =
    u"(جريمه عدم پرداخت به موقع ماليات 20% ماليات متعلقه تا ماه گذشته)"_s;
inline const QString kKholLabel15 = u"(بدهي مالياتي تا ماه گذشته)"_s;
// Field 16's label nests a bracketed word inside its outer brackets.
inline const QString kKholLabel16 = u"(تاريخ ثبت روزنامه(تخصيص))"_s;
inline const QString kKholLabel17 = u"(تعداد کل کارکنان)"_s;
inline const QString kKholLabel18 = u"(تعداد کارکنان خارجي)"_s;
inline const QString kKholHeader19 = u" (نحوه پرداخت)"_s;
inline const QString kKholLabel19 = u"(نحوه پرداخت)"_s;
inline const QString kKholLabel20 = u"(شماره سريال چک)"_s;
inline const QString kKholLabel21 = u"(تاريخ چک)"_s;
inline const QString kKholLabel22 = u"(کد بانک)"_s;
inline const QString kKholLabel24 = u"(شماره حساب)"_s;
inline const QString kKholLabel25 = u"(مبلغ پرداختي/مبلغ چک)"_s;
inline const QString kKholHeader23 = u" (نام شعبه بانک)"_s;
inline const QString kKholLabel23 = u"(نام شعبه بانک)"_s;
// Summary list templates. <label> stands for a field label and <n> for a bound, the same
// placeholders that named replaces in the payer and employee texts.
inline const QString kLengthExactOpen =
    u" طول فيلد <label> بايد <n> رقم باشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
inline const QString kLengthMax =
    u" طول فيلد <label> بايد حداکثر <n> رقم باشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
inline const QString kNonDigit =
    u" وجود کاراکتر غير عددي در فيلد <label> غير مجاز ميباشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
inline const QString kRequired =
    u" فيلد <label> جزو فيلدهاي الزامي بوده و نميتواند خالي و يا طول آن بيش از <n> رقم باشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
// Chosen by the summary list's payment mode. With the non-cash mode kNonCash makes a field
// required; without it kCash refuses a value in the field.
inline const QString kNonCash =
    u" نوع پرداخت (غير نقدي) انتخاب شده است ، لذا فيلد <label> جزو فيلدهاي الزامي بوده و نميتواند خالي و يا طول آن بيش از <n> رقم باشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
inline const QString kCash =
    u" نوع پرداخت (غير نقدي) انتخاب نشده است،در اين حالت وجود <label> بي منعي ميباشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
// Both branch-name texts are whole, with no placeholder, unlike the templates above them.
inline const QString kKhol23Length =
    u" نوع پرداخت (غير نقدي) انتخاب شده است ، لذا فيلد (نام شعبه بانک) جزو فيلدهاي الزامي بوده و نميتواند خالي و يا طول آن بيش از کاراکتر  باشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
inline const QString kKhol23Digit =
    u"وجود کاراکتر عددي در فيلد (نام شعبه بانک) غيرمجاز ميباشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;

} // namespace validation

namespace validation {

// Our own file errors (the file is refused before any field is checked); each is
// followed by the file's path.
inline const QString kFileNotRegular =
    u"مسير انتخاب شده يک فايل معمولي نيست و قابل کنترل نميباشد : "_s;
// Around the largest size in megabytes.
inline const QString kFileTooLargeOpen = u"حجم فايل انتخاب شده بيش از "_s;
// Follows the size in megabytes and precedes the path.
inline const QString kFileTooLargeClose = u" مگابايت است و قابل کنترل نميباشد : "_s;
// Refuses a file that is not UTF-16LE text with a byte order mark. kFileLineEnds refuses a file
// whose lines are not parted by CR LF.
inline const QString kFileNotUnicode =
    u"فايل انتخاب شده فايل متني يونيکد (UTF-16LE با نشانه ابتداي فايل) نيست. فايلهاي متني ليست حقوق و خلاصه ليست بايد توسط برنامه ايجاد شده و بدون تغيير باشند : "_s;
inline const QString kFileLineEnds =
    u"خطوط فايل انتخاب شده با CR LF از هم جدا نشده اند (فايل با ويرايشگر ديگري تغيير کرده است) و قابل کنترل نميباشد : "_s;
// kUnexpectedFailure also tells the user that the report up to that point is shown.
inline const QString kFileUnreadable = u"خواندن فايل انتخاب شده ممکن نيست : "_s;
inline const QString kUnexpectedFailure =
    u"خطاي پيش بيني نشده در کنترل ساختار فايل. گزارش تا اين مرحله نمايش داده ميشود : "_s;
// The salary list check's log could not be written; followed by its path.
inline const QString kLogNotWritten =
    u"ذخيره فايل جزئيات کنترل ساختار ممکن نشد.لطفا از وجود فولدر و اجازه نوشتن در آن اطمينان حاصل نماييد. گزارش کنترل در اين فرم نمايش داده ميشود : "_s;
// The disk was full when the log was written; followed by its path.
inline const QString kLogDiskFull =
    u"ذخيره فايل جزئيات کنترل ساختار ممکن نشد، زيرا ديسک پر است و فضاي خالي براي ذخيره آن وجود ندارد.لطفا فضاي ديسک را آزاد نموده و کنترل را دوباره اجرا نماييد. گزارش کنترل در اين فرم نمايش داده ميشود : "_s;
// The empty summary file, in the wording of the salary list's.
inline const QString kEmptyKhol =
    u" فايل خلاصه ليست حقوق خالي ميباشد و هيچ رکوردي در آن موجود نميباشد"_s;

} // namespace validation

namespace validation {

// The salary list file check.
inline const QString kHogogNoFile =
    u" -- ابتدا فايل متني ليست حقوق را از مسير مورد نظر انتخاب نماييد"_s;
// The wrong-name message in checkHogogFile's CheckFrame. kHogogNoFile, before it, is the frame's
// no-file message.
inline const QString kHogogWrongName =
    u" -- نام گذاري فايل ليست حقوق اشتباه است و يا آنرا صحيح انتخاب ننموده ايد،جهت اجراي عمليات کنترل ساختار فايل متني ، اصلاح نام آن ضروري ميباشد.قوانين نامگذاري فايل در دفترچه آمده است "_s;
// Reported by checkLines when the text holds fewer than two records, or when an empty line parts
// two records.
inline const QString kTwoRecords =
    u" فايل متني ليست حقوق حداقل بايد حاوي 2 رکورد باشد و ميان رکوردهاي آن هيچ خط خالي اي نبايد وجود داشته باشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
// Begins with kFieldCountEnd's words and adds a note. It is followed by the expected version,
// kStampNoteMiddle, the decoded stamp and kStampNoteClose.
inline const QString kStampNoteOpen =
    u" فيلد ميباشد.براي اطلاعات بيشتر به دفترچه راهنما مراجعه نماييد(توجه:يکي از علل اين خطا ميتواند استفاده از نسخه هاي قديمي برنامه يعني نسخ قبل از : "_s;
inline const QString kStampNoteMiddle =
    u"باشد.نسخه فايل متني موجود "_s;
inline const QString kStampNoteClose =
    u" ميباشد."_s;
// Headers of payer fields 1 to 21, each with a leading blank and the name in brackets.
// kPayerHeaders picks them by field number.
inline const QString kPayerHeader1 =
    u" (شماره پرونده)"_s;
inline const QString kPayerHeader2 =
    u" (کد شعبه)"_s;
inline const QString kPayerHeader3 =
    u" (سال پرداخت)"_s;
inline const QString kPayerHeader4 =
    u" (ماه پرداخت)"_s;
inline const QString kPayerHeader5 =
    u" (نوع اصلي پرداخت کننده حقوق)"_s;
inline const QString kPayerHeader6 =
    u" (نوع فرعي پرداخت کننده حقوق)"_s;
inline const QString kPayerHeader7 =
    u" (نام پرداخت کننده حقوق)"_s;
inline const QString kPayerHeader8 =
    u" (نام خانوادگي پرداخت کننده حقوق/نام شرکت)"_s;
inline const QString kPayerHeader9 =
    u" (نام شعبه)"_s;
inline const QString kPayerHeader10 =
    u" (شماره اقتصادي / کد ملي پرداخت کننده حقوق)"_s;
inline const QString kPayerHeader11 =
    u" (کد پستي پرداخت کننده حقوق)"_s;
inline const QString kPayerHeader12 =
    u" (شماره تلفن پرداخت کننده حقوق)"_s;
inline const QString kPayerHeader13 =
    u" (آدرس)"_s;
inline const QString kPayerHeader14 =
    u" (شماره ملي/گذرنامه امضا کننده اول)"_s;
inline const QString kPayerHeader15 =
    u" (نام امضا کننده اول)"_s;
inline const QString kPayerHeader16 =
    u" (نام خانوادگي امضا کننده اول)"_s;
inline const QString kPayerHeader17 =
    u" (سمت امضا کننده اول)"_s;
inline const QString kPayerHeader18 =
    u" (شماره ملي/گذرنامه امضا کننده دوم)"_s;
inline const QString kPayerHeader19 =
    u" (نام امضا کننده دوم)"_s;
inline const QString kPayerHeader20 =
    u" (نام خانوادگي امضا کننده دوم)"_s;
inline const QString kPayerHeader21 =
    u" (سمت امضا کننده دوم)"_s;
// Payer names put in for <name>. Field 10's length error names the economic number for a legal
// payer and the national code otherwise, while its character error always uses the short
// economic-number name. Field 11 uses the joined post code spelling for length and the spaced one
// for characters.
inline const QString kPayerNameFileNumber =
    u"شماره پرونده"_s;
inline const QString kPayerNameBranchCode =
    u"کد شعبه"_s;
inline const QString kPayerNameYear =
    u"سال"_s;
inline const QString kPayerNameMonth =
    u"ماه"_s;
inline const QString kPayerNameMainType =
    u"نوع اصلي پرداخت کننده حقوق"_s;
inline const QString kPayerNameSubType =
    u"نوع فرعي پرداخت کننده حقوق"_s;
inline const QString kPayerNameFirstName =
    u"نام پرداخت کننده حقوق"_s;
inline const QString kPayerNameFamilyName =
    u"نام خانوادگي پرداخت کننده حقوق/نام شرکت"_s;
inline const QString kPayerNameBranchName =
    u"نام شعبه"_s;
inline const QString kPayerNameEconomicNumberLong =
    u"شماره اقتصادي پرداخت کننده حقوق"_s;
inline const QString kPayerNameEconomicNumber =
    u"شماره اقتصادي"_s;
inline const QString kPayerNameNationalCode =
    u"کد ملي پرداخت کننده حقوق"_s;
inline const QString kPayerNamePostCodeJoined =
    u"کدپستي"_s;
inline const QString kPayerNamePostCode =
    u"کد پستي"_s;
inline const QString kPayerNamePhone =
    u"شماره تلفن"_s;
inline const QString kPayerNameAddress =
    u"آدرس"_s;
inline const QString kPayerNameSigner1Name =
    u"نام امضا کننده اول"_s;
inline const QString kPayerNameSigner1Family =
    u"نام خانوادگي امضا کننده اول"_s;
inline const QString kPayerNameSigner1Position =
    u"سمت امضا کننده اول"_s;
inline const QString kPayerNameSigner2Name =
    u"نام امضا کننده دوم"_s;
inline const QString kPayerNameSigner2Family =
    u"نام خانوادگي امضا کننده دوم"_s;
inline const QString kPayerNameSigner2Position =
    u"سمت امضا کننده دوم"_s;
// Values for <unit>: kUnitDigits for digit fields and the payee type, kUnitChars for names,
// positions and the address.
inline const QString kUnitDigits =
    u"رقم"_s;
inline const QString kUnitChars =
    u"کاراکتر"_s;
// Templates by letter: R is required and at most n units, E exactly n digits, X at most n digits,
// N no non-digit, D no digit, F not numeric. Employee fields reuse R and N. D has no leading blank
// and F has a double full stop, both kept.
inline const QString kPayerTemplateR =
    u" فيلد (<name>) جزو فيلدهاي الزامي بوده و نميتواند خالي و يا طول آن بيش از <n> <unit> باشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
inline const QString kPayerTemplateE =
    u" طول فيلد (<name>) بايد <n> رقم باشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
inline const QString kPayerTemplateX =
    u" طول فيلد (<name>) بايد حداکثر <n> رقم باشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
inline const QString kPayerTemplateN =
    u" وجود کاراکتر غير عددي در فيلد (<name>) غير مجاز ميباشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
inline const QString kPayerTemplateD =
    u"وجود کاراکتر عددي در فيلد (<name>) غير مجاز ميباشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
inline const QString kPayerTemplateF =
    u" (<name>) يک فيلد غير عددي ميباشد..لطفا نسبت به رفع اشکال اقدام نماييد "_s;
// Messages for payer fields 6 and 7, chosen by whether field 5 reads as 2. With 2, 6a asks for a
// one-digit subtype and 7b refuses a first name; otherwise 6b refuses a subtype and 7a asks for a
// first name of up to 15.
inline const QString kPayerMessage6a =
    u" براي موديان حقوقي ، فيلد (نوع فرعي پرداخت کننده حقوق) جزو فيلدهاي الزامي بوده و نميتواند خالي و يا طول آن بيش از 1 رقم باشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
inline const QString kPayerMessage6b =
    u" نوع اصلي پرداخت کننده حقوق (حقيقي) انتخاب شده است،در اين حالت وجود نوع فرعي پرداخت کننده حقوق بي منعي ميباشد و ذکر نوع اصلي پرداخت کننده حقوق کافيست.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
inline const QString kPayerMessage7a =
    u" براي موديان (حقيقي) ، فيلد (نام پرداخت کننده حقوق) جزو فيلدهاي الزامي بوده و نميتواند خالي و يا طول آن بيش از 15 رقم باشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
inline const QString kPayerMessage7b =
    u" نوع اصلي پرداخت کننده حقوق (حقيقي) انتخاب نشده است،در اين حالت وجود نام پرداخت کننده حقوق بي منعي ميباشد و ذکر نام شرکت کافيست.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
// Whole messages for fields 8 and 17, used in place of the D and F templates.
inline const QString kPayerMessage8 =
    u"وجود کاراکتر عددي در فيلد (نام خانوادگي پرداخت کننده حقوق/نام شرکت) غير مجاز عددي ميباشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
inline const QString kPayerMessage17 =
    u"(سمت امضا کننده اول) يک فيلد غير عددي ميباشد..لطفا نسبت به رفع اشکال اقدام نماييد "_s;

} // namespace validation

namespace validation {

// Fields 1 to 16 of an employee line.
inline const QString kEmployeeLabel1 =
    u"شماره ملي / شماره گذرنامه دريافت کننده حقوق"_s;
inline const QString kEmployeeLabel2 =
    u"نام دريافت کننده حقوق"_s;
inline const QString kEmployeeLabel3 =
    u"نام خانوادگي دريافت کننده حقوق"_s;
inline const QString kEmployeeLabel4 =
    u"نام پدر دريافت کننده حقوق"_s;
inline const QString kEmployeeLabel5 =
    u"نوع استخدام دريافت کننده حقوق"_s;
inline const QString kEmployeeLabel6 =
    u"کد پستي دريافت کننده حقوق"_s;
inline const QString kEmployeeLabel7 =
    u"سمت يا شغل دريافت کننده حقوق"_s;
inline const QString kEmployeeLabel8 =
    u"سابقه دريافت کننده حقوق"_s;
inline const QString kEmployeeLabel9 =
    u"کد مدرک تحصيلي دريافت کننده حقوق"_s;
inline const QString kEmployeeLabel10 =
    u"کد رسته دريافت کننده حقوق"_s;
inline const QString kEmployeeLabel11 =
    u"کد معافيت دريافت کننده حقوق"_s;
inline const QString kEmployeeLabel12 =
    u"کد مليت دريافت کننده حقوق"_s;
inline const QString kEmployeeLabel13 =
    u"نام کشور دريافت کننده حقوق"_s;
inline const QString kEmployeeLabel14 =
    u"کد نوع بيمه دريافت کننده حقوق"_s;
inline const QString kEmployeeLabel15 =
    u"نام بيمه دريافت کننده حقوق"_s;
inline const QString kEmployeeLabel16 =
    u"شماره بيمه دريافت کننده حقوق"_s;
// Field 5's bound, written as a word into the required template.
inline const QString kEmployeeWordTwo =
    u"دو"_s;
// No-digit templates. The first, with a leading blank, serves fields 2 to 4; the joined form, with
// no blank, serves fields 7, 13 and 15.
inline const QString kEmployeeTemplateNoDigit =
    u" وجود کاراکتر عددي در فيلد (<label>) غير مجاز ميباشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
inline const QString kEmployeeTemplateNoDigitJoined =
    u"وجود کاراکتر عددي در فيلد (<label>) غيرمجاز ميباشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
// Field 1's length messages. The Iranian one asks for exactly 10 characters and the foreign one
// for at most 10. Only the Iranian rule is followed by the digit rule and the check digit.
inline const QString kEmployee1IranianLength =
    u" براي دريافت کنندگان حقوق ايراني فيلد (شماره ملي دريافت کننده حقوق) جزو فيلدهاي الزامي بوده و نميتواند خالي و يا طول آن مخالف 10 کاراکتر باشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
inline const QString kEmployee1ForeignLength =
    u" براي دريافت کنندگان حقوق خارجي فيلد (شماره گذرنامه دريافت کننده حقوق) جزو فيلدهاي الزامي بوده و نميتواند خالي و يا طول آن بيشتر از 10 کاراکتر باشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
// Used whole for field 6's empty-or-10 rule. The next two serve field 13 for a foreign payee and
// field 16's at-most-12 rule. This text keeps its double blank.
inline const QString kEmployee6Length =
    u" طول فيلد (کد پستي دريافت کننده حقوق) بايد  10 رقم باشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
inline const QString kEmployee13ForeignLength =
    u" در حالتيکه مليت پرداخت کننده حقوق خارجي باشد،فيلد (نام کشور دريافت کننده حقوق) جزو فيلدهاي الزامي بوده و نميتواند خالي و يا طول آن بيش از 20 کاراکتر باشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
inline const QString kEmployee16Length =
    u" طول فيلد (شماره بيمه دريافت کننده حقوق) بايد حداکثر 12 رقم باشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
// Must-be-empty messages: this one for field 13 of an Iranian payee, the next for field 15 when
// field 14 does not read as 0, and kEmployee16Other for field 16 when it does.
inline const QString kEmployee13Iranian =
    u" مليت دريافت کننده حقوق (ايراني) انتخاب شده است،در اين حالت ذکر نام کشور دريافت کننده حقوق (يعني ايران) الزامي نميباشد و ذکر مليت دريافت کننده حقوق کافيست.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
inline const QString kEmployee15NotOther =
    u" در صورت ساير نبودن نوع بيمه  فيلد (نام بيمه دريافت کننده حقوق) جزو فيلدهاي الزامي نبوده و نميتواند غير خالي باشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
inline const QString kEmployee16Other =
    u" نوع بيمه اين دريافت کننده حقوق (ساير) انتخاب شده است،در اين حالت وجود شماره بيمه بي منعي ميباشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
// Digit-rule and check-digit messages of field 1, used only for an Iranian payee.
inline const QString kEmployee1NonDigit =
    u" وجود کاراکتر غير عددي در فيلد (شماره ملي دريافت کننده حقوق) غير مجاز ميباشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
inline const QString kEmployee1CheckDigit =
    u" شماره ملي دريافت کننده حقوق نامعتبر ميباشد.لطفا نسبت به اصلاح آن اقدام نماييد "_s;
// The bound is the width at which the file writer puts the field.
inline const QString kEmployee15OtherLength =
    u" در صورت ساير بودن نوع بيمه فيلد (نام بيمه دريافت کننده حقوق) جزو فيلدهاي الزامي بوده و نميتواند خالي و يا طول آن بيش از <n> کاراکتر باشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;

} // namespace validation

namespace validation {

// Fields 17 to 34 of an employee line, the amounts.
inline const QString kAmountLabel17 =
    u"حقوق و مزايـــاي نقدي مستمر پرداختي / تخصيصي در ماه جاري"_s;
// Picked through kAmountLabels from field 17 on. amountTexts composes each once into a header and
// into kAmountLength and kAmountNonDigit.
inline const QString kAmountLabel18 =
    u"اضافه کار و مزاياي غير مستمر نقدي  پرداختي در ماه جاري"_s;
inline const QString kAmountLabel19 =
    u"ساير پرداختهاي ماه جاري"_s;
inline const QString kAmountLabel20 =
    u"جمع کل مبالغ پرداختي/ تخصيصي نقدي در ماه جاري"_s;
inline const QString kAmountLabel21 =
    u"کسر ميشود معافيت ماده 91 (به استثنا بندهاي 10 و 13)"_s;
inline const QString kAmountLabel22 =
    u"مانده پرداختي/تخصيصي نقدي پس از کسر معافيت مـــاده 91 (به استثنابندهاي10و13)"_s;
inline const QString kAmountLabel23 =
    u"مبلغ پرداختي/تخصيصي غير نقدي ماه جاري"_s;
inline const QString kAmountLabel24 =
    u"مبلغ قابل احتساب بابت مسکن ماه جاري(بند الف ماده 83)"_s;
inline const QString kAmountLabel25 =
    u"مبلغ قابل احتساب بابت اتومبيل در ماه جاري(بند ب ماده 83)"_s;
inline const QString kAmountLabel26 =
    u"جمع کل مبالغ پرداختي/ تخصيصي غير نقدي ماه جاري"_s;
inline const QString kAmountLabel27 =
    u"مانده پرداختي/ تخصيصي غير نقدي ماه جاري پس از کسر معافيت موضوع بند 13 ماده 91"_s;
inline const QString kAmountLabel28 =
    u"مبلغ پرداختي/تخصيصي پـاداش يــا عيدي پايان سال درماه جاري"_s;
inline const QString kAmountLabel29 =
    u"مانده پرداختي/ تخصيصي عيدي يا پاداش پس از کسر معافيت بند 10 ماده 91 در ماه جاري"_s;
inline const QString kAmountLabel30 =
    u"جمع کل مانده حقوق و مزاياي نقدي،غير نقدي و عيدي و پاداش در ماه جاري"_s;
inline const QString kAmountLabel31 =
    u"کسر ميشود ساير معافيت هاي ماه جاري(به غير از معافيت موضوع ماده 84"_s;
inline const QString kAmountLabel32 =
    u"درآمد مشمول ماليات حقوق پس از کسر معافيت موضوع ماده 84"_s;
inline const QString kAmountLabel33 =
    u"ماليات قابل پرداخت ماه جاري"_s;
inline const QString kAmountLabel34 =
    u"ماليات قابل پرداخت پس از اعمال معافيت موضوع ماده 92 (ويژه مناطق کمتر توسعه يافته)"_s;
// Amount templates. The bound 10 written into their wording is kAmountWidth.
inline const QString kAmountLength =
    u" طول فيلد (<label>) بايد حداکثر 10 رقم باشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
inline const QString kAmountNonDigit =
    u" وجود کاراکتر غير عددي در فيلد (<label>) غير مجاز ميباشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
// Whole texts for fields 31, 33 and 34, which amountTexts takes in place of the filled templates.
// Their bracketed labels differ from kAmountLabel31, 33 and 34 by blanks and brackets.
inline const QString kAmount31Length =
    u" طول فيلد ( کسر ميشود ساير معافيت هاي ماه جاري(به غير از معافيت موضوع ماده 84)) بايد حداکثر 10 رقم باشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
inline const QString kAmount31NonDigit =
    u" وجود کاراکتر غير عددي در فيلد ( کسر ميشود ساير معافيت هاي ماه جاري(به غير از معافيت موضوع ماده 84)) غير مجاز ميباشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
inline const QString kAmount33Length =
    u" طول فيلد (ماليات قابل پرداخت ماه جاري ) بايد حداکثر 10 رقم باشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
inline const QString kAmount33NonDigit =
    u" وجود کاراکتر غير عددي در فيلد (ماليات قابل پرداخت ماه جاري ) غير مجاز ميباشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
inline const QString kAmount34Length =
    u" طول فيلد (ماليات قابل پرداخت پس از اعمال معافيت موضوع ماده 92 (ويژه مناطق کمتر توسعه يافته) ) بايد حداکثر 10 رقم باشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;
inline const QString kAmount34NonDigit =
    u" وجود کاراکتر غير عددي در فيلد (ماليات قابل پرداخت پس از اعمال معافيت موضوع ماده 92 (ويژه مناطق کمتر توسعه يافته) ) غير مجاز ميباشد.لطفا نسبت به رفع اشکال اقدام نماييد "_s;

} // namespace validation
