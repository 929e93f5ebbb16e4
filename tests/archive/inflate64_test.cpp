// The Deflate/Deflate64 inflater: against zlib on plain Deflate, against the
// fixed-Huffman Deflate64 writer, at the output limit and on broken streams.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include <zlib.h>

#include "archive/archive.hpp"
#include "tools/zip_writer.hpp"

namespace tarnwick::archive {
namespace {

std::string random_bytes(size_t n, uint32_t seed, int alphabet = 256) {
  std::mt19937 rng(seed);
  std::string s(n, '\0');
  for (auto& c : s) c = static_cast<char>(rng() % alphabet);
  return s;
}

// Byte k appears about twice as often as byte k + 1: Huffman codes of
// every length up to the format's 15 bits.
std::string skewed_bytes(size_t n) {
  std::mt19937 rng(5);
  std::string s(n, '\0');
  for (auto& c : s) {
    int k = 0;
    while (k < 40 && (rng() & 1) != 0) ++k;
    c = static_cast<char>(k);
  }
  return s;
}

std::string zlib_raw(const std::string& in, int level, int strategy) {
  z_stream zs{};
  EXPECT_EQ(deflateInit2(&zs, level, Z_DEFLATED, -15, 8, strategy), Z_OK);
  std::string out(deflateBound(&zs, in.size()), '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  zs.avail_in = static_cast<uInt>(in.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

utils::Result<DecodeEnd> inflate(std::string_view stream, DeflateVariant v, std::string& out,
                                 size_t limit = SIZE_MAX) {
  MemorySource src(stream);
  return inflate_stream(src, v, out, limit);
}

// Plain Deflate through our inflater must agree with zlib's encoder on
// stored, fixed and dynamic blocks, long and overlapping matches.
TEST(Inflate64, PlainDeflateAgreesWithZlib) {
  std::string text;
  for (int i = 0; i < 3000; ++i) text += "<?php echo $line" + std::to_string(i % 97) + "; ?>\n";
  struct Case {
    const char* what;
    std::string input;
    int level;
    int strategy;
  };
  const Case cases[] = {
      {"empty", "", 6, Z_DEFAULT_STRATEGY},
      {"text dynamic", text, 9, Z_DEFAULT_STRATEGY},
      {"text fixed", text, 6, Z_FIXED},
      {"random stored", random_bytes(200'000, 1), 0, Z_DEFAULT_STRATEGY},
      {"random incompressible", random_bytes(100'000, 2), 6, Z_DEFAULT_STRATEGY},
      {"small alphabet", random_bytes(300'000, 3, 4), 6, Z_DEFAULT_STRATEGY},
      {"one run", std::string(500'000, 'a'), 9, Z_RLE},
      {"huffman only", random_bytes(50'000, 4, 16), 6, Z_HUFFMAN_ONLY},
      {"skewed, codes up to 15 bits", skewed_bytes(400'000), 9, Z_HUFFMAN_ONLY},
  };
  for (const auto& c : cases) {
    std::string out;
    auto r = inflate(zlib_raw(c.input, c.level, c.strategy), DeflateVariant::Deflate, out);
    ASSERT_TRUE(r) << c.what << ": " << r.error().message();
    EXPECT_EQ(*r, DecodeEnd::StreamEnd) << c.what;
    EXPECT_TRUE(out == c.input) << c.what;
  }
}

// A Deflate64 stream with matches longer than 258 and further than 32 KiB
// reads back; the same stream read as plain Deflate does not, so the test
// really exercises the Deflate64 codes.
TEST(Inflate64, Deflate64LongAndFarMatchesReadBack) {
  const std::string block = random_bytes(40'000, 7);
  const std::string content = block + std::string(200'000, 'z') + block + block.substr(0, 1000) +
                              std::string(70'000, '\0') + "tail";
  const std::string stream = test_tools::deflate64_fixed(content);
  ASSERT_LT(stream.size(), content.size() / 2);

  std::string out;
  auto r = inflate(stream, DeflateVariant::Deflate64, out);
  ASSERT_TRUE(r) << r.error().message();
  EXPECT_EQ(*r, DecodeEnd::StreamEnd);
  EXPECT_TRUE(out == content);

  std::string plain;
  auto p = inflate(stream, DeflateVariant::Deflate, plain);
  EXPECT_TRUE(!p || plain != content);
}

TEST(Inflate64, StopsExactlyAtTheLimit) {
  const std::string content = random_bytes(10'000, 9, 8) + std::string(300'000, 'q');
  const std::string stream = test_tools::deflate64_fixed(content);
  for (size_t limit : {size_t{0}, size_t{1}, size_t{9'999}, size_t{10'001}, size_t{123'457}}) {
    std::string out;
    auto r = inflate(stream, DeflateVariant::Deflate64, out, limit);
    ASSERT_TRUE(r) << limit;
    EXPECT_EQ(*r, DecodeEnd::LimitReached) << limit;
    EXPECT_EQ(out.size(), limit);
    EXPECT_TRUE(out == content.substr(0, limit)) << limit;
  }
  // A stored block cut by the limit.
  const std::string raw = random_bytes(70'000, 10);
  std::string out;
  auto r = inflate(zlib_raw(raw, 0, Z_DEFAULT_STRATEGY), DeflateVariant::Deflate64, out, 5'000);
  ASSERT_TRUE(r);
  EXPECT_TRUE(out == raw.substr(0, 5'000));
}

TEST(Inflate64, BrokenStreamsAreErrors) {
  const std::string good = test_tools::deflate64_fixed(std::string(5'000, 'x') + "end");
  // Fixed block: literal 'A', then length 3 at distance 2 with one byte of output.
  std::string far_distance;
  {
    // bits: final=1, type=01; literal 'A' (0x30+0x41 = 0x71, 8 bits); length
    // code 257 (7 bits 0000001); distance code 1 (00001) = distance 2.
    uint64_t acc = 0;
    unsigned n = 0;
    auto put = [&](uint32_t v, unsigned k) { acc |= uint64_t{v} << n; n += k; };
    auto code = [&](uint32_t c, unsigned len) {
      uint32_t r = 0;
      for (unsigned i = 0; i < len; ++i) r |= ((c >> i) & 1) << (len - 1 - i);
      put(r, len);
    };
    put(1, 1);
    put(1, 2);
    code(0x71, 8);
    code(1, 7);
    code(1, 5);
    code(0, 7);
    for (unsigned i = 0; i < n; i += 8) far_distance.push_back(static_cast<char>(acc >> i));
  }
  struct Case {
    const char* what;
    std::string stream;
    DeflateVariant variant;
    const char* message;
  };
  const Case cases[] = {
      {"cut in half", good.substr(0, good.size() / 2), DeflateVariant::Deflate64, "truncated"},
      {"empty input", "", DeflateVariant::Deflate64, "truncated"},
      {"block type 3", std::string("\x07", 1), DeflateVariant::Deflate, "invalid block type"},
      {"stored length check", std::string("\x01\x05\x00\x00\x00", 5), DeflateVariant::Deflate,
       "invalid stored block length"},
      {"stored block cut", std::string("\x01\x05\x00\xfa\xff" "ab", 7), DeflateVariant::Deflate,
       "truncated"},
      {"distance before start", far_distance, DeflateVariant::Deflate64, "before the start"},
  };
  for (const auto& c : cases) {
    std::string out;
    auto r = inflate(c.stream, c.variant, out);
    ASSERT_FALSE(r) << c.what;
    EXPECT_NE(r.error().message().find(c.message), std::string::npos)
        << c.what << ": " << r.error().message();
  }
}

}  // namespace
}  // namespace tarnwick::archive
