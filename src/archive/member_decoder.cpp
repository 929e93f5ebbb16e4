// Member decoders over Debian's decompression libraries.
//
// Every decoder follows the same loop: keep one input piece (64 KiB) and the
// free tail of the output buffer in front of the library; grow the buffer
// geometrically but never past the limit; stop at the limit, at the end of
// the member's stream, or with an error when the input ends before the
// stream does or a round makes no progress. Memory beyond the output is the
// library's state, bounded by the format (zlib, bzip2), by clamping (LZMA
// dictionary) or by an explicit limit (XZ memory, zstd window).
#include "archive/member_decoder.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include <bzlib.h>
#include <fmt/format.h>
#include <lzma.h>
#include <zlib.h>
#include <zstd.h>
#include <zstd_errors.h>

#include "archive/zip_reader.hpp"
#include "utils/sys.hpp"
#include "utils/sys/env.hpp"

namespace tarnwick::archive {

namespace {

// Upper bound for one input piece; `Pump` allocates less when the source says that fewer bytes
// remain.
constexpr size_t kInputChunk = 65'536;
// The first output step; later steps double the buffer.
constexpr size_t kFirstOutputStep = 16'384;
// General-purpose flag: the LZMA stream ends with an end-of-payload marker.
constexpr uint16_t kFlagLzmaEndMarker = 0x0002;
// The ZIP LZMA header: 2 version bytes, 2 bytes properties size (5), then
// the 5 property bytes (lc/lp/pb and the dictionary size).
constexpr size_t kLzmaHeaderBytes = 9;

// The output buffer and the input piece shared by the library loops.
class Pump {
 public:
  // Writing starts behind whatever `out` already holds, and those bytes count towards `limit`. The
  // input buffer follows the source's hint: a hint of 300 gives 300 bytes, an unknown size gives
  // the full 65,536. The lower bound of 1 matters for a hint of 0: a read into an empty buffer
  // would return 0 and look like the end of the input.
  Pump(ByteSource& source, std::string& out, size_t limit)
      : source_(source),
        out_(out),
        limit_(limit),
        pos_(out.size()),
        in_(static_cast<size_t>(std::clamp<uint64_t>(source.remaining_hint(), 1, kInputChunk))) {}
  // Cuts off the grown but unwritten tail on every return path, errors included, so the caller
  // sees exactly the bytes produced. `out` must therefore outlive the pump.
  ~Pump() { out_.resize(pos_); }
  // Two copies would each resize the same string to their own position.
  Pump(const Pump&) = delete;
  Pump& operator=(const Pump&) = delete;

  // Pulls the next input piece when the last one is used up.
  utils::Status fill() {
    // Unconsumed bytes stay in front of the library until it has taken them all. Once a read has
    // returned 0 the source is not asked again.
    if (in_pos_ < in_len_ || ended_) return {};
    auto n = TW_TRY(source_.read(in_.data(), in_.size()));
    in_pos_ = 0;
    in_len_ = n;
    if (n == 0) ended_ = true;
    return {};
  }
  // Turns true only after a read has returned 0, not when the last piece is used up, so the loops
  // call `fill()` before they test it.
  [[nodiscard]] bool input_ended() const { return ended_ && in_pos_ == in_len_; }
  [[nodiscard]] const uint8_t* in() const { return in_.data() + in_pos_; }
  [[nodiscard]] size_t in_left() const { return in_len_ - in_pos_; }
  void used(size_t n) { in_pos_ += n; }

  // Also true when `out` arrived longer than the limit; then nothing is decoded.
  [[nodiscard]] bool full() const { return pos_ >= limit_; }
  // The free output space after growing (never past the limit).
  std::pair<uint8_t*, size_t> space() {
    // Grows only when the last byte of space is used. From an empty `out` with a limit of 100,000
    // the sizes are 16,384, 32,768, 65,536 and 100,000. The resize may move the string, so a
    // pointer from an earlier call must not be kept. As long as `full()` is false, the space
    // returned is not empty.
    if (pos_ == out_.size() && pos_ < limit_) {
      const size_t grown = std::max(out_.size() * 2, pos_ + kFirstOutputStep);
      out_.resize(std::min(grown, limit_));
    }
    return {reinterpret_cast<uint8_t*>(out_.data()) + pos_, out_.size() - pos_};
  }
  void wrote(size_t n) { pos_ += n; }
  // The length of `out` including what it held at construction, not this decoder's output alone.
  [[nodiscard]] size_t produced() const { return pos_; }

 private:
  ByteSource& source_;
  std::string& out_;
  size_t limit_;
  size_t pos_;
  std::vector<uint8_t> in_;
  size_t in_pos_ = 0;
  size_t in_len_ = 0;
  bool ended_ = false;
};

utils::Error truncated() { return utils::Error("truncated compressed data"); }

// Stored data has no end mark of its own, so the end of the source is the end of the member. The
// limit is tested first: a 10-byte member with a limit of 10 gives LimitReached, not StreamEnd.
utils::Result<DecodeEnd> decode_stored(ByteSource& source, std::string& out, size_t limit) {
  Pump pump(source, out, limit);
  for (;;) {
    if (pump.full()) return DecodeEnd::LimitReached;
    TW_TRY(pump.fill());
    if (pump.input_ended()) return DecodeEnd::StreamEnd;
    auto [dst, room] = pump.space();
    // At least 1 here, because both a full output and an ended input have been ruled out; each
    // round makes progress.
    const size_t n = std::min(room, pump.in_left());
    std::memcpy(dst, pump.in(), n);
    pump.used(n);
    pump.wrote(n);
  }
}

utils::Result<DecodeEnd> decode_deflate(ByteSource& source, std::string& out, size_t limit) {
  z_stream zs{};
  // Negative window bits select raw Deflate: ZIP members have no zlib header or trailing checksum.
  if (inflateInit2(&zs, -MAX_WBITS) != Z_OK) return utils::fail("zlib initialisation failed");
  // Set up only after initialisation succeeded. It releases zlib's inner state; the struct itself
  // lives on the stack.
  std::unique_ptr<z_stream, int (*)(z_stream*)> guard(&zs, inflateEnd);
  Pump pump(source, out, limit);
  for (;;) {
    if (pump.full()) return DecodeEnd::LimitReached;
    TW_TRY(pump.fill());
    auto [dst, room] = pump.space();
    zs.next_in = const_cast<Bytef*>(pump.in());
    zs.avail_in = static_cast<uInt>(pump.in_left());
    zs.next_out = dst;
    // zlib counts in 32 bits while the free space may be larger; the remainder is offered in the
    // next round.
    zs.avail_out = static_cast<uInt>(std::min<size_t>(room, UINT32_MAX));
    const int rc = inflate(&zs, Z_NO_FLUSH);
    // `in_left()` still gives the count from before the call, so the difference is what zlib
    // consumed.
    pump.used(pump.in_left() - zs.avail_in);
    pump.wrote(static_cast<size_t>(zs.next_out - dst));
    if (rc == Z_STREAM_END) return DecodeEnd::StreamEnd;
    // This code means that no progress was possible. It proves truncation only once the input has
    // ended. The end is not tested before the call, because zlib may still hold output that did
    // not fit in the previous round.
    if (rc == Z_BUF_ERROR && pump.input_ended()) return utils::fail(truncated());
    if (rc != Z_OK && rc != Z_BUF_ERROR) {
      return utils::fail(fmt::format("invalid Deflate data: {}", zs.msg ? zs.msg : "error"));
    }
  }
}

utils::Result<DecodeEnd> decode_bzip2(ByteSource& source, std::string& out, size_t limit) {
  bz_stream bs{};
  // The zeros ask for no diagnostics and for the faster algorithm instead of the one that saves
  // memory.
  if (BZ2_bzDecompressInit(&bs, 0, 0) != BZ_OK) return utils::fail("bzip2 initialisation failed");
  std::unique_ptr<bz_stream, int (*)(bz_stream*)> guard(&bs, BZ2_bzDecompressEnd);
  Pump pump(source, out, limit);
  for (;;) {
    if (pump.full()) return DecodeEnd::LimitReached;
    TW_TRY(pump.fill());
    auto [dst, room] = pump.space();
    const size_t in_before = pump.in_left();
    bs.next_in = const_cast<char*>(reinterpret_cast<const char*>(pump.in()));
    bs.avail_in = static_cast<unsigned>(in_before);
    bs.next_out = reinterpret_cast<char*>(dst);
    bs.avail_out = static_cast<unsigned>(std::min<size_t>(room, UINT32_MAX));
    const int rc = BZ2_bzDecompress(&bs);
    const size_t wrote = static_cast<size_t>(reinterpret_cast<uint8_t*>(bs.next_out) - dst);
    pump.used(in_before - bs.avail_in);
    pump.wrote(wrote);
    if (rc == BZ_STREAM_END) return DecodeEnd::StreamEnd;
    if (rc != BZ_OK) return utils::fail(fmt::format("invalid bzip2 data (code {})", rc));
    // Unlike zlib, bzip2 returns BZ_OK even when it is starved of input, so truncation shows only
    // as a round without output after the end. A round that did write may have more output pending
    // and gets another turn.
    if (pump.input_ended() && wrote == 0) return utils::fail(truncated());
  }
}

// The shared loop of the two liblzma decoders.
utils::Result<DecodeEnd> run_lzma(lzma_stream& ls, Pump& pump, std::string_view what,
                                  uint64_t declared_size, bool size_ends_stream) {
  for (;;) {
    if (pump.full()) return DecodeEnd::LimitReached;
    TW_TRY(pump.fill());
    auto [dst, room] = pump.space();
    const size_t in_before = pump.in_left();
    ls.next_in = pump.in();
    ls.avail_in = in_before;
    ls.next_out = dst;
    ls.avail_out = room;
    // LZMA_FINISH tells liblzma that no more input will come. Once given it has to be given on
    // each later call, which holds because `input_ended()` never turns false again.
    const lzma_ret rc = lzma_code(&ls, pump.input_ended() ? LZMA_FINISH : LZMA_RUN);
    const size_t wrote = static_cast<size_t>(ls.next_out - dst);
    pump.used(in_before - ls.avail_in);
    pump.wrote(wrote);
    if (rc == LZMA_STREAM_END) return DecodeEnd::StreamEnd;
    // The first code comes from the limit that `decode_xz` sets; the second is a failed
    // allocation.
    if (rc == LZMA_MEMLIMIT_ERROR || rc == LZMA_MEM_ERROR) {
      return utils::fail(fmt::format("{} member needs more decoder memory than allowed", what));
    }
    // liblzma reports LZMA_BUF_ERROR only from the second call in a row without progress; the
    // first returns LZMA_OK. The other half of the condition catches that first one.
    if (rc == LZMA_BUF_ERROR || (rc == LZMA_OK && pump.input_ended() && wrote == 0)) {
      // Without an end marker, a stream that produced its declared size and
      // used its input up has ended.
      if (size_ends_stream && pump.produced() == declared_size) return DecodeEnd::StreamEnd;
      return utils::fail(truncated());
    }
    if (rc != LZMA_OK) return utils::fail(fmt::format("invalid {} data (code {})", what, static_cast<int>(rc)));
  }
}

// Loops because a source may deliver fewer bytes than asked for. It reads past the pump, so it
// must run before a `Pump` has buffered anything from the same source.
utils::Status read_exact(ByteSource& source, uint8_t* buf, size_t n) {
  while (n > 0) {
    const size_t got = TW_TRY(source.read(buf, n));
    if (got == 0) return utils::fail(truncated());
    buf += got;
    n -= got;
  }
  return {};
}

utils::Result<DecodeEnd> decode_lzma(const MemberInfo& member, ByteSource& source, std::string& out,
                                     size_t limit) {
  uint8_t h[kLzmaHeaderBytes];
  TW_TRY(read_exact(source, h, sizeof h));
  // The size is little-endian. The version bytes `h[0]` and `h[1]` are not examined.
  if ((h[2] | (h[3] << 8)) != 5) return utils::fail("LZMA properties size is not 5");
  uint32_t props = h[4];
  // The byte packs (pb * 5 + lp) * 9 + lc, so 224 is the largest value. For example, 93 gives lc =
  // 93 % 9 = 3, then 93 / 9 = 10, lp = 10 % 5 = 0 and pb = 10 / 5 = 2. Combinations that liblzma
  // does not accept fail later in `lzma_raw_decoder`.
  if (props >= 9 * 5 * 5) return utils::fail("invalid LZMA properties");
  lzma_options_lzma opt{};
  opt.lc = props % 9;
  props /= 9;
  opt.lp = props % 5;
  opt.pb = props / 5;
  // The casts come before the shifts because a byte of 128 or more shifted by 24 would overflow a
  // signed int.
  const uint32_t dict = static_cast<uint32_t>(h[5]) | (static_cast<uint32_t>(h[6]) << 8) |
                        (static_cast<uint32_t>(h[7]) << 16) | (static_cast<uint32_t>(h[8]) << 24);
  // No back-reference within the first `limit` bytes reaches further than
  // `limit`, so a larger dictionary would only cost memory.
  const uint64_t clamp = std::max<uint64_t>(limit, kLzmaMinDictionary);
  // The upper bound was raised to at least the minimum above, since `std::clamp` needs its bounds
  // in order.
  opt.dict_size = static_cast<uint32_t>(
      std::clamp<uint64_t>(dict, kLzmaMinDictionary, std::min<uint64_t>(clamp, UINT32_MAX)));
  const bool end_marker = (member.flags & kFlagLzmaEndMarker) != 0;
  lzma_filter filters[2];
#ifdef LZMA_FILTER_LZMA1EXT
  filters[0].id = LZMA_FILTER_LZMA1EXT;
  if (end_marker) {
    // All ones in both halves mean that the size is unknown, so only the end marker finishes the
    // stream.
    opt.ext_size_low = UINT32_MAX;
    opt.ext_size_high = UINT32_MAX;
  } else {
    // The decoder stops at the declared size, but a marker found there is accepted too.
    opt.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
    opt.ext_size_low = static_cast<uint32_t>(member.declared_size);
    opt.ext_size_high = static_cast<uint32_t>(member.declared_size >> 32);
  }
#else
  // This filter cannot be told the size, so a stream without a marker ends through the
  // declared-size test in `run_lzma`.
  filters[0].id = LZMA_FILTER_LZMA1;
#endif
  filters[0].options = &opt;
  // Terminates the filter list.
  filters[1].id = LZMA_VLI_UNKNOWN;
  filters[1].options = nullptr;
  lzma_stream ls = LZMA_STREAM_INIT;
  if (lzma_raw_decoder(&ls, filters) != LZMA_OK) return utils::fail("invalid LZMA properties");
  std::unique_ptr<lzma_stream, void (*)(lzma_stream*)> guard(&ls, lzma_end);
  Pump pump(source, out, limit);
  return run_lzma(ls, pump, "LZMA", member.declared_size, !end_marker);
}

utils::Result<DecodeEnd> decode_xz(ByteSource& source, std::string& out, size_t limit) {
  lzma_stream ls = LZMA_STREAM_INIT;
  // Flags of 0 leave concatenated streams off: decoding ends with the first stream.
  if (lzma_stream_decoder(&ls, kXzMemoryLimit, 0) != LZMA_OK) {
    return utils::fail("XZ initialisation failed");
  }
  std::unique_ptr<lzma_stream, void (*)(lzma_stream*)> guard(&ls, lzma_end);
  Pump pump(source, out, limit);
  // An XZ stream marks its own end, so no declared size is passed to stand in for it.
  return run_lzma(ls, pump, "XZ", 0, false);
}

utils::Result<DecodeEnd> decode_zstd(ByteSource& source, std::string& out, size_t limit) {
  std::unique_ptr<ZSTD_DCtx, size_t (*)(ZSTD_DCtx*)> ctx(ZSTD_createDCtx(), ZSTD_freeDCtx);
  if (!ctx) return utils::fail("zstd initialisation failed");
  // A frame that asks for a larger window is refused with an error instead of getting the memory.
  if (ZSTD_isError(ZSTD_DCtx_setParameter(ctx.get(), ZSTD_d_windowLogMax, kZstdWindowLogMax))) {
    return utils::fail("zstd initialisation failed");
  }
  Pump pump(source, out, limit);
  bool in_frame = false;
  for (;;) {
    if (pump.full()) return DecodeEnd::LimitReached;
    TW_TRY(pump.fill());
    // Input may end only between frames. A member without any input ends here at once, with
    // nothing produced.
    if (pump.input_ended()) {
      if (in_frame) return utils::fail(truncated());
      return DecodeEnd::StreamEnd;
    }
    auto [dst, room] = pump.space();
    ZSTD_inBuffer in{pump.in(), pump.in_left(), 0};
    ZSTD_outBuffer o{dst, room, 0};
    const size_t rc = ZSTD_decompressStream(ctx.get(), &o, &in);
    pump.used(in.pos);
    pump.wrote(o.pos);
    if (ZSTD_isError(rc)) {
      if (ZSTD_getErrorCode(rc) == ZSTD_error_frameParameter_windowTooLarge) {
        return utils::fail("zstd frame window exceeds the allowed decoder memory");
      }
      return utils::fail(fmt::format("invalid zstd data: {}", ZSTD_getErrorName(rc)));
    }
    // 0: a frame ended (more frames may follow in the member).
    in_frame = rc != 0;
  }
}

}  // namespace

// Has to list the same methods as the switch in `decode_member`; a new method needs a case in
// both.
bool is_supported_method(uint16_t method) {
  switch (static_cast<ZipMethod>(method)) {
    case ZipMethod::Stored:
    case ZipMethod::Deflate:
    case ZipMethod::Deflate64:
    case ZipMethod::Bzip2:
    case ZipMethod::Lzma:
    case ZipMethod::Zstd:
    case ZipMethod::Xz:
      return true;
    default:
      return false;
  }
}

// Picks the decoder by method number. `member` itself is passed on only for LZMA, which needs its
// flags and declared size.
utils::Result<DecodeEnd> decode_member(const MemberInfo& member, ByteSource& source,
                                       std::string& out, size_t limit) {
  switch (static_cast<ZipMethod>(member.method)) {
    case ZipMethod::Stored:
      return decode_stored(source, out, limit);
    case ZipMethod::Deflate:
      return decode_deflate(source, out, limit);
    case ZipMethod::Deflate64:
      return inflate_stream(source, DeflateVariant::Deflate64, out, limit);
    case ZipMethod::Bzip2:
      return decode_bzip2(source, out, limit);
    case ZipMethod::Lzma:
      return decode_lzma(member, source, out, limit);
    case ZipMethod::Zstd:
      return decode_zstd(source, out, limit);
    case ZipMethod::Xz:
      return decode_xz(source, out, limit);
    default:
      return utils::fail(fmt::format("unsupported compression method {}", member.method));
  }
}

utils::Result<size_t> PreadSource::read(uint8_t* buf, size_t cap) {
  // Compared in 64 bits, as `left_` may exceed `size_t`; the result fits because it is at most
  // `cap`.
  const size_t n = static_cast<size_t>(std::min<uint64_t>(cap, left_));
  if (n == 0) return size_t{0};
  const ssize_t got = utils::sys::pread_full(utils::sys::default_env(), fd_, buf, n, offset_);
  if (got < 0) return utils::fail(fmt::format("read failed: {}", std::strerror(errno)));
  // A short read becomes an error, since passing it on would make a shortened file look like a
  // shorter member.
  if (static_cast<size_t>(got) != n) return utils::fail("archive ended early (file changed?)");
  // The position moves only after a complete read, so a failed one leaves it unchanged. `left_`
  // cannot wrap, as `n` is at most `left_`.
  offset_ += n;
  left_ -= n;
  return n;
}

uint32_t crc32_of(std::string_view bytes) {
  // Gives zlib's starting value, which is also the result for empty input.
  uLong crc = crc32(0L, Z_NULL, 0);
  while (!bytes.empty()) {
    // zlib takes a 32-bit length, so longer data is chained: 5 GiB takes one call with
    // 4,294,967,295 bytes and one with 1,073,741,825, and the result equals that of a single pass.
    const size_t n = std::min<size_t>(bytes.size(), UINT32_MAX);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(n));
    bytes.remove_prefix(n);
  }
  return static_cast<uint32_t>(crc);
}

}  // namespace tarnwick::archive
