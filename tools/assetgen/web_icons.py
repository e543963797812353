"""The browser page's app icons (web/icons/): the title portrait's princess, tiara and all, on
the page's rose. The maskable icon keeps her inside the circle that home screens may cut."""
import os

from paint import Canvas, ROSE, CREAM, OUTLINE, lighter, rrect, rgrad, fill_stroke
import ui

# File name, size in pixels, and whether a home screen may mask it to its own shape.
ICONS = (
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


def write(out_dir):
    """Writes every icon into out_dir; returns a line saying so."""
    os.makedirs(out_dir, exist_ok=True)
    for name, size, maskable in ICONS:
        icon(size, maskable).save(os.path.join(out_dir, name))
    return "made %d icons in %s" % (len(ICONS), out_dir)


if __name__ == "__main__":
    print(write(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web", "icons")))
