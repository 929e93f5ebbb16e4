#pragma once
// The standalone fake cloud program for whole-binary tests: started with a
// script of answers (JSON), it listens on a loopback port it writes to a
// file and records every request it gets. Each instance works in its own
// directory below the one it is given, so a test may start several.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/files.hpp"

extern char** environ;

namespace tarnwick::test_support {

class FakeCloudProgram {
 public:
  FakeCloudProgram(const std::filesystem::path& where, const std::string& script) {
    namespace fs = std::filesystem;
    const fs::path dir = where / ("fake-cloud-" + std::to_string(++made_));
    fs::create_directories(dir);
    const std::string script_file = write_file(dir / "script.json", script);
    const std::string port_file = (dir / "port").string();
    record_ = dir / "record.jsonl";
    std::vector<std::string> args = {TARNWICK_FAKE_CLOUD, "--script", script_file, "--port-file",
                                     port_file,           "--record", record_.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    EXPECT_EQ(::posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ), 0);
    for (int i = 0; i < 500 && !fs::exists(port_file); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::string port = read_file(port_file);
    port_ = port.substr(0, port.find('\n'));
    EXPECT_FALSE(port_.empty());
  }
  FakeCloudProgram(const FakeCloudProgram&) = delete;
  FakeCloudProgram& operator=(const FakeCloudProgram&) = delete;
  ~FakeCloudProgram() { stop(); }

  void stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = 0;
  }
  // "http://{host}:{port}", no path.
  [[nodiscard]] std::string origin(const std::string& host = "127.0.0.1") const {
    return "http://" + host + ":" + port_;
  }
  // Every request recorded so far, in arrival order.
  [[nodiscard]] std::vector<nlohmann::json> requests() const {
    std::vector<nlohmann::json> out;
    std::ifstream in(record_);
    for (std::string l; std::getline(in, l);) out.push_back(nlohmann::json::parse(l));
    return out;
  }

 private:
  static inline int made_ = 0;
  pid_t pid_ = 0;
  std::string port_;
  std::filesystem::path record_;
};

}  // namespace tarnwick::test_support
