/*
 * Builds ZIP archives byte by byte from a plan, including members that share or overlap data and
 * fields that disagree with the content. make_zip obtains the data of an item from its payload or
 * from compress_member, appends the local record and remembers where it landed; the central
 * directory and end records are then written from those notes. zero_member compresses long runs of
 * zeros in blocks, so the run itself is not held in memory. Deflate64 is encoded here by hand,
 * while the other compressing methods call their libraries. Encoder errors throw.
 */
#include "tools/zip_writer.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include <bzlib.h>
#include <lzma.h>
#include <zlib.h>
#include <zstd.h>

namespace tarnwick::test_tools {

namespace {

// Low byte first whatever the host's byte order, as ZIP requires: 0x0914 is written as 14 09. Bits
// above the low 16 are dropped.
void put16(std::string& o, uint32_t v) {
  o.push_back(static_cast<char>(v & 0xFF));
  o.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void put32(std::string& o, uint32_t v) {
  put16(o, v & 0xFFFF);
  put16(o, v >> 16);
}
void put64(std::string& o, uint64_t v) {
  put32(o, static_cast<uint32_t>(v));
  put32(o, static_cast<uint32_t>(v >> 32));
}

[[noreturn]] void die(const char* what) { throw std::runtime_error(what); }

// ---- Deflate64 fixed-Huffman writer ----

class BitWriter {
 public:
  void bits(uint32_t value, unsigned n) {
    // New bits go above the ones still waiting, so the first field written takes the lowest bits
    // of a byte. Fewer than 8 bits wait between calls. The value must fit in n bits, or its excess
    // would spill into the next field.
    acc_ |= static_cast<uint64_t>(value) << count_;
    count_ += n;
    while (count_ >= 8) {
      out_.push_back(static_cast<char>(acc_ & 0xFF));
      acc_ >>= 8;
      count_ -= 8;
    }
  }
  // A Huffman code, sent most significant bit first.
  void code(uint32_t code, unsigned len) {
    uint32_t r = 0;
    // The bits are mirrored because bits() sends the lowest first: code 0x30 of length 8
    // (00110000) is passed on as 0x0C (00001100).
    for (unsigned i = 0; i < len; ++i) r |= ((code >> i) & 1) << (len - 1 - i);
    bits(r, len);
  }
  std::string finish() {
    // Fills the last partial byte with zero bits, which makes bits() push it out. The text is
    // moved away, so the writer is done after this call.
    if (count_ > 0) bits(0, 8 - count_);
    return std::move(out_);
  }

 private:
  std::string out_;
  uint64_t acc_ = 0;
  unsigned count_ = 0;
};

// The fixed literal and length code of Deflate, in its four ranges. Symbol 0 gets the 8-bit code
// 0x30, symbol 256 (end of block) seven zero bits, and symbol 285 the 8-bit code 0xC5.
void fixed_symbol(BitWriter& w, uint32_t sym) {
  if (sym < 144) w.code(0x30 + sym, 8);
  else if (sym < 256) w.code(0x190 + sym - 144, 9);
  else if (sym < 280) w.code(sym - 256, 7);
  else w.code(0xC0 + sym - 280, 8);
}

// Entry i belongs to length symbol 257 + i: the shortest match it stands for and, in kLenExtra,
// how many extra bits are added to that. Symbol 285 is handled apart in fixed_match.
constexpr std::array<uint16_t, 28> kLenBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,
                                               15, 17, 19, 23, 27, 31, 35, 43, 51,  59,
                                               67, 83, 99, 115, 131, 163, 195, 227};
constexpr std::array<uint8_t, 28> kLenExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2,
                                               2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5};
// Deflate64 uses distance codes 30 and 31, which plain Deflate does not. The last one starts at
// 49153 and has 14 extra bits, so it reaches 49153 + 16383 = 65536, the window size.
constexpr std::array<uint32_t, 32> kDistBase = {
    1,    2,    3,    4,    5,    7,     9,     13,    17,    25,    33,
    49,   65,   97,   129,  193,  257,   385,   513,   769,   1025,  1537,
    2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577, 32769, 49153};
constexpr std::array<uint8_t, 32> kDistExtra = {0, 0, 0, 0, 1, 1, 2,  2,  3,  3,  4,
                                                4, 5, 5, 6, 6, 7, 7,  8,  8,  9,  9,
                                                10, 10, 11, 11, 12, 12, 13, 13, 14, 14};
// The longest match is the base 3 plus the largest 16-bit extra value, 65535.
constexpr uint32_t kMaxMatch = 65'538;
constexpr uint32_t kWindow = 65'536;

// Needs a length from 3 to kMaxMatch and a distance from 1 to kWindow; below these the table
// searches would run off the front. In Deflate64 symbol 285 means length 3 plus a 16-bit value,
// unlike the fixed 258 of plain Deflate.
void fixed_match(BitWriter& w, uint32_t len, uint32_t dist) {
  if (len >= 258) {
    fixed_symbol(w, 285);
    w.bits(len - 3, 16);
  } else {
    // Finds the last base not above the length. Length 20 stops at base 19, index 12, and is sent
    // as symbol 269 with the value 1 in 2 extra bits.
    size_t i = kLenBase.size() - 1;
    while (kLenBase[i] > len) --i;
    fixed_symbol(w, 257 + static_cast<uint32_t>(i));
    w.bits(len - kLenBase[i], kLenExtra[i]);
  }
  size_t d = kDistBase.size() - 1;
  while (kDistBase[d] > dist) --d;
  // Distance codes are plain 5-bit numbers but still Huffman codes, so they go through code(),
  // while the extra bits go through bits(). Distance 100 is code 13 (base 97) with the value 3 in
  // 5 bits.
  w.code(static_cast<uint32_t>(d), 5);
  w.bits(dist - kDistBase[d], kDistExtra[d]);
}

std::string zlib_raw(std::string_view content) {
  z_stream zs{};
  // Negative window bits give a bare Deflate stream, which is what a ZIP member holds.
  if (deflateInit2(&zs, 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) die("zlib");
  std::string out(deflateBound(&zs, content.size()), '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
  zs.avail_in = static_cast<uInt>(content.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  if (deflate(&zs, Z_FINISH) != Z_STREAM_END) die("zlib deflate");
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

// Streams `size` zero bytes through an encoder: `step(in, n, last, out)`.
template <typename Step>
void feed_zeros(uint64_t size, Step step) {
  static const std::string zeros(1 << 20, '\0');
  // An empty run still needs one call with last set, or the encoder would not finish its stream. A
  // run of 2.5 MiB makes three calls, and the third, of half a MiB, is the last.
  if (size == 0) step(zeros.data(), 0, true);
  while (size > 0) {
    const size_t n = static_cast<size_t>(std::min<uint64_t>(size, zeros.size()));
    size -= n;
    step(zeros.data(), n, size == 0);
  }
}

// The prefix ZIP puts before LZMA data: a version, the size of the properties (5), then the
// properties themselves. With lc 3, lp 0 and pb 2 the first property byte is (2 * 5 + 0) * 9 + 3 =
// 93.
std::string lzma_header(const lzma_options_lzma& opt) {
  std::string h;
  put16(h, 0x0914);  // encoder version 9.20 (informational)
  put16(h, 5);
  h.push_back(static_cast<char>((opt.pb * 5 + opt.lp) * 9 + opt.lc));
  put32(h, opt.dict_size);
  return h;
}

// Runs a liblzma encoder over `size` zero bytes or over `content`.
std::string lzma_run(lzma_stream& ls, std::string_view content, std::optional<uint64_t> zeros) {
  std::string out;
  std::vector<uint8_t> buf(1 << 16);
  auto pump = [&](const char* data, size_t n, bool last) {
    ls.next_in = reinterpret_cast<const uint8_t*>(data);
    ls.avail_in = n;
    for (;;) {
      ls.next_out = buf.data();
      ls.avail_out = buf.size();
      const lzma_ret rc = lzma_code(&ls, last ? LZMA_FINISH : LZMA_RUN);
      // Output is collected before the result is looked at, because the call that reports the
      // stream end may also have produced bytes.
      out.append(reinterpret_cast<char*>(buf.data()), buf.size() - ls.avail_out);
      if (rc == LZMA_STREAM_END) return;
      if (rc != LZMA_OK) die("lzma encode");
      // Before the last block, used-up input is enough to return; the encoder may hold data back
      // and release it in a later call.
      if (!last && ls.avail_in == 0) return;
    }
  };
  if (zeros) feed_zeros(*zeros, pump);
  else pump(content.data(), content.size(), true);
  lzma_end(&ls);
  return out;
}

std::string lzma1(std::string_view content, std::optional<uint64_t> zeros, bool end_marker) {
  lzma_options_lzma opt{};
  // The fast mode for zero runs: the normal mode's binary trees crawl on them.
  lzma_lzma_preset(&opt, zeros ? 0 : 6);
  lzma_filter filters[2] = {{LZMA_FILTER_LZMA1EXT, &opt}, {LZMA_VLI_UNKNOWN, nullptr}};
  // Decides whether the stream closes with an end marker. It is set after the preset has filled
  // opt and before the encoder is created, which reads opt through the filter.
  opt.ext_flags = end_marker ? LZMA_LZMA1EXT_ALLOW_EOPM : 0;
  lzma_stream ls = LZMA_STREAM_INIT;
  if (lzma_raw_encoder(&ls, filters) != LZMA_OK) die("lzma raw encoder");
  return lzma_header(opt) + lzma_run(ls, content, zeros);
}

std::string xz(std::string_view content, std::optional<uint64_t> zeros) {
  lzma_stream ls = LZMA_STREAM_INIT;
  // The xz format carries its own headers and check, so no ZIP-specific prefix is added as for
  // LZMA.
  if (lzma_easy_encoder(&ls, zeros ? 0 : 6, LZMA_CHECK_CRC32) != LZMA_OK) die("xz encoder");
  return lzma_run(ls, content, zeros);
}

std::string bzip2(std::string_view content, std::optional<uint64_t> zeros) {
  bz_stream bs{};
  // The level sets the block size in units of 100 kB, so zero runs use the smallest block and
  // content the largest.
  if (BZ2_bzCompressInit(&bs, zeros ? 1 : 9, 0, 0) != BZ_OK) die("bzip2 init");
  std::string out;
  std::vector<char> buf(1 << 16);
  auto pump = [&](const char* data, size_t n, bool last) {
    bs.next_in = const_cast<char*>(data);
    bs.avail_in = static_cast<unsigned>(n);
    for (;;) {
      bs.next_out = buf.data();
      bs.avail_out = static_cast<unsigned>(buf.size());
      const int rc = BZ2_bzCompress(&bs, last ? BZ_FINISH : BZ_RUN);
      out.append(buf.data(), buf.size() - bs.avail_out);
      if (rc == BZ_STREAM_END) return;
      // BZ_FINISH_OK means there is more to write than the buffer could take, so the loop goes
      // round again with the buffer emptied.
      if (rc != BZ_RUN_OK && rc != BZ_FINISH_OK) die("bzip2 compress");
      if (!last && bs.avail_in == 0) return;
    }
  };
  if (zeros) feed_zeros(*zeros, pump);
  else pump(content.data(), content.size(), true);
  BZ2_bzCompressEnd(&bs);
  return out;
}

std::string zstd(std::string_view content, std::optional<uint64_t> zeros) {
  ZSTD_CCtx* cc = ZSTD_createCCtx();
  ZSTD_CCtx_setParameter(cc, ZSTD_c_compressionLevel, 3);
  std::string out;
  std::vector<char> buf(ZSTD_CStreamOutSize());
  auto pump = [&](const char* data, size_t n, bool last) {
    ZSTD_inBuffer in{data, n, 0};
    for (;;) {
      ZSTD_outBuffer o{buf.data(), buf.size(), 0};
      const size_t rc = ZSTD_compressStream2(cc, &o, &in, last ? ZSTD_e_end : ZSTD_e_continue);
      if (ZSTD_isError(rc)) die("zstd compress");
      out.append(buf.data(), o.pos);
      // When ending, the result is the number of bytes still to be flushed, and 0 means the frame
      // is complete. Otherwise the block is done once its input is consumed.
      if (last ? rc == 0 : in.pos == in.size) return;
    }
  };
  if (zeros) feed_zeros(*zeros, pump);
  else pump(content.data(), content.size(), true);
  ZSTD_freeCCtx(cc);
  return out;
}

std::string deflate_zeros(uint64_t size) {
  z_stream zs{};
  if (deflateInit2(&zs, 1, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK) die("zlib");
  std::string out;
  std::vector<char> buf(1 << 16);
  feed_zeros(size, [&](const char* data, size_t n, bool last) {
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    zs.avail_in = static_cast<uInt>(n);
    for (;;) {
      zs.next_out = reinterpret_cast<Bytef*>(buf.data());
      zs.avail_out = static_cast<uInt>(buf.size());
      const int rc = deflate(&zs, last ? Z_FINISH : Z_NO_FLUSH);
      out.append(buf.data(), buf.size() - zs.avail_out);
      if (rc == Z_STREAM_END) return;
      // Z_BUF_ERROR means that no progress was possible in this call and is not fatal to the
      // stream.
      if (rc != Z_OK && rc != Z_BUF_ERROR) die("zlib deflate");
      if (!last && zs.avail_in == 0) return;
    }
  });
  deflateEnd(&zs);
  return out;
}

// One literal zero gives the decoder a byte to copy, and matches at distance 1 repeat it. A full
// match covers 65,538 bytes in 29 bits: 8 for the symbol, 16 for the length and 5 for the
// distance.
std::string deflate64_zeros(uint64_t size) {
  BitWriter w;
  w.bits(1, 1);  // final block
  w.bits(1, 2);  // fixed Huffman
  if (size > 0) {
    fixed_symbol(w, 0);
    --size;
  }
  // Matches need at least 3 bytes, so a remainder of 1 or 2 goes out as literals. Size 65541
  // becomes a literal, one match of 65538 and two literals.
  while (size >= 3) {
    const uint32_t len = static_cast<uint32_t>(std::min<uint64_t>(size, kMaxMatch));
    fixed_match(w, len, 1);
    size -= len;
  }
  while (size-- > 0) fixed_symbol(w, 0);
  fixed_symbol(w, 256);
  return w.finish();
}

}  // namespace

// A greedy encoder that writes one fixed-Huffman block. head holds the latest position for a hash
// of three bytes, and prev links each position to the one before it with the same hash; -1 ends a
// chain. Positions are 32-bit signed, which bounds the content length below 2 GiB.
std::string deflate64_fixed(std::string_view content) {
  BitWriter w;
  w.bits(1, 1);
  w.bits(1, 2);
  constexpr uint32_t kHashSize = 1 << 16;
  constexpr int kChainDepth = 64;
  std::vector<int32_t> head(kHashSize, -1);
  std::vector<int32_t> prev(content.size(), -1);
  auto hash = [&](size_t i) {
    const auto* p = reinterpret_cast<const uint8_t*>(content.data()) + i;
    return ((p[0] << 10) ^ (p[1] << 5) ^ p[2]) & (kHashSize - 1);
  };
  auto insert = [&](size_t i) {
    // The last two positions have too few bytes after them to hash.
    if (i + 3 > content.size()) return;
    const uint32_t h = hash(i);
    prev[i] = head[h];
    head[h] = static_cast<int32_t>(i);
  };
  size_t i = 0;
  while (i < content.size()) {
    uint32_t best_len = 0;
    uint32_t best_dist = 0;
    if (i + 3 <= content.size()) {
      // The search runs before position i is inserted, so i cannot find itself at distance 0.
      int64_t cand = head[hash(i)];
      for (int depth = 0; cand >= 0 && depth < kChainDepth; ++depth, cand = prev[cand]) {
        const size_t dist = i - static_cast<size_t>(cand);
        // Chains run from newest to oldest, so once one candidate is too far back the rest are
        // too.
        if (dist > kWindow) break;
        const size_t max = std::min<size_t>(kMaxMatch, content.size() - i);
        // A match may run past i into the bytes it is producing. For "aaaa" the first a is a
        // literal and the rest is a match of length 3 at distance 1.
        size_t len = 0;
        while (len < max && content[cand + len] == content[i + len]) ++len;
        // A strict comparison keeps the nearest of equally long matches, which needs no more
        // distance bits than a farther one.
        if (len > best_len) {
          best_len = static_cast<uint32_t>(len);
          best_dist = static_cast<uint32_t>(dist);
          if (len == max) break;
        }
      }
    }
    // Different bytes can share a hash, so a candidate may match fewer than 3 bytes; a literal is
    // written then.
    if (best_len >= 3) {
      fixed_match(w, best_len, best_dist);
      // Positions inside the match are entered too, so later data can refer to them.
      for (size_t k = 0; k < best_len; ++k) insert(i + k);
      i += best_len;
    } else {
      // The cast keeps bytes from 0x80 up in the literal range; a signed char would widen to a
      // huge symbol number.
      fixed_symbol(w, static_cast<uint8_t>(content[i]));
      insert(i);
      ++i;
    }
  }
  fixed_symbol(w, 256);
  return w.finish();
}

// The numbers are ZIP method ids, with 0 for stored data. The end marker choice affects method 14
// alone.
std::string compress_member(uint16_t method, std::string_view content, bool lzma_end_marker) {
  switch (method) {
    case 0: return std::string(content);
    case 8: return zlib_raw(content);
    case 9: return deflate64_fixed(content);
    case 12: return bzip2(content, std::nullopt);
    case 14: return lzma1(content, std::nullopt, lzma_end_marker);
    case 93: return zstd(content, std::nullopt);
    case 95: return xz(content, std::nullopt);
    default: die("compress_member: no encoder for this method");
  }
}

// Stored data is refused, since it would take as many bytes as the run itself.
std::string zero_member(uint16_t method, uint64_t size) {
  switch (method) {
    case 8: return deflate_zeros(size);
    case 9: return deflate64_zeros(size);
    case 12: return bzip2({}, size);
    case 14: return lzma1({}, size, true);
    case 93: return zstd({}, size);
    case 95: return xz({}, size);
    default: die("zero_member: not a compressing method");
  }
}

std::string make_zip(const ZipPlan& plan) {
  // What the central directory needs to know about an item. Each item adds one entry, so placed[k]
  // belongs to plan.items[k].
  struct Placed {
    uint64_t offset;
    uint32_t crc;
    uint64_t csize;
    uint64_t usize;
    uint16_t flags;
  };
  std::string out;
  std::vector<Placed> placed;
  for (const ZipItem& it : plan.items) {
    // Such an item adds a directory entry but no local record. same_data_as must name an earlier
    // item, or at() throws, and inside_previous needs an item before it.
    if (it.same_data_as || it.inside_previous) {
      Placed p = it.same_data_as ? placed.at(*it.same_data_as) : placed.back();
      // Moves the offset past the previous item's fixed 30-byte header and its name, then on by
      // the given amount. From offset 100 with a 5-byte name and an amount of 0 it becomes 135.
      if (it.inside_previous) p.offset += 30 + plan.items[placed.size() - 1].name.size() +
                                          *it.inside_previous;
      placed.push_back(p);
      continue;
    }
    const std::string data = it.payload ? *it.payload
                                        : compress_member(it.method, it.content, it.lzma_end_marker);
    uint16_t flags = it.extra_flags;
    if (it.data_descriptor) flags |= 0x0008;
    // For LZMA, flag bit 1 tells the reader that the stream has an end marker. A ready payload
    // does not set it, so its caller passes the bit in extra_flags where needed.
    if (it.method == 14 && !it.payload && it.lzma_end_marker) flags |= 0x0002;
    // Checksum and size default to those of content, not of what a payload unpacks to. An item
    // with a payload therefore sets crc and declared_size when they should describe that data.
    const uint32_t crc = it.crc ? *it.crc
                                : static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(
                                                                     it.content.data()),
                                                                 static_cast<uInt>(it.content.size())));
    const uint64_t usize = it.declared_size.value_or(it.content.size());
    const Placed p{out.size(), crc, data.size(), usize, flags};
    placed.push_back(p);

    std::string extra;
    if (it.zip64) {
      put16(extra, 0x0001);
      // Two 8-byte values, the uncompressed size before the compressed one.
      put16(extra, 16);
      put64(extra, usize);
      put64(extra, data.size());
    }
    put32(out, 0x04034b50);
    put16(out, it.zip64 ? 45 : 20);
    put16(out, flags);
    put16(out, it.method);
    put16(out, 0);  // time
    put16(out, 0x21);  // date 1980-01-01
    const bool dd = it.data_descriptor;
    // With a data descriptor the checksum is not given here but after the data.
    put32(out, dd ? 0 : crc);
    // All ones send the reader to the ZIP64 extra field; this takes precedence over the zero that
    // a data descriptor calls for.
    put32(out, it.zip64 ? 0xFFFFFFFF : (dd ? 0 : static_cast<uint32_t>(data.size())));
    put32(out, it.zip64 ? 0xFFFFFFFF : (dd ? 0 : static_cast<uint32_t>(usize)));
    put16(out, static_cast<uint32_t>(it.name.size()));
    put16(out, static_cast<uint32_t>(extra.size()));
    out += it.name;
    out += extra;
    out += data;
    if (dd) {
      put32(out, 0x08074b50);
      put32(out, crc);
      // The descriptor puts the compressed size first, the reverse of the extra field, and widens
      // both sizes to 8 bytes under ZIP64.
      if (it.zip64) {
        put64(out, data.size());
        put64(out, usize);
      } else {
        put32(out, static_cast<uint32_t>(data.size()));
        put32(out, static_cast<uint32_t>(usize));
      }
    }
  }
  const uint64_t dir_offset = out.size();
  for (size_t k = 0; k < plan.items.size(); ++k) {
    const ZipItem& it = plan.items[k];
    const Placed& p = placed[k];
    std::string extra;
    if (it.zip64) {
      put16(extra, 0x0001);
      // Three values here, as the directory entry also carries the offset of the local header.
      put16(extra, 24);
      put64(extra, p.usize);
      put64(extra, p.csize);
      put64(extra, p.offset);
    }
    put32(out, 0x02014b50);
    put16(out, 0x031E);  // made by: Unix, 3.0
    put16(out, it.zip64 ? 45 : 20);
    put16(out, p.flags);
    // An item sharing another's data takes over its method too, while one placed inside the
    // previous item keeps its own.
    put16(out, it.same_data_as ? plan.items[*it.same_data_as].method : it.method);
    put16(out, 0);
    put16(out, 0x21);
    // The directory holds the real checksum and sizes even where the local header has zeros for a
    // data descriptor.
    put32(out, p.crc);
    put32(out, it.zip64 ? 0xFFFFFFFF : static_cast<uint32_t>(p.csize));
    put32(out, it.zip64 ? 0xFFFFFFFF : static_cast<uint32_t>(p.usize));
    put16(out, static_cast<uint32_t>(it.name.size()));
    put16(out, static_cast<uint32_t>(extra.size()));
    put16(out, 0);  // comment
    put16(out, 0);  // disk
    put16(out, 0);  // internal attributes
    put32(out, 0);  // external attributes
    put32(out, it.zip64 ? 0xFFFFFFFF : static_cast<uint32_t>(p.offset));
    out += it.name;
    out += extra;
  }
  const uint64_t dir_size = out.size() - dir_offset;
  const uint64_t count = plan.items.size();
  if (plan.zip64_end) {
    const uint64_t rec = out.size();
    put32(out, 0x06064b50);
    // The size of the rest of the record, without the signature and this field itself: 56 - 12 =
    // 44.
    put64(out, 44);
    put16(out, 0x031E);
    put16(out, 45);
    put32(out, 0);
    put32(out, 0);
    put64(out, count);
    put64(out, count);
    put64(out, dir_size);
    put64(out, dir_offset);
    put32(out, 0x07064b50);
    put32(out, 0);
    // The locator gives the position of the ZIP64 end record, which was noted before that record
    // was written.
    put64(out, rec);
    put32(out, 1);
  }
  put32(out, 0x06054b50);
  put16(out, 0);
  put16(out, 0);
  // All ones refer the reader to the ZIP64 record. Without it the count must fit in 16 bits, and
  // the directory's size and offset in 32.
  put16(out, plan.zip64_end ? 0xFFFF : static_cast<uint32_t>(count));
  put16(out, plan.zip64_end ? 0xFFFF : static_cast<uint32_t>(count));
  put32(out, plan.zip64_end ? 0xFFFFFFFF : static_cast<uint32_t>(dir_size));
  put32(out, plan.zip64_end ? 0xFFFFFFFF : static_cast<uint32_t>(dir_offset));
  put16(out, static_cast<uint32_t>(plan.comment.size()));
  out += plan.comment;
  return out;
}

}  // namespace tarnwick::test_tools
