// Pattern clean-up and sort key.
//
// The fix-up texts below are exact, byte for byte: they rewrite fragments
// that old signature sources spelled in slow forms (lazy quantifiers that
// backtrack across the whole file, optional quote runs at the start of a
// pattern) into equivalent possessive or anchored forms.
#include "signatures/pattern_preprocess.hpp"


#include <array>

#include "pcre2_utils/pcre2_utils.hpp"
#include "utils/debug_form.hpp"
#include "utils/log.hpp"
#include "utils/text.hpp"

namespace tarnwick::signatures {

namespace {

constexpr std::string_view kLogTarget = "tarnwick::signatures::preprocessor";

constexpr std::array<FixUp, 1> kExactReplacements{{
    {R"x([a-zA-Z0-9_]+?\(\s*[a-zA-Z0-9_]+?=\s*\))x",
     R"x(\((?<=[a-zA-Z0-9_].)\s*[a-zA-Z0-9_]++=\s*\))x"},
}};

constexpr std::array<FixUp, 4> kStringReplacements{{
    {R"x(([^\?\s])\({0,1}\.[\+\*]\){0,1}\2[a-z]*e)x",
     R"x((?J)\.[+*](?<=(?<d>[^\?\s])\(..|(?<d>[^\?\s])..)\)?\g{d}[a-z]*e)x"},
    {R"x(http://.+?/.+?\.php\?a)x", R"x(http://[^?\s]++(?<=\.php)\?a)x"},
    {R"x(\s*['"]\{0,1\}.+?['"]\{0,1\}\s*)x", R"x(.+?)x"},
    {R"x(['"]\{0,1\}.+?['"]\{0,1\})x", R"x(.+?)x"},
}};

constexpr std::array<FixUp, 5> kRegexReplacements{{
    {R"x(\[a-zA-Z0-9_\]\+\?)x", R"x([a-zA-Z0-9_]+)x"},
    {R"x(^\\d\+&@)x", R"x(&@(?<=\d..))x"},
    {R"x(^\['"]\{0,1\}\.?)x", ""},
    {R"x(^@\*)x", ""},
    {R"x(^\\s\*)x", ""},
}};

constexpr std::array<FixUp, 4> kOptsigStringReplacements{{
    {R"x(([^\?\s])\({0,1}\.[\+\*]\){0,1}\2[a-z]*e)x",
     R"x((?J)\.[+*](?<=(?<d>[^\?\s])\(..|(?<d>[^\?\s])..)\)?\g{d}[a-z]*e)x"},
    {R"x(http://.+?/.+?\.php\?a)x", R"x(http://[^?\s]++(?<=\.php)\?a)x"},
    {R"x(\s*[\'"]{0,1}.+?[\'"]{0,1}\s*)x", R"x(.+?)x"},
    {R"x([\'"]{0,1}.+?[\'"]{0,1})x", R"x(.+?)x"},
}};

constexpr std::array<FixUp, 1> kOptsigRegexReplacements{{
    {R"x(^\\d\+&@)x", R"x(&@(?<=\d..))x"},
}};

// A leading run of optional elements: ['"], \s or @, each followed by
// {0,1} (with an optional dot), ? or *.
constexpr std::string_view kLeadingOptionalRun = R"x(^((\['\"\]|\\s|@)(\{0,1\}\.?|[?*]))+)x";

// Replaces every non-overlapping occurrence, left to right.
std::string replace_substring(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  std::size_t pos = 0;
  while (true) {
    const std::size_t hit = text.find(from, pos);
    if (hit == std::string_view::npos) break;
    out.append(text.substr(pos, hit - pos));
    out.append(to);
    pos = hit + from.size();
  }
  out.append(text.substr(pos));
  return out;
}

std::string exact_step(std::string pattern) {
  for (const FixUp& f : kExactReplacements) {
    if (pattern == f.from) {
      TW_TRACE("Exact replacement: {} -> {}", f.from, f.to);
      return std::string(f.to);
    }
  }
  return pattern;
}

std::string string_step(std::string pattern) {
  for (const FixUp& f : kStringReplacements) {
    if (pattern.find(f.from) == std::string::npos) continue;
    pattern = replace_substring(pattern, f.from, f.to);
    TW_TRACE("String replacement in pattern: {} -> {}", f.from, f.to);
  }
  return pattern;
}

std::string regex_step(std::string pattern) {
  for (const FixUp& f : kRegexReplacements) {
    std::string replaced = pcre2_utils::quick::replace_all_str(f.from, pattern, f.to);
    if (replaced != pattern) {
      pattern = std::move(replaced);
      TW_TRACE("Regex replacement in pattern: {}", utils::debug_quote(f.from));
    }
  }
  return pattern;
}

}  // namespace

std::string preprocess_pattern(std::string_view pattern) {
  std::string text = exact_step(std::string(pattern));
  text = string_step(std::move(text));
  return regex_step(std::move(text));
}

std::string compute_sort_key(std::string_view pattern) {
  std::string text(pattern);
  for (const FixUp& f : kOptsigStringReplacements) text = replace_substring(text, f.from, f.to);
  for (const FixUp& f : kOptsigRegexReplacements) {
    text = pcre2_utils::quick::replace_all_str(f.from, text, f.to);
  }
  text = pcre2_utils::quick::replace_all_str(kLeadingOptionalRun, text, "");
  // Lossy first: the key of a pattern with invalid UTF-8 is that of its
  // replacement text.
  return utils::unicode_lower(utils::utf8_lossy(text));
}

std::span<const FixUp> exact_replacements() { return kExactReplacements; }
std::span<const FixUp> string_replacements() { return kStringReplacements; }
std::span<const FixUp> regex_replacements() { return kRegexReplacements; }
std::span<const FixUp> optsig_string_replacements() { return kOptsigStringReplacements; }
std::span<const FixUp> optsig_regex_replacements() { return kOptsigRegexReplacements; }

}  // namespace tarnwick::signatures
