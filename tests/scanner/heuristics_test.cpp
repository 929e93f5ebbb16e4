// Obfuscation heuristics: the sink tests, the size and count thresholds and
// the encoder/binary test.
#include "scanner/heuristics/heuristics.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/text.hpp"

namespace tarnwick::scanner {
namespace {

// Gives exactly `size` bytes, which the boundary tests rely on; a text that is already longer is
// cut.
std::string pad_to(std::string text, size_t size, char fill = 'a') {
  text.resize(size, fill);
  return text;
}

using test_support::repeat;

TEST(LooksLikeObfuscatedPhp, SmallTextWithSinkNeedsNoMarker) {
  EXPECT_FALSE(heuristics::looks_like_obfuscated_php(""));
  EXPECT_TRUE(heuristics::looks_like_obfuscated_php(pad_to("<?php eval($x);", 1024, ' ')));
}

TEST(LooksLikeObfuscatedPhp, LargeTextBoundaryAt100KiB) {
  const std::string head = "<?php eval($x);";
  // 102,400 is 100 * 1024. One byte below it a sink alone is enough; from the limit on, the same
  // text is refused because it has no marker.
  EXPECT_TRUE(heuristics::looks_like_obfuscated_php(pad_to(head, 102'399, ' ')));
  EXPECT_FALSE(heuristics::looks_like_obfuscated_php(pad_to(head, 102'400, ' ')));
}

TEST(LooksLikeObfuscatedPhp, EncodedCharactersWithoutSink) {
  // Fifty encoded characters are the least that count without a sink: 49 chr calls fail, and fifty
  // escapes added to them pass. The doubled backslash keeps \x41 as four characters of text
  // instead of the letter A.
  EXPECT_TRUE(heuristics::looks_like_obfuscated_php(repeat("chr(65).", 50)));
  EXPECT_FALSE(heuristics::looks_like_obfuscated_php(repeat("chr(65).", 49)));
  EXPECT_TRUE(heuristics::looks_like_obfuscated_php(repeat("chr(65).", 49) + repeat("\\x41", 50)));
  // Sixty calls are above the count, but at 102,400 bytes the text is large and the count no
  // longer suffices.
  EXPECT_FALSE(heuristics::looks_like_obfuscated_php(pad_to(repeat("chr(65).", 60), 102'400, ' ')));
}

TEST(LooksLikeObfuscatedPhp, EvalSpellings) {
  struct Case {
    const char* text;
    bool sink;
  };
  const Case cases[] = {
      {"EVAL($x)", true},      {"Eval ($x)", true},    {"eVaL/**/($x)", true},
      {"eval /x", false},      {"eval/x", false},      {"eval/*x*/($x)", true},
      {"CREATE_FUNCTION", true}, {"create_function", true}, {"nothing here", false},
      // A spelling that ends the text has no byte after it to decide on.
      {"x = EVAL", false},     {"EVAL(", true},        {"E", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(heuristics::looks_like_obfuscated_php(c.text), c.sink) << c.text;
  }
  // The same spellings far into a text full of the needles' first bytes.
  const std::string crowd = repeat("e ev eva eval $ c cr create_functio ", 40);
  for (const auto& c : cases) {
    const std::string text = crowd + c.text;
    EXPECT_EQ(heuristics::looks_like_obfuscated_php(text), c.sink) << text.substr(crowd.size());
  }
  // Only a spelling that differs from the lower-case one counts, and the search has to go on past
  // a plain one to find it.
  EXPECT_TRUE(heuristics::has_case_insensitive_create_function(crowd + "create_function cReate_function"));
  EXPECT_FALSE(heuristics::has_case_insensitive_create_function(crowd + "create_function create_function"));
}

TEST(LooksLikeObfuscatedPhp, LargeTextIsDecidedByDetectorsLinesAndTail) {
  // Over 5,000 lines with a sink and a marker but none of the three
  // detectors: not worth deobfuscating.
  std::string many_lines = "<?php eval($x); base64_decode($y);" + repeat("\n", 5'001);
  many_lines = pad_to(many_lines, 102'400, ' ');
  EXPECT_FALSE(heuristics::looks_like_obfuscated_php(many_lines));
  // One more word is enough to turn the answer, in spite of the line count.
  EXPECT_TRUE(heuristics::looks_like_obfuscated_php(many_lines + "file_put_contents"));

  // 150 functions skip the decoder count; the tail decides.
  const std::string functions = repeat("function f() {}\n", 150);
  // Sink and marker stand at the very front and blanks fill the text up to 200,000 bytes, so the
  // tail holds neither.
  const std::string early = pad_to("eval($x); base64_decode($y);" + functions, 200'000, ' ');
  EXPECT_FALSE(heuristics::looks_like_obfuscated_php(early));
  // The same ingredients in the last 24 bytes, where the tail test sees them.
  const std::string late =
      pad_to(functions, 200'000 - 40, ' ') + "eval(base64_decode($y));";
  EXPECT_TRUE(heuristics::looks_like_obfuscated_php(late));
}

TEST(Heuristics, PregReplaceE) {
  EXPECT_TRUE(heuristics::has_preg_replace_e("preg_replace('/x/e', $a, $b)"));
  // The e need not be a modifier: here it lies inside the pattern, after the opening slash. A
  // capital E does not count.
  EXPECT_TRUE(heuristics::has_preg_replace_e("preg_replace('/test/', $a, $b)"));
  EXPECT_FALSE(heuristics::has_preg_replace_e("preg_replace('/x/E', $a, $b)"));
  // A slash at index 199 of the window has no byte after it in the window.
  std::string far = "preg_replace(" + std::string(186, ' ') + "/e";
  ASSERT_EQ(far.find('/'), 199u);
  EXPECT_FALSE(heuristics::has_preg_replace_e(far));
}

TEST(Heuristics, ConcatAndBuilders) {
  EXPECT_FALSE(heuristics::has_concat_function_call("'cr'.'ea' no ending"));
  EXPECT_TRUE(heuristics::has_concat_function_call("'cr'.'ea'.'te_fun'.'ction'"));
  EXPECT_TRUE(heuristics::has_concat_function_call("\"e\".\"v\".\"al\""));
  EXPECT_TRUE(heuristics::has_concat_function_call("$f='ev'.'al';"));
  EXPECT_FALSE(heuristics::has_concat_function_call("'ev' 'al' without dots"));
  // Appending string pieces is not enough by itself; a decoder has to be in the text as well, as
  // the next check shows.
  EXPECT_TRUE(heuristics::has_string_built_eval("$a .= 'se'; base64_decode($b)"));
  EXPECT_FALSE(heuristics::has_string_built_eval("$a .= 'se';"));
  EXPECT_TRUE(heuristics::has_sourcecop_pattern("$GLOBALS['_x']=Array(base64_decode('a'));"));
  EXPECT_TRUE(heuristics::has_dropper_pattern("fwrite($f, gzinflate($d));"));
  EXPECT_TRUE(heuristics::has_case_insensitive_create_function("Create_Function"));
  EXPECT_FALSE(heuristics::has_case_insensitive_create_function("create_function"));
}

TEST(IsIoncubeOrBinary, BannersAndControlBytes) {
  EXPECT_FALSE(heuristics::is_ioncube_or_binary(""));
  EXPECT_TRUE(heuristics::is_ioncube_or_binary("<?php // Zend Guard"));
  // A tenth of 2,048 is 204.8, so 205 control bytes are over it and 204 are not.
  std::string binary(2'048, 'a');
  for (size_t i = 0; i < 205; ++i) binary[i] = '\x0b';
  EXPECT_TRUE(heuristics::is_ioncube_or_binary(binary));
  binary[204] = 'a';
  EXPECT_FALSE(heuristics::is_ioncube_or_binary(binary));
  binary[204] = '\x01';
  EXPECT_FALSE(heuristics::is_ioncube_or_binary(binary + "<?php"));
  EXPECT_FALSE(heuristics::is_ioncube_or_binary(binary + "<? "));
}

}  // namespace
}  // namespace tarnwick::scanner
