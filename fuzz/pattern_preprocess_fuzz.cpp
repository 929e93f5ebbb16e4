// Signature pattern texts: the fix-up rewrite, the sort key, the member scan
// and compilation of the delimited form, over arbitrary bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "signatures/pattern_compile.hpp"
#include "signatures/pattern_preprocess.hpp"
#include "utils/log.hpp"

namespace {

using namespace tarnwick::signatures;

// PCRE2 compilation (and the fix-up regexes) grow with the text; real
// signatures are well under this, and it keeps each run fast.
constexpr size_t kMaxPatternBytes = 4096;

void check_sort_key(std::string_view pattern) {
  const std::string key = compute_sort_key(pattern);
  for (const char c : key) {
    if (c >= 'A' && c <= 'Z') std::abort();  // the key is lower case
  }
}

void check_members(std::string_view body) {
  const auto members = extract_all_sig_ids(body);
  size_t previous = 0;
  for (const auto& m : members) {
    // Group numbers start at 1 and rise; ids are 8 hex digits.
    if (m.group <= previous || m.member_id > 0xFFFFFFFFu) std::abort();
    previous = m.group;
  }
}

void check_compile(std::string_view pattern) {
  auto code = compile_quellor_pattern_impl(pattern, false);
  if (pattern.empty() && code) std::abort();
  if (!code) return;
  const auto members = member_groups(**code);
  size_t previous = 0;
  for (const auto& m : members) {
    if (m.group < previous) std::abort();
    previous = m.group;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static tarnwick::utils::log::CaptureForTests quiet([](std::string_view) {});
  if (size > kMaxPatternBytes) return 0;
  const std::string_view in(reinterpret_cast<const char*>(data), size);

  const std::string prepared = preprocess_pattern(in);
  check_sort_key(in);
  check_members(in);
  check_compile(in);
  // The loader compiles what preprocessing left, with a member marker at the end.
  const std::string marked = prepared + member_marker(pattern_crc32(in));
  check_members(marked);
  check_compile(marked);
  return 0;
}
