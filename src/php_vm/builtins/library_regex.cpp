// Pattern builtins on the automaton engine (RE2): preg_match, preg_split,
// ereg_replace and eregi_replace.
//
// Patterns, subjects and replacements are read as UTF-8 text with each
// invalid sequence replaced by U+FFFD, and every result is built from that
// text, so invalid bytes come back as EF BF BD even where nothing matched.
// Each call compiles its own expression with RE2's default memory budget;
// what RE2 rejects (backreferences, look-around, oversized programs) makes
// the call answer false. Matching is linear in the subject.
//
// Matches are found left to right without overlap; an empty match right at
// the end of the previous match is skipped (the search moves on by one
// character), so "a*" over "baaab" matches "", "aaa" and the empty text at
// the end, never an empty text straight after "aaa".
#include <re2/re2.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "php_vm/builtins/library.hpp"
#include "php_vm/builtins/library_support.hpp"
#include "php_vm/builtins/regex_delimiters.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using value::ArrayMap;
using value::PhpArray;
using value::PhpArrayKey;
using value::PhpString;
using value::PhpValue;

std::unique_ptr<RE2> compile(std::string_view pattern, bool case_insensitive, bool dot_nl) {
  RE2::Options options;
  options.set_encoding(RE2::Options::EncodingUTF8);
  options.set_case_sensitive(!case_insensitive);
  options.set_dot_nl(dot_nl);
  options.set_log_errors(false);
  auto re = std::make_unique<RE2>(re2::StringPiece(pattern.data(), pattern.size()), options);
  if (!re->ok()) return nullptr;
  return re;
}

// A PHP pattern literal compiled as preg_match and preg_split do.
std::unique_ptr<RE2> compile_literal(const PhpValue& literal) {
  const RegexLiteral parts = strip_php_regex_delimiters(lossy_text(literal));
  return compile(parts.expression, parts.case_insensitive, true);
}

size_t utf8_char_length(std::string_view text, size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) return 1;
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  return 2;
}

// Walks the non-overlapping matches of `re` in `text` (valid UTF-8), left
// to right, calling on_match(groups) for each; groups[0] is the whole
// match. on_match returns false to stop.
template <typename OnMatch>
void for_each_match(const RE2& re, std::string_view text, int ngroups, OnMatch&& on_match) {
  std::vector<re2::StringPiece> groups(static_cast<size_t>(ngroups));
  const re2::StringPiece subject(text.data(), text.size());
  std::optional<size_t> last_end;
  size_t pos = 0;
  while (pos <= text.size()) {
    if (!re.Match(subject, pos, text.size(), RE2::UNANCHORED, groups.data(), ngroups)) return;
    const auto begin = static_cast<size_t>(groups[0].data() - text.data());
    const size_t end = begin + groups[0].size();
    if (begin == end && last_end == end) {
      if (begin >= text.size()) return;
      pos = begin + utf8_char_length(text, begin);
      continue;
    }
    if (!on_match(groups)) return;
    last_end = end;
    pos = end;
  }
}

size_t offset_in(std::string_view text, const re2::StringPiece& piece) {
  return static_cast<size_t>(piece.data() - text.data());
}

// Expands a replacement with $-group references for one match.
void expand(std::string_view rep, const RE2& re, const std::vector<re2::StringPiece>& groups,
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
      const auto& named = re.NamedCapturingGroups();
      const auto it = named.find(std::string(name));
      if (it == named.end()) return {};
      index = it->second;
    }
    if (index < 0 || static_cast<size_t>(index) >= groups.size() || groups[index].data() == nullptr) {
      return {};
    }
    return {groups[index].data(), groups[index].size()};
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

PhpValue text_value(std::string_view text) { return PhpValue::from_string(PhpString::from_latin1(text)); }

}  // namespace

BuiltinAnswer builtin_preg_match(BuiltinArgs args) {
  if (args.size() < 2) return PhpValue::from_bool(false);
  if (deadline_passed()) return std::nullopt;
  const auto re = compile_literal(args[0]);
  if (!re) return PhpValue::from_bool(false);
  const std::string subject = lossy_text(args[1]);
  const int ngroups = re->NumberOfCapturingGroups() + 1;
  std::vector<re2::StringPiece> groups(static_cast<size_t>(ngroups));
  if (!re->Match(re2::StringPiece(subject.data(), subject.size()), 0, subject.size(), RE2::UNANCHORED,
                 groups.data(), ngroups)) {
    return PhpValue::from_int(0);
  }
  ArrayMap out;
  for (int i = 0; i < ngroups; ++i) {
    const auto& g = groups[static_cast<size_t>(i)];
    out.insert(PhpArrayKey(int64_t{i}),
               g.data() == nullptr ? PhpValue::from_string(PhpString::empty())
                                   : text_value(std::string_view(g.data(), g.size())));
  }
  return PhpValue::from_array(PhpArray::from(std::move(out)));
}

BuiltinAnswer builtin_preg_split(BuiltinArgs args) {
  if (args.size() < 2) return PhpValue::from_bool(false);
  if (deadline_passed()) return std::nullopt;
  const auto re = compile_literal(args[0]);
  if (!re) return PhpValue::from_bool(false);
  const std::string subject = lossy_text(args[1]);
  const int64_t limit = args.size() >= 3 ? args[2].to_int() : -1;
  const std::string_view text = subject;
  const uint64_t cap = thread_state().max_array_len;

  ArrayMap out;
  std::string rest;  // the pieces after the limit, joined
  bool past_limit = false;
  bool over_cap = false;
  size_t last = 0;
  const auto add_piece = [&](std::string_view piece) {
    if (limit >= 1 && out.size() >= static_cast<uint64_t>(limit)) {
      rest.append(piece);
      past_limit = true;
      return true;
    }
    if (out.size() >= cap) {
      over_cap = true;
      return false;
    }
    out.insert(PhpArrayKey(static_cast<int64_t>(out.size())), text_value(piece));
    return true;
  };
  for_each_match(*re, text, 1, [&](const std::vector<re2::StringPiece>& g) {
    const size_t begin = offset_in(text, g[0]);
    if (!add_piece(text.substr(last, begin - last))) return false;
    last = begin + g[0].size();
    return true;
  });
  if (!over_cap) add_piece(text.substr(last));
  if (over_cap) return std::nullopt;
  if (past_limit) {
    out.insert(PhpArrayKey(limit), PhpValue::from_string(PhpString(std::move(rest))));
  }
  return PhpValue::from_array(PhpArray::from(std::move(out)));
}

BuiltinAnswer builtin_ereg_replace(std::string_view lname, BuiltinArgs args) {
  if (args.size() < 3) return PhpValue::from_bool(false);
  if (deadline_passed()) return std::nullopt;
  const std::string pattern = lossy_text(args[0]);
  const std::string replacement = lossy_text(args[1]);
  const std::string subject = lossy_text(args[2]);
  const auto re = compile(pattern, lname == "eregi_replace", false);
  if (!re) return PhpValue::from_bool(false);
  const bool literal = replacement.find('$') == std::string::npos;
  const std::string_view text = subject;
  CappedBytes out = CappedBytes::for_string_result();
  size_t last = 0;
  const int ngroups = literal ? 1 : re->NumberOfCapturingGroups() + 1;
  for_each_match(*re, text, ngroups, [&](const std::vector<re2::StringPiece>& g) {
    const size_t begin = offset_in(text, g[0]);
    out.append(text.substr(last, begin - last));
    if (literal) {
      out.append(replacement);
    } else {
      expand(replacement, *re, g, out);
    }
    last = begin + g[0].size();
    return !out.failed();
  });
  out.append(text.substr(last));
  if (out.failed()) return std::nullopt;
  return PhpValue::from_string(PhpString(std::move(out).take()));
}

}  // namespace tarnwick::php_vm::builtins
