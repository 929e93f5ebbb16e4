// Hash-verdict reporting through the whole program: one-shot scans in real
// processes that share a daily store, against the fake cloud on loopback.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "main/run_binary.hpp"
#include "main/test_env.hpp"
#include "support/fake_cloud.hpp"
#include "utils/digest.hpp"
#include "utils/hex.hpp"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using test_support::FakeAction;
using test_support::FakeCloud;
using test_support::FakeRule;
using tarnwick::testing::run_tarnwick;
using tarnwick::testing::TempDir;

// Only shell.php in the site holds this text. It gives the scans something to detect, and the
// tests expect exit status 2 from each run.
constexpr std::string_view kBad = "<?php eval(base64_decode($_POST[\"x\"])); ?>\n";

nlohmann::json report_of(const fs::path& p) {
  std::ifstream in(p);
  return nlohmann::json::parse(in);
}

// Detections of every list, as (list, file, name) lines.
std::vector<std::string> detections_of(const nlohmann::json& r) {
  std::vector<std::string> out;
  for (const auto& [list, entries] : r.items()) {
    // Members that are not arrays, such as the summary, are passed over. Two reports can therefore
    // differ in their counters and still compare equal here.
    if (!entries.is_array()) continue;
    for (const auto& e : entries) {
      if (e.is_object() && e.contains("fn")) {
        out.push_back(list + " " + e["fn"].get<std::string>() + " " + e.value("sn", ""));
      }
    }
  }
  return out;
}

// One disposable installation: a small web tree, a token and two flag files. Runs that use the
// same Site also share its seen store, which is how one process learns what an earlier one
// reported.
struct Site {
  TempDir tmp;
  // Must stay declared after tmp. Members are initialised in declaration order, and tree is made
  // by calling tmp.
  fs::path tree;
  Site() : tree(tmp.dir("home/u/www")) {
    tmp.file("home/u/www/index.php", "<?php echo 'hello';\n");
    tmp.file("home/u/www/lib/util.php", "<?php function f() { return 1; }\n");
    tmp.file("home/u/www/lib/more.php", "<?php $a = [1, 2, 3]; echo count($a);\n");
    tmp.file("home/u/www/app.js", "console.log(1);\n");
    tmp.file("home/u/www/shell.php", std::string(kBad));
    tmp.file("token", "aGVhZGVy.Ym9keQ.c2lnbmF0dXJl");
    tmp.file("flags-on.json", R"({"flags":["hash_verdicts_enabled"]})");
    tmp.file("flags-off.json", R"({"flags":[]})");
  }
  std::vector<std::string> args(const std::string& report) const {
    return {"--path", tree.string(), "--cloud-assist", "server-id", "--json_report",
            (tmp.path() / report).string()};
  }
  // The reporting argument changes nothing but the flags file, so a run with it and a run without
  // it differ only in that feature. The seen store lives in the temporary directory, which keeps
  // separate Sites independent.
  std::vector<std::string> env(const FakeCloud& fake, bool reporting) const {
    return {"NO_COLOR=1",
            "TARNWICK_LOG=info",
            "TARNWICK_FLAGS_PATH=" + (tmp.path() / (reporting ? "flags-on.json" : "flags-off.json")).string(),
            "CLOUDSCAN_URL=" + fake.url("/api/hashes/check"),
            "HASH_VERDICTS_API_URL=" + fake.url("/api/hashes/report"),
            "HASH_VERDICTS_TOKEN_PATH=" + (tmp.path() / "token").string(),
            "HASH_VERDICTS_SEEN_PATH=" + (tmp.path() / "seen.bin").string()};
  }
};

// The lookup endpoint gets the same 404 in every test, and only the answer to a report varies.
std::vector<FakeRule> rules(FakeAction report_answer) {
  return {FakeRule{"POST", "/api/hashes/check", {FakeAction::reply(404)}},
          FakeRule{"POST", "/api/hashes/report", {std::move(report_answer)}}};
}

// A report body maps each label to a list of hashes. The sum counts entries rather than distinct
// hashes, so a hash posted under two labels counts twice.
size_t hashes_posted(const FakeCloud& fake) {
  size_t n = 0;
  for (const auto& r : fake.requests()) {
    if (r.target != "/api/hashes/report") continue;  // the hash lookup's own calls
    const auto body = nlohmann::json::parse(r.body);
    for (const auto& [label, hashes] : body.items()) n += hashes.size();
  }
  return n;
}

TEST(HashVerdictsBinary, SecondScanOfTheSameDayDedupesEveryVerdict) {
  Site site;
  FakeCloud fake;
  fake.set_rules(rules(FakeAction::reply(200, "{}")));
  const auto first = run_tarnwick(site.args("r1.json"), site.env(fake, true));
  // Stops the test here on a failed run, before a missing or partial report is parsed.
  ASSERT_EQ(first.status, 2) << first.err;
  const auto r1 = report_of(site.tmp.path() / "r1.json");
  ASSERT_TRUE(r1["summary"].contains("hash_verdicts_recorded")) << r1.dump();
  const uint64_t recorded = r1["summary"]["hash_verdicts_recorded"].get<uint64_t>();
  EXPECT_GT(recorded, 0U) << first.err;
  EXPECT_EQ(r1["summary"]["hash_verdicts_deduped"], 0);
  // Everything recorded had reached the server by the time the process ended, so nothing was left
  // behind at exit.
  EXPECT_EQ(hashes_posted(fake), recorded);
  EXPECT_NE(first.err.find("hash-verdict reporting closed: "), std::string::npos) << first.err;

  const auto second = run_tarnwick(site.args("r2.json"), site.env(fake, true));
  ASSERT_EQ(second.status, 2) << second.err;
  const auto r2 = report_of(site.tmp.path() / "r2.json");
  EXPECT_EQ(r2["summary"]["hash_verdicts_recorded"], 0);
  EXPECT_EQ(r2["summary"]["hash_verdicts_deduped"].get<uint64_t>(), recorded);
  // The fake keeps the requests of both runs, so an unchanged total means that the second run
  // posted no hashes.
  EXPECT_EQ(hashes_posted(fake), recorded) << "nothing more was posted";
}

TEST(HashVerdictsBinary, ServerThatNeverAnswersChangesNeitherStatusNorReport) {
  Site site;
  FakeCloud fake;
  fake.set_rules(rules(FakeAction::reply(200, "{}")));
  // The baseline runs with reporting switched off and shows what status and detections the scan
  // gives by itself.
  const auto plain = run_tarnwick(site.args("plain.json"), site.env(fake, false));
  ASSERT_EQ(plain.status, 2) << plain.err;

  auto silent = FakeAction::reply(200, "{}");
  // An hour is far longer than the test could wait, so the run can finish only by giving up on the
  // request.
  silent.delay = std::chrono::hours(1);
  fake.set_rules(rules(silent));
  // The exit waits for the close's abandon window at most, then ends.
  const auto reporting = run_tarnwick(site.args("rep.json"), site.env(fake, true));
  EXPECT_EQ(reporting.status, plain.status) << reporting.err;
  // The unanswered batch has to be counted as failed, not as sent or dropped.
  EXPECT_NE(reporting.err.find("0 batches sent, 1 failed, 0 dropped"), std::string::npos)
      << reporting.err;
  const auto a = report_of(site.tmp.path() / "plain.json");
  const auto b = report_of(site.tmp.path() / "rep.json");
  EXPECT_EQ(detections_of(b), detections_of(a));
  // Without this check, two empty lists would compare equal and the test would prove nothing.
  EXPECT_FALSE(detections_of(a).empty());
}

// The labels posted for `hex`, over every report request.
std::vector<std::string> labels_of(const FakeCloud& fake, const std::string& hex) {
  // Repeats are kept, so a caller that counts a label can tell one report from several.
  std::vector<std::string> out;
  for (const auto& r : fake.requests()) {
    if (r.target != "/api/hashes/report") continue;
    const auto body = nlohmann::json::parse(r.body);
    for (const auto& [label, hashes] : body.items()) {
      for (const auto& h : hashes) {
        if (h == hex) out.push_back(label);
      }
    }
  }
  return out;
}

TEST(HashVerdictsBinary, ElfVerdictsCarryTheDigestOfTheFileTheScanOpened) {
  // A 64-bit ELF header that is no core dump (type 2, an executable).
  const std::string elf = std::string("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x02\0", 18) +
                          std::string(100, 'x');
  struct Case {
    const char* option;
    const char* label;
  };
  const Case cases[] = {{"--use-heuristics-ignore", "elf:heuristics_ignore"},
                        {"--use-heuristics", "elf:heuristics"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    // A new Site for each option starts with an empty seen store, so the first case cannot
    // suppress a verdict in the second.
    Site site;
    // The first 18 bytes are the 16-byte ELF identification and the two-byte type, 02 00 in
    // little-endian order. They contain NULs, which is why the string is built with an explicit
    // length.
    site.tmp.file("home/u/www/bin/tool", elf);
    // Replaces the flags file written by the Site constructor, adding a second flag under the same
    // name. It has to happen before the run, because env passes only the path.
    site.tmp.file("flags-on.json",
                  R"({"flags":["hash_verdicts_enabled","hash_verdicts_all_labels"]})");
    FakeCloud fake;
    fake.set_rules(rules(FakeAction::reply(200, "{}")));
    auto args = site.args("r.json");
    args.push_back(c.option);
    const auto run = run_tarnwick(args, site.env(fake, true));
    ASSERT_EQ(run.status, 2) << run.err;
    std::string sha;
    {
      // The expected digest comes from the bytes in memory, independent of how the scanner read
      // the file. The UINT64_MAX limit lets the whole source be hashed.
      utils::MemorySource src(elf);
      sha = utils::hex::encode(utils::stream_sha256(src, UINT64_MAX)->digest);
    }
    const auto labels = labels_of(fake, sha);
    // Exactly one is required: zero would mean a missing verdict or a different digest, and two
    // would mean that the same verdict was posted twice.
    EXPECT_EQ(std::count(labels.begin(), labels.end(), c.label), 1) << run.err;
  }
}

}  // namespace
}  // namespace tarnwick
