// The cloud-only activation of a scan or job: the decision, the cached
// client per endpoint, and the timing overrides.
#include "scanner/cloud_only_activation.hpp"

#include <cstdlib>
#include <mutex>
#include <set>
#include <string>

#include "cloudscan/cloudscan.hpp"
#include "feature_flags/feature_flags.hpp"
#include "utils/debug_form.hpp"
#include "utils/log.hpp"

namespace tarnwick::scanner {
namespace {

// Turns the feature flag and the scan configuration into one shared client, or none, emptying the
// slot on each refusal. The flag decision comes first, then the cached client is tried, and a miss
// reads the token, the timing overrides and the dictionary before a new client is built. File
// reads and construction run outside the slot's mutex, which guards just the look-up, the store
// and the release. Clients are handed out as shared pointers, so emptying the slot does not take
// one away from a scan still using it.
constexpr std::string_view kLogTarget = "tarnwick::scanner";
constexpr std::string_view kFlagName = "cloud_only_scan";

// Compares plain characters, so the result does not depend on the locale and bytes above 127 are
// fine, where std::isspace needs a cast first.
bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The result points into the argument's storage and is valid only as long as that is. Text made of
// blanks alone gives an empty view.
std::string_view trim(std::string_view v) {
  while (!v.empty() && is_space(v.front())) v.remove_prefix(1);
  while (!v.empty() && is_space(v.back())) v.remove_suffix(1);
  return v;
}

// " +30 " is trimmed to "+30", loses its sign and gives 30. A lone "+", "-5", "1.5", "+ 3" and "0"
// all give none.
std::optional<uint64_t> parse_positive(std::string_view v) {
  v = trim(v);
  if (!v.empty() && v.front() == '+') v.remove_prefix(1);
  if (v.empty()) return std::nullopt;
  uint64_t n = 0;
  for (const char c : v) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto d = static_cast<uint64_t>(c - '0');
    // Tests before multiplying, since unsigned arithmetic would wrap silently. With n =
    // 1844674407370955161 a next digit 5 still fits and gives UINT64_MAX, while a 6 is refused.
    if (n > (UINT64_MAX - d) / 10) return std::nullopt;
    n = n * 10 + d;
  }
  if (n == 0) return std::nullopt;
  return n;
}

// Names of the variables positive_setting has warned about, for the process.
std::mutex& warned_mutex() {
  static std::mutex m;
  return m;
}
std::set<std::string>& warned_names() {
  static std::set<std::string> names;
  return names;
}

}  // namespace

std::optional<uint64_t> positive_setting(std::string_view name,
                                         const std::optional<std::string>& raw) {
  // Text that is not valid UTF-8 leaves here without a warning, just as an unset variable does.
  if (!raw || !utils::is_valid_utf8(*raw)) return std::nullopt;
  if (auto v = parse_positive(*raw)) return v;
  std::lock_guard lock(warned_mutex());
  // The insertion succeeds once per name, so a second, different bad value of the same variable is
  // not logged.
  if (warned_names().insert(std::string(name)).second) {
    TW_WARN("{}={} is not a positive integer; using the default", name, utils::debug_quote(*raw));
  }
  return std::nullopt;
}

CloudOnlyActivationInputs default_cloud_only_inputs() {
  CloudOnlyActivationInputs in;
  in.flags_file = feature_flags::flags_path();
  in.token_file = std::string(cloudscan::kXAuthTokenPath);
  return in;
}

void release_cloud_only_client(CloudSlots& slots) {
  // Declared outside the locked block so that the client, if this is its last owner, is destroyed
  // after the mutex is released.
  std::shared_ptr<cloudonly::CloudOnlyClient> dropped;
  {
    std::lock_guard lock(slots.cloud_only_mutex);
    if (!slots.cloud_only) return;
    dropped = std::move(slots.cloud_only->second);
    slots.cloud_only.reset();
  }
  TW_INFO("Cloud-only scanning deactivated; released the cached client.");
}

std::shared_ptr<cloudonly::CloudOnlyClient> cloud_only_client(
    CloudSlots& slots, const config::ScanConfig& config, const CloudOnlyActivationInputs& inputs,
    utils::sys::Env& env) {
  using Kind = cloudonly::CloudOnlyActivation::Kind;
  const auto flag = feature_flags::read_flag_with_params_from(inputs.flags_file, kFlagName, false);
  const auto decided = cloudonly::decide_cloud_only_activation(
      flag.enabled, flag.params, config.cloud_only_scan_url, config.cloud_token);
  switch (decided.kind) {
    case Kind::FlagDisabled:
      TW_DEBUG("Cloud-only scanning off: {} feature flag is not set.", kFlagName);
      release_cloud_only_client(slots);
      return nullptr;
    case Kind::UrlKillSwitch:
      TW_INFO("Cloud-only scanning off: {} feature flag carries an empty URL (kill switch).",
              kFlagName);
      release_cloud_only_client(slots);
      return nullptr;
    case Kind::InvalidUrl: {
      // Both URL sources end in the same kind, so this picks the one the warning names. A setting
      // of blanks alone counts as not given.
      const bool from_setting =
          config.cloud_only_scan_url && !trim(*config.cloud_only_scan_url).empty();
      if (from_setting) {
        TW_WARN(
            "Cloud-only scanning off: --cloud-only-scan-url / CLOUD_ONLY_SCAN_URL ({}) is not a "
            "syntactically usable http(s) URL.",
            utils::debug_quote(decided.value));
      } else {
        TW_WARN(
            "Cloud-only scanning off: the endpoint in the {} feature flag ({}) is not a usable "
            "http(s) URL on a trusted host.",
            kFlagName, utils::debug_quote(decided.value));
      }
      release_cloud_only_client(slots);
      return nullptr;
    }
    case Kind::MissingToken:
      TW_DEBUG("Cloud-only scanning off: --cloud-assist token is missing.");
      release_cloud_only_client(slots);
      return nullptr;
    case Kind::Enabled:
      break;
  }
  const std::string& url = decided.value;
  {
    std::lock_guard lock(slots.cloud_only_mutex);
    // The URL is the whole cache key: a changed token file, timing or dictionary path takes effect
    // only once the slot is emptied or the URL changes.
    if (slots.cloud_only && slots.cloud_only->first == url) return slots.cloud_only->second;
  }

  cloudonly::CloudOnlyConfig co;
  co.endpoint = url;
  co.server_id = config.cloud_token;
  // An unreadable token does not stop the build; the configuration then keeps its default token.
  if (auto token = cloudscan::XAuthTokenSource(inputs.token_file).read()) co.token = *token;
  const auto& settings = config.env.cloud_only;
  if (auto secs = positive_setting(kCloudOnlyDeadlineEnv, settings.deadline_secs)) {
    // The product must fit a signed 64-bit count: 120 gives 120000 ms, and anything above
    // 9223372036854775 seconds becomes the longest duration instead of overflowing.
    co.deadline = *secs > static_cast<uint64_t>(INT64_MAX / 1000)
                      ? std::chrono::milliseconds::max()
                      : std::chrono::milliseconds(static_cast<int64_t>(*secs) * 1000);
  }
  if (auto ms = positive_setting(kCloudOnlyPollFloorEnv, settings.poll_floor_ms)) {
    co.poll_floor = std::chrono::milliseconds(
        static_cast<int64_t>(std::min<uint64_t>(*ms, static_cast<uint64_t>(INT64_MAX))));
  }
  std::optional<std::string> dict_value;
  if (const auto& raw = settings.dict_path) {
    if (trim(*raw).empty()) {
      TW_WARN("CLOUD_ONLY_DICT_PATH is empty; resolving the dictionary from the signatures");
    }
    // A blank path is passed on as it is, while invalid UTF-8 leaves dict_value unset.
    if (utils::is_valid_utf8(*raw)) dict_value = *raw;
  }
  co.dict_path = cloudonly::resolve_dict_path(dict_value, config.avdb, env);
  auto dict = cloudonly::load_dict(co.dict_path);
  if (!dict) {
    TW_WARN("Cloud-only scanning off: {}", dict.error().message());
    release_cloud_only_client(slots);
    return nullptr;
  }
  TW_INFO("Cloud-only scanning enabled: {} (zstd dict {} id={})", url,
          dict->path().string(), dict->id());
  // Moves the dictionary out, so the log line that reads its path and id has to come first.
  auto shared_dict = std::make_shared<const cloudonly::LoadedDict>(std::move(*dict));
  auto client = cloudonly::CloudOnlyClient::with_breaker(co, std::move(shared_dict),
                                                         slots.cloud_only_breaker,
                                                         inputs.http_options);
  if (!client) {
    TW_WARN("Cloud-only scanning off: cannot build HTTP client: {}", client.error().message());
    release_cloud_only_client(slots);
    return nullptr;
  }
  // Set before the client is published in the slot, so no other thread can pick it up without the
  // shared stream state.
  client->set_stream_state(slots.cloud_only_stream);
  auto shared = std::make_shared<cloudonly::CloudOnlyClient>(std::move(*client));
  std::shared_ptr<cloudonly::CloudOnlyClient> replaced;
  {
    std::lock_guard lock(slots.cloud_only_mutex);
    // The old client is moved out so that its possible destruction happens after the lock is gone.
    if (slots.cloud_only) replaced = std::move(slots.cloud_only->second);
    slots.cloud_only.emplace(url, shared);
  }
  // Returns the local pointer, as another caller may already have replaced the slot's client.
  return shared;
}

}  // namespace tarnwick::scanner
