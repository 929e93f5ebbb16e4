// Bounded zlib, raw DEFLATE, gzip and bzip2 decoding.
#include <bzlib.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "support/log_lines.hpp"
#include "deobfuscator/helpers/helpers.hpp"
#include "utils/log.hpp"

namespace tarnwick::deobfuscator::helpers {
namespace {

using CapturedLog = test_support::LogLines;

// zlib window bits of the fixtures: raw DEFLATE, zlib wrapper, gzip.
constexpr int kRaw = -15;
constexpr int kZlib = 15;
// Adding 16 to the window bits asks zlib for a gzip wrapper, so 31 is the 15-bit window plus 16.
constexpr int kGzip = 31;

// Compresses `size` bytes made by repeating `unit` (streamed, so a 100 MiB
// fixture never exists in memory uncompressed).
std::string deflate_repeated(std::string_view unit, size_t size, int window_bits) {
  // Zeroed allocator fields make zlib use its default allocation functions.
  z_stream zs{};
  EXPECT_EQ(deflateInit2(&zs, 9, Z_DEFLATED, window_bits, 9, Z_DEFAULT_STRATEGY), Z_OK);
  // Holds whole copies of unit, at least 64 KiB in all. An empty unit would loop forever. Only the
  // last chunk can be short, so the repetition runs on unbroken from one chunk to the next.
  std::string input;
  while (input.size() < 65536) input.append(unit);
  std::string out;
  char buf[65536];
  size_t left = size;
  int flush = Z_NO_FLUSH;
  // The body runs once even when size is 0, so the stream is still finished and decodes to
  // nothing.
  do {
    const size_t n = std::min(left, input.size());
    zs.next_in = reinterpret_cast<Bytef*>(input.data());
    zs.avail_in = static_cast<uInt>(n);
    left -= n;
    flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
    // A completely filled buffer may mean that more output is waiting, so deflate is called again
    // until some space is left over.
    do {
      zs.next_out = reinterpret_cast<Bytef*>(buf);
      zs.avail_out = sizeof buf;
      deflate(&zs, flush);
      out.append(buf, sizeof buf - zs.avail_out);
    } while (zs.avail_out == 0);
  } while (flush != Z_FINISH);
  deflateEnd(&zs);
  return out;
}

std::string deflate_bytes(std::string_view data, int window_bits) {
  return deflate_repeated(data.empty() ? std::string_view("x") : data, data.size(), window_bits);
}

std::string bzip2_bytes(std::string data) {
  // bzip2 can enlarge its input by 1 % plus 600 bytes; the extra 100 also covers the rounding of
  // the division.
  std::vector<char> out(data.size() + data.size() / 100 + 700);
  auto len = static_cast<unsigned>(out.size());
  // On return len holds the compressed size, which trims the buffer below. The source pointer is
  // not const, hence the by-value parameter.
  EXPECT_EQ(BZ2_bzBuffToBuffCompress(out.data(), &len, data.data(),
                                     static_cast<unsigned>(data.size()), 9, 0, 0),
            BZ_OK);
  return {out.data(), len};
}

// The fixed seed gives the same bytes in every run, and a shorter request is a prefix of a longer
// one. Random bytes hardly compress, so streams stay about as long as their payload.
std::string random_bytes(size_t n) {
  std::mt19937 rng(7);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(rng());
  return s;
}

TEST(Decompress, EachFormatRoundTripsAsLatin1Text) {
  // These 128 bytes each become a two-byte character, so the expected text is 256 bytes long.
  std::string high;
  for (int b = 0x80; b <= 0xFF; ++b) high.push_back(static_cast<char>(b));
  const std::string expected = decode_ops::latin1_text(high);  // never decoded as UTF-8
  EXPECT_EQ(safe_exec::gzinflate(deflate_bytes(high, kRaw)), expected);
  EXPECT_EQ(safe_exec::gzuncompress(deflate_bytes(high, kZlib)), expected);
  EXPECT_EQ(safe_exec::gzdecode_bounded(deflate_bytes(high, kGzip), 1000), expected);
  EXPECT_EQ(safe_exec::bzdecompress(bzip2_bytes(high)), expected);
  EXPECT_EQ(safe_exec::gzinflate(deflate_bytes("hello", kRaw)), "hello");
}

TEST(Decompress, CorruptOrTruncatedInputGivesNoResult) {
  // An incompressible payload keeps the streams near 5000 bytes, so cuts at 50 or 100 bytes fall
  // inside the data.
  const std::string payload = random_bytes(5000);
  const std::string zlib = deflate_bytes(payload, kZlib);
  const std::string bz = bzip2_bytes(payload);
  // The last byte belongs to the Adler-32 trailer, so the data inflates completely and only the
  // final check fails.
  std::string bad_checksum = zlib;
  bad_checksum.back() = static_cast<char>(bad_checksum.back() ^ 1);
  struct Case {
    const char* what;
    std::optional<std::string> got;
  };
  const Case cases[] = {
      {"zlib, bad checksum", safe_exec::gzuncompress(bad_checksum)},
      {"zlib, cut", safe_exec::gzuncompress(zlib.substr(0, zlib.size() / 2))},
      {"raw deflate, cut", safe_exec::gzinflate(deflate_bytes(payload, kRaw).substr(0, 100))},
      {"gzip, cut", safe_exec::gzdecode_bounded(deflate_bytes(payload, kGzip).substr(0, 50), 1 << 20)},
      {"gzip given zlib", safe_exec::gzdecode_bounded(zlib, 1 << 20)},
      {"bzip2, cut", safe_exec::bzdecompress(bz.substr(0, bz.size() / 2))},
      {"bzip2, not bzip2", safe_exec::bzdecompress("not a bzip2 stream at all")},
      {"empty zlib", safe_exec::gzuncompress("")},
      {"empty raw", safe_exec::gzinflate("")},
      {"empty bzip2", safe_exec::bzdecompress("")},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, std::nullopt) << c.what;
}

TEST(Decompress, OnlyTheFirstGzipMemberAndBzip2StreamAreDecoded) {
  const std::string gz = deflate_bytes("first", kGzip) + deflate_bytes("second", kGzip);
  EXPECT_EQ(safe_exec::gzdecode_bounded(gz, 1000), "first");
  EXPECT_EQ(safe_exec::gzdecode_bounded(deflate_bytes("first", kGzip) + "trailing junk", 1000),
            "first");
  const std::string bz = bzip2_bytes("first") + bzip2_bytes("second");
  EXPECT_EQ(safe_exec::bzdecompress(bz), "first");
}

TEST(Decompress, LowInputConsumptionIsRefusedWithADebugEvent) {
  // The stream takes 7 bytes, so with 2000 bytes of padding about 0.3 % of the input is consumed.
  const std::string hello = deflate_bytes("hello", kRaw);
  const std::string padded = hello + random_bytes(2000);
  CapturedLog log;
  EXPECT_EQ(safe_exec::gzinflate(padded), std::nullopt);
  const double percent = 100.0 * static_cast<double>(hello.size()) / padded.size();
  const std::string expected =
      fmt::format("DEBUG tarnwick::deobfuscator::helpers::safe_exec: gzinflate: Low input "
                  "consumption ({}/{} = {:.1}%), likely not valid DEFLATE data",
                  hello.size(), padded.size(), percent);
  EXPECT_TRUE(log.has(expected)) << expected;

  // Inputs of 100 bytes or less are exempt; a ratio of exactly 10 % is enough.
  EXPECT_EQ(safe_exec::gzinflate(hello + random_bytes(100 - hello.size())), "hello");
  // The payload is large enough for the stream alone to pass the 100-byte exemption. Adding 9 * c
  // bytes makes the total 10 * c, exactly 10 %, and one more byte drops below it. With c = 155
  // that is 155 of 1550, then 155 of 1551.
  const std::string payload = random_bytes(150);
  const std::string stream = deflate_bytes(payload, kRaw);
  const size_t c = stream.size();
  const std::string expected_text = decode_ops::latin1_text(payload);
  EXPECT_EQ(safe_exec::gzinflate(stream + random_bytes(9 * c)), expected_text);
  EXPECT_EQ(safe_exec::gzinflate(stream + random_bytes(9 * c + 1)), std::nullopt);
}

TEST(Decompress, AZlibStreamOfExactlyTheCapIsAcceptedAndOneByteMoreIsNot) {
  ASSERT_EQ(safe_exec::max_decompress_size(), 104'857'600u);
  const uint64_t cap = safe_exec::kDefaultMaxDecompressSize;
  {
    // The inner block releases the 100 MiB result before the next decode starts.
    const auto at_cap = safe_exec::gzuncompress(deflate_repeated("A", cap, kZlib));
    ASSERT_TRUE(at_cap.has_value());
    EXPECT_EQ(at_cap->size(), cap);
  }
  CapturedLog log;
  EXPECT_EQ(safe_exec::gzuncompress(deflate_repeated("A", cap + 1, kZlib)), std::nullopt);
  EXPECT_TRUE(log.has("WARN tarnwick::deobfuscator::helpers::safe_exec: gzuncompress: "
                           "Decompression limit exceeded ("));
  // The byte count between the two fragments is left unchecked; only the limit after it is fixed.
  EXPECT_TRUE(log.has(" > 104857600 bytes), aborting"));
}

TEST(Decompress, EveryDecoderHonoursTheThreadsCap) {
  // Held in an optional so that the cap can be lifted in mid-test by reset().
  std::optional<safe_exec::ScopedMaxDecompressSize> cap(1000);
  const std::string big(1001, 'z');
  const std::string exact(1000, 'z');
  CapturedLog log;
  EXPECT_EQ(safe_exec::gzinflate(deflate_bytes(big, kRaw)), std::nullopt);
  EXPECT_EQ(safe_exec::gzuncompress(deflate_bytes(big, kZlib)), std::nullopt);
  EXPECT_EQ(safe_exec::bzdecompress(bzip2_bytes(big)), std::nullopt);
  // This decoder takes its limit as an argument, so 1000 is passed here explicitly.
  EXPECT_EQ(safe_exec::gzdecode_bounded(deflate_bytes(big, kGzip), 1000), std::nullopt);
  EXPECT_EQ(safe_exec::gzuncompress(deflate_bytes(exact, kZlib)), exact);
  // The safe function gzdecode passes the thread's cap on.
  const std::vector<std::string> arg = {decode_ops::latin1_text(deflate_bytes(big, kGzip))};
  EXPECT_EQ(safe_exec::execute_wrapper_core("gzdecode", arg), std::nullopt);
  // Ends the lowered cap, so the argument refused just above decodes to its full 1001 bytes at the
  // end of the test.
  cap.reset();

  for (const char* op : {"gzinflate", "gzuncompress", "bzdecompress", "gzdecode"}) {
    EXPECT_TRUE(log.has(fmt::format("{}: Decompression limit exceeded (", op))) << op;
  }
  EXPECT_EQ(safe_exec::execute_wrapper_core("gzdecode", arg), big);
}

TEST(Decompress, SafeFunctionsReadTheByteViewOfTheirArgument) {
  // A compressed PHP string arrives as its Latin-1 text.
  const std::string packed = deflate_bytes("<?php echo 1;", kRaw);
  const std::vector<std::string> arg = {decode_ops::latin1_text(packed)};
  EXPECT_EQ(safe_exec::execute_wrapper_core("gzinflate", arg), "<?php echo 1;");
  // The byte view folds valid UTF-8 sequences into single bytes, so a raw stream passes unchanged
  // only while it contains none. Another payload could break this check.
  const std::vector<std::string> raw = {packed};  // raw bytes survive the byte view too
  EXPECT_EQ(safe_exec::execute_wrapper_core("gzinflate", raw), "<?php echo 1;");
  const std::vector<std::string> bz = {decode_ops::latin1_text(bzip2_bytes("payload"))};
  EXPECT_EQ(safe_exec::execute_wrapper_core("bzdecompress", bz), "payload");
}

}  // namespace
}  // namespace tarnwick::deobfuscator::helpers
