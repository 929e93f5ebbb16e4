// Fuzz target for literal extraction over arbitrary pattern text: the
// extractor, its helpers and the automaton built from what it returns must
// neither crash nor break their promises (literals of at least 3 bytes,
// lower-case ASCII letters, no repeats, longest first).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "prefilter/prefilter.hpp"

namespace {

namespace le = tarnwick::prefilter::literal_extractor;

void check_literals(const std::vector<std::string>& lits) {
  std::set<std::string> seen;
  for (std::size_t i = 0; i < lits.size(); ++i) {
    if (lits[i].size() < le::kRetryMinLiteralLen) std::abort();
    if (i > 0 && lits[i - 1].size() < lits[i].size()) std::abort();
    if (!seen.insert(lits[i]).second) std::abort();
    for (char c : lits[i]) {
      if (c >= 'A' && c <= 'Z') std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lits = le::extract_literals(text);
  check_literals(lits);
  check_literals(le::extract_literals_core_with_min(text, le::kMinLiteralLen));
  if (le::split_content_at_pipes(text).empty()) std::abort();

  auto automaton = tarnwick::prefilter::LiteralAutomaton::create(lits);
  if (!automaton) std::abort();
  // The pattern text itself holds most of its literals.
  tarnwick::prefilter::BitSet found(lits.size());
  automaton->mark_found(text, found);
  return 0;
}
