#!/usr/bin/env bash
# Sanitizer runs of the test suite, each in its own build folder:
#   address  AddressSanitizer + UndefinedBehaviorSanitizer over every test
#            (build-asan); any report fails the test that caused it.
#   thread   ThreadSanitizer over the tests of the code that hands work
#            between threads: the thumbnail loader, the picture jobs, the
#            undo snapshot writer and the media player (build-tsan).
#
#   scripts/sanitize.sh [address|thread|all] [CTEST_REGEX]
#
# CTEST_REGEX narrows the tests run (ctest -R), for example "media|engine";
# without it, `address` runs every test and `thread` the list above.
# SANITIZE_JOBS sets build and test parallelism (default: the number of cores).
set -euo pipefail

cd "$(dirname "$0")/.."
REPO="$(pwd -P)"
MODE="${1:-all}"
FILTER="${2:-}"
JOBS="${SANITIZE_JOBS:-$(nproc)}"

# Tests of the threaded parts, for the thread sanitizer: the thumbnail
# loader (engine and view), the catalogue (its index workers and model lanes),
# the filter engine's worker pool, the picture jobs
# (filter panel, quick adjustments), the undo snapshot writer, the batch runs,
# the media player (all its shards).
TSAN_TESTS='^(catalog_tests|models_tests|thumbs_tests|filters_tests|browse_window_tests|edit_filter_window_tests|undo_tests|share_batch_tests|media_player_tests(_[0-9]+)?)$'

# GCC 12's -fsanitize=vptr (part of "undefined") miscompiles a call through a
# pointer to member function of a class with two bases: the call reaches the
# wrong object or crashes. The drawing-tools test makes such calls, so that one
# file is built without the vptr check; every other file keeps it. Set
# SANITIZE_VPTR_EXEMPT="" once no such call is left.
VPTR_EXEMPT="${SANITIZE_VPTR_EXEMPT-tests/edit/windows/DrawingToolsTest.cpp}"

# Written into the build folder and read by CMake after project(): exempts the
# files above from the vptr check once every folder is known.
write_vptr_hook() {
  local hook="$1/sanitize-hook.cmake"
  {
    echo "include_guard(GLOBAL)"
    echo "function(orvane_sanitize_exempt_vptr)"
    for f in $VPTR_EXEMPT; do
      echo "  set_source_files_properties(\"$REPO/$f\" DIRECTORY \"$REPO/$(dirname "$f")\""
      echo "    PROPERTIES COMPILE_OPTIONS -fno-sanitize=vptr)"
    done
    echo "endfunction()"
    echo "cmake_language(DEFER DIRECTORY \"$REPO\" CALL orvane_sanitize_exempt_vptr)"
  } > "$hook"
  echo "$hook"
}

# Reports from libraries we do not build (and cannot fix) are left out;
# our own code is never suppressed.
write_suppressions() {
  local dir="$1"
  cat > "$dir/lsan.supp" <<'EOF'
# One-time allocations of system libraries that live until the process ends.
leak:libfontconfig.so
leak:libdbus-1.so
leak:libSDL2-2.0.so
leak:libasound.so
leak:libpulse
leak:libX11.so
leak:libxcb
leak:libGLX
leak:libEGL
leak:libgallium
leak:swrast_dri.so
leak:libLLVM
leak:libicui18n.so
leak:libicuuc.so
# x265 (libheif's HEVC encoder) keeps its start-up tables until the process ends.
leak:libx265.so
# exiv2 keeps the XMP namespaces it meets in a file (one short copy each, as
# its own registry) until the process ends.
leak:Exiv2::XmpProperties::registerNs
# Qt keeps the event points of its pointing devices (and the guarded
# pointers to their targets) until the process ends.
leak:QMutableEventPoint::detach
leak:QEventPoint::QEventPoint
leak:QtSharedPointer::ExternalRefCountData::getAndRef
# ... and the strings of the mouse events QApplication makes when it passes
# a click on to a widget (QSinglePointEvent). Qt is built without frame
# pointers, so the stack of such a string ends at QArrayData::allocate; a
# string buffer alone is never ours to leak (a leaked object of ours is
# reported at its own allocation, its strings under it).
leak:QSinglePointEvent::QSinglePointEvent
leak:QArrayData::allocate
EOF
  cat > "$dir/tsan.supp" <<'EOF'
# Qt, FFmpeg and SDL are not built with the thread sanitizer: it cannot see
# their own locks (Qt's mutexes wait on futexes directly), so races it
# reports inside them are not real. Races in our code are still reported.
race:libQt6Core.so
race:libQt6Gui.so
race:libQt6Widgets.so
race:libQt6Network.so
race:libproxy.so
called_from_lib:libproxy.so
race:libavcodec.so
race:libavformat.so
race:libavutil.so
race:libavfilter.so
race:libswscale.so
race:libswresample.so
race:libSDL2-2.0.so
# libjxl's decoder threads hand rows to each other through its own atomics.
race:libjxl.so
called_from_lib:libfontconfig.so
# GLib's main loop (Qt's event dispatcher on Linux) wakes a thread's loop
# through an eventfd made by that thread; the hand-over is under GLib's own
# locks, which the sanitizer cannot see either.
race:libglib-2.0.so
# The C library sets up the time zone under an internal lock of its own
# (not a pthread mutex) when two threads first ask for local time.
race:tzset_internal
EOF
}

configure_and_build() {
  local dir="$1" flags="$2" launcher="${3:-}"
  mkdir -p "$dir"
  local hook
  hook="$(write_vptr_hook "$dir")"
  write_suppressions "$dir"
  # -O1 and line tables only: what the sanitizers' reports need, and a
  # build of the whole tree in half the time of -O2 with full debug data.
  cmake -S "$REPO" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" \
    -DORVANE_BUILD_BENCH=OFF \
    "-DCMAKE_C_FLAGS=$flags" "-DCMAKE_CXX_FLAGS=$flags" \
    "-DCMAKE_EXE_LINKER_FLAGS=$flags" "-DCMAKE_SHARED_LINKER_FLAGS=$flags" \
    "-DCMAKE_PROJECT_INCLUDE=$hook" "-DORVANE_TEST_LAUNCHER=$launcher" >/dev/null
  if [ -n "$FILTER" ] || [ "$dir" = "$REPO/build-tsan" ]; then
    # Only the test programs that will run (plus what they need).
    local regex="${FILTER:-$TSAN_TESTS}" targets
    # The program of each test: the target of the test's name, or for a
    # shard ("media_player_tests_2") the target without the number.
    local known
    known="$(ninja -C "$dir" -t targets all 2>/dev/null | sed -n 's/^\([A-Za-z0-9_]*\): phony$/\1/p')"
    targets="$(cd "$dir" && ctest -N -R "$regex" 2>/dev/null | sed -n 's/^ *Test *#[0-9]*: *//p' | while read -r name; do
      if grep -qx "$name" <<<"$known"; then echo "$name"; elif grep -qx "${name%_[0-9]*}" <<<"$known"; then echo "${name%_[0-9]*}"; fi
    done | sort -u)"
    local t list=()
    for t in $targets; do list+=(--target "$t"); done
    [ ${#list[@]} -gt 0 ] || { echo "no tests match $regex"; return 1; }
    cmake --build "$dir" -j"$JOBS" "${list[@]}"
  else
    cmake --build "$dir" -j"$JOBS"
  fi
}

run_tests() {
  local dir="$1" regex="$2"
  local args=(--output-on-failure -j"$JOBS" --timeout 1800)
  [ -n "$regex" ] && args+=(-R "$regex")
  (cd "$dir" && ctest "${args[@]}")
}

run_address() {
  local dir="$REPO/build-asan"
  echo "== address + undefined sanitizer ($dir)"
  # Mesa's driver is built without frame pointers and is unloaded before the
  # leak check: the stacks of its one-time allocations end in an unknown
  # module that no suppression can name. Preloaded (after the sanitizer's
  # runtime, which must come first) into the test programs only, it stays
  # loaded and "leak:swrast_dri.so" matches.
  local launcher="" asan dri
  asan="$(readlink -f "$(gcc -print-file-name=libasan.so)")"
  dri="/usr/lib/$(gcc -print-multiarch)/dri/swrast_dri.so"
  # The test programs take the preload out of their environment at start
  # (ORVANE_TEST_DROP_PRELOAD), so the programs they start run unsanitized.
  [ -f "$dri" ] && launcher="env;LD_PRELOAD=$asan:$dri;ORVANE_TEST_DROP_PRELOAD=1"
  configure_and_build "$dir" "-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
    "$launcher"
  # intercept_tls_get_addr=0: GCC 12's runtime misreads the thread-local
  # blocks of libraries opened with dlopen (our picture modules) on this
  # glibc, and the leak checker's tracer then crashes at exit ("Tracer caught
  # signal 11") after the program did its work.
  ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1:strict_init_order=1:intercept_tls_get_addr=0" \
  LSAN_OPTIONS="suppressions=$dir/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    run_tests "$dir" "$FILTER"
}

# Under the thread sanitizer, a test process that has started child
# processes (QProcess: ffmpeg making the media files, python's http.server)
# gets reports of races on data its main thread reads and writes under a
# std::mutex, i.e. the sanitizer stops seeing that thread's locking. So the
# media files are made first by a run that reports nothing, and the cases
# that start a server or a program (orvane-tool) are left to the address run.
# The catalogue's cases that run exiftool, sqlite3 or orvane-tool likewise;
# its threaded index, moves, Cancel and marks set during a rescan stay.
TSAN_SKIP_CASES='-Http/*:StreamErrors.*:HtmlAlbumBuild.*:FilterTool.*:CatalogMarks.*:CatalogTool.*:Catalog.Searches*:Catalog.Deleted*:Catalog.Rescan*:Catalog.Timeline*:Catalog.Fingerprints*:Catalog.Tags*:Catalog.Album*:Catalog.Nested*:Catalog.Damaged*:Catalog.Killed*'

# Cases that start child processes themselves (the HTML album's checker and
# unzip) after their threaded work: each runs in a process of its own, so
# that no earlier case's children blind the sanitizer. "program:filter".
TSAN_OWN_PROCESS_CASES='tests/engines/batch/share_batch_tests:HtmlAlbumBuild.*'

run_thread() {
  local dir="$REPO/build-tsan"
  # die_after_fork=0: tests start helper programs (exiftool, ImageMagick)
  # from processes that already run threads; the child only execs.
  local options="suppressions=$dir/tsan.supp:halt_on_error=1:second_deadlock_stack=1:report_signal_unsafe=0:die_after_fork=0"
  echo "== thread sanitizer ($dir)"
  configure_and_build "$dir" "-fsanitize=thread -fno-omit-frame-pointer"
  local media="$dir/tests/engines/media/media_player_tests"
  if [ -x "$media" ]; then
    TSAN_OPTIONS="$options:report_bugs=0" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen \
      "$media" --gtest_filter='MediaPlayerSettings.NothingEnabledIsAnError' >/dev/null
  fi
  local failed=0
  TSAN_OPTIONS="$options" GTEST_FILTER="$TSAN_SKIP_CASES" run_tests "$dir" "${FILTER:-$TSAN_TESTS}" || failed=1
  local entry program filter name
  for entry in $TSAN_OWN_PROCESS_CASES; do
    program="$dir/${entry%%:*}"; filter="${entry#*:}"
    [ -x "$program" ] || continue
    for name in $("$program" --gtest_list_tests --gtest_filter="$filter" | awk '/^[^ ]/{suite=$1} /^  /{print suite $1}'); do
      echo "-- $name (own process)"
      (cd "$dir" && TSAN_OPTIONS="$options" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen \
        "$program" --gtest_filter="$name" --gtest_brief=1) || failed=1
    done
  done
  return $failed
}

case "$MODE" in
  address) run_address ;;
  thread) run_thread ;;
  all) run_address; run_thread ;;
  *) echo "usage: $0 [address|thread|all] [CTEST_REGEX]" >&2; exit 2 ;;
esac
