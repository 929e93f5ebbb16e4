#pragma once
// The per-file context: what one file's road observes besides its
// detections, carried by reference through the file gate, the prescan and
// the content scanner, and folded into the scan result in list order.
//
// Contract. A context starts empty for each file; the stages only add to
// it. The scan pool keeps one context per file it scans (or one running
// fold per leaf of its reduction) and folds them left before right, so the
// result's errors and figures do not depend on the thread count.
//
// Thread-safety: a context belongs to the thread that scans its file; it is
// never shared while the file is scanned.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "scanner/content_views/content_views.hpp"
#include "scanner/decision_stats/decision_stats.hpp"
#include "scanner/result/result.hpp"

namespace tarnwick::scanner {

using Duration = std::chrono::nanoseconds;

// Five durations of the per-file road, in report order.
struct PerfTimings {
  Duration deobfuscate_time{};
  Duration scan_time_hs{};
  Duration smart_time_hs{};
  Duration scan_time_preg{};
  Duration smart_time_preg{};

  PerfTimings& operator+=(const PerfTimings& other) {
    deobfuscate_time += other.deobfuscate_time;
    scan_time_hs += other.scan_time_hs;
    smart_time_hs += other.smart_time_hs;
    scan_time_preg += other.scan_time_preg;
    smart_time_preg += other.smart_time_preg;
    return *this;
  }
};

struct FileContext {
  PerfTimings timings;
  // Decision rows of the file, recorded only when `collect_decisions` is on
  // (the scan collects decision statistics; set with the context).
  decision_stats::DecisionStats decisions;
  bool collect_decisions = false;
  // Scan errors of the file that must reach the report (a file that could
  // not be opened or read, or hit an internal fault).
  std::vector<ScanError> errors;
  // Bytes the file's content views may hold (0: no allowance, the scan has
  // no memory budget). Set by the scan pool before the file is scanned.
  uint64_t memory_allowance = 0;
  // The content views of the file, when the caller asked for them (set
  // before the scan); not folded.
  std::optional<content_views::ContentViews> views;

  [[nodiscard]] content_views::ContentViews* views_capture() { return views ? &*views : nullptr; }

  // One decision row of the file, while decision statistics are collected.
  void decide(std::string_view stage, std::string_view decision, std::string_view path,
              uint64_t size) {
    if (collect_decisions) decisions.add(stage, decision, path, false, size);
  }

  // Adds `other` after what this context holds.
  void fold(FileContext&& other) {
    timings += other.timings;
    decisions.merge(other.decisions);
    errors.insert(errors.end(), std::make_move_iterator(other.errors.begin()),
                  std::make_move_iterator(other.errors.end()));
  }
  // Hands timings, decision rows and errors to `result`.
  void fold_into(ScanResult& result) {
    result.deobfuscate_time += timings.deobfuscate_time;
    result.scan_time_hs += timings.scan_time_hs;
    result.smart_time_hs += timings.smart_time_hs;
    result.scan_time_preg += timings.scan_time_preg;
    result.smart_time_preg += timings.smart_time_preg;
    result.decision_stats.merge(decisions);
    result.errors.insert(result.errors.end(), std::make_move_iterator(errors.begin()),
                         std::make_move_iterator(errors.end()));
    timings = PerfTimings{};
    decisions = decision_stats::DecisionStats{};
    errors.clear();
  }
};

}  // namespace tarnwick::scanner
