#include "php_vm/builtins/strings/scan.hpp"

#include <algorithm>
#include <cstring>

#include "php_vm/builtins/state.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

// Scan positions between two deadline tests of `bytes_replace`: one clock
// read per this many bytes keeps the test off the profile.
constexpr size_t kDeadlineStride = 4096;

}  // namespace

uint64_t result_byte_limit() {
  const auto& s = thread_state();
  const uint64_t left =
      s.run_bytes_charged >= s.run_memory_limit ? 0 : s.run_memory_limit - s.run_bytes_charged;
  return std::min(s.max_string_len, left);
}

std::vector<std::string_view> bytes_split(std::string_view haystack, std::string_view separator,
                                          size_t max_pieces) {
  std::vector<std::string_view> pieces;
  // A caller that names its count gets the room at once; an open count is
  // not guessed, since a one-byte separator could ask for many times the
  // haystack's size.
  if (max_pieces != std::numeric_limits<size_t>::max()) {
    pieces.reserve(std::min(max_pieces, haystack.size() / separator.size() + 1));
  }
  for_each_split_piece(haystack, separator, max_pieces,
                       [&pieces](std::string_view piece) { pieces.push_back(piece); });
  return pieces;
}

size_t bytes_count(std::string_view haystack, std::string_view separator) {
  size_t count = 0;
  if (separator.size() == 1) {
    // Eight bytes at a time, without a branch per match: each matching
    // byte's top bit is moved to its low bit and the bytes summed.
    const uint64_t pattern = 0x0101010101010101ULL * static_cast<unsigned char>(separator[0]);
    size_t at = 0;
    for (; at + 8 <= haystack.size(); at += 8) {
      uint64_t word;
      std::memcpy(&word, haystack.data() + at, 8);
      count += static_cast<size_t>((((matching_bytes(word, pattern) >> 7) * 0x0101010101010101ULL) >> 56));
    }
    for (; at < haystack.size(); ++at) count += haystack[at] == separator[0] ? 1 : 0;
    return count;
  }
  for (size_t hit = haystack.find(separator); hit != std::string_view::npos;
       hit = haystack.find(separator, hit + separator.size())) {
    ++count;
  }
  return count;
}

std::optional<std::string> bytes_replace(std::string_view subject, std::string_view search,
                                         std::string_view replacement) {
  const uint64_t cap = result_byte_limit();
  const auto capped = [cap](std::string out) -> std::optional<std::string> {
    if (out.size() > cap) return std::nullopt;
    return out;
  };
  if (search.empty() || search.size() > subject.size()) return capped(std::string(subject));

  std::string out;
  out.reserve(subject.size() <= cap ? subject.size() : cap);
  const size_t n = search.size();
  const size_t last_start = subject.size() - n;  // the search fits up to here
  size_t pos = 0;
  size_t next_test = 0;  // the next multiple of the stride at which to test
  while (pos <= last_start) {
    if (pos >= next_test) {
      if (deadline_passed()) break;  // the rest goes out unreplaced
      next_test = (pos / kDeadlineStride + 1) * kDeadlineStride;
    }
    // Look for an occurrence that starts before the next test.
    const size_t window_end = std::min(next_test, last_start + 1);
    const std::string_view window = subject.substr(pos, window_end - pos + n - 1);
    const size_t rel = window.find(search);
    if (rel == std::string_view::npos) {
      out.append(subject.substr(pos, window_end - pos));
      pos = window_end;
      continue;
    }
    out.append(subject.substr(pos, rel));
    if (out.size() + replacement.size() > cap) return std::nullopt;
    out.append(replacement);
    pos += rel + n;
  }
  out.append(subject.substr(pos));
  return capped(std::move(out));
}

std::string_view trim_ascii(std::string_view bytes) {
  const auto is_space = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
  };
  size_t start = 0;
  size_t end = bytes.size();
  while (start < end && is_space(bytes[start])) ++start;
  while (end > start && is_space(bytes[end - 1])) --end;
  return bytes.substr(start, end - start);
}

}  // namespace tarnwick::php_vm::builtins
