// Instant-scan activation, its URL tests and the extended-suspicious scope
// decisions.
#include <gtest/gtest.h>

#include "cis/cis.hpp"

namespace tarnwick::cis {
namespace {

TEST(CisUrl, UsableAndTrustedByTable) {
  struct Case {
    const char* url;
    bool usable;
    bool trusted;
  };
  const Case cases[] = {
      {"https://192.0.2.10:8091", true, false},
      {"http://127.0.0.1:8091", true, true},
      {"http://127.0.0.2:8091", true, true},
      {"http://[::1]:8091", true, true},
      {"http://[0:0::1]", true, true},
      {"http://localhost:9000", true, true},
      {"http://LOCALHOST", true, true},
      {"http://10.0.0.5:8091", false, false},
      // The connecting reader takes clear text only to loopback hosts.
      {"http://scan.corvane.net", false, false},
      {"http://[::ffff:127.0.0.1]", false, false},
      {"ftp://192.0.2.10", false, false},
      {"not a url", false, false},
      {"https://", false, false},
      // Both readings agree on these forms of 127.0.0.1: the rules answer.
      {"http://0x7f.1", true, true},
      {"http://2130706433", true, true},
      {"http://0177.0.0.1:8091", true, true},
      {"http://127.1", true, true},
      // Case folded by both readings.
      {"HTTPS://Scan.Corvane.NET", true, true},
      // The bare domain is not under its own suffix.
      {"https://corvane.net", true, false},
      {"https://xcorvane.net", true, false},
      {"https://corvane.net.evil.example", true, false},
      {"https://scan.corvane.com:8091/x", true, true},
      // A percent-encoded host decodes alike on both sides.
      {"https://a%2ecorvane.net", true, true},
      {"https://evil%2ecom", true, false},
      // The user part is not the host.
      {"https://user@a.corvane.net", true, true},
      {"https://a.corvane.net@evil.com", true, false},
      // Read apart by the two parsers: refused whatever either says.
      {"https://a.corvane.net\\@evil.com/", false, false},
      {"http://127.0.0.1:8091\\@192.0.2.1", false, false},
      {"https://a.b@c@d.corvane.net", false, false},
      // Authorities end at "?" and "#" for both.
      {"http://evil.com#@127.0.0.1", false, false},
      {"https://a.corvane.net?@evil.com", true, true},
      // Ports: digits only, at most 65535; a default port is no port.
      {"https://a.corvane.net:443", true, true},
      {"https://192.0.2.10:+443", false, false},
      {"http://127.0.0.1:65536", false, false},
      // A host that would need IDNA mapping is not read.
      {"https://b\xC3\xBC" "cher.corvane.net", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(is_usable_cis_url(c.url), c.usable) << c.url;
    EXPECT_EQ(is_trusted_flag_origin(c.url), c.trusted) << c.url;
  }
}

TEST(CisActivation, DecisionByTable) {
  using Kind = CisActivation::Kind;
  const std::optional<std::string> id = std::string("server-1");
  const std::optional<std::string> none;
  struct Case {
    const char* name;
    bool flag;
    std::vector<std::string> params;
    std::optional<std::string> override_url;
    std::optional<std::string> identity;
    CisActivation want;
  };
  const std::string dflt(kDefaultEndpoint);
  const Case cases[] = {
      {"override trimmed", false, {}, "  https://192.0.2.10:8091  ", id,
       {Kind::Enabled, "https://192.0.2.10:8091"}},
      {"override without identity", false, {}, "  https://192.0.2.10:8091  ", none,
       {Kind::MissingToken, ""}},
      {"clear-text override off loopback", false, {}, "http://10.0.0.5:8091", none,
       {Kind::InvalidUrl, "http://10.0.0.5:8091"}},
      {"loopback alias 127.0.0.2", false, {}, "http://127.0.0.2:8091", id,
       {Kind::Enabled, "http://127.0.0.2:8091"}},
      {"loopback ::1", false, {}, "http://[::1]:8091", id, {Kind::Enabled, "http://[::1]:8091"}},
      {"localhost", false, {}, "http://localhost:9000", id, {Kind::Enabled, "http://localhost:9000"}},
      {"ftp override", true, {}, "ftp://127.0.0.1", id, {Kind::InvalidUrl, "ftp://127.0.0.1"}},
      {"blank override is absent", false, {}, "   ", id, {Kind::FlagDisabled, ""}},
      {"override wins over a flag that is off", false, {}, "https://192.0.2.10", id,
       {Kind::Enabled, "https://192.0.2.10"}},
      {"kill switch: empty text", true, {""}, std::nullopt, id, {Kind::UrlKillSwitch, ""}},
      {"kill switch: blanks", true, {"   "}, std::nullopt, id, {Kind::UrlKillSwitch, ""}},
      {"no parameter: built-in endpoint", true, {}, std::nullopt, id, {Kind::Enabled, dflt}},
      {"no parameter, no identity", true, {}, std::nullopt, none, {Kind::MissingToken, ""}},
      {"flag host usable but untrusted", true, {"https://192.0.2.10:8091"}, std::nullopt, id,
       {Kind::InvalidUrl, "https://192.0.2.10:8091"}},
      {"flag on loopback", true, {"http://127.0.0.1:8091"}, std::nullopt, id,
       {Kind::Enabled, "http://127.0.0.1:8091"}},
      {"flag host is the bare suffix", true, {"https://corvane.net"}, std::nullopt, id,
       {Kind::InvalidUrl, "https://corvane.net"}},
      {"only the first parameter counts", true, {"", "https://a.corvane.net"}, std::nullopt, id,
       {Kind::UrlKillSwitch, ""}},
      {"flag URL read apart by libcurl", true, {"https://a.corvane.net\\@evil.com/"}, std::nullopt,
       id, {Kind::InvalidUrl, "https://a.corvane.net\\@evil.com/"}},
      {"override read apart by libcurl", false, {}, "https://a.corvane.net\\@evil.com/", id,
       {Kind::InvalidUrl, "https://a.corvane.net\\@evil.com/"}},
      {"hex loopback", false, {}, "http://0x7f.1", id, {Kind::Enabled, "http://0x7f.1"}},
      {"integer loopback", true, {"http://2130706433"}, std::nullopt, id,
       {Kind::Enabled, "http://2130706433"}},
      {"percent-encoded trusted host", true, {" https://a%2ecorvane.net:8091 "}, std::nullopt, id,
       {Kind::Enabled, "https://a%2ecorvane.net:8091"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decide_activation(c.flag, c.params, c.override_url, c.identity), c.want) << c.name;
  }
}

TEST(CisActivation, DebugFormNamesTheVariantAndItsText) {
  using Kind = CisActivation::Kind;
  EXPECT_EQ((CisActivation{Kind::FlagDisabled, ""}.debug()), "FlagDisabled");
  EXPECT_EQ((CisActivation{Kind::InvalidUrl, "ftp://x"}.debug()), "InvalidUrl { value: \"ftp://x\" }");
  EXPECT_EQ((CisActivation{Kind::Enabled, "https://a"}.debug()), "Enabled { url: \"https://a\" }");
}

TEST(CisActivation, BuiltInEndpointIsUsableTrustedAndOnPort8091) {
  EXPECT_TRUE(is_usable_cis_url(kDefaultEndpoint));
  EXPECT_TRUE(is_trusted_flag_origin(kDefaultEndpoint));
  EXPECT_TRUE(std::string_view(kDefaultEndpoint).starts_with("https://"));
  EXPECT_TRUE(std::string_view(kDefaultEndpoint).ends_with(":8091"));
}

TEST(CisEsus, RoutingByTable) {
  using Kind = EsusRouting::Kind;
  const std::string main = "https://cis.corvane.net:8091";
  struct Case {
    const char* name;
    bool flag;
    std::vector<std::string> params;
    EsusRouting want;
  };
  const Case cases[] = {
      {"off", false, {"https://other.corvane.net"}, {Kind::Off, ""}},
      {"no parameter", true, {}, {Kind::MainEndpoint, ""}},
      {"empty parameter is invalid, not a kill switch", true, {"  "}, {Kind::Invalid, ""}},
      {"untrusted", true, {" https://192.0.2.10 "}, {Kind::Invalid, "https://192.0.2.10"}},
      {"read apart", true, {"https://a.corvane.net\\@evil.com/"},
       {Kind::Invalid, "https://a.corvane.net\\@evil.com/"}},
      {"host case and trailing slash", true, {"https://CIS.Corvane.net:8091/"},
       {Kind::MainEndpoint, ""}},
      {"other port", true, {"https://cis.corvane.net:8092"},
       {Kind::DedicatedEndpoint, "https://cis.corvane.net:8092"}},
      {"other host", true, {"https://esus.corvane.net:8091"},
       {Kind::DedicatedEndpoint, "https://esus.corvane.net:8091"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decide_esus_routing(c.flag, c.params, main), c.want) << c.name;
  }
  // A default port written out is the same endpoint.
  EXPECT_EQ(decide_esus_routing(true, {"https://a.corvane.net:443"}, "https://a.corvane.net").kind,
            Kind::MainEndpoint);
}

TEST(CisEsus, CapByTable) {
  using Kind = EsusCapDecision::Kind;
  struct Case {
    bool flag;
    std::vector<std::string> params;
    EsusCapDecision want;
  };
  const Case cases[] = {
      {false, {"5"}, {Kind::Unset, 0, ""}},
      {true, {}, {Kind::Unset, 0, ""}},
      {true, {"  "}, {Kind::Unset, 0, ""}},
      {true, {"+5"}, {Kind::Cap, 5, ""}},
      {true, {" 7 "}, {Kind::Cap, 7, ""}},
      {true, {"0"}, {Kind::Cap, 0, ""}},
      {true, {"18446744073709551615"}, {Kind::Cap, UINT64_MAX, ""}},
      {true, {"-5"}, {Kind::Invalid, 0, "-5"}},
      {true, {"18446744073709551616"}, {Kind::Invalid, 0, "18446744073709551616"}},
      {true, {"+"}, {Kind::Invalid, 0, "+"}},
      {true, {"-"}, {Kind::Invalid, 0, "-"}},
      {true, {" 5 x"}, {Kind::Invalid, 0, " 5 x"}},
      {true, {"++5"}, {Kind::Invalid, 0, "++5"}},
  };
  for (const Case& c : cases) {
    const std::string label = c.params.empty() ? "(none)" : c.params.front();
    EXPECT_EQ(decide_esus_cap(c.flag, c.params), c.want) << label;
  }
}

}  // namespace
}  // namespace tarnwick::cis
