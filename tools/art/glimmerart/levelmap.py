"""The level select map: the valley in its four seasons, side by side, one
path winding through all 57 level buttons (their places are read from
content/levelselect.ini), and the landmarks the level names speak of.

Nothing is drawn under a button: the build stops if a landmark's box covers
one."""
import math
import os

import cairo
import numpy as np

from . import shapes as S
from . import items as I
from . import tiles as T
from . import pages as PG
from .palette import (SEASONS, SEASON_ORDER, INK, STONE, STONE_LIGHT, STONE_DARK, WOOD,
                      WOOD_DARK, WOOD_LIGHT, GOLD, lighten, darken, mix, rgb)

W, H = 800, 600
BUTTON = 32
CENTRES = [100, 300, 500, 700]     # the middle of each season's band


def buttons():
    """(name, x, y) of every level button, in level order."""
    path = os.path.join(S.ROOT, "content", "levelselect.ini")
    out = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("'"):
                continue
            parts = line.split(":")
            out.append((parts[0], int(parts[5]), int(parts[6])))
    return out


def season_weights(xs):
    """How much of each season shows at x (bands blending into each other)."""
    ws = [np.clip(1.0 - (np.abs(xs - c) - 70) / 60.0, 0, 1) for c in CENTRES]
    total = sum(ws)
    return [w / total for w in ws]


def season_at(x):
    return SEASON_ORDER[min(3, max(0, int(x // 200)))]


# ------------------------------------------------------------------ the path

def catmull(points, samples=14):
    out = []
    pts = [points[0]] + points + [points[-1]]
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        for k in range(samples):
            t = k / samples
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * ((2 * p1[j]) + (-p0[j] + p2[j]) * t +
                                    (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2 +
                                    (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3)
                             for j in range(2)))
    out.append(points[-1])
    return out


def path_points(btns):
    """Through every button's middle, from the cottage at the foot of spring
    to the Glimmer Gate at the foot of winter; arches where it crosses from
    one season to the next."""
    c = [(x + BUTTON / 2, y + BUTTON / 2) for _, x, y in btns]
    pts = [(196, 586), (170, 552)]
    for i, p in enumerate(c):
        pts.append(p)
        if i + 1 < len(c) and abs(c[i + 1][0] - p[0]) > 100:
            q = c[i + 1]
            dy = -36 if p[1] < 300 else 36
            pts += [(p[0] + (q[0] - p[0]) * 0.2, p[1] + dy), (p[0] + (q[0] - p[0]) * 0.8, q[1] + dy)]
    pts += [(696, 552), (722, 560)]
    return catmull(pts)


def draw_path(ctx, pts):
    def trace():
        ctx.new_path()
        ctx.move_to(*pts[0])
        for p in pts[1:]:
            ctx.line_to(*p)

    def seasonal(cols, a=1.0):
        g = cairo.LinearGradient(0, 0, W, 0)
        for c, col in zip(CENTRES, cols):
            g.add_color_stop_rgba((c - 40) / W, *rgb(col, a))
            g.add_color_stop_rgba((c + 40) / W, *rgb(col, a))
        return g

    trace()
    ctx.set_source(seasonal([(96, 120, 60), (90, 120, 50), (120, 80, 40), (120, 140, 180)], 0.45))
    ctx.set_line_width(30)
    ctx.stroke()
    trace()
    ctx.set_source(seasonal([(150, 112, 74), (160, 118, 72), (140, 90, 56), (140, 160, 196)]))
    ctx.set_line_width(25)
    ctx.stroke()
    trace()
    ctx.set_source(seasonal([(238, 218, 176), (244, 222, 170), (230, 196, 146), (240, 246, 254)]))
    ctx.set_line_width(20)
    ctx.stroke()
    # pebbles and wheel ruts
    trace()
    ctx.set_source(seasonal([(210, 182, 136), (214, 186, 134), (200, 160, 112), (206, 220, 240)], 0.9))
    ctx.set_line_width(1.6)
    ctx.set_dash([7, 9])
    ctx.stroke()
    ctx.set_dash([])
    r = S.rng(9)
    for i in range(0, len(pts), 5):
        x, y = pts[i]
        ox, oy = r.uniform(-6, 6), r.uniform(-6, 6)
        S.ellipse(ctx, x + ox, y + oy, 1.6, 1.2)
        ctx.set_source_rgba(*rgb((150, 120, 90) if season_at(x) != "winter" else (170, 186, 214), 0.7))
        ctx.fill()


# ------------------------------------------------------------------ landmarks

def _ink(ctx, w=1.5):
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(w)


def _fill(ctx, col, w=1.5, a=1.0):
    ctx.set_source_rgba(*rgb(col, a))
    ctx.fill_preserve()
    _ink(ctx, w)
    ctx.stroke()


def pond(ctx, x, y, rx, ry, season, frozen=False, reeds=True):
    P = SEASONS[season]
    S.ellipse(ctx, x, y, rx + 4, ry + 3)
    _fill(ctx, (236, 246, 255) if frozen else mix(P["dirt"], (250, 232, 186), 0.5), 1.2)
    S.ellipse(ctx, x, y, rx, ry)
    g = cairo.LinearGradient(x - rx, y - ry, x + rx, y + ry)
    water = lighten(P["water"], 0.2) if frozen else P["water"]
    g.add_color_stop_rgba(0, *rgb(lighten(water, 0.25)))
    g.add_color_stop_rgba(1, *rgb(darken(water, 0.1)))
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(INK, 0.6))
    ctx.set_line_width(1.2)
    ctx.stroke()
    if frozen:
        ctx.set_source_rgba(1, 1, 1, 0.8)
        ctx.set_line_width(2)
        for k in (-0.4, 0.1):
            ctx.move_to(x + rx * k - 6, y + 3)
            ctx.line_to(x + rx * k + 4, y - 5)
        ctx.stroke()
    else:
        ctx.set_source_rgba(*rgb(P["water_light"], 0.9))
        ctx.set_line_width(1.3)
        for k in (-0.35, 0.25):
            cx, cy = x + rx * k, y + ry * (0.2 if k < 0 else -0.25)
            ctx.move_to(cx - 5, cy)
            ctx.curve_to(cx - 2, cy - 2, cx + 2, cy + 2, cx + 5, cy)
            ctx.stroke()
        if reeds:
            for dx in (rx - 4, rx - 9):
                ctx.move_to(x + dx, y + ry * 0.4)
                ctx.line_to(x + dx + 1, y - ry * 0.6)
                ctx.set_source_rgba(*rgb(P["leaf_dark"]))
                ctx.set_line_width(1.4)
                ctx.stroke()
                S.rrect(ctx, x + dx - 0.6, y - ry * 0.6 - 5, 3, 6, 1.5)
                _fill(ctx, (130, 84, 52), 0.7)


def cottage(ctx, x, y):
    S.ground_shadow(ctx, x + 2, y + 16, 24, 5, 0.35)
    ctx.rectangle(x - 16, y - 6, 32, 22)
    ctx.set_source(_lin(x - 16, y - 6, x + 16, y + 16, (250, 236, 206)))
    ctx.fill_preserve()
    _ink(ctx)
    ctx.stroke()
    ctx.rectangle(x + 6, y - 26, 6, 12)
    _fill(ctx, (170, 90, 70))
    S.poly(ctx, [(x - 21, y - 5), (x, y - 24), (x + 21, y - 5)])
    _fill(ctx, (214, 90, 70))
    S.rrect(ctx, x - 4, y + 3, 8, 13, 2)
    _fill(ctx, WOOD)
    ctx.rectangle(x - 13, y, 6, 6)
    _fill(ctx, (255, 230, 140), 1.1)
    for i, (sx, sy, sr) in enumerate(((x + 10, y - 31, 3), (x + 14, y - 37, 4), (x + 19, y - 44, 5))):
        S.ellipse(ctx, sx, sy, sr, sr * 0.8)
        ctx.set_source_rgba(1, 1, 1, 0.7 - i * 0.15)
        ctx.fill()


def _lin(x0, y0, x1, y1, col, light=0.25, dark=0.2):
    g = cairo.LinearGradient(x0, y0, x1, y1)
    g.add_color_stop_rgba(0, *rgb(lighten(col, light)))
    g.add_color_stop_rgba(1, *rgb(darken(col, dark)))
    return g


def beehive(ctx, x, y):
    P = SEASONS["spring"]
    S.ground_shadow(ctx, x + 2, y + 13, 15, 4, 0.35)
    ctx.rectangle(x - 13, y + 8, 26, 5)
    _fill(ctx, WOOD)
    for i, (w, yy) in enumerate(((12, 4), (10, -2), (7, -8))):
        S.rrect(ctx, x - w, y + yy - 3, 2 * w, 7, 3.5)
        _fill(ctx, (236, 190, 90) if i % 2 == 0 else (214, 162, 70), 1.2)
    S.ellipse(ctx, x, y + 5, 3, 2.2)
    _fill(ctx, (60, 40, 30), 0.8)
    for (bx, by) in ((x + 16, y - 12), (x - 14, y - 16), (x + 6, y - 20)):
        S.ellipse(ctx, bx, by, 3, 2.2)
        _fill(ctx, (255, 206, 60), 0.9)
    for (fx, fy) in ((x - 22, y + 10), (x + 20, y + 9), (x + 26, y + 2)):
        for k in range(5):
            a = k * 2 * math.pi / 5
            S.ellipse(ctx, fx + 2.4 * math.cos(a), fy + 2.4 * math.sin(a), 1.8, 1.8)
        ctx.set_source_rgba(*rgb(P["bloom"]))
        ctx.fill()


def lantern_hill(ctx, x, y):
    PG.lantern(ctx, x, y, 1.05, True)


def mill(ctx, x, y, season, fog=False):
    ctx.save()
    S.ground_shadow(ctx, x + 3, y + 26, 16, 4, 0.35)
    ctx.translate(x, y)
    ctx.scale(1.15, 1.15)
    PG.windmill(ctx, 0, 0, 1.0)
    ctx.restore()
    if fog:
        for i, (fx, fy, fw) in enumerate(((x - 16, y + 14, 26), (x + 12, y + 22, 30), (x - 4, y + 2, 20))):
            S.ellipse(ctx, fx, fy, fw, 5)
            ctx.set_source_rgba(1, 1, 1, 0.55)
            ctx.fill()


def maze(ctx, x, y, season):
    P = SEASONS[season]
    S.rrect(ctx, x - 30, y - 18, 60, 36, 5)
    _fill(ctx, P["dirt"], 1.2)
    for (bx, by, bw, bh) in ((-30, -18, 60, 7), (-30, 11, 44, 7), (-30, -18, 7, 36), (23, -18, 7, 29),
                             (-16, -4, 7, 15), (-16, -4, 30, 7), (8, 4, 7, 14)):
        S.rrect(ctx, x + bx, y + by, bw, bh, 3)
        ctx.set_source(_lin(x + bx, y + by, x + bx + bw, y + by + bh, P["leaf"]))
        ctx.fill_preserve()
        _ink(ctx, 1.1)
        ctx.stroke()
    I.gem(ctx, x + 1, y + 5, 3, 0.3)


def hayloft(ctx, x, y):
    S.ground_shadow(ctx, x + 2, y + 16, 24, 5, 0.35)
    S.poly(ctx, [(x - 18, y + 16), (x - 18, y - 6), (x, y - 20), (x + 18, y - 6), (x + 18, y + 16)])
    ctx.set_source(_lin(x - 18, y - 20, x + 18, y + 16, (200, 70, 60)))
    ctx.fill_preserve()
    _ink(ctx)
    ctx.stroke()
    S.poly(ctx, [(x - 6, y - 2), (x, y - 8), (x + 6, y - 2), (x + 6, y + 4), (x - 6, y + 4)])
    _fill(ctx, (250, 210, 100), 1.1)
    ctx.rectangle(x - 7, y + 6, 14, 10)
    _fill(ctx, (250, 240, 220), 1.1)
    S.ellipse(ctx, x + 24, y + 10, 9, 7)
    _fill(ctx, (240, 200, 90), 1.3)
    ctx.set_source_rgba(*rgb((200, 150, 60)))
    ctx.set_line_width(1)
    for k in (-4, 0, 4):
        ctx.move_to(x + 24 + k, y + 5)
        ctx.line_to(x + 24 + k * 0.8, y + 15)
    ctx.stroke()


def orchard(ctx, x, y, season):
    P = dict(SEASONS[season])
    P["_fall"] = season == "fall"
    for k, dx in enumerate((-22, 0, 22)):
        ctx.save()
        ctx.translate(x + dx - 24 * 0.7, y - 30 * 0.7 + (k % 2) * 4)
        ctx.scale(0.7, 0.7)
        T.tree(ctx, P)
        for (ax, ay) in ((18, 16), (30, 14), (24, 24)):
            S.ellipse(ctx, ax, ay, 2.6, 2.6)
            _fill(ctx, (230, 60, 50), 0.8)
        ctx.restore()


def picnic(ctx, x, y):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(-0.12)
    for i in range(4):
        for j in range(3):
            ctx.rectangle(-18 + i * 9, -10 + j * 7, 9, 7)
            ctx.set_source_rgba(*rgb((230, 80, 80) if (i + j) % 2 == 0 else (254, 250, 240)))
            ctx.fill()
    ctx.rectangle(-18, -10, 36, 21)
    _ink(ctx, 1.2)
    ctx.stroke()
    S.rrect(ctx, 4, -16, 12, 9, 2)
    _fill(ctx, WOOD_LIGHT, 1.2)
    ctx.arc(10, -16, 5, math.pi, 2 * math.pi)
    _ink(ctx, 1.3)
    ctx.stroke()
    ctx.restore()
    for (rx, ry, r) in ((x - 26, y + 6, 7), (x + 24, y + 10, 6)):
        S.blob(ctx, rx, ry, r, r * 0.8, STONE, 1.3)


def sandcastle(ctx, x, y):
    S.ellipse(ctx, x, y + 12, 26, 7)
    _fill(ctx, (246, 226, 170), 1.0)
    for (tx, tw, th) in ((-14, 9, 18), (5, 9, 18)):
        ctx.rectangle(x + tx, y + 12 - th, tw, th)
        _fill(ctx, (236, 204, 140), 1.2)
    ctx.rectangle(x - 8, y - 1, 16, 13)
    _fill(ctx, (230, 196, 130), 1.2)
    S.rrect(ctx, x - 3, y + 4, 6, 8, 3)
    _fill(ctx, (160, 120, 80), 1)
    ctx.move_to(x + 9.5, y - 6)
    ctx.line_to(x + 9.5, y - 17)
    _ink(ctx, 1.2)
    ctx.stroke()
    S.poly(ctx, [(x + 10, y - 17), (x + 18, y - 14), (x + 10, y - 11)])
    _fill(ctx, (240, 90, 90), 1)
    S.ellipse(ctx, x + 22, y + 12, 5, 3)
    _fill(ctx, (250, 120, 90), 1)


def thunder_hill(ctx, x, y):
    ctx.move_to(x - 30, y + 14)
    ctx.curve_to(x - 14, y - 14, x + 14, y - 14, x + 30, y + 14)
    ctx.close_path()
    ctx.set_source(_lin(x - 30, y - 14, x + 30, y + 14, SEASONS["summer"]["hill_near"]))
    ctx.fill_preserve()
    _ink(ctx, 1.3)
    ctx.stroke()
    for dx, dy, r in ((-10, -30, 9), (2, -34, 12), (14, -29, 9)):
        S.ellipse(ctx, x + dx, y + dy, r, r * 0.75)
        _fill(ctx, (130, 134, 160), 1.2)
    S.poly(ctx, [(x + 2, y - 24), (x - 3, y - 14), (x + 1, y - 14), (x - 2, y - 5), (x + 7, y - 18),
                 (x + 3, y - 18), (x + 6, y - 24)])
    _fill(ctx, (255, 214, 80), 1)


def bridge(ctx, x, y):
    # the path's bridge over the stream between summer and fall
    for k in (-14, 14):
        ctx.rectangle(x - 20, y + k - 2, 40, 4)
        _fill(ctx, WOOD_DARK, 1)
    for i in range(7):
        ctx.rectangle(x - 18 + i * 5.2, y - 12, 4.6, 24)
        ctx.set_source(_lin(0, y - 12, 0, y + 12, WOOD_LIGHT))
        ctx.fill_preserve()
        _ink(ctx, 0.9)
        ctx.stroke()


def beaver_dam(ctx, x, y):
    pond(ctx, x, y - 4, 26, 12, "fall", reeds=False)
    for k in range(7):
        ctx.save()
        ctx.translate(x - 22 + k * 7.5, y + 10 + (k % 2) * 2)
        ctx.rotate(0.3 if k % 2 else -0.25)
        S.rrect(ctx, -6, -2, 12, 4, 2)
        _fill(ctx, WOOD, 1)
        ctx.restore()


def pumpkins(ctx, x, y):
    for (px, py, r) in ((x - 14, y + 4, 8), (x + 4, y - 2, 10), (x + 20, y + 6, 7)):
        S.ground_shadow(ctx, px + 1, py + r * 0.8, r, 3, 0.3)
        S.ellipse(ctx, px, py, r * 1.15, r)
        ctx.set_source(_lin(px - r, py - r, px + r, py + r, (240, 130, 40)))
        ctx.fill_preserve()
        _ink(ctx, 1.3)
        ctx.stroke()
        for k in (-0.45, 0.45):
            ctx.move_to(px + r * k, py - r * 0.8)
            ctx.curve_to(px + r * k * 1.6, py, px + r * k * 1.6, py, px + r * k, py + r * 0.8)
        ctx.set_source_rgba(*rgb((190, 90, 30)))
        ctx.set_line_width(1)
        ctx.stroke()
        ctx.rectangle(px - 1.5, py - r - 4, 3, 5)
        _fill(ctx, (90, 120, 50), 1)


def owl_tree(ctx, x, y):
    P = dict(SEASONS["fall"])
    P["_fall"] = True
    ctx.save()
    ctx.translate(x - 24, y - 24)
    T.tree(ctx, P, 24, 14, 18, 16)
    ctx.restore()
    S.ellipse(ctx, x, y + 2, 5, 6)
    _fill(ctx, (150, 110, 80), 1.1)
    for ex in (-2, 2):
        S.ellipse(ctx, x + ex, y, 1.8, 1.8)
        ctx.set_source_rgba(1, 0.9, 0.5, 1)
        ctx.fill()
    S.poly(ctx, [(x - 5, y - 4), (x - 3, y - 8), (x - 1, y - 5)])
    S.poly(ctx, [(x + 5, y - 4), (x + 3, y - 8), (x + 1, y - 5)])
    ctx.set_source_rgba(*rgb((150, 110, 80)))
    ctx.fill()


def old_stones(ctx, x, y):
    for (sx, sy, w, h) in ((-22, 4, 9, 20), (-8, -2, 10, 24), (8, -1, 10, 22), (22, 5, 9, 18)):
        S.ground_shadow(ctx, x + sx + 2, y + sy + h / 2, w, 3, 0.3)
        S.rrect(ctx, x + sx - w / 2, y + sy - h / 2, w, h, 3)
        ctx.set_source(_lin(x + sx - w / 2, 0, x + sx + w / 2, 0, STONE_LIGHT))
        ctx.fill_preserve()
        _ink(ctx, 1.3)
        ctx.stroke()
    ctx.rectangle(x - 14, y - 16, 28, 5)
    _fill(ctx, STONE, 1.2)


def frozen_falls(ctx, x, y):
    S.poly(ctx, [(x - 18, y + 24), (x - 20, y - 20), (x - 6, y - 30), (x + 14, y - 26), (x + 20, y + 24)])
    ctx.set_source(_lin(x - 20, y - 30, x + 20, y + 24, STONE))
    ctx.fill_preserve()
    _ink(ctx, 1.4)
    ctx.stroke()
    S.poly(ctx, [(x - 7, y - 26), (x + 6, y - 26), (x + 9, y + 22), (x - 10, y + 22)])
    ctx.set_source(_lin(x - 8, 0, x + 8, 0, (200, 236, 255), 0.4, 0.1))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb((110, 150, 200)))
    ctx.set_line_width(1.2)
    ctx.stroke()
    ctx.set_source_rgba(1, 1, 1, 0.85)
    for k in (-3, 2):
        ctx.move_to(x + k, y - 22)
        ctx.line_to(x + k * 1.4, y + 18)
    ctx.stroke()
    T._snowcap(ctx, x - 4, y - 28, 14)
    S.ellipse(ctx, x, y + 24, 16, 5)
    _fill(ctx, (220, 240, 255), 1.1)


def icicle_cave(ctx, x, y):
    ctx.move_to(x - 28, y + 16)
    ctx.curve_to(x - 26, y - 22, x + 26, y - 22, x + 28, y + 16)
    ctx.close_path()
    ctx.set_source(_lin(x - 28, y - 22, x + 28, y + 16, (240, 246, 255), 0.1, 0.12))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb((120, 140, 180)))
    ctx.set_line_width(1.4)
    ctx.stroke()
    ctx.move_to(x - 12, y + 16)
    ctx.curve_to(x - 12, y - 6, x + 12, y - 6, x + 12, y + 16)
    ctx.close_path()
    _fill(ctx, (50, 56, 80), 1.3)
    for k in range(5):
        ix = x - 9 + k * 4.5
        S.poly(ctx, [(ix - 1.6, y - 2 + abs(k - 2)), (ix + 1.6, y - 2 + abs(k - 2)), (ix, y + 6 + (k % 2) * 3)])
        ctx.set_source_rgba(*rgb((200, 236, 255)))
        ctx.fill()


def sleigh(ctx, x, y):
    ctx.move_to(x - 18, y + 8)
    ctx.line_to(x + 16, y + 8)
    ctx.curve_to(x + 22, y + 8, x + 22, y + 2, x + 18, y)
    _ink(ctx, 2)
    ctx.stroke()
    S.poly(ctx, [(x - 16, y + 4), (x - 18, y - 10), (x - 10, y - 8), (x - 8, y - 2), (x + 12, y - 2),
                 (x + 14, y + 4)])
    ctx.set_source(_lin(x - 18, y - 10, x + 14, y + 4, (220, 60, 60)))
    ctx.fill_preserve()
    _ink(ctx, 1.3)
    ctx.stroke()
    ctx.rectangle(x - 6, y - 8, 12, 6)
    _fill(ctx, (120, 200, 120), 1.1)


def birches(ctx, x, y):
    for k, (dx, h) in enumerate(((-14, 40), (0, 48), (14, 36))):
        S.ground_shadow(ctx, x + dx + 2, y + 18, 7, 2.5, 0.3)
        S.rrect(ctx, x + dx - 3, y + 18 - h, 6, h, 2)
        _fill(ctx, (246, 246, 240), 1.2)
        ctx.set_source_rgba(*rgb((60, 60, 60)))
        for j in range(4):
            yy = y + 18 - h + 6 + j * h / 4.5
            ctx.rectangle(x + dx - 3, yy, 3 if j % 2 else 4, 1.6)
        ctx.fill()
        S.ellipse(ctx, x + dx, y + 18 - h, 8, 7)
        _fill(ctx, (250, 252, 255), 1.1)


def aurora(ctx, x, y, w):
    for k, (col, dy) in enumerate((((120, 240, 170), 0), ((170, 130, 240), 12), ((110, 220, 230), 22))):
        ctx.move_to(x, y + dy)
        for i in range(1, 21):
            t = i / 20
            ctx.line_to(x + w * t, y + dy + 7 * math.sin(t * 7 + k))
        g = cairo.LinearGradient(0, y + dy - 10, 0, y + dy + 14)
        g.add_color_stop_rgba(0, *rgb(col, 0))
        g.add_color_stop_rgba(0.5, *rgb(col, 0.55))
        g.add_color_stop_rgba(1, *rgb(col, 0))
        ctx.set_source(g)
        ctx.set_line_width(16)
        ctx.stroke()


def glimmer_gate(ctx, x, y):
    P = SEASONS["winter"]
    S.glow(ctx, x, y - 8, 44, (255, 230, 140), 0.7)
    ctx.save()
    ctx.translate(x - 24 * 0.9, y - 48 * 0.9 - 12)
    ctx.scale(0.9, 0.9)
    T.gate_top(ctx, P, "A", True)
    ctx.translate(0, 48)
    T.gate_entrance(ctx, P, "A", True)
    ctx.restore()


# name, function, centre, box half-sizes (kept clear of every button)
def landmarks():
    return [
        ("cottage", lambda c: cottage(c, 212, 560), (212, 556, 24, 30)),
        ("lantern hill", lambda c: lantern_hill(c, 48, 206), (48, 178, 34, 34)),
        ("mill pond", lambda c: (pond(c, 182, 246, 22, 10, "spring"), mill(c, 196, 214, "spring")),
         (188, 232, 28, 40)),
        ("bee garden", lambda c: beehive(c, 140, 282), (140, 276, 28, 22)),
        ("blue lagoon", lambda c: pond(c, 112, 330, 28, 14, "spring"), (112, 330, 33, 18)),
        ("stepping stones", lambda c: stepping_stones(c, 178, 444), (178, 444, 26, 14)),
        ("midsummer maze", lambda c: maze(c, 222, 166, "summer"), (222, 166, 31, 19)),
        ("hay loft", lambda c: hayloft(c, 328, 210), (334, 206, 34, 26)),
        ("dragonfly bay", lambda c: (pond(c, 318, 262, 28, 13, "summer"), dragonfly(c, 338, 246)),
         (318, 258, 33, 20)),
        ("orchard row", lambda c: orchard(c, 196, 292, "summer"), (196, 286, 40, 22)),
        ("picnic rocks", lambda c: picnic(c, 220, 352), (220, 352, 34, 18)),
        ("sandcastle", lambda c: sandcastle(c, 390, 398), (392, 394, 28, 24)),
        ("thunder hill", lambda c: thunder_hill(c, 404, 470), (404, 456, 32, 30)),
        ("bridge", lambda c: bridge(c, 420, 552), (420, 552, 22, 40)),
        ("beaver dam", lambda c: beaver_dam(c, 606, 470), (606, 468, 32, 18)),
        ("misty marsh", lambda c: marsh(c, 450, 344), (450, 340, 30, 18)),
        ("pumpkin patch", lambda c: pumpkins(c, 598, 350), (600, 348, 32, 16)),
        ("owl wood", lambda c: owl_tree(c, 598, 286), (598, 282, 24, 30)),
        ("foggy mill", lambda c: mill(c, 400, 180, "fall", True), (400, 186, 28, 36)),
        ("old stones", lambda c: old_stones(c, 548, 168), (548, 166, 32, 22)),
        ("ice pond", lambda c: pond(c, 610, 214, 28, 13, "winter", True), (610, 214, 33, 17)),
        ("frozen falls", lambda c: frozen_falls(c, 770, 206), (770, 204, 22, 32)),
        ("icicle cave", lambda c: icicle_cave(c, 676, 300), (676, 298, 29, 20)),
        ("sleigh track", lambda c: sleigh(c, 690, 352), (690, 350, 22, 14)),
        ("silver birch", lambda c: birches(c, 778, 422), (778, 412, 20, 30)),
        ("crystal lake", lambda c: crystal_lake(c, 598, 540), (598, 540, 38, 20)),
        ("glimmer gate", lambda c: glimmer_gate(c, 742, 548), (742, 530, 26, 40)),
    ]


def stepping_stones(ctx, x, y):
    P = SEASONS["spring"]
    S.ellipse(ctx, x, y, 24, 9)
    ctx.set_source_rgba(*rgb(P["water"]))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(INK, 0.6))
    ctx.set_line_width(1.1)
    ctx.stroke()
    for dx in (-14, -4, 7, 16):
        S.blob(ctx, x + dx, y + (2 if dx % 2 else -1), 4, 3, STONE_LIGHT, 1.1)


def dragonfly(ctx, x, y):
    ctx.move_to(x - 7, y)
    ctx.line_to(x + 7, y)
    _ink(ctx, 1.6)
    ctx.stroke()
    for sx in (-1, 1):
        S.ellipse(ctx, x + 1 + sx * 0.5, y - 4 * sx, 2, 5)
        ctx.set_source_rgba(0.8, 0.95, 1, 0.8)
        ctx.fill()
    S.ellipse(ctx, x + 7, y, 2, 2)
    _fill(ctx, (60, 180, 220), 0.8)


def marsh(ctx, x, y):
    pond(ctx, x, y + 4, 24, 9, "fall", reeds=True)
    for dx in (-20, -12):
        ctx.move_to(x + dx, y + 8)
        ctx.line_to(x + dx - 1, y - 8)
        ctx.set_source_rgba(*rgb((120, 110, 60)))
        ctx.set_line_width(1.4)
        ctx.stroke()
    for (fx, fy, fw) in ((x - 6, y - 6, 26), (x + 10, y + 2, 22)):
        S.ellipse(ctx, fx, fy, fw, 4.5)
        ctx.set_source_rgba(1, 1, 1, 0.5)
        ctx.fill()


def crystal_lake(ctx, x, y):
    pond(ctx, x, y, 34, 14, "winter", True)
    for (cx, cy, s) in ((x - 16, y - 2, 1.0), (x + 14, y + 3, 0.8), (x + 2, y - 6, 0.6)):
        S.poly(ctx, [(cx, cy - 9 * s), (cx + 4 * s, cy), (cx, cy + 3 * s), (cx - 4 * s, cy)])
        _fill(ctx, (200, 230, 255), 1)


# ------------------------------------------------------------------ scenery and the whole map

def _clear(x, y, r, pts, boxes, btns):
    for (px, py) in pts[::3]:
        if (px - x) ** 2 + (py - y) ** 2 < (r + 15) ** 2:
            return False
    for (bx, by, hw, hh) in boxes:
        if abs(x - bx) < hw + r and abs(y - by) < hh + r:
            return False
    for _, bx, by in btns:
        if bx - r - 4 < x < bx + BUTTON + r + 4 and by - r - 4 < y < by + BUTTON + r + 4:
            return False
    return True


def scenery(ctx, pts, boxes, btns):
    """Trees, pines and bushes wherever the path, the landmarks and the buttons
    leave room, each in its season's dress."""
    r = S.rng(77)
    spots = []
    for gy in range(96, 600, 34):
        for gx in range(10, 800, 38):
            x, y = gx + r.uniform(-12, 12), gy + r.uniform(-10, 10)
            if r.random() < 0.5 and _clear(x, y, 17, pts, boxes, btns):
                spots.append((y, x, r.random()))
    for y, x, kind in sorted(spots):
        season = season_at(x)
        P = dict(SEASONS[season])
        P["_fall"] = season == "fall"
        s = 0.62 + 0.1 * kind
        ctx.save()
        ctx.translate(x - 24 * s, y - 40 * s)
        ctx.scale(s, s)
        if kind < 0.45:
            T.tree(ctx, P)
        elif kind < 0.8:
            T.pine(ctx, P)
        else:
            T.bush(ctx, P, season in ("spring", "summer"))
        ctx.restore()


def background():
    """The four seasons' landscapes with low horizons, blended side by side
    (floats, 0 .. 255)."""
    from . import screens as SC
    xs = np.arange(W, dtype=np.float64)
    weights = season_weights(xs)
    out = np.zeros((H, W, 3))
    for i, season in enumerate(SEASON_ORDER):
        layer = SC.full_array(lambda c, s=season, i=i: SC.landscape(c, s, seed=70 + i, horizon=0.13,
                                                                      details=False))
        out += layer * weights[i][None, :, None]
    return out


def check_clear(btns, boxes):
    for name, _, (bx, by, hw, hh) in landmarks():
        for lname, x, y in btns:
            if x - 2 < bx + hw and bx - hw < x + BUTTON + 2 and y - 2 < by + hh and by - hh < y + BUTTON + 2:
                raise SystemExit("level map: the %s would lie under the button of %s" % (name, lname))


def picture():
    btns = buttons()
    marks = landmarks()
    boxes = [b for _, _, b in marks]
    check_clear(btns, boxes)
    surf = S.hd_surface(background())
    ctx = cairo.Context(surf)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    aurora(ctx, 640, 26, 160)
    pts = path_points(btns)
    # water and ground marks first, then the path, then what stands up
    flat = {"blue lagoon", "stepping stones", "ice pond", "crystal lake", "bridge", "misty marsh",
            "picnic rocks", "beaver dam", "dragonfly bay", "midsummer maze"}
    for name, draw, _ in marks:
        if name in flat and name != "bridge":
            draw(ctx)
    for name, draw, _ in marks:
        if name == "bridge":
            # the stream goes under the path; the bridge's planks are drawn after it
            bridge_stream(ctx, 420, 552)
    draw_path(ctx, pts)
    for name, draw, _ in marks:
        if name == "bridge":
            draw(ctx)
    standing = [(b[1], name, draw) for name, draw, b in marks if name not in flat]
    scenery(ctx, pts, boxes, btns)
    for _, name, draw in sorted(standing, key=lambda t: t[0]):
        draw(ctx)
    # the start flag by the cottage
    x, y = 126, 566
    ctx.set_source_rgba(*rgb(WOOD_DARK))
    ctx.set_line_width(3)
    ctx.move_to(x, y + 12)
    ctx.line_to(x, y - 22)
    ctx.stroke()
    S.poly(ctx, [(x + 1, y - 22), (x + 20, y - 15), (x + 1, y - 8)])
    S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb((120, 200, 90))), 1.5)
    return S.dither(S.hd_array(surf))


def bridge_stream(ctx, x, y):
    P = SEASONS["summer"]
    ctx.move_to(x - 10, y - 60)
    ctx.curve_to(x + 8, y - 24, x - 12, y + 16, x + 6, y + 60)
    ctx.set_source_rgba(*rgb(darken(P["water"], 0.2)))
    ctx.set_line_width(18)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(P["water"]))
    ctx.set_line_width(13)
    ctx.stroke()
