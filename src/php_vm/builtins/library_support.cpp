#include "php_vm/builtins/library_support.hpp"

#include <charconv>

#include "utils/debug_form.hpp"

namespace tarnwick::php_vm::builtins {

void CappedBytes::grow(size_t needed) {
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

value::PhpArrayKey value_as_key(const value::PhpValue& v) {
  if (v.is_int()) return value::PhpArrayKey(v.int_value());
  return value::PhpArrayKey(v.to_php_string());
}

std::string_view key_text(const value::PhpArrayKey& key, char (&buf)[kIntTextBuffer]) {
  if (!key.is_int()) return key.string_value().view();
  const char* end = std::to_chars(buf, buf + kIntTextBuffer, key.int_value()).ptr;
  return {buf, static_cast<size_t>(end - buf)};
}

}  // namespace tarnwick::php_vm::builtins
