#pragma once
// The cloud-only client: hands one batch of files to the cloud-only scan
// service and polls the job to verdicts, within a deadline, while the scan
// may be stopped at any moment.
//
// Nothing fails towards the caller: every problem ends as a stop reason and
// files without a verdict, which the caller scans locally. A breaker shared
// with the scanner stops all traffic after repeated errors or after an
// error that retrying cannot cure.
//
// Bounds: connect 5 s; each request min(20 s, time left), at least 1 ms;
// cancel 2 s; back-off from the poll floor to 10 s; a server's Retry-After
// honoured up to 10 s; waits in slices of at most 100 ms; answer bodies read
// to 8 MiB. All waits and deadlines are on the client's clock.
//
// Threads: the client may be shared; calls are serialised on its HTTP
// client. A streamed submission runs one producer thread per attempt, joined
// before the attempt's answer is looked at.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cloudonly/batch.hpp"
#include "cloudonly/cloudonly.hpp"
#include "cloudonly/dict.hpp"
#include "cloudonly/protocol.hpp"
#include "http/http.hpp"
#include "utils/error.hpp"
#include "utils/sys/env.hpp"

namespace tarnwick::cloudonly {

inline constexpr std::chrono::milliseconds kConnectBound{5'000};
inline constexpr std::chrono::milliseconds kRequestBound{20'000};
inline constexpr std::chrono::milliseconds kMinRequestBound{1};
inline constexpr std::chrono::milliseconds kCancelBound{2'000};
inline constexpr std::chrono::milliseconds kMaxBackoff{10'000};
inline constexpr std::chrono::milliseconds kMaxRetryAfter{10'000};
inline constexpr std::chrono::milliseconds kDefaultRetryAfter{5'000};
inline constexpr std::chrono::milliseconds kWaitSlice{100};
inline constexpr uint64_t kMaxAnswerBodyBytes = 8ull << 20;
// Chunks in flight between a streamed body's producer and the upload.
inline constexpr size_t kStreamChannelChunks = 2;

enum class StopReason : uint8_t {
  VersionMismatch = 0,
  DictMismatch = 1,
  BreakerOpen = 2,
  PayloadTooLarge = 3,
  JobFailed = 4,
  UnknownJob = 5,
  DeadlineExceeded = 6,
  Interrupted = 7,
  Unauthorized = 8,
};
[[nodiscard]] std::string_view name_of(StopReason reason);
// "Some(Name)" or "None".
[[nodiscard]] std::string debug_form(std::optional<StopReason> reason);

struct SubmitOutcome {
  std::vector<FileVerdict> verdicts;  // ascending by index
  std::vector<uint32_t> unresolved;   // ascending
  std::optional<StopReason> stop;     // none: completed, or nothing sent
};

// What one HTTP exchange amounts to.
struct Retryable {
  std::string error;
};
struct Terminal {
  StopReason reason;
};
struct Shed {
  std::chrono::milliseconds wait;
  bool overload = false;
};
using Classified = std::variant<Message, Retryable, Terminal, Shed>;
[[nodiscard]] Classified classify(const utils::Result<http::Response>& answer);
// The Retry-After wait: whole seconds capped at 10 s, 5 s when unusable.
[[nodiscard]] std::chrono::milliseconds retry_after_wait(std::optional<std::string_view> value);

class CloudOnlyClient {
 public:
  // `http_options` picks the trust store and the clock (tests).
  [[nodiscard]] static utils::Result<CloudOnlyClient> with_breaker(
      const CloudOnlyConfig& config, std::shared_ptr<const LoadedDict> dict,
      std::shared_ptr<BreakerState> breaker, http::ClientOptions http_options = {});

  CloudOnlyClient(CloudOnlyClient&&) noexcept;
  CloudOnlyClient& operator=(CloudOnlyClient&&) noexcept;
  ~CloudOnlyClient();

  // Puts the scanner's shared stream state in place of the client's own.
  void set_stream_state(std::shared_ptr<StreamState> stream);
  [[nodiscard]] const std::shared_ptr<StreamState>& stream_state() const { return stream_; }
  [[nodiscard]] const std::shared_ptr<BreakerState>& breaker() const { return breaker_; }
  [[nodiscard]] const std::string& base_url() const { return base_url_; }
  // The clock of the client's waits and deadlines.
  [[nodiscard]] utils::sys::Clock& clock() const;
  // The time budget of a scan's cloud-only work (from the configuration).
  [[nodiscard]] std::chrono::milliseconds deadline() const;

  // `deadline` is a reading of the client clock's monotonic time;
  // `should_stop` is asked during every wait.
  [[nodiscard]] SubmitOutcome submit_and_poll_interruptible(
      ScanHandle& scan, std::span<const batch::CandidateFile> files,
      std::chrono::nanoseconds deadline, const std::function<bool()>& should_stop);

  // Asks the service to drop every job of the scan; once per scan.
  void cancel_scan(ScanHandle& scan);

 private:
  struct Impl;
  explicit CloudOnlyClient(std::unique_ptr<Impl> impl, std::string base_url,
                           std::shared_ptr<BreakerState> breaker,
                           std::shared_ptr<StreamState> stream);
  std::unique_ptr<Impl> impl_;
  std::string base_url_;
  std::shared_ptr<BreakerState> breaker_;
  std::shared_ptr<StreamState> stream_;
};

}  // namespace tarnwick::cloudonly
