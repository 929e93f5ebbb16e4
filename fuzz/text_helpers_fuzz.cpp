// Size strings, hex decoding, byte-order-mark conversion and line-ending
// normalisation over arbitrary bytes, with the invariants each must keep.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "utils/digest.hpp"
#include "utils/hex.hpp"
#include "utils/size.hpp"
#include "utils/text.hpp"

using namespace tarnwick::utils;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view in(reinterpret_cast<const char*>(data), size);
  (void)parse_size(in);

  if (auto bytes = hex::decode(in)) {
    if (bytes->size() * 2 != in.size()) std::abort();
    if (hex::encode(*bytes).size() != in.size()) std::abort();
  }

  const BytesView stripped = strip_bom_and_convert(in);
  if (!stripped.is_borrowed() && in.size() < 4) std::abort();

  const BytesView lf = normalize_line_endings(in);
  if (lf.view().find('\r') != std::string_view::npos || lf.view().size() > in.size()) std::abort();

  if (sha1_normalized(in).size() != 40) std::abort();
  return 0;
}
