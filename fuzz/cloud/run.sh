#!/usr/bin/env bash
# Builds the cloud answer fuzzer with clang and runs it for a bounded time,
# on loopback only (answers may name any next page or address).
#   fuzz/cloud/run.sh [SECONDS] [BUILD_DIR]
# New inputs go to BUILD_DIR/corpus; the seeds in fuzz/cloud/corpus are read only.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
exec bash "$here/../run-loopback-only.sh" cloud_fuzzer 32768 "$here" "${1:-60}" ${2:+"$2"}
