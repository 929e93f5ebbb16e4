// The one inflate loop: the three stream forms, truncation, corruption, a
// sink that stops, and the input consumed up to the end of the stream.
#include "utils/inflate.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace tarnwick::utils {
namespace {

// Compresses the text in one call, where window_bits chooses the raw, zlib or gzip form. A single
// deflate with Z_FINISH ends the stream only if the output has room for all of it, hence the
// buffer sized from deflateBound and cut to total_out afterwards.
std::string deflate_as(std::string_view text, int window_bits) {
  z_stream zs{};
  EXPECT_EQ(deflateInit2(&zs, 9, Z_DEFLATED, window_bits, 8, Z_DEFAULT_STRATEGY), Z_OK);
  std::string out(deflateBound(&zs, text.size()) + 32, '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  zs.avail_in = static_cast<uInt>(text.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

TEST(InflateStream, FormsTruncationCorruptionAndStops) {
  // Larger than one output piece and one input chunk of the loop.
  std::string text;
  // Gives about 186 kB of text, also far beyond the 1000-byte cap of the stopping case.
  for (int i = 0; i < 20000; ++i) text += std::to_string(i * 7919) + ",";
  using Kind = InflateFailure::Kind;
  struct Case {
    std::string name;
    std::string data;
    int bits;
    size_t cap;  // the sink stops past this many bytes
    std::optional<Kind> failure;
  };
  const std::string raw = deflate_as(text, kRawDeflateBits);
  const std::string zlib = deflate_as(text, kZlibBits);
  const std::string gzip = deflate_as(text, kGzipBits);
  std::string flipped = zlib;
  // The low four bits of a zlib stream's first byte name the compression method, 8 for deflate.
  // Flipping them gives 7, which makes the header invalid.
  flipped[0] = static_cast<char>(flipped[0] ^ 0x0F);
  const Case cases[] = {
      {"raw", raw, kRawDeflateBits, SIZE_MAX, std::nullopt},
      {"zlib", zlib, kZlibBits, SIZE_MAX, std::nullopt},
      {"gzip", gzip, kGzipBits, SIZE_MAX, std::nullopt},
      {"bytes after the stream are not read", zlib + "trailing", kZlibBits, SIZE_MAX, std::nullopt},
      {"truncated", zlib.substr(0, zlib.size() / 2), kZlibBits, SIZE_MAX, Kind::Truncated},
      {"empty input", "", kZlibBits, SIZE_MAX, Kind::Truncated},
      {"bad header", flipped, kZlibBits, SIZE_MAX, Kind::Corrupt},
      {"zlib read as gzip", zlib, kGzipBits, SIZE_MAX, Kind::Corrupt},
      {"sink stops at its cap", zlib, kZlibBits, 1000, Kind::Stopped},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string out;
    const auto done = inflate_stream(c.data, c.bits, [&](std::string_view piece) {
      // The check comes before the append, so out never grows past the cap, and returning false is
      // what asks the loop to stop.
      if (out.size() + piece.size() > c.cap) return false;
      out.append(piece);
      return true;
    });
    if (c.failure) {
      ASSERT_FALSE(done);
      EXPECT_EQ(done.error().kind, *c.failure) << done.error().message;
      continue;
    }
    ASSERT_TRUE(done) << done.error().message;
    EXPECT_EQ(out, text);
    // Success reports the compressed bytes consumed, not the size of the input: with "trailing"
    // appended, the count must stay 8 below the input's length.
    const size_t stream_bytes = c.bits == kRawDeflateBits ? raw.size()
                                : c.bits == kGzipBits     ? gzip.size()
                                                          : zlib.size();
    EXPECT_EQ(*done, stream_bytes);
  }
}

}  // namespace
}  // namespace tarnwick::utils
