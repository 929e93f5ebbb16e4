#include "utils/thread.hpp"

#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

#include "utils/sys/env.hpp"

namespace tarnwick::utils {

struct NamedThread::State {
  pthread_t handle{};
  std::string name;
  std::function<void()> body;
  std::exception_ptr escaped;
};

namespace {

// One thread's alternate signal stack: a mapping with an inaccessible guard
// page at its low end, so a handler that overran it would fault rather than
// write over the memory below.
class SignalStack {
 public:
  SignalStack() noexcept {
    sys::Env& env = sys::default_env();
    stack_t current{};
    if (env.sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) == 0 &&
        current.ss_size >= kSignalStackBytes) {
      installed_ = true;  // someone else's stack, large enough: keep it
      return;
    }
    const size_t page = static_cast<size_t>(env.sysconf(_SC_PAGESIZE));
    void* mem = env.mmap(nullptr, kSignalStackBytes + page, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (mem == MAP_FAILED) return;
    if (env.mprotect(mem, page, PROT_NONE) != 0) {
      env.munmap(mem, kSignalStackBytes + page);
      return;
    }
    stack_t ss{};
    ss.ss_sp = static_cast<char*>(mem) + page;
    ss.ss_size = kSignalStackBytes;
    if (env.sigaltstack(&ss, nullptr) != 0) {
      env.munmap(mem, kSignalStackBytes + page);
      return;
    }
    mapping_ = mem;
    mapping_bytes_ = kSignalStackBytes + page;
    installed_ = true;
  }
  ~SignalStack() {
    if (mapping_ == nullptr) return;
    stack_t off{};
    off.ss_flags = SS_DISABLE;
    // Still running on it (cannot happen at thread end): keep the mapping.
    sys::Env& env = sys::default_env();
    if (env.sigaltstack(&off, nullptr) != 0) return;
    env.munmap(mapping_, mapping_bytes_);
  }
  SignalStack(const SignalStack&) = delete;
  SignalStack& operator=(const SignalStack&) = delete;

  [[nodiscard]] bool installed() const noexcept { return installed_; }

 private:
  void* mapping_ = nullptr;
  size_t mapping_bytes_ = 0;
  bool installed_ = false;
};

void* thread_entry(void* arg) {
  auto* state = static_cast<NamedThread::State*>(arg);
  set_current_thread_name(state->name);
  (void)ensure_signal_stack();
  try {
    state->body();
  } catch (...) {
    state->escaped = std::current_exception();
  }
  return nullptr;
}
}  // namespace

bool ensure_signal_stack() noexcept {
  thread_local SignalStack stack;
  return stack.installed();
}

void set_current_thread_name(const std::string& name) {
  std::string shortened = name.substr(0, 15);  // kernel limit: 16 bytes with NUL
  pthread_setname_np(pthread_self(), shortened.c_str());
}

NamedThread::NamedThread(NamedThread&& other) noexcept = default;

NamedThread& NamedThread::operator=(NamedThread&& other) noexcept {
  if (this != &other) {
    if (joinable()) join();
    state_ = std::move(other.state_);
  }
  return *this;
}

NamedThread::~NamedThread() {
  if (joinable()) join();
}

Result<NamedThread> NamedThread::spawn(std::string name, size_t stack_size,
                                       std::function<void()> body) {
  return spawn(std::move(name), stack_size, std::move(body), sys::default_env());
}

Result<NamedThread> NamedThread::spawn(std::string name, size_t stack_size,
                                       std::function<void()> body, sys::Env& env) {
  auto state = std::make_unique<State>();
  state->name = std::move(name);
  state->body = std::move(body);
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  if (stack_size > 0) {
    int rc = pthread_attr_setstacksize(&attr, stack_size);
    if (rc != 0) {
      pthread_attr_destroy(&attr);
      return fail("failed to set stack size of thread " + state->name + ": " + std::strerror(rc));
    }
  }
  int rc = env.thread_start(&state->handle, &attr, thread_entry, state.get());
  pthread_attr_destroy(&attr);
  if (rc != 0) {
    return fail("failed to spawn thread " + state->name + ": " + std::strerror(rc));
  }
  // Named from this side too, so the name is in place once spawn returns
  // (the thread's own call may not have run yet).
  pthread_setname_np(state->handle, state->name.substr(0, 15).c_str());
  NamedThread t;
  t.state_ = std::move(state);
  return t;
}

std::exception_ptr NamedThread::join() {
  if (!state_) return nullptr;
  pthread_join(state_->handle, nullptr);
  std::exception_ptr escaped = state_->escaped;
  state_.reset();
  return escaped;
}

}  // namespace tarnwick::utils
