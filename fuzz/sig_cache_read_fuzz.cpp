// Fuzz target for the signature cache reader. The first byte picks the form:
//  - even: the input (after that byte) is the cache file itself, base64 of a
//    zlib stream, read as the loader reads it;
//  - odd: the input is the unpacked serialized text; it is written as a
//    cache file would be (zlib, base64) and must read back byte for byte
//    when it is UTF-8, and be refused when it is not.
// Either way the text found is searched for the stored hash and its lists
// are extracted, as a validated cache is.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "deobfuscator/helpers/safe_exec.hpp"
#include "scratch_file.hpp"
#include "signatures/cache.hpp"
#include "signatures/signatures.hpp"
#include "utils/log.hpp"
#include "utils/debug_form.hpp"

namespace {

namespace cache = tarnwick::signatures::cache;
using tarnwick::signatures::SignatureDatabase;

std::string packed(std::string_view text) {
  uLongf len = compressBound(text.size());
  std::string z(len, '\0');
  if (compress2(reinterpret_cast<Bytef*>(z.data()), &len,
                reinterpret_cast<const Bytef*>(text.data()), text.size(),
                cache::kCompressionLevel) != Z_OK) {
    std::abort();
  }
  z.resize(len);
  return tarnwick::deobfuscator::helpers::safe_exec::BASE64.encode(z);
}

void parse_text(std::string_view text) {
  (void)cache::find_stored_hash(text);
  for (const char* key : {"_FlexDBShe", "_JSVirSig", "_SusDB", "_ExceptFlex", "_DeMapper"}) {
    (void)SignatureDatabase::extract_php_array(text, key);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static tarnwick::utils::log::CaptureForTests quiet([](std::string_view) {});
  static const tarnwick::fuzz::ScratchFile scratch("main.cache.db");
  if (size == 0) return 0;
  const bool from_text = (data[0] & 1) != 0;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (from_text) {
    auto text = cache::read_cache_text(scratch.write(packed(rest)));
    if (text.has_value() != tarnwick::utils::is_valid_utf8(rest)) std::abort();
    if (text && *text != rest) std::abort();
    if (text) parse_text(*text);
    return 0;
  }
  if (auto text = cache::read_cache_text(scratch.write(rest))) parse_text(*text);
  return 0;
}
