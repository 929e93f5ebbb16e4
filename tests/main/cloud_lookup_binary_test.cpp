// The whole binary with a server identity, asking the standalone fake of the
// hash-lookup service.
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "main/run_binary.hpp"
#include "main/test_env.hpp"
#include "support/fake_cloud_program.hpp"
#include "support/files.hpp"


namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using tarnwick::testing::run_tarnwick;
using tarnwick::testing::TempDir;

// The local scan flags this text without any cloud answer: the runs below that get no verdict
// expect exit status 2 for it.
constexpr std::string_view kBad = "<?php eval(base64_decode($_POST[\"x\"])); ?>\n";
// Harmless text, so a detection in a tree holding it can come only from the fake's answer.
constexpr std::string_view kClean = "<?php echo 'hello';\n";

// The fake program, playing `answers` (JSON actions) to every request.
class FakeProgram : public tarnwick::test_support::FakeCloudProgram {
 public:
  using FakeCloudProgram::FakeCloudProgram;
  // The host can be swapped while the server stays the same, which lets a test change how the
  // address looks to the binary and nothing else.
  [[nodiscard]] std::string url(const std::string& host = "127.0.0.1") const {
    return origin(host) + "/api/hashes/check";
  }
};

// `tmp` must stay declared before `tree`: members are initialised in declaration order, and `tree`
// is made by calling `tmp.dir`.
struct Site {
  TempDir tmp;
  fs::path tree;
  explicit Site(std::string_view content) : tree(tmp.dir("www")) {
    tmp.file("www/index.php", std::string(content));
  }
  [[nodiscard]] std::vector<std::string> args(const std::string& id = "ID") const {
    // The report is written beside `www`, not inside it, so it is never part of the scanned tree.
    return {"--path", tree.string(), "--cloud-assist", id, "--json_report",
            (tmp.path() / "r.json").string()};
  }
  [[nodiscard]] nlohmann::json report() const {
    std::ifstream in(tmp.path() / "r.json");
    return nlohmann::json::parse(in);
  }
};

std::vector<std::string> env_for(const std::string& url) {
  return {"NO_COLOR=1", "TARNWICK_LOG=info", "CLOUDSCAN_URL=" + url};
}

TEST(CloudLookupBinary, BlackAnswerIsACloudHashDetection) {
  Site site(kClean);
  // The numbers in `black` are positions in the list of files asked about; with one file in the
  // tree, 0 is index.php.
  FakeProgram fake(site.tmp.path(), R"([{"status":200,
      "body":"{\"result\":{\"black\":[0],\"verdicts_black\":[\"SMW-CLOUD-TEST\"]}}"}])");
  const auto r = run_tarnwick(site.args(), env_for(fake.url()));
  fake.stop();
  EXPECT_EQ(r.status, 2) << r.err;
  const auto report = site.report();
  ASSERT_EQ(report["cloudhash"].size(), 1u) << report.dump();
  EXPECT_EQ(report["cloudhash"][0]["sn"], "SMW-CLOUD-TEST");
  EXPECT_EQ(report["summary"]["cas_black_count"], 1);
  const auto reqs = fake.requests();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0]["target"], "/api/hashes/check?server_id=ID&indexed=1");
}

TEST(CloudLookupBinary, WhiteFilesAreSkippedAndCounted) {
  Site site(kBad);
  FakeProgram fake(site.tmp.path(), R"([{"status":200,"body":"{\"result\":{\"white\":[0]}}"}])");
  const auto r = run_tarnwick(site.args(), env_for(fake.url()));
  fake.stop();
  // The same content exits with 2 when the service gives no verdict, so status 0 here shows that
  // the white answer kept the file from local detection.
  EXPECT_EQ(r.status, 0) << r.err;
  const auto report = site.report();
  EXPECT_EQ(report["summary"]["cas_white_count"], 1);
  EXPECT_EQ(report["php_malware"].size(), 0u) << report.dump();
  EXPECT_EQ(fake.requests().size(), 1u);
}

TEST(CloudLookupBinary, WithTheServiceGoneTheLocalResultStands) {
  Site site(kBad);
  // Declared outside the block because only the address may outlive the fake: the scan below must
  // run after that object is destroyed.
  std::string url;
  {
    FakeProgram fake(site.tmp.path(), "[]");
    url = fake.url();
  }
  const auto r = run_tarnwick(site.args(), env_for(url));
  EXPECT_EQ(r.status, 2) << r.err;
  const auto report = site.report();
  EXPECT_EQ(report["php_malware"].size(), 1u) << report.dump();
  EXPECT_EQ(report["summary"]["cas_incomplete"], true);
  EXPECT_NE(r.err.find("CloudScan: HTTP request failed"), std::string::npos) << r.err;
}

TEST(CloudLookupBinary, IdentityArrivesWholeAndClearTextElsewhereIsRefused) {
  Site site(kBad);
  // This answer is valid JSON with status 200 but carries no `result`, so the detection behind
  // status 2 has to come from the local scan.
  FakeProgram fake(site.tmp.path(), R"([{"status":200,"body":"{\"status\":\"ok\"}"}])");
  const auto whole = run_tarnwick(site.args("a&b"), env_for(fake.url()));
  EXPECT_EQ(whole.status, 2) << whole.err;
  const auto refused = run_tarnwick(site.args(), env_for(fake.url("0.0.0.0")));
  fake.stop();
  EXPECT_EQ(refused.status, 2) << refused.err;
  EXPECT_NE(refused.err.find("Failed to initialise persistent CloudScan client"),
            std::string::npos)
      << refused.err;
  const auto reqs = fake.requests();
  // Two runs but one request: the refused run must not send the identity at all.
  ASSERT_EQ(reqs.size(), 1u);
  // Left unescaped, `a&b` would split the query into `server_id=a` and a stray parameter `b`; as
  // `a%26b` it stays one value.
  EXPECT_EQ(reqs[0]["target"], "/api/hashes/check?server_id=a%26b&indexed=1");
}

}  // namespace
