/*
 * Gives the builtins their shared conversions: argument to UTF-8 text, string or value to array
 * key, key back to text, plus the slow path of the capped buffer. The key functions all go through
 * one integer test, so "5" and 5 name the same entry.
 */
#include "php_vm/builtins/library_support.hpp"

#include <charconv>

#include "utils/debug_form.hpp"

namespace tarnwick::php_vm::builtins {

void CappedBytes::grow(size_t needed) {
  // `room_for` has already checked `needed` against the cap, so the clamp below cannot cut it
  // short. With cap 100, capacity 60 and 70 needed, 120 becomes 100.
  size_t target = std::max(needed, out_.capacity() * 2);
  if (target > cap_) target = cap_;
  if (target >= out_.capacity() * 2) {
    out_.reserve(target);
    return;
  }
  // The string would round a smaller request up to twice its capacity; a
  // fresh buffer of exactly the target keeps the cap.
  std::string fresh;
  fresh.reserve(target);
  fresh.append(out_);
  out_.swap(fresh);
}

std::string lossy_text(const value::PhpValue& v) {
  return utils::utf8_lossy(v.to_php_string().view());
}

namespace {

// "0" and "-7" pass; "-0", "007" and "" do not. Nineteen digits can still overflow 64 bits, which
// `from_chars` reports, and the text then stays a string key.
std::optional<int64_t> canonical_integer(std::string_view s) {
  const bool negative = !s.empty() && s[0] == '-';
  const std::string_view digits = s.substr(negative ? 1 : 0);
  if (digits.empty() || digits.size() > 19) return std::nullopt;
  if (digits[0] == '0' && (digits.size() > 1 || negative)) return std::nullopt;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  int64_t v = 0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace

value::PhpArrayKey key_from_bytes(std::string_view bytes) {
  if (const auto i = canonical_integer(bytes)) return value::PhpArrayKey(*i);
  return value::PhpArrayKey::from_bytes(bytes);
}

value::PhpArrayKey key_from_string(const value::PhpString& s) {
  if (const auto i = canonical_integer(s.view())) return value::PhpArrayKey(*i);
  return value::PhpArrayKey(s);
}

value::PhpArrayKey value_as_key(const value::PhpValue& v) {
  if (v.is_int()) return value::PhpArrayKey(v.int_value());
  return key_from_string(v.to_php_string());
}

// For an integer key the view points into `buf`, so it lasts only as long as the caller's buffer.
std::string_view key_text(const value::PhpArrayKey& key, char (&buf)[kIntTextBuffer]) {
  if (!key.is_int()) return key.string_value().view();
  const char* end = std::to_chars(buf, buf + kIntTextBuffer, key.int_value()).ptr;
  return {buf, static_cast<size_t>(end - buf)};
}

}  // namespace tarnwick::php_vm::builtins
