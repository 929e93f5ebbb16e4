// The batch client: one POST carrying every file of a job as one
// dictionary-compressed scan-submission frame, one answer holding a verdict
// per file.
//
// Each call ends within the deadline (the HTTP layer's total bound) and
// never fails as such: whatever goes wrong, every file comes back
// `Unresolved` beside the reason, and the breaker hears about the failures
// that say the service is unwell. A shedding server (429, or an Overload
// error frame) is alive and answering, so it counts as a success; refused
// credentials and a profile other than the one asked for say nothing about
// the service's health, so the breaker is not told.
#include <fmt/format.h>

#include <algorithm>

#include "cis/cis.hpp"
#include "utils/debug_form.hpp"
#include "utils/digits.hpp"
#include "utils/log.hpp"
#include "utils/strict_json.hpp"
#include "utils/text.hpp"

namespace tarnwick::cis {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::cis";
// A server's text (error message, credential detail) kept in a failure.
constexpr size_t kMaxServerTextBytes = cloudonly::kMaxTextBytes;

using cloudonly::ErrorCode;
using Kind = BatchFailure::Kind;

// Visible ASCII and tabs only: anything else in a header is not believed.
bool visible_ascii(std::string_view v) {
  // A space (0x20) fails this test, so a value such as "120 s" is rejected whole. An empty value
  // passes, since there is no byte to object to.
  return std::all_of(v.begin(), v.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return c == '\t' || (b >= 0x21 && b <= 0x7E);
  });
}

std::string server_text(std::string_view text) {
  // The cut comes before the escaping, so the limit counts the server's raw bytes and the escaped
  // result may be longer.
  return utils::escape_for_log(text.substr(0, kMaxServerTextBytes));
}

BatchFailure failure(Kind kind, std::string text = {}) {
  BatchFailure f;
  f.kind = kind;
  f.text = std::move(text);
  return f;
}

// The code is kept beside the text because answer_ok later compares it with Overload to decide
// what the breaker hears.
BatchFailure server_failure(const cloudonly::ErrorFrame& e) {
  BatchFailure f = failure(Kind::Server, server_text(e.msg));
  f.code = e.code;
  return f;
}

// The wait a shed answer reports, in seconds. A header that is absent, holds other characters or
// is not a plain number leaves the default in place; a Retry-After given as an HTTP date ends up
// there too, since it contains spaces. The cap is applied last, so a huge number from the server
// cannot exceed kMaxRetryAfterSeconds, while "0" stays 0.
uint64_t retry_after_seconds(const http::Headers& headers) {
  const auto raw = http::find_header(headers, "Retry-After");
  uint64_t s = kDefaultRetryAfterSeconds;
  if (raw && visible_ascii(*raw)) {
    if (const auto v = utils::parse_plus_digits_u64(utils::trim_unicode_whitespace(*raw))) s = *v;
  }
  return std::min(s, kMaxRetryAfterSeconds);
}

// The "error" member of a JSON object body, when it is a text.
std::optional<std::string> json_error_member(std::string_view body) {
  const auto doc = utils::parse_strict(body);
  if (!doc || !doc->is_object()) return std::nullopt;
  const auto member = utils::JsonView(*doc).optional_member("error");
  // The first test covers a failed lookup, the second a member that is simply not there.
  if (!member || !*member) return std::nullopt;
  auto text = (*member)->string();
  if (!text) return std::nullopt;
  return std::move(*text);
}

// Maps a wire verdict to the outcome of one file. White drops the class name, and Unscannable
// always carries one, "unknown" when the server gave none. The switch has no default label, so a
// compiler that checks enum switches can point out a verdict added later; until it is handled, it
// falls through to Unresolved.
FileOutcome outcome_of(cloudonly::Verdict v, const std::string& cls) {
  using V = cloudonly::Verdict;
  using K = FileOutcome::Kind;
  switch (v) {
    case V::White: return {K::White, {}};
    case V::Black: return {K::Black, cls};
    case V::Injection: return {K::Injection, cls};
    case V::Suspicious: return {K::Suspicious, cls};
    case V::ExtendedSuspicious: return {K::ExtendedSuspicious, cls};
    case V::Unscannable: return {K::Unscannable, cls.empty() ? std::string("unknown") : cls};
    case V::CleanHash: break;
  }
  return {K::Unresolved, {}};
}

// The verdicts of one answer body, or why there are none.
std::expected<std::vector<FileAnswer>, BatchFailure> decode(std::string_view body, size_t count) {
  // Everything unusable here becomes a Protocol failure except an error frame, which becomes a
  // Server failure with its code. answer_ok relies on that difference to recognise Overload inside
  // a 2xx answer.
  auto message = cloudonly::decode_frame(body);
  if (!message) return std::unexpected(failure(Kind::Protocol, message.error().message()));
  if (const auto* e = std::get_if<cloudonly::ErrorFrame>(&*message)) {
    return std::unexpected(server_failure(*e));
  }
  const auto* poll = std::get_if<cloudonly::PollResp>(&*message);
  if (poll == nullptr) {
    return std::unexpected(
        failure(Kind::Protocol, fmt::format("unexpected message {}", cloudonly::kind_of(*message))));
  }
  if (poll->state != cloudonly::JobState::Complete) {
    return std::unexpected(failure(
        Kind::Protocol, fmt::format("state {}, want COMPLETE", cloudonly::name_of(poll->state))));
  }
  // Answers are placed by file index, not by arrival order. With three files and verdicts for
  // indexes 2 and 0 only, answers[1] keeps its default value and the batch still succeeds.
  std::vector<FileAnswer> answers(count);
  for (const auto& v : poll->verdicts) {
    // The index comes from the server, so it must be checked before it is used on the vector. For
    // three files, index 3 is logged and skipped, and the other verdicts still count.
    if (v.index >= count) {
      TW_WARN("[cis-batch] server answered out-of-range index {}", v.index);
      continue;
    }
    FileAnswer& a = answers[v.index];
    // A CleanHash entry only adds its class beside the outcome. It takes no part in the strength
    // comparison, so it can arrive before or after the file's real verdict without changing it.
    if (v.verdict == cloudonly::Verdict::CleanHash) {
      a.clean_hash_class = v.class_name;
      continue;
    }
    FileOutcome next = outcome_of(v.verdict, v.class_name);
    // When a file is named more than once, the strongest outcome wins whatever the order. The
    // comparison is strict, so on a tie the first one stays and the later one is logged.
    if (next.strength() > a.outcome.strength()) {
      a.outcome = std::move(next);
    } else {
      TW_WARN("[cis-batch] server sent {} for index {} after {}; keeping the stronger outcome",
              next.debug(), v.index, a.outcome.debug());
    }
  }
  return answers;
}

// Searches every message in the error chain for the words "timed out", so the split between
// Deadline and Transport depends on the wording of the HTTP layer's errors.
bool is_timeout(const utils::Error& e) {
  return std::any_of(e.chain().begin(), e.chain().end(), [](const std::string& m) {
    return m.find("timed out") != std::string::npos;
  });
}

}  // namespace

utils::Result<BatchCisClient> BatchCisClient::create(const BatchConfig& config,
                                                     cloudonly::LoadedDict dict,
                                                     std::shared_ptr<cloudonly::BreakerState> breaker,
                                                     BatchClientOptions options) {
  BatchCisClient c;
  std::string_view base = config.base_url;
  while (!base.empty() && base.back() == '/') base.remove_suffix(1);
  c.url_ = std::string(base) + std::string(kBatchPath);
  c.dict_ = std::make_unique<cloudonly::LoadedDict>(std::move(dict));
  c.server_id_ = config.server_id;
  c.xauth_token_ = config.xauth_token;
  c.deadline_ = config.deadline;
  c.bounds_.total = config.deadline;
  // Connecting can never be allowed longer than the whole call: a 5 s connect budget under a 3 s
  // deadline becomes 3 s.
  c.bounds_.connect = std::min(config.connect_budget, config.deadline);
  c.bounds_.stall = std::nullopt;
  // The clock must be picked before options.http is moved into the HTTP client below.
  c.clock_ = options.http.clock != nullptr ? options.http.clock : &utils::sys::default_env();
  auto client = http::Client::create(std::move(options.http));
  if (!client) return utils::fail(std::move(client.error()).context("cannot build the batch client"));
  c.http_ = std::make_unique<http::Client>(std::move(*client));
  // A caller that passes a breaker shares its state with this client; without one, the client gets
  // a breaker of its own.
  c.breaker_ = breaker ? std::move(breaker) : std::make_shared<cloudonly::BreakerState>();
  c.profile_ = config.profile;
  // An atomic cannot be moved, so it is held by pointer to keep the client movable.
  c.echo_warned_ = std::make_unique<std::atomic<bool>>(false);
  return c;
}

// `start` must come from the same monotonic clock. The cast truncates, so 1,999,999 ns is reported
// as 1 ms.
std::chrono::milliseconds BatchCisClient::since(std::chrono::nanoseconds start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(clock_->monotonic() - start);
}

BatchOutcome BatchCisClient::scan_batch(std::span<const cloudonly::batch::CandidateFile> files,
                                        const cloudonly::Id16& scan_id) {
  // Taken first, so the reported time includes encoding and compression as well as the exchange.
  const auto start = clock_->monotonic();
  // An empty batch returns before the breaker is consulted, so it sends nothing and leaves the
  // breaker alone.
  if (files.empty()) return BatchOutcome{};
  if (!breaker_->allows_request()) {
    return BatchOutcome::all_unresolved(files.size(), failure(Kind::BreakerOpen), since(start));
  }
  return exchange(files, scan_id, start);
}

BatchOutcome BatchCisClient::exchange(std::span<const cloudonly::batch::CandidateFile> files,
                                      const cloudonly::Id16& scan_id,
                                      std::chrono::nanoseconds start) {
  const size_t n = files.size();
  std::vector<std::string> paths;
  std::vector<cloudonly::SubmitFileView> views;
  paths.reserve(n);
  views.reserve(n);
  for (const auto& f : files) paths.push_back(utils::utf8_lossy(f.path.native()));
  // The views are built only once `paths` is complete, and they point into `files` for the hashes.
  // Both must stay alive and unchanged until the encoding below is done.
  for (size_t i = 0; i < n; ++i) {
    views.push_back({paths[i], &files[i].sha256, files[i].size, files[i].content});
  }
  // A file the wire cannot carry is the caller's fault, not the service's:
  // the breaker is not told.
  const auto inner = cloudonly::encode_scan_submit_inner_borrowed(scan_id, views);
  if (!inner) {
    return BatchOutcome::all_unresolved(
        n, failure(Kind::Protocol, "cannot encode submission: " + inner.error().message()),
        since(start));
  }
  const auto packed = cloudonly::compress_with_dict(*dict_, *inner);
  if (!packed) {
    breaker_->record_error();
    return BatchOutcome::all_unresolved(
        n, failure(Kind::Protocol, "cannot compress submission: " + packed.error().message()),
        since(start));
  }

  http::Request req;
  req.method = "POST";
  req.url = url_;
  req.headers = {{"Content-Type", "application/octet-stream"},
                 {std::string(kProfileHeader), std::string(header_value(profile_))}};
  if (server_id_) req.headers.push_back({"X-Server-ID", *server_id_});
  if (xauth_token_) req.headers.push_back({"X-Auth", *xauth_token_});
  req.body = cloudonly::frame(static_cast<uint8_t>(cloudonly::MsgType::ScanSubmitReq),
                              cloudonly::kFlagCompressed, *packed);
  req.bounds = bounds_;
  req.max_answer_bytes = kMaxAnswerBytes;

  const auto response = http_->perform(req);
  // Only a call without a response ends here. Any HTTP status, 4xx and 5xx included, goes on to
  // answer_ok or answer_error.
  if (!response) {
    breaker_->record_error();
    BatchFailure f = is_timeout(response.error()) ? failure(Kind::Deadline)
                                                  : failure(Kind::Transport, response.error().message());
    return BatchOutcome::all_unresolved(n, std::move(f), since(start));
  }
  std::optional<std::string> echoed;
  // An echo with characters outside the accepted set is treated as absent, so it leads to the
  // missing-echo warning and not to a profile mismatch.
  if (const auto v = http::find_header(response->headers, kProfileHeader); v && visible_ascii(*v)) {
    echoed = std::string(*v);
  }
  if (response->status >= 200 && response->status <= 299) {
    return answer_ok(*response, n, echoed, start);
  }
  return answer_error(*response, n, start);
}

BatchOutcome BatchCisClient::answer_ok(const http::Response& response, size_t count,
                                       const std::optional<std::string>& echoed,
                                       std::chrono::nanoseconds start) {
  const std::string_view asked = header_value(profile_);
  if (!echoed) {
    // The exchange returns the previous value, so the warning appears once per client. A missing
    // echo does not stop the verdicts from being used.
    if (!echo_warned_->exchange(true)) {
      TW_WARN(
          "[cis-batch] endpoint never echoed {} (asked {}); the served profile cannot be verified "
          "for this client",
          utils::debug_quote(kProfileHeader), utils::debug_quote(asked));
    }
  } else if (*echoed != asked) {
    TW_WARN("[cis-batch] endpoint served profile {} but {} was requested",
            utils::debug_quote(*echoed), utils::debug_quote(asked));
    // The body is not decoded on a mismatch, so verdicts made under another profile never reach
    // the caller.
    BatchFailure f = failure(Kind::ProfileMismatch, std::string(asked));
    f.served = server_text(*echoed);
    return BatchOutcome::all_unresolved(count, std::move(f), since(start));
  }
  auto answers = decode(response.body, count);
  // Overload is a success for the breaker only; the caller still gets every file unresolved with
  // the Server failure.
  const bool overload = !answers && answers.error().kind == Kind::Server &&
                        answers.error().code == ErrorCode::Overload;
  if (answers || overload) {
    breaker_->record_success();
  } else {
    breaker_->record_error();
  }
  const auto elapsed = since(start);
  if (!answers) return BatchOutcome::all_unresolved(count, std::move(answers.error()), elapsed);
  TW_DEBUG("[cis-batch] {} files answered in {} ms", count, elapsed.count());
  BatchOutcome out;
  out.answers = std::move(*answers);
  out.elapsed = elapsed;
  return out;
}

BatchOutcome BatchCisClient::answer_error(const http::Response& response, size_t count,
                                          std::chrono::nanoseconds start) {
  const uint64_t retry_after = retry_after_seconds(response.headers);
  std::optional<cloudonly::ErrorFrame> frame;
  if (auto m = cloudonly::decode_frame(response.body)) {
    // A body that decodes to some other message leaves `frame` empty and is handled like a body
    // that is no frame at all.
    if (auto* e = std::get_if<cloudonly::ErrorFrame>(&*m)) frame = std::move(*e);
  }
  const bool overload = frame && frame->code == ErrorCode::Overload;
  BatchFailure f;
  // The status is tested before the frame, so a 401 or 429 keeps its own kind even when the body
  // holds an error frame. A 503 with an Overload frame becomes a Server failure that the breaker
  // counts as a success; a 503 without a frame becomes "HTTP 503" and counts as an error.
  if (response.status == 401) {
    f = failure(Kind::Credentials);
    std::optional<std::string> detail = frame ? std::optional(frame->msg) : json_error_member(response.body);
    if (detail) {
      f.text = server_text(*detail);
      // Set apart from the text so that an empty detail from the server differs from no detail.
      f.has_detail = true;
    }
  } else if (response.status == 429) {
    f = failure(Kind::Shed);
    f.retry_after_s = retry_after;
    f.overload_frame = overload;
    breaker_->record_success();
  } else if (frame) {
    f = server_failure(*frame);
    if (overload) {
      breaker_->record_success();
    } else {
      breaker_->record_error();
    }
  } else {
    f = failure(Kind::Transport, fmt::format("HTTP {}", response.status));
    breaker_->record_error();
  }
  TW_WARN("[cis-batch] {}", f.display());
  return BatchOutcome::all_unresolved(count, std::move(f), since(start));
}

}  // namespace tarnwick::cis
