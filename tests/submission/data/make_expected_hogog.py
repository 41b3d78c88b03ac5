#!/usr/bin/env python3
# Writes the expected salary list files of tst_hogogfile. Every line is typed
# here as the file must hold it, field by field from the fixture the test
# builds; this script only encodes it: UTF-16LE, the mark FF FE once, CR LF
# after every line, nothing after the last.
import base64
import os

HERE = os.path.dirname(os.path.abspath(__file__))

# The version stamp: the version text's code page 1256 bytes in Base64.
VERSION = "( نسخه 1.1.38 - 89/03/03 )"
STAMP = "KCDk087lIDEuMS4zOCAtIDg5LzAzLzAzICk="
assert base64.b64encode(VERSION.encode("cp1256")).decode() == STAMP

# Position 50 of list 2: 32 units, a blank at unit 30, so the cut to 30 leaves
# 29 after the trim.
POSITION = "کارشناس ارشد امور مالي و امور کل"
assert len(POSITION) > 30 and POSITION[29] == " "
POSITION_30 = POSITION[:30].rstrip(" ")
assert len(POSITION_30) == 29

# Insurance 5 of list 16, added by the user: cut to 15 units.
INSURANCE = "بيمه تکميلي دانا پارسيان"
INSURANCE_15 = INSURANCE[:15].rstrip(" ")
assert INSURANCE_15 == "بيمه تکميلي دان"


def write(name, lines):
    data = b"\xff\xfe" + b"".join((line + "\r\n").encode("utf-16-le") for line in lines)
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


HEADER = ",".join([
    "123456789012",        # 1 file number
    "123",                 # 2 branch code of 3 digits, whole
    "1389", "01",          # 3, 4 year and month
    "1", "2",              # 5, 6 payer types
    "علي",                 # 7 first name
    "شرکت پارس'ي کيان",    # 8 family: apostrophe, Arabic yeh, keheh
    "مرکزي",               # 9 branch name
    "411111111111",        # 10 economic code
    "1234567890",          # 11 postal code
    "021-88888888",        # 12 telephone, stored with blanks around it
    "تهران،خيابان وليعصر",  # 13 address typed with a line break
    "0012345679", "رضا", "کريمي", "مدير عامل",  # 14-17 first signer (position padded)
    "", "", "", "",        # 18-21 no second signer
    STAMP,                 # 22
])

# An Iranian employee: the country recorded is not written; insurance 1 as is.
IRANIAN = ",".join([
    "0012345679", "مريم", "کاظمي'نيا", "حسن", "1", "1111111111", POSITION_30,
    "5", "5", "1", "0", "1",
    "",                    # 13 no country for an Iranian
    "1", "",               # 14, 15 insurance 1, no name
    "123456",
    "2500000", "0", "1500000", "4000000", "0", "4000000",  # 17-22 (17 stored " 2500000")
    "300000", "0", "0", "300000", "300000", "200000",      # 23-28
    "0", "4500000", "0", "4500000", "120000", "120000",    # 29-34
])

# A foreign employee with a user-added insurance; the last six amounts Null.
FOREIGN = ",".join([
    "P1234567", "احمد", "شاه", "", "3", "", "مدير عامل",
    "12", "2", "4", "0", "2",
    "پاکستان",             # 13 the country's name
    "0", INSURANCE_15,     # 14 "0", 15 the insurance's name
    "",
    "1000000", "0", "0", "1000000", "0", "1000000",
    "0", "0", "0", "0", "0", "0",
    "", "", "", "", "", "",  # 29-34 Null
])

write("WH138901.TXT", [HEADER, IRANIAN, FOREIGN])
