/*
 * Exercises glob handling in its separate stages: compiling text into components or a syntax
 * error, matching one name against one component, and walking a directory tree. The matching tests
 * need no files, since they pass compiled tokens straight to matches. The walking tests build a
 * tree in a temp directory and go through the local expand helper, which compiles the pattern
 * first.
 */
#include "scanner/config/glob_expand.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "main/test_env.hpp"
#include "scanner/config/config.hpp"

namespace tarnwick::scanner::config::glob {
namespace {

using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;
using tarnwick::testing::TempDir;

TEST(GlobSyntax, MalformedPatterns) {
  // Positions count from zero and point at the start of the faulty construct: in "/home/[abc" the
  // bracket is at index 6. "[]" is unclosed because a bracket directly after the opening one, or
  // after "[!", is a member of the set and not its end.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/home/[abc", "near position 6: invalid range pattern"},
      {"[]", "near position 0: invalid range pattern"},
      {"[!]", "near position 0: invalid range pattern"},
      {"a/[!x", "near position 2: invalid range pattern"},
      {"a/***", "near position 2: wildcards are either regular `*` or recursive `**`"},
      {"a**/b", "near position 1: recursive wildcards must form a single path component"},
      {"a/**b", "near position 2: recursive wildcards must form a single path component"},
  };
  for (const auto& [pattern, message] : cases) {
    auto r = compile(pattern);
    ASSERT_FALSE(r.has_value()) << pattern;
    EXPECT_THAT(r.error().message(), HasSubstr("Pattern syntax error " + message)) << pattern;
  }
  for (const std::string ok : {"[]]", "[!]]x", "a/**/b", "**", "/home/*/public_html", "x[a-]"}) {
    EXPECT_TRUE(compile(ok).has_value()) << ok;
  }
}

TEST(GlobSyntax, ComponentsOfAPattern) {
  // The doubled slash adds no empty component and the leading one is recorded in absolute, which
  // leaves four components.
  auto p = compile("/home//*/www/**");
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->absolute);
  ASSERT_EQ(p->components.size(), 4u);
  EXPECT_EQ(p->components[0].kind, Component::Kind::Literal);
  EXPECT_EQ(p->components[0].literal, "home");
  EXPECT_EQ(p->components[1].kind, Component::Kind::Wildcard);
  EXPECT_EQ(p->components[2].literal, "www");
  EXPECT_EQ(p->components[3].kind, Component::Kind::Recursive);
}

TEST(GlobMatch, NamesAgainstOneComponent) {
  struct Case {
    std::string pattern, name;
    bool match;
  };
  const std::vector<Case> cases = {
      {"*.php", "x.php", true},      {"*.php", "x.phps", false},   {"*", ".hidden", true},
      {"*", "", true},               {"?", "ab", false},           {"?", "é", true},
      {"??", "é", false},            {"[a-c]x", "bx", true},       {"[a-c]x", "dx", false},
      {"[!a-c]x", "bx", false},      {"[!a-c]x", "dx", true},      {"[]]", "]", true},
      {"[x-]", "-", true},           {"a*b*c", "aXbYbZc", true},   {"a*b", "ab", true},
      {"*a", "bbbb", false},         {"*ab*ab", "abxabab", true},  {"www", "www", true},
      {"[é]", "é", true},            {"*x", "\xff" "x", true},
  };
  for (const Case& tc : cases) {
    auto p = compile(tc.pattern);
    ASSERT_TRUE(p) << tc.pattern;
    ASSERT_EQ(p->components.size(), 1u) << tc.pattern;
    const Component& c = p->components[0];
    // A component without wildcards is kept as plain text, so it is compared directly and not
    // through its tokens.
    const bool got = c.kind == Component::Kind::Literal ? c.literal == tc.name
                                                        : matches(c.tokens, tc.name);
    EXPECT_EQ(got, tc.match) << tc.pattern << " vs " << tc.name;
  }
}

TEST(GlobMatch, ManyStarsStayFast) {
  // A backtracking matcher without a single backtrack point would take
  // exponential time here.
  auto p = compile(std::string(40, '?') + "*a*a*a*a*a*a*a*a*a*a*b");
  ASSERT_TRUE(p);
  EXPECT_FALSE(matches(p->components[0].tokens, std::string(200, 'a')));
}

std::vector<std::filesystem::path> expand(const std::string& pattern) {
  auto p = compile(pattern);
  EXPECT_TRUE(p) << pattern;
  // The callback discards entry errors, so an unreadable directory would show up merely as a
  // missing match.
  return p ? expand_directories(*p, [](const auto&, const auto&) {})
           : std::vector<std::filesystem::path>{};
}

TEST(GlobExpand, OnlyExistingDirectories) {
  TempDir tmp;
  const auto a = tmp.dir("h/a/www");
  tmp.dir("h/b/other");
  tmp.file("h/c/www", "file");
  EXPECT_THAT(expand((tmp.path() / "h/*/www").string()), UnorderedElementsAre(a));
  EXPECT_TRUE(expand((tmp.path() / "h/*/nothing").string()).empty());
}

TEST(GlobExpand, RecursiveWildcardSpansLevels) {
  TempDir tmp;
  const auto deep = tmp.dir("r/x/y/www");
  const auto top = tmp.dir("r/www");
  tmp.dir("r/x/z");
  EXPECT_THAT(expand((tmp.path() / "r/**/www").string()), UnorderedElementsAre(deep, top));
}

TEST(GlobExpand, SymlinkCycleUnderRecursiveWildcardEnds) {
  TempDir tmp;
  const auto loop_dir = tmp.dir("loop");
  // The link leads back to its own parent, so loop/again/again and so on exist without end, and
  // the walk needs a limit of its own to finish.
  std::filesystem::create_directory_symlink(loop_dir, loop_dir / "again");
  const auto found = expand((tmp.path() / "loop/**/again").string());
  // Bounded by the depth limit: one match per level below the first.
  EXPECT_FALSE(found.empty());
  EXPECT_LE(found.size(), kMaxGlobDepth + 1);
}

TEST(GlobExpand, RelativePatternsWalkTheCurrentDirectory) {
  TempDir tmp;
  tmp.dir("site/www");
  const auto old = std::filesystem::current_path();
  std::filesystem::current_path(tmp.path());
  const auto found = expand("s*/www");
  // The working directory belongs to the whole process, so it is restored before the check. The
  // match keeps the pattern's relative form, with no "./" in front.
  std::filesystem::current_path(old);
  EXPECT_THAT(found, UnorderedElementsAre(std::filesystem::path("site/www")));
}

}  // namespace
}  // namespace tarnwick::scanner::config::glob
