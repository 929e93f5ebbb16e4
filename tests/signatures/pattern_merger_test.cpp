// Prefix merging: worked examples, the building blocks, the safety rules,
// and a property test that merging never changes what a member matches.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "pcre2_utils/pcre2_utils.hpp"
#include "signatures/pattern_compile.hpp"
#include "signatures/pattern_merger.hpp"

namespace tarnwick::signatures::pattern_merger {
namespace {

// Feeds lists of patterns to the prefix merger and checks both the exact text that comes out and
// what that text matches. The table tests pin the results of the whole pass and of the helpers
// beneath it: cutting a prefix into atoms, reading quantifiers, counting groups, shifting back
// references and judging whether a text may be merged. The property test at the end builds random
// patterns from fixed seeds, merges them and compares each merged text with its members on random
// subjects. Members are traced by their `(?<X...>)` marker groups, which `extract_all_sig_ids`
// reads back as pairs of group number and member id.
std::vector<std::string> merge(std::vector<std::string> list) { return opt_merge_prefixes(list); }

TEST(PrefixMerge, WorkedExampleGetAndPost) {
  const auto out = merge({R"(eval\(\$_POST(?<X11111111>))", R"(eval\(\$_GET(?<X22222222>))"});
  ASSERT_EQ(out.size(), 1u);
  // The alternatives do not follow input order: POST was given first, GET comes out first. Both
  // texts agree up to `\$_`, yet the prefix kept is `eval\(`, so each alternative repeats `\$_`.
  EXPECT_EQ(out[0], R"(eval\((?:\$_GET(?<X22222222>)|\$_POST(?<X11111111>)))");
  // The wrapping `(?:` takes no number, so the two markers are groups 1 and 2. The marker digits
  // are read as hexadecimal.
  EXPECT_EQ(extract_all_sig_ids(out[0]),
            (std::vector<SignatureMember>{{1, 0x22222222}, {2, 0x11111111}}));
}

TEST(PrefixMerge, BackReferencesAreRenumbered) {
  const auto out = merge({R"((a)(b)\2(?<X00000001>))", R"((a)(c)\2(?<X00000002>))"});
  ASSERT_EQ(out.size(), 1u);
  // The shared `(a)` stays group 1. The first alternative holds groups 2 and 3, `(b)` and its
  // marker, so `(c)` becomes group 4 and the `\2` that meant it must turn into `\4`.
  EXPECT_EQ(out[0], R"((a)(?:(b)\2(?<X00000001>)|(c)\4(?<X00000002>)))");
  EXPECT_EQ(extract_all_sig_ids(out[0]), (std::vector<SignatureMember>{{3, 1}, {5, 2}}));
}

TEST(PrefixMerge, ListShapesTable) {
  struct Case {
    const char* name;
    std::vector<std::string> in;
    std::vector<std::string> out;
  };
  // A refused merge gives the input back as it was. ASCII letters of the prefix may fold to lower
  // case, but `\d` and `\D` are opposites, so there the prefix ends at `a`. `a0` and `a{2}` stay
  // apart because `{2}` belongs to the `a` before it and cannot open an alternative. `\x41` and
  // `\x42` share `\x4`, but a cut there would split the escape. The reversed range `[b-a]` does
  // not compile; it is passed through while its neighbours still merge.
  const std::vector<Case> cases = {
      {"single pattern", {"abc"}, {"abc"}},
      {"ASCII case differs after the prefix", {"ABCxyz", "abcdef"}, {"abc(?:def|xyz)"}},
      {"escape case is significant", {R"(a\Dy)", R"(a\dx)"}, {R"(a(?:\dx|\Dy))"}},
      {"quantified continuation kept", {"a0", "a{2}"}, {"a0", "a{2}"}},
      {"only Unicode case matches", {"\xc3\xa9" "ab", "\xc3\x89" "cd"}, {"\xc3\xa9" "ab", "\xc3\x89" "cd"}},
      {"duplicate group names never compile", {"q(?<n>a)x", "q(?<n>b)y"}, {"q(?<n>a)x", "q(?<n>b)y"}},
      {"top-level alternation not merged", {"abc|d", "abe"}, {"abc|d", "abe"}},
      {"inline option not merged", {"(?-i)abc", "(?-i)abd"}, {"(?-i)abc", "(?-i)abd"}},
      {"no shared prefix", {"abc", "xyz"}, {"abc", "xyz"}},
      {"cut inside a hex escape refused", {R"(\x41b)", R"(\x42c)"}, {R"(\x41b)", R"(\x42c)"}},
      {"cut after a whole hex escape", {R"(\x41b)", R"(\x41c)"}, {R"(\x41(?:b|c))"}},
      {"text that does not compile alone kept", {"ab", "a[b-a]", "ac"}, {"a[b-a]", "a(?:b|c)"}},
      {"two-digit reference not merged", {R"(z(a)\1)", R"(z(b)\10)"}, {R"(z(a)\1)", R"(z(b)\10)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(merge(c.in), c.out);
  }
}

TEST(PrefixMerge, LimitSplitsBatchesAndSetsLongMembersAside) {
  // Each member is 3004 bytes. Two alternatives under `pre` make 6010 bytes and stay together; a
  // third would make 9012, so it opens the next batch. The fifth is left alone and comes out
  // without a wrapping group.
  const std::string body(3000, 'x');
  std::vector<std::string> list;
  for (char c : std::string("abcde")) list.push_back("pre" + std::string(1, c) + body);
  const auto out = merge_group_with_limit(list, {0, 1, 2, 3, 4}, "pre", 3, kInitialMergeLimit);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0], "pre(?:a" + body + "|b" + body + ")");
  EXPECT_EQ(out[1], "pre(?:c" + body + "|d" + body + ")");
  EXPECT_EQ(out[2], "pree" + body);

  const std::vector<std::string> with_long = {"pre1", "pre" + std::string(9000, 'L'), "pre2"};
  const auto out2 = merge_group_with_limit(with_long, {0, 1, 2}, "pre", 3, kInitialMergeLimit);
  // The 9003-byte member comes out first and unchanged, and the members on either side of it still
  // merge with each other.
  EXPECT_EQ(out2, (std::vector<std::string>{with_long[1], "pre(?:1|2)"}));
}

TEST(PrefixMerge, MemberThatNeverCompilesLeavesGroupUnmerged) {
  const std::vector<std::string> list = {"pa", "p[b-a]", "pb"};
  // The group comes back whole and in input order, although `pa` and `pb` would merge without the
  // bad member.
  EXPECT_EQ(merge_group_with_limit(list, {0, 1, 2}, "p", 1, kInitialMergeLimit), list);
  // At a smaller limit the bad member is longer than the limit and is set aside.
  const std::vector<std::string> long_bad = {"pa", "p[b-a]" + std::string(300, 'x'), "pb"};
  // The bad member is now 306 bytes. Members of 3004 bytes stay in their batch at the same
  // starting limit in the test above, so this one is set aside only once the limit has dropped.
  EXPECT_EQ(merge_group_with_limit(long_bad, {0, 1, 2}, "p", 1, kInitialMergeLimit),
            (std::vector<std::string>{long_bad[1], "p(?:a|b)"}));
}

TEST(PrefixAtoms, PrefixLengthTable) {
  // Each row holds a text, the number of atoms asked for and the bytes they span. In the first,
  // `e`, `v`, `a`, `l` and `\(` are five atoms in 6 bytes. A quantifier counts with its atom, lazy
  // or possessive mark included, so `a{2,3}?` is one atom of 7 bytes. A `)` inside a class does
  // not close a group, a `]` placed first in a class is literal, and a UTF-8 character is one
  // atom.
  const std::tuple<const char*, std::size_t, std::size_t> cases[] = {
      {R"(eval\(\$_GET)", 5, 6},
      {R"(eval\(\$_GET)", 8, 10},
      {"ab{c", 2, 4},      // unclosed brace: the rest is the quantifier
      {"a{2,3}?b", 1, 7},
      {"a*+b", 1, 3},
      {"(a(b)[)]c)d", 1, 10},
      {"[]a]b", 1, 4},
      {"[^]a]b", 1, 5},
      {R"(\123x)", 1, 4},
      {R"(\12)", 1, 2},    // the last character never joins an octal escape
      {"\xc3\xa9z", 1, 2},
      {"(abc", 1, 4},
      {"a\\", 2, 2},
  };
  for (const auto& [text, atoms, bytes] : cases) {
    EXPECT_EQ(prefix_length(text, atoms), bytes) << text << " atoms=" << atoms;
  }
}

TEST(PrefixAtoms, QuantifierGroupCountAndBackrefs) {
  EXPECT_EQ(extract_quantifier("a+?", 1).text, "+?");
  EXPECT_EQ(extract_quantifier("a{1,2}+x", 1).length, 6u);
  EXPECT_EQ(extract_quantifier("a{1", 1).text, "{1");
  EXPECT_EQ(extract_quantifier("ab", 1).length, 0u);

  // Counting goes by the text of each opener. In the second row `(?|`, `(?(`, the `(1)` of the
  // condition, `(?i)` and the unfinished `(?` count beside the two named groups, which makes 7. In
  // the third, the escaped and the bracketed parentheses are skipped, while `\\` is a complete
  // escape and leaves `(b)` a real group.
  const std::pair<const char*, std::size_t> groups[] = {
      {"(a)(?:b)(?=c)(?!d)(?#e)(?>f)(?<=g)(?<!h)", 1},
      {"(?<n>a)(?P<m>b)(?|c)(?(1)d)(?i)(?", 7},
      {R"(\(a\)[(]\\(b))", 1},
  };
  for (const auto& [text, n] : groups) EXPECT_EQ(count_groups(text), n) << text;

  // `\1` points into the prefix and stays; higher numbers move up by two, so `\2` becomes `\4` and
  // `\3` becomes `\5`. In `\\2` the backslash itself is escaped, so the 2 is plain text.
  EXPECT_EQ(recalculate_backrefs(R"((c)\2\1\\2\3)", 1, 3, 2, false), R"((c)\4\1\\2\5)");
  EXPECT_EQ(recalculate_backrefs(R"(\2)", 1, 3, 2, true), R"(\2)");
  // A number too large for any integer type is left as written.
  EXPECT_EQ(recalculate_backrefs(R"(\99999999999999999999999)", 1, 3, 2, false),
            R"(\99999999999999999999999)");
  // No alternatives give no pattern, and a single one is joined to the prefix without a group.
  EXPECT_EQ(build_merged_pattern("p", {}), std::nullopt);
  EXPECT_EQ(build_merged_pattern("p", {"a"}), "pa");
  EXPECT_EQ(build_merged_pattern("p", {"a", "b"}), "p(?:a|b)");
}

TEST(PrefixAtoms, MergeSafety) {
  // A `|` is harmless inside a group or class, but at top level a shared prefix would wrongly
  // govern both sides. A stray `)` would close the wrapping group early. `(?R)` recurses into the
  // whole pattern, which after merging would include the other members. `\1` passes only when the
  // text itself opens group 1.
  const std::pair<const char*, bool> cases[] = {
      {"abc", true},           {"(a|b)c", true},         {"(a)\\1", true},
      {"a(?<X0000beef>)", true}, {"[a|)]b", true},       {"(?:a)(?=b)(?<n>c)", true},
      {"a|b", false},          {"(?i)a", false},          {"(?i:a)", false},
      {"(*SKIP)a", false},     {"(?(1)a|b)", false},      {"(?R)", false},
      {"\\Qa|b\\E", false},    {"a)", false},             {"(a", false},
      {"[ab", false},          {"\\1", false},            {"(a)\\10", false},
      {"(a)[\\1]", false},     {"\\k<n>(?<n>a)", false},  {"(a)\\g1", false},
      {"(?|(a)|(b))", false},
  };
  for (const auto& [text, safe] : cases) EXPECT_EQ(is_merge_safe(text), safe) << text;
}

// Random patterns over a small grammar; subjects over a small alphabet.
class MergeProperty {
 public:
  // The standard fixes the output of `mt19937` for a seed, and the draws use plain remainders, so
  // a failing seed repeats on every platform.
  explicit MergeProperty(std::uint32_t seed) : rng_(seed) {}

  std::string pattern() {
    // The heads overlap on purpose, also in letter case and in `\d` against `\D`, so that many
    // members share a prefix or nearly do.
    static const char* const kHeads[] = {"ab", "aB", "a", "ba", "a\\d", "a\\D", "(a)", "[ab]", ""};
    std::string p = kHeads[rng_() % std::size(kHeads)];
    int groups = p.find('(') != std::string::npos ? 1 : 0;
    const int n = 1 + static_cast<int>(rng_() % 5);
    for (int i = 0; i < n; ++i) {
      switch (rng_() % 11) {
        case 0: p += "a"; break;
        case 1: p += "B"; break;
        case 2: p += "\\d"; break;
        case 3: p += "\\D"; break;
        case 4: p += "[ab]"; break;
        case 5: p += "(a|b)"; ++groups; break;
        case 6: p += "(ab)"; ++groups; break;
        case 7: p += "."; break;
        // After an empty head this can open the text with a quantifier that does not compile. Such
        // a text must stay out of every merge, because the test compiles each member of a merged
        // text alone.
        case 8: p += (rng_() % 2) ? "?" : "{2}"; break;
        // The number is drawn from the groups already written, so a reference never points ahead.
        // At most 6 groups can exist, which keeps it to one digit.
        case 9: if (groups > 0) p += "\\" + std::to_string(1 + rng_() % groups); break;
        // A `0` after `\1` makes `\10`, and `|b` makes a top-level alternation; both are forms
        // that `is_merge_safe` refuses.
        default: p += (rng_() % 4 == 0) ? "|b" : "0"; break;
      }
    }
    return p;
  }

  std::string subject() {
    static const char kChars[] = "abAB01x";
    std::string s;
    const std::size_t n = rng_() % 9;
    for (std::size_t i = 0; i < n; ++i) s.push_back(kChars[rng_() % 7]);
    return s;
  }

 private:
  std::mt19937 rng_;
};

pcre2_utils::SharedPcre2Code compile(const std::string& text) {
  auto c = pcre2_utils::Pcre2Code::create_shared(text, true, true, true, false);
  return c ? *c : nullptr;
}

TEST(PrefixMergeProperty, EveryMemberOnceAndMatchingUnchanged) {
  auto ctx = pcre2_utils::Pcre2MatchContext::try_new(1'000'000, 10'000).value();
  std::size_t merged_texts = 0;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    MergeProperty gen(seed);
    std::map<std::uint64_t, std::string> originals;  // member id -> text with its marker
    std::vector<std::string> list;
    for (std::uint64_t id = 1; id <= 60; ++id) {
      // The id is unique within a seed, so two equal random texts still count as two members.
      const std::string text = gen.pattern() + member_marker(id);
      originals[id] = text;
      list.push_back(text);
    }
    const auto out = merge(list);

    std::map<std::uint64_t, int> seen;
    for (const auto& o : out) {
      for (const auto& m : extract_all_sig_ids(o)) ++seen[m.member_id];
    }
    // A lost member reads as 0, since `operator[]` adds the missing id, and a duplicated one as 2
    // or more.
    for (const auto& [id, text] : originals) EXPECT_EQ(seen[id], 1) << text;

    std::vector<std::string> subjects;
    for (int i = 0; i < 60; ++i) subjects.push_back(gen.subject());
    for (const auto& o : out) {
      const auto members = extract_all_sig_ids(o);
      if (members.size() < 2) continue;  // unchanged text
      ++merged_texts;
      const auto merged = compile(o);
      ASSERT_TRUE(merged) << "merged text does not compile: " << o;
      for (const auto& s : subjects) {
        bool any = false;
        for (const auto& m : members) {
          const auto alone = compile(originals[m.member_id]);
          ASSERT_TRUE(alone) << originals[m.member_id];
          any = any || alone->is_match(s, ctx).value();
        }
        // The merged text must hit exactly when at least one member hits alone, so both lost and
        // extra matches fail.
        const auto hit = merged->find_with_captured_groups(s, ctx).value();
        ASSERT_EQ(hit.has_value(), any) << o << " on " << s;
        if (!hit) continue;
        // The member the merged text reports matches the subject on its own.
        std::optional<std::uint64_t> reported;
        for (std::size_t g : hit->groups) {
          for (const auto& m : members) {
            if (m.group == g && !reported) reported = m.member_id;
          }
        }
        ASSERT_TRUE(reported) << o << " on " << s;
        EXPECT_TRUE(compile(originals[*reported])->is_match(s, ctx).value())
            << o << " reported " << originals[*reported] << " on " << s;
      }
    }
  }
  EXPECT_GT(merged_texts, 100u);  // the property is not met vacuously
}

}  // namespace
}  // namespace tarnwick::signatures::pattern_merger
