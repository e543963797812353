#!/usr/bin/python3
"""Contact sheet of every image in names.txt, each on a checker background with its name.

    /usr/bin/python3 tools/assetgen/contact_sheet.py [--assets DIR] [--out FILE] [--only GLOB]
"""
import argparse
import fnmatch
import os
import sys

import cairo

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
import manifest  # noqa: E402

CELL_W, CELL_H, LABEL_H, COLS = 200, 210, 34, 10


def checker(ctx, x, y, w, h, size=10):
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    for i in range(int(w // size) + 1):
        for j in range(int(h // size) + 1):
            v = 0.86 if (i + j) % 2 else 0.97
            ctx.set_source_rgb(v, v, v)
            ctx.rectangle(x + i * size, y + j * size, size, size)
            ctx.fill()
    ctx.restore()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    ap.add_argument("--out", default=os.path.join(ROOT, "build", "contact_sheet.png"))
    ap.add_argument("--only", default="*.png")
    args = ap.parse_args()
    names = [n for n in manifest.files() if n.endswith(".png") and fnmatch.fnmatch(n, args.only)]
    rows = (len(names) + COLS - 1) // COLS
    sheet = cairo.ImageSurface(cairo.FORMAT_RGB24, COLS * CELL_W, rows * CELL_H)
    ctx = cairo.Context(sheet)
    ctx.set_source_rgb(1, 1, 1)
    ctx.paint()
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
    for i, name in enumerate(names):
        x, y = (i % COLS) * CELL_W, (i // COLS) * CELL_H
        box_w, box_h = CELL_W - 10, CELL_H - LABEL_H - 8
        checker(ctx, x + 5, y + 5, box_w, box_h)
        img = cairo.ImageSurface.create_from_png(os.path.join(args.assets, name))
        w, h = img.get_width(), img.get_height()
        k = min(box_w / w, box_h / h, 1.0)
        ctx.save()
        ctx.translate(x + 5 + (box_w - w * k) / 2, y + 5 + (box_h - h * k) / 2)
        ctx.scale(k, k)
        ctx.set_source_surface(img, 0, 0)
        ctx.paint()
        ctx.restore()
        ctx.set_source_rgb(0.2, 0.1, 0.2)
        ctx.set_font_size(11)
        label = name if len(name) <= 30 else name[:29] + "…"
        ctx.move_to(x + 6, y + CELL_H - LABEL_H + 12)
        ctx.show_text(label)
        ctx.set_font_size(10)
        ctx.set_source_rgb(0.45, 0.4, 0.45)
        ctx.move_to(x + 6, y + CELL_H - LABEL_H + 26)
        ctx.show_text("%d x %d" % (w, h))
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    sheet.write_to_png(args.out)
    print("wrote %s (%d images)" % (args.out, len(names)))


if __name__ == "__main__":
    main()
