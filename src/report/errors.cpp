#include <string>
#include <unordered_set>

#include "report/report.hpp"
#include "utils/debug_form.hpp"

namespace tarnwick::report {
namespace {

constexpr std::string_view kRowType = "scan";
constexpr std::string_view kRowComponent = "Scanner";

ReportError make_row(std::string file, std::string_view message) {
  return ReportError{std::string(kRowType), std::move(file), std::string(),
                     std::string(kRowComponent), std::string(message)};
}

}  // namespace

nlohmann::ordered_json to_json(const ReportError& row) {
  // JSON strings must be UTF-8; texts that are not get the one lossy rule
  // here rather than failing the whole report.
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  out["type"] = utils::utf8_lossy(row.type);
  out["file"] = utils::utf8_lossy(row.file);
  out["hash"] = utils::utf8_lossy(row.hash);
  out["component"] = utils::utf8_lossy(row.component);
  out["error"] = utils::utf8_lossy(row.error);
  return out;
}

namespace errors {

std::vector<ReportError> build_report_errors(std::span<const scanner::ScanError> errors) {
  std::vector<ReportError> rows;
  // Keyed by the decoded text: two byte paths that decode alike are one file.
  std::unordered_set<std::string> seen;
  for (const auto& error : errors) {
    if (rows.size() > kMaxErrorRowsBeforeStop) break;
    std::string file = utils::utf8_lossy(error.path);
    if (!seen.insert(file).second) continue;
    rows.push_back(make_row(std::move(file), error.message));
  }
  return rows;
}

ReportError scan_failure_row(std::string_view scan_path, std::string_view failure) {
  return make_row(utils::utf8_lossy(scan_path), failure);
}

}  // namespace errors
}  // namespace tarnwick::report
