#include "utils/poison.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tarnwick::utils {
namespace {

TEST(PoisonMutex, ThrowWhileHeldPoisonsOnlyThen) {
  PoisonMutex m;
  // A holder that returns normally, also one running inside a handler of an
  // older exception, leaves the mutex sound.
  { std::lock_guard lock(m); }
  try {
    throw std::runtime_error("outer");
  } catch (const std::exception&) {
    std::lock_guard lock(m);
  }
  struct Unwinder {
    PoisonMutex& m;
    ~Unwinder() { std::lock_guard lock(m); }  // locked and released during unwinding
  };
  try {
    Unwinder u{m};
    throw std::runtime_error("x");
  } catch (const std::exception&) {
  }
  EXPECT_FALSE(m.poisoned());
  try {
    std::lock_guard lock(m);
    throw std::runtime_error("inside");
  } catch (const std::exception&) {
  }
  EXPECT_TRUE(m.poisoned());
  // Still usable as a lock.
  EXPECT_TRUE(m.try_lock());
  m.unlock();
}

}  // namespace
}  // namespace tarnwick::utils
