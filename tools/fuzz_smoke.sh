#!/bin/sh
# CI's fuzz smoke: builds the fuzz preset (clang) and runs each libFuzzer harness for
# FUZZ_SECONDS (default 60) from its committed seeds, the four side by side. Where clang++ with
# libFuzzer is not installed (tools/install_deps.sh installs it) the smoke is skipped with status
# 0, except under CI (CI set), where that fails. A harness that finds a fault fails the smoke and
# its input is kept in build/fuzz/findings/ (replay: build/fuzz/fuzz/NAME_fuzzer FILE).
# Longer runs: docs/testing.md.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
seconds=${FUZZ_SECONDS:-60}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# clang with libFuzzer's runtime (Debian: clang and libclang-rt-dev).
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$work/probe.cpp"
if ! clang++ -fsanitize=fuzzer,address,undefined "$work/probe.cpp" -o "$work/probe" >/dev/null 2>&1; then
    if [ -n "${CI:-}" ]; then
        echo "fuzz smoke: no clang++ with libFuzzer, which tools/install_deps.sh installs" >&2
        exit 1
    fi
    echo "fuzz smoke: no clang++ with libFuzzer here; skipped"
    exit 0
fi
cmake --preset fuzz
cmake --build --preset fuzz
findings=build/fuzz/findings
mkdir -p "$findings"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# run NAME [FLAG...]: new inputs go to a scratch corpus, never into the committed seeds. An input
# that takes over 30 s counts as a fault (a hang).
run() {
    name=$1
    shift
    mkdir -p "$work/$name"
    "build/fuzz/fuzz/${name}_fuzzer" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
        -artifact_prefix="$findings/$name-" "$@" "$work/$name" "fuzz/corpus/$name" >"$work/$name.log" 2>&1
}
run particle -dict=fuzz/particle.dict & particle=$!
run script -dict=fuzz/script.dict & script=$!
# No allocation beyond the largest image (12 MiB) and the decoder's own limit (8 MiB) together.
run png -malloc_limit_mb=24 & png=$!
# The game's decisions take two bytes each: 512 bytes are some two hundred inputs to the game.
run game -max_len=512 & game=$!

status=0
for name in particle script game png; do
    eval "pid=\$$name"
    if wait "$pid"; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name.log")
        echo "fuzz smoke: ${name}_fuzzer ran $runs inputs in ${seconds} s, no fault"
    else
        status=1
        echo "fuzz smoke: ${name}_fuzzer found a fault (input in $findings/):"
        grep -v '^tiara: ' "$work/$name.log" | tail -60
    fi
done
exit $status
