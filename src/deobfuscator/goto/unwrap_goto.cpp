// unwrap_goto: gate, rewriting steps, label table and the walk.
//
// Design note. The rewriting steps run first on a working copy of the text;
// from then on the working text is fixed, so the walk indexes it once: the
// positions of every goto (a "goto" in any case followed by lexer
// whitespace) in a sorted vector, and every label's first definition in a
// hash map. Each walk step then finds "the next goto from here" by binary
// search instead of rescanning, which keeps the walk linear in the text
// plus the budget even when blocks are entered in a scrambled order. A goto
// whose target is not a defined label ends everything: the input comes back
// unchanged, since a half-followed chain would read as if it were the code.
#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <fmt/format.h>

#include "deobfuscator/goto/conditional_shapes.hpp"
#include "deobfuscator/goto/goto.hpp"
#include "deobfuscator/goto/goto_patterns.hpp"
#include "deobfuscator/goto/unwrap_steps.hpp"
#include "utils/text.hpp"

namespace tarnwick::deobfuscator::goto_ {

namespace {

namespace p2 = pcre2_utils;
namespace quick = pcre2_utils::quick;

constexpr std::string_view kHeadPattern = R"((?msi)(.*?)(?:goto\s+\w+;|\w+:))";
constexpr std::string_view kBlockEndPattern = R"((?msi)(?<!:\s)\}\s*goto\s*\w+;)";

// Walk budget: three steps per goto and some slack, capped.
constexpr std::size_t kWalkStepsPerGoto = 3;
constexpr std::size_t kWalkStepSlack = 100;

unsigned char lower(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u + 32) : u;
}

bool goto_at(std::string_view text, std::size_t i) {
  return i + 4 < text.size() && lower(text[i]) == 'g' && lower(text[i + 1]) == 'o' &&
         lower(text[i + 2]) == 't' && lower(text[i + 3]) == 'o' &&
         is_lexer_space(static_cast<unsigned char>(text[i + 4]));
}

std::vector<std::size_t> goto_positions(std::string_view text) {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i + 4 < text.size(); ++i) {
    if (goto_at(text, i)) out.push_back(i);
  }
  return out;
}

bool is_identifier(std::string_view s) {
  if (s.empty() || (s[0] >= '0' && s[0] <= '9')) return false;
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return is_word_byte(static_cast<unsigned char>(c)); });
}

// A ":" right after a word byte, not followed by ":" or "=".
bool has_label_like_colon(std::string_view text) {
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] != ':' || !is_word_byte(static_cast<unsigned char>(text[i - 1]))) continue;
    if (i + 1 == text.size() || (text[i + 1] != ':' && text[i + 1] != '=')) return true;
  }
  return false;
}

// A "$" followed by a byte that may start a variable-ish run.
bool has_variable_like(std::string_view text) {
  constexpr std::string_view kStops = "[()]=+-\"'";
  for (std::size_t i = text.find('$'); i != std::string_view::npos; i = text.find('$', i + 1)) {
    if (i + 1 < text.size() && kStops.find(text[i + 1]) == std::string_view::npos) return true;
  }
  return false;
}

bool passes_gate(std::string_view text) {
  if (text.size() > kMaxInputBytes) return false;
  const std::size_t gotos = count_gotos(text);
  if (gotos == 0 || gotos > kMaxGotos) return false;
  return has_label_like_colon(text) && has_variable_like(text);
}

// First definition of every label: an identifier-shaped run of word bytes
// followed by ":" that is not "::" or ":=".
std::unordered_map<std::string_view, std::size_t> label_table(std::string_view text) {
  std::unordered_map<std::string_view, std::size_t> table;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (!is_word_byte(c) || (c >= '0' && c <= '9')) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && is_word_byte(static_cast<unsigned char>(text[end]))) ++end;
    if (end < text.size() && text[end] == ':' &&
        (end + 1 == text.size() || (text[end + 1] != ':' && text[end + 1] != '='))) {
      table.emplace(text.substr(i, end - i), i);
    }
    i = end;
  }
  return table;
}

// The target of the goto at `pos`: between the whitespace after the word
// and the next ";", trimmed of Unicode whitespace, and it must be an
// identifier. Reading stops early at a byte no identifier target can hold,
// or at a second run of ASCII word bytes after ASCII whitespace (that
// whitespace would stay inside the trimmed target); bytes of 0x80 or more
// may be Unicode whitespace and are left to the trim.
struct GotoTarget {
  std::string_view name;  // empty: not an identifier, or no ";"
  std::size_t after = 0;  // just past the ";"
};

GotoTarget read_target(std::string_view text, std::size_t pos) {
  std::size_t i = pos + 4;
  while (i < text.size() && is_lexer_space(static_cast<unsigned char>(text[i]))) ++i;
  const std::size_t start = i;
  enum { kLeading, kCore, kTrailing } state = kLeading;
  for (; i < text.size() && text[i] != ';'; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == ' ' || (c >= 0x09 && c <= 0x0D)) {
      if (state == kCore) state = kTrailing;
    } else if (c < 0x80 && is_word_byte(c)) {
      if (state == kTrailing) return {};
      state = kCore;
    } else if (c < 0x80) {
      return {};
    }
  }
  if (i >= text.size()) return {};
  const std::string_view name = utils::trim_unicode_whitespace(text.substr(start, i - start));
  if (!is_identifier(name)) return {};
  return {name, i + 1};
}

// Follows the gotos from the start; appends each newly reached block to
// `out`. Nothing when a followed goto names an undefined label.
std::optional<std::string> walk(std::string_view text, std::string out) {
  const std::vector<std::size_t> gotos = goto_positions(text);
  const auto labels = label_table(text);
  std::size_t budget = std::min(kWalkStepsPerGoto * gotos.size() + kWalkStepSlack, kMaxWalkSteps);
  std::unordered_set<std::string_view> visited;
  auto next_goto = [&](std::size_t from) -> std::size_t {
    auto it = std::lower_bound(gotos.begin(), gotos.end(), from);
    return it == gotos.end() ? std::string_view::npos : *it;
  };
  // Each goto's target is read once, however often the walk passes it.
  std::vector<std::optional<GotoTarget>> targets(gotos.size());
  std::size_t pos = 0;
  while (budget > 0) {
    auto it = std::lower_bound(gotos.begin(), gotos.end(), pos);
    if (it == gotos.end()) break;
    std::optional<GotoTarget>& cached = targets[static_cast<std::size_t>(it - gotos.begin())];
    if (!cached) cached = read_target(text, *it);
    const GotoTarget target = *cached;
    if (target.name.empty()) break;
    --budget;
    const auto def = labels.find(target.name);
    if (def == labels.end()) return std::nullopt;
    if (!visited.insert(target.name).second) {
      pos = target.after;
      continue;
    }
    const std::size_t start = def->second + target.name.size() + 1;
    if (start >= text.size()) {
      pos = text.size();
      continue;
    }
    const std::size_t end = std::min(next_goto(start), text.size());
    const std::string_view block = utils::trim_unicode_whitespace(text.substr(start, end - start));
    if (!block.empty()) out.append(block).push_back(' ');
    pos = end;
  }
  return out;
}

}  // namespace

std::string LabelCounter::next() { return fmt::format("{}{}", kSyntheticLabelPrefix, ++n_); }

bool is_lexer_space(unsigned char c) { return utils::is_php_space(static_cast<char>(c)); }

bool is_word_byte(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c >= 0x80;
}

std::size_t count_gotos(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t i = 0; i + 4 < text.size(); ++i) n += goto_at(text, i) ? 1 : 0;
  return n;
}

std::string get_capture(const p2::GroupList& groups) {
  if (groups.empty() || !groups[0]) return {};
  return *groups[0];
}

void wrap_bare_conditionals(std::string& working) {
  const p2::Pcre2Code* code = if_goto_bare_re();
  if (code == nullptr) return;
  p2::Pcre2MatchContext ctx = new_call_context();
  for (std::size_t round = 0; round < kMaxBareConditionals; ++round) {
    auto m = first_match_at(*code, working, 0, ctx);
    if (!m) return;
    const std::string whole(group_bytes(working, *m, 0));
    if (whole.empty()) return;
    const std::string wrapped =
        fmt::format("{} {{ {} }} ", group_bytes(working, *m, 1), group_bytes(working, *m, 3));
    std::string out;
    out.reserve(working.size() + 8);
    std::size_t pos = 0;
    for (std::size_t hit = working.find(whole); hit != std::string::npos;
         hit = working.find(whole, pos)) {
      out.append(working, pos, hit - pos).append(wrapped);
      pos = hit + whole.size();
    }
    out.append(working, pos);
    working = std::move(out);
  }
}

std::string head_of(std::string_view working) {
  auto m = quick::captures_with_offsets(kHeadPattern, working);
  if (!m) return {};
  std::string head(utils::trim_unicode_whitespace(group_bytes(working, *m, 1)));
  head.push_back('\n');
  return head;
}

// The first open tag (any letter case) right after a label: word bytes,
// ":", optional whitespace. The label is taken as 1 to 99 word bytes; a
// longer run still ends in such a label, so only one word byte before the
// ":" needs checking. Written out by hand because a pattern of this shape
// backtracks 99 times at every byte of a long word run.
std::size_t open_tag_after_label(std::string_view text) {
  auto ascii_word = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  };
  for (std::size_t t = text.find('<'); t != std::string_view::npos; t = text.find('<', t + 1)) {
    if (t + 5 > text.size() || text[t + 1] != '?' || lower(text[t + 2]) != 'p' ||
        lower(text[t + 3]) != 'h' || lower(text[t + 4]) != 'p') {
      continue;
    }
    std::size_t i = t;
    while (i > 0 && (text[i - 1] == ' ' || (text[i - 1] >= 0x09 && text[i - 1] <= 0x0D))) --i;
    if (i < 2 || text[i - 1] != ':' || !ascii_word(text[i - 2])) continue;
    return t;
  }
  return std::string_view::npos;
}

void drop_repeated_prefix(std::string& working) {
  const std::size_t tag = open_tag_after_label(working);
  if (tag == std::string_view::npos) return;
  const std::string repeated = "<?php " + working.substr(0, tag);
  std::string out;
  std::size_t pos = 0;
  for (std::size_t hit = working.find(repeated); hit != std::string::npos;
       hit = working.find(repeated, pos)) {
    out.append(working, pos, hit - pos);
    pos = hit + repeated.size();
  }
  if (pos == 0) return;
  out.append(working, pos);
  working = std::move(out);
}

void mark_block_ends(std::string& working, LabelCounter& counter) {
  const p2::SharedPcre2Code code = quick::compiled(kBlockEndPattern);
  if (!code) return;
  quick::PooledContext ctx;
  // Inserting a label before one "}" cannot make an earlier "}" match, so
  // each search resumes at the brace just marked.
  std::size_t from = 0;
  for (std::size_t round = 0; round < kMaxBlockEndMarks; ++round) {
    auto m = first_match_at(*code, working, from, ctx.get());
    if (!m) return;
    const std::size_t brace = m->offsets[0]->start;
    const std::string mark = counter.next() + ": ";
    working.insert(brace, mark);
    from = brace + mark.size() + 1;
  }
}

std::string unwrap_goto(std::string_view text) {
  if (!passes_gate(text)) return std::string(text);
  std::string working(text);
  LabelCounter counter;
  rename_labels(working, counter);
  wrap_bare_conditionals(working);
  std::string out = head_of(working);
  drop_repeated_prefix(working);
  mark_block_ends(working, counter);
  rewrite_conditional_shapes(working);
  auto walked = walk(working, std::move(out));
  if (!walked) return std::string(text);
  return finish_output(*walked);
}

}  // namespace tarnwick::deobfuscator::goto_
