#pragma once
// Threads with a name and a known stack size.
//
// Deep recursion on hostile input needs known stacks ("scanner" 8 MiB,
// interpreter workers 16 MiB), which std::thread cannot set. `NamedThread`
// starts a pthread with the given stack size, names it (the kernel keeps 15
// bytes of the name), and catches whatever escapes its body: `join()` hands
// the escaped exception back so the caller can report "... panicked: {}".
//
// A thread can be asked to stop (`request_stop`; the body polls the
// `StopFlag` it was given) and can be let go (`detach`): a detached thread
// runs on by itself, and the `ThreadWatch` that `detach` returns, like the
// process-wide `detached_threads_running()` count, lets a caller or a test
// see whether it has ended. Detached threads are for work the program may
// abandon (uploaders at the end of a scan, a close watchdog); everything
// else is joined.
//
// Every thread the program starts also gets its own alternate signal stack
// (`ensure_signal_stack`), so that a fatal-signal handler still runs after a
// stack overflow has used up the thread's ordinary stack.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "utils/error.hpp"

namespace tarnwick::utils::sys {
class Env;
}

namespace tarnwick::utils {

// Shared between a thread and its owner: set by `request_stop`, read by
// the body. Safe from any thread.
class StopFlag {
 public:
  [[nodiscard]] bool stop_requested() const noexcept {
    return stop_.load(std::memory_order_acquire);
  }
  void request_stop() noexcept { stop_.store(true, std::memory_order_release); }

 private:
  std::atomic<bool> stop_{false};
};

class ThreadWatch;

class NamedThread {
 public:
  NamedThread() = default;
  NamedThread(NamedThread&& other) noexcept;
  NamedThread& operator=(NamedThread&& other) noexcept;
  NamedThread(const NamedThread&) = delete;
  NamedThread& operator=(const NamedThread&) = delete;
  // A thread still joinable at destruction is joined (never detached).
  ~NamedThread();

  // stack_size 0 keeps the platform default.
  [[nodiscard]] static Result<NamedThread> spawn(std::string name, size_t stack_size,
                                                 std::function<void()> body);
  // As above, starting the thread through `env` (a test's fault form can
  // refuse the start).
  [[nodiscard]] static Result<NamedThread> spawn(std::string name, size_t stack_size,
                                                 std::function<void()> body, sys::Env& env);
  // As above; the body gets the thread's stop flag to poll.
  [[nodiscard]] static Result<NamedThread> spawn_stoppable(
      std::string name, size_t stack_size, std::function<void(const StopFlag&)> body);

  [[nodiscard]] bool joinable() const { return state_ != nullptr; }
  // Waits for the thread; returns the exception that escaped its body, if any.
  std::exception_ptr join();

  // Sets the stop flag the body polls; does not wait. No effect once the
  // thread was joined or detached.
  void request_stop();
  // Whether the body has returned (or thrown). False once joined.
  [[nodiscard]] bool finished() const;

  // Lets the thread run on by itself: this handle becomes empty (not
  // joinable) and the returned watch observes the thread until it ends.
  // An empty handle gives a watch that reports the thread finished.
  ThreadWatch detach();

  struct State;  // shared with the thread's entry function

 private:
  [[nodiscard]] static Result<NamedThread> spawn_with(std::string name, size_t stack_size,
                                                      std::function<void(const StopFlag&)> body,
                                                      sys::Env& env);

  std::shared_ptr<State> state_;
};

// An observer of a detached thread. Copies observe the same thread.
class ThreadWatch {
 public:
  ThreadWatch() = default;
  explicit ThreadWatch(std::shared_ptr<NamedThread::State> state) : state_(std::move(state)) {}

  [[nodiscard]] bool finished() const;
  // Waits until the thread ends or `timeout` passes; true when it ended.
  bool wait_for(std::chrono::milliseconds timeout) const;
  void request_stop() const;
  // What escaped the body, once it has finished (else null).
  [[nodiscard]] std::exception_ptr escaped() const;

 private:
  std::shared_ptr<NamedThread::State> state_;
};

// Detached named threads whose bodies have not yet ended, process-wide.
[[nodiscard]] size_t detached_threads_running();

// Names the calling thread (for threads made by other libraries).
void set_current_thread_name(const std::string& name);

// Size of each thread's alternate signal stack: room for a fatal-signal
// handler's 4 KiB buffer and its system calls many times over, and far above
// the kernel's minimum signal frame.
inline constexpr size_t kSignalStackBytes = 64 * 1024;

// Gives the calling thread an alternate signal stack of `kSignalStackBytes`
// (with a guard page below it) unless it already has one at least that
// large. Once per thread; the stack is taken down when the thread ends.
// False when the system refused (the thread then keeps what it had).
bool ensure_signal_stack() noexcept;

}  // namespace tarnwick::utils
