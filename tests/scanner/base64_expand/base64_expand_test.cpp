#include "scanner/base64_expand/base64_expand.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "deobfuscator/helpers/safe_exec.hpp"

namespace {

using tarnwick::scanner::base64_expand::expand_inline_base64_evals;
using tarnwick::scanner::base64_expand::kMaxExpandedBytes;
using tarnwick::scanner::base64_expand::kMaxInflatedBytes;

std::string b64(std::string_view bytes) {
  return tarnwick::deobfuscator::helpers::safe_exec::BASE64.encode(bytes);
}

// window_bits 15: zlib stream; -15: raw deflate.
std::string deflate_with(std::string_view data, int window_bits) {
  z_stream zs{};
  EXPECT_EQ(deflateInit2(&zs, 9, Z_DEFLATED, window_bits, 9, Z_DEFAULT_STRATEGY), Z_OK);
  std::string out(deflateBound(&zs, data.size()), '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  zs.avail_in = static_cast<uInt>(data.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

std::string plain_eval(std::string_view code) { return "eval(base64_decode('" + b64(code) + "'));"; }
std::string inflate_eval(std::string_view code) {
  return "eval(gzinflate(base64_decode('" + b64(deflate_with(code, -15)) + "')));";
}
std::string uncompress_eval(std::string_view code) {
  return "eval(gzuncompress(base64_decode('" + b64(deflate_with(code, 15)) + "')));";
}

TEST(InlineBase64Expansion, ExpandsThePlainFormAndDropsItsSemicolon) {
  EXPECT_EQ(expand_inline_base64_evals("eval(base64_decode('ZWNobyAnaGknOw=='));"), "echo 'hi';");
  EXPECT_EQ(expand_inline_base64_evals("<?php eval(base64_decode(\"ZWNobyAnaGknOw==\")); ?>"),
            "<?php echo 'hi'; ?>");
  // Only the ";" directly after the expression goes with it.
  EXPECT_EQ(expand_inline_base64_evals("eval(base64_decode('ZWNobyAnaGknOw==')) ;"),
            "echo 'hi'; ;");
}

TEST(InlineBase64Expansion, PayloadMustBeLongerThanTenCharacters) {
  // "YWJjZGVmZw" is "abcdefg" without its padding; one "=" makes it 11.
  EXPECT_EQ(expand_inline_base64_evals("eval(base64_decode('YWJjZGVmZw'));"),
            "eval(base64_decode('YWJjZGVmZw'));");
  EXPECT_EQ(expand_inline_base64_evals("eval(base64_decode('YWJjZGVmZw='));"), "abcdefg");
}

TEST(InlineBase64Expansion, LeavesOtherSpellingsAlone) {
  const std::string payload = b64("echo 'payload';");
  const std::string cases[] = {
      "eval( base64_decode('" + payload + "'));",
      "EVAL(base64_decode('" + payload + "'));",
      "eval(base64_decode ('" + payload + "'));",
      "eval(base64_decode($x));",
      "eval(base64_decode('ZWNob yAnaGknOw=='));",
      "eval(base64_decode('ZWNob-yAnaGknOw=='));",
      "eval(base64_decode('" + payload + "');",      // one ")" short
      "eval(base64_decode('" + payload + "'",         // ends after the quote
      "eval(base64_decode('" + payload,               // never closed
      "eval(base64_decode('" + payload + "\"));",    // other quote kind
      "eval(gzinflate(base64_decode('" + payload + "'));",
      "$f = base64_decode('" + payload + "');",      // no eval( at all
  };
  for (const std::string& c : cases) EXPECT_EQ(expand_inline_base64_evals(c), c) << c;
}

TEST(InlineBase64Expansion, InflatesBothCompressedKinds) {
  EXPECT_EQ(expand_inline_base64_evals("<?php " + inflate_eval("echo 'raw';") + " ?>"),
            "<?php echo 'raw'; ?>");
  EXPECT_EQ(expand_inline_base64_evals(uncompress_eval("echo 'zlib';")), "echo 'zlib';");
  // Each kind needs its own container format.
  const std::string swapped = "eval(gzuncompress(base64_decode('" +
                              b64(deflate_with("echo 1;", -15)) + "')));";
  EXPECT_EQ(expand_inline_base64_evals(swapped), swapped);
}

TEST(InlineBase64Expansion, RefusesDamagedEmptyAndOversizedStreams) {
  const std::string raw = deflate_with("echo 'some longer text to damage';", -15);
  const std::string truncated = "eval(gzinflate(base64_decode('" + b64(raw.substr(0, raw.size() / 2)) + "')));";
  const std::string not_deflate = "eval(gzinflate(base64_decode('" + b64("\xff\xff\xff\xff plain") + "')));";
  // Two empty stored blocks and an empty final block: valid, but no output.
  const std::string empty_blocks("\x00\x00\x00\xff\xff\x00\x00\x00\xff\xff\x03\x00", 12);
  const std::string empty = "eval(gzinflate(base64_decode('" + b64(empty_blocks) + "')));";
  const std::string empty_zlib = uncompress_eval("");
  const std::string too_big = inflate_eval(std::string(kMaxInflatedBytes + 1, 'a'));
  for (const std::string& c : {truncated, not_deflate, empty, empty_zlib, too_big}) {
    EXPECT_EQ(expand_inline_base64_evals(c), c);
  }
  const std::string at_limit(kMaxInflatedBytes, 'a');
  EXPECT_EQ(expand_inline_base64_evals(inflate_eval(at_limit)), at_limit);
}

TEST(InlineBase64Expansion, FailedLiteralKeepsItsEvalAndTheScanGoesOn) {
  const std::string bad = "eval(base64_decode('QUJD=QUJD=QUJD='));";
  EXPECT_EQ(expand_inline_base64_evals(bad + " " + plain_eval("echo 2;")), bad + " echo 2;");
}

TEST(InlineBase64Expansion, UnwrapsTwentyNestedLayersAndNoMore) {
  auto nest = [](int layers) {
    std::string code = "echo 'core';";
    for (int i = 0; i < layers; ++i) code = (i % 3 == 1) ? inflate_eval(code) : plain_eval(code);
    return code;
  };
  EXPECT_EQ(expand_inline_base64_evals(nest(20)), "echo 'core';");
  // The 21st layer is still there after the last pass: one wrapper left.
  EXPECT_EQ(expand_inline_base64_evals(nest(21)), nest(1));
}

TEST(InlineBase64Expansion, NeedsBothMarkers) {
  EXPECT_EQ(expand_inline_base64_evals("eval($code);"), "eval($code);");
  const std::string only_decode = "$x = base64_decode('ZWNobyAnaGknOw==');";
  EXPECT_EQ(expand_inline_base64_evals(only_decode), only_decode);
}

TEST(InlineBase64Expansion, DecodedBytesAreInsertedAsTheyAre) {
  const std::string binary("\x00\xff\xfe<?php", 8);
  EXPECT_EQ(expand_inline_base64_evals("a" + plain_eval(binary) + "b"), "a" + binary + "b");
}

TEST(InlineBase64Expansion, ManyCompressionBombsCannotGrowTheContentPastItsCap) {
  // Each expression inflates to almost 1 MB from about 1 KB of text.
  const std::string bomb = inflate_eval(std::string(kMaxInflatedBytes, 'x'));
  const std::size_t count = kMaxExpandedBytes / kMaxInflatedBytes + 4;
  std::string content;
  for (std::size_t i = 0; i < count; ++i) content += bomb;
  const std::string out = expand_inline_base64_evals(content);
  EXPECT_LE(out.size(), kMaxExpandedBytes);
  // The first ones were expanded; the last one was left as written.
  EXPECT_EQ(out.substr(0, kMaxInflatedBytes), std::string(kMaxInflatedBytes, 'x'));
  EXPECT_TRUE(out.ends_with(bomb));
}

}  // namespace
