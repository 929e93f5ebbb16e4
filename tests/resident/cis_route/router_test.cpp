// The routed scan of one job against the fake cloud server: how answers
// become detections, counts and errors; what an outage leaves behind;
// files that are not submitted; the batch bounds; the interrupt test; and
// the opener as the only way to a file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "resident/cis_route/cis_route.hpp"
#include "support/cloud_frames.hpp"
#include "support/fake_cloud.hpp"
#include "main/test_env.hpp"
#include "support/log_lines.hpp"
#include "support/secret_audit.hpp"
#include "support/temp_dir.hpp"
#include "utils/digest.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick::scanner {
// Readable failures for the error lists compared below.
void PrintTo(const ScanError& e, std::ostream* os) { *os << "{" << e.path << ": " << e.message << "}"; }
}  // namespace tarnwick::scanner

namespace tarnwick::resident::cis_route {
namespace {

using cloudonly::ErrorCode;
using cloudonly::JobState;
using cloudonly::Verdict;
using scanner::DetectionCategory;
using scanner::ScanError;
using scanner::ScanResult;
using test_support::FakeAction;
using test_support::FakeCloud;
using test_support::FakeVerdict;
using test_support::LogLines;

[[maybe_unused]] const bool kAudit = test_support::register_secret_audit();

const test_support::FakeHeaders kEcho = {{"X-CIS-Profile", "tarnwick_only"}};

std::string answer(const std::vector<FakeVerdict>& verdicts) {
  return test_support::poll_resp_frame(JobState::Complete, verdicts);
}

// White for every index a batch can hold.
std::string all_white() {
  std::vector<FakeVerdict> v;
  for (uint32_t i = 0; i < kMaxBatchFiles; ++i) v.push_back({i, Verdict::White, ""});
  return answer(v);
}

std::string sha256_hex(std::string_view data) {
  cloudonly::Sha256 d{};
  utils::MemorySource src(data);
  d = utils::stream_sha256(src, data.size())->digest;
  return hex_of(d);
}

uint32_t crc32_of(std::string_view s) {
  return static_cast<uint32_t>(
      ::crc32(::crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(s.data()), s.size()));
}

// The decoded submissions the fake received, in order.
std::vector<cloudonly::ScanSubmitReq> submissions(const FakeCloud& fake) {
  std::vector<cloudonly::ScanSubmitReq> out;
  for (const auto& r : fake.requests()) {
    auto d = test_support::decode_submission(r.body, test_support::dictionary_bytes());
    EXPECT_TRUE(d) << "undecodable submission";
    if (d) out.push_back(std::move(d->req));
  }
  return out;
}

class RoutedJob : public ::testing::Test {
 protected:
  std::unique_ptr<ResidentCisRouter> make(const std::string& base_url,
                                          whitelist::HashSet ignore = {},
                                          utils::sys::Env& env = utils::sys::default_env()) {
    cis::BatchConfig c = cis::BatchConfig::create(base_url, settings_);
    c.server_id = std::string(test_support::kTestServerId);
    auto client = cis::BatchCisClient::create(
        c, test_support::write_and_load_dict(dir_.path() / "dict.dump"), breaker_);
    if (!client) throw std::runtime_error(client.error().message());
    return std::make_unique<ResidentCisRouter>(
        std::move(*client), stats_, "db-7", kMaxSubmitFileBytes,
        whitelist::ReloadableIgnoreHashList::from_hashes(std::move(ignore)), env);
  }

  std::string write(const std::string& name, const std::string& content) {
    const std::string p = dir_.file(name);
    std::ofstream(p, std::ios::binary) << content;
    return p;
  }
  std::string write_sized(const std::string& name, uint64_t size, char fill = 'a') {
    return write(name, std::string(size, fill));
  }

  static bool never() { return false; }

  cis::BatchSettings settings_;  // the client's settings
  test_support::TempDir dir_;
  std::shared_ptr<ResidentCisStats> stats_ = std::make_shared<ResidentCisStats>();
  std::shared_ptr<cloudonly::BreakerState> breaker_ = std::make_shared<cloudonly::BreakerState>();
  JobIo io_{plain_opener(), {}};
};

TEST_F(RoutedJob, EachAnswerBecomesItsDetectionCountOrError) {
  FakeCloud fake;
  fake.play(FakeAction::reply(
      200,
      answer({{0, Verdict::White, ""},
              {1, Verdict::Black, "PHP.Dropper.Gen"},
              {1, Verdict::CleanHash, "cleanclass"},
              {2, Verdict::Injection, "JS.Inject"},
              {3, Verdict::Suspicious, "SUS.Eval"},
              {4, Verdict::ExtendedSuspicious, "ESUS.Shell"},
              {5, Verdict::Unscannable, "quota"},
              {6, Verdict::Unscannable, "solar_flare"}}),
      kEcho));
  std::vector<std::string> files;
  std::vector<std::string> contents;
  for (int i = 0; i < 8; ++i) {
    contents.push_back("<?php echo " + std::to_string(i * 1111) + ";");
    files.push_back(write("f" + std::to_string(i) + ".php", contents.back()));
  }
  auto router = make(fake.url());
  LogLines logs;
  const ScanResult r = router->scan_job_interruptible(files, JobKind::Notify, never, io_);

  // One request carrying every file in order.
  const auto subs = submissions(fake);
  ASSERT_EQ(subs.size(), 1u);
  ASSERT_EQ(subs[0].files.size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(subs[0].files[i].path, files[i]);
    EXPECT_EQ(subs[0].files[i].content, contents[i]);
  }

  EXPECT_EQ(r.db_version, "db-7");
  ASSERT_EQ(r.cloudhash.size(), 2u);
  const auto& black = r.cloudhash[0];
  EXPECT_EQ(black.path, files[1]);
  EXPECT_EQ(black.name, "PHP.Dropper.Gen");
  EXPECT_EQ(black.sig_id, crc32_of("PHP.Dropper.Gen"));
  EXPECT_EQ(black.sha256, sha256_hex(contents[1]));
  EXPECT_EQ(black.sha1, "cleanclass");  // the clean-hash class the service sent
  EXPECT_EQ(black.size, contents[1].size());
  struct stat st {};
  ASSERT_EQ(::stat(files[1].c_str(), &st), 0);
  EXPECT_EQ(black.mtime, st.st_mtim.tv_sec);
  EXPECT_EQ(black.offset, 0u);
  EXPECT_EQ(r.cloudhash[1].name, "JS.Inject");
  EXPECT_EQ(r.cloudhash[1].sha1, sha256_hex(contents[2]));  // no class: the SHA-256
  ASSERT_EQ(r.suspicious.size(), 1u);
  EXPECT_EQ(r.suspicious[0].name, "SUS.Eval");
  ASSERT_EQ(r.extended_suspicious.size(), 1u);
  EXPECT_EQ(r.extended_suspicious[0].category, DetectionCategory::ExtendedSuspicious);
  EXPECT_TRUE(r.php_malware.empty());

  const std::vector<ScanError> want_errors = {
      {files[5], "cis-route: unscannable: quota"},
      {files[6], "cis-route: unscannable: solar_flare"},
      {files[7], "cis-route: no verdict: no_entry"},
  };
  EXPECT_EQ(r.errors, want_errors);
  EXPECT_EQ(r.cis_route_malicious, 2u);
  EXPECT_EQ(r.cis_route_esus, 1u);
  EXPECT_EQ(r.cis_route_no_verdict, 3u);
  EXPECT_EQ(r.scanned_files, 8u);
  EXPECT_EQ(r.cis_submitted, 8u);
  EXPECT_FALSE(r.interrupted);

  EXPECT_EQ(stats_->batches, 1u);
  EXPECT_EQ(stats_->files, 8u);
  EXPECT_EQ(stats_->white, 1u);
  EXPECT_EQ(stats_->black, 1u);
  EXPECT_EQ(stats_->injection, 1u);
  EXPECT_EQ(stats_->sus, 1u);
  EXPECT_EQ(stats_->esus, 1u);
  EXPECT_EQ(stats_->unscannable[ResidentCisStats::Quota], 1u);
  EXPECT_EQ(stats_->unscannable[ResidentCisStats::Other], 1u);
  EXPECT_EQ(stats_->unresolved, 1u);
  EXPECT_TRUE(stats_->balances());
  // A notify job is never "allowed": it reports its errors instead.
  EXPECT_FALSE(logs.has("ALLOWING"));
  EXPECT_EQ(stats_->uploads_allowed_without_verdict, 0u);
}

TEST(ResidentCisStatsSummary, CountsAndBalance) {
  ResidentCisStats s;
  s.batches = 2;
  s.files = 6;
  s.white = 1;
  s.black = 1;
  s.unscannable[ResidentCisStats::Timeout] = 2;
  s.unscannable[ResidentCisStats::Other] = 1;
  s.unresolved = 1;
  s.read_errors = 3;
  LogLines logs;
  s.log_summary();
  EXPECT_TRUE(logs.has(
      "[cis-route] batches=2 files=6 white=1 black=1 injection=0 sus=0 esus=0 unscannable=3 "
      "unresolved=1 read_errors=3 ignore_hash_skipped=0 uploads_allowed_without_verdict=0 "
      "balances=true"))
      << logs.all();
  s.files = 7;  // a file with no answer at all
  EXPECT_FALSE(s.balances());
  EXPECT_EQ(ResidentCisStats::reason_of("dedup_inflight"), ResidentCisStats::DedupInflight);
  EXPECT_EQ(ResidentCisStats::reason_of("TOO_LARGE"), ResidentCisStats::Other);
}

// Headers promising a body that never comes.
FakeAction stalled() {
  FakeAction a = FakeAction::fault(FakeAction::Kind::StallAfterHeaders);
  a.body = std::string(64, 'x');
  a.headers = kEcho;
  return a;
}

struct Outage {
  std::string name;
  std::vector<FakeAction> actions;  // empty: nothing listens
  std::string label;
};

class RoutedOutage : public RoutedJob, public ::testing::WithParamInterface<Outage> {};

// Whatever the outage, every file of the batch is left without a verdict,
// named by the failure, and nothing is detected: no verdict is not clean,
// and it is not malware either.
TEST_P(RoutedOutage, LeavesEveryFileWithoutAVerdict) {
  settings_.deadline_ms = "400";
  auto fake = std::make_unique<FakeCloud>();
  const std::string url = fake->url();
  if (GetParam().actions.empty()) {
    fake.reset();  // nothing listens on the port: connection refused
  } else {
    fake->play(GetParam().actions);
  }
  const std::vector<std::string> files = {write("a.php", "<?php a();"), write("b.php", "<?php b();")};
  auto router = make(url);
  LogLines logs;
  const ScanResult up = router->scan_job_interruptible(files, JobKind::Upload, never, io_);
  const std::string msg = "cis-route: no verdict: " + GetParam().label;
  EXPECT_EQ(up.errors, (std::vector<ScanError>{{files[0], msg}, {files[1], msg}})) << logs.all();
  EXPECT_EQ(up.detection_count(), 0u);
  EXPECT_EQ(up.cis_route_no_verdict, 2u);
  EXPECT_EQ(logs.count("[cis-route] Upload batch of 2 file(s) produced no verdicts"), 1u)
      << logs.all();
  EXPECT_EQ(logs.count("[cis-route] ALLOWING upload without a verdict for 2/2 file(s) "
                       "([\"unresolved\"]); policy is allow-and-count"),
            1u)
      << logs.all();
  EXPECT_EQ(stats_->uploads_allowed_without_verdict, 1u);

  const ScanResult notify = router->scan_job_interruptible(files, JobKind::Notify, never, io_);
  EXPECT_EQ(notify.cis_route_no_verdict, 2u);
  EXPECT_EQ(logs.count("ALLOWING"), 1u);
  EXPECT_EQ(stats_->uploads_allowed_without_verdict, 1u);
  EXPECT_EQ(stats_->unresolved, 4u);
  EXPECT_TRUE(stats_->balances());
}

INSTANTIATE_TEST_SUITE_P(
    Outages, RoutedOutage,
    ::testing::Values(
        Outage{"refused", {}, "transport"},
        Outage{"status500", {FakeAction::reply(500, "oops")}, "transport"},
        Outage{"internal_frame",
               {FakeAction::reply(500, test_support::error_frame(ErrorCode::Internal, "boom"))},
               "server_internal"},
        Outage{"shed", {FakeAction::reply(429, "", {{"Retry-After", "1"}})}, "shed"},
        // An answer that never ends is cut at the answer cap...
        Outage{"endless_body", {FakeAction::fault(FakeAction::Kind::EndlessBody)}, "transport"},
        // ...and one that stops coming at the deadline.
        Outage{"stall", {stalled()}, "deadline"},
        Outage{"unauthorized", {FakeAction::reply(401, R"({"error":"bad token"})")},
               "unauthorized"}),
    [](const auto& info) { return info.param.name; });

// After five failing batches the shared breaker opens: the next job sends
// nothing, and its files are labelled by the open breaker.
TEST_F(RoutedJob, FiveErrorsOpenTheBreakerAndNoFurtherRequestIsMade) {
  FakeCloud fake;
  fake.play(FakeAction::reply(500, "down"));
  const std::vector<std::string> files = {write("a.php", "<?php a();")};
  auto router = make(fake.url());
  for (int i = 0; i < 5; ++i) {
    const auto r = router->scan_job_interruptible(files, JobKind::Upload, never, io_);
    EXPECT_EQ(r.errors.at(0).message, "cis-route: no verdict: transport");
  }
  ASSERT_EQ(fake.request_count(), 5u);
  for (int i = 0; i < 3; ++i) {
    const auto r = router->scan_job_interruptible(files, JobKind::Notify, never, io_);
    EXPECT_EQ(r.errors.at(0).message, "cis-route: no verdict: breaker_open");
    EXPECT_EQ(r.cis_route_no_verdict, 1u);
  }
  EXPECT_EQ(fake.request_count(), 5u);
  // The breaker is shared: a router built later on it stays quiet too.
  auto rebuilt = make(fake.url());
  (void)rebuilt->scan_job_interruptible(files, JobKind::Upload, never, io_);
  EXPECT_EQ(fake.request_count(), 5u);
  EXPECT_TRUE(stats_->balances());
}

// Files that are not submitted: each is a "not submitted" error, counted as
// a read error and, unless a local scan takes it, left without a verdict.
TEST_F(RoutedJob, FilesNotSubmittedAreErrorsWithoutAVerdict) {
  FakeCloud fake;
  fake.play(FakeAction::reply(200, all_white(), kEcho));
  const std::string at_limit = write_sized("at_limit.bin", kMaxSubmitFileBytes);
  const std::string over = write_sized("over.bin", kMaxSubmitFileBytes + 1);
  std::filesystem::create_directory(dir_.path() / "subdir");
  const std::string subdir = dir_.file("subdir");
  const std::string missing = dir_.file("gone.php");
  const std::string empty = write("empty.php", "");
  auto router = make(fake.url());
  LogLines logs;
  const ScanResult r =
      router->scan_job_interruptible({at_limit, over, subdir, missing, empty}, JobKind::Upload,
                                     never, io_);

  const std::vector<ScanError> want = {
      {over, "cis-route: not submitted: too_large: 5242881 > 5242880 bytes"},
      {subdir, "cis-route: not submitted: not_a_regular_file"},
      {missing, "cis-route: not submitted: open failed: No such file or directory (os error 2)"},
  };
  EXPECT_EQ(r.errors, want);
  EXPECT_EQ(r.cis_route_no_verdict, 3u);
  EXPECT_EQ(stats_->read_errors, 3u);
  const auto subs = submissions(fake);
  ASSERT_EQ(subs.size(), 1u);
  ASSERT_EQ(subs[0].files.size(), 2u);  // the file at the limit and the empty one
  EXPECT_EQ(subs[0].files[0].size, kMaxSubmitFileBytes);
  EXPECT_EQ(subs[0].files[1].size, 0u);
  EXPECT_EQ(r.scanned_files, 2u);
  EXPECT_TRUE(logs.has("ALLOWING upload without a verdict for 3/5 file(s) ([\"not_submitted\"])"))
      << logs.all();
}

// With a local scan given (upload jobs), a file over the limit goes to it,
// and its findings and counts join the job's result.
TEST_F(RoutedJob, OversizedFilesGoToTheCallersLocalScan) {
  FakeCloud fake;
  fake.play(FakeAction::reply(200, all_white(), kEcho));
  const std::string small = write("small.php", "<?php ok();");
  const std::string big = write_sized("big.php", kMaxSubmitFileBytes + 1);
  std::vector<std::vector<std::string>> asked;
  JobIo io{plain_opener(), [&](const std::vector<std::string>& paths) -> utils::Result<ScanResult> {
             asked.push_back(paths);
             ScanResult local;
             local.db_version = "db-7";
             local.scanned_files = paths.size();
             scanner::Detection d;
             d.path = paths[0];
             d.name = "PHP.Local.Dropper";
             d.category = DetectionCategory::PhpMalware;
             local.add_detection(d);
             return local;
           }};
  auto router = make(fake.url());
  LogLines logs;
  const ScanResult r = router->scan_job_interruptible({big, small}, JobKind::Upload, never, io);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], std::vector<std::string>{big});
  ASSERT_EQ(r.php_malware.size(), 1u);
  EXPECT_EQ(r.php_malware[0].path, big);
  EXPECT_EQ(r.errors.at(0).message, "cis-route: not submitted: too_large: 5242881 > 5242880 bytes");
  EXPECT_EQ(r.cis_route_no_verdict, 0u);  // the local scan judged it
  EXPECT_EQ(r.scanned_files, 2u);         // one submitted, one scanned locally
  EXPECT_FALSE(logs.has("ALLOWING"));

  // A local scan that fails leaves the file without a verdict.
  JobIo failing{plain_opener(), [](const std::vector<std::string>&) -> utils::Result<ScanResult> {
                  return utils::fail("engines unavailable");
                }};
  const ScanResult f = router->scan_job_interruptible({big}, JobKind::Upload, never, failing);
  EXPECT_EQ(f.cis_route_no_verdict, 1u);
  EXPECT_TRUE(logs.has("engines unavailable"));
  EXPECT_TRUE(logs.has("ALLOWING upload without a verdict for 1/1 file(s)"));
}

TEST_F(RoutedJob, ReadAndStatFailuresNameTheSystemError) {
  FakeCloud fake;
  fake.play(FakeAction::reply(200, all_white(), kEcho));
  const std::string unreadable = write("unreadable.php", "<?php x();");
  const std::string fine = write("fine.php", "<?php y();");
  utils::sys::FaultEnv env;
  env.use_real_clock();
  env.fail_path(utils::sys::Call::Pread, "unreadable", EIO);
  auto router = make(fake.url(), {}, env);
  JobIo io{plain_opener(env), {}};
  const ScanResult r = router->scan_job_interruptible({unreadable, fine}, JobKind::Notify, never, io);
  EXPECT_EQ(r.errors, (std::vector<ScanError>{
                          {unreadable, "cis-route: not submitted: read failed: Input/output error (os error 5)"}}));
  EXPECT_EQ(submissions(fake).at(0).files.size(), 1u);

  env.clear();
  env.fail_path(utils::sys::Call::Fstat, "fine", EACCES);
  const ScanResult s = router->scan_job_interruptible({fine}, JobKind::Notify, never, io);
  EXPECT_EQ(s.errors.at(0).message, "cis-route: not submitted: stat failed: Permission denied (os error 13)");
}

// A file whose SHA-256 is on the ignore list is skipped silently.
TEST_F(RoutedJob, IgnoredHashesAreSkippedSilently) {
  FakeCloud fake;
  fake.play(FakeAction::reply(200, all_white(), kEcho));
  const std::string ignored = write("ignored.php", "<?php known();");
  const std::string kept = write("kept.php", "<?php other();");
  auto router = make(fake.url(), {sha256_hex("<?php known();")});
  const ScanResult r = router->scan_job_interruptible({ignored, kept}, JobKind::Upload, never, io_);
  EXPECT_TRUE(r.errors.empty());
  EXPECT_EQ(r.cis_route_no_verdict, 0u);
  EXPECT_EQ(stats_->ignore_hash_skipped, 1u);
  const auto subs = submissions(fake);
  ASSERT_EQ(subs.size(), 1u);
  ASSERT_EQ(subs[0].files.size(), 1u);
  EXPECT_EQ(subs[0].files[0].path, kept);
}

// Batches hold at most 512 files and 32 MiB, and a file is read only when
// its batch is next: when the first batch goes out, only its own files and
// the one that did not fit have been opened.
TEST_F(RoutedJob, BatchesStayWithinTheirBoundsAndFilesAreReadJustInTime) {
  struct Case {
    std::string name;
    size_t files;
    uint64_t file_bytes;
    std::vector<size_t> batch_sizes;
  };
  const std::vector<Case> cases = {
      {"by_count", 600, 16, {512, 88}},
      {"by_bytes", 7, kMaxSubmitFileBytes, {6, 1}},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    FakeCloud fake;
    fake.play(FakeAction::reply(200, all_white(), kEcho));
    std::vector<std::string> files;
    for (size_t i = 0; i < tc.files; ++i) {
      files.push_back(write_sized(tc.name + std::to_string(i), tc.file_bytes, char('a' + i % 26)));
    }
    std::atomic<size_t> opened{0};
    std::vector<size_t> opened_at_request;
    std::mutex mu;
    fake.on_request([&](const test_support::RecordedRequest&) {
      std::lock_guard lock(mu);
      opened_at_request.push_back(opened.load());
    });
    const RouteOpener base = plain_opener();
    JobIo io{[&](const std::string& p) {
               ++opened;
               return base(p);
             },
             {}};
    auto router = make(fake.url());
    const ScanResult r = router->scan_job_interruptible(files, JobKind::Notify, never, io);
    const auto subs = submissions(fake);
    std::vector<size_t> sizes;
    for (const auto& s : subs) {
      sizes.push_back(s.files.size());
      uint64_t bytes = 0;
      for (const auto& f : s.files) bytes += f.content.size();
      EXPECT_LE(bytes, kMaxBatchBytes);
    }
    EXPECT_EQ(sizes, tc.batch_sizes);
    ASSERT_FALSE(opened_at_request.empty());
    EXPECT_EQ(opened_at_request[0], tc.batch_sizes[0] + 1);
    EXPECT_EQ(r.scanned_files, tc.files);
    EXPECT_EQ(r.cis_submitted, tc.files);
    EXPECT_TRUE(r.errors.empty());
    std::filesystem::remove_all(dir_.path());
    std::filesystem::create_directory(dir_.path());
  }
}

// The interrupt test is asked before every file and before every batch; a
// stop ends the job at once, without sending what was gathered.
TEST_F(RoutedJob, InterruptTestRunsBeforeEveryFileAndBatch) {
  FakeCloud fake;
  fake.play(FakeAction::reply(200, all_white(), kEcho));
  std::vector<std::string> files;
  for (int i = 0; i < 520; ++i) files.push_back(write("f" + std::to_string(i), "x"));
  auto router = make(fake.url());

  struct Case {
    size_t stop_at_call;  // the call that answers true (0: never)
    size_t want_requests;
    uint64_t want_scanned;
    bool want_interrupted;
  };
  // 520 files: calls 1-512 before files 0-511, call 513 before file 512,
  // call 514 before the first batch, then 515-521 before files 513-519 and
  // call 522 before the last batch.
  const std::vector<Case> cases = {
      {0, 2, 520, false},
      {1, 0, 0, true},
      {514, 0, 0, true},
      {515, 1, 512, true},
      {522, 1, 512, true},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.stop_at_call);
    const size_t before = fake.request_count();
    size_t calls = 0;
    const InterruptTest test = [&] { return ++calls == tc.stop_at_call; };
    const ScanResult r = router->scan_job_interruptible(files, JobKind::Notify, test, io_);
    EXPECT_EQ(fake.request_count() - before, tc.want_requests);
    EXPECT_EQ(r.scanned_files, tc.want_scanned);
    EXPECT_EQ(r.interrupted, tc.want_interrupted);
    if (tc.stop_at_call == 0) {
      EXPECT_EQ(calls, 522u);
    } else {
      EXPECT_EQ(calls, tc.stop_at_call);
    }
  }
}

// Files are reached only through the caller's opener: what it opens is
// what is sent, and what it refuses is not read at all.
TEST_F(RoutedJob, FilesAreReadOnlyThroughTheCallersOpener) {
  FakeCloud fake;
  fake.play(FakeAction::reply(200, all_white(), kEcho));
  const std::string listed = write("listed.php", "<?php as_listed();");
  const std::string denied = write("denied.php", "<?php secret();");
  const std::string decoy = write("decoy.php", "<?php as_the_owner_sees_it();");
  const std::string fifo = dir_.file("fifo");
  const RouteOpener base = plain_opener();
  std::vector<std::string> asked;
  JobIo io{[&](const std::string& p) -> utils::Result<utils::UniqueFd> {
             asked.push_back(p);
             if (p == denied) return utils::fail("Permission denied");
             if (p == fifo) return utils::fail(std::string(kNotRegularFileReason));
             return base(decoy);
           },
           {}};
  auto router = make(fake.url());
  const ScanResult r =
      router->scan_job_interruptible({listed, denied, fifo}, JobKind::Upload, never, io);
  EXPECT_EQ(asked, (std::vector<std::string>{listed, denied, fifo}));
  EXPECT_EQ(r.errors, (std::vector<ScanError>{
                          {denied, "cis-route: not submitted: open failed: Permission denied"},
                          {fifo, "cis-route: not submitted: not_a_regular_file"}}));
  const auto subs = submissions(fake);
  ASSERT_EQ(subs.size(), 1u);
  ASSERT_EQ(subs[0].files.size(), 1u);
  EXPECT_EQ(subs[0].files[0].path, listed);
  EXPECT_EQ(subs[0].files[0].content, "<?php as_the_owner_sees_it();");

  // No opener at all: nothing is read.
  const ScanResult none = router->scan_job_interruptible({listed}, JobKind::Upload, never, JobIo{});
  EXPECT_EQ(none.cis_route_no_verdict, 1u);
  EXPECT_EQ(fake.request_count(), 1u);
}

}  // namespace
}  // namespace tarnwick::resident::cis_route
