// Codecs behind the safe PHP functions: base64, HTML entities, uudecode,
// stripslashes and hex conversion.
#include <fmt/format.h>

#include <array>
#include <cstdint>

#include "deobfuscator/helpers/decode_ops.hpp"
#include "utils/base64.hpp"
#include "deobfuscator/helpers/safe_exec.hpp"

namespace tarnwick::deobfuscator::helpers::safe_exec {
namespace {

using decode_ops::append_utf8;
using decode_ops::next_char;

// Value of a base64 symbol, or -1.
int symbol_value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  // The pad character "=" lands here too. Base64Codec::decode strips trailing ones first, so a "="
  // with symbols after it is an invalid symbol.
  return -1;
}

// The reason is optional for callers: with a null pointer the message is dropped.
void set_error(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
}

// Takes a whole code point, so hex_to_bin can pass a non-ASCII character without it being cut down
// to something that looks like a digit. Callers holding a char convert through unsigned char
// first, which keeps bytes from 0x80 up from being sign-extended.
int hex_value(uint32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  return -1;
}

// One pass from left to right: the search resumes after each hit in the source, so inserted text
// is not scanned again and "&amp;amp;" becomes "&amp;", not "&". `from` must not be empty, or the
// position would never advance.
void replace_all_in_place(std::string& text, std::string_view from, std::string_view to) {
  if (text.find(from) == std::string::npos) return;
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  for (size_t hit; (hit = text.find(from, pos)) != std::string::npos; pos = hit + from.size()) {
    out.append(text, pos, hit - pos);
    out.append(to);
  }
  out.append(text, pos);
  text = std::move(out);
}

// One numeric entity after "&#" at text[pos]; appends its decoding and
// returns the position after what it consumed.
size_t decode_numeric_entity(std::string_view text, size_t pos, std::string& out) {
  bool hex = false;
  if (pos < text.size() && (text[pos] == 'x' || text[pos] == 'X')) {
    hex = true;
    ++pos;
  }
  const size_t digits_start = pos;
  while (pos < text.size() && (hex ? hex_value(static_cast<unsigned char>(text[pos])) >= 0
                                   : (text[pos] >= '0' && text[pos] <= '9'))) {
    ++pos;
  }
  // Cut before the ";" is skipped, so the digits never include it.
  const std::string_view digits = text.substr(digits_start, pos - digits_start);
  if (pos < text.size() && text[pos] == ';') ++pos;

  uint64_t value = 0;
  bool overflow = false;
  for (char d : digits) {
    // "&#x41;" runs 4, then 4 * 16 + 1 = 65, which is "A". The range test after each digit keeps
    // the value within 32 bits before the next step, so the 64-bit product cannot wrap however
    // long the digit run is.
    value = value * (hex ? 16 : 10) + static_cast<uint64_t>(hex_value(static_cast<unsigned char>(d)));
    if (value > UINT32_MAX) {
      overflow = true;
      break;
    }
  }
  const std::string_view prefix = hex ? "&#x" : "&#";
  if (digits.empty() || overflow) {
    // Surrogates and values above U+10FFFF have no valid UTF-8 form, so the branch after this one
    // keeps such an entity as text.
    out.append(prefix).append(digits);
  } else if ((value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
    out.append(prefix).append(digits).push_back(';');
  } else {
    append_utf8(out, static_cast<uint32_t>(value));
  }
  return pos;
}

// uudecode of one line (count byte first); appends the decoded bytes.
void uudecode_line(std::string_view line, std::string& out) {
  // Maps a character to its six bits. Space (0x20) and "`" (0x60) both give 0, since encoders use
  // either for zero.
  auto value = [](char c) { return static_cast<uint32_t>((static_cast<unsigned char>(c) - 0x20) & 0x3F); };
  // Reads the first byte unconditionally, so the line must not be empty; uudecode filters such
  // lines out. For "#0V%T" the count is 3 and the symbols are 16, 54, 5 and 52, which give the
  // bytes 67, 97 and 116: "Cat".
  size_t remaining = value(line[0]);
  // Only whole groups of four are decoded, so a truncated line yields fewer bytes than its count
  // byte announces.
  for (size_t i = 1; remaining > 0 && i + 4 <= line.size(); i += 4) {
    const uint32_t a = value(line[i]), b = value(line[i + 1]), c = value(line[i + 2]),
                   d = value(line[i + 3]);
    const std::array<uint32_t, 3> bytes = {(a << 2 | b >> 4) & 0xFF, (b << 4 | c >> 2) & 0xFF,
                                           (c << 6 | d) & 0xFF};
    // The count also stops output inside a group, which keeps the filler of the last group out of
    // the result.
    for (size_t k = 0; k < 3 && remaining > 0; ++k, --remaining) {
      out.push_back(static_cast<char>(bytes[k]));
    }
  }
}

// These lines frame the data and carry none; "end" would otherwise be decoded as a count and
// symbols. The empty case also covers the gap between "\r" and "\n", which uudecode splits on
// separately.
bool is_uu_marker_line(std::string_view line) {
  return line.empty() || line == "`" || line == "end" ||
         (line.size() >= 6 && line.starts_with("begin "));
}

}  // namespace

// The options govern decoding only; encoding ignores them.
std::string Base64Codec::encode(std::string_view bytes) const { return utils::base64_encode(bytes); }

std::optional<std::string> Base64Codec::decode(std::string_view text, std::string* error) const {
  if (options_.strict_padding && text.size() % 4 != 0) {
    set_error(error, fmt::format("Invalid input length {}", text.size()));
    return std::nullopt;
  }
  size_t body_len = text.size();
  while (body_len > 0 && text[body_len - 1] == '=') --body_len;
  if (options_.strict_padding && text.size() - body_len > 2) {
    set_error(error, "Invalid padding");
    return std::nullopt;
  }
  const std::string_view body = text.substr(0, body_len);
  // One leftover symbol holds 6 bits, too few for a byte, so this length fails whatever the
  // options are.
  if (body.size() % 4 == 1) {
    set_error(error, fmt::format("Invalid last symbol at offset {}", body.size() - 1));
    return std::nullopt;
  }
  std::string out;
  out.reserve(body.size() / 4 * 3 + 2);
  uint32_t acc = 0;
  size_t held = 0;
  for (size_t i = 0; i < body.size(); ++i) {
    const int v = symbol_value(body[i]);
    if (v < 0) {
      set_error(error, fmt::format("Invalid symbol {}, offset {}.", static_cast<int>(
                                       static_cast<unsigned char>(body[i])), i));
      return std::nullopt;
    }
    // Four symbols of 6 bits fill 24 bits, which are then written as three bytes, highest first.
    acc = acc << 6 | static_cast<uint32_t>(v);
    if (++held == 4) {
      out.push_back(static_cast<char>((acc >> 16) & 0xFF));
      out.push_back(static_cast<char>((acc >> 8) & 0xFF));
      out.push_back(static_cast<char>(acc & 0xFF));
      acc = 0;
      held = 0;
    }
  }
  // A final group of 2 or 3 symbols carries 1 or 2 bytes; its unused low
  // bits are zero in canonical encodings.
  const uint32_t unused_mask = held == 2 ? 0x0F : held == 3 ? 0x03 : 0;
  // "QQ" and "QR" both decode to "A": the accumulators are 1040 and 1041, and shifting out the low
  // four bits gives 65 for each. Only this option tells them apart, refusing "QR" because its
  // unused bits are 1.
  if (options_.reject_trailing_bits && (acc & unused_mask) != 0) {
    set_error(error, fmt::format("Invalid last symbol at offset {}", body.size() - 1));
    return std::nullopt;
  }
  if (held == 2) {
    out.push_back(static_cast<char>((acc >> 4) & 0xFF));
  } else if (held == 3) {
    // Three symbols make 18 bits: two bytes above two unused bits, hence the shifts by 10 and 2.
    out.push_back(static_cast<char>((acc >> 10) & 0xFF));
    out.push_back(static_cast<char>((acc >> 2) & 0xFF));
  }
  return out;
}

std::string html_entity_decode(std::string_view input) {
  std::string text(input);
  // "&amp;" first, so "&amp;lt;" ends as "<" and "&amp;#65;" as "A".
  replace_all_in_place(text, "&amp;", "&");
  replace_all_in_place(text, "&lt;", "<");
  replace_all_in_place(text, "&gt;", ">");
  replace_all_in_place(text, "&quot;", "\"");
  replace_all_in_place(text, "&#039;", "'");
  replace_all_in_place(text, "&apos;", "'");
  // The UTF-8 form of U+00A0, so the character stays distinct from an ordinary space.
  replace_all_in_place(text, "&nbsp;", "\xC2\xA0");

  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  // Numeric entities are decoded last and their output is not scanned again, so "&#38;lt;" ends as
  // "&lt;".
  while (pos < text.size()) {
    if (text[pos] == '&' && pos + 1 < text.size() && text[pos + 1] == '#') {
      pos = decode_numeric_entity(text, pos + 2, out);
    } else {
      out.push_back(text[pos++]);
    }
  }
  return out;
}

std::string uudecode(std::string_view text) {
  const std::string bytes = decode_ops::byte_view(text);
  std::string out;
  size_t start = 0;
  // The bound includes the end position, where a final line break leaves one empty line that is
  // skipped. The next start then lies past the end and stops the loop.
  while (start <= bytes.size()) {
    size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    const std::string_view line(bytes.data() + start, end - start);
    if (!is_uu_marker_line(line)) uudecode_line(line, out);
    start = end + 1;
  }
  return decode_ops::latin1_text(out);
}

std::string php_stripslashes(std::string_view text) {
  const std::string bytes = decode_ops::byte_view(text);
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    // A backslash that is the last byte has nothing to escape and is kept.
    if (bytes[i] != '\\' || i + 1 == bytes.size()) {
      out.push_back(bytes[i]);
      continue;
    }
    const char next = bytes[i + 1];
    if (next == '"' || next == '\'' || next == '\\') {
      out.push_back(next);
      // Skipping the escaped byte stops it from opening an escape itself: two backslashes and a
      // quote become one backslash and the quote.
      ++i;
    } else if (next == '0') {
      out.push_back('\0');
      ++i;
    } else {
      out.push_back('\\');  // kept; the next byte is read on its own
    }
  }
  return decode_ops::latin1_text(out);
}

std::optional<std::string> hex_to_bin(std::string_view text) {
  std::string nibbles;
  for (size_t pos = 0; pos < text.size();) {
    // Steps by whole characters, so a multi-byte character is dropped as one unit.
    const auto ch = next_char(text, pos);
    const int v = hex_value(ch.code_point);
    if (v >= 0) nibbles.push_back(static_cast<char>(v));
    pos += ch.length;
  }
  // Parity is judged after the other characters are gone: "4 1" passes and gives the byte 0x41,
  // while "414" has no result.
  if (nibbles.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  bytes.reserve(nibbles.size() / 2);
  for (size_t i = 0; i < nibbles.size(); i += 2) {
    bytes.push_back(static_cast<char>(nibbles[i] << 4 | nibbles[i + 1]));
  }
  return decode_ops::latin1_text(bytes);
}

std::string bin_to_hex(std::string_view text) {
  static constexpr std::string_view kDigits = "0123456789abcdef";
  const std::string bytes = decode_ops::byte_view(text);
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char c : bytes) {
    // Unsigned, so the shift gives an index from 0 to 15 even for high bytes: 0xE9 becomes "e9".
    const auto b = static_cast<unsigned char>(c);
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 0x0F]);
  }
  return out;
}

}  // namespace tarnwick::deobfuscator::helpers::safe_exec
