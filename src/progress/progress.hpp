#pragma once
// Scan progress on the console and in the progress file.
//
// Console progress is not part of this build yet: `Progress` is the point
// where discovery and the batch pipeline report to it, and every call does
// nothing. It is shared by the scan thread and the pool workers; the real
// tracker will carry its own locks, so callers take none.
#include <cstdint>
#include <string_view>

namespace tarnwick::progress {

class Progress {
 public:
  void reset_timer() {}
  void update_list(uint64_t /*found*/, std::string_view /*path*/) {}
  void update_scan(std::string_view /*path*/) {}
  void add_critical() {}
  void add_other() {}
  // Whether the console line is drawn (off on this stand-in).
  [[nodiscard]] bool console_on() const { return false; }
  void display_progress(uint64_t /*total*/) {}
};

}  // namespace tarnwick::progress
