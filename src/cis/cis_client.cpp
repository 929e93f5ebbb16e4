// The per-file upload client: a bounded queue, a pool of uploader threads
// that post one file per request, the verdict list they fill, and the
// bounded close.
//
// Every uploader owns its HTTP client (a client serves one call at a time)
// and its own copy of the agent token; the queue, the counters, the verdict
// list and the flags are shared with the client through `Shared`, which the
// threads keep alive, so an uploader left behind by a dropped client still
// finds its state. The disabled mark only ever goes from off to on; the
// warn-once flags are swapped so that each warning is logged once.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "cis/cis.hpp"
#include "utils/bounded_channel.hpp"
#include "utils/debug_form.hpp"
#include "utils/digits.hpp"
#include "utils/log.hpp"
#include "utils/strict_json.hpp"
#include "utils/text.hpp"
#include "utils/thread.hpp"

namespace tarnwick::cis {
namespace {

// Takes files from one owner thread, posts them from a pool of uploaders and collects the
// verdicts. `submit` puts a file on the bounded queue, `upload_loop` takes it off,
// `post_submission` sends it and `parse_upload_answer` reads the reply; verdicts then gather in
// `Shared` until a drain or `close` takes them. The `in_flight` count ties the two sides together:
// it rises before a file is queued and falls as the last step of its handling, so zero means that
// every verdict so far is in the list.
constexpr std::string_view kLogTarget = "tarnwick::cis";

// Owns the file's bytes for as long as the uploader works on it, since the request body is read
// straight from here, on the retry too. `submit` fills it by position, so the member order
// matters.
struct Submission {
  std::string path;
  std::string content;
  std::string sha256;
  uint32_t owner_uid = 0;
};

struct PostOutcome {
  enum class Kind : uint8_t { Verdicts, InvalidToken, AuthUnavailable, Failed };
  // Starting as Failed lets `post_submission` return early on any fault and have it counted as an
  // error. `verdicts` and `retry_after_s` mean something only for Verdicts and AuthUnavailable.
  Kind kind = Kind::Failed;
  std::vector<CisVerdict> verdicts;
  uint64_t retry_after_s = 0;
};

bool visible_ascii_or_tab(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    // The cast makes the range test the same whether `char` is signed or not.
    const auto u = static_cast<unsigned char>(c);
    return u == '\t' || (u >= 0x20 && u <= 0x7E);
  });
}

// The text at `key` of `object`: absent gives an empty text; a value that
// is not a text makes the document unreadable.
std::optional<std::string> text_member(const nlohmann::json& object, const char* key) {
  const auto it = object.find(key);
  // An answer without "status" is therefore readable, but its empty text is not "ok" and it yields
  // no verdicts.
  if (it == object.end()) return std::string();
  if (!it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// A list of names: absent gives an empty list; anything but an array of
// texts makes the document unreadable.
std::optional<std::vector<std::string>> names_member(const nlohmann::json& object,
                                                     const char* key) {
  const auto it = object.find(key);
  if (it == object.end()) return std::vector<std::string>{};
  if (!it->is_array()) return std::nullopt;
  std::vector<std::string> out;
  for (const auto& v : *it) {
    // One wrong element spoils the whole list: ["A", 3] is unreadable, not a list of "A".
    if (!v.is_string()) return std::nullopt;
    out.push_back(v.get<std::string>());
  }
  return out;
}

bool flag_member(const nlohmann::json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && de_bool_or_nonempty_array(*it);
}

// The result points into `names`, which must outlive it. ["", "X"] gives "X"; a list of empty
// texts gives null.
const std::string* first_name(const std::vector<std::string>& names) {
  for (const auto& n : names) {
    if (!n.empty()) return &n;
  }
  return nullptr;
}

}  // namespace

std::string CisError::display() const {
  switch (kind) {
    case Kind::Http: return "HTTP request failed: " + text;
    case Kind::ThreadSpawn: return "Failed to spawn upload thread: " + text;
  }
  return text;
}

bool de_bool_or_nonempty_array(const nlohmann::json& value) {
  if (value.is_boolean()) return value.get<bool>();
  // Only the array's size counts, not what it holds: [false] is true and [] is false. A number or
  // a text such as "true" is false.
  if (value.is_array()) return !value.empty();
  return false;
}

std::optional<std::vector<CisVerdict>> parse_upload_answer(std::string_view body,
                                                           const std::string& path,
                                                           const std::string& sha256) {
  auto doc = utils::parse_strict(body);
  if (!doc || !doc->is_object()) return std::nullopt;
  const auto status = text_member(*doc, "status");
  if (!status) return std::nullopt;
  // Stands in for an absent "result", so the lookups below need no separate case. It has to live
  // as long as the `result` pointer.
  nlohmann::json empty = nlohmann::json::object();
  const nlohmann::json* result = &empty;
  if (const auto it = doc->find("result"); it != doc->end()) {
    if (!it->is_object()) return std::nullopt;
    result = &*it;
  }
  const auto black_names = names_member(*result, "verdicts_black");
  const auto injection_names = names_member(*result, "verdicts_injection");
  // Both lists are checked before the status is looked at, so a malformed list makes the answer
  // unreadable whatever the status says, and the upload then counts as failed.
  if (!black_names || !injection_names) return std::nullopt;
  (void)flag_member(*result, "white");  // read, but it yields nothing
  std::vector<CisVerdict> out;
  // An empty list is still a successful upload to the caller: it ends the run of consecutive
  // errors, whereas an unreadable answer lengthens it.
  if (*status != "ok") return out;
  if (flag_member(*result, "black")) {
    if (const auto* name = first_name(*black_names)) {
      out.push_back(CisVerdict{path, *name, sha256, CisVerdictType::Black});
    }
  }
  if (flag_member(*result, "injection")) {
    if (const auto* name = first_name(*injection_names)) {
      out.push_back(CisVerdict{path, *name, sha256, CisVerdictType::Injection});
    }
  }
  return out;
}

// Makes any path fit a single header line. "a%b" followed by a newline becomes "a%25b%0A", and a
// stray byte 0xFF is first replaced by U+FFFD and then written as "%EF%BF%BD".
std::string encode_filename(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const std::string text = utils::utf8_lossy(path);
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    // "%" is printable, so it must be caught before the range test; otherwise a literal "%0A" in a
    // name would look the same as an encoded newline.
    if (c == '%') {
      out += "%25";
    } else if (u >= 0x20 && u <= 0x7E) {
      out += c;
    } else {
      out += '%';
      out += kHex[u >> 4];
      out += kHex[u & 0xF];
    }
  }
  return out;
}

std::string upload_url(std::string_view base) {
  while (!base.empty() && base.back() == '/') base.remove_suffix(1);
  return fmt::format("{}{}", base, kUploadPath);
}

std::chrono::seconds close_budget(bool synchronous, size_t uploaders) {
  if (!synchronous) return kCloseBudget;
  // At least one uploader is assumed, which also keeps the division below from dividing by zero.
  const size_t n = std::max<size_t>(uploaders, 1);
  // Division rounded up: 4 uploaders need (10 + 3) / 4 = 3 rounds for a full queue, so the budget
  // is 20 s x 4 = 80 s; a single uploader gets 20 s x 11 = 220 s. The extra round covers requests
  // already under way.
  const size_t rounds = (kUploadQueueCapacity + n - 1) / n;
  return kSyncCloseRound * static_cast<int64_t>(1 + rounds);
}

uint64_t parse_retry_after(std::optional<std::string_view> header) {
  if (!header || !visible_ascii_or_tab(*header)) return kDefaultAuthPauseSeconds;
  const auto v = utils::parse_plus_digits_u64(utils::trim_unicode_whitespace(*header));
  // The value is not capped here; `upload_loop` does that before it waits. A date in place of a
  // number does not parse and gives the default.
  return v.value_or(kDefaultAuthPauseSeconds);
}

// ---- Shared state ------------------------------------------------------------

struct CisClient::Shared {
  // Not owned. Uploaders may outlive the client, so the environment has to outlive them as well.
  utils::sys::Env* env = nullptr;
  // Kept as the caller gave it, for `url()`; requests go to `post_url`.
  std::string base_url;
  std::string post_url;
  std::string server_id;
  std::optional<cloudscan::XAuthTokenSource> token_source;
  bool synchronous = false;
  size_t uploaders = 1;

  utils::BoundedChannel<Submission> queue{kUploadQueueCapacity};
  // Lets `submit` turn a late file away quietly, before anything is counted.
  std::atomic<bool> closed{false};
  std::atomic<bool> disabled{false};
  // Counts uploads that got a readable answer, not calls of `submit`.
  std::atomic<uint64_t> submitted{0};
  std::atomic<uint64_t> errors{0};
  std::atomic<uint64_t> skipped{0};
  // Added to when a file enters the queue, so it includes files that later fail or are skipped.
  std::atomic<uint64_t> bytes{0};
  std::atomic<uint64_t> in_flight{0};
  std::atomic<bool> slow_warned{false};
  // One run for the whole pool: any uploader's failure adds to it and any uploader's success
  // clears it.
  std::atomic<uint32_t> consecutive_errors{0};
  // Uploaders whose loop has not ended: none left means nobody receives.
  std::atomic<size_t> live{0};

  // Guards `verdicts`, which uploaders append to while the owner thread drains it.
  std::mutex verdicts_mu;
  std::vector<CisVerdict> verdicts;

  void finish_one() { in_flight.fetch_sub(1, std::memory_order_acq_rel); }
};

struct CisClient::Threads {
  std::vector<utils::NamedThread> uploaders;
};

namespace {

using Shared = CisClient::Shared;

// The answer body as far as it is taken: none when it is over the cap.
std::optional<std::string_view> capped_body(const http::Response& response) {
  // The request reads up to 65,537 bytes, so a body of exactly 65,536 passes and one byte more
  // shows that the answer was too long.
  if (response.body.size() > kUploadAnswerCap) {
    TW_WARN("[CIS] Response body exceeds {} bytes, discarding", kUploadAnswerCap);
    return std::nullopt;
  }
  // The view borrows from `response`, which must stay alive while it is used.
  return std::string_view(response.body);
}

// The "error" text of an error answer, when its body is a JSON object with
// a text there.
std::optional<std::string> error_text(const http::Response& response) {
  const auto body = capped_body(response);
  if (!body) return std::nullopt;
  const auto doc = utils::parse_strict(*body);
  if (!doc || !doc->is_object()) return std::nullopt;
  const auto it = doc->find("error");
  if (it == doc->end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// Makes one attempt and sorts the reply into a `PostOutcome`. It touches no counters and does not
// retry; both are left to `upload_loop`, so a file sent twice is counted once.
PostOutcome post_submission(Shared& s, http::Client& client, const Submission& sub,
                            const std::optional<std::string>& token) {
  http::Request req;
  req.method = "POST";
  req.url = s.post_url;
  req.headers = {{"Content-Type", "application/octet-stream"},
                 {"X-Server-ID", s.server_id},
                 {"X-Filename", encode_filename(sub.path)},
                 {"X-Username", std::to_string(sub.owner_uid)}};
  if (token) req.headers.push_back({"X-Auth", *token});
  // The body is handed out from the submission, never copied.
  size_t sent = 0;
  // `sent` belongs to this call, so a retry starts again at the first byte. A 10,000-byte file
  // read through a 4,096-byte buffer goes out as 4,096, 4,096 and 1,808 bytes, and then 0. The
  // lambda refers to locals and to `sub`, so the request must not be used after this function
  // returns.
  req.producer = [&sub, &sent](std::span<char> out) -> utils::Result<size_t> {
    const size_t n = std::min(out.size(), sub.content.size() - sent);
    std::copy_n(sub.content.data() + sent, n, out.data());
    sent += n;
    return n;
  };
  req.producer_length = sub.content.size();
  req.bounds.connect = kUploadConnectBound;
  req.bounds.total = kUploadRequestBound;
  req.max_answer_bytes = kUploadAnswerCap + 1;

  auto response = client.perform(req);
  PostOutcome out;
  if (!response) {
    TW_WARN("[CIS] Upload failed: {}", response.error().message());
    return out;
  }
  if (response->status >= 200 && response->status <= 299) {
    const auto body = capped_body(*response);
    auto verdicts =
        body ? parse_upload_answer(*body, sub.path, sub.sha256) : std::nullopt;
    // A body over the cap and one that does not parse both end up here and count as a failed
    // upload.
    if (!verdicts) {
      TW_WARN("[CIS] Upload got HTTP 200 but unparseable response");
      return out;
    }
    out.kind = PostOutcome::Kind::Verdicts;
    out.verdicts = std::move(*verdicts);
    return out;
  }
  const uint64_t retry_after = parse_retry_after(http::find_header(response->headers, "Retry-After"));
  const auto err = error_text(*response);
  // `err` is empty when the body carried no readable error text, and then it equals neither name.
  // A 503 or 401 without the expected text is thus an ordinary failure, with no pause and no new
  // token.
  if (response->status == 503 && err == "auth_unavailable") {
    out.kind = PostOutcome::Kind::AuthUnavailable;
    out.retry_after_s = retry_after;
    return out;
  }
  if (response->status == 401 && err == "invalid_token") {
    out.kind = PostOutcome::Kind::InvalidToken;
    return out;
  }
  // HTTP/2 answers have no reason phrase, so the number may have to stand alone.
  const std::string status = response->reason.empty()
                                 ? std::to_string(response->status)
                                 : fmt::format("{} {}", response->status, response->reason);
  TW_WARN("[CIS] Upload failed: HTTP {}{}", status,
          err ? fmt::format(" ({})", utils::escape_for_log(*err)) : std::string());
  return out;
}

// `errors` only grows and feeds the summary; `consecutive_errors` is cleared by the next success
// and feeds the breaker.
void count_error(Shared& s) {
  s.errors.fetch_add(1, std::memory_order_relaxed);
  s.consecutive_errors.fetch_add(1, std::memory_order_acq_rel);
}

// One uploader's loop, until the queue is closed and empty.
void upload_loop(const std::shared_ptr<Shared>& shared, http::Client& client) {
  Shared& s = *shared;
  // Lowers `live` when the loop is left. Once it reaches zero, `submit` gives up instead of
  // waiting for room that nobody would make.
  struct LiveGuard {
    Shared& s;
    ~LiveGuard() { s.live.fetch_sub(1, std::memory_order_acq_rel); }
  } live_guard{s};
  std::optional<std::string> token;
  bool last_read_failed = false;
  while (auto sub = s.queue.recv()) {
    // Files still queued after a switch-off are taken and finished without being sent. That brings
    // `in_flight` down to zero and makes room for a submitter that is waiting.
    if (s.disabled.load(std::memory_order_acquire)) {
      s.skipped.fetch_add(1, std::memory_order_relaxed);
      s.finish_one();
      continue;
    }
    // The token is read at the first file and then reused. While it cannot be read, each new file
    // tries again.
    if (s.token_source && !token) {
      auto read = s.token_source->read();
      if (read) {
        token = std::move(*read);
        last_read_failed = false;
      } else {
        // Only the first failure of a row is logged; a successful read arms the warning again.
        if (!last_read_failed) {
          TW_WARN("[CIS] X-Auth enabled but cvid token unavailable ({}); sending X-Server-ID only",
                  read.error().message());
        }
        last_read_failed = true;
      }
    }
    const auto start = s.env->monotonic();
    // Remembered before the call, because only a refused token justifies a second attempt. A token
    // can only have come from `token_source`, so the source is known to be present in the retry
    // below.
    const bool sent_token = token.has_value();
    PostOutcome out = post_submission(s, client, *sub, token);
    if (sent_token && out.kind == PostOutcome::Kind::InvalidToken) {
      TW_INFO("[CIS] 401 invalid_token \u2014 re-reading cvid token and retrying once");
      auto reread = s.token_source->read();
      if (reread) {
        token = std::move(*reread);
      } else {
        TW_WARN("[CIS] cvid token re-read failed ({}); retrying without X-Auth",
                reread.error().message());
        token.reset();
      }
      // This answer is final. A second invalid_token is counted below and drops the token, so the
      // next file reads a fresh one.
      out = post_submission(s, client, *sub, token);
    }
    // The time covers both attempts and the token re-read, not just one request.
    const auto took = s.env->monotonic() - start;
    if (took >= kSlowUpload && !s.slow_warned.exchange(true)) {
      TW_WARN(
          "[CIS] Endpoint is slow: an upload took {:.1f}s (>{}s). In cis_sync_upload mode scan "
          "time scales with this latency and is not otherwise bounded \u2014 a slow CIS makes "
          "slow scans.",
          std::chrono::duration<double>(took).count(), kSlowUpload.count());
    }
    switch (out.kind) {
      case PostOutcome::Kind::Verdicts: {
        s.submitted.fetch_add(1, std::memory_order_relaxed);
        s.consecutive_errors.store(0, std::memory_order_release);
        if (!out.verdicts.empty()) {
          std::lock_guard lock(s.verdicts_mu);
          for (auto& v : out.verdicts) s.verdicts.push_back(std::move(v));
        }
        break;
      }
      case PostOutcome::Kind::AuthUnavailable: {
        // A server that asks for 120 s is given 10 s; with 0 the loop below does not wait at all.
        const uint64_t pause = std::min(out.retry_after_s, kMaxAuthPauseSeconds);
        TW_WARN("[CIS] Upload failed: HTTP 503 (auth_unavailable), waiting {}s before next upload",
                pause);
        count_error(s);
        const auto until = s.env->monotonic() + std::chrono::seconds(pause);
        // The pause is slept in short slices so that switching the client off ends it early. The
        // file stays in flight meanwhile, so a drain waits through the pause too.
        while (s.env->monotonic() < until && !s.disabled.load(std::memory_order_acquire)) {
          s.env->sleep(kPauseSlice);
        }
        break;
      }
      case PostOutcome::Kind::InvalidToken:
        TW_WARN("[CIS] Upload rejected: 401 invalid_token");
        // Without this the rejected token would be sent again with the next file.
        token.reset();
        count_error(s);
        break;
      case PostOutcome::Kind::Failed: count_error(s); break;
    }
    const uint32_t run = s.consecutive_errors.load(std::memory_order_acquire);
    // Five uploaders failing one file each trip this just as one uploader failing five times does.
    // The exchange lets only the uploader that flips the mark log it.
    if (run >= kBreakerErrors && !s.disabled.exchange(true)) {
      TW_WARN(
          "[CIS] Circuit breaker tripped after {} consecutive errors across the uploader pool, "
          "disabling CIS",
          run);
    }
    // Has to stay the last step: `drain_pending` takes zero in flight to mean that the verdicts
    // are stored.
    s.finish_one();
  }
  TW_DEBUG("[CIS] Upload worker exiting (channel closed)");
}

}  // namespace

// ---- The client ----------------------------------------------------------------

std::expected<std::shared_ptr<CisClient>, CisError> CisClient::create(
    std::string base_url, std::string server_id, bool synchronous,
    std::optional<cloudscan::XAuthTokenSource> token_source, size_t uploaders,
    CisClientOptions options) {
  auto shared = std::make_shared<Shared>();
  shared->env = options.env != nullptr ? options.env : &utils::sys::default_env();
  // Built before `base_url` is moved from on the next line.
  shared->post_url = upload_url(base_url);
  shared->base_url = std::move(base_url);
  shared->server_id = std::move(server_id);
  shared->token_source = std::move(token_source);
  shared->synchronous = synchronous;
  shared->uploaders = std::max<size_t>(uploaders, 1);

  // All HTTP clients are built before the first thread starts, so a failure here leaves no
  // uploader running.
  std::vector<std::shared_ptr<http::Client>> clients;
  for (size_t i = 0; i < shared->uploaders; ++i) {
    http::ClientOptions http_options;
    http_options.ca_file = options.ca_file;
    http_options.clock = shared->env;
    auto made = http::Client::create(std::move(http_options));
    if (!made) return std::unexpected(CisError{CisError::Kind::Http, made.error().message()});
    clients.push_back(std::make_shared<http::Client>(std::move(*made)));
  }

  // The constructor is private, which rules out `make_shared`.
  std::shared_ptr<CisClient> client(new CisClient());
  client->shared_ = shared;
  client->threads_ = std::make_unique<Threads>();
  for (size_t i = 0; i < shared->uploaders; ++i) {
    // Raised before the thread exists, because the thread lowers it when it ends; counting
    // afterwards could let a quick thread take the count below zero. The failure branch takes the
    // step back.
    shared->live.fetch_add(1, std::memory_order_acq_rel);
    auto started = utils::NamedThread::spawn(
        fmt::format("cis-uploader-{}", i), 0,
        [shared, http = clients[i]] { upload_loop(shared, *http); }, *shared->env);
    if (!started) {
      shared->live.fetch_sub(1, std::memory_order_acq_rel);
      // Dropping the half-built client closes the queue; the uploaders
      // already started see the end and finish by themselves.
      return std::unexpected(CisError{CisError::Kind::ThreadSpawn, started.error().message()});
    }
    client->threads_->uploaders.push_back(std::move(*started));
  }
  return client;
}

CisClient::~CisClient() {
  if (!shared_) return;
  {
    // Uploaders may still be adding verdicts here, so the list is read under its lock.
    std::lock_guard lock(shared_->verdicts_mu);
    if (!shared_->verdicts.empty()) {
      std::vector<std::string> paths;
      for (const auto& v : shared_->verdicts) paths.push_back(v.path);
      TW_WARN(
          "[CIS] Discarding {} undelivered verdict(s) on client shutdown (files re-detect on next "
          "scan): {}",
          shared_->verdicts.size(), utils::debug_list(paths));
    }
  }
  close_queue();
  if (threads_) {
    for (auto& t : threads_->uploaders) {
      // Detaching keeps the destructor from waiting for a request under way. After `close` the
      // threads are already joined and nothing is left to detach.
      if (t.joinable()) (void)t.detach();
    }
  }
}

void CisClient::close_queue() {
  shared_->closed.store(true, std::memory_order_release);
  shared_->queue.close();
}

void CisClient::submit(std::string path, std::string content, uint32_t owner_uid,
                       std::string sha256) {
  Shared& s = *shared_;
  // A file of 5,242,880 bytes is still accepted; one byte more, or no bytes at all, counts as
  // skipped.
  if (s.disabled.load(std::memory_order_acquire) || content.empty() ||
      content.size() > kMaxUploadBytes) {
    s.skipped.fetch_add(1, std::memory_order_relaxed);
    return;
  }
  if (s.closed.load(std::memory_order_acquire)) return;
  // Raised before the send: an uploader could otherwise finish the file first and take the
  // unsigned count below zero.
  s.in_flight.fetch_add(1, std::memory_order_acq_rel);
  // Noted now, since `content` is moved away on the next line.
  const uint64_t length = content.size();
  Submission sub{std::move(path), std::move(content), std::move(sha256), owner_uid};
  // Undoes the in-flight step and counts the skip; each path that does not queue the file must
  // call it exactly once.
  auto give_up = [&s] {
    s.finish_one();
    s.skipped.fetch_add(1, std::memory_order_relaxed);
  };
  while (true) {
    if (s.synchronous && s.disabled.load(std::memory_order_acquire)) {
      give_up();
      return;
    }
    // With no uploader left a full queue would never drain, and synchronous mode would wait
    // forever.
    if (s.live.load(std::memory_order_acquire) == 0) {
      TW_DEBUG("[CIS] Worker disconnected, skipping file {}", utils::debug_quote(sub.path));
      give_up();
      return;
    }
    // `sub` is used again after a refusal, for the log and for the next try, so this relies on
    // `try_send` leaving it intact unless it was sent.
    switch (s.queue.try_send(sub)) {
      case utils::SendStatus::Sent: s.bytes.fetch_add(length, std::memory_order_relaxed); return;
      case utils::SendStatus::Closed:
        TW_DEBUG("[CIS] Worker disconnected, skipping file {}", utils::debug_quote(sub.path));
        give_up();
        return;
      case utils::SendStatus::Full:
        if (!s.synchronous) {
          TW_DEBUG("[CIS] Channel full, skipping file {}", utils::debug_quote(sub.path));
          give_up();
          return;
        }
        s.env->sleep(kSyncSubmitPoll);
        break;
    }
  }
}

std::vector<CisVerdict> CisClient::drain_pending(std::chrono::nanoseconds timeout,
                                                 const std::function<bool()>& stop) {
  Shared& s = *shared_;
  const auto start = s.env->monotonic();
  bool timed_out = false;
  while (s.in_flight.load(std::memory_order_acquire) > 0) {
    // The timeout is tested before any sleep, so a timeout of zero returns at once with whatever
    // has been collected.
    if (s.env->monotonic() - start >= timeout) {
      timed_out = true;
      break;
    }
    if (stop && stop()) break;
    // Once every uploader has ended, the in-flight count cannot fall any more and waiting on would
    // only use up the timeout.
    const bool all_ended =
        std::all_of(threads_->uploaders.begin(), threads_->uploaders.end(),
                    [](const utils::NamedThread& t) { return !t.joinable() || t.finished(); });
    if (all_ended) {
      TW_WARN("[CIS] Upload worker died (panic); disabling CIS for this session");
      s.disabled.store(true, std::memory_order_release);
      break;
    }
    s.env->sleep(kDrainPoll);
  }
  // Read again because the last upload may have finished just after the timeout; then there is
  // nothing to warn about. Leaving through `stop` gives no warning either.
  const uint64_t left = s.in_flight.load(std::memory_order_acquire);
  if (left > 0 && timed_out) {
    if (!drain_warned_) {
      drain_warned_ = true;
      TW_WARN(
          "[CIS] Verdict wait exceeded {:.0f}s with {} uploads still in flight; late verdicts will "
          "be applied on subsequent notify jobs",
          std::chrono::duration<double>(timeout).count(), left);
    } else {
      TW_DEBUG("[CIS] drain_pending gave up after {:.2f}s with {} uploads still in flight",
               std::chrono::duration<double>(s.env->monotonic() - start).count(), left);
    }
  }
  // Verdicts are handed over even after a timeout; those that arrive later stay in the list for
  // the next drain.
  return drain_verdicts();
}

std::vector<CisVerdict> CisClient::drain_verdicts() {
  std::lock_guard lock(shared_->verdicts_mu);
  // Swapping in an empty list under the lock hands out each verdict once.
  return std::exchange(shared_->verdicts, {});
}

std::vector<CisVerdict> CisClient::close() {
  Shared& s = *shared_;
  // Must come before the joins: uploaders end only when the queue is closed and empty.
  close_queue();
  auto& uploaders = threads_->uploaders;
  // On a second call no thread is joinable, so the wait is passed over.
  if (std::any_of(uploaders.begin(), uploaders.end(),
                  [](const utils::NamedThread& t) { return t.joinable(); })) {
    const std::chrono::seconds budget = close_budget(s.synchronous, s.uploaders);
    const auto start = s.env->monotonic();
    // Shared ownership, because the detached watchdog may sleep through one more poll step after
    // this function has returned.
    auto stop = std::make_shared<std::atomic<bool>>(false);
    auto watchdog = utils::NamedThread::spawn(
        "cis-close-watchdog", 0,
        [shared = shared_, stop, deadline = start + budget] {
          while (!stop->load(std::memory_order_acquire)) {
            if (shared->env->monotonic() >= deadline) {
              // Makes the uploaders skip what is still queued and cut short any pause; a request
              // under way runs to its own bound.
              shared->disabled.store(true, std::memory_order_release);
              return;
            }
            shared->env->sleep(kWatchdogPoll);
          }
        },
        *s.env);
    if (!watchdog) TW_DEBUG("[CIS] close watchdog not started: {}", watchdog.error().message());
    size_t joined = 0;
    for (auto& t : uploaders) {
      if (!t.joinable()) continue;
      if (t.join()) TW_WARN("[CIS] Worker thread panicked");
      ++joined;
    }
    const double took = std::chrono::duration<double>(s.env->monotonic() - start).count();
    TW_DEBUG("[CIS] {} worker thread(s) joined in {:.2f}s", joined, took);
    stop->store(true, std::memory_order_release);
    if (watchdog) (void)watchdog->detach();
    if (took > static_cast<double>(budget.count())) {
      TW_WARN("[CIS] Worker close took {:.1f}s (exceeded {}s {} timeout)", took, budget.count(),
              s.synchronous ? "sync drain" : "close");
    }
  }
  // Taken after the joins, when no uploader changes the counters any more.
  const CisStats st = stats();
  if (st.submitted == 0 && st.errors == 0 && st.skipped == 0) {
    TW_DEBUG("[CIS] Summary: no submissions this scan");
  } else {
    TW_INFO("[CIS] Summary: submitted={}, errors={}, skipped={}, bytes={}", st.submitted,
            st.errors, st.skipped, st.bytes);
  }
  return drain_verdicts();
}

bool CisClient::disabled() const { return shared_->disabled.load(std::memory_order_acquire); }
void CisClient::set_disabled() { shared_->disabled.store(true, std::memory_order_release); }
bool CisClient::synchronous() const { return shared_->synchronous; }
size_t CisClient::uploader_count() const { return shared_->uploaders; }
uint64_t CisClient::in_flight() const {
  return shared_->in_flight.load(std::memory_order_acquire);
}
void CisClient::add_skipped(uint64_t n) {
  shared_->skipped.fetch_add(n, std::memory_order_relaxed);
}
void CisClient::reset_warn_once() {
  // This flag is atomic because the uploaders swap it; `drain_warned_` is a plain bool that only
  // the owner thread touches.
  shared_->slow_warned.store(false, std::memory_order_release);
  drain_warned_ = false;
}
const std::string& CisClient::url() const { return shared_->base_url; }

CisStats CisClient::stats() const {
  const Shared& s = *shared_;
  // The counters are loaded one by one, so while uploads run the values may belong to slightly
  // different moments.
  return CisStats{s.submitted.load(), s.errors.load(), s.skipped.load(), s.bytes.load(),
                  s.in_flight.load()};
}

}  // namespace tarnwick::cis
