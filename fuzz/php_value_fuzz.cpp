// Fuzzes the number texts, conversions and operators of PHP values on two
// strings cut from the input (at its first NUL byte): no operation may fail
// or misbehave, == must be symmetric, and every float text must be free of
// exponents and read back to its value.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "fuzz_checks.hpp"
#include "php_vm/evaluator/evaluator.hpp"
#include "php_vm/value/value.hpp"

using tarnwick::php_vm::value::PhpValue;
namespace value = tarnwick::php_vm::value;

using tarnwick::fuzz::check;

namespace {

void check_float_text(double d) {
  char buf[value::kMaxFloatTextSize];
  const size_t n = value::write_float_text(d, buf);
  check(n <= value::kMaxFloatTextSize);
  if (!std::isfinite(d)) return;
  const std::string_view text(buf, n);
  check(text.find_first_of("eE") == std::string_view::npos);
  double back = 0;
  const auto [ptr, ec] = std::from_chars(buf, buf + n, back);
  check(ec == std::errc() && ptr == buf + n && back == d);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t cut = input.find('\0');
  const std::string_view a_text = input.substr(0, cut);
  const std::string_view b_text = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);

  const PhpValue values[] = {
      PhpValue::from_bytes(a_text),
      PhpValue::from_bytes(b_text),
      PhpValue::from_int(value::parse_leading_int(a_text)),
      PhpValue::from_float(value::parse_leading_float(b_text)),
      PhpValue::from_float(value::parse_leading_float(a_text)),
      PhpValue(),
      PhpValue::from_bool(true),
  };
  for (const PhpValue& a : values) {
    check_float_text(a.to_float());
    (void)a.as_numeric();
    (void)a.to_php_string();
    (void)tarnwick::php_vm::evaluator::php_value_to_array_key(a);
    for (const PhpValue& b : values) {
      check(PhpValue::eq_loose(a, b) == PhpValue::eq_loose(b, a));
      (void)PhpValue::less_than(a, b);
      for (const auto op : {PhpValue::add, PhpValue::sub, PhpValue::mul, PhpValue::div, PhpValue::modulo,
                            PhpValue::concat, PhpValue::bitwise_xor}) {
        const PhpValue r = op(a, b);
        if (r.is_float()) check_float_text(r.float_value());
      }
    }
  }
  return 0;
}
