// The JSON report.
//
// Layout: one pretty-printed object (2-space indent) with "summary" first and
// then one array per category. The summary is small and built whole as an
// ordered_json when the model is made. Detection entries are not: each one is
// made from its Detection, written and dropped in turn, so no second list of
// entries is ever held. The outer object is therefore written by hand, and
// values are laid out by our own pretty printer: nlohmann's dump pads float
// exponents ("1e-06"), which is not the shortest form the report promises.
// String escaping is still nlohmann's.
#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>

#include "utils/version.hpp"
#include "report/report.hpp"
#include "report/report_text.hpp"
#include "utils/debug_form.hpp"
#include "utils/file_io.hpp"
#include "utils/sys/env.hpp"

namespace tarnwick::report {
namespace {

using nlohmann::ordered_json;
using scanner::DetectionCategory;

constexpr int kIndent = 2;

double seconds(scanner::Duration d) {
  const int64_t ns = d.count();
  return static_cast<double>(ns / 1'000'000'000) + static_cast<double>(ns % 1'000'000'000) / 1e9;
}

// Figures the report keeps to 32 bits for readers of the older format.
uint64_t capped_u32(uint64_t v) {
  return std::min<uint64_t>(v, std::numeric_limits<uint32_t>::max());
}

int64_t system_unix_seconds() {
  // duration_cast truncates: whole seconds, negative before 1970.
  return std::chrono::duration_cast<std::chrono::seconds>(
             utils::sys::default_env().system_now().time_since_epoch())
      .count();
}

// Shortest text that reads back as `v`, laid out as plain decimal for
// moderate exponents and as "de-7" / "d.ddde17" otherwise (no "+", no exponent
// padding); a decimal always carries a fraction, so 3 reads "3.0".
void append_float(std::string& out, double v) {
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));  // "-d.ddde-XX"
  if (sci.front() == '-') {
    out.push_back('-');
    sci.remove_prefix(1);
  }
  const size_t e_pos = sci.find('e');
  std::string digits(sci.substr(0, e_pos));
  std::erase(digits, '.');
  int exponent = 0;
  std::from_chars(sci.data() + e_pos + 1 + (sci[e_pos + 1] == '+' ? 1 : 0), sci.data() + sci.size(),
                  exponent);
  const int length = static_cast<int>(digits.size());
  const int point = exponent + 1;  // digits before the decimal point
  if (point >= length && point <= 16) {
    out += digits;
    out.append(static_cast<size_t>(point - length), '0');
    out += ".0";
  } else if (point > 0 && point <= 16) {
    out.append(digits, 0, static_cast<size_t>(point));
    out.push_back('.');
    out.append(digits, static_cast<size_t>(point));
  } else if (point > -5 && point <= 0) {
    out += "0.";
    out.append(static_cast<size_t>(-point), '0');
    out += digits;
  } else {
    out.push_back(digits[0]);
    if (length > 1) {
      out.push_back('.');
      out.append(digits, 1);
    }
    out += fmt::format("e{}", exponent);
  }
}

void append_string(std::string& out, std::string_view text) {
  out += ordered_json(text).dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

void append_pad(std::string& out, int depth) {
  out.append(static_cast<size_t>(depth * kIndent), ' ');
}

// Pretty form of a value whose first line starts at nesting `depth`. Only
// our own summary and entry trees come here, a handful of levels deep.
void append_pretty(std::string& out, const ordered_json& v, int depth) {
  switch (v.type()) {
    case ordered_json::value_t::object:
    case ordered_json::value_t::array: {
      const bool object = v.is_object();
      if (v.empty()) {
        out += object ? "{}" : "[]";
        return;
      }
      out.push_back(object ? '{' : '[');
      bool first = true;
      for (auto it = v.begin(); it != v.end(); ++it) {
        out += first ? "\n" : ",\n";
        first = false;
        append_pad(out, depth + 1);
        if (object) {
          append_string(out, it.key());
          out += ": ";
        }
        append_pretty(out, *it, depth + 1);
      }
      out.push_back('\n');
      append_pad(out, depth);
      out.push_back(object ? '}' : ']');
      return;
    }
    case ordered_json::value_t::string:
      append_string(out, v.get_ref<const std::string&>());
      return;
    case ordered_json::value_t::number_float:
      append_float(out, v.get<double>());
      return;
    default:
      out += v.dump();
      return;
  }
}

std::string pretty_at_depth(const ordered_json& v, int depth) {
  std::string out;
  append_pretty(out, v, depth);
  return out;
}

ordered_json counters_json(const scanner::ScanResult& r) {
  ordered_json c = ordered_json::object();
  c["php_malware"] = static_cast<uint64_t>(r.php_malware.size());
  c["js_malware"] = static_cast<uint64_t>(r.js_malware.size());
  c["phishing"] = static_cast<uint64_t>(r.phishing.size());
  c["adware"] = static_cast<uint64_t>(r.adware.size());
  c["suspicious"] = static_cast<uint64_t>(r.suspicious.size());
  c["cloudhash"] = static_cast<uint64_t>(r.cloudhash.size());
  return c;
}

ordered_json errors_json(const scanner::ScanResult& r, std::optional<std::string_view> failure) {
  ordered_json rows = ordered_json::array();
  if (failure) rows.push_back(to_json(errors::scan_failure_row(r.scan_path, *failure)));
  for (const auto& row : errors::build_report_errors(r.errors)) rows.push_back(to_json(row));
  return rows;
}

// The figures of the result's table that the summary writes at `place`.
void add_figures(ordered_json& s, const scanner::ScanResult& r, scanner::ScanFigure::Place place) {
  using Form = scanner::ScanFigure::Form;
  for (const scanner::ScanFigure& f : scanner::scan_figures()) {
    if (f.place != place) continue;
    const std::string key(f.key);
    switch (f.form) {
      case Form::Seconds: s[key] = seconds(r.*f.duration); break;
      case Form::Count: s[key] = r.*f.count; break;
      case Form::CappedCount: s[key] = capped_u32(r.*f.count); break;
      case Form::Flag: s[key] = r.*f.flag; break;
    }
  }
}

void add_process_figures(ordered_json& s, const proc_stats::ProcStats& ps) {
  s["cpu_user"] = ps.cpu_user;
  s["cpu_system"] = ps.cpu_system;
  s["rchar"] = ps.rchar;
  s["wchar"] = ps.wchar;
  s["syscr"] = ps.syscr;
  s["syscw"] = ps.syscw;
  s["read_bytes"] = ps.read_bytes;
  s["write_bytes"] = ps.write_bytes;
  s["cancelled_write_bytes"] = ps.cancelled_write_bytes;
}

ordered_json build_summary(const scanner::ScanResult& r, const proc_stats::ProcStats& ps,
                           int64_t report_time, std::optional<std::string_view> failure) {
  ordered_json s = ordered_json::object();
  s["scan_path"] = utils::utf8_lossy(r.scan_path);
  s["ql_version"] = fmt::format("tarnwick-{}", utils::kProgramVersion);
  s["db_version"] = utils::utf8_lossy(r.db_version);
  add_figures(s, r, scanner::ScanFigure::Place::Lead);
  s["report_time"] = report_time;
  add_figures(s, r, scanner::ScanFigure::Place::Files);
  if (!r.decision_stats.empty()) {
    s["decision_stats"] = scanner::decision_stats::report_json(r.decision_stats.report_data());
  }
  add_figures(s, r, scanner::ScanFigure::Place::Body);
  s["mem_peak"] = ps.mem_peak;
  s["counters"] = counters_json(r);
  add_process_figures(s, ps);
  s["errors"] = errors_json(r, failure);
  return s;
}

ordered_json make_entry(const scanner::Detection& d, bool encode_b64, int64_t now) {
  const bool extended = d.category == DetectionCategory::ExtendedSuspicious;
  // Extended-suspicious signatures have no numeric id of their own: both
  // "sigid" and "sn" carry the name.
  const std::string sigid =
      extended ? "id_" + utils::utf8_lossy(d.name) : fmt::format("id_{:08x}", d.sig_id);
  ordered_json e = ordered_json::object();
  e["fn"] = detail::report_file_name(d.path, encode_b64);
  e["sigid"] = sigid;
  e["sn"] = extended ? sigid : utils::utf8_lossy(d.name);
  e["et"] = now;
  e["sz"] = d.size;
  e["ct"] = d.ctime;
  e["mt"] = d.mtime;
  e["sha256"] = utils::utf8_lossy(d.sha256);
  e["hash"] = utils::utf8_lossy(d.sha1);
  return e;
}

std::span<const scanner::Detection> first(const std::vector<scanner::Detection>& list,
                                          size_t limit) {
  return std::span<const scanner::Detection>(list).first(std::min(limit, list.size()));
}

// Collects the whole document (for the atomic file write).
struct StringSink {
  std::string out;
  utils::Status put(std::string_view text) {
    out.append(text);
    return {};
  }
};

// Streams to a stdio stream in chunks; the caller holds the stream's lock.
class StreamSink {
 public:
  explicit StreamSink(std::FILE* out) : out_(out) { buf_.reserve(kStdoutBufferBytes); }
  utils::Status put(std::string_view text) {
    buf_.append(text);
    if (buf_.size() >= kStdoutBufferBytes) return flush();
    return {};
  }
  utils::Status flush() {
    if (!buf_.empty()) {
      errno = 0;
      const size_t n = ::fwrite_unlocked(buf_.data(), 1, buf_.size(), out_);
      if (n != buf_.size()) return utils::fail(utils::os_error_text(errno != 0 ? errno : EIO));
      buf_.clear();
    }
    if (::fflush_unlocked(out_) != 0) return utils::fail(utils::os_error_text(errno));
    return {};
  }

 private:
  std::FILE* out_;
  std::string buf_;
};

}  // namespace

ReportEnv ReportEnv::system() {
  return ReportEnv{system_unix_seconds, [] { return proc_stats::ProcStats::collect(); }};
}

JsonReport JsonReport::from_scan_result(const scanner::ScanResult& result,
                                        bool encode_b64_filenames,
                                        std::optional<std::string_view> scan_failure,
                                        ReportEnv env) {
  if (!env.now_unix_seconds) env.now_unix_seconds = system_unix_seconds;
  const proc_stats::ProcStats ps =
      env.proc_stats ? env.proc_stats() : proc_stats::ProcStats::collect();
  JsonReport report;
  report.summary_ = build_summary(result, ps, env.now_unix_seconds(), scan_failure);
  report.encode_b64_filenames_ = encode_b64_filenames;
  report.clock_ = std::move(env.now_unix_seconds);
  report.arrays_ = {
      {"php_malware", result.php_malware},
      {"js_malware", result.js_malware},
      {"cloudhash", result.cloudhash},
      {"phishing", result.phishing},
      {"suspicious", first(result.suspicious, kLimitedListEntries)},
      {"extended-suspicious", first(result.extended_suspicious, kLimitedListEntries)},
      {"adware", result.adware},
      {"ignored-suspicious", first(result.ignored, kLimitedListEntries)},
  };
  return report;
}

template <typename Sink>
utils::Status JsonReport::serialize(Sink& sink) const {
  TW_TRY(sink.put("{\n  \"summary\": "));
  TW_TRY(sink.put(pretty_at_depth(summary_, 1)));
  for (const auto& array : arrays_) {
    TW_TRY(sink.put(fmt::format(",\n  \"{}\": ", array.name)));
    if (array.detections.empty()) {
      TW_TRY(sink.put("[]"));
      continue;
    }
    TW_TRY(sink.put("["));
    bool first_entry = true;
    for (const auto& detection : array.detections) {
      TW_TRY(sink.put(first_entry ? "\n    " : ",\n    "));
      first_entry = false;
      TW_TRY(sink.put(pretty_at_depth(make_entry(detection, encode_b64_filenames_, clock_()), 2)));
    }
    TW_TRY(sink.put("\n  ]"));
  }
  TW_TRY(sink.put("\n}"));
  return {};
}

std::string JsonReport::render() const {
  StringSink sink;
  // A string sink cannot fail.
  (void)serialize(sink);
  return std::move(sink.out);
}

utils::Status JsonReport::write(const std::filesystem::path& path) const {
  return detail::store_report_file(path, render());
}

utils::Status JsonReport::write_to(std::FILE* out) const {
  ::flockfile(out);
  StreamSink sink(out);
  utils::Status status = serialize(sink);
  if (status) status = sink.put("\n");
  if (status) status = sink.flush();
  ::funlockfile(out);
  return status;
}

}  // namespace tarnwick::report
