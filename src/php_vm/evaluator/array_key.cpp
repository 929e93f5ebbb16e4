/*
 * Maps a PHP value to the integer or string key that addresses an array entry. The value's kind
 * picks the form, and strings pass a decimal check first, so numeric text and the equal integer
 * reach the same entry: "5" and 5 both give the key 5.
 */
#include <charconv>

#include "php_vm/evaluator/evaluator.hpp"
#include "utils/text.hpp"

namespace tarnwick::php_vm::evaluator {
namespace {

using value::PhpArrayKey;
using value::PhpString;
using value::PhpValue;

using utils::is_php_space;

// The integer whose canonical decimal text `s` is: an optional '-', then
// digits without leading zeros ("0" alone allowed, "-0" not), in range.
std::optional<int64_t> canonical_decimal(std::string_view s) {
  size_t start = 0;
  while (start < s.size() && is_php_space(s[start])) ++start;
  size_t end = s.size();
  while (end > start && is_php_space(s[end - 1])) --end;
  s = s.substr(start, end - start);
  const bool negative = !s.empty() && s[0] == '-';
  const std::string_view digits = s.substr(negative ? 1 : 0);
  // The largest int64_t, 9223372036854775807, has 19 digits, so longer text cannot fit.
  if (digits.empty() || digits.size() > 19) return std::nullopt;
  if (digits[0] == '0' && (digits.size() > 1 || negative)) return std::nullopt;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  int64_t v = 0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // 9999999999999999999 passes the length test but overflows in from_chars, so the caller keeps it
  // as a string key.
  if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

// Built once per thread on first use; the returned reference stays valid until that thread ends.
const PhpString& object_text() {
  thread_local const PhpString text(std::string("Object"));
  return text;
}

}  // namespace

PhpArrayKey php_value_to_array_key(const PhpValue& v) {
  switch (v.kind()) {
    case PhpValue::Kind::Null: return PhpArrayKey(PhpString::empty());
    case PhpValue::Kind::Bool: return PhpArrayKey(int64_t{v.bool_value() ? 1 : 0});
    case PhpValue::Kind::Int: return PhpArrayKey(v.int_value());
    case PhpValue::Kind::Float: return PhpArrayKey(value::float_to_int(v.float_value()));
    case PhpValue::Kind::String:
      if (const auto i = canonical_decimal(v.string_value().view())) return PhpArrayKey(*i);
      return PhpArrayKey(v.string_value());
    case PhpValue::Kind::Array: return PhpArrayKey(PhpString::array_text());
    case PhpValue::Kind::Object:
    case PhpValue::Kind::Closure: return PhpArrayKey(object_text());
  }
  // Reached only by a kind with no case above, since each case returns.
  return PhpArrayKey(int64_t{0});
}

}  // namespace tarnwick::php_vm::evaluator
