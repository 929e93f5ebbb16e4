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
// Skipping. Most content positions begin no literal, and walking them through
// the table is a chain of dependent loads. `mark_found` therefore first skips,
// in a loop of independent loads, every position whose next L bytes (L the
// shortest literal's length, at most 4) begin no literal: a hashed filter of
// the literals' first L bytes answers (false hits are possible, misses are
// not; letters are compared with the 0x20 bit set, so either case hits). At a
// position that may begin one, it walks the table from the root until the
// state is at most one byte deep again, then resumes skipping from the start
// of that state's prefix. A root restart there is exact: the state's depth
// tells that no partial match began earlier, so no literal is missed and none
// is reported where it does not occur. The cost is a table step per byte only
// near literal-like text, plus one step per match found. With a one-byte
// literal there is no skipping. Table entries carry a second flag for "the
// target is at most one byte deep".
//
// Where the CPU has AVX2, the skip first tests 32 positions at once against
// the literals' first two or three bytes: each literal goes to one of eight
// buckets, and two 16-entry tables per byte position (indexed by the byte's
// low and high nibble) hold the buckets that byte may stand in. A position
// passes when one bucket's bit survives the AND over its bytes; only those
// positions go to the hashed filter. Both tests may pass a position where no
// literal begins but never fail one where one does, so the positions the
// walk starts from, and the set found, are those of the plain skip.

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
#include <cstring>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "prefilter/bit_set.hpp"
#include "utils/error.hpp"
#include "utils/text_wide.hpp"

namespace tarnwick::prefilter {

class LiteralAutomaton {
 public:
  // Premultiplied row offsets must fit in 30 bits (the two top bits are the
  // "ends a literal" and "at most one byte deep" flags).
  static constexpr std::uint64_t kMaxTableEntries = std::uint64_t{1} << 30;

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
  // The same in a given form of the skip (which must be available): tests
  // run both.
  void mark_found(std::string_view text, BitSet& found, utils::detail::WideForm form) const;

 private:
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
  static constexpr std::uint32_t kEndsLiteral = 0x80000000u;
  static constexpr std::uint32_t kShallow = 0x40000000u;
  static constexpr std::uint32_t kOffsetMask = 0x3FFFFFFFu;

  // The skip filter holds 32 slots per literal (so few slots are taken and
  // false hits stay rare), between 2^16 and 2^22 slots (8 KiB to 512 KiB).
  static constexpr std::uint32_t kMinGramBits = 16;
  static constexpr std::uint32_t kMaxGramBits = 22;
  // The filter slot of the L bytes at `p` (letters with the 0x20 bit set).
  [[nodiscard]] std::uint32_t gram_slot(const unsigned char* p, std::size_t avail) const {
    std::uint32_t key = 0;
    if (avail >= 4) {
      std::memcpy(&key, p, 4);
    } else {
      for (std::size_t k = 0; k < gram_len_; ++k) key |= std::uint32_t{p[k]} << (8 * k);
    }
    key = (key | 0x20202020u) & gram_mask_;
    return (key * 0x9E3779B1u) >> (32 - gram_bits_);
  }
  [[nodiscard]] bool may_begin_literal(const unsigned char* p, std::size_t avail) const {
    const std::uint32_t slot = gram_slot(p, avail);
    return (grams_[slot >> 6] >> (slot & 63) & 1) != 0;
  }
  // One table step from row offset `s`; marks what ends there. Returns the
  // entry (flags included).
  std::uint32_t step_marking(std::uint32_t s, unsigned char c, BitSet& found) const {
    const std::uint32_t e = table_[s + classes_[c]];
    if ((e & kEndsLiteral) != 0) {
      for (std::uint32_t st = first_output((e & kOffsetMask) / stride_); st != kNone;
           st = suffix_out_[st]) {
        if (found.test(own_[st])) break;
        found.set(own_[st]);
      }
    }
    return e;
  }

  // The state itself when it ends a literal, else its nearest suffix that does.
  // The first position at or after `i` that the skip cannot pass over: it
  // may begin a literal and has room for the shortest. Returns a position
  // with no such room when there is none.
  [[nodiscard]] std::size_t next_start(const unsigned char* p, std::size_t n, std::size_t i) const;
  [[nodiscard]] std::size_t next_start_wide(const unsigned char* p, std::size_t n,
                                            std::size_t i) const;

  // The bucket tables of the wide skip: for byte position k of a literal's
  // start, start_low_[k][v] (start_high_[k][v]) holds the buckets with a
  // literal whose byte k may have low (high) nibble v.
  static constexpr std::size_t kMaxStartBytes = 3;
  void build_start_tables(std::span<const std::string> literals);

  [[nodiscard]] std::uint32_t first_output(std::uint32_t state) const {
    return own_[state] != kNone ? state : suffix_out_[state];
  }

  std::array<std::uint8_t, 256> classes_{};
  std::uint32_t stride_ = 1;
  std::size_t literal_count_ = 0;
  std::vector<std::uint32_t> table_;       // states * stride, premultiplied
  std::vector<std::uint32_t> own_;         // literal ending exactly here, or kNone
  std::vector<std::uint32_t> suffix_out_;  // nearest suffix state with own_ set, or kNone
  std::size_t gram_len_ = 0;  // L of the skip filter; 0 when some literal has one byte
  std::uint32_t gram_mask_ = 0;
  std::uint32_t gram_bits_ = kMinGramBits;
  std::vector<std::uint64_t> grams_;
  std::size_t start_bytes_ = 0;  // bytes the wide skip tests; 0 when it is off
  std::array<std::array<std::uint8_t, 16>, kMaxStartBytes> start_low_{};
  std::array<std::array<std::uint8_t, 16>, kMaxStartBytes> start_high_{};
};

}  // namespace tarnwick::prefilter
