#!/usr/bin/python3
"""Contact sheets of the dress-up figure in every combination the panels allow, for review:
each dress with each pair of shoes and with each necklace, each hair with each flower and with
each hair net (the other items as the screen starts, the makeup as the hub leaves it).

    /usr/bin/python3 tools/assetgen/combinations.py [--assets DIR] [--out DIR]

Writes build/combinations_<rows>_<columns>.png: a grid, rows one family's items 1 to 10,
columns the other's, each cell the part of the figure both concern.
"""
import argparse
import os

import cairo

import preview

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

# The looks the hub's reset leaves: lips 1, blush 11, shadow 11, lens 1, lash 11, brow 10.
LOOKS = (1, 11, 11, 1, 11, 10)
START = {"shoes": 9, "dress": 9, "necklace": 8, "hair": 1, "net": 1, "earring": 1, "flower": 2}
ORDER = ("shoes", "dress", "necklace", "hair", "net", "earring", "flower")
# Which part of the figure each pair concerns (design x0, y0, x1, y1) and the cell's scale.
SHEETS = (
    ("dress", "shoes", (210, 150, 574, 900), 0.32),
    ("dress", "necklace", (316, 560, 468, 880), 0.7),
    ("hair", "flower", (300, 690, 490, 940), 0.62),
    ("hair", "net", (300, 690, 490, 940), 0.62),
)
LABEL = 16


def sheet(assets, rows, columns, crop, scale):
    x0, y0, x1, y1 = crop
    cw, ch = int((x1 - x0) * scale), int((y1 - y0) * scale)
    out = cairo.ImageSurface(cairo.FORMAT_RGB24, LABEL + 10 * cw, LABEL + 10 * ch)
    ctx = cairo.Context(out)
    ctx.set_source_rgb(1, 1, 1)
    ctx.paint()
    ctx.select_font_face("DejaVu Sans")
    ctx.set_font_size(11)
    ctx.set_source_rgb(0.2, 0.1, 0.2)
    for k in range(10):
        ctx.move_to(LABEL + k * cw + 4, 12)
        ctx.show_text("%s %d" % (columns, k + 1))
        ctx.save()
        ctx.move_to(12, LABEL + k * ch + 70)
        ctx.rotate(-1.5708)
        ctx.show_text("%s %d" % (rows, k + 1))
        ctx.restore()
    for r in range(10):
        for c in range(10):
            worn = dict(START, **{rows: r + 1, columns: c + 1})
            figure = preview.composite(assets, preview.dressed(LOOKS, tuple(worn[k] for k in ORDER)))
            ctx.save()
            ctx.translate(LABEL + c * cw, LABEL + r * ch)
            ctx.rectangle(0, 0, cw - 1, ch - 1)
            ctx.clip()
            ctx.scale(scale, scale)
            ctx.set_source_surface(figure, -x0, -(1024 - y1))
            ctx.paint()
            ctx.restore()
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    ap.add_argument("--out", default=os.path.join(ROOT, "build"))
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for rows, columns, crop, scale in SHEETS:
        path = os.path.join(args.out, "combinations_%s_%s.png" % (rows, columns))
        sheet(args.assets, rows, columns, crop, scale).write_to_png(path)
        print("wrote", path)


if __name__ == "__main__":
    main()
