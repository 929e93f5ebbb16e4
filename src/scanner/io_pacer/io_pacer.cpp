/*
 * Turns configured text and numbers into usable pacing settings: an unknown mode word gives none,
 * while an unusable threshold is replaced or clamped.
 */
#include "scanner/io_pacer/io_pacer.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "utils/text.hpp"

namespace tarnwick::scanner::io_pacer {
namespace {

bool equals_ignoring_ascii_case(std::string_view a, std::string_view b) {
  return utils::ascii_iequals(a, b);
}

}  // namespace

std::optional<IoPacingMode> IoPacingMode::parse(std::string_view text) {
  const std::string_view word = utils::trim_unicode_whitespace(text);
  if (equals_ignoring_ascii_case(word, "auto")) return IoPacingMode(Auto);
  if (equals_ignoring_ascii_case(word, "off")) return IoPacingMode(Off);
  return std::nullopt;
}

std::string_view IoPacingMode::label() const { return value_ == Off ? "off" : "auto"; }

double sanitize_threshold(double percent) {
  // Tested before the clamp because NaN compares false with both bounds and would pass through it;
  // infinity also gives 85, not 100.
  if (!std::isfinite(percent)) return kDefaultThresholdPercent;
  return std::clamp(percent, kMinThresholdPercent, kMaxThresholdPercent);
}

}  // namespace tarnwick::scanner::io_pacer
