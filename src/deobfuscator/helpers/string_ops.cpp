#include "deobfuscator/helpers/string_ops.hpp"

#include <cstdint>

#include "deobfuscator/helpers/decode_ops.hpp"
#include "pcre2_utils/pcre2_utils.hpp"
#include "utils/debug_form.hpp"

namespace tarnwick::deobfuscator::helpers::string_ops {
namespace {

// Each joining pass shortens the text, so the loop ends anyway; the bound
// keeps crafted cascades (every pass exposing one new join) from costing
// a quadratic number of passes over a large file.
constexpr int kMaxConcatPasses = 256;

bool is_octal(char c) { return c >= '0' && c <= '7'; }

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Octal escape starting at in[pos] (the first digit): value and digit count,
// at most three digits.
std::pair<unsigned, size_t> read_octal(std::string_view in, size_t pos) {
  unsigned value = 0;
  size_t n = 0;
  while (n < 3 && pos + n < in.size() && is_octal(in[pos + n])) {
    value = value * 8 + static_cast<unsigned>(in[pos + n] - '0');
    ++n;
  }
  return {value, n};
}

// One escape: `in[pos]` is the byte after the backslash. Appends the output
// and returns the number of bytes consumed after the backslash.
size_t unescape_one(std::string_view in, size_t pos, std::string& out) {
  const char c = in[pos];
  switch (c) {
    case 'a': out.push_back('\x07'); return 1;
    case 'b': out.push_back('\x08'); return 1;
    case 'f': out.push_back('\x0C'); return 1;
    case 'n': out.push_back('\x0A'); return 1;
    case 'r': out.push_back('\x0D'); return 1;
    case 't': out.push_back('\x09'); return 1;
    case 'v': out.push_back('\x0B'); return 1;
    default: break;
  }
  if (c == '0' && !(pos + 1 < in.size() && is_octal(in[pos + 1]))) {
    out.push_back('\0');
    return 1;
  }
  if (is_octal(c)) {
    const auto [value, digits] = read_octal(in, pos);
    if (value > 255) {
      out.push_back(c);  // the escape fails: "\400" reads as "400"
      return 1;
    }
    out.push_back(static_cast<char>(value));
    return digits;
  }
  if (c == 'x' || c == 'X') {
    if (pos + 1 < in.size() && hex_value(in[pos + 1]) >= 0) {
      int value = hex_value(in[pos + 1]);
      size_t used = 2;
      if (pos + 2 < in.size() && hex_value(in[pos + 2]) >= 0) {
        value = value * 16 + hex_value(in[pos + 2]);
        used = 3;
      }
      out.push_back(static_cast<char>(value));
      return used;
    }
    out.push_back('x');
    return 1;
  }
  out.push_back(c);  // quotes, backslash and any other byte stand for themselves
  return 1;
}

std::string unescape_bytes(std::string_view in) {
  std::string out;
  out.reserve(in.size());
  for (size_t i = 0; i < in.size();) {
    if (in[i] == '\\' && i + 1 < in.size()) {
      i += 1 + unescape_one(in, i + 1, out);
    } else {
      out.push_back(in[i++]);
    }
  }
  return out;
}

// A closing quote, optional whitespace, a run of "." or "+", optional
// whitespace and an opening quote: the join between two literals.
constexpr std::string_view kLiteralJoin = R"(['"]\s*?[.+]+\s*?['"])";

}  // namespace

std::string stripcslashes(std::string_view text) {
  return utils::utf8_lossy(unescape_bytes(text));
}

std::string stripcslashes_latin1(std::string_view bytes) {
  return decode_ops::latin1_text(unescape_bytes(bytes));
}

std::string urldecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    const auto ch = decode_ops::next_char(text, pos);
    if (ch.code_point == '+') {
      out.push_back(' ');
      pos += 1;
      continue;
    }
    if (ch.code_point != '%' || pos + 1 >= text.size()) {
      out.append(text.substr(pos, ch.length));
      pos += ch.length;
      continue;
    }
    const auto c1 = decode_ops::next_char(text, pos + 1);
    if (pos + 1 + c1.length >= text.size()) {  // "%" and one character at the end
      out.append(text.substr(pos));
      break;
    }
    const auto c2 = decode_ops::next_char(text, pos + 1 + c1.length);
    const size_t whole = 1 + c1.length + c2.length;
    // The pair parses as one hex byte; like an integer parse it takes a "+"
    // sign before a single digit ("%+5" is 5).
    int value = -1;
    if (c1.length == 1 && c2.length == 1) {
      const int h1 = hex_value(text[pos + 1]);
      const int h2 = hex_value(text[pos + 2]);
      if (h1 >= 0 && h2 >= 0) value = h1 * 16 + h2;
      else if (text[pos + 1] == '+' && h2 >= 0) value = h2;
    }
    if (value >= 0) {
      decode_ops::append_utf8(out, static_cast<uint32_t>(value));
    } else {
      out.append(text.substr(pos, whole));
    }
    pos += whole;
  }
  return out;
}

std::string concat_strings_in_content(std::string_view bytes) {
  std::string text(bytes);
  for (int pass = 0; pass < kMaxConcatPasses; ++pass) {
    std::string joined = pcre2_utils::quick::replace_all_str(kLiteralJoin, text, "");
    if (joined == text) break;
    text = std::move(joined);
  }
  return text;
}

}  // namespace tarnwick::deobfuscator::helpers::string_ops
