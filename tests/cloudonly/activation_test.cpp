// Cloud-only activation and its two URL tests.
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
      {"https://192.0.2.10:+443", true, false},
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
  };
  for (const Case& c : cases) {
    EXPECT_EQ(is_usable_cloud_only_url(c.url), c.usable) << c.url;
    EXPECT_EQ(is_trusted_flag_origin(c.url), c.trusted) << c.url;
  }
}

TEST(CloudOnlyActivation, DecisionByTable) {
  using Kind = CloudOnlyActivation::Kind;
  struct Case {
    const char* name;
    bool flag;
    std::vector<std::string> params;
    std::optional<std::string> override_url;
    bool identity;
    Kind want;
    std::string value;
  };
  const Case cases[] = {
      {"flag off", false, {}, std::nullopt, true, Kind::FlagDisabled, ""},
      {"kill switch", true, {"  "}, std::nullopt, true, Kind::UrlKillSwitch, ""},
      {"untrusted flag host", true, {"https://192.0.2.10:8091"}, std::nullopt, true,
       Kind::InvalidUrl, "https://192.0.2.10:8091"},
      {"loopback flag host", true, {" http://127.0.0.1:8091 "}, std::nullopt, true, Kind::Enabled,
       "http://127.0.0.1:8091"},
      {"no identity", true, {"http://127.0.0.1:8091"}, std::nullopt, false, Kind::MissingToken,
       ""},
      {"override skips the origin test", false, {}, std::string("https://192.0.2.10"), true,
       Kind::Enabled, "https://192.0.2.10"},
      {"unusable override", true, {}, std::string("http://10.0.0.5"), false, Kind::InvalidUrl,
       "http://10.0.0.5"},
      {"blank override is absent", true, {}, std::string(" "), true, Kind::Enabled,
       std::string(kDefaultEndpoint)},
  };
  for (const Case& c : cases) {
    const auto got = decide_cloud_only_activation(c.flag, c.params, c.override_url, c.identity);
    EXPECT_EQ(got.kind, c.want) << c.name;
    EXPECT_EQ(got.value, c.value) << c.name;
  }
}

}  // namespace
}  // namespace tarnwick::cloudonly
