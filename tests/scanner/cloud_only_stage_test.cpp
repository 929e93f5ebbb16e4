// The cloud-only stage on real files of a temporary tree, against the
// in-process fake service on loopback; the client waits on a manual clock,
// so polls and back-offs take no real time.
#include "scanner/cloud_only_stage.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "scanner/scan_session.hpp"
#include "support/cloud_frames.hpp"
#include "support/fake_cloud.hpp"
#include "support/log_lines.hpp"
#include "support/site_tree.hpp"
#include "support/temp_dir.hpp"
#include "utils/sys/env.hpp"

namespace tarnwick::scanner {
namespace {

namespace fs = std::filesystem;
using cloudonly::ErrorCode;
using cloudonly::JobState;
using cloudonly::Verdict;
using test_support::FakeAction;
using test_support::FakeCloud;
using test_support::FakeRule;
using test_support::FakeVerdict;
using test_support::LogLines;

// The one job id the fake hands out, so two submissions in a test both get the same id.
const cloudonly::Id16 kJob = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// Joins a real session over a temporary tree to a client that talks to the fake service. The
// funnel, usage and scan handle belong to the rig, not to a call, so counts and spent budgets add
// up when a test calls run() more than once.
struct Rig {
  // `settings`: the cloud-only settings of the scan's configuration.
  explicit Rig(config::ScanEnvironment::CloudOnly settings = {}) {
    ::setenv("TARNWICK_LAZY_ENGINES", "1", 1);
    root = tmp.path() / "site";
    fs::create_directories(root);
    config::ScanConfig c = test_support::root_config(root, 10 << 20);
    // Must be set before the session is created, since the configuration is moved into it.
    c.env.cloud_only = std::move(settings);
    auto s = ScanSession::create(std::move(c));
    EXPECT_TRUE(s) << s.error().full();
    session = std::move(*s);
    auto dict = std::make_shared<const cloudonly::LoadedDict>(
        test_support::write_and_load_dict(tmp.path() / "dict.bin"));
    cloudonly::CloudOnlyConfig cfg;
    cfg.endpoint = fake.url();
    cfg.server_id = "ID";
    cfg.poll_floor = std::chrono::milliseconds(500);
    http::ClientOptions opts;
    // The client, its breaker and the deadline below all go by this one clock. The client's
    // options hold a plain pointer to it, so the clock has to outlive the client.
    opts.clock = &clock;
    auto made = cloudonly::CloudOnlyClient::with_breaker(
        cfg, dict, std::make_shared<cloudonly::BreakerState>(clock), opts);
    EXPECT_TRUE(made) << made.error().message();
    client.emplace(std::move(*made));
    // An absolute time on the manual clock, so it passes only when that clock is moved on, however
    // long the test really runs.
    deadline = clock.monotonic() + std::chrono::seconds(900);
  }

  // The stream closes at the end of its statement, so the size on disk is final before an entry is
  // made from the path. Reusing a name replaces the old content.
  std::string file(const std::string& name, const std::string& content) {
    const fs::path p = root / name;
    std::ofstream(p, std::ios::binary | std::ios::trunc) << content;
    return p.string();
  }
  // n small PHP files, in name order.
  std::vector<std::string> php_files(size_t n) {
    std::vector<std::string> out;
    for (size_t i = 0; i < n; ++i) {
      char name[32];
      // Zero padding keeps name order equal to number order, as in f0009.php before f0010.php, so
      // that paths[i] can be matched with verdict index i.
      std::snprintf(name, sizeof name, "f%04zu.php", i);
      out.push_back(file(name, "<?php echo " + std::to_string(i) + ";\n"));
    }
    return out;
  }
  // Every submission accepted; every poll completes with `verdicts`.
  void answer(const std::vector<FakeVerdict>& verdicts) {
    // Each rule has a single reply that serves every matching request. With two submissions both
    // polls bring the same verdicts, and each index counts within its own submission.
    fake.set_rules({
        FakeRule{"POST", "/api/v2/jobs", {FakeAction::reply(200, test_support::submit_resp_frame(kJob, 1))}},
        FakeRule{"GET", "/api/v2/jobs/", {FakeAction::reply(200, test_support::poll_resp_frame(JobState::Complete, verdicts))}},
        FakeRule{"POST", "/api/v2/cancel", {FakeAction::reply(200, test_support::cancel_resp_frame(1, 1))}},
    });
  }
  CloudOnlyStageResult run(const std::vector<std::string>& paths) {
    std::vector<finder::FileEntry> entries;
    // Entries are made here, just before the stage runs, so a file changed earlier is seen with
    // its new size. A test that needs a stale entry must build its own.
    for (const auto& p : paths) entries.push_back(test_support::entry_of(p));
    return cloud_only_stage(session->file_context(), std::move(entries), *client, scan, deadline,
                            funnel, never, usage);
  }
  // The number of files of each submission the fake received, decoded.
  std::vector<size_t> submitted_counts() const {
    std::vector<size_t> out;
    for (const auto& r : fake.requests()) {
      if (r.method != "POST" || r.target != "/api/v2/jobs") continue;
      auto d = test_support::decode_submission(r.body, test_support::dictionary_bytes());
      EXPECT_TRUE(d) << "a submission that does not decode";
      // A body that doesn't decode fails the test but still adds a zero, so the list keeps one
      // number per submission.
      out.push_back(d ? d->req.files.size() : 0);
    }
    return out;
  }
  size_t requests_to(std::string_view method, std::string_view target) const {
    size_t n = 0;
    // The target must match exactly, so polls under /api/v2/jobs/ don't count as submissions.
    for (const auto& r : fake.requests()) n += r.method == method && r.target == target;
    return n;
  }

  test_support::TempDir tmp;
  fs::path root;
  std::unique_ptr<ScanSession> session;
  FakeCloud fake;
  // Declared before the client, and so destroyed after it, because the client keeps a pointer to
  // this clock.
  utils::sys::ManualClock clock;
  std::optional<cloudonly::CloudOnlyClient> client;
  cloudonly::ScanHandle scan{cloudonly::ScanId{9, 9, 9}};
  std::chrono::nanoseconds deadline{};
  cloudonly::CloudOnlyFunnel funnel;
  CloudOnlyUsage usage;
  std::function<bool()> never = [] { return false; };
};

std::vector<std::string> paths_of(const std::vector<finder::FileEntry>& entries) {
  std::vector<std::string> out;
  for (const auto& e : entries) out.push_back(e.path());
  // Sorted so that tests don't depend on the order in which the stage returns files; expected
  // lists must be in path order too.
  std::sort(out.begin(), out.end());
  return out;
}

// A submission holds at most 512 files, so 513 files split into 512 and 1.
TEST(CloudOnlyStage, A513thFileStartsASecondSubmission) {
  Rig rig;
  rig.answer({FakeVerdict{0, Verdict::White, ""}});
  const auto paths = rig.php_files(513);
  // The test fills in this count itself before the stage runs, as the funnel has to balance at the
  // end.
  rig.funnel.residue_cloud_unknown = 513;
  const auto out = rig.run(paths);
  EXPECT_EQ(rig.submitted_counts(), (std::vector<size_t>{512, 1}));
  // Index 0 of each submission is white; every other file is unanswered.
  EXPECT_EQ(out.finished.size(), 2u);
  // The first submission leaves 512 - 1 = 511 files without a verdict and the second leaves none.
  // Unanswered files go to the local scan and are never taken as clean.
  EXPECT_EQ(out.fallback.size(), 511u);
  EXPECT_EQ(rig.funnel.uploaded_files, 513u);
  EXPECT_EQ(rig.funnel.verdicts_white, 2u);
  EXPECT_EQ(rig.funnel.unresolved_after_deadline, 511u);
  EXPECT_EQ(rig.funnel.fallback_local, 511u);
  EXPECT_TRUE(rig.funnel.balanced()) << rig.funnel.summary_line();
  EXPECT_EQ(rig.usage.files, 513u);
  // Both jobs completed, so there is nothing to cancel even though most files got no verdict.
  EXPECT_EQ(rig.requests_to("POST", "/api/v2/cancel"), 0u);
}

TEST(CloudOnlyStage, VerdictsBecomeDetectionsRecordsOrLocalScans) {
  Rig rig;
  // 100 bytes of three-byte characters: cut at 63 bytes, not inside one.
  std::string long_name;
  // 33 characters of 3 bytes plus the final x make 100 bytes. 21 whole characters fill 63 bytes
  // and the 22nd would end at byte 66.
  for (int i = 0; i < 33; ++i) long_name += "\xE2\x82\xAC";
  long_name += "x";
  rig.answer({
      FakeVerdict{0, Verdict::Black, ""},
      FakeVerdict{1, Verdict::Injection, ""},
      FakeVerdict{2, Verdict::Suspicious, ""},
      FakeVerdict{3, Verdict::ExtendedSuspicious, ""},
      FakeVerdict{4, Verdict::Black, long_name},
      FakeVerdict{5, Verdict::CleanHash, ""},
      FakeVerdict{6, Verdict::Unscannable, ""},
      FakeVerdict{99, Verdict::Black, "far"},
  });
  LogLines logs;
  const auto paths = rig.php_files(8);
  const auto out = rig.run(paths);

  struct Want {
    std::string name;
    DetectionCategory category;
    uint8_t outcome;
  };
  // Keyed by path, so the order of the detections doesn't matter. An empty verdict name gets a
  // fixed name for its kind, while a name sent by the service is kept, cut to length.
  const std::map<std::string, Want> want = {
      {paths[0], {"SMW-CLOUD-HASH", DetectionCategory::CloudHash, kOutcomeMalware}},
      {paths[1], {"SMW-INJ-CLOUD", DetectionCategory::CloudHash, kOutcomeMalware}},
      {paths[2], {"SMW-SUS-CLOUD", DetectionCategory::Suspicious, kOutcomeSuspicious}},
      {paths[3], {"SMW-SUSEXT-CLOUD", DetectionCategory::ExtendedSuspicious,
                  kOutcomeExtendedSuspicious}},
      {paths[4], {long_name.substr(0, 63), DetectionCategory::CloudHash, kOutcomeMalware}},
  };
  ASSERT_EQ(out.detections.size(), want.size());
  for (const auto& d : out.detections) {
    SCOPED_TRACE(d.path);
    const auto it = want.find(d.path);
    ASSERT_NE(it, want.end());
    EXPECT_EQ(d.name, it->second.name);
    EXPECT_EQ(d.category, it->second.category);
    EXPECT_EQ(d.sha256.size(), 64u);
    // The sha1 field carries the 64-digit SHA-256 text as well, so a reader of it must not count
    // on 40 digits.
    EXPECT_EQ(d.sha1, d.sha256);
  }
  // Of 8 files, 2 go to the local scan. The other 6 are the five detections and the clean hash at
  // index 5, which gets a record but no detection.
  ASSERT_EQ(out.decided.size(), 6u);
  for (const auto& r : out.decided) {
    SCOPED_TRACE(r.path);
    const auto it = want.find(r.path);
    // A path missing from the table can only be the clean file here, so its record must say clean.
    EXPECT_EQ(r.outcome, it == want.end() ? kOutcomeClean : it->second.outcome);
  }
  // Index 6 (unscannable) and index 7 (its verdict was out of range).
  EXPECT_EQ(paths_of(out.fallback), (std::vector<std::string>{paths[6], paths[7]}));
  EXPECT_EQ(out.finished.size(), 6u);
  EXPECT_TRUE(logs.has("[cloud-only] verdict for out-of-range index 99"));
  // Indexes 0 and 4. The black verdict for index 99 is dropped before it is counted, and index 7,
  // left without an answer, is the one unresolved file.
  EXPECT_EQ(rig.funnel.verdicts_black, 2u);
  EXPECT_EQ(rig.funnel.verdicts_extended_suspicious, 1u);
  EXPECT_EQ(rig.funnel.verdicts_unscannable, 1u);
  EXPECT_EQ(rig.funnel.unresolved_after_deadline, 1u);
}

TEST(CloudOnlyStage, ExtendedSuspiciousIsStoredAsAVerdictItsReplayKeeps) {
  // The store's replay table files RX_SUSPICIOUS_EXTENDED cloud records as
  // extended suspicious; RX_SUSPICIOUS would turn them into suspicious.
  EXPECT_EQ(rapid_verdict_of_outcome(kOutcomeExtendedSuspicious),
            rapidscan::Verdict::RX_SUSPICIOUS_EXTENDED);
  // Plain suspicious and ignored outcomes keep verdicts of their own, so the three kinds stay
  // distinct once stored.
  EXPECT_EQ(rapid_verdict_of_outcome(kOutcomeSuspicious), rapidscan::Verdict::RX_SUSPICIOUS);
  EXPECT_EQ(rapid_verdict_of_outcome(kOutcomeIgnored), rapidscan::Verdict::RX_SUSPICIOUS_IGNORED);
}

// The file budget belongs to the scan, not to a call: the first call spends both places and the
// second finds none left.
TEST(CloudOnlyStage, ScanFileBudgetSendsTwoAndTheNextCallNone) {
  config::ScanEnvironment::CloudOnly settings;
  settings.max_scan_files = "2";
  Rig rig(settings);
  rig.answer({FakeVerdict{0, Verdict::White, ""}, FakeVerdict{1, Verdict::White, ""}});
  const auto paths = rig.php_files(7);
  const auto first = rig.run({paths.begin(), paths.begin() + 5});
  EXPECT_EQ(rig.submitted_counts(), (std::vector<size_t>{2}));
  EXPECT_EQ(first.finished.size(), 2u);
  // 5 files less the 2 sent leaves 3, each counted under the cap and handed to the local scan
  // rather than lost.
  EXPECT_EQ(first.fallback.size(), 3u);
  EXPECT_EQ(rig.funnel.excluded_scan_files_cap, 3u);
  EXPECT_EQ(rig.funnel.max_scan_files, 2u);

  const auto second = rig.run({paths.begin() + 5, paths.end()});
  EXPECT_EQ(rig.submitted_counts().size(), 1u) << "the second call sends nothing";
  EXPECT_EQ(second.fallback.size(), 2u);
  // 3 from the first call and 2 from the second, since the funnel is shared.
  EXPECT_EQ(rig.funnel.excluded_scan_files_cap, 5u);
}

TEST(CloudOnlyStage, DictMismatchStopsTheCallWarnsOnceAndCancels) {
  // Two 15-byte files per submission: six files make three submissions.
  config::ScanEnvironment::CloudOnly settings;
  // Settings are text, as in the environment. 30 bytes hold two files of 15, and a third would
  // make 45.
  settings.max_submission_bytes = "30";
  Rig rig(settings);
  rig.fake.set_rules({
      FakeRule{"POST", "/api/v2/jobs",
               {FakeAction::reply(200, test_support::error_frame(ErrorCode::DictMismatch, "old"))}},
      FakeRule{"POST", "/api/v2/cancel",
               {FakeAction::reply(200, test_support::cancel_resp_frame(0, 0))}},
  });
  LogLines logs;
  std::vector<std::string> paths;
  for (int i = 0; i < 6; ++i) paths.push_back(rig.file("d" + std::to_string(i) + ".php", "<?php echo 12;\n"));
  const auto out = rig.run(paths);
  // The first reply condemns the endpoint for every batch, so the other two submissions are never
  // sent.
  EXPECT_EQ(rig.requests_to("POST", "/api/v2/jobs"), 1u);
  EXPECT_EQ(out.fallback.size(), 6u);
  EXPECT_TRUE(out.finished.empty());
  EXPECT_EQ(logs.count("[cloud-only] endpoint unusable (Some(DictMismatch)); remaining batches "
                       "scan locally"),
            1u)
      << logs.all();
  // The cancel goes out even though no job was accepted, and only once for the call.
  ASSERT_EQ(rig.requests_to("POST", "/api/v2/cancel"), 1u);
  for (const auto& r : rig.fake.requests()) {
    if (r.target == "/api/v2/cancel") {
      EXPECT_EQ(r.body.size(), 29u);
    }
  }
  // The breaker stays open after the call, so a later stage call with this client would be inert
  // on entry.
  EXPECT_TRUE(rig.client->breaker()->open.load());
}

TEST(CloudOnlyStage, InertOnEntrySendsEverythingToTheLocalScan) {
  struct Case {
    const char* what;
    bool late;
    bool open;
  };
  const Case cases[] = {{"deadline passed", true, false}, {"breaker open", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig;
    rig.answer({});
    // A deadline equal to the current time already counts as passed.
    if (c.late) rig.deadline = rig.clock.monotonic();
    if (c.open) rig.client->breaker()->open.store(true);
    LogLines logs;
    const auto out = rig.run(rig.php_files(3));
    EXPECT_EQ(out.fallback.size(), 3u);
    // Both causes are counted in the same bucket; only the log line tells them apart.
    EXPECT_EQ(rig.funnel.excluded_budget, 3u);
    EXPECT_EQ(rig.funnel.fallback_local, 3u);
    // The fake has its answers ready, so zero requests shows that the stage stopped before
    // reaching the network.
    EXPECT_EQ(rig.fake.request_count(), 0u);
    EXPECT_TRUE(logs.has(std::string("[cloud-only] stage inert on entry (deadline_passed=") +
                         (c.late ? "true" : "false") + ", breaker_open=" +
                         (c.open ? "true" : "false") + "); 3 file(s) scan locally"))
        << logs.all();
  }
}

// Three files take three ways: the empty one is finished without upload, the one that changed goes
// to the local scan, and only the third is sent.
TEST(CloudOnlyStage, LocalGatesSettleOrReturnFilesBeforeUpload) {
  Rig rig;
  rig.answer({FakeVerdict{0, Verdict::White, ""}});
  const std::string empty = rig.file("empty.php", "");
  const std::string grown = rig.file("grown.php", "<?php echo 1;\n");
  const std::string kept = rig.file("kept.php", "<?php echo 2;\n");
  std::vector<finder::FileEntry> entries;
  // Built by hand instead of through run(), because the entries must record the sizes before the
  // append below. grown.php is found with 14 bytes and has 22 when the stage reads it.
  for (const auto& p : {empty, grown, kept}) entries.push_back(test_support::entry_of(p));
  // Grows after discovery: its bytes no longer match the size it was found with.
  std::ofstream(grown, std::ios::app) << "echo 3;\n";
  const auto out = cloud_only_stage(rig.session->file_context(), std::move(entries), *rig.client,
                                    rig.scan, rig.deadline, rig.funnel, rig.never, rig.usage);
  EXPECT_EQ(paths_of(out.fallback), (std::vector<std::string>{grown}));
  // kept.php is the third input but index 0 of the submission, so the white verdict for index 0
  // settles it. Verdict indexes count uploaded files, not the stage's input.
  EXPECT_EQ(paths_of(out.finished), (std::vector<std::string>{empty, kept}));
  EXPECT_EQ(rig.funnel.read_failed, 1u);
  EXPECT_EQ(rig.funnel.smart_skipped, 1u);
  EXPECT_EQ(rig.submitted_counts(), (std::vector<size_t>{1}));
}

TEST(CloudOnlyStage, BrokenBucketsAreLogged) {
  LogLines logs;
  // Finished and fallback together must equal the input, with nothing unconsumed: 2 + 3 = 5 holds.
  assert_cloud_only_buckets(0, 2, 3, 5);
  EXPECT_FALSE(logs.has("bucket invariant broken"));
  // The three parts still add up to 5, but one file is unconsumed and so would reach neither
  // result list. The break is logged and the call returns.
  assert_cloud_only_buckets(1, 2, 2, 5);
  EXPECT_TRUE(logs.has(
      "[cloud-only] bucket invariant broken: input=5 finished=2 fallback=2 unconsumed=1"));
}

// The limit is in bytes, and a character that would cross it is dropped whole. With the three-byte
// character after "ab", a limit of 4 leaves "ab", while a limit of 5 fits it exactly and drops
// only the "c". Names no longer than the limit come back unchanged.
TEST(CloudOnlyStage, NamesAreCutOnACharacterBoundary) {
  const struct {
    std::string name;
    size_t max;
    std::string want;
  } cases[] = {
      {"short", 64, "short"},
      {std::string(64, 'a'), 64, std::string(64, 'a')},
      {std::string(65, 'a'), 64, std::string(64, 'a')},
      {"ab\xC3\xA9", 3, "ab"},
      {"ab\xE2\x82\xAC" "c", 4, "ab"},
      {"ab\xE2\x82\xAC" "c", 5, "ab\xE2\x82\xAC"},
  };
  for (const auto& c : cases) EXPECT_EQ(cut_at_char_boundary(c.name, c.max), c.want) << c.name;
}

}  // namespace
}  // namespace tarnwick::scanner
