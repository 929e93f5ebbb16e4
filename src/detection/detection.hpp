#pragma once
// One finding of a scan and the closed set of lists it can be filed under.
//
// Plain data, moved never shared: the code that finds a detection creates it,
// moves it into a list, and result finishing may move it between lists.
//
// The module sits below the signature database and the multi-pattern
// engines, which name categories and build detections, and below the
// scanner core, which files them; it depends on nothing of the project.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick::detection {

// One unsigned byte; each value has its own list in ScanResult.
enum class DetectionCategory : uint8_t {
  PhpMalware = 0,
  JsMalware = 1,
  Phishing = 2,
  Adware = 3,
  Suspicious = 4,
  ExtendedSuspicious = 5,
  CloudHash = 6,
  IgnoredByHash = 7,
};
inline constexpr size_t kDetectionCategoryCount = 8;

// The byte as stored in signature data; values above 7 are not categories.
std::optional<DetectionCategory> category_from_byte(uint8_t value);
// Summary label: "PHP Malware", "JS Malware", ... "Ignored (by hash)".
std::string_view category_label(DetectionCategory category);
// Critical categories (0, 1, 6) decide exit status 2; 4 decides status 1.
bool is_critical(DetectionCategory category);

struct Detection {
  std::string path;    // report form of the file path (bytes, not always UTF-8)
  std::string name;    // signature name
  std::string sha256;  // 64 lowercase hex digits, or empty when not computed
  std::string sha1;    // 40 lowercase hex digits, or empty when not computed
  uint32_t sig_id = 0;
  uint64_t offset = 0;  // match offset in the content view that matched
  uint64_t length = 0;  // match length
  uint64_t size = 0;    // file or buffer size
  int64_t mtime = 0;    // seconds since the epoch; 0 when unavailable
  int64_t ctime = 0;
  DetectionCategory category = DetectionCategory::PhpMalware;

  bool operator==(const Detection&) const = default;
};

}  // namespace tarnwick::detection
