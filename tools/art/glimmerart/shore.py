"""Shores: the edge where water (ice in winter) meets land.

The play screen draws these cells over a water cell, chosen from its
neighbours (gameplay/Shore.cpp), so the map files and the tiles the rules
read stay as they are.  Every cell is drawn inside the water cell only.

Frames in each season's tileset:
  180 + mask - 1   mask = the sides that are land: North 1, East 2, South 4, West 8
  196 ... 199      inner corners North-East, South-East, South-West, North-West
                   (both sides of the corner are water, the cell across it is land)

The land band along a side is D pixels deep at the cell's ends, so a shore
runs on from cell to cell and into the inner corners of the next ones; in
between it sways a little.  Where two land sides meet, the water's corner is
rounded.
"""
import math

import cairo

from . import shapes as S
from .palette import STONE_LIGHT, STONE_DARK, INK, lighten, darken, mix, rgb

C = 48
D = 11.0         # depth of the land band at the cell's ends
R = 20.0         # radius of the water's rounded corner where two land sides meet
GRASS = 3.0      # depth of the grass lip along the cell's land edge
N, E, S_, W = 1, 2, 4, 8
FIRST_SIDE = 180
FIRST_CORNER = 196
CORNERS = ["NE", "SE", "SW", "NW"]


def wobble(t, env=1.0):
    """Sway of the shore line across a cell side (t = 0 .. 48): zero at both
    ends so neighbouring cells meet."""
    return env * (1.3 * math.sin(2 * math.pi * t / C) + 0.7 * math.sin(4 * math.pi * t / C + 0.6)
                  - 0.7 * math.sin(0.6) * (1 - t / C) - 0.7 * math.sin(0.6 + 4 * math.pi) * (t / C))


def _env(t, lo, hi):
    """Fades the sway out near a rounded corner (lo/hi: zone widths at each end)."""
    a = 1.0 if lo <= 0 else min(1.0, max(0.0, (t - lo) / 8.0))
    b = 1.0 if hi <= 0 else min(1.0, max(0.0, (C - hi - t) / 8.0))
    return a * b


def water_outline(mask):
    """The water region of a side cell: a list of (x, y, on_shore) points,
    clockwise in cell pixels, reaching past the cell where there is no land.
    on_shore marks the points of the line between bank and water."""
    land = {k: bool(mask & b) for k, b in (("N", N), ("E", E), ("S", S_), ("W", W))}
    ext = -1.5
    inset = {k: (D if land[k] else ext) for k in land}
    rounded = {"NW": land["N"] and land["W"], "NE": land["N"] and land["E"],
               "SE": land["S"] and land["E"], "SW": land["S"] and land["W"]}
    # a corner's radius shrinks where the land across the cell leaves less room
    narrow = (C - 2 * D) / 2
    radius = {}
    for c in rounded:
        r = R
        if land["E" if "W" in c else "W"]:
            r = min(r, narrow)
        if land["S" if "N" in c else "N"]:
            r = min(r, narrow)
        radius[c] = r
    zone = {c: (D + radius[c] if rounded[c] else 0) for c in rounded}
    pts = []

    def arc(corner, a0, a1):
        r = radius[corner]
        cx = D + r if "W" in corner else C - D - r
        cy = D + r if "N" in corner else C - D - r
        for i in range(9):
            a = a0 + (a1 - a0) * i / 8
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a), True))

    def side(name, t0, t1, lo, hi, place):
        step = 2.0 if t1 >= t0 else -2.0
        n = int(round(abs(t1 - t0) / 2.0))
        for i in range(n + 1):
            t = t0 + step * i if i < n else t1
            tt = min(max(t, 0), C)
            off = wobble(tt, _env(tt, lo, hi)) if land[name] else 0
            pts.append(place(t, inset[name] + off) + (land[name],))

    # North side, west to east
    if rounded["NW"]:
        arc("NW", math.pi, 1.5 * math.pi)
    side("N", zone["NW"] if rounded["NW"] else ext, C - zone["NE"] if rounded["NE"] else C - ext,
         zone["NW"], zone["NE"], lambda t, d: (t, d))
    # East side, north to south
    if rounded["NE"]:
        arc("NE", 1.5 * math.pi, 2 * math.pi)
    side("E", zone["NE"] if rounded["NE"] else ext, C - zone["SE"] if rounded["SE"] else C - ext,
         zone["NE"], zone["SE"], lambda t, d: (C - d, t))
    # South side, east to west
    if rounded["SE"]:
        arc("SE", 0, 0.5 * math.pi)
    side("S", C - zone["SE"] if rounded["SE"] else C - ext, zone["SW"] if rounded["SW"] else ext,
         zone["SW"], zone["SE"], lambda t, d: (t, C - d))
    # West side, south to north
    if rounded["SW"]:
        arc("SW", 0.5 * math.pi, math.pi)
    side("W", C - zone["SW"] if rounded["SW"] else C - ext, zone["NW"] if rounded["NW"] else ext,
         zone["NW"], zone["SW"], lambda t, d: (d, t))
    return pts


def shore_runs(pts):
    """The runs of on-shore points, each reaching 10 px on past its ends so a
    stroke along it has no cap inside the cell.  (closed, points) pairs."""
    if all(p[2] for p in pts):
        return [(True, [(x, y) for x, y, _ in pts])]
    n = len(pts)
    start = next(i for i in range(n) if not pts[i][2])
    runs, cur = [], []
    for k in range(1, n + 1):
        x, y, on = pts[(start + k) % n]
        if on:
            cur.append((x, y))
        elif cur:
            runs.append(cur)
            cur = []
    if cur:
        runs.append(cur)
    out = []
    for run in runs:
        if len(run) < 2:
            continue
        (ax, ay), (bx, by) = run[0], run[1]
        d = math.hypot(bx - ax, by - ay) or 1
        head = (ax - (bx - ax) / d * 10, ay - (by - ay) / d * 10)
        (ax, ay), (bx, by) = run[-1], run[-2]
        d = math.hypot(bx - ax, by - ay) or 1
        tail = (ax - (bx - ax) / d * 10, ay - (by - ay) / d * 10)
        out.append((False, [head] + run + [tail]))
    return out


def corner_land(corner):
    """The land of an inner corner: a quarter disc of radius D around the cell's
    corner, returned as (centre, start angle, end angle)."""
    cx = C if "E" in corner else 0
    cy = 0 if "N" in corner else C
    a0 = {"NE": 0.5 * math.pi, "SE": math.pi, "SW": 1.5 * math.pi, "NW": 0}[corner]
    return cx, cy, a0, a0 + 0.5 * math.pi


def _path(ctx, pts):
    ctx.move_to(pts[0][0], pts[0][1])
    for p in pts[1:]:
        ctx.line_to(p[0], p[1])
    ctx.close_path()


def _line(ctx, runs):
    ctx.new_path()
    for closed, pts in runs:
        ctx.move_to(*pts[0])
        for p in pts[1:]:
            ctx.line_to(*p)
        if closed:
            ctx.close_path()


def _land_edges(mask):
    """(x0, y0, x1, y1, inward normal) of each land side of the cell."""
    out = []
    if mask & N:
        out.append(((0, 0), (C, 0), (0, 1)))
    if mask & E:
        out.append(((C, 0), (C, C), (-1, 0)))
    if mask & S_:
        out.append(((0, C), (C, C), (0, -1)))
    if mask & W:
        out.append(((0, 0), (0, C), (1, 0)))
    return out


def _grass_lip(ctx, P, mask, corner=None):
    """A scalloped lip of the season's ground along the land edges, so the
    land tile beside the water runs on into the bank.  The scallops repeat
    every 48 px along an edge, so neighbouring cells meet."""
    col = P["grass"]
    ctx.save()
    if corner:
        cx, cy, a0, a1 = corner_land(corner)
        ctx.move_to(cx, cy)
        ctx.arc(cx, cy, GRASS + 0.6, a0, a1)
        ctx.close_path()
        ctx.set_source_rgba(*rgb(col))
        ctx.fill()
        ctx.restore()
        return
    for (a, b, (nx, ny)) in _land_edges(mask):
        horizontal = a[1] == b[1]
        ctx.new_path()
        pts = []
        for i in range(0, C + 1, 2):
            t = float(i)
            depth = GRASS + 0.9 * math.sin(2 * math.pi * t / 8.0) + 0.5 * math.sin(2 * math.pi * t / 16.0 + 1)
            if horizontal:
                pts.append((t, a[1] + ny * depth))
            else:
                pts.append((a[0] + nx * depth, t))
        if horizontal:
            pts = [(-1, a[1] - ny)] + pts + [(C + 1, a[1] - ny)]
        else:
            pts = [(a[0] - nx, -1)] + pts + [(a[0] - nx, C + 1)]
        _path(ctx, pts)
        ctx.set_source_rgba(*rgb(col))
        ctx.fill()
    ctx.restore()


def _bank_fill(ctx, P, winter):
    """Fill source for the bank: sand and wet earth, or snow."""
    if winter:
        ctx.set_source_rgba(*rgb(P["grass"]))
    else:
        ctx.set_source_rgba(*rgb(mix(P["dirt"], (250, 232, 186), 0.45)))


def _details(ctx, P, mask, winter, corner=None):
    """A few pebbles, reed tufts or snow glints on the bank, kept away from
    the cell's ends so they never meet a neighbour's."""
    r = S.rng(mask * 17 + (CORNERS.index(corner) + 50 if corner else 0))
    spots = []
    for (a, b, (nx, ny)) in _land_edges(mask):
        horizontal = a[1] == b[1]
        for t in (r.uniform(12, 20), r.uniform(28, 36)):
            d = GRASS + 2.6
            spots.append((t, a[1] + ny * d) if horizontal else (a[0] + nx * d, t))
    for i, (x, y) in enumerate(spots):
        if winter:
            S.shine(ctx, x, y, 3, 1.6, 0.9)
        elif i % 2 == 0:
            S.blob(ctx, x, y, 1.9, 1.4, STONE_LIGHT, 0.6, STONE_DARK)
        else:
            S.ellipse(ctx, x, y, 1.3, 1.0)
            ctx.set_source_rgba(*rgb(darken(P["dirt"], 0.25), 0.8))
            ctx.fill()


def _reeds(ctx, P, x, y, lean):
    """A small reed tuft with two brown heads (not in winter)."""
    ctx.save()
    ctx.translate(x, y)
    for dx, h, bend in ((-2.2, 9, -1.5), (0, 12, 0.4), (2.2, 8, 1.8)):
        ctx.move_to(dx, 0)
        ctx.curve_to(dx, -h * 0.4, dx + bend * 0.5 + lean, -h * 0.7, dx + bend + lean, -h)
        ctx.set_source_rgba(*rgb(P["leaf_dark"]))
        ctx.set_line_width(1.3)
        ctx.stroke()
    for dx, h in ((0.4, 12), (-3.7, 9)):
        S.rrect(ctx, dx - 1.3 + lean, -h - 1, 2.6, 5, 1.3)
        S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb((132, 84, 52))), 0.7, INK)
    ctx.restore()


def _draw(ctx, P, winter, land_path, water_path, shore_line, mask, corner=None):
    """Shallows and foam on the water side, then the bank and its lip."""
    water = P["water"]
    # the water side: lighter shallows near the bank, foam on the line
    ctx.save()
    water_path(ctx)
    ctx.clip()
    shore_line(ctx)
    if winter:
        # the snow's shadow on the ice
        for w, a in ((10, 0.14), (6, 0.2), (3, 0.28)):
            ctx.set_source_rgba(*rgb(darken(P["water_dark"], 0.3), a))
            ctx.set_line_width(w)
            ctx.stroke_preserve()
    else:
        for w, a in ((14, 0.22), (8, 0.28)):
            ctx.set_source_rgba(*rgb(lighten(water, 0.5), a))
            ctx.set_line_width(w)
            ctx.stroke_preserve()
        ctx.set_source_rgba(1, 1, 1, 0.55)
        ctx.set_line_width(4.6)
        ctx.stroke_preserve()
        ctx.set_source_rgba(1, 1, 1, 0.92)
        ctx.set_line_width(2.2)
        ctx.stroke_preserve()
    ctx.new_path()
    ctx.restore()
    # the bank
    ctx.save()
    land_path(ctx)
    ctx.clip()
    ctx.rectangle(-2, -2, C + 4, C + 4)
    _bank_fill(ctx, P, winter)
    ctx.fill()
    shore_line(ctx)
    if not winter:
        # wet, darker sand along the water
        ctx.set_source_rgba(*rgb(darken(P["dirt"], 0.1), 0.8))
        ctx.set_line_width(5)
    else:
        # the snow lip catches the light
        ctx.set_source_rgba(1, 1, 1, 0.95)
        ctx.set_line_width(3.4)
    ctx.stroke()
    _grass_lip(ctx, P, mask, corner)
    _details(ctx, P, mask, winter, corner)
    ctx.restore()
    # a soft ink line where bank meets water
    shore_line(ctx)
    ctx.set_source_rgba(*rgb(INK if not winter else (104, 136, 178), 0.6))
    ctx.set_line_width(1.5)
    ctx.stroke()


def side_cell(ctx, P, mask, winter):
    pts = water_outline(mask)
    runs = shore_runs(pts)

    def water_path(c):
        c.new_path()
        c.set_fill_rule(cairo.FILL_RULE_WINDING)
        _path(c, pts)

    def land_path(c):
        c.new_path()
        c.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        c.rectangle(-2, -2, C + 4, C + 4)
        _path(c, pts)

    _draw(ctx, P, winter, land_path, water_path, lambda c: _line(c, runs), mask)
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    if not winter and bin(mask).count("1") == 2 and mask not in (N | S_, E | W):
        # a reed tuft in the bay of a corner
        # standing in the shallows, in the middle of the rounded corner
        k = D + R - R * 0.7071 + 2.5
        x = k if mask & W else C - k
        y = k + 4 if mask & N else C - k + 3
        _reeds(ctx, P, x, y, -0.8 if mask & W else 0.8)


def corner_cell(ctx, P, corner, winter):
    cx, cy, a0, a1 = corner_land(corner)
    # the bank's line: the quarter circle, run on straight past the cell
    arc = [(cx + D * math.cos(a0 + (a1 - a0) * i / 12), cy + D * math.sin(a0 + (a1 - a0) * i / 12))
           for i in range(13)]
    (sx, sy), (ex, ey) = arc[0], arc[-1]
    run = [(sx + (sx - cx) * 0 + (-math.sin(a0)) * -10, sy + math.cos(a0) * -10)] + arc + \
          [(ex + (-math.sin(a1)) * 10, ey + math.cos(a1) * 10)]

    def land_path(c):
        c.new_path()
        c.set_fill_rule(cairo.FILL_RULE_WINDING)
        c.move_to(cx, cy)
        c.arc(cx, cy, D, a0, a1)
        c.close_path()

    def water_path(c):
        c.new_path()
        c.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        c.rectangle(-2, -2, C + 4, C + 4)
        c.move_to(cx, cy)
        c.arc(cx, cy, D, a0, a1)
        c.close_path()

    _draw(ctx, P, winter, land_path, water_path, lambda c: _line(c, [(False, run)]), 0, corner)
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)


def cells(P, winter, make_cell):
    """{frame: picture} for one season."""
    out = {}
    for mask in range(1, 16):
        out[FIRST_SIDE + mask - 1] = make_cell(lambda c, m=mask: side_cell(c, P, m, winter))
    for i, corner in enumerate(CORNERS):
        out[FIRST_CORNER + i] = make_cell(lambda c, k=corner: corner_cell(c, P, k, winter))
    return out


# ------------------------------------------------------------------ choosing cells

def is_water(v):
    return v in (231, 243, 244)


def frames_for(base, x, y):
    """The shore frames drawn over water cell (x, y) of a BASE grid (list of
    rows): the same choice as the play screen makes.  Outside the map counts
    as water."""
    h, w = len(base), len(base[0])

    def water(cx, cy):
        if cx < 0 or cy < 0 or cx >= w or cy >= h:
            return True
        return is_water(base[cy][cx])

    if not water(x, y):
        return []
    mask = 0
    for bit, (dx, dy) in ((N, (0, -1)), (E, (1, 0)), (S_, (0, 1)), (W, (-1, 0))):
        if not water(x + dx, y + dy):
            mask |= bit
    out = [FIRST_SIDE + mask - 1] if mask else []
    for i, (dx, dy) in enumerate(((1, -1), (1, 1), (-1, 1), (-1, -1))):
        if water(x + dx, y) and water(x, y + dy) and not water(x + dx, y + dy):
            out.append(FIRST_CORNER + i)
    return out
