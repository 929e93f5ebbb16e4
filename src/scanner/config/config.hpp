#pragma once
// Scan configuration: every setting of one scan in validated, typed form.
//
// `ScanConfig` is built once from the parsed command line by the entry's
// builders (main/scan_config_builder.hpp); this module holds the type and
// the scan-target resolution (glob expansion into scan roots) they use.
//
// Ownership: the configuration owns all its texts, paths and lists; the
// shared-memory progress block is shared with the run that opened it through
// its reference count, and guarded by its own mutex.
//
// Thread-safety: a finished configuration is a plain value that is moved to the
// thread that builds the scanner and is not changed by the scan.
//
// Bounds: glob expansion walks at most `kMaxGlobDepth` directory levels for
// "**" and keeps at most `kMaxGlobMatches` entries; a pattern is at most
// `kMaxGlobPatternBytes` long.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "filters/corvane_filter.hpp"
#include "rapidscan/rapidscan.hpp"
#include "scanner/io_pacer/io_pacer.hpp"
#include "utils/error.hpp"
#include "utils/poison.hpp"

namespace tarnwick::shm_progress {
class ShmProgress;
}

namespace tarnwick::scanner::config {

// "**" may descend this many directory levels: deeper trees than this are
// not hosting layouts, and the bound stops symbolic-link cycles.
inline constexpr size_t kMaxGlobDepth = 64;
// Entries a single expansion may produce before it stops with an error.
inline constexpr size_t kMaxGlobMatches = 1'000'000;
// Longer than PATH_MAX twice over is not a path pattern.
inline constexpr size_t kMaxGlobPatternBytes = 8192;

// The shared-memory progress block with the mutex that guards it. A
// thread that threw while holding the mutex poisons it; `usable` then
// gives null and every later update is skipped. Call `usable` only with
// the mutex held.
struct GuardedShmProgress {
  utils::PoisonMutex mutex;
  std::shared_ptr<shm_progress::ShmProgress> block;
  [[nodiscard]] shm_progress::ShmProgress* usable() const {
    return mutex.poisoned() ? nullptr : block.get();
  }
};
using ShmProgressHandle = std::shared_ptr<GuardedShmProgress>;

// How ELF files caught by the ELF heuristics are handled.
enum class ElfHeuristics : uint8_t {
  Off = 0,
  Malicious = 1,   // reported as malicious
  Suspicious = 2,  // reported as suspicious
  Ignore = 3,      // skipped without a report
};

// What the process environment gives one scan. The entry's builders read
// the variables once (main/scan_config_builder.hpp); the modules take these
// values and read no environment themselves. An unset variable is none.
struct ScanEnvironment {
  std::optional<std::string> lazy_engines;          // TARNWICK_LAZY_ENGINES
  std::optional<std::string> cloudscan_url;         // CLOUDSCAN_URL
  std::optional<std::string> scan_list_mem_budget;  // TARNWICK_SCANLIST_MEM_BUDGET
  std::optional<std::string> tmpdir;                // TMPDIR
  // TARNWICK_SYSFS_ROOT, TARNWICK_DISKSTATS_PATH, TARNWICK_IO_PACE_INTERVALS_MS
  io_pacer::PacerSources pacer;
  // VM_TRACE_GLOBALS is set to valid UTF-8: the interpreter traces every
  // read of a global through $GLOBALS to standard error.
  bool trace_global_reads = false;
  std::optional<std::string> ignore_hashes_path;  // PATH_IGN_SUS
  // The cloud-only client's settings, as the variables hold them.
  struct CloudOnly {
    std::optional<std::string> deadline_secs;         // CLOUD_ONLY_DEADLINE_SECS
    std::optional<std::string> poll_floor_ms;         // CLOUD_ONLY_POLL_FLOOR_MS
    std::optional<std::string> dict_path;             // CLOUD_ONLY_DICT_PATH
    std::optional<std::string> max_scan_bytes;        // CLOUD_ONLY_MAX_SCAN_BYTES
    std::optional<std::string> max_scan_files;        // CLOUD_ONLY_MAX_SCAN_FILES
    std::optional<std::string> max_submission_bytes;  // CLOUD_ONLY_MAX_SUBMISSION_BYTES
    std::optional<std::string> stream_upload;         // TARNWICK_CLOUDONLY_STREAM_UPLOAD
  } cloud_only;
  // Resident mode's routing to the batch instant scan and its client.
  struct ResidentCis {
    std::optional<std::string> routing;      // TARNWICK_RESIDENT_CIS
    std::optional<std::string> profile;      // TARNWICK_RESIDENT_CIS_PROFILE
    std::optional<std::string> deadline_ms;  // TARNWICK_RESIDENT_CIS_DEADLINE_MS
    std::optional<std::string> connect_ms;   // TARNWICK_RESIDENT_CIS_CONNECT_MS
  } resident_cis;
  std::optional<std::string> cloud_assist;  // CLOUD_ASSIST
};

struct ScanConfig {
  std::filesystem::path target_path;
  std::vector<std::filesystem::path> scan_roots;
  std::optional<std::vector<std::string>> scan_extensions;
  std::vector<std::string> skip_extensions;
  std::vector<std::string> ignore_filenames;
  std::vector<std::string> only_filepaths;
  std::optional<std::filesystem::path> avdb;
  std::optional<std::filesystem::path> hyperscan_db;
  std::optional<std::string> cloud_token;
  std::optional<std::string> cloud_instant_scan;
  std::optional<std::string> cloud_only_scan_url;
  std::optional<std::string> detached;
  std::optional<std::filesystem::path> progress_file;
  std::optional<std::filesystem::path> json_report;
  std::optional<std::filesystem::path> csv_report;
  std::optional<std::filesystem::path> rapid_account_scan;
  ShmProgressHandle shm_progress;
  std::optional<std::filesystem::path> listing;
  std::optional<uint64_t> cloudscan_timeout;
  std::optional<std::size_t> jobs;
  std::optional<uint32_t> rapid_scan_rescan_frequency;
  // --size: the scan size limit. Prescan, the rapid-scan stages and the
  // archive scanner read it as it is; the walk reads `walk_size_limit()`.
  uint64_t max_size = 0;
  uint64_t memory_limit = 0;
  uint64_t cloudscan_size = 0;
  uint64_t cloudscan_max_elf_size = 0;
  uint64_t max_decompress_size = 104'857'600;  // the option's default, 100 MiB
  double io_pacing_threshold = io_pacer::kDefaultThresholdPercent;
  std::size_t batch_size = 100;
  bool deobfuscate = false;
  bool with_suspicious = false;
  bool fast = false;
  bool smart = false;
  bool use_filters = false;
  // Where the host product's filter files are read with `use_filters`.
  std::filesystem::path corvane_filter_root{std::string(filters::kCorvaneFilterRoot)};
  bool skip_die = true;
  bool detect_admin_tools = false;
  bool follow_symlinks = false;
  bool skip_system_owner = false;
  bool parallel = false;
  bool quiet = false;
  bool disable_prefilter = false;
  bool encode_b64_filenames = false;
  bool detached_mode = false;
  io_pacer::IoPacingMode io_pacing;
  rapidscan::RescanMode rescan_mode;
  ElfHeuristics elf_heuristics = ElfHeuristics::Off;
  uint8_t mode = 2;
  std::optional<bool> use_hyperscan;
  std::optional<bool> lazy_engines;
  // Two scanner-core settings without an option of their own; the builders
  // leave them at these values. Decision statistics are then collected only
  // for a detached scan with a JSON report.
  bool decision_stats = false;
  // Read cap for files above --size (bytes); set only in the configuration
  // copy a file-list scan makes for upload jobs.
  std::optional<uint64_t> oversize_read_cap;

  ScanEnvironment env;

  // The walk's upper size bound: --size, raised to --cloudscan-size when a
  // server identity is present and that is larger (cloud lookups can settle
  // files the local scan would not read).
  [[nodiscard]] uint64_t walk_size_limit() const;

  // The configuration with `shm_progress` replaced by `block`.
  [[nodiscard]] static ScanConfig with_shm_progress(ScanConfig config, ShmProgressHandle block);
};

// The scan roots of a `--path`/`--file` target: the target itself when it
// holds no glob character (and exists), else the existing directories the
// glob expands to, canonical, sorted, with nested ones dropped. Fails only on
// a malformed glob ("Invalid glob pattern: {}").
[[nodiscard]] utils::Result<std::vector<std::filesystem::path>> resolve_scan_paths(
    const std::filesystem::path& target);

}  // namespace tarnwick::scanner::config
