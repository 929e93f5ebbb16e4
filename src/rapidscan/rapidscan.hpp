#pragma once
// Rapid scan: the store of earlier scan outcomes that lets unchanged files be
// answered without a scan.
//
// So far this holds the rescan selection the scan configuration stores
// (`RescanMode`); the store itself comes with file selection. Stateless and
// thread-safe.
#include <cstdint>
#include <string_view>

#include "utils/error.hpp"

namespace tarnwick::rapidscan {

// Which unchanged, already-scanned files are scanned again.
class RescanMode {
 public:
  enum Value : uint8_t {
    None,        // only new or changed files
    All,         // every file
    Suspicious,  // files with a stored detection
  };

  constexpr RescanMode(Value v = Suspicious) : value_(v) {}  // NOLINT: implicit by design

  // Upper-cased (not trimmed): "NONE"/"0", "ALL"/"1", "SUSPICIOUS"/"2";
  // anything else is the error "Invalid rescan mode '{}'. Valid values: NONE,
  // ALL, SUSPICIOUS" with the text as given.
  [[nodiscard]] static utils::Result<RescanMode> from_text(std::string_view text);

  [[nodiscard]] constexpr Value value() const { return value_; }
  // "NONE", "ALL" or "SUSPICIOUS".
  [[nodiscard]] std::string_view display() const;
  constexpr bool operator==(const RescanMode&) const = default;

 private:
  Value value_;
};

}  // namespace tarnwick::rapidscan
