/*
 * Checks how the text of /proc files becomes process figures, first parser by parser on literal
 * strings, then through collect_from(), which reads stat, io, status and statm from a directory
 * and combines them. The fixture writes those four files into a temporary directory and passes it
 * on in a ProcSource with 100 ticks a second and 4096-byte pages, so the expected numbers don't
 * depend on the machine. Warnings are part of the contract: a LogLines made before the call under
 * test collects them. The last test reads the real process and can only check relations and lower
 * bounds.
 */
#include "proc_stats/proc_stats.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "utils/log.hpp"

namespace tarnwick::proc_stats {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Collects the lines logged while alive.
struct LogLines {
  std::vector<std::string> lines;
  // The callback appends to lines, so lines must be declared before the capture and outlive it.
  utils::log::CaptureForTests capture{[this](std::string_view l) { lines.emplace_back(l); }};
  // Counts matching lines, not occurrences: a line that holds the text twice adds one.
  size_t count(std::string_view text) const {
    size_t n = 0;
    for (const auto& l : lines) n += l.find(text) != std::string::npos ? 1 : 0;
    return n;
  }
};

// A stat line with the given text after the process name; utime and stime
// are the 12th and 13th fields after ")".
std::string stat_line(std::string_view name, std::string_view utime, std::string_view stime) {
  return "4242 (" + std::string(name) + ") S 1 4242 4242 0 -1 4194560 1180 0 0 0 " +
         std::string(utime) + " " + std::string(stime) + " 0 0 20 0 1 0 77 1234 56\n";
}

TEST(ParseStat, CountsFieldsAfterTheLastParenthesis) {
  // The process name itself holds a parenthesis and spaces. Counted from the first ")", the 12th
  // field would be 1180; from the last one it is 250. At 100 ticks a second, 250 and 50 ticks are
  // 2.5 and 0.5 seconds.
  const CpuTimes cpu = parse_stat(stat_line("evil) R 9 9 (x", "250", "50"), 100);
  EXPECT_EQ(cpu, (CpuTimes{2.5, 0.5, 250, 50}));
}

TEST(ParseStat, UsesTheGivenTickRateAndFallsBackTo100) {
  EXPECT_DOUBLE_EQ(parse_stat(stat_line("t", "250", "50"), 250).cpu_user, 1.0);
  // A rate of zero or below can't be divided by usefully, so 100 is used: 250 / 100 = 2.5.
  EXPECT_DOUBLE_EQ(parse_stat(stat_line("t", "250", "50"), 0).cpu_user, 2.5);
  EXPECT_DOUBLE_EQ(parse_stat(stat_line("t", "250", "50"), -1).cpu_system, 0.5);
}

TEST(ParseStat, TooFewFieldsLogsTheCountAndGivesZero) {
  LogLines log;
  // S and the numbers 1 to 11 make 12 fields: utime is there but stime is not. The result is all
  // zero rather than half filled.
  const CpuTimes cpu = parse_stat("1 (t) S 1 2 3 4 5 6 7 8 9 10 11", 100);
  EXPECT_EQ(cpu, CpuTimes{});
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_THAT(log.lines[0], HasSubstr("WARN tarnwick::proc_stats: /proc/self/stat has too few fields: 12"));
}

TEST(ParseStat, GarbledTextGivesZeroSilently) {
  LogLines log;
  // Apart from the first and the empty text, these have enough fields but a bad number: trailing
  // letters, a minus sign, or 20 nines, which exceed 64 bits. One bad field zeroes both times.
  const std::string cases[] = {
      "no parenthesis at all 1 2 3 4 5 6 7 8 9 10 11 12 13 14",
      stat_line("t", "25x", "50"),
      stat_line("t", "250", "-5"),
      stat_line("t", "99999999999999999999", "5"),
      "",
  };
  for (const auto& text : cases) EXPECT_EQ(parse_stat(text, 100), CpuTimes{}) << text;
  EXPECT_TRUE(log.lines.empty());
}

TEST(ParseIo, ReadsTheSevenCountersAndSkipsBadLines) {
  // A bad line costs only its own counter: 3x leaves syscr at 0 and the lines after it still
  // count. A plus sign, a carriage return and surrounding blanks are accepted. The repeated
  // write_bytes shows that the last value wins, 60 over 6, even without a final newline.
  const IoCounters io = parse_io(
      "rchar: 100\r\n"
      "wchar: +200\n"
      "syscr: 3x\n"
      "no colon here 7\n"
      "syscw: 4\n"
      "read_bytes:\t  5  \n"
      "write_bytes: 6\n"
      "unknown_key: 99\n"
      "cancelled_write_bytes: 7\n"
      "write_bytes: 60");
  EXPECT_EQ(io, (IoCounters{100, 200, 0, 4, 5, 60, 7}));
}

TEST(ParseStatusKb, TakesTheFirstUsableLine) {
  struct Case {
    std::string text;
    std::string key;
    uint64_t want;
  };
  // Here the first line with a usable number wins, so junk is passed over for 77. The key includes
  // its colon and must start the line, which rules out VmHWMX: and xVmHWM:.
  const Case cases[] = {
      {"Name:\tx\nVmHWM:\t    2048 kB\nVmRSS:\t 1024 kB\n", "VmHWM:", 2048},
      {"VmRSS:\t 1024 kB\r\n", "VmRSS:", 1024},
      {"VmHWM: junk kB\nVmHWM: 77 kB\n", "VmHWM:", 77},
      {"VmHWM: 12kBkB\n", "VmHWM:", 12},
      {"VmHWM: +9 kB\n", "VmHWM:", 9},
      {"VmHWM: + kB\nVmHWM: - kB\n", "VmHWM:", 0},
      {"VmHWM: kB\n", "VmHWM:", 0},
      {"VmHWMX: 5 kB\nxVmHWM: 6 kB\n", "VmHWM:", 0},
      {"VmHWM", "VmHWM:", 0},
      {"", "RssAnon:", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_status_kb(c.text, c.key), c.want) << c.text;
}

TEST(RssAnonFromStatm, SubtractsSharedPagesAndScalesToKb) {
  struct Case {
    std::string text;
    uint64_t page_size;
    uint64_t want;
  };
  // The first case is (300 - 100) pages * 4096 / 1024 = 800 kB. With 1000-byte pages, 3 * 1000 /
  // 1024 is cut to 2. In the last case the cap must apply to the final figure: a product capped
  // first and then divided by 1024 would come out below UINT64_MAX.
  const Case cases[] = {
      {"1000 300 100 5 0 200 0\n", 4096, 800},
      {"1000 100 300 5 0 200 0\n", 4096, 0},   // shared above resident
      {"1000 300\n", 4096, 1200},              // no shared count
      {"1000 300 abc 5\n", 4096, 1200},        // unparsable shared count
      {"1000\n", 4096, 0},                     // no resident count
      {"1000 x 100\n", 4096, 0},
      {"1000 3 0\n", 1000, 2},                 // integer division
      {"1 18446744073709551615 0\n", 65536, UINT64_MAX},
  };
  for (const auto& c : cases) EXPECT_EQ(rss_anon_from_statm(c.text, c.page_size), c.want) << c.text;
}

TEST(UsablePageSize, NonPositiveAnswersFallBackWithAWarning) {
  LogLines log;
  EXPECT_EQ(usable_page_size(16384), 16384u);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(usable_page_size(0), 4096u);
  EXPECT_EQ(usable_page_size(-1), 4096u);
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_THAT(log.lines[1],
              HasSubstr("WARN tarnwick::proc_stats: sysconf(_SC_PAGESIZE) returned -1; assuming "
                        "4096 bytes for /proc/self/statm"));
}

class CollectFrom : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time out of each other's
    // directory.
    dir_ = fs::temp_directory_path() /
           ("proc_stats_test_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  void put(const std::string& name, std::string_view text) {
    // The temporary stream closes at the end of the statement, so the text is on file before
    // anything reads it. A second put() of the same name replaces the content.
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  // RssAnon is 900 here while statm works out to 800, so a result tells which of the two files it
  // came from.
  void put_all() {
    put("stat", stat_line("php-fpm (pool)", "250", "50"));
    put("io",
        "rchar: 1\nwchar: 2\nsyscr: 3\nsyscw: 4\nread_bytes: 5\nwrite_bytes: 6\n"
        "cancelled_write_bytes: 7\n");
    put("status", "Name:\tt\nVmHWM:\t    2048 kB\nVmRSS:\t    1500 kB\nRssAnon:\t 900 kB\n");
    put("statm", "1000 300 100 5 0 200 0\n");
  }
  ProcSource source() const { return ProcSource{dir_, 100, 4096}; }

  fs::path dir_;
};

TEST_F(CollectFrom, ReadsEveryFigure) {
  put_all();
  LogLines log;
  const ProcStats got = ProcStats::collect_from(source());
  ProcStats want;
  want.cpu_user = 2.5;
  want.cpu_system = 0.5;
  want.utime = 250;
  want.stime = 50;
  want.rchar = 1;
  want.wchar = 2;
  want.syscr = 3;
  want.syscw = 4;
  want.read_bytes = 5;
  want.write_bytes = 6;
  want.cancelled_write_bytes = 7;
  // mem_peak is in bytes, vmhwm in kB, both from the same VmHWM line.
  want.mem_peak = 2048 * 1024;
  want.vmrss = 1500;
  want.vmhwm = 2048;
  want.rss_anon = 900;
  EXPECT_EQ(got, want);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(CollectFrom, ZeroRssAnonFallsBackToStatm) {
  put_all();
  put("status", "VmHWM:\t2048 kB\nRssAnon:\t0 kB\n");
  EXPECT_EQ(ProcStats::collect_from(source()).rss_anon, 800u);
  put("status", "VmHWM:\t2048 kB\n");
  EXPECT_EQ(ProcStats::collect_from(source()).rss_anon, 800u);
}

TEST_F(CollectFrom, MissingFilesGiveZerosAndTwoWarningsPerCall) {
  // Only io and status warn when missing; stat and statm stay silent, hence two lines a call. The
  // text names /proc/self whatever directory was read.
  LogLines log;
  EXPECT_EQ(ProcStats::collect_from(source()), ProcStats{});
  EXPECT_EQ(ProcStats::collect_from(source()), ProcStats{});
  EXPECT_EQ(log.lines.size(), 4u);
  EXPECT_EQ(log.count("Cannot read /proc/self/io — I/O stats will be zero"), 2u);
  EXPECT_EQ(log.count("Cannot read /proc/self/status — mem_peak will be zero"), 2u);
}

TEST_F(CollectFrom, UnreadableStatusStillDerivesRssAnonFromStatm) {
  put_all();
  fs::remove(dir_ / "status");
  LogLines log;
  const ProcStats got = ProcStats::collect_from(source());
  EXPECT_EQ(got.mem_peak, 0u);
  EXPECT_EQ(got.vmhwm, 0u);
  EXPECT_EQ(got.rss_anon, 800u);
  EXPECT_EQ(log.count("mem_peak will be zero"), 1u);
}

TEST_F(CollectFrom, NonUtf8FilesCountAsUnreadable) {
  put_all();
  // The bad bytes are in the second line, yet rchar from the first is lost too: the file is
  // rejected as a whole before parsing. The other files are unaffected.
  put("io", "rchar: 1\nwchar: \xff\xfe 2\n");
  put("stat", stat_line("\xc3(", "250", "50"));
  LogLines log;
  const ProcStats got = ProcStats::collect_from(source());
  EXPECT_EQ(got.rchar, 0u);
  EXPECT_EQ(got.utime, 0u);
  EXPECT_EQ(got.vmhwm, 2048u);
  EXPECT_EQ(log.count("Cannot read /proc/self/io"), 1u);
}

TEST_F(CollectFrom, OversizedFileCountsAsUnreadable) {
  put_all();
  // The file is over the limit by the nine bytes of its first line. The padding is blanks, so
  // rchar would read as 1 if the size were not checked.
  put("io", "rchar: 1\n" + std::string(kMaxProcFileBytes, ' '));
  LogLines log;
  EXPECT_EQ(ProcStats::collect_from(source()).rchar, 0u);
  EXPECT_EQ(log.count("Cannot read /proc/self/io"), 1u);
}

TEST(Collect, ReadsThisProcess) {
  const ProcStats got = ProcStats::collect();
  EXPECT_GT(got.vmhwm, 0u);
  EXPECT_EQ(got.mem_peak, got.vmhwm * 1024);
  EXPECT_GT(got.vmrss, 0u);
  EXPECT_GT(got.rchar, 0u);
  EXPECT_GT(got.syscr, 0u);
  EXPECT_EQ(page_size_bytes(), static_cast<uint64_t>(::sysconf(_SC_PAGESIZE)));
}

}  // namespace
}  // namespace tarnwick::proc_stats
