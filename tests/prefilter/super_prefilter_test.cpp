// The super prefilter over four groups: its build summary, the always-check
// signatures and how literal hits turn into candidate sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prefilter/prefilter.hpp"
#include "signatures/signatures.hpp"
#include "utils/log.hpp"

namespace {

using tarnwick::prefilter::BitSet;
using tarnwick::prefilter::PrefilterGroup;
using tarnwick::prefilter::SuperPrefilterEngine;
using tarnwick::prefilter::SuperPrefilterResult;

constexpr std::string_view kTarget = "tarnwick::prefilter::super_prefilter: ";

// The messages the build logs under the prefilter's target.
struct BuildLog {
  std::vector<std::string> messages;
  // The callback writes to messages through this, so messages is declared first: it exists before
  // the first line arrives and is destroyed after the capture. A BuildLog must stay where it was
  // made.
  tarnwick::utils::log::CaptureForTests capture{[this](std::string_view line) {
    const std::size_t at = line.find(kTarget);
    if (at == std::string_view::npos) return;
    std::string msg(line.substr(at + kTarget.size()));
    while (!msg.empty() && msg.back() == '\n') msg.pop_back();
    messages.push_back(msg);
  }};
};

// ASSERT_TRUE expands to a bare return, which a function returning a value can't hold. The error
// text is fetched only when the expectation fails.
SuperPrefilterEngine build(const SuperPrefilterEngine::GroupPatterns& groups) {
  auto engine = SuperPrefilterEngine::build_from_patterns(groups);
  EXPECT_TRUE(engine.has_value()) << engine.error().message();
  return std::move(*engine);
}

std::vector<std::size_t> php(const SuperPrefilterResult& r) { return r.php.indices(); }

TEST(SuperPrefilter, BuiltInSetSummary) {
  BuildLog log;
  const auto db = tarnwick::signatures::SignatureDatabase::builtin();
  auto engine = SuperPrefilterEngine::build(db.flex_db_she, db.js_vir_sig, db.sus_db, db.cron_db);
  ASSERT_TRUE(engine.has_value());
  ASSERT_EQ(log.messages.size(), 1u);
  EXPECT_EQ(log.messages[0],
            "SuperPrefilterEngine built: 20 unique literals. PHP 0/11 always check, JS 0/4 always "
            "check, SUS 0/0 always check, CRON 0/0 always check");

  const SuperPrefilterResult r = engine->find_candidates("<?php EVAL( $_POST['x']); ?>");
  // eval-led PHP signatures 0, 7 (and 1..4 need their wrapper names too).
  EXPECT_EQ(php(r), (std::vector<std::size_t>{0, 7}));
  // size() is the number of signatures in the group, count() the number marked, so a search
  // without a JS hit still gives a set four wide.
  EXPECT_EQ(r.js.size(), 4u);
  EXPECT_EQ(r.js.count(), 0u);
  EXPECT_EQ(engine->find_candidates("var m = new CoinHive.Anonymous('k');").js.indices(),
            (std::vector<std::size_t>{0}));
}

TEST(SuperPrefilter, EmptyGroups) {
  BuildLog log;
  const SuperPrefilterEngine engine = SuperPrefilterEngine::build_empty();
  ASSERT_EQ(log.messages.size(), 1u);
  EXPECT_EQ(log.messages[0],
            "SuperPrefilterEngine built: 0 unique literals. PHP 0/0 always check, JS 0/0 always "
            "check, SUS 0/0 always check, CRON 0/0 always check");
  EXPECT_EQ(engine.find_candidates("eval(base64_decode('x'))"), SuperPrefilterResult{});
}

TEST(SuperPrefilter, AlwaysCheckSignaturesAreCandidatesForEveryContent) {
  // The lists are PHP, JS, SUS and CRON, in that order. \d+ has no fixed text, the two-letter ab
  // gives no literal to wait for, and (?!xyzw) names text that must be absent, so finding xyzw
  // could not show a match. Those three are candidates even for empty content, while abcdef, PHP
  // index 1, waits for its literal.
  const auto engine = build({{{"~\\d+~i", "~abcdef~i"}, {}, {"~ab~"}, {"~(?!xyzw)~"}}});
  EXPECT_EQ(engine.always_check(PrefilterGroup::Php).indices(), std::vector<std::size_t>{0});
  for (std::string_view content : {"", "nothing here"}) {
    const SuperPrefilterResult r = engine.find_candidates(content);
    EXPECT_EQ(php(r), std::vector<std::size_t>{0});
    EXPECT_EQ(r.sus.indices(), std::vector<std::size_t>{0});
    EXPECT_EQ(r.cron.indices(), std::vector<std::size_t>{0});
    EXPECT_EQ(r.js.size(), 0u);
  }
}

TEST(SuperPrefilter, LiteralSharedAcrossGroupsHasOneId) {
  // The escaped parenthesis of the JS pattern stays out of its literal; with it, the two groups
  // would not share one and the count would be 3.
  const auto engine = build({{{"~zzzz~", "~\\bwindow\\.atob~i"}, {"~window\\.atob\\(~"}, {}, {}}});
  EXPECT_EQ(engine.unique_literal_count(), 2u);  // "zzzz", "window.atob"
  // The outer index is the literal's id, the entries are signatures of the group: id 1 leads to
  // PHP signature 1 and JS signature 0, and id 0, zzzz, to none in JS.
  EXPECT_EQ(engine.literal_patterns(PrefilterGroup::Php)[1], std::vector<std::uint32_t>{1});
  EXPECT_EQ(engine.literal_patterns(PrefilterGroup::Js)[1], std::vector<std::uint32_t>{0});
  EXPECT_TRUE(engine.literal_patterns(PrefilterGroup::Js)[0].empty());
  const SuperPrefilterResult r = engine.find_candidates("x=Window.Atob(y)");
  EXPECT_EQ(php(r), std::vector<std::size_t>{1});
  EXPECT_EQ(r.js.indices(), std::vector<std::size_t>{0});
}

TEST(SuperPrefilter, CaseAndOverlap) {
  // The string is split after \xA4 because b, c and d are hex digits and would be read as part of
  // the escape. No pattern has the i flag, yet EVAL( is expected to hit: the prefilter may name
  // too many candidates but must not miss one. Signature 3 has two literals and either is enough.
  const auto engine = build({{{"~eval~", "~evaluate~", "~\xC3\xA4" "bcd~", "~(?:gzinflate|gzdecode)~"}, {}, {}, {}}});
  struct Probe {
    std::string content;
    std::vector<std::size_t> php;
  };
  const std::vector<Probe> probes = {
      {"EVAL(", {0}},
      {"evaluate", {0, 1}},
      {"\xC3\x84" "bcd", {}},  // the non-ASCII letter matches only as written
      {"\xC3\xA4" "BCD", {2}},
      {"GZDECODE", {3}},
      {"eval eval eval gzinflate gzinflate", {0, 3}},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.content);
    EXPECT_EQ(php(engine.find_candidates(p.content)), p.php);
  }
  // Many occurrences mark a signature once: the result equals one occurrence's.
  EXPECT_EQ(engine.find_candidates(std::string(1000, 'x') + "eval" + std::string(40, 'x')),
            engine.find_candidates([] {
              std::string s;
              for (int i = 0; i < 300; ++i) s += "eval.";
              return s;
            }()));
}

// The record of found literals is kept by the thread from search to search
// and between engines of different sizes: no search may see the literals an
// earlier one found.
TEST(SuperPrefilter, SearchesOnOneThreadDoNotSeeEachOthersLiterals) {
  std::vector<std::string> many_texts;
  // The literals run from lit1000x to lit1129x, all eight characters long, so none contains
  // another and each hit points to one signature.
  for (int i = 0; i < 130; ++i) many_texts.push_back("~lit" + std::to_string(1000 + i) + "x~");
  SuperPrefilterEngine::GroupPatterns many_groups;
  for (const std::string& t : many_texts) many_groups[0].push_back(t);
  const auto many = build(many_groups);
  const auto few = build({{{"~alpha~", "~bravo~"}, {}, {}, {}}});
  ASSERT_EQ(many.unique_literal_count(), 130u);

  struct Step {
    const SuperPrefilterEngine* engine;
    std::string content;
    std::vector<std::size_t> php;
  };
  // The order matters. The first search finds literals 0 and 1 of the large engine, the same ids
  // as alpha and bravo in the small one, so a leftover would show as {0, 1} in the second step.
  // Likewise a leftover bravo would turn {64} into {1, 64}.
  const std::vector<Step> steps = {
      {&many, "lit1000x lit1001x lit1129x", {0, 1, 129}},
      {&few, "nothing of either", {}},
      {&few, "bravo", {1}},
      {&many, "lit1064x", {64}},
      {&many, "", {}},
      {&few, "alpha", {0}},
      {&many, "none", {}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.content);
    EXPECT_EQ(php(step.engine->find_candidates(step.content)), step.php);
  }
}

}  // namespace
