// Rewriting of two-way goto branches.
//
// Design note. All branches are collected first and rewritten afterwards,
// each from the texts of the moment of collection; a branch whose text an
// earlier rewrite consumed is passed over. For each branch three probes
// look at its neighbourhood:
//   P1  a label Y sitting right before a block that jumps back to L;
//   P2  B directly followed by another label and a goto (a loop exit);
//   P3  a label X right before A, A's block being a bare goto, and then P4
//       (a block jumping on to Q and then to X) and P5 (Q's block leading
//       back to L) decide whether A leaves the branch for good.
// The answers choose one rewrite: a while loop for a back-jump, an if with
// swapped branches, an if/else, or a do/while skeleton. The probe patterns
// embed label names from the scanned file; they are escaped as literals and
// compiled per call (CallPatterns), never cached per thread.
#include "deobfuscator/goto/conditional_shapes.hpp"

#include <fmt/format.h>

#include <optional>

#include "deobfuscator/goto/goto.hpp"
#include "deobfuscator/goto/goto_patterns.hpp"
#include "utils/text.hpp"

namespace tarnwick::deobfuscator::goto_ {

namespace {

namespace p2 = pcre2_utils;

// Probe patterns; "{}" is filled with an escaped label.
constexpr std::string_view kP1 = R"((?msi)\b\w+:\s*(\w+):\s*goto\s*{})";
constexpr std::string_view kP2 = R"((?msi)\b{}:\s*(\w+):\s*goto\s*(\w+);)";
constexpr std::string_view kP3 = R"((?msi)\b(\w+):\s*{}:\s*goto\s*(\w+);)";
constexpr std::string_view kP4 = R"((?msi)\b(\w+):\s*goto\s*(\w+);\s*goto\s*{};)";
constexpr std::string_view kP5 = R"((?msi)\b(\w+):\s*{}:\s*goto\s*(\w+);)";
constexpr std::string_view kP1b = R"((?msi)\b\w+:\s*goto\s*{};\s*goto\s*\w+;)";
constexpr std::string_view kP6 = R"((?msi)\w+:\s*goto\s*({})\b)";
constexpr std::string_view kP7 = R"((?msi)(\w+):\s*({}):\s*goto\s*(\w+))";
constexpr std::string_view kP8 = R"((?msi)(\w+):\s*({}):\s*goto\s*(\w+);)";
constexpr std::string_view kP9 = R"((?msi)(\w+):\s*({}):\s*goto\s*)";

std::string probe(std::string_view format, std::string_view label) {
  return fmt::format(fmt::runtime(format), escape_literal(label));
}

std::string group(const std::optional<p2::GroupList>& m, std::size_t i) {
  if (!m || i >= m->size() || !(*m)[i]) return {};
  return *(*m)[i];
}

void replace_once(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return;
  const std::size_t pos = text.find(from);
  if (pos != std::string::npos) text.replace(pos, from.size(), to);
}

CondMatch record_from(std::string_view slice, const p2::GroupsWithOffsets& m) {
  CondMatch r;
  r.text = group_bytes(slice, m, 0);
  r.label = group_bytes(slice, m, 1);
  r.cond = group_bytes(slice, m, 2);
  r.then_label = group_bytes(slice, m, 3);
  r.mark_label = group_bytes(slice, m, 4);
  r.else_label = group_bytes(slice, m, 5);
  return r;
}

// What the probes found around one branch.
struct Probes {
  std::string y;             // P1 group 1
  std::string q;             // P4 group 2
  bool p2_matched = false;
  bool p4_matched = false;
  bool exit_test = false;
  bool back_jump = false;
};

Probes run_probes(const CondMatch& r, std::string_view working, CallPatterns& pats) {
  Probes pr;
  const auto p1 = pats.captures(probe(kP1, r.label), working);
  pr.p2_matched = pats.captures(probe(kP2, r.else_label), working).has_value();
  const auto p3 = pats.captures(probe(kP3, r.then_label), working);
  const std::string x = group(p3, 1);
  if (p3 && !x.empty()) {
    const auto p4 = pats.captures(probe(kP4, x), working);
    if (p4) {
      pr.p4_matched = true;
      pr.q = group(p4, 2);
      pr.exit_test = true;
      if (!pr.q.empty()) {
        const auto p5 = pats.captures(probe(kP5, pr.q), working);
        if (p5 && group(p5, 2) == r.label) pr.exit_test = false;
      }
    }
  }
  pr.y = group(p1, 1);
  pr.back_jump = p1 && !pr.y.empty() && pats.is_match(probe(kP1b, pr.y), working);
  return pr;
}

// A back-jump: the branch is a loop around the block that jumps back.
void rewrite_as_while(const CondMatch& r, const Probes& pr, std::string& working,
                      CallPatterns& pats) {
  if (!pr.y.empty()) {
    if (auto m6 = pats.captures(probe(kP6, pr.y), working)) {
      const std::string whole = group(m6, 0);
      replace_once(working, whole, utils::replace_every(whole, pr.y, r.mark_label));
    }
  }
  replace_once(working, r.text,
               fmt::format("{}: while ({}) {{goto {}; {}: }} goto {};", r.label,
                           negate_condition(r.cond), r.else_label, r.mark_label, r.then_label));
}

// Neither a loop nor an exit: the branches are swapped.
void rewrite_as_swapped_if(const CondMatch& r, std::string& working, CallPatterns& pats) {
  replace_once(working, r.text,
               fmt::format("{}: if {} {{ goto {}; {}: }} goto {};", r.label,
                           negate_condition(r.cond), r.else_label, r.mark_label, r.then_label));
  if (auto m7 = pats.captures(probe(kP7, r.then_label), working)) {
    replace_once(working, group(m7, 0),
                 fmt::format("{}: goto {}; {}: goto {}", group(m7, 1), r.mark_label, group(m7, 2),
                             group(m7, 3)));
  }
}

// A leaves the branch for good: an if/else whose else brace K closes.
void rewrite_as_if_else(const CondMatch& r, const Probes& pr, std::string& working,
                        CallPatterns& pats) {
  replace_once(working, r.text,
               fmt::format("{}: if {} {{ goto {}; {}: }} else {{ goto {};", r.label, r.cond,
                           r.then_label, r.mark_label, r.else_label));
  if (!pr.p4_matched || pr.q.empty()) return;
  if (auto m8 = pats.captures(probe(kP8, pr.q), working)) {
    replace_once(working, group(m8, 0),
                 fmt::format("{}: goto {}; {}: }} goto {};", group(m8, 1), r.mark_label,
                             group(m8, 2), group(m8, 3)));
  }
}

// B is a loop exit: a do/while whose opening D and closing H pair up.
void rewrite_as_do_while(const CondMatch& r, std::string& working, CallPatterns& pats) {
  if (auto m9 = pats.captures(probe(kP9, r.then_label), working)) {
    const std::string a = group(m9, 2);
    replace_once(working, group(m9, 0), fmt::format("{}: do {{ goto {}; {}: goto ", group(m9, 1), a, a));
  }
  replace_once(working, r.text,
               fmt::format("{}: }} while {}; goto {};", r.label, r.cond, r.else_label));
}

// Every branch holds a synthetic label, so a text without one (in any
// letter case, as the pattern is caseless) needs no pattern run at all.
bool has_synthetic_label(std::string_view text) {
  const std::string_view prefix = kSyntheticLabelPrefix;
  for (std::size_t i = 0; i + prefix.size() <= text.size(); ++i) {
    std::size_t k = 0;
    while (k < prefix.size()) {
      const char c = text[i + k];
      if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c) != prefix[k]) break;
      ++k;
    }
    if (k == prefix.size()) return true;
  }
  return false;
}

}  // namespace

std::vector<CondMatch> collect_cond_matches(std::string_view working) {
  std::vector<CondMatch> records;
  const p2::Pcre2Code* code = if_cond_goto_re();
  if (code == nullptr || !has_synthetic_label(working)) return records;
  p2::Pcre2MatchContext ctx = new_call_context();
  std::size_t pos = 0;
  while (records.size() < kMaxCondShapes && pos < working.size()) {
    // The rest of the text is matched as a subject of its own.
    const std::string_view slice = working.substr(pos);
    auto m = first_match_at(*code, slice, 0, ctx);
    if (!m) break;
    CondMatch r = record_from(slice, *m);
    if (r.text.empty()) break;
    pos += slice.find(r.text) + r.text.size();
    records.push_back(std::move(r));
  }
  return records;
}

std::string negate_condition(std::string_view cond) {
  if (cond.size() >= 2 && cond.starts_with("(!") && cond.ends_with(")")) {
    return fmt::format("({})", cond.substr(2, cond.size() - 3));
  }
  return fmt::format("(!{})", cond);
}

void rewrite_conditional_shapes(std::string& working) {
  const std::vector<CondMatch> records = collect_cond_matches(working);
  if (records.empty()) return;
  CallPatterns pats;
  for (const CondMatch& r : records) {
    if (working.find(r.text) == std::string::npos) continue;
    const Probes pr = run_probes(r, working, pats);
    if (pr.exit_test) {
      rewrite_as_if_else(r, pr, working, pats);
    } else if (!pr.p2_matched) {
      if (pr.back_jump) {
        rewrite_as_while(r, pr, working, pats);
      } else {
        rewrite_as_swapped_if(r, working, pats);
      }
    } else {
      rewrite_as_do_while(r, working, pats);
    }
  }
}

}  // namespace tarnwick::deobfuscator::goto_
