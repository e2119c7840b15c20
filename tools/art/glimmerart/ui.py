"""Interface pictures: pointer, sparkle, arrows, HUD icons, buttons, dialogs,
panels, sliders, check boxes, level buttons, loading bar and the window icon."""
import math

import cairo
from PIL import Image

from . import shapes as S
from . import items as I
from .palette import (INK, PARCHMENT, PARCHMENT_DARK, UI_PANEL, UI_PANEL_EDGE, UI_BUTTON,
                      UI_BUTTON_HI, UI_BLUE, UI_PINK, UI_GREEN, WOOD, WOOD_DARK, WOOD_LIGHT,
                      GOLD, CREAM, lighten, darken, mix, rgb)


def pic(w, h, draw, *a):
    surf, ctx = S.canvas(w, h)
    draw(ctx, w, h, *a)
    return S.to_image(surf)


def panel(ctx, x, y, w, h, r=26, face=UI_PANEL, edge=UI_PANEL_EDGE, shadow=True):
    """The game's parchment panel with a wooden rim."""
    if shadow:
        for i in range(6):
            S.rrect(ctx, x + 3 + i * 0.5, y + 6 + i * 0.5, w - i, h - i, r)
            ctx.set_source_rgba(0, 0, 0, 0.05)
            ctx.fill()
    S.rrect(ctx, x, y, w - 4, h - 6, r)
    S.fill_outline(ctx, lambda c: S.shade(c, edge, x, y, x, y + h, 0.3, 0.25), 2.2)
    S.rrect(ctx, x + 9, y + 9, w - 22, h - 24, r - 8)
    g = cairo.LinearGradient(0, y, 0, y + h)
    g.add_color_stop_rgba(0, *rgb(lighten(face, 0.4)))
    g.add_color_stop_rgba(1, *rgb(darken(face, 0.05)))
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(darken(edge, 0.35)))
    ctx.set_line_width(1.6)
    ctx.stroke()
    # little corner studs
    for (cx, cy) in [(x + 16, y + 16), (x + w - 20, y + 16), (x + 16, y + h - 22),
                     (x + w - 20, y + h - 22)]:
        S.blob(ctx, cx, cy, 3.2, 3.2, GOLD, 1, darken(GOLD, 0.5))


def pointer(ctx, w, h):
    ctx.translate(2, 1)
    pts = [(0, 0), (0, 26), (7, 20), (12, 31), (17, 29), (12, 18), (21, 18)]
    ctx.save()
    ctx.translate(2, 2)
    S.poly(ctx, pts)
    ctx.set_source_rgba(0, 0, 0, 0.3)
    ctx.fill()
    ctx.restore()
    S.poly(ctx, pts)
    S.fill_outline(ctx, lambda c: S.shade(c, GOLD, 0, 0, 20, 30, 0.5, 0.2), 2.0)
    S.shine(ctx, 4, 10, 2, 6, 0.8)
    S.sparkle(ctx, 22, 6, 5)


def particle(ctx, w, h):
    c = w / 2
    g = cairo.RadialGradient(c, c, 0, c, c, c)
    g.add_color_stop_rgba(0, 1, 1, 1, 1)
    g.add_color_stop_rgba(0.25, 0.95, 0.95, 0.95, 0.6)
    g.add_color_stop_rgba(1, 0.9, 0.9, 0.9, 0)
    ctx.set_source(g)
    ctx.paint()
    ctx.set_source_rgba(1, 1, 1, 0.9)
    for a in (0, math.pi / 2):
        ctx.save()
        ctx.translate(c, c)
        ctx.rotate(a)
        S.ellipse(ctx, 0, 0, c * 0.95, c * 0.12)
        ctx.fill()
        ctx.restore()


def arrow(ctx, w, h, d):
    ctx.translate(w / 2, h / 2)
    ctx.rotate({"N": 0, "E": math.pi / 2, "S": math.pi, "W": -math.pi / 2}[d])
    L = (min(w, h) if d in "NS" else max(w, h)) / 2 - 1
    W = (max(w, h) if d in "NS" else min(w, h)) / 2 - 1
    if d in "WE":
        L, W = w / 2 - 1, h / 2 - 1
        pts = [(0, -L), (W, -L + W), (W * 0.45, -L + W), (W * 0.45, L), (-W * 0.45, L),
               (-W * 0.45, -L + W), (-W, -L + W)]
    else:
        pts = [(0, -L), (W, 0), (W * 0.4, 0), (W * 0.4, L), (-W * 0.4, L), (-W * 0.4, 0), (-W, 0)]
    S.poly(ctx, pts)
    ctx.set_source_rgba(*rgb((255, 230, 120), 0.9))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(INK, 0.9))
    ctx.set_line_width(1.6)
    ctx.stroke()


def paused(ctx, w, h):
    S.glow(ctx, w / 2, h / 2, w / 2, (255, 230, 150), 0.5)
    S.ellipse(ctx, w / 2, h / 2, w / 2 - 14, h / 2 - 14)
    S.fill_outline(ctx, lambda c: S.radial(c, (120, 170, 250), w / 2, h / 2, w / 2 - 14), 4)
    for x in (-18, 18):
        S.rrect(ctx, w / 2 + x - 10, h / 2 - 30, 20, 60, 7)
        S.fill_outline(ctx, lambda c: S.shade(c, CREAM, 0, h / 2 - 30, 0, h / 2 + 30, 0.2, 0.15), 2.5)
    S.shine(ctx, w / 2 - 28, h / 2 - 34, 16, 9, 0.5)


def knob(ctx, w, h, col=UI_BUTTON_HI):
    S.ground_shadow(ctx, w / 2 + 1, h / 2 + 14, w / 2 - 4, 4, 0.35)
    S.ellipse(ctx, w / 2, h / 2, w / 2 - 3, w / 2 - 3)
    S.fill_outline(ctx, lambda c: S.radial(c, col, w / 2, h / 2, w / 2), 2)
    S.star_path(ctx, w / 2, h / 2, 7, 3.2)
    ctx.set_source_rgba(*rgb(lighten(col, 0.6)))
    ctx.fill()


def slider_bar(ctx, w, h):
    S.rrect(ctx, 1, 2, w - 2, h - 4, (h - 4) / 2)
    S.fill_outline(ctx, lambda c: S.shade(c, darken(WOOD, 0.3), 0, 2, 0, h, 0.0, 0.2), 1.6)
    S.rrect(ctx, 4, h / 2 - 1, w - 8, 4, 2)
    ctx.set_source_rgba(*rgb(darken(WOOD_DARK, 0.4)))
    ctx.fill()
    # notches at a quarter, half, three quarters and the end (the speed slider)
    for k in (1, 2, 3, 4):
        x = min(w - 4, k * w / 4)
        S.ellipse(ctx, x, h / 2 + 1, 2.4, 2.4)
        ctx.set_source_rgba(*rgb(GOLD))
        ctx.fill()


def button_piece(ctx, w, h, part, hi):
    face = (255, 170, 60) if hi else (236, 244, 200)
    edge = darken(face, 0.45)
    ctx.save()
    # draw a whole rounded button three times as wide and cut the part out
    total = 3 * w if part != "m" else w
    off = {"l": 0, "m": 0, "r": -2 * w}[part]
    ctx.translate(off, 0)
    if part == "m":
        ctx.rectangle(0, 4, w, h - 10)
        g = cairo.LinearGradient(0, 4, 0, h - 6)
        g.add_color_stop_rgba(0, *rgb(lighten(face, 0.5)))
        g.add_color_stop_rgba(0.5, *rgb(face))
        g.add_color_stop_rgba(1, *rgb(darken(face, 0.18)))
        ctx.set_source(g)
        ctx.fill()
        ctx.set_source_rgba(*rgb(INK))
        ctx.rectangle(0, 3, w, 2.2)
        ctx.rectangle(0, h - 7.2, w, 2.2)
        ctx.fill()
        ctx.set_source_rgba(0, 0, 0, 0.22)
        ctx.rectangle(0, h - 5, w, 4)
        ctx.fill()
        ctx.set_source_rgba(1, 1, 1, 0.45)
        ctx.rectangle(0, 9, w, 5)
        ctx.fill()
    else:
        S.rrect(ctx, 2, 5, total - 4, h - 6, (h - 10) / 2)
        ctx.set_source_rgba(0, 0, 0, 0.22)
        ctx.fill()
        S.rrect(ctx, 2, 4, total - 4, h - 10, (h - 10) / 2)
        g = cairo.LinearGradient(0, 4, 0, h - 6)
        g.add_color_stop_rgba(0, *rgb(lighten(face, 0.5)))
        g.add_color_stop_rgba(0.5, *rgb(face))
        g.add_color_stop_rgba(1, *rgb(darken(face, 0.18)))
        ctx.set_source(g)
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(INK))
        ctx.set_line_width(2.2)
        ctx.stroke()
        ctx.set_source_rgba(1, 1, 1, 0.45)
        S.rrect(ctx, 12, 9, total - 24, 5, 2.5)
        ctx.fill()
        if hi:
            S.sparkle(ctx, 12 if part == "l" else total - 12, 14, 5)
    ctx.restore()


def round_button(ctx, w, h, icon, hi):
    face = (255, 190, 70) if hi else (130, 200, 96)
    S.ground_shadow(ctx, w / 2, h - 8, w / 2 - 6, 6, 0.35)
    S.ellipse(ctx, w / 2, h / 2 - 2, w / 2 - 4, h / 2 - 6)
    S.fill_outline(ctx, lambda c: S.radial(c, face, w / 2, h / 2, w / 2, 0.5, 0.25), 2.4)
    S.shine(ctx, w / 2 - w * 0.15, h / 2 - h * 0.22, w * 0.18, h * 0.1, 0.6)
    cx, cy = w / 2, h / 2 - 2
    ink = (255, 250, 236)
    ctx.set_source_rgba(*rgb(ink))
    if icon == "menu":
        for dy in (-10, 0, 10):
            S.rrect(ctx, cx - 14, cy + dy - 3, 28, 6, 3)
        S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb(ink)), 1.6, darken(face, 0.5))
    elif icon in ("next", "back"):
        s = 1 if icon == "next" else -1
        S.poly(ctx, [(cx - 10 * s, cy - 13), (cx + 13 * s, cy), (cx - 10 * s, cy + 13)])
        S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb(ink)), 2, darken(face, 0.5))
    elif icon == "bulb":
        S.ellipse(ctx, cx, cy - 4, 11, 11)
        S.fill_outline(ctx, lambda c: S.radial(c, (255, 240, 150), cx, cy - 4, 11), 1.8)
        S.rrect(ctx, cx - 5, cy + 6, 10, 8, 2)
        S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb((150, 150, 170))), 1.5)


def hint_button(ctx, w, h, hi):
    face = (255, 190, 70) if hi else (120, 170, 240)
    S.rrect(ctx, 3, 6, w - 6, h - 8, (h - 8) / 2)
    ctx.set_source_rgba(0, 0, 0, 0.25)
    ctx.fill()
    S.rrect(ctx, 3, 3, w - 6, h - 9, (h - 9) / 2)
    S.fill_outline(ctx, lambda c: S.shade(c, face, 0, 3, 0, h - 6, 0.45, 0.2), 2.4)
    S.rrect(ctx, 14, 7, w - 28, 6, 3)
    ctx.set_source_rgba(1, 1, 1, 0.4)
    ctx.fill()
    # a small bulb on the left, leaving the middle for the word
    S.ellipse(ctx, 24, h / 2 - 3, 8, 8)
    S.fill_outline(ctx, lambda c: S.radial(c, (255, 240, 150), 24, h / 2 - 3, 8), 1.5)
    S.rrect(ctx, 20, h / 2 + 4, 8, 5, 1.5)
    S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb((150, 150, 170))), 1.2)


def checkbox(ctx, w, h, on):
    S.rrect(ctx, 6, 8, w - 10, h - 10, 12)
    ctx.set_source_rgba(0, 0, 0, 0.25)
    ctx.fill()
    S.rrect(ctx, 4, 4, w - 10, h - 10, 12)
    S.fill_outline(ctx, lambda c: S.shade(c, (250, 242, 220), 4, 4, w, h, 0.3, 0.15), 2.6)
    S.rrect(ctx, 12, 12, w - 26, h - 26, 7)
    ctx.set_source_rgba(*rgb((220, 200, 160)))
    ctx.set_line_width(2)
    ctx.stroke()
    if on:
        ctx.move_to(15, h / 2)
        ctx.line_to(w / 2 - 4, h - 18)
        ctx.line_to(w - 12, 14)
        ctx.set_line_width(9)
        ctx.set_source_rgba(*rgb(INK))
        ctx.stroke_preserve()
        ctx.set_line_width(5.5)
        ctx.set_source_rgba(*rgb((90, 190, 80)))
        ctx.stroke()


def level_button(ctx, w, h, kind):
    col = {"pink": (255, 140, 170), "green": (110, 210, 90), "blue": (100, 150, 240)}[kind]
    S.ground_shadow(ctx, w / 2, h - 4, w / 2 - 4, 3.5, 0.4)
    S.ellipse(ctx, w / 2, h / 2 - 1, w / 2 - 2.5, h / 2 - 3.5)
    S.fill_outline(ctx, lambda c: S.radial(c, col, w / 2, h / 2, w / 2, 0.5, 0.3), 2)
    cx, cy = w / 2, h / 2 - 1
    ink = (255, 250, 240)
    if kind == "pink":     # finished: a check mark
        ctx.move_to(cx - 7, cy)
        ctx.line_to(cx - 2, cy + 5)
        ctx.line_to(cx + 7, cy - 6)
        ctx.set_line_width(3.4)
        ctx.set_source_rgba(*rgb(ink))
        ctx.stroke()
    elif kind == "green":  # next: a star
        S.star_path(ctx, cx, cy, 9, 4)
        S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb((255, 236, 120))), 1.3)
    else:                  # closed: a padlock
        ctx.set_source_rgba(*rgb(ink))
        ctx.set_line_width(2.2)
        ctx.arc(cx, cy - 2, 4, math.pi, 2 * math.pi)
        ctx.stroke()
        S.rrect(ctx, cx - 6, cy - 2, 12, 9, 2)
        ctx.fill()
    S.shine(ctx, cx - 5, cy - 7, 5, 3, 0.5)


def magnifier(ctx, w, h, plus):
    ctx.set_line_width(9)
    ctx.set_source_rgba(*rgb(INK))
    ctx.move_to(w * 0.62, h * 0.62)
    ctx.line_to(w - 7, h - 7)
    ctx.stroke()
    ctx.set_line_width(6)
    ctx.set_source_rgba(*rgb(WOOD_LIGHT))
    ctx.move_to(w * 0.64, h * 0.64)
    ctx.line_to(w - 8, h - 8)
    ctx.stroke()
    cx, cy, r = w * 0.42, h * 0.42, w * 0.3
    S.ellipse(ctx, cx, cy, r, r)
    S.fill_outline(ctx, lambda c: S.radial(c, (190, 230, 255), cx, cy, r), 4.5, (200, 150, 60))
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(4)
    ctx.move_to(cx - r * 0.5, cy)
    ctx.line_to(cx + r * 0.5, cy)
    if plus:
        ctx.move_to(cx, cy - r * 0.5)
        ctx.line_to(cx, cy + r * 0.5)
    ctx.stroke()


def loading_bar(ctx, w, h, state):
    S.rrect(ctx, 1, 1, w - 2, h - 2, h / 2 - 1)
    if state == "empty":
        S.fill_outline(ctx, lambda c: S.shade(c, (90, 70, 80), 0, 0, 0, h, 0.0, 0.2), 2.2)
        S.rrect(ctx, 6, 6, w - 12, h - 12, h / 2 - 6)
        ctx.set_source_rgba(0, 0, 0, 0.25)
        ctx.fill()
        return
    col = (255, 200, 70) if state == "full" else (255, 150, 200)
    S.fill_outline(ctx, lambda c: S.shade(c, (90, 70, 80), 0, 0, 0, h, 0.0, 0.2), 2.2)
    S.rrect(ctx, 6, 6, w - 12, h - 12, h / 2 - 6)
    g = cairo.LinearGradient(0, 6, 0, h - 6)
    g.add_color_stop_rgba(0, *rgb(lighten(col, 0.5)))
    g.add_color_stop_rgba(0.5, *rgb(col))
    g.add_color_stop_rgba(1, *rgb(darken(col, 0.2)))
    ctx.set_source(g)
    ctx.fill()
    ctx.save()
    S.rrect(ctx, 6, 6, w - 12, h - 12, h / 2 - 6)
    ctx.clip()
    ctx.set_source_rgba(1, 1, 1, 0.25)
    for x in range(-20, w + 20, 24):
        S.poly(ctx, [(x, h), (x + 12, h), (x + 24, 0), (x + 12, 0)])
        ctx.fill()
    ctx.restore()
    S.rrect(ctx, 12, 8, w - 24, 4, 2)
    ctx.set_source_rgba(1, 1, 1, 0.5)
    ctx.fill()
    if state == "full":
        for x in range(40, w, 80):
            S.sparkle(ctx, x, h / 2, 7)


def dots(ctx, w, h):
    """Wordless 'loading' caption: three glimmers in a row."""
    for i, k in enumerate((0, 2, 1)):
        I.gem(ctx, w / 2 + (i - 1) * 44, h / 2 + (i % 2) * -4, k, 0.9)


def click_icon(ctx, w, h):
    """Wordless 'click to continue': a pointer tapping with rings."""
    cx, cy = w / 2 - 6, h / 2 - 4
    for i, a in enumerate((0.7, 0.45, 0.25)):
        ctx.set_source_rgba(1, 0.9, 0.5, a)
        ctx.set_line_width(3)
        S.ellipse(ctx, cx, cy, 10 + i * 8, 6 + i * 5)
        ctx.stroke()
    ctx.save()
    ctx.translate(cx - 2, cy - 1)
    pointer(ctx, 0, 0)
    ctx.restore()


def hourglass(ctx, w, h):
    cx, cy = w / 2, h / 2
    S.glow(ctx, cx, cy, 70, (255, 220, 140), 0.6)
    for y in (cy - 42, cy + 36):
        S.rrect(ctx, cx - 30, y, 60, 8, 4)
        S.fill_outline(ctx, lambda c: S.shade(c, WOOD, 0, y, 0, y + 8), 2)
    ctx.move_to(cx - 24, cy - 34)
    ctx.curve_to(cx - 24, cy - 8, cx - 4, cy - 6, cx - 4, cy)
    ctx.curve_to(cx - 4, cy + 6, cx - 24, cy + 8, cx - 24, cy + 36)
    ctx.line_to(cx + 24, cy + 36)
    ctx.curve_to(cx + 24, cy + 8, cx + 4, cy + 6, cx + 4, cy)
    ctx.curve_to(cx + 4, cy - 6, cx + 24, cy - 8, cx + 24, cy - 34)
    ctx.close_path()
    ctx.set_source_rgba(0.85, 0.93, 1, 0.7)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(2)
    ctx.stroke()
    S.poly(ctx, [(cx - 14, cy - 22), (cx + 14, cy - 22), (cx, cy - 4)])
    ctx.set_source_rgba(*rgb(GOLD))
    ctx.fill()
    S.poly(ctx, [(cx - 20, cy + 34), (cx + 20, cy + 34), (cx, cy + 16)])
    ctx.fill()
    for (x, y) in [(cx - 50, cy - 30), (cx + 48, cy - 20), (cx + 40, cy + 34), (cx - 44, cy + 28)]:
        S.sparkle(ctx, x, y, 8)


def icon(ctx, w, h):
    s = w / 48.0
    ctx.scale(s, s)
    S.rrect(ctx, 2, 2, 44, 44, 11)
    g = cairo.LinearGradient(0, 2, 0, 46)
    g.add_color_stop_rgba(0, *rgb((120, 190, 250)))
    g.add_color_stop_rgba(1, *rgb((60, 120, 210)))
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(2)
    ctx.stroke()
    I.gem(ctx, 24, 25, 0, 1.35)


def build(save):
    save(pic(34, 40, pointer), "graphics/pointer.png")
    save(pic(32, 32, particle), "graphics/particle1.png")
    save(pic(32, 32, arrow, "N"), "graphics/Mouse_Move_North.png")
    save(pic(32, 32, arrow, "S"), "graphics/Mouse_Move_South.png")
    save(pic(32, 16, arrow, "W"), "graphics/Mouse_Move_West.png")
    save(pic(32, 16, arrow, "E"), "graphics/Mouse_Move_East.png")
    save(pic(200, 200, paused), "graphics/paused.png")
    save(pic(32, 32, knob), "graphics/b_slider.png")
    for c in ("yellow", "red", "blue"):
        save(pic(48, 48, lambda ctx, w, h, c=c: I.potion(ctx, 24, 25, c, 0.95)),
             "graphics/potion_%s.png" % c)
    for c in ("yellow", "orange", "red", "purple"):
        save(pic(48, 48, lambda ctx, w, h, c=c: I.key(ctx, 24, 24, c, 1.0)),
             "graphics/key_%s.png" % c)
    save(pic(520, 300, lambda ctx, w, h: panel(ctx, 0, 0, w, h)), "graphics/dialog_small.png")
    save(pic(600, 470, lambda ctx, w, h: panel(ctx, 0, 0, w, h, 30)), "graphics/dialog_large.png")
    save(pic(420, 460, lambda ctx, w, h: panel(ctx, 0, 0, w, h, 30)), "graphics/blank_popup.png")
    save(pic(420, 460, option_popup), "graphics/option_popup.png")
    for k in ("pink", "green", "blue"):
        save(pic(32, 32, level_button, k), "graphics/levelbutton_%s.png" % k)
    save(pic(64, 64, magnifier, True), "graphics/zoomin.png")
    save(pic(64, 64, magnifier, False), "graphics/zoomout.png")
    for hi, tag in ((True, "hi"), (False, "lo")):
        for part, w in (("l", 28), ("m", 8), ("r", 28)):
            save(pic(w, 64, button_piece, part, hi), "graphics/b_%s_%s.png" % (tag, part))
    save(pic(240, 20, slider_bar), "graphics/slider_bar.png")
    # the knob is drawn 24 px above the track's top: 64 px tall centres it on the track
    save(pic(36, 68, lambda ctx, w, h: (ctx.translate(0, 16), knob(ctx, 36, 36))),
         "graphics/slider_knob.png")
    save(pic(400, 36, loading_bar, "fill"), "graphics/loadingbar.png")
    save(pic(400, 36, loading_bar, "empty"), "graphics/loadingbar.empty.png")
    save(pic(400, 36, loading_bar, "full"), "graphics/loadingbar.final.png")
    save(pic(160, 48, dots), "graphics/loadingsmall.png")
    save(pic(96, 72, click_icon), "graphics/clicktocontinue.png")
    save(pic(200, 160, hourglass), "graphics/loadingmessage.png")
    save(pic(100, 160, charselection), "graphics/charselection.png")
    for size in (16, 24, 32, 48, 64, 128, 256):
        save(pic(size, size, icon), "graphics/icon/glimmer%d.png" % size)
    # plain image buttons and check boxes ("Data/menus/")
    for hi, suffix in ((False, ""), (True, "MO")):
        save(pic(80, 80, round_button, "menu", hi), "menus/menubutton%s.png" % suffix)
        save(pic(140, 54, hint_button, hi), "menus/hintbutton%s.png" % suffix)
        for name, ic in (("journal_next", "next"), ("journal_back", "back"),
                         ("tutorial_next", "next"), ("tutorial_back", "back")):
            save(pic(64, 64, round_button, ic, hi), "menus/%s%s.png" % (name, suffix))
    save(pic(64, 64, checkbox, False), "menus/checkbox_off.png")
    save(pic(64, 64, checkbox, True), "menus/checkbox_on.png")


def charselection(ctx, w, h):
    """Selection frame behind the chosen character (100 x 160)."""
    S.glow(ctx, w / 2, h / 2 + 10, 60, (255, 220, 120), 0.6)
    S.rrect(ctx, 5, 5, w - 10, h - 10, 22)
    ctx.set_source_rgba(*rgb((255, 214, 90), 0.35))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb((250, 180, 50)))
    ctx.set_line_width(5)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(1.5)
    ctx.stroke()
    for (x, y) in [(14, 14), (w - 14, 16), (w - 12, h - 16), (14, h - 14)]:
        S.sparkle(ctx, x, y, 8, 1.0, (255, 246, 200))


# ------------------------------------------------------------------ options page signs

def manifest_value(key):
    """A value of content/settings.xml (the art is placed where the game puts
    the controls)."""
    import os
    import re
    with open(os.path.join(S.ROOT, "content", "settings.xml"), encoding="ascii") as f:
        text = f.read()
    m = re.search(r"<%s\s+value=\"([^\"]*)\"" % re.escape(key), text, re.IGNORECASE)
    if not m:
        raise SystemExit("settings.xml has no %s" % key)
    return m.group(1).split(",")


SIGN = (76, 100, 156)       # the signs' ink on the blue page
SIGN_LIGHT = (254, 254, 254)


def _engrave(ctx, path, line=None):
    """Fills (or strokes, with `line` width) a sign with a light edge below
    and to the right, as if pressed into the page."""
    for dx, dy, col, a in ((1.2, 1.4, SIGN_LIGHT, 0.9), (0, 0, SIGN, 1.0)):
        ctx.save()
        ctx.translate(dx, dy)
        path(ctx)
        ctx.set_source_rgba(*rgb(col, a))
        if line:
            ctx.set_line_width(line)
            ctx.stroke()
        else:
            ctx.fill()
        ctx.restore()


def sign_note(ctx, cx, cy, s=1.0):
    """Music: two beamed notes."""
    def path(c):
        c.save()
        c.translate(cx, cy)
        c.scale(s, s)
        for hx in (-9, 9):
            c.save()
            c.translate(hx - 2, 11)
            c.rotate(-0.35)
            S.ellipse(c, 0, 0, 6.2, 4.6)
            c.restore()
            c.rectangle(hx + 2.2, -12 if hx < 0 else -15, 2.6, 24 if hx < 0 else 27)
        S.poly(c, [(-6.8, -13.5), (13.8, -18.5), (13.8, -12.5), (-6.8, -7.5)])
        c.restore()
    _engrave(ctx, path)


def sign_speaker(ctx, cx, cy, s=1.0):
    """Sound: a loudspeaker with three waves."""
    def body(c):
        c.save()
        c.translate(cx, cy)
        c.scale(s, s)
        S.poly(c, [(-17, -6), (-9, -6), (2, -15), (2, 15), (-9, 6), (-17, 6)])
        c.restore()

    def waves(c):
        c.new_path()
        for r in (8, 14, 20):
            c.new_sub_path()
            c.arc(cx + 4 * s, cy, r * s, -0.7, 0.7)
    _engrave(ctx, body)
    _engrave(ctx, waves, 3.2 * s)


def sign_walker(ctx, cx, cy, fast, s=1.0):
    """Speed: a figure strolling with a walking stick (slow), or running
    bent forward with speed lines behind (fast)."""
    lean = 0.42 if fast else 0.0
    stride = 1.0 if fast else 0.4

    def head(c):
        c.new_path()
        S.ellipse(c, cx + (2 + lean * 13) * s, cy - 15.5 * s, 5 * s, 5 * s)

    def limbs(c):
        c.save()
        c.translate(cx, cy)
        c.scale(s, s)
        c.new_path()
        hip = (0, 5)
        neck = (lean * 11, -9)
        c.move_to(*neck)
        c.line_to(*hip)
        c.move_to(*hip)
        c.line_to(hip[0] + 5 * stride + 2, hip[1] + 6)
        c.line_to(hip[0] + 9 * stride + 1.5, hip[1] + 13)
        c.move_to(*hip)
        c.line_to(hip[0] - 4 * stride - 0.5, hip[1] + 7)
        c.line_to(hip[0] - 10 * stride - 1.5, hip[1] + 12 - 4 * stride)
        sh = (lean * 9, -5.5)
        if fast:
            c.move_to(*sh)
            c.line_to(sh[0] - 7, sh[1] + 6)
            c.move_to(*sh)
            c.line_to(sh[0] + 6, sh[1] + 4)
            c.line_to(sh[0] + 11, sh[1] - 1)
        else:
            c.move_to(*sh)
            c.line_to(sh[0] - 3, sh[1] + 9)
            c.move_to(*sh)
            c.line_to(sh[0] + 6, sh[1] + 6)
        c.restore()

    def stick(c):
        c.new_path()
        c.move_to(cx + 7 * s, cy + 0.5 * s)
        c.line_to(cx + 9.5 * s, cy + 18 * s)

    def speed_lines(c):
        c.new_path()
        for y, ln in ((-9, 6), (-1, 9), (7, 6)):
            c.move_to(cx - 11 * s, cy + y * s)
            c.line_to(cx - (11 + ln) * s, cy + y * s)

    for dx, dy, col, a in ((1.2, 1.4, SIGN_LIGHT, 0.9), (0, 0, SIGN, 1.0)):
        ctx.save()
        ctx.translate(dx, dy)
        ctx.set_source_rgba(*rgb(col, a))
        head(ctx)
        ctx.fill()
        limbs(ctx)
        ctx.set_line_width(4.4 * s)
        ctx.stroke()
        if fast:
            speed_lines(ctx)
        else:
            stick(ctx)
        ctx.set_line_width(2.6 * s)
        ctx.stroke()
        ctx.restore()


def sign_screen(ctx, cx, cy, s=1.0):
    """Full screen: a screen on a stand, arrows from its middle to its corners."""
    def frame(c):
        c.new_path()
        S.rrect(c, cx - 17 * s, cy - 13 * s, 34 * s, 24 * s, 3 * s)

    def arrows(c):
        c.new_path()
        for sx in (-1, 1):
            for sy in (-1, 1):
                x, y = cx + sx * 11 * s, cy - 1 * s + sy * 6.5 * s
                c.move_to(cx + sx * 3.5 * s, cy - 1 * s + sy * 2 * s)
                c.line_to(x, y)
                c.move_to(x - sx * 5 * s, y)
                c.line_to(x, y)
                c.line_to(x, y - sy * 4 * s)

    def stand(c):
        c.save()
        c.translate(cx, cy)
        c.scale(s, s)
        c.new_path()
        S.poly(c, [(-3, 12), (3, 12), (5, 17), (-5, 17)])
        S.rrect(c, -10, 16.5, 20, 3.4, 1.7)
        c.restore()
    _engrave(ctx, frame, 3.2 * s)
    _engrave(ctx, arrows, 2.4 * s)
    _engrave(ctx, stand)


def option_popup(ctx, w, h):
    """The options page of the in-game menu: the panel, and a sign beside each
    control (no words: the same picture serves every language).  The panel is
    centred on the 800 x 600 screen; the controls' places come from the
    manifest."""
    panel(ctx, 0, 0, w, h, 30, (236, 244, 255), (120, 150, 200))
    ox, oy = (800 - w) // 2, (600 - h) // 2
    track_w, track_h, box = 240, 20, 64

    def track(key):
        v = manifest_value(key)
        return int(v[0]) - ox, int(v[1]) - oy

    mx, my = track("popupmusicslidersettings")
    sx, sy = track("popupsoundslidersettings")
    vx, vy = track("popupmovementspeedslidersettings")
    bx, by = track("popupfullscreencheckboxsettings")
    left = mx - 40
    sign_note(ctx, left, my + track_h / 2)
    sign_speaker(ctx, left + 2, sy + track_h / 2)
    sign_walker(ctx, left + 2, vy + track_h / 2 - 2, False, 0.95)
    sign_walker(ctx, vx + track_w + 36, vy + track_h / 2 - 2, True, 0.9)
    sign_screen(ctx, left, by + box / 2)
