/*
 * Checks the rewriting of goto-style if branches as plain text, comparing whole strings before and
 * after. The branches have a label, a condition, a goto inside the braces and a goto after them.
 * Separate tests cover the condition negation and the branch collection, including its upper
 * limit. The last test runs the rewrite twice on one thread, because it compares the pattern cache
 * after each run.
 */
#include "deobfuscator/goto/conditional_shapes.hpp"

#include <gtest/gtest.h>

#include <string>

#include "deobfuscator/goto/goto.hpp"

namespace {

namespace g = tarnwick::deobfuscator::goto_;

struct Case {
  const char* name;
  std::string in;
  std::string out;
};

TEST(ConditionalShapes, RewritesEachBranchShape) {
  // Targets that are not defined in the text give the plain swap: the condition is negated and L2
  // and L3 change places. The last row lacks the tmp_spec_label before the closing brace and comes
  // back unchanged.
  const Case cases[] = {
      {"swapped if", "L1: if ($a) { goto L2; tmp_spec_label1: } goto L3;",
       "L1: if (!($a)) { goto L3; tmp_spec_label1: } goto L2;"},
      {"swapped if, negated condition", "L1: if (!$a) { goto L2; tmp_spec_label1: } goto L3;",
       "L1: if ($a) { goto L3; tmp_spec_label1: } goto L2;"},
      {"swapped if with a label pair before A",
       "L1: if ($a) { goto L2; tmp_spec_label1: } goto L3; X: L2: goto L4;",
       "L1: if (!($a)) { goto L3; tmp_spec_label1: } goto L2; X: goto tmp_spec_label1; L2: goto "
       "L4;"},
      {"back-jump loop",
       "L: if ($i < 3) { goto A; tmp_spec_label1: } goto B; P: Y: goto L; Z: goto Y; goto Q;",
       "L: while ((!($i < 3))) {goto B; tmp_spec_label1: } goto A; P: Y: goto L; Z: goto "
       "tmp_spec_label1; goto Q;"},
      {"exit: if/else",
       "L: if ($a) { goto A; tmp_spec_label1: } goto B; X: A: goto C; M: goto Q; goto X; N: Q: "
       "goto D; B: echo 1;",
       "L: if ($a) { goto A; tmp_spec_label1: } else { goto B; X: A: goto C; M: goto Q; goto X; "
       "N: goto tmp_spec_label1; Q: } goto D; B: echo 1;"},
      {"loop exit: do/while",
       "L: if ($a) { goto A; tmp_spec_label1: } goto B; B: E: goto F; K: A: goto G;",
       "L: } while ($a); goto B; B: E: goto F; K: do { goto A; A: goto G;"},
      {"no branch", "L1: if ($a) { goto L2; } goto L3;", "L1: if ($a) { goto L2; } goto L3;"},
  };
  for (const Case& c : cases) {
    // The rewrite edits its argument in place, so each constant row is copied first.
    std::string working = c.in;
    g::rewrite_conditional_shapes(working);
    EXPECT_EQ(working, c.out) << c.name;
  }
}

TEST(ConditionalShapes, NegatesConditions) {
  EXPECT_EQ(g::negate_condition("(!$a)"), "($a)");
  // A condition that does not start with "!" is wrapped whole, giving "(!($a > 1))", so the
  // negation covers the entire comparison.
  EXPECT_EQ(g::negate_condition("($a > 1)"), "(!($a > 1))");
  EXPECT_EQ(g::negate_condition("(!f($a))"), "(f($a))");
  EXPECT_EQ(g::negate_condition("(!)"), "()");
}

TEST(ConditionalShapes, CollectsTheFieldsOfABranch) {
  const auto records =
      g::collect_cond_matches("x; L7: IF ( f($a) ) {\n goto T1;\n tmp_spec_label12: } GOTO E2; y");
  ASSERT_EQ(records.size(), 1u);
  // The fields are the whole matched text, the label, the condition with its outer parentheses,
  // the inner target, the synthetic label and the outer target. Upper-case keywords and line
  // breaks still match, while "x; " and " y" stay outside.
  EXPECT_EQ(records[0], (g::CondMatch{"L7: IF ( f($a) ) {\n goto T1;\n tmp_spec_label12: } GOTO E2;",
                                      "L7", "( f($a) )", "T1", "tmp_spec_label12", "E2"}));
}

TEST(ConditionalShapes, CollectsAtMostTwoHundredBranches) {
  std::string text;
  // The indexes run from 0 to 200, so one branch is over the limit. Ending at B199 shows that the
  // first 200 in text order are kept.
  for (int i = 0; i < 201; ++i) {
    const std::string n = std::to_string(i);
    text += "B" + n + ": if ($v == " + n + ") { goto T" + n + "; tmp_spec_label" + n +
            ": } goto E" + n + ";\n";
  }
  const auto records = g::collect_cond_matches(text);
  ASSERT_EQ(records.size(), g::kMaxCondShapes);
  EXPECT_EQ(records.back().label, "B199");
}

TEST(ConditionalShapes, HostileLabelNamesDoNotGrowThePatternCache) {
  namespace quick = tarnwick::pcre2_utils::quick;
  std::string text;
  for (int i = 0; i < 150; ++i) {
    const std::string n = std::to_string(i);
    text += "Lbl" + n + ": if ($v) { goto Then" + n + "; tmp_spec_label" + n + ": } goto Else" +
            n + ";\n";
  }
  g::rewrite_conditional_shapes(text);  // warms the thread's fixed patterns
  const std::size_t before = quick::thread_stats().cache_entries;
  // Only the "Lbl" prefixes hold a capital L, so they become "Mbl" and the second run meets new
  // label names in the same shapes. A pattern built from a label name would add a cache entry.
  for (char& c : text) {
    if (c == 'L') c = 'M';
  }
  g::rewrite_conditional_shapes(text);
  EXPECT_EQ(quick::thread_stats().cache_entries, before);
}

}  // namespace
