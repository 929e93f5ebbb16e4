/*
 * Follows a file listing and a scan and reports them in two ways: a JSON progress file and a
 * terminal line redrawn in place. `update_list` and `update_scan` record the current name, then
 * check under a lock whether a report is due, at most one per second for the file and one per 100
 * ms for the terminal; the report itself is made after that lock is released. Intervals use the
 * monotonic side of the clock, and the timestamps in the JSON its wall side. Start time, name, the
 * two throttles and the drawn width each have their own mutex, and the counters are atomic.
 */
#include "progress/progress.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "utils/atomic_write.hpp"
#include "utils/debug_form.hpp"
#include "utils/sys/env.hpp"

namespace tarnwick::progress {
namespace {

using namespace std::chrono_literals;

constexpr size_t kNameMax = 60;
// The tail plus the three dots makes exactly `kNameMax` bytes.
constexpr size_t kNameTail = 57;
constexpr size_t kLineMax = 160;

// Seconds since the Unix epoch with their fraction; a clock set before the epoch gives 0.
double unix_now() {
  const auto since = utils::sys::default_env().system_now().time_since_epoch();
  if (since.count() < 0) return 0.0;
  return std::chrono::duration<double>(since).count();
}

double seconds_between(Clock::Instant from, Clock::Instant to) {
  if (to <= from) return 0.0;
  return std::chrono::duration<double>(to - from).count();
}

// Converts a non-negative float to whole seconds, saturating at the top of
// the unsigned range.
uint64_t saturating_u64(double v) {
  // Written as a negation so that NaN, which fails every comparison, also gives 0 instead of
  // reaching the cast.
  if (!(v > 0.0)) return 0;
  // As a double this constant rounds to 2^64, so any value below it fits the cast.
  if (v >= 18446744073709551615.0) return std::numeric_limits<uint64_t>::max();
  return static_cast<uint64_t>(v);
}

bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The name as the console shows it: control characters escaped first (a
// scanned tree's file names must not drive the terminal), then anything
// longer than 60 bytes cut to "..." and a tail that starts on a character.
std::string console_name(const std::string& current) {
  std::string name = utils::escape_for_log(current);
  if (name.size() <= kNameMax) return name;
  // For a 100-byte name the tail starts at byte 43, then moves forward past UTF-8 continuation
  // bytes, so it may be shorter than 57 bytes but never begins inside a character.
  size_t from = name.size() - kNameTail;
  while (from < name.size() && is_continuation(static_cast<unsigned char>(name[from]))) ++from;
  return "..." + name.substr(from);
}

}  // namespace

Clock Clock::system() {
  return Clock{[] { return utils::sys::default_env().steady_now(); }, unix_now};
}

// Zero units at the end are dropped, but zero minutes between hours and seconds stay: 120 gives "2
// m", 3600 "1 h" and 3605 "1 h 0 m 5 s".
std::string duration_text(uint64_t s) {
  if (s < 60) return fmt::format("{} s", s);
  if (s < 3600) {
    const uint64_t m = s / 60, r = s % 60;
    return r != 0 ? fmt::format("{} m {} s", m, r) : fmt::format("{} m", m);
  }
  const uint64_t h = s / 3600, m = (s % 3600) / 60, r = s % 60;
  if (r != 0) return fmt::format("{} h {} m {} s", h, m, r);
  if (m != 0) return fmt::format("{} h {} m", h, m);
  return fmt::format("{} h", h);
}

Progress::Progress(uint64_t total, bool suppress, Clock clock, int out_fd)
    : clock_(std::move(clock)), out_fd_(out_fd), files_total_(total) {
  const Instant now = clock_.mono();
  start_ = now;
  started_ = clock_.wall();
  // Both throttle times are set back by one full interval, so the first update is due at once.
  last_display_ = now - 100ms;
  last_file_write_ = now - 1s;
  is_tty_ = !suppress && utils::sys::default_env().isatty(out_fd_) == 1;
}

double Progress::seconds_since_start() const {
  Instant start;
  {
    std::lock_guard lock(start_mutex_);
    start = start_;
  }
  return seconds_between(start, clock_.mono());
}

// Returns a copy, since another thread may replace the name as soon as the lock is released.
std::string Progress::current_file() const {
  std::shared_lock lock(current_mutex_);
  return current_file_;
}

void Progress::set_current_file(std::string_view path) {
  // Every processed file passes here: the shown path is copied into the
  // kept text's room, so a valid path allocates nothing.
  const utils::BytesView shown = utils::utf8_lossy_view(path);
  // Taken only after the conversion, so other threads wait just for the copy.
  std::unique_lock lock(current_mutex_);
  current_file_.assign(shown.view());
}

std::string Progress::list_json(uint64_t found) const {
  const double elapsed = seconds_since_start();
  nlohmann::json j;
  j["current_file"] = current_file();
  j["files_left"] = uint64_t{0};
  j["files_total"] = found;
  // No speed is given during the first second, when the quotient would be erratic. 500 files in
  // 2.5 seconds give 200.
  j["list_speed"] = elapsed > 1.0 ? std::floor(static_cast<double>(found) / elapsed) : 0.0;
  j["progress"] = 0.0;
  j["stage"] = "list";
  j["started"] = started_;
  j["time_elapsed"] = saturating_u64(std::round(elapsed));
  j["time_left"] = uint64_t{0};
  j["updated"] = clock_.wall();
  // `dump` throws on text that is not valid UTF-8, so the lossy conversion in `set_current_file`
  // must stay in front of it.
  return j.dump();
}

std::string Progress::scan_json(uint64_t done) const {
  const double elapsed = seconds_since_start();
  const uint64_t total = files_total();
  // More files may be counted than `total` announced; the remainder then stays 0 instead of
  // wrapping.
  const uint64_t left = total > done ? total - done : 0;
  const double speed = elapsed > 1.0 ? std::floor(static_cast<double>(done) / elapsed) : 0.0;
  nlohmann::json j;
  j["current_file"] = current_file();
  j["files_left"] = left;
  j["files_total"] = total;
  // Rounded to one decimal: 1 of 3 files becomes 333.3, then 333, then 33.3. An empty total gives
  // 0 instead of a division by zero.
  j["progress"] =
      total == 0 ? 0.0
                 : std::round(static_cast<double>(done) / static_cast<double>(total) * 1000.0) /
                       10.0;
  j["scan_speed"] = speed;
  j["stage"] = "scan";
  j["started"] = started_;
  j["time_elapsed"] = saturating_u64(std::round(elapsed));
  // Uses the speed already rounded down, so anything slower than one file per second reports 0.
  // With 50 files left at 20 per second, 2.5 rounds to 3.
  j["time_left"] =
      elapsed > 1.0 && speed > 0.0 ? saturating_u64(std::round(static_cast<double>(left) / speed))
                                   : uint64_t{0};
  j["updated"] = clock_.wall();
  return j.dump();
}

void Progress::write_file(const std::string& bytes) const {
  if (!progress_file_) return;
  // A failed write is dropped: the next one tries again.
  (void)utils::atomic_write(*progress_file_, bytes);
}

void Progress::write_list_progress_file(std::string_view /*path*/, uint64_t found) {
  // Checked here too, so no JSON is built when there is no progress file.
  if (!progress_file_) return;
  write_file(list_json(found));
}

void Progress::update_list(uint64_t found, std::string_view path) {
  set_current_file(path);
  if (!progress_file_) return;
  {
    std::lock_guard lock(file_write_mutex_);
    const Instant now = clock_.mono();
    if (now - last_file_write_ < 1s) return;
    // Claimed before the lock is released, so of several threads arriving together only one goes
    // on to write.
    last_file_write_ = now;
  }
  write_list_progress_file(path, found);
}

// Skips the one-second throttle, so the final count is written even right after another update.
void Progress::flush_list_complete(uint64_t found, std::string_view path) {
  set_current_file(path);
  write_list_progress_file(path, found);
}

// Restarts the elapsed time and makes both reports due at once. The locks are taken one after
// another, never nested, so no lock order arises between them.
void Progress::reset_timer() {
  const Instant now = clock_.mono();
  {
    std::lock_guard lock(start_mutex_);
    start_ = now;
  }
  {
    std::lock_guard lock(file_write_mutex_);
    last_file_write_ = now - 1s;
  }
  std::lock_guard lock(display_mutex_);
  last_display_ = now - 100ms;
}

void Progress::update_scan(std::string_view path) {
  // `fetch_add` returns the count before this file, so adding 1 gives each caller its own number
  // even when threads run side by side.
  const uint64_t done = files_done_.fetch_add(1, std::memory_order_relaxed) + 1;
  set_current_file(path);
  if (progress_file_) {
    bool due = false;
    {
      std::lock_guard lock(file_write_mutex_);
      const Instant now = clock_.mono();
      if (now - last_file_write_ >= 1s) {
        last_file_write_ = now;
        due = true;
      }
    }
    if (due) write_file(scan_json(done));
  }
  if (is_tty_) {
    {
      std::lock_guard lock(display_mutex_);
      const Instant now = clock_.mono();
      // Nothing follows the redraw, so a caller that comes too early can simply leave.
      if (now - last_display_ < 100ms) return;
      last_display_ = now;
    }
    display_progress(done);
  }
}

// A short write goes on with the remaining bytes and an interrupted one is repeated; any other
// error, or a write of nothing, drops the rest.
void Progress::write_out(std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t n = utils::sys::default_env().write(out_fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

void Progress::display_progress(uint64_t done) {
  const uint64_t total = files_total();
  const double elapsed = seconds_since_start();
  const double pct =
      total == 0 ? 0.0 : static_cast<double>(done) / static_cast<double>(total) * 100.0;
  double speed = 0.0;
  uint64_t left = 0;
  // Unlike the JSON figures, the console estimate starts at once and uses the unrounded speed: 30
  // files in 4 seconds are 7.5 per second, so 75 remaining files show 10 s.
  if (elapsed > 0.0) {
    speed = static_cast<double>(done) / elapsed;
    if (speed > 0.0) {
      const uint64_t remaining = total > done ? total - done : 0;
      left = saturating_u64(static_cast<double>(remaining) / speed);
    }
  }
  std::string line;
  {
    // The shared lock lets the name be formatted without copying it first, and is released before
    // the stdout lock is taken.
    std::shared_lock name_lock(current_mutex_);
    line = fmt::format("{:5.1f}% [{}] {} of {}. [Avg: {:.2f} files/s Left: {}] [Mlw:{}|{}]", pct,
                       console_name(current_file_), done, total, speed, duration_text(left),
                       malware_count_.load(std::memory_order_relaxed),
                       other_count_.load(std::memory_order_relaxed));
  }
  if (line.size() > kLineMax) line.resize(kLineMax);

  // Standard output first, then the width: the order every redraw takes.
  flockfile(stdout);
  // `write_out` bypasses the stdio buffer, so text still held there must go out first or it would
  // appear after this line.
  std::fflush(stdout);
  {
    std::lock_guard lock(width_mutex_);
    std::string out;
    // A shorter line would leave the end of the old one visible. Going from 80 to 70 bytes, 80
    // blanks are written over the old line before the new one is drawn.
    if (line.size() < last_width_) {
      out += '\r';
      out.append(last_width_, ' ');
      out += '\r';
    }
    out += '\r';
    out += line;
    write_out(out);
    last_width_ = line.size();
  }
  funlockfile(stdout);
}

// Ends the redrawn line so that later output starts on a fresh one, with the same lock and flush
// as a redraw to keep the newline in order with buffered text.
void Progress::end_line() {
  flockfile(stdout);
  std::fflush(stdout);
  write_out("\n");
  funlockfile(stdout);
}

}  // namespace tarnwick::progress
