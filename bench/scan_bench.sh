#!/usr/bin/env bash
# Scan benchmark over a real tree: the PHP applications of five Debian
# packages (wordpress, mediawiki, dokuwiki, phpmyadmin, roundcube-core),
# fetched with `apt-get download` and unpacked with `dpkg-deb -x` into a
# temporary directory, scanned with `tarnwick --path TREE` at --jobs 1, 2, 4
# and 8, in two set-ups:
#   builtin    the built-in signature set;
#   generated  a generated database of 600 signatures (make_sigdb --synthetic)
#              with its Hyperscan directory (make_hs_fixtures --synthetic),
#              whose patterns do not occur in the tree, so every file runs the
#              whole pipeline and none stops at an early hit.
#
# Each point runs REPEATS times (default 3) and the median scan time counts.
# Prints one row per set-up and thread count (files/s, MB/s over the bytes of
# the tree's files, speed-up over one job, peak RSS from /usr/bin/time -v, and
# the per-stage timings of the median run), checks that every run of a set-up
# reported the same detections, then lists them with the signature that
# fired. Run by hand: it needs the network and takes a few minutes.
#
# Then the same tree with the rapid-scan store (--rapid-account-scan, with
# a server identity so that the store opens, default rescan mode): per
# repeat a fresh store directory, a first scan that scans every file and
# fills the store, and a re-scan of the unchanged tree that answers the
# files from the store. Prints the medians of both (process wall time and
# the report's scan time), the speed-up, the re-scan's store figures, and
# whether the re-scan is at least 10x faster and reported the same
# detections.
#
# Usage: bench/scan_bench.sh [BUILD_DIR [TREE]]   (default: build)
#   TREE   an already unpacked tree to scan instead of fetching the packages
# Environment: REPEATS (runs per point), JOBS_LIST (e.g. "1 8"), SETUPS
# (e.g. "generated") narrow a run; RAPID_SETUP (default generated) and
# RAPID_JOBS (default 1) choose the store runs, RAPID=0 leaves them out.
set -euo pipefail

BUILD_DIR=${1:-build}
BIN=$(realpath "$BUILD_DIR/tarnwick")
MAKE_SIGDB=$(realpath "$BUILD_DIR/tests/make_sigdb")
MAKE_HS=$(realpath "$BUILD_DIR/tests/make_hs_fixtures")
PACKAGES=(wordpress mediawiki dokuwiki phpmyadmin roundcube-core)
JOBS=(${JOBS_LIST:-1 2 4 8})
SETUPS=(${SETUPS:-builtin generated})
REPEATS=${REPEATS:-3}
RAPID=${RAPID:-1}
RAPID_SETUP=${RAPID_SETUP:-generated}
RAPID_JOBS=${RAPID_JOBS:-1}
GENERATED_SIGNATURES=600

WORK=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-scan-bench.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

if [ -n "${2:-}" ]; then
  TREE=$(realpath "$2")
else
  echo "Fetching ${PACKAGES[*]} ..." >&2
  (cd "$WORK" && apt-get download "${PACKAGES[@]}" >/dev/null)
  TREE="$WORK/tree"
  mkdir -p "$TREE"
  for deb in "$WORK"/*.deb; do dpkg-deb -x "$deb" "$TREE"; done
fi

files=$(find "$TREE" -type f | wc -l)
bytes=$(find "$TREE" -type f -printf '%s\n' | awk '{s += $1} END {print s + 0}')
echo "Tree: $files files, $((bytes / 1048576)) MiB" >&2

"$MAKE_SIGDB" --synthetic "$GENERATED_SIGNATURES" "$WORK/generated.db"
"$MAKE_HS" --synthetic "$GENERATED_SIGNATURES" "$WORK/generated-hs" 2>/dev/null

setup_args() {
  case "$1" in
    builtin) ;;
    generated) echo "--avdb $WORK/generated.db --hs $WORK/generated-hs" ;;
  esac
}

for setup in "${SETUPS[@]}"; do
  for j in "${JOBS[@]}"; do
    for r in $(seq 1 "$REPEATS"); do
      tag="$setup-$j-$r"
      set +e
      # shellcheck disable=SC2046
      /usr/bin/time -v -o "$WORK/time-$tag.txt" "$BIN" --path "$TREE" --jobs "$j" \
        $(setup_args "$setup") --json_report "$WORK/report-$tag.json" \
        >"$WORK/out-$tag.txt" 2>"$WORK/err-$tag.txt"
      status=$?
      set -e
      if [ "$status" -gt 2 ]; then
        echo "tarnwick $setup --jobs $j failed with status $status:" >&2
        tail -20 "$WORK/err-$tag.txt" >&2
        exit 1
      fi
    done
  done
done

# Runs tarnwick and notes its wall time in $WORK/wall-$1.txt; the rest of
# the arguments go to tarnwick.
timed_run() {
  local tag=$1
  shift
  local start end status
  start=$(date +%s.%N)
  set +e
  "$BIN" "$@" >"$WORK/out-$tag.txt" 2>"$WORK/err-$tag.txt"
  status=$?
  set -e
  end=$(date +%s.%N)
  if [ "$status" -gt 2 ]; then
    echo "tarnwick ($tag) failed with status $status:" >&2
    tail -20 "$WORK/err-$tag.txt" >&2
    exit 1
  fi
  echo "$start $end" | awk '{print $2 - $1}' >"$WORK/wall-$tag.txt"
}

if [ "$RAPID" != 0 ]; then
  # The machine's load beside the figures: the store runs are short and
  # other work on the machine moves them more than the longer scans.
  cut -d' ' -f1-3 /proc/loadavg >"$WORK/load-rapid-before.txt"
  for r in $(seq 1 "$REPEATS"); do
    rm -rf "$WORK/rapid-db"
    for pass in first rescan; do
      # The store opens only with a server identity; the cloud services that
      # identity turns on are pointed at a closed loopback port, so the bench
      # never reaches a real service.
      # shellcheck disable=SC2046
      CLOUDSCAN_URL=http://127.0.0.1:9/api/hashes/check CIS_URL=http://127.0.0.1:9 \
        HASH_VERDICTS_API_URL=http://127.0.0.1:9/api/hash-verdicts \
        timed_run "rapid-$pass-$r" --path "$TREE" --jobs "$RAPID_JOBS" $(setup_args "$RAPID_SETUP") \
        --cloud-assist bench-server --rapid-account-scan "$WORK/rapid-db" \
        --json_report "$WORK/report-rapid-$pass-$r.json"
    done
  done
  cut -d' ' -f1-3 /proc/loadavg >"$WORK/load-rapid-after.txt"
fi

python3 - "$WORK" "$TREE" "$REPEATS" "${SETUPS[*]}" "${JOBS[@]}" <<'PY'
import json, os, re, statistics, sys

work, tree, repeats, setups, jobs = (sys.argv[1], sys.argv[2], int(sys.argv[3]),
                                     sys.argv[4].split(), sys.argv[5:])

def peak_rss_mib(path):
    text = open(path).read()
    kb = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", text).group(1))
    return kb / 1024.0

def tree_bytes():
    # Bytes of the regular files of the tree (symbolic links not followed).
    total = 0
    for d, _, names in os.walk(tree):
        for name in names:
            p = os.path.join(d, name)
            if os.path.isfile(p) and not os.path.islink(p):
                total += os.path.getsize(p)
    return total

header = ("set-up", "jobs", "files", "scan s", "files/s", "MB/s", "x 1 job", "peak RSS MiB",
          "finder s", "pcre2 s", "hyperscan s", "deobf s")
rows = []
total_bytes = tree_bytes()
lists = ("php_malware", "js_malware", "cloudhash", "phishing", "suspicious",
         "extended-suspicious", "adware", "ignored-suspicious")
def detections(tag):
    r = json.load(open(os.path.join(work, f"report-{tag}.json")))
    return [(k, e["fn"], e["sn"], e["sigid"]) for k in lists for e in r[k]]

found = {}
for setup in setups:
    one_job = None
    for j in jobs:
        runs = []
        for r in range(1, repeats + 1):
            tag = f"{setup}-{j}-{r}"
            s = json.load(open(os.path.join(work, f"report-{tag}.json")))["summary"]
            runs.append((s["scan_time"], tag, s))
        runs.sort(key=lambda x: x[0])
        t, tag, s = runs[len(runs) // 2]
        t = max(t, 1e-9)
        if one_job is None:
            one_job = t
        rss = max(peak_rss_mib(os.path.join(work, f"time-{x[1]}.txt")) for x in runs)
        rows.append((setup, j, s["scanned_files"], f"{t:.2f}", f'{s["scanned_files"] / t:.0f}',
                     f"{total_bytes / t / 1e6:.1f}", f"{one_job / t:.2f}", f"{rss:.0f}",
                     f'{s["finder_time"]:.2f}', f'{s["scan_time_preg"]:.2f}',
                     f'{s["scan_time_hs"]:.2f}', f'{s["deobfuscate_time"]:.2f}'))
        for x in runs:
            d = detections(x[1])
            if setup not in found:
                found[setup] = (x[1], d)
            elif d != found[setup][1]:
                print(f"WARNING: {x[1]} reported different detections than {found[setup][0]}")

widths = [max(len(str(x)) for x in col) for col in zip(header, *rows)]
line = lambda cells: "| " + " | ".join(str(c).rjust(w) for c, w in zip(cells, widths)) + " |"
print(f"medians of {repeats} runs; peak RSS is the largest of them")
print(line(header))
print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
for row in rows:
    print(line(row))

for setup in setups:
    first = found[setup][1]
    print(f"\nDetections, {setup} ({len(first)}):")
    for kind, fn, sn, sigid in first:
        print(f"  {kind}: {os.path.relpath(fn, tree)}  [{sn}, {sigid}]")
PY

if [ "$RAPID" != 0 ]; then
python3 - "$WORK" "$REPEATS" "$RAPID_SETUP" "$RAPID_JOBS" <<'PY'
import json, os, statistics, sys

work, repeats, setup, jobs = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
lists = ("php_malware", "js_malware", "cloudhash", "phishing", "suspicious",
         "extended-suspicious", "adware", "ignored-suspicious")

def run(pass_, r):
    report = json.load(open(os.path.join(work, f"report-rapid-{pass_}-{r}.json")))
    wall = float(open(os.path.join(work, f"wall-rapid-{pass_}-{r}.txt")).read())
    found = sorted((k, e["fn"], e["sn"], e["sha256"]) for k in lists for e in report[k])
    return wall, report["summary"], found

runs = {p: [run(p, r) for r in range(1, repeats + 1)] for p in ("first", "rescan")}
wall = {p: statistics.median(x[0] for x in runs[p]) for p in runs}
scan = {p: statistics.median(x[1]["scan_time"] for x in runs[p]) for p in runs}
s = sorted(runs["rescan"], key=lambda x: x[0])[len(runs["rescan"]) // 2][1]
load = [open(os.path.join(work, f"load-rapid-{w}.txt")).read().strip() for w in ("before", "after")]
print(f"\nRapid-scan store, {setup}, --jobs {jobs}, medians of {repeats} runs "
      f"(load average {load[0]} before, {load[1]} after):")
print(f"  first scan (fills the store):  wall {wall['first']:.2f} s, scan {scan['first']:.2f} s")
print(f"  re-scan of the unchanged tree: wall {wall['rescan']:.2f} s, scan {scan['rescan']:.2f} s")
print(f"  speed-up: wall {wall['first'] / max(wall['rescan'], 1e-9):.1f}x, "
      f"scan {scan['first'] / max(scan['rescan'], 1e-9):.1f}x")
print(f"  re-scan store figures: hits {s['rapid_hits']}, misses {s['rapid_misses']}, "
      f"writes {s['rapid_writes']}, withheld {s['rapid_withheld']}")
same = all(x[2] == runs["first"][0][2] for p in runs for x in runs[p])
print(f"  same detections in every run: {'yes' if same else 'NO'}")
ok = wall["first"] >= 10 * wall["rescan"]
print(f"  re-scan at least 10x faster (wall): {'yes' if ok else 'NO'}")
PY
fi
