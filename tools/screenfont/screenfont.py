#!/usr/bin/python3
"""Derives a screen face for one pixel size from Noto Sans Arabic UI.

At the windows' 13 pixels to the em the face's dots are about a pixel and a
quarter across and a fifth of a pixel apart, and they fall between pixels, so
the two and three dots of ت ث پ چ ژ ش ق ي blur into one grey blob. This keeps
every outline and metric of the face and moves only its dots: each dot becomes
DOT pixels square, set on whole pixels at PPEM, a pixel from the next dot (or,
where the letter has no room for that, touching it at a corner only) and with
as much room as it can get from the letter's strokes. The result is
hinted again with the options the face was hinted with, except that it keeps
the x-height, so the dots stay on their pixels.

The face's name table says it is modified from Noto Sans Arabic UI and keeps
its copyright notice and licence (SIL Open Font License 1.1, OFL.txt beside
this script). Its time stamps are the source face's, or SOURCE_DATE_EPOCH when
that is set, so the same sources make the same bytes.

usage: screenfont.py SOURCE.ttf FAMILY PPEM DOT OUTPUT.ttf
"""

import itertools
import os
import subprocess
import sys
import tempfile

from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.misc.timeTools import epoch_diff
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables import ttProgram

DOT_RANGE = (60, 190)    # what a dot measures across, in units of a 1000 unit em
CLUSTER_REACH = 110      # dots closer than this belong to one cluster

# The options the face was hinted with (its version string records them), but
# -x 0: a larger x-height at small sizes would move the dots off their pixels.
AUTOHINT = ["-l", "8", "-r", "50", "-G", "200", "-x", "0", "-D", "arab",
            "-f", "none", "-a", "qsq", "-X", ""]


def contours(glyph):
    start = 0
    out = []
    for end in glyph.endPtsOfContours:
        out.append(list(range(start, end + 1)))
        start = end + 1
    return out


def box(coords, indexes):
    xs = [coords[i][0] for i in indexes]
    ys = [coords[i][1] for i in indexes]
    return [min(xs), min(ys), max(xs), max(ys)]


def signed_area(coords, indexes):
    twice = 0
    for a, b in zip(indexes, indexes[1:] + indexes[:1]):
        twice += coords[a][0] * coords[b][1] - coords[b][0] * coords[a][1]
    return twice / 2


def is_dot(b, area):
    w, h = b[2] - b[0], b[3] - b[1]
    if not (DOT_RANGE[0] <= w <= DOT_RANGE[1] and DOT_RANGE[0] <= h <= DOT_RANGE[1]):
        return False
    if not 0.75 <= w / h <= 1.33:
        return False
    # A round or square mark fills most of its box; a hook or comma does not.
    return abs(area) >= 0.6 * w * h


def gap(a, b):
    return max(b[0] - a[2], a[0] - b[2], b[1] - a[3], a[1] - b[3])


def clusters(dots):
    groups = [[d] for d in range(len(dots))]
    merged = True
    while merged:
        merged = False
        for g1, g2 in itertools.combinations(groups, 2):
            if any(gap(dots[i], dots[j]) < CLUSTER_REACH for i in g1 for j in g2):
                g1.extend(g2)
                groups.remove(g2)
                merged = True
                break
    return groups


def place_dots(glyph, unit, dot, line):
    """Sets the glyph's dots on whole pixels; True when it changed. `unit` is
    a pixel in font units, `dot` a dot's side in pixels, `line` the face's
    ascent and descent."""
    coords = glyph.coordinates
    parts = contours(glyph)
    boxes = [box(coords, c) for c in parts]
    areas = [signed_area(coords, c) for c in parts]
    # Outer contours run one way, holes (the loop of ق) the other.
    outer_sign = areas[max(range(len(parts)), key=lambda i: abs(areas[i]))] > 0
    holes = {i for i in range(len(parts)) if (areas[i] > 0) != outer_sign}
    dot_ids = [i for i in range(len(parts)) if i not in holes and is_dot(boxes[i], areas[i])]
    if not dot_ids:
        return False
    body = [i for i in range(len(parts)) if i not in dot_ids]
    if not body:
        return False  # a mark on its own (a dots glyph): placed with its letter
    body_points = outline_points(glyph, [parts[i] for i in body])
    span = (min(boxes[i][0] for i in body), max(boxes[i][2] for i in body))
    placed = {}
    for group in clusters([boxes[i] for i in dot_ids]):
        ids = [dot_ids[k] for k in group]
        others = outline_points(glyph, [parts[i] for i in dot_ids if i not in ids])
        cells = placement(ids, boxes, body_points + others, unit, dot, *line, span)
        if cells is not None:
            placed.update(cells)
    for i, (x, y) in placed.items():
        ox = (boxes[i][0] + boxes[i][2]) / 2
        oy = (boxes[i][1] + boxes[i][3]) / 2
        nx = (x + dot / 2) * unit
        ny = (y + dot / 2) * unit
        half = dot * unit / 2
        # A round dot covers three quarters of its pixel and shows grey: the
        # dot becomes a square, its points on the edges and its curves' control
        # points in the corners.
        for p in parts[i]:
            px, py = coords[p]
            dx = (px - ox) / max(1, boxes[i][2] - boxes[i][0])
            dy = (py - oy) / max(1, boxes[i][3] - boxes[i][1])
            if glyph.flags[p] & 1:
                reach = max(abs(dx), abs(dy)) or 1
                dx, dy = dx / reach, dy / reach
            else:
                dx = (dx > 0.05) - (dx < -0.05)
                dy = (dy > 0.05) - (dy < -0.05)
            coords[p] = (round(nx + dx * half), round(ny + dy * half))
    return bool(placed)


def outline_points(glyph, parts):
    """Points along the given contours, a few units apart."""
    coords = glyph.coordinates
    flags = glyph.flags
    out = []
    for part in parts:
        pts = [(coords[i][0], coords[i][1], bool(flags[i] & 1)) for i in part]
        # Implied on-curve points between two off-curve ones.
        full = []
        for k, p in enumerate(pts):
            q = pts[(k + 1) % len(pts)]
            full.append(p)
            if not p[2] and not q[2]:
                full.append(((p[0] + q[0]) / 2, (p[1] + q[1]) / 2, True))
        if not any(p[2] for p in full):
            continue
        first = next(k for k, p in enumerate(full) if p[2])
        full = full[first:] + full[:first]
        k = 0
        n = len(full)
        while k < n:
            a = full[k]
            b = full[(k + 1) % n]
            if b[2]:
                for t in range(8):
                    out.append((a[0] + (b[0] - a[0]) * t / 8, a[1] + (b[1] - a[1]) * t / 8))
                k += 1
            else:
                c = full[(k + 2) % n]
                for t in range(8):
                    u = t / 8
                    out.append(((1 - u) ** 2 * a[0] + 2 * u * (1 - u) * b[0] + u * u * c[0],
                                (1 - u) ** 2 * a[1] + 2 * u * (1 - u) * b[1] + u * u * c[1]))
                k += 2
    return out


def clearance(dots, points, enough):
    """The least distance from any of the boxes to any of the points, counted
    up to `enough`."""
    best = enough * enough
    for b in dots:
        x0, y0, x1, y1 = b
        for x, y in points:
            dx = x0 - x if x < x0 else (x - x1 if x > x1 else 0)
            dy = y0 - y if y < y0 else (y - y1 if y > y1 else 0)
            d = dx * dx + dy * dy
            if d < best:
                best = d
    return best ** 0.5


def placement(ids, boxes, obstacles, unit, dot, ascent, descent, span):
    """The pixel (left, bottom) each dot of a cluster goes to, or None to leave
    the cluster as it is."""
    centre = {i: ((boxes[i][0] + boxes[i][2]) / 2 / unit, (boxes[i][1] + boxes[i][3]) / 2 / unit)
              for i in ids}
    cx = sum(centre[i][0] for i in ids) / len(ids)
    cy = sum(centre[i][1] for i in ids) / len(ids)
    reach = 6 * unit
    old = [boxes[i] for i in ids]
    near = [p for p in obstacles
            if min(b[0] for b in old) - reach <= p[0] <= max(b[2] for b in old) + reach
            and min(b[1] for b in old) - reach <= p[1] <= max(b[3] for b in old) + reach]

    def apart(cells, strict):
        # Two dots a pixel apart, or (where there is no room for that) touching
        # at a corner only, as small screen faces draw the three dots.
        for (ax, ay), (bx, by) in itertools.combinations(cells.values(), 2):
            gx = max(bx - ax - dot, ax - bx - dot)
            gy = max(by - ay - dot, ay - by - dot)
            if max(gx, gy) < 1 and (strict or gx < 0 or gy < 0):
                return False
        return True

    # The cluster's shape on whole pixels, spread no more than it must be.
    shapes = []
    for strict in (True, False):
        factor = 1.0
        found = 0
        while factor <= 4.0 and found < 3:
            cells = {i: (round(cx + (centre[i][0] - cx) * factor - dot / 2),
                         round(cy + (centre[i][1] - cy) * factor - dot / 2)) for i in ids}
            if apart(cells, strict):
                x0 = min(x for x, _ in cells.values())
                y0 = min(y for _, y in cells.values())
                rel = {i: (x - x0, y - y0) for i, (x, y) in cells.items()}
                if rel not in [r for r, _, _ in shapes]:
                    shapes.append((rel, (x0, y0), strict))
                    found += 1
            factor += 0.05
    if not shapes:
        return None
    # The cluster stays inside the line (a dot below the descent is cut off by
    # a box's edge), over its letter (past it, a dot lands on the next letter)
    # and near its own place (spread far, it would reach into the bowl of its
    # letter, پ, or across a stroke).
    lowest = max(min(-descent, min(b[1] for b in old)) - unit / 2,
                 min(b[1] for b in old) - 2 * unit)
    left = min(span[0], min(b[0] for b in old)) - unit / 2
    right = max(span[1], max(b[2] for b in old)) + unit / 2
    highest = min(max(ascent, max(b[3] for b in old)) + unit / 2,
                  max(b[3] for b in old) + 2 * unit)

    # Where it keeps the most room from the body, moved as little as it can be.
    def better(best, reach_x, reach_y):
        for rank, (rel, (x0, y0), strict) in enumerate(shapes):
            for tx in range(-reach_x, reach_x + 1):
                for ty in range(-reach_y, reach_y + 1):
                    cells = {i: (x + x0 + tx, y + y0 + ty) for i, (x, y) in rel.items()}
                    if any(y * unit < lowest or (y + dot) * unit > highest or
                           x * unit < left or (x + dot) * unit > right for x, y in cells.values()):
                        continue
                    bs = [(x * unit, y * unit, (x + dot) * unit, (y + dot) * unit)
                          for x, y in cells.values()]
                    # Half a pixel of room leaves the pixel next to a dot light;
                    # three quarters keep it so where hinting moves a stroke.
                    room = min(clearance(bs, near, unit), 0.75 * unit) / unit if near else 0.75
                    key = (round(room * 4), strict, -2 * abs(tx) - abs(ty), -rank)
                    if best is None or key > best[0]:
                        best = (key, cells)
        return best

    best = None
    # Near where the dots were; where that leaves no room (the bowl of چ at
    # small sizes), further out.
    for reach_x, reach_y in ((2, 4), (5, 4)):
        if best is not None and best[0][0] >= 3:
            break
        best = better(best, reach_x, reach_y)
    if best is None:
        return None
    return best[1]


def strip_hints(font):
    for tag in ("fpgm", "prep", "cvt ", "hdmx", "LTSH", "VDMX"):
        if tag in font:
            del font[tag]
    glyf = font["glyf"]
    for name in font.getGlyphOrder():
        g = glyf[name]
        if hasattr(g, "program"):
            g.program = ttProgram.Program()
            g.program.fromBytecode(b"")


OFL_DESCRIPTION = ("This Font Software is licensed under the SIL Open Font License, Version 1.1. "
                   "This Font Software is distributed on an \"AS IS\" BASIS, WITHOUT WARRANTIES OR "
                   "CONDITIONS OF ANY KIND, either express or implied. See the SIL Open Font "
                   "License for the specific language, permissions and limitations governing your "
                   "use of this Font Software.")
OFL_URL = "http://scripts.sil.org/OFL"


def rename(font, family, ppem):
    """A family name of its own (the licence lets a modified face keep no
    reserved name), the copyright notice kept, what was changed and the
    licence said."""
    name = font["name"]
    style = name.getDebugName(2)
    source = name.getDebugName(4)
    plain = family.replace(" ", "")
    for rec in name.names:
        if rec.nameID in (1, 16):
            rec.string = family
        elif rec.nameID == 4:
            rec.string = f"{family} {style}"
        elif rec.nameID in (3, 6):
            rec.string = f"{plain}-{style}"
        elif rec.nameID == 5:
            rec.string = "Version 2.005; modified from " + source
    if not name.getDebugName(0):
        raise SystemExit(f"{source}: no copyright notice to keep")
    described = name.getDebugName(10) or ""
    name.setName(f"Modified from {source} by Velmar: each dot set on whole pixels at {ppem} "
                 f"pixels to the em, every outline and metric kept. {described}".strip(),
                 10, 3, 1, 0x409)
    name.setName(name.getDebugName(13) or OFL_DESCRIPTION, 13, 3, 1, 0x409)
    name.setName(name.getDebugName(14) or OFL_URL, 14, 3, 1, 0x409)


def modified_time(source):
    """SOURCE_DATE_EPOCH when set, else the source face's own time (ttfautohint
    would stamp the time it ran)."""
    epoch = os.environ.get("SOURCE_DATE_EPOCH")
    return int(epoch) - epoch_diff if epoch else source["head"].modified


def decompose(font):
    """Every composite glyph as plain outlines, so each dot can be placed on
    the pixels of the letter it belongs to."""
    glyf = font["glyf"]
    glyphs = font.getGlyphSet()
    flat = {}
    for name in font.getGlyphOrder():
        if glyf[name].isComposite():
            rec = DecomposingRecordingPen(glyphs)
            glyphs[name].draw(rec)
            pen = TTGlyphPen(None)
            rec.replay(pen)
            flat[name] = pen.glyph()
    for name, g in flat.items():
        glyf[name] = g


def main():
    source, family, ppem, dot, output = sys.argv[1:6]
    font = TTFont(source, recalcTimestamp=False)
    unit = font["head"].unitsPerEm / int(ppem)
    decompose(font)
    line = (font["hhea"].ascent, -font["hhea"].descent)
    glyf = font["glyf"]
    hmtx = font["hmtx"]
    for name in font.getGlyphOrder():
        g = glyf[name]
        if g.numberOfContours <= 0:
            continue
        if place_dots(g, unit, int(dot), line):
            g.recalcBounds(glyf)
            hmtx[name] = (hmtx[name][0], g.xMin)
    strip_hints(font)
    rename(font, family, ppem)
    with tempfile.TemporaryDirectory() as tmp:
        plain = os.path.join(tmp, "plain.ttf")
        font.save(plain)
        hinted = output + ".part"
        subprocess.run(["ttfautohint", *AUTOHINT, plain, hinted], check=True)
    final = TTFont(hinted, recalcTimestamp=False)
    final["head"].modified = modified_time(font)
    final.save(hinted)
    final.close()
    os.replace(hinted, output)


if __name__ == "__main__":
    main()
