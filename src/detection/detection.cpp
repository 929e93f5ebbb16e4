/*
 * Converts stored bytes to detection categories and gives each category its summary label and its
 * critical or non-critical standing.
 */
#include "detection/detection.hpp"

namespace tarnwick::detection {

std::optional<DetectionCategory> category_from_byte(uint8_t value) {
  // The cast relies on the enumerators running from 0 without gaps: 7 converts, 8 does not.
  if (value >= kDetectionCategoryCount) return std::nullopt;
  return static_cast<DetectionCategory>(value);
}

std::string_view category_label(DetectionCategory category) {
  switch (category) {
    case DetectionCategory::PhpMalware: return "PHP Malware";
    case DetectionCategory::JsMalware: return "JS Malware";
    case DetectionCategory::Phishing: return "Phishing";
    case DetectionCategory::Adware: return "Adware";
    case DetectionCategory::Suspicious: return "Suspicious";
    case DetectionCategory::ExtendedSuspicious: return "Extended Suspicious";
    case DetectionCategory::CloudHash: return "Cloud Hash";
    case DetectionCategory::IgnoredByHash: return "Ignored (by hash)";
  }
  // Reached only for a value outside the enumerators; without a default case, compilers can warn
  // when a new category lacks a label.
  return "";
}

bool is_critical(DetectionCategory category) {
  return category == DetectionCategory::PhpMalware || category == DetectionCategory::JsMalware ||
         category == DetectionCategory::CloudHash;
}

}  // namespace tarnwick::detection
