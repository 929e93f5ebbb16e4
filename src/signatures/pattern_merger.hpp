#pragma once
// Prefix merging of prepared patterns: patterns that share a leading part
// become one regex "prefix(?:suffix1|suffix2|...)", so one PCRE2 match tests
// many signatures; the member markers at the end of every member tell which
// one matched.
//
// Guarantees: every input text ends up inside exactly one output text or
// unchanged in the output; every merged text has been test-compiled; a
// member matches, inside its merged text, exactly the texts it matched on
// its own (texts whose meaning could change when cut or wrapped are never
// merged; see pattern_merger.cpp).
//
// Stateless; runs on the loading thread. Bounds: merged texts stay near
// `kInitialMergeLimit` bytes; work is linear in the list per pass plus one
// test compilation per merged batch; nothing recurses.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::signatures::pattern_merger {

// Atoms per prefix, one merging pass each, longest first.
inline constexpr std::array<std::size_t, 10> kPrefixLengths = {24, 20, 16, 12, 8, 5, 4, 3, 2, 1};
// Size of one merged text at the first attempt; halved on a failed test
// compilation while above `kMinRetryLimit`.
inline constexpr std::size_t kInitialMergeLimit = 8000;
inline constexpr std::size_t kMinRetryLimit = 200;

// Merges the list (sorted by lower-case form first); returns the new list.
[[nodiscard]] std::vector<std::string> opt_merge_prefixes(std::vector<std::string>& patterns);

// Merges the members `group` (positions in `list`) that share the prefix.
[[nodiscard]] std::vector<std::string> merge_group_with_limit(
    const std::vector<std::string>& list, const std::vector<std::size_t>& group,
    std::string_view prefix, std::size_t prefix_len, std::size_t limit);

// P + s for one suffix, P + "(?:" + s1 + "|" + ... + ")" for several.
[[nodiscard]] std::optional<std::string> build_merged_pattern(
    std::string_view prefix, const std::vector<std::string>& suffixes);

// Numeric back-references n with G < n <= G + h become n + offset - G.
[[nodiscard]] std::string recalculate_backrefs(std::string_view suffix, std::size_t prefix_groups,
                                               std::size_t group_offset, std::size_t suffix_groups,
                                               bool keep_unchanged);

struct Quantifier {
  std::string text;
  std::size_t length = 0;  // 0: none at `pos`
};
[[nodiscard]] Quantifier extract_quantifier(std::string_view chars, std::size_t pos);

// Capturing groups by the merger's counting rule.
[[nodiscard]] std::size_t count_groups(std::string_view pattern);

// Byte length of the first `atoms` atoms of `text` (with their quantifiers).
[[nodiscard]] std::size_t prefix_length(std::string_view text, std::size_t atoms);

// Whether a text may take part in a merge without changing what it matches.
[[nodiscard]] bool is_merge_safe(std::string_view text);

}  // namespace tarnwick::signatures::pattern_merger
