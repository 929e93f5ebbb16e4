#include "support/hostile_php.hpp"

#include <zlib.h>

#include <stdexcept>

#include "deobfuscator/helpers/safe_exec.hpp"
#include "scanner/base64_expand/base64_expand.hpp"
#include "support/text.hpp"

namespace tarnwick::test_support {

std::string base64(std::string_view bytes) {
  return deobfuscator::helpers::safe_exec::BASE64.encode(bytes);
}

std::string deflate_bytes(std::string_view data, int window_bits) {
  z_stream zs{};
  if (deflateInit2(&zs, 9, Z_DEFLATED, window_bits, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("deflateInit2 failed");
  }
  std::string out(deflateBound(&zs, data.size()), '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  zs.avail_in = static_cast<uInt>(data.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  if (rc != Z_STREAM_END) throw std::runtime_error("deflate did not finish");
  return out;
}

std::string plain_eval(std::string_view code) {
  return "eval(base64_decode('" + base64(code) + "'));";
}
std::string gzinflate_eval(std::string_view code) {
  return "eval(gzinflate(base64_decode('" + base64(deflate_bytes(code, -15)) + "')));";
}
std::string gzuncompress_eval(std::string_view code) {
  return "eval(gzuncompress(base64_decode('" + base64(deflate_bytes(code, 15)) + "')));";
}

std::string nested_bomb_dropper(std::size_t target_bytes, std::size_t chain_layers) {
  constexpr std::size_t kCap = scanner::base64_expand::kMaxInflatedBytes;
  // Each outer literal stays near 1.5 KB and holds 64 MB of inner output.
  constexpr std::size_t kInnerPerOuter = 64;
  const std::string inner = gzinflate_eval("<?php " + std::string(kCap - 16, 'x') + "?>");
  const std::string middle = repeat(inner, kInnerPerOuter);
  const std::string outer = gzinflate_eval(middle) + "\n";
  std::string chain = "echo 'core';";
  for (std::size_t i = 0; i < chain_layers; ++i) chain = plain_eval(chain);
  std::string text = "<?php\n" + chain + "\n";
  do {
    text += outer;
  } while (text.size() + outer.size() <= target_bytes);
  return text;
}

}  // namespace tarnwick::test_support
