-- Tables of the current structure. Every column is text; widths are enforced
-- (velmar_makedb rewrites each column as case-blind TEXT(n) with a width check).
-- Codes of the coding lists are up to 4 characters wide.

-- Accounts. The password column holds a salted hash.
CREATE TABLE User_Defination (
  UserNamee TEXT(10) NOT NULL,
  Passwordd TEXT(128) NOT NULL,
  Name TEXT(15),
  Family TEXT(20),
  Access_Level TEXT(1),
  PRIMARY KEY (UserNamee)
);

-- Coding lists: one row per entry of a numbered list.
CREATE TABLE ZELtbCoding (
  MCode TEXT(5) NOT NULL,
  MDesc TEXT(50),
  SCode TEXT(4) NOT NULL,
  SDesc TEXT(50),
  PRIMARY KEY (MCode, SCode)
);

-- The salary payer (one row). CodeShobe has its widened width of 5.
CREATE TABLE ZELtbKarfarma (
  TFN TEXT(12) NOT NULL,
  CodeShobe TEXT(5) NOT NULL,
  MMoadiType TEXT(4),
  SMoadiType TEXT(4),
  MohasebeType TEXT(4),
  Name TEXT(15),
  Family TEXT(50),
  ShobeName TEXT(30),
  Tin TEXT(12),
  PostCode TEXT(10),
  CodeHozeh TEXT(6),
  TelNo TEXT(20),
  Address TEXT(150),
  MelliCode1 TEXT(10),
  EmzaName1 TEXT(15),
  EmzaFamily1 TEXT(50),
  EmzaSemat1 TEXT(30),
  MelliCode2 TEXT(10),
  EmzaName2 TEXT(15),
  EmzaFamily2 TEXT(50),
  EmzaSemat2 TEXT(30),
  EdareName TEXT(50),
  PRIMARY KEY (TFN, CodeShobe)
);

-- Employees of the payer.
CREATE TABLE ZELtbKarkonan (
  TFN TEXT(12) NOT NULL,
  MelliCode TEXT(10) NOT NULL,
  Name TEXT(15),
  Family TEXT(50),
  FatherName TEXT(15),
  PostCode TEXT(10),
  Semat TEXT(4),
  Sabege TEXT(2),
  Madrak TEXT(4),
  Rasteh TEXT(4),
  InsuNo TEXT(12),
  ShakhsMoafCode TEXT(4),
  MelliatCode TEXT(4),
  KeshvarCode TEXT(4),
  BeginDate TEXT(8),
  EndDate TEXT(8),
  EstekhdamType TEXT(4),
  BimehType TEXT(4),
  HomeAddress TEXT(150),
  PRIMARY KEY (TFN, MelliCode)
);
-- Salary rows meet their employee by national code alone.
CREATE INDEX ZELtbKarkonan_MelliCode ON ZELtbKarkonan (MelliCode);

-- Monthly salary rows: amounts are rials as digits.
CREATE TABLE ZELtbHogog (
  TFN TEXT(12) NOT NULL,
  MelliCode TEXT(10) NOT NULL,
  TaxYear TEXT(4) NOT NULL,
  TaxMonth TEXT(2) NOT NULL,
  NJariHogog TEXT(10),
  JariEzafeKar TEXT(10),
  NJariSayerPardakhtiha TEXT(10),
  NTotalDaramad TEXT(10),
  NJariMoafiate91 TEXT(10),
  NDaramadeMashmol TEXT(10),
  GJariHogog TEXT(10),
  MaskanStatus TEXT(1),
  MaskanMablagh TEXT(10),
  OtomobilStatus TEXT(1),
  OtomobilMablagh TEXT(10),
  GTotalDaramad TEXT(10),
  GDaramadeMashmol TEXT(10),
  PJariHogog TEXT(10),
  PDaramadeMashmol TEXT(10),
  NGPTotalDaramadeMashmol TEXT(10),
  SayereMoafiatha TEXT(10),
  FinalDaramadeMashmol TEXT(10),
  JariTax TEXT(10),
  FinalTax TEXT(10),
  PRIMARY KEY (TFN, MelliCode, TaxYear, TaxMonth)
);
-- A month of the payer is read, totalled and copied as a whole.
CREATE INDEX ZELtbHogog_Month ON ZELtbHogog (TFN, TaxYear, TaxMonth);
-- The employee delete check looks for any salary row of a national code.
CREATE INDEX ZELtbHogog_MelliCode ON ZELtbHogog (MelliCode);

-- Monthly summary and payment lists. This month's totals take 15 digits, the
-- earlier months' 17; ChequeSeriNo has its widened width of 15.
CREATE TABLE ZELtbKholList (
  TFN TEXT(12) NOT NULL,
  KholListType TEXT(4) NOT NULL,
  TaxYear TEXT(4) NOT NULL,
  TaxMonth TEXT(2) NOT NULL,
  JariSumHogog TEXT(15),
  JariSumMashmol TEXT(15),
  JariTax TEXT(15),
  JariJarimeDo TEXT(15),
  JariJarimeBist TEXT(15),
  JariBedehiTax TEXT(15),
  GablSumHogog TEXT(17),
  GablSumMashmol TEXT(17),
  GablTax TEXT(17),
  GablJarimeDo TEXT(17),
  GablJarimeBist TEXT(17),
  GablBedehiTax TEXT(17),
  RoznameDate TEXT(8),
  KarkonanNo TEXT(6),
  KharejiNo TEXT(4),
  NahveyePardakht TEXT(4),
  ChequeSeriNo TEXT(15),
  ChequeDate TEXT(8),
  BankName TEXT(4),
  ShobeName TEXT(25),
  HesabNo TEXT(13),
  MablagPardakhti TEXT(15),
  PRIMARY KEY (TFN, KholListType, TaxYear, TaxMonth)
);
