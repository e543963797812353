#!/bin/sh
# tools/check_includes.sh fails on a small tree with one upward include and one folder without a
# row, names exactly those two, and passes on the real tree.
set -u
here=$(cd "$(dirname "$0")" && pwd)
check=$here/../../tools/check_includes.sh
out=$(sh "$check" "$here/include_fixture")
status=$?
expected="engine/core/upward.h: includes engine/runtime/director.h, but engine/core may not include engine/runtime
engine/unlisted/orphan.h: its folder engine/unlisted has no row in tools/check_includes.sh"
[ "$status" -eq 1 ] || { echo "expected status 1 on the fixture, got $status"; exit 1; }
[ "$out" = "$expected" ] || { printf 'expected:\n%s\ngot:\n%s\n' "$expected" "$out"; exit 1; }
sh "$check" || { echo "the tree breaks its include rules"; exit 1; }
