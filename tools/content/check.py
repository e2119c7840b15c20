#!/usr/bin/python3
"""Checks the resource manifest content/settings.xml and the six language files
content/data/localize/<Language>/menus.txt.

What it checks:
  * settings.xml follows the rules of our manifest reader: plain ASCII, one
    top-level element holding one Resources element with id="Init", one
    <key value="..." /> per entry, quoted values without quotes inside, no "="
    preceded by a space, no "<" inside a comment, no value starting with ",",
    no duplicate key, at most 400 entries; every key the game reads is there in
    its form (14-field localised buttons, 5-field plain buttons, sliders, check
    boxes, positions, paths), and every label key a button names exists in the
    language files.
  * each menus.txt: UTF-8 byte-order mark, a dummy first line, at most 250
    lines, "key=text" lines with nothing trimmed, no duplicate key, every key
    the game asks for, the same keys in the same order in all six languages,
    no "|" in the texts drawn as one-line captions.
  * layout: buttons of one screen stay on the screen and do not overlap.
  * fit, when the game font and Pillow are at hand: every text is laid out the
    way the game draws it (line breaks at "|", the word wrapping of the text
    drawer, the 66-character help wrapper) and measured in the game font at
    its size, against the room its screen leaves. The font is
    content/data/fonts/bluebold.ttf, or the file named by GLIMMER_FONT.
Pictures and the font are taken from --art (default: the repository's own
content folder); without pictures, names and sizes are not checked, the
usual sizes of the localised button pieces are assumed and plain buttons and
check boxes are left out of the layout check.

Usage: tools/content/check.py [--root DIR] [--art CONTENT_DIR] [--no-fit]
Exit status 0 when everything passes, 1 otherwise.
"""
import argparse
import os
import re
import struct
import sys

LANGUAGES = ["English", "Dutch", "French", "German", "Italian", "Spanish"]
MAX_MANIFEST_ENTRIES = 400
MAX_LANGUAGE_LINES = 250
SCREEN_W, SCREEN_H = 800, 600

# ----------------------------------------------------------------------------
# What the game reads from the manifest, by form.

LOC14 = "loc14"        # localised three-piece button
PLAIN5 = "plain5"      # plain image button
SLIDER4 = "slider4"    # x, y, bar picture, knob picture
CHECK4 = "check4"      # x, y, windowed picture, full-screen picture
POS2 = "pos2"          # x, y
ITEM3 = "item3"        # name (unused), x, y
CREATURE2 = "creature2"  # picture path, animation delay
PATH = "path"          # a file name or path (first field or whole value)
NUMBER = "number"      # integer
SWITCH = "switch"      # 0 or 1

MANIFEST_KEYS = {
    # start-up and loading
    "mainmenumusic": PATH, "loadingscreen": PATH, "loadingbar": PATH,
    "loadingmessagescreen": PATH, "title_loadingbar": POS2, "title_loadingsmall": POS2,
    "title_clicktocontinue": POS2, "ShowZiruveLogo": SWITCH, "playerdelay": NUMBER,
    "playerfastdelay": NUMBER, "glimmerpath": PATH, "firepath": PATH, "shimmer1path": PATH,
    "bee": CREATURE2, "slime": CREATURE2, "flower": CREATURE2, "beaver": CREATURE2,
    "bear": CREATURE2, "penguin": CREATURE2, "bird": PATH, "butterfly": PATH, "gopher": PATH,
    # play screen
    "mappath": PATH, "tilepathSpring": PATH, "tilepathSummer": PATH, "tilepathFall": PATH,
    "tilepathWinter": PATH, "backgroundSpringpath": PATH, "backgroundSummerpath": PATH,
    "backgroundFallpath": PATH, "backgroundWinterpath": PATH,
    "yellowpotionsettings": ITEM3, "redpotionsettings": ITEM3, "bluepotionsettings": ITEM3,
    "yellowkeysettings": ITEM3, "orangekeysettings": ITEM3, "redkeysettings": ITEM3,
    "purplekeysettings": ITEM3, "HollowLantern": SWITCH,
    "directiondistancecursorfromcenter": NUMBER,
    "menuplaybuttonsettings": PLAIN5, "hintplaybuttonsettings": PLAIN5,
    # in-game menu and hint overlay
    "showmap": LOC14, "restartlevel": LOC14, "exitlevel": LOC14, "popupoptions": LOC14,
    "returntogame": LOC14, "undolastmove": LOC14, "popupback": LOC14, "showsolution": LOC14,
    "popupmusicslidersettings": SLIDER4, "popupsoundslidersettings": SLIDER4,
    "popupmovementspeedslidersettings": SLIDER4, "popupfullscreencheckboxsettings": CHECK4,
    # minimap
    "map_ok_button": LOC14, "map_zoomin_button": LOC14, "map_zoomout_button": LOC14,
    # title
    "main_start_button_nobuy": LOC14, "main_options_button_nobuy": LOC14,
    "main_highscore_button_nobuy": LOC14, "main_help_button_nobuy": LOC14,
    "main_quit_button_nobuy": LOC14, "main_changeplayer_button": LOC14,
    "titlecharactersprite": POS2, "titlecharacterwelcome": POS2,
    # level select, character select, options, best scores
    "selectlevelpath": PATH, "levelselect_ok_button": LOC14,
    "selectcharacterpath": PATH, "optionspath": PATH,
    "musicslidersettings": SLIDER4, "soundslidersettings": SLIDER4,
    "fullscreencheckboxsettings": CHECK4,
    "charselect_ok_button": LOC14, "option_credits_button": LOC14, "option_ok_button": LOC14,
    "highscore_ok_button": LOC14,
    # story, help, credits
    "journal_next_button": PLAIN5, "journal_back_button": PLAIN5,
    "journal_continue_button": LOC14, "credits_ok_button": LOC14, "tutorial_ok_button": LOC14,
    "tutorial_next_button": PLAIN5, "tutorial_back_button": PLAIN5,
    "creditspath": PATH, "tutorial1path": PATH, "tutorial2path": PATH,
    # dialogs and player manager
    "dialogOK_ok_button": LOC14, "dialogYESNO_yes_button": LOC14,
    "dialogYESNO_no_button": LOC14, "dialogTextInput_ok_button": LOC14,
    "dialogTextInput_cancel_button": LOC14, "player_cancel_button": LOC14,
    "player_create_button": LOC14, "player_delete_button": LOC14, "player_ok_button": LOC14,
}
for _i in range(6):
    MANIFEST_KEYS["character%dwavepath" % _i] = PATH
    MANIFEST_KEYS["character%dsheetpath" % _i] = PATH
for _i in range(1, 15):
    MANIFEST_KEYS["tutorialmsg%d" % _i] = POS2

# The button name (field 0) the screens ask for, where it differs from the key.
BUTTON_NAME = {
    "main_start_button_nobuy": "main_start_button",
    "main_options_button_nobuy": "main_options_button",
    "main_highscore_button_nobuy": "main_highscore_button",
    "main_help_button_nobuy": "main_help_button",
    "main_quit_button_nobuy": "main_quit_button",
}

# Buttons drawn together on one screen (or one page of an overlay). Their
# rectangles must stay on the screen and must not overlap.
SCREENS = {
    "title": ["main_start_button_nobuy", "main_options_button_nobuy",
              "main_highscore_button_nobuy", "main_help_button_nobuy",
              "main_quit_button_nobuy", "main_changeplayer_button"],
    "in-game menu": ["showmap", "restartlevel", "exitlevel", "popupoptions", "returntogame",
                     "undolastmove"],
    "in-game options": ["popupback", "popupfullscreencheckboxsettings"],
    "minimap": ["map_ok_button", "map_zoomin_button", "map_zoomout_button"],
    "options": ["option_credits_button", "option_ok_button"],
    "play": ["menuplaybuttonsettings", "hintplaybuttonsettings"],
    "journal": ["journal_next_button", "journal_back_button", "journal_continue_button"],
    "help 1": ["tutorial_ok_button", "tutorial_next_button"],
    "help 2": ["tutorial_back_button"],
    "name prompt": ["dialogTextInput_ok_button", "dialogTextInput_cancel_button"],
    "question": ["dialogYESNO_yes_button", "dialogYESNO_no_button"],
    "player manager": ["player_cancel_button", "player_create_button",
                       "player_delete_button", "player_ok_button"],
    "level select": ["levelselect_ok_button"],
    "character select": ["charselect_ok_button"],
    "best scores": ["highscore_ok_button"],
    "credits and ending": ["credits_ok_button"],
    "message": ["dialogOK_ok_button"],
}

# ----------------------------------------------------------------------------
# What the game asks the language files for.

def required_text_keys():
    keys = ["mainmenu", "chooseplayer", "pleaseenteryourname", "profiletaken",
            "cannotcreatemoreplayers", "listmustcontain", "areyousure", "levelselectmsg",
            "newbiemessage", "bestscoreachieved", "lostaglimmer", "congratulations",
            "letstryanotherlevel", "missedaglimmer", "collisionoccured", "hint", "ending",
            "showmedone", "showmeplaying"]
    keys += ["hintmessage%d" % i for i in range(1, 12)]
    keys += ["hint%d" % i for i in range(1, 58)]
    keys += ["storypage%d" % i for i in range(1, 58)]
    keys += ["intromsg%d" % i for i in range(1, 5)]
    keys += ["tutorialmsg%d" % i for i in range(1, 15)]
    return keys

# Texts drawn as one-line captions or labels: a "|" would be drawn or ignored.
ONE_LINE_KEYS = {"mainmenu", "chooseplayer", "pleaseenteryourname", "areyousure", "hint", "showmeplaying"}

# ----------------------------------------------------------------------------

class Report:
    def __init__(self):
        self.errors = []
        self.notes = []

    def error(self, where, message):
        self.errors.append("%s: %s" % (where, message))

    def note(self, message):
        self.notes.append(message)


def is_int(text):
    return re.fullmatch(r"-?[0-9]+", text) is not None


def png_size(path):
    try:
        with open(path, "rb") as f:
            head = f.read(24)
    except OSError:
        return None
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])

# ----------------------------------------------------------------------------
# The manifest

ENTRY_RE = re.compile(r'<([A-Za-z_][A-Za-z0-9_]*) value="([^"]*)" />')


def read_manifest(path, report):
    """Returns (ordered list of (key, value), dict lower-key -> value)."""
    where = os.path.relpath(path)
    try:
        with open(path, "rb") as f:
            raw = f.read()
    except OSError as e:
        report.error(where, "cannot be read (%s)" % e)
        return [], {}
    for i, b in enumerate(raw):
        if b >= 128:
            line = raw[:i].count(b"\n") + 1
            report.error("%s:%d" % (where, line), "byte 0x%02X is not plain ASCII" % b)
            break
    text = raw.decode("ascii", "replace")

    # Comments: the reader skips "<!" up to the next "<".
    for m in re.finditer(r"<!--(.*?)-->", text, re.S):
        if "<" in m.group(1):
            line = text[:m.start()].count("\n") + 1
            report.error("%s:%d" % (where, line), "a comment holds '<'")
    body = re.sub(r"<!--.*?-->", "", text, flags=re.S)
    body = re.sub(r"<\?.*?\?>", "", body, flags=re.S)

    tags = re.findall(r"<\s*(/?)\s*([A-Za-z_][A-Za-z0-9_]*)", body)
    top = [t for t in re.finditer(r"<([A-Za-z_][A-Za-z0-9_]*)[^>]*>", body)]
    if not top:
        report.error(where, "no element at all")
        return [], {}
    root = top[0].group(1)
    if not body.rstrip().endswith("</%s>" % root):
        report.error(where, "the top-level element <%s> is not the only one, or is not closed "
                            "at the end" % root)
    resources = [m for m in re.finditer(r"<(resources)\b([^>]*)>", body, re.I)]
    if len(resources) != 1:
        report.error(where, "needs exactly one Resources element, found %d" % len(resources))
        return [], {}
    if not re.search(r'\bid="Init"', resources[0].group(2)):
        report.error(where, 'the Resources element has no id="Init"')
    end = re.search(r"</resources\s*>", body, re.I)
    if not end:
        report.error(where, "the Resources element is not closed")
        return [], {}
    del tags

    # Entries: the lines between the Resources start and end tags, outside comments.
    entries = []
    inside, in_comment = False, False
    for line_no, line in enumerate(text.split("\n"), start=1):
        stripped = line.strip()
        if in_comment:
            in_comment = "-->" not in stripped
            continue
        if stripped.startswith("<!--"):
            in_comment = "-->" not in stripped
            continue
        if re.match(r"<resources\b", stripped, re.I):
            inside = True
            continue
        if re.match(r"</resources\s*>", stripped, re.I):
            inside = False
            continue
        if not inside or not stripped:
            continue
        loc = "%s:%d" % (where, line_no)
        m = ENTRY_RE.fullmatch(stripped)
        if not m:
            if re.search(r"value\s+=", stripped):
                report.error(loc, "space before '=' (it would become part of the attribute name)")
            elif re.search(r"value=[^\"]", stripped):
                report.error(loc, "unquoted value")
            else:
                report.error(loc, "not of the form <key value=\"...\" />: %s" % stripped)
            continue
        key, value = m.group(1), m.group(2)
        if value.startswith(","):
            report.error(loc, "%s: a value must not start with ','" % key)
        if value != value.strip():
            report.error(loc, "%s: spaces around the value" % key)
        entries.append((key, value, loc))

    if len(entries) > MAX_MANIFEST_ENTRIES:
        report.error(where, "%d entries, the reader keeps %d" % (len(entries), MAX_MANIFEST_ENTRIES))
    table = {}
    for key, value, loc in entries:
        if key.lower() in table:
            report.error(loc, "%s is given twice (the later one wins)" % key)
        table[key.lower()] = value
    return entries, table


def fields(value):
    return value.split(",")


def button_rect(key, value, pieces):
    """Screen rectangle (x0, y0, x1, y1) of a button entry, or None."""
    form = MANIFEST_KEYS[key]
    f = fields(value)
    if form == LOC14:
        left_w, height = pieces.get(f[5], (28, 64))[0], pieces.get(f[2], (28, 64))[1]
        right_w = pieces.get(f[7], (28, 64))[0]
        width = left_w + int(f[10]) + right_w
        x = (SCREEN_W - width) // 2 if f[11] == "1" else int(f[8])
        return (x, int(f[9]), x + width, int(f[9]) + height)
    # A plain button or check box is as large as its picture: without the
    # picture there is no size to check it by.
    if form == PLAIN5:
        if "menus/" + f[1] not in pieces:
            return None
        w, h = pieces["menus/" + f[1]]
        return (int(f[3]), int(f[4]), int(f[3]) + w, int(f[4]) + h)
    if form == CHECK4:
        if "menus/" + f[2] not in pieces:
            return None
        w, h = pieces["menus/" + f[2]]
        return (int(f[0]), int(f[1]), int(f[0]) + w, int(f[1]) + h)
    return None


def check_manifest(root, art, report, text_keys_by_language):
    path = os.path.join(root, "content", "settings.xml")
    where = os.path.relpath(path)
    entries, table = read_manifest(path, report)
    if not entries:
        return table, {}
    locs = {k.lower(): loc for k, _, loc in entries}

    graphics = os.path.join(art, "data", "graphics")
    menus = os.path.join(art, "data", "menus")
    have_art = os.path.isdir(graphics)
    if not have_art:
        report.note("no content/data/graphics here: picture names and sizes not checked")
    pieces = {}

    def picture(loc, folder, name, what):
        """Checks that a picture exists (when the art is here); remembers its size."""
        if not have_art:
            return
        full = os.path.join(folder, name)
        size = png_size(full)
        if size is None:
            report.error(loc, "%s %s is missing or not a PNG" % (what, os.path.relpath(full)))
        else:
            pieces[name if folder == graphics else "menus/" + name[:-4]] = size

    for key, form in MANIFEST_KEYS.items():
        if key.lower() not in table:
            report.error(where, "key %s is missing" % key)
            continue
        value, loc = table[key.lower()], locs[key.lower()]
        f = fields(value)
        if form == LOC14:
            if len(f) != 14:
                report.error(loc, "%s: a localised button needs 14 fields, has %d" % (key, len(f)))
                continue
            if f[0] != BUTTON_NAME.get(key, key):
                report.error(loc, "%s: field 0 is %r, the screen asks for %r"
                             % (key, f[0], BUTTON_NAME.get(key, key)))
            for i in range(2, 8):
                if not f[i].endswith(".png"):
                    report.error(loc, "%s: field %d (%s) must be a picture file with its extension"
                                 % (key, i, f[i]))
                else:
                    picture(loc, graphics, f[i], "button piece")
            bad = [i for i in range(8, 14) if not is_int(f[i])]
            if bad:
                report.error(loc, "%s: fields %s must be integers" % (key, bad))
                continue
            if f[11] not in ("0", "1"):
                report.error(loc, "%s: field 11 (centre) must be 0 or 1" % key)
            for i in (12, 13):
                if not -1 <= int(f[i]) <= 8:
                    report.error(loc, "%s: field %d is not a palette colour (-1 to 8)" % (key, i))
            if int(f[10]) <= 0:
                report.error(loc, "%s: middle width must be positive" % key)
            for language, keys in text_keys_by_language.items():
                if keys is not None and f[1] not in keys:
                    report.error(loc, "%s: label key %s is not in %s/menus.txt"
                                 % (key, f[1], language))
        elif form == PLAIN5:
            if len(f) != 5:
                report.error(loc, "%s: a plain button needs 5 fields, has %d" % (key, len(f)))
                continue
            if f[0] != key:
                report.error(loc, "%s: field 0 must be the key itself" % key)
            for i in (1, 2):
                if "." in f[i]:
                    report.error(loc, "%s: field %d names a picture without extension" % (key, i))
                else:
                    picture(loc, menus, f[i] + ".png", "button picture")
            if not (is_int(f[3]) and is_int(f[4])):
                report.error(loc, "%s: fields 3 and 4 must be integers" % key)
        elif form in (SLIDER4, CHECK4):
            if len(f) != 4:
                report.error(loc, "%s: needs 4 fields, has %d" % (key, len(f)))
                continue
            if not (is_int(f[0]) and is_int(f[1])):
                report.error(loc, "%s: fields 0 and 1 must be integers" % key)
            for i in (2, 3):
                if "." in f[i]:
                    report.error(loc, "%s: field %d names a picture without extension" % (key, i))
                else:
                    picture(loc, graphics if form == SLIDER4 else menus, f[i] + ".png", "picture")
        elif form == POS2:
            if len(f) != 2 or not all(is_int(v) for v in f):
                report.error(loc, "%s: needs two integers x,y" % key)
            elif not (0 <= int(f[0]) < SCREEN_W and 0 <= int(f[1]) < SCREEN_H):
                report.error(loc, "%s: position is off the screen" % key)
        elif form == ITEM3:
            if len(f) != 3 or not (is_int(f[1]) and is_int(f[2])):
                report.error(loc, "%s: needs name,x,y" % key)
        elif form == CREATURE2:
            if len(f) != 2 or not is_int(f[1]) or int(f[1]) < 0:
                report.error(loc, "%s: needs picture path and a delay of 0 or more" % key)
            else:
                picture(loc, art, f[0], "creature strip")
        elif form in (NUMBER, SWITCH):
            if not is_int(value):
                report.error(loc, "%s: must be an integer" % key)
            elif form == SWITCH and value not in ("0", "1"):
                report.error(loc, "%s: must be 0 or 1" % key)
        elif form == PATH:
            if not f[0]:
                report.error(loc, "%s: empty path" % key)

    # Specific rules the game depends on.
    if table.get("hollowlantern") not in (None, "0"):
        report.error(locs.get("hollowlantern", where), "HollowLantern must ship as 0 "
                     "(1 hides the player and the display)")
    d = table.get("directiondistancecursorfromcenter")
    if d is not None and is_int(d) and int(d) <= 24:
        report.error(locs["directiondistancecursorfromcenter"],
                     "must be over 24, or mouse steering never starts")
    if table.get("mappath") is not None and not table["mappath"].endswith("/"):
        report.error(locs["mappath"], "mappath must end with '/'")

    # Layout: on the screen and no overlap within one screen.
    rects = {}
    for key in MANIFEST_KEYS:
        if key.lower() in table:
            try:
                r = button_rect(key, table[key.lower()], pieces)
            except (ValueError, IndexError):
                r = None
            if r:
                rects[key] = r
    for screen, keys in SCREENS.items():
        for key in keys:
            r = rects.get(key)
            if r and (r[0] < 0 or r[1] < 0 or r[2] > SCREEN_W or r[3] > SCREEN_H):
                report.error(locs.get(key.lower(), where),
                             "%s on the %s screen runs off the screen: %s" % (key, screen, r))
        for i, a in enumerate(keys):
            for b in keys[i + 1:]:
                ra, rb = rects.get(a), rects.get(b)
                if ra and rb and ra[0] < rb[2] and rb[0] < ra[2] and ra[1] < rb[3] and rb[1] < ra[3]:
                    report.error(where, "%s and %s overlap on the %s screen" % (a, b, screen))
    return table, rects


# ----------------------------------------------------------------------------
# The language files

def read_language(path, report):
    """Returns an ordered list of (key, text) or None when unreadable."""
    where = os.path.relpath(path)
    try:
        with open(path, "rb") as f:
            raw = f.read()
    except OSError as e:
        report.error(where, "cannot be read (%s)" % e)
        return None
    if not raw.startswith(b"\xef\xbb\xbf"):
        report.error(where, "does not start with the UTF-8 byte-order mark EF BB BF")
        return None
    try:
        text = raw[3:].decode("utf-8")
    except UnicodeDecodeError as e:
        report.error(where, "is not valid UTF-8 (%s)" % e)
        return None
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if any(l.endswith("\r") for l in lines) and not all(l.endswith("\r") for l in lines):
        report.error(where, "mixes CR LF and LF line ends")
    lines = [l[:-1] if l.endswith("\r") else l for l in lines]
    if len(lines) > MAX_LANGUAGE_LINES:
        report.error(where, "%d lines, the game reads %d" % (len(lines), MAX_LANGUAGE_LINES))
    if not lines or "=" not in lines[0] or lines[0].split("=", 1)[0] != "_bom":
        report.error(where + ":1", "the first line must be the dummy line _bom= "
                     "(its key carries the byte-order mark and is never found)")
    entries = []
    seen = {}
    for n, line in enumerate(lines[1:], start=2):
        loc = "%s:%d" % (where, n)
        if "=" not in line:
            report.error(loc, "no '=' (blank or stray line)")
            continue
        key, value = line.split("=", 1)
        if key != key.strip() or not key:
            report.error(loc, "key %r has spaces around it or is empty" % key)
        if value != value.lstrip() or value != value.rstrip():
            report.error(loc, "%s: text starts or ends with a space (nothing is trimmed)" % key)
        if "\t" in line:
            report.error(loc, "%s: holds a tab" % key)
        if key in seen:
            report.error(loc, "%s is given twice (first on line %d)" % (key, seen[key]))
        seen[key] = n
        if not value:
            report.error(loc, "%s: empty text" % key)
        entries.append((key, value))
    return entries


def check_languages(root, report, label_keys):
    data = {}
    for language in LANGUAGES:
        path = os.path.join(root, "content", "data", "localize", language, "menus.txt")
        data[language] = read_language(path, report)
    needed = required_text_keys() + sorted(label_keys)
    one_line = ONE_LINE_KEYS | set(label_keys)
    reference = data.get("English")
    for language, entries in data.items():
        if entries is None:
            continue
        where = "content/data/localize/%s/menus.txt" % language
        keys = [k for k, _ in entries]
        missing = [k for k in needed if k not in keys]
        if missing:
            report.error(where, "missing keys: %s" % ", ".join(missing))
        for key, value in entries:
            if key in one_line and "|" in value:
                report.error(where, "%s is drawn on one line; '|' is not allowed" % key)
        if reference is not None and language != "English":
            ref_keys = [k for k, _ in reference]
            if keys != ref_keys:
                extra = sorted(set(keys) - set(ref_keys))
                lacking = sorted(set(ref_keys) - set(keys))
                if extra or lacking:
                    report.error(where, "keys differ from English: extra %s, lacking %s"
                                 % (extra, lacking))
                else:
                    report.error(where, "keys are not in the same order as in English")
            for (key, value), (_, ref) in zip(entries, reference):
                if value.count("|") and not ref.count("|") and key.startswith("tutorialmsg"):
                    report.error(where, "%s: help texts are wrapped by the game, "
                                 "leave out '|'" % key)
    return data

# ----------------------------------------------------------------------------
# Laying texts out the way the game draws them, and measuring them.

def draw_text_lines(text, wrap_width, wrap):
    """The lines the game's text drawer makes of a text (positions 1-based)."""
    break_at = wrap_width if (wrap and len(text) > wrap_width) else 0
    if not text.endswith("|"):
        text += "|"
    lines, line = [], ""
    n = len(text)
    for i in range(1, n + 1):
        ch = text[i - 1]
        if ch != "|" and i != break_at:
            line += ch
        elif ch != "|" and i == break_at and ch != " ":
            line += ch
            break_at += 1
        else:
            if ch == "|":
                break_at = 0 if (n - i) < wrap_width else i + wrap_width
            else:
                line += ch
                break_at = i + wrap_width
            lines.append(line)
            line = ""
    return lines


def wrap_text_66(text):
    result, last_space = "", 0
    while len(text) > 66:
        for i in range(1, 67):
            if text[i - 1] == " ":
                last_space = i
        if last_space == 0:
            return None  # the game would loop for ever
        result += text[:last_space] + "|"
        text = text[last_space:]
    return result + text


class Measure:
    def __init__(self, font_path):
        from PIL import ImageFont  # noqa: imported here so that --no-fit needs no Pillow
        self.font_path = font_path
        self.fonts = {}
        self.ImageFont = ImageFont

    def font(self, size):
        if size not in self.fonts:
            self.fonts[size] = self.ImageFont.truetype(self.font_path, size)
        return self.fonts[size]

    def width(self, text, size):
        return self.font(size).getlength(text)

    def height(self, size):
        ascent, descent = self.font(size).getmetrics()
        return ascent + descent


def find_font(art):
    candidates = [os.environ.get("GLIMMER_FONT", ""),
                  os.path.join(art, "data", "fonts", "bluebold.ttf")]
    for c in candidates:
        if c and os.path.isfile(c):
            return c
    return None


def check_fit(art, report, data, table, rects, measure):
    """Measures every text against the room its screen leaves."""
    def f(key):
        return fields(table.get(key.lower(), ""))

    def rect(key):
        return rects.get(key)

    # The small dialog face is centred; its size comes from the picture when present.
    face = png_size(os.path.join(art, "data", "graphics", "dialog_small.png")) \
        or (520, 300)
    fx0, fy0 = (SCREEN_W - face[0]) // 2, (SCREEN_H - face[1]) // 2
    fx1, fy1 = fx0 + face[0], fy0 + face[1]
    pic = (160, 235, 360, 385)  # tutorial picture, 200 x 150 centred at (260, 310)
    ok = rect("dialogOK_ok_button")
    margin = 6

    for language, entries in data.items():
        if entries is None:
            continue
        where = "content/data/localize/%s/menus.txt" % language
        texts = dict(entries)

        def too_wide(key, line, width, room):
            report.error(where, "%s: line %r is %d px wide, room for %d" % (key, line, width, room))

        # Hint pop-ups: size 22, centred on x 460 from y 270, lines only at "|".
        for key in ["newbiemessage", "levelselectmsg"] + ["hintmessage%d" % i for i in range(1, 12)]:
            if key not in texts:
                continue
            lines = texts[key].split("|")
            step = measure.height(22) - 1
            for n, line in enumerate(lines):
                w = measure.width(line, 22)
                top = 270 + n * step
                bottom = top + measure.height(22)
                x0, x1 = 460 - w / 2, 460 + w / 2
                if x0 < pic[2] + margin:
                    too_wide(key, line, w, 2 * (460 - pic[2] - margin))
                elif x1 > fx1 - 12:
                    too_wide(key, line, w, 2 * (fx1 - 12 - 460))
                elif ok and bottom > ok[1] and x1 > ok[0] - margin:
                    report.error(where, "%s: line %d (%r) runs into the OK button" % (key, n + 1, line))
                if bottom > fy1 - 8:
                    report.error(where, "%s: %d lines run off the bottom of the dialog" % (key, len(lines)))
                    break

        # Messages: size 30, centred on x 400 from y 250, lines at "|".
        messages = {
            "profiletaken": "", "cannotcreatemoreplayers": "", "listmustcontain": "",
            "bestscoreachieved": "|", "lostaglimmer": "|", "missedaglimmer": "",
            "collisionoccured": "", "showmedone": "|",
        }
        combined = dict((k, p + texts[k]) for k, p in messages.items() if k in texts)
        if "congratulations" in texts and "letstryanotherlevel" in texts:
            combined["congratulations|letstryanotherlevel"] = (
                texts["congratulations"] + "|" + texts["letstryanotherlevel"])
        for key, text in combined.items():
            lines = text.split("|")
            step = measure.height(30) - 1
            for n, line in enumerate(lines):
                w = measure.width(line, 30)
                bottom = 250 + n * step + measure.height(30)
                if w > face[0] - 40:
                    too_wide(key, line, w, face[0] - 40)
                elif ok and bottom > ok[1] and 400 + w / 2 > ok[0] - margin:
                    report.error(where, "%s: line %d (%r) runs into the OK button" % (key, n + 1, line))
                if bottom > fy1 - 8:
                    report.error(where, "%s: too many lines for the dialog" % key)
                    break

        # One-line captions.
        caption_room = {"pleaseenteryourname": (30, face[0] - 40),
                        "areyousure": (40, face[0] - 40)}
        for key, (size, room) in caption_room.items():
            if key in texts and measure.width(texts[key], size) > room:
                too_wide(key, texts[key], measure.width(texts[key], size), room)
        if "mainmenu" in texts:
            t = texts["mainmenu"]
            size = 30 if len(t) > 18 else 42 if len(t) > 10 else 70
            if 250 + measure.width(t, size) > SCREEN_W - 10:
                too_wide("mainmenu", t, measure.width(t, size), SCREEN_W - 10 - 250)
        hint_button = rect("hintplaybuttonsettings")
        if "hint" in texts and hint_button:
            room = hint_button[2] - hint_button[0] - 16
            if measure.width(texts["hint"], 30) > room:
                too_wide("hint", texts["hint"], measure.width(texts["hint"], 30), room)

        # Button labels: centred on the middle piece; may reach a little into the ends.
        for key, form in MANIFEST_KEYS.items():
            if form != LOC14 or key.lower() not in table:
                continue
            bf = f(key)
            if len(bf) != 14 or bf[1] not in texts or not is_int(bf[10]):
                continue
            label = texts[bf[1]]
            if key.startswith("main_") and key.endswith("_nobuy"):
                size = 38
            elif key == "main_changeplayer_button":
                size = 22 if len(label) > 18 else 30 if len(label) > 10 else 40
            else:
                size = 40
            room = int(bf[10]) + 2 * 16
            w = measure.width(label, size)
            if w > room:
                report.error(where, "%s (%s): label %r is %d px at size %d, room for %d"
                             % (bf[1], key, label, w, size, room))

        # Hint overlay: size 22, centred on x 400 from y 225, wrap at 40, gap 5,
        # inside the panel and above its buttons (Show Me over Return).
        ret = rect("showsolution") or rect("returntogame")
        for i in range(1, 58):
            key = "hint%d" % i
            if key not in texts:
                continue
            lines = draw_text_lines(texts[key], 40, True)
            step = measure.height(22) + 5
            for line in lines:
                w = measure.width(line.rstrip(), 22)
                if w > 380:
                    too_wide(key, line, w, 380)
            bottom = 225 + (len(lines) - 1) * step + measure.height(22)
            if ret and bottom > ret[1] - 4:
                report.error(where, "%s: %d lines reach the Return button" % (key, len(lines)))

        # Journal pages: size 16, centred on x 210 and 595 from y 95, wrap at 45, gap 5,
        # above the page numbers at y 520; a page is about 340 px wide.
        for i in range(1, 58):
            key = "storypage%d" % i
            if key not in texts:
                continue
            lines = draw_text_lines(texts[key], 45, True)
            for line in lines:
                w = measure.width(line.rstrip(), 16)
                if w > 330:
                    too_wide(key, line, w, 330)
            bottom = 95 + (len(lines) - 1) * (measure.height(16) + 5) + measure.height(16)
            if bottom > 512:
                report.error(where, "%s: %d lines reach the page number" % (key, len(lines)))

        # Intro pages: size 18, left-aligned, wrap at 45, line gap -1, inside the
        # parchment boxes of the two story pictures and clear of the Next button.
        nxt = rect("journal_next_button")
        boxes = {"intromsg1": (60, 45, 410, 250), "intromsg2": (420, 350, 760, 560),
                 "intromsg3": (70, 360, 370, 560), "intromsg4": (420, 360, 760, 570)}
        for key, (x, y, right, bottom_limit) in boxes.items():
            if key not in texts:
                continue
            lines = draw_text_lines(texts[key], 45, True)
            step = measure.height(18) - 1
            for n, line in enumerate(lines):
                w = measure.width(line.rstrip(), 18)
                top = y + n * step
                if x + w > right:
                    too_wide(key, line, w, right - x)
                if nxt and top + measure.height(18) > nxt[1] and x + w > nxt[0] - margin:
                    report.error(where, "%s: line %d runs into the Next button" % (key, n + 1))
            if y + len(lines) * step > bottom_limit:
                report.error(where, "%s: %d lines run out of the box" % (key, len(lines)))

        # Ending: size 18, centred on x 400 from y 250, wrap at 65, above the OK button.
        if "ending" in texts:
            lines = draw_text_lines(texts["ending"], 65, True)
            for line in lines:
                w = measure.width(line.rstrip(), 18)
                if w > 740:
                    too_wide("ending", line, w, 740)
            bottom = 250 + len(lines) * (measure.height(18) - 1)
            cok = rect("credits_ok_button")
            if cok and bottom > cok[1] - 4:
                report.error(where, "ending: %d lines reach the OK button" % len(lines))

        # Help pages: wrapped at 66 characters, size 22, line gap -1, at their manifest
        # positions; each text ends before the next one and before the page's buttons.
        pages = [list(range(1, 4)), list(range(4, 15))]
        limits = [min(r[1] for r in (rect("tutorial_ok_button"), rect("tutorial_next_button")) if r)
                  if rect("tutorial_ok_button") or rect("tutorial_next_button") else 560,
                  560]
        for page, limit in zip(pages, limits):
            for n, i in enumerate(page):
                key = "tutorialmsg%d" % i
                pos = f(key)
                if key not in texts or len(pos) != 2 or not all(is_int(v) for v in pos):
                    continue
                x, y = int(pos[0]), int(pos[1])
                wrapped = wrap_text_66(texts[key])
                if wrapped is None:
                    report.error(where, "%s: 66 characters without a space; the game's "
                                 "help wrapper would never finish" % key)
                    continue
                lines = draw_text_lines(wrapped, 200, False)
                for line in lines:
                    w = measure.width(line, 22)
                    if x + w > 765:
                        too_wide(key, line, w, 765 - x)
                bottom = y + (len(lines) - 1) * (measure.height(22) - 1) + measure.height(22)
                if n + 1 < len(page):
                    nxt_pos = f("tutorialmsg%d" % page[n + 1])
                    end = int(nxt_pos[1]) if len(nxt_pos) == 2 and is_int(nxt_pos[1]) else limit
                else:
                    end = limit
                if bottom > end:
                    report.error(where, "%s: %d lines run into what follows at y %d"
                                 % (key, len(lines), end))

# ----------------------------------------------------------------------------

def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), "..", ".."),
                        help="repository root (default: two folders above this script)")
    parser.add_argument("--art", help="content folder to take the pictures and the font from "
                        "(default: ROOT/content)")
    parser.add_argument("--no-fit", action="store_true", help="skip measuring texts in the font")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    art = os.path.abspath(args.art) if args.art else os.path.join(root, "content")
    report = Report()

    # The label keys come from the manifest; read it once without reporting to learn them.
    _, table = read_manifest(os.path.join(root, "content", "settings.xml"), Report())
    label_keys = set()
    for key, form in MANIFEST_KEYS.items():
        if form == LOC14 and key.lower() in table and len(fields(table[key.lower()])) > 1:
            label_keys.add(fields(table[key.lower()])[1])

    data = check_languages(root, report, label_keys)
    keys_by_language = dict((lang, None if entries is None else set(k for k, _ in entries))
                            for lang, entries in data.items())
    table, rects = check_manifest(root, art, report, keys_by_language)

    if args.no_fit:
        report.note("text fit not checked (--no-fit)")
    else:
        font = find_font(art)
        try:
            measure = Measure(font) if font else None
        except ImportError:
            measure = None
            report.note("Pillow is not installed: text fit not checked")
        if font is None:
            report.note("no game font (content/data/fonts/bluebold.ttf or GLIMMER_FONT): "
                        "text fit not checked")
        if measure:
            check_fit(art, report, data, table, rects, measure)

    for n in report.notes:
        print("note: " + n)
    for e in report.errors:
        print("error: " + e)
    if report.errors:
        print("%d problem(s) found" % len(report.errors))
        return 1
    print("content check passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
