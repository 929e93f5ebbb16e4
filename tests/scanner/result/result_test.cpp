/*
 * Builds scan results by hand and checks how they sort detections, merge and refuse a merge. A
 * detection's category alone picks the list it lands in, and both add_detection and list_for go by
 * it. Merging moves another result into the receiver, appending its lists and adding up its
 * counters, but only when both carry the same db_version.
 */
#include "scanner/result/result.hpp"

#include <gtest/gtest.h>

namespace tarnwick::scanner {
namespace {

using namespace std::chrono_literals;

Detection det(std::string name, DetectionCategory c) {
  Detection d;
  d.name = std::move(name);
  d.category = c;
  return d;
}

TEST(ScanResult, ErrorResultCarriesOnlyItsTexts) {
  ScanResult r = ScanResult::error_result("x", "");
  EXPECT_EQ(r.scan_path, "x");
  EXPECT_EQ(r.db_version, "");
  EXPECT_TRUE(r.errors.empty());
  EXPECT_EQ(r.detection_count(), 0u);
  EXPECT_EQ(r.total_files, 0u);
  EXPECT_FALSE(r.interrupted);
}

TEST(ScanResult, EachCategoryReachesItsOwnList) {
  ScanResult r;
  for (uint8_t c = 0; c < kDetectionCategoryCount; ++c) {
    r.add_detection(det("sig" + std::to_string(c), static_cast<DetectionCategory>(c)));
  }
  // A second loop, run once every category is filled, so a detection that strayed into another
  // list shows up as a size of 0 or 2.
  for (uint8_t c = 0; c < kDetectionCategoryCount; ++c) {
    const auto& list = r.list_for(static_cast<DetectionCategory>(c));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "sig" + std::to_string(c));
  }
  EXPECT_EQ(r.cloudhash[0].category, DetectionCategory::CloudHash);
}

TEST(ScanResult, MergeAppendsInOrderAndSums) {
  ScanResult a, b;
  a.add_detection(det("C", DetectionCategory::Suspicious));
  b.add_detection(det("A", DetectionCategory::Suspicious));
  b.add_detection(det("B", DetectionCategory::Suspicious));
  b.errors.push_back({"/x", "gone"});
  a.total_files = 3;
  b.total_files = 4;
  a.scan_time = 1500ms;
  b.scan_time = 750ms;
  b.interrupted = true;
  // Unlike the counters below, this one is not summed: the receiver keeps its 1 and the 9 is
  // dropped. The route counters do add up, so 1 + 2 gives 3, 0 + 5 gives 5 and 4 + 6 gives 10.
  a.hash_verdicts_recorded = 1;
  b.hash_verdicts_recorded = 9;
  a.cis_route_malicious = 1;
  b.cis_route_malicious = 2;
  b.cis_route_esus = 5;
  a.cis_route_no_verdict = 4;
  b.cis_route_no_verdict = 6;
  ASSERT_TRUE(a.merge(std::move(b)));
  ASSERT_EQ(a.suspicious.size(), 3u);
  EXPECT_EQ(a.suspicious[0].name, "C");
  EXPECT_EQ(a.suspicious[1].name, "A");
  EXPECT_EQ(a.suspicious[2].name, "B");
  EXPECT_EQ(a.errors.size(), 1u);
  EXPECT_EQ(a.total_files, 7u);
  EXPECT_EQ(a.scan_time, 2250ms);
  EXPECT_TRUE(a.interrupted);
  EXPECT_EQ(a.hash_verdicts_recorded, 1u);
  EXPECT_EQ(a.cis_route_malicious, 3u);
  EXPECT_EQ(a.cis_route_esus, 5u);
  EXPECT_EQ(a.cis_route_no_verdict, 10u);
}

// Merging results of two database versions used to abort the process; it is
// now an error that leaves the receiving result as it was.
TEST(ScanResult, MergeOfDifferentVersionsIsAnErrorNotAnAbort) {
  ScanResult a = ScanResult::error_result("", "1");
  ScanResult b = ScanResult::error_result("", "2");
  b.add_detection(det("X", DetectionCategory::PhpMalware));
  auto s = a.merge(std::move(b));
  ASSERT_FALSE(s);
  EXPECT_EQ(s.error().message(), "Cannot merge ScanResults with different db_versions: '1' vs '2'");
  // The version check has to come before anything is moved, or the detection from b would already
  // be here.
  EXPECT_TRUE(a.php_malware.empty());
}

}  // namespace
}  // namespace tarnwick::scanner
