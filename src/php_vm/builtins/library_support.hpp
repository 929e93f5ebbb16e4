#pragma once
// Small pieces shared by the library's second half (private to the
// builtins module): the capped result buffer, the lossy text form of an
// argument, and the key and value conversions the array builtins share.
#include <cstdint>
#include <string>
#include <string_view>

#include "php_vm/builtins/state.hpp"
#include "php_vm/builtins/strings/scan.hpp"
#include "php_vm/value/value.hpp"

namespace tarnwick::php_vm::builtins {

// The value types every builtin works with, named without their module.
using value::ArrayMap;
using value::PhpArray;
using value::PhpArrayKey;
using value::PhpString;
using value::PhpValue;

// A byte buffer that never holds more than `cap` bytes, nor reserves more:
// an append that would pass the cap appends nothing and leaves the buffer
// failed for good, so a builder can append unchecked in its inner loop and
// look at `failed()` once at the end (or whenever it wants to stop early).
// Growth doubles the capacity but clamps it at the cap exactly.
class CappedBytes {
 public:
  explicit CappedBytes(uint64_t cap) : cap_(cap) {}
  // A buffer capped at the longest result a builtin may build now: the
  // thread's `max_string_len`, or less of the run's byte budget is left.
  static CappedBytes for_string_result() { return CappedBytes(result_byte_limit()); }

  bool append(std::string_view bytes) {
    if (!room_for(bytes.size())) return false;
    out_.append(bytes);
    return true;
  }
  bool push(char c) {
    if (!room_for(1)) return false;
    out_.push_back(c);
    return true;
  }
  // Makes sure `extra` more bytes fit; false (and failed) when they do not.
  bool room_for(size_t extra) {
    if (failed_) return false;
    if (extra > cap_ || out_.size() > cap_ - extra) {
      failed_ = true;
      return false;
    }
    if (out_.size() + extra > out_.capacity()) grow(out_.size() + extra);
    return true;
  }

  [[nodiscard]] bool failed() const { return failed_; }
  [[nodiscard]] size_t size() const { return out_.size(); }
  [[nodiscard]] std::string_view view() const { return out_; }
  [[nodiscard]] std::string take() && { return std::move(out_); }

 private:
  void grow(size_t needed);

  std::string out_;
  uint64_t cap_;
  bool failed_ = false;
};

// The argument's string form as UTF-8 text, each invalid sequence replaced
// by U+FFFD.
[[nodiscard]] std::string lossy_text(const value::PhpValue& v);

// The key a value names: an integer gives the integer key, anything else
// the key of its string form (1.5 gives "1.5", null ""), which is read
// as PHP reads a string key (`key_from_bytes`: "5" and true give 5).
[[nodiscard]] value::PhpArrayKey value_as_key(const value::PhpValue& v);
// The key PHP makes of a string: the integer when the bytes are its
// canonical decimal form (an optional "-", no leading zeros, no spaces or
// "+", "-0" excluded, within 64 bits), else the string itself.
[[nodiscard]] value::PhpArrayKey key_from_bytes(std::string_view bytes);
[[nodiscard]] value::PhpArrayKey key_from_string(const value::PhpString& s);
// A key's text: integer keys in decimal (written into `buf`), string keys
// as their bytes (a view of the key).
inline constexpr size_t kIntTextBuffer = 24;
[[nodiscard]] std::string_view key_text(const value::PhpArrayKey& key, char (&buf)[kIntTextBuffer]);

// True when a string result of `bytes` fits the string cap and what is left
// of the run's byte budget.
[[nodiscard]] inline bool within_string_cap(uint64_t bytes) { return bytes <= result_byte_limit(); }

// The bytes the run's budget counts for one array entry a builtin makes.
inline constexpr uint64_t kEntryBudgetBytes = 64;

// How many more entries the run's byte budget can hold. Producers whose entries the array cap does not bound (explode,
// str_split, the merges, preg_split, preg_match_all, unpack) stop there:
// their size follows from their input, which the string cap bounds, and
// from the budget.
// Outside a run (calls by name from the signature engines and helpers) the
// budget of one call is what an interpreter run gets by default.
inline constexpr uint64_t kBudgetOutsideRun = 10 * 1024 * 1024;

[[nodiscard]] inline uint64_t entries_within_budget() {
  const auto& s = thread_state();
  if (s.run_memory_limit == UINT64_MAX) return kBudgetOutsideRun / kEntryBudgetBytes;
  return s.run_memory_limit > s.run_bytes_charged
             ? (s.run_memory_limit - s.run_bytes_charged) / kEntryBudgetBytes
             : 0;
}

// Counts `entries` made by a builtin against the run's byte budget.
inline void charge_entries(uint64_t entries) {
  auto& s = thread_state();
  const uint64_t bytes = entries > UINT64_MAX / kEntryBudgetBytes ? UINT64_MAX : entries * kEntryBudgetBytes;
  s.run_bytes_charged = bytes > UINT64_MAX - s.run_bytes_charged ? UINT64_MAX : s.run_bytes_charged + bytes;
}

// True when the calling thread's array cap allows `entries` entries.
[[nodiscard]] inline bool within_array_cap(uint64_t entries) {
  return entries <= thread_state().max_array_len;
}

}  // namespace tarnwick::php_vm::builtins
