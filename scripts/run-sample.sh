#!/usr/bin/env bash
# Runs tarnwick's main job on a small sample tree: until the scan exists this
# prints the version and help.
set -euo pipefail
BUILD_DIR=${1:-build}
BIN="$BUILD_DIR/tarnwick"
"$BIN" --version
"$BIN" --help
