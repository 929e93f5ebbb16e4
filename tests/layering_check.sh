#!/usr/bin/env bash
# Runs the layering check on a fixture tree that breaks each rule once (and
# holds includes, calls and environment reads the rules allow, a seam file
# and a file on the pending list of the raw-call rule) and compares its
# offences with the expected list; then on the real tree, which must pass.
set -uo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
CHECK="$HERE/../scripts/check_layering.sh"

got=$(bash "$CHECK" "$HERE/data/layering/src" 2>&1 >/dev/null | sort)
status=$?
expected=$(sort <<'LIST'
layering: scanner/bad_report.hpp:2:#  include "report/report.hpp" (scanner headers must not include main/ or report/)
layering: scanner/sub/bad_main.hpp:2:#include "main/cli.hpp" (scanner headers must not include main/ or report/)
layering: hyperscan/engine.cpp:1:#include "scanner/detection.hpp" (hyperscan must not include scanner/)
layering: signatures/loader.cpp:2:#include "scanner/engines/engines.hpp" (signatures must not include scanner/)
layering: scanner/allowed_in_source.cpp:2:#include "main/cli.hpp" (only main/ may include main/)
layering: scanner/sub/bad_main.hpp:2:#include "main/cli.hpp" (only main/ may include main/)
layering: include cycle between modules: cyc_a cyc_b
layering: include cycle between modules: ring_x ring_y ring_z
layering: scanner/stage/prescan.cpp:2:#include "scanner/scanner.hpp" (only the scanner facade and its callers may include scanner/scanner.hpp)
layering: filters/scan_hook.cpp:2:#include "scanner/scanner.hpp" (only the scanner facade and its callers may include scanner/scanner.hpp)
layering: io/raw.cpp:2:int a = ::open("/etc/passwd", 0); (raw system call outside the environment seam)
layering: io/raw.cpp:3:void* m = mmap(nullptr, 1, 0, 0, -1, 0); (raw system call outside the environment seam)
layering: io/raw.cpp:4:bool e = std::filesystem::exists(p); (raw system call outside the environment seam)
layering: io/raw.cpp:6:auto it = fs::directory_iterator(p); (raw system call outside the environment seam)
layering: io/raw.cpp:7:std::ifstream in("x"); (raw system call outside the environment seam)
layering: io/raw.cpp:8:auto t = std::chrono::steady_clock::now(); (raw system call outside the environment seam)
layering: io/raw.cpp:9:void f() { std::this_thread::sleep_for(d); } (raw system call outside the environment seam)
layering: io/raw.cpp:10:auto u = Clock::now(); (raw system call outside the environment seam)
layering: io/raw.cpp:11:FILE* fp = std::fopen(path, "r"); (raw system call outside the environment seam)
layering: io/raw.cpp:12:auto fut = std::async(std::launch::async, f); (raw system call outside the environment seam)
layering: io/raw.cpp:13:std::thread worker(f); (raw system call outside the environment seam)
layering: settings/env_read.cpp:2:const char* a = std::getenv("HOME"); (environment read outside the entry)
layering: settings/env_read.cpp:3:const char* b = getenv("HOME"); (environment read outside the entry)
layering: settings/env_read.cpp:4:const char* c = secure_getenv("HOME"); (environment read outside the entry)
layering: settings/env_read.cpp:5:extern char** environ; (environment read outside the entry)
layering: resident/stats.cpp:2:const char* url = std::getenv("STATS_URL"); (environment read outside the entry)
LIST
)
if [ "$got" != "$expected" ]; then
  echo "fixture offences differ:"; echo "--- expected"; echo "$expected"; echo "--- got"; echo "$got"
  exit 1
fi
if bash "$CHECK" "$HERE/data/layering/src" >/dev/null 2>&1; then
  echo "the check passed a tree that breaks the rules"; exit 1
fi
bash "$CHECK" "$HERE/../src"
