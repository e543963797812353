"""The dress-up figure and everything she wears.

Worn items are full 768 x 1024 layers drawn over "dressup_character.png" in the order shoes,
dress, necklace, hair, hair net, earring, flower. Body items (dress, necklace, shoes) are drawn
in screen units; head items (hair, hair net, earring, flower) in close-up face units through the
same transform that puts the close-up face on the figure, so they fit the face exactly.
"""
import math

import cairo

from paint import *
import princess as P

AXIS = 392.0          # the figure's vertical mirror line
LW = 2.6              # outline width of body items in screen units
HLW = 9.0             # outline width of head items in close-up units (x 0.28 on screen)


class head_space:
    """Context manager: draw in close-up face units on the dress-up figure."""

    def __init__(self, ctx):
        self.ctx = ctx

    def __enter__(self):
        self.ctx.save()
        self.ctx.translate(*P.DRESSUP_OFFSET)
        self.ctx.scale(P.DRESSUP_SCALE, P.DRESSUP_SCALE)
        return self.ctx

    def __exit__(self, *a):
        self.ctx.restore()


def mirror_pts(pts):
    return [(2 * AXIS - x, y) for x, y in pts]


# --- the figure --------------------------------------------------------------------------

def _limb(ctx, pts, w0, w1, colour=SKIN):
    """Tapered limb along a polyline, width w0 at the start and w1 at the end."""
    left, right = [], []
    n = len(pts)
    for i, (x, y) in enumerate(pts):
        a = pts[min(i + 1, n - 1)]
        b = pts[max(i - 1, 0)]
        dx, dy = a[0] - b[0], a[1] - b[1]
        ln = math.hypot(dx, dy) or 1
        nx, ny = -dy / ln, dx / ln
        w = (w0 + (w1 - w0) * i / (n - 1)) / 2
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    smooth(ctx, left + right[::-1], close=True, tension=0.35)
    fill_stroke(ctx, colour, OUTLINE, LW)


# The figure, in screen units: a child of about five heads tall, the close-up face her head, with
# a short neck, narrow shoulders and a short body; her arms hang to mid-thigh, her hands in front
# of any skirt; she stands on the rug.
NECK_X = (378, 406)
WAIST = 614
ARM_L = [(351, 688), (341, 650), (334, 610), (330, 570), (328, 540)]
HAND_L = (328, 522)
LEG_L = [(380, 584), (377, 480), (375, 380), (374, 290), (373, 214)]
FOOT_L = (371, 202)
SOLE_Y = 194


def _hand(ctx, x, y, side, colour=SKIN):
    """A small hand hanging relaxed, palm towards the body: a rounded palm a little wider than the
    wrist, the thumb in front on the side facing the body (side -1: the left hand, thumb to the
    right) and the fingers' tips parted."""
    inward = -side
    smooth(ctx, [(x - 7, y + 15), (x - 10, y + 4), (x - 10, y - 8), (x - 6, y - 16), (x, y - 18),
                 (x + 6, y - 16), (x + 10, y - 8), (x + 10, y + 4), (x + 7, y + 15)], close=True, tension=0.5)
    fill_stroke(ctx, colour, OUTLINE, LW * 0.85)
    for dx in (-4.5, 0.0, 4.5):
        ctx.move_to(x + dx, y - 17.5 + abs(dx) * 0.3)
        ctx.line_to(x + dx * 0.9, y - 11.5 + abs(dx) * 0.3)
    set_colour(ctx, OUTLINE, 0.75)
    ctx.set_line_width(1.2)
    ctx.stroke()
    ellipse(ctx, x + inward * 7, y, 4.2, 8.5, inward * 0.4)
    fill_stroke(ctx, colour, OUTLINE, LW * 0.75)


def draw_arms(ctx, sleeve=None):
    """Both arms and hands; `sleeve`, a colour, covers the arms down to the wrists."""
    for arm, (hx, hy), side in ((ARM_L, HAND_L, -1), (mirror_pts(ARM_L), (2 * AXIS - HAND_L[0], HAND_L[1]), 1)):
        _limb(ctx, arm, 23, 15)
        if sleeve:
            _limb(ctx, arm[:-1] + [(arm[-1][0], arm[-1][1] + 6)], 27, 19, sleeve)
        _hand(ctx, hx, hy, side)


def draw_body(ctx):
    for leg in (LEG_L, mirror_pts(LEG_L)):
        _limb(ctx, leg, 32, 15)
    for fx in (FOOT_L[0], 2 * AXIS - FOOT_L[0]):
        ellipse(ctx, fx, FOOT_L[1], 13, 8)
        fill_stroke(ctx, SKIN, OUTLINE, LW)
    # Neck and body in a cream slip.
    smooth(ctx, [(NECK_X[0], 745), (NECK_X[0] + 1, 722), (NECK_X[0] - 1, 700), (NECK_X[1] + 1, 700),
                 (NECK_X[1] - 1, 722), (NECK_X[1], 745)], close=True, tension=0.3)
    fill_stroke(ctx, SKIN, OUTLINE, LW)
    torso = [(378, 712), (356, 704), (346, 690), (348, 668), (356, 640), (362, WAIST), (358, 590),
             (364, 572), (392, 566), (420, 572), (426, 590), (422, WAIST), (428, 640), (436, 668),
             (438, 690), (428, 704), (406, 712)]
    smooth(ctx, torso, close=True, tension=0.3)
    fill_stroke(ctx, SKIN, OUTLINE, LW)
    slip = [(352, 676), (360, 640), (364, WAIST), (358, 585), (352, 520), (432, 520), (426, 585),
            (420, WAIST), (424, 640), (432, 676), (392, 668)]
    smooth(ctx, slip, close=True, tension=0.3)
    fill_stroke(ctx, CREAM, OUTLINE, LW)
    draw_arms(ctx)


def draw_character(ctx):
    draw_body(ctx)
    with head_space(ctx) as h:
        P.draw_head(h, lw=8)


# --- dresses -----------------------------------------------------------------------------

DRESSES = {
    # n: skirt, sleeves, pattern, hem y, hem half width
    1: ("ball", "puff", "stars", 236, 158),
    2: ("aline", "straps", "ruffle", 246, 118),
    3: ("empire", "cap", "flowers", 240, 112),
    4: ("ball", "off", "bow", 236, 166),
    5: ("mermaid", "straps", "hearts", 234, 108),
    6: ("short", "puff", "dots", 432, 98),
    7: ("aline", "off", "sparkle", 240, 132),
    8: ("tiered", "cap", "stripes", 240, 140),
    9: ("ball", "puff", "gems", 236, 160),
    10: ("aline", "long", "lace", 238, 126),
}
EMPIRE_WAIST = 660
WAIST_HALF = 30


def _skirt_path(ctx, style, hem, half, wy=WAIST):
    lx, rx = AXIS - WAIST_HALF, AXIS + WAIST_HALF
    if style == "empire":
        wy, lx, rx = EMPIRE_WAIST, AXIS - 36, AXIS + 36

    def y(t):  # a height between the hem (0) and the waist (1)
        return hem + t * (wy - hem)

    ctx.new_sub_path()
    ctx.move_to(lx, wy)
    if style == "mermaid":
        ctx.curve_to(AXIS - 50, y(0.87), AXIS - 40, y(0.47), AXIS - 36, y(0.33))
        ctx.curve_to(AXIS - 42, y(0.2), AXIS - half, y(0.07), AXIS - half, hem)
    elif style == "short":
        ctx.curve_to(lx - 20, y(0.68), AXIS - half, y(0.26), AXIS - half, hem)
    else:
        ctx.curve_to(lx - 30, y(0.82), AXIS - half * 0.95, y(0.33), AXIS - half, hem)
    # Hem: gentle scallops.
    n = 8
    for i in range(n):
        xa = AXIS - half + 2 * half * i / n
        xb = AXIS - half + 2 * half * (i + 1) / n
        ctx.curve_to(xa + 4, hem - 14, xb - 4, hem - 14, xb, hem)
    if style == "mermaid":
        ctx.curve_to(AXIS + half, y(0.07), AXIS + 42, y(0.2), AXIS + 36, y(0.33))
        ctx.curve_to(AXIS + 40, y(0.47), AXIS + 50, y(0.87), rx, wy)
    elif style == "short":
        ctx.curve_to(AXIS + half, y(0.26), rx + 20, y(0.68), rx, wy)
    else:
        ctx.curve_to(AXIS + half * 0.95, y(0.33), rx + 30, y(0.82), rx, wy)
    ctx.close_path()


def _bodice_path(ctx, sleeves, bottom=WAIST - 2):
    top = 686 if sleeves != "off" else 676
    drop = top - 6 - bottom
    ctx.new_sub_path()
    ctx.move_to(354, top - 6)
    ctx.curve_to(355, top - 6 - 0.35 * drop, 363, bottom + 0.3 * drop, 363, bottom)
    ctx.line_to(421, bottom)
    ctx.curve_to(421, bottom + 0.3 * drop, 429, top - 6 - 0.35 * drop, 430, top - 6)
    ctx.curve_to(423, top + 8, 404, top + 8, AXIS, top - 4)
    ctx.curve_to(380, top + 8, 361, top + 8, 354, top - 6)
    ctx.close_path()


# A peach dress in the palette's peach is within a shade of the skin, so its bodice read as a
# bare torso: it takes a deeper peach.
DRESS_COLOUR = {5: "#FFA47E"}


def draw_dress(ctx, n, detail=True, arms=True):
    """Dress n over the figure; worn, the arms are drawn again over its skirt, so that the hands
    show in front of the widest gown, and its sleeves over them (an icon shows the dress alone)."""
    style, sleeves, pattern, hem, half = DRESSES[n]
    base = DRESS_COLOUR.get(n, FAMILY[n])
    light = lighter(base, 0.5)
    if style == "tiered":
        for k, (y, h) in enumerate(((hem, half), (360, 112), (470, 88))):
            _skirt_path(ctx, "aline", y, h)
            fill_stroke(ctx, vgrad(y, WAIST, light if k % 2 else lighter(base, 0.2), base), OUTLINE, LW)
    else:
        _skirt_path(ctx, style, hem, half)
        fill_stroke(ctx, vgrad(hem, WAIST, light, base), OUTLINE, LW)
    # Skirt folds.
    if style in ("ball", "aline", "empire"):
        for k in (-2, -1, 1, 2):
            ctx.move_to(AXIS + k * 12, WAIST - 10)
            ctx.curve_to(AXIS + k * 20, 470, AXIS + k * half * 0.35, 330, AXIS + k * half * 0.42, hem + 10)
        set_colour(ctx, darker(base, 0.15), 0.6)
        ctx.set_line_width(2)
        ctx.stroke()
    if detail:
        _dress_pattern(ctx, n, pattern, base, hem, half, style)
    _bodice_path(ctx, sleeves, EMPIRE_WAIST if style == "empire" else WAIST - 2)
    fill_stroke(ctx, vgrad(WAIST - 2, 692, lighter(base, 0.35), darker(base, 0.05)), OUTLINE, LW)
    if arms:
        draw_arms(ctx, lighter(base, 0.25) if sleeves == "long" else None)
    elif sleeves == "long":
        for arm in (ARM_L, mirror_pts(ARM_L)):
            _limb(ctx, arm, 27, 19, lighter(base, 0.25))
    if sleeves == "puff":
        for sx in (343, 2 * AXIS - 343):
            ellipse(ctx, sx, 684, 15, 13)
            fill_stroke(ctx, vgrad(671, 697, light, base), OUTLINE, LW)
    elif sleeves == "cap":
        for sx in (346, 2 * AXIS - 346):
            ellipse(ctx, sx, 686, 11, 9, 0.3 if sx < AXIS else -0.3)
            fill_stroke(ctx, light, OUTLINE, LW)
    elif sleeves == "straps":
        for sx in (362, 2 * AXIS - 362):
            ctx.move_to(sx, 684)
            ctx.line_to(sx - (5 if sx < AXIS else -5), 705)
            set_colour(ctx, OUTLINE)
            ctx.set_line_width(5)
            ctx.stroke_preserve()
            set_colour(ctx, base)
            ctx.set_line_width(2.5)
            ctx.stroke()
    elif sleeves == "off":
        ctx.move_to(338, 678)
        ctx.curve_to(362, 668, 422, 668, 446, 678)
        set_colour(ctx, OUTLINE)
        ctx.set_line_width(10)
        ctx.stroke_preserve()
        set_colour(ctx, light)
        ctx.set_line_width(6)
        ctx.stroke()
    # Waist band.
    wy = EMPIRE_WAIST if style == "empire" else WAIST
    rrect_c(ctx, AXIS, wy, 62 if style != "empire" else 74, 9, 4)
    fill_stroke(ctx, darker(base, 0.15), OUTLINE, 1.8)
    if detail and pattern == "gems":
        circle(ctx, AXIS, 664, 7)
        fill_stroke(ctx, lighter(AQUA, 0.2), OUTLINE, 1.6)
    if detail and pattern == "bow":
        _waist_bow(ctx)


def _skirt_points(n_pts, hem, half, seed, top=WAIST - 40):
    rng = Rng(seed)
    pts = []
    for i in range(n_pts):
        y = rng.uniform(hem + 20, top)
        t = (top - y) / (top - hem)
        w = 24 + (half - 24) * t
        pts.append((AXIS + rng.uniform(-w * 0.85, w * 0.85), y))
    return pts


def _dress_pattern(ctx, n, pattern, base, hem, half, style):
    """The skirt's pattern, trim or overskirt (under the bodice)."""
    ctx.save()
    _skirt_path(ctx, "aline" if style == "tiered" else style, hem, half)
    ctx.clip()
    if pattern == "stars":
        for x, y in _skirt_points(22, hem, half, n):
            star(ctx, x, y, 7)
            fill_stroke(ctx, BUTTER, OUTLINE, 1.2)
    elif pattern == "hearts":
        for x, y in _skirt_points(18, hem, half, n):
            heart(ctx, x, y, 6)
            fill_stroke(ctx, PINK, OUTLINE, 1.2)
    elif pattern == "dots":
        for x, y in _skirt_points(26, hem, half, n, WAIST - 20):
            circle(ctx, x, y, 4.5)
            set_colour(ctx, WHITE)
            ctx.fill()
    elif pattern == "flowers":
        for x, y in _skirt_points(14, hem, half, n, EMPIRE_WAIST - 40):
            flower_path(ctx, x, y, 10, 5)
            set_colour(ctx, WHITE)
            ctx.fill()
            circle(ctx, x, y, 3)
            set_colour(ctx, BUTTER)
            ctx.fill()
    elif pattern == "sparkle":
        for x, y in _skirt_points(30, hem, half, n):
            sparkle(ctx, x, y, 6, WHITE)
    elif pattern == "stripes":
        for k in range(-12, 13):
            ctx.move_to(AXIS + k * 6, WAIST)
            ctx.line_to(AXIS + k * 22, hem - 20)
        set_colour(ctx, WHITE, 0.5)
        ctx.set_line_width(3.5)
        ctx.stroke()
    elif pattern == "ruffle":
        for k in range(3):
            y = hem + 35 + k * 80
            ctx.move_to(AXIS - half, y)
            for i in range(12):
                x0 = AXIS - half + i * 2 * half / 12
                ctx.curve_to(x0 + 4, y - 10, x0 + 2 * half / 12 - 4, y - 10, x0 + 2 * half / 12, y)
            set_colour(ctx, WHITE, 0.85)
            ctx.set_line_width(3)
            ctx.stroke()
    elif pattern == "gems":
        for x, y in _skirt_points(16, hem, half, n):
            poly(ctx, [(x, y + 7), (x + 5, y), (x, y - 7), (x - 5, y)])
            fill_stroke(ctx, lighter(AQUA, 0.3), OUTLINE, 1.2)
    elif pattern == "bow":
        # Big scalloped overskirt edge.
        for i in range(9):
            x = AXIS - 140 + i * 35
            ctx.arc(x, hem + 94, 18, math.pi, 2 * math.pi)
        set_colour(ctx, WHITE, 0.8)
        ctx.set_line_width(4)
        ctx.stroke()
    ctx.restore()
    if pattern == "gems":
        # Overskirt swags.
        for side in (-1, 1):
            ctx.move_to(AXIS + side * 26, WAIST - 2)
            ctx.curve_to(AXIS + side * 76, 540, AXIS + side * 130, 460, AXIS + side * 140, 380)
            ctx.curve_to(AXIS + side * 94, 420, AXIS + side * 58, 500, AXIS + side * 26, WAIST - 2)
            fill_stroke(ctx, lighter(base, 0.6), OUTLINE, 2)
    elif pattern == "lace":
        for i in range(16):
            x = AXIS - half + (i + 0.5) * 2 * half / 16
            circle(ctx, x, hem + 6, 8.5)
            fill_stroke(ctx, WHITE, OUTLINE, 1.5)


def _waist_bow(ctx):
    for side in (-1, 1):
        poly(ctx, [(AXIS, WAIST), (AXIS + side * 26, WAIST + 14), (AXIS + side * 26, WAIST - 14)])
        fill_stroke(ctx, PINK, OUTLINE, 2)
    poly(ctx, [(AXIS - 3, WAIST - 2), (AXIS - 14, WAIST - 40), (AXIS - 4, WAIST - 36)])
    fill_stroke(ctx, PINK, OUTLINE, 2)
    poly(ctx, [(AXIS + 3, WAIST - 2), (AXIS + 14, WAIST - 40), (AXIS + 4, WAIST - 36)])
    fill_stroke(ctx, PINK, OUTLINE, 2)
    circle(ctx, AXIS, WAIST, 6)
    fill_stroke(ctx, PINK, OUTLINE, 2)


# --- necklaces ---------------------------------------------------------------------------

def _neck_curve(t, drop=18):
    """Point on the necklace line around the collarbones, t in 0..1 from left to right."""
    x = 370 + 44 * t
    y = 704 - drop * math.sin(math.pi * t)
    return x, y


def draw_necklace(ctx, n):
    # Drawn bold for the small figure: beads 4.6 across, a chain with an outline, pendants
    # about 30 units high.
    col = FAMILY[n]
    style = ["", "pearls", "heart", "gems", "star", "choker", "double", "moon", "flowers",
             "jewel", "bow"][n]
    drop = 20 if style != "choker" else 4
    if style in ("pearls", "double", "gems", "flowers"):
        strands = (drop, drop + 16) if style == "double" else (drop,)
        for d in strands:
            for i in range(11):
                x, y = _neck_curve(i / 10, d)
                if style == "flowers" and i % 3 == 0:
                    flower_path(ctx, x, y, 10, 5)
                    fill_stroke(ctx, col, OUTLINE, 1.5)
                    circle(ctx, x, y, 2.5)
                    set_colour(ctx, BUTTER)
                    ctx.fill()
                    continue
                circle(ctx, x, y, 4.6 if style != "gems" else 3.4)
                fill_stroke(ctx, lighter(col, 0.45) if style == "pearls" else col, OUTLINE, 1.5)
                shine(ctx, x - 1.2, y + 1.2, 1.4, 1.0, 0.85)
        if style == "gems":
            for k, dx in enumerate((-12, 0, 12)):
                x, y = _neck_curve(0.5 + dx / 44, drop)
                tall = 18 if k == 1 else 13
                poly(ctx, [(x, y + 4), (x + 7, y - 5), (x, y - tall), (x - 7, y - 5)])
                fill_stroke(ctx, col, OUTLINE, 1.8)
        return
    # A chain with a pendant.
    ctx.move_to(*_neck_curve(0, drop))
    for i in range(1, 21):
        ctx.line_to(*_neck_curve(i / 20, drop))
    chain = GOLD if style != "choker" else darker(col, 0.1)
    set_colour(ctx, OUTLINE)
    ctx.set_line_width(5.5 if style != "choker" else 10)
    ctx.stroke_preserve()
    set_colour(ctx, chain)
    ctx.set_line_width(3 if style != "choker" else 7)
    ctx.stroke()
    px, py = _neck_curve(0.5, drop)
    ctx.save()
    ctx.translate(px, py)
    ctx.scale(1.5, 1.5)
    ctx.translate(-px, -py)
    py -= 8
    if style == "heart":
        heart(ctx, px, py, 8)
    elif style == "star":
        star(ctx, px, py, 10)
    elif style == "moon":
        ctx.new_sub_path()
        ctx.arc(px, py, 9, 0.6, 2 * math.pi - 0.6)
        ctx.arc_negative(px + 5, py, 7, 2 * math.pi - 0.9, 0.9)
        ctx.close_path()
    elif style == "choker":
        circle(ctx, px, py + 4, 5)
    elif style == "jewel":
        poly(ctx, [(px - 9, py + 5), (px + 9, py + 5), (px + 5, py + 9), (px - 5, py + 9)])
        fill_stroke(ctx, lighter(col, 0.3), OUTLINE, 1.3)
        poly(ctx, [(px - 9, py + 5), (px + 9, py + 5), (px, py - 10)])
    elif style == "bow":
        poly(ctx, [(px, py), (px - 11, py + 7), (px - 11, py - 7)])
        fill_stroke(ctx, col, OUTLINE, 1.4)
        poly(ctx, [(px, py), (px + 11, py + 7), (px + 11, py - 7)])
        fill_stroke(ctx, col, OUTLINE, 1.4)
        circle(ctx, px, py, 3.5)
    fill_stroke(ctx, col, OUTLINE, 1.4)
    shine(ctx, px - 2, py + 3, 2.5, 1.6, 0.8)
    ctx.restore()


# --- shoes -------------------------------------------------------------------------------

SHOES = {1: "flat_bow", 2: "heel", 3: "sneaker", 4: "sandal", 5: "boot", 6: "maryjane",
         7: "glass", 8: "heel_strap", 9: "ballet", 10: "heart_heel"}


def _one_shoe(ctx, fx, fy, side, n):
    col = FAMILY[n]
    style = SHOES[n]
    s = side  # +1 right foot, -1 left foot (toe points outward a little)
    if style == "boot":
        rrect_c(ctx, fx, fy + 30, 24, 50, 8)
        fill_stroke(ctx, col, OUTLINE, LW)
    ctx.new_sub_path()
    ctx.move_to(fx - 14, fy + 6)
    ctx.curve_to(fx - 16, fy - 8, fx + 14, fy - 10, fx + 17, fy - 2)
    ctx.curve_to(fx + 18, fy + 6, fx + 12, fy + 12, fx + 2, fy + 12)
    ctx.curve_to(fx - 6, fy + 12, fx - 12, fy + 12, fx - 14, fy + 6)
    ctx.close_path()
    if style == "glass":
        fill_stroke(ctx, vgrad(fy - 10, fy + 12, WHITE, lighter(col, 0.3)), OUTLINE, LW, alpha=0.85)
        sparkle(ctx, fx + 6, fy + 4, 6, WHITE)
    else:
        fill_stroke(ctx, vgrad(fy - 10, fy + 12, lighter(col, 0.45), col), OUTLINE, LW)
    if style in ("heel", "heel_strap", "heart_heel", "glass"):
        poly(ctx, [(fx - 13, fy + 2), (fx - 9, fy + 2), (fx - 11, fy - 14), (fx - 14, fy - 14)])
        fill_stroke(ctx, darker(col, 0.2), OUTLINE, 1.6)
    if style in ("heel_strap", "maryjane", "sandal"):
        ctx.move_to(fx - 8, fy + 16)
        ctx.line_to(fx + 10, fy + 12)
        set_colour(ctx, darker(col, 0.35))
        ctx.set_line_width(3)
        ctx.stroke()
    if style == "sneaker":
        ctx.rectangle(fx - 15, fy - 8, 33, 5)
        set_colour(ctx, WHITE)
        ctx.fill()
        for k in range(3):
            ctx.move_to(fx - 2 + 4 * k, fy + 10)
            ctx.line_to(fx + 2 + 4 * k, fy + 4)
        set_colour(ctx, WHITE)
        ctx.set_line_width(1.8)
        ctx.stroke()
    if style in ("flat_bow", "ballet"):
        bx = fx + 8
        for d in (-1, 1):
            poly(ctx, [(bx, fy + 8), (bx + d * 7, fy + 13), (bx + d * 7, fy + 3)])
            fill_stroke(ctx, PINK if style == "flat_bow" else WHITE, OUTLINE, 1.2)
    if style == "ballet":
        for d in (-1, 1):
            ctx.move_to(fx - 4, fy + 12)
            ctx.curve_to(fx - 4 + d * 8, fy + 24, fx + d * 4, fy + 36, fx, fy + 48)
        set_colour(ctx, lighter(col, 0.2))
        ctx.set_line_width(2.5)
        ctx.stroke()
    if style == "heart_heel":
        heart(ctx, fx + 8, fy + 7, 5)
        fill_stroke(ctx, PINK, OUTLINE, 1.2)
    if style == "sandal":
        for k in range(3):
            circle(ctx, fx - 4 + 7 * k, fy + 12, 2.2)
            set_colour(ctx, WHITE)
            ctx.fill()


SHOE_SCALE = 1.3     # bigger than the feet, so that they show on the small figure


def draw_shoes(ctx, n):
    # Both toes point outward: mirror the left shoe. Each is scaled about its sole.
    for fx, mirrored in ((FOOT_L[0], True), (2 * AXIS - FOOT_L[0], False)):
        ctx.save()
        ctx.translate(fx, SOLE_Y)
        ctx.scale(-SHOE_SCALE if mirrored else SHOE_SCALE, SHOE_SCALE)
        ctx.translate(-fx, -SOLE_Y)
        _one_shoe(ctx, fx, SOLE_Y + 8, -1 if mirrored else 1, n)
        ctx.restore()


# --- head items (close-up face units) ----------------------------------------------------

HAIR_COLOURS = [None, "#7A4A2E", "#E9C46A", "#3B2B35", "#B5532F", "#F49AC1", "#B69AE0",
                "#F1E4D0", "#6FC6E3", "#8E5B3E", "#D9A441"]
HAIR_STYLES = [None, "bun", "waves", "bob", "ponytail", "buns", "braid", "curls", "pigtails",
               "sidebun", "crown"]


def _hair_mass(ctx, style, col, hi):
    if style in ("waves", "curls", "braid", "ponytail", "sidebun", "crown", "pigtails", "buns", "bun"):
        long_ = style in ("waves", "curls")
        bottom = -250 if long_ else 330
        pts = [(160, bottom), (100, 420 if not long_ else 200), (110, 640), (160, 800),
               (355, 920), (550, 800), (600, 640), (610, 420 if not long_ else 200),
               (550, bottom), (490, 360 if not long_ else 150), (355, 560), (220, 360 if not long_ else 150)]
        if not long_:
            pts = [(150, 420), (120, 560), (150, 780), (355, 915), (560, 780), (590, 560),
                   (560, 420), (500, 500), (355, 600), (210, 500)]
        smooth(ctx, pts, close=True, tension=0.55)
    elif style == "bob":
        smooth(ctx, [(120, 330), (90, 560), (160, 820), (355, 920), (550, 820), (620, 560),
                     (590, 330), (480, 310), (355, 520), (230, 310)], close=True, tension=0.5)
    fill_stroke(ctx, vgrad(150, 920, hi, col), OUTLINE, HLW)
    if style == "curls":
        for side in (-1, 1):
            for k in range(9):
                x = 355 + side * (200 + 26 * math.sin(1.7 * k))
                y = 600 - 92 * k
                circle(ctx, x, y, 52 - 2 * k)
                fill_stroke(ctx, vgrad(y - 52, y + 52, hi, col), darker(col, 0.35), HLW * 0.8)


def _bangs(ctx, style, col, hi):
    if style == "bob":
        smooth(ctx, [(170, 600), (200, 760), (355, 820), (510, 760), (540, 600), (500, 690),
                     (430, 690), (355, 700), (280, 690), (210, 690)], close=True, tension=0.5)
    elif style in ("crown", "bun", "ponytail"):
        # Swept back: a smooth hairline.
        ctx.new_sub_path()
        ctx.move_to(175, 600)
        ctx.curve_to(180, 740, 280, 800, 355, 800)
        ctx.curve_to(430, 800, 530, 740, 535, 600)
        ctx.curve_to(500, 700, 430, 735, 355, 738)
        ctx.curve_to(280, 735, 210, 700, 175, 600)
        ctx.close_path()
    else:
        P.bangs_path(ctx)
    fill_stroke(ctx, vgrad(600, 800, hi, col), OUTLINE, HLW)


def draw_hair(ctx, n):
    col = HAIR_COLOURS[n]
    hi = lighter(col, 0.3)
    style = HAIR_STYLES[n]
    with head_space(ctx) as h:
        # Pieces behind the head.
        if style == "ponytail":
            smooth(h, [(520, 760), (660, 760), (700, 560), (640, 300), (600, 450), (560, 640)],
                   close=True, tension=0.5)
            fill_stroke(h, vgrad(300, 760, hi, col), OUTLINE, HLW)
        if style == "pigtails":
            for side in (-1, 1):
                smooth(h, [(355 + side * 200, 660), (355 + side * 330, 600), (355 + side * 360, 380),
                           (355 + side * 300, 240), (355 + side * 290, 420), (355 + side * 220, 560)],
                       close=True, tension=0.5)
                fill_stroke(h, vgrad(240, 660, hi, col), OUTLINE, HLW)
        P.cut_face(h, lambda c: _hair_mass(c, style, col, hi))
        _bangs(h, style, col, hi)
        if style == "bun":
            circle(h, 355, 930, 95)
            fill_stroke(h, vgrad(835, 1025, hi, col), OUTLINE, HLW)
            h.arc(355, 930, 55, 0.3, 2.6)
            set_colour(h, darker(col, 0.25))
            h.set_line_width(8)
            h.stroke()
        if style == "buns":
            for side in (-1, 1):
                circle(h, 355 + side * 170, 880, 80)
                fill_stroke(h, vgrad(800, 960, hi, col), OUTLINE, HLW)
        if style == "sidebun":
            circle(h, 560, 830, 90)
            fill_stroke(h, vgrad(740, 920, hi, col), OUTLINE, HLW)
        if style == "braid":
            for k in range(7):
                y = 480 - k * 80
                ellipse(h, 560 - k * 6, y, 52 - k * 3, 48, 0.3)
                fill_stroke(h, vgrad(y - 48, y + 48, hi, col), OUTLINE, HLW)
            circle(h, 524, -90, 22)
            fill_stroke(h, PINK, OUTLINE, HLW * 0.7)
        if style == "crown":
            h.new_sub_path()
            h.arc(355, 640, 250, math.radians(20), math.radians(160))
            set_colour(h, OUTLINE)
            h.set_line_width(70)
            h.stroke_preserve()
            set_colour(h, col)
            h.set_line_width(54)
            h.stroke()
            for k in range(9):
                a = math.radians(25 + k * 16.25)
                ellipse(h, 355 + 250 * math.cos(a), 640 + 250 * math.sin(a), 22, 12, a + 0.5)
                set_colour(h, darker(col, 0.2))
                h.fill()
        if style == "pigtails":
            for side in (-1, 1):
                circle(h, 355 + side * 210, 650, 26)
                fill_stroke(h, PINK, OUTLINE, HLW * 0.7)
        # Shine strands.
        for pts in (((240, 840), (300, 880), (380, 885)), ((470, 830), (520, 780), (545, 700))):
            h.move_to(*pts[0])
            h.curve_to(*pts[1], *pts[1], *pts[2])
            set_colour(h, lighter(hi, 0.4), 0.8)
            h.set_line_width(16)
            h.stroke()


NET_STYLES = [None, "tiara", "crown", "flower_crown", "bow_band", "pearl_net", "star_tiara",
              "heart_band", "veil", "circlet", "butterflies"]


def draw_hair_net(ctx, n):
    col = FAMILY[n]
    style = NET_STYLES[n]
    with head_space(ctx) as h:
        if style in ("tiara", "star_tiara", "crown"):
            tall = 150 if style == "crown" else 110
            pts = [(220, 800)]
            for k in range(7):
                x = 240 + k * 38.5
                y = 830 + (tall if k == 3 else tall * 0.55 if k in (1, 5) else tall * 0.3) \
                    if k % 2 == 1 or style == "crown" else 840
                pts.append((x, y if style != "crown" or k % 2 else 830 + tall * 0.8))
            pts += [(490, 800), (355, 835)]
            poly(h, pts)
            fill_stroke(h, vgrad(800, 830 + tall, lighter(GOLD, 0.5), GOLD), OUTLINE, HLW)
            if style == "star_tiara":
                star(h, 355, 930, 46)
                fill_stroke(h, BUTTER, OUTLINE, HLW * 0.8)
            for gx in (280, 355, 430):
                circle(h, gx, 840, 20)
                fill_stroke(h, col, OUTLINE, HLW * 0.7)
        elif style in ("bow_band", "heart_band", "circlet"):
            h.new_sub_path()
            h.arc(355, 600, 230, math.radians(15), math.radians(165))
            set_colour(h, OUTLINE)
            h.set_line_width(48)
            h.stroke_preserve()
            set_colour(h, col if style != "circlet" else GOLD)
            h.set_line_width(34)
            h.stroke()
            if style == "bow_band":
                for side in (-1, 1):
                    poly(h, [(470, 790), (470 + side * 90, 850), (470 + side * 80, 730)])
                    fill_stroke(h, col, OUTLINE, HLW)
                circle(h, 470, 790, 26)
                fill_stroke(h, lighter(col, 0.3), OUTLINE, HLW)
            elif style == "heart_band":
                heart(h, 470, 800, 56)
                fill_stroke(h, PINK, OUTLINE, HLW)
                heart(h, 270, 800, 34)
                fill_stroke(h, PINK, OUTLINE, HLW)
            else:
                poly(h, [(355, 860), (385, 830), (355, 790), (325, 830)])
                fill_stroke(h, col, OUTLINE, HLW)
        elif style == "flower_crown":
            for k in range(9):
                a = math.radians(18 + k * 18)
                fx, fy = 355 + 235 * math.cos(a), 610 + 235 * math.sin(a)
                flower_path(h, fx, fy, 44, 5, a)
                fill_stroke(h, [col, WHITE, PINK][k % 3], OUTLINE, HLW * 0.6)
                circle(h, fx, fy, 12)
                set_colour(h, BUTTER)
                h.fill()
        elif style == "pearl_net":
            h.save()
            ellipse(h, 355, 760, 250, 170)
            h.clip()
            for k in range(-8, 9):
                h.move_to(355 + k * 40 - 200, 560)
                h.line_to(355 + k * 40 + 200, 960)
                h.move_to(355 + k * 40 + 200, 560)
                h.line_to(355 + k * 40 - 200, 960)
            set_colour(h, lighter(col, 0.3), 0.9)
            h.set_line_width(8)
            h.stroke()
            h.restore()
            for k in range(11):
                a = math.radians(15 + k * 15)
                circle(h, 355 + 250 * math.cos(a), 760 + 170 * math.sin(a) - 40, 14)
                fill_stroke(h, WHITE, OUTLINE, HLW * 0.5)
        elif style == "veil":
            smooth(h, [(220, 860), (355, 900), (490, 860), (640, 500), (690, 100), (560, 140),
                       (470, 600), (355, 680), (240, 600), (150, 140), (20, 100), (70, 500)],
                   close=True, tension=0.5)
            fill_stroke(h, WHITE, lighter(col, 0.1), HLW * 0.6, alpha=0.45)
            for gx in range(250, 470, 44):
                circle(h, gx, 870, 14)
                fill_stroke(h, col, OUTLINE, HLW * 0.5)
        elif style == "butterflies":
            for bx, by, s in ((250, 820, 1.0), (470, 840, 1.2), (560, 720, 0.8)):
                for side in (-1, 1):
                    ellipse(h, bx + side * 30 * s, by + 12 * s, 32 * s, 24 * s, side * 0.5)
                    fill_stroke(h, col, OUTLINE, HLW * 0.6)
                    ellipse(h, bx + side * 22 * s, by - 22 * s, 20 * s, 16 * s, -side * 0.5)
                    fill_stroke(h, lighter(col, 0.4), OUTLINE, HLW * 0.6)
                ellipse(h, bx, by, 8 * s, 30 * s)
                fill_stroke(h, OUTLINE, OUTLINE, 1)


EARRING_SCALE = 1.5   # half as large again as first drawn, to show on the small figure
EAR_STYLES = [None, "pearl", "hoop", "heart", "star", "long_gem", "flower", "moon", "tassel",
              "triple", "drop"]
EARLOBES = ((186, 470), (524, 470))


def draw_earring(ctx, n):
    col = FAMILY[n]
    style = EAR_STYLES[n]
    with head_space(ctx) as h:
        for ex, ey in EARLOBES:
            h.save()
            h.translate(ex, ey)
            h.scale(EARRING_SCALE, EARRING_SCALE)
            h.translate(-ex, -ey)
            _one_earring(h, ex, ey, style, col)
            h.restore()


def _one_earring(h, ex, ey, style, col):
    if style == "pearl":
        circle(h, ex, ey, 20)
        fill_stroke(h, lighter(col, 0.6), OUTLINE, HLW * 0.6)
    elif style == "hoop":
        circle(h, ex, ey - 40, 40)
        set_colour(h, OUTLINE)
        h.set_line_width(22)
        h.stroke_preserve()
        set_colour(h, GOLD)
        h.set_line_width(12)
        h.stroke()
    elif style in ("heart", "star", "moon", "drop", "flower"):
        h.move_to(ex, ey)
        h.line_to(ex, ey - 30)
        set_colour(h, GOLD)
        h.set_line_width(8)
        h.stroke()
        if style == "heart":
            heart(h, ex, ey - 62, 30)
        elif style == "star":
            star(h, ex, ey - 62, 36)
        elif style == "moon":
            h.new_sub_path()
            h.arc(ex, ey - 62, 32, 0.7, 2 * math.pi - 0.7)
            h.arc_negative(ex + 16, ey - 62, 26, 2 * math.pi - 1.0, 1.0)
            h.close_path()
        elif style == "drop":
            h.new_sub_path()
            h.move_to(ex, ey - 30)
            h.curve_to(ex + 30, ey - 60, ex + 30, ey - 100, ex, ey - 100)
            h.curve_to(ex - 30, ey - 100, ex - 30, ey - 60, ex, ey - 30)
            h.close_path()
        else:
            flower_path(h, ex, ey - 55, 36, 5)
        fill_stroke(h, col, OUTLINE, HLW * 0.6)
    elif style == "long_gem":
        for k in range(3):
            y = ey - 25 - k * 40
            poly(h, [(ex, y + 18), (ex + 13, y), (ex, y - 18), (ex - 13, y)])
            fill_stroke(h, col, OUTLINE, HLW * 0.5)
    elif style == "tassel":
        circle(h, ex, ey - 14, 14)
        fill_stroke(h, GOLD, OUTLINE, HLW * 0.5)
        poly(h, [(ex - 14, ey - 28), (ex + 14, ey - 28), (ex + 22, ey - 120), (ex - 22, ey - 120)])
        fill_stroke(h, col, OUTLINE, HLW * 0.5)
    elif style == "triple":
        for k in range(3):
            circle(h, ex, ey - k * 34, 14 - 2 * k)
            fill_stroke(h, col if k % 2 == 0 else WHITE, OUTLINE, HLW * 0.5)


FLOWER_STYLES = [None, "daisy", "forget", "leafy", "sunflower", "rose", "hibiscus", "pansy",
                 "lotus", "blossoms", "bigrose"]
FLOWER_SPOT = (560, 760)


def _rose(ctx, x, y, r, col):
    circle(ctx, x, y, r)
    fill_stroke(ctx, vgrad(y - r, y + r, lighter(col, 0.35), col), OUTLINE, HLW * 0.7)
    for k in range(3):
        ctx.new_sub_path()
        ctx.arc(x, y, r * (0.75 - 0.22 * k), 0.4 + k, 4.2 + k)
        set_colour(ctx, darker(col, 0.25))
        ctx.set_line_width(HLW * 0.6)
        ctx.stroke()


def draw_flower(ctx, n, spot=FLOWER_SPOT):
    col = FAMILY[n]
    style = FLOWER_STYLES[n]
    x, y = spot
    with head_space(ctx) as h:
        for a in (-0.6, 0.9):
            ellipse(h, x + 70 * math.cos(a), y + 70 * math.sin(a) - 10, 50, 20, a)
            fill_stroke(h, "#7FCB8A", OUTLINE, HLW * 0.6)
        if style in ("daisy", "sunflower"):
            petals = 12 if style == "daisy" else 16
            flower_path(h, x, y, 85, petals, 0, 0.35)
            fill_stroke(h, WHITE if style == "daisy" else BUTTER, OUTLINE, HLW * 0.6)
            circle(h, x, y, 30 if style == "daisy" else 38)
            fill_stroke(h, BUTTER if style == "daisy" else MUD, OUTLINE, HLW * 0.6)
            if style == "daisy":
                circle(h, x, y, 18)
                set_colour(h, col)
                h.fill()
        elif style == "forget":
            for dx, dy in ((-40, 20), (35, 35), (0, -35)):
                flower_path(h, x + dx, y + dy, 42, 5)
                fill_stroke(h, col, OUTLINE, HLW * 0.6)
                circle(h, x + dx, y + dy, 10)
                set_colour(h, BUTTER)
                h.fill()
        elif style == "leafy":
            for a in (0.2, 1.4, 2.6, 3.8, 5.0):
                ellipse(h, x + 50 * math.cos(a), y + 50 * math.sin(a), 48, 20, a)
                fill_stroke(h, col, OUTLINE, HLW * 0.6)
            flower_path(h, x, y, 50, 6)
            fill_stroke(h, WHITE, OUTLINE, HLW * 0.6)
            circle(h, x, y, 14)
            set_colour(h, BUTTER)
            h.fill()
        elif style in ("rose", "bigrose"):
            _rose(h, x, y, 60 if style == "rose" else 85, col)
        elif style == "hibiscus":
            flower_path(h, x, y, 90, 5, 0.3, 0.9)
            fill_stroke(h, col, OUTLINE, HLW * 0.6)
            h.move_to(x, y)
            h.line_to(x + 40, y + 60)
            set_colour(h, BUTTER)
            h.set_line_width(10)
            h.stroke()
        elif style == "pansy":
            for a, c in ((1.2, col), (1.95, col), (0.0, lighter(col, 0.3)), (3.14, lighter(col, 0.3)),
                         (-1.57, lighter(col, 0.5))):
                ellipse(h, x + 40 * math.cos(a), y + 40 * math.sin(a), 42, 38)
                fill_stroke(h, c, OUTLINE, HLW * 0.6)
            circle(h, x, y, 14)
            fill_stroke(h, BUTTER, OUTLINE, HLW * 0.5)
        elif style == "lotus":
            for a in (-0.9, -0.45, 0, 0.45, 0.9):
                h.save()
                h.translate(x, y - 30)
                h.rotate(a)
                h.new_sub_path()
                h.move_to(0, 0)
                h.curve_to(-40, 40, -20, 100, 0, 120)
                h.curve_to(20, 100, 40, 40, 0, 0)
                h.close_path()
                h.restore()
                fill_stroke(h, vgrad(y - 30, y + 90, WHITE, col), OUTLINE, HLW * 0.6)
        elif style == "blossoms":
            for dx, dy, r in ((-50, 10, 40), (40, 40, 36), (20, -40, 34), (-10, 70, 28)):
                flower_path(h, x + dx, y + dy, r, 5, 0.3)
                fill_stroke(h, col, OUTLINE, HLW * 0.5)
                circle(h, x + dx, y + dy, r * 0.25)
                set_colour(h, WHITE)
                h.fill()


# --- makers ------------------------------------------------------------------------------

def worn(draw):
    def make(n):
        c = full_canvas()
        draw(c.ctx, n)
        return c
    return make


def character():
    c = full_canvas()
    draw_character(c.ctx)
    return c


RUG = (392, 196)


def dressup_bg(x, area):
    area_path(x, area)
    x.set_source(vgrad(0, 1024, lighter(LILAC, 0.45), lighter(PINK, 0.55)))
    x.fill()
    # Stage with a rug and a round mirror backdrop.
    ellipse(x, 392, 548, 232, 310)
    fill_stroke(x, vgrad(238, 858, WHITE, lighter(ROSE, 0.4)), lighter(GOLD, 0.2), 12)
    for k in range(14):
        a = k * 2 * math.pi / 14
        circle(x, 392 + 242 * math.cos(a), 548 + 320 * math.sin(a), 9)
        fill_stroke(x, BUTTER, OUTLINE, 2)
    x.rectangle(area[0], min(area[1], 0), area[2] - area[0], 236 - min(area[1], 0))
    x.set_source(vgrad(0, 236, lighter(VIOLET, 0.45), lighter(VIOLET, 0.65)))
    x.fill()
    ellipse(x, RUG[0], RUG[1], 160, 34)
    fill_stroke(x, lighter(PINK, 0.4), OUTLINE, 4)
    ellipse(x, RUG[0], RUG[1], 130, 24)
    set_colour(x, WHITE, 0.5)
    x.set_line_width(3)
    x.set_dash([8, 8])
    x.stroke()
    x.set_dash([])
    rng = Rng(51)
    for _ in range(22):
        sparkle(x, rng.uniform(140, 640), rng.uniform(260, 1000), rng.uniform(5, 13), WHITE, 0.8)


MAKERS = {
    "dressup_bg.png": backdrop(dressup_bg),
    "dressup_character.png": character,
}
PATTERN_MAKERS = {
    "Dress_Use (%d).png": worn(draw_dress),
    "Necklace_Use (%d).png": worn(draw_necklace),
    "Hair_Up_Use (%d).png": worn(draw_hair),
    "Earing-Use (%d).png": worn(draw_earring),
    "Shoes_Use_(%d).png": worn(draw_shoes),
    "Hair_Net_Use (%d).png": worn(draw_hair_net),
    "Flower_Use_(%d).png": worn(draw_flower),
}
