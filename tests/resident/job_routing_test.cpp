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
#include "support/scoped_flags_path.hpp"
#include "support/secret_audit.hpp"
#include "support/temp_dir.hpp"

namespace tarnwick::resident {
namespace {

using cloudonly::JobState;
using cloudonly::Verdict;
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
    context_.scan_settings.cloud_only.dict_path = dir_.file("dict.dump");
  }

  // Installs the routing with `routing` as the routing setting.
  void install(std::optional<std::string> routing) {
    context_.scan_settings.resident_cis.routing = std::move(routing);
    install_routing(context_);
  }

  std::optional<RoutedScan> route(JobType type) {
    return context_.route_job(type, {dir_.file("a.php")}, [] { return false; }, nullptr);
  }

  test_support::TempDir dir_;
  FakeCloud fake_;
  std::string flags_file_ = dir_.file("flags.json");
  test_support::ScopedFlagsPath flags_path_{flags_file_};
  JobScanContext context_;
};

TEST_F(JobRouting, WithoutARoutingDecisionEveryJobScansLocally) {
  install(std::nullopt);
  ASSERT_TRUE(context_.route_job);
  EXPECT_FALSE(route(JobType::Upload).has_value());
  EXPECT_FALSE(route(JobType::Notify).has_value());
  EXPECT_TRUE(fake_.requests().empty());
}

TEST_F(JobRouting, ARoutedJobGivesTheServicesVerdictAndItsCounts) {
  install("both");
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
