#!/usr/bin/env bash
# Layering check of the source tree: fails (exit 1, one line per offence)
# when
#   - a header under src/scanner/ includes anything from src/main/ or
#     src/report/ (the scanner core sits below the entry and the writers);
#   - a file under src/signatures/ or src/hyperscan/ includes anything from
#     src/scanner/ (the signature database and the engines sit below the
#     scanner core; the detection model they share is its own module);
#   - a file outside src/main/ includes anything from src/main/ (the entry
#     sits above every module; modules take the configuration it builds);
#   - the modules (first directories under src/) include each other in a
#     cycle: each group of modules that reach each other through quoted
#     includes is reported once.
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

# ---- the entry and the module graph ----

# Quoted includes of every module's files: "module included-module file:line".
module_includes() {
  find "$SRC" -mindepth 2 -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' -o -name '*.cc' \) -print0 |
    xargs -0 -r grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]+/' 2>/dev/null |
    sed "s|^$SRC/||" |
    awk -F: '{
      file = $1; line = $2; text = $0
      sub(/^[^:]*:[^:]*:/, "", text)
      mod = file; sub(/\/.*/, "", mod)
      inc = text; sub(/^[^"]*"/, "", inc); sub(/\/.*/, "", inc)
      print mod, inc, file ":" line ":" text
    }'
}

edges=$(module_includes)

while IFS= read -r hit; do
  [ -n "$hit" ] && offend "$hit (only main/ may include main/)"
done < <(awk '$1 != "main" && $2 == "main" { $1 = ""; $2 = ""; sub(/^  /, ""); print }' <<<"$edges")

# Modules are the directories under src/; an include of anything else
# (a system header written with quotes) is no edge.
modules=$(find "$SRC" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort)

while IFS= read -r cycle; do
  [ -n "$cycle" ] && offend "include cycle between modules: $cycle"
done < <(awk -v mods="$modules" '
  BEGIN { n = split(mods, m, "\n"); for (i = 1; i <= n; i++) known[m[i]] = 1 }
  $1 != $2 && ($2 in known) { reach[$1, $2] = 1 }
  END {
    for (k = 1; k <= n; k++)
      for (i = 1; i <= n; i++)
        if ((m[i], m[k]) in reach)
          for (j = 1; j <= n; j++)
            if ((m[k], m[j]) in reach) reach[m[i], m[j]] = 1
    for (i = 1; i <= n; i++) {
      if (done[m[i]] || !((m[i], m[i]) in reach)) continue
      group = m[i]
      for (j = i + 1; j <= n; j++) {
        if ((m[i], m[j]) in reach && (m[j], m[i]) in reach) { group = group " " m[j]; done[m[j]] = 1 }
      }
      print group
    }
  }' <<<"$edges")

[ "$status" -eq 0 ] && echo "layering: ok"
exit "$status"
