// Fuzzes the HTML entity passes: decoding must terminate, never crash, and
// keep valid UTF-8 valid.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "scanner/normalize/normalize.hpp"
#include "utils/debug_form.hpp"

namespace nz = tarnwick::scanner::normalize;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const bool valid = tarnwick::utils::is_valid_utf8(input);
  const std::string all = nz::decode_html_entities(input);
  const std::string one = nz::decode_single_entity(input);
  if (valid && (!tarnwick::utils::is_valid_utf8(all) || !tarnwick::utils::is_valid_utf8(one))) {
    std::abort();
  }
  // Without "&" there is nothing to decode.
  if (input.find('&') == std::string_view::npos && all != input) std::abort();
  return 0;
}
