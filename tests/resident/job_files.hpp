#pragma once
// Job files written the way the host agent and the uploading processes
// write them: "<uuid>.notify_job" in in/notify-jobs, "<pid>.upload_job" in
// in/upload-jobs, a JSON object whose "files" (and "dest_paths") hold the
// base64 form of each path's bytes. Plus an environment whose clock the
// job reader's waits move.
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "resident/job.hpp"
#include "utils/base64.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick::resident::testing {

inline std::string job_body(const std::vector<std::string>& files,
                            const std::vector<std::string>& dest_paths = {}) {
  nlohmann::ordered_json body;
  body["files"] = nlohmann::ordered_json::array();
  for (const auto& f : files) body["files"].push_back(utils::base64_encode(f));
  if (!dest_paths.empty()) {
    body["dest_paths"] = nlohmann::ordered_json::array();
    for (const auto& d : dest_paths) body["dest_paths"].push_back(utils::base64_encode(d));
  }
  return body.dump();
}

inline std::filesystem::path write_raw(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  return path;
}

// A fault-injecting environment whose manual clock also runs a callback
// after every sleep, with the time slept so far: a test changes a file
// while the reader waits.
class SleepHookEnv final : public utils::sys::FaultEnv {
 public:
  void sleep_ns(int64_t ns) override {
    FaultEnv::sleep_ns(ns);
    if (hook_) hook_(std::chrono::nanoseconds(clock().slept_ns()));
  }
  void on_sleep(std::function<void(std::chrono::nanoseconds)> f) { hook_ = std::move(f); }
  // Sets the wall clock to `offset` after the last change of `path`.
  void wall_after_change(const std::filesystem::path& path, std::chrono::nanoseconds offset) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    clock().set_wall_ns(st.st_ctim.tv_sec * 1'000'000'000LL + st.st_ctim.tv_nsec + offset.count());
  }
  [[nodiscard]] std::chrono::nanoseconds slept() { return std::chrono::nanoseconds(clock().slept_ns()); }

 private:
  std::function<void(std::chrono::nanoseconds)> hook_;
};

}  // namespace tarnwick::resident::testing
