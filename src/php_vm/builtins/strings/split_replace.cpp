// Byte-string builtins: str_rot13, str_split, str_getcsv, str_repeat,
// strip_tags, addcslashes, str_replace, str_ireplace, substr_count, and the
// replacement pairs of strtr's array form.
//
// Everything works on bytes; letters and case are ASCII only. Results that
// can outgrow their arguments stay within the run's caps: str_split and
// its pieces within `max_array_len`, the replacements and addcslashes
// within `max_string_len` (not handled past them), str_repeat by its own
// rule (the empty string past the cap).
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "php_vm/builtins/library.hpp"
#include "php_vm/builtins/library_support.hpp"
#include "php_vm/builtins/strings/scan.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

// The deadline is read at scan positions that are multiples of this.
constexpr size_t kDeadlineStride = 4096;

PhpValue string_value(std::string bytes) { return PhpValue::from_string(PhpString(std::move(bytes))); }

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The first occurrence of `needle` (not empty) in `hay` from `from`, or
// npos. memmem is linear in the haystack for any needle, where a
// first-byte-then-compare search degrades to the product of both lengths.
size_t find_bytes(std::string_view hay, std::string_view needle, size_t from) {
  if (from > hay.size()) return std::string_view::npos;
  const void* hit = memmem(hay.data() + from, hay.size() - from, needle.data(), needle.size());
  if (hit == nullptr) return std::string_view::npos;
  return static_cast<size_t>(static_cast<const char*>(hit) - hay.data());
}

// One replacement pass; none past the string cap.
std::optional<std::string> replace_pass(std::string_view subject, std::string_view search,
                                        std::string_view replacement) {
  if (search.empty()) return std::string(subject);
  return bytes_replace(subject, search, replacement);
}

// The bytes to escape for addcslashes' character list, with a..z ranges.
std::array<bool, 256> escape_set(std::string_view list) {
  std::array<bool, 256> set{};
  for (size_t i = 0; i < list.size();) {
    if (i + 3 < list.size() && list[i + 1] == '.' && list[i + 2] == '.') {
      auto lo = static_cast<unsigned char>(list[i]);
      auto hi = static_cast<unsigned char>(list[i + 3]);
      if (lo > hi) std::swap(lo, hi);
      for (unsigned c = lo; c <= hi; ++c) set[c] = true;
      i += 4;
    } else {
      set[static_cast<unsigned char>(list[i])] = true;
      ++i;
    }
  }
  return set;
}

// The escape written for a byte of the set (after its backslash).
std::string_view escape_of(unsigned char c, char (&buf)[4]) {
  switch (c) {
    case 0: return "000";
    case 7: return "a";
    case 8: return "b";
    case 9: return "t";
    case 10: return "n";
    case 11: return "v";
    case 12: return "f";
    case 13: return "r";
    default: break;
  }
  if (c < 32 || c == 127) {
    buf[0] = static_cast<char>('0' + (c >> 6));
    buf[1] = static_cast<char>('0' + ((c >> 3) & 7));
    buf[2] = static_cast<char>('0' + (c & 7));
    return {buf, 3};
  }
  buf[0] = static_cast<char>(c);
  return {buf, 1};
}

}  // namespace

BuiltinAnswer builtin_str_rot13(BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  std::string out(args[0].to_php_string().view());
  for (char& c : out) {
    if ((c >= 'a' && c <= 'm') || (c >= 'A' && c <= 'M')) {
      c = static_cast<char>(c + 13);
    } else if ((c >= 'n' && c <= 'z') || (c >= 'N' && c <= 'Z')) {
      c = static_cast<char>(c - 13);
    }
  }
  return string_value(std::move(out));
}

BuiltinAnswer builtin_str_split(BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  const int64_t asked = args.size() >= 2 ? args[1].to_int() : 1;
  if (asked == 0) return std::nullopt;
  // Compared unsigned: a negative length is longer than any string.
  const auto length = static_cast<uint64_t>(asked);
  const PhpString s = args[0].to_php_string();
  const std::string_view bytes = s.view();
  const uint64_t pieces = bytes.empty() ? 1 : (bytes.size() - 1) / length + 1;
  if (pieces > entries_within_budget()) return std::nullopt;
  charge_entries(pieces);
  ArrayMap out;
  out.reserve(static_cast<size_t>(pieces));
  if (bytes.empty()) out.insert(PhpArrayKey(int64_t{0}), PhpValue::from_string(s));
  for (uint64_t at = 0, i = 0; at < bytes.size(); at += length, ++i) {
    const std::string_view piece = bytes.substr(at, static_cast<size_t>(std::min<uint64_t>(length, bytes.size() - at)));
    out.insert(PhpArrayKey(static_cast<int64_t>(i)), PhpValue::from_bytes(piece));
    if (length >= bytes.size() - at) break;
  }
  return PhpValue::from_array(PhpArray::from(std::move(out)));
}

BuiltinAnswer builtin_str_getcsv(BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  const PhpString line = args[0].to_php_string();
  char delimiter = ',';
  if (args.size() >= 2) {
    const PhpString d = args[1].to_php_string();
    if (!d.is_empty()) delimiter = d.view()[0];
  }
  // Bounded like the other producers: the fields are counted against the
  // run's budget before any is made (one field per delimiter, plus one),
  // and their bytes, never more than the line's, are charged with them.
  const std::string_view bytes = line.view();
  uint64_t fields = 1;
  for (const char c : bytes) fields += c == delimiter ? 1 : 0;
  if (fields > entries_within_budget()) return std::nullopt;
  charge_entries(fields);
  thread_state().run_bytes_charged += bytes.size();
  ArrayMap out;
  out.reserve(static_cast<size_t>(fields));
  std::string field;
  bool in_quotes = false;
  const auto end_field = [&] {
    out.insert(PhpArrayKey(static_cast<int64_t>(out.size())), string_value(std::move(field)));
    field.clear();
  };
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (in_quotes) {
      if (c != '"') {
        field.push_back(c);
      } else if (i + 1 < bytes.size() && bytes[i + 1] == '"') {
        field.push_back('"');
        ++i;
      } else {
        in_quotes = false;
      }
    } else if (c == '"') {
      in_quotes = true;
    } else if (c == delimiter) {
      end_field();
    } else {
      field.push_back(c);
    }
  }
  end_field();
  return PhpValue::from_array(PhpArray::from(std::move(out)));
}

BuiltinAnswer builtin_str_repeat(BuiltinArgs args) {
  if (args.size() < 2) return std::nullopt;
  const PhpString s = args[0].to_php_string();
  const int64_t asked = args[1].to_int();
  const uint64_t times = asked < 0 ? 0 : static_cast<uint64_t>(asked);
  uint64_t total = 0;
  // Its own rule: past the string cap the answer is the empty string.
  if (__builtin_mul_overflow(times, static_cast<uint64_t>(s.size()), &total) ||
      total > thread_state().max_string_len) {
    return PhpValue::from_string(PhpString::empty());
  }
  std::string out;
  out.reserve(static_cast<size_t>(total));
  for (uint64_t i = 0; i < times && !s.is_empty(); ++i) out.append(s.view());
  return string_value(std::move(out));
}

BuiltinAnswer builtin_strip_tags(BuiltinArgs args) {
  if (deadline_passed()) return std::nullopt;
  if (args.empty()) return std::nullopt;
  const PhpString s = args[0].to_php_string();
  const std::string_view in = s.view();
  std::string out;
  out.reserve(in.size());
  bool in_tag = false;
  for (size_t i = 0; i < in.size(); ++i) {
    const char c = in[i];
    if (in_tag) {
      if (c == '>') in_tag = false;
      continue;
    }
    if (c == '<' && i + 1 < in.size() &&
        (is_ascii_letter(in[i + 1]) || in[i + 1] == '/' || in[i + 1] == '?')) {
      in_tag = true;
      continue;
    }
    out.push_back(c);
  }
  return string_value(std::move(out));
}

BuiltinAnswer builtin_addcslashes(BuiltinArgs args) {
  if (args.size() < 2) return std::nullopt;
  const PhpString s = args[0].to_php_string();
  const auto set = escape_set(args[1].to_php_string().view());
  // Up to four bytes per input byte: sized first, within the string cap.
  uint64_t size = 0;
  char buf[4];
  for (const char ch : s.view()) {
    const auto c = static_cast<unsigned char>(ch);
    size += set[c] ? 1 + escape_of(c, buf).size() : 1;
  }
  if (!within_string_cap(size)) return std::nullopt;
  std::string out;
  out.reserve(static_cast<size_t>(size));
  for (const char ch : s.view()) {
    const auto c = static_cast<unsigned char>(ch);
    if (!set[c]) {
      out.push_back(ch);
      continue;
    }
    out.push_back('\\');
    out.append(escape_of(c, buf));
  }
  return string_value(std::move(out));
}

BuiltinAnswer builtin_str_replace(BuiltinArgs args) {
  if (args.size() < 3) return PhpValue::from_bool(false);
  const PhpValue& search = args[0];
  const PhpValue& replacement = args[1];
  const PhpString subject = args[2].to_php_string();
  if (!search.is_array()) {
    auto replaced = replace_pass(subject.view(), search.to_php_string().view(),
                                 replacement.to_php_string().view());
    if (!replaced) return std::nullopt;
    return string_value(std::move(*replaced));
  }
  // Pairs are applied one after another: later pairs see earlier results.
  std::string current(subject.view());
  const PhpString shared = replacement.is_array() ? PhpString::empty() : replacement.to_php_string();
  const value::ArrayMap* replacements = replacement.is_array() ? &replacement.array_value().map() : nullptr;
  auto next_replacement = replacements != nullptr ? replacements->begin() : value::ArrayMap::const_iterator();
  for (const auto item : search.array_value().map()) {
    PhpString with = shared;
    if (replacements != nullptr) {
      if (next_replacement != replacements->end()) {
        with = (*next_replacement).value.to_php_string();
        ++next_replacement;
      } else {
        with = PhpString::empty();
      }
    }
    const PhpString what = item.value.to_php_string();
    if (what.is_empty()) continue;
    // Past the deadline every further pass would only copy the subject:
    // with many pairs over a large subject that copying alone would run
    // far beyond the run's end. The result is the partly replaced text.
    if (deadline_passed()) break;
    auto replaced = bytes_replace(current, what.view(), with.view());
    if (!replaced) return std::nullopt;
    current = std::move(*replaced);
  }
  return string_value(std::move(current));
}

BuiltinAnswer builtin_str_ireplace(BuiltinArgs args) {
  if (args.size() < 3) return std::nullopt;
  const PhpString search = args[0].to_php_string();
  const PhpString replacement = args[1].to_php_string();
  const PhpString subject = args[2].to_php_string();
  const std::string_view in = subject.view();
  if (search.is_empty()) return PhpValue::from_string(subject);
  if (in.size() < search.size()) return PhpValue::from_bytes(in);

  std::string needle(search.view());
  for (char& c : needle) c = ascii_lower(c);
  std::string folded(in);
  for (char& c : folded) c = ascii_lower(c);

  CappedBytes out = CappedBytes::for_string_result();
  const size_t m = needle.size();
  const size_t last_window = in.size() - m;
  size_t i = 0;
  // Positions from `i` up to the next match (or the last window) are all
  // visited one by one; a match jumps over the positions it covers.
  while (i <= last_window) {
    const size_t found = find_bytes(folded, needle, i);
    const size_t stop = found == std::string_view::npos ? last_window : found;
    const size_t first_test = (i + kDeadlineStride - 1) / kDeadlineStride * kDeadlineStride;
    if (first_test <= stop && deadline_passed()) return std::nullopt;
    if (found == std::string_view::npos) break;
    out.append(in.substr(i, found - i));
    out.append(replacement.view());
    if (out.failed()) return std::nullopt;
    i = found + m;
  }
  out.append(in.substr(std::min(i, in.size())));
  if (out.failed()) return std::nullopt;
  return string_value(std::move(out).take());
}

BuiltinAnswer builtin_substr_count(BuiltinArgs args) {
  if (args.size() < 2) return std::nullopt;
  const PhpString needle = args[1].to_php_string();
  if (needle.is_empty()) return std::nullopt;
  const PhpString haystack = args[0].to_php_string();
  return PhpValue::from_int(static_cast<int64_t>(bytes_count(haystack.view(), needle.view())));
}

StrtrPairs strtr_pairs(const value::PhpArray& replacements) {
  StrtrPairs pairs;
  char buf[kIntTextBuffer];
  for (const auto item : replacements.map()) {
    const std::string_view key = key_text(item.key, buf);
    if (key.empty()) continue;
    pairs.emplace_back(std::string(key), std::string(item.value.to_php_string().view()));
  }
  return pairs;
}

}  // namespace tarnwick::php_vm::builtins
