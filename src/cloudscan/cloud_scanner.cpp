/*
 * Looks up file hashes at a cloud service over HTTP and turns the answers into verdicts per path.
 * `process_files` picks and hashes the files, sends them in groups, and merges each group's result
 * into one total. The client cuts a group into requests, posts each as JSON and strictly parses
 * the answer, whose numbers are positions in that request's hash list; `to_result` maps them back,
 * so paths and hashes must stay in the same order throughout. Failure state in the client is
 * shared by all its requests: it sets a growing wait and finally disables lookups until one
 * succeeds.
 */
#include "cloudscan/cloud_scanner.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "utils/debug_form.hpp"
#include "utils/log.hpp"
#include "utils/strict_json.hpp"
#include "utils/text.hpp"

namespace tarnwick::cloudscan {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::cloudscan";
constexpr std::string_view kWrapperExpect = "struct CloudApiResponseWrapper";
constexpr std::string_view kResponseExpect = "struct CloudApiResponse";
constexpr std::string_view kVulnIdExpect = "an integer or string vulnerability ID";

// The next non-empty component of `p` at `pos`, skipping separators and
// "." components after the first.
std::string_view next_component(std::string_view p, size_t& pos, bool first) {
  // An empty result means the path has ended. A real component is never empty, so callers need no
  // separate end flag.
  while (true) {
    while (pos < p.size() && p[pos] == '/') ++pos;
    if (pos >= p.size()) return {};
    const size_t end = std::min(p.find('/', pos), p.size());
    std::string_view c = p.substr(pos, end - pos);
    pos = end;
    // Only a "." that opens a relative path is kept, so "./a" and "a" stay different while "a/./b"
    // and "a/b" are the same.
    if (c == "." && !first) continue;
    return c;
  }
}

// Orders paths by component, not by raw bytes, and returns -1, 0 or 1. Repeated slashes, trailing
// slashes and inner "." components do not count, so "/a//b/" equals "/a/./b". Comparing by
// component also puts "a/b" before "a.b", because "a" is a prefix of "a.b", although the byte '.'
// is lower than '/'.
int compare_paths(std::string_view a, std::string_view b) {
  const bool abs_a = !a.empty() && a.front() == '/';
  const bool abs_b = !b.empty() && b.front() == '/';
  // Absolute paths sort before relative ones. The check must come first because the component walk
  // skips leading slashes and would find "/a" and "a" equal.
  if (abs_a != abs_b) return abs_a ? -1 : 1;
  // The bytes both share up to the component where they first differ
  // normalise alike, so the components are compared from there on.
  const size_t n = std::min(a.size(), b.size());
  size_t i = 0;
  while (i < n && a[i] == b[i]) ++i;
  if (i == a.size() && i == b.size()) return 0;
  // Steps back from the first differing byte to the start of its component, so that whole names
  // are compared. For "/usr/lib" and "/usr/local" the bytes differ at 6, the last slash before
  // that is at 4, and the walk starts at 5 with "lib" against "local". The test for 0 keeps `i -
  // 1` from wrapping.
  size_t start = i == 0 ? std::string_view::npos : a.rfind('/', i - 1);
  start = start == std::string_view::npos ? 0 : start + 1;
  size_t pa = start, pb = start;
  // True only when the walk starts at the very beginning of a relative path, the one place where
  // "." counts as a component. After a shared prefix such as "a/" it must be false.
  bool first = start == 0 && !abs_a;
  while (true) {
    const std::string_view ca = next_component(a, pa, first);
    const std::string_view cb = next_component(b, pb, first);
    first = false;
    if (ca.empty() || cb.empty()) {
      // When one path runs out first it is a parent of the other and sorts before it.
      if (ca.empty() && cb.empty()) return 0;
      return ca.empty() ? -1 : 1;
    }
    if (const int c = ca.compare(cb); c != 0) return c < 0 ? -1 : 1;
  }
}

// Builds the type error for a value of the wrong JSON kind, giving its place in the document, the
// kind found and the kind wanted.
utils::Error expected_error(const utils::JsonView& at, std::string_view what) {
  return utils::Error(fmt::format("{}: invalid type: {}, expected {}", at.path(),
                                  utils::json_kind(at.value()), what));
}

// Reads a list of unsigned positions. Their range is not checked here, since the number of hashes
// asked is not known at this point; `to_result` drops those that are too large.
utils::Result<std::vector<uint64_t>> positions(const utils::JsonView& v) {
  auto items = v.elements();
  if (!items) return std::unexpected(std::move(items).error());
  std::vector<uint64_t> out;
  out.reserve(items->size());
  for (const auto& item : *items) out.push_back(TW_TRY(item.u64()));
  return out;
}

utils::Result<std::vector<std::string>> strings(const utils::JsonView& v) {
  auto items = v.elements();
  if (!items) return std::unexpected(std::move(items).error());
  std::vector<std::string> out;
  out.reserve(items->size());
  for (const auto& item : *items) out.push_back(TW_TRY(item.string()));
  return out;
}

// Accepts a string or an integer that fits int64_t; fractions, null and other kinds are errors.
utils::Result<VulnId> vuln_id(const utils::JsonView& v) {
  const auto& j = v.value();
  if (j.is_string()) return VulnId{j.get<std::string>()};
  if (j.is_number_integer()) {
    // The JSON library stores non-negative integers as unsigned, and reading one above INT64_MAX
    // as int64_t would turn it negative. So 9223372036854775807 is accepted and
    // 9223372036854775808 is refused.
    if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) {
      return std::unexpected(expected_error(v, kVulnIdExpect));
    }
    return VulnId{j.get<int64_t>()};
  }
  return std::unexpected(expected_error(v, kVulnIdExpect));
}

// Missing lists stay empty and unknown members are ignored, so the service can add fields without
// breaking the parse. A known member of the wrong type fails the whole answer. The lengths of
// lists that belong together are not compared here; `to_result` copes with a shorter one.
utils::Result<CloudApiResponse> read_response(const utils::JsonView& v) {
  if (!v.value().is_object()) return std::unexpected(expected_error(v, kResponseExpect));
  CloudApiResponse r;
  for (const auto& [name, member] : TW_TRY(v.members())) {
    if (name == "white") {
      r.white = TW_TRY(positions(member));
    } else if (name == "white_extended") {
      r.white_extended = TW_TRY(positions(member));
    } else if (name == "black") {
      r.black = TW_TRY(positions(member));
    } else if (name == "verdicts_black") {
      r.verdicts_black = TW_TRY(strings(member));
    } else if (name == "injection") {
      r.injection = TW_TRY(positions(member));
    } else if (name == "verdicts_injection") {
      r.verdicts_injection = TW_TRY(strings(member));
    } else if (name == "vulnerable") {
      r.vulnerable = TW_TRY(positions(member));
    } else if (name == "vulnerable_paths") {
      for (const auto& list : TW_TRY(member.elements())) {
        r.vulnerable_paths.push_back(TW_TRY(strings(list)));
      }
    } else if (name == "vulnerable_vulnerability_ids") {
      for (const auto& list : TW_TRY(member.elements())) {
        std::vector<VulnId> ids;
        for (const auto& id : TW_TRY(list.elements())) ids.push_back(TW_TRY(vuln_id(id)));
        r.vulnerable_vulnerability_ids.push_back(std::move(ids));
      }
    }
  }
  return r;
}

// The body for a log line: at most `n` bytes, cut at a character boundary,
// then "..." when cut.
std::string cut_for_log(std::string_view body, size_t n) {
  if (body.size() <= n) return std::string(body);
  return std::string(utils::utf8_prefix(body, n)) + "...";
}

// Prefers the HTTP layer's phrase for the status, then the one the server sent, and falls back to
// the bare number when both are empty.
std::string status_text(const http::Response& r) {
  std::string_view reason = http::reason_phrase(r.status);
  if (reason.empty()) reason = r.reason;
  if (reason.empty()) return std::to_string(r.status);
  return fmt::format("{} {}", r.status, reason);
}

}  // namespace

// A container ordered by this treats different spellings of one path, such as "/a//b" and "/a/b",
// as the same key.
bool PathLess::operator()(std::string_view a, std::string_view b) const {
  return compare_paths(a, b) < 0;
}

bool same_lookup_path(std::string_view a, std::string_view b) { return compare_paths(a, b) == 0; }

std::string VulnId::text() const {
  if (const auto* i = std::get_if<int64_t>(&value)) return std::to_string(*i);
  return std::get<std::string>(value);
}

// ---- Messages -------------------------------------------------------------

std::string serialize_request(std::span<const std::string> hashes) {
  nlohmann::json j = nlohmann::json::object();
  // Created before the loop so that an empty input gives an empty array; without it the member
  // would be missing.
  j["hashes"] = nlohmann::json::array();
  for (const auto& h : hashes) j["hashes"].push_back(h);
  // Writes compact JSON. With the `replace` handler, invalid UTF-8 in a string becomes the
  // replacement character, where the default handler would throw.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Parses one response body. The status text is stored but not judged here, and an absent "result"
// leaves empty lists, while a "result" that is not an object, null included, is an error.
utils::Result<CloudApiResponseWrapper> parse_answer(std::string_view text) {
  auto doc = utils::parse_strict(text);
  if (!doc) return std::unexpected(std::move(doc).error());
  const utils::JsonView root(*doc);
  if (!doc->is_object()) return std::unexpected(expected_error(root, kWrapperExpect));
  CloudApiResponseWrapper w;
  for (const auto& [name, member] : TW_TRY(root.members())) {
    if (name == "status") {
      w.status = TW_TRY(member.string());
    } else if (name == "result") {
      w.result = TW_TRY(read_response(member));
    } else if (name == "error") {
      // A null error means no error. Any string, even an empty one, sets the field and makes
      // `check_hashes` treat the answer as a failure.
      if (!member.is_null()) w.error = TW_TRY(member.string());
    }
  }
  return w;
}

std::string percent_encode_query_value(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    // The cast matters for bytes of 0x80 and above: as a signed char they would be negative and `c
    // >> 4` would index before the table. The byte 0xC3 becomes "%C3".
    const auto c = static_cast<unsigned char>(ch);
    const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                            (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

// Maps the positions of one answer to paths. `paths` and `hashes` must be the slices that this
// very request was made from, in the same order. Positions beyond `paths` are dropped. Counts are
// taken over the lists, so a position listed twice counts twice although its path is stored once.
CloudScanResult CloudApiResponse::to_result(std::span<const std::string> paths,
                                            std::span<const std::string> hashes) const {
  CloudScanResult r;
  const auto usable = [&](uint64_t p) { return p < paths.size(); };
  const auto count = [&](const std::vector<uint64_t>& list) {
    return static_cast<uint64_t>(std::count_if(list.begin(), list.end(), usable));
  };
  r.white_count = count(white);
  r.white_extended_count = count(white_extended);
  r.black_count = count(black);
  r.injection_count = count(injection);
  const auto record_hash = [&](uint64_t p) {
    if (p < hashes.size()) r.hashes[paths[p]] = hashes[p];
  };
  for (const uint64_t p : white) {
    if (!usable(p)) continue;
    r.white.insert(paths[p]);
    record_hash(p);
  }
  // An extended white file is entered in both sets, so `white` alone answers whether a path is
  // whitelisted, while the two counts stay separate.
  for (const uint64_t p : white_extended) {
    if (!usable(p)) continue;
    r.white.insert(paths[p]);
    r.white_extended.insert(paths[p]);
    record_hash(p);
  }
  // `k` pairs a position with its verdict name, so it must advance over dropped positions too.
  // With three paths, black [9, 1] and names ["A", "B"], 9 is dropped and path 1 gets "B". A
  // missing name falls back to a fixed one.
  for (size_t k = 0; k < black.size(); ++k) {
    const uint64_t p = black[k];
    if (!usable(p)) continue;
    r.black[paths[p]] = k < verdicts_black.size() ? verdicts_black[k] : "SMW-CLOUD-HASH";
    record_hash(p);
  }
  for (size_t k = 0; k < injection.size(); ++k) {
    const uint64_t p = injection[k];
    if (!usable(p)) continue;
    r.injection[paths[p]] =
        k < verdicts_injection.size() ? verdicts_injection[k] : "SMW-INJ-CLOUD";
    record_hash(p);
  }
  for (size_t k = 0; k < vulnerable.size(); ++k) {
    const uint64_t p = vulnerable[k];
    // A vulnerable entry is useful only with its IDs, so one without an ID list, or with an empty
    // one, is not reported. This class adds neither a count nor a hash.
    if (!usable(p) || k >= vulnerable_vulnerability_ids.size()) continue;
    std::vector<std::string> ids;
    for (const auto& id : vulnerable_vulnerability_ids[k]) ids.push_back(id.text());
    if (!ids.empty()) r.vulnerable[paths[p]] = std::move(ids);
  }
  return r;
}

// Adds `other` to this result: times and counts are summed, sets are united, and `incomplete`
// stays true once either side has it.
void CloudScanResult::merge(CloudScanResult other) {
  hash_time += other.hash_time;
  api_time += other.api_time;
  white.merge(other.white);
  white_extended.merge(other.white_extended);
  const auto fold = [](auto& into, auto& from) {
    // For a key on both sides the value from `other` wins. The maps' own `merge` would keep the
    // old value instead.
    for (auto& [k, v] : from) into.insert_or_assign(k, std::move(v));
  };
  fold(black, other.black);
  fold(injection, other.injection);
  fold(vulnerable, other.vulnerable);
  fold(hashes, other.hashes);
  fold(hashed_lens, other.hashed_lens);
  white_count += other.white_count;
  white_extended_count += other.white_extended_count;
  black_count += other.black_count;
  injection_count += other.injection_count;
  unanswered_batches += other.unanswered_batches;
  unanswered_hashes += other.unanswered_hashes;
  files_asked += other.files_asked;
  incomplete = incomplete || other.incomplete;
}

// Empty for a path without a recorded length; `process_files` records lengths only for black and
// injection hits.
std::optional<uint64_t> CloudScanResult::get_hashed_len(std::string_view path) const {
  const auto it = hashed_lens.find(path);
  if (it == hashed_lens.end()) return std::nullopt;
  return it->second;
}

std::string CloudScanError::display() const {
  switch (kind) {
    case Kind::Request: return fmt::format("HTTP request failed: {}", text);
    case Kind::Api: return fmt::format("API returned error: {}", text);
    case Kind::RateLimited: return fmt::format("Rate limited, retry after {} seconds", seconds_left);
    case Kind::Disabled: return "Cloud scanning disabled due to repeated errors";
  }
  return text;
}

// ---- Client ---------------------------------------------------------------

CloudScanClient::CloudScanClient(CloudScanClientSettings settings, http::Client http,
                                 utils::sys::Clock* clock)
    : settings_(std::move(settings)),
      http_(std::make_unique<http::Client>(std::move(http))),
      clock_(clock) {}

// Refuses an unusable URL before any client exists. The back-off and the HTTP client are given the
// same clock, so a clock supplied in the settings drives both.
utils::Result<CloudScanClient> CloudScanClient::create(CloudScanClientSettings settings) {
  // Clear text only to this machine; the HTTP layer's own reading of the URL.
  auto endpoint = http::check_url(settings.url);
  if (!endpoint) {
    return utils::fail(
        fmt::format("unusable CloudScan URL {}: {}", http::url_for_log(settings.url),
                    endpoint.error().message()));
  }
  utils::sys::Clock* clock = settings.clock;
  if (clock == nullptr) clock = &utils::sys::default_env();
  http::ClientOptions options;
  options.ca_file = settings.ca_file;
  options.clock = clock;
  auto client = http::Client::create(std::move(options));
  if (!client) return std::unexpected(std::move(client).error());
  return CloudScanClient(std::move(settings), std::move(*client), clock);
}

// Whole seconds, rounded down: 1.9 seconds give 1. It is 0 without a failure or if the clock reads
// earlier than the failure.
uint64_t CloudScanClient::seconds_since_failure() {
  if (!last_failure_ns_) return 0;
  const int64_t d = clock_->monotonic_ns() - *last_failure_ns_;
  return d <= 0 ? 0 : static_cast<uint64_t>(d / 1'000'000'000);
}

// True while the wait after the last failure is still running. Once it is over a request may go
// out even if the client is disabled; that request is how a disabled client can recover.
bool CloudScanClient::should_skip() {
  if (!had_failure_ || !last_failure_ns_) return false;
  const uint64_t e = seconds_since_failure();
  if (e >= retry_after_) return false;
  TW_DEBUG("CloudScan: Rate limiting, {} seconds remaining", retry_after_ - e);
  return true;
}

// Restarts the wait and doubles it up to the cap; a further failure at the cap disables the
// client. As an illustration, a start of 1 and a cap of 8 would give waits of 2, 4 and 8, and the
// fourth failure would disable. The first wait is thus already twice the start value, unless the
// cap is lower.
void CloudScanClient::set_error() {
  had_failure_ = true;
  last_failure_ns_ = clock_->monotonic_ns();
  if (retry_after_ < kRetryAfterCapSecs) {
    retry_after_ = std::min(2 * retry_after_, kRetryAfterCapSecs);
  } else if (!disabled_) {
    TW_WARN("CloudScan: Disabling cloud scanning due to repeated errors");
    disabled_ = true;
  }
}

void CloudScanClient::clear_error() {
  if (disabled_) TW_INFO("CloudScan: Re-enabling cloud scanning after successful request");
  disabled_ = false;
  had_failure_ = false;
  retry_after_ = kRetryAfterStartSecs;
  last_failure_ns_.reset();
}

// Sends one request. Transport errors, a status outside 200 to 299, an unreadable body and an
// error member in a good body all call `set_error`; only a fully accepted answer calls
// `clear_error`. A refusal during the wait does not touch the failure state, so asking again does
// not lengthen it.
std::expected<CloudApiResponse, CloudScanError> CloudScanClient::check_hashes(
    std::span<const std::string> hashes) {
  using Kind = CloudScanError::Kind;
  if (should_skip()) {
    if (disabled_) return std::unexpected(CloudScanError{Kind::Disabled, {}, 0});
    const uint64_t e = seconds_since_failure();
    // The clock is read again after `should_skip`, and the wait may have ended in between; the
    // comparison keeps the unsigned subtraction from wrapping.
    const uint64_t left = e >= retry_after_ ? 0 : retry_after_ - e;
    return std::unexpected(CloudScanError{Kind::RateLimited, {}, left});
  }
  // An empty list needs no request and leaves the failure state alone. As the wait is tested
  // first, an empty list still gets an error while it runs.
  if (hashes.empty()) return CloudApiResponse{};
  TW_DEBUG("CloudScan: Sending {} hashes to cloud API", hashes.size());

  http::Request req;
  req.method = "POST";
  // The token is encoded so that a character such as '&' in it cannot end the value and start
  // another parameter.
  req.url = fmt::format("{}?server_id={}&indexed=1", settings_.url,
                        percent_encode_query_value(settings_.token));
  req.headers.push_back({"Content-Type", "application/json"});
  req.body = serialize_request(hashes);
  req.bounds.connect = kLookupConnectBound;
  // A configured timeout of 0 is raised to one second.
  req.bounds.total = std::chrono::seconds(std::max<uint64_t>(settings_.timeout_secs, 1));
  req.max_answer_bytes = kLookupMaxAnswerBytes;

  auto answer = http_->perform(req);
  if (!answer) {
    const std::string text = answer.error().message();
    // A body that went over the cap or broke off mid-way is a body that
    // cannot be read; everything else is the request itself failing.
    TW_WARN("CloudScan: HTTP request failed: {}", text);
    set_error();
    return std::unexpected(CloudScanError{Kind::Request, text, 0});
  }
  const http::Response& resp = *answer;
  if (resp.status < 200 || resp.status > 299) {
    const std::string status = status_text(resp);
    TW_WARN("CloudScan: API returned error status {}: {}", status, resp.body);
    set_error();
    return std::unexpected(
        CloudScanError{Kind::Api, fmt::format("HTTP {}: {}", status, resp.body), 0});
  }
  TW_DEBUG("CloudScan: Raw API response ({} bytes): {}", resp.body.size(),
           cut_for_log(resp.body, 500));
  auto wrapper = parse_answer(resp.body);
  if (!wrapper) {
    const std::string why = wrapper.error().message();
    TW_WARN("CloudScan: Failed to parse API response: {} - Response: {}", why,
            cut_for_log(resp.body, 200));
    set_error();
    return std::unexpected(CloudScanError{Kind::Api, fmt::format("JSON parse error: {}", why), 0});
  }
  if (wrapper->error) {
    TW_WARN("CloudScan: API returned error: {}", *wrapper->error);
    set_error();
    return std::unexpected(CloudScanError{Kind::Api, *wrapper->error, 0});
  }
  // Comes after the last check, because a 200 response can still carry a broken body or an error
  // member.
  clear_error();
  const CloudApiResponse& r = wrapper->result;
  TW_DEBUG("CloudScan: API returned - white: {}, black: {}, injection: {}, vulnerable: {}",
           r.white.size() + r.white_extended.size(), r.black.size(), r.injection.size(),
           r.vulnerable.size());
  return std::move(wrapper->result);
}

// Splits the hashes into requests and keeps going after a failed one, counting what got no answer.
// With 2,500 hashes and 1,000 per request there are three requests. If the first fails it adds 1
// batch and 1,000 hashes; if the second then meets the wait, it adds the remaining 2 batches and
// 1,500 hashes and the loop ends.
BatchedOutcome CloudScanClient::check_hashes_batched(std::span<const std::string> hashes) {
  BatchedOutcome out;
  // At least 1, since the next line divides by it.
  const uint64_t per = std::max<uint64_t>(settings_.hashes_per_request, 1);
  const size_t requests = (hashes.size() + per - 1) / per;
  for (size_t r = 0; r < requests; ++r) {
    const size_t from = r * per;
    const auto chunk = hashes.subspan(from, std::min<size_t>(per, hashes.size() - from));
    auto answer = check_hashes(chunk);
    if (answer) {
      // The request number is stored with the answer because failed requests leave gaps, and the
      // caller needs it to find the right slice of paths.
      out.answers.emplace_back(r, std::move(*answer));
      continue;
    }
    const auto kind = answer.error().kind;
    if (kind == CloudScanError::Kind::RateLimited || kind == CloudScanError::Kind::Disabled) {
      TW_INFO("CloudScan: Stopping batch processing due to rate limiting or disable");
      out.unanswered_batches += requests - r;
      out.unanswered_hashes += hashes.size() - from;
      break;
    }
    TW_WARN("CloudScan: Batch failed: {}", answer.error().display());
    out.unanswered_batches += 1;
    out.unanswered_hashes += chunk.size();
  }
  return out;
}

// ---- Driver ---------------------------------------------------------------

CloudScanner::CloudScanner(CloudScanClient client)
    : client_(std::make_unique<CloudScanClient>(std::move(client))) {}

utils::Result<CloudScanner> CloudScanner::create(CloudScanClientSettings settings) {
  auto client = CloudScanClient::create(std::move(settings));
  if (!client) return std::unexpected(std::move(client).error());
  return CloudScanner(std::move(*client));
}

// Works in two phases: choose and hash all candidates, then ask about them group by group. Files
// that are too large or cannot be read are left out and do not make the result incomplete; only
// unanswered lookups do.
CloudScanResult CloudScanner::process_files(std::span<const LookupFile> files,
                                            LookupSource& source, bool remember_hashes) {
  const CloudScanClientSettings& s = client_->settings();
  utils::sys::Clock& clock = *(s.clock ? s.clock : &utils::sys::default_env());
  CloudScanResult total;
  const int64_t started = clock.monotonic_ns();
  // Before a file's kind is known only the larger limit can rule it out.
  const uint64_t larger = std::max(s.max_file_size, s.max_elf_size);
  // One byte more than the limit, so that a file which has grown since its size was taken can show
  // a byte count above `larger` and be rejected below. The test avoids wrapping to 0.
  const uint64_t read_limit = larger == UINT64_MAX ? larger : larger + 1;

  struct Candidate {
    std::string path;
    std::string hex;
    uint64_t bytes;
  };
  std::vector<Candidate> candidates;
  uint64_t skipped_for_size = 0;
  for (size_t i = 0; i < files.size(); ++i) {
    const LookupFile& f = files[i];
    if (f.size > larger) {
      ++skipped_for_size;
      continue;
    }
    // A hash already known saves reading the file, but still has to pass the size check below.
    std::optional<LookupHash> hashed = source.known_hash(i);
    if (!hashed) {
      // A file too big for its kind unless it is ELF: four bytes decide
      // before anything is hashed.
      if (f.size > s.max_file_size) {
        auto elf = source.starts_with_elf_magic(i);
        if (!elf) {
          TW_DEBUG("CloudScan: Failed to read file {}: {}", utils::debug_quote(f.path),
                   elf.error().message());
          continue;
        }
        if (!*elf) {
          ++skipped_for_size;
          continue;
        }
      }
      auto fresh = source.hash(i, read_limit, remember_hashes);
      if (!fresh) {
        TW_DEBUG("CloudScan: Failed to read file {}: {}", utils::debug_quote(f.path),
                 fresh.error().message());
        continue;
      }
      hashed = std::move(*fresh);
    }
    // Checks again with the byte count that belongs to the hash and the kind now known. This also
    // catches an ELF file over its own limit when that limit is the smaller of the two.
    const uint64_t kind_limit = hashed->is_elf ? s.max_elf_size : s.max_file_size;
    if (hashed->bytes > larger || hashed->bytes > kind_limit) {
      ++skipped_for_size;
      continue;
    }
    candidates.push_back(Candidate{f.path, std::move(hashed->hex), hashed->bytes});
  }
  total.hash_time = std::chrono::nanoseconds(clock.monotonic_ns() - started);
  // Counts the files chosen for lookup, whether or not their requests are answered later.
  total.files_asked = candidates.size();
  if (skipped_for_size > 0) {
    TW_DEBUG("CloudScan: Skipped {} files exceeding size limits", skipped_for_size);
  }
  if (candidates.empty()) {
    TW_DEBUG("CloudScan: No files to check");
    return total;
  }
  const uint64_t group_size = std::max<uint64_t>(s.files_per_batch, 1);
  // Must be the same value as in `check_hashes_batched`, because `r * per` below turns a request
  // number back into an offset.
  const uint64_t per = std::max<uint64_t>(s.hashes_per_request, 1);
  TW_INFO("CloudScan: Processing {} files in batches of {}", candidates.size(), group_size);

  for (size_t g = 0; g < candidates.size(); g += group_size) {
    const size_t n = std::min<size_t>(group_size, candidates.size() - g);
    std::vector<std::string> paths;
    std::vector<std::string> hashes;
    paths.reserve(n);
    hashes.reserve(n);
    for (size_t k = g; k < g + n; ++k) {
      paths.push_back(candidates[k].path);
      hashes.push_back(candidates[k].hex);
    }
    CloudScanResult group;
    const int64_t api_started = clock.monotonic_ns();
    // Hashes go out in the order of `paths`. A group of 1,000 with 400 per request makes requests
    // of 400, 400 and 200.
    BatchedOutcome outcome = client_->check_hashes_batched(hashes);
    group.api_time = std::chrono::nanoseconds(clock.monotonic_ns() - api_started);
    group.incomplete = outcome.unanswered_batches > 0;
    group.unanswered_batches = outcome.unanswered_batches;
    group.unanswered_hashes = outcome.unanswered_hashes;
    for (auto& [r, answer] : outcome.answers) {
      const size_t from = r * per;
      if (from >= n) continue;
      const size_t len = std::min<size_t>(per, n - from);
      // Position 0 of an answer is the first hash of its own request, so both slices start at
      // `from`. With 400 per request, position 5 in request 2 is entry 805 of the group. Merging
      // adds to the unanswered counts set above and does not reset them.
      group.merge(answer.to_result(std::span(paths).subspan(from, len),
                                   std::span(hashes).subspan(from, len)));
    }
    for (size_t k = g; k < g + n; ++k) {
      const auto& c = candidates[k];
      // The length that was hashed is kept for detections only, for `get_hashed_len`.
      if (group.black.contains(c.path) || group.injection.contains(c.path)) {
        group.hashed_lens[c.path] = c.bytes;
      }
    }
    total.merge(std::move(group));
    // A client that is merely waiting does not end the loop: later groups are still tried and
    // count as unanswered if refused.
    if (client_->disabled()) {
      TW_WARN("CloudScan: Client disabled, stopping batch processing");
      total.incomplete = true;
      for (size_t later = g + n; later < candidates.size(); later += group_size) {
        const size_t m = std::min<size_t>(group_size, candidates.size() - later);
        total.unanswered_hashes += m;
        // Rounds up for each group separately, as the requests would have been cut: 500 files with
        // 400 per request count as 2 batches.
        total.unanswered_batches += (m + per - 1) / per;
      }
      break;
    }
  }
  TW_INFO("CloudScan: Completed - {} whitelisted, {} detected", total.white.size(),
          total.black.size() + total.injection.size() + total.vulnerable.size());
  return total;
}

}  // namespace tarnwick::cloudscan
