#pragma once
// A growable set of bits with a length in bits: the candidate and
// always-check sets of the super prefilter, and the per-search record of
// which literals were found. Copying copies length and bits.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarnwick::prefilter {

class BitSet {
 public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  BitSet() = default;
  explicit BitSet(std::size_t bits) : bits_(bits), words_(word_count(bits), 0) {}

  [[nodiscard]] std::size_t size() const { return bits_; }
  [[nodiscard]] bool empty() const { return bits_ == 0; }

  // Grows or shrinks to `bits`; new bits are clear.
  void resize(std::size_t bits) {
    words_.resize(word_count(bits), 0);
    bits_ = bits;
    clear_tail();
  }

  // Becomes `bits` long with every bit clear, keeping the storage it has
  // (a set reused from search to search allocates only when it must grow).
  void reset(std::size_t bits) {
    words_.assign(word_count(bits), 0);
    bits_ = bits;
  }

  // Out-of-range indexes are ignored by `set` and read as clear by `test`.
  void set(std::size_t i) {
    if (i < bits_) words_[i / 64] |= std::uint64_t{1} << (i % 64);
  }
  [[nodiscard]] bool test(std::size_t i) const {
    return i < bits_ && (words_[i / 64] >> (i % 64) & 1) != 0;
  }

  [[nodiscard]] std::size_t count() const {
    std::size_t n = 0;
    for (std::uint64_t w : words_) n += static_cast<std::size_t>(std::popcount(w));
    return n;
  }

  // The first set bit at or after `from`, or npos.
  [[nodiscard]] std::size_t find_next(std::size_t from) const {
    if (from >= bits_) return npos;
    std::size_t w = from / 64;
    std::uint64_t word = words_[w] & (~std::uint64_t{0} << (from % 64));
    while (true) {
      if (word != 0) return w * 64 + static_cast<std::size_t>(std::countr_zero(word));
      if (++w == words_.size()) return npos;
      word = words_[w];
    }
  }

  // Calls fn(index) for every set bit, ascending.
  template <typename F>
  void for_each_set(F&& fn) const {
    for (std::size_t w = 0; w < words_.size(); ++w) {
      std::uint64_t word = words_[w];
      while (word != 0) {
        fn(w * 64 + static_cast<std::size_t>(std::countr_zero(word)));
        word &= word - 1;
      }
    }
  }

  [[nodiscard]] std::vector<std::size_t> indices() const {
    std::vector<std::size_t> out;
    for_each_set([&](std::size_t i) { out.push_back(i); });
    return out;
  }

  bool operator==(const BitSet&) const = default;

 private:
  static std::size_t word_count(std::size_t bits) { return (bits + 63) / 64; }
  void clear_tail() {
    if (bits_ % 64 != 0) words_.back() &= (std::uint64_t{1} << (bits_ % 64)) - 1;
  }

  std::size_t bits_ = 0;
  std::vector<std::uint64_t> words_;
};

}  // namespace tarnwick::prefilter
