"""Contact sheets for docs/art/: the whole set at a glance, and a mock-up of the
play screen in each season drawn the way the play screen layers its pictures."""
import os
import sys

from PIL import Image, ImageDraw

from . import shapes as S
from . import shore as SH
from .frame import PLACES
from .palette import SEASON_ORDER

DOCS = os.path.join(S.ROOT, "docs", "art")
G = os.path.join(S.DATA, "graphics")


DATA = S.DATA   # the content/data folder the sheets are drawn from


def load(rel):
    return Image.open(os.path.join(DATA, rel)).convert("RGBA")


def checker(w, h, a=(236, 230, 220), b=(222, 214, 204), step=12):
    img = Image.new("RGBA", (w, h), a + (255,))
    d = ImageDraw.Draw(img)
    for y in range(0, h, step):
        for x in range(0, w, step):
            if (x // step + y // step) % 2:
                d.rectangle([x, y, x + step - 1, y + step - 1], fill=b + (255,))
    return img


def labelled(items, cols, pad=10, scale=1, bg=None):
    """items: list of (label, image).  Lays them out in a grid with captions."""
    cells = [(l, im.resize((im.width * scale, im.height * scale), Image.NEAREST) if scale != 1 else im)
             for l, im in items]
    cw = max(im.width for _, im in cells) + pad * 2
    ch = max(im.height for _, im in cells) + pad * 2 + 16
    rows = (len(cells) + cols - 1) // cols
    out = checker(cw * cols, ch * rows)
    d = ImageDraw.Draw(out)
    f = S.font(13)
    for i, (l, im) in enumerate(cells):
        x, y = (i % cols) * cw, (i // cols) * ch
        out.alpha_composite(im, (x + (cw - im.width) // 2, y + pad))
        d.text((x + cw // 2, y + ch - 12), l, font=f, fill=(70, 50, 40, 255), anchor="mm")
    return out


def save(img, name):
    os.makedirs(DOCS, exist_ok=True)
    # palette PNGs keep the sheets small; they are previews, not game pictures
    img.convert("RGB").quantize(256, dither=Image.Dither.NONE).save(
        os.path.join(DOCS, name), "PNG", optimize=True)


# A sample level (20 x 12 tiles): BASE, FRINGE, OBJECT letters -> frames.
SAMPLE = [
    "TTTTTTTTTTTTTTTTTTTT",
    "T..f.....TT....b...T",
    "T.0..R.~~~~..2.....T",
    "T....S..~~~~..kq...T",
    "T.hhh..~o~~...##...T",
    "T.h3h....p....#....T",
    "T.h.h.F...1...#.d..T",
    "T.....y...,........T",
    "TT..4.....,.....^..T",
    "T...x..c..,..5..G..T",
    "T.....,,,,,........T",
    "TTTTTTTTTTTTTTTTTTTT",
]
OBJECT = {"0": 201, "1": 202, "2": 203, "3": 204, "4": 205, "5": 221, "R": 242, "y": 125,
          "k": 261, "G": 246, "f": 41, "b": 43, "p": 45, "c": 42, "x": 44, "d": 48}
FRINGE = {"T": 21, "h": 24, "#": 28, "S": 23, "q": 213, "^": 226}
BASE = {"~": 231, "o": 244, ",": 5}


def play_screen(season):
    tiles = load("graphics/tiles_%s.png" % season)

    def frame(n):
        return tiles.crop(((n % 20) * 48, (n // 20) * 48, (n % 20) * 48 + 48, (n // 20) * 48 + 48))

    scr = load("graphics/background_%s.png" % season)
    base_grid = [[BASE.get(ch, 1 if (x + y) % 3 else 2) for x, ch in enumerate(row)]
                 for y, row in enumerate(SAMPLE)]
    for pass_ in ("base", "fringe", "object"):
        for y, row in enumerate(SAMPLE):
            for x, ch in enumerate(row):
                px, py = x * 48 - 48, y * 48 - 48 + 24
                v = 0
                if pass_ == "base":
                    v = BASE.get(ch, 1 if (x + y) % 3 else 2)
                elif pass_ == "fringe":
                    v = FRINGE.get(ch, 0)
                else:
                    v = OBJECT.get(ch, 0)
                if v and 0 <= px < 800 and 0 <= py < 600:
                    scr.alpha_composite(frame(v - 1), (px, py))
                    if pass_ == "base":
                        for f in SH.frames_for(base_grid, x, y):
                            scr.alpha_composite(frame(f), (px, py))
    fire = load("graphics/fire.png").crop((0, 0, 48, 48))
    scr.alpha_composite(fire, (5 * 48 - 48, 6 * 48 - 24))
    shimmer = load("graphics/shimmer.png").crop((96, 0, 144, 48))
    for y, row in enumerate(SAMPLE):
        for x, ch in enumerate(row):
            if ch in "012345":
                scr.alpha_composite(shimmer, (x * 48 - 48, y * 48 - 24))
    # actors
    sheet = load("graphics/character0sheet.png")
    scr.alpha_composite(sheet.crop((7 * 48, 3 * 48, 8 * 48, 4 * 48)), (376, 252))
    first = {"spring": "bee", "summer": "bee", "fall": "beaver", "winter": "bear"}[season]
    crt = load("graphics/%s.png" % first)
    scr.alpha_composite(crt.crop((48, 48, 96, 96)), (568, 300))
    slime = load("graphics/slime.png")
    scr.alpha_composite(slime.crop((0, 144, 48, 192)), (184, 396))
    # SKY: gate top is on FRINGE here; frame border on top
    for (x, y, fr) in PLACES:
        scr.alpha_composite(frame(fr), (x, y)) if x + 48 <= 800 and y + 48 <= 600 else \
            scr.alpha_composite(frame(fr).crop((0, 0, min(48, 800 - x), min(48, 600 - y))), (x, y))
    d = ImageDraw.Draw(scr)
    d.text((95, 6), "3/8", font=S.font(28), fill=(0, 0, 0, 255), anchor="ma")
    d.text((690, 9), "42", font=S.font(28), fill=(0, 0, 0, 255), anchor="ma")
    for i, name in enumerate(["potion_yellow", "key_yellow"]):
        icon = load("graphics/%s.png" % name)
        scr.alpha_composite(icon, (470 + i * 44 - 24, 553 - 24))
    scr.alpha_composite(load("menus/menubutton.png"), (6, 510))
    hb = load("menus/hintbutton.png")
    scr.alpha_composite(hb, (264 - hb.width // 2, 553 - hb.height // 2))
    S.text(scr, (264, 553), "Hint", 30, (255, 255, 255), shadow=False)
    return scr


def title_screen():
    scr = load("graphics/mainmenu.png")
    scr.alpha_composite(load("localize/English/menu.png"))
    return scr


def level_select():
    scr = load("graphics/selectlevel.png")
    kinds = ["pink"] * 20 + ["green"] + ["blue"] * 36
    with open(os.path.join(S.ROOT, "content", "levelselect.ini"), encoding="utf-8") as f:
        places = [line.strip().split(":") for line in f if line.strip() and not line.startswith("'")]
    for kind, p in zip(kinds, places):
        scr.alpha_composite(load("graphics/levelbutton_%s.png" % kind), (int(p[5]), int(p[6])))
    scr.alpha_composite(load("localize/English/maptitle.png"))
    return scr


def before_after(before):
    """Pairs of pictures for review: the same screen drawn from an older
    content/data folder (left) and from today's (right)."""
    global DATA
    shots = [("title", title_screen), ("levelselect", level_select)] + \
        [(s, lambda s=s: play_screen(s)) for s in SEASON_ORDER]
    now = S.DATA
    for name, make in shots:
        DATA = before
        old = make()
        DATA = now
        new = make()
        w, h = 600, 450
        pair = Image.new("RGBA", (2 * w + 12, h + 28), (250, 244, 232, 255))
        pair.alpha_composite(old.resize((w, h), Image.LANCZOS), (0, 28))
        pair.alpha_composite(new.resize((w, h), Image.LANCZOS), (w + 12, 28))
        d = ImageDraw.Draw(pair)
        d.text((w // 2, 14), "before", font=S.font(18), fill=(70, 50, 40, 255), anchor="mm")
        d.text((w + 12 + w // 2, 14), "after", font=S.font(18), fill=(70, 50, 40, 255), anchor="mm")
        if name == "title":
            pair = _with_rings(pair, old, new, w)
        # true colour: a 256-colour sheet would put the rings back
        pair.convert("RGB").save(os.path.join(DOCS, "before_after_%s.png" % name), "PNG",
                                 optimize=True)


def _with_rings(pair, old, new, w):
    """Adds a strip below a pair: the same patch of sky by the sun, its
    contrast raised eight times, so rings (or their absence) show."""
    import numpy as np
    box = (430, 30, 790, 210)
    out = Image.new("RGBA", (pair.width, pair.height + 290), (250, 244, 232, 255))
    out.alpha_composite(pair)
    for i, im in enumerate((old, new)):
        a = np.asarray(im.crop(box).convert("RGB")).astype(np.float64)
        a = np.clip((a - a.mean(axis=(0, 1))) * 8 + 128, 0, 255).astype(np.uint8)
        patch = Image.fromarray(a, "RGB").resize(((box[2] - box[0]) * 3 // 2, (box[3] - box[1]) * 3 // 2),
                                                 Image.NEAREST)
        out.paste(patch, (i * (w + 12) + (w - patch.width) // 2, pair.height + 10))
    d = ImageDraw.Draw(out)
    d.text((out.width // 2, out.height - 8), "sky by the sun, contrast x8", font=S.font(14),
           fill=(70, 50, 40, 255), anchor="mb")
    return out


def main():
    if len(sys.argv) > 2 and sys.argv[1] == "--before":
        before_after(os.path.abspath(sys.argv[2]))
        return
    for season in SEASON_ORDER:
        t = load("graphics/tiles_%s.png" % season)
        bg = checker(t.width, t.height)
        bg.alpha_composite(t)
        save(bg, "tiles_%s.png" % season)
    save(Image.fromarray(__import__("numpy").hstack(
        [__import__("numpy").asarray(play_screen(s).resize((400, 300), Image.LANCZOS))
         for s in SEASON_ORDER[:2]])), "play_spring_summer.png")
    save(Image.fromarray(__import__("numpy").hstack(
        [__import__("numpy").asarray(play_screen(s).resize((400, 300), Image.LANCZOS))
         for s in SEASON_ORDER[2:]])), "play_fall_winter.png")
    chars = [("character%d%s" % (i, k), load("graphics/character%d%s.png" % (i, k)))
             for i in range(6) for k in ("sheet", "wave")]
    save(labelled(chars, 2), "characters.png")
    crea = [(n, load("graphics/%s.png" % n)) for n in
            ("bee", "slime", "flower", "beaver", "bear", "penguin")]
    crea += [(n, load("graphics/%s.png" % n)) for n in ("butterfly", "gopher", "bird", "footsteps",
                                                         "fire", "shimmer")]
    save(labelled(crea, 3), "creatures.png")
    save(labelled([("glimmer", load("graphics/glimmer.png"))], 1), "glimmer.png")
    ui = ["pointer", "particle1", "Mouse_Move_North", "Mouse_Move_South", "Mouse_Move_West",
          "Mouse_Move_East", "b_slider", "potion_yellow", "potion_red", "potion_blue",
          "key_yellow", "key_orange", "key_red", "key_purple", "levelbutton_pink",
          "levelbutton_green", "levelbutton_blue", "zoomin", "zoomout", "b_hi_l", "b_hi_m",
          "b_hi_r", "b_lo_l", "b_lo_m", "b_lo_r", "slider_bar", "slider_knob", "loadingsmall",
          "clicktocontinue", "charselection", "paused", "loadingmessage", "icon/glimmer64"]
    items = [(n, load("graphics/%s.png" % n)) for n in ui]
    items += [(n, load("menus/%s.png" % n)) for n in
              ("menubutton", "menubuttonMO", "hintbutton", "hintbuttonMO", "journal_next",
               "journal_nextMO", "journal_back", "tutorial_next", "tutorial_back",
               "checkbox_off", "checkbox_on")]
    items += [("loadingbar", load("graphics/loadingbar.png")),
              ("loadingbar.empty", load("graphics/loadingbar.empty.png")),
              ("loadingbar.final", load("graphics/loadingbar.final.png"))]
    save(labelled(items, 8), "interface.png")
    panels = [(n, load("graphics/%s.png" % n).resize(
        (load("graphics/%s.png" % n).width // 2, load("graphics/%s.png" % n).height // 2)))
        for n in ("dialog_small", "dialog_large", "blank_popup", "option_popup")]
    tuts = [(n, load("graphics/%s.png" % n)) for n in
            ("hint1", "tut1", "tut2", "tut3", "tut4", "tut5", "tut6", "tut7", "tut8", "tut9",
             "tut11", "levelselecthint")]
    save(labelled(panels, 4), "dialogs.png")
    save(labelled(tuts, 6), "tutorials.png")
    bgs = ["background_spring", "background_summer", "background_fall", "background_winter",
           "mainmenu", "selectlevel", "selectcharacter", "options", "bestscore", "intro1",
           "intro2", "journal", "congrats", "tutorial1", "tutorial2", "credits", "loadingscreen"]
    save(labelled([(n, load("graphics/%s.png" % n).resize((266, 200), Image.LANCZOS))
                   for n in bgs] + [("logo", load("logo.png").resize((266, 200))),
                                    ("ziruvelogo", load("ziruvelogo.png").resize((266, 200)))],
                  5, 6), "backgrounds.png")
    loc = []
    for lang in ("English", "Dutch", "French", "German", "Italian", "Spanish"):
        for n in ("menu", "maptitle", "CharacterSelect", "Options", "smallmenu", "smalloptions",
                  "smallhint"):
            im = load("localize/%s/%s.png" % (lang, n))
            if im.width > 400:
                im = im.resize((im.width // 2, im.height // 2), Image.LANCZOS)
            loc.append(("%s %s" % (lang, n), im))
    save(labelled(loc, 7, 6), "localised.png")


if __name__ == "__main__":
    main()
