// Notify jobs end to end in process: a real scanner over files the test
// writes, reports in a temporary "out", a listening agent socket, and the
// preemption test driven by the test.
#include "resident/notify_job.hpp"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "resident/daemon.hpp"
#include "scanner/scanner.hpp"
#include "support/fake_agent.hpp"
#include "support/log_lines.hpp"
#include "support/temp_dir.hpp"
#include "tools/sigdb_writer.hpp"
#include "utils/base64.hpp"
#include "utils/sys/fault_env.hpp"
#include "support/files.hpp"

namespace tarnwick::resident {
namespace {

using test_support::FakeAgent;

namespace fs = std::filesystem;
using Kind = NotifyJobResult::Kind;
using scanner::ScanResult;
using test_tools::SigList;

// Stem of the default job file name. The tests expect it back as the stem of the report's name and
// as the report's scan_id.
constexpr std::string_view kUuid = "3f0c2a9e-1b7d-4e55-a0c4-9d2e6b1f7a08";
// Matches the FlexDbShe pattern of SetUp, which needs the parentheses after the marker.
// kSuspicious matches the SusDb pattern alone, and kClean matches neither, so the text of a file
// decides its verdict.
constexpr std::string_view kDropper = "<?php $f=fopen('x.php','w'); evil_php_marker(); ?>";
constexpr std::string_view kSuspicious = "<?php suspicious_call_marker(); ?>";
constexpr std::string_view kClean = "<?php echo 'hello'; ?>";

// Fixture that gives each test its own directory tree, signature database, scanner and counters.
// Tests build a job in memory with job(), pass it to run(), and then look at the result, the "out"
// directory, the counters and the agent's socket.
class NotifyJobTest : public ::testing::Test {
 protected:
  // The "out" directory has to be made here: processing a job does not create it, and a missing
  // one fails the report (see ReportsOutDirectoryIsNeverRecreated). A fatal assertion in SetUp
  // keeps the test body from running, so tests may use scanner_ without checking it.
  void SetUp() override {
    fs::create_directories(site_);
    fs::create_directories(config_.output_dir());
    fs::create_directories(config_.notify_dir());
    test_tools::SigDb db;
    db.add(SigList::FlexDbShe, R"(evil_php_marker\(\))", "PHP.Dropper.1");
    db.add(SigList::SusDb, R"(suspicious_call_marker)", "SUS.Call.1");
    db.version = "2026.12";
    ASSERT_TRUE(test_tools::write_sigdb(tmp_.path() / "main.db", db));
    scanner::config::ScanConfig c{};
    c.target_path = site_;
    c.scan_roots = {site_};
    c.max_size = 10 * 1024 * 1024;
    c.cloudscan_size = 10 * 1024 * 1024;
    // Suspicious findings must be in the scan result for the tests to show that they are left
    // unreported by default. Whether they lead to a report is then decided by
    // resident_report_detections alone.
    c.with_suspicious = true;
    c.avdb = tmp_.path() / "main.db";
    auto made = scanner::Scanner::create(std::move(c));
    ASSERT_TRUE(made) << made.error().full();
    scanner_ = std::move(*made);
  }

  // Returns the path in the form job() takes. The temporary stream is closed at the end of its
  // statement, so the content is on disk before a scan can open the file. A name used twice
  // overwrites the earlier file.
  std::string site_file(const std::string& name, std::string_view content) {
    const fs::path p = site_ / name;
    std::ofstream(p, std::ios::binary) << content;
    return p.string();
  }

  // A notify job listing `files` (written in base64, as the agent does) plus
  // `raw_entries` as written, under the file name `name`.
  Job job(const std::vector<std::string>& files, std::string name = std::string(kUuid) + ".notify_job",
          const std::vector<std::string>& raw_entries = {}) {
    // The job exists in memory only: its path lies in the notify directory, but no file is written
    // there. Tests of this fixture therefore say nothing about the removal of job files.
    JobJson body;
    for (const auto& f : files) body.files.push_back(utils::base64_encode(f));
    // Left unencoded on purpose, so that decoding fails for entries such as "%%%". They follow the
    // encoded files in the list.
    for (const auto& r : raw_entries) body.files.push_back(r);
    return Job::from_json(config_.notify_dir() / name, JobType::Notify, body);
  }

  // Every call makes a fresh context but borrows the fixture's scanner and adds to the same
  // stats_, so counts build up when a test runs more than one job. The default env is the real
  // system; a FaultEnv replaces the clock or makes calls fail.
  std::expected<NotifyJobResult, ResidentError> run(const Job& j, const ResidentConfig& config,
                                                    const PreemptionTest& preempted,
                                                    utils::sys::Env& env = utils::sys::default_env()) {
    NotifyJobContext context{*scanner_};
    return process_notify_job(j, config, context, stats_, preempted, env);
  }
  // Shorthand for a job that nothing preempts, with the fixture's configuration.
  std::expected<NotifyJobResult, ResidentError> run(const Job& j) {
    return run(j, config_, [] { return false; });
  }

  // Must stay the first member: site_ and config_ are initialised from its path, and members are
  // initialised in the order of declaration. It is also destroyed last, after the scanner.
  test_support::TempDir tmp_{"tw-notify-"};
  fs::path site_ = tmp_.path() / "site";
  ResidentConfig config_ =
      ResidentConfig{}.with_resident_dir(tmp_.path() / "res").with_sensor_socket(tmp_.path() / "agent.sock");
  std::unique_ptr<scanner::Scanner> scanner_;
  ResidentStats stats_{std::chrono::nanoseconds(0)};
};

TEST_F(NotifyJobTest, DropperAndCleanFileGiveAReportAndTheNotice) {
  FakeAgent agent(config_.sensor_socket);
  const std::string dropper = site_file("drop.php", kDropper);
  const std::string clean = site_file("ok.php", kClean);
  auto r = run(job({dropper, clean}));
  ASSERT_TRUE(r) << r.error().message();
  const fs::path report = config_.output_dir() / (std::string(kUuid) + ".report");
  // The count is of malware files, here 1, and not of the 2 files scanned; those show in
  // files_notify below.
  EXPECT_EQ(*r, (NotifyJobResult{Kind::MalwareFound, 1, report}));
  EXPECT_EQ(r->completion_summary(), "1 malware found, report: Some(\"" + report.string() + "\")");
  EXPECT_EQ(agent.take(), std::optional<std::string>("{\"method\": \"NOOP\"}\n"));

  std::ifstream in(report);
  const auto doc = nlohmann::json::parse(in);
  EXPECT_EQ(doc["summary"]["scan_id"], kUuid);
  ASSERT_EQ(doc["php_malware"].size(), 1u);
  // The report holds the path in base64. If decoding fails, value_or gives an empty string, which
  // cannot equal the path, so the check fails instead of reading a missing value.
  EXPECT_EQ(utils::base64_decode_strict(doc["php_malware"][0]["fn"].get<std::string>()).value_or(""),
            dropper);
  EXPECT_EQ(doc["php_malware"][0]["sn"], "PHP.Dropper.1");
  EXPECT_EQ(stats_.notify_jobs, 1u);
  EXPECT_EQ(stats_.files_notify, 2u);
  EXPECT_EQ(stats_.malware_files, 1u);
}

// One row of the outcome table: what the job lists, the one setting that varies, and the result
// expected.
struct OutcomeCase {
  std::string label;
  // One listed path each: a site file with this content; "" a missing
  // file; "/" a directory.
  std::vector<std::string> contents;
  std::vector<std::string> raw_entries;
  bool report_detections;
  Kind kind;
  // What is counted depends on the kind: files scanned for Clean, findings for DetectionsFound and
  // MalwareFound, and errors for ErrorsOnly. A suspicious file beside a clean one gives 1, while
  // two clean files give 2.
  uint64_t count;
  // Checked twice, as a file in "out" and as a path in the result, so the two cannot disagree.
  bool report;
};

TEST_F(NotifyJobTest, OutcomeTable) {
  const std::string sus(kSuspicious), clean(kClean), drop(kDropper);
  const OutcomeCase cases[] = {
      {"suspicious only is clean by default", {sus}, {}, false, Kind::Clean, 1, false},
      {"suspicious only, detections reported", {sus, clean}, {}, true, Kind::DetectionsFound, 1, true},
      {"clean files", {clean, clean}, {}, true, Kind::Clean, 2, false},
      {"only deleted files and a directory", {"", "/", ""}, {}, false, Kind::NoFiles, 0, false},
      {"nothing listed", {}, {}, false, Kind::Empty, 0, false},
      {"undecodable entry alone", {}, {"not base64!"}, false, Kind::ErrorsOnly, 1, true},
      {"undecodable entry beside a clean file", {clean}, {"%%%"}, false, Kind::ErrorsOnly, 1, true},
      {"malware beside an undecodable entry", {drop}, {"%%%"}, false, Kind::MalwareFound, 1, true},
  };
  // Shared by file names and job names and never reset, so no case finds a file or report of an
  // earlier one. The first case uses f0.php and job-1, the second f2.php, f3.php and job-4.
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<std::string> files;
    for (const auto& content : c.contents) {
      const std::string name = "f" + std::to_string(n++) + ".php";
      if (content == "/") {
        fs::create_directory(site_ / name);
        files.push_back((site_ / name).string());
      } else {
        // For empty content the path is listed but no file is created, which is how a file deleted
        // before the scan looks to the job.
        files.push_back(content.empty() ? (site_ / name).string() : site_file(name, content));
      }
    }
    // Not in the form of a UUID, yet the report is expected under this stem: a readable name is
    // taken as it is.
    const std::string uuid = "job-" + std::to_string(n++);
    ResidentConfig config = config_;
    config.resident_report_detections = c.report_detections;
    auto r = run(job(files, uuid + ".notify_job", c.raw_entries), config, [] { return false; });
    ASSERT_TRUE(r) << r.error().message();
    EXPECT_EQ(r->kind, c.kind) << r->debug_form();
    EXPECT_EQ(r->count, c.count) << r->debug_form();
    const fs::path report = config_.output_dir() / (uuid + ".report");
    EXPECT_EQ(fs::exists(report), c.report);
    EXPECT_EQ(r->report_path.has_value(), c.report);
  }
}

// An entry that cannot be decoded has no path to report, so the error carries the entry's text as
// it stood in the job.
TEST_F(NotifyJobTest, UndecodableEntryIsAReportError) {
  auto r = run(job({}, std::string(kUuid) + ".notify_job", {"not base64!"}));
  ASSERT_TRUE(r);
  ASSERT_TRUE(r->report_path);
  std::ifstream in(*r->report_path);
  const auto doc = nlohmann::json::parse(in);
  ASSERT_EQ(doc["summary"]["errors"].size(), 1u);
  EXPECT_EQ(doc["summary"]["errors"][0]["file"], "not base64!");
  EXPECT_NE(doc["summary"]["errors"][0]["error"].get<std::string>().find("not a usable path"),
            std::string::npos);
}

TEST_F(NotifyJobTest, OnlyTheFirstMaxFilesAreScanned) {
  std::vector<std::string> files;
  for (int i = 0; i < 600; ++i) {
    // Past the limit every file is a dropper: scanning one would show.
    files.push_back(site_file("m" + std::to_string(i) + ".php", i < 500 ? kClean : kDropper));
  }
  auto r = run(job(files));
  ASSERT_TRUE(r) << r.error().message();
  // A scan that went past the limit would meet a dropper and give MalwareFound, so this checks
  // which files were scanned as well as how many.
  EXPECT_EQ(*r, NotifyJobResult::clean(500));
  EXPECT_EQ(stats_.files_notify, 500u);
}

TEST_F(NotifyJobTest, NameWithoutUuidGivesSixteenHexDigits) {
  utils::sys::FaultEnv env;
  // The byte 0xe9 before the dot makes the name invalid UTF-8, so its stem cannot serve as the id.
  // The wall clock in nanoseconds, written in hex, takes its place, and a fixed clock makes the
  // report's name predictable.
  env.clock().set_wall_ns(0x17f3a5b2c4d6e8f0);
  ResidentConfig config = config_;
  auto r = run(job({}, "caf\xe9.notify_job", {"%%%"}), config, [] { return false; }, env);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->report_path, config_.output_dir() / "17f3a5b2c4d6e8f0.report");
  EXPECT_TRUE(fs::exists(config_.output_dir() / "17f3a5b2c4d6e8f0.report"));

  // A time before the epoch gives zero, padded to the full sixteen digits, and not a minus sign or
  // a wrapped number.
  env.clock().set_wall_ns(-5);
  EXPECT_EQ(notify_job_id(job({}, "caf\xe9.notify_job"), env.clock()), "0000000000000000");
}

TEST_F(NotifyJobTest, AgentNotListeningKeepsTheResultAndWarns) {
  { FakeAgent gone(config_.sensor_socket); }  // the socket file stays, nobody listens
  test_support::LogLines logs;
  auto r = run(job({site_file("d.php", kDropper)}));
  // A notice that cannot be delivered is only logged. The job still succeeds, with its finding
  // kept in the result.
  ASSERT_TRUE(r) << r.error().message();
  EXPECT_EQ(r->kind, Kind::MalwareFound);
  EXPECT_TRUE(logs.has("Failed to notify sensor socket: Connection refused"));
}

TEST_F(NotifyJobTest, PreemptedBeforeTheScanLeavesNothing) {
  FakeAgent agent(config_.sensor_socket);
  test_support::LogLines logs;
  // The test answers true at the first question, so a count of exactly 1 shows that the job asks
  // before scanning and stops at once.
  int asked = 0;
  auto r = run(job({site_file("d.php", kDropper)}), config_, [&] { return ++asked > 0; });
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, NotifyJobResult::interrupted());
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(logs.has("interrupted before scanning"));
  EXPECT_EQ(stats_.notify_jobs, 0u);
  EXPECT_TRUE(test_support::entry_names(config_.output_dir()).empty());
  EXPECT_FALSE(agent.take());
}

TEST_F(NotifyJobTest, PreemptedMidScanLeavesNoReportAndNoStatistics) {
  FakeAgent agent(config_.sensor_socket);
  std::vector<std::string> files;
  // All files are droppers, so the part scanned before the stop already holds malware. Without the
  // interruption check that partial result would produce a report and a notice.
  for (int i = 0; i < 200; ++i) files.push_back(site_file("p" + std::to_string(i) + ".php", kDropper));
  test_support::LogLines logs;
  // Questions 1 to 40 are answered no and the 41st yes. The exact number of files finished by then
  // is not checked, only that the log line names the total of 200.
  int asked = 0;
  // The first answer lets the scan start; an upload job "arrives" after
  // some files.
  auto r = run(job(files), config_, [&] { return ++asked > 40; });
  // Preemption is a successful result of its own kind, not an error.
  ASSERT_TRUE(r) << r.error().message();
  EXPECT_EQ(*r, NotifyJobResult::interrupted());
  EXPECT_TRUE(logs.has("preempted mid-batch after ")) << logs.all();
  EXPECT_TRUE(logs.has(" of 200 files (upload job pending, or shutdown requested)"));
  EXPECT_EQ(stats_.notify_jobs, 0u);
  EXPECT_EQ(stats_.files_notify, 0u);
  EXPECT_TRUE(test_support::entry_names(config_.output_dir()).empty());
  EXPECT_FALSE(agent.take());
}

// The daemon's notify handler over a routing hook: the routed scan's
// detections make the report, and its verdict counts reach the statistics
// as an upload job's do (a cloud malicious verdict is malware, a cloud
// extended-suspicious verdict suspicious).
TEST_F(NotifyJobTest, RoutedJobCountsTheRoutingVerdicts) {
  FakeAgent agent(config_.sensor_socket);
  const std::string a = site_file("a.php", kClean);
  const std::string b = site_file("b.php", kClean);
  const std::string c = site_file("c.php", kClean);
  JobScanContext context;
  // The scanner leaves the fixture here, so run(), which dereferences scanner_, must not be called
  // in the rest of this test.
  context.scanner = std::shared_ptr<scanner::Scanner>(std::move(scanner_));
  std::vector<std::string> routed_files;
  bool preempt = false;
  // Stands in for the routing: it records the files it was given and makes up its detections. The
  // files on disk are all clean, so any finding in the result must come from here.
  context.route_job = [&](JobType type, const std::vector<std::string>& files,
                          const scanner::InterruptTest& interrupt,
                          const scanner::FileListOpener* opener) -> std::optional<RoutedScan> {
    EXPECT_EQ(type, JobType::Notify);
    EXPECT_EQ(opener, nullptr);
    routed_files = files;
    ScanResult r;
    // The job hands its own preemption test to the hook. The interrupted answer still carries a
    // malware count of 1, so the zero expected in the statistics shows that the count was dropped.
    if (interrupt()) {
      r.interrupted = true;
      return RoutedScan{std::move(r), RoutingCounts{1, 0, 0}};
    }
    r.scanned_files = 3;
    scanner::Detection black;
    black.path = a;
    black.name = "CLOUD.Black";
    black.category = scanner::DetectionCategory::CloudHash;
    r.add_detection(black);
    for (const std::string& path : {b, c}) {
      scanner::Detection esus;
      esus.path = path;
      esus.name = "CLOUD.Esus";
      esus.category = scanner::DetectionCategory::ExtendedSuspicious;
      r.add_detection(esus);
    }
    // One malware and two suspicious verdicts, in line with the detections added above. These are
    // the numbers expected in stats_ below.
    return RoutedScan{std::move(r), RoutingCounts{1, 2, 0}};
  };

  // Preempted: the routing is stopped by the job's own test, and nothing
  // of it is counted.
  preempt = true;
  int asked = 0;
  // The first question, asked before the scan, is answered no so that the hook is reached; the
  // second, asked inside the hook, is answered yes. With preempt false the answer is no however
  // often it is asked.
  const auto preempted = [&] { return ++asked > 1 && preempt; };
  auto stopped = process_notify_in_context(job({a, b, c}), config_, context, stats_, preempted);
  ASSERT_TRUE(stopped) << stopped.error().message();
  EXPECT_EQ(*stopped, NotifyJobResult::interrupted());
  EXPECT_EQ(stats_.malware_files, 0u);
  EXPECT_EQ(stats_.notify_jobs, 0u);

  preempt = false;
  // Same job and same context again. The stopped run added nothing, so the totals below belong to
  // this run alone.
  auto r = process_notify_in_context(job({a, b, c}), config_, context, stats_, preempted);
  ASSERT_TRUE(r) << r.error().message();
  EXPECT_EQ(routed_files, (std::vector<std::string>{a, b, c}));
  const fs::path report = config_.output_dir() / (std::string(kUuid) + ".report");
  // The two suspicious files are not in the count, since malware decides the outcome. The report
  // written for it lists them all the same, as the last check shows.
  EXPECT_EQ(*r, (NotifyJobResult{Kind::MalwareFound, 1, report}));
  EXPECT_EQ(stats_.malware_files, 1u);
  EXPECT_EQ(stats_.suspicious_files, 2u);
  EXPECT_EQ(stats_.files_notify, 3u);
  EXPECT_EQ(stats_.notify_jobs, 1u);
  EXPECT_EQ(agent.take(), std::optional<std::string>("{\"method\": \"NOOP\"}\n"));
  std::ifstream in(report);
  const auto doc = nlohmann::json::parse(in);
  EXPECT_EQ(doc["cloudhash"].size(), 1u);
  EXPECT_EQ(doc["extended-suspicious"].size(), 2u);
}

TEST_F(NotifyJobTest, FullDiskFailsTheJobWithoutNotice) {
  FakeAgent agent(config_.sensor_socket);
  utils::sys::FaultEnv env;
  env.use_real_clock();
  // Writes under "out" fail as on a full disk, while the rest of the file system works as usual.
  env.fail_path(utils::sys::Call::Write, "/res/out/", ENOSPC);
  // A job whose report needs no scan: an entry it must answer for.
  const Job bad_entry = job({}, std::string(kUuid) + ".notify_job", {"%%%"});
  auto r = run(bad_entry, config_, [] { return false; }, env);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().kind(), ResidentError::Kind::WriteReport);
  EXPECT_NE(r.error().message().find("Failed to write report to "), std::string::npos);
  EXPECT_NE(r.error().message().find(": No space left on device"), std::string::npos);
  // The failed write must leave no partial report behind, and no notice may announce it.
  EXPECT_TRUE(test_support::entry_names(config_.output_dir()).empty());
  EXPECT_FALSE(agent.take());
  EXPECT_EQ(stats_.notify_jobs, 1u);  // the scan itself counted

  // With room again the same job writes its report.
  auto again = run(bad_entry);
  ASSERT_TRUE(again) << again.error().message();
  EXPECT_EQ(again->kind, Kind::ErrorsOnly);
  EXPECT_EQ(test_support::entry_names(config_.output_dir()), std::set<std::string>{std::string(kUuid) + ".report"});
  EXPECT_EQ(agent.take(), std::optional<std::string>("{\"method\": \"NOOP\"}\n"));
}

// A missing "out" directory is a write error for the job. Creating it anew on the way would turn
// this failure into a success and break the last check.
TEST_F(NotifyJobTest, ReportsOutDirectoryIsNeverRecreated) {
  fs::remove_all(config_.output_dir());
  auto r = run(job({}, std::string(kUuid) + ".notify_job", {"%%%"}));
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().kind(), ResidentError::Kind::WriteReport);
  EXPECT_FALSE(fs::exists(config_.output_dir()));
}

// Malware of the three kinds and scan errors call for a report whatever the setting; the
// suspicious, phishing and adware kinds need detections to be reported. A file ignored by its hash
// never calls for one by itself.
TEST(ShouldWriteReport, Table) {
  using scanner::DetectionCategory;
  struct Case {
    std::string label;
    std::vector<DetectionCategory> found;
    bool error;
    // The answers expected with the setting for reporting detections off and on.
    bool without_all, with_all;
  };
  const Case cases[] = {
      {"nothing", {}, false, false, false},
      {"php malware", {DetectionCategory::PhpMalware}, false, true, true},
      {"js malware", {DetectionCategory::JsMalware}, false, true, true},
      {"cloud hash", {DetectionCategory::CloudHash}, false, true, true},
      {"suspicious", {DetectionCategory::Suspicious}, false, false, true},
      {"extended suspicious", {DetectionCategory::ExtendedSuspicious}, false, false, true},
      {"phishing", {DetectionCategory::Phishing}, false, false, true},
      {"adware", {DetectionCategory::Adware}, false, false, true},
      {"ignored by hash", {DetectionCategory::IgnoredByHash}, false, false, false},
      {"a file without verdict", {}, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ScanResult r;
    for (auto cat : c.found) {
      scanner::Detection d;
      d.category = cat;
      r.add_detection(d);
    }
    // An error alone, with no detection, is enough for a report: the file got no verdict, and the
    // report has to say so.
    if (c.error) r.errors.push_back({"/x.php", "Permission denied (os error 13)"});
    EXPECT_EQ(should_write_report(r, false), c.without_all);
    EXPECT_EQ(should_write_report(r, true), c.with_all);
  }
}

}  // namespace
}  // namespace tarnwick::resident
