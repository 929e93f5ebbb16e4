/*
 * Turns a setting's text and a feature flag into a decision on which resident job kinds are routed
 * and to which endpoint. read_routing_decision_from gathers both inputs and passes them to
 * decide_routing, which lets a non-blank setting win and otherwise works through the flag's
 * parameters. Both ways read routing words through ResidentCisRouting::parse. Text that fits
 * nowhere yields an Invalid decision carrying it, not an error. No state is kept between calls.
 */
#include "resident/cis_route/cis_route.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "cloudonly/cloudonly.hpp"
#include "utils/debug_form.hpp"
#include "utils/text.hpp"

namespace tarnwick::resident::cis_route {
namespace {

std::string ascii_lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    // Only A to Z change, whatever the locale; bytes of multi-byte UTF-8 characters pass through
    // untouched.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string_view variant_name(ResidentCisRouting r) {
  switch (r.value()) {
    case ResidentCisRouting::Off: return "Off";
    case ResidentCisRouting::Upload: return "Upload";
    case ResidentCisRouting::Notify: return "Notify";
    case ResidentCisRouting::Both: return "Both";
  }
  return "Off";
}

// Step through the flag's parameters: routing words and at most one endpoint.
RoutingDecision decide_from_params(const std::vector<std::string>& params) {
  std::optional<ResidentCisRouting> routing;
  std::optional<std::string> endpoint;
  for (const std::string& param : params) {
    const std::string_view p = utils::trim_unicode_whitespace(param);
    if (auto word = ResidentCisRouting::parse(p)) {
      // Synonyms agree, so "on" with "upload" is fine, while "upload" with "both" gives Invalid
      // "upload and both". Off conflicts like any other word.
      if (routing && *routing != *word) {
        return RoutingDecision::invalid(fmt::format("{} and {}", routing->name(), word->name()));
      }
      routing = word;
    } else if (is_acceptable_flag_endpoint(p)) {
      endpoint = std::string(p);  // a later URL replaces an earlier one
    } else {
      // One unusable parameter voids the whole decision, even after a valid word or endpoint.
      return RoutingDecision::invalid(std::string(p));
    }
  }
  // An empty optional does not equal Off, so a list without a routing word goes on to the default
  // below: an endpoint alone, or no parameters at all, means Upload.
  if (routing == ResidentCisRouting::Off) return RoutingDecision::off();
  return RoutingDecision::on(routing.value_or(ResidentCisRouting::Upload), std::move(endpoint));
}

}  // namespace

std::optional<ResidentCisRouting> ResidentCisRouting::parse(std::string_view text) {
  const std::string word = ascii_lower(utils::trim_unicode_whitespace(text));
  // Empty text is Off, not none, so a caller that gives blanks another meaning must test for them
  // first, as decide_routing does.
  if (word.empty() || word == "0" || word == "no" || word == "off" || word == "false") return Off;
  if (word == "1" || word == "on" || word == "yes" || word == "true" || word == "upload") {
    return Upload;
  }
  if (word == "notify") return Notify;
  if (word == "both") return Both;
  return std::nullopt;
}

std::string_view ResidentCisRouting::name() const {
  switch (value_) {
    case Off: return "off";
    case Upload: return "upload";
    case Notify: return "notify";
    case Both: return "both";
  }
  return "off";
}

std::string RoutingDecision::debug_form() const {
  switch (kind) {
    case Kind::Off: return "Off";
    case Kind::KillSwitch: return "KillSwitch";
    case Kind::Invalid: return fmt::format("Invalid {{ value: {} }}", utils::debug_quote(value));
    case Kind::On:
      return fmt::format("On {{ routing: {}, endpoint: {} }}", variant_name(routing),
                         utils::debug_option(endpoint));
  }
  return "Off";
}

bool is_acceptable_flag_endpoint(std::string_view url) {
  return cloudonly::is_usable_cloud_only_url(url) && cloudonly::is_trusted_flag_origin(url);
}

RoutingDecision decide_routing(const feature_flags::FlagWithParams& flag,
                               const std::optional<std::string>& env_value) {
  if (env_value) {
    const std::string_view env = utils::trim_unicode_whitespace(*env_value);
    if (!env.empty()) {
      const auto routing = ResidentCisRouting::parse(env);
      if (!routing) return RoutingDecision::invalid(std::string(env));
      if (*routing == ResidentCisRouting::Off) return RoutingDecision::off();
      // The setting carries no endpoint, and the flag's is not borrowed: "both" here gives On with
      // Both and none, whatever the flag names.
      return RoutingDecision::on(*routing, std::nullopt);
    }
  }
  if (!flag.enabled) return RoutingDecision::off();
  // Runs before the parameters are interpreted, so a blank anywhere wins: "upload" and "" give
  // KillSwitch, as does a bad word beside a blank. An empty list has no blank and passes on.
  const bool any_blank = std::ranges::any_of(flag.params, [](const std::string& p) {
    return utils::trim_unicode_whitespace(p).empty();
  });
  if (any_blank) return RoutingDecision::kill_switch();
  return decide_from_params(flag.params);
}

RoutingDecision read_routing_decision_from(const std::filesystem::path& flags_path,
                                           const std::optional<std::string>& setting) {
  const feature_flags::FlagWithParams flag =
      feature_flags::read_flag_with_params_from(flags_path, kRoutingFlag, false);
  // Checked before deciding, so a value that is not UTF-8 falls through to the flag instead of
  // becoming Invalid.
  const bool usable = setting && utils::is_valid_utf8(*setting);
  return decide_routing(flag, usable ? setting : std::nullopt);
}

std::string_view name_of(JobKind kind) { return kind == JobKind::Upload ? "Upload" : "Notify"; }

}  // namespace tarnwick::resident::cis_route
