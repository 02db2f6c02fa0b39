#!/usr/bin/env bash
# Builds the transfer protocol fuzzer with clang and runs it for a bounded time.
#   fuzz/lan/run.sh [SECONDS] [BUILD_DIR]
# New inputs go to BUILD_DIR/corpus; the seeds in fuzz/lan/corpus are read only.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
seconds="${1:-60}"
build="${2:-$here/../../build-fuzz-lan}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target lan_fuzzer
mkdir -p "$build/corpus"
cd "$build"
# Two largest frames at most: longer inputs only repeat what they test. The
# address sanitizer's quarantine of freed blocks (256 MB by default) is what
# made the process grow to near 1 GB; the parser itself keeps at most one
# frame (64 KiB) and what is fed at once.
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=32}"
exec nice -n 10 ./lan_fuzzer -max_total_time="$seconds" -max_len=140000 -rss_limit_mb=512 -print_final_stats=1 \
  -artifact_prefix="$build/" "$build/corpus" "$here/corpus"
