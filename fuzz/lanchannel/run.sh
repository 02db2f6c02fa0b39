#!/usr/bin/env bash
# Builds the data connection fuzzer with clang and runs it for a bounded time
# in a network namespace with loopback only.
#   fuzz/lanchannel/run.sh [SECONDS] [BUILD_DIR]
# The seeds in fuzz/lanchannel/corpus are read only.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
exec bash "$here/../run-loopback-only.sh" lan_channel_fuzzer 70000 "$here" "${1:-60}" \
  "${2:-$here/../../build-fuzz-lanchannel}"
