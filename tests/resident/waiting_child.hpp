#pragma once
// A child process that waits for an upload verdict the way an uploading
// process does: SIGUSR1 and SIGUSR2 blocked, then sigtimedwait. It ends
// with the number of the first signal it took (SIGUSR1, SIGUSR2, or
// SIGTERM, which the test sends to end a wait that no verdict ends), or 0
// when the wait ran out. Optionally it first becomes another user and
// writes its own job file "<pid>.upload_job" (through a temporary name and
// a rename, so the daemon never sees it half-written).
//
// The child only makes async-signal-safe calls: it is forked from a test
// process that may run other threads.
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>

namespace tarnwick::resident::testing {

// Longest wait of a child; a test that works never comes near it.
inline constexpr int kChildWaitSeconds = 120;

namespace detail {
// Appends the decimal form of `n` at `out` (no allocation).
inline char* append_decimal(char* out, unsigned long n) {
  char digits[24];
  int len = 0;
  do {
    digits[len++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  while (len > 0) *out++ = digits[--len];
  return out;
}

inline char* append_text(char* out, const char* text) {
  const size_t n = std::strlen(text);
  std::memcpy(out, text, n);
  return out + n;
}

[[noreturn]] inline void child_main(std::optional<uid_t> uid, const char* job_dir,
                                    const char* body, size_t body_len) {
  if (uid) {
    const gid_t gid = static_cast<gid_t>(*uid);
    if (setgroups(1, &gid) != 0 || setgid(gid) != 0 || setuid(*uid) != 0) _exit(126);
  }
  if (job_dir != nullptr) {
    char tmp[4096];
    char final_name[4096];
    char* t = append_text(tmp, job_dir);
    t = append_text(t, "/.writing-");
    t = append_decimal(t, static_cast<unsigned long>(getpid()));
    *t = '\0';
    char* f = append_text(final_name, job_dir);
    f = append_text(f, "/");
    f = append_decimal(f, static_cast<unsigned long>(getpid()));
    f = append_text(f, ".upload_job");
    *f = '\0';
    const int fd = open(tmp, O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) _exit(125);
    size_t done = 0;
    while (done < body_len) {
      const ssize_t n = write(fd, body + done, body_len - done);
      if (n <= 0) _exit(125);
      done += static_cast<size_t>(n);
    }
    close(fd);
    if (rename(tmp, final_name) != 0) _exit(125);
  }
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGUSR1);
  sigaddset(&set, SIGUSR2);
  sigaddset(&set, SIGTERM);
  const timespec limit{kChildWaitSeconds, 0};
  const int sig = sigtimedwait(&set, nullptr, &limit);
  _exit(sig > 0 ? sig : 0);
}
}  // namespace detail

// fork(), tried again for a while when the system is short of processes or
// memory for it (EAGAIN, ENOMEM: a full parallel test run can get there for
// a moment); a fork that still fails says why on standard error. -1 then.
inline pid_t fork_with_retry() {
  for (int attempt = 0;; ++attempt) {
    const pid_t pid = fork();
    if (pid >= 0) return pid;
    const int err = errno;
    if ((err != EAGAIN && err != ENOMEM) || attempt == 100) {
      std::fprintf(stderr, "fork failed: %s\n", std::strerror(err));
      return -1;
    }
    const timespec pause{0, 20'000'000};
    nanosleep(&pause, nullptr);
  }
}

// Forks a waiting child. With `job_dir`, the child writes `body` as its
// own job file there. -1 when the fork failed.
inline pid_t fork_waiting_child(std::optional<uid_t> uid = std::nullopt,
                                const std::optional<std::string>& job_dir = std::nullopt,
                                const std::string& body = {}) {
  // Blocked before the fork, so the child inherits the mask and no signal
  // can come between its start and its wait.
  sigset_t set, old;
  sigemptyset(&set);
  sigaddset(&set, SIGUSR1);
  sigaddset(&set, SIGUSR2);
  sigaddset(&set, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &set, &old);
  const pid_t pid = fork_with_retry();
  if (pid == 0) {
    detail::child_main(uid, job_dir ? job_dir->c_str() : nullptr, body.data(), body.size());
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  return pid;
}

// The child's exit code (the signal it took, 0 after a timeout), or -1.
inline int wait_child(pid_t pid) {
  if (pid <= 0) return -1;  // no child: a wait for -1 would take any child
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Ends a child's wait: it exits with SIGTERM's number unless a verdict
// signal was already pending (the lower numbers are taken first).
inline int end_wait(pid_t pid) {
  if (pid > 0) kill(pid, SIGTERM);  // never kill(-1): every process
  return wait_child(pid);
}

}  // namespace tarnwick::resident::testing
