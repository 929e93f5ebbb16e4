#pragma once
// The settings of the process-wide parts and of resident mode, read from the
// environment once by the entry at start-up and handed to their modules:
// the logger's filter, the colour switch, the heap trimmer's interval, the
// feature-flag file, the interpreter's diagnostic lines, the state-timing
// trace, the hash-verdict reporter, and resident mode's memory override and
// statistics endpoint. The scan's own variables go into the scan
// configuration instead (`scan_config::read_environment`).
//
// Each variable is read as its module's rule says (a value that breaks the
// rule gives the default); no module reads the environment itself.
#include <filesystem>
#include <optional>
#include <string>

#include "allocator_runtime/allocator_runtime.hpp"
#include "hash_verdicts/hash_verdicts.hpp"
#include "main/cli.hpp"
#include "resident/resident.hpp"
#include "state_tracker/state_tracker.hpp"

namespace tarnwick::entry {

struct ProcessSettings {
  std::optional<std::string> log_filter;  // TARNWICK_LOG, as set
  bool colours = true;                    // NO_COLOR unset, empty or not UTF-8
  // TARNWICK_TRIM_INTERVAL_MS
  allocator_runtime::TrimInterval trim_interval = allocator_runtime::kDefaultTrimInterval;
  std::filesystem::path flags_path;          // TARNWICK_FLAGS_PATH, else the default file
  bool vm_debug = false;                     // VM_DEBUG
  state_tracker::TraceSettings state_trace;  // TARNWICK_STATE_TRACE, TARNWICK_STATE_OUTPUT
  // HASH_VERDICTS_API_URL, HASH_VERDICTS_TOKEN_PATH, HASH_VERDICTS_SEEN_PATH
  // and the test driver's marker.
  hash_verdicts::Settings hash_verdicts;
  std::optional<std::string> memory_limit_mb_override;  // MEMORY_LIMIT_MB_OVERRIDE, as set
  std::optional<std::string> stats_api_url;             // RESIDENT_STATS_API_URL (UTF-8)
  std::optional<std::string> invocation_id;             // INVOCATION_ID (UTF-8)
};

// Reads every variable above now.
[[nodiscard]] ProcessSettings read_process_settings();

// Hands the process-wide settings to their modules: the feature-flag file,
// the interpreter's diagnostic switch, the state-timing trace and the
// hash-verdict reporter's store. The logger, the trimmer and resident mode
// take theirs where they start.
void install_process_settings(const ProcessSettings& settings);

// Resident mode's options from the command line with the settings' trimmer
// interval, memory override and statistics endpoint.
[[nodiscard]] resident::ResidentOptions resident_options_from(const Cli& cli,
                                                              const ProcessSettings& settings);

}  // namespace tarnwick::entry
