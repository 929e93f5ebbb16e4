// The file-list scan on real files of a temporary tree, with a fixture
// signature database and, for the cloud modes, the in-process fake of the
// hash-lookup service.
#include "scanner/file_list_scan.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "feature_flags/feature_flags.hpp"
#include "scanner/file_gate.hpp"
#include "scanner/scan_session.hpp"
#include "support/cloud_frames.hpp"
#include "support/fake_cloud.hpp"
#include "support/log_lines.hpp"
#include "support/scoped_flags_path.hpp"
#include "support/site_tree.hpp"
#include "support/temp_dir.hpp"
#include "tools/sigdb_writer.hpp"
#include "utils/log.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick::scanner {
namespace {

namespace fs = std::filesystem;
using test_support::FakeAction;
using test_support::FakeCloud;
using test_support::LogLines;

constexpr std::string_view kDropper = "<?php\nfilelist_dropper_marker($_POST['c']);\n";
constexpr std::string_view kClean = "<?php\necho 'hello world';\n";

void write(const fs::path& p, std::string_view content) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << content;
}

struct RigOptions {
  bool identity = false;
  bool follow_symlinks = false;
  uint64_t max_size = 1'048'576;
  std::string flags = "{}";
  // The cloud-only service at the fake's address.
  bool cloud_only = false;
};

struct Rig {
  Rig() : Rig(RigOptions{}) {}
  explicit Rig(const RigOptions& o)
      : flags_path(tmp.path() / "flags.json") {
    env.use_real_clock();
    root = tmp.path() / "site";
    fs::create_directories(root);
    write(tmp.path() / "flags.json", o.flags);
    test_tools::SigDb db;
    db.add(test_tools::SigList::FlexDbShe, R"(filelist_dropper_marker\(\$_POST)",
           "PHP.FileListDropper.1");
    db.version = "2026.01";
    EXPECT_TRUE(test_tools::write_sigdb(tmp.path() / "main.db", db));
    auto cfg = test_support::root_config(root, o.max_size);
    cfg.avdb = tmp.path() / "main.db";
    cfg.follow_symlinks = o.follow_symlinks;
    cfg.cloudscan_max_elf_size = 100 * 1024 * 1024;
    if (o.identity) cfg.cloud_token = "ID";
    cfg.env.cloudscan_url = fake.url("/api/hashes/check");
    cfg.env.cloud_only.poll_floor_ms = "1";
    if (o.cloud_only) {
      cfg.env.cloud_only.dict_path = (tmp.path() / "dict.bin").string();
      (void)test_support::write_and_load_dict(tmp.path() / "dict.bin");
      cfg.cloud_only_scan_url = fake.url();
    }
    auto made = ScanSession::create(std::move(cfg), env);
    EXPECT_TRUE(made) << made.error().full();
    session = std::move(*made);
  }

  std::string file(const std::string& name, std::string_view content) {
    const fs::path p = root / name;
    fs::create_directories(p.parent_path());
    write(p, content);
    return p.string();
  }

  ScanResult scan(const std::vector<std::string>& files, uint8_t mode,
                  std::optional<uint64_t> size_override = std::nullopt,
                  const InterruptTest& interrupt = {}, const FileListOpener* opener = nullptr) {
    auto r = scan_files_with_interrupt_cloud_mode(*session, files, interrupt, mode, size_override,
                                                  opener);
    EXPECT_TRUE(r) << r.error().full();
    return r ? std::move(*r) : ScanResult{};
  }

  test_support::TempDir tmp;
  FakeCloud fake;
  test_support::ScopedFlagsPath flags_path;
  utils::sys::FaultEnv env;
  fs::path root;
  std::unique_ptr<ScanSession> session;
};

std::vector<std::string> error_paths(const ScanResult& r) {
  std::vector<std::string> out;
  for (const auto& e : r.errors) out.push_back(e.path);
  return out;
}

std::vector<std::string> malware_paths(const ScanResult& r) {
  std::vector<std::string> out;
  for (const auto& d : r.php_malware) out.push_back(d.path);
  return out;
}

// Mode 0 scans every listed file locally, a zero-byte one included, and
// never asks the cloud even when an identity is configured; mode 1 drops
// the zero-byte file before the lookup and trusts the lookup's answers.
TEST(FileListScan, CloudModesDecideWhichStagesSettleEachFile) {
  struct Case {
    std::string name;
    uint8_t mode;
    std::string reply;  // the lookup's answer, by index of the sent files
    std::vector<std::string> want_malware;
    std::vector<std::string> want_cloudhash;
    uint64_t want_scanned;
    size_t want_requests;
  };
  const std::vector<Case> cases = {
      {"local only", 0, "", {"drop.php"}, {}, 3, 0},
      // Sent: clean.php (0), drop.php (1). The dropper is answered white,
      // so the local engines never see it; the clean file is answered black.
      {"lookup", 1, R"({"result":{"white":[1],"black":[0],"verdicts_black":["SMW-SA-1"]}})",
       {}, {"clean.php"}, 2, 1},
      // No answer at all: every file goes to the local scan.
      {"lookup without answer", 1, R"({"result":{}})", {"drop.php"}, {}, 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig(RigOptions{.identity = true});
    const std::string clean = rig.file("clean.php", kClean);
    const std::string drop = rig.file("drop.php", kDropper);
    const std::string empty = rig.file("empty.php", "");
    if (!c.reply.empty()) rig.fake.play(FakeAction::reply(200, c.reply));
    const ScanResult r = rig.scan({clean, drop, empty}, c.mode);
    std::vector<std::string> want_malware, want_cloudhash, got_cloudhash;
    for (const auto& n : c.want_malware) want_malware.push_back((rig.root / n).string());
    for (const auto& n : c.want_cloudhash) want_cloudhash.push_back((rig.root / n).string());
    for (const auto& d : r.cloudhash) got_cloudhash.push_back(d.path);
    EXPECT_EQ(malware_paths(r), want_malware);
    EXPECT_EQ(got_cloudhash, want_cloudhash);
    EXPECT_EQ(r.scanned_files, c.want_scanned);
    EXPECT_EQ(rig.fake.request_count(), c.want_requests);
    EXPECT_TRUE(r.errors.empty()) << r.errors.at(0).message;
    EXPECT_FALSE(r.interrupted);
    EXPECT_EQ(r.db_version, "2026.01");
  }
}

TEST(FileListScan, AWhiteAnswerForAFileChangedSinceItWasHashedIsNotTrusted) {
  Rig rig(RigOptions{.identity = true});
  const std::string a = rig.file("a.php", kClean);
  rig.fake.play(FakeAction::reply(200, R"({"result":{"white":[0]}})"));
  // The file turns into a dropper while the lookup is on its way.
  rig.fake.on_request([&](const test_support::RecordedRequest&) { write(a, kDropper); });
  const ScanResult r = rig.scan({a}, 1);
  EXPECT_EQ(malware_paths(r), std::vector<std::string>{a});
  EXPECT_EQ(r.scanned_files, 1u);
}

TEST(FileListScan, ALookupThatFailsLeavesTheJobToTheLocalScan) {
  Rig rig(RigOptions{.identity = true});
  const std::string a = rig.file("a.php", kDropper);
  rig.fake.play(FakeAction::reply(500, "down"));
  LogLines log;
  const ScanResult r = rig.scan({a}, 1);
  EXPECT_EQ(malware_paths(r), std::vector<std::string>{a});
  EXPECT_TRUE(r.cas_incomplete);
  EXPECT_TRUE(log.has("Cloud-only skipped for this job: CAS did not answer for part of the batch"));
}

// A listed file that cannot be opened is an error of the job, never a
// silent skip, in every cloud mode.
TEST(FileListScan, PathsThatAreNotReadableRegularFilesAreScanErrors) {
  for (const uint8_t mode : {uint8_t{0}, uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Rig rig(RigOptions{.identity = mode != 0});
    rig.fake.play(FakeAction::reply(200, R"({"result":{}})"));
    const std::string good = rig.file("good.php", kDropper);
    const std::string target = rig.file("target.php", kDropper);
    const std::string missing = (rig.root / "missing.php").string();
    const std::string dir = (rig.root / "dir.php").string();
    fs::create_directories(dir);
    const std::string fifo = (rig.root / "fifo.php").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string link = (rig.root / "link.php").string();
    fs::create_symlink(target, link);
    const ScanResult r = rig.scan({missing, dir, fifo, link, good}, mode);
    EXPECT_EQ(error_paths(r), (std::vector<std::string>{missing, dir, fifo, link}));
    EXPECT_EQ(malware_paths(r), std::vector<std::string>{good});
    EXPECT_EQ(r.scanned_files, 1u);
  }
}

TEST(FileListScan, ALinkIsScannedWhenLinksAreFollowed) {
  Rig rig(RigOptions{.follow_symlinks = true});
  const std::string target = rig.file("target.php", kDropper);
  const std::string link = (rig.root / "link.php").string();
  fs::create_symlink(target, link);
  const ScanResult r = rig.scan({link}, 0);
  EXPECT_TRUE(r.errors.empty());
  EXPECT_EQ(r.php_malware.size(), 1u);
}

// A file over --size is passed over, unless the job's size override lets
// the local scan read it.
TEST(FileListScan, TheSizeOverrideLetsTheLocalScanReadPastTheSizeLimit) {
  struct Case {
    std::optional<uint64_t> size_override;
    size_t want_detections;
  };
  for (const Case& c : {Case{std::nullopt, 0}, Case{uint64_t{4096}, 1}}) {
    Rig rig(RigOptions{.max_size = 64});
    std::string big(kDropper);
    big += std::string(1000, '\n');
    const std::string a = rig.file("big.php", big);
    const ScanResult r = rig.scan({a}, 0, c.size_override);
    EXPECT_EQ(r.php_malware.size(), c.want_detections) << c.size_override.value_or(0);
    EXPECT_EQ(r.scanned_files, 1u);
  }
}

// The interrupt test is asked once before the lookup and once before each
// file; answering true before file k+1 keeps the first k files' results.
TEST(FileListScan, AnInterruptStopsBetweenFilesAndKeepsWhatWasDone) {
  struct Case {
    size_t stop_before;  // 1-based file the test stops at; 0: never
    size_t want_done;
  };
  for (const Case& c : {Case{0, 5}, Case{3, 2}, Case{1, 0}}) {
    SCOPED_TRACE(c.stop_before);
    Rig rig;
    std::vector<std::string> files;
    for (int i = 0; i < 5; ++i) files.push_back(rig.file("f" + std::to_string(i) + ".php", kDropper));
    size_t asks = 0;
    const InterruptTest stop = [&] { return c.stop_before != 0 && ++asks > c.stop_before; };
    LogLines log;
    const ScanResult r = rig.scan(files, 0, std::nullopt, stop);
    EXPECT_EQ(r.interrupted, c.stop_before != 0);
    EXPECT_EQ(r.scanned_files, c.want_done);
    EXPECT_EQ(malware_paths(r), std::vector<std::string>(files.begin(), files.begin() + c.want_done));
    if (c.stop_before != 0) {
      EXPECT_TRUE(log.has("scan_files_with_interrupt: interrupted after " +
                          std::to_string(c.want_done) + "/5 files"));
    }
  }
}

TEST(FileListScan, AnInterruptBeforeTheLookupScansNothing) {
  Rig rig(RigOptions{.identity = true});
  const std::string a = rig.file("a.php", kDropper);
  const ScanResult r = rig.scan({a, (rig.root / "gone.php").string()}, 1, std::nullopt,
                                [] { return true; });
  EXPECT_TRUE(r.interrupted);
  EXPECT_EQ(r.scanned_files, 0u);
  EXPECT_TRUE(r.php_malware.empty());
  EXPECT_EQ(error_paths(r), std::vector<std::string>{(rig.root / "gone.php").string()});
  EXPECT_EQ(rig.fake.request_count(), 0u);
}

// With the caller's opener the listed path is never opened or examined by
// the scan itself: here every open and stat of it through the session's
// environment fails, and the file is still scanned, in both modes.
TEST(FileListScan, TheCallersOpenerIsTheOnlyOpenOfAListedFile) {
  for (const uint8_t mode : {uint8_t{0}, uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Rig rig(RigOptions{.identity = true});
    rig.fake.play(FakeAction::reply(200, R"({"result":{}})"));
    const std::string a = rig.file("owned.php", kDropper);
    for (auto call : {utils::sys::Call::Open, utils::sys::Call::Openat, utils::sys::Call::Openat2,
                      utils::sys::Call::Stat, utils::sys::Call::Lstat}) {
      rig.env.fail_path(call, "owned.php", EACCES);
    }
    size_t opened = 0;
    const FileListOpener opener = [&](const std::string& path) -> utils::Result<OpenedFile> {
      ++opened;
      utils::UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
      return FileGate::adopt(std::move(fd), path);
    };
    const ScanResult r = rig.scan({a}, mode, std::nullopt, {}, &opener);
    EXPECT_TRUE(r.errors.empty()) << r.errors.at(0).message;
    EXPECT_EQ(malware_paths(r), std::vector<std::string>{a});
    EXPECT_EQ(opened, 1u);
    // In mode 1 the lookup hashed the file through the same descriptor.
    EXPECT_EQ(rig.fake.request_count(), mode == 1 ? 1u : 0u);
  }
}

TEST(FileListScan, AnOpenerThatRefusesGivesTheFileAScanError) {
  Rig rig;
  const std::string a = rig.file("a.php", kDropper);
  const FileListOpener opener = [](const std::string&) -> utils::Result<OpenedFile> {
    return utils::fail("Permission denied");
  };
  const ScanResult r = rig.scan({a}, 0, std::nullopt, {}, &opener);
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_EQ(r.errors[0].path, a);
  EXPECT_NE(r.errors[0].message.find("Permission denied"), std::string::npos);
  EXPECT_TRUE(r.php_malware.empty());
}

// Mode 2: after a complete lookup answer the files it left go to the
// cloud-only service, whose detections are filed before the local scan's;
// after an incomplete answer the service is not asked at all.
TEST(FileListScan, TheCloudOnlyServiceTakesWhatTheLookupLeftInModeTwo) {
  using test_support::FakeRule;
  const cloudonly::Id16 job = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  struct Case {
    std::string name;
    FakeAction lookup;
    std::vector<std::string> want_cloudhash;
    size_t want_submissions;
  };
  const std::vector<Case> cases = {
      // Sent to the lookup: a (0), b (1), c (2); a is black. Sent to the
      // service: b (0), c (1); b is black, c gets no verdict and is scanned
      // locally.
      {"complete answer",
       FakeAction::reply(200, R"({"result":{"black":[0],"verdicts_black":["SMW-SA-1"]}})"),
       {"a.php", "b.php"}, 1},
      {"incomplete answer", FakeAction::reply(500, "down"), {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig(RigOptions{.identity = true, .cloud_only = true});
    const std::string a = rig.file("a.php", kClean);
    const std::string b = rig.file("b.php", kClean);
    const std::string cf = rig.file("c.php", kDropper);
    rig.fake.set_rules({
        FakeRule{"POST", "/api/hashes/check", {c.lookup}},
        FakeRule{"POST", "/api/v2/jobs", {FakeAction::reply(200, test_support::submit_resp_frame(job, 2))}},
        FakeRule{"GET", "/api/v2/jobs/",
                 {FakeAction::reply(200, test_support::poll_resp_frame(
                                             cloudonly::JobState::Complete,
                                             {test_support::FakeVerdict{0, cloudonly::Verdict::Black, "CLOUD.B"}}))}},
        FakeRule{"POST", "/api/v2/cancel", {FakeAction::reply(200, test_support::cancel_resp_frame(1, 1))}},
    });
    ASSERT_EQ(resident_pipeline_mode(*rig.session, true), 2);
    LogLines log;
    const ScanResult r = rig.scan({a, b, cf}, 2);
    size_t submissions = 0;
    for (const auto& req : rig.fake.requests()) {
      if (req.method == "POST" && req.target == "/api/v2/jobs") ++submissions;
    }
    EXPECT_EQ(submissions, c.want_submissions);
    // The lookup's detection of a, then the service's of b.
    std::vector<std::string> want_cloudhash, got_cloudhash;
    for (const auto& n : c.want_cloudhash) want_cloudhash.push_back((rig.root / n).string());
    for (const auto& d : r.cloudhash) got_cloudhash.push_back(d.path);
    EXPECT_EQ(got_cloudhash, want_cloudhash);
    EXPECT_EQ(malware_paths(r), std::vector<std::string>{cf});
    EXPECT_EQ(r.scanned_files, 3u);
    EXPECT_EQ(log.has("Cloud-only skipped for this job"), c.want_submissions == 0);
  }
}

TEST(FileGateAdopt, TakesOnlyARegularFile) {
  test_support::TempDir tmp;
  write(tmp.path() / "f", "x");
  ASSERT_EQ(::mkfifo((tmp.path() / "p").c_str(), 0600), 0);
  utils::UniqueFd file(::open((tmp.path() / "f").c_str(), O_RDONLY | O_CLOEXEC));
  auto adopted = FileGate::adopt(std::move(file), "f");
  ASSERT_TRUE(adopted);
  EXPECT_EQ(adopted->size(), 1u);
  utils::UniqueFd fifo(::open((tmp.path() / "p").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  EXPECT_FALSE(FileGate::adopt(std::move(fifo), "p"));
  utils::UniqueFd dir(::open(tmp.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  EXPECT_FALSE(FileGate::adopt(std::move(dir), "dir"));
  EXPECT_FALSE(FileGate::adopt(utils::UniqueFd(), "none"));
}

// Preparing a job: the cloud mode from the identity, the caller's wish and
// the cloud-only switch; the usage reset and a new scan id every time.
TEST(ResidentPipelineMode, GivesTheJobsCloudModeAndRenewsItsCloudOnlyState) {
  struct Case {
    bool identity;
    std::string flags;
    bool allow_cloud;
    uint8_t want;
  };
  const std::string on = R"({"cloud_only_scan": true})";
  const std::vector<Case> cases = {
      {false, "{}", true, 0},  {false, on, true, 0}, {true, "{}", true, 1},
      {true, "{}", false, 0},  {true, on, true, 2},  {true, on, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags + (c.identity ? " identity" : "") + (c.allow_cloud ? " allow" : ""));
    Rig rig(RigOptions{.identity = c.identity, .flags = c.flags});
    CloudSlots& cloud = rig.session->cloud();
    cloud.cloud_only_usage = {.files = 7, .bytes = 700};
    const auto before = cloud.cloud_only_scan_id;
    before->submitted = true;
    EXPECT_EQ(resident_pipeline_mode(*rig.session, c.allow_cloud), c.want);
    EXPECT_EQ(cloud.cloud_only_usage.files, 0u);
    EXPECT_EQ(cloud.cloud_only_usage.bytes, 0u);
    ASSERT_NE(cloud.cloud_only_scan_id, nullptr);
    EXPECT_NE(cloud.cloud_only_scan_id, before);
    EXPECT_NE(cloud.cloud_only_scan_id->id, before->id);
    EXPECT_FALSE(cloud.cloud_only_scan_id->submitted);
  }
}

}  // namespace
}  // namespace tarnwick::scanner
