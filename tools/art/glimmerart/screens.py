"""Full-screen pictures (800 x 600): season backgrounds, title, level map,
character select, options, best scores, story pages, journal, ending, help
pages, loading screen, splash logos, and the tutorial and hint pictures."""
import math

import cairo
from PIL import Image

from . import shapes as S
from . import items as I
from . import actors as A
from . import tiles as T
from . import ui as U
from . import pages as PG
from . import levelmap as LM
from . import shore as SH
from .palette import (SEASONS, SEASON_ORDER, CHARACTERS, INK, INK_SOFT, PARCHMENT, PARCHMENT_DARK,
                      CREAM, WOOD, WOOD_DARK, WOOD_LIGHT, GOLD, STORY_INK, STONE,
                      lighten, darken, mix, rgb)

W, H = 800, 600


def hill(ctx, y0, amp, col, seed, w=W, h=H, x0=0, dark=0.15):
    r = S.rng(seed)
    ctx.move_to(x0, h)
    ctx.line_to(x0, y0)
    x = x0
    ph = r.uniform(0, 6)
    while x <= x0 + w + 40:
        y = y0 - amp * (0.6 * math.sin(x / 130.0 + ph) + 0.4 * math.sin(x / 57.0 + ph * 2))
        ctx.line_to(x, y)
        x += 10
    ctx.line_to(x0 + w, h)
    ctx.close_path()
    g = cairo.LinearGradient(0, y0 - amp, 0, h)
    g.add_color_stop_rgba(0, *rgb(lighten(col, 0.15)))
    g.add_color_stop_rgba(1, *rgb(darken(col, dark)))
    ctx.set_source(g)
    ctx.fill()


def cloud(ctx, x, y, s, col=(255, 255, 255), a=0.9):
    ctx.set_source_rgba(*rgb(col, a))
    for dx, dy, r in [(-22, 4, 16), (0, -6, 22), (24, 2, 17), (8, 8, 16), (-10, 10, 14)]:
        S.ellipse(ctx, x + dx * s, y + dy * s, r * s, r * s * 0.85)
        ctx.fill()


def landscape(ctx, season, w=W, h=H, horizon=0.55, x0=0, y0=0, seed=1, details=True):
    P = SEASONS[season]
    ctx.save()
    ctx.translate(x0, y0)
    ctx.rectangle(0, 0, w, h)
    ctx.clip()
    S.vgrad(ctx, 0, 0, w, h, P["sky_top"], P["sky_bottom"])
    # sun
    sx, sy = w * 0.78, h * 0.18
    S.glow(ctx, sx, sy, h * 0.25, (255, 240, 180), 0.7)
    S.ellipse(ctx, sx, sy, h * 0.06, h * 0.06)
    ctx.set_source_rgba(1, 0.97, 0.8, 0.95)
    ctx.fill()
    r = S.rng(seed)
    for i in range(4):
        cloud(ctx, r.uniform(0, w), r.uniform(h * 0.08, h * 0.3), r.uniform(0.6, 1.2) * h / 600,
              (255, 255, 255) if season != "fall" else (255, 240, 225))
    hy = h * horizon
    hill(ctx, hy - h * 0.05, h * 0.06, P["hill_far"], seed + 1, w, h)
    # distant trees
    for i in range(18):
        x = r.uniform(0, w)
        y = hy - h * 0.02 + r.uniform(-6, 8)
        s = r.uniform(0.5, 0.9) * h / 600
        col = mix(P["leaf"], P["hill_far"], 0.45)
        if season == "winter":
            col = (150, 180, 200)
        S.poly(ctx, [(x - 12 * s, y), (x, y - 40 * s), (x + 12 * s, y)])
        ctx.set_source_rgba(*rgb(col))
        ctx.fill()
    hill(ctx, hy + h * 0.05, h * 0.05, P["hill_near"], seed + 2, w, h)
    hill(ctx, hy + h * 0.22, h * 0.04, P["grass"], seed + 3, w, h, dark=0.1)
    if details:
        for i in range(10):
            x = r.uniform(0, w)
            y = r.uniform(hy + h * 0.08, hy + h * 0.2)
            s = r.uniform(0.8, 1.3) * h / 600
            ctx.save()
            ctx.translate(x, y)
            ctx.scale(s, s)
            ctx.translate(-24, -40)
            Ps = dict(P)
            Ps["_fall"] = season == "fall"
            if r.random() < 0.5:
                T.tree(ctx, Ps)
            else:
                T.pine(ctx, Ps)
            ctx.restore()
    # season particles
    for i in range(50):
        x, y = r.uniform(0, w), r.uniform(0, h)
        if season == "spring":
            S.ellipse(ctx, x, y, 2.5, 1.6)
            ctx.set_source_rgba(*rgb(P["bloom"], 0.8))
            ctx.fill()
        elif season == "summer":
            if i % 4 == 0:
                S.glow(ctx, x, y, 5, (255, 250, 160), 0.6)
        elif season == "fall":
            ctx.save()
            ctx.translate(x, y)
            ctx.rotate(r.uniform(0, 6))
            S.ellipse(ctx, 0, 0, 4, 2)
            ctx.set_source_rgba(*rgb([P["leaf"], P["bloom"], P["bloom2"]][i % 3], 0.85))
            ctx.fill()
            ctx.restore()
        else:
            S.ellipse(ctx, x, y, r.uniform(1.2, 3), r.uniform(1.2, 3))
            ctx.set_source_rgba(1, 1, 1, 0.85)
            ctx.fill()
    ctx.restore()


def full_array(draw, *a):
    """An opaque full-screen picture drawn at 10 bits a channel, as floats."""
    surf, ctx = S.canvas_hd(W, H)
    draw(ctx, *a)
    return S.hd_array(surf)


def full(draw, *a):
    """An opaque full-screen picture, dithered down to 8 bits a channel."""
    return S.dither(full_array(draw, *a))


def season_background(ctx, season):
    # Seen around the map where the level has no ground, and around the minimap.
    landscape(ctx, season, seed=SEASON_ORDER.index(season) * 10 + 3)
    # a soft vignette to keep the map in focus
    g = cairo.RadialGradient(400, 300, 200, 400, 300, 520)
    g.add_color_stop_rgba(0, 0, 0, 0, 0)
    g.add_color_stop_rgba(1, 0.1, 0.05, 0.1, 0.35)
    ctx.set_source(g)
    ctx.paint()


def parchment(ctx, x, y, w, h, r=18, border=True):
    """A sheet of textured parchment (seeded by its place, so each differs)."""
    PG.paper(ctx, x, y, w, h, int(x * 7 + y * 13 + w), r, border)


def title_bg(ctx):
    landscape(ctx, "spring", seed=42)
    # the big glimmer on the hill
    gx, gy = 640, 230
    S.glow(ctx, gx, gy, 200, (255, 230, 150), 0.55)
    for i in range(12):
        a = i * math.pi / 6
        ctx.move_to(gx, gy)
        ctx.line_to(gx + 700 * math.cos(a - 0.05), gy + 700 * math.sin(a - 0.05))
        ctx.line_to(gx + 700 * math.cos(a + 0.05), gy + 700 * math.sin(a + 0.05))
        ctx.close_path()
        ctx.set_source_rgba(1, 0.95, 0.7, 0.12)
        ctx.fill()
    I.gem(ctx, gx, gy, 0, 3.0)
    r = S.rng(5)
    for i in range(14):
        S.sparkle(ctx, r.uniform(40, 760), r.uniform(40, 560), r.uniform(4, 10), 0.9)


def char_select_bg(ctx):
    landscape(ctx, "summer", seed=21)
    # a wooden stage where the six characters stand
    S.rrect(ctx, 30, 180, 740, 200, 30)
    ctx.set_source_rgba(*rgb(CREAM, 0.55))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(WOOD_DARK, 0.8))
    ctx.set_line_width(3)
    ctx.stroke()
    for x in (103, 224, 345, 469, 591, 710):
        S.ellipse(ctx, x, 342, 44, 12)
        S.fill_outline(ctx, lambda c: S.shade(c, WOOD_LIGHT, 0, 330, 0, 354), 2)


def options_bg(ctx):
    landscape(ctx, "fall", seed=33)
    parchment(ctx, 40, 130, 720, 330)
    # the controls take the left and middle; the right margin gets a little scene
    PG.sprig(ctx, 690, 168, 1.3, "fall", True)
    PG.windmill(ctx, 660, 330, 1.5)
    PG.footprints(ctx, 575, 420, 5, 18, 1.1, 0.5)
    PG.sprig(ctx, 700, 420, 1.1, "winter")


# best-score table: rows of 19 px from y 120 in columns at x 93, 328, 563;
# in each row the level number, the name at +72 and the moves at +152.
SCORE_COLUMNS = [(93, 21), (328, 21), (563, 15)]
SCORE_TOP, SCORE_ROW = 120, 19


def bestscore_bg(ctx):
    landscape(ctx, "summer", seed=12)
    parchment(ctx, 40, 24, 740, 552, 24)
    # a trophy between two sprigs: the first and the last season
    PG.trophy(ctx, 400, 62, 1.05)
    PG.sprig(ctx, 300, 66, 1.0, "spring")
    PG.sprig(ctx, 500, 66, 1.0, "winter", True)
    for x, n in SCORE_COLUMNS:
        x0, x1 = x - 12, x + 196
        bottom = SCORE_TOP + n * SCORE_ROW
        # the heading: a flag (level), a person (player), footsteps (moves)
        S.rrect(ctx, x0, 88, x1 - x0, 28, 6)
        ctx.set_source_rgba(*rgb(darken(PARCHMENT_DARK, 0.05), 0.75))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(PG.BORDER_INK, 0.8))
        ctx.set_line_width(1.4)
        ctx.stroke()
        PG.flag(ctx, x + 22, 102, 1.0)
        PG.person(ctx, x + 105, 104, 1.05)
        PG.footprints(ctx, x + 157, 102, 3, 11, 1.15, 0.85)
        # ruled rows, every other one shaded
        for i in range(n):
            y = SCORE_TOP + i * SCORE_ROW
            if i % 2 == 0:
                ctx.rectangle(x0, y - 1, x1 - x0, SCORE_ROW)
                ctx.set_source_rgba(*rgb(PARCHMENT_DARK, 0.32))
                ctx.fill()
        ctx.set_source_rgba(*rgb(PG.BORDER_INK, 0.55))
        ctx.set_line_width(1)
        for cx in (x + 64, x + 146):
            ctx.move_to(cx, 90)
            ctx.line_to(cx, bottom)
        ctx.move_to(x0, bottom)
        ctx.line_to(x1, bottom)
        ctx.stroke()
    # under the short third column: the Lantern on its hill, glimmers coming home
    PG.lantern(ctx, 668, 500, 1.1, True)
    for k, (gx, gy) in enumerate(((600, 450), (620, 486), (720, 440), (740, 470))):
        I.gem(ctx, gx, gy, (k * 3 + 1) % 10, 0.4)


def story_page(ctx, n):
    season = "spring" if n == 1 else "summer"
    landscape(ctx, season, seed=80 + n)
    if n == 1:
        # The valley's Lantern, lit by its glimmers; then the storm that scattered them.
        parchment(ctx, 40, 30, 380, 230)
        parchment(ctx, 400, 330, 370, 240)
        PG.lantern(ctx, 362, 222, 1.3, True)
        for k, (gx, gy) in enumerate(((318, 178), (396, 150), (300, 214))):
            I.gem(ctx, gx, gy, k * 2, 0.45)
        PG.sprig(ctx, 100, 222, 1.3, "spring")
        PG.storm(ctx, 610, 512, 1.35)
        PG.sprig(ctx, 470, 536, 1.2, "spring", True)
        for i, ci in enumerate((0, 2)):
            ctx.save()
            ctx.translate(120 + i * 110, 330)
            ctx.scale(2.2, 2.2)
            A.character(ctx, CHARACTERS[ci], "E" if i == 0 else "W", 0.0)
            ctx.restore()
        I.gem(ctx, 222, 420, 1, 2)
    else:
        # The dim Lantern and the seasons losing their way; then the journey sets out.
        parchment(ctx, 50, 340, 330, 230)
        parchment(ctx, 400, 340, 370, 230)
        PG.lantern(ctx, 120, 534, 1.25, False)
        PG.sprig(ctx, 238, 512, 1.1, "fall")
        PG.snowflake(ctx, 290, 478, 9)
        PG.sprig(ctx, 320, 540, 1.1, "spring", True)
        PG.footprints(ctx, 440, 534, 9, 20, 1.2, 0.6)
        journal_sketch(ctx, 700, 516, 1.3)
        for i, ci in enumerate((1, 3, 4, 5)):
            ctx.save()
            ctx.translate(170 + i * 130, 190)
            ctx.scale(2.2, 2.2)
            A.character(ctx, CHARACTERS[ci], "S", 0.0)
            ctx.restore()
        for k in range(5):
            I.gem(ctx, 140 + k * 130, 110 + (k % 2) * 20, k + 5, 1.2)


def journal_sketch(ctx, x, y, s=1.0):
    """A little closed journal with a ribbon."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(s, s)
    ctx.rotate(-0.12)
    S.rrect(ctx, -20, -14, 40, 28, 3)
    S.fill_outline(ctx, lambda c: S.shade(c, (170, 70, 70), -20, -14, 20, 14), 1.5)
    ctx.rectangle(14, -14, 3, 28)
    ctx.set_source_rgba(*rgb((250, 236, 200)))
    ctx.fill()
    ctx.rectangle(-4, -14, 4, 34)
    ctx.set_source_rgba(*rgb((240, 200, 80)))
    ctx.fill()
    I.gem(ctx, -10, 0, 0, 0.4)
    ctx.restore()


def journal(ctx):
    S.vgrad(ctx, 0, 0, W, H, (120, 80, 60), (70, 44, 34))
    # the cover
    S.rrect(ctx, 10, 30, 780, 540, 20)
    S.fill_outline(ctx, lambda c: S.shade(c, (140, 60, 60), 10, 30, 790, 570, 0.2, 0.3), 3)
    S.rrect(ctx, 18, 38, 764, 524, 16)
    ctx.set_source_rgba(*rgb((240, 200, 120), 0.5))
    ctx.set_line_width(1.5)
    ctx.stroke()
    # two pages
    for side, (x0, x1) in enumerate(((22, 400), (400, 778))):
        def page_path(c):
            c.move_to(x0, 50)
            c.curve_to(x0 + (x1 - x0) * 0.3, 40, x0 + (x1 - x0) * 0.7, 40, x1, 50)
            c.line_to(x1, 556)
            c.curve_to(x0 + (x1 - x0) * 0.7, 546, x0 + (x1 - x0) * 0.3, 546, x0, 556)
            c.close_path()
        page_path(ctx)
        g = cairo.LinearGradient(x0, 0, x1, 0)
        if x0 < 400:
            g.add_color_stop_rgba(0, *rgb(lighten(PARCHMENT, 0.5)))
            g.add_color_stop_rgba(0.85, *rgb(lighten(PARCHMENT, 0.3)))
            g.add_color_stop_rgba(1, *rgb(darken(PARCHMENT, 0.15)))
        else:
            g.add_color_stop_rgba(0, *rgb(darken(PARCHMENT, 0.15)))
            g.add_color_stop_rgba(0.15, *rgb(lighten(PARCHMENT, 0.3)))
            g.add_color_stop_rgba(1, *rgb(lighten(PARCHMENT, 0.5)))
        ctx.set_source(g)
        ctx.fill()
        ctx.save()
        page_path(ctx)
        ctx.clip()
        PG.texture(ctx, x0, 40, x1 - x0, 520, 300 + side)
        # the page's ruled frame
        ctx.restore()
        page_path(ctx)
        ctx.set_source_rgba(*rgb(darken(PARCHMENT_DARK, 0.3)))
        ctx.set_line_width(1.5)
        ctx.stroke()
        inner = (x0 + 18, x1 - 18) if side == 0 else (x0 + 18, x1 - 18)
        ctx.set_source_rgba(*rgb(PG.BORDER_INK, 0.6))
        ctx.set_line_width(1.2)
        ctx.move_to(inner[0], 90)
        ctx.line_to(inner[1], 90)
        ctx.move_to(inner[0], 500)
        ctx.line_to(inner[1], 500)
        ctx.stroke()
        # the margin drawings: spring and summer on the left, fall and winter on the right
        PG.season_band(ctx, x0 + 20, 72, x1 - x0 - 40,
                       ["spring", "summer"] if side == 0 else ["fall", "winter"])
    # the ribbon
    ctx.rectangle(394, 36, 12, 560)
    ctx.set_source_rgba(*rgb((200, 60, 80)))
    ctx.fill()
    S.poly(ctx, [(394, 596), (406, 596), (400, 588)])
    ctx.set_source_rgba(*rgb((120, 80, 60)))
    ctx.fill()


def congrats(ctx):
    landscape(ctx, "summer", seed=99)
    ctx.set_source_rgba(0.1, 0.05, 0.2, 0.25)
    ctx.paint()
    S.glow(ctx, 400, 250, 260, (255, 230, 160), 0.6)
    for k in range(10):
        a = -math.pi / 2 + (k - 4.5) * 0.28
        I.gem(ctx, 400 + 300 * math.cos(a), 440 + 300 * math.sin(a), k, 1.6)
    for i, ch in enumerate(CHARACTERS):
        ctx.save()
        ctx.translate(130 + i * 100, 430)
        ctx.scale(2.3, 2.3)
        A.character(ctx, ch, "S", 0.0, 0.35 * (1 if i % 2 else -1), 2, True)
        ctx.restore()


def help_page(ctx, n):
    """The help pages: each text has a small drawing in the left margin beside
    it, at the text's place in the manifest (tutorialmsg1 ... 14, size-22
    lines from that y)."""
    landscape(ctx, "spring" if n == 1 else "summer", seed=60 + n)
    parchment(ctx, 30, 30, 740, 540, 24)
    rows = {k: int(U.manifest_value("tutorialmsg%d" % k)[1]) + 13 for k in range(1, 15)}
    x = 70
    if n == 1:
        ctx.save()
        ctx.translate(x - 32, rows[1] - 30)
        ctx.scale(1.35, 1.35)
        A.character(ctx, CHARACTERS[0], "S", 0.0)
        ctx.restore()
        I.gem(ctx, x + 10, rows[1] + 40, 0, 0.7)
        # walking: four arrow keys and the pointer
        y = rows[2] + 10
        for dx, dy, ang in ((0, -12, -math.pi / 2), (-13, 1, math.pi), (0, 1, math.pi / 2),
                            (13, 1, 0)):
            arrow_key(ctx, x + dx, y + dy, ang)
        ctx.save()
        ctx.translate(x + 8, y + 26)
        ctx.scale(0.6, 0.6)
        U.pointer(ctx, 0, 0)
        ctx.restore()
        # undo, map and menu keys
        for i, k in enumerate(("undo", "map", "menu")):
            PG.key_cap(ctx, x, rows[3] + i * 26, k, 0.9)
        # the valley's four seasons along the foot of the page
        PG.season_band(ctx, 110, 452, 580, ["spring", "summer", "fall", "winter"], 1.5)
    else:
        def ice(c, cx, cy, s):
            c.save()
            c.translate(cx - 24 * s, cy - 24 * s)
            c.scale(s, s)
            S.rrect(c, 2, 2, 44, 44, 8)
            c.clip()
            T.water(c, SEASONS["winter"], 230, True)
            c.restore()
            S.rrect(c, cx - 22 * s, cy - 22 * s, 44 * s, 44 * s, 8 * s)
            c.set_source_rgba(*rgb(INK, 0.7))
            c.set_line_width(1.2)
            c.stroke()
            PG.snowflake(c, cx + 14 * s, cy - 14 * s, 6)

        icons = {
            4: lambda c, y: I.potion(c, x, y, "yellow", 0.72),
            5: lambda c, y: I.potion(c, x, y, "red", 0.72),
            6: lambda c, y: I.potion(c, x, y, "blue", 0.72),
            7: lambda c, y: I.key(c, x, y, "yellow", 0.72),
            8: lambda c, y: I.rock(c, x, y, 0.72),
            9: lambda c, y: (c.save(), c.translate(x, y), c.scale(0.8, 0.8),
                             I.transporter(c, 0, 0, (70, 220, 210), "circle"), c.restore()),
            10: lambda c, y: I.flame(c, x, y - 2, 0.3, 0.72),
            11: lambda c, y: (c.save(), c.translate(x - 20, y - 22), c.scale(0.85, 0.85),
                              A.bee(c, "E", 1), c.restore()),
            12: lambda c, y: ice(c, x, y, 0.72),
            13: lambda c, y: PG.trophy(c, x, y + 2, 0.62),
        }
        for k, draw in icons.items():
            draw(ctx, rows[k])
        # the last text (keys) sits beside the back button: no drawing there


def arrow_key(ctx, x, y, ang):
    S.rrect(ctx, x - 6, y - 6, 12, 12, 2.5)
    S.fill_outline(ctx, lambda c: S.shade(c, (246, 242, 232), x - 6, y - 6, x + 6, y + 6, 0.2,
                                          0.2), 1.2, INK_SOFT)
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(ang)
    S.poly(ctx, [(3.5, 0), (-2.5, -3.5), (-2.5, 3.5)])
    ctx.set_source_rgba(*rgb(INK_SOFT))
    ctx.fill()
    ctx.restore()


def loading_screen(ctx):
    landscape(ctx, "spring", seed=7)
    S.glow(ctx, 400, 240, 180, (255, 240, 180), 0.5)
    I.gem(ctx, 400, 240, 0, 2.6)
    for k, (x, y) in enumerate([(250, 200), (550, 200), (310, 310), (490, 310)]):
        I.gem(ctx, x, y, k + 1, 1.2)


def logo_card(ctx, w, h, which):
    ctx.set_source_rgba(0, 0, 0, 1)
    ctx.paint()
    if which == "studio":
        S.glow(ctx, w / 2, h / 2 - 20, 160, (120, 180, 255), 0.6)
        for k in range(6):
            a = k * math.pi / 3
            I.gem(ctx, w / 2 + 70 * math.cos(a), h / 2 - 20 + 70 * math.sin(a), (k * 2) % 10, 1.1)
        I.gem(ctx, w / 2, h / 2 - 20, 0, 1.8)
    else:
        S.glow(ctx, w / 2, h / 2 - 40, 200, (255, 220, 130), 0.6)
        I.gem(ctx, w / 2, h / 2 - 50, 0, 3.2)


# ------------------------------------------------------------------ tutorial pictures

def mini_scene(ctx, w, h, layout, season="spring"):
    """A tiny level: layout is a list of strings; letters pick the cells."""
    P = dict(SEASONS[season])
    P["_fall"] = season == "fall"
    rows, cols = len(layout), len(layout[0])
    s = min(w / (cols * 48.0), h / (rows * 48.0))
    ox = (w - cols * 48 * s) / 2
    oy = (h - rows * 48 * s) / 2
    base = [[{"~": 243, "o": 244}.get(ch, 1) for ch in row] for row in layout]
    ctx.save()
    ctx.translate(ox, oy)
    ctx.scale(s, s)
    for yy, row in enumerate(layout):
        for xx, ch in enumerate(row):
            ctx.save()
            ctx.translate(xx * 48, yy * 48)
            ctx.rectangle(0, 0, 48, 48)
            ctx.clip()
            if ch == "~":
                T.water(ctx, P, xx + yy, False)
            elif ch == "o":
                T.sunk_rock(ctx, P, xx + yy, False)
            else:
                T.ground(ctx, P, xx * 7 + yy)
            # shores, as the play screen draws them
            for f in SH.frames_for(base, xx, yy):
                if f >= SH.FIRST_CORNER:
                    SH.corner_cell(ctx, P, SH.CORNERS[f - SH.FIRST_CORNER], season == "winter")
                else:
                    SH.side_cell(ctx, P, f - SH.FIRST_SIDE + 1, season == "winter")
            ctx.restore()
    for yy, row in enumerate(layout):
        for xx, ch in enumerate(row):
            ctx.save()
            ctx.translate(xx * 48, yy * 48)
            cx, cy = 24, 24
            if ch == "T":
                T.tree(ctx, P)
            elif ch == "B":
                T.bush(ctx, P)
            elif ch in "0123456789":
                I.gem(ctx, cx, cy, int(ch), 0.9)
            elif ch == "@":
                A.character(ctx, CHARACTERS[0], "S", 0.0)
            elif ch == "R":
                I.rock(ctx, cx, cy, 1.0, P["leaf"])
            elif ch == "G":
                T.gate_entrance(ctx, P, "A", True)
            elif ch == "g":
                T.gate_entrance(ctx, P, "A", False)
            elif ch == "^":
                T.gate_top(ctx, P, "A", True)
            elif ch == "v":
                T.gate_top(ctx, P, "A", False)
            elif ch == "k":
                I.key(ctx, cx, cy, "yellow")
            elif ch == "D":
                T.door_wood(ctx, P, "yellow")
            elif ch == "b":
                A.bee(ctx, "W", 1)
            elif ch == "s":
                A.slime(ctx, "W", 1)
            elif ch == "F":
                I.flame(ctx, cx, cy - 2, 0.2, 0.95)
            elif ch == "y":
                I.potion(ctx, cx, cy, "yellow", 0.9)
            elif ch == "r":
                I.potion(ctx, cx, cy, "red", 0.9)
            elif ch == "u":
                I.potion(ctx, cx, cy, "blue", 0.9)
            elif ch == "t":
                I.transporter(ctx, cx, cy, (70, 220, 210), "circle")
            ctx.restore()
    ctx.restore()
    return s, ox, oy


def framed(ctx, w, h):
    ctx.set_source_rgba(*rgb(PARCHMENT))
    ctx.paint()


def hint_arrow(ctx, x0, y0, x1, y1):
    ctx.set_source_rgba(*rgb((255, 90, 90)))
    ctx.set_line_width(5)
    ctx.move_to(x0, y0)
    ctx.line_to(x1, y1)
    ctx.stroke()
    a = math.atan2(y1 - y0, x1 - x0)
    S.poly(ctx, [(x1 + 8 * math.cos(a), y1 + 8 * math.sin(a)),
                 (x1 + 9 * math.cos(a + 2.3), y1 + 9 * math.sin(a + 2.3)),
                 (x1 + 9 * math.cos(a - 2.3), y1 + 9 * math.sin(a - 2.3))])
    S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb((255, 90, 90))), 1.5)


TUTORIALS = {
    # picture: (layout, arrow from/to in layout cells or None)
    "hint1": ["TTTTT", "T@.0T", "T..vT", "TB.gT"],          # collect glimmers, reach the gate
    "tut1": ["TTTTTT", "T.....", "T.@...", "TTTTTT"],       # walk with the keys/mouse
    "tut2": ["TTTTT", "T@0.T", "T...T", "TTTTT"],           # a glimmer beside you is collected
    "tut3": ["TTTTT", "T.^.T", "T@G.T", "TTTTT"],           # the gate opens when all are found
    "tut4": ["TTTTTT", "T@R..T", "T....T", "TTTTTT"],       # push a rock
    "tut5": ["TTTTTT", "T@R~.T", "T..~.T", "TTTTTT"],       # push a rock into water
    "tut6": ["TTTTTT", "T.b..T", "T@...T", "TTTTTT"],       # creatures walk their rounds
    "tut7": ["TTTTTT", "T@yF.T", "T.r..T", "TTTTTT"],       # potions
    "tut8": ["TTTTTT", "T@t..T", "T..t.T", "TTTTTT"],       # transporters
    "tut9": ["TTTTTT", "T@k.DT", "T....T", "TTTTTT"],       # yellow key opens yellow door
    "tut11": ["TTTTTT", "T@.s.T", "T..0.T", "TTTTTT"],      # creatures take glimmers
    "levelselecthint": None,
}


def tutorial_picture(name):
    w, h = 200, 150
    surf, ctx = S.canvas(w, h)
    ctx.set_source_rgba(*rgb(PARCHMENT))
    ctx.paint()
    if name == "levelselecthint":
        S.vgrad(ctx, 0, 0, w, h, (170, 220, 150), (120, 190, 100))
        ctx.set_source_rgba(*rgb((236, 214, 170)))
        ctx.set_line_width(16)
        ctx.move_to(10, 120)
        ctx.curve_to(60, 60, 140, 140, 190, 40)
        ctx.stroke()
        for (x, y, k) in [(40, 95, "pink"), (100, 95, "green"), (160, 70, "blue")]:
            ctx.save()
            ctx.translate(x - 24, y - 24)
            U.level_button(ctx, 48, 48, k)
            ctx.restore()
        ctx.save()
        ctx.translate(104, 96)
        U.pointer(ctx, 0, 0)
        ctx.restore()
    else:
        layout = TUTORIALS[name]
        mini_scene(ctx, w, h, layout)
        s = min(w / (len(layout[0]) * 48.0), h / (len(layout) * 48.0))
        ox = (w - len(layout[0]) * 48 * s) / 2
        oy = (h - len(layout) * 48 * s) / 2

        def at(cx, cy):
            return ox + (cx + 0.5) * 48 * s, oy + (cy + 0.5) * 48 * s
        arrows = {"tut1": ((2, 2), (4, 2)), "tut2": ((1, 1), (2, 1)), "tut3": ((1, 2), (2, 2)),
                  "tut4": ((1, 1), (3, 1)), "tut5": ((1, 1), (3, 1)), "tut6": ((3, 1), (2, 1)),
                  "tut7": ((1, 1), (2, 1)), "tut8": ((2, 1), (3, 2)), "tut9": ((2, 1), (4, 1)),
                  "tut11": ((3, 1), (3, 2)), "hint1": ((1, 1), (3, 1))}
        if name in arrows:
            (a, b) = arrows[name]
            x0, y0 = at(*a)
            x1, y1 = at(*b)
            dx, dy = x1 - x0, y1 - y0
            d = math.hypot(dx, dy)
            ox2, oy2 = (0, 14) if abs(dx) >= abs(dy) else (16, 0)
            hint_arrow(ctx, x0 + dx / d * 6 + ox2, y0 + dy / d * 6 + oy2,
                       x1 - dx / d * 6 + ox2, y1 - dy / d * 6 + oy2)
    # frame
    S.rrect(ctx, 2, 2, w - 4, h - 4, 10)
    ctx.set_source_rgba(*rgb(WOOD))
    ctx.set_line_width(4)
    ctx.stroke()
    return S.to_image(surf)


def build(save):
    for season in SEASON_ORDER:
        save(full(season_background, season), "graphics/background_%s.png" % season, True)
    save(full(title_bg), "graphics/mainmenu.png", True)
    save(LM.picture(), "graphics/selectlevel.png", True)
    save(full(char_select_bg), "graphics/selectcharacter.png", True)
    save(full(options_bg), "graphics/options.png", True)
    save(full(bestscore_bg), "graphics/bestscore.png", True)
    save(full(story_page, 1), "graphics/intro1.png", True)
    save(full(story_page, 2), "graphics/intro2.png", True)
    save(full(journal), "graphics/journal.png", True)
    save(full(congrats), "graphics/congrats.png", True)
    save(full(help_page, 1), "graphics/tutorial1.png", True)
    save(full(help_page, 2), "graphics/tutorial2.png", True)
    save(full(loading_screen), "graphics/loadingscreen.png", True)
    for name in TUTORIALS:
        save(tutorial_picture(name), "graphics/%s.png" % name, True)
