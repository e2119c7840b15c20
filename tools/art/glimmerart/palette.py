"""The one palette of the game's art.

Every colour a picture uses comes from here, so the whole set shares one
lighting and one colour family.  Colours are (r, g, b) tuples, 0-255.
Light always comes from the top left.
"""

# Outline and ink
INK = (58, 40, 38)          # soft dark brown outline used on every sprite
INK_SOFT = (92, 66, 58)
STORY_INK = (115, 109, 85)  # the game draws story texts in this colour
SHADOW = (40, 28, 30)

# Warm neutrals
CREAM = (255, 246, 222)
PARCHMENT = (246, 232, 196)
PARCHMENT_DARK = (222, 198, 150)
WOOD = (160, 104, 62)
WOOD_LIGHT = (204, 146, 92)
WOOD_DARK = (104, 64, 40)
STONE = (150, 148, 156)
STONE_LIGHT = (196, 194, 204)
STONE_DARK = (98, 96, 110)
GOLD = (255, 206, 74)
GOLD_DARK = (206, 140, 30)

# The four item colours (keys, doors); potions use yellow, red and blue.
ITEM = {
    "yellow": (255, 214, 58),
    "orange": (255, 146, 40),
    "red": (232, 62, 66),
    "purple": (160, 84, 214),
    "blue": (64, 146, 250),
}
# Every item colour also has its own symbol, so colour is never the only cue.
ITEM_SYMBOL = {
    "yellow": "circle",
    "orange": "triangle",
    "red": "square",
    "purple": "star",
    "blue": "drop",
}

# The ten glimmer kinds: colour and gem shape.
GLIMMERS = [
    ((255, 214, 64), "star"),
    ((255, 110, 170), "heart"),
    ((70, 170, 255), "diamond"),
    ((90, 214, 110), "leaf"),
    ((176, 110, 255), "orb"),
    ((255, 150, 50), "sun"),
    ((60, 220, 220), "drop"),
    ((240, 60, 80), "ruby"),
    ((236, 232, 255), "pearl"),
    ((255, 130, 230), "flower"),
]

TRANSPORTER_A = (70, 220, 210)
TRANSPORTER_B = (240, 110, 220)

# Interface
UI_PANEL = (255, 244, 214)
UI_PANEL_EDGE = (196, 136, 84)
UI_BUTTON = (122, 196, 84)        # normal button face
UI_BUTTON_HI = (255, 196, 70)     # highlighted (mouse over)
UI_BLUE = (92, 150, 230)
UI_PINK = (255, 150, 170)
UI_GREEN = (120, 200, 80)

# One palette per season.
SEASONS = {
    "spring": dict(
        grass=(134, 206, 92), grass_dark=(92, 166, 70), grass_light=(178, 232, 120),
        dirt=(196, 152, 102), dirt_dark=(158, 114, 74),
        leaf=(96, 188, 82), leaf_dark=(52, 132, 62), leaf_light=(160, 226, 110),
        bloom=(255, 170, 200), bloom2=(255, 246, 250), bloom3=(250, 226, 90),
        trunk=(132, 88, 58), water=(84, 170, 236), water_dark=(50, 120, 200),
        water_light=(170, 222, 255),
        sky_top=(150, 206, 250), sky_bottom=(226, 244, 255),
        hill_far=(162, 214, 150), hill_near=(120, 196, 104),
        frame=(176, 124, 80), frame_light=(214, 168, 112), frame_dark=(112, 72, 48),
        accent=(255, 170, 200), snow=None,
    ),
    "summer": dict(
        grass=(104, 196, 64), grass_dark=(66, 150, 48), grass_light=(156, 226, 88),
        dirt=(214, 170, 106), dirt_dark=(170, 124, 72),
        leaf=(56, 160, 56), leaf_dark=(30, 108, 48), leaf_light=(120, 210, 80),
        bloom=(255, 96, 96), bloom2=(255, 230, 80), bloom3=(255, 150, 220),
        trunk=(122, 80, 50), water=(40, 160, 230), water_dark=(24, 104, 190),
        water_light=(140, 220, 255),
        sky_top=(70, 160, 245), sky_bottom=(200, 236, 255),
        hill_far=(120, 196, 110), hill_near=(80, 176, 70),
        frame=(170, 112, 64), frame_light=(212, 160, 96), frame_dark=(104, 64, 40),
        accent=(255, 220, 70), snow=None,
    ),
    "fall": dict(
        grass=(196, 176, 92), grass_dark=(160, 132, 64), grass_light=(226, 206, 124),
        dirt=(186, 130, 84), dirt_dark=(142, 92, 58),
        leaf=(232, 124, 44), leaf_dark=(176, 70, 34), leaf_light=(252, 186, 70),
        bloom=(214, 70, 46), bloom2=(250, 200, 70), bloom3=(160, 80, 50),
        trunk=(108, 70, 48), water=(70, 140, 190), water_dark=(44, 96, 150),
        water_light=(150, 200, 230),
        sky_top=(244, 170, 110), sky_bottom=(252, 226, 178),
        hill_far=(214, 150, 90), hill_near=(190, 110, 60),
        frame=(150, 90, 56), frame_light=(196, 134, 82), frame_dark=(92, 52, 34),
        accent=(240, 120, 40), snow=None,
    ),
    "winter": dict(
        grass=(232, 242, 252), grass_dark=(188, 208, 232), grass_light=(250, 252, 255),
        dirt=(200, 212, 230), dirt_dark=(160, 176, 204),
        leaf=(70, 132, 120), leaf_dark=(40, 90, 92), leaf_light=(120, 178, 160),
        bloom=(220, 60, 70), bloom2=(250, 250, 255), bloom3=(120, 170, 230),
        trunk=(104, 80, 70), water=(170, 216, 244), water_dark=(120, 176, 220),
        water_light=(226, 246, 255),
        sky_top=(120, 160, 220), sky_bottom=(220, 234, 250),
        hill_far=(200, 218, 240), hill_near=(232, 242, 252),
        frame=(140, 110, 96), frame_light=(186, 156, 140), frame_dark=(88, 66, 60),
        accent=(140, 200, 255), snow=(250, 252, 255),
    ),
}
SEASON_ORDER = ["spring", "summer", "fall", "winter"]

# Six playable characters: (name, skin, hair, outfit, outfit trim, hat kind)
CHARACTERS = [
    dict(name="Pip", skin=(255, 214, 180), hair=(214, 90, 40), outfit=(232, 70, 70),
         trim=(255, 220, 120), hat="hood", pants=(90, 80, 140)),
    dict(name="Moss", skin=(236, 186, 140), hair=(96, 60, 40), outfit=(80, 176, 90),
         trim=(240, 220, 120), hat="cap", pants=(120, 90, 60)),
    dict(name="Luna", skin=(255, 222, 196), hair=(120, 90, 200), outfit=(150, 100, 220),
         trim=(255, 230, 120), hat="witch", pants=(70, 60, 120)),
    dict(name="Bramble", skin=(200, 140, 100), hair=(60, 40, 36), outfit=(250, 160, 50),
         trim=(255, 246, 200), hat="ears", pants=(100, 70, 50)),
    dict(name="Kai", skin=(255, 206, 170), hair=(60, 140, 220), outfit=(60, 160, 220),
         trim=(255, 255, 255), hat="goggles", pants=(60, 70, 100)),
    dict(name="Fern", skin=(250, 226, 200), hair=(250, 216, 90), outfit=(240, 120, 180),
         trim=(255, 255, 255), hat="flower", pants=(120, 70, 120)),
]


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def lighten(c, t=0.3):
    return mix(c, (255, 255, 255), t)


def darken(c, t=0.3):
    return mix(c, (0, 0, 0), t)


def rgb(c, a=1.0):
    """Colour as cairo floats with alpha."""
    return (c[0] / 255.0, c[1] / 255.0, c[2] / 255.0, a)
