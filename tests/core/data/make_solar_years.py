#!/usr/bin/env python3
"""Writes solar_years.txt: each Solar Hijri year from 1278 to 1580 with the
Gregorian date of its 1 Farvardin and whether it is a leap year (Esfand 30).

Written on its own, apart from the program's conversion, so the test compares
two separate derivations of the calendar.

Leap years follow the break-year rule: the years from one break year to the
next fall into cycles that each begin with a leap year and have a leap year
every fourth year, the last one five years before the cycle ends. The cycles
are 33 years long; a stretch whose length leaves 29 over ends with a 29-year
cycle, and one that leaves 4 over ends with a 37-year cycle.

Dates are counted day by day from 1 Farvardin 1279 = 21 March 1900.
"""
import datetime
import pathlib

BREAKS = [-61, 9, 38, 199, 426, 686, 756, 818, 1111, 1181, 1210, 1635, 2060,
          2097, 2192, 2262, 2324, 2394, 2456, 3178]
FIRST, LAST = 1278, 1580
EPOCH_YEAR, EPOCH_NOWRUZ = 1279, datetime.date(1900, 3, 21)


def cycle_lengths(stretch):
    full, rest = divmod(stretch, 33)
    if rest == 29:
        return [33] * full + [29]
    if rest == 4:
        return [33] * (full - 1) + [37]
    raise ValueError(f"no cycle layout for a stretch of {stretch} years")


def leap_years():
    leaps = set()
    for start, end in zip(BREAKS, BREAKS[1:]):
        year = start
        for length in cycle_lengths(end - start):
            leaps.update(range(year, year + length - 4, 4))
            year += length
        assert year == end
    return leaps


def main():
    leaps = leap_years()
    nowruz = {EPOCH_YEAR: EPOCH_NOWRUZ}
    for y in range(EPOCH_YEAR, LAST):
        nowruz[y + 1] = nowruz[y] + datetime.timedelta(days=365 + (y in leaps))
    for y in range(EPOCH_YEAR, FIRST, -1):
        nowruz[y - 1] = nowruz[y] - datetime.timedelta(days=365 + (y - 1 in leaps))
    lines = ["# Solar year, Gregorian date of 1 Farvardin, 1 for a leap year."]
    lines += [f"{y} {nowruz[y].isoformat()} {int(y in leaps)}" for y in range(FIRST, LAST + 1)]
    out = pathlib.Path(__file__).with_name("solar_years.txt")
    out.write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
