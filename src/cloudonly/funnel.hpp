#pragma once
// The cloud-only funnel's per-thread quiet switch.
//
// While a thread's switch is on, the cloud-only funnel of that thread does
// not log its per-scan summary. Scans that run many one-file scans in a row
// (the ZIP job scan) hold a `QuietGuard` for their duration, so the summary
// is not logged once per file. The switch lives in this module's source and
// is changed only through the guard; being per thread, it needs no lock.
namespace tarnwick::cloudonly::funnel {

// Whether the calling thread's funnel is quiet.
[[nodiscard]] bool quiet();

// Switches the calling thread's funnel quiet for the lifetime of the guard
// and restores the value it found.
class QuietGuard {
 public:
  QuietGuard();
  ~QuietGuard();
  QuietGuard(const QuietGuard&) = delete;
  QuietGuard& operator=(const QuietGuard&) = delete;

 private:
  bool previous_;
};

}  // namespace tarnwick::cloudonly::funnel
