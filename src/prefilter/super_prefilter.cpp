// Building the super prefilter over the four signature groups and turning
// one automaton pass into the four candidate sets.
#include <fmt/format.h>

#include <unordered_map>

#include "prefilter/prefilter.hpp"
#include "utils/log.hpp"

namespace tarnwick::prefilter {

namespace {

constexpr std::string_view kLogTarget = "tarnwick::prefilter::super_prefilter";

// Literal texts and their ids; lives only while the engine is built.
struct LiteralTable {
  // A text's position in this vector is its id, so the automaton built from it reports ids that
  // index `literal_patterns_` directly.
  std::vector<std::string> texts;
  std::unordered_map<std::string, std::uint32_t> ids;

  // The id offered is the current size and is taken only by a new text: the first literal gets 0,
  // the second 1, and a repeat of the first returns 0 with `added` false. The push must follow
  // every insertion, or two texts would share an id.
  std::uint32_t id_of(const std::string& literal, bool& added) {
    const auto [it, inserted] = ids.try_emplace(literal, static_cast<std::uint32_t>(texts.size()));
    if (inserted) texts.push_back(literal);
    added = inserted;
    return it->second;
  }
};

}  // namespace

const BitSet& SuperPrefilterResult::group(PrefilterGroup g) const {
  switch (g) {
    case PrefilterGroup::Php: return php;
    case PrefilterGroup::Js: return js;
    case PrefilterGroup::Sus: return sus;
    case PrefilterGroup::Cron: break;
  }
  // Cron breaks out of the switch instead of returning there, so the function ends in a return on
  // every path.
  return cron;
}

utils::Result<SuperPrefilterEngine> SuperPrefilterEngine::build(
    std::span<const signatures::CompiledSignature> php,
    std::span<const signatures::CompiledSignature> js,
    std::span<const signatures::CompiledSignature> sus,
    std::span<const signatures::CompiledSignature> cron) {
  GroupPatterns patterns;
  // The order must be that of `PrefilterGroup`, because the position here becomes the group number
  // in every table.
  const std::array<std::span<const signatures::CompiledSignature>, kPrefilterGroups> groups = {
      php, js, sus, cron};
  for (std::size_t g = 0; g < kPrefilterGroups; ++g) {
    patterns[g].reserve(groups[g].size());
    for (const auto& sig : groups[g]) patterns[g].push_back(sig.pattern);
  }
  return build_from_patterns(patterns);
}

utils::Result<SuperPrefilterEngine> SuperPrefilterEngine::build_from_patterns(
    const GroupPatterns& patterns) {
  SuperPrefilterEngine engine;
  // One table serves all four groups, so a literal used by both PHP and JS patterns has one id and
  // is searched for once.
  LiteralTable literals;
  for (std::size_t g = 0; g < kPrefilterGroups; ++g) {
    BitSet& always = engine.always_check_[g];
    // Sized to the whole group even if no bit gets set: `pattern_count` reads this size.
    always.resize(patterns[g].size());
    for (std::size_t i = 0; i < patterns[g].size(); ++i) {
      const std::vector<std::string> lits = literal_extractor::extract_literals(patterns[g][i]);
      if (lits.empty()) {
        always.set(i);
        continue;
      }
      for (const std::string& lit : lits) {
        bool added = false;
        const std::uint32_t id = literals.id_of(lit, added);
        if (added) {
          // Every group gets a slot for the new id, not just group `g`, since `find_candidates`
          // looks up each found id in all four tables. A literal first seen in a JS pattern leaves
          // an empty list for PHP.
          for (auto& table : engine.literal_patterns_) table.emplace_back();
        }
        auto& entry = engine.literal_patterns_[g][id];
        // A pattern lists each literal once, so the entry stays ascending
        // and free of repeats.
        if (entry.empty() || entry.back() != i) entry.push_back(static_cast<std::uint32_t>(i));
      }
    }
  }
  const auto& a = engine.always_check_;
  TW_INFO(
      "SuperPrefilterEngine built: {} unique literals. PHP {}/{} always check, JS {}/{} always "
      "check, SUS {}/{} always check, CRON {}/{} always check",
      literals.texts.size(), a[0].count(), a[0].size(), a[1].count(), a[1].size(), a[2].count(),
      a[2].size(), a[3].count(), a[3].size());
  auto automaton = LiteralAutomaton::create(literals.texts);
  if (!automaton) {
    return utils::fail(fmt::format("Failed to build Super Aho-Corasick automaton: {}",
                                   automaton.error().message()));
  }
  engine.automaton_ = std::move(*automaton);
  return engine;
}

SuperPrefilterEngine SuperPrefilterEngine::build_empty() {
  auto engine = build_from_patterns(GroupPatterns{});
  if (!engine) throw utils::Panic(engine.error().message());  // no literal: cannot fail
  return std::move(*engine);
}

SuperPrefilterResult SuperPrefilterEngine::find_candidates(std::string_view content) const {
  // Starting from copies of the always-check sets puts in the patterns without a literal and gives
  // each set its group's size, so the indexes set below are in range.
  SuperPrefilterResult result{always_check_[0], always_check_[1], always_check_[2],
                              always_check_[3]};
  // Without literals every pattern is in its always-check set, so the copies are already the
  // answer.
  if (automaton_.literal_count() == 0) return result;
  // The thread's record of found literals, cleared for each search rather
  // than allocated for it: a file takes a search per view.
  thread_local BitSet found;
  // The count is passed each time because one thread may search with engines of different sizes.
  found.reset(automaton_.literal_count());
  automaton_.mark_found(content, found);
  std::array<BitSet*, kPrefilterGroups> sets = {&result.php, &result.js, &result.sus,
                                                &result.cron};
  found.for_each_set([&](std::size_t id) {
    for (std::size_t g = 0; g < kPrefilterGroups; ++g) {
      // A pattern reached through several found literals just has its bit set again.
      for (std::uint32_t p : literal_patterns_[g][id]) sets[g]->set(p);
    }
  });
  return result;
}

}  // namespace tarnwick::prefilter
