#pragma once
// Scan progress on the console and in the progress file.
//
// One `Progress` per scan, shared by the scan thread and the pool workers.
// During discovery ("list" stage) the scanner hands in the running count of
// files found; during scanning ("scan" stage) every finished file is counted
// by `update_scan`. Two outputs follow, each on its own throttle:
//   - a one-line status on standard output, redrawn in place with "\r" at
//     most every 100 ms, only when standard output is a terminal and the
//     output is not suppressed;
//   - a compact JSON object (sorted keys) in the progress file, rewritten
//     atomically at most once a second.
// Counters are atomic, the current file name sits behind a reader-writer
// lock and each instant has its own small mutex, so the per-file cost
// without a redraw or write is one increment, one exclusive lock and two
// mutex checks. Output errors are never reported.
//
// Time comes from a `Clock`, so tests can drive the throttles without
// sleeping.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>

namespace tarnwick::progress {

struct Clock {
  using Instant = std::chrono::steady_clock::time_point;
  // Monotonic instant; the default is the steady clock.
  std::function<Instant()> mono;
  // Wall-clock Unix seconds with fraction (0 before 1970); the default is
  // the system clock.
  std::function<double()> wall;

  static Clock system();
};

// Duration text of the console line: "59 s", "1 m", "1 m 1 s", "1 h",
// "1 h 1 m", "1 h 0 m 5 s".
std::string duration_text(uint64_t seconds);

class Progress {
 public:
  // `suppress` turns the console line off (quiet or detached runs); it is
  // also off when `out_fd` is not a terminal. `out_fd` is where the line is
  // drawn: standard output except in tests.
  Progress(uint64_t total, bool suppress, Clock clock = Clock::system(), int out_fd = 1);
  // A tracker that shows nothing and writes no file.
  Progress() : Progress(0, true) {}

  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  void set_progress_file(std::optional<std::filesystem::path> file) {
    progress_file_ = std::move(file);
  }
  [[nodiscard]] const std::optional<std::filesystem::path>& progress_file() const {
    return progress_file_;
  }

  void set_files_total(uint64_t total) { files_total_.store(total, std::memory_order_relaxed); }
  [[nodiscard]] uint64_t files_total() const {
    return files_total_.load(std::memory_order_relaxed);
  }
  [[nodiscard]] uint64_t files_done() const { return files_done_.load(std::memory_order_relaxed); }

  // Listing stage: notes the latest path; writes the "list" object at most
  // once a second.
  void update_list(uint64_t found, std::string_view path);
  // End of listing: notes the path and writes the "list" object at once,
  // outside the throttle.
  void flush_list_complete(uint64_t found, std::string_view path);
  // Start of the scan stage: figures are measured from now, and the next
  // update is written and shown at once.
  void reset_timer();
  // One file finished.
  void update_scan(std::string_view path);
  // Detections of a locally scanned file, counted for the console line.
  void add_critical() { malware_count_.fetch_add(1, std::memory_order_relaxed); }
  void add_other() { other_count_.fetch_add(1, std::memory_order_relaxed); }

  // Whether the console line is drawn.
  [[nodiscard]] bool console_on() const { return is_tty_; }
  // Draws the console line for `done` files.
  void display_progress(uint64_t done);
  // Writes "\n" after the last line, so the shell prompt starts afresh.
  void end_line();

  void write_list_progress_file(std::string_view path, uint64_t found);

  // The progress-file objects, serialised (exposed for the writers above).
  [[nodiscard]] std::string list_json(uint64_t found) const;
  [[nodiscard]] std::string scan_json(uint64_t done) const;

 private:
  using Instant = Clock::Instant;
  [[nodiscard]] double seconds_since_start() const;
  [[nodiscard]] std::string current_file() const;
  void set_current_file(std::string_view path);
  void write_file(const std::string& bytes) const;
  void write_out(std::string_view bytes) const;

  Clock clock_;
  int out_fd_;
  std::optional<std::filesystem::path> progress_file_;
  std::atomic<uint64_t> files_total_;
  std::atomic<uint64_t> files_done_{0};
  std::atomic<uint64_t> malware_count_{0};
  std::atomic<uint64_t> other_count_{0};
  mutable std::shared_mutex current_mutex_;
  std::string current_file_;
  mutable std::mutex start_mutex_;
  Instant start_;
  double started_;
  std::mutex display_mutex_;
  Instant last_display_;
  std::mutex width_mutex_;
  size_t last_width_ = 0;
  std::mutex file_write_mutex_;
  Instant last_file_write_;
  bool is_tty_;
};

}  // namespace tarnwick::progress
