#pragma once
// Process statistics: a snapshot of this process's own CPU time, I/O
// counters and memory figures, read from /proc/self/stat, /proc/self/io,
// /proc/self/status and (only when needed) /proc/self/statm.
//
// Taking a snapshot never fails: a figure that cannot be read is zero. Three
// failures are logged as warnings (target tarnwick::proc_stats): a stat line
// with too few fields, an unreadable io file and an unreadable status file;
// everything else degrades to zero silently.
//
// The readers are split from the parsers so each parser can be fed a fixture
// text, and `collect_from` takes the directory and the two system values
// (clock ticks, page size) as a `ProcSource`, so tests point it at a fixture
// directory instead of the real /proc/self.
//
// Thread-safety: `collect` keeps no state between calls and may run on any
// thread. The page size is worked out once per process; concurrent first
// callers wait for that one initialisation.
//
// Bounds: each /proc file is read whole but never beyond kMaxProcFileBytes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace tarnwick::proc_stats {

// /proc/self files are a few kilobytes; anything larger is not what we
// expect to read, and reading it whole would be unbounded.
inline constexpr uint64_t kMaxProcFileBytes = 1024 * 1024;
// Used when sysconf(_SC_CLK_TCK) gives no usable value (the Linux USER_HZ).
inline constexpr uint64_t kFallbackClockTicks = 100;
// Used when sysconf(_SC_PAGESIZE) gives no usable value.
inline constexpr uint64_t kFallbackPageSize = 4096;

// Where a snapshot is read from.
struct ProcSource {
  std::filesystem::path self_dir = "/proc/self";
  long clock_ticks = static_cast<long>(kFallbackClockTicks);  // raw sysconf answer; <= 0 means 100
  uint64_t page_size = kFallbackPageSize;                     // bytes per page, for statm

  // The running process: /proc/self, sysconf's tick rate, page_size_bytes().
  static ProcSource current();
};

struct ProcStats {
  double cpu_user = 0.0;    // seconds: utime / ticks per second
  double cpu_system = 0.0;  // seconds: stime / ticks per second
  uint64_t utime = 0;       // clock ticks, field 14 of stat
  uint64_t stime = 0;       // clock ticks, field 15 of stat
  uint64_t rchar = 0;
  uint64_t wchar = 0;
  uint64_t syscr = 0;
  uint64_t syscw = 0;
  uint64_t read_bytes = 0;
  uint64_t write_bytes = 0;
  uint64_t cancelled_write_bytes = 0;
  uint64_t mem_peak = 0;  // bytes: vmhwm * 1024
  uint64_t vmrss = 0;     // kB
  uint64_t vmhwm = 0;     // kB
  uint64_t rss_anon = 0;  // kB: RssAnon of status, else (resident - shared) of statm

  // Snapshot of the running process.
  [[nodiscard]] static ProcStats collect();
  // Snapshot read from `source`.
  [[nodiscard]] static ProcStats collect_from(const ProcSource& source);

  bool operator==(const ProcStats&) const = default;
};

struct CpuTimes {
  double cpu_user = 0.0;
  double cpu_system = 0.0;
  uint64_t utime = 0;
  uint64_t stime = 0;
  bool operator==(const CpuTimes&) const = default;
};

struct IoCounters {
  uint64_t rchar = 0;
  uint64_t wchar = 0;
  uint64_t syscr = 0;
  uint64_t syscw = 0;
  uint64_t read_bytes = 0;
  uint64_t write_bytes = 0;
  uint64_t cancelled_write_bytes = 0;
  bool operator==(const IoCounters&) const = default;
};

// CPU times of a /proc/self/stat text; fields are counted after the last ")"
// since the process name may hold ")" and blanks. `clock_ticks` is the raw
// sysconf answer. Fewer than 13 fields after the name logs a warning.
[[nodiscard]] CpuTimes parse_stat(std::string_view text, long clock_ticks);

// The seven counters of a /proc/self/io text; unknown keys and lines whose
// value is not a number are skipped, a repeated key keeps its later value.
[[nodiscard]] IoCounters parse_io(std::string_view text);

// The number of the first usable line of a /proc/self/status text that
// starts with `key` (colon included, as in "VmHWM:"), unit "kB" dropped;
// 0 when no line is usable.
[[nodiscard]] uint64_t parse_status_kb(std::string_view text, std::string_view key);

// Anonymous resident size in kB from a /proc/self/statm text:
// (resident - shared, not below 0) * page_size / 1024.
[[nodiscard]] uint64_t rss_anon_from_statm(std::string_view text, uint64_t page_size);

// An unsigned decimal number: an optional leading "+", then digits only,
// without overflow.
[[nodiscard]] std::optional<uint64_t> parse_unsigned(std::string_view text);

// The page size of the process, asked of sysconf once and kept.
[[nodiscard]] uint64_t page_size_bytes();

// A sysconf page-size answer made usable: 0 or less becomes
// kFallbackPageSize, with a warning.
[[nodiscard]] uint64_t usable_page_size(long raw);

}  // namespace tarnwick::proc_stats
