#pragma once
// What is done to a finished `ScanResult` before it leaves the process:
// admin-tool detections re-filed as extended suspicious, the JSON and CSV
// reports written, and the plain-text summary printed; and the detection
// the scan makes of a known-vulnerable component (a pure function).
//
// All three run on the thread that owns the finished result, after every
// scanning thread has stopped; none keeps state. Writing goes through the
// report writers (report/report.hpp); a failed scan passes its failure text
// so that its reports carry it as an error row and never read as clean.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/report.hpp"
#include "scanner/result/result.hpp"
#include "utils/error.hpp"

namespace tarnwick::scanner {

// The command-line values that decide which reports are written.
struct ReportOptions {
  std::optional<std::filesystem::path> json_report;
  bool json_stdout = false;
  std::optional<std::filesystem::path> csv_report;
  bool encode_b64_filenames = false;
};

// Unless `detect_admin_tools`, moves the detections of the PHP-malware,
// JS-malware, suspicious and cloud-hash lists whose names name an admin
// tool to the extended-suspicious list, their "-BLKH-SA-", "-BLKH-", "-INJ-"
// or "-SA-" infix rewritten to "-ESUS-". The moved detections of one list
// arrive in reverse order.
void sanitize_admin_tools_detections(ScanResult& result, bool detect_admin_tools);

// The JSON report (to its file and/or `json_out`) and then the CSV report,
// as `options` ask. Returns the first writer error that ends the call; a
// failed JSON file write only warns when the report also goes to
// `json_out`.
[[nodiscard]] utils::Status write_reports(
    const ScanResult& result, const ReportOptions& options,
    std::optional<std::string_view> scan_failure = std::nullopt,
    const report::ReportEnv& env = report::ReportEnv::system(), std::FILE* json_out = stdout);

// The extended-suspicious detection of a file the cloud hash lookup knows
// as a vulnerable component: named "VULN-ESUS-" followed by `tags` joined
// with ",", both digests of `content`, its length as the size, ids and
// offsets 0.
[[nodiscard]] Detection make_vuln_esus_detection(std::string path,
                                                 const std::vector<std::string>& tags,
                                                 std::string_view content, int64_t mtime,
                                                 int64_t ctime);

// The "=== Scan Summary ===" block.
void print_summary(const ScanResult& result, std::FILE* out = stdout);

}  // namespace tarnwick::scanner
