#!/usr/bin/env bash
# Builds the media input fuzzer with clang and runs it for a bounded time in
# a network namespace with loopback only (a playlist may name any address).
#   fuzz/media/run.sh [SECONDS] [BUILD_DIR]
# The seeds in fuzz/media/corpus (tenths of a second of a tone and of a test
# picture in common containers, a playlist) are read only.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
exec bash "$here/../run-loopback-only.sh" media_fuzzer 65536 "$here" "${1:-60}" "${2:-$here/../../build-fuzz-media}"
