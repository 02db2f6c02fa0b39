#!/usr/bin/env bash
# Builds the shape path fuzzer with clang and runs it for a bounded time.
#   fuzz/svg/run.sh [SECONDS] [BUILD_DIR]
# New inputs go to BUILD_DIR/corpus; the seeds in fuzz/svg/corpus are read only.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
seconds="${1:-60}"
build="${2:-$here/../../build-fuzz-svg}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target svg_fuzzer
mkdir -p "$build/corpus"
cd "$build"
exec ./svg_fuzzer -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=1024 -malloc_limit_mb=256 -timeout=10 \
  -print_final_stats=1 -artifact_prefix="$build/" "$build/corpus" "$here/corpus"
