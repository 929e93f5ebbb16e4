#pragma once
// The agent's feature-flag file: which scanner features are on, and the
// parameter strings (an endpoint, a count) handed to them.
//
// The file is JSON at /var/corvane/feature_flags.json, or at the path in
// TARNWICK_FLAGS_PATH (which the entry reads and installs at start-up). Its flag table is a root array of flag names, or the
// array member "flags" of a root object, or else the root object itself
// (name -> value); the member "params" maps a flag name to an array of
// strings. A missing, empty or unparseable file gives every flag its
// caller's default; nothing here fails.
//
// One process-wide cache, behind one mutex, holds the last file read. It is
// re-read only when the asked-for path or the file's modification time
// (to the nanosecond) changes, so flags can be asked on every scan or job
// and an agent that rewrites the file is heard without a restart. The file
// is read and parsed under the mutex: concurrent askers wait for one load.
// Answers are copies; nothing borrowed from the cache escapes the lock.
// The file is read up to `kFlagsFileMaxBytes`; a larger one counts as
// unreadable.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarnwick::feature_flags {

inline constexpr std::string_view kDefaultFlagsPath = "/var/corvane/feature_flags.json";
inline constexpr std::string_view kFlagsPathEnv = "TARNWICK_FLAGS_PATH";
// The flag file holds a few dozen entries; far more is not that file.
inline constexpr std::uint64_t kFlagsFileMaxBytes = 16 * 1024 * 1024;

struct FlagWithParams {
  bool enabled = false;
  std::vector<std::string> params;
};

// The two tables read from one file.
struct FlagState {
  std::map<std::string, nlohmann::json> flags;
  std::unordered_map<std::string, std::vector<std::string>> params;
};

// The flag file's path from TARNWICK_FLAGS_PATH's value: trimmed, when set,
// valid UTF-8 and not blank; else the default path.
[[nodiscard]] std::filesystem::path flags_path_from(const std::optional<std::string>& value);
// The process's flag file: the one the entry installed at start-up (from
// TARNWICK_FLAGS_PATH), else the default path. Thread-safe.
[[nodiscard]] std::filesystem::path flags_path();
void set_flags_path(std::filesystem::path path);

[[nodiscard]] bool is_enabled(std::string_view name, bool default_value);
[[nodiscard]] bool read_flag_from(const std::filesystem::path& path, std::string_view name,
                                  bool default_value);
[[nodiscard]] FlagWithParams flag_with_params(std::string_view name, bool default_value);
[[nodiscard]] FlagWithParams read_flag_with_params_from(const std::filesystem::path& path,
                                                        std::string_view name, bool default_value);

// Reads and interprets one file (no cache). Empty tables on any problem;
// unparseable JSON is logged as a warning.
[[nodiscard]] FlagState load_state(const std::filesystem::path& path);

// A flag value as a boolean: booleans as they are, numbers true unless 0,
// the strings "1"/"on"/"yes"/"true" and "0"/"no"/"off"/"false" (ASCII case
// ignored, no trimming), "" false; anything else, or no value, the default.
[[nodiscard]] bool interpret(const nlohmann::json* value, bool default_value);

}  // namespace tarnwick::feature_flags
