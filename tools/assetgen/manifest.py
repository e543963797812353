"""The list of assets the game loads (names.txt), expanded to file names."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
NAMES_FILE = os.path.join(HERE, "names.txt")


def parse_numbers(spec):
    """'1-10' -> [1..10]; '1,3-5' -> [1, 3, 4, 5]."""
    out = []
    for part in spec.split(","):
        if "-" in part:
            a, b = part.split("-")
            out.extend(range(int(a), int(b) + 1))
        else:
            out.append(int(part))
    return out


def entries(path=NAMES_FILE):
    """[(pattern, [numbers] or None)] in file order."""
    result = []
    with open(path, encoding="utf-8") as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            if "%d" in line:
                ext_end = max(line.rfind(".png"), line.rfind(".plist"), line.rfind(".mp3"))
                if ext_end < 0:
                    raise ValueError("%s:%d: no extension in %r" % (path, lineno, line))
                ext_end = line.index(" ", ext_end) if " " in line[ext_end:] else len(line)
                pattern, numbers = line[:ext_end], line[ext_end:].strip()
                if not numbers:
                    raise ValueError("%s:%d: %%d name without numbers" % (path, lineno))
                result.append((pattern, parse_numbers(numbers)))
            else:
                result.append((line, None))
    return result


def files(path=NAMES_FILE):
    """Every concrete file name, in manifest order."""
    out = []
    for pattern, numbers in entries(path):
        if numbers is None:
            out.append(pattern)
        else:
            out.extend(pattern.replace("%d", str(n)) for n in numbers)
    return out
