#!/usr/bin/env bash
# Builds one fuzzer with clang and runs it for a bounded time in a network
# namespace of its own with loopback only: its inputs may name any address
# (redirects, next pages), and nothing may ever leave the machine.
#   fuzz/run-loopback-only.sh FUZZER MAX_LEN FOLDER SECONDS [BUILD_DIR]
# FOLDER holds the fuzzer's CMakeLists.txt and its read-only seeds (corpus);
# new inputs go to BUILD_DIR/corpus (default build-fuzz-NAME beside fuzz/).
set -euo pipefail
fuzzer="$1" max_len="$2" here="$3" seconds="$4"
build="${5:-$here/../../build-fuzz-$(basename "$here")}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target "$fuzzer"
mkdir -p "$build/corpus"
cd "$build"
if ! unshare -n true 2>/dev/null; then
  echo "$fuzzer: a network namespace (unshare -n) is needed, so that no input leads off loopback" >&2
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
exec unshare -n sh -c '{ ip link set lo up 2>/dev/null || /usr/bin/python3 -c "$lo_up"; } && exec nice -n 10 "./$0" -max_total_time="$1" -max_len="$2" \
  -rss_limit_mb=1024 -print_final_stats=1 -artifact_prefix="$3/" "$3/corpus" "$4/corpus"' "$fuzzer" "$seconds" "$max_len" "$build" "$here"
