#pragma once
// Whether cloud-only scanning is on for the scan (or job) about to start,
// and the shared client it uses.
//
// `cloud_only_client` decides afresh at each call from the feature flag
// `cloud_only_scan`, the --cloud-only-scan-url setting and the server
// identity; every refusal is one log line, empties the session's client
// slot and gives none. An enabled decision reuses the slot's client when it
// was made for the same URL, else builds one (agent token, timing
// overrides, dictionary) outside the slot's lock and stores it. Every client
// shares the session's breaker and stream state, so an opened breaker or a
// fallback to buffered uploads outlives the client.
//
// Threads: callable from any thread; the slot has its own mutex, and two
// callers deciding at once may both build a client (the later store wins).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "cloudonly/client.hpp"
#include "http/http.hpp"
#include "scanner/config/config.hpp"
#include "scanner/scan_session.hpp"

namespace tarnwick::scanner {

inline constexpr std::string_view kCloudOnlyDeadlineEnv = "CLOUD_ONLY_DEADLINE_SECS";
inline constexpr std::string_view kCloudOnlyPollFloorEnv = "CLOUD_ONLY_POLL_FLOOR_MS";
inline constexpr std::string_view kCloudOnlyDictPathEnv = "CLOUD_ONLY_DICT_PATH";

// A positive decimal integer ("+" allowed) from `value`, the value of the
// variable `name`; none when it is unset, not valid text, or anything else
// (a warning once per variable name for the process).
[[nodiscard]] std::optional<uint64_t> positive_setting(std::string_view name,
                                                       const std::optional<std::string>& value);

// What a client is built from besides the configuration.
struct CloudOnlyActivationInputs {
  std::filesystem::path flags_file;
  // The agent token file.
  std::filesystem::path token_file;
  // Trust store and clock of the client's HTTP client (tests).
  http::ClientOptions http_options;
};
// The defaults: the feature-flag file of the environment, the agent's
// token file.
[[nodiscard]] CloudOnlyActivationInputs default_cloud_only_inputs();

[[nodiscard]] std::shared_ptr<cloudonly::CloudOnlyClient> cloud_only_client(
    CloudSlots& slots, const config::ScanConfig& config, const CloudOnlyActivationInputs& inputs,
    utils::sys::Env& env);

// Empties the client slot (logged when it held a client).
void release_cloud_only_client(CloudSlots& slots);

}  // namespace tarnwick::scanner
