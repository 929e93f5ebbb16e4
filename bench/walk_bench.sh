#!/bin/sh
# Walk benchmark over a real hosting-like tree: the files of Debian's
# wordpress and mediawiki packages, unpacked into a temporary directory and
# copied COPIES times (default 10) side by side, then walked by walk_bench.
# Run by hand, not by CI: it needs apt-get access to a Debian mirror.
#
#   bench/walk_bench.sh [build-dir] [extra benchmark flags...]
set -eu

BUILD=${1:-build}
[ $# -gt 0 ] && shift
BENCH="$BUILD/bench/walk_bench"
COPIES=${COPIES:-10}

if [ ! -x "$BENCH" ]; then
  echo "walk_bench.sh: $BENCH not built (cmake --build $BUILD --target walk_bench)" >&2
  exit 1
fi

TMP=$(mktemp -d "${TMPDIR:-/tmp}/tw-walk-tree-XXXXXX")
trap 'rm -rf "$TMP"' EXIT INT TERM

(cd "$TMP" && apt-get download wordpress mediawiki >/dev/null)
mkdir "$TMP/one"
for deb in "$TMP"/*.deb; do
  dpkg-deb -x "$deb" "$TMP/one"
done

mkdir "$TMP/tree"
i=1
while [ "$i" -le "$COPIES" ]; do
  cp -a "$TMP/one" "$TMP/tree/site$i"
  i=$((i + 1))
done
echo "tree: $(find "$TMP/tree" -type f | wc -l) files, $(find "$TMP/tree" -type d | wc -l) directories"

TARNWICK_WALK_BENCH_DIR="$TMP/tree" "$BENCH" "$@"
