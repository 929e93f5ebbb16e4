// The out-of-memory exit and its report.
//
// The report runs when the budget is exhausted, possibly on several threads at
// once and possibly from inside operator new: it must not allocate, take
// locks that an allocating thread may hold, or rely on buffered output. Each
// line is formatted into a small stack buffer and written with write(2).
#include <errno.h>
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "allocator_runtime/allocator_runtime.hpp"
#include "allocator_runtime/oom_report.hpp"
#include "utils/sys.hpp"
#include "utils/sys/env.hpp"

// Defined by the linker at the first byte of the output file's ELF header,
// i.e. at the executable's load address once mapped.
extern "C" const char __ehdr_start __attribute__((weak, visibility("hidden")));

namespace tarnwick::allocator_runtime {
namespace {

constexpr std::uint64_t kBytesPerMb = 1024 * 1024;
// Room for the longest report line ("Allocated: ..." with three 20-digit
// numbers is under 100 bytes).
constexpr std::size_t kLineBuffer = 160;
// Frames captured once at start-up so the unwinder is loaded early.
constexpr int kPrimeFrames = 4;

std::atomic<DoneMarkerHook> g_done_marker_hook{nullptr};

// A fixed-capacity line under construction; overlong input is cut, never
// overflows.
class Line {
 public:
  Line& text(std::string_view s) noexcept {
    std::size_t n = std::min(s.size(), kLineBuffer - len_);
    std::memcpy(buf_ + len_, s.data(), n);
    len_ += n;
    return *this;
  }
  Line& decimal(std::uint64_t v) noexcept {
    char digits[20];
    int n = 0;
    do {
      digits[n++] = static_cast<char>('0' + v % 10);
      v /= 10;
    } while (v != 0);
    while (n > 0 && len_ < kLineBuffer) buf_[len_++] = digits[--n];
    return *this;
  }
  Line& hex(std::uint64_t v) noexcept {
    static constexpr char kDigits[] = "0123456789abcdef";
    char digits[16];
    int n = 0;
    do {
      digits[n++] = kDigits[v & 0xf];
      v >>= 4;
    } while (v != 0);
    text("0x");
    while (n > 0 && len_ < kLineBuffer) buf_[len_++] = digits[--n];
    return *this;
  }
  void write_to(int fd) noexcept {
    text("\n");
    const char* p = buf_;
    std::size_t left = len_;
    while (left > 0) {
      ssize_t w = utils::sys::write(fd, p, left);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) return;
      p += w;
      left -= static_cast<std::size_t>(w);
    }
  }

 private:
  char buf_[kLineBuffer];
  std::size_t len_ = 0;
};

void write_line(int fd, std::string_view s) noexcept { Line().text(s).write_to(fd); }

}  // namespace

namespace detail {

void write_oom_report(int fd, const OomFigures& f) noexcept {
  write_line(fd, "");
  write_line(fd, "FATAL: Tarnwick memory limit exceeded!");
  Line()
      .text("Allocated: ")
      .decimal(f.allocated / kBytesPerMb)
      .text("MB, Limit: ")
      .decimal(f.limit / kBytesPerMb)
      .text("MB, Requested: ")
      .decimal(f.requested)
      .text(" bytes")
      .write_to(fd);
  write_line(fd, "This is equivalent to PHP's \"Allowed memory size exhausted\" error.");
  write_line(fd, "To increase, raise the Corvane heap cap for this scan mode");
  write_line(fd, "(MALWARE_SCAN_INTENSITY.resident_ram for the realtime resident,");
  write_line(fd, "user_scan_ram for on-demand scans), or use the --memory CLI flag");
  write_line(fd, "(e.g. --memory=2G).");
  int n = std::clamp(f.frame_count, 0, kOomBacktraceFrames);
  if (f.frames == nullptr) n = 0;
  Line()
      .text("OOM-BT base=")
      .hex(f.base)
      .text(" frames=")
      .decimal(static_cast<std::uint64_t>(n))
      .text(" v" TARNWICK_VERSION)
      .write_to(fd);
  for (int i = 0; i < n; ++i) {
    Line().text("OOM-BT ").hex(reinterpret_cast<std::uintptr_t>(f.frames[i])).write_to(fd);
  }
}

std::uintptr_t executable_base() noexcept {
  return reinterpret_cast<std::uintptr_t>(&__ehdr_start);
}

void run_done_marker_hook() noexcept {
  if (DoneMarkerHook hook = g_done_marker_hook.load()) hook();
}

}  // namespace detail

void set_done_marker_hook(DoneMarkerHook hook) noexcept { g_done_marker_hook.store(hook); }

void prime_stack_trace() noexcept {
  void* frames[kPrimeFrames] = {};
  (void)::backtrace(frames, kPrimeFrames);
}

void DiagnosticAllocator::report_oom(std::size_t requested) noexcept {
  // A second thread out of budget (or the report itself running out) must
  // not interleave a second report with the first.
  if (reporting_.exchange(true)) return;
  void* frames[kOomBacktraceFrames] = {};
  int n = ::backtrace(frames, kOomBacktraceFrames);
  detail::OomFigures figures;
  figures.allocated = allocated();
  figures.limit = limit();
  figures.requested = requested;
  figures.base = detail::executable_base();
  figures.frames = frames;
  figures.frame_count = std::clamp(n, 0, kOomBacktraceFrames);
  detail::write_oom_report(STDERR_FILENO, figures);
  reporting_.store(false);
}

void DiagnosticAllocator::oom_exit(std::size_t requested) noexcept {
  detail::run_done_marker_hook();
  report_oom(requested);
  utils::sys::default_env().exit_process(kOomExitStatus);
  std::abort();  // not reached
}

}  // namespace tarnwick::allocator_runtime
