#!/usr/bin/env bash
# Builds the HTTP answer fuzzer with clang and runs it for a bounded time.
#   fuzz/net/run.sh [SECONDS] [BUILD_DIR]
# New inputs go to BUILD_DIR/corpus; the seeds in fuzz/net/corpus are read only.
# Answers may name any address (redirects): the fuzzer runs in a network
# namespace of its own with loopback only, so nothing ever leaves the machine.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
seconds="${1:-60}"
build="${2:-$here/../../build-fuzz-net}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target net_fuzzer
mkdir -p "$build/corpus"
cd "$build"
if ! unshare -n true 2>/dev/null; then
  echo "net_fuzzer: a network namespace (unshare -n) is needed, so that no answer leads off loopback" >&2
  exit 1
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=32}"
export QT_QPA_PLATFORM=offscreen no_proxy='*' NO_PROXY='*' http_proxy= https_proxy=
# Loopback starts down in a new namespace: up it comes (ip, else a socket ioctl).
lo_up='import fcntl, socket, struct
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
flags = struct.unpack("16sH14s", fcntl.ioctl(s, 0x8913, struct.pack("16sH14s", b"lo", 0, b"")))[1]
fcntl.ioctl(s, 0x8914, struct.pack("16sH14s", b"lo", flags | 1, b""))'
export lo_up
exec unshare -n sh -c '{ ip link set lo up 2>/dev/null || /usr/bin/python3 -c "$lo_up"; } && exec nice -n 10 ./net_fuzzer -max_total_time="$0" -max_len=65536 \
  -rss_limit_mb=1024 -print_final_stats=1 -artifact_prefix="$1/" "$1/corpus" "$2/corpus"' "$seconds" "$build" "$here"
