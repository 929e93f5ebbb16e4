/*
 * Checks the glob dialect by building sets from pattern strings and matching whole paths against
 * them. Each glob is either converted to a regex or left out, so a set can be smaller than its
 * input, and an empty set matches nothing. Escaping works the other way round, turning arbitrary
 * text into a glob for exactly that text.
 */
#include "filters/glob_set.hpp"

#include <gtest/gtest.h>

namespace tarnwick::filters {
namespace {

struct GlobCase {
  const char* glob;
  const char* path;
  bool matches;
};

TEST(GlobSet, MatchesWholePathsWithShellSyntax) {
  const GlobCase cases[] = {
      {"/var/corvane/**", "/var/corvane/a", true},
      {"/var/corvane/**", "/var/corvane/a/b/c.php", true},
      {"/var/corvane/**", "/var/corvane", false},
      {"/var/corvane/**", "/var/corvanex/a", false},
      {"*.php", "/home/u/a.php", true},  // "*" crosses "/"
      {"*.php", "/home/u/a.php.bak", false},
      {"/a/?.txt", "/a/x.txt", true},
      {"/a/?.txt", "/a/xy.txt", false},
      {"/a/?.txt", "/a/\xc3\xa9.txt", true},  // one UTF-8 character
      {"/a/?.txt", "/a/\xff.txt", true},      // one invalid byte
      {"**/cache/*", "cache/x", true},        // "**/" spans zero components
      {"**/cache/*", "/home/u/cache/x", true},
      {"/a/**/b", "/a/b", true},
      {"/a/**/b", "/a/x/y/b", true},
      {"/a/[bc].php", "/a/c.php", true},
      {"/a/[bc].php", "/a/d.php", false},
      {"/a/[!bc].php", "/a/d.php", true},
      {"/a/[!bc].php", "/a/b.php", false},
      {"/a/[a-c]x", "/a/bx", true},
      {"/a/[]]x", "/a/]x", true},
      {"/a/*.{php,js}", "/a/x.js", true},
      {"/a/*.{php,js}", "/a/x.css", false},
      {"/a/{x,{y,z}}", "/a/z", true},
      {"/a/\\*", "/a/*", true},
      {"/a/\\*", "/a/b", false},
      {"/A/*", "/a/b", false},  // case-sensitive
  };
  for (const auto& c : cases) {
    const GlobSet set = GlobSet::build({c.glob});
    // A rejected glob would leave the set empty, and every row expecting false would then pass for
    // the wrong reason.
    ASSERT_EQ(set.size(), 1u) << c.glob;
    EXPECT_EQ(set.matches(c.path), c.matches) << c.glob << " vs " << c.path;
  }
}

TEST(GlobSet, InvalidGlobsAreLeftOutSilently) {
  // Each pattern has one fault: an unclosed class, an unclosed brace, a trailing backslash, a
  // reversed range.
  for (const char* bad : {"/a/[bc", "/a/{x,y", "/a/\\", "/a/[z-a]"}) {
    EXPECT_FALSE(glob_to_regex(bad).has_value()) << bad;
  }
  const GlobSet set = GlobSet::build({"/a/[bc", "/b/*"});
  EXPECT_EQ(set.size(), 1u);
  EXPECT_TRUE(set.matches("/b/x"));
  // A rejected glob does not fall back to matching its own text.
  EXPECT_FALSE(GlobSet::build({"/a/{x"}).matches("/a/{x"));
  EXPECT_TRUE(GlobSet::build({"/a/{x"}).empty());
}

TEST(GlobSet, BracesNestedTooDeeplyAreRejected) {
  std::string deep = "/a/";
  // Counting up to and including the limit opens one brace more than allowed. The closing loop
  // balances them, so depth is the only reason for rejection.
  for (size_t i = 0; i <= kMaxBraceDepth; ++i) deep += "{x,";
  deep += "y";
  for (size_t i = 0; i <= kMaxBraceDepth; ++i) deep += "}";
  EXPECT_FALSE(glob_to_regex(deep).has_value());
}

TEST(GlobSet, ManyStarsStayLinear) {
  // A backtracking matcher takes exponential time on this pair.
  const GlobSet set = GlobSet::build({"*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b"});
  // The subject has no "b", so a match can fail only after the stars have been tried.
  EXPECT_FALSE(set.matches(std::string(5000, 'a')));
}

TEST(GlobSet, EscapedTextMatchesOnlyItself) {
  const std::string dir = "/home/u/we*ird [dir] {x,y}?\\";
  const GlobSet set = GlobSet::build({glob_escape(dir)});
  EXPECT_TRUE(set.matches(dir));
  // An unescaped "*" would accept the X here. The next path would fit if the brackets and braces
  // still acted as a class and a choice.
  EXPECT_FALSE(set.matches("/home/u/weXird [dir] {x,y}?\\"));
  EXPECT_FALSE(set.matches("/home/u/we*ird d x?\\"));
}

}  // namespace
}  // namespace tarnwick::filters
