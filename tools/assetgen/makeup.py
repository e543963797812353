"""Makeup screen: category buttons, panel items, face looks and applicators.

Each face look is a small image centred where the makeup screen places it, drawn in close-up
face units, so it lands on the princess there and, scaled 0.26..0.29 at the dress-up spots, on
the dress-up figure too. Look 11 (lashes, shadow, blush) is the bare face: fully transparent.

Applicators stroke along fixed paths with their centre; each draws its working tip at the offset
from its centre at which that path passes over the feature (lips, lashes, lids, cheeks, brows).
"""
import math

from paint import *
import princess as P

ITEM = 90   # panel item size; slots are about 96 apart

LENS = [None, ("#8A5A3C", "plain"), ("#4FA3E0", "ring"), ("#4CB86B", "rays"), ("#8E6CCF", "heart"),
        ("#FF6FA8", "star"), ("#2EC4C4", "sparkle"), ("#E0A030", "rays"), ("#8A9BB0", "ring"),
        ("#C05AA0", "flower"), ("#3A6FD0", "star")]
LASH = [None, ("#3B2B35", 16, "natural"), ("#3B2B35", 24, "long"), ("#6A3E9E", 22, "curl"),
        ("#2F6FB5", 20, "wing"), ("#3B2B35", 28, "drama"), ("#D0487E", 20, "tips"),
        ("#3B2B35", 22, "gems"), ("#2E8F7A", 24, "long"), ("#7A4A2E", 18, "curl"),
        ("#3B2B35", 26, "stars")]
# Shadow 5 and blush 4 take a deeper peach than the palette's, which barely shows on the skin.
SHADOW = [None, (LILAC, "soft"), (AQUA, "wing"), (MINT, "glitter"), (BUTTER, "two", PEACH),
          ("#FFA07A", "soft"), (PINK, "glitter"), (VIOLET, "wing"), (TEAL, "two", AQUA),
          (ROSE, "glitter"), (CORAL, "two", BUTTER)]
LIPS = [None, ("#F08AA6", "gloss"), ("#FF5C8A", "gloss"), ("#E8475A", "matte"), ("#B8406E", "gloss"),
        ("#FFA07A", "matte"), ("#A070D0", "glitter"), ("#FF7FB8", "heart"), ("#FF8C42", "gloss"),
        ("#C9A7EB", "glitter"), ("#E0607E", "ombre")]
BLACK_LASH_TILE = {1: CREAM, 2: BUTTER, 5: LILAC, 7: AQUA, 10: CORAL}
BLUSH = [None, (ROSE, "round"), (PINK, "round"), (CORAL, "hearts"), ("#FFA886", "round"),
         (LILAC, "stars"), ("#FF8FA8", "swirl"), (PINK, "freckles"), (ROSE, "hearts"),
         (CORAL, "stars"), ("#FF6F91", "sparkles")]
# Gold twinkles of the "sparkles" blush, around the cheek centre.
BLUSH_SPARKLES = ((-20, 10, 7), (18, 12, 5), (4, -12, 6))
BROWS = [None, ("#7A4A2E", 8, 5, 0.35), ("#3B2B35", 9, 6, 0.4), ("#B5532F", 7, 4, 0.3),
         ("#D9A441", 8, 5, 0.35), ("#6A3E9E", 7, 5, 0.3), ("#8E5B3E", 11, 7, 0.5),
         ("#F49AC1", 8, 5, 0.35), ("#5C3A2A", 6, 4, 0.25), ("#A8683F", 9, 6, 0.45),
         ("#7A4A2E", 9, 6, 0.4)]
# Five brows are browns (10, the natural one, keeps a brown tile): the others' tiles take hues
# of their own so that the ten differ at a glance.
BROWN_BROW_TILE = {1: MINT, 6: AQUA, 8: CREAM, 9: CORAL}

# Face look canvases: (w, h, centre) in makeup-screen units.
LOOK_BOX = {
    "lens": (256, 72, (357.0, 536.0)),
    "lash": (380, 104, (360.064148, 552.847595)),
    "shadow": (344, 112, (357.146484, 544.986511)),
    "lips": (124, 64, (355.0, 393.0)),
    "blush": (322, 84, (358.119049, 440.0)),
    "brow": (312, 92, (355.093292, 593.911377)),
}


# --- looks -------------------------------------------------------------------------------

def draw_lens(ctx, n):
    colour, style = LENS[n]
    P.draw_irises(ctx, colour, style)


def draw_lashes(ctx, n):
    colour, length, style = LASH[n]
    for side in (0, 1):
        m = -1 if side == 0 else 1
        count = 9 if style != "drama" else 12
        for k in range(count):
            t = 0.04 + 0.8 * k / (count - 1)
            (x, y), (nx, ny) = P.upper_lid_point(side, t)
            ln = length * (1.25 - 0.6 * t) if style in ("wing", "drama", "long") else length * (1.05 - 0.35 * t)
            # Lean outward, more at the outer corner.
            lean = 0.7 - 0.6 * t
            dx, dy = nx + m * lean, ny
            d = math.hypot(dx, dy)
            dx, dy = dx / d, dy / d
            ex, ey = x + dx * ln, y + dy * ln
            ctx.move_to(x, y)
            if style == "curl":
                ctx.curve_to(x + dx * ln * 0.6, y + dy * ln * 0.6, ex - m * 2, ey - 2, ex + m * 4, ey - 4)
            else:
                ctx.curve_to(x + dx * ln * 0.5, y + dy * ln * 0.5, ex - m * 3, ey, ex, ey)
            set_colour(ctx, colour)
            ctx.set_line_width(4.2 if style != "drama" else 5)
            ctx.stroke()
            if style == "tips":
                circle(ctx, ex, ey, 2.6)
                set_colour(ctx, PINK)
                ctx.fill()
        # Lash line.
        pts = _eye_lid(side)
        ctx.move_to(*pts[0])
        ctx.curve_to(*pts[1], *pts[2], *pts[3])
        set_colour(ctx, colour)
        ctx.set_line_width(8)
        ctx.stroke()
        ox, oy = pts[0]
        if style == "wing":
            poly(ctx, [(ox + m * 2, oy - 2), (ox + m * 30, oy + 18), (ox - m * 10, oy + 8)])
            set_colour(ctx, colour)
            ctx.fill()
        if style == "gems":
            for k in range(4):
                (x, y), _ = P.upper_lid_point(side, 0.2 + 0.2 * k)
                circle(ctx, x, y + 4, 3.5)
                fill_stroke(ctx, AQUA if k % 2 else WHITE, OUTLINE, 1.2)
        if style == "stars":
            (x, y), _ = P.upper_lid_point(side, 0.05)
            star(ctx, x + m * 18, y + 26, 9)
            fill_stroke(ctx, BUTTER, OUTLINE, 1.5)


def _eye_lid(side):
    p = P._eye_pts(side)
    return [p["outer"], p["up1"], p["up2"], p["inner"]]


def draw_shadow(ctx, n):
    entry = SHADOW[n]
    colour, style = entry[0], entry[1]
    for side in (0, 1):
        cx, cy = P.EYES[side]
        m = -1 if side == 0 else 1
        ctx.save()
        ctx.translate(cx, cy + 12)
        ctx.scale(1.0, 0.62)
        g = rgrad(0, -8, 80, colour, colour, 0.95, 0.0, r0=40)
        circle(ctx, 0, 0, 80)
        ctx.set_source(g)
        ctx.fill()
        ctx.restore()
        if style == "two":
            ellipse(ctx, cx + m * 26, cy + 14, 40, 30, m * 0.3)
            ctx.set_source(rgrad(cx + m * 26, cy + 14, 40, entry[2], entry[2], 0.9, 0.0, r0=10))
            ctx.fill()
        if style == "wing":
            ox, oy = P._eye_pts(side)["outer"]
            poly(ctx, [(ox - m * 10, oy - 4), (ox + m * 26, oy + 20), (ox - m * 4, oy + 26)])
            set_colour(ctx, darker(colour, 0.15), 0.9)
            ctx.fill()
        if style == "glitter":
            rng = Rng(n * 10 + side)
            for _ in range(16):
                a = rng.uniform(0.1, math.pi - 0.1)
                r = rng.uniform(40, 62)
                sparkle(ctx, cx + r * math.cos(a), cy + 10 + r * 0.55 * math.sin(a), rng.uniform(3, 6),
                        WHITE, 0.95)


def draw_lip_look(ctx, n):
    colour, style = LIPS[n]
    if style == "heart":
        P.draw_lips(ctx, colour, True, w=44, top=20, bottom=20, smile=7)
        heart(ctx, P.MOUTH[0] + 30, P.MOUTH[1] + 14, 5)
        fill_stroke(ctx, WHITE, OUTLINE, 1.2)
        return
    P.draw_lips(ctx, colour, style != "matte", smile=7)
    if style == "glitter":
        rng = Rng(200 + n)
        ctx.save()
        P.lips_path(ctx, smile=7)
        ctx.clip()
        for _ in range(18):
            sparkle(ctx, P.MOUTH[0] + rng.uniform(-42, 42), P.MOUTH[1] + rng.uniform(-16, 14),
                    rng.uniform(2, 4), WHITE, 0.9)
        ctx.restore()
    if style == "ombre":
        ctx.save()
        P.lips_path(ctx, smile=7)
        ctx.clip()
        ellipse(ctx, P.MOUTH[0], P.MOUTH[1], 26, 10)
        ctx.set_source(rgrad(P.MOUTH[0], P.MOUTH[1], 26, darker(colour, 0.35), colour, 0.95, 0.0))
        ctx.fill()
        ctx.restore()


def draw_blush(ctx, n):
    colour, style = BLUSH[n]
    for side, (cx, cy) in enumerate(P.CHEEKS):
        ellipse(ctx, cx, cy, 44, 28)
        ctx.set_source(rgrad(cx, cy, 44, colour, colour, 0.75, 0.0))
        ctx.fill()
        if style == "hearts":
            heart(ctx, cx, cy, 13)
            set_colour(ctx, darker(colour, 0.05), 0.85)
            ctx.fill()
        elif style == "stars":
            star(ctx, cx, cy, 15)
            set_colour(ctx, WHITE, 0.85)
            ctx.fill()
        elif style == "freckles":
            for dx, dy in ((-16, 4), (0, 10), (14, 2), (-6, -8), (10, -10)):
                circle(ctx, cx + dx, cy + dy, 2.8)
                set_colour(ctx, "#C07A5E", 0.8)
                ctx.fill()
        elif style == "sparkles":
            for dx, dy, r in BLUSH_SPARKLES:
                sparkle(ctx, cx + dx, cy + dy, r * 2.2, "#FFD34D")
        elif style == "swirl":
            ctx.move_to(cx, cy)
            for k in range(40):
                a = k * 0.35
                r = 1 + k * 0.55
                ctx.line_to(cx + r * math.cos(a), cy + r * 0.7 * math.sin(a))
            set_colour(ctx, WHITE, 0.7)
            ctx.set_line_width(3)
            ctx.stroke()


def draw_brow_look(ctx, n):
    colour, up, down, taper = BROWS[n]
    P.draw_brows(ctx, colour, up, down, 2.5, taper)
    if n == 7:
        for pts in (P.BROW_L, P.BROW_R):
            x, y = pts[3]
            star(ctx, x, y + 14.5, 6.5)   # inside the look's image (at y + 16 its top was cut)
            fill_stroke(ctx, BUTTER, OUTLINE, 1.2)


LOOKS = {"lens": draw_lens, "lash": draw_lashes, "shadow": draw_shadow, "lips": draw_lip_look,
         "blush": draw_blush, "brow": draw_brow_look}


def look(kind):
    def make(n):
        w, h, (cx, cy) = LOOK_BOX[kind]
        c = Canvas(w, h, cx, cy)
        if n <= 10:
            LOOKS[kind](c.ctx, n)
        return c
    return make


# --- panel items: the look shown in a round tile ------------------------------------------

def item_tile(x, base, n_badge=None):
    chunky_button(x, 0, 1, ITEM - 8, ITEM - 10, lighter(base, 0.55), r=24, lw=3)


def _zoom(x, cx, cy, k):
    x.translate(0, 0)
    x.scale(k, k)
    x.translate(-cx, -cy)


def panel_item(kind):
    def make(n):
        c = Canvas(ITEM, ITEM)
        x = c.ctx
        if kind == "lens":
            colour, style = LENS[n]
            item_tile(x, colour)
            circle(x, 0, 0, 32)
            fill_stroke(x, WHITE, OUTLINE, 3)
            circle(x, 0, 0, 27)
            x.set_source(rgrad(0, 4, 27, lighter(colour, 0.35), darker(colour, 0.25)))
            x.fill()
            if style in ("heart", "star", "flower"):
                _lens_mark(x, style, colour)
            else:
                circle(x, 0, 0, 12)
                set_colour(x, "#2E1F2A")
                x.fill()
                if style != "plain":
                    _lens_mark(x, style, colour)
            circle(x, -9, 9, 6.5)
            set_colour(x, WHITE, 0.95)
            x.fill()
        elif kind == "lash":
            # Five looks are black lashes: their tiles take hues of their own so that the ten
            # differ at a glance.
            item_tile(x, BLACK_LASH_TILE.get(n, LASH[n][0]))
            x.save()
            _zoom(x, 259, 545, 0.56)
            P.draw_eyes_open(x)
            P.draw_irises(x, "#8A5A3C")
            draw_lashes(x, n)
            x.restore()
        elif kind == "shadow":
            entry = SHADOW[n]
            item_tile(x, entry[0])
            circle(x, 0, 0, 30)
            fill_stroke(x, "#E9DFF0", OUTLINE, 3)
            circle(x, 0, 0, 24)
            fill_stroke(x, vgrad(-24, 24, lighter(entry[0], 0.3), entry[0]), darker(entry[0], 0.3), 2)
            if entry[1] == "two":
                x.new_sub_path()
                x.arc(0, 0, 24, -math.pi / 2, math.pi / 2)
                x.close_path()
                set_colour(x, entry[2])
                x.fill()
            if entry[1] == "glitter":
                for sx, sy in ((-8, 8), (10, 2), (-2, -10), (8, 12)):
                    sparkle(x, sx, sy, 4, WHITE)
            if entry[1] == "wing":
                poly(x, [(-16, -4), (18, 12), (4, -8)])
                set_colour(x, darker(entry[0], 0.2))
                x.fill()
            shine(x, -8, 10, 8, 4, 0.5, 0.5)
        elif kind == "lips":
            item_tile(x, LIPS[n][0])
            x.save()
            _zoom(x, P.MOUTH[0], P.MOUTH[1], 0.66)
            draw_lip_look(x, n)
            x.restore()
        elif kind == "blush":
            colour = BLUSH[n][0]
            # 10 is a pink like 2: its gold sparkles and a butter tile tell them apart.
            item_tile(x, BUTTER if n == 10 else colour)
            circle(x, 0, 0, 30)
            fill_stroke(x, vgrad(-30, 30, lighter(GOLD, 0.5), GOLD), OUTLINE, 3)
            circle(x, 0, 0, 23)
            fill_stroke(x, colour, darker(colour, 0.3), 2)
            x.save()
            _zoom(x, P.CHEEKS[0][0], P.CHEEKS[0][1], 0.55)
            style = BLUSH[n][1]
            cx, cy = P.CHEEKS[0]
            if style == "hearts":
                heart(x, cx, cy, 15)
                set_colour(x, WHITE, 0.8)
                x.fill()
            elif style == "stars":
                star(x, cx, cy, 18)
                set_colour(x, WHITE, 0.85)
                x.fill()
            elif style == "freckles":
                for dx, dy in ((-16, 4), (0, 12), (14, 2), (-6, -10), (12, -12)):
                    circle(x, cx + dx, cy + dy, 4)
                    set_colour(x, "#C07A5E")
                    x.fill()
            elif style == "sparkles":
                for dx, dy, r in BLUSH_SPARKLES:
                    sparkle(x, cx + dx, cy + dy, r * 1.8, "#FFD34D")
            elif style == "swirl":
                x.move_to(cx, cy)
                for k in range(40):
                    a = k * 0.35
                    x.line_to(cx + (1 + k * 0.6) * math.cos(a), cy + (1 + k * 0.6) * math.sin(a))
                set_colour(x, WHITE, 0.8)
                x.set_line_width(4)
                x.stroke()
            x.restore()
            shine(x, -8, 10, 9, 4, 0.45, 0.5)
        elif kind == "brow":
            colour = BROWS[n][0]
            item_tile(x, BROWN_BROW_TILE.get(n, colour))
            x.save()
            _zoom(x, 260, 609, 0.62)
            colour, up, down, taper = BROWS[n]
            P.brow_shape(x, P.BROW_L, up * 1.3, down * 1.3, taper)
            fill_stroke(x, colour, darker(colour, 0.35), 3)
            x.restore()
            if n == 7:
                star(x, 0, -16, 9)
                fill_stroke(x, BUTTER, OUTLINE, 1.5)
        return c
    return make


def _lens_mark(x, style, colour):
    if style == "heart":
        heart(x, 0, 0, 11)
    elif style == "star":
        star(x, 0, 0, 14, 6)
    elif style == "flower":
        flower_path(x, 0, 0, 14, 5)
    elif style == "ring":
        circle(x, 0, 0, 21)
        set_colour(x, WHITE, 0.9)
        x.set_line_width(3)
        x.stroke()
        return
    elif style == "rays":
        for k in range(12):
            a = k * math.pi / 6
            x.move_to(16 * math.cos(a), 16 * math.sin(a))
            x.line_to(26 * math.cos(a), 26 * math.sin(a))
        set_colour(x, WHITE, 0.7)
        x.set_line_width(2.5)
        x.stroke()
        return
    elif style == "sparkle":
        sparkle(x, 10, 8, 8, WHITE)
        return
    set_colour(x, darker(colour, 0.6))
    x.fill()


# --- category buttons --------------------------------------------------------------------

def category_button(base, icon):
    def make():
        c = Canvas(150, 130)
        x = c.ctx
        chunky_button(x, 0, 2, 140, 116, base, r=32, lw=5)
        x.save()
        icon(x)
        x.restore()
        return c
    return make


def _icon_lens(x):
    circle(x, 0, 0, 38)
    fill_stroke(x, WHITE, OUTLINE, 4)
    circle(x, 0, 0, 28)
    x.set_source(rgrad(0, 4, 28, lighter(AQUA, 0.4), darker(AQUA, 0.3)))
    x.fill()
    circle(x, 0, 0, 12)
    set_colour(x, "#2E1F2A")
    x.fill()
    circle(x, -9, 9, 7)
    set_colour(x, WHITE)
    x.fill()


def _icon_eye(x, lashes=True, shadow=False, k=0.95):
    x.save()
    _zoom(x, 265, 540, k)
    if shadow:
        draw_shadow(x, 7)
    P.draw_eyes_open(x)
    P.draw_irises(x, "#8A5A3C")
    if lashes:
        draw_lashes(x, 2)
    x.restore()


def _icon_shadow(x):
    rrect_c(x, 0, 0, 100, 64, 14)
    fill_stroke(x, "#E9DFF0", OUTLINE, 4)
    for k, col in enumerate((LILAC, AQUA, PINK, BUTTER, MINT, VIOLET)):
        circle(x, -32 + (k % 3) * 32, 14 - (k // 3) * 28, 12)
        fill_stroke(x, col, OUTLINE, 2)


def _icon_lips(x):
    x.save()
    _zoom(x, P.MOUTH[0], P.MOUTH[1], 1.3)
    P.draw_lips(x, "#FF5C8A", smile=7)
    x.restore()


def _icon_blush(x):
    circle(x, 0, 0, 40)
    fill_stroke(x, vgrad(-40, 40, lighter(GOLD, 0.5), GOLD), OUTLINE, 4)
    circle(x, 0, 0, 30)
    fill_stroke(x, ROSE, darker(ROSE, 0.3), 2)
    heart(x, 0, 0, 12)
    set_colour(x, WHITE, 0.8)
    x.fill()


def _icon_brow(x):
    x.save()
    _zoom(x, 262, 606, 1.1)
    P.brow_shape(x, P.BROW_L, 11, 7, 0.35)
    fill_stroke(x, HAIR, OUTLINE, 3)
    x.restore()
    x.save()
    x.translate(10, -22)
    x.rotate(0.25)
    rrect_c(x, 0, 0, 90, 14, 7)
    fill_stroke(x, VIOLET, OUTLINE, 3)
    x.restore()


# --- applicators -------------------------------------------------------------------------

def lipstick(n):
    """Lipstick with its tip 93 up and 5 left of the centre (over the lips along its path)."""
    c = Canvas(110, 220)
    x = c.ctx
    colour = LIPS[n][0]
    rrect_c(x, -5, -50, 56, 110, 14)
    fill_stroke(x, vgrad(-105, 5, lighter(GOLD, 0.45), GOLD), OUTLINE, 4)
    rrect_c(x, -5, 16, 44, 30, 6)
    fill_stroke(x, vgrad(1, 31, lighter(GOLD, 0.6), lighter(GOLD, 0.2)), OUTLINE, 4)
    x.new_sub_path()
    x.move_to(-22, 31)
    x.line_to(-22, 70)
    x.curve_to(-18, 92, -2, 100, 12, 86)
    x.line_to(12, 31)
    x.close_path()
    fill_stroke(x, vgrad(31, 100, lighter(colour, 0.3), colour), OUTLINE, 4)
    shine(x, -14, 60, 3, 14, 0.6)
    return c


def lash_wand(n):
    """Mascara wand, brush 100 up from the centre."""
    c = Canvas(100, 230)
    x = c.ctx
    colour = LASH[n][0]
    rrect_c(x, 0, -60, 36, 100, 14)
    fill_stroke(x, vgrad(-110, -10, lighter(PINK, 0.4), PINK), OUTLINE, 4)
    rrect_c(x, 0, 30, 8, 80, 4)
    fill_stroke(x, "#C9D3DC", OUTLINE, 3)
    rrect_c(x, 0, 94, 20, 36, 9)
    fill_stroke(x, colour, OUTLINE, 3)
    for k in range(7):
        x.move_to(-14, 79 + k * 5)
        x.line_to(14, 79 + k * 5)
    set_colour(x, darker(colour, 0.3))
    x.set_line_width(2)
    x.stroke()
    return c


def shadow_brush(n):
    """Slanted brush with its tip 40 left and 60 up from the centre, the handle running down
    to the right across the canvas."""
    c = Canvas(160, 200)
    x = c.ctx
    colour = SHADOW[n][0]
    x.save()
    x.translate(-40, 60)
    x.rotate(math.radians(35))
    rrect(x, -9, -180, 18, 110, 9)
    fill_stroke(x, vgrad(-180, -70, lighter(VIOLET, 0.4), VIOLET), OUTLINE, 4)
    rrect(x, -11, -72, 22, 26, 5)
    fill_stroke(x, "#C9D3DC", OUTLINE, 3.5)
    x.new_sub_path()
    x.move_to(-11, -46)
    x.curve_to(-16, -20, -6, 0, 0, 4)
    x.curve_to(6, 0, 16, -20, 11, -46)
    x.close_path()
    fill_stroke(x, vgrad(-46, 4, colour, lighter(colour, 0.3)), OUTLINE, 3.5)
    x.restore()
    return c


def blush_brush():
    """Round powder brush; the bristle ball sits on the centre, which sweeps over the cheeks."""
    c = Canvas(110, 200)
    x = c.ctx
    rrect_c(x, 0, -64, 24, 60, 12)   # the handle's round end inside the image
    fill_stroke(x, vgrad(-94, -34, lighter(PINK, 0.4), PINK), OUTLINE, 4)
    rrect_c(x, 0, -36, 32, 20, 6)
    fill_stroke(x, lighter(GOLD, 0.3), OUTLINE, 3.5)
    x.new_sub_path()
    x.move_to(-16, -26)
    x.curve_to(-52, -4, -44, 44, 0, 46)
    x.curve_to(44, 44, 52, -4, 16, -26)
    x.close_path()
    fill_stroke(x, vgrad(-26, 46, ROSE, lighter(ROSE, 0.5)), OUTLINE, 4)
    shine(x, -12, 22, 10, 6, 0.5, 0.6)
    return c


def brow_pencil():
    """Pencil with its tip 20 left and 90 up from the centre."""
    c = Canvas(130, 220)
    x = c.ctx
    x.save()
    x.translate(-20, 90)
    x.rotate(math.radians(-8))
    rrect(x, -9, -190, 18, 150, 4)
    fill_stroke(x, vgrad(-190, -40, lighter(VIOLET, 0.5), VIOLET), OUTLINE, 4)
    poly(x, [(-9, -40), (9, -40), (0, 0)])
    fill_stroke(x, PEACH, OUTLINE, 3.5)
    poly(x, [(-3.5, -14), (3.5, -14), (0, 0)])
    set_colour(x, HAIR)
    x.fill()
    x.restore()
    return c


MAKERS = {
    "Eye_Lance_Button.png": category_button(AQUA, _icon_lens),
    # Zoomed out a little: at 0.95 the outer lashes ran off the image's left edge.
    "Eye_Lash_Button.png": category_button(LILAC, lambda x: _icon_eye(x, True, k=0.85)),
    "Eye_Shadow_Button.png": category_button(MINT, _icon_shadow),
    "Lips_Button.png": category_button(PINK, _icon_lips),
    "Blush_Button.png": category_button(PEACH, _icon_blush),
    "Eye_Brow_Button.png": category_button(BUTTER, _icon_brow),
    "Blush_Move_Brush_Button.png": blush_brush,
    "Eye_Brow_Use_Button.png": brow_pencil,
}
PATTERN_MAKERS = {
    "Panel_Eye_Lance_Button (%d).png": panel_item("lens"),
    "Panel_Eye_Lash_Button (%d).png": panel_item("lash"),
    "Panel_Eye_Shadow_Button-(%d).png": panel_item("shadow"),
    "Panel_Lips_Button (%d).png": panel_item("lips"),
    "Panel_Blush_Button (%d).png": panel_item("blush"),
    "Eye_Brow_Panal_Use_(%d).png": panel_item("brow"),
    "Eye_Lance_Use (%d).png": look("lens"),
    "Eye_Lash_Use (%d).png": look("lash"),
    "Eye_Shadow_Use (%d).png": look("shadow"),
    "Lips_Use (%d).png": look("lips"),
    "Blush_Use (%d).png": look("blush"),
    "Eye_Brow_Use_(%d).png": look("brow"),
    "Eye_Lash_Move_Button_(%d).png": lash_wand,
    "Eye_Shadow_Use_Button_(%d).png": shadow_brush,
    "Lips_Button_use (%d).png": lipstick,
}
