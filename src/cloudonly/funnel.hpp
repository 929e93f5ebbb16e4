#pragma once
// The cloud-only funnel's per-thread switches.
//
// `QUIET`: while true on a thread, the cloud-only funnel of that thread does
// not log its per-scan summary. Scans that run many one-file scans in a row
// (the ZIP job scan) set it for their duration and restore the previous
// value, so the summary is not logged once per file. Per thread, so no lock.
namespace tarnwick::cloudonly::funnel {

inline thread_local bool QUIET = false;

// Sets QUIET for the lifetime of the guard and restores the value it found.
class QuietGuard {
 public:
  QuietGuard() : previous_(QUIET) { QUIET = true; }
  ~QuietGuard() { QUIET = previous_; }
  QuietGuard(const QuietGuard&) = delete;
  QuietGuard& operator=(const QuietGuard&) = delete;

 private:
  bool previous_;
};

}  // namespace tarnwick::cloudonly::funnel
