// Splicing the chosen capture into the scanned file in place of its eval
// call, and the helpers that decide how much of the file stays around it.
#include "php_vm/splice/reconstruct.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tarnwick::php_vm {
namespace {

// Runs reconstruct_source with the last two members of its input left empty, so a row's result
// depends on the captures and the scanned file alone.
std::optional<std::string> rebuild(const std::vector<std::string>& captures,
                                   const std::string& file) {
  static const std::vector<std::string> kNoBodies;
  return reconstruct_source({captures, kNoBodies, ""}, file);
}

TEST(Reconstruct, OpenTagPrefix) {
  struct Case {
    std::string text;
    std::string want;
  };
  // The prefix runs from the first byte of the file, html included, through the open tag and the
  // spaces behind it. "php" matches in any case, but "=" is not part of a tag here, so "a <?= 1
  // ?>" gives "a <?". A text without a tag gives the empty string, which callers can prepend
  // without effect.
  const std::vector<Case> cases = {
      {"<p>x</p><?PHP   echo 1;", "<p>x</p><?PHP   "},
      {"<?php\necho 1;", "<?php"},   // only spaces belong to the prefix
      {"a <?= 1 ?>", "a <?"},
      {"<?ph", "<?"},                // "php" must lie wholly inside the text
      {"<?php   ", "<?php   "},
      {"no tag", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(extract_php_open_tag(c.text), c.want) << c.text;
}

TEST(Reconstruct, WrapAndTagHelpers) {
  // wrap_payload takes the open tag from the file in its second argument and falls back to "<?php
  // " when that has none.
  EXPECT_EQ(wrap_payload("echo 1;", "x.php without tag"), "<?php echo 1;");
  // The prefix of this file is just "<?php", so the line feed in the result is added by the
  // wrapping. The empty payload below shows the same: "<?php" becomes "<?php\n". Without a
  // separator the tag would run into the code.
  EXPECT_EQ(wrap_payload("echo 1;", "<?php\neval($x);"), "<?php\necho 1;");
  // A file that ends in a close tag, trailing whitespace aside, passes one on to the payload as
  // "\r\n?>". The next row adds none, because that payload already ends in its own.
  EXPECT_EQ(wrap_payload("echo 1;", "<?php eval($x); ?>\n"), "<?php echo 1;\r\n?>");
  EXPECT_EQ(wrap_payload("echo 1; ?> ", "<?php eval($x); ?>"), "<?php echo 1; ?> ");
  EXPECT_EQ(wrap_payload("<?php echo 1;", "<?php eval($x);"), "<?php echo 1;");
  // The leading close tag and the blank and tab behind it shrink to one space, and the result no
  // longer starts with a tag, so the file's "<?php " still goes in front. That gives the two
  // spaces between the tags.
  EXPECT_EQ(wrap_payload(" ?> \t<?php echo 1;", "<?php eval($x);"), "<?php  <?php echo 1;");
  EXPECT_EQ(wrap_payload("", "<?php"), "<?php\n");

  EXPECT_EQ(strip_leading_close_open(" ?>  <?php x();"), " <?php x();");
  EXPECT_EQ(strip_leading_close_open("?>\n<?php x();"), "?>\n<?php x();");  // line break
  EXPECT_EQ(strip_leading_close_open("?><?php x();"), "?><?php x();");      // no whitespace
  EXPECT_EQ(strip_leading_close_open("?> html"), "?> html");

  // The second argument decides whether a prefix is wanted and the third supplies it. Both need an
  // open tag, otherwise "W" comes back unchanged, as the next two rows show.
  EXPECT_EQ(maybe_prepend_php_tag("W", "<?php x", "<b></b><?php y"), "<b></b><?php W");
  EXPECT_EQ(maybe_prepend_php_tag("W", "x", "<?php y"), "W");
  EXPECT_EQ(maybe_prepend_php_tag("W", "<?php x", "no tag"), "W");
}

TEST(Reconstruct, SpliceTable) {
  struct Case {
    std::string what;
    std::string file;
    std::string payload;
    std::string want;
  };
  // The payload is handed over ready-made, so this literal is never expected to unpack to it; the
  // statement just has to look like a packed dropper.
  const std::string packed = "eval(gzinflate(base64_decode('AAAA')));";
  // The text before the call is what varies most. A function calling base64_decode goes together
  // with the assignment after it, while the same function calling trim stays. From a file-reading
  // statement on, everything up to the call goes: "$a=1; $f = file(__FILE__); $x=2; eval($y);"
  // keeps "$a=1; " and loses "$x=2;" too. Rows without an eval put the payload in place of the
  // suspicious statement before the close tag, and keep a page, a die or a define section that
  // follows.
  const std::vector<Case> cases = {
      {"plain dropper", "<?php " + packed + " ?>", "echo \"pwned\";", "<?php echo \"pwned\"; ?>"},
      {"dropper inside a page", "<p>a</p><?php " + packed + " ?><p>b</p>", "echo \"pwned\";",
       "<p>a</p><?php echo \"pwned\"; ?><p>b</p>"},
      {"decoder function and assignment are dropped",
       "<?php function d($s){return base64_decode($s);} $x = 'abc'; eval(d($x)); ?>", "echo 1;",
       "<?php echo 1; ?>"},
      {"a function without a marker stays",
       "<?php function d($s){return trim($s);} eval(d($x)); ?>", "echo 1;",
       "<?php function d($s){return trim($s);} echo 1; ?>"},
      {"inner markup replaces the whole file", "<?php eval($x); ?>tail",
       " ?><b>page</b>?><? ", "<b>page</b>?>"},
      {"inner markup alone", "<?php eval($x);", "?><?", ""},
      {"close-tag payload after one short assignment", "<?php $k = 5; /* c */ eval($x); ?>",
       "\n?><b>html</b>", "<?php $k = 5;  <b>html</b> ?>"},
      {"close-tag payload with the call inside the prefix", "eval($x);<?php rest",
       "?> <?php y();", "eval($x);<?php <?php y();<?php rest"},
      {"close-tag payload after decoder code",
       "<?php $a=base64_decode($b); eval($a);", "?> <?php y();", "<?php <?php y();"},
      {"call inside the prefix", "eval($x); <?php rest", "echo 1;", "echo 1;"},
      {"file-reading statement is dropped",
       "<?php $a=1; $f = file(__FILE__); $x=2; eval($y);", "echo 1;", "<?php $a=1; echo 1;"},
      {"file-reading statement without spaces",
       "<?php $a=1;$f=FILE(__FILE__);eval($y);", "echo 1;", "<?php $a=1;echo 1;"},
      {"file-reading statement needs a statement before it",
       "<?php x $f = file(__FILE__); eval($y);", "echo 1;",
       "<?php x $f = file(__FILE__); echo 1;"},
      {"wrapper leftovers after the call go",
       "<?php eval($x); $x=0; $y=null; function z(){ }\n?>\n<p>k</p>", "echo 1;",
       "<?php echo 1;?>\n<p>k</p>"},
      {"page after the close tag stays",
       "<?php $a = f($b); ?><html><body>hello world page</body></html>", "echo 'payload';",
       "<?php echo 'payload';?><html><body>hello world page</body></html>"},
      {"clean statements before the close tag stay",
       "<?php $a = 1; $b = 2; $c = 3; $z = base64_decode($q); ?><html>a long enough page</html>",
       "echo 'p';", "<?php $a = 1; $b = 2; $c = 3;echo 'p';?><html>a long enough page</html>"},
      {"die before the close tag stays", "<?php $a = f($b); die; ?>", "echo 'p';",
       "<?php echo 'p';\r\n die; ?>"},
      {"define section without a close tag stays",
       "<?php $a = f($b); define('ABSPATH', dirname(__FILE__));", "echo 'p';",
       "<?php echo 'p'; define('ABSPATH', dirname(__FILE__));"},
      {"no eval, no close tag", "<b>x</b><?php $a = f($b);", "<?php echo 'p';",
       "<b>x</b><?php <?php echo 'p';"},
  };
  for (const Case& c : cases) EXPECT_EQ(replace_eval_in(c.file, c.payload), c.want) << c.what;
}

TEST(Reconstruct, WholeReconstruction) {
  struct Case {
    std::string what;
    std::vector<std::string> captures;
    std::string file;
    std::optional<std::string> want;
  };
  // With this filler the leaf is 131 bytes long. The capture in the last row has 248 and so is
  // longer than the leaf, which keeps the second close tag; "eval($y)" has 8, and there the
  // doubled tag goes.
  const std::string big(120, 'a');
  // The last capture is the payload. Earlier ones can lend a line comment, and the search for a
  // lender runs from the front: "$plain = 'no tail here';" stops it before the commented capture
  // behind it is reached. "eval($b); // tail comment" has 25 bytes and may lend, "eval($b); //
  // tail" has 17 and may not. No captures give nullopt, not an empty text.
  const std::vector<Case> cases = {
      {"nothing captured", {}, "<?php eval($x);", std::nullopt},
      {"die guard brace goes without an eval call",
       {"if (!$ok) { echo 'x'; die; }"}, "<?php $f = 'x';", "<?php if (!$ok) { echo 'x'; die; "},
      {"die guard brace stays with an eval call",
       {"if (!$ok) { echo 'x'; die; }"}, "<?php eval($x);", "<?php if (!$ok) { echo 'x'; die; }"},
      {"brace closed on the way stays",
       {"{ a(); } if (1) { die; }"}, "<?php $f = 'x';", "<?php { a(); } if (1) { die; }"},
      {"a second capture lends its line comment",
       {"eval($b); // tail comment", "echo 'payload here';"}, "<?php eval($x); ?>",
       "<?php echo 'payload here'; // tail comment ?>"},
      {"the lender must be at least 20 bytes",
       {"eval($b); // tail", "echo 'payload here';"}, "<?php eval($x); ?>",
       "<?php echo 'payload here'; ?>"},
      {"a capture without eval call or comment ends the search",
       {"$plain = 'no tail here';", "eval($b); // tail comment", "echo 'payload here';"},
       "<?php eval($x); ?>", "<?php echo 'payload here'; ?>"},
      {"a doubled close tag of a large leaf goes",
       {"eval($y)", "echo '" + big + "'; ?>"}, "<?php eval($x);?>",
       "<?php echo '" + big + "'; ?>"},
      {"kept when a capture is longer than the leaf",
       {"eval('" + big + big + "')", "echo '" + big + "'; ?>"}, "<?php eval($x);?>",
       "<?php echo '" + big + "'; ?>?>"},
  };
  for (const Case& c : cases) EXPECT_EQ(rebuild(c.captures, c.file), c.want) << c.what;
}

TEST(Reconstruct, LinearOnAFileOfUnclosedCalls) {
  // A megabyte of "eval(" with large captures: every scan is one pass.
  std::string file = "<?php ";
  while (file.size() < (1u << 20)) file += "eval(";
  // None of the roughly 210,000 calls in the file is ever closed, so a scanner that ran to the end
  // of the text for each of them would need about 10^11 steps.
  std::vector<std::string> captures;
  // The fills run from 'a' to 'j', so the last capture can be told from the others by its content.
  for (int i = 0; i < 10; ++i) captures.push_back(std::string(1u << 20, 'a' + i));
  const auto out = rebuild(captures, file);
  ASSERT_TRUE(out);
  // The payload must stand at the very end. A failure prints the size, because the text itself is
  // megabytes long.
  EXPECT_TRUE(out->ends_with(captures.back())) << out->size();
}

}  // namespace
}  // namespace tarnwick::php_vm
