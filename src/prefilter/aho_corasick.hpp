#pragma once
// The multi-literal matcher of the super prefilter: an Aho-Corasick
// automaton compiled into a dense DFA over byte classes.
//
// Design. Bytes that occur in no literal share class 0; every other byte
// (ASCII letters folded to lower case, so both cases share one class) gets
// a class of its own. The trie of the literals is built directly in a dense
// table (one row of `stride` 32-bit entries per state), then completed
// breadth-first with failure transitions, so searching costs one table load
// per content byte and never follows a failure link. Entries are
// premultiplied (row offset, not state number) and their top bit tells that
// the target state ends at least one literal, so the search loop tests a bit
// instead of loading a second array. Each state keeps the literal it ends
// (if any) and a link to the nearest proper suffix state that ends one: the
// chain of those links gives every literal that ends at a position, so
// overlapping and nested occurrences are all reported.
//
// Matching is ASCII case-insensitive: the 26 ASCII letters match either
// case, every other byte only itself. The content is searched unchanged.
//
// Ownership and threads: a built automaton never changes; any number of
// threads may search it at once. Its tables are ordinary heap memory and so
// are charged to the process memory budget.
//
// Bounds: states are at most the total literal bytes plus one; the table
// is refused (typed error) when it would pass `kMaxTableEntries`.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "prefilter/bit_set.hpp"
#include "utils/error.hpp"

namespace tarnwick::prefilter {

class LiteralAutomaton {
 public:
  // Premultiplied row offsets must fit in 31 bits (the top bit is the
  // "ends a literal" flag).
  static constexpr std::uint64_t kMaxTableEntries = std::uint64_t{1} << 31;

  // Literal ids are positions in `literals`. Errors: an empty literal, two
  // literals equal up to ASCII case, a table past `kMaxTableEntries`.
  [[nodiscard]] static utils::Result<LiteralAutomaton> create(
      std::span<const std::string> literals);

  [[nodiscard]] std::size_t literal_count() const { return literal_count_; }
  [[nodiscard]] std::size_t state_count() const { return own_.size(); }
  [[nodiscard]] std::size_t class_count() const { return stride_; }
  // Bytes held by the tables.
  [[nodiscard]] std::size_t memory_bytes() const;

  // Calls fn(literal_id, end_offset) for every occurrence of every literal,
  // overlapping ones included; `end_offset` is one past the last byte.
  template <typename F>
  void for_each_match(std::string_view text, F&& fn) const {
    std::uint32_t s = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const std::uint32_t e = table_[s + classes_[static_cast<unsigned char>(text[i])]];
      s = e & kOffsetMask;
      if ((e & kEndsLiteral) != 0) {
        for (std::uint32_t st = first_output(s / stride_); st != kNone; st = suffix_out_[st]) {
          fn(static_cast<std::size_t>(own_[st]), i + 1);
        }
      }
    }
  }

  // Sets bit `id` of `found` (sized to literal_count()) for every literal
  // that occurs at least once. Stops a suffix chain at the first literal
  // already found: the rest of that chain was marked with it.
  void mark_found(std::string_view text, BitSet& found) const;

 private:
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
  static constexpr std::uint32_t kEndsLiteral = 0x80000000u;
  static constexpr std::uint32_t kOffsetMask = 0x7FFFFFFFu;

  // The state itself when it ends a literal, else its nearest suffix that does.
  [[nodiscard]] std::uint32_t first_output(std::uint32_t state) const {
    return own_[state] != kNone ? state : suffix_out_[state];
  }

  std::array<std::uint8_t, 256> classes_{};
  std::uint32_t stride_ = 1;
  std::size_t literal_count_ = 0;
  std::vector<std::uint32_t> table_;       // states * stride, premultiplied
  std::vector<std::uint32_t> own_;         // literal ending exactly here, or kNone
  std::vector<std::uint32_t> suffix_out_;  // nearest suffix state with own_ set, or kNone
};

}  // namespace tarnwick::prefilter
