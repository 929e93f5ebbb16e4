#pragma once
// The reports of a finished scan, as the command line asks for them.
//
// Runs on the thread that owns the finished result, after every scanning
// thread has stopped; keeps no state. Writing goes through the report
// writers (report/report.hpp); a failed scan passes its failure text so that
// its reports carry it as an error row and never read as clean.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>

#include "report/report.hpp"
#include "scanner/result/result.hpp"
#include "utils/error.hpp"

namespace tarnwick {

// The command-line values that decide which reports are written.
struct ReportOptions {
  std::optional<std::filesystem::path> json_report;
  bool json_stdout = false;
  std::optional<std::filesystem::path> csv_report;
  bool encode_b64_filenames = false;
};

// The JSON report (to its file and/or `json_out`) and then the CSV report,
// as `options` ask. Returns the first writer error that ends the call; a
// failed JSON file write only warns when the report also goes to
// `json_out`.
[[nodiscard]] utils::Status write_reports(
    const scanner::ScanResult& result, const ReportOptions& options,
    std::optional<std::string_view> scan_failure = std::nullopt,
    const report::ReportEnv& env = report::ReportEnv::system(), std::FILE* json_out = stdout);

}  // namespace tarnwick
