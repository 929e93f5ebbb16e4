#pragma once
// Notify jobs: the host agent's lists of changed files, scanned in the
// background between upload jobs.
//
// `process_notify_job` takes the first `resident_max_files` listed paths,
// keeps those that are regular files now, scans them with the preemption
// test as the scan's interrupt test, and when the outcome deserves it
// writes a resident report into "out" and pokes the agent's sensor socket.
// It gives way at once: the preemption test is asked before the scan and
// by the scan between files, and a job stopped by it leaves no report and
// no statistics behind (the daemon loop keeps its file and runs it again).
//
// Nothing a job lists is lost silently: an entry that did not decode to a
// path and a listed file whose status cannot be read become scan errors of
// the job's result, and every scan error gets the job a report, so a file
// that got no verdict never passes for a clean one. Files that vanished
// (or are not regular files) are left out without a word.
//
// Runs on the daemon thread, one job at a time; the only state it changes
// is the statistics handed in, the report file and the socket notice.
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "resident/job.hpp"
#include "resident/job_scan_context.hpp"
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
// upload job waits. Asked before the scan and between files.
using PreemptionTest = scanner::InterruptTest;

// The resident CIS routing of one notify job: none when the job is not
// routed (routing off or upload-only), else the routed scan's outcome for
// the kept files, stopped by the preemption test like a local scan, with
// the routing's verdict counts (they reach the statistics as an upload
// job's do).
using NotifyRoutedScan = std::function<std::optional<RoutedScan>(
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
  // In this order.
  enum class Kind : uint8_t {
    Empty = 0,            // the job lists nothing
    NoFiles = 1,          // no listed file exists as a regular file
    Interrupted = 2,      // preempted before or during the scan; no report
    Clean = 3,            // scanned, no report needed
    MalwareFound = 4,     // report written; PHP + JS malware + cloud-hash detections
    DetectionsFound = 5,  // report written; detections of every category but ignored
    ErrorsOnly = 6,       // report written for scan errors alone
  };

  Kind kind = Kind::Empty;
  // Clean: files scanned; MalwareFound, DetectionsFound: detections;
  // ErrorsOnly: scan errors; 0 otherwise.
  uint64_t count = 0;
  // Set for the three kinds that wrote a report.
  std::optional<std::filesystem::path> report_path;

  static NotifyJobResult empty() { return {Kind::Empty, 0, std::nullopt}; }
  static NotifyJobResult no_files() { return {Kind::NoFiles, 0, std::nullopt}; }
  static NotifyJobResult interrupted() { return {Kind::Interrupted, 0, std::nullopt}; }
  static NotifyJobResult clean(uint64_t files_scanned) {
    return {Kind::Clean, files_scanned, std::nullopt};
  }

  // `Empty`, `NoFiles`, `Interrupted`, `Clean { files_scanned: 3 }`,
  // `MalwareFound { count: 1, report_path: "/r/out/x.report" }`, ...
  [[nodiscard]] std::string debug_form() const;
  // What the daemon loop logs after "Notify job completed: {job} -> ":
  // "1 malware found, report: Some(\"/r/out/x.report\")", "2 suspicious
  // found, report: ...", "no detections, 3 scan errors, report: ...", or the
  // debug form for the kinds without a report.
  [[nodiscard]] std::string completion_summary() const;
  // The three kinds with a report are logged at info level, the others at
  // debug level.
  [[nodiscard]] bool wrote_report() const { return report_path.has_value(); }
  bool operator==(const NotifyJobResult&) const = default;
};

// Whether a job's finished result gets a report. Always for PHP-malware,
// JS-malware and cloud-hash detections and for any scan error (each one is
// a listed file without a verdict); with `report_all` also for suspicious,
// extended-suspicious, phishing and adware detections. Detections ignored
// by hash alone never do.
[[nodiscard]] bool should_write_report(const scanner::ScanResult& result, bool report_all);

// The job's identifier: its file's UUID, else the wall clock in
// nanoseconds since the epoch as 16 lower-case hex digits (all zeros before
// the epoch).
[[nodiscard]] std::string notify_job_id(const Job& job, utils::sys::Clock& clock);

// Runs one notify job. Errors: `ScanFailure` when the scan fails as a
// whole (no statistics counted), `WriteReport` when the report cannot be
// written (statistics counted, no notice sent); the job file stays for the
// caller either way.
[[nodiscard]] std::expected<NotifyJobResult, ResidentError> process_notify_job(
    const Job& job, const ResidentConfig& config, const NotifyJobContext& context,
    ResidentStats& stats, const PreemptionTest& preempted,
    utils::sys::Env& env = utils::sys::default_env());

}  // namespace tarnwick::resident
