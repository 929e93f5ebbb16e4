/*
 * Builds the JSON report once, sends it to a file, a stream or both, and then writes the CSV
 * report. An error normally ends the call at once, so a JSON failure also leaves the CSV report
 * unwritten.
 */
#include "main/report_writing.hpp"

#include <fmt/format.h>

#include "utils/debug_form.hpp"
#include "utils/log.hpp"

namespace tarnwick {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::scanner";

}  // namespace

utils::Status write_reports(const scanner::ScanResult& result, const ReportOptions& options,
                            std::optional<std::string_view> scan_failure,
                            const report::ReportEnv& env, std::FILE* json_out) {
  if (options.json_report || options.json_stdout) {
    const auto json = report::JsonReport::from_scan_result(result, options.encode_b64_filenames,
                                                           scan_failure, env);
    if (options.json_report) {
      auto written = json.write(*options.json_report);
      if (!written) {
        // With both JSON outputs asked for, a failed file write still lets the stream and then the
        // CSV report go out, and the call can return success.
        if (!options.json_stdout) return written;
        // The line names the path itself: show only the cause.
        TW_WARN("Failed to write JSON report to {}: {}",
                utils::debug_quote(options.json_report->native()), written.error().chain().back());
      }
    }
    if (options.json_stdout) {
      if (auto out = json.write_to(json_out); !out) {
        // The message is copied into `outer` first, because the next line moves the error away.
        std::string outer = fmt::format("standard output: {}", out.error().message());
        return utils::fail(std::move(out).error().context(std::move(outer)));
      }
    }
  }
  if (!options.csv_report) return {};
  return report::CsvReport::write(result, *options.csv_report, options.encode_b64_filenames, env);
}

}  // namespace tarnwick
