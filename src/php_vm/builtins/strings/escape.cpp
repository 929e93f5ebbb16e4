// Escaping and unescaping, HTML and URL coding computed in the dispatcher.
//
// Every function that makes its input longer counts the result's size in a
// first pass and answers not handled when it would pass the result limit
// (the run's string cap or the rest of its byte budget); only then is the
// result built, in one allocation.
#include <algorithm>
#include <array>

#include "php_vm/builtins/strings/scan.hpp"
#include "php_vm/builtins/codecs/url_decode.hpp"
#include "php_vm/builtins/strings/internal.hpp"
#include "utils/text.hpp"

namespace tarnwick::php_vm::builtins::strings {
namespace {

using value::PhpString;
using value::PhpValue;

// chunk_split's piece length and line end when none are given.
constexpr int64_t kChunkLength = 76;
constexpr std::string_view kChunkEnd = "\r\n";
// The bytes preg_quote escapes (the closing square bracket is not among them).
constexpr std::string_view kRegexSpecial = ".\\+*?[^$(){}=!<>|:-#";

// What each byte becomes, when it is replaced: an escape table.
using Escapes = std::array<std::string_view, 256>;

// `text` with every byte that has an entry in `escapes` replaced by it, cut
// at the result limit (as a concatenation is) when it would pass it.
BuiltinAnswer escape_with(std::string_view text, const Escapes& escapes) {
  const uint64_t limit = result_byte_limit();
  uint64_t size = 0;
  size_t used = 0;  // input bytes whose escapes fit
  for (const char c : text) {
    const std::string_view e = escapes[static_cast<unsigned char>(c)];
    const uint64_t n = e.empty() ? 1 : e.size();
    if (size + n > limit) {
      size = limit;
      break;
    }
    size += n;
    ++used;
  }
  std::string out;
  out.reserve(static_cast<size_t>(size));
  for (const char c : text.substr(0, used)) {
    const std::string_view e = escapes[static_cast<unsigned char>(c)];
    if (e.empty()) {
      out.push_back(c);
    } else {
      out.append(e);
    }
  }
  if (used < text.size() && out.size() < size) {
    // The escape that crosses the limit, cut there.
    const char c = text[used];
    const std::string_view e = escapes[static_cast<unsigned char>(c)];
    out.append((e.empty() ? std::string_view(&c, 1) : e).substr(0, static_cast<size_t>(size) - out.size()));
  }
  return string_value(std::move(out));
}

constexpr Escapes addslashes_table() {
  Escapes t{};
  t['\''] = "\\'";
  t['"'] = "\\\"";
  t['\\'] = "\\\\";
  t[0] = "\\0";
  return t;
}

constexpr Escapes mysql_table() {
  Escapes t = addslashes_table();
  t['\n'] = "\\n";
  t['\r'] = "\\r";
  t[0x1A] = "\\Z";
  return t;
}

constexpr Escapes html_table() {
  Escapes t{};
  t['&'] = "&amp;";
  t['<'] = "&lt;";
  t['>'] = "&gt;";
  t['"'] = "&quot;";
  t['\''] = "&#039;";
  return t;
}

constexpr Escapes nl2br_table() {
  Escapes t{};
  t['\n'] = "<br />\n";
  return t;
}

// "%00" .. "%FF": the escapes of urlencode, built once.
struct PercentTable {
  std::array<std::array<char, 3>, 256> codes{};
  Escapes escapes{};
  PercentTable() {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    constexpr std::string_view kKept =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~";
    for (size_t b = 0; b < 256; ++b) {
      codes[b] = {'%', kHex[b >> 4], kHex[b & 15]};
      if (kKept.find(static_cast<char>(b)) == std::string_view::npos) {
        escapes[b] = std::string_view(codes[b].data(), 3);
      }
    }
  }
};

// Escapes a backslash in front of the byte itself.
struct BackslashTable {
  std::array<std::array<char, 2>, 256> codes{};
  Escapes escapes{};
  explicit BackslashTable(std::string_view bytes) {
    for (size_t b = 0; b < 256; ++b) codes[b] = {'\\', static_cast<char>(b)};
    for (const char c : bytes) {
      const auto b = static_cast<unsigned char>(c);
      escapes[b] = std::string_view(codes[b].data(), 2);
    }
  }
};

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool is_octal(char c) { return c >= '0' && c <= '7'; }

// The byte a backslash followed by `c` stands for, for the one-byte escapes.
char simple_escape(char c) {
  switch (c) {
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\x0B';
    case 'f': return '\f';
    case 'e': case 'E': return '\x1B';
    default: return c;  // quotes, backslash and any other byte: itself
  }
}

}  // namespace

BuiltinAnswer addslashes(std::string_view, BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  static constexpr Escapes kTable = addslashes_table();
  return escape_with(text_arg(args, 0).view(), kTable);
}

BuiltinAnswer mysql_real_escape_string(std::string_view, BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  static constexpr Escapes kTable = mysql_table();
  return escape_with(text_arg(args, 0).view(), kTable);
}

BuiltinAnswer preg_quote(std::string_view, BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  if (args.size() < 2) {
    static const BackslashTable kTable(kRegexSpecial);
    return escape_with(text_arg(args, 0).view(), kTable.escapes);
  }
  std::string set(kRegexSpecial);
  set.append(text_arg(args, 1).view());
  const BackslashTable table(set);
  return escape_with(text_arg(args, 0).view(), table.escapes);
}

BuiltinAnswer stripcslashes(std::string_view, BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  const PhpString text = text_arg(args, 0);
  const std::string_view in = text.view();
  std::string out;
  out.reserve(in.size());  // never longer than the input
  size_t i = 0;
  while (i < in.size()) {
    const char c = in[i];
    if (c != '\\' || i + 1 == in.size()) {  // a backslash at the very end stays
      out.push_back(c);
      ++i;
      continue;
    }
    const char e = in[i + 1];
    if (is_octal(e)) {
      // An octal number of one to three digits (\1 to \377; wider
      // values keep their low eight bits).
      unsigned value = 0;
      size_t j = i + 1;
      for (int digits = 0; digits < 3 && j < in.size() && is_octal(in[j]); ++digits, ++j) {
        value = value * 8 + static_cast<unsigned>(in[j] - '0');
      }
      out.push_back(static_cast<char>(value & 0xFF));
      i = j;
    } else if (e == 'x' || e == 'X') {
      const int h1 = i + 2 < in.size() ? hex_value(in[i + 2]) : -1;
      if (h1 < 0) {
        // No hex digit: the backslash stays and the x is read as text.
        out.push_back('\\');
        ++i;
        continue;
      }
      const int h2 = i + 3 < in.size() ? hex_value(in[i + 3]) : -1;
      out.push_back(static_cast<char>(h2 < 0 ? h1 : h1 * 16 + h2));
      i += h2 < 0 ? 3 : 4;
    } else {
      out.push_back(simple_escape(e));
      i += 2;
    }
  }
  // Never longer than its input, but a new string all the same.
  if (!fits_result_limit(out.size())) return std::nullopt;
  return string_value(std::move(out));
}

BuiltinAnswer nl2br(std::string_view, BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  static constexpr Escapes kTable = nl2br_table();
  return escape_with(text_arg(args, 0).view(), kTable);
}

BuiltinAnswer chunk_split(std::string_view, BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  const int64_t asked = args.size() > 1 ? args[1].to_int() : kChunkLength;
  if (asked == 0) return PhpValue::from_bool(false);
  // A negative length is a huge unsigned count: the text stays one piece.
  const auto length = static_cast<uint64_t>(asked);
  const PhpString end = args.size() > 2 ? text_arg(args, 2) : PhpString::from_latin1(kChunkEnd);
  const PhpString text = text_arg(args, 0);
  const std::string_view in = text.view();
  // Every piece is followed by the end, the last and shorter one too; an
  // empty text is one empty piece.
  const uint64_t pieces = in.empty() ? 1 : (in.size() - 1) / length + 1;
  const unsigned __int128 size =
      static_cast<unsigned __int128>(pieces) * end.size() + in.size();
  if (size > UINT64_MAX || !fits_result_limit(static_cast<uint64_t>(size))) return std::nullopt;
  std::string out;
  out.reserve(static_cast<size_t>(size));
  for (uint64_t p = 0; p < pieces; ++p) {
    const uint64_t start = p * length;
    out.append(in.substr(start, std::min<uint64_t>(length, in.size() - start)));
    out.append(end.view());
  }
  return string_value(std::move(out));
}

BuiltinAnswer htmlspecialchars(std::string_view, BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  static constexpr Escapes kTable = html_table();
  return escape_with(text_arg(args, 0).view(), kTable);
}

namespace {

// The UTF-8 bytes of a numeric character reference's code point, or
// nothing when PHP leaves the reference as it is (0, surrogates, beyond
// U+10FFFF).
std::optional<std::string> code_point_bytes(uint64_t cp) {
  if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  std::string out;
  utils::append_utf8(out, static_cast<uint32_t>(cp));
  return out;
}

// A numeric reference "&#digits;" or "&#xhex;" at `at` (which holds "&#"):
// its bytes and its length, or nothing.
std::optional<std::pair<std::string, size_t>> numeric_reference(std::string_view in, size_t at) {
  size_t i = at + 2;
  const bool hex = i < in.size() && (in[i] == 'x' || in[i] == 'X');
  if (hex) ++i;
  const size_t digits_at = i;
  uint64_t cp = 0;
  while (i < in.size() && i - digits_at < 8) {
    const int d = hex ? hex_value(in[i]) : (in[i] >= '0' && in[i] <= '9' ? in[i] - '0' : -1);
    if (d < 0) break;
    cp = cp * (hex ? 16 : 10) + static_cast<uint64_t>(d);
    ++i;
  }
  if (i == digits_at || i >= in.size() || in[i] != ';') return std::nullopt;
  auto bytes = code_point_bytes(cp);
  if (!bytes) return std::nullopt;
  return std::make_pair(std::move(*bytes), i + 1 - at);
}

}  // namespace

BuiltinAnswer html_entity_decode(std::string_view lname, BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  // One pass, left to right, as PHP decodes: what a reference gives is not
  // read again ("&amp;lt;" gives "&lt;"). html_entity_decode also decodes
  // numeric references; htmlspecialchars_decode only the five below.
  static constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
      {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#039;", "'"}};
  const bool numeric = lname == "html_entity_decode";
  const PhpString text = text_arg(args, 0);
  const std::string_view in = text.view();
  std::string out;
  out.reserve(in.size());  // never longer than the input
  for (size_t i = 0; i < in.size();) {
    if (in[i] != '&') {
      const size_t next = in.find('&', i);
      const size_t stop = next == std::string_view::npos ? in.size() : next;
      out.append(in.substr(i, stop - i));
      i = stop;
      continue;
    }
    bool done = false;
    for (const auto& [entity, byte] : kEntities) {
      if (in.substr(i, entity.size()) == entity) {
        out.append(byte);
        i += entity.size();
        done = true;
        break;
      }
    }
    if (done) continue;
    if (numeric && i + 1 < in.size() && in[i + 1] == '#') {
      if (auto ref = numeric_reference(in, i)) {
        out.append(ref->first);
        i += ref->second;
        continue;
      }
    }
    out.push_back('&');
    ++i;
  }
  // Never longer than its input, but a new string all the same.
  if (!fits_result_limit(out.size())) return std::nullopt;
  return string_value(std::move(out));
}

BuiltinAnswer urlencode(std::string_view, BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  static const PercentTable kTable;
  return escape_with(text_arg(args, 0).view(), kTable.escapes);
}

BuiltinAnswer urldecode(std::string_view lname, BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  // rawurldecode leaves a plus sign alone; urldecode makes it a space.
  return string_value(url_decode_bytes(text_arg(args, 0).view(), lname != "rawurldecode"));
}

}  // namespace tarnwick::php_vm::builtins::strings
