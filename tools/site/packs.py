"""The game's files in packs, which the page fetches one after another in the order the player can
reach them: the loading screen's first (the engine starts once that pack is in), then the title
and the hub (with the pictures in the bars beside the game), the music, the three sections, the
rest. A pack holds the files of the headings of
tools/assetgen/names.txt that STAGES gives it; a heading no stage names fails the build.

Only images and sounds may come after the first pack: the engine waits for those while they are
on their way, but reads any other file (a particle definition) whole, at once.

A pack is a little-endian 32-bit length, a JSON header of that many bytes, then the files' bytes
back to back in the header's order: {"files": [[name, size], ...]}. The first pack's header also
lists every file of the later packs, with the number of its pack and, for an image, its
signature and header chunk in base64, from which the engine learns its size before it arrives:
{"later": [[name, pack, head], ...]}."""
import base64
import json
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "assetgen"))
import manifest  # noqa: E402  (tools/assetgen: names.txt expanded)

# (pack, the names.txt headings it holds, by their beginning), in the order they are fetched.
STAGES = (
    ("start", ("Loading screen", "Particle definitions")),
    # With the pictures in the bars beside the game: until they are in, the bars are flat.
    ("title", ("Title screen", "Section chooser", "Buttons shared by the screens", "Exit pop-up",
               "Particle textures", "Sounds", "The runners' own")),
    ("music", ("Music",)),
    ("spa", ("Spa:",)),
    ("makeup", ("Makeup:",)),
    ("dressup", ("Dress-up",)),
    ("rest", ("The desktop runner's own",)),
)
WAITED_FOR = (".png", ".mp3")
# A PNG's signature (8 bytes) and its IHDR chunk (length, type, 13 bytes of data, CRC).
PNG_HEAD_BYTES = 8 + 4 + 4 + 13 + 4


class PackError(Exception):
    pass


def stage_of(heading):
    for number, (_, beginnings) in enumerate(STAGES):
        if any(heading.startswith(b) for b in beginnings):
            return number
    raise PackError("names.txt: the heading %r is in no pack of tools/site/packs.py STAGES" % heading)


def staged_files(names_file):
    """[[file names] for each stage], from names.txt's headings."""
    staged = [[] for _ in STAGES]
    for heading, names in manifest.files_by_heading(names_file):
        if heading is None:
            raise PackError("names.txt: %s come before any heading" % ", ".join(names))
        number = stage_of(heading)
        for name in names:
            if number > 0 and not name.endswith(WAITED_FOR):
                raise PackError("%s: only images and sounds can arrive late; put %r in the first pack"
                                % (name, heading))
            staged[number].append(name)
    return staged


def png_head(data, name):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise PackError("%s: not a PNG with its header first" % name)
    return base64.b64encode(data[:PNG_HEAD_BYTES]).decode("ascii")


def pack(files, later=None):
    """The pack of `files`, [(name, bytes)]; `later`: [(name, pack number, bytes)] of the files still
    to come, for the first pack's list."""
    header = {"files": [[name, len(data)] for name, data in files]}
    if later is not None:
        header["later"] = [[name, number, png_head(data, name) if name.endswith(".png") else ""]
                           for name, number, data in later]
    text = json.dumps(header, separators=(",", ":"), ensure_ascii=False).encode("utf-8")
    return struct.pack("<I", len(text)) + text + b"".join(data for _, data in files)
