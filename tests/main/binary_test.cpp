// The built executable end to end: exit statuses, what goes to which stream,
// and the log line layout.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "main/run_binary.hpp"
#include "main/test_env.hpp"

namespace tarnwick {
namespace {

using ::testing::HasSubstr;
using tarnwick::testing::run_tarnwick;
using tarnwick::testing::TempDir;

// Splits captured output for checks line by line. A closing newline adds no empty entry, so
// "a\nb\n" gives two lines and an empty text gives none.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(Binary, VersionAndHelpExitZeroOnStandardOutput) {
  auto version = run_tarnwick({"--version"});
  EXPECT_EQ(version.status, 0);
  // The whole output is compared, newline included, so this text and the resident banner further
  // down must change along with the version number.
  EXPECT_EQ(version.out, "tarnwick 33.3.24\n");
  EXPECT_EQ(version.err, "");

  auto help = run_tarnwick({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.out, HasSubstr("--batch-size BATCH_SIZE=100"));
  // The parser does accept this spelling as an alias, but the help must not show it.
  EXPECT_THAT(help.out, ::testing::Not(HasSubstr("--quite")));
  EXPECT_EQ(help.err, "");
}

TEST(Binary, UsageErrorsExitTwoOnStandardError) {
  // Each command line breaks a different rule: two targets at once, a mode above 2, a hyphen where
  // the option is spelt --json_report, a zero count and an empty path.
  const std::vector<std::vector<std::string>> cases = {
      {"--path", "a", "--file", "b"}, {"--mode", "3"},  {"--json-report", "x"},
      {"--batch-size", "0"},          {"--path="},
  };
  for (const auto& args : cases) {
    auto r = run_tarnwick(args, {"NO_COLOR=1"});
    EXPECT_EQ(r.status, 2) << ::testing::PrintToString(args);
    EXPECT_EQ(r.out, "");
    EXPECT_THAT(r.err, HasSubstr("Usage: tarnwick")) << ::testing::PrintToString(args);
  }
  EXPECT_THAT(run_tarnwick({"--batch-size", "0"}).err, HasSubstr("value must be greater than 0"));
}

TEST(Binary, EveryStandardErrorLineHasTheLogLayout) {
  TempDir tmp;
  tmp.dir("a/www");
  tmp.dir("b/www");
  // The pattern has to match the whole line, and "." does not match a line break, so a message
  // that spilled onto a second line would fail there for want of a timestamp.
  const std::regex layout(
      R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{6}Z (TRACE|DEBUG| INFO| WARN|ERROR) tarnwick(::\w+)*: .*)");
  const std::vector<std::vector<std::string>> runs = {
      {"--path", (tmp.path() / "*/www").string()},
      {"--path", (tmp.path() / "missing").string(), "--io-pacing", "slow"},
      {},
  };
  for (const auto& args : runs) {
    // Trace level brings out as many lines as possible to check. Colour is turned off because
    // escape codes would break the match.
    auto r = run_tarnwick(args, {"NO_COLOR=1", "TARNWICK_LOG=trace"});
    const auto lines = lines_of(r.err);
    // Without this, a run that logged nothing would pass the loop below unchecked.
    EXPECT_FALSE(lines.empty());
    for (const std::string& line : lines) EXPECT_TRUE(std::regex_match(line, layout)) << line;
  }
}

TEST(Binary, NoTargetIsAConfigurationError) {
  auto r = run_tarnwick({}, {"NO_COLOR=1"});
  // Status 3 marks a command line that parses but cannot be turned into a usable configuration; a
  // usage error gives 2.
  EXPECT_EQ(r.status, 3);
  EXPECT_THAT(r.err, HasSubstr("ERROR tarnwick: Configuration error: No scan target specified. "
                               "Use --path, --file, or --listing"));
}

TEST(Binary, BadSizeAndBadGlobAreConfigurationErrors) {
  // The parser keeps sizes as plain text, so "2X" gets past it and is refused only when the
  // configuration is built.
  auto size = run_tarnwick({"--path", "/tmp", "--size", "2X"}, {"NO_COLOR=1"});
  EXPECT_EQ(size.status, 3);
  EXPECT_THAT(size.err, HasSubstr("Configuration error: Invalid max size format"));

  TempDir tmp;
  // The bracket is never closed, which makes the pattern itself invalid, whatever is on disk.
  auto glob = run_tarnwick({"--path", (tmp.path() / "[ab/www").string()}, {"NO_COLOR=1"});
  EXPECT_EQ(glob.status, 3);
  EXPECT_THAT(glob.err, HasSubstr("Configuration error: Invalid glob pattern: "));
}

TEST(Binary, GlobExpansionIsLogged) {
  TempDir tmp;
  const auto a = tmp.dir("a/www");
  const auto b = tmp.dir("b/www");
  // This directory has no www inside, so the pattern matches under a and b only and the logged
  // count is 2.
  tmp.dir("c");
  const std::string pattern = (tmp.path() / "*/www").string();
  auto r = run_tarnwick({"--path", pattern}, {"NO_COLOR=1", "TARNWICK_LOG=debug"});
  EXPECT_THAT(r.err, HasSubstr("Expanded glob path \"" + pattern + "\" to 2 directories"));
  EXPECT_THAT(r.err, HasSubstr("  scan root: \"" + a.string() + "\""));
  EXPECT_THAT(r.err, HasSubstr("  scan root: \"" + b.string() + "\""));
  // Both expanded roots are scanned; they hold no files, so the scan is clean.
  EXPECT_EQ(r.status, 0);
}

TEST(Binary, ContentViewsFailures) {
  TempDir tmp;
  auto unreadable = run_tarnwick({"--content-views", (tmp.path() / "nope.php").string()},
                                 {"NO_COLOR=1"});
  EXPECT_EQ(unreadable.status, 3);
  EXPECT_EQ(unreadable.out, "");
  EXPECT_THAT(unreadable.err, HasSubstr("ERROR tarnwick: Cannot read "));

  // The configuration error carries its whole chain.
  const auto file = tmp.file("x.php", "<?php echo 1;");
  auto bad_memory =
      run_tarnwick({"--content-views", file.string(), "--memory", "lots"}, {"NO_COLOR=1"});
  EXPECT_EQ(bad_memory.status, 3);
  EXPECT_THAT(bad_memory.err, HasSubstr("Invalid configuration: Invalid memory limit format: "
                                        "Invalid number in size string"));
}

TEST(Binary, ResidentWinsOverContentViews) {
  TempDir tmp;
  // The content-views path does not exist, so that mode would log "Cannot read" and exit with 3,
  // as in the test above. Status 0 without that text shows that resident mode ran instead. The
  // short stay-alive value lets the daemon end by itself.
  auto r = run_tarnwick({"--resident", "--content-views", (tmp.path() / "nope").string(),
                         "--resident-dir", (tmp.path() / "res").string(), "--resident-stay-alive",
                         "1"},
                        {"NO_COLOR=1", "TARNWICK_LOG=info",
                         "TARNWICK_FLAGS_PATH=" + (tmp.path() / "flags.json").string()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.err, HasSubstr("INFO tarnwick::resident: Tarnwick v33.3.24 - Starting resident mode daemon"));
  EXPECT_THAT(r.err, HasSubstr("Exiting (StayAliveTimeout) with 0 job files on disk"));
  EXPECT_THAT(r.err, ::testing::Not(HasSubstr("Cannot read")));
}

TEST(Binary, ResidentConfigurationErrorEndsTheRunBeforeResidentMode) {
  // The level is set to info, the one at which the start banner is logged, so its absence below
  // means that resident mode was not reached.
  auto r = run_tarnwick({"--resident", "--size", "lots"}, {"NO_COLOR=1", "TARNWICK_LOG=info"});
  EXPECT_EQ(r.status, 3);
  EXPECT_THAT(r.err, HasSubstr("ERROR tarnwick::resident: Configuration error: Invalid max size format"));
  EXPECT_THAT(r.err, ::testing::Not(HasSubstr("Starting resident mode daemon")));
}

TEST(Binary, ColoursFollowNoColor) {
  // An empty NO_COLOR counts as not set. With no target given, both runs log an error line, so
  // there is text to colour.
  auto coloured = run_tarnwick({}, {"NO_COLOR="});
  EXPECT_THAT(coloured.err, HasSubstr("\x1b["));
  auto plain = run_tarnwick({}, {"NO_COLOR=1"});
  EXPECT_THAT(plain.err, ::testing::Not(HasSubstr("\x1b[")));
}

}  // namespace
}  // namespace tarnwick
