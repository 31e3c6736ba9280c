"""Sound banks, with every clip synthesised from a line of notes. See docs/sound.md."""
import io
import math
import plistlib
import struct
import wave
from dataclasses import dataclass, field
from functools import cache
from pathlib import Path

from assets.kit.pack import Recipe, file, pack

__all__ = ["ambience", "effect", "media", "music", "sound_bank", "stopper", "Tune"]

SAMPLE_RATE = 16000
SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
MUSIC_EVENT = "startgamemenu"


@dataclass(frozen=True)
class Tune:
    """Notes such as "C5 E5+G5 . F#4", one to a `beat` of seconds: `+` makes a chord and `.` is a rest.
    Each note rings for `ring` seconds, like a small bell."""
    notes: str
    beat: float = 0.07
    ring: float = 0.3
    volume: float = 0.12


@dataclass(frozen=True)
class Sound:
    event: str
    tune: Tune = None
    loops: bool = False
    stops_others: bool = False
    when: dict = field(default_factory=dict)

    @property
    def duration(self):
        if not self.tune:
            return 0.0
        beats = len(self.tune.notes.split())
        return beats * self.tune.beat if self.loops else (beats - 1) * self.tune.beat + self.tune.ring


def effect(event, tune):
    return Sound(event, tune)


def ambience(event, tune):
    """Plays until "stopambience"."""
    return Sound(event, tune, loops=True)


def music(tune, **when):
    """What the game's one music event plays while these states and switches hold."""
    return Sound(MUSIC_EVENT, tune, loops=True, when=when)


def stopper(event):
    """An event that ends everything else on its game object."""
    return Sound(event, stops_others=True)


def sound_bank(name, *sounds):
    """The bank "name.bnk"."""
    def make():
        clips = [_clip(sound) for sound in sounds]
        header = [{"event": sound.event, "size": len(clip), "duration": sound.duration, "loops": sound.loops,
                   "stopsOthers": sound.stops_others, "when": sound.when} for sound, clip in zip(sounds, clips)]
        return plistlib.dumps(header) + b"\0" + b"".join(clips)

    return file(name + ".bnk", Recipe(Path(__file__).read_text() + repr(sounds), make))


def media(event, tune):
    """A voice message or the sound of a clip, in a bank of its own. The event's name must begin with "w"."""
    sound = effect(event, tune)
    pack.media_durations[event] = sound.duration
    return sound_bank(event, sound)


@cache
def _bell(note, ring):
    semitones = SEMITONES[note[0]] + note.count("#") - note.count("b") + 12 * (int(note[-1]) - 4)
    turn = 2 * math.pi * 440 * 2 ** (semitones / 12) / SAMPLE_RATE
    length, attack = int(ring * SAMPLE_RATE), 0.005 * SAMPLE_RATE
    return [(math.sin(turn * i) + 0.2 * math.sin(2 * turn * i)) * min(1, i / attack) * (1 - i / length) ** 3
            for i in range(length)]


def _clip(sound):
    tune = sound.tune
    if not tune:
        return b""
    samples = [0.0] * round(sound.duration * SAMPLE_RATE)
    for beat, chord in enumerate(tune.notes.split()):
        for note in chord.split("+") if chord != "." else ():
            # In a loop, the last notes ring on into the beginning.
            for at, level in enumerate(_bell(note, tune.ring), int(beat * tune.beat * SAMPLE_RATE)):
                samples[at % len(samples)] += level

    gain = 32767 * tune.volume / (max(map(abs, samples)) or 1)
    output = io.BytesIO()
    with wave.open(output, "wb") as clip:
        clip.setparams((1, 2, SAMPLE_RATE, 0, "NONE", ""))
        clip.writeframes(struct.pack(f"<{len(samples)}h", *(round(sample * gain) for sample in samples)))
    return output.getvalue()
