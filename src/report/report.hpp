#pragma once
// Report writers: the JSON report and the CSV report of a one-shot scan, and
// the error rows both draw from the scan result's failed files.
//
// The writers are sinks over a finished `ScanResult`: they borrow it and
// never change it. A `JsonReport` holds a pointer to the result it was built
// from, so the result must outlive it; `CsvReport` is a single call.
//
// Values that change from run to run (the wall clock and the process
// statistics) come through a `ReportEnv`, so tests inject fixed ones and
// compare reports byte for byte.
//
// A failed scan still gets its reports. So that such a report never reads
// as a clean scan, the caller passes the failure text (`scan_failure`) and
// it lands as the first error row of the JSON report: an entry of
// "summary"."errors" whose "file" is the scan path. The CSV format has no
// error records; a failed scan's CSV report lists no detections.
//
// Files are replaced through the atomic file write, since other processes
// (the host product's agent) read them, and are created with mode 0666
// minus the umask. Missing parent directories are not created: a mistyped
// directory fails the report instead of growing a tree. Every file error
// names the file. Standard output gets the JSON text streamed in 256 KiB
// chunks.
//
// Bounds: the suspicious, extended-suspicious and ignored arrays of the JSON
// report list at most kLimitedListEntries entries each (their counters keep
// the full numbers), and error rows stop after kMaxErrorRowsBeforeStop + 1.
//
// Thread-safety: none needed; a report is built and written on the thread
// that owns the finished result.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "proc_stats/proc_stats.hpp"
#include "scanner/detection.hpp"
#include "scanner/result/result.hpp"
#include "utils/error.hpp"

namespace tarnwick::report {

// Entries listed per limited JSON array; keeps the report's size bounded
// however many low-severity detections a scan finds.
inline constexpr size_t kLimitedListEntries = 200;
// Error rows are no longer added once the list holds more than this many
// (so it stops at 501 rows), however many files failed.
inline constexpr size_t kMaxErrorRowsBeforeStop = 500;
// Chunk size of the standard-output writer.
inline constexpr size_t kStdoutBufferBytes = 256 * 1024;

// Mode of a new report file before the umask: readable by the host
// product's agent, whoever it runs as.
inline constexpr unsigned kReportFileMode = 0666;

// Whether a report could be created at `path` now: not a directory, its
// parent an existing directory the process may create files in (or the file
// itself writable). The error names the path. Checked before a scan starts,
// so that a mistyped report path fails at once, not after the scan.
[[nodiscard]] utils::Status check_report_path(const std::filesystem::path& path);

// The clock and process statistics a report reads.
struct ReportEnv {
  // UTC seconds since 1970, truncated; negative before 1970.
  std::function<int64_t()> now_unix_seconds;
  std::function<proc_stats::ProcStats()> proc_stats;

  // The system clock and a fresh /proc/self snapshot.
  static ReportEnv system();
};

// One error row of a report; members in JSON key order.
struct ReportError {
  std::string type;
  std::string file;
  std::string hash;
  std::string component;
  std::string error;
  bool operator==(const ReportError&) const = default;
};

// {"type", "file", "hash", "component", "error"}, all strings.
[[nodiscard]] nlohmann::ordered_json to_json(const ReportError& row);

namespace errors {

// Rows for the scan errors in list order: only the first error of each file
// (by its lossily decoded name), at most kMaxErrorRowsBeforeStop + 1 rows.
[[nodiscard]] std::vector<ReportError> build_report_errors(
    std::span<const scanner::ScanError> errors);

// The row that marks a scan that failed as a whole.
[[nodiscard]] ReportError scan_failure_row(std::string_view scan_path, std::string_view failure);

}  // namespace errors

// The JSON report model: the summary is built once, entries are made from
// the borrowed detections as they are written.
class JsonReport {
 public:
  // Takes one process-statistics snapshot and reads the clock once for
  // "report_time". Never fails.
  [[nodiscard]] static JsonReport from_scan_result(
      const scanner::ScanResult& result, bool encode_b64_filenames,
      std::optional<std::string_view> scan_failure = std::nullopt,
      ReportEnv env = ReportEnv::system());

  // Replaces the file at `path` with the report; no newline after the
  // closing brace.
  [[nodiscard]] utils::Status write(const std::filesystem::path& path) const;
  // Writes the report and one "\n" to `out` (standard output in the
  // program), holding the stream's lock throughout, and flushes it.
  [[nodiscard]] utils::Status write_to(std::FILE* out) const;

  // The document as `write` would store it.
  [[nodiscard]] std::string render() const;

  [[nodiscard]] const nlohmann::ordered_json& summary() const { return summary_; }

 private:
  struct EntrySeq {
    std::string_view name;  // JSON member name
    std::span<const scanner::Detection> detections;
  };

  JsonReport() = default;
  template <typename Sink>
  [[nodiscard]] utils::Status serialize(Sink& sink) const;

  nlohmann::ordered_json summary_;
  std::vector<EntrySeq> arrays_;
  bool encode_b64_filenames_ = false;
  std::function<int64_t()> clock_;
};

// The CSV report: one record per detection, no header.
class CsvReport {
 public:
  // Replaces the file at `path` with the records of every detection in
  // category order.
  [[nodiscard]] static utils::Status write(const scanner::ScanResult& result,
                                           const std::filesystem::path& path,
                                           bool encode_b64_filenames,
                                           const ReportEnv& env = ReportEnv::system());

  // The file's content, as `write` would store it.
  [[nodiscard]] static std::string render(const scanner::ScanResult& result,
                                          bool encode_b64_filenames, int64_t report_time);
};

}  // namespace tarnwick::report
