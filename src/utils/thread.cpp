/*
 * Runs a function on a named pthread and lets its starter join it, ask it to stop or let it go.
 * The spawn functions all end in spawn_with, which creates one State shared by the NamedThread
 * handle and the new thread. thread_entry runs the body, keeps an exception that escapes it and
 * then sets `finished` under the mutex. join waits and returns that exception, while detach trades
 * the handle for a ThreadWatch on the same State, so the outcome can still be read.
 */
#include "utils/thread.hpp"

#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <condition_variable>
#include <cstring>
#include <mutex>

#include "utils/sys/env.hpp"

#include "utils/sys/env.hpp"

namespace tarnwick::utils {

// Lives until its last holder lets go: the running thread, and the handle or the watches outside
// it.
struct NamedThread::State {
  pthread_t handle{};
  std::string name;
  std::function<void(const StopFlag&)> body;
  StopFlag stop;
  std::mutex mu;
  std::condition_variable ended;
  bool finished = false;  // under mu
  bool detached = false;  // under mu
  std::exception_ptr escaped;  // written before `finished`, read after
};

namespace {

// Raised by detach and lowered by thread_entry, both under the State's mutex, so a thread is
// counted down only if it was counted up.
std::atomic<size_t> g_detached_running{0};

// One thread's alternate signal stack: a mapping with an inaccessible guard
// page at its low end, so a handler that overran it would fault rather than
// write over the memory below.
class SignalStack {
 public:
  SignalStack() noexcept {
    sys::Env& env = sys::default_env();
    stack_t current{};
    // A null first argument only queries the current stack and changes nothing.
    if (env.sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) == 0 &&
        current.ss_size >= kSignalStackBytes) {
      installed_ = true;  // someone else's stack, large enough: keep it
      return;
    }
    // One page more than the stack needs, for the guard. With 4096-byte pages the lowest 4096
    // bytes become inaccessible and the stack begins right above them.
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
    // Set only once this object's own stack is in use. A null mapping_ tells the destructor that
    // there is nothing to undo, also when another stack was kept.
    mapping_ = mem;
    mapping_bytes_ = kSignalStackBytes + page;
    installed_ = true;
  }
  ~SignalStack() {
    if (mapping_ == nullptr) return;
    // The stack is switched off before it is unmapped, so no signal handler can be started on
    // memory that is gone.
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

// The thread owns one reference to its state, handed over as a heap
// shared_ptr, so a detached thread keeps its state alive by itself.
void* thread_entry(void* arg) {
  // Frees the heap shared_ptr on return, which drops the thread's reference to the State after its
  // last use below.
  std::unique_ptr<std::shared_ptr<NamedThread::State>> owned(
      static_cast<std::shared_ptr<NamedThread::State>*>(arg));
  NamedThread::State& state = **owned;
  set_current_thread_name(state.name);
  (void)ensure_signal_stack();
  // An exception leaving a thread's start function would terminate the process, so it is stored
  // for join or ThreadWatch::escaped.
  try {
    state.body(state.stop);
  } catch (...) {
    state.escaped = std::current_exception();
  }
  state.body = nullptr;  // release captures on this thread, before anyone waits on us
  {
    // Setting `finished` and reading `detached` under one lock settles the race with detach. If
    // detach came first, it added one and this takes it off; if this comes first, detach sees
    // `finished` and adds nothing.
    std::lock_guard lock(state.mu);
    state.finished = true;
    if (state.detached) g_detached_running.fetch_sub(1, std::memory_order_acq_rel);
  }
  state.ended.notify_all();
  return nullptr;
}
}  // namespace

// The thread_local object is built on a thread's first call and destroyed when that thread ends.
// Later calls return the stored result, so a failed setup is not tried again.
bool ensure_signal_stack() noexcept {
  thread_local SignalStack stack;
  return stack.installed();
}

void set_current_thread_name(const std::string& name) {
  // A longer name would be rejected whole, so it is cut: a 20-byte name keeps its first 15 bytes.
  std::string shortened = name.substr(0, 15);  // kernel limit: 16 bytes with NUL
  pthread_setname_np(pthread_self(), shortened.c_str());
}

NamedThread::NamedThread(NamedThread&& other) noexcept = default;

NamedThread& NamedThread::operator=(NamedThread&& other) noexcept {
  if (this != &other) {
    // Waits for the thread this handle still holds before its State is replaced; the exception
    // join returns is dropped.
    if (joinable()) join();
    state_ = std::move(other.state_);
  }
  return *this;
}

// Blocks until the body returns and does not ask it to stop, so call request_stop first if the
// body should end early.
NamedThread::~NamedThread() {
  if (joinable()) join();
}

Result<NamedThread> NamedThread::spawn(std::string name, size_t stack_size,
                                       std::function<void()> body) {
  return spawn(std::move(name), stack_size, std::move(body), sys::default_env());
}

Result<NamedThread> NamedThread::spawn(std::string name, size_t stack_size,
                                       std::function<void()> body, sys::Env& env) {
  // The wrapper drops the flag, so request_stop has no effect on a body started this way.
  return spawn_with(std::move(name), stack_size,
                    [body = std::move(body)](const StopFlag&) { body(); }, env);
}

Result<NamedThread> NamedThread::spawn_stoppable(std::string name, size_t stack_size,
                                                 std::function<void(const StopFlag&)> body) {
  return spawn_with(std::move(name), stack_size, std::move(body), sys::default_env());
}

Result<NamedThread> NamedThread::spawn_with(std::string name, size_t stack_size,
                                            std::function<void(const StopFlag&)> body,
                                            sys::Env& env) {
  auto state = std::make_shared<State>();
  state->name = std::move(name);
  state->body = std::move(body);
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  // Zero keeps the default stack size of the pthread attributes.
  if (stack_size > 0) {
    int rc = pthread_attr_setstacksize(&attr, stack_size);
    if (rc != 0) {
      pthread_attr_destroy(&attr);
      return fail("failed to set stack size of thread " + state->name + ": " + std::strerror(rc));
    }
  }
  // The start function takes one raw pointer, so a second reference travels in a heap object.
  // thread_entry frees it when the thread starts; the failure path below must do so otherwise.
  auto* handover = new std::shared_ptr<State>(state);
  int rc = env.thread_start(&state->handle, &attr, thread_entry, handover);
  pthread_attr_destroy(&attr);
  if (rc != 0) {
    delete handover;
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
  sys::default_env().thread_join(state_->handle, nullptr);
  // The thread has ended, so no lock is needed. The exception is copied out before reset, which
  // may destroy the State.
  std::exception_ptr escaped = state_->escaped;
  state_.reset();
  return escaped;
}

void NamedThread::request_stop() {
  if (state_) state_->stop.request_stop();
}

// A handle without a thread reports false, whereas an empty ThreadWatch reports true.
bool NamedThread::finished() const {
  if (!state_) return false;
  std::lock_guard lock(state_->mu);
  return state_->finished;
}

ThreadWatch NamedThread::detach() {
  if (!state_) return ThreadWatch();
  // Moving the State out leaves this handle empty, so its destructor will not wait for the thread.
  std::shared_ptr<State> state = std::move(state_);
  {
    std::lock_guard lock(state->mu);
    state->detached = true;
    // Counting under the lock puts the increment before the thread's own decrement, so the
    // unsigned count cannot drop below zero.
    if (!state->finished) g_detached_running.fetch_add(1, std::memory_order_acq_rel);
  }
  sys::default_env().thread_detach(state->handle);
  return ThreadWatch(std::move(state));
}

bool ThreadWatch::finished() const {
  if (!state_) return true;
  std::lock_guard lock(state_->mu);
  return state_->finished;
}

bool ThreadWatch::wait_for(std::chrono::milliseconds timeout) const {
  if (!state_) return true;
  std::unique_lock lock(state_->mu);
  // The predicate is checked before waiting, so a thread that has already finished returns true at
  // once even though its notification is past. False means the timeout ran out first.
  return state_->ended.wait_for(lock, timeout, [&] { return state_->finished; });
}

void ThreadWatch::request_stop() const {
  if (state_) state_->stop.request_stop();
}

std::exception_ptr ThreadWatch::escaped() const {
  if (!state_) return nullptr;
  std::lock_guard lock(state_->mu);
  // Null means either still running or ended without an exception; finished() tells the two apart.
  return state_->finished ? state_->escaped : nullptr;
}

size_t detached_threads_running() { return g_detached_running.load(std::memory_order_acquire); }

}  // namespace tarnwick::utils
