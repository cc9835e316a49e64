#!/usr/bin/env python3
"""Measures the rendered sounds as the game decodes them: how each effect stands over its music.

    balance.py SOUND_FOLDER         e.g. build/release/assets/sound

For each effect it prints its sample peak, where its energy lies, when it has fallen 40 dB, and
its loudest tenth of a second over the same tenth of its scene's music (battle_* over bg_battle,
the rest over bg_mainlobby) at the game's music volume: the median over many places in the loop,
and the tenth percentile, which is the music's loud moments. Loudness is K-weighted (ITU-R
BS.1770). It does so on full range and through two models of small speakers, a 2nd-order
high-pass at 300 Hz (a laptop) or 600 Hz (a phone) with a 2nd-order low-pass at 8 kHz, applied to
the effect and the music alike.

For the battle hits it then adds what the mixer makes of several hits in one frame, and how alike
the touch sets' hits are. The places in the loop are drawn from a fixed seed, so the figures are
the same every run. Decoding is lame's, which honours the encoder's header as the game's does.
"""

import cmath
import itertools
import math
import pathlib
import random
import statistics
import subprocess
import sys
import tempfile
import wave

RATE = 44100
WINDOW = RATE // 10
MUSIC_VOLUME = 0.6              # of the music, against effects at full volume
MASTER = 0.8                    # the mixer's gain on music and effects alike
PLACES = 240
SPEAKERS = {"full": None, "300 Hz": 300, "600 Hz": 600}
BANDS = (150, 600, 2500, 6000)
HITS = [f"battle_touch_{n}_0" for n in range(6)]
OTHER_HITS = ["battle_touch_0_3", "battle_touch_0_6"]     # the assist and the hazard of any set


# Filters

def biquads(samples, *stages):
    """The samples through a chain of biquads, each as (b0, b1, b2, a1, a2)."""
    for b0, b1, b2, a1, a2 in stages:
        out, x1, x2, y1, y2 = [], 0.0, 0.0, 0.0, 0.0
        append = out.append
        for x in samples:
            y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, x, y1, y
            append(y)
        samples = out
    return samples


def normalised(b0, b1, b2, a0, a1, a2):
    return b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0


def pass_filter(hz, q, high):
    """A 2nd-order high- or low-pass, by the bilinear transform."""
    w = math.tau * hz / RATE
    alpha, cos = math.sin(w) / (2 * q), math.cos(w)
    edge = (1 + cos) / 2 if high else (1 - cos) / 2
    return normalised(edge, -2 * edge if high else 2 * edge, edge, 1 + alpha, -2 * cos, 1 - alpha)


def k_weighting():
    """The two stages of BS.1770's weighting, for this rate: a shelf that lifts the treble by 4 dB,
    and a high-pass at 38 Hz."""
    gain, q, hz = 10 ** (3.999843853973347 / 40), 0.7071752369554196, 1681.974450955533
    w = math.tau * hz / RATE
    alpha, cos, root = math.sin(w) / (2 * q), math.cos(w), math.sqrt(gain)
    shelf = normalised(gain * ((gain + 1) + (gain - 1) * cos + 2 * root * alpha),
                       -2 * gain * ((gain - 1) + (gain + 1) * cos),
                       gain * ((gain + 1) + (gain - 1) * cos - 2 * root * alpha),
                       (gain + 1) - (gain - 1) * cos + 2 * root * alpha,
                       2 * ((gain - 1) - (gain + 1) * cos),
                       (gain + 1) - (gain - 1) * cos - 2 * root * alpha)
    return shelf, pass_filter(38.13547087602444, 0.5003270373238773, True)


def speaker(hz):
    butterworth = 1 / math.sqrt(2)
    return (pass_filter(hz, butterworth, True), pass_filter(8000, butterworth, False)) if hz else ()


# Sounds

def decoded(path):
    """Left and right, in full scale, as the game gets them."""
    with tempfile.TemporaryDirectory() as folder:
        target = pathlib.Path(folder) / "sound.wav"
        subprocess.run(["lame", "--quiet", "--decode", path, target], check=True)
        with wave.open(str(target)) as file:
            if (file.getframerate(), file.getnchannels(), file.getsampwidth()) != (RATE, 2, 2):
                raise ValueError(f"{path}: not 44.1 kHz 16-bit stereo")
            frames = file.readframes(file.getnframes())
    samples = memoryview(frames).cast("h")
    return [[x / 32768 for x in samples[side::2]] for side in (0, 1)]


def weighted(channels, hz, loop=False):
    """Each channel K-weighted and through the speaker model; a loop as it plays round and round."""
    stages = (*k_weighting(), *speaker(hz))
    if not loop:
        return [biquads(samples, *stages) for samples in channels]
    # A second of the loop's end settles the filters as the repeat before would have.
    lead = RATE
    return [biquads(samples[-lead:] + samples, *stages)[lead:] for samples in channels]


def energies(channels):
    """Running sums of the power of both channels, from the first sample on."""
    return list(itertools.accumulate((x * x + y * y for x, y in zip(*channels)), initial=0.0))


def decibels(x):
    return 10 * math.log10(max(x, 1e-20))


class Music:
    def __init__(self, channels):
        self.length = len(channels[0])
        self.peak = max(map(abs, itertools.chain(*channels)))
        self.dc = [statistics.fmean(samples) for samples in channels]
        self.energy = {}
        for name, hz in SPEAKERS.items():
            sums = energies(weighted(channels, hz, loop=True))
            # Once more round, so that a window may run over the seam.
            self.energy[name] = sums + [sums[-1] + x for x in sums[1:WINDOW + 1]]

    def window(self, speaker, start):
        sums, start = self.energy[speaker], start % self.length
        return sums[start + WINDOW] - sums[start]


def loudest(sums):
    """The start and the energy of the loudest window."""
    if len(sums) <= WINDOW:
        return 0, sums[-1]
    return max(((i, sums[i + WINDOW] - sums[i]) for i in range(len(sums) - WINDOW)), key=lambda x: x[1])


def margins(channels, music, places):
    """For each speaker model, the effect's loudest window over the music's same window at each
    place, in dB."""
    found = {}
    for name, hz in SPEAKERS.items():
        start, energy = loudest(energies(weighted(channels, hz)))
        found[name] = sorted(decibels(energy / (MUSIC_VOLUME ** 2 * music.window(name, place + start)))
                             for place in places)
    return found


def fall_time(channels, drop=40):
    """Seconds from the start until the level, in 5 ms steps, last stands within `drop` dB of its
    highest."""
    step = RATE // 200
    sums = energies(channels)
    levels = [sums[i + step] - sums[i] for i in range(0, len(sums) - step, step)]
    floor = max(levels) * 10 ** (-drop / 10)
    return (max(i for i, level in enumerate(levels) if level > floor) + 1) * step / RATE


# Spectra

def fft(values):
    """The discrete Fourier transform of a power of two values."""
    size = len(values)
    bits = size.bit_length() - 1
    out = [values[int(f"{i:0{bits}b}"[::-1], 2)] for i in range(size)]
    half = 1
    while half < size:
        turns = [cmath.exp(-1j * math.pi * k / half) for k in range(half)]
        for start in range(0, size, 2 * half):
            for k, turn in enumerate(turns):
                a, b = out[start + k], out[start + k + half] * turn
                out[start + k], out[start + k + half] = a + b, a - b
        half *= 2
    return out


def spectra(channels, size, hop):
    """The power spectrum of each frame of the mono sum, through a Hann window."""
    mono = [(x + y) / 2 for x, y in zip(*channels)]
    mono += [0.0] * size
    hann = [math.sin(math.pi * i / size) ** 2 for i in range(size)]
    for start in range(0, len(mono) - size, hop):
        frame = fft([x * w for x, w in zip(mono[start:start + size], hann)])
        yield [abs(z) ** 2 for z in frame[:size // 2]]


def spectrum_figures(channels):
    """The centroid in Hz and the share of energy in each band, in %."""
    size = 4096
    power = [sum(column) for column in zip(*spectra(channels, size, size // 2))]
    hz = [i * RATE / size for i in range(len(power))]
    total = sum(power)
    centroid = sum(map(lambda f, p: f * p, hz, power)) / total
    edges = (0, *BANDS, RATE)
    shares = [100 * sum(p for f, p in zip(hz, power) if low <= f < high) / total
              for low, high in itertools.pairwise(edges)]
    return centroid, shares


def spectrogram(channels, seconds=0.15):
    """dB in 1/3-octave bands (about 50 Hz to 16 kHz), frame by frame, over the first moments."""
    size = 1024
    edges = [50 * 2 ** (n / 3) for n in range(26)]
    bins = [[i for i in range(size // 2) if low <= i * RATE / size < high] for low, high in itertools.pairwise(edges)]
    frames = []
    for frame in itertools.islice(spectra(channels, size, size // 4), round(seconds * RATE / (size // 4))):
        frames.append([decibels(sum(frame[i] for i in band)) for band in bins])
    top = max(itertools.chain(*frames))
    return [[max(level, top - 60) for level in frame] for frame in frames]


def difference(a, b):
    """The rms of the difference of two spectrograms, in dB, each scaled to its own top."""
    a_top, b_top = max(itertools.chain(*a)), max(itertools.chain(*b))
    squares = [((x - a_top) - (y - b_top)) ** 2 for fa, fb in zip(a, b) for x, y in zip(fa, fb)]
    return math.sqrt(statistics.fmean(squares))


# Report

def peak(channels):
    return max(map(abs, itertools.chain(*channels)))


def dbfs(x):
    return 20 * math.log10(max(x, 1e-10))


def summed(*parts):
    """Sounds started in the same frame, each as (channels, gain), as the mixer adds them."""
    length = max(len(channels[0]) for channels, _ in parts)
    return [[sum(channels[side][i] * gain for channels, gain in parts if i < len(channels[side]))
             for i in range(length)] for side in (0, 1)]


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: balance.py SOUND_FOLDER")
    folder = pathlib.Path(sys.argv[1])
    sounds = {path.stem: decoded(path) for path in sorted(folder.glob("*.mp3"))}
    loops = {name: Music(sounds.pop(name)) for name in ("bg_battle", "bg_mainlobby")}

    print("loop          length s  peak dBFS  DC offset (left, right)")
    for name, music in loops.items():
        print(f"{name:13} {music.length / RATE:8.2f}  {dbfs(music.peak):9.1f}  "
              f"{music.dc[0]:+.5f}, {music.dc[1]:+.5f}")

    print("\nOver its music, loudest 100 ms, median; p10 of the places, in dB. Energy in % below 150 Hz,"
          "\n150-600, 600-2.5k, 2.5k-6k and above 6 kHz.\n")
    print(f"{'effect':24} {'peak':>5} {'-40dB':>5} {'centroid':>8}  {'energy %':19}  "
          + "  ".join(f"{name:>11}" for name in SPEAKERS))
    draw = random.Random(1770)
    for name, channels in sounds.items():
        music = loops["bg_battle" if name.startswith("battle_") else "bg_mainlobby"]
        places = [draw.randrange(music.length) for _ in range(PLACES)]
        centroid, shares = spectrum_figures(channels)
        found = margins(channels, music, places)
        columns = [f"{statistics.median(values):+5.1f};{values[len(values) // 10]:+5.1f}"
                   for values in found.values()]
        print(f"{name:24} {dbfs(peak(channels)):5.1f} {fall_time(channels):5.2f} {centroid:8.0f}  "
              + " ".join(f"{share:3.0f}" for share in shares) + "  " + "  ".join(columns))

    music_peak = loops["bg_battle"].peak
    print(f"\nPeaks of hits in one frame, in dBFS, with the music's own peak ({dbfs(music_peak):.1f} dBFS)"
          "\nadded at its volume: a bound that no place in the loop exceeds. Stacked: four copies at"
          f"\nfull volume. Raised: one copy at full scale, the music at {MASTER:g} of its volume and other"
          f"\nsounds at {MASTER:g}.\n")
    print(f"{'hit':18} {'alone':>6} {'4 stacked':>9} {'4 raised':>9} {'+ assist':>9} {'+ hazard':>9}")
    stacked_music, raised_music = MUSIC_VOLUME * music_peak, MASTER * MUSIC_VOLUME * music_peak
    for name in HITS + OTHER_HITS:
        hit = sounds[name]
        # The same sound twice in a frame is one raised copy, not two.
        others = [f"{dbfs(peak(summed((hit, MASTER), (sounds[other], MASTER))) + raised_music):9.1f}"
                  if other != name else f"{'-':>9}" for other in OTHER_HITS]
        print(f"{name:18} {dbfs(peak(hit)):6.1f} {dbfs(4 * peak(hit) + stacked_music):9.1f} "
              f"{dbfs(peak(hit) + raised_music):9.1f} " + " ".join(others))

    print("\nHow alike the hits are: rms difference of their spectrograms over the first 150 ms, in dB.\n")
    grams = {name: spectrogram(sounds[name]) for name in HITS}
    print(" " * 18 + "".join(f"{n:>6}" for n in range(len(HITS))))
    for name, gram in grams.items():
        print(f"{name:18}" + "".join(f"{difference(gram, other):6.1f}" for other in grams.values()))


if __name__ == "__main__":
    main()
