/*
 * Checks how flag parameters and a setting become a routing decision. R::parse() reads a single
 * word, decide_routing() combines the flag with the setting, and read_routing_decision_from()
 * takes the flag from a file first. A setting that is not blank wins over the flag. Text that is
 * not understood gives an invalid decision that carries the text, so it stays distinct from
 * routing that was turned off.
 */
#include "resident/cis_route/cis_route.hpp"

#include <gtest/gtest.h>

#include "main/test_env.hpp"

namespace tarnwick::resident::cis_route {
namespace {

using tarnwick::testing::TempDir;
using R = ResidentCisRouting;

// Words are trimmed and matched without regard to case. Blank text means Off, and the plain
// yes-words mean Upload only, not Both. An unknown word gives nullopt, which keeps it apart from
// Off.
TEST(ResidentCisRouting, ParseWords) {
  const std::vector<std::pair<std::string, std::optional<R>>> cases = {
      {"", R::Off},        {"  ", R::Off},         {"0", R::Off},       {"No", R::Off},
      {"off", R::Off},     {"FALSE", R::Off},      {"1", R::Upload},    {"on", R::Upload},
      {"yes", R::Upload},  {" True ", R::Upload},  {"upload", R::Upload},
      {"NOTIFY", R::Notify}, {"both", R::Both},    {"all", std::nullopt},
      {"https://x", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(R::parse(text), expected) << text;
  // Both must answer yes to each question, while Upload and Notify must exclude each other's jobs.
  EXPECT_TRUE(R(R::Both).routes_upload() && R(R::Both).routes_notify());
  EXPECT_TRUE(R(R::Upload).routes_upload() && !R(R::Upload).routes_notify());
  EXPECT_TRUE(!R(R::Notify).routes_upload() && R(R::Notify).routes_notify());
}

TEST(RoutingDecision, DecideFromFlagAndEnvironment) {
  struct Case {
    feature_flags::FlagWithParams flag;
    std::optional<std::string> env;
    RoutingDecision expected;
  };
  // Routing words must agree once parsed: "upload" and "yes" are both Upload, but "upload" and
  // "both" conflict and give "upload and both". A URL sets the endpoint, the last one wins after
  // trimming, and a URL alone routes uploads. A blank parameter is the kill switch even beside
  // "both", while having no parameters at all means Upload.
  const std::vector<Case> cases = {
      {{false, {}}, std::nullopt, RoutingDecision::off()},
      {{true, {}}, std::nullopt, RoutingDecision::on(R::Upload, std::nullopt)},
      {{true, {"both"}}, std::nullopt, RoutingDecision::on(R::Both, std::nullopt)},
      {{true, {" notify ", "notify"}}, std::nullopt, RoutingDecision::on(R::Notify, std::nullopt)},
      {{true, {"upload", "yes"}}, std::nullopt, RoutingDecision::on(R::Upload, std::nullopt)},
      {{true, {"upload", "both"}}, std::nullopt, RoutingDecision::invalid("upload and both")},
      {{true, {"off"}}, std::nullopt, RoutingDecision::off()},
      {{true, {"both", " "}}, std::nullopt, RoutingDecision::kill_switch()},
      {{true, {"notify", "upload"}}, std::nullopt, RoutingDecision::invalid("notify and upload")},
      {{true, {"both", "https://a.corvane.net", " https://b.corvane.com:8091 "}}, std::nullopt,
       RoutingDecision::on(R::Both, "https://b.corvane.com:8091")},
      {{true, {"http://127.0.0.1:8091"}}, std::nullopt,
       RoutingDecision::on(R::Upload, "http://127.0.0.1:8091")},
      {{true, {"ftp://a.corvane.net"}}, std::nullopt, RoutingDecision::invalid("ftp://a.corvane.net")},
      {{true, {"both", ""}}, std::nullopt, RoutingDecision::kill_switch()},
      // The environment wins and ignores the flag entirely.
      {{true, {"both"}}, " notify ", RoutingDecision::on(R::Notify, std::nullopt)},
      {{true, {"both"}}, "off", RoutingDecision::off()},
      {{false, {}}, " sideways ", RoutingDecision::invalid("sideways")},
      // A blank environment value counts as unset.
      {{true, {"both"}}, "  ", RoutingDecision::on(R::Both, std::nullopt)},
  };
  for (const Case& tc : cases) {
    // Setting and flag are passed as plain values, so these rows need neither a file nor a process
    // environment.
    const RoutingDecision got = decide_routing(tc.flag, tc.env);
    EXPECT_EQ(got, tc.expected) << got.debug_form() << " vs " << tc.expected.debug_form();
  }
}

// An endpoint from the flag file must be usable and on a trusted host, as
// both the endpoint parser and libcurl read it.
TEST(RoutingDecision, FlagEndpointsMustBeTrustedAndReadAlike) {
  // Accepted endpoints are https on a host below the known domains, in either letter case, or
  // clear http on the local machine. A lookalike that only begins with a known name is refused.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"https://cis.corvane.net:8091", true},
      {"https://CIS.Corvane.COM/batch", true},
      {"http://localhost:9000", true},
      {"http://[::1]:9000", true},
      {"https://cis.example", false},           // foreign host
      {"https://corvane.net", false},           // the bare domain is not under it
      {"https://cis.corvane.net.evil.com", false},
      {"http://cis.corvane.net", false},        // clear text off this machine
      {"https://user@cis.corvane.net@evil.com/", false},
      // The endpoint parser stops the host at the backslash, libcurl at the
      // "@": the two would name different hosts.
      {"https://a.corvane.net\\@evil.com/", false},
      {"https://a.corvane.net\\@evil.com:8091/", false},
  };
  for (const auto& [url, trusted] : cases) {
    // Each URL is paired with a valid word, so the URL alone decides the outcome.
    const RoutingDecision got = decide_routing({true, {"notify", url}}, std::nullopt);
    // A refused endpoint makes the whole decision invalid; it does not fall back to notify routing
    // without an endpoint. An accepted one is kept as written, with its letter case and path.
    const RoutingDecision want =
        trusted ? RoutingDecision::on(R::Notify, url) : RoutingDecision::invalid(url);
    EXPECT_EQ(got, want) << url << " gave " << got.debug_form();
  }
}

// This text appears in log lines, such as the one written when routing turns off, so its exact
// form matters. Quotes inside a value are escaped to keep its end visible.
TEST(RoutingDecision, DebugForm) {
  EXPECT_EQ(RoutingDecision::off().debug_form(), "Off");
  EXPECT_EQ(RoutingDecision::kill_switch().debug_form(), "KillSwitch");
  EXPECT_EQ(RoutingDecision::invalid("a\"b").debug_form(), "Invalid { value: \"a\\\"b\" }");
  EXPECT_EQ(RoutingDecision::on(R::Both, std::nullopt).debug_form(),
            "On { routing: Both, endpoint: None }");
  EXPECT_EQ(RoutingDecision::on(R::Upload, "https://x").debug_form(),
            "On { routing: Upload, endpoint: Some(\"https://x\") }");
}

TEST(RoutingDecision, ReadsTheFlagFileAndTheSetting) {
  TempDir tmp;
  // The flag is on because it is listed under "flags"; its words are looked up by the same name
  // under "params".
  const auto flags = tmp.file(
      "flags.json",
      R"({"flags":["resident_cis_routing"],"params":{"resident_cis_routing":["notify"]}})");
  EXPECT_EQ(read_routing_decision_from(flags, std::nullopt),
            RoutingDecision::on(R::Notify, std::nullopt));
  // A missing flag file counts as the flag being off, not as an error or an invalid value.
  EXPECT_EQ(read_routing_decision_from(tmp.path() / "missing.json", std::nullopt),
            RoutingDecision::off());
  // The file says notify, so getting Both shows that the setting wins here too.
  EXPECT_EQ(read_routing_decision_from(flags, std::string("both")),
            RoutingDecision::on(R::Both, std::nullopt));
  // Not text: counts as unset.
  EXPECT_EQ(read_routing_decision_from(flags, std::string("\xff")),
            RoutingDecision::on(R::Notify, std::nullopt));
}

}  // namespace
}  // namespace tarnwick::resident::cis_route
