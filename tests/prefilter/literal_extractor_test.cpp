// The literal extractor: the table of pattern forms it must read, the
// forms where a required-looking text need not occur in a match, and the
// helpers it is built from.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "prefilter/literal_extractor.hpp"

namespace {

namespace le = tarnwick::prefilter::literal_extractor;
using Lits = std::vector<std::string>;

// One row of a table. The expected list is compared as a vector, so the order of the literals
// counts as well as their text.
struct Case {
  const char* what;
  std::string pattern;
  Lits expected;
};

void check_table(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // The trace names the row on failure, and the non-fatal check after it lets the remaining rows
    // still run.
    SCOPED_TRACE(std::string(c.what) + ": " + c.pattern);
    EXPECT_EQ(le::extract_literals(c.pattern), c.expected);
  }
}

// Builds ~x(word0|wordz1|wordzz2|...)~i. The z count runs from 0 to 6 and starts over, so lengths
// vary and do not simply grow with the index, while the number at the end keeps the branches
// distinct.
std::string many_branches(int n) {
  std::string p = "~x(";
  for (int i = 0; i < n; ++i) {
    if (i != 0) p += '|';
    p += "word" + std::string(static_cast<std::size_t>(i % 7), 'z') + std::to_string(i);
  }
  return p + ")~i";
}

TEST(LiteralExtractor, PlainForms) {
  // A run normally needs four bytes: abcd{0,2}xyz leaves abc and xyz, since the d may be absent,
  // and both are too short. Not every escape joins a run: \. adds its byte, but \( ends the run,
  // so eval\(base holds two runs of four and the first wins. Where an alternation is split, the
  // branch literals come longest first, and equal lengths keep pattern order, as with foo and bar.
  check_table({
      {"longest run wins", R"(~\beval\s*\(\s*base64_decode~i)", {"base64_decode"}},
      {"group branches, longest first",
       R"(~\b(system|exec|passthru|shell_exec|popen|proc_open)\s*\(\s*\$~i)",
       {"shell_exec", "proc_open", "passthru", "system", "popen", "exec"}},
      {"alternation group is optional to the core walk",
       R"(~\beval\s*\(\s*\$_(POST|GET|REQUEST|COOKIE)~i)", {"eval"}},
      {"equal lengths: first found", R"(eval\(base)", {"eval"}},
      {"quantified byte dropped", "abcde?", {"abcd"}},
      {"optional group skipped", "(abcd)?efgh", {"efgh"}},
      {"{0,n} drops the byte", "abcd{0,2}xyz", {}},
      {"anchored group split, retry with 3", R"(\A(?:foo|bar)baz)", {"foo", "bar"}},
      {"branch without literal spoils the group", "ab(cd|ef)", {}},
      {"named group", "(?<id>abcd)", {"abcd"}},
      {"option setting is no text", "(?i)abcd", {"abcd"}},
      {"member marker adds no text", "~abcdef(?<X0000002a>)~msi", {"abcdef"}},
      {"short prefix: widest group split", "~ab(?:alphax|betay)~msi", {"alphax", "betay"}},
      {"ASCII lower-cased", "ABCD", {"abcd"}},
      {"repeat kept once", "abcd.*abcd", {"abcd"}},
      {"empty", "", {}},
      {"blank", " \t\n ", {}},
      {"unclosed group never chosen", "(ab|cd", {}},
      {"slash delimiters", "/hello world/i", {"hello world"}},
      {"escaped punctuation is literal", R"(~coin-hive\.com~i)", {"coin-hive.com"}},
      {"escaped n r t", R"(abc\n\tdef)", {"abc\n\tdef"}},
      {"positive lookahead text occurs", "foo(?=barbaz)", {"barbaz"}},
  });
}

// Forms where the plain reading would name text that a match need not
// contain; each must give a literal every match holds, or none.
TEST(LiteralExtractor, NeverNamesTextAMatchCanLack) {
  // A literal that a match can lack would make the prefilter miss a matching signature, so an
  // empty list is the right answer whenever none is certain. Escapes must consume exactly their
  // own digits: \01234 is the octal \012 followed by 34, too short to use, while \x41bcdef leaves
  // bcdef. A quantifier binds to the last byte even across \E, a comment or an ignored blank,
  // which is why \Qabcde\E? gives abcd. For abcde{,2}, abcd occurs whether the braces are read as
  // a quantifier or as text.
  check_table({
      {"top-level alternation covers both branches", "eval|assert", {"assert", "eval"}},
      {"top-level branch without literal", "evaluate|ab", {}},
      {"negative lookahead", "foo(?!barbaz)", {}},
      {"negative lookbehind", "(?<!abcdef)xy", {}},
      {"optional alternation group is not split", "(?:abcd|efgh)?zz", {}},
      {"optional anchored group is not split", R"(\A(?:foo|bar)?baz)", {}},
      {"alternation inside an optional group", "(?:zz(?:abcd|efgh))?qq", {}},
      {"alternation inside a negative lookahead", "xx(?!(?:abcd|efgh))", {}},
      {"branches of a required group, nested", "(?:x(?:abcd|efgh)|yzzz)", {"abcd", "efgh", "yzzz"}},
      {"conditional group", "(?(1)abcdef)", {}},
      {"(*ACCEPT) can end the match early", "abcd(*ACCEPT)efghij", {}},
      {"hex escape is not its digits", R"(\x41bcdef)", {"bcdef"}},
      {"braced hex escape", R"(\x{41}bcdef)", {"bcdef"}},
      {"octal escape", R"(\01234)", {}},
      {"back-reference digits", R"((ab)\12345)", {}},
      {"control letters are not themselves", R"(\fabcd\eabc)", {"abcd"}},
      {"property escape", R"(\p{Lu}abc)", {}},
      {"lone \\E is ignored", R"(ab\Ecd)", {"abcd"}},
      {"quoted text is literal", R"(\Qa.b*c\E)", {"a.b*c"}},
      {"quantifier after quoted text", R"(\Qabcde\E?)", {"abcd"}},
      {"leading ] is a class member", "[]abcd]", {}},
      {"POSIX class inside a class", "[[:alpha:]]abcd", {"abcd"}},
      {"(?i: opener is no text", "(?i:abcdef)", {"abcdef"}},
      {"quoted group name", "(?'n'abcd)", {"abcd"}},
      {"subroutine call", "(?&name1)xy", {}},
      {"comment", "(?#evil comment)xy", {}},
      {"quantifier after a comment applies before it", "abcde(?#c)?", {"abcd"}},
      {"{00,} allows zero", "abcde{00,2}", {"abcd"}},
      {"{,n} allows zero", "abcde{,2}", {"abcd"}},
      {"extended mode drops blanks", "(?x) ab cd  ef # note", {"abcdef"}},
      {"extended mode: quantifier after a blank", "(?x)abcde ?", {"abcd"}},
      {"extended mode ends with its group", "(?:(?x)a b)cd ef", {"cd ef"}},
      {"non-ASCII kept as written", "\xC3\x84\xC3\x96", {"\xC3\x84\xC3\x96"}},
      {"(*UCP) folds bytes above 127", "(*UCP)\xC3\x84x\xC3\x84" "bcde", {"bcde"}},
      {"hash delimiters are stripped like the compiler does", "#hello#i", {"hello"}},
      {"unknown tail after ~ is read two ways", "~abcdef~zz", {}},
  });
}

TEST(LiteralExtractor, LargeAlternationKeepsALiteralOfEveryBranch) {
  std::vector<std::string> branches;
  for (int i = 0; i < 60; ++i) {
    // This must stay the same formula as in many_branches, or the lookups below search for words
    // the pattern does not contain.
    branches.push_back("word" + std::string(static_cast<std::size_t>(i % 7), 'z') +
                       std::to_string(i));
  }
  const Lits cover = le::extract_literals(many_branches(60));
  // With 60 distinct words each found below, this size also proves that the cover holds nothing
  // else and no word twice.
  ASSERT_EQ(cover.size(), 60u);
  for (const std::string& b : branches) {
    EXPECT_NE(std::find(cover.begin(), cover.end(), b), cover.end()) << b;
  }
  // Equal neighbours are allowed because lengths repeat: word0 and word7 both have five bytes.
  for (std::size_t i = 1; i < cover.size(); ++i) EXPECT_GE(cover[i - 1].size(), cover[i].size());
}

// Depth counts from 0 at the outermost group, so aaa and bbb sit at depth 3 in the first pattern.
// The extra level in the second moves ww(aaa|bbb) to depth 3, where its inner group is no longer
// opened and ww alone is too short. A match may take that branch, so cccc, dddd, eeee and ffff
// cannot cover the pattern either.
TEST(LiteralExtractor, BranchDepthLimit) {
  // Leaves at depth 3 still yield their literals...
  EXPECT_EQ(le::extract_literals("(yy(zz(ww(aaa|bbb)|cccc)|dddd)|eeee)"),
            (Lits{"cccc", "dddd", "eeee", "aaa", "bbb"}));
  // ...but a branch at depth 3 without a run of 3 bytes spoils every
  // enclosing alternation.
  EXPECT_EQ(le::extract_literals("(xx(yy(zz(ww(aaa|bbb)|cccc)|dddd)|eeee)|ffff)"), Lits{});
}

TEST(LiteralExtractor, CoreWalkWithMinimum) {
  // The repeated b ends the run before it, leaving cde as the longest; raising the minimum to 4 in
  // the next check rules that out too.
  EXPECT_EQ(le::extract_literals_core_with_min("ab+cde", 3), Lits{"cde"});
  EXPECT_EQ(le::extract_literals_core_with_min("ab+cde", 4), Lits{});
  // A class matches a single character, so its six letters are no run; xyz and uvw then tie at
  // three bytes and the first is kept.
  EXPECT_EQ(le::extract_literals_core_with_min("xyz[abcdef]uvw", 3), Lits{"xyz"});
}

// A pipe splits only at the top level, outside groups, classes, escapes and \Q...\E. Pieces keep
// their source text, escapes included, and empty ones are kept: a||b gives three pieces, and an
// empty text gives one empty piece rather than none.
TEST(LiteralExtractor, SplitAtPipes) {
  struct Split {
    std::string text;
    Lits pieces;
  };
  const std::vector<Split> cases = {
      {"a||b", {"a", "", "b"}},
      {"", {""}},
      {"a(b|c)|[|]d", {"a(b|c)", "[|]d"}},
      {R"(a\|b|c)", {R"(a\|b)", "c"}},
      {R"(\Qx|y\E|z)", {R"(\Qx|y\E)", "z"}},
  };
  for (const Split& s : cases) {
    SCOPED_TRACE(s.text);
    EXPECT_EQ(le::split_content_at_pipes(s.text), s.pieces);
  }
}

}  // namespace
