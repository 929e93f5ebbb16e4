#include "main/report_writing.hpp"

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
        if (!options.json_stdout) return written;
        TW_WARN("Failed to write JSON report to {}: {}",
                utils::debug_quote(options.json_report->native()), written.error().message());
      }
    }
    if (options.json_stdout) TW_TRY(json.write_to(json_out));
  }
  if (!options.csv_report) return {};
  return report::CsvReport::write(result, *options.csv_report, options.encode_b64_filenames,
                                  scan_failure, env);
}

}  // namespace tarnwick
