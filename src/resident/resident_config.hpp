#pragma once
// The settings record of resident mode, and the effective-memory figure the
// RAM-aware defaults and the daemon's memory limits rest on.
//
// `ResidentConfig` is built once per process and read-only afterwards. The
// memory figure is computed from texts (the override variable, the cgroup
// limit files, /proc/meminfo) that are read here in one small read each and
// handed to pure parsers, so every source and tier can be checked with any
// text whatever the machine's cgroup version. None of these operations fail:
// an unreadable or malformed source drops out of the computation.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "utils/sys/env.hpp"

namespace tarnwick::resident {

// The cgroup v2 limit file is read in one read of at most this many bytes
// ("max" or a 20-digit byte count fit with room to spare).
inline constexpr size_t kCgroupReadBytes = 64;
// /proc/meminfo is read in one read of this many bytes: MemTotal is its
// first line.
inline constexpr size_t kMeminfoReadBytes = 256;
// The value cgroup v1 reports for "no limit" (the largest page-aligned
// signed 64-bit count).
inline constexpr uint64_t kCgroupV1Unlimited = 9'223'372'036'854'771'712ULL;
// Below this effective memory (2 GiB in kB) the small-tier defaults apply.
inline constexpr uint64_t kSmallTierBelowKb = 2'097'152;

inline constexpr std::string_view kMemoryOverrideEnv = "MEMORY_LIMIT_MB_OVERRIDE";
inline constexpr std::string_view kCgroupV2LimitPath = "/sys/fs/cgroup/memory.max";
inline constexpr std::string_view kCgroupV1LimitPath = "/sys/fs/cgroup/memory/memory.limit_in_bytes";
inline constexpr std::string_view kMeminfoPath = "/proc/meminfo";

struct ResidentConfig {
  std::filesystem::path resident_dir = "/var/corvane/quellor/resident";
  std::filesystem::path sensor_socket = "/var/run/wardhold/generic_sensor.sock.2";
  std::optional<std::filesystem::path> avdb;
  uint64_t stay_alive = 300;  // seconds idle before the daemon ends; 0 stays
  uint64_t resident_max_files = 500;
  uint64_t archive_max_size = 20 * 1024 * 1024;
  uint64_t max_num_files_in_archive = 100;
  uint64_t archive_max_folders_count = 1000;
  uint64_t session_cap = 500;
  bool scan_archive = false;
  bool detect_admin_tools = false;
  bool deobfuscate = false;
  bool with_suspicious = true;
  bool smart = true;
  bool encode_b64_filenames = true;
  bool resident_report_detections = false;
  uint8_t mode = 1;
  // MEMORY_LIMIT_MB_OVERRIDE as the entry read it: the effective memory in
  // MB when it parses, which then decides alone.
  std::optional<std::string> memory_limit_mb_override;

  // A default-built record holds the defaults.

  [[nodiscard]] ResidentConfig with_resident_dir(std::filesystem::path path) const;
  [[nodiscard]] ResidentConfig with_sensor_socket(std::filesystem::path path) const;
  [[nodiscard]] ResidentConfig with_avdb(std::filesystem::path path) const;

  [[nodiscard]] std::filesystem::path input_dir() const { return resident_dir / "in"; }
  [[nodiscard]] std::filesystem::path upload_dir() const { return resident_dir / "in/upload-jobs"; }
  [[nodiscard]] std::filesystem::path upload_jobs_dir() const { return upload_dir(); }
  [[nodiscard]] std::filesystem::path notify_dir() const { return resident_dir / "in/notify-jobs"; }
  [[nodiscard]] std::filesystem::path output_dir() const { return resident_dir / "out"; }

  // Shrinks the session cap and stay-alive time on machines with less than
  // 2 GiB of effective memory, where they still hold their defaults; logs
  // the tier. With an effective memory of 0 (unknown) nothing changes.
  [[nodiscard]] ResidentConfig apply_ram_aware_defaults() const;
  // The same for a given effective memory.
  [[nodiscard]] ResidentConfig apply_ram_aware_defaults(uint64_t effective_kb) const;

  bool operator==(const ResidentConfig&) const = default;
};

// The texts the effective memory is computed from; none for a source that
// is absent or unreadable.
struct MemorySources {
  std::optional<std::string> override_mb;  // MEMORY_LIMIT_MB_OVERRIDE
  std::optional<std::string> cgroup_v2;    // memory.max, as read
  std::optional<std::string> cgroup_v1;    // memory.limit_in_bytes, as read
  uint64_t total_ram_kb = 0;               // detect_total_ram_kb; 0 unknown
};

// An unsigned 64-bit decimal number: an optional leading "+", then digits
// only, no overflow; none otherwise.
[[nodiscard]] std::optional<uint64_t> parse_plus_decimal_u64(std::string_view text);
// A cgroup limit file's byte count: valid UTF-8, surrounding whitespace
// trimmed, a decimal number; none for "max" and anything else.
[[nodiscard]] std::optional<uint64_t> parse_cgroup_limit_bytes(std::string_view text);
// MemTotal in kB from the head of /proc/meminfo; 0 when not found.
[[nodiscard]] uint64_t parse_meminfo_total_kb(std::string_view text);
// The effective memory in kB from its sources; 0 when nothing is known.
[[nodiscard]] uint64_t effective_memory_kb_from(const MemorySources& sources);

// The sources as this machine has them, read now, with `override_mb` (the
// override setting's value) as the override.
[[nodiscard]] MemorySources read_memory_sources(const std::optional<std::string>& override_mb,
                                                utils::sys::Env& env = utils::sys::default_env());
// The override alone when it parses (the files are not read), else the
// effective memory from this machine's sources.
[[nodiscard]] uint64_t effective_memory_kb(const std::optional<std::string>& override_mb,
                                           utils::sys::Env& env = utils::sys::default_env());
[[nodiscard]] uint64_t detect_total_ram_kb(utils::sys::Env& env = utils::sys::default_env());

}  // namespace tarnwick::resident
