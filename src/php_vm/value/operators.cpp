// Conversions, arithmetic and comparisons of PHP values.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "php_vm/value/value.hpp"

namespace tarnwick::php_vm::value {
namespace {

using Kind = PhpValue::Kind;

// Turns PHP values into booleans, numbers and text, and builds the arithmetic, bitwise and
// comparison operators on those conversions. Addition, subtraction, multiplication and division
// reduce both operands with arithmetic_numeric and can give an integer only if both sides reduce
// to integers. Modulo, and xor unless both sides are strings, go through to_int; concatenation
// goes through to_php_string. Loose equality picks its rule by the pair of kinds, while less_than
// compares numbers if both sides are wholly numeric and bytes otherwise.
double as_double(const Numeric& n) {
  if (const int64_t* i = std::get_if<int64_t>(&n)) return static_cast<double>(*i);
  return std::get<double>(n);
}

// The integer view shared by % and ^ (the same as to_int).
int64_t integer_view(const PhpValue& v) { return v.to_int(); }

// Wrapping integer arithmetic: computed on unsigned 64-bit values.
int64_t wrap_add(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
int64_t wrap_sub(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
int64_t wrap_mul(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

// One float operand makes the whole operation a float one: "3" + 4 is the integer 7, "3" + 4.5 the
// float 7.5. Integer overflow wraps and does not switch to float.
template <typename IntOp, typename FloatOp>
PhpValue arithmetic(const PhpValue& a, const PhpValue& b, IntOp int_op, FloatOp float_op) {
  const Numeric x = a.arithmetic_numeric();
  const Numeric y = b.arithmetic_numeric();
  const int64_t* xi = std::get_if<int64_t>(&x);
  const int64_t* yi = std::get_if<int64_t>(&y);
  if (xi != nullptr && yi != nullptr) return PhpValue::from_int(int_op(*xi, *yi));
  return PhpValue::from_float(float_op(as_double(x), as_double(y)));
}

bool array_empty(const PhpValue& v) { return v.array_value().empty(); }

// == with a boolean on the left side and any kind but null on the right.
bool eq_bool(bool b, const PhpValue& other) { return b == other.to_bool(); }

// == for pairs without a boolean, ordered so that kind(a) <= kind(b).
bool eq_ordered(const PhpValue& a, const PhpValue& b) {
  // Each mixed pair is handled only under its lower kind, so this depends on Kind ordering Null,
  // Int, Float, String, Array that way; a pair passed the other way round would come out unequal.
  switch (a.kind()) {
    case Kind::Null:
      switch (b.kind()) {
        case Kind::Null: return true;
        case Kind::Int: return b.int_value() == 0;
        case Kind::Float: return b.float_value() == 0.0;
        case Kind::String: return b.string_value().is_empty();
        case Kind::Array: return array_empty(b);
        default: return false;
      }
    case Kind::Int:
      switch (b.kind()) {
        case Kind::Int: return a.int_value() == b.int_value();
        case Kind::Float: return static_cast<double>(a.int_value()) == b.float_value();
        // Only the leading integer of the text counts, so 0 equals "abc" and 1 equals "1.5".
        case Kind::String: return a.int_value() == parse_leading_int(b.string_value().view());
        case Kind::Array: return array_empty(b) && a.int_value() == 0;
        default: return false;
      }
    case Kind::Float:
      switch (b.kind()) {
        case Kind::Float: return a.float_value() == b.float_value();
        case Kind::String: return a.float_value() == parse_leading_float(b.string_value().view());
        case Kind::Array: return array_empty(b) && a.float_value() == 0.0;
        default: return false;
      }
    case Kind::String:
      if (b.kind() != Kind::String) return false;
      {
        const auto x = parse_numeric_string(a.string_value().view());
        // Two wholly numeric texts compare by value, so "10" equals "1e1" and "0x1A" equals "26".
        // The second is parsed only if the first was numeric.
        const auto y = x ? parse_numeric_string(b.string_value().view()) : std::nullopt;
        if (x && y) return as_double(*x) == as_double(*y);
        return a.string_value() == b.string_value();
      }
    case Kind::Array:
      return b.kind() == Kind::Array && array_empty(a) && array_empty(b);
    default:
      return false;
  }
}

}  // namespace

bool PhpValue::to_bool() const {
  switch (kind_) {
    case Kind::Null: return false;
    case Kind::Bool: return u_.b;
    case Kind::Int: return u_.i != 0;
    case Kind::Float: return u_.f != 0.0 && !std::isnan(u_.f);
    // Only the empty string and exactly "0" are false; "0.0" and "00" are true.
    case Kind::String: return !(u_.s.is_empty() || u_.s.view() == "0");
    case Kind::Array: return !u_.a.empty();
    default: return true;
  }
}

int64_t PhpValue::to_int() const {
  switch (kind_) {
    case Kind::Null: return 0;
    case Kind::Bool: return u_.b ? 1 : 0;
    case Kind::Int: return u_.i;
    case Kind::Float: return float_to_int(u_.f);
    case Kind::String: return parse_leading_int(u_.s.view());
    case Kind::Array: return u_.a.empty() ? 0 : 1;
    default: return 1;
  }
}

double PhpValue::to_float() const {
  switch (kind_) {
    case Kind::Null: return 0.0;
    case Kind::Bool: return u_.b ? 1.0 : 0.0;
    case Kind::Int: return static_cast<double>(u_.i);
    case Kind::Float: return u_.f;
    // Takes in fraction and exponent, so "1e3" is 1000.0 here but 1 in to_int.
    case Kind::String: return parse_leading_float(u_.s.view());
    case Kind::Array: return u_.a.empty() ? 0.0 : 1.0;
    default: return 1.0;
  }
}

PhpString PhpValue::to_php_string() const {
  switch (kind_) {
    case Kind::Null: return PhpString::empty();
    case Kind::Bool: return u_.b ? PhpString::one() : PhpString::empty();
    case Kind::Int:
      if (u_.i >= 0 && u_.i <= 9) return PhpString::digit(static_cast<int>(u_.i));
      {
        char buf[24];
        const char* end = std::to_chars(buf, buf + sizeof buf, u_.i).ptr;
        return PhpString::from_latin1(std::string_view(buf, static_cast<size_t>(end - buf)));
      }
    case Kind::Float:
      // Whole floats from 0 to 9 share the digit strings of the integers, so 5.0 gives "5" without
      // a new payload. Negative zero passes the test and gives "0"; NaN fails it.
      if (u_.f >= 0.0 && u_.f <= 9.0 && u_.f == std::trunc(u_.f)) {
        return PhpString::digit(static_cast<int>(u_.f));
      }
      {
        char buf[kMaxFloatTextSize];
        return PhpString::from_latin1(std::string_view(buf, write_float_text(u_.f, buf)));
      }
    case Kind::String: return u_.s;
    case Kind::Array: return PhpString::array_text();
    case Kind::Object: return PhpString::from_latin1(u_.o->class_name);
    case Kind::Closure: return PhpString::closure_text();
  }
  return PhpString::empty();
}

// The strict reading: a string must be numeric as a whole, apart from surrounding whitespace, so
// "12abc" gives none. On none, less_than falls back to comparing text.
std::optional<Numeric> PhpValue::as_numeric() const {
  switch (kind_) {
    case Kind::Bool: return Numeric(int64_t{u_.b ? 1 : 0});
    case Kind::Int: return Numeric(u_.i);
    case Kind::Float: return Numeric(u_.f);
    case Kind::String: return parse_numeric_string(u_.s.view());
    default: return std::nullopt;
  }
}

Numeric PhpValue::arithmetic_numeric() const {
  switch (kind_) {
    case Kind::Bool: return int64_t{u_.b ? 1 : 0};
    case Kind::Int: return u_.i;
    case Kind::Float: return u_.f;
    case Kind::String: {
      const std::string_view s = u_.s.view();
      if (const auto n = parse_numeric_string(s)) return *n;
      const double f = parse_leading_float(s);
      const int64_t i = parse_leading_int(s);
      // The float reading can fail where the integer one works: "5eggs" offers the prefix "5e",
      // which reads as 0.0, so the integer 5 is returned.
      if (f == 0.0 && (s.empty() || s[0] != '0')) return i;
      // Keeps an integer if the float reading adds nothing: "12abc" gives 12, while "1.5abc" gives
      // 1.5. Digits too large for int64_t leave i at 0 and so give the float.
      if (f == static_cast<double>(i)) return i;
      return f;
    }
    default: return int64_t{0};
  }
}

PhpValue PhpValue::add(const PhpValue& a, const PhpValue& b) {
  return arithmetic(a, b, wrap_add, [](double x, double y) { return x + y; });
}

PhpValue PhpValue::sub(const PhpValue& a, const PhpValue& b) {
  return arithmetic(a, b, wrap_sub, [](double x, double y) { return x - y; });
}

PhpValue PhpValue::mul(const PhpValue& a, const PhpValue& b) {
  return arithmetic(a, b, wrap_mul, [](double x, double y) { return x * y; });
}

PhpValue PhpValue::div(const PhpValue& a, const PhpValue& b) {
  const Numeric x = a.arithmetic_numeric();
  const Numeric y = b.arithmetic_numeric();
  const int64_t* xi = std::get_if<int64_t>(&x);
  const int64_t* yi = std::get_if<int64_t>(&y);
  // Must come before the integer % below, which is undefined for a zero divisor. Null and "abc"
  // reduce to 0 and so give false too.
  if ((yi != nullptr && *yi == 0) || (yi == nullptr && std::get<double>(y) == 0.0)) {
    return from_bool(false);
  }
  if (xi != nullptr && yi != nullptr) {
    // The one quotient outside the integer range: 2^63 as a float.
    if (*xi == std::numeric_limits<int64_t>::min() && *yi == -1) return from_float(9223372036854775808.0);
    // Exact quotients stay integers: 6 / 3 is 2, but 7 / 2 is the float 3.5. The case above has to
    // be taken out first, as the smallest integer % -1 is undefined as well.
    if (*xi % *yi == 0) return from_int(*xi / *yi);
  }
  return from_float(as_double(x) / as_double(y));
}

PhpValue PhpValue::modulo(const PhpValue& a, const PhpValue& b) {
  if (b.is_null()) return from_bool(false);
  const int64_t x = integer_view(a);
  const int64_t y = integer_view(b);
  // Tested after the conversion to integer, so a divisor of 0.5 also gives false.
  if (y == 0) return from_bool(false);
  if (y == -1) return from_int(0);  // also for the smallest integer, whose quotient overflows
  return from_int(x % y);
}

PhpValue PhpValue::concat(const PhpValue& a, const PhpValue& b) {
  return from_string(PhpString::concat(a.to_php_string(), b.to_php_string()));
}

PhpValue PhpValue::bitwise_xor(const PhpValue& a, const PhpValue& b) {
  // Two strings are combined byte by byte and cut to the shorter length. Otherwise both sides
  // become integers, so "12" ^ 5 is 9.
  if (a.is_string() && b.is_string()) {
    const std::string_view x = a.string_value().view();
    const std::string_view y = b.string_value().view();
    std::string out(std::min(x.size(), y.size()), '\0');
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>(x[i] ^ y[i]);
    return from_string(PhpString(std::move(out)));
  }
  return from_int(integer_view(a) ^ integer_view(b));
}

bool PhpValue::eq_loose(const PhpValue& a, const PhpValue& b) {
  // Pairs with a boolean are settled before the kinds are ordered, because eq_ordered has no case
  // for Bool and would call them unequal.
  if (a.is_bool() && b.is_bool()) return a.bool_value() == b.bool_value();
  if (a.is_null() && b.is_bool()) return !b.bool_value();
  if (b.is_null() && a.is_bool()) return !a.bool_value();
  if (a.is_bool()) return eq_bool(a.bool_value(), b);
  if (b.is_bool()) return eq_bool(b.bool_value(), a);
  return a.kind() <= b.kind() ? eq_ordered(a, b) : eq_ordered(b, a);
}

bool PhpValue::less_than(const PhpValue& a, const PhpValue& b) {
  const auto x = a.as_numeric();
  if (x) {
    if (const auto y = b.as_numeric()) return as_double(*x) < as_double(*y);
  }
  // Kept in named variables because the views below point into them. One non-numeric side turns
  // both into text: 10 < "9a" holds, as "1" sorts before "9".
  const PhpString sa = a.to_php_string();
  const PhpString sb = b.to_php_string();
  const std::string_view va = sa.view();
  const std::string_view vb = sb.view();
  // Unsigned bytes, the shorter first on a common prefix.
  const size_t n = std::min(va.size(), vb.size());
  const int c = n == 0 ? 0 : std::memcmp(va.data(), vb.data(), n);
  if (c != 0) return c < 0;
  return va.size() < vb.size();
}

}  // namespace tarnwick::php_vm::value
