"""Naming and linking the site's files. Every file but the page itself (tiara.html) and its
service worker is named after its content ("player_bar.3f2a9c1b0d.js"): a browser's cache or a
service worker's copy can never stand for a different file under a current name, whatever the
server says about caching, and a new build replaces exactly the files that changed.

The page's own files refer to each other by their source names (the page to its scripts, style
and icons, the style to its icons, the web app manifest to its icons); those references are
rewritten to the content names. A reference to a file that is not one of the page's, or a page
file nothing refers to, fails the build.

Files the page fetches itself (the engine and the packs) also get a gzip copy where that saves
at least a twentieth: the page inflates it where the server does not compress. The page's scripts
and styles are minified (esbuild), and those that stand together in the page go as one file."""
import gzip
import hashlib
import json
import os
import re
import subprocess

HASH_CHARS = 10
GZIP_WORTH = 0.95

HTML_REFERENCE = re.compile(r'\b(?:src|href)="([^"]*)"')
CSS_REFERENCE = re.compile(r'url\(\s*[\'"]?([^\'")]+?)[\'"]?\s*\)')
# Runs of two or more scripts or style sheets one after the other in the page: each run becomes
# one file (fewer requests, each of which costs a round trip on a phone's network), in the order
# they stood, as the browser would have run them.
SCRIPT_RUN = re.compile(r'<script src="([^"]+)"></script>(?:\s*<script src="[^"]+"></script>)+')
STYLE_RUN = re.compile(r'<link rel="stylesheet" href="([^"]+)">(?:\s*<link rel="stylesheet" href="[^"]+">)+')


class SiteError(Exception):
    pass


def sha256(data):
    return hashlib.sha256(data).hexdigest()


def content_name(name, data):
    stem, extension = os.path.splitext(name)
    return "%s.%s%s" % (stem, sha256(data)[:HASH_CHARS], extension)


def entry(url, data):
    """What a fetcher checks a file against."""
    return {"url": url, "size": len(data), "sha256": sha256(data)}


def minified(text, loader, where):
    """The page's script or style as esbuild minifies it ("js" or "css"): the page comes first on
    a slow network, and its sources keep their comments."""
    run = subprocess.run(["esbuild", "--minify", "--log-level=warning", "--loader=" + loader], input=text,
                         capture_output=True, text=True)
    if run.returncode != 0:
        raise SiteError("%s: esbuild failed: %s" % (where, run.stderr.strip()))
    return run.stdout


def external(reference):
    return reference.startswith(("#", "data:", "http:", "https:", "//", "/")) or reference in ("", "tiara.html")


class Site:
    def __init__(self):
        self.files = {}  # url -> bytes
        self.entries = []  # of each file added, with its gzip copy's
        self.urls = {}  # a page file's source name -> its content name
        self.referrers = {}  # a page file's source name -> the files that refer to it

    def add(self, name, data, compress=False):
        """Adds `data` under its content name; returns its entry (with "gz" where compressed)."""
        url = content_name(name, data)
        self.files[url] = data
        found = entry(url, data)
        if compress:
            packed = gzip.compress(data, 9, mtime=0)
            if len(packed) <= GZIP_WORTH * len(data):
                self.files[url + ".gz"] = packed
                found["gz"] = entry(url + ".gz", packed)
        self.entries.append(found)
        return found

    def add_page_file(self, name, data):
        self.urls[name] = content_name(name, data)
        self.add(name, data)

    def resolve(self, reference, where):
        """The content name a page file's reference stands for (external ones stay)."""
        if external(reference):
            return reference
        if reference not in self.urls:
            raise SiteError("%s refers to %s, which is not one of the page's files" % (where, reference))
        self.refer(reference, where)
        return self.urls[reference]

    def refer(self, name, where):
        self.referrers.setdefault(name, set()).add(where)

    def link(self, text, pattern, where):
        """`text` with each reference `pattern` finds (its group 1) rewritten."""
        def replace(match):
            start, end = match.span(1)
            whole = match.group(0)
            return whole[:start - match.start()] + self.resolve(match.group(1), where) + whole[end - match.start():]
        return pattern.sub(replace, text)

    def link_manifest(self, text, where):
        """A web app manifest with every "src" rewritten."""
        def walk(value):
            if isinstance(value, dict):
                return {k: self.resolve(v, where) if k == "src" else walk(v) for k, v in value.items()}
            if isinstance(value, list):
                return [walk(v) for v in value]
            return value
        return json.dumps(walk(json.loads(text)), indent=2, ensure_ascii=False) + "\n"

    def unreferenced(self):
        return sorted(set(self.urls) - set(self.referrers))

    def referred_only_from(self, extension):
        """The content names of the page files that only files ending in `extension` refer to."""
        return {self.urls[name] for name, by in self.referrers.items() if all(w.endswith(extension) for w in by)}

    def write(self, folder):
        for url, data in self.files.items():
            path = os.path.join(folder, url)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)

    def build_id(self):
        return sha256("\n".join(sorted(self.files)).encode("utf-8"))[:12]
