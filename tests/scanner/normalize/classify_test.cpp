/*
 * Checks the two content classifiers, is_likely_php and is_likely_html, at the edges of their
 * rules. Hand-written tables pair a text with the verdict expected of it, and a loop traces each
 * row by name and carries on after a mismatch. The PHP verdict is also compared with a plain
 * reference on generated texts. That reference states the rules a second time, so a change to the
 * rules must be made there as well as in the classifier and the tables.
 */
#include <gtest/gtest.h>

#include <random>

#include <string>

#include "scanner/normalize/normalize.hpp"

namespace tarnwick::scanner::normalize {
namespace {

struct Case {
  std::string name;
  std::string content;
  bool expected;
};

// Puts s at exactly byte offset, so a row can place a marker inside, across or beyond the search
// window. The filler must not complete a marker itself.
std::string at_offset(std::size_t offset, std::string_view s, char fill = 'a') {
  return std::string(offset, fill) + std::string(s);
}

TEST(IsLikelyPhp, EdgeCases) {
  const Case cases[] = {
      {"short open-echo", "<?=$x?>", true},
      {"xml prolog at the start", "<?xml version=\"1.0\"?>", true},
      {"xml prolog later", "x <?xml version=\"1.0\"?> plain text", false},
      {"xml prolog then php", "x <?xml version=\"1.0\"?> then <?php", true},
      {"upper-case XML", "x <?XML", true},
      {"empty", "", false},
      {"lone open tag", "<?", true},
      {"superglobal", "x ($_POST", true},
      {"isset with space", "if (isset(", true},
      {"function without $ or (", "function x", false},
      {"function with (", "(function x", true},
      {"plain words with (", "call me (maybe) later", false},
      {"eval", "x eval($y)", true},
      {"<?php at 1020", at_offset(1020, "<?php"), true},
      {"<?php at 1022", at_offset(1022, "<?php"), true},
      {"<?php at 1025", at_offset(1025, "<?php"), false},
      {"<?xml at 1019 skipped", at_offset(1019, "<?xml"), false},
      {"<?xml at 1020 counts", at_offset(1020, "<?xml"), true},
      {"marker past the window", at_offset(1100, "$_GET("), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(is_likely_php(c.content), c.expected);
  }
}

// is_likely_php spelled step by step from its rules: searches over the
// first 1,024 bytes.
bool reference_is_likely_php(std::string_view bytes) {
  // Tested before the loop that skips "<?xml", so a prolog at byte 0 counts as PHP while the same
  // prolog further on does not.
  if (bytes.starts_with("<?")) return true;
  const std::string_view w = bytes.substr(0, 1024);
  const auto has = [&](std::string_view s) { return w.find(s) != std::string_view::npos; };
  if (has("<?php")) return true;
  for (std::size_t p = w.find("<?"); p != std::string_view::npos; p = w.find("<?", p + 2)) {
    // substr stops at the window's end, so a cut-off prolog no longer equals "<?xml" and counts as
    // an open tag. At offset 1019 its five bytes just fit and are skipped; at 1020 only "<?xm" is
    // left and the answer is true.
    if (w.substr(p, 5) != "<?xml") return true;
  }
  // This gate decides only for "function ", the one marker below that holds neither character:
  // "function x" is rejected here, "(function x" passes and then matches.
  if (!has("$") && !has("(")) return false;
  if (has("eval(")) return true;
  for (std::string_view m : {"$_GET", "$_POST", "$_REQUEST", "$_COOKIE", "$_SERVER", "$_FILES",
                             "$_SESSION", "base64_decode(", "gzinflate(", "gzuncompress(",
                             "str_rot13(", "preg_replace(", "assert(", "create_function(",
                             "call_user_func(", "file_get_contents(", "file_put_contents(",
                             "fwrite(", "fopen(", "include(", "require(", "function ",
                             "if(isset(", "if (isset("}) {
    if (has(m)) return true;
  }
  return false;
}

TEST(IsLikelyPhp, AgreesWithItsRulesOnGeneratedText) {
  // Markers whole, cut short or spelt with a wrong byte, next to "$", "("
  // and filler, also across the window's end.
  const std::string_view pieces[] = {
      "$_GET", "$_GE", "$_POST", "$_REQUEST", "$_COOKIE", "$_SERVER", "$_FILES", "$_SESSION",
      "$_", "$", "(", "eval", "eval(", "base64_decode(", "base64_decode", "gzinflate(",
      "gzuncompress(", "str_rot13(", "preg_replace(", "assert(", "create_function(",
      "call_user_func(", "file_get_contents(", "file_put_contents(", "fwrite(", "fopen(",
      "include(", "include (", "require(", "function ", "function", "if(isset(", "if (isset(",
      "if(isset", "if (isset", "isset(", "if(", "xyz", " ", "\n", "<?xml", "<?", "<", "?"};
  std::mt19937 rng(19);
  for (int round = 0; round < 5000; ++round) {
    std::string text;
    // About one round in four starts with 1,000 to 1,029 filler bytes, so the pieces land just
    // before, on or after byte 1,024.
    if (rng() % 4 == 0) text.append(1000 + rng() % 30, 'x');
    const int parts = static_cast<int>(rng() % 8);
    for (int k = 0; k < parts; ++k) text += pieces[rng() % std::size(pieces)];
    SCOPED_TRACE(text);
    ASSERT_EQ(is_likely_php(text), reference_is_likely_php(text));
  }
}

TEST(IsLikelyHtml, EdgeCases) {
  // The rows at 2043 and 2044 fix the search limit: the five bytes of "<html" end at byte 2,048 in
  // the first and one byte beyond it in the second.
  const Case cases[] = {
      {"upper-case html", "<HTML>", true},
      {"body after text", "xx<body>", true},
      {"bold", "<b>", false},
      {"line break", "<br>", false},
      {"anchor with attribute", "<a href=x>", true},
      {"bare anchor", "<a>", false},
      {"upper-case paragraph", "<P>", true},
      {"self-closing paragraph", "<p/>", false},
      {"doctype", "<!DOCTYPE html>", true},
      {"php", "<?php echo 1; ?>", false},
      {"header via head", "<header>", true},
      {"h1 and h6", "<h1><h6>", true},
      {"h0", "<h0>", false},
      {"h7", "<h7>", false},
      {"hr", "<hr>", false},
      {"nav as last bytes", "text <nav", true},
      {"html at 2044", at_offset(2044, "<html>", ' '), false},
      {"html at 2043", at_offset(2043, "<html>", ' '), true},
      {"anchor with tab", "<a\thref=x>", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(is_likely_html(c.content), c.expected);
  }
}

}  // namespace
}  // namespace tarnwick::scanner::normalize
