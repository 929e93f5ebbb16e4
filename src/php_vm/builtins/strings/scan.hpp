#pragma once
// Byte-level helpers shared by the string builtins: splitting at a
// separator, replacing every occurrence of a byte string, and trimming ASCII
// white space. They work on raw bytes; nothing is decoded.
//
// Bounds: `bytes_replace` never builds a result longer than
// `result_byte_limit()` (the run's string cap, or what is left of the run's
// byte budget when that is less) and tests the run's deadline once per
// 4,096 scanned bytes; `bytes_split` returns at most the number of pieces
// its caller asks for.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::php_vm::builtins {

// The longest result a builtin may build now: the run's string cap
// (`BuiltinThreadState::max_string_len`), or the part of the run's byte
// budget not yet charged (`run_memory_limit` less `run_bytes_charged`) when
// that is less. Outside a run the budget is unlimited and the cap decides.
// Builtins that grow their input test against it before building, and
// answer not handled when the result would not fit.
[[nodiscard]] uint64_t result_byte_limit();

// The pieces of `haystack` between the non-overlapping occurrences of
// `separator`, found from left to right; views into `haystack`, never
// copies. A haystack without the separator is one piece (itself); a
// separator at either end gives an empty first or last piece. At most
// `max_pieces` pieces (at least one) are returned: when the haystack holds
// more, the last piece returned is the rest of the haystack from its start,
// separators included. `separator` must not be empty.
[[nodiscard]] std::vector<std::string_view> bytes_split(
    std::string_view haystack, std::string_view separator,
    size_t max_pieces = std::numeric_limits<size_t>::max());

// Calls `hit(position)` for each occurrence of the byte `c` in `bytes`, in
// order, while `hit` returns true. Eight bytes are tested at a time: for a
// one-byte separator between short pieces this is several times cheaper
// than a library search per piece.
// The top bit of each byte of `word` that equals the byte repeated in
// `pattern`, exactly (no carries between bytes).
[[nodiscard]] inline uint64_t matching_bytes(uint64_t word, uint64_t pattern) {
  constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  word ^= pattern;  // a matching byte is now zero
  return ~(((word & kLow7) + kLow7) | word | kLow7);
}

template <typename F>
void for_each_byte(std::string_view bytes, char c, F&& hit) {
  const uint64_t pattern = 0x0101010101010101ULL * static_cast<unsigned char>(c);
  const char* data = bytes.data();
  const size_t n = bytes.size();
  size_t at = 0;
  for (; at + 8 <= n; at += 8) {
    uint64_t word;
    std::memcpy(&word, data + at, 8);
    uint64_t zero = matching_bytes(word, pattern);
    if constexpr (std::endian::native == std::endian::big) zero = __builtin_bswap64(zero);
    while (zero != 0) {
      if (!hit(at + static_cast<size_t>(__builtin_ctzll(zero)) / 8)) return;
      zero &= zero - 1;
    }
  }
  for (; at < n; ++at) {
    if (data[at] == c && !hit(at)) return;
  }
}

// Calls `piece` with each piece `bytes_split` would return, in order,
// without building the list.
template <typename F>
void for_each_split_piece(std::string_view haystack, std::string_view separator, size_t max_pieces,
                          F&& piece) {
  size_t start = 0;
  size_t made = 1;
  if (separator.size() == 1) {
    if (made < max_pieces) {
      for_each_byte(haystack, separator[0], [&](size_t hit) {
        piece(haystack.substr(start, hit - start));
        start = hit + 1;
        return ++made < max_pieces;
      });
    }
  } else {
    for (; made < max_pieces; ++made) {
      const size_t hit = haystack.find(separator, start);
      if (hit == std::string_view::npos) break;
      piece(haystack.substr(start, hit - start));
      start = hit + separator.size();
    }
  }
  piece(haystack.substr(start));
}

// The number of non-overlapping occurrences of `separator` (not empty) in
// `haystack`, counted as `bytes_split` finds them.
[[nodiscard]] size_t bytes_count(std::string_view haystack, std::string_view separator);

// `subject` with every non-overlapping occurrence of `search`, found from
// left to right, replaced by `replacement`. An empty search, or one longer
// than the subject, gives a copy of the subject. Once the run's deadline has
// passed (tested at the scan positions that are multiples of 4,096) the rest
// of the subject is copied unreplaced. No value when the result would be
// longer than `result_byte_limit()`: the size is checked before every
// replacement is appended, so an over-long result is never built.
[[nodiscard]] std::optional<std::string> bytes_replace(std::string_view subject,
                                                       std::string_view search,
                                                       std::string_view replacement);

// `bytes` without leading and trailing space, tab, line feed, form feed and
// carriage return (vertical tab and NUL are kept). A view into `bytes`.
[[nodiscard]] std::string_view trim_ascii(std::string_view bytes);

}  // namespace tarnwick::php_vm::builtins
