#pragma once
// The outcome of one scan: detections filed under their categories, scan
// errors, counters, timings and decision statistics.
//
// Plain data with one owner at a time; the scan pool builds per-worker parts
// that the driver folds into one result on its own thread, so nothing here
// takes a lock. Results only merge when they come from the same signature
// database version.
#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <span>
#include <string_view>
#include <vector>

#include "scanner/decision_stats/decision_stats.hpp"
#include "scanner/detection.hpp"
#include "utils/error.hpp"

namespace tarnwick::scanner {

// A file or target whose scan failed; a file error never stops a scan.
struct ScanError {
  std::string path;     // bytes, not always UTF-8
  std::string message;  // as its producer formatted it
  bool operator==(const ScanError&) const = default;
};

using Duration = std::chrono::nanoseconds;

struct ScanResult {
  // Identity.
  std::string scan_path;
  std::string db_version;

  decision_stats::DecisionStats decision_stats;

  // One list per category, in category order.
  std::vector<Detection> php_malware;
  std::vector<Detection> js_malware;
  std::vector<Detection> phishing;
  std::vector<Detection> adware;
  std::vector<Detection> suspicious;
  std::vector<Detection> extended_suspicious;
  std::vector<Detection> cloudhash;
  std::vector<Detection> ignored;

  std::vector<ScanError> errors;

  // Timings.
  Duration finder_time{};
  Duration scan_time{};
  Duration deobfuscate_time{};
  Duration scan_time_hs{};
  Duration smart_time_hs{};
  Duration scan_time_preg{};
  Duration smart_time_preg{};
  Duration cas_time{};
  Duration cas_hash_time{};
  Duration cas_http_time{};
  Duration io_paused{};
  Duration cis_time{};

  // Counters.
  uint64_t total_files = 0;
  uint64_t scanned_files = 0;
  uint64_t cloud_batch_size = 0;
  uint64_t cas_batches_skipped = 0;
  uint64_t cas_files_unanswered = 0;
  uint64_t cas_white_count = 0;
  uint64_t cas_white_extended_count = 0;
  uint64_t cas_black_count = 0;
  uint64_t cas_injection_count = 0;
  uint64_t rapid_writes = 0;
  uint64_t rapid_hits = 0;
  uint64_t rapid_misses = 0;
  uint64_t rapid_withheld = 0;
  uint64_t io_pause_count = 0;
  uint64_t hash_verdicts_recorded = 0;
  uint64_t hash_verdicts_deduped = 0;
  uint64_t cis_submitted = 0;
  uint64_t cis_errors = 0;
  uint64_t cis_skipped = 0;
  uint64_t cis_capped = 0;
  uint64_t cis_esus_submitted = 0;
  uint64_t cis_esus_errors = 0;
  // Filled by resident routing to the batch instant scan: files with a cloud
  // malicious verdict (black or injection), files with a cloud
  // extended-suspicious verdict, and files left without a verdict.
  uint64_t cis_route_malicious = 0;
  uint64_t cis_route_esus = 0;
  uint64_t cis_route_no_verdict = 0;

  // Flags.
  bool cas_incomplete = false;
  bool rapid_requested = false;
  bool rapid_enabled = false;
  bool interrupted = false;

  // The result of a scan that failed to run: only the two texts are set.
  static ScanResult error_result(std::string scan_path, std::string db_version);

  // The list of a category.
  std::vector<Detection>& list_for(DetectionCategory category);
  const std::vector<Detection>& list_for(DetectionCategory category) const;

  // Moves a detection to the end of the list of its category.
  void add_detection(Detection detection);

  // Folds `other` into this result: lists and errors appended in order,
  // durations and counters summed (the two hash-verdict counters excepted:
  // the driver writes those once), flags or-ed; scan path, version and
  // decision statistics stay this result's own. Results of two database
  // versions do not merge: the error names both, this result is unchanged.
  [[nodiscard]] utils::Status merge(ScanResult other);

  // Number of detections over all eight lists.
  [[nodiscard]] size_t detection_count() const;
};

// One figure of a `ScanResult`: its report key, its form in the report and
// how two results combine it. The table of figures is the one list both
// `ScanResult::merge` and the JSON report's summary walk.
struct ScanFigure {
  // Where the JSON summary writes the figure: before "report_time", with
  // the file counts, in the block after the decision statistics, or not at
  // all.
  enum class Place : uint8_t { Lead, Files, Body, Unwritten };
  // Seconds (a duration), a count, a count capped at 2^32 - 1, a flag.
  enum class Form : uint8_t { Seconds, Count, CappedCount, Flag };
  // Summed, or-ed, or kept as this result's own (set once by the driver).
  enum class Merge : uint8_t { Sum, Or, Keep };

  std::string_view key;
  Place place;
  Form form;
  Merge merge;
  Duration ScanResult::*duration = nullptr;
  uint64_t ScanResult::*count = nullptr;
  bool ScanResult::*flag = nullptr;
};

// Every figure, in the order of the JSON summary within its place.
[[nodiscard]] std::span<const ScanFigure> scan_figures();

}  // namespace tarnwick::scanner
