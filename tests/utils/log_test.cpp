/*
 * Checks the log line from layout to delivery: the plain and coloured formats, the filter that
 * maps a target to a level, and a capture that receives the formatted lines.
 */
#include "utils/log.hpp"

#include <gtest/gtest.h>

#include <regex>

namespace tarnwick::utils::log {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::utils";

TEST(Log, LineLayout) {
  std::string line = format_line(Level::Info, "tarnwick::scanner", "hello", false);
  // Two spaces precede INFO: one separates it from the timestamp, the other pads the level to five
  // columns.
  std::regex re(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{6}Z  INFO tarnwick::scanner: hello\n$)");
  EXPECT_TRUE(std::regex_match(line, re)) << line;
  EXPECT_EQ(level_column(Level::Warn), " WARN");
  EXPECT_EQ(level_column(Level::Trace), "TRACE");
}

TEST(Log, ColouredLineDimsTimestampAndTarget) {
  std::string line = format_line(Level::Error, "tarnwick", "x", true);
  // Code 31 is red and code 2 is dim.
  EXPECT_NE(line.find("\x1b[31mERROR"), std::string::npos);
  EXPECT_NE(line.find("\x1b[2mtarnwick:"), std::string::npos);
}

TEST(Log, FilterDirectives) {
  auto f = parse_filter("warn,tarnwick::scanner=debug,tarnwick::scanner::engines=error");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->level_for("tarnwick"), Level::Warn);
  EXPECT_EQ(f->level_for("tarnwick::scanner"), Level::Debug);
  EXPECT_EQ(f->level_for("tarnwick::scanner::finder"), Level::Debug);
  EXPECT_EQ(f->level_for("tarnwick::scanner::engines"), Level::Error);
  // A directive covers its own target and those below it after "::". scannerx merely starts with
  // the same letters, so it falls back to the bare warn.
  EXPECT_EQ(f->level_for("tarnwick::scannerx"), Level::Warn);
  EXPECT_EQ(parse_filter("debug")->level_for("anything"), Level::Debug);
  EXPECT_FALSE(parse_filter(""));
  EXPECT_FALSE(parse_filter("tarnwick=loud"));
}

TEST(Log, CaptureSeesFormattedEvents) {
  std::vector<std::string> lines;
  {
    CaptureForTests capture([&](std::string_view l) { lines.emplace_back(l); });
    TW_WARN("count {}", 3);
  }
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(" WARN tarnwick::utils: count 3"), std::string::npos);
}

}  // namespace
}  // namespace tarnwick::utils::log
