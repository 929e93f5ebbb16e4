// Fuzzes the library builtins by name under a short deadline and small
// caps. Input: one byte picks the function, the rest is its arguments cut
// at 0x1F bytes; an argument starting with 'i' is the integer of its rest,
// 'f' the float of its rest, 'a' a list of the comma-separated rest, any
// other a string. No call may crash, and no result may pass the caps.
#include <array>
#include <chrono>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz_checks.hpp"
#include "php_vm/builtins/builtins.hpp"

namespace builtins = tarnwick::php_vm::builtins;
namespace value = tarnwick::php_vm::value;
using tarnwick::fuzz::check;

namespace {

constexpr std::array<std::string_view, 45> kNames = {
    "addcslashes", "array_chunk", "array_column", "array_combine", "array_diff", "array_diff_key",
    "array_fill", "array_flip", "array_intersect", "array_keys", "array_merge", "array_merge_recursive",
    "array_replace", "array_reverse", "array_search", "array_shift", "array_slice", "array_splice",
    "array_unique", "array_values", "base_convert", "convert_uudecode", "convert_uuencode",
    "ereg_replace", "eregi_replace", "filter_var", "http_build_query", "json_encode", "number_format",
    "openssl_decrypt", "preg_match", "preg_split", "quoted_printable_decode",
    "quoted_printable_encode", "str_getcsv", "str_ireplace", "str_repeat", "str_replace",
    "str_rot13", "str_split", "str_word_count", "strip_tags", "substr_count", "substr_replace",
    "unserialize"};

constexpr uint64_t kStringCap = 1 << 20;
constexpr uint64_t kArrayCap = 10'000;

value::PhpValue argument(std::string_view text) {
  if (text.empty()) return value::PhpValue::from_bytes(text);
  const std::string_view rest = text.substr(1);
  switch (text[0]) {
    case 'i': return value::PhpValue::from_int(value::parse_leading_int(rest));
    case 'f': return value::PhpValue::from_float(value::parse_leading_float(rest));
    case 'a': {
      value::ArrayMap items;
      size_t start = 0;
      while (start <= rest.size()) {
        const size_t comma = rest.find(',', start);
        const size_t end = comma == std::string_view::npos ? rest.size() : comma;
        items.insert(value::PhpArrayKey(static_cast<int64_t>(items.size())),
                     argument(rest.substr(start, end - start)));
        start = end + 1;
      }
      return value::PhpValue::from_array(value::PhpArray::from(std::move(items)));
    }
    default: return value::PhpValue::from_bytes(text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string_view name = kNames[static_cast<unsigned char>(input[0]) % kNames.size()];
  std::vector<value::PhpValue> args;
  std::string_view rest = input.substr(1);
  while (!rest.empty() && args.size() < 6) {
    const size_t cut = rest.find('\x1f');
    args.push_back(argument(rest.substr(0, cut)));
    rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
  }

  auto& state = builtins::thread_state();
  state.max_string_len = kStringCap;
  state.max_array_len = kArrayCap;
  builtins::set_vm_deadline(builtins::VmDeadline::after(std::chrono::milliseconds(50)));
  const auto answer = builtins::BuiltinRegistry().call(name, args);
  builtins::set_vm_deadline(builtins::VmDeadline::none());
  if (!answer) return 0;
  if (answer->is_string()) check(answer->string_value().size() <= kStringCap);
  if (answer->is_array()) check(answer->array_value().size() <= kArrayCap);
  return 0;
}
