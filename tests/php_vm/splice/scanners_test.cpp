// The splice scanners on small texts: close tags, comment stripping, statement
// boundaries and the leftovers of obfuscation wrappers.
#include "php_vm/splice/scanners.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tarnwick::php_vm {
namespace {

// The largest size_t, which no position in these short texts can reach. It lets the tables write
// "not found" as a plain number.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// Flattens an optional position to one number, so a mismatch prints as two integers.
std::size_t or_none(std::optional<std::size_t> v) { return v ? *v : kNone; }

TEST(SpliceScanners, TopLevelCloseTag) {
  struct Case {
    std::string text;
    std::size_t want;
  };
  const std::vector<Case> cases = {
      {"<?php echo 1; ?>x", 14},
      {R"(<?php $a = "x\"?>y"; ?>)", 21},   // inside a literal with an escaped quote
      {"<?php // ?> no\n?>", 15},           // inside a line comment
      {"<?php # ?>", kNone},                // comment without line feed runs to the end
      {"<?php /* ?> */ ?>", 15},
      {"<?php $a = '?>", kNone},            // unclosed literal
      {"<?" "?>", 2},                          // search starts after the leading "<?"
      {"a?>", 1},
      {"<?php /* x", kNone},
      {"", kNone},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(or_none(find_top_level_close_tag(c.text)), c.want) << c.text;
  }
}

TEST(SpliceScanners, BraceBlock) {
  struct Case {
    std::string text;
    bool found;
    std::size_t end;
  };
  // The end is the position after the closing brace, the whitespace behind it and one optional
  // ";". In the first row the brace in the literal at 17 is passed over, the block closes at 21,
  // and the ";" at 24 is taken in, which gives 25. A ";" or a close tag before the opening brace
  // means that the header has no block.
  const std::vector<Case> cases = {
      {" f($a) { return '}'; }  ; rest", true, 25},
      {" f() { if (1) { x(); } } ", true, 25},  // trailing whitespace runs to the end
      {" f(); { }", false, 0},                  // a ";" before the block
      {" f() ?> { }", false, 0},
      {" f() { never closed", false, 0},
      {" f() ", false, 0},
  };
  for (const Case& c : cases) {
    const BraceBlock b = skip_brace_block(c.text, c.text.size(), 0);
    EXPECT_EQ(b.found, c.found) << c.text;
    // The end of a block that was not found is left unchecked; the 0 in those rows is filler.
    if (c.found) {
      EXPECT_EQ(b.end, c.end) << c.text;
    }
  }
  // The end bound is honoured: the closing brace lies past it.
  const std::string text = "x { y }";
  // The brace is at 6 and the bound at 5, so the block counts as unclosed although the whole text
  // would close it.
  EXPECT_FALSE(skip_brace_block(text, 5, 0).found);
}

TEST(SpliceScanners, StripBlockComments) {
  struct Case {
    std::string text;
    std::string want;
  };
  const std::vector<Case> cases = {
      {"<?php a(); // note\nb(); /* x */c();", "<?php a(); \nb(); c();"},
      {"<p>http://x/*y*/</p>", "<p>http://x</p>"},           // HTML: "//" stays, "/*" goes
      {"<?php a(); // no line feed", "<?php a(); "},          // rest dropped
      {"<?php a(); /* unclosed;", "<?php a(); ;"},           // last byte kept
      {"<?php # c ?>html # not\n", "<?php ?>html # not\n"},  // "#" ends at "?>"
      {"<?php $s = '/* no */ // x'; ?><b>//x</b><?php //y\n",
       "<?php $s = '/* no */ // x'; ?><b>//x</b><?php \n"},
      {"plain /* c */ text # c\n", "plain  text \n"},        // no "<": PHP mode
      {"<b>a</b>#1\n", "<b>a</b>#1\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(strip_block_comments(c.text), c.want) << c.text;
}

TEST(SpliceScanners, TrailingComment) {
  struct Case {
    std::string text;
    std::optional<std::string> want;
  };
  // The comment must follow a ";" with nothing but whitespace between, so the "x" in the third row
  // rules it out. The result stops before the line end, and the "\r" is left off together with the
  // "\n".
  const std::vector<Case> cases = {
      {"eval($x); // tail\r\nmore", "// tail"},
      {"a(); b();  # hash", "# hash"},
      {"a(); x // not after the last", std::nullopt},
      {"a('; // in a literal'); z", std::nullopt},
      {"no semicolon // c", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(find_trailing_comment(c.text), c.want) << c.text;
}

TEST(SpliceScanners, MeaningfulSuffix) {
  struct Case {
    std::string text;
    bool want;
  };
  // The threshold is 15 non-whitespace bytes, and a leading "?>" counts towards it: 2 + 12 is too
  // few, 2 + 13 is enough. Blanks add nothing, so the spaced-out alphabet row also reaches 15. The
  // "} else {" row has more than 15 such bytes and still fails, because it continues the wrapper's
  // own statement. Comments do not count, but "$#" does not open one.
  const std::vector<Case> cases = {
      {"?>abcdefghijkl", false},   // 2 + 12 bytes
      {"?>abcdefghijklm", true},   // 2 + 13 bytes
      {"abcdefghijkl?>", false},   // a final "?>" does not count
      {"  ?>  ", false},
      {"} else { a lot of code here }", false},
      {");,; abcdefghijklmno", true},   // the leading run is skipped: 15 bytes
      {");,; abcdefghijklmn", false},
      {"?>a b c d e f g h i j k l m", true},
      {"?> // abcdefghijklmnopq\nx", false},
      {"?> # abcdefghijklmnopqrst", false},   // counting stops at the comment
      {"?>$#abcdefghijklm", true},            // "$#" is no comment
      {"; #abcdefghijklmnopqrstuvw", false},  // a comment at the very start
      {"?> /* abcdefghijklmnopq */ x", false},
  };
  for (const Case& c : cases) EXPECT_EQ(has_meaningful_suffix(c.text), c.want) << c.text;
}

TEST(SpliceScanners, CleanCodeSuffix) {
  struct Case {
    std::string text;
    std::size_t want;
  };
  const std::string tail = "define('ABSPATH', 1);";
  // The result is the start of the statement itself, past the whitespace and comments before it:
  // in the third row the ";" is at 4, the comments end at the line feed at 18, and "define" starts
  // at 20. A "}" can come before a statement as well as a ";". A line comment without a line feed
  // swallows the tail, so nothing is found.
  const std::vector<Case> cases = {
      {"$a=1; " + tail, 6},
      {"$a=1;" + tail, 5},
      {"$a=1; /* c */ // d\n " + tail, 20},
      {"$a=1; define('A',1);", kNone},            // 15 bytes only
      {"$a=1; xdefine('ABSPATH', 1);", kNone},    // not a statement start
      {"'a;define(\"ABSPATH\", 1);'", kNone},      // inside a literal
      {"$a=1; // no line feed " + tail, kNone},
      {"} global $wpdb, $table_prefix;", 2},
      {"x; Define('ABSPATH', 1234);", kNone},    // exact case only
      {"x;\n require_once 'wp-settings.php';", 4},
  };
  for (const Case& c : cases) EXPECT_EQ(or_none(find_clean_code_suffix(c.text)), c.want) << c.text;
}

TEST(SpliceScanners, PreCloseStatement) {
  struct Case {
    std::string text;
    std::optional<std::string> want;
  };
  // The blank before the word belongs to the result, so the statement can be put back with its
  // spacing. The word matches in any case but must not continue an identifier, which rules out
  // "bodie". Just the last 30 bytes are searched: "die;" behind 40 filler bytes is found, in front
  // of them it is not.
  const std::vector<Case> cases = {
      {"x(); die;", " die;"},           // "die;" ends the text
      {"x(); }exit();", "exit();"},
      {"x(); Die('a');", " Die('a');"},
      {"x(); bodie;", std::nullopt},    // preceded by an identifier byte
      {"die", std::nullopt},            // shorter than four bytes
      {"", std::nullopt},
      {"exit", "exit"},
      {std::string(40, 'a') + "; die;", " die;"},
      {"die; " + std::string(40, 'a'), std::nullopt},  // outside the last 30 bytes
  };
  for (const Case& c : cases) {
    const auto got = find_pre_close_statement(c.text);
    // The result is copied into a string so that both sides have one type and an absent result
    // compares as nullopt.
    EXPECT_EQ(got ? std::optional<std::string>(std::string(*got)) : std::nullopt, c.want) << c.text;
  }
}

TEST(SpliceScanners, ObfuscationCleanup) {
  struct Case {
    std::string text;
    std::string want;
  };
  // Assignments of plain literals go when written without spaces; the ";" inside 'x;y' does not
  // end the statement. Function blocks go as well. Eval calls go just when __halt_compiler
  // follows, and the ")" inside the literal in f(')') does not close the call. When nothing can be
  // removed, the text comes back unchanged, leading blanks included.
  const std::vector<Case> cases = {
      {"$a=0;$b=NULL;$c='x;y'; echo 1;", "echo 1;"},
      {"  $a = 0; echo 1;", "  $a = 0; echo 1;"},  // spaces around "=": unchanged
      {"$a=0;", ""},
      {"eval($x); __halt_compiler(); data", "__halt_compiler(); data"},
      {"eval($x); echo 1;", "eval($x); echo 1;"},   // no __halt_compiler: kept
      {"$z=0; eval(f(')')); eval($y);\n__halt_compiler();", "__halt_compiler();"},
      {"function f() { return 1; } $g=function($a){ return $a; }; echo 2;", "echo 2;"},
      {"function f() ; { }", "function f() ; { }"},
      {"   ", "   "},
      {"$a=\"unclosed", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(strip_obfuscation_cleanup(c.text), c.want) << c.text;
}

TEST(SpliceScanners, ObfuscationWrapper) {
  struct Case {
    std::string text;
    std::string want;
  };
  // What follows __halt_compiler(); decides: control bytes are packed data and go, readable code
  // stays. The bare word with its parentheses is exactly 17 bytes long and is left alone. A
  // returned literal of 61 bytes is too long for a wrapper's return value, so that row stays
  // whole. In the first row the \x02 escape ends at "g"; a letter from a to f there would be read
  // as part of it.
  const std::vector<Case> cases = {
      {"__halt_compiler();\x01\x02garbage", ""},
      {"__halt_compiler(); echo 'after';", "__halt_compiler(); echo 'after';"},
      {"__halt_compiler()", "__halt_compiler()"},    // not longer than 17 bytes
      {"__halt_compiler(); ", ""},                   // nothing after it
      {"); $x = 1;", ""},
      {"; return 'abc'; } ?>\nhtml", "?>\nhtml"},
      {"return \"ok\"; }\n", ""},
      {"return 'abc'; } echo 1;", "return 'abc'; } echo 1;"},
      {"return '" + std::string(61, 'x') + "'; } ?>", "return '" + std::string(61, 'x') + "'; } ?>"},
      {"} ?> ", " ?> "},
      {"}\n", "\n"},
      {"} else { x(); }", "} else { x(); }"},
      {" ?><p>page</p>", " ?><p>page</p>"},
      {"$a=0;  ", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(strip_obfuscation_wrapper(c.text), c.want) << c.text;
}

TEST(SpliceScanners, ObfuscationOnlyPrefix) {
  struct Case {
    std::string text;
    bool want;
  };
  // A function must come first, with at most comments and whitespace before it; after it
  // assignments and comments may follow. ".=" counts as an assignment, "+" does not, and blanks
  // alone are no such prefix.
  const std::vector<Case> cases = {
      {"$a = 1; function f() { }", false},                 // assignment first
      {"function f($s) { return base64_decode($s); } $a .= 'x';", true},
      {"function f() { } // note", true},
      {"/* c */ function f() { }\n$b = f();", true},
      {"function f() { } echo 1;", false},
      {"function f() ; {}", false},
      {"   ", false},
      {"function f() { } $a + 1;", false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_obfuscation_only_prefix(c.text), c.want) << c.text;
}

TEST(SpliceScanners, ObfuscationPattern) {
  struct Case {
    std::string text;
    bool want;
  };
  // Backslashes are doubled for C++, so the first text holds \x41 and the last one a single
  // backslash with nothing after it to examine. Function names match in any case and chr needs its
  // parenthesis, but __FILE__ matches in upper case alone.
  const std::vector<Case> cases = {
      {"x = \"\\x41\";", true},  {"\\X", true},          {"EvAl", true},
      {"$OOO0O=1", true},        {"$_F=__FILE__;", true}, {"$_f=__file__;", false},
      {"FILE(__FILE__)", true},  {"Chr(65)", true},       {"chr 65", false},
      {"echo 'hello';", false},  {"\\", false},
  };
  for (const Case& c : cases) EXPECT_EQ(contains_obfuscation_pattern(c.text), c.want) << c.text;
}

TEST(SpliceScanners, CleanPrefixBoundary) {
  struct Case {
    std::string text;
    std::size_t min_semicolons;
    std::size_t want;
  };
  // Three statements of five bytes each, so a boundary right behind them is at 15.
  const std::string three = "$a=1;$b=2;$c=3;";  // 15 non-whitespace bytes
  // The boundary is the start of the first suspicious statement, and 0 means none. The text before
  // it needs enough bytes and semicolons and must hold no marker of its own: with strrev in front
  // of the eval there is no clean prefix to keep. A literal of 60 bytes counts as suspicious, one
  // of 58 does not.
  const std::vector<Case> cases = {
      {three + "$d=base64_decode('x');", 1, 15},
      {three + "$d=base64_decode('x');", 4, 0},        // too few semicolons
      {"$a=1;$b=2;$c=3" + std::string(";$d=BASE64_DECODE('x');"), 1, 15},
      {"$a=1;$b=22;" + std::string("$d=eval('x');"), 1, 0},    // 11 bytes only
      {three + "$d='" + std::string(60, 'x') + "';", 1, 15},    // long literal
      {three + "$d='" + std::string(58, 'x') + "';", 1, 0},     // short: no boundary
      {"base64_decode('x');", 1, 0},                            // at position 0
      {three + "$x=strrev('a');$d=eval('x');", 1, 0},          // marker in the prefix
      {"$q=\"\\x41\";$b=2;$c=3;$d=eval($q);", 1, 0},            // marker in the prefix
  };
  for (const Case& c : cases) {
    EXPECT_EQ(find_clean_prefix_boundary_inner(c.text, c.min_semicolons), c.want) << c.text;
  }
}

}  // namespace
}  // namespace tarnwick::php_vm
