// The whole binary uploading a suspicious file to the standalone fake of
// the instant-scan service, and the set-up's answers to the feature flags.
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
#include "tools/sigdb_writer.hpp"


namespace {

namespace fs = std::filesystem;
namespace tt = tarnwick::test_tools;
using namespace std::chrono_literals;
using tarnwick::testing::run_tarnwick;
using tarnwick::testing::TempDir;

// The fake program, playing `actions` (JSON) to every request.
class FakeProgram : public tarnwick::test_support::FakeCloudProgram {
 public:
  using FakeCloudProgram::FakeCloudProgram;
  [[nodiscard]] std::string url() const { return origin(); }
};

// Matches the suspicious signature that Site writes but not the malicious one, so the local scan
// alone calls it suspicious. The upload test also compares the request body with these bytes,
// newline included.
constexpr std::string_view kSuspicious = "<?php $d = base64_decode($x);\n";

// The surroundings of one scan: a www tree with a harmless file and a file under test, and beside
// it the signature database, the flags and the report. Those three lie outside the tree, so they
// are not scanned themselves.
struct Site {
  // Must stay declared before tree, which is initialised from it.
  TempDir tmp;
  fs::path tree;
  explicit Site(std::string_view content = kSuspicious) : tree(tmp.dir("www")) {
    tmp.file("www/index.php", "<?php echo 'hello';\n");
    tmp.file("www/x.php", std::string(content));
    tt::SigDb db;
    db.add(tt::SigList::FlexDbShe, R"(eval\(\$_POST)", "Backdoor.PHP.EvalPost");
    db.add(tt::SigList::SusDb, R"(base64_decode\(\$)", "Suspicious.Base64Var");
    db.version = "1";
    // An ASSERT cannot be used in a constructor, so a failed write is recorded and the set-up goes
    // on.
    EXPECT_TRUE(tt::write_sigdb(tmp.path() / "sigs.db", db));
    flags("{}");
  }
  void flags(const std::string& json) const { tmp.file("flags.json", json); }
  // The order matters: SetUpFollowsTheFlags removes the --cloud-instant-scan pair by its
  // positions, 7 and 8, so anything added before it must change that code too.
  [[nodiscard]] std::vector<std::string> args(const std::string& cis_url) const {
    return {"--path",       tree.string(),
            "--avdb",       (tmp.path() / "sigs.db").string(),
            "--with-suspicious",
            "--cloud-assist", "ID",
            "--cloud-instant-scan", cis_url,
            "--json_report", (tmp.path() / "r.json").string()};
  }
  // Pointing the flags path at the site's own file keeps flags installed on the machine from
  // changing the outcome.
  [[nodiscard]] std::vector<std::string> env(std::string level = "info") const {
    return {"NO_COLOR=1", "TARNWICK_LOG=" + level,
            "TARNWICK_FLAGS_PATH=" + (tmp.path() / "flags.json").string()};
  }
  // Call this after the run. A report that is absent or broken makes the parse throw, which fails
  // the test.
  [[nodiscard]] nlohmann::json report() const {
    std::ifstream in(tmp.path() / "r.json");
    return nlohmann::json::parse(in);
  }
};

TEST(CisBinary, BlackAnswerIsACloudHashDetectionAndExitsTwo) {
  Site site;
  // The body is a string that itself holds JSON, hence the escaped quotes inside the action.
  FakeProgram fake(site.tmp.path(), R"([{"status":200,
      "body":"{\"status\":\"ok\",\"result\":{\"black\":true,\"verdicts_black\":[\"SMW-CIS-TEST\"]}}"}])");
  const auto r = run_tarnwick(site.args(fake.url()), site.env());
  // The scan has ended by now, and stopping the fake means that the request list read below can no
  // longer grow.
  fake.stop();
  // A usage error exits with 2 as well, so it is the report that shows a detection was made.
  EXPECT_EQ(r.status, 2) << r.err;
  const auto report = site.report();
  ASSERT_EQ(report["cloudhash"].size(), 1u) << report.dump();
  EXPECT_EQ(report["cloudhash"][0]["sn"], "SMW-CIS-TEST");
  EXPECT_EQ(report["summary"]["cis_submitted"], 1);
  const auto reqs = fake.requests();
  // One request for two files: the harmless index.php must not be uploaded.
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0]["target"], "/api/v1/scan");
  EXPECT_EQ(reqs[0]["body"], std::string(kSuspicious));
}

TEST(CisBinary, WithTheServiceGoneTheLocalResultStands) {
  Site site;
  std::string url;
  {
    // The fake lives only until the end of this block. Its address stays well formed, but nothing
    // should be answering there when the scan runs.
    FakeProgram fake(site.tmp.path(), "[]");
    url = fake.url();
  }
  const auto r = run_tarnwick(site.args(url), site.env());
  // Status 1 stands for a suspicious file without a detection, so the failed upload neither hides
  // the local finding nor turns the run into an error.
  EXPECT_EQ(r.status, 1) << r.err;
  const auto report = site.report();
  EXPECT_EQ(report["suspicious"].size(), 1u) << report.dump();
  EXPECT_EQ(report["cloudhash"].size(), 0u);
  // The failed attempt is not counted as a submission.
  EXPECT_EQ(report["summary"]["cis_submitted"], 0);
  EXPECT_NE(r.err.find("[CIS] Upload failed: "), std::string::npos) << r.err;
}

// The set-up's answer to each flag, on a clean tree (nothing is uploaded).
TEST(CisBinary, SetUpFollowsTheFlags) {
  // The address only has to be an acceptable URL, as a clean tree gives nothing to send.
  const std::string local = "http://127.0.0.1:9";
  struct Case {
    // Flag values come as text in a list. For the concurrency, "+8" gives 8 and "40" comes down to
    // 16, while "x" or no list at all leaves the setting unannounced. A bad submission cap is
    // different: "-" is reported and 200 is used.
    std::string flags;
    std::string url;  // --cloud-instant-scan; empty: the option is not given
    // Decides what can be seen: the built-in endpoint's message is expected at debug and must be
    // absent at info.
    std::string level;
    std::vector<std::string> want;
    std::vector<std::string> absent;
  } cases[] = {
      {R"({"cis_upload_concurrency": true, "params": {"cis_upload_concurrency": ["+8"]}})", local,
       "info", {"CIS upload concurrency set to 8 (cis_upload_concurrency feature flag)."}, {}},
      {R"({"cis_upload_concurrency": true, "params": {"cis_upload_concurrency": ["40"]}})", local,
       "info", {"CIS upload concurrency set to 16 (cis_upload_concurrency feature flag)."}, {}},
      {R"({"cis_upload_concurrency": true, "params": {"cis_upload_concurrency": ["x"]}})", local,
       "info", {"Cloud Instant Scan enabled: http://127.0.0.1:9"}, {"CIS upload concurrency"}},
      {R"({"cis_upload_concurrency": true})", local, "info", {}, {"CIS upload concurrency"}},
      // The built-in endpoint is announced at debug level only.
      {R"({"cis_enabled": true})", "", "debug",
       {"Cloud Instant Scan enabled: https://clouds.corvane.net:8091"}, {}},
      {R"({"cis_enabled": true})", "", "info", {}, {"Cloud Instant Scan enabled"}},
      {R"({"cis_enabled": true})", "not a url", "info",
       {"CIS disabled: --cloud-instant-scan/CIS_URL override \"not a url\" is not a usable trusted "
        "http(s) URL."},
       {"Cloud Instant Scan enabled"}},
      {R"({"cis_enabled": false})", "", "info",
       {"CIS disabled: cis_enabled feature flag is explicitly off."}, {"Cloud Instant Scan enabled"}},
      {R"({"cis_xauth_enabled": true})", local, "info",
       {"cis_xauth_enabled is set but the cvid token is not usable (",
        "Cloud Instant Scan enabled: http://127.0.0.1:9"},
       {}},
      {R"({"cis_extended_suspicious": true,
          "params": {"cis_extended_suspicious": ["http://127.0.0.1:9"]}})",
       local, "info", {"CIS scope extended to ExtendedSuspicious (cis_extended_suspicious feature flag)."},
       {"ESUS uploads routed"}},
      {R"({"cis_extended_suspicious": true, "cis_esus_submission_cap": true,
          "params": {"cis_esus_submission_cap": ["-"]}})",
       local, "info",
       {"Ignoring cis_esus_submission_cap feature flag value \"-\": not a decimal file count. Using "
        "the default cap of 200."},
       {}},
      {R"({"cis_extended_suspicious": true, "cis_esus_submission_cap": true,
          "params": {"cis_esus_submission_cap": ["+50"]}})",
       local, "info", {"Per-scan ESUS submission cap set to 50 (cis_esus_submission_cap feature flag)."},
       {}},
  };
  for (const auto& c : cases) {
    // Replaces the default suspicious content, so both files are clean and status 0 is expected
    // whatever the flags say.
    Site site("<?php echo 1;\n");
    site.flags(c.flags);
    auto args = site.args(c.url);
    auto env = site.env(c.level);
    if (c.url.empty()) {
      // Removes elements 7 and 8, the option and its URL, so that the option is truly not given
      // rather than given empty.
      args.erase(args.begin() + 7, args.begin() + 9);
      // CIS_URL is the fallback for that option, so it is blanked to keep a value from the
      // surrounding environment out of the test.
      env.push_back("CIS_URL=");
    }
    const auto r = run_tarnwick(args, env);
    EXPECT_EQ(r.status, 0) << c.flags << "\n" << r.err;
    for (const auto& w : c.want) EXPECT_NE(r.err.find(w), std::string::npos) << c.flags << "\n" << r.err;
    for (const auto& a : c.absent) EXPECT_EQ(r.err.find(a), std::string::npos) << c.flags << "\n" << r.err;
  }
}

}  // namespace
