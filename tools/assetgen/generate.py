#!/usr/bin/python3
"""Regenerate every asset the game loads (names.txt) into assets/.

    /usr/bin/python3 tools/assetgen/generate.py [--out DIR] [--only PATTERN] [-j N]

The output is deterministic: the same bytes on every run. A failure names the file that was
being made and exits non-zero; files are written under a temporary name and renamed when
complete, so a failed run never leaves a half-written asset.
"""
import argparse
import fnmatch
import multiprocessing
import os
import sys
import traceback

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

import manifest  # noqa: E402


def image_makers():
    """File name -> zero-argument maker returning a Canvas."""
    import ui
    import spa
    import makeup
    import figure
    import dressup
    import fx
    import edges
    makers = {}
    for mod in (ui, spa, makeup, figure, dressup, edges):
        makers.update(mod.MAKERS)
    makers.update(fx.TEXTURES)
    patterns = {}
    for mod in (makeup, figure, dressup):
        patterns.update(mod.PATTERN_MAKERS)
    for pattern, numbers in manifest.entries():
        if numbers is None or pattern not in patterns:
            continue
        for n in numbers:
            makers[pattern.replace("%d", str(n))] = (lambda f, k: lambda: f(k))(patterns[pattern], n)
    return makers


def plan():
    """[(file name, kind)] for every manifest entry; raises if one has no maker."""
    import fx
    import sounds
    images = image_makers()
    jobs, missing = [], []
    for name in manifest.files():
        if name.endswith(".png") and name in images:
            jobs.append((name, "png"))
        elif name.endswith(".plist") and name in fx.SYSTEMS:
            jobs.append((name, "plist"))
        elif name.endswith(".mp3") and name in sounds.NAMES:
            jobs.append((name, "mp3"))
        else:
            missing.append(name)
    if missing:
        raise SystemExit("no maker for: %s" % ", ".join(missing))
    listed = set(manifest.files())
    extra = [n for n in list(images) + list(fx.SYSTEMS) + sounds.NAMES if n not in listed]
    if extra:
        raise SystemExit("makers for names the game does not load (add them to names.txt): %s"
                         % ", ".join(sorted(extra)))
    for name, (texture, _) in fx.SYSTEMS.items():
        if texture not in listed:
            raise SystemExit("%s uses %s, which is not in names.txt" % (name, texture))
    return jobs


_IMAGES = None


def make_one(job):
    name, kind, out_dir = job
    global _IMAGES
    path = os.path.join(out_dir, name)
    try:
        if kind == "png":
            if _IMAGES is None:
                _IMAGES = image_makers()
            _IMAGES[name]().save(path)
        elif kind == "plist":
            import fx
            fx.write_plist(name, path)
        else:
            import sounds
            sounds.make_sound(name, path)
        return name, None
    except Exception as e:  # reported with the file name by the caller
        return name, "%s: %s\n%s" % (type(e).__name__, e, traceback.format_exc())


def check_tools(kinds):
    import shutil
    problems = []
    if "png" in kinds:
        try:
            import cairo  # noqa: F401
        except ImportError:
            problems.append("python3-cairo is missing (apt-get install python3-cairo; run with "
                            "/usr/bin/python3)")
    if "mp3" in kinds:
        for tool, pkg in (("sox", "sox libsox-fmt-mp3"), ("lame", "lame"), ("espeak-ng", "espeak-ng")):
            if not shutil.which(tool):
                problems.append("%s is missing (apt-get install %s)" % (tool, pkg))
    if problems:
        raise SystemExit("cannot generate assets:\n  " + "\n  ".join(problems))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[1])
    ap.add_argument("--out", default=os.path.join(ROOT, "assets"))
    ap.add_argument("--only", help="glob of file names to make (default: all)")
    ap.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--icons", default=os.path.join(ROOT, "web", "icons"),
                    help="where the browser page's icons go (made on full runs)")
    args = ap.parse_args()

    jobs = plan()
    if args.only:
        jobs = [j for j in jobs if fnmatch.fnmatch(j[0], args.only)]
    check_tools({k for _, k in jobs})
    os.makedirs(args.out, exist_ok=True)
    for f in os.listdir(args.out):
        if f.endswith(".tmp"):
            os.remove(os.path.join(args.out, f))

    # Long jobs first so the pool stays busy.
    weight = {"bgquorin.mp3": 0, "shower.mp3": 1}
    work = sorted(((n, k, args.out) for n, k in jobs), key=lambda j: weight.get(j[0], 2))
    failed = []
    with multiprocessing.Pool(max(1, args.jobs)) as pool:
        for name, err in pool.imap_unordered(make_one, work):
            if err:
                failed.append(name)
                sys.stderr.write("error making %s: %s\n" % (name, err))
    if failed:
        sys.stderr.write("failed: %s\n" % ", ".join(sorted(failed)))
        sys.exit(1)

    listed = set(manifest.files())
    stray = sorted(f for f in os.listdir(args.out) if f not in listed)
    if stray and not args.only:
        sys.stderr.write("note: files in %s that no screen loads: %s\n" % (args.out, ", ".join(stray)))
    print("made %d files in %s" % (len(work), args.out))
    if not args.only:
        import web_icons
        print(web_icons.write(args.icons, os.path.join(ROOT, "web", "splash.png")))


if __name__ == "__main__":
    main()
