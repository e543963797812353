"""The browser page's icons (web/icons/): the app icons, the title portrait's princess, tiara
and all, on the page's rose (the maskable one keeps her inside the circle that home screens may
cut); and the player's buttons beside the game, round buttons like the game's own home and MORE
buttons: the speaker (sound on, sound off), the camera and saving a recording. Beside them, the
splash the page shows while the game downloads (web/splash.png): the loading screen's framed
princess under the game's title."""
import math
import os

from paint import (Canvas, ROSE, CREAM, OUTLINE, WHITE, AQUA, CORAL, PINK, VIOLET, BUTTER, lighter, rrect,
                   rrect_c, rgrad, fill_stroke, circle, poly, round_button, set_colour)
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


BUTTONS = (
    ("sound-on.png", sound_on),
    ("sound-off.png", sound_off),
    ("camera.png", camera),
    ("recording.png", recording),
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
    for name, draw in BUTTONS:
        draw().save(os.path.join(out_dir, name))
    splash().save(splash_path)
    return "made %d icons in %s and %s" % (len(ICONS) + len(BUTTONS), out_dir, splash_path)


WEB = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web")

if __name__ == "__main__":
    print(write(os.path.join(WEB, "icons"), os.path.join(WEB, "splash.png")))
