/*
 * Collects file hashes per label on the callers' threads and posts them as JSON batches from one
 * background thread. record_hash adds to a pending batch; a full batch, flush_older_than or close
 * moves it out under pending_mu_ and passes it to send, which puts it in the channel that
 * Sender::run drains. Both sides share the counters and the channel through shared pointers. close
 * publishes its deadline in abandon_after before the last flush, and the sender reads it before
 * each post attempt, so the final join has a bounded wait for posts.
 */
#include "hash_verdicts/reporter.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "cloudscan/cloudscan.hpp"
#include "utils/log.hpp"

namespace tarnwick::hash_verdicts {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::hash_verdicts";
constexpr int64_t kNsPerSecond = 1'000'000'000;

// Accepts both letter cases, so a hash gives the same sampling key however it is written. -1 marks
// a character that is not a hex digit.
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The first four characters as a hex number; none when they do not parse.
std::optional<uint32_t> sample_key(std::string_view hash) {
  if (hash.size() < 4) return std::nullopt;
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) {
    const int d = hex_digit(hash[i]);
    if (d < 0) return std::nullopt;
    // Each digit shifts the earlier ones up by four bits: "01f4" gives 0, 1, 31, 500. Four digits
    // keep the key within 0 to 65535.
    v = (v << 4) | static_cast<uint32_t>(d);
  }
  return v;
}

// Rounds down to whole seconds. A clock set before the epoch gives 0, since the cast to unsigned
// would otherwise make a huge number.
uint64_t unix_seconds(utils::sys::Clock& clock) {
  const int64_t ns = clock.wall_ns();
  return ns < 0 ? 0 : static_cast<uint64_t>(ns / kNsPerSecond);
}

}  // namespace

std::string Batch::to_json() const {
  nlohmann::json body = nlohmann::json::object();
  for (const auto& [label, hashes] : by_label) body[label] = hashes;
  // The replace handler swaps invalid UTF-8 in a label for the replacement character. With the
  // default handler dump would throw, here on the sender thread.
  return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string SpawnError::message() const {
  switch (kind) {
    case Kind::Token: return "no usable cvid token: " + detail;
    case Kind::HttpClient: return "HTTP client init failed: " + detail;
    case Kind::Thread: return "sender thread could not be started: " + detail;
  }
  return detail;
}

// --- Sender ---

Sender::Sender(utils::sys::Env& env, std::string endpoint, std::string token,
               std::filesystem::path token_path, std::chrono::seconds timeout, http::Client client,
               std::shared_ptr<Stats> stats, std::shared_ptr<BatchChannel> channel)
    : env_(env),
      endpoint_(std::move(endpoint)),
      token_(std::move(token)),
      token_path_(std::move(token_path)),
      timeout_(timeout),
      client_(std::move(client)),
      stats_(std::move(stats)),
      channel_(std::move(channel)) {}

void Sender::run() {
  while (auto batch = channel_->recv()) deliver(*batch);
}

// The bounds of a post begun now: the configured ones, cut to what is left
// of the close's abandon window once closing; none when the window is over.
std::optional<http::Bounds> Sender::bounds_now(size_t hashes) {
  http::Bounds bounds;
  bounds.connect = timeout_;
  bounds.total = timeout_;
  const uint64_t abandon = stats_->abandon_after.load(std::memory_order_acquire);
  if (abandon == 0) return bounds;
  // With abandon at 1030 and the clock at 1012.5 s, 17.5 s are left, so a 30 s timeout is cut to
  // 17500 ms.
  const int64_t left_ns = static_cast<int64_t>(abandon) * kNsPerSecond - env_.wall_ns();
  if (unix_seconds(env_) > abandon || left_ns <= 0) {
    TW_DEBUG("hash-verdict: abandoning {} hashes at close", hashes);
    return std::nullopt;
  }
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::nanoseconds(left_ns));
  // Less than a millisecond left truncates to 0, which libcurl reads as no total timeout, so the
  // cap is at least 1 ms.
  const auto cap = std::max(left, std::chrono::milliseconds(1));
  bounds.connect = std::min<std::chrono::milliseconds>(bounds.connect, cap);
  bounds.total = std::min<std::chrono::milliseconds>(bounds.total, cap);
  return bounds;
}

// Posts a batch at most twice and adds it to one of sent, failed or dropped. The second attempt
// happens just after a 401, with a token read anew from the file.
void Sender::deliver(const Batch& batch) {
  auto bounds = bounds_now(batch.hashes);
  if (!bounds) {
    stats_->dropped.fetch_add(1);
    return;
  }
  switch (try_post(batch, *bounds)) {
    case PostOutcome::Accepted: stats_->sent.fetch_add(1); return;
    case PostOutcome::Failed: stats_->failed.fetch_add(1); return;
    case PostOutcome::Unauthorized: break;
  }
  auto token = cloudscan::XAuthTokenSource(token_path_).read();
  if (!token) {
    TW_WARN("hash-verdict token re-read failed: {}", token.error().message());
    stats_->failed.fetch_add(1);
    return;
  }
  // The new token stays for later batches. When the re-read fails the old one is kept, and the
  // next batch tries it first.
  token_ = std::move(*token);
  // The first post took time and a close may have begun meanwhile, so the bounds are worked out
  // again. A window that ended in between counts as failed, not dropped.
  bounds = bounds_now(batch.hashes);
  if (bounds && try_post(batch, *bounds) == PostOutcome::Accepted) {
    stats_->sent.fetch_add(1);
  } else {
    stats_->failed.fetch_add(1);
  }
}

// Leaves the counters to deliver. A transport error and a status outside 2xx, redirects included,
// are both Failed; 401 is kept apart because a fresh token may cure it.
Sender::PostOutcome Sender::try_post(const Batch& batch, const http::Bounds& bounds) {
  http::Request request;
  request.method = "POST";
  request.url = endpoint_;
  request.headers = {{"Content-Type", "application/json"}, {"X-Auth", token_}};
  request.body = batch.to_json();
  request.bounds = bounds;
  request.max_answer_bytes = kMaxAnswerBytes;
  auto answer = client_.perform(request);
  if (!answer) {
    TW_DEBUG("hash-verdict POST failed: {}", answer.error().message());
    return PostOutcome::Failed;
  }
  if (answer->status >= 200 && answer->status < 300) return PostOutcome::Accepted;
  if (answer->status == 401) return PostOutcome::Unauthorized;
  TW_DEBUG("hash-verdict POST rejected: HTTP {}", answer->status);
  return PostOutcome::Failed;
}

// --- Reporter ---

Reporter::Reporter(utils::sys::Env& env, DayFilter filter, std::shared_ptr<Stats> stats,
                   std::shared_ptr<BatchChannel> channel)
    : env_(env), filter_(std::move(filter)), stats_(std::move(stats)), channel_(std::move(channel)) {}

// The channel is closed before the join, since the sender loop ends only when recv yields nothing
// more. Pending hashes are not flushed here; close does that.
Reporter::~Reporter() {
  // A reporter dropped without close still must not leave its thread.
  {
    const std::lock_guard lock(sender_mu_);
    if (channel_) channel_->close();
    channel_.reset();
  }
  const std::lock_guard lock(thread_mu_);
  if (thread_.joinable()) thread_.join();
}

std::expected<std::shared_ptr<Reporter>, SpawnError> Reporter::spawn(
    std::string endpoint, const std::filesystem::path& token_path, std::chrono::seconds timeout,
    const std::function<DayFilter()>& make_filter, Options options) {
  utils::sys::Env& env = options.env != nullptr ? *options.env : utils::sys::default_env();
  auto token = cloudscan::XAuthTokenSource(token_path).read();
  if (!token) return std::unexpected(SpawnError{SpawnError::Kind::Token, token.error().message()});
  auto client = http::Client::create(http::ClientOptions{options.ca_file, &env});
  if (!client) {
    return std::unexpected(SpawnError{SpawnError::Kind::HttpClient, client.error().message()});
  }
  auto stats = std::make_shared<Stats>();
  auto channel = std::make_shared<BatchChannel>(kChannelSlots);
  auto sender = std::make_shared<Sender>(env, std::move(endpoint), std::move(*token), token_path,
                                         timeout, std::move(*client), stats, channel);
  // The closure owns the sender, so it lives as long as the thread's function. The environment is
  // held by reference and must outlive the thread.
  auto thread = utils::NamedThread::spawn(std::string(kSenderThreadName), 0,
                                          [sender] { sender->run(); });
  if (!thread) {
    return std::unexpected(SpawnError{SpawnError::Kind::Thread, thread.error().message()});
  }
  auto reporter = std::make_shared<Reporter>(env, make_filter(), stats, channel);
  reporter->thread_ = std::move(*thread);
  return reporter;
}

void Reporter::record_hash(std::string_view label, std::string_view hash, uint32_t sample_rate) {
  if (sample_rate > 1) {
    // At rate 10 a hash starting "01f4" (500) is kept and "01f5" (501) is skipped, the same way on
    // each call. A hash without a key is kept. Rates 0 and 1 skip sampling, which also avoids a
    // modulo by zero.
    const auto key = sample_key(hash);
    if (key && *key % sample_rate != 0) return;
  }
  // The filter marks the hash before it is queued, so a batch dropped later does not clear that
  // mark.
  if (filter_.test_and_set(label_hash(label), hash) == Probe::Seen) {
    stats_->deduped.fetch_add(1);
    return;
  }
  Batch full;
  {
    const std::lock_guard lock(pending_mu_);
    auto it = pending_.by_label.find(label);
    // The lookup works on the view itself; a string key is built only for a new label, and 0 makes
    // its vector empty.
    if (it == pending_.by_label.end()) it = pending_.by_label.emplace(std::string(label), 0).first;
    it->second.emplace_back(hash);
    ++pending_.hashes;
    // Set by the first hash of a batch and left alone by later ones, so the age is that of the
    // oldest.
    if (!oldest_ns_) oldest_ns_ = env_.monotonic_ns();
    if (pending_.hashes >= kBatchHashes) full = take_pending_locked();
  }
  stats_->verdicts.fetch_add(1);
  if (!full.empty()) send(std::move(full), false);
}

// The caller must hold pending_mu_. Moving a Batch leaves its hash count behind, so pending_ is
// assigned afresh to keep count and map in step.
Batch Reporter::take_pending_locked() {
  Batch out = std::move(pending_);
  pending_ = Batch{};
  oldest_ns_.reset();
  return out;
}

void Reporter::flush_older_than(std::optional<std::chrono::nanoseconds> age) {
  Batch batch;
  {
    const std::lock_guard lock(pending_mu_);
    if (pending_.empty()) return;
    // A batch exactly as old as the age is sent; a younger one stays pending.
    if (age && oldest_ns_ && env_.monotonic_ns() - *oldest_ns_ < age->count()) return;
    batch = take_pending_locked();
  }
  send(std::move(batch), false);
}

void Reporter::send(Batch batch, bool blocking) {
  if (batch.empty()) return;
  bool handed = false;
  {
    // Held through a blocking send too, so other senders and the closing of the channel wait
    // behind it.
    const std::lock_guard lock(sender_mu_);
    if (channel_) {
      handed = blocking ? channel_->send(std::move(batch))
                        : channel_->try_send(batch) == utils::SendStatus::Sent;
    }
  }
  if (!handed) stats_->dropped.fetch_add(1);
}

void Reporter::close(std::chrono::nanoseconds abandon_window) {
  const uint64_t window_s =
      static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::seconds>(abandon_window).count());
  // Stored before the final flush, so the sender already works to the deadline while that flush
  // waits for a slot. The release pairs with the acquire in bounds_now. Closing at 1000 with a 30
  // s window stores 1030.
  stats_->abandon_after.store(unix_seconds(env_) + window_s, std::memory_order_release);
  Batch last;
  {
    const std::lock_guard lock(pending_mu_);
    last = take_pending_locked();
  }
  send(std::move(last), true);
  {
    const std::lock_guard lock(sender_mu_);
    if (channel_) channel_->close();
    channel_.reset();
  }
  {
    const std::lock_guard lock(thread_mu_);
    if (thread_.joinable()) {
      if (auto escaped = thread_.join()) {
        TW_WARN("hash-verdict sender panicked: {}", utils::panic_message(escaped));
      }
    }
  }
  // Read after the join, so the sender's own counts are final.
  TW_INFO("hash-verdict reporting closed: {} verdicts, {} deduped, {} batches sent, {} failed, {} "
          "dropped",
          stats_->verdicts.load(), stats_->deduped.load(), stats_->sent.load(),
          stats_->failed.load(), stats_->dropped.load());
}

}  // namespace tarnwick::hash_verdicts
