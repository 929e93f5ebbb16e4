// Byte-exact codecs that PHP payloads unwrap with: base64_encode,
// base64_decode, utf8_encode, utf8_decode and stripslashes. Bytes in, bytes
// out: nothing is read as text on the way. Results that grow beyond their
// input are built in a buffer capped at the string cap (and what is left of
// the run's byte budget); past it the call is not handled. Like the safe
// functions they stand in for, they answer not handled once the run's
// deadline has passed.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "php_vm/builtins/codecs/digests.hpp"
#include "php_vm/builtins/library_support.hpp"

namespace tarnwick::php_vm::builtins::arms {
namespace {

using value::PhpString;
using value::PhpValue;

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> reverse_table() {
  std::array<int8_t, 256> t{};
  for (auto& v : t) v = -1;
  for (size_t i = 0; i < kAlphabet.size(); ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
  return t;
}
constexpr auto kReverse = reverse_table();

BuiltinAnswer bytes_answer(std::string bytes) { return PhpValue::from_string(PhpString(std::move(bytes))); }

}  // namespace

BuiltinAnswer base64_encode(std::string_view, BuiltinArgs args) {
  if (args.empty() || deadline_passed()) return std::nullopt;
  const PhpString in = args[0].to_php_string();
  const std::string_view s = in.view();
  const uint64_t size = (static_cast<uint64_t>(s.size()) + 2) / 3 * 4;
  if (!within_string_cap(size)) return std::nullopt;
  std::string out;
  out.reserve(size);
  size_t i = 0;
  for (; i + 3 <= s.size(); i += 3) {
    const uint32_t v = (uint32_t{static_cast<unsigned char>(s[i])} << 16) |
                       (uint32_t{static_cast<unsigned char>(s[i + 1])} << 8) |
                       static_cast<unsigned char>(s[i + 2]);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  if (i < s.size()) {
    const bool two = i + 1 < s.size();
    const uint32_t v = (uint32_t{static_cast<unsigned char>(s[i])} << 16) |
                       (two ? uint32_t{static_cast<unsigned char>(s[i + 1])} << 8 : 0);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += two ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return bytes_answer(std::move(out));
}

BuiltinAnswer base64_decode(std::string_view, BuiltinArgs args) {
  if (args.empty() || deadline_passed()) return std::nullopt;
  const bool strict = args.size() > 1 && args[1].to_bool();
  const PhpString in = args[0].to_php_string();
  const std::string_view s = in.view();
  std::string out;
  out.reserve(s.size() / 4 * 3 + 3);
  uint32_t acc = 0;
  size_t symbols = 0;
  bool padded = false;
  for (const char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '=') {
      padded = true;
      continue;
    }
    const int8_t v = kReverse[c];
    if (v < 0) {
      // Without strict, anything outside the alphabet is skipped.
      if (strict && c != ' ' && c != '\t' && c != '\r' && c != '\n') return PhpValue::from_bool(false);
      continue;
    }
    if (strict && padded) return PhpValue::from_bool(false);
    acc = (acc << 6) | static_cast<uint32_t>(v);
    if (++symbols % 4 == 0) {
      out += static_cast<char>((acc >> 16) & 0xFF);
      out += static_cast<char>((acc >> 8) & 0xFF);
      out += static_cast<char>(acc & 0xFF);
      acc = 0;
    }
  }
  // What is left: two symbols give one byte, three give two, one none.
  switch (symbols % 4) {
    case 1:
      if (strict) return PhpValue::from_bool(false);
      break;
    case 2: out += static_cast<char>((acc >> 4) & 0xFF); break;
    case 3:
      out += static_cast<char>((acc >> 10) & 0xFF);
      out += static_cast<char>((acc >> 2) & 0xFF);
      break;
    default: break;
  }
  return bytes_answer(std::move(out));
}

BuiltinAnswer utf8_encode(std::string_view, BuiltinArgs args) {
  if (args.empty() || deadline_passed()) return std::nullopt;
  const PhpString in = args[0].to_php_string();
  CappedBytes out = CappedBytes::for_string_result();
  for (const char ch : in.view()) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out.push(ch);
    } else {
      out.push(static_cast<char>(0xC0 | (c >> 6)));
      out.push(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  if (out.failed()) return std::nullopt;
  return bytes_answer(std::move(out).take());
}

BuiltinAnswer utf8_decode(std::string_view, BuiltinArgs args) {
  if (args.empty() || deadline_passed()) return std::nullopt;
  const PhpString in = args[0].to_php_string();
  const std::string_view s = in.view();
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (n == 0 || i + n > s.size()) {
      // A stray or cut-off byte is one unknown character.
      out += '?';
      ++i;
      continue;
    }
    uint32_t cp = n == 1 ? c : c & (0x7F >> n);
    bool valid = true;
    for (size_t k = 1; k < n; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if ((b & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      cp = (cp << 6) | (b & 0x3F);
    }
    if (!valid) {
      out += '?';
      ++i;
      continue;
    }
    out += cp <= 0xFF ? static_cast<char>(cp) : '?';
    i += n;
  }
  return bytes_answer(std::move(out));
}

BuiltinAnswer stripslashes(std::string_view, BuiltinArgs args) {
  if (args.empty() || deadline_passed()) return std::nullopt;
  const PhpString in = args[0].to_php_string();
  const std::string_view s = in.view();
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out += s[i];
      continue;
    }
    // A backslash goes; "\0" is a NUL byte; a backslash at the end is dropped.
    if (++i == s.size()) break;
    out += s[i] == '0' ? '\0' : s[i];
  }
  return bytes_answer(std::move(out));
}

}  // namespace tarnwick::php_vm::builtins::arms
