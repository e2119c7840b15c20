"""Shared shapes and the picture writer.

Drawing is done with cairo; words are drawn with PIL from the game font.
`save` writes PNGs without metadata, so a rebuild gives byte-identical files.
"""
import math
import os
import random

import cairo
import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from .palette import INK, rgb, lighten, darken, mix

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
DATA = os.path.join(ROOT, "content", "data")
FONT = os.path.join(DATA, "fonts", "bluebold.ttf")

WRITTEN = []


def canvas(w, h):
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    ctx = cairo.Context(surf)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    return surf, ctx


def to_image(surf):
    """cairo surface (premultiplied BGRA) -> PIL RGBA image."""
    surf.flush()
    w, h = surf.get_width(), surf.get_height()
    stride = surf.get_stride()
    buf = np.frombuffer(surf.get_data(), dtype=np.uint8).reshape(h, stride)[:, : w * 4]
    buf = buf.reshape(h, w, 4).astype(np.float32)
    a = buf[:, :, 3:4]
    safe = np.where(a > 0, a, 1.0)
    rgbv = np.where(a > 0, buf[:, :, 2::-1] * 255.0 / safe, 0)
    out = np.concatenate([np.clip(np.round(rgbv), 0, 255), a], axis=2).astype(np.uint8)
    return Image.fromarray(out, "RGBA")


# ---------------------------------------------------------------- smooth pictures
# Full-screen pictures are drawn at 10 bits a channel and brought down to 8
# with an ordered dither, so wide gradients (skies, glows) show no rings.

def canvas_hd(w, h):
    """An opaque canvas with 10 bits a channel."""
    surf = cairo.ImageSurface(cairo.FORMAT_RGB30, w, h)
    ctx = cairo.Context(surf)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    return surf, ctx


def hd_array(surf):
    """An RGB30 surface as float RGB values 0 .. 255."""
    surf.flush()
    w, h = surf.get_width(), surf.get_height()
    a = np.frombuffer(surf.get_data(), dtype=np.uint32).reshape(h, surf.get_stride() // 4)[:, :w]
    out = np.empty((h, w, 3), dtype=np.float64)
    out[:, :, 0] = (a >> 20) & 1023
    out[:, :, 1] = (a >> 10) & 1023
    out[:, :, 2] = a & 1023
    return out * (255.0 / 1023.0)


def hd_surface(arr):
    """Float RGB values 0 .. 255 back onto an RGB30 surface (to draw on)."""
    h, w = arr.shape[:2]
    surf = cairo.ImageSurface(cairo.FORMAT_RGB30, w, h)
    v = np.clip(np.round(arr * (1023.0 / 255.0)), 0, 1023).astype(np.uint32)
    packed = (v[:, :, 0] << 20) | (v[:, :, 1] << 10) | v[:, :, 2]
    data = np.zeros((h, surf.get_stride() // 4), dtype=np.uint32)
    data[:, :w] = packed
    surf.get_data()[:] = data.tobytes()
    surf.mark_dirty()
    return surf


def _bayer(n):
    m = np.array([[0]])
    while m.shape[0] < n:
        m = np.block([[4 * m, 4 * m + 2], [4 * m + 3, 4 * m + 1]])
    return (m + 0.5) / (n * n)


BAYER = _bayer(8)


def dither(arr):
    """Float RGB 0 .. 255 -> 8-bit RGBA picture with an 8 x 8 ordered dither."""
    h, w = arr.shape[:2]
    t = np.tile(BAYER, (h // 8 + 1, w // 8 + 1))[:h, :w, None]
    v = np.clip(np.floor(arr + t), 0, 255).astype(np.uint8)
    alpha = np.full((h, w, 1), 255, dtype=np.uint8)
    return Image.fromarray(np.concatenate([v, alpha], axis=2), "RGBA")


def from_image(img):
    """PIL RGBA -> cairo surface (to keep drawing on it)."""
    arr = np.asarray(img.convert("RGBA")).astype(np.float32)
    a = arr[:, :, 3:4] / 255.0
    pre = np.concatenate([arr[:, :, 2::-1] * a, arr[:, :, 3:4]], axis=2)
    pre = np.round(pre).astype(np.uint8)
    h, w = pre.shape[:2]
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    stride = surf.get_stride()
    data = np.zeros((h, stride), dtype=np.uint8)
    data[:, : w * 4] = pre.reshape(h, w * 4)
    surf.get_data()[:] = data.tobytes()
    surf.mark_dirty()
    return surf


def save(img, relpath, opaque=False, root=DATA):
    """Write a picture under content/data (or under `root`).  Pure white is
    nudged off white because several pictures are loaded with white as the
    see-through colour."""
    if isinstance(img, cairo.ImageSurface):
        img = to_image(img)
    arr = np.array(img.convert("RGBA"))
    white = (arr[:, :, 0] == 255) & (arr[:, :, 1] == 255) & (arr[:, :, 2] == 255) & (arr[:, :, 3] > 0)
    arr[white, 0:3] = 254
    arr[arr[:, :, 3] == 0, 0:3] = 0
    if opaque:
        arr[:, :, 3] = 255
    out = Image.fromarray(arr, "RGBA")
    if opaque:
        out = out.convert("RGB")
    path = os.path.join(root, relpath)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    # Palette-free, metadata-free, maximum compression: deterministic output.
    out.save(path, "PNG", optimize=True)
    WRITTEN.append(relpath)
    return out


# ---------------------------------------------------------------- paths

def rrect(ctx, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def ellipse(ctx, cx, cy, rx, ry):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(max(rx, 0.01), max(ry, 0.01))
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def star_path(ctx, cx, cy, r1, r2, n=5, rot=-math.pi / 2):
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = rot + i * math.pi / n
        (ctx.move_to if i == 0 else ctx.line_to)(cx + r * math.cos(a), cy + r * math.sin(a))
    ctx.close_path()


def heart_path(ctx, cx, cy, s):
    ctx.move_to(cx, cy + s * 0.9)
    ctx.curve_to(cx - s * 1.4, cy, cx - s * 0.9, cy - s * 1.1, cx, cy - s * 0.45)
    ctx.curve_to(cx + s * 0.9, cy - s * 1.1, cx + s * 1.4, cy, cx, cy + s * 0.9)
    ctx.close_path()


def drop_path(ctx, cx, cy, s):
    ctx.move_to(cx, cy - s)
    ctx.curve_to(cx + s * 0.3, cy - s * 0.4, cx + s * 0.75, cy, cx + s * 0.75, cy + s * 0.35)
    ctx.arc(cx, cy + s * 0.35, s * 0.75, 0, math.pi)
    ctx.curve_to(cx - s * 0.75, cy, cx - s * 0.3, cy - s * 0.4, cx, cy - s)
    ctx.close_path()


def poly(ctx, pts):
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    ctx.close_path()


def symbol_path(ctx, kind, cx, cy, s):
    """The item symbols: circle, triangle, square, star, drop."""
    if kind == "circle":
        ellipse(ctx, cx, cy, s, s)
    elif kind == "triangle":
        poly(ctx, [(cx, cy - s * 1.1), (cx + s * 1.1, cy + s * 0.8), (cx - s * 1.1, cy + s * 0.8)])
    elif kind == "square":
        rrect(ctx, cx - s * 0.85, cy - s * 0.85, s * 1.7, s * 1.7, s * 0.25)
    elif kind == "star":
        star_path(ctx, cx, cy, s * 1.2, s * 0.55)
    elif kind == "drop":
        drop_path(ctx, cx, cy, s * 1.1)
    elif kind == "flame":
        ctx.move_to(cx, cy - s * 1.2)
        ctx.curve_to(cx + s * 1.2, cy - s * 0.2, cx + s, cy + s, cx, cy + s)
        ctx.curve_to(cx - s, cy + s, cx - s * 1.2, cy - s * 0.2, cx, cy - s * 1.2)
        ctx.close_path()


# ---------------------------------------------------------------- painting

def shade(ctx, color, x0, y0, x1, y1, light=0.35, dark=0.25):
    """Fill the current path with a top-left lit gradient."""
    g = cairo.LinearGradient(x0, y0, x1, y1)
    g.add_color_stop_rgba(0, *rgb(lighten(color, light)))
    g.add_color_stop_rgba(0.45, *rgb(color))
    g.add_color_stop_rgba(1, *rgb(darken(color, dark)))
    ctx.set_source(g)


def radial(ctx, color, cx, cy, r, light=0.45, dark=0.3):
    """Fill source for round things: a highlight up and to the left."""
    g = cairo.RadialGradient(cx - r * 0.35, cy - r * 0.4, r * 0.05, cx, cy, r * 1.1)
    g.add_color_stop_rgba(0, *rgb(lighten(color, light)))
    g.add_color_stop_rgba(0.5, *rgb(color))
    g.add_color_stop_rgba(1, *rgb(darken(color, dark)))
    ctx.set_source(g)


def fill_outline(ctx, fill_source_fn, width=1.6, outline=INK, alpha=1.0):
    """Fill the current path using fill_source_fn(ctx), then stroke an outline."""
    fill_source_fn(ctx)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(outline, alpha))
    ctx.set_line_width(width)
    ctx.stroke()


def blob(ctx, cx, cy, rx, ry, color, width=1.6, outline=INK):
    ellipse(ctx, cx, cy, rx, ry)
    fill_outline(ctx, lambda c: radial(c, color, cx, cy, max(rx, ry)), width, outline)


def ground_shadow(ctx, cx, cy, rx, ry, alpha=0.28):
    g = cairo.RadialGradient(cx, cy, 0, cx, cy, 1)
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    g = cairo.RadialGradient(0, 0, 0, 0, 0, 1)
    g.add_color_stop_rgba(0, 0.12, 0.08, 0.1, alpha)
    g.add_color_stop_rgba(0.7, 0.12, 0.08, 0.1, alpha * 0.7)
    g.add_color_stop_rgba(1, 0.12, 0.08, 0.1, 0)
    ctx.set_source(g)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.fill()
    ctx.restore()


def shine(ctx, cx, cy, rx, ry, alpha=0.6):
    """A small soft highlight spot."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    g = cairo.RadialGradient(0, 0, 0, 0, 0, 1)
    g.add_color_stop_rgba(0, 1, 1, 1, alpha)
    g.add_color_stop_rgba(1, 1, 1, 1, 0)
    ctx.set_source(g)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.fill()
    ctx.restore()


def glow(ctx, cx, cy, r, color, alpha=0.6):
    g = cairo.RadialGradient(cx, cy, 0, cx, cy, r)
    g.add_color_stop_rgba(0, *rgb(lighten(color, 0.5), alpha))
    g.add_color_stop_rgba(0.4, *rgb(color, alpha * 0.5))
    g.add_color_stop_rgba(1, *rgb(color, 0))
    ctx.set_source(g)
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.fill()


def sparkle(ctx, cx, cy, r, alpha=1.0, color=(255, 255, 240)):
    """A four-pointed twinkle."""
    ctx.save()
    glow(ctx, cx, cy, r * 0.9, color, alpha * 0.7)
    ctx.set_source_rgba(*rgb(color, alpha))
    ctx.move_to(cx, cy - r)
    for (px, py), (qx, qy) in [((0.16, -0.16), (1, 0)), ((0.16, 0.16), (0, 1)),
                               ((-0.16, 0.16), (-1, 0)), ((-0.16, -0.16), (0, -1))]:
        ctx.line_to(cx + px * r, cy + py * r)
        ctx.line_to(cx + qx * r, cy + qy * r)
    ctx.close_path()
    ctx.fill()
    ctx.restore()


def twinkle(ctx, cx, cy, r, alpha=1.0, col=(255, 226, 96), rot=0.0):
    """A four-pointed twinkle that reads on any ground: a gold star with a
    dark rim and a white heart, over a soft glow."""
    ctx.save()
    glow(ctx, cx, cy, r * 1.1, col, alpha * 0.6)
    ctx.translate(cx, cy)
    ctx.rotate(rot)
    ctx.move_to(0, -r)
    for (px, py), (qx, qy) in [((0.2, -0.2), (1, 0)), ((0.2, 0.2), (0, 1)),
                               ((-0.2, 0.2), (-1, 0)), ((-0.2, -0.2), (0, -1))]:
        ctx.line_to(px * r, py * r)
        ctx.line_to(qx * r, qy * r)
    ctx.close_path()
    ctx.set_source_rgba(*rgb(darken(col, 0.55), alpha * 0.85))
    ctx.set_line_width(max(1.0, r * 0.22))
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(col, alpha))
    ctx.fill()
    ellipse(ctx, 0, 0, r * 0.22, r * 0.22)
    ctx.set_source_rgba(1, 1, 0.97, alpha)
    ctx.fill()
    ctx.restore()


def vgrad(ctx, x, y, w, h, top, bottom, alpha=1.0):
    g = cairo.LinearGradient(0, y, 0, y + h)
    g.add_color_stop_rgba(0, *rgb(top, alpha))
    g.add_color_stop_rgba(1, *rgb(bottom, alpha))
    ctx.set_source(g)
    ctx.rectangle(x, y, w, h)
    ctx.fill()


def rng(seed):
    return random.Random(seed)


# ---------------------------------------------------------------- words

_font_cache = {}


def font(size):
    if size not in _font_cache:
        _font_cache[size] = ImageFont.truetype(FONT, size)
    return _font_cache[size]


def fit_font(text, size, max_w):
    while size > 10 and font(size).getlength(text) > max_w:
        size -= 1
    return font(size)


def text(img, xy, s, size, fill, stroke=None, stroke_w=0, anchor="mm",
         shadow=True, max_w=None, glow_col=None):
    """Draw words in the game font onto a PIL RGBA image (in place)."""
    f = fit_font(s, size, max_w) if max_w else font(size)
    if shadow:
        layer = Image.new("RGBA", img.size, (0, 0, 0, 0))
        d = ImageDraw.Draw(layer)
        d.text((xy[0] + 2, xy[1] + 3), s, font=f, fill=(40, 20, 20, 120), anchor=anchor,
               stroke_width=stroke_w, stroke_fill=(40, 20, 20, 120))
        layer = layer.filter(ImageFilter.GaussianBlur(2))
        img.alpha_composite(layer)
    if glow_col:
        layer = Image.new("RGBA", img.size, (0, 0, 0, 0))
        d = ImageDraw.Draw(layer)
        d.text(xy, s, font=f, fill=glow_col + (200,), anchor=anchor,
               stroke_width=stroke_w + 4, stroke_fill=glow_col + (200,))
        layer = layer.filter(ImageFilter.GaussianBlur(5))
        img.alpha_composite(layer)
    d = ImageDraw.Draw(img)
    if stroke:
        d.text(xy, s, font=f, fill=tuple(fill) + (255,), anchor=anchor,
               stroke_width=stroke_w, stroke_fill=tuple(stroke) + (255,))
    else:
        d.text(xy, s, font=f, fill=tuple(fill) + (255,), anchor=anchor)
    return img


def gradient_text(img, xy, s, size, top, bottom, outline=INK, stroke_w=4, max_w=None):
    """A title word: a vertical gradient fill with a dark outline and shadow."""
    f = fit_font(s, size, max_w) if max_w else font(size)
    text(img, xy, s, size if not max_w else f.size, outline, stroke=outline,
         stroke_w=stroke_w, shadow=True)
    mask = Image.new("L", img.size, 0)
    ImageDraw.Draw(mask).text(xy, s, font=f, fill=255, anchor="mm")
    bbox = mask.getbbox()
    if not bbox:
        return img
    grad = Image.new("RGBA", img.size, (0, 0, 0, 0))
    g = np.zeros((img.size[1], img.size[0], 4), dtype=np.uint8)
    y0, y1 = bbox[1], bbox[3]
    for y in range(y0, y1):
        t = (y - y0) / max(1, (y1 - y0 - 1))
        g[y, :, :3] = mix(top, bottom, t)
        g[y, :, 3] = 255
    grad = Image.fromarray(g, "RGBA")
    layer = Image.new("RGBA", img.size, (0, 0, 0, 0))
    layer.paste(grad, (0, 0), mask)
    img.alpha_composite(layer)
    # a soft shine along the top of the letters
    return img


def sheet(frames, cols, cell=48):
    """Assemble frames (PIL images) into a grid, left to right, top to bottom."""
    rows = (len(frames) + cols - 1) // cols
    out = Image.new("RGBA", (cols * cell, rows * cell), (0, 0, 0, 0))
    for i, fr in enumerate(frames):
        out.alpha_composite(fr, ((i % cols) * cell, (i // cols) * cell))
    return out


def cell_canvas(size=48):
    return canvas(size, size)
