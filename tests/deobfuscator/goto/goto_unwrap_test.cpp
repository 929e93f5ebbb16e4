#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "support/text.hpp"
#include "deobfuscator/goto/goto.hpp"
#include "deobfuscator/goto/unwrap_steps.hpp"

namespace {

namespace g = tarnwick::deobfuscator::goto_;

using tarnwick::test_support::repeat;

TEST(UnwrapGoto, FollowsTheChainFromTheStart) {
  EXPECT_EQ(g::unwrap_goto("<?php $a=1; goto b; c: echo $a; goto d; b: $a++; goto c; d: exit;"),
            "<?php $a=1;\n$a++; echo $a; exit; ");
}

TEST(UnwrapGoto, UnwrapsFunctionBodiesOnTheirOwn) {
  EXPECT_EQ(g::unwrap_goto_in_functions(
                "<?php function f() { $a=1; goto b; c: echo $a; goto d; b: $a++; goto c; d: "
                "return; } f();"),
            "<?php function f() {$a=1;\n$a++; echo $a; return; } f();");
}

TEST(UnwrapGoto, GatesReturnTheInputUnchanged) {
  const std::string too_long =
      "<?php $a=1; goto b; b: echo $a; /*" + std::string(g::kMaxInputBytes, 'x') + "*/";
  const std::string cases[] = {
      "<?php goto b; b: echo 1;",                 // no variable
      "<?php $a = 1; echo $a;",                   // no goto
      "<?php $a=1; goto b; echo $a;",             // no label-like colon
      "<?php $a=1; goto b; b:: echo $a;",         // "::" is not a label
      "<?php $(=1; goto b; b: echo 1;",           // "$" not starting a name
      too_long,
  };
  for (const std::string& c : cases) {
    EXPECT_EQ(g::unwrap_goto(c), c) << c.substr(0, 60);
  }
  EXPECT_EQ(g::unwrap_goto_in_functions(too_long), too_long);
}

TEST(UnwrapGoto, TwelveThousandGotosAreFollowedOneMoreIsNot) {
  const std::string base = "<?php $a=1; goto x; x: echo $a;";
  const std::string at_cap = base + repeat(" goto x;", g::kMaxGotos - 1);
  const std::string over = base + repeat(" goto x;", g::kMaxGotos);
  ASSERT_EQ(g::count_gotos(over), g::kMaxGotos + 1);
  EXPECT_EQ(g::unwrap_goto(at_cap), "<?php $a=1;\necho $a; ");
  EXPECT_EQ(g::unwrap_goto(over), over);
}

TEST(UnwrapGoto, UndefinedFirstTargetDiscardsTheWalk) {
  const std::string text = "<?php $a=1; goto nowhere; b: echo $a; goto b;";
  EXPECT_EQ(g::unwrap_goto(text), text);
}

TEST(UnwrapGoto, VisitedLabelIsPassedOverAndTheNextGotoTaken) {
  EXPECT_EQ(g::unwrap_goto("<?php $a=1; goto b; b: echo 1; goto b; goto c; c: echo 2;"),
            "<?php $a=1;\necho 1; echo 2; ");
}

TEST(UnwrapGoto, GotoKeywordIsCaselessLabelNamesAreNot) {
  EXPECT_EQ(g::unwrap_goto("<?php $a=1; GOTO b; b: echo $a;"), "<?php $a=1;\necho $a; ");
  const std::string mismatch = "<?php $a=1; goto B; b: echo $a;";
  EXPECT_EQ(g::unwrap_goto(mismatch), mismatch);
}

TEST(UnwrapGoto, TargetIsTrimmedAndMustBeAnIdentifier) {
  // Each text starts with a plain goto so that the head stops before the
  // goto under test (c's block is empty and adds nothing).
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      // A vertical tab is not lexer whitespace but is trimmed from the target.
      {"<?php $a=1; goto c; c: goto \x0b b \t; b: echo $a;", "<?php $a=1;\necho $a; "},
      // U+3000 after the name is Unicode whitespace too.
      {"<?php $a=1; goto c; c: goto b \xe3\x80\x80; b: echo $a;", "<?php $a=1;\necho $a; "},
      // A target with a space inside, or starting with a digit, ends the walk.
      {"<?php $a=1; goto c; c: goto b c; b: echo $a;", "<?php $a=1;\n"},
      {"<?php $a=1; goto c; c: goto 9b; b: echo $a;", "<?php $a=1;\n"},
      {"<?php $a=1; goto c; c: goto b", "<?php $a=1;\n"},  // no ";"
  };
  for (const Case& c : cases) EXPECT_EQ(g::unwrap_goto(c.in), c.out) << c.in;
}

TEST(UnwrapGoto, FirstLabelDefinitionWins) {
  EXPECT_EQ(g::unwrap_goto("<?php $a=1; goto b; b: echo 1; exit; b: echo 2;"),
            "<?php $a=1;\necho 1; exit;  echo 2; ");
}

TEST(UnwrapGoto, CountsGotosFollowedByLexerWhitespace) {
  struct Case {
    std::string_view text;
    std::size_t count;
  };
  const Case cases[] = {{"goto a; GoTo\tb; goto\nc;", 3}, {"xgoto a;", 1}, {"goto;", 0},
                        {"goto\x0b" "a;", 0},          {"goto", 0},       {"gotogoto a", 1}};
  for (const Case& c : cases) EXPECT_EQ(g::count_gotos(c.text), c.count) << c.text;
}

TEST(UnwrapGoto, GetCaptureGivesGroupZeroOrEmpty) {
  EXPECT_EQ(g::get_capture({std::string("whole"), std::string("g1")}), "whole");
  EXPECT_EQ(g::get_capture({}), "");
  EXPECT_EQ(g::get_capture({std::nullopt, std::string("g1")}), "");
}

TEST(UnwrapGotoInFunctions, NeedsThreeGotoSpaces) {
  // unwrap_goto alone would rewrite this text.
  const std::string two = "<?php $a=1; goto b; b: echo $a; goto c; c: exit;";
  ASSERT_NE(g::unwrap_goto(two), two);
  EXPECT_EQ(g::unwrap_goto_in_functions(two), two);
}

TEST(UnwrapGotoInFunctions, ShortBodyResultIsKeptAndOthersReplaced) {
  // f's body unwraps to "\n$x; " (5 bytes) and stays; g's is replaced. The
  // rebuilt text still has three "goto " (f's), so it is unwrapped whole.
  const std::string text =
      "<?php function f() { goto a; a: goto b; b: goto c; c: $x; } "
      "function g() { $y=1; goto p; q: echo $y; goto r; p: $y++; goto q; r: return $y; }";
  const std::string rebuilt =
      "<?php function f() { goto a; a: goto b; b: goto c; c: $x; } "
      "function g() {$y=1;\n$y++; echo $y; return $y; }";
  EXPECT_EQ(g::unwrap_goto_in_functions(text), g::unwrap_goto(rebuilt));
  EXPECT_NE(g::unwrap_goto(rebuilt), g::unwrap_goto(text));
}

TEST(UnwrapGotoInFunctions, BraceMatchingSkipsQuotedBraces) {
  const std::string text =
      "<?php function f() { $s = \"}\\\"}\"; $a=1; goto b; c: echo '}'; goto d; b: $a++; goto c; "
      "d: return; } f();";
  EXPECT_EQ(g::unwrap_goto_in_functions(text),
            "<?php function f() {$s = \"}\"}\"; $a=1;\n$a++; echo '}'; return; } f();");
}

TEST(UnwrapGotoSteps, BareConditionalGotoIsBraced) {
  std::string working = "if ($x) goto L1; if (f($a, ($b))) goto L2;";
  g::wrap_bare_conditionals(working);
  EXPECT_EQ(working, "if ($x)  { goto L1; }  if (f($a, ($b)))  { goto L2; } ");
}

TEST(UnwrapGotoSteps, BlockEndsGetSyntheticLabels) {
  std::string working = "{ a(); } goto x; b: } goto y; } goto z;";
  g::LabelCounter counter;
  g::mark_block_ends(working, counter);
  EXPECT_EQ(working,
            "{ a(); tmp_spec_label1: } goto x; b: } goto y; tmp_spec_label2: } goto z;");
}

TEST(UnwrapGotoSteps, NonWordLabelsAreRenamed) {
  // "ƪ" is C6 AA: bytes above 0x7F, which the label pattern takes as non-word.
  std::string working = "goto \xc6\xaa; \xc6\xaa: echo 1;";
  g::LabelCounter counter;
  g::rename_labels(working, counter);
  EXPECT_EQ(working, "goto tmp_spec_label1;  tmp_spec_label1: echo 1;");
}

TEST(UnwrapGotoSteps, RenamingFollowsTheOrderTheGotosAppear) {
  // "Ƶƪ" ends with "ƪ": whichever label comes first renames the shared tail.
  const std::string z = "\xc6\xb5", p = "\xc6\xaa";
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"goto " + z + p + "; goto " + p + "; " + z + p + ": " + p + ":",
       "goto tmp_spec_label1;  goto tmp_spec_label2;  tmp_spec_label1: tmp_spec_label2:"},
      {"goto " + p + "; goto " + z + p + "; " + z + p + ": " + p + ":",
       "goto tmp_spec_label1;  goto tmp_spec_label2;  " + z + "tmp_spec_label1: tmp_spec_label1:"},
      // The same label twice uses the name of its first goto.
      {"goto " + p + "; goto " + p + "; " + p + ":",
       "goto tmp_spec_label1;  goto tmp_spec_label1;  tmp_spec_label1:"},
      // A label holding ":" is replaced literally, pair by pair.
      {"goto " + p + ":" + p + "; " + p + ":" + p + ": x",
       "goto tmp_spec_label1;  tmp_spec_label1: x"},
  };
  for (const Case& c : cases) {
    std::string working = c.in;
    g::LabelCounter counter;
    g::rename_labels(working, counter);
    EXPECT_EQ(working, c.out);
  }
}

TEST(UnwrapGotoSteps, ManyRenamedLabelsMatchTheLiteralRule) {
  // Labels drawn from a few non-word bytes, so some are tails of others.
  std::mt19937 rng(7);
  const std::string alphabet[] = {"\xc6\xaa", "\xc6\xb5", "~", "@", "\xc3\xa9"};
  std::vector<std::string> labels;
  for (int i = 0; i < 60; ++i) {
    std::string l;
    for (int n = 1 + static_cast<int>(rng() % 3); n > 0; --n) l += alphabet[rng() % 5];
    labels.push_back(l);
  }
  std::string text = "<?php $v=0;";
  for (std::size_t i = 0; i < labels.size(); ++i) text += " goto " + labels[i] + "; ";
  for (std::size_t i = labels.size(); i-- > 0;) text += labels[i] + ": $v++; ";
  // The literal rule, pair by pair.
  std::string expected = text;
  auto replace_all = [](std::string& s, const std::string& from, const std::string& to) {
    std::string out;
    std::size_t pos = 0;
    for (std::size_t hit; (hit = s.find(from, pos)) != std::string::npos; pos = hit + from.size()) {
      out += s.substr(pos, hit - pos) + to;
    }
    s = out + s.substr(pos);
  };
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const std::string name = "tmp_spec_label" + std::to_string(i + 1);
    replace_all(expected, "goto " + labels[i] + ";", "goto " + name + "; ");
    replace_all(expected, labels[i] + ":", name + ":");
  }
  g::LabelCounter counter;
  g::rename_labels(text, counter);
  EXPECT_EQ(text, expected);
}

TEST(UnwrapGotoSteps, LiteralRenamingStopsAtItsSearchBudget) {
  // Labels holding ":" are renamed pair by pair, each pair searching the
  // whole text twice; thousands of them in a large file must not take
  // minutes, so renaming stops early and the later labels stay as written.
  const char* alphabet = "~!@#%^&*";
  auto label = [&](int i) {
    std::string l = ":";
    for (int k = 0; k < 4; ++k, i /= 8) l += alphabet[i % 8];
    return l;
  };
  std::string text = "<?php $a=1; ";
  for (int i = 0; i < 2000; ++i) {
    text += "goto " + label(i) + "; " + label(i) + ": $a++; " + std::string(400, 'x') + " ";
  }
  g::LabelCounter counter;
  g::rename_labels(text, counter);
  EXPECT_NE(text.find("goto tmp_spec_label1; "), std::string::npos);
  EXPECT_EQ(text.find("goto " + label(0) + ";"), std::string::npos);
  EXPECT_NE(text.find("goto " + label(1999) + ";"), std::string::npos);
}

TEST(UnwrapGotoSteps, FinishingFoldsHexLiterals) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"x(hex2bin('4142'));", "x('AB');"},
      {"x(hex2bin('41'), hex2bin (\"4142\"));", "x('A', 'AB');"},
      {"x(pack(\"H*\", '4142'));", "x('AB');"},
      {"x(pack(\"N\", '4142'));", "x(pack(\"N\", '4142'));"},
      {"x(hex2bin('412741'));", "x('A\\'A');"},
      {"x(hex2bin('414'));", "x(hex2bin('414'));"},  // odd digit count: kept
      {"lbl: http://x a\\x41", " http://x aA"},         // labels gone, escapes undone
      {"abcdefghijklmnopqrstuvwxyz: x", "abcdef x"},   // only 20 word bytes go
      {"a::b", ":b"},
  };
  for (const Case& c : cases) EXPECT_EQ(g::finish_output(c.in), c.out) << c.in;
}

TEST(UnwrapGoto, RenamedLabelsAreFollowed) {
  EXPECT_EQ(g::unwrap_goto("<?php $a=1; goto \xc6\xaa; echo 0; \xc6\xaa: echo $a;"),
            "<?php $a=1;\necho $a; ");
}

TEST(UnwrapGoto, TwoMillionByteScrambledScriptComesOutInOrder) {
  // Blocks chained 0 -> 1 -> ... -> n-1, written in a shuffled order; the
  // last block ends the text, since a block without a goto runs to the end.
  const std::size_t n = 11'000;
  const std::string pad(140, 'x');
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin() + 1, order.end() - 1, std::mt19937(42));
  auto body = [&](std::size_t i) { return "$s += " + std::to_string(i) + "; $p = '" + pad + "';"; };
  std::string text = "<?php $s=0; goto L0;";
  for (std::size_t i : order) {
    text += " L" + std::to_string(i) + ": " + body(i) + " ";
    text += i + 1 < n ? "goto L" + std::to_string(i + 1) + ";" : "echo $s;";
  }
  ASSERT_LE(text.size(), g::kMaxInputBytes);
  ASSERT_GT(text.size(), g::kMaxInputBytes * 9 / 10);
  std::string expected = "<?php $s=0;\n";
  for (std::size_t i = 0; i + 1 < n; ++i) expected += body(i) + " ";
  expected += body(n - 1) + " echo $s; ";
  const std::string out = g::unwrap_goto(text);
  // Compared without printing two megabytes on a failure.
  const auto diff = std::mismatch(out.begin(), out.end(), expected.begin(), expected.end());
  EXPECT_TRUE(out == expected) << "first difference at byte " << (diff.first - out.begin())
                               << ": " << out.substr(diff.first - out.begin(), 80);
}

}  // namespace
