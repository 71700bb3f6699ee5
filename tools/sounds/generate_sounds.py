#!/usr/bin/env python3
"""Synthesises the game's sound effects and music loop as small mono WAV files.

Every sound is built from a few primitives (tones with a pitch sweep, filtered noise, notes in
sequence) so the files are tiny and the script is the whole source of the audio. The output is
deterministic: running it again writes identical bytes.

    tools/sounds/generate_sounds.py [OUTPUT_DIR]   (default: assets/GameMain/Sounds)

All are 8-bit, 22050 Hz, mono: small enough to commit, plain enough for any mixer.
"""
import math
import os
import struct
import sys

RATE = 22050


class Noise:
    """A small linear congruential generator, so noise is the same on every run and platform."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (1664525 * self.state + 1013904223) & 0xFFFFFFFF
        return self.state / 0x7FFFFFFF - 1.0


def wave(kind, phase):
    """One sample of a periodic wave at `phase` (in cycles)."""
    p = phase % 1.0
    if kind == "sine":
        return math.sin(2 * math.pi * p)
    if kind == "square":
        return 1.0 if p < 0.5 else -1.0
    if kind == "triangle":
        return 4 * p - 1 if p < 0.5 else 3 - 4 * p
    if kind == "saw":
        return 2 * p - 1
    raise ValueError(kind)


def envelope(i, n, attack, release):
    """Linear attack and release, in samples, over a sound of n samples."""
    gain = 1.0
    if attack > 0 and i < attack:
        gain = i / attack
    if release > 0 and i > n - release:
        gain = min(gain, max(0.0, (n - i) / release))
    return gain


def tone(freq, seconds, kind="sine", end_freq=None, volume=0.6, attack=0.005, release=0.05):
    """A tone whose pitch slides exponentially from freq to end_freq."""
    n = int(seconds * RATE)
    end_freq = end_freq or freq
    out, phase = [], 0.0
    for i in range(n):
        f = freq * (end_freq / freq) ** (i / max(1, n - 1))
        phase += f / RATE
        out.append(volume * envelope(i, n, attack * RATE, release * RATE) * wave(kind, phase))
    return out


def noise(seconds, seed, volume=0.5, smooth=0.0, attack=0.002, release=0.05, decay=0.0):
    """White noise through a one-pole low-pass (smooth 0 = none, near 1 = dull), optionally
    decaying exponentially (decay = e-folds per second)."""
    n = int(seconds * RATE)
    gen, out, last = Noise(seed), [], 0.0
    for i in range(n):
        last = smooth * last + (1 - smooth) * gen.next()
        gain = envelope(i, n, attack * RATE, release * RATE) * math.exp(-decay * i / RATE)
        out.append(volume * gain * last)
    return out


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def sequence(*parts, gap=0.0):
    out = []
    for part in parts:
        out.extend(part)
        out.extend([0.0] * int(gap * RATE))
    return out


def note(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def hit(freq, seed, seconds=0.14, crack=0.5):
    """A melee strike: a falling thump under a short noise crack."""
    return mix(tone(freq, seconds, "triangle", freq * 0.5, 0.6, 0.002, 0.06),
               noise(seconds * 0.6, seed, crack, 0.3, 0.001, 0.04, 25))


def arpeggio(midis, step, kind="square", volume=0.35):
    return sequence(*[tone(note(m), step, kind, volume=volume, release=step * 0.5) for m in midis])


def music_loop():
    """Four bars of a marching tune in C major over a bass line, 120 beats per minute."""
    beat = 0.25
    melody = [72, 74, 76, 72, 76, 77, 79, 79, 81, 79, 77, 76, 74, 72, 74, 72]
    bass = [48, 48, 55, 55, 53, 53, 55, 55]
    lead = sequence(*[tone(note(m), beat, "square", volume=0.22, release=0.08) for m in melody])
    low = sequence(*[tone(note(m), beat * 2, "triangle", volume=0.35, release=0.1) for m in bass])
    drum = sequence(*[noise(0.06, 7 + i, 0.25, 0.6, 0.001, 0.03, 40) + [0.0] * int((beat - 0.06) * RATE)
                      for i in range(16)])
    return mix(lead, low, drum)


# Sound name -> samples. Names are the sound ids' names (and the file names).
SOUNDS = {
    "BGM": music_loop,
    "attack_1": lambda: hit(180, 1),
    "attack_2": lambda: mix(tone(1200, 0.12, "saw", 300, 0.3, 0.001, 0.05), noise(0.1, 2, 0.25, 0.5, 0.001, 0.05, 20)),
    "attack_3": lambda: hit(240, 3, 0.12, 0.6),
    "attack_4": lambda: mix(tone(900, 0.15, "sine", 200, 0.4), noise(0.12, 4, 0.3, 0.7, 0.001, 0.06, 15)),
    "attack_5": lambda: hit(150, 5, 0.16, 0.4),
    "attack_6": lambda: hit(300, 6, 0.1, 0.5),
    "attack_7": lambda: mix(tone(600, 0.2, "triangle", 120, 0.5), noise(0.18, 7, 0.35, 0.8, 0.002, 0.08, 10)),
    "healer": lambda: arpeggio([72, 76, 79, 84], 0.07, "sine", 0.4),
    "Boss_1": lambda: hit(90, 11, 0.3, 0.6),
    "Boss_2_1": lambda: mix(tone(120, 0.35, "saw", 60, 0.4, 0.01, 0.15), noise(0.3, 12, 0.3, 0.85, 0.01, 0.1, 6)),
    "Boss_2_2": lambda: noise(0.4, 13, 0.6, 0.9, 0.002, 0.2, 8),
    "Boss_3": lambda: mix(tone(700, 0.25, "saw", 150, 0.35), noise(0.2, 14, 0.2, 0.6, 0.001, 0.1, 12)),
    "Boss_4": lambda: hit(70, 15, 0.35, 0.7),
    "Boss_5_1": lambda: mix(tone(200, 0.3, "triangle", 80, 0.5), noise(0.3, 16, 0.4, 0.9, 0.05, 0.1, 5)),
    "Boss_6_1": lambda: mix(tone(400, 0.25, "square", 100, 0.25), noise(0.15, 17, 0.3, 0.5, 0.001, 0.08, 15)),
    "Boss_6_2": lambda: mix(tone(60, 0.4, "sine", 40, 0.7, 0.002, 0.2), noise(0.4, 18, 0.5, 0.92, 0.002, 0.2, 7)),
    "Boss_7": lambda: hit(110, 19, 0.3, 0.8),
    "attack_fire": lambda: noise(0.3, 21, 0.5, 0.75, 0.05, 0.12),
    "attack_shoot": lambda: mix(tone(2000, 0.1, "sine", 700, 0.35, 0.001, 0.04), noise(0.08, 22, 0.2, 0.2, 0.001, 0.04, 30)),
    "attack_throw": lambda: noise(0.22, 23, 0.45, 0.85, 0.06, 0.1),
    "Enemy_death": lambda: mix(tone(500, 0.25, "square", 90, 0.25), noise(0.2, 24, 0.3, 0.6, 0.001, 0.1, 10)),
    "button": lambda: tone(1000, 0.04, "square", 1400, 0.3, 0.001, 0.02),
    "NewCard": lambda: arpeggio([76, 79, 83, 88], 0.08),
    "GetCard": lambda: arpeggio([79, 86], 0.1),
    "Levelup_1": lambda: arpeggio([67, 72, 76], 0.08),
    "Levelup_2": lambda: arpeggio([72, 76, 79, 84, 88], 0.07),
    "WarDrum": lambda: sequence(*[mix(tone(70, 0.18, "sine", 45, 0.8, 0.001, 0.1),
                                      noise(0.08, 30 + i, 0.3, 0.8, 0.001, 0.05, 30)) for i in range(3)], gap=0.06),
    "GetCoin": lambda: sequence(tone(note(83), 0.06, "square", volume=0.3, release=0.02),
                                tone(note(88), 0.16, "square", volume=0.3, release=0.1)),
    "Award_appear": lambda: arpeggio([84, 88, 91, 96, 91, 96], 0.05, "triangle", 0.45),
    "CountDown": lambda: tone(880, 0.12, "square", volume=0.3, release=0.03),
    "Warning": lambda: sequence(*[tone(f, 0.15, "square", volume=0.25, release=0.02) for f in (660, 880, 660, 880)]),
    "DeathRay": lambda: mix(tone(1500, 0.6, "saw", 300, 0.3, 0.01, 0.2), tone(1530, 0.6, "saw", 305, 0.2, 0.01, 0.2)),
    "Inferno_1": lambda: mix(noise(0.5, 41, 0.45, 0.9, 0.3, 0.1), tone(150, 0.5, "triangle", 300, 0.2, 0.3, 0.1)),
    "Inferno_2": lambda: noise(0.45, 42, 0.8, 0.7, 0.001, 0.3, 6),
    "Revive": lambda: mix(arpeggio([60, 64, 67, 72, 76], 0.08, "sine", 0.35), tone(note(84), 0.4, "sine", volume=0.15)),
    "LuckyWheel": lambda: mix(tone(2500, 0.025, "square", 2000, 0.25, 0.001, 0.015), noise(0.02, 43, 0.2, 0.0, 0.001, 0.01)),
    "LuckyWheel_get": lambda: sequence(arpeggio([72, 76, 79], 0.09), tone(note(84), 0.3, "square", volume=0.3, release=0.2)),
}

BITS = 8


def write_wav(path, samples, bits):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = min(1.0, 0.95 / peak)
    if bits == 16:
        data = b"".join(struct.pack("<h", int(round(s * scale * 32767))) for s in samples)
    else:
        data = bytes(int(round(128 + s * scale * 127)) for s in samples)
    block = bits // 8
    header = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(data), b"WAVE", b"fmt ", 16, 1, 1, RATE,
                         RATE * block, block, bits, b"data", len(data))
    with open(path, "wb") as out:
        out.write(header + data)


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "GameMain", "Sounds")
    os.makedirs(out_dir, exist_ok=True)
    for name, make in SOUNDS.items():
        write_wav(os.path.join(out_dir, name + ".wav"), make(), BITS)
    print(f"wrote {len(SOUNDS)} sounds to {out_dir}")


if __name__ == "__main__":
    main()
