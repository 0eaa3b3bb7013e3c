#!/usr/bin/env bash
# Fuzzes opening a scenario (the file reader, and the document loading and calculating it) for
# SECONDS seconds (default 60) with clang's libFuzzer.
#   scripts/fuzz.sh SECONDS [extra libFuzzer options]
# Builds build-fuzz, runs on a fresh copy of fuzz/corpus/scenario and leaves any crash, leak or
# timeout input in fuzz-findings/scenario/. Exits non-zero when the fuzzer found something.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
case "$seconds" in
'' | *[!0-9]*)
    echo "usage: $0 SECONDS [libFuzzer options]" >&2
    exit 2
    ;;
esac

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build-fuzz -DMORVANE_GUI=OFF -DMORVANE_BENCH=OFF -DMORVANE_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j"$jobs" --target scenario_reader_fuzz

corpus=build-fuzz/corpus-scenario
rm -rf "$corpus"
mkdir -p "$corpus" fuzz-findings/scenario
cp fuzz/corpus/scenario/* "$corpus"/

# Inputs are a few kilobytes; nothing legitimate needs seconds or much memory.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    build-fuzz/fuzz/scenario_reader_fuzz \
    -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -malloc_limit_mb=64 -max_len=16384 \
    -print_final_stats=1 -artifact_prefix=fuzz-findings/scenario/ "$@" "$corpus"
