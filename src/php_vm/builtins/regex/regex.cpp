// Pattern builtins: preg_match, preg_split, ereg_replace and eregi_replace.
//
// Patterns, subjects and replacements are bytes, and every result is made
// of the subject's own bytes; the pattern engine (engine.hpp) runs each
// pattern on the automaton engine or, when that cannot run it, on PCRE2
// under its match limits. A pattern neither engine compiles, or a search
// PCRE2 gives up on, makes the call answer false.
//
// Matches are found left to right without overlap; an empty match right at
// the end of the previous match is skipped (the search moves on by one
// character), so "a*" over "baaab" matches "", "aaa" and the empty text at
// the end, never an empty text straight after "aaa".
//
// One search is linear in the subject on the automaton engine, but walking
// all matches is not: for "a*b|a" over a run of a's every search reads to
// the end of the run to learn that no b follows, so the walk costs the
// square of the length. Walks (preg_split, ereg_replace) therefore read the
// run's deadline every `kMatchesPerDeadlineTest` matches as well as on
// entry, and answer not handled once it has passed.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "php_vm/builtins/library.hpp"
#include "php_vm/builtins/library_support.hpp"
#include "php_vm/builtins/regex/delimiters.hpp"
#include "php_vm/builtins/regex/engine.hpp"
#include "utils/debug_form.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

// Matches between two deadline tests of a walk: the clock costs about as
// much as a few searches of an empty match.
constexpr size_t kMatchesPerDeadlineTest = 16;

// A PHP pattern literal compiled as preg_match and preg_split do.
std::optional<PhpPattern> compile_literal(const PhpValue& literal) {
  return PhpPattern::compile(strip_php_regex_delimiters(literal.to_php_string().view()));
}

// Walks the non-overlapping matches of `re` in `text`, left to right,
// calling on_match(groups) for each; groups[0] is the whole match.
// on_match returns false to stop. False when the deadline passed during the
// walk (tested every kMatchesPerDeadlineTest searches) or the engine gave up.
template <typename OnMatch>
[[nodiscard]] bool for_each_match(const PhpPattern& re, std::string_view text, OnMatch&& on_match) {
  GroupSpans groups;
  std::optional<size_t> last_end;
  size_t pos = 0;
  size_t searches = 0;
  while (pos <= text.size()) {
    if (++searches % kMatchesPerDeadlineTest == 0 && deadline_passed()) return false;
    const auto found = re.search(text, pos, groups);
    if (!found) return false;
    if (!*found) return true;
    const size_t begin = groups[0]->start;
    const size_t end = groups[0]->end;
    if (begin == end && last_end == end) {
      if (begin >= text.size()) return true;
      pos = re.step_after_empty(text, begin);
      continue;
    }
    if (!on_match(groups)) return true;
    last_end = end;
    pos = end;
  }
  return true;
}

std::string_view span_text(std::string_view text, const std::optional<GroupSpan>& g) {
  return g ? text.substr(g->start, g->end - g->start) : std::string_view();
}

// Expands a replacement with $-group references for one match.
void expand(std::string_view rep, const PhpPattern& re, std::string_view text, const GroupSpans& groups,
            CappedBytes& out) {
  const auto is_name_byte = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
  };
  const auto group_text = [&](std::string_view name) -> std::string_view {
    int index = -1;
    if (!name.empty() && name.find_first_not_of("0123456789") == std::string_view::npos) {
      if (name.size() > 9) return {};
      index = std::stoi(std::string(name));
    } else {
      const auto& named = re.names();
      const auto it = std::find_if(named.begin(), named.end(), [&](const auto& n) { return n.first == name; });
      if (it == named.end()) return {};
      index = static_cast<int>(it->second);
    }
    if (index < 0 || static_cast<size_t>(index) >= groups.size()) return {};
    return span_text(text, groups[static_cast<size_t>(index)]);
  };
  while (!rep.empty()) {
    const size_t dollar = rep.find('$');
    if (dollar == std::string_view::npos) break;
    out.append(rep.substr(0, dollar));
    rep.remove_prefix(dollar);
    if (rep.size() >= 2 && rep[1] == '$') {
      out.push('$');
      rep.remove_prefix(2);
      continue;
    }
    if (rep.size() >= 2 && rep[1] == '{') {
      const size_t close = rep.find('}', 2);
      if (close != std::string_view::npos) {
        out.append(group_text(rep.substr(2, close - 2)));
        rep.remove_prefix(close + 1);
        continue;
      }
    } else {
      size_t name_end = 1;
      while (name_end < rep.size() && is_name_byte(rep[name_end])) ++name_end;
      if (name_end > 1) {
        out.append(group_text(rep.substr(1, name_end - 1)));
        rep.remove_prefix(name_end);
        continue;
      }
    }
    // A $ that starts no reference is kept as typed.
    out.push('$');
    rep.remove_prefix(1);
  }
  out.append(rep);
}

PhpValue bytes_value(std::string_view bytes) { return PhpValue::from_bytes(bytes); }

}  // namespace

BuiltinAnswer builtin_preg_match(BuiltinArgs args) {
  if (args.size() < 2) return PhpValue::from_bool(false);
  if (deadline_passed()) return std::nullopt;
  const auto re = compile_literal(args[0]);
  if (!re) return PhpValue::from_bool(false);
  const PhpString subject_bytes = args[1].to_php_string();
  const std::string_view subject = subject_bytes.view();
  GroupSpans groups;
  const auto found = re->search(subject, 0, groups);
  if (!found) return PhpValue::from_bool(false);
  if (!*found) return PhpValue::from_int(0);
  // Each group by its number (the evaluator's own preg_match with a match
  // variable also lists named groups by name).
  ArrayMap out;
  for (size_t i = 0; i < groups.size(); ++i) {
    out.insert(PhpArrayKey(static_cast<int64_t>(i)), bytes_value(span_text(subject, groups[i])));
  }
  return PhpValue::from_array(PhpArray::from(std::move(out)));
}

BuiltinAnswer builtin_preg_split(BuiltinArgs args) {
  if (args.size() < 2) return PhpValue::from_bool(false);
  if (deadline_passed()) return std::nullopt;
  const auto re = compile_literal(args[0]);
  if (!re) return PhpValue::from_bool(false);
  const PhpString subject_bytes = args[1].to_php_string();
  const std::string_view text = subject_bytes.view();
  const int64_t limit = args.size() >= 3 ? args[2].to_int() : -1;
  // Entries of the result: every piece, or the first `limit` pieces and one
  // entry for the rest. Counted as views first, so a split into more
  // entries than the run's budget allows stops before any value is made.
  const uint64_t kept = limit >= 1 ? static_cast<uint64_t>(limit) : UINT64_MAX;
  const uint64_t cap = entries_within_budget();
  std::vector<std::string_view> pieces;
  // Reserved up front so the list never doubles past what the cap allows.
  pieces.reserve(static_cast<size_t>(std::min<uint64_t>({cap, kept, text.size() + 1})));
  std::string rest;
  bool past_limit = false;
  bool over_cap = false;
  size_t last = 0;
  const auto add_piece = [&](std::string_view piece) {
    if (pieces.size() >= kept) {
      rest.append(piece);
      past_limit = true;
    } else if (pieces.size() >= cap) {
      over_cap = true;
    } else {
      pieces.push_back(piece);
    }
    return !over_cap;
  };
  const bool in_time = for_each_match(*re, text, [&](const GroupSpans& g) {
    const size_t begin = g[0]->start;
    const bool more = add_piece(text.substr(last, begin - last));
    last = g[0]->end;
    return more;
  });
  if (!in_time) return std::nullopt;
  if (!over_cap) add_piece(text.substr(last));
  if (over_cap || (past_limit && pieces.size() >= cap)) return std::nullopt;
  charge_entries(pieces.size() + (past_limit ? 1 : 0));
  ArrayMap out;
  out.reserve(pieces.size() + (past_limit ? 1 : 0));
  for (const auto piece : pieces) out.insert(PhpArrayKey(static_cast<int64_t>(out.size())), bytes_value(piece));
  if (past_limit) out.insert(PhpArrayKey(limit), PhpValue::from_string(PhpString(std::move(rest))));
  return PhpValue::from_array(PhpArray::from(std::move(out)));
}

BuiltinAnswer builtin_ereg_replace(std::string_view lname, BuiltinArgs args) {
  if (args.size() < 3) return PhpValue::from_bool(false);
  if (deadline_passed()) return std::nullopt;
  const PhpString pattern = args[0].to_php_string();
  const PhpString replacement_arg = args[1].to_php_string();
  const PhpString subject = args[2].to_php_string();
  const auto re = PhpPattern::compile(RegexLiteral{std::string(pattern.view()), lname == "eregi_replace"},
                                      /*dot_nl=*/false);
  if (!re) return PhpValue::from_bool(false);
  const std::string_view replacement = replacement_arg.view();
  const bool literal = replacement.find('$') == std::string_view::npos;
  const std::string_view text = subject.view();
  CappedBytes out = CappedBytes::for_string_result();
  size_t last = 0;
  const bool in_time = for_each_match(*re, text, [&](const GroupSpans& g) {
    const size_t begin = g[0]->start;
    out.append(text.substr(last, begin - last));
    if (literal) {
      out.append(replacement);
    } else {
      expand(replacement, *re, text, g, out);
    }
    last = g[0]->end;
    return !out.failed();
  });
  if (!in_time) return std::nullopt;
  out.append(text.substr(last));
  if (out.failed()) return std::nullopt;
  return PhpValue::from_string(PhpString(std::move(out).take()));
}

}  // namespace tarnwick::php_vm::builtins
