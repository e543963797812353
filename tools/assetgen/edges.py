"""Each screen's world continued beyond the design area: the pictures a runner shows in the bars
that a viewport of another shape adds, above and below the game on a tall phone, beside it on a
wide screen.

"Edge_<world>_<side>.png" continues a screen's world past its top, bottom, left or right edge
(the runner's table says which screen shows which world; the spa and makeup share a room). It
is that screen's backdrop drawn again by the same functions
for the area beyond the edge (at one pixel a design unit, as the backdrop itself), with the
layers that reach the edge stacked as the screen stacks them, so that the edge's first row or
column goes on from the backdrop's last without a seam. Decoration of the world beyond only is
kept clear of the design area. Nothing in it looks like something to tap.
"""
import math

from paint import *
import ui
import spa
import figure

# How far the pictures reach: 384 units above and below cover a viewport as tall as 3:7 (the
# tallest phones), 544 beside cover 16:9 and a little wider. Runners stretch the outermost row or
# column over what a still longer side leaves.
TALL = 384
WIDE = 544

SIDES = {
    "top": (0, 1024, 768, 1024 + TALL),
    "bottom": (0, -TALL, 768, 0),
    "left": (-WIDE, 0, 0, 1024),
    "right": (768, 0, 768 + WIDE, 1024),
}


def _stage_front(x, area):
    """The title's stage: its front below the screen (the princess stands behind it) and the
    proscenium's top above the pelmet."""
    wide = (min(area[0], -WIDE) - 20, max(area[2], 768 + WIDE) + 20)
    if area[1] < 0:
        # The front of the stage, its top edge along the screen's bottom edge.
        x.rectangle(wide[0], area[1] - 10, wide[1] - wide[0], -area[1] + 10 - 2.5)
        x.set_source(vgrad(-TALL, 0, lighter(VIOLET, 0.35), lighter(VIOLET, 0.55)))
        x.fill()
        x.move_to(wide[0], -2.5)
        x.line_to(wide[1], -2.5)
        set_colour(x, OUTLINE)
        x.set_line_width(5)
        x.stroke()
        # A gold trim and bunting swags.
        x.rectangle(wide[0], -26, wide[1] - wide[0], 12)
        fill_stroke(x, vgrad(-26, -14, GOLD, lighter(GOLD, 0.5)), OUTLINE, 3)
        for sx in grid_range(wide[0], wide[1], 96, 48):
            x.move_to(sx - 48, -30)
            x.curve_to(sx - 30, -86, sx + 30, -86, sx + 48, -30)
            x.close_path()
            fill_stroke(x, vgrad(-80, -30, lighter(PINK, 0.1), lighter(PINK, 0.45)), OUTLINE, 3)
            circle(x, sx + 48, -34, 7)
            fill_stroke(x, BUTTER, OUTLINE, 2.5)
        # The stage skirt's soft pleats.
        for px in grid_range(wide[0], wide[1], 48, 24):
            x.move_to(px, -90)
            x.line_to(px, area[1] - 10)
            set_colour(x, darker(VIOLET, 0.1), 0.18)
            x.set_line_width(10)
            x.stroke()
    if area[3] > 1024:
        # The proscenium's top over the pelmet, with a gold rod holding it.
        x.rectangle(wide[0], 1092, wide[1] - wide[0], max(area[3], 1024 + TALL) - 1092 + 10)
        fill_stroke(x, vgrad(1092, 1024 + TALL, lighter(VIOLET, 0.45), lighter(VIOLET, 0.25)),
                    OUTLINE, 5)
        for sx in grid_range(wide[0], wide[1], 128, 64):
            star(x, sx, 1250 + 40 * math.sin(sx / 97.0), 14, 6)
            set_colour(x, BUTTER, 0.7)
            x.fill()
        rrect(x, wide[0], 1082, wide[1] - wide[0], 16, 8)
        fill_stroke(x, vgrad(1082, 1098, GOLD, lighter(GOLD, 0.5)), OUTLINE, 3)


def _chooser_beyond(x, area):
    """The hub's awning hangs from a gold rod above the screen; its floor goes on below."""
    if area[3] > 1024:
        rrect(x, area[0] - 20, 1082, area[2] - area[0] + 40, 16, 8)
        fill_stroke(x, vgrad(1082, 1098, GOLD, lighter(GOLD, 0.5)), OUTLINE, 3)
    if area[1] < 0:
        floorboards(x, area, 0, WHITE, spacing=40, growth=1.2, alpha=0.3)


def _spa_beyond(x, area):
    """Below the tray the tiled wall ends at a skirting board over a wooden floor."""
    if area[1] < -230:
        x.rectangle(area[0] - 10, area[1] - 10, area[2] - area[0] + 20, -230 - area[1] + 10)
        x.set_source(vgrad(-TALL, -230, lighter(PEACH, 0.25), lighter(PEACH, 0.45)))
        x.fill()
        floorboards(x, area, -230, darker(PEACH, 0.15), spacing=30, reach=1, alpha=0.3)
        x.rectangle(area[0] - 10, -236, area[2] - area[0] + 20, 22)
        fill_stroke(x, vgrad(-236, -214, WHITE, lighter(AQUA, 0.6)), OUTLINE, 4)


def _dressup_beyond(x, area):
    """The dressing room: bunting under a cornice above, boards in the floor below, and a
    curtained window in each side wall."""
    if area[3] > 1024:
        for sx in grid_range(area[0] - 192, area[2] + 192, 192):
            x.move_to(sx, 1120)
            x.curve_to(sx + 60, 1070, sx + 132, 1070, sx + 192, 1120)
            set_colour(x, OUTLINE, 0.6)
            x.set_line_width(2.5)
            x.stroke()
            for k in range(1, 6):
                t = k / 6.0
                px = sx + 192 * t
                py = 1120 - 4 * 50 * t * (1 - t) * 0.75
                poly(x, [(px - 11, py), (px + 11, py), (px, py - 30)])
                fill_stroke(x, lighter(FAMILY[1 + (int(sx / 192) * 5 + k) % 10], 0.2), OUTLINE, 2)
        x.rectangle(area[0] - 10, 1330, area[2] - area[0] + 20, max(area[3], 1024 + TALL) - 1330 + 10)
        fill_stroke(x, vgrad(1330, 1350, lighter(LILAC, 0.2), WHITE), OUTLINE, 4)
    if area[1] < 0:
        floorboards(x, area, 0, WHITE, spacing=40, growth=1.2, alpha=0.3)
    for cx in (-290, 768 + 290):
        if not (area[0] < cx < area[2]):
            continue
        rrect_c(x, cx, 650, 200, 330, 90)
        fill_stroke(x, vgrad(485, 815, lighter(AQUA, 0.6), lighter(AQUA, 0.2)), WHITE, 14)
        rrect_c(x, cx, 650, 200, 330, 90)
        set_colour(x, OUTLINE)
        x.set_line_width(3)
        x.stroke()
        for side in (-1, 1):
            smooth(x, [(cx + side * 120, 850), (cx + side * 40, 850), (cx + side * 70, 640),
                       (cx + side * 92, 470), (cx + side * 124, 470)], close=True, tension=0.4)
            fill_stroke(x, vgrad(470, 850, lighter(PINK, 0.25), lighter(PINK, 0.5)), OUTLINE, 4)
        rrect_c(x, cx, 858, 280, 16, 8)
        fill_stroke(x, vgrad(850, 866, GOLD, lighter(GOLD, 0.5)), OUTLINE, 3)


# The layers each screen draws at its edges, bottom first: its backdrop and what reaches the edge.
WORLDS = {
    "loading": [ui.portrait_bg],
    "title": [ui.main_bg, ui.curtain, _stage_front],
    "chooser": [ui.level_bg, lambda x, area: ui.curtain(x, area, top_only=True), _chooser_beyond],
    "spa": [spa.makeover_bg, _spa_beyond, ui.tool_strip_beyond],
    "dressup": [figure.dressup_bg, _dressup_beyond],
}


def edge(world, side):
    def make():
        area = SIDES[side]
        c = area_canvas(area)
        for draw in WORLDS[world]:
            c.ctx.save()
            draw(c.ctx, area)
            c.ctx.restore()
        return c
    return make


MAKERS = {"Edge_%s_%s.png" % (world, side): edge(world, side) for world in WORLDS for side in SIDES}
