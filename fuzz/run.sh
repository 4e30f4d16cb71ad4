#!/bin/sh
# Runs one fuzz target: fuzz/run.sh TARGET SECONDS [extra libFuzzer flags]
# TARGET is text, lookup or userfiles. The working corpus grows in
# /tmp/kelvo-fuzz/corpus-TARGET (first filled from the seeds of
# fuzz/make_seeds.py), the crashes, timeouts and leaks go to
# /tmp/fuzz-findings/TARGET/. Fork mode carries on past a finding.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
src=$(dirname "$here")
t=$1; secs=$2; shift 2
work=/tmp/kelvo-fuzz
bin=${KELVO_FUZZ_BUILD:-$src/build-fuzz}/fuzz/fuzz_$t
mkdir -p "$work" "/tmp/fuzz-findings/$t"
[ -d "$work/data" ] || cp -r "$src/build/data" "$work/data"
[ -d "$work/seeds" ] || python3 "$here/make_seeds.py" "$work/seeds" "${KELVO_CORPUS:-$src/../shared/corpus}"
[ -d "$work/corpus-$t" ] || cp -r "$work/seeds/$t" "$work/corpus-$t"
case $t in
  text) len=20000 ;;
  lookup) len=64 ;;
  *) len=4096 ;;
esac
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
exec "$bin" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
  -max_total_time="$secs" -max_len=$len -rss_limit_mb=4096 -malloc_limit_mb=4096 -timeout=10 \
  -dict="$work/seeds/latin.dict" -artifact_prefix="/tmp/fuzz-findings/$t/" -print_final_stats=1 \
  "$@" "$work/corpus-$t"
