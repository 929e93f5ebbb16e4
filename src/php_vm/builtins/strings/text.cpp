// String functions computed in the dispatcher: case mapping, trimming,
// searching, comparing, joining and paths. ASCII letters only; results are
// new strings, or the argument itself where the function hands it back.
#include <algorithm>
#include <array>
#include <vector>

#include "php_vm/builtins/strings/scan.hpp"
#include "php_vm/builtins/strings/internal.hpp"

namespace tarnwick::php_vm::builtins::strings {
namespace {

using value::PhpString;
using value::PhpValue;

// Bytes trimmed when no set is given, and the word starts of ucwords.
constexpr std::string_view kTrimSet(" \t\n\r\0\x0B", 6);
// Holds no zero byte, so its length can come from the literal. The trim set needs its explicit 6:
// a length taken from the literal would stop at the zero byte and lose \x0B as well.
constexpr std::string_view kWordStarts = " \t\r\n\x0B";

// A membership table of the bytes of `set`, taken byte by byte (".."
// ranges mean nothing).
std::array<bool, 256> byte_set(std::string_view set) {
  std::array<bool, 256> in{};
  // The cast keeps the index in 0..255; where char is signed, a byte such as 0xE9 would otherwise
  // index at -23.
  for (const char c : set) in[static_cast<unsigned char>(c)] = true;
  return in;
}

// Runs `map` over a copy of the first argument, one byte in and one byte out, so the length never
// changes. It does not check the argument count; callers answer none for an empty list first.
template <typename Map>
PhpValue map_bytes(BuiltinArgs args, Map map) {
  std::string bytes(text_arg(args, 0).view());
  for (char& c : bytes) c = map(c);
  return string_value(std::move(bytes));
}

// The copy has the same length as its input, so an offset found in it is also valid in the
// original. stristr depends on that.
std::string lowered(std::string_view bytes) {
  std::string out(bytes);
  for (char& c : out) c = ascii_lower(c);
  return out;
}

// -1, 0 or 1: bytes compared unsigned, a proper prefix being smaller.
int64_t compare_bytes(std::string_view a, std::string_view b) {
  const int c = a.compare(b);  // char_traits<char> compares as unsigned char
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// `at` must not exceed the haystack's size, or substr throws; callers pass the position of a
// match. For "user@host" and 4 the answer is "user" when `before` is set, else "@host".
PhpValue before_or_from(std::string_view haystack, size_t at, bool before) {
  return PhpValue::from_bytes(before ? haystack.substr(0, at) : haystack.substr(at));
}

// Both slash kinds count whatever the platform, and a path with neither gives npos, which callers
// must test before doing arithmetic on the result.
size_t last_separator(std::string_view path) { return path.find_last_of("/\\"); }

}  // namespace

// The limit is inclusive: a result of exactly that many bytes fits.
bool fits_result_limit(uint64_t size) { return size <= result_byte_limit(); }

BuiltinAnswer strtolower(std::string_view, BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  return map_bytes(args, ascii_lower);
}

BuiltinAnswer strtoupper(std::string_view, BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  return map_bytes(args, ascii_upper);
}

BuiltinAnswer ucfirst(std::string_view, BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  std::string bytes(text_arg(args, 0).view());
  if (!bytes.empty()) bytes[0] = ascii_upper(bytes[0]);
  return string_value(std::move(bytes));
}

BuiltinAnswer lcfirst(std::string_view, BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  std::string bytes(text_arg(args, 0).view());
  if (!bytes.empty()) bytes[0] = ascii_lower(bytes[0]);
  return string_value(std::move(bytes));
}

BuiltinAnswer ucwords(std::string_view, BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  // A given delimiter set replaces the default one and does not add to it.
  const PhpString delimiters = args.size() > 1 ? text_arg(args, 1) : PhpString::from_latin1(kWordStarts);
  const auto is_delimiter = byte_set(delimiters.view());
  const PhpString text = text_arg(args, 0);
  const std::string_view in = text.view();
  std::string out(in);
  for (size_t i = 0; i < in.size(); ++i) {
    const bool word_start = i == 0 || is_delimiter[static_cast<unsigned char>(in[i - 1])];
    // Both tests read the untouched input, so earlier changes to `out` cannot influence later
    // ones. The second test leaves a delimiter alone even if it is a letter: with "a" as the set,
    // "aab" becomes "aaB".
    if (word_start && !is_delimiter[static_cast<unsigned char>(in[i])]) out[i] = ascii_upper(in[i]);
  }
  return string_value(std::move(out));
}

BuiltinAnswer trim(std::string_view lname, BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  const PhpString set = args.size() > 1 ? text_arg(args, 1) : PhpString::from_latin1(kTrimSet);
  const auto in_set = byte_set(set.view());
  const PhpString text = text_arg(args, 0);
  const std::string_view bytes = text.view();
  // One body serves the whole trim family. The name only switches a side off, so any name other
  // than rtrim, chop and ltrim trims both ends.
  const bool left = lname != "rtrim" && lname != "chop";
  const bool right = lname != "ltrim";
  size_t start = 0;
  size_t end = bytes.size();
  if (left) {
    while (start < end && in_set[static_cast<unsigned char>(bytes[start])]) ++start;
  }
  // The right scan stops at `start`, not at 0. For a text made up only of trimmed bytes the two
  // meet, and the length below is 0 instead of wrapping around.
  if (right) {
    while (end > start && in_set[static_cast<unsigned char>(bytes[end - 1])]) --end;
  }
  return PhpValue::from_bytes(bytes.substr(start, end - start));
}

BuiltinAnswer strrev(std::string_view, BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  std::string bytes(text_arg(args, 0).view());
  std::reverse(bytes.begin(), bytes.end());
  return string_value(std::move(bytes));
}

BuiltinAnswer str_contains(std::string_view, BuiltinArgs args) {
  if (args.size() < 2) return std::nullopt;
  // An empty needle is found at position 0, so the answer is true. Both temporary strings live
  // until the end of the full expression, which keeps their views valid during the search.
  return PhpValue::from_bool(text_arg(args, 0).view().find(text_arg(args, 1).view()) !=
                             std::string_view::npos);
}

BuiltinAnswer str_starts_with(std::string_view, BuiltinArgs args) {
  if (args.size() < 2) return std::nullopt;
  return PhpValue::from_bool(text_arg(args, 0).view().starts_with(text_arg(args, 1).view()));
}

BuiltinAnswer str_ends_with(std::string_view, BuiltinArgs args) {
  if (args.size() < 2) return std::nullopt;
  return PhpValue::from_bool(text_arg(args, 0).view().ends_with(text_arg(args, 1).view()));
}

BuiltinAnswer strstr(std::string_view, BuiltinArgs args) {
  if (args.size() < 2) return std::nullopt;
  const PhpString haystack = text_arg(args, 0);
  const PhpString needle = text_arg(args, 1);
  // Needed because find would report an empty needle at position 0 and the whole haystack would be
  // returned.
  if (needle.is_empty()) return PhpValue::from_bool(false);
  const size_t at = haystack.view().find(needle.view());
  if (at == std::string_view::npos) return PhpValue::from_bool(false);
  return before_or_from(haystack.view(), at, args.size() > 2 && args[2].to_bool());
}

BuiltinAnswer stristr(std::string_view, BuiltinArgs args) {
  if (args.size() < 2) return std::nullopt;
  const PhpString haystack = text_arg(args, 0);
  const PhpString needle = text_arg(args, 1);
  if (needle.is_empty()) return PhpValue::from_bool(false);
  // Both sides are folded, so "WORLD" is found in "Hello World" at 6, and that offset then cuts
  // the unfolded haystack.
  const size_t at = lowered(haystack.view()).find(lowered(needle.view()));
  if (at == std::string::npos) return PhpValue::from_bool(false);
  // Cut from the haystack as given, in its own letter case.
  return before_or_from(haystack.view(), at, args.size() > 2 && args[2].to_bool());
}

BuiltinAnswer strrchr(std::string_view, BuiltinArgs args) {
  if (args.size() < 2) return std::nullopt;
  char needle = 0;
  // An integer is taken as a byte value, reduced to its low eight bits: 47 looks for "/", and so
  // does 303 (256 + 47).
  if (args[1].is_int()) {
    needle = static_cast<char>(args[1].int_value() & 0xFF);
  } else {
    const PhpString n = text_arg(args, 1);
    if (n.is_empty()) return PhpValue::from_bool(false);
    // Only the first byte of a longer needle is searched for.
    needle = n.view()[0];
  }
  const PhpString haystack = text_arg(args, 0);
  const size_t at = haystack.view().rfind(needle);
  if (at == std::string_view::npos) return PhpValue::from_bool(false);
  return PhpValue::from_bytes(haystack.view().substr(at));
}

// Serves the plain, bounded and case-folding comparisons, told apart by `lname`. Bounds are
// applied before folding, so no more than the compared prefix is copied and lowered.
BuiltinAnswer strcmp(std::string_view lname, BuiltinArgs args) {
  if (args.size() < 2) return std::nullopt;
  const PhpString a = text_arg(args, 0);
  const PhpString b = text_arg(args, 1);
  std::string_view x = a.view();
  std::string_view y = b.view();
  const bool bounded = lname == "strncmp" || lname == "strncasecmp";
  if (bounded && args.size() > 2) {
    // A negative length is raised to 0 before the cast, which would otherwise turn it into a huge
    // bound. Both prefixes are then empty and compare equal.
    const auto n = static_cast<size_t>(std::max<int64_t>(args[2].to_int(), 0));
    x = x.substr(0, std::min(n, x.size()));
    y = y.substr(0, std::min(n, y.size()));
  }
  if (lname == "strcasecmp" || lname == "strncasecmp") {
    return PhpValue::from_int(compare_bytes(lowered(x), lowered(y)));
  }
  return PhpValue::from_int(compare_bytes(x, y));
}

BuiltinAnswer strspn(std::string_view lname, BuiltinArgs args) {
  if (args.size() < 2) return std::nullopt;
  const PhpString text = text_arg(args, 0);
  const auto in_mask = byte_set(text_arg(args, 1).view());
  const std::string_view bytes = text.view();
  // Only a start inside the text counts; anything else (negative too) is 0.
  const int64_t asked = args.size() > 2 ? args[2].to_int() : 0;
  size_t i = asked > 0 && static_cast<uint64_t>(asked) < bytes.size() ? static_cast<size_t>(asked) : 0;
  // For strspn the run consists of bytes in the mask; under any other name it consists of bytes
  // outside it.
  const bool want = lname == "strspn";
  const size_t start = i;
  while (i < bytes.size() && in_mask[static_cast<unsigned char>(bytes[i])] == want) ++i;
  // The answer is the length of the run, not the position where it ends: "ab123" with the mask
  // "0123456789" and start 2 gives 3.
  return PhpValue::from_int(static_cast<int64_t>(i - start));
}

BuiltinAnswer strtok(std::string_view, BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  // Stateless: every call cuts its own first argument.
  const PhpString delimiters = args.size() > 1 ? text_arg(args, 1) : PhpString::from_latin1(" ");
  const PhpString text = text_arg(args, 0);
  const size_t at = delimiters.is_empty() ? std::string_view::npos
                                          : text.view().find_first_of(delimiters.view());
  // With no delimiter in the text, or an empty delimiter set, the whole text is the token.
  if (at == std::string_view::npos) return PhpValue::from_string(text);
  return PhpValue::from_bytes(text.view().substr(0, at));
}

BuiltinAnswer version_compare(std::string_view, BuiltinArgs args) {
  if (args.size() < 2) return std::nullopt;
  // Plain byte order, not version components.
  const int64_t c = compare_bytes(text_arg(args, 0).view(), text_arg(args, 1).view());
  // Two arguments give the order as -1, 0 or 1; a third one turns the answer into a boolean.
  if (args.size() < 3) return PhpValue::from_int(c);
  const PhpString op = text_arg(args, 2);
  const std::string_view o = op.view();
  // Stays false for an operator that none of the branches below recognises.
  bool truth = false;
  if (o == "<" || o == "lt") {
    truth = c < 0;
  } else if (o == "<=" || o == "le") {
    truth = c <= 0;
  } else if (o == ">" || o == "gt") {
    truth = c > 0;
  } else if (o == ">=" || o == "ge") {
    truth = c >= 0;
  } else if (o == "==" || o == "eq") {
    truth = c == 0;
  } else if (o == "!=" || o == "ne") {
    truth = c != 0;
  }
  return PhpValue::from_bool(truth);
}

BuiltinAnswer implode(std::string_view, BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  // Glue first, then the array; or the array alone with an empty glue. The
  // legacy order with the array first is not taken.
  const PhpValue& pieces = args.size() > 1 ? args[1] : args[0];
  if (!pieces.is_array()) return std::nullopt;
  const PhpString glue = args.size() > 1 ? text_arg(args, 0) : PhpString::empty();
  // The result's size is known before anything is copied; an over-long join
  // is cut at the result limit, as a concatenation is, and the pieces past
  // it are not read.
  const uint64_t limit = result_byte_limit();
  // Keeps the converted strings, so the copying loop does not convert each value a second time.
  std::vector<PhpString> texts;
  texts.reserve(pieces.array_value().size());
  uint64_t total = 0;
  for (const auto item : pieces.array_value().map()) {
    texts.push_back(item.value.to_php_string());
    // The glue counts from the second piece on: "a", "b", "c" joined by ", " bring the total to 1,
    // 4 and 7.
    total += texts.back().size() + (texts.size() > 1 ? glue.size() : 0);
    if (total >= limit) break;
  }
  const auto size = static_cast<size_t>(std::min(total, limit));
  std::string out;
  out.reserve(size);
  for (size_t i = 0; i < texts.size() && out.size() < size; ++i) {
    // Each append is cut to the room left, which never drops below zero because `out` cannot pass
    // `size`. With a limit of 5, "abc" and "def" joined by ", " give "abc, ": the glue fills the
    // room and the second piece adds nothing.
    if (i > 0) out.append(glue.view().substr(0, size - out.size()));
    out.append(texts[i].view().substr(0, size - out.size()));
  }
  return string_value(std::move(out));
}

BuiltinAnswer strval(std::string_view, BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  return PhpValue::from_string(args[0].to_php_string());
}

// Hands the value back with its own type, where strval converts it to a string.
BuiltinAnswer first_argument(std::string_view, BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  return args[0];
}

BuiltinAnswer mb_strlen(std::string_view, BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  return PhpValue::from_int(static_cast<int64_t>(text_arg(args, 0).size()));
}

BuiltinAnswer basename(std::string_view, BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  const PhpString path = text_arg(args, 0);
  const size_t at = last_separator(path.view());
  if (at == std::string_view::npos) return PhpValue::from_string(path);
  // Skips the separator itself: "/var/log/app.txt" gives "app.txt".
  return PhpValue::from_bytes(path.view().substr(at + 1));
}

BuiltinAnswer dirname(std::string_view, BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  const PhpString path = text_arg(args, 0);
  const size_t at = last_separator(path.view());
  if (at == std::string_view::npos) return PhpValue::from_bytes(".");
  // Here the only separator is the leading one, and it is kept: "/etc" gives "/", where the
  // general cut below would give an empty string.
  if (at == 0) return PhpValue::from_bytes(path.view().substr(0, 1));
  return PhpValue::from_bytes(path.view().substr(0, at));
}

}  // namespace tarnwick::php_vm::builtins::strings
