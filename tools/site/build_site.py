#!/usr/bin/env python3
"""Writes the browser build's site: a folder that holds only what a web server serves.

  tiara.html         the page (web/tiara_shell.html), with the build's file list in it
  service_worker.js  the offline copy's worker, with the build's id and every file it keeps
  tiara.HASH.js, tiara.HASH.wasm (+ .gz)       the engine
  assets-STAGE.HASH.pack (+ .gz)               the game's files, in packs (packs.py)
  the page's scripts, style, manifest, splash and icons under their content names

The images and sounds are the web's (web_assets.py). The folder is written beside the old one
and then put in its place, so it never holds files of two builds.

Usage: build_site.py @ARGS_FILE, or the options below (build_site.py --help)."""
import argparse
import json
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import packs  # noqa: E402
import site_files  # noqa: E402
import web_assets  # noqa: E402

PAGE = "tiara.html"
WORKER = "service_worker.js"
# Where the shell and the worker take the build's lists.
PAGE_LIST = '<script id="tiara-build" type="application/json">{}</script>'
WORKER_LIST = "const site = {};"


def arguments():
    parser = argparse.ArgumentParser(description=__doc__, fromfile_prefix_chars="@",
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--assets", required=True, help="the game's assets (assets/)")
    parser.add_argument("--names", required=True, help="tools/assetgen/names.txt")
    parser.add_argument("--page-dir", required=True, action="append",
                        help="where the page's files are (web/); given again, the folders are looked in in turn")
    parser.add_argument("--page-files", nargs="+", required=True, help="the page's files, relative to --page-dir")
    parser.add_argument("--shell", default="tiara_shell.html", help="the page, relative to --page-dir")
    parser.add_argument("--worker", default=WORKER, help="the service worker, relative to --page-dir")
    parser.add_argument("--engine-script", required=True, help="emscripten's tiara.js")
    parser.add_argument("--engine-wasm", required=True, help="emscripten's tiara.wasm")
    parser.add_argument("--work", required=True, help="a folder for the web's images and sounds, kept between runs")
    parser.add_argument("--out", required=True, help="the site folder (replaced)")
    parser.add_argument("--jobs", type=int, default=6)
    return parser.parse_args()


def read(path):
    with open(path, "rb") as f:
        return f.read()


def put_once(text, placeholder, value, where):
    if text.count(placeholder) != 1:
        raise site_files.SiteError("%s must hold %r once, for the build to fill in" % (where, placeholder))
    return text.replace(placeholder, value)


def script_json(value):
    """JSON that can stand inside a <script> element."""
    return json.dumps(value, separators=(",", ":")).replace("</", "<\\/")


def build(args):
    def page_path(name):
        """The page's file `name`: in the first --page-dir that has it."""
        for folder in args.page_dir:
            if os.path.isfile(os.path.join(folder, name)):
                return os.path.join(folder, name)
        raise site_files.SiteError("%s is in none of %s" % (name, ", ".join(args.page_dir)))

    site = site_files.Site()
    staged = packs.staged_files(args.names)
    page_pngs = [name for name in args.page_files if name.endswith(".png")]
    sources = {name: os.path.join(args.assets, name) for stage in staged for name in stage}
    sources.update({"page/" + name: page_path(name) for name in page_pngs})
    shipped = web_assets.prepare(sources, args.work, args.jobs)

    shell = page_path(args.shell)
    page = read(shell).decode("utf-8")

    def page_file(name):
        where = page_path(name)
        if name.endswith(".png"):
            return read(shipped["page/" + name])
        if name.endswith(".css"):
            style = site_files.minified(read(where).decode("utf-8"), "css", where)
            return site.link(style, site_files.CSS_REFERENCE, where).encode("utf-8")
        if name.endswith(".webmanifest"):
            return site.link_manifest(read(where).decode("utf-8"), where).encode("utf-8")
        if name.endswith(".js"):
            return site_files.minified(read(where).decode("utf-8"), "js", where).encode("utf-8")
        return read(where)

    # The scripts and the styles that stand together in the page, each run to go as one file.
    runs = [(match.group(0), site_files.HTML_REFERENCE.findall(match.group(0)), joined)
            for pattern, joined in ((site_files.SCRIPT_RUN, "tiara_scripts.js"), (site_files.STYLE_RUN, "tiara_styles.css"))
            for match in pattern.finditer(page)]
    in_runs = {name for _, names, _ in runs for name in names}
    # The page's files, those referred to before those that refer to them.
    order = sorted(args.page_files, key=lambda name: (not name.endswith(".png"), name.endswith(".js"), name))
    for name in order:
        if name not in in_runs:
            site.add_page_file(name, page_file(name))
    taken = {}
    for text, names, joined in runs:
        unknown = [name for name in names if name not in args.page_files]
        if unknown:
            raise site_files.SiteError("%s refers to %s, which is not one of the page's files" % (shell, unknown[0]))
        # A second run of its kind gets a number.
        taken[joined] = taken.get(joined, 0) + 1
        if taken[joined] > 1:
            stem, extension = os.path.splitext(joined)
            joined = "%s-%d%s" % (stem, taken[joined], extension)
        site.add_page_file(joined, b"\n".join(page_file(name) for name in names))
        for name in names:
            site.refer(name, shell)
        tag = '<script src="%s"></script>' if joined.endswith(".js") else '<link rel="stylesheet" href="%s">'
        page = page.replace(text, tag % joined, 1)

    engine = {"script": site.add("tiara.js", read(args.engine_script), compress=True),
              "wasm": site.add("tiara.wasm", read(args.engine_wasm), compress=True)}
    contents = [[read(shipped[name]) for name in stage] for stage in staged]
    later = [(name, number, data) for number in range(1, len(staged))
             for name, data in zip(staged[number], contents[number])]
    pack_entries = []
    for number, ((stage, _), names) in enumerate(zip(packs.STAGES, staged)):
        data = packs.pack(list(zip(names, contents[number])), later if number == 0 else None)
        pack_entries.append({"name": stage, **site.add("assets-%s.pack" % stage, data, compress=True)})

    page = site.link(page, site_files.HTML_REFERENCE, shell)
    unreferenced = site.unreferenced()
    if unreferenced:
        raise site_files.SiteError("nothing refers to the page files %s" % ", ".join(unreferenced))
    build_id = site.build_id()
    page = put_once(page, PAGE_LIST, PAGE_LIST.replace("{}", script_json(
        {"build": build_id, "engine": engine, "packs": pack_entries})), shell).encode("utf-8")

    # The worker keeps what the page plays with; the icons that only the web app manifest names
    # serve a home screen's installation, which needs the network anyway.
    install_only = site.referred_only_from(".webmanifest")
    kept = [found for found in site.entries if found["url"] not in install_only]
    worker_source = page_path(args.worker)
    worker = put_once(read(worker_source).decode("utf-8"), WORKER_LIST, "const site = %s;" % script_json(
        {"id": build_id, "page": site_files.entry(PAGE, page), "files": kept}), worker_source).encode("utf-8")

    fresh = args.out.rstrip("/") + ".new"
    shutil.rmtree(fresh, ignore_errors=True)
    os.makedirs(fresh)
    site.write(fresh)
    for name, data in ((PAGE, page), (WORKER, worker)):
        with open(os.path.join(fresh, name), "wb") as f:
            f.write(data)
    shutil.rmtree(args.out, ignore_errors=True)
    os.replace(fresh, args.out)
    return build_id, site


def main():
    args = arguments()
    try:
        build_id, site = build(args)
    except (web_assets.AssetError, packs.PackError, site_files.SiteError) as error:
        sys.exit("build_site: %s" % error)
    print("build_site: build %s, %d files in %s" % (build_id, len(site.files) + 2, args.out))


if __name__ == "__main__":
    main()
