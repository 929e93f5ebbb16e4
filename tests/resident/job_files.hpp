#pragma once
// Job files written the way the host agent and the uploading processes
// write them: "<uuid>.notify_job" in in/notify-jobs, "<pid>.upload_job" in
// in/upload-jobs, a JSON object whose "files" (and "dest_paths") hold the
// base64 form of each path's bytes. Plus a manual clock for the job reader.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "resident/job.hpp"
#include "utils/base64.hpp"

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

// A clock that moves only when the reader sleeps. The wall clock starts at
// the real time (plus `wall_offset`), so a file's change time, which the
// kernel sets, compares with it as with the real clock.
class ManualJobClock final : public JobClock {
 public:
  explicit ManualJobClock(std::chrono::milliseconds wall_offset = {})
      : wall_(std::chrono::system_clock::now() + wall_offset) {}

  std::chrono::steady_clock::time_point monotonic_now() override { return mono_; }
  std::chrono::system_clock::time_point wall_now() override { return wall_; }
  void sleep_for(std::chrono::nanoseconds d) override {
    ++sleeps_;
    mono_ += std::chrono::duration_cast<std::chrono::steady_clock::duration>(d);
    wall_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(d);
    if (on_sleep_) on_sleep_(elapsed());
  }

  [[nodiscard]] std::chrono::nanoseconds elapsed() const { return mono_ - start_; }
  [[nodiscard]] int sleeps() const { return sleeps_; }
  // Called after every sleep with the time slept so far.
  void on_sleep(std::function<void(std::chrono::nanoseconds)> f) { on_sleep_ = std::move(f); }

 private:
  std::chrono::steady_clock::time_point start_{std::chrono::hours(1)};
  std::chrono::steady_clock::time_point mono_{start_};
  std::chrono::system_clock::time_point wall_;
  int sleeps_ = 0;
  std::function<void(std::chrono::nanoseconds)> on_sleep_;
};

}  // namespace tarnwick::resident::testing
