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

Hinting moves a stroke by up to half a pixel, so each letter is then drawn as
the windows draw it (FreeType, python3-freetype, full hinting at PPEM), and a
cluster of dots that a grey pixel joins to a stroke, side by side or corner to
corner, is placed again on the hinted letter (the bowl of چ): squeezed to dots
touching at a corner, moved into the letter's opening, or, only where nothing
else keeps it clear, turned upside down.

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

import freetype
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


class Cluster:
    """A cluster of dots set on whole pixels: its dots' contours, the pixel
    (left, bottom) each is on, and what a move of it must keep to."""

    def __init__(self, ids, cells, centre, bounds):
        self.ids = ids
        self.cells = cells
        self.centre = centre  # each dot's centre in Noto, in pixels
        self.bounds = bounds  # lowest, highest, left, right, in font units
        self.drawn = []  # (grey beside the dots, cells) as hinted and drawn

    def tried(self, cells):
        return any(cells == before for _, before in self.drawn)


class Placed:
    """A glyph whose dots were set on pixels, with what it takes to move them
    again: its contours as Noto drew them."""

    def __init__(self, glyph, parts, boxes, clusters):
        self.glyph = glyph
        self.parts = parts
        self.boxes = boxes
        self.source = [tuple(c) for c in glyph.coordinates]
        self.clusters = clusters

    def set_dots(self, unit, dot):
        coords = self.glyph.coordinates
        for cluster in self.clusters:
            for i, (x, y) in cluster.cells.items():
                b = self.boxes[i]
                ox = (b[0] + b[2]) / 2
                oy = (b[1] + b[3]) / 2
                nx = (x + dot / 2) * unit
                ny = (y + dot / 2) * unit
                half = dot * unit / 2
                # A round dot covers three quarters of its pixel and shows
                # grey: the dot becomes a square, its points on the edges and
                # its curves' control points in the corners.
                for p in self.parts[i]:
                    px, py = self.source[p]
                    dx = (px - ox) / max(1, b[2] - b[0])
                    dy = (py - oy) / max(1, b[3] - b[1])
                    if self.glyph.flags[p] & 1:
                        reach = max(abs(dx), abs(dy)) or 1
                        dx, dy = dx / reach, dy / reach
                    else:
                        dx = (dx > 0.05) - (dx < -0.05)
                        dy = (dy > 0.05) - (dy < -0.05)
                    coords[p] = (round(nx + dx * half), round(ny + dy * half))


def place_dots(glyph, unit, dot, line):
    """Sets the glyph's dots on whole pixels; the Placed record, or None when
    nothing changed. `unit` is a pixel in font units, `dot` a dot's side in
    pixels, `line` the face's ascent and descent."""
    coords = glyph.coordinates
    parts = contours(glyph)
    boxes = [box(coords, c) for c in parts]
    areas = [signed_area(coords, c) for c in parts]
    # Outer contours run one way, holes (the loop of ق) the other.
    outer_sign = areas[max(range(len(parts)), key=lambda i: abs(areas[i]))] > 0
    holes = {i for i in range(len(parts)) if (areas[i] > 0) != outer_sign}
    dot_ids = [i for i in range(len(parts)) if i not in holes and is_dot(boxes[i], areas[i])]
    if not dot_ids:
        return None
    body = [i for i in range(len(parts)) if i not in dot_ids]
    if not body:
        return None  # a mark on its own (a dots glyph): placed with its letter
    body_points = outline_points(glyph, [parts[i] for i in body])
    span = (min(boxes[i][0] for i in body), max(boxes[i][2] for i in body))
    placed = []
    for group in clusters([boxes[i] for i in dot_ids]):
        ids = [dot_ids[k] for k in group]
        others = outline_points(glyph, [parts[i] for i in dot_ids if i not in ids])
        cluster = placement(ids, boxes, body_points + others, unit, dot, *line, span)
        if cluster is not None:
            placed.append(cluster)
    if not placed:
        return None
    record = Placed(glyph, parts, boxes, placed)
    record.set_dots(unit, dot)
    return record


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
    return Cluster(ids, best[1], centre, (lowest, highest, left, right))


# A pixel beside a dot that the hinted letter covers more than this (out of
# 255) shows grey and joins the dot to the stroke; a quarter (64) is the most
# the windows' font test lets a reader see as white.
CLEAR = 56


def shapes_of(cluster, dot):
    """The arrangements a cluster of dots can take on whole pixels: its own
    shape squeezed or spread, across and down apart, the dots a pixel apart
    (strict) or touching at a corner; each with the pixel it would start at
    where Noto's dots are, and whether it is turned upside down."""
    ids = cluster.ids
    centre = cluster.centre
    cx = sum(centre[i][0] for i in ids) / len(ids)
    cy = sum(centre[i][1] for i in ids) / len(ids)
    found = {}
    # Scaled about the middle, across and down apart, rounded from each
    # quarter of a pixel: the rounding alone can make two rows one pixel or
    # two apart.
    axes = []
    for axis, mid in ((0, cx), (1, cy)):
        spans = set()
        for f, phase in itertools.product(range(3, 31), range(4)):
            at = [round(mid + (centre[i][axis] - mid) * f / 10 - dot / 2 + phase / 4) for i in ids]
            spans.add(tuple(a - min(at) for a in at))
        axes.append(spans)
    def kept(at, axis):
        # Dots side by side stay side by side, one over the other stays over.
        for a, b in itertools.combinations(range(len(ids)), 2):
            apart = centre[ids[a]][axis] - centre[ids[b]][axis]
            if (abs(apart) <= 0.3) != (at[a] == at[b]) or (abs(apart) > 0.3 and
                                                          (apart > 0) != (at[a] > at[b])):
                return False
        return True

    for across, down in itertools.product(*(sorted(spans) for spans in axes)):
        if not (kept(across, 0) and kept(down, 1)):
            continue
        cells = {i: (across[k], down[k]) for k, i in enumerate(ids)}
        spots = list(cells.values())
        strict = True
        ok = True
        for (ax, ay), (bx, by) in itertools.combinations(spots, 2):
            gx = max(bx - ax - dot, ax - bx - dot)
            gy = max(by - ay - dot, ay - by - dot)
            if max(gx, gy) < 1:
                strict = False
                ok = ok and gx >= 0 and gy >= 0
        if not ok:
            continue
        x0 = min(x for x, _ in spots)
        y0 = min(y for _, y in spots)
        rel = tuple(sorted((i, (x - x0, y - y0)) for i, (x, y) in cells.items()))
        spread = max(x for x, _ in spots) - x0 + max(y for _, y in spots) - y0
        found[rel] = (strict, spread)
    shapes = []
    for rel, (strict, spread) in found.items():
        rel = dict(rel)
        top = max(y for _, y in rel.values())
        turns = (False, True) if len(ids) > 2 else (False,)
        for turned in turns:
            shape = {i: (x, top - y if turned else y) for i, (x, y) in rel.items()}
            # Where the shape is centred on Noto's dots.
            origin = (round(cx - sum(x for x, _ in shape.values()) / len(ids) - dot / 2),
                      round(cy - sum(y for _, y in shape.values()) / len(ids) - dot / 2))
            shapes.append((shape, origin, strict, spread, turned))
    return shapes


def ring(cells, covered):
    """The most a pixel next to the cells (corners too) is covered."""
    taken = set(cells)
    return max(covered(x + dx, y + dy) for x, y in taken
               for dx in (-1, 0, 1) for dy in (-1, 0, 1) if (x + dx, y + dy) not in taken)


def crowded(cluster, covered, unit, dot, lift):
    """New pixels for a cluster whose hinted letter greys a pixel beside a dot
    (the bowl of چ at small sizes), or None. The dots go on pixels the letter
    leaves empty, with every pixel around them clear where any place allows,
    keeping their arrangement where they can (turned upside down, one over
    two for two over one, only where that alone keeps them clear), a pixel
    apart before touching at a corner, and moved as little as they can be.
    Where no place keeps them clear, they keep their arrangement as far from
    the strokes as it goes. `lift` is how far hinting moved each dot."""
    lowest, highest, left, right = cluster.bounds
    best = None
    for rel, (x0, y0), strict, spread, turned in shapes_of(cluster, dot):
        for tx in range(-5, 6):
            for ty in range(-4, 5):
                cells = {i: (x + x0 + tx, y + y0 + ty) for i, (x, y) in rel.items()}
                if any(y * unit < lowest or (y + dot) * unit > highest or
                       x * unit < left or (x + dot) * unit > right for x, y in cells.values()):
                    continue
                if cluster.tried(cells):
                    continue
                spots = shown(cells, lift)
                if any(covered(x, y) for x, y in spots):
                    continue
                grey = ring(spots, covered)
                clear = grey <= CLEAR
                key = (clear, clear or not turned, 0 if clear else -grey, not turned, strict,
                       -2 * abs(tx) - abs(ty), -spread, -grey)
                if best is None or key > best[0]:
                    best = (key, cells)
    return best[1] if best else None


def shown(cells, lift):
    """The pixels the dots are drawn on, hinting's moves added."""
    return [(x + lift[i][0], y + lift[i][1]) for i, (x, y) in cells.items()]


def refine(font, hinted, ppem, unit, dot, placed):
    """Draws each glyph whose dots were placed as the windows draw it (the
    hinted face at PPEM) and moves the clusters a grey pixel joins to a
    stroke; the names of the glyphs it changed."""
    face = freetype.Face(hinted)
    face.set_pixel_sizes(0, ppem)
    changed = []
    for name, record in placed.items():
        face.load_glyph(font.getGlyphID(name), freetype.FT_LOAD_DEFAULT | freetype.FT_LOAD_RENDER)
        bitmap = face.glyph.bitmap
        left, top = face.glyph.bitmap_left, face.glyph.bitmap_top
        pixels = bitmap.buffer

        def drawn(x, y):
            col, row = x - left, top - 1 - y
            if 0 <= col < bitmap.width and 0 <= row < bitmap.rows:
                return pixels[row * bitmap.pitch + col]
            return 0

        # Hinting may move a dot to the pixel above or below, where its edge
        # meets one of the face's zones.
        lift = {}
        for cluster in record.clusters:
            for i, (x, y) in cluster.cells.items():
                lift[i] = max(((0, 0), (0, 1), (0, -1)), key=lambda d: drawn(x, y + d[1]))
        dots = {i: spot for cluster in record.clusters
                for i, spot in zip(cluster.cells, shown(cluster.cells, lift))}
        letter = set(dots.values())

        moved = False
        for cluster in record.clusters:
            others = {spot for i, spot in dots.items() if i not in cluster.cells}

            def covered(x, y):
                if (x, y) in others:
                    return 255
                return 0 if (x, y) in letter else drawn(x, y)

            spots = shown(cluster.cells, lift)
            grey = ring(spots, covered) if not any(covered(x, y) for x, y in spots) else 256
            cluster.drawn.append((grey, dict(cluster.cells)))
            if grey <= CLEAR:
                continue
            # Hinting the moved dots can move the letter's strokes again: a
            # place once drawn is not tried again.
            cells = crowded(cluster, covered, unit, dot, lift)
            if cells and ring(shown(cells, lift), covered) < grey:
                cluster.cells = cells
                moved = True
        if moved:
            record.set_dots(unit, dot)
            changed.append(name)
    return changed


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
    version = name.getDebugName(5).split(";")[0]
    for rec in name.names:
        if rec.nameID in (1, 16):
            rec.string = family
        elif rec.nameID == 4:
            rec.string = f"{family} {style}"
        elif rec.nameID in (3, 6):
            rec.string = f"{plain}-{style}"
        elif rec.nameID == 5:
            rec.string = version + "; modified from " + source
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


def hint(font, folder, placed):
    """The face hinted, in FOLDER; the glyphs whose dots moved measured again."""
    glyf = font["glyf"]
    hmtx = font["hmtx"]
    for name in placed:
        g = glyf[name]
        g.recalcBounds(glyf)
        hmtx[name] = (hmtx[name][0], g.xMin)
    plain = os.path.join(folder, "plain.ttf")
    font.save(plain)
    hinted = os.path.join(folder, "hinted.ttf")
    subprocess.run(["ttfautohint", *AUTOHINT, plain, hinted], check=True)
    return hinted


def settle(placed, unit, dot):
    """Each cluster at the place, of those drawn, with the least grey beside
    its dots (the earliest of equals); True when one moved."""
    moved = False
    for record in placed.values():
        changed = False
        for cluster in record.clusters:
            best = min(cluster.drawn, key=lambda d: d[0])[1]
            if best != cluster.cells:
                cluster.cells = best
                changed = True
        if changed:
            record.set_dots(unit, dot)
            moved = True
    return moved


def main():
    source, family, ppem, dot, output = sys.argv[1:6]
    ppem, dot = int(ppem), int(dot)
    font = TTFont(source, recalcTimestamp=False)
    unit = font["head"].unitsPerEm / ppem
    decompose(font)
    line = (font["hhea"].ascent, -font["hhea"].descent)
    glyf = font["glyf"]
    placed = {}
    for name in font.getGlyphOrder():
        g = glyf[name]
        if g.numberOfContours <= 0:
            continue
        record = place_dots(g, unit, dot, line)
        if record:
            placed[name] = record
    strip_hints(font)
    rename(font, family, ppem)
    with tempfile.TemporaryDirectory() as tmp:
        # Hinting moves strokes by up to half a pixel: the dots a hinted
        # stroke comes too near are placed again on the hinted letter.
        for _ in range(4):
            hinted = hint(font, tmp, placed)
            if not refine(font, hinted, ppem, unit, dot, placed):
                break
        else:
            # The last places are not drawn yet: each cluster goes back to the
            # clearest place it was drawn at.
            if settle(placed, unit, dot):
                hinted = hint(font, tmp, placed)
        final = TTFont(hinted, recalcTimestamp=False)
        final["head"].modified = modified_time(font)
        final.save(output + ".part")
        final.close()
    os.replace(output + ".part", output)


if __name__ == "__main__":
    main()
