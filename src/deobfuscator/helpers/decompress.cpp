// Bounded decompression loops. Every decoder pulls at most kReadChunk bytes
// of output per step and checks the running total against the cap before
// keeping them, so a compression bomb costs at most cap + one read.
#include "deobfuscator/helpers/decompress.hpp"

#include <bzlib.h>

#include <algorithm>
#include <array>
#include <utility>

#include "deobfuscator/helpers/decode_ops.hpp"
#include "utils/inflate.hpp"
#include "utils/log.hpp"

namespace tarnwick::deobfuscator::helpers::safe_exec {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::deobfuscator::helpers::safe_exec";

// Decompressed data is pulled in reads of this size.
constexpr size_t kReadChunk = 8192;
// The bzip2 decoder is fed input chunks of at most this size.
constexpr size_t kBzip2InputChunk = 8192;
// Inputs of at most this many bytes skip the low-consumption test: short
// streams carry proportionally large headers and trailers.
constexpr size_t kLowConsumptionMinInput = 100;
// A raw DEFLATE result that used less than this share of the input was most
// likely decoded from bytes that were never DEFLATE data.
constexpr double kLowConsumptionRatio = 0.1;

using utils::kGzipBits;
using utils::kRawDeflateBits;
using utils::kZlibBits;

thread_local uint64_t tls_max_decompress_size = kDefaultMaxDecompressSize;

std::string reserve_output(uint64_t limit, size_t input_len) {
  std::string out;
  const uint64_t want = std::min<uint64_t>(limit, static_cast<uint64_t>(input_len) * 4);
  out.reserve(static_cast<size_t>(want));
  return out;
}

// Adds one read to the output; false (after the warning) when it would take
// the total past the limit.
bool keep_read(std::string& out, const char* data, size_t n, uint64_t limit,
               std::string_view op) {
  const uint64_t total = static_cast<uint64_t>(out.size()) + n;
  if (total > limit) {
    TW_WARN("{}: Decompression limit exceeded ({} > {} bytes), aborting", op, total, limit);
    return false;
  }
  out.append(data, n);
  return true;
}

struct InflateOutcome {
  std::string bytes;
  uint64_t consumed = 0;  // input bytes read up to the end of the stream
};

// Raw DEFLATE, zlib and gzip through the one inflate loop, within `limit`.
// A stream that stops before its end is corrupt: no result.
std::optional<InflateOutcome> inflate_bounded(std::string_view data, uint64_t limit,
                                              int window_bits, std::string_view op) {
  InflateOutcome outcome{reserve_output(limit, data.size()), 0};
  const auto consumed = utils::inflate_stream(data, window_bits, [&](std::string_view piece) {
    return keep_read(outcome.bytes, piece.data(), piece.size(), limit, op);
  });
  if (!consumed) return std::nullopt;
  outcome.consumed = *consumed;
  return outcome;
}

}  // namespace

uint64_t max_decompress_size() { return tls_max_decompress_size; }

ScopedMaxDecompressSize::ScopedMaxDecompressSize(uint64_t bytes)
    : previous_(std::exchange(tls_max_decompress_size, bytes)) {}

ScopedMaxDecompressSize::~ScopedMaxDecompressSize() { tls_max_decompress_size = previous_; }

std::optional<std::string> gzinflate_bounded(std::string_view data, uint64_t limit) {
  auto outcome = inflate_bounded(data, limit, kRawDeflateBits, "gzinflate");
  if (!outcome) return std::nullopt;
  const uint64_t input_len = data.size();
  const uint64_t consumed = outcome->consumed;
  if (input_len > kLowConsumptionMinInput && consumed > 0) {
    const double ratio = static_cast<double>(consumed) / static_cast<double>(input_len);
    if (ratio < kLowConsumptionRatio) {
      TW_DEBUG("gzinflate: Low input consumption ({}/{} = {:.1}%), likely not valid DEFLATE data",
               consumed, input_len, ratio * 100.0);
      return std::nullopt;
    }
  }
  return decode_ops::latin1_text(outcome->bytes);
}

std::optional<std::string> gzinflate(std::string_view data) {
  return gzinflate_bounded(data, max_decompress_size());
}

std::optional<std::string> gzuncompress_bounded(std::string_view data, uint64_t limit) {
  auto outcome = inflate_bounded(data, limit, kZlibBits, "gzuncompress");
  if (!outcome) return std::nullopt;
  return decode_ops::latin1_text(outcome->bytes);
}

std::optional<std::string> gzuncompress(std::string_view data) {
  return gzuncompress_bounded(data, max_decompress_size());
}

std::optional<std::string> gzdecode_bounded(std::string_view data, uint64_t limit) {
  auto outcome = inflate_bounded(data, limit, kGzipBits, "gzdecode");
  if (!outcome) return std::nullopt;
  return decode_ops::latin1_text(outcome->bytes);
}

std::optional<std::string> bzdecompress_bounded(std::string_view data, uint64_t limit) {
  bz_stream bs{};
  if (BZ2_bzDecompressInit(&bs, 0, 0) != BZ_OK) return std::nullopt;
  struct Guard {
    bz_stream* bs;
    ~Guard() { BZ2_bzDecompressEnd(bs); }
  } guard{&bs};

  std::string out = reserve_output(limit, data.size());
  std::array<char, kReadChunk> buf;
  size_t fed = 0;
  for (;;) {
    if (bs.avail_in == 0 && fed < data.size()) {
      const size_t n = std::min(kBzip2InputChunk, data.size() - fed);
      bs.next_in = const_cast<char*>(data.data() + fed);
      bs.avail_in = static_cast<unsigned>(n);
      fed += n;
    }
    bs.next_out = buf.data();
    bs.avail_out = static_cast<unsigned>(buf.size());
    const unsigned in_before = bs.avail_in;
    const int rc = BZ2_bzDecompress(&bs);
    if (rc != BZ_OK && rc != BZ_STREAM_END) return std::nullopt;
    const size_t produced = buf.size() - bs.avail_out;
    if (produced > 0 && !keep_read(out, buf.data(), produced, limit, "bzdecompress")) {
      return std::nullopt;
    }
    if (rc == BZ_STREAM_END) break;  // a second concatenated stream is not decoded
    // Input exhausted inside the stream: the decoder can make no progress.
    const bool stalled = produced == 0 && bs.avail_in == in_before;
    if (stalled && bs.avail_in == 0 && fed == data.size()) return std::nullopt;
    if (stalled && bs.avail_in != 0) return std::nullopt;  // no progress possible
  }
  return decode_ops::latin1_text(out);
}

std::optional<std::string> bzdecompress(std::string_view data) {
  return bzdecompress_bounded(data, max_decompress_size());
}

}  // namespace tarnwick::deobfuscator::helpers::safe_exec
