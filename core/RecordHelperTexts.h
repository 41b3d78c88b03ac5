#pragma once

#include <QString>

namespace core {

// Fixed texts of the coding-list, record and month helpers.

// An empty coding list: before and after its number.
inline const QString kMsgCodingListEmptyBefore = QStringLiteral(" اطلاعات پايه مربوط به ");
inline const QString kMsgCodingListEmptyAfter = QStringLiteral(" خالي ميباشد ");
// A code its list lacks.
inline const QString kInvalidCodeText = QStringLiteral("کد نامعتبر");
// The coding table holds no row.
inline const QString kMsgCodingTableEmpty = QStringLiteral(" جدول اطلاعات پايه خالي ميباشد ");
// No payer row: two paragraphs joined by a carriage return.
inline const QString kMsgNoPayerFirst = QStringLiteral(
    ".کاربر گرامي جهت استفاده از برنامه  و فعال شدن تمامي قسمت هاي آن، تعريف پرداخت کننده حقوق "
    "الزامي ميباشد.جهت تعريف پرداخت کننده حقوق لطفا دکمه (تعريف پرداخت کننده حقوق را کليک نماييد)");
inline const QString kMsgNoPayerSecond =
    QStringLiteral("توجه : درصورتيکه فقط جهت کنترل صحت اطلاعات موجود در فايلهاي متني از سيستم "
                   "استفاده مينماييد ، نيازي به تعريف پرداخت کننده حقوق نميباشد.جهت کنترل ساختار و "
                   "مشاهده محتوي فايلهاي الکترونيکي که از بانک اطلاعاتي قبلي خود استخراج گرديده "
                   "است،دکمه (کنترل و نمايش محتواي فايلهاي الکترونيکي) را کليک نماييد");
// The month copy meets a salary row that exists in the target month.
inline const QString kMsgCopyDuplicate =
    QStringLiteral("برخي و يا تمام اطلاعات انتخاب شده در مبدا ، در مقصد موجود ميباشد.ادامه عمليات "
                   "انتقال امکان پذير نميباشد");
// The target month of a copy holds salary rows already.
inline const QString kMsgTargetMonthHasRows =
    QStringLiteral(" سال و ماه مقصد انتخاب شده داراي اطلاعات ميباشد.ادامه عمليات انتقال اطلاعات "
                   "امکانپذير نميباشد ");

} // namespace core
