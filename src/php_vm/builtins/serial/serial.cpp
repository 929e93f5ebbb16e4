// Serialisation builtins: json_encode, unserialize (the value reader behind
// the guarded entry of unserialize.hpp) and http_build_query.
//
// The unserialize reader is lenient in the ways droppers rely on (bytes
// after the value ignored, a truncated array still an array, closing
// quotes and braces optional) and strict where the text would otherwise
// steer memory: a declared string length must be backed by the text before
// anything is copied, and a declared element count sizes nothing: entries
// are added only as they are read, at most `max_array_len` per array.
// Nesting is bounded by the entry (4,096 levels) and each level moves to a
// fresh stack segment when the thread runs short of stack.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "php_vm/builtins/library.hpp"
#include "php_vm/builtins/library_support.hpp"
#include "php_vm/builtins/serial/unserialize.hpp"
#include "utils/stack_guard.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

// --- json_encode -----------------------------------------------------------

void append_json_float(CappedBytes& out, double f) {
  // f == 0.0 holds for both zeros, so the sign bit picks out minus zero; plain zero goes on to the
  // general float text. The three non-finite values come out as bare words without quotes.
  if (std::isnan(f)) {
    out.append("NaN");
  } else if (std::isinf(f)) {
    out.append(f > 0 ? "inf" : "-inf");
  } else if (f == 0.0 && std::signbit(f)) {
    out.append("-0");
  } else {
    char buf[value::kMaxFloatTextSize];
    out.append(std::string_view(buf, value::write_float_text(f, buf)));
  }
}

// Copies stretches of ordinary bytes in one piece and breaks only at the five bytes it escapes.
// For a"b the quote at i = 1 flushes "a", writes a backslash and the quote and sets run to 2; the
// last append then adds "b". Other bytes, control and non-ASCII ones included, pass through
// unchanged.
void append_json_string(CappedBytes& out, std::string_view s) {
  out.push('"');
  size_t run = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    char escaped = 0;
    switch (c) {
      case '\t': escaped = 't'; break;
      case '\n': escaped = 'n'; break;
      case '\r': escaped = 'r'; break;
      case '"': escaped = '"'; break;
      case '\\': escaped = '\\'; break;
      // This continue belongs to the for loop, not the switch: it leaves the byte in the pending
      // run and skips the flush below.
      default: continue;
    }
    out.append(s.substr(run, i - run));
    out.push('\\');
    out.push(escaped);
    run = i + 1;
  }
  // The tail after the last escape, or the whole string when nothing was escaped. run can equal
  // s.size() here, which substr accepts and answers with an empty view.
  out.append(s.substr(run));
  out.push('"');
}

// Decides between [..] and {..}: the keys must be 0, 1, 2 and so on in the map's iteration order.
// Keys 1, 0 in that order make an object even though the same set would fill a list, and an empty
// array counts as a list and prints as [].
bool is_list(const PhpArray& a) {
  int64_t expected = 0;
  for (const auto item : a.map()) {
    if (!item.key.is_int() || item.key.int_value() != expected) return false;
    ++expected;
  }
  return true;
}

// The members of an array or object at `level`, on enough stack.
bool encode_nested(const PhpValue& v, CappedBytes& out, size_t level) {
  // encode_value and this function call each other, one pair of frames per nesting level, so the
  // check for room is made here, before each level's members are walked.
  const auto done = utils::with_stack_room([&] {
    if (v.is_object()) {
      out.push('{');
      bool first = true;
      for (const auto& [name, prop] : v.object_value().properties) {
        if (!first) out.push(',');
        first = false;
        out.push('"');
        out.append(name);
        out.append("\":");
        if (!builtin_json_encode::encode_value(prop, out, level + 1)) return false;
      }
      out.push('}');
      // The single appends report nothing, so a full buffer is noticed through failed(), and the
      // false travels up through each enclosing level.
      return !out.failed();
    }
    const PhpArray& a = v.array_value();
    const bool list = is_list(a);
    out.push(list ? '[' : '{');
    bool first = true;
    char buf[kIntTextBuffer];
    for (const auto item : a.map()) {
      if (!first) out.push(',');
      first = false;
      if (!list) {
        out.push('"');
        out.append(key_text(item.key, buf));
        out.append("\":");
      }
      if (!builtin_json_encode::encode_value(item.value, out, level + 1)) return false;
    }
    out.push(list ? ']' : '}');
    return !out.failed();
  });
  // An empty result means that no stack could be had; it counts as a failed encoding, like a
  // member that could not be written.
  return done.value_or(false);
}

// --- unserialize -----------------------------------------------------------

std::optional<size_t> find_from(std::string_view data, size_t pos, char c) {
  const size_t at = data.find(c, pos);
  if (at == std::string_view::npos) return std::nullopt;
  return at;
}

// True and past `c` when the byte at `pos` is `c`.
bool expect(std::string_view data, size_t& pos, char c) {
  if (pos >= data.size() || data[pos] != c) return false;
  ++pos;
  return true;
}

// The lenient counterpart of expect: a missing byte is no error and leaves pos where it was.
void skip_if(std::string_view data, size_t& pos, char c) {
  if (pos < data.size() && data[pos] == c) ++pos;
}

// A length or count: decimal digits with an optional "+", up to the next
// ":" (consumed).
std::optional<uint64_t> read_count(std::string_view data, size_t& pos) {
  // For 5:"hello" this returns 5 and leaves pos on the opening quote. On failure pos stays
  // unchanged.
  const auto end = find_from(data, pos, ':');
  if (!end) return std::nullopt;
  std::string_view text = data.substr(pos, *end - pos);
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  uint64_t v = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // from_chars takes no sign for an unsigned type, so "-1" and "++5" are refused. The end pointer
  // check refuses "5x", and a number above 64 bits fails through ec instead of wrapping.
  if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
  pos = *end + 1;
  return v;
}

// The text of a value field, up to the next ";" (consumed).
std::optional<std::string_view> read_field(std::string_view data, size_t& pos) {
  const auto end = find_from(data, pos, ';');
  if (!end) return std::nullopt;
  const std::string_view text = data.substr(pos, *end - pos);
  pos = *end + 1;
  return text;
}

// from_chars reads a leading minus but no plus, so the plus is removed by hand, and "+-5" must
// then be refused explicitly or it would read as -5. Values outside the int64_t range give
// nothing.
std::optional<int64_t> parse_int_field(std::string_view text) {
  if (!text.empty() && text[0] == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text[0] == '-') return std::nullopt;
  }
  int64_t v = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
  return v;
}

// Only a is folded, so b must already be in lower case.
bool equals_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char c = a[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
    if (c != b[i]) return false;
  }
  return true;
}

// Decimal with optional fraction and exponent, or inf, infinity and nan in
// any case; an optional sign before either.
std::optional<double> parse_float_field(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (equals_ignoring_case(text, "inf") || equals_ignoring_case(text, "infinity")) {
    return negative ? -HUGE_VAL : HUGE_VAL;
  }
  if (equals_ignoring_case(text, "nan")) return std::nan("");
  size_t i = 0;
  // Moves the shared index i over a run of digits and returns how many there were.
  const auto digits = [&] {
    const size_t from = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i - from;
  };
  // Digits on both sides of the point are added up, so "5." and ".5" pass while "." and an empty
  // text are refused.
  size_t mantissa = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (digits() == 0) return std::nullopt;
  }
  // The whole text must fit the grammar before strtod sees it; otherwise strtod would also take
  // hexadecimal forms or leading blanks, or stop quietly at trailing bytes.
  if (i != text.size()) return std::nullopt;
  // strtod gives the infinities and zeros of out-of-range texts.
  const std::string copy(text);
  // strtod needs a terminating NUL, which a view into the data does not have, hence the copy. The
  // sign was removed earlier and is put back afterwards, so "-0" still gives minus zero.
  const double v = std::strtod(copy.c_str(), nullptr);
  return negative ? -v : v;
}

// The len bytes after the opening quote (s and S); the closing quote and
// ";" are skipped when present.
std::optional<std::string_view> read_string_body(std::string_view data, size_t& pos) {
  const auto len = read_count(data, pos);
  if (!len || !expect(data, pos, '"')) return std::nullopt;
  // expect has just stepped over a byte inside the data, so pos is at most data.size() and the
  // subtraction cannot wrap. Comparing in 64 bits before the cast also keeps a huge length from
  // being cut down to a small one.
  if (*len > data.size() - pos) return std::nullopt;
  const std::string_view body = data.substr(pos, static_cast<size_t>(*len));
  pos += static_cast<size_t>(*len);
  skip_if(data, pos, '"');
  skip_if(data, pos, ';');
  return body;
}

// `count` key/value pairs after a "{" already read; stops early, keeping
// what was read, when the text ends before a key.
std::optional<PhpValue> read_pairs(std::string_view data, size_t& pos, size_t level, uint64_t count) {
  const uint64_t cap = thread_state().max_array_len;
  ArrayMap map;
  // A count far above the real number of pairs ends with the text, as each read consumes at least
  // one byte. a:3:{i:0;N; gives an array of one entry, but with a closing brace after that pair
  // the read fails, because the brace is taken for the type byte of the next key.
  for (uint64_t i = 0; i < count && pos < data.size(); ++i) {
    auto key = php_unserialize(data, pos, level);
    if (!key) return std::nullopt;
    auto value = php_unserialize(data, pos, level);
    // Only the end of the text before a key is forgiven; a key without a readable value discards
    // the whole array.
    if (!value) return std::nullopt;
    map.insert(value_as_key(*key), std::move(*value));
    // Tested after the insert, so the map holds one entry too many for a moment before the array
    // is refused.
    if (map.size() > cap) return std::nullopt;
  }
  skip_if(data, pos, '}');
  return PhpValue::from_array(PhpArray::from(std::move(map)));
}

std::optional<PhpValue> read_array(std::string_view data, size_t& pos, size_t level) {
  const auto count = read_count(data, pos);
  if (!count || !expect(data, pos, '{')) return std::nullopt;
  return read_pairs(data, pos, level, *count);
}

// O:namelen:"name":count:{...}: the properties as an array.
std::optional<PhpValue> read_object(std::string_view data, size_t& pos, size_t level) {
  // For O:3:"Foo":1:{...} the caller has consumed O:, this reads 3 and steps over Foo without
  // looking at it, and what remains, 1:{...}, has exactly the shape read_array expects. The class
  // name is not kept.
  const auto name_len = read_count(data, pos);
  if (!name_len || !expect(data, pos, '"')) return std::nullopt;
  if (*name_len > data.size() - pos) return std::nullopt;
  pos += static_cast<size_t>(*name_len);
  skip_if(data, pos, '"');
  skip_if(data, pos, ':');
  return read_array(data, pos, level);
}

}  // namespace

// The outermost value comes in at level 1, and encode_nested passes level + 1 for each member.
// Going past the limit fails the whole encoding rather than shortening it.
bool builtin_json_encode::encode_value(const PhpValue& v, CappedBytes& out, size_t level) {
  if (level > kMaxNestingDepth) return false;
  switch (v.kind()) {
    case PhpValue::Kind::Null:
    case PhpValue::Kind::Closure: out.append("null"); break;
    case PhpValue::Kind::Bool: out.append(v.bool_value() ? "true" : "false"); break;
    case PhpValue::Kind::Int: {
      char buf[kIntTextBuffer];
      out.append(key_text(PhpArrayKey(v.int_value()), buf));
      break;
    }
    case PhpValue::Kind::Float: append_json_float(out, v.float_value()); break;
    case PhpValue::Kind::String: append_json_string(out, v.string_value().view()); break;
    case PhpValue::Kind::Array:
    // The level goes on unraised, because encode_nested adds the one itself for the members.
    case PhpValue::Kind::Object: return encode_nested(v, out, level);
  }
  return !out.failed();
}

BuiltinAnswer builtin_json_encode(BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  CappedBytes out = CappedBytes::for_string_result();
  if (!builtin_json_encode::encode_value(args[0], out, 1)) return std::nullopt;
  return PhpValue::from_string(PhpString(std::move(out).take()));
}

// The first byte is read without a bounds check, relying on the entry's test of pos. After a
// failure pos may stand in the middle of the value, so callers give up instead of reading on.
std::optional<PhpValue> php_unserialize_inner(std::string_view data, size_t& pos, size_t depth) {
  const size_t level = depth + 1;
  const char type = data[pos++];
  switch (type) {
    case 'N':
      if (!expect(data, pos, ';')) return std::nullopt;
      return PhpValue();
    case 'b': {
      if (!expect(data, pos, ':') || pos >= data.size()) return std::nullopt;
      // Exactly one byte is taken: b:2; reads as false, as does any byte but 1, while b:12; fails
      // at the missing semicolon.
      const char x = data[pos++];
      if (!expect(data, pos, ';')) return std::nullopt;
      return PhpValue::from_bool(x == '1');
    }
    case 'i': {
      if (!expect(data, pos, ':')) return std::nullopt;
      const auto text = read_field(data, pos);
      if (!text) return std::nullopt;
      const auto v = parse_int_field(*text);
      if (!v) return std::nullopt;
      return PhpValue::from_int(*v);
    }
    case 'd': {
      if (!expect(data, pos, ':')) return std::nullopt;
      const auto text = read_field(data, pos);
      if (!text) return std::nullopt;
      const auto v = parse_float_field(*text);
      if (!v) return std::nullopt;
      return PhpValue::from_float(*v);
    }
    case 's':
    case 'S': {
      if (!expect(data, pos, ':')) return std::nullopt;
      const auto body = read_string_body(data, pos);
      if (!body) return std::nullopt;
      if (type == 'S') return PhpValue::from_string(PhpString(php_unserialize_unescape(*body)));
      return PhpValue::from_bytes(*body);
    }
    case 'a':
      if (!expect(data, pos, ':')) return std::nullopt;
      return read_array(data, pos, level);
    case 'O':
      if (!expect(data, pos, ':')) return std::nullopt;
      return read_object(data, pos, level);
    case 'r':
    case 'R': {
      // No table of earlier values is kept, so a back reference reads as null. Without a semicolon
      // it swallows the rest of the text, which ends the enclosing arrays early.
      const auto end = find_from(data, pos, ';');
      pos = end ? *end + 1 : data.size();
      return PhpValue();
    }
    default: return std::nullopt;
  }
}

// Turns a backslash and two hex digits into one byte: \41 becomes 4 << 4 | 1 = 65, the letter A. A
// backslash without two hex digits after it is kept as it is, so the result is never longer than
// the body and the reserve suffices.
std::string php_unserialize_unescape(std::string_view body) {
  const auto hex = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  out.reserve(body.size());
  for (size_t i = 0; i < body.size(); ++i) {
    if (body[i] == '\\' && i + 2 < body.size() && hex(body[i + 1]) >= 0 && hex(body[i + 2]) >= 0) {
      out.push_back(static_cast<char>(hex(body[i + 1]) << 4 | hex(body[i + 2])));
      // Together with the loop's own increment this steps over the three bytes of the escape.
      i += 2;
    } else {
      out.push_back(body[i]);
    }
  }
  return out;
}

// A missing argument gives no answer, whereas text that cannot be read gives PHP's false. The
// converted text stays in a local because the reader works on a view into it.
BuiltinAnswer builtin_unserialize(BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  const PhpString text = args[0].to_php_string();
  size_t pos = 0;
  auto v = php_unserialize(text.view(), pos, 0);
  if (!v) return PhpValue::from_bool(false);
  return std::move(*v);
}

BuiltinAnswer builtin_http_build_query(BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  if (!args[0].is_array()) return PhpValue::from_string(PhpString::empty());
  CappedBytes out = CappedBytes::for_string_result();
  char buf[kIntTextBuffer];
  bool first = true;
  for (const auto item : args[0].array_value().map()) {
    if (!first) out.push('&');
    first = false;
    out.append(key_text(item.key, buf));
    out.push('=');
    out.append(item.value.to_php_string().view());
    // Tested once per entry, so a large array stops at the first entry that no longer fits. An
    // empty array never gets here and yields an empty string.
    if (out.failed()) return std::nullopt;
  }
  return PhpValue::from_string(PhpString(std::move(out).take()));
}

}  // namespace tarnwick::php_vm::builtins
