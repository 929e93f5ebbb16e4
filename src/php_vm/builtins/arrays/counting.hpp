#pragma once
// Array builtins of the library: count (also sizeof), range, in_array,
// array_pad and the value forms of array_pop and array_sum.
//
// Each takes the call's whole argument slice and answers a value or "not
// handled" (too few arguments, a NULL or zero range step, a passed deadline
// inside range, array_pad beyond the array cap). Arguments are never
// changed; new arrays are lists keyed 0, 1, 2 ...
//
// Bounds: range stops at kRangeMaxElements and reads the run's deadline
// every kRangeDeadlineStride elements; char_range makes at most 256;
// array_pad adds at most the thread's `max_array_len` entries.
#include <cstddef>
#include <cstdint>

#include "php_vm/builtins/dispatch.hpp"
#include "php_vm/value/value.hpp"

namespace tarnwick::php_vm::builtins {

// range's own cap, independent of the run's array cap: droppers build
// alphabets and index tables with it, never more.
inline constexpr size_t kRangeMaxElements = 100'000;
// range reads the clock before the first element and then every this many.
inline constexpr size_t kRangeDeadlineStride = 1024;

// NULL counts 0, an array its entries (not recursively), anything else 1.
[[nodiscard]] BuiltinAnswer builtin_count(BuiltinArgs args);
// Integers from start to end by step (default 1), or one-byte strings when
// both ends are one-byte strings.
[[nodiscard]] BuiltinAnswer builtin_range(BuiltinArgs args);
// The one-byte strings from `a` towards `b` by |step| mod 256; the bytes
// decide the direction. Empty when the step is a multiple of 256.
[[nodiscard]] value::PhpArray char_range(uint8_t a, uint8_t b, int64_t step);
// Loose membership (a strict argument has no effect).
[[nodiscard]] BuiltinAnswer builtin_in_array(BuiltinArgs args);
// The array padded to |size| entries at the end (size > 0) or the front.
[[nodiscard]] BuiltinAnswer builtin_array_pad(BuiltinArgs args);
// The last value, or NULL; the array is not changed.
[[nodiscard]] BuiltinAnswer builtin_array_pop(BuiltinArgs args);
// Integer sum with wrapping, or a float when any value is a float.
[[nodiscard]] BuiltinAnswer builtin_array_sum(BuiltinArgs args);

}  // namespace tarnwick::php_vm::builtins
