// Literal extraction over the lexed pattern (rules in literal_extractor.hpp).
//
// Design note. All walks work on token ranges of one lexed text, so that a
// branch is read with the lexer state (extended mode, quoting) it has in
// the whole pattern. A range is "required" when every match of the pattern
// passes through it: the whole pattern, and then each branch of a required
// alternation group. Inside a required range:
//  - a run collected by the core walk is required text, because it is cut at
//    every token that is not a literal byte and holds no byte of a group
//    that a match may skip;
//  - an alternation group is required when neither it nor any group around
//    it (inside the range) may be skipped or sits in one branch of another
//    alternation; only such groups are split, and a split is only good when
//    every branch yields literals, so one literal of the result occurs in
//    every match.
#include "prefilter/literal_extractor.hpp"

#include <algorithm>
#include <optional>

#include "prefilter/pattern_lexer.hpp"
#include "utils/text.hpp"

namespace tarnwick::prefilter::literal_extractor {

namespace {

using detail::GroupKind;
using detail::LexedPattern;
using detail::TokenKind;

// Delimiters the signature compiler accepts, and the flag letters that may
// follow the closing one.
constexpr std::string_view kDelimiters = "!#%/~";
constexpr std::string_view kFlagLetters = "ADJSUXimnsux";

// A lexed text with what the walks ask of its groups.
struct Analysis {
  explicit Analysis(std::string_view t) : text(t), lexed(detail::lex_pattern(t)) {
    const auto& tokens = lexed.tokens;
    has_bar.assign(tokens.size(), false);
    skippable.assign(tokens.size(), false);
    std::vector<std::uint32_t> open;
    for (std::uint32_t k = 0; k < tokens.size(); ++k) {
      switch (tokens[k].kind) {
        case TokenKind::Open:
          open.push_back(k);
          skippable[k] = tokens[k].group == GroupKind::Opaque;
          break;
        case TokenKind::Close:
          if (open.empty()) break;
          if (k + 1 < tokens.size() && tokens[k + 1].kind == TokenKind::Quant &&
              tokens[k + 1].min_zero) {
            skippable[open.back()] = true;
          }
          open.pop_back();
          break;
        case TokenKind::Alt:
          if (!open.empty()) has_bar[open.back()] = true;
          break;
        default:
          break;
      }
    }
    // Code point index of every byte offset: group spans are compared in
    // characters.
    code_point.resize(t.size() + 1);
    std::uint32_t cp = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
      code_point[i] = cp;
      if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80) ++cp;
    }
    code_point[t.size()] = cp;
  }

  // The core walk leaves out the text of these groups.
  bool optional(std::uint32_t open) const { return has_bar[open] || skippable[open]; }

  std::string_view text;
  LexedPattern lexed;
  std::vector<bool> has_bar;    // per Open: a bar directly inside
  std::vector<bool> skippable;  // per Open: a match may leave it out
  std::vector<std::uint32_t> code_point;
};

struct Range {
  const Analysis* a = nullptr;
  std::uint32_t lo = 0;
  std::uint32_t hi = 0;
};

using Literals = std::vector<std::string>;

using utils::ascii_lower;

void add_unique(Literals& out, std::string literal) {
  if (std::find(out.begin(), out.end(), literal) == out.end()) out.push_back(std::move(literal));
}

void longest_first(Literals& lits) {
  std::stable_sort(lits.begin(), lits.end(),
                   [](const std::string& x, const std::string& y) { return x.size() > y.size(); });
}

void flush_literal_min(std::string& run, Literals& out, std::size_t min_len) {
  if (run.size() >= min_len) add_unique(out, ascii_lower(run));
  run.clear();
}

// Removes the last character of the run (a whole UTF-8 sequence when the run
// ends with one; removing more than the quantified byte is still safe).
void pop_char(std::string& run) {
  if (run.empty()) return;
  std::size_t k = run.size() - 1;
  while (k > 0 && run.size() - k < 4 && (static_cast<unsigned char>(run[k]) & 0xC0) == 0x80) --k;
  const bool lead = (static_cast<unsigned char>(run[k]) & 0xC0) == 0xC0;
  run.resize(lead ? k : run.size() - 1);
}

Literals core_walk(const Range& r, std::size_t min_len) {
  const auto& tokens = r.a->lexed.tokens;
  std::string run;
  Literals out;
  std::vector<bool> groups;  // optional flag of every open group
  std::size_t optional_depth = 0;
  for (std::uint32_t k = r.lo; k < r.hi; ++k) {
    const detail::Token& t = tokens[k];
    switch (t.kind) {
      case TokenKind::Char:
        if (optional_depth == 0) run.push_back(static_cast<char>(t.byte));
        break;
      case TokenKind::Atom:
      case TokenKind::Alt:
        flush_literal_min(run, out, min_len);
        break;
      case TokenKind::Open:
        flush_literal_min(run, out, min_len);
        groups.push_back(r.a->optional(k));
        if (groups.back()) ++optional_depth;
        break;
      case TokenKind::Close:
        flush_literal_min(run, out, min_len);
        if (!groups.empty()) {
          if (groups.back() && optional_depth > 0) --optional_depth;
          groups.pop_back();
        }
        break;
      case TokenKind::Quant:
        if (t.min_zero) pop_char(run);
        flush_literal_min(run, out, min_len);
        break;
    }
  }
  flush_literal_min(run, out, min_len);
  longest_first(out);
  if (out.size() > 1) out.resize(1);
  return out;
}

bool has_top_level_bar(const Range& r) {
  const auto& tokens = r.a->lexed.tokens;
  std::size_t depth = 0;
  for (std::uint32_t k = r.lo; k < r.hi; ++k) {
    const TokenKind kind = tokens[k].kind;
    if (kind == TokenKind::Open) ++depth;
    if (kind == TokenKind::Close && depth > 0) --depth;
    if (kind == TokenKind::Alt && depth == 0) return true;
  }
  return false;
}

std::vector<Range> split_at_bars(const Range& r) {
  const auto& tokens = r.a->lexed.tokens;
  std::vector<Range> pieces;
  std::uint32_t start = r.lo;
  std::size_t depth = 0;
  for (std::uint32_t k = r.lo; k < r.hi; ++k) {
    const TokenKind kind = tokens[k].kind;
    if (kind == TokenKind::Open) ++depth;
    if (kind == TokenKind::Close && depth > 0) --depth;
    if (kind == TokenKind::Alt && depth == 0) {
      pieces.push_back({r.a, start, k});
      start = k + 1;
    }
  }
  pieces.push_back({r.a, start, r.hi});
  return pieces;
}

// The inner range of the widest alternation group that every match of the
// (required, bar-free) range passes through; ties go to the later group.
std::optional<Range> widest_required_alternation(const Range& r) {
  const Analysis& a = *r.a;
  const auto& tokens = a.lexed.tokens;
  struct Open {
    std::uint32_t token;
    bool required;  // no enclosing group inside the range may be skipped
  };
  std::vector<Open> stack;
  std::optional<std::uint32_t> best;
  std::uint32_t best_span = 0;
  for (std::uint32_t k = r.lo; k < r.hi; ++k) {
    const TokenKind kind = tokens[k].kind;
    if (kind == TokenKind::Alt && stack.empty()) return std::nullopt;
    if (kind == TokenKind::Open) {
      const bool outer_ok = stack.empty() || (stack.back().required &&
                                              !a.optional(stack.back().token));
      stack.push_back({k, outer_ok});
      continue;
    }
    if (kind != TokenKind::Close || stack.empty()) continue;
    const Open g = stack.back();
    stack.pop_back();
    if (!g.required || !a.has_bar[g.token] || a.skippable[g.token]) continue;
    const std::uint32_t span =
        a.code_point[tokens[k].begin] - a.code_point[tokens[g.token].begin];
    if (!best || span >= best_span) {
      best = g.token;
      best_span = span;
    }
  }
  if (!best) return std::nullopt;
  const GroupKind kind = tokens[*best].group;
  if (kind != GroupKind::Plain && kind != GroupKind::NonCapture) return std::nullopt;
  const std::uint32_t close = a.lexed.partner[*best];
  if (close == *best + 1) return std::nullopt;
  return Range{r.a, *best + 1, close};
}

Literals from_branches(const std::vector<Range>& branches, std::size_t depth) {
  Literals result;
  for (const Range& branch : branches) {
    Literals lits = core_walk(branch, kMinLiteralLen);
    if (lits.empty()) lits = core_walk(branch, kRetryMinLiteralLen);
    if (lits.empty()) {
      if (depth >= kMaxBranchDepth) return {};
      const std::optional<Range> group = widest_required_alternation(branch);
      if (!group) return {};
      lits = from_branches(split_at_bars(*group), depth + 1);
      if (lits.empty()) return {};
    }
    for (std::string& lit : lits) add_unique(result, std::move(lit));
  }
  // Every literal is kept: dropping one could leave a branch uncovered.
  longest_first(result);
  return result;
}

// "\A(?:" or "\A\s*(?:": the anchored group, when the first bar at depth 1
// exists and the group itself cannot be skipped.
std::optional<Range> anchored_group(const Range& whole) {
  const std::string_view text = whole.a->text;
  if (!text.starts_with("\\A(?:") && !text.starts_with("\\A\\s*(?:")) return std::nullopt;
  const auto& tokens = whole.a->lexed.tokens;
  std::optional<std::uint32_t> first_open;
  bool bar_at_depth_one = false;
  std::size_t depth = 0;
  for (std::uint32_t k = whole.lo; k < whole.hi && !bar_at_depth_one; ++k) {
    const TokenKind kind = tokens[k].kind;
    if (kind == TokenKind::Open) {
      if (!first_open) first_open = k;
      ++depth;
    } else if (kind == TokenKind::Close && depth > 0) {
      --depth;
    } else if (kind == TokenKind::Alt && depth == 1) {
      bar_at_depth_one = true;
    }
  }
  if (!bar_at_depth_one || !first_open) return std::nullopt;
  if (tokens[*first_open].group != GroupKind::NonCapture) return std::nullopt;
  if (whole.a->skippable[*first_open]) return std::nullopt;
  const std::uint32_t close = whole.a->lexed.partner[*first_open];
  return Range{whole.a, *first_open + 1,
               close == LexedPattern::kUnmatched ? whole.hi : close};
}

Range whole_of(const Analysis& a) {
  return Range{&a, 0, static_cast<std::uint32_t>(a.lexed.tokens.size())};
}

}  // namespace

std::optional<std::string_view> pattern_body(std::string_view text) {
  if (text.size() < 2 || kDelimiters.find(text[0]) == std::string_view::npos) return text;
  const std::size_t last = text.rfind(text[0]);
  if (last == 0) return text;
  const std::string_view flags = text.substr(last + 1);
  if (flags.find_first_not_of(kFlagLetters) == std::string_view::npos) {
    return text.substr(1, last - 1);
  }
  // The list compiler strips "~" whatever follows; the single-pattern
  // compiler then reads the whole text. No literal suits both.
  if (text[0] == '~') return std::nullopt;
  return text;
}

std::vector<std::string> extract_literals(std::string_view pattern) {
  const std::optional<std::string_view> body = pattern_body(utils::trim_unicode_whitespace(pattern));
  if (!body) return {};
  const Analysis a(*body);
  if (a.lexed.distrusted) return {};
  const Range whole = whole_of(a);
  if (has_top_level_bar(whole)) return from_branches(split_at_bars(whole), 0);
  if (const std::optional<Range> group = anchored_group(whole)) {
    return from_branches(split_at_bars(*group), 0);
  }
  Literals core = core_walk(whole, kMinLiteralLen);
  if (!core.empty()) return core;
  if (const std::optional<Range> group = widest_required_alternation(whole)) {
    return from_branches(split_at_bars(*group), 0);
  }
  return {};
}

std::vector<std::string> extract_literals_core_with_min(std::string_view text,
                                                        std::size_t min_len) {
  const Analysis a(text);
  if (a.lexed.distrusted) return {};
  return core_walk(whole_of(a), min_len);
}

std::vector<std::string> extract_from_branches_recursive(const std::vector<std::string>& branches,
                                                         std::size_t depth) {
  std::vector<Analysis> analyses;
  analyses.reserve(branches.size());
  for (const std::string& b : branches) {
    analyses.emplace_back(b);
    if (analyses.back().lexed.distrusted) return {};
  }
  std::vector<Range> ranges;
  for (const Analysis& a : analyses) ranges.push_back(whole_of(a));
  return from_branches(ranges, depth);
}

std::vector<std::string> split_content_at_pipes(std::string_view text) {
  const Analysis a(text);
  std::vector<std::string> pieces;
  for (const Range& r : split_at_bars(whole_of(a))) {
    const auto& tokens = a.lexed.tokens;
    const std::size_t begin = r.lo == 0 ? 0 : tokens[r.lo - 1].end;
    const std::size_t end = r.hi == tokens.size() ? text.size() : tokens[r.hi].begin;
    pieces.emplace_back(text.substr(begin, end - begin));
  }
  return pieces;
}

}  // namespace tarnwick::prefilter::literal_extractor
