"""The play screen's frame border.

The border is drawn as one 800 x 600 picture per season and then cut into
the 70 tileset cells the play screen draws at fixed places.  The map shows
through the open parts: the play view (48..768 x 48..480), the band below it
(48..720 x 480..528) and the gap (144..432 x 528..576).
"""
import math

import cairo
from PIL import Image

from . import shapes as S
from .palette import SEASONS, PARCHMENT, PARCHMENT_DARK, INK, lighten, darken, mix, rgb

# (screen x, screen y, tileset frame) for every border cell
PLACES = []
PLACES += [(48 * i, 0, 320 + i) for i in range(17)]
PLACES += [(528, 48, 351), (528, 96, 352)]
PLACES += [(0, 48 + 48 * i, 217 + 20 * i) for i in range(10)]
PLACES += [(768, 48 + 48 * i, 218 + 20 * i) for i in range(10)]
PLACES += [(0, 480, 340), (720, 480, 355), (768, 480, 356)]
PLACES += [(0, 528, 360), (48, 528, 361), (96, 528, 362)]
PLACES += [(432, 528, 369), (480, 528, 370)]
PLACES += [(528 + 48 * i, 528, 371 + i) for i in range(6)]
PLACES += [(48 * i, 576, 380 + i) for i in range(17)]


def opening(ctx):
    """Path of the area where the map shows (with rounded inner corners)."""
    r = 14
    ctx.move_to(48 + r, 48)
    ctx.line_to(768 - r, 48)
    ctx.arc(768 - r, 48 + r, r, -math.pi / 2, 0)
    ctx.line_to(768, 480 - r)
    ctx.arc(768 - r, 480 - r, r, 0, math.pi / 2)
    ctx.line_to(720 + r, 480)
    ctx.arc_negative(720 + r, 480 + r, r, -math.pi / 2, math.pi)
    ctx.line_to(720, 528 - r)
    ctx.arc(720 - r, 528 - r, r, 0, math.pi / 2)
    ctx.line_to(432 + r, 528)
    ctx.arc_negative(432 + r, 528 + r, r, -math.pi / 2, math.pi)
    ctx.line_to(432, 576 - r)
    ctx.arc(432 - r, 576 - r, r, 0, math.pi / 2)
    ctx.line_to(144 + r, 576)
    ctx.arc(144 + r, 576 - r, r, math.pi / 2, math.pi)
    ctx.line_to(144, 528 + r)
    ctx.arc_negative(144 - r, 528 + r, r, 0, -math.pi / 2)
    ctx.line_to(48 + r, 528)
    ctx.arc(48 + r, 528 - r, r, math.pi / 2, math.pi)
    ctx.line_to(48, 48 + r)
    ctx.arc(48 + r, 48 + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def plaque(ctx, x, y, w, h):
    S.rrect(ctx, x + 2, y + 3, w, h, h / 2)
    ctx.set_source_rgba(0, 0, 0, 0.25)
    ctx.fill()
    S.rrect(ctx, x, y, w, h, h / 2)
    S.fill_outline(ctx, lambda c: S.shade(c, PARCHMENT, x, y, x, y + h, 0.5, 0.1), 2.2)
    S.rrect(ctx, x + 4, y + 4, w - 8, h - 8, (h - 8) / 2)
    ctx.set_source_rgba(*rgb(PARCHMENT_DARK, 0.6))
    ctx.set_line_width(1)
    ctx.stroke()


def draw_frame(season):
    P = SEASONS[season]
    surf, ctx = S.canvas(800, 600)
    # wood
    ctx.rectangle(0, 0, 800, 600)
    opening(ctx)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    g = cairo.LinearGradient(0, 0, 0, 600)
    g.add_color_stop_rgba(0, *rgb(P["frame_light"]))
    g.add_color_stop_rgba(0.5, *rgb(P["frame"]))
    g.add_color_stop_rgba(1, *rgb(P["frame_dark"]))
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.save()
    ctx.clip()
    # wood grain
    r = S.rng(season.__len__() * 17)
    ctx.set_line_width(1.2)
    for i in range(80):
        y = r.uniform(0, 600)
        x = r.uniform(-100, 800)
        ctx.set_source_rgba(*rgb(P["frame_dark"], 0.35))
        ctx.move_to(x, y)
        ctx.curve_to(x + 60, y + r.uniform(-3, 3), x + 120, y + r.uniform(-3, 3), x + 200, y)
        ctx.stroke()
    # inner bevel: a light rim on the outside edge, a dark lip along the opening
    ctx.set_source_rgba(*rgb(lighten(P["frame_light"], 0.3), 0.8))
    ctx.set_line_width(4)
    ctx.rectangle(2, 2, 796, 620)
    ctx.stroke()
    ctx.new_path()
    opening(ctx)
    ctx.set_source_rgba(*rgb(darken(P["frame_dark"], 0.3)))
    ctx.set_line_width(10)
    ctx.stroke()
    ctx.new_path()
    opening(ctx)
    ctx.set_source_rgba(*rgb(lighten(P["frame"], 0.2)))
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.restore()
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    # outline of the opening
    ctx.new_path()
    opening(ctx)
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(2.5)
    ctx.stroke()

    # light plaques behind the glimmer count (x 95) and the move count (x 690)
    plaque(ctx, 14, 5, 162, 38)
    plaque(ctx, 608, 5, 160, 38)
    # little season emblems on the plaques
    from . import items as I
    I.gem(ctx, 32, 24, 0, 0.55)
    ctx.save()
    ctx.translate(630, 24)
    for i, (dx, dy) in enumerate([(-4, 4), (4, -4)]):
        I.footprint(ctx, dx, dy, 0.4, 0.9, 0.75, (120, 90, 70))
    ctx.restore()
    # item shelf at the bottom right (x 432..768, y 528..576)
    S.rrect(ctx, 446, 532, 314, 42, 12)
    S.fill_outline(ctx, lambda c: S.shade(c, darken(P["frame_dark"], 0.2), 0, 532, 0, 574, 0.0, 0.2),
                   2, INK)
    for i in range(7):
        cx = 470 + i * 44.5
        S.ellipse(ctx, cx, 553, 17, 16)
        ctx.set_source_rgba(*rgb(darken(P["frame_dark"], 0.45), 0.8))
        ctx.fill()
        S.ellipse(ctx, cx, 554, 16, 15)
        ctx.set_source_rgba(*rgb(lighten(P["frame"], 0.15), 0.25))
        ctx.set_line_width(1.2)
        ctx.stroke()
    # a hanging ornament at (528, 48)-(576, 144): a vine with a lantern
    ctx.set_source_rgba(*rgb(P["leaf_dark"]))
    ctx.set_line_width(3)
    ctx.move_to(552, 44)
    ctx.curve_to(546, 70, 558, 90, 552, 112)
    ctx.stroke()
    for (x, y, a) in [(549, 62, -0.6), (556, 80, 0.6), (549, 98, -0.6)]:
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(a)
        S.ellipse(ctx, 0, 0, 8, 4)
        S.fill_outline(ctx, lambda c: S.shade(c, P["leaf"], -8, -4, 8, 4), 1.2)
        ctx.restore()
    S.glow(ctx, 552, 126, 24, (255, 220, 120), 0.7)
    S.rrect(ctx, 543, 110, 18, 26, 6)
    S.fill_outline(ctx, lambda c: S.radial(c, (255, 226, 120), 552, 123, 14), 1.6)
    S.rrect(ctx, 541, 106, 22, 6, 2)
    S.fill_outline(ctx, lambda c: S.shade(c, (110, 90, 80), 541, 106, 563, 112), 1.2)
    # season dressing along the top and corners
    r = S.rng(99)
    if season == "winter":
        ctx.move_to(0, 0)
        x = 0
        pts = []
        while x <= 800:
            pts.append((x, 3 + r.uniform(0, 5)))
            x += 24
        ctx.move_to(0, 0)
        for i, (x, y) in enumerate(pts):
            ctx.curve_to(x - 16, y + 6, x - 8, y + 9, x, y)
        ctx.line_to(800, 0)
        ctx.close_path()
        S.fill_outline(ctx, lambda c: c.set_source_rgba(0.97, 0.98, 1, 1), 1.2, (140, 160, 200))
        for x in range(40, 800, 90):
            if 176 < x < 600:
                ctx.move_to(x - 4, 46)
                ctx.line_to(x, 62 + r.uniform(0, 10))
                ctx.line_to(x + 4, 46)
                ctx.close_path()
                S.fill_outline(ctx, lambda c: c.set_source_rgba(0.85, 0.93, 1, 0.95), 1, (140, 170, 210))
    corners = [(20, 500), (20, 560), (780, 500), (780, 40), (20, 40), (200, 20), (440, 20),
               (760, 590), (300, 592), (120, 590)]
    for (x, y) in corners:
        if season == "spring":
            for i in range(5):
                a = i * 2 * math.pi / 5
                S.ellipse(ctx, x + 5 * math.cos(a), y + 5 * math.sin(a), 4.2, 4.2)
            S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb(P["bloom"])), 1, darken(P["bloom"], 0.4))
            S.blob(ctx, x, y, 2.5, 2.5, P["bloom3"], 0.8)
        elif season == "summer":
            for dx, a in [(-6, -0.5), (6, 0.5)]:
                ctx.save()
                ctx.translate(x + dx, y)
                ctx.rotate(a)
                S.ellipse(ctx, 0, 0, 9, 4.5)
                S.fill_outline(ctx, lambda c: S.shade(c, P["leaf"], -9, -4, 9, 4), 1.2)
                ctx.restore()
            S.blob(ctx, x, y - 2, 3.5, 3.5, P["bloom"], 0.8)
        elif season == "fall":
            ctx.save()
            ctx.translate(x, y)
            ctx.rotate(r.uniform(0, 6.28))
            S.star_path(ctx, 0, 0, 10, 5, 5)
            col = [P["leaf"], P["bloom"], P["bloom2"]][r.randrange(3)]
            S.fill_outline(ctx, lambda c: S.shade(c, col, -10, -10, 10, 10), 1.2)
            ctx.restore()
        else:
            S.sparkle(ctx, x, y, 8, 0.9, (240, 248, 255))
    return S.to_image(surf)


def border_cells(season):
    full = draw_frame(season)
    out = {}
    for (x, y, fr) in PLACES:
        out[fr] = full.crop((x, y, x + 48, y + 48)) if x + 48 <= 800 and y + 48 <= 600 else \
            _crop_pad(full, x, y)
    return out


def _crop_pad(full, x, y):
    c = Image.new("RGBA", (48, 48), (0, 0, 0, 0))
    part = full.crop((x, y, min(x + 48, 800), min(y + 48, 600)))
    c.paste(part, (0, 0))
    return c
