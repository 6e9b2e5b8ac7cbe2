#!/usr/bin/env python3
"""Synthesises the game's effects and music into assets/audio/. Needs sox, for Ogg Vorbis.

A sound is a list of (start in seconds, samples) built from the few instruments below. Everything is in C major,
so that effects agree with the music. Each file is levelled, encoded, decoded again and measured.
"""

import argparse
import math
import random
import shutil
import subprocess
import sys
from array import array
from functools import lru_cache
from itertools import accumulate
from pathlib import Path

RATE = 44100
OUTPUT = Path(__file__).resolve().parent.parent / "assets" / "audio"
RAW_FORMAT = ["-t", "f32", "-r", str(RATE), "-c", "1"]

# Loudness of a sound's loudest 100 ms as heard, in dB relative to full scale. What is heard on every tap sits below
# what rewards.
MUSIC, SUBTLE, NORMAL, FANFARE = -22, -22, -18, -16
PEAK_LIMIT = -1

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CHORDS = {
    "C": ("C3", "G2", "E4 G4 C5"),
    "Dm": ("D3", "A2", "D4 F4 A4"),
    "Em": ("E3", "B2", "E4 G4 B4"),
    "F": ("F2", "C3", "F4 A4 C5"),
    "G": ("G2", "D3", "D4 G4 B4"),
    "Am": ("A2", "E3", "E4 A4 C5"),
}


# Instruments


def frequency(note):
    """The pitch in hertz of a note such as "A4"."""
    return 440 * 2 ** ((SEMITONES[note[0]] - 9) / 12 + int(note[1]) - 4)


def soften(samples, attack):
    """Ramps both ends, so that a note neither starts nor stops with a click."""
    rise, fall, count = attack * RATE, 0.02 * RATE, len(samples)
    return [value * min(1, i / rise, (count - 1 - i) / fall) for i, value in enumerate(samples)]


def instrument(seconds, attack, partials):
    """A struck instrument, from its partials: (multiple of the pitch, level, decay per second)."""

    @lru_cache(maxsize=None)
    def play(note):
        modes = [(math.tau * frequency(note) * multiple, level, decay) for multiple, level, decay in partials]
        times = (i / RATE for i in range(int(seconds * RATE)))
        samples = [sum(level * math.exp(-decay * t) * math.sin(speed * t) for speed, level, decay in modes) for t in times]
        return soften(samples, attack)

    return play


marimba = instrument(0.7, 0.002, [(1, 1, 8), (2, 0.12, 14), (4, 0.22, 32)])
bell = instrument(1.2, 0.002, [(1, 1, 4.5), (2, 0.3, 7), (3, 0.1, 11), (5.4, 0.04, 25)])
keys = instrument(1.5, 0.012, [(1, 1, 3), (2, 0.3, 4.5), (3, 0.08, 7)])
pluck = instrument(0.3, 0.003, [(1, 1, 15), (2, 0.45, 22), (3, 0.2, 30)])
bass = instrument(0.7, 0.008, [(1, 1, 6), (2, 0.55, 8), (3, 0.25, 11)])
block = instrument(0.12, 0.001, [(1, 1, 45), (2.6, 0.35, 80)])


def glide(start, end, seconds):
    """A fading tone that slides between two frequencies: a pop when short, a drum when low."""
    count = int(seconds * RATE)
    phases = accumulate(math.tau * start * (end / start) ** (i / count) / RATE for i in range(count))
    return soften([math.sin(phase) * math.exp(-3.5 * i / count) for i, phase in enumerate(phases)], 0.003)


def whoosh(start, end, seconds):
    """A swell of noise through a band-pass filter that slides between two frequencies."""
    noise, count = random.Random(1), int(seconds * RATE)
    low = band = 0
    samples = []
    for i in range(count):
        tuning = 2 * math.sin(math.pi * start * (end / start) ** (i / count) / RATE)
        low += tuning * band
        band += tuning * (noise.uniform(-1, 1) - low - 0.5 * band)
        samples.append(band * math.sin(math.pi * i / count) ** 2)
    return samples


# Arranging


def phrase(play, notes, step=0.0, start=0.0, level=1.0):
    """Notes one step apart, or a chord when the step is 0. A "." is a rest."""
    return [
        (start + i * step, [value * level for value in play(note)]) for i, note in enumerate(notes.split()) if note != "."
    ]


def hit(samples, start=0.0, level=1.0):
    return [(start, [value * level for value in samples])]


def mix(parts, loop_seconds=None):
    """Sums the parts. In a loop, whatever rings past the end wraps round to the start, which hides the seam."""
    placed = [(round(start * RATE), samples) for start, samples in parts]
    length = round(loop_seconds * RATE) if loop_seconds else max(start + len(samples) for start, samples in placed)
    track = [0.0] * length
    for start, samples in placed:
        for i, value in enumerate(samples, start):
            track[i % length] += value
    return track


def echo(parts, delay, level):
    return parts + [(start + delay, [value * level for value in samples]) for start, samples in parts]


# The sounds


def effects():
    """Each effect's loudness and parts, by file name."""
    return {
        "button": (SUBTLE, hit(glide(480, 900, 0.08))),
        "button_back": (SUBTLE, hit(glide(700, 380, 0.09))),
        "button_play": (NORMAL, hit(glide(400, 800, 0.08)) + phrase(marimba, "G5 C6", 0.06, 0.02)),
        "button_toggle": (SUBTLE, phrase(block, "G5 C6", 0.045)),
        "answer_submit": (SUBTLE, hit(glide(360, 1050, 0.1)) + hit(whoosh(900, 2400, 0.12), level=0.4)),
        "answer_result": (NORMAL, phrase(marimba, "E5 G5", 0.06) + phrase(bell, "C6", start=0.12, level=0.6)),
        "answer_wrong": (NORMAL, phrase(pluck, "F4 B3", 0.11)),
        "round_start": (NORMAL, phrase(marimba, "G4 C5 E5", 0.08) + phrase(bell, "C5 G5", start=0.24, level=0.7)),
        "time_up": (NORMAL, phrase(bell, "G5 E5 C5", 0.12) + phrase(bass, "C3", start=0.24)),
        "result_win": (
            FANFARE,
            phrase(marimba, "C5 E5 G5 C6 . G5", 0.11)
            + phrase(keys, "C4 G4 C5 E5", start=0.66, level=0.45)
            + echo(phrase(bell, "C6 E6 G6 C7", 0.07, 0.66, 0.45), 0.28, 0.3),
        ),
        "result_lose": (NORMAL, phrase(keys, "E5 D5 B4", 0.24) + phrase(keys, "A3 E4 A4", start=0.72, level=0.6)),
        "result_draw": (NORMAL, phrase(marimba, "G5 D5 G5", 0.16) + phrase(keys, "G4 C5 D5", start=0.48, level=0.5)),
        "coin_to_bank": (SUBTLE, phrase(pluck, "G6 C7 E7", 0.035)),
        "star_to_bank": (SUBTLE, phrase(bell, "A5 D6 G6", 0.045)),
        "bonus_added": (NORMAL, phrase(marimba, "C5 G5 D6", 0.07)),
        "bonus_completed": (FANFARE, phrase(marimba, "C5 E5 G5 A5", 0.07) + phrase(bell, "C6 E6 G6", 0.03, 0.28, 0.6)),
        "rank_up": (
            FANFARE,
            phrase(marimba, "C5 F5 A5 D5 G5 B5", 0.1) + echo(phrase(bell, "C5 E5 G5 C6 E6", 0.03, 0.6, 0.5), 0.25, 0.3),
        ),
        "purchase": (NORMAL, phrase(block, "C5 G5", 0.05) + phrase(bell, "C6 E6 G6", 0.02, 0.12, 0.5)),
        "powerup": (NORMAL, hit(glide(300, 1500, 0.3)) + phrase(bell, "G5 D6", 0.08, 0.14, 0.6)),
        "dialog_open": (SUBTLE, hit(glide(300, 660, 0.14)) + hit(whoosh(600, 1800, 0.16), level=0.6)),
        "dialog_close": (SUBTLE, hit(glide(600, 280, 0.14)) + hit(whoosh(1800, 600, 0.16), level=0.6)),
        "screen_enter": (SUBTLE, hit(whoosh(400, 1600, 0.24)) + phrase(pluck, "G5", start=0.13, level=0.3)),
        "screen_exit": (SUBTLE, hit(whoosh(1600, 400, 0.22)) + phrase(pluck, "C5", start=0.11, level=0.3)),
        "summary_play": (NORMAL, phrase(marimba, "G4 C5 G5", 0.09)),
        "summary_wait": (NORMAL, phrase(keys, "E5 D5", 0.14)),
        "summary_over": (NORMAL, phrase(marimba, "D5 G4", 0.1) + phrase(keys, "E4 G4 C5", start=0.2, level=0.5)),
        "skip": (SUBTLE, hit(whoosh(600, 3000, 0.14)) + phrase(block, "C6", start=0.1, level=0.5)),
        "appear": (SUBTLE, phrase(pluck, "C5 E5 G5", 0.05)),
    }


def song(tempo, bars, lead, accompany):
    """A loop of (chord, eight melody notes) bars. `accompany` gives one bar's backing."""
    eighth = 30 / tempo
    parts = []
    for i, (chord, melody) in enumerate(bars):
        start = i * 8 * eighth
        parts += echo(phrase(lead, melody, eighth, start, 0.6), 3 * eighth, 0.18)
        parts += accompany(*CHORDS[chord], start, eighth)
    return mix(parts, len(bars) * 8 * eighth)


def menu_music():
    shaker = whoosh(5000, 6000, 0.06)

    def accompany(root, fifth, triad, start, eighth):
        parts = phrase(bass, f"{root} . . {root} {fifth} . . .", eighth, start, 0.6)
        parts += phrase(keys, triad, 0.015, start, 0.17) + phrase(keys, triad, 0.015, start + 5 * eighth, 0.11)
        for beat in (1, 3, 5, 7):
            parts += hit(shaker, start + beat * eighth - 0.02, 0.035)
        return parts

    bars = [
        ("C", "E5 . G5 . . E5 D5 C5"), ("Am", "E5 . . C5 A4 . . ."),
        ("F", "A4 . C5 . F5 . E5 C5"), ("G", "D5 . . . . . G4 ."),
        ("C", "E5 . G5 . . A5 G5 E5"), ("Am", "C6 . . A5 E5 . . ."),
        ("Dm", "F5 . E5 D5 . A4 D5 ."), ("G", "B4 . D5 . G5 . . ."),
        ("F", "A5 . . G5 F5 . C5 ."), ("Em", "G5 . . E5 B4 . . ."),
        ("Dm", "F5 . . E5 D5 . F5 ."), ("C", "E5 . G5 . C5 . . ."),
        ("F", "A4 C5 F5 . A5 . G5 F5"), ("Am", "E5 . . C5 E5 . . ."),
        ("Dm", "D5 . F5 . A5 . F5 ."), ("G", "G5 . . D5 B4 . D5 ."),
    ]
    return song(100, bars, marimba, accompany)


def round_music():
    """Sparse and low, to leave room for thinking and for the rise in pitch in the last seconds."""
    kick, shaker = glide(150, 55, 0.14), whoosh(5000, 6000, 0.04)

    def accompany(root, fifth, triad, start, eighth):
        low, middle, high = triad.split()
        parts = phrase(bass, f"{root} . . {root} . . {fifth} .", eighth, start, 0.55)
        parts += phrase(pluck, f"{low} {high} {middle} {high} " * 2, eighth, start, 0.22)
        parts += phrase(block, ". . G5 . . . G5 .", eighth, start, 0.1)
        for beat in (0, 2, 4, 6):
            parts += hit(kick, start + beat * eighth, 0.35) + hit(shaker, start + (beat + 1) * eighth - 0.015, 0.05)
        return parts

    bars = [
        ("Am", "A4 . . C5 . . E5 ."), ("Am", ". . . . D5 C5 . ."),
        ("F", "A4 . . C5 . . F5 ."), ("G", "D5 . . . . . . ."),
        ("Am", "A4 . . C5 . . E5 ."), ("C", "G5 . . E5 . . C5 ."),
        ("Dm", "D5 . . F5 . . D5 ."), ("Em", "B4 . . . . . . ."),
        ("F", "C5 . C5 . . A4 . ."), ("G", "D5 . D5 . . B4 . ."),
        ("C", "E5 . G5 . E5 . D5 ."), ("Am", "C5 . . . . . . ."),
        ("F", "F5 . . E5 . . C5 ."), ("Dm", "D5 . . A4 . . D5 ."),
        ("G", "B4 . . D5 . . G5 ."), ("Em", "E5 . . . B4 . G4 ."),
    ]
    return song(120, bars, marimba, accompany)


def sounds():
    """Yields every sound as (name, loudness, samples)."""
    for name, (target, parts) in effects().items():
        yield name, target, mix(parts)
    yield "timer_warning", SUBTLE, mix(phrase(block, "C6 G5", 0.5), loop_seconds=1)
    yield "music_menu", MUSIC, menu_music()
    yield "music_round", MUSIC, round_music()


# Levelling and encoding


def biquad(samples, b, a):
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for x in samples:
        y = b[0] * x + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def hearing_weighted(samples):
    """Lifts the treble by 4 dB and drops the deep bass, as the ear does, so that a bright chime and a low thud that
    measure alike also sound alike (the K-weighting of broadcast loudness meters)."""
    k = math.tan(math.pi * 1681.97 / RATE)
    high, mid, q = 10 ** (4 / 20), 10 ** (2 / 20), 0.7072
    norm = 1 + k / q + k * k
    shelf = ([(high + mid * k / q + k * k) / norm, 2 * (k * k - high) / norm, (high - mid * k / q + k * k) / norm],
             [1, 2 * (k * k - 1) / norm, (1 - k / q + k * k) / norm])
    k, q = math.tan(math.pi * 38.14 / RATE), 0.5003
    norm = 1 + k / q + k * k
    rumble = ([1, -2, 1], [1, 2 * (k * k - 1) / norm, (1 - k / q + k * k) / norm])
    return biquad(biquad(samples, *shelf), *rumble)


def loudness(samples):
    """The RMS level of the loudest 100 ms as heard, in dB relative to full scale."""
    samples, window = hearing_weighted(samples), RATE // 10
    energy = [0, *accumulate(value * value for value in samples)]
    loudest = max(energy[min(i + window, len(samples))] - energy[i] for i in range(0, len(samples), window // 10))
    return 10 * math.log10(loudest / window)


def peak(samples):
    return 20 * math.log10(max(map(abs, samples)))


def write(path, samples, target):
    """Encodes the samples at the target loudness and returns what a player will decode."""
    gain = 10 ** ((target - loudness(samples)) / 20)
    levelled = array("f", (value * gain for value in samples))
    # -R makes the output repeatable, so that an unchanged sound leaves its file unchanged.
    subprocess.run(["sox", "-R", *RAW_FORMAT, "-", "-C", "5", path], input=levelled.tobytes(), check=True)
    return array("f", subprocess.run(["sox", path, *RAW_FORMAT, "-"], stdout=subprocess.PIPE, check=True).stdout)


def main():
    argparse.ArgumentParser(description=__doc__).parse_args()
    if not shutil.which("sox"):
        sys.exit("make_audio: sox is missing; install the Debian package sox")
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for name, target, samples in sounds():
        decoded = write(OUTPUT / f"{name}.ogg", samples, target)
        print(f"{name:16} {len(decoded) / RATE:6.2f} s  loudness {loudness(decoded):5.1f}  peak {peak(decoded):5.1f} dBFS")
        if peak(decoded) > PEAK_LIMIT:
            sys.exit(f"make_audio: {name} peaks above {PEAK_LIMIT} dBFS; lower its loudness")


if __name__ == "__main__":
    main()
