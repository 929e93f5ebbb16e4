#pragma once
// The credentials the cloud tests use, and an audit that every log line a
// test process writes is free of them.
//
// A test binary that handles credentials registers `SecretAudit` as a
// global environment (`register_secret_audit()` at namespace scope): it
// captures every log line of the run at every level, and fails the run
// when a line holds the test server identity or agent token.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "utils/log.hpp"

namespace tarnwick::test_support {

inline constexpr std::string_view kTestServerId = "srvid-4c1f9e2b-7d55-audit";
inline constexpr std::string_view kTestAgentToken =
    "eyJhbGciOiJFUzI1NiJ9.eyJzdWIiOiJ0dy1hdWRpdCJ9.c2lnLWF1ZGl0LTkxYzQ";

// The lines among `lines` that hold either credential.
inline std::vector<std::string> lines_with_secrets(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const auto& l : lines) {
    if (l.find(kTestServerId) != std::string::npos || l.find(kTestAgentToken) != std::string::npos) {
      out.push_back(l);
    }
  }
  return out;
}

class SecretAudit : public ::testing::Environment {
 public:
  void SetUp() override {
    capture_ = std::make_unique<utils::log::CaptureForTests>([this](std::string_view line) {
      std::lock_guard lock(mu_);
      lines_.emplace_back(line);
    });
  }
  void TearDown() override {
    capture_.reset();
    std::lock_guard lock(mu_);
    for (const auto& l : lines_with_secrets(lines_)) ADD_FAILURE() << "credential in a log line: " << l;
  }
  static size_t lines_seen() {
    std::lock_guard lock(instance().mu_);
    return instance().lines_.size();
  }
  static SecretAudit& instance() {
    static SecretAudit* audit = new SecretAudit();  // owned by gtest once registered
    return *audit;
  }

 private:
  std::mutex mu_;
  std::vector<std::string> lines_;
  std::unique_ptr<utils::log::CaptureForTests> capture_;
};

// Registers the audit once per process, however many files ask.
inline bool register_secret_audit() {
  static const bool registered = [] {
    ::testing::AddGlobalTestEnvironment(&SecretAudit::instance());
    return true;
  }();
  return registered;
}

}  // namespace tarnwick::test_support
