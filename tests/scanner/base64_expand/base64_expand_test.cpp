#include "scanner/base64_expand/base64_expand.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/hostile_php.hpp"
#include "utils/inflate.hpp"
#include "support/text.hpp"

namespace {

using tarnwick::scanner::base64_expand::expand_inline_base64_evals;
using tarnwick::scanner::base64_expand::kMaxExpandedBytes;
using tarnwick::scanner::base64_expand::kMaxInflatedBytes;
using tarnwick::scanner::base64_expand::ExpansionLimits;
using tarnwick::scanner::base64_expand::ExpansionStats;
using tarnwick::scanner::base64_expand::work_bound_for;
namespace ts = tarnwick::test_support;

std::string b64(std::string_view bytes) { return ts::base64(bytes); }
std::string deflate_with(std::string_view data, int window_bits) {
  return ts::deflate_bytes(data, window_bits);
}
using ts::plain_eval;
std::string inflate_eval(std::string_view code) { return ts::gzinflate_eval(code); }
std::string uncompress_eval(std::string_view code) { return ts::gzuncompress_eval(code); }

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

// Limits with the content cap as given and work without bound, so that a test
// sees the cap alone.
ExpansionLimits unbounded_work(std::size_t max_content = kMaxExpandedBytes) {
  return ExpansionLimits{max_content, std::size_t{1} << 40};
}

TEST(InlineBase64Expansion, ManyCompressionBombsCannotGrowTheContentPastItsCap) {
  // Each expression inflates to almost 1 MB from about 1 KB of text.
  const std::string bomb = inflate_eval(std::string(kMaxInflatedBytes, 'x'));
  const std::size_t count = kMaxExpandedBytes / kMaxInflatedBytes + 4;
  std::string content;
  for (std::size_t i = 0; i < count; ++i) content += bomb;
  const std::string out = expand_inline_base64_evals(content, unbounded_work());
  EXPECT_LE(out.size(), kMaxExpandedBytes);
  // The first ones were expanded; the last one was left as written.
  EXPECT_EQ(out.substr(0, kMaxInflatedBytes), std::string(kMaxInflatedBytes, 'x'));
  EXPECT_TRUE(out.ends_with(bomb));
}

TEST(InlineBase64Expansion, RefusedStreamIsInflatedOnceNotOncePerCopy) {
  // Twenty copies of a stream over the per-layer cap: the first is inflated
  // until it passes the cap, the others are refused from memory, in the
  // first pass and again in the second (which the plain layer's expansion
  // brings about).
  const std::string bomb = inflate_eval(std::string(kMaxInflatedBytes + 1, 'a'));
  const std::string content = ts::repeat(bomb + "\n", 20) + plain_eval("echo 1;");
  ExpansionStats stats;
  const std::string out = expand_inline_base64_evals(content, unbounded_work(), &stats);
  EXPECT_EQ(out, ts::repeat(bomb + "\n", 20) + "echo 1;");
  EXPECT_EQ(stats.passes, 2u);
  EXPECT_EQ(stats.refusals_reused, 19u + 20u);
  EXPECT_LE(stats.inflated_bytes, kMaxInflatedBytes + 1);
}

TEST(InlineBase64Expansion, InflatesNoFurtherThanTheRoomLeftUnderTheContentCap) {
  constexpr std::size_t kCap = 100'000;
  const std::string fits = inflate_eval(std::string(60'000, 'f'));
  const std::string too_big = inflate_eval(std::string(500'000, 'b'));
  const std::string content = fits + too_big + too_big;
  ExpansionStats stats;
  const std::string out = expand_inline_base64_evals(content, unbounded_work(kCap), &stats);
  EXPECT_EQ(out, std::string(60'000, 'f') + too_big + too_big);
  // 60,000 bytes for the first; the second stops once past the room that
  // was left (under 40,000), at most one inflate piece beyond it; the third
  // is refused from memory, and so are both in the second pass, where the
  // room has not grown.
  EXPECT_LT(stats.inflated_bytes, 100'000u + tarnwick::utils::kInflateOutputChunk);
  EXPECT_EQ(stats.passes, 2u);
  EXPECT_EQ(stats.refusals_reused, 3u);
}

TEST(InlineBase64Expansion, NestedBombsStopAtTheWorkBound) {
  // Outer literals inflate to copies of an inner literal that inflates to
  // a megabyte, behind a chain of plain layers that shrinks each pass.
  for (const std::size_t size : {9'000u, 30'000u}) {
    const std::string dropper = ts::nested_bomb_dropper(size);
    ExpansionStats stats;
    const std::string out = expand_inline_base64_evals(dropper, {}, &stats);
    EXPECT_TRUE(stats.work_bound_reached) << size;
    EXPECT_LE(stats.scanned_bytes + stats.inflated_bytes, work_bound_for(dropper.size())) << size;
    EXPECT_GT(stats.expanded, 0u) << size;
    EXPECT_NE(out, dropper) << size;
  }
}

TEST(InlineBase64Expansion, WorkBoundLeavesOrdinaryDroppersAlone) {
  // A dropper of five compressed layers around 40 KB of code expands in full.
  std::string code = "<?php ";
  for (int i = 0; code.size() < 40'000; ++i) code += "$v" + std::to_string(i) + " = md5($v);\n";
  std::string dropper = code;
  for (int i = 0; i < 5; ++i) dropper = (i % 2 == 0) ? inflate_eval(dropper) : plain_eval(dropper);
  ExpansionStats stats;
  EXPECT_EQ(expand_inline_base64_evals(dropper, {}, &stats), code);
  EXPECT_FALSE(stats.work_bound_reached);
  EXPECT_EQ(stats.expanded, 5u);
}

TEST(InlineBase64Expansion, NoPassStartsAfterTheDeadline) {
  const std::string dropper = plain_eval(plain_eval("echo 1;"));
  ExpansionLimits limits;
  ExpansionStats stats;
  limits.deadline = std::chrono::steady_clock::now() - std::chrono::seconds(1);
  EXPECT_EQ(expand_inline_base64_evals(dropper, limits, &stats), dropper);
  EXPECT_TRUE(stats.deadline_reached);
  EXPECT_EQ(stats.passes, 0u);
  limits.deadline = std::chrono::steady_clock::now() + std::chrono::hours(1);
  EXPECT_EQ(expand_inline_base64_evals(dropper, limits, &stats), "echo 1;");
  EXPECT_FALSE(stats.deadline_reached);
}

}  // namespace
