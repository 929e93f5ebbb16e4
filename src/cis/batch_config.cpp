// The batch client's settings: the endpoint, and the deadline, connect
// budget and profile the entry read from the environment; and the texts of
// its outcomes.
#include <fmt/format.h>

#include <cstdlib>

#include "cis/cis.hpp"
#include "utils/debug_form.hpp"
#include "utils/digits.hpp"
#include "utils/log.hpp"
#include "utils/text.hpp"

namespace tarnwick::cis {
namespace {

// Turns the raw environment texts into a `BatchConfig` and puts the batch client's outcomes into
// words and ranks. `BatchConfig::create` passes each setting through `usable` and then its own
// parser; a setting that yields nothing falls back to its default, so a bad value costs a warning
// at most and never the call. The outcome methods read only their own object's fields, and nothing
// here keeps state between calls.
constexpr std::string_view kLogTarget = "tarnwick::cis";
// Longest duration a setting may give: bounds are compared on a
// nanosecond clock, and a longer one would overflow it (about 292 years).
constexpr uint64_t kMaxDurationMs = static_cast<uint64_t>(INT64_MAX) / 1'000'000;

// The setting's value when it is set, valid UTF-8 and not blank.
std::optional<std::string> usable(const std::optional<std::string>& raw) {
  // Validity is tested first, so the Unicode trim and the quoted log texts see only well-formed
  // UTF-8.
  if (!raw || !utils::is_valid_utf8(*raw)) return std::nullopt;
  if (utils::trim_unicode_whitespace(*raw).empty()) return std::nullopt;
  // The text goes back untrimmed: callers trim it themselves, and their warnings can quote it as
  // it was set.
  return raw;
}

std::string_view name_of(FileOutcome::Kind k) {
  using K = FileOutcome::Kind;
  switch (k) {
    case K::White: return "White";
    case K::Black: return "Black";
    case K::Injection: return "Injection";
    case K::Suspicious: return "Suspicious";
    case K::ExtendedSuspicious: return "ExtendedSuspicious";
    case K::Unscannable: return "Unscannable";
    case K::Unresolved: return "Unresolved";
  }
  return "?";
}

}  // namespace

std::string_view header_value(CisProfile profile) {
  return profile == CisProfile::Full ? "full" : "tarnwick_only";
}

std::optional<CisProfile> parse_profile(std::string_view text) {
  const std::string v = utils::ascii_lower(utils::trim_unicode_whitespace(text));
  if (v == "full") return CisProfile::Full;
  // The hyphenated and short spellings are accepted on input only; `header_value` writes the
  // underscore form.
  if (v == "tarnwick_only" || v == "tarnwick-only" || v == "tarnwick") {
    return CisProfile::TarnwickOnly;
  }
  return std::nullopt;
}

CisProfile profile_from(const std::optional<std::string>& raw) {
  const auto value = usable(raw);
  if (!value) return CisProfile::TarnwickOnly;
  if (const auto p = parse_profile(*value)) return *p;
  TW_WARN("Ignoring unrecognised {}={}", kProfileEnv, utils::debug_quote(*value));
  return CisProfile::TarnwickOnly;
}

std::optional<std::chrono::milliseconds> duration_setting(std::string_view name,
                                                          const std::optional<std::string>& raw) {
  const auto value = usable(raw);
  if (!value) return std::nullopt;
  // " +250 " is trimmed to "+250" and read as 250. The largest value accepted is 9,223,372,036,854
  // ms, so the signed cast at the end cannot turn negative.
  const auto ms = utils::parse_plus_digits_u64(utils::trim_unicode_whitespace(*value));
  // Beyond what the clock can hold counts as unparseable too.
  if (!ms || *ms > kMaxDurationMs) {
    TW_WARN("Ignoring unparseable {}={}", name, utils::debug_quote(*value));
    return std::nullopt;
  }
  if (*ms == 0) {
    TW_WARN("Ignoring {}=0: a zero budget would never produce a verdict", name);
    return std::nullopt;
  }
  return std::chrono::milliseconds(static_cast<int64_t>(*ms));
}

BatchConfig BatchConfig::create(std::string_view base_url, const BatchSettings& settings) {
  while (!base_url.empty() && base_url.back() == '/') base_url.remove_suffix(1);
  // Every trailing slash is gone by now, so "host//" is kept as "host" and a path that starts with
  // "/" can be appended without doubling it.
  BatchConfig c;
  c.base_url = std::string(base_url);
  // Each setting falls back on its own: a refused deadline leaves a valid connect budget in force.
  // The two are not compared here, so a connect budget above the deadline is stored as given.
  c.deadline = duration_setting(kDeadlineEnv, settings.deadline_ms).value_or(kDefaultDeadline);
  c.connect_budget =
      duration_setting(kConnectEnv, settings.connect_ms).value_or(kDefaultConnectBudget);
  c.profile = profile_from(settings.profile);
  return c;
}

// The rank is spelled out because the enumerators are not declared in that order:
// ExtendedSuspicious has a higher enumerator value than Injection, yet ranks 4 against 5.
int FileOutcome::strength() const {
  switch (kind) {
    case Kind::Black: return 6;
    case Kind::Injection: return 5;
    case Kind::ExtendedSuspicious: return 4;
    case Kind::Suspicious: return 3;
    case Kind::Unscannable: return 2;
    case Kind::White: return 1;
    case Kind::Unresolved: return 0;
  }
  return 0;
}

std::string FileOutcome::debug() const {
  switch (kind) {
    case Kind::White:
    case Kind::Unresolved: return std::string(name_of(kind));
    case Kind::Unscannable: return "Unscannable { reason: " + utils::debug_quote(text) + " }";
    // The four kinds that carry a detection class share this branch; a kind added to the enum
    // would land here too and be printed with a class.
    default: return fmt::format("{} {{ class: {} }}", name_of(kind), utils::debug_quote(text));
  }
}

std::string BatchFailure::display() const {
  switch (kind) {
    case Kind::Transport: return "transport error: " + text;
    case Kind::BreakerOpen: return "circuit breaker open";
    case Kind::Deadline: return "client deadline exceeded";
    case Kind::Server: return fmt::format("server error {}: {}", cloudonly::name_of(code), text);
    case Kind::Protocol: return "protocol error: " + text;
    // For this kind `text` holds the profile we asked for and `served` the one we got, so the
    // arguments must keep this order.
    case Kind::ProfileMismatch:
      return fmt::format("server served profile {}, we asked for {}", utils::debug_quote(served),
                         utils::debug_quote(text));
    case Kind::Shed:
      // With no overload frame and a wait of 5 this reads "endpoint shed the batch (HTTP 429, no
      // frame, Retry-After 5s)".
      return fmt::format("endpoint shed the batch (HTTP 429{}, Retry-After {}s)",
                         overload_frame ? ", OVERLOAD frame" : ", no frame", retry_after_s);
    case Kind::Credentials:
      // `has_detail` decides, not whether `text` is empty, so an empty detail is still told from
      // none.
      return has_detail ? "endpoint rejected our credentials (HTTP 401 " + text + ")"
                        : "endpoint rejected our credentials (HTTP 401)";
  }
  return "?";
}

BatchOutcome BatchOutcome::all_unresolved(size_t count, BatchFailure failure,
                                          std::chrono::milliseconds elapsed) {
  BatchOutcome o;
  // A default `FileAnswer` is Unresolved with no hash class. Filling in `count` of them keeps one
  // answer per submitted file even when the call failed.
  o.answers.assign(count, FileAnswer{});
  o.failure = std::move(failure);
  o.elapsed = elapsed;
  return o;
}

}  // namespace tarnwick::cis
