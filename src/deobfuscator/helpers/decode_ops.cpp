/*
 * Converts between byte strings and UTF-8 text, and decodes base64 that carries foreign characters
 * or wrong padding. byte_view reads text through next_char, while latin1_text goes the other way,
 * so byte_view(latin1_text(b)) gives back b. bytes_to_latin1 has no such round trip, because valid
 * UTF-8 passes through it unconverted.
 */
#include "deobfuscator/helpers/decode_ops.hpp"

#include "deobfuscator/helpers/safe_exec.hpp"
#include "utils/debug_form.hpp"
#include "utils/text.hpp"

namespace tarnwick::deobfuscator::helpers::decode_ops {
namespace {

// The strict codec behind decode_base64_bytes: canonical padding and zero
// trailing bits, so that the lenient attempts below decide what is accepted.
constexpr safe_exec::Base64Codec kStrictBase64{
    {.strict_padding = true, .reject_trailing_bits = true}};

bool is_base64_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         c == '+' || c == '/' || c == '=';
}

bool is_continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

// Requires pos < text.size(), as the first byte is read unchecked. The length is at least 1, so a
// loop that advances by it ends.
TextChar next_char(std::string_view text, size_t pos) {
  const auto b0 = static_cast<unsigned char>(text[pos]);
  const size_t left = text.size() - pos;
  auto at = [&](size_t i) { return static_cast<unsigned char>(text[pos + i]); };
  if (b0 < 0x80) return {b0, 1};
  // C0 and C1 could only start overlong forms, so the range begins at C2. C3 A9 gives 3 << 6 |
  // 0x29 = U+00E9.
  if (b0 >= 0xC2 && b0 <= 0xDF && left >= 2 && is_continuation(at(1))) {
    return {static_cast<uint32_t>((b0 & 0x1F) << 6 | (at(1) & 0x3F)), 2};
  }
  if (b0 >= 0xE0 && b0 <= 0xEF && left >= 3 && is_continuation(at(1)) &&
      is_continuation(at(2))) {
    const uint32_t cp = (b0 & 0x0F) << 12 | (at(1) & 0x3F) << 6 | (at(2) & 0x3F);
    // Overlong forms and surrogates are not valid UTF-8.
    if (cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF)) return {cp, 3};
  }
  if (b0 >= 0xF0 && b0 <= 0xF4 && left >= 4 && is_continuation(at(1)) &&
      is_continuation(at(2)) && is_continuation(at(3))) {
    const uint32_t cp =
        (b0 & 0x07) << 18 | (at(1) & 0x3F) << 12 | (at(2) & 0x3F) << 6 | (at(3) & 0x3F);
    if (cp >= 0x10000 && cp <= 0x10FFFF) return {cp, 4};
  }
  // A broken sequence consumes only its first byte and the next is read afresh: E2 28 yields
  // U+00E2, then "(".
  return {b0, 1};
}

void append_utf8(std::string& out, uint32_t cp) { utils::append_utf8(out, cp); }

std::string latin1_text(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  // Where char is signed, 0xE9 would otherwise widen to 0xFFFFFFE9.
  for (char c : bytes) append_utf8(out, static_cast<unsigned char>(c));
  return out;
}

std::string bytes_to_latin1(std::string_view bytes) {
  if (utils::is_valid_utf8(bytes)) return std::string(bytes);
  return latin1_text(bytes);
}

std::string byte_view(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const TextChar ch = next_char(text, pos);
    out.push_back(static_cast<char>(ch.code_point & 0xFF));
    pos += ch.length;
  }
  return out;
}

std::optional<std::string> decode_base64_bytes(std::string_view text) {
  if (auto decoded = kStrictBase64.decode(text)) return decoded;

  std::string kept;
  kept.reserve(text.size());
  for (char c : text) {
    // The URL-safe "-" and "_" are dropped here too, not mapped to "+" and "/".
    if (is_base64_char(c)) kept.push_back(c);
  }
  if (kept.empty()) return std::nullopt;
  if (auto decoded = kStrictBase64.decode(kept)) return decoded;

  // Last attempt: re-pad. A length that is already a multiple of 4 without
  // the "=" means the surplus "=" was the only fault, which is not repaired.
  while (!kept.empty() && kept.back() == '=') kept.pop_back();
  if (kept.size() % 4 == 0) return std::nullopt;
  while (kept.size() % 4 != 0) kept.push_back('=');
  // "QUI" becomes "QUI=" and yields "AB"; "QUJ" still fails, its trailing bits being nonzero.
  return kStrictBase64.decode(kept);
}

}  // namespace tarnwick::deobfuscator::helpers::decode_ops
