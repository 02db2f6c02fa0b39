#!/usr/bin/env bash
# Builds the HTTP answer fuzzer with clang and runs it for a bounded time,
# on loopback only (answers may redirect anywhere).
#   fuzz/net/run.sh [SECONDS] [BUILD_DIR]
# New inputs go to BUILD_DIR/corpus; the seeds in fuzz/net/corpus are read only.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
exec bash "$here/../run-loopback-only.sh" net_fuzzer 65536 "$here" "${1:-60}" ${2:+"$2"}
