"""Parchment pages: the paper itself (texture, aged edge, ruled border) and
the small margin drawings that tell the story season by season.  Used by the
story pages, the journal, the help pages, the best-scores sheet, the options
screen and the credits."""
import math

import cairo

from . import shapes as S
from . import items as I
from .palette import (INK, INK_SOFT, PARCHMENT, PARCHMENT_DARK, STORY_INK, WOOD, WOOD_DARK,
                      STONE, STONE_LIGHT, GOLD, SEASONS, GLIMMERS, lighten, darken, mix, rgb)

BORDER_INK = (150, 104, 66)


def paper(ctx, x, y, w, h, seed, r=18, border=True, tint=PARCHMENT, shadow=True):
    """A sheet of parchment: fibres and blotches, a darker aged edge, an ink
    outline and (optionally) a double ruled border with corner knots."""
    if shadow:
        for i in range(5):
            S.rrect(ctx, x + 3 + i, y + 5 + i, w, h, r)
            ctx.set_source_rgba(0.15, 0.08, 0.05, 0.06)
            ctx.fill()
    ctx.save()
    S.rrect(ctx, x, y, w, h, r)
    ctx.clip()
    g = cairo.LinearGradient(x, y, x + w * 0.3, y + h)
    g.add_color_stop_rgba(0, *rgb(lighten(tint, 0.45)))
    g.add_color_stop_rgba(0.6, *rgb(lighten(tint, 0.2)))
    g.add_color_stop_rgba(1, *rgb(tint))
    ctx.set_source(g)
    ctx.paint()
    texture(ctx, x, y, w, h, seed)
    # the aged edge
    for lw, a in ((44, 0.07), (26, 0.09), (12, 0.12), (5, 0.16)):
        S.rrect(ctx, x, y, w, h, r)
        ctx.set_source_rgba(*rgb((150, 100, 50), a))
        ctx.set_line_width(lw)
        ctx.stroke()
    ctx.restore()
    S.rrect(ctx, x, y, w, h, r)
    ctx.set_source_rgba(*rgb(darken(PARCHMENT_DARK, 0.35)))
    ctx.set_line_width(2.2)
    ctx.stroke()
    if border:
        ruled_border(ctx, x, y, w, h, r)


def texture(ctx, x, y, w, h, seed):
    """Blotches, fibres and specks over the box (x, y, w, h), inside the
    current clip."""
    rnd = S.rng(seed)
    # blotches, lighter and darker
    for _ in range(int(w * h / 2600)):
        bx, by, br = rnd.uniform(x, x + w), rnd.uniform(y, y + h), rnd.uniform(12, 46)
        col = PARCHMENT_DARK if rnd.random() < 0.55 else (255, 250, 236)
        gg = cairo.RadialGradient(bx, by, 0, bx, by, br)
        gg.add_color_stop_rgba(0, *rgb(col, rnd.uniform(0.06, 0.13)))
        gg.add_color_stop_rgba(1, *rgb(col, 0))
        ctx.set_source(gg)
        ctx.arc(bx, by, br, 0, 2 * math.pi)
        ctx.fill()
    # fibres
    ctx.set_line_width(0.8)
    for _ in range(int(w * h / 700)):
        fx, fy = rnd.uniform(x, x + w), rnd.uniform(y, y + h)
        a, ln = rnd.uniform(-0.5, 0.5), rnd.uniform(4, 14)
        ctx.move_to(fx, fy)
        ctx.curve_to(fx + ln * 0.3 * math.cos(a), fy + ln * 0.3 * math.sin(a) + 1,
                     fx + ln * 0.7 * math.cos(a), fy + ln * 0.7 * math.sin(a) - 1,
                     fx + ln * math.cos(a), fy + ln * math.sin(a))
        ctx.set_source_rgba(*rgb(darken(PARCHMENT_DARK, 0.2), rnd.uniform(0.06, 0.14)))
        ctx.stroke()
    # a few specks
    for _ in range(int(w * h / 5000)):
        S.ellipse(ctx, rnd.uniform(x, x + w), rnd.uniform(y, y + h), rnd.uniform(0.5, 1.3),
                  rnd.uniform(0.5, 1.1))
        ctx.set_source_rgba(*rgb((140, 100, 60), rnd.uniform(0.15, 0.3)))
        ctx.fill()


def ruled_border(ctx, x, y, w, h, r=18, inset=11, col=BORDER_INK):
    """Two ruled lines inside the sheet's edge with a small knot at each corner."""
    for k, lw, a in ((0, 1.8, 0.75), (4.5, 0.9, 0.6)):
        S.rrect(ctx, x + inset + k, y + inset + k, w - 2 * (inset + k), h - 2 * (inset + k),
                max(2, r - inset - k))
        ctx.set_source_rgba(*rgb(col, a))
        ctx.set_line_width(lw)
        ctx.stroke()
    for cx, cy in ((x + inset + 2, y + inset + 2), (x + w - inset - 2, y + inset + 2),
                   (x + inset + 2, y + h - inset - 2), (x + w - inset - 2, y + h - inset - 2)):
        S.poly(ctx, [(cx, cy - 5), (cx + 5, cy), (cx, cy + 5), (cx - 5, cy)])
        S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb(lighten(GOLD, 0.2))), 1.2, col)


# ------------------------------------------------------------------ margin drawings
# Small ink drawings with a wash of colour, as if sketched into the page.

def _ink(ctx, width=1.4, a=0.9):
    ctx.set_source_rgba(*rgb(INK_SOFT, a))
    ctx.set_line_width(width)


def wash(ctx, col, a=0.55):
    ctx.set_source_rgba(*rgb(col, a))


def sprig(ctx, x, y, s, season, flip=False):
    """A season's sprig: blossom (spring), sunflower-ish bloom (summer),
    maple leaves (fall), holly and snow (winter)."""
    P = SEASONS[season]
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(-s if flip else s, s)
    # stem
    ctx.move_to(-22, 8)
    ctx.curve_to(-10, 2, 6, 4, 22, -6)
    _ink(ctx, 1.6)
    ctx.stroke()
    leaves = [(-12, 4, -0.5), (0, 3, 0.4), (10, -1, -0.6)]
    for lx, ly, a in leaves:
        ctx.save()
        ctx.translate(lx, ly)
        ctx.rotate(a)
        if season == "fall":
            S.star_path(ctx, 0, -5, 6, 3, 5)
            col = [P["leaf"], P["bloom"], P["bloom2"]][int(lx) % 3]
        else:
            ctx.move_to(0, 0)
            ctx.curve_to(3, -3, 3, -8, 0, -11)
            ctx.curve_to(-3, -8, -3, -3, 0, 0)
            col = P["leaf"] if season != "winter" else (70, 132, 90)
        wash(ctx, col, 0.75)
        ctx.fill_preserve()
        _ink(ctx, 1.0)
        ctx.stroke()
        ctx.restore()
    if season in ("spring", "summer"):
        for bx, by, br in ((22, -6, 5), (-4, -6, 3.5)):
            for i in range(5):
                a = i * 2 * math.pi / 5
                S.ellipse(ctx, bx + br * 0.8 * math.cos(a), by + br * 0.8 * math.sin(a),
                          br * 0.6, br * 0.6)
            wash(ctx, P["bloom"] if season == "spring" else P["bloom2"], 0.8)
            ctx.fill()
            S.ellipse(ctx, bx, by, br * 0.35, br * 0.35)
            wash(ctx, (230, 160, 40), 0.9)
            ctx.fill()
    elif season == "winter":
        for bx, by in ((22, -6), (18, -2), (24, -1)):
            S.ellipse(ctx, bx, by, 2.2, 2.2)
            wash(ctx, (210, 50, 60), 0.9)
            ctx.fill()
        S.ellipse(ctx, -2, -2, 12, 3)
        wash(ctx, (255, 255, 255), 0.85)
        ctx.fill()
    ctx.restore()


def lantern(ctx, x, y, s=1.0, lit=True):
    """The Great Lantern of the valley on its hill post."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(s, s)
    if lit:
        S.glow(ctx, 0, -28, 30, (255, 220, 120), 0.55)
    # hill
    ctx.move_to(-34, 14)
    ctx.curve_to(-18, -2, 18, -2, 34, 14)
    ctx.close_path()
    wash(ctx, (140, 190, 100), 0.55)
    ctx.fill_preserve()
    _ink(ctx, 1.2)
    ctx.stroke()
    # post and arm
    ctx.rectangle(-2, -44, 4, 48)
    wash(ctx, WOOD, 0.85)
    ctx.fill_preserve()
    _ink(ctx, 1.2)
    ctx.stroke()
    ctx.move_to(0, -44)
    ctx.line_to(12, -44)
    ctx.stroke()
    # lantern body hanging from the arm
    ctx.move_to(12, -44)
    ctx.line_to(12, -40)
    ctx.stroke()
    S.poly(ctx, [(6, -40), (18, -40), (20, -26), (4, -26)])
    wash(ctx, (255, 226, 120) if lit else (170, 170, 180), 0.9)
    ctx.fill_preserve()
    _ink(ctx, 1.3)
    ctx.stroke()
    S.poly(ctx, [(4, -40), (12, -47), (20, -40)])
    wash(ctx, WOOD_DARK, 0.9)
    ctx.fill_preserve()
    ctx.stroke()
    if lit:
        S.star_path(ctx, 12, -33, 4, 1.8)
        wash(ctx, (255, 250, 220), 1)
        ctx.fill()
    ctx.restore()


def storm(ctx, x, y, s=1.0):
    """A storm cloud with wind curls, glimmers blown out of it."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(s, s)
    for dx, dy, r in ((-16, 2, 12), (0, -6, 16), (18, 0, 12), (6, 6, 11)):
        S.ellipse(ctx, dx, dy, r, r * 0.8)
    wash(ctx, (120, 124, 150), 0.7)
    ctx.fill_preserve()
    _ink(ctx, 1.2)
    ctx.stroke()
    # lightning
    S.poly(ctx, [(2, 10), (-4, 22), (1, 22), (-3, 32), (8, 17), (3, 17), (7, 10)])
    wash(ctx, (255, 214, 80), 0.95)
    ctx.fill_preserve()
    _ink(ctx, 1)
    ctx.stroke()
    # wind
    _ink(ctx, 1.3, 0.7)
    for wy, wl in ((-14, 30), (14, 24)):
        ctx.move_to(26, wy)
        ctx.curve_to(38, wy - 2, 46, wy + 2, 26 + wl + 10, wy)
        ctx.arc(26 + wl + 10, wy - 4, 4, math.pi / 2, 2.5 * math.pi - 1)
        ctx.stroke()
    for k, (gx, gy) in enumerate(((48, -24), (62, 8), (44, 26))):
        I.gem(ctx, gx, gy, k * 3 % 10, 0.42)
    ctx.restore()


def windmill(ctx, x, y, s=1.0):
    """The mill behind which the first glimmer lay."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(s, s)
    S.poly(ctx, [(-10, 20), (-7, -12), (7, -12), (10, 20)])
    wash(ctx, (236, 220, 190), 0.9)
    ctx.fill_preserve()
    _ink(ctx, 1.3)
    ctx.stroke()
    S.poly(ctx, [(-9, -12), (0, -21), (9, -12)])
    wash(ctx, (200, 90, 70), 0.85)
    ctx.fill_preserve()
    ctx.stroke()
    S.rrect(ctx, -3, 10, 6, 10, 2)
    wash(ctx, WOOD, 0.9)
    ctx.fill_preserve()
    ctx.stroke()
    for k in range(4):
        ctx.save()
        ctx.translate(0, -12)
        ctx.rotate(0.35 + k * math.pi / 2)
        S.poly(ctx, [(1, 0), (4, -2), (4, -24), (1, -24)])
        wash(ctx, (250, 246, 236), 0.9)
        ctx.fill_preserve()
        _ink(ctx, 1.0)
        ctx.stroke()
        ctx.restore()
    S.ellipse(ctx, 0, -12, 2, 2)
    wash(ctx, INK_SOFT, 1)
    ctx.fill()
    ctx.restore()


def snowflake(ctx, x, y, r):
    _ink(ctx, 1.3)
    for k in range(6):
        a = k * math.pi / 3
        ctx.move_to(x, y)
        ctx.line_to(x + r * math.cos(a), y + r * math.sin(a))
        for t in (0.55,):
            bx, by = x + r * t * math.cos(a), y + r * t * math.sin(a)
            for d in (-0.7, 0.7):
                ctx.move_to(bx, by)
                ctx.line_to(bx + r * 0.3 * math.cos(a + d), by + r * 0.3 * math.sin(a + d))
    ctx.stroke()


def sun(ctx, x, y, r):
    S.ellipse(ctx, x, y, r, r)
    wash(ctx, (255, 210, 80), 0.85)
    ctx.fill_preserve()
    _ink(ctx, 1.2)
    ctx.stroke()
    for k in range(10):
        a = k * math.pi / 5
        ctx.move_to(x + (r + 3) * math.cos(a), y + (r + 3) * math.sin(a))
        ctx.line_to(x + (r + 8) * math.cos(a), y + (r + 8) * math.sin(a))
    ctx.stroke()


def bee_sketch(ctx, x, y, s=1.0):
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(s, s)
    for sx in (-1, 1):
        S.ellipse(ctx, sx * 4, -6, 4, 5)
        wash(ctx, (220, 240, 255), 0.8)
        ctx.fill_preserve()
        _ink(ctx, 0.9)
        ctx.stroke()
    S.ellipse(ctx, 0, 0, 8, 6)
    wash(ctx, (255, 206, 60), 0.9)
    ctx.fill_preserve()
    _ink(ctx, 1.1)
    ctx.stroke()
    for bx in (-2, 3):
        ctx.move_to(bx, -5.5)
        ctx.line_to(bx, 5.5)
    _ink(ctx, 1.8)
    ctx.stroke()
    # its dotted flight path
    ctx.set_dash([2, 3])
    _ink(ctx, 1, 0.6)
    ctx.move_to(-10, 2)
    ctx.curve_to(-22, 8, -30, -6, -40, 2)
    ctx.stroke()
    ctx.set_dash([])
    ctx.restore()


def footprints(ctx, x, y, n=4, step=12, s=1.0, a=0.55):
    """A little trail of steps, left to right."""
    for i in range(n):
        fx, fy = x + i * step, y + (3 if i % 2 else -3)
        ctx.save()
        ctx.translate(fx, fy)
        ctx.rotate(math.pi / 2)
        ctx.scale(s, s)
        S.ellipse(ctx, 0, 0, 2.4, 3.4)
        S.ellipse(ctx, 0, 5, 1.8, 1.7)
        ctx.set_source_rgba(*rgb(INK_SOFT, a))
        ctx.fill()
        ctx.restore()


def trophy(ctx, x, y, s=1.0):
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(s, s)
    for sx in (-1, 1):
        ctx.new_sub_path()
        ctx.arc(sx * 17, -8, 6, 0, 2 * math.pi)
    _ink(ctx, 3)
    ctx.set_source_rgba(*rgb(darken(GOLD, 0.3)))
    ctx.stroke()
    ctx.move_to(-18, -18)
    ctx.line_to(18, -18)
    ctx.curve_to(18, 2, 8, 8, 0, 8)
    ctx.curve_to(-8, 8, -18, 2, -18, -18)
    ctx.close_path()
    S.fill_outline(ctx, lambda c: S.radial(c, GOLD, 0, -8, 20), 2)
    S.rrect(ctx, -4, 7, 8, 8, 1.5)
    S.fill_outline(ctx, lambda c: S.shade(c, GOLD, -4, 7, 4, 15), 1.6)
    S.rrect(ctx, -14, 14, 28, 8, 3)
    S.fill_outline(ctx, lambda c: S.shade(c, WOOD, -14, 14, 14, 22), 1.6)
    I.gem(ctx, 0, -7, 0, 0.55)
    ctx.restore()


def person(ctx, x, y, s=1.0):
    """A player: head and shoulders in ink."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(s, s)
    ctx.move_to(-9, 9)
    ctx.curve_to(-9, 1, -5, -1, 0, -1)
    ctx.curve_to(5, -1, 9, 1, 9, 9)
    ctx.close_path()
    wash(ctx, (120, 170, 220), 0.85)
    ctx.fill_preserve()
    _ink(ctx, 1.4)
    ctx.stroke()
    S.ellipse(ctx, 0, -7, 5, 5)
    wash(ctx, (255, 214, 180), 0.95)
    ctx.fill_preserve()
    ctx.stroke()
    ctx.restore()


def flag(ctx, x, y, s=1.0):
    """A level: a little flag on a pole."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(s, s)
    ctx.move_to(-6, 10)
    ctx.line_to(-6, -11)
    _ink(ctx, 2)
    ctx.stroke()
    S.poly(ctx, [(-5, -11), (9, -6), (-5, -1)])
    wash(ctx, (230, 90, 90), 0.9)
    ctx.fill_preserve()
    _ink(ctx, 1.2)
    ctx.stroke()
    S.ellipse(ctx, -6, 10, 6, 2)
    wash(ctx, (140, 190, 100), 0.8)
    ctx.fill()
    ctx.restore()


def key_cap(ctx, x, y, letter_shape, s=1.0):
    """A keyboard key with a drawn (wordless) sign: 'undo' (a curved arrow),
    'map' (a folded map) or 'menu' (three bars)."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(s, s)
    S.rrect(ctx, -11, -11, 22, 22, 4)
    S.fill_outline(ctx, lambda c: S.shade(c, (246, 242, 232), -11, -11, 11, 11, 0.2, 0.2), 1.4,
                   INK_SOFT)
    S.rrect(ctx, -8, -9, 16, 15, 3)
    ctx.set_source_rgba(1, 1, 1, 0.5)
    ctx.fill()
    _ink(ctx, 1.8)
    if letter_shape == "undo":
        ctx.arc_negative(1, 0, 5, 0.3 * math.pi, -0.9 * math.pi)
        ctx.stroke()
        S.poly(ctx, [(-8, -4), (-3, -6), (-5, -1)])
        ctx.fill()
    elif letter_shape == "map":
        S.poly(ctx, [(-7, -5), (-2, -7), (2, -5), (7, -7), (7, 5), (2, 7), (-2, 5), (-7, 7)])
        wash(ctx, (200, 230, 170), 0.9)
        ctx.fill_preserve()
        _ink(ctx, 1.2)
        ctx.stroke()
        ctx.move_to(-2, -7)
        ctx.line_to(-2, 5)
        ctx.move_to(2, -5)
        ctx.line_to(2, 7)
        ctx.stroke()
    else:
        for by in (-4, 0, 4):
            ctx.move_to(-5, by)
            ctx.line_to(5, by)
        ctx.stroke()
    ctx.restore()


def season_band(ctx, x, y, w, seasons, s=1.0):
    """A narrow strip of little drawings for the given seasons, side by side
    (drawn at scale s around the strip's middle line y)."""
    n = len(seasons)
    for i, season in enumerate(seasons):
        cx = x + w * (i + 0.5) / n
        ctx.save()
        ctx.translate(cx, y)
        ctx.scale(s, s)
        ctx.translate(-cx, -y)
        _season_vignette(ctx, season, cx, y)
        ctx.restore()


def _season_vignette(ctx, season, cx, y):
    if True:
        if season == "spring":
            sprig(ctx, cx - 18, y + 2, 0.8, "spring")
            bee_sketch(ctx, cx + 26, y - 4, 0.8)
        elif season == "summer":
            sun(ctx, cx - 20, y, 8)
            sprig(ctx, cx + 18, y + 3, 0.8, "summer", True)
        elif season == "fall":
            sprig(ctx, cx - 14, y + 2, 0.8, "fall")
            windmill(ctx, cx + 26, y - 2, 0.7)
        else:
            snowflake(ctx, cx - 24, y, 8)
            sprig(ctx, cx + 10, y + 2, 0.8, "winter", True)
            snowflake(ctx, cx + 40, y - 4, 5)
