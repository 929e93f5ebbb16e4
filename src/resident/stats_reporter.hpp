#pragma once
// The resident daemon's usage-statistics reporter.
//
// `StatsReporter` builds one JSON message from the counters of the current
// statistics period (`ResidentStats`), the hash-verdict reporter's counters
// and the process figures, and posts it to the statistics endpoint. The
// daemon keeps the timer (every three hours, and once at exit); the reporter
// keeps what makes the next message cover only the time since this one:
// the instant of the last attempt and the hash-verdict counters it sent.
//
// The message carries the host product's identity record, so the endpoint
// is accepted only as https, or as clear-text http to a loopback address;
// any other RESIDENT_STATS_API_URL makes `create` fail (the daemon then
// runs without statistics, with one warning). Neither the record nor the
// server identity is ever logged.
//
// Bounds: each post is bounded by `kStatsTimeout` (connect and total), and
// the answer body is read to `kStatsMaxAnswerBytes`; a longer answer fails
// the call like any other transport failure. Nothing is retried: `send`
// always ends the period.
//
// Thread-safety: one reporter is used by the daemon thread alone; the
// hash-verdict counters it reads are atomics of the shared reporter.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "http/http.hpp"
#include "proc_stats/proc_stats.hpp"
#include "resident/resident_stats.hpp"
#include "utils/error.hpp"
#include "utils/sys/env.hpp"

namespace tarnwick::resident {

inline constexpr std::string_view kStatsApiUrlEnv = "RESIDENT_STATS_API_URL";
inline constexpr std::string_view kInvocationIdEnv = "INVOCATION_ID";
inline constexpr std::string_view kDefaultStatsUrl = "https://api.corvane.net/api/send-message";
inline constexpr std::string_view kBootIdPath = "/proc/sys/kernel/random/uuid";
inline constexpr std::string_view kStatsMethod = "QUELLOR_RESIDENT_STATS";
// The key the identity record travels under in the message.
inline constexpr std::string_view kIdentityKey = "identity";
// Request and connect bound of one post.
inline constexpr std::chrono::seconds kStatsTimeout{10};
// The endpoint answers with a short acknowledgement; far more is not it.
inline constexpr uint64_t kStatsMaxAnswerBytes = 64 * 1024;
// At most this much of a failed answer reaches the log.
inline constexpr size_t kStatsLoggedAnswerBytes = 200;
// The kernel's boot UUID is 36 characters; read no more than this.
inline constexpr size_t kBootIdReadBytes = 128;

// The hash-verdict reporter's counters, in message order.
struct HashVerdictCounters {
  uint64_t verdicts = 0;
  uint64_t sent = 0;
  uint64_t failed = 0;
  uint64_t dropped = 0;
  uint64_t deduped = 0;
  bool operator==(const HashVerdictCounters&) const = default;
};

// Where the reporter's outside inputs come from (the entry reads the two
// variables for the running program).
struct StatsReporterSettings {
  std::optional<std::string> api_url;        // RESIDENT_STATS_API_URL
  std::optional<std::string> invocation_id;  // INVOCATION_ID
  std::filesystem::path boot_id_path = std::string(kBootIdPath);
  http::ClientOptions http;  // trust store and clock of the client
  // Monotonic instants and the Unix time of the fallback run identifier;
  // null is the process default environment.
  utils::sys::Env* env = nullptr;
};

class StatsReporter {
 public:
  using Instant = ResidentStats::Instant;

  // Fails when the HTTP client cannot be built or the endpoint is refused.
  [[nodiscard]] static utils::Result<StatsReporter> create(
      std::string version, std::string signatures_version, nlohmann::json identity_record,
      Instant start, StatsReporterSettings settings = {});

  // The message for these figures, now.
  [[nodiscard]] nlohmann::ordered_json build_body_with(const ResidentStats& stats,
                                                       const proc_stats::ProcStats& figures,
                                                       const HashVerdictCounters& counters) const;
  // Posts the message; true once the attempt is over, whatever its outcome.
  bool send(const ResidentStats& stats, const proc_stats::ProcStats& figures);
  // The same with the hash-verdict counters given (`send` reads the
  // process-wide reporter's).
  bool send_with(const ResidentStats& stats, const proc_stats::ProcStats& figures,
                 const HashVerdictCounters& counters);

  [[nodiscard]] const std::string& endpoint() const { return endpoint_; }
  [[nodiscard]] const std::string& invocation_id() const { return invocation_id_; }

 private:
  StatsReporter(http::Client client, utils::sys::Env& env) : client_(std::move(client)), env_(&env) {}

  http::Client client_;
  utils::sys::Env* env_;
  std::string endpoint_;
  std::string version_;
  std::string signatures_version_;
  std::string invocation_id_;
  nlohmann::json identity_;
  Instant start_{0};
  std::optional<Instant> last_send_;
  HashVerdictCounters snapshot_;
};

// The process-wide hash-verdict reporter's counters; zeros without one.
[[nodiscard]] HashVerdictCounters current_hash_verdict_counters();

}  // namespace tarnwick::resident
