"""The four seasonal tilesets (20 x 20 cells of 48 px) and the map animations.

Cells with a fixed meaning sit at their fixed frame numbers; the free cells
hold ground, walls, decorations and overhangs (catalogue in docs/art.md).
"""
import math

import cairo
from PIL import Image

from . import shapes as S
from . import items as I
from . import frame as FR
from . import shore as SH
from .palette import (INK, ITEM, ITEM_SYMBOL, SEASONS, SEASON_ORDER, STONE, STONE_DARK,
                      STONE_LIGHT, WOOD, WOOD_DARK, WOOD_LIGHT, TRANSPORTER_A, TRANSPORTER_B,
                      GOLD, lighten, darken, mix, rgb)

C = 48
COLOURS4 = ["yellow", "orange", "red", "purple"]


def cell(draw, *args):
    surf, ctx = S.cell_canvas(C)
    draw(ctx, *args)
    return S.to_image(surf)


# ------------------------------------------------------------------ ground

def ground(ctx, P, seed, extra=None):
    ctx.set_source_rgba(*rgb(P["grass"]))
    ctx.paint()
    r = S.rng(seed)
    # soft mottling
    for _ in range(7):
        x, y = r.uniform(6, 42), r.uniform(6, 42)
        col = P["grass_light"] if r.random() < 0.5 else P["grass_dark"]
        g = cairo.RadialGradient(x, y, 0, x, y, r.uniform(5, 9))
        g.add_color_stop_rgba(0, *rgb(col, 0.35))
        g.add_color_stop_rgba(1, *rgb(col, 0))
        ctx.set_source(g)
        ctx.paint()
    # little blades or snow sparkles
    for _ in range(9):
        x, y = r.uniform(5, 43), r.uniform(7, 43)
        if P["snow"]:
            ctx.set_source_rgba(*rgb(P["grass_dark"], 0.7))
            ctx.set_line_width(1.2)
            ctx.move_to(x - 2, y)
            ctx.curve_to(x - 1, y - 1.2, x + 1, y - 1.2, x + 2, y)
            ctx.stroke()
        else:
            ctx.set_source_rgba(*rgb(P["grass_dark"], 0.8))
            ctx.set_line_width(1.1)
            ctx.move_to(x, y)
            ctx.line_to(x - 1.5, y - 3.5)
            ctx.move_to(x + 1.5, y)
            ctx.line_to(x + 2.5, y - 3)
            ctx.stroke()
    if extra:
        extra(ctx, P, r)


def _flowers(ctx, P, r, n=4):
    for _ in range(n):
        x, y = r.uniform(8, 40), r.uniform(8, 40)
        col = [P["bloom"], P["bloom2"], P["bloom3"]][r.randrange(3)]
        for i in range(5):
            a = i * 2 * math.pi / 5
            S.ellipse(ctx, x + 2.2 * math.cos(a), y + 2.2 * math.sin(a), 1.7, 1.7)
        ctx.set_source_rgba(*rgb(col))
        ctx.fill()
        ctx.set_source_rgba(*rgb((250, 210, 70)))
        S.ellipse(ctx, x, y, 1.1, 1.1)
        ctx.fill()


def _pebbles(ctx, P, r, n=4):
    for _ in range(n):
        x, y = r.uniform(8, 40), r.uniform(8, 40)
        S.blob(ctx, x, y, r.uniform(2, 3.5), r.uniform(1.6, 2.6), STONE_LIGHT, 0.8, STONE_DARK)


def path_tile(ctx, P, seed):
    ctx.set_source_rgba(*rgb(P["dirt"]))
    ctx.paint()
    r = S.rng(seed)
    for _ in range(10):
        x, y = r.uniform(4, 44), r.uniform(4, 44)
        S.blob(ctx, x, y, r.uniform(1, 2.2), r.uniform(0.8, 1.6), P["dirt_dark"], 0.5,
               darken(P["dirt_dark"], 0.2))
    if P["snow"]:
        for _ in range(4):
            x, y = r.uniform(8, 40), r.uniform(8, 40)
            S.shine(ctx, x, y, 6, 3, 0.6)


def paving(ctx, P, seed):
    ctx.set_source_rgba(*rgb(darken(STONE, 0.15)))
    ctx.paint()
    r = S.rng(seed)
    for (x, y, w, h) in [(1, 1, 22, 14), (25, 1, 22, 14), (1, 17, 14, 14), (17, 17, 30, 14),
                         (1, 33, 26, 14), (29, 33, 18, 14)]:
        S.rrect(ctx, x + 0.5, y + 0.5, w - 1, h - 1, 3)
        c = mix(STONE_LIGHT, P["grass_light"] if not P["snow"] else (240, 246, 255), 0.15)
        S.fill_outline(ctx, lambda cc: S.shade(cc, c, x, y, x + w, y + h, 0.25, 0.2), 0.8,
                       STONE_DARK)


def planks(ctx, P, seed):
    for i in range(4):
        y = i * 12
        ctx.rectangle(0, y, 48, 12)
        S.fill_outline(ctx, lambda cc: S.shade(cc, WOOD_LIGHT, 0, y, 0, y + 12, 0.2, 0.25),
                       1.0, WOOD_DARK)
        ctx.set_source_rgba(*rgb(WOOD_DARK))
        for x in ((6, 42) if i % 2 == 0 else (16,)):
            S.ellipse(ctx, x, y + 6, 1.2, 1.2)
            ctx.fill()
    if P["snow"]:
        S.shine(ctx, 12, 8, 10, 4, 0.7)


def sand(ctx, P, seed):
    base = mix(P["dirt"], (250, 230, 180), 0.55) if not P["snow"] else (214, 226, 244)
    ctx.set_source_rgba(*rgb(base))
    ctx.paint()
    r = S.rng(seed)
    for _ in range(18):
        ctx.set_source_rgba(*rgb(darken(base, 0.15), 0.6))
        S.ellipse(ctx, r.uniform(2, 46), r.uniform(2, 46), 0.8, 0.8)
        ctx.fill()


# ------------------------------------------------------------------ water

def _wrapped(draw, x, y):
    """Draws at (x, y) and at its copies one cell away, so the tile repeats
    without a seam."""
    for dx in (-48, 0, 48):
        for dy in (-48, 0, 48):
            draw(x + dx, y + dy)


def water(ctx, P, seed, winter):
    """Open water, or ice in winter: no gradient across the cell, so a lake of
    many cells shows no seams; soft patches and ripples wrap around the edges."""
    r = S.rng(seed)
    base = lighten(P["water"], 0.18) if winter else P["water"]
    ctx.set_source_rgba(*rgb(base))
    ctx.paint()

    def patch(x, y, rad, col, a):
        g = cairo.RadialGradient(x, y, 0, x, y, rad)
        g.add_color_stop_rgba(0, *rgb(col, a))
        g.add_color_stop_rgba(1, *rgb(col, 0))
        ctx.set_source(g)
        ctx.arc(x, y, rad, 0, 2 * math.pi)
        ctx.fill()

    for i in range(6):
        x, y, rad = r.uniform(0, 48), r.uniform(0, 48), r.uniform(9, 16)
        col = P["water_dark"] if i % 2 else (lighten(P["water"], 0.4) if winter else P["water_light"])
        _wrapped(lambda xx, yy: patch(xx, yy, rad, col, 0.16 if not winter else 0.22), x, y)
    if winter:
        # long glints and a few hairline cracks
        for _ in range(2):
            x, y, ln = r.uniform(0, 48), r.uniform(0, 48), r.uniform(8, 14)

            def glint(xx, yy):
                ctx.move_to(xx - ln / 2, yy + ln / 2)
                ctx.line_to(xx + ln / 2, yy - ln / 2)
                ctx.set_source_rgba(1, 1, 1, 0.55)
                ctx.set_line_width(2.4)
                ctx.stroke()
            _wrapped(glint, x, y)
        for _ in range(2):
            x, y = r.uniform(0, 48), r.uniform(0, 48)
            steps = [(r.uniform(-7, 7), r.uniform(-7, 7)) for _ in range(3)]

            def crack(xx, yy):
                ctx.move_to(xx, yy)
                for sx, sy in steps:
                    xx, yy = xx + sx, yy + sy
                    ctx.line_to(xx, yy)
                ctx.set_source_rgba(*rgb(P["water_dark"], 0.55))
                ctx.set_line_width(0.9)
                ctx.stroke()
            _wrapped(crack, x, y)
        return
    for i in range(4):
        x, y = r.uniform(0, 48), r.uniform(0, 48)
        ln = r.uniform(9, 14)

        def ripple(xx, yy):
            ctx.move_to(xx - ln / 2, yy)
            ctx.curve_to(xx - ln / 4, yy - 2.4, xx, yy - 2.4, xx, yy)
            ctx.curve_to(xx + ln / 6, yy + 1.8, xx + ln / 3, yy + 1.8, xx + ln / 2, yy)
            ctx.set_source_rgba(*rgb(P["water_light"], 0.8))
            ctx.set_line_width(1.5)
            ctx.stroke()
        _wrapped(ripple, x, y)
    x, y = r.uniform(0, 48), r.uniform(0, 48)
    _wrapped(lambda xx, yy: S.sparkle(ctx, xx, yy, 2.6, 0.7), x, y)


def sunk_rock(ctx, P, seed, winter):
    water(ctx, P, seed, winter)
    S.ellipse(ctx, 24, 26, 17, 12)
    ctx.set_source_rgba(*rgb(P["water_dark"], 0.5))
    ctx.fill()
    S.ellipse(ctx, 24, 24, 16, 11)
    S.fill_outline(ctx, lambda c: S.radial(c, STONE, 24, 24, 16, 0.45, 0.3), 1.6)
    S.ellipse(ctx, 22, 22, 10, 6)
    ctx.set_source_rgba(*rgb(STONE_LIGHT, 0.6))
    ctx.fill()
    if not winter:
        ctx.set_source_rgba(*rgb(P["water_light"], 0.9))
        ctx.set_line_width(1.4)
        ctx.arc(24, 26, 19, 0.2, 1.2)
        ctx.stroke()
        ctx.arc(24, 26, 19, 2.0, 2.9)
        ctx.stroke()


# ------------------------------------------------------------------ doors

def _lock_plate(ctx, cx, cy, colour_name, s=5.5):
    col = ITEM[colour_name]
    S.ellipse(ctx, cx, cy, s + 4, s + 4)
    S.fill_outline(ctx, lambda c: S.radial(c, (250, 236, 200), cx, cy, s + 4), 1.4)
    S.symbol_path(ctx, ITEM_SYMBOL[colour_name], cx, cy, s)
    S.fill_outline(ctx, lambda c: S.radial(c, col, cx, cy, s + 2), 1.2, darken(col, 0.55))


def door_wood(ctx, P, colour_name):
    """Door group 1: a plank door in a stone frame, painted in its colour."""
    col = ITEM[colour_name]
    S.rrect(ctx, 1, 1, 46, 46, 4)
    S.fill_outline(ctx, lambda c: S.shade(c, STONE, 0, 0, 48, 48), 1.6)
    ctx.new_path()
    ctx.move_to(7, 46)
    ctx.line_to(7, 16)
    ctx.arc(24, 16, 17, math.pi, 2 * math.pi)
    ctx.line_to(41, 46)
    ctx.close_path()
    S.fill_outline(ctx, lambda c: S.shade(c, col, 7, 0, 41, 46, 0.3, 0.3), 1.6)
    ctx.set_source_rgba(*rgb(darken(col, 0.4), 0.8))
    ctx.set_line_width(1.2)
    for x in (15.5, 24, 32.5):
        ctx.move_to(x, 4 if x == 24 else 6)
        ctx.line_to(x, 46)
    ctx.stroke()
    for y in (18, 36):
        ctx.rectangle(8, y, 32, 3)
        S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb((90, 80, 90))), 0.8)
    _lock_plate(ctx, 24, 28, colour_name)


def door_fence(ctx, P, colour_name):
    """Door group 2: a garden gate of rails between two posts."""
    col = ITEM[colour_name]
    S.ground_shadow(ctx, 24, 44, 22, 4, 0.3)
    for x in (3, 37):
        S.rrect(ctx, x, 2, 8, 44, 3)
        S.fill_outline(ctx, lambda c: S.shade(c, WOOD, x, 0, x + 8, 0), 1.5)
        S.ellipse(ctx, x + 4, 4, 4, 2.5)
        S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb(col)), 1.2)
    for x in range(12, 37, 6):
        S.rrect(ctx, x, 8, 5, 36, 2.5)
        S.fill_outline(ctx, lambda c: S.shade(c, lighten(col, 0.1), x, 0, x + 5, 0), 1.2)
    for y in (13, 35):
        ctx.rectangle(10, y, 28, 4)
        S.fill_outline(ctx, lambda c: S.shade(c, darken(col, 0.15), 0, y, 0, y + 4), 1.2)
    _lock_plate(ctx, 24, 25, colour_name, 5)


def door_crystal(ctx, P, colour_name):
    """Door group 3: a magic crystal block that seals the way."""
    col = ITEM[colour_name]
    S.ground_shadow(ctx, 24, 44, 22, 5, 0.35)
    S.poly(ctx, [(6, 44), (3, 16), (14, 3), (34, 3), (45, 16), (42, 44)])
    g = cairo.LinearGradient(0, 0, 48, 48)
    g.add_color_stop_rgba(0, *rgb(lighten(col, 0.55), 0.95))
    g.add_color_stop_rgba(0.5, *rgb(col, 0.9))
    g.add_color_stop_rgba(1, *rgb(darken(col, 0.35), 0.95))
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(darken(col, 0.6)))
    ctx.set_line_width(1.8)
    ctx.stroke()
    ctx.set_source_rgba(1, 1, 1, 0.45)
    S.poly(ctx, [(14, 3), (20, 16), (8, 16), (3, 16)])
    ctx.fill()
    ctx.set_source_rgba(1, 1, 1, 0.25)
    S.poly(ctx, [(20, 16), (34, 3), (45, 16)])
    ctx.fill()
    ctx.set_source_rgba(*rgb(darken(col, 0.5), 0.5))
    ctx.set_line_width(1)
    ctx.move_to(20, 16)
    ctx.line_to(24, 44)
    ctx.stroke()
    _lock_plate(ctx, 24, 28, colour_name)


# ------------------------------------------------------------------ gates

def _portal(ctx, cx, cy, w, h, open_):
    if open_:
        g = cairo.RadialGradient(cx, cy, 1, cx, cy, max(w, h))
        g.add_color_stop_rgba(0, 1, 1, 0.85, 1)
        g.add_color_stop_rgba(0.35, *rgb((255, 220, 110)))
        g.add_color_stop_rgba(1, *rgb((240, 130, 200)))
        ctx.set_source(g)
    else:
        ctx.set_source_rgba(*rgb((52, 44, 60)))


def gate_top(ctx, P, style, open_):
    """Upper tile of the exit gate.  Open: the gem glows; locked: it is dark."""
    if style == "A":
        # stone arch with keystone
        ctx.move_to(4, 48)
        ctx.line_to(4, 26)
        ctx.arc(24, 26, 20, math.pi, 2 * math.pi)
        ctx.line_to(44, 48)
        ctx.line_to(35, 48)
        ctx.line_to(35, 28)
        ctx.arc_negative(24, 28, 11, 2 * math.pi, math.pi)
        ctx.line_to(13, 48)
        ctx.close_path()
        S.fill_outline(ctx, lambda c: S.shade(c, STONE_LIGHT, 0, 4, 48, 48), 1.8)
        ctx.set_source_rgba(*rgb(STONE_DARK, 0.7))
        ctx.set_line_width(1)
        for a in (math.pi * 1.2, math.pi * 1.8):
            ctx.move_to(24 + 11 * math.cos(a), 28 + 11 * math.sin(a))
            ctx.line_to(24 + 20 * math.cos(a), 26 + 20 * math.sin(a))
        ctx.stroke()
        # inner portal glimpse
        ctx.move_to(13, 48)
        ctx.line_to(13, 28)
        ctx.arc(24, 28, 11, math.pi, 2 * math.pi)
        ctx.line_to(35, 48)
        ctx.close_path()
        _portal(ctx, 24, 48, 11, 20, open_)
        ctx.fill()
        gem_c = (255, 220, 90) if open_ else (120, 116, 130)
        if open_:
            S.glow(ctx, 24, 8, 14, (255, 230, 120), 0.9)
        S.star_path(ctx, 24, 8, 7.5, 3.6)
        S.fill_outline(ctx, lambda c: S.radial(c, gem_c, 24, 8, 7), 1.4)
    else:
        # living arch of leaves and blossoms
        leaf = P["leaf"]
        ctx.move_to(3, 48)
        ctx.curve_to(0, 20, 10, 4, 24, 4)
        ctx.curve_to(38, 4, 48, 20, 45, 48)
        ctx.line_to(35, 48)
        ctx.curve_to(36, 26, 30, 17, 24, 17)
        ctx.curve_to(18, 17, 12, 26, 13, 48)
        ctx.close_path()
        S.fill_outline(ctx, lambda c: S.shade(c, leaf, 0, 4, 48, 48), 1.8)
        ctx.move_to(13, 48)
        ctx.curve_to(12, 26, 18, 17, 24, 17)
        ctx.curve_to(30, 17, 36, 26, 35, 48)
        ctx.close_path()
        _portal(ctx, 24, 48, 11, 24, open_)
        ctx.fill()
        r = S.rng(7)
        for _ in range(7):
            a = r.uniform(math.pi * 1.05, math.pi * 1.95)
            x, y = 24 + 16 * math.cos(a), 28 + 20 * math.sin(a)
            S.blob(ctx, x, y, 2.6, 2.6, P["bloom"] if open_ else darken(P["leaf"], 0.2), 0.8)
        gem_c = (255, 130, 200) if open_ else (120, 116, 130)
        if open_:
            S.glow(ctx, 24, 9, 13, (255, 170, 220), 0.9)
        S.heart_path(ctx, 24, 9, 6.5)
        S.fill_outline(ctx, lambda c: S.radial(c, gem_c, 24, 9, 7), 1.4)


def gate_entrance(ctx, P, style, open_):
    """Lower tile of the exit gate: two pillars and the doorway between them."""
    pillar = STONE_LIGHT if style == "A" else P["trunk"]
    ctx.rectangle(13, 0, 22, 48)
    _portal(ctx, 24, 10, 14, 40, open_)
    ctx.fill()
    if open_:
        ctx.save()
        ctx.rectangle(13, 0, 22, 48)
        ctx.clip()
        ctx.set_line_width(1.6)
        for i in range(4):
            ctx.set_source_rgba(1, 1, 1, 0.55 - i * 0.1)
            S.ellipse(ctx, 24, 24, 3 + i * 4, 5 + i * 6)
            ctx.stroke()
        S.sparkle(ctx, 19, 15, 4)
        S.sparkle(ctx, 29, 33, 3)
        ctx.restore()
    else:
        # bars and a padlock
        for x in (16, 21, 27, 32):
            ctx.rectangle(x - 1.5, 0, 3, 46)
            S.fill_outline(ctx, lambda c: S.shade(c, (110, 110, 130), x - 1.5, 0, x + 1.5, 0), 0.8)
        ctx.rectangle(13, 20, 22, 3)
        S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb((110, 110, 130))), 0.8)
        ctx.set_line_width(2.4)
        ctx.set_source_rgba(*rgb((140, 140, 150)))
        ctx.arc(24, 26, 4.5, math.pi, 2 * math.pi)
        ctx.stroke()
        S.rrect(ctx, 17.5, 26, 13, 11, 2.5)
        S.fill_outline(ctx, lambda c: S.shade(c, (250, 200, 70), 17, 26, 30, 37), 1.4)
        ctx.set_source_rgba(*rgb(INK))
        S.ellipse(ctx, 24, 30.5, 1.6, 1.6)
        ctx.fill()
        ctx.rectangle(23.3, 31, 1.4, 3.5)
        ctx.fill()
    for x in (4, 35):
        S.rrect(ctx, x, -4, 9, 50, 2)
        S.fill_outline(ctx, lambda c: S.shade(c, pillar, x, 0, x + 9, 0, 0.3, 0.3), 1.8)
    # step
    S.rrect(ctx, 2, 41, 44, 6, 2)
    S.fill_outline(ctx, lambda c: S.shade(c, STONE, 0, 41, 0, 47), 1.4)


# ------------------------------------------------------------------ scenery

def tree(ctx, P, cx=24, cy=20, r=16, trunk_h=12):
    S.ground_shadow(ctx, cx + 2, 42, 17, 5, 0.35)
    S.rrect(ctx, cx - 4, cy + 6, 8, trunk_h + 10, 3)
    S.fill_outline(ctx, lambda c: S.shade(c, P["trunk"], cx - 4, 0, cx + 4, 0), 1.5)
    rr = S.rng(int(cx * 7 + cy))
    for dx, dy, k in [(-8, 3, 0.7), (8, 3, 0.7), (0, -5, 0.8), (0, 2, 0.85)]:
        S.blob(ctx, cx + dx, cy + dy, r * k, r * k * 0.9, P["leaf"], 1.6)
    S.shine(ctx, cx - 5, cy - 8, 6, 4, 0.35)
    if P["snow"]:
        _snowcap(ctx, cx, cy - 8, r * 0.8)
    elif P["bloom"] and not P.get("_fall"):
        for _ in range(5):
            S.blob(ctx, cx + rr.uniform(-12, 12), cy + rr.uniform(-10, 8), 2, 2, P["bloom"], 0.7)


def _snowcap(ctx, cx, cy, w):
    ctx.move_to(cx - w, cy + 3)
    ctx.curve_to(cx - w, cy - 6, cx + w, cy - 6, cx + w, cy + 3)
    ctx.curve_to(cx + w * 0.5, cy + 1, cx + w * 0.3, cy + 5, cx, cy + 2)
    ctx.curve_to(cx - w * 0.3, cy + 5, cx - w * 0.6, cy + 1, cx - w, cy + 3)
    ctx.close_path()
    S.fill_outline(ctx, lambda c: S.shade(c, (250, 252, 255), 0, cy - 6, 0, cy + 5, 0.1, 0.08),
                   1.2, (120, 140, 170))


def pine(ctx, P, cx=24, base=44, h=40):
    S.ground_shadow(ctx, cx + 2, base - 1, 14, 4, 0.35)
    ctx.rectangle(cx - 3, base - 8, 6, 8)
    S.fill_outline(ctx, lambda c: S.shade(c, P["trunk"], cx - 3, 0, cx + 3, 0), 1.3)
    col = P["leaf"] if not P.get("_fall") else (70, 130, 70)
    if P["snow"]:
        col = (60, 120, 100)
    for i, (w, y0) in enumerate([(17, base - 8), (13, base - 20), (9, base - 30)]):
        S.poly(ctx, [(cx - w, y0), (cx, y0 - 16), (cx + w, y0)])
        S.fill_outline(ctx, lambda c: S.shade(c, col, cx - w, y0 - 16, cx + w, y0), 1.5)
        if P["snow"]:
            S.poly(ctx, [(cx - w * 0.5, y0 - 8), (cx, y0 - 16), (cx + w * 0.5, y0 - 8),
                         (cx + 1, y0 - 9), (cx - 2, y0 - 7)])
            S.fill_outline(ctx, lambda c: c.set_source_rgba(0.98, 0.99, 1, 1), 1, (120, 140, 170))


def bush(ctx, P, flowers=False):
    S.ground_shadow(ctx, 25, 40, 20, 6, 0.35)
    for dx, dy, rr in [(-9, 4, 11), (9, 4, 11), (0, -4, 13), (0, 6, 12)]:
        S.blob(ctx, 24 + dx, 28 + dy, rr, rr * 0.85, P["leaf"], 1.5)
    S.shine(ctx, 18, 20, 6, 3, 0.35)
    if P["snow"]:
        _snowcap(ctx, 24, 20, 13)
    elif flowers:
        r = S.rng(3)
        for _ in range(6):
            S.blob(ctx, 24 + r.uniform(-14, 14), 28 + r.uniform(-10, 8), 2.5, 2.5,
                   P["bloom"], 0.8)


def big_stone(ctx, P):
    S.ground_shadow(ctx, 26, 42, 21, 5, 0.4)
    S.poly(ctx, [(4, 42), (6, 22), (16, 8), (30, 6), (42, 16), (45, 40), (30, 45), (14, 45)])
    S.fill_outline(ctx, lambda c: S.shade(c, STONE, 4, 6, 45, 45, 0.35, 0.35), 1.8)
    S.poly(ctx, [(16, 8), (30, 6), (42, 16), (26, 20), (8, 20)])
    ctx.set_source_rgba(1, 1, 1, 0.25)
    ctx.fill()
    ctx.set_source_rgba(*rgb(STONE_DARK))
    ctx.set_line_width(1.3)
    ctx.move_to(26, 20)
    ctx.line_to(28, 44)
    ctx.stroke()
    if P["snow"]:
        _snowcap(ctx, 24, 10, 15)


def hedge(ctx, P):
    S.rrect(ctx, 1, 6, 46, 40, 10)
    S.fill_outline(ctx, lambda c: S.shade(c, P["leaf"], 0, 6, 48, 46), 1.6)
    r = S.rng(11)
    for _ in range(14):
        x, y = r.uniform(6, 42), r.uniform(10, 42)
        ctx.set_source_rgba(*rgb(P["leaf_dark"], 0.7))
        S.ellipse(ctx, x, y, 3, 2)
        ctx.fill()
        ctx.set_source_rgba(*rgb(P["leaf_light"], 0.7))
        S.ellipse(ctx, x - 1, y - 1.5, 2, 1.3)
        ctx.fill()
    if P["snow"]:
        _snowcap(ctx, 24, 9, 22)


def fence(ctx, P, orient):
    S.ground_shadow(ctx, 24, 40, 22, 4, 0.3)
    if orient == "h":
        for y in (18, 30):
            ctx.rectangle(0, y, 48, 5)
            S.fill_outline(ctx, lambda c: S.shade(c, WOOD_LIGHT, 0, y, 0, y + 5), 1.2, WOOD_DARK)
        for x in (8, 36):
            S.rrect(ctx, x - 4, 8, 8, 34, 2)
            S.fill_outline(ctx, lambda c: S.shade(c, WOOD, x - 4, 0, x + 4, 0), 1.4)
            if P["snow"]:
                S.ellipse(ctx, x, 8, 5, 3)
                S.fill_outline(ctx, lambda c: c.set_source_rgba(0.98, 0.99, 1, 1), 1, (120, 140, 170))
    elif orient == "v":
        for x in (18, 28):
            ctx.rectangle(x, 0, 4, 48)
            S.fill_outline(ctx, lambda c: S.shade(c, WOOD_LIGHT, x, 0, x + 4, 0), 1.2, WOOD_DARK)
        S.rrect(ctx, 19, 14, 10, 22, 2)
        S.fill_outline(ctx, lambda c: S.shade(c, WOOD, 19, 0, 29, 0), 1.4)
    else:  # post
        S.rrect(ctx, 19, 8, 10, 34, 2)
        S.fill_outline(ctx, lambda c: S.shade(c, WOOD, 19, 0, 29, 0), 1.4)
        if P["snow"]:
            S.ellipse(ctx, 24, 8, 6, 3)
            S.fill_outline(ctx, lambda c: c.set_source_rgba(0.98, 0.99, 1, 1), 1, (120, 140, 170))


def stone_wall(ctx, P):
    ctx.set_source_rgba(*rgb(STONE_DARK))
    ctx.rectangle(0, 0, 48, 48)
    ctx.fill()
    for row in range(4):
        off = 0 if row % 2 == 0 else -12
        for col in range(3):
            x = off + col * 24
            y = row * 12
            S.rrect(ctx, x + 1, y + 1, 22, 10, 3)
            S.fill_outline(ctx, lambda c: S.shade(c, STONE, x, y, x + 24, y + 12, 0.35, 0.2), 0.9,
                           darken(STONE_DARK, 0.3))
    if P["snow"]:
        ctx.rectangle(0, 0, 48, 5)
        ctx.set_source_rgba(0.97, 0.98, 1, 1)
        ctx.fill()


def stump(ctx, P):
    S.ground_shadow(ctx, 25, 40, 17, 5, 0.35)
    S.rrect(ctx, 10, 18, 28, 22, 6)
    S.fill_outline(ctx, lambda c: S.shade(c, P["trunk"], 10, 0, 38, 0), 1.6)
    S.ellipse(ctx, 24, 19, 14, 6)
    S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb((226, 184, 130))), 1.4)
    ctx.set_source_rgba(*rgb((170, 120, 80)))
    ctx.set_line_width(1)
    S.ellipse(ctx, 24, 19, 8, 3.3)
    ctx.stroke()
    S.ellipse(ctx, 24, 19, 3, 1.2)
    ctx.stroke()
    if P["snow"]:
        S.ellipse(ctx, 24, 18, 12, 4.5)
        ctx.set_source_rgba(0.98, 0.99, 1, 1)
        ctx.fill()


def logs(ctx, P):
    S.ground_shadow(ctx, 24, 42, 22, 4, 0.35)
    for (x, y) in [(12, 34), (26, 34), (19, 22), (40, 34), (33, 22)]:
        ctx.save()
        S.ellipse(ctx, x - 2, y, 6.5, 6.5)
        S.fill_outline(ctx, lambda c: S.shade(c, P["trunk"], 0, y - 6, 0, y + 6), 1.3)
        S.ellipse(ctx, x, y, 5.5, 5.5)
        S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb((226, 184, 130))), 1.2)
        ctx.set_source_rgba(*rgb((170, 120, 80)))
        ctx.set_line_width(0.9)
        S.ellipse(ctx, x, y, 2.5, 2.5)
        ctx.stroke()
        ctx.restore()


def mushroom_or_snowman(ctx, P):
    if P["snow"]:
        S.ground_shadow(ctx, 25, 43, 15, 4, 0.3)
        S.blob(ctx, 24, 33, 13, 11, (248, 250, 255), 1.6, (110, 130, 170))
        S.blob(ctx, 24, 16, 9, 8.5, (248, 250, 255), 1.6, (110, 130, 170))
        ctx.set_source_rgba(*rgb(INK))
        for x in (21, 27):
            S.ellipse(ctx, x, 15, 1.3, 1.5)
            ctx.fill()
        S.poly(ctx, [(24, 17), (31, 19), (24, 19.5)])
        ctx.set_source_rgba(*rgb((250, 140, 40)))
        ctx.fill()
        ctx.rectangle(15, 23, 18, 4)
        ctx.set_source_rgba(*rgb(P["bloom"]))
        ctx.fill()
        ctx.rectangle(17, 5, 14, 4)
        ctx.set_source_rgba(*rgb((60, 60, 80)))
        ctx.fill()
        ctx.rectangle(19, -1, 10, 7)
        ctx.fill()
        return
    S.ground_shadow(ctx, 25, 42, 15, 4, 0.35)
    S.rrect(ctx, 18, 22, 12, 20, 5)
    S.fill_outline(ctx, lambda c: S.shade(c, (250, 236, 210), 18, 0, 30, 0), 1.5)
    ctx.move_to(4, 25)
    ctx.curve_to(4, 4, 44, 4, 44, 25)
    ctx.curve_to(30, 29, 18, 29, 4, 25)
    ctx.close_path()
    capc = (226, 70, 60) if not P.get("_fall") else (200, 110, 50)
    S.fill_outline(ctx, lambda c: S.shade(c, capc, 4, 4, 44, 28), 1.6)
    for (x, y, r) in [(15, 15, 3), (27, 11, 3.5), (35, 18, 2.5), (22, 21, 2)]:
        S.ellipse(ctx, x, y, r, r * 0.8)
        ctx.set_source_rgba(1, 0.98, 0.94, 1)
        ctx.fill()


def barrel(ctx, P):
    S.ground_shadow(ctx, 25, 42, 15, 4, 0.35)
    ctx.move_to(12, 8)
    ctx.curve_to(8, 20, 8, 30, 12, 42)
    ctx.line_to(36, 42)
    ctx.curve_to(40, 30, 40, 20, 36, 8)
    ctx.close_path()
    S.fill_outline(ctx, lambda c: S.shade(c, WOOD, 8, 0, 40, 0), 1.6)
    ctx.set_source_rgba(*rgb((90, 90, 100)))
    ctx.set_line_width(2.2)
    for y in (14, 36):
        ctx.move_to(10, y)
        ctx.line_to(38, y)
    ctx.stroke()
    S.ellipse(ctx, 24, 8, 12, 3.5)
    S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb(WOOD_LIGHT)), 1.3)
    if P["snow"]:
        S.ellipse(ctx, 24, 7, 11, 3.5)
        ctx.set_source_rgba(0.98, 0.99, 1, 1)
        ctx.fill()


def crate(ctx, P):
    S.ground_shadow(ctx, 25, 43, 20, 4, 0.35)
    S.rrect(ctx, 5, 6, 38, 36, 3)
    S.fill_outline(ctx, lambda c: S.shade(c, WOOD_LIGHT, 5, 6, 43, 42), 1.6)
    ctx.set_source_rgba(*rgb(WOOD_DARK))
    ctx.set_line_width(2)
    S.rrect(ctx, 9, 10, 30, 28, 2)
    ctx.stroke()
    ctx.move_to(10, 11)
    ctx.line_to(38, 37)
    ctx.stroke()
    if P["snow"]:
        _snowcap(ctx, 24, 8, 19)


def pillar(ctx, P):
    S.ground_shadow(ctx, 25, 43, 14, 4, 0.35)
    S.rrect(ctx, 13, 8, 22, 34, 3)
    S.fill_outline(ctx, lambda c: S.shade(c, STONE_LIGHT, 13, 0, 35, 0, 0.3, 0.35), 1.6)
    for y in (4, 38):
        S.rrect(ctx, 10, y, 28, 7, 2)
        S.fill_outline(ctx, lambda c: S.shade(c, STONE, 10, y, 38, y + 7), 1.4)
    ctx.set_source_rgba(*rgb(STONE_DARK, 0.6))
    ctx.set_line_width(1)
    for x in (19, 24, 29):
        ctx.move_to(x, 12)
        ctx.line_to(x, 37)
    ctx.stroke()
    if P["snow"]:
        _snowcap(ctx, 24, 5, 14)


def rock_cluster(ctx, P):
    for (x, y, r) in [(14, 30, 11), (32, 32, 12), (23, 17, 11)]:
        S.ground_shadow(ctx, x + 2, y + 10, r, 3, 0.3)
    for (x, y, r) in [(14, 30, 11), (32, 32, 12), (23, 17, 11)]:
        S.blob(ctx, x, y, r, r * 0.85, STONE, 1.5)
    if P["snow"]:
        _snowcap(ctx, 23, 9, 9)


def decoration(ctx, P, kind, seed):
    r = S.rng(seed)
    if kind == "flowers":
        for _ in range(3):
            x, y = r.uniform(12, 36), r.uniform(16, 36)
            ctx.set_source_rgba(*rgb(P["leaf_dark"]))
            ctx.set_line_width(1.4)
            ctx.move_to(x, y)
            ctx.line_to(x, y + 8)
            ctx.stroke()
            col = [P["bloom"], P["bloom2"], P["bloom3"]][r.randrange(3)]
            for i in range(5):
                a = i * 2 * math.pi / 5
                S.ellipse(ctx, x + 3 * math.cos(a), y + 3 * math.sin(a), 2.4, 2.4)
            S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb(col)), 0.9, darken(col, 0.5))
            S.blob(ctx, x, y, 1.6, 1.6, (250, 210, 70), 0.6)
    elif kind == "tuft":
        for dx in (-7, 0, 7):
            ctx.move_to(24 + dx - 4, 36)
            ctx.curve_to(24 + dx - 3, 28, 24 + dx - 1, 22, 24 + dx + r.uniform(-3, 3), 18)
            ctx.curve_to(24 + dx + 1, 24, 24 + dx + 3, 30, 24 + dx + 4, 36)
            ctx.close_path()
            S.fill_outline(ctx, lambda c: S.shade(c, P["grass_dark"] if not P["snow"] else
                                                  (150, 170, 120), 0, 18, 0, 36), 1.0)
    elif kind == "mushrooms":
        for (x, y, s) in [(18, 30, 1.0), (30, 34, 0.75)]:
            S.rrect(ctx, x - 2 * s, y, 4 * s, 8 * s, 1.5)
            S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb((250, 236, 210))), 1)
            ctx.move_to(x - 7 * s, y + 1)
            ctx.curve_to(x - 7 * s, y - 7 * s, x + 7 * s, y - 7 * s, x + 7 * s, y + 1)
            ctx.close_path()
            S.fill_outline(ctx, lambda c: S.shade(c, (210, 90, 60), x - 7, y - 7, x + 7, y), 1.1)
    elif kind == "clover":
        for (x, y) in [(17, 24), (30, 30), (21, 35)]:
            for a in (0, 2.1, 4.2):
                S.heart_path(ctx, x + 2.4 * math.sin(a), y - 2.4 * math.cos(a), 2.4)
            S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb(P["leaf_light"] if not P["snow"]
                                                                 else (120, 170, 130))), 0.8)
    elif kind == "pebbles":
        _pebbles(ctx, P, r, 5)
    elif kind == "leaves":
        cols = [(232, 124, 44), (214, 70, 46), (250, 190, 70)]
        for _ in range(5):
            x, y = r.uniform(10, 38), r.uniform(10, 38)
            ctx.save()
            ctx.translate(x, y)
            ctx.rotate(r.uniform(0, 6.28))
            ctx.move_to(-5, 0)
            ctx.curve_to(-2, -4, 2, -4, 5, 0)
            ctx.curve_to(2, 4, -2, 4, -5, 0)
            col = cols[r.randrange(3)]
            S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb(col)), 0.8, darken(col, 0.5))
            ctx.restore()
    elif kind == "snowpatch":
        S.ellipse(ctx, 24, 28, 17, 10)
        S.fill_outline(ctx, lambda c: S.shade(c, (250, 252, 255), 0, 18, 0, 38, 0.1, 0.1), 1.0,
                       (170, 190, 220))
    elif kind == "twig":
        ctx.set_source_rgba(*rgb(P["trunk"]))
        ctx.set_line_width(2.2)
        ctx.move_to(12, 32)
        ctx.line_to(36, 24)
        ctx.move_to(24, 28)
        ctx.line_to(28, 20)
        ctx.stroke()
        S.blob(ctx, 28, 20, 3, 2, P["leaf"], 0.8)


def marker(ctx, label, col):
    """Editor-only start marker (cleared when the level starts)."""
    ctx.set_source_rgba(*rgb(col, 0.35))
    S.ellipse(ctx, 24, 24, 20, 20)
    ctx.fill()
    ctx.set_source_rgba(*rgb(darken(col, 0.3), 0.9))
    ctx.set_line_width(2)
    ctx.set_dash([4, 3])
    S.ellipse(ctx, 24, 24, 20, 20)
    ctx.stroke()
    ctx.set_dash([])


# ------------------------------------------------------------------ tileset

def build_tileset(season):
    P = dict(SEASONS[season])
    P["_fall"] = season == "fall"
    winter = season == "winter"
    sheet = Image.new("RGBA", (960, 960), (0, 0, 0, 0))
    cells = {}

    def put(frame, img):
        cells[frame] = img

    g0 = cell(ground, P, 1)
    g1 = cell(ground, P, 2, lambda c, p, r: _pebbles(c, p, r, 2) if winter else _flowers(c, p, r, 2))
    put(0, g0)
    put(1, g1)
    put(253, g0)   # floor under an opened door (from ground 1)
    put(254, g1)   # floor under an opened door (from ground 2)
    put(2, cell(ground, P, 3, lambda c, p, r: _flowers(c, p, r, 5)))
    put(3, cell(ground, P, 4, lambda c, p, r: _pebbles(c, p, r, 5)))
    put(4, cell(path_tile, P, 5))
    put(5, cell(paving, P, 6))
    put(6, cell(planks, P, 7))
    put(7, cell(sand, P, 8))
    put(8, cell(ground, dict(P, grass=P["grass_dark"], grass_dark=darken(P["grass_dark"], 0.15)), 9))
    put(9, cell(ground, P, 10, lambda c, p, r: None))

    # walls and blocking scenery
    put(20, cell(tree, P))
    put(21, cell(bush, P))
    put(22, cell(big_stone, P))
    put(23, cell(hedge, P))
    put(24, cell(fence, P, "h"))
    put(25, cell(fence, P, "v"))
    put(26, cell(fence, P, "post"))
    put(27, cell(stone_wall, P))
    put(28, cell(stump, P))
    put(29, cell(pine, P))
    put(30, cell(logs, P))
    put(31, cell(mushroom_or_snowman, P))
    put(32, cell(bush, P, True))
    put(33, cell(barrel, P))
    put(34, cell(crate, P))
    put(35, cell(pillar, P))
    put(36, cell(rock_cluster, P))

    # decorations (no blocking; erased when walked over)
    kinds = ["flowers", "tuft", "mushrooms", "clover", "pebbles", "leaves", "snowpatch", "twig"]
    for i, k in enumerate(kinds):
        put(40 + i, cell(decoration, P, k, 40 + i))

    # tall tree: canopy on SKY (60) above a trunk on FRINGE (80); tall pine 61/81
    def tall_canopy(ctx, P):
        for dx, dy, k in [(-10, 30, 14), (10, 30, 14), (0, 18, 17), (0, 34, 16)]:
            S.blob(ctx, 24 + dx, dy, k, k * 0.9, P["leaf"], 1.6)
        S.shine(ctx, 17, 14, 7, 5, 0.35)
        if P["snow"]:
            _snowcap(ctx, 24, 8, 14)
        elif not P["_fall"]:
            r = S.rng(60)
            for _ in range(6):
                S.blob(ctx, 24 + r.uniform(-16, 16), 24 + r.uniform(-10, 14), 2.2, 2.2,
                       P["bloom"], 0.7)

    def tall_trunk(ctx, P):
        S.ground_shadow(ctx, 26, 42, 18, 5, 0.35)
        ctx.move_to(18, 0)
        ctx.line_to(17, 36)
        ctx.curve_to(14, 42, 10, 43, 8, 44)
        ctx.line_to(40, 44)
        ctx.curve_to(38, 43, 34, 42, 31, 36)
        ctx.line_to(30, 0)
        ctx.close_path()
        S.fill_outline(ctx, lambda c: S.shade(c, P["trunk"], 17, 0, 31, 0), 1.6)
        ctx.set_source_rgba(*rgb(darken(P["trunk"], 0.3)))
        ctx.set_line_width(1)
        ctx.move_to(22, 8)
        ctx.line_to(22, 30)
        ctx.move_to(27, 14)
        ctx.line_to(27, 34)
        ctx.stroke()
        # the lower edge of the crown hangs into this cell
        for dx, k in [(-10, 12), (10, 12), (0, 13)]:
            S.blob(ctx, 24 + dx, -2, k, 9, P["leaf"], 1.6)

    def tall_pine_top(ctx, P):
        pine(ctx, P, 24, 64, 40)

    def tall_pine_trunk(ctx, P):
        pine(ctx, P, 24, 44, 40)

    put(60, cell(tall_canopy, P))
    put(80, cell(tall_trunk, P))
    put(61, cell(tall_pine_top, P))
    put(81, cell(tall_pine_trunk, P))

    # fixed cells
    put(90, cell(lambda c: I.transporter(c, 24, 24, TRANSPORTER_A, "circle")))
    put(91, cell(lambda c: I.transporter(c, 24, 24, TRANSPORTER_B, "star")))
    put(104, cell(lambda c: I.flame(c, 24, 22, 0.0, 0.95)))
    put(124, cell(lambda c: I.potion(c, 24, 25, "yellow", 0.9)))
    put(144, cell(lambda c: I.potion(c, 24, 25, "red", 0.9)))
    put(164, cell(lambda c: I.potion(c, 24, 25, "blue", 0.9)))
    for k in range(5):
        put(200 + k, cell(lambda c, k=k: I.gem(c, 24, 24, k, 0.95)))
        put(220 + k, cell(lambda c, k=k: I.gem(c, 24, 24, 5 + k, 0.95)))
    for i, colour in enumerate(COLOURS4):
        put(212 + i, cell(door_wood, P, colour))
        put(232 + i, cell(door_fence, P, colour))
        put(280 + i, cell(door_crystal, P, colour))
        put(260 + i, cell(lambda c, colour=colour: I.key(c, 24, 24, colour, 0.95)))
    put(225, cell(gate_top, P, "A", True))
    put(227, cell(gate_top, P, "A", False))
    put(245, cell(gate_entrance, P, "A", True))
    put(247, cell(gate_entrance, P, "A", False))
    put(285, cell(gate_top, P, "B", True))
    put(287, cell(gate_top, P, "B", False))
    put(305, cell(gate_entrance, P, "B", True))
    put(307, cell(gate_entrance, P, "B", False))
    put(230, cell(water, P, 230, winter))
    put(242, cell(water, P, 242, winter))
    put(241, cell(lambda c: I.rock(c, 24, 24, 1.0, None if winter else P["leaf"])))
    put(243, cell(sunk_rock, P, 243, winter))
    # 244: invisible wall, left blank
    # shores, drawn over water cells by the play screen
    for fr, img in SH.cells(P, winter, lambda draw: cell(draw)).items():
        put(fr, img)

    # editor markers
    first = {"spring": "bee", "summer": "bee", "fall": "beaver", "winter": "bear"}[season]
    third = "penguin" if winter else "flower"
    markers = {205: ("start", (80, 200, 120))}
    markers[252] = ("butterfly", (240, 150, 220))
    for d in range(4):
        markers[270 + d] = (first, (250, 200, 60))
        markers[290 + d] = ("slime", (120, 200, 120))
        markers[310 + d] = (third, (200, 120, 220))
    for fr, (lab, col) in markers.items():
        img = cell(marker, lab, col)
        digit = "" if fr in (205, 252) else str(fr % 10 + 1)
        short = {"start": "P", "butterfly": "Bf", "bee": "Be", "beaver": "Bv", "bear": "Br",
                 "slime": "Sl", "flower": "Fl", "penguin": "Pg"}[lab]
        S.text(img, (24, 22), short, 16, (60, 40, 40), shadow=False)
        if digit:
            S.text(img, (24, 36), digit, 12, (60, 40, 40), shadow=False)
        put(fr, img)

    # frame border
    for fr, img in FR.border_cells(season).items():
        put(fr, img)

    for fr, img in cells.items():
        sheet.alpha_composite(img, ((fr % 20) * C, (fr // 20) * C))
    return sheet


def build(save):
    for season in SEASON_ORDER:
        save(build_tileset(season), "graphics/tiles_%s.png" % season)
    # collected-glimmer animation: ten kinds of nine frames, one kind per row
    frames = []
    for k in range(10):
        for f in range(9):
            t = f / 8.0

            def draw(ctx, k=k, t=t, f=f):
                s = 0.95 + 0.35 * math.sin(t * math.pi)
                a = 1.0 if t < 0.55 else max(0.0, 1 - (t - 0.55) / 0.45)
                I.gem(ctx, 24, 24 - 14 * t, k, s, a, math.sin(t * 6) * 0.25)
                for i in range(5):
                    ang = i * 2 * math.pi / 5 + t * 2
                    rr = 6 + 18 * t
                    if t > 0.1:
                        S.twinkle(ctx, 24 + rr * math.cos(ang), 24 - 10 * t + rr * math.sin(ang),
                                  3 + 2.5 * (1 - t), 1 - t * 0.8, lighten(I.GLIMMERS[k][0], 0.2))
            frames.append(cell(draw))
    save(S.sheet(frames, 9), "graphics/glimmer.png")
    save(S.sheet([cell(lambda c, t=t: I.flame(c, 24, 22, t / 4.0, 0.95)) for t in range(4)], 4),
         "graphics/fire.png")

    def shimmer(ctx, f):
        # gold twinkles with a dark rim, so they read on grass, earth and snow
        pts = [(11, 11), (37, 13), (33, 37), (12, 35), (25, 5), (42, 26)]
        for i, (x, y) in enumerate(pts):
            ph = (f + i * 3) % 8 / 8.0
            a = max(0.0, math.sin(ph * math.pi))
            if a > 0.3:
                S.twinkle(ctx, x, y, 2.5 + 3.8 * a, 0.95 * min(1.0, a * 1.3), rot=ph * 0.8)
    save(S.sheet([cell(shimmer, f) for f in range(8)], 8), "graphics/shimmer.png")
