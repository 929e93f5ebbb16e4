#pragma once
// The literal prefilter: one automaton pass over a content view picks the
// signatures of the PHP, JS, suspicious and cron groups worth trying with
// their regular expressions.
//
// Contract: a candidate set may hold signatures that cannot match the
// content, but never misses one that can. A signature is a candidate when
// one of its literals (literal_extractor.hpp) occurs in the content, ASCII
// letters compared without case; a signature without literal is a
// candidate for every content ("always check").
//
// Ownership: `SuperPrefilterEngine::build` reads only the pattern texts of
// the signatures it is given and keeps no reference to them; the engine
// owns its automaton and tables. Results are plain values.
//
// Thread-safety: the built engine never changes; `find_candidates` only
// reads it, so any number of threads may call it at once.
//
// Bounds: extraction is linear in each pattern (recursion bounded by
// literal_extractor::kMaxBranchDepth); the automaton has at most one state
// per literal byte and refuses a table past LiteralAutomaton::kMaxTableEntries;
// a search is one table load per content byte plus one step per literal
// occurrence, and each found literal is expanded into patterns once.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "prefilter/aho_corasick.hpp"
#include "prefilter/bit_set.hpp"
#include "prefilter/literal_extractor.hpp"
#include "signatures/compiled_signature.hpp"
#include "utils/error.hpp"

namespace tarnwick::prefilter {

// The four prefiltered signature groups, in build and log order.
enum class PrefilterGroup : std::uint8_t { Php = 0, Js = 1, Sus = 2, Cron = 3 };
inline constexpr std::size_t kPrefilterGroups = 4;

// Bit i of a set: pattern i of that group is a candidate.
struct SuperPrefilterResult {
  BitSet php;
  BitSet js;
  BitSet sus;
  BitSet cron;

  [[nodiscard]] const BitSet& group(PrefilterGroup g) const;
  bool operator==(const SuperPrefilterResult&) const = default;
};

class SuperPrefilterEngine {
 public:
  // Pattern texts of the four groups, each in index order.
  using GroupPatterns = std::array<std::vector<std::string_view>, kPrefilterGroups>;

  // Over the compiled lists flex_db_she, js_vir_sig, sus_db and cron_db;
  // only each signature's pattern text is read. Logs the build summary.
  // Error "Failed to build Super Aho-Corasick automaton: {}" when the
  // automaton cannot be built.
  [[nodiscard]] static utils::Result<SuperPrefilterEngine> build(
      std::span<const signatures::CompiledSignature> php,
      std::span<const signatures::CompiledSignature> js,
      std::span<const signatures::CompiledSignature> sus,
      std::span<const signatures::CompiledSignature> cron);
  // The same over bare pattern texts.
  [[nodiscard]] static utils::Result<SuperPrefilterEngine> build_from_patterns(
      const GroupPatterns& patterns);
  // Over four empty groups (the engines of a content-views run).
  [[nodiscard]] static SuperPrefilterEngine build_empty();

  // Candidates of every group for one content view.
  [[nodiscard]] SuperPrefilterResult find_candidates(std::string_view content) const;

  [[nodiscard]] std::size_t unique_literal_count() const { return automaton_.literal_count(); }
  [[nodiscard]] std::size_t pattern_count(PrefilterGroup g) const {
    return always_check_[static_cast<std::size_t>(g)].size();
  }
  [[nodiscard]] const BitSet& always_check(PrefilterGroup g) const {
    return always_check_[static_cast<std::size_t>(g)];
  }
  // For each literal id, the ascending pattern indexes of group `g` that
  // require it (empty when none).
  [[nodiscard]] const std::vector<std::vector<std::uint32_t>>& literal_patterns(
      PrefilterGroup g) const {
    return literal_patterns_[static_cast<std::size_t>(g)];
  }
  [[nodiscard]] const LiteralAutomaton& automaton() const { return automaton_; }

 private:
  SuperPrefilterEngine() = default;

  std::array<std::vector<std::vector<std::uint32_t>>, kPrefilterGroups> literal_patterns_;
  std::array<BitSet, kPrefilterGroups> always_check_;
  LiteralAutomaton automaton_;
};

}  // namespace tarnwick::prefilter
