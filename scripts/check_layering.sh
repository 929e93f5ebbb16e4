#!/usr/bin/env bash
# Layering check of the source tree: fails (exit 1, one line per offence)
# when
#   - a header under src/scanner/ includes anything from src/main/ or
#     src/report/ (the scanner core sits below the entry and the writers);
#   - a file under src/signatures/ or src/hyperscan/ includes anything from
#     src/scanner/ (the signature database and the engines sit below the
#     scanner core; the detection model they share is its own module);
#   - a file includes scanner/scanner.hpp other than the scanner facade itself
#     (src/scanner/scanner.cpp) and its callers in src/main/, src/resident/
#     and src/archive/: the stages of the scan and every other module take
#     the scan session's context and the file they are given instead.
#
# Usage: scripts/check_layering.sh [SRC_DIR]   (default: the src/ beside this script)
set -uo pipefail

SRC=${1:-"$(dirname "$0")/../src"}
if [ ! -d "$SRC" ]; then
  echo "no source directory at $SRC" >&2
  exit 2
fi

status=0
offend() {
  echo "layering: $1" >&2
  status=1
}

# Quoted includes of `dir`'s files matching `pattern` that name `banned`.
check() {
  local dir=$1 pattern=$2 banned=$3 rule=$4
  [ -d "$SRC/$dir" ] || return 0
  while IFS= read -r hit; do
    [ -n "$hit" ] && offend "$hit ($rule)"
  done < <(find "$SRC/$dir" -type f -name "$pattern" -print0 |
    xargs -0 -r grep -HnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($banned)/" 2>/dev/null |
    sed "s|^$SRC/||")
}

check scanner '*.hpp' 'main|report' "scanner headers must not include main/ or report/"
check signatures '*' 'scanner' "signatures must not include scanner/"
check hyperscan '*' 'scanner' "hyperscan must not include scanner/"

# Includes of the scanner facade's header outside the facade and its callers.
check_facade_includes() {
  local rule="only the scanner facade and its callers may include scanner/scanner.hpp"
  while IFS= read -r hit; do
    case "$hit" in
      scanner/scanner.cpp:* | scanner/scanner.hpp:* | main/* | resident/* | archive/*) ;;
      *) [ -n "$hit" ] && offend "$hit ($rule)" ;;
    esac
  done < <(find "$SRC" -type f \( -name '*.hpp' -o -name '*.cpp' -o -name '*.h' -o -name '*.inc' \) -print0 |
    xargs -0 -r grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"scanner/scanner\.hpp"' 2>/dev/null |
    sed "s|^$SRC/||")
}
check_facade_includes

[ "$status" -eq 0 ] && echo "layering: ok"
exit "$status"
