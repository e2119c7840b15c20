#!/usr/bin/python3
"""Tests for tools/content/check.py: the real content passes, and each fault in a
table of faults, written into a copy of the content, is reported.

Run: /usr/bin/python3 tools/content/test_check.py
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
CHECK = os.path.join(HERE, "check.py")
SETTINGS = "content/settings.xml"
ENGLISH = "content/data/localize/English/menus.txt"
GERMAN = "content/data/localize/German/menus.txt"


def replace(path, old, new):
    def edit(root):
        full = os.path.join(root, path)
        with open(full, "rb") as f:
            data = f.read()
        assert old in data, (path, old)
        with open(full, "wb") as f:
            f.write(data.replace(old, new, 1))
    return edit


# (what is broken, how, a piece of the message that must appear)
FAULTS = [
    ("unquoted value", replace(SETTINGS, b'<playerdelay value="0" />', b"<playerdelay value=0 />"),
     "unquoted value"),
    ("space before =", replace(SETTINGS, b'<playerdelay value="0" />', b'<playerdelay value ="0" />'),
     "space before '='"),
    ("non-ASCII byte", replace(SETTINGS, b"Glimmer Theme", b"Glimmer Th\xc3\xa8me"),
     "not plain ASCII"),
    ("angle bracket in a comment", replace(SETTINGS, b"<!-- Level select -->",
                                           b"<!-- Level <select> -->"), "comment holds '<'"),
    ("missing key", replace(SETTINGS, b'<HollowLantern value="0" />', b""),
     "key HollowLantern is missing"),
    ("duplicate key", replace(SETTINGS, b'<HollowLantern value="0" />',
                              b'<HollowLantern value="0" />\n<hollowlantern value="0" />'),
     "given twice"),
    ("13-field button", replace(SETTINGS, b"b_lo_r.png,668,10,60,0,-1,-1\" />",
                                b"b_lo_r.png,668,10,60,0,-1\" />"),
     "needs 14 fields"),
    ("wrong button name", replace(SETTINGS, b"main_quit_button,btn_quit", b"main_exit_button,btn_quit"),
     "the screen asks for"),
    ("label key without text", replace(SETTINGS, b"main_quit_button,btn_quit", b"main_quit_button,btn_leave"),
     "label key btn_leave is not in"),
    ("plain button with extension", replace(SETTINGS, b"menubutton,menubuttonMO",
                                            b"menubutton.png,menubuttonMO"),
     "without extension"),
    ("overlapping buttons", replace(SETTINGS, b"b_lo_r.png,0,238,200,1", b"b_lo_r.png,0,200,200,1"),
     "overlap on the title screen"),
    ("button off the screen", replace(SETTINGS, b"b_lo_r.png,668,10,60,0,-1,-1\" />",
                                      b"b_lo_r.png,760,10,60,0,-1,-1\" />"),
     "runs off the screen"),
    ("steering distance too short", replace(SETTINGS, b'"96"', b'"20"'), "must be over 24"),
    ("no byte-order mark", replace(ENGLISH, b"\xef\xbb\xbf_bom=", b"_bom="), "byte-order mark"),
    ("no dummy first line", replace(ENGLISH, b"\xef\xbb\xbf_bom=\n", b"\xef\xbb\xbf"),
     "dummy line"),
    ("space around =", replace(ENGLISH, b"\nhint=Hint", b"\nhint = Hint"), "spaces around"),
    ("line break in a caption", replace(ENGLISH, b"areyousure=Delete this player?",
                                        b"areyousure=Delete this|player?"), "'|' is not allowed"),
    ("key missing in one language", replace(GERMAN, b"\nhint=Tipp", b""), "missing keys: hint"),
    ("keys out of order", replace(GERMAN, b"\nbtn_yes=Ja\nbtn_no=Nein", b"\nbtn_no=Nein\nbtn_yes=Ja"),
     "same order"),
    ("duplicate text key", replace(ENGLISH, b"\nhint=Hint", b"\nhint=Hint\nhint=Tip"), "given twice"),
    ("too many lines", replace(ENGLISH, b"\nhint=Hint", b"\nhint=Hint" + b"\nx=y" * 80),
     "lines, the game reads 250"),
]

# Faults that only the measuring of texts finds; they need the game font.
FIT_FAULTS = [
    ("hint pop-up line too wide", replace(ENGLISH, b"newbiemessage=Welcome, explorer!|",
                                          b"newbiemessage=Welcome, dear brave explorer!|"),
     "newbiemessage: line"),
    ("message into the OK button", replace(ENGLISH, b"listmustcontain=At least one player|must stay in the list.",
                                           b"listmustcontain=At|least|one|player must stay in the list."),
     "runs into the OK button"),
    ("label wider than its button", replace(ENGLISH, b"btn_ok=OK", b"btn_ok=Okay then, fine"),
     "room for"),
    ("help text into the next one", replace(ENGLISH, b"tutorialmsg4=Yellow potion: creatures that touch you simply stop.",
                                            b"tutorialmsg4=Yellow potion: creatures that touch you simply stop, "
                                            b"stand still and wait until you have gone by."),
     "run into what follows"),
    ("hint overlay too long", replace(ENGLISH, b"hint5=Get the yellow key first: it opens|every yellow door.",
                                      b"hint5=Get|the|yellow|key|first:|it|opens|every|yellow|door."),
     "reach the Return button"),
]


def font_and_art():
    """A content folder with the game font (the repository's own, or GLIMMER_ART)."""
    for folder in (os.environ.get("GLIMMER_ART", ""), os.path.join(ROOT, "content")):
        if folder and os.path.isfile(os.path.join(folder, "data", "fonts", "bluebold.ttf")):
            return folder
    return None


def run(root, *extra):
    out = subprocess.run([sys.executable, CHECK, "--root", root] + list(extra),
                         capture_output=True, text=True)
    return out.returncode, out.stdout + out.stderr


class CheckTest(unittest.TestCase):
    def copy(self):
        tmp = tempfile.mkdtemp(prefix="glimmer-content-")
        self.addCleanup(shutil.rmtree, tmp)
        os.makedirs(os.path.join(tmp, "content"))
        shutil.copy(os.path.join(ROOT, SETTINGS), os.path.join(tmp, SETTINGS))
        shutil.copytree(os.path.join(ROOT, "content", "data", "localize"),
                        os.path.join(tmp, "content", "data", "localize"),
                        ignore=shutil.ignore_patterns("*.png"))
        return tmp

    def test_real_content_passes(self):
        art = font_and_art()
        args = ["--art", art] if art else ["--no-fit"]
        code, out = run(ROOT, *args)
        self.assertEqual(code, 0, out)

    def test_each_fault_is_reported(self):
        for name, edit, message in FAULTS:
            with self.subTest(name):
                tmp = self.copy()
                code, out = run(tmp, "--no-fit")
                self.assertEqual(code, 0, "the unbroken copy must pass:\n" + out)
                edit(tmp)
                code, out = run(tmp, "--no-fit")
                self.assertEqual(code, 1, out)
                self.assertIn(message, out)

    def test_each_fit_fault_is_reported(self):
        art = font_and_art()
        if not art:
            self.skipTest("no game font here; set GLIMMER_ART to a content folder that has it")
        try:
            import PIL  # noqa: F401  (the checker measures text with it)
        except ImportError:
            self.skipTest("Pillow is not installed: the checker cannot measure text")
        for name, edit, message in FIT_FAULTS:
            with self.subTest(name):
                tmp = self.copy()
                edit(tmp)
                code, out = run(tmp, "--art", art)
                self.assertEqual(code, 1, out)
                self.assertIn(message, out)

    def test_text_layout_follows_the_game(self):
        sys.path.insert(0, HERE)
        import check
        # A 50-character sentence wrapped at 20 breaks at the first space at or after 20.
        lines = check.draw_text_lines("The quick brown fox jumps over the lazy dog again", 20, True)
        self.assertEqual(lines[0], "The quick brown fox ")
        # "|" ends a line and is not drawn.
        self.assertEqual(check.draw_text_lines("one|two", 40, True), ["one", "two"])
        # The help wrapper cuts at the last space within 66 characters.
        text = "a" * 59 + " " + "b" * 40
        self.assertEqual(check.wrap_text_66(text), "a" * 59 + " |" + "b" * 40)
        self.assertIsNone(check.wrap_text_66("x" * 70))


if __name__ == "__main__":
    unittest.main()
