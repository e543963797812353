"""Sounds: spoken lines (espeak-ng + sox), synthesized effects, the looping shower and tune.

Everything is rendered at 44.1 kHz and encoded with lame. Levels: voice peaks at -1 dBFS,
effects at -4 dBFS (the shower's hiss lower), music at -9 dBFS. The two loops ("shower.mp3", "bgquorin.mp3") are built
circularly (what rings past the end is folded back onto the start), so the last sample runs
straight into the first.
"""
import array
import math
import os
import shutil
import subprocess
import tempfile
import wave

import runner_sounds

RATE = 44100

VOICE_LINES = {
    "welcome.mp3": "Welcome, princess!",
    "wow.mp3": "Wow!",
    "cool.mp3": "Cool!",
    "ohwow.mp3": "Oh, wow!",
    "pretty.mp3": "So pretty!",
    "perfect.mp3": "Perfect!",
    "becarefull.mp3": "Be careful!",
    "ohono.mp3": "Oh no!",
}

VOICE_PEAK_DB = -1.0
# Loudest 50 ms of a spoken line: most lines reach it at VOICE_PEAK_DB by themselves.
VOICE_LOUDEST_DB = -11.5
EFFECT_PEAK_DB = -4.0
# Noise has little headroom between peak and average: at the effects' peak the hiss would be as
# loud as the voice (about -16 LUFS) for as long as the shower is held. This puts it near -23.
SHOWER_PEAK_DB = -11.0
MUSIC_PEAK_DB = -9.0


class ToolMissing(RuntimeError):
    pass


def need(tool):
    path = shutil.which(tool)
    if not path:
        raise ToolMissing("%s is not installed (apt-get install %s)" % (
            tool, {"sox": "sox libsox-fmt-mp3", "lame": "lame", "espeak-ng": "espeak-ng"}[tool]))
    return path


def run(cmd):
    r = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if r.returncode != 0:
        raise RuntimeError("%s failed: %s" % (" ".join(cmd), r.stderr.decode(errors="replace")))


def write_wav(path, samples):
    """Mono 16-bit WAV from floats in -1..1."""
    data = array.array("h", (int(max(-1.0, min(1.0, s)) * 32767) for s in samples))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


def normalise(samples, peak_db):
    peak = max(abs(s) for s in samples) or 1.0
    k = 10 ** (peak_db / 20.0) / peak
    return [s * k for s in samples]


def encode(wav, out, bitrate=128):
    """wav -> mp3 via a temp file, so no half-written mp3 appears under the final name."""
    need("lame")
    tmp = out + ".tmp"
    try:
        run(["lame", "--quiet", "--noreplaygain", "-b", str(bitrate), "-m", "m",
             "--resample", "44.1", wav, tmp])
        os.replace(tmp, out)
    finally:
        if os.path.exists(tmp):
            os.remove(tmp)


# --- voice -------------------------------------------------------------------------------

def voice(name, out):
    need("espeak-ng")
    need("sox")
    with tempfile.TemporaryDirectory() as d:
        raw = os.path.join(d, "raw.wav")
        proc = os.path.join(d, "proc.wav")
        run(["espeak-ng", "-v", "en-us+f4", "-p", "78", "-s", "150", "-a", "160", "-w", raw,
             VOICE_LINES[name]])
        shaped = os.path.join(d, "shaped.wav")
        # Brighter, a touch higher and rounder (headroom first, so nothing clips on the way).
        run(["sox", "-R", "-D", raw, "-r", str(RATE), "-c", "1", "-b", "16", shaped,
             "gain", "-8", "highpass", "140", "pitch", "180", "equalizer", "3000", "1.2q", "3",
             "compand", "0.01,0.2", "6:-60,-40,-20,-10,0,-5", "-3", "reverb", "18", "50", "40"])
        # Short silences at both ends, soft edges, peak at VOICE_PEAK_DB.
        peaked = os.path.join(d, "peaked.wav")
        run(["sox", "-R", "-D", shaped, peaked, "pad", "0.03", "0.12", "fade", "t", "0.01", "-0",
             "0.08", "gain", "-n", str(VOICE_PEAK_DB)])
        # A line whose peak is one short loud syllable ("Perfect!") sounds quieter than the rest
        # at the same peak: raise its loudest stretch to the others' level, limiting the peak.
        # The limiter gives back part of each lift, hence a few rounds.
        for _ in range(4):
            lift = VOICE_LOUDEST_DB - loudest_stretch_db(peaked)
            if lift <= 0.5:
                break
            run(["sox", "-R", "-D", peaked, proc, "gain", "-l", "%.2f" % lift,
                 "gain", "-n", str(VOICE_PEAK_DB)])
            os.replace(proc, peaked)
        encode(peaked, out, 96)


def loudest_stretch_db(wav):
    """RMS level, in dBFS, of the loudest 50 ms of a sound file (sox's stats)."""
    r = subprocess.run(["sox", wav, "-n", "stats"], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if r.returncode != 0:
        raise RuntimeError("sox stats failed: %s" % r.stderr.decode(errors="replace"))
    for line in r.stderr.decode().splitlines():
        if line.startswith("RMS Pk dB"):
            return float(line.split()[-1])
    raise RuntimeError("sox stats gave no RMS peak for %s" % wav)


# --- synthesis helpers -------------------------------------------------------------------

def silence(seconds):
    return [0.0] * int(seconds * RATE)


def add_tone(buf, start, dur, freq, amp, attack=0.005, decay=None, harmonics=((1, 1.0),),
             sweep=None, wrap=False):
    """Mix a tone into buf. decay: exponential time constant (s) or None for flat + release."""
    n = len(buf)
    i0 = int(start * RATE)
    count = int(dur * RATE)
    two_pi = 2 * math.pi
    phase = 0.0
    for k in range(count):
        t = k / RATE
        f = freq if sweep is None else freq + (sweep - freq) * (k / count)
        phase += two_pi * f / RATE
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if decay is not None:
            env *= math.exp(-t / decay)
        rel = (count - k) / (0.02 * RATE)
        if rel < 1:
            env *= rel
        v = 0.0
        for h, a in harmonics:
            v += a * math.sin(phase * h)
        idx = i0 + k
        if wrap:
            idx %= n
        elif idx >= n:
            break
        buf[idx] += amp * env * v


def note_freq(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12.0)


def click():
    b = silence(0.09)
    add_tone(b, 0, 0.06, 1400, 0.8, 0.001, 0.015, ((1, 1.0), (2, 0.2)), sweep=700)
    add_tone(b, 0.0, 0.09, 520, 0.35, 0.001, 0.02)
    return b


def tools_picked():
    b = silence(0.3)
    add_tone(b, 0.0, 0.12, 520, 0.6, 0.004, 0.06, ((1, 1.0), (2, 0.25)), sweep=780)
    add_tone(b, 0.1, 0.18, 780, 0.6, 0.004, 0.07, ((1, 1.0), (2, 0.25)), sweep=1040)
    return b


BELL = ((1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.06))


def change_sound():
    b = silence(0.75)
    for k, semi in enumerate((3, 7, 10, 15, 19)):
        add_tone(b, 0.06 * k, 0.55, note_freq(semi), 0.35, 0.003, 0.18, BELL)
    for k in range(10):
        add_tone(b, 0.02 + 0.05 * k, 0.08, 2400 + 250 * ((k * 7) % 5), 0.08, 0.001, 0.02)
    return b


def flower_chime():
    b = silence(0.9)
    for k, semi in enumerate((10, 14, 17)):
        add_tone(b, 0.07 * k, 0.8, note_freq(semi), 0.4, 0.003, 0.3, BELL)
    return b


class Noise:
    """Deterministic white noise (xorshift)."""

    def __init__(self, seed):
        self.s = seed or 1

    def __call__(self):
        s = self.s
        s ^= (s << 13) & 0xFFFFFFFF
        s ^= s >> 17
        s ^= (s << 5) & 0xFFFFFFFF
        self.s = s
        return s / 2147483648.0 - 1.0


def shower():
    """About 3 s of running water that loops seamlessly."""
    length = int(3.0 * RATE)
    fade = int(0.5 * RATE)
    noise = Noise(12345)
    raw = [noise() for _ in range(length + fade)]
    # Band-limit: two one-pole low-passes and a high-pass give a soft hiss; slow gurgle on top.
    out = []
    lp1 = lp2 = hp = prev = 0.0
    for i, v in enumerate(raw):
        lp1 += 0.35 * (v - lp1)
        lp2 += 0.35 * (lp1 - lp2)
        hp = 0.97 * (hp + lp2 - prev)
        prev = lp2
        wob = 1.0 + 0.18 * math.sin(2 * math.pi * 3.0 * i / length) \
            + 0.1 * math.sin(2 * math.pi * 7.0 * i / length)
        out.append(hp * wob)
    # Fold the extra tail onto the start with an equal-power crossfade.
    loop = out[:length]
    for i in range(fade):
        t = i / fade
        loop[i] = out[length + i] * math.cos(t * math.pi / 2) + loop[i] * math.sin(t * math.pi / 2)
    return loop


def music():
    """A gentle music-box waltz, 16 bars at 96 bpm in 3/4 (30 s), looping circularly."""
    beat = 60.0 / 96
    bars = 16
    total = bars * 3 * beat
    n = int(round(total * RATE))
    b = [0.0] * n
    # Chords per bar (root offsets from A4 in semitones): F C Dm Bb / F C Bb C ...
    prog = [-4, -9, -7, -11, -4, -9, -11, -9, -7, -11, -4, -9, -11, -7, -9, -4]
    major = {-4: (0, 4, 7), -9: (0, 4, 7), -11: (0, 4, 7), -7: (0, 3, 7)}
    melody = [
        (0, 7, 2), (2, 9, 1), (3, 12, 2), (5, 11, 1), (6, 7, 3), (9, 9, 2), (11, 5, 1),
        (12, 7, 2), (14, 4, 1), (15, 5, 2), (17, 7, 1), (18, 9, 3), (21, 7, 3),
        (24, 7, 2), (26, 9, 1), (27, 12, 2), (29, 14, 1), (30, 12, 3), (33, 10, 2), (35, 9, 1),
        (36, 7, 2), (38, 5, 1), (39, 4, 2), (41, 2, 1), (42, 4, 3), (45, 0, 3),
    ]
    for bar in range(bars):
        root = prog[bar]
        t0 = bar * 3 * beat
        add_tone(b, t0, 3 * beat, note_freq(root - 24), 0.22, 0.01, 1.2, ((1, 1.0), (2, 0.3)), wrap=True)
        for k, iv in enumerate(major[root]):
            for beat_i in (1, 2):
                add_tone(b, t0 + beat_i * beat + 0.01 * k, beat * 0.9, note_freq(root - 12 + iv),
                         0.08, 0.01, 0.35, ((1, 1.0), (2, 0.2)), wrap=True)
    for rep in range(2):
        for start, semi, length in melody:
            t = (rep * 24 + start) * beat
            if t >= total:
                continue
            add_tone(b, t, length * beat + 0.6, note_freq(semi + 3), 0.3, 0.004, 0.5, BELL, wrap=True)
    return b


EFFECTS = {
    "Button_Click.mp3": click,
    "tools_picked.mp3": tools_picked,
    "Change_Sound.mp3": change_sound,
    "P042_flower.mp3": flower_chime,
    "shower.mp3": shower,
    "bgquorin.mp3": music,
}
EFFECTS.update(runner_sounds.effects(silence, add_tone, Noise))


def make_sound(name, out):
    if name in VOICE_LINES:
        voice(name, out)
        return
    samples = EFFECTS[name]()
    peak = {"bgquorin.mp3": MUSIC_PEAK_DB, "shower.mp3": SHOWER_PEAK_DB}.get(name, EFFECT_PEAK_DB)
    samples = normalise(samples, peak)
    with tempfile.TemporaryDirectory() as d:
        wav = os.path.join(d, "s.wav")
        write_wav(wav, samples)
        encode(wav, out, 128)


NAMES = list(VOICE_LINES) + list(EFFECTS)
