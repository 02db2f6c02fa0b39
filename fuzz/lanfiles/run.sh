#!/usr/bin/env bash
# Builds the fuzzer of TetherPeers.txt and the PEM files with clang and runs it for a bounded time.
#   fuzz/lanfiles/run.sh [SECONDS] [BUILD_DIR]
# New inputs go to BUILD_DIR/corpus; the seeds in fuzz/lanfiles/corpus are read only.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
seconds="${1:-60}"
build="${2:-$here/../../build-fuzz-lanfiles}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target lan_files_fuzzer
mkdir -p "$build/corpus"
cd "$build"
# The files are read with a limit of 1 MB (the list) and 64 KB (each PEM
# file); inputs beyond that only repeat what shorter ones test. A small
# quarantine keeps the address sanitizer's own memory down.
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=32}"
exec nice -n 10 ./lan_files_fuzzer -max_total_time="$seconds" -max_len=70000 -rss_limit_mb=512 -print_final_stats=1 \
  -artifact_prefix="$build/" "$build/corpus" "$here/corpus"
