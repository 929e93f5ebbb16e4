// Fuzzes the inline base64 eval expansion on arbitrary bytes. Besides not
// crashing: content without "base64_decode" comes back unchanged, and the
// result never passes the expansion's size cap unless the input did.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "scanner/base64_expand/base64_expand.hpp"

namespace b64 = tarnwick::scanner::base64_expand;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  const std::string out = b64::expand_inline_base64_evals(content);
  if (content.find("base64_decode") == std::string_view::npos && out != content) std::abort();
  if (out.size() > b64::kMaxExpandedBytes && out.size() > size) std::abort();
  return 0;
}
