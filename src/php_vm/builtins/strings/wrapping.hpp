#pragma once
// Two's-complement wrapping arithmetic on signed 64-bit integers, done in
// unsigned arithmetic so that overflow is defined behaviour.
#include <cstdint>

namespace tarnwick::php_vm::builtins {

[[nodiscard]] constexpr int64_t wrapping_mul(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}
[[nodiscard]] constexpr int64_t wrapping_neg(int64_t a) {
  return static_cast<int64_t>(uint64_t{0} - static_cast<uint64_t>(a));
}
// |a|, with the smallest integer staying itself.
[[nodiscard]] constexpr int64_t wrapping_abs(int64_t a) { return a < 0 ? wrapping_neg(a) : a; }

}  // namespace tarnwick::php_vm::builtins
