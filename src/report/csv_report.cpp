// The CSV report: one 11-field record per detection, no header line.
//
//   code,file,,ctime,mtime,size,report_time,sig_id,sha1,name,sha256
//
// A field is quoted only when it holds a comma, a double quote, CR or LF;
// quotes inside are doubled. Nothing else is escaped.
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "report/report.hpp"
#include "report/report_text.hpp"
#include "utils/debug_form.hpp"

namespace tarnwick::report {
namespace {

using scanner::DetectionCategory;

// Codes by category value; PHP malware, phishing and adware share "p".
constexpr std::array<std::string_view, scanner::kDetectionCategoryCount> kCategoryCodes = {
    "p", "j", "p", "p", "s", "es", "c", "is"};

void append_field(std::string& out, std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    out.append(field);
    return;
  }
  out.push_back('"');
  for (char c : field) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
}

void append_record(std::string& out, std::initializer_list<std::string_view> fields) {
  bool first = true;
  for (std::string_view field : fields) {
    if (!first) out.push_back(',');
    first = false;
    append_field(out, field);
  }
  out.push_back('\n');
}

std::string_view category_code(DetectionCategory category) {
  const auto index = static_cast<size_t>(category);
  return index < kCategoryCodes.size() ? kCategoryCodes[index] : std::string_view("?");
}

void append_detection(std::string& out, const scanner::Detection& d, bool encode_b64,
                      std::string_view report_time) {
  append_record(out, {category_code(d.category),
                      detail::report_file_name(d.path, encode_b64), "", fmt::to_string(d.ctime),
                      fmt::to_string(d.mtime), fmt::to_string(d.size), report_time,
                      fmt::to_string(d.sig_id), utils::utf8_lossy(d.sha1),
                      utils::utf8_lossy(d.name), utils::utf8_lossy(d.sha256)});
}

}  // namespace

std::string CsvReport::render(const scanner::ScanResult& result, bool encode_b64_filenames,
                              int64_t report_time) {
  // The older format has no negative times: a clock before 1970 reads 0.
  const std::string time_text = fmt::to_string(std::max<int64_t>(report_time, 0));
  std::string out;
  for (uint8_t c = 0; c < scanner::kDetectionCategoryCount; ++c) {
    for (const auto& d : result.list_for(static_cast<DetectionCategory>(c))) {
      append_detection(out, d, encode_b64_filenames, time_text);
    }
  }
  return out;
}

utils::Status CsvReport::write(const scanner::ScanResult& result,
                               const std::filesystem::path& path, bool encode_b64_filenames,
                               const ReportEnv& env) {
  const int64_t now = env.now_unix_seconds ? env.now_unix_seconds()
                                           : ReportEnv::system().now_unix_seconds();
  return detail::store_report_file(path,
                                   render(result, encode_b64_filenames, now));
}

}  // namespace tarnwick::report
