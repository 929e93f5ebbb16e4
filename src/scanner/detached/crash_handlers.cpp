// The crash side of detached mode: the fatal-signal handler, the terminate
// hook and the out-of-memory hook, all of which create the done marker
// before the process dies.
//
// Design note. The handler may run on any thread at any point, with the
// heap or a lock in any state, and possibly on the last few bytes of an
// exhausted stack. It therefore touches only the crash state (written once
// before the handlers were installed), one stack buffer and system calls
// that POSIX lists as async-signal-safe; it runs on the thread's alternate
// signal stack (SA_ONSTACK), and is not masked while it runs (SA_NODEFER),
// so that a fault inside it comes back to it and ends the process at once
// instead of being held back. After its work it restores the default action
// and raises the signal again, so the process ends as the signal would have
// ended it, core dump included. SIGTERM and SIGINT take the same way: the
// scan ends interrupted with the marker made and the signal's own status.
//
// The marker is made with openat from a descriptor of the work directory
// and O_NOFOLLOW: a link planted as "done" is never followed, and no path
// is resolved again after set-up. The handlers call the system directly,
// not through utils/sys: its fault hook is not async-signal-safe.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>
#include <string_view>

#include <fmt/format.h>

#include "allocator_runtime/allocator_runtime.hpp"
#include "scanner/detached/detached.hpp"
#include "utils/debug_form.hpp"
#include "utils/log.hpp"
#include "utils/sys.hpp"
#include "utils/thread.hpp"

namespace tarnwick::scanner::detached {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::scanner::detached";
constexpr const char* kDoneName = "done";
constexpr int kMarkerFlags = O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC;
// The marker made by the signal handler and the out-of-memory exit.
constexpr mode_t kCrashMarkerMode = 0644;
// The marker made by the terminate hook: ordinary file creation.
constexpr mode_t kHookMarkerMode = 0666;
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGABRT};
// The signals that stop a scan from outside (the agent's SIGTERM, a
// terminal's SIGINT): the scan ends there, interrupted, and the marker
// tells the agent so. No report is written for it, so none claims a
// finished scan. SIGKILL cannot be caught: the pid file then tells of a
// scan that is gone.
constexpr int kStopSignals[] = {SIGTERM, SIGINT};

// Process-wide crash state. Written by `install_crash_handlers` before any
// handler can run, never changed afterwards.
std::atomic<int> g_workdir_fd{-1};
std::atomic<bool> g_installed{false};
// Set by the first entry into the signal handler.
std::atomic<bool> g_entered{false};
std::atomic<std::terminate_handler> g_previous_terminate{nullptr};

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "the signal handler needs lock-free atomics");

void write_stderr(std::string_view text) noexcept {
  while (!text.empty()) {
    const ssize_t n = ::write(STDERR_FILENO, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text.remove_prefix(static_cast<size_t>(n));
  }
}

// -1 when no crash state is installed or the marker cannot be made (errno
// then tells why).
int open_marker(mode_t mode) noexcept {
  if (!g_installed.load(std::memory_order_acquire)) {
    errno = ENOENT;
    return -1;
  }
  return ::openat(g_workdir_fd.load(std::memory_order_relaxed), kDoneName, kMarkerFlags, mode);
}

std::string_view caught_line(int sig) noexcept {
  switch (sig) {
    case SIGSEGV:
      return "tarnwick: caught SIGSEGV during detached scan - created done marker\n";
    case SIGBUS:
      return "tarnwick: caught SIGBUS during detached scan - created done marker\n";
    case SIGABRT:
      return "tarnwick: caught SIGABRT during detached scan - created done marker\n";
    case SIGTERM:
      return "tarnwick: caught SIGTERM during detached scan - scan interrupted, created done "
             "marker\n";
    case SIGINT:
      return "tarnwick: caught SIGINT during detached scan - scan interrupted, created done "
             "marker\n";
    default:
      return "tarnwick: caught fatal signal during detached scan - created done marker\n";
  }
}

// "tarnwick: VmRSS: ...\n" from /proc/self/status, read into a stack buffer.
void write_rss_line() noexcept {
  char buf[kCrashPathBuffer];
  std::memset(buf, 0, sizeof buf);
  const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  size_t got = 0;
  while (got < sizeof buf) {
    const ssize_t n = ::read(fd, buf + got, sizeof buf - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  constexpr std::string_view kKey = "VmRSS:";
  if (got < kKey.size()) return;
  const std::string_view data(buf, got);
  const size_t at = data.find(kKey);
  if (at == std::string_view::npos) return;
  const size_t end = data.find('\n', at);
  write_stderr("tarnwick: ");
  write_stderr(data.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
  write_stderr("\n");
}

void crash_signal_handler(int sig) {
  if (g_entered.exchange(true)) ::_exit(128 + sig);
  const int fd = open_marker(kCrashMarkerMode);
  if (fd >= 0) ::close(fd);
  write_stderr(caught_line(sig));
  write_rss_line();
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

// Runs when an exception ends the process (one that no thread boundary
// caught): a panic that becomes an error result never gets here, so the
// marker does not appear before the reports are written.
[[noreturn]] void terminate_hook() {
  const int fd = open_marker(kHookMarkerMode);
  if (fd >= 0) {
    write_stderr("tarnwick: panic in detached scan - created done marker\n");
    ::close(fd);
  } else {
    write_stderr("tarnwick: failed to create done marker on panic: ");
    write_stderr(std::strerror(errno));
    write_stderr("\n");
  }
  if (const std::terminate_handler previous = g_previous_terminate.load()) previous();
  std::abort();
}

void install_signal_handlers() {
  struct sigaction action {};
  action.sa_handler = crash_signal_handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_ONSTACK | SA_NODEFER;
  for (int sig : kCrashSignals) ::sigaction(sig, &action, nullptr);
  for (int sig : kStopSignals) ::sigaction(sig, &action, nullptr);
}

}  // namespace

utils::Status DetachedMode::install_crash_handlers() {
  const size_t length = done_path_.native().size();
  if (length >= kCrashPathBuffer) {
    return utils::fail(fmt::format(
        "detached done-file path too long for crash-handler buffer ({} >= {} bytes): {} — "
        "refusing to start with a disabled OOM done-marker pipeline (would regress WRK-49061)",
        length, kCrashPathBuffer, utils::debug_quote(done_path_.native())));
  }
  const int fd = utils::sys::dup_cloexec(workdir_fd_.get());
  if (fd < 0) {
    return utils::fail(utils::Error(std::strerror(errno))
                           .context("Failed to keep the work directory open for crash handlers"));
  }
  g_workdir_fd.store(fd, std::memory_order_relaxed);
  g_installed.store(true, std::memory_order_release);
  (void)utils::ensure_signal_stack();
  install_signal_handlers();
  g_previous_terminate.store(std::get_terminate());
  std::set_terminate(terminate_hook);
  allocator_runtime::set_done_marker_hook(write_done_marker_signal_safe);
  TW_INFO("Detached crash handlers installed (done={})", utils::debug_quote(done_path_.native()));
  return {};
}

void write_done_marker_signal_safe() noexcept {
  const int fd = open_marker(kCrashMarkerMode);
  if (fd >= 0) ::close(fd);
}

}  // namespace tarnwick::scanner::detached
