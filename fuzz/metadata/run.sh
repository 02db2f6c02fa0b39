#!/usr/bin/env bash
# Builds the metadata fuzzer with clang, makes seed pictures with EXIF, IPTC,
# XMP and colour profiles in the formats exiv2 reads, and runs it for a
# bounded time.
#   fuzz/metadata/run.sh [SECONDS] [BUILD_DIR]
# A crash leaves crash-* files in BUILD_DIR and a non-zero exit status.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
seconds="${1:-60}"
build="${2:-$here/../../build-fuzz-metadata}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target metadata_fuzzer
seeds="$build/seeds"
mkdir -p "$seeds" "$build/corpus"
if [ ! -e "$seeds/.made" ]; then
  /usr/bin/python3 "$here/make-seeds.py" "$seeds"
  # The pictures with an orientation that only outside tools write.
  cp "$here/../../tests/engines/batch/data/"o6.* "$seeds/"
  touch "$seeds/.made"
fi
cd "$build"
# The engine writes its files safely (synced to the disk): in memory, that
# costs nothing and the fuzzer runs ten times as many inputs.
if [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=16:malloc_context_size=8}"
exec nice -n 10 ./metadata_fuzzer -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=1024 -malloc_limit_mb=256 \
  -timeout=30 -print_final_stats=1 -artifact_prefix="$build/" "$build/corpus" "$seeds"
