// Content views: the capture in a file's context, its JSON form and the
// `--content-views` run of the executable.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "scanner/content_views/content_views.hpp"
#include "scanner/scanner.hpp"

namespace tarnwick::scanner::content_views {
namespace {

namespace fs = std::filesystem;

TEST(ContentViews, JsonOfPlainAndDeobfuscatedFiles) {
  // The last byte, 0xFF, is not valid UTF-8. The size counts the seven raw bytes, while the JSON
  // text holds U+FFFD in its place, which takes three bytes (EF BF BD).
  auto plain = capture_for("/a.php", "<?php \xff");
  record_main(&plain, true, false, false, std::nullopt, "<?php");
  const auto j = plain.to_json();
  EXPECT_EQ(j["content_type"], "php");
  EXPECT_EQ(j["deobfuscated"], false);
  EXPECT_EQ(j["size"], 7);
  EXPECT_EQ(j["views"]["raw"], "<?php \xef\xbf\xbd");
  EXPECT_EQ(j["views"]["raw_normalized"], "<?php");
  EXPECT_TRUE(j["views"]["vm_eval_normalized"].is_null());

  auto deob = capture_for("/c", "y");
  record_main(&deob, false, false, true, std::string_view("before"), "after");
  const auto k = deob.to_json();
  EXPECT_EQ(k["path"], "/c");
  EXPECT_EQ(k["content_type"], "other");
  EXPECT_EQ(k["deobfuscated"], true);
  EXPECT_EQ(k["views"]["raw_normalized"], "before");
  EXPECT_EQ(k["views"]["deobfuscated_normalized"], "after");
}

// The capture belongs to the context of the file that asked for it: a scan
// with another context, on this thread or another, leaves it alone.
TEST(ContentViews, CaptureBelongsToItsFilesContext) {
  config::ScanConfig c{};
  c.env.lazy_engines = "1";
  c.scan_roots = {"/"};
  c.target_path = "/";
  c.cloudscan_size = 1 << 20;
  auto s = Scanner::create_for_content_views(std::move(c));
  ASSERT_TRUE(s) << s.error().full();
  FileContext mine;
  mine.views = capture_for("/mine.php", "<?php   echo 1;");
  // Joined at once, so the scans do not overlap: the thread is there to show that a capture is not
  // picked up through another thread, not to provoke a race.
  std::thread([&] {
    FileContext other;
    EXPECT_TRUE((*s)->scan_content("<?php   echo 2;", "/other.php", "php", other));
    EXPECT_FALSE(other.views);
  }).join();
  EXPECT_TRUE((*s)->scan_content("<?php   echo 3;", "/third.php", "php"));
  EXPECT_TRUE(mine.views->raw_normalized.empty());
  // Only this scan is handed mine, so it alone fills the capture. The three spaces in the source
  // come out as one.
  ASSERT_TRUE((*s)->scan_content("<?php   echo 1;", "/mine.php", "php", mine));
  EXPECT_EQ(mine.views->raw_normalized, "<?php echo 1;");
  EXPECT_EQ(mine.views->path, "/mine.php");
}

// Returns the standard output of a run, with standard error dropped. args is pasted into a shell
// command as it stands, so a path in it must hold no spaces. status receives the exit code taken
// from the wait status of pclose.
std::string run(const std::string& args, int& status) {
  std::string out;
  FILE* p = ::popen((std::string(TARNWICK_BINARY) + " " + args + " 2>/dev/null").c_str(), "r");
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  status = WEXITSTATUS(::pclose(p));
  return out;
}

TEST(ContentViewsRun, PrintsSortedJsonOrFailsOnMissingFile) {
  const fs::path dir = fs::temp_directory_path() / ("tw_cv_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before the executable reads it.
  std::ofstream(dir / "e.php") << "<?php\n// note\necho   1;\n";
  int status = -1;
  const std::string out = run("--content-views " + (dir / "e.php").string(), status);
  EXPECT_EQ(status, 0);
  const auto j = nlohmann::json::parse(out);
  EXPECT_EQ(j["content_type"], "php");
  EXPECT_EQ(j["views"]["raw_normalized"], "<?php echo 1;");
  EXPECT_LT(out.find("\"content_type\""), out.find("\"views\""));
  EXPECT_NE(out.find("\n  \"deobfuscated\": false"), std::string::npos);

  std::string err;
  // The order of the redirections matters: standard error is first pointed at the pipe, then
  // standard output at /dev/null. The other way round, both would be discarded.
  FILE* p = ::popen((std::string(TARNWICK_BINARY) + " --content-views " +
                     (dir / "missing.php").string() + " 2>&1 >/dev/null")
                        .c_str(),
                    "r");
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) err.append(buf, n);
  EXPECT_EQ(WEXITSTATUS(::pclose(p)), 3);
  EXPECT_NE(err.find("Cannot read"), std::string::npos);
  fs::remove_all(dir);
}

// Standard error and exit status of a run, killed after 20 s so that a
// blocking open fails the test instead of hanging it.
std::string run_err(const std::string& args, int& status) {
  std::string err;
  // timeout passes on the exit code of the command, or gives 124 when it had to stop it, which
  // matches no status expected below.
  FILE* p = ::popen(("timeout 20 " + std::string(TARNWICK_BINARY) + " " + args + " 2>&1 >/dev/null")
                        .c_str(),
                    "r");
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) err.append(buf, n);
  status = WEXITSTATUS(::pclose(p));
  return err;
}

TEST(ContentViewsRun, SaysWhyAFileGetsNoPipeline) {
  const fs::path dir = fs::temp_directory_path() / ("tw_cv_np_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // Nothing opens this FIFO for writing, so an ordinary open for reading would block.
  ASSERT_EQ(::mkfifo((dir / "fifo.php").c_str(), 0600), 0);
  // 2006 bytes in all, 6 for the opening tag and its space plus 2000, which is over the 1K (1024
  // bytes) that its case sets.
  std::ofstream(dir / "big.php") << "<?php " << std::string(2000, 'x');
  // A file of zero bytes. Its case expects exit status 0 with the reason still on standard error,
  // unlike the refused files, which end with 3.
  std::ofstream(dir / "empty.php");
  struct Case {
    std::string args;
    int status;
    std::string said;
  } cases[] = {
      // A FIFO or a device is refused at once: no blocking open, no read of
      // an endless device.
      {"--content-views " + (dir / "fifo.php").string(), 3, "not a regular file"},
      {"--content-views /dev/zero", 3, "not a regular file"},
      {"--avdb " + (dir / "fifo.php").string() + " --path " + dir.string(), 3,
       "Failed to read \"" + (dir / "fifo.php").string() + "\""},
      {"--content-views " + (dir / "big.php").string() + " --cloudscan-size 1K", 3,
       "over the cloud-scan size of 1024 bytes, so it gets no content pipeline"},
      {"--content-views " + (dir / "empty.php").string(), 0, "is empty, so it gets no content pipeline"},
  };
  for (const auto& c : cases) {
    int status = -1;
    const std::string err = run_err(c.args, status);
    EXPECT_EQ(status, c.status) << c.args << "\n" << err;
    EXPECT_NE(err.find(c.said), std::string::npos) << c.args << "\n" << err;
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tarnwick::scanner::content_views
