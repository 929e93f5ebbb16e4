#pragma once
// A planted sysfs tree and disk statistics file for the I/O pacer, handed
// to it as its sources, and a clock that only moves when told to.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "scanner/io_pacer/io_pacer.hpp"

namespace tarnwick::test_support {

class FakeDiskTree {
 public:
  // A fresh temporary directory holding sys/ and diskstats.
  FakeDiskTree();
  ~FakeDiskTree();
  FakeDiskTree(const FakeDiskTree&) = delete;
  FakeDiskTree& operator=(const FakeDiskTree&) = delete;

  [[nodiscard]] const std::filesystem::path& dir() const { return dir_; }
  [[nodiscard]] const std::filesystem::path& stats_path() const { return stats_; }
  // The pacer's sources pointing at this tree, with `intervals_ms`.
  [[nodiscard]] scanner::io_pacer::PacerSources sources(
      std::optional<std::string> intervals_ms = std::nullopt) const {
    return {sys_, stats_, std::move(intervals_ms)};
  }
  // "MAJOR:MINOR" of the file system that holds `path`.
  [[nodiscard]] static std::string key_of(const std::filesystem::path& path);

  // Device `key` is partition `part` of disk `disk`, whose own key
  // ("MAJOR:MINOR" text as sysfs shows it) is `disk_key`.
  void add_partition(const std::string& key, const std::string& disk, const std::string& part,
                     const std::string& disk_key, const std::string& rotational);
  // Device `key` is the whole disk `disk`.
  void add_disk(const std::string& key, const std::string& disk, const std::string& rotational);
  // Rewrites the statistics file with one line per (key, busy milliseconds).
  void write_stats(const std::vector<std::pair<std::string, uint64_t>>& busy_ms);
  void remove_stats();

 private:
  void link_device(const std::string& key, const std::filesystem::path& device_dir);

  std::filesystem::path dir_;
  std::filesystem::path sys_;
  std::filesystem::path stats_;
};

// Time stands still unless advanced; a sleep moves it by the time slept
// and then runs `on_sleep`.
class FakeClock final : public scanner::io_pacer::Clock {
 public:
  TimePoint now() override { return now_; }
  void sleep_for(std::chrono::nanoseconds d) override {
    sleeps.push_back(d);
    now_ += d;
    if (on_sleep) on_sleep(d);
  }
  void advance(std::chrono::nanoseconds d) { now_ += d; }

  std::vector<std::chrono::nanoseconds> sleeps;
  std::function<void(std::chrono::nanoseconds)> on_sleep;

 private:
  TimePoint now_{std::chrono::hours(1)};
};

}  // namespace tarnwick::test_support
