#pragma once
// Private to allocator_runtime: the out-of-memory report and its helpers.
//
// Everything here runs on the out-of-memory path, so nothing allocates:
// numbers are formatted into stack buffers and written straight to a file
// descriptor with write(2).
#include <cstddef>
#include <cstdint>

namespace tarnwick::allocator_runtime::detail {

// What one report shows.
struct OomFigures {
  std::uint64_t allocated = 0;  // bytes in use
  std::uint64_t limit = 0;      // the budget
  std::uint64_t requested = 0;  // the request that did not fit
  std::uintptr_t base = 0;      // load address of the executable
  void* const* frames = nullptr;
  int frame_count = 0;  // already clamped to 0..kOomBacktraceFrames
};

// Writes the report's text lines and backtrace block to `fd`. Write errors
// are ignored: there is nothing left to report them to.
void write_oom_report(int fd, const OomFigures& figures) noexcept;

// Load address of the executable: subtracting it from a captured return
// address gives the offset to look up in the executable file.
std::uintptr_t executable_base() noexcept;

// Calls the installed done-marker hook, if any.
void run_done_marker_hook() noexcept;

}  // namespace tarnwick::allocator_runtime::detail
