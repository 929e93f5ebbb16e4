#pragma once
// Resident CIS routing decision: whether resident jobs (upload jobs, notify
// jobs or both) go to the Cloud Instant Scan batch service instead of the
// local engines, and at which endpoint.
//
// The decision comes from the environment variable TARNWICK_RESIDENT_CIS when
// it is set and not blank, else from the feature flag `resident_cis_routing`
// and its parameter list. Reading it never fails: anything unusable becomes
// an `Invalid` decision, which routes nothing. Stateless apart from the
// feature-flag cache it reads through; thread-safe.
//
// An endpoint taken from the flag file must pass `EndpointCheck`. The URL
// tests that judge endpoints belong to the cloud services; until they are
// wired in, `reject_flag_endpoints` accepts none, so a flag that names a URL
// gives an `Invalid` decision rather than routing to an unvetted host.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "feature_flags/feature_flags.hpp"

namespace tarnwick::resident::cis_route {

inline constexpr std::string_view kRoutingEnv = "TARNWICK_RESIDENT_CIS";
inline constexpr std::string_view kRoutingFlag = "resident_cis_routing";

// Which resident job kinds are routed. Bit 0: upload jobs; values 2 and 3:
// notify jobs.
class ResidentCisRouting {
 public:
  enum Value : uint8_t { Off = 0, Upload = 1, Notify = 2, Both = 3 };

  constexpr ResidentCisRouting(Value v = Off) : value_(v) {}  // NOLINT: implicit by design

  // Trimmed, ASCII case ignored: "", "0", "no", "off", "false" are Off;
  // "1", "on", "yes", "true", "upload" Upload; "notify" Notify; "both" Both;
  // anything else none (not a routing word).
  [[nodiscard]] static std::optional<ResidentCisRouting> parse(std::string_view text);

  [[nodiscard]] constexpr Value value() const { return value_; }
  [[nodiscard]] constexpr bool routes_upload() const { return (value_ & 1) != 0; }
  [[nodiscard]] constexpr bool routes_notify() const { return value_ >= Notify; }
  // "off", "upload", "notify", "both".
  [[nodiscard]] std::string_view name() const;
  constexpr bool operator==(const ResidentCisRouting&) const = default;

 private:
  Value value_;
};

struct RoutingDecision {
  enum class Kind : uint8_t { Off, KillSwitch, Invalid, On };

  Kind kind = Kind::Off;
  std::string value;                    // Invalid: the offending setting
  ResidentCisRouting routing;           // On
  std::optional<std::string> endpoint;  // On

  static RoutingDecision off() { return {}; }
  static RoutingDecision kill_switch() { return {Kind::KillSwitch, {}, {}, {}}; }
  static RoutingDecision invalid(std::string value) {
    return {Kind::Invalid, std::move(value), {}, {}};
  }
  static RoutingDecision on(ResidentCisRouting routing, std::optional<std::string> endpoint) {
    return {Kind::On, {}, routing, std::move(endpoint)};
  }

  [[nodiscard]] bool is_on() const { return kind == Kind::On; }
  // Routing on for both upload and notify jobs (with or without endpoint).
  [[nodiscard]] bool routes_both() const {
    return is_on() && routing == ResidentCisRouting::Both;
  }
  // `Off`, `KillSwitch`, `Invalid { value: "x" }`,
  // `On { routing: Both, endpoint: Some("https://…") }`.
  [[nodiscard]] std::string debug_form() const;
  bool operator==(const RoutingDecision&) const = default;
};

// Whether a URL from the feature-flag file may serve as the endpoint.
using EndpointCheck = bool (*)(std::string_view url);
bool reject_flag_endpoints(std::string_view url);

// The pure decision from the flag (with its parameters) and the environment
// value (none when unset or not valid UTF-8).
[[nodiscard]] RoutingDecision decide_routing(const feature_flags::FlagWithParams& flag,
                                             const std::optional<std::string>& env_value,
                                             EndpointCheck accept_endpoint = reject_flag_endpoints);

// Reads the flag from the file at `flags_path` (default off) and the
// environment, then decides.
[[nodiscard]] RoutingDecision read_routing_decision_from(const std::filesystem::path& flags_path);

}  // namespace tarnwick::resident::cis_route
