/*
 * Decodes in one forward pass, where a -1 from `hex_value` tells a plain "%" from an escape.
 */
#include "php_vm/builtins/codecs/url_decode.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string url_decode_bytes(std::string_view bytes, bool plus_is_space) {
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    // The "%" and two digits must remain, so "%4" at the end is copied. "%41" gives 4 * 16 + 1 =
    // 65, "A".
    if (c == '%' && bytes.size() - i >= 3) {
      const int hi = hex_value(bytes[i + 1]);
      const int lo = hex_value(bytes[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
        continue;
      }
    }
    out.push_back(c == '+' && plus_is_space ? ' ' : c);
  }
  return out;
}

}  // namespace tarnwick::php_vm::builtins
