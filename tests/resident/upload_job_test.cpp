/*
 * Follows an upload job from its file to the signal that answers the waiting process. The early
 * tests take the steps singly: reading a uid from status text, validating the target, sending the
 * signal, measuring latency and turning a scan result into a verdict. The UploadHandler fixture
 * then runs process_upload_job as a whole, with a routing hook that returns prepared results and
 * records the files it was given. The targets are mostly real forked children, and the signal that
 * ended the wait is compared with the expected one. Checks that need a job file of another owner
 * run only as root.
 */
#include "resident/upload_job.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "main/test_env.hpp"
#include "resident/job_files.hpp"
#include "resident/waiting_child.hpp"
#include "support/log_lines.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick::resident {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using tarnwick::testing::TempDir;
using testing::fork_waiting_child;
using testing::job_body;
using testing::wait_child;
using testing::end_wait;
using testing::write_raw;

// The effective id decides, since it is the one that new files are owned by and that normally
// carries the right to change a file's owner.
bool running_as_root() { return ::geteuid() == 0; }

TEST(ProcStatus, FirstUidLineFirstField) {
  struct Case {
    std::string text;
    std::optional<uint32_t> uid;
  };
  // The first number after `Uid:` is the real uid, so 1001 wins over the zeros behind it. Blanks,
  // a plus sign and a trailing carriage return are tolerated. 4294967295 is the largest 32-bit
  // value and still passes, while one more gives no uid, as do a minus sign, letters and an empty
  // field.
  const std::vector<Case> cases = {
      {"Name:\tx\nUid:\t1000\t1000\t1000\t1000\nGid:\t5\n", 1000},
      {"Uid:\t1001\t0\t0\t0\nUid:\t1000\n", 1001},  // only the first line counts
      {"Uid:  +42 7\r\n", 42},
      {"Uid:\t1000\r\n", 1000},
      {"Name:\tx\nGid:\t5\n", std::nullopt},
      {"Uid:\n", std::nullopt},
      {"Uid:\tabc\n", std::nullopt},
      {"Uid:\t-1\n", std::nullopt},
      {"Uid:\t4294967296\n", std::nullopt},
      {"Uid:\t4294967295", 4294967295u},
      {" Uid:\t5\n", std::nullopt},  // the line must begin with it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parse_status_uid(c.text), c.uid);
  }
}

TEST(SignalTarget, RefusalsAndAcceptance) {
  TempDir tmp;
  const fs::path job = write_raw(tmp.path() / "1.upload_job", "{}");
  // The test's own process is a target that surely exists and has the same owner as the job file
  // just written.
  const uint32_t self = static_cast<uint32_t>(::getpid());
  auto& env = utils::sys::default_env();

  const SignalTarget zero = validate_signal_target(env, 0, job);
  // To kill(), PID 0 means the caller's whole process group, so it must never get as far as a
  // signal. The absent file time shows that it is refused before the job file is looked at.
  EXPECT_EQ(zero.refusal, "PID 0 is not a valid signal target");
  EXPECT_FALSE(zero.job_file_time);

  const SignalTarget missing = validate_signal_target(env, self, tmp.path() / "gone.upload_job");
  ASSERT_TRUE(missing.refusal);
  // Only the beginning is compared, which leaves the rest of the system's error text open.
  EXPECT_EQ(missing.refusal->rfind("could not stat job file: No such file", 0), 0u) << *missing.refusal;
  EXPECT_FALSE(missing.owner_uid);

  const SignalTarget ok = validate_signal_target(env, self, job);
  // An accepted target carries everything the later steps need: the owner of the job file, its
  // time for the latency, and an open process handle for the signal.
  EXPECT_TRUE(ok.accepted()) << ok.refusal.value_or("");
  EXPECT_EQ(ok.owner_uid, ::geteuid());
  ASSERT_TRUE(ok.job_file_time);
  ASSERT_TRUE(ok.pidfd && ok.pidfd->valid());

  if (!running_as_root()) GTEST_SKIP() << "changing the job file's owner needs root";
  ASSERT_EQ(::chown(job.c_str(), 1000, 1000), 0);
  const SignalTarget foreign = validate_signal_target(env, self, job);
  // The test runs as root from here on, hence the 0 for the process, while the job file now
  // belongs to 1000.
  EXPECT_EQ(foreign.refusal,
            fmt::format("UID mismatch: job file owned by 1000 but PID {} owned by 0", self));
  // The file's owner is reported even when the target is refused.
  EXPECT_EQ(foreign.owner_uid, 1000u);
}

TEST(SignalTarget, AProcessThatIsGoneIsNotSignalled) {
  TempDir tmp;
  const fs::path job = write_raw(tmp.path() / "1.upload_job", "{}");
  // Above the largest PID the kernel hands out (2^22), so never in use; an
  // ended child's PID may be in use again on a machine whose PIDs wrap.
  const pid_t never = (1 << 22) + 1;
  const SignalTarget gone = validate_signal_target(utils::sys::default_env(), never, job);
  // A process that has ended is marked by a flag of its own, and is not accepted either.
  EXPECT_TRUE(gone.gone);
  EXPECT_FALSE(gone.accepted());
}

TEST(SignalTarget, TheStatusIsReadThroughTheHandleOpenedFirst) {
  // The handle is opened before the status is read: a failing status read
  // comes after exactly one handle, and the refusal names the status file.
  TempDir tmp;
  const fs::path job = write_raw(tmp.path() / "1.upload_job", "{}");
  utils::sys::FaultEnv env;
  env.use_real_clock();
  // Only opens of a path with `/status` in it fail, so the job file and the process handle are
  // handled as usual.
  env.fail_path(utils::sys::Call::Open, "/status", EACCES);
  const uint32_t self = static_cast<uint32_t>(::getpid());
  const SignalTarget t = validate_signal_target(env, self, job);
  // The order matters because PIDs are reused: with the status read first, another process could
  // take over the PID before the handle is opened, and the signal would reach a process that was
  // never checked.
  EXPECT_EQ(env.calls(utils::sys::Call::PidfdOpen), 1u);
  EXPECT_EQ(t.refusal, fmt::format("could not read /proc/{}/status: Permission denied (os error 13)", self));

  // A kernel without process handles still gets an answer (by PID).
  utils::sys::FaultEnv old_kernel;
  old_kernel.use_real_clock();
  // ENOSYS is the answer of a kernel that lacks the call. The target is still accepted but has no
  // handle, so the signal has to go by PID.
  old_kernel.fail(utils::sys::Call::PidfdOpen, ENOSYS);
  const SignalTarget by_pid = validate_signal_target(old_kernel, self, job);
  EXPECT_TRUE(by_pid.accepted());
  EXPECT_FALSE(by_pid.pidfd);
}

TEST(SignalUploadResult, VerdictsReachTheWaitingProcess) {
  struct Case {
    UploadVerdict verdict;
    int signal;
  };
  // Only malware is answered with SIGUSR1. The other three share SIGUSR2, so the waiting process
  // cannot tell an error or a suspicion from a clean result.
  const Case cases[] = {{UploadVerdict::Malware, SIGUSR1},
                        {UploadVerdict::Clean, SIGUSR2},
                        {UploadVerdict::Suspicious, SIGUSR2},
                        {UploadVerdict::Error, SIGUSR2}};
  TempDir tmp;
  const fs::path job = write_raw(tmp.path() / "1.upload_job", "{}");
  auto& env = utils::sys::default_env();
  for (const auto& c : cases) {
    SCOPED_TRACE(upload_verdict_name(c.verdict));
    const pid_t child = fork_waiting_child();
    // Also keeps 0 and -1 from being used as a target when the fork fails.
    ASSERT_GT(child, 0);
    const SignalTarget target = validate_signal_target(env, child, job);
    ASSERT_TRUE(target.accepted());
    ASSERT_TRUE(signal_upload_result(env, child, target.pidfd.get(), c.verdict));
    EXPECT_EQ(wait_child(child), c.signal);
  }
}

TEST(SignalUploadResult, AGoneProcessIsAWarningAndOtherFailuresAnError) {
  // The handle outlives the process: once it is reaped, signalling through
  // the handle says so, even if its PID were in use again.
  TempDir tmp;
  const fs::path job = write_raw(tmp.path() / "1.upload_job", "{}");
  auto& env = utils::sys::default_env();
  const pid_t child = fork_waiting_child();
  ASSERT_GT(child, 0);
  const SignalTarget target = validate_signal_target(env, child, job);
  ASSERT_TRUE(target.accepted());
  // The child is ended and reaped only after validation, so the handle was opened on a live
  // process and now refers to one that is gone.
  ASSERT_EQ(end_wait(child), SIGTERM);
  test_support::LogLines logs;
  // The call still succeeds: nobody is left to be told, so a log line is enough.
  EXPECT_TRUE(signal_upload_result(env, child, target.pidfd.get(), UploadVerdict::Clean));
  EXPECT_TRUE(logs.has(fmt::format("Process {} not found, signal not sent", child)));

  utils::sys::FaultEnv faulty;
  // The two send paths get different errors, which shows the path taken: with a handle the call
  // meets EPERM, without one it meets EINVAL. Since both calls are made to fail, no real process
  // 77 is signalled.
  faulty.fail(utils::sys::Call::Kill, EINVAL);
  faulty.fail(utils::sys::Call::PidfdSendSignal, EPERM);
  EXPECT_TRUE(signal_upload_result(faulty, 77, target.pidfd.get(), UploadVerdict::Clean));
  EXPECT_TRUE(logs.has("Permission denied sending signal to PID 77"));
  // Unlike a vanished process or a denied permission, any other error is handed back to the caller
  // with the PID and the system's message.
  const auto failed = signal_upload_result(faulty, 77, nullptr, UploadVerdict::Malware);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().kind(), ResidentError::Kind::SendSignal);
  EXPECT_EQ(failed.error().message(), "Failed to send signal to PID 77: Invalid argument (os error 22)");
}

TEST(UploadLatency, JobFileTimeElseHandlerStart) {
  utils::sys::FaultEnv env;
  const auto wall = env.wall();
  const auto started = env.monotonic();
  // Moves wall time and monotonic time together by 250 ms.
  env.clock().advance_ns(250'000'000);
  // Measured from the file time (1.5 s before the clock started here).
  EXPECT_EQ(upload_latency_ms(env, wall - 1500ms, started), 1750u);
  // No file time, or one in the future: from the handler's start.
  EXPECT_EQ(upload_latency_ms(env, std::nullopt, started), 250u);
  // The file time is still 9.75 s ahead of the clock, so the difference would be negative; the
  // handler's start gives 250 instead.
  EXPECT_EQ(upload_latency_ms(env, wall + 10s, started), 250u);
}

// Sets the path alone: for the verdict it only matters which list of the result the detection is
// put in.
scanner::Detection detection(std::string path) {
  scanner::Detection d;
  d.path = std::move(path);
  return d;
}

TEST(UploadVerdictOf, FirstMatchingRowWins) {
  using scanner::ScanResult;
  struct Case {
    std::string name;
    std::function<void(ScanResult&)> fill;
    // Filled by position below: the first number counts malicious verdicts and the third files
    // left without a verdict. The second is 3 in the last row and does not affect the outcome.
    RoutingCounts counts;
    size_t undecodable;
    UploadVerdict verdict;
  };
  // Most rows have a single cause; the second has two and shows that malware outranks an error. An
  // unreadable file, an entry that did not decode or a file without a verdict must each prevent a
  // clean answer.
  const std::vector<Case> cases = {
      {"nothing", [](ScanResult&) {}, {}, 0, UploadVerdict::Clean},
      {"php malware beats an error",
       [](ScanResult& r) {
         r.php_malware.push_back(detection("a"));
         r.errors.push_back({"b", "unreadable"});
       },
       {}, 0, UploadVerdict::Malware},
      {"js malware", [](ScanResult& r) { r.js_malware.push_back(detection("a")); }, {}, 0,
       UploadVerdict::Malware},
      {"cloud hash", [](ScanResult& r) { r.cloudhash.push_back(detection("a")); }, {}, 0,
       UploadVerdict::Malware},
      {"routed malicious verdict", [](ScanResult&) {}, {1, 0, 0}, 0, UploadVerdict::Malware},
      {"suspicious", [](ScanResult& r) { r.suspicious.push_back(detection("a")); }, {}, 0,
       UploadVerdict::Suspicious},
      {"a scan error is no clean answer",
       [](ScanResult& r) { r.errors.push_back({"a", "Permission denied"}); }, {}, 0,
       UploadVerdict::Error},
      {"an entry that did not decode", [](ScanResult&) {}, {}, 1, UploadVerdict::Error},
      {"routing left a file without verdict", [](ScanResult&) {}, {0, 0, 1}, 0,
       UploadVerdict::Error},
      {"extended suspicious, phishing, adware, ignored are clean",
       [](ScanResult& r) {
         r.extended_suspicious.push_back(detection("a"));
         r.phishing.push_back(detection("b"));
         r.adware.push_back(detection("c"));
         r.ignored.push_back(detection("d"));
       },
       {0, 3, 0}, 0, UploadVerdict::Clean},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScanResult result;
    c.fill(result);
    EXPECT_EQ(upload_verdict_of(result, c.counts, c.undecodable), c.verdict);
  }
}

// The handler over a routing hook in place of the scanner: what it scans,
// signals and counts.
class UploadHandler : public ::testing::Test {
 protected:
  // The hook captures the fixture, so a test sets the routed_ members before run() and reads
  // scanned_ and opened_ after it.
  void SetUp() override {
    context_.route_job = [this](JobType type, const std::vector<std::string>& files,
                                const scanner::InterruptTest& interrupt,
                                const scanner::FileListOpener* opener) -> std::optional<RoutedScan> {
      EXPECT_EQ(type, JobType::Upload);
      EXPECT_FALSE(interrupt());
      scanned_ = files;
      // The opener is tried only when a test has set probe_, and only whether it opened counts;
      // the result is dropped at once.
      if (opener != nullptr && probe_) opened_ = (*opener)(*probe_).has_value() ? "opened" : "refused";
      return RoutedScan{routed_result_, routed_counts_};
    };
  }

  // The PID goes into the file name because the handler takes its target from there. `dests` runs
  // parallel to `files`, entry by entry.
  Job job_for(pid_t pid, const std::vector<std::string>& files,
              const std::vector<std::string>& dests = {}) {
    const fs::path path = write_raw(tmp_.path() / fmt::format("{}.upload_job", pid), job_body(files, dests));
    return *Job::parse(path, JobType::Upload);
  }

  // Uses the fixture's one statistics object, so counters add up over all runs within a test.
  std::expected<UploadVerdict, ResidentError> run(const Job& job) {
    return process_upload_job(job, context_, stats_, kUploadOversizeReadCap, false, ignore_);
  }

  TempDir tmp_;
  JobScanContext context_;
  ResidentStats stats_{std::chrono::nanoseconds(0)};
  whitelist::IgnorePathList ignore_;
  // Unless a test changes it, this is a successful scan that found nothing, which gives a clean
  // verdict.
  utils::Result<scanner::ScanResult> routed_result_ = scanner::ScanResult{};
  RoutingCounts routed_counts_;
  // The list from the last call of the hook. It is not cleared between runs, so an empty list
  // shows that no files were handed over only while no earlier run has filled it.
  std::vector<std::string> scanned_;
  std::optional<std::string> probe_;
  std::string opened_;
};

TEST_F(UploadHandler, ANameWithoutPidFailsBeforeAnythingIsScanned) {
  const fs::path path = write_raw(tmp_.path() / "x.upload_job", job_body({"/tmp/a"}));
  const auto verdict = run(*Job::parse(path, JobType::Upload));
  ASSERT_FALSE(verdict);
  EXPECT_EQ(verdict.error().kind(), ResidentError::Kind::ParseJob);
  EXPECT_NE(verdict.error().message().find("Could not extract PID from upload job filename"),
            std::string::npos);
  // The missing PID has to be noticed before the hook runs, as there would be nobody to give the
  // verdict to.
  EXPECT_TRUE(scanned_.empty());
}

TEST_F(UploadHandler, VerdictsAreSignalledAndCounted) {
  scanner::ScanResult malware;
  malware.php_malware.push_back(detection("/up/a.php"));
  malware.scanned_files = 2;
  scanner::ScanResult unreadable;
  unreadable.errors.push_back({"/up/b.php", "Permission denied"});
  struct Case {
    std::string name;
    utils::Result<scanner::ScanResult> result;
    RoutingCounts counts;
    UploadVerdict verdict;
    int signal;
  };
  // A scan that fails as a whole still yields a verdict, Error, and not a failed handler: the
  // process is waiting and has to get its signal.
  const std::vector<Case> cases = {
      {"malware", malware, {}, UploadVerdict::Malware, SIGUSR1},
      {"routed malicious verdict", scanner::ScanResult{}, {1, 0, 0}, UploadVerdict::Malware, SIGUSR1},
      {"scan error", unreadable, {}, UploadVerdict::Error, SIGUSR2},
      {"failed scan", utils::fail("engines unavailable"), {}, UploadVerdict::Error, SIGUSR2},
      {"clean", scanner::ScanResult{}, {}, UploadVerdict::Clean, SIGUSR2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    routed_result_ = c.result;
    routed_counts_ = c.counts;
    const uint64_t jobs_before = stats_.upload_jobs;
    const pid_t child = fork_waiting_child();
    ASSERT_GT(child, 0);
    const auto verdict = run(job_for(child, {"/up/a.php", "/up/b.php"}));
    ASSERT_TRUE(verdict);
    EXPECT_EQ(*verdict, c.verdict);
    EXPECT_EQ(wait_child(child), c.signal);
    EXPECT_EQ(scanned_, (std::vector<std::string>{"/up/a.php", "/up/b.php"}));
    // Each job counts once, whatever its verdict, a failed scan included.
    EXPECT_EQ(stats_.upload_jobs, jobs_before + 1);
  }
  // Comes from the scanner's own count, which is 2 in the malware row and 0 elsewhere. The five
  // jobs name ten files in all, so the list lengths are not what is added up.
  EXPECT_EQ(stats_.files_upload, 2u);
  // One is the PHP detection of the first row, the other the routed malicious verdict of the
  // second.
  EXPECT_EQ(stats_.malware_files, 2u);
}

TEST_F(UploadHandler, EmptyAndFullyIgnoredJobsAnswerCleanWithoutStatistics) {
  // An empty list is clean; an entry that did not decode is not.
  const pid_t empty_child = fork_waiting_child();
  // The process still gets its signal although nothing is scanned or counted.
  ASSERT_EQ(run(job_for(empty_child, {})), UploadVerdict::Clean);
  EXPECT_EQ(wait_child(empty_child), SIGUSR2);
  EXPECT_EQ(stats_.upload_jobs, 0u);
  EXPECT_TRUE(scanned_.empty());

  const pid_t bad_entry_child = fork_waiting_child();
  const fs::path bad = write_raw(tmp_.path() / fmt::format("{}.upload_job", bad_entry_child),
                                 R"({"files":["not base64!"]})");
  EXPECT_EQ(run(*Job::parse(bad, JobType::Upload)), UploadVerdict::Error);
  EXPECT_EQ(wait_child(bad_entry_child), SIGUSR2);
  // Unlike the empty job before it, the job with the undecodable entry is counted.
  EXPECT_EQ(stats_.upload_jobs, 1u);

  // Every destination on the ignore list: clean, nothing scanned. A file
  // whose destination is not listed is scanned.
  const fs::path ignored_dir = tmp_.dir("ignored");
  // The ignore list holds one base64-encoded path per line.
  const fs::path list = write_raw(tmp_.path() / "ignore.txt", utils::base64_encode(ignored_dir.string()) + "\n");
  auto loaded = whitelist::IgnorePathList::load(list);
  ASSERT_TRUE(loaded);
  ignore_ = std::move(*loaded);
  // Makes sure that the list really covers files below the directory; otherwise the clean verdicts
  // that follow could come from the hook's empty result.
  ASSERT_TRUE(ignore_.is_ignored((ignored_dir / "x.php").string()));
  {
    const pid_t child = fork_waiting_child();
    EXPECT_EQ(run(job_for(child, {"/up/a", "/up/b"},
                          {(ignored_dir / "a").string(), (ignored_dir / "b").string()})),
              UploadVerdict::Clean);
    EXPECT_EQ(wait_child(child), SIGUSR2);
    EXPECT_TRUE(scanned_.empty());
    const pid_t partly = fork_waiting_child();
    // The destinations pair with the files by position: /up/a is dropped because its destination
    // is ignored, and only /up/b is left to scan.
    EXPECT_EQ(run(job_for(partly, {"/up/a", "/up/b"}, {(ignored_dir / "a").string(), "/var/www/b"})),
              UploadVerdict::Clean);
    EXPECT_EQ(wait_child(partly), SIGUSR2);
    EXPECT_EQ(scanned_, std::vector<std::string>{"/up/b"});
  }
}

TEST_F(UploadHandler, ARefusedTargetIsScannedAndCountedButNotSignalled) {
  if (!running_as_root()) GTEST_SKIP() << "a job file of another owner needs root";
  test_support::LogLines logs;
  const pid_t child = fork_waiting_child();
  const Job job = job_for(child, {"/up/a.php"});
  // The owner is changed after parsing but before the run, so the handler must look at the file's
  // owner when it validates the target.
  ASSERT_EQ(::chown(job.path().c_str(), 65534, 65534), 0);
  // Forces a malware verdict, so that a signal sent in spite of the refusal would be SIGUSR1 and
  // stand out below.
  routed_counts_ = {1, 0, 0};
  EXPECT_EQ(run(job), UploadVerdict::Malware);
  EXPECT_EQ(stats_.upload_jobs, 1u);
  EXPECT_TRUE(logs.has(fmt::format("UID mismatch: job file owned by 65534 but PID {} owned by 0", child)));
  // The child is still waiting here and ends by the SIGTERM of end_wait(); an earlier verdict
  // would have ended it with another signal.
  EXPECT_EQ(end_wait(child), SIGTERM);  // no verdict reached it
}

TEST_F(UploadHandler, FilesAreOpenedAsTheJobOwner) {
  if (!running_as_root()) GTEST_SKIP() << "opening as another user needs root";
  const fs::path secret = write_raw(tmp_.path() / "secret.php", "<?php eval($_POST['a']);");
  // Readable by its owner, root, alone, while the job file will belong to 65534.
  ASSERT_EQ(::chmod(secret.c_str(), 0600), 0);
  // Lets other users pass through the directory, so that the file's own mode decides whether it
  // opens.
  ASSERT_EQ(::chmod(tmp_.path().c_str(), 0755), 0);
  probe_ = secret.string();
  const pid_t child = fork_waiting_child();
  const Job job = job_for(child, {secret.string()});
  ASSERT_EQ(::chown(job.path().c_str(), 65534, 65534), 0);
  (void)run(job);
  // The test process is root and could read the file itself, so the refusal shows that the opener
  // acts with the rights of the job file's owner.
  EXPECT_EQ(opened_, "refused");
  (void)end_wait(child);

  // What the owner may read opens.
  ASSERT_EQ(::chmod(secret.c_str(), 0644), 0);
  // A new child and a new job file are needed, because the first child has been ended and the file
  // name carries the PID.
  const pid_t reader = fork_waiting_child();
  const Job readable = job_for(reader, {secret.string()});
  ASSERT_EQ(::chown(readable.path().c_str(), 65534, 65534), 0);
  (void)run(readable);
  // With the same owner and directory as before, only the mode 0644 differs, so that alone
  // accounts for the change.
  EXPECT_EQ(opened_, "opened");
  (void)end_wait(reader);
}

}  // namespace
}  // namespace tarnwick::resident
