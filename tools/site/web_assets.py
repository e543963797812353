"""The game's files as the browser build ships them, made from assets/ (which stays lossless for
the desktop): images quantised to a palette by pngquant and recompressed by zopflipng, each
checked against its original, and sounds re-encoded at the page's bit rate. Other files are
shipped as they are.

The bound: every image, compared with its original over premultiplied RGBA (ImageMagick's
`compare -metric PSNR`, so colour under transparent pixels does not count), keeps a PSNR of at
least MIN_PSNR dB, or the build fails naming it. pngquant leaves an image it cannot bring within
its quality range as it was.

Each output is kept in a work folder with a note of what it was made from (the source's digest
and the recipe), so a rebuild remakes only what changed."""
import hashlib
import os
import shutil
import subprocess
from concurrent.futures import ThreadPoolExecutor

PNGQUANT = ("--quality=80-98", "--speed", "3", "--skip-if-larger", "--strip")
# Palette images do best unfiltered; three iterations come within 1 % of the default fifteen.
ZOPFLIPNG = ("-y", "--iterations=3", "--filters=0", "--lossy_transparent")
MIN_PSNR = 40.0
# A phone's speaker cannot tell 48 kbit/s mono from the 128 kbit/s originals (lame resamples to
# 32 kHz for it, keeping everything below about 15 kHz).
LAME = ("--quiet", "--mp3input", "-b", "48", "-m", "m")
RECIPE = " ".join(("png", *PNGQUANT, *ZOPFLIPNG, str(MIN_PSNR), "mp3", *LAME))

# pngquant's exit codes for an image it leaves alone: larger when quantised, or below its quality.
PNGQUANT_KEPT = (98, 99)


class AssetError(Exception):
    pass


def psnr(original, made):
    """PSNR in dB of `made` against `original` (inf when they are the same picture)."""
    run = subprocess.run(["compare", "-metric", "PSNR", original, made, "null:"], capture_output=True, text=True)
    # compare exits 0 for the same picture, 1 for a different one, 2 when it cannot compare.
    if run.returncode not in (0, 1):
        raise AssetError("%s: compare failed: %s" % (made, run.stderr.strip()))
    value = run.stderr.split()[0]
    return float("inf") if value == "inf" else float(value)


def check_image(original, made, name):
    """Fails when `made` falls below the bound."""
    quality = psnr(original, made)
    if quality < MIN_PSNR:
        raise AssetError("%s: %.2f dB PSNR against its original, below the %.0f dB bound" % (name, quality, MIN_PSNR))
    return quality


def make_png(source, target):
    quantised = target + ".quantised.png"
    run = subprocess.run(["pngquant", *PNGQUANT, "--force", "--output", quantised, "--", source],
                         capture_output=True, text=True)
    if run.returncode in PNGQUANT_KEPT:
        shutil.copyfile(source, quantised)
    elif run.returncode != 0:
        raise AssetError("%s: pngquant failed (%d): %s" % (source, run.returncode, run.stderr.strip()))
    recompressed = target + ".zopfli.png"
    subprocess.run(["zopflipng", *ZOPFLIPNG, quantised, recompressed], capture_output=True, check=True)
    # zopflipng writes nothing where it cannot do better.
    best = min((p for p in (quantised, recompressed) if os.path.exists(p)), key=os.path.getsize)
    os.replace(best, target)
    for leftover in (quantised, recompressed):
        if os.path.exists(leftover):
            os.remove(leftover)


def make_mp3(source, target):
    run = subprocess.run(["lame", *LAME, source, target], capture_output=True, text=True)
    if run.returncode != 0 or not os.path.getsize(target):
        raise AssetError("%s: lame failed: %s" % (source, run.stderr.strip()))


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def prepare(sources, work, jobs):
    """{name: source path} -> {name: shipped path}, made in `work`. Raises AssetError."""
    os.makedirs(work, exist_ok=True)

    def one(name):
        source = sources[name]
        if not os.path.isfile(source):
            raise AssetError("%s: listed, but there is no such file" % source)
        target = os.path.join(work, name.replace("/", "__"))
        note = target + ".made"
        made_from = digest(source) + " " + RECIPE
        if os.path.exists(target) and os.path.exists(note):
            with open(note, encoding="utf-8") as f:
                if f.read() == made_from:
                    return name, target
        if name.endswith(".png"):
            make_png(source, target)
            check_image(source, target, name)
        elif name.endswith(".mp3"):
            make_mp3(source, target)
        else:
            shutil.copyfile(source, target)
        with open(note, "w", encoding="utf-8") as f:
            f.write(made_from)
        return name, target

    with ThreadPoolExecutor(max_workers=jobs) as pool:
        return dict(pool.map(one, sorted(sources)))
