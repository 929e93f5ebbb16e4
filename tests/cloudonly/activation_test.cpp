// Cloud-only activation, its two URL tests and the client defaults.
#include <gtest/gtest.h>

#include "cloudonly/cloudonly.hpp"

namespace tarnwick::cloudonly {
namespace {

TEST(CloudOnlyUrl, UsableAndTrustedByTable) {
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
      {"http://localhost:9000", true, true},
      {"http://10.0.0.5:8091", false, false},
      {"HTTPS://192.0.2.10", false, false},
      {"https://192.0.2.10 /x", false, false},
      {"https://user@192.0.2.10", true, false},
      {"https://a@b@192.0.2.10", false, false},
      // libcurl cannot read a "+" port, so nothing could connect to it.
      {"https://192.0.2.10:+443", false, false},
      {"https://192.0.2.10:08091", true, false},
      {"https://scan.corvane.net:0", true, true},
      {"https://192.0.2.10:65536", false, false},
      {"https://192.0.2.10:1:2", false, false},
      {"https://192.0.2.10:", false, false},
      {"https://:443", false, false},
      {"https://[2001:db8::1]:8443/api", true, false},
      {"https://[not-an-ip]", false, false},
      {"https://corvane.net", true, false},
      {"https://scan.corvane.net/x", true, true},
      {"https://SCAN.Corvane.NET", true, true},
      {"https://corvane.net.evil.example", true, false},
      {"https://[2001:DB8::1]:443", true, false},
      {"https://[::1]:8443", true, true},
      // Authorities the two parsers could read apart: read alike, or refused.
      {"https://a.corvane.net\\@evil.com/", false, false},
      {"https://a.corvane.net:443\\@evil.com", false, false},
      {"https://a.corvane.net\\x", false, false},
      {"https://a.corvane.net/\\@evil.com", true, true},
      {"https://evil.com%2e.corvane.net/", false, false},
      {"https://a.corvane.net%2eevil.com", false, false},
      {"https://user@a.corvane.net/", true, true},
      {"https://a.corvane.net@evil.com/", true, false},
      {"https://u%40v@a.corvane.net", true, true},
      {"https://a.corvane.net?@evil.com", true, true},
      {"https://a.corvane.net#@evil.com", true, true},
      {"https://127.1", false, false},
      {"http://127.1:8091", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(is_usable_cloud_only_url(c.url), c.usable) << c.url;
    EXPECT_EQ(is_trusted_flag_origin(c.url), c.trusted) << c.url;
  }
}

TEST(CloudOnlyUrl, SplitReadsSchemeHostAndPort) {
  const auto a = split_scheme_host("https://user@SCAN.corvane.net:8091/x?y");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->scheme, "https");
  EXPECT_EQ(a->host, "scan.corvane.net");
  EXPECT_EQ(a->port, std::optional<uint16_t>(8091));
  const auto b = split_scheme_host("http://[::1]");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->host, "[::1]");
  EXPECT_EQ(b->port, std::nullopt);
}

TEST(CloudOnlyActivation, DecisionByTable) {
  using Kind = CloudOnlyActivation::Kind;
  const std::optional<std::string> id = std::string("server-1");
  const std::optional<std::string> none;
  struct Case {
    const char* name;
    bool flag;
    std::vector<std::string> params;
    std::optional<std::string> override_url;
    std::optional<std::string> identity;
    Kind want;
    std::string value;
  };
  const Case cases[] = {
      {"flag off", false, {}, std::nullopt, id, Kind::FlagDisabled, ""},
      {"kill switch, blanks", true, {"  "}, std::nullopt, id, Kind::UrlKillSwitch, ""},
      {"kill switch, empty text", true, {""}, std::nullopt, id, Kind::UrlKillSwitch, ""},
      {"no parameter: built-in endpoint", true, {}, std::nullopt, id, Kind::Enabled,
       std::string(kDefaultEndpoint)},
      {"no parameter, no identity", true, {}, std::nullopt, none, Kind::MissingToken, ""},
      {"untrusted flag host", true, {"https://192.0.2.10:8091"}, std::nullopt, id,
       Kind::InvalidUrl, "https://192.0.2.10:8091"},
      {"loopback flag host", true, {" http://127.0.0.1:8091 "}, std::nullopt, id, Kind::Enabled,
       "http://127.0.0.1:8091"},
      {"suffix without its dot", true, {"https://corvane.net"}, std::nullopt, id,
       Kind::InvalidUrl, "https://corvane.net"},
      {"upper-case host under a suffix", true, {"https://EU.Corvane.NET:8091"}, std::nullopt, id,
       Kind::Enabled, "https://EU.Corvane.NET:8091"},
      {"only the first parameter", true, {"https://192.0.2.1", "https://a.corvane.net"},
       std::nullopt, id, Kind::InvalidUrl, "https://192.0.2.1"},
      {"flag URL read apart by libcurl", true, {"https://a.corvane.net\\@evil.com/"},
       std::nullopt, id, Kind::InvalidUrl, "https://a.corvane.net\\@evil.com/"},
      {"no identity", true, {"http://127.0.0.1:8091"}, std::nullopt, none, Kind::MissingToken,
       ""},
      {"override trimmed", false, {}, std::string("  https://192.0.2.10:8091  "), id,
       Kind::Enabled, "https://192.0.2.10:8091"},
      {"override without identity", false, {}, std::string("  https://192.0.2.10:8091  "), none,
       Kind::MissingToken, ""},
      {"override skips the origin test", false, {}, std::string("https://192.0.2.10"), id,
       Kind::Enabled, "https://192.0.2.10"},
      {"unusable override", true, {}, std::string("http://10.0.0.5:8091"), none, Kind::InvalidUrl,
       "http://10.0.0.5:8091"},
      {"override read apart by libcurl", true, {}, std::string("https://1.2.3.4\\@evil.com"), id,
       Kind::InvalidUrl, "https://1.2.3.4\\@evil.com"},
      {"blank override is absent", true, {}, std::string(" "), id, Kind::Enabled,
       std::string(kDefaultEndpoint)},
  };
  for (const Case& c : cases) {
    const auto got = decide_cloud_only_activation(c.flag, c.params, c.override_url, c.identity);
    EXPECT_EQ(got.kind, c.want) << c.name;
    EXPECT_EQ(got.value, c.value) << c.name;
  }
}

TEST(CloudOnlyConfig, Defaults) {
  const CloudOnlyConfig c;
  EXPECT_EQ(c.endpoint.size(), 31u);
  EXPECT_TRUE(is_usable_cloud_only_url(c.endpoint));
  EXPECT_TRUE(is_trusted_flag_origin(c.endpoint));
  EXPECT_EQ(split_scheme_host(c.endpoint)->port, std::optional<uint16_t>(8091));
  EXPECT_EQ(c.dict_path, "/var/corvane/files/sigs/v1/quellor/zstd_dict_mrs_files.dump");
  EXPECT_EQ(c.server_id, std::nullopt);
  EXPECT_EQ(c.token, std::nullopt);
  EXPECT_EQ(c.deadline, std::chrono::seconds(900));
  EXPECT_EQ(c.poll_floor, std::chrono::milliseconds(500));
}

}  // namespace
}  // namespace tarnwick::cloudonly
