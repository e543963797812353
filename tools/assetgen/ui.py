"""Backgrounds, titles and buttons of the loading, title, chooser and exit screens, and the
buttons and panels that several screens share."""
import math

from paint import *
import princess as P
import figure


# --- backgrounds ---------------------------------------------------------------------------

def _bokeh(ctx, seed, n, colours, rmin=10, rmax=40, alpha=0.35, area=(0, 0, 768, 1024)):
    rng = Rng(seed)
    for i in range(n):
        x = rng.uniform(area[0], area[2])
        y = rng.uniform(area[1], area[3])
        r = rng.uniform(rmin, rmax)
        circle(ctx, x, y, r)
        set_colour(ctx, colours[i % len(colours)], alpha * rng.uniform(0.5, 1.0))
        ctx.fill()


def _sparkles(ctx, seed, n, area=(0, 0, 768, 1024), rmin=6, rmax=16, colour=WHITE):
    rng = Rng(seed)
    for _ in range(n):
        sparkle(ctx, rng.uniform(area[0], area[2]), rng.uniform(area[1], area[3]),
                rng.uniform(rmin, rmax), colour, rng.uniform(0.5, 0.95))


def _castle(ctx, x, y, s, colour):
    """Soft castle silhouette, bottom centre at (x, y)."""
    set_colour(ctx, colour)
    for dx, w, h in ((-90, 50, 170), (90, 50, 170), (0, 110, 220), (-45, 40, 130), (45, 40, 130)):
        ctx.rectangle(x + (dx - w / 2) * s, y, w * s, h * s)
        ctx.fill()
        poly(ctx, [(x + (dx - w / 2 - 6) * s, y + h * s), (x + (dx + w / 2 + 6) * s, y + h * s),
                   (x + dx * s, y + (h + w * 1.1) * s)])
        ctx.fill()


def _bokeh_beyond(ctx, area, seed, per_100k, colours, rmin, rmax, alpha):
    for i, (bx, by, t) in enumerate(outside_points(area, seed, per_100k, rmax + 2)):
        circle(ctx, bx, by, rmin + (rmax - rmin) * t)
        set_colour(ctx, colours[i % len(colours)], alpha * (0.5 + 0.5 * t))
        ctx.fill()


def _sparkles_beyond(ctx, area, seed, per_100k, rmin=6, rmax=16, colour=WHITE, low=-1e9):
    for bx, by, t in outside_points(area, seed, per_100k, rmax + 2):
        if by > low:
            sparkle(ctx, bx, by, rmin + (rmax - rmin) * t, colour, 0.5 + 0.45 * t)


def _below(ctx, area, top, fill):
    """Fills the area below design y `top` (<= 0): a ground that goes on under the screen."""
    if area[1] < top:
        ctx.rectangle(area[0], area[1], area[2] - area[0], top - area[1])
        set_colour(ctx, fill)
        ctx.fill()


def _far_hills(ctx, area, colour, y=-30):
    """Rolling hills beside the design area, their tops lower than its own hill's."""
    for cx, rx, ry in ((-330, 300, 170), (-800, 330, 200), (1098, 300, 170), (1568, 330, 200)):
        if cx + rx > area[0] and cx - rx < area[2]:
            ellipse(ctx, cx, y, rx, ry)
            set_colour(ctx, colour)
            ctx.fill()


def portrait_bg(x, area):
    area_path(x, area)
    x.set_source(vgrad(0, 1024, lighter(LILAC, 0.3), ROSE))
    x.fill()
    _bokeh(x, 11, 26, [WHITE, PINK, BUTTER, AQUA], 14, 60, 0.25)
    _bokeh_beyond(x, area, 13, 3.5, [WHITE, PINK, BUTTER, AQUA], 14, 60, 0.25)
    for cx, s in ((-300, 0.9), (1090, 1.0)):
        _castle(x, cx, 0, s, lighter(LILAC, 0.62))
    _castle(x, 560, 0, 1.4, lighter(LILAC, 0.55))
    _far_hills(x, area, lighter(MINT, 0.45), -20)
    ellipse(x, 384, -40, 560, 200)
    set_colour(x, lighter(MINT, 0.3))
    x.fill()
    _below(x, area, -40, lighter(MINT, 0.3))
    _meadow_flowers(x, area, 14, -40)
    _sparkles(x, 12, 30)
    _sparkles_beyond(x, area, 15, 4, low=40)


def _meadow_flowers(ctx, area, seed, top, per_100k=9):
    """Small flowers on the ground below design y `top`."""
    for fx, fy, t in outside_points(area, seed, per_100k, 20):
        if fy < top - 20:
            flower_path(ctx, fx, fy, 10 + 6 * t, 5, 6 * t)
            set_colour(ctx, [WHITE, BUTTER, ROSE][int(t * 30) % 3], 0.9)
            ctx.fill()
            circle(ctx, fx, fy, 3.5)
            set_colour(ctx, PINK)
            ctx.fill()


def main_bg(x, area):
    area_path(x, area)
    x.set_source(vgrad(0, 1024, lighter(AQUA, 0.45), lighter(PINK, 0.55)))
    x.fill()
    _bokeh(x, 21, 22, [WHITE, BUTTER, ROSE], 20, 70, 0.3)
    _bokeh_beyond(x, area, 24, 3, [WHITE, BUTTER, ROSE], 20, 70, 0.3)
    _castle(x, 520, 140, 1.6, lighter(LILAC, 0.45))
    _far_hills(x, area, lighter(MINT, 0.35), 120)
    smooth(x, [(-20, 0), (-20, 260), (200, 300), (400, 240), (600, 300), (790, 250), (790, 0)],
           close=True)
    set_colour(x, lighter(MINT, 0.2))
    x.fill()
    _below(x, area, 0, lighter(MINT, 0.2))
    rng = Rng(22)
    for i in range(14):
        fx, fy = rng.uniform(20, 750), rng.uniform(30, 230)
        flower_path(x, fx, fy, 16, 5, rng.uniform(0, 1))
        set_colour(x, [WHITE, BUTTER, ROSE][i % 3])
        x.fill()
        circle(x, fx, fy, 5)
        set_colour(x, PINK)
        x.fill()
    _sparkles(x, 23, 24, (0, 300, 768, 1024))
    _sparkles_beyond(x, area, 25, 4, low=320)


def level_bg(x, area):
    area_path(x, area)
    x.set_source(vgrad(0, 1024, lighter(BUTTER, 0.4), lighter(ROSE, 0.3)))
    x.fill()
    # Diamond wallpaper.
    for cx0 in grid_range(area[0] - 30, area[2] + 30, 60):
        for j in range(int(math.floor(area[1] / 60)) - 1, int(math.ceil(area[3] / 60)) + 2):
            cx, cy = cx0 + (30 if j % 2 else 0), j * 60
            poly(x, [(cx, cy + 14), (cx + 10, cy), (cx, cy - 14), (cx - 10, cy)])
            set_colour(x, WHITE, 0.35)
            x.fill()
    # Floor, on down below the screen.
    x.rectangle(area[0], min(area[1], 0), area[2] - area[0], 130 - min(area[1], 0))
    x.set_source(vgrad(0, 130, lighter(PINK, 0.5), lighter(PINK, 0.3)))
    x.fill()
    _sparkles(x, 31, 20)
    _sparkles_beyond(x, area, 32, 3, low=150)


def _valance(x, area, col):
    """The scalloped pelmet along the top, from the area's left to its right and up past its top."""
    n = 8
    period = 768 / n
    xs = grid_range(area[0] - period, area[2] + period, period)
    top = 1090
    x.new_sub_path()
    x.move_to(xs[0], top)
    x.line_to(xs[-1], top)
    x.line_to(xs[-1], 930)
    for xa in reversed(xs[1:]):
        xb = xa - period
        x.curve_to(xa - 10, 870, xb + 10, 870, xb, 930)
    x.close_path()
    fill_stroke(x, vgrad(870, 1024, lighter(col, 0.25), darker(col, 0.05)), OUTLINE, 5)
    x.move_to(xs[0], 950)
    x.line_to(xs[-1], 950)
    set_colour(x, BUTTER)
    x.set_line_width(10)
    x.stroke()
    for xa in xs[:-1]:
        circle(x, xa + period / 2, 884, 9)
        fill_stroke(x, BUTTER, OUTLINE, 3)


def _drape(x, side, col, area):
    """One side drape, tied back at the screen edge; its outer part reaches past the edge."""
    x0 = 0 if side < 0 else 768
    out = x0 + side * 160
    pts = [(x0, 1024), (x0 - side * 150, 1024), (x0 - side * 120, 760),
           (x0 - side * 60, 520), (x0 - side * 70, 300), (x0 - side * 20, 0), (x0, 0)]
    # The inner edge as before; it ends where it meets the screen's bottom edge, and the
    # drape's outer side lies beyond the screen.
    smooth(x, pts, close=False)
    x.line_to(x0 + side * 6, -40)
    x.curve_to(out - side * 40, -40, out, 100, out + side * 10, 300)
    x.curve_to(out + side * 20, 520, out - side * 10, 760, out, 1060)
    x.line_to(x0 - side * 150, 1060)
    x.close_path()
    fill_stroke(x, vgrad(0, 1024, darker(col, 0.1), lighter(col, 0.2)), OUTLINE, 5)
    for k in range(-4, 3):
        xx = x0 - side * (30 + 35 * k)
        x.move_to(xx, 1010)
        x.curve_to(xx - side * 10, 700, xx + side * 12, 400, xx - side * 4, 20 + 60 * max(k, 0))
        set_colour(x, darker(col, 0.2), 0.5)
        x.set_line_width(5)
        x.stroke()
    # Tie-back.
    ellipse(x, x0 - side * 62, 520, 34, 18)
    fill_stroke(x, BUTTER, OUTLINE, 4)


def curtain(x, area, top_only=False):
    """Drapes at the top (and sides), transparent in the middle."""
    col = PINK
    if not top_only:
        for side in (-1, 1):
            _drape(x, side, col, area)
    _valance(x, area, col)


def trans_bg():
    c = full_canvas()
    c.ctx.rectangle(0, 0, 768, 1024)
    c.ctx.set_source_rgba(0.18, 0.08, 0.2, 0.55)
    c.ctx.fill()
    return c


# --- titles --------------------------------------------------------------------------------

def _title(w, h, lines, base, size, ribbon=True, text_w=None):
    c = Canvas(w, h)
    x = c.ctx
    if ribbon:
        bw, bh = w - 20, h * 0.62
        for side in (-1, 1):
            poly(x, [(side * bw * 0.5, -bh * 0.35), (side * (bw * 0.5 + 0), bh * 0.15),
                     (side * (bw * 0.5 - 60), bh * 0.15), (side * (bw * 0.5 - 60), -bh * 0.35)])
            fill_stroke(x, darker(base, 0.15), OUTLINE, 4)
        chunky_button(x, 0, 0, bw - 90, bh, base, r=bh * 0.45, lw=5)
    ys = [0] if len(lines) == 1 else [size * 0.55, -size * 0.55]
    for s, y in zip(lines, ys):
        text(x, s, 0, y, size, WHITE, OUTLINE, max_w=text_w or (w - 140 if ribbon else w - 30))
    sparkle(x, -w / 2 + 40, h / 2 - 30, 16, BUTTER)
    sparkle(x, w / 2 - 40, h / 2 - 26, 12, WHITE)
    sparkle(x, w / 2 - 70, -h / 2 + 26, 10, BUTTER)
    return c


def portrait_title():
    # The same name as the title screen; the long word narrower, clear of the pill's round ends.
    return _title(360, 170, ["PRINCESS", "MAKEOVER"], PINK, 46, text_w=196)


def title_01():
    c = Canvas(560, 230)
    x = c.ctx
    # Crown over the words, its star's top point inside the image.
    star(x, 0, 82, 28, 13)
    fill_stroke(x, BUTTER, OUTLINE, 4)
    poly(x, [(-60, 44), (-70, 98), (-30, 68), (0, 108), (30, 68), (70, 98), (60, 44)])
    fill_stroke(x, vgrad(44, 108, lighter(GOLD, 0.4), GOLD), OUTLINE, 4)
    for k in (-30, 0, 30):
        circle(x, k, 54, 6)
        fill_stroke(x, PINK, OUTLINE, 2)
    text(x, "PRINCESS", 0, 8, 78, vgrad(-30, 40, lighter(PINK, 0.5), PINK), OUTLINE, lw=12, max_w=520)
    text(x, "MAKEOVER", 0, -70, 58, vgrad(-100, -40, lighter(LILAC, 0.4), VIOLET), OUTLINE, lw=10,
         max_w=440)
    for sx, sy, r in ((-250, 70, 18), (250, 60, 14), (-220, -90, 12), (235, -95, 16)):
        sparkle(x, sx, sy, r, BUTTER)
    return c


def level_title():
    return _title(480, 140, ["CHOOSE"], LILAC, 60)


# --- section buttons -----------------------------------------------------------------------

def _section_button(label, base, art):
    c = Canvas(300, 300)
    x = c.ctx
    drop_shadow(x, lambda k: circle(k, 0, 0, 138), dy=-8)
    circle(x, 0, 0, 138)
    fill_stroke(x, vgrad(-138, 138, lighter(base, 0.55), base), OUTLINE, 6)
    circle(x, 0, 12, 106)
    set_colour(x, WHITE, 0.55)
    x.fill()
    art(x)
    rrect_c(x, 0, -100, 230, 60, 28)
    fill_stroke(x, vgrad(-130, -70, lighter(PINK, 0.4), PINK), OUTLINE, 5)
    text(x, label, 0, -100, 36, WHITE, OUTLINE, max_w=200)
    return c


def spa_button():
    def art(x):
        # Towel-wrapped princess head with cucumber slices.
        x.save()
        x.translate(0, 20)
        x.scale(0.22, 0.22)
        x.translate(-355, -540)
        P.draw_head(x, lw=18)
        P.draw_towel(x)
        P.draw_lips(x, "#F07A9A", lw=10)
        for ex, ey in P.EYES:
            circle(x, ex, ey, 58)
            fill_stroke(x, "#CFEFB0", "#5FA04A", 16)
            circle(x, ex, ey, 40)
            set_colour(x, "#E9F7D6")
            x.fill()
        x.restore()
        for bx, by, r in ((-80, 60, 14), (86, 40, 18), (70, 90, 10)):
            circle(x, bx, by, r)
            fill_stroke(x, lighter(AQUA, 0.6), OUTLINE, 3)
    return _section_button("SPA", AQUA, art)


def makeup_button():
    def art(x):
        # Lipstick and a compact.
        rrect_c(x, -40, 0, 44, 70, 8)
        fill_stroke(x, vgrad(-35, 35, lighter(GOLD, 0.4), GOLD), OUTLINE, 4)
        x.new_sub_path()
        x.move_to(-58, 35)
        x.line_to(-58, 80)
        x.curve_to(-50, 100, -30, 110, -22, 96)
        x.line_to(-22, 35)
        x.close_path()
        fill_stroke(x, PINK, OUTLINE, 4)
        circle(x, 40, 20, 46)
        fill_stroke(x, vgrad(-26, 66, lighter(LILAC, 0.5), LILAC), OUTLINE, 4)
        circle(x, 40, 20, 30)
        fill_stroke(x, ROSE, OUTLINE, 3)
        sparkle(x, 52, 32, 10)
    return _section_button("MAKEUP", PINK, art)


def dressup_button():
    def art(x):
        # Dress 9 spans x 232-552, y 222-692 on the figure: scaled to sit inside the inner disc,
        # its hem just above the label.
        x.save()
        x.translate(0, 20)
        x.scale(0.34, 0.34)
        x.translate(-392, -457)
        figure.draw_dress(x, 9, detail=False, arms=False)
        x.restore()
        star(x, -70, 70, 16)
        fill_stroke(x, BUTTER, OUTLINE, 3)
    return _section_button("DRESS UP", LILAC, art)


# --- shared buttons ------------------------------------------------------------------------

def _arrow(ctx, cx, cy, s, direction):
    """Fat arrow of size s pointing 'right', 'left', 'up' or 'down'."""
    pts = [(-0.55, 0.22), (0.05, 0.22), (0.05, 0.5), (0.6, 0.0), (0.05, -0.5), (0.05, -0.22),
           (-0.55, -0.22)]
    rot = {"right": 0, "up": math.pi / 2, "left": math.pi, "down": -math.pi / 2}[direction]
    ca, sa = math.cos(rot), math.sin(rot)
    poly(ctx, [(cx + s * (px * ca - py * sa), cy + s * (px * sa + py * ca)) for px, py in pts])
    fill_stroke(ctx, WHITE, OUTLINE, 4)


def next_button():
    # The visible disc sits left of centre, its rim inside the image: the button stands near the
    # right edge. The arrow, longer towards its tip, sits a little behind the disc's centre to
    # stay clear of the rim.
    c = Canvas(96, 96)
    round_button(c.ctx, -8, 0, 37.5, MINT, lw=4)
    _arrow(c.ctx, -9, 0, 48, "right")
    return c


def back_button():
    c = Canvas(96, 96)
    round_button(c.ctx, 8, 0, 37.5, MINT, lw=4)
    _arrow(c.ctx, 9, 0, 48, "left")
    return c


# Up and Down: the tap area is the whole 96 x 64 image; the visible button is 78 wide and drawn
# 6 left of centre, so that in the dress-up column (x 730 and 735) it ends at the screen edge
# instead of beyond it, and in the makeup column (x 720) it is centred on the panel. The arrow
# keeps clear of the outline at both ends.
def down_button():
    c = Canvas(96, 64)
    chunky_button(c.ctx, -6, 0, 78, 56, AQUA, r=22, lw=4)
    _arrow(c.ctx, -6, 1, 38, "down")
    return c


def up_button():
    c = Canvas(96, 64)
    chunky_button(c.ctx, -6, 0, 78, 56, AQUA, r=22, lw=4)
    _arrow(c.ctx, -6, -1, 38, "up")
    return c


def home_button():
    c = Canvas(92, 92)
    x = c.ctx
    round_button(x, 0, 0, 42, PINK, lw=4)
    poly(x, [(-22, -18), (-22, 4), (-28, 4), (0, 28), (28, 4), (22, 4), (22, -18)])
    fill_stroke(x, WHITE, OUTLINE, 3.5)
    rrect_c(x, 0, -9, 12, 18, 4)
    fill_stroke(x, PINK, OUTLINE, 2.5)
    return c


def finish_button():
    c = Canvas(92, 92)
    x = c.ctx
    round_button(x, 0, 0, 42, MINT, lw=4)
    x.move_to(-20, 0)
    x.line_to(-5, -16)
    x.line_to(22, 16)
    set_colour(x, OUTLINE)
    x.set_line_width(16)
    x.stroke_preserve()
    set_colour(x, WHITE)
    x.set_line_width(9)
    x.stroke()
    return c


def more_button():
    c = Canvas(96, 96)
    x = c.ctx
    round_button(x, 0, 0, 44, VIOLET, lw=4)
    for k, col in zip((-1, 0, 1), (BUTTER, WHITE, BUTTER)):
        circle(x, k * 20, 8, 8)
        fill_stroke(x, col, OUTLINE, 2.5)
    text(x, "MORE", 0, -18, 19, WHITE, OUTLINE, lw=3.5)
    return c


def loading_more_button():
    c = Canvas(190, 100)
    chunky_button(c.ctx, 0, 0, 180, 86, VIOLET, r=36, lw=5)
    text(c.ctx, "MORE", 0, 0, 40, WHITE, OUTLINE)
    return c


def _play_tri(ctx, cx, cy, s, fill=WHITE):
    poly(ctx, [(cx - 0.45 * s, cy + 0.55 * s), (cx + 0.6 * s, cy), (cx - 0.45 * s, cy - 0.55 * s)])
    fill_stroke(ctx, fill, OUTLINE, max(2.0, s * 0.09))


def play_wide(w, h):
    c = Canvas(w, h)
    chunky_button(c.ctx, 0, 0, w - 10, h - 12, PINK, r=(h - 12) * 0.45, lw=5)
    _play_tri(c.ctx, -w * 0.3, 0, h * 0.4)
    text(c.ctx, "PLAY", w * 0.1, 0, h * 0.38, WHITE, OUTLINE, max_w=w * 0.5)
    return c


def trailer_button():
    c = Canvas(160, 110)
    x = c.ctx
    chunky_button(x, 0, 0, 150, 98, CORAL, r=26, lw=4)
    rrect_c(x, 0, 0, 110, 66, 10)
    fill_stroke(x, "#3C2A40", OUTLINE, 3)
    _play_tri(x, 4, 0, 40)
    return c


def free_badge():
    """Video badge in the top-right corner of an item (the item below stays visible). The whole
    star, points and outline, stays inside the image (at radius 33 from (22, 22) the top and
    right points were cut flat)."""
    c = Canvas(100, 100)
    x = c.ctx
    cx, cy, r = 17, 18, 24
    star(x, cx, cy, r + 6, r - 2, points=12)
    fill_stroke(x, vgrad(cy - r, cy + r, lighter(CORAL, 0.3), "#FF4F7B"), OUTLINE, 3)
    circle(x, cx, cy, r - 6)
    set_colour(x, "#FF3D6E")
    x.fill()
    _play_tri(x, cx + 1, cy + 5, 20)
    text(x, "FREE", cx, cy - 11, 10, WHITE, OUTLINE, lw=2.5)
    return c


def item_panel():
    """Tall item column at the right edge of the screen: its rounded right side and outline end
    inside the image, which the screens stretch by 1.1 across to end at x 767, so that it stands
    whole against whatever lies beyond the screen's edge."""
    c = Canvas(100, 680)
    x = c.ctx
    rrect_c(x, 2.25, 0, 90.5, 672, 40)
    fill_stroke(x, vgrad(-336, 336, lighter(LILAC, 0.35), lighter(ROSE, 0.2)), OUTLINE, 5)
    rrect_c(x, 5.75, 0, 73.5, 640, 32)
    set_colour(x, WHITE, 0.45)
    x.fill()
    return c


TOOL_STRIP_AT = (384, 81)


def draw_tool_strip(x):
    """The tool strip around its centre: wider than the screen, its ends and its bottom edge
    lie just beyond it."""
    rrect_c(x, 0, -12, 780, 148, 44)
    fill_stroke(x, vgrad(-86, 62, lighter(AQUA, 0.3), lighter(LILAC, 0.35)), OUTLINE, 5)
    rrect_c(x, 0, -10, 740, 118, 34)
    set_colour(x, WHITE, 0.4)
    x.fill()
    for i in range(12):
        circle(x, -352 + i * 64, 57, 5)
        set_colour(x, WHITE, 0.8)
        x.fill()


def tool_panel():
    """Tool strip along the bottom of the spa and makeup screens. Placed at y 81, 164 rows reach
    past the screen's bottom edge (160 left its last row showing the robe below). Its top edge
    stays at y 145, under the top of the cucumber slices that wait behind it at y 99 once
    picked, so their rims show above it."""
    c = Canvas(768, 164)
    draw_tool_strip(c.ctx)
    return c


def tool_strip_beyond(x, area):
    """The tool strip where it reaches past the screen (the edges' part of it)."""
    x.save()
    x.translate(*TOOL_STRIP_AT)
    draw_tool_strip(x)
    x.restore()


# --- exit pop-up ---------------------------------------------------------------------------

def exit_box():
    c = Canvas(620, 340)
    x = c.ctx
    drop_shadow(x, lambda k: rrect_c(k, 0, 0, 600, 320, 50), dy=-10)
    rrect_c(x, 0, 0, 600, 320, 50)
    fill_stroke(x, vgrad(-160, 160, CREAM, lighter(ROSE, 0.25)), OUTLINE, 6)
    rrect_c(x, 0, 0, 560, 280, 40)
    set_colour(x, PINK, 0.6)
    x.set_line_width(4)
    x.set_dash([14, 10])
    x.stroke()
    x.set_dash([])
    # A door with a question mark.
    rrect_c(x, -170, 30, 90, 140, 40)
    fill_stroke(x, vgrad(-40, 100, lighter(LILAC, 0.4), LILAC), OUTLINE, 5)
    circle(x, -145, 24, 7)
    fill_stroke(x, BUTTER, OUTLINE, 3)
    text(x, "EXIT?", 60, 36, 84, vgrad(0, 80, lighter(PINK, 0.4), PINK), OUTLINE, lw=10)
    for sx, sy in ((-250, 120), (250, 110), (240, -50)):
        sparkle(x, sx, sy, 14, BUTTER)
    return c


def popup_button(label, base):
    # Shown at scale 0.7: 140 x 91 on screen.
    c = Canvas(200, 130)
    chunky_button(c.ctx, 0, 0, 190, 118, base, r=44, lw=6)
    text(c.ctx, label, 0, 0, 54, WHITE, OUTLINE, max_w=160)
    return c


# --- portraits -----------------------------------------------------------------------------

def portrait(w, h, scale, cx, cy, frame=False, shown=1.0):
    """Shoulders-up princess in party dress, tiara and a friendly smile.

    shown: the fraction of the height, from the bottom, that the screen ever reveals; the frame
    and the figure keep to it (the loading bar stops at 90 %, so its top rows never show).
    """
    c = Canvas(w, h, cx, cy, scale)
    x = c.ctx
    hidden = (1.0 - shown) * h / scale
    box = (cx - w / 2 / scale + 8, cy - h / 2 / scale + 8, w / scale - 16, h / scale - 16 - hidden)
    if frame:
        rrect(x, *box, 60)
        fill_stroke(x, vgrad(cy - h / scale, cy + h / scale, lighter(AQUA, 0.5), lighter(LILAC, 0.3)),
                    OUTLINE, 10)
        x.save()
        rrect(x, *box, 60)
        x.clip()
    x.save()
    x.translate(0, -hidden / 2)
    _portrait_figure(x)
    x.restore()
    if frame:
        x.restore()
        rrect(x, *box, 60)
        fill_stroke(x, None, GOLD, 14)
    return c


def _portrait_figure(x):
    # Party dress over the shoulders, reaching below the bottom of the picture.
    P.draw_neck_and_chest(x, bottom=-420)
    smooth(x, [(10, -420), (14, 60), (120, 150), (250, 120), (355, 80), (460, 120), (590, 150),
               (696, 60), (700, -420)], close=True)
    fill_stroke(x, vgrad(-300, 160, PINK, lighter(PINK, 0.45)), OUTLINE, 6)
    for k in range(7):
        circle(x, 120 + k * 78, 100 + 30 * math.sin(k), 10)
        fill_stroke(x, WHITE, OUTLINE, 3)
    P.draw_head(x)
    P.draw_closeup_hair(x)
    P.draw_eyes_open(x)
    P.draw_irises(x, "#7A5236")
    P.draw_brows(x)
    P.draw_lips(x, "#F2789C", smile=9)
    # Tiara.
    poly(x, [(240, 770), (270, 850), (310, 800), (355, 880), (400, 800), (440, 850), (470, 770)])
    fill_stroke(x, vgrad(770, 880, lighter(GOLD, 0.5), GOLD), OUTLINE, 6)
    for gx, gy, col in ((355, 815, PINK), (300, 790, AQUA), (410, 790, AQUA)):
        circle(x, gx, gy, 14)
        fill_stroke(x, col, OUTLINE, 4)


MAKERS = {
    "Portrait_BG.png": backdrop(portrait_bg),
    "Portrait_Pic.png": lambda: portrait(400, 620, 0.58, 355, 470, frame=True, shown=0.9),
    "Portrait_Tittle.png": portrait_title,
    "Loading_screen_More_Games_Button.png": loading_more_button,
    "Play_Button.png": lambda: play_wide(200, 110),
    "main_BG.png": backdrop(main_bg),
    "Curtain_main_Scr.png": backdrop(curtain),
    "main_Character.png": lambda: portrait(420, 660, 0.6, 355, 380),
    "Tittle_01.png": title_01,
    "Play.png": lambda: play_wide(200, 120),
    "level_BG.png": backdrop(level_bg),
    "Curtain_Top.png": backdrop(lambda x, area: curtain(x, area, top_only=True)),
    "level_tittal.png": level_title,
    "Spa.png": spa_button,
    "MakeUp.png": makeup_button,
    "DeressUp.png": dressup_button,
    "Back_Button.png": back_button,
    "loding_scr_Game_Trailor.png": trailer_button,
    "more_one_More.png": more_button,
    "level_btn_final.png": home_button,
    "coman_next_Button.png": finish_button,
    "Next_Button.png": next_button,
    "Down_Button.png": down_button,
    "Up_Button.png": up_button,
    "comman_Panel.png": item_panel,
    "Get_free_50.png": free_badge,
    "makeover_Panel.png": tool_panel,
    "lt_Exit_trans-bg.png": trans_bg,
    "Lt_exit_box.png": exit_box,
    "Exit_PopUp_YES.png": lambda: popup_button("YES", MINT),
    "Exit_PopUp_NO.png": lambda: popup_button("NO", CORAL),
    "Exit_PopUp_MORE.png": lambda: popup_button("MORE", VIOLET),
}
