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
//
// One search is linear in the subject, but walking all matches is not:
// for "a*b|a" over a run of a's every search reads to the end of the run
// to learn that no b follows, so the walk costs the square of the length.
// Walks (preg_split, ereg_replace) therefore read the run's deadline every
// `kMatchesPerDeadlineTest` matches as well as on entry, and answer not
// handled once it has passed.
#include <re2/re2.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "php_vm/builtins/library.hpp"
#include "php_vm/builtins/library_support.hpp"
#include "php_vm/builtins/regex/delimiters.hpp"
#include "utils/debug_form.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using value::ArrayMap;
using value::PhpArray;
using value::PhpArrayKey;
using value::PhpString;
using value::PhpValue;

// Matches between two deadline tests of a walk: the clock costs about as
// much as a few searches of an empty match.
constexpr size_t kMatchesPerDeadlineTest = 16;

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
// match. on_match returns false to stop. False when the deadline passed
// during the walk (tested every kMatchesPerDeadlineTest searches).
template <typename OnMatch>
[[nodiscard]] bool for_each_match(const RE2& re, std::string_view text, int ngroups, OnMatch&& on_match) {
  std::vector<re2::StringPiece> groups(static_cast<size_t>(ngroups));
  const re2::StringPiece subject(text.data(), text.size());
  std::optional<size_t> last_end;
  size_t pos = 0;
  size_t searches = 0;
  while (pos <= text.size()) {
    if (++searches % kMatchesPerDeadlineTest == 0 && deadline_passed()) return false;
    if (!re.Match(subject, pos, text.size(), RE2::UNANCHORED, groups.data(), ngroups)) return true;
    const auto begin = static_cast<size_t>(groups[0].data() - text.data());
    const size_t end = begin + groups[0].size();
    if (begin == end && last_end == end) {
      if (begin >= text.size()) return true;
      pos = begin + utf8_char_length(text, begin);
      continue;
    }
    if (!on_match(groups)) return true;
    last_end = end;
    pos = end;
  }
  return true;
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

// An argument's text form without a copy when its bytes are valid UTF-8.
class ArgText {
 public:
  explicit ArgText(const PhpValue& v) : s_(v.to_php_string()), text_(utils::utf8_lossy_view(s_.view())) {}
  [[nodiscard]] std::string_view view() const { return text_.view(); }

 private:
  PhpString s_;
  utils::BytesView text_;
};

}  // namespace

BuiltinAnswer builtin_preg_match(BuiltinArgs args) {
  if (args.size() < 2) return PhpValue::from_bool(false);
  if (deadline_passed()) return std::nullopt;
  const auto re = compile_literal(args[0]);
  if (!re) return PhpValue::from_bool(false);
  const ArgText arg(args[1]);
  const std::string_view subject = arg.view();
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
  const ArgText arg(args[1]);
  const std::string_view text = arg.view();
  const int64_t limit = args.size() >= 3 ? args[2].to_int() : -1;
  // Entries of the result: every piece, or the first `limit` pieces and one
  // entry for the rest. Counted as views first, so a split into more
  // entries than the array cap allows stops before any value is made.
  const uint64_t kept = limit >= 1 ? static_cast<uint64_t>(limit) : UINT64_MAX;
  const uint64_t cap = thread_state().max_array_len;
  std::vector<std::string_view> pieces;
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
  const bool in_time = for_each_match(*re, text, 1, [&](const std::vector<re2::StringPiece>& g) {
    const size_t begin = offset_in(text, g[0]);
    const bool more = add_piece(text.substr(last, begin - last));
    last = begin + g[0].size();
    return more;
  });
  if (!in_time) return std::nullopt;
  if (!over_cap) add_piece(text.substr(last));
  if (over_cap || (past_limit && pieces.size() >= cap)) return std::nullopt;
  ArrayMap out;
  out.reserve(pieces.size() + (past_limit ? 1 : 0));
  for (const auto piece : pieces) out.insert(PhpArrayKey(static_cast<int64_t>(out.size())), text_value(piece));
  if (past_limit) out.insert(PhpArrayKey(limit), PhpValue::from_string(PhpString(std::move(rest))));
  return PhpValue::from_array(PhpArray::from(std::move(out)));
}

BuiltinAnswer builtin_ereg_replace(std::string_view lname, BuiltinArgs args) {
  if (args.size() < 3) return PhpValue::from_bool(false);
  if (deadline_passed()) return std::nullopt;
  const ArgText pattern(args[0]);
  const ArgText replacement_arg(args[1]);
  const ArgText subject(args[2]);
  const auto re = compile(pattern.view(), lname == "eregi_replace", false);
  if (!re) return PhpValue::from_bool(false);
  const std::string_view replacement = replacement_arg.view();
  const bool literal = replacement.find('$') == std::string_view::npos;
  const std::string_view text = subject.view();
  CappedBytes out = CappedBytes::for_string_result();
  size_t last = 0;
  const int ngroups = literal ? 1 : re->NumberOfCapturingGroups() + 1;
  const bool in_time = for_each_match(*re, text, ngroups, [&](const std::vector<re2::StringPiece>& g) {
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
  if (!in_time) return std::nullopt;
  out.append(text.substr(last));
  if (out.failed()) return std::nullopt;
  return PhpValue::from_string(PhpString(std::move(out).take()));
}

}  // namespace tarnwick::php_vm::builtins
