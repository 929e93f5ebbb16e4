// Deflate / Deflate64 inflater.
//
// Design: a 64-bit little-endian bit buffer refilled byte by byte from a
// 64 KiB input buffer; Huffman codes decoded through one flat table per
// tree indexed by the next `max_len` bits (bit-reversed canonical codes),
// each entry holding symbol and code length. After a refill the buffer
// holds at least 57 bits unless the input has ended, enough for a length
// code with its 16 extra bits (31) or a distance code with its 14 (29).
//
// End of input: the bit buffer is padded with zero bytes, counted as
// overrun; a decoder that consumed padding has read past the stream and
// fails with "truncated". The check runs once per symbol, so a stream of
// padding can never produce more than one symbol's output.
#include "archive/inflate64.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include <fmt/format.h>

namespace tarnwick::archive {

utils::Result<size_t> MemorySource::read(uint8_t* buf, size_t cap) {
  const size_t n = std::min(cap, bytes_.size());
  std::memcpy(buf, bytes_.data(), n);
  bytes_.remove_prefix(n);
  return n;
}

namespace {

// Input is pulled in pieces of this size.
constexpr size_t kInputChunk = 65'536;
// Longest Huffman code of the format.
constexpr unsigned kMaxCodeBits = 15;
constexpr size_t kLitLenSymbols = 288;
constexpr size_t kDistSymbols = 32;
// The first output step (capped at the limit); later steps double.
constexpr size_t kMinOutputGrowth = 16'384;

constexpr std::array<uint16_t, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10,  11,  13,
                                                  15, 17, 19, 23, 27, 31, 35, 43,  51,  59,
                                                  67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<uint32_t, 32> kDistBase = {
    1,    2,    3,    4,    5,    7,     9,     13,    17,    25,    33,
    49,   65,   97,   129,  193,  257,   385,   513,   769,   1025,  1537,
    2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577, 32769, 49153};
constexpr std::array<uint8_t, 32> kDistExtra = {0, 0, 0, 0, 1, 1, 2,  2,  3,  3,  4,
                                                4, 5, 5, 6, 6, 7, 7,  8,  8,  9,  9,
                                                10, 10, 11, 11, 12, 12, 13, 13, 14, 14};
// Order in which code-length code lengths are sent.
constexpr std::array<uint8_t, 19> kCodeLengthOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                      11, 4,  12, 3, 13, 2, 14, 1, 15};

class BitReader {
 public:
  explicit BitReader(ByteSource& source)
      : source_(source),
        buf_(static_cast<size_t>(std::clamp<uint64_t>(source.remaining_hint(), 1, kInputChunk))) {}

  // Tops the buffer up to at least 57 bits (padding with zeros at the end
  // of input). Fails only with the source's error.
  [[nodiscard]] bool refill() {
    while (count_ <= 56) {
      if (pos_ == len_ && !fetch()) return false;
      uint64_t byte = 0;
      if (pos_ < len_) {
        byte = buf_[pos_++];
      } else {
        overrun_ += 8;
      }
      bits_ |= byte << count_;
      count_ += 8;
    }
    return true;
  }
  [[nodiscard]] uint32_t peek(unsigned n) const {
    return static_cast<uint32_t>(bits_ & ((uint64_t{1} << n) - 1));
  }
  void drop(unsigned n) {
    bits_ >>= n;
    count_ -= n;
  }
  [[nodiscard]] uint32_t take(unsigned n) {
    const uint32_t v = peek(n);
    drop(n);
    return v;
  }
  // Whether bits past the end of the input were consumed.
  [[nodiscard]] bool overran() const { return overrun_ > count_; }
  // Discards the bits up to the next byte boundary.
  void align() { drop(count_ % 8); }
  // Copies `n` bytes of a stored block to `dst` (byte aligned): first what
  // the bit buffer holds, then straight from the input.
  [[nodiscard]] bool copy_bytes(uint8_t* dst, size_t n) {
    while (n > 0 && count_ >= 8) {
      *dst++ = static_cast<uint8_t>(take(8));
      if (overran()) return false;
      --n;
    }
    while (n > 0) {
      if (pos_ == len_) {
        if (!fetch()) return false;
        if (pos_ == len_) return false;  // input ended inside the block
      }
      const size_t k = std::min(n, len_ - pos_);
      std::memcpy(dst, buf_.data() + pos_, k);
      pos_ += k;
      dst += k;
      n -= k;
    }
    return true;
  }
  [[nodiscard]] const std::optional<utils::Error>& source_error() const { return error_; }

 private:
  // Reads the next input piece; false on a source error. At end of input
  // the buffer stays empty.
  bool fetch() {
    pos_ = len_ = 0;
    if (ended_) return true;
    auto n = source_.read(buf_.data(), buf_.size());
    if (!n) {
      error_ = std::move(n).error();
      return false;
    }
    len_ = *n;
    if (len_ == 0) ended_ = true;
    return true;
  }

  ByteSource& source_;
  std::vector<uint8_t> buf_;
  size_t pos_ = 0;
  size_t len_ = 0;
  bool ended_ = false;
  uint64_t bits_ = 0;
  unsigned count_ = 0;
  uint64_t overrun_ = 0;
  std::optional<utils::Error> error_;
};

// Decoding of one Huffman code: a table indexed by the next `bits` input
// bits (bit-reversed canonical codes, at most kRootBits of them) whose
// entries hold symbol << 4 | code length, 0 where no code lands
// (incomplete codes) and kLongCode where only codes longer than the table
// start. Those rare long codes are decoded canonically, bit by bit, from
// the per-length counts and the symbols sorted by code. The table never
// exceeds 2^kRootBits entries, so a stream of tiny dynamic blocks costs a
// bounded amount of work per block instead of a 32K-entry table each.
constexpr unsigned kRootBits = 9;
constexpr uint16_t kLongCode = 0xFFFF;

struct Huffman {
  std::vector<uint16_t> table;
  unsigned bits = 0;
  std::array<uint16_t, kMaxCodeBits + 1> count{};
  std::array<uint16_t, kLitLenSymbols> sorted{};  // symbols by code length, then value
};

uint32_t reverse_bits(uint32_t code, unsigned len) {
  uint32_t r = 0;
  for (unsigned i = 0; i < len; ++i) {
    r = (r << 1) | (code & 1);
    code >>= 1;
  }
  return r;
}

// Builds the decoder of canonical codes with the given lengths; fails on an
// over-subscribed set. An incomplete set is accepted: its unused codes
// decode as errors when met.
utils::Status build_huffman(const uint8_t* lengths, size_t n, Huffman& h) {
  h.count.fill(0);
  for (size_t i = 0; i < n; ++i) ++h.count[lengths[i]];
  h.count[0] = 0;
  int left = 1;
  unsigned max_len = 0;
  for (unsigned len = 1; len <= kMaxCodeBits; ++len) {
    left <<= 1;
    left -= h.count[len];
    if (left < 0) return utils::fail("over-subscribed Huffman code");
    if (h.count[len] != 0) max_len = len;
  }
  std::array<uint32_t, kMaxCodeBits + 2> next{};
  std::array<uint16_t, kMaxCodeBits + 2> offset{};
  uint32_t code = 0;
  for (unsigned len = 1; len <= kMaxCodeBits; ++len) {
    code = (code + h.count[len - 1]) << 1;
    next[len] = code;
    offset[len + 1] = static_cast<uint16_t>(offset[len] + h.count[len]);
  }
  h.bits = std::clamp(max_len, 1u, kRootBits);
  h.table.assign(size_t{1} << h.bits, 0);
  for (size_t sym = 0; sym < n; ++sym) {
    const unsigned len = lengths[sym];
    if (len == 0) continue;
    h.sorted[offset[len]++] = static_cast<uint16_t>(sym);
    const uint32_t rev = reverse_bits(next[len]++, len);
    if (len > h.bits) {
      h.table[rev & ((uint32_t{1} << h.bits) - 1)] = kLongCode;
      continue;
    }
    const uint16_t entry = static_cast<uint16_t>((sym << 4) | len);
    for (uint32_t i = rev; i < h.table.size(); i += uint32_t{1} << len) h.table[i] = entry;
  }
  return {};
}

// Canonical decoding of a code longer than the table: `bits` holds the
// next input bits, first bit lowest. Gives symbol << 4 | length, or 0.
uint32_t decode_long(const Huffman& h, uint32_t bits) {
  int32_t code = 0;
  int32_t first = 0;
  int32_t index = 0;
  for (unsigned len = 1; len <= kMaxCodeBits; ++len) {
    code |= static_cast<int32_t>((bits >> (len - 1)) & 1);
    const int32_t count = h.count[len];
    if (code - first < count) {
      return (static_cast<uint32_t>(h.sorted[index + code - first]) << 4) | len;
    }
    index += count;
    first = (first + count) << 1;
    code <<= 1;
  }
  return 0;
}

class Inflater {
 public:
  Inflater(ByteSource& source, DeflateVariant variant, std::string& out, size_t limit)
      : in_(source), deflate64_(variant == DeflateVariant::Deflate64), out_(out), limit_(limit) {
    pos_ = out_.size();
  }

  utils::Result<DecodeEnd> run() {
    auto r = run_blocks();
    out_.resize(pos_);
    if (!r && in_.source_error()) return utils::fail(*in_.source_error());
    return r;
  }

 private:
  utils::Result<DecodeEnd> run_blocks() {
    for (;;) {
      if (pos_ >= limit_) return DecodeEnd::LimitReached;
      TW_TRY(need_bits());
      const bool last = in_.take(1) != 0;
      const uint32_t type = in_.take(2);
      bool full = false;
      if (type == 0) {
        full = TW_TRY(stored_block());
      } else if (type == 1) {
        if (fixed_lit_.table.empty()) TW_TRY(build_fixed());
        full = TW_TRY(codes(fixed_lit_, fixed_dist_));
      } else if (type == 2) {
        TW_TRY(read_dynamic_tables());
        full = TW_TRY(codes(lit_, dist_));
      } else {
        return utils::fail("invalid block type");
      }
      // The block's last symbol may have been read from the padding.
      if (in_.overran()) return utils::fail("truncated compressed data");
      if (full) return DecodeEnd::LimitReached;
      if (last) return DecodeEnd::StreamEnd;
    }
  }

  utils::Status need_bits() {
    if (!in_.refill()) return utils::fail("input read failed");
    if (in_.overran()) return utils::fail("truncated compressed data");
    return {};
  }

  // Makes room for `n` more output bytes (fewer at the limit); gives how
  // many may be written.
  size_t room(size_t n) {
    const size_t want = std::min(limit_ - pos_, n);
    if (out_.size() - pos_ < want) {
      size_t grown = std::max({pos_ + want, out_.size() * 2, pos_ + kMinOutputGrowth});
      out_.resize(std::min(grown, limit_));
    }
    return want;
  }

  utils::Result<bool> stored_block() {
    in_.align();
    TW_TRY(need_bits());
    const uint32_t len = in_.take(16);
    const uint32_t nlen = in_.take(16);
    if ((len ^ 0xFFFF) != nlen) return utils::fail("invalid stored block length");
    const size_t n = room(len);
    if (!in_.copy_bytes(reinterpret_cast<uint8_t*>(out_.data()) + pos_, n)) {
      if (in_.source_error()) return utils::fail(*in_.source_error());
      return utils::fail("truncated compressed data");
    }
    pos_ += n;
    return n < len;
  }

  utils::Status build_fixed() {
    std::array<uint8_t, kLitLenSymbols> lit{};
    std::fill(lit.begin(), lit.begin() + 144, 8);
    std::fill(lit.begin() + 144, lit.begin() + 256, 9);
    std::fill(lit.begin() + 256, lit.begin() + 280, 7);
    std::fill(lit.begin() + 280, lit.end(), 8);
    std::array<uint8_t, kDistSymbols> dist{};
    dist.fill(5);
    TW_TRY(build_huffman(lit.data(), lit.size(), fixed_lit_));
    return build_huffman(dist.data(), dist.size(), fixed_dist_);
  }

  // Decodes one symbol; the caller has refilled.
  utils::Result<uint32_t> decode(const Huffman& h) {
    uint32_t e = h.table[in_.peek(h.bits)];
    if (e == kLongCode) e = decode_long(h, in_.peek(kMaxCodeBits));
    if (e == 0) return utils::fail("invalid Huffman code");
    in_.drop(e & 0xF);
    return e >> 4;
  }

  utils::Status read_dynamic_tables() {
    TW_TRY(need_bits());
    const uint32_t nlit = in_.take(5) + 257;
    const uint32_t ndist = in_.take(5) + 1;
    const uint32_t ncode = in_.take(4) + 4;
    if (nlit > 286 || (!deflate64_ && ndist > 30)) {
      return utils::fail("too many length or distance codes");
    }
    std::array<uint8_t, 19> cl{};
    for (uint32_t i = 0; i < ncode; ++i) {
      TW_TRY(need_bits());
      cl[kCodeLengthOrder[i]] = static_cast<uint8_t>(in_.take(3));
    }
    Huffman clh;
    TW_TRY(build_huffman(cl.data(), cl.size(), clh));
    std::array<uint8_t, kLitLenSymbols + kDistSymbols> lengths{};
    uint32_t i = 0;
    while (i < nlit + ndist) {
      TW_TRY(need_bits());
      const uint32_t sym = TW_TRY(decode(clh));
      if (sym < 16) {
        lengths[i++] = static_cast<uint8_t>(sym);
        continue;
      }
      uint32_t repeat = 0;
      uint8_t value = 0;
      if (sym == 16) {
        if (i == 0) return utils::fail("repeat of a code length with none before it");
        value = lengths[i - 1];
        repeat = 3 + in_.take(2);
      } else if (sym == 17) {
        repeat = 3 + in_.take(3);
      } else {
        repeat = 11 + in_.take(7);
      }
      if (i + repeat > nlit + ndist) return utils::fail("code lengths overflow the table");
      std::fill_n(lengths.begin() + i, repeat, value);
      i += repeat;
    }
    if (lengths[256] == 0) return utils::fail("no end-of-block code");
    TW_TRY(build_huffman(lengths.data(), nlit, lit_));
    return build_huffman(lengths.data() + nlit, ndist, dist_);
  }

  // The symbols of one Huffman block; true when the output limit stopped it.
  utils::Result<bool> codes(const Huffman& lit, const Huffman& dist) {
    for (;;) {
      TW_TRY(need_bits());
      const uint32_t sym = TW_TRY(decode(lit));
      if (sym < 256) {
        if (pos_ >= limit_) return true;
        room(1);
        out_[pos_++] = static_cast<char>(sym);
        continue;
      }
      if (sym == 256) return false;
      const uint32_t li = sym - 257;
      if (li >= 29) return utils::fail("invalid length code");
      uint32_t length = 0;
      if (li == 28 && deflate64_) {
        length = 3 + in_.take(16);
      } else {
        length = kLengthBase[li] + in_.take(kLengthExtra[li]);
      }
      TW_TRY(need_bits());
      const uint32_t ds = TW_TRY(decode(dist));
      if (ds >= (deflate64_ ? 32u : 30u)) return utils::fail("invalid distance code");
      const uint32_t distance = kDistBase[ds] + in_.take(kDistExtra[ds]);
      if (distance > pos_) return utils::fail("distance reaches before the start of the output");
      if (pos_ >= limit_) return true;
      const size_t n = room(length);
      copy_match(distance, n);
      if (n < length) return true;
    }
  }

  // Copies `n` bytes from `distance` back; overlapping copies repeat the
  // period, copied in growing non-overlapping pieces.
  void copy_match(uint32_t distance, size_t n) {
    char* p = out_.data();
    const size_t src = pos_ - distance;
    if (distance == 1) {
      std::memset(p + pos_, p[src], n);
      pos_ += n;
      return;
    }
    while (n > 0) {
      const size_t k = std::min(n, pos_ - src);
      std::memcpy(p + pos_, p + src, k);
      pos_ += k;
      n -= k;
    }
  }

  BitReader in_;
  bool deflate64_;
  std::string& out_;
  size_t limit_;
  size_t pos_ = 0;
  Huffman fixed_lit_, fixed_dist_, lit_, dist_;
};

}  // namespace

utils::Result<DecodeEnd> inflate_stream(ByteSource& source, DeflateVariant variant,
                                        std::string& out, size_t limit) {
  Inflater inflater(source, variant, out, limit);
  return inflater.run();
}

}  // namespace tarnwick::archive
