// The daemon's conversation with the service manager, seen from outside:
// the real program, started as systemd starts it (a notify socket, an
// activation socket at descriptor 3), with this test acting as systemd.
// Nothing here is timed: each step waits for the message or the exit that
// ends it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "resident/job_files.hpp"
#include "resident/waiting_child.hpp"
#include "support/cloud_frames.hpp"
#include "support/dgram_peer.hpp"
#include "support/fake_cloud.hpp"
#include "support/temp_dir.hpp"
#include "utils/sys/env.hpp"

namespace tarnwick {
namespace {

using test_support::TempDir;
namespace sys = utils::sys;

extern "C" char** environ;

// The service manager's end of the notify socket, or an activation socket.
using Dgram = test_support::DgramPeer;

// Longest a test waits for a line, a lookup or an exit before it gives up.
constexpr std::chrono::seconds kHangGuard{180};

// The program under test, its standard error kept in a memory file that the
// test reads while it runs (the program never blocks on it).
class Daemon {
 public:
  // `vars` are added to this process's environment (minus the service
  // manager's own variables); with `activation` >= 0 that socket is handed
  // over as descriptor 3 with LISTEN_FDS=1 and the child's own LISTEN_PID.
  Daemon(const std::vector<std::string>& args, const std::vector<std::string>& vars,
         int activation = -1)
      : Daemon(TARNWICK_BINARY, args, vars, activation) {}
  // The same with another program in front (a launcher that execs the
  // daemon in its place).
  Daemon(const std::string& program, const std::vector<std::string>& args,
         const std::vector<std::string>& vars, int activation = -1) {
    err_ = ::memfd_create("daemon-stderr", MFD_CLOEXEC);
    EXPECT_GE(err_, 0);
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
      const std::string v = *e;
      if (v.starts_with("NOTIFY_SOCKET=") || v.starts_with("LISTEN_") ||
          v.starts_with("WATCHDOG_") || v.starts_with("TARNWICK_LOG=") ||
          v.starts_with("RESIDENT_STATS_API_URL=") || v.starts_with("TARNWICK_FLAGS_PATH=")) {
        continue;
      }
      env.push_back(v);
    }
    // Whatever this machine's host product holds, the daemon talks to
    // nothing off it: statistics go to a closed loopback port, and no
    // feature flag turns a cloud service on.
    env.push_back("RESIDENT_STATS_API_URL=http://127.0.0.1:9/");
    env.push_back("TARNWICK_FLAGS_PATH=/nonexistent/feature_flags.json");
    env.insert(env.end(), vars.begin(), vars.end());
    if (activation >= 0) env.push_back("LISTEN_FDS=1");
    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv, cenv;
    for (auto& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);
    for (auto& e : env) cenv.push_back(e.data());
    // Room for LISTEN_PID, which only the child knows.
    char listen_pid[32] = "LISTEN_PID=";
    if (activation >= 0) cenv.push_back(listen_pid);
    cenv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      // Only async-signal-safe calls from here: this process runs threads.
      ::dup2(err_, 2);
      if (activation >= 0) {
        if (activation == 3) {
          ::fcntl(3, F_SETFD, 0);
        } else {
          ::dup2(activation, 3);
        }
        char* at = listen_pid + std::strlen(listen_pid);
        char digits[16];
        int n = 0;
        for (auto pid = static_cast<unsigned>(::getpid()); pid != 0; pid /= 10) {
          digits[n++] = static_cast<char>('0' + pid % 10);
        }
        while (n > 0) *at++ = digits[--n];
        *at = '\0';
      }
      ::execve(cargv[0], cargv.data(), cenv.data());
      ::_exit(127);
    }
  }
  ~Daemon() {
    if (pid_ > 0 && !status_) {
      ::kill(pid_, SIGKILL);
      wait();
    }
    ::close(err_);
  }

  [[nodiscard]] pid_t pid() const { return pid_; }
  // What the program has written to standard error by now.
  std::string log_so_far() {
    std::string text;
    char buf[8192];
    for (ssize_t n; (n = ::pread(err_, buf, sizeof buf, static_cast<off_t>(text.size()))) > 0;) {
      text.append(buf, static_cast<size_t>(n));
    }
    return text;
  }
  // How often `needle` is in the log by now.
  size_t count(const std::string& needle) {
    const std::string text = log_so_far();
    size_t n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
      ++n;
    }
    return n;
  }
  // Waits until the log holds `needle` `times` times; false when the
  // program ended (or hung) first.
  bool wait_for(const std::string& needle, size_t times = 1) {
    const auto give_up = std::chrono::steady_clock::now() + kHangGuard;
    while (count(needle) < times) {
      if (ended() || std::chrono::steady_clock::now() > give_up) return count(needle) >= times;
      ::usleep(5'000);
    }
    return true;
  }
  // Whether the program has ended (without waiting).
  bool ended() {
    if (status_) return true;
    int raw = 0;
    if (::waitpid(pid_, &raw, WNOHANG) != pid_) return false;
    status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    log_ = log_so_far();
    return true;
  }
  // Waits for the exit; the exit status (-1 after a signal).
  int wait() {
    if (!status_) {
      int raw = 0;
      ::waitpid(pid_, &raw, 0);
      status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
      log_ = log_so_far();
    }
    return *status_;
  }
  // The whole log, once the program has ended.
  [[nodiscard]] const std::string& log() const { return log_; }

 private:
  pid_t pid_ = -1;
  int err_ = -1;
  std::string log_;
  std::optional<int> status_;
};

std::vector<std::string> resident_args(const TempDir& dir, const std::string& stay_alive) {
  return {"--resident", "--resident-dir", dir.file("resident"), "--resident-stay-alive", stay_alive,
          "--resident-sensor-socket", dir.file("no-sensor.sock")};
}

TEST(DaemonLink, ReadyComesAfterTheExistingJobsAndStoppingEndsEveryExit) {
  TempDir dir;
  Dgram notify(dir.file("notify.sock"));
  {
    // Ended by SIGTERM.
    Daemon d(resident_args(dir, "0"),
             {"NOTIFY_SOCKET=" + notify.path(), "WATCHDOG_USEC=200000", "TARNWICK_LOG=debug"});
    const auto ready = notify.next();
    EXPECT_EQ(ready, "MAINPID=" + std::to_string(d.pid()) + "\nREADY=1");
    // The ready notice left after the job directories were loaded.
    EXPECT_NE(d.log_so_far().find("Loaded 0 existing jobs (0 upload, 0 notify)"),
              std::string::npos)
        << d.log_so_far();
    // The watchdog thread feeds the service manager from now on.
    EXPECT_EQ(notify.next(), "WATCHDOG=1");
    ::kill(d.pid(), SIGTERM);
    std::optional<std::string> last;
    while ((last = notify.next()) == "WATCHDOG=1") {
    }
    EXPECT_EQ(last, "STOPPING=1");
    EXPECT_EQ(d.wait(), 0) << d.log();
    EXPECT_NE(d.log().find("tw-watchdog thread spawned: half_interval=100ms, tick=100ms"),
              std::string::npos)
        << d.log();
  }
  // A watchdog pass already under way when the daemon stopped may still
  // have sent one notice after "STOPPING=1".
  for (const auto& late : notify.waiting()) EXPECT_EQ(late, "WATCHDOG=1");
  {
    // Ended by itself when idle (a one-second stay); a watchdog notice is
    // due only after 30 s.
    Daemon d(resident_args(dir, "1"),
             {"NOTIFY_SOCKET=" + notify.path(), "WATCHDOG_USEC=60000000"});
    EXPECT_EQ(notify.next(), "MAINPID=" + std::to_string(d.pid()) + "\nREADY=1");
    EXPECT_EQ(d.wait(), 0) << d.log();
    const auto rest = notify.waiting();
    EXPECT_EQ(rest, std::vector<std::string>{"STOPPING=1"});
  }
}

TEST(DaemonLink, NothingIsSentWithoutAUsableNotifySocket) {
  TempDir dir;
  // A 108-byte path cannot be addressed; a peer at its first 107 bytes
  // would receive whatever a cut-short address sent.
  const std::string prefix = dir.path().string() + "/";
  const std::string too_long = prefix + std::string(108 - prefix.size(), 'n');
  Dgram cut_short(too_long.substr(0, 107));
  for (const auto& value : std::vector<std::optional<std::string>>{std::nullopt, too_long}) {
    std::vector<std::string> vars = {"WATCHDOG_USEC=200000"};
    if (value) vars.push_back("NOTIFY_SOCKET=" + *value);
    Daemon d(resident_args(dir, "1"), vars);
    EXPECT_EQ(d.wait(), 0) << d.log();
  }
  EXPECT_TRUE(cut_short.waiting().empty());
}

TEST(DaemonLink, RunsUnderSystemdSocketActivate) {
  const std::string launcher = "/usr/bin/systemd-socket-activate";
  if (::access(launcher.c_str(), X_OK) != 0) {
    GTEST_SKIP() << "systemd-socket-activate is not installed here";
  }
  TempDir dir;
  Dgram notify(dir.file("notify.sock"));
  const std::string activation = dir.file("activation.sock");
  // The launcher listens, waits for the first datagram and then execs the
  // program in its own place, so the descriptor it passes carries the
  // program's own LISTEN_PID. Its environment is what -E gives.
  std::vector<std::string> args = {"--datagram", "-l", activation,
                                   "-E", "NOTIFY_SOCKET=" + notify.path(),
                                   "-E", "WATCHDOG_USEC=60000000",
                                   "-E", "TARNWICK_LOG=debug",
                                   "-E", "HASH_VERDICTS_SEEN_PATH=" + dir.file("seen.bin"),
                                   "-E", "RESIDENT_STATS_API_URL=http://127.0.0.1:9/",
                                   "-E", "TARNWICK_FLAGS_PATH=/nonexistent/feature_flags.json",
                                   TARNWICK_BINARY};
  const auto daemon_args = resident_args(dir, "1");
  args.insert(args.end(), daemon_args.begin(), daemon_args.end());
  Daemon d(launcher, args, {});
  // Wake it as a job writer does, once the socket is there.
  const int sender = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sys::UnixAddress addr;
  ASSERT_TRUE(sys::make_unix_address(activation, false, addr));
  while (::sendto(sender, "1", 1, 0, reinterpret_cast<sockaddr*>(&addr.addr), addr.len) != 1) {
    ASSERT_TRUE(errno == ENOENT || errno == ECONNREFUSED) << errno;
    ASSERT_EQ(::waitpid(d.pid(), nullptr, WNOHANG), 0) << d.log_so_far();
    ::usleep(10'000);
  }
  ::close(sender);
  EXPECT_EQ(notify.next(), "MAINPID=" + std::to_string(d.pid()) + "\nREADY=1") << d.log_so_far();
  EXPECT_EQ(d.wait(), 0) << d.log();
  EXPECT_EQ(notify.waiting(), std::vector<std::string>{"STOPPING=1"});
  EXPECT_NE(d.log().find("Got 1 activation file descriptors (LISTEN_PID matches)"),
            std::string::npos)
      << d.log();
}

// A daemon that routes its upload jobs to a fake of the batch instant-scan
// service: while the fake holds its answer, the daemon stays inside that
// job, which is how these tests place work behind its back. Upload jobs are
// polled only while none is queued or running, so a job written then waits
// on disk.
class HeldJob {
 public:
  HeldJob() : clean_(dir_.file("clean.php")) {
    std::ofstream(clean_) << "<?php echo 'hello';\n";
    test_support::write_and_load_dict(dir_.path() / "dict.dump");
    // Every file comes back white at once.
    const std::string white = test_support::poll_resp_frame(
        cloudonly::JobState::Complete, {{0, cloudonly::Verdict::White, ""}});
    cis_.play(test_support::FakeAction::reply(200, white, {{"X-CIS-Profile", "tarnwick_only"}}));
  }

  [[nodiscard]] const TempDir& dir() const { return dir_; }
  [[nodiscard]] std::string uploads() const { return dir_.file("resident/in/upload-jobs"); }

  // The daemon's arguments and variables: its upload jobs go to the fake,
  // every other service to a closed loopback port.
  [[nodiscard]] std::vector<std::string> args(const std::string& stay_alive) const {
    auto a = resident_args(dir_, stay_alive);
    a.insert(a.end(), {"--cloud-assist", "ID"});
    return a;
  }
  [[nodiscard]] std::vector<std::string> vars(std::vector<std::string> more) const {
    more.insert(more.end(),
                {"TARNWICK_LOG=info", "TARNWICK_RESIDENT_CIS=upload", "CIS_URL=" + cis_.url(),
                 "CLOUD_ONLY_DICT_PATH=" + dir_.file("dict.dump"),
                 "TARNWICK_RESIDENT_CIS_DEADLINE_MS=120000",
                 "CLOUDSCAN_URL=http://127.0.0.1:9/api/hashes/check",
                 "CLOUD_ONLY_SCAN_URL=http://127.0.0.1:9",
                 "HASH_VERDICTS_API_URL=http://127.0.0.1:9/",
                 "HASH_VERDICTS_SEEN_PATH=" + dir_.file("seen.bin")});
    return more;
  }

  // A process that writes its own upload job for the clean file and waits
  // for its verdict.
  [[nodiscard]] pid_t waiting_child() const {
    return resident::testing::fork_waiting_child(std::nullopt, uploads(),
                                                 resident::testing::job_body({clean_}));
  }
  [[nodiscard]] std::filesystem::path job_of(pid_t child) const {
    return std::filesystem::path(uploads()) / (std::to_string(child) + ".upload_job");
  }
  // Waits until the child's job file is in place.
  bool wait_job(pid_t child) const {
    const auto give_up = std::chrono::steady_clock::now() + kHangGuard;
    while (!std::filesystem::exists(job_of(child))) {
      if (std::chrono::steady_clock::now() > give_up) return false;
      ::usleep(1'000);
    }
    return true;
  }

  // Holds every answer of the fake from now on.
  void hold() { cis_.hold_answers(true); }
  void release() { cis_.hold_answers(false); }
  // Waits until `d` is inside a job whose answer the fake holds.
  bool wait_held(Daemon& d) {
    const auto give_up = std::chrono::steady_clock::now() + kHangGuard;
    while (cis_.answers_held() == 0) {
      if (d.ended() || std::chrono::steady_clock::now() > give_up) return false;
      ::usleep(1'000);
    }
    return true;
  }

 private:
  TempDir dir_;
  test_support::FakeCloud cis_;
  std::string clean_;
};

TEST(DaemonLink, AnExitWithJobsLeftWakesTheNextInstanceWhichAnswersThem) {
  HeldJob h;
  Dgram activation(h.dir().file("activation.sock"));
  pid_t left = -1;
  {
    // One megabyte of memory: the memory test after 25 jobs ends the
    // daemon. 24 upload jobs, each answered before the next is written...
    Daemon d(h.args("60"), h.vars({"MEMORY_LIMIT_MB_OVERRIDE=1"}), activation.fd());
    ASSERT_TRUE(d.wait_for("Starting resident mode event loop")) << d.log();
    for (int i = 0; i < 24; ++i) {
      ASSERT_EQ(resident::testing::wait_child(h.waiting_child()), SIGUSR2) << i << d.log_so_far();
    }
    // ...then the 25th, and while the daemon waits on its answer, after
    // its last poll, one more.
    h.hold();
    const pid_t last = h.waiting_child();
    ASSERT_TRUE(h.wait_held(d)) << d.log_so_far();
    left = h.waiting_child();
    ASSERT_TRUE(h.wait_job(left));
    h.release();
    EXPECT_EQ(resident::testing::wait_child(last), SIGUSR2);
    EXPECT_EQ(d.wait(), 0) << d.log();
    EXPECT_NE(d.log().find("Memory pressure exit"), std::string::npos) << d.log();
    EXPECT_NE(d.log().find("Exiting (MemoryPressure) with 1 job files still on disk"),
              std::string::npos)
        << d.log();
    EXPECT_NE(d.log().find("self-wake: activation datagram sent to " + activation.path()),
              std::string::npos)
        << d.log();
  }
  // The service manager sees the wake on the socket it listens on...
  EXPECT_EQ(activation.next(), "1");
  EXPECT_TRUE(activation.waiting().empty());
  {
    // ...and starts the next instance on it, which answers the job left
    // behind and, leaving nothing, wakes nobody.
    Daemon d(resident_args(h.dir(), "1"), {"TARNWICK_LOG=info"}, activation.fd());
    EXPECT_EQ(resident::testing::wait_child(left), SIGUSR2);
    EXPECT_EQ(d.wait(), 0) << d.log();
    EXPECT_NE(d.log().find("Loaded 1 existing jobs (1 upload, 0 notify)"), std::string::npos)
        << d.log();
    EXPECT_NE(d.log().find("Exiting (StayAliveTimeout) with 0 job files on disk"),
              std::string::npos)
        << d.log();
  }
  EXPECT_FALSE(std::filesystem::exists(h.job_of(left)));
  EXPECT_TRUE(activation.waiting().empty());
}

TEST(DaemonLink, AShutdownWithJobsLeftSendsNoWake) {
  HeldJob h;
  Dgram activation(h.dir().file("activation.sock"));
  Daemon d(h.args("0"), h.vars({}), activation.fd());
  ASSERT_TRUE(d.wait_for("Starting resident mode event loop")) << d.log();
  h.hold();
  const pid_t answered = h.waiting_child();
  ASSERT_TRUE(h.wait_held(d)) << d.log_so_far();
  const pid_t left = h.waiting_child();
  ASSERT_TRUE(h.wait_job(left));
  // The signal thread logs each signal before it sets the shutdown flag;
  // it logs a second signal only after the first one's flag is set.
  ::kill(d.pid(), SIGTERM);
  ASSERT_TRUE(d.wait_for("Received shutdown signal")) << d.log_so_far();
  ::kill(d.pid(), SIGTERM);
  ASSERT_TRUE(d.wait_for("Received shutdown signal", 2)) << d.log_so_far();
  h.release();
  EXPECT_EQ(resident::testing::wait_child(answered), SIGUSR2);
  EXPECT_EQ(d.wait(), 0) << d.log();
  EXPECT_NE(d.log().find("Exiting (ShutdownRequested) with 1 job files on disk"), std::string::npos)
      << d.log();
  EXPECT_EQ(d.log().find("self-wake"), std::string::npos) << d.log();
  EXPECT_TRUE(activation.waiting().empty());
  EXPECT_TRUE(std::filesystem::exists(h.job_of(left)));
  EXPECT_EQ(resident::testing::end_wait(left), SIGTERM);
}

}  // namespace
}  // namespace tarnwick
