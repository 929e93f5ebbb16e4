#include "resident/report.hpp"

#include <fcntl.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <iterator>
#include <span>

#include <fmt/format.h>

#include "report/report_text.hpp"
#include "resident/env_fd.hpp"
#include "scanner/detached/detached.hpp"
#include "utils/debug_form.hpp"
#include "utils/log.hpp"
#include "utils/version.hpp"

namespace tarnwick::resident {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr std::string_view kLogTarget = "tarnwick::resident::report";
// Report files are created 0666 less the umask: the agent reads them,
// whoever it runs as.
constexpr mode_t kReportMode = 0666;
constexpr std::string_view kTempNameAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Random characters after ".tmp" in a temporary name.
constexpr size_t kTempRandomChars = 6;
// Fresh names tried when one is taken; a long run of collisions among 62^6
// names means something else is wrong, so the direct write takes over.
constexpr int kMaxTempNameAttempts = 16;

int64_t unix_seconds(utils::sys::Clock& clock) {
  // Whole seconds, rounded towards minus infinity before the epoch.
  const int64_t ns = clock.wall_ns();
  const int64_t s = ns / 1'000'000'000;
  return (ns % 1'000'000'000 < 0) ? s - 1 : s;
}

std::vector<ReportEntry> entries_of(const std::vector<scanner::Detection>& list, bool b64,
                                    utils::sys::Clock& clock) {
  std::vector<ReportEntry> out;
  out.reserve(list.size());
  for (const auto& d : list) out.push_back(ReportEntry::from_detection(d, b64, unix_seconds(clock)));
  return out;
}

// Rough bytes of one entry's text, for the first reservation.
constexpr size_t kEntryTextEstimate = 320;

// `text` as a JSON string, as the JSON library writes it: quotes,
// backslashes and the short escapes, other control characters as \u00xx,
// everything else (UTF-8 included) as it is. `text` must be valid UTF-8.
void append_json_string(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.push_back('"');
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out.push_back(kHex[c >> 4]);
          out.push_back(kHex[c & 0xf]);
        } else {
          out.push_back(ch);
        }
    }
  }
  out.push_back('"');
}

void append_lossy_string(std::string& out, std::string_view text) {
  if (utils::is_valid_utf8(text)) return append_json_string(out, text);
  append_json_string(out, utils::utf8_lossy(text));
}

// One entry as an element of a top-level list (four spaces in).
void append_entry(std::string& out, const ReportEntry& e) {
  out += "    {\n      \"fn\": ";
  append_lossy_string(out, e.fn);
  out += ",\n      \"sigid\": ";
  append_lossy_string(out, e.sigid);
  out += ",\n      \"sn\": ";
  append_lossy_string(out, e.sn);
  fmt::format_to(std::back_inserter(out),
                 ",\n      \"pos\": {},\n      \"sz\": {},\n      \"ct\": {},\n      \"mt\": {},"
                 "\n      \"et\": {},\n      \"sha256\": ",
                 e.pos, e.sz, e.ct, e.mt, e.et);
  append_lossy_string(out, e.sha256);
  out += "\n    }";
}

// ",\n  \"name\": [...]" with the list's entries; "[]" when empty.
void append_list(std::string& out, std::string_view name, const std::vector<ReportEntry>& list) {
  out += ",\n  ";
  append_json_string(out, name);
  out += ": [";
  if (list.empty()) {
    out += "]";
    return;
  }
  out += "\n";
  for (size_t i = 0; i < list.size(); ++i) {
    if (i != 0) out += ",\n";
    append_entry(out, list[i]);
  }
  out += "\n  ]";
}

std::optional<std::string> temp_name(utils::sys::Env& env) {
  std::array<std::byte, kTempRandomChars> raw{};
  if (utils::sys::random_bytes(env, raw) != 0) return std::nullopt;
  std::string out = ".tmp";
  for (std::byte b : raw) {
    out.push_back(kTempNameAlphabet[static_cast<size_t>(b) % kTempNameAlphabet.size()]);
  }
  return out;
}

// Writes through a fresh temporary file beside `path`, renamed over it.
// Leaves no temporary behind; 0 or the errno of the failed step.
int write_via_temp(const fs::path& path, std::string_view bytes, utils::sys::Env& env) {
  const fs::path parent = path.parent_path();
  const fs::path dir = parent.empty() ? fs::path(".") : parent;
  for (int attempt = 0; attempt < kMaxTempNameAttempts; ++attempt) {
    auto name = temp_name(env);
    if (!name) return errno;
    const fs::path temp = dir / *name;
    const int raw = env.open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                             kReportMode);
    if (raw < 0) {
      if (errno == EEXIST) continue;
      return errno;
    }
    int err = 0;
    {
      EnvFd fd(env, raw);
      if (utils::sys::write_full(env, fd.get(), bytes) != 0) err = errno;
      // A close can report a deferred write error (network file systems).
      if (err == 0 && env.close(fd.release()) != 0) err = errno;
    }
    if (err == 0 && env.rename(temp.c_str(), path.c_str()) != 0) err = errno;
    if (err != 0) env.unlink(temp.c_str());
    return err;
  }
  return EEXIST;
}

// Writes `path` in place, never through a symbolic link at it; a write that
// fails after the open removes what it left, so no cut report remains.
int write_direct(const fs::path& path, std::string_view bytes, utils::sys::Env& env) {
  const int raw =
      env.open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, kReportMode);
  if (raw < 0) return errno;
  int err = 0;
  {
    EnvFd fd(env, raw);
    if (utils::sys::write_full(env, fd.get(), bytes) != 0) err = errno;
    if (err == 0 && env.close(fd.release()) != 0) err = errno;
  }
  if (err != 0) env.unlink(path.c_str());
  return err;
}

}  // namespace

ReportEntry ReportEntry::from_detection(const scanner::Detection& d, bool encode_b64_filenames,
                                        int64_t now_unix_seconds) {
  ReportEntry e;
  e.fn = report::detail::report_file_name(d.path, encode_b64_filenames);
  if (d.category == scanner::DetectionCategory::ExtendedSuspicious) {
    e.sigid = "id_" + d.name;
    e.sn = e.sigid;
  } else {
    e.sigid = fmt::format("id_{:x}", d.sig_id);
    e.sn = d.name;
  }
  e.pos = d.offset;
  e.sz = d.size;
  e.ct = d.ctime;
  e.mt = d.mtime;
  e.et = now_unix_seconds;
  e.sha256 = d.sha256;
  return e;
}

ResidentReport ResidentReport::from_scan_result(const scanner::ScanResult& result,
                                                std::string scan_id, bool encode_b64_filenames,
                                                utils::sys::Clock& clock) {
  ResidentReport r;
  r.summary_.scan_id = std::move(scan_id);
  r.summary_.report_time = static_cast<double>(unix_seconds(clock));
  r.summary_.scan_time = static_cast<double>(result.scan_time.count()) / 1e9;
  r.summary_.total_files = result.total_files;
  r.summary_.ql_version = fmt::format("{}-{}", kReportProgramName, utils::kProgramVersion);
  r.summary_.db_version = result.db_version;
  r.summary_.errors = report::errors::build_report_errors(result.errors);
  r.php_malware_ = entries_of(result.php_malware, encode_b64_filenames, clock);
  r.js_malware_ = entries_of(result.js_malware, encode_b64_filenames, clock);
  r.sus_ = entries_of(result.suspicious, encode_b64_filenames, clock);
  r.extended_suspicious_ = entries_of(result.extended_suspicious, encode_b64_filenames, clock);
  r.cloudhash_ = entries_of(result.cloudhash, encode_b64_filenames, clock);
  r.phishing_ = entries_of(result.phishing, encode_b64_filenames, clock);
  r.adware_ = entries_of(result.adware, encode_b64_filenames, clock);
  return r;
}

std::expected<std::string, std::string> ResidentReport::render() const {
  // The summary is small and goes through the JSON library; the lists,
  // which may hold many thousands of entries, are written straight into
  // the text in the library's own pretty-printed form, without building a
  // document of them first.
  std::string summary_text;
  try {
    Json summary = Json::object();
    summary["scan_id"] = utils::utf8_lossy(summary_.scan_id);
    summary["scan_time"] = summary_.scan_time;
    summary["report_time"] = summary_.report_time;
    summary["total_files"] = summary_.total_files;
    summary["ql_version"] = summary_.ql_version;
    summary["db_version"] = utils::utf8_lossy(summary_.db_version);
    Json errors = Json::array();
    for (const auto& row : summary_.errors) errors.push_back(report::to_json(row));
    summary["errors"] = std::move(errors);
    summary_text = summary.dump(2);
  } catch (const nlohmann::json::exception& e) {
    return std::unexpected(std::string(e.what()));
  }

  std::string out;
  size_t entries = php_malware_.size() + js_malware_.size() + sus_.size() +
                   extended_suspicious_.size() + cloudhash_.size() + phishing_.size() +
                   adware_.size();
  out.reserve(summary_text.size() + 512 + entries * kEntryTextEstimate);
  out += "{\n  \"summary\": ";
  // One level deeper: every line after the first gains two spaces (no
  // string in the text holds a raw line feed).
  for (char c : summary_text) {
    out.push_back(c);
    if (c == '\n') out += "  ";
  }
  append_list(out, "php_malware", php_malware_);
  append_list(out, "js_malware", js_malware_);
  append_list(out, "sus", sus_);
  append_list(out, "extended-suspicious", extended_suspicious_);
  append_list(out, "cloudhash", cloudhash_);
  if (!phishing_.empty()) append_list(out, "phishing", phishing_);
  if (!adware_.empty()) append_list(out, "adware", adware_);
  out += "\n}";
  return out;
}

std::expected<void, ResidentError> ResidentReport::write_atomic(const fs::path& path,
                                                               utils::sys::Env& env) const {
  auto bytes = render();
  if (!bytes) {
    return std::unexpected(
        ResidentError::write_report(path, OsError::custom(EINVAL, std::move(bytes.error()))));
  }
  if (auto written = write_report_file(path, *bytes, env); !written) {
    return std::unexpected(ResidentError::write_report(path, written.error()));
  }
  TW_DEBUG("Wrote report to {}", utils::debug_quote(path.native()));
  return {};
}

std::expected<void, OsError> write_report_file(const fs::path& path, std::string_view bytes,
                                               utils::sys::Env& env) {
  // The root and the empty path have no parent to hold a temporary.
  if (!path.relative_path().empty() && write_via_temp(path, bytes, env) == 0) return {};
  const int err = write_direct(path, bytes, env);
  if (err == 0) return {};
  return std::unexpected(OsError::from_errno(err));
}

std::expected<void, OsError> notify_sensor_socket(const fs::path& path, utils::sys::Env& env) {
  struct stat st {};
  if (env.stat(path.c_str(), &st) != 0) {
    TW_DEBUG("Sensor socket {} does not exist, skipping notification",
             utils::debug_quote(path.native()));
    return {};
  }
  using scanner::detached::SocketNoticeFailure;
  auto sent = scanner::detached::send_socket_notice(env, path, kSensorNotice, kSensorSocketTimeoutMs);
  if (sent) {
    TW_DEBUG("Sent to socket {}: {}", utils::debug_quote(path.native()),
             kSensorNotice.substr(0, kSensorNotice.size() - 1));
    return {};
  }
  const OsError error = OsError::from_errno(sent.error().err);
  if (sent.error().step == SocketNoticeFailure::Step::Connect) return std::unexpected(error);
  if (sent.error().err == EAGAIN || sent.error().err == EWOULDBLOCK) {
    TW_DEBUG("Socket write would block, message may be pending");
    return {};
  }
  TW_WARN("Failed to send to socket {}: {}", utils::debug_quote(path.native()), error.text());
  return std::unexpected(error);
}

}  // namespace tarnwick::resident
