#!/usr/bin/env python3
# Writes the expected submission files of the tests. Each line is typed here as
# it must appear in the file; this script only encodes it: UTF-16LE, the mark
# FF FE once, CR LF after every line, nothing after the last.
import os

HERE = os.path.dirname(os.path.abspath(__file__))

# Bank branch name of the summary fixtures: Persian letters (Arabic yeh, keheh)
# and an apostrophe.
BRANCH = "شعبه کيش'ي ملک"


def write(name, lines):
    data = b"\xff\xfe" + b"".join((line + "\r\n").encode("utf-16-le") for line in lines)
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


# The line writer: fields joined as given, CR and LF dropped, no quoting.
write("lines.txt", [
    "1234567890  ,,کيش'ي,ab,\"q\",x,y",
    "۱۲ ملک",
    "z",
])

# Summary lines from two records built in the test (every rule, Null values).
write("khol_rules.txt", [
    "1234567890  ,1389,1 ,12,0,0,0,123456789012,123456789012345,0,12345678901234567,78,5,6,7,"
    "13890115,1234,,2,123456789012345,13890201,12," + BRANCH + ",0123456789,12345678901234",
    "123456789012,89  ,12," + "0," * 12 + "," * 9 + "0",
])

# The summary list file of the database fixture.
write("WK138901.TXT", [
    "123456789012,1389,01,250000000,200000000,15000000,0,0,15000000,0,0,0,0,0,0,"
    "13890131,12,1,2,987654321098765,13890205,3," + BRANCH + ",0012345678901,15000000",
])
