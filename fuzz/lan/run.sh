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
exec ./lan_fuzzer -max_total_time="$seconds" -max_len=300000 -rss_limit_mb=2048 \
  -artifact_prefix="$build/" "$build/corpus" "$here/corpus"
