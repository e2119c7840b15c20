"""Characters, creatures, critters and footprints (48-pixel cells)."""
import math

import cairo
from PIL import Image

from . import shapes as S
from . import items as I
from .palette import CHARACTERS, INK, lighten, darken, mix, rgb

C = 48
# walking sheet rows: West, East, North, South
WALK_DIRS = ["W", "E", "N", "S"]
# creature sheet rows: North, West, East, South
CREATURE_DIRS = ["N", "W", "E", "S"]
DV = {"N": (0, -1), "S": (0, 1), "W": (-1, 0), "E": (1, 0)}


def cell(draw, *a):
    surf, ctx = S.cell_canvas(C)
    draw(ctx, *a)
    return S.to_image(surf)


def eyes(ctx, cx, cy, d, spacing=4.2, r=1.9, blink=False, angry=False):
    dx, dy = DV[d]
    if d == "N":
        return
    pts = [(cx - spacing + dx * 3.5, cy), (cx + spacing + dx * 3.5, cy)]
    if d in "WE":
        pts = [(cx + dx * 5.5, cy)]
        if d == "W":
            pts.append((cx - 1.5, cy))
        else:
            pts.append((cx + 1.5, cy))
        pts = pts[:1] + ([(cx + dx * 0.2, cy)] if False else [])
    for (x, y) in pts:
        if blink:
            ctx.set_source_rgba(*rgb(INK))
            ctx.set_line_width(1.3)
            ctx.move_to(x - 2, y)
            ctx.line_to(x + 2, y)
            ctx.stroke()
            continue
        ctx.set_source_rgba(*rgb(INK))
        S.ellipse(ctx, x, y, r, r * 1.25)
        ctx.fill()
        ctx.set_source_rgba(1, 1, 1, 0.95)
        S.ellipse(ctx, x - r * 0.35, y - r * 0.45, r * 0.45, r * 0.45)
        ctx.fill()
        if angry:
            ctx.set_source_rgba(*rgb(INK))
            ctx.set_line_width(1.4)
            side = -1 if x < cx + dx * 3.5 else 1
            if d in "WE":
                side = dx
            ctx.move_to(x - 2.6 * side, y - 4.2)
            ctx.line_to(x + 2.4 * side, y - 2.6)
            ctx.stroke()


def cheeks(ctx, cx, cy, d, col=(255, 130, 130)):
    if d == "N":
        return
    dx = DV[d][0]
    ctx.set_source_rgba(*rgb(col, 0.45))
    if d in "WE":
        S.ellipse(ctx, cx + dx * 4, cy + 3.5, 2.2, 1.4)
        ctx.fill()
    else:
        for x in (cx - 6.5, cx + 6.5):
            S.ellipse(ctx, x, cy + 3.5, 2.2, 1.4)
            ctx.fill()


# ------------------------------------------------------------------ characters

def _capsule(ctx, x0, y0, x1, y1, width, col, outline=INK):
    """A limb: a round-ended bar with the soft outline."""
    ctx.new_path()
    ctx.move_to(x0, y0)
    ctx.line_to(x1, y1)
    ctx.set_source_rgba(*rgb(outline))
    ctx.set_line_width(width + 2.4)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(col))
    ctx.set_line_width(width)
    ctx.stroke()


def _shoe(ctx, x, y, dx, d):
    if d in "WE":
        S.ellipse(ctx, x + dx * 1.4, y + 0.4, 3.6, 2.1)
    else:
        S.ellipse(ctx, x, y + 0.4, 2.9, 2.2)
    S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb((110, 70, 50))), 1.2)


def character(ctx, ch, d, phase, wave=None, hop=0.0, happy=False):
    """Draw a chibi character.  phase 0..1 is one walk cycle (a step with
    each foot); 0 and 0.5 are the standing poses.  wave is the raised arm's
    angle or None; hop lifts the whole body."""
    dx, dy = DV[d]
    cyc = 2 * math.pi * phase
    swing = math.sin(cyc)                          # +1: the near (right) foot forward
    lift_a = 2.2 * max(0.0, math.cos(cyc)) * abs(swing)    # near foot off the ground
    lift_b = 2.2 * max(0.0, -math.cos(cyc)) * abs(swing)   # far foot off the ground
    bob = 1.7 * abs(swing) - hop                   # lowest with both feet down, far apart
    S.ground_shadow(ctx, 24, 44, 11 - hop * 0.4 - abs(swing) * 0.0, 3.2, 0.32)
    ctx.save()
    outfit, trim, pants, skin, hair = ch["outfit"], ch["trim"], ch["pants"], ch["skin"], ch["hair"]
    hx, hy = 24, 17

    def arm(ax, ay, ang, length=8.5, far=False):
        """An arm hanging from the shoulder (ax, ay), turned by ang (radians,
        positive swings the hand towards -x)."""
        ex, ey = ax - math.sin(ang) * length, ay + math.cos(ang) * length
        col = darken(outfit, 0.18) if far else outfit
        _capsule(ctx, ax, ay, ex, ey, 4.6, col)
        S.ellipse(ctx, ex, ey, 2.6, 2.6)
        S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb(darken(skin, 0.1) if far else skin)), 1.1)

    # legs hang from the hips, which ride the bob; the feet stay on the ground
    hip_y = 34 + bob
    if d in "WE":
        # far leg first (darker), then the near leg
        for ang, lift, far in ((-0.72 * swing, lift_b, True), (0.72 * swing, lift_a, False)):
            fx = 24 + math.sin(ang) * 8.5 * dx
            fy = min(42.5, hip_y + math.cos(ang) * 8.5) - lift
            col = darken(pants, 0.2) if far else pants
            _capsule(ctx, 24, hip_y, fx, fy - 1, 5.0, col)
            _shoe(ctx, fx, fy, dx, d)
    else:
        # seen from the front or back: the stepping foot lifts, the other plants
        for lx, lift, sgn in ((20.5, lift_a, 1), (27.5, lift_b, -1)):
            lift *= 1.4
            fy = 42.5 - lift - max(0.0, sgn * swing) * 0.8
            _capsule(ctx, lx, hip_y, lx, fy - 1, 5.0, pants)
            _shoe(ctx, lx, fy, 0, d)

    ctx.translate(0, bob)
    if d in "WE":
        # the far arm swings against the far leg, behind the body
        arm(24 - dx * 1.5, 27.5, 0.85 * swing * dx, far=True)
    # body, leaning into the walk
    lean = 0.05 * abs(swing) * dx if d in "WE" else 0.04 * swing
    ctx.save()
    ctx.translate(24, 37)
    ctx.rotate(lean)
    ctx.translate(-24, -37)
    ctx.move_to(17, 37)
    ctx.curve_to(17, 30, 18.5, 26, 24, 26)
    ctx.curve_to(29.5, 26, 31, 30, 31, 37)
    ctx.curve_to(28, 38.5, 20, 38.5, 17, 37)
    ctx.close_path()
    S.fill_outline(ctx, lambda c: S.shade(c, outfit, 17, 26, 31, 38), 1.5)
    if d != "N":
        ctx.set_source_rgba(*rgb(trim))
        if d == "S":
            S.ellipse(ctx, 24, 32, 2.2, 2.2)
            ctx.fill()
        else:
            ctx.rectangle(24 + dx * 3 - 1, 28, 2, 9)
            ctx.fill()
    ctx.set_source_rgba(*rgb(darken(outfit, 0.3)))
    ctx.rectangle(17.5, 34, 13, 2)
    ctx.fill()
    ctx.restore()
    # arms (front views) or the near arm
    if d in "NS":
        if wave is not None:
            arm(18, 28, 0.35)
            wave_arm(ctx, 30, 27.5, wave, outfit, skin)
        else:
            # an arm swinging forward looks shorter and rises a little
            arm(18.2, 28, 0.22 - 0.16 * swing, 8.5 - 2.4 * swing)
            arm(29.8, 28, -0.22 - 0.16 * swing, 8.5 + 2.4 * swing)
    else:
        arm(24 + dx * 1.5, 27.5, -0.85 * swing * dx)

    # cape / hood behind head
    hat = ch["hat"]
    if hat == "hood":
        ctx.move_to(hx - 13, hy + 8)
        ctx.curve_to(hx - 15, hy - 10, hx + 15, hy - 10, hx + 13, hy + 8)
        ctx.close_path()
        S.fill_outline(ctx, lambda c: S.shade(c, outfit, hx - 13, hy - 12, hx + 13, hy + 8), 1.5)
    # head
    S.ellipse(ctx, hx, hy, 11, 10.5)
    S.fill_outline(ctx, lambda c: S.radial(c, skin, hx, hy, 11, 0.3, 0.15), 1.5)
    # hair
    ctx.save()
    if d == "N":
        S.ellipse(ctx, hx, hy, 11, 10.5)
        S.fill_outline(ctx, lambda c: S.radial(c, hair, hx, hy - 2, 12), 1.5)
    else:
        ctx.move_to(hx - 11, hy + 1)
        if d == "S":
            ctx.curve_to(hx - 12, hy - 14, hx + 12, hy - 14, hx + 11, hy + 1)
            ctx.curve_to(hx + 8, hy - 4, hx + 3, hy - 6, hx + 1, hy - 3)
            ctx.curve_to(hx - 2, hy - 6, hx - 8, hy - 4, hx - 11, hy + 1)
        else:
            back = -dx
            ctx.curve_to(hx - 12, hy - 14, hx + 12, hy - 14, hx + 11, hy + 1)
            if dx > 0:
                ctx.curve_to(hx + 6, hy - 5, hx - 2, hy - 6, hx - 5, hy + 2)
                ctx.curve_to(hx - 8, hy + 6, hx - 10, hy + 5, hx - 11, hy + 1)
            else:
                ctx.curve_to(hx + 10, hy + 5, hx + 8, hy + 6, hx + 5, hy + 2)
                ctx.curve_to(hx + 2, hy - 6, hx - 6, hy - 5, hx - 11, hy + 1)
        ctx.close_path()
        S.fill_outline(ctx, lambda c: S.radial(c, hair, hx, hy - 4, 12), 1.4)
    ctx.restore()
    # face
    if happy and d == "S":
        ctx.set_source_rgba(*rgb(INK))
        ctx.set_line_width(1.4)
        for ex in (hx - 4.2, hx + 4.2):
            ctx.arc(ex, hy + 3, 1.9, math.pi + 0.25, 2 * math.pi - 0.25)
            ctx.stroke()
    else:
        eyes(ctx, hx, hy + 2, d)
    cheeks(ctx, hx, hy + 2, d)
    if d == "S":
        ctx.set_source_rgba(*rgb(INK))
        ctx.set_line_width(1.1)
        if happy:
            ctx.arc(hx, hy + 5, 2.6, 0.15, math.pi - 0.15)
            ctx.close_path()
            ctx.set_source_rgba(*rgb((200, 70, 80)))
            ctx.fill_preserve()
            ctx.set_source_rgba(*rgb(INK))
            ctx.stroke()
        else:
            ctx.arc(hx, hy + 5, 2, 0.3, math.pi - 0.3)
            ctx.stroke()
    # hats
    if hat == "hood":
        ctx.move_to(hx - 11, hy + 2)
        ctx.curve_to(hx - 13, hy - 12, hx + 13, hy - 12, hx + 11, hy + 2)
        ctx.curve_to(hx + 9, hy - 7, hx - 9, hy - 7, hx - 11, hy + 2)
        ctx.close_path()
        if d == "N":
            S.ellipse(ctx, hx, hy - 1, 11.5, 11)
        S.fill_outline(ctx, lambda c: S.shade(c, outfit, hx - 12, hy - 12, hx + 12, hy + 2), 1.4)
        # the hood's tip
        tipx = hx - dx * 8 if d in "WE" else hx
        S.poly(ctx, [(tipx - 4, hy - 8), (tipx + 4 - dx * 6, hy - 12.5), (tipx + 4, hy - 7)])
        S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb(outfit)), 1.2)
    elif hat == "cap":
        ctx.move_to(hx - 11, hy - 2)
        ctx.curve_to(hx - 11, hy - 14, hx + 11, hy - 14, hx + 11, hy - 2)
        ctx.close_path()
        S.fill_outline(ctx, lambda c: S.shade(c, outfit, hx - 11, hy - 14, hx + 11, hy - 2), 1.4)
        if d != "N":
            bx = hx + dx * 8
            S.ellipse(ctx, bx, hy - 2, 9 if d == "S" else 7, 2.6)
            S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb(darken(outfit, 0.2))), 1.2)
        S.blob(ctx, hx, hy - 12, 2.2, 2.2, ch["trim"], 1)
    elif hat == "witch":
        S.ellipse(ctx, hx, hy - 5, 15, 3.6)
        S.fill_outline(ctx, lambda c: S.shade(c, outfit, hx - 15, 0, hx + 15, 0), 1.4)
        tip = -dx * 7
        ctx.move_to(hx - 8, hy - 6)
        ctx.curve_to(hx - 6, hy - 12, hx + tip - 2, hy - 15, hx + tip + 2, hy - 17)
        ctx.curve_to(hx + 4, hy - 13, hx + 7, hy - 10, hx + 8, hy - 6)
        ctx.close_path()
        S.fill_outline(ctx, lambda c: S.shade(c, outfit, hx - 8, hy - 23, hx + 8, hy - 6), 1.4)
        ctx.rectangle(hx - 8, hy - 9, 16, 3)
        ctx.set_source_rgba(*rgb(trim))
        ctx.fill()
        S.star_path(ctx, hx + tip * 0.3, hy - 12, 2.4, 1.1)
        ctx.set_source_rgba(*rgb(trim))
        ctx.fill()
    elif hat == "ears":
        for ex in (-8, 8):
            if d in "WE" and ex * dx > 0:
                continue
            S.blob(ctx, hx + ex + (dx * 2 if d in "WE" else 0), hy - 9, 4.2, 4.2, hair, 1.3)
            S.ellipse(ctx, hx + ex + (dx * 2 if d in "WE" else 0), hy - 9, 2, 2)
            ctx.set_source_rgba(*rgb((240, 170, 150)))
            ctx.fill()
    elif hat == "goggles":
        ctx.set_source_rgba(*rgb((80, 70, 80)))
        ctx.set_line_width(2.2)
        ctx.move_to(hx - 11, hy - 4)
        ctx.curve_to(hx - 6, hy - 7, hx + 6, hy - 7, hx + 11, hy - 4)
        ctx.stroke()
        if d != "N":
            for gx in ((-4.5, 4.5) if d == "S" else (dx * 6,)):
                S.ellipse(ctx, hx + gx, hy - 6, 3.6, 3.2)
                S.fill_outline(ctx, lambda c: S.radial(c, (150, 230, 255), hx + gx, hy - 6, 4),
                               1.3, (80, 70, 80))
        for sx in (-6, 0, 6):   # spikes
            S.poly(ctx, [(hx + sx - 3, hy - 9), (hx + sx - dx * 2, hy - 15), (hx + sx + 3, hy - 9)])
            S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb(hair)), 1.1)
    elif hat == "flower":
        for px in ((-12, 12) if d in "NS" else (-dx * 10,)):
            S.blob(ctx, hx + px, hy + 4, 3.5, 5, hair, 1.2)
        fx = hx + (7 if d != "W" else -7)
        for i in range(5):
            a = i * 2 * math.pi / 5
            S.ellipse(ctx, fx + 2.8 * math.cos(a), hy - 8 + 2.8 * math.sin(a), 2.3, 2.3)
        S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb((255, 120, 160))), 1.0)
        S.blob(ctx, fx, hy - 8, 1.5, 1.5, (255, 230, 100), 0.6)
    ctx.restore()


def wave_arm(ctx, sx, sy, ang, outfit, skin):
    """The waving arm: upper arm raised from the shoulder (sx, sy), forearm
    up, an open hand with fingers.  ang tips the forearm (0 straight up,
    positive to the character's left, towards +x)."""
    ex, ey = sx + 5.5, sy - 5.5                     # elbow out to the side
    hx, hy = ex + math.sin(ang) * 8.5, ey - math.cos(ang) * 8.5
    _capsule(ctx, sx, sy, ex, ey, 4.6, outfit)
    _capsule(ctx, ex, ey, hx, hy, 4.2, outfit)
    ctx.save()
    ctx.translate(hx, hy)
    ctx.rotate(ang)
    # palm and four spread fingers and a thumb
    for fa in (-0.55, -0.18, 0.18, 0.55):
        ctx.save()
        ctx.rotate(fa)
        S.rrect(ctx, -0.9, -6.2, 1.8, 4.2, 0.9)
        S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb(skin)), 0.9)
        ctx.restore()
    ctx.save()
    ctx.rotate(-1.25)
    S.rrect(ctx, -0.9, -4.6, 1.8, 3.2, 0.9)
    S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb(skin)), 0.9)
    ctx.restore()
    S.ellipse(ctx, 0, -1.4, 2.9, 2.7)
    S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb(skin)), 1.0)
    ctx.restore()
    # motion marks beside the hand
    ctx.set_source_rgba(*rgb(INK, 0.55))
    ctx.set_line_width(1.0)
    for r in (3.5, 5.5):
        ctx.new_sub_path()
        ctx.arc(hx, hy - 2, 6 + r, -math.pi / 2 - 0.9 - ang, -math.pi / 2 - 0.45 - ang)
    ctx.stroke()


def walk_sheet(ch):
    frames = []
    for d in WALK_DIRS:
        for i in range(8):
            # frame 7 (and 3) stand: the game leaves the last frame of a step showing
            frames.append(cell(character, ch, d, ((i + 1) % 8) / 8.0))
    return S.sheet(frames, 8)


def wave_strip(ch):
    """The arrival at a level start and the title's greeting: a little hop,
    then the arm up, waving twice from side to side."""
    frames = []
    for i in range(10):
        t = i / 10.0
        ang = 0.55 * math.sin(t * 2 * math.pi * 2)        # forearm from side to side
        hop = 3.0 * max(0.0, math.sin(t * 2 * math.pi)) if t < 0.5 else 0.0
        frames.append(cell(character, ch, "S", 0.0, ang, hop, True))
    return S.sheet(frames, 10)


# ------------------------------------------------------------------ creatures

def bee(ctx, d, f):
    dx, dy = DV[d]
    bob = math.sin(f * math.pi / 2) * 2
    flap = f % 2
    S.ground_shadow(ctx, 24, 44, 10, 3, 0.25)
    ctx.save()
    ctx.translate(24, 24 + bob - 3)
    # wings
    for sx in (-1, 1):
        ctx.save()
        ctx.rotate(sx * (0.5 if flap else 0.15))
        S.ellipse(ctx, sx * 8, -10, 6, 8 if flap else 6)
        ctx.set_source_rgba(0.85, 0.95, 1, 0.75)
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb((120, 150, 180)))
        ctx.set_line_width(1.1)
        ctx.stroke()
        ctx.restore()
    # body
    body = (255, 206, 50)
    rx, ry = (14, 11) if d in "WE" else (12, 12)
    ctx.save()
    S.ellipse(ctx, 0, 2, rx, ry)
    S.fill_outline(ctx, lambda c: S.radial(c, body, 0, 2, 13), 1.6)
    S.ellipse(ctx, 0, 2, rx, ry)
    ctx.clip()
    ctx.set_source_rgba(*rgb((60, 40, 40)))
    if d in "WE":
        for x in (-4, 3):
            ctx.rectangle(x - dx * 2, -12, 3.5, 30)
        ctx.fill()
    else:
        for y in (3, 9):
            ctx.rectangle(-16, y, 32, 3)
        ctx.fill()
    ctx.restore()
    # stinger
    if d in "WE":
        S.poly(ctx, [(-dx * 13, 0), (-dx * 19, 3), (-dx * 13, 5)])
    elif d == "N":
        S.poly(ctx, [(-2.5, 12), (0, 17), (2.5, 12)])
    if d != "S":
        S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb((60, 40, 40))), 1)
    eyes(ctx, 0, -1, d, 4.5, 2.3, angry=True)
    # antennae
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(1.3)
    for sx in (-3, 3):
        ctx.move_to(sx + dx * 3, -9)
        ctx.line_to(sx * 1.8 + dx * 5, -15)
        ctx.stroke()
        S.ellipse(ctx, sx * 1.8 + dx * 5, -15, 1.4, 1.4)
        ctx.fill()
    ctx.restore()


def slime(ctx, d, f):
    dx, dy = DV[d]
    sq = math.sin(f * math.pi / 2)
    w = 15 + sq * 2.5
    h = 13 - sq * 2.5
    col = (110, 210, 120)
    S.ground_shadow(ctx, 24, 43, w, 3.5, 0.3)
    ctx.move_to(24 - w, 42)
    ctx.curve_to(24 - w, 42 - h * 2, 24 + w, 42 - h * 2, 24 + w, 42)
    ctx.curve_to(24 + w * 0.5, 44, 24 - w * 0.5, 44, 24 - w, 42)
    ctx.close_path()
    g = cairo.RadialGradient(19, 42 - h * 1.3, 1, 24, 42 - h, w + h)
    g.add_color_stop_rgba(0, *rgb(lighten(col, 0.6), 0.95))
    g.add_color_stop_rgba(0.6, *rgb(col, 0.92))
    g.add_color_stop_rgba(1, *rgb(darken(col, 0.35), 0.95))
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(darken(col, 0.55)))
    ctx.set_line_width(1.6)
    ctx.stroke()
    S.shine(ctx, 18, 42 - h * 1.35, 4, 2.5, 0.8)
    eyes(ctx, 24, 42 - h * 0.9, d, 5, 2.4, angry=True)
    if d != "N":
        ctx.set_source_rgba(*rgb(INK))
        ctx.set_line_width(1.2)
        mx = 24 + dx * 5
        ctx.move_to(mx - 3, 42 - h * 0.45)
        ctx.curve_to(mx - 1, 42 - h * 0.6, mx + 1, 42 - h * 0.3, mx + 3, 42 - h * 0.45)
        ctx.stroke()


def flower_creature(ctx, d, f):
    dx, dy = DV[d]
    step = math.sin(f * math.pi / 2)
    S.ground_shadow(ctx, 24, 44, 11, 3, 0.3)
    # leaf feet
    for sx, ph in ((-1, 1), (1, -1)):
        x = 24 + sx * 5 + (step * ph * 3 * dx if d in "WE" else 0)
        y = 42 + (step * ph * 1.2 if d in "NS" else 0)
        S.ellipse(ctx, x, y, 5, 2.6)
        S.fill_outline(ctx, lambda c: S.shade(c, (80, 170, 70), x - 5, y - 2, x + 5, y + 2), 1.2)
    ctx.set_source_rgba(*rgb((60, 140, 60)))
    ctx.set_line_width(3.5)
    ctx.move_to(24, 41)
    ctx.curve_to(24 + step * 2, 34, 24 - step * 2, 30, 24, 24)
    ctx.stroke()
    # side leaves (arms)
    for sx in (-1, 1):
        ctx.save()
        ctx.translate(24 + sx * 2, 32)
        ctx.rotate(sx * (0.6 + step * 0.3 * sx))
        S.ellipse(ctx, sx * 5, 0, 5, 2.4)
        S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb((90, 180, 80))), 1.1)
        ctx.restore()
    petal = (240, 80, 110)
    cy = 18 + abs(step) * -1
    for i in range(8):
        a = i * math.pi / 4 + f * 0.15
        S.ellipse(ctx, 24 + 9.5 * math.cos(a), cy + 9.5 * math.sin(a), 5, 5)
    S.fill_outline(ctx, lambda c: S.radial(c, petal, 24, cy, 14), 1.4)
    S.blob(ctx, 24, cy, 8.5, 8.5, (255, 214, 90), 1.4)
    eyes(ctx, 24, cy, d, 3.5, 1.8, angry=True)
    if d != "N":
        ctx.set_source_rgba(*rgb(INK))
        ctx.set_line_width(1.1)
        ctx.move_to(24 + dx * 3 - 2.5, cy + 4.5)
        ctx.line_to(24 + dx * 3 + 2.5, cy + 4.5)
        ctx.stroke()


def _quad(ctx, d, f, body, belly, ears, snout, tail=None, teeth=False, big=1.0):
    """Four-legged creatures (beaver, bear)."""
    dx, dy = DV[d]
    step = math.sin(f * math.pi / 2)
    S.ground_shadow(ctx, 24, 44, 15 * big, 3.5, 0.32)
    ctx.save()
    ctx.translate(24, 30)
    ctx.scale(big, big)
    if tail and d != "S":
        tx = -dx * 14 if d in "WE" else 0
        ty = 8 if d in "WE" else -2
        ctx.save()
        ctx.translate(tx, ty)
        if d in "WE":
            S.ellipse(ctx, 0, 0, 7, 4)
        else:
            S.ellipse(ctx, 0, 6, 6, 9)
        S.fill_outline(ctx, lambda c: S.shade(c, tail, -7, -4, 7, 8), 1.4)
        ctx.set_source_rgba(*rgb(darken(tail, 0.3)))
        ctx.set_line_width(0.8)
        for i in (-3, 0, 3):
            ctx.move_to(i, -3)
            ctx.line_to(i, 3)
        ctx.stroke()
        ctx.restore()
    # legs
    legs = [(-8, 1), (8, -1)] if d in "NS" else [(-7, 1), (7, -1)]
    for lx, ph in legs:
        ox = step * ph * 2.5 * dx if d in "WE" else 0
        oy = step * ph * 1.5 if d in "NS" else 0
        S.rrect(ctx, lx + ox - 3.5, 6 + oy, 7, 8, 3)
        S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb(darken(body, 0.15))), 1.3)
    # body
    if d in "WE":
        S.ellipse(ctx, -dx * 3, 1, 14, 10)
    else:
        S.ellipse(ctx, 0, 1, 13, 11)
    S.fill_outline(ctx, lambda c: S.radial(c, body, 0, 0, 14), 1.6)
    if d == "S":
        S.ellipse(ctx, 0, 4, 7, 6)
        ctx.set_source_rgba(*rgb(belly))
        ctx.fill()
    # head
    hx = dx * 9 if d in "WE" else 0
    hy = -10 if d != "N" else -9
    for ex in (-6, 6):
        if d in "WE" and ex * dx > 0:
            continue
        S.blob(ctx, hx + ex * (0.6 if d in "WE" else 1), hy - 7, 3.3, 3.3, ears, 1.2)
    S.ellipse(ctx, hx, hy, 10, 9)
    S.fill_outline(ctx, lambda c: S.radial(c, body, hx, hy, 10), 1.5)
    if d != "N":
        sx = hx + dx * 5
        S.ellipse(ctx, sx, hy + 3.5, 5 if d == "S" else 4.5, 3.5)
        S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb(snout)), 1.1)
        ctx.set_source_rgba(*rgb(INK))
        S.ellipse(ctx, sx + dx * 2.5, hy + 2, 1.8, 1.3)
        ctx.fill()
        if teeth:
            ctx.rectangle(sx + dx * 1 - 2, hy + 6, 4, 3.2)
            S.fill_outline(ctx, lambda c: c.set_source_rgba(1, 0.99, 0.95, 1), 0.9)
        eyes(ctx, hx, hy - 2, d, 4, 1.8, angry=True)
    ctx.restore()


def beaver(ctx, d, f):
    _quad(ctx, d, f, (160, 104, 64), (220, 176, 130), (130, 84, 54), (220, 176, 130),
          tail=(100, 76, 70), teeth=True)


def bear(ctx, d, f):
    _quad(ctx, d, f, (150, 96, 60), (230, 200, 160), (120, 76, 50), (230, 200, 160), big=1.12)
    # a warm winter scarf
    dx = DV[d][0]
    ctx.set_source_rgba(*rgb((230, 70, 80)))
    S.rrect(ctx, 14 + dx * 9, 24.5, 20, 4.5, 2)
    ctx.fill()


def penguin(ctx, d, f):
    dx, dy = DV[d]
    tilt = math.sin(f * math.pi / 2) * 0.18
    S.ground_shadow(ctx, 24, 44, 11, 3, 0.3)
    ctx.save()
    ctx.translate(24, 43)
    ctx.rotate(tilt)
    for sx in (-5, 5):
        S.ellipse(ctx, sx + dx * 2, 0, 4.5, 2.2)
        S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb((255, 150, 40))), 1.1)
    S.ellipse(ctx, 0, -15, 11, 15)
    S.fill_outline(ctx, lambda c: S.radial(c, (60, 70, 96), 0, -18, 15), 1.6)
    if d != "N":
        S.ellipse(ctx, dx * 4, -12, 7.5 if d == "S" else 5.5, 11)
        ctx.set_source_rgba(0.98, 0.98, 0.96, 1)
        ctx.fill()
        S.ellipse(ctx, dx * 4, -21, 7 if d == "S" else 5, 5)
        ctx.fill()
    # flippers
    for sx in (-1, 1):
        if d in "WE" and sx == dx:
            continue
        ctx.save()
        ctx.translate(sx * 10 + (dx * 3 if d in "WE" else 0), -16)
        ctx.rotate(sx * (0.3 + tilt))
        S.ellipse(ctx, 0, 4, 3, 8)
        S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb((46, 54, 78))), 1.2)
        ctx.restore()
    if d != "N":
        eyes(ctx, dx * 4, -22, d, 3.5, 1.7, angry=True)
        S.poly(ctx, [(dx * 6 - 3, -18), (dx * 6 + 3, -18), (dx * 6 + dx * 5, -16)]
               if d in "WE" else [(-3, -18), (3, -18), (0, -14)])
        S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb((255, 160, 40))), 1)
    # woolly hat
    S.ellipse(ctx, 0, -27, 8, 4)
    ctx.set_source_rgba(*rgb((120, 200, 255)))
    ctx.fill()
    S.blob(ctx, 0, -31, 2.6, 2.6, (250, 250, 255), 1)
    ctx.restore()


def creature_sheet(fn):
    frames = []
    for d in CREATURE_DIRS:
        for f in range(4):
            frames.append(cell(fn, d, f))
    return S.sheet(frames, 4)


# ------------------------------------------------------------------ critters

def butterfly(ctx, f):
    open_ = math.cos(f / 7.0 * math.pi)     # 1 open .. -1 closed
    k = 0.35 + 0.65 * (open_ + 1) / 2
    col = (255, 150, 60)
    ctx.save()
    ctx.translate(24, 24 - f * 0.6)
    for sx in (-1, 1):
        ctx.save()
        ctx.scale(sx * k, 1)
        ctx.move_to(0, -2)
        ctx.curve_to(6, -16, 18, -14, 15, -4)
        ctx.curve_to(13, 1, 6, 1, 0, 0)
        ctx.close_path()
        S.fill_outline(ctx, lambda c: S.shade(c, col, 0, -14, 15, 0), 1.3)
        ctx.move_to(0, 1)
        ctx.curve_to(8, 3, 12, 12, 5, 12)
        ctx.curve_to(2, 12, 1, 6, 0, 1)
        ctx.close_path()
        S.fill_outline(ctx, lambda c: S.shade(c, (250, 210, 80), 0, 1, 12, 12), 1.3)
        S.ellipse(ctx, 10, -7, 2.4, 2.4)
        ctx.set_source_rgba(1, 1, 0.95, 0.9)
        ctx.fill()
        ctx.restore()
    S.rrect(ctx, -1.6, -6, 3.2, 15, 1.6)
    ctx.set_source_rgba(*rgb(INK))
    ctx.fill()
    ctx.set_line_width(1)
    ctx.move_to(-1, -6)
    ctx.line_to(-4, -11)
    ctx.move_to(1, -6)
    ctx.line_to(4, -11)
    ctx.stroke()
    ctx.restore()


def gopher(ctx, f):
    up = f / 7.0
    # hole
    S.ellipse(ctx, 24, 38, 14, 5.5)
    S.fill_outline(ctx, lambda c: S.shade(c, (150, 100, 60), 0, 33, 0, 43), 1.4)
    S.ellipse(ctx, 24, 38, 10, 3.5)
    ctx.set_source_rgba(*rgb((60, 36, 28)))
    ctx.fill()
    if up < 0.05:
        return
    ctx.save()
    ctx.rectangle(0, 0, 48, 38)
    S.ellipse(ctx, 24, 38, 10, 3.5)
    ctx.clip()
    y = 38 + 20 * (1 - up)
    col = (196, 142, 92)
    S.ellipse(ctx, 24, y - 6, 9, 13)
    S.fill_outline(ctx, lambda c: S.radial(c, col, 24, y - 10, 12), 1.5)
    for ex in (-6, 6):
        S.blob(ctx, 24 + ex, y - 17, 2.8, 2.8, darken(col, 0.15), 1.1)
    S.ellipse(ctx, 24, y - 6, 9, 13)
    S.fill_outline(ctx, lambda c: S.radial(c, col, 24, y - 10, 12), 1.5)
    S.ellipse(ctx, 24, y - 6, 5, 3.5)
    ctx.set_source_rgba(*rgb((240, 210, 170)))
    ctx.fill()
    ctx.set_source_rgba(*rgb(INK))
    S.ellipse(ctx, 24, y - 8, 1.8, 1.3)
    ctx.fill()
    ctx.rectangle(22.5, y - 4.5, 3, 3)
    ctx.set_source_rgba(1, 0.99, 0.95, 1)
    ctx.fill()
    eyes(ctx, 24, y - 12, "S", 4, 1.8, blink=(f == 7))
    ctx.restore()


def bird(ctx, f):
    # hop, look around, peck
    hop = [0, 2, 4, 2, 0, 0, 0, 0][f]
    peck = f in (5, 6)
    S.ground_shadow(ctx, 24, 42, 9, 2.5, 0.3)
    ctx.save()
    ctx.translate(24, 36 - hop)
    col = (90, 150, 230)
    ctx.set_source_rgba(*rgb((240, 150, 40)))
    ctx.set_line_width(1.3)
    for lx in (-2, 2):
        ctx.move_to(lx, 2)
        ctx.line_to(lx, 6)
        ctx.stroke()
    # tail
    S.poly(ctx, [(-8, -4), (-16, -9), (-15, -2)])
    S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb(darken(col, 0.2))), 1.2)
    S.ellipse(ctx, 0, -3, 10, 7.5)
    S.fill_outline(ctx, lambda c: S.radial(c, col, 0, -4, 10), 1.5)
    S.ellipse(ctx, 2, -1, 6, 4.5)
    ctx.set_source_rgba(*rgb((255, 230, 200)))
    ctx.fill()
    hx, hy = (7, -5) if peck else (6, -10)
    S.ellipse(ctx, hx, hy, 6, 5.5)
    S.fill_outline(ctx, lambda c: S.radial(c, col, hx, hy, 6), 1.4)
    S.poly(ctx, [(hx + 5, hy - 1), (hx + 10, hy + (2 if peck else 0.5)), (hx + 5, hy + 2)])
    S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb((255, 180, 40))), 1)
    ctx.set_source_rgba(*rgb(INK))
    S.ellipse(ctx, hx + 2, hy - 1, 1.3, 1.5)
    ctx.fill()
    # wing
    ctx.save()
    ctx.translate(-2, -4)
    ctx.rotate(-0.5 if hop > 1 else 0)
    S.ellipse(ctx, 0, 0, 6, 3.5)
    S.fill_outline(ctx, lambda c: c.set_source_rgba(*rgb(darken(col, 0.15))), 1.2)
    ctx.restore()
    ctx.restore()


def footsteps():
    frames = []
    for ang in (0, -math.pi / 2, math.pi / 2, math.pi):   # N, W, E, S
        def draw(ctx, ang=ang):
            ctx.translate(24, 24)
            ctx.rotate(ang)
            for (x, y) in [(-5, 8), (5, -8)]:
                ctx.save()
                ctx.translate(x, y)
                ctx.rotate(math.pi)   # toes point the way walked
                I.footprint(ctx, 0, -3, 0, 1.1, 0.55, (110, 130, 170))
                ctx.restore()
        frames.append(cell(draw))
    return S.sheet(frames, 4)


# Centres of the six characters inside characters.png: the picture is drawn at
# (80, 234) and the selection frames sit at x = 53, 174, 295, 419, 541, 660
# (100 px wide), so each character stands in the middle of its frame.
CHAR_CENTRES = [23, 144, 265, 389, 511, 630]


def characters_picture():
    out = Image.new("RGBA", (672, 112), (0, 0, 0, 0))
    for i, ch in enumerate(CHARACTERS):
        surf, ctx = S.canvas(96, 96)
        ctx.scale(2, 2)
        character(ctx, ch, "S", 0.0)
        out.alpha_composite(S.to_image(surf), (CHAR_CENTRES[i] - 48, 12))
    return out


def build(save):
    for i, ch in enumerate(CHARACTERS):
        save(walk_sheet(ch), "graphics/character%dsheet.png" % i)
        save(wave_strip(ch), "graphics/character%dwave.png" % i)
    save(characters_picture(), "graphics/characters.png")
    for name, fn in [("bee", bee), ("slime", slime), ("flower", flower_creature),
                     ("beaver", beaver), ("bear", bear), ("penguin", penguin)]:
        save(creature_sheet(fn), "graphics/%s.png" % name)
    for name, fn in [("butterfly", butterfly), ("gopher", gopher), ("bird", bird)]:
        save(S.sheet([cell(fn, f) for f in range(8)], 8), "graphics/%s.png" % name)
    save(footsteps(), "graphics/footsteps.png")
