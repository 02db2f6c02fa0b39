#!/usr/bin/env bash
# Builds the mail fuzzers with clang and runs each for a bounded time: the
# message parser, then the readers of POP3 and SMTP server answers.
#   fuzz/mail/run.sh [SECONDS] [BUILD_DIR]
# New inputs go to BUILD_DIR/corpus; the seeds in fuzz/mail/corpus are read only.
# A crash leaves crash-* files in BUILD_DIR and a non-zero exit status.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
seconds="${1:-60}"
build="${2:-$here/../../build-fuzz-mail}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target mail_fuzzer mail_reply_fuzzer
mkdir -p "$build/corpus" "$build/reply-corpus"
cd "$build"
./mail_reply_fuzzer -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
  -dict="$here/reply.dict" -artifact_prefix="$build/reply-" "$build/reply-corpus" "$here/reply-corpus"
# GMime and glib keep a few caches for the life of the process: leak checks off.
exec ./mail_fuzzer -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -detect_leaks=0 \
  -dict="$here/mime.dict" -artifact_prefix="$build/" "$build/corpus" "$here/corpus"
