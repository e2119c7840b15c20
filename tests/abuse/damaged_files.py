#!/usr/bin/python3
"""Every file a player or a modder can edit, damaged, through the real game.

For each file (the settings, a profile, the best-score table; the manifest,
a language file, the level list, a map) and each kind of damage (empty, cut
in the middle, garbage bytes, too big, a folder in its place, and damages of
the file's own form), the game starts headless on a program folder and a
data folder of its own, goes through loading to the title (or straight into
the level of a damaged map) and is closed. The run must end in a clear
message (exit status 1 with the reason on standard error or in ErrorLog.txt)
or carry on with defaults (exit status 0): never a crash, a sanitizer report
or a hang.

    damaged_files.py --game build/test/app/glimmer [--table]

--table prints what each damage did, as a Markdown table (docs/damaged-files.md).
"""
import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

PLAYER = "Kim"
SHARED = os.path.join("Fernhollow Vavaz", "Glimmer")
SANITIZER = re.compile(r"ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: (Address|Undefined)")
GARBAGE = bytes(random.Random(25).randrange(256) for _ in range(3000))


def cut(data):
    return data[: len(data) // 2]


def huge(data):
    return (data or b"x") * (2 * 1024 * 1024 // max(1, len(data)) + 1)


COMMON = [
    ("empty", lambda d: b""),
    ("cut in the middle", cut),
    ("garbage bytes", lambda d: GARBAGE),
    ("over 1 MiB", huge),
    ("a folder in its place", None),
    ("missing", "missing"),
]

# (row name, where: "data" for the player's data folder or "prog" for the
# program folder, relative path, start arguments, extra damages)
FILES = [
    ("settings", "data", "glimmer.ini", [], [
        ("no = on its lines", lambda d: d.replace(b"=", b" ")),
        ("numbers out of range", lambda d: re.sub(rb"=-?\d+(\r?\n)", rb"=-99999999999999999999\1", d)),
        ("lone LF line ends", lambda d: d.replace(b"\r\n", b"\n")),
    ]),
    ("profile", "data", "profiles/%s.dat" % PLAYER, ["--screen", "levelselect"], [
        ("character 9, states of 7s", lambda d: b"9\r\n" + b"7," * 80 + b"\r\n"),
        ("a state line of 5000 characters", lambda d: b"0\r\n" + b"1," * 2500 + b"\r\n"),
        ("only the character line", lambda d: b"3\r\n"),
    ]),
    ("best scores", "data", "Glimmer.dat", ["--screen", "highscores"], [
        ("cut inside an entry", lambda d: d[:-3]),
        ("a name of 100 bytes", lambda d: b"A" * 100 + b"\0" + d[-8:] + d),
        ("negative moves and level numbers", lambda d: d.replace(b"\0\0\0", b"\xff\xff\xff")),
    ]),
    ("manifest", "prog", "settings.xml", [], [
        ("an entry removed (the title's Play button)",
         lambda d: re.sub(rb"<main_start_button_nobuy[^>]*>", b"", d)),
        ("numbers replaced by words", lambda d: re.sub(rb"\d+", b"many", d)),
        ("nested 100 deep", lambda d: b"<a>" * 100 + d),
        ("an unclosed element", lambda d: d.replace(b"/>", b">", 5)),
    ]),
    ("language", "prog", "data/localize/English/menus.txt", [], [
        ("lines without a key", lambda d: b"\n".join(l.split(b"=")[-1] for l in d.split(b"\n"))),
        ("UTF-16 marker on UTF-8 text", lambda d: b"\xff\xfe" + d),
        ("invalid UTF-8", lambda d: d.replace(b"e", b"\xc3\x28")),
    ]),
    ("level list", "prog", "levelselect.ini", ["--screen", "levelselect"], [
        ("200 levels", lambda d: b"".join([l + b"\n" for l in d.split(b"\n") if l and not l.startswith(b"'")] * 4)),
        ("a map name climbing out", lambda d: d.replace(b":level01:0", b":../../../etc/passwd:0", 1)),
        ("positions off the map", lambda d: re.sub(rb":(\d+):(\d+)\r?\n", b":-5000:99999\n", d)),
        ("missing fields", lambda d: re.sub(rb"(?m)^([^:'\n]*:[^:\n]*):.*$", rb"\1", d)),
    ]),
    ("map", "prog", "data/maps/level01.map", ["--level", "1"], [
        ("a layer tag removed", lambda d: d.replace(b"OBJECT", b"OBJEKT")),
        # The FRINGE chunk's width and height, 22 and 26 bytes after its tag.
        ("size 0 x 0", lambda d: d[:22] + b"\0" * 8 + d[30:]),
        ("width and height bytes all 0xFF", lambda d: d[:22] + b"\xff\xff\0\0" * 2 + d[30:]),
        ("every tile 0xFFFF", lambda d: d[:30] + b"\xff" * (len(d) - 30)),
    ]),
]


def link_program_folder(content, prog, damaged_rel):
    """A program folder of links into the content, with real copies along the damaged file's path."""
    os.makedirs(prog)
    parts = damaged_rel.split("/")

    def fill(src, dst, depth):
        for name in os.listdir(src):
            s, d = os.path.join(src, name), os.path.join(dst, name)
            if depth < len(parts) and name == parts[depth]:
                if depth == len(parts) - 1:
                    shutil.copyfile(s, d)
                else:
                    os.makedirs(d)
                    fill(s, d, depth + 1)
            else:
                os.symlink(s, d)

    fill(content, prog, 0)


def run_case(game, content, row, where, rel, start, name, damage, keep):
    work = tempfile.mkdtemp(prefix="glimmer-damage-")
    try:
        prog = os.path.join(work, "prog")
        link_program_folder(content, prog, rel if where == "prog" else "settings.xml")
        data = os.path.join(work, "data")
        shared = os.path.join(data, SHARED)
        os.makedirs(os.path.join(shared, "profiles"))
        with open(os.path.join(shared, "glimmer.ini"), "wb") as f:
            f.write(("PROFILE NAME=%s\r\nMUSIC VOLUME=40\r\n" % PLAYER).encode())
        with open(os.path.join(shared, "profiles", PLAYER + ".dat"), "wb") as f:
            f.write(b"2\r\n1,1,1" + b",0" * 54 + b"\r\n")
        env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_")}
        env.update(XDG_DATA_HOME=data, XDG_RUNTIME_DIR=work, HOME=work, SDL_VIDEODRIVER="dummy",
                   SDL_AUDIODRIVER="dummy", ALSOFT_DRIVERS="null")
        env.pop("GLIMMER_CONTENT_DIR", None)
        env.setdefault("ASAN_OPTIONS", "detect_leaks=1")
        env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
        script = os.path.join(work, "script.txt")
        with open(script, "w") as f:
            # Through loading (its prompt) to the title, or the chosen screen; then closed.
            f.write("13000 click 400 300\n16000 key press Enter\n18000 close\n")
        cmd = ["timeout", "-s", "KILL", "120", game, "--headless", "--content", prog, "--script", script]
        # A first clean start makes the settings and the table whole.
        first = subprocess.run(cmd, cwd=work, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        if first.returncode != 0:
            return ("setup", "the undamaged start failed with %d: %s" %
                    (first.returncode, first.stdout.decode("utf-8", "replace")[-500:]))
        target = os.path.join(prog if where == "prog" else shared, rel)
        original = open(target, "rb").read() if os.path.exists(target) else b""
        if os.path.islink(target) or os.path.exists(target):
            os.unlink(target)
        if damage is None:
            os.makedirs(target)
        elif damage != "missing":
            with open(target, "wb") as f:
                f.write(damage(original))
        log = os.path.join(shared, "ErrorLog.txt")
        if os.path.exists(log):
            os.unlink(log)
        proc = subprocess.run(cmd + start, cwd=work, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        out = proc.stdout.decode("utf-8", "replace")
        errlog = open(log, encoding="utf-8", errors="replace").read() if os.path.exists(log) else ""
        said = [l for l in (out + "\n" + errlog).splitlines()
                if l.strip() and not l.startswith(("Date:", "Time:"))]
        message = said[-1].strip() if said else ""
        if SANITIZER.search(out):
            return ("FAIL", "sanitizer report:\n" + out[-4000:])
        if proc.returncode == 0:
            return ("ok", "carries on" + ("; says: " + message if message else ""))
        if proc.returncode == 1 and message:
            return ("ok", "stops with status 1: " + message)
        return ("FAIL", "status %d, %s\n%s" % (proc.returncode, "no message" if not message else message, out[-3000:]))
    finally:
        if not keep:
            shutil.rmtree(work, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--game", required=True)
    ap.add_argument("--content", default=os.environ.get("GLIMMER_CONTENT_DIR", ""))
    ap.add_argument("--table", action="store_true")
    ap.add_argument("--only", default="", help="run only the rows whose name holds this")
    ap.add_argument("--keep", action="store_true")
    args = ap.parse_args()
    game = os.path.abspath(args.game)
    content = os.path.abspath(args.content)
    failures = 0
    rows = []
    for row, where, rel, start, extra in FILES:
        if args.only and args.only not in row:
            continue
        for name, damage in COMMON + extra:
            verdict, what = run_case(game, content, row, where, rel, start, name, damage, args.keep)
            rows.append((row, name, verdict, what))
            print("%-5s %s / %s: %s" % (verdict, row, name, what.splitlines()[0] if what else ""), flush=True)
            if verdict != "ok":
                failures += 1
                print(what)
    if args.table:
        print("\n| File | Damage | What the game does |\n|---|---|---|")
        for row, name, verdict, what in rows:
            print("| %s | %s | %s |" % (row, name, what.splitlines()[0].replace("|", "\\|")))
    print("damaged_files: %d cases, %d failed" % (len(rows), failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
