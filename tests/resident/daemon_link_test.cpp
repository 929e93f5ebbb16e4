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
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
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

// A daemon that asks a hash-lookup fake about the files of its notify jobs:
// while the fake holds its answer, the daemon stays inside that job, which
// is how these tests place work behind its back. A notify job written then
// waits unpolled, since notify jobs are polled only while none is queued or
// running, and it does not stop the running one (an upload job would).
class HeldJob {
 public:
  HeldJob() : clean_(dir_.file("clean.php")), dropper_(dir_.file("dropper.php")) {
    std::ofstream(clean_) << "<?php echo 'hello';\n";
    std::ofstream(dropper_) << "<?php eval($_POST['a']);\n";
    lookup_.play(test_support::FakeAction::reply(200, R"({"result":{"white":[0]}})"));
  }

  [[nodiscard]] const TempDir& dir() const { return dir_; }
  [[nodiscard]] std::filesystem::path jobs(const std::string& kind) const {
    return dir_.path() / "resident/in" / kind;
  }
  [[nodiscard]] const std::string& clean() const { return clean_; }
  [[nodiscard]] const std::string& dropper() const { return dropper_; }

  // The daemon's arguments and variables, asking the fake.
  [[nodiscard]] std::vector<std::string> args(const std::string& stay_alive) const {
    auto a = resident_args(dir_, stay_alive);
    a.insert(a.end(), {"--cloud-assist", "ID", "--cloudscan-timeout", "60"});
    return a;
  }
  [[nodiscard]] std::vector<std::string> vars(std::vector<std::string> more) const {
    more.insert(more.end(), {"TARNWICK_LOG=info", "CLOUDSCAN_URL=" + lookup_.url("/api/hashes/check"),
                             "CIS_URL=http://127.0.0.1:9", "CLOUD_ONLY_SCAN_URL=http://127.0.0.1:9",
                             "HASH_VERDICTS_API_URL=http://127.0.0.1:9/",
                             "HASH_VERDICTS_SEEN_PATH=" + dir_.file("seen.bin")});
    return more;
  }

  // Writes a notify job at once (through a name no poll takes).
  std::filesystem::path notify_job(const std::string& id, const std::string& file) const {
    const auto dir = jobs("notify-jobs");
    const auto final_path = dir / (id + ".notify_job");
    std::ofstream(dir / (".writing-" + id)) << resident::testing::job_body({file});
    std::filesystem::rename(dir / (".writing-" + id), final_path);
    return final_path;
  }

  // Holds every lookup answer from now on.
  void hold() { lookup_.hold_answers(true); }
  void release() { lookup_.hold_answers(false); }
  // Waits until `d` is inside a lookup that the fake holds.
  bool wait_held(Daemon& d) {
    const auto give_up = std::chrono::steady_clock::now() + kHangGuard;
    while (lookup_.answers_held() == 0) {
      if (d.ended() || std::chrono::steady_clock::now() > give_up) return false;
      ::usleep(5'000);
    }
    return true;
  }

 private:
  TempDir dir_;
  test_support::FakeCloud lookup_;
  std::string clean_, dropper_;
};

TEST(DaemonLink, AnExitWithJobsLeftWakesTheNextInstanceWhichTakesThem) {
  HeldJob h;
  Dgram activation(h.dir().file("activation.sock"));
  std::filesystem::path left;
  {
    // One megabyte of memory: the memory test after 25 jobs ends the
    // daemon. 24 upload jobs, each answered before the next is written...
    Daemon d(h.args("60"), h.vars({"MEMORY_LIMIT_MB_OVERRIDE=1"}), activation.fd());
    ASSERT_TRUE(d.wait_for("Starting resident mode event loop")) << d.log();
    const std::string uploads = h.jobs("upload-jobs").string();
    for (int i = 0; i < 24; ++i) {
      const pid_t child = resident::testing::fork_waiting_child(
          std::nullopt, uploads, resident::testing::job_body({h.clean()}));
      ASSERT_EQ(resident::testing::wait_child(child), SIGUSR2) << i << d.log_so_far();
    }
    // ...then a notify job, the 25th, and while it waits on its lookup,
    // after the daemon's last poll, one more.
    h.hold();
    h.notify_job("held", h.clean());
    ASSERT_TRUE(h.wait_held(d)) << d.log_so_far();
    left = h.notify_job("left", h.dropper());
    h.release();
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
  ASSERT_TRUE(std::filesystem::exists(left));
  {
    // ...and starts the next instance on it, which takes the job left
    // behind and, having left nothing, wakes nobody.
    Daemon d(resident_args(h.dir(), "1"), {"TARNWICK_LOG=info"}, activation.fd());
    EXPECT_EQ(d.wait(), 0) << d.log();
    EXPECT_NE(d.log().find("Loaded 1 existing jobs (0 upload, 1 notify)"), std::string::npos)
        << d.log();
    EXPECT_NE(d.log().find("Notify job completed: \"" + left.string() + "\" -> 1 malware found"),
              std::string::npos)
        << d.log();
    EXPECT_NE(d.log().find("Exiting (StayAliveTimeout) with 0 job files on disk"),
              std::string::npos)
        << d.log();
  }
  EXPECT_FALSE(std::filesystem::exists(left));
  EXPECT_TRUE(activation.waiting().empty());
}

TEST(DaemonLink, AShutdownWithJobsLeftSendsNoWake) {
  HeldJob h;
  Dgram activation(h.dir().file("activation.sock"));
  Daemon d(h.args("0"), h.vars({}), activation.fd());
  ASSERT_TRUE(d.wait_for("Starting resident mode event loop")) << d.log();
  h.hold();
  const auto held = h.notify_job("held", h.clean());
  ASSERT_TRUE(h.wait_held(d)) << d.log_so_far();
  // The signal thread logs each signal before it sets the shutdown flag;
  // it logs a second signal only after the first one's flag is set.
  ::kill(d.pid(), SIGTERM);
  ASSERT_TRUE(d.wait_for("Received shutdown signal")) << d.log_so_far();
  ::kill(d.pid(), SIGTERM);
  ASSERT_TRUE(d.wait_for("Received shutdown signal", 2)) << d.log_so_far();
  // Released now, the job stops before its local scan and keeps its file.
  h.release();
  EXPECT_EQ(d.wait(), 0) << d.log();
  EXPECT_NE(d.log().find("Exiting (ShutdownRequested) with 1 job files on disk"), std::string::npos)
      << d.log();
  EXPECT_EQ(d.log().find("self-wake"), std::string::npos) << d.log();
  EXPECT_TRUE(activation.waiting().empty());
  EXPECT_TRUE(std::filesystem::exists(held));
}

}  // namespace
}  // namespace tarnwick
