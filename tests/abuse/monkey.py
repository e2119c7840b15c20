#!/usr/bin/python3
"""A seeded random player for the headless game.

For each seed it writes input scripts (keys, typed text, clicks at random
points and at the real buttons of the manifest and the map, the wheel, focus
loss and return, controller lines, window closes) and plays them with
`glimmer --headless` on every screen: the title flow from the first start,
a level (--level N) and the screens opened with --screen. Each run takes its
own frame time (--frame-ms, from 1 ms to a whole second), and the player's
data folder carries over from run to run, as it would for a player.

Every run starts with a fresh HOME and an empty working folder, under
`timeout -s KILL`, and must end with exit status 0 (the script's last line
closes the window; the game's own watchdog stops a run that goes on), with
no sanitizer report, and with no file written anywhere but the player's
data folder (nor in the program folder).

A failing run prints its seed and its command, and is shrunk to the
shortest script that fails the same way.

    monkey.py --game build/test/app/glimmer --seed 7 --game-seconds 120
"""
import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

SCREENS = ["highscores", "levelselect", "intro", "journal", "ending", "help", "credits"]
KEYS = (["Escape", "Enter", "Space", "Backspace", "Tab", "Left", "Up", "Right", "Down"] * 4 +
        ["LShift", "RShift", "LCtrl", "RCtrl", "LAlt", "RAlt", "Minus", "Equals"] +
        [chr(c) for c in range(ord("A"), ord("Z") + 1)] + [str(d) for d in range(10)] +
        ["F%d" % n for n in range(1, 13)] + ["0", "200", "255"])
PAD_BUTTONS = ["A", "B", "X", "Y", "Back", "Start", "LeftShoulder", "RightShoulder", "Up", "Down", "Left", "Right"]
TEXTS = ["a", "Zoë", "Ærø", "ñandú", "  ", "x" * 40, "名前", "🙂", "\\", "O'Neil", "ÀÉÎÕÜ", "12345", ".."]
FRAME_MS = [1, 2, 5, 10, 16, 16, 16, 16, 33, 50, 100, 250, 1000]
SHOT_EVERY_MS = 5000
SANITIZER = re.compile(r"ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: (Address|Undefined)")


def real_buttons(content):
    """Points inside the buttons the manifest places, and the map's level spots."""
    points = [(400, 300), (400, 350), (400, 400), (400, 450), (340, 280)]
    try:
        with open(os.path.join(content, "settings.xml"), encoding="utf-8", errors="replace") as f:
            manifest = f.read()
    except OSError:
        manifest = ""
    for value in re.findall(r'value="([^"]*)"', manifest):
        fields = value.split(",")
        nums = [int(x) for x in fields if re.fullmatch(r"-?\d+", x)]
        if len(fields) >= 14 and len(nums) >= 4:
            # A localised button: ..., x, y, width, centred, ...
            x, y, width, centred = nums[0], nums[1], nums[2], nums[3]
            cx = 400 if centred == 1 else x + width // 2
            points.append((cx, y + 20))
        elif len(nums) >= 2:
            points.append((nums[-2] + 16, nums[-1] + 12))
    try:
        with open(os.path.join(content, "levelselect.ini"), encoding="utf-8", errors="replace") as f:
            for line in f:
                parts = line.strip().split(":")
                if len(parts) >= 7 and parts[5].isdigit() and parts[6].isdigit():
                    points.append((int(parts[5]), int(parts[6])))
    except OSError:
        pass
    return [(x, y) for x, y in points if 0 <= x < 800 and 0 <= y < 600]


def level_count(content):
    try:
        with open(os.path.join(content, "levelselect.ini"), encoding="utf-8", errors="replace") as f:
            return max(1, sum(1 for line in f if line.strip() and not line.startswith("'")))
    except OSError:
        return 1


class Plan:
    """One run: its arguments and its script lines (time, text)."""

    def __init__(self, args, frame_ms, length_ms, lines):
        self.args = args
        self.frame_ms = frame_ms
        self.length_ms = length_ms
        self.lines = lines

    def script(self):
        return "".join("%d %s\n" % (t, a) for t, a in self.lines)


def make_plan(rng, length_ms, buttons, levels):
    start = rng.random()
    if start < 0.4:
        args = []
    elif start < 0.7:
        args = ["--level", str(rng.randint(1, levels))]
    else:
        args = ["--screen", rng.choice(SCREENS)]
    frame_ms = rng.choice(FRAME_MS)
    lines = []
    t = 0
    held_keys, held_pad, held_mouse = set(), set(), set()
    while True:
        r = rng.random()
        t += rng.randint(20, 400) if r < 0.6 else rng.randint(400, 2000) if r < 0.9 else rng.randint(2000, 6000)
        if t >= length_ms:
            break
        a = rng.random()
        if a < 0.30:
            action = "key press %s %d" % (rng.choice(KEYS), rng.choice([16, 50, 50, 120, 600]))
        elif a < 0.36:
            key = rng.choice(KEYS)
            action = ("key up " if key in held_keys else "key down ") + key
            held_keys.symmetric_difference_update({key})
        elif a < 0.42:
            action = 'text "%s"' % rng.choice(TEXTS)
        elif a < 0.56:
            x, y = rng.choice(buttons)
            action = "click %d %d" % (x + rng.randint(-6, 6), y + rng.randint(-4, 4))
        elif a < 0.64:
            action = "click %d %d %d" % (rng.randint(-20, 820), rng.randint(-20, 620), rng.choice([1, 1, 2, 3]))
        elif a < 0.70:
            action = "mouse move %d %d" % (rng.randint(0, 799), rng.randint(0, 599))
        elif a < 0.73:
            b = rng.choice([1, 2, 3])
            action = ("mouse up %d" if b in held_mouse else "mouse down %d") % b
            held_mouse.symmetric_difference_update({b})
        elif a < 0.78:
            action = "mouse wheel %d" % rng.choice([-3, -1, -1, 1, 1, 3, 40])
        elif a < 0.82:
            action = rng.choice(["focus lost", "focus gained", "focus gained"])
        elif a < 0.88:
            action = "pad press %s %d" % (rng.choice(PAD_BUTTONS), rng.choice([16, 50, 300]))
        elif a < 0.91:
            b = rng.choice(PAD_BUTTONS)
            action = ("pad up " if b in held_pad else "pad down ") + b
            held_pad.symmetric_difference_update({b})
        elif a < 0.95:
            action = "pad axis %s %d" % (rng.choice(["leftx", "lefty"]), rng.choice([-32768, -20000, 0, 0, 20000, 32767]))
        elif a < 0.99:
            action = rng.choice(["pad added", "pad removed"])
        else:
            action = "close"
        lines.append((t, action))
    lines.append((length_ms, "close"))
    return Plan(args, frame_ms, length_ms, lines)


def snapshot(folder):
    """Every file below folder, with its size and modification time."""
    found = {}
    for root, _dirs, files in os.walk(folder):
        for name in files:
            path = os.path.join(root, name)
            try:
                st = os.lstat(path)
            except OSError:
                continue
            found[path] = (st.st_size, st.st_mtime_ns)
    return found


class Runner:
    def __init__(self, game, content, wall_limit, keep_dir):
        self.game = os.path.abspath(game)
        self.content = content
        self.wall_limit = wall_limit
        self.work = tempfile.mkdtemp(prefix="glimmer-monkey-", dir=keep_dir)

    def fresh_home(self):
        home = os.path.join(self.work, "home")
        shutil.rmtree(home, ignore_errors=True)
        os.makedirs(home)
        return home

    def run(self, plan, home, shots=True):
        """Plays one plan; returns (failure or None, game ms reached)."""
        cwd = os.path.join(self.work, "cwd")
        shutil.rmtree(cwd, ignore_errors=True)
        os.makedirs(cwd)
        script = os.path.join(self.work, "script.txt")
        with open(script, "w", encoding="utf-8") as f:
            f.write(plan.script())
        shotdir = os.path.join(self.work, "shots")
        shutil.rmtree(shotdir, ignore_errors=True)
        os.makedirs(shotdir)
        cmd = ["timeout", "-s", "KILL", str(self.wall_limit), self.game, "--headless", "--seed", "1",
               "--frame-ms", str(plan.frame_ms), "--script", script] + plan.args
        if shots:
            for ms in range(SHOT_EVERY_MS, plan.length_ms + 1, SHOT_EVERY_MS):
                cmd += ["--screenshot", "%d:%s/%08d.png" % (ms, shotdir, ms)]
        env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_")}
        env.update(HOME=home, XDG_RUNTIME_DIR=self.work, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy",
                   ALSOFT_DRIVERS="null", GLIMMER_CONTENT_DIR=self.content)
        env.setdefault("ASAN_OPTIONS", "detect_leaks=1")
        env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
        before_content = snapshot(self.content)
        proc = subprocess.run(cmd, cwd=cwd, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        out = proc.stdout.decode("utf-8", "replace")
        reached = max([int(n[:-4]) for n in os.listdir(shotdir) if n.endswith(".png")] or [0])
        failure = None
        if SANITIZER.search(out):
            failure = "sanitizer report"
        elif proc.returncode == 137 or proc.returncode == -9:
            failure = "hang (killed after %d s of wall time)" % self.wall_limit
        elif proc.returncode == 3:
            failure = "hang (stopped by the game-time watchdog)"
        elif proc.returncode != 0:
            failure = "exit status %d" % proc.returncode
        else:
            data = os.path.join(home, ".local", "share", "Fernhollow Vavaz", "Glimmer") + os.sep
            outside = [p for p in snapshot(home) if not p.startswith(data)]
            outside += [p for p in snapshot(cwd)]
            changed = [p for p, v in snapshot(self.content).items() if before_content.get(p) != v]
            changed += [p for p in before_content if not os.path.lexists(p)]
            if outside:
                failure = "file written outside the data folder: " + ", ".join(sorted(outside)[:5])
            elif changed:
                failure = "program folder changed: " + ", ".join(sorted(changed)[:5])
        return failure, reached, out

    def kind(self, failure):
        return failure.split(":")[0].split(" (")[0] if failure else None


def shrink(runner, plan, home_state, failure, budget_s):
    """The shortest script (by lines, then by time) that fails the same way."""
    want = runner.kind(failure)
    deadline = time.monotonic() + budget_s

    # The closing line stays: without it any script would run on until the
    # watchdog, which would pass for a hang.
    closing = plan.lines[-1]

    def fails(lines):
        if time.monotonic() > deadline:
            return False
        home = runner.fresh_home()
        if home_state:
            shutil.copytree(home_state, home, dirs_exist_ok=True, symlinks=True)
        trial = Plan(plan.args, plan.frame_ms, closing[0], lines + [closing])
        got, _, _ = runner.run(trial, home, shots=False)
        return runner.kind(got) == want

    lines = list(plan.lines[:-1])
    n = 2
    while len(lines) >= 2 and time.monotonic() < deadline:
        chunk = max(1, len(lines) // n)
        reduced = False
        for start in range(0, len(lines), chunk):
            trial = lines[:start] + lines[start + chunk:]
            if trial and fails(trial):
                lines = trial
                n = max(n - 1, 2)
                reduced = True
                break
        if not reduced:
            if chunk == 1:
                break
            n = min(len(lines), n * 2)
    if len(lines) == 1 and fails([]):
        lines = []
    return lines + [closing], time.monotonic() <= deadline


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--game", required=True)
    ap.add_argument("--content", default=os.environ.get("GLIMMER_CONTENT_DIR", ""))
    ap.add_argument("--seed", type=int, action="append", required=True)
    ap.add_argument("--game-seconds", type=int, default=120, help="game time per seed")
    ap.add_argument("--run-seconds", type=int, default=40, help="longest game time of one run")
    ap.add_argument("--wall-limit", type=int, default=300, help="wall seconds before a run counts as hung")
    ap.add_argument("--shrink-seconds", type=int, default=600)
    ap.add_argument("--save", default="", help="folder for the shortest failing script")
    args = ap.parse_args()
    content = os.path.abspath(args.content)
    if not os.path.isfile(os.path.join(content, "settings.xml")):
        sys.exit("monkey: no program folder (set --content or GLIMMER_CONTENT_DIR)")
    buttons = real_buttons(content)
    levels = level_count(content)
    runner = Runner(args.game, content, args.wall_limit, None)
    failed = False
    total_planned = total_reached = runs = 0
    started = time.monotonic()
    try:
        for seed in args.seed:
            rng = random.Random(seed)
            home = runner.fresh_home()
            played = 0
            index = 0
            # Runs that end early (a close, the Quit button) do not count in
            # full: the seed plays on until its game time is reached.
            seed_planned = 0
            while played < args.game_seconds * 1000:
                if seed_planned > 6 * args.game_seconds * 1000:
                    failed = True
                    print("monkey: seed %d FAILED: its runs keep ending early (%d ms played of %d planned)" %
                          (seed, played, seed_planned))
                    break
                length = min(rng.randint(args.run_seconds * 250, args.run_seconds * 1000),
                             args.game_seconds * 1000 - played + SHOT_EVERY_MS)
                length = max(length, SHOT_EVERY_MS)
                plan = make_plan(rng, length, buttons, levels)
                # The data folder as it was before this run, for the shrinking.
                state = os.path.join(runner.work, "state")
                shutil.rmtree(state, ignore_errors=True)
                shutil.copytree(home, state, symlinks=True)
                failure, reached, out = runner.run(plan, home)
                runs += 1
                played += reached
                seed_planned += length
                total_planned += length
                total_reached += reached
                if failure:
                    failed = True
                    print("monkey: seed %d run %d FAILED: %s" % (seed, index, failure))
                    print("monkey: arguments: --frame-ms %d %s (a %d ms script)" %
                          (plan.frame_ms, " ".join(plan.args), length))
                    print("\n".join(out.splitlines()[-40:]))
                    lines, finished = shrink(runner, plan, state, failure, args.shrink_seconds)
                    text = Plan(plan.args, plan.frame_ms, 0, lines).script()
                    print("monkey: shortest input that repeats it (%d lines%s), run with "
                          "--headless --frame-ms %d %s and the data folder the run had:" %
                          (len(lines), "" if finished else ", shrinking ran out of time", plan.frame_ms,
                           " ".join(plan.args)))
                    print(text, end="")
                    if args.save:
                        os.makedirs(args.save, exist_ok=True)
                        path = os.path.join(args.save, "monkey-seed%d-run%d.txt" % (seed, index))
                        with open(path, "w", encoding="utf-8") as f:
                            f.write("# --frame-ms %d %s\n" % (plan.frame_ms, " ".join(plan.args)) + text)
                        shutil.copytree(state, path + ".data", symlinks=True, dirs_exist_ok=True)
                        print("monkey: saved as %s (data folder beside it)" % path)
                    break
                index += 1
            if failed:
                break
    finally:
        shutil.rmtree(runner.work, ignore_errors=True)
    print("monkey: %d runs, %.1f s of game time planned, at least %.1f s played (screenshots reached), "
          "%.1f s wall, seeds %s: %s" % (runs, total_planned / 1000, total_reached / 1000,
                                         time.monotonic() - started, ",".join(map(str, args.seed)),
                                         "FAILED" if failed else "no crash, no sanitizer report, no hang, "
                                         "no file outside the data folder"))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
