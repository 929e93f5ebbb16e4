#pragma once
// Runs the built tarnwick executable with given arguments and environment and
// captures its exit status, standard output and standard error.
#include <grp.h>
#include <signal.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick::testing {

struct RunResult {
  int status = -1;  // exit status, or -1 when the process did not exit normally
  std::string out;
  std::string err;
};

// How the child is started, beyond arguments and environment.
struct RunOptions {
  // Runs the program as this user (and its group of the same number) when
  // the test runs as root; status 126 when the switch fails.
  std::optional<uid_t> uid;
  // Standard output is a pipe nobody reads any more: every write to it
  // fails with EPIPE (and raises SIGPIPE).
  bool stdout_reader_gone = false;
  // Largest file the program may write, in bytes (RLIMIT_FSIZE); a longer
  // write fails with EFBIG instead of raising SIGXFSZ.
  std::optional<rlim_t> file_size_limit;
};

// The hash-verdict store of whole-program tests that name none: the one the
// test run sets in the environment, else one in the temporary directory.
inline std::string test_hash_verdicts_store() {
  if (const char* set = std::getenv("HASH_VERDICTS_SEEN_PATH"); set != nullptr && *set != '\0') {
    return set;
  }
  return (std::filesystem::temp_directory_path() / "tarnwick-test-hash-verdicts-seen.bin").string();
}

inline RunResult run_tarnwick_with(const std::vector<std::string>& args,
                                   const std::vector<std::string>& env, const RunOptions& options) {
  int out_pipe[2], err_pipe[2];
  if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) return {};
  std::vector<std::string> argv_s{TARNWICK_BINARY};
  argv_s.insert(argv_s.end(), args.begin(), args.end());
  std::vector<std::string> env_s{"PATH=/usr/bin:/bin"};
  // A run with a server identity asks the hash lookup; unless the test
  // names an endpoint, it goes to a loopback port nobody listens on, so no
  // child ever reaches the real service.
  bool has_lookup_url = false;
  for (const auto& e : env) has_lookup_url |= e.rfind("CLOUDSCAN_URL=", 0) == 0;
  if (!has_lookup_url) env_s.push_back("CLOUDSCAN_URL=http://127.0.0.1:9/api/hashes/check");
  // The same for the instant-scan uploads of suspicious files.
  bool has_upload_url = false;
  for (const auto& e : env) has_upload_url |= e.rfind("CIS_URL=", 0) == 0;
  if (!has_upload_url) env_s.push_back("CIS_URL=http://127.0.0.1:9");
  env_s.insert(env_s.end(), env.begin(), env.end());
  // The program must never write the machine's real hash-verdict store (the
  // tests run as root in CI): unless the test names a store, use the test
  // run's own.
  const bool names_store = std::any_of(env.begin(), env.end(), [](const std::string& e) {
    return e.starts_with("HASH_VERDICTS_SEEN_PATH=");
  });
  if (!names_store) env_s.push_back("HASH_VERDICTS_SEEN_PATH=" + test_hash_verdicts_store());
  std::vector<char*> argv, envp;
  for (auto& s : argv_s) argv.push_back(s.data());
  for (auto& s : env_s) envp.push_back(s.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);

  if (options.stdout_reader_gone) {
    close(out_pipe[0]);
    out_pipe[0] = -1;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out_pipe[1], 1);
    dup2(err_pipe[1], 2);
    if (out_pipe[0] >= 0) close(out_pipe[0]);
    close(err_pipe[0]);
    if (options.uid && geteuid() == 0) {
      const gid_t gid = static_cast<gid_t>(*options.uid);
      if (setgroups(1, &gid) != 0 || setgid(gid) != 0 || setuid(*options.uid) != 0) _exit(126);
    }
    // The program must cope with the default disposition, whatever this
    // test process does with the signal.
    signal(SIGPIPE, SIG_DFL);
    if (options.file_size_limit) {
      signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{*options.file_size_limit, *options.file_size_limit};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
    }
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(out_pipe[1]);
  close(err_pipe[1]);
  RunResult r;
  pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&r.out, &r.err};
  int open_fds = out_pipe[0] >= 0 ? 2 : 1;
  while (open_fds > 0) {
    if (poll(fds, 2, -1) < 0) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buf[4096];
      const ssize_t n = read(fds[i].fd, buf, sizeof buf);
      if (n > 0) {
        sinks[i]->append(buf, static_cast<size_t>(n));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open_fds;
      }
    }
  }
  if (pid < 0) {
    // No child: a wait for -1 would take another child of this test.
    r.err += "fork failed\n";
    r.status = -1;
    return r;
  }
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  return r;
}

inline RunResult run_tarnwick(const std::vector<std::string>& args,
                              const std::vector<std::string>& env = {}) {
  return run_tarnwick_with(args, env, RunOptions{});
}

}  // namespace tarnwick::testing
