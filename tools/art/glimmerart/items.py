"""Items drawn on a 48-pixel cell: potions, keys, glimmers, rocks, pads.

Each function draws into a cairo context around a centre, so the same
drawing serves the tileset, the HUD icons and the tutorial pictures.
"""
import math

import cairo

from . import shapes as S
from .palette import (INK, ITEM, ITEM_SYMBOL, GLIMMERS, GOLD, GOLD_DARK, STONE,
                      STONE_DARK, STONE_LIGHT, lighten, darken, rgb)


def potion(ctx, cx, cy, colour_name, s=1.0):
    """Three bottle shapes: yellow round flask, red tall flask, blue square bottle."""
    col = ITEM[colour_name]
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(s, s)
    S.ground_shadow(ctx, 0, 17, 13, 4)
    if colour_name == "yellow":      # round flask
        ctx.rectangle(-4, -17, 8, 9)
        S.ellipse(ctx, 0, 4, 13, 13)
    elif colour_name == "red":       # tall cone flask
        ctx.move_to(-4, -18)
        ctx.line_to(4, -18)
        ctx.line_to(4, -7)
        ctx.line_to(13, 13)
        ctx.curve_to(14, 17, 12, 18, 9, 18)
        ctx.line_to(-9, 18)
        ctx.curve_to(-12, 18, -14, 17, -13, 13)
        ctx.line_to(-4, -7)
        ctx.close_path()
    else:                            # square bottle
        ctx.rectangle(-4, -18, 8, 8)
        S.rrect(ctx, -12, -10, 24, 28, 6)
    # glass
    S.fill_outline(ctx, lambda c: S.radial(c, lighten(col, 0.1), 0, 4, 16, 0.6, 0.35), 1.8)
    # liquid level shine
    S.shine(ctx, -5, -1, 3, 6, 0.75)
    # cork
    S.rrect(ctx, -5, -22, 10, 6, 2)
    S.fill_outline(ctx, lambda c: S.shade(c, (170, 120, 80), -5, -22, 5, -16), 1.4)
    # symbol label
    ctx.set_source_rgba(*rgb((255, 250, 236), 0.95))
    S.symbol_path(ctx, {"yellow": "star", "red": "flame", "blue": "drop"}[colour_name], 0, 7, 5)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(darken(col, 0.45)))
    ctx.set_line_width(1.2)
    ctx.stroke()
    ctx.restore()


def key(ctx, cx, cy, colour_name, s=1.0, angle=-0.6):
    """A key whose bow has the colour's own symbol shape."""
    col = ITEM[colour_name]
    sym = ITEM_SYMBOL[colour_name]
    ctx.save()
    ctx.translate(cx, cy)
    S.ground_shadow(ctx, 0, 15, 15, 4)
    ctx.rotate(angle)
    ctx.scale(s, s)
    # shaft and teeth
    ctx.move_to(-2, -2)
    ctx.line_to(20, -2)
    ctx.line_to(20, 8)
    ctx.line_to(16, 8)
    ctx.line_to(16, 3)
    ctx.line_to(12, 3)
    ctx.line_to(12, 7)
    ctx.line_to(8, 7)
    ctx.line_to(8, 3)
    ctx.line_to(-2, 3)
    ctx.close_path()
    S.fill_outline(ctx, lambda c: S.shade(c, col, 0, -2, 0, 8), 1.6)
    # bow in the symbol's shape
    S.symbol_path(ctx, sym, -10, 0, 9)
    S.fill_outline(ctx, lambda c: S.radial(c, col, -10, 0, 10), 1.8)
    # hole
    ctx.set_source_rgba(*rgb(darken(col, 0.5)))
    S.ellipse(ctx, -10, 0.5, 3, 3)
    ctx.fill()
    S.shine(ctx, -13, -4, 3, 2, 0.8)
    ctx.restore()


def gem(ctx, cx, cy, kind, s=1.0, alpha=1.0, rot=0.0):
    """Glimmer kind 0-9: each has its own colour and shape."""
    col, shape = GLIMMERS[kind]
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(rot)
    ctx.scale(s, s)
    S.glow(ctx, 0, 0, 20, col, 0.55 * alpha)
    ctx.push_group()
    if shape == "star":
        S.star_path(ctx, 0, 0, 14, 6.5)
    elif shape == "heart":
        S.heart_path(ctx, 0, 1, 12)
    elif shape == "diamond":
        S.poly(ctx, [(-12, -4), (-6, -11), (6, -11), (12, -4), (0, 13)])
    elif shape == "leaf":
        ctx.move_to(0, -14)
        ctx.curve_to(12, -6, 10, 8, 0, 14)
        ctx.curve_to(-10, 8, -12, -6, 0, -14)
        ctx.close_path()
    elif shape == "orb":
        S.ellipse(ctx, 0, 0, 11, 11)
    elif shape == "sun":
        S.star_path(ctx, 0, 0, 13, 9, 8, 0)
    elif shape == "drop":
        S.drop_path(ctx, 0, -1, 12)
    elif shape == "ruby":
        pts = [(10 * math.cos(a), 10 * math.sin(a)) for a in
               [math.pi / 2 + i * math.pi / 3 + math.pi / 6 for i in range(6)]]
        S.poly(ctx, [(x * 1.15, y * 1.15) for x, y in pts])
    elif shape == "pearl":
        S.ellipse(ctx, 0, 0, 10, 10)
    elif shape == "flower":
        for i in range(5):
            a = -math.pi / 2 + i * 2 * math.pi / 5
            S.ellipse(ctx, 7 * math.cos(a), 7 * math.sin(a), 6.5, 6.5)
    S.fill_outline(ctx, lambda c: S.radial(c, col, 0, 0, 13, 0.6, 0.35), 1.6,
                   darken(col, 0.6))
    # facets and shine
    ctx.set_source_rgba(1, 1, 1, 0.35)
    if shape in ("diamond",):
        S.poly(ctx, [(-6, -11), (0, -4), (6, -11)])
        ctx.fill()
        ctx.set_source_rgba(1, 1, 1, 0.2)
        S.poly(ctx, [(-12, -4), (0, -4), (0, 13)])
        ctx.fill()
    elif shape == "ruby":
        S.ellipse(ctx, 0, 0, 5, 5)
        ctx.fill()
    elif shape == "flower":
        blob_c = (255, 230, 110)
        S.blob(ctx, 0, 0, 4.5, 4.5, blob_c, 1.0, darken(blob_c, 0.5))
    elif shape == "leaf":
        ctx.set_source_rgba(*rgb(darken(col, 0.4), 0.8))
        ctx.set_line_width(1.2)
        ctx.move_to(0, -10)
        ctx.line_to(0, 11)
        ctx.stroke()
    elif shape == "sun":
        S.blob(ctx, 0, 0, 6, 6, lighten(col, 0.3), 1.0, darken(col, 0.4))
    S.shine(ctx, -4, -5, 4, 3, 0.9)
    ctx.pop_group_to_source()
    ctx.paint_with_alpha(alpha)
    ctx.restore()


def rock(ctx, cx, cy, s=1.0, moss=(110, 170, 80)):
    """The pushable rock: a round boulder with a mossy cap."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(s, s)
    S.ground_shadow(ctx, 2, 15, 19, 6, 0.35)
    ctx.move_to(-17, 8)
    ctx.curve_to(-20, -6, -10, -17, 2, -17)
    ctx.curve_to(14, -17, 20, -6, 18, 6)
    ctx.curve_to(17, 15, 8, 17, 0, 17)
    ctx.curve_to(-10, 17, -16, 15, -17, 8)
    ctx.close_path()
    S.fill_outline(ctx, lambda c: S.radial(c, STONE, 0, 0, 20, 0.5, 0.4), 2)
    if moss:
        ctx.move_to(-14, -6)
        ctx.curve_to(-8, -17, 8, -18, 14, -8)
        ctx.curve_to(8, -11, 3, -7, -2, -10)
        ctx.curve_to(-7, -8, -10, -9, -14, -6)
        ctx.close_path()
        S.fill_outline(ctx, lambda c: S.shade(c, moss, -14, -16, 14, -6), 1.2,
                       darken(moss, 0.45))
    ctx.set_source_rgba(*rgb(STONE_DARK, 0.9))
    ctx.set_line_width(1.4)
    ctx.move_to(6, 2)
    ctx.line_to(10, 6)
    ctx.line_to(9, 11)
    ctx.stroke()
    ctx.move_to(-9, 4)
    ctx.line_to(-6, 8)
    ctx.stroke()
    S.shine(ctx, -8, -3, 4, 3, 0.45)
    ctx.restore()


def transporter(ctx, cx, cy, col, symbol):
    """Round stone pad with a glowing rune ring; A and B differ in colour and rune."""
    ctx.save()
    ctx.translate(cx, cy)
    S.ellipse(ctx, 0, 3, 21, 17)
    S.fill_outline(ctx, lambda c: S.radial(c, STONE_LIGHT, 0, 3, 21, 0.3, 0.4), 2)
    S.ellipse(ctx, 0, 1, 16, 12)
    S.fill_outline(ctx, lambda c: S.radial(c, darken(col, 0.35), 0, 1, 16, 0.2, 0.4), 1.4,
                   darken(col, 0.6))
    S.glow(ctx, 0, 1, 18, col, 0.8)
    ctx.set_source_rgba(*rgb(lighten(col, 0.6)))
    ctx.save()
    ctx.scale(1, 0.75)
    S.symbol_path(ctx, symbol, 0, 1, 6.5)
    ctx.restore()
    ctx.fill()
    for i in range(6):
        a = i * math.pi / 3 + 0.3
        S.ellipse(ctx, 13.5 * math.cos(a), 1 + 10 * math.sin(a), 1.5, 1.2)
        ctx.set_source_rgba(*rgb(lighten(col, 0.5)))
        ctx.fill()
    ctx.restore()


def footprint(ctx, x, y, angle, s=1.0, alpha=0.5, col=(120, 140, 180)):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(angle)
    ctx.scale(s, s)
    ctx.set_source_rgba(*rgb(col, alpha))
    S.ellipse(ctx, 0, 0, 3.2, 4.6)
    ctx.fill()
    S.ellipse(ctx, 0, 6.5, 2.4, 2.2)
    ctx.fill()
    ctx.restore()


def flame(ctx, cx, cy, t, s=1.0):
    """Fire at phase t (0..1)."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(s, s)
    S.glow(ctx, 0, 4, 24, (255, 170, 60), 0.5)
    # a scorched patch and a ring of stones set the fire apart from any ground
    S.ellipse(ctx, 0, 17, 20, 7.5)
    ctx.set_source_rgba(0.22, 0.14, 0.1, 0.55)
    ctx.fill()
    ring = [(20 * math.cos(a), 17 + 6.5 * math.sin(a)) for a in
            [math.pi + i * math.pi / 6 for i in range(7)]]
    for (x, y) in ring:
        S.blob(ctx, x, y, 3.6, 2.6, STONE, 1.2)
    # logs
    for ang in (-0.35, 0.35):
        ctx.save()
        ctx.translate(0, 15)
        ctx.rotate(ang)
        S.rrect(ctx, -14, -3.5, 28, 7, 3.5)
        S.fill_outline(ctx, lambda c: S.shade(c, (140, 90, 56), 0, -3, 0, 4), 1.4)
        ctx.restore()
    layers = [((232, 70, 40), 1.0), ((255, 150, 40), 0.74), ((255, 230, 120), 0.45)]
    for li, (col, k) in enumerate(layers):
        w = 15 * k
        h = 30 * k
        sway = math.sin(t * 2 * math.pi + li) * 3 * k
        tip = math.cos(t * 2 * math.pi * 2 + li * 0.7) * 2
        base = 16
        ctx.move_to(-w, base - 2)
        ctx.curve_to(-w - 2, base - h * 0.5, -w * 0.3 + sway, base - h * 0.7,
                     sway * 1.5, base - h - 4 - tip)
        ctx.curve_to(w * 0.4 + sway, base - h * 0.6, w + 3, base - h * 0.45, w, base - 2)
        ctx.curve_to(w * 0.5, base + 3, -w * 0.5, base + 3, -w, base - 2)
        ctx.close_path()
        if li == 0:
            S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb(col)), 1.6, (150, 40, 30))
        else:
            ctx.set_source_rgba(*rgb(col))
            ctx.fill()
    for (x, y) in [(20 * math.cos(a), 17 + 6.5 * math.sin(a)) for a in
                   [i * math.pi / 6 for i in range(1, 6)]]:
        S.blob(ctx, x, y, 3.8, 2.8, STONE, 1.2)
    ctx.restore()
