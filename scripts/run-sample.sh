#!/usr/bin/env bash
# Runs tarnwick's main job on the example website in examples/site: a
# one-shot scan with the built-in signature set that writes the JSON and CSV
# reports into the build directory and prints the scan summary.
#
# The example site holds planted malware, so the scan is expected to end
# with status 2 ("malware found"). The script reports the status and exits 0
# for the statuses of a completed scan (0 clean, 1 suspicious, 2 malware);
# any other status means the scan itself failed, and is passed on.
set -uo pipefail

BUILD_DIR=${1:-build}
BIN="$BUILD_DIR/tarnwick"
SITE="examples/site"
JSON="$BUILD_DIR/report.json"
CSV="$BUILD_DIR/report.csv"

"$BIN" --path "$SITE" --json_report "$JSON" --csv_report "$CSV"
status=$?

case "$status" in
  0) verdict="clean" ;;
  1) verdict="suspicious files found" ;;
  2) verdict="malware found" ;;
  *)
    echo "tarnwick failed: exit status $status" >&2
    exit "$status"
    ;;
esac

echo
echo "tarnwick exit status: $status ($verdict)"
echo "JSON report: $JSON"
echo "CSV report:  $CSV"
exit 0
