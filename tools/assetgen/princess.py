"""The princess, drawn once in close-up design units and reused at every scale.

Close-up coordinates are those of the spa and makeup screens (768 x 1024, y up), where the
face layers are stacked at the centre. Every feature sits where those screens put their
overlays: face oval around (355, 515), eyes at (265, 536) and (445, 536), nose (358, 456),
mouth (355, 393), cheeks (250, 440) and (465, 440), eyebrows along the stray hairs of the spa
screen. The dress-up figure and the portraits draw the same functions through a transform.
"""
import math

import cairo

from paint import (OUTLINE, SKIN, SKIN_SHADE, HAIR, HAIR_HI, WHITE, ROSE, PINK, CREAM, MINT,
                   AQUA, LILAC, set_colour, fill_stroke, ellipse, circle, vgrad, rgrad, mix,
                   lighter, darker, smooth, star, sparkle, rgb)

FACE_C = (355.0, 515.0)
EYES = ((265.0, 536.0), (445.0, 536.0))
NOSE = (358.0, 456.0)
MOUTH = (355.0, 393.0)
CHEEKS = ((250.0, 440.0), (465.0, 440.0))
# Centre lines of the eyebrows; the stray hairs of the spa screen stand on them.
BROW_L = [(214, 598), (228, 606), (245, 612), (262, 617), (282, 614), (306, 600)]
BROW_R = [(387, 594), (410, 606), (430, 614), (450, 616), (472, 610), (494, 592)]

# Dress-up figure: close-up point X is drawn at DRESSUP_OFFSET + DRESSUP_SCALE * X. Fitted to
# the spots where the dress-up screen puts its makeup overlays (their scales are 0.26..0.29).
DRESSUP_SCALE = 0.28
DRESSUP_OFFSET = (292.1, 645.1)


def to_dressup(x, y):
    return (DRESSUP_OFFSET[0] + DRESSUP_SCALE * x, DRESSUP_OFFSET[1] + DRESSUP_SCALE * y)


# --- face and body -----------------------------------------------------------------------

def face_path(ctx):
    ctx.new_sub_path()
    ctx.move_to(355, 745)
    ctx.curve_to(460, 745, 530, 662, 530, 548)
    ctx.curve_to(530, 430, 468, 300, 355, 286)
    ctx.curve_to(242, 300, 180, 430, 180, 548)
    ctx.curve_to(180, 662, 250, 745, 355, 745)
    ctx.close_path()


def draw_ears(ctx):
    for cx, flip in ((184, -1), (526, 1)):
        ellipse(ctx, cx, 512, 24, 44, flip * 0.15)
        fill_stroke(ctx, SKIN, OUTLINE, 5)
        ellipse(ctx, cx + flip * 4, 512, 10, 24, flip * 0.15)
        set_colour(ctx, SKIN_SHADE, 0.8)
        ctx.fill()


def draw_face_skin(ctx, lw=5.0):
    face_path(ctx)
    fill_stroke(ctx, rgrad(345, 560, 300, lighter(SKIN, 0.35), SKIN), OUTLINE, lw)
    # Soft shade along the jaw line, fading out towards the mouth (a hard edge would read as a
    # band across the chin).
    ctx.save()
    face_path(ctx)
    ctx.clip()
    ctx.save()
    ctx.translate(355, 290)
    ctx.scale(3.0, 1.0)
    circle(ctx, 0, 0, 56)
    ctx.set_source(rgrad(0, 0, 56, SKIN_SHADE, SKIN_SHADE, 0.35, 0.0, r0=8))
    ctx.fill()
    ctx.restore()
    ctx.restore()


def draw_natural_cheeks(ctx, alpha=0.35):
    for cx, cy in CHEEKS:
        ellipse(ctx, cx, cy, 40, 24)
        ctx.set_source(rgrad(cx, cy, 40, ROSE, ROSE, alpha, 0.0))
        ctx.fill()


def draw_nose(ctx):
    x, y = NOSE
    ellipse(ctx, x, y + 6, 16, 12)
    set_colour(ctx, SKIN_SHADE, 0.45)
    ctx.fill()
    ctx.move_to(x - 14, y - 2)
    ctx.curve_to(x - 8, y - 10, x + 8, y - 10, x + 14, y - 2)
    set_colour(ctx, darker(SKIN_SHADE, 0.25))
    ctx.set_line_width(4)
    ctx.stroke()
    circle(ctx, x + 4, y + 12, 4)
    set_colour(ctx, WHITE, 0.6)
    ctx.fill()


def draw_head(ctx, lw=5.0):
    """Ears, face, nose and a natural cheek tint: the bare head every layer stands on."""
    draw_ears(ctx)
    draw_face_skin(ctx, lw)
    draw_natural_cheeks(ctx)
    draw_nose(ctx)


def neck_path(ctx):
    ctx.new_sub_path()
    ctx.move_to(298, 360)
    ctx.line_to(300, 200)
    ctx.line_to(412, 200)
    ctx.line_to(414, 360)
    ctx.close_path()


def chest_path(ctx, bottom=-10):
    ctx.new_sub_path()
    ctx.move_to(20, bottom)
    ctx.curve_to(30, 150, 120, 225, 300, 238)
    ctx.line_to(412, 238)
    ctx.curve_to(590, 225, 680, 150, 690, bottom)
    ctx.close_path()


def draw_neck_and_chest(ctx, bottom=-10):
    """Neck and shoulders as one skin shape: outlined on the outside only."""
    for path in (neck_path, lambda c: chest_path(c, bottom)):
        path(ctx)
        set_colour(ctx, SKIN)
        ctx.fill()
    ellipse(ctx, 356, 292, 60, 22)
    set_colour(ctx, SKIN_SHADE, 0.6)
    ctx.fill()
    set_colour(ctx, OUTLINE)
    ctx.set_line_width(5)
    for (x0, y0), (x1, y1) in (((298, 360), (300, 238)), ((414, 360), (412, 238))):
        ctx.move_to(x0, y0)
        ctx.line_to(x1, y1)
    ctx.move_to(20, bottom)
    ctx.curve_to(30, 150, 120, 225, 300, 238)
    ctx.move_to(412, 238)
    ctx.curve_to(590, 225, 680, 150, 690, bottom)
    ctx.stroke()


def draw_robe(ctx):
    """Spa robe over the shoulders, cut by the tool panel along the bottom."""
    # Robe halves crossing into a V.
    for side in (-1, 1):
        ctx.new_sub_path()
        if side < 0:
            ctx.move_to(10, -10)
            ctx.curve_to(20, 150, 110, 222, 290, 236)
            ctx.curve_to(312, 170, 340, 90, 372, -10)
        else:
            ctx.move_to(700, -10)
            ctx.curve_to(690, 150, 600, 222, 422, 236)
            ctx.curve_to(400, 170, 372, 90, 340, -10)
        ctx.close_path()
        fill_stroke(ctx, vgrad(0, 236, lighter(ROSE, 0.55), ROSE), OUTLINE, 5)
    # Collar trims.
    for pts in (((290, 236), (312, 170), (340, 90), (372, -10)),
                ((422, 236), (400, 170), (372, 90), (340, -10))):
        ctx.move_to(*pts[0])
        ctx.curve_to(*pts[1], *pts[2], *pts[3])
        set_colour(ctx, WHITE)
        ctx.set_line_width(16)
        ctx.stroke_preserve()
        set_colour(ctx, OUTLINE)
        ctx.set_line_width(3)
        ctx.stroke()
    for x, y in ((150, 120), (560, 120), (220, 60), (500, 60)):
        circle(ctx, x, y, 9)
        set_colour(ctx, WHITE, 0.55)
        ctx.fill()


def draw_closeup_body(ctx):
    draw_neck_and_chest(ctx)
    draw_robe(ctx)
    draw_head(ctx)


# --- eyes --------------------------------------------------------------------------------

def _eye_pts(side):
    """Almond of the eye `side` (0 left, 1 right) as (corner_out, upper ctrl, corner_in, lower ctrl)."""
    cx, cy = EYES[side]
    m = -1 if side == 0 else 1   # outer corner direction

    def P(dx, dy):
        return (cx + m * dx, cy + dy)
    return dict(outer=P(54, 6), up1=P(36, 38), up2=P(-28, 40), inner=P(-50, -2),
                lo1=P(-30, -28), lo2=P(32, -28))


def eye_path(ctx, side, inset=0.0):
    p = _eye_pts(side)
    cx, cy = EYES[side]
    ctx.save()
    if inset:
        ctx.translate(cx, cy + 3)
        ctx.scale(1 - inset / 52.0, 1 - inset / 30.0)
        ctx.translate(-cx, -(cy + 3))
    ctx.new_sub_path()
    ctx.move_to(*p["outer"])
    ctx.curve_to(*p["up1"], *p["up2"], *p["inner"])
    ctx.curve_to(*p["lo1"], *p["lo2"], *p["outer"])
    ctx.close_path()
    ctx.restore()


def upper_lid_point(side, t):
    """Point and outward normal on the upper lid, t=0 outer corner .. 1 inner corner."""
    p = _eye_pts(side)
    a, b, c, d = p["outer"], p["up1"], p["up2"], p["inner"]
    u = 1 - t
    x = u ** 3 * a[0] + 3 * u * u * t * b[0] + 3 * u * t * t * c[0] + t ** 3 * d[0]
    y = u ** 3 * a[1] + 3 * u * u * t * b[1] + 3 * u * t * t * c[1] + t ** 3 * d[1]
    dx = 3 * u * u * (b[0] - a[0]) + 6 * u * t * (c[0] - b[0]) + 3 * t * t * (d[0] - c[0])
    dy = 3 * u * u * (b[1] - a[1]) + 6 * u * t * (c[1] - b[1]) + 3 * t * t * (d[1] - c[1])
    ln = math.hypot(dx, dy) or 1.0
    nx, ny = -dy / ln, dx / ln
    if ny < 0:
        nx, ny = -nx, -ny
    return (x, y), (nx, ny)


def draw_eyes_open(ctx):
    """Whites and lid lines, no iris (the iris layers sit on top)."""
    for side in (0, 1):
        eye_path(ctx, side)
        fill_stroke(ctx, vgrad(500, 570, WHITE, "#EEF0FA"), None, 0)
        p = _eye_pts(side)
        # Lower lid, thin.
        ctx.move_to(*p["inner"])
        ctx.curve_to(*p["lo1"], *p["lo2"], *p["outer"])
        set_colour(ctx, darker(SKIN_SHADE, 0.3))
        ctx.set_line_width(3)
        ctx.stroke()
        # Upper lid, bold.
        ctx.move_to(*p["outer"])
        ctx.curve_to(*p["up1"], *p["up2"], *p["inner"])
        set_colour(ctx, OUTLINE)
        ctx.set_line_width(7)
        ctx.stroke()
        # Two small flicks at the outer corner.
        m = -1 if side == 0 else 1
        ox, oy = p["outer"]
        for k, (dx, dy) in enumerate(((14, 12), (10, 20))):
            ctx.move_to(ox - m * 6 * k, oy + 4 + 6 * k)
            ctx.curve_to(ox + m * dx * 0.4, oy + dy * 0.8, ox + m * dx, oy + dy,
                         ox + m * dx * 1.1, oy + dy * 1.1)
            ctx.set_line_width(4)
            ctx.stroke()


def draw_irises(ctx, colour, style="plain", accent=WHITE):
    """Irises clipped inside the whites so the lid lines stay on view."""
    for side in (0, 1):
        cx, cy = EYES[side]
        cy += 2
        ctx.save()
        eye_path(ctx, side, inset=3.5)
        ctx.clip()
        circle(ctx, cx, cy, 27)
        ctx.set_source(rgrad(cx, cy + 4, 27, lighter(colour, 0.35), darker(colour, 0.25)))
        ctx.fill_preserve()
        set_colour(ctx, darker(colour, 0.5))
        ctx.set_line_width(3)
        ctx.stroke()
        if style == "ring":
            circle(ctx, cx, cy, 20)
            set_colour(ctx, accent, 0.9)
            ctx.set_line_width(4)
            ctx.stroke()
        if style == "rays":
            for k in range(12):
                a = k * math.pi / 6
                ctx.move_to(cx + 14 * math.cos(a), cy + 14 * math.sin(a))
                ctx.line_to(cx + 24 * math.cos(a), cy + 24 * math.sin(a))
            set_colour(ctx, accent, 0.7)
            ctx.set_line_width(2.5)
            ctx.stroke()
        # Pupil.
        if style == "heart":
            from paint import heart
            heart(ctx, cx, cy, 11)
            set_colour(ctx, darker(colour, 0.6))
            ctx.fill()
        elif style == "star":
            star(ctx, cx, cy, 15, 7)
            set_colour(ctx, darker(colour, 0.6))
            ctx.fill()
        elif style == "flower":
            from paint import flower_path
            flower_path(ctx, cx, cy, 15, 5)
            set_colour(ctx, darker(colour, 0.55))
            ctx.fill()
        else:
            circle(ctx, cx, cy, 12.5)
            set_colour(ctx, "#2E1F2A")
            ctx.fill()
        circle(ctx, cx - 9, cy + 9, 7)
        set_colour(ctx, WHITE, 0.95)
        ctx.fill()
        circle(ctx, cx + 9, cy - 8, 3.5)
        set_colour(ctx, WHITE, 0.85)
        ctx.fill()
        if style == "sparkle":
            sparkle(ctx, cx + 10, cy + 8, 7, WHITE)
        ctx.restore()


def draw_eyes_closed(ctx):
    """Lids lowered over the whole eye, lashes resting down."""
    for side in (0, 1):
        cx, cy = EYES[side]
        ctx.save()
        ctx.translate(cx, cy)
        ctx.scale(1.06, 1.12)
        ctx.translate(-cx, -cy)
        eye_path(ctx, side)
        ctx.restore()
        fill_stroke(ctx, vgrad(500, 576, SKIN, mix(SKIN, SKIN_SHADE, 0.7)), None, 0)
        p = _eye_pts(side)
        m = -1 if side == 0 else 1
        ox, oy = p["outer"]
        ix, iy = p["inner"]
        ctx.move_to(ox, oy)
        ctx.curve_to(cx + m * 30, cy - 18, cx - m * 24, cy - 18, ix, iy)
        set_colour(ctx, OUTLINE)
        ctx.set_line_width(6)
        ctx.stroke()
        for k in range(4):
            t = 0.15 + 0.2 * k
            x = ox + (ix - ox) * t
            y = cy - 12 - 6 * math.sin(math.pi * t)
            ctx.move_to(x, y)
            ctx.line_to(x + m * 6, y - 12)
        ctx.set_line_width(4)
        ctx.stroke()


# --- brows, lips, cheeks -----------------------------------------------------------------

def brow_shape(ctx, pts, up=7.0, down=5.0, taper=0.35):
    """Closed shape around a centre line, thick in the middle, thin at both ends."""
    n = len(pts)
    top, bot = [], []
    for i, (x, y) in enumerate(pts):
        t = i / (n - 1)
        w = taper + (1 - taper) * math.sin(math.pi * min(1.0, 0.15 + 0.95 * t))
        if i == 0:
            w = taper
        top.append((x, y + up * w))
        bot.append((x, y - down * w))
    smooth(ctx, top + bot[::-1], close=True, tension=0.45)


def draw_brows(ctx, colour=HAIR, up=7.0, down=5.0, lw=2.5, taper=0.35, lift=0.0, alpha=1.0):
    for pts in (BROW_L, BROW_R):
        shifted = [(x, y + lift) for x, y in pts]
        brow_shape(ctx, shifted, up, down, taper)
        set_colour(ctx, colour, alpha)
        ctx.fill_preserve()
        set_colour(ctx, darker(colour, 0.35), alpha)
        ctx.set_line_width(lw)
        ctx.stroke()


def lips_path(ctx, cx=MOUTH[0], cy=MOUTH[1], w=50.0, top=17.0, bottom=21.0, smile=4.0):
    ctx.new_sub_path()
    ctx.move_to(cx - w, cy + smile)
    ctx.curve_to(cx - w * 0.6, cy + top * 0.8, cx - w * 0.35, cy + top * 1.05, cx - w * 0.18, cy + top)
    ctx.curve_to(cx - w * 0.08, cy + top * 0.95, cx - w * 0.03, cy + top * 0.7, cx, cy + top * 0.62)
    ctx.curve_to(cx + w * 0.03, cy + top * 0.7, cx + w * 0.08, cy + top * 0.95, cx + w * 0.18, cy + top)
    ctx.curve_to(cx + w * 0.35, cy + top * 1.05, cx + w * 0.6, cy + top * 0.8, cx + w, cy + smile)
    ctx.curve_to(cx + w * 0.7, cy - bottom * 0.95, cx - w * 0.7, cy - bottom * 0.95, cx - w, cy + smile)
    ctx.close_path()


def mouth_line(ctx, cx=MOUTH[0], cy=MOUTH[1], w=50.0, smile=4.0):
    ctx.move_to(cx - w + 3, cy + smile)
    ctx.curve_to(cx - w * 0.4, cy - 4, cx + w * 0.4, cy - 4, cx + w - 3, cy + smile)


def draw_lips(ctx, colour, gloss=True, w=50.0, top=17.0, bottom=21.0, smile=5.0, lw=4.0):
    lips_path(ctx, w=w, top=top, bottom=bottom, smile=smile)
    fill_stroke(ctx, vgrad(MOUTH[1] - bottom, MOUTH[1] + top, lighter(colour, 0.15),
                           darker(colour, 0.08)), darker(colour, 0.45), lw)
    mouth_line(ctx, w=w, smile=smile)
    set_colour(ctx, darker(colour, 0.5))
    ctx.set_line_width(3)
    ctx.stroke()
    if gloss:
        ellipse(ctx, MOUTH[0] + 6, MOUTH[1] - bottom * 0.45, w * 0.28, 4.5)
        set_colour(ctx, WHITE, 0.65)
        ctx.fill()


# --- hair and towel of the close-up ------------------------------------------------------

def hair_outline(ctx):
    smooth(ctx, [(96, 200), (70, 330), (86, 470), (84, 620), (140, 790), (250, 885), (355, 908),
                 (462, 885), (572, 790), (626, 620), (624, 470), (640, 330), (614, 200),
                 (540, 230), (470, 300), (355, 300), (240, 300), (170, 230)],
           close=True, tension=0.55)


def cut_face(ctx, draw):
    """Run draw(ctx) into a group, erase the face oval from it, paint the result."""
    ctx.push_group()
    draw(ctx)
    ctx.set_operator(cairo.OPERATOR_DEST_OUT)
    face_path(ctx)
    ctx.set_source_rgba(0, 0, 0, 1)
    ctx.fill()
    ctx.set_operator(cairo.OPERATOR_OVER)
    ctx.pop_group_to_source()
    ctx.paint()


def bangs_path(ctx):
    """Side-swept fringe: full at the top of the head, ending in soft locks above the brows."""
    ctx.new_sub_path()
    ctx.move_to(178, 590)
    ctx.curve_to(168, 720, 258, 800, 360, 800)
    ctx.curve_to(460, 800, 540, 730, 532, 590)
    ctx.curve_to(520, 640, 505, 670, 488, 682)     # right lock tip
    ctx.curve_to(480, 700, 470, 712, 452, 716)
    ctx.curve_to(440, 690, 425, 680, 405, 676)     # lock tip
    ctx.curve_to(395, 700, 385, 716, 362, 726)
    ctx.curve_to(345, 700, 320, 688, 292, 684)     # lock tip
    ctx.curve_to(275, 700, 262, 712, 240, 716)
    ctx.curve_to(225, 690, 205, 660, 196, 640)     # left lock
    ctx.curve_to(188, 626, 182, 610, 178, 590)
    ctx.close_path()


def draw_closeup_hair(ctx, colour=HAIR, hi=HAIR_HI):
    """Hair that frames the face from outside the oval, with a side-swept fringe."""
    def mass(c):
        hair_outline(c)
        fill_stroke(c, vgrad(200, 908, hi, colour), OUTLINE, 5)
        # Strands inside the hair only: the outer ones would poke out past its edge.
        c.save()
        hair_outline(c)
        c.clip()
        for x0 in (120, 590):
            for k in range(3):
                c.move_to(x0 + (k - 1) * 22, 760 - 40 * k)
                c.curve_to(x0 + (k - 1) * 30 - 20, 560, x0 + (k - 1) * 26 + 20, 420,
                           x0 + (k - 1) * 22, 240 + 15 * k)
                set_colour(c, darker(colour, 0.2), 0.6)
                c.set_line_width(4)
                c.stroke()
        c.restore()
    cut_face(ctx, mass)
    bangs_path(ctx)
    fill_stroke(ctx, vgrad(600, 792, hi, colour), OUTLINE, 5)
    # Highlights.
    for pts in (((150, 700), (120, 560), (130, 400)), ((250, 820), (320, 850), (400, 850)),
                ((570, 700), (590, 560), (585, 400))):
        ctx.move_to(*pts[0])
        ctx.curve_to(*pts[1], *pts[1], *pts[2])
        set_colour(ctx, lighter(hi, 0.3), 0.8)
        ctx.set_line_width(10)
        ctx.stroke()


def draw_towel(ctx, colour=AQUA):
    """Head towel wrapped high on the forehead (top of the face near y 740)."""
    base = lighter(colour, 0.55)
    smooth(ctx, [(160, 610), (150, 760), (230, 880), (355, 930), (480, 880), (560, 760),
                 (550, 610), (515, 660), (470, 712), (355, 728), (240, 712), (195, 660)],
           close=True, tension=0.5)
    fill_stroke(ctx, vgrad(600, 930, WHITE, base), OUTLINE, 5)
    # Twist on top.
    smooth(ctx, [(300, 860), (330, 960), (400, 990), (450, 940), (430, 870), (380, 850)],
           close=True, tension=0.5)
    fill_stroke(ctx, vgrad(850, 990, WHITE, base), OUTLINE, 5)
    # Fold lines and a stripe.
    for pts in (((200, 690), (280, 760), (420, 770)), ((230, 800), (330, 840), (470, 800)),
                ((520, 680), (470, 760), (380, 800))):
        ctx.move_to(*pts[0])
        ctx.curve_to(*pts[1], *pts[1], *pts[2])
        set_colour(ctx, colour, 0.8)
        ctx.set_line_width(5)
        ctx.stroke()
    ctx.move_to(190, 668)
    ctx.curve_to(260, 730, 450, 730, 522, 668)
    set_colour(ctx, colour)
    ctx.set_line_width(12)
    ctx.stroke()
