#include <gtest/gtest.h>

#include <random>
#include <string>

#include "support/text.hpp"
#include "scanner/php_tokenizer/php_tokenizer.hpp"
#include "scanner/php_tokenizer/tokenizer_internal.hpp"
#include "utils/debug_form.hpp"

namespace tarnwick::scanner::php_tokenizer {
namespace {

struct Case {
  std::string input;
  std::string expected;
};

using test_support::repeat;

TEST(PhpTokenizerNormalizeForScanning, EdgeCases) {
  const Case cases[] = {
      {"chr(104).chr(105)", "'hi'"},
      {"chr(200)", "chr(200)"},              // only ASCII results are decoded
      {"chr(0x41^0)", "'A'"},
      {"chr(0xC1^0x80)", "'A'"},             // the low byte of the XOR
      {"chr(1^2^3)", "chr(1^2^3)"},          // exactly two parts or nothing
      {"chr(65^0x)", "chr(65^0x)"},          // a part that does not read
      {"CHR(65)", "CHR(65)"},                // the round needs a lower-case "chr("
      {"%2541", "A"},                         // two percent passes in one round
      {"%C3", "%C3"},
      {"\\xC3", "\\xC3"},
      {"\\x41\\101", "AA"},
      {"\\400", "\\400"},
      {"c\\x68r(65)", "'A'"},                // a later round decodes what an earlier one uncovered
      {"&#x41;", "A"},
      {"&#65;&#x1F600;", "A\U0001F600"},
      {"&#xD800;", "&#xD800;"},
      {"&LT;", "&LT;"},
      {"&lt;&gt;&quot;&apos;&nbsp;&copy;&reg;", "<>\"' \u00A9\u00AE"},
      {"&amp;lt;", "&lt;"},                  // one pass only
      {"&euro;", "&euro;"},
      {"&#1114111;&#1114112;&#12345678;", "\xF4\x8F\xBF\xBF" "&#1114112;&#12345678;"},
      {"&#X41;&#x;&#;&lt", "&#X41;&#x;&#;&lt"},
      {"&#x0000041;&#x000041;", "&#x0000041;A"},  // at most six hex digits
      {"&abcdefghijklmnopqrstu;&amp&amp;", "&abcdefghijklmnopqrstu;&amp&"},
      {"\xEF\xBB\xBF" "a", " a"},             // three spaces, collapsed
      {"a\u914Db", "a b"},
      {"<?php  echo  chr(65) ;", "<?php echo 'A';"},
      {"<?php @eval( $x ) ; // c\n", "<?php eval($x);"},
      {"<?php $a = 'x' . 'y';", "<?php $a='xy';"},
      {"\xFF" "a", "\uFFFD" "a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const std::string out = PhpTokenizer::normalize_for_scanning(c.input);
    EXPECT_EQ(out, c.expected);
    EXPECT_TRUE(utils::is_valid_utf8(out));
  }
}

TEST(FuseAtWsOps, EdgeCases) {
  const Case cases[] = {
      {"a = b", "a=b"},
      {"if ( x )", "if(x)"},
      {"a  b", "a b"},
      {"@f()", "f()"},
      {"a @ b", "a b"},
      {"a - b", "a - b"},   // "-" is not in the operator set
      {"x\v y", "x y"},
      {" a ", " a "},
      {" (", "("},
      {"'a@b'", "'ab'"},    // "@" goes inside strings too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(fuse_at_ws_ops(c.input), c.expected);
  }
}

TEST(FuseAtWsOps, BlockFormAgreesWithTheByteLoop) {
  // Runs of whitespace and "@" of every length, single ones beside operators
  // and beside other bytes, placed on and around the 64-byte block edges and
  // at the end of the text; the cases above once more behind a long prefix.
  if (!utils::detail::form_available(utils::detail::WideForm::avx2)) GTEST_SKIP() << "no AVX2 on this CPU";
  const std::string pieces[] = {
      " ",  "  ", "@",  " @ ", "@ ", " @", "\t", "\v", "\n\r", "=", "(", "}",
      "_",  "^",  ";",  "-",   "x",  "ab", "\xC3\xA9", std::string(1, '\0'), "'a@b'",
      std::string(70, ' '), std::string(65, '@')};
  std::mt19937 rng(53);
  for (int round = 0; round < 6000; ++round) {
    std::string text;
    const int parts = static_cast<int>(rng() % 40);
    for (int k = 0; k < parts; ++k) {
      if (rng() % 3 == 0) {
        const std::size_t edge = (text.size() / 64 + 1) * 64;
        const std::size_t to = edge + rng() % 5 - 2;
        if (to > text.size()) text.append(to - text.size(), 'w');
      }
      text += pieces[rng() % std::size(pieces)];
    }
    SCOPED_TRACE(::testing::PrintToString(text));
    std::string want = text;
    detail::fuse_at_ws_ops_in_place(utils::detail::WideForm::scalar, want);
    std::string got = text;
    detail::fuse_at_ws_ops_in_place(utils::detail::WideForm::avx2, got);
    ASSERT_EQ(got, want);
  }
  const std::string prefix(130, 'p');
  for (const auto& [input, expected] : std::initializer_list<std::pair<std::string, std::string>>{
           {"a = b", "a=b"}, {"if ( x )", "if(x)"}, {"a  b", "a b"}, {"@f()", "f()"},
           {"a @ b", "a b"}, {"a - b", "a - b"}, {"x\v y", "x y"}, {" (", "("}}) {
    std::string got = prefix + input + prefix;
    detail::fuse_at_ws_ops_in_place(utils::detail::WideForm::avx2, got);
    EXPECT_EQ(got, prefix + expected + prefix) << input;
  }
}

TEST(CollapseWhitespace, SqueezesEveryRun) {
  EXPECT_EQ(collapse_whitespace("a \t\v\f\r\n b  c"), "a b c");
  EXPECT_EQ(collapse_whitespace("@ ("), "@ (");
}

// Hostile near-misses stay linear in the input.
TEST(PhpTokenizerNormalizeForScanning, MebibyteOfNearMissesCompletes) {
  const std::string chr_openings = repeat("chr(", 256 * 1024);
  EXPECT_EQ(PhpTokenizer::normalize_for_scanning(chr_openings), chr_openings);
  const std::string entity_openings = repeat("&#", 512 * 1024);
  EXPECT_EQ(PhpTokenizer::normalize_for_scanning(entity_openings), entity_openings);
  const std::string php_chr = "<?php " + repeat("chr(", 256 * 1024);
  EXPECT_EQ(PhpTokenizer::normalize_for_scanning(php_chr), php_chr);
}

TEST(PhpTokenizer, MebibyteOfOpenConstructsCompletes) {
  for (std::string_view unit : {"<<<", "/*", "'\\", "#[", "<?php "}) {
    const std::string input = "<?php " + repeat(unit, (1 << 20) / unit.size());
    SCOPED_TRACE(std::string(unit));
    std::size_t total = 0;
    for (const PhpToken& t : PhpTokenizer::tokenize(input)) total += t.text.size();
    EXPECT_EQ(total, input.size());
    EXPECT_FALSE(PhpTokenizer::split_halt_compiler(input).has_value());
    EXPECT_LE(PhpTokenizer::strip_comments_fast(input).view().size(), input.size());
    EXPECT_FALSE(PhpTokenizer::normalize(input).view().empty());
  }
}

}  // namespace
}  // namespace tarnwick::scanner::php_tokenizer
