#!/usr/bin/env python3
"""Renders assets/Scores/**/X.score to assets/Sounds/**/X.ogg. assets/Scores/README.md describes the notation.

Needs the packages fluidsynth, fluid-soundfont-gm, sox and vorbis-tools. Building and testing do not.
"""
import argparse
import re
import struct
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
RATE = 44100
TICKS = 480  # in a beat
BEATS_IN_BAR = 4
RING_OUT = 4  # seconds left for the last notes and their echo
BEND_RANGE = 24  # semitones
DRUM_CHANNEL = 9
SEMITONES = dict(C=0, D=2, E=4, F=5, G=7, A=9, B=11)
DRUMS = dict(kick=36, rim=37, clap=39, hat=42, tambourine=54, bongo=60, conga=63, shaker=70, tick=76, tock=77,
             triangle=81)


@dataclass
class Voice:
    program: str
    steps: float = 2
    velocity: float = 90
    pan: float = 0
    gate: float = 0.9
    reverb: float = 30
    shift: float = 0
    notes: list = field(default_factory=list)  # (word, semitones)


@dataclass
class Score:
    tempo: float = 120
    swing: float = 0
    peak: float = -6
    bars: float = 0
    seconds: float = 0
    channels: float = 1
    sox: list = field(default_factory=list)
    voices: list = field(default_factory=list)


def expand(words, phrases):
    for word in words:
        if call := re.fullmatch(r"\$(\w+)([+-]\d+)?(?:\*(\d+))?", word):
            shift, times = int(call[2] or 0), int(call[3] or 1)
            yield from [(note, semitones + shift) for note, semitones in phrases[call[1]]] * times
        elif word != "|":
            yield word, 0


def parse(text):
    score, phrases, notes = Score(), {}, None
    for line in text.splitlines():
        words = re.sub(r"(^|\s)#.*", "", line).split()
        if not words:
            continue
        if line[0].isspace():
            notes += expand(words, phrases)
        elif words[1:2] == ["="]:
            notes = phrases[words[0]] = list(expand(words[2:], phrases))
        elif words[0] == "voice":
            settings = (word.split("=") for word in words[2:])
            score.voices.append(Voice(words[1], **{name: float(value) for name, value in settings}))
            notes = score.voices[-1].notes
        elif words[0] == "sox":
            score.sox += words[1:]
        elif hasattr(score, words[0]):
            setattr(score, words[0], float(words[1]))
        else:
            raise ValueError(f"unknown setting {words[0]}")
    for voice in score.voices:
        if score.bars and len(voice.notes) != score.bars * BEATS_IN_BAR * voice.steps:
            raise ValueError(f"voice {voice.program} lasts {len(voice.notes) / BEATS_IN_BAR / voice.steps} bars")
    return score


def key_of(name):
    if name in DRUMS:
        return DRUMS[name]
    note = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not note:
        raise ValueError(f"unknown note {name}")
    return 12 * (int(note[3]) + 1) + SEMITONES[note[1]] + {"#": 1, "b": -1, "": 0}[note[2]]


def bend(channel, semitones):
    value = min(round(8192 * (1 + semitones / BEND_RANGE)), 16383)
    return [0xE0 | channel, value & 127, value >> 7]


def play(voice, channel, swing):
    """The voice's MIDI messages, each with its beat."""
    def beat_of(step):
        return (step + swing * (step % 2)) / voice.steps

    if channel != DRUM_CHANNEL:
        yield 0, [0xC0 | channel, int(voice.program) - 1]
    for control, value in (10, 64 + 63 * voice.pan), (91, voice.reverb), (101, 0), (100, 0), (6, BEND_RANGE):
        yield 0, [0xB0 | channel, control, int(value)]
    for step, (word, semitones) in enumerate(voice.notes):
        if word in ("-", "."):
            continue
        last = step + 1
        while last < len(voice.notes) and voice.notes[last][0] == "-":
            last += 1
        start = beat_of(step)
        length = (beat_of(last) - start) * voice.gate
        chord, _, target = word.rstrip("!?").partition(">")
        keys = [key_of(name) for name in chord.split("+")]
        stress = {"!": 1.25, "?": 0.65}.get(word[-1], 1 if step % voice.steps == 0 else 0.88)
        yield start, bend(channel, 0)
        if target:
            for i in range(1, 33):
                yield start + length * i / 32, bend(channel, (key_of(target) - keys[0]) * i / 32)
        for key in keys:
            key += semitones + int(voice.shift)
            yield start, [0x90 | channel, key, min(int(voice.velocity * stress), 127)]
            yield start + length, [0x80 | channel, key, 0]


def midi_of(score):
    melodic = (channel for channel in range(16) if channel != DRUM_CHANNEL)
    events = [(0, [0xFF, 0x51, 3, *round(60e6 / score.tempo).to_bytes(3, "big")])]
    for voice in score.voices:
        events += play(voice, DRUM_CHANNEL if voice.program == "drums" else next(melodic), score.swing)
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + RING_OUT * score.tempo / 60, [0xFF, 0x2F, 0]))
    track, now = bytearray(), 0
    for beat, message in events:
        wait = round(beat * TICKS) - now
        now += wait
        track += bytes([0x80 | wait >> bits & 127 for bits in (21, 14, 7) if wait >> bits] + [wait & 127] + message)
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS) + b"MTrk" + struct.pack(">I", len(track)) + track


def render(score, font, target):
    with tempfile.TemporaryDirectory() as folder:
        def run(*command):
            subprocess.run([str(word) for word in command], cwd=folder, check=True, stdout=subprocess.DEVNULL)

        Path(folder, "score.mid").write_bytes(midi_of(score))
        run("fluidsynth", "-niq", "-C0", "-g", 0.3, "-r", RATE, "-O", "s32", "-F", "played.wav", font, "score.mid")
        run("sox", "-R", "played.wav", "shaped.wav", "channels", int(score.channels), "highpass", 30, "norm", -12,
            *score.sox)
        if score.bars:
            # What rings on after the last bar is laid over the first, so that the loop has no seam.
            length = f"{round(score.bars * BEATS_IN_BAR * 60 / score.tempo * RATE)}s"
            run("sox", "shaped.wav", "tail.wav", "trim", length)
            run("sox", "-m", "shaped.wav", "tail.wav", "cut.wav", "trim", 0, length)
        else:
            run("sox", "shaped.wav", "cut.wav", "silence", 1, "1s", "0.05%", "fade", "h", 0.001, score.seconds,
                score.seconds / 3)
        run("sox", "-R", "cut.wav", "-b", 16, "final.wav", "norm", score.peak)
        target.parent.mkdir(parents=True, exist_ok=True)
        run("oggenc", "-Q", "--serial", 1, "-q", 1 if score.channels == 2 else 3, "-o", target, "final.wav")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("scores", nargs="*", type=Path, help="all of them when none is named")
    parser.add_argument("--font", type=Path, default="/usr/share/sounds/sf2/FluidR3_GM.sf2")
    options = parser.parse_args()
    for path in options.scores or sorted(ASSETS.glob("Scores/**/*.score")):
        try:
            target = ASSETS / "Sounds" / path.resolve().relative_to(ASSETS / "Scores").with_suffix(".ogg")
            render(parse(path.read_text()), options.font.resolve(strict=True), target)
        except (OSError, KeyError, TypeError, ValueError, subprocess.CalledProcessError) as error:
            sys.exit(f"{path}: {error}")
        print(target.relative_to(ASSETS))


if __name__ == "__main__":
    main()
