// The cloud-only activation: the decision per call, the client kept per
// endpoint, and the timing overrides of the configuration's settings.
#include "scanner/cloud_only_activation.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "support/cloud_frames.hpp"
#include "support/log_lines.hpp"
#include "support/temp_dir.hpp"

namespace tarnwick::scanner {
namespace {

namespace fs = std::filesystem;
using test_support::LogLines;

// Each value goes through positive_setting. A leading plus and outer spaces are accepted, while a
// bare sign, zero, a negative number or an inner space gives nullopt. 18446744073709551616 is
// 2^64, one more than uint64_t can hold, so overflow is refused rather than wrapped.
TEST(CloudOnlyPositiveSetting, TakesPositiveDecimalsAndWarnsOncePerName) {
  const struct {
    const char* value;
    std::optional<uint64_t> want;
    bool warns;
  } cases[] = {
      {"+30", 30, false},
      {" 42 ", 42, false},
      {"1500", 1500, false},
      {"0", std::nullopt, true},
      {"abc", std::nullopt, true},
      {"-5", std::nullopt, true},
      {"+", std::nullopt, true},
      {"4 2", std::nullopt, true},
      {"18446744073709551616", std::nullopt, true},
      {"   ", std::nullopt, true},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // A name of its own per case, so each may warn its first time.
    const std::string name = "TW_TEST_SETTING_" + std::to_string(n++);
    const std::optional<std::string> value = c.value;
    LogLines logs;
    EXPECT_EQ(positive_setting(name, value), c.want);
    // The second call must give the same result without warning again: the count below covers both
    // calls and stays at one.
    EXPECT_EQ(positive_setting(name, value), c.want);
    EXPECT_EQ(logs.count(name + "="), c.warns ? 1u : 0u) << logs.all();
    if (c.warns) EXPECT_TRUE(logs.has("is not a positive integer; using the default"));
  }
  LogLines logs;
  // An unset value is the ordinary case, so it gives nullopt without a warning.
  EXPECT_EQ(positive_setting("TW_TEST_SETTING_UNSET", std::nullopt), std::nullopt);
  EXPECT_EQ(positive_setting("TW_TEST_SETTING_NOT_TEXT", std::string("\xff1")), std::nullopt);
  // Both names share this prefix, so a count of zero proves that neither call warned.
  EXPECT_EQ(logs.count("TW_TEST_SETTING_"), 0u) << logs.all();
}

// Starts in a state where decide() yields a client: the flag list is empty, so the URL setting
// alone turns the service on. Each test then changes one part and decides again.
struct Rig {
  Rig() {
    // Made before any client exists, so a test can check that every client is handed these same
    // two objects.
    slots.cloud_only_breaker = std::make_shared<cloudonly::BreakerState>();
    slots.cloud_only_stream = std::make_shared<cloudonly::StreamState>(true);
    test_support::write_and_load_dict(tmp.path() / "dict.bin");
    config.env.cloud_only.dict_path = (tmp.path() / "dict.bin").string();
    flags(R"({"flags":[]})");
    inputs.flags_file = tmp.path() / "flags.json";
    // Nothing creates this file, which leaves cloud_token as the only identity.
    inputs.token_file = tmp.path() / "no-token";
    config.cloud_token = "server-id";
    config.cloud_only_scan_url = "http://127.0.0.1:9/";
  }
  // The temporary stream closes at the end of the statement, so the new text is on disk before
  // decide() reads it. Opening truncates, so earlier flags don't linger.
  void flags(const std::string& json) { std::ofstream(tmp.path() / "flags.json") << json; }
  std::shared_ptr<cloudonly::CloudOnlyClient> decide() {
    return cloud_only_client(slots, config, inputs, utils::sys::default_env());
  }

  test_support::TempDir tmp;
  CloudSlots slots;
  config::ScanConfig config{};
  CloudOnlyActivationInputs inputs;
};

TEST(CloudOnlyActivation, OneClientPerEndpointSharingTheScannersState) {
  Rig rig;
  LogLines logs;
  const auto a = rig.decide();
  const auto b = rig.decide();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  // The setting ends in a slash; the client's base URL drops it, while the log line shows the
  // setting as written.
  EXPECT_EQ(a->base_url(), "http://127.0.0.1:9");
  EXPECT_EQ(a->breaker(), rig.slots.cloud_only_breaker);
  EXPECT_EQ(a->stream_state(), rig.slots.cloud_only_stream);
  EXPECT_EQ(logs.count("Cloud-only scanning enabled: http://127.0.0.1:9/ (zstd dict "), 1u)
      << logs.all();

  // Another port is another endpoint and needs a new client. The breaker object is carried over,
  // so one that is open stays open across the change.
  rig.config.cloud_only_scan_url = "http://127.0.0.1:10";
  const auto c = rig.decide();
  ASSERT_NE(c, nullptr);
  EXPECT_NE(c, a);
  EXPECT_EQ(c->breaker(), a->breaker());
}

TEST(CloudOnlyActivation, EveryRefusalIsOneLineAndReleasesTheKeptClient) {
  const struct {
    const char* what;
    std::optional<std::string> url;
    std::optional<std::string> identity;
    std::string flags;
    std::string line;
  } cases[] = {
      {"flag off, no setting", std::nullopt, "id", R"({"flags":[]})",
       "Cloud-only scanning off: cloud_only_scan feature flag is not set."},
      {"unusable setting", "ftp://127.0.0.1/", "id", R"({"flags":[]})",
       "Cloud-only scanning off: --cloud-only-scan-url / CLOUD_ONLY_SCAN_URL (\"ftp://127.0.0.1/\") "
       "is not a syntactically usable http(s) URL."},
      {"no identity", "http://127.0.0.1:9", std::nullopt, R"({"flags":[]})",
       "Cloud-only scanning off: --cloud-assist token is missing."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig;
    // A client must be kept first, or the refusal below would have nothing to release.
    ASSERT_NE(rig.decide(), nullptr);
    rig.config.cloud_only_scan_url = c.url;
    rig.config.cloud_token = c.identity;
    rig.flags(c.flags);
    LogLines logs;
    EXPECT_EQ(rig.decide(), nullptr);
    EXPECT_TRUE(logs.has(c.line)) << logs.all();
    EXPECT_TRUE(logs.has("Cloud-only scanning deactivated; released the cached client."));
    EXPECT_FALSE(rig.slots.cloud_only.has_value());
  }
}

TEST(CloudOnlyActivation, MissingDictionaryTurnsTheServiceOff) {
  Rig rig;
  // This rig has kept no client yet, so the refusal comes from the unreadable dictionary alone.
  rig.config.env.cloud_only.dict_path = (rig.tmp.path() / "absent.bin").string();
  LogLines logs;
  EXPECT_EQ(rig.decide(), nullptr);
  EXPECT_TRUE(logs.has("Cloud-only scanning off: cannot read zstd dictionary")) << logs.all();
}

}  // namespace
}  // namespace tarnwick::scanner
