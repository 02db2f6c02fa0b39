#!/usr/bin/env bash
# Builds the package fuzzer with clang and runs it for a bounded time.
#   fuzz/packages/run.sh [SECONDS] [BUILD_DIR]
# New inputs go to BUILD_DIR/corpus; the seeds in fuzz/packages/corpus are read only.
# A crash leaves crash-* files in BUILD_DIR and a non-zero exit status.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
seconds="${1:-60}"
build="$(realpath -m "${2:-$here/../../build-fuzz-packages}")"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target packages_fuzzer
mkdir -p "$build/corpus"
cd "$build"
cat "$here/../table/cds.dict" "$here/packages.dict" >"$build/packages.dict"
# The engine writes its files safely (synced to the disk): in memory, that
# costs nothing and the fuzzer runs ten times as many inputs.
if [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=32}"
exec nice -n 10 ./packages_fuzzer -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=1024 -timeout=20 \
  -dict="$build/packages.dict" -print_final_stats=1 -artifact_prefix="$build/" "$build/corpus" "$here/corpus"
