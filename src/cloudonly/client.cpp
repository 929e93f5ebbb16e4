/*
 * Sends one batch of files to the scan service as a compressed job, polls that job and sorts the
 * files into those with a verdict and those left unresolved. Each HTTP answer goes through
 * classify, and the submit and poll loops act on the four kinds of result: stop, wait and retry,
 * count an error, or carry on. Waits go through Impl::sleep_until, which watches the deadline and
 * the caller's stop request. The breaker and stream states are shared atomics, so a change made by
 * another client of the process takes effect between attempts. A submission must be accepted
 * before polling starts, since the poll address is built from its job id.
 */
#include "cloudonly/client.hpp"

#include <fmt/format.h>
#include <zstd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <map>
#include <mutex>
#include <set>

#include "utils/bounded_channel.hpp"
#include "utils/debug_form.hpp"
#include "utils/hex.hpp"
#include "utils/log.hpp"
#include "utils/thread.hpp"

namespace tarnwick::cloudonly {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::cloudonly";
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// The status's reason phrase, or a placeholder for a status without one.
std::string reason_phrase(long status) {
  const std::string_view phrase = http::reason_phrase(status);
  return phrase.empty() ? "<unknown status code>" : std::string(phrase);
}

// "5s", "1.5s", "500ms": the debug form of a wait.
std::string wait_text(milliseconds d) {
  // Whole seconds are tested first, so 5000 gives "5s" and 0 gives "0s". The fraction is padded to
  // three digits before its trailing zeros go: 1050 becomes "050", then "05", then "1.05s";
  // without the padding it would read "1.5s".
  const auto ms = d.count();
  if (ms % 1000 == 0) return fmt::format("{}s", ms / 1000);
  if (ms < 1000) return fmt::format("{}ms", ms);
  std::string frac = fmt::format("{:03}", ms % 1000);
  while (!frac.empty() && frac.back() == '0') frac.pop_back();
  return fmt::format("{}.{}s", ms / 1000, frac);
}

// Folds an undecodable body and a frame of another type into nullopt. Callers use it where the
// HTTP status has already settled the outcome and the frame only adds detail.
std::optional<ErrorFrame> as_error_frame(std::string_view body) {
  auto m = decode_frame(body);
  if (!m) return std::nullopt;
  if (const auto* e = std::get_if<ErrorFrame>(&*m)) return *e;
  return std::nullopt;
}

// How a wait ended. Deadline is also returned without sleeping, when the wait would not end before
// the deadline.
enum class WaitEnd { Done, Deadline, Stopped };

// One chunk of a streamed body, or the producer's I/O error.
using StreamItem = std::variant<std::string, std::error_code>;
using StreamChannel = utils::BoundedChannel<StreamItem>;

// Each write becomes one chunk; a closed channel is a broken pipe.
class ChunkWriter final : public ByteSink {
 public:
  explicit ChunkWriter(StreamChannel& ch) : ch_(ch) {}
  std::expected<size_t, std::error_code> write(std::string_view bytes) override {
    // An empty write sends nothing, so it does not use up one of the channel's few slots.
    if (bytes.empty()) return 0;
    if (!ch_.send(StreamItem(std::string(bytes)))) {
      return std::unexpected(std::make_error_code(std::errc::broken_pipe));
    }
    return bytes.size();
  }

 private:
  // Held by reference: the channel must outlive the writer, which is why the producer thread is
  // joined before the channel goes out of scope.
  StreamChannel& ch_;
};

// The streaming compressor's window and match tables (powers of two).
constexpr int kStreamWindowLog = 15;
// Used for both the hash and the chain table. A log of 15 means 32768 entries here and a window of
// 32 KiB.
constexpr int kStreamTableLog = 15;

// Compresses what it is given with the dictionary; output leaves in pieces
// of at most the compressor buffer.
class CompressingSink final : public ByteSink {
 public:
  // A constructor cannot return an error, so a failed setup leaves ok_ false and each later write
  // or finish reports io_error. The context only references the prepared dictionary, so `dict`
  // must outlive this object.
  CompressingSink(const LoadedDict& dict, ByteSink& out) : out_(out), buf_(kCompressChunkBytes, '\0') {
    cctx_ = ZSTD_createCCtx();
    if (cctx_ == nullptr) return;
    ok_ = !ZSTD_isError(ZSTD_CCtx_refCDict(cctx_, dict.prepared()));
    // A small window and match tables keep the streaming compressor's own
    // memory within the stream's budget; submissions are files of a few
    // KiB each, whose matches lie in the dictionary or close by.
    for (const auto& [param, value] : {std::pair{ZSTD_c_windowLog, kStreamWindowLog},
                                       std::pair{ZSTD_c_hashLog, kStreamTableLog},
                                       std::pair{ZSTD_c_chainLog, kStreamTableLog}}) {
      if (ok_) ok_ = !ZSTD_isError(ZSTD_CCtx_setParameter(cctx_, param, value));
    }
  }
  ~CompressingSink() override { ZSTD_freeCCtx(cctx_); }
  CompressingSink(const CompressingSink&) = delete;
  CompressingSink& operator=(const CompressingSink&) = delete;

  std::expected<size_t, std::error_code> write(std::string_view bytes) override {
    if (auto r = run(bytes, ZSTD_e_continue); !r) return std::unexpected(r.error());
    return bytes.size();
  }
  // Must be called once after the last write: it ends the zstd frame and pushes out the partial
  // chunk still in buf_. Without it the receiver gets a truncated frame.
  std::expected<void, std::error_code> finish() { return run({}, ZSTD_e_end); }

 private:
  // Shared by write and finish. Output gathers in buf_ across calls and leaves when the buffer is
  // full, or at the end of the frame, so many small records do not become many small chunks.
  std::expected<void, std::error_code> run(std::string_view bytes, ZSTD_EndDirective mode) {
    if (!ok_) return std::unexpected(std::make_error_code(std::errc::io_error));
    ZSTD_inBuffer in{bytes.data(), bytes.size(), 0};
    for (;;) {
      // There is room here on each pass, because a full buffer is flushed, and used_ reset, before
      // the loop goes round again.
      ZSTD_outBuffer o{buf_.data() + used_, buf_.size() - used_, 0};
      const size_t rc = ZSTD_compressStream2(cctx_, &o, &in, mode);
      if (ZSTD_isError(rc)) return std::unexpected(std::make_error_code(std::errc::io_error));
      used_ += o.pos;
      // The two modes finish differently: while continuing, it is enough that the input is
      // consumed, even if zstd still holds data back; at the end, zstd must return 0, meaning that
      // nothing is left to flush.
      const bool done = mode == ZSTD_e_end ? rc == 0 : in.pos == in.size;
      if (used_ == buf_.size() || (done && mode == ZSTD_e_end && used_ > 0)) {
        if (auto w = flush(); !w) return w;
      }
      if (done) return {};
    }
  }
  // Repeats until the sink has taken everything, since a sink may accept fewer bytes than offered.
  // used_ is cleared only after full success.
  std::expected<void, std::error_code> flush() {
    size_t off = 0;
    while (off < used_) {
      auto n = out_.write(std::string_view(buf_.data() + off, used_ - off));
      if (!n) return std::unexpected(n.error());
      off += *n;
    }
    used_ = 0;
    return {};
  }

  ByteSink& out_;
  std::string buf_;
  size_t used_ = 0;
  ZSTD_CCtx* cctx_ = nullptr;
  bool ok_ = false;
};

}  // namespace

std::string_view name_of(StopReason reason) {
  switch (reason) {
    case StopReason::VersionMismatch: return "VersionMismatch";
    case StopReason::DictMismatch: return "DictMismatch";
    case StopReason::BreakerOpen: return "BreakerOpen";
    case StopReason::PayloadTooLarge: return "PayloadTooLarge";
    case StopReason::JobFailed: return "JobFailed";
    case StopReason::UnknownJob: return "UnknownJob";
    case StopReason::DeadlineExceeded: return "DeadlineExceeded";
    case StopReason::Interrupted: return "Interrupted";
    case StopReason::Unauthorized: return "Unauthorized";
  }
  // Reached only by a value outside the enumerators. The switch has no default, so a compiler can
  // warn when a new reason lacks a name.
  return "Unknown";
}

std::string debug_form(std::optional<StopReason> reason) {
  if (!reason) return "None";
  return fmt::format("Some({})", name_of(*reason));
}

// Accepts only a decimal count of seconds, with optional blanks around it and one leading plus: "
// +7 " gives 7000 ms, "120" is capped to 10000 ms, "0" gives no wait. An HTTP date, a minus sign
// or a fraction falls back to the default of 5000 ms.
milliseconds retry_after_wait(std::optional<std::string_view> value) {
  if (!value) return kDefaultRetryAfter;
  for (const char c : *value) {
    const auto u = static_cast<unsigned char>(c);
    if (!(u == '\t' || (u >= 0x20 && u < 0x7f))) return kDefaultRetryAfter;
  }
  std::string_view v = *value;
  while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
  while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
  if (!v.empty() && v.front() == '+') v.remove_prefix(1);
  if (v.empty()) return kDefaultRetryAfter;
  uint64_t n = 0;
  for (const char c : v) {
    if (c < '0' || c > '9') return kDefaultRetryAfter;
    const uint64_t d = static_cast<uint64_t>(c - '0');
    // Tests for overflow before multiplying. A number too large for 64 bits therefore gives the 5
    // s default, while a large one that still fits gives the 10 s cap.
    if (n > (UINT64_MAX - d) / 10) return kDefaultRetryAfter;
    n = n * 10 + d;
  }
  const uint64_t cap = static_cast<uint64_t>(kMaxRetryAfter.count() / 1000);
  // The cap is applied in seconds, before the conversion, so multiplying by 1000 cannot overflow.
  return milliseconds(static_cast<int64_t>(std::min(n, cap)) * 1000);
}

// Turns one exchange into what the caller should do next. The status decides first; only 2xx
// bodies are decoded as the result, and an error frame inside a 2xx answer comes back as a Message
// for the caller to judge. A status without a rule of its own, redirects included, is Retryable.
Classified classify(const utils::Result<http::Response>& answer) {
  if (!answer) return Retryable{fmt::format("transport: {}", answer.error().message())};
  const http::Response& r = *answer;
  if (r.status == 401) {
    std::string detail;
    if (auto e = as_error_frame(r.body)) detail = " " + e->msg;
    TW_WARN(
        "[cloud-only] endpoint rejected our credentials (HTTP 401{}); this                  batch "
        "scans locally and the next one will try again — the client                  holds no "
        "re-readable token source, so it cannot refresh and retry",
        detail);
    return Terminal{StopReason::Unauthorized};
  }
  if (r.status == 413) return Terminal{StopReason::PayloadTooLarge};
  if (r.status == 429) {
    // The header sets the wait. The frame in the body, if there is one, only sets the overload
    // flag, which changes the wording of the log line and not the handling.
    Shed s{retry_after_wait(http::find_header(r.headers, "Retry-After")), false};
    if (auto e = as_error_frame(r.body)) s.overload = e->code == ErrorCode::Overload;
    return s;
  }
  if (r.status >= 200 && r.status <= 299) {
    // perform lets one byte more than the limit through, so an oversized body shows up here:
    // 8388608 bytes are accepted, 8388609 are not. Testing the size before decoding keeps a
    // cut-off body from being reported as a malformed frame.
    if (r.body.size() > kMaxAnswerBodyBytes) {
      return Retryable{fmt::format("response body {} bytes", r.body.size())};
    }
    auto m = decode_frame(r.body);
    if (!m) return Retryable{fmt::format("malformed frame: {}", m.error().message())};
    return std::move(*m);
  }
  return Retryable{fmt::format("HTTP {} {}", r.status, reason_phrase(r.status))};
}

struct CloudOnlyClient::Impl {
  std::shared_ptr<const LoadedDict> dict;
  std::optional<std::string> server_id;
  std::optional<std::string> token;
  milliseconds poll_floor{500};
  milliseconds deadline{900'000};
  utils::sys::Clock* clock = nullptr;
  std::mutex mu;  // one call at a time on the HTTP client
  http::Client http;

  // Leaves clock null; with_breaker fills it in before the object is used, as the waits and
  // request bounds dereference it.
  Impl(http::Client c) : http(std::move(c)) {}

  http::Headers headers(bool octet) const {
    http::Headers h;
    if (octet) h.push_back({"Content-Type", "application/octet-stream"});
    if (server_id) h.push_back({"X-Server-ID", *server_id});
    if (token) h.push_back({"X-Auth", *token});
    return h;
  }

  // Time left until the deadline, held between 1 ms and 20 s: 45 s left gives 20 s, 3.2 s gives
  // 3200 ms. A deadline already passed, or less than a millisecond away, gives 1 ms rather than
  // zero or a negative bound.
  milliseconds request_bound(nanoseconds deadline) const {
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - clock->monotonic());
    return std::clamp(left, kMinRequestBound, kRequestBound);
  }

  utils::Result<http::Response> perform(http::Request req, milliseconds total) {
    req.bounds.connect = kConnectBound;
    req.bounds.total = total;
    req.max_answer_bytes = kMaxAnswerBodyBytes + 1;
    // Held for the whole exchange but not during waits, so the calls of another thread can run
    // between two polls of this one.
    std::lock_guard lock(mu);
    return http.perform(req);
  }

  // Waits for about `wait`, spread by up to 20% either way so that clients which failed together
  // do not all return together. The stop request is asked once before sleeping and again after
  // each slice, which bounds how long a stop goes unnoticed.
  WaitEnd sleep_until(milliseconds wait, nanoseconds deadline,
                      const std::function<bool()>& should_stop) const {
    nanoseconds w = wait;
    if (w.count() > 0) {
      const int64_t wall = clock->wall_ns();
      // Takes the spread from the wall clock's sub-second part: r runs from 0 to 400, so the
      // factor (800 + r) / 1000 runs from 0.8 to 1.2. A wait of 500 ms becomes 400 ms with r = 0
      // and 600 ms with r = 400.
      const int64_t r = wall < 0 ? 0 : (wall % 1'000'000'000) % 401;
      // Divides before multiplying to keep the product small, then adds the share of the remainder
      // that the division dropped.
      w = nanoseconds(w.count() / 1000 * (800 + r) + (w.count() % 1000) * (800 + r) / 1000);
    }
    const nanoseconds now = clock->monotonic();
    // A wait that would reach the deadline is given up at once, since no time would be left for a
    // request after it. This test comes before the stop test, so Deadline wins when both apply.
    if (now >= deadline || w >= deadline - now) return WaitEnd::Deadline;
    if (should_stop && should_stop()) return WaitEnd::Stopped;
    const nanoseconds target = now + w;
    for (;;) {
      // Measured afresh against a fixed target on each pass, so slices that oversleep do not add
      // up.
      const nanoseconds left = target - clock->monotonic();
      if (left.count() <= 0) return WaitEnd::Done;
      clock->sleep(std::min<nanoseconds>(left, kWaitSlice));
      if (should_stop && should_stop()) return WaitEnd::Stopped;
    }
  }
};

CloudOnlyClient::CloudOnlyClient(std::unique_ptr<Impl> impl, std::string base_url,
                                 std::shared_ptr<BreakerState> breaker,
                                 std::shared_ptr<StreamState> stream)
    : impl_(std::move(impl)),
      base_url_(std::move(base_url)),
      breaker_(std::move(breaker)),
      stream_(std::move(stream)) {}
// Defaulted here and not in the header because destroying the unique_ptr needs the complete Impl.
// A moved-from client has no Impl and may only be assigned to or destroyed.
CloudOnlyClient::CloudOnlyClient(CloudOnlyClient&&) noexcept = default;
CloudOnlyClient& CloudOnlyClient::operator=(CloudOnlyClient&&) noexcept = default;
CloudOnlyClient::~CloudOnlyClient() = default;

utils::Result<CloudOnlyClient> CloudOnlyClient::with_breaker(const CloudOnlyConfig& config,
                                                             std::shared_ptr<const LoadedDict> dict,
                                                             std::shared_ptr<BreakerState> breaker,
                                                             http::ClientOptions http_options) {
  utils::sys::Clock* clock =
      http_options.clock != nullptr ? http_options.clock : &utils::sys::default_env();
  // The HTTP client gets the same clock as the waits, so that request bounds and deadlines are
  // measured on one time line.
  http_options.clock = clock;
  auto c = http::Client::create(http_options);
  if (!c) return std::unexpected(std::move(c).error().context("cloud-only HTTP client"));
  auto impl = std::make_unique<Impl>(std::move(*c));
  impl->dict = std::move(dict);
  impl->server_id = config.server_id;
  impl->token = config.token;
  impl->poll_floor = config.poll_floor;
  impl->deadline = config.deadline;
  impl->clock = clock;
  // Trailing slashes are dropped because the request paths start with one: "host//" plus "/api"
  // would otherwise give three in a row.
  std::string base = config.endpoint;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return CloudOnlyClient(std::move(impl), std::move(base), std::move(breaker),
                         std::make_shared<StreamState>(true));
}

utils::sys::Clock& CloudOnlyClient::clock() const { return *impl_->clock; }
milliseconds CloudOnlyClient::deadline() const { return impl_->deadline; }

void CloudOnlyClient::set_stream_state(std::shared_ptr<StreamState> stream) {
  // A null argument is ignored, which keeps stream_ dereferenceable without a check at each use.
  if (stream) stream_ = std::move(stream);
}

// Runs three phases: submit until a job is accepted or a stop reason is found, poll until the job
// ends or a stop reason is found, then sort each index into verdicts or unresolved. Later phases
// run whatever happened before, so a stop during polling still hands back the verdicts received so
// far. An empty batch returns at once and touches neither the network nor the breaker.
SubmitOutcome CloudOnlyClient::submit_and_poll_interruptible(
    ScanHandle& scan, std::span<const batch::CandidateFile> files, nanoseconds deadline,
    const std::function<bool()>& should_stop) {
  SubmitOutcome out;
  if (files.empty()) return out;
  Impl& im = *impl_;
  BreakerState& br = *breaker_;
  const size_t n = files.size();
  // Keyed by file index, so a verdict repeated in a later poll replaces the earlier one instead of
  // adding a second.
  std::map<uint32_t, std::pair<Verdict, std::string>> stored;
  std::set<uint32_t> rejected;
  std::optional<StopReason> stop;

  auto record_error = [&](const std::string& text) {
    const uint32_t k = br.error_count.fetch_add(1) + 1;
    TW_WARN("[cloud-only] error {}/{}: {}", k, kBreakerErrorThreshold, text);
    if (k >= kBreakerErrorThreshold) {
      br.open.store(true);
      TW_WARN("[cloud-only] circuit breaker opened after {} consecutive errors", k);
    }
  };
  auto note_shed = [&](const Shed& s, std::string_view phase) {
    // Shedding shows that the endpoint is alive, so it clears the error count and closes an open
    // breaker.
    br.error_count.store(0);
    if (br.open.exchange(false)) {
      TW_WARN("[cloud] circuit breaker closed: probe succeeded, traffic resumes");
    }
    TW_WARN(
        "[cloud-only] {}: endpoint is shedding (HTTP 429{}), waiting {} before retry; this is not "
        "counted against the circuit breaker",
        phase, s.overload ? ", OVERLOAD frame" : ", no frame — may be an intermediary",
        wait_text(s.wait));
  };
  auto wait_stop = [&](WaitEnd e) -> std::optional<StopReason> {
    if (e == WaitEnd::Deadline) return StopReason::DeadlineExceeded;
    if (e == WaitEnd::Stopped) return StopReason::Interrupted;
    return std::nullopt;
  };

  std::vector<SubmitFileView> views;
  std::vector<std::string> paths;
  // Reserving keeps the strings where they are while the loop runs: each view is built from
  // paths.back(), and a reallocation would move the text from under earlier views. The views also
  // point into `files`, hash and content included.
  paths.reserve(n);
  views.reserve(n);
  for (const auto& f : files) {
    paths.push_back(utils::utf8_lossy(f.path.native()));
    views.push_back(SubmitFileView{paths.back(), &f.sha256, f.size, f.content});
  }

  // Set before the first request leaves, so a cancel that arrives while the submission is in
  // flight is not skipped as having nothing to cancel.
  scan.submitted.store(true);
  std::optional<SubmitResp> accepted;
  if (br.open.load()) {
    stop = StopReason::BreakerOpen;
  } else {
    // Doubles after each failed attempt up to 10 s: a floor of 500 ms gives 500, 1000, 2000, 4000,
    // 8000, then 10000.
    milliseconds backoff = im.poll_floor;
    // Kept across attempts, so retries resend the same bytes and the batch is encoded and
    // compressed only once.
    std::optional<std::string> buffered;
    for (;;) {
      if (im.clock->monotonic() >= deadline) {
        stop = StopReason::DeadlineExceeded;
        break;
      }
      // Read again for each attempt, because this call or another client sharing the state may
      // have fallen back to buffered uploads meanwhile.
      const bool streamed = stream_->enabled.load() && !stream_->fallen_back.load();
      http::Request req;
      req.method = "POST";
      req.url = base_url_ + "/api/v2/jobs";
      req.headers = im.headers(true);
      Classified cls = Retryable{};
      if (!streamed) {
        if (!buffered) {
          auto inner = encode_scan_submit_inner_borrowed(scan.id, views);
          utils::Result<std::string> packed =
              inner ? compress_with_dict(*im.dict, *inner)
                    : utils::Result<std::string>(utils::fail(inner.error().message()));
          // A local failure to encode or compress would repeat on each retry, so it ends the call.
          // As DictMismatch it also opens the breaker at the end of this function.
          if (!packed) {
            TW_WARN("[cloud-only] cannot compress submission: {}", packed.error().message());
            stop = StopReason::DictMismatch;
            break;
          }
          buffered = frame(static_cast<uint8_t>(MsgType::ScanSubmitReq), kFlagCompressed, *packed);
        }
        req.body = *buffered;
        cls = classify(im.perform(std::move(req), im.request_bound(deadline)));
      } else {
        // Declared before the producer thread, which captures it by reference; each path below
        // joins a started thread before this scope ends.
        StreamChannel ch(kStreamChannelChunks);
        std::atomic<bool> panicked{false};
        // The producer compresses into the channel while the request sends
        // from it; it is started through the environment's thread start.
        auto producer = utils::NamedThread::spawn("cloudonly-body", 0, [&] {
          // An exception that left the thread function would end the process. It is caught, noted
          // in `panicked`, and the channel is closed so that the upload does not wait for more
          // chunks.
          try {
            ChunkWriter w(ch);
            std::error_code err;
            // The header goes straight to the channel, ahead of the compressor, so the endpoint
            // can read it before it decompresses anything.
            if (!w.write(streamed_submit_header())) {
              ch.close();
              return;
            }
            CompressingSink z(*im.dict, w);
            auto fail_with = [&](const EncodeError& e) {
              err = e.kind == EncodeError::Kind::Sink ? e.sink
                                                      : std::make_error_code(std::errc::io_error);
            };
            if (auto p = write_scan_submit_prologue(z, scan.id, static_cast<uint32_t>(n)); !p) {
              fail_with(p.error());
            }
            // The first error ends the loop, and finish is then skipped too, so a failed stream is
            // not closed off as a complete frame.
            for (size_t i = 0; !err && i < n; ++i) {
              if (auto r = write_submit_file_record(z, views[i]); !r) fail_with(r.error());
            }
            if (!err) {
              if (auto f = z.finish(); !f) err = f.error();
            }
            // A broken pipe means the sending side has closed the channel, so nobody would read
            // the error. Other errors are passed on as an item, which makes the upload fail
            // instead of ending early as if the body were complete.
            if (err && err != std::make_error_code(std::errc::broken_pipe)) {
              ch.send(StreamItem(err));
            }
            ch.close();
          } catch (...) {
            panicked.store(true);
            ch.close();
          }
        });
        if (!producer) {
          ch.close();
          cls = Retryable{"streamed body producer could not start: " + producer.error().message()};
        } else {
          std::string cur;
          size_t off = 0;
          // Called by the HTTP client for the next piece of the body; 0 means the end. cur and off
          // live outside the lambda because one chunk may need several calls when `buf` is smaller
          // than it.
          req.producer = [&](std::span<char> buf) -> utils::Result<size_t> {
            // A loop rather than a single test, so that an empty chunk is passed over and never
            // returned as 0, which would end the body.
            while (off == cur.size()) {
              auto item = ch.recv();
              if (!item) return 0;
              if (auto* e = std::get_if<std::error_code>(&*item)) {
                return utils::fail(fmt::format("streamed body: {}", e->message()));
              }
              cur = std::move(std::get<std::string>(*item));
              off = 0;
            }
            const size_t k = std::min(buf.size(), cur.size() - off);
            std::memcpy(buf.data(), cur.data() + off, k);
            off += k;
            return k;
          };
          auto answer = im.perform(std::move(req), im.request_bound(deadline));
          // The request may end before the body is used up, for example on a timeout or an early
          // refusal. Closing first releases a producer blocked on a full channel; without that the
          // join could wait forever.
          ch.close();
          while (ch.try_recv()) {
          }
          (void)producer->join();
          // Checked before the answer: a failed producer closes the channel just as a finished one
          // does, so the answer may concern a truncated body.
          if (panicked.load()) {
            cls = Retryable{"streamed body producer panicked; submission truncated"};
          } else {
            cls = classify(answer);
          }
        }
      }

      std::optional<std::string> error;
      std::optional<milliseconds> shed_wait;
      if (auto* m = std::get_if<Message>(&cls)) {
        if (auto* sr = std::get_if<SubmitResp>(m)) {
          br.error_count.store(0);
          // One accepted stream shows that the endpoint understands streaming, so a later INTERNAL
          // error counts as an ordinary error and does not trigger the fallback.
          if (streamed) stream_->proven.store(true);
          accepted = std::move(*sr);
          break;
        }
        if (auto* e = std::get_if<ErrorFrame>(m)) {
          if (e->code == ErrorCode::VersionMismatch || e->code == ErrorCode::DictMismatch) {
            TW_WARN("[cloud-only] terminal error from server: {} {}", name_of(e->code), e->msg);
            stop = e->code == ErrorCode::VersionMismatch ? StopReason::VersionMismatch
                                                         : StopReason::DictMismatch;
            break;
          }
          // The exchange comes last, so the flag is set only when the other conditions hold, and
          // only the caller that sets it logs and retries at once. That retry skips both the error
          // count and the back-off.
          if (e->code == ErrorCode::Internal && streamed && !stream_->proven.load() &&
              !stream_->fallen_back.exchange(true)) {
            TW_WARN(
                "[cloud-only] streamed submission refused with INTERNAL; the endpoint likely "
                "predates msg_type 11 — falling back to buffered uploads for the life of this "
                "process");
            continue;
          }
          error = fmt::format("server error {}: {}", name_of(e->code), e->msg);
        } else {
          error = fmt::format("unexpected response message {}", kind_of(*m));
        }
      } else if (auto* r = std::get_if<Retryable>(&cls)) {
        error = r->error;
      } else if (auto* t = std::get_if<Terminal>(&cls)) {
        stop = t->reason;
        break;
      } else if (auto* s = std::get_if<Shed>(&cls)) {
        note_shed(*s, "submit");
        shed_wait = s->wait;
      }
      // A shed answer leaves `error` empty, so it skips this block and reaches the wait below
      // without being counted.
      if (error) {
        record_error(*error);
        if (br.open.load()) {
          stop = StopReason::BreakerOpen;
          break;
        }
      }
      const milliseconds wait = shed_wait ? *shed_wait : backoff;
      if (auto s = wait_stop(im.sleep_until(wait, deadline, should_stop))) {
        stop = s;
        break;
      }
      // A shed wait is set by the server and leaves the back-off where it was. After shedding, the
      // next real error waits as long as it would have before.
      if (!shed_wait) backoff = std::min(backoff * 2, kMaxBackoff);
      // Another client sharing the breaker may have opened it during the wait.
      if (br.open.load()) {
        stop = StopReason::BreakerOpen;
        break;
      }
    }
  }

  if (accepted) {
    for (const auto& r : accepted->rejected) {
      // Indexes come from the server, so they are checked against the batch before use.
      if (r.index < n) {
        rejected.insert(r.index);
      } else {
        TW_WARN("[cloud-only] server rejected out-of-range index {}", r.index);
      }
    }
    const std::string job_hex = utils::hex::encode(accepted->job_id);
    // The server's hint is raised to the poll floor, then capped: with a floor of 500 ms, a hint
    // of 100 gives 500 and a hint of 60000 gives 10000. The first poll also comes after this wait.
    milliseconds wait = std::min(
        std::max(milliseconds(accepted->poll_after_ms), im.poll_floor), kMaxBackoff);
    for (;;) {
      if (auto s = wait_stop(im.sleep_until(wait, deadline, should_stop))) {
        stop = s;
        break;
      }
      if (br.open.load()) {
        stop = StopReason::BreakerOpen;
        break;
      }
      http::Request req;
      req.method = "GET";
      req.url = base_url_ + "/api/v2/jobs/" + job_hex;
      req.headers = im.headers(false);
      Classified cls = classify(im.perform(std::move(req), im.request_bound(deadline)));
      std::optional<std::string> error;
      bool done = false;
      if (auto* m = std::get_if<Message>(&cls)) {
        if (auto* pr = std::get_if<PollResp>(m)) {
          br.error_count.store(0);
          // Stored whatever the job's state, so verdicts from a partial answer survive a later
          // deadline, failure or stop.
          for (auto& v : pr->verdicts) {
            if (v.index < n) {
              stored[v.index] = {v.verdict, v.class_name};
            } else {
              TW_WARN("[cloud-only] verdict for out-of-range index {}", v.index);
            }
          }
          switch (pr->state) {
            case JobState::Complete: done = true; break;
            case JobState::Failed: stop = StopReason::JobFailed; break;
            case JobState::UnknownJob: stop = StopReason::UnknownJob; break;
            case JobState::Pending:
            case JobState::Partial:
              TW_DEBUG("[cloud-only] job {} still {}", job_hex, name_of(pr->state));
              wait = std::min(wait * 2, kMaxBackoff);
              break;
          }
          // The breaks in the switch leave only the switch; this one leaves the poll loop.
          if (done || stop) break;
        } else if (auto* e = std::get_if<ErrorFrame>(m)) {
          if (e->code == ErrorCode::VersionMismatch || e->code == ErrorCode::DictMismatch) {
            stop = e->code == ErrorCode::VersionMismatch ? StopReason::VersionMismatch
                                                         : StopReason::DictMismatch;
            break;
          }
          error = fmt::format("server error {}: {}", name_of(e->code), e->msg);
        } else {
          error = fmt::format("unexpected response message {}", kind_of(*m));
        }
      } else if (auto* r = std::get_if<Retryable>(&cls)) {
        error = r->error;
      } else if (auto* t = std::get_if<Terminal>(&cls)) {
        stop = t->reason;
        break;
      } else if (auto* s = std::get_if<Shed>(&cls)) {
        note_shed(*s, "poll");
        wait = s->wait;
      }
      if (error) {
        record_error(*error);
        wait = std::min(wait * 2, kMaxBackoff);
      }
      if (br.open.load()) {
        stop = StopReason::BreakerOpen;
        break;
      }
    }
  }

  // finish
  for (uint32_t i = 0; i < n; ++i) {
    // Puts each index in exactly one list, in ascending order. A rejected file stays unresolved
    // even if a verdict for it arrived.
    const bool has = stored.contains(i);
    if (!has || rejected.contains(i)) {
      out.unresolved.push_back(i);
    } else {
      auto& [v, cls] = stored[i];
      out.verdicts.push_back(FileVerdict{i, v, std::move(cls)});
    }
  }
  out.stop = stop;
  // A version or dictionary mismatch would meet the other clients as well, so one occurrence opens
  // the breaker without waiting for the error threshold. The exchange keeps the log line to the
  // call that opened it.
  if (stop && (*stop == StopReason::VersionMismatch || *stop == StopReason::DictMismatch) &&
      !br.open.exchange(true)) {
    TW_WARN("[cloud-only] circuit breaker opened: {} is not retryable", debug_form(stop));
  }
  return out;
}

// Best effort: failures are only logged at debug level and nothing is returned. The request shares
// the client's mutex, so it first waits for a request in progress.
void CloudOnlyClient::cancel_scan(ScanHandle& scan) {
  if (!scan.submitted.load()) {
    TW_DEBUG("[cloud-only] nothing to cancel: scan sent no submission");
    return;
  }
  // Marked before sending, so concurrent calls send one cancel between them, and a failed cancel
  // is not tried again.
  if (scan.cancel_sent.exchange(true)) return;
  const std::string id_hex = utils::hex::encode(scan.id);
  http::Request req;
  req.method = "POST";
  req.url = base_url_ + "/api/v2/cancel";
  req.headers = impl_->headers(true);
  req.body = encode_cancel_req(CancelTarget::Scan, scan.id);
  auto answer = impl_->perform(std::move(req), kCancelBound);
  if (!answer) {
    TW_DEBUG("[cloud-only] cancel for scan {} failed: {}", id_hex, answer.error().message());
    return;
  }
  if (answer->status < 200 || answer->status > 299) {
    TW_DEBUG("[cloud-only] cancel for scan {} failed: HTTP {} {}", id_hex, answer->status,
             reason_phrase(answer->status));
    return;
  }
  auto m = decode_frame(answer->body);
  if (m) {
    if (const auto* c = std::get_if<CancelResp>(&*m)) {
      TW_DEBUG("[cloud-only] cancelled scan {}: jobs={} files={}", id_hex, c->cancelled_jobs,
               c->cancelled_files);
      return;
    }
    TW_DEBUG("[cloud-only] cancel for scan {} answered with Ok({})", id_hex, kind_of(*m));
  } else {
    TW_DEBUG("[cloud-only] cancel for scan {} answered with Err({})", id_hex, m.error().debug());
  }
}

// --- shared state ---

bool stream_upload_enabled(std::optional<std::string_view> value) {
  // Streaming is on unless switched off: after trimming and lowercasing, only "0", "no", "off" and
  // "false" disable it. " OFF " gives false, while an unknown word such as "disabled" gives true.
  if (!value) return true;
  std::string_view v = *value;
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!v.empty() && space(v.front())) v.remove_prefix(1);
  while (!v.empty() && space(v.back())) v.remove_suffix(1);
  std::string low(v);
  for (char& c : low) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return !(low == "0" || low == "no" || low == "off" || low == "false");
}

// Fills the id from the system's random source, or from the wall clock and process id when that
// fails, so that a scan does not fail for want of an id.
ScanId random_scan_id(utils::sys::Env& env) {
  ScanId id{};
  std::string err;
  const int fd = env.open("/dev/urandom", O_RDONLY | O_CLOEXEC, 0);
  if (fd < 0) {
    err = std::strerror(errno);
  } else {
    size_t got = 0;
    // A read may return fewer bytes than asked or be interrupted by a signal, so it repeats until
    // the id is full. End of file counts as a failure, since repeating would loop forever.
    while (got < id.size()) {
      const ssize_t r = env.read(fd, id.data() + got, id.size() - got);
      if (r < 0 && errno == EINTR) continue;
      if (r < 0) {
        err = std::strerror(errno);
        break;
      }
      if (r == 0) {
        err = "unexpected end of file";
        break;
      }
      got += static_cast<size_t>(r);
    }
    env.close(fd);
    if (err.empty()) return id;
  }
  TW_WARN("[cloud-only] cannot read /dev/urandom ({}); scan_id falls back to clock+pid", err);
  const int64_t wall = env.wall_ns();
  // Widened to 128 bits because the loop shifts by up to 120 bits, which is undefined for a 64-bit
  // value. All 16 bytes are overwritten, including those from a partial read.
  unsigned __int128 t = wall < 0 ? 0 : static_cast<unsigned __int128>(wall);
  for (size_t i = 0; i < 16; ++i) id[i] = static_cast<uint8_t>(t >> (8 * i));
  const auto pid = static_cast<uint32_t>(env.getpid());
  // A non-negative 64-bit time fills only bytes 0 to 7, so the process id lands in bytes that are
  // still zero: 0x1234 puts 0x34 in byte 8 and 0x12 in byte 9.
  for (size_t i = 0; i < 4; ++i) id[8 + i] ^= static_cast<uint8_t>(pid >> (8 * i));
  return id;
}

}  // namespace tarnwick::cloudonly
