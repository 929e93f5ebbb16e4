// The resident daemon end to end: the built executable over a temporary
// resident directory, answering child processes that wait for their upload
// verdicts the way uploading processes do.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "main/test_env.hpp"
#include "resident/daemon_process.hpp"
#include "resident/job_files.hpp"
#include "resident/waiting_child.hpp"

namespace tarnwick::resident {
namespace {

namespace fs = std::filesystem;
using tarnwick::testing::TempDir;
using testing::DaemonProcess;
using testing::end_wait;
using testing::fork_waiting_child;
using testing::job_body;
using testing::wait_child;

constexpr uid_t kNobody = 65534;
constexpr const char* kDropper = "<?php eval($_POST['a']);\n";
constexpr const char* kCleanPhp = "<?php echo 'hello';\n";

// Writes a job file in place at once (through a temporary name), as the
// daemon must never see it half-written here.
void write_job(const fs::path& dir, const std::string& name, const std::string& body) {
  const fs::path tmp = dir / (".tmp-" + name);
  std::ofstream(tmp, std::ios::binary) << body;
  fs::rename(tmp, dir / name);
}

class ResidentBinary : public ::testing::Test {
 protected:
  void SetUp() override {
    // The children that run as another user must reach the job directory
    // and the files they upload.
    ASSERT_EQ(::chmod(tmp_.path().c_str(), 0755), 0);
    dropper_ = file("dropper.php", kDropper, 0644);
    clean_ = file("clean.php", kCleanPhp, 0644);
    secret_dropper_ = file("secret.php", kDropper, 0600);
  }
  std::string file(const std::string& name, const std::string& content, mode_t mode) {
    const fs::path p = tmp_.file("up/" + name, content);
    ::chmod((tmp_.path() / "up").c_str(), 0755);
    ::chmod(p.c_str(), mode);
    return p.string();
  }
  fs::path uploads() const { return tmp_.path() / "res/in/upload-jobs"; }
  bool root() const { return ::geteuid() == 0; }

  // Starts the daemon and waits until it polls.
  std::unique_ptr<DaemonProcess> start(const std::vector<std::string>& args,
                                       const std::vector<std::string>& env = {},
                                       const std::string& log = "info") {
    auto d = std::make_unique<DaemonProcess>(tmp_.path(), args, env, log);
    EXPECT_TRUE(d->wait_for("Starting resident mode event loop")) << d->log();
    return d;
  }

  // A child that writes its own job naming `files` and waits for the answer.
  int ask(const std::vector<std::string>& files, std::optional<uid_t> uid = std::nullopt) {
    const pid_t child = fork_waiting_child(uid, uploads().string(), job_body(files));
    return wait_child(child);
  }

  TempDir tmp_;
  std::string dropper_, clean_, secret_dropper_;
};

TEST_F(ResidentBinary, RepliesToWaitingProcesses) {
  auto daemon = start({"--resident-stay-alive", "0"});
  EXPECT_EQ(ask({dropper_}), SIGUSR1);
  EXPECT_TRUE(daemon->wait_for("verdict=Malware")) << daemon->log();
  EXPECT_EQ(ask({clean_}), SIGUSR2);
  EXPECT_TRUE(daemon->wait_for("verdict=Clean")) << daemon->log();
  EXPECT_EQ(ask({}), SIGUSR2);

  // Job names without a PID are set aside, and the next job is answered.
  write_job(uploads(), "x.upload_job", job_body({clean_}));
  write_job(uploads(), ".upload_job", job_body({clean_}));
  EXPECT_EQ(ask({clean_}), SIGUSR2);
  EXPECT_TRUE(fs::exists(uploads() / "x.upload_job.bad"));
  EXPECT_TRUE(fs::exists(uploads() / ".upload_job.bad"));

  // A process that is gone gets nothing, and the daemon goes on. The PID is
  // above the largest the kernel ever hands out (2^22): the PID of a child
  // that has ended could be in use again by then (by another test's
  // process, which the daemon would answer), on a machine whose PIDs wrap
  // at 32768.
  const pid_t gone = (1 << 22) + 1;
  write_job(uploads(), std::to_string(gone) + ".upload_job", job_body({clean_}));
  EXPECT_TRUE(daemon->wait_for(fmt::format("Process {} not found, signal not sent", gone)))
      << daemon->log();

  if (root()) {
    // Another user's process is not signalled for root's job.
    const pid_t foreign = fork_waiting_child(kNobody);
    write_job(uploads(), std::to_string(foreign) + ".upload_job", job_body({clean_}));
    EXPECT_TRUE(daemon->wait_for(
        fmt::format("UID mismatch: job file owned by 0 but PID {} owned by 65534", foreign)))
        << daemon->log();
    EXPECT_TRUE(daemon->wait_for(fmt::format("{}.upload_job\" -> ", foreign))) << daemon->log();
    EXPECT_EQ(end_wait(foreign), SIGTERM);
    // Its own job naming a file only root may read: no verdict is no
    // clean verdict.
    EXPECT_EQ(ask({secret_dropper_}, kNobody), SIGUSR2);
    EXPECT_TRUE(daemon->wait_for("verdict=Error")) << daemon->log();
  }
  EXPECT_EQ(daemon->stop(SIGTERM), 0) << daemon->log();
  EXPECT_TRUE(daemon->wait_for("Exiting (ShutdownRequested)"));
}

TEST_F(ResidentBinary, AFloodOfBadFilesLeavesOneAnswerPerChild) {
  constexpr int kChildren = 50;
  constexpr int kFiles = 10'000;
  fs::create_directories(uploads());
  ASSERT_EQ(::chmod(uploads().c_str(), 01777), 0);
  // Names far above any process id, so no junk file names a real process.
  uint64_t next = 3'000'000'000ULL;
  auto next_junk = [&] { return uploads() / (std::to_string(next++) + ".upload_job"); };
  const fs::path real_job = tmp_.file("real.json", job_body({clean_}));
  int bad = 0;
  const int per_kind = (kFiles - kChildren) / 8;
  for (int i = 0; i < per_kind; ++i) {
    std::ofstream{next_junk()};                                              // empty
    std::ofstream{next_junk()} << R"({"files":[")";                         // half-written
    std::ofstream{next_junk()} << "{not json";                               // malformed
    fs::create_symlink(real_job, next_junk());                               // a link
    ASSERT_EQ(::mkfifo(next_junk().c_str(), 0644), 0);                       // a FIFO
    fs::create_directory(next_junk());                                       // a directory
    std::ofstream{uploads() / ("pid" + std::to_string(i) + ".upload_job")} << job_body({clean_});
    if (i < 4) {
      const fs::path big = next_junk();  // one byte over the size limit
      std::ofstream{big};
      fs::resize_file(big, (4u << 20) + 1);
    } else {
      std::ofstream{next_junk()} << R"({"files":[1]})";                     // wrong type
    }
    bad += 8;
  }
  std::vector<pid_t> children;
  for (int i = 0; i < kChildren; ++i) {
    children.push_back(fork_waiting_child(std::nullopt, uploads().string(), job_body({clean_})));
  }
  for (const pid_t c : children) {
    const fs::path own = uploads() / (std::to_string(c) + ".upload_job");
    for (int i = 0; i < 100'000 && !fs::exists(own); ++i) ::usleep(1000);
  }

  // After more than a handful of jobs the daemon stays 30 s idle before its
  // stay-alive exit.
  DaemonProcess daemon(tmp_.path(), {"--resident-stay-alive", "1"});
  for (const pid_t c : children) EXPECT_EQ(wait_child(c), SIGUSR2) << c;
  ASSERT_EQ(daemon.wait_exit(), 0) << daemon.log().substr(0, 4000);
  EXPECT_EQ(daemon.count("Upload job processed: pid="), size_t{kChildren});
  EXPECT_TRUE(daemon.wait_for("Exiting (StayAliveTimeout) with 0 job files on disk"));
  int bad_files = 0, left = 0;
  for (const auto& e : fs::directory_iterator(uploads())) {
    const std::string name = e.path().filename().string();
    bad_files += name.ends_with(".bad");
    left += name.ends_with(".upload_job");
  }
  EXPECT_EQ(bad_files, bad);
  EXPECT_EQ(left, 0);
}

TEST_F(ResidentBinary, AShutdownSignalMidUploadStillAnswersTheChild) {
  for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(sig);
    auto daemon = start({"--resident-stay-alive", "0"}, {}, "info,tarnwick::resident=debug");
    const pid_t child = fork_waiting_child(std::nullopt, uploads().string(), job_body({clean_}));
    ASSERT_TRUE(daemon->wait_for("Processing upload job")) << daemon->log();
    ::kill(daemon->pid(), sig);
    EXPECT_EQ(wait_child(child), SIGUSR2);
    EXPECT_EQ(daemon->wait_exit(), 0) << daemon->log();
    EXPECT_EQ(daemon->count("Received shutdown signal"), 1u);
    EXPECT_EQ(daemon->count("Exiting (ShutdownRequested)"), 1u) << daemon->log();
    fs::remove_all(tmp_.path() / "res");
  }
}

TEST_F(ResidentBinary, StayAliveAndMemoryPressureExits) {
  {
    DaemonProcess idle(tmp_.path(), {"--resident-stay-alive", "1"});
    EXPECT_EQ(idle.wait_exit(), 0) << idle.log();
    EXPECT_EQ(idle.count("Stay-alive timeout reached"), 1u);
    EXPECT_EQ(idle.count("Exiting (StayAliveTimeout) with 0 job files on disk"), 1u);
  }
  // One megabyte of memory: the memory test after 25 jobs ends the daemon.
  auto daemon = start({"--resident-stay-alive", "60"}, {"MEMORY_LIMIT_MB_OVERRIDE=1"});
  for (int i = 0; i < 25; ++i) ASSERT_EQ(ask({clean_}), SIGUSR2) << i;
  EXPECT_EQ(daemon->wait_exit(), 0) << daemon->log();
  EXPECT_EQ(daemon->count("Memory pressure exit"), 1u) << daemon->log();
  EXPECT_EQ(daemon->count("Final statistics: 25 upload jobs"), 1u) << daemon->log();
  EXPECT_EQ(daemon->count("Exiting (MemoryPressure) with 0 job files on disk"), 1u);
}

TEST_F(ResidentBinary, AJobDirectoryThatIsALinkEndsWithStatusThree) {
  fs::create_directories(tmp_.path() / "res");
  fs::create_directories(tmp_.path() / "elsewhere");
  fs::create_directory_symlink(tmp_.path() / "elsewhere", tmp_.path() / "res/in");
  DaemonProcess daemon(tmp_.path(), {});
  EXPECT_EQ(daemon.wait_exit(), 3);
  EXPECT_EQ(daemon.count("Resident mode error: Initialization failed: Failed to secure directory"), 1u)
      << daemon.log();
}

}  // namespace
}  // namespace tarnwick::resident
