"""The installed game's menu icon: the window icon's drawing at the hicolor
theme's sizes, and once as SVG, written into desktop/icons/."""
import io
import os
import re

import cairo

from . import shapes as S
from .ui import icon, pic

OUT = os.path.join(S.ROOT, "desktop", "icons")
SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)


def svg_icon():
    """The icon as SVG text. cairo numbers its surfaces, patterns and clips
    with counters that run for the whole process, so the numbers are made
    over in order of appearance: the file does not depend on what was drawn
    before it."""
    buf = io.BytesIO()
    surf = cairo.SVGSurface(buf, 48, 48)
    surf.set_document_unit(cairo.SVGUnit.PX)
    ctx = cairo.Context(surf)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    icon(ctx, 48, 48)
    surf.finish()
    text = buf.getvalue().decode("utf-8")
    names = {}

    def renumber(m):
        key = m.group(0)
        if key not in names:
            kind = m.group(1)
            names[key] = "%s%d" % (kind, sum(1 for k in names if k.startswith(kind)) + 1)
        return names[key]
    return re.sub(r"\b(surface|pattern|clip|image|source|mask|filter|linear|radial)-?(\d+)\b",
                  renumber, text)


def build(save):
    for size in SIZES:
        save(pic(size, size, icon), "glimmer%d.png" % size, root=OUT)
    path = os.path.join(OUT, "glimmer.svg")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(svg_icon())
    S.WRITTEN.append(path)
