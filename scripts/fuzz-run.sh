#!/usr/bin/env bash
# Builds the libFuzzer targets (clang-19, ASan+UBSan, core library with
# coverage) and runs each one for FUZZ_TIME seconds over a copy of its
# corpus (plus its read-only extra seeds from fuzz/extra-seeds.txt),
# FUZZ_JOBS at a time. Used by `make fuzz` and scripts/fuzz-ci.sh.
#
# Environment (all optional):
#   FUZZ_DIR   build directory (build-fuzz)
#   FUZZ_TIME  seconds per target (60)
#   FUZZ_JOBS  targets run at once (nproc - 1)
#   FUZZ_OUT   where each target's run lives (FUZZ_DIR/fuzz-runs): corpus/
#              (the copy, grown by the run), artifacts/ (crashes, leaks,
#              timeouts), log and execs (the executions made)
#   FUZZ_ONLY  space-separated target names to run instead of all
#   JOBS       build jobs (nproc)
# Exit status 0 when every target ran its time without a finding.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
FUZZ_DIR=${FUZZ_DIR:-build-fuzz}
FUZZ_TIME=${FUZZ_TIME:-60}
CORES=$(nproc)
FUZZ_JOBS=${FUZZ_JOBS:-$(( CORES > 1 ? CORES - 1 : 1 ))}
FUZZ_OUT=${FUZZ_OUT:-$FUZZ_DIR/fuzz-runs}
JOBS=${JOBS:-$CORES}

if [ ! -f "$FUZZ_DIR/build.ninja" ]; then
  launcher=()
  if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S . -B "$FUZZ_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTARNWICK_BUILD_FUZZ=ON -DTARNWICK_SANITIZE=ON \
    -DTARNWICK_BUILD_TESTS=OFF -DTARNWICK_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
fi
cmake --build "$FUZZ_DIR" -j "$JOBS" --target fuzzers

targets=${FUZZ_ONLY:-$(cat "$FUZZ_DIR/fuzz-targets.txt")}
mkdir -p "$FUZZ_OUT"
FUZZ_OUT=$(cd "$FUZZ_OUT" && pwd)
BIN=$(cd "$FUZZ_DIR/fuzz" && pwd)

# The dictionary of target $1, in DICT: fuzz/dict/<target>.dict, else the
# file named after the target without its "_fuzz" suffix, else for the PHP
# targets the shared fuzz/dict/php.dict. False when there is none.
dict_for() {
  local t=$1 d
  for d in "$t" "${t%_fuzz}"; do
    if [ -f "$ROOT/fuzz/dict/$d.dict" ]; then
      DICT="$ROOT/fuzz/dict/$d.dict"
      return 0
    fi
  done
  case $t in
    php_*)
      DICT="$ROOT/fuzz/dict/php.dict"
      [ -f "$DICT" ]
      return
      ;;
  esac
  return 1
}

# libFuzzer's RSS limit (MiB) for target $1. Whole interpreter runs are held
# to a few MiB each by their own budget, so their limit sits near it (with
# the sanitizers' own overhead): a run that outgrows its budget is a finding.
rss_limit_for() {
  case $1 in
    php_vm_run_fuzz) echo 512 ;;
    *) echo 2048 ;;
  esac
}

run_one() {
  local t=$1 out="$FUZZ_OUT/$1"
  local seeds="$ROOT/fuzz/corpus/$t" extra=() have=0 d
  # Extra seed directories (fuzz/extra-seeds.txt) are passed after the run's
  # own corpus: libFuzzer reads them but writes only to the first directory.
  while read -r d; do
    if [ ! -d "$ROOT/$d" ] || [ -z "$(ls -A "$ROOT/$d")" ]; then
      echo "FAIL $t: no seeds in $d"
      return 1
    fi
    extra+=("$ROOT/$d")
    have=1
  done < <(awk -v t="$t" '$1 == t && $2 != "" { print $2 }' "$ROOT/fuzz/extra-seeds.txt")
  [ -d "$seeds" ] && [ -n "$(ls -A "$seeds")" ] && have=1
  if [ "$have" -eq 0 ]; then
    echo "FAIL $t: no corpus in fuzz/corpus/$t"
    return 1
  fi
  rm -rf "$out/corpus"
  mkdir -p "$out/corpus" "$out/artifacts"
  if [ -d "$seeds" ]; then cp -R "$seeds"/. "$out/corpus/"; fi
  local dict=() rss
  dict_for "$t" && dict=(-dict="$DICT")
  rss=$(rss_limit_for "$t")
  local rc=0
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$BIN/$t" -max_total_time="$FUZZ_TIME" -timeout=25 -rss_limit_mb="$rss" -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$out/artifacts/" "${dict[@]}" "$out/corpus" "${extra[@]}" \
    >"$out/log" 2>&1 || rc=$?
  local execs
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/log" | tail -1)
  echo "${execs:-0}" >"$out/execs"
  if [ "$rc" -ne 0 ]; then
    echo "FAIL $t: exit $rc after ${execs:-?} executions; log $out/log, artifacts $out/artifacts"
    grep -m3 -E "ERROR|SUMMARY|runtime error|deadly signal" "$out/log" | sed 's/^/    /' || true
    return 1
  fi
  echo "ok   $t: ${execs:-?} executions in ${FUZZ_TIME}s"
}
export -f run_one dict_for rss_limit_for
export ROOT FUZZ_OUT FUZZ_TIME BIN

echo "fuzzing $(echo $targets | wc -w) targets for ${FUZZ_TIME}s each, $FUZZ_JOBS at a time"
status=0
printf '%s\n' $targets | xargs -P "$FUZZ_JOBS" -I{} bash -c 'run_one "$@"' _ {} || status=$?
if [ "$status" -ne 0 ]; then
  echo "fuzzing found problems (see above)"
  exit 1
fi
echo "fuzzing clean"
