#pragma once
// Cloud Instant Scan: the optional service that takes the bytes of a file
// and answers with a verdict within seconds.
//
// What the module holds:
//  - the activation decision (`decide_activation`): whether the service is
//    used at all and at which endpoint, from the command-line override, the
//    `cis_enabled` flag and the presence of a server identity; the two URL
//    tests it rests on (`is_usable_cis_url`, `is_trusted_flag_origin`); and
//    the two decisions that widen the scope to extended-suspicious files
//    (`decide_esus_routing`, `decide_esus_cap`). These are pure: no I/O, no
//    logging, no state; callers log each outcome in their own words;
//  - the batch client (`BatchCisClient`), which sends every file of a
//    resident job in one compressed frame and reads one answer with a
//    verdict per file, under a short deadline;
//  - the per-file upload client (`CisClient`), which uploads single files
//    in the background while a scan goes on and collects their verdicts.
//
// One reading of a URL: an endpoint is usable or trusted only when the
// endpoint reading here (WHATWG host rules: scheme and host case folded,
// percent-decoded host, IPv4 numbers in any of their forms) and the HTTP
// layer's libcurl reading, the one the connection is made with, name the
// same scheme, host and port. Where they differ
// ("https://a.corvane.net\@evil.com/" is a.corvane.net here and evil.com to
// libcurl) the URL is refused. Clear-text http is usable (or trusted) only
// to a loopback host.
//
// Bounds of the batch client: the whole exchange is bounded by its
// deadline (`kDefaultDeadline`, `TARNWICK_RESIDENT_CIS_DEADLINE_MS`), the
// connect by the smaller of the connect budget and the deadline, answer
// bodies by `kMaxAnswerBytes`, a server's Retry-After by
// `kMaxRetryAfterSeconds`. The server identity and the agent token are
// sent as headers and never reach a log line or an error text.
//
// Threads: the pure functions may be called from any thread. A
// `BatchCisClient` serves one call at a time (the resident daemon's
// thread); the breaker it is handed is shared with the process's other
// cloud clients and is lock-free.
//
// The per-file upload client: `submit` hands one file to a queue of
// `kUploadQueueCapacity`; a pool of uploader threads ("cis-uploader-{}")
// posts each to "{url}/api/v1/scan" with its own HTTP client (connect
// `kUploadConnectBound`, whole request `kUploadRequestBound`, answers read
// to `kUploadAnswerCap`). `submit` never blocks in the default mode (a full
// queue skips the file); in synchronous mode it waits for room in
// `kSyncSubmitPoll` steps. Five consecutive failures across the pool
// (`kBreakerErrors`) switch the client off for good; a 503
// "auth_unavailable" pauses one uploader for at most `kMaxAuthPause`.
// `close` is bounded by a watchdog thread ("cis-close-watchdog") that
// switches the client off once `close_budget` has passed, which ends the
// joins within one request bound after it. Uploaders and the watchdog are
// detached where the client lets them go: an uploader left behind by a
// dropped client ends once the queue is empty. Every wait is measured and
// slept on the client's environment clock. `submit`, the drains and
// `close` are for one owner thread at a time; the counters and the
// disabled mark may be read from any thread.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "cloudonly/cloudonly.hpp"
#include "cloudscan/cloudscan.hpp"
#include "http/http.hpp"
#include "utils/error.hpp"
#include "utils/sys/env.hpp"

namespace tarnwick::cis {

// ---------------------------------------------------------------------
// Activation and endpoint trust

// The built-in instant-scan endpoint, shared with the cloud-only service.
inline constexpr std::string_view kDefaultEndpoint = cloudonly::kDefaultEndpoint;

struct CisActivation {
  enum class Kind : uint8_t { FlagDisabled, UrlKillSwitch, InvalidUrl, MissingToken, Enabled };
  Kind kind = Kind::FlagDisabled;
  // InvalidUrl: the refused text; Enabled: the endpoint. Empty otherwise.
  std::string value;

  // The variant name, with `{ value: "..." }` or `{ url: "..." }` for the
  // two that carry a text.
  [[nodiscard]] std::string debug() const;
  bool operator==(const CisActivation&) const = default;
};

// The override (trimmed, non-empty) needs only to be usable and wins over
// the flag; else the flag decides: off, a blank first parameter (the kill
// switch), a first parameter that must be usable and trusted, or the
// built-in endpoint. A chosen endpoint needs a server identity (only its
// presence counts).
[[nodiscard]] CisActivation decide_activation(bool flag_enabled,
                                              const std::vector<std::string>& flag_params,
                                              const std::optional<std::string>& override_url,
                                              const std::optional<std::string>& server_id);

// https on any host; http only on "localhost", 127.0.0.0/8 or ::1.
[[nodiscard]] bool is_usable_cis_url(std::string_view url);
// "localhost", a loopback address, or a host under a trusted domain
// suffix, whatever the scheme.
[[nodiscard]] bool is_trusted_flag_origin(std::string_view url);

struct EsusRouting {
  enum class Kind : uint8_t { Off, Invalid, MainEndpoint, DedicatedEndpoint };
  Kind kind = Kind::Off;
  // Invalid: the trimmed parameter (possibly empty); DedicatedEndpoint:
  // the endpoint.
  std::string value;
  bool operator==(const EsusRouting&) const = default;
};

// Whether extended-suspicious files are uploaded, and through which
// endpoint: the main one when the flag carries none, or names one that
// libcurl normalises to the same URL as `main_url`.
[[nodiscard]] EsusRouting decide_esus_routing(bool flag_enabled,
                                              const std::vector<std::string>& flag_params,
                                              std::string_view main_url);

struct EsusCapDecision {
  enum class Kind : uint8_t { Unset, Cap, Invalid };
  Kind kind = Kind::Unset;
  uint64_t count = 0;  // Cap
  std::string text;    // Invalid: the parameter as stored, untrimmed
  bool operator==(const EsusCapDecision&) const = default;
};

[[nodiscard]] EsusCapDecision decide_esus_cap(bool flag_enabled,
                                              const std::vector<std::string>& flag_params);

// ---------------------------------------------------------------------
// Batch client

inline constexpr std::string_view kBatchPath = "/api/v1/scan/batch";
inline constexpr std::string_view kDeadlineEnv = "TARNWICK_RESIDENT_CIS_DEADLINE_MS";
inline constexpr std::string_view kConnectEnv = "TARNWICK_RESIDENT_CIS_CONNECT_MS";
inline constexpr std::string_view kProfileEnv = "TARNWICK_RESIDENT_CIS_PROFILE";
inline constexpr std::string_view kProfileHeader = "X-CIS-Profile";
// An upload verdict waits on the whole exchange: it must stay short.
inline constexpr std::chrono::milliseconds kDefaultDeadline{4000};
inline constexpr std::chrono::milliseconds kDefaultConnectBudget{1000};
// Largest answer body read; a batch of verdicts is far smaller.
inline constexpr uint64_t kMaxAnswerBytes = 16'777'216;
// A shedding server's wait, when it names none or an unusable one.
inline constexpr uint64_t kDefaultRetryAfterSeconds = 5;
// The longest wait a shedding server is believed.
inline constexpr uint64_t kMaxRetryAfterSeconds = 10;

enum class CisProfile : uint8_t { Full, TarnwickOnly };

// "full" or "tarnwick_only".
[[nodiscard]] std::string_view header_value(CisProfile profile);
// Trimmed, ASCII case folded: "full"; "tarnwick_only", "tarnwick-only" or
// "tarnwick". Anything else: none.
[[nodiscard]] std::optional<CisProfile> parse_profile(std::string_view text);
// The batch client's settings, as the entry read them from the
// environment (each the variable's value; none: unset).
struct BatchSettings {
  std::optional<std::string> profile;      // TARNWICK_RESIDENT_CIS_PROFILE
  std::optional<std::string> deadline_ms;  // TARNWICK_RESIDENT_CIS_DEADLINE_MS
  std::optional<std::string> connect_ms;   // TARNWICK_RESIDENT_CIS_CONNECT_MS
};

// The profile setting's value, else (unset, blank, not UTF-8, or
// unrecognised with a warning) TarnwickOnly.
[[nodiscard]] CisProfile profile_from(const std::optional<std::string>& value);

// The value of the variable `name` as whole milliseconds ("+" allowed,
// blanks trimmed). None when unset, blank or not UTF-8; none with a warning
// when unparseable or zero.
[[nodiscard]] std::optional<std::chrono::milliseconds> duration_setting(
    std::string_view name, const std::optional<std::string>& value);

struct BatchConfig {
  std::string base_url;  // without trailing "/"
  std::optional<std::string> server_id;
  std::optional<std::string> xauth_token;  // the agent token: never logged
  std::chrono::milliseconds deadline = kDefaultDeadline;
  std::chrono::milliseconds connect_budget = kDefaultConnectBudget;
  CisProfile profile = CisProfile::TarnwickOnly;

  // The endpoint with the deadline, connect budget and profile of
  // `settings` (defaults where unset); identity and token start empty.
  [[nodiscard]] static BatchConfig create(std::string_view base_url,
                                          const BatchSettings& settings = {});
};

struct FileOutcome {
  // The variant order; outcomes compare by `strength`, not by this order.
  enum class Kind : uint8_t {
    White,
    Black,
    Injection,
    Suspicious,
    ExtendedSuspicious,
    Unscannable,
    Unresolved
  };
  Kind kind = Kind::Unresolved;
  // The detection class (Black to ExtendedSuspicious) or the reason
  // (Unscannable).
  std::string text;

  // Black 6, Injection 5, ExtendedSuspicious 4, Suspicious 3,
  // Unscannable 2, White 1, Unresolved 0.
  [[nodiscard]] int strength() const;
  // `White`, `Black { class: "..." }`, `Unscannable { reason: "..." }`.
  [[nodiscard]] std::string debug() const;
  bool operator==(const FileOutcome&) const = default;
};

struct FileAnswer {
  FileOutcome outcome;
  std::optional<std::string> clean_hash_class;
  bool operator==(const FileAnswer&) const = default;
};

struct BatchFailure {
  enum class Kind : uint8_t {
    Transport,
    BreakerOpen,
    Deadline,
    Server,
    Protocol,
    ProfileMismatch,
    Shed,
    Credentials
  };
  Kind kind = Kind::Transport;
  std::string text;    // Transport, Protocol: the fault; Server: the message;
                       // ProfileMismatch: what was asked; Credentials: the detail
  std::string served;  // ProfileMismatch: what was served
  cloudonly::ErrorCode code = cloudonly::ErrorCode::Internal;  // Server
  uint64_t retry_after_s = 0;                                   // Shed
  bool overload_frame = false;                                  // Shed
  bool has_detail = false;                                      // Credentials

  [[nodiscard]] std::string display() const;
  bool operator==(const BatchFailure&) const = default;
};

struct BatchOutcome {
  std::vector<FileAnswer> answers;  // one per submitted file, in order
  std::optional<BatchFailure> failure;
  std::chrono::milliseconds elapsed{0};

  [[nodiscard]] static BatchOutcome all_unresolved(size_t count, BatchFailure failure,
                                                   std::chrono::milliseconds elapsed);
};

// What a test or the daemon may set beside the config: the trust store of
// the endpoint and the clock that measures bounds and elapsed time.
struct BatchClientOptions {
  http::ClientOptions http;
};

class BatchCisClient {
 public:
  // Total bound = deadline, connect bound = min(connect budget, deadline),
  // no redirects. Fails only when the HTTP client cannot be built.
  [[nodiscard]] static utils::Result<BatchCisClient> create(
      const BatchConfig& config, cloudonly::LoadedDict dict,
      std::shared_ptr<cloudonly::BreakerState> breaker, BatchClientOptions options = {});

  // One exchange for all of `files`; never fails as such: a failed call
  // answers every file `Unresolved` and carries the failure.
  [[nodiscard]] BatchOutcome scan_batch(std::span<const cloudonly::batch::CandidateFile> files,
                                        const cloudonly::Id16& scan_id);

  [[nodiscard]] const std::string& url() const { return url_; }
  [[nodiscard]] const http::Bounds& bounds() const { return bounds_; }

 private:
  BatchCisClient() = default;
  BatchOutcome exchange(std::span<const cloudonly::batch::CandidateFile> files,
                        const cloudonly::Id16& scan_id, std::chrono::nanoseconds start);
  BatchOutcome answer_ok(const http::Response& response, size_t count,
                         const std::optional<std::string>& echoed,
                         std::chrono::nanoseconds start);
  BatchOutcome answer_error(const http::Response& response, size_t count,
                            std::chrono::nanoseconds start);
  std::chrono::milliseconds since(std::chrono::nanoseconds start);

  std::string url_;
  std::unique_ptr<cloudonly::LoadedDict> dict_;
  std::optional<std::string> server_id_;
  std::optional<std::string> xauth_token_;
  std::chrono::milliseconds deadline_{kDefaultDeadline};
  http::Bounds bounds_;
  std::unique_ptr<http::Client> http_;
  std::shared_ptr<cloudonly::BreakerState> breaker_;
  CisProfile profile_ = CisProfile::TarnwickOnly;
  utils::sys::Clock* clock_ = nullptr;
  // Set once the missing profile echo has been reported.
  std::unique_ptr<std::atomic<bool>> echo_warned_;
};

// ---------------------------------------------------------------------
// Per-file upload client

inline constexpr std::string_view kUploadPath = "/api/v1/scan";
// Largest file uploaded; the scanner core checks the same range before it
// reads a file.
inline constexpr uint64_t kMaxUploadBytes = 5'242'880;
// Submissions waiting for an uploader; past this a submission is skipped
// (or waits, in synchronous mode).
inline constexpr size_t kUploadQueueCapacity = 10;
// Most uploader threads a client is built with.
inline constexpr size_t kMaxUploaders = 16;
inline constexpr std::chrono::milliseconds kUploadConnectBound{5000};
inline constexpr std::chrono::milliseconds kUploadRequestBound{20000};
// Largest answer body taken as an answer; the read stops one byte past it
// so a longer body is told from a full one.
inline constexpr uint64_t kUploadAnswerCap = 65'536;
// Consecutive failed uploads across the pool that switch the client off.
inline constexpr uint32_t kBreakerErrors = 5;
// Longest pause after a 503 "auth_unavailable", and the pause when the
// answer names none that can be read.
inline constexpr uint64_t kMaxAuthPauseSeconds = 10;
inline constexpr uint64_t kDefaultAuthPauseSeconds = 5;
// An upload that takes this long is worth one warning per client.
inline constexpr std::chrono::seconds kSlowUpload{10};
// Poll steps of the waits.
inline constexpr std::chrono::milliseconds kSyncSubmitPoll{10};
inline constexpr std::chrono::milliseconds kDrainPoll{50};
inline constexpr std::chrono::milliseconds kPauseSlice{100};
inline constexpr std::chrono::milliseconds kWatchdogPoll{100};
// The close budget: 30 s, or in synchronous mode 20 s per round of ten
// queued files over the uploaders, plus one.
inline constexpr std::chrono::seconds kCloseBudget{30};
inline constexpr std::chrono::seconds kSyncCloseRound{20};

enum class CisVerdictType : uint8_t { Black = 0, Injection = 1 };

struct CisVerdict {
  std::string path;
  std::string verdict_name;
  std::string sha256;
  CisVerdictType kind = CisVerdictType::Black;
  bool operator==(const CisVerdict&) const = default;
};

struct CisError {
  enum class Kind : uint8_t { Http, ThreadSpawn };
  Kind kind = Kind::Http;
  std::string text;  // the HTTP layer's or the system's error

  // "HTTP request failed: {}" or "Failed to spawn upload thread: {}".
  [[nodiscard]] std::string display() const;
};

// A flag member of an answer: a boolean as it is, an array true when it
// has an element, anything else false.
[[nodiscard]] bool de_bool_or_nonempty_array(const nlohmann::json& value);

// The verdicts of one answer body for the file `path` (sent with
// `sha256`): none when the body is not a readable answer document (bad
// JSON, trailing text, a member given twice, "status" or a name list of
// the wrong type); an empty list unless "status" is exactly "ok"; else a
// Black and then an Injection verdict, each only when its flag is true and
// its list holds a non-empty name (the first one).
[[nodiscard]] std::optional<std::vector<CisVerdict>> parse_upload_answer(std::string_view body,
                                                                         const std::string& path,
                                                                         const std::string& sha256);

// The path as the X-Filename header carries it: taken as UTF-8 (invalid
// sequences become U+FFFD), then "%" as "%25", bytes 0x20..0x7E as they
// are and every other byte as "%XX" (upper-case hex).
[[nodiscard]] std::string encode_filename(std::string_view path);
// `base` without trailing "/" followed by "/api/v1/scan".
[[nodiscard]] std::string upload_url(std::string_view base);
// kCloseBudget, or in synchronous mode kSyncCloseRound x (1 + ceil(10 /
// uploaders)).
[[nodiscard]] std::chrono::seconds close_budget(bool synchronous, size_t uploaders);
// A Retry-After value: visible ASCII and tabs only, trimmed, an unsigned
// decimal with one optional "+"; anything else gives
// kDefaultAuthPauseSeconds.
[[nodiscard]] uint64_t parse_retry_after(std::optional<std::string_view> header);

// What a test may set beside the arguments of `create`.
struct CisClientOptions {
  // Threads, the clock of every wait and bound; null: the process default.
  utils::sys::Env* env = nullptr;
  // Trust store of an https endpoint; none: the system's.
  std::optional<std::filesystem::path> ca_file;
};

struct CisStats {
  uint64_t submitted = 0;
  uint64_t errors = 0;
  uint64_t skipped = 0;
  uint64_t bytes = 0;
  uint64_t in_flight = 0;
};

class CisClient {
 public:
  // Builds one HTTP client per uploader and starts `uploaders` threads (0
  // counts as 1). A thread that cannot be started fails the call; the ones
  // already started end by themselves once the queue closes.
  [[nodiscard]] static std::expected<std::shared_ptr<CisClient>, CisError> create(
      std::string base_url, std::string server_id, bool synchronous,
      std::optional<cloudscan::XAuthTokenSource> token_source, size_t uploaders,
      CisClientOptions options = {});

  // Dropping a client that still holds verdicts warns with their paths;
  // the queue closes and the uploaders end on their own.
  ~CisClient();
  CisClient(const CisClient&) = delete;
  CisClient& operator=(const CisClient&) = delete;

  // Queues one file (1 to kMaxUploadBytes bytes, else skipped). Never fails.
  void submit(std::string path, std::string content, uint32_t owner_uid, std::string sha256);
  // Waits until nothing is in flight, at most `timeout` or until `stop`
  // answers true, then takes the verdicts collected so far.
  [[nodiscard]] std::vector<CisVerdict> drain_pending(std::chrono::nanoseconds timeout,
                                                      const std::function<bool()>& stop);
  // Takes (and clears) the verdicts collected so far.
  [[nodiscard]] std::vector<CisVerdict> drain_verdicts();
  // Closes the queue, waits for the uploaders within the close budget, logs
  // the summary and returns every verdict collected. Once only.
  [[nodiscard]] std::vector<CisVerdict> close();

  [[nodiscard]] bool disabled() const;
  // Switches the client off for good (queued and new files are skipped).
  void set_disabled();
  [[nodiscard]] bool synchronous() const;
  [[nodiscard]] size_t uploader_count() const;
  [[nodiscard]] CisStats stats() const;
  [[nodiscard]] uint64_t in_flight() const;
  // Counts a file that was not handed over.
  void add_skipped(uint64_t n = 1);
  // Lets the slow-endpoint and verdict-wait warnings be given again.
  void reset_warn_once();
  [[nodiscard]] const std::string& url() const;

  struct Shared;  // the state the uploaders share with the client

 private:
  CisClient() = default;
  void close_queue();
  std::shared_ptr<Shared> shared_;
  struct Threads;
  std::unique_ptr<Threads> threads_;
  bool drain_warned_ = false;
};

}  // namespace tarnwick::cis
