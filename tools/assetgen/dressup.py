"""Dress-up screen: category buttons and panel items.

A panel item shows worn item n itself, zoomed into a tile, so icon n and worn image n always
match. Items stand at x 727.5, close to the right edge: the 88-unit tile is drawn 10 left of the
image centre, so that it keeps its whole outline inside the 116-unit image and, at scale 1, ends
at x 763, inside the panel and clear of the screen edge. The image stays 116 across for the tap
area: at the smallest item scale (0.8) it is still 93 units across.
"""
import math

from paint import *
import princess as P
import figure as F

ITEM = 116
TILE = 88
TILE_X = -10

# Design-space region each family's icon zooms into: (centre x, centre y, scale).
ZOOM = {
    "dress": (392, 460, 0.18),
    "necklace": (392, 690, 1.15),
    "hair": (392, 800, 0.42),
    "earring": (346, 757, 1.3),
    "shoes": (392, 214, 0.95),
    "net": (392, 852, 0.6),
    "flower": (447, 856, 1.9),
}

DRAW = {
    "dress": lambda ctx, n: F.draw_dress(ctx, n, arms=False),
    "necklace": F.draw_necklace,
    "hair": F.draw_hair,
    "earring": F.draw_earring,
    "shoes": F.draw_shoes,
    "net": F.draw_hair_net,
    "flower": F.draw_flower,
}


def _plain_head(ctx, hair=True):
    with F.head_space(ctx) as h:
        P.draw_head(h, lw=8)
    if hair:
        F.draw_hair(ctx, 1)


def _neck_and_shoulders(ctx):
    """The figure's neck and shoulder line behind a necklace icon; the tile's hue shows above
    the shoulders (a skin-coloured tile gave the ten necklaces one colour)."""
    ctx.move_to(376, 760)
    ctx.line_to(376, 716)
    ctx.curve_to(366, 706, 354, 694, 346, 670)
    ctx.line_to(340, 620)
    ctx.line_to(444, 620)
    ctx.line_to(438, 670)
    ctx.curve_to(430, 694, 418, 706, 408, 716)
    ctx.line_to(408, 760)
    ctx.close_path()
    fill_stroke(ctx, lighter(SKIN, 0.2), OUTLINE, 2)


def panel_item(kind):
    def make(n):
        c = Canvas(ITEM, ITEM)
        x = c.ctx
        chunky_button(x, TILE_X, 2, TILE, TILE, lighter(FAMILY[n], 0.55), r=25, lw=3.5)
        x.save()
        rrect_c(x, TILE_X, 2, TILE - 8, TILE - 8, 21)
        x.clip()
        cx, cy, k = ZOOM[kind]
        k *= TILE / 100.0   # the zooms were chosen for a 100-unit tile
        x.translate(TILE_X, 0)
        x.scale(k, k)
        x.translate(-cx, -cy)
        if kind == "hair":
            with F.head_space(x) as h:
                P.draw_head(h, lw=8)
        if kind == "net":
            _plain_head(x)
        if kind == "earring":
            with F.head_space(x) as h:
                P.draw_ears(h)
        if kind == "necklace":
            _neck_and_shoulders(x)
        DRAW[kind](x, n)
        x.restore()
        return c
    return make


def category_button(base, icon, clip=False):
    """clip: keep the icon inside the disc (for art that would otherwise run off the image)."""
    def make():
        c = Canvas(140, 140)
        x = c.ctx
        round_button(x, 0, 0, 64, base, lw=5)
        x.save()
        if clip:
            circle(x, 0, 0, 61.5)
            x.clip()
        icon(x)
        x.restore()
        return c
    return make


def _zoom_icon(kind, n, cx, cy, k, extra=None):
    def icon(x):
        x.save()
        x.scale(k, k)
        x.translate(-cx, -cy)
        if extra:
            extra(x)
        DRAW[kind](x, n)
        x.restore()
    return icon


def _head_only(x):
    with F.head_space(x) as h:
        P.draw_head(h, lw=8)


def _ears(x):
    with F.head_space(x) as h:
        P.draw_ears(h)


def _skin_patch(x):
    circle(x, 392, 700, 26)
    set_colour(x, lighter(SKIN, 0.2))
    x.fill()


MAKERS = {
    "Dress_Button.png": category_button(PINK, _zoom_icon("dress", 9, 392, 460, 0.19)),
    "Necklace_Button.png": category_button(AQUA, _zoom_icon("necklace", 2, 392, 688, 1.65, _skin_patch)),
    "Hair_Button.png": category_button(BUTTER, _zoom_icon("hair", 4, 392, 770, 0.55, _head_only),
                                      clip=True),
    "Earing_Button.png": category_button(LILAC, _zoom_icon("earring", 3, 344, 752, 1.9, _ears),
                                        clip=True),
    "Shoes_Button.png": category_button(MINT, _zoom_icon("shoes", 10, 392, 208, 1.12)),
    "Hair_Net_Button.png": category_button(PEACH, _zoom_icon("net", 1, 392, 846, 0.9)),
    "Flower_Button.png": category_button(ROSE, _zoom_icon("flower", 5, 447, 856, 2.2)),
}
PATTERN_MAKERS = {
    "Panel_Dress_Button (%d).png": panel_item("dress"),
    "Panel_Necklace_Button (%d).png": panel_item("necklace"),
    "Panel_Hair-Button (%d).png": panel_item("hair"),
    "Panel_Earing-Button (%d).png": panel_item("earring"),
    "Panal_Shoes_(%d).png": panel_item("shoes"),
    "Panel_Hair_Net_Button (%d).png": panel_item("net"),
    "Panal_Flower_(%d).png": panel_item("flower"),
}
