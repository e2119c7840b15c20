"""Renders a composed track to a seamlessly looping Ogg Vorbis file.

1. The loop is written to MIDI three times in a row and rendered dry (no
   synthesiser reverb or chorus, whose modulated delay lines never repeat
   exactly) with fluidsynth to 32-bit float.
2. The second repeat is cut out.  It already holds the release tails of the
   first repeat, just as the file's start will hold its own end's tails when
   the game loops it.  The third repeat proves the cut: it must equal the
   second sample for sample where the seam is (the synthesiser rounds a few
   note starts differently in the middle of a repeat; that does not matter).
3. Our own reverb is applied as a circular convolution over the loop, so the
   reverb tail of the last bar folds into the first bar.
4. Loudness is set to a common RMS with a peak ceiling, then the loop is
   dithered to 16 bits and encoded with oggenc.
"""
import os
import subprocess
import tempfile
import wave

import mido
import numpy as np

RATE = 44100
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS = 480
REPEATS = 3
TARGET_RMS = 10 ** (-19.0 / 20)   # common loudness of all tracks
PEAK_CEILING = 10 ** (-1.5 / 20)  # headroom for the Vorbis encoder


def write_midi(track, path):
    mid = mido.MidiFile(type=1, ticks_per_beat=TICKS)
    meta = mido.MidiTrack()
    meta.append(mido.MetaMessage("set_tempo", tempo=track.beat_us))
    meta.append(mido.MetaMessage("time_signature", numerator=track.bpb, denominator=4))
    loop_ticks = track.beats * TICKS
    # a late no-op event keeps the renderer running until the last tails are out
    meta.append(mido.MetaMessage("marker", text="end", time=REPEATS * loop_ticks + 8 * TICKS))
    mid.tracks.append(meta)
    channels = {}
    for layer in track.layers.values():
        channels.setdefault(layer.channel, layer)
    for ch, layer in sorted(channels.items()):
        t = mido.MidiTrack()
        if ch != 9:
            t.append(mido.Message("program_change", channel=ch, program=layer.program))
        for cc, val in ((7, layer.volume), (10, layer.pan), (91, 0), (93, 0)):
            t.append(mido.Message("control_change", channel=ch, control=cc, value=val))
        events = []
        for rep in range(REPEATS):
            base = rep * loop_ticks
            for n in track.notes.get(ch, []):
                on = base + round(n.start * TICKS)
                off = base + round((n.start + n.length) * TICKS)
                events.append((on, 1, n.pitch, n.velocity))
                events.append((off, 0, n.pitch, 0))
        events.sort(key=lambda e: (e[0], e[1]))  # offs before ons at the same tick
        now = 0
        for tick, is_on, pitch, vel in events:
            kind = "note_on" if is_on else "note_off"
            t.append(mido.Message(kind, channel=ch, note=pitch, velocity=vel, time=tick - now))
            now = tick
        mid.tracks.append(t)
    mid.save(path)


def fluidsynth_render(midi_path, raw_path):
    subprocess.run(["fluidsynth", "-ni", "-q", "-C", "no", "-R", "no", "-g", "0.5",
                    "-T", "raw", "-O", "float", "-E", "little", "-r", str(RATE),
                    "-F", raw_path, SOUNDFONT, midi_path], check=True)
    return np.fromfile(raw_path, dtype="<f4").reshape(-1, 2).astype(np.float64)


def reverb_impulse(seconds=2.4, seed=7):
    """Stereo hall-like impulse: band-split noise, high bands decaying faster."""
    n = int(seconds * RATE)
    rng = np.random.default_rng(seed)
    t = np.arange(n) / RATE
    freqs = np.fft.rfftfreq(n, 1 / RATE)
    bands = [(0, 500, 2.0), (500, 2000, 1.6), (2000, 6000, 1.0), (6000, RATE, 0.5)]
    ir = np.zeros((n, 2))
    predelay = int(0.018 * RATE)
    for ch in range(2):
        spectrum = np.fft.rfft(rng.standard_normal(n))
        for lo, hi, rt60 in bands:
            part = np.fft.irfft(np.where((freqs >= lo) & (freqs < hi), spectrum, 0), n)
            ir[:, ch] += part * np.exp(-6.91 * t / rt60)
        ir[:, ch] = np.roll(ir[:, ch], predelay)
        ir[:predelay, ch] = 0
        ramp = int(0.01 * RATE)
        ir[predelay:predelay + ramp, ch] *= np.linspace(0, 1, ramp)
    ir /= np.sqrt((ir ** 2).sum(axis=0))
    return ir


def circular_reverb(x, wet=0.32):
    n = len(x)
    ir = reverb_impulse()
    out = x.copy()
    for ch in range(2):
        h = np.zeros(n)
        h[:len(ir)] = ir[:, ch]
        out[:, ch] += wet * np.fft.irfft(np.fft.rfft(x[:, ch]) * np.fft.rfft(h), n)
    return out


def normalise(x):
    rms = np.sqrt((x ** 2).mean())
    gain = TARGET_RMS / rms
    peak = np.abs(x).max() * gain
    if peak > PEAK_CEILING:
        gain *= PEAK_CEILING / peak
    return x * gain


def to_pcm16(x, seed=1):
    rng = np.random.default_rng(seed)
    dither = (rng.random(x.shape) - rng.random(x.shape)) / 32768.0  # TPDF, one LSB
    return np.clip(np.round((x + dither) * 32767), -32768, 32767).astype("<i2")


def write_wav(path, pcm, channels):
    with wave.open(path, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def encode_ogg(wav_path, ogg_path, quality, title, serial):
    subprocess.run(["oggenc", "-Q", "-q", str(quality), "-s", str(serial),
                    "-t", title, "-a", "Glimmer", "-o", ogg_path, wav_path], check=True)


def render_track(track, out_path, serial, quality=3, keep=None):
    loop_us = track.beats * track.beat_us
    if loop_us % 640_000:
        raise ValueError(f"{track.title}: a loop of {loop_us} us is not a multiple of 0.64 s")
    loop = loop_us * RATE // 1_000_000
    with tempfile.TemporaryDirectory() as tmp:
        mid = os.path.join(tmp, "t.mid")
        write_midi(track, mid)
        audio = fluidsynth_render(mid, os.path.join(tmp, "t.raw"))
        one = audio[loop:2 * loop]
        # Seam check: after the loop's last sample the game plays its first;
        # the true continuation is the start of the third repeat.
        seam = 3 * RATE
        mismatch = np.abs(audio[loop:loop + seam] - audio[2 * loop:2 * loop + seam]).max()
        if mismatch > 1e-3 * np.abs(one).max():
            raise RuntimeError(f"{track.title}: repeats differ at the seam by {mismatch}, loop would click")
        mixed = normalise(circular_reverb(one))
        wav = os.path.join(tmp, "t.wav")
        write_wav(wav, to_pcm16(mixed, serial), 2)
        if keep:
            mido.MidiFile(mid).save(keep)
        encode_ogg(wav, out_path, quality, track.title, serial)
    return {"seconds": loop / RATE, "mismatch_db": 20 * np.log10(mismatch / np.abs(one).max() + 1e-12), "rms_db": 20 * np.log10(np.sqrt((mixed ** 2).mean())),
            "peak_db": 20 * np.log10(np.abs(mixed).max())}
