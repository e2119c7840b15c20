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


def main():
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
