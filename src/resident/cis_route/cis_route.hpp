#pragma once
// Resident CIS routing: resident jobs (upload jobs, notify jobs or both) sent
// to the Cloud Instant Scan batch service instead of the local engines, the
// service's verdicts becoming the job's detections.
//
// What the module holds:
//  - the routing decision: the environment variable TARNWICK_RESIDENT_CIS
//    (read by the entry, handed in with the build options) when it is set
//    and not blank, else the feature flag
//    `resident_cis_routing` and its parameter list. Reading it never fails:
//    anything unusable becomes an `Invalid` decision, which routes nothing.
//    An endpoint named by the flag file must be a usable URL on a trusted
//    host, read alike by the endpoint parser and by libcurl (the cloud
//    services' one-reading rule);
//  - the router (`ResidentCisRouter`), built once per endpoint and cached
//    between jobs (`RouteContext`, `router_for_job`), and its scan of one
//    job (`scan_job_interruptible`);
//  - the routing statistics of the whole resident run (`ResidentCisStats`).
//
// No verdict is never a clean verdict. A file that cannot be read, is not
// a regular file or gets no answer becomes a "cis-route" scan error and is
// counted as left without a verdict, so an upload job answers Error and a
// notify job writes a report. Files above the submission limit are handed
// to the caller's local scan when it gives one (upload jobs scan them
// locally over their first MiB); otherwise they too are left without a
// verdict.
//
// Bounds: a job's files go in batches of at most `kMaxBatchFiles` files and
// `kMaxBatchBytes` content bytes; each file is read just before its batch
// is sent and dropped once the batch is answered, so a job of any size
// holds at most one batch in memory. Every file is read through the
// caller's opener (upload jobs open under the job owner's identity), at
// most `kMaxSubmitFileBytes` + 1 bytes of it. The interrupt test is asked
// before every file and before every batch, never during a request.
//
// Threads: the decision functions may run on any thread. A router and its
// context belong to the resident daemon thread; the cache lock is held
// while a router is chosen or built, never during a scan; the statistics
// are atomic counters read by the resident entry at exit.
#include <array>
#include <atomic>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cis/cis.hpp"
#include "cloudonly/cloudonly.hpp"
#include "cloudscan/cloudscan.hpp"
#include "feature_flags/feature_flags.hpp"
#include "scanner/result/result.hpp"
#include "utils/error.hpp"
#include "utils/sys/env.hpp"
#include "utils/unique_fd.hpp"
#include "whitelist/whitelist.hpp"

namespace tarnwick::resident::cis_route {

inline constexpr std::string_view kRoutingEnv = "TARNWICK_RESIDENT_CIS";
inline constexpr std::string_view kRoutingFlag = "resident_cis_routing";

// Which resident job kinds are routed. Bit 0: upload jobs; values 2 and 3:
// notify jobs.
class ResidentCisRouting {
 public:
  enum Value : uint8_t { Off = 0, Upload = 1, Notify = 2, Both = 3 };

  constexpr ResidentCisRouting(Value v = Off) : value_(v) {}  // NOLINT: implicit by design

  // Trimmed, ASCII case ignored: "", "0", "no", "off", "false" are Off;
  // "1", "on", "yes", "true", "upload" Upload; "notify" Notify; "both" Both;
  // anything else none (not a routing word).
  [[nodiscard]] static std::optional<ResidentCisRouting> parse(std::string_view text);

  [[nodiscard]] constexpr Value value() const { return value_; }
  [[nodiscard]] constexpr bool routes_upload() const { return (value_ & 1) != 0; }
  [[nodiscard]] constexpr bool routes_notify() const { return value_ >= Notify; }
  // "off", "upload", "notify", "both".
  [[nodiscard]] std::string_view name() const;
  constexpr bool operator==(const ResidentCisRouting&) const = default;

 private:
  Value value_;
};

struct RoutingDecision {
  enum class Kind : uint8_t { Off, KillSwitch, Invalid, On };

  Kind kind = Kind::Off;
  std::string value;                    // Invalid: the offending setting
  ResidentCisRouting routing;           // On
  std::optional<std::string> endpoint;  // On

  static RoutingDecision off() { return {}; }
  static RoutingDecision kill_switch() { return {Kind::KillSwitch, {}, {}, {}}; }
  static RoutingDecision invalid(std::string value) {
    return {Kind::Invalid, std::move(value), {}, {}};
  }
  static RoutingDecision on(ResidentCisRouting routing, std::optional<std::string> endpoint) {
    return {Kind::On, {}, routing, std::move(endpoint)};
  }

  [[nodiscard]] bool is_on() const { return kind == Kind::On; }
  // Routing on for both upload and notify jobs (with or without endpoint).
  [[nodiscard]] bool routes_both() const {
    return is_on() && routing == ResidentCisRouting::Both;
  }
  // `Off`, `KillSwitch`, `Invalid { value: "x" }`,
  // `On { routing: Both, endpoint: Some("https://…") }`.
  [[nodiscard]] std::string debug_form() const;
  bool operator==(const RoutingDecision&) const = default;
};

// Whether a URL from the feature-flag file may serve as the endpoint: usable
// and on a trusted host, by the cloud services' URL tests.
[[nodiscard]] bool is_acceptable_flag_endpoint(std::string_view url);

// The pure decision from the flag (with its parameters) and the environment
// value (none when unset or not valid UTF-8).
[[nodiscard]] RoutingDecision decide_routing(const feature_flags::FlagWithParams& flag,
                                             const std::optional<std::string>& env_value);

// Reads the flag from the file at `flags_path` (default off), then decides
// with `setting`, TARNWICK_RESIDENT_CIS's value as the entry read it (a
// value that is not valid UTF-8 counts as unset).
[[nodiscard]] RoutingDecision read_routing_decision_from(const std::filesystem::path& flags_path,
                                                         const std::optional<std::string>& setting);

// ---------------------------------------------------------------------
// Bounds

// Largest file submitted: the service's per-file limit (5 MiB).
inline constexpr uint64_t kMaxSubmitFileBytes = cloudonly::batch::kDefaultMaxFileBytes;
// Files per batch, as the service takes them in one submission.
inline constexpr uint64_t kMaxBatchFiles = cloudonly::batch::kDefaultMaxSubmissionFiles;
// Content bytes per batch (32 MiB): the memory one batch may hold.
inline constexpr uint64_t kMaxBatchBytes = cloudonly::batch::kDefaultMaxSubmissionBytes;
// How much of a file over the submission limit an upload job scans locally.
inline constexpr uint64_t kOversizeLocalReadCap = 1'048'576;

// ---------------------------------------------------------------------
// Statistics

enum class JobKind : uint8_t { Upload = 0, Notify = 1 };
// "Upload", "Notify".
[[nodiscard]] std::string_view name_of(JobKind kind);

// Counters of the whole resident run, all atomic, all zero at start.
struct ResidentCisStats {
  // The reasons a service gives for a file it cannot scan.
  enum Reason : uint8_t {
    TooLarge,
    Quota,
    Overloaded,
    DedupInflight,
    Timeout,
    Unknown,
    Error,
    Other,
    kReasonCount
  };
  // The counter of a reason text: "too_large", "quota", "overloaded",
  // "dedup_inflight", "timeout", "unknown", "error"; anything else Other.
  [[nodiscard]] static Reason reason_of(std::string_view text);

  std::array<std::atomic<uint64_t>, kReasonCount> unscannable{};
  std::atomic<uint64_t> batches{0};  // batches sent
  std::atomic<uint64_t> files{0};    // files sent in batches
  std::atomic<uint64_t> white{0};
  std::atomic<uint64_t> black{0};
  std::atomic<uint64_t> injection{0};
  std::atomic<uint64_t> sus{0};
  std::atomic<uint64_t> esus{0};
  std::atomic<uint64_t> unresolved{0};   // answers without a verdict
  std::atomic<uint64_t> read_errors{0};  // files not read for submission
  std::atomic<uint64_t> ignore_hash_skipped{0};
  std::atomic<uint64_t> uploads_allowed_without_verdict{0};

  [[nodiscard]] uint64_t unscannable_total() const;
  // Every file sent got exactly one answer.
  [[nodiscard]] bool balances() const;
  // "[cis-route] batches=... balances=..."
  [[nodiscard]] std::string summary() const;
  // The summary line at info.
  void log_summary() const;
};

// ---------------------------------------------------------------------
// The router

// The reason of a file that is not a regular file.
inline constexpr std::string_view kNotRegularFileReason = "not_a_regular_file";

// Opens one job file for reading (read-only, non-blocking); the error text
// becomes the file's "open failed" reason, except `kNotRegularFileReason`
// from an opener that refuses anything but a regular file, which stays the
// reason as it is.
using RouteOpener = std::function<utils::Result<utils::UniqueFd>(const std::string& path)>;
// Scans files locally over a bounded prefix and gives their result.
using LocalScan =
    std::function<utils::Result<scanner::ScanResult>(const std::vector<std::string>& paths)>;
// True when the job must stop now.
using InterruptTest = std::function<bool()>;

// An opener that opens the path as the daemon itself, through `env`
// (read-only, non-blocking, close-on-exec); the error text is the system's.
[[nodiscard]] RouteOpener plain_opener(utils::sys::Env& env = utils::sys::default_env());

// How one job's files are reached.
struct JobIo {
  // Every file is read through this, and only through this.
  RouteOpener open;
  // Files over the submission limit go here when set (the scan result is
  // merged into the job's); when unset they are left without a verdict.
  LocalScan oversize_scan;
};

// 64 lower-case hexadecimal digits.
[[nodiscard]] std::string hex_of(const cloudonly::Sha256& digest);

// The file times a detection carries (Unix seconds, 0 when unknown).
struct FileTimes {
  int64_t mtime = 0;
  int64_t ctime = 0;
};

class ResidentCisRouter {
 public:
  // The router's ignore list is the SHA-256 ignore list at its fixed
  // default path (a build hands in the configured one); `env` reads the
  // job's files and the clock.
  ResidentCisRouter(cis::BatchCisClient client, std::shared_ptr<ResidentCisStats> stats,
                    std::string db_version, uint64_t max_file_bytes,
                    utils::sys::Env& env = utils::sys::default_env());
  ResidentCisRouter(cis::BatchCisClient client, std::shared_ptr<ResidentCisStats> stats,
                    std::string db_version, uint64_t max_file_bytes,
                    whitelist::ReloadableIgnoreHashList ignore, utils::sys::Env& env);

  // Scans one job's files through the batch service. Never fails: files
  // without a verdict are scan errors beginning with "cis-route" and are
  // counted in the result's `cis_route_no_verdict`.
  [[nodiscard]] scanner::ScanResult scan_job_interruptible(const std::vector<std::string>& files,
                                                           JobKind kind,
                                                           const InterruptTest& interrupt,
                                                           const JobIo& io);

  // The detection of one cloud verdict: the class as signature name and,
  // through its CRC-32, as signature id; the candidate's size and digest;
  // the clean-hash class (when the service sent one) in the SHA-1 field.
  [[nodiscard]] static scanner::Detection detection(
      const std::string& path, const cloudonly::batch::CandidateFile& candidate,
      const std::string& signature_name, scanner::DetectionCategory category,
      const std::optional<std::string>& clean_hash_class, FileTimes times);

  [[nodiscard]] const std::string& db_version() const { return db_version_; }
  [[nodiscard]] const std::string& url() const { return client_.url(); }
  [[nodiscard]] uint64_t max_file_bytes() const { return max_file_bytes_; }

 private:
  // One job's scan: its batch, its tallies and its result.
  friend class JobScan;

  cis::BatchCisClient client_;
  std::shared_ptr<ResidentCisStats> stats_;
  std::string db_version_;
  uint64_t max_file_bytes_;
  whitelist::ReloadableIgnoreHashList ignore_;
  utils::sys::Env* env_;
};

// ---------------------------------------------------------------------
// Building the router and choosing the scan path

// The cache key: "true" or "false", "|", then the endpoint.
[[nodiscard]] std::string router_cache_key(bool cis_enabled, std::string_view endpoint);

// What a build may be given beside the decision: the HTTP client's trust
// store and clock, the agent-token source (default: the agent's token
// file), the environment the router reads through.
struct RouterBuildOptions {
  // The settings the entry read from the environment, as the variables hold
  // them.
  struct Settings {
    std::optional<std::string> routing;             // TARNWICK_RESIDENT_CIS
    std::optional<std::string> dict_path;           // CLOUD_ONLY_DICT_PATH
    std::optional<std::string> ignore_hashes_path;  // PATH_IGN_SUS
    cis::BatchSettings batch;  // TARNWICK_RESIDENT_CIS_{PROFILE,DEADLINE_MS,CONNECT_MS}
  } settings;
  http::ClientOptions http;
  std::optional<cloudscan::XAuthTokenSource> token_source;
  utils::sys::Env* env = nullptr;  // null: the process default
};

// The router for `routing` at `endpoint`, or none (logged once, as a
// warning for every refusal but routing off).
[[nodiscard]] std::shared_ptr<ResidentCisRouter> build_resident_cis_router(
    const std::string& db_version, const std::optional<std::filesystem::path>& signature_db_path,
    const std::optional<std::string>& endpoint, const std::optional<std::string>& server_identity,
    ResidentCisRouting routing, std::shared_ptr<ResidentCisStats> stats,
    std::shared_ptr<cloudonly::BreakerState> breaker, const RouterBuildOptions& options = {});

// The routing part of the resident job-scan context: what a router is built
// from, the statistics and the breaker it shares, and the router cache.
struct RouteContext {
  std::string db_version;
  std::optional<std::filesystem::path> signature_db_path;
  // The --cloud-instant-scan value: wins over the flag's endpoint.
  std::optional<std::string> cis_url_override;
  std::optional<std::string> server_identity;
  std::shared_ptr<ResidentCisStats> stats = std::make_shared<ResidentCisStats>();
  // Handed to every client built, so one state outlives router rebuilds.
  std::shared_ptr<cloudonly::BreakerState> breaker = std::make_shared<cloudonly::BreakerState>();
  RouterBuildOptions build_options;

  // The cache: none, or (key, router or none for a failed build).
  struct CacheEntry {
    std::string key;
    std::shared_ptr<ResidentCisRouter> router;
  };
  std::mutex cache_mutex;
  std::optional<CacheEntry> cache;
};

// The router a job of `kind` is scanned with, or none for the local scan:
// the decision is read afresh (the flag file, with the routing setting of
// the build options), the cached router reused while its key
// holds, rebuilt when the key changes, released when routing turns off.
[[nodiscard]] std::shared_ptr<ResidentCisRouter> router_for_job(RouteContext& context,
                                                                JobKind kind);
// The same with a decision already read.
[[nodiscard]] std::shared_ptr<ResidentCisRouter> router_for_job(RouteContext& context,
                                                                JobKind kind,
                                                                const RoutingDecision& decision);

// A job handler's one call: the routed scan of the job when routing covers
// it, none when the job is to be scanned locally. The cache lock is
// released before the scan starts.
[[nodiscard]] std::optional<scanner::ScanResult> scan_if_routed(RouteContext& context, JobKind kind,
                                                                const std::vector<std::string>& files,
                                                                const InterruptTest& interrupt,
                                                                const JobIo& io);

}  // namespace tarnwick::resident::cis_route
