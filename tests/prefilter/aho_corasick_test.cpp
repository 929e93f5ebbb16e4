// The literal automaton against a naive search: every occurrence of every
// literal, overlapping and nested ones included, ASCII letters caseless.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "prefilter/aho_corasick.hpp"

namespace {

using tarnwick::prefilter::BitSet;
using tarnwick::prefilter::LiteralAutomaton;
using tarnwick::utils::detail::WideForm;
using Hits = std::set<std::pair<std::size_t, std::size_t>>;  // (id, end)

unsigned char fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

Hits naive_hits(const std::vector<std::string>& lits, std::string_view text) {
  Hits hits;
  for (std::size_t id = 0; id < lits.size(); ++id) {
    const std::string& lit = lits[id];
    for (std::size_t at = 0; at + lit.size() <= text.size(); ++at) {
      bool same = true;
      for (std::size_t k = 0; k < lit.size() && same; ++k) {
        same = fold(static_cast<unsigned char>(text[at + k])) ==
               fold(static_cast<unsigned char>(lit[k]));
      }
      if (same) hits.emplace(id, at + lit.size());
    }
  }
  return hits;
}

Hits automaton_hits(const LiteralAutomaton& a, std::string_view text) {
  Hits hits;
  a.for_each_match(text, [&](std::size_t id, std::size_t end) { hits.emplace(id, end); });
  return hits;
}

// The found set of every available form of the skip; they must agree.
BitSet found_by_every_form(const LiteralAutomaton& a, std::string_view text) {
  BitSet plain(a.literal_count());
  a.mark_found(text, plain, WideForm::scalar);
  if (tarnwick::utils::detail::form_available(WideForm::avx2)) {
    BitSet wide(a.literal_count());
    a.mark_found(text, wide, WideForm::avx2);
    EXPECT_EQ(wide, plain) << "the wide skip found another set";
  }
  return plain;
}

LiteralAutomaton make(const std::vector<std::string>& lits) {
  auto a = LiteralAutomaton::create(lits);
  EXPECT_TRUE(a.has_value()) << a.error().message();
  return std::move(*a);
}

TEST(LiteralAutomaton, OverlappingAndNestedOccurrences) {
  const std::vector<std::string> lits = {"eval", "evaluate", "val", "aa", "aaa"};
  const LiteralAutomaton a = make(lits);
  for (std::string_view text : {"evaluate", "xxEVALuatex", "aaaaa", "", "va", "evalevaluate"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(automaton_hits(a, text), naive_hits(lits, text));
  }
}

TEST(LiteralAutomaton, OnlyAsciiLettersAreCaseless) {
  // "äbcd" in UTF-8; "Äbcd" differs in its second byte.
  const std::vector<std::string> lits = {"\xC3\xA4" "bcd", "x[y", "@a"};
  const LiteralAutomaton a = make(lits);
  EXPECT_EQ(automaton_hits(a, "\xC3\xA4" "BCD"), (Hits{{0, 5}}));
  EXPECT_TRUE(automaton_hits(a, "\xC3\x84" "bcd").empty());
  // '[' and '{' are not case variants of each other; '@' is not '`'.
  EXPECT_TRUE(automaton_hits(a, "X{Y `A").empty());
  EXPECT_EQ(automaton_hits(a, "X[Y @A"), (Hits{{1, 3}, {2, 6}}));
}

TEST(LiteralAutomaton, AllByteValues) {
  std::vector<std::string> lits;
  for (int b = 0; b < 256; b += 5) lits.push_back(std::string(1, static_cast<char>(b)) + "\x00\xFF"[b % 2]);
  std::string text;
  for (int b = 0; b < 256; ++b) {
    text.push_back(static_cast<char>(b));
    text.push_back(b % 2 ? '\x00' : '\xFF');
  }
  const LiteralAutomaton a = make(lits);
  EXPECT_EQ(automaton_hits(a, text), naive_hits(lits, text));
}

TEST(LiteralAutomaton, RandomLiteralsOverSmallAlphabet) {
  // A three-letter alphabet makes shared prefixes, suffix chains and
  // overlaps the rule rather than the exception.
  std::mt19937 rng(7);
  const std::string alphabet = "abA";
  auto word = [&](std::size_t len) {
    std::string w;
    for (std::size_t i = 0; i < len; ++i) w.push_back(alphabet[rng() % alphabet.size()]);
    return w;
  };
  for (int round = 0; round < 50; ++round) {
    std::set<std::string> folded;
    std::vector<std::string> lits;
    while (lits.size() < 1 + rng() % 40) {
      std::string w = word(1 + rng() % 6);
      std::string f = w;
      for (char& c : f) c = static_cast<char>(fold(static_cast<unsigned char>(c)));
      if (folded.insert(f).second) lits.push_back(w);
    }
    const LiteralAutomaton a = make(lits);
    for (int t = 0; t < 10; ++t) {
      const std::string text = word(rng() % 60);
      SCOPED_TRACE(text);
      const Hits expected = naive_hits(lits, text);
      ASSERT_EQ(automaton_hits(a, text), expected);
      BitSet found(lits.size());
      a.mark_found(text, found);
      BitSet expected_found(lits.size());
      for (const auto& [id, end] : expected) expected_found.set(id);
      ASSERT_EQ(found, expected_found);
    }
  }
}

TEST(LiteralAutomaton, FewLiteralsInLongTextSkipAndRestartExactly) {
  // Few literals over a wider alphabet: most byte pairs begin none, so the
  // search skips most of the text and restarts from the root near literal
  // starts (one-byte literals, literals at the last byte, overlaps across a
  // restart). Every found set must equal the naive one.
  std::mt19937 rng(11);
  const std::string alphabet = "abcdefghAB $";
  auto word = [&](std::size_t len) {
    std::string w;
    for (std::size_t i = 0; i < len; ++i) w.push_back(alphabet[rng() % alphabet.size()]);
    return w;
  };
  for (int round = 0; round < 300; ++round) {
    std::set<std::string> folded;
    std::vector<std::string> lits;
    // Odd rounds have no one-byte literal (the skipping path), even rounds
    // may have one (every position is walked).
    while (lits.size() < 1 + rng() % 4) {
      std::string w = word((round % 2 == 1 ? 2 : 1) + rng() % 4);
      std::string f = w;
      for (char& c : f) c = static_cast<char>(fold(static_cast<unsigned char>(c)));
      if (folded.insert(f).second) lits.push_back(w);
    }
    const LiteralAutomaton a = make(lits);
    for (int t = 0; t < 10; ++t) {
      // Long enough for several 32-byte rounds of the wide skip.
      const std::string text = word(rng() % 400);
      SCOPED_TRACE(text);
      const BitSet found = found_by_every_form(a, text);
      BitSet expected(lits.size());
      for (const auto& [id, end] : naive_hits(lits, text)) expected.set(id);
      ASSERT_EQ(found, expected);
    }
  }
}

TEST(LiteralAutomaton, WideSkipMissesNoStartAnywhereInABlock) {
  // Each literal planted at every offset of a 100-byte run of filler: at
  // the first and last position of a 32-byte round, across two rounds, and
  // in the tail. Next to each letter stand bytes that differ from it only in
  // the 0x20 bit or the high nibble, which the nibble tables must not take
  // for it; the literals include such bytes themselves.
  const std::vector<std::vector<std::string>> sets = {
      {"eval", "exec", "popen", "base64_decode", "Assert"},
      {"@a[", "`A{", "\xC3\xA4" "bc"},
      {"ab", "Zq"},
  };
  for (const auto& lits : sets) {
    const LiteralAutomaton a = make(lits);
    for (std::size_t id = 0; id < lits.size(); ++id) {
      for (std::size_t at = 0; at + lits[id].size() <= 100; ++at) {
        std::string text(100, ' ');
        for (std::size_t k = 0; k < text.size(); ++k) text[k] = "`{@[\xE5" "Ee "[k % 8];
        std::string planted = lits[id];
        if (at % 2 == 1) {  // the other case of its letters
          for (char& c : planted) {
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) c ^= 0x20;
          }
        }
        text.replace(at, planted.size(), planted);
        SCOPED_TRACE(testing::Message() << "literal " << id << " at " << at);
        const BitSet found = found_by_every_form(a, text);
        BitSet expected(lits.size());
        for (const auto& [hit, end] : naive_hits(lits, text)) expected.set(hit);
        ASSERT_TRUE(expected.test(id));
        ASSERT_EQ(found, expected);
      }
    }
  }
}

TEST(LiteralAutomaton, RefusesEmptyAndRepeatedLiterals) {
  EXPECT_FALSE(LiteralAutomaton::create(std::vector<std::string>{"abc", ""}).has_value());
  const auto repeated = LiteralAutomaton::create(std::vector<std::string>{"Abc", "x", "aBC"});
  ASSERT_FALSE(repeated.has_value());
  EXPECT_EQ(repeated.error().message(), "literal 2 repeats literal 0");
}

TEST(LiteralAutomaton, NoLiterals) {
  const LiteralAutomaton a = make({});
  EXPECT_TRUE(automaton_hits(a, "anything").empty());
  EXPECT_EQ(a.state_count(), 1u);
}

}  // namespace
