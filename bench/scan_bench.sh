#!/usr/bin/env bash
# Scan benchmark over a real tree: the PHP applications of five Debian
# packages (wordpress, mediawiki, dokuwiki, phpmyadmin, roundcube-core),
# fetched with `apt-get download` and unpacked with `dpkg-deb -x` into a
# temporary directory, scanned with `tarnwick --path TREE` at --jobs 1, 2, 4
# and 8 with the built-in signature set.
#
# Prints one row per thread count (files/s, MB/s over the bytes of the
# tree's files, peak RSS from /usr/bin/time -v, and the per-stage timings of
# the result), checks that every run reported the same detections, then
# lists them with the signature that fired. Run by hand: it needs the network and takes a few minutes.
#
# Usage: bench/scan_bench.sh [BUILD_DIR]   (default: build)
set -euo pipefail

BUILD_DIR=${1:-build}
BIN=$(realpath "$BUILD_DIR/tarnwick")
PACKAGES=(wordpress mediawiki dokuwiki phpmyadmin roundcube-core)
JOBS=(1 2 4 8)

WORK=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-scan-bench.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

echo "Fetching ${PACKAGES[*]} ..." >&2
(cd "$WORK" && apt-get download "${PACKAGES[@]}" >/dev/null)
TREE="$WORK/tree"
mkdir -p "$TREE"
for deb in "$WORK"/*.deb; do dpkg-deb -x "$deb" "$TREE"; done

files=$(find "$TREE" -type f | wc -l)
bytes=$(find "$TREE" -type f -printf '%s\n' | awk '{s += $1} END {print s + 0}')
echo "Tree: $files files, $((bytes / 1048576)) MiB" >&2

for j in "${JOBS[@]}"; do
  set +e
  /usr/bin/time -v -o "$WORK/time-$j.txt" "$BIN" --path "$TREE" --jobs "$j" \
    --json_report "$WORK/report-$j.json" >"$WORK/out-$j.txt" 2>"$WORK/err-$j.txt"
  status=$?
  set -e
  if [ "$status" -gt 2 ]; then
    echo "tarnwick --jobs $j failed with status $status:" >&2
    tail -20 "$WORK/err-$j.txt" >&2
    exit 1
  fi
done

python3 - "$WORK" "$TREE" "${JOBS[@]}" <<'PY'
import json, os, re, sys

work, tree, jobs = sys.argv[1], sys.argv[2], sys.argv[3:]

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

header = ("jobs", "files", "scan s", "files/s", "MB/s", "peak RSS MiB",
          "finder s", "pcre2 s", "hyperscan s", "deobf s")
rows = []
total_bytes = tree_bytes()
for j in jobs:
    s = json.load(open(os.path.join(work, f"report-{j}.json")))["summary"]
    t = max(s["scan_time"], 1e-9)
    rows.append((j, s["scanned_files"], f'{s["scan_time"]:.2f}',
                 f'{s["scanned_files"] / t:.0f}', f'{total_bytes / t / 1e6:.1f}',
                 f'{peak_rss_mib(os.path.join(work, f"time-{j}.txt")):.0f}',
                 f'{s["finder_time"]:.2f}', f'{s["scan_time_preg"]:.2f}',
                 f'{s["scan_time_hs"]:.2f}', f'{s["deobfuscate_time"]:.2f}'))

widths = [max(len(str(x)) for x in col) for col in zip(header, *rows)]
line = lambda cells: "| " + " | ".join(str(c).rjust(w) for c, w in zip(cells, widths)) + " |"
print(line(header))
print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
for row in rows:
    print(line(row))

# Every run must report the same detections.
lists = ("php_malware", "js_malware", "cloudhash", "phishing", "suspicious",
         "extended-suspicious", "adware", "ignored-suspicious")
def detections(j):
    r = json.load(open(os.path.join(work, f"report-{j}.json")))
    return [(k, e["fn"], e["sn"], e["sigid"]) for k in lists for e in r[k]]
first = detections(jobs[0])
for j in jobs[1:]:
    if detections(j) != first:
        print(f"\nWARNING: --jobs {j} reported different detections than --jobs {jobs[0]}")
print(f"\nDetections ({len(first)}):")
for kind, fn, sn, sigid in first:
    print(f"  {kind}: {os.path.relpath(fn, tree)}  [{sn}, {sigid}]")
PY
