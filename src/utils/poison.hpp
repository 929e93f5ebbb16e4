#pragma once
// A mutex that remembers a holder that left by an exception.
//
// State shared between threads (the shared-memory progress block, the
// state trace) may be half-updated when a thread throws while holding its
// lock. `PoisonMutex` is a plain mutex that notes, on unlock, whether the
// holder is unwinding an exception that started while it held the lock;
// from then on `poisoned()` is true and later users skip their update
// instead of working on torn state. It works with std::lock_guard and
// std::unique_lock like any mutex.
#include <atomic>
#include <exception>
#include <mutex>

namespace tarnwick::utils {

class PoisonMutex {
 public:
  void lock() {
    mutex_.lock();
    held_with_ = std::uncaught_exceptions();
  }
  bool try_lock() {
    if (!mutex_.try_lock()) return false;
    held_with_ = std::uncaught_exceptions();
    return true;
  }
  void unlock() {
    if (std::uncaught_exceptions() > held_with_) poisoned_.store(true, std::memory_order_release);
    mutex_.unlock();
  }
  [[nodiscard]] bool poisoned() const { return poisoned_.load(std::memory_order_acquire); }

 private:
  std::mutex mutex_;
  int held_with_ = 0;
  std::atomic<bool> poisoned_{false};
};

}  // namespace tarnwick::utils
