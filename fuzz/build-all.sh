#!/usr/bin/env bash
# Builds every fuzzer (each fuzz/*/CMakeLists.txt, all its targets) with
# clang, without running any: a fuzzer that no longer compiles or links is
# found at once instead of at the next `make fuzz`.
#   fuzz/build-all.sh [BUILD_ROOT]     (default: build-fuzz beside fuzz/)
# Exit status 0 when every one was built; the failures are named otherwise.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="${1:-$here/../build-fuzz}"
jobs="${ORVANE_FUZZ_BUILD_JOBS:-2}"
failed=()
mkdir -p "$root"
for list in "$here"/*/CMakeLists.txt; do
  dir="$(dirname "$list")"
  name="$(basename "$dir")"
  build="$root/$name"
  log="$root/$name.log"
  echo "== $name"
  if ! cmake -S "$dir" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
       >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    failed+=("$name (configure)")
    continue
  fi
  if ! cmake --build "$build" -j "$jobs" >>"$log" 2>&1; then
    grep -E "error|undefined reference" "$log" | head -n 20 >&2
    failed+=("$name")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzers not built: ${failed[*]}" >&2
  exit 1
fi
echo "every fuzzer was built"
