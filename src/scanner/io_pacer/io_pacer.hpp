#pragma once
// I/O pacing settings: whether a scan pauses while its disk is saturated
// (`IoPacingMode`) and the utilisation threshold at which it holds off.
//
// So far this holds the two value types the scan configuration stores; the
// pacer itself comes with file selection. Stateless and thread-safe; nothing
// here logs.
#include <cstdint>
#include <optional>
#include <string_view>

namespace tarnwick::scanner::io_pacer {

// Threshold used when the configured one is not a finite number.
inline constexpr double kDefaultThresholdPercent = 85.0;
// Below 10% a busy disk would pause every scan; above 100% the pacer could
// never engage.
inline constexpr double kMinThresholdPercent = 10.0;
inline constexpr double kMaxThresholdPercent = 100.0;

class IoPacingMode {
 public:
  enum Value : uint8_t { Auto, Off };

  constexpr IoPacingMode(Value v = Auto) : value_(v) {}  // NOLINT: implicit by design

  // "auto" or "off", trimmed of surrounding whitespace, ASCII case ignored;
  // any other text (the empty text included) gives none.
  [[nodiscard]] static std::optional<IoPacingMode> parse(std::string_view text);

  [[nodiscard]] constexpr Value value() const { return value_; }
  // "auto" / "off".
  [[nodiscard]] std::string_view label() const;
  constexpr bool operator==(const IoPacingMode&) const = default;

 private:
  Value value_;
};

// The threshold to use: not finite gives 85, anything else is clamped to
// 10..100.
[[nodiscard]] double sanitize_threshold(double percent);

}  // namespace tarnwick::scanner::io_pacer
