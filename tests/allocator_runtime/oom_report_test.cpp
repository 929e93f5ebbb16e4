/*
 * Checks the out-of-memory report in two ways. Some tests call write_oom_report directly with
 * made-up figures and read the text back through a pipe, which allows exact comparison. The others
 * push an allocator past its limit in a death test, where a child process must exit with code 7
 * and its standard error must satisfy Report, a matcher built on is_report. Both ways rely on the
 * same layout: the fixed text, a backtrace header, then one line for each frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "allocator_runtime/allocator_runtime.hpp"
#include "allocator_runtime/oom_report.hpp"

namespace tarnwick::allocator_runtime {
namespace {

// The index is the line number within the report. The first entry is empty because the report
// opens with a newline, which separates it from earlier output.
const char* const kReportText[] = {
    "",
    "FATAL: Tarnwick memory limit exceeded!",
    nullptr,  // the figures line, checked by each test
    "This is equivalent to PHP's \"Allowed memory size exhausted\" error.",
    "To increase, raise the Corvane heap cap for this scan mode",
    "(MALWARE_SCAN_INTENSITY.resident_ram for the realtime resident,",
    "user_scan_ram for on-demand scans), or use the --memory CLI flag",
    "(e.g. --memory=2G).",
};
constexpr std::size_t kTextLines = std::size(kReportText);

// Text that ends in a newline gives an empty last element: "a\nb\n" becomes "a", "b" and "".
// Callers use it to tell that the last line is complete.
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1) {
    lines.push_back(text.substr(start, nl - start));
  }
  lines.push_back(text.substr(start));  // after the last newline: must be empty
  return lines;
}

std::string hex(std::uintptr_t v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "0x%jx", static_cast<std::uintmax_t>(v));
  return buf;
}

// Checks that `output` is `prefix` followed by exactly one report: the fixed
// text, a figures line matching `figures`, the backtrace header with this
// executable's base, and as many address lines as the header announces.
bool is_report(const std::string& output, const std::string& prefix, const std::string& figures,
               std::string* why) {
  // The comma expression stores the reason in why and returns false; the later checks use the same
  // form.
  if (output.compare(0, prefix.size(), prefix) != 0) return *why = "prefix", false;
  std::vector<std::string> lines = split_lines(output.substr(prefix.size()));
  // Eight text lines, the header and the piece after the last newline make ten at least, which
  // keeps the fixed indexes below in range.
  if (lines.size() < kTextLines + 2) return *why = "too short", false;
  for (std::size_t i = 0; i < kTextLines; ++i) {
    if (kReportText[i] != nullptr && lines[i] != kReportText[i]) return *why = lines[i], false;
  }
  if (!std::regex_match(lines[2], std::regex(figures))) return *why = lines[2], false;
  std::smatch m;
  // The match results point into this string, so it needs a name and must outlive them.
  const std::string header = lines[kTextLines];
  // The base is taken in the test process but compared with a child's output; they agree when the
  // child is forked and so keeps its parent's load address.
  std::regex header_re("OOM-BT base=" + hex(detail::executable_base()) +
                       " frames=([0-9]+) v33\\.3\\.24");
  if (!std::regex_match(header, m, header_re)) return *why = header, false;
  std::size_t frames = std::stoul(m[1]);
  // Zero frames is an error here, because a real failure must come with a captured stack, although
  // write_oom_report itself accepts an empty one.
  if (frames == 0 || frames > 64) return *why = "frame count " + m[1].str(), false;
  // With 3 frames there must be 8 + 1 + 3 + 1 = 13 pieces, the last one empty.
  if (lines.size() != kTextLines + 1 + frames + 1 || !lines.back().empty()) {
    return *why = "address lines do not match the header", false;
  }
  std::regex address_re("OOM-BT 0x[0-9a-f]+");
  for (std::size_t i = 0; i < frames; ++i) {
    if (!std::regex_match(lines[kTextLines + 1 + i], address_re)) {
      return *why = lines[kTextLines + 1 + i], false;
    }
  }
  return true;
}

// Figures is a regular expression that must match the whole line. The lambda copies its arguments
// because the matcher outlives this call. Truly reports only pass or fail, so the reason goes to
// standard error.
testing::Matcher<const std::string&> Report(std::string figures, std::string prefix = "") {
  return testing::Truly([=](const std::string& output) {
    std::string why;
    bool ok = is_report(output, prefix, figures, &why);
    if (!ok) std::fprintf(stderr, "not the report (%s)\n", why.c_str());
    return ok;
  });
}

// The whole report is written before anything is read, which works because at most 64 address
// lines fit easily in a pipe's buffer. The write end has to be closed first, or the read loop
// would never see the end of the data.
std::string written_report(const detail::OomFigures& figures) {
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  detail::write_oom_report(fds[1], figures);
  close(fds[1]);
  std::string out;
  char buf[4096];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, n);
  close(fds[0]);
  return out;
}

TEST(OomReport, WritesTheFixedTextAndFigures) {
  // A short and a long address, showing that the numbers are printed without padding.
  void* frames[] = {reinterpret_cast<void*>(0x10), reinterpret_cast<void*>(0x7f00deadbeef)};
  detail::OomFigures f;
  f.allocated = 5 * 1048576 + 1048575;  // rounds down to 5
  f.limit = 1ull << 30;
  f.requested = 5000;
  f.base = 0x55d0c0de0000;
  f.frames = frames;
  f.frame_count = 2;
  EXPECT_EQ(written_report(f),
            "\n"
            "FATAL: Tarnwick memory limit exceeded!\n"
            "Allocated: 5MB, Limit: 1024MB, Requested: 5000 bytes\n"
            "This is equivalent to PHP's \"Allowed memory size exhausted\" error.\n"
            "To increase, raise the Corvane heap cap for this scan mode\n"
            "(MALWARE_SCAN_INTENSITY.resident_ram for the realtime resident,\n"
            "user_scan_ram for on-demand scans), or use the --memory CLI flag\n"
            "(e.g. --memory=2G).\n"
            "OOM-BT base=0x55d0c0de0000 frames=2 v33.3.24\n"
            "OOM-BT 0x10\n"
            "OOM-BT 0x7f00deadbeef\n");
}

TEST(OomReport, BacktraceBlockHasExactlyTheAnnouncedLines) {
  // All 80 entries are real, so a missing cap would show up as extra lines and not as a read past
  // the array.
  std::vector<void*> frames(80, reinterpret_cast<void*>(0xabc));
  struct Case {
    int count;
    std::size_t lines;
    const char* header;
  };
  const Case cases[] = {
      {0, 0, "OOM-BT base=0x0 frames=0 v33.3.24"},     // stack not captured
      {-1, 0, "OOM-BT base=0x0 frames=0 v33.3.24"},    // backtrace failure
      {80, 64, "OOM-BT base=0x0 frames=64 v33.3.24"},  // never more than 64
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    detail::OomFigures f;
    f.frames = frames.data();
    f.frame_count = c.count;
    std::vector<std::string> lines = split_lines(written_report(f));
    // A count of 80 is cut to 64, giving 8 + 1 + 64 + 1 = 74 pieces; 0 and -1 both give 10.
    ASSERT_EQ(lines.size(), kTextLines + 1 + c.lines + 1);
    EXPECT_EQ(lines[2], "Allocated: 0MB, Limit: 0MB, Requested: 0 bytes");
    EXPECT_EQ(lines[kTextLines], c.header);
    for (std::size_t i = 0; i < c.lines; ++i) EXPECT_EQ(lines[kTextLines + 1 + i], "OOM-BT 0xabc");
  }
}

TEST(OomExitDeathTest, LastByteOverTheBudgetEndsTheProcess) {
  DiagnosticAllocator a;
  ASSERT_EQ(a.set_limit(150), LimitUpdate::Accepted);
  void* first = a.alloc(100, 1);
  void* second = a.alloc(50, 1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // 100 + 50 uses up the limit of 150 exactly, so filling the budget is allowed and one more byte
  // is not.
  ASSERT_EQ(a.remaining(), 0u);
  EXPECT_EXIT((void)a.alloc(1, 1), testing::ExitedWithCode(7),
              Report("Allocated: 0MB, Limit: 0MB, Requested: 1 bytes"));
  // The exit happened in the child; in this process the blocks are still allocated and must be
  // given back.
  a.dealloc(first, 100, 1);
  a.dealloc(second, 50, 1);
}

TEST(OomExitDeathTest, GrowthReportsTheNewTotalSize) {
  DiagnosticAllocator a;
  void* block = a.alloc(1000, 1);
  ASSERT_NE(block, nullptr);
  // Growing from 1000 to 5000 bytes needs 4000 more and the limit leaves 3999. The report must
  // name the new size of 5000, not the growth.
  ASSERT_EQ(a.set_limit(1000 + 3999), LimitUpdate::Accepted);
  EXPECT_EXIT((void)a.realloc(block, 1000, 1, 5000), testing::ExitedWithCode(7),
              Report("Allocated: 0MB, Limit: 0MB, Requested: 5000 bytes"));
  a.dealloc(block, 1000, 1);
}

TEST(OomExitDeathTest, ZeroedAndAlignedRequestsEndTheProcessToo) {
  DiagnosticAllocator a;
  // One 2MB block fits under 3MB and a second does not. Each request runs in its own child, so
  // both start from the same 2MB in use.
  ASSERT_EQ(a.set_limit(3 << 20), LimitUpdate::Accepted);
  void* block = a.alloc(2 << 20, 64);
  ASSERT_NE(block, nullptr);
  EXPECT_EXIT((void)a.alloc_zeroed(2 << 20, 64), testing::ExitedWithCode(7),
              Report("Allocated: 2MB, Limit: 3MB, Requested: 2097152 bytes"));
  EXPECT_EXIT((void)a.alloc_tracked(1 << 21, 16), testing::ExitedWithCode(7),
              Report("Allocated: 2MB, Limit: 3MB, Requested: 2097152 bytes"));
  a.dealloc(block, 2 << 20, 64);
}

// The limit is lowered inside the statement, so only the child's global allocator is affected. The
// volatile pointer keeps the compiler from removing an allocation whose result is unused. What the
// process already holds varies, hence the number patterns.
TEST(OomExitDeathTest, OperatorNewOverTheProcessBudgetEndsTheProcess) {
  EXPECT_EXIT(
      {
        (void)ALLOCATOR.set_limit(ALLOCATOR.allocated() + 1024);
        void* volatile block = ::operator new(4096);
        (void)block;
      },
      testing::ExitedWithCode(7),
      Report("Allocated: [0-9]+MB, Limit: [0-9]+MB, Requested: 4096 bytes"));
}

// Writes straight to the descriptor, with no stdio buffer that could put the marker after the
// report or lose it at exit.
void write_marker() noexcept {
  static const char kMarker[] = "done marker\n";
  (void)!write(STDERR_FILENO, kMarker, sizeof kMarker - 1);
}

// The hook is installed in the child only, so other tests run without it. The prefix must stand
// directly before the report, which proves the order.
TEST(OomExitDeathTest, DoneMarkerHookRunsBeforeTheReport) {
  DiagnosticAllocator a;
  ASSERT_EQ(a.set_limit(10), LimitUpdate::Accepted);
  EXPECT_EXIT(
      {
        set_done_marker_hook(write_marker);
        (void)a.alloc(11, 1);
      },
      testing::ExitedWithCode(7),
      Report("Allocated: 0MB, Limit: 0MB, Requested: 11 bytes", "done marker\n"));
}

}  // namespace
}  // namespace tarnwick::allocator_runtime
