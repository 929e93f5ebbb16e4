#pragma once
// The cloud-only stage's per-scan counters (`CloudOnlyFunnel`), printed in
// one line at the end of a scan with the budget warnings, and the
// per-thread quiet switch of that line.
//
// `funnel::QUIET`: while true on a thread, the funnel line of that thread
// is logged at debug level instead of info. Scans that run many small
// scans in a row (the ZIP job scan) set it for their duration and restore
// the previous value. Per thread, so no lock; the funnel itself belongs to
// the stage's thread.
#include <cstdint>
#include <string>

namespace tarnwick::cloudonly {

namespace funnel {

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

}  // namespace funnel

struct CloudOnlyFunnel {
  uint64_t walked = 0;
  uint64_t resolved_rapid = 0;
  uint64_t resolved_cas = 0;
  uint64_t residue_cloud_unknown = 0;
  uint64_t residue_cas_disabled = 0;
  uint64_t residue_no_token = 0;
  uint64_t residue_no_feature = 0;
  uint64_t residue_oversize = 0;
  uint64_t smart_skipped = 0;
  uint64_t read_failed = 0;
  uint64_t uploaded_files = 0;
  uint64_t uploaded_bytes = 0;
  uint64_t verdicts_white = 0;
  uint64_t verdicts_black = 0;
  uint64_t verdicts_injection = 0;
  uint64_t verdicts_suspicious = 0;
  uint64_t verdicts_extended_suspicious = 0;
  uint64_t verdicts_unscannable = 0;
  uint64_t fallback_local = 0;
  uint64_t excluded_budget = 0;
  uint64_t excluded_scan_bytes_cap = 0;
  uint64_t excluded_scan_files_cap = 0;
  uint64_t max_scan_bytes = 0;
  uint64_t max_scan_files = 0;
  uint64_t unresolved_after_deadline = 0;

  // Every file left for the service is accounted for, and every uploaded
  // file has a verdict or was left without one at the deadline.
  [[nodiscard]] bool balanced() const;
  // The end-of-scan line, counters in declaration order.
  [[nodiscard]] std::string summary_line() const;
  // Logs the line (info, or debug while QUIET), then the budget warnings.
  void log_summary() const;
  // One warning per scan cap that sent files back to the local engine.
  void warn_if_budget_clipped() const;
};

}  // namespace tarnwick::cloudonly
