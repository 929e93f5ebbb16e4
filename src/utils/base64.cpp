/*
 * Converts between raw bytes and padded base64 text. Both directions work on a 24-bit group held
 * in a 32-bit integer, three bytes on one side and four 6-bit symbols on the other. The decoding
 * table is computed at compile time from the encoding alphabet, so the two cannot disagree.
 */
#include "utils/base64.hpp"

#include <array>
#include <cstdint>

#include <fmt/format.h>

namespace tarnwick::utils {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> kValue = [] {
  std::array<int8_t, 256> t{};
  t.fill(-1);
  for (size_t i = 0; i < kAlphabet.size(); ++i) {
    t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
  }
  return t;
}();

// The step through unsigned char matters: a negative char would sign-extend and overwrite the
// neighbouring bytes once shifted and combined.
uint32_t byte_at(std::string_view bytes, size_t k) {
  return static_cast<uint32_t>(static_cast<unsigned char>(bytes[k]));
}

}  // namespace

std::string base64_encode(std::string_view bytes) {
  std::string out;
  // Rounds up to whole groups: 4 bytes give 6 / 3 * 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t v = byte_at(bytes, i) << 16 | byte_at(bytes, i + 1) << 8 | byte_at(bytes, i + 2);
    for (int shift : {18, 12, 6, 0}) out.push_back(kAlphabet[(v >> shift) & 0x3F]);
  }
  const size_t rest = bytes.size() - i;
  if (rest == 0) return out;
  // One or two bytes remain, and the missing ones count as zero. "Hi" gives 0x486900, hence
  // symbols 18, 6 and 36 and the text "SGk=".
  uint32_t v = byte_at(bytes, i) << 16;
  if (rest == 2) v |= byte_at(bytes, i + 1) << 8;
  out.push_back(kAlphabet[(v >> 18) & 0x3F]);
  out.push_back(kAlphabet[(v >> 12) & 0x3F]);
  out.push_back(rest == 2 ? kAlphabet[(v >> 6) & 0x3F] : '=');
  out.push_back('=');
  return out;
}

std::expected<std::string, std::string> base64_decode_strict(std::string_view text) {
  if (text.size() % 4 != 0) return std::unexpected("Invalid input length");
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    size_t pad = 0;
    // Padding is recognised in the final group only; any other '=' has no table value and fails
    // below.
    if (last && text[i + 3] == '=') pad = text[i + 2] == '=' ? 2 : 1;
    uint32_t n = 0;
    for (size_t k = 0; k + pad < 4; ++k) {
      const auto c = static_cast<unsigned char>(text[i + k]);
      const int8_t v = kValue[c];
      if (v < 0) {
        if (c == '=') return std::unexpected("Invalid padding");
        return std::unexpected(fmt::format("Invalid symbol {}, offset {}.", c, i + k));
      }
      n |= static_cast<uint32_t>(v) << (18 - 6 * k);
    }
    // Bits below the last whole byte must be zero in canonical text.
    const uint32_t spare = pad == 2 ? (n & 0xFFFF) : pad == 1 ? (n & 0xFF) : 0;
    // "SGl=" fails here: its 'l' is 37, which leaves 0x40 in the low byte, so symbol 108 at offset
    // 2 is reported.
    if (spare != 0) {
      return std::unexpected(fmt::format("Invalid last symbol {}, offset {}.",
                                         static_cast<unsigned char>(text[i + 3 - pad]),
                                         i + 3 - pad));
    }
    out.push_back(static_cast<char>(n >> 16));
    if (pad < 2) out.push_back(static_cast<char>((n >> 8) & 0xFF));
    if (pad < 1) out.push_back(static_cast<char>(n & 0xFF));
  }
  return out;
}

}  // namespace tarnwick::utils
