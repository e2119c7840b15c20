"""The seven music tracks of Glimmer.

Each track: key, metre, tempo, a seed for the melody writer, its eight-bar
sections (chords per bar), the form, the instruments (General MIDI program
numbers) and which instruments play in which section.  Occurrence-specific
arrangements use the section letter plus its occurrence number ("A2" is the
second A).

Tempos are given in microseconds per beat, the unit of a MIDI file, and loop
lengths are multiples of 0.64 s (28224 samples at 44.1 kHz), so every
repeat of the loop lands on the same audio block of the synthesiser and the
cut loop is sample-exact (render.py checks this).
"""
from compose import Key, Layer, Track

# General MIDI programs (0-based).
PIANO, CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA = 0, 8, 9, 10, 11, 12
NYLON_GUITAR, ACOUSTIC_BASS, FINGER_BASS, FRETLESS_BASS = 24, 32, 33, 35
CELLO, PIZZICATO, HARP, STRINGS, SLOW_STRINGS, CHOIR = 42, 45, 46, 48, 49, 52
FRENCH_HORN, OBOE, CLARINET, FLUTE, RECORDER, PAN_FLUTE = 60, 68, 71, 73, 74, 75
WARM_PAD, KALIMBA, DRUMS = 89, 108, 0


def blue_butterfly():
    layers = {
        "flute": Layer("lead", 0, FLUTE, volume=110, pan=60, octave=0, velocity=88),
        "clarinet": Layer("counter", 1, CLARINET, volume=100, pan=74, octave=-1, velocity=80),
        "bass": Layer("bass", 2, ACOUSTIC_BASS, volume=82, pan=64, velocity=82),
        "harp": Layer("arp", 3, HARP, volume=92, pan=44, velocity=70),
        "strings": Layer("pad", 4, SLOW_STRINGS, volume=70, pan=84, velocity=60),
        "glock": Layer("bells", 5, GLOCKENSPIEL, volume=85, pan=90, velocity=62),
        "shaker": Layer("drums", 9, DRUMS, volume=85, velocity=70, style="light"),
    }
    return Track(
        "Blue Butterfly", Key("F4", "major"), 4, 560_000, 1101,
        sections={
            "A": "I | vi | IV | V | I | vi | ii V | I",
            "B": "IV | I | IV | V | IV | I | ii | V",
            "C": "vi | iii | IV | I | vi | iii | ii | V",
        },
        form=["A", "A", "B", "A", "C", "B", "A"],
        layers=layers,
        arrangement={
            "A": ["flute", "harp", "bass"],
            "A2": ["flute", "harp", "bass", "strings", "shaker"],
            "A3": ["flute", "harp", "bass", "strings", "shaker", "glock"],
            "A4": ["flute", "harp", "bass", "strings", "glock"],
            "B": ["flute", "harp", "bass", "strings", "glock"],
            "B2": ["flute", "harp", "bass", "strings", "shaker"],
            "C": ["clarinet", "harp", "bass", "strings"],
        },
    )


def fantasy_of_mind():
    layers = {
        "musicbox": Layer("lead", 0, MUSIC_BOX, volume=127, pan=56, octave=1, velocity=100),
        "oboe": Layer("counter", 1, OBOE, volume=92, pan=76, octave=0, velocity=78),
        "bass": Layer("bass", 2, FRETLESS_BASS, volume=78, velocity=84, style="waltz"),
        "pizz": Layer("comp", 6, PIZZICATO, volume=88, pan=48, velocity=70, style="waltz"),
        "pad": Layer("pad", 4, WARM_PAD, volume=62, pan=80, velocity=58),
        "celesta": Layer("bells", 5, CELESTA, volume=95, pan=96, velocity=64),
    }
    return Track(
        "Fantasy of Mind", Key("Eb4", "major"), 3, 660_000, 2202,
        sections={
            "A": "I | IV | V | I | vi | IV | V | I",
            "B": "IV | V | iii | vi | ii | V | I | V",
            "C": "vi | V | IV | V | vi | iii | IV | V",
        },
        form=["A", "A", "B", "A", "C", "A", "B", "A"],
        layers=layers,
        arrangement={
            "A": ["musicbox", "bass", "pizz"],
            "A2": ["musicbox", "bass", "pizz", "pad"],
            "A3": ["musicbox", "bass", "pizz", "pad", "celesta"],
            "B": ["oboe", "bass", "pizz", "pad"],
            "C": ["oboe", "bass", "pad", "celesta"],
            "B2": ["musicbox", "oboe", "bass", "pizz", "pad"],
        },
    )


def happy_glimmer():
    layers = {
        "marimba": Layer("lead", 0, MARIMBA, volume=115, pan=58, octave=0, velocity=92),
        "vibes": Layer("counter", 1, VIBRAPHONE, volume=100, pan=76, octave=0, velocity=82),
        "vibes_harmony": Layer("harmony", 1, VIBRAPHONE, volume=100, pan=76, octave=0, velocity=62),
        "bass": Layer("bass", 2, FINGER_BASS, volume=82, velocity=84, style="walk"),
        "guitar": Layer("comp", 6, NYLON_GUITAR, volume=92, pan=42, velocity=66),
        "drums": Layer("drums", 9, DRUMS, volume=93, velocity=72),
    }
    return Track(
        "Happy Glimmer", Key("G4", "major"), 4, 480_000, 3303,
        sections={
            "A": "I | V | vi | IV | I | V | IV V | I",
            "B": "IV | V | I | vi | IV | V | iii vi | ii V",
            "C": "ii | V | I | vi | ii | V | IV | V",
        },
        form=["A", "A", "B", "A", "C", "A", "B", "A"],
        layers=layers,
        arrangement={
            "A": ["marimba", "bass", "guitar"],
            "A2": ["marimba", "bass", "guitar", "drums"],
            "A3": ["marimba", "vibes_harmony", "bass", "guitar", "drums"],
            "B": ["marimba", "bass", "guitar", "drums"],
            "C": ["vibes", "bass", "guitar"],
        },
    )


def mystical_forest():
    layers = {
        "panflute": Layer("lead", 0, PAN_FLUTE, volume=112, pan=62, octave=0, velocity=86),
        "choir_lead": Layer("counter", 1, CHOIR, volume=90, pan=70, octave=-1, velocity=74),
        "cello": Layer("bass", 2, CELLO, volume=75, velocity=76, style="long"),
        "kalimba": Layer("arp", 3, KALIMBA, volume=100, pan=40, velocity=74),
        "choir": Layer("pad", 4, CHOIR, volume=64, pan=88, velocity=56),
        "shaker": Layer("drums", 9, DRUMS, volume=77, velocity=64, style="light"),
    }
    return Track(
        "Mystical Forest", Key("A4", "dorian"), 4, 700_000, 4404,
        sections={
            "A": "I | IV | VII | I | III | IV | VII | I",
            "B": "III | VII | IV | I | III | VII | IV | IV",
            "C": "IV | V | III | I | IV | V | VII | I",
        },
        form=["A", "A", "B", "A", "C", "B", "A"],
        layers=layers,
        arrangement={
            "A": ["panflute", "kalimba", "cello"],
            "A2": ["panflute", "kalimba", "cello", "choir", "shaker"],
            "B": ["panflute", "kalimba", "cello", "choir"],
            "C": ["choir_lead", "kalimba", "cello", "shaker"],
            "B2": ["panflute", "kalimba", "cello", "choir", "shaker"],
        },
        melody_range=(-2, 8),
        turnaround="IV",
    )


def sanctuary():
    layers = {
        "piano": Layer("lead", 0, PIANO, volume=127, pan=60, octave=1, velocity=96),
        "horn": Layer("counter", 1, FRENCH_HORN, volume=86, pan=72, octave=0, velocity=70),
        "cello": Layer("bass", 2, CELLO, volume=72, velocity=70, style="long"),
        "piano_lh": Layer("comp", 6, PIANO, volume=90, pan=54, octave=0, velocity=54, style="alberti"),
        "strings": Layer("pad", 4, STRINGS, volume=62, pan=80, velocity=54),
        "celesta": Layer("bells", 5, CELESTA, volume=91, pan=96, velocity=58),
    }
    return Track(
        "Sanctuary", Key("D4", "major"), 4, 750_000, 5505,
        sections={
            "A": "I | IV | I | V | vi | IV | I V | I",
            "B": "vi | iii | IV | I | ii | IV | V | V",
            "C": "IV | V | iii | vi | IV | I | ii | V",
        },
        form=["A", "A", "B", "A", "C", "A"],
        layers=layers,
        arrangement={
            "A": ["piano", "piano_lh", "cello"],
            "A2": ["piano", "piano_lh", "cello", "strings"],
            "A3": ["piano", "piano_lh", "cello", "strings", "celesta"],
            "B": ["piano", "piano_lh", "cello", "strings"],
            "C": ["horn", "piano_lh", "cello", "strings", "celesta"],
        },
    )


def happy_reflections():
    layers = {
        "vibes": Layer("lead", 0, VIBRAPHONE, volume=127, pan=60, octave=1, velocity=100),
        "glock": Layer("bells_melody", 5, GLOCKENSPIEL, volume=83, pan=92, octave=1, velocity=60),
        "bass": Layer("bass", 2, ACOUSTIC_BASS, volume=80, velocity=80),
        "piano": Layer("comp", 6, PIANO, volume=88, pan=46, octave=0, velocity=58, style="alberti"),
        "strings": Layer("pad", 4, STRINGS, volume=64, pan=82, velocity=56),
        "drums": Layer("drums", 9, DRUMS, volume=81, velocity=66, style="light"),
    }
    return Track(
        "Happy Reflections", Key("C4", "major"), 4, 600_000, 6606,
        sections={
            "A": "I | V | vi | iii | IV | I | ii V | I",
            "B": "IV | V | iii | vi | ii | V | I | V",
            "C": "vi | IV | I | V | vi | IV | ii | V",
        },
        form=["A", "A", "B", "A", "C", "A"],
        layers=layers,
        arrangement={
            "A": ["vibes", "piano", "bass"],
            "A2": ["vibes", "piano", "bass", "strings", "drums"],
            "A3": ["vibes", "glock", "piano", "bass", "strings", "drums"],
            "B": ["vibes", "piano", "bass", "strings"],
            "C": ["vibes", "piano", "bass", "strings", "drums"],
        },
    )


def glimmer_theme():
    layers = {
        "recorder": Layer("lead", 0, RECORDER, volume=108, pan=62, octave=0, velocity=88),
        "glock": Layer("bells_melody", 5, GLOCKENSPIEL, volume=87, pan=90, octave=1, velocity=62),
        "bass": Layer("bass", 2, ACOUSTIC_BASS, volume=81, velocity=82),
        "pizz": Layer("arp", 3, PIZZICATO, volume=90, pan=40, velocity=70, style="up"),
        "piano": Layer("comp", 6, PIANO, volume=80, pan=52, velocity=56),
        "strings": Layer("pad", 4, STRINGS, volume=64, pan=84, velocity=56),
        "drums": Layer("drums", 9, DRUMS, volume=85, velocity=70),
    }
    return Track(
        "Glimmer Theme", Key("Bb4", "major"), 4, 500_000, 7707,
        sections={
            "A": "I | IV | vi | V | I | IV | V | I",
            "B": "ii | V | I | vi | ii | V | IV | V",
            "C": "IV | I | V | vi | IV | I | ii | V",
        },
        form=["A", "A", "B", "A", "C", "B", "A"],
        layers=layers,
        arrangement={
            "A": ["recorder", "pizz", "bass", "strings"],
            "A2": ["recorder", "glock", "pizz", "bass", "piano", "strings", "drums"],
            "B": ["recorder", "pizz", "bass", "piano", "strings"],
            "C": ["recorder", "glock", "pizz", "bass", "strings"],
            "B2": ["recorder", "pizz", "bass", "piano", "strings", "drums"],
        },
        melody_range=(-3, 7),
    )


# File name (without ".ogg") -> track builder.
TRACKS = {
    "Blue Butterfly": blue_butterfly,
    "Fantasy of Mind": fantasy_of_mind,
    "Happy Glimmer": happy_glimmer,
    "Mystical Forest": mystical_forest,
    "Sanctuary": sanctuary,
    "Happy Reflections": happy_reflections,
    "Glimmer Theme": glimmer_theme,
}
