/*
 * Checks regex helpers that compile a pattern through a cache and run it with a match context
 * taken from a pool. Most cases compare plain results for a pattern and a subject. The cache and
 * pool cases read thread_stats() around the calls, since a cached answer and a fresh compile give
 * the same result and differ just in the counters. Those counters carry over from call to call on
 * a thread, so the order of calls inside such a test matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "pcre2_utils/pcre2_utils.hpp"

namespace tarnwick::pcre2_utils::quick {
namespace {

// Per-thread state starts empty on a fresh thread, so checks on the cache and
// the pool run there.
void on_fresh_thread(const std::function<void()>& body) { std::thread(body).join(); }

TEST(Quick, PatternThatDoesNotCompileIsRememberedAsNoMatch) {
  on_fresh_thread([] {
    EXPECT_FALSE(is_match("(", "((("));
    // Read after the first failure, so the four calls below must find it remembered whichever
    // entry point they use. Each has its own empty result: false, the subject unchanged, an empty
    // list, no value.
    const std::size_t compiles = thread_stats().compiles;
    EXPECT_FALSE(is_match("(", "((("));
    EXPECT_EQ(replace_all_str("(", "a(b", "x"), "a(b");
    EXPECT_TRUE(captures_iter("(", "(").empty());
    EXPECT_FALSE(captures("(", "(").has_value());
    EXPECT_EQ(thread_stats().compiles, compiles);
    // A failing pattern takes no context from the pool.
    EXPECT_EQ(thread_stats().pooled_contexts, 0u);
  });
}

TEST(Quick, PatternsAreCaselessMultilineDotall) {
  const struct {
    const char* pattern;
    const char* subject;
    bool expected;
  } cases[] = {
      {"abc", "xABCx", true},
      {"^b", "a\nb", true},
      {"a.b", "a\nb", true},
      {"^b$", "a\nb\nc", true},
      {"abd", "xABCx", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_match(c.pattern, c.subject), c.expected) << c.pattern;
  }
}

TEST(Quick, ReplaceAllStrInsertsReplacementLiterally) {
  // In substitution syntax "$0" would put the match back and give "banana". Here each of the three
  // matches becomes the two characters themselves.
  EXPECT_EQ(replace_all_str("a", "banana", "$0"), "b$0n$0n$0");
  EXPECT_EQ(replace_all_str("(n)", "banana", "\\1"), "ba\\1a\\1a");
}

TEST(Quick, CapturesGiveNothingForNoMatchAndForLimitErrors) {
  // The final 'b' keeps $ from matching after the run, and (a+)+ can split 30 letters in 2^29
  // ways, so backtracking hits the match limit before every split is tried.
  const std::string runaway = std::string(30, 'a') + "b";
  EXPECT_FALSE(captures("q", "abc").has_value());
  EXPECT_FALSE(captures("(a+)+$", runaway).has_value());
  EXPECT_FALSE(captures_with_offsets("q", "abc").has_value());
  EXPECT_FALSE(captures_with_offsets("(a+)+$", runaway).has_value());
  EXPECT_FALSE(is_match("(a+)+$", runaway));

  // Offsets are half-open byte ranges with the whole match first: "bc" is 1 to 3 and group 1, "c",
  // is 2 to 3.
  auto hit = captures_with_offsets("b(c)", "abc");
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->offsets, (OffsetList{ByteSpan{1, 3}, ByteSpan{2, 3}}));
}

TEST(Quick, Escape) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"a.b*c", "a\\.b\\*c"},
      {"x-y/z #1", "x-y/z #1"},
      {"\xc3\xa9(", "\xc3\xa9\\("},
      {"$()*+.?[\\]^{|}", "\\$\\(\\)\\*\\+\\.\\?\\[\\\\\\]\\^\\{\\|\\}"},
  };
  for (const auto& c : cases) EXPECT_EQ(escape(c.in), c.out) << c.in;
  // Escaped text matches itself literally.
  EXPECT_TRUE(is_match("^" + escape("a+b(c)") + "$", "a+b(c)"));
}

TEST(Quick, ReplacerMayCallBackIntoTheApi) {
  // Inner call with another pattern, and with the same pattern (it then
  // needs a second context, as the outer call holds one).
  const std::string out = replace_all("\\[(\\w+)\\]", "[ab] [cd]", [](const GroupList& g) {
    // For the first match g[1] is "ab", which becomes "a_". The brackets are put back so that the
    // same pattern matches again inside the callback and yields "<a_>".
    const std::string inner = replace_all_str("b|d", *g[1], "_");
    return replace_all("\\[(\\w+)\\]", "[" + inner + "]",
                       [](const GroupList& h) { return "<" + *h[1] + ">"; });
  });
  EXPECT_EQ(out, "<a_> <c_>");
}

TEST(Quick, PoolKeepsAtMostFourContexts) {
  on_fresh_thread([] {
    // Each level calls replace_all from within the callback of the level above, so nest(5) holds
    // five contexts at once. Depth 0 takes none. The lambda reaches itself through the captured
    // std::function.
    std::function<std::string(int)> nest = [&](int depth) -> std::string {
      if (depth == 0) return "x";
      return replace_all("a", "a", [&](const GroupList&) { return nest(depth - 1); });
    };
    EXPECT_EQ(nest(5), "x");
    EXPECT_EQ(thread_stats().pooled_contexts, kPoolMaxContexts);
  });
}

TEST(Quick, FullCacheIsClearedNotGrown) {
  on_fresh_thread([] {
    for (std::size_t i = 0; i < kCacheMaxEntries; ++i) {
      EXPECT_TRUE(is_match("k" + std::to_string(i), "k" + std::to_string(i)));
    }
    EXPECT_EQ(thread_stats().cache_entries, kCacheMaxEntries);
    EXPECT_TRUE(is_match("one-more", "one-more"));
    EXPECT_EQ(thread_stats().cache_entries, 1u);
    // Earlier patterns still work after the clear; they are compiled again.
    const std::size_t compiles = thread_stats().compiles;
    EXPECT_TRUE(is_match("k0", "k0"));
    EXPECT_EQ(thread_stats().compiles, compiles + 1);
  });
}

TEST(Quick, KeyBytesAreBounded) {
  on_fresh_thread([] {
    // Long texts that still compile: a comment followed by one literal.
    auto long_pattern = [](std::size_t size, char c) {
      // "(?#" and ")a" take 5 characters, so the pattern is exactly `size` bytes long.
      return "(?#" + std::string(size - 5, c) + ")a";
    };
    // One key of this size fits, two do not: with a budget of 100 they would be 51 + 51 = 102.
    // Storing the second therefore drops the first.
    const std::string big = long_pattern(kCacheMaxKeyBytes / 2 + 1, 'z');
    EXPECT_TRUE(is_match(big, "a"));
    EXPECT_EQ(thread_stats().cache_key_bytes, big.size());
    const std::string other = long_pattern(kCacheMaxKeyBytes / 2 + 1, 'y');
    EXPECT_TRUE(is_match(other, "a"));
    EXPECT_EQ(thread_stats().cache_entries, 1u);
    EXPECT_EQ(thread_stats().cache_key_bytes, other.size());
    // A text over the whole budget is used but not kept.
    const std::string huge = long_pattern(kCacheMaxKeyBytes + 1, 'q');
    EXPECT_TRUE(is_match(huge, "a"));
    EXPECT_EQ(thread_stats().cache_key_bytes, other.size());
  });
}

TEST(Quick, CachedCodeOutlivesAClear) {
  on_fresh_thread([] {
    SharedPcre2Code held = compiled("held");
    ASSERT_TRUE(held);
    // Runs kCacheMaxEntries + 1 times, enough to overflow the cache and drop its own reference to
    // "held". From then on the local handle keeps the code alive.
    for (std::size_t i = 0; i <= kCacheMaxEntries; ++i) (void)compiled("p" + std::to_string(i));
    PooledContext ctx;
    auto m = held->is_match("HELD", ctx.get());
    ASSERT_TRUE(m.has_value());
    EXPECT_TRUE(*m);
  });
}

}  // namespace
}  // namespace tarnwick::pcre2_utils::quick
