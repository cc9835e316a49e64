#!/usr/bin/env python3
"""Renders one score of assets/sounds to an MP3 file, the same every time.

    sounds.py SCORE OUTPUT.mp3 [RECORD.txt]

RECORD.txt, if named, gets one line of three numbers, so that a test can check that a decoder
gives back what was written: how many samples a channel has, the first sample at which either
channel is above a tenth of the sound's peak, and that level, of 32767.

Scores and the instruments.txt beside them are lists of statements. An indented line belongs to
the statement above it, and a # at the start of a word begins a comment.

A score:

    loudness -16             LUFS: of a whole loop, or of an effect's loudest tenth of a second
    loop 24                  music only: its length in bars of 16 steps
    tempo 104                beats a minute; a beat is four steps
    swing 0.2                the share of a step by which every second step is late
    chord F F2 C3 A3         names a voicing
    changes                  the voicing in force, bar by bar; several names share a bar evenly
        F | Bb C
    part flute bars=1-8      an instrument and its notes (options: see Part)
        C5:3 A4 .:4 F4+A4:8 | ...

A note is a pitch (C4, F#3, Bb5), the number of a note in the voicing in force (1 is its first),
a stroke for an unpitched instrument (X hard, x plain, o soft) or a rest (.). A + joins pitches or
numbers into a chord, :N makes a note N steps long, and a | must fall on the end of a bar.

An instrument is a sum of layers (options: see Instrument and Layer):

    instrument bell room=0.3
        tone decay=0.4
        noise hz=5000 decay=0.01 level=0.2
"""

import array
import dataclasses
import functools
import io
import itertools
import math
import operator
import pathlib
import random
import re
import subprocess
import sys
import wave

RATE = 44100
WET_RATE = RATE // 2    # the echo and the room are dull, so half the samples do, in half the time
STEPS_PER_BAR = 16
TABLE_SIZE = 4096
HIGHEST_HZ = 15000      # overtones above this are left out, so that none folds back
TAIL_SECONDS = 2        # left for the echo and the room to die away
MP3_FRAME = 1152        # samples
KNEE, CEILING = 0.45, 0.7       # of full scale: peaks above the one are bent to stay under the other
# Of a sound's peak: where a record says that it begins. The encoder smears an attack ahead of
# itself, but far below this, so that a decoder must give the onset back to a few samples.
FIRST_SOUND = 0.1
STROKES = {"X": 1.3, "x": 1.0, "o": 0.45}
STROKE_PITCH = 69
PITCH = re.compile(r"([A-G])([#b]?)(\d)")


@dataclasses.dataclass(frozen=True)
class Layer:
    """A `tone` or a `noise` and its envelope. Times are seconds, intervals are semitones."""

    kind: str
    level: float = 1
    hz: float = 0               # a fixed pitch, or a noise band's centre; 0 follows the note
    ratio: float = 1            # multiplies the pitch
    bend: float = 0             # starts this far off the pitch ...
    bend_time: float = 0.03     # ... and settles on it with this time constant
    sweep: float = 0            # moves this far in the course of the note
    vibrato: float = 0
    vibrato_hz: float = 5.5
    harmonics: tuple = (1,)     # tone: the strength of each harmonic
    saw: int = 0                # tone: that many harmonics of a sawtooth instead
    mellow: float = 0           # tone: time constant with which the overtones fade
    q: float = 1                # noise: the higher, the narrower the band
    attack: float = 0.002
    decay: float = math.inf     # time constant of the fall to `sustain`
    sustain: float = 0
    release: float = 0.05       # the fade after the note's end
    tremolo: float = 0          # depth, 0 to 1
    tremolo_hz: float = 6


@dataclasses.dataclass(frozen=True)
class Instrument:
    layers: tuple
    drive: float = 0            # saturation, which thickens drums and blasts
    room: float = 0.1           # how much goes to the room
    echo: float = 0             # how much goes to the echo


@dataclasses.dataclass(frozen=True)
class Part:
    instrument: Instrument
    notes: tuple
    bars: str = ""              # music: the notes repeat to fill these bars, as in 1-7,9,17-24
    at: float = 0               # effects: seconds before the first note
    step: float = 0             # effects: seconds a step, in place of the tempo
    gain: float = 0             # dB
    grow: float = 0             # dB gained from the first step to the last
    pan: float = 0              # -1 left to 1 right
    transpose: int = 0


@dataclasses.dataclass
class Score:
    loudness: float = -16
    loop: int = 0
    tempo: float = 150
    swing: float = 0
    changes: list = dataclasses.field(default_factory=list)     # for each bar, its voicings
    parts: list = dataclasses.field(default_factory=list)

    @property
    def step(self):
        return 15 / self.tempo


# Reading

def statements(path):
    """Each statement of a file: its words, and the words of each indented line under it."""
    found = []
    for line in path.read_text(encoding="utf-8").splitlines():
        words = re.sub(r"(^|\s)#.*", "", line).split()
        if words and line[0].isspace() and found:
            found[-1][1].append(words)
        elif words:
            found.append((words, []))
    return found


def options(record, words):
    """name=value words as keyword arguments, converted to the types of the record's fields."""
    types = {field.name: field.type for field in dataclasses.fields(record)}
    values = {}
    for word in words:
        name, _, text = word.partition("=")
        kind = look_up(types, name, "option")
        values[name] = tuple(map(float, text.split(","))) if kind is tuple else kind(text)
    return values


def look_up(table, name, what):
    if name not in table:
        raise ValueError(f"unknown {what} '{name}'")
    return table[name]


def pitch_number(name):
    """Semitones, with A4 at 69."""
    match = PITCH.fullmatch(name)
    if not match:
        raise ValueError(f"'{name}' is not a note")
    letter, accidental, octave = match.groups()
    shift = {"#": 1, "b": -1, "": 0}[accidental]
    return 12 * (int(octave) + 1) + "C D EF G A B".index(letter) + shift


def read_instruments(path):
    instruments = {}
    for (_, name, *words), lines in statements(path):
        layers = tuple(Layer(kind, **options(Layer, rest)) for kind, *rest in lines)
        instruments[name] = Instrument(layers, **options(Instrument, words))
    return instruments


def read_notes(words):
    """(name, steps) of each note and rest."""
    notes, position = [], 0
    for word in words:
        if word != "|":
            name, _, steps = word.partition(":")
            notes.append((name, int(steps or 1)))
            position += notes[-1][1]
        elif position % STEPS_PER_BAR:
            raise ValueError(f"a bar line after {position} steps in '{' '.join(words[:8])} ...'")
    return tuple(notes)


def read_score(path):
    instruments = read_instruments(path.with_name("instruments.txt"))
    score, chords = Score(), {}
    for (keyword, *words), lines in statements(path):
        body = list(itertools.chain.from_iterable(lines))
        if keyword == "part":
            instrument = look_up(instruments, words[0], "instrument")
            score.parts.append(Part(instrument, read_notes(body), **options(Part, words[1:])))
        elif keyword == "chord":
            chords[words[0]] = [pitch_number(name) for name in words[1:]]
        elif keyword == "changes":
            bars = [bar.split() for bar in " ".join(body).split("|") if bar.strip()]
            score.changes = [[look_up(chords, name, "chord") for name in bar] for bar in bars]
        else:
            vars(score).update(options(Score, [f"{keyword}={words[0]}"]))
    return score


# One note

@functools.cache
def wave_table(harmonics):
    turn = math.tau / TABLE_SIZE
    return [sum(strength * math.sin(turn * i * n) for n, strength in enumerate(harmonics, 1))
            for i in range(TABLE_SIZE)]


def sample_times(layer, seconds):
    length = seconds + layer.release
    if not layer.sustain:
        length = min(length, 9 * layer.decay)       # by then it is 78 dB down
    return [i / RATE for i in range(int(length * RATE))]


@functools.cache
def pitch_curve(layer, seconds):
    """For each sample, the factor by which the layer is off its pitch."""
    times = sample_times(layer, seconds)
    if not (layer.bend or layer.sweep or layer.vibrato):
        return [1.0] * len(times)
    wobble = math.tau * layer.vibrato_hz
    # As with a player, the vibrato takes a moment to set in.
    semitones = (layer.bend * math.exp(-t / layer.bend_time)
                 + layer.sweep * (t / seconds if t < seconds else 1)
                 + layer.vibrato * (t / 0.2 if t < 0.2 else 1) * math.sin(wobble * t) for t in times)
    return array.array("d", [2 ** (interval / 12) for interval in semitones])


@functools.cache
def envelope(layer, seconds):
    times = sample_times(layer, seconds)
    levels = [layer.level * (layer.sustain + (1 - layer.sustain) * math.exp(-t / layer.decay))
              * (t / layer.attack if t < layer.attack else 1)
              * ((1 - (t - seconds) / layer.release) ** 2 if t > seconds else 1) for t in times]
    if layer.tremolo:
        levels = [level * (1 - layer.tremolo * math.sin(math.pi * layer.tremolo_hz * t) ** 2)
                  for level, t in zip(levels, times)]
    return array.array("d", levels)


def tone(layer, hz, curve):
    harmonics = tuple(1 / n for n in range(1, layer.saw + 1)) or layer.harmonics
    harmonics = harmonics[:int(HIGHEST_HZ / hz / max(curve))]
    scale = hz * TABLE_SIZE / RATE
    places = [int(phase * scale) % TABLE_SIZE for phase in itertools.accumulate(curve)]
    bright = wave_table(harmonics)
    if not layer.mellow:
        return [bright[i] for i in places]
    dull = wave_table(tuple(strength * 0.45 ** n for n, strength in enumerate(harmonics)))
    fading = itertools.accumulate(itertools.repeat(math.exp(-1 / RATE / layer.mellow)), operator.mul)
    return [dull[i] + (bright[i] - dull[i]) * share for i, share in zip(places, fading)]


def noise(layer, hz, curve):
    """White noise through a state-variable band-pass, about equally strong at any centre and width."""
    draw = random.Random(f"{layer.hz} {layer.q}").random
    samples, band_state, low_state = [], 0.0, 0.0
    for factor, run in itertools.groupby(curve):
        g = math.tan(math.pi * min(hz * factor, HIGHEST_HZ) / RATE)
        damping, gain = 1 + g * (g + 1 / layer.q), (g * layer.q) ** -0.5
        for _ in run:
            band = (g * (2 * draw() - 1 - low_state) + band_state) / damping
            low_state += 2 * g * band
            band_state = 2 * band - band_state
            samples.append(band * gain)
    return samples


@functools.cache
def layer_samples(layer, pitch, seconds):
    source = look_up({"tone": tone, "noise": noise}, layer.kind, "layer")
    hz = (layer.hz or 440 * 2 ** ((pitch - 69) / 12)) * layer.ratio
    samples = source(layer, hz, pitch_curve(layer, seconds))
    return array.array("d", map(operator.mul, samples, envelope(layer, seconds)))


@functools.cache
def note_clips(instrument, pitches, seconds):
    """A note or a chord in mono, at RATE and at WET_RATE."""
    layers = [layer_samples(layer, pitch, seconds) for pitch in pitches for layer in instrument.layers]
    samples = map(sum, itertools.zip_longest(*layers, fillvalue=0.0))
    if instrument.drive:
        samples = (math.tanh(instrument.drive * x) for x in samples)
    fixed = array.array("q", [int(x * Track.UNIT) for x in samples])
    return Track.clip(fixed), Track.clip(fixed[::2])


# The mix

class Track:
    """A mono sum of clips.

    Adding sample by sample is too slow in Python. So a clip is one long integer with a sample in
    every 8 bytes, and a single multiplication and addition mixes all of it. The track keeps its
    samples offset by ZERO, so that a negative one never borrows from its neighbour.
    """

    UNIT = 1 << 24              # 1.0, as a sample and as a gain
    ZERO = 1 << 63
    SILENCE = ZERO.to_bytes(8, sys.byteorder)

    def __init__(self, length):
        self.data = bytearray(self.SILENCE * length)

    @classmethod
    def clip(cls, fixed):
        """(integer, size in bytes) of an array of signed 64-bit samples."""
        zeros = int.from_bytes(cls.SILENCE * len(fixed), sys.byteorder)
        return (int.from_bytes(fixed, sys.byteorder) ^ zeros) - zeros, 8 * len(fixed)

    def add(self, clip, start, gain):
        value, size = clip
        span = slice(8 * start, 8 * start + size)
        total = int.from_bytes(self.data[span], sys.byteorder) + value * round(gain * self.UNIT)
        self.data[span] = total.to_bytes(size, sys.byteorder)

    def samples(self):
        zero, scale = self.ZERO, self.UNIT ** -2
        return ((x - zero) * scale for x in memoryview(self.data).cast("Q"))


def pass_starts(part, length):
    """The step at which each pass through the part's notes begins."""
    if not part.bars:
        yield 0
        return
    for span in part.bars.split(","):
        first, _, last = span.partition("-")
        start, end = (int(first) - 1) * STEPS_PER_BAR, int(last or first) * STEPS_PER_BAR
        if (end - start) % length:
            raise ValueError(f"{length} steps of notes do not fill bars {span}")
        yield from range(start, end, length)


def note_pitches(score, name, position):
    if name in STROKES:
        return [STROKE_PITCH]
    if not name[0].isdigit():
        return [pitch_number(word) for word in name.split("+")]
    bar, step = divmod(position, STEPS_PER_BAR)
    voicings = score.changes[bar]
    voicing = voicings[step * len(voicings) // STEPS_PER_BAR]
    return [voicing[int(word) - 1] for word in name.split("+")]


def play(score, part):
    """Each note of a part as (clips, first sample, gain)."""
    step = part.step or score.step
    length = sum(steps for _, steps in part.notes)
    for start in pass_starts(part, length):
        position = start
        for name, steps in part.notes:
            if name != ".":
                pitches = tuple(p + part.transpose for p in note_pitches(score, name, position))
                time = part.at + step * (position + score.swing * (position % 2))
                decibels = part.gain + part.grow * (position - start) / length
                yield (note_clips(part.instrument, pitches, steps * step), round(time * RATE),
                       STROKES.get(name, 1) * 10 ** (decibels / 20))
            position += steps


def low_pass(samples, hz, rate=RATE):
    share, y = 1 - math.exp(-math.tau * hz / rate), 0.0
    return [y := y + share * (x - y) for x in samples]


def high_pass(samples, hz, rate=RATE):
    share, y = 1 - math.exp(-math.tau * hz / rate), 0.0
    return [x - (y := y + share * (x - y)) for x in samples]


def repeats(samples, delay, feedback):
    """What comes out of a delay line that feeds back into itself."""
    out = array.array("d", [0]) * delay
    for start in range(0, len(samples) - delay, delay):
        out.fromlist([x + feedback * y for x, y in zip(samples[start:start + delay], out[start:])])
    return out[:len(samples)]


def echo(send, seconds):
    """Left and right: repeats that get softer, and come later and fainter on the right."""
    delay = round(seconds * WET_RATE)
    left = repeats(low_pass(send, 3000, WET_RATE), delay, 0.35)
    return left, [0.0] * (delay // 3) + [0.6 * x for x in left]


def room(send, seconds):
    """Left and right: reverberation that falls by 60 dB in the given time."""
    # Bass in the room would only blur the beat.
    send = high_pass(low_pass(send, 4000, WET_RATE), 250, WET_RATE)
    # All-pass stages smear each attack, so that the delays below do not flutter.
    for delay in (263, 101):
        send = [0.64 * y - 0.6 * x for x, y in zip(send, repeats(send, delay, 0.6))]
    for delays in (523, 661, 809, 967), (563, 701, 773, 1013):
        yield map(sum, zip(*(repeats(send, d, 0.001 ** (d / WET_RATE / seconds)) for d in delays)))


def at_full_rate(wet):
    for x, y in itertools.pairwise(wet):
        yield x
        yield (x + y) / 2


def mix_down(score):
    """The left and the right channel."""
    notes = [(part, *note) for part in score.parts for note in play(score, part)]
    length = max(start + size // 8 for _, ((_, size), _), start, _ in notes) + TAIL_SECONDS * RATE
    left, right, room_send, echo_send = (Track(n) for n in (length, length, length // 2, length // 2))
    for part, (dry, wet), start, gain in notes:
        angle = (part.pan + 1) * math.pi / 4
        left.add(dry, start, gain * math.cos(angle))
        right.add(dry, start, gain * math.sin(angle))
        room_send.add(wet, start // 2, gain * part.instrument.room * 0.3)
        echo_send.add(wet, start // 2, gain * part.instrument.echo)
    rooms = room(room_send.samples(), 1.4 if score.loop else 0.6)
    echoes = echo(echo_send.samples(), (3 if score.loop else 1) * score.step)
    channels = []
    for track, reverberated, echoed in zip((left, right), rooms, echoes):
        wet = at_full_rate(map(operator.add, reverberated, echoed))
        channels.append(array.array("d", map(operator.add, track.samples(), wet)))
    return channels


# Mastering

def wrapped(samples, length):
    """A loop: whatever rings on past the end sounds over the start."""
    # As with the effects, an offset left by saturation goes first; before the wrap, so that the
    # filter sees the tail in its place and the seam stays whole.
    samples = array.array("d", high_pass(samples, 20))
    loop = array.array("d", [0]) * length
    loop[:len(samples)] = samples[:length]
    for i, x in enumerate(samples[length:]):
        loop[i % length] += x
    return loop


def trimmed(channels):
    """An effect: ends once it is 50 dB down, with a fade to silence."""
    # Saturation and very short low notes leave an offset.
    channels = [high_pass(samples, 20) for samples in channels]
    levels = list(map(math.hypot, *channels))
    floor = max(levels) * 10 ** (-50 / 20)
    end = max(i for i, level in enumerate(levels) if level > floor)
    fade = [min(5 * (end - i) / end, 1) for i in range(end + 1)]
    # The encoder spreads an attack a little backwards; without a lead-in that would be cut off.
    lead_in = [0.0] * (RATE // 500)
    return [lead_in + list(map(operator.mul, samples, fade)) for samples in channels]


def weighted_powers(samples):
    """Squared samples, with less bass and more treble, roughly as the ear and LUFS weigh them."""
    bass = middle = 0.0
    for x in samples:
        bass += 0.01 * (x - bass)           # below 70 Hz
        middle += 0.24 * (x - middle)       # below 1900 Hz
        weighted = x - bass + 0.58 * (x - middle)
        yield weighted * weighted


def loudness(channels, window):
    """LUFS of the loudest stretch of that many samples."""
    powers = map(operator.add, *map(weighted_powers, channels))
    energy = array.array("d", itertools.accumulate(powers, initial=0.0))
    most = max(map(operator.sub, energy[window:], energy), default=energy[-1])
    return 10 * math.log10(most / window) - 0.69


def limited(x):
    """Rounds off a peak, which leaves the game's mixer room to add sounds together."""
    span = CEILING - KNEE
    return math.copysign(KNEE + span * math.tanh((abs(x) - KNEE) / span), x)


def render(score):
    """16-bit samples, left and right in turn."""
    if score.loop:
        window = round(score.loop * STEPS_PER_BAR * score.step * RATE)
        channels = [wrapped(samples, window) for samples in mix_down(score)]
    else:
        window = RATE // 10
        channels = trimmed(mix_down(score))
    gain = 10 ** ((score.loudness - loudness(channels, window)) / 20)
    sides = map(gain.__mul__, itertools.chain.from_iterable(zip(*channels)))
    return array.array("h", (int(32767 * (x if -KNEE < x < KNEE else limited(x))) for x in sides))


# Encoding

def skip_margins(mp3, margin):
    """Raises the counts, in the encoder's header, of samples that a decoder drops at either end."""
    tag = mp3.index(b"LAME")
    counts, checksum = slice(tag + 21, tag + 24), slice(tag + 34, tag + 36)
    # Two 12-bit numbers.
    mp3[counts] = (int.from_bytes(mp3[counts], "big") + (margin << 12) + margin).to_bytes(3, "big")
    crc = 0
    for byte in mp3[:checksum.start]:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ (0xA001 if crc & 1 else 0)
    mp3[checksum] = crc.to_bytes(2, "big")


def wave_file(pcm):
    data = io.BytesIO()
    with wave.open(data, "wb") as file:
        file.setparams((2, 2, RATE, 0, "NONE", ""))
        file.writeframes(pcm)
    return data.getvalue()


def encode(pcm, path, loop):
    # An encoder smears a sudden start or end. So a loop is encoded with a margin of its own other
    # end on each side, which the decoder is then told to skip.
    if loop:
        pcm = pcm[-2 * MP3_FRAME:] + pcm + pcm[:2 * MP3_FRAME]
    path.parent.mkdir(parents=True, exist_ok=True)
    # lame writes its header only to a real file, and a build must not find a half-made one.
    draft = path.with_suffix(".part")
    # Effects are short and all attack, which takes more bits to keep sharp.
    quality = ["-V", "2"] if loop else ["-b", "256"]
    subprocess.run(["lame", "--quiet", "--noreplaygain", *quality, "-", draft],
                   input=wave_file(pcm), check=True)
    if loop:
        mp3 = bytearray(draft.read_bytes())
        skip_margins(mp3, MP3_FRAME)
        draft.write_bytes(mp3)
    draft.replace(path)


def record(pcm, path):
    level = int(FIRST_SOUND * max(map(abs, pcm)))
    first = next((i for i, x in enumerate(pcm) if abs(x) > level), len(pcm))
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(f"{len(pcm) // 2} {first // 2} {level}\n", encoding="utf-8")


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit("usage: sounds.py SCORE OUTPUT.mp3 [RECORD.txt]")
    source, output, *records = map(pathlib.Path, sys.argv[1:])
    try:
        score = read_score(source)
        pcm = render(score)
        encode(pcm, output, score.loop)
        for path in records:
            record(pcm, path)
    except (ValueError, OSError, subprocess.CalledProcessError) as error:
        sys.exit(f"{source}: {error}")


if __name__ == "__main__":
    main()
