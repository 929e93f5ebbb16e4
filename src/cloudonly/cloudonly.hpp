#pragma once
// Cloud-only scanning: the pieces of it the scanner holds from construction,
// and the decision whether the service is used at all.
//
// The cloud-only client is not built yet. What stands is the state every
// client of one scanner shares: the circuit breaker (closed, no errors, a
// 60 s probe interval) and the stream-upload switch, and the random scan id.
// Both records are atomics, safe to share between threads.
//
// The activation and its URL tests are pure functions and log nothing; the
// caller turns an outcome into its own log line.
#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::cloudonly {

// A fresh breaker probes the service again at most this often once open.
inline constexpr uint64_t kBreakerProbeIntervalMs = 60'000;

struct BreakerState {
  std::atomic<uint32_t> error_count{0};
  std::atomic<bool> open{false};
  std::atomic<uint64_t> probe_interval_ms{kBreakerProbeIntervalMs};
  std::atomic<uint64_t> last_probe_ms{0};  // 0: no probe yet
};

struct StreamState {
  std::atomic<bool> streaming_allowed{true};
};

class CloudOnlyClient;

using ScanId = std::array<uint8_t, 16>;

inline ScanId random_scan_id() {
  std::random_device rd;
  ScanId id{};
  for (auto& b : id) b = static_cast<uint8_t>(rd());
  return id;
}

// The service's built-in endpoint, used when the flag is on without a URL.
inline constexpr std::string_view kDefaultEndpoint = "https://clouds.corvane.net:8091";

struct SchemeHost {
  std::string scheme;  // "http" or "https"
  std::string host;    // lower case; a bracketed address keeps its brackets
};

// The endpoint parser of both URL tests: printable ASCII only, a
// case-sensitive "http://" or "https://", an authority with at most one
// "@", a host (or a bracketed IP address) and an optional 16-bit port.
[[nodiscard]] std::optional<SchemeHost> split_scheme_host(std::string_view url);
// https on any host; http only on localhost or a loopback address.
[[nodiscard]] bool is_usable_cloud_only_url(std::string_view url);
// localhost, a loopback address, or a host under a built-in domain suffix.
[[nodiscard]] bool is_trusted_flag_origin(std::string_view url);

struct CloudOnlyActivation {
  enum class Kind : uint8_t { FlagDisabled, UrlKillSwitch, InvalidUrl, MissingToken, Enabled };
  Kind kind = Kind::FlagDisabled;
  // The rejected text of InvalidUrl, the endpoint of Enabled.
  std::string value;
};

// A non-empty override needs only to be usable; otherwise the flag decides,
// and its first parameter must be usable and on a trusted host. A chosen
// endpoint needs a server identity.
[[nodiscard]] CloudOnlyActivation decide_cloud_only_activation(
    bool flag_enabled, const std::vector<std::string>& flag_params,
    const std::optional<std::string>& override_url, bool has_server_id);

}  // namespace tarnwick::cloudonly
