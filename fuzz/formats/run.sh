#!/usr/bin/env bash
# Builds the format fuzzers with clang, makes small seed files with each
# format's reference tool (cwebp, img2webp, avifenc, heif-enc, cjxl) and a
# DNG writer of our own, and runs each target in turn for a bounded time.
#   fuzz/formats/run.sh [SECONDS_EACH] [BUILD_DIR] [TARGET...]
# TARGET: webp avif heif jxl raw (default: all). A crash leaves crash-* files
# in BUILD_DIR and a non-zero exit status.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
seconds="${1:-60}"
build="${2:-$here/../../build-fuzz-formats}"
shift $(( $# > 2 ? 2 : $# ))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(webp avif heif jxl raw)
# ORVANE_FUZZ_SKIP_BUILD=1: the targets were built already (for example
# under a shared build lock) and only run here.
if [ "${ORVANE_FUZZ_SKIP_BUILD:-0}" != 1 ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" --target "${targets[@]/%/_fuzzer}"
fi
seeds="$build/seeds"
if [ ! -e "$seeds/.made" ]; then
  mkdir -p "$seeds"/{webp,avif,heif,jxl,raw}
  tmp="$(mktemp -d)"
  convert-im6.q16 -size 24x16 gradient:red-blue "$tmp/a.png"
  convert-im6.q16 -size 24x16 gradient:green-yellow -alpha set -channel A -evaluate set 50% "$tmp/b.png"
  convert-im6.q16 -size 9x7 xc:gray50 -colorspace Gray "$tmp/grey.png"
  cwebp -quiet -q 50 "$tmp/a.png" -o "$seeds/webp/lossy.webp"
  cwebp -quiet -lossless "$tmp/b.png" -o "$seeds/webp/lossless-alpha.webp"
  img2webp -lossy "$tmp/a.png" "$tmp/b.png" -o "$seeds/webp/animated.webp" >/dev/null
  avifenc -s 10 "$tmp/a.png" "$seeds/avif/plain.avif" >/dev/null
  avifenc -s 10 --irot 1 --imir 1 "$tmp/b.png" "$seeds/avif/turned-alpha.avif" >/dev/null
  avifenc -s 10 -y 400 "$tmp/grey.png" "$seeds/avif/grey.avif" >/dev/null
  heif-enc -q 30 "$tmp/a.png" -o "$seeds/heif/plain.heic" >/dev/null
  heif-enc -q 30 -t 8 "$tmp/b.png" -o "$seeds/heif/thumb-alpha.heic" >/dev/null
  cjxl --quiet -d 2 "$tmp/a.png" "$seeds/jxl/lossy.jxl"
  cjxl --quiet -d 0 "$tmp/b.png" "$seeds/jxl/lossless-alpha.jxl"
  cjxl --quiet -d 0 "$tmp/grey.png" "$seeds/jxl/grey.jxl"
  convert-im6.q16 "$tmp/a.png" "$tmp/a.jpg" && cjxl --quiet "$tmp/a.jpg" "$seeds/jxl/from-jpeg.jxl"
  /usr/bin/python3 "$here/make-dng.py" "$seeds/raw/plain.dng"
  /usr/bin/python3 "$here/make-dng.py" "$seeds/raw/preview.dng" --preview --orientation 6
  rm -rf "$tmp"
  touch "$seeds/.made"
fi
cd "$build"
# Bounded memory: the harness decodes under limits of 1024 a side and one
# megapixel, so no single allocation may exceed 256 MB and the process 1 GB.
# Leak detection is off: dav1d (behind libavif) leaks a few dozen bytes on
# some damaged AV1 streams (about 40 bytes per 4000 inputs), outside our code.
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=16:malloc_context_size=2:max_malloc_fill_size=0:detect_leaks=0}"
if [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
status=0
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus-$t"
  echo "== ${t}_fuzzer"
  ./"${t}_fuzzer" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=1024 -malloc_limit_mb=256 -timeout=30 \
    -detect_leaks=0 -print_final_stats=1 -artifact_prefix="$build/$t-" "$build/corpus-$t" "$seeds/$t" || status=$?
done
exit $status
