#!/usr/bin/python3
"""kill -9 while the game writes: nothing a player has is lost.

The game plays designed levels headless (their solutions as replays, for
the player named in the settings), writing the player's profile, the
best-score table and the settings as it goes; at a seeded random moment of
each run it is killed with SIGKILL. After every kill:

  - every file of the data folder parses, and each holds either what it
    held before the run or a whole new state (the profile: the levels
    finished before, plus at most the level played; the best-score table:
    only the played level's entry changed, and only downwards; the
    settings: the same player);
  - the finished levels never go backwards;
  - the next start runs (exit status 0) and leaves the files as good, with
    the same settings: the game puts back its packaged defaults only after
    a run that changed a setting (its crash recovery), and these runs
    change none.

The score table is made worse for the level about to be played now and then,
so that the finish writes it.

    killnine.py --game build/test/app/glimmer --kills 20 --seed 25
"""
import argparse
import os
import random
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

PLAYER = "Kim"
SHARED = os.path.join("Fernhollow Vavaz", "Glimmer")


def solutions(levels_dir, level_list):
    """Level number (from 1, as the level list counts) -> its solution's moves."""
    stems = []
    with open(level_list, encoding="utf-8", errors="replace") as f:
        for line in f:
            parts = line.rstrip("\r\n").split(":")
            if line.startswith("'") or len(parts) < 3:
                continue
            stems.append(parts[2])
    found = {}
    for name in sorted(os.listdir(levels_dir)):
        if not name.endswith(".level"):
            continue
        with open(os.path.join(levels_dir, name), encoding="utf-8", errors="replace") as f:
            text = f.read()
        # A long solution goes on over several lines.
        moves = "".join(re.findall(r"^solution:\s*([UDLRZ ]+?)\s*$", text, re.M)).replace(" ", "")
        num = re.match(r"(\d+)-", name)
        if moves and num and int(num.group(1)) <= len(stems):
            found[int(num.group(1))] = moves
    return found, len(stems)


def parse_profile(data, levels):
    m = re.fullmatch(rb"([0-5])\r\n([01](?:,[01])*)\r\n", data)
    if not m:
        return None
    states = m.group(2).split(b",")
    if len(states) != levels or states[0] != b"1":
        return None
    return {i + 1 for i, s in enumerate(states) if s == b"1"}


def parse_scores(data):
    entries = []
    i = 0
    while i < len(data):
        end = data.find(b"\0", i)
        if end < 0 or end + 9 > len(data) or end - i > 64:
            return None
        name = bytes((b + 7) % 256 for b in data[i:end])
        score, level = struct.unpack_from("<ii", data, end + 1)
        entries.append((name, score, level))
        i = end + 9
    return entries if entries else None


def scores_bytes(entries):
    out = b""
    for name, score, level in entries:
        out += bytes((b - 7) % 256 for b in name) + b"\0" + struct.pack("<ii", score, level)
    return out


def parse_ini(data):
    if not data.endswith(b"\n"):
        return None
    values = {}
    for line in data.replace(b"\r\n", b"\n")[:-1].split(b"\n"):
        key, eq, value = line.partition(b"=")
        if not eq or not key or key != key.upper():
            return None
        values[key] = value
    return values


class Check(Exception):
    pass


class KillRun:
    def __init__(self, args):
        self.args = args
        self.game = os.path.abspath(args.game)
        self.content = os.path.abspath(args.content)
        self.solutions, self.levels = solutions(args.levels, os.path.join(self.content, "levelselect.ini"))
        if not self.solutions:
            sys.exit("killnine: no level solutions in " + args.levels)
        self.work = tempfile.mkdtemp(prefix="glimmer-kill-")
        self.data = os.path.join(self.work, "data")
        self.shared = os.path.join(self.data, SHARED)
        self.env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_")}
        self.env.update(XDG_DATA_HOME=self.data, XDG_RUNTIME_DIR=self.work, SDL_VIDEODRIVER="dummy",
                        SDL_AUDIODRIVER="dummy", ALSOFT_DRIVERS="null", GLIMMER_CONTENT_DIR=self.content)
        self.env.setdefault("ASAN_OPTIONS", "detect_leaks=1")
        self.env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
        self.finished = {1}
        self.restored = 0
        self.leftovers = 0

    def path(self, name):
        return os.path.join(self.shared, name)

    def read(self, name):
        try:
            with open(self.path(name), "rb") as f:
                return f.read()
        except FileNotFoundError:
            return None

    def write(self, name, data):
        os.makedirs(os.path.dirname(self.path(name)), exist_ok=True)
        with open(self.path(name), "wb") as f:
            f.write(data)

    def files(self):
        return {n: self.read(n) for n in ("glimmer.ini", "Glimmer.dat", "profiles/%s.dat" % PLAYER)}

    def start_game(self, extra):
        cmd = ["timeout", "-s", "KILL", "300", self.game, "--headless"] + extra
        return subprocess.Popen(cmd, cwd=self.work, env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)

    def kill_game(self, proc):
        """SIGKILL to the game itself (the child of its timeout wrapper)."""
        try:
            with open("/proc/%d/task/%d/children" % (proc.pid, proc.pid)) as f:
                children = [int(p) for p in f.read().split()]
        except OSError:
            children = []
        for pid in children:
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        return bool(children)

    def quick_start(self):
        """The next start: loading, then a close; it must end well."""
        script = os.path.join(self.work, "close.txt")
        with open(script, "w") as f:
            f.write("300 close\n")
        shot = os.path.join(self.work, "started.png")
        if os.path.exists(shot):
            os.unlink(shot)
        proc = self.start_game(["--script", script, "--screenshot", "100:" + shot])
        out = proc.communicate()[0].decode("utf-8", "replace")
        if proc.returncode != 0:
            raise Check("the next start failed with status %d:\n%s" % (proc.returncode, out[-3000:]))
        # A start that left at once (another copy running) would also end with 0.
        if not os.path.exists(shot):
            raise Check("the next start did not run:\n%s" % out[-3000:])
        return out

    def check_files(self, before, level, when, after_start=False):
        now = self.files()
        profile_name = "profiles/%s.dat" % PLAYER
        if now[profile_name] is None:
            raise Check("%s: the profile is gone" % when)
        done = parse_profile(now[profile_name], self.levels)
        if done is None:
            raise Check("%s: the profile does not parse: %r" % (when, now[profile_name][:200]))
        if not done >= self.finished:
            raise Check("%s: finished levels went backwards: %s lost" % (when, sorted(self.finished - done)))
        if before and not done <= parse_profile(before[profile_name], self.levels) | {level}:
            raise Check("%s: the profile holds levels that were never played" % when)
        self.finished = done
        scores = now["Glimmer.dat"]
        if scores is not None:
            table = parse_scores(scores)
            if table is None:
                raise Check("%s: the best-score table does not parse (%d bytes)" % (when, len(scores)))
            old = parse_scores(before["Glimmer.dat"]) if before and before["Glimmer.dat"] else None
            if old is not None and scores != before["Glimmer.dat"]:
                if len(old) != len(table):
                    raise Check("%s: the best-score table changed its length" % when)
                for a, b in zip(old, table):
                    if a != b and (b[2] != level or b[1] > a[1]):
                        raise Check("%s: best score of level %d changed from %r to %r" % (when, b[2], a, b))
        ini = now["glimmer.ini"]
        if ini is not None:
            values = parse_ini(ini)
            if values is None:
                raise Check("%s: the settings do not parse: %r" % (when, ini[:200]))
            if values.get(b"PROFILE NAME") != PLAYER.encode():
                raise Check("%s: the settings lost the player: %r" % (when, values.get(b"PROFILE NAME")))
            if before and before["glimmer.ini"] is not None and ini != before["glimmer.ini"]:
                if set(values) != set(parse_ini(before["glimmer.ini"]) or {}):
                    raise Check("%s: the settings changed their keys" % when)
        # A write cut short leaves its temporary file (the real file is
        # whole); the next start clears them away.
        leftovers = [os.path.join(r, n) for r, _d, names in os.walk(self.shared) for n in names if ".tmp" in n]
        if leftovers and after_start:
            raise Check("%s: the next start left the temporary files of cut writes: %s" % (when, leftovers))
        self.leftovers += len(leftovers)
        return now

    def setup(self):
        os.makedirs(os.path.join(self.shared, "profiles"), exist_ok=True)
        self.write("glimmer.ini", ("PROFILE NAME=%s\r\n" % PLAYER).encode())
        self.write("profiles/%s.dat" % PLAYER, b"0\r\n1" + b",0" * (self.levels - 1) + b"\r\n")
        # One clean start makes the settings and the table whole.
        self.quick_start()
        self.check_files(None, 0, "the first start", after_start=True)

    def run(self):
        rng = random.Random(self.args.seed)
        self.setup()
        kills = finished_runs = 0
        durations = []
        started = time.monotonic()
        while kills < self.args.kills:
            level = rng.choice(sorted(self.solutions))
            if rng.random() < 0.4 and self.read("Glimmer.dat"):
                table = parse_scores(self.read("Glimmer.dat"))
                table = [(n, 9999 if lv == level else s, lv) for n, s, lv in table]
                self.write("Glimmer.dat", scores_bytes(table))
            replay = os.path.join(self.work, "replay.txt")
            with open(replay, "w") as f:
                f.write("moves %s\n" % self.solutions[level])
            before = self.files()
            changed_mark = os.path.exists(self.path("inichanged.dat"))
            # The first runs go to their end, to learn how long a run takes.
            delay = None if len(durations) < 2 else rng.uniform(0.0, 1.1 * max(durations))
            t0 = time.monotonic()
            proc = self.start_game(["--level", str(level), "--replay", replay])
            try:
                out = proc.communicate(timeout=delay)[0]
                killed = False
            except subprocess.TimeoutExpired:
                killed = self.kill_game(proc)
                out = proc.communicate()[0]
                if not killed:
                    continue
            if not killed:
                durations.append(time.monotonic() - t0)
                if proc.returncode != 0:
                    raise Check("level %d's replay failed with status %d:\n%s" %
                                (level, proc.returncode, out.decode("utf-8", "replace")[-3000:]))
                finished_runs += 1
                self.check_files(before, level, "after level %d played to its end" % level)
                continue
            kills += 1
            when = "kill %d (level %d, %.3f s into the run)" % (kills, level, delay)
            self.check_files(before, level, when)
            changed_mark = changed_mark or os.path.exists(self.path("inichanged.dat"))
            ini_at_kill = self.read("glimmer.ini")
            out = self.quick_start()
            if "Default ini file restored" in out:
                # These runs never change a setting: the defaults must not come back.
                raise Check("%s: the next start put back the default settings, though no run changed them%s" %
                            (when, " (the killed run marked them as changed)" if changed_mark else ""))
            elif self.read("glimmer.ini") != ini_at_kill and ini_at_kill is not None:
                values = parse_ini(self.read("glimmer.ini")) or {}
                if values.get(b"PROFILE NAME") != PLAYER.encode():
                    raise Check("%s: the next start changed the settings' player" % when)
            self.check_files(None, level, when + ", after the next start", after_start=True)
        print("killnine: %d kills, seed %d, %d runs played to their end, %.1f s wall; %d levels finished; "
              "%d temporary files of cut writes found and "
              "cleared by the next start; every file whole after every kill" %
              (kills, self.args.seed, finished_runs, time.monotonic() - started, len(self.finished),
               self.leftovers))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--game", required=True)
    ap.add_argument("--content", default=os.environ.get("GLIMMER_CONTENT_DIR", ""))
    ap.add_argument("--levels", required=True, help="the level sources, with their solutions")
    ap.add_argument("--kills", type=int, default=20)
    ap.add_argument("--seed", type=int, default=25)
    ap.add_argument("--keep", action="store_true", help="keep the data folder")
    args = ap.parse_args()
    run = KillRun(args)
    try:
        run.run()
    except Check as failure:
        print("killnine: FAILED with seed %d: %s" % (args.seed, failure))
        print("killnine: data folder kept in %s" % run.work)
        return 1
    if not args.keep:
        shutil.rmtree(run.work, ignore_errors=True)
    else:
        print("killnine: data folder kept in %s" % run.work)
    return 0


if __name__ == "__main__":
    sys.exit(main())
