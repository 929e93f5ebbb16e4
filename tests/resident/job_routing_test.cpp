// The job handlers' routing hook as the resident entry installs it: no
// routing decision leaves every job to the local scan; a routed job goes
// to the batch instant-scan service and comes back with its verdicts and
// routing counts.
#include "resident/job_routing.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "main/test_env.hpp"
#include "support/cloud_frames.hpp"
#include "support/fake_cloud.hpp"
#include "support/secret_audit.hpp"
#include "support/temp_dir.hpp"

namespace tarnwick::resident {
namespace {

using cloudonly::JobState;
using cloudonly::Verdict;
using tarnwick::testing::ScopedEnv;
using test_support::FakeAction;
using test_support::FakeCloud;

[[maybe_unused]] const bool kAudit = test_support::register_secret_audit();

class JobRouting : public ::testing::Test {
 protected:
  JobRouting() {
    test_support::write_and_load_dict(dir_.path() / "dict.dump");
    std::ofstream(flags_file_) << "{}";
    context_.db_version = "db-1";
    context_.cis_url = fake_.url();
    context_.server_id = std::string(test_support::kTestServerId);
    std::ofstream(dir_.file("a.php")) << "<?php eval($_POST['x']);";
    install_routing(context_);
  }

  std::optional<RoutedScan> route(JobType type) {
    return context_.route_job(type, {dir_.file("a.php")}, [] { return false; }, nullptr);
  }

  test_support::TempDir dir_;
  FakeCloud fake_;
  std::string flags_file_ = dir_.file("flags.json");
  ScopedEnv flags_env_{"TARNWICK_FLAGS_PATH", flags_file_};
  ScopedEnv dict_env_{"CLOUD_ONLY_DICT_PATH", dir_.file("dict.dump")};
  ScopedEnv deadline_{"TARNWICK_RESIDENT_CIS_DEADLINE_MS", std::nullopt};
  ScopedEnv profile_{"TARNWICK_RESIDENT_CIS_PROFILE", std::nullopt};
  JobScanContext context_;
};

TEST_F(JobRouting, WithoutARoutingDecisionEveryJobScansLocally) {
  ScopedEnv off("TARNWICK_RESIDENT_CIS", std::nullopt);
  ASSERT_TRUE(context_.route_job);
  EXPECT_FALSE(route(JobType::Upload).has_value());
  EXPECT_FALSE(route(JobType::Notify).has_value());
  EXPECT_TRUE(fake_.requests().empty());
}

TEST_F(JobRouting, ARoutedJobGivesTheServicesVerdictAndItsCounts) {
  ScopedEnv on("TARNWICK_RESIDENT_CIS", "both");
  fake_.play(FakeAction::reply(
      200, test_support::poll_resp_frame(JobState::Complete, {{0, Verdict::Black, "PHP.Dropper.Gen"}}),
      {{"X-CIS-Profile", "tarnwick_only"}}));
  auto routed = route(JobType::Notify);
  ASSERT_TRUE(routed.has_value());
  ASSERT_TRUE(routed->result) << routed->result.error().full();
  EXPECT_EQ(routed->counts.cloud_malicious, 1u);
  EXPECT_EQ(routed->counts.without_verdict, 0u);
  ASSERT_EQ(routed->result->cloudhash.size(), 1u);
  EXPECT_EQ(fake_.requests().size(), 1u);
  ASSERT_TRUE(context_.log_routing_summary);
}

}  // namespace
}  // namespace tarnwick::resident
