#!/usr/bin/env bash
# Builds the thumbnail cache entry fuzzer with clang, makes seed entries with
# the program's own cache writer and runs it for a bounded time. fuzz/thumbcache/corpus
# holds the inputs of past findings (read only).
#   fuzz/thumbcache/run.sh [SECONDS] [BUILD_DIR]
# A crash leaves crash-* files in BUILD_DIR and a non-zero exit status.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
seconds="${1:-60}"
build="${2:-$here/../../build-fuzz-thumbcache}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target thumbcache_fuzzer
mkdir -p "$build/corpus"
cd "$build"
[ -e seeds/seed0 ] || ORVANE_FUZZ_MAKE_SEEDS="$build/seeds" ./thumbcache_fuzzer
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=16:malloc_context_size=2:max_malloc_fill_size=0}"
exec ./thumbcache_fuzzer -max_total_time="$seconds" -max_len=200000 -rss_limit_mb=1024 -malloc_limit_mb=256 \
  -timeout=30 -detect_leaks=0 -print_final_stats=1 -artifact_prefix="$build/" "$build/corpus" "$build/seeds" "$here/corpus"
