#pragma once
// The hash-verdict reporter and its sender thread (see hash_verdicts.hpp,
// the module's front header, for who calls what).
//
// `Reporter` queues (label, hash) pairs that pass the daily filter, cuts
// batches of `kBatchHashes` and hands them to a channel of `kChannelSlots`;
// `Sender`, the body of the thread "hash-verdicts", posts each batch as
// {"label": ["hex", ...], ...} with the agent token in "X-Auth", re-reading
// the token once after a 401. Counters are atomic; the pending batch and
// the sending end each have their own lock, and no lock is held while a
// batch is posted.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "hash_verdicts/day_filter.hpp"
#include "http/http.hpp"
#include "utils/bounded_channel.hpp"
#include "utils/sys/env.hpp"
#include "utils/thread.hpp"

namespace tarnwick::hash_verdicts {

// Hashes per batch: keeps requests few.
inline constexpr size_t kBatchHashes = 5000;
// Batches waiting for the sender; beyond this a batch is dropped, so unsent
// batches hold bounded memory and scan threads never wait.
inline constexpr size_t kChannelSlots = 2;
// Connect and total bound of one verdict post.
inline constexpr std::chrono::seconds kPostBound{30};
// After close starts, batches reaching the sender later than this are
// discarded, and posts begun in the window end with it.
inline constexpr std::chrono::seconds kCloseAbandonWindow{30};
// The service answers with a status; a body larger than this is not one.
inline constexpr uint64_t kMaxAnswerBytes = 64 * 1024;
inline constexpr std::string_view kSenderThreadName = "hash-verdicts";

// Label -> hashes in queueing order.
struct Batch {
  std::map<std::string, std::vector<std::string>, std::less<>> by_label;
  size_t hashes = 0;
  [[nodiscard]] bool empty() const { return hashes == 0; }
  // The wire form: one JSON member per label.
  [[nodiscard]] std::string to_json() const;
};

struct Stats {
  std::atomic<uint64_t> verdicts{0};  // hashes queued
  std::atomic<uint64_t> sent{0};      // batches posted
  std::atomic<uint64_t> failed{0};    // batches that failed
  std::atomic<uint64_t> dropped{0};   // batches discarded
  std::atomic<uint64_t> deduped{0};   // hashes the filter suppressed
  std::atomic<uint64_t> abandon_after{0};  // Unix seconds; 0 = not closing
};

using BatchChannel = utils::BoundedChannel<Batch>;

// Why arming failed.
struct SpawnError {
  enum class Kind { Token, HttpClient, Thread };
  Kind kind = Kind::Token;
  std::string detail;
  [[nodiscard]] std::string message() const;
};

class Sender {
 public:
  enum class PostOutcome { Accepted, Failed, Unauthorized };

  Sender(utils::sys::Env& env, std::string endpoint, std::string token,
         std::filesystem::path token_path, std::chrono::seconds timeout, http::Client client,
         std::shared_ptr<Stats> stats, std::shared_ptr<BatchChannel> channel);

  // Posts batches until the channel is closed and drained.
  void run();
  PostOutcome try_post(const Batch& batch, const http::Bounds& bounds);

 private:
  void deliver(const Batch& batch);
  [[nodiscard]] std::optional<http::Bounds> bounds_now(size_t hashes);

  utils::sys::Env& env_;
  std::string endpoint_;
  std::string token_;
  std::filesystem::path token_path_;
  std::chrono::seconds timeout_;
  http::Client client_;
  std::shared_ptr<Stats> stats_;
  std::shared_ptr<BatchChannel> channel_;
};

class Reporter {
 public:
  struct Options {
    utils::sys::Env* env = nullptr;                       // null: the default environment
    std::optional<std::filesystem::path> ca_file;         // trust for a test server
  };

  // Reads the token, builds the HTTP client and starts "hash-verdicts";
  // only then opens the daily filter (`make_filter`), so a process without
  // a token never touches the store.
  [[nodiscard]] static std::expected<std::shared_ptr<Reporter>, SpawnError> spawn(
      std::string endpoint, const std::filesystem::path& token_path, std::chrono::seconds timeout,
      const std::function<DayFilter()>& make_filter, Options options);

  ~Reporter();
  Reporter(const Reporter&) = delete;
  Reporter& operator=(const Reporter&) = delete;

  // Steps after the label gate: sampling, the daily filter, the queue.
  void record_hash(std::string_view label, std::string_view hash, uint32_t sample_rate);
  // Sends the pending batch when its oldest hash is at least `age` old (any
  // age when none).
  void flush_older_than(std::optional<std::chrono::nanoseconds> age);
  // Hands a batch to the sender; a full channel (non-blocking) or a closed
  // one drops it.
  void send(Batch batch, bool blocking);
  // Final flush, channel close and join, closing line. Once.
  void close(std::chrono::nanoseconds abandon_window = kCloseAbandonWindow);

  [[nodiscard]] const Stats& stats() const { return *stats_; }
  [[nodiscard]] uint64_t verdicts() const { return stats_->verdicts.load(); }
  [[nodiscard]] uint64_t deduped() const { return stats_->deduped.load(); }
  [[nodiscard]] bool shared_filter() const { return filter_.shared(); }

  // For spawn only.
  Reporter(utils::sys::Env& env, DayFilter filter, std::shared_ptr<Stats> stats,
           std::shared_ptr<BatchChannel> channel);

 private:
  Batch take_pending_locked();

  utils::sys::Env& env_;
  DayFilter filter_;
  std::shared_ptr<Stats> stats_;

  std::mutex pending_mu_;
  Batch pending_;
  std::optional<int64_t> oldest_ns_;  // monotonic

  std::mutex sender_mu_;
  std::shared_ptr<BatchChannel> channel_;  // null once closed

  std::mutex thread_mu_;
  utils::NamedThread thread_;
};

}  // namespace tarnwick::hash_verdicts
