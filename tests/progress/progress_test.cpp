// The console line on a pseudo-terminal and the progress file, driven by a
// hand-set clock so the throttles are exercised without sleeping.
#include "progress/progress.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "main/run_binary.hpp"

namespace tarnwick::progress {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A clock that moves only when told to.
struct FakeClock {
  // Shared with the functions that clock() hands out, so advance() moves the time of a Progress
  // that already holds its Clock. It is atomic because a clock may be read from several threads.
  std::shared_ptr<std::atomic<int64_t>> ns = std::make_shared<std::atomic<int64_t>>(0);
  double wall0 = 1700000000.5;

  Clock clock() const {
    // The lambdas take copies of the pointer and the start time, not of this, so they stay valid
    // after the FakeClock is gone. One counter drives both times: after 2.4 s the wall clock reads
    // 1700000002.9.
    auto t = ns;
    const double w = wall0;
    return Clock{[t] { return Clock::Instant(std::chrono::nanoseconds(t->load())); },
                 [t, w] { return w + static_cast<double>(t->load()) / 1e9; }};
  }
  void advance(std::chrono::nanoseconds d) const { ns->fetch_add(d.count()); }
};

// A pseudo-terminal pair in raw mode: what the program writes to the slave
// side arrives unchanged on the master side.
class Pty {
 public:
  // A failed step leaves slave_ at -1, which ok() reports, since gtest's ASSERT macros can't be
  // used in a constructor. grantpt and unlockpt must succeed before the slave side can be opened.
  Pty() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test process.
    slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
    termios t{};
    if (slave_ >= 0 && tcgetattr(slave_, &t) == 0) {
      cfmakeraw(&t);
      tcsetattr(slave_, TCSANOW, &t);
    }
    // Without O_NONBLOCK, drain() would hang in read() once everything written had been taken.
    fcntl(master_, F_SETFL, O_NONBLOCK);
  }
  ~Pty() {
    if (slave_ >= 0) close(slave_);
    if (master_ >= 0) close(master_);
  }
  [[nodiscard]] bool ok() const { return slave_ >= 0; }
  [[nodiscard]] int slave() const { return slave_; }
  // Everything written so far.
  std::string drain() {
    std::string out;
    char buf[4096];
    // Reading consumes the text, so each call returns only what was written since the one before.
    for (;;) {
      const ssize_t n = read(master_, buf, sizeof buf);
      if (n <= 0) break;
      out.append(buf, static_cast<size_t>(n));
    }
    return out;
  }

 private:
  int master_ = -1;
  int slave_ = -1;
};

class TempDir {
 public:
  TempDir() {
    // mkdtemp writes the final name into its argument, so this must be a writable array and not a
    // string literal.
    char tmpl[] = "/tmp/progress_test_XXXXXX";
    path_ = mkdtemp(tmpl);
  }
  ~TempDir() {
    // With an error_code, a failed removal is not thrown out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  [[nodiscard]] const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// A file that can't be opened reads as an empty string.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

size_t count(const std::string& text, const std::string& needle) {
  size_t n = 0;
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
  return n;
}

TEST(ConsoleLine, FormatOfTwoRedraws) {
  Pty pty;
  ASSERT_TRUE(pty.ok());
  FakeClock fc;
  Progress p(200, false, fc.clock(), pty.slave());
  ASSERT_TRUE(p.console_on());
  // One file in 2 s is 0.50 files/s, and the 199 left need 398 s, or 6 m 38 s. At 4 s two are done
  // at the same speed, and 198 left need 396 s. The findings added in between show only with the
  // second redraw.
  p.reset_timer();
  fc.advance(2s);
  p.update_scan("/home/u/a.php");
  p.add_critical();
  p.add_other();
  p.add_other();
  fc.advance(2s);
  p.update_scan("/home/u/b.php");
  EXPECT_EQ(pty.drain(),
            "\r  0.5% [/home/u/a.php] 1 of 200. [Avg: 0.50 files/s Left: 6 m 38 s] [Mlw:0|0]"
            "\r  1.0% [/home/u/b.php] 2 of 200. [Avg: 0.50 files/s Left: 6 m 36 s] [Mlw:1|2]");
}

TEST(ConsoleLine, TimeLeftTexts) {
  // One file done after one second: a speed of 1 file/s, so the time left
  // is the number of files still to scan.
  const std::vector<std::pair<uint64_t, std::string>> cases = {
      {0, "0 s"},      {59, "59 s"},       {60, "1 m"},          {61, "1 m 1 s"},
      {3600, "1 h"},   {3660, "1 h 1 m"},  {3605, "1 h 0 m 5 s"}, {7322, "2 h 2 m 2 s"},
      {119, "1 m 59 s"}};
  for (const auto& [left, text] : cases) {
    Pty pty;
    ASSERT_TRUE(pty.ok());
    FakeClock fc;
    // The total is one more than the files left because the update at time zero counts one as
    // done. The line it draws is drained away, so the search below sees only the redraw after one
    // second.
    Progress p(left + 1, false, fc.clock(), pty.slave());
    p.update_scan("f");
    pty.drain();
    fc.advance(1s);
    p.display_progress(1);
    EXPECT_NE(pty.drain().find("Left: " + text + "]"), std::string::npos) << left;
  }
}

TEST(ConsoleLine, NameIsEscapedThenCutOnACharacter) {
  const std::string hundred = [] {
    std::string s;
    for (int i = 0; i < 100; ++i) s += static_cast<char>('a' + i % 26);
    return s;
  }();
  // 30 two-byte characters (60 bytes) plus one more: a 62-byte name whose
  // 57-byte tail would start inside a character.
  std::string wide;
  for (int i = 0; i < 31; ++i) wide += "\xc3\xa9";
  struct Case {
    std::string name, shown;
  };
  const std::vector<Case> cases = {
      {hundred, "..." + hundred.substr(43)},
      {std::string(60, 'x'), std::string(60, 'x')},
      {wide, "..." + wide.substr(6)},
      {"evil\x1b]0;owned\x07.php", "evil\\u{1b}]0;owned\\u{7}.php"},
      {std::string(58, 'y') + "\x1b", "..." + std::string(51, 'y') + "\\u{1b}"},
  };
  for (const auto& c : cases) {
    Pty pty;
    ASSERT_TRUE(pty.ok());
    FakeClock fc;
    Progress p(10, false, fc.clock(), pty.slave());
    p.update_scan(c.name);
    const std::string out = pty.drain();
    // The brackets are part of the search text, so the shown name must fill the whole field.
    EXPECT_NE(out.find("% [" + c.shown + "] 1 of 10."), std::string::npos) << out;
    // A raw escape sequence would act on the terminal, here by setting its title, instead of being
    // displayed.
    EXPECT_EQ(out.find('\x1b'), std::string::npos) << out;
    EXPECT_EQ(out.find('\x07'), std::string::npos) << out;
  }
}

TEST(ConsoleLine, ShorterLineBlanksThePreviousWidth) {
  Pty pty;
  ASSERT_TRUE(pty.ok());
  FakeClock fc;
  Progress p(0, false, fc.clock(), pty.slave());
  p.update_scan("/a/long/name/of/a/file.php");
  const std::string first = pty.drain();
  ASSERT_EQ(first.substr(0, 1), "\r");
  // The leading carriage return takes no column. The rest of the line is ASCII, so its bytes equal
  // its width.
  const size_t width = first.size() - 1;
  fc.advance(200ms);
  p.update_scan("/s.php");
  const std::string second = pty.drain();
  const std::string line = "  0.0% [/s.php] 2 of 0. [Avg: 10.00 files/s Left: 0 s] [Mlw:0|0]";
  // The old line is overwritten with blanks and the cursor sent back before the usual return and
  // line. Otherwise the tail of the longer line would stay visible. The speed is 2 files in 0.2 s,
  // or 10.00.
  EXPECT_EQ(second, "\r" + std::string(width, ' ') + "\r\r" + line);
  // An equally long or longer line is drawn over the old one directly.
  fc.advance(200ms);
  // The name is one letter longer than before, but 3 files in 0.4 s give 7.50, one character
  // shorter than 10.00. The widths are equal, so no blanks come first.
  p.update_scan("/tt.php");
  EXPECT_EQ(pty.drain().substr(0, 8), "\r  0.0% ");
}

TEST(ConsoleLine, NoLineWhenPipedOrSuppressed) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  fcntl(fds[0], F_SETFL, O_NONBLOCK);
  Pty pty;
  ASSERT_TRUE(pty.ok());
  FakeClock fc;
  // Each display is off for a different reason: the first writes to a pipe, the second has a
  // terminal but was told to be quiet.
  Progress piped(5, false, fc.clock(), fds[1]);
  Progress quiet(5, true, fc.clock(), pty.slave());
  EXPECT_FALSE(piped.console_on());
  EXPECT_FALSE(quiet.console_on());
  for (int i = 0; i < 3; ++i) {
    piped.update_scan("a");
    quiet.update_scan("a");
    // A whole second between updates makes sure that the throttle is not what keeps the output
    // empty.
    fc.advance(1s);
  }
  char buf[16];
  // The write end is still open, so an empty pipe gives -1 here and not the 0 of a closed one.
  EXPECT_LT(read(fds[0], buf, sizeof buf), 1);
  EXPECT_EQ(pty.drain(), "");
  close(fds[0]);
  close(fds[1]);
}

TEST(ProgressFile, ThrottledToOneWriteASecond) {
  TempDir tmp;
  Pty pty;
  ASSERT_TRUE(pty.ok());
  FakeClock fc;
  Progress p(5000, false, fc.clock(), pty.slave());
  const fs::path file = tmp.path() / "progress.json";
  p.set_progress_file(file);
  p.reset_timer();
  p.update_scan("/f0");
  ASSERT_TRUE(fs::exists(file));
  // The first update wrote the file; take it away to see whether any later
  // update within the second writes again.
  fs::remove(file);
  // 999 steps of 500 us take 499.5 ms, well inside the file's second. The terminal has its own,
  // shorter throttle: redraws about 100 ms apart fall at 0, 100, 200, 300 and 400 ms, which fits
  // the bounds below.
  for (int i = 1; i < 1000; ++i) {
    fc.advance(500us);
    p.update_scan("/f" + std::to_string(i));
  }
  EXPECT_FALSE(fs::exists(file));
  const size_t redraws = count(pty.drain(), "files/s");
  EXPECT_GE(redraws, 5U);
  EXPECT_LE(redraws, 6U);
  // Past the second, the next update writes again.
  fc.advance(600ms);
  // This update comes 1099.5 ms after the first write.
  p.update_scan("/last");
  EXPECT_TRUE(fs::exists(file));
}

TEST(ProgressFile, GoldenObjects) {
  TempDir tmp;
  const fs::path file = tmp.path() / "p.json";
  {
    FakeClock fc;
    Progress p(0, true, fc.clock());
    p.set_progress_file(file);
    fc.advance(2400ms);
    // 2500 files in 2.4 s are 1041.67 a second, written as 1041.0: the speed is cut, not rounded,
    // and so are the elapsed seconds. The comparison is on the exact text, so the order of the
    // keys counts too.
    p.update_list(2500, "/home/u/site/x.php");
    EXPECT_EQ(slurp(file),
              R"({"current_file":"/home/u/site/x.php","files_left":0,"files_total":2500,)"
              R"("list_speed":1041.0,"progress":0.0,"stage":"list","started":1700000000.5,)"
              R"("time_elapsed":2,"time_left":0,"updated":1700000002.9})");
  }
  struct Case {
    uint64_t total;
    int files;
    std::chrono::milliseconds elapsed;
    std::string expected;
  };
  const std::vector<Case> cases = {
      // 250 of 1000 after 5 s: 50 files/s, 750 left.
      {1000, 250, 5000ms,
       R"({"current_file":"/f","files_left":750,"files_total":1000,"progress":25.0,)"
       R"("scan_speed":50.0,"stage":"scan","started":1700000000.5,"time_elapsed":5,)"
       R"("time_left":15,"updated":1700000005.5})"},
      // Nothing known to scan: no percentage, nothing left.
      {0, 10, 3000ms,
       R"({"current_file":"/f","files_left":0,"files_total":0,"progress":0.0,)"
       R"("scan_speed":3.0,"stage":"scan","started":1700000000.5,"time_elapsed":3,)"
       R"("time_left":0,"updated":1700000003.5})"},
      // Exactly one second: too early for a speed.
      {3, 2, 1000ms,
       R"({"current_file":"/f","files_left":1,"files_total":3,"progress":66.7,)"
       R"("scan_speed":0.0,"stage":"scan","started":1700000000.5,"time_elapsed":1,)"
       R"("time_left":0,"updated":1700000001.5})"},
  };
  for (const auto& c : cases) {
    FakeClock fc;
    Progress p(c.total, true, fc.clock());
    p.set_progress_file(file);
    p.reset_timer();
    // This loop makes one update fewer than c.files, and the "/f" update completes the count. The
    // first "/g" writes the file at time zero and the others are throttled, so "/f" needs the
    // elapsed time to be written; exactly one second is enough.
    for (int i = 1; i < c.files; ++i) p.update_scan("/g");
    fc.advance(c.elapsed);
    p.update_scan("/f");
    EXPECT_EQ(slurp(file), c.expected) << c.total;
  }
}

TEST(ProgressFile, ListCompleteIsWrittenAtOnce) {
  TempDir tmp;
  const fs::path file = tmp.path() / "p.json";
  FakeClock fc;
  Progress p(0, true, fc.clock());
  p.set_progress_file(file);
  p.update_list(1024, "/a");
  fc.advance(300ms);
  // 300 ms after the first write this update is held back, so the file still says 1024. The flush
  // at the same instant gets through.
  p.update_list(2048, "/b");
  EXPECT_NE(slurp(file).find(R"("files_total":1024,)"), std::string::npos);
  p.flush_list_complete(2050, "/c");
  const std::string text = slurp(file);
  EXPECT_NE(text.find(R"("current_file":"/c")"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("files_total":2050,)"), std::string::npos) << text;
  // The flush keeps the throttle's time: the next update still waits.
  fc.advance(300ms);
  p.update_list(2051, "/d");
  EXPECT_NE(slurp(file).find(R"("files_total":2050,)"), std::string::npos);
}

TEST(ProgressFile, ConcurrentUpdatesCountEveryFile) {
  TempDir tmp;
  // No clock is given, so this runs on the default one. The 8 threads make 1000 updates each, and
  // a lost increment would leave the count under 8000.
  Progress p(8000, true);
  p.set_progress_file(tmp.path() / "p.json");
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    // t is copied because the loop changes it while the threads run. p is shared by reference and
    // outlives them, as all are joined below.
    threads.emplace_back([&p, t] {
      for (int i = 0; i < 1000; ++i) p.update_scan("/t" + std::to_string(t));
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(p.files_done(), 8000U);
  // Which thread wrote last isn't fixed, so only the stage is checked.
  EXPECT_NE(slurp(tmp.path() / "p.json").find(R"("stage":"scan")"), std::string::npos);
}

}  // namespace
}  // namespace tarnwick::progress

namespace tarnwick::progress {
namespace {

// Through the built executable: stdout is a pipe, so no console line; the
// progress file is removed when the scan has finished.
TEST(ProgressInAScan, FileRemovedAndNoLineOnAPipe) {
  TempDir tmp;
  fs::create_directory(tmp.path() / "site");
  std::ofstream(tmp.path() / "site" / "a.php") << "<?php echo 1;\n";
  const fs::path file = tmp.path() / "progress.json";
  const auto r = testing::run_tarnwick(
      {"--path", (tmp.path() / "site").string(), "--progress", file.string()}, {"NO_COLOR=1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(fs::exists(file));
  // The speed text and the carriage return are in every console line, so either would give one
  // away.
  EXPECT_EQ(r.out.find("files/s"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find('\r'), std::string::npos);
}

}  // namespace
}  // namespace tarnwick::progress
