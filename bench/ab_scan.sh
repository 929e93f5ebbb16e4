#!/usr/bin/env bash
# Paired comparison of two tarnwick binaries on one scan: the runs alternate
# (A, B, A, B, ...) so that the machine's changing load falls on both alike.
# Prints, per binary, the medians of the report's scan time and finder time,
# the process wall time and peak RSS, the load average before and after,
# and whether every run reported the same detections.
#
# Usage: bench/ab_scan.sh BIN_A BIN_B REPEATS -- TARNWICK_ARGS...
#   (do not pass --json_report: each run writes its own)
# Environment: FRESH_DIR, when set, is removed before every run (for the
# first scan of a rapid-scan store); RESCAN=1 runs every scan twice and
# measures the second run (the re-scan of an unchanged tree).
set -euo pipefail

A=$(realpath "$1")
B=$(realpath "$2")
REPEATS=$3
shift 3
[ "${1:-}" = "--" ] && shift

WORK=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-ab.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

cut -d' ' -f1-3 /proc/loadavg >"$WORK/load-before.txt"
for r in $(seq 1 "$REPEATS"); do
  for side in A B; do
    bin=$A
    [ "$side" = B ] && bin=$B
    tag="$side-$r"
    if [ -n "${FRESH_DIR:-}" ]; then rm -rf "$FRESH_DIR"; fi
    if [ "${RESCAN:-0}" = 1 ]; then
      "$bin" "$@" --json_report "$WORK/warm-$tag.json" >/dev/null 2>&1 || true
    fi
    set +e
    /usr/bin/time -v -o "$WORK/time-$tag.txt" "$bin" "$@" --json_report "$WORK/report-$tag.json" \
      >"$WORK/out-$tag.txt" 2>"$WORK/err-$tag.txt"
    status=$?
    set -e
    if [ "$status" -gt 2 ]; then
      echo "run $tag failed with status $status:" >&2
      tail -20 "$WORK/err-$tag.txt" >&2
      exit 1
    fi
  done
done
cut -d' ' -f1-3 /proc/loadavg >"$WORK/load-after.txt"

python3 - "$WORK" "$REPEATS" <<'PY'
import json, os, re, statistics, sys
work, repeats = sys.argv[1], int(sys.argv[2])
lists = ("php_malware", "js_malware", "cloudhash", "phishing", "suspicious",
         "extended-suspicious", "adware", "ignored-suspicious")
def wall(path):
    t = open(path).read()
    m = re.search(r"Elapsed \(wall clock\) time \(h:mm:ss or m:ss\): (?:(\d+):)?(\d+):([\d.]+)", t)
    return int(m.group(1) or 0) * 3600 + int(m.group(2)) * 60 + float(m.group(3))
def rss(path):
    return int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", open(path).read()).group(1)) / 1024
ref = None
same = True
for side in ("A", "B"):
    scan, finder, walls, peaks = [], [], [], []
    for r in range(1, repeats + 1):
        tag = f"{side}-{r}"
        rep = json.load(open(os.path.join(work, f"report-{tag}.json")))
        s = rep["summary"]
        scan.append(s["scan_time"]); finder.append(s["finder_time"])
        walls.append(wall(os.path.join(work, f"time-{tag}.txt")))
        peaks.append(rss(os.path.join(work, f"time-{tag}.txt")))
        d = sorted((k, e["fn"], e["sn"], e["sigid"]) for k in lists for e in rep[k])
        if ref is None:
            ref = d
        elif d != ref:
            same = False
    print(f"{side}: scan {statistics.median(scan):.3f} s  finder {statistics.median(finder):.3f} s  "
          f"wall {statistics.median(walls):.3f} s  peak RSS {max(peaks):.0f} MiB  "
          f"(scan runs: {' '.join(f'{x:.3f}' for x in scan)}; detections {len(ref)})")
print("load before", open(os.path.join(work, "load-before.txt")).read().strip(),
      "after", open(os.path.join(work, "load-after.txt")).read().strip())
print("same detections in every run" if same else "WARNING: detections differ between runs")
PY
