// Prefix merging of prepared patterns.
//
// Design note. A list sorted by lower-case form is merged in ten passes,
// one per prefix length (24 atoms down to 1). An atom is one regex unit: a
// whole parenthesised group, a character class, an escape, or one
// character, each with the quantifier that follows it. At position i the
// pass takes the prefix P of the first L atoms and collects the following
// texts that start with P: those continue the group (their suffix is what
// follows P); those that continue P with a quantifier, or only share it
// under Unicode lower-casing, are "kept" and copied unchanged after the
// group's result. A group becomes P(?:s1|s2|...) in batches of about 8000
// bytes, each test-compiled; a failed batch makes the whole group retry
// with half the limit, and at 200 bytes or less the group stays unmerged.
// Back-references of later members are renumbered for the groups that the
// members before them add.
//
// The comparison of P with a candidate ignores the case of literal letters
// only (the merged regex is caseless); escapes, class contents and group
// headers compare exactly, so "\d" never joins "\D". Texts whose meaning
// depends on more than their own bytes are never merged (`is_merge_safe`):
// top-level alternation, inline options, verbs, conditionals, recursion,
// quoting, named or relative references, two-digit references and
// references inside classes, unbalanced groups; nor is a text that does not
// compile on its own (its neighbours could "repair" it). A cut that splits
// an escape sequence ("\x4" | "1", "\c" | "A") is refused too.
#include "signatures/pattern_merger.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <unordered_map>

#include <fmt/format.h>

#include "pcre2_utils/pcre2_utils.hpp"
#include "signatures/text_layers.hpp"
#include "utils/text.hpp"

namespace tarnwick::signatures::pattern_merger {
namespace {

// Bytes of the UTF-8 character that starts at `i` (1 for stray bytes).
std::size_t char_len(std::string_view s, std::size_t i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  std::size_t n = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return std::min(n, s.size() - i);
}

bool is_octal(char c) { return c >= '0' && c <= '7'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
using utils::ascii_lower;

// End of a group atom starting at `i` ('('): its matching ')' or the text end.
std::size_t group_atom_end(std::string_view t, std::size_t i) {
  std::size_t depth = 0;
  std::size_t k = i;
  while (k < t.size()) {
    const char c = t[k];
    if (c == '\\') {
      k += 1 + (k + 1 < t.size() ? char_len(t, k + 1) : 0);
      continue;
    }
    if (c == '[') {
      ++k;
      while (k < t.size() && t[k] != ']') k += (t[k] == '\\' && k + 1 < t.size()) ? 2 : 1;
      if (k < t.size()) ++k;
      continue;
    }
    if (c == '(') ++depth;
    if (c == ')' && --depth == 0) return k + 1;
    k += char_len(t, k);
  }
  return t.size();
}

// End of a class atom starting at `i` ('[').
std::size_t class_atom_end(std::string_view t, std::size_t i) {
  std::size_t k = i + 1;
  if (k < t.size() && t[k] == '^') ++k;
  if (k < t.size() && t[k] == ']') ++k;
  while (k < t.size() && t[k] != ']') k += (t[k] == '\\' && k + 1 < t.size()) ? 2 : 1;
  return std::min(t.size(), k + 1);
}

// End of an escape atom starting at `i` ('\').
std::size_t escape_atom_end(std::string_view t, std::size_t i) {
  if (i + 1 >= t.size()) return t.size();
  std::size_t k = i + 1;
  const bool octal = is_octal(t[k]);
  k += char_len(t, k);
  // Up to two more octal digits join, each only when it is not the last character.
  for (int extra = 0; octal && extra < 2; ++extra) {
    if (k < t.size() && is_octal(t[k]) && k + 1 < t.size()) {
      ++k;
    } else {
      break;
    }
  }
  return k;
}

// End of the atom (without quantifier) that starts at `i`.
std::size_t atom_end(std::string_view t, std::size_t i) {
  switch (t[i]) {
    case '(': return group_atom_end(t, i);
    case '[': return class_atom_end(t, i);
    case '\\': return escape_atom_end(t, i);
    default: return i + char_len(t, i);
  }
}

// End of the escape sequence at `i` ('\\') as PCRE2 reads it, including the
// characters that extend it (digits, hex digits, a braced argument).
std::size_t escape_sequence_end(std::string_view t, std::size_t i) {
  if (i + 1 >= t.size()) return t.size();
  const char e = t[i + 1];
  std::size_t k = i + 2;
  auto braced = [&]() {
    const std::size_t close = t.find('}', k);
    return close == std::string_view::npos ? t.size() : close + 1;
  };
  if (is_digit(e)) {
    while (k < t.size() && is_digit(t[k])) ++k;
  } else if (e == 'x') {
    if (k < t.size() && t[k] == '{') return braced();
    for (int n = 0; n < 2 && k < t.size() && std::isxdigit(static_cast<unsigned char>(t[k])); ++n) ++k;
  } else if (e == 'o' || e == 'N' || e == 'p' || e == 'P') {
    if (k < t.size() && t[k] == '{') return braced();
    if ((e == 'p' || e == 'P') && k < t.size()) ++k;
  } else if (e == 'c') {
    if (k < t.size()) k += char_len(t, k);
  } else {
    k = i + 1 + char_len(t, i + 1);
  }
  return std::min(k, t.size());
}

// Whether cutting `t` at byte `p` splits an escape sequence (as in "\x4|1"):
// the suffix would then change what the escape denotes.
bool cut_splits_escape(std::string_view t, std::size_t p) {
  std::size_t i = 0;
  while (i < p) {
    if (t[i] != '\\') {
      i += char_len(t, i);
      continue;
    }
    const std::size_t end = escape_sequence_end(t, i);
    if (end > p) return true;
    i = end;
  }
  return false;
}

// Which bytes of a prefix must compare exactly: everything but literal
// letters outside classes, escapes and group headers.
std::vector<bool> exact_mask(std::string_view p) {
  std::vector<bool> exact(p.size(), true);
  bool in_class = false;
  std::size_t i = 0;
  while (i < p.size()) {
    const char c = p[i];
    if (c == '\\') {
      std::size_t k = i + 2;
      if (i + 1 < p.size() && std::string_view("xocpPNgku").find(p[i + 1]) != std::string_view::npos) {
        // The escape's argument: a braced/bracketed name or up to two characters.
        if (k < p.size() && (p[k] == '{' || p[k] == '<' || p[k] == '\'')) {
          const char close = p[k] == '{' ? '}' : p[k] == '<' ? '>' : '\'';
          const std::size_t e = p.find(close, k + 1);
          k = e == std::string_view::npos ? p.size() : e + 1;
        } else {
          k = std::min(p.size(), k + 2);
        }
      }
      i = std::min(k, p.size());
      continue;
    }
    if (in_class) {
      if (c == ']') in_class = false;
      ++i;
      continue;
    }
    if (c == '[') {
      in_class = true;
      ++i;
      if (i < p.size() && p[i] == '^') ++i;
      if (i < p.size() && p[i] == ']') ++i;
      continue;
    }
    if (c == '(' && i + 1 < p.size() && (p[i + 1] == '?' || p[i + 1] == '*')) {
      std::size_t k = std::min(p.size(), i + 3);
      while (k < p.size() && std::string_view(">':=!)").find(p[k]) == std::string_view::npos) ++k;
      i = std::min(p.size(), k + 1);
      continue;
    }
    if (is_ascii_letter(c)) exact[i] = false;
    ++i;
  }
  return exact;
}

bool prefix_equal(std::string_view prefix, const std::vector<bool>& exact, std::string_view c) {
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (exact[i] ? prefix[i] != c[i] : ascii_lower(prefix[i]) != ascii_lower(c[i])) return false;
  }
  return true;
}

// Allowed continuations after "(?": non-capturing, lookaround, atomic and
// named groups. Everything else (options, conditionals, recursion, callouts,
// branch reset, comments, named references) is refused.
bool allowed_group_header(std::string_view t, std::size_t i) {
  const std::string_view rest = t.substr(i + 2);
  if (rest.empty()) return false;
  switch (rest[0]) {
    case ':': case '=': case '!': case '>': case '\'':
      return true;
    case '<':
      return rest.size() > 1 &&
             (rest[1] == '=' || rest[1] == '!' || is_ascii_letter(rest[1]) || rest[1] == '_');
    case 'P':
      return rest.size() > 1 && rest[1] == '<';
    default:
      return false;
  }
}

// A numeric back-reference at `i` ('\' followed by 1-9) that stays sound
// when renumbered: a single digit naming an existing group of the text.
bool sound_backref(std::string_view t, std::size_t i, std::size_t groups) {
  std::size_t k = i + 1;
  while (k < t.size() && is_digit(t[k])) ++k;
  if (k - (i + 1) > 1) return false;
  return static_cast<std::size_t>(t[i + 1] - '0') <= groups;
}

bool is_plain_group_start(char after) { return after != '?' && after != '*'; }

}  // namespace

Quantifier extract_quantifier(std::string_view chars, std::size_t pos) {
  if (pos >= chars.size()) return {};
  std::size_t k = pos;
  const char c = chars[pos];
  if (c == '*' || c == '+' || c == '?') {
    ++k;
  } else if (c == '{') {
    const std::size_t close = chars.find('}', pos + 1);
    if (close == std::string_view::npos) {
      return {std::string(chars.substr(pos)), chars.size() - pos};
    }
    k = close + 1;
  } else {
    return {};
  }
  if (k < chars.size() && (chars[k] == '?' || chars[k] == '+')) ++k;
  return {std::string(chars.substr(pos, k - pos)), k - pos};
}

std::size_t prefix_length(std::string_view text, std::size_t atoms) {
  std::size_t i = 0;
  for (std::size_t n = 0; n < atoms && i < text.size(); ++n) {
    i = atom_end(text, i);
    i += extract_quantifier(text, i).length;
  }
  return i;
}

std::size_t count_groups(std::string_view t) {
  std::size_t groups = 0;
  bool escaped = false;
  bool in_class = false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '\\') {
      escaped = !escaped;
      continue;
    }
    if (!escaped) {
      if (c == '[') in_class = true;
      if (c == ']') in_class = false;
      if (c == '(' && !in_class) {
        const std::string_view rest = t.substr(i + 1);
        bool non_capturing = false;
        if (rest.size() >= 2 && rest[0] == '?') {
          const char a = rest[1];
          non_capturing = std::string_view(":!#=>").find(a) != std::string_view::npos ||
                          (a == '<' && rest.size() >= 3 && (rest[2] == '=' || rest[2] == '!'));
        }
        if (!non_capturing) ++groups;
      }
    }
    escaped = false;
  }
  return groups;
}

bool is_merge_safe(std::string_view t) {
  const std::size_t groups = count_groups(t);
  std::size_t depth = 0;
  bool in_class = false;
  std::size_t i = 0;
  while (i < t.size()) {
    const char c = t[i];
    if (c == '\\') {
      if (i + 1 >= t.size()) return false;
      const char e = t[i + 1];
      if (e == 'Q' || e == 'E' || e == 'g' || e == 'k') return false;
      if (e >= '1' && e <= '9' && (in_class || !sound_backref(t, i, groups))) return false;
      i += 1 + char_len(t, i + 1);
      continue;
    }
    if (in_class) {
      if (c == '[' && i + 1 < t.size() && t[i + 1] == ':') {
        const std::size_t e = t.find(":]", i + 2);
        if (e == std::string_view::npos) return false;
        i = e + 2;
        continue;
      }
      if (c == ']') in_class = false;
      ++i;
      continue;
    }
    switch (c) {
      case '[':
        in_class = true;
        ++i;
        if (i < t.size() && t[i] == '^') ++i;
        if (i < t.size() && t[i] == ']') ++i;
        continue;
      case '(':
        if (i + 1 < t.size() && !is_plain_group_start(t[i + 1])) {
          if (t[i + 1] == '*' || !allowed_group_header(t, i)) return false;
        }
        ++depth;
        break;
      case ')':
        if (depth == 0) return false;
        --depth;
        break;
      case '|':
        if (depth == 0) return false;
        break;
      default:
        break;
    }
    i += char_len(t, i);
  }
  return depth == 0 && !in_class;
}

std::optional<std::string> build_merged_pattern(std::string_view prefix,
                                                const std::vector<std::string>& suffixes) {
  if (suffixes.empty()) return std::nullopt;
  if (suffixes.size() == 1) return std::string(prefix) + suffixes.front();
  std::string out(prefix);
  out += "(?:";
  for (std::size_t k = 0; k < suffixes.size(); ++k) {
    if (k > 0) out.push_back('|');
    out += suffixes[k];
  }
  out.push_back(')');
  return out;
}

std::string recalculate_backrefs(std::string_view suffix, std::size_t prefix_groups,
                                 std::size_t group_offset, std::size_t suffix_groups,
                                 bool keep_unchanged) {
  if (keep_unchanged) return std::string(suffix);
  std::string out;
  out.reserve(suffix.size() + 8);
  std::size_t i = 0;
  while (i < suffix.size()) {
    if (suffix[i] != '\\' || i + 1 >= suffix.size()) {
      out.push_back(suffix[i++]);
      continue;
    }
    const char next = suffix[i + 1];
    if (next < '1' || next > '9') {
      out.append(suffix.substr(i, 2));
      i += 2;
      continue;
    }
    std::size_t k = i + 1;
    while (k < suffix.size() && is_digit(suffix[k])) ++k;
    std::uint64_t n = 0;
    const auto [ptr, ec] = std::from_chars(suffix.data() + i + 1, suffix.data() + k, n);
    (void)ptr;
    const std::uint64_t g = prefix_groups;
    if (ec == std::errc() && n > g && n - g <= suffix_groups) {
      out += fmt::format("\\{}", n - g + group_offset);
    } else {
      out.append(suffix.substr(i, k - i));
    }
    i = k;
  }
  return out;
}

namespace {

// One attempt at a limit; none when a batch fails its test compilation.
std::optional<std::vector<std::string>> try_merge(const std::vector<std::string>& list,
                                                  const std::vector<std::size_t>& group,
                                                  std::string_view prefix, std::size_t p,
                                                  std::size_t limit) {
  const std::size_t g = count_groups(prefix);
  std::vector<std::string> result;
  std::vector<std::string> batch;
  std::size_t offset = 0;
  std::size_t running = p;
  bool first = true;
  auto close_batch = [&]() -> bool {
    auto merged = build_merged_pattern(prefix, batch);
    if (!merged) return true;
    if (!pcre2_utils::Pcre2Code::create(*merged, true, true, true, false)) return false;
    result.push_back(std::move(*merged));
    batch.clear();
    return true;
  };
  for (std::size_t idx : group) {
    const std::string& m = list[idx];
    if (m.size() > limit) {
      result.push_back(m);
      continue;
    }
    const std::string_view s = std::string_view(m).substr(p);
    const std::size_t h = first ? count_groups(m) : count_groups(s);
    if (running + s.size() > limit) {
      if (!close_batch()) return std::nullopt;
      batch.emplace_back(s);
      offset = g + h;
      running = m.size();
    } else {
      batch.push_back(first ? std::string(s) : recalculate_backrefs(s, g, offset, h, false));
      running += s.size();
      offset += h;
    }
    first = false;
  }
  if (!batch.empty() && !close_batch()) return std::nullopt;
  return result;
}

enum class Fit { Join, Keep, Stop };

struct PassEntry {
  std::string lower;
  bool mergeable;
};

// Whether a text may be merged: safe by its shape and compiling on its own
// (a text that PCRE2 refuses could be "repaired" by its neighbours in a
// merged regex and start to match). Remembered across the passes.
class MergeableMemo {
 public:
  bool operator()(const std::string& t) {
    auto it = known_.find(t);
    if (it != known_.end()) return it->second;
    const bool ok =
        is_merge_safe(t) && pcre2_utils::Pcre2Code::create(t, true, true, true, false).has_value();
    known_.emplace(t, ok);
    return ok;
  }

 private:
  std::unordered_map<std::string, bool> known_;
};

// One merging pass with prefixes of `atoms` atoms.
std::vector<std::string> merge_pass(const std::vector<std::string>& list, std::size_t atoms,
                                    MergeableMemo& mergeable) {
  std::vector<PassEntry> entries;
  entries.reserve(list.size());
  for (const auto& t : list) entries.push_back({utils::unicode_lower(t), mergeable(t)});

  std::vector<std::string> out;
  out.reserve(list.size());
  std::size_t i = 0;
  while (i < list.size()) {
    const std::string_view t = list[i];
    const std::size_t p = prefix_length(t, atoms);
    if (p == 0 || p >= t.size() || !entries[i].mergeable || cut_splits_escape(t, p)) {
      out.push_back(list[i++]);
      continue;
    }
    const std::string_view prefix = t.substr(0, p);
    const std::string prefix_lower = utils::unicode_lower(prefix);
    const std::vector<bool> exact = exact_mask(prefix);
    std::vector<std::size_t> group{i};
    std::vector<std::size_t> kept;
    std::size_t j = i + 1;
    for (; j < list.size(); ++j) {
      const std::string_view c = list[j];
      Fit fit = Fit::Stop;
      if (c.size() > p && prefix_equal(prefix, exact, c)) {
        const char next = c[p];
        const bool quantified = next == '*' || next == '+' || next == '?' || next == '{';
        fit = (quantified || !entries[j].mergeable) ? Fit::Keep : Fit::Join;
      } else if (entries[j].lower.starts_with(prefix_lower)) {
        fit = Fit::Keep;
      }
      if (fit == Fit::Stop) break;
      (fit == Fit::Join ? group : kept).push_back(j);
    }
    if (group.size() >= 2) {
      for (auto& m : merge_group_with_limit(list, group, prefix, p, kInitialMergeLimit)) {
        out.push_back(std::move(m));
      }
    } else {
      out.push_back(list[i]);
    }
    for (std::size_t k : kept) out.push_back(list[k]);
    i = j;
  }
  return out;
}

}  // namespace

std::vector<std::string> merge_group_with_limit(const std::vector<std::string>& list,
                                                const std::vector<std::size_t>& group,
                                                std::string_view prefix, std::size_t prefix_len,
                                                std::size_t limit) {
  for (;;) {
    if (auto merged = try_merge(list, group, prefix, prefix_len, limit)) return std::move(*merged);
    if (limit <= kMinRetryLimit) break;
    limit /= 2;
  }
  std::vector<std::string> unchanged;
  unchanged.reserve(group.size());
  for (std::size_t idx : group) unchanged.push_back(list[idx]);
  return unchanged;
}

std::vector<std::string> opt_merge_prefixes(std::vector<std::string>& patterns) {
  std::vector<std::pair<std::string, std::string>> keyed;
  keyed.reserve(patterns.size());
  for (auto& p : patterns) keyed.emplace_back(utils::unicode_lower(p), std::move(p));
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> list;
  list.reserve(keyed.size());
  for (auto& [lower, text] : keyed) list.push_back(std::move(text));
  MergeableMemo mergeable;
  for (std::size_t atoms : kPrefixLengths) list = merge_pass(list, atoms, mergeable);
  patterns = list;
  return list;
}

}  // namespace tarnwick::signatures::pattern_merger
