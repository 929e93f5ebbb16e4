#pragma once
// Notify jobs: the host agent's lists of changed files, scanned in the
// background between upload jobs into a resident report.
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "resident/job.hpp"
#include "resident/resident_config.hpp"
#include "resident/resident_error.hpp"
#include "resident/resident_stats.hpp"
#include "scanner/file_list_scan.hpp"
#include "scanner/result/result.hpp"
#include "utils/error.hpp"
#include "utils/sys/env.hpp"

namespace tarnwick::archive {
class ZipArchiveScanner;
}
namespace tarnwick::scanner {
class Scanner;
}

namespace tarnwick::resident {

// True when the notify job must stop now: a shutdown was requested or an
// upload job waits.
using PreemptionTest = scanner::InterruptTest;

// The resident CIS routing of one notify job: none when the job is not
// routed, else the routed scan's outcome.
using NotifyRoutedScan = std::function<std::optional<utils::Result<scanner::ScanResult>>(
    const std::vector<std::string>& files, const PreemptionTest& preempted)>;

// What a notify job scans with.
struct NotifyJobContext {
  scanner::Scanner& scanner;
  // Set when archive scanning is on: the job's files go through it.
  const archive::ZipArchiveScanner* archive = nullptr;
  // Empty when there is no router.
  NotifyRoutedScan routed_scan;
};

struct NotifyJobResult {
  enum class Kind : uint8_t {
    Empty = 0,
    NoFiles = 1,
    Interrupted = 2,
    Clean = 3,
    MalwareFound = 4,
    DetectionsFound = 5,
    ErrorsOnly = 6,
  };

  Kind kind = Kind::Empty;
  uint64_t count = 0;
  std::optional<std::filesystem::path> report_path;

  static NotifyJobResult empty() { return {Kind::Empty, 0, std::nullopt}; }
  static NotifyJobResult no_files() { return {Kind::NoFiles, 0, std::nullopt}; }
  static NotifyJobResult interrupted() { return {Kind::Interrupted, 0, std::nullopt}; }
  static NotifyJobResult clean(uint64_t files_scanned) {
    return {Kind::Clean, files_scanned, std::nullopt};
  }

  [[nodiscard]] std::string debug_form() const;
  // What the daemon loop logs after "Notify job completed: {job} -> ".
  [[nodiscard]] std::string completion_summary() const;
  [[nodiscard]] bool wrote_report() const { return report_path.has_value(); }
  bool operator==(const NotifyJobResult&) const = default;
};

// Runs one notify job; the job file stays for the caller.
[[nodiscard]] std::expected<NotifyJobResult, ResidentError> process_notify_job(
    const Job& job, const ResidentConfig& config, const NotifyJobContext& context,
    ResidentStats& stats, const PreemptionTest& preempted,
    utils::sys::Env& env = utils::sys::default_env());

}  // namespace tarnwick::resident
