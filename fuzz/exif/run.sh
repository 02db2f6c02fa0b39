#!/usr/bin/env bash
# Builds the EXIF thumbnail fuzzer with clang, makes seed JPEG files with
# embedded thumbnails and orientations, and runs it for a bounded time.
#   fuzz/exif/run.sh [SECONDS] [BUILD_DIR]
# A crash leaves crash-* files in BUILD_DIR and a non-zero exit status.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
seconds="${1:-60}"
build="${2:-$here/../../build-fuzz-exif}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target exif_fuzzer
seeds="$build/seeds"
mkdir -p "$seeds" "$build/corpus"
if [ ! -e "$seeds/.made" ]; then
  # Pictures of 3:2 and 4:3 with a thumbnail in IFD1 (PIL writes one from
  # the exif bytes it is given), in both byte orders and every orientation.
  /usr/bin/python3 - "$seeds" <<'PY'
import io, struct, sys
from PIL import Image
out = sys.argv[1]
def tiff(order, orientation, thumb):
    e = '<' if order == b'II' else '>'
    head = order + struct.pack(e + 'HI', 42, 8)
    ifd0 = struct.pack(e + 'H', 1) + struct.pack(e + 'HHII', 0x0112, 3, 1, orientation << (16 if e == '>' else 0)) 
    ifd1_at = 8 + len(ifd0) + 4
    ifd0 += struct.pack(e + 'I', ifd1_at)
    data_at = ifd1_at + 2 + 2 * 12 + 4
    ifd1 = struct.pack(e + 'H', 2) + struct.pack(e + 'HHII', 0x0201, 4, 1, data_at) \
         + struct.pack(e + 'HHII', 0x0202, 4, 1, len(thumb)) + struct.pack(e + 'I', 0)
    return head + ifd0 + ifd1 + thumb
n = 0
for (w, h) in ((480, 320), (400, 300)):
    big = Image.linear_gradient('L').resize((w, h)).convert('RGB')
    small = io.BytesIO(); big.resize((w // 2, h // 2)).save(small, 'JPEG', quality=60)
    for order in (b'II', b'MM'):
        for orientation in (1, 3, 6, 8):
            exif = b'Exif\0\0' + tiff(order, orientation, small.getvalue())
            f = io.BytesIO(); big.save(f, 'JPEG', quality=40, exif=exif)
            open(f'{out}/seed{n:02d}.jpg', 'wb').write(f.getvalue()); n += 1
PY
  touch "$seeds/.made"
fi
cd "$build"
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=16:malloc_context_size=2:max_malloc_fill_size=0}"
exec ./exif_fuzzer -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=1024 -malloc_limit_mb=256 -timeout=30 \
  -detect_leaks=0 -print_final_stats=1 -artifact_prefix="$build/" "$build/corpus" "$seeds"
