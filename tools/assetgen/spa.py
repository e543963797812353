"""Spa screen: the princess close up, the face conditions the tools work on, and the tools.

Sizes decide the spa hit tests (a sprite's box is its image size centred on its position):
- the sponge (150 x 110) covers two to four of the 24 lather spots at once;
- the towel (170 x 130) reaches several water drops;
- "Blackhead_Bandage_Button.png" (140 x 130) is also the shower's hit area, 80 units left of
  and above the finger, where the shower head's spray face is drawn;
- "Pimpal.png" (34 x 34) is also the remover hit areas; the removers draw their working tips at
  those offsets from the finger: (-80, +70) for the pimple remover, (-80, -10) for the tweezers;
- the closed-eyes overlay (380 x 130 at (385, 515)) spans both eyes, so the shower's hit area
  meets it whenever the spray is over the eyes;
- the bandage strip (110 x 48) covers the blackhead patch on the nose.
"""
import math

import cairo

from paint import *
import princess as P

TILE_W, TILE_H = 140, 130


# --- close-up layers ---------------------------------------------------------------------

def makeover_bg(x, area):
    area_path(x, area)
    x.set_source(vgrad(0, 1024, lighter(MINT, 0.55), lighter(AQUA, 0.35)))
    x.fill()
    # Tiles.
    for i in grid_range(area[0], area[2] - 1, 64):
        for j in grid_range(area[1], area[3] - 1, 64):
            rrect(x, i + 3, j + 3, 58, 58, 12)
            set_colour(x, WHITE, 0.22 if (i // 64 + j // 64) % 2 else 0.12)
            x.fill()
    # Shelves with bottles and a plant at the sides, above the hair.
    for sx in (70, 698):
        rrect_c(x, sx, 880, 130, 14, 6)
        fill_stroke(x, lighter(PEACH, 0.2), OUTLINE, 4)
    for bx, h, col in ((40, 60, PINK), (80, 44, LILAC), (112, 52, BUTTER)):
        rrect(x, bx - 14, 887, 28, h, 8)
        fill_stroke(x, vgrad(887, 887 + h, lighter(col, 0.5), col), OUTLINE, 3)
        rrect(x, bx - 6, 887 + h, 12, 10, 3)
        fill_stroke(x, WHITE, OUTLINE, 2.5)
    rrect(x, 676, 887, 44, 40, 10)
    fill_stroke(x, lighter(PEACH, 0.2), OUTLINE, 3)
    for a in (-0.7, -0.2, 0.3, 0.8):
        ellipse(x, 698 + 40 * math.sin(a), 950 + 30 * math.cos(a), 12, 30, -a)
        fill_stroke(x, "#7FCB8A", OUTLINE, 3)
    rng = Rng(61)
    for _ in range(18):
        cx, cy, r = rng.uniform(0, 768), rng.uniform(300, 1024), rng.uniform(6, 22)
        circle(x, cx, cy, r)
        fill_stroke(x, WHITE, WHITE, 2, alpha=0.25)
    for cx, cy, t in outside_points(area, 62, 2.5, 26):
        circle(x, cx, cy, 6 + 16 * t)
        fill_stroke(x, WHITE, WHITE, 2, alpha=0.25)


def layer(draw):
    def make():
        c = full_canvas()
        draw(c.ctx)
        return c
    return make


def natural_lips(ctx):
    P.draw_lips(ctx, "#F08AA6", smile=8)


def natural_irises(ctx):
    P.draw_irises(ctx, "#8A5A3C")


def natural_brows(ctx):
    P.draw_brows(ctx, HAIR, up=8, down=5)


def eye_close():
    c = Canvas(380, 130, 385, 515)
    P.draw_eyes_closed(c.ctx)
    return c


def pimple():
    c = Canvas(34, 34)
    x = c.ctx
    circle(x, 0, 0, 15)
    x.set_source(rgrad(0, 0, 15, "#F06A6A", "#F06A6A", 0.55, 0.0))
    x.fill()
    circle(x, 0, 0, 8)
    fill_stroke(x, rgrad(-2, 2, 8, "#FFB0A0", "#E0595A"), darker("#E0595A", 0.3), 1.5)
    circle(x, -2, 3, 2.5)
    set_colour(x, WHITE, 0.8)
    x.fill()
    return c


def stray_hair():
    c = Canvas(12, 26)
    x = c.ctx
    x.move_to(-1, -11)
    x.curve_to(-3, -2, 3, 4, 1, 11)
    set_colour(x, darker(HAIR, 0.25))
    x.set_line_width(3)
    x.stroke()
    return c


def face_clip(ctx):
    P.face_path(ctx)
    ctx.clip()


def dirty_mask():
    c = Canvas(370, 480, 358, 515)
    x = c.ctx
    face_clip(x)
    rng = Rng(71)
    spots = [(300, 660, 60), (410, 650, 54), (355, 700, 40), (230, 450, 50), (480, 455, 50),
             (355, 330, 46), (270, 360, 36), (440, 360, 36), (358, 470, 26), (210, 580, 34),
             (500, 590, 34), (320, 610, 26), (400, 430, 24)]
    for sx, sy, r in spots:
        pts = []
        for k in range(9):
            a = k * 2 * math.pi / 9
            rr = r * rng.uniform(0.75, 1.15)
            pts.append((sx + rr * math.cos(a), sy + rr * math.sin(a)))
        smooth(x, pts, close=True)
        set_colour(x, MUD, 0.82)
        x.fill_preserve()
        set_colour(x, darker(MUD, 0.25), 0.9)
        x.set_line_width(2.5)
        x.stroke()
        circle(x, sx - r * 0.3, sy + r * 0.3, r * 0.18)
        set_colour(x, lighter(MUD, 0.3), 0.7)
        x.fill()
    return c


def blackhead():
    c = Canvas(56, 34, *P.NOSE)
    x = c.ctx
    rng = Rng(72)
    for _ in range(14):
        px, py = P.NOSE[0] + rng.uniform(-22, 22), P.NOSE[1] + rng.uniform(-11, 11)
        circle(x, px, py, rng.uniform(1.6, 3.0))
        set_colour(x, "#4A3436", 0.85)
        x.fill()
    return c


def draw_bandage(x, w=104, h=40, lw=3.5):
    """A child's plaster centred on the origin: a pink strip with air holes, and a white pad
    dotted with hearts. Bold colours, so that it reads through the sheet mask drawn over it."""
    rrect_c(x, 0, 0, w, h, h * 0.45)
    fill_stroke(x, vgrad(-h / 2, h / 2, lighter(PINK, 0.35), darker(PINK, 0.05)), OUTLINE, lw)
    for i in (-3, -2, 2, 3):
        for j in (-1, 1):
            circle(x, i * w / 8.7, j * h / 5, h / 16)
            set_colour(x, WHITE, 0.9)
            x.fill()
    rrect_c(x, 0, 0, w * 0.4, h * 0.74, h * 0.2)
    fill_stroke(x, vgrad(-h / 2, h / 2, WHITE, CREAM), darker(PINK, 0.25), lw * 0.7)
    heart(x, 0, 0, h * 0.16)
    set_colour(x, PINK)
    x.fill()


def bandage_strip():
    c = Canvas(110, 48)
    draw_bandage(c.ctx)
    return c


def water_drop():
    c = Canvas(30, 40)
    x = c.ctx
    x.new_sub_path()
    x.move_to(0, 18)
    x.curve_to(6, 8, 13, -2, 13, -8)
    x.curve_to(13, -16, 6, -18, 0, -18)
    x.curve_to(-6, -18, -13, -16, -13, -8)
    x.curve_to(-13, -2, -6, 8, 0, 18)
    x.close_path()
    fill_stroke(x, vgrad(-18, 18, lighter(AQUA, 0.2), lighter(AQUA, 0.7)), darker(AQUA, 0.3), 2,
                alpha=0.85)
    ellipse(x, -4, -4, 3, 6, 0.3)
    set_colour(x, WHITE, 0.9)
    x.fill()
    return c


def _bezier(p0, p1, p2, p3, t):
    u = 1 - t
    return tuple(u ** 3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t ** 3 * d
                 for a, b, c, d in zip(p0, p1, p2, p3))


def _face_outline(inset, steps=24):
    """Points round the face oval (princess.face_path), clockwise from the top, `inset` units
    inside its outline."""
    segments = [((355, 745), (460, 745), (530, 662), (530, 548)),
                ((530, 548), (530, 430), (468, 300), (355, 286)),
                ((355, 286), (242, 300), (180, 430), (180, 548)),
                ((180, 548), (180, 662), (250, 745), (355, 745))]
    cx, cy = P.FACE_C
    pts = []
    for seg in segments:
        for i in range(steps):
            x, y = _bezier(*seg, i / steps)
            d = math.hypot(x - cx, y - cy)
            pts.append((x - (x - cx) * inset / d, y - (y - cy) * inset / d))
    return pts


def _sheet_lower_edge(x):
    """Height of the stretch mask's lower edge: under the cheeks, rising in a soft arch over the
    upper lip and up the jaw at the sides."""
    return 402 + 24 * math.exp(-((x - 355) / 42.0) ** 2) + 34 * (abs(x - 355) / 175.0) ** 4


def _mask_region(ctx, mouth_hole, lower_edge):
    """The mask's shape as one path (even-odd): the face inside its outline, cut along
    `lower_edge` if given, with holes for the eyes, the mouth and the tip of the nose."""
    pts = _face_outline(6)
    if lower_edge is not None:
        kept = [p for p in pts if p[1] > lower_edge(p[0])]
        left = min(p[0] for p in kept)
        right = max(p[0] for p in kept)
        # From the right side back to the left along the lower edge (the outline runs clockwise).
        start = next(i for i, p in enumerate(pts) if p[1] <= lower_edge(p[0]))
        upper = pts[:start]
        end = max(i for i, p in enumerate(pts) if p[1] <= lower_edge(p[0]))
        upper = pts[end + 1:] + upper
        edge = [(right - (right - left) * k / 40.0, 0) for k in range(1, 40)]
        edge = [(x, lower_edge(x)) for x, _ in edge]
        pts = upper + edge
        del left, right
    smooth(ctx, pts, close=True, tension=0.5)
    for ex, ey in P.EYES:
        ellipse(ctx, ex, ey + 2, 66, 40)
    if mouth_hole:
        ellipse(ctx, P.MOUTH[0], P.MOUTH[1], 64, 34)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)


def _soft_alpha(ctx, region, feather, opacity, steps=8):
    """Paints `region` (a path maker) in white, its edges fading out over `feather` units
    inward: the passes are the region worn away by ever wider bands along its edges, added up."""
    for k in range(steps):
        ctx.push_group()
        region(ctx)
        ctx.set_source_rgba(1, 1, 1, 1)
        ctx.fill()
        if k:
            ctx.set_operator(cairo.OPERATOR_DEST_OUT)
            region(ctx)
            ctx.set_line_width(2 * feather * k / steps)
            ctx.stroke()
        ctx.pop_group_to_source()
        ctx.save()
        ctx.set_operator(cairo.OPERATOR_ADD)
        ctx.paint_with_alpha(opacity / steps)
        ctx.restore()


def _mask(w, h, cx, cy, colour, mouth_hole, lower_edge=None, opacity=1.0, nose_film=1.0):
    """A face mask with soft edges; `nose_film` thins it over the nose, so that what is laid
    there (the blackhead's plaster) reads through it."""
    c = Canvas(w, h, cx, cy)
    x = c.ctx
    x.push_group()
    _soft_alpha(x, lambda k: _mask_region(k, mouth_hole, lower_edge), 10, opacity)
    if nose_film < 1:
        nx, ny = P.NOSE
        thin = cairo.RadialGradient(0, 0, 0, 0, 0, 1)
        thin.add_color_stop_rgba(0, 0, 0, 0, 1 - nose_film)
        thin.add_color_stop_rgba(0.55, 0, 0, 0, 1 - nose_film)
        thin.add_color_stop_rgba(1, 0, 0, 0, 0)
        m = cairo.Matrix(xx=1 / 70.0, yy=1 / 40.0, x0=-nx / 70.0, y0=-ny / 40.0)
        thin.set_matrix(m)
        x.set_operator(cairo.OPERATOR_DEST_OUT)
        x.set_source(thin)
        x.paint()
        x.set_operator(cairo.OPERATOR_OVER)
    coverage = x.pop_group()
    x.push_group()
    x.set_source(vgrad(300, 745, lighter(colour, 0.25), colour))
    x.paint()
    rng = Rng(int(cx + cy))
    for _ in range(60):
        circle(x, rng.uniform(180, 530), rng.uniform(300, 745), rng.uniform(3, 9))
        set_colour(x, lighter(colour, 0.4), 0.5)
        x.fill()
    x.pop_group_to_source()
    x.mask(coverage)
    return c


def green_mask():
    return _mask(370, 480, 354, 506, GREEN_MASK, True)


def stretch_mask():
    # Upper face, forehead to cheeks. It stays on while the blackhead, the pimples and the stray
    # brow hairs under it are treated (the mask brush comes later), so it is a thin film they
    # show through, thinnest over the nose where the plaster goes.
    return _mask(360, 410, 357, 550, STRETCH_MASK, False, lower_edge=_sheet_lower_edge,
                 opacity=0.6, nose_film=0.25)


def bubble():
    c = Canvas(70, 70)
    x = c.ctx
    circle(x, 0, 0, 31)
    x.set_source(rgrad(8, 8, 31, WHITE, lighter(AQUA, 0.6), 0.35, 0.75))
    x.fill_preserve()
    set_colour(x, darker(AQUA, 0.1), 0.9)
    x.set_line_width(3)
    x.stroke()
    for bx, by, r in ((-14, 14, 8), (16, -12, 10), (-8, -16, 6)):
        circle(x, bx, by, r)
        set_colour(x, WHITE, 0.45)
        x.fill()
    ellipse(x, -10, 12, 8, 5, 0.6)
    set_colour(x, WHITE, 0.95)
    x.fill()
    return c


def cucumber_slice(ctx, cx, cy, r, lw=4):
    circle(ctx, cx, cy, r)
    fill_stroke(ctx, "#3F9A3A", OUTLINE, lw)
    circle(ctx, cx, cy, r * 0.93)
    set_colour(ctx, "#7CCB5E")
    ctx.fill()
    circle(ctx, cx, cy, r * 0.84)
    set_colour(ctx, "#D8F0B8")
    ctx.fill()
    circle(ctx, cx, cy, r * 0.55)
    set_colour(ctx, "#EEF9DC")
    ctx.fill()
    for k in range(7):
        a = k * 2 * math.pi / 7
        ellipse(ctx, cx + r * 0.38 * math.cos(a), cy + r * 0.38 * math.sin(a), r * 0.08, r * 0.13, a)
        set_colour(ctx, "#B9DA8A")
        ctx.fill()


def cucumber_eye():
    # The slices touch the image's top edge: when the slice is picked it waits at y 99, behind
    # the tool strip, and only its rims, 158 high, show above the strip's top at 145.
    c = Canvas(310, 120, 355, 540)
    for ex, ey in P.EYES:
        cucumber_slice(c.ctx, ex, ey + 5, 56, lw=4)   # whole, outline too, inside the 120 rows
    return c


# --- panel tiles and tools ---------------------------------------------------------------

def tile(base, icon, active=False):
    def make():
        c = Canvas(TILE_W, TILE_H)
        x = c.ctx
        chunky_button(x, 0, 2, TILE_W - 10, TILE_H - 14, lighter(base, 0.1) if not active else MINT,
                      r=30, lw=5)
        if active:
            rrect_c(x, 0, 2, TILE_W - 22, TILE_H - 26, 24)
            set_colour(x, WHITE)
            x.set_line_width(4)
            x.set_dash([10, 6])
            x.stroke()
            x.set_dash([])
        x.save()
        icon(x)
        x.restore()
        return c
    return make


def draw_soap(x, foam=False):
    rrect_c(x, 0, -6, 84, 52, 22)
    fill_stroke(x, vgrad(-32, 20, lighter(PINK, 0.5), ROSE), OUTLINE, 4)
    heart(x, 0, -4, 12)
    set_colour(x, WHITE, 0.7)
    x.fill()
    n = 5 if foam else 3
    for k in range(n):
        circle(x, -30 + k * 15, 26 + (k % 2) * 8, 10 + (k % 3) * 2)
        fill_stroke(x, WHITE, OUTLINE, 2.5)


def draw_sponge(x, w=120, h=80):
    rrect_c(x, 0, 0, w, h, 28)
    fill_stroke(x, vgrad(-h / 2, h / 2, lighter(BUTTER, 0.4), "#F5C84C"), OUTLINE, 4)
    rng = Rng(81)
    for _ in range(16):
        ellipse(x, rng.uniform(-w / 2 + 14, w / 2 - 14), rng.uniform(-h / 2 + 12, h / 2 - 12),
                rng.uniform(3, 6), rng.uniform(2, 4))
        set_colour(x, darker(BUTTER, 0.2))
        x.fill()
    for bx, by, r in ((-40, 34, 14), (-16, 44, 12), (12, 40, 15), (40, 32, 12)):
        circle(x, bx, by, r)
        fill_stroke(x, WHITE, OUTLINE, 2.5)


def sponge():
    c = Canvas(150, 110)
    c.ctx.translate(0, -8)
    draw_sponge(c.ctx)
    return c


def draw_towel_roll(x, s=1.0, colour=AQUA):
    rrect_c(x, 0, 0, 110 * s, 70 * s, 20 * s)
    fill_stroke(x, vgrad(-35 * s, 35 * s, WHITE, lighter(colour, 0.4)), OUTLINE, 4)
    for k in (-1, 1):
        x.rectangle(-55 * s, (k * 20 - 5) * s, 110 * s, 10 * s)
        set_colour(x, colour)
        x.fill()


def towel_in_hand():
    c = Canvas(170, 130)
    x = c.ctx
    # The curve swings out past its points: the right side kept 5 units in from the image edge.
    smooth(x, [(-78, -40), (-70, 44), (-20, 56), (40, 48), (75, 40), (70, -44), (20, -52), (-30, -44)])
    fill_stroke(x, vgrad(-56, 56, WHITE, lighter(AQUA, 0.4)), OUTLINE, 5)
    for k in (-1, 1):
        x.move_to(-74, k * 22)
        x.curve_to(-20, k * 30 + 6, 30, k * 24 - 6, 76, k * 22)
        set_colour(x, AQUA)
        x.set_line_width(9)
        x.stroke()
    for k in range(8):
        x.move_to(-72 + k * 20, -44)
        x.line_to(-74 + k * 20, -56)
    set_colour(x, OUTLINE)
    x.set_line_width(3)
    x.stroke()
    return c


def draw_shower_head(x, cx, cy, s=1.0, angle=0.0, colour=AQUA, bend=math.pi, handle=170):
    """Hand shower: the round spray face centred on (cx, cy) and seen a little from the side,
    the water leaving along `angle` (radians). The handle leaves the neck at `bend` from the
    water's direction (pi: straight back), `handle` long."""
    x.save()
    x.translate(cx, cy)
    x.rotate(angle + math.pi)     # local +x runs from the face back to the neck
    x.scale(s, s)
    x.save()
    x.translate(56, 0)
    x.rotate(bend - math.pi)
    rrect(x, -16, -17, handle, 34, 17)
    fill_stroke(x, vgrad(-17, 17, lighter(colour, 0.5), colour), OUTLINE, 5)
    rrect(x, handle - 34, -21, 26, 42, 10)
    fill_stroke(x, vgrad(-21, 21, lighter(PINK, 0.4), PINK), OUTLINE, 4.5)
    x.restore()
    # The head: a dome from the neck out to the rim of the face.
    x.new_sub_path()
    x.move_to(62, -15)
    x.curve_to(46, -22, 26, -52, 6, -60)
    x.line_to(6, 60)
    x.curve_to(26, 52, 46, 22, 62, 15)
    x.close_path()
    fill_stroke(x, vgrad(-60, 60, lighter(colour, 0.6), colour), OUTLINE, 5)
    ellipse(x, 4, 0, 20, 60)
    fill_stroke(x, vgrad(-60, 60, WHITE, lighter(colour, 0.7)), OUTLINE, 5)
    # Spray holes in rings over the face.
    for ring, count in ((0.0, 1), (0.45, 6), (0.8, 10)):
        for k in range(count):
            a = k * 2 * math.pi / count + ring
            circle(x, 4 + 16 * ring * math.cos(a), 51 * ring * math.sin(a), 4.2)
            set_colour(x, darker(colour, 0.35))
            x.fill()
    x.restore()


def drop_path(ctx, cx, cy, r, angle):
    """A teardrop of radius r round (cx, cy), its point towards `angle` (radians)."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(angle)
    ctx.new_sub_path()
    ctx.move_to(2.2 * r, 0)
    ctx.curve_to(1.2 * r, 0.55 * r, 0.9 * r, r, 0, r)
    ctx.arc(0, 0, r, math.pi / 2, 3 * math.pi / 2)
    ctx.curve_to(0.9 * r, -r, 1.2 * r, -0.55 * r, 2.2 * r, 0)
    ctx.close_path()
    ctx.restore()


def draw_water_jet(x, cx, cy, angle, length, half_width, spread=0.35, seed=1, drops=8):
    """Streams of water leaving a spray face centred on (cx, cy) along `angle` (radians): streaks
    that fan out by `spread` and fade towards their ends, with drops among them."""
    x.save()
    x.translate(cx, cy)
    x.rotate(angle)                # local +x is the way the water goes
    for k in range(-3, 4):
        y0 = half_width * k / 3.5
        y1 = y0 + spread * length * k / 3.5
        g = cairo.LinearGradient(0, 0, length, 0)
        g.add_color_stop_rgba(0, *rgb(darker(AQUA, 0.15)), 1.0)
        g.add_color_stop_rgba(0.7, *rgb(AQUA), 0.8)
        g.add_color_stop_rgba(1, *rgb(AQUA), 0.0)
        x.move_to(2, y0)
        x.line_to(length, y1)
        x.set_source(g)
        x.set_line_width(4.5 if k % 2 == 0 else 3)
        x.stroke()
    rng = Rng(seed)
    for i in range(drops):
        t = 0.3 + 0.6 * (i + rng.uniform(0, 1)) / drops
        k = rng.uniform(-1, 1)
        r = 5 * (1.15 - 0.5 * t)
        drop_path(x, t * length, k * (half_width + spread * length * t), r, math.pi)
        fill_stroke(x, lighter(AQUA, 0.45), darker(AQUA, 0.4), 1.8)
    x.restore()


def shower_in_hand():
    # Finger at anchor (0.2, 0.8) = 52 px right and 52 px down from the top-left corner. The
    # water leaves the face up-left, towards the hit area at finger + (-80, +80) where the
    # spray particles take over; the streams fade out before they reach the image's corner.
    c = Canvas(260, 260)
    x = c.ctx
    fx, fy = -130 + 52, 130 - 52      # the finger in local units
    spray = 3 * math.pi / 4
    face_x, face_y = fx - 18, fy + 18
    draw_water_jet(x, face_x - 4, face_y + 4, spray, 28, 11, spread=0.05, drops=3)
    draw_shower_head(x, face_x, face_y, 0.56, spray)
    return c


STEAMER_SPOUT = math.radians(140)   # the way an upright steam kettle's spout points


def draw_steamer(x, ox, oy, s=1.0, angle=math.radians(225)):
    """A little steam kettle turned so that the mouth of its spout is at (ox, oy) and the steam
    leaves along `angle` (radians)."""
    x.save()
    x.translate(ox, oy)
    x.rotate(angle - STEAMER_SPOUT)
    x.scale(s, s)
    x.translate(81, -34)            # kettle units: the body's centre at the origin
    x.new_sub_path()
    x.arc(40, 2, 28, math.radians(-75), math.radians(80))
    set_colour(x, OUTLINE)
    x.set_line_width(16)
    x.stroke_preserve()
    set_colour(x, PINK)
    x.set_line_width(7)
    x.stroke()
    x.new_sub_path()
    x.move_to(-34, -20)
    x.curve_to(-56, -12, -70, 6, -76, 24)
    x.line_to(-88, 42)
    x.curve_to(-70, 40, -50, 32, -30, 20)
    x.close_path()
    fill_stroke(x, vgrad(-20, 42, LILAC, lighter(LILAC, 0.5)), OUTLINE, 4.5)
    ellipse(x, -82, 34, 6, 10, math.radians(40))
    fill_stroke(x, WHITE, OUTLINE, 3.5)
    ellipse(x, 0, 0, 46, 40)
    fill_stroke(x, vgrad(-40, 40, lighter(LILAC, 0.55), LILAC), OUTLINE, 5)
    ellipse(x, 0, 36, 26, 8)
    fill_stroke(x, lighter(PINK, 0.45), OUTLINE, 4)
    circle(x, 0, 46, 7)
    fill_stroke(x, PINK, OUTLINE, 3.5)
    heart(x, 4, -6, 12)
    fill_stroke(x, WHITE, OUTLINE, 2.5)
    shine(x, -20, 16, 10, 5, 0.6, 0.6)
    x.restore()


def draw_puff(x, cx, cy, r):
    """A round steam cloud of about r radius, outlined as one shape."""
    lobes = ((-0.5, -0.12, 0.5), (0.5, -0.1, 0.52), (-0.05, 0.22, 0.62), (0.1, -0.28, 0.5))
    for dx, dy, k in lobes:
        circle(x, cx + dx * r, cy + dy * r, k * r)
    set_colour(x, "#8FA9C4")
    x.set_line_width(max(3.0, r * 0.16))
    x.stroke()
    for dx, dy, k in lobes:
        circle(x, cx + dx * r, cy + dy * r, k * r)
    x.set_source(vgrad(cy - r, cy + r, "#DDE8F4", WHITE))
    x.fill()


def steamer_in_hand():
    # Steam leaves 20 left of and 30 below the finger.
    c = Canvas(150, 150)
    draw_steamer(c.ctx, -22, -28, 0.64)
    return c


def draw_steamer_icon(x):
    # The button is shown at 0.8: the kettle and its clouds fill the tile.
    draw_steamer(x, -42, 0, 0.64, angle=STEAMER_SPOUT)
    draw_puff(x, -44, 16, 11)
    draw_puff(x, -32, 36, 17)
    draw_puff(x, -2, 42, 13)


def draw_tweezers(x, tip_x, tip_y, length, closed):
    """Tweezers lying right of their tips at (tip_x, tip_y): two arms joined at the right end,
    open in a V, or pinched shut."""
    gap = 2.5 if closed else 14      # half the opening between the arms near the tips
    end = tip_x + length
    for k in (-1, 1):
        outer = [(end, tip_y + k * 12), (tip_x + 22, tip_y + k * (gap + 10)),
                 (tip_x + 1, tip_y + k * (gap * 0.4 + 4.5))]
        inner = [(tip_x - 1, tip_y + k * (gap * 0.4 - 1)), (tip_x + 22, tip_y + k * (gap + 1)),
                 (end, tip_y + k * 1)]
        poly(x, outer + inner)
        fill_stroke(x, vgrad(tip_y - 24, tip_y + 24, lighter(LILAC, 0.55), VIOLET), OUTLINE, 3.5)
        for r in range(3):
            gx = tip_x + length * (0.5 + 0.07 * r)
            t = (gx - tip_x - 22) / (length - 22)
            gy = tip_y + k * ((gap + 5.5) * (1 - t) + 6.5 * t)
            x.move_to(gx, gy - 2.5)
            x.line_to(gx, gy + 2.5)
        set_colour(x, WHITE, 0.8)
        x.set_line_width(2)
        x.stroke()
    rrect_c(x, end - 6, tip_y, 22, 26, 9)
    fill_stroke(x, vgrad(tip_y - 13, tip_y + 13, lighter(PINK, 0.4), PINK), OUTLINE, 3)


def hair_remover_in_hand(frame):
    def make():
        c = Canvas(200, 90)
        draw_tweezers(c.ctx, -80, -10, 165, frame == 2)
        return c
    return make


def draw_extractor(x, tip_x, tip_y, length):
    """Pimple remover: a metal loop at (tip_x, tip_y) on a thin neck, the handle running down
    to the right."""
    x.save()
    x.translate(tip_x, tip_y)
    x.rotate(-math.pi / 4)
    rrect(x, 12, -5, length * 0.5, 10, 5)
    fill_stroke(x, vgrad(-5, 5, WHITE, "#B8C7D6"), OUTLINE, 3.5)
    rrect(x, length * 0.42, -12, length * 0.58 - 4, 24, 12)
    fill_stroke(x, vgrad(-12, 12, lighter(PINK, 0.45), PINK), OUTLINE, 3.5)
    for r in range(3):
        gx = length * (0.55 + 0.09 * r)
        x.move_to(gx, -7)
        x.line_to(gx, 7)
    set_colour(x, WHITE, 0.75)
    x.set_line_width(2.5)
    x.stroke()
    circle(x, 0, 0, 13)
    set_colour(x, OUTLINE)
    x.set_line_width(10)
    x.stroke_preserve()
    set_colour(x, "#DCE6EF")
    x.set_line_width(5)
    x.stroke()
    x.restore()


def pimple_remover_in_hand():
    c = Canvas(200, 180)
    draw_extractor(c.ctx, -80, 70, 215)
    return c


def draw_mask_brush(x, cx, cy, s=1.0, colour=GREEN_MASK):
    x.save()
    x.translate(cx, cy)
    x.scale(s, s)
    rrect_c(x, 0, -45, 26, 110, 13)
    fill_stroke(x, vgrad(-100, 10, lighter(PEACH, 0.4), PEACH), OUTLINE, 4)
    rrect_c(x, 0, 18, 46, 20, 5)
    fill_stroke(x, vgrad(8, 28, WHITE, "#C9D3DC"), OUTLINE, 4)
    x.new_sub_path()
    x.move_to(-24, 28)
    x.curve_to(-30, 60, -10, 84, 0, 92)
    x.curve_to(10, 84, 30, 60, 24, 28)
    x.close_path()
    fill_stroke(x, vgrad(28, 92, colour, lighter(colour, 0.3)), OUTLINE, 4)
    x.restore()


def mask_brush_in_hand():
    c = Canvas(120, 200)
    # The brush spans y -100..92 at scale 1, plus its outline: 0.97 keeps the handle's end on
    # the 200-unit canvas.
    draw_mask_brush(c.ctx, 0, 0, 0.97)
    return c


def draw_sparkle_brush(x, cx, cy, s=1.0):
    x.save()
    x.translate(cx, cy)
    x.scale(s, s)
    rrect_c(x, 0, -30, 20, 120, 10)
    fill_stroke(x, vgrad(-90, 30, lighter(VIOLET, 0.4), VIOLET), OUTLINE, 4)
    rrect_c(x, 0, 36, 30, 18, 5)
    fill_stroke(x, vgrad(27, 45, lighter(GOLD, 0.5), GOLD), OUTLINE, 3.5)
    x.new_sub_path()
    x.move_to(-15, 45)
    x.curve_to(-20, 66, -6, 80, 0, 86)
    x.curve_to(6, 80, 20, 66, 15, 45)
    x.close_path()
    fill_stroke(x, vgrad(45, 86, PINK, lighter(PINK, 0.5)), OUTLINE, 3.5)
    x.restore()


def final_brush_in_hand():
    # The sparkles stream 80 units above and 10 right of the finger: the bristles end there.
    c = Canvas(90, 200)
    x = c.ctx
    draw_sparkle_brush(x, 8, -6, 1.0)
    sparkle(x, 20, 86, 9, BUTTER)
    sparkle(x, -12, 74, 6, WHITE)
    return c


def draw_cucumber_plate(x):
    ellipse(x, 0, -14, 56, 22)
    fill_stroke(x, vgrad(-36, 8, WHITE, lighter(AQUA, 0.4)), OUTLINE, 4)
    for dx, dy in ((-22, 6), (16, 10), (0, -4)):
        cucumber_slice(x, dx, dy + 8, 22, 3)


def panel_icons():
    """Button image name -> maker for the spa panel tiles."""
    def soap(foam):
        return lambda x: draw_soap(x, foam)

    def towel(x):
        draw_towel_roll(x)

    def shower(x):
        spray = math.radians(-115)
        draw_water_jet(x, -20, -6, spray, 44, 15, spread=0.25, seed=3, drops=6)
        draw_shower_head(x, -14, 6, 0.42, spray, bend=math.radians(150), handle=100)

    def bandage(x):
        # Two plasters crossed, the sign of a little hurt made better.
        for angle in (0.55, -0.55):
            x.save()
            x.rotate(angle)
            draw_bandage(x, 104, 34, 3.5)
            x.restore()

    def tweezers(x):
        # Plucking a stray hair out of a brow.
        x.move_to(-56, -34)
        x.curve_to(-44, -14, -20, -12, -4, -24)
        set_colour(x, OUTLINE)
        x.set_line_width(12)
        x.stroke_preserve()
        set_colour(x, HAIR)
        x.set_line_width(7)
        x.stroke()
        x.move_to(-33, -17)
        x.curve_to(-36, -8, -30, -2, -33, 6)
        set_colour(x, darker(HAIR, 0.25))
        x.set_line_width(3.5)
        x.stroke()
        x.save()
        x.translate(-33, 6)
        x.rotate(math.radians(32))
        draw_tweezers(x, 0, 0, 72, True)
        x.restore()

    def extractor(x):
        # The loop pressed round a pimple on a patch of cheek.
        circle(x, -22, 20, 30)
        fill_stroke(x, rgrad(-22, 20, 30, lighter(SKIN, 0.3), SKIN), SKIN_SHADE, 2.5)
        circle(x, -22, 20, 7)
        fill_stroke(x, rgrad(-24, 22, 7, "#FFB0A0", "#E0595A"), darker("#E0595A", 0.3), 1.5)
        for a in (0.3, 1.2, 2.1, 2.9):
            x.move_to(-22 + 18 * math.cos(a + 1.2), 20 + 18 * math.sin(a + 1.2))
            x.line_to(-22 + 25 * math.cos(a + 1.2), 20 + 25 * math.sin(a + 1.2))
        set_colour(x, PINK)
        x.set_line_width(3)
        x.stroke()
        draw_extractor(x, -22, 20, 96)

    def mask(active):
        def f(x):
            ellipse(x, 18, -16, 30, 18)
            fill_stroke(x, vgrad(-34, 2, lighter(GREEN_MASK, 0.3), GREEN_MASK), OUTLINE, 3.5)
            draw_mask_brush(x, -18, -4, 0.5)
            if active:
                sparkle(x, 40, 30, 10, WHITE)
        return f

    def final(active):
        def f(x):
            draw_sparkle_brush(x, 0, -4, 0.55)
            for sx, sy, r in ((-30, 30, 10), (28, 26, 8), (22, -28, 7)):
                sparkle(x, sx, sy, r, BUTTER if not active else WHITE)
        return f

    return {
        "Shoap.png": tile(PINK, soap(False)),
        "Shoap1.png": tile(PINK, soap(True), active=True),
        "Towell_Button.png": tile(AQUA, towel),
        "Shower_Button.png": tile(LILAC, shower),
        "Steem_Button.png": tile(MINT, draw_steamer_icon),
        "Blackhead_Bandage_Button.png": tile(PEACH, bandage),
        "Hair_Remover_Button.png": tile(BUTTER, tweezers),
        "Pimpal_Remover_Button.png": tile(ROSE, extractor),
        "Mask_Button1.png": tile(MINT, mask(False)),
        "Mask_Button.png": tile(MINT, mask(True), active=True),
        "Cucumber_Plate.png": tile(AQUA, draw_cucumber_plate),
        "final_touch1.png": tile(LILAC, final(False)),
        "final_touch.png": tile(LILAC, final(True), active=True),
    }


MAKERS = {
    "makeover_BG.png": backdrop(makeover_bg),
    "Character_Body.png": layer(P.draw_closeup_body),
    "makeup_Towel.png": layer(P.draw_towel),
    "makeup_hair.png": layer(P.draw_closeup_hair),
    "Character_Lips.png": layer(natural_lips),
    "Eye.png": layer(P.draw_eyes_open),
    "Eye_ball.png": layer(natural_irises),
    "Eye_Close.png": eye_close,
    "Character_Eye_Bro.png": layer(natural_brows),
    "Pimpal.png": pimple,
    "Hair.png": stray_hair,
    "Dirty_Mask.png": dirty_mask,
    "Blackhead.png": blackhead,
    "Blackhead_Bandage_Use.png": bandage_strip,
    "Water_Drop.png": water_drop,
    "Sretch_Mask.png": stretch_mask,
    "Green_Mask.png": green_mask,
    "bubble.png": bubble,
    "Cucumber_Eye.png": cucumber_eye,
    "Sponge.png": sponge,
    "Towell_Use.png": towel_in_hand,
    "Shower_Use.png": shower_in_hand,
    "Steem_Use.png": steamer_in_hand,
    "Hair_Remover_Use_01.png": hair_remover_in_hand(1),
    "Hair_Remover_Use_02.png": hair_remover_in_hand(2),
    "Pimpal_Remover_Use.png": pimple_remover_in_hand,
    "Green_Mask_Brush.png": mask_brush_in_hand,
    "finaltouchBrush_Use.png": final_brush_in_hand,
}
MAKERS.update(panel_icons())
