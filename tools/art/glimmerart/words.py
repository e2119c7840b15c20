"""Pictures with words, in the game font: the seven localised pictures per
language, the splash logos and the credits."""
import math

import cairo
from PIL import Image

from . import shapes as S
from . import items as I
from . import screens as SC
from .palette import (INK, PARCHMENT, PARCHMENT_DARK, GOLD, WOOD, WOOD_DARK, CREAM,
                      lighten, darken, rgb)

LANGS = ["English", "Dutch", "French", "German", "Italian", "Spanish"]

WORDS = {
    "tagline": ["Collect every glimmer!", "Verzamel elke glinster!",
                "Ramasse toutes les lueurs !", "Sammle jeden Glimmer!",
                "Raccogli ogni luccichio!", "¡Recoge cada destello!"],
    "maptitle": ["Choose a Level", "Kies een level", "Choisis un niveau", "Wähle ein Level",
                 "Scegli un livello", "Elige un nivel"],
    "charselect": ["Choose your character", "Kies je personage", "Choisis ton personnage",
                   "Wähle deine Figur", "Scegli il tuo personaggio", "Elige tu personaje"],
    "options": ["Options", "Opties", "Options", "Optionen", "Opzioni", "Opciones"],
    "music": ["Music", "Muziek", "Musique", "Musik", "Musica", "Música"],
    "sound": ["Sound", "Geluid", "Sons", "Töne", "Suoni", "Sonido"],
    "fullscreen": ["Full screen", "Volledig scherm", "Plein écran", "Vollbild",
                   "Schermo intero", "Pantalla completa"],
    "menu": ["Menu", "Menu", "Menu", "Menü", "Menu", "Menú"],
    "hint": ["Hint", "Hint", "Indice", "Tipp", "Suggerimento", "Pista"],
}

TITLE_TOP = (255, 236, 140)
TITLE_BOTTOM = (255, 150, 60)

# Where the options screen puts its controls (the manifest's slider settings
# must match): music track top at y 185, sound track at y 265, both from x 270;
# the full-screen box (64 px) lands at (253, 330).
OPTION_ROWS = {"music": 195, "sound": 275, "fullscreen": 362}


def ribbon(ctx, cx, cy, w, h, col=(230, 90, 100)):
    """A banner ribbon with folded ends."""
    for sx in (-1, 1):
        x = cx + sx * (w / 2 - 6)
        S.poly(ctx, [(x, cy - h / 2 + 8), (x + sx * 40, cy - h / 2 + 8), (x + sx * 26, cy + 6),
                     (x + sx * 40, cy + h / 2 + 8), (x, cy + h / 2 + 8)])
        S.fill_outline(ctx, lambda c: S.shade(c, darken(col, 0.2), 0, cy - h / 2, 0, cy + h / 2), 2)
    S.rrect(ctx, cx - w / 2, cy - h / 2, w, h, 10)
    S.fill_outline(ctx, lambda c: S.shade(c, col, 0, cy - h / 2, 0, cy + h / 2, 0.35, 0.2), 2.4)
    ctx.set_source_rgba(1, 1, 1, 0.3)
    S.rrect(ctx, cx - w / 2 + 10, cy - h / 2 + 5, w - 20, 5, 2.5)
    ctx.fill()


def plaque(ctx, cx, cy, w, h):
    S.rrect(ctx, cx - w / 2 + 3, cy - h / 2 + 5, w, h, h / 2)
    ctx.set_source_rgba(0, 0, 0, 0.2)
    ctx.fill()
    S.rrect(ctx, cx - w / 2, cy - h / 2, w, h, h / 2)
    S.fill_outline(ctx, lambda c: S.shade(c, (250, 226, 170), 0, cy - h / 2, 0, cy + h / 2, 0.4, 0.1),
                   2.4, darken(WOOD, 0.2))


def blank(w, h, draw=None):
    surf, ctx = S.canvas(w, h)
    if draw:
        draw(ctx)
    return surf


def logo_word(img, cx, cy, size, max_w=None):
    S.gradient_text(img, (cx, cy), "Glimmer", size, TITLE_TOP, TITLE_BOTTOM, INK,
                    max(3, size // 14), max_w)


def menu_picture(i):
    surf = blank(800, 600)
    img = S.to_image(surf)
    logo_word(img, 400, 44, 64)
    tag = WORDS["tagline"][i]
    # The plaque is as wide as the words drawn on it, with room at the round ends.
    width = S.fit_font(tag, 28, 560).getlength(tag) + 44
    layer = S.to_image(blank(800, 600, lambda c: plaque(c, 400, 568, width, 42)))
    img.alpha_composite(layer)
    S.text(img, (400, 566), tag, 28, (110, 70, 40), max_w=560, shadow=False)
    return img


def banner_picture(w, h, cx, cy, text, size, col=(230, 90, 100), bw=None):
    f = S.fit_font(text, size, (bw or 400) - 30)
    tw = f.getlength(text)
    bw = bw or max(220, tw + 60)
    img = S.to_image(blank(w, h, lambda c: ribbon(c, cx, cy, bw, h * 0.7 if h < 90 else 56, col)))
    S.text(img, (cx, cy + 1), text, f.size, (255, 248, 230), stroke=darken(col, 0.5), stroke_w=2)
    return img


def options_picture(i):
    img = banner_picture(800, 600, 400, 70, WORDS["options"][i], 50, (110, 160, 230), 320)
    for key, y in OPTION_ROWS.items():
        S.text(img, (240, y), WORDS[key][i], 34, (110, 70, 40), anchor="rm", max_w=225,
               shadow=False)
    return img


def credits_picture():
    img = S.to_image(S.canvas(800, 600)[0])
    bg = SC.full(lambda c: (SC.landscape(c, "fall", seed=55), SC.parchment(c, 80, 40, 640, 520, 26)))
    img = bg
    logo_word(img, 400, 100, 72)
    lines = [
        ("Made with love by the Glimmer team", 28),
        ("", 10),
        ("Every picture is drawn by code in this game's own art tools.", 20),
        ("Every sound and tune is made with our own tools as well.", 20),
        ("", 10),
        ("Game font: Dosis, by Edgar Tolentino, Pablo Impallari", 20),
        ("and Igino Marini, under the SIL Open Font License 1.1", 20),
        ("", 10),
        ("Thank you for playing!", 30),
    ]
    y = 190
    for s, size in lines:
        if s:
            S.text(img, (400, y), s, size, (115, 109, 85), shadow=False)
        y += size + 14
    return img


def build(save):
    for i, lang in enumerate(LANGS):
        d = "localize/%s/" % lang
        save(menu_picture(i), d + "menu.png")
        save(banner_picture(800, 80, 470, 38, WORDS["maptitle"][i], 40, (110, 180, 90)),
             d + "maptitle.png")
        save(banner_picture(800, 80, 400, 40, WORDS["charselect"][i], 40, (240, 140, 60)),
             d + "CharacterSelect.png")
        save(options_picture(i), d + "Options.png")
        save(banner_picture(380, 64, 190, 32, WORDS["menu"][i], 38, (230, 90, 100), 260),
             d + "smallmenu.png")
        save(banner_picture(380, 64, 190, 32, WORDS["options"][i], 38, (110, 160, 230), 260),
             d + "smalloptions.png")
        save(banner_picture(380, 64, 190, 32, WORDS["hint"][i], 38, (240, 180, 60), 260),
             d + "smallhint.png")
    save(credits_picture(), "graphics/credits.png", True)
    logo = SC.full(lambda c: SC.logo_card(c, 800, 600, "game"))
    logo_word(logo, 400, 440, 110)
    save(logo, "logo.png", True)
    studio = SC.full(lambda c: SC.logo_card(c, 800, 600, "studio"))
    S.text(studio, (400, 440), "the Glimmer team", 48, (200, 220, 255), shadow=False)
    S.text(studio, (400, 490), "presents", 28, (150, 170, 210), shadow=False)
    save(studio, "ziruvelogo.png", True)
