#!/usr/bin/env bash
# Builds the settings and style file fuzzer with clang and runs it for a
# bounded time; the seeds are the shipped style sheets and settings files
# written by the program.
#   fuzz/ini/run.sh [SECONDS] [BUILD_DIR]
# A crash leaves crash-* files in BUILD_DIR and a non-zero exit status.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
seconds="${1:-60}"
build="${2:-$here/../../build-fuzz-ini}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target ini_fuzzer
seeds="$build/seeds"
mkdir -p "$seeds" "$build/corpus"
if [ ! -e "$seeds/.made" ]; then
  for f in "$here"/corpus/*; do
    { printf '\000'; cat "$f"; } > "$seeds/ini-$(basename "$f")"
    { printf '\002'; cat "$f"; } > "$seeds/file-$(basename "$f")"
  done
  for f in "$here"/../../resources/styles/Air.Style "$here"/../../resources/styles/Dark.Style \
           "$here"/../../resources/styles/BlueLarge.Style; do
    { printf '\001'; cat "$f"; } > "$seeds/style-$(basename "$f")"
  done
  touch "$seeds/.made"
fi
cd "$build"
exec ./ini_fuzzer -max_total_time="$seconds" -max_len=8192 -rss_limit_mb=1024 -malloc_limit_mb=256 -timeout=10 \
  -print_final_stats=1 -artifact_prefix="$build/" "$build/corpus" "$seeds"
