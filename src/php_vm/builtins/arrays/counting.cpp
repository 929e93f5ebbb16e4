/*
 * Computes counts, ranges, loose membership, padding and sums from the argument slice.
 * builtin_range settles the step first, then sends two one-byte strings to char_range and other
 * ends to integer_range, which fixes its length through integer_range_size before filling a map.
 * Throughout, std::nullopt declines the call, while a PHP NULL, false or empty array is a real
 * answer. Outside limits enter at two places: the deadline in integer_range and the array cap in
 * builtin_array_pad.
 */
#include "php_vm/builtins/arrays/counting.hpp"

#include <algorithm>
#include <limits>

#include "php_vm/builtins/state.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using value::ArrayMap;
using value::PhpArray;
using value::PhpArrayKey;
using value::PhpValue;

using Wide = __int128;

// The step of range: 1 by default; none for a NULL step or one whose
// integer view is 0 (a float step such as 0.5 truncates to 0).
std::optional<int64_t> range_step(BuiltinArgs args) {
  if (args.size() < 3) return 1;
  const PhpValue& step = args[2];
  if (step.is_null()) return std::nullopt;
  if (step.is_object() || step.is_closure()) return 1;
  const int64_t s = step.to_int();
  if (s == 0) return std::nullopt;
  return s;
}

bool is_one_byte_string(const PhpValue& v) { return v.is_string() && v.string_value().size() == 1; }

// How many values the integer range would hold without the cap.
size_t integer_range_size(int64_t start, int64_t end, int64_t step) {
  // The sign of the step alone sets the direction, so 5 to 1 by 1 has a negative span and is
  // empty. 0 to 10 by 3 gives 10 / 3 + 1 = 4 values: 0, 3, 6, 9. The 128-bit type keeps the
  // difference of extreme ends from overflowing.
  const Wide span = step > 0 ? Wide{end} - start : Wide{start} - end;
  if (span < 0) return 0;
  const Wide stride = step > 0 ? Wide{step} : -Wide{step};
  const Wide n = span / stride + 1;
  return n > Wide{kRangeMaxElements} ? kRangeMaxElements : static_cast<size_t>(n);
}

// None when the deadline passed while the values were made.
std::optional<PhpArray> integer_range(int64_t start, int64_t end, int64_t step) {
  const size_t total = integer_range_size(start, end, step);
  ArrayMap map;
  map.reserve(total);
  // Wide because the addition after the last value may leave the 64-bit range; the values stored
  // stay between start and end.
  Wide v = start;
  for (size_t made = 0; made < total; ++made) {
    if (made % kRangeDeadlineStride == 0 && deadline_passed()) return std::nullopt;
    map.insert(PhpArrayKey(static_cast<int64_t>(made)), PhpValue::from_int(static_cast<int64_t>(v)));
    v += step;
  }
  return PhpArray::from(std::move(map));
}

}  // namespace

BuiltinAnswer builtin_count(BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  const PhpValue& v = args[0];
  if (v.is_null()) return PhpValue::from_int(0);
  if (v.is_array()) return PhpValue::from_int(static_cast<int64_t>(v.array_value().size()));
  return PhpValue::from_int(1);
}

value::PhpArray char_range(uint8_t a, uint8_t b, int64_t step) {
  // Negated as unsigned, since the smallest int64_t has no positive counterpart.
  const uint64_t magnitude =
      step < 0 ? uint64_t{0} - static_cast<uint64_t>(step) : static_cast<uint64_t>(step);
  const int s = static_cast<int>(magnitude % 256);
  ArrayMap map;
  // A zero stride would never end the loops below.
  if (s == 0) return PhpArray::from(std::move(map));
  auto add = [&map](int byte) {
    const char c = static_cast<char>(byte);
    map.insert(PhpArrayKey(static_cast<int64_t>(map.size())),
               PhpValue::from_bytes(std::string_view(&c, 1)));
  };
  if (a > b) {
    // The counter is an int so that it can pass below 0 or above 255 and end the loop; a uint8_t
    // would wrap round.
    for (int v = a; v >= b; v -= s) add(v);
  } else {
    for (int v = a; v <= b; v += s) add(v);
  }
  return PhpArray::from(std::move(map));
}

BuiltinAnswer builtin_range(BuiltinArgs args) {
  if (args.size() < 2) return std::nullopt;
  const auto step = range_step(args);
  if (!step) return std::nullopt;
  // Digits count too: "1" and "3" give the strings "1", "2", "3", not integers.
  if (is_one_byte_string(args[0]) && is_one_byte_string(args[1])) {
    return PhpValue::from_array(char_range(static_cast<uint8_t>(args[0].string_value().view()[0]),
                                           static_cast<uint8_t>(args[1].string_value().view()[0]),
                                           *step));
  }
  auto values = integer_range(args[0].to_int(), args[1].to_int(), *step);
  if (!values) return std::nullopt;
  return PhpValue::from_array(std::move(*values));
}

BuiltinAnswer builtin_in_array(BuiltinArgs args) {
  if (args.size() < 2) return std::nullopt;
  if (!args[1].is_array()) return PhpValue::from_bool(false);
  for (const auto item : args[1].array_value().map()) {
    if (PhpValue::eq_loose(args[0], item.value)) return PhpValue::from_bool(true);
  }
  return PhpValue::from_bool(false);
}

BuiltinAnswer builtin_array_pad(BuiltinArgs args) {
  if (args.empty() || !args[0].is_array()) return PhpValue::from_array(PhpArray());
  if (args.size() < 2) return std::nullopt;
  const PhpArray& input = args[0].array_value();
  const int64_t size = args[1].to_int();
  const PhpValue pad = args.size() >= 3 ? args[2] : PhpValue();
  // The smallest int64_t cannot be negated, so its magnitude is taken as the largest one.
  const uint64_t target = size == std::numeric_limits<int64_t>::min()
                              ? static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                              : static_cast<uint64_t>(size < 0 ? -size : size);
  const uint64_t count = input.size();
  if (target <= count) return PhpValue::from_array(input);
  const uint64_t missing = target - count;
  // Limits the entries added, not the final size, and comes before reserve so that a huge size
  // allocates nothing.
  if (missing > thread_state().max_array_len) return std::nullopt;

  ArrayMap out;
  out.reserve(static_cast<size_t>(target));
  if (size > 0) {
    for (const auto item : input.map()) out.insert(item.key, item.value);
    for (uint64_t k = count; k < target; ++k) out.insert(PhpArrayKey(static_cast<int64_t>(k)), pad);
  } else {
    // Front padding renumbers the input and drops its keys: two values padded to -5 get pads at 0
    // to 2 and land at 3 and 4.
    for (uint64_t k = 0; k < missing; ++k) out.insert(PhpArrayKey(static_cast<int64_t>(k)), pad);
    int64_t next = static_cast<int64_t>(missing);
    for (const auto item : input.map()) out.insert(PhpArrayKey(next++), item.value);
  }
  return PhpValue::from_array(PhpArray::from(std::move(out)));
}

BuiltinAnswer builtin_array_pop(BuiltinArgs args) {
  if (args.empty() || !args[0].is_array()) return PhpValue();
  const ArrayMap& map = args[0].array_value().map();
  // Without this test, size() - 1 would wrap round on an empty map.
  if (map.empty()) return PhpValue();
  return map.at(map.size() - 1)->value;
}

BuiltinAnswer builtin_array_sum(BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  if (!args[0].is_array()) return PhpValue::from_int(0);
  uint64_t int_sum = 0;  // wraps, as PHP's integer addition does here
  double float_sum = 0.0;
  bool saw_float = false;
  for (const auto item : args[0].array_value().map()) {
    // Floats gather apart from the rest and join at the end: 1, 2.5, 3 gives 4 + 2.5 = 6.5.
    // Non-float values count by their integer view.
    if (item.value.is_float()) {
      float_sum += item.value.float_value();
      saw_float = true;
    } else {
      int_sum += static_cast<uint64_t>(item.value.to_int());
    }
  }
  const auto as_int = static_cast<int64_t>(int_sum);
  if (saw_float) return PhpValue::from_float(static_cast<double>(as_int) + float_sum);
  return PhpValue::from_int(as_int);
}

}  // namespace tarnwick::php_vm::builtins
