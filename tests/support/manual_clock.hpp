#pragma once
// A clock for the HTTP layer's bounds that moves only when a test moves
// it. `sleep_for` advances it at once, so waits are checked without
// sleeping. Safe from any thread.
#include <atomic>
#include <chrono>

#include "http/http.hpp"

namespace tarnwick::test_support {

class ManualClock final : public http::Clock {
 public:
  std::chrono::steady_clock::time_point now() override {
    return std::chrono::steady_clock::time_point(std::chrono::nanoseconds(ns_.load()));
  }
  void sleep_for(std::chrono::milliseconds d) override {
    slept_ns_ += std::chrono::nanoseconds(d).count();
    advance(d);
  }
  void advance(std::chrono::nanoseconds d) { ns_ += d.count(); }
  [[nodiscard]] std::chrono::nanoseconds slept() const {
    return std::chrono::nanoseconds(slept_ns_.load());
  }

 private:
  std::atomic<int64_t> ns_{1'000'000'000};
  std::atomic<int64_t> slept_ns_{0};
};

}  // namespace tarnwick::test_support
