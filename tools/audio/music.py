"""Composes and renders every music track into content/data/music/."""
import os
import sys
import time
from concurrent.futures import ProcessPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compose import compose  # noqa: E402
from render import render_track  # noqa: E402
from tracks import TRACKS  # noqa: E402


def build_one(args):
    name, out_dir, serial = args
    start = time.time()
    track = compose(TRACKS[name]())
    info = render_track(track, os.path.join(out_dir, name + ".ogg"), serial)
    return name, info, time.time() - start


PROGRAM_NAMES = {
    0: "piano", 8: "celesta", 9: "glockenspiel", 10: "music box", 11: "vibraphone", 12: "marimba",
    24: "nylon guitar", 32: "acoustic bass", 33: "finger bass", 35: "fretless bass", 42: "cello",
    45: "pizzicato strings", 46: "harp", 48: "strings", 49: "slow strings", 52: "choir",
    60: "French horn", 68: "oboe", 71: "clarinet", 73: "flute", 74: "recorder", 75: "pan flute",
    89: "warm pad", 108: "kalimba",
}


def describe(name):
    """One line for docs/audio.md: key, metre, tempo, instruments, length."""
    track = TRACKS[name]()
    tonic = track.key.tonic
    names = "C Db D Eb E F F# G Ab A Bb B".split()
    mode = {(0, 2, 4, 5, 7, 9, 11): "major", (0, 2, 3, 5, 7, 9, 10): "Dorian"}.get(tuple(track.key.steps), "")
    seen = []
    for layer in track.layers.values():
        label = "soft percussion" if layer.channel == 9 else PROGRAM_NAMES[layer.program]
        if label not in seen:
            seen.append(label)
    minutes, seconds = divmod(track.seconds, 60)
    return (f"| {name}.ogg | {names[tonic % 12]} {mode} | {track.bpb}/4, {track.bpm:.1f} bpm | "
            f"{', '.join(seen)} | {int(minutes)}:{seconds:04.1f} ({track.bars} bars) |")


def main():
    if sys.argv[1] == "--describe":
        for name in TRACKS:
            print(describe(name))
        return
    out_dir = sys.argv[1]
    only = sys.argv[2:]
    os.makedirs(out_dir, exist_ok=True)
    jobs = [(name, out_dir, 1000 + i) for i, name in enumerate(TRACKS) if not only or name in only]
    with ProcessPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for name, info, took in pool.map(build_one, jobs):
            print(f"music  {name + '.ogg':24s} {info['seconds']:6.1f} s  "
                  f"rms {info['rms_db']:6.1f} dBFS  peak {info['peak_db']:5.1f} dBFS  seam error {info['mismatch_db']:4.0f} dB  ({took:.1f} s)")


if __name__ == "__main__":
    main()
