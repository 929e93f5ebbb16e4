#pragma once
// Threads with a name and a known stack size.
//
// Deep recursion on hostile input needs known stacks ("scanner" 8 MiB,
// interpreter workers 16 MiB), which std::thread cannot set. `NamedThread`
// starts a pthread with the given stack size, names it (the kernel keeps 15
// bytes of the name), and catches whatever escapes its body: `join()` hands
// the escaped exception back so the caller can report "... panicked: {}".
//
// Every thread the program starts also gets its own alternate signal stack
// (`ensure_signal_stack`), so that a fatal-signal handler still runs after a
// stack overflow has used up the thread's ordinary stack.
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

  [[nodiscard]] bool joinable() const { return state_ != nullptr; }
  // Waits for the thread; returns the exception that escaped its body, if any.
  std::exception_ptr join();

  struct State;  // shared with the thread's entry function

 private:
  std::unique_ptr<State> state_;
};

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
