#pragma once
// Rewriting of two-way goto branches, one step of unwrap_goto.
//
// By the time it runs, bare conditional gotos are braced and every "}"
// followed by a goto carries a synthetic label, so a branch reads
//   L: if (C) { goto A; T: } goto B;
// Depending on the labelled blocks around A, B and L, each branch becomes a
// while loop, an if with swapped branches, an if/else or a do/while
// skeleton whose bodies are gotos, so the walk copies blocks in an order
// that reads like structured code.
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::deobfuscator::goto_ {

// One recognised branch, texts as they were when it was collected.
struct CondMatch {
  std::string text;        // the whole branch
  std::string label;       // L
  std::string cond;        // C, with its outer parentheses
  std::string then_label;  // A: taken when C holds
  std::string mark_label;  // T: the synthetic label inside the braces
  std::string else_label;  // B: taken otherwise
  bool operator==(const CondMatch&) const = default;
};

// Up to kMaxCondShapes branches, left to right. Empty when the branch
// pattern did not compile.
std::vector<CondMatch> collect_cond_matches(std::string_view working);

// "(!x)" gives "(x)"; any other condition c gives "(!c)".
std::string negate_condition(std::string_view cond);

// Collects the branches of `working` and rewrites each one still present.
void rewrite_conditional_shapes(std::string& working);

}  // namespace tarnwick::deobfuscator::goto_
