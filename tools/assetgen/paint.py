"""Cairo drawing helpers shared by every image maker.

Drawing happens in design units (y up, as the game places sprites). A Canvas maps a chosen
design point to the centre of its pixel grid, so an image drawn around the spot where a screen
puts it lines up with everything else drawn in the same units.
"""
import math
import os

import cairo

# Palette of the art brief.
ROSE = "#F7A1C4"
PINK = "#FF6FA8"
LILAC = "#C9A7EB"
VIOLET = "#8E6CCF"
MINT = "#9EE6CF"
AQUA = "#7FD3F0"
BUTTER = "#FFE58A"
PEACH = "#FFC3A0"
CREAM = "#FFF4E6"
SKIN = "#FFD9C2"
SKIN_SHADE = "#F2B79C"
HAIR = "#7A4A2E"
HAIR_HI = "#A8683F"
OUTLINE = "#5B3A4A"
MUD = "#8C6A4F"
GREEN_MASK = "#7CCB5E"
STRETCH_MASK = "#D8D0C8"
WHITE = "#FFFFFF"
CORAL = "#FF8F7A"
TEAL = "#4FBFB0"
GOLD = "#F2C14E"

# Colour family of item n (1..10) in every dress-up family: panel icon n, worn image n.
FAMILY = [None, LILAC, AQUA, MINT, BUTTER, PEACH, CORAL, VIOLET, TEAL, PINK, ROSE]


def rgb(colour):
    """'#RRGGBB' -> (r, g, b) in 0..1."""
    c = colour.lstrip("#")
    return tuple(int(c[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def mix(a, b, t):
    """Blend two '#RRGGBB' colours, t=0 gives a, t=1 gives b."""
    ra, rb = rgb(a), rgb(b)
    return "#" + "".join("%02X" % round(255 * (x + (y - x) * t)) for x, y in zip(ra, rb))


def lighter(c, t=0.35):
    return mix(c, WHITE, t)


def darker(c, t=0.3):
    return mix(c, "#000000", t)


class Canvas:
    """An ARGB image of w x h pixels whose centre shows design point (cx, cy) at `scale`."""

    def __init__(self, w, h, cx=0.0, cy=0.0, scale=1.0):
        self.w, self.h = int(w), int(h)
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, self.w, self.h)
        self.ctx = cairo.Context(self.surface)
        self.ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        self.ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        self.ctx.translate(self.w / 2.0, self.h / 2.0)
        self.ctx.scale(scale, -scale)
        self.ctx.translate(-cx, -cy)

    def save(self, path):
        write_png(self.surface, path)


# The design area as (x0, y0, x1, y1) in design units: what a screen's full-screen layers show.
# A backdrop is drawn for an area, so that the same drawing continues the screen's world beyond
# the design area (edges.py) exactly as far as a viewport reaches.
DESIGN_AREA = (0, 0, 768, 1024)


def area_canvas(area):
    """A canvas showing `area` at one pixel a design unit."""
    x0, y0, x1, y1 = area
    return Canvas(x1 - x0, y1 - y0, (x0 + x1) / 2.0, (y0 + y1) / 2.0)


def full_canvas():
    """A 768 x 1024 layer in screen design units (drawn at the centre of the window)."""
    return area_canvas(DESIGN_AREA)


def area_path(ctx, area):
    x0, y0, x1, y1 = area
    ctx.rectangle(x0, y0, x1 - x0, y1 - y0)


def grid_range(a, b, step, phase=0):
    """The positions phase + k * step that a pattern of this period needs to cover a..b."""
    k0 = math.floor((a - phase) / step)
    k1 = math.ceil((b - phase) / step)
    return [phase + k * step for k in range(k0, k1 + 1)]


def backdrop(draw):
    """Maker of a full-screen layer drawn by draw(ctx, area) over the design area."""
    def make():
        c = full_canvas()
        draw(c.ctx, DESIGN_AREA)
        return c
    return make


def write_png(surface, path):
    """Write atomically: a half-written file never appears under the final name."""
    tmp = path + ".tmp"
    try:
        surface.flush()
        surface.write_to_png(tmp)
        os.replace(tmp, path)
    except Exception:
        if os.path.exists(tmp):
            os.remove(tmp)
        raise


# --- paths -------------------------------------------------------------------------------

def rrect(ctx, x, y, w, h, r):
    """Rounded rectangle with lower-left corner (x, y)."""
    r = min(r, w / 2.0, h / 2.0)
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 1.5 * math.pi)
    ctx.close_path()


def rrect_c(ctx, cx, cy, w, h, r):
    rrect(ctx, cx - w / 2.0, cy - h / 2.0, w, h, r)


def ellipse(ctx, cx, cy, rx, ry, angle=0.0):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(angle)
    ctx.scale(rx, ry)
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.close_path()
    ctx.restore()


def circle(ctx, cx, cy, r):
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.close_path()


def star(ctx, cx, cy, r_out, r_in=None, points=5, rot=0.0):
    r_in = r_out * 0.45 if r_in is None else r_in
    ctx.new_sub_path()
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.pi / 2 + rot + i * math.pi / points
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        if i == 0:
            ctx.move_to(x, y)
        else:
            ctx.line_to(x, y)
    ctx.close_path()


def heart(ctx, cx, cy, s):
    """Heart of about 2s across, centred on (cx, cy), point down (y up)."""
    ctx.new_sub_path()
    ctx.move_to(cx, cy - 0.95 * s)
    ctx.curve_to(cx - 0.3 * s, cy - 0.6 * s, cx - 1.05 * s, cy - 0.2 * s, cx - 1.0 * s, cy + 0.35 * s)
    ctx.curve_to(cx - 0.95 * s, cy + 0.95 * s, cx - 0.2 * s, cy + 1.0 * s, cx, cy + 0.5 * s)
    ctx.curve_to(cx + 0.2 * s, cy + 1.0 * s, cx + 0.95 * s, cy + 0.95 * s, cx + 1.0 * s, cy + 0.35 * s)
    ctx.curve_to(cx + 1.05 * s, cy - 0.2 * s, cx + 0.3 * s, cy - 0.6 * s, cx, cy - 0.95 * s)
    ctx.close_path()


def flower_path(ctx, cx, cy, r, petals=5, rot=0.0, petal_w=0.55):
    for i in range(petals):
        a = rot + i * 2 * math.pi / petals
        ellipse(ctx, cx + 0.55 * r * math.cos(a), cy + 0.55 * r * math.sin(a),
                0.5 * r, 0.5 * r * petal_w * 1.6, a)


def poly(ctx, pts, close=True):
    ctx.new_sub_path()
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    if close:
        ctx.close_path()


def smooth(ctx, pts, close=True, tension=0.5):
    """Catmull-Rom spline through pts as cubic Beziers."""
    n = len(pts)
    ctx.new_sub_path()
    ctx.move_to(*pts[0])
    count = n if close else n - 1
    for i in range(count):
        p0 = pts[(i - 1) % n] if (close or i > 0) else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (close or i + 2 < n) else pts[-1]
        t = tension / 3.0 * 2
        c1 = (p1[0] + (p2[0] - p0[0]) * t / 2, p1[1] + (p2[1] - p0[1]) * t / 2)
        c2 = (p2[0] - (p3[0] - p1[0]) * t / 2, p2[1] - (p3[1] - p1[1]) * t / 2)
        ctx.curve_to(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
    if close:
        ctx.close_path()


# --- paint -------------------------------------------------------------------------------

def set_colour(ctx, colour, alpha=1.0):
    r, g, b = rgb(colour)
    ctx.set_source_rgba(r, g, b, alpha)


def vgrad(y0, y1, top, bottom, alpha=1.0):
    """Vertical gradient: `top` at design y1 (higher), `bottom` at y0."""
    g = cairo.LinearGradient(0, y1, 0, y0)
    g.add_color_stop_rgba(0, *rgb(top), alpha)
    g.add_color_stop_rgba(1, *rgb(bottom), alpha)
    return g


def rgrad(cx, cy, r, inner, outer, a_in=1.0, a_out=1.0, r0=0.0):
    g = cairo.RadialGradient(cx, cy, r0, cx, cy, r)
    g.add_color_stop_rgba(0, *rgb(inner), a_in)
    g.add_color_stop_rgba(1, *rgb(outer), a_out)
    return g


def fill_stroke(ctx, fill, outline=OUTLINE, lw=5.0, alpha=1.0, keep=False):
    """Fill the current path (colour or pattern) and outline it."""
    if isinstance(fill, str):
        set_colour(ctx, fill, alpha)
    elif fill is not None:
        ctx.set_source(fill)
    if fill is not None:
        ctx.fill_preserve()
    if outline is not None and lw > 0:
        set_colour(ctx, outline)
        ctx.set_line_width(lw)
        ctx.stroke_preserve()
    if not keep:
        ctx.new_path()


def shaded(ctx, path_fn, base, y0, y1, outline=OUTLINE, lw=5.0):
    """Fill a shape with a lighter top, then outline it. path_fn(ctx) builds the path."""
    path_fn(ctx)
    fill_stroke(ctx, vgrad(y0, y1, lighter(base, 0.45), base), outline, lw)


def shine(ctx, cx, cy, rx, ry, alpha=0.55, angle=0.0):
    ellipse(ctx, cx, cy, rx, ry, angle)
    set_colour(ctx, WHITE, alpha)
    ctx.fill()


def drop_shadow(ctx, path_fn, dy=-6, alpha=0.22):
    ctx.save()
    ctx.translate(0, dy)
    path_fn(ctx)
    ctx.set_source_rgba(0.25, 0.12, 0.2, alpha)
    ctx.fill()
    ctx.restore()


def text(ctx, s, cx, cy, size, fill=WHITE, outline=OUTLINE, lw=None, font="DejaVu Sans",
         bold=True, max_w=None):
    """Chunky outlined label centred on (cx, cy)."""
    ctx.save()
    ctx.select_font_face(font, cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    ext = ctx.text_extents(s)
    k = 1.0
    if max_w is not None and ext.width > max_w:
        k = max_w / ext.width
    ctx.translate(cx, cy)
    ctx.scale(k, -k)  # text space is y down
    ctx.move_to(-ext.x_bearing - ext.width / 2.0, -ext.y_bearing - ext.height / 2.0)
    ctx.text_path(s)
    ctx.restore()
    lw = size * 0.16 if lw is None else lw
    if outline is not None:
        set_colour(ctx, outline)
        ctx.set_line_width(lw)
        ctx.stroke_preserve()
    if isinstance(fill, str):
        set_colour(ctx, fill)
    else:
        ctx.set_source(fill)
    ctx.fill()


def chunky_button(ctx, cx, cy, w, h, base, r=None, lw=5.0, shadow=True):
    """Rounded button body: soft drop shadow, lighter top, outline and a gloss."""
    r = min(w, h) * 0.3 if r is None else r
    if shadow:
        drop_shadow(ctx, lambda c: rrect_c(c, cx, cy, w, h, r), dy=-max(3, h * 0.06))
    rrect_c(ctx, cx, cy, w, h, r)
    fill_stroke(ctx, vgrad(cy - h / 2, cy + h / 2, lighter(base, 0.5), base), OUTLINE, lw)
    rrect_c(ctx, cx, cy + h * 0.2, w * 0.8, h * 0.36, r * 0.7)
    set_colour(ctx, WHITE, 0.28)
    ctx.fill()


def round_button(ctx, cx, cy, rad, base, lw=5.0, shadow=True):
    if shadow:
        drop_shadow(ctx, lambda c: circle(c, cx, cy, rad), dy=-max(3, rad * 0.1))
    circle(ctx, cx, cy, rad)
    fill_stroke(ctx, vgrad(cy - rad, cy + rad, lighter(base, 0.5), base), OUTLINE, lw)
    ellipse(ctx, cx, cy + rad * 0.45, rad * 0.62, rad * 0.32)
    set_colour(ctx, WHITE, 0.3)
    ctx.fill()


def sparkle(ctx, cx, cy, r, colour=WHITE, alpha=1.0):
    """Four-pointed twinkle."""
    ctx.new_sub_path()
    ctx.move_to(cx, cy + r)
    ctx.curve_to(cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx + r, cy)
    ctx.curve_to(cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx, cy - r)
    ctx.curve_to(cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx - r, cy)
    ctx.curve_to(cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx, cy + r)
    ctx.close_path()
    set_colour(ctx, colour, alpha)
    ctx.fill()


class Rng:
    """Small deterministic generator (xorshift), so output never depends on Python's random."""

    def __init__(self, seed):
        self.s = (seed * 2654435761 + 0x9E3779B9) & 0xFFFFFFFF or 1

    def next(self):
        s = self.s
        s ^= (s << 13) & 0xFFFFFFFF
        s ^= s >> 17
        s ^= (s << 5) & 0xFFFFFFFF
        self.s = s
        return s / 4294967296.0

    def uniform(self, a, b):
        return a + (b - a) * self.next()


def outside_points(area, seed, per_100k, margin):
    """Points of `area` at least `margin` beyond the design area, about `per_100k` to every
    100 000 square units of it: the scattered decoration of a world continued past the design
    area (none inside it, so that its layers stay as they are)."""
    x0, y0, x1, y1 = area
    dx0, dy0, dx1, dy1 = DESIGN_AREA
    inside_w = max(0, min(x1, dx1) - max(x0, dx0))
    inside_h = max(0, min(y1, dy1) - max(y0, dy0))
    outside = (x1 - x0) * (y1 - y0) - inside_w * inside_h
    wanted = int(round(per_100k * outside / 1e5))
    rng = Rng(seed)
    points = []
    for _ in range(wanted * 20):
        if len(points) == wanted:
            break
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        if dx0 - margin < x < dx1 + margin and dy0 - margin < y < dy1 + margin:
            continue
        points.append((x, y, rng.next()))
    return points


def floorboards(ctx, area, top, colour, spacing=34, growth=1.12, reach=120.0, alpha=0.35):
    """Board lines on a floor that goes on below design y `top` (<= 0), further apart the nearer
    they come, fading in over `reach` units so that the floor meets the screen's own plain floor
    without a line."""
    y, gap = top - spacing * 0.6, spacing
    while y > area[1] - gap:
        ctx.move_to(area[0] - 10, y)
        ctx.line_to(area[2] + 10, y)
        set_colour(ctx, colour, alpha * min(1.0, (top - y) / reach))
        ctx.set_line_width(3)
        ctx.stroke()
        y -= gap
        gap *= growth
