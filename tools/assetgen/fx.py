"""Particle definitions (docs/particles.md) and their textures.

Streams that run while a tool is held or behind a screen emit forever (duration -1; the game
parks them or overrides the duration). One-shot bursts have a finite duration in the file, so
they end by themselves even where the game does not override it.
"""
import math
import os

from paint import *

# name -> (texture, settings). Colours are (r, g, b, a).
SYSTEMS = {
    # Water from the shower head. The system stands on the shower's hit area, 80 left of and
    # above the finger, but the head's face is down-right of it: the texture draws a run of
    # drops off centre (_offset_drops), so drops show first where the head's painted streams
    # run out and are carried up-left onto the hit area by their speed and by their shrinking
    # square, then fall. Sizes vary the starting point along the stream; the rotation stays 0.
    "shower_particle.plist": ("particle_water.png", dict(
        maxParticles=40, emissionRate=64, duration=-1, lifespan=0.55, lifespanVariance=0.12,
        speed=120, speedVariance=25, angle=128, angleVariance=14, gravityY=-170,
        sourcePositionVariancex=9, sourcePositionVariancey=9, startSize=90, startSizeVariance=25,
        endSize=44, endSizeVariance=6, startColor=(0.8, 0.95, 1.0, 1.0),
        endColor=(0.7, 0.9, 1.0, 0.55))),
    # Steam from the kettle's spout (20 left of and 30 below the finger, at 0.8): clouds that
    # leave down-left over the face, swell and rise slowly, so a cloud gathers where it works.
    "steam.plist": ("particle_steam.png", dict(
        maxParticles=70, emissionRate=30, duration=-1, lifespan=2.0, lifespanVariance=0.5,
        speed=80, speedVariance=25, angle=220, angleVariance=25, gravityY=45,
        sourcePositionVariancex=8, sourcePositionVariancey=8, startSize=44, startSizeVariance=10,
        endSize=170, endSizeVariance=30, startColor=(1, 1, 1, 0.85),
        endColor=(1, 1, 1, 0), rotationStart=0, rotationStartVariance=15, rotationEnd=0,
        rotationEndVariance=20)),
    # Sparkles behind the final-touch brush; also a short burst when the game sets a duration.
    "cleanParticles.plist": ("particle_clean.png", dict(
        maxParticles=80, emissionRate=60, duration=-1, lifespan=0.9, lifespanVariance=0.3,
        speed=40, speedVariance=25, angle=90, angleVariance=180, gravityY=-40,
        sourcePositionVariancex=14, sourcePositionVariancey=14, startSize=26, startSizeVariance=8,
        endSize=6, startColor=(1, 0.95, 0.7, 1), startColorVariance=(0, 0.05, 0.2, 0),
        endColor=(1, 0.6, 0.85, 0), rotationStart=0, rotationEnd=180, blendAdditive=True)),
    # A pinch of tiny dots where a stray hair is plucked.
    "eyebrow.plist": ("particle_hair.png", dict(
        maxParticles=10, emissionRate=100, duration=0.1, lifespan=0.45, lifespanVariance=0.1,
        speed=70, speedVariance=20, angle=90, angleVariance=180, gravityY=-120,
        startSize=12, startSizeVariance=4, endSize=4, startColor=(1, 0.85, 0.9, 1),
        endColor=(1, 0.7, 0.85, 0))),
    "level_pa.plist": ("particle_level.png", dict(
        maxParticles=70, emissionRate=240, duration=0.3, lifespan=1.2, lifespanVariance=0.3,
        speed=330, speedVariance=90, angle=90, angleVariance=180, gravityY=-260,
        startSize=40, startSizeVariance=10, endSize=14, startColor=(1, 0.9, 0.45, 1),
        startColorVariance=(0, 0.1, 0.3, 0), endColor=(1, 0.55, 0.8, 0), rotationStart=0,
        rotationStartVariance=180, rotationEnd=360, rotationEndVariance=180)),
    "successMiniGame.plist": ("particle_success.png", dict(
        maxParticles=50, emissionRate=250, duration=0.2, lifespan=1.4, lifespanVariance=0.4,
        speed=200, speedVariance=80, angle=90, angleVariance=180, gravityY=80,
        sourcePositionVariancex=60, sourcePositionVariancey=60, startSize=36, startSizeVariance=14,
        endSize=50, startColor=(0.85, 0.97, 1, 0.95), endColor=(1, 1, 1, 0))),
    "cofee_pa1.plist": ("particle_coffee.png", dict(
        maxParticles=36, emissionRate=180, duration=0.2, lifespan=1.3, lifespanVariance=0.3,
        speed=150, speedVariance=60, angle=90, angleVariance=70, gravityY=60,
        sourcePositionVariancex=80, sourcePositionVariancey=40, startSize=34, startSizeVariance=10,
        endSize=20, startColor=(1, 0.55, 0.75, 1), startColorVariance=(0, 0.15, 0.15, 0),
        endColor=(1, 0.8, 0.9, 0), rotationStart=0, rotationStartVariance=25)),
    "sparkls.plist": ("particle_sparkle.png", dict(
        maxParticles=40, emissionRate=80, duration=0.5, lifespan=0.8, lifespanVariance=0.3,
        speed=60, speedVariance=30, angle=90, angleVariance=180, gravityY=0,
        sourcePositionVariancex=40, sourcePositionVariancey=20, startSize=30, startSizeVariance=10,
        endSize=4, startColor=(1, 1, 0.85, 1), endColor=(1, 0.8, 0.4, 0), rotationStart=0,
        rotationEnd=90, blendAdditive=True)),
    "progressDoneParticles.plist": ("particle_done.png", dict(
        maxParticles=90, emissionRate=300, duration=0.3, lifespan=1.5, lifespanVariance=0.4,
        speed=380, speedVariance=120, angle=90, angleVariance=180, gravityY=-300,
        radialAcceleration=-40, startSize=44, startSizeVariance=12, endSize=16,
        startColor=(1, 0.75, 0.9, 1), startColorVariance=(0, 0.2, 0.1, 0),
        endColor=(0.8, 0.7, 1, 0), rotationStart=0, rotationStartVariance=180, rotationEnd=540)),
    # Slow petals and glints drifting over the title, the chooser and the final view; also the
    # spa's short shower of petals when the nose plaster is peeled (0.7 s at 0.7), which the
    # high rate fills at once.
    "coverBackParticles.plist": ("particle_cover.png", dict(
        maxParticles=60, emissionRate=200, duration=-1, lifespan=6, lifespanVariance=2,
        speed=30, speedVariance=15, angle=270, angleVariance=30, gravityY=-6,
        tangentialAcceleration=4, tangentialAccelVariance=4,
        sourcePositionVariancex=384, sourcePositionVariancey=512, startSize=36, startSizeVariance=10,
        endSize=26, startColor=(1, 0.72, 0.86, 0.95), startColorVariance=(0, 0.18, 0.12, 0.05),
        endColor=(1, 0.9, 1, 0), rotationStart=0, rotationStartVariance=180, rotationEnd=360,
        rotationEndVariance=180)),
    "giftPurchased.plist": ("particle_gift.png", dict(
        maxParticles=80, emissionRate=220, duration=0.4, lifespan=1.6, lifespanVariance=0.4,
        speed=320, speedVariance=110, angle=90, angleVariance=60, gravityY=-420,
        startSize=22, startSizeVariance=8, endSize=18, startColor=(1, 0.6, 0.8, 1),
        startColorVariance=(0, 0.4, 0.2, 0), endColor=(1, 0.9, 0.5, 0),
        rotationStart=0, rotationStartVariance=180, rotationEnd=720, rotationEndVariance=360)),
    "multicolor_dot.plist": ("particle_dot.png", dict(
        maxParticles=90, emissionRate=180, duration=0.8, lifespan=1.2, lifespanVariance=0.4,
        speed=240, speedVariance=90, angle=90, angleVariance=180, gravityY=-160,
        sourcePositionVariancex=40, sourcePositionVariancey=60, startSize=18, startSizeVariance=8,
        endSize=6, startColor=(0.75, 0.6, 0.85, 1), startColorVariance=(0.25, 0.4, 0.15, 0),
        endColor=(1, 1, 1, 0))),
}

KEY_ORDER = ["textureFileName", "maxParticles", "emissionRate", "duration", "lifespan",
             "lifespanVariance", "speed", "speedVariance", "angle", "angleVariance", "gravityX",
             "gravityY", "radialAcceleration", "radialAccelVariance", "tangentialAcceleration",
             "tangentialAccelVariance", "sourcePositionVariancex", "sourcePositionVariancey",
             "startSize", "startSizeVariance", "endSize", "endSizeVariance", "startColor",
             "startColorVariance", "endColor", "endColorVariance", "rotationStart",
             "rotationStartVariance", "rotationEnd", "rotationEndVariance", "blendAdditive"]


def _num(v):
    s = ("%.4f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def plist_text(texture, settings):
    items = dict(settings)
    items["textureFileName"] = texture
    unknown = set(items) - set(KEY_ORDER)
    if unknown:
        raise ValueError("unknown particle keys: %s" % sorted(unknown))
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0">', "<dict>"]
    for key in KEY_ORDER:
        if key not in items:
            continue
        v = items[key]
        if key == "textureFileName":
            val = "<string>%s</string>" % v
        elif key == "maxParticles":
            val = "<integer>%d</integer>" % v
        elif key == "blendAdditive":
            val = "<true/>" if v else "<false/>"
        elif isinstance(v, tuple):
            val = "<array>" + "".join("<real>%s</real>" % _num(c) for c in v) + "</array>"
        else:
            val = "<real>%s</real>" % _num(v)
        lines.append("  <key>%s</key>%s" % (key, val))
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines)


def write_plist(name, path):
    texture, settings = SYSTEMS[name]
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8", newline="\n") as f:
        f.write(plist_text(texture, settings))
    os.replace(tmp, path)


# --- textures: white or light shapes, tinted by the particle colours ----------------------

def _tex(size, draw):
    def make():
        c = Canvas(size, size)
        draw(c.ctx, size / 2.0)
        return c
    return make


def _soft_dot(x, r):
    circle(x, 0, 0, r)
    x.set_source(rgrad(0, 0, r, WHITE, WHITE, 1.0, 0.0))
    x.fill()


# Where the drops sit, right of and below the texture's centre, in fractions of its size, and
# their radii in fractions of half its size: the lead drop nearest the corner, two smaller ones
# trailing towards the centre, so that one particle draws a short run of the stream.
WATER_DROPS = ((0.36, 0.2), (0.25, 0.15), (0.15, 0.11))


def _drop_at(x, d):
    """A falling drop of size d round the origin, point up, with a blue rim that keeps it
    visible on pale skin."""
    x.new_sub_path()
    x.move_to(0, d * 0.95)
    x.curve_to(d * 0.25, d * 0.45, d * 0.62, d * 0.05, d * 0.62, -d * 0.3)
    x.curve_to(d * 0.62, -d * 0.72, d * 0.32, -d * 0.9, 0, -d * 0.9)
    x.curve_to(-d * 0.32, -d * 0.9, -d * 0.62, -d * 0.72, -d * 0.62, -d * 0.3)
    x.curve_to(-d * 0.62, d * 0.05, -d * 0.25, d * 0.45, 0, d * 0.95)
    x.close_path()
    x.set_source(rgrad(-d * 0.15, -d * 0.3, d * 0.8, WHITE, "#CFEAFF"))
    x.fill_preserve()
    set_colour(x, "#4FA8D8")
    x.set_line_width(d * 0.14)
    x.stroke()
    ellipse(x, -d * 0.22, -d * 0.3, d * 0.12, d * 0.24, 0.3)
    set_colour(x, WHITE)
    x.fill()


def _offset_drops(x, r):
    """The shower's drops, off centre towards the lower right corner (see
    shower_particle.plist)."""
    for at, size in WATER_DROPS:
        x.save()
        x.translate(2 * r * at, -2 * r * at)
        _drop_at(x, r * size)
        x.restore()


def _puff(x, r):
    """A cloud: solid in the middle with a feathered rim, shaded blue-grey underneath so that it
    reads on pale skin and on the white towel (kept upright: the steam turns it little)."""
    lobes = ((-0.38, -0.12, 0.4), (0.36, -0.14, 0.42), (0.0, 0.12, 0.5), (-0.12, -0.2, 0.42),
             (0.18, -0.22, 0.4))
    shade = vgrad(-r * 0.62, r * 0.55, WHITE, "#C4D4E8")
    for k, alpha in ((1.2, 0.18), (1.1, 0.25), (1.0, 0.4), (0.9, 0.7), (0.78, 1.0)):
        for dx, dy, rr in lobes:
            circle(x, dx * r, dy * r, rr * r * k)
        x.push_group()
        x.set_source(shade)
        x.paint()
        x.pop_group_to_source()
        x.save()
        x.clip()
        x.paint_with_alpha(alpha)
        x.restore()


def _star(x, r):
    star(x, 0, 0, r * 0.92, r * 0.42)
    set_colour(x, WHITE)
    x.fill_preserve()
    set_colour(x, "#E8E0F0")
    x.set_line_width(r * 0.08)
    x.stroke()


def _twinkle(x, r):
    _soft_dot(x, r * 0.5)
    sparkle(x, 0, 0, r * 0.95, WHITE)


def _ring(x, r):
    circle(x, 0, 0, r * 0.85)
    x.set_source(rgrad(0, 0, r * 0.85, WHITE, WHITE, 0.15, 0.9, r0=r * 0.5))
    x.fill()
    ellipse(x, -r * 0.3, r * 0.32, r * 0.2, r * 0.12, 0.6)
    set_colour(x, WHITE)
    x.fill()


def _heart(x, r):
    heart(x, 0, 0, r * 0.8)
    set_colour(x, WHITE)
    x.fill()


def _petal(x, r):
    x.new_sub_path()
    x.move_to(0, -r * 0.9)
    x.curve_to(r * 0.9, -r * 0.3, r * 0.6, r * 0.8, 0, r * 0.9)
    x.curve_to(-r * 0.6, r * 0.8, -r * 0.9, -r * 0.3, 0, -r * 0.9)
    x.close_path()
    x.set_source(rgrad(0, 0, r, WHITE, "#FFE6F0", 1.0, 0.9))
    x.fill()


def _blossom(x, r):
    flower_path(x, 0, 0, r * 0.9, 5)
    set_colour(x, WHITE)
    x.fill()
    circle(x, 0, 0, r * 0.22)
    set_colour(x, "#FFF2B0")
    x.fill()


def _confetti(x, r):
    rrect_c(x, 0, 0, r * 1.5, r * 0.9, r * 0.2)
    set_colour(x, WHITE)
    x.fill()


def _dot(x, r):
    circle(x, 0, 0, r * 0.8)
    x.set_source(rgrad(-r * 0.2, r * 0.2, r * 0.8, WHITE, "#E6E6E6"))
    x.fill()


TEXTURES = {
    "particle_water.png": _tex(128, _offset_drops),
    "particle_steam.png": _tex(64, _puff),
    "particle_clean.png": _tex(32, _twinkle),
    "particle_hair.png": _tex(16, _soft_dot),
    "particle_level.png": _tex(48, _star),
    "particle_success.png": _tex(48, _ring),
    "particle_coffee.png": _tex(40, _heart),
    "particle_sparkle.png": _tex(40, _twinkle),
    "particle_done.png": _tex(48, _blossom),
    "particle_cover.png": _tex(32, _petal),
    "particle_gift.png": _tex(24, _confetti),
    "particle_dot.png": _tex(24, _dot),
}
