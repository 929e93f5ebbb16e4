#!/usr/bin/env bash
# Differential scan check: scans one tree with two tarnwick binaries and fails
# when any detection differs (file, category, signature name and id).
#
# Usage: bench/diff_scan.sh OLD_BIN NEW_BIN TREE [SCAN_OPTION...]
#   SCAN_OPTION...  passed to both scans as they are, e.g.
#                   --avdb DB --hs HS_DIR, --deobfuscate, --with-suspicious
#
# Both scans run with --jobs 4 (JOBS overrides) and write a JSON report; the
# detections of every category list are compared as sorted sets of
# (category, file, signature, sigid). Prints the count of detections per
# category and every difference; exits 1 on any difference, 2 when a scan
# fails (status above 2), 0 when both agree.
#
# With VIEWS=1 it also compares, for every file of the tree, the content views
# both binaries give (--content-views: the raw, normalised and deobfuscated
# texts the matcher would see), byte for byte, six files at a time: a much
# finer check of the normalisation than the detections alone.
set -euo pipefail

if [ $# -lt 3 ]; then
  sed -n '2,13p' "$0" >&2
  exit 2
fi
OLD=$(realpath "$1")
NEW=$(realpath "$2")
TREE=$(realpath "$3")
shift 3
JOBS=${JOBS:-4}

WORK=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-diff.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

for side in old new; do
  bin=$OLD
  [ "$side" = new ] && bin=$NEW
  set +e
  "$bin" --path "$TREE" --jobs "$JOBS" "$@" --json_report "$WORK/$side.json" \
    >"$WORK/$side.out" 2>"$WORK/$side.err"
  status=$?
  set -e
  if [ "$status" -gt 2 ] || [ ! -s "$WORK/$side.json" ]; then
    echo "$side scan ($bin) failed with status $status:" >&2
    tail -20 "$WORK/$side.err" >&2
    exit 2
  fi
done

views_status=0
if [ "${VIEWS:-0}" = 1 ]; then
  export OLD NEW
  find "$TREE" -type f -print0 |
    xargs -0 -n 50 -P 6 sh -c '
      for f in "$@"; do
        a=$("$OLD" --content-views "$f" 2>/dev/null | sha1sum)
        b=$("$NEW" --content-views "$f" 2>/dev/null | sha1sum)
        [ "$a" = "$b" ] || echo "DIFF: content views differ: $f"
      done' sh >"$WORK/views.txt" || true
  checked=$(find "$TREE" -type f | wc -l)
  differing=$(grep -c '^DIFF' "$WORK/views.txt" || true)
  head -20 "$WORK/views.txt"
  echo "content views: $checked files compared, $differing differ"
  [ "$differing" = 0 ] || views_status=1
fi

set +e
python3 - "$WORK/old.json" "$WORK/new.json" "$TREE" <<'PY'
import json, os, sys

old_path, new_path, tree = sys.argv[1:4]
LISTS = ("php_malware", "js_malware", "cloudhash", "phishing", "suspicious",
         "extended-suspicious", "adware", "ignored-suspicious")

def detections(path):
    report = json.load(open(path))
    out = set()
    for kind in LISTS:
        for e in report.get(kind, []):
            out.add((kind, os.path.relpath(e["fn"], tree), e["sn"], e["sigid"]))
    return out, report["summary"]["scanned_files"]

old, old_files = detections(old_path)
new, new_files = detections(new_path)
counts = {}
for kind, *_ in old:
    counts[kind] = counts.get(kind, 0) + 1
print(f"scanned files: old {old_files}, new {new_files}")
print(f"detections: {len(old)} old, {len(new)} new; by category (old): "
      + (", ".join(f"{k} {v}" for k, v in sorted(counts.items())) or "none"))
bad = False
if old_files != new_files:
    print("DIFF: scanned file counts differ")
    bad = True
for d in sorted(old - new):
    print("DIFF: only old:", *d)
    bad = True
for d in sorted(new - old):
    print("DIFF: only new:", *d)
    bad = True
print("RESULT:", "DIFFERENT" if bad else "same detections")
sys.exit(1 if bad else 0)
PY
status=$?
set -e
[ "$status" = 0 ] && [ "$views_status" = 0 ]
