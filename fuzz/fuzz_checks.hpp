#pragma once
// Checks shared by the fuzz targets. A broken invariant aborts, which is
// what both libFuzzer and the corpus replay report as a failure.
#include <cstdlib>
#include <string_view>

namespace tarnwick::fuzz {

inline void check(bool ok) {
  if (!ok) std::abort();
}

// True when every byte of `s` is below 0x80.
inline bool is_ascii(std::string_view s) {
  for (char c : s) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

}  // namespace tarnwick::fuzz
