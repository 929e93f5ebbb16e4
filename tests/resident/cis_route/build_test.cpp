// Building the router and choosing a job's scan path: the cache key, the
// refusals (each one warning), the release when routing turns off, and a
// failed build that is not retried until the key changes.
#include <gtest/gtest.h>

#include <fstream>

#include "resident/cis_route/cis_route.hpp"
#include "support/cloud_frames.hpp"
#include "support/fake_cloud.hpp"
#include "main/test_env.hpp"
#include "support/log_lines.hpp"
#include "support/scoped_flags_path.hpp"
#include "support/secret_audit.hpp"
#include "support/temp_dir.hpp"

namespace tarnwick::resident::cis_route {
namespace {

using test_support::FakeAction;
using test_support::FakeCloud;
using test_support::LogLines;
using R = ResidentCisRouting;

[[maybe_unused]] const bool kAudit = test_support::register_secret_audit();

constexpr std::string_view kBuiltLine = "Resident CIS routing ON: jobs=";
constexpr std::string_view kReleaseLine =
    "Resident CIS routing turned off (Off); router released, local pipeline resumes.";
constexpr std::string_view kDictWarning =
    "Resident CIS routing disabled: cannot load the shared zstd dictionary from";

TEST(RouterCacheKey, FlagStateBarAndEndpoint) {
  EXPECT_EQ(router_cache_key(true, ""), "true|");
  EXPECT_EQ(router_cache_key(false, "https://cis.corvane.net:8091"),
            "false|https://cis.corvane.net:8091");
}

class PathChoice : public ::testing::Test {
 protected:
  PathChoice() {
    test_support::write_and_load_dict(dir_.path() / "dict.dump");
    flags("{}");
    ctx_.db_version = "db-3";
    ctx_.cis_url_override = fake_.url();
    ctx_.server_identity = std::string(test_support::kTestServerId);
    ctx_.build_options.settings.dict_path = dir_.file("dict.dump");
  }

  // A fresh flag file each time: the flag cache compares modification
  // times, which two quick writes may share.
  void flags(const std::string& json) {
    const std::string p = dir_.file("flags" + std::to_string(++flag_files_) + ".json");
    std::ofstream(p) << json;
    flags_path_.emplace(p);
  }

  test_support::TempDir dir_;
  FakeCloud fake_;
  std::optional<test_support::ScopedFlagsPath> flags_path_;
  int flag_files_ = 0;
  RouteContext ctx_;
};

TEST_F(PathChoice, CachedRouterFollowsTheDecisionAndIsReleasedOnce) {
  LogLines logs;
  const auto both = RoutingDecision::on(R::Both, std::nullopt);
  const auto upload_only = RoutingDecision::on(R::Upload, std::nullopt);
  const auto off = RoutingDecision::off();

  // Nothing cached yet: turning routing off says nothing.
  EXPECT_EQ(router_for_job(ctx_, JobKind::Upload, off), nullptr);
  EXPECT_FALSE(logs.has("turned off"));

  const auto first = router_for_job(ctx_, JobKind::Upload, both);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->db_version(), "db-3");
  EXPECT_TRUE(logs.has("Resident CIS routing ON: jobs=both profile=tarnwick_only deadline=4000ms "
                       "endpoint=" + fake_.url()))
      << logs.all();
  EXPECT_EQ(router_for_job(ctx_, JobKind::Notify, both), first);
  // A routing value that leaves notify jobs out scans them locally and
  // keeps the cached router for the uploads.
  EXPECT_EQ(router_for_job(ctx_, JobKind::Notify, upload_only), nullptr);
  EXPECT_EQ(router_for_job(ctx_, JobKind::Upload, upload_only), first);
  EXPECT_EQ(logs.count(kBuiltLine), 1u);

  EXPECT_EQ(router_for_job(ctx_, JobKind::Upload, off), nullptr);
  EXPECT_EQ(router_for_job(ctx_, JobKind::Notify, off), nullptr);
  EXPECT_EQ(logs.count(kReleaseLine), 1u) << logs.all();
  // A job still holding the released router can finish with it.
  EXPECT_EQ(first.use_count(), 1);

  const auto again = router_for_job(ctx_, JobKind::Upload, both);
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, first);
  EXPECT_EQ(logs.count(kBuiltLine), 2u);
}

TEST_F(PathChoice, NewKeyRebuildsTheRouter) {
  LogLines logs;
  const auto both = RoutingDecision::on(R::Both, std::nullopt);
  const auto first = router_for_job(ctx_, JobKind::Upload, both);
  ASSERT_NE(first, nullptr);
  FakeCloud other;
  ctx_.cis_url_override = other.url();
  const auto second = router_for_job(ctx_, JobKind::Upload, both);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->url(), other.url() + "/api/v1/scan/batch");
}

// Without an endpoint of its own the cis_enabled flag decides the endpoint;
// turning it off changes the key and leaves CIS inactive.
TEST_F(PathChoice, CisEnabledFlagIsPartOfTheKey) {
  LogLines logs;
  ctx_.cis_url_override.reset();
  flags(R"({"cis_enabled":true,"params":{"cis_enabled":[")" + fake_.url() + R"("]}})");
  const auto both = RoutingDecision::on(R::Both, std::nullopt);
  const auto on = router_for_job(ctx_, JobKind::Upload, both);
  ASSERT_NE(on, nullptr);
  EXPECT_EQ(on->url(), fake_.url() + "/api/v1/scan/batch");
  flags(R"({"cis_enabled":false,"params":{"cis_enabled":[")" + fake_.url() + R"("]}})");
  EXPECT_EQ(router_for_job(ctx_, JobKind::Upload, both), nullptr);
  EXPECT_EQ(router_for_job(ctx_, JobKind::Notify, both), nullptr);
  EXPECT_EQ(logs.count("Resident CIS routing requested (both) but CIS is not active: "
                       "FlagDisabled. Falling back to the local pipeline."),
            1u)
      << logs.all();
  // Back on: the key changes again and a router is built anew.
  flags(R"({"cis_enabled":true,"params":{"cis_enabled":[")" + fake_.url() + R"("]}})");
  EXPECT_NE(router_for_job(ctx_, JobKind::Upload, both), nullptr);
  EXPECT_EQ(logs.count(kBuiltLine), 2u);
}

TEST_F(PathChoice, EndpointComesFromTheOverrideElseTheDecision) {
  ctx_.cis_url_override.reset();
  const auto with_endpoint = RoutingDecision::on(R::Upload, fake_.url());
  const auto router = router_for_job(ctx_, JobKind::Upload, with_endpoint);
  ASSERT_NE(router, nullptr);
  EXPECT_EQ(router->url(), fake_.url() + "/api/v1/scan/batch");
}

// A build that fails is remembered: one warning, and later jobs with the
// same key scan locally without trying again.
TEST_F(PathChoice, FailedBuildWarnsOnceAndIsReleasedWhenRoutingTurnsOff) {
  struct Case {
    std::string name;
    std::optional<std::string> dict_file;  // replaces the good dictionary
    bool identity;
    std::optional<std::string> override_url;  // replaces the fake's URL
    std::string warning;
  };
  const std::vector<Case> cases = {
      {"missing_dictionary", "no-such-dict.dump", true, std::nullopt, std::string(kDictWarning)},
      {"no_identity", std::nullopt, false, std::nullopt,
       "Resident CIS routing requested (notify) but CIS is not active: MissingToken. Falling "
       "back to the local pipeline."},
      {"unusable_override", std::nullopt, true, "http://cis.example:1",
       "Resident CIS routing requested (notify) but CIS is not active: InvalidUrl"},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    RouteContext ctx;
    ctx.build_options.settings.dict_path = dir_.file(tc.dict_file.value_or("dict.dump"));
    ctx.cis_url_override = tc.override_url ? *tc.override_url : fake_.url();
    if (tc.identity) ctx.server_identity = std::string(test_support::kTestServerId);
    LogLines logs;
    const auto notify = RoutingDecision::on(R::Notify, std::nullopt);
    EXPECT_EQ(router_for_job(ctx, JobKind::Notify, notify), nullptr);
    EXPECT_EQ(router_for_job(ctx, JobKind::Notify, notify), nullptr);
    EXPECT_EQ(logs.count(tc.warning), 1u) << logs.all();
    EXPECT_EQ(logs.count("Resident CIS routing"), 1u) << logs.all();
    EXPECT_EQ(router_for_job(ctx, JobKind::Notify, RoutingDecision::off()), nullptr);
    EXPECT_EQ(logs.count(kReleaseLine), 1u);
  }
}

// After a missing dictionary the key must change before the build is
// tried again.
TEST_F(PathChoice, MissingDictionaryIsRetriedOnlyForANewKey) {
  ctx_.build_options.settings.dict_path = dir_.file("no-such-dict.dump");
  LogLines logs;
  const auto both = RoutingDecision::on(R::Both, std::nullopt);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(router_for_job(ctx_, JobKind::Upload, both), nullptr);
  EXPECT_EQ(logs.count(kDictWarning), 1u);
  FakeCloud other;
  ctx_.cis_url_override = other.url();
  EXPECT_EQ(router_for_job(ctx_, JobKind::Upload, both), nullptr);
  EXPECT_EQ(logs.count(kDictWarning), 2u);
}

// The decision is made from the routing setting and the flag file, read at
// every job.
TEST_F(PathChoice, DecisionIsReadAtEveryJob) {
  LogLines logs;
  EXPECT_EQ(router_for_job(ctx_, JobKind::Upload), nullptr);  // flag off, no setting
  ctx_.build_options.settings.routing = " BOTH ";
  EXPECT_NE(router_for_job(ctx_, JobKind::Notify), nullptr);
  ctx_.build_options.settings.routing.reset();
  flags(R"({"flags":["resident_cis_routing"],"params":{"resident_cis_routing":["notify"]}})");
  EXPECT_EQ(router_for_job(ctx_, JobKind::Upload), nullptr);
  EXPECT_NE(router_for_job(ctx_, JobKind::Notify), nullptr);
  ctx_.build_options.settings.routing = "maybe";
  EXPECT_EQ(router_for_job(ctx_, JobKind::Notify), nullptr);
  ctx_.build_options.settings.routing.reset();
  EXPECT_TRUE(logs.has("Resident CIS routing turned off (Invalid { value: \"maybe\" })"))
      << logs.all();
}

TEST_F(PathChoice, XAuthTokenIsSentWhenTheFlagAsksForIt) {
  fake_.play(FakeAction::reply(200, test_support::poll_resp_frame(cloudonly::JobState::Complete, {}),
                               {{"X-CIS-Profile", "tarnwick_only"}}));
  const std::string token_file = dir_.file("cvid-token");
  std::ofstream(token_file) << test_support::kTestAgentToken << "\n";
  flags(R"({"flags":["cis_xauth_enabled"]})");
  ctx_.build_options.token_source = cloudscan::XAuthTokenSource(token_file);
  const std::string file = dir_.file("a.php");
  std::ofstream(file) << "<?php a();";
  const auto router = router_for_job(ctx_, JobKind::Upload, RoutingDecision::on(R::Upload, {}));
  ASSERT_NE(router, nullptr);
  (void)router->scan_job_interruptible({file}, JobKind::Upload, [] { return false; },
                                       JobIo{plain_opener(), {}});
  const auto reqs = fake_.requests();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0].header("X-Auth"), std::string(test_support::kTestAgentToken));
  EXPECT_EQ(reqs[0].header("X-Server-ID"), std::string(test_support::kTestServerId));

  // An unreadable token: a warning, and the identity alone is sent.
  LogLines logs;
  ctx_.build_options.token_source = cloudscan::XAuthTokenSource(dir_.file("missing-token"));
  FakeCloud other;
  ctx_.cis_url_override = other.url();
  EXPECT_NE(router_for_job(ctx_, JobKind::Upload, RoutingDecision::on(R::Upload, {})), nullptr);
  EXPECT_TRUE(logs.has("[cis-route] X-Auth enabled but the cvid token is unavailable"))
      << logs.all();
}

}  // namespace
}  // namespace tarnwick::resident::cis_route
