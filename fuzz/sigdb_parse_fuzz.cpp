// Fuzz target for the signature database readers: the scrambled file front
// end, the name table, the metadata line, the twelve lists, the cache array
// reader and, on small inputs, list preparation with prefix merging.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "signatures/signatures.hpp"
#include "utils/log.hpp"

namespace {

// Preparation runs PCRE2 test compilations; keep it to inputs that stay fast.
constexpr std::size_t kMaxPatternsToPrepare = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using tarnwick::signatures::SignatureDatabase;
  static tarnwick::utils::log::CaptureForTests quiet([](std::string_view) {});
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  (void)SignatureDatabase::parse_metadata_only(bytes);
  (void)SignatureDatabase::extract_php_array(bytes, "_FlexDBShe");

  // The input is also tried as an already unscrambled container.
  if (auto raw = SignatureDatabase::parse_avdb_raw_patterns(bytes)) {
    for (const auto& list : raw->lists) {
      if (list.size() <= kMaxPatternsToPrepare) {
        (void)SignatureDatabase::optimize_patterns_for_cache(list);
      }
    }
  }
  if (auto parsed = SignatureDatabase::parse_database_raw(bytes)) {
    (void)SignatureDatabase::parse_avdb_raw_patterns(parsed->content);
  }
  return 0;
}
