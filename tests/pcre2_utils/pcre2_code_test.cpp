/*
 * Exercises the PCRE2 wrapper from compiling a pattern to matching, iterating and replacing with
 * it. A compiled code is shared and holds no match state; limits, match data and JIT stack live in
 * a context passed to the calls, one per thread. Single matches return an error, no match, or a
 * result, while the iterating and replacing calls stop at an error and return what they have. Many
 * cases run with and without JIT, since both must give the same answers.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "pcre2_utils/pcre2_utils.hpp"

namespace tarnwick::pcre2_utils {
namespace {

// Reports a bad pattern as a test failure and returns null. Many callers use the result directly,
// so they must pass patterns that compile.
SharedPcre2Code compile(std::string_view pattern, bool jit = true) {
  auto code = Pcre2Code::create_shared(pattern, false, false, false, jit);
  EXPECT_TRUE(code.has_value()) << pattern;
  return code ? *code : nullptr;
}

Pcre2MatchContext utility_context() {
  auto ctx = Pcre2MatchContext::try_new(kUtilityMatchLimit, kUtilityDepthLimit);
  EXPECT_TRUE(ctx.has_value());
  return std::move(*ctx);
}

// Input for backtracking: (a+)+$ can split thirty letters in 2^29 ways, and each fails at the
// final b.
std::string thirty_as_and_b() { return std::string(30, 'a') + "b"; }

TEST(Pcre2Code, CompileErrorNamesOffsetAndMessage) {
  // The pattern is four bytes long, so offset 4 is its end, where the group is found still open.
  auto code = Pcre2Code::create("ab(c", false, false, false, true);
  ASSERT_FALSE(code.has_value());
  EXPECT_EQ(code.error().message(),
            "PCRE2 compile error at offset 4: missing closing parenthesis");
}

// A pattern led by (*UTF) or (*UTF8) runs in UTF mode ("." takes the whole
// two-byte "é") and stays safe on subjects that are not UTF-8; any other
// pattern stays in byte mode, so UTF mode asked for later in it is refused.
TEST(Pcre2Code, UtfModeOnlyWhenThePatternOpensWithIt) {
  const struct {
    const char* pattern;
    const char* subject;
    std::optional<size_t> match_start;  // none: no match
  } cases[] = {
      {"(*UTF8)caf.!", "caf\xc3\xa9!", 0},
      {"(*UTF)caf.!", "caf\xc3\xa9!", 0},
      {"(*UTF8)caf.!", "\xff\xfe\x80 caf\xc3\xa9!", 4},
      {"(*UTF8)caf.!", "caf\xff!", std::nullopt},
      {"caf.!", "caf\xc3\xa9!", std::nullopt},  // byte mode: "." is one byte
      {"caf..!", "caf\xc3\xa9!", 0},
  };
  // In the third case three stray bytes and a space come first, so the match starts at byte 4:
  // offsets count bytes, not characters. In the fourth, "." cannot take a byte that is not valid
  // UTF-8.
  for (const bool jit : {true, false}) {
    for (const auto& c : cases) {
      auto code = compile(c.pattern, jit);
      ASSERT_TRUE(code) << c.pattern;
      auto ctx = utility_context();
      // The outer value is missing on an error, the inner one when nothing matched; invalid bytes
      // in the subject must not turn into an error.
      auto m = code->captures_with_offsets_at(c.subject, 0, ctx);
      ASSERT_TRUE(m.has_value()) << c.pattern << " on " << c.subject;
      ASSERT_EQ(m->has_value(), c.match_start.has_value()) << c.pattern << " on " << c.subject;
      if (c.match_start) {
        ASSERT_TRUE((*m)->offsets[0]);
        EXPECT_EQ((*m)->offsets[0]->start, *c.match_start) << c.pattern << " on " << c.subject;
      }
    }
  }
  auto late = Pcre2Code::create("a(*UTF)", false, false, false, true);
  ASSERT_FALSE(late.has_value());
  EXPECT_TRUE(late.error().message().starts_with("PCRE2 compile error at offset "));
}

TEST(Pcre2Code, JitAndInterpreterAgree) {
  // The cases cover absent groups, empty matches and a repeated alternation. "ac abc abbc" gives
  // two matches, the first without group 1.
  const struct {
    const char* pattern;
    const char* subject;
  } cases[] = {
      {"a(b)?c", "ac abc abbc"},
      {"(\\w+)@(\\w+)", "x foo@bar y a@b"},
      {"x*", "axxb"},
      {"^\\s*(\\$\\w+)\\s*=", "  $a = 1;\n$b=2"},
      {"(?:(a)|(b))+", "abba"},
  };
  for (const auto& c : cases) {
    auto jit = compile(c.pattern, true);
    auto interp = compile(c.pattern, false);
    ASSERT_TRUE(jit && interp);
    // Checked first, because without JIT the comparison below would set the interpreter against
    // itself.
    EXPECT_TRUE(jit->jit());
    EXPECT_FALSE(interp->jit());
    auto ctx = utility_context();
    EXPECT_EQ(jit->captures_iter(c.subject, ctx), interp->captures_iter(c.subject, ctx))
        << c.pattern;
  }
}

TEST(Pcre2Code, CapturesGroupListShape) {
  auto ctx = utility_context();
  // A single match may be empty even on an empty subject, unlike the iteration, which yields
  // nothing there.
  auto empty = compile("x*")->captures("", ctx);
  ASSERT_TRUE(empty.has_value() && empty->has_value());
  EXPECT_EQ(**empty, (GroupList{std::string()}));

  // Group 2 did not take part and is trailing: it has no entry at all.
  auto alt = compile("(a)|(b)")->captures("a", ctx);
  ASSERT_TRUE(alt.has_value() && alt->has_value());
  EXPECT_EQ(**alt, (GroupList{"a", "a"}));

  // A group in the middle that did not take part is an empty entry.
  auto middle = compile("(x)?(b)")->captures("b", ctx);
  ASSERT_TRUE(middle.has_value() && middle->has_value());
  EXPECT_EQ(**middle, (GroupList{"b", std::nullopt, "b"}));

  // No match is a successful result that holds nothing, not an error.
  auto none = compile("q")->captures("abc", ctx);
  ASSERT_TRUE(none.has_value());
  EXPECT_FALSE(none->has_value());
}

TEST(Pcre2Code, OffsetsAreFromSubjectStartWhenMatchingLater) {
  auto ctx = utility_context();
  auto code = compile("b(c)");
  // The search starts at byte 3 and finds "bc" at 4 to 6. The spans are not made relative to the
  // starting point.
  auto m = code->captures_with_offsets_at("abcabc", 3, ctx);
  ASSERT_TRUE(m.has_value() && m->has_value());
  EXPECT_EQ((*m)->offsets, (OffsetList{ByteSpan{4, 6}, ByteSpan{5, 6}}));
  EXPECT_EQ((*m)->groups, (GroupList{"bc", "c"}));

  // The static form takes the raw code, JIT flag and match data separately and must find the same
  // spans.
  auto raw = Pcre2Code::captures_offsets_at(code->code(), code->jit(), "abcabc", 3,
                                            ctx.match_context(), ctx.match_data_for(*code));
  ASSERT_TRUE(raw.has_value() && raw->has_value());
  EXPECT_EQ(**raw, (*m)->offsets);

  // Starting at the very end is allowed in general, but 4 lies beyond the three bytes and is an
  // error rather than no match.
  auto past_end = code->captures_with_offsets_at("abc", 4, ctx);
  ASSERT_FALSE(past_end.has_value());
  EXPECT_EQ(past_end.error().kind(), MatchError::Kind::Other);
}

TEST(Pcre2Code, GroupCutInsideUtf8CharacterIsRepaired) {
  auto ctx = utility_context();
  // Byte mode: "." takes one byte, the first of the two bytes of "é".
  auto m = compile("a.")->captures("a\xc3\xa9", ctx);
  ASSERT_TRUE(m.has_value() && m->has_value());
  // The lone lead byte becomes the three-byte replacement character, so the text has four bytes
  // for a span of two. Positions must come from the offsets, not from the length of a group.
  EXPECT_EQ((**m)[0], "a\xef\xbf\xbd");
}

TEST(Pcre2Code, CapturesIterSteps) {
  auto ctx = utility_context();
  EXPECT_EQ(compile("a")->captures_iter("aaa", ctx),
            (std::vector<GroupList>{{"a"}, {"a"}, {"a"}}));
  // Empty match at 0, then "aa" from 1; nothing is tried at the very end.
  EXPECT_EQ(compile("a*")->captures_iter("baa", ctx),
            (std::vector<GroupList>{{""}, {"aa"}}));
  // The loop ends once its position reaches the subject's end, which is already the case before
  // the first attempt.
  EXPECT_TRUE(compile("x*")->captures_iter("", ctx).empty());
}

TEST(Pcre2Code, MatchLimitExceeded) {
  auto ctx = utility_context();
  for (bool jit : {true, false}) {
    // The limit turns a runaway match into an error, so a caller can tell "gave up" from "does not
    // match". Both engines must hit it.
    auto m = compile("(a+)+$", jit)->captures(thirty_as_and_b(), ctx);
    ASSERT_FALSE(m.has_value()) << "jit=" << jit;
    EXPECT_EQ(m.error().kind(), MatchError::Kind::MatchLimitExceeded);
    EXPECT_EQ(m.error().to_string(), "PCRE2 match limit exceeded");
    EXPECT_EQ(m.error().debug_string(), "MatchLimitExceeded");
  }
}

TEST(Pcre2Code, DepthLimitExceededInInterpreter) {
  // The pattern calls itself once per letter, so 200 letters need far more than 10 levels. JIT
  // code does not apply the depth limit, hence the interpreter.
  auto ctx = Pcre2MatchContext::try_new(kUtilityMatchLimit, 10);
  ASSERT_TRUE(ctx.has_value());
  auto m = compile("(a(?1)?)", false)->captures(std::string(200, 'a'), *ctx);
  ASSERT_FALSE(m.has_value());
  EXPECT_EQ(m.error().kind(), MatchError::Kind::DepthLimitExceeded);
  EXPECT_EQ(m.error().to_string(), "PCRE2 depth limit exceeded");
}

TEST(MatchError, OtherCodesKeepTheirNumber) {
  // A code without a kind of its own keeps its number in both texts; the two limit codes map to
  // named kinds.
  const MatchError e = MatchError::from_code(-46);
  EXPECT_EQ(e.kind(), MatchError::Kind::Other);
  EXPECT_EQ(e.to_string(), "PCRE2 error: -46");
  EXPECT_EQ(e.debug_string(), "Other(-46)");
  EXPECT_EQ(MatchError::from_code(-47).kind(), MatchError::Kind::MatchLimitExceeded);
  EXPECT_EQ(MatchError::from_code(-53).kind(), MatchError::Kind::DepthLimitExceeded);
}

TEST(Pcre2Code, ReplaceAllWithReplacer) {
  auto ctx = utility_context();
  auto code = compile("%([0-9a-f]{2})");
  int calls = 0;
  auto upper = [&](const GroupList& g) {
    ++calls;
    return "<" + g[1].value_or("?") + ">";
  };
  EXPECT_EQ(code->replace_all("a%41b%42", ctx, upper), "a<41>b<42>");
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(code->replace_all("", ctx, upper), "");
  EXPECT_EQ(code->replace_all("plain", ctx, upper), "plain");
  // Still two: the replacer is not called for the empty or the unmatched subject.
  EXPECT_EQ(calls, 2);
}

TEST(Pcre2Code, ReplaceAllGivesEachMatchOnlyItsOwnGroups) {
  // The replace loop reuses one group list for every match: a group that
  // took part in an earlier match must read as absent in a later one, and
  // a group that is not valid UTF-8 still reaches the replacer decoded.
  auto ctx = utility_context();
  auto code = compile("(a)|(b)|(\\xff.)");
  std::vector<std::string> seen;
  // Writes a present group in brackets and an absent one as a dash, so "[b]-[b]" means whole match
  // b, group 1 absent, group 2 b.
  auto record = [&](const GroupList& g) {
    std::string line;
    for (const auto& group : g) line += group ? "[" + *group + "]" : "-";
    seen.push_back(line);
    return std::string("#");
  };
  EXPECT_EQ(code->replace_all("ab\xffz", ctx, record), "###");
  EXPECT_EQ(seen, (std::vector<std::string>{"[a][a]", "[b]-[b]", "[\xEF\xBF\xBDz]--[\xEF\xBF\xBDz]"}));
  // A later match has fewer groups than an earlier one.
  seen.clear();
  // The first match fills three entries and the second only two, so a leftover third entry would
  // show up in the record.
  std::string text = "ba";
  EXPECT_TRUE(code->replace_all_in_place(text, ctx, record));
  EXPECT_EQ(text, "##");
  EXPECT_EQ(seen, (std::vector<std::string>{"[b]-[b]", "[a][a]"}));
}

TEST(Pcre2Code, ReplaceAllInPlaceLeavesATextWithoutAMatchUntouched) {
  auto ctx = utility_context();
  auto code = compile("%([0-9a-f]{2})");
  auto upper = [](const GroupList& g) { return "<" + g[1].value_or("?") + ">"; };
  std::string plain(200, 'p');
  // An unchanged address shows that the text was neither rebuilt nor swapped for a copy when
  // nothing matched.
  const char* buffer = plain.data();
  EXPECT_FALSE(code->replace_all_in_place(plain, ctx, upper));
  EXPECT_EQ(plain, std::string(200, 'p'));
  EXPECT_EQ(plain.data(), buffer);
  // "x%4" has too few digits to match. "%ff%%00" becomes "<ff>%<00>", with the middle sign left as
  // it was.
  for (const std::string subject : {"a%41b%42", "%41", "x%4", "%ff%%00"}) {
    std::string text = subject;
    const bool changed = code->replace_all_in_place(text, ctx, upper);
    EXPECT_EQ(text, code->replace_all(subject, ctx, upper)) << subject;
    EXPECT_EQ(changed, text != subject) << subject;
  }
}

TEST(Pcre2Code, ReplaceAllKeepsEarlierReplacementsWhenALaterMatchFails) {
  auto ctx = utility_context();
  const std::string rest = thirty_as_and_b() + "x";
  // Both leading x are replaced, then the second alternative hits the match limit. The rest is
  // copied as it stands, including its last x, which would have become Y had the loop gone on.
  const std::string out = compile("x|(a+)+$")->replace_all(
      "x-x-" + rest, ctx, [](const GroupList&) { return std::string("Y"); });
  EXPECT_EQ(out, "Y-Y-" + rest);
}

// The replacement is inserted literally, so "$1" and "\1" do not refer to groups. An empty match
// inserts before each byte but not at the end: "abc" becomes "-a-b-c".
TEST(Pcre2Code, ReplaceAllStrFast) {
  const struct {
    const char* pattern;
    const char* replacement;
    const char* subject;
    const char* expected;
  } cases[] = {
      {"x*", "-", "abc", "-a-b-c"},
      {"a", "$1", "banana", "b$1n$1n$1"},
      {"(n)", "\\1", "banana", "ba\\1a\\1a"},
      {"b", "", "abcb", "ac"},
      {"q", "-", "abc", "abc"},
      {"x*", "-", "", ""},
  };
  auto ctx = utility_context();
  for (const auto& c : cases) {
    EXPECT_EQ(compile(c.pattern)->replace_all_str_fast(c.subject, ctx, c.replacement), c.expected)
        << c.pattern << " on " << c.subject;
  }
}

TEST(Pcre2Code, FindWithCapturedGroupsNamesTheMemberThatMatched) {
  auto ctx = utility_context();
  auto m = compile("(?<X1>)a|(?<X2>)b")->find_with_captured_groups("b", ctx);
  ASSERT_TRUE(m.has_value() && m->has_value());
  // Group numbers are listed without group 0, so the second alternative reports just 2.
  EXPECT_EQ(**m, (CapturedGroups{ByteSpan{0, 1}, {2}}));
}

// A merged signature can hold more than 255 member groups; a hit on a late
// member must still report that member's group, not an empty list.
TEST(Pcre2Code, GroupsPast255AreReported) {
  std::string pattern;
  for (int i = 0; i < 300; ++i) {
    if (i) pattern += '|';
    // Each member ends in an empty group that only marks which alternative matched. Groups count
    // from 1, so member i is group i + 1.
    pattern += "<w" + std::to_string(i) + ">()";
  }
  auto code = compile(pattern);
  ASSERT_EQ(code->capture_count(), 300u);
  auto ctx = utility_context();

  auto found = code->find_with_captured_groups("..<w280>", ctx);
  ASSERT_TRUE(found.has_value() && found->has_value());
  // Two dots come first and the member is six bytes long: span 2 to 8, group 281.
  EXPECT_EQ(**found, (CapturedGroups{ByteSpan{2, 8}, {281}}));

  auto groups = code->captures("<w280>", ctx);
  ASSERT_TRUE(groups.has_value() && groups->has_value());
  // Entries 0 to 281; the groups after the last one that took part are left out.
  ASSERT_EQ((*groups)->size(), 282u);
  // The marker matched nothing but did take part, so it is an empty text and not an absent entry.
  EXPECT_EQ((**groups)[281], "");

  EXPECT_EQ(code->replace_all("<w1><w299>", ctx, [](const GroupList&) { return std::string("#"); }),
            "##");
  // The context's own 256-pair data is still used for small patterns.
  auto small = compile("(a)");
  EXPECT_EQ(ctx.match_data_for(*small), ctx.match_data());
}

TEST(Pcre2VersionInfo, ReportsLibraryAndJit) {
  const Pcre2VersionInfo info = pcre2_version_info();
  // Pinned to the linked library: another PCRE2 release fails here until this text is changed with
  // it.
  EXPECT_EQ(info.version, "10.42 2022-12-11");
  EXPECT_TRUE(info.jit_available);
  EXPECT_FALSE(info.jit_target.empty());
}

TEST(MatchContext, CreatedWithLimitsAndJitStack) {
  auto ctx = Pcre2MatchContext::try_new(123, 45);
  ASSERT_TRUE(ctx.has_value());
  EXPECT_EQ(ctx->match_limit(), 123u);
  EXPECT_EQ(ctx->depth_limit(), 45u);
  EXPECT_TRUE(ctx->has_jit_stack());
  EXPECT_NE(ctx->match_data(), nullptr);

  // A moved-from context has no match data: operations report it, not crash.
  Pcre2MatchContext moved = std::move(*ctx);
  auto code = compile("a");
  auto m = code->captures("a", *ctx);  // NOLINT(bugprone-use-after-move)
  ASSERT_FALSE(m.has_value());
  // Single matches pass the error on, while replacing returns the text unchanged and iterating
  // returns an empty list.
  EXPECT_EQ(m.error(), MatchError::other(-1));
  EXPECT_EQ(code->replace_all_str_fast("aa", *ctx, "b"), "aa");
  EXPECT_TRUE(code->captures_iter("aa", *ctx).empty());
  // The moved-to context keeps the match data and goes on working.
  EXPECT_EQ(code->replace_all_str_fast("aa", moved, "b"), "bb");
}

TEST(AllocationError, VariantNames) {
  EXPECT_EQ(allocation_error_name(Pcre2AllocationError::MatchContextAllocationFailed),
            "MatchContextAllocationFailed");
  EXPECT_EQ(allocation_error_name(Pcre2AllocationError::MatchDataAllocationFailed),
            "MatchDataAllocationFailed");
}

// One shared code matched from many threads at once, each with its own
// per-thread context; meant to run clean under the sanitizers.
TEST(PerThreadContexts, EightThreadsMatchOneSharedCode) {
  // The subject spells EVAL in capitals, so the options given here must include matching without
  // regard to case.
  auto code = Pcre2Code::create_shared("eval\\s*\\((\\$\\w+)\\)", true, true, true, true);
  ASSERT_TRUE(code.has_value());
  const SharedPcre2Code shared = *code;
  std::string subject;
  for (int i = 0; i < 200; ++i) subject += "<?php echo 1; EVAL ($v" + std::to_string(i) + ");\n";

  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    // The loop variable is copied because it changes while the thread runs; the rest is shared by
    // reference and outlives the threads, which are joined below.
    threads.emplace_back([&, t] {
      Pcre2MatchContext& ctx = t % 2 ? scanning_context() : filter_context();
      for (int round = 0; round < 20; ++round) {
        auto all = shared->captures_iter(subject, ctx);
        auto first = shared->find_with_captured_groups(subject, ctx);
        const bool quick_ok = quick::is_match("\\$v199\\)", subject);
        // Match 199 is the last of 200, and its group 1 must be the last variable. The tests for
        // an error and for no match come before the result is read.
        if (all.size() != 200 || all[199][1] != "$v199" || !first || !*first ||
            (*first)->groups != std::vector<std::size_t>{1} || !quick_ok) {
          ++failures;
        }
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(failures.load(), 0);
}

TEST(PerThreadContexts, EachThreadHasItsOwnAndLimitsFollowTheUser) {
  // Contexts for signatures carry the signature limits, the other one the utility limits.
  EXPECT_EQ(scanning_context().match_limit(), kSignatureMatchLimit);
  EXPECT_EQ(corvane_context().depth_limit(), kSignatureDepthLimit);
  EXPECT_EQ(idx_context().match_limit(), kUtilityMatchLimit);
  const Pcre2MatchContext* here = &scanning_context();
  EXPECT_EQ(here, &scanning_context());
  const Pcre2MatchContext* there = nullptr;
  // The other thread's context may be gone once it has ended, so its address is compared but not
  // followed. This thread's own still exists, so the two cannot share an address.
  std::thread([&] { there = &scanning_context(); }).join();
  EXPECT_NE(here, there);
}

}  // namespace
}  // namespace tarnwick::pcre2_utils
