#pragma once
// Cloud-only scanning: files that neither the local caches nor the cloud
// hash lookup settle go to a cloud service that returns a verdict per file.
//
// What the module holds:
//  - the decision whether the service is used at all and at which endpoint
//    (`decide_cloud_only_activation` and its URL tests, here), and the
//    client settings (`CloudOnlyConfig`);
//  - the framed binary protocol shared with the batch instant scan
//    (protocol.hpp), and the shared zstd dictionary (dict.hpp);
//  - the upload budgets and the per-scan funnel counters (batch.hpp,
//    funnel.hpp);
//  - the state every client of one scanner shares: the circuit breaker
//    (closed, no errors, a 60 s probe interval), the stream-upload switch
//    and the random scan id; both records are atomics. The breaker's own
//    operations (record an error, let a request through, record a success)
//    are lock-free and may be called from any number of threads; it reads
//    time from the clock it was made with;
//  - the service endpoint and the trusted domain suffixes that the
//    cloud-only and the instant-scan activations share.
//
// The activation, the URL tests, the codec and the builder are pure and log
// nothing; callers turn each outcome into their own log line. A URL is used
// only when the endpoint parser and libcurl read the same scheme, host and
// port.
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cloudonly/batch.hpp"
#include "cloudonly/dict.hpp"
#include "cloudonly/funnel.hpp"
#include "cloudonly/protocol.hpp"
#include "utils/sys/env.hpp"

namespace tarnwick::cloudonly {

// A fresh breaker probes the service again at most this often once open.
inline constexpr uint64_t kBreakerProbeIntervalMs = 60'000;
// Consecutive errors that open the breaker.
inline constexpr uint32_t kBreakerErrorThreshold = 5;

// The circuit breaker shared by every cloud-only client of one scanner (and
// by resident mode's batch client). All fields are atomics; the milliseconds
// are readings of the monotonic clock.
struct BreakerState {
  BreakerState() = default;
  // Time is read from `clock` (which must outlive the breaker) instead of
  // the process default environment.
  explicit BreakerState(utils::sys::Clock& clock) : clock_(&clock) {}
  BreakerState(const BreakerState&) = delete;
  BreakerState& operator=(const BreakerState&) = delete;

  std::atomic<uint32_t> error_count{0};
  std::atomic<bool> open{false};
  std::atomic<uint64_t> probe_interval_ms{kBreakerProbeIntervalMs};
  // Milliseconds since the breaker's first use at which it opened or last
  // let a probe through.
  std::atomic<uint64_t> last_probe_ms{0};

  // Counts one error and returns the count since the last success; the
  // fifth opens a closed breaker.
  uint32_t record_error();
  // Closed: true. Open: true for exactly one caller once per probe
  // interval (the probe), false for everyone else.
  [[nodiscard]] bool allows_request();
  // Clears the count and closes an open breaker.
  void record_success();

 private:
  // Milliseconds since the first reading of the clock by this breaker.
  uint64_t now_ms();

  utils::sys::Clock* clock_ = nullptr;  // null: the default environment
  std::atomic<int64_t> origin_ns_{INT64_MIN};
};

// The variable that turns streamed uploads off ("0", "no", "off", "false").
inline constexpr std::string_view kStreamUploadEnv = "TARNWICK_CLOUDONLY_STREAM_UPLOAD";
// Whether a value of that variable leaves streaming on (none: unset).
[[nodiscard]] bool stream_upload_enabled(std::optional<std::string_view> value);

// Whether submissions stream, kept for the life of the process so that a
// fallback survives new clients. The marks only ever move one way.
struct StreamState {
  std::atomic<bool> enabled;
  // A streamed submission was accepted once.
  std::atomic<bool> proven{false};
  // A streamed submission was refused as unsupported: all later ones are
  // buffered.
  std::atomic<bool> fallen_back{false};

  explicit StreamState(bool enabled_) : enabled(enabled_) {}
};

class CloudOnlyClient;

using ScanId = std::array<uint8_t, 16>;

// 16 random bytes from /dev/urandom; when it cannot be read, the wall clock
// mixed with the process id (logged).
[[nodiscard]] ScanId random_scan_id(utils::sys::Env& env = utils::sys::default_env());

// One scan's identity towards the service.
struct ScanHandle {
  ScanId id{};
  uint16_t word = 0;  // 0 for a fresh scan
  std::atomic<bool> submitted{false};    // a submission was attempted
  std::atomic<bool> cancel_sent{false};  // the scan's cancel went out

  ScanHandle() = default;
  explicit ScanHandle(const ScanId& scan_id) : id(scan_id) {}
};

// The services' built-in endpoint (cloud-only and instant scan), used when
// a flag is on without a URL: https, the service host, port 8091, no path.
inline constexpr std::string_view kDefaultEndpoint = "https://clouds.corvane.net:8091";
// The maker's service domains: a host under one may be named by the
// feature-flag file. Each begins with a dot, so the bare domain itself is
// not trusted.
inline constexpr std::array<std::string_view, 2> kTrustedDomainSuffixes = {".corvane.net",
                                                                         ".corvane.com"};

// The settings a cloud-only client is built from; the defaults are the
// built-in ones. `token` is the agent token: never logged.
struct CloudOnlyConfig {
  std::string endpoint{kDefaultEndpoint};
  std::filesystem::path dict_path{std::string(kDefaultDictPath)};
  std::optional<std::string> server_id;
  std::optional<std::string> token;
  // Time budget of a scan's cloud-only work.
  std::chrono::milliseconds deadline{900'000};
  // Shortest wait before the first poll, and the first retry back-off.
  std::chrono::milliseconds poll_floor{500};
};

struct SchemeHost {
  std::string scheme;  // "http" or "https"
  std::string host;    // lower case; a bracketed address keeps its brackets
  std::optional<uint16_t> port;
};

// The endpoint parser of both URL tests: printable ASCII only, a
// case-sensitive "http://" or "https://", an authority with at most one
// "@", a host (or a bracketed IP address) and an optional 16-bit port; and
// libcurl must read the same scheme, host and port.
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
    const std::optional<std::string>& override_url, const std::optional<std::string>& server_id);

}  // namespace tarnwick::cloudonly
