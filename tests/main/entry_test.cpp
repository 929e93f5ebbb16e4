/*
 * Exercises the small functions that settle how a run starts and ends, called directly rather than
 * through the built program. The start-up tests feed in raw arguments or text and check the
 * decision, then check when the closing callback runs, through a counter they share and reset. The
 * override tests pass configuration values through a lookup closure into a ScanConfig, and capture
 * log lines to see whether a bad value was reported.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "main/run_modes.hpp"
#include "utils/log.hpp"

namespace tarnwick::entry {
namespace {

using ::testing::HasSubstr;

TEST(StartUp, ResidentArgumentMustMatchExactly) {
  const std::vector<std::pair<std::vector<std::string>, bool>> cases = {
      {{"tarnwick", "--resident"}, true},
      {{"tarnwick", "--path", "/x", "--resident"}, true},
      {{"--resident"}, true},  // the program name counts too
      {{"tarnwick", "--resident=true"}, false},
      {{"tarnwick", "--Resident"}, false},
      {{"tarnwick", "--residentx"}, false},
      {{"tarnwick", "-resident"}, false},
      {{"tarnwick", "\xff--resident"}, false},
  };
  // Each row is copied because argv needs mutable char pointers; they point into this copy and
  // stay valid for one iteration.
  for (auto [args, expected] : cases) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    EXPECT_EQ(has_resident_argument(static_cast<int>(argv.size()), argv.data()), expected)
        << ::testing::PrintToString(args);
  }
}

TEST(StartUp, NoColorTurnsColoursOffOnlyWhenNonEmptyText) {
  EXPECT_TRUE(colours_wanted(nullptr));
  EXPECT_TRUE(colours_wanted(""));
  // Bytes that are not valid UTF-8 count as no text, while "0" below turns colours off like any
  // other text.
  EXPECT_TRUE(colours_wanted("\xff\xfe"));
  EXPECT_FALSE(colours_wanted("1"));
  EXPECT_FALSE(colours_wanted("0"));
}

int close_calls = 0;
void count_close() { ++close_calls; }

TEST(StartUp, CloseRunsOnceAfterReturn) {
  close_calls = 0;
  bool body_done_before_close = false;
  const uint8_t status = run_then_close(
      [&] {
        body_done_before_close = close_calls == 0;
        return uint8_t{2};
      },
      count_close);
  EXPECT_EQ(status, 2);
  EXPECT_TRUE(body_done_before_close);
  EXPECT_EQ(close_calls, 1);
}

TEST(StartUp, CloseRunsWhenTheBodyUnwinds) {
  close_calls = 0;
  struct Resource {
    bool* released;
    // Runs while the exception unwinds the body, so it records whether the body's locals die
    // before the close callback.
    ~Resource() { *released = close_calls == 0; }
  };
  bool released_before_close = false;
  // The return type is spelled out because a body that only throws would be deduced as void.
  EXPECT_THROW(run_then_close(
                   [&]() -> uint8_t {
                     Resource r{&released_before_close};
                     throw utils::Panic("boom");
                   },
                   count_close),
               utils::Panic);
  EXPECT_EQ(close_calls, 1);
  EXPECT_TRUE(released_before_close);
}

// The closure owns its copy of the map, so a temporary map is fine. An absent key gives nullopt,
// which differs from a present but empty value.
ProductConfigLookup lookup_of(std::map<std::string, std::string> values) {
  return [values](std::string_view section, std::string_view key) -> std::optional<std::string> {
    auto it = values.find(std::string(section) + "." + std::string(key));
    if (it == values.end()) return std::nullopt;
    return it->second;
  };
}

TEST(ProductOverrides, IoPacingModeReplacesTheCommandLine) {
  scanner::config::ScanConfig config;
  // Surrounding blanks and letter case do not matter in the mode.
  read_corvane_io_pacing(config, lookup_of({{"MALWARE_SCAN_INTENSITY.io_pacing", " OFF "}}));
  EXPECT_EQ(config.io_pacing, scanner::io_pacer::IoPacingMode::Off);

  read_corvane_io_pacing(config, lookup_of({}));
  EXPECT_EQ(config.io_pacing, scanner::io_pacer::IoPacingMode::Off);
}

TEST(ProductOverrides, InvalidIoPacingModeIsReportedAndIgnored) {
  scanner::config::ScanConfig config;
  config.io_pacing = scanner::io_pacer::IoPacingMode::Off;
  std::vector<std::string> lines;
  {
    utils::log::CaptureForTests cap([&](std::string_view l) { lines.emplace_back(l); });
    read_corvane_io_pacing(config, lookup_of({{"MALWARE_SCAN_INTENSITY.io_pacing", "slow"}}));
  }
  EXPECT_EQ(config.io_pacing, scanner::io_pacer::IoPacingMode::Off);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0], HasSubstr(" WARN tarnwick: MALWARE_SCAN_INTENSITY.io_pacing=\"slow\" is "
                                  "not a valid mode (auto|off); keeping the CLI/default value"));
}

TEST(ProductOverrides, IoPacingThreshold) {
  // Finite numbers are clamped to 10..100, so 5 becomes 10 and 250 becomes 100. Infinity is not
  // clamped: like nan and non-numbers, it leaves 60.
  const std::vector<std::pair<std::string, double>> cases = {
      {"5", 10.0}, {"250", 100.0}, {" 42.5 ", 42.5}, {"nan", 60.0},
      {"inf", 60.0}, {"abc", 60.0}, {"", 60.0},
  };
  for (const auto& [text, expected] : cases) {
    scanner::config::ScanConfig config;
    config.io_pacing_threshold = 60.0;
    std::vector<std::string> lines;
    {
      utils::log::CaptureForTests cap([&](std::string_view l) { lines.emplace_back(l); });
      read_corvane_io_pacing_threshold(
          config, lookup_of({{"MALWARE_SCAN_INTENSITY.io_pacing_threshold", text}}));
    }
    EXPECT_EQ(config.io_pacing_threshold, expected) << text;
    // Unlike a bad mode, a bad threshold is dropped without a log line.
    EXPECT_TRUE(lines.empty()) << text;
  }
}

}  // namespace
}  // namespace tarnwick::entry
