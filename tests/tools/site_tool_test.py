"""The site's build (tools/site) refuses what would break the page: an image below the error
bound, a names.txt heading no pack takes, a file that cannot arrive late after the first pack, a
page reference to a file that is not the page's, a page file nothing refers to."""
import os
import struct
import sys
import tempfile
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "site"))
import packs  # noqa: E402
import site_files  # noqa: E402
import web_assets  # noqa: E402


def write_png(path, width, height, pixel):
    """An RGBA PNG whose pixel (x, y) is pixel(x, y) -> (r, g, b, a)."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = b"".join(b"\0" + bytes(c for x in range(width) for c in pixel(x, y)) for y in range(height))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


class ErrorBound(unittest.TestCase):
    def test_an_image_is_kept_within_the_bound_and_refused_below_it(self):
        with tempfile.TemporaryDirectory() as folder:
            original, near, far, hidden = (os.path.join(folder, n + ".png") for n in ("original", "near", "far", "hidden"))
            write_png(original, 64, 64, lambda x, y: (4 * x, 4 * y, 128, 255 if x < 48 else 0))
            # One step off in one channel: far above the bound.
            write_png(near, 64, 64, lambda x, y: (4 * x + (x == y), 4 * y, 128, 255 if x < 48 else 0))
            # Two tones where there was a gradient.
            write_png(far, 64, 64, lambda x, y: (0 if x < 32 else 255, 4 * y, 128, 255 if x < 48 else 0))
            # Colour changed only where nothing shows.
            write_png(hidden, 64, 64, lambda x, y: (4 * x if x < 48 else 7, 4 * y, 128, 255 if x < 48 else 0))
            self.assertGreater(web_assets.check_image(original, near, "near.png"), web_assets.MIN_PSNR)
            self.assertEqual(web_assets.check_image(original, hidden, "hidden.png"), float("inf"))
            with self.assertRaisesRegex(web_assets.AssetError, r"^far\.png: \d+\.\d\d dB PSNR .* below the 40 dB bound"):
                web_assets.check_image(original, far, "far.png")


class Stages(unittest.TestCase):
    def staged(self, text):
        with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
            f.write("# A list for the test.\n\n" + text)
        try:
            return packs.staged_files(f.name)
        finally:
            os.remove(f.name)

    def test_files_go_to_their_headings_packs_and_only_images_and_sounds_come_late(self):
        staged = self.staged("# Loading screen\na.png\nb.plist\n\n# Spa: tools\nc.png\n\n# Music\nd.mp3\n")
        names = dict(zip((name for name, _ in packs.STAGES), staged))
        self.assertEqual((names["start"], names["spa"], names["music"]), (["a.png", "b.plist"], ["c.png"], ["d.mp3"]))
        with self.assertRaisesRegex(packs.PackError, r"'Credits' is in no pack"):
            self.staged("# Loading screen\na.png\n\n# Credits\ne.png\n")
        with self.assertRaisesRegex(packs.PackError, r"^f\.plist: only images and sounds can arrive late"):
            self.staged("# Dress-up\nf.plist\n")


class PageLinks(unittest.TestCase):
    def test_references_are_rewritten_and_must_be_the_pages_own_both_ways(self):
        site = site_files.Site()
        site.add_page_file("icons/a.png", b"picture")
        site.add_page_file("unused.js", b"code")
        css = site.link("#x { background: url(icons/a.png) } #y { background: url('data:,') }",
                        site_files.CSS_REFERENCE, "page.css")
        self.assertEqual(css, "#x { background: url(%s) } #y { background: url('data:,') }" %
                         site_files.content_name("icons/a.png", b"picture"))
        self.assertEqual(site.unreferenced(), ["unused.js"])
        with self.assertRaisesRegex(site_files.SiteError, r"page\.html refers to missing\.js, which is not one of"):
            site.link('<script src="missing.js"></script>', site_files.HTML_REFERENCE, "page.html")


if __name__ == "__main__":
    unittest.main()
