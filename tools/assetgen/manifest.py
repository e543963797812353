"""The list of assets the game loads (names.txt), expanded to file names."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
NAMES_FILE = os.path.join(HERE, "names.txt")


def parse_numbers(ranges):
    """'1-10' -> [1..10]; '1,3-5' -> [1, 3, 4, 5]."""
    out = []
    for part in ranges.split(","):
        if "-" in part:
            a, b = part.split("-")
            out.extend(range(int(a), int(b) + 1))
        else:
            out.append(int(part))
    return out


def _lines(path):
    """(heading, pattern, [numbers] or None) for each name line, in file order. The comments
    before the first blank line describe the file; each later comment line heads the names
    below it."""
    heading = None
    described = False
    with open(path, encoding="utf-8") as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if not line.strip():
                described = True
                continue
            if line.lstrip().startswith("#"):
                if described:
                    heading = line.lstrip("# ").strip()
                continue
            if "%d" in line:
                ext_end = max(line.rfind(".png"), line.rfind(".plist"), line.rfind(".mp3"))
                if ext_end < 0:
                    raise ValueError("%s:%d: no extension in %r" % (path, lineno, line))
                ext_end = line.index(" ", ext_end) if " " in line[ext_end:] else len(line)
                pattern, numbers = line[:ext_end], line[ext_end:].strip()
                if not numbers:
                    raise ValueError("%s:%d: %%d name without numbers" % (path, lineno))
                yield heading, pattern, parse_numbers(numbers)
            else:
                yield heading, line, None


def entries(path=NAMES_FILE):
    """[(pattern, [numbers] or None)] in file order."""
    return [(pattern, numbers) for _, pattern, numbers in _lines(path)]


def _expand(pattern, numbers):
    return [pattern] if numbers is None else [pattern.replace("%d", str(n)) for n in numbers]


def files_by_heading(path=NAMES_FILE):
    """[(heading, [file names])] in file order; names before any heading come under None."""
    groups = []
    for heading, pattern, numbers in _lines(path):
        if not groups or groups[-1][0] != heading:
            groups.append((heading, []))
        groups[-1][1].extend(_expand(pattern, numbers))
    return groups


def files(path=NAMES_FILE):
    """Every concrete file name, in manifest order."""
    return [name for pattern, numbers in entries(path) for name in _expand(pattern, numbers)]
