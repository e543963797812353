"""Sounds the desktop runner plays itself, never the game: the photo key's camera shutter.

Made like the game's effects (sounds.py, which lists these among its EFFECTS): the makers get
the synthesis helpers they use, so this module imports nothing from sounds.py.
"""
import math


def effects(silence, add_tone, noise):
    """File name -> zero-argument maker of samples."""

    def camera():
        """A shutter: a sharp click as it opens, a softer one as it closes, a small body thump."""
        b = silence(0.25)
        rate = len(b) / 0.25
        hiss = noise(2024)
        for start, length, amp, decay in ((0.0, 0.03, 0.9, 0.006), (0.075, 0.05, 0.55, 0.012)):
            i0 = int(start * rate)
            for k in range(int(length * rate)):
                t = k / rate
                b[i0 + k] += amp * math.exp(-t / decay) * hiss()
        add_tone(b, 0.0, 0.06, 180, 0.35, 0.001, 0.015)
        add_tone(b, 0.075, 0.08, 140, 0.25, 0.001, 0.02)
        return b

    return {"camera.mp3": camera}
