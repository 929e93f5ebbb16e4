/*
 * Checks, with a table of inputs for each, the two conversions that prepare the pacer's settings:
 * text to a mode or to nothing, and a threshold into the range 10 to 100.
 */
#include "scanner/io_pacer/io_pacer.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace tarnwick::scanner::io_pacer {
namespace {

TEST(IoPacingMode, ParseTrimsAndIgnoresAsciiCase) {
  // Trimming covers Unicode blanks too, such as the no-break space; a blank inside the word is an
  // error.
  const std::vector<std::pair<std::string, std::optional<IoPacingMode>>> cases = {
      {"auto", IoPacingMode::Auto}, {"AUTO", IoPacingMode::Auto},
      {" Off\n", IoPacingMode::Off}, {"\u00A0off\u3000", IoPacingMode::Off},
      {"", std::nullopt},           {"   ", std::nullopt},
      {"of f", std::nullopt},       {"slow", std::nullopt},
      {"autoo", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(IoPacingMode::parse(text), expected) << text;
  }
}

TEST(IoPacingThreshold, SanitizeClampsAndReplacesNonFinite) {
  // Infinities are not clamped to the nearer end: like NaN, they give the default of 85.
  const std::vector<std::pair<double, double>> cases = {
      {5, 10},     {10, 10}, {55.5, 55.5}, {100, 100}, {150, 100}, {-3, 10},
      {std::numeric_limits<double>::quiet_NaN(), 85},
      {std::numeric_limits<double>::infinity(), 85},
      {-std::numeric_limits<double>::infinity(), 85},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(sanitize_threshold(in), out) << in;
}

}  // namespace
}  // namespace tarnwick::scanner::io_pacer
