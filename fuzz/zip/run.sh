#!/usr/bin/env bash
# Builds the package extraction fuzzer with clang and runs it for a bounded time.
#   fuzz/zip/run.sh [SECONDS] [BUILD_DIR]
# New inputs go to BUILD_DIR/corpus; the seeds in fuzz/zip/corpus are read only.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
seconds="${1:-60}"
build="${2:-$here/../../build-fuzz-zip}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target zip_fuzzer
mkdir -p "$build/corpus"
cd "$build"
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=32}"
exec nice -n 10 ./zip_fuzzer -max_total_time="$seconds" -max_len=200000 -rss_limit_mb=1024 -print_final_stats=1 \
  -artifact_prefix="$build/" "$build/corpus" "$here/corpus"
