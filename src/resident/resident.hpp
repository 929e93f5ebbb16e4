#pragma once
// Resident mode: the long-running daemon started with `--resident` that
// turns upload and notify job files into scans.
//
// `run_resident_mode_main` is its entry. It turns the command line and the
// host product's merged configuration into the resident configuration and
// the scan configuration, builds the scanner once on its own thread, sets
// the memory budget, prepares the usage-statistics reporter, installs the
// shutdown-signal handler, starts the heap trimmer, runs the daemon loop
// (daemon.hpp) on the thread "resident-daemon", waits for it and reports
// the outcome. Everything the daemon needs is built here; the loop owns no
// command-line knowledge.
//
// The configuration steps are pure functions over a product-configuration
// lookup, so each table of values can be checked without the file.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "allocator_runtime/allocator_runtime.hpp"
#include "resident/resident_config.hpp"
#include "scanner/config/config.hpp"

namespace tarnwick::resident {

// Thread stacks of the scanner build and the daemon, as the one-shot scan
// thread's.
inline constexpr size_t kResidentThreadStackBytes = 8ull << 20;
// The cloud hash lookup deadline without a valid setting (seconds), and the
// range a product setting must lie in.
inline constexpr uint64_t kResidentCloudscanTimeoutDefault = 4;
inline constexpr uint64_t kResidentCloudscanTimeoutMin = 1;
inline constexpr uint64_t kResidentCloudscanTimeoutMax = 60;

// Looks up (section, key) in the product configuration: the trimmed,
// unquoted value, or none.
using ProductConfigLookup =
    std::function<std::optional<std::string>(std::string_view section, std::string_view key)>;
// The lookup over the product's own merged configuration file.
[[nodiscard]] ProductConfigLookup product_config_lookup();

// What resident mode takes from the command line besides the scan
// configuration (the entry fills it from its options).
struct ResidentOptions {
  // The resident options as given (`--resident-dir`, `--resident-stay-alive`,
  // the archive limits and switches, `--avdb` else `--signatures`...).
  ResidentConfig config;
  // --cloud-only-daemon: launched by the cloud-only daemon pool.
  bool cloud_only_daemon = false;
  // Read by the entry from the environment.
  allocator_runtime::TrimInterval trim_interval = allocator_runtime::kDefaultTrimInterval;
  std::optional<std::string> stats_api_url;  // RESIDENT_STATS_API_URL (when valid UTF-8)
  std::optional<std::string> invocation_id;  // INVOCATION_ID (when valid UTF-8)
};

// The resident configuration: the options with the product
// configuration's admin-tools setting and the RAM-aware defaults for
// `effective_kb` applied.
[[nodiscard]] ResidentConfig resident_config_from(const ResidentConfig& options,
                                                  const ProductConfigLookup& lookup,
                                                  uint64_t effective_kb);

// MALWARE_SCANNING.hyperscan over the scan configuration's switch (`--hs`
// is the configuration's Hyperscan database path).
void apply_corvane_hyperscan(scanner::config::ScanConfig& config, bool cloud_only_daemon,
                             const ProductConfigLookup& lookup);
// MALWARE_SCANNING.max_cloudscan_size_to_scan over the lookup size limit.
void apply_corvane_max_cloudscan_size(scanner::config::ScanConfig& config,
                                      const ProductConfigLookup& lookup);

// A valid MALWARE_SCANNING.resident_cloudscan_timeout: trimmed, an optional
// "+", decimal digits only, in 1..=60.
[[nodiscard]] std::optional<uint64_t> parse_resident_cloudscan_timeout(std::string_view value);
struct CloudscanDeadline {
  uint64_t seconds = kResidentCloudscanTimeoutDefault;
  std::string_view source;
  bool operator==(const CloudscanDeadline&) const = default;
};
// The deadline by precedence (valid product value, --cloudscan-timeout, 4);
// an invalid product value is warned about. Logs the choice.
[[nodiscard]] CloudscanDeadline read_corvane_resident_cloudscan_timeout(
    const ProductConfigLookup& lookup, std::optional<uint64_t> cli_timeout);

struct MemoryBudget {
  uint64_t limit = allocator_runtime::kDefaultMemoryLimit;
  std::string source;
  bool operator==(const MemoryBudget&) const = default;
};
// MALWARE_SCAN_INTENSITY.resident_ram (mebibytes), else `cli_memory`
// (--memory; 0 when it gave none), else 1 GiB.
[[nodiscard]] MemoryBudget resident_memory_budget(uint64_t cli_memory,
                                                  const ProductConfigLookup& lookup);
// Sets the budget unless it is not above the bytes in use; logs either way.
// True when it was set.
bool apply_memory_budget(allocator_runtime::DiagnosticAllocator& allocator,
                         const MemoryBudget& budget);

// Runs resident mode to its end on the scan configuration the entry built
// for it; gives the process exit status (0 after a normal end, 3 after an
// initialisation or daemon error).
[[nodiscard]] uint8_t run_resident_mode_main(const scanner::config::ScanConfig& config,
                                             const ResidentOptions& options);

}  // namespace tarnwick::resident
