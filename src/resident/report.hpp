#pragma once
// The resident report of a notify job and the notice to the agent's sensor
// socket.
//
// A `ResidentReport` is built from a job's finished result and written as
// pretty-printed JSON (two-space indentation, keys in a fixed order) to
// "out/{job id}.report". The agent reads "out" while the daemon writes, so
// a report appears under its final name whole or not at all: the bytes go
// to a temporary file beside the target that is renamed over it; when that
// fails the target is written directly, and when that fails too what the
// direct write left is removed. No temporary file stays behind. The report
// directory is never created here: it is the one the daemon secured at
// start, and a missing one fails the write.
//
// The notice is one line, `{"method": "NOOP"}` and a line feed, sent on a
// fresh Unix stream connection with MSG_NOSIGNAL, so an agent that closed
// its end gives an error, never a SIGPIPE.
//
// Everything runs on the daemon thread; the clock and every file and socket
// call go through the `Env` handed in.
#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "report/report.hpp"
#include "resident/resident_error.hpp"
#include "scanner/detection.hpp"
#include "scanner/result/result.hpp"
#include "utils/sys/env.hpp"

namespace tarnwick::resident {

// The notice as sent: 18 bytes of JSON and a line feed.
inline constexpr std::string_view kSensorNotice = "{\"method\": \"NOOP\"}\n";
// Read and write timeouts of the notice's connection.
inline constexpr int kSensorSocketTimeoutMs = 1000;
// Program name and version in "ql_version".
inline constexpr std::string_view kReportProgramName = "tarnwick";

// One detection of a report; members in key order.
struct ReportEntry {
  std::string fn;      // path text, or the base64 of the path's bytes
  std::string sigid;   // "id_" + hex signature id; "id_" + name for extended suspicious
  std::string sn;      // signature name; for extended suspicious the same as sigid
  uint64_t pos = 0;    // match offset
  uint64_t sz = 0;     // file size
  int64_t ct = 0;      // change time
  int64_t mt = 0;      // modification time
  int64_t et = 0;      // when the entry was built (Unix seconds, UTC)
  std::string sha256;

  // `now_unix_seconds` becomes "et".
  [[nodiscard]] static ReportEntry from_detection(const scanner::Detection& detection,
                                                  bool encode_b64_filenames,
                                                  int64_t now_unix_seconds);
  bool operator==(const ReportEntry&) const = default;
};

struct ResidentReportSummary {
  std::string scan_id;
  double scan_time = 0.0;    // seconds
  double report_time = 0.0;  // whole Unix seconds when built
  uint64_t total_files = 0;
  std::string ql_version;
  std::string db_version;
  std::vector<report::ReportError> errors;
};

class ResidentReport {
 public:
  // Reads the clock once for "report_time" and once per entry for "et".
  [[nodiscard]] static ResidentReport from_scan_result(
      const scanner::ScanResult& result, std::string scan_id, bool encode_b64_filenames,
      utils::sys::Clock& clock = utils::sys::default_env());

  // The document as written (no line feed after the closing brace); an
  // error carries the serialiser's message.
  [[nodiscard]] std::expected<std::string, std::string> render() const;

  // Writes the report to `path`, whole or not at all (see above).
  // `WriteReport` names the path and the failure.
  [[nodiscard]] std::expected<void, ResidentError> write_atomic(
      const std::filesystem::path& path, utils::sys::Env& env = utils::sys::default_env()) const;

  [[nodiscard]] const ResidentReportSummary& summary() const { return summary_; }
  [[nodiscard]] const std::vector<ReportEntry>& php_malware() const { return php_malware_; }
  [[nodiscard]] const std::vector<ReportEntry>& extended_suspicious() const {
    return extended_suspicious_;
  }

 private:
  ResidentReportSummary summary_;
  std::vector<ReportEntry> php_malware_;
  std::vector<ReportEntry> js_malware_;
  std::vector<ReportEntry> sus_;
  std::vector<ReportEntry> extended_suspicious_;
  std::vector<ReportEntry> cloudhash_;
  std::vector<ReportEntry> phishing_;
  std::vector<ReportEntry> adware_;
};

// Writes `bytes` to `path` whole or not at all: through a temporary file
// beside it, else directly, removing a failed direct write's remains. The
// error is the direct write's (or the temporary's when no direct write
// was tried).
[[nodiscard]] std::expected<void, OsError> write_report_file(const std::filesystem::path& path,
                                                             std::string_view bytes,
                                                             utils::sys::Env& env);

// Sends the notice to the agent's socket at `path`. A path whose status
// cannot be read (no agent listening there) is success without a send; a
// notice the socket would not take at once is success too (the agent's
// queue holds it or the agent is busy). Socket, connect and option
// failures come back without a log line; a failed write is logged.
[[nodiscard]] std::expected<void, OsError> notify_sensor_socket(
    const std::filesystem::path& path, utils::sys::Env& env = utils::sys::default_env());

}  // namespace tarnwick::resident
