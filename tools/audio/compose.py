"""Small composition engine for Glimmer's music.

A track is a key, a metre, a tempo, a form made of eight-bar sections and an
arrangement of instrument layers per section.  Melodies are built from a
motif per section that is restated over the changing harmony, so every tune
has a hummable theme; accompaniment layers (bass, arpeggios, pads, comping,
bells, soft percussion) follow the chords.  Everything is seeded, so the same
source always gives the same notes.

The output is a list of notes per MIDI channel, written as one loop of the
piece (see render.py, which repeats and cuts it for a seamless loop).
"""
import random
from dataclasses import dataclass, field

MODES = {
    "major": [0, 2, 4, 5, 7, 9, 11],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
    "minor": [0, 2, 3, 5, 7, 8, 10],
    "lydian": [0, 2, 4, 6, 7, 9, 11],
    "mixolydian": [0, 2, 4, 5, 7, 9, 10],
}
NUMERALS = {"I": 0, "II": 1, "III": 2, "IV": 3, "V": 4, "VI": 5, "VII": 6}
PITCH_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_number(name):
    """'F4' -> 65, 'Eb3' -> 51 (C4 = 60)."""
    pc = PITCH_NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        pc += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + pc


@dataclass
class Note:
    start: float  # beats from the loop start
    length: float  # beats
    pitch: int
    velocity: int


class Key:
    def __init__(self, tonic, mode):
        self.tonic = note_number(tonic)  # a tonic near the melody's middle
        self.steps = MODES[mode]

    def pitch(self, idx):
        """Scale index (0 = tonic, 7 = tonic an octave up, negative below) to MIDI."""
        octave, deg = divmod(idx, 7)
        return self.tonic + 12 * octave + self.steps[deg]

    def index_below(self, pitch):
        """Largest scale index whose pitch is <= pitch."""
        idx = (pitch - self.tonic) * 7 // 12 - 2
        while self.pitch(idx + 1) <= pitch:
            idx += 1
        return idx


class Chord:
    """A diatonic chord: numeral I..VII, optional '7', 'sus4', 'add9'."""

    def __init__(self, symbol):
        self.symbol = symbol
        s = symbol
        self.seventh = "7" in s
        self.sus4 = "sus4" in s
        self.add9 = "add9" in s
        numeral = "".join(c for c in s if c.upper() in "IV")
        self.root = NUMERALS[numeral.upper()]

    def degrees(self):
        """Chord tones as scale degrees 0..6 (root first)."""
        r = self.root
        tones = [r, (r + (3 if self.sus4 else 2)) % 7, (r + 4) % 7]
        if self.seventh:
            tones.append((r + 6) % 7)
        if self.add9:
            tones.append((r + 1) % 7)
        return tones

    def has(self, idx):
        return idx % 7 in self.degrees()[:3 + self.seventh]


def parse_bars(text):
    """'I | IV V | vi' -> [[I], [IV, V], [vi]] (one or two chords per bar)."""
    return [[Chord(s) for s in bar.split()] for bar in text.split("|")]


# Rhythms of one bar, in beats.  Motifs start from these.
RHYTHMS = {
    4: [[1, 1, 1, 1], [1.5, 0.5, 1, 1], [1, 0.5, 0.5, 2], [0.5, 0.5, 1, 1, 1],
        [2, 1, 1], [1, 1, 2], [1.5, 0.5, 2], [0.5, 0.5, 0.5, 0.5, 1, 1],
        [1, 1, 1, 0.5, 0.5], [1.5, 1.5, 1], [0.5, 1, 0.5, 2]],
    3: [[1, 1, 1], [2, 1], [1.5, 0.5, 1], [1, 0.5, 0.5, 1], [0.5, 0.5, 1, 1],
        [1, 2], [0.5, 0.5, 0.5, 0.5, 1]],
}
CADENCE_RHYTHMS = {4: [[1, 1, 2], [2, 2], [1.5, 0.5, 2], [0.5, 0.5, 1, 2], [4]],
                   3: [[1, 2], [3], [2, 1]]}
STRONG = {4: (0.0, 2.0), 3: (0.0,)}


def chord_at(bars, bar, beat, bpb):
    chords = bars[bar]
    return chords[min(int(beat * len(chords) / bpb), len(chords) - 1)]


def nearest_chord_tone(idx, chord, direction=0):
    best = None
    for d in (0, 1, -1, 2, -2, 3, -3):
        if direction and d * direction < 0:
            continue
        if chord.has(idx + d):
            if best is None or abs(d) < abs(best):
                best = d
    return idx + (best if best is not None else 0)


class MelodyWriter:
    """Writes an eight-bar (or longer) melody over a chord progression."""

    def __init__(self, key, bpb, rng, lo, hi):
        self.key, self.bpb, self.rng = key, bpb, rng
        self.lo, self.hi = lo, hi  # scale-index range of the melody

    def reflect(self, idx, step):
        """Moves by step, turning back instead of leaving the range."""
        new = idx + step
        if new > self.hi or new < self.lo:
            new = idx - step
        return max(self.lo, min(self.hi, new))

    def fresh_bar(self, bars, bar, rhythm, prev, leap_chance=0.2):
        """New pitches for a rhythm: chord tones on strong beats, steps between."""
        out, t, idx = [], 0.0, prev
        centre = (self.lo + self.hi) / 2
        for dur in rhythm:
            chord = chord_at(bars, bar, t, self.bpb)
            if self.rng.random() < leap_chance:
                step = self.rng.choice([-3, -2, 2, 3, 4])
            else:
                step = self.rng.choice([-1, -1, 1, 1, 1, 2, -2, 0])
            # drift back towards the middle of the range
            if (idx - centre) * step > 0 and abs(idx - centre) > 2 and self.rng.random() < 0.6:
                step = -step
            idx = self.reflect(idx, step)
            if t in STRONG[self.bpb] or dur >= 1.5:
                idx = self.fit(nearest_chord_tone(idx, chord), chord)
            out.append((t, dur, idx))
            t += dur
        return out

    def fit(self, idx, chord):
        """idx, or the nearest chord tone inside the range when idx is outside it."""
        if self.lo <= idx <= self.hi:
            return idx
        inside = [i for i in range(self.lo, self.hi + 1) if chord.has(i)]
        return min(inside, key=lambda i: abs(i - idx))

    def restate(self, motif, bars, bar, prev):
        """The motif's rhythm and contour, moved to fit this bar's chord."""
        first_chord = chord_at(bars, bar, 0.0, self.bpb)
        start = nearest_chord_tone(prev + self.rng.choice([-1, 0, 1]), first_chord)
        base = motif[0][2]
        low = min(i for _, _, i in motif) - base
        high = max(i for _, _, i in motif) - base
        for _ in range(8):  # slide along the chord until the whole motif fits
            if start + low < self.lo:
                start = nearest_chord_tone(start + 1, first_chord, 1)
            elif start + high > self.hi:
                start = nearest_chord_tone(start - 1, first_chord, -1)
        out = []
        for t, dur, idx in motif:
            new = start + idx - base
            chord = chord_at(bars, bar, t, self.bpb)
            if t in STRONG[self.bpb] or dur >= 1.5:
                new = nearest_chord_tone(new, chord)
            out.append((t, dur, self.fit(new, chord)))
        return out

    def cadence(self, bars, bar, prev, goal_degrees):
        """Last bar of a phrase: approach and land on a goal degree."""
        rhythm = self.rng.choice(CADENCE_RHYTHMS[self.bpb])
        out, t, idx = [], 0.0, prev
        for i, dur in enumerate(rhythm):
            chord = chord_at(bars, bar, t, self.bpb)
            if i == len(rhythm) - 1:
                candidates = [idx + d for d in range(-4, 5)
                              if (idx + d) % 7 in goal_degrees and self.lo <= idx + d <= self.hi]
                idx = min(candidates, key=lambda c: abs(c - idx)) if candidates else idx
            else:
                idx = self.fit(nearest_chord_tone(self.reflect(idx, self.rng.choice([-1, 1, 2, -1])), chord), chord)
            out.append((t, dur, idx))
            t += dur
        return out

    def section(self, bars, start_idx, end_goal):
        """An eight-bar period: a b a' c | a b a'' cadence (bars counted from 0).

        end_goal: scale degrees the last note may land on."""
        bpb = self.bpb
        rhythm_a = self.rng.choice(RHYTHMS[bpb])
        rhythm_c = self.rng.choice([r for r in RHYTHMS[bpb] if r != rhythm_a])
        melody = []
        motif = self.fresh_bar(bars, 0, rhythm_a, start_idx)
        prev = motif[-1][2]
        phrase_goals = [[1, 4], end_goal]  # half cadence, then the section's goal
        for half in range(2):
            b0 = 4 * half
            m1 = motif if half == 0 else self.restate(motif, bars, b0, prev)
            prev = m1[-1][2]
            m2 = self.restate(motif, bars, b0 + 1, prev + self.rng.choice([-2, 2, 1]))
            prev = m2[-1][2]
            m3 = self.fresh_bar(bars, b0 + 2, rhythm_c, prev, leap_chance=0.15)
            prev = m3[-1][2]
            m4 = self.cadence(bars, b0 + 3, prev, phrase_goals[half])
            prev = m4[-1][2]
            for k, part in enumerate((m1, m2, m3, m4)):
                melody += [(b0 + k, t, dur, idx) for t, dur, idx in part]
        return melody


@dataclass
class Layer:
    role: str          # lead, counter, bass, arp, pad, comp, bells, drums
    channel: int
    program: int
    volume: int = 100  # CC7
    pan: int = 64      # CC10
    octave: int = 0    # shift in octaves relative to the role's default register
    velocity: int = 80
    style: str = ""    # role-dependent pattern name


@dataclass
class Track:
    title: str
    key: Key
    bpb: int
    beat_us: int       # microseconds per beat (the MIDI tempo)
    seed: int
    sections: dict     # letter -> progression text (8 bars)
    form: list         # e.g. ["A", "A", "B", "A", "C", "A"]
    layers: dict       # name -> Layer
    arrangement: dict  # letter (or letter + occurrence, e.g. "A2") -> layer names
    melody_range: tuple = (-1, 9)  # scale indices
    turnaround: str = "V"  # chord of the loop's last bar, leading back to bar one
    notes: dict = field(default_factory=dict)  # channel -> [Note]

    @property
    def bars(self):
        return 8 * len(self.form)

    @property
    def beats(self):
        return self.bars * self.bpb

    @property
    def bpm(self):
        return 60e6 / self.beat_us

    @property
    def seconds(self):
        return self.beats * self.beat_us / 1e6


def voice_chord(key, chord, prev, lo, hi, count=4):
    """Close voicing of the chord inside [lo, hi], nearest to the previous one."""
    pcs = [key.pitch(d) % 12 for d in chord.degrees()]
    candidates = sorted(p for p in range(lo, hi + 1) if p % 12 in pcs)
    best, best_cost = None, None
    for i in range(len(candidates) - count + 1):
        v = candidates[i:i + count]
        if len({p % 12 for p in v}) < min(3, len(pcs)):
            continue
        cost = sum(abs(a - b) for a, b in zip(v, prev)) if prev else abs(v[0] - (lo + hi) // 2)
        if best is None or cost < best_cost:
            best, best_cost = v, cost
    return best or candidates[:count]


def compose(track):
    rng = random.Random(track.seed)
    key, bpb = track.key, track.bpb
    notes = {layer.channel: [] for layer in track.layers.values()}
    lo, hi = track.melody_range

    # One melody per section letter; restated (with fresh rhythm details) on return.
    melodies = {}
    prev_idx = 4
    last_section = len(track.form) - 1
    occurrences = {}
    voicing = None
    for s_no, letter in enumerate(track.form):
        occurrences[letter] = occurrences.get(letter, 0) + 1
        occ = occurrences[letter]
        bars = parse_bars(track.sections[letter])
        final = s_no == last_section
        if final:
            # the loop ends on the dominant, which leads back to the first bar
            bars = bars[:-1] + [[Chord(track.turnaround)]]
        writer = MelodyWriter(key, bpb, rng, lo, hi)
        if letter not in melodies or final:
            last = bars[-1][-1]
            goal = [0, 2] if last.root == 0 else last.degrees()[:3]
            if letter in melodies and final:
                # keep the theme, rewrite only the closing bar
                mel = [n for n in melodies[letter] if n[0] < 7]
                tail = writer.cadence(bars, 7, mel[-1][3], goal)
                mel += [(7, t, d, i) for t, d, i in tail]
            else:
                mel = writer.section(bars, prev_idx, goal)
                if letter not in melodies:
                    melodies[letter] = mel
        else:
            mel = melodies[letter]
        prev_idx = mel[-1][3]

        names = track.arrangement.get(f"{letter}{occ}", track.arrangement[letter])
        offset = s_no * 8 * bpb
        for name in names:
            layer = track.layers[name]
            out = notes[layer.channel]
            role = layer.role
            if role in ("lead", "counter", "bells_melody"):
                shift = 12 * layer.octave
                for bar, t, dur, idx in mel:
                    vel = layer.velocity + (8 if t == 0 else 0) + rng.randint(-5, 5)
                    if role == "bells_melody" and t not in STRONG[bpb]:
                        continue
                    gate = 0.92 if dur < 2 else 0.97
                    out.append(Note(offset + bar * bpb + t, dur * gate, key.pitch(idx) + shift,
                                    max(30, min(120, vel))))
            elif role == "harmony":
                # a third or sixth below the melody on long notes
                shift = 12 * layer.octave
                for bar, t, dur, idx in mel:
                    if dur < 1:
                        continue
                    chord = chord_at(bars, bar, t, bpb)
                    below = idx - 2
                    if not chord.has(below):
                        below = nearest_chord_tone(idx - 2, chord, -1)
                        if below >= idx:
                            below = idx - 3
                    out.append(Note(offset + bar * bpb + t, dur * 0.95, key.pitch(below) + shift,
                                    layer.velocity + rng.randint(-4, 4)))
            else:
                for bar in range(8):
                    for half, chord in enumerate(bars[bar]):
                        span = bpb / len(bars[bar])
                        t0 = offset + bar * bpb + half * span
                        voicing = accompany(out, layer, key, chord, t0, span, bpb, rng, voicing,
                                            last=(final and bar == 7))
    for ch in notes:
        notes[ch].sort(key=lambda n: (n.start, n.pitch))
    track.notes = notes
    return track


def accompany(out, layer, key, chord, t0, span, bpb, rng, voicing, last=False):
    """Appends one chord's worth of a pattern; returns the pad voicing for voice leading."""
    role, style = layer.role, layer.style
    root_pc = key.pitch(chord.root) % 12
    vel = layer.velocity

    def v(extra=0):
        return max(20, min(120, vel + extra + rng.randint(-4, 4)))

    if role == "bass":
        base = 36 + 12 * layer.octave
        root = base + (root_pc - base) % 12
        fifth = root + 7 if root + 7 <= base + 16 else root - 5
        if style == "long" or span < bpb:
            out.append(Note(t0, span * 0.95, root, v(6)))
            if span >= 2 and style != "long":
                pass
        elif style == "waltz":
            out.append(Note(t0, 0.9, root, v(6)))
        elif style == "walk":
            third = key.pitch(chord.degrees()[1]) % 12
            third = root + (third - root_pc) % 12
            for i, p in enumerate([root, third, fifth, root + 12 if root + 12 < base + 20 else fifth]):
                out.append(Note(t0 + i, 0.85, p, v(4 if i == 0 else 0)))
        else:  # root and fifth
            if bpb == 4:
                out.append(Note(t0, 1.4, root, v(6)))
                out.append(Note(t0 + 1.5, 0.45, root, v(-8)))
                out.append(Note(t0 + 2, 1.4, fifth, v(0)))
                out.append(Note(t0 + 3.5, 0.45, root, v(-8)))
            else:
                out.append(Note(t0, 1.9, root, v(6)))
                out.append(Note(t0 + 2, 0.9, fifth, v(-4)))
        return voicing

    if role == "pad":
        voicing = voice_chord(key, chord, voicing, 52 + 12 * layer.octave, 74 + 12 * layer.octave)
        for p in voicing:
            out.append(Note(t0, span * 0.98, p, v()))
        return voicing

    tones = voice_chord(key, chord, None, 55 + 12 * layer.octave, 79 + 12 * layer.octave, 3)
    if role == "arp":
        # broken chord in eighths over an octave and a half, up then down
        ladder = tones + [p + 12 for p in tones]
        if style == "up":
            order = list(range(len(ladder)))
        else:
            order = list(range(len(ladder))) + list(range(len(ladder) - 2, 0, -1))
        step = 0.5 if style != "sixteenth" else 0.25
        n = int(round(span / step))
        for i in range(n):
            p = ladder[order[i % len(order)]]
            out.append(Note(t0 + i * step, step * 1.6, p, v(6 if i == 0 else -rng.randint(0, 6))))
        return voicing

    if role == "comp":
        if style == "waltz":
            hits = [(1, 0.8), (2, 0.8)] if span == 3 else [(span / 2, span / 2 * 0.8)]
        elif style == "alberti":
            low, mid, high = tones[0] - 12, tones[1] - 12 + 12 * (tones[1] - 12 < tones[0] - 12), tones[2] - 12
            pat = [low, high, mid, high]
            for i in range(int(span / 0.5)):
                out.append(Note(t0 + i * 0.5, 0.48, pat[i % 4], v(4 if i == 0 else -6)))
            return voicing
        else:  # gentle syncopated strum
            hits = [(0, 1.0), (1.5, 0.5), (2.5, 1.0), (3.5, 0.4)] if span == 4 else [(0, span * 0.9)]
        for t, d in hits:
            for k, p in enumerate(tones):
                out.append(Note(t0 + t + 0.012 * k, d * 0.95, p, v(-4 if t else 2)))
        return voicing

    if role == "bells":
        # a high chord tone at the start of every other chord, sometimes two
        if rng.random() < 0.7:
            p = tones[rng.randrange(len(tones))] + 12
            out.append(Note(t0, min(span, 2), p, v()))
            if span >= 3 and rng.random() < 0.4:
                out.append(Note(t0 + span / 2 + (0.5 if bpb == 4 else 0), 1, tones[-1] + 12, v(-10)))
        return voicing

    if role == "drums":
        kick, rim, shaker, hat = 36, 37, 70, 42
        if bpb == 4 and span == 4:
            out.append(Note(t0, 0.4, kick, v(4)))
            out.append(Note(t0 + 2, 0.4, kick, v(-6)))
            if style != "light":
                out.append(Note(t0 + 1, 0.3, rim, v(-18)))
                out.append(Note(t0 + 3, 0.3, rim, v(-14)))
            for i in range(8):
                out.append(Note(t0 + i * 0.5, 0.2, shaker if style != "hat" else hat,
                                v(-20 if i % 2 else -10)))
            if last:
                out.append(Note(t0 + 3.5, 0.3, rim, v(-10)))
        elif bpb == 3 and span == 3:
            out.append(Note(t0, 0.4, kick, v(0)))
            for i in range(6):
                out.append(Note(t0 + i * 0.5, 0.2, shaker, v(-22 if i % 2 else -12)))
        else:
            out.append(Note(t0, 0.4, kick, v(-4)))
        return voicing
    raise ValueError(f"unknown role {role}")
