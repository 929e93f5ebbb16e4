// The whole binary in cloud-only mode against the standalone fake service:
// a cloud verdict stands in for the local scan, an unusable service leaves
// the local result, and the rapid-scan store keeps a cloud verdict's
// category for the next scan.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

#include "main/run_binary.hpp"
#include "main/test_env.hpp"
#include "support/cloud_frames.hpp"
#include "support/fake_cloud_program.hpp"
#include "support/files.hpp"
#include "utils/hex.hpp"


namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using tarnwick::cloudonly::JobState;
using tarnwick::cloudonly::Verdict;
using tarnwick::testing::run_tarnwick;
using tarnwick::testing::TempDir;
namespace ts = tarnwick::test_support;

constexpr std::string_view kBad = "<?php eval(base64_decode($_POST[\"x\"])); ?>\n";
constexpr std::string_view kClean = "<?php echo 'hello';\n";
// Sixteen bytes, so the job id takes 32 hex digits in a poll's path. Bytes such as 0xab need
// letters, which lets the pattern in the first test notice upper-case digits.
const tarnwick::cloudonly::Id16 kJob = {0xab, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// The script travels as JSON text, and nlohmann's `dump` throws on strings that are not valid
// UTF-8. Hex lets arbitrary frame bytes pass through it.
std::string hex_of(const std::string& bytes) {
  return tarnwick::utils::hex::encode(
      std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

// A rule of the fake's script answering with the bytes of `body`.
nlohmann::json rule(const std::string& method, const std::string& path, const std::string& body,
                    int delay_ms = 0) {
  // `json::array` is spelled out so that a single action stays a list, instead of leaving nlohmann
  // to infer array or object from the nesting of braces.
  return {{"method", method},
          {"path", path},
          {"actions", nlohmann::json::array({{{"status", 200}, {"body_hex", hex_of(body)},
                                              {"delay_ms", delay_ms}}})}};
}

// The hash lookup knows no file; the service answers `verdicts`.
nlohmann::json service(const std::vector<ts::FakeVerdict>& verdicts, int submit_delay_ms = 0) {
  // The lookup's empty `result` names the file neither black nor white, so it is left for the job
  // service to judge. The poll rule's path stops at the slash because the job id follows it in the
  // real target.
  return {{"rules",
           {{{"method", "POST"},
             {"path", "/api/hashes/check"},
             {"actions", nlohmann::json::array({{{"status", 200}, {"body", R"({"result":{}})"}}})}},
            rule("POST", "/api/v2/jobs", ts::submit_resp_frame(kJob, 1), submit_delay_ms),
            rule("GET", "/api/v2/jobs/", ts::poll_resp_frame(JobState::Complete, verdicts)),
            rule("POST", "/api/v2/cancel", ts::cancel_resp_frame(1, 1))}}};
}

class FakeProgram : public tarnwick::test_support::FakeCloudProgram {
 public:
  FakeProgram(const fs::path& where, const nlohmann::json& script)
      : FakeCloudProgram(where, script.dump()) {}
  // The bare origin, with no path: `--cloud-only-scan-url` takes it as it is, while `env` appends
  // the lookup path for CLOUDSCAN_URL.
  [[nodiscard]] std::string base() const { return origin(); }
};

// As the constructor builds `tree` through `tmp`, `tmp` has to be declared first. The flags,
// dictionary and reports lie beside `www`, outside the scanned tree.
struct Site {
  TempDir tmp;
  fs::path tree;
  explicit Site(std::string_view content) : tree(tmp.dir("www")) {
    tmp.file("www/index.php", std::string(content));
    ts::write_file(tmp.path() / "flags.json", R"({"flags":[]})");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before any scan can read it.
    std::ofstream(tmp.path() / "dict.bin", std::ios::binary) << ts::dictionary_bytes();
  }
  [[nodiscard]] std::vector<std::string> args(const std::string& url,
                                              const std::string& report = "r.json") const {
    std::vector<std::string> a = {"--path", tree.string(), "--cloud-assist", "ID",
                                  "--json_report", (tmp.path() / report).string()};
    // An empty `url` leaves the option out altogether, which gives the plain run that the fallback
    // test uses as its baseline.
    if (!url.empty()) {
      a.push_back("--cloud-only-scan-url");
      a.push_back(url);
    }
    return a;
  }
  // `lookup` answers the hash lookup.
  [[nodiscard]] std::vector<std::string> env(const FakeProgram& lookup,
                                             std::vector<std::string> more = {}) const {
    // The lookup address comes from `lookup`, not from the URL given to `args`, so a test can
    // break the job service while the hash lookup keeps answering.
    std::vector<std::string> e = {"NO_COLOR=1", "TARNWICK_LOG=info",
                                  "TARNWICK_FLAGS_PATH=" + (tmp.path() / "flags.json").string(),
                                  "CLOUDSCAN_URL=" + lookup.base() + "/api/hashes/check",
                                  "CLOUD_ONLY_DICT_PATH=" + (tmp.path() / "dict.bin").string()};
    for (auto& m : more) e.push_back(std::move(m));
    return e;
  }
  [[nodiscard]] nlohmann::json report(const std::string& name = "r.json") const {
    std::ifstream in(tmp.path() / name);
    return nlohmann::json::parse(in);
  }
};

// Detections of every list, as "list name" lines.
std::vector<std::string> detections_of(const nlohmann::json& r) {
  std::vector<std::string> out;
  // The lists are visited in this fixed order and the list name is part of each line, so comparing
  // two results also catches a detection that moved to another category.
  for (const char* list : {"php_malware", "js_malware", "cloudhash", "phishing", "suspicious",
                           "extended-suspicious", "adware", "ignored-suspicious"}) {
    // `r` is const, and nlohmann's const `operator[]` must not be given a missing key, so absent
    // lists have to be skipped first.
    if (!r.contains(list)) continue;
    for (const auto& e : r[list]) out.push_back(std::string(list) + " " + e["sn"].get<std::string>());
  }
  return out;
}

TEST(CloudOnlyBinary, BlackVerdictIsACloudHashDetection) {
  Site site(kClean);
  FakeProgram fake(site.tmp.path(), service({{0, Verdict::Black, "SMW-CLOUD-TEST"}}));
  const auto run = run_tarnwick(site.args(fake.base()), site.env(fake));
  ASSERT_EQ(run.status, 2) << run.err;
  const auto report = site.report();
  EXPECT_EQ(detections_of(report), (std::vector<std::string>{"cloudhash SMW-CLOUD-TEST"}));
  // The trailing space closes the number: without it, `walked=1` would also match `walked=10`.
  EXPECT_NE(run.err.find("[cloud-only] funnel: walked=1 "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("uploaded_files=1 "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("balanced=true"), std::string::npos) << run.err;

  size_t submits = 0;
  size_t polls = 0;
  for (const auto& r : fake.requests()) {
    const std::string target = r["target"];
    // The target is compared whole because the hash lookup and the cancel call are POST requests
    // too, and must not count as submissions.
    if (r["method"] == "POST" && target == "/api/v2/jobs") {
      ++submits;
      // Content-Type first, then the identity; no token file, no X-Auth.
      std::vector<std::string> names;
      // Names are collected in arrival order, so the single comparison below checks the order, a
      // repeated header and the absence of X-Auth together.
      for (const auto& h : r["headers"]) {
        const std::string n = h[0];
        if (n == "Content-Type" || n == "X-Server-ID" || n == "X-Auth") names.push_back(n);
      }
      EXPECT_EQ(names, (std::vector<std::string>{"Content-Type", "X-Server-ID"}));
      auto bytes = tarnwick::utils::hex::decode(r["body_hex"].get<std::string>());
      ASSERT_TRUE(bytes);
      const std::string body(bytes->begin(), bytes->end());
      // Decoding uses the same dictionary bytes that `Site` wrote to dict.bin; the two must stay
      // the same for the submission to be readable.
      auto decoded = ts::decode_submission(body, ts::dictionary_bytes());
      ASSERT_TRUE(decoded) << "the submission does not decode";
      ASSERT_EQ(decoded->req.files.size(), 1u);
      EXPECT_EQ(decoded->req.files[0].content, kClean);
    }
    if (r["method"] == "GET") {
      ++polls;
      // `regex_match` has to cover the whole target, so a shorter id or an added query string
      // fails.
      EXPECT_TRUE(std::regex_match(target, std::regex("/api/v2/jobs/[0-9a-f]{32}"))) << target;
    }
  }
  EXPECT_EQ(submits, 1u);
  // Only a lower bound is set, since the scan may poll more than once, whereas the file must be
  // submitted exactly once.
  EXPECT_GE(polls, 1u);
}

TEST(CloudOnlyBinary, UnusableServiceLeavesTheLocalResult) {
  Site site(kBad);
  FakeProgram lookup(site.tmp.path(), service({}));
  // The baseline runs without the job service but with the same lookup and environment, so any
  // difference later comes from the cloud-only attempt.
  const auto plain = run_tarnwick(site.args("", "plain.json"), site.env(lookup));
  ASSERT_EQ(plain.status, 2) << plain.err;
  const auto want = detections_of(site.report("plain.json"));
  // With an empty baseline, the comparisons below would also pass for runs that detect nothing.
  ASSERT_FALSE(want.empty());

  struct Case {
    const char* what;
    int submit_delay_ms;
    bool gone;
  };
  // The hanging answer takes 60 seconds against a deadline of 2, so a run that waited for it would
  // break the 30-second limit below.
  const Case cases[] = {{"hanging", 60'000, false}, {"gone", 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The verdict is white on purpose: if it were wrongly used, the result would not look like the
    // local detection that the test expects.
    FakeProgram fake(site.tmp.path(), service({{0, Verdict::White, ""}}, c.submit_delay_ms));
    // The address is taken before the fake may be stopped, so both cases pass a URL that was
    // really served.
    const std::string url = fake.base();
    if (c.gone) fake.stop();
    const auto started = std::chrono::steady_clock::now();
    const auto run = run_tarnwick(site.args(url, "co.json"),
                                  site.env(lookup, {"CLOUD_ONLY_DEADLINE_SECS=2"}));
    EXPECT_EQ(run.status, plain.status) << run.err;
    EXPECT_EQ(detections_of(site.report("co.json")), want) << run.err;
    EXPECT_NE(run.err.find("fallback_local=1 "), std::string::npos) << run.err;
    // The deadline bounds the attempt, not the hanging answer.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 30s);
  }
}

TEST(CloudOnlyBinary, RapidScanReplaysAnExtendedSuspiciousVerdictAsSuch) {
  Site site(kClean);
  FakeProgram fake(site.tmp.path(),
                   service({{0, Verdict::ExtendedSuspicious, "SMW-ESUS-CLOUD-T"}}));
  auto args = [&](const std::string& report) {
    auto a = site.args(fake.base(), report);
    // The empty string holds the place of the store directory, because a path built at run time
    // does not fit this list of literals.
    for (const char* extra : {"--rapid-account-scan", "", "--rapid-account-scan-type", "NONE"}) {
      a.push_back(extra);
    }
    // Four strings were just appended, so the last is at `size() - 1` and the placeholder, second
    // of the four, at `size() - 3`. Adding an option after it shifts this index.
    a[a.size() - 3] = (site.tmp.path() / "rapid").string();
    return a;
  };
  // Past the second the file changed in: a record of a file changed within
  // the second of its scan is not trusted.
  struct stat st {};
  // The wait below compares whole seconds: for a file changed at 100.9 it goes on while `time`
  // returns 100 and ends at 101.
  ASSERT_EQ(::stat((site.tree / "index.php").c_str(), &st), 0);
  while (::time(nullptr) <= st.st_ctim.tv_sec) std::this_thread::sleep_for(20ms);
  const auto first = run_tarnwick(args("r1.json"), site.env(fake));
  // An extended-suspicious file alone leaves the exit status clean.
  ASSERT_EQ(first.status, 0) << first.err;
  const auto want = detections_of(site.report("r1.json"));
  ASSERT_EQ(want.size(), 1u);
  EXPECT_TRUE(want[0].starts_with("extended-suspicious ")) << want[0];
  EXPECT_NE(want[0].find("SMW-ESUS-CLOUD-T"), std::string::npos) << want[0];

  // The tree and the store directory are those of the first run; only the report name differs, so
  // the first report is not overwritten.
  const auto second = run_tarnwick(args("r2.json"), site.env(fake));
  EXPECT_EQ(second.status, first.status) << second.err;
  EXPECT_EQ(detections_of(site.report("r2.json")), want) << second.err;
  // The fake is still up and would give the same verdict again, so equal detections alone prove
  // nothing about the store; this count shows that the file was answered from it.
  EXPECT_EQ(site.report("r2.json")["summary"]["rapid_hits"], 1) << second.err;
}

}  // namespace
