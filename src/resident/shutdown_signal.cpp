/*
 * Carries a signal to a shared atomic flag by way of a semaphore and a detached thread.
 * on_shutdown_signal posts, handler_thread_body wakes and sets the flag that g_flag holds at that
 * moment. The installer sets up the semaphore, then the thread, then the signal actions, so the
 * handler cannot run before what it needs exists.
 */
#include "resident/shutdown_signal.hpp"

#include <semaphore.h>
#include <signal.h>

#include <cerrno>
#include <cstring>
#include <mutex>

#include <fmt/format.h>

#include "resident/resident_error.hpp"
#include "utils/log.hpp"
#include "utils/thread.hpp"

namespace tarnwick::resident {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::resident";
constexpr const char* kHandlerThreadName = "shutdown-signal";
// The handler thread only waits and logs.
constexpr size_t kHandlerThreadStack = 256 * 1024;
constexpr int kShutdownSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Used without g_mutex, because a signal handler must not take a lock.
sem_t g_posted;
std::mutex g_mutex;
std::shared_ptr<std::atomic<bool>> g_flag;  // guarded by g_mutex
bool g_installed = false;                   // guarded by g_mutex

extern "C" void on_shutdown_signal(int) {
  // sem_post may change errno, and the interrupted code may be about to read it.
  const int saved = errno;
  (void)sem_post(&g_posted);
  errno = saved;
}

void handler_thread_body() {
  for (;;) {
    if (sem_wait(&g_posted) != 0) continue;  // EINTR: wait again
    TW_INFO("Received shutdown signal");
    std::shared_ptr<std::atomic<bool>> flag;
    {
      std::lock_guard lock(g_mutex);
      // The copy keeps the flag alive after the lock is released, even if another install replaces
      // g_flag meanwhile.
      flag = g_flag;
    }
    if (flag) flag->exchange(true);
  }
}

}  // namespace

utils::Status install_shutdown_signal_handler(std::shared_ptr<std::atomic<bool>> flag,
                                              utils::sys::Env& env) {
  std::lock_guard lock(g_mutex);
  g_flag = std::move(flag);
  if (g_installed) return {};
  if (sem_init(&g_posted, 0, 0) != 0) {
    return utils::fail(OsError::from_errno(errno).text());
  }
  auto thread = utils::NamedThread::spawn(kHandlerThreadName, kHandlerThreadStack,
                                          handler_thread_body, env);
  if (!thread) return utils::fail(thread.error());
  (void)thread->detach();
  g_installed = true;
  struct sigaction action {};
  action.sa_handler = on_shutdown_signal;
  sigemptyset(&action.sa_mask);
  // Many interrupted system calls resume by themselves, so code that should stop has to look at
  // the flag and not wait for EINTR.
  action.sa_flags = SA_RESTART;
  for (const int sig : kShutdownSignals) {
    if (env.sigaction(sig, &action, nullptr) != 0) {
      return utils::fail(fmt::format("cannot handle signal {}: {}", sig,
                                     OsError::from_errno(errno).text()));
    }
  }
  return {};
}

}  // namespace tarnwick::resident
