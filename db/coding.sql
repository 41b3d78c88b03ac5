-- Initial coding rows: every list with its title, as the current version holds them.
-- MCode, MDesc, SCode, SDesc.

-- 1
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('1', 'مدرک تحصيلي', '1', 'بي سواد و کم سواد');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('1', 'مدرک تحصيلي', '2', 'زير ديپلم');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('1', 'مدرک تحصيلي', '3', 'ديپلم');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('1', 'مدرک تحصيلي', '4', 'فوق ديپلم');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('1', 'مدرک تحصيلي', '5', 'ليسانس');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('1', 'مدرک تحصيلي', '6', 'فوق ليسانس');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('1', 'مدرک تحصيلي', '7', 'دکتري');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('1', 'مدرک تحصيلي', '8', 'حوزوي');

-- 2
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('2', 'سمت يا شغل', '0', 'ساير');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('2', 'سمت يا شغل', '1', 'مدير عامل');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('2', 'سمت يا شغل', '2', 'عضو هيات مديره');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('2', 'سمت يا شغل', '3', 'مدير');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('2', 'سمت يا شغل', '4', 'معاون');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('2', 'سمت يا شغل', '5', 'رئيس');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('2', 'سمت يا شغل', '6', 'سرپرست');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('2', 'سمت يا شغل', '7', 'کارشناس');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('2', 'سمت يا شغل', '8', 'کاردان');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('2', 'سمت يا شغل', '9', 'کارمند اداري');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('2', 'سمت يا شغل', '10', 'حسابدار');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('2', 'سمت يا شغل', '11', 'منشي');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('2', 'سمت يا شغل', '12', 'تکنسين');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('2', 'سمت يا شغل', '13', 'کارگر');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('2', 'سمت يا شغل', '14', 'راننده');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('2', 'سمت يا شغل', '15', 'نگهبان');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('2', 'سمت يا شغل', '16', 'خدمتگزار');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('2', 'سمت يا شغل', '17', 'انباردار');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('2', 'سمت يا شغل', '18', 'آموزگار');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('2', 'سمت يا شغل', '19', 'پزشک');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('2', 'سمت يا شغل', '20', 'پرستار');

-- 3
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('3', 'سري شناسنامه', '1', 'الف');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('3', 'سري شناسنامه', '2', 'ب');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('3', 'سري شناسنامه', '3', 'ج');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('3', 'سري شناسنامه', '4', 'د');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('3', 'سري شناسنامه', '5', 'ه');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('3', 'سري شناسنامه', '6', 'و');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('3', 'سري شناسنامه', '7', 'ز');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('3', 'سري شناسنامه', '8', 'ح');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('3', 'سري شناسنامه', '9', 'ط');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('3', 'سري شناسنامه', '10', 'ي');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('3', 'سري شناسنامه', '11', 'ک');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('3', 'سري شناسنامه', '12', 'ل');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('3', 'سري شناسنامه', '13', 'م');

-- 4
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('4', 'ماه', '01', 'فروردين');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('4', 'ماه', '02', 'ارديبهشت');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('4', 'ماه', '03', 'خرداد');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('4', 'ماه', '04', 'تير');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('4', 'ماه', '05', 'مرداد');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('4', 'ماه', '06', 'شهريور');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('4', 'ماه', '07', 'مهر');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('4', 'ماه', '08', 'آبان');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('4', 'ماه', '09', 'آذر');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('4', 'ماه', '10', 'دي');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('4', 'ماه', '11', 'بهمن');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('4', 'ماه', '12', 'اسفند');

-- 5
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('5', 'نوع پرداخت کننده اصلي', '1', 'حقيقي');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('5', 'نوع پرداخت کننده اصلي', '2', 'حقوقي');

-- 6
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('6', 'نوع پرداخت کننده فرعي', '1', 'وزارتخانه');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('6', 'نوع پرداخت کننده فرعي', '2', 'موسسه دولتي');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('6', 'نوع پرداخت کننده فرعي', '3', 'شرکت دولتي');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('6', 'نوع پرداخت کننده فرعي', '4', 'ساير دستگاه هاي دولتي');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('6', 'نوع پرداخت کننده فرعي', '5', 'نهادهاي عمومي غير دولتي');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('6', 'نوع پرداخت کننده فرعي', '6', 'بخش خصوصي');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('6', 'نوع پرداخت کننده فرعي', '7', 'ساير پرداخت کنندگان حقوق');

-- 7
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('7', 'نحوه محاسبه ماليات', '1', 'ماهانه');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('7', 'نحوه محاسبه ماليات', '2', 'سالانه');

-- 8
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('8', 'ليست نام بانکها', '0', 'ساير');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('8', 'ليست نام بانکها', '1', 'بانک ملي ايران');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('8', 'ليست نام بانکها', '2', 'بانک سپه');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('8', 'ليست نام بانکها', '3', 'بانک صادرات ايران');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('8', 'ليست نام بانکها', '4', 'بانک تجارت');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('8', 'ليست نام بانکها', '5', 'بانک ملت');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('8', 'ليست نام بانکها', '6', 'بانک رفاه کارگران');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('8', 'ليست نام بانکها', '7', 'بانک مسکن');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('8', 'ليست نام بانکها', '8', 'بانک کشاورزي');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('8', 'ليست نام بانکها', '9', 'بانک صنعت و معدن');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('8', 'ليست نام بانکها', '10', 'بانک توسعه صادرات ايران');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('8', 'ليست نام بانکها', '11', 'پست بانک ايران');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('8', 'ليست نام بانکها', '12', 'بانک اقتصاد نوين');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('8', 'ليست نام بانکها', '13', 'بانک پارسيان');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('8', 'ليست نام بانکها', '14', 'بانک کارآفرين');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('8', 'ليست نام بانکها', '15', 'بانک سامان');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('8', 'ليست نام بانکها', '16', 'بانک سينا');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('8', 'ليست نام بانکها', '17', 'بانک پاسارگاد');

-- 9
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('9', 'نحوه پرداخت', '1', 'نقدي');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('9', 'نحوه پرداخت', '2', 'غير نقدي - چک');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('9', 'نحوه پرداخت', '3', 'ارائه ليست بدون پرداخت ماليات');

-- 10
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('10', 'رسته شغلي', '0', 'ساير');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('10', 'رسته شغلي', '1', 'آموزشي و فرهنگي');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('10', 'رسته شغلي', '2', 'اداري و مالي');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('10', 'رسته شغلي', '3', 'امور اجتماعي');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('10', 'رسته شغلي', '4', 'بهداشتي و درماني');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('10', 'رسته شغلي', '5', 'فني و مهندسي');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('10', 'رسته شغلي', '6', 'کشاورزي و محيط زيست');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('10', 'رسته شغلي', '7', 'خدمات');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('10', 'رسته شغلي', '8', 'فناوري اطلاعات');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('10', 'رسته شغلي', '9', 'هنري و رسانه اي');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('10', 'رسته شغلي', '10', 'حراست و نگهباني');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('10', 'رسته شغلي', '11', 'کارگري');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('10', 'رسته شغلي', '12', 'ترابري');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('10', 'رسته شغلي', '13', 'توليدي');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('10', 'رسته شغلي', '14', 'کنترل کيفي');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('10', 'رسته شغلي', '15', 'تحقيقات');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('10', 'رسته شغلي', '16', 'انبارداري');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('10', 'رسته شغلي', '17', 'قضات');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('10', 'رسته شغلي', '18', 'اعضاهيات علمي دانشگاه وموسسات آموزش عالي وتحقيقاتي');

-- 11
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('11', 'تابعيت', '1', 'ايراني');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('11', 'تابعيت', '2', 'خارجي');

-- 12
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '1', 'ايران');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '2', 'افغانستان');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '3', 'عراق');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '4', 'پاکستان');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '5', 'ترکيه');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '6', 'آذربايجان');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '7', 'ارمنستان');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '8', 'ترکمنستان');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '9', 'تاجيکستان');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '10', 'ازبکستان');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '11', 'قزاقستان');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '12', 'قرقيزستان');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '13', 'گرجستان');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '14', 'روسيه');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '15', 'اوکراين');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '16', 'بلاروس');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '17', 'چين');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '18', 'هند');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '19', 'بنگلادش');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '20', 'سريلانکا');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '21', 'ژاپن');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '22', 'کره جنوبي');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '23', 'مالزي');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '24', 'اندونزي');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '25', 'فيليپين');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '26', 'امارات متحده عربي');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '27', 'عربستان سعودي');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '28', 'کويت');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '29', 'قطر');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '30', 'بحرين');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '31', 'عمان');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '32', 'يمن');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '33', 'سوريه');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '34', 'لبنان');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '35', 'اردن');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '36', 'مصر');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '37', 'آلمان');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '38', 'فرانسه');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '39', 'انگلستان');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '40', 'ايتاليا');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '41', 'اسپانيا');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '42', 'هلند');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '43', 'بلژيک');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '44', 'سوئيس');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '45', 'اتريش');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '46', 'سوئد');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '47', 'نروژ');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '48', 'دانمارک');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '49', 'يونان');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '50', 'لهستان');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '51', 'آمريکا');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '52', 'کانادا');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '53', 'استراليا');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '54', 'برزيل');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('12', 'نام کشور', '55', 'آفريقاي جنوبي');

-- 13
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('13', 'کد اشخاص معاف', '0', 'عدم معافيت');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('13', 'کد اشخاص معاف', '1', 'شاغلين در مناطق کمتر توسعه يافته 50 درصد معافيت');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('13', 'کد اشخاص معاف', '2', 'آزادگان');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('13', 'کد اشخاص معاف', '3', 'جانبازان انقلاب اسلامي و جنگ تحميلي');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('13', 'کد اشخاص معاف', '4', 'پرسنل نيروي مسلح اعم از نظامي و انتظامي');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('13', 'کد اشخاص معاف', '5', 'مشمولان قانون استخدامي وزارت اطلاعات');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('13', 'کد اشخاص معاف', '6', 'شاغلين در مناطق آزاد تجاري - صنعتي');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('13', 'کد اشخاص معاف', '7', 'آزاده وجانباز');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('13', 'کد اشخاص معاف', '8', 'بازنشسته - وظيفه و مستمري بگير');

-- 14
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('14', 'نوع خلاصه ليست', '1', 'عادي');

-- 15
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('15', 'نوع استخدام', '0', 'ساير');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('15', 'نوع استخدام', '1', 'رسمي');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('15', 'نوع استخدام', '2', 'پيماني');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('15', 'نوع استخدام', '3', 'قراردادي');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('15', 'نوع استخدام', '4', 'روزمزد');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('15', 'نوع استخدام', '5', 'موقت');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('15', 'نوع استخدام', '6', 'طرحي');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('15', 'نوع استخدام', '7', 'مامور');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('15', 'نوع استخدام', '8', 'ساعتي');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('15', 'نوع استخدام', '9', 'رسمي فصلي');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('15', 'نوع استخدام', '10', 'کارمزدي');

-- 16
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('16', 'نوع بيمه', '0', 'ساير');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('16', 'نوع بيمه', '1', 'تامين اجتماعي');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('16', 'نوع بيمه', '2', 'خدمات درماني');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('16', 'نوع بيمه', '3', 'بيمه نشده');

-- 17
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('17', 'معافيت سالانه ماده 84', '1388', '50000000');

-- 18
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('18', 'وضعيت مسکن', '1', 'عدم استفاده از مسکن');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('18', 'وضعيت مسکن', '2', 'استفاده از مسکن با اثاثيه');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('18', 'وضعيت مسکن', '3', 'استفاده از مسکن بدون اثاثيه');

-- 19
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('19', 'وضعيت اتومبيل', '1', 'عدم استفاده از اتومبيل');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('19', 'وضعيت اتومبيل', '2', 'استفاده از اتومبيل با راننده');
INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES ('19', 'وضعيت اتومبيل', '3', 'استفاده از اتومبيل بدون راننده');
