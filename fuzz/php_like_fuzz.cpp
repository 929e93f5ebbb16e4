// Fuzzes the PHP-like text normaliser, the confusable folding and the
// classification tests. Checks the invariants the callers rely on: the
// whitespace passes keep valid UTF-8 valid, and the one-byte reduction of
// valid UTF-8 is pure ASCII.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_checks.hpp"
#include "scanner/normalize/normalize.hpp"
#include "utils/debug_form.hpp"

namespace nz = tarnwick::scanner::normalize;
using tarnwick::utils::is_valid_utf8;

using tarnwick::fuzz::check;
using tarnwick::fuzz::is_ascii;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const bool valid = is_valid_utf8(input);

  (void)nz::normalize_like_php(input);
  (void)nz::normalize_regex_based(input);
  (void)nz::normalize_deobfuscated_content(input);
  (void)nz::decode_chr_calls(input);
  (void)nz::decode_escape_sequences(input);
  (void)nz::url_decode_content(input);
  (void)nz::remove_string_concat(input);
  (void)nz::parse_php_int(input);
  (void)nz::compute_xor_expression(input);
  (void)nz::is_likely_php(input);
  (void)nz::is_likely_html(input);

  const std::string folded = nz::homoglyph_normalize(input);
  const std::string titles = nz::homoglyph_normalize_titles(input);
  if (valid) {
    check(is_valid_utf8(folded));
    check(is_valid_utf8(nz::collapse_and_normalize(input)));
    check(is_valid_utf8(nz::normalize_html_whitespace(input)));
    check(is_valid_utf8(nz::normalize_php_content_bytes(input)));
    check(is_valid_utf8(nz::collapse_whitespace_fast(input)));
  }
  if (const auto stripped = nz::strip_multibyte_utf8(input); stripped && valid) {
    check(is_ascii(*stripped));
  }
  return 0;
}
