#pragma once
// Small text builders for test inputs.
#include <cstddef>
#include <random>
#include <span>
#include <string>
#include <string_view>

namespace tarnwick::test_support {

// `s` written `n` times in a row.
inline std::string repeat(std::string_view s, std::size_t n) {
  std::string out;
  out.reserve(s.size() * n);
  for (std::size_t i = 0; i < n; ++i) out.append(s);
  return out;
}

// Up to eleven of `pieces`, drawn at random, each after a run of 'a' of up
// to 39 bytes half of the time: byte sequences of every kind with ASCII gaps
// of every length between them.
inline std::string pieces_with_ascii_gaps(std::mt19937& rng, std::span<const std::string> pieces) {
  std::string out;
  const int parts = static_cast<int>(rng() % 12);
  for (int k = 0; k < parts; ++k) {
    if (rng() % 2 == 0) out.append(rng() % 40, 'a');
    out += pieces[rng() % pieces.size()];
  }
  return out;
}

}  // namespace tarnwick::test_support
