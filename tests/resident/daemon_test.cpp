/*
 * Runs the resident daemon inside the test process, over a temporary directory, a manual clock and
 * handlers that only record. A test puts job files on disk, before the start or from within a
 * handler, then drives initialize and run and checks the order of handled names, the files left
 * over and the exit reason. The daemon works with state the fixture owns (clock, shutdown flag,
 * recorded names), so it has to be gone before the fixture is. That state carries over between
 * several daemons made in one test, which is why looping tests reset what they compare.
 */
#include "resident/daemon.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "main/test_env.hpp"
#include "resident/job_files.hpp"
#include "support/log_lines.hpp"

namespace tarnwick::resident {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using tarnwick::testing::TempDir;
using testing::job_body;
using testing::write_raw;

// Counts what the daemon reports instead of telling a service manager. The on_keepalive hook lets
// a test act from inside a running loop, which otherwise gives control back only at exit.
class FakeLink final : public ServiceManagerLink {
 public:
  void notify_ready() override { ++ready; }
  void keepalive() override {
    // Counted before the hook runs, so the hook sees a number that includes the present call.
    ++keepalives;
    if (on_keepalive) on_keepalive();
  }
  std::optional<utils::NamedThread> spawn_watchdog_thread(std::shared_ptr<std::atomic<bool>>) override {
    return std::nullopt;
  }
  void notify_stopping() override { ++stopping; }
  void self_wake() override { ++wakes; }

  int ready = 0, keepalives = 0, stopping = 0, wakes = 0;
  std::function<void()> on_keepalive;
};

void no_trim() noexcept {}

// A daemon over a temporary resident directory, a manual clock and job
// handlers that record what they are given.
class Daemon : public ::testing::Test {
 protected:
  fs::path res() const { return tmp_.path() / "res"; }
  fs::path uploads() const { return res() / "in/upload-jobs"; }
  fs::path notifies() const { return res() / "in/notify-jobs"; }

  // The stem is the whole name before the suffix: "123" gives 123.upload_job and an empty stem
  // gives .upload_job. An empty or cut-off body imitates a file still being written.
  fs::path upload_file(const std::string& stem, const std::string& body = job_body({"/up/a.php"})) {
    return write_raw(uploads() / (stem + ".upload_job"), body);
  }

  // Builds a daemon without initialising it. The daemon owns the link; link_ only points at it, so
  // it is valid until that daemon is destroyed and is replaced by the next call.
  std::unique_ptr<ResidentMode> make(uint64_t stay_alive) {
    ResidentConfig config = ResidentConfig{}.with_resident_dir(res());
    config.stay_alive = stay_alive;
    config.memory_limit_mb_override = memory_override_;
    auto link = std::make_unique<FakeLink>();
    // Taken before the move below, which leaves `link` null.
    link_ = link.get();
    DaemonParts parts;
    parts.env = &env_;
    parts.link = std::move(link);
    parts.trim = no_trim;
    parts.ignore_paths_file = tmp_.path() / "no-ignore-list";
    parts.upload = [this](const Job& job, JobScanContext&, ResidentStats& stats, uint64_t cap, bool,
                          const whitelist::IgnorePathList&) -> std::expected<UploadVerdict, ResidentError> {
      EXPECT_EQ(cap, kUploadOversizeReadCap);
      // The name is recorded before the test's own hook is called, so during the first job
      // handled_ already has size 1.
      handled_.push_back(job.path().filename().string());
      last_job_at_ = env_.monotonic();
      // This handler replaces the real one, so a job enters the statistics only if it is recorded
      // here.
      if (count_jobs_) stats.record_upload_job(0);
      if (on_upload_) return on_upload_(job);
      return UploadVerdict::Clean;
    };
    parts.notify = [this](const Job& job, const ResidentConfig&, JobScanContext&, ResidentStats&,
                          const PreemptionTest& preempt) -> std::expected<NotifyJobResult, ResidentError> {
      // Unlike the upload handler this leaves last_job_at_ alone, so idle times can be measured
      // from upload jobs only.
      handled_.push_back(job.path().filename().string());
      if (on_notify_) return on_notify_(job, preempt);
      return NotifyJobResult::empty();
    };
    return std::make_unique<ResidentMode>(config, JobScanContext{}, nullptr, shutdown_, std::move(parts));
  }

  // Initialises and runs a daemon to its exit reason.
  ExitReason run_to_exit(uint64_t stay_alive) {
    // The daemon dies when this function returns, and link_ dangles from then on; tests that look
    // at the link call make themselves.
    auto daemon = make(stay_alive);
    EXPECT_TRUE(daemon->initialize());
    auto reason = daemon->run();
    EXPECT_TRUE(reason) << (reason ? "" : reason.error().message());
    exited_at_ = env_.monotonic();
    // A failed run has already failed the expectation above; the fallback value merely lets the
    // function return.
    return reason.value_or(ExitReason::ShutdownRequested);
  }

  // Matches the end of the name only: "x.upload_job.bad" counts for ".bad" but not for
  // ".upload_job".
  size_t count_in(const fs::path& dir, std::string_view suffix) const {
    size_t n = 0;
    for (const auto& e : fs::directory_iterator(dir)) n += e.path().filename().string().ends_with(suffix);
    return n;
  }

  // Both directories exist before any daemon does, so a test can leave jobs for the first poll.
  void SetUp() override { fs::create_directories(uploads()); fs::create_directories(notifies()); }

  TempDir tmp_;
  std::optional<std::string> memory_override_;  // the override setting of the daemons made
  // The clock is not reset between daemons of one test, so times are compared as differences.
  testing::SleepHookEnv env_;
  FakeLink* link_ = nullptr;
  std::shared_ptr<std::atomic<bool>> shutdown_ = std::make_shared<std::atomic<bool>>(false);
  std::vector<std::string> handled_;
  std::function<std::expected<UploadVerdict, ResidentError>(const Job&)> on_upload_;
  std::function<std::expected<NotifyJobResult, ResidentError>(const Job&, const PreemptionTest&)> on_notify_;
  bool count_jobs_ = false;
  std::chrono::nanoseconds last_job_at_{};
  std::chrono::nanoseconds exited_at_{};
};

TEST_F(Daemon, UploadJobsWithoutPidAreSetAsideAndTheNextJobIsAnswered) {
  upload_file("x");
  upload_file("");
  upload_file("123");
  on_upload_ = [this](const Job&) -> std::expected<UploadVerdict, ResidentError> {
    // One more arrives while a job runs: it is set aside at the next poll.
    if (handled_.size() == 1) {
      // Written during job 123 only. When 77 runs, handled_ has two entries and nothing more is
      // added, so the run can end.
      upload_file("not-a-pid");
      upload_file("77");
    }
    return UploadVerdict::Clean;
  };
  EXPECT_EQ(run_to_exit(1), ExitReason::StayAliveTimeout);
  EXPECT_EQ(handled_, (std::vector<std::string>{"123.upload_job", "77.upload_job"}));
  for (const char* bad : {"x.upload_job.bad", ".upload_job.bad", "not-a-pid.upload_job.bad"}) {
    EXPECT_TRUE(fs::exists(uploads() / bad)) << bad;
  }
  EXPECT_EQ(count_in(uploads(), ".upload_job"), 0u);
}

TEST_F(Daemon, OnePollTakesInABoundedShareOfAFlood) {
  struct Case {
    size_t files;
    size_t padding;  // bytes of an ignored member in each file
    size_t queued;
  };
  // In the last case 64 paddings of 1,048,576 bytes plus the JSON around them come to just over 64
  // MiB, so the byte bound stops the poll before all 70 files are in.
  const Case cases[] = {
      {300, 0, kMaxJobsPerPoll},
      {kMaxJobsPerPoll - 1, 0, kMaxJobsPerPoll - 1},
      {70, 1 << 20, 64},  // 64 files of just over 1 MiB reach the byte bound
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.files);
    // Queued jobs keep their files until they are handled, and no job is run here, so the previous
    // case's files have to be cleared.
    fs::remove_all(uploads());
    fs::create_directories(uploads());
    const std::string pad(c.padding, 'p');
    for (size_t i = 0; i < c.files; ++i) {
      upload_file(std::to_string(1000 + i),
                  R"({"files":["L3RtcC9h"],"pad":")" + pad + R"("})");
    }
    auto daemon = make(1);
    ASSERT_TRUE(daemon->initialize());
    // The queue is filled without a call to run: initialize does the first poll itself.
    EXPECT_EQ(daemon->queue().size(), c.queued);
    EXPECT_EQ(count_in(uploads(), ".upload_job"), c.files);  // the rest wait on disk
  }
}

TEST_F(Daemon, UnfinishedFilesCostOnePollAtMostItsPauseBudget) {
  for (int i = 0; i < 50; ++i) upload_file(std::to_string(2000 + i), "");
  upload_file("3000", R"({"files":[")");
  {
    auto daemon = make(1);
    ASSERT_TRUE(daemon->initialize());
    EXPECT_LE(env_.slept(), std::chrono::nanoseconds(kMaxPollRetryPause));
    EXPECT_EQ(daemon->queue().size(), 0u);
    // The file that used up the budget had its whole grace time; the others
    // may still be being written as far as the daemon knows: not set aside.
    EXPECT_LE(count_in(uploads(), ".bad"), 1u);
    // Of 51 files at most one was set aside, which leaves at least 50.
    EXPECT_GE(count_in(uploads(), ".upload_job"), 50u);
  }
  // Long after their last change they are bad files.
  env_.wall_after_change(uploads() / "3000.upload_job", 10s);
  // File 3000 was written last, so a wall clock ten seconds past its change is at least as far
  // past the change of the other 50.
  EXPECT_EQ(run_to_exit(1), ExitReason::StayAliveTimeout);
  EXPECT_EQ(count_in(uploads(), ".bad"), 51u);
  EXPECT_TRUE(handled_.empty());
}

TEST_F(Daemon, MemoryIsTestedEveryTwentyFiveJobsOnAnEmptyQueue) {
  // 1 MB of effective memory: this test process is always above the
  // threshold, so the first test that runs ends the daemon.
  memory_override_ = "1";
  struct Case {
    size_t jobs;
    ExitReason reason;
  };
  const Case cases[] = {
      {kJobsPerMemoryTest, ExitReason::MemoryPressure},
      // The 25th job leaves one queued: that test is skipped, not postponed.
      {kJobsPerMemoryTest + 1, ExitReason::StayAliveTimeout},
      {kJobsPerMemoryTest - 1, ExitReason::StayAliveTimeout},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.jobs);
    // The cases share one fixture, and the size check below must count this case's jobs only.
    handled_.clear();
    for (size_t i = 0; i < c.jobs; ++i) upload_file(std::to_string(5000 + i));
    EXPECT_EQ(run_to_exit(1), c.reason);
    // Holds for the memory exit too: the test needs an empty queue, so no accepted job is left
    // behind by it.
    EXPECT_EQ(handled_.size(), c.jobs);
  }
}

// Zero stands for unknown memory and gives the cap, since a threshold of 0 would end every daemon
// at its first test. 80% of 1024 is 819.2, rounded down to 819; 80% of 768'000 is 614'400, where
// the cap applies. The largest value checks that the calculation does not wrap around.
TEST(DaemonThreshold, EightyPercentCappedAndUnknownMemoryIsNotZero) {
  EXPECT_EQ(vmrss_exit_threshold_kb(0), kVmrssExitCapKb);
  EXPECT_EQ(vmrss_exit_threshold_kb(1024), 819u);
  EXPECT_EQ(vmrss_exit_threshold_kb(700'000), 560'000u);
  EXPECT_EQ(vmrss_exit_threshold_kb(768'000), kVmrssExitCapKb);
  EXPECT_EQ(vmrss_exit_threshold_kb(UINT64_MAX), kVmrssExitCapKb);
}

TEST_F(Daemon, IdleExitWaitsLongerAfterABusyPeriod) {
  struct Case {
    size_t jobs;
    std::chrono::seconds idle;
  };
  // The setting is 10 s in both cases; one more recorded job lifts the wait to 30 s.
  const Case cases[] = {{kEarlyIdleJobs - 1, 10s}, {kEarlyIdleJobs, 30s}};
  count_jobs_ = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.jobs);
    for (size_t i = 0; i < c.jobs; ++i) upload_file(std::to_string(6000 + i));
    EXPECT_EQ(run_to_exit(10), ExitReason::StayAliveTimeout);
    const auto idle = exited_at_ - last_job_at_;
    EXPECT_GE(idle, c.idle);
    // The upper bound keeps the 10 s case from passing with the long wait; the extra second leaves
    // room for the polling steps.
    EXPECT_LT(idle, c.idle + 1s);
  }
}

TEST_F(Daemon, StayAliveZeroNeverEndsForIdleness) {
  auto daemon = make(0);
  ASSERT_TRUE(daemon->initialize());
  // Set after make, which creates the link, and before run, which would not return without it.
  // 5000 keepalives in 500 s means one per 100 ms of manual time.
  link_->on_keepalive = [this] {
    if (link_->keepalives == 5000) shutdown_->store(true);  // 500 s idle
  };
  const auto reason = daemon->run();
  ASSERT_TRUE(reason);
  EXPECT_EQ(*reason, ExitReason::ShutdownRequested);
  EXPECT_EQ(link_->ready, 1);
}

TEST_F(Daemon, AnUploadJobInterruptsANotifyJobWhichRunsAgainAfterIt) {
  write_raw(notifies() / "n1.notify_job", job_body({"/site/a.php"}));
  int notify_runs = 0;
  on_notify_ = [&](const Job&, const PreemptionTest& preempt) -> std::expected<NotifyJobResult, ResidentError> {
    // The first run sees no upload job, writes one and sees it at once, so the test passed in
    // looks for new work at each call. The second run finishes, and only then is the notify file
    // gone.
    if (++notify_runs == 1) {
      EXPECT_FALSE(preempt());
      upload_file("88");
      EXPECT_TRUE(preempt());
      return NotifyJobResult::interrupted();
    }
    return NotifyJobResult::clean(1);
  };
  EXPECT_EQ(run_to_exit(1), ExitReason::StayAliveTimeout);
  EXPECT_EQ(handled_, (std::vector<std::string>{"n1.notify_job", "88.upload_job", "n1.notify_job"}));
  EXPECT_EQ(count_in(notifies(), ".notify_job"), 0u);
}

TEST_F(Daemon, AHandlerErrorEndsTheDaemonAndKeepsTheJobFile) {
  upload_file("99");
  on_upload_ = [](const Job&) -> std::expected<UploadVerdict, ResidentError> {
    return std::unexpected(ResidentError::send_signal(99, "Invalid argument"));
  };
  auto daemon = make(1);
  ASSERT_TRUE(daemon->initialize());
  // Called directly because run_to_exit expects success. The error comes out of run unchanged, and
  // the job's file stays although its handler ran.
  const auto reason = daemon->run();
  ASSERT_FALSE(reason);
  EXPECT_EQ(reason.error().kind(), ResidentError::Kind::SendSignal);
  EXPECT_TRUE(fs::exists(uploads() / "99.upload_job"));
}

TEST_F(Daemon, ExitDecisions) {
  struct Case {
    std::string name;
    ExitReason reason;
    bool shutdown_flag;
    bool pending_file;
    bool directory_gone;
    std::string line;
    int wakes;
  };
  const std::vector<Case> cases = {
      {"clean exit", ExitReason::StayAliveTimeout, false, false, false,
       "Exiting (StayAliveTimeout) with 0 job files on disk", 0},
      {"work left", ExitReason::MemoryPressure, false, true, false,
       "Exiting (MemoryPressure) with 1 job files still on disk", 1},
      {"a requested shutdown never wakes", ExitReason::MemoryPressure, true, true, false,
       "Exiting (ShutdownRequested) with 1 job files on disk", 0},
      {"unknown work wakes", ExitReason::SessionCap, false, false, true,
       "Exiting (SessionCap) but the job directories could not be enumerated", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(res());
    // The third case leaves the flag set, so it is cleared before the next daemon is made.
    shutdown_->store(false);
    auto daemon = make(1);
    ASSERT_TRUE(daemon->initialize());
    // Added after initialize and its poll, so the job is on disk but not in the queue: shutdown
    // has to count files, not queue entries.
    if (c.pending_file) upload_file("4242");
    if (c.directory_gone) fs::remove_all(notifies());
    // A set flag overrides the reason passed in: MemoryPressure is logged as ShutdownRequested,
    // and the file left over causes no wake.
    shutdown_->store(c.shutdown_flag);
    // Created only now, so that it collects the lines of shutdown and not those of initialize.
    test_support::LogLines logs;
    daemon->shutdown(c.reason);
    EXPECT_TRUE(logs.has(c.line)) << logs.all();
    EXPECT_EQ(link_->wakes, c.wakes);
    EXPECT_EQ(link_->stopping, 1);
  }
}

TEST_F(Daemon, AJobDirectoryThatIsALinkFailsInitialisation) {
  fs::remove_all(res() / "in");
  fs::create_directories(tmp_.path() / "elsewhere");
  // The link's target exists, so the failure comes from the link itself and not from a missing
  // directory.
  fs::create_directory_symlink(tmp_.path() / "elsewhere", res() / "in");
  auto daemon = make(1);
  const auto ready = daemon->initialize();
  ASSERT_FALSE(ready);
  EXPECT_EQ(ready.error().kind(), ResidentError::Kind::Initialization);
  EXPECT_NE(ready.error().message().find("Failed to secure directory"), std::string::npos)
      << ready.error().message();
  // A daemon that fails to initialise must not have reported itself ready.
  EXPECT_EQ(link_->ready, 0);
}

}  // namespace
}  // namespace tarnwick::resident
