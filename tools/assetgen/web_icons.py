"""The browser page's icons (web/icons/): the app icons, the title portrait's princess, tiara
and all, on the page's rose (the maskable one keeps her inside the circle that home screens may
cut); the player's buttons beside the game, round buttons like the game's own home and MORE
buttons: the speaker (sound on, sound off), the camera, saving a recording, full screen,
installing the page and the one button they fold into over the game; the page's own moments
over the game: the unlock badge and the turn-the-phone hint; and the splash the page shows while
the game downloads (web/splash.png): the loading screen's framed princess under the game's title."""
import math
import os

from paint import (Canvas, ROSE, CREAM, OUTLINE, WHITE, AQUA, CORAL, PINK, VIOLET, BUTTER, LILAC, MINT, PEACH,
                   lighter, rrect, rrect_c, rgrad, vgrad, fill_stroke, circle, poly, round_button, set_colour, star,
                   sparkle, text)
import ui

# File name, size in pixels, and whether a home screen may mask it to its own shape.
ICONS = (
    ("icon-48.png", 48, False),  # the page's own, in a browser tab
    ("icon-192.png", 192, False),
    ("icon-512.png", 512, False),
    ("icon-maskable-512.png", 512, True),
)

# The head with its tiara, in close-up design units: centre and the width the icon shows.
HEAD_CENTRE = (355.0, 575.0)
HEAD_SPAN = 780.0


def icon(size, maskable):
    # A maskable icon's safe zone is the central circle of 80 % of its width.
    span = HEAD_SPAN / (0.8 if maskable else 1.0)
    c = Canvas(size, size, HEAD_CENTRE[0], HEAD_CENTRE[1], size / span)
    x = c.ctx
    # The outline of a rounded icon stays whole inside the picture.
    inset = 0 if maskable else span * 0.012
    left, bottom = HEAD_CENTRE[0] - span / 2 + inset, HEAD_CENTRE[1] - span / 2 + inset
    rrect(x, left, bottom, span - 2 * inset, span - 2 * inset, 0 if maskable else span * 0.18)
    fill_stroke(x, rgrad(HEAD_CENTRE[0], HEAD_CENTRE[1] + span * 0.1, span * 0.7, lighter(CREAM, 0.2), ROSE),
                None if maskable else OUTLINE, span * 0.02, keep=True)
    x.clip()
    ui._portrait_figure(x)
    return c


# The player's buttons are drawn in a 96-unit square, as the game's round buttons are, at three
# pixels per CSS pixel of the page's 56-pixel buttons.
BUTTON_UNITS = 96
BUTTON_PIXELS = 168


def _button(base):
    c = Canvas(BUTTON_PIXELS, BUTTON_PIXELS, 0, 0, BUTTON_PIXELS / BUTTON_UNITS)
    round_button(c.ctx, 0, 0, 43, base, lw=4)
    return c


def _speaker(x):
    poly(x, [(-30, -10), (-30, 10), (-17, 10), (2, 26), (2, -26), (-17, -10)])
    fill_stroke(x, WHITE, OUTLINE, 3.5)


def _stroke_white(x, width):
    """The current path as a white line with the game's dark outline."""
    set_colour(x, OUTLINE)
    x.set_line_width(width + 6)
    x.stroke_preserve()
    set_colour(x, WHITE)
    x.set_line_width(width)
    x.stroke()


def sound_on():
    c = _button(AQUA)
    x = c.ctx
    _speaker(x)
    for r in (12, 24):
        x.new_sub_path()
        x.arc(4, 0, r, -math.pi / 4, math.pi / 4)
    _stroke_white(x, 5)
    return c


def sound_off():
    c = _button(CORAL)
    x = c.ctx
    _speaker(x)
    x.move_to(12, -10)
    x.line_to(32, 10)
    x.move_to(12, 10)
    x.line_to(32, -10)
    _stroke_white(x, 5)
    return c


def camera():
    c = _button(PINK)
    x = c.ctx
    rrect_c(x, -14, 20, 18, 10, 3)
    fill_stroke(x, BUTTER, OUTLINE, 3)
    rrect_c(x, 0, -2, 60, 40, 9)
    fill_stroke(x, WHITE, OUTLINE, 3.5)
    circle(x, 0, -3, 13)
    fill_stroke(x, lighter(VIOLET, 0.3), OUTLINE, 3.5)
    circle(x, -4, 1, 4)
    set_colour(x, WHITE)
    x.fill()
    return c


def recording():
    """Saving the recorded session: a page with an arrow down into a tray."""
    c = _button(VIOLET)
    x = c.ctx
    poly(x, [(-30, -8), (-30, -26), (30, -26), (30, -8)], close=False)
    _stroke_white(x, 6)
    poly(x, [(-7, 26), (7, 26), (7, 2), (17, 2), (0, -16), (-17, 2), (-7, 2)])
    fill_stroke(x, WHITE, OUTLINE, 3.5)
    return c


def fullscreen():
    """Full screen: four corners pointing out."""
    c = _button(MINT)
    x = c.ctx
    for sx in (-1, 1):
        for sy in (-1, 1):
            poly(x, [(sx * 28, sy * 10), (sx * 28, sy * 26), (sx * 12, sy * 26)], close=False)
    _stroke_white(x, 6)
    return c


def install():
    """Installing the page: a home-screen tile with a plus."""
    c = _button(PEACH)
    x = c.ctx
    rrect_c(x, 0, 0, 48, 48, 12)
    fill_stroke(x, WHITE, OUTLINE, 3.5)
    poly(x, [(-12, 0), (12, 0)], close=False)
    poly(x, [(0, -12), (0, 12)], close=False)
    set_colour(x, lighter(PINK, 0.1))
    x.set_line_width(7)
    x.stroke()
    return c


def fold():
    """The one button the others fold into over the game: three bars, plainly not the game's MORE."""
    c = _button(LILAC)
    x = c.ctx
    for y in (-14, 0, 14):
        poly(x, [(-20, y), (20, y)], close=False)
    _stroke_white(x, 6)
    return c


BUTTONS = (
    ("sound-on.png", sound_on),
    ("sound-off.png", sound_off),
    ("camera.png", camera),
    ("recording.png", recording),
    ("fullscreen.png", fullscreen),
    ("install.png", install),
    ("fold.png", fold),
)


def unlocked():
    """The unlock moment: the game's FREE badge grown big, its lock opened, sparkles around."""
    units, pixels = 200, 480
    c = Canvas(pixels, pixels, 0, 0, pixels / units)
    x = c.ctx
    star(x, 0, 4, 88, 70, points=16)
    fill_stroke(x, vgrad(-84, 92, lighter(CORAL, 0.3), "#FF4F7B"), OUTLINE, 5)
    circle(x, 0, 4, 60)
    fill_stroke(x, vgrad(-56, 64, lighter(ROSE, 0.2), "#FF3D6E"), None)
    # The shackle swung open, then the body.
    x.new_sub_path()
    x.arc(14, 22, 17, 0, 3.1416)
    set_colour(x, OUTLINE)
    x.set_line_width(15)
    x.stroke_preserve()
    set_colour(x, lighter(BUTTER, 0.3))
    x.set_line_width(8)
    x.stroke()
    rrect_c(x, 0, 0, 56, 42, 9)
    fill_stroke(x, vgrad(-21, 21, lighter(BUTTER, 0.4), "#F2C14E"), OUTLINE, 4)
    circle(x, 0, 4, 6)
    set_colour(x, OUTLINE)
    x.fill()
    rrect_c(x, 0, -5, 4, 12, 2)
    x.fill()
    # The ribbon with its word, as the badge carries it.
    rrect_c(x, 0, -62, 132, 38, 16)
    fill_stroke(x, vgrad(-81, -43, lighter(VIOLET, 0.35), VIOLET), OUTLINE, 4)
    text(x, "FREE!", 0, -62, 28, WHITE, OUTLINE, lw=5)
    for sx, sy, r in ((-78, 70, 14), (80, 56, 11), (-86, -30, 9), (88, -16, 13), (60, 90, 8)):
        sparkle(x, sx, sy, r + 3, OUTLINE, 0.5)
        sparkle(x, sx, sy, r, BUTTER)
    return c


def turn_phone():
    """The hint for a phone held sideways: the phone upright, an arrow turning it there."""
    units, pixels = 120, 360
    c = Canvas(pixels, pixels, 0, 0, pixels / units)
    x = c.ctx
    circle(x, 0, 0, 56)
    fill_stroke(x, rgrad(0, 10, 60, lighter(CREAM, 0.2), ROSE), OUTLINE, 3)
    rrect_c(x, 0, 0, 40, 70, 8)
    fill_stroke(x, WHITE, OUTLINE, 3.5)
    rrect_c(x, 0, 2, 30, 52, 3)
    fill_stroke(x, lighter(AQUA, 0.3), None)
    circle(x, 0, -29, 3)
    set_colour(x, OUTLINE)
    x.fill()
    # A quarter turn round the phone, anticlockwise, its head along the way it turns.
    start, end, r = 0.2, 1.5, 45
    x.new_sub_path()
    x.arc(0, 0, r, start, end - 0.12)
    set_colour(x, OUTLINE)
    x.set_line_width(10)
    x.stroke_preserve()
    set_colour(x, PINK)
    x.set_line_width(5)
    x.stroke()
    px, py = r * math.cos(end - 0.15), r * math.sin(end - 0.15)
    tx, ty = -math.sin(end), math.cos(end)
    nx, ny = math.cos(end), math.sin(end)
    poly(x, [(px + 13 * tx, py + 13 * ty), (px + 9 * nx, py + 9 * ny), (px - 9 * nx, py - 9 * ny)])
    fill_stroke(x, PINK, OUTLINE, 2.5)
    return c


MOMENTS = (
    ("unlocked.png", unlocked),
    ("turn-phone.png", turn_phone),
)


# The splash in pixels, about as many as the CSS pixels it takes on a phone: a few tens of KB,
# the first thing the page shows.
SPLASH_W, SPLASH_H = 300, 400


def splash():
    c = Canvas(SPLASH_W, SPLASH_H)
    x = c.ctx
    # The framed princess of the loading screen, then its title over her shoulders.
    figure = ui.portrait(250, 316, 0.383, 355, 500, frame=True)
    x.save()
    x.scale(1, -1)
    x.set_source_surface(figure.surface, -figure.w / 2, -SPLASH_H / 2 + 5)
    x.paint()
    x.restore()
    title = ui.portrait_title()
    x.save()
    # The title's ribbon spans the splash.
    shrink = SPLASH_W / title.w
    x.scale(shrink, -shrink)
    x.set_source_surface(title.surface, -title.w / 2, (SPLASH_H / 2 - 4) / shrink - title.h)
    x.paint()
    x.restore()
    return c


def write(out_dir, splash_path):
    """Writes every icon into out_dir and the splash to splash_path; returns a line saying so."""
    os.makedirs(out_dir, exist_ok=True)
    for name, size, maskable in ICONS:
        icon(size, maskable).save(os.path.join(out_dir, name))
    for name, draw in BUTTONS + MOMENTS:
        draw().save(os.path.join(out_dir, name))
    splash().save(splash_path)
    return "made %d icons in %s and %s" % (len(ICONS) + len(BUTTONS) + len(MOMENTS), out_dir, splash_path)


WEB = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web")

if __name__ == "__main__":
    print(write(os.path.join(WEB, "icons"), os.path.join(WEB, "splash.png")))
