#!/usr/bin/env bash
# Compares the reports of two tarnwick executables over the same tree: both
# scan TREE with the same options, and their JSON and CSV reports must be
# identical once the fields that measure time, memory and I/O are blanked.
# Used to show that a restructuring changed no result.
#
# Usage: scripts/compare_reports.sh BEFORE_BIN AFTER_BIN TREE [extra options...]
# Exit status 0 when the reports agree, 1 when they differ (a diff is shown).
set -uo pipefail

if [ $# -lt 3 ]; then
  echo "usage: $0 BEFORE_BIN AFTER_BIN TREE [options...]" >&2
  exit 2
fi
BEFORE=$1 AFTER=$2 TREE=$3
shift 3
WORK=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-compare.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

for side in before after; do
  bin=$BEFORE
  [ "$side" = after ] && bin=$AFTER
  "$bin" --path "$TREE" --json_report "$WORK/$side.json" --csv_report "$WORK/$side.csv" "$@" \
    >"$WORK/$side.out" 2>"$WORK/$side.err"
  status=$?
  echo "$status" >"$WORK/$side.status"
  if [ "$status" -gt 2 ]; then
    echo "$side: tarnwick failed with status $status" >&2
    tail -5 "$WORK/$side.err" >&2
  fi
done

python3 - "$WORK" <<'PY'
import json, sys
work = sys.argv[1]
# Summary fields that measure time, memory or I/O of the run itself.
VOLATILE = {
    "scan_time", "report_time", "finder_time", "deobfuscate_time", "scan_time_hs",
    "smart_time_hs", "scan_time_preg", "smart_time_preg", "cas_time", "cas_hash_time",
    "cas_http_time", "cis_time", "mem_peak", "cpu_user", "cpu_system", "rchar", "wchar",
    "syscr", "syscw", "read_bytes", "write_bytes", "cancelled_write_bytes", "io_paused_seconds",
}
def load(side):
    report = json.load(open(f"{work}/{side}.json"))
    for key in VOLATILE:
        report.get("summary", {}).pop(key, None)
    # Each detection carries the time of the report ("et"; the 7th CSV field).
    for key, value in report.items():
        if isinstance(value, list):
            for item in value:
                if isinstance(item, dict):
                    item.pop("et", None)
    rows = []
    for line in open(f"{work}/{side}.csv", encoding="utf-8", errors="surrogateescape"):
        fields = line.rstrip("\n").split(",")
        if len(fields) > 6:
            fields[6] = ""
        rows.append(",".join(fields))
    status = open(f"{work}/{side}.status").read().strip()
    return json.dumps(report, indent=1, sort_keys=False).splitlines(), rows, status
bj, bc, bs = load("before")
aj, ac, as_ = load("after")
ok = True
if bs != as_:
    print(f"exit status differs: before {bs}, after {as_}"); ok = False
import difflib
for name, b, a in (("json", bj, aj), ("csv", bc, ac)):
    if b != a:
        ok = False
        print(f"{name} reports differ:")
        for line in list(difflib.unified_diff(b, a, "before", "after", lineterm=""))[:60]:
            print(line)
files = next((l for l in bj if '"total_files"' in l), "").strip()
print(("identical" if ok else "DIFFERENT") + f": status {bs}, {files} {len(bc)} csv rows")
sys.exit(0 if ok else 1)
PY
