#!/bin/sh
# Fails when a source file includes one of the project's headers across the allowed direction
# (docs/architecture.md). Each folder holding C++ sources has a row naming the folders its files
# may include besides their own; "*" allows anything, a name ending in "/**" stands for the folder
# and everything below it. A folder without a row is an error too, so a new folder gets a rule.
# Usage: tools/check_includes.sh [ROOT] (default: this tree).
set -eu
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

layer1="engine/core"
layer2="$layer1 engine/render engine/textures engine/audio"
nodes="$layer2 engine/scene engine/actions engine/scheduler engine/input"
engine="$nodes engine/particles engine/runtime"
rules="
engine/core
engine/render             $layer1
engine/textures           $layer1
engine/audio              $layer1
engine/render/soft        $layer1 engine/render engine/textures
engine/scene              $nodes
engine/actions            $nodes
engine/scheduler          $nodes
engine/input              $nodes
engine/particles          $nodes
engine/runtime            $engine
engine/backends/headless  $engine engine/render/soft
engine/backends/sdl       $engine engine/render/soft
host
game                      $engine host
apps/script               $engine engine/backends/headless engine/backends/sdl game host
apps/player               $engine apps/script
apps/window               $engine engine/render/soft engine/backends/headless engine/backends/sdl game host apps/script apps/player
apps/desktop              $engine game host apps/script apps/player apps/window
apps/web                  $engine engine/backends/sdl game host apps/script apps/player apps/window
soak/**                   *
fuzz/**                   *
bench/**                  *
tests/**                  *
"

# SDL's headers belong to the SDL backend and the window's runners: these folders, and all below
# them, build without SDL (CI builds them so too).
sdl_free="engine/core engine/render engine/textures engine/audio engine/scene engine/actions engine/scheduler
engine/input engine/particles engine/runtime engine/backends/headless host game apps/script apps/player"
sdl_found=$(for dir in $sdl_free; do
    [ -d "$dir" ] && find "$dir" -type f \( -name '*.h' -o -name '*.cpp' \) -print
done | sort | xargs -r grep -l '^[[:space:]]*#[[:space:]]*include[[:space:]]*<SDL' || true)
for file in $sdl_found; do echo "$file: includes an SDL header, but its folder builds without SDL"; done
[ -z "$sdl_found" ]

for top in engine game host apps soak fuzz bench tests; do
    [ -d "$top" ] && find "$top" -name node_modules -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) -print
done | sort | while read -r file; do
    sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file" | sed "s|^|$file |"
done | awk -v rules="$rules" '
    BEGIN {
        n = split(rules, lines, "\n")
        for (i = 1; i <= n; i++) {
            if (split(lines[i], word, " ") == 0) continue
            allowed[word[1]] = " "
            for (j = 2; j in word; j++) allowed[word[1]] = allowed[word[1]] word[j] " "
        }
    }
    function folder(path) { sub("/[^/]*$", "", path); return path }
    # The row for a folder: its own, else the nearest "/**" row above it.
    function row(dir,   up) {
        if (dir in allowed) return dir
        for (up = dir; up != ""; up = (up ~ /\// ? folder(up) : ""))
            if ((up "/**") in allowed) return up "/**"
        return ""
    }
    $2 !~ /^(engine|game|host|apps|soak|fuzz|bench|tests)\// { next }
    {
        from = folder($1); to = folder($2); r = row(from)
        if (r == "") { print $1 ": its folder " from " has no row in tools/check_includes.sh"; bad = 1; next }
        if (to == from || allowed[r] ~ / \* / || index(allowed[r], " " to " ")) next
        print $1 ": includes " $2 ", but " from " may not include " to; bad = 1
    }
    END { exit bad }
'
