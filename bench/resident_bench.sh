#!/usr/bin/env bash
# Resident daemon figures: time from writing an upload job to the verdict
# signal (one 4 KiB file), upload jobs answered per second, resident memory
# idle and after a flood of jobs, and CPU use while idle.
#
# The daemon runs from build/tarnwick over a temporary resident directory
# with the built-in signatures; the waiting processes are forked by the
# Python driver below, block SIGUSR1/SIGUSR2, write their own job file and
# wait in sigtimedwait, as uploading processes do.
#
# Usage: bench/resident_bench.sh [BINARY]   (default: build/tarnwick)
#   LATENCY_JOBS (200), FLOOD_JOBS (2000), FLOOD_PARALLEL (50), IDLE_SECONDS (10)
set -euo pipefail

BIN=${1:-"$(dirname "$0")/../build/tarnwick"}
if [ ! -x "$BIN" ]; then
  echo "no tarnwick binary at $BIN (build it first)" >&2
  exit 2
fi

exec python3 - "$BIN" <<'PY'
import json, os, signal, subprocess, sys, tempfile, time, base64, shutil

BIN = sys.argv[1]
LATENCY_JOBS = int(os.environ.get("LATENCY_JOBS", "200"))
FLOOD_JOBS = int(os.environ.get("FLOOD_JOBS", "2000"))
FLOOD_PARALLEL = int(os.environ.get("FLOOD_PARALLEL", "50"))
IDLE_SECONDS = float(os.environ.get("IDLE_SECONDS", "10"))

work = tempfile.mkdtemp(prefix="tarnwick-resident-bench-")
res = os.path.join(work, "res")
uploads = os.path.join(res, "in", "upload-jobs")
flags = os.path.join(work, "flags.json")
with open(flags, "w") as f:
    f.write('{"flags":{}}')
sample = os.path.join(work, "upload.php")
with open(sample, "w") as f:
    body = "<?php\n// an ordinary uploaded page\necho 'hello';\n"
    f.write(body + "/*" + "x" * (4096 - len(body) - 4) + "*/")
job_text = json.dumps({"files": [base64.b64encode(sample.encode()).decode()]})

env = {"PATH": "/usr/bin:/bin", "NO_COLOR": "1", "TARNWICK_FLAGS_PATH": flags,
       "CLOUDSCAN_URL": "http://127.0.0.1:9/api/hashes/check",
       "HASH_VERDICTS_SEEN_PATH": os.path.join(work, "seen.bin")}
log = open(os.path.join(work, "daemon.log"), "w")
daemon = subprocess.Popen([BIN, "--resident", "--resident-dir", res, "--resident-stay-alive", "0"],
                          env=env, stdout=subprocess.DEVNULL, stderr=log)

def status_kb(field):
    with open(f"/proc/{daemon.pid}/status") as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return 0

def cpu_ticks():
    with open(f"/proc/{daemon.pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])

VERDICTS = {signal.SIGUSR1, signal.SIGUSR2}

def ask():
    """Forks a waiting process; it writes its job and reports (signal, ns) on a pipe."""
    r, w = os.pipe()
    old = signal.pthread_sigmask(signal.SIG_BLOCK, VERDICTS)
    pid = os.fork()
    if pid == 0:
        os.close(r)
        me = os.getpid()
        tmp = os.path.join(uploads, f".w{me}")
        with open(tmp, "w") as f:
            f.write(job_text)
        start = time.perf_counter_ns()
        os.rename(tmp, os.path.join(uploads, f"{me}.upload_job"))
        info = signal.sigtimedwait(VERDICTS, 60)
        took = time.perf_counter_ns() - start
        os.write(w, f"{info.si_signo if info else 0} {took}\n".encode())
        os._exit(0)
    signal.pthread_sigmask(signal.SIG_SETMASK, old)
    os.close(w)
    return pid, r

def collect(pid, r):
    data = b""
    while True:
        chunk = os.read(r, 64)
        if not chunk:
            break
        data += chunk
    os.close(r)
    os.waitpid(pid, 0)
    sig, ns = data.split()
    return int(sig), int(ns)

try:
    while not os.path.isdir(uploads):
        if daemon.poll() is not None:
            sys.exit("daemon ended at start-up")
        time.sleep(0.01)
    time.sleep(1.0)
    idle_rss = status_kb("VmRSS")

    t0, c0 = time.monotonic(), cpu_ticks()
    time.sleep(IDLE_SECONDS)
    idle_cpu = (cpu_ticks() - c0) / os.sysconf("SC_CLK_TCK") / (time.monotonic() - t0) * 100

    lat = []
    for _ in range(LATENCY_JOBS):
        sig, ns = collect(*ask())
        if sig not in VERDICTS:
            sys.exit("a waiting process got no verdict")
        lat.append(ns / 1e6)
    lat.sort()
    p50 = lat[len(lat) // 2]
    p99 = lat[min(len(lat) - 1, (len(lat) * 99) // 100)]

    start = time.monotonic()
    pending, done = [], 0
    while done < FLOOD_JOBS:
        while len(pending) < FLOOD_PARALLEL and done + len(pending) < FLOOD_JOBS:
            pending.append(ask())
        sig, _ = collect(*pending.pop(0))
        if sig not in VERDICTS:
            sys.exit("a waiting process got no verdict")
        done += 1
    rate = FLOOD_JOBS / (time.monotonic() - start)
    time.sleep(1.0)
    after_rss = status_kb("VmRSS")

    print(f"job write to signal, one 4 KiB file: p50 {p50:.1f} ms, p99 {p99:.1f} ms "
          f"({LATENCY_JOBS} jobs; target p99 < 150 ms)")
    print(f"upload jobs answered: {rate:.0f}/s ({FLOOD_JOBS} jobs, {FLOOD_PARALLEL} waiting at once; "
          f"target >= 200/s)")
    print(f"idle VmRSS: {idle_rss / 1024:.1f} MiB (target < 64 MiB); after the jobs: "
          f"{after_rss / 1024:.1f} MiB (+{(after_rss - idle_rss) / 1024:.1f} MiB; target <= 16 MiB more)")
    print(f"idle CPU: {idle_cpu:.2f}% over {IDLE_SECONDS:.0f} s (target < 1%)")
finally:
    daemon.send_signal(signal.SIGTERM)
    try:
        daemon.wait(30)
    except subprocess.TimeoutExpired:
        daemon.kill()
    log.close()
    shutil.rmtree(work, ignore_errors=True)
PY
