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
from .palette import (SEASONS, SEASON_ORDER, CHARACTERS, INK, PARCHMENT, PARCHMENT_DARK,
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


def full(draw, *a):
    surf, ctx = S.canvas(W, H)
    draw(ctx, *a)
    return S.to_image(surf)


def season_background(ctx, season):
    # Seen around the map where the level has no ground, and around the minimap.
    landscape(ctx, season, seed=SEASON_ORDER.index(season) * 10 + 3)
    # a soft vignette to keep the map in focus
    g = cairo.RadialGradient(400, 300, 200, 400, 300, 520)
    g.add_color_stop_rgba(0, 0, 0, 0, 0)
    g.add_color_stop_rgba(1, 0.1, 0.05, 0.1, 0.35)
    ctx.set_source(g)
    ctx.paint()


def parchment(ctx, x, y, w, h, r=18, alpha=0.92):
    S.rrect(ctx, x + 4, y + 6, w, h, r)
    ctx.set_source_rgba(0, 0, 0, 0.2)
    ctx.fill()
    S.rrect(ctx, x, y, w, h, r)
    g = cairo.LinearGradient(0, y, 0, y + h)
    g.add_color_stop_rgba(0, *rgb(lighten(PARCHMENT, 0.4), alpha))
    g.add_color_stop_rgba(1, *rgb(PARCHMENT, alpha))
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(darken(PARCHMENT_DARK, 0.2)))
    ctx.set_line_width(2.5)
    ctx.stroke()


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


def level_path():
    """The winding path of the level map: up through spring, down through
    summer, up through fall and down through winter."""
    pts = []
    for col in range(4):
        cx = 100 + col * 200
        ys = range(530, 119, -6) if col % 2 == 0 else range(120, 531, 6)
        for y in ys:
            pts.append((cx + 48 * math.sin(y / 70.0 + col), y))
    return pts


def level_map_picture():
    """Four seasons side by side, blended into each other, joined by one path."""
    import numpy as np
    layers = [np.asarray(full(lambda c, s=s, i=i: landscape(c, s, seed=70 + i, horizon=0.3)))
              .astype(np.float32) for i, s in enumerate(SEASON_ORDER)]
    xs = np.arange(W, dtype=np.float32)
    out = np.zeros_like(layers[0])
    total = np.zeros(W, dtype=np.float32)
    weights = []
    for i in range(4):
        c = 100 + i * 200
        w = np.clip(1.0 - (np.abs(xs - c) - 70) / 60.0, 0, 1)
        weights.append(w)
        total += w
    for i in range(4):
        out += layers[i] * (weights[i] / total)[None, :, None]
    img = Image.fromarray(np.clip(out, 0, 255).astype(np.uint8), "RGBA")
    surf = S.from_image(img)
    ctx = cairo.Context(surf)
    pts = level_path()
    # the path: a shadow, a sandy band, and a dotted middle line
    for width, col, dash in ((34, (110, 80, 56, 0.45), None), (26, (240, 222, 180, 0.95), None),
                             (2.5, (180, 140, 100, 0.9), [8, 10])):
        ctx.move_to(*pts[0])
        for i in range(1, len(pts) - 1):
            if pts[i + 1][0] - pts[i][0] > 100:   # crossing to the next season along the edge
                ctx.line_to(*pts[i])
                mx = (pts[i][0] + pts[i + 1][0]) / 2
                ctx.curve_to(pts[i][0], pts[i][1] + (-45 if pts[i][1] < 300 else 45),
                             pts[i + 1][0], pts[i + 1][1] + (-45 if pts[i][1] < 300 else 45),
                             *pts[i + 1])
            else:
                ctx.line_to(*pts[i])
        ctx.line_to(*pts[-1])
        ctx.set_line_width(width)
        ctx.set_source_rgba(col[0] / 255.0, col[1] / 255.0, col[2] / 255.0, col[3])
        ctx.set_dash(dash or [])
        ctx.stroke()
    ctx.set_dash([])
    # start and finish flags
    for (x, y), col in ((pts[0], (120, 200, 90)), (pts[-1], (240, 90, 100))):
        ctx.set_source_rgba(*rgb(WOOD_DARK))
        ctx.set_line_width(3)
        ctx.move_to(x + 18, y + 10)
        ctx.line_to(x + 18, y - 26)
        ctx.stroke()
        S.poly(ctx, [(x + 19, y - 26), (x + 38, y - 19), (x + 19, y - 12)])
        S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb(col)), 1.5)
    return S.to_image(surf)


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


def bestscore_bg(ctx):
    landscape(ctx, "summer", seed=12)
    parchment(ctx, 40, 30, 740, 540, 24)
    # three columns of ruled rows: rows from y 120, 19 px apart
    for ci, (x, n) in enumerate([(93, 21), (328, 21), (563, 15)]):
        for i in range(n):
            y = 120 + i * 19
            if i % 2 == 0:
                ctx.rectangle(x - 10, y - 1, 205, 19)
                ctx.set_source_rgba(*rgb(PARCHMENT_DARK, 0.35))
                ctx.fill()
        ctx.set_source_rgba(*rgb(darken(PARCHMENT_DARK, 0.2), 0.6))
        ctx.set_line_width(1)
        ctx.move_to(x + 64, 112)
        ctx.line_to(x + 64, 120 + n * 19)
        ctx.move_to(x + 146, 112)
        ctx.line_to(x + 146, 120 + n * 19)
        ctx.stroke()
    # wordless headings: a trophy and a few glimmers
    ctx.save()
    ctx.translate(400, 70)
    S.ellipse(ctx, 0, -6, 22, 18)
    S.fill_outline(ctx, lambda c: S.radial(c, GOLD, 0, -6, 22), 2)
    S.rrect(ctx, -6, 8, 12, 12, 2)
    S.fill_outline(ctx, lambda c: S.shade(c, GOLD, -6, 8, 6, 20), 1.6)
    S.rrect(ctx, -16, 18, 32, 8, 3)
    S.fill_outline(ctx, lambda c: S.shade(c, WOOD, -16, 18, 16, 26), 1.6)
    I.gem(ctx, 0, -7, 0, 0.6)
    ctx.restore()
    for x, k in ((220, 1), (300, 2), (500, 3), (580, 4)):
        I.gem(ctx, x, 72, k, 0.8)


def story_page(ctx, n):
    season = "spring" if n == 1 else "summer"
    landscape(ctx, season, seed=80 + n)
    if n == 1:
        parchment(ctx, 40, 30, 380, 230)
        parchment(ctx, 400, 330, 370, 240)
        # the heroes find the first glimmer
        for i, ci in enumerate((0, 2)):
            ctx.save()
            ctx.translate(120 + i * 110, 330)
            ctx.scale(2.2, 2.2)
            A.character(ctx, CHARACTERS[ci], "E" if i == 0 else "W", 0.0)
            ctx.restore()
        I.gem(ctx, 222, 420, 1, 2)
    else:
        parchment(ctx, 50, 340, 330, 230)
        parchment(ctx, 400, 340, 370, 230)
        for i, ci in enumerate((1, 3, 4, 5)):
            ctx.save()
            ctx.translate(170 + i * 130, 190)
            ctx.scale(2.2, 2.2)
            A.character(ctx, CHARACTERS[ci], "S", 0.0)
            ctx.restore()
        for k in range(5):
            I.gem(ctx, 140 + k * 130, 110 + (k % 2) * 20, k + 5, 1.2)


def journal(ctx):
    S.vgrad(ctx, 0, 0, W, H, (120, 80, 60), (70, 44, 34))
    # the cover
    S.rrect(ctx, 10, 30, 780, 540, 20)
    S.fill_outline(ctx, lambda c: S.shade(c, (140, 60, 60), 10, 30, 790, 570, 0.2, 0.3), 3)
    # two pages
    for x0, x1 in ((22, 400), (400, 778)):
        ctx.move_to(x0, 50)
        ctx.curve_to(x0 + (x1 - x0) * 0.3, 40, x0 + (x1 - x0) * 0.7, 40, x1, 50)
        ctx.line_to(x1, 556)
        ctx.curve_to(x0 + (x1 - x0) * 0.7, 546, x0 + (x1 - x0) * 0.3, 546, x0, 556)
        ctx.close_path()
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
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(darken(PARCHMENT_DARK, 0.3)))
        ctx.set_line_width(1.5)
        ctx.stroke()
    # corner flourishes and a ribbon
    for x in (60, 740):
        for y in (80, 520):
            S.sparkle(ctx, x, y, 7, 0.8, (220, 180, 100))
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
        A.character(ctx, ch, "S", 0.0, math.pi + 0.3 * (1 if i % 2 else -1), 2)
        ctx.restore()


def help_page(ctx, n):
    landscape(ctx, "spring" if n == 1 else "summer", seed=60 + n)
    parchment(ctx, 30, 30, 740, 540, 24)
    # small illustrations in the left margin
    if n == 1:
        ctx.save()
        ctx.translate(40, 60)
        ctx.scale(1.6, 1.6)
        A.character(ctx, CHARACTERS[0], "S", 0.0)
        ctx.restore()
        I.gem(ctx, 75, 220, 0, 1.2)
        I.gem(ctx, 75, 290, 2, 1.2)
    else:
        y = 70
        for draw in (lambda c: I.potion(c, 70, y, "yellow", 0.8),
                     lambda c: I.potion(c, 70, y, "red", 0.8),
                     lambda c: I.potion(c, 70, y, "blue", 0.8),
                     lambda c: I.key(c, 70, y, "yellow", 0.8),
                     lambda c: I.rock(c, 70, y, 0.8),
                     lambda c: I.transporter(c, 70, y, (70, 220, 210), "circle"),
                     lambda c: I.flame(c, 70, y, 0.3, 0.8)):
            draw(ctx)
            y += 68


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
    save(level_map_picture(), "graphics/selectlevel.png", True)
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
