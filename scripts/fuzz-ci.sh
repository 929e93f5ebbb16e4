#!/usr/bin/env bash
# CI fuzzing: every libFuzzer target for 20 s under ASan/UBSan, in parallel
# on all but one core (15 cores: 14 at a time, about a minute of runs after
# the build). Fails on any crash, leak, sanitizer report or timeout; the
# inputs are kept under build-fuzz/fuzz-runs/<target>/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
FUZZ_TIME=${FUZZ_TIME:-20} exec bash scripts/fuzz-run.sh
