/*
 * Turns the text of up to four proc files into one snapshot of CPU, I/O and memory figures.
 * `collect_from` takes stat, io and the memory files in turn, and each step fills only its own
 * fields, so one that fails leaves zeros and the others still count. `read_proc_file` does all the
 * file reading; the parsers work on text alone and answer with zeros or nothing when they cannot
 * use it. Tick rate and page size come in through `ProcSource`, which `current` fills from
 * sysconf.
 */
#include "proc_stats/proc_stats.hpp"

#include <unistd.h>

#include <limits>
#include <string>
#include <vector>

#include "utils/debug_form.hpp"
#include "utils/file_io.hpp"
#include "utils/log.hpp"
#include "utils/sys/env.hpp"
#include "utils/text.hpp"

namespace tarnwick::proc_stats {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::proc_stats";

// Fields after the process name up to and including stime (state is the
// first of them, stime the 13th).
constexpr size_t kStatFieldsNeeded = 13;
// Counted from state as 0: state is field 3 of the stat line, so utime, field 14, is at 11 and
// stime, field 15, at 12.
constexpr size_t kStatUtimeIndex = 11;
constexpr size_t kStatStimeIndex = 12;

bool is_space(char c) { return utils::is_ascii_space(c); }

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

// The fields are views into `s`, so its text must outlive them. Runs of blanks count as one
// separator and blanks at either end give no empty field: "12  7 " yields "12" and "7".
std::vector<std::string_view> split_whitespace(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && is_space(s[i])) ++i;
    const size_t start = i;
    while (i < s.size() && !is_space(s[i])) ++i;
    if (i > start) out.push_back(s.substr(start, i - start));
  }
  return out;
}

// Calls `fn` with each line: lines end at "\n", a "\r" before it is dropped.
template <typename Fn>
void for_each_line(std::string_view text, Fn&& fn) {
  // Empty lines in the middle are passed on, but a final newline adds no extra line: "a\n\nb\n"
  // gives "a", "" and "b".
  while (!text.empty()) {
    const size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    fn(line);
    // Must stop here on the last line: `npos + 1` wraps to 0, so nothing would be removed and the
    // loop would never end.
    if (nl == std::string_view::npos) break;
    text.remove_prefix(nl + 1);
  }
}

// The whole file as text, or nothing when it cannot be read or is not UTF-8.
std::optional<std::string> read_proc_file(const std::filesystem::path& path) {
  auto text = utils::read_file_bounded(path, kMaxProcFileBytes);
  if (!text || !utils::is_valid_utf8(*text)) return std::nullopt;
  return std::move(*text);
}

// sysconf answers -1 when it has no value. Replacing anything not positive also keeps the divisor
// in `parse_stat` from being zero.
uint64_t ticks_per_second(long raw) {
  return raw <= 0 ? kFallbackClockTicks : static_cast<uint64_t>(raw);
}

void read_io(const std::filesystem::path& dir, ProcStats& out) {
  auto text = read_proc_file(dir / "io");
  if (!text) {
    TW_WARN("Cannot read /proc/self/io — I/O stats will be zero");
    return;
  }
  const IoCounters io = parse_io(*text);
  out.rchar = io.rchar;
  out.wchar = io.wchar;
  out.syscr = io.syscr;
  out.syscw = io.syscw;
  out.read_bytes = io.read_bytes;
  out.write_bytes = io.write_bytes;
  out.cancelled_write_bytes = io.cancelled_write_bytes;
}

// Fills the memory fields from status, and falls back to statm for `rss_anon` when status is
// unreadable or gave no nonzero RssAnon.
void read_memory(const ProcSource& source, ProcStats& out) {
  if (auto text = read_proc_file(source.self_dir / "status")) {
    out.vmhwm = parse_status_kb(*text, "VmHWM:");
    out.vmrss = parse_status_kb(*text, "VmRSS:");
    out.rss_anon = parse_status_kb(*text, "RssAnon:");
    // Saturating: a garbled VmHWM must not wrap into a small peak.
    constexpr uint64_t kMaxKb = std::numeric_limits<uint64_t>::max() / 1024;
    out.mem_peak = out.vmhwm > kMaxKb ? std::numeric_limits<uint64_t>::max() : out.vmhwm * 1024;
    // `parse_status_kb` gives 0 both for a missing line and for a real zero, so either case goes
    // on to statm.
    if (out.rss_anon != 0) return;
  } else {
    TW_WARN("Cannot read /proc/self/status — mem_peak will be zero");
  }
  // Older kernels have no RssAnon line: derive it from statm.
  if (auto statm = read_proc_file(source.self_dir / "statm")) {
    out.rss_anon = rss_anon_from_statm(*statm, source.page_size);
  }
}

}  // namespace

std::optional<uint64_t> parse_unsigned(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<uint64_t>(c - '0');
    // Tested before multiplying, so the product cannot wrap. With 1844674407370955161 read so far,
    // a further 5 gives exactly the 64-bit maximum and passes, while a 6 lowers the limit to
    // 1844674407370955160 and is refused.
    if (value > (std::numeric_limits<uint64_t>::max() - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

CpuTimes parse_stat(std::string_view text, long clock_ticks) {
  // Searching from the end steps over any ")" inside the process name: in "7 (a) b) S 1" the
  // fields start at "S".
  const size_t close = text.rfind(')');
  if (close == std::string_view::npos) return {};
  const auto fields = split_whitespace(trim(text.substr(close + 1)));
  // This check keeps the two fixed indexes below within the vector.
  if (fields.size() < kStatFieldsNeeded) {
    TW_WARN("/proc/self/stat has too few fields: {}", fields.size());
    return {};
  }
  const auto utime = parse_unsigned(fields[kStatUtimeIndex]);
  const auto stime = parse_unsigned(fields[kStatStimeIndex]);
  // One unreadable number zeroes both times, so a half-filled result is never returned.
  if (!utime || !stime) return {};
  const auto ticks = static_cast<double>(ticks_per_second(clock_ticks));
  // For example, 250 ticks at 100 per second are 2.5 seconds; the raw ticks are kept beside the
  // seconds.
  return CpuTimes{static_cast<double>(*utime) / ticks, static_cast<double>(*stime) / ticks, *utime,
                  *stime};
}

IoCounters parse_io(std::string_view text) {
  IoCounters io;
  // The slots point into the local `io`, so a matching line writes straight into the result.
  const std::pair<std::string_view, uint64_t*> slots[] = {
      {"rchar", &io.rchar},
      {"wchar", &io.wchar},
      {"syscr", &io.syscr},
      {"syscw", &io.syscw},
      {"read_bytes", &io.read_bytes},
      {"write_bytes", &io.write_bytes},
      {"cancelled_write_bytes", &io.cancelled_write_bytes},
  };
  for_each_line(text, [&](std::string_view line) {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return;
    const std::string_view key = trim(line.substr(0, colon));
    const auto value = parse_unsigned(trim(line.substr(colon + 1)));
    if (!value) return;
    for (const auto& [name, slot] : slots) {
      // The whole key is compared, so "cancelled_write_bytes" does not also land in `write_bytes`.
      if (name == key) *slot = *value;
    }
  });
  return io;
}

uint64_t parse_status_kb(std::string_view text, std::string_view key) {
  std::optional<uint64_t> found;
  for_each_line(text, [&](std::string_view line) {
    // `for_each_line` has no early exit, so once a number is found the remaining lines are walked
    // but ignored.
    if (found || !line.starts_with(key)) return;
    std::string_view rest = trim(line.substr(key.size()));
    while (rest.ends_with("kB")) rest.remove_suffix(2);
    // A line with the right key but no valid number leaves `found` empty, so a later line may
    // still supply it. "VmRSS:  1234 kB" gives 1234.
    found = parse_unsigned(trim(rest));
  });
  return found.value_or(0);
}

// The second and third fields are resident and shared pages. With "5000 1200 200" and 4096-byte
// pages, 1000 pages remain, which is 4000 kB.
uint64_t rss_anon_from_statm(std::string_view text, uint64_t page_size) {
  const auto fields = split_whitespace(text);
  const auto resident = fields.size() > 1 ? parse_unsigned(fields[1]) : std::nullopt;
  if (!resident) return 0;
  const auto shared = fields.size() > 2 ? parse_unsigned(fields[2]) : std::nullopt;
  // Subtracting at most `resident` keeps the unsigned result from wrapping; a missing or
  // unreadable shared count is taken as 0.
  const uint64_t pages = *resident - std::min(*resident, shared.value_or(0));
  // 128-bit product: garbled page counts must not wrap.
  const unsigned __int128 kb = static_cast<unsigned __int128>(pages) * page_size / 1024;
  return kb > std::numeric_limits<uint64_t>::max() ? std::numeric_limits<uint64_t>::max()
                                                    : static_cast<uint64_t>(kb);
}

uint64_t usable_page_size(long raw) {
  if (raw > 0) return static_cast<uint64_t>(raw);
  TW_WARN("sysconf(_SC_PAGESIZE) returned {}; assuming {} bytes for /proc/self/statm", raw,
          kFallbackPageSize);
  return kFallbackPageSize;
}

uint64_t page_size_bytes() {
  // A function-local static is initialised once, so the fallback warning of `usable_page_size`
  // appears at most once from here.
  static const uint64_t page_size =
      usable_page_size(utils::sys::default_env().sysconf(_SC_PAGESIZE));
  return page_size;
}

ProcSource ProcSource::current() {
  // The tick rate is passed on raw, since `parse_stat` replaces an unusable one itself; the page
  // size is already usable.
  return ProcSource{"/proc/self", utils::sys::default_env().sysconf(_SC_CLK_TCK),
                    page_size_bytes()};
}

ProcStats ProcStats::collect() { return collect_from(ProcSource::current()); }

ProcStats ProcStats::collect_from(const ProcSource& source) {
  ProcStats out;
  if (auto stat = read_proc_file(source.self_dir / "stat")) {
    const CpuTimes cpu = parse_stat(*stat, source.clock_ticks);
    out.cpu_user = cpu.cpu_user;
    out.cpu_system = cpu.cpu_system;
    out.utime = cpu.utime;
    out.stime = cpu.stime;
  }
  read_io(source.self_dir, out);
  read_memory(source, out);
  return out;
}

}  // namespace tarnwick::proc_stats
