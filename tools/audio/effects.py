"""Synthesises every sound effect of Glimmer with numpy.

Each effect is a small function returning mono samples at 44.1 kHz in
[-1, 1]; `main` levels them, writes 16-bit WAV and encodes the sound-bank
ones to Ogg Vorbis.  Random parts use fixed seeds, so a rebuild gives the
same sounds.
"""
import os
import subprocess
import sys
import tempfile

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from render import RATE, to_pcm16, write_wav  # noqa: E402

A4 = 440.0
NOTE = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def hz(name):
    """'C6' -> frequency; sharps as 'F#5'."""
    semis = NOTE[name[0]] + (1 if name[1] == "#" else 0)
    octave = int(name[-1])
    return A4 * 2 ** ((semis + 12 * (octave - 4)) / 12)


def timeline(seconds):
    return np.zeros(int(seconds * RATE))


def t_axis(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def place(buf, sound, at):
    i = int(at * RATE)
    n = min(len(sound), len(buf) - i)
    buf[i:i + n] += sound[:n]


def attack(x, ms=3):
    n = min(len(x), int(ms * RATE / 1000))
    x[:n] *= np.linspace(0, 1, n)
    return x


def fade_out(x, ms=30):
    n = min(len(x), int(ms * RATE / 1000))
    x[-n:] *= np.linspace(1, 0, n) ** 2
    return x


def bell(freq, seconds, bright=1.0, decay=3.0):
    """A soft glassy bell: a few near-harmonic partials, upper ones dying sooner."""
    t = t_axis(seconds)
    partials = [(1.0, 1.0, 1.0), (2.0, 0.45 * bright, 1.8), (3.01, 0.22 * bright, 2.6),
                (4.17, 0.12 * bright, 3.5), (5.43, 0.06 * bright, 4.5)]
    x = np.zeros_like(t)
    for ratio, amp, speed in partials:
        if freq * ratio < RATE / 2.2:
            x += amp * np.sin(2 * np.pi * freq * ratio * t) * np.exp(-decay * speed * t)
    return attack(x, 2)


def pluck(freq, seconds, decay=2.5, harmonics=14):
    """A harp-like plucked string."""
    t = t_axis(seconds)
    x = np.zeros_like(t)
    for k in range(1, harmonics + 1):
        if freq * k > RATE / 2.2:
            break
        x += (1.0 / k ** 1.3) * np.sin(2 * np.pi * freq * k * t + 0.3 * k) * np.exp(-t * decay * (1 + 0.45 * k))
    return attack(x, 1.5)


def chirp(f0, f1, seconds, shape=1.0):
    """A sine gliding from f0 to f1 (shape > 1 bends the glide late)."""
    t = t_axis(seconds)
    f = f0 + (f1 - f0) * (t / seconds) ** shape
    return np.sin(2 * np.pi * np.cumsum(f) / RATE)


def band_noise(seconds, lo, hi, seed, colour=0.0):
    """Noise limited to [lo, hi] Hz with soft edges; colour tilts it (dB per octave)."""
    n = int(seconds * RATE)
    rng = np.random.default_rng(seed)
    spectrum = np.fft.rfft(rng.standard_normal(n))
    f = np.fft.rfftfreq(n, 1 / RATE)
    gain = 1 / (1 + (lo / np.maximum(f, 1)) ** 4) / (1 + (f / hi) ** 4)
    gain *= (np.maximum(f, 20) / 1000) ** (colour / 6.02)
    x = np.fft.irfft(spectrum * gain, n)
    return x / (np.abs(x).max() + 1e-12)


def lowpass(x, cutoff):
    """One-pole low-pass; cutoff may be an array (a sweep)."""
    cutoff = np.broadcast_to(cutoff, x.shape)
    a = 1 - np.exp(-2 * np.pi * cutoff / RATE)
    y = np.empty_like(x)
    s = 0.0
    for i in range(len(x)):
        s += a[i] * (x[i] - s)
        y[i] = s
    return y


# --- the effects ------------------------------------------------------------

def potion(notes):
    """Three-note chime rising through a chord, topped by a soft sparkle."""
    def make():
        out = timeline(1.1)
        for i, name in enumerate(notes):
            place(out, bell(hz(name), 1.0 - 0.07 * i, bright=0.8, decay=2.6) * (0.8 + 0.07 * i), 0.07 * i)
        top = hz(notes[-1]) * 2
        place(out, bell(top, 0.6, bright=0.3, decay=5) * 0.25, 0.28)
        return fade_out(out, 80)
    return make


def keys_grab():
    """A bunch of keys: small metallic clinks, then a bright little ding."""
    rng = np.random.default_rng(41)
    out = timeline(0.7)
    times = np.concatenate([[0.0], np.sort(rng.uniform(0.02, 0.28, 6))])
    for i, at in enumerate(times):
        t = t_axis(0.12)
        clink = np.zeros_like(t)
        base = rng.uniform(2600, 4200)
        for ratio, amp in ((1, 1), (1.58, 0.6), (2.37, 0.4), (3.1, 0.25)):
            clink += amp * np.sin(2 * np.pi * base * ratio * t + rng.uniform(0, 6)) * np.exp(-t * rng.uniform(35, 60))
        place(out, attack(clink, 0.5) * rng.uniform(0.25, 0.45), at)
    place(out, bell(hz("E6"), 0.4, bright=0.5, decay=5) * 0.35, 0.30)
    place(out, bell(hz("A6"), 0.4, bright=0.4, decay=5) * 0.40, 0.38)
    return fade_out(out, 60)


def harp_fanfare():
    """A harp sweep up a C major chord, landing on the chord."""
    out = timeline(2.4)
    sweep = ["C4", "E4", "G4", "C5", "E5", "G5", "C6", "E6"]
    for i, name in enumerate(sweep):
        place(out, pluck(hz(name), 1.6, decay=1.6) * 0.55, 0.055 * i)
    for name in ("C4", "G4", "C5", "E5", "G5", "C6"):
        place(out, pluck(hz(name), 1.9, decay=1.1) * 0.45, 0.6)
    return fade_out(out, 150)


def pain():
    """A short cartoon 'ouch': a soft bonk and a wobbling downward whine."""
    seconds = 0.42
    t = t_axis(seconds)
    f = 620 * (1 - 0.5 * (t / seconds) ** 0.7) * (1 + 0.03 * np.sin(2 * np.pi * 18 * t))
    phase = 2 * np.pi * np.cumsum(f) / RATE
    voice = np.sin(phase) + 0.35 * np.sin(2 * phase) + 0.18 * np.sin(3 * phase)
    voice *= np.minimum(1, t / 0.01) * np.exp(-t * 3.5)
    bonk = chirp(260, 90, 0.12, 0.5) * np.exp(-t_axis(0.12) * 30)
    out = timeline(seconds)
    place(out, voice * 0.6, 0.02)
    place(out, attack(bonk, 1) * 0.7, 0.0)
    return fade_out(out, 60)


def rock_splash():
    """A stone drops into water: a thump, a splash of spray, then bubbles."""
    rng = np.random.default_rng(73)
    out = timeline(1.0)
    thump = chirp(110, 45, 0.25, 0.6) * np.exp(-t_axis(0.25) * 14)
    place(out, attack(thump, 2) * 0.8, 0.0)
    splash = band_noise(0.8, 400, 3500, 5, colour=-2) * np.exp(-t_axis(0.8) * 6)
    place(out, attack(splash, 8) * 0.55, 0.01)
    for _ in range(9):
        at = rng.uniform(0.12, 0.65)
        f0 = rng.uniform(500, 900)
        b = chirp(f0, f0 * rng.uniform(1.8, 2.4), 0.05, 2.0) * np.exp(-t_axis(0.05) * 60)
        place(out, attack(b, 1) * rng.uniform(0.15, 0.3), at)
    return fade_out(out, 100)


def slide_stone():
    """A stone scraping over stone: grainy low noise with a short swell."""
    rng = np.random.default_rng(29)
    seconds = 0.45
    t = t_axis(seconds)
    grit = band_noise(seconds, 120, 1400, 11, colour=-3)
    grains = lowpass(rng.standard_normal(len(t)), 40.0)
    grains = 0.55 + 0.45 * grains / np.abs(grains).max()
    env = np.minimum(1, t / 0.03) * np.minimum(1, (seconds - t) / 0.15)
    rumble = np.sin(2 * np.pi * 70 * t + 2 * np.sin(2 * np.pi * 9 * t)) * 0.3
    return fade_out((grit * grains + rumble) * env, 40)


def transport():
    """A magic hop: a rising airy sweep with a quick twinkling run on top."""
    seconds = 1.0
    t = t_axis(seconds)
    air = band_noise(seconds, 300, 9000, 17, colour=-1)
    air = lowpass(air, 400 + 5000 * (t / seconds) ** 1.5)
    air *= np.sin(np.pi * np.minimum(1, t / 0.9)) ** 2 * 0.9
    glide = chirp(300, 1400, seconds, 1.4) * np.sin(np.pi * np.minimum(1, t / 0.95)) * 0.18
    out = air + glide
    run = ["C5", "E5", "G5", "C6", "E6", "G6", "C7"]
    for i, name in enumerate(run):
        place(out, bell(hz(name), 0.45, bright=0.4, decay=6) * 0.4, 0.1 * i)
    return fade_out(out, 80)


def unlock_door():
    """A key turning in a lock (click, clack) and a happy two-note chime."""
    out = timeline(1.0)
    for at, f, amp in ((0.0, 2300, 0.5), (0.11, 1500, 0.6)):
        click = band_noise(0.04, 1200, 7000, int(f), colour=0) * np.exp(-t_axis(0.04) * 120)
        ping = np.sin(2 * np.pi * f * t_axis(0.06)) * np.exp(-t_axis(0.06) * 70)
        place(out, attack(click, 0.3) * amp, at)
        place(out, attack(ping, 0.3) * amp * 0.6, at)
    place(out, bell(hz("G5"), 0.7, bright=0.6, decay=3.5) * 0.5, 0.24)
    place(out, bell(hz("C6"), 0.75, bright=0.6, decay=3.0) * 0.6, 0.36)
    return fade_out(out, 90)


def glimmer_note(name):
    """One glimmer: a clear bell note with a faint sparkle an octave and a fifth up."""
    def make():
        f = hz(name)
        out = bell(f, 0.75, bright=0.7, decay=3.2) * 0.8
        place(out, bell(f * 3, 0.3, bright=0.2, decay=9) * 0.12, 0.015)
        return fade_out(out, 60)
    return make


def button_over():
    """Pointer over a button: a tiny soft blip."""
    t = t_axis(0.06)
    x = chirp(1100, 1500, 0.06, 1.0) * np.exp(-t * 45)
    return fade_out(attack(x, 2), 15)


def button_click():
    """Button press: a short wooden tock."""
    t = t_axis(0.1)
    body = chirp(900, 600, 0.1, 0.5) * np.exp(-t * 55)
    knock = band_noise(0.1, 800, 5000, 3) * np.exp(-t * 160)
    return fade_out(attack(body * 0.8 + knock * 0.35, 0.5), 15)


GLIMMER_SCALE = ["C5", "D5", "E5", "F5", "G5", "A5", "B5", "C6", "D6", "E6"]

# file name -> (maker, peak level in dBFS)
EFFECTS = {
    "BoxAMinor.ogg": (potion(["A5", "C6", "E6"]), -3),
    "BoxCMajor.ogg": (potion(["C6", "E6", "G6"]), -3),
    "BoxGMajor.ogg": (potion(["G5", "B5", "D6"]), -3),
    "BunchKeysGrab.ogg": (keys_grab, -3),
    "HarpFanfareC.ogg": (harp_fanfare, -3),
    "Pain.ogg": (pain, -3),
    "rock_splash.ogg": (rock_splash, -3),
    "SlideStoneShort.ogg": (slide_stone, -5),
    "Transport.ogg": (transport, -3),
    "UnlockDoor.ogg": (unlock_door, -3),
    "buttonMO.wav": (button_over, -10),
    "buttonclick.wav": (button_click, -6),
}
for _i, _name in enumerate(GLIMMER_SCALE):
    EFFECTS[f"SE{_i + 1:02d}.ogg"] = (glimmer_note(_name), -4)


def main():
    out_dir = sys.argv[1]
    os.makedirs(out_dir, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for serial, (name, (make, peak_db)) in enumerate(sorted(EFFECTS.items())):
            x = make()
            x = x / np.abs(x).max() * 10 ** (peak_db / 20)
            pcm = to_pcm16(x, seed=serial + 1)
            path = os.path.join(out_dir, name)
            if name.endswith(".wav"):
                write_wav(path, pcm, 1)
            else:
                wav = os.path.join(tmp, "e.wav")
                write_wav(wav, pcm, 1)
                subprocess.run(["oggenc", "-Q", "-q", "4", "-s", str(500 + serial),
                                "-t", name[:-4], "-a", "Glimmer", "-o", path, wav], check=True)
            print(f"effect {name:24s} {len(x) / RATE:5.2f} s")


if __name__ == "__main__":
    main()
