// Construction and search of the literal automaton (design note in
// aho_corasick.hpp).
#include "prefilter/aho_corasick.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <map>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace tarnwick::prefilter {

namespace {

constexpr std::uint32_t kAbsent = 0xFFFFFFFFu;

unsigned char fold(unsigned char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

// Byte classes: 0 for bytes in no literal, one class per other folded byte.
std::array<std::uint8_t, 256> byte_classes(std::span<const std::string> literals,
                                           std::uint32_t& count) {
  std::array<bool, 256> used{};
  for (const std::string& lit : literals) {
    for (char c : lit) used[fold(static_cast<unsigned char>(c))] = true;
  }
  std::array<std::uint8_t, 256> classes{};
  count = 1;
  for (unsigned b = 0; b < 256; ++b) {
    if (used[b]) classes[b] = static_cast<std::uint8_t>(count++);
  }
  for (unsigned b = 'A'; b <= 'Z'; ++b) classes[b] = classes[b - 'A' + 'a'];
  return classes;
}

}  // namespace

utils::Result<LiteralAutomaton> LiteralAutomaton::create(std::span<const std::string> literals) {
  std::uint64_t total_bytes = 0;
  for (const std::string& lit : literals) {
    if (lit.empty()) return utils::fail("empty literal");
    total_bytes += lit.size();
  }
  if (literals.size() >= kNone) return utils::fail("too many literals");

  LiteralAutomaton a;
  a.classes_ = byte_classes(literals, a.stride_);
  a.literal_count_ = literals.size();
  const std::uint32_t stride = a.stride_;
  // An upper bound that keeps every state and its row addressable.
  if ((total_bytes + 1) * stride >= kMaxTableEntries) {
    return utils::fail(fmt::format("automaton too large: {} literal bytes over {} byte classes",
                                   total_bytes, stride));
  }

  // Trie, rows of state numbers (kAbsent where there is no child).
  std::vector<std::uint32_t> trie(stride, kAbsent);
  a.own_.assign(1, kNone);
  for (std::size_t id = 0; id < literals.size(); ++id) {
    std::uint32_t s = 0;
    for (char c : literals[id]) {
      const std::uint32_t cls = a.classes_[static_cast<unsigned char>(c)];
      std::uint32_t& next = trie[std::size_t{s} * stride + cls];
      if (next == kAbsent) {
        next = static_cast<std::uint32_t>(a.own_.size());
        a.own_.push_back(kNone);
        trie.resize(trie.size() + stride, kAbsent);
      }
      s = trie[std::size_t{s} * stride + cls];
    }
    if (a.own_[s] != kNone) {
      return utils::fail(fmt::format("literal {} repeats literal {}", id, a.own_[s]));
    }
    a.own_[s] = static_cast<std::uint32_t>(id);
  }

  // The skip filter over the literals' first L bytes.
  std::size_t shortest = 4;
  for (const std::string& lit : literals) shortest = std::min(shortest, lit.size());
  if (!literals.empty() && shortest >= 2) {
    a.gram_len_ = shortest;
    a.gram_mask_ = shortest == 4 ? 0xFFFFFFFFu : (std::uint32_t{1} << (8 * shortest)) - 1;
    while (a.gram_bits_ < kMaxGramBits && (std::uint64_t{1} << a.gram_bits_) < literals.size() * 32) {
      ++a.gram_bits_;
    }
    a.grams_.assign(std::size_t{1} << (a.gram_bits_ - 6), 0);
    for (const std::string& lit : literals) {
      const std::uint32_t slot =
          a.gram_slot(reinterpret_cast<const unsigned char*>(lit.data()), lit.size());
      a.grams_[slot >> 6] |= std::uint64_t{1} << (slot & 63);
    }
  }

  a.build_start_tables(literals);

  // Breadth-first completion: missing transitions copy those of the failure
  // state, which is shallower and therefore already complete.
  const std::size_t states = a.own_.size();
  std::vector<std::uint32_t> fail(states, 0);
  std::vector<std::uint32_t> depth(states, 0);
  a.suffix_out_.assign(states, kNone);
  std::deque<std::uint32_t> queue;
  for (std::uint32_t cls = 0; cls < stride; ++cls) {
    std::uint32_t& next = trie[cls];
    if (next == kAbsent) {
      next = 0;
    } else {
      depth[next] = 1;
      queue.push_back(next);
    }
  }
  while (!queue.empty()) {
    const std::uint32_t u = queue.front();
    queue.pop_front();
    for (std::uint32_t cls = 0; cls < stride; ++cls) {
      std::uint32_t& next = trie[std::size_t{u} * stride + cls];
      const std::uint32_t via_fail = trie[std::size_t{fail[u]} * stride + cls];
      if (next == kAbsent) {
        next = via_fail;
        continue;
      }
      fail[next] = via_fail;
      depth[next] = depth[u] + 1;
      a.suffix_out_[next] = a.own_[via_fail] != kNone ? via_fail : a.suffix_out_[via_fail];
      queue.push_back(next);
    }
  }

  a.table_.resize(trie.size());
  for (std::size_t i = 0; i < trie.size(); ++i) {
    const std::uint32_t target = trie[i];
    const bool ends = a.own_[target] != kNone || a.suffix_out_[target] != kNone;
    a.table_[i] = target * stride | (ends ? kEndsLiteral : 0) | (depth[target] <= 1 ? kShallow : 0);
  }
  return a;
}

std::size_t LiteralAutomaton::memory_bytes() const {
  return sizeof(std::uint32_t) * (table_.capacity() + own_.capacity() + suffix_out_.capacity()) +
         sizeof(std::uint64_t) * grams_.capacity();
}

void LiteralAutomaton::build_start_tables(std::span<const std::string> literals) {
  if (gram_len_ < 2) return;
  start_bytes_ = std::min(gram_len_, kMaxStartBytes);
  // Literals with the same (folded) first bytes share a bucket; the
  // distinct starts are dealt round the eight buckets.
  std::map<std::string, std::uint8_t> bucket_of;
  for (const std::string& lit : literals) {
    std::string start = lit.substr(0, start_bytes_);
    for (char& c : start) c = static_cast<char>(fold(static_cast<unsigned char>(c)));
    const auto [it, added] =
        bucket_of.emplace(start, static_cast<std::uint8_t>(bucket_of.size() % 8));
    const std::uint8_t bit = static_cast<std::uint8_t>(1u << it->second);
    for (std::size_t k = 0; k < start_bytes_; ++k) {
      // Every content byte that matches this literal byte: itself, and the
      // other case of a letter.
      const unsigned char c = fold(static_cast<unsigned char>(start[k]));
      for (unsigned char v : {c, static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 32 : c)}) {
        start_low_[k][v & 0x0F] |= bit;
        start_high_[k][v >> 4] |= bit;
      }
    }
  }
}

std::size_t LiteralAutomaton::next_start(const unsigned char* p, std::size_t n,
                                         std::size_t i) const {
  // Positions whose first L bytes begin no literal; four per round.
  while (i + 4 + 3 <= n && !may_begin_literal(p + i, 4) && !may_begin_literal(p + i + 1, 4) &&
         !may_begin_literal(p + i + 2, 4) && !may_begin_literal(p + i + 3, 4)) {
    i += 4;
  }
  while (i + gram_len_ <= n && !may_begin_literal(p + i, n - i)) ++i;
  return i;
}

#if defined(__SSE2__)
namespace {

// A 16-entry table in both lanes, for a lane-wise byte shuffle.
__attribute__((target("avx2"))) __m256i both_lanes(const std::array<std::uint8_t, 16>& t) {
  return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(t.data())));
}

__attribute__((target("avx2"))) __m256i load32(const unsigned char* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

}  // namespace

__attribute__((target("avx2"))) std::size_t LiteralAutomaton::next_start_wide(
    const unsigned char* p, std::size_t n, std::size_t i) const {
  namespace wide = utils::detail::avx2;
  const __m256i low0 = both_lanes(start_low_[0]), high0 = both_lanes(start_high_[0]);
  const __m256i low1 = both_lanes(start_low_[1]), high1 = both_lanes(start_high_[1]);
  const bool three = start_bytes_ == 3;
  const __m256i low2 = both_lanes(start_low_[2]), high2 = both_lanes(start_high_[2]);
  // 32 positions per round; the loads reach two bytes past the last one.
  for (; i + 32 + kMaxStartBytes - 1 <= n; i += 32) {
    __m256i buckets = _mm256_and_si256(wide::nibble_classes(load32(p + i), low0, high0),
                                       wide::nibble_classes(load32(p + i + 1), low1, high1));
    if (three) buckets = _mm256_and_si256(buckets, wide::nibble_classes(load32(p + i + 2), low2, high2));
    auto open = static_cast<std::uint32_t>(
        ~_mm256_movemask_epi8(_mm256_cmpeq_epi8(buckets, _mm256_setzero_si256())));
    while (open != 0) {
      const std::size_t pos = i + static_cast<std::size_t>(__builtin_ctz(open));
      if (pos + gram_len_ <= n && may_begin_literal(p + pos, n - pos)) return pos;
      open &= open - 1;
    }
  }
  return next_start(p, n, i);
}
#else
std::size_t LiteralAutomaton::next_start_wide(const unsigned char* p, std::size_t n,
                                              std::size_t i) const {
  return next_start(p, n, i);
}
#endif

void LiteralAutomaton::mark_found(std::string_view text, BitSet& found) const {
  mark_found(text, found, utils::detail::best_form());
}

void LiteralAutomaton::mark_found(std::string_view text, BitSet& found,
                                  utils::detail::WideForm form) const {
  if (literal_count_ == 0) return;
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  if (gram_len_ == 0) {  // a one-byte literal: every position may begin one
    std::uint32_t s = 0;
    for (std::size_t i = 0; i < n; ++i) s = step_marking(s, p[i], found) & kOffsetMask;
    return;
  }
  const bool wide = form == utils::detail::WideForm::avx2 && start_bytes_ != 0;
  const std::size_t len = gram_len_;
  std::size_t i = 0;
  while (i + len <= n) {
    i = wide ? next_start_wide(p, n, i) : next_start(p, n, i);
    if (i + len > n) return;  // no literal fits in what is left
    // Walk from the root: two steps at least, then until the state is at
    // most one byte deep.
    std::uint32_t e = step_marking(0, p[i], found);
    e = step_marking(e & kOffsetMask, p[i + 1], found);
    i += 2;
    while (i < n && (e & kShallow) == 0) e = step_marking(e & kOffsetMask, p[i++], found);
    // A one-byte-deep state is the prefix made of the last byte: skipping
    // resumes there.
    if ((e & kOffsetMask) != 0) --i;
  }
}

}  // namespace tarnwick::prefilter
