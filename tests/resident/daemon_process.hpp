#pragma once
// The built tarnwick executable started as the resident daemon over a
// temporary resident directory, with the built-in signatures and the
// feature-flag file of the test's own directory. Its standard error goes to
// a file the test reads while it runs; nothing here depends on timing but
// the hang guards, which a working test never comes near.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "main/run_binary.hpp"
#include "resident/waiting_child.hpp"

namespace tarnwick::resident::testing {

// Longest a test waits for a line or an exit before it gives up.
inline constexpr std::chrono::seconds kDaemonHangGuard{180};

// The command line `tarnwick --resident --resident-dir {dir}/res` plus
// `args`, and the environment the daemon gets in a test directory (with
// `env` added): its own feature-flag file (written here, empty) and the hash
// lookup pointed at a closed loopback port.
inline std::vector<std::string> daemon_argv(const std::filesystem::path& dir,
                                            const std::vector<std::string>& args) {
  std::vector<std::string> argv{TARNWICK_BINARY, "--resident", "--resident-dir",
                                (dir / "res").string()};
  argv.insert(argv.end(), args.begin(), args.end());
  return argv;
}
inline std::vector<std::string> daemon_env(const std::filesystem::path& dir,
                                           const std::vector<std::string>& env,
                                           const std::string& log) {
  std::vector<std::string> out{
      "PATH=/usr/bin:/bin", "NO_COLOR=1", "TARNWICK_LOG=" + log,
      "TARNWICK_FLAGS_PATH=" + (dir / "flags.json").string(),
      "CLOUDSCAN_URL=http://127.0.0.1:9/api/hashes/check",
      "HASH_VERDICTS_SEEN_PATH=" + tarnwick::testing::test_hash_verdicts_store()};
  out.insert(out.end(), env.begin(), env.end());
  std::ofstream(dir / "flags.json") << R"({"flags":{}})";
  return out;
}

// Forks and runs `argv` with exactly `env`: standard error on `err_fd`,
// standard input and output on /dev/null, no signal blocked (the daemon must
// see the signals a service manager sends), leading a process group of its
// own when `own_group`. The child's pid, or -1 when the fork failed.
inline pid_t spawn_daemon(std::vector<std::string> argv_s, std::vector<std::string> env_s,
                          int err_fd, bool own_group) {
  std::vector<char*> argv, envp;
  for (auto& s : argv_s) argv.push_back(s.data());
  for (auto& s : env_s) envp.push_back(s.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  const pid_t pid = fork_with_retry();
  if (pid == 0) {
    if (own_group) ::setpgid(0, 0);
    ::dup2(err_fd, 2);
    const int null_fd = ::open("/dev/null", O_RDWR);
    ::dup2(null_fd, 0);
    ::dup2(null_fd, 1);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  return pid;
}

class DaemonProcess {
 public:
  // Starts `tarnwick --resident --resident-dir {dir}/res` plus `args`.
  DaemonProcess(const std::filesystem::path& dir, const std::vector<std::string>& args,
                const std::vector<std::string>& env = {}, const std::string& log = "info")
      : log_path_(dir / "daemon.log") {
    const int log_fd = ::open(log_path_.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0644);
    pid_ = spawn_daemon(daemon_argv(dir, args), daemon_env(dir, env, log), log_fd, false);
    ::close(log_fd);
  }
  ~DaemonProcess() {
    if (pid_ > 0 && !status_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  DaemonProcess(const DaemonProcess&) = delete;
  DaemonProcess& operator=(const DaemonProcess&) = delete;

  [[nodiscard]] pid_t pid() const { return pid_; }

  [[nodiscard]] std::string log() const {
    std::ifstream in(log_path_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  [[nodiscard]] size_t count(const std::string& needle) const {
    const std::string text = log();
    size_t n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
  }

  // Waits until the log holds `needle` at least `times` times, or the
  // daemon ended; true when it does.
  bool wait_for(const std::string& needle, size_t times = 1) {
    const auto give_up = std::chrono::steady_clock::now() + kDaemonHangGuard;
    while (std::chrono::steady_clock::now() < give_up) {
      if (count(needle) >= times) return true;
      if (exited()) return count(needle) >= times;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  // The exit status once the daemon ended by itself (-1: killed by a
  // signal, or it hung and was killed).
  int wait_exit() {
    const auto give_up = std::chrono::steady_clock::now() + kDaemonHangGuard;
    while (!exited() && std::chrono::steady_clock::now() < give_up) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!status_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
      status_ = -1;
    }
    return *status_;
  }

  // Signals the daemon unless it has ended and been reaped already: its
  // PID may then belong to another process.
  int stop(int sig) {
    if (!exited()) ::kill(pid_, sig);
    return wait_exit();
  }

  // How the process stands, for failure messages: "running", "exit status
  // N" or "killed by signal N".
  [[nodiscard]] std::string state() {
    if (!exited()) return "running";
    if (pid_ <= 0) return "never started (the fork failed)";
    if (WIFSIGNALED(raw_status_)) return "killed by signal " + std::to_string(WTERMSIG(raw_status_));
    return "exit status " + std::to_string(*status_);
  }

 private:
  bool exited() {
    if (status_) return true;
    if (pid_ <= 0) {
      // Never started: there is no child to wait for (a wait for -1 would
      // take any child of the test).
      status_ = -1;
      return true;
    }
    int st = 0;
    if (::waitpid(pid_, &st, WNOHANG) != pid_) return false;
    raw_status_ = st;
    status_ = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return true;
  }

  std::filesystem::path log_path_;
  pid_t pid_ = -1;
  std::optional<int> status_;
  int raw_status_ = 0;
};

}  // namespace tarnwick::resident::testing
